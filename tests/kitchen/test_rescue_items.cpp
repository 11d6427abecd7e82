// The cupcake and the candy beside the kitchen, the bin, and the two small scene effects, driven
// on virtual time in a small restaurant scene with real customers at the counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/exit_dialog.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// The same 30 is the table's target time, the manager's total time and each seated customer's
// `totalTime`, so a refilled customer can be checked against this one number.
constexpr int kCustomerTime = 30;
// This level and the next constant each do two jobs: they mark the tutorial level and the first
// level at which the item shows. The cases around 5, 6, 13 and 14 below rest on both.
constexpr int kCupCakeTutorialLevel = 6;
constexpr int kCandiesTutorialLevel = 14;

class QuietTable : public Table {
 public:
  void start() override {}  // the tests put the customers at the counter themselves
};

// A scrap of food, and a plate that empties itself when it is thrown away.
class Scrap : public KitchenPiece {
 public:
  void DoActiveItems() override {}
};
// Counts the calls to `onServingAction`, so a test can tell that the bin emptied the plate exactly
// once instead of destroying it.
class TestPlate : public OrderServingScript {
 public:
  int emptied = 0;
  void onServingAction() override { ++emptied; }
};

// The pointers of the scene last built.
struct RescueScene {
  // The engine's scene holds the objects behind these pointers, so they are good only until the
  // next scene change. `buildRescueScene` refills them on each load, and a test must not keep a
  // copy across `startLevel`.
  QuietTable* table = nullptr;
  UiMAnager* ui = nullptr;
  TimerOrCustomer* clock = nullptr;
  CustomerManager* customers = nullptr;
  CoolCandiesManager* rescue = nullptr;
  CupCakes* cupcake = nullptr;
  Candy* candy = nullptr;
  GameObject* flightParent = nullptr;
  GameObject* buyCandyDialog = nullptr;
  Dustbin* bin = nullptr;
  ItemManager* items = nullptr;
  // The index matches the place of the same index in the customer manager. Being listed here does
  // not make a customer wait; `seat` does that.
  std::vector<Customer*> atCounter;
};

