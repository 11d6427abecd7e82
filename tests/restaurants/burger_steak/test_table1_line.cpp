// The steak restaurant's kitchen: stoves, trays, add-ons, plates, order pictures, the juicer and
// the cake maker with their holders, driven on a small kitchen scene on virtual time, and one
// customer served the way a player serves them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/maker.h"
#include "kitchen/rescue_items.h"
#include "kitchen/test_scene.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_machines.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_stoves.h"
#include "tests/kitchen/kitchen_fixture.h"

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using kitchen_fixture::levels;
using kitchen_fixture::RecordingTutorial;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Vec3;

namespace {

using RecordingTable = kitchen_fixture::RecordingTable<Table1>;

// Restaurant 0's patty stove as this kitchen sees it: the chain without drop-in, fixed times.
class PlainStove : public Table1_Stove_New {
 public:
  // Fixed times keep the waits in StoveWithoutDropInStopsOnItsTutorialLevel plain sums,
  // independent of the stored timers: the piece is cooked 0.2 s after the 2 s cook time and burnt
  // 0.1 s after the 3 s burn time, so 5.3 s in all.
  void setTimes() override {
    timeOfStoveForCook = isInstantCook ? 0 : 2;
    timeOfStoveForBurn = 3;
  }
};

// A null object, or one with no ImageEffect, reads as "no fire". A false result therefore cannot
// tell a switched-off fire from a missing effect.
bool fireOn(GameObject* o) {
  auto* effect = o ? o->getComponent<platform::ImageEffect>() : nullptr;
  return effect && effect->isOn("fire");
}

// Compares x and y within a small tolerance, because positions that pass through parent transforms
// pick up float error. A difference in z goes unnoticed.
void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

// The names come in child order, which DishCase::drawOrder relies on: the first child is drawn
// beneath the later ones. A child already marked destroyed but still attached is left out, so the
// result shows what really stays on the plate. `o` must not be null.
std::vector<std::string> childNames(const GameObject* o) {
  std::vector<std::string> names;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (!o->child(i)->isDestroyed()) names.push_back(o->child(i)->name());
  return names;
}

// Restaurant 1's stations show from its first level on.
constexpr int kFirstLevel = 16;

// Restaurant 1's stations, built into a scene beside a level run, as the "Table 1" builder does.
class Table1Stations : public kitchen_fixture::KitchenParts {
 public:
  // Borrowed from the caller, like `table`: both must outlive this object, which builds its
  // stations into that engine and keeps plain pointers to them. Nothing here deletes a station.
  Engine& engine;
  Table* table;
  // Null until buildManagers() runs. The add helpers below dereference the managers, so no station
  // can be added before them.
  Table1_StoveManager* stoveManager = nullptr;
  Table1_ItemManager* itemManager = nullptr;
  Table1_PlateManager* plateManager = nullptr;
  Table1_ReadyToServeItemHolderManager* holderManager = nullptr;
  MakerManager* makerManager = nullptr;
  Dustbin* bin = nullptr;
  Table1_OrderImagesHandler* orderImages = nullptr;

  // These are the trays themselves, which stay in place. A tap makes a copy, reachable through the
  // tray's itemClone until the next tap replaces it.
  Table1_Steak* steak = nullptr;
  Table1_Ribs* ribs = nullptr;
  Table1_Salad_Lettuce* lettuce = nullptr;
  Table1_Sauce_Brown* brownSauce = nullptr;
  Table1_Rib_Corn* corn = nullptr;
  Table1_Sauce_Red* redSauce = nullptr;
  std::vector<Table1_SteakStove*> steakStoves;  // ranks 0, 1
  Table1_RibsStove* ribsStove = nullptr;
  std::vector<Table1_SteakPlate*> steakPlates;  // ranks 0, 1
  Table1_RibsPlate* ribsPlate = nullptr;
  Table1_Juicer* juicer = nullptr;
  // It is a Table1_Juice like its copies, so a count of Table1_Juice is one even before the first
  // drink is made.
  Table1_Juice* juice = nullptr;  // the template in the juicer
  // The index in this list is the holder's rank, as in cakeHolders. HolderTest depends on that
  // when it compares the lists by position.
  std::vector<Tabl1_JuiceHolder*> juiceHolders;
  Table1_CakeMaker* cakeMaker = nullptr;
  Table1_Cake* cake = nullptr;
  std::vector<Tabl1_CakeHolder*> cakeHolders;

  // Builds the whole line in one build bracket. The kitchen object and the managers come first
  // because the stations attach to them. The level set-up is not run here, so a test can still
  // store upgrades or change a station before levelStart() reads them.
  Table1Stations(Engine& e, Table* t) : engine(e), table(t) {
    registerTable1Kinds();
    engine.beginBuild();
    kitchen = &engine.createObject("Kitchen");
    buildManagers();
    steak = addTray<Table1_Steak>("Steak", -300);
    ribs = addTray<Table1_Ribs>("Ribs", -200);
    lettuce = addAdOn<Table1_Salad_Lettuce>("Lettuce", -100);
    brownSauce = addAdOn<Table1_Sauce_Brown>("Brown", 0);
    corn = addAdOn<Table1_Rib_Corn>("Corn", 100);
    redSauce = addAdOn<Table1_Sauce_Red>("Red", 200);
    // With nothing stored, rank 0 is open and rank 1 is locked. The tests use this to run out of
    // stoves with two taps, and open rank 1 by storing a count of 1 under unlockTable1SteakStoves.
    steakStoves = {addStove<Table1_SteakStove>("Steak Stove 0", 0, -300),
                   addStove<Table1_SteakStove>("Steak Stove 1", 1, -200)};
    ribsStove = addStove<Table1_RibsStove>("Ribs Stove 0", 0, 0);
    steakPlates = {addPlate<Table1_SteakPlate>("Steak Plate 0", 0, -300),
                   addPlate<Table1_SteakPlate>("Steak Plate 1", 1, -200)};
    ribsPlate = addPlate<Table1_RibsPlate>("Ribs Plate 0", 0, 0);
    // addPlate takes no unlock level, unlike the helpers for trays, stoves and holders, so the
    // gate is set by hand. PlatesUnlockByTheStoredCount needs it: at level 15 this plate is hidden
    // although it is unlocked.
    ribsPlate->unlockLevelNo = kFirstLevel;
    GameObject& cornPlace = engine.createObject("CornPlace", ribsPlate->gameObject());
    // The two places differ from each other and from the {0, -390} given to addPlate, so a copy
    // that lands on the wrong spot fails the position checks instead of matching by chance.
    cornPlace.setPosition({-10, -380});
    ribsPlate->cornPostion = &cornPlace;
    GameObject& saucePlace = engine.createObject("SaucePlace", ribsPlate->gameObject());
    saucePlace.setPosition({10, -370});
    ribsPlate->saucePosition = &saucePlace;
    buildJuicer();
    buildCakeMaker();
    buildOrderImages();
    engine.endBuild();
  }

  // What the level start does to the stations (Table.UpgradeAllItems).
  void levelStart() { table->UpgradeAllItems(); }

 private:
  Image* picture(GameObject& o, const std::string& sprite = {}) {
    return o.addComponent<Image>(sprite);
  }

