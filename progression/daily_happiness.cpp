/*
 * Runs a daily set of short tasks and the chests they lead to, with the saved keys as the record
 * of progress. At start the manager compares the stored start time with the clock, keeps, advances
 * or restarts the cycle, then deals a set to the cards. A card's button starts a countdown or
 * typing coroutine, whose end marks the task done, pays it and closes the sub-dialog. That close
 * runs the manager's day check, which may pay a chest. Done marks must be stored before the close,
 * because the check reads them back.
 */
#include "progression/daily_happiness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "progression/challenges.h"
#include "progression/map_screen_helpers.h"

using map_screen::setShown;
using map_screen::setText;
using map_screen::sound;
using map_screen::store;
using map_screen::stored;
using map_screen::tr;
using platform::GameObject;
using platform::Ref;

namespace {

const AddingInt kCoins{GameConstants::totalCoins};
const AddingInt kGems{GameConstants::totalGems};

// The fill per completed day: the scene start and the later refreshes have always used these two.
constexpr float kFillAtStart = 0.333f;
// With two days completed the bar stands at 0.666 when the scene starts and at 0.67 after a later
// refresh.
constexpr float kFillAfterChange = 0.335f;

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", std::max(n, 0));
  return buf;
}

void popOpen(GameObject* dialog) {
  if (!dialog) return;
  dialog_helpers::showWithContainer(dialog);
  dialog_helpers::popDialog(dialog, 1.1f, 0.95f, 0.2, true);
}

std::string treasureKey(int n) {
  return std::string(DailyHappinessManager::kTreasureKey) + std::to_string(n);
}

}  // namespace

// ================================================================ DailyHappinessTask

std::string DailyHappinessTask::doneKey() const {
  // The start text is part of the key, so storing a new start makes the old day's marks stop
  // matching without deleting them. Two tasks of one day with the same title would share one mark.
  DailyHappinessManager* m = happinessManager.get();
  return (m ? m->startText() : std::string()) + currentHappinesstask.TaskTitle;
}

bool DailyHappinessTask::isDone() const {
  return stored(doneKey()) == 1;
}

void DailyHappinessTask::AssignTask(const HappinessTasks& task) {
  currentHappinesstask = task;
  setText(rewardValueText, std::to_string(task.rewardValue));
  showState();
}

void DailyHappinessTask::showState() {
  GameObject* button = startBtn.get();
  if (!button) return;
  const bool done = isDone();
  if (auto* picture = button->getComponent<platform::Image>())
    picture->setSprite(done ? doneBtnSprites : startBtbSprite);
  if (auto* label = button->getComponentInChildren<platform::Text>(true)) {
    label->setText(done ? "Done" : "Start");
    if (done) label->setOutlineColor(kDoneOutline);
  }
  if (auto* b = button->getComponent<platform::Button>()) b->setInteractable(!done);
}

void DailyHappinessTask::showDialogue(Ref<GameObject> dialogue) {
  DailyHappinessManager* m = happinessManager.get();
  if (!m || isDone()) return;
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  dialog_helpers::showWithContainer(dialog);
  sound().buttonSound(1);
  sound().popDownSound(1);
  // Closing only raises a flag, which the old routine sees at its next wake. The new routine
  // clears that flag as it begins, so without this stop a quick reopening could leave two routines
  // writing the same text and racing to finish.
  if (running_) stopCoroutine(running_);
  running_ = startCoroutine(currentHappinesstask.isquote ? quoteTask() : timerTask());
  dialog_helpers::popDialog(dialog, 1.1f, 0.95f, 0.2, true);
  setText(m->titleTxtInSubPopUp, tr(currentHappinesstask.TaskTitle));
  setShown(m->quoteTaskUi, currentHappinesstask.isquote);
  setShown(m->timerTaskUi, !currentHappinesstask.isquote);
  isTaskPopUP = true;
}

// The done mark is both the guard and the record: it is tested first and stored before the coins,
// so a second call on the same day returns false and pays nothing.
bool DailyHappinessTask::complete() {
  if (isDone()) return false;
  store(doneKey(), 1);
  kCoins.set(kTaskCoins);
  showState();
  return true;
}

