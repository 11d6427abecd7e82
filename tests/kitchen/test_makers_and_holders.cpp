// Machines, ready items, holders, the holder manager's routes and the order pictures.
//
// The restaurant classes these bases serve are stood in for by small fakes registered under the
// restaurant names, built the way the restaurants build theirs: a machine that runs for its making
// time and hands out upgrade level + 1 copies of the product inside it, holders that open by the
// machine's saved level, products that free their holder when served.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/holders.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/maker.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;

namespace {

// Machines and holders both read this key by default, so one saved number sets how many copies a
// machine makes and how many holders open. addMaker writes it, so a second machine added in the
// same test overwrites the level for both.
constexpr std::string_view kJuicerLevelKey = "UPGRADE_TABLE_1_JUICER_MACHINE_";

// ---------------------------------------------------------------- fakes

// A level table that never starts a run by itself; the routing forwards are the real ones.
class QuietTable : public Table {
 public:
  // With an empty start, running frames opens no holder and upgrades no machine. A test that needs
  // the level start calls upgradeAll at a point it picks.
  void start() override {}
};

class FakeReadyItem : public ReadyToServeItems {
 public:
  Ref<ReadyToServeItemHolder> holder;  // set when a holder takes it
  int serveOrders = 0;
  // Only counts and leaves the item where it is, so an item still in its holder can be served
  // again and the count goes on to 2.
  void serveOrder() override { ++serveOrders; }
  // Served: frees the holder, goes, and a juice starts its machine again.
  void onServingAction() override {
    // The holder is null for an item that was never placed. Otherwise it is freed before the
    // machine restarts, so the next run finds the place open.
    if (auto* h = holder.get()) h->isFree = true;
    // Copied to a local before the destroy, so the restart below does not read a member of an
    // object that is on its way out. The get() after it covers a machine that is itself gone.
    Ref<Maker> m = maker;
    engine().destroy(gameObject());
    if (auto* mk = m.get()) mk->startMaker();
  }
};
// The kinds differ only by type. Routing tells products apart by the class registered under a
// kitchen name, so empty subclasses are enough.
class FakeJuice : public FakeReadyItem {};
class FakeCake : public FakeReadyItem {};
class FakeCoffee : public FakeReadyItem {};
class FakeRiceBowl : public FakeReadyItem {};  // a product no base route knows

class FakeHolder : public ReadyToServeItemHolder {
 public:
  std::string levelKey{kJuicerLevelKey};
  void placeItemOnPosition(Ref<KitchenPiece> item) override {
    // The back reference is set before the base starts the trip, so an item served in mid-flight
    // can already free this holder. A piece of another kind skips this line and still reaches the
    // base, which refuses it.
    if (auto* p = pieceAs<FakeReadyItem>(item)) p->holder = this;
    ReadyToServeItemHolder::placeItemOnPosition(item);
  }
  // Opens once the machine's saved level reaches the holder's rank, then the level gate.
  void upgradeHolders() override {
    // A missing save reads as 0, so rank 0 opens without one. With a saved level of 1, ranks 0 and
    // 1 open and rank 2 stays closed.
    if (platform::prefs().getInt(levelKey, 0) >= unlockNumber) {
      ReadyToServeItemHolder::upgradeHolders();
    }
    // Runs whether or not the holder opened. The two gates are independent: a holder can be free
    // yet hidden, or shown yet locked.
    DoActiveItems();
  }
};
class FakeJuiceHolder : public FakeHolder {};
class FakeCakeHolder : public FakeHolder {};
class FakeCoffeeHolder : public FakeHolder {};

// A machine of the restaurants' pattern: making time from the store (0 under instant making),
// upgrade level + 1 copies of the product inside it at the end of each run.
template <class Product>
class FakeMaker : public Maker {
 public:
  std::string levelKey{kJuicerLevelKey};
  int savedTime = 5;
  int runs = 0;
  // Keeps a reference to each copy from each run, in the order made. A copy that was destroyed
  // leaves an empty entry, so positions stay stable: with three copies a run, the second run fills
  // entries 3 to 5.
  std::vector<Ref<Product>> handedOut;

