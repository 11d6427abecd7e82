// The level run on a small kitchen scene, on virtual time: the customer schedules, the end test and
// end decision, winning and banking, warnings with their purchases, side-target breaches with the
// second chance, and the level-start steps. Times are game seconds from the level start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/customer.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/kitchen/test_scene.h"

using kitchen_test::LevelSetup;
using kitchen_test::lists;
using kitchen_test::TestScene;

namespace {

constexpr double kEps = 1e-6;
constexpr double kFrame = 1.0 / platform::Engine::kFrameRate;

int stored(std::string_view key, int fallback = 0) {
  return platform::prefs().getInt(key, fallback);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

int coinBalance() {
  return stored(GameConstants::totalCoins);
}

// The number k of order list {"Ck"}.
int listNumber(const std::vector<std::string>& orders) {
  return orders.size() == 1 && orders[0].size() > 1 && orders[0][0] == 'C'
             ? std::stoi(orders[0].substr(1))
             : -1;
}

// The first moment `done` holds, from the level start; -1 when it never does within `limit`.
double whenFirst(TestScene& scene, const std::function<bool()>& done, double limit = 120) {
  return scene.runUntil(done, limit) ? scene.now() : -1;
}

// ---------------------------------------------------------------- schedules

TEST(LevelRunSchedule, OrdinaryLevelSendsAt3_8_15_24ThenOneAtEachDeparture) {
  TestScene scene;
  scene.load({.coins = 1, .customers = lists(10)});
  scene.begin();

  scene.runFor(25);
  ASSERT_EQ(scene.sent.size(), 4u);
  const double scheduled[] = {3, 8, 15, 24};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(scene.sent[k].time, scheduled[k], kEps) << "send " << k + 1;
    EXPECT_EQ(listNumber(scene.sent[k].orders), int(k) + 1);
  }
  EXPECT_EQ(scene.counterText(), "6");       // customers left
  EXPECT_FALSE(scene.clock->isTimeRunning);  // a level without a clock

  // Now every customer is served as soon as it waits: each departure brings the next at once.
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.decided(); }));
  ASSERT_EQ(scene.sent.size(), 10u);
  const auto& departures = scene.table->departures;
  ASSERT_GE(departures.size(), 10u);
  for (size_t k = 4; k < 10; ++k) {
    const double t = scene.sent[k].time;
    EXPECT_TRUE(std::any_of(departures.begin(), departures.end(),
                            [t](double d) { return std::abs(d - t) < kEps; }))
        << "customer sent at " << t << " is not brought by a departure";
  }
  // Customer k takes order list k (customers sent in the same frame may be seen in any order).
  auto byTime = scene.sent;
  std::stable_sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) {
    return a.time < b.time - kEps ||
           (std::abs(a.time - b.time) < kEps && listNumber(a.orders) < listNumber(b.orders));
  });
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(listNumber(byTime[k].orders), int(k) + 1);

  // The first end test that finds every customer gone decides: 2 s after its send attempt.
  const double lastDeparture = departures[9];
  double expected = -1;
  for (double a : scene.attempts)
    if (a + 2 >= lastDeparture - kEps) {
      expected = a + 2;
      break;
    }
  ASSERT_EQ(scene.table->decisions.size(), 1u);
  EXPECT_NEAR(scene.table->decisions[0], expected, kEps);
  EXPECT_EQ(scene.result->shownResult, GameComplete::Result::Won);
}

struct ScheduleCase {
  const char* name;
  int level;
  int job;
  bool unlockTutorial;
  bool cupcakeTutorial;
  bool candyTutorial;
  double firstSend;
  bool clockAtFirstSend;
  double secondAfterDeparture;  // the second customer, counted from the first one's departure
  bool clockAtSecondSend;
};

class LevelRunTutorialSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(LevelRunTutorialSchedule, FirstCustomerAndTheNextAfterItsDeparture) {
  const ScheduleCase& c = GetParam();
  TestScene scene;
  LevelSetup setup{.level = c.level, .job = c.job, .time = 60, .coins = 1, .customers = lists(3)};
  if (c.unlockTutorial) setup.unlockItems = {0};
  scene.load(setup);
  if (c.unlockTutorial) scene.table->unlockItemTutorialLevels = {c.level};
  scene.rescue->isCupCakeTutorialLevel = c.cupcakeTutorial;
  scene.rescue->isCandiesTutorialLevel = c.candyTutorial;
  scene.begin();