// Runs as the scene builder on every load of "Rescue Test". It creates the objects and then links
// them by hand, often in both directions (table to manager and manager to table), because the
// tests enter through either side.
void buildRescueScene(Engine& e, RescueScene& s) {
  // Several tests load the scene more than once. Without this reset `atCounter` would keep
  // growing, and `seat` would pick customers of an earlier scene from its front.
  s = RescueScene{};
  s.table = e.createObject("Table").addComponent<QuietTable>();
  s.table->targetLCustomerTime = kCustomerTime;

  GameObject& canvas = e.createObject("Canvas");
  s.ui = canvas.addComponent<UiMAnager>();
  s.ui->table = s.table;
  s.table->uiManager = s.ui;
  GameObject& dialogParent = e.createObject("DialougParent", &canvas);
  // Both the parent and the dialog inside it start inactive, so the purchase is visible only when
  // both have been switched on. The candy test checks this with `activeInHierarchy`.
  dialogParent.setActive(false);
  s.ui->DialougParent = &dialogParent;
  s.buyCandyDialog = &e.createObject("BuyCandies", &dialogParent);
  s.buyCandyDialog->setActive(false);
  s.ui->buyDazllerDialogue = s.buyCandyDialog;
  GameObject& counter = e.createObject("Counter", &canvas);
  s.clock = counter.addComponent<TimerOrCustomer>();
  s.clock->uiManager = s.ui;
  s.ui->timerOrCustomer = s.clock;

  GameObject& pool = e.createObject("Customers");
  s.customers = pool.addComponent<CustomerManager>();
  s.customers->table = s.table;
  s.table->customerManager = s.customers;
  // Three places and three customers, paired by index and spread 100 apart, so place 2 is at x =
  // 200. `seat` can therefore take at most three values.
  for (int i = 0; i < 3; ++i) {
    GameObject& place = e.createObject("Place" + std::to_string(i), &pool);
    place.setPosition({100.0f * float(i), 0});
    auto* stay = place.addComponent<CustomerStayPosition>();
    stay->customerManager = s.customers;
    s.customers->customerStayPosition.push_back(stay);

    GameObject& figure = e.createObject("Customer" + std::to_string(i), &pool);
    auto* c = figure.addComponent<Customer>();
    c->customerManager = s.customers;
    // The positions are appended in this order, so "CoinsEnd" has index 0 and "CoinsRest" index 1.
    // Both sit at the x of the customer's place.
    for (const char* name : {"CoinsEnd", "CoinsRest"}) {
      GameObject& p = e.createObject(name, &figure);
      p.setPosition({100.0f * float(i), 200});
      c->textPositions.push_back(&p);
    }
    s.customers->customer.push_back(c);
    s.atCounter.push_back(c);
  }

  GameObject& side = e.createObject("Rescue");
  s.rescue = side.addComponent<CoolCandiesManager>();
  s.rescue->table = s.table;
  s.table->coolCandiesManager = s.rescue;
  s.rescue->cupCakeTutorialLevelNumber = kCupCakeTutorialLevel;
  s.rescue->candiesTutorialLevelNumber = kCandiesTutorialLevel;
  s.flightParent = &e.createObject("FlightLayer");
  // Does the wiring shared by both rescue items. It is generic so that one body serves `CupCakes`
  // and `Candy`, and it needs the component to be on its object already, since it reaches the
  // object through the item.
  auto addItem = [&](auto* item, const char* name) {
    GameObject& o = *item->gameObject();
    o.setName(name);
    o.addComponent<Image>(std::string(name) + "Picture");
    e.createObject("Badge", &o);
    item->coolCandiesManager = s.rescue;
    item->parent = s.flightParent;
    item->numberText = e.createObject("Number", &o).template addComponent<Text>();
    // The flying copy shows this sprite rather than the item's own picture: "CupCake" gives
    // "CupCakePicture" on the counter and "CupCakeFlying" in the air.
    item->imageToSend = std::string(name) + "Flying";
    s.rescue->coolCandies.push_back(item);
  };
  // Each rescue item sits on a tap layer of its own.
  auto layer = [&](const char* name) -> GameObject& {
    // The item is created as a child of this holder, and `takesTaps` looks for the canvas on the
    // item's parent. With one canvas per item, taps can be shut off for the cupcake while the
    // candy still takes them.
    GameObject& holder = e.createObject(name, &side);
    holder.addComponent<platform::Canvas>();
    return holder;
  };
  s.cupcake = e.createObject("CupCakeItem", &layer("CupCakeLayer")).addComponent<CupCakes>();
  addItem(s.cupcake, "CupCake");
  s.candy = e.createObject("CandyItem", &layer("CandyLayer")).addComponent<Candy>();
  addItem(s.candy, "Candy");

  GameObject& binObject = e.createObject("Dustbin");
  // Away from the origin and from the pieces thrown in, so a plate found at this position must
  // have been moved there.
  binObject.setPosition({500, -300});
  s.bin = binObject.addComponent<Dustbin>();
  s.bin->table = s.table;
  s.table->dustbin = s.bin;
  s.items = e.createObject("Items").addComponent<ItemManager>();
  s.items->table = s.table;
  s.table->itemManager = s.items;
}

class RescueTest : public ::testing::Test {
 protected:
  Engine engine;
  // Filled by the builder lambda registered in `SetUp`, so its pointers stay null until
  // `startLevel` has loaded the scene.
  RescueScene s;

  void SetUp() override {
    engine.registerScene("Rescue Test", [this](Engine& e) { buildRescueScene(e, s); });
    // A nearly empty scene to leave the restaurant for; the test of a cupcake in flight needs
    // somewhere to go.
    engine.registerScene("Levels Upgrades", [](Engine& e) { e.createObject("Map"); });
  }