  void upgradeItem() override {
    // Here the field takes the saved level itself, not a rank to compare with. A saved level of 2
    // therefore gives copiesToMake = 3.
    unlockNumber = platform::prefs().getInt(levelKey, 0);
    copiesToMake = unlockNumber + 1;
    DoActiveItems();
  }
  void startMaker() override {
    // A call during a run is dropped rather than queued, so serving several glasses in a row
    // starts one run, not one for each glass.
    if (isWorking || isLocked) return;
    // Read once as the run begins. Turning instant making on later shortens the next run, not the
    // one under way.
    timeToMake = instantMaking ? 0 : savedTime;
    isWorking = true;
    ++runs;
    // The tween serves as the run's timer, and its completion ends the run. With a time of 0 the
    // run still ends through the tween, within the next frames, not inside this call.
    engine().tweens().scale(gameObject(), 1.0f, timeToMake).onComplete([this] { endRun(); });
  }
  void endRun() {
    // Cleared before the template check, so a machine with nothing inside becomes idle again
    // instead of staying busy for good.
    isWorking = false;
    // The cast gives null both for an empty reference and for a template of another kind. Either
    // way the run hands out nothing.
    auto* tmpl = dynamic_cast<Product*>(readyToServeItem.get());
    if (!tmpl) return;
    for (int i = 0; i < copiesToMake; ++i) {
      // A new object is built as a child of the machine and the template's fields are copied by
      // hand, so a field not listed below does not reach the copies. The booster flags set on the
      // template travel to later products this way.
      GameObject& o = engine().createObject(tmpl->gameObject()->name() + " copy", gameObject());
      auto* copy = o.addComponent<Product>();
      copy->servingImage = tmpl->servingImage;
      copy->isAutoServeOn = tmpl->isAutoServeOn;
      copy->isClickable = tmpl->isClickable;
      // Lets the copy start this machine again when it is served.
      copy->maker = this;
      // Recorded before routing, because routing destroys a copy that finds no holder. The
      // reference then shows whether the copy survived.
      handedOut.push_back(copy);
      if (auto* mm = makerManager.get()) mm->sendReadyToServeItemOnPosition(copy);
    }
  }
};

// Restaurant 3's products and toppings, through the hook interfaces.
class FakeIceCreamBase : public FakeReadyItem {};
// The kind comes from FakeIceCreamBase, which is the class registered as the ice cream, and the
// topping behaviour comes from the hook. Routing needs both.
class FakeIceCream : public FakeIceCreamBase, public IceCreamToppingHook {
 public:
  std::vector<std::string> toppings;
  bool hasTopping() const override { return !toppings.empty(); }
  void addAdon(Ref<KitchenPiece> adOn) override { toppings.push_back(adOn->name()); }
};
class FakeSkewer : public FakeReadyItem, public SkewerAdOnHook {
 public:
  // Index 0 is the tomato, 1 the cucumber and 2 the onion. An empty string means the slot is free,
  // so a piece used here needs a name that is not empty.
  std::string slots[3];
  bool canAddAdOn1() const override { return slots[0].empty(); }
  bool canAddAdOn2() const override { return slots[1].empty(); }
  bool canAddAdOn3() const override { return slots[2].empty(); }
  void adAdon1(Ref<KitchenPiece> adOn) override { slots[0] = adOn->name(); }
  void adAdon2(Ref<KitchenPiece> adOn) override { slots[1] = adOn->name(); }
  void adAdon3(Ref<KitchenPiece> adOn) override { slots[2] = adOn->name(); }
};
class FakeHooklessIceCream : public FakeIceCreamBase {};  // named an ice cream, lacks the hook
class FakeCupHolder : public FakeHolder {};
class FakeSkewerHolder : public FakeHolder {};

class FakeTopping : public KitchenPiece {
 public:
  // Toppings have no level gate in these tests: they are neither shown nor hidden by the level
  // played.
  void DoActiveItems() override {}
};
class FakeIceCreamAdon : public FakeTopping {};
class FakeSkewerAdon : public FakeTopping {};
// The three vegetables derive from FakeSkewerAdon, so they pass both the general add-on check and
// the check for their own kind. A bare FakeSkewerAdon passes only the first.
class FakeTomato : public FakeSkewerAdon {};
class FakeCucumber : public FakeSkewerAdon {};
class FakeOnion : public FakeSkewerAdon {};

// Has to list the same names that SetUp registers. A name left out would stay registered after the
// test and could change the outcome of the next one.
const std::vector<std::string_view>& fakeNames() {
  static const std::vector<std::string_view> names = {
      KitchenKinds::Table1_Juice,        KitchenKinds::Tabl1_JuiceHolder,
      KitchenKinds::Table1_Cake,         KitchenKinds::Tabl1_CakeHolder,
      KitchenKinds::Table00_CofeeCup,    KitchenKinds::Table00_CofeeHolder,
      KitchenKinds::Table3_Ice_Cream,    KitchenKinds::Table3_Ice_Cream_CupHolder,
      KitchenKinds::Table3_IceCreamAdon, KitchenKinds::Table3_Skewer,
      KitchenKinds::Table3_SkewerHolder, KitchenKinds::Table3_SkewerAdon,
      KitchenKinds::Table3_SkwerTomato,  KitchenKinds::Table3_SkewerCucumber,
      KitchenKinds::Table3_SkewrOnion};
  return names;
}

// ---------------------------------------------------------------- the kitchen

class KitchenMachines : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log checks search the whole history, so a message from an earlier test could otherwise
    // make them pass.
    platform::clearLogHistory();
    KitchenKinds::add<FakeJuice>(KitchenKinds::Table1_Juice);
    KitchenKinds::add<FakeJuiceHolder>(KitchenKinds::Tabl1_JuiceHolder);
    KitchenKinds::add<FakeCake>(KitchenKinds::Table1_Cake);
    KitchenKinds::add<FakeCakeHolder>(KitchenKinds::Tabl1_CakeHolder);
    KitchenKinds::add<FakeCoffee>(KitchenKinds::Table00_CofeeCup);
    KitchenKinds::add<FakeCoffeeHolder>(KitchenKinds::Table00_CofeeHolder);
    // The base class is registered, not FakeIceCream, so that FakeHooklessIceCream also counts as
    // an ice cream.
    KitchenKinds::add<FakeIceCreamBase>(KitchenKinds::Table3_Ice_Cream);
    KitchenKinds::add<FakeCupHolder>(KitchenKinds::Table3_Ice_Cream_CupHolder);
    KitchenKinds::add<FakeIceCreamAdon>(KitchenKinds::Table3_IceCreamAdon);
    KitchenKinds::add<FakeSkewer>(KitchenKinds::Table3_Skewer);
    KitchenKinds::add<FakeSkewerHolder>(KitchenKinds::Table3_SkewerHolder);
    KitchenKinds::add<FakeSkewerAdon>(KitchenKinds::Table3_SkewerAdon);
    KitchenKinds::add<FakeTomato>(KitchenKinds::Table3_SkwerTomato);
    KitchenKinds::add<FakeCucumber>(KitchenKinds::Table3_SkewerCucumber);
    KitchenKinds::add<FakeOnion>(KitchenKinds::Table3_SkewrOnion);

