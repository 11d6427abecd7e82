// The Asian kitchen's machines and holders on a small kitchen on virtual time: batch sizes and
// times, crushed ice into the cups, made add-ons waiting on their holders and tapped onto rice
// plates, coconuts that find no holder, and the steps the holders send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table5_machines.h"
#include "tests/kitchen/kitchen_fixture.h"

using kitchen_fixture::kFrame;
using platform::GameObject;
using C = GameConstants;

namespace {

using RecordingTable = kitchen_fixture::RecordingTable<Table>;

// Adds the machines and holders to a short rice line. A tapped machine runs its ring, then passes
// its copies on: crushed ice to the cups, sushi, lemon and coconuts to holders of their own kind.
// The rice tray, stove and plate are here so that a waiting sushi has a dish to join.
class Table5Machines : public kitchen_fixture::KitchenParts {
 public:
  Table5_StoveManager* stoveManager = nullptr;
  Table5_ItemManager* itemManager = nullptr;
  Table5_PlateManager* plateManager = nullptr;
  MakerManager* makerManager = nullptr;
  Table5_ReadyToServeItemHolderManager* holders = nullptr;
  Dustbin* bin = nullptr;
  Table5_Rice1* rice = nullptr;
  Table5_Rice1Stove* stove = nullptr;
  Table5_RicePlate* ricePlate = nullptr;
  std::vector<Table5_iceCups*> cups;  // ranks 0, 1
  Table5_IceMaker* crusher = nullptr;
  Table5_SushiMaker* roller = nullptr;
  Table5_LemonMaker* slicer = nullptr;
  Table5_CoconutMaker* cutter = nullptr;
  // The holders of class RiceHolder carry the sushi, not plain rice.
  std::vector<Table5_RiceHolder*> sushiHolders;       // ranks 0, 1
  std::vector<Table5_CoconutHolder*> coconutHolders;  // ranks 0, 1
  Table5_LemonHolder* lemonHolder = nullptr;

  Table5Machines(platform::Engine& engine, Table& table) {
    engine.beginBuild();
    kitchen = &engine.createObject("Kitchen");
    stoveManager = object("StoveManager").addComponent<Table5_StoveManager>();
    itemManager = object("ItemManager").addComponent<Table5_ItemManager>();
    plateManager = object("PlateManager").addComponent<Table5_PlateManager>();
    makerManager = object("MakerManager").addComponent<MakerManager>();
    holders = object("Holders").addComponent<Table5_ReadyToServeItemHolderManager>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    wireLine(table, *stoveManager, *itemManager, *plateManager, *bin);
    // The maker and holder managers are linked to the table by hand, in both directions, because
    // wireLine is given only the stove, item and plate managers and the bin.
    makerManager->table = &table;
    holders->table = &table;
    table.makerManager = makerManager;
    table.readyToServeItemHolderManager = holders;
    rice = addRawTray<Table5_Rice1>(*itemManager, "Rice", -300, 136);
    stove = addStove<Table5_Rice1Stove>(*stoveManager, "Rice Stove 0", 0, -300, 136);
    ricePlate = addPlate<Table5_RicePlate>(*plateManager, "Rice Plate 0", 0, -300, {});
    for (int rank = 0; rank < 2; ++rank)
      cups.push_back(addPlate<Table5_iceCups>(*plateManager, "Ice Cup " + std::to_string(rank),
                                              rank, float(300 + 80 * rank), {}));

    GameObject& c = object("Ice Crusher", nullptr, {300, 100});
    c.addComponent<platform::Image>();
    crusher = c.addComponent<Table5_IceMaker>();
    addRing(*makerManager, *crusher, "Ice", c, 136);
    // The raw ice tray is moved under the crusher and serves as the template its portions are
    // copied from. It remains in the kitchen, so it is part of any count of Table5_Ice.
    crusher->ice = addRawTray<Table5_Ice>(*itemManager, "Ice", 300, 136);
    crusher->ice->gameObject()->setParent(&c);
    crusher->iceCrushingParticles = object("Crushing", &c).addComponent<platform::ParticleSystem>();

    GameObject& r = object("Sushi Roller", nullptr, {-100, 100});
    r.addComponent<platform::Image>();
    roller = r.addComponent<Table5_SushiMaker>();
    addRing(*makerManager, *roller, "Sushi", r, 136);
    roller->sushiAdon = madeAdOn<Table5_Sushi>(r, "Sushi");

    GameObject& l = object("Lemon Slicer", nullptr, {0, 100});
    l.addComponent<platform::Image>();
    slicer = l.addComponent<Table5_LemonMaker>();
    addRing(*makerManager, *slicer, "Lemon", l, 136);
    slicer->lemonAdon = madeAdOn<Table5_Lemon>(l, "Lemon");

    GameObject& k = object("Coconut Cutter", nullptr, {100, 100});
    k.addComponent<platform::Image>();
    cutter = k.addComponent<Table5_CoconutMaker>();
    addRing(*makerManager, *cutter, "Coconut", k, 136);
    // The coconut is a finished dish and not an add-on: it has a product name and a serving price
    // of its own. It therefore skips madeAdOn and gets the table and a list of served pictures
    // directly.
    GameObject& t = object("Coconut", &k, {100, 100});
    t.addComponent<platform::Image>();
    auto* coconut = t.addComponent<Table5_Coconut>();
    coconut->table = &table;
    coconut->upgradeImages = kitchen_fixture::levels("coconut");
    coconut->upgradeTableImages = kitchen_fixture::levels("coconutServed");
    cutter->readyToServeItem = coconut;

    for (Maker* m : std::vector<Maker*>{crusher, roller, slicer, cutter}) m->isClickable = true;
    // Two sushi and two coconut holders against one for lemon. Two is one fewer than the cutter's
    // largest batch in these tests, which is what makes the overflow case possible.
    for (int rank = 0; rank < 2; ++rank) {
      sushiHolders.push_back(addHolder<Table5_RiceHolder>(
          *holders, "Sushi Holder " + std::to_string(rank), rank, float(-100 + 40 * rank), 136));
      coconutHolders.push_back(addHolder<Table5_CoconutHolder>(
          *holders, "Coconut Holder " + std::to_string(rank), rank, float(100 + 40 * rank), 136));
    }
    lemonHolder = addHolder<Table5_LemonHolder>(*holders, "Lemon Holder 0", 0, 0, 136);
    engine.endBuild();
  }