  // The stored progress the rescue items read, then the scene and its level start.
  void startLevel(int levelNumber, int cupcakes, int candies) {
    // The level and balances go into the store before the load, so whatever reads them while the
    // scene starts finds the values of this case.
    auto& store = engine.prefs();
    store.setInt(GameConstants::levelNumber, levelNumber);
    store.setInt(GameConstants::totalCupCakes, cupcakes);
    store.setInt(GameConstants::totalCandies, candies);
    engine.loadScene("Rescue Test");
    // The builder fills `s` during the scene change, so the change is flushed before anything
    // below reads `s`. The frame after it lets the new components start.
    engine.flushSceneChange();
    engine.runFrame();
    // `QuietTable` has an empty start, so the customer time is set and the rescue items are
    // refreshed by hand, after the scene has had its first frame.
    s.customers->setTotalTimeOfCustomer(kCustomerTime);
    s.rescue->upgradeCandies();
  }

  // Customers waiting at the counter with the patience left given.
  void seat(const std::vector<float>& patienceLeft) {
    // Customer i takes place i. Call it after `startLevel`, because a reload replaces the
    // customers and leaves the counter empty again.
    for (size_t i = 0; i < patienceLeft.size(); ++i) {
      Customer* c = s.atCounter[i];
      c->isSent = true;
      c->isWaiting = true;
      c->totalTime = kCustomerTime;
      c->timeOfCustomer = patienceLeft[i];
      // The link is made from customer to place and from place to customer, and the place is
      // marked occupied, so that both sides agree on who stands where.
      c->customerStayPosition = s.customers->customerStayPosition[i];
      s.customers->customerStayPosition[i]->isOccupied = true;
      s.customers->customerStayPosition[i]->customerHoldingSpace = c;
      // The list keeps the order of the patience values, which is what gives "the later customer"
      // its meaning in the tie test.
      s.customers->customerOnTableList.push_back(c);
    }
  }

  void tap(GameObject* o) {
    // Checks only that the engine delivers the tap; an item that takes it and then spends nothing
    // still passes. A failed assertion returns from this helper, not from the test that called it.
    ASSERT_TRUE(engine.tap(o)) << engine.tapRefusal(o);
    engine.runFrame();
  }

  // A key that was never stored reads as 0, the same as a flag or balance stored as 0.
  int stored(std::string_view key) { return engine.prefs().getInt(key, 0); }
  static Image* picture(CoolCandies* item) { return item->gameObject()->getComponent<Image>(); }
  // Whether the item's picture and its tap layer let a tap through.
  static bool takesTaps(CoolCandies* item) {
    auto* layer = item->gameObject()->parent()->getComponent<platform::Canvas>();
    // Either switch alone is enough to block a tap, so both must be on. The tutorial levels shut
    // taps off and the dialog or a candy tap brings them back.
    return layer->raycastEnabled() && picture(item)->raycastTarget();
  }
  GameObject* flyingClone() {
    // Looks at the first child only, which is enough because the tests have at most one item in
    // flight when they ask.
    return s.flightParent->childCount() ? s.flightParent->child(0) : nullptr;
  }
};

// ---------------------------------------------------------------- shown and counted

TEST_F(RescueTest, ItemsShowFromTheirStoredLevelWithTheirBalances) {
  struct Case {
    int levelNumber;
    bool cupcakeShown, candyShown;
  };
  // Each threshold is tried from just below and exactly on it: 5 hides both items, 6 shows the
  // cupcake, 13 still hides the candy and 14 shows it. The numbers must be right even while the
  // item is hidden.
  for (const Case& c :
       {Case{5, false, false}, Case{6, true, false}, Case{13, true, false}, Case{14, true, true}}) {
    startLevel(c.levelNumber, 7, 3);
    EXPECT_EQ(s.cupcake->gameObject()->activeSelf(), c.cupcakeShown) << c.levelNumber;
    EXPECT_EQ(s.candy->gameObject()->activeSelf(), c.candyShown) << c.levelNumber;
    EXPECT_EQ(s.cupcake->numberText->text(), "7");
    EXPECT_EQ(s.candy->numberText->text(), "3");
  }
  // Candies bought in the level show at once.
  engine.prefs().setInt(GameConstants::totalCandies, 13);
  // The new balance was written straight to the store, so the text is brought up to date through
  // this call.
  s.table->updateCandies();
  EXPECT_EQ(s.candy->numberText->text(), "13");
}