    // The unlock tests are built around level 20: an item that unlocks at 19 or 20 is shown, one
    // that unlocks at 21 is hidden.
    economy.levelNumber = 20;
    economy.gpNumber = 1;
    GameObject& tableObject = engine.createObject("Table1");
    table = tableObject.addComponent<QuietTable>();
    makerManager = engine.createObject("MakerManager").addComponent<MakerManager>();
    holderManager =
        engine.createObject("HolderManager").addComponent<ReadyToServeItemHolderManager>();
    // These links form a product's route: machine, maker manager, table, holder manager, holder.
    // Cutting this first one is how a test gets a machine without a table.
    makerManager->table = table;
    table->makerManager = makerManager;
    table->readyToServeItemHolderManager = holderManager;
    counter = &engine.createObject("Counter");
  }
  void TearDown() override {
    // The registry outlives the fixture, so the names are taken out by hand. One test has already
    // removed the juice by then, so removing a name twice has to be harmless.
    for (std::string_view name : fakeNames()) KitchenKinds::remove(name);
  }

  // A holder under the counter, resting place 10 units right of its waypoint.
  template <class H>
  H* addHolder(const std::string& name, int unlockNumber = 0, float reachingTime = 0.2f) {
    GameObject& o = engine.createObject(name, counter);
    auto* h = o.addComponent<H>();
    h->unlockNumber = unlockNumber;
    // The time is for one leg, and a trip has two. The default of 0.2 s gives 0.4 s in all, which
    // is why many tests advance 0.5 s before they look at the holder.
    h->reachingTime = reachingTime;
    GameObject& waypoint = engine.createObject(name + " waypoint", counter);
    waypoint.setPosition({0, 5, 0});
    GameObject& rest = engine.createObject(name + " rest", counter);
    rest.setPosition({10, 5, 0});
    h->positionOfItem = {&waypoint, &rest};
    // Open from the beginning, so tests of trips and routing need no upgradeAll. Tests of opening
    // set isFree and isLocked back themselves.
    h->isFree = true;
    // Routing tries holders in the order of this list, so the order of the addHolder calls decides
    // which one fills first.
    holderManager->readyToServeHolder.push_back(h);
    return h;
  }

  template <class P>
  P* addProduct(const std::string& name, GameObject* parent = nullptr) {
    auto* p = engine.createObject(name, parent).addComponent<P>();
    // The text is derived from the name, so a copy can be traced to its template: the copies of
    // "Juicer" carry "Juicer template serving".
    p->servingImage = name + " serving";
    return p;
  }

  template <class P>
  FakeMaker<P>* addMaker(const std::string& name, int savedLevel) {
    // Only saves the level. The machine and its holders take it up when they are upgraded, so
    // copiesToMake does not follow it until upgradeAll or upgradeMakers runs.
    platform::prefs().setInt(kJuicerLevelKey, savedLevel);
    GameObject& o = engine.createObject(name, counter);
    o.setPosition({-20, 0, 0});
    auto* m = o.addComponent<FakeMaker<P>>();
    m->makerManager = makerManager;
    // The template sits inside the machine as its child and is never handed out itself; endRun
    // makes new objects from it.
    m->readyToServeItem = addProduct<P>(name + " template", &o);
    makerManager->makers.push_back(m);
    return m;
  }

  // The level start's order: holders, then makers.
  void upgradeAll() {
    holderManager->upgradeHolders();
    makerManager->upgradeMakers();
  }

  template <class P>
  P* heldBy(ReadyToServeItemHolder* h) {
    // Null for an empty holder and also for one that holds another kind of product.
    return dynamic_cast<P*>(h->itemInHolder.get());
  }

  // Declared first so that it is destroyed last, after the economy and the product book that
  // follow it.
  Engine engine;
  GameEconomy economy;
  ProductsGame book;
  // The objects behind these pointers are created through the engine, and the fixture never
  // deletes them.
  QuietTable* table = nullptr;
  MakerManager* makerManager = nullptr;
  ReadyToServeItemHolderManager* holderManager = nullptr;
  GameObject* counter = nullptr;
};

// ---------------------------------------------------------------- makers

TEST_F(KitchenMachines, MachineShownFromItsUnlockLevelOfThePlayedLevel) {
  struct Case {
    int unlockAtLevel;
    bool shown;
  };
  // The limit is inclusive: with level 20 played, a machine that unlocks at 20 is already shown.
  for (const Case c : {Case{19, true}, Case{20, true}, Case{21, false}}) {
    auto* juicer = addMaker<FakeJuice>("Juicer", 0);
    juicer->unlockAtLevel = c.unlockAtLevel;
    juicer->DoActiveItems();
    EXPECT_EQ(juicer->gameObject()->activeSelf(), c.shown) << "unlock at " << c.unlockAtLevel;
  }
}

TEST_F(KitchenMachines, EveryRunHandsOutLevelPlusOneCopiesToTheFreeHoldersInOrder) {
  for (int level = 0; level <= 2; ++level) {
    SCOPED_TRACE("juicer level " + std::to_string(level));
    // Holders and machines of the earlier passes still exist in the engine. Emptying the lists
    // keeps them out of this pass, so rank 0 is again the first holder tried.
    holderManager->readyToServeHolder.clear();
    makerManager->makers.clear();
    std::vector<FakeJuiceHolder*> holders;
    for (int rank = 0; rank < 3; ++rank) {
      holders.push_back(addHolder<FakeJuiceHolder>("JuiceHolder" + std::to_string(rank), rank));
      holders.back()->isFree = false;  // as the scene has them: closed until the level starts
      holders.back()->isLocked = true;
    }
    auto* juicer = addMaker<FakeJuice>("Juicer", level);
    upgradeAll();
    EXPECT_EQ(juicer->copiesToMake, level + 1);
    for (int rank = 0; rank < 3; ++rank) {
      EXPECT_EQ(holders[rank]->isFree, rank <= level) << "holder " << rank;
    }

    juicer->startMaker();
    // 4.9 s is just short of the 5 s run, and the 0.2 s that follow bring the clock to 5.1 s, just
    // past its end.
    engine.advance(4.9);
    EXPECT_TRUE(juicer->isWorking);
    EXPECT_TRUE(juicer->handedOut.empty());
    engine.advance(0.2);  // the 5 s run ends
    EXPECT_FALSE(juicer->isWorking);
    EXPECT_EQ(static_cast<int>(juicer->handedOut.size()), level + 1);
    engine.advance(0.5);  // two legs of 0.2 s
    for (int rank = 0; rank < 3; ++rank) {
      FakeJuice* held = heldBy<FakeJuice>(holders[rank]);
      if (rank <= level) {
        ASSERT_NE(held, nullptr) << "holder " << rank;
        // Copies leave in order and holders fill in order, so copy n ends in holder n. At level 1,
        // copies 0 and 1 fill holders 0 and 1 while holder 2 stays closed and empty.
        EXPECT_EQ(held, juicer->handedOut[rank].get());
        EXPECT_EQ(held->servingImage, "Juicer template serving");
      } else {
        EXPECT_EQ(held, nullptr) << "holder " << rank;
      }
    }
    // Each copy is still alive here, since level + 1 copies met level + 1 open holders, so the
    // references can be followed without a check.
    for (auto& copy : juicer->handedOut) engine.destroy(copy->gameObject());
    engine.runFrame();
  }
}

