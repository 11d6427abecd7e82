// The seafood restaurant's ice cream and skewers: the machines, their holders, the toppings and
// the serving of what they make, on a small kitchen scene on virtual time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/maker.h"
#include "kitchen/rescue_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table3_kinds.h"
#include "restaurants/mexican_seafood/table3_level.h"
#include "restaurants/mexican_seafood/table3_machines.h"
#include "tests/kitchen/kitchen_fixture.h"
#include "tests/restaurants/mexican_seafood/table3_world.h"

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using kitchen_fixture::levels;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Ref;

namespace {

// Every station of this kitchen shows from here on.
constexpr int kAllShown = 80;

// Follows ice cream, skewers and juice from machine to customer or bin on virtual time. A run
// copies the display item that sits in the machine, the copies travel to open holders, and those
// that find none are destroyed; toppings then land on items in holders and change their dish and
// price. Table3Machines builds the stations, and Table3MachinesTest adds helpers that run a
// machine at once and list what the holders contain. Upgrades and bought counts are stored before
// start(), because that is when they are read; the juicer alone needs no tap to begin.
class Table3Machines : public kitchen_fixture::KitchenParts {
 public:
  Engine& engine;
  Table* table;
  Table3_ItemManager* itemManager = nullptr;
  Table3_ReadyToServeItemHolderManager* holderManager = nullptr;
  MakerManager* makerManager = nullptr;
  Dustbin* bin = nullptr;

  Table3_Ice_Cream_Maker* iceCreamMaker = nullptr;
  Table3_Ice_Cream* displayCup = nullptr;
  Table3_Skewer_Maker* skewerMaker = nullptr;
  Table3_Skewer* displaySkewer = nullptr;
  std::vector<Table3_Ice_Cream_CupHolder*> cupHolders;
  std::vector<Table3_SkewerHolder*> skewerHolders;
  Table3_IceCream_Biscuits* biscuits = nullptr;
  Table3_IceCream_Cream* cream = nullptr;
  Table3_SkwerTomato* tomato = nullptr;
  Table3_SkewerCucumber* cucumber = nullptr;
  Table3_SkewrOnion* onion = nullptr;
  Table3_Juicer* juicer = nullptr;
  Table3_Juice* displayGlass = nullptr;
  std::vector<Table3_JuiceHolder*> juiceHolders;
  Table3_Steamer* steamer = nullptr;
  Table3Animation* boat = nullptr;

  Table3Machines(Engine& e, Table* t) : engine(e), table(t) {
    registerTable3Kinds();
    engine.beginBuild();
    kitchen = &engine.createObject("Kitchen");
    itemManager = object("ItemManager").addComponent<Table3_ItemManager>();
    holderManager = object("HolderManager").addComponent<Table3_ReadyToServeItemHolderManager>();
    makerManager = object("MakerManager").addComponent<MakerManager>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    // The links go both ways: parts reach the table through these pointers, and the table finds
    // the managers and the bin through the ones set below.
    itemManager->table = table;
    makerManager->table = table;
    bin->table = table;
    table->itemManager = itemManager;
    table->readyToServeItemHolderManager = holderManager;
    table->makerManager = makerManager;
    table->dustbin = bin;

    buildIceCreamMaker();
    buildSkewerMaker();
    buildJuicer();
    buildSteamer();
    boat = object("Boat", nullptr, {-500, 500}).addComponent<Table3Animation>();
    boat->boatXValue = 500;
    // Each kind of holder gets its own stretch of the counter: cups from x 0, skewers from 400 and
    // juice from 800, each 100 apart. As in the vectors, the index is the rank.
    for (int r = 0; r < 3; ++r) {
      cupHolders.push_back(holder<Table3_Ice_Cream_CupHolder>("Cup Holder", r, float(100 * r)));
      skewerHolders.push_back(
          holder<Table3_SkewerHolder>("Skewer Holder", r, float(400 + 100 * r)));
      juiceHolders.push_back(holder<Table3_JuiceHolder>("Juice Holder", r, float(800 + 100 * r)));
    }
    // The last argument is the level a tray shows from. The highest is the cucumber's 76, so at
    // kAllShown, 80, all five toppings can be tapped.
    biscuits = addAdOnTray<Table3_IceCream_Biscuits>(*itemManager, "Biscuits", -300, 66);
    cream = addAdOnTray<Table3_IceCream_Cream>(*itemManager, "Cream", -200, 74);
    tomato = addAdOnTray<Table3_SkwerTomato>(*itemManager, "Tomato", -100, 64);
    cucumber = addAdOnTray<Table3_SkewerCucumber>(*itemManager, "Cucumber", 0, 76);
    onion = addAdOnTray<Table3_SkewrOnion>(*itemManager, "Onion", 100, 72);
    engine.endBuild();
  }

