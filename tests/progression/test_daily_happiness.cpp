// The daily happiness tasks: the day rules at the scene's start, the timer and quote tasks and
// their 50 coins, the day check that opens a chest once, and the quotes that cannot be typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/challenges.h"
#include "progression/daily_happiness.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using platform::Text;
using C = GameConstants;
using M = DailyHappinessManager;

namespace {

// Drives the happiness manager and its four task cards through a simulated engine, with the clock
// set to 10:00 and progress read back from the preference store. A test stores the start time and
// counters it wants judged, then calls build(), whose frame lets the manager apply the day rules
// and deal a set. It then opens a card, advances engine time and checks coins, labels and marks. A
// finished task's mark is keyed by the start text followed by the task title, so a new start
// leaves old marks behind.
constexpr const char* kNine = "2026-12-27T09:00:00.0000000+01:00";

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void store(std::string_view key, int v) {
  platform::prefs().setInt(key, v);
}
std::string hoursBefore(double h) {
  return platform::localClock().now().plusSeconds(-h * 3600).toRoundTrip();
}

class Happiness : public ::testing::Test {
 protected:
  Engine engine;
  M* manager = nullptr;
  GameObject* sub = nullptr;
  std::vector<DailyHappinessTask*> cards;

  void SetUp() override {
    platform::localClock().set(*LocalDateTime::parseRoundTrip("2026-12-27T10:00:00.0000000+01:00"));
    engine.createObject("ChallengesManager").addComponent<ChallengesManager>();
  }

  // The manager and its dialog, built as the map builds them; start() runs in the next frame.
  void build(std::vector<std::string> quotes = {"Smile."}) {
    manager = engine.createObject("Manager").addComponent<M>();
    // Twelve tasks make three sets of four, so set s begins at index 4 * s; set 1 is tasks 4 to 7.
    // The second task in a set is the quote task; all pay 50 coins and last 4 s unless a test
    // changes that.
    for (int s = 0; s < 3; ++s)
      for (int i = 0; i < 4; ++i)
        manager->happinessTasksList.push_back(
            {"set " + std::to_string(s) + " task " + std::to_string(i), 50, 4, i == 1});
    manager->quotes = std::move(quotes);
    // One gem value per chest. The tip shows the value itself, while a finished day pays double:
    // the first chest's 5 becomes 10.
    manager->treasurePopUpRewardValues = {5, 10, 20};
    GameObject& box = engine.createObject("Box");
    sub = &engine.createObject("Sub", &box);
    manager->dailyHappinessSubDialogue = sub;
    manager->timerText = engine.createObject("Time", sub).addComponent<Text>();
    manager->quoteText = engine.createObject("Quote", sub).addComponent<Text>();
    GameObject& message = engine.createObject("Missed", &engine.createObject("MessageBox"));
    message.setActive(false);
    manager->popupMessage = &message;
    GameObject& d = engine.createObject("Dialog");
    for (int i = 0; i < 4; ++i) {
      GameObject& o = engine.createObject("Card " + std::to_string(i), &d);
      auto* card = o.addComponent<DailyHappinessTask>();
      card->happinessManager = manager;
      GameObject& start = engine.createObject("Start", &o);
      start.addComponent<platform::Image>();
      start.addComponent<platform::Button>();
      engine.createObject("Label", &start).addComponent<Text>();
      card->startBtn = &start;
      manager->dailyHappinessActiveTasks.emplace_back(card);
      cards.push_back(card);
    }
    for (int n = 0; n < 3; ++n) {
      GameObject& o = engine.createObject("Chest " + std::to_string(n), &d);
      auto* chest = o.addComponent<TreasureReward>();
      chest->setEnabled(false);
      chest->gemBoxAnimDailogue = &engine.createObject("Opening", &o);
      chest->gemBoxAnimDailogue->setActive(false);
      manager->treasureRewards.emplace_back(chest);
    }
    engine.runFrame();
  }
  std::string title(int card) const { return cards[size_t(card)]->currentHappinesstask.TaskTitle; }
  std::string label(int card) const {
    return cards[size_t(card)]->startBtn->getComponentInChildren<Text>(true)->text();
  }
  void open(int card) { cards[size_t(card)]->showDialogue(sub); }
  void closeByHand() { cards[0]->CrossHappinessSubDialogue(sub); }
};

}  // namespace