  // wireLine joins the table with the stove, item and plate managers and the bin. The holder and
  // maker managers are not among its arguments, so they are linked by hand below; the level start
  // works through the table and has to find them there.
  void buildManagers() {
    stoveManager = object("StoveManager").addComponent<Table1_StoveManager>();
    itemManager = object("ItemManager").addComponent<Table1_ItemManager>();
    plateManager = object("PlateManager").addComponent<Table1_PlateManager>();
    holderManager = object("HolderManager").addComponent<Table1_ReadyToServeItemHolderManager>();
    makerManager = object("MakerManager").addComponent<MakerManager>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    wireLine(*table, *stoveManager, *itemManager, *plateManager, *bin);
    makerManager->table = table;
    table->readyToServeItemHolderManager = holderManager;
    table->makerManager = makerManager;
  }

  // The short name matters beyond the scene tree: the object becomes "Steak Tray" and the pictures
  // "SteakTray0", "Steak0Raw" and so on. The expected sprites, and DishTest's lookup of name + "
  // Tray", break if a station is renamed.
  template <class T>
  T* addTray(const std::string& name, float x) {
    return addRawTray<T>(*itemManager, name, x, kFirstLevel);
  }

  template <class T>
  T* addAdOn(const std::string& name, float x) {
    return addAdOnTray<T>(*itemManager, name, x, kFirstLevel);
  }

  // With a lid, and a lock shown while the stove is locked.
  template <class T>
  T* addStove(const std::string& name, int rank, float x) {
    auto* stove = KitchenParts::addStove<T>(*stoveManager, name, rank, x, kFirstLevel, true);
    GameObject& lock = object("Lock", stove->gameObject());
    // Sets the starting state by rank alone, so that it agrees with an empty store: rank 0 shows
    // no lock, rank 1 does.
    lock.setActive(rank > 0);
    stove->lockOfStove = &lock;
    return stove;
  }

  // Passes no unlock level, so the steak plates keep their default gate and stay visible even at
  // level 15.
  template <class T>
  T* addPlate(const std::string& name, int rank, float x) {
    return KitchenParts::addPlate<T>(*plateManager, name, rank, x, {x, -390});
  }

  template <class T>
  T* addHolder(const std::string& name, int rank, float x) {
    auto* holder = KitchenParts::addHolder<T>(*holderManager, name, rank, x, kFirstLevel);
    holder->table = table;
    return holder;
  }

  // The parts both machines share: a progress ring registered with the maker manager, and one
  // machine picture per level. For "juicer", level 2 finds "juicer2", while level 5 finds nothing
  // and leaves the picture as it was.
  GameObject& machine(const std::string& name, Maker& maker, GameObject& o) {
    GameObject& ring = addRing(*makerManager, maker, name, o, kFirstLevel);
    maker.upgradeImage = levels(name);
    return ring;
  }

  // Builds the machine, its template glass and the three holders. At juicer level 2 a run makes
  // three glasses, one for each holder, which is what the refill test counts.
  void buildJuicer() {
    GameObject& o = object("Juicer", nullptr, {0, 300});
    picture(o, "juicer0");
    juicer = o.addComponent<Table1_Juicer>();
    machine("juicer", *juicer, o);
    juicer->fillGlass = picture(object("FillGlass", &o));
    juicer->fillGlassUpgrades = levels("glass");
    auto* pour = object("Pouring", &o).addComponent<platform::ParticleSystem>();
    // Without this the stream could be playing simply because its object became active, and the
    // isPlaying() check would no longer show that the juicer started it.
    pour->setPlayOnEnable(false);
    juicer->pouring = {pour};

    GameObject& glass = object("Juice", &o, {0, 300});
    picture(glass, "juiceInMachine0");
    // Must be created before "Front": the holder test looks at the glass's first child and expects
    // it to be switched off once the glass stands in its holder.
    GameObject& inside = object("Inside", &glass);
    picture(inside);
    inside.setLocalScale(0);
    juice = glass.addComponent<Table1_Juice>();
    juice->front = picture(object("Front", &glass));
    juice->table = table;
    juice->maker = juicer;
    // The copies need this too: the customer test taps a glass while it is still moving to its
    // holder.
    juice->isClickable = true;
    juice->upgradeImages = levels("juiceInMachine");
    juice->upgradeTableImages = levels("juiceServing");
    juice->fillImages = levels("juiceFill");
    juice->frontSprites = levels("juiceFront");
    juicer->readyToServeItem = juice;
    for (int r = 0; r < 3; ++r)
      juiceHolders.push_back(
          addHolder<Tabl1_JuiceHolder>("Juice Holder " + std::to_string(r), r, float(100 * r)));
  }

  // Unlike the juicer, which starts in the first frame, this machine waits for a tap. The slice
  // under it is a template, so a count of Table1_Cake starts at one.
  void buildCakeMaker() {
    GameObject& o = object("CakeMaker", nullptr, {400, 300});
    picture(o, "cakeMaker0");
    cakeMaker = o.addComponent<Table1_CakeMaker>();
    machine("cakeMaker", *cakeMaker, o);
    cakeMaker->isClickable = true;
    // The letter names the list and the number the position in it, so an expected sprite such as
    // "cutB8" proves both which level's list was taken and how far it was copied. Level 0 uses
    // list A and level 1 uses list B.
    for (int i = 0; i < 9; ++i) {
      cakeMaker->cake1CuttAnimation.push_back("cutA" + std::to_string(i));
      cakeMaker->cake2CuttAnimation.push_back("cutB" + std::to_string(i));
      cakeMaker->cake3CuttAnimation.push_back("cutC" + std::to_string(i));
    }
    GameObject& slice = object("Cake", &o, {400, 300});
    picture(slice, "cakeInMachine0");
    cake = slice.addComponent<Table1_Cake>();
    cake->table = table;
    cake->maker = cakeMaker;
    cake->isClickable = true;
    cake->upgradeImages = levels("cakeInMachine");
    cake->upgradeTableImages = levels("cakeServing");
    cakeMaker->readyToServeItem = cake;
    for (int r = 0; r < 3; ++r)
      cakeHolders.push_back(
          addHolder<Tabl1_CakeHolder>("Cake Holder " + std::to_string(r), r, float(400 + 100 * r)));
  }

  // Most dishes get one picture per level, such as "steakOrder1" for level 1. The two plates have
  // a single picture each, so their order pictures do not follow a stored level.
  void buildOrderImages() {
    orderImages = object("OrderImages", nullptr).addComponent<Table1_OrderImagesHandler>();
    orderImages->steakSprites = levels("steakOrder");
    orderImages->juiceGlassSprite = levels("juiceOrder");
    orderImages->sauceSteakSprites = levels("brownOrder");
    orderImages->sauceRibSprites = levels("redOrder");
    orderImages->saladSteakSprites = levels("lettuceOrder");
    orderImages->saladRibsSprites = levels("cornOrder");
    orderImages->ribsSprites = levels("ribsOrder");
    orderImages->cakeSprites = levels("cakeOrder");
    orderImages->ribPlateSprite = "ribsPlateOrder";
    orderImages->steakPlateSprites = "steakPlateOrder";
    table->orderImagesHandler = orderImages;
  }
};

// ---------------------------------------------------------------- the kitchen on its own

class Table1LineTest : public ::testing::Test, public kitchen_fixture::KitchenWorld {
 protected:
  // Keeps the status numbers the stations report, in order, so a test can check that a burn or a
  // trip to the bin was reported exactly once.
  RecordingTable* table = nullptr;
  // Holds a reference to the inherited engine. As a member of the derived class it is destroyed
  // before that engine.
  std::unique_ptr<Table1Stations> k;

