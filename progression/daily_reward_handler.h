#pragma once
// DailyRewardHandler: the daily reward calendar of the level map, and DailyReward, one of its 14
// day cells.
//
// Once a day, when the map starts, the calendar offers today's cell: the claim button pays its
// amount, the video button (a RewardBrill whose target is this handler) twice the amount. Claims on
// consecutive dates walk through the cells, the 14th is followed by the first again, and a missed
// date starts again at the first. After a claim, copies of the reward picture fly off, the panel
// closes, and 0.5 s later the map opens the key level (LevelManager::ClickOnLevelButton, which
// does nothing while a reward waits: it asks services::DailyRewardHandler for canClaim).
//
// A day is a whole local calendar date, never a span of 24 hours:
//  - the panel is offered when today is after the date of the last claim, and the streak goes on
//    when today is the date right after it;
//  - a clock moved back before the last claim offers nothing until the date passes it again, so
//    no clock move ever pays one date twice;
//  - a save that holds only the day of the month of its last claim ("PreviousDay", from before
//    the date was kept) takes the latest date with that day of the month that is not after today.
// Only "Candies" and "CupCake" cells credit anything (to the candy and cupcake stocks).
//
// Saved values:
// | key                        | type   | meaning                                           |
// |----------------------------|--------|---------------------------------------------------|
// | "PreviousDay"              | int    | day of the month of the last claim, 1 to 31       |
// | "ClaimDayIndex"            | int    | the next cell if the streak goes on, 0 to 13      |
// | "DailyRewardLastClaimDate" | string | local date of the last claim, "2026-12-27"        |
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/clock.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/reward_brill.h"

// One day cell of the calendar.
class DailyReward : public platform::Component {
 public:
  std::string rewardType = "None";  // "Candies" and "CupCake" credit; anything else pays nothing
  int rewardValue = 0;              // the amount
  platform::Ref<platform::Image> rewardImage;  // the cell's picture
  platform::Ref<platform::Image> tick;         // the claimed mark, on an object of its own
  bool isgremReward = false;                   // not read by the game

  std::string_view typeName() const override { return "DailyReward"; }
};

// The calendar's day check on whole local dates (day numbers since 0001-01-01).
namespace daily_calendar {

inline constexpr std::string_view kLastClaimDateKey = "DailyRewardLastClaimDate";
inline constexpr int kCells = 14;

struct DayCheck {
  bool offered = false;          // today is after the last claim (or nothing was claimed)
  bool continuesStreak = false;  // today is the date right after the last claim
};

// `lastClaim` empty: nothing was ever claimed.
DayCheck check(int64_t today, std::optional<int64_t> lastClaim);

// The local date of `t` as a day number, and back.
int64_t dayNumber(const platform::LocalDateTime& t);
std::string dateText(int64_t day);  // "2026-12-27"
// "2026-12-27" as a day number; empty for any other text (a damaged or edited save).
std::optional<int64_t> parseDate(std::string_view text);

// The date of the last claim: the stored date when it reads, else the latest date with the stored
// day of the month (1 to 31) that is not after `today`; empty when neither tells of a claim.
std::optional<int64_t> lastClaim(std::string_view storedDate, int previousDay, int64_t today);

// Whether the map's progress lets the calendar open: more than 3 levels done, but not 11.
bool levelAllows(int levelNumber);

}  // namespace daily_calendar

class DailyRewardHandler : public platform::Component,
                           public services::DailyRewardHandler,
                           public video_targets::DailyReward {
 public:
  static constexpr double kPopSeconds = 0.4, kSettleSeconds = 0.2;  // open: 1.1, then 1
  static constexpr float kPopScale = 1.1f;
  static constexpr double kFirstFlightDelay = 0.3;  // claim to the first copy's take-off
  static constexpr double kFlightSeconds = 0.7;
  static constexpr double kFlightGap = 0.2;  // between two copies' take-offs
  static constexpr double kCloseBulgeSeconds = 0.1, kCloseShrinkSeconds = 0.5;  // 1.2, then 0.2
  static constexpr float kCloseBulgeScale = 1.2f, kCloseShrinkScale = 0.2f;
  static constexpr double kLevelButtonDelay = 0.5;  // closed to the map's key level

  // The map's calendar (the newest handler); reads empty once its scene is gone.
  static inline platform::Ref<DailyRewardHandler> instance;

  // ---- Designer values.
  bool canClaim = false;                                 // offered and not yet claimed
  platform::Ref<platform::GameObject> dailyRewardPanel;  // its parent is the backdrop
  platform::Ref<platform::Button> claimButton;
  platform::Ref<platform::Button> claimdoubleBtn;                 // the video button
  std::vector<platform::Ref<::DailyReward>> Dailyreward;          // the 14 cells in day order
  platform::Ref<platform::Image> claimRewardImage;                // the big reward picture
  std::vector<platform::Ref<platform::Image>> doubleREwardImage;  // 2, on the double button
  platform::Ref<platform::GameObject> gemPositions;               // not used
  platform::Ref<platform::GameObject> boostPosition;              // where the flying copies go
  platform::Ref<platform::GameObject> spawningPosition;           // where the copies are made
  platform::Ref<platform::Text> claimSingleText, claimDoubleText;
  bool isDebugMode = false;  // offers the panel whatever the date and the level

  // Becomes services::DailyRewardHandler and registers CallToLevelToDisplay.
  void awake() override;
  // The map start: the claim button's listener, the instance, then the day check (TimerUpdate).
  void start() override;

  // The day check: offers today's cell when the date and the level allow it (or in debug mode).
  // This is the calendar's whole opening; it runs once in the map's first frame.
  void TimerUpdate();
  // The claim button: pays today's cell once, stores the streak and starts the flying copies.
  void ClaimReward();
  // A watched video (RewardBrill): today's cell pays twice its amount.
  void ClaimDoubleReward() override;
  // Closes the panel (1.2, then 0.2) and asks the map for its key level 0.5 s later.
  void DisablePanel();
  void CallToLevelToDisplay();  // LevelManager::instance->ClickOnLevelButton()

  bool getCanClaim() const override { return canClaim; }
  int todaysCell() const { return claimDayIndex; }

  std::string_view typeName() const override { return "DailyRewardHandler"; }

 private:
  void showPanel();
  void showCells();
  platform::Routine claimSequence();

  int currentDay = 0;   // today's day of the month
  int previousDay = 0;  // the stored day of the month of the last claim
  int64_t today = 0;    // today's day number
  platform::Ref<::DailyReward> currentReward;
  int claimDayIndex = 0;
  std::vector<platform::Ref<platform::GameObject>> cloneArray;  // the flying copies
};