 private:
  // Makes the hidden template a machine copies its add-on from. It must be called while the
  // constructor's build is open. The alpha of 0 keeps the template itself out of sight, and the
  // item manager is set here because no tray helper does it for these add-ons.
  template <class T>
  T* madeAdOn(GameObject& machine, const std::string& name) {
    GameObject& o = object(name, &machine, machine.position());
    o.addComponent<platform::Image>()->setAlpha(0);
    object("First", &o).addComponent<platform::Image>();
    object("Unrolled", &o).addComponent<platform::Image>();
    auto* adOn = o.addComponent<T>();
    adOn->itemManager = itemManager;
    adOn->itemUpgradeRaw = kitchen_fixture::levels(name + "Tray");
    adOn->itemUpgradeInPlate = kitchen_fixture::levels(name + "OnPlate");
    adOn->spritesForHolder = kitchen_fixture::levels(name + "OnHolder");
    adOn->unlockAtLevel = 136;
    return adOn;
  }
};

// Works like the stove and plate tests' fixture, with machines added: store the levels and timers,
// call start, tap a machine, then run to a time counted from that tap.
class Table5MachinesTest : public ::testing::Test, public kitchen_fixture::KitchenWorld {
 protected:
  RecordingTable* table = nullptr;
  std::unique_ptr<Table5Machines> k;

  // The table must exist before the machines, since their constructor writes the maker and holder
  // managers into it.
  void SetUp() override {
    engine.beginBuild();
    addSingletons();
    economy->levelNumber = 137;
    table = addLevelRun<RecordingTable>();
    engine.endBuild();
    k = std::make_unique<Table5Machines>(engine, *table);
  }

  // Makers and holders are upgraded along with the rest, and the batch size can be read as soon as
  // this returns. Values stored for a machine belong before this call.
  void start(int level = 137) {
    economy->levelNumber = level;
    k->itemManager->upgradeItems();
    k->stoveManager->upgradeStoves();
    k->plateManager->upgradePlates();
    k->makerManager->upgradeMakers();
    k->holders->upgradeHolders();
    engine.runFrame();
  }