platform::Routine DailyHappinessTask::timerTask() {
  _stopTimerRoutine = false;
  DailyHappinessManager* m = happinessManager.get();
  // Rounds to whole seconds, so 9.6 counts as 10. The text then runs from 00:10 to 00:00 over ten
  // waits; a time that rounds to zero or less completes at once.
  int left = int(std::lround(currentHappinesstask.timeToComplete));
  if (m) setText(m->timerText, "00:" + twoDigits(left));
  while (left > 0) {
    co_await platform::waitForSecondsRealtime(1);
    // Tested after the wait and before the count goes down, so closing the dialog during the last
    // second still leaves the task undone and unpaid. The next opening counts from the full time
    // again.
    if (_stopTimerRoutine) {
      _stopTimerRoutine = false;
      co_return;
    }
    --left;
    if (m) setText(m->timerText, "00:" + twoDigits(left));
  }
  if (!complete()) co_return;
  // Must follow complete(): the close runs the day check only when isDone() already holds.
  if (m) CrossHappinessSubDialogue(m->dailyHappinessSubDialogue);
  startCoroutine(coinFlyIn());
}

platform::Routine DailyHappinessTask::quoteTask() {
  _stopTimerRoutine = false;
  DailyHappinessManager* m = happinessManager.get();
  if (m) setText(m->quoteText, "");
  std::string quote;
  if (m && !m->quotes.empty())
    quote = m->quotes[size_t(platform::random().range(0, int(m->quotes.size())))];
  else
    platform::log("DailyHappinessTask: no quote to type; the task counts as watched");
  // A quote of no characters has nothing to wait for (and no per-character time).
  if (!quote.empty()) {
    // Spreads the whole time over the characters: 10 seconds and a quote of 40 give 0.25 seconds
    // each.
    const double step = double(currentHappinesstask.timeToComplete) / double(quote.size());
    // Runs one step past the last index because k is the length shown: 0 clears the text without
    // waiting, and the last pass shows the full quote. That makes as many waits as characters, so
    // the typing lasts timeToComplete.
    for (size_t k = 0; k <= quote.size(); ++k) {
      if (k > 0) co_await platform::waitForSecondsRealtime(step);
      if (_stopTimerRoutine) co_return;
      if (m) setText(m->quoteText, quote.substr(0, k));
    }
  }
  if (_stopTimerRoutine) co_return;
  if (!complete()) co_return;
  // The task is already paid here; the separate routine leaves the full quote on screen for a
  // moment before the dialog closes.
  startCoroutine(afterQuote());
}

platform::Routine DailyHappinessTask::afterQuote() {
  co_await platform::waitForSecondsRealtime(kQuoteCloseDelay);
  GiveReward_CloseHappinessSubDailogue();
}

void DailyHappinessTask::GiveReward_CloseHappinessSubDailogue() {
  // Closed by hand meanwhile: that close counted the day; the sub-dialog may show another task.
  if (isTaskPopUP)
    if (DailyHappinessManager* m = happinessManager.get())
      CrossHappinessSubDialogue(m->dailyHappinessSubDialogue);
  // Runs even when the player closed the dialog first, since the coins were paid by complete() and
  // their arrival has not been shown yet.
  startCoroutine(coinFlyIn());
}

platform::Routine DailyHappinessTask::coinFlyIn() {
  co_await platform::waitForSecondsRealtime(kFlyInDelay);
  // The coins were stored with the done mark; the fly-in only shows them arriving.
  if (ChallengesManager* fly = ChallengesManager::instance.get())
    fly->PlayRewardFlyIn(kTaskCoins, true);
}

// Serves both the player's close and the routines' own close at the end of a task. Raising the
// stop flag ends a countdown or typing still under way, while a task already done goes on to the
// day check.
void DailyHappinessTask::CrossHappinessSubDialogue(Ref<GameObject> subDialogue) {
  _stopTimerRoutine = true;
  if (isDone())
    if (DailyHappinessManager* m = happinessManager.get()) m->checKTodayAllTaskCompleted();
  sound().buttonSound(1);
  sound().popUpSound(1);
  if (GameObject* dialog = subDialogue.get())
    dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true, [subDialogue] {
      dialog_helpers::hideWithContainer(subDialogue.get());
    });
  isTaskPopUP = false;
}

// ================================================================ TreasureReward

void TreasureReward::onEnable() {
  startCoroutine(opening());
}