 private:
  template <class T>
  T* holder(const std::string& name, int rank, float x) {
    auto* h = addHolder<T>(*holderManager, name + " " + std::to_string(rank), rank, x, 60);
    h->readyToServeItemHolderManager = holderManager;
    // Holders begin locked and hidden, so one that is usable in a test was opened by start() and
    // not by this builder.
    h->isLocked = true;
    h->gameObject()->setActive(false);
    return h;
  }

  void buildIceCreamMaker() {
    GameObject& o = object("IceCreamMaker", nullptr, {0, 300});
    o.addComponent<Image>("iceCreamMaker0");
    iceCreamMaker = o.addComponent<Table3_Ice_Cream_Maker>();
    addRing(*makerManager, *iceCreamMaker, "iceCream", o, 61);
    iceCreamMaker->upgradeImage = levels("iceCreamMaker");
    iceCreamMaker->isClickable = true;
    // One flip book for each machine level: level 0 plays A, level 1 plays B and level 2 plays C.
    // The frame names differ so that a test can tell which book ran.
    iceCreamMaker->animationSprites1 = {"flipA0", "flipA1", "flipA2"};
    iceCreamMaker->animationSprites2 = {"flipB0", "flipB1", "flipB2"};
    iceCreamMaker->animationSprites3 = {"flipC0", "flipC1", "flipC2"};
    GameObject& cup = object("Cup", &o, {0, 300});
    cup.addComponent<Image>("cupInMachine0");
    object("Fill", &cup).addComponent<Image>();
    // This cup is the pattern for every cup the machine makes. It stays in the machine, which is
    // why made() leaves it out of its count.
    displayCup = cup.addComponent<Table3_Ice_Cream>();
    displayCup->table = table;
    displayCup->maker = iceCreamMaker;
    displayCup->upgradeImages = levels("cupInMachine");
    // Two picture sets by level: the one above for the cup while it is in the machine, this one
    // for a copy that has reached its holder, such as "cupServing2" at level 2.
    displayCup->upgradeTableImages = levels("cupServing");
    displayCup->fillingSprite = levels("cupFill");
    iceCreamMaker->readyToServeItem = displayCup;
  }

  void buildJuicer() {
    GameObject& o = object("Juicer", nullptr, {800, 300});
    o.addComponent<Image>("juicer0");
    juicer = o.addComponent<Table3_Juicer>();
    // Level 0 means the juicer has no level to wait for, and the machine itself is not made
    // clickable here because it starts on its own.
    addRing(*makerManager, *juicer, "juicer", o, 0);
    juicer->upgradeImage = levels("juicer");
    GameObject& glass = object("Glass", &o, {800, 300});
    glass.addComponent<Image>("glassInMachine0");
    object("Fill", &glass).addComponent<Image>();
    displayGlass = glass.addComponent<Table3_Juice>();
    displayGlass->table = table;
    displayGlass->maker = juicer;
    displayGlass->isClickable = true;
    displayGlass->upgradeImages = levels("glassInMachine");
    displayGlass->upgradeTableImages = levels("glassServing");
    juicer->readyToServeItem = displayGlass;
  }

  void buildSteamer() {
    GameObject& o = object("Steamer", nullptr, {1200, 300});
    o.addComponent<Image>("steamer0");
    steamer = o.addComponent<Table3_Steamer>();
    addRing(*makerManager, *steamer, "steamer", o, 0);
    steamer->upgradeImage = levels("steamerOpen");
    steamer->closeSprite = levels("steamerClosed");
    steamer->isClickable = true;
    // The chicken has a tray, but this kitchen has no holder for what the steamer makes, which
    // TheSteamersProductsFindNoHolder depends on.
    steamer->chicken = addRawTray<Table3_CookingItem>(*itemManager, "Chicken", 1200, 0);
  }