  // The tutorial flags and the log history are static state that outlives a test, so they are
  // reset first; an old log line could otherwise satisfy logContains. The singletons and the table
  // are built before the stations, whose constructor needs the table. The level itself is not
  // started, so tests can store values before start().
  void SetUp() override {
    Tutorial::isTutorialCall = false;
    Tutorial::isTutorialCall2 = false;
    platform::clearLogHistory();
    engine.beginBuild();
    addSingletons();
    // 16 is the first level of this restaurant and the unlock level given to its stations, so
    // everything gated by level is visible. Tests that need the gate closed set 15 before the
    // set-up runs.
    economy->levelNumber = 16;
    economy->gpNumber = 1;
    table = addLevelRun<RecordingTable>();
    engine.endBuild();
    k = std::make_unique<Table1Stations>(engine, table);
  }

  // The level starts, and its first frame runs (the juicer starts there).
  void start() {
    // The order matters: the set-up reads the stored upgrades and times, and the juicer begins its
    // run in the frame after it. A test that has to act between the two calls levelStart() and
    // runFrame() itself.
    k->levelStart();
    engine.runFrame();
  }

  // The piece the last tap took off `tray`, as it lies on its stove.
  template <class T>
  T* pieceOf(Table1_CookingItem* tray) {
    // Returns null when the copy has been destroyed, for example because no stove was free, or
    // when it has no component of type T. Fetch the piece before the next tap on the same tray,
    // which replaces itemClone.
    GameObject* copy = tray->itemClone.get();
    return copy ? copy->getComponent<T>() : nullptr;
  }

  // A steak cooked on the first steak stove under the instant-cook booster; returns the piece.
  CookingItem* cookedSteak() {
    // The booster stays on for the rest of the test. With no cook time left only the 0.5 s drop-in
    // remains, so 0.6 s is enough, and far short of the burn 9.1 s later. A failed cook is
    // reported here, but the pointer is still returned.
    k->stoveManager->activeInstantCooking();
    tap(k->steak);
    auto* piece = pieceOf<CookingItem>(k->steak);
    runFor(0.6);
    EXPECT_TRUE(piece && piece->isCooked);
    return piece;
  }
};

// ---------------------------------------------------------------- stoves

struct ChainCase {
  const char* name;
  // Picks the ribs tray, stove, timers and pictures instead of the steak ones. The ribs have a
  // single stove, the steak uses stove 0.
  bool ribs;
  bool dropIn;
  int storedCook;  // -1: the default
  int storedBurn;
  double cookEnd;  // seconds after the tap
  double burnt;
};

class StoveChainTest : public Table1LineTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(StoveChainTest, CooksThenBurnsOnTheStoredTimes) {
  const ChainCase& c = GetParam();
  // The cook time alone decides whether both times are stored, so a case has to give both or
  // neither.
  if (c.storedCook >= 0) {
    store(c.ribs ? GameConstants::timerOfTable1CookingRibsStove
                 : GameConstants::timerOfTable1CookingPattyStove,
          c.storedCook);
    store(c.ribs ? GameConstants::timerOfTable1BurningFishStove
                 : GameConstants::timerOfTable1BurningPattyStove,
          c.storedBurn);
  }
  Table1_Stove* stove = c.ribs ? static_cast<Table1_Stove*>(k->ribsStove) : k->steakStoves[0];
  // Clearing the drop position turns the drop-in off. The piece is then placed at once, and
  // cooking ends 0.2 s after the cook time instead of 0.5 s.
  if (!c.dropIn) stove->dropPos.reset();
  start();
  Table1_CookingItem* tray = c.ribs ? static_cast<Table1_CookingItem*>(k->ribs) : k->steak;
  const double t0 = tap(tray);
  auto* piece = pieceOf<CookingItem>(tray);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(stove->itemOnStove.get(), piece);
  EXPECT_FALSE(stove->isFree);
  EXPECT_EQ(piece->occupiesStove.get(), stove);

  // Looking one frame before the expected moment and again at it pins the change to a single
  // frame. A check at the end alone would also pass if the piece were done too early.
  runUntil(t0 + c.cookEnd - kFrame);
  EXPECT_FALSE(piece->isCooked);
  EXPECT_TRUE(stove->smoke[0]->activeSelf());
  EXPECT_EQ(imageOf(stove->timer.get())->sprite(), "ringCook");
  runUntil(t0 + c.cookEnd);
  EXPECT_TRUE(piece->isCooked);
  EXPECT_TRUE(stove->hasDoneCook);
  EXPECT_FLOAT_EQ(imageOf(piece->gameObject())->alpha(), 0);  // the raw picture is gone
  EXPECT_EQ(piece->gameObject()->parent(), stove->gameObject());

