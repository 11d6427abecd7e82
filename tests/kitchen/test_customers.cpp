// Customers and the customer pool on a small counter scene, on virtual time: patience, serving in
// arrival order, payment and departure, the rescue items' effects, and the sends a scene cannot
// take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// One report from a customer to the level run. The defaulted equality lets a test compare the
// whole list of bookings at once, so a missing, extra or misordered report fails along with a
// wrong amount.
struct Booking {
  int reward;
  int dishes;
  bool angry;
  bool operator==(const Booking&) const = default;
};

// The level run without its level start: records what the customers report to it.
class FakeTable : public Table {
 public:
  std::vector<Booking> bookings;
  // Grows in step with statusTimes: entry i of both lists comes from the same call, which is how a
  // test measures the delay of an anger report on engine time.
  std::vector<int> statuses;
  std::vector<double> statusTimes;
  std::vector<std::string> steps;
  int departures = 0;
  int readyServes = 0;
  // Handed back by adComboCoins whatever its argument is. A test raises it to 3 to make a serve
  // show the combo badge without having to build up a real streak.
  int combo = 1;
  void start() override {}
  // Counts the departure but sends nobody, so a freed place stays free and the test alone decides
  // when the next customer comes.
  void sendNextCustomer() override { ++departures; }
  void getAndSetTargetesThing(int reward, int dishes, bool angry) override {
    bookings.push_back({reward, dishes, angry});
  }
  void setSideTargetStatus(int n) override {
    statuses.push_back(n);
    statusTimes.push_back(platform::engine().time());
  }
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
  void serveReadyItems() override { ++readyServes; }
  int adComboCoins(int) override { return combo; }
};

// A plate or ready item as a restaurant writes one.
class Dish : public OrderServingScript {
 public:
  // Goes up when an offered dish matched no waiting order, so 1 here together with a false
  // isSentToCustomer means the offer was turned down.
  int doubleTaps = 0;
  int servingActions = 0;
  void DoActiveItems() override {}
  void increaseDoubleTapCounter() override { ++doubleTaps; }
  void onServingAction() override { ++servingActions; }
};

constexpr float kWalkIn = 2;  // every place's walking times
constexpr float kWalkOut = 3;