TEST_F(KitchenMachines, ServingOneOfThreeGlassesRunsAgainAndTheSurplusIsDestroyed) {
  std::vector<FakeJuiceHolder*> holders;
  for (int rank = 0; rank < 3; ++rank) {
    holders.push_back(addHolder<FakeJuiceHolder>("JuiceHolder" + std::to_string(rank), rank));
  }
  auto* juicer = addMaker<FakeJuice>("Juicer", 2);
  upgradeAll();
  juicer->startMaker();
  // Covers the 5 s run and the 0.4 s trip, so the three glasses are in their holders.
  engine.advance(6);
  ASSERT_NE(heldBy<FakeJuice>(holders[1]), nullptr);

  // Frees the middle holder and starts the second run at once, while the other two holders stay
  // full.
  heldBy<FakeJuice>(holders[1])->onServingAction();
  EXPECT_EQ(juicer->runs, 2);
  engine.advance(6);
  ASSERT_EQ(juicer->handedOut.size(), 6u);
  // The second run adds copies 3, 4 and 5. Copy 3 takes the only free holder, and the two after it
  // find none and are destroyed.
  EXPECT_EQ(heldBy<FakeJuice>(holders[1]), juicer->handedOut[3].get());
  EXPECT_FALSE(juicer->handedOut[4]);
  EXPECT_FALSE(juicer->handedOut[5]);
}

TEST_F(KitchenMachines, InstantMakingEndsARunOnTheNextFrameWithAllItsCopies) {
  addHolder<FakeJuiceHolder>("JuiceHolder0", 0);
  addHolder<FakeJuiceHolder>("JuiceHolder1", 1);
  auto* juicer = addMaker<FakeJuice>("Juicer", 1);
  upgradeAll();
  // Has to come before startMaker, which reads the flag when it sets the length of the run.
  makerManager->activeInstantMaking();
  EXPECT_TRUE(juicer->instantMaking);
  juicer->startMaker();
  EXPECT_EQ(juicer->timeToMake, 0);
  engine.runFrames(2);
  EXPECT_FALSE(juicer->isWorking);
  EXPECT_EQ(juicer->handedOut.size(), 2u);
}

TEST_F(KitchenMachines, ProductForAnIdleMachineBecomesItsTemplateAndStartsARun) {
  auto* juicer = addMaker<FakeJuice>("Juicer", 0);
  auto* glass = addProduct<FakeJuice>("Glass");
  glass->gameObject()->setPosition({3, 4, 0});
  // No level start is needed: handing over the product alone makes it the template, moves it under
  // the machine and starts the run.
  juicer->GetItemForCooking(glass);
  EXPECT_EQ(juicer->readyToServeItem.get(), glass);
  EXPECT_EQ(glass->gameObject()->parent(), juicer->gameObject());
  EXPECT_TRUE(juicer->isWorking);
  // Long enough for the glass to reach the machine's own origin, but well within the 5 s run.
  engine.advance(0.2);
  EXPECT_EQ(glass->gameObject()->localPosition(), Vec3{});
}

// The run under way still copies the product it started with; the one brought meanwhile goes.
TEST_F(KitchenMachines, ProductBroughtToAWorkingMachineGoesAndTheRunKeepsItsTemplate) {
  auto* holder = addHolder<FakeJuiceHolder>("JuiceHolder0", 0);
  auto* juicer = addMaker<FakeJuice>("Juicer", 0);
  upgradeAll();
  ReadyToServeItems* original = juicer->readyToServeItem.get();
  juicer->startMaker();

  // Held by a reference, not a raw pointer, so that its destruction can be seen afterwards.
  Ref<FakeJuice> late = addProduct<FakeJuice>("Late glass");
  juicer->GetItemForCooking(late.get());
  engine.runFrame();
  EXPECT_FALSE(late);
  EXPECT_EQ(juicer->readyToServeItem.get(), original);

  // Time for the rest of the first run and the trip to the holder. The single copy must carry the
  // original template's picture, not one from the late glass.
  engine.advance(6);
  ASSERT_EQ(juicer->handedOut.size(), 1u);
  ASSERT_NE(heldBy<FakeJuice>(holder), nullptr);
  EXPECT_EQ(heldBy<FakeJuice>(holder)->servingImage, "Juicer template serving");
}

TEST_F(KitchenMachines, BoostersAndPausesReachEveryLiveMachine) {
  auto* a = addMaker<FakeJuice>("JuicerA", 0);
  auto* b = addMaker<FakeJuice>("JuicerB", 0);
  auto* gone = addMaker<FakeJuice>("JuicerGone", 0);
  b->readyToServeItem.reset();  // a machine with nothing inside
  engine.destroy(gone->gameObject());
  // After this frame the third machine is gone, but its entry is still in the manager's list. The
  // calls below have to pass over that entry and over the machine without a template.
  engine.runFrame();

  makerManager->activeInstantMaking();
  makerManager->autoServePowerUpisActive();
  makerManager->stopGame();
  makerManager->resumeGame();
  makerManager->upgradeMakers();
  EXPECT_TRUE(a->instantMaking);
  EXPECT_TRUE(b->instantMaking);
  // The booster is checked on the template because endRun copies both flags from it to each new
  // product.
  ReadyToServeItems* tmpl = a->readyToServeItem.get();
  EXPECT_TRUE(tmpl->isAutoServeOn);
  EXPECT_FALSE(tmpl->isClickable);
}

TEST_F(KitchenMachines, ProductsOfAMachineWithoutATableAreDestroyed) {
  makerManager->table.reset();
  Ref<FakeJuice> glass = addProduct<FakeJuice>("Glass");
  makerManager->sendReadyToServeItemOnPosition(glass.get());
  // The same glass is offered again before a frame has run, so the later calls must cope with a
  // product that has already been turned away.
  makerManager->placeItemInPlate(glass.get());
  makerManager->placeCookingItemInPlate(glass.get());
  makerManager->glassFilled();
  engine.runFrame();
  EXPECT_FALSE(glass);
  EXPECT_TRUE(platform::logContains("no table"));
  makerManager->sendReadyToServeItemOnPosition(glass.get());  // gone: nothing happens
}

// ---------------------------------------------------------------- holders