  runUntil(t0 + c.burnt - kFrame);
  EXPECT_FALSE(piece->isBurnt);
  EXPECT_EQ(imageOf(stove->timer.get())->sprite(), "ringBurn");
  EXPECT_EQ(imageOf(stove->timer->child(1))->sprite(), "topBurn");
  EXPECT_TRUE(table->statuses.empty());
  runUntil(t0 + c.burnt);
  EXPECT_TRUE(piece->isBurnt);
  // Cooked and burnt exclude each other, so code that asks for a cooked piece does not accept a
  // burnt one.
  EXPECT_FALSE(piece->isCooked);
  EXPECT_FALSE(stove->timer->activeSelf());
  EXPECT_TRUE(stove->smoke[1]->activeSelf());
  EXPECT_FALSE(stove->smoke[0]->activeSelf());
  const std::string kind = c.ribs ? "Ribs" : "Steak";
  // The piece's own picture shows the raw state and has faded out by now; the cooked and burnt
  // pictures appear on its first child, and so does the fire.
  EXPECT_EQ(imageOf(piece->gameObject()->firstChild())->sprite(), kind + "0Burnt");
  EXPECT_TRUE(fireOn(piece->gameObject()->firstChild()));
  EXPECT_EQ(table->statuses, std::vector<int>{economy->burnStatusNumber});
}

INSTANTIATE_TEST_SUITE_P(
    Table1, StoveChainTest,
    ::testing::Values(ChainCase{"SteakDropInDefaults", false, true, -1, -1, 5.5, 14.6},
                      ChainCase{"SteakPlacedAtOnce", false, false, -1, -1, 5.2, 14.3},
                      ChainCase{"RibsStoredTimes", true, true, 3, 4, 3.5, 7.6}),
    [](const auto& p) { return std::string(p.param.name); });

// The booster removes the cook time but not the 0.5 s drop-in, and it leaves the burn time alone,
// so the player still has the usual 9.1 s to take the piece off.
TEST_F(Table1LineTest, InstantCookIsDoneAfterTheDropInAndStillBurnsInFull) {
  start();
  k->stoveManager->activeInstantCooking();
  const double t0 = tap(k->steak);
  auto* piece = pieceOf<CookingItem>(k->steak);
  runUntil(t0 + 0.5 - kFrame);
  EXPECT_FALSE(piece->isCooked);
  runUntil(t0 + 0.5);
  EXPECT_TRUE(piece->isCooked);
  runUntil(t0 + 0.5 + 9.1 - kFrame);
  EXPECT_FALSE(piece->isBurnt);
  runUntil(t0 + 0.5 + 9.1);
  EXPECT_TRUE(piece->isBurnt);
}

TEST_F(Table1LineTest, NoBurnBoosterKeepsThePieceCooked) {
  start();
  k->stoveManager->noBurntPowerUp();
  tap(k->steak);
  auto* piece = pieceOf<CookingItem>(k->steak);
  // Far beyond the 14.6 s at which a steak burns without the booster, so a burn that was merely
  // delayed would show as well.
  runFor(60);
  EXPECT_TRUE(piece->isCooked);
  EXPECT_FALSE(piece->isBurnt);
  EXPECT_TRUE(table->statuses.empty());
}

TEST_F(Table1LineTest, StoveTutorialMarkSparesOnePieceAndIsCleared) {
  // The mark is stored per stove, under the stove's object name followed by the playtutorial
  // suffix. It has to be in the store before start(), because the set-up reads it.
  const std::string mark = "Steak Stove 0" + std::string(GameConstants::playtutorial);
  store(mark, 1);
  start();
  tap(k->steak);
  auto* first = pieceOf<CookingItem>(k->steak);
  runFor(30);
  EXPECT_TRUE(first->isCooked);
  EXPECT_FALSE(first->isBurnt);
  EXPECT_TRUE(k->steakStoves[0]->isTutorialLevel);
  // The default of -1 separates a mark that was written back as 0 from one that was removed. With
  // 0 stored, the next level start does not spare a piece again.
  EXPECT_EQ(platform::prefs().getInt(mark, -1), 0);

  tap(first);  // onto the plate: the stove is free again
  EXPECT_TRUE(k->steakStoves[0]->isFree);
  const double t0 = tap(k->steak);
  auto* second = pieceOf<CookingItem>(k->steak);
  EXPECT_EQ(k->steakStoves[0]->itemOnStove.get(), second);
  runUntil(t0 + 14.6);
  EXPECT_TRUE(second->isBurnt);
  EXPECT_FALSE(k->steakStoves[0]->isTutorialLevel);
}

// This stove is built after start(), so the level set-up ran without it and the test fills in its
// fields by hand. It has no drop position, which selects the chain without drop-in.
TEST_F(Table1LineTest, StoveWithoutDropInStopsOnItsTutorialLevel) {
  start();
  engine.beginBuild();
  GameObject& o = engine.createObject("Patty Stove", k->kitchen);
  auto* stove = o.addComponent<PlainStove>();
  GameObject& ring = engine.createObject("Ring", &o);
  ring.addComponent<Image>();
  // The child order counts: the ring's second child is the top picture, as StoveChainTest reads it
  // through child(1).
  engine.createObject("Fill", &ring).addComponent<Image>();
  engine.createObject("Top", &ring).addComponent<Image>();
  stove->timer = &ring;
  stove->positionOfItem = &o;
  // In the three picture lists, entry 0 is for cooking and entry 1 for burning.
  stove->counterImages = {"a", "b"};
  stove->counterChildImages = {"c", "d"};
  stove->counterChild1Images = {"e", "f"};
  stove->scaleOfItem = 1;
  stove->stoveManager = k->stoveManager;
  engine.endBuild();

  auto cook = [&](bool tutorialLevel) {
    stove->isTutorialLevel = tutorialLevel;
    tap(k->steak);  // its own stove takes the piece; this one is given a copy of the tray
    auto* piece = pieceOf<CookingItem>(k->steak);
    // Releases the piece from the stove that took it, so that this stove's times alone run on it.
    // It also leaves the steak stove free for the second call, whose copy would otherwise find no
    // stove and be destroyed.
    k->steakStoves[0]->doFreeStoves();
    stove->isFree = true;
    stove->getItem(piece);
    return piece;
  };
  CookingItem* spared = cook(true);
  runFor(10);
  EXPECT_TRUE(spared->isCooked);
  EXPECT_FALSE(spared->isBurnt);

  stove->doFreeStoves();
  CookingItem* burnt = cook(false);
  // 2 + 0.2 s to cooked, then 3 + 0.1 s to burnt, and one frame to spare. The 10 s given to the
  // spared piece above are well past this point.
  runFor(2.2 + 3.1 + kFrame);
  EXPECT_TRUE(burnt->isBurnt);
  Image* picture = imageOf(burnt->gameObject()->firstChild());
  EXPECT_EQ(picture->sprite(), "Steak0Burnt");
  EXPECT_TRUE(picture->nativeSize());
}

// The first-cook tutorial step of each level, once per scene.
struct StepCase {
  bool ribs;
  int level;
  const char* step;  // "" for none
};

class StoveStepTest : public Table1LineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StoveStepTest, FirstCookEndOfTheSceneSendsTheLevelsStep) {
  const StepCase& c = GetParam();
  economy->levelNumber = c.level;
  // A stove of an earlier level in the same run (restaurant 0's patty stoves set the same mark)
  // must not silence this level's step.
  Tutorial::isTutorialCall = true;
  Tutorial::isTutorialCall2 = true;
  start();
  k->stoveManager->activeInstantCooking();
  Table1_CookingItem* tray = c.ribs ? static_cast<Table1_CookingItem*>(k->ribs) : k->steak;
  tap(tray);
  runFor(1);
  const std::vector<std::string> once =
      *c.step ? std::vector<std::string>{c.step} : std::vector<std::string>{};
  EXPECT_EQ(tutorial->sent, once);

  // A second cook end in the same scene sends nothing.
  tap(pieceOf<CookingItem>(tray));  // onto its plate (no plate step on these levels' flags)
  tutorial->sent.clear();
  tap(tray);
  runFor(1);
  EXPECT_TRUE(tutorial->sent.empty());

  // The next scene's tutorial gets the step again.
  engine.destroy(tutorial->gameObject());
  // The frame lets the destroyed tutorial go before the next one is built, so that the new one can
  // become Tutorial::instance; the assertion below checks that it did.
  engine.runFrame();
  engine.beginBuild();
  auto* next = engine.createObject("Tutorial 2").addComponent<RecordingTutorial>();
  engine.endBuild();
  ASSERT_EQ(Tutorial::instance.get(), next);
  // The second piece is still on the stove, and there is no other open stove of its kind. Without
  // this the tap would have its copy destroyed and no cook end would follow.
  k->stoveManager->doFreeStoves();
  tap(tray);
  runFor(1);
  EXPECT_EQ(next->sent, once);
}

// The two dishes have separate schedules: steak sends a step at levels 16, 18 and 20, ribs at 16,
// 19 and 22. Level 20 therefore sends "T1_A3" for a steak and nothing for ribs.
INSTANTIATE_TEST_SUITE_P(Table1, StoveStepTest,
                         ::testing::Values(StepCase{false, 16, "T1_A1"},
                                           StepCase{false, 18, "T1_A2"},
                                           StepCase{false, 20, "T1_A3"}, StepCase{false, 17, ""},
                                           StepCase{true, 16, "T1_B1"}, StepCase{true, 19, "T1_B2"},
                                           StepCase{true, 22, "T1_B3"}, StepCase{true, 20, ""}),
                         [](const auto& p) {
                           const StepCase& c = p.param;
                           return std::string(c.ribs ? "Ribs" : "Steak") + "Level" +
                                  std::to_string(c.level);
                         });