TEST_F(RescueTest, TutorialLevelsAreRecognisedFromTheStoredLevelAndFlags) {
  struct Case {
    int levelNumber;
    std::string_view playedFlag;
    bool cupcakeLevel, candyLevel, cupcakeTaps, candyTaps;
  };
  // Level 6 without its flag blocks only the cupcake, while level 14 without its flag blocks both
  // items. Once the matching flag is stored, the same level counts as an ordinary one, like level
  // 20.
  for (const Case& c : {
           Case{kCupCakeTutorialLevel, {}, true, false, false, true},
           Case{kCupCakeTutorialLevel, GameConstants::isCupCakeTutorialPlayed, false, false, true,
                true},
           Case{kCandiesTutorialLevel, {}, false, true, false, false},
           Case{kCandiesTutorialLevel, GameConstants::isCandiesTutorialPlayed, false, false, true,
                true},
           Case{20, {}, false, false, true, true},
       }) {
    // Clears the flag of the case before. It has to come before `startLevel`, which stores the
    // level and balances again.
    engine.prefs().deleteAll();
    // An empty view means that neither tutorial has been played.
    if (!c.playedFlag.empty()) engine.prefs().setInt(c.playedFlag, 1);
    startLevel(c.levelNumber, 1, 1);
    EXPECT_EQ(s.rescue->isCupCakeTutorialLevel, c.cupcakeLevel) << c.levelNumber;
    EXPECT_EQ(s.rescue->isCandiesTutorialLevel, c.candyLevel) << c.levelNumber;
    EXPECT_EQ(takesTaps(s.cupcake), c.cupcakeTaps) << c.levelNumber;
    EXPECT_EQ(takesTaps(s.candy), c.candyTaps) << c.levelNumber;
  }
}

TEST_F(RescueTest, TheTutorialDialogGivesTheItemItsTapsBackAndTheItemCanThenBeUsed) {
  struct Case {
    int levelNumber;
    const char* dialogType;
    bool candy;  // the candy's tutorial, else the cupcake's
  };
  for (const Case& c : {Case{kCupCakeTutorialLevel, "CupCake", false},
                        Case{kCandiesTutorialLevel, "Candies", true}}) {
    SCOPED_TRACE(c.dialogType);
    engine.prefs().deleteAll();
    startLevel(c.levelNumber, 3, 3);
    GameObject* item = c.candy ? s.candy->gameObject() : s.cupcake->gameObject();
    EXPECT_FALSE(engine.tapRefusal(item).empty()) << "no taps before the tutorial dialog";

    // The dialog the first customer opens; it takes taps after 2 s.
    GameObject& box = engine.createObject("DialogBox");
    GameObject& d = engine.createObject("RescueTutorialDialogue", &box);
    d.addComponent<Image>();
    auto* dialog = d.addComponent<ExitDialogueWithoutBtn>();
    dialog->Type = c.dialogType;
    dialog->cupCake = picture(s.cupcake);
    dialog->candy = picture(s.candy);
    // Just past the 2 s during which the dialog ignores taps.
    engine.advance(2.1);
    tap(&d);

    // An item is spent only when somebody waits. With one customer seated the balance must go from
    // 3 to 2.
    seat({8});
    tap(item);
    EXPECT_EQ(stored(c.candy ? GameConstants::isCandiesTutorialPlayed
                             : GameConstants::isCupCakeTutorialPlayed),
              1);
    EXPECT_EQ(stored(c.candy ? GameConstants::totalCandies : GameConstants::totalCupCakes), 2);
    // The candy's tap gives the cupcake its taps back too.
    if (c.candy) {
      EXPECT_EQ(engine.tapRefusal(s.cupcake->gameObject()), "");
    }
  }
}