// The fixture works in two stages: SetUp creates the table, pool and counter, then the test calls
// buildCounter for the figures and places. No customer can be sent before that second stage,
// because the pool's lists of figures and places are still empty.
class CustomersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random draws repeat from run to run, so a failure can be reproduced.
    platform::random().seed(7);
    GameObject& persistent = engine.createObject("GameEconomy");
    economy = persistent.addComponent<GameEconomy>();
    economy->customerAngryStatusNumber = 1;
    book = persistent.addComponent<ProductsGame>();
    book->loadTableStuff(1);
    table = engine.createObject("Table 1").addComponent<FakeTable>();
    table->gpNumber = 1;
    // Differs from tutorialLevel on purpose: with 17 against 16 ordinary patience applies, and the
    // tutorial test switches behaviour by setting this to 16.
    table->levelNumber = 17;
    table->tutorialLevel = 16;
    table->targetLCustomerTime = 30;
    GameObject& poolObject = engine.createObject("CustomerManager");
    pool = poolObject.addComponent<CustomerManager>();
    pool->table = table;
    // Table and pool point at one another, so this half of the link has to wait until the pool
    // component exists.
    table->customerManager = pool;
    candyParticles = &engine.createObject("CandyParticles");
    candyParticles->setActive(false);
    pool->candyParticles = candyParticles;
    // The customers-left counter of a level without a clock.
    GameObject& hud = engine.createObject("HUD");
    GameObject& counterObject = hud.addChild("Counter");
    counter = counterObject.addComponent<TimerOrCustomer>();
    counter->textOfTask = counterObject.addComponent<platform::Text>();
    ui = hud.addComponent<UiMAnager>();
    ui->timerOrCustomer = counter;
    table->uiManager = ui;
    // Starts the customers-left counter at 10. After two good sends it shows 8, which the
    // undone-send test relies on.
    counter->setTargetIconAndText(1, 10);
  }

  // The flag is static and outlives the fixture, so a test that stops while it is set would
  // otherwise pass the serving lock on to the next test.
  void TearDown() override { CupCakes::isCupCakeServing = false; }

  // Figures and places are separate counts so that a test can run short of either one.
  // customerTime is what a three-order customer gets; fewer orders get a fraction of it.
  void buildCounter(int figures, int places, int customerTime = 30) {
    engine.beginBuild();
    for (int p = 0; p < places; ++p) {
      GameObject& o = engine.createObject("Place " + std::to_string(p));
      // Places stand at x = 0, 100, 200 and so on, while the exit and the waiting point lie at
      // negative x. No place shares a position with them, so a position check can tell them apart.
      o.setPosition({float(100 * p), 0});
      auto* place = o.addComponent<CustomerStayPosition>();
      place->customerManager = pool;
      place->timeToReachPosition = kWalkIn;
      place->timeToOutPosition = kWalkOut;
      pool->customerStayPosition.emplace_back(place);
    }
    GameObject& exit = engine.createObject("Exit");
    exit.setPosition({-500, 0});
    GameObject& waiting = engine.createObject("WaitingPoint");
    waiting.setPosition({-300, 0});
    for (int i = 0; i < figures; ++i) pool->customer.emplace_back(figure(i, exit, waiting));
    engine.endBuild();
    pool->setTotalTimeOfCustomer(customerTime);
    engine.runFrame();
  }

  // One figure as the scene holds it: hidden at the waiting point, a bubble of three slots (three
  // picture places and the served mark each), the patience bar in its frame, the task icon, the
  // coin and combo texts and the combo badge.
  Customer* figure(int i, GameObject& exit, GameObject& waiting) {
    GameObject& o = engine.createObject("Customer " + std::to_string(i));
    o.setPosition(waiting.position());
    auto* c = o.addComponent<Customer>();
    c->skeletonAnimation = o.addComponent<platform::SkeletonAnimation>();
    c->customerManager = pool;
    // The order matters: the exit comes first and the waiting point second. A figure whose visit
    // is over is expected back at the second one, (-300, 0).
    c->positionsOfCustomer = {&exit, &waiting};
    GameObject& box = o.addChild("OrderBox");
    box.setActive(false);
    c->orderBox = &box;
    for (int s = 0; s < 3; ++s) {
      GameObject& slot = box.addChild("Slot " + std::to_string(s));
      slot.setLocalPosition({0, float(40 * s)});
      slot.setActive(false);
      for (int k = 0; k < 3; ++k) box.child(size_t(s))->addChild("Part").addComponent<Image>();
      slot.addChild("Served").addComponent<Image>("tick");
      for (size_t k = 0; k < slot.childCount(); ++k) slot.child(k)->setActive(false);
      c->orders.emplace_back(&slot);
      GameObject& home = box.addChild("SlotHome " + std::to_string(s));
      // The home has the same offset as its slot (0, 40 or 80), so it marks where the slot rests
      // when nothing has moved it.
      home.setLocalPosition({0, float(40 * s)});
      c->ordersPositions.emplace_back(&home);
    }
    GameObject& frame = o.addChild("BarFrame");
    frame.setActive(false);
    c->patienceBar = frame.addChild("Bar").addComponent<Image>("calm");
    // The calm picture comes first and the angry one second; the patience test checks for the
    // change from one to the other at half patience.
    c->patienceBars = {"calm", "angry"};
    GameObject& icon = o.addChild("Icon");
    c->targetedImage = icon.addComponent<Image>();
    c->imagesOfTarget = {"coin", "dish", "like"};
    c->stayPos = &engine.createObject("IconStay");
    c->endPos = &engine.createObject("IconEnd");
    c->targetStartPos = &o.addChild("IconStart");
    c->coinsText = o.addChild("ComboText").addComponent<platform::Text>();
    GameObject& coinText = o.addChild("CoinText");
    coinText.setActive(false);
    c->coinsCollectText = coinText.addComponent<platform::Text>();
    // The coin text's destination comes first and its resting place on the figure second.
    c->textPositions = {&engine.createObject("CoinTextTo"), &o.addChild("CoinTextRest")};
    GameObject& badge = o.addChild("ComboBadge");
    badge.setActive(false);
    c->comboImage = badge.addComponent<Image>();
    badge.addChild("Inner").addComponent<Image>();
    badge.addComponent<platform::SpriteAnimator>();
    // Pictures come in pairs, badge then inner image, starting at combo 3. Combo 3 reads entries 0
    // and 1, combo 4 reads entries 2 and 3.
    c->comboSprites = {"combo3", "combo3inner", "combo4", "combo4inner"};
    GameObject& burst = o.addChild("CoinBurst");
    c->coinBurstParticles = burst.addComponent<platform::ParticleSystem>();
    // Activating the figure must not start the burst by itself, or playCount would include it and
    // the check for exactly one burst per payment would fail.
    c->coinBurstParticles->setPlayOnEnable(false);
    c->coinTrailParticles = burst.addChild("CoinTrail").addComponent<platform::ParticleSystem>();
    c->coinTrailParticles->setPlayOnEnable(false);
    // A figure starts inactive and is expected to be inactive again once its exit walk has ended.
    o.setActive(false);
    return c;
  }

  // Makes one loose dish, not tied to a restaurant's table. Use a new one per serve: a matched
  // dish has its idOfProduct emptied and cannot match again.
  Dish* dish(const std::string& id, int price, const std::string& mainItem = "Steak") {
    GameObject& o = engine.createObject("Dish " + id);
    auto* d = o.addComponent<Dish>();
    d->idOfProduct = id;
    d->priceOfServingItem = price;
    d->mainItemName = mainItem;
    return d;
  }

  // Both counters change before the pool is asked, so a send that fails leaves the pool to put
  // them back. Success is read from the growth of the table list, and the newest customer is its
  // last entry; the result is null when the list did not grow.
  Customer* send(std::vector<std::string> orders, int task = 0) {
    const size_t before = pool->customerOnTableList.size();
    // What the level run does for a send.
    table->customerCounter += 1;
    ui->descreaseCustomerCounter();
    pool->sendCustomerWithOrder(orders, task);
    if (pool->customerOnTableList.size() == before) return nullptr;
    return pool->customerOnTableList.back().get();
  }

  // Runs frames until `done` holds; false when that takes longer than `limit` seconds.
  template <class Pred>
  bool until(Pred done, double limit = 40) {
    // The condition is tested before a frame is run and once more after the last one, so a
    // condition met by the final frame still counts. One that already holds costs no frames.
    for (int f = 0; f < int(limit * Engine::kFrameRate); ++f) {
      if (done()) return true;
      engine.runFrame();
    }
    return done();
  }
  // Until the customer shows its orders and its patience runs.
  bool untilWaiting(Customer* c) {
    // A null customer gives false, so a failed send shows up as a failed assertion here. Ten
    // seconds leaves ample room for the 2 s walk in.
    return c && until([c] { return c->isWaiting; }, 10);
  }
  // Rounds to the nearest frame; plain truncation could lose a frame when a product such as 0.3
  // times the frame rate falls just below a whole number.
  void seconds(double s) { engine.runFrames(int(std::lround(s * Engine::kFrameRate))); }

  void serve(Dish* d) {
    pool->clickedOnItem(d);
    seconds(0.5);  // the flight, then the served mark
  }

  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the store outlives the engine.
  platform::PrefStore store;
  Engine engine{&store};
  GameEconomy* economy = nullptr;
  ProductsGame* book = nullptr;
  FakeTable* table = nullptr;
  CustomerManager* pool = nullptr;
  GameObject* candyParticles = nullptr;
  UiMAnager* ui = nullptr;
  TimerOrCustomer* counter = nullptr;
};