// The ring has a cooking picture but none at index 1 for burning. The gap costs the picture alone:
// the old one stays, a line is logged, and the piece still burns at the usual 14.6 s.
TEST_F(Table1LineTest, RingPicturesMissingForBurningAreLoggedAndKept) {
  k->steakStoves[0]->counterImages = {"ringCook"};
  start();
  const double t0 = tap(k->steak);
  auto* piece = pieceOf<CookingItem>(k->steak);
  runUntil(t0 + 14.6);
  EXPECT_TRUE(piece->isBurnt);  // the chain went on
  EXPECT_EQ(imageOf(k->steakStoves[0]->timer.get())->sprite(), "ringCook");
  EXPECT_TRUE(platform::logContains("no ring picture 1"));
}

// ---------------------------------------------------------------- trays

TEST_F(Table1LineTest, RawTrayTapSendsADressedCopyToAStoveOfItsKind) {
  store(GameConstants::priceOfTable1Ribs, 7);
  start();
  GameObject* tray = k->ribs->gameObject();
  // Moves the tray off its normal size on purpose, so the check further down shows that a tap puts
  // the scale back to 1.
  tray->setLocalScale(1.3f);
  tap(tray);
  GameObject* copy = k->ribs->itemClone.get();
  ASSERT_NE(copy, nullptr);
  auto* piece = copy->getComponent<Table1_Ribs>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(k->ribsStove->itemOnStove.get(), piece);  // not a steak stove
  EXPECT_TRUE(k->steakStoves[0]->isFree);
  EXPECT_FALSE(piece->isClickable);
  EXPECT_FALSE(piece->HastutorialRun);
  EXPECT_TRUE(k->ribs->HastutorialRun);
  EXPECT_EQ(piece->priceOfItem, 7);
  EXPECT_EQ(piece->nameOfItem, "TABLE1_RIBS");
  EXPECT_EQ(imageOf(copy)->sprite(), "Ribs0Raw");
  EXPECT_EQ(imageOf(copy->firstChild())->sprite(), "Ribs0Cooked");
  EXPECT_TRUE(imageOf(copy->firstChild())->nativeSize());
  EXPECT_TRUE(fireOn(copy));
  EXPECT_TRUE(fireOn(copy->firstChild()));
  EXPECT_FALSE(fireOn(tray));
  EXPECT_FLOAT_EQ(tray->localScale().x, 1);
  EXPECT_EQ(k->ribs->gameObject()->parent(), k->kitchen);  // the tray stays where it was
  EXPECT_EQ(imageOf(tray)->sprite(), "RibsTray0");
}

TEST_F(Table1LineTest, RawCopyWithNoFreeStoveIsDestroyed) {
  start();
  tap(k->steak);
  // A Ref turns empty when its object is destroyed, which is how the test sees that the second
  // copy is gone while the first still exists. A plain pointer could not show that.
  Ref<GameObject> first = k->steak->itemClone;
  tap(k->steak);  // the second steak stove is locked
  Ref<GameObject> second = k->steak->itemClone;
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(k->count<Table1_Steak>(), 2u);  // the tray and the piece on the stove
}

TEST_F(Table1LineTest, CookedPieceWithNoFreePlateStaysAndBurns) {
  start();
  k->stoveManager->activeInstantCooking();
  // Stored after start(), so the new count has no effect until upgradeItems() runs again on this
  // stove. The plates are not set up again, which leaves two open stoves but one open steak plate.
  store(GameConstants::unlockTable1SteakStoves, 1);
  k->steakStoves[1]->upgradeItems();
  tap(k->steak);
  auto* onPlate = pieceOf<CookingItem>(k->steak);
  const double t0 = tap(k->steak);
  auto* waiting = pieceOf<CookingItem>(k->steak);
  runFor(1);
  tap(onPlate);  // the only unlocked steak plate takes it
  EXPECT_TRUE(k->steakPlates[0]->isMainItemPlaced);
  tap(waiting);
  EXPECT_EQ(k->steakStoves[1]->itemOnStove.get(), waiting);
  runUntil(t0 + 0.5 + 9.1);
  EXPECT_TRUE(waiting->isBurnt);
}

TEST_F(Table1LineTest, BurntPieceGoesToTheBinOnce) {
  start();
  const double t0 = tap(k->steak);
  Ref<GameObject> piece = k->steak->itemClone;
  runUntil(t0 + 14.6);
  ASSERT_TRUE(piece->getComponent<CookingItem>()->isBurnt);
  // Drops the burn report so that what follows is the bin alone. The bin status comes with the
  // tap, not with the arrival, and the last check shows that the arrival adds no second one.
  table->statuses.clear();

  tap(piece.get());
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  EXPECT_TRUE(k->steakStoves[0]->isFree);
  EXPECT_FALSE(k->steakStoves[0]->itemOnStove);
  EXPECT_FALSE(k->steakStoves[0]->smoke[1]->activeSelf());
  EXPECT_FALSE(engine.tap(piece.get()).delivered);  // on its way to the bin
  runFor(0.3 + kFrame);
  EXPECT_FALSE(piece);
  EXPECT_EQ(table->statuses.size(), 1u);
}

struct TraySetUpCase {
  const char* name;
  std::vector<std::pair<std::string_view, int>> stored;
  // A function instead of a pointer, because the case values are made before a test has built its
  // stations.
  std::function<Item*(Table1Stations&)> item;
  std::string trayPicture;
  std::string platePicture;
  int price;
  std::string id;
};

class TraySetUpTest : public Table1LineTest, public ::testing::WithParamInterface<TraySetUpCase> {};

TEST_P(TraySetUpTest, PicturesFollowTheStoredLevelPricesTheirOwnKey) {
  const TraySetUpCase& c = GetParam();
  for (const auto& [key, value] : c.stored) store(key, value);
  start();
  Item* item = c.item(*k);
  EXPECT_EQ(imageOf(item->gameObject())->sprite(), c.trayPicture);
  EXPECT_EQ(item->itemInPlateImage, c.platePicture);
  EXPECT_EQ(item->priceOfItem, c.price);
  EXPECT_EQ(item->nameOfItem, c.id);
  EXPECT_TRUE(item->gameObject()->activeSelf());
}

using C = GameConstants;

INSTANTIATE_TEST_SUITE_P(
    Table1, TraySetUpTest,
    ::testing::Values(
        TraySetUpCase{"Steak",
                      {{C::upgradeTable1Steak, 2}, {C::priceOfTable1Steak, 9}},
                      [](Table1Stations& s) -> Item* { return s.steak; },
                      "SteakTray2",
                      "SteakOnPlate2",
                      9,
                      "TABLE1_STEAK"},
        TraySetUpCase{"LettuceDefaults",
                      {},
                      [](Table1Stations& s) -> Item* { return s.lettuce; },
                      "LettuceTray0",
                      "LettuceOnPlate0",
                      3,
                      "TABLE1_CUCUMBER"},
        // The sauces' pictures are crossed: the brown sauce follows the red sauce's level.
        TraySetUpCase{"BrownSauceCrossed",
                      {{C::upgradeTable1SauceRed, 2},
                       {C::upgradeTable1SauceBrown, 1},
                       {C::priceOfTable1_Sauce_Brown, 4}},
                      [](Table1Stations& s) -> Item* { return s.brownSauce; },
                      "BrownTray2",
                      "BrownOnPlate2",
                      4,
                      "TABLE1_BROWN_SAUCE"},
        TraySetUpCase{"RedSauceCrossed",
                      {{C::upgradeTable1SauceRed, 2}, {C::upgradeTable1SauceBrown, 1}},
                      [](Table1Stations& s) -> Item* { return s.redSauce; },
                      "RedTray1",
                      "RedOnPlate1",
                      3,
                      "TABLE1_RED_SAUCE"},
        // A level the scene has no picture for keeps the pictures; the rest is set up.
        TraySetUpCase{"CornBadLevel",
                      {{C::upgradeTable1RibsCorn, 7}, {C::priceOfTable1_Ribs_Corn, 5}},
                      [](Table1Stations& s) -> Item* { return s.corn; },
                      "CornTray0",
                      "",
                      5,
                      "TABLE1_RIBS_CORN"}),
    [](const auto& p) { return std::string(p.param.name); });