// Reads treasureNo and rewardValue after its waits, so RewardTreasure fills them in before it
// switches the chest on.
platform::Routine TreasureReward::opening() {
  co_await platform::waitForSecondsRealtime(kAnimationDelay);
  setShown(gemBoxAnimDailogue, true);
  co_await platform::waitForSecondsRealtime(kAnimationLength);
  setShown(gemBoxAnimDailogue, false);
  // Paid when the chest was earned; the icons only show the gems arriving.
  if (ChallengesManager* fly = ChallengesManager::instance.get())
    fly->PlayRewardFlyIn(rewardValue, false);
  // The component also runs this when it is enabled without a chest having been earned, so the
  // object is taken away only if its key says opened. The component switches itself off in either
  // case, ready for RewardTreasure to switch it on.
  const bool opened = stored(treasureKey(treasureNo)) == 1;
  setEnabled(false);
  if (opened) gameObject()->setActive(false);
}

// ================================================================ DailyHappinessManager

std::string DailyHappinessManager::startText() const {
  return platform::prefs().getString(kStartKey, "");
}

// Truncates toward zero: 47 hours give 1, 48 give 2, and a clock set back by 5 hours gives 0. An
// unreadable start also gives 0, which is why start() tests for that separately.
int DailyHappinessManager::daysSinceStart() const {
  const auto start = platform::LocalDateTime::parseRoundTrip(startText());
  if (!start) return 0;
  return int(std::trunc(platform::localClock().now().secondsSince(*start) / 86400.0));
}

void DailyHappinessManager::start() {
  auto& prefs = platform::prefs();
  const std::string now = platform::localClock().now().toRoundTrip();
  if (!prefs.hasKey(kStartKey)) {
    prefs.setString(kStartKey, now);
  } else if (!platform::LocalDateTime::parseRoundTrip(startText())) {
    platform::log("DailyHappinessManager: the start '" + startText() +
                  "' is not a local time; the cycle starts again");
    ResetCycle();
  } else {
    const int days = daysSinceStart();
    const int completed = stored(kCompletedKey);
    if (days >= 2) {
      activatepopmsg();
      ResetCycle();
    } else if (days == 1 && completed > 0) {
      // S equal to C means no day was completed since the current set was dealt. After day one C
      // is 1 and S is 0, so the cycle goes on with S = 1; if day two then stays unfinished, both
      // are 1 and the cycle restarts. More than 2 completed days means the cycle is full.
      if (completed > 2 || stored(kSetKey) == completed) ResetCycle();
      prefs.setString(kStartKey, now);
      // Reads C again instead of using the local copy, because ResetCycle may just have set it to
      // 0.
      store(kSetKey, stored(kCompletedKey));
    }
  }
  AssignSet(stored(kSetKey));
  showChests(kFillAtStart, true);
}

void DailyHappinessManager::AssignSet(int set) {
  // Set 2 starts at row 8, so its card 3 takes row 11. Values other than 1 and 2 fall back to row
  // 0, which keeps a damaged save inside the first set.
  const int first = (set == 1 || set == 2) ? kTasksPerDay * set : 0;
  for (size_t i = 0; i < dailyHappinessActiveTasks.size(); ++i) {
    DailyHappinessTask* card = dailyHappinessActiveTasks[i].get();
    const size_t row = size_t(first) + i;
    if (!card) continue;
    if (row >= happinessTasksList.size()) {
      platform::log("DailyHappinessManager: the task table has no row " + std::to_string(row) +
                    "; card " + std::to_string(i) + " keeps its task");
      continue;
    }
    card->AssignTask(happinessTasksList[row]);
  }
}

void DailyHappinessManager::ResetCycle() {
  // Written first because doneKey() reads the start text: the marks cleared below then belong to
  // the new day.
  platform::prefs().setString(kStartKey, platform::localClock().now().toRoundTrip());
  store(kCompletedKey, 0);
  store(kSetKey, 0);
  for (const auto& c : dailyHappinessActiveTasks)
    if (DailyHappinessTask* card = c.get()) store(card->doneKey(), 0);
  for (int n = 0; n < kChests; ++n) store(treasureKey(n), 0);
  if (platform::Image* bar = treasureRewardFillBar.get()) bar->setFillAmount(0);
  showChests(kFillAfterChange, false);
}

void DailyHappinessManager::showChests(float perDay, bool hideOpened) {
  for (size_t i = 0; i < treasureRewards.size(); ++i)
    if (TreasureReward* chest = treasureRewards[i].get()) {
      const bool closed = stored(treasureKey(int(i))) != 1;
      // Without hideOpened an opened chest is left as it is. The day check relies on this, since
      // it marks a chest opened before the chest has played its opening.
      if (closed || hideOpened) chest->gameObject()->setActive(closed);
    }
  if (platform::Image* bar = treasureRewardFillBar.get())
    bar->setFillAmount(float(stored(kCompletedKey)) * perDay);
}