// ---------------------------------------------------------------- patience

TEST_F(CustomersTest, PatienceFollowsTheOrderCountTicksOnceASecondAndTurnsAngryAtHalf) {
  struct Case {
    std::vector<std::string> orders;
    int patience;  // seconds, for a customer time of 30
  };
  // Patience is a share of the customer time set by the number of orders: 30 / 3 = 10 for one, 30
  // / 2 = 15 for two, and the full 30 for three.
  const std::vector<Case> cases = {
      {{"T1_A1"}, 10}, {{"T1_A1", "T1_D1"}, 15}, {{"T1_A1", "T1_D1", "T1_B1"}, 30}};
  buildCounter(6, 4);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.patience);
    // The three cases share one scene, so the previous customer's reports are dropped before the
    // next one is sent.
    table->bookings.clear();
    table->statuses.clear();
    Customer* c = send(test.orders);
    ASSERT_TRUE(c);
    ASSERT_TRUE(untilWaiting(c));
    EXPECT_FLOAT_EQ(c->timeOfCustomer, float(test.patience));
    EXPECT_FLOAT_EQ(c->patienceBar->fillAmount(), 1);

    // Patience falls in whole seconds, so an odd value rounds up. With 15, seven ticks leave 8,
    // still above 7.5, and the eighth leaves 7, which turns the customer angry.
    const int half = (test.patience + 1) / 2;  // the first tick at or below half
    seconds(half - 1);
    EXPECT_FALSE(c->isAngry);
    EXPECT_EQ(c->patienceBar->sprite(), "calm");
    seconds(1);
    EXPECT_TRUE(c->isAngry);
    EXPECT_EQ(c->patienceBar->sprite(), "angry");
    // With 15 s of patience the bar stands at 7 / 15 here, and with 10 s at 5 / 10.
    EXPECT_FLOAT_EQ(c->patienceBar->fillAmount(), float(test.patience - half) / test.patience);
    EXPECT_EQ(c->skeletonAnimation->animation(), "Angry");

    // Stops one second short of the end: for 15 s, 8 have passed and 6 more make 14, so one tick
    // remains.
    seconds(test.patience - half - 1);
    EXPECT_FALSE(c->isRewardCollected);
    seconds(1);  // patience reaches 0: it pays (nothing) and leaves unserved
    EXPECT_TRUE(c->isRewardCollected);
    EXPECT_FALSE(c->_isOrderCompleted);
    seconds(1);
    ASSERT_EQ(table->bookings, (std::vector<Booking>{{0, 0, true}}));
    EXPECT_TRUE(table->statuses.empty());  // the angry report comes 2 s after patience ran out
    seconds(1);
    EXPECT_EQ(table->statuses, std::vector<int>{1});
    // Covers the exit walk with a second to spare, so the figure is idle again before the next
    // case needs one.
    seconds(kWalkOut + 1);
    EXPECT_FALSE(c->isSent);
  }
}

TEST_F(CustomersTest, OutOfPatienceItPaysWhatItWasServedAndReportsTheGameEconomysAngerNumber) {
  buildCounter(6, 4);
  // Set to something other than the 1 from SetUp, so a number fixed in the customer code would be
  // noticed.
  economy->customerAngryStatusNumber = 5;
  Customer* c = send({"T1_A1", "T1_D1"}, 2);
  ASSERT_TRUE(untilWaiting(c));
  serve(dish("T1_D1", 7));
  // The served mark replaces the id at the same index, and the order still open keeps its place.
  EXPECT_EQ(c->orderId, (std::vector<std::string>{"T1_A1", "Order Served"}));
  EXPECT_EQ(c->rewardOfItems, 7);
  const float left = c->timeOfCustomer;
  engine.setTimeScale(0);  // a dialog is open: patience waits on game time
  // Frames keep running while game time stands still. Twenty seconds' worth is more than the whole
  // 15 s of patience, so a countdown on real time would have run out.
  seconds(20);
  EXPECT_FLOAT_EQ(c->timeOfCustomer, left);
  engine.setTimeScale(1);

  ASSERT_TRUE(until([c] { return c->isRewardCollected; }));  // the rest of its 15 s
  const double zero = engine.time();
  EXPECT_EQ(c->coinsCollectText->rawText(), "+7");
  EXPECT_FALSE(c->targetedImage->gameObject()->activeSelf());  // angry on a likes level
  seconds(3);
  EXPECT_EQ(table->bookings, (std::vector<Booking>{{7, 1, true}}));
  EXPECT_EQ(table->departures, 1);
  ASSERT_EQ(table->statuses, std::vector<int>{5});
  // The start moment is known only to the frame in which the reward was seen, hence the small
  // tolerance around 2 s.
  EXPECT_NEAR(table->statusTimes[0] - zero, 2.0, 0.05);
}