// The list holds the raw, cooked and burnt pictures in that order, and the stored level picks the
// set. The second half shows that running the set-up again at a lower level hides a tray that was
// visible.
TEST_F(Table1LineTest, RawTrayTakesTheStatePicturesOfItsLevel) {
  store(C::upgradeTable1Ribs, 1);
  start();
  EXPECT_EQ(k->ribs->imagesTransforamtion,
            (std::vector<std::string>{"Ribs1Raw", "Ribs1Cooked", "Ribs1Burnt"}));
  economy->levelNumber = 15;
  k->ribs->upgradeItems();
  EXPECT_FALSE(k->ribs->gameObject()->activeSelf());  // below its unlock level
}

// ---------------------------------------------------------------- plates

struct DishCase {
  const char* name;
  bool ribs;
  std::vector<std::string> addOns;  // tray names, in tap order
  // One entry longer than addOns: the first is the id with just the main item on the plate.
  std::vector<std::string> ids;     // idOfProduct after the main item and each add-on
  int price;
  std::vector<std::string> drawOrder;  // the plate's items, beneath first
};

class DishTest : public Table1LineTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishTest, PlateNamesTheDishAfterEveryAddition) {
  const DishCase& c = GetParam();
  start();
  k->stoveManager->activeInstantCooking();
  Table1_CookingItem* tray = c.ribs ? static_cast<Table1_CookingItem*>(k->ribs) : k->steak;
  Table1_Plate* plate = c.ribs ? static_cast<Table1_Plate*>(k->ribsPlate) : k->steakPlates[0];
  tap(tray);
  auto* piece = pieceOf<CookingItem>(tray);
  runFor(0.6);
  tap(piece);
  std::vector<std::string> ids{plate->idOfProduct};
  for (const auto& name : c.addOns) {
    tap(k->kitchen->find(name + " Tray"));
    ids.push_back(plate->idOfProduct);
  }
  EXPECT_EQ(ids, c.ids);
  EXPECT_EQ(plate->priceOfServingItem, c.price);
  EXPECT_EQ(plate->orderNames.front(), c.ribs ? "TABLE1_RIBS_PLATE" : "TABLE1_STEAK_PLATE");
  EXPECT_EQ(childNames(plate->parentOfItems.get()), c.drawOrder);

  // The main item lies on the plate with its plate picture, taking no taps, without the fire.
  GameObject* main = piece->gameObject();
  EXPECT_TRUE(main->isChildOf(plate->parentOfItems.get()));
  EXPECT_FALSE(imageOf(main)->raycastTarget());
  EXPECT_EQ(imageOf(main->firstChild())->sprite(), c.ribs ? "RibsOnPlate0" : "SteakOnPlate0");
  EXPECT_FALSE(fireOn(main));
  EXPECT_FALSE(fireOn(main->firstChild()));
  // The dish used one of these two stoves, so checking both covers either kind: moving the piece
  // to its plate must free the stove it came from.
  EXPECT_TRUE(k->steakStoves[0]->isFree);
  EXPECT_TRUE(k->ribsStove->isFree);
}