// ---------------------------------------------------------------- the cupcake

TEST_F(RescueTest, CupcakeGoesToTheLeastPatientCustomerAndRestoresItsPatience) {
  startLevel(20, 5, 0);
  // The lowest patience, 3, is shared by customers 1 and 2, so the choice between them depends on
  // the tie rule alone. Customer 0, with 8, must be left out.
  seat({8, 3, 3});
  tap(s.cupcake->gameObject());

  EXPECT_EQ(s.cupcake->waitingCustomerNumber, 2) << "on a tie the later customer gets it";
  EXPECT_EQ(stored(GameConstants::totalCupCakes), 4);
  EXPECT_EQ(s.cupcake->numberText->text(), "4");
  EXPECT_EQ(stored(GameConstants::isCupCakeTutorialPlayed), 1);
  EXPECT_TRUE(CupCakes::isCupCakeServing);
  GameObject* clone = flyingClone();
  ASSERT_NE(clone, nullptr);
  // The copy in flight carries the picture but not the item script, so it cannot act as a second
  // cupcake.
  EXPECT_EQ(clone->getComponent<CupCakes>(), nullptr);
  EXPECT_EQ(clone->getComponent<Image>()->sprite(), "CupCakeFlying");
  EXPECT_FLOAT_EQ(clone->localScale().x, 0.6f);

  // A second tap while the first cupcake flies spends nothing.
  engine.advance(0.5);
  // The engine delivers this tap, since the helper asserts that; it is the item that turns it down
  // while `isCupCakeServing` is set.
  tap(s.cupcake->gameObject());
  EXPECT_EQ(stored(GameConstants::totalCupCakes), 4);

  engine.advance(0.3);
  // About 0.8 s after the first tap the cupcake is still in the air and patience is unchanged. By
  // about 1.1 s it has arrived, so the refill belongs to the arrival and not to the tap.
  EXPECT_FLOAT_EQ(s.atCounter[2]->timeOfCustomer, 3);
  engine.advance(0.3);
  // The one second of slack allows for patience that has run since the refill.
  EXPECT_GE(s.atCounter[2]->timeOfCustomer, kCustomerTime - 1);
  EXPECT_FLOAT_EQ(s.atCounter[1]->timeOfCustomer, 3);
  EXPECT_FLOAT_EQ(s.atCounter[0]->timeOfCustomer, 8);
  EXPECT_FALSE(CupCakes::isCupCakeServing);

  // Once it has arrived the next cupcake may go.
  tap(s.cupcake->gameObject());
  EXPECT_EQ(stored(GameConstants::totalCupCakes), 3);
}

TEST_F(RescueTest, CupcakeWithNobodyWaitingOrNoneLeftSpendsNothing) {
  startLevel(20, 2, 0);
  tap(s.cupcake->gameObject());
  EXPECT_EQ(stored(GameConstants::totalCupCakes), 2);
  EXPECT_EQ(s.cupcake->waitingCustomerNumber, CustomerManager::kNoCustomer);
  EXPECT_EQ(flyingClone(), nullptr);
  EXPECT_FALSE(CupCakes::isCupCakeServing);
  EXPECT_EQ(stored(GameConstants::isCupCakeTutorialPlayed), 1) << "the tutorial ends anyway";

  // A customer is seated for this half, so the empty balance is the only thing left to stop the
  // cupcake. Unlike the candy, an empty cupcake balance only logs and opens no purchase dialog.
  engine.prefs().setInt(GameConstants::totalCupCakes, 0);
  seat({4});
  platform::clearLogHistory();
  tap(s.cupcake->gameObject());
  EXPECT_TRUE(platform::logContains("Out Of Cupcakes"));
  EXPECT_EQ(stored(GameConstants::totalCupCakes), 0);
  EXPECT_FALSE(s.buyCandyDialog->activeSelf());
}