TEST_F(KitchenMachines, ProductTravelsThroughTheWaypointAndIsHeldOnArrival) {
  auto* holder = addHolder<FakeJuiceHolder>("JuiceHolder0", 0, 0.5f);
  auto* glass = addProduct<FakeJuice>("Glass");
  // Placing is expected to set the scale back to one, so a product shrunk beforehand travels at
  // full size.
  glass->gameObject()->setLocalScale(0.5f);
  holder->placeItemOnPosition(glass);
  // The holder is claimed at departure, while itemInHolder is filled only on arrival. Without the
  // early claim, a second product could be sent to the same place during the trip.
  EXPECT_FALSE(holder->isFree);
  EXPECT_FALSE(holder->itemInHolder);
  // In flight the product is a child of the holder's parent. It moves under the holder only when
  // it arrives.
  EXPECT_EQ(glass->gameObject()->parent(), counter);
  EXPECT_EQ(glass->gameObject()->localScale(), Vec3::one());

  // Each leg takes 0.5 s here, so 0.55 s is 0.05 s into the second: the height has reached 5 and x
  // is still on its way to 10. Another 0.55 s makes 1.1 s, past the end of the trip.
  engine.advance(0.55);  // past the waypoint, on the second leg
  EXPECT_FLOAT_EQ(glass->gameObject()->position().y, 5);
  EXPECT_LT(glass->gameObject()->position().x, 10);
  EXPECT_FALSE(holder->itemInHolder);
  engine.advance(0.55);
  EXPECT_EQ(glass->gameObject()->position(), (Vec3{10, 5, 0}));
  EXPECT_EQ(glass->gameObject()->parent(), holder->gameObject());
  EXPECT_EQ(holder->itemInHolder.get(), glass);
  EXPECT_EQ(glass->serveOrders, 0);
}

TEST_F(KitchenMachines, HolderUnderAutoServeServesAProductAsSoonAsItArrives) {
  auto* holder = addHolder<FakeJuiceHolder>("JuiceHolder0");
  holder->autoServePowerUpisActive();
  auto* glass = addProduct<FakeJuice>("Glass");
  glass->isClickable = true;
  holder->placeItemOnPosition(glass);
  // The trip takes 0.4 s. At 0.3 s nothing has been served, and at 0.5 s the arrival has served
  // the glass exactly once.
  engine.advance(0.3);
  EXPECT_EQ(glass->serveOrders, 0);
  engine.advance(0.2);
  EXPECT_EQ(glass->serveOrders, 1);
  EXPECT_FALSE(glass->isClickable);

  // The booster's later sweeps serve what is held, only where the booster is on.
  holderManager->serveItemsInHolder();
  EXPECT_EQ(glass->serveOrders, 2);
  holder->isAutoServeOn = false;
  holderManager->serveItemsInHolder();
  EXPECT_EQ(glass->serveOrders, 2);
}

TEST_F(KitchenMachines, BoosterReachesTheHeldProductAndEveryHolder) {
  auto* full = addHolder<FakeJuiceHolder>("JuiceHolder0");
  auto* empty = addHolder<FakeJuiceHolder>("JuiceHolder1");
  auto* glass = addProduct<FakeJuice>("Glass");
  glass->isClickable = true;
  full->placeItemOnPosition(glass);
  engine.advance(0.5);
  holderManager->autoServePowerUpisActive();
  EXPECT_TRUE(full->isAutoServeOn);
  EXPECT_TRUE(empty->isAutoServeOn);
  EXPECT_TRUE(glass->isAutoServeOn);
  EXPECT_FALSE(glass->isClickable);
  // The total of 1 also shows that switching the booster on did not serve the held glass; only
  // this call does.
  glass->serveOrderAuto();
  EXPECT_EQ(glass->serveOrders, 1);
}

TEST_F(KitchenMachines, HolderOpensByLevelAndByMachineLevel) {
  struct Case {
    int unlockNumber;
    int unlockLevelNo;
    bool free;
    bool shown;
  };
  // The juicer is saved at level 1; the level played is 20.
  for (const Case c : {Case{0, 0, true, true}, Case{1, 20, true, true}, Case{1, 21, true, false},
                       Case{2, 0, false, true}}) {
    platform::prefs().setInt(kJuicerLevelKey, 1);
    auto* h = addHolder<FakeJuiceHolder>("Holder");
    // Closed by hand first, because addHolder leaves holders open and the test would then not show
    // that upgradeHolders opens them.
    h->isFree = false;
    h->isLocked = true;
    h->unlockNumber = c.unlockNumber;
    h->unlockLevelNo = c.unlockLevelNo;
    h->upgradeHolders();
    EXPECT_EQ(h->isFree, c.free) << "rank " << c.unlockNumber;
    EXPECT_EQ(h->isLocked, !c.free) << "rank " << c.unlockNumber;
    EXPECT_EQ(h->gameObject()->activeSelf(), c.shown) << "level " << c.unlockLevelNo;
  }
}

TEST_F(KitchenMachines, TripsSurviveMissingPositionsAndDestroyedEnds) {
  // A holder without its scene positions still takes the product.
  auto* bare = addHolder<FakeJuiceHolder>("Bare");
  // A list with one null entry covers both gaps at once: the waypoint is null and the resting
  // place does not exist.
  bare->positionOfItem = {nullptr};
  auto* glass = addProduct<FakeJuice>("Glass");
  bare->placeItemOnPosition(glass);
  engine.runFrames(2);
  EXPECT_EQ(bare->itemInHolder.get(), glass);
  EXPECT_TRUE(platform::logContains("no position 1"));

  // A holder destroyed while a product flies in: the product goes too.
  auto* doomed = addHolder<FakeJuiceHolder>("Doomed");
  Ref<FakeJuice> orphan = addProduct<FakeJuice>("Orphan");
  doomed->placeItemOnPosition(orphan.get());
  engine.runFrame();
  // One frame into the trip, so the product is on its first leg and no longer has anywhere to
  // arrive.
  engine.destroy(doomed->gameObject());
  engine.advance(0.5);
  EXPECT_FALSE(orphan);

  // A product served (and destroyed) on its way in: the holder is free and holds nothing.
  auto* holder = addHolder<FakeJuiceHolder>("Holder");
  auto* fast = addProduct<FakeJuice>("Fast");
  holder->placeItemOnPosition(fast);
  engine.runFrame();
  // Works in mid-flight because FakeHolder recorded itself on the item before the trip began. The
  // end of the trip must then not put the destroyed item in the holder.
  fast->onServingAction();
  engine.advance(0.5);
  EXPECT_TRUE(holder->isFree);
  EXPECT_FALSE(holder->itemInHolder);

  // A product served on its way in stays with its customer; the holder waits for its release.
  auto* taken = addProduct<FakeJuice>("Taken");
  holder->placeItemOnPosition(taken);
  engine.runFrame();
  // Only the flag is set here, so the glass still exists when the trip ends. The holder must not
  // take it back, yet stays busy until the serving action frees it.
  taken->isSentToCustomer = true;
  engine.advance(0.5);
  EXPECT_FALSE(holder->itemInHolder);
  EXPECT_NE(taken->gameObject()->parent(), holder->gameObject());
  EXPECT_FALSE(holder->isFree);
  taken->onServingAction();
  engine.runFrame();

  // Anything but a ready item is refused.
  Ref<FakeTomato> tomato = engine.createObject("Tomato").addComponent<FakeTomato>();
  // The holder was freed just before, so the tomato is turned away for its kind and not for lack
  // of room. The refusal must also leave the holder free.
  holder->placeItemOnPosition(tomato.get());
  engine.runFrame();
  EXPECT_FALSE(tomato);
  EXPECT_TRUE(holder->isFree);
}

