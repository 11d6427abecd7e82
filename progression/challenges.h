#pragma once
// Challenges: long-running goals on the map's achievements dialog. Each row counts one kind of
// play in a counter of GameEconomy::Challenges and pays in three tiers (3, 5, 10 of its reward
// kind, plus as many gems through the fly-in); each claim takes its tier's target off the counter,
// so what is counted beyond a target carries over to the next tier.
//
// ChallengesManager owns the rows, the "claimable" dot, the unlock banner, the keep-playing streak
// and the scroll to a claimable row, and the reward fly-in that the other reward screens share:
// SetReardAndClaim(n) flies n gem icons to the gem counter.
//
// A reward is stored at the claim. The fly-in credits its coins or gems in the frame it is asked
// for, the same frame in which the caller marks its tier, task or chest claimed; only the
// counters on screen wait for the icons to land. So a kill or a scene change mid-flight neither
// loses nor repeats a reward. Each fly-in keeps its own currency and its own icons, whatever
// another fly-in started meanwhile asks for.
//
// Saved keys (the row's object name is their prefix):
//   name + "Reward_1" / "Reward_2" / "Reward_3"   the tier is claimed (1)
//   name + the current tier target (decimal)       that tier's unlock banner was shown (1)
//   "KeepPLayingAch"                               the streak's last counted time (local, ISO)
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/pref_property.h"
#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/reward_type.h"

enum class ChallengeType : int {
  UseInstantCookBooster = 0,
  UseNoAngryBooster = 1,
  UseNoBurnBooster = 2,
  UseDoubleCoinBooster = 3,
  UseAutoServeBooster = 4,
  UseMoreCustomerPowerUp = 5,
  UseMoreTimePowerUp = 6,
  Complete3Combo = 7,
  Complete4Combo = 8,
  KeepPlaying = 9,
  ServeCustomer = 10,
  GetLikes = 11,
  ServeDishes = 12,
  CompleteLevel3Star = 13,
  CompleteStreakChallengeInARow = 14,
  CollectDailyRewardsTimeInARow = 15,
  ServeBurger = 16,
  ServeSteak = 17,
  ServeFish = 18,
  ServeTaco = 19,
  ServeHotDog = 20,
  ServeCrab = 21,
  ServeOctopus = 22,
  ServeIceCream = 23,
  ServeCupCakes = 24,
  ServeCakes = 25,
  ServeBrownies = 26,
  ServePastries = 27,
  ServeRice = 28,
  ServeIce = 29,
  ServeCoconut = 30,
  ServeCustard = 31,
  ServePies = 32,
  ServeDonut = 33,
  ServeDango = 34,
  ServeNoodles = 35,
  ServeGreenTea = 36,
  ServeKebab = 37,
  ServeRiceMeatBalls = 38,
  ServeDetox = 39,
  ServeTapioca = 40,
  ServeRibs = 41,
  ServeBBQ = 42,
  ServeBeer = 43,
  ServeChicken = 44,
  ServeTakoyaki = 45,
};

inline constexpr int kChallengeTypeCount = 46;

// The GameEconomy::Challenges counter a challenge of this type measures (matched by name: the
// counters are declared in another order).
StoredInt challengeCounter(ChallengeType type);

class ChallengesManager;

// One challenge row of the achievements dialog.
class Challenge : public platform::Component {
 public:
  static constexpr std::array<int, 3> kTierRewards = {3, 5, 10};
  static constexpr std::array<std::string_view, 3> kTierRewardTexts = {"x3", "x5", "x10"};

  // ---- Designer values.
  ChallengeType challengeType = ChallengeType::ServeDishes;
  RewardType rewardType = RewardType::Gems;
  int targetValue1 = 1, targetValue2 = 2, targetValue3 = 3;
  int achIndexNo = 0;  // the row's place in the list, from 1
  std::string startDes, endDes;
  platform::Ref<ChallengesManager> manager;
  platform::Ref<platform::Image> trophy;
  std::array<std::string, 3> trophies;  // after tier 1, tier 2, all three
  std::array<platform::Ref<platform::GameObject>, 3> fillStars;
  platform::Ref<platform::GameObject> claimBtn;
  platform::Ref<platform::GameObject> fillBar;
  platform::Ref<platform::GameObject> buttons;  // the group of buttons
  platform::Ref<platform::GameObject> completed;
  platform::Ref<platform::Image> progressBar;
  platform::Ref<platform::Text> challengeDesTargetValue, targetValueTxt, achievedTargetValueTxt,
      rewardTxt;

