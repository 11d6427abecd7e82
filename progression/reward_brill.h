#pragma once
// RewardBrill: a button that offers a reward for watching a video. Which reward it pays is set by
// the targets the scene gives it: the first one set, in the order of ClaimReward's table, pays.
// A tap asks the ads manager for a video (after the network checks); the ads manager calls
// ClaimReward on the remembered button once the video has earned its reward, and only then.
//
// ClaimReward, the first target set wins:
// clang-format off
// | order | target                      | payout                                   | placement      |
// |-------|-----------------------------|------------------------------------------|----------------|
// | 1     | gameComplete                | the level's coins once more              | DoubleEarningRv|
// | 2     | multipleRewardedHandler     | the chain's current step                 | MultiFreeRv    |
// | 3     | shop, in a level            | time scale 0; shop's 3 gems + 2 here     | FreeGemsRv     |
// | 3     | shop, on the map            | 2 gems now + 2 by the fly-in             | FreeGemsRv     |
// | 4     | energyHandler               | the pop-up "x1" and 1 energy             | LifeRv         |
// | 5     | dailyRewardHandler          | today's calendar reward doubled          | DailyRv        |
// | 6     | freegemsHandler             | the offer's 10 gems                      | FreeGemsRv     |
// | 7     | diamondBoxManager           | the open box doubled                     | DiamondBoxRv   |
// | 8     | uiManager + warning flag    | the warning's extra time or customers    | WarningRv      |
// | 9     | uiManager + 2nd-chance flag | the second chance                        | SecondChanceRv |
// clang-format on
// Then, whatever the target: the advertising-expert counter, the card refresh (with a card set;
// without one it is logged and skipped) and a coins button's coins (free_coins_amount, below 0
// counted as 0).
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "progression/reward_type.h"

class EnergyHandler;
class FreeGemRewardHandler;
class GeneralRewardAnim;
class MultipleRewardedHandler;

// What the calendar, the diamond boxes and the achievement cards offer a video button; their own
// components implement it.
namespace video_targets {
struct DailyReward {
  virtual ~DailyReward() = default;
  virtual void ClaimDoubleReward() = 0;
};
struct DiamondBoxes {
  virtual ~DiamondBoxes() = default;
  virtual void ClaimDouble() = 0;
};
struct AchievementCard {
  virtual ~AchievementCard() = default;
  virtual void RefreshAchievement() = 0;
};
struct DailyAchievements {
  virtual ~DailyAchievements() = default;
  virtual void UpdateActiveAchievement() = 0;
};
}  // namespace video_targets

namespace services {
struct VideoButtonTargets;
}

class RewardBrill : public platform::Component {
 public:
  static constexpr std::string_view kNoInternetToast =
      "There is no internet Connection please connect to the internet";
  static constexpr std::string_view kSlowInternetToast =
      "The internet Connection is slow please connect to the internet ";
  static constexpr double kToastSeconds = 3;
  static constexpr int kShopExtraGems = 2;  // paid here on top of the shop's own
  static constexpr double kGemFlightSeconds = 1;

  // ---- Designer values.
  bool cutomerOrTimeReward = false;  // an in-level warning button
  bool scondeChanceboost = false;    // an in-level second-chance button
  platform::Ref<GameComplete> gameComplete;
  platform::Ref<platform::Component> shop;                // services::Shop
  platform::Ref<platform::Component> dailyRewardHandler;  // video_targets::DailyReward
  platform::Ref<FreeGemRewardHandler> freegemsHandler;
  platform::Ref<EnergyHandler> energyHandler;
  platform::Ref<platform::Component> diamondBoxManager;  // video_targets::DiamondBoxes
  platform::Ref<UiMAnager> uiManager;
  platform::Ref<platform::Component> achievment;               // video_targets::AchievementCard
  platform::Ref<platform::Component> dailyAchievementManager;  // video_targets::DailyAchievements
  platform::Ref<MultipleRewardedHandler> multipleRewardedHandler;
  platform::Template gemPrefab;  // the flying gem; empty: no picture flies
  platform::Ref<platform::GameObject> gemUiPos;
  platform::Ref<GeneralRewardAnim> rewardGeneralAnim;
  bool isCoinsReward = false;

  void start() override;
  void onEnable() override;
  std::string_view typeName() const override { return "RewardBrill"; }

  void SetAchievement(platform::Ref<platform::Component> card) { achievment = card; }

  // The tap: offline, the no-internet toast; online, a ready video is asked of the ads manager, or
  // else the slow-connection toast. Nothing is paid here.
  void Show_Mediation_Rewarded_Ad();
  // The watched video's reward (table above). Called by the ads manager only.
  void ClaimReward();
  // A gem picture flies from `startPos` to `endPos` in 1 s of real time; it credits nothing and
  // refreshes the counters when it lands.
  void GemsRewardAnimation(platform::GameObject* startPos, platform::GameObject* endPos);
  // "Claiming Reward of Type : " + the name in the log, and "ad_rewarded_shown" with it.
  void LogFirebaseEvent(RewardType myRewardType);

  int taps() const { return taps_; }

 private:
  int taps_ = 0;
};

// The kitchen scenes' video buttons (services::videoButtonBuilder): `button` gets a RewardBrill
// with the given targets and a tap that asks for its video.
void makeKitchenVideoButton(platform::GameObject& button,
                            const services::VideoButtonTargets& targets);