TEST_F(Happiness, AFirstStartDealsTheFirstSetAndStoresTheStart) {
  build();
  EXPECT_EQ(platform::prefs().getString(M::kStartKey, ""),
            platform::localClock().now().toRoundTrip());
  EXPECT_EQ(title(0), "set 0 task 0");
  EXPECT_EQ(title(3), "set 0 task 3");
  EXPECT_EQ(label(0), "Start");
}

// D = whole days since the start; C completed days; S the set.
TEST_F(Happiness, TheDayRulesAtTheStart) {
  struct Case {
    const char* name;
    double hoursAgo;
    int completed, set;
    int expectCompleted, expectSet;
    bool restarted, missedMessage;
  };
  const std::vector<Case> cases = {
      {"same day", 5, 1, 1, 1, 1, false, false},
      {"next day after a completed day", 25, 1, 0, 1, 1, false, false},
      {"next day after day 2 was not completed", 25, 1, 1, 0, 0, true, false},
      {"next day after the third chest", 25, 3, 2, 0, 0, true, false},
      {"next day, nothing completed yet", 25, 0, 0, 0, 0, false, false},
      {"a day missed", 49, 2, 2, 0, 0, true, true},
      {"clock set back", -30, 1, 1, 1, 1, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Engine e;
    platform::localClock().set(*LocalDateTime::parseRoundTrip("2026-12-27T10:00:00.0000000+01:00"));
    const std::string start = hoursBefore(k.hoursAgo);
    platform::prefs().setString(M::kStartKey, start);
    store(M::kCompletedKey, k.completed);
    store(M::kSetKey, k.set);
    // Marking the first chest as opened in all cases makes a restart visible: it clears the mark
    // to 0 and shows the chest again.
    store("TreasureReward0", 1);
    // build() appends its cards, so without clearing, title(0) would read a card from the previous
    // case.
    cards.clear();
    build();
    EXPECT_EQ(stored(M::kCompletedKey), k.expectCompleted);
    EXPECT_EQ(stored(M::kSetKey), k.expectSet);
    EXPECT_EQ(title(0), "set " + std::to_string(k.expectSet) + " task 0");
    EXPECT_EQ(stored("TreasureReward0"), k.restarted ? 0 : 1);
    EXPECT_EQ(manager->treasureRewards[0]->gameObject()->activeSelf(), k.restarted);
    EXPECT_EQ(manager->popupMessage->activeSelf(), k.missedMessage);
    // The start is rewritten when the set advances or the cycle restarts. After 25 hours with
    // nothing completed it stays, and the player remains on the first set.
    const bool moved = k.hoursAgo >= 24 && (k.completed > 0 || k.missedMessage);
    EXPECT_EQ(platform::prefs().getString(M::kStartKey, "") != start, moved);
  }
}

TEST_F(Happiness, ATimerTaskCountsDownAndPaysFiftyCoinsOnce) {
  platform::prefs().setString(M::kStartKey, kNine);
  build();
  cards[0]->currentHappinesstask.timeToComplete = 10;
  open(0);
  EXPECT_EQ(manager->timerText->text(), "00:10");
  engine.advance(1);
  EXPECT_EQ(manager->timerText->text(), "00:09");
  // Now 9.9 s have passed; the 0.1 s left still shows as 00:01, so the display rounds up and
  // reaches 00:00 just as the coins are paid.
  engine.advance(8.9);
  EXPECT_EQ(manager->timerText->text(), "00:01");
  EXPECT_EQ(stored(C::totalCoins), 0);
  engine.advance(0.2);
  EXPECT_EQ(manager->timerText->text(), "00:00");
  EXPECT_EQ(stored(C::totalCoins), 50);
  EXPECT_EQ(stored(std::string(kNine) + "set 0 task 0"), 1);
  EXPECT_EQ(label(0), "Done");
  EXPECT_FALSE(cards[0]->startBtn->getComponent<platform::Button>()->interactable());
  engine.advance(3);
  open(0);  // a done task does not start again
  // Twelve seconds exceed the full 10, so a countdown that had restarted would have paid a second
  // 50 by now.
  engine.advance(12);
  EXPECT_EQ(stored(C::totalCoins), 50);
}

TEST_F(Happiness, ATimerTaskClosedEarlyPaysNothing) {
  build();
  cards[2]->currentHappinesstask.timeToComplete = 10;
  open(2);
  engine.advance(6);
  EXPECT_EQ(manager->timerText->text(), "00:04");
  cards[2]->CrossHappinessSubDialogue(sub);
  engine.advance(10);
  EXPECT_EQ(stored(C::totalCoins), 0);
  EXPECT_EQ(label(2), "Start");
}

// All four done on the day: the fourth's close counts the day, the chest is marked and paid twice
// its gems in that frame; the delayed close of a quote task counts and pays nothing more.
TEST_F(Happiness, TheDayCountsOnceAndItsChestIsPaidWhenMarked) {
  platform::prefs().setString(M::kStartKey, kNine);
  build();
  // These marks are written straight to the store without paying coins, so the 50 checked below
  // come from the quote task alone.
  for (int i : {0, 2, 3}) store(std::string(kNine) + title(i), 1);
  open(1);  // the quote task: "Smile." in 4 s
  engine.advance(4.2);
  EXPECT_EQ(manager->quoteText->text(), "Smile.");
  EXPECT_EQ(stored(C::totalCoins), 50);
  // Two closes in a row, through different cards, must still count the day once; a second count
  // would raise the completed days to 2.
  closeByHand();
  cards[1]->CrossHappinessSubDialogue(sub);
  EXPECT_EQ(stored("TreasureReward0"), 1);
  EXPECT_EQ(stored(M::kCompletedKey), 1);
  EXPECT_EQ(stored(C::totalGems), 10);
  engine.advance(10);  // the delayed close, the fly-in, the chest's opening
  EXPECT_EQ(stored(M::kCompletedKey), 1);
  EXPECT_EQ(stored(C::totalGems), 10);
  EXPECT_EQ(stored(C::totalCoins), 50);
  EXPECT_FALSE(manager->treasureRewards[0]->gameObject()->activeSelf());
}

TEST_F(Happiness, AFourthTaskFinishedADayLateStartsTheCycleAgain) {
  // The start lies 20 hours back, so build() sees day 0; moving the clock 5 hours makes it 25, and
  // the last task finishes on day 1. Four finished tasks then earn no chest.
  platform::prefs().setString(M::kStartKey, hoursBefore(20));
  build();
  for (int i : {1, 2, 3}) store(platform::prefs().getString(M::kStartKey, "") + title(i), 1);
  cards[0]->currentHappinesstask.timeToComplete = 1;
  platform::localClock().move(5 * 3600);
  open(0);
  engine.advance(1.1);
  EXPECT_EQ(stored("TreasureReward0"), 0);
  EXPECT_EQ(stored(M::kCompletedKey), 0);
  EXPECT_EQ(label(1), "Start");
}

TEST_F(Happiness, AQuoteTaskWithNothingToTypeStillCompletes) {
  for (const std::vector<std::string>& quotes :
       {std::vector<std::string>{}, std::vector<std::string>{""}}) {
    SCOPED_TRACE(quotes.empty() ? "no quotes" : "an empty quote");
    Engine e;
    ChallengesManager* fly = e.createObject("Fly").addComponent<ChallengesManager>();
    (void)fly;
    cards.clear();
    build(quotes);
    open(1);
    // A tenth of a second is far less than the task's 4 s, so with no characters to type the task
    // completes without waiting for its time.
    e.advance(0.1);
    EXPECT_EQ(label(1), "Done");
    EXPECT_EQ(stored(C::totalCoins), 50);
  }
}

TEST_F(Happiness, TheChestTipShowsItsGemsForASecondAndAHalf) {
  build();
  GameObject& tip = engine.createObject("Tip");
  tip.setActive(false);
  manager->treasurePopUp = &tip;
  manager->treasureRewardText = engine.createObject("Gems", &tip).addComponent<Text>();
  manager->ShowTreasureRewardPopUp(2);
  EXPECT_EQ(manager->treasureRewardText->text(), "x20");
  manager->ShowTreasureRewardPopUp(0);  // ignored while the tip is up
  // An accepted second call would have changed the text to x5, the first chest's value.
  EXPECT_EQ(manager->treasureRewardText->text(), "x20");
  engine.advance(1.6);
  EXPECT_FALSE(tip.activeSelf());
}