TEST_F(RescueTest, CupcakeInFlightDoesNotOutliveItsScene) {
  startLevel(20, 5, 0);
  seat({4});
  tap(s.cupcake->gameObject());
  // The flag is static and so does not go away with the scene objects. If the broken-off flight
  // left it set, every later cupcake would be refused.
  ASSERT_TRUE(CupCakes::isCupCakeServing);

  // The player leaves before the cupcake arrives: its flight dies with the scene.
  engine.advance(0.3);
  engine.loadScene("Levels Upgrades");
  engine.runFrames(40);
  EXPECT_FALSE(CupCakes::isCupCakeServing);

  startLevel(20, 4, 0);
  seat({4});
  tap(s.cupcake->gameObject());
  // The level began with 4, so 3 shows that the tap was accepted; a flag still set would have left
  // 4.
  EXPECT_EQ(stored(GameConstants::totalCupCakes), 3) << "cupcakes can be given in the next level";
}

// ---------------------------------------------------------------- the candy

TEST_F(RescueTest, CandyGivesEveryWaitingCustomerFrozenFullPatience) {
  startLevel(kCandiesTutorialLevel, 0, 2);
  ASSERT_TRUE(s.rescue->isCandiesTutorialLevel);
  // What the tutorial dialog does when tapped: the candy's layer takes taps again.
  s.candy->gameObject()->parent()->getComponent<platform::Canvas>()->setRaycastEnabled(true);
  seat({12, 5});
  tap(s.candy->gameObject());

  EXPECT_EQ(stored(GameConstants::totalCandies), 1);
  EXPECT_EQ(s.candy->numberText->text(), "1");
  EXPECT_EQ(stored(GameConstants::isCandiesTutorialPlayed), 1);
  EXPECT_TRUE(takesTaps(s.cupcake)) << "the cupcake takes taps again";
  ASSERT_NE(flyingClone(), nullptr);
  EXPECT_EQ(flyingClone()->getComponent<Candy>(), nullptr);

  // Ten seconds would take a running customer from 30 down to about 20. Finding exactly 30 for
  // both, whatever they started with, shows the refill and the freeze together.
  engine.advance(10);
  for (Customer* c : {s.atCounter[0], s.atCounter[1]})
    EXPECT_FLOAT_EQ(c->timeOfCustomer, kCustomerTime) << "full and frozen";
  EXPECT_TRUE(s.customers->isCandyEffectRemaining);

  // Nobody counts as waiting while the candy works: a second one is not spent.
  tap(s.candy->gameObject());
  EXPECT_EQ(stored(GameConstants::totalCandies), 1);
  // One candy is still left, so the refusal comes from the effect at work and must not be taken
  // for an empty balance.
  EXPECT_FALSE(s.buyCandyDialog->activeSelf());
}

TEST_F(RescueTest, CandyWithNoneLeftOpensThePurchase) {
  // Nobody is seated here, so an empty balance leads to the purchase whether or not a customer
  // waits.
  startLevel(20, 0, 0);
  tap(s.candy->gameObject());
  EXPECT_TRUE(s.buyCandyDialog->activeInHierarchy());
  EXPECT_EQ(stored(GameConstants::totalCandies), 0);
}

TEST_F(RescueTest, CandyWithNobodyWaitingKeepsItsBalance) {
  startLevel(20, 0, 3);
  tap(s.candy->gameObject());
  EXPECT_EQ(stored(GameConstants::totalCandies), 3);
  EXPECT_EQ(flyingClone(), nullptr);
  EXPECT_FALSE(s.buyCandyDialog->activeSelf());
}