TEST_F(CustomersTest, ACustomerTimeThatGivesNoPatienceShowsAnEmptyBarAndLetsTheCustomerGo) {
  buildCounter(6, 4, 0);
  Customer* c = send({"T1_A1"});
  ASSERT_TRUE(untilWaiting(c));
  const float fill = c->patienceBar->fillAmount();
  // Dividing zero patience left by zero total would give NaN, so the fill has to be settled
  // without that division.
  EXPECT_FALSE(std::isnan(fill));
  EXPECT_EQ(fill, 0);
  EXPECT_TRUE(c->isRewardCollected);
  seconds(3);
  EXPECT_EQ(table->bookings, (std::vector<Booking>{{0, 0, true}}));
  EXPECT_EQ(table->statuses, std::vector<int>{1});
}

TEST_F(CustomersTest, NoAngryModeFreezesPatienceAndARefreshGivesTheFullCustomerTime) {
  buildCounter(6, 4);
  Customer* frozen = send({"T1_A1"});
  Customer* hurried = send({"T1_A1"});
  ASSERT_TRUE(untilWaiting(frozen) && untilWaiting(hurried));
  // The countdown began with the mode off, so it is stopped, the flag is set, and the countdown is
  // started afresh under the new mode.
  frozen->stopGame();
  frozen->noAngryMode = true;
  frozen->startTimerCountingOfCustomer();
  // Eight seconds is past the hurried customer's half (5 s) but short of its full 10, so it is
  // angry and still at the counter for the refresh.
  seconds(8);
  EXPECT_FLOAT_EQ(frozen->timeOfCustomer, 10);
  EXPECT_FALSE(frozen->isAngry);
  ASSERT_TRUE(hurried->isAngry);

  // A cupcake's refresh gives a one-order customer the whole customer time, not a third.
  hurried->refreshCustomer();
  // Shorter than one tick, so the refreshed value is read before it starts to fall.
  seconds(0.3);
  EXPECT_FLOAT_EQ(hurried->timeOfCustomer, 30);
  EXPECT_FALSE(hurried->isAngry);
  // After 14 ticks 16 s are left, above the half of 30. The next 1.5 s bring the fifteenth tick
  // and exactly 15 left, which counts as half.
  seconds(14);
  EXPECT_FALSE(hurried->isAngry);
  seconds(1.5);
  EXPECT_TRUE(hurried->isAngry);
}

// ---------------------------------------------------------------- serving and paying

TEST_F(CustomersTest, ServedItemsGoToTheFirstCustomerInArrivalOrderAndItsFirstEqualOrder) {
  buildCounter(6, 4);
  // The two equal orders sit at indexes 1 and 2, so a later steak shows which of them is taken
  // first.
  Customer* first = send({"T1_B2", "T1_A1", "T1_A1"});
  Customer* second = send({"T1_B2"});
  ASSERT_TRUE(untilWaiting(first) && untilWaiting(second));

  Dish* ribs1 = dish("T1_B2", 6);
  pool->clickedOnItem(ribs1);
  // No frame has run since the click: the order is claimed at once, while the money and the dish
  // count follow when the dish arrives. This keeps a second equal dish from going to the same
  // order during the flight.
  EXPECT_EQ(first->orderId[0], "Order Served");
  EXPECT_EQ(second->orderId[0], "T1_B2");
  EXPECT_TRUE(ribs1->isSentToCustomer);
  EXPECT_EQ(ribs1->idOfProduct, "");   // cannot be matched twice during its flight
  EXPECT_EQ(first->rewardOfItems, 0);  // booked on arrival
  seconds(0.5);
  EXPECT_EQ(first->rewardOfItems, 6);
  EXPECT_EQ(first->dishesServed, 1);
  EXPECT_TRUE(ribs1->isServed);
  EXPECT_EQ(ribs1->servingActions, 1);

  // The first customer's ribs are already served, so the same product now passes on to the second
  // customer.
  serve(dish("T1_B2", 6));
  EXPECT_EQ(second->orderId[0], "Order Served");
  serve(dish("T1_A1", 5));
  EXPECT_EQ(first->orderId, (std::vector<std::string>{"Order Served", "Order Served", "T1_A1"}));

  Dish* stranger = dish("T1_D1", 3);
  pool->clickedOnItem(stranger);
  EXPECT_EQ(stranger->doubleTaps, 1);
  EXPECT_FALSE(stranger->isSentToCustomer);
}

TEST_F(CustomersTest, ACustomerStillWalkingInCannotBeServed) {
  buildCounter(6, 4);
  Customer* c = send({"T1_A1"});
  // Half of the 2 s walk in, so the customer is on the table list but not yet waiting.
  seconds(1);
  Dish* steak = dish("T1_A1", 5);
  pool->clickedOnItem(steak);
  EXPECT_EQ(steak->doubleTaps, 1);
  EXPECT_EQ(c->orderId[0], "T1_A1");
}

