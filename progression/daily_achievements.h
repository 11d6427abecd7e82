#pragma once
// Daily achievements: every period of 11 h 59 min 58 s on the local clock the map deals four
// cards, distinct rows of the scene's table. A card counts one kind of play while it is dealt (its
// kind's flag in GameEconomy::DailyAchievmentProperties is set exactly then, and the level result
// moves the counter only while it is). A reached card is collected for 3 gems at once and 3 more
// by the reward fly-in; three collected cards open a gift of 10 to 20 gems, paid the same way. A
// card not yet reached can be swapped for another row by a rewarded video. When the period is
// over, at the next map start or countdown tick, everything is cleared and four new cards dealt.
//
// Clock rules. A clock moved forward past the period's end ends the period (as far as the game
// can tell, that time has passed). A clock set back before the period's start moves the start to
// now and keeps the cards, their progress, the collections and the gift: moving the clock back can
// never deal new cards or a second gift, and the countdown never shows more than 11h:59m:59s.
//
// Draws use the game's seeded random source, and only among the rows still free, so a short table
// can never make a deal or a refresh draw for ever; with no row free the refresh button hides.
//
// Saved keys:
//   the card object's name             table index dealt to that card (the first card's key
//                                      present means cards are dealt)
//   "timeToActiveDailyAchievements"    start of the period (local time, ISO text)
//   kind name + "Collected"            the card of that kind was collected (1)
//   the row's description text         that row's unlock banner was shown (1)
//   "GiftRewarded"                     this period's gift was taken (1)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy_tables.h"
#include "data/pref_property.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/reward_brill.h"

enum class DailyAchievements : int {
  GoldRush = 0,
  CupcakeLover = 1,
  MasterChef = 2,
  CleverMind = 3,
  AwesomeService = 4,
  FasterChef = 5,
  AdvertingExpert = 6,
  LevelMaster = 7,
};

std::string_view dailyAchievementName(DailyAchievements kind);
// The kind's progress counter and its active flag.
StoredInt dailyAchievementCounter(DailyAchievements kind);
GameEconomy::DailyAchievmentProperties::Flag dailyAchievementFlag(DailyAchievements kind);

// One row of the cards table.
struct AchievementData {
  std::string achievementName;  // the card's title
  std::string achievementDescription;
  DailyAchievements dailyAchievementType = DailyAchievements::GoldRush;
  int targetValue = 1;
};

class DailyAchievementManager;

// One card of the dialog.
class Achievement : public platform::Component, public video_targets::AchievementCard {
 public:
  static constexpr std::string_view collectedConst = "Collected";
  static constexpr int kCollectGems = 3;  // at once, and as many again by the fly-in
  static constexpr double kRefreshFlight = 0.8;

  // ---- Designer values.
  int achievementIndex = 0;  // the card's slot, 0 to 3
  platform::Ref<DailyAchievementManager> manager;
  platform::Ref<platform::Button> collectBtn;
  platform::Ref<platform::GameObject> refreshBtn;
  platform::Ref<platform::GameObject> buttons;    // the group of buttons
  platform::Ref<platform::GameObject> completed;  // the badge of a collected card
  platform::Ref<platform::Image> progressBar;
  platform::Ref<platform::Text> achievementTitleTxt, achievementDescriptionTxt, targetValueTxt,
      achievedTargetValueTxt;
  platform::Ref<platform::GameObject> refreshParticles, refStartPos, refEndPos;

  // ---- State.
  std::optional<AchievementData> currentAchievementData;  // the dealt row (none: no row left)
  int targetValue = 0;
  int achievedTargetValue = 0;
  bool claimable = false;

  // The saved key of the card's dealt index: its object's name.
  std::string key() const;
  // Kind name + "Collected" of the dealt row; empty with no row.
  std::string collectedKey() const;
  bool isCollected() const;

  // Shows the dealt row's title, description and target.
  void showRow();
  // Progress from the kind's counter; the buttons, the bar and the badge.
  void UpdateAchievement();
  // The collect button: a reached, uncollected card pays 3 gems now and 3 by the fly-in, once.
  void CollectGems();
  // After the refresh video: the card takes another free row and starts again from 0.
  void RefreshAchievement() override;

  std::string_view typeName() const override { return "Achievement"; }
};

class DailyAchievementManager : public platform::Component,
                                public video_targets::DailyAchievements {
 public:
  static inline platform::Ref<DailyAchievementManager> instance;

  static constexpr std::string_view kPeriodStartKey = "timeToActiveDailyAchievements";
  static constexpr std::string_view kGiftKey = "GiftRewarded";
  static constexpr int kCards = 4;
  static constexpr int kCardsForGift = 3;
  static constexpr int kGiftLeast = 10, kGiftMost = 20;
  static constexpr double kCountdownStep = 0.2;
  static constexpr double kUnlockButtonDelay = 0.4;
  static constexpr std::string_view kUnlockLog = "Show on DailyAchievement Manager ";

  // ---- Designer values.
  std::vector<platform::Ref<Achievement>> activeAchievement;  // the four cards, slot order
  std::vector<AchievementData> totalAchievements;             // the table
  platform::Ref<platform::Text> timeRemainingText;
  platform::Ref<platform::GameObject> redDot;
  platform::Ref<platform::Image> giftFillBar;
  platform::Ref<platform::Button> giftCollectBtn;
  platform::Ref<platform::GameObject> startPosAndgift;  // the gift picture
  platform::Ref<platform::GameObject> achDialogue;
  platform::Ref<platform::GameObject> dailyAchUnlockPanel;
  platform::Ref<platform::Text> achText;

  // ---- State.
  std::vector<int> achievementIndexAssign;  // table indices of the dealt cards
  int hourRemaining = 0, minRemaining = 0, secondsRemaining = 0;
  bool _isTimerEnable = false;

  // Restores the dealt cards or deals four, stores the period's start when none is, and checks
  // the period.
  void ReSetTimeAndTask();
  // The time left in the period; ends it (a new deal) once 11 h 59 min 58 s have passed.
  void SetTimer();
  // Clears the cards, their progress, the collections, the banners and the gift; deals anew.
  void ReSetData();
  // The dialog opens: the countdown runs every 0.2 s while it is open; the dot hides.
  void EnableTimer();
  // The dialog closes: the countdown stops; the dot shows while a reached card is uncollected.
  void DisableTimer();
  // The gift bar, button and picture, and the dot, from the collected cards.
  void GiftRewardStatusCheckImplementation();
  // The gift button: 10 to 20 gems now and as many by the fly-in, once a period.
  void CollectGiftReward();
  // The unlock banner for the first reached card not yet announced, or the notice.
  void ShowAchUnlock();
  void CrossAchUnlock();
  // Updates every card.
  void UpdateActiveAchievement() override;

  // The countdown as the dialog shows it: "11h:59m:59s".
  std::string remainingText() const;
  // Table indices no card holds.
  std::vector<int> freeIndices() const;
  // A random free index, stored for the card, its row copied and its kind switched on; false
  // (and the card left without a row) when none is free.
  bool dealTo(Achievement& card);
  int collectedCount() const;

  void awake() override;
  void start() override;
  std::string_view typeName() const override { return "DailyAchievementManager"; }

 private:
  platform::Routine countdown();
  platform::Routine unlockButtonOff();
  void restoreOrDeal();
  void refreshTexts();
  Achievement* card(size_t slot) const;

  platform::CoroutineHandle countdown_;
};