// ---------------------------------------------------------------- the bin

TEST_F(RescueTest, BinDestroysScrapsAndLetsPlatesEmptyThemselves) {
  startLevel(20, 0, 0);
  GameObject& scrap = engine.createObject("BurntPatty");
  scrap.setPosition({0, 0});
  // The reference turns false once the object is destroyed, so it can be tested after the scrap is
  // gone, when the plain reference `scrap` may no longer be used.
  platform::Ref<GameObject> scrapRef = &scrap;
  GameObject& plateObject = engine.createObject("Plate");
  auto* plate = plateObject.addComponent<TestPlate>();

  s.table->trashItem(scrap.addComponent<Scrap>());
  s.table->trashItem(plate);
  engine.advance(0.2);
  EXPECT_TRUE(scrapRef) << "still on its way";
  // The flight ends between 0.2 s and 0.3 s. The extra frame lets the destruction take effect
  // before the check.
  engine.advance(0.1);
  engine.runFrame();
  EXPECT_FALSE(scrapRef);
  EXPECT_EQ(plate->emptied, 1);
  // The plate makes the same trip as the scrap but survives it, and it is left at the bin's
  // position.
  EXPECT_EQ(plateObject.position(), s.bin->gameObject()->position());

  s.bin->trashItem(platform::Ref<KitchenPiece>());  // a piece already gone: nothing happens
  engine.runFrames(10);
}

TEST_F(RescueTest, ThrowingAwayBreaksTheNothingThrownSideTargetThroughTheItemManager) {
  GameEconomy economy;
  startLevel(20, 0, 0);
  s.table->sideTarget = 3;
  s.clock->setTargetIconAndText(0, 60);
  s.clock->runClock();

  // The bin only takes the piece; the report is the item manager's.
  GameObject& scrap = engine.createObject("BurntRibs");
  s.items->trashItem(scrap.addComponent<Scrap>());
  // Longer than the flight to the bin, so the scrap has landed and the clock still runs. Only the
  // call to `itemIsInBin` below reports the breach.
  engine.advance(0.5);
  EXPECT_TRUE(s.clock->isTimeRunning);

  s.items->itemIsInBin(economy.binStatusNumber);
  EXPECT_FALSE(s.clock->isTimeRunning) << "a breach stops the clock";
}

TEST_F(RescueTest, OutOfCoinsAchievementCountsARunWithoutCoins) {
  struct Achievements : services::AchievmentAndMissionHandler {
    int outOfCoins = 0;
    int getHOT_SUMMER_COLD_WINTER() const override { return 0; }
    void setHOT_SUMMER_COLD_WINTER(int) override {}
    int getOUT_OF_COINS() const override { return outOfCoins; }
    // The setter adds the amount to the total instead of replacing it, so `outOfCoins` ends up as
    // the number of runs counted.
    void setOUT_OF_COINS(int amount) override { outOfCoins += amount; }
  } achievements;
  services::AchievmentAndMissionHandler::install(&achievements);
  startLevel(20, 0, 0);
  // Called first on a fresh table and then with 12 coins. Only the first call may count, which
  // makes the total 1.
  s.bin->playWithAchievmentsORMissions();
  s.table->currentCoins = 12;
  s.bin->playWithAchievmentsORMissions();
  // The installed handler is a local object, so it is taken out before it goes out of scope.
  // Reading its count afterwards is still fine.
  services::AchievmentAndMissionHandler::uninstall(&achievements);
  EXPECT_EQ(achievements.outOfCoins, 1);
}

// ---------------------------------------------------------------- small effects