// ---------------------------------------------------------------- base routing

TEST_F(KitchenMachines, ProductsTakeTheFirstFreeUnlockedHolderOfTheirKind) {
  auto* cakeHolder = addHolder<FakeCakeHolder>("CakeHolder");
  auto* juiceA = addHolder<FakeJuiceHolder>("JuiceA");
  auto* juiceLocked = addHolder<FakeJuiceHolder>("JuiceLocked");
  juiceLocked->isLocked = true;
  auto* gone = addHolder<FakeJuiceHolder>("JuiceGone");
  // The destroyed holder keeps its entry in the list between two usable ones, so routing has to
  // step over it to reach JuiceB.
  engine.destroy(gone->gameObject());
  auto* juiceB = addHolder<FakeJuiceHolder>("JuiceB");
  auto* coffeeHolder = addHolder<FakeCoffeeHolder>("CoffeeHolder");
  engine.runFrame();

  std::vector<Ref<FakeJuice>> juices;
  for (int i = 0; i < 3; ++i) {
    juices.push_back(addProduct<FakeJuice>("Juice" + std::to_string(i)));
    // The juices go through the table, the other products straight to the holder manager, so the
    // table's forwarding is covered as well.
    table->sendReadyToServeItemOnPosition(juices.back().get());
  }
  Ref<FakeCake> cake = addProduct<FakeCake>("Cake");
  holderManager->sendReadyToServeItemOnPosition(cake.get());
  Ref<FakeCoffee> coffee = addProduct<FakeCoffee>("Coffee");
  holderManager->sendReadyToServeItemOnPosition(coffee.get());
  Ref<FakeRiceBowl> rice = addProduct<FakeRiceBowl>("Rice");
  holderManager->sendReadyToServeItemOnPosition(rice.get());
  engine.advance(0.5);

  EXPECT_EQ(heldBy<FakeJuice>(juiceA), juices[0].get());
  EXPECT_EQ(heldBy<FakeJuice>(juiceB), juices[1].get());
  // Juice 0 took JuiceA and juice 1 took JuiceB, past the locked and the destroyed holder. The
  // third finds no place, and the free cake and coffee holders are not used for it.
  EXPECT_FALSE(juices[2]);
  EXPECT_FALSE(juiceLocked->itemInHolder);
  EXPECT_EQ(heldBy<FakeCake>(cakeHolder), cake.get());
  EXPECT_EQ(heldBy<FakeCoffee>(coffeeHolder), coffee.get());
  EXPECT_FALSE(rice);
}

TEST_F(KitchenMachines, WithoutTheRestaurantRegisteredEveryProductIsDestroyed) {
  addHolder<FakeJuiceHolder>("JuiceA");
  // The juice holder stays registered and free. The product is destroyed because its own kind can
  // no longer be recognised.
  KitchenKinds::remove(KitchenKinds::Table1_Juice);
  Ref<FakeJuice> juice = addProduct<FakeJuice>("Juice");
  holderManager->sendReadyToServeItemOnPosition(juice.get());
  engine.runFrame();
  EXPECT_FALSE(juice);
  holderManager->sendReadyToServeItemOnPosition(juice.get());  // gone: nothing happens
}

// ---------------------------------------------------------------- topping routes

TEST_F(KitchenMachines, IceCreamToppingGoesToTheFirstHeldCupWithoutOne) {
  // At 5 s a leg, this cup is still travelling after the 0.5 s below. Its holder is first in the
  // list but holds nothing, so it must be skipped.
  auto* inFlight = addHolder<FakeCupHolder>("CupInFlight", 0, 5.0f);
  auto* topped = addHolder<FakeCupHolder>("CupTopped");
  auto* plain = addHolder<FakeCupHolder>("CupPlain");
  auto* flying = addProduct<FakeIceCream>("Flying cup");
  inFlight->placeItemOnPosition(flying);
  auto* first = addProduct<FakeIceCream>("Topped cup");
  first->toppings = {"Biscuits"};
  topped->placeItemOnPosition(first);
  auto* second = addProduct<FakeIceCream>("Plain cup");
  plain->placeItemOnPosition(second);
  engine.advance(0.5);

  Ref<FakeIceCreamAdon> cream = engine.createObject("Cream").addComponent<FakeIceCreamAdon>();
  // The search passes the holder without an arrived cup and the cup that already has a topping,
  // and stops at the third.
  holderManager->placeItemInIceCream(cream.get());
  EXPECT_TRUE(flying->toppings.empty());
  EXPECT_EQ(first->toppings, std::vector<std::string>{"Biscuits"});
  EXPECT_EQ(second->toppings, std::vector<std::string>{"Cream"});

  // Every cup is topped now (the one in flight is not held): the next topping goes.
  Ref<FakeIceCreamAdon> cherry = engine.createObject("Cherry").addComponent<FakeIceCreamAdon>();
  holderManager->placeItemInIceCream(cherry.get());
  // A skewer vegetable is no ice-cream topping.
  second->toppings.clear();
  Ref<FakeTomato> tomato = engine.createObject("Tomato").addComponent<FakeTomato>();
  holderManager->placeItemInIceCream(tomato.get());
  engine.runFrame();
  EXPECT_FALSE(cherry);
  EXPECT_FALSE(tomato);
  EXPECT_TRUE(second->toppings.empty());
}