  ASSERT_TRUE(scene.runUntil([&] { return !scene.sent.empty(); }, 10));
  EXPECT_NEAR(scene.sent[0].time, c.firstSend, kEps);
  EXPECT_EQ(listNumber(scene.sent[0].orders), 1);
  EXPECT_EQ(scene.clock->isTimeRunning, c.clockAtFirstSend);

  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return !scene.table->departures.empty(); }, 20));
  scene.serving = false;
  ASSERT_TRUE(scene.runUntil([&] { return scene.sent.size() >= 2; }, 20));
  EXPECT_NEAR(scene.sent[1].time - scene.table->departures[0], c.secondAfterDeparture, kEps);
  EXPECT_EQ(listNumber(scene.sent[1].orders), 2);
  EXPECT_EQ(scene.clock->isTimeRunning, c.clockAtSecondSend);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelRunTutorialSchedule,
    ::testing::Values(
        // Jobs 2 and 3 of a restaurant's tutorial level run the ordinary schedule.
        ScheduleCase{"TutorialLevelSecondJob", 16, 1, false, false, false, 3.0, true, 0, true},
        ScheduleCase{"TutorialLevelFirstJob", 16, 0, false, false, false, 0.6, false, 0, false},
        // The unlock branch used up, the ordinary schedule starts from that departure.
        ScheduleCase{"UnlockItemTutorial", 18, 0, true, false, false, 0.6, false, 3, true},
        ScheduleCase{"CupcakeTutorial", 7, 0, false, true, false, 0.6, false, 0, false},
        ScheduleCase{"CandyTutorial", 14, 0, false, false, true, 0.1, true, 0, true}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- the end test

struct EndCase {
  const char* name;
  int time;
  int customers;
  bool serve;
  // Expected decision: from the last departure when set, else from the level start.
  bool fromDeparture;
  double decision;
};

class LevelRunEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(LevelRunEndTest, DecisionTime) {
  const EndCase& c = GetParam();
  TestScene scene;
  scene.load({.time = c.time, .coins = 1000, .customers = lists(c.customers)});
  scene.begin();
  scene.serving = c.serve;
  double timeOut = -1;
  ASSERT_TRUE(scene.runUntil([&] {
    if (timeOut < 0 && scene.table->isTimeOut) {
      timeOut = scene.now();
      EXPECT_TRUE(scene.pool->customerOnTableList.empty()) << "time-out sends everybody away";
    }
    return scene.decided();
  }));
  ASSERT_EQ(scene.table->decisions.size(), 1u);
  const double base = c.fromDeparture ? scene.table->departures.back() : 0;
  EXPECT_NEAR(scene.table->decisions[0] - base, c.decision, kEps);
  if (c.time > 0) {
    EXPECT_NEAR(timeOut, 3 + c.time, kEps) << "the clock starts with customer 1";
  }
  // The coins target is missed: the warning offers more of what ran out.
  EXPECT_TRUE(scene.warningShown());
  EXPECT_EQ(scene.ui->warningHeading->text(), c.time > 0 ? "Out of Time!" : "Out of Customers!");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRunEndTest,
    ::testing::Values(
        EndCase{"EveryCustomerGone", 0, 1, true, true, 2},
        // Clock 30 s from the first send at 3 s; no send is pending then.
        EndCase{"TimeOut", 30, 3, false, false, 33 + 5 + kFrame},
        // Time-out at 13 s while the schedule still sends at 15: that send's end test decides.
        EndCase{"TimeOutBeforeTheLastScheduledSend", 10, 10, false, false, 17}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- winning and banking

struct CoinCase {
  const char* name;
  int target;
  int price;
  bool won;
};

class LevelRunCoinsTarget : public ::testing::TestWithParam<CoinCase> {};

TEST_P(LevelRunCoinsTarget, ReachedWinsAndBanksMissedWarns) {
  const CoinCase& c = GetParam();
  TestScene scene;
  scene.dishPrice = c.price;
  scene.load({.coins = c.target, .customers = lists(1)});
  scene.begin();
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.decided(); }));
  EXPECT_EQ(scene.table->currentCoins, c.price);
  EXPECT_EQ(scene.table->isSucceeded, c.won);
  EXPECT_EQ(scene.result->shownResult,
            c.won ? GameComplete::Result::Won : GameComplete::Result::None);
  EXPECT_EQ(scene.warningShown(), !c.won);
  EXPECT_EQ(coinBalance(), c.won ? c.price : 0);
  EXPECT_TRUE(scene.table->isGameCompleted);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRunCoinsTarget,
                         ::testing::Values(CoinCase{"Exactly", 100, 100, true},
                                           CoinCase{"OneShort", 100, 99, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LevelRunBanking, AWinBanksComboCoinsThatNeverCountTowardTheTarget) {
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "target reached" : "target one above the coins");
    TestScene scene;
    // Three customers with three orders each, each served in one go: combo chains.
    scene.load({.coins = reachable ? 45 : 46,
                .customers = {{"A", "B", "C"}, {"D", "E", "F"}, {"G", "H", "I"}}});
    scene.begin();
    scene.serving = true;
    ASSERT_TRUE(scene.runUntil([&] { return scene.decided(); }));
    ASSERT_EQ(scene.table->currentCoins, 45);
    ASSERT_GT(scene.combo->comboCoins, 0);
    if (reachable) {
      EXPECT_EQ(scene.result->shownResult, GameComplete::Result::Won);
      EXPECT_EQ(coinBalance(), 45 + scene.combo->comboCoins);
    } else {
      EXPECT_TRUE(scene.warningShown());
      EXPECT_EQ(coinBalance(), 0);
    }
  }
}

