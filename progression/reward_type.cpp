/*
 * Turns reward kinds into names and numbers into kinds, and credits rewards to the saved balances.
 * The two payers, ticketPass and challenge, first ask sharedBalance for a balance they have in
 * common and then turn to a switch of their own, because they use different kinds for the same
 * balance. Both return false, with nothing credited, for a kind they don't pay.
 */
#include "progression/reward_type.h"

#include <array>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/ui_base.h"
#include "progression/energy_handler.h"

namespace {

// Indexed by the kind's number, so the order must follow the enum: entry 14 is "Gems". InstantCook
// and InstanCook are two separate kinds, so neither entry can be dropped. An enum value added
// without a name here would give an empty name, not a compile error.
constexpr std::array<std::string_view, kRewardTypeCount> kNames = {"ExtraCustomerRv",
                                                                   "ExtraTimeRv",
                                                                   "InstantCook",
                                                                   "ScondChanceRv",
                                                                   "LifeRv",
                                                                   "SecondChanceRv",
                                                                   "Autoserve",
                                                                   "NoBurn",
                                                                   "NoAngry",
                                                                   "DoubleCoins",
                                                                   "InstanCook",
                                                                   "CupCake",
                                                                   "Candies",
                                                                   "Coins",
                                                                   "Gems",
                                                                   "life",
                                                                   "SecondChance",
                                                                   "ExtraTime",
                                                                   "ExtraCust",
                                                                   "DoubleEarningRv",
                                                                   "MultiFreeRv",
                                                                   "FreeGemsRv",
                                                                   "DailyRv",
                                                                   "DiamondBoxRv",
                                                                   "WarningRv",
                                                                   "RefreshAchievementRv"};

using C = GameConstants;

// The balances both payers credit; each adds what it is given.
constexpr AddingInt kExtraCustomers{C::numberOfExtraVailableCustomers};
constexpr AddingInt kExtraSeconds{C::numberOfExtraVailableTime};
constexpr AddingInt kSecondChances{C::numberOfSecondChance};
constexpr AddingInt kInstantCook{C::numberOfInstantCookBoosts};
constexpr AddingInt kAutoServe{C::numberOfAutoServeCustomerBoosts};
constexpr AddingInt kNoBurn{C::numberOfNoBurnBoosts};
// The key says only "customer boosts", but this is the balance that NoAngry rewards go to.
constexpr AddingInt kNoAngry{C::numberOfCustomerBoosts};
constexpr AddingInt kDoubleCoins{C::numberOfDoubleCoinsBoosts};
constexpr AddingInt kCupCakes{C::totalCupCakes};
constexpr AddingInt kCandies{C::totalCandies};
constexpr AddingInt kCoins{C::totalCoins};
constexpr AddingInt kGems{C::totalGems};

// The kinds both payers credit the same way.
const AddingInt* sharedBalance(RewardType kind) {
  // Returns the address of a constant that lasts for the whole program, so callers may keep it.
  // Null means the kind isn't shared and the payer must decide for itself.
  switch (kind) {
    case RewardType::Autoserve:
      return &kAutoServe;
    case RewardType::NoBurn:
      return &kNoBurn;
    case RewardType::NoAngry:
      return &kNoAngry;
    case RewardType::DoubleCoins:
      return &kDoubleCoins;
    case RewardType::CupCake:
      return &kCupCakes;
    case RewardType::Candies:
      return &kCandies;
    case RewardType::Coins:
      return &kCoins;
    case RewardType::Gems:
      return &kGems;
    default:
      return nullptr;
  }
}

}  // namespace

std::string_view rewardTypeName(RewardType kind) {
  // A kind cast from a bad number gives an empty name instead of a read past the table.
  const int n = int(kind);
  return n >= 0 && n < kRewardTypeCount ? kNames[size_t(n)] : std::string_view{};
}

std::optional<RewardType> rewardTypeFromNumber(int number) {
  // Valid numbers run from 0 to kRewardTypeCount - 1; the count itself is already refused. Use
  // this for numbers from outside rather than a bare cast.
  if (number < 0 || number >= kRewardTypeCount) return std::nullopt;
  return RewardType(number);
}

namespace reward_credit {

bool ticketPass(int amount, RewardType kind) {
  if (const AddingInt* balance = sharedBalance(kind)) {
    // Adds, despite the name set: an amount of 5 on a balance of 20 leaves 25. Calling twice for
    // one reward therefore pays twice.
    balance->set(amount);
    return true;
  }
  switch (kind) {
    // This payer takes InstanCook, SecondChance, ExtraTime and ExtraCust. Their counterparts in
    // challenge, such as ExtraTimeRv, return false here.
    case RewardType::InstanCook:
      kInstantCook.set(amount);
      return true;
    case RewardType::SecondChance:
      kSecondChances.set(amount);
      return true;
    case RewardType::ExtraTime:
      kExtraSeconds.set(amount);
      return true;
    case RewardType::ExtraCust:
      kExtraCustomers.set(amount);
      return true;
    case RewardType::life:
      // Life is no balance like the others: the amount is minutes for the energy handler. When no
      // handler exists, the minutes go under its pending key instead, so the reward still counts
      // as paid.
      if (EnergyHandler* energy = EnergyHandler::instance.get())
        energy->SetEnergyInMinutes(amount);
      else
        addToStored(EnergyHandler::kPendingLifeKey, amount);
      return true;
    default:
      return false;
  }
}

bool challenge(int amount, RewardType kind) {
  if (const AddingInt* balance = sharedBalance(kind)) {
    balance->set(amount);
    // Comes after the credit, so the counter is refreshed with the new total. Other kinds don't
    // refresh it, and without a UI the coins are still credited.
    if (kind == RewardType::Coins)
      if (UI* screen = UI::instance.get()) screen->ShowCoins();
    return true;
  }
  switch (kind) {
    // The same four balances as in ticketPass, reached through this payer's own kinds: ExtraTimeRv
    // adds to the seconds that ExtraTime adds to there.
    case RewardType::ExtraCustomerRv:
      kExtraCustomers.set(amount);
      return true;
    case RewardType::ExtraTimeRv:
      kExtraSeconds.set(amount);
      return true;
    case RewardType::InstantCook:
      kInstantCook.set(amount);
      return true;
    case RewardType::SecondChanceRv:
      kSecondChances.set(amount);
      return true;
    default:
      // Life ends up here too, since only ticketPass pays it; the caller learns of it only from
      // this false.
      return false;
  }
}

}  // namespace reward_credit