TEST_F(CustomersTest, TheLastServedOrderPaysOnceAndTheCustomerLeavesHappy) {
  buildCounter(6, 4);
  Customer* c = send({"T1_A1", "T1_D1"});
  ASSERT_TRUE(untilWaiting(c));
  EXPECT_TRUE(c->orders[1]->activeSelf());
  serve(dish("T1_A1", 5));
  EXPECT_FALSE(c->isRewardCollected);
  pool->clickedOnItem(dish("T1_D1", 3));
  seconds(0.8);  // flight and served mark
  EXPECT_TRUE(c->isRewardCollected);
  EXPECT_EQ(c->coinsCollectText->rawText(), "+8");
  // The customer leaves the table list as soon as it is paid, so later dishes are no longer
  // matched against it.
  EXPECT_TRUE(pool->customerOnTableList.empty());
  EXPECT_TRUE(c->targetedImage->gameObject()->activeSelf());  // paid and served: the icon flies
  EXPECT_EQ(c->targetedImage->sprite(), "coin");
  c->collectReward();  // the auto-serve check or patience meeting the last serve pays nothing more
  seconds(1);
  // The sum of both dishes, 5 + 3, with two dishes served and no anger; a second payment would add
  // another entry.
  EXPECT_EQ(table->bookings, (std::vector<Booking>{{8, 2, false}}));
  EXPECT_EQ(table->departures, 1);
  EXPECT_EQ(c->coinBurstParticles->playCount(), 1);  // a coin icon bursts on its way
  EXPECT_EQ(c->skeletonAnimation->animation(), "Happy");
  // The place is released before the figure is. A new customer can take it while the old one is
  // still leaving, but has to be a different figure.
  for (auto& p : pool->customerStayPosition) EXPECT_FALSE(p->isOccupied);
  EXPECT_TRUE(c->isSent);  // the figure stays taken until its exit walk ends
  seconds(2.5 + kWalkOut);
  EXPECT_FALSE(c->isSent);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_EQ(c->gameObject()->position(), (Vec3{-300, 0}));
}

TEST_F(CustomersTest, ServingFeedsTheComboAndCountsDrinksForTheAchievement) {
  struct Achievements : services::AchievmentAndMissionHandler {
    int drinks = 0;
    int getHOT_SUMMER_COLD_WINTER() const override { return drinks; }
    // Adds its argument to the total instead of replacing it, so drinks holds the sum of what was
    // reported.
    void setHOT_SUMMER_COLD_WINTER(int n) override { drinks += n; }
    int getOUT_OF_COINS() const override { return 0; }
    void setOUT_OF_COINS(int) override {}
  } achievements;
  services::AchievmentAndMissionHandler::install(&achievements);
  buildCounter(6, 4);
  Customer* c = send({"T1_A1", "T1_D1", "T1_B1"});
  ASSERT_TRUE(untilWaiting(c));
  // Raised just before the serve that reads it; the pool's comboCounter and the badge pictures
  // both follow from this value.
  table->combo = 3;
  serve(dish("T1_A1", 5));
  EXPECT_EQ(pool->comboCounter, 3);
  GameObject* badge = c->comboImage->gameObject();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(c->comboImage->sprite(), "combo3");
  EXPECT_EQ(badge->firstChild()->getComponent<Image>()->sprite(), "combo3inner");
  EXPECT_EQ(badge->getComponent<platform::SpriteAnimator>()->currentClip(), "combo");
  Dish* juice = dish("T1_D1", 2, "Juice");
  // The flag makes it count as a drink. Two dishes have been served by the end and the count is 1,
  // so the steak was left out.
  juice->isDrink = true;
  serve(juice);
  EXPECT_EQ(achievements.drinks, 1);
  services::AchievmentAndMissionHandler::uninstall(&achievements);
}

TEST_F(CustomersTest, OnALikesLevelAnAngryCustomersIconStaysHiddenAndItBooksAsAngry) {
  buildCounter(6, 4);
  Customer* calm = send({"T1_A1"}, 2);
  Customer* angry = send({"T1_A1", "T1_D1"}, 2);
  ASSERT_TRUE(untilWaiting(calm) && untilWaiting(angry));
  serve(dish("T1_A1", 5));  // the first customer's only order
  // With the 0.5 s of the serve before it, about 9.5 s have gone: past the tick at 8 s that brings
  // anger, and far enough from 15 s to serve both dishes.
  seconds(9);               // the second one turns angry (half of 15 s)
  ASSERT_TRUE(angry->isAngry);
  serve(dish("T1_A1", 5));
  serve(dish("T1_D1", 3));
  seconds(0.3);
  ASSERT_TRUE(angry->isRewardCollected);
  EXPECT_FALSE(angry->targetedImage->gameObject()->activeSelf());
  seconds(1);
  EXPECT_EQ(table->bookings, (std::vector<Booking>{{5, 1, false}, {8, 2, true}}));
}