TEST(LevelRunBanking, DoubleCoinsDoublesTheBookingNotTheCustomersText) {
  TestScene scene;
  scene.dishPrice = 7;
  scene.load({.coins = 1, .customers = lists(1)});
  scene.begin();
  scene.ui->activePowerUp(3);
  scene.serving = true;
  Customer* paid = nullptr;
  ASSERT_TRUE(scene.runUntil([&] {
    for (auto* c : scene.figures)
      if (c->isRewardCollected) paid = c;
    return scene.table->currentCoins > 0;
  }));
  EXPECT_EQ(scene.table->currentCoins, 14);
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->coinsCollectText->text(), "+7");
}

struct BookingCase {
  const char* name;
  int task;  // 0 coins, 1 dishes, 2 likes
  bool angry;
  int likes;
  int dishes;
};

class LevelRunBooking : public ::testing::TestWithParam<BookingCase> {};

// A leaving customer's booking, as the customer reports it once its icon has landed.
TEST_P(LevelRunBooking, LikesOnlyFromCalmCustomersDishesAlways) {
  const BookingCase& c = GetParam();
  TestScene scene;
  LevelSetup setup{.customers = lists(1)};
  (c.task == 0 ? setup.coins : c.task == 1 ? setup.dishes : setup.likes) = 10;
  scene.load(setup);
  scene.begin();
  ASSERT_EQ(scene.table->currentTask, c.task);
  scene.table->getAndSetTargetesThing(6, 2, c.angry);
  EXPECT_EQ(scene.table->currentCoins, 6);
  EXPECT_EQ(scene.table->thumbsUp, c.likes);
  EXPECT_EQ(scene.table->serveDishes, c.dishes);
  EXPECT_EQ(stored("GetLikes"), c.likes);
  EXPECT_EQ(stored("ServeDishes"), c.dishes);
  const int shown = c.task == 0 ? 6 : c.task == 1 ? c.dishes : c.likes;
  EXPECT_EQ(scene.bar->targetCurrentText->text(), std::to_string(shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRunBooking,
                         ::testing::Values(BookingCase{"CoinsTask", 0, false, 0, 0},
                                           BookingCase{"LikesCalm", 2, false, 1, 0},
                                           BookingCase{"LikesAngry", 2, true, 0, 0},
                                           BookingCase{"DishesAngry", 1, true, 0, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

struct RateCase {
  const char* name;
  int counterBefore;  // < 0: never stored
  int answered;       // the stored "callRateDialogue"
  bool rateShown;
  int counterAfter;
};

class LevelRunRateDialog : public ::testing::TestWithParam<RateCase> {};

TEST_P(LevelRunRateDialog, SixthWinAsksForARating) {
  const RateCase& c = GetParam();
  TestScene scene;
  if (c.counterBefore >= 0) store(GameConstants::dialogueCounter, c.counterBefore);
  store("callRateDialogue", c.answered);
  scene.load({.coins = 1, .customers = lists(1)});
  scene.begin();
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return !scene.table->decisions.empty(); }));
  EXPECT_EQ(scene.rateShown(), c.rateShown);
  EXPECT_EQ(scene.result->isResultShown(), !c.rateShown);
  EXPECT_EQ(stored(GameConstants::dialogueCounter), c.counterAfter);
  EXPECT_EQ(coinBalance(), 5);  // banked either way
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRunRateDialog,
                         ::testing::Values(RateCase{"FirstWin", -1, 0, false, 1},
                                           RateCase{"FifthWin", 4, 0, false, 5},
                                           RateCase{"SixthWin", 5, 0, true, 1},
                                           RateCase{"Answered", 5, 1, false, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- warnings and their purchases

TEST(LevelRunWarning, ExtraTimeRestartsTheScheduleFromTheFirstOrderList) {
  TestScene scene;
  store(GameConstants::numberOfExtraVailableTime, 1);
  // Nobody is served: the clock runs out at 23 s with customers waiting.
  scene.load({.time = 20, .coins = 1000, .customers = lists(10)});
  scene.begin();
  ASSERT_TRUE(scene.runUntil([&] { return scene.warningShown(); }));
  EXPECT_TRUE(scene.table->isTimeOut);
  EXPECT_EQ(scene.engine.timeScale(), 0.0f);
  EXPECT_TRUE(scene.table->isGameCompleted);
  EXPECT_EQ(scene.ui->warningdialogueText->text(), "Want 40 Seconds More?");

  const size_t sentBefore = scene.sent.size();
  scene.ui->clickOnBuyButtonOfWarningDialogue();
  const double bought = whenFirst(
      scene, [&] { return !scene.table->isGameCompleted; }, 5);
  ASSERT_GE(bought, 0);
  EXPECT_FALSE(scene.table->isTimeOut);
  EXPECT_EQ(scene.clock->totalToDecrease, 40);
  ASSERT_TRUE(scene.runUntil([&] { return scene.sent.size() > sentBefore; }, 10));
  EXPECT_NEAR(scene.sent[sentBefore].time - bought, 3, kEps);
  EXPECT_EQ(listNumber(scene.sent[sentBefore].orders), 1);
  EXPECT_TRUE(scene.clock->isTimeRunning);

  // The run goes on to a second warning, and a third miss fails the level without an offer.
  ASSERT_TRUE(scene.runUntil([&] { return scene.warningShown(); }));
  EXPECT_EQ(scene.ui->warningDialogueCounter, 2);
  EXPECT_EQ(scene.table->decisions.size(), 2u);
}

TEST(LevelRunWarning, ExtraCustomersReplayTheLastFourOrderLists) {
  TestScene scene;
  store(GameConstants::numberOfExtraVailableCustomers, 1);
  scene.load({.coins = 1000, .customers = lists(6)});
  scene.begin();
  scene.runFor(25);  // the four scheduled customers wait, then everybody is served
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.warningShown(); }));
  EXPECT_EQ(scene.ui->warningHeading->text(), "Out of Customers!");
  ASSERT_EQ(scene.table->customerCounter, 10);  // four ahead of the six departures
  const size_t sentBefore = scene.sent.size();
  const size_t departuresBefore = scene.table->departures.size();

  scene.ui->clickOnBuyButtonOfWarningDialogue();
  const double bought = whenFirst(
      scene, [&] { return !scene.table->isGameCompleted; }, 5);
  ASSERT_GE(bought, 0);
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->decisions.size() == 2; }));
  std::vector<int> replayed;
  for (size_t k = sentBefore; k < scene.sent.size(); ++k)
    replayed.push_back(listNumber(scene.sent[k].orders));
  std::sort(replayed.begin(), replayed.end());
  EXPECT_EQ(replayed, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_NEAR(scene.sent[sentBefore].time - bought, 3, kEps);
  EXPECT_EQ(scene.table->departures.size() - departuresBefore, 4u);
}