TEST(EyeAnimations, BlinksAfterOneToFiveSecondsForAFifthToThreeFifthsOfASecond) {
  Engine engine;
  // The waits are random; a fixed seed gives the same series of blinks on every run.
  platform::random().seed(3);
  engine.beginBuild();
  GameObject& face = engine.createObject("Face");
  auto* eyes = face.addComponent<EyeAnimations>();
  eyes->eye1 = &engine.createObject("Eye1", &face);
  eyes->eye2 = &engine.createObject("Eye2", &face);
  // An active eye object means a closed eye, so the face starts with its eyes open.
  eyes->eye1->setActive(false);
  eyes->eye2->setActive(false);
  engine.endBuild();
  engine.runFrame();
  // Switching the component off and on again must not start a second blink.
  eyes->setEnabled(false);
  eyes->setEnabled(true);

  // `closedAt` doubles as the state: -1 while the eyes are open, otherwise the time they closed.
  // Each change measures the phase that has just ended and starts timing the next.
  double openedAt = engine.time(), closedAt = -1;
  int blinks = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    engine.runFrame();
    const bool closed = eyes->eye1->activeSelf();
    // Both eyes must change in the same frame.
    ASSERT_EQ(closed, eyes->eye2->activeSelf());
    if (closed && closedAt < 0) {
      closedAt = engine.time();
      EXPECT_GE(closedAt - openedAt, 1.0 - 1e-3);
      // A change is seen only at a frame, so it may be noticed slightly late; the 0.04 covers
      // that. The lower limits allow only for rounding, and a second blink running alongside would
      // break them by cutting a wait short.
      EXPECT_LE(closedAt - openedAt, 5.0 + 0.04);
    } else if (!closed && closedAt >= 0) {
      openedAt = engine.time();
      EXPECT_GE(openedAt - closedAt, 0.2 - 1e-3);
      EXPECT_LE(openedAt - closedAt, 0.6 + 0.04);
      closedAt = -1;
      ++blinks;
    }
  }
  // Without this count the loop would also pass if the eyes never closed, since the limits are
  // checked only when something changes.
  EXPECT_GE(blinks, 10);
}

TEST(EyeAnimations, NoBlinkWithAnEyeMissing) {
  Engine engine;
  engine.beginBuild();
  GameObject& face = engine.createObject("Face");
  auto* eyes = face.addComponent<EyeAnimations>();
  eyes->eye1 = &engine.createObject("Eye1", &face);
  eyes->eye1->setActive(false);
  engine.endBuild();
  // Well past the longest wait of 5 s, so a blink would have been due. `eye2` was never set.
  engine.advance(20);
  EXPECT_FALSE(eyes->eye1->activeSelf());
}

TEST(UpgradeButtonMark, FollowsTheRecommendation) {
  struct MapScreen : services::none_impl::UpgradesAndLevelUI {
    bool recommended = false;
    bool IsAnyRecommendationAvailable() override { return recommended; }
  } map;
  // Installed before the scene is built, so the handler finds it on its first frame. The base
  // class answers for everything except the recommendation.
  services::UpgradesAndLevelUI::install(&map);

  Engine engine;
  engine.beginBuild();
  GameObject& mark = engine.createObject("UpgradeMark");
  auto* handler = mark.addComponent<ExclaimationAnimationHandler>();
  auto* animation = mark.addComponent<platform::SpriteAnimator>();
  handler->animationOfUpgradeButton = animation;
  engine.endBuild();
  engine.runFrame();
  EXPECT_FALSE(mark.activeSelf()) << "nothing to recommend when the map starts";

  map.recommended = true;
  // Changing the recommendation does nothing by itself; the handler asks again when this is
  // called. The call is direct, so it works although the handler sits on the very object that is
  // switched off.
  handler->shouldUpgradeButtonAnimate();
  EXPECT_TRUE(mark.activeSelf());
  EXPECT_TRUE(animation->isPlaying());

  map.recommended = false;
  handler->shouldUpgradeButtonAnimate();
  EXPECT_FALSE(mark.activeSelf());
  EXPECT_FALSE(animation->isPlaying());
  services::UpgradesAndLevelUI::uninstall(&map);
}

}  // namespace