TEST_F(CustomersTest, AutoServePaysAnUnmatchedOfferOnlyWhenEverySlotReadsServed) {
  buildCounter(6, 4);
  pool->autoServePowerUpisActive();
  Customer* full = send({"T1_A1", "T1_D1", "T1_B1"});
  Customer* partial = send({"T1_A1", "T1_D1"});
  ASSERT_TRUE(untilWaiting(full) && untilWaiting(partial));
  EXPECT_EQ(table->readyServes, 2);  // each asks for what is ready as its patience starts
  // Writing the marks straight into the ids bypasses serving, so nothing is paid until an
  // unmatched offer sets off the check. Three marks fill all the slots of the first customer; two
  // leave one slot of the other unmarked, and it is not paid.
  full->orderId.assign(3, "Order Served");
  partial->orderId.assign(2, "Order Served");
  Dish* stranger = dish("T1_C1", 4);
  pool->clickedOnItem(stranger);
  EXPECT_TRUE(full->isRewardCollected);
  EXPECT_FALSE(partial->isRewardCollected);
  EXPECT_EQ(stranger->doubleTaps, 1);
  seconds(5);
  EXPECT_GE(table->readyServes, 3);  // the 5 s auto-serve round
}

// ---------------------------------------------------------------- the pool

TEST_F(CustomersTest, SendingTakesAFreeFigureAndAFreePlaceAndTheFirstFreeOnTheCupcakeLevel) {
  buildCounter(6, 4);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(send({"T1_A1"}));
  std::vector<Customer*> holders;
  for (auto& p : pool->customerStayPosition) {
    EXPECT_TRUE(p->isOccupied);
    holders.push_back(p->customerHoldingSpace.get());
    EXPECT_EQ(holders.back()->customerStayPosition.get(), p.get());
  }
  // Sorting brings equal pointers together, so unique drops nothing exactly when no figure holds
  // two places.
  std::sort(holders.begin(), holders.end());
  EXPECT_EQ(std::unique(holders.begin(), holders.end()), holders.end());
  EXPECT_TRUE(pool->chooseCustomer.empty());
  EXPECT_TRUE(pool->chooseCustomerPosition.empty());

  // The cupcake tutorial puts its customer at the first free place at once.
  GameObject& rescue = engine.createObject("CoolCandiesManager");
  auto* candies = rescue.addComponent<CoolCandiesManager>();
  engine.runFrame();
  candies->isCupCakeTutorialLevel = true;
  // Frees one place by hand. The reset comes before the erase, since afterwards front() would be a
  // different customer.
  pool->customerOnTableList.front()->ResetCustomer();
  pool->customerOnTableList.erase(pool->customerOnTableList.begin());
  CustomerStayPosition* firstFree = nullptr;
  for (auto& p : pool->customerStayPosition)
    if (!p->isOccupied) firstFree = firstFree ? firstFree : p.get();
  Customer* c = send({"T1_A1"});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->customerStayPosition.get(), firstFree);
  EXPECT_EQ(c->gameObject()->position(), firstFree->gameObject()->position());
  EXPECT_TRUE(c->orderBox->activeSelf());
  // Half of a one-order customer's 10 s would take 5 s to reach, so anger after 4.1 s shows that
  // it did not get there by counting down.
  seconds(4.1);
  EXPECT_TRUE(c->isAngry);  // held at half patience until the cupcake tutorial has been played
}

// Figures and places, two sends' worth of one of them.
class SendFaultTest : public CustomersTest,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SendFaultTest, ASendWithNoIdleFigureOrNoFreePlaceIsUndone) {
  // With 2 figures and 4 places the third send finds no figure; with 4 figures and 2 places it
  // finds no place. Both have to leave the same state behind.
  buildCounter(GetParam().first, GetParam().second);
  ASSERT_TRUE(send({"T1_A1"}));
  ASSERT_TRUE(send({"T1_A1"}));
  // Clears what the first two sends logged, so the message looked for below comes from the third.
  platform::clearLogHistory();
  EXPECT_EQ(send({"T1_A1"}), nullptr);
  EXPECT_EQ(table->customerCounter, 2);         // the next attempt takes the same order list
  EXPECT_EQ(counter->textOfTask->text(), "8");  // and the customer still counts as to come
  EXPECT_TRUE(platform::logContains("Customer send undone"));
  int sent = 0;
  for (auto& c : pool->customer) sent += c->isSent;
  EXPECT_EQ(sent, 2);  // no figure is left marked without a place
  EXPECT_TRUE(pool->chooseCustomer.empty());
  EXPECT_TRUE(pool->chooseCustomerPosition.empty());

  // Once a customer has gone, the next attempt goes out.
  Customer* gone = pool->customerOnTableList.front().get();
  ASSERT_TRUE(untilWaiting(gone));
  // Marks the visit as unserved and ends it directly, without waiting for patience to run out.
  gone->_isOrderCompleted = false;
  gone->collectReward();
  // Waits for the payment and the whole exit walk: where figures are short, a free place is not
  // enough and the figure itself has to be back.
  seconds(1 + kWalkOut + 0.5);
  EXPECT_TRUE(send({"T1_A1"}));
}

INSTANTIATE_TEST_SUITE_P(NoIdleFigureOrNoFreePlace, SendFaultTest,
                         ::testing::Values(std::pair{2, 4}, std::pair{4, 2}), [](const auto& p) {
                           // Gives readable case names such as 2Figures4Places. Test names may
                           // hold only letters, digits and underscores.
                           return std::to_string(p.param.first) + "Figures" +
                                  std::to_string(p.param.second) + "Places";
                         });