// The purchase lowers the counters by 8 and 4, more than a short or tutorial run has sent.
struct ShortRunCase {
  const char* name;
  int level;
  int customers;
};

class LevelRunExtraCustomers : public ::testing::TestWithParam<ShortRunCase> {};

TEST_P(LevelRunExtraCustomers, NeverReadsOutsideTheOrderLists) {
  const ShortRunCase& c = GetParam();
  TestScene scene;
  store(GameConstants::numberOfExtraVailableCustomers, 1);
  scene.load({.level = c.level, .coins = 1000, .customers = lists(c.customers)});
  scene.begin();
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.warningShown(); }));
  scene.ui->clickOnBuyButtonOfWarningDialogue();
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->decisions.size() == 2; }));
  EXPECT_GE(scene.table->customerCounter, 0);
  EXPECT_GE(scene.table->customersInOut, 0);
  for (const auto& s : scene.sent) {
    const int n = listNumber(s.orders);
    EXPECT_TRUE(n >= 1 && n <= c.customers) << "a customer at " << s.time << " took list " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRunExtraCustomers,
                         ::testing::Values(ShortRunCase{"TwoCustomers", 5, 2},
                                           ShortRunCase{"TutorialLevelFirstJob", 16, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LevelRunWarning, CountersBelowZeroAreSetToZeroBeforeTheScheduleRestarts) {
  TestScene scene;
  scene.load({.coins = 1000, .customers = lists(3)});
  scene.begin();
  scene.table->customerCounter = -5;
  scene.table->customersInOut = -2;
  platform::clearLogHistory();
  scene.table->startSendCustomers();
  ASSERT_TRUE(scene.runUntil([&] { return !scene.sent.empty(); }, 5));
  EXPECT_EQ(listNumber(scene.sent[0].orders), 1);
  EXPECT_EQ(scene.table->customersInOut, 0);
  EXPECT_TRUE(platform::logContains("below 0"));
  // The restart replaced the schedule of the level start: one customer at 3 s, not two.
  EXPECT_EQ(scene.sent.size(), 1u);
}

// ---------------------------------------------------------------- side target and second chance

TEST(LevelRunSideTarget, FirstBreachOffersTheSecondChanceAndABreachAfterItFails) {
  TestScene scene;
  store(GameConstants::numberOfSecondChance, 1);
  scene.load({.time = 90, .coins = 10, .sideTarget = 2, .customers = lists(4)});
  scene.begin();
  scene.runFor(9);  // two customers wait, the clock runs
  ASSERT_EQ(scene.pool->customerOnTableList.size(), 2u);
  ASSERT_TRUE(scene.clock->isTimeRunning);

  // A breach of another kind changes nothing.
  scene.stoves->itemIsBurnt(3);
  EXPECT_TRUE(scene.clock->isTimeRunning);

  // Something burns: the clock stops, the customers stay, the offer comes 2 s later.
  scene.stoves->itemIsBurnt(2);
  const double breach = scene.now();
  EXPECT_FALSE(scene.clock->isTimeRunning);
  EXPECT_EQ(scene.pool->customerOnTableList.size(), 2u);
  const double offered = whenFirst(
      scene, [&] { return scene.secondChanceShown(); }, 5);
  EXPECT_NEAR(offered - breach, 2, kEps);
  EXPECT_EQ(scene.ui->secondChanceText->text(), "You have burned something!");
  EXPECT_EQ(scene.engine.timeScale(), 0.0f);

  scene.ui->clickOnBuyButtonOfSecondChanceDialogue();
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->isSecondChanceAvail; }, 5));
  EXPECT_TRUE(scene.clock->isTimeRunning);
  EXPECT_EQ(stored(GameConstants::numberOfSecondChance), 0);

  // A breach after the bought chance sends everybody away at once and fails the level 2 s later.
  scene.runFor(1);
  scene.stoves->itemIsBurnt(2);
  const double final = scene.now();
  EXPECT_TRUE(scene.table->sideTargetStatus);
  EXPECT_TRUE(scene.pool->customerOnTableList.empty());
  const double failed = whenFirst(
      scene, [&] { return scene.result->isResultShown(); }, 5);
  EXPECT_NEAR(failed - final, 2, kEps);
  EXPECT_EQ(scene.result->shownResult, GameComplete::Result::Failed);
  EXPECT_TRUE(scene.table->isGameCompleted);
  EXPECT_EQ(coinBalance(), 0);
}