// With default prices a steak is 5, lettuce 3 and brown sauce 2, so the first dish costs 10. Brown
// sauce without lettuce matches no dish and reads "Garbage" until the lettuce arrives. On a steak
// plate a new add-on goes beneath the others; on the ribs plate corn goes beneath and the red
// sauce on top.
INSTANTIATE_TEST_SUITE_P(
    Table1, DishTest,
    ::testing::Values(DishCase{"SteakLettuceBrownSauce",
                               false,
                               {"Lettuce", "Brown"},
                               {"T1_A1", "T1_A2", "T1_A3"},
                               10,
                               {"Brown Tray", "Lettuce Tray", "Steak Tray"}},
                      DishCase{"BrownSauceBeforeLettuce",
                               false,
                               {"Brown", "Lettuce"},
                               {"T1_A1", "Garbage", "T1_A3"},
                               10,
                               {"Lettuce Tray", "Brown Tray", "Steak Tray"}},
                      DishCase{"RibsCornRedSauce",
                               true,
                               {"Corn", "Red"},
                               {"T1_B1", "T1_B2", "T1_B3"},
                               11,
                               {"Corn Tray", "Ribs Tray", "Red Tray"}},
                      // Slots take one add-on each: the second lettuce finds no plate.
                      DishCase{"SecondLettuceIsDestroyed",
                               false,
                               {"Lettuce", "Lettuce"},
                               {"T1_A1", "T1_A2", "T1_A2"},
                               8,
                               {"Lettuce Tray", "Steak Tray"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Table1LineTest, RibsPlatePutsCornAndSauceInTheirPlaces) {
  start();
  k->stoveManager->activeInstantCooking();
  tap(k->ribs);
  auto* piece = pieceOf<CookingItem>(k->ribs);
  runFor(0.6);
  tap(piece);
  tap(k->corn);
  tap(k->redSauce);
  GameObject* items = k->ribsPlate->parentOfItems.get();
  // Found by draw order: corn is the lowest item and the sauce the topmost. If that order changes,
  // these two lookups have to change with it.
  GameObject* cornCopy = items->child(0);
  GameObject* sauceCopy = items->lastChild();
  expectNear(cornCopy->position(), k->ribsPlate->cornPostion->position());
  expectNear(sauceCopy->position(), k->ribsPlate->saucePosition->position());
  EXPECT_EQ(sauceCopy->localScale(), (Vec3{0.8f, 0.8f, 0}));
  EXPECT_EQ(imageOf(sauceCopy)->sprite(), "RedOnPlate0");
  EXPECT_FALSE(imageOf(sauceCopy)->raycastTarget());
}

TEST_F(Table1LineTest, AddOnWithNoPlateIsDestroyedAndUnclickableTrayMakesNone) {
  start();
  // The count takes in inactive objects, so a copy that was merely hidden instead of destroyed
  // would still raise it.
  const size_t before = k->kitchen->getComponentsInChildren<Table1_AdOns>(true).size();
  tap(k->lettuce);  // no plate holds a main item yet
  runFor(kFrame);
  EXPECT_EQ(k->kitchen->getComponentsInChildren<Table1_AdOns>(true).size(), before);
  k->lettuce->isClickable = false;
  tap(k->lettuce);
  EXPECT_EQ(k->kitchen->getComponentsInChildren<Table1_AdOns>(true).size(), before);
}

struct DoubleTapCase {
  // Seconds between the two unwanted taps. The values 0.2 and 0.6 lie on either side of the
  // half-second window.
  double gap;
  bool trashed;
};

class DoubleTapTest : public Table1LineTest, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(DoubleTapTest, SecondUnwantedTapWithinHalfASecondTrashesThePlate) {
  start();
  Table1_SteakPlate* plate = k->steakPlates[0];
  tap(plate);  // nothing on it: not offered at all
  EXPECT_EQ(plate->doubleTap, 0);

  tap(cookedSteak());
  tap(plate);  // offered; nobody wants it
  EXPECT_EQ(plate->doubleTap, 1);
  runFor(GetParam().gap);
  tap(plate);
  if (GetParam().trashed) {
    EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
    // The plate takes no taps while its food flies to the bin, so a further tap cannot start a
    // second trip. Taps come back about 0.3 s after the plate has been emptied.
    EXPECT_FALSE(imageOf(plate->gameObject())->raycastTarget());
    runFor(0.3 + kFrame);  // the flight to the bin
    EXPECT_TRUE(plate->orderNames.empty());
    EXPECT_FALSE(plate->isMainItemPlaced);
    EXPECT_EQ(plate->parentOfItems->childCount(), 0u);
    runFor(0.3 + kFrame);
    EXPECT_TRUE(imageOf(plate->gameObject())->raycastTarget());
  } else {
    // The late tap counts as a first one again, so the counter reads 1 and not 2, and the dish
    // stays.
    EXPECT_EQ(plate->doubleTap, 1);
    EXPECT_TRUE(table->statuses.empty());
    EXPECT_TRUE(plate->isMainItemPlaced);
  }
}

INSTANTIATE_TEST_SUITE_P(Table1, DoubleTapTest,
                         ::testing::Values(DoubleTapCase{0.2, true}, DoubleTapCase{0.6, false}),
                         [](const auto& p) { return p.param.trashed ? "Quick" : "Slow"; });

// Lock and visibility are decided separately: the stored count opens a plate, the level gate shows
// it. At level 15 the second steak plate is open, while the ribs plate is unlocked and still
// hidden.
TEST_F(Table1LineTest, PlatesUnlockByTheStoredCount) {
  store(GameConstants::unlockTable1SteakPlates, 1);
  economy->levelNumber = 15;
  start();
  EXPECT_FALSE(k->steakPlates[1]->isLocked);
  EXPECT_TRUE(k->steakPlates[1]->gameObject()->parent()->activeSelf());
  EXPECT_EQ(k->steakPlates[1]->nameOfItem, "TABLE1_STEAK_PLATE");
  EXPECT_TRUE(k->steakPlates[0]->gameObject()->activeSelf());  // its gate always shows it
  EXPECT_FALSE(k->ribsPlate->gameObject()->activeSelf());      // rank 0, gated at 16
  EXPECT_FALSE(k->ribsPlate->isLocked);
}

// ---------------------------------------------------------------- order pictures

TEST_F(Table1LineTest, OrderPicturesFollowTheStoredLevels) {
  store(C::upgradeTable1Steak, 1);
  store(C::upgradeTable1SauceRed, 2);    // the brown sauce's pictures
  store(C::upgradeTable1SauceBrown, 0);  // the red sauce's
  store(C::upgradeTable1CakeMaker, 2);
  store(C::upgradeTable1JuicerMachine, 9);  // no such picture
  k->orderImages->LoadOrderImages();
  EXPECT_EQ(book->table1SteakSprite, "steakOrder1");
  EXPECT_EQ(book->table1SauceSteakSprite, "brownOrder2");
  EXPECT_EQ(book->table1SauceRedSprite, "redOrder0");
  EXPECT_EQ(book->table1CakeSprite, "cakeOrder2");
  // The book's "Fish" fields carry the ribs' pictures.
  EXPECT_EQ(book->table1FishSprite, "ribsOrder0");
  EXPECT_EQ(book->table1FishPlateSprite, "ribsPlateOrder");
  EXPECT_EQ(book->table1juiceSprite, std::string(C::table1Juice));  // kept
  EXPECT_TRUE(platform::logContains("juice order: no picture for level 9"));
  // The restaurant's picture list was rebuilt all the same.
  EXPECT_EQ(book->getSprite(C::table1Steak, 1).value_or(""), "steakOrder1");
  EXPECT_EQ(book->getSprite(C::table1SteakPlate, 1).value_or(""), "steakPlateOrder");
}

// ---------------------------------------------------------------- machines and holders

TEST_F(Table1LineTest, JuicerAtLevelTwoFillsThreeHoldersAndRestartsWhenOneIsServed) {
  store(C::upgradeTable1JuicerMachine, 2);
  start();  // the juicer starts by itself
  const double t0 = engine.time();
  EXPECT_TRUE(k->juicer->isWorking);
  EXPECT_EQ(imageOf(k->juicer->gameObject())->sprite(), "juicer2");
  EXPECT_EQ(k->juicer->fillGlass->sprite(), "glass2");
  EXPECT_TRUE(k->juicer->pouring[0]->isPlaying());
  runUntil(t0 + 5 - kFrame);
  // Just the template, one frame before the 5 s run ends; in the next check the three new glasses
  // bring the count to 4.
  EXPECT_EQ(k->count<Table1_Juice>(), 1u);
  runUntil(t0 + 5);
  EXPECT_EQ(k->count<Table1_Juice>(), 4u);
  EXPECT_FALSE(k->juicer->isWorking);
  EXPECT_FALSE(k->juicer->pouring[0]->isPlaying());
  runFor(0.4 + kFrame);
  for (auto* holder : k->juiceHolders) {
    ASSERT_TRUE(holder->itemInHolder) << holder->name();
    auto* glass = dynamic_cast<Table1_Juice*>(holder->itemInHolder.get());
    EXPECT_EQ(imageOf(glass->gameObject())->sprite(), "juiceServing2");
    EXPECT_FALSE(glass->gameObject()->firstChild()->activeSelf());
    EXPECT_EQ(glass->idOfProduct, "T1_D1");
    EXPECT_EQ(glass->priceOfServingItem, 6);
  }

  // The customer side serves the middle glass.
  k->juiceHolders[1]->itemInHolder->onServingAction();
  // Serving frees the holder and starts the juicer again within the same call, without waiting for
  // a frame.
  EXPECT_TRUE(k->juiceHolders[1]->isFree);
  EXPECT_TRUE(k->juicer->isWorking);
  runFor(5 + 0.4 + kFrame);
  // The template, the glasses in holders 0 and 2, and one new glass in holder 1 make 4.
  EXPECT_EQ(k->count<Table1_Juice>(), 4u);  // two of the three found no holder
  EXPECT_TRUE(k->juiceHolders[1]->itemInHolder);
}

// Does not use start(), because the booster has to be on before the frame in which the juicer
// begins. The glass is then ready by the second frame: template plus one copy, so 2. The cake
// keeps a wait of one second.
TEST_F(Table1LineTest, InstantMakingEndsTheJuiceAtOnceAndTheCakeAfterOneSecond) {
  k->levelStart();
  k->makerManager->activeInstantMaking();
  engine.runFrame();  // the juicer starts
  engine.runFrame();
  EXPECT_EQ(k->count<Table1_Juice>(), 2u);
  const double t0 = tap(k->cakeMaker);
  runUntil(t0 + 1 - kFrame);
  EXPECT_EQ(k->count<Table1_Cake>(), 1u);
  runUntil(t0 + 1);
  EXPECT_EQ(k->count<Table1_Cake>(), 2u);
}

TEST_F(Table1LineTest, CakeMakerRunsOncePerTapAndItsFlipBookCarriesOn) {
  // Six seconds over the three pictures of a level 0 cut give 2 s each, so the picture changes at
  // 2 s and 4 s.
  store(C::timerOfTable1CakeMaker, 6);
  start();
  Image* machine = imageOf(k->cakeMaker->gameObject());
  const double t0 = tap(k->cakeMaker);
  tap(k->cakeMaker);  // ignored while working
  EXPECT_EQ(machine->sprite(), "cutA0");
  runUntil(t0 + 2);
  EXPECT_EQ(machine->sprite(), "cutA1");
  runUntil(t0 + 4);
  EXPECT_EQ(machine->sprite(), "cutA2");
  runUntil(t0 + 6);
  EXPECT_FALSE(k->cakeMaker->isWorking);
  EXPECT_EQ(k->count<Table1_Cake>(), 2u);  // level 0: one slice
  // The run ends at 6 s, which is also where a picture step would fall, so the test reads the
  // counter instead of assuming 3. The next run has to continue from that picture and not from
  // "cutA0".
  const int next = k->cakeMaker->counterOfCake;
  EXPECT_GE(next, 3);
  runFor(1);
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T1_C1_Click"});
  EXPECT_TRUE(k->cakeHolders[0]->itemInHolder);

  tap(k->cakeMaker);
  EXPECT_EQ(machine->sprite(), "cutA" + std::to_string(next));
}

TEST_F(Table1LineTest, CakeFlipBookOfLevelOneIsCutToTheWorkingList) {
  store(C::upgradeTable1CakeMaker, 1);
  // Added before start(), since the set-up copies the level's list into the working one. That list
  // has nine places, so the tenth picture is dropped and "cutB8" stays last.
  k->cakeMaker->cake2CuttAnimation.push_back("cutB9");  // longer than the level-2 list
  start();
  EXPECT_EQ(k->cakeMaker->limmitOfCutting, 6);
  EXPECT_EQ(k->cakeMaker->cakeCuttingAnimation.size(), 9u);
  EXPECT_EQ(k->cakeMaker->cakeCuttingAnimation.back(), "cutB8");
  EXPECT_EQ(k->cakeMaker->copiesToMake, 2);
  EXPECT_EQ(k->cake->servingImage, "cakeServing1");
}

struct HolderCase {
  int juicerLevel;
  int cakeLevel;
  int playedLevel;
  // Each list is indexed by holder rank. "Free" also stands for unlocked here, as a locked holder
  // is not free.
  std::vector<bool> juiceFree, juiceShown, cakeFree, cakeShown;
};

class HolderTest : public Table1LineTest, public ::testing::WithParamInterface<HolderCase> {};

// A holder is open when its rank is not above the machine's level: juicer level 1 opens ranks 0
// and 1, cake level 0 opens rank 0. No frame is run, so the flags show what the set-up alone left
// behind.
TEST_P(HolderTest, HoldersUnlockByTheirMachinesLevel) {
  const HolderCase& c = GetParam();
  store(C::upgradeTable1JuicerMachine, c.juicerLevel);
  store(C::upgradeTable1CakeMaker, c.cakeLevel);
  economy->levelNumber = c.playedLevel;
  k->levelStart();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(k->juiceHolders[i]->isFree, c.juiceFree[i]) << "juice " << i;
    EXPECT_EQ(k->juiceHolders[i]->gameObject()->activeSelf(), c.juiceShown[i]) << "juice " << i;
    EXPECT_EQ(k->cakeHolders[i]->isFree, c.cakeFree[i]) << "cake " << i;
    EXPECT_EQ(k->cakeHolders[i]->gameObject()->activeSelf(), c.cakeShown[i]) << "cake " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table1, HolderTest,
                         ::testing::Values(HolderCase{1,
                                                      0,
                                                      16,
                                                      {true, true, false},
                                                      {true, true, true},
                                                      {true, false, false},
                                                      {true, true, true}},
                                           // Below the holders' level: every juice holder hides,
                                           // only the first cake holder applies its gate.
                                           HolderCase{2,
                                                      2,
                                                      15,
                                                      {true, true, true},
                                                      {false, false, false},
                                                      {true, true, true},
                                                      {false, true, true}}),
                         [](const auto& p) {
                           return "Level" + std::to_string(p.param.playedLevel);
                         });

TEST_F(Table1LineTest, StoredMachineLevelWithNoPictureKeepsThePicture) {
  store(C::upgradeTable1JuicerMachine, 5);
  start();
  EXPECT_EQ(imageOf(k->juicer->gameObject())->sprite(), "juicer0");
  EXPECT_EQ(k->juice->servingImage, "");
  EXPECT_TRUE(platform::logContains("no picture for level 5"));
  EXPECT_EQ(k->juice->idOfProduct, "T1_D1");  // the rest of the set-up went on
}

// ---------------------------------------------------------------- a customer served in a level

TEST(Table1LevelTest, CustomerIsServedASteakWithLettuceAndAJuiceTakenOnItsWayIn) {
  kitchen_test::TestScene scene;
  scene.engine.beginBuild();
  scene.engine.createObject("ProductsGame").addComponent<ProductsGame>();
  scene.engine.endBuild();
  Table1Stations k(scene.engine, scene.table);
  // Set on the holders before the level loads. The usual trip takes about 0.4 s; the longer one
  // leaves time to tap the glass before it arrives.
  for (auto* holder : k.juiceHolders) holder->reachingTime = 2;  // a slow trip in
  scene.load({.level = 17, .time = 0, .coins = 10, .gp = 1, .customers = {{"T1_A2", "T1_D1"}}});
  scene.begin();

  // The juicer runs from the start; tap the glass while it still moves to its holder.
  auto glassOnItsWay = [&]() -> Table1_Juice* {
    // Skips the template, which sits in the machine for good, and glasses already on their way to
    // a customer. Null means that no glass can be tapped yet.
    for (auto* j : k.kitchen->getComponentsInChildren<Table1_Juice>(true))
      if (j != k.juice && !j->isSentToCustomer) return j;
    return nullptr;
  };
  auto someoneWaits = [&] {
    for (const auto& c : scene.pool->customerOnTableList)
      if (c && c->isWaiting) return true;
    return false;
  };
  ASSERT_TRUE(scene.runUntil([&] { return glassOnItsWay() != nullptr && someoneWaits(); }, 10));
  Table1_Juice* glass = glassOnItsWay();
  // The empty holder confirms that the glass is still travelling, which is the case this test is
  // about.
  EXPECT_FALSE(k.juiceHolders[0]->itemInHolder);
  ASSERT_TRUE(scene.engine.tap(glass->gameObject()).delivered);
  scene.step();
  EXPECT_TRUE(glass->isSentToCustomer);

  ASSERT_TRUE(scene.engine.tap(k.steak->gameObject()).delivered);
  scene.step();
  auto* piece = k.steak->itemClone->getComponent<CookingItem>();
  ASSERT_TRUE(scene.runUntil([&] { return piece->isCooked; }, 10));
  // The order is forced by the plate: lettuce finds no plate until one holds a main item, and a
  // tap on the plate must come last because it offers the dish as it is.
  for (GameObject* o :
       {piece->gameObject(), k.lettuce->gameObject(), k.steakPlates[0]->gameObject()}) {
    ASSERT_TRUE(scene.engine.tap(o).delivered) << o->name();
    scene.step();
  }
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->customersInOut > 0; }, 20));
  // The juice sells for 6 and the dish for 8, made up of 5 for the steak and 3 for the lettuce.
  EXPECT_EQ(scene.table->currentCoins, 6 + 8);
  EXPECT_FALSE(k.steakPlates[0]->isMainItemPlaced);  // freed for the next dish
}

}  // namespace