TEST_F(CustomersTest, ACustomerSentAwayWhilePayingBooksWhatItEarnedOnce) {
  buildCounter(6, 4);
  Customer* paying = send({"T1_A1"}, 1);
  Customer* waiting = send({"T1_A1", "T1_D1"}, 1);
  ASSERT_TRUE(untilWaiting(paying) && untilWaiting(waiting));
  serve(dish("T1_A1", 5));
  seconds(0.3);
  ASSERT_TRUE(paying->isRewardCollected);
  pool->resetCustomer();  // the clock ran out during the payment flight
  EXPECT_TRUE(pool->customerOnTableList.empty());
  EXPECT_FALSE(waiting->isWaiting);
  seconds(1);
  // The paying customer is booked with the 5 it earned and the waiting one adds no booking, yet
  // both count as departures.
  EXPECT_EQ(table->bookings, (std::vector<Booking>{{5, 1, false}}));
  EXPECT_EQ(table->departures, 2);
  seconds(2.5 + kWalkOut + 1);
  for (auto& c : pool->customer) EXPECT_FALSE(c->isSent);
  // Checked again after the exit walks, because a delayed payment step that survived the reset
  // would have added a second booking by now.
  EXPECT_EQ(table->bookings.size(), 1u);
}

// ---------------------------------------------------------------- rescue items

TEST_F(CustomersTest, TheCupcakeGoesToTheLeastPatientWaitingCustomerTheLaterOnATie) {
  buildCounter(6, 4);
  std::vector<Customer*> cs = {send({"T1_A1"}), send({"T1_A1"}), send({"T1_A1"})};
  for (auto* c : cs) ASSERT_TRUE(untilWaiting(c));
  // Patience is set by hand so that the last two tie at 5. The expected index 2 shows that the
  // later of equals is chosen.
  cs[0]->timeOfCustomer = 12;
  cs[1]->timeOfCustomer = 5;
  cs[2]->timeOfCustomer = 5;
  EXPECT_TRUE(pool->isAnyCustomerWaiting());
  EXPECT_EQ(pool->whichCustomerIsWaiting(), 2);

  // While this preference is set, nobody counts as waiting, so there is no customer to give a
  // cupcake to.
  store.setInt(GameConstants::noAngryCustomer, 1);
  EXPECT_FALSE(pool->isAnyCustomerWaiting());
  EXPECT_EQ(pool->whichCustomerIsWaiting(), CustomerManager::kNoCustomer);
  store.setInt(GameConstants::noAngryCustomer, 0);

  // The lock is set before the cupcake is handed over, and the pool clears it when the cupcake
  // arrives.
  CupCakes::isCupCakeServing = true;
  // The reference tests false once the object is destroyed, which is how the test sees that the
  // cupcake has been removed.
  platform::Ref<GameObject> cake = &engine.createObject("CupcakeClone");
  pool->giveCupCakeToCustomer(cake, 2);
  seconds(0.9);
  EXPECT_TRUE(CupCakes::isCupCakeServing);
  EXPECT_LE(cs[2]->timeOfCustomer, 5);
  seconds(0.2);  // the cupcake reaches the customer
  EXPECT_FALSE(CupCakes::isCupCakeServing);
  EXPECT_FLOAT_EQ(cs[2]->timeOfCustomer, 30);
  seconds(1.5);
  EXPECT_FALSE(cake);

  // An index that names nobody does not leave the serving lock set.
  CupCakes::isCupCakeServing = true;
  platform::Ref<GameObject> stray = &engine.createObject("CupcakeClone2");
  pool->giveCupCakeToCustomer(stray, CustomerManager::kNoCustomer);
  EXPECT_FALSE(CupCakes::isCupCakeServing);
  EXPECT_FALSE(stray);
}

TEST_F(CustomersTest, TheCandyFreezesFullPatienceFor30SecondsThenStartsEveryoneAgain) {
  buildCounter(6, 4);
  Customer* c = send({"T1_A1"});
  ASSERT_TRUE(untilWaiting(c));
  // One second past the half of a 10 s patience, so the candy finds an angry customer to calm.
  seconds(6);
  ASSERT_TRUE(c->isAngry);
  platform::Ref<GameObject> candy = &engine.createObject("CandyClone");
  pool->giveCandyToCustomers(candy);
  const double given = engine.time();
  EXPECT_TRUE(candyParticles->activeSelf());
  EXPECT_FALSE(pool->isAnyCustomerWaiting());
  EXPECT_FALSE(c->isAngry);
  Customer* late = send({"T1_A1"});
  // This customer walks in while the candy is active, so the pool must freeze newcomers as well as
  // those already waiting.
  ASSERT_TRUE(untilWaiting(late));
  seconds(20);
  // The candy raises this one-order customer to the full customer time instead of its usual 10;
  // the late one keeps its own 10.
  EXPECT_FLOAT_EQ(c->timeOfCustomer, 30);
  EXPECT_FLOAT_EQ(late->timeOfCustomer, 10);  // arrived during the candy: frozen too
  EXPECT_FALSE(candy);
  // The small allowance absorbs floating-point error in the engine clock, so the wait does not run
  // a frame too long.
  ASSERT_TRUE(until([&] { return engine.time() >= given + 30 - 1e-6; }));
  EXPECT_FALSE(pool->isCandyEffectRemaining);
  EXPECT_FALSE(candyParticles->activeSelf());
  seconds(2);
  // Both countdowns start again at the same moment, so 30 and 10 each lose the same two seconds.
  EXPECT_FLOAT_EQ(c->timeOfCustomer, 28);
  EXPECT_FLOAT_EQ(late->timeOfCustomer, 8);
}

}  // namespace