  // ---- State.
  int targetValue = 0;          // the current tier's target
  int achievedTargetValue = 0;  // progress shown
  bool claimableAchievement = false;

  // Saved keys of this row.
  std::string tierKey(int tier) const;  // name + "Reward_" + tier
  bool tierClaimed(int tier) const;
  bool allTiersClaimed() const { return tierClaimed(1) && tierClaimed(2) && tierClaimed(3); }
  std::string unlockKey() const;  // name + the current target

  // Trophy, stars, the current tier's target and its reward text.
  void AssignTargetValue();
  // Progress from the counter; with `consume` the current target is taken off the counter.
  void AssignAchieveTargetValue(bool consume);
  // Shows the row: completed, claimable or filling.
  void UpdateBar();
  // The claim button: pays the first unclaimed tier the progress reaches (its kind by the
  // challenge credit, as many gems through the fly-in), takes the target off the counter and
  // marks the tier. Nothing when no tier is due.
  void ClaimReward();
  // Credits `amount` of the row's kind; false when the kind pays nothing on a challenge.
  bool GiveReward(int amount);

  std::string_view typeName() const override { return "Challenge"; }
};

class ChallengesManager : public platform::Component {
 public:
  static inline platform::Ref<ChallengesManager> instance;

  static constexpr std::string_view kLandingLog = "close the dialoug box .";
  static constexpr double kFlyInDelay = 0.3;
  static constexpr double kIconFlight = 0.7;
  static constexpr double kIconInterval = 0.2;
  static constexpr double kScrollDelay = 1;

  // ---- Designer values.
  std::vector<platform::Ref<Challenge>> challenges;
  platform::Ref<platform::GameObject> notificationIcon;
  platform::Ref<platform::Scrollbar> achievementScrollBar;
  platform::Ref<platform::GameObject> achDialogue;  // its first child stays up at a landing
  platform::Ref<platform::GameObject> DailyHappinessDialogue;
  platform::Ref<platform::GameObject> achUnlockPanel;
  platform::Ref<platform::Text> achText;
  platform::Ref<platform::GameObject> Gems_Position;  // where gem icons fly
  platform::Template GemImage;                        // one flying gem icon

  // ---- State.
  int claimableAchValue = 0;  // row place to scroll to (0 = none)
  // The next SetReardAndClaim(n) pays coins (and flies no icons); that call clears it.
  bool CoinAsReward = false;
  // Gem landings play the gem particles (set by the video rewards, never cleared).
  bool isADReward = false;

  // The reward fly-in: credits n gems (n coins when CoinAsReward is set) now and flies the icons.
  void SetReardAndClaim(int n);
  // The same with the currency named by the caller.
  void SetReardAndClaim(int n, bool coins);
  // Only the flight and the landing, for a reward its caller has already credited: n gem icons
  // (none for coins) fly, and at the landing the dialog closes and the counters show the balance.
  void PlayRewardFlyIn(int n, bool coins);
  // How many fly-ins are in the air.
  int flyInsUnderWay() const { return flyIns_; }

  // Refreshes every row; notes the first claimable row's place and raises the achievement notice
  // for each claimable row whose unlock was not yet announced.
  void UpdateChallengesValue();
  // Shows the dot while some row is claimable (refreshing the rows on the way).
  void CheckNotification();
  // The keep-playing streak, then the list refresh (the dialog's opening).
  void RefreshAchValues();
  void CheckKeepPlayingStatus();
  // The daily-reward streak row holds its counter to its tier, then the list refresh.
  void CheckDailyRewardInRow();
  // Scrolls the list towards the claimable row noted by the refresh (from the sixth row on).
  void RefreshScroller();
  // The unlock banner for the first claimable row not yet announced; its close.
  void ShowAchUnlock();
  void CrossAchUnlock();

  // Opens the achievements dialog: the streak, the daily-reward clamp, the rows, the scroll.
  void OpenAchievements();

  void awake() override;
  // The list refresh, the dot, and the banner for a tier reached since the last visit.
  void start() override;

  std::string_view typeName() const override { return "ChallengesManager"; }

 private:
  platform::Routine flyIn(int n, bool coins,
                          std::vector<platform::Ref<platform::GameObject>> icons);
  platform::Routine scroll();
  void DisablePanel(int n, bool coins);
  // A row counted over its current tier is held at the tier's target, under it back to 0.
  static void clampToTier(Challenge& row);
  Challenge* firstOfType(ChallengeType type) const;

  int flyIns_ = 0;
};