// Called on each close of a done task, so the counted mark keeps a day from being counted twice.
// It belongs to the start text and lapses when a new day is stored.
void DailyHappinessManager::checKTodayAllTaskCompleted() {
  const std::string countedKey = startText() + std::string(kDayCountedSuffix);
  if (stored(countedKey) == 1) return;
  if (daysSinceStart() >= 1) {
    // Finished more than a day after the day began: the cycle starts again, with a fresh set.
    ResetCycle();
    AssignSet(0);
  } else if (std::all_of(dailyHappinessActiveTasks.begin(), dailyHappinessActiveTasks.end(),
                         [](const Ref<DailyHappinessTask>& c) { return c && c->isDone(); })) {
    // C before the increment is the chest's index: the first completed day opens chest 0, and the
    // third finds C = 2, opens chest 2 and leaves C at 3.
    const int chest = stored(kCompletedKey);
    // A chest already marked opened has been paid.
    if (chest >= 0 && chest < kChests && stored(treasureKey(chest)) != 1) {
      // Key and gems are stored before the delayed opening, so leaving the scene in those two
      // seconds loses only the show.
      store(treasureKey(chest), 1);
      kGems.set(2 * treasurePopUpRewardValues[size_t(chest)]);  // at once and by the fly-in
      startCoroutine(enableTreasureReward(chest));
    }
    store(kCompletedKey, chest + 1);
    store(countedKey, 1);
  }
  showChests(kFillAfterChange, false);
}

platform::Routine DailyHappinessManager::enableTreasureReward(int n) {
  co_await platform::waitForSecondsRealtime(kChestDelay);
  RewardTreasure(n);
}

void DailyHappinessManager::RewardTreasure(int n) {
  if (n < 0 || size_t(n) >= treasureRewards.size() || n >= kChests) return;
  TreasureReward* chest = treasureRewards[size_t(n)].get();
  if (!chest) return;
  chest->rewardValue = treasurePopUpRewardValues[size_t(n)];
  chest->treasureNo = n;
  chest->gameObject()->setActive(true);
  chest->setEnabled(true);
}

void DailyHappinessManager::CrossHappinessSubDialogue(Ref<GameObject> subDialogue) {
  if (GameObject* message = popupMessage.get()) dialog_helpers::hideWithContainer(message);
  for (const auto& c : dailyHappinessActiveTasks)
    if (DailyHappinessTask* card = c.get(); card && card->isTaskPopUP) {
      card->CrossHappinessSubDialogue(subDialogue);
      break;
    }
  // Comes after the card's close, because the day check there may deal new tasks and switch the
  // buttons back on.
  for (const auto& c : dailyHappinessActiveTasks)
    if (DailyHappinessTask* card = c.get())
      if (GameObject* b = card->startBtn.get())
        if (auto* button = b->getComponent<platform::Button>()) button->setInteractable(false);
  startCoroutine(restStartButtons());
}

platform::Routine DailyHappinessManager::restStartButtons() {
  co_await platform::waitForSecondsRealtime(kStartButtonsPause);
  // Back as their state says: a done task's button stays off.
  for (const auto& c : dailyHappinessActiveTasks)
    if (DailyHappinessTask* card = c.get()) card->showState();
}

void DailyHappinessManager::ShowTreasureRewardPopUp(int n) {
  // The open flag holds off further taps until hideTip clears it; otherwise the first tip's timer
  // would cut a second tip short.
  if (popUpOpen || n < 0 || n >= kChests) return;
  GameObject* tip = treasurePopUp.get();
  if (!tip) return;
  // Without a reference for this chest the tip still opens, at the position it last had.
  if (size_t(n) < treasurePopUpPosReferences.size())
    if (GameObject* at = treasurePopUpPosReferences[size_t(n)].get())
      tip->setPosition(at->position());
  setText(treasureRewardText, "x" + std::to_string(treasurePopUpRewardValues[size_t(n)]));
  tip->setActive(true);
  popUpOpen = true;
  startCoroutine(hideTip());
}

platform::Routine DailyHappinessManager::hideTip() {
  co_await platform::waitForSecondsRealtime(kTipSeconds);
  setShown(treasurePopUp, false);
  popUpOpen = false;
}

void DailyHappinessManager::activatepopmsg() {
  sound().buttonSound(1);
  sound().popDownSound(1);
  popOpen(popupMessage.get());
}