// ---------------------------------------------------------------- figures and tutorial levels

TEST_F(CustomersTest, ARightSideCustomerFacesTheOtherWayOnlyWhileItWalks) {
  // With a single figure and place the next send has to use customer[0], so settings made on it
  // beforehand apply to the customer that walks in.
  buildCounter(1, 1);
  Customer* figure0 = pool->customer[0].get();
  figure0->isOnRight = true;
  Customer* c = send({"T1_A1"});
  ASSERT_TRUE(c);
  engine.runFrame();
  EXPECT_LT(c->gameObject()->localScale().x, 0);
  ASSERT_TRUE(untilWaiting(c));
  EXPECT_GT(c->gameObject()->localScale().x, 0);
  serve(dish("T1_A1", 3));
  // A negative x scale mirrors the figure. It is positive while the customer waits, turns negative
  // again for the exit walk, and is back to positive once the figure is idle.
  ASSERT_TRUE(until([c] { return c->gameObject()->localScale().x < 0; }, 5));
  ASSERT_TRUE(until([c] { return !c->isSent; }, 10));
  EXPECT_GT(c->gameObject()->localScale().x, 0);
}

TEST_F(CustomersTest, APremiumCustomerCyclesThroughItsIdleAnimations) {
  buildCounter(1, 1);
  Customer* c = pool->customer[0].get();
  c->ispremium = true;
  c->idleStateArray = {"IdleA", "IdleB"};
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // The plain idle name is replaced by the next entry of idleStateArray. The third call wraps
    // round to the first.
    c->ChangeAnimation("Idle");
    seen.push_back(c->skeletonAnimation->animation());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"IdleA", "IdleB", "IdleA"}));
}

TEST_F(CustomersTest, OnTheRestaurantsTutorialLevelOrdersAreTutorialStepsAndPatienceStands) {
  buildCounter(2, 2);
  // Now equal to tutorialLevel, and set before the send so that the customer arrives under the
  // tutorial rules.
  table->levelNumber = 16;
  Customer* c = send({"T1_A1", "T1_D1"});
  ASSERT_TRUE(untilWaiting(c));
  EXPECT_EQ(table->steps, (std::vector<std::string>{"T1_A1", "T1_D1"}));
  EXPECT_TRUE(c->noAngryMode);
  const float t = c->timeOfCustomer;
  seconds(5);
  EXPECT_FLOAT_EQ(c->timeOfCustomer, t);
}

TEST_F(CustomersTest, OnTheCandyTutorialLevelTheCustomerIsSeatedAtOnceAndHeldAtHalf) {
  GameObject& o = engine.createObject("Rescue");
  auto* m = o.addComponent<CoolCandiesManager>();
  engine.runFrame();
  // Set before the customer is sent, since it decides whether the customer walks in or is seated
  // at once.
  m->isCandiesTutorialLevel = true;
  buildCounter(2, 2);
  Customer* c = send({"T1_A1", "T1_D1"});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->gameObject()->position().x, c->customerStayPosition->gameObject()->position().x);
  // The limit of 1 s is shorter than the 2 s walk, so a customer that still walked in would fail
  // here.
  ASSERT_TRUE(until([c] { return c->isWaiting; }, 1));
  EXPECT_TRUE(c->isAngry);
  // Exactly half of the 15 s for two orders. The hold puts patience at the half itself, where
  // whole-second ticks would go from 8 to 7.
  EXPECT_FLOAT_EQ(c->timeOfCustomer, 7.5f);
  seconds(5);
  EXPECT_FLOAT_EQ(c->timeOfCustomer, 7.5f);
  // Marks the tutorial as played, which releases the hold; the 2.1 s that follow leave time for
  // the customer to notice and tick down.
  store.setInt(GameConstants::isCandiesTutorialPlayed, 1);
  seconds(2.1);
  EXPECT_LT(c->timeOfCustomer, 7.5f);
}

TEST_F(CustomersTest, OnTheCupcakeTutorialLevelPatienceStandsAtHalfUntilTheTutorial) {
  GameObject& o = engine.createObject("Rescue");
  auto* m = o.addComponent<CoolCandiesManager>();
  engine.runFrame();
  m->isCupCakeTutorialLevel = true;
  buildCounter(2, 2);
  Customer* c = send({"T1_A1", "T1_D1"});
  ASSERT_TRUE(until([c] { return c->isWaiting; }, 1));
  // Longer than the 7.5 s left, so without the hold the customer would have run out and collected
  // its reward.
  seconds(10);
  EXPECT_TRUE(c->isAngry);
  EXPECT_FLOAT_EQ(c->timeOfCustomer, 7.5f);
  EXPECT_FALSE(c->isRewardCollected);
}

TEST_F(CustomersTest, TheComboBadgeForFourTakesTheFourthServesPictures) {
  buildCounter(1, 1);
  Customer* c = pool->customer[0].get();
  // Called directly, with no customer sent and nothing served, so the result depends on the combo
  // number and the picture list alone.
  c->showComboText(4, 0);
  EXPECT_TRUE(c->comboImage->gameObject()->activeSelf());
  EXPECT_EQ(c->comboImage->sprite(), "combo4");
  EXPECT_EQ(c->comboImage->gameObject()->firstChild()->getComponent<Image>()->sprite(),
            "combo4inner");
}