TEST_F(KitchenMachines, ProductWithTheRightNameButNoHookTakesNoTopping) {
  auto* holder = addHolder<FakeCupHolder>("Cup");
  // This cup passes the check for the ice-cream kind and fails only at the hook. That path logs a
  // message and destroys the topping.
  holder->placeItemOnPosition(addProduct<FakeHooklessIceCream>("Odd cup"));
  engine.advance(0.5);
  Ref<FakeIceCreamAdon> cream = engine.createObject("Cream").addComponent<FakeIceCreamAdon>();
  holderManager->placeItemInIceCream(cream.get());
  engine.runFrame();
  EXPECT_FALSE(cream);
  EXPECT_TRUE(platform::logContains("no ice-cream hook"));
}

TEST_F(KitchenMachines, VegetablesGoToTheirSlotOnTheFirstSkewerThatHasItFree) {
  auto* holderA = addHolder<FakeSkewerHolder>("SkewerA");
  auto* holderB = addHolder<FakeSkewerHolder>("SkewerB");
  auto* skewerA = addProduct<FakeSkewer>("Skewer A");
  auto* skewerB = addProduct<FakeSkewer>("Skewer B");
  holderA->placeItemOnPosition(skewerA);
  holderB->placeItemOnPosition(skewerB);
  engine.advance(0.5);
  // Takes the tomato slot on the first skewer only, so tomatoes have to go on to the second while
  // its other two slots remain first choice.
  skewerA->slots[0] = "old tomato";

  struct Case {
    std::string name;
    int slot;
    FakeSkewer* expected;  // null: destroyed
  };
  // The cases build on one another, so their order matters. Tomato1 goes to B because A's slot is
  // taken, and Tomato2 then finds both taken and is destroyed. Onion1 and Cucumber1 fill A, so
  // Onion2 and Cucumber2 move on to B.
  const Case cases[] = {
      {"Tomato1", 0, skewerB},   {"Tomato2", 0, nullptr}, {"Onion1", 2, skewerA},
      {"Cucumber1", 1, skewerA}, {"Onion2", 2, skewerB},  {"Cucumber2", 1, skewerB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<KitchenPiece> piece;
    GameObject& o = engine.createObject(c.name);
    if (c.slot == 0) piece = o.addComponent<FakeTomato>();
    if (c.slot == 1) piece = o.addComponent<FakeCucumber>();
    if (c.slot == 2) piece = o.addComponent<FakeOnion>();
    holderManager->placeItemInSkewer(piece);
    engine.runFrame();
    if (c.expected) {
      EXPECT_EQ(c.expected->slots[c.slot], c.name);
    } else {
      EXPECT_FALSE(piece);
    }
  }
  // A plain skewer add-on of none of the three kinds, and an ice-cream topping, fit nowhere.
  Ref<FakeSkewerAdon> other = engine.createObject("Other").addComponent<FakeSkewerAdon>();
  // Frees a slot, so the two pieces below are refused for their kind and not because both skewers
  // are full.
  skewerA->slots[0].clear();
  holderManager->placeItemInSkewer(other.get());
  Ref<FakeIceCreamAdon> cream = engine.createObject("Cream").addComponent<FakeIceCreamAdon>();
  holderManager->placeItemInSkewer(cream.get());
  engine.runFrame();
  EXPECT_FALSE(other);
  EXPECT_FALSE(cream);
  EXPECT_TRUE(skewerA->slots[0].empty());
}

class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> ids;
  void sendIDForTutorial(const std::string& id) override { ids.push_back(id); }
};

TEST_F(KitchenMachines, ToppingsSendTheTutorialStepOfTheirLevelBeforeGoingOn) {
  auto* tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
  // Set by hand so that the steps sent during routing reach this recorder.
  Tutorial::instance = tutorial;
  auto* cupHolder = addHolder<FakeCupHolder>("Cup");
  auto* skewerHolder = addHolder<FakeSkewerHolder>("Skewer");
  auto* cup = addProduct<FakeIceCream>("Cup");
  auto* skewer = addProduct<FakeSkewer>("Skewer");
  cupHolder->placeItemOnPosition(cup);
  skewerHolder->placeItemOnPosition(skewer);
  engine.advance(0.5);

  struct Case {
    int level;
    int kind;  // 0 ice-cream topping, 1 tomato, 2 cucumber, 3 onion
    std::string step;
  };
  // A step depends on the level and the kind together: level 72 sends one for an onion but none
  // for a tomato. An empty string means that nothing may be sent, though the topping is still
  // placed.
  const Case cases[] = {
      {66, 0, "T3_C2"}, {74, 0, "T3_C3"}, {80, 0, "T3_C4"}, {70, 0, ""},
      {64, 1, "T3_D2"}, {76, 2, "T3_D4"}, {72, 3, "T3_D3"}, {72, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " kind " + std::to_string(c.kind));
    // Changed after the holders were filled, so the level has to be read when the topping is
    // placed.
    economy.levelNumber = c.level;
    tutorial->ids.clear();
    // The cup and the skewer are reused for each case. Without clearing them, a later topping
    // would find no room and send no step.
    cup->toppings.clear();
    for (auto& slot : skewer->slots) slot.clear();
    GameObject& o = engine.createObject("Topping");
    if (c.kind == 0) {
      holderManager->placeItemInIceCream(o.addComponent<FakeIceCreamAdon>());
      EXPECT_EQ(cup->toppings.size(), 1u);
    } else {
      if (c.kind == 1) holderManager->placeItemInSkewer(o.addComponent<FakeTomato>());
      if (c.kind == 2) holderManager->placeItemInSkewer(o.addComponent<FakeCucumber>());
      if (c.kind == 3) holderManager->placeItemInSkewer(o.addComponent<FakeOnion>());
      // Kinds 1 to 3 map to slots 0 to 2, so a cucumber, kind 2, has to land in slot 1.
      EXPECT_EQ(skewer->slots[c.kind - 1], "Topping");
    }
    EXPECT_EQ(tutorial->ids,
              c.step.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.step});
  }
  // A topping that fits nowhere sends nothing.
  economy.levelNumber = 66;
  cup->toppings = {"Biscuits"};
  tutorial->ids.clear();
  holderManager->placeItemInIceCream(engine.createObject("Extra").addComponent<FakeIceCreamAdon>());
  EXPECT_TRUE(tutorial->ids.empty());
}

// ---------------------------------------------------------------- order pictures

