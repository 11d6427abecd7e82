#pragma once
// RewardType: every kind of reward the progression screens hand out and every purpose a rewarded
// video can serve. Scene data stores the kinds as numbers, so the values are fixed; the names are
// the analytics placement texts, so they are spelled as the game has always sent them
// (ScondChanceRv beside SecondChanceRv, InstanCook beside InstantCook, lower-case life).
//
// Two payers turn (amount, kind) into one credit, and each knows only its own half of the kinds
// that come in pairs:
//
// | kind                                   | ticket pass          | challenge            |
// |----------------------------------------|----------------------|----------------------|
// | ExtraCustomerRv, ExtraTimeRv           | nothing              | extra customers/time |
// | InstantCook                            | nothing              | instant-cook booster |
// | SecondChanceRv                         | nothing              | second chance        |
// | Autoserve, NoBurn, NoAngry, DoubleCoins| the booster          | the booster          |
// | InstanCook                             | instant-cook booster | nothing              |
// | CupCake, Candies, Coins, Gems          | the balance          | the balance (+ coins shown) |
// | life                                   | unlimited minutes    | nothing              |
// | SecondChance, ExtraTime, ExtraCust     | the balance          | nothing              |
// | ScondChanceRv, LifeRv, 19 to 25        | nothing              | nothing              |
#include <optional>
#include <string_view>

enum class RewardType : int {
  ExtraCustomerRv = 0,
  ExtraTimeRv = 1,
  InstantCook = 2,
  ScondChanceRv = 3,
  LifeRv = 4,
  SecondChanceRv = 5,
  Autoserve = 6,
  NoBurn = 7,
  NoAngry = 8,
  DoubleCoins = 9,
  InstanCook = 10,
  CupCake = 11,
  Candies = 12,
  Coins = 13,
  Gems = 14,
  life = 15,
  SecondChance = 16,
  ExtraTime = 17,
  ExtraCust = 18,
  DoubleEarningRv = 19,
  MultiFreeRv = 20,
  FreeGemsRv = 21,
  DailyRv = 22,
  DiamondBoxRv = 23,
  WarningRv = 24,
  RefreshAchievementRv = 25,
};

inline constexpr int kRewardTypeCount = 26;

// The value's name exactly as listed above; "" for a number outside 0 to 25.
std::string_view rewardTypeName(RewardType kind);
// The kind a scene number stands for; nothing for a number outside 0 to 25.
std::optional<RewardType> rewardTypeFromNumber(int number);

namespace reward_credit {

// The ticket pass's credit (TicketManager.AssigningValueToReward). `life` minutes go to the map's
// energy handler while one is live (which starts their countdown), else into the store
// (EnergyHandler::kPendingLifeKey), which the map hands on when it next opens. False when the
// kind pays nothing here.
bool ticketPass(int amount, RewardType kind);

// The challenge's credit (Challenge.GiveReward). A Coins credit also refreshes the coin display
// of the current screen (UI::ShowCoins). False when the kind pays nothing here.
bool challenge(int amount, RewardType kind);

}  // namespace reward_credit