  // Finds pieces that sit directly under one parent, inactive ones included. Comparing the parent
  // leaves out the template, which is the same type but stays under its machine.
  template <class T>
  std::vector<T*> madeUnder(GameObject* parent) {
    std::vector<T*> out;
    for (T* t : k->kitchen->getComponentsInChildren<T>(true))
      if (t->gameObject()->parent() == parent) out.push_back(t);
    return out;
  }
};

// The stored level 2 makes three copies. A batch takes 8 s and the ring's last step 0.1 s, so the
// cutter is still working two frames before 8.1 and has finished by 9. The asserts on the size and
// on the held item stop the test before it reads a coconut that is not there.
TEST_F(Table5MachinesTest, ACoconutBatchWithTooFewHoldersLosesTheRest) {
  store(C::upgradeTable5CoconutMaker, 2);
  start();
  ASSERT_EQ(k->cutter->copiesToMake, 3);
  const double t0 = tap(k->cutter);
  runUntil(t0 + 8.1 - 2 * kFrame);
  EXPECT_TRUE(k->cutter->isWorking);
  runUntil(t0 + 9);
  EXPECT_FALSE(k->cutter->isWorking);
  // The two holders, each holding one; the third coconut is gone.
  EXPECT_EQ(k->count<Table5_Coconut>(), 3u);  // the template and the two waiting
  for (auto* holder : k->coconutHolders) {
    ASSERT_NE(holder->itemInHolder.get(), nullptr) << holder->name();
    EXPECT_EQ(holder->itemInHolder->idOfProduct, "T5_D1");
    EXPECT_EQ(holder->itemInHolder->priceOfServingItem, 10);
  }
}

// The cup itself is the first entry in the order names and the ice the second. The crusher accepts
// a tap even when both cups are full, so the second batch runs its full time and its ice is then
// lost. The count taken before it already includes the template and the ice in the cups.
TEST_F(Table5MachinesTest, CrushedIceFillsTheCupsAndIsLostWhenTheyAreFull) {
  store(C::upgradeTable5IceMaker, 1);  // two per batch, two cups
  start();
  const double t0 = tap(k->crusher);
  runUntil(t0 + 8.2);
  for (Plate* cup : k->cups) EXPECT_TRUE(cup->isMainItemPlaced) << cup->name();
  EXPECT_EQ(k->cups[0]->orderNames,
            (std::vector<std::string>{std::string(C::table5IceCup), std::string(C::table5Ice)}));
  const size_t before = k->count<Table5_Ice>();
  const double t1 = tap(k->crusher);
  runUntil(t1 + 8.2);
  EXPECT_EQ(k->count<Table5_Ice>(), before);  // both copies destroyed
}

// The system is stopped and its play count read first, so a start from before the tap cannot be
// mistaken for the batch's. By 9 s the 8.1 s batch is over and the particles must be off.
TEST_F(Table5MachinesTest, TheCrushersParticlesStartOnlyWithABatch) {
  start();
  auto* particles = k->crusher->iceCrushingParticles.get();
  particles->stop();
  const int before = particles->playCount();
  tap(k->crusher);
  EXPECT_EQ(particles->playCount(), before + 1);
  tap(k->crusher);  // busy: no batch, no particles
  EXPECT_EQ(particles->playCount(), before + 1);
  runFor(9);
  EXPECT_FALSE(particles->isPlaying());
}

// Instant making drops the 8 s of work but not the ring's closing 0.1 s, hence the check at 0.1 s
// plus two frames.
TEST_F(Table5MachinesTest, InstantMakingEndsTheBatchAfterTheRingsLastStep) {
  start();
  k->makerManager->activeInstantMaking();
  const double t0 = tap(k->cutter);
  runUntil(t0 + 0.1 + 2 * kFrame);
  EXPECT_FALSE(k->cutter->isWorking);
}

// The two timers are stored far apart on purpose: with its own 4 s the slicer is done at 4.1,
// while reading the 12 s one would leave it working at the time of the check.
TEST_F(Table5MachinesTest, TheSlicerKeepsItsOwnTime) {
  store(C::timerOfTable5_Lemon_Maker, 4);
  store(C::timerOfTable5_Rice_Maker, 12);
  start();
  const double t0 = tap(k->slicer);
  runUntil(t0 + 4.1 + 2 * kFrame);
  EXPECT_FALSE(k->slicer->isWorking);
  EXPECT_EQ(k->slicer->counter, 0);  // the knife's six strokes are done
  EXPECT_FALSE(k->slicer->knife);    // this slicer has no knife in the scene
}

// Level 144 is used because the sushi step is sent there. The sent list is read before any rice is
// cooked, as the rice stove and plate send the same step on this level and would add to it.
TEST_F(Table5MachinesTest, MadeSushiWaitsOnItsHolderUntilARicePlateTakesIt) {
  start(144);
  const double t0 = tap(k->roller);
  runUntil(t0 + 9);
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T5_A5"});
  auto waiting = madeUnder<Table5_Sushi>(k->sushiHolders[0]->gameObject());
  ASSERT_EQ(waiting.size(), 1u);
  Table5_Sushi* sushi = waiting[0];
  EXPECT_TRUE(sushi->isPlacedonposition);
  EXPECT_FALSE(k->sushiHolders[0]->isFree);

  tap(sushi);  // no rice on the plate: it waits on
  EXPECT_EQ(sushi->gameObject()->parent(), k->sushiHolders[0]->gameObject());
  EXPECT_FALSE(k->sushiHolders[0]->isFree);

  tap(k->rice);
  // Waits for the rice up to a cap of 720 frames, enough for its 8.2 s. The cooked piece has to be
  // moved to the plate before the sushi is tapped again, since an add-on needs its main item there
  // first.
  for (int i = 0; i < 12 * 60 && !k->stove->itemOnStove->isCooked; ++i) engine.runFrame();
  tap(k->stove->itemOnStove.get());
  tap(sushi);
  EXPECT_TRUE(k->ricePlate->isAdOn4Added);
  EXPECT_TRUE(k->sushiHolders[0]->isFree);
  EXPECT_EQ(k->ricePlate->idOfProduct, "T5_A5");
}

// The list is compared whole, so a step from the second holder, or a repeat from the first, would
// show as an extra entry.
TEST_F(Table5MachinesTest, OnlyTheFirstCoconutHolderSendsItsStepOnTheFirstLevel) {
  store(C::upgradeTable5CoconutMaker, 1);
  start(136);
  const double t0 = tap(k->cutter);
  runUntil(t0 + 9);
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T5_D1_CLICK"});
}

}  // namespace