TEST(LevelRunSideTarget, ASecondBreachBeforeTheAnswerIsCoveredByTheSameOffer) {
  TestScene scene;
  store(GameConstants::numberOfSecondChance, 1);
  scene.load({.time = 90, .coins = 10, .sideTarget = 3, .customers = lists(4)});
  scene.begin();
  scene.runFor(9);
  scene.table->setSideTargetStatus(3);  // something thrown away, and again a second later
  scene.runFor(1);
  scene.table->setSideTargetStatus(3);
  ASSERT_TRUE(scene.runUntil([&] { return scene.secondChanceShown(); }, 5));
  scene.ui->clickOnBuyButtonOfSecondChanceDialogue();
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->isSecondChanceAvail; }, 5));
  scene.runFor(5);
  EXPECT_FALSE(scene.result->isResultShown()) << "the bought chance was taken back";
  EXPECT_FALSE(scene.secondChanceShown());
  EXPECT_TRUE(scene.clock->isTimeRunning);
  EXPECT_EQ(stored(GameConstants::numberOfSecondChance), 0);
}

// The last customer runs out of patience on a level whose target is already reached: its
// departure starts an end test that would win at T + 2.8, and its angry report at T + 2 offers
// the second chance at T + 4. The run shows one result: the offer first, then what it brings.
struct RaceCase {
  const char* name;
  bool buy;
  GameComplete::Result result;
  int banked;
};

class LevelRunWonAndFailedRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(LevelRunWonAndFailedRace, TheSecondChanceComesBeforeTheEndDecision) {
  const RaceCase& c = GetParam();
  TestScene scene;
  store(GameConstants::numberOfSecondChance, 1);
  scene.load({.coins = 5, .customerTime = 30, .sideTarget = 1, .customers = lists(2)});
  scene.begin();
  scene.serving = true;
  scene.serveOnly = {"C1"};  // customer 2 is left to run out of patience
  ASSERT_TRUE(scene.runUntil([&] { return scene.secondChanceShown(); }, 60));
  EXPECT_EQ(scene.table->customersInOut, 2);
  EXPECT_TRUE(scene.table->decisions.empty()) << "the end decision did not wait for the offer";
  EXPECT_FALSE(scene.result->isResultShown());

  if (c.buy)
    scene.ui->clickOnBuyButtonOfSecondChanceDialogue();
  else
    scene.ui->clickOnNoButtonOfWarningDialogues(scene.ui->secondChanceDialogue);
  ASSERT_TRUE(scene.runUntil([&] { return scene.result->isResultShown(); }, 10));
  scene.runFor(10);
  EXPECT_EQ(scene.result->shownResult, c.result);
  EXPECT_EQ(scene.table->decisions.size(), c.buy ? 1u : 0u);
  EXPECT_EQ(coinBalance(), c.banked);
  EXPECT_FALSE(scene.secondChanceShown());
}

