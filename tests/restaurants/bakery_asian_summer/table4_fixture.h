/*
 * Sets a test up in two stages. SetUp creates the singletons, puts the economy at level 96 and
 * adds a recording table; the kitchen's constructor then creates the stations in a second engine
 * build and ties them to that table and to their managers. The level-start steps wait until a test
 * calls start(), which leaves room to change the level or the wiring in between. From there a test
 * works through taps and virtual time: baked() turns a tap on a tray into a finished piece, and
 * pieceOf() finds that piece through the clone the tray remembers.
 */
#pragma once
// A small bakery kitchen on virtual time: the batter trays, two cake ovens and a wafer stove, two
// plates of each kind and the twelve topping trays, wired as the scene wires them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "restaurants/bakery_asian_summer/table4_machines.h"
#include "restaurants/bakery_asian_summer/table4_plates.h"
#include "restaurants/bakery_asian_summer/table4_stoves.h"
#include "tests/kitchen/kitchen_fixture.h"

namespace table4_fixture {

using platform::GameObject;

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using RecordingTable = kitchen_fixture::RecordingTable<Table>;

// Holds plain pointers to components on engine objects and deletes none of them, so the engine
// handed to the constructor has to outlive any use of these fields.
class Table4Kitchen : public kitchen_fixture::KitchenParts {
 public:
  Table4_StoveManager* stoveManager = nullptr;
  Table4_ItemManager* itemManager = nullptr;
  Table4_PlateManager* plateManager = nullptr;
  Dustbin* bin = nullptr;
  Table4_Cake* cake = nullptr;
  Table4_wafer* wafer = nullptr;
  std::vector<Table4_CakeStove*> cakeOvens;  // ranks 0, 1
  Table4_Wafertoves* waferStove = nullptr;
  std::vector<Table4_WaferPlates*> waferPlates;  // ranks 0, 1
  std::vector<Table4_CakePlate*> cakePlates;
  Table4_WaferChoculateCream* waferChocolate = nullptr;
  Table4_WaferMango* waferMango = nullptr;
  Table4_WaferCream* waferCream = nullptr;
  Table4_WaferCookies* cookies = nullptr;
  Table4_WaferCherries* cherries = nullptr;
  Table4_CakeMangoCream* cakeMango = nullptr;
  Table4_CakePineApple* pineApple = nullptr;
  MakerManager* makerManager = nullptr;
  Table4_ReadyToServeItemHolderManager* holderManager = nullptr;
  Table4_BrowniesOven* browniesOven = nullptr;
  Table4_Brownies* browniesTray = nullptr;              // the raw tray
  std::vector<Table4_BrowniesHolder*> browniesHolders;  // ranks 0, 1
  Table4_IceCreamMachine* iceCreamMachine = nullptr;
  Table4_IceCream* displayCup = nullptr;
  std::vector<Table4_IceCreamHolder*> iceCreamHolders;  // ranks 0, 1
  // Linked to the table but given no maker and put on no holder list here, so levelStart upgrades
  // it with a call of its own.
  Table4_Pasteries* pastries = nullptr;

  // Opens and closes its own build, so the caller ends any earlier one first, as SetUp does. The
  // managers are created before the trays, stoves and plates because the add helpers take them by
  // reference. Each loop pushes rank 0 first, which makes a vector's index equal to the rank.
  Table4Kitchen(platform::Engine& engine, Table& table) {
    engine.beginBuild();
    kitchen = &engine.createObject("Kitchen");
    stoveManager = object("StoveManager").addComponent<Table4_StoveManager>();
    itemManager = object("ItemManager").addComponent<Table4_ItemManager>();
    plateManager = object("PlateManager").addComponent<Table4_PlateManager>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    wireLine(table, *stoveManager, *itemManager, *plateManager, *bin);
    cake = addRawTray<Table4_Cake>(*itemManager, "Cake", -300, 96);
    wafer = addRawTray<Table4_wafer>(*itemManager, "Wafer", -100, 96);
    for (int rank = 0; rank < 2; ++rank)
      cakeOvens.push_back(addStove<Table4_CakeStove>(
          *stoveManager, "Cake Oven " + std::to_string(rank), rank, float(-300 + 100 * rank), 96));
    for (Stove* oven : cakeOvens) oven->dropPos.reset();  // the wafer stove keeps its drop-in
    waferStove = addStove<Table4_Wafertoves>(*stoveManager, "Wafer Stove 0", 0, 100, 96);
    for (int rank = 0; rank < 2; ++rank) {
      // Ranks 0 and 1 put the wafer plates at x 0 and 100 and the cake plates at 300 and 400, so
      // the two kinds do not share a spot.
      const float x = float(100 * rank);
      waferPlates.push_back(addPlate<Table4_WaferPlates>(
          *plateManager, "Wafer Plate " + std::to_string(rank), rank, x, {x, -390}));
      cakePlates.push_back(addPlate<Table4_CakePlate>(
          *plateManager, "Cake Plate " + std::to_string(rank), rank, x + 300, {x + 300, -390}));
    }
    waferChocolate = addTopping<Table4_WaferChoculateCream>("WaferChocolate", 0);
    waferMango = addTopping<Table4_WaferMango>("WaferMango", 50);
    waferCream = addTopping<Table4_WaferCream>("WaferCream", 100);
    cookies = addTopping<Table4_WaferCookies>("Cookies", 150);
    cherries = addTopping<Table4_WaferCherries>("Cherries", 200);
    cakeMango = addTopping<Table4_CakeMangoCream>("CakeMango", 250);
    pineApple = addTopping<Table4_CakePineApple>("PineApple", 300);
    buildMachines(table);
    engine.endBuild();
  }