// A restaurant's handler: pictures by saved level, then the base.
class FakeSteakOrderImages : public OrderImagesHandler {
 public:
  std::vector<std::string> juiceSprites{"juice 0", "juice 1", "juice 2"};
  std::vector<std::string> cakeSprites{"cake 0", "cake 1", "cake 2"};
  void LoadOrderImages() override {
    ProductsGame* book = ProductsGame::instance;
    // Writes the chosen picture into the book's own field. It has to run before the base call,
    // which builds the order list from those fields.
    pictureOfLevel(book->table1juiceSprite, juiceSprites,
                   platform::prefs().getInt("UPGRADE_TABLE_1_JUICER_MACHINE_", 0), "juice");
    pictureOfLevel(book->table1CakeSprite, cakeSprites,
                   platform::prefs().getInt("UPGRADE_TABLE_1_CAKE_MAKER_", 0), "cake");
    OrderImagesHandler::LoadOrderImages();
  }
};

std::string pictureIn(const ProductsGame& book, int restaurant, std::string_view id) {
  // The restaurant number is used directly as an index and is not checked here.
  for (const auto& entry : book.orderImages()[restaurant]) {
    if (entry.name == id) return entry.sprite;
  }
  // A marker text, so that an absent entry cannot be confused with one whose picture is empty.
  return "(missing)";
}

TEST_F(KitchenMachines, OrderPicturesFollowTheSavedLevelsAndABadLevelKeepsThePicture) {
  auto* handler = engine.createObject("OrderImages").addComponent<FakeSteakOrderImages>();
  // Taken before loading, as the expected value for a level that the list does not cover.
  const std::string cakeBefore = book.table1CakeSprite;
  platform::prefs().setInt("UPGRADE_TABLE_1_JUICER_MACHINE_", 2);
  platform::prefs().setInt("UPGRADE_TABLE_1_CAKE_MAKER_", 7);  // a save from a longer list
  handler->LoadOrderImages();
  EXPECT_EQ(pictureIn(book, 1, GameConstants::table1Juice), "juice 2");
  EXPECT_EQ(pictureIn(book, 1, GameConstants::table1Cake), cakeBefore);
  EXPECT_TRUE(platform::logContains("no picture of cake for level 7"));

  std::string picture = "kept";
  // One step outside each end of the valid range, which is 0 to 2 for three pictures.
  for (int level : {-1, 3}) {
    EXPECT_FALSE(OrderImagesHandler::pictureOfLevel(picture, {"a", "b", "c"}, level, "x"));
    EXPECT_EQ(picture, "kept");
  }
  // With no pictures even level 0 is out of range, and the earlier value has to stay.
  EXPECT_FALSE(OrderImagesHandler::pictureOfLevel(picture, {}, 0, "x"));
  EXPECT_TRUE(OrderImagesHandler::pictureOfLevel(picture, {"a", "b", "c"}, 0, "x"));
  EXPECT_EQ(picture, "a");
}

TEST_F(KitchenMachines, BaseOrderPicturesLoadTheRestaurantOfTheLevel) {
  auto* handler = engine.createObject("OrderImages").addComponent<OrderImagesHandler>();
  economy.gpNumber = 3;
  book.table3SkewerSprite = "skewer picture";
  handler->LoadOrderImages();
  EXPECT_EQ(pictureIn(book, 3, GameConstants::table3Skewer), "skewer picture");
  // Only the list of restaurant 3 was filled; loading one restaurant must leave the others empty.
  EXPECT_TRUE(book.orderImages()[1].empty());
}

// ---------------------------------------------------------------- machines that start by
// themselves

// A juicer-like machine: it runs when its object starts and unlocks once the stored machine level
// reaches its rank. Its runs only count here.
class SelfStartingMachine : public Maker {
 public:
  int runs = 0;
  // This try comes to nothing if the machine is still locked, since startMaker returns at once.
  // The first run then depends on the level start trying again after the unlock.
  void start() override { startByItself(); }
  void startMaker() override {
    if (isWorking || isLocked) return;
    isWorking = true;
    ++runs;
  }
  void upgradeItem() override {
    // Only ever unlocks. A machine that is open in the scene stays open even if its stored level
    // is below its rank.
    if (engine().prefs().getInt(kJuicerLevelKey, 0) >= unlockNumber) isLocked = false;
  }
};

// The real level start (Table::start) and the machine's own start, in either order of the
// scene's objects: a machine locked in the scene runs its first run once the level start unlocks
// it, never twice, and not at all while it stays locked.
TEST(SelfStartingMachines, ALockedMachineBeginsItsFirstRunOnceTheLevelStartUnlocksIt) {
  struct Case {
    const char* name;
    bool machineFirst;  // the machine's object comes before the level run's
    int storedLevel;
    bool lockedInScene;
    int runs;
  };
  const Case cases[] = {
      {"machine first, unlocked by the level start", true, 1, true, 1},
      {"level run first, unlocked by the level start", false, 1, true, 1},
      {"machine first, still locked", true, 0, true, 0},
      {"level run first, still locked", false, 0, true, 0},
      {"machine first, open in the scene", true, 1, false, 1},
      {"level run first, open in the scene", false, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.prefs().setInt(kJuicerLevelKey, c.storedLevel);
    // The scene is put together between beginBuild and endBuild, so the rank, the lock and the
    // manager's links are in place before the objects start.
    engine.beginBuild();
    engine.createObject("GameEconomy").addComponent<GameEconomy>();
    SelfStartingMachine* machine = nullptr;
    // Called exactly once for each case, either before or after the table is created. That
    // position is the only difference between the two orders.
    auto addMachine = [&] {
      machine = engine.createObject("Juicer").addComponent<SelfStartingMachine>();
      // A stored level of 1 reaches this rank and unlocks the machine; 0 does not.
      machine->unlockNumber = 1;
      machine->isLocked = c.lockedInScene;
    };
    if (c.machineFirst) addMachine();
    auto* table = engine.createObject("Table").addComponent<Table>();
    if (!c.machineFirst) addMachine();
    auto* makers = engine.createObject("MakerManager").addComponent<MakerManager>();
    makers->makers = {machine};
    table->makerManager = makers;
    engine.endBuild();
    engine.runFrame();
    EXPECT_EQ(machine->runs, c.runs);
    // Clearing the flag takes away the guard that would hide a second start, so a repeated first
    // run would show up in the count. The machines that are still locked must stay at 0.
    machine->isWorking = false;  // the run is over; only a serve starts the next one
    makers->afterLevelStart();
    EXPECT_EQ(machine->runs, c.runs) << "the first run begins once";
  }
}

}  // namespace
