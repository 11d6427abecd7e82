#pragma once
// The happiness dialog of the level map: four small tasks a day, each a timer task (wait out a
// short countdown) or a quote task (watch a quote being typed out), each paying 50 coins through
// the reward fly-in. Finishing all four on a day opens one of three treasure chests, which pay
// gems. The chests belong to a cycle of three days in a row, each day with its own set of four
// tasks; missing a day starts the cycle again.
//
// A "day" is 24 hours from its first visit, measured on the local clock: the next day's set is
// dealt at the first visit one whole day after the start, and a clock set back holds the day
// until it passes the stored start again.
//
// Rewards are stored at the claim: a task's coins in the frame its done key is set, a chest's gems
// in the frame its key is set; the fly-in and the chest's opening only show them. A task or chest
// already marked pays nothing again.
//
// Saved keys:
//   "Happiness_Task_Start"                    start of the cycle's current day (local, ISO text)
//   "Happiness_Tasks_Completed"               C, the cycle's completed days (0 to 3)
//   "currentActiveTaskStartIndex"             S, the task set of the current day
//   "TreasureReward" + n                      chest n opened (1)
//   start text + task title                   the task is done on that day (1)
//   start text + "Today_Task_Completed"       that day has been counted (1)
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class DailyHappinessManager;

// One row of the task table.
struct HappinessTasks {
  std::string TaskTitle;  // also its phrase name and part of its saved key
  int rewardValue = 0;    // shown on the card (every task pays kTaskCoins)
  float timeToComplete = 10;
  bool isquote = false;
};

// One task card.
class DailyHappinessTask : public platform::Component {
 public:
  static constexpr int kTaskCoins = 50;
  static constexpr double kFlyInDelay = 0.6;
  static constexpr double kQuoteCloseDelay = 1.5;
  static constexpr platform::Color kDoneOutline{119 / 255.f, 119 / 255.f, 118 / 255.f, 1};

  // ---- Designer values.
  platform::Ref<DailyHappinessManager> happinessManager;
  platform::Ref<platform::Text> rewardValueText;
  platform::Ref<platform::GameObject> startBtn;  // Image + Button, its label the first Text below
  std::string doneBtnSprites, startBtbSprite;

  // ---- State.
  HappinessTasks currentHappinesstask;
  bool isTaskPopUP = false;
  bool _stopTimerRoutine = false;

  // The day's saved done key of this card's task.
  std::string doneKey() const;
  bool isDone() const;

  // Takes the row and shows Done or Start.
  void AssignTask(const HappinessTasks& task);
  // Shows the Done or Start state from the store.
  void showState();
  // The card's start button: opens the sub-dialog and starts the task.
  void showDialogue(platform::Ref<platform::GameObject> dialogue);
  // Closes the sub-dialog: the task stops; a finished task runs the day check.
  void CrossHappinessSubDialogue(platform::Ref<platform::GameObject> subDialogue);
  // The quote task's close 1.5 s after the typing ends.
  void GiveReward_CloseHappinessSubDailogue();

  std::string_view typeName() const override { return "DailyHappinessTask"; }

 private:
  platform::Routine timerTask();
  platform::Routine quoteTask();
  platform::Routine afterQuote();
  platform::Routine coinFlyIn();
  // Marks the task done and pays its coins; false (and nothing paid) when already done.
  bool complete();
  platform::CoroutineHandle running_;
};

// One treasure chest; switching it on opens it.
class TreasureReward : public platform::Component {
 public:
  static constexpr double kAnimationDelay = 0.6;
  static constexpr double kAnimationLength = 1.5;

  int treasureNo = 0;
  int rewardValue = 0;
  platform::Ref<platform::GameObject> gemBoxAnimDailogue;

  void onEnable() override;
  std::string_view typeName() const override { return "TreasureReward"; }

 private:
  platform::Routine opening();
};

class DailyHappinessManager : public platform::Component {
 public:
  static constexpr std::string_view kStartKey = "Happiness_Task_Start";
  static constexpr std::string_view kCompletedKey = "Happiness_Tasks_Completed";
  static constexpr std::string_view kSetKey = "currentActiveTaskStartIndex";
  static constexpr std::string_view kTreasureKey = "TreasureReward";
  static constexpr std::string_view kDayCountedSuffix = "Today_Task_Completed";
  static constexpr int kTasksPerDay = 4;
  static constexpr int kChests = 3;
  static constexpr double kChestDelay = 2;
  static constexpr double kTipSeconds = 1.5;
  static constexpr double kStartButtonsPause = 1;

  // ---- Designer values.
  std::vector<platform::Ref<DailyHappinessTask>> dailyHappinessActiveTasks;
  std::vector<HappinessTasks> happinessTasksList;  // set s = rows 4s to 4s + 3
  std::vector<std::string> quotes;
  std::vector<platform::Ref<TreasureReward>> treasureRewards;
  std::array<int, kChests> treasurePopUpRewardValues{};
  std::vector<platform::Ref<platform::GameObject>> treasurePopUpPosReferences;
  platform::Ref<platform::Image> treasureRewardFillBar;
  platform::Ref<platform::Text> titleTxtInSubPopUp, timerText, quoteText;
  platform::Ref<platform::GameObject> dailyHappinessSubDialogue, timerTaskUi, quoteTaskUi,
      popupMessage, treasurePopUp;
  platform::Ref<platform::Text> treasureRewardText;

  // ---- State.
  bool popUpOpen = false;

  // The stored start text, and whole days from it to now (local clock; 0 while none is stored).
  std::string startText() const;
  int daysSinceStart() const;

  // The day rules, the day's set dealt and the chests shown (the manager's first start).
  void start() override;
  // Back to day 1 of the cycle with every chest closed.
  void ResetCycle();
  // Cards take the rows of set S (set 0 for any S but 1 and 2).
  void AssignSet(int set);
  // Runs after a finished task's sub-dialog closes: counts the day once, opening its chest.
  void checKTodayAllTaskCompleted();
  // The manager's close button: the missed-day message, the open task, the start buttons rest 1 s.
  void CrossHappinessSubDialogue(platform::Ref<platform::GameObject> subDialogue);
  // Opens chest n (its gems were paid when it was earned).
  void RewardTreasure(int n);
  // The tip over chest n, for 1.5 s.
  void ShowTreasureRewardPopUp(int n);
  // The missed-day message.
  void activatepopmsg();

  std::string_view typeName() const override { return "DailyHappinessManager"; }

 private:
  // Shows the closed chests (and with `hideOpened` hides the opened ones) and the days' fill.
  void showChests(float perDay, bool hideOpened);
  platform::Routine enableTreasureReward(int n);
  platform::Routine restStartButtons();
  platform::Routine hideTip();
};