  // Needs a fully built kitchen, since pastries and makerManager are filled in by the constructor.
  // The maker manager's step comes last, after the table has upgraded its items.
  void levelStart(Table& table) {
    pastries->upgradeItem();
    table.UpgradeAllItems();
    makerManager->afterLevelStart();
  }

 private:
  // Runs inside the build the constructor holds open. Both managers are linked with the table in
  // both directions before an oven, machine or holder is added to them.
  void buildMachines(Table& table) {
    makerManager = object("MakerManager").addComponent<MakerManager>();
    holderManager = object("HolderManager").addComponent<Table4_ReadyToServeItemHolderManager>();
    makerManager->table = &table;
    holderManager->table = &table;
    table.makerManager = makerManager;
    table.readyToServeItemHolderManager = holderManager;

    GameObject& oven = object("BrowniesOven", nullptr, {-300, 300});
    oven.addComponent<platform::Image>("browniesOven0");
    browniesOven = oven.addComponent<Table4_BrowniesOven>();
    // The oven, its tray and its holders all carry 98, two above the level 96 that SetUp gives the
    // economy. Change the three together, or the parts of one product line stop agreeing.
    addRing(*makerManager, *browniesOven, "brownies", oven, 98);
    browniesOven->upgradeImage = kitchen_fixture::levels("browniesOven");
    browniesOven->OvenCloseDoorSprite = kitchen_fixture::levels("doorClosed");
    browniesOven->OvenOpenDoorSprite = kitchen_fixture::levels("doorOpen");
    browniesOven->ovenDoor = object("Door", &oven).addComponent<platform::Image>();
    GameObject& raw = object("Raw", &oven);
    // The raw picture starts hidden, while unCookedImage still points at the Image on the inactive
    // object.
    raw.setActive(false);
    browniesOven->unCookedImage = raw.addComponent<platform::Image>();
    GameObject& tray = object("Brownies Tray", nullptr, {-300, 200});
    tray.addComponent<platform::Image>("browniesTray0");
    tray.addComponent<platform::SpriteAnimator>();
    browniesTray = tray.addComponent<Table4_Brownies>();
    browniesTray->table = &table;
    browniesTray->maker = browniesOven;
    browniesTray->isClickable = true;
    browniesTray->unlockLevelNo = 98;
    browniesTray->upgradeImages = kitchen_fixture::levels("browniesTray");
    browniesTray->upgradeTableImages = kitchen_fixture::levels("brownieServing");
    browniesTray->unCookedCookies = kitchen_fixture::levels("rawBrownies");
    // Completes a two-way link: the tray already names this oven as its maker. Swapping either one
    // in a test means resetting both pointers.
    browniesOven->readyToServeItem = browniesTray;
    for (int rank = 0; rank < 2; ++rank)
      browniesHolders.push_back(addHolder<Table4_BrowniesHolder>(
          *holderManager, "Brownies Holder " + std::to_string(rank), rank, float(-300 + 100 * rank),
          98));

    GameObject& machine = object("IceCreamMachine", nullptr, {300, 300});
    machine.addComponent<platform::Image>("iceCreamMachine0");
    iceCreamMachine = machine.addComponent<Table4_IceCreamMachine>();
    addRing(*makerManager, *iceCreamMachine, "iceCream", machine, 96);
    iceCreamMachine->upgradeImage = kitchen_fixture::levels("iceCreamMachine");
    GameObject& cup = object("Cup", &machine, {300, 300});
    cup.addComponent<platform::Image>("cup0");
    // No field is pointed at this child, unlike Filling below, so code that wants it has to go
    // through the cup's hierarchy and the object must stay in place.
    object("Inside", &cup).addComponent<platform::Image>();
    displayCup = cup.addComponent<Table4_IceCream>();
    displayCup->table = &table;
    displayCup->maker = iceCreamMachine;
    displayCup->isClickable = true;
    displayCup->upgradeImages = kitchen_fixture::levels("cup");
    displayCup->upgradeTableImages = kitchen_fixture::levels("iceCreamServing");
    displayCup->fillingImage = object("Filling", &cup).addComponent<platform::Image>();
    displayCup->fillingSprite = kitchen_fixture::levels("filling");
    iceCreamMachine->readyToServeItem = displayCup;
    for (int rank = 0; rank < 2; ++rank)
      iceCreamHolders.push_back(addHolder<Table4_IceCreamHolder>(
          *holderManager, "Ice Cream Holder " + std::to_string(rank), rank, float(300 + 100 * rank),
          96));

    GameObject& counter = object("Pastries", nullptr, {0, 300});
    counter.addComponent<platform::Image>("pastries0");
    counter.addComponent<platform::SpriteAnimator>();
    pastries = counter.addComponent<Table4_Pasteries>();
    pastries->table = &table;
    pastries->isClickable = true;
    pastries->unlockLevelNo = 99;
    pastries->upgradeImages = kitchen_fixture::levels("pastries");
    pastries->upgradeTableImages = kitchen_fixture::levels("pastryServing");
  }