INSTANTIATE_TEST_SUITE_P(Answers, LevelRunWonAndFailedRace,
                         ::testing::Values(RaceCase{"Bought", true, GameComplete::Result::Won, 5},
                                           RaceCase{"Refused", false, GameComplete::Result::Failed,
                                                    0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LevelRunWonAndFailedRace, ABreachAfterTheBoughtChanceByTheLastCustomerFailsNeverWins) {
  TestScene scene;
  store(GameConstants::numberOfSecondChance, 1);
  scene.load({.coins = 5, .customerTime = 30, .sideTarget = 1, .customers = lists(3)});
  scene.begin();
  scene.serving = true;
  scene.serveOnly = {"C2"};  // customers 1 and 3 run out of patience
  ASSERT_TRUE(scene.runUntil([&] { return scene.secondChanceShown(); }, 60));
  scene.ui->clickOnBuyButtonOfSecondChanceDialogue();
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->isSecondChanceAvail; }, 5));
  ASSERT_TRUE(scene.runUntil([&] { return scene.result->isResultShown(); }, 60));
  scene.runFor(10);
  EXPECT_EQ(scene.table->customersInOut, 3);
  EXPECT_EQ(scene.table->currentCoins, 5);  // the target was reached
  EXPECT_EQ(scene.result->shownResult, GameComplete::Result::Failed);
  EXPECT_EQ(coinBalance(), 0);
  EXPECT_LE(scene.table->decisions.size(), 1u);
}

TEST(LevelRunWonAndFailedRace, ABreachAfterTheDecisionIsIgnored) {
  TestScene scene;
  scene.load({.coins = 5, .sideTarget = 2, .customers = lists(1)});
  scene.begin();
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.result->isResultShown(); }));
  scene.stoves->itemIsBurnt(2);
  scene.runFor(5);
  EXPECT_FALSE(scene.secondChanceShown());
  EXPECT_FALSE(scene.table->sideTargetStatus);
  EXPECT_EQ(scene.result->shownResult, GameComplete::Result::Won);
}

// ---------------------------------------------------------------- level start

TEST(LevelRunStart, UnlocksTheLevelsItemsAndSkipsNumbersTheKitchenLacks) {
  TestScene scene;
  scene.load({.level = 18, .coins = 5, .customers = {{"C1", "C2"}}, .unlockItems = {1, 7, -1}});
  scene.table->unlockItemTutorialLevels = {18};
  scene.table->stoveTutorialData = {{"Steak Stove", {17, 18}}, {"Ribs Stove", {20}}};
  platform::clearLogHistory();
  scene.begin();
  EXPECT_EQ(scene.table->unlockItemNumber, (std::vector<int>{1, 7, -1}));
  EXPECT_TRUE(scene.unlockables[1]->activeSelf());
  EXPECT_EQ(stored("Unlock_Item_Status" + std::string("Cake Holder")), 1);
  EXPECT_FALSE(scene.unlockables[0]->activeSelf());
  EXPECT_TRUE(platform::logContains("unlocks item 7"));
  EXPECT_TRUE(platform::logContains("unlocks item -1"));
  // The steps after the unlocks still ran: the target display and the stove marks.
  EXPECT_TRUE(scene.ui->TargetShowingDialoug->activeSelf());
  EXPECT_EQ(stored("Steak StovePlayTutorial"), 1);
  EXPECT_EQ(stored("OnceplayedtutorialSteak Stove18"), 1);
  EXPECT_EQ(stored("Ribs StovePlayTutorial"), 0);
  // Three unlocked items but two orders for the first customer: two come one at a time.
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->departures.size() >= 1; }, 20));
  EXPECT_EQ(scene.table->unlockItemCounter, 2);
}

TEST(LevelRunStart, AStoveTutorialMarkIsWrittenOncePerLevel) {
  for (const int playedBefore : {0, 1}) {
    TestScene scene;
    store("OnceplayedtutorialSteak Stove16", playedBefore);
    scene.load({.level = 16, .coins = 5, .customers = lists(1)});
    scene.table->stoveTutorialData = {{"Steak Stove", {16}}};
    scene.begin();
    EXPECT_EQ(stored("Steak StovePlayTutorial"), playedBefore ? 0 : 1) << playedBefore;
  }
  TestScene ordinary;
  ordinary.load({.level = 16, .job = 1, .coins = 5, .customers = lists(1)});
  ordinary.table->stoveTutorialData = {{"Steak Stove", {16}}};
  ordinary.begin();
  EXPECT_EQ(stored("Steak StovePlayTutorial"), 0) << "only tutorial levels mark stoves";
}