  void buildSkewerMaker() {
    GameObject& o = object("SkewerMaker", nullptr, {400, 300});
    o.addComponent<Image>("skewerMaker0");
    skewerMaker = o.addComponent<Table3_Skewer_Maker>();
    addRing(*makerManager, *skewerMaker, "skewer", o, 60);
    skewerMaker->upgradeImage = levels("skewerMaker");
    skewerMaker->isClickable = true;
    GameObject& shown = object("Cooked", &o, {400, 300});
    shown.addComponent<Image>()->setAlpha(0);
    GameObject& smoke = object("Smoke", &o);
    // Off from the start, so a test that finds it off after a run knows the machine did not leave
    // it on.
    smoke.setActive(false);
    skewerMaker->smoke = &smoke;
    GameObject& skewer = object("Skewer", &o, {400, 300});
    skewer.addComponent<Image>("skewerInMachine0");
    object("Inside", &skewer).addComponent<Image>();
    displaySkewer = skewer.addComponent<Table3_Skewer>();
    displaySkewer->table = table;
    // The link back to the machine is what lets a tap on this skewer start a run, as
    // TheDisplaySkewerStartsItsMachine checks.
    displaySkewer->maker = skewerMaker;
    displaySkewer->isClickable = true;  // the skewers made from it take taps
    displaySkewer->unlockLevelNo = 60;
    displaySkewer->upgradeImages = levels("skewerInMachine");
    displaySkewer->upgradeTableImages = levels("skewerServing");
    displaySkewer->cookedSprites = levels("skewerCooked");
    skewerMaker->readyToServeItem = displaySkewer;
  }
};

class Table3MachinesTest : public Table3World<Table3Machines> {
 protected:
  Table3MachinesTest() : Table3World(kAllShown) {}

  void SetUp() override {
    Table3World::SetUp();
    // The constructor sets the played level, but holders open on the stored level number, so both
    // have to be 80. Without this line the bought counts would have no level to pass.
    store(GameConstants::levelNumber, kAllShown);
  }

  template <class P>
  std::vector<P*> inHolders(const std::vector<Table3_Ice_Cream_CupHolder*>& cups,
                            const std::vector<Table3_SkewerHolder*>& skewers) const {
    std::vector<P*> found;
    auto look = [&](ReadyToServeItemHolder* h) {
      // An empty holder gives a null pointer, which dynamic_cast passes through as null, so empty
      // holders and other products are both skipped. Callers pass {} for the kind they do not
      // want.
      if (auto* p = dynamic_cast<P*>(h->itemInHolder.get())) found.push_back(p);
    };
    for (auto* h : cups) look(h);
    for (auto* h : skewers) look(h);
    return found;
  }
  std::vector<Table3_Ice_Cream*> cups() const {
    return inHolders<Table3_Ice_Cream>(k->cupHolders, {});
  }
  std::vector<Table3_Skewer*> skewers() const {
    return inHolders<Table3_Skewer>({}, k->skewerHolders);
  }
  // Looks through the whole kitchen, hidden objects included, and not just the holders. When it
  // equals the number held, a product without a holder was really destroyed and is not lying about
  // somewhere.
  size_t made(const char* what) const {
    size_t n = 0;
    for (auto* c : k->kitchen->getComponentsInChildren<Table3_Product>(true))
      if (c != k->displayCup && c != k->displaySkewer && c != k->displayGlass &&
          c->typeName() == what)
        ++n;
    return n;
  }