  template <class T>
  T* addTopping(const std::string& name, float x) {
    T* tray = addAdOnTray<T>(*itemManager, name, x, 96);
    // Lets one helper serve trays with and without pictures for the two plate levels: for a type
    // lacking upgrade1Images the branch is dropped at compile time. Only upgrade1Images is tested,
    // so a type that has it must have upgrade2Images too or the build fails. For "WaferMango" the
    // names passed on are "WaferMangoOnMain1Plate" and "WaferMangoOnMain2Plate".
    if constexpr (requires { tray->upgrade1Images; }) {
      tray->upgrade1Images = kitchen_fixture::levels(name + "OnMain1Plate");
      tray->upgrade2Images = kitchen_fixture::levels(name + "OnMain2Plate");
    }
    return tray;
  }
};

class Table4Test : public ::testing::Test, public kitchen_fixture::KitchenWorld {
 protected:
  RecordingTable* table = nullptr;
  // Built in SetUp rather than as a plain member, because the kitchen has no default constructor
  // and needs a table that does not exist earlier.
  std::unique_ptr<Table4Kitchen> k;

  void SetUp() override {
    engine.beginBuild();
    addSingletons();
    // Set inside the build and before the table is added; the cake, wafer, topping and ice cream
    // parts carry the same 96.
    economy->levelNumber = 96;
    table = addLevelRun<RecordingTable>();
    engine.endBuild();
    k = std::make_unique<Table4Kitchen>(engine, *table);
  }

  // SetUp does not call this, so each test does so once its own changes are in place. The extra
  // frame lets the engine process what the level start set going.
  void start() {
    k->levelStart(*table);
    engine.runFrame();
  }

  // The piece the last tap took off `tray`, while it lasts.
  template <class T = CookingItem>
  T* pieceOf(CookingItem* tray) {
    // The tray remembers one clone, so a later tap that makes a new piece hides the earlier one
    // from this lookup. The result is null when there is no clone, when it has been destroyed, or
    // when it has no component of type T.
    platform::GameObject* copy = tray->itemClone.get();
    return copy && !copy->isDestroyed() ? copy->getComponent<T>() : nullptr;
  }

  // A piece of `tray` baked under the instant-bake booster.
  CookingItem* baked(CookingItem* tray) {
    // The booster goes on before the tap, so the piece is already under it when it reaches a
    // stove.
    k->stoveManager->activeInstantCooking();
    tap(tray);
    // Taken right after the tap and kept, so the check below concerns this very piece whatever the
    // tray's clone is 0.6 seconds later.
    CookingItem* piece = pieceOf(tray);
    runFor(0.6);
    // A failed expectation does not stop the function, and a fatal assertion cannot be used in one
    // that returns a value. The caller may therefore receive null or an unbaked piece along with
    // the recorded failure.
    EXPECT_TRUE(piece && piece->isCooked);
    return piece;
  }
};

}  // namespace table4_fixture