struct TapCase {
  const char* name;
  int level;
  int job;
  int gp;
  int firstLevelStatus;
  bool stoveTakesTaps;
  bool unlockItemLevel = false;  // the level is one of the scene's unlock-item tutorial levels
};

class LevelRunTutorialTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(LevelRunTutorialTaps, OnATutorialLevelOnlyThePauseAndInstantCookStayTappable) {
  const TapCase& c = GetParam();
  TestScene scene;
  store("First_Level_Status" + std::to_string(c.level), c.firstLevelStatus);
  scene.load({.level = c.level, .job = c.job, .coins = 5, .gp = c.gp, .customers = lists(1)});
  scene.table->tutorialLevel = c.unlockItemLevel ? 1 : c.level;
  if (c.unlockItemLevel) scene.table->unlockItemTutorialLevels = {c.level};
  scene.begin();
  auto takesTaps = [&](size_t i) {
    return scene.tutorialObjects[i]->getComponent<platform::Image>()->raycastTarget();
  };
  EXPECT_EQ(takesTaps(0), c.stoveTakesTaps);
  EXPECT_TRUE(takesTaps(1));  // "Pause Button"
  EXPECT_TRUE(takesTaps(2));  // "Instant cook"
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRunTutorialTaps,
    ::testing::Values(TapCase{"FirstTutorialLevel", 1, 0, 0, 0, false},
                      TapCase{"TutorialLevelFinished", 1, 0, 0, 1, true},
                      // Job 2 of a tutorial level runs the ordinary schedule, whose first step
                      // makes the tutorial objects tappable; the tap-off does not apply.
                      TapCase{"SecondJob", 1, 1, 0, 0, true},
                      TapCase{"NotATutorialLevel", 5, 0, 1, 0, true},
                      TapCase{"SummerRestaurant", 16, 0, 101, 0, true},
                      TapCase{"UnlockItemLevel", 7, 0, 0, 0, false, true},
                      // Only the first job's customer sends the steps that switch the kitchen
                      // back on: a later job keeps it on, or its first customer starves.
                      TapCase{"UnlockItemLevelLaterJob", 7, 1, 0, 0, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelRunStart, Level23HidesTheHintBarAfterThePauseButtonStep) {
  TestScene scene;
  scene.tutorial->dialogueBar->setActive(true);
  scene.load({.level = 23, .coins = 5, .customers = lists(1)});
  scene.begin();
  EXPECT_FALSE(scene.tutorial->dialogueBar->activeSelf());
}

// ---------------------------------------------------------------- data the level run survives

TEST(LevelRunData, AnUnlockLevelWithoutCustomersEndsWithoutACustomer) {
  TestScene scene;
  scene.load({.level = 18, .coins = 5, .unlockItems = {0}});
  scene.table->unlockItemTutorialLevels = {18};
  platform::clearLogHistory();
  scene.begin();
  ASSERT_TRUE(scene.runUntil([&] { return scene.decided(); }, 30));
  EXPECT_TRUE(platform::logContains("unlocks items but lists no customer"));
  EXPECT_TRUE(scene.sent.empty());
  EXPECT_TRUE(scene.warningShown());  // 0 coins of 5
}

TEST(LevelRunData, ALevelWithNoPositiveTargetIsWonWithoutATargetBar) {
  TestScene scene;
  scene.load({.customers = lists(2)});
  platform::clearLogHistory();
  scene.begin();
  EXPECT_TRUE(platform::logContains("has no positive target"));
  EXPECT_EQ(scene.bar->targetTotalText->text(), "");  // no target bar was set up
  scene.serving = true;
  ASSERT_TRUE(scene.runUntil([&] { return scene.decided(); }));
  EXPECT_EQ(scene.table->currentCoins, 10);
  EXPECT_EQ(scene.bar->targetCurrentText->text(), "");
  EXPECT_EQ(scene.result->shownResult, GameComplete::Result::Won);
}

}  // namespace