  // A run of `maker` under the instant booster, and the products' trips into their holders.
  void run(Maker* maker) {
    // Set before the tap so that this run already uses it. The second that follows covers the
    // trips, after which the products can be read from their holders.
    maker->instantMaking = true;
    tap(maker);
    runFor(1);
  }
};

// ---------------------------------------------------------------- machines and holders

TEST_F(Table3MachinesTest, ARunMakesOneCupPerLevelAndDropsWhatFindsNoHolder) {
  store(GameConstants::upgradeTable3IceCreamMaker, 2);
  start();
  EXPECT_EQ(k->iceCreamMaker->copiesToMake, 3);
  // Done after start(), which at machine level 2 opens all three cup holders. The run then makes
  // three cups for two places, and the third must go.
  k->cupHolders[2]->isLocked = true;  // two free cup holders
  run(k->iceCreamMaker);
  ASSERT_EQ(cups().size(), 2u);
  EXPECT_EQ(made("Table3_Ice_Cream"), 2u);
  for (Table3_Ice_Cream* cup : cups()) {
    EXPECT_EQ(cup->priceOfServingItem, 10);
    EXPECT_EQ(cup->idOfProduct, "T3_C1");
    EXPECT_TRUE(cup->isClickable);
    EXPECT_EQ(imageOf(cup)->sprite(), "cupServing2");
  }
}

TEST_F(Table3MachinesTest, MakingTakesTheStoredTimeAndTheFlipBookRunsThreePasses) {
  store(GameConstants::timerOfTable3_IceCream, 9);
  store(GameConstants::upgradeTable3IceCreamMaker, 1);
  start();
  const double t0 = tap(k->iceCreamMaker);
  EXPECT_TRUE(k->iceCreamMaker->isWorking);
  // Three frames, three passes over 9 s: a frame a second, ending on the last one.
  const std::vector<std::pair<double, const char*>> frames = {{0.5, "flipB0"}, {1.5, "flipB1"},
                                                              {2.5, "flipB2"}, {3.5, "flipB0"},
                                                              {8.5, "flipB2"}, {12, "flipB2"}};
  // The samples fall in the middle of each one-second frame, away from the changes. At 3.5 s three
  // frames have passed, and 3 modulo 3 is 0, so the book is back at "flipB0"; at 8.5 s, 8 modulo 3
  // is 2.
  for (const auto& [at, frame] : frames) {
    runUntil(t0 + at);
    EXPECT_EQ(imageOf(k->iceCreamMaker)->sprite(), frame) << at;
    // Half a second before the 9 s are over nothing may be finished; the sample at 12 s leaves
    // time for the cups to arrive.
    if (at == 8.5) {
      EXPECT_TRUE(k->iceCreamMaker->isWorking);
      EXPECT_TRUE(cups().empty());
    }
  }
  EXPECT_FALSE(k->iceCreamMaker->isWorking);
  EXPECT_EQ(made("Table3_Ice_Cream"), 2u);  // machine level 1: two cups, two holders open
}

TEST_F(Table3MachinesTest, AnEmptyFlipBookStillMakes) {
  // The machine is at level 0 here, so this is the book it would play. With no frames to share the
  // time among, the run must still finish and the machine keeps its normal picture.
  k->iceCreamMaker->animationSprites1.clear();
  start();
  run(k->iceCreamMaker);
  EXPECT_EQ(cups().size(), 1u);
  EXPECT_EQ(imageOf(k->iceCreamMaker)->sprite(), "iceCreamMaker0");
}

TEST_F(Table3MachinesTest, SkewerHoldersOpenOnTheBoughtCountPastLevel54) {
  store(GameConstants::unlockTable3SkewerPlates, 1);
  store(GameConstants::levelNumber, 54);
  start();
  EXPECT_TRUE(k->skewerHolders[0]->isLocked);
  // One level higher is enough, and start() is called again because the stored level is read
  // there. One bought holder then opens ranks 0 and 1 and leaves rank 2 shut.
  store(GameConstants::levelNumber, 55);
  start();
  EXPECT_FALSE(k->skewerHolders[0]->isLocked);
  EXPECT_FALSE(k->skewerHolders[1]->isLocked);
  EXPECT_TRUE(k->skewerHolders[2]->isLocked);
}

TEST_F(Table3MachinesTest, TheDisplaySkewerStartsItsMachine) {
  start();
  // Set by hand because run() taps the machine, while this test has to tap the skewer shown in it.
  k->skewerMaker->instantMaking = true;
  tap(k->displaySkewer);
  runFor(1);
  ASSERT_EQ(skewers().size(), 1u);
  Table3_Skewer* skewer = skewers()[0];
  EXPECT_TRUE(skewer->isCooked);
  EXPECT_EQ(skewer->priceOfServingItem, 10);
  EXPECT_EQ(skewer->idOfProduct, "T3_D1");
  EXPECT_FALSE(k->skewerMaker->smoke->activeSelf());
}

// ---------------------------------------------------------------- toppings

TEST_F(Table3MachinesTest, ACupTakesOneToppingAndTheNextGoesOnOrIsDropped) {
  start();
  tap(k->biscuits);  // no cup yet: dropped
  run(k->iceCreamMaker);
  tap(k->biscuits);
  Table3_Ice_Cream* cup = cups().at(0);
  EXPECT_EQ(cup->idOfProduct, "T3_C2");
  EXPECT_EQ(cup->priceOfServingItem, 10 + 5);
  tap(k->cream);  // the only cup has its topping
  EXPECT_EQ(cup->idOfProduct, "T3_C2");
  engine.runFrame();
  // Three are the two topping trays and the biscuits on the cup. The biscuits tapped too early and
  // the refused cream are gone after the frame that was just run.
  EXPECT_EQ(k->kitchen->getComponentsInChildren<Table3_IceCreamAdon>(true).size(), 3u);
  // The mark is stored by the tap itself, even though this cream found no cup to go on.
  EXPECT_EQ(platform::prefs().getInt(GameConstants::table3IceCreamCreamClickedToturial, 0), 1);
}

TEST_F(Table3MachinesTest, ASkewerTakesOneOfEachVegetableInItsLayer) {
  store(GameConstants::unlockTable3SkewerPlates, 1);
  start();
  run(k->skewerMaker);
  // at(0) throws when no skewer was made, so the test fails there and does not read past the end
  // of an empty vector.
  Table3_Skewer* skewer = skewers().at(0);
  tap(k->tomato);
  tap(k->onion);
  EXPECT_EQ(skewer->idOfProduct, "T3_D5");
  tap(k->cucumber);
  EXPECT_EQ(skewer->idOfProduct, "T3_D8");
  // The skewer's own 10, then 5 for the tomato and 6 each for onion and cucumber: 27. The dish
  // moves from "T3_D5" with two vegetables to "T3_D8" with all three.
  EXPECT_EQ(skewer->priceOfServingItem, 10 + 5 + 6 + 6);
  GameObject* o = skewer->gameObject();
  // The layer belongs to the vegetable and not to the order of taps: the cucumber was added last
  // and is still the first child, while the tomato, added first, is the last one and so in front.
  EXPECT_NE(o->child(0)->getComponent<Table3_SkewerCucumber>(), nullptr);  // behind
  EXPECT_NE(o->child(o->childCount() - 1)->getComponent<Table3_SkwerTomato>(), nullptr);
  // A second tomato finds no skewer with room.
  tap(k->tomato);
  engine.runFrame();
  // Two are the tray's own tomato and the one on the skewer; the extra one was destroyed.
  EXPECT_EQ(k->kitchen->getComponentsInChildren<Table3_SkwerTomato>(true).size(), 2u);
}

TEST_F(Table3MachinesTest, AutoServeWaitsForTheLastTopping) {
  start();
  run(k->iceCreamMaker);
  Table3_Ice_Cream* cup = cups().at(0);
  cup->autoServePowerUpisActive();
  EXPECT_TRUE(cup->isClickable);
  const double t0 = tap(k->biscuits);
  // The offer is due 0.6 s after the topping. One frame to either side shows that it comes neither
  // early nor at once.
  runUntil(t0 + 0.6 - kFrame);
  EXPECT_EQ(cup->doubleTap, 0);
  runUntil(t0 + 0.6 + kFrame);
  EXPECT_EQ(cup->doubleTap, 1);  // offered; nobody wanted it
}

// Under the booster a cup arriving in its holder waits for its topping before it offers itself.
TEST_F(Table3MachinesTest, UnderAutoServeACupWaitsInItsHolderForItsTopping) {
  start();
  // Switched on at the manager before the run, so the cup arrives with the booster already active.
  // The test above turns it on for a cup that is already in its holder.
  k->holderManager->autoServePowerUpisActive();
  run(k->iceCreamMaker);
  Table3_Ice_Cream* cup = cups().at(0);
  // Two seconds is well over the 0.6 s a topped cup waits, so a timer started by the arrival would
  // have fired by now.
  runFor(2);
  EXPECT_EQ(cup->doubleTap, 0);  // not offered on arriving
  tap(k->biscuits);
  runFor(0.7);
  EXPECT_EQ(cup->doubleTap, 1);  // offered after its topping; nobody wanted it
}

TEST_F(Table3MachinesTest, TwoUnwantedTapsThrowTheSkewerAwayAndFreeItsHolder) {
  start();
  run(k->skewerMaker);
  Table3_Skewer* skewer = skewers().at(0);
  tap(skewer);
  tap(skewer);
  // Two taps give a single status, so the first one only counts and reports nothing. The holder is
  // free once the skewer has had half a second to leave.
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  runFor(0.5);
  EXPECT_TRUE(k->skewerHolders[0]->isFree);
  EXPECT_TRUE(skewers().empty());
}

TEST_F(Table3MachinesTest, TheFirstHoldersSendTheirLevelsSteps) {
  economy->levelNumber = 61;
  start();
  run(k->iceCreamMaker);
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T3_C1_Click"});
  // Changed between the runs without another start(), so the step has to follow the level at the
  // time a product arrives. The sent list is cleared to keep the second comparison exact.
  economy->levelNumber = 60;
  tutorial->sent.clear();
  run(k->skewerMaker);
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T3_D1_Click"});
}

// ---------------------------------------------------------------- juicer, steamer, boat

TEST_F(Table3MachinesTest, TheJuicerRunsByItselfAndAgainAfterEachServedJuice) {
  store(GameConstants::upgradeTable3Juicer, 1);
  start();
  k->juiceHolders[1]->isLocked = true;  // one free juice holder for two glasses
  EXPECT_TRUE(k->juicer->isWorking);    // no tap starts it
  // The default making time has just run out after 8.1 s, and the extra second is for the trip to
  // the holder, as in run().
  runFor(8.1 + 1);
  std::vector<Table3_Juice*> glasses;
  for (auto* h : k->juiceHolders)
    if (auto* g = dynamic_cast<Table3_Juice*>(h->itemInHolder.get())) glasses.push_back(g);
  ASSERT_EQ(glasses.size(), 1u);
  EXPECT_EQ(made("Table3_Juice"), 1u);
  EXPECT_EQ(glasses[0]->idOfProduct, "T3_E1");
  EXPECT_EQ(glasses[0]->priceOfServingItem, 10);
  // The juicer stops after one batch even though a glass was dropped. It is the serving below that
  // starts it again and frees the holder.
  EXPECT_FALSE(k->juicer->isWorking);
  glasses[0]->onServingAction();  // a customer took it
  EXPECT_TRUE(k->juicer->isWorking);
  EXPECT_TRUE(k->juiceHolders[0]->isFree);
}

TEST_F(Table3MachinesTest, ALockedJuicerIsNotRestartedByAServe) {
  start();
  runFor(8.1 + 1);
  auto* glass = dynamic_cast<Table3_Juice*>(k->juiceHolders[0]->itemInHolder.get());
  ASSERT_NE(glass, nullptr);
  // Locked once the glass is already in its holder, so serving still happens and the lock is the
  // one thing that keeps the machine from starting.
  k->juicer->isLocked = true;
  glass->onServingAction();
  EXPECT_FALSE(k->juicer->isWorking);
}

TEST_F(Table3MachinesTest, TheSteamersProductsFindNoHolder) {
  start();
  k->steamer->instantMaking = true;
  tap(k->steamer);
  runFor(1);
  EXPECT_FALSE(k->steamer->isWorking);
  EXPECT_EQ(imageOf(k->steamer)->sprite(), "steamerOpen0");
  EXPECT_TRUE(k->steamer->chicken->gameObject()->activeSelf());
  // Products left without a holder must not stay under the machine, so the count is taken on the
  // steamer itself. The picture is back to the open one for level 0, and the chicken tray shows.
  EXPECT_EQ(k->steamer->gameObject()->childCount(), 1u);  // its ring alone
}

TEST_F(Table3MachinesTest, TheBoatCrossesAgainAndAgainAfterAFirstWait) {
  start();
  GameObject* o = k->boat->gameObject();
  // One frame short of the 3 s wait, the boat must still be exactly at its starting x of -500.
  runFor(3 - kFrame);
  EXPECT_FLOAT_EQ(o->position().x, -500);
  // Now about 20.5 s in, and the boat is close to its far end at 500. After another 1.5 s it is
  // left of 0, which it can only reach by starting over from -500.
  runFor(17.5);
  EXPECT_GT(o->position().x, 400);  // nearly across
  runFor(1.5);
  EXPECT_LT(o->position().x, 0);  // crossing again from where it started
}

}  // namespace
