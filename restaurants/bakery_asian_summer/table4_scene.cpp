#include "restaurants/bakery_asian_summer/table4_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/maker.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table4_machines.h"
#include "restaurants/bakery_asian_summer/table4_plates.h"
#include "restaurants/bakery_asian_summer/table4_stoves.h"
#include "restaurants/bakery_asian_summer/table4_table.h"
#include "restaurants/bakery_asian_summer/table4_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "Table 4" scene. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the restaurant's atlas.
// ================================================================================================

// ---- Level controller.
constexpr int kTutorialLevel = 96;  // the restaurant's first map level
// The levels that bring a new item, and the items in the order of the level data's unlock
// numbers (entry U of kUnlockItems is unlock U).
const std::vector<int> kUnlockItemTutorialLevels = {98,  99,  102, 104, 106, 108, 110,
                                                    112, 114, 115, 117, 119, 121, 123};
constexpr std::array<const char*, 14> kUnlockItems = {"Brownies Oven",
                                                      "Pastries Counter",
                                                      "Wafer Chocolate Tray",
                                                      "Cake Chocolate Cream Tray",
                                                      "Wafer Mango Tray",
                                                      "Cake Mango Cream Tray",
                                                      "Wafer Cream Tray",
                                                      "Cake Strawberry Cream Tray",
                                                      "Cookies Tray",
                                                      "Berries Tray",
                                                      "Wafer Strawberries Tray",
                                                      "Cake Strawberry Tray",
                                                      "Cherries Tray",
                                                      "Pineapple Tray"};
// The wafer stove that must not burn a wafer of a recipe's first level (its object name; the
// wafer stove reads its one-shot mark under this name).
constexpr const char* kWaferStove = "Wafer Stove";
const std::vector<StoveTutorialData> kStoveTutorials = {
    {kWaferStove, {96, 102, 106, 110, 114, 117, 121}}};

// ---- Batter trays and topping trays. Gate = first level the tray shows.
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kWaferTray = {"Wafer Tray", "wafer", {-760, -330, 0}, 96};
constexpr TrayValues kCakeTray = {"Cake Tray", "cake", {-560, -330, 0}, 96};
constexpr float kToppingStep = 95;  // x distance between the topping trays
constexpr Vec3 kFirstToppingAt = {-380, -440, 0};
constexpr TrayValues kToppings[] = {
    {kUnlockItems[2], "waferChocolate", {}, 102},      {kUnlockItems[4], "waferMango", {}, 106},
    {kUnlockItems[6], "waferCream", {}, 110},          {kUnlockItems[8], "cookies", {}, 114},
    {kUnlockItems[10], "waferStrawberry", {}, 117},    {kUnlockItems[12], "cherries", {}, 121},
    {kUnlockItems[3], "cakeChocolate", {}, 104},       {kUnlockItems[5], "cakeMango", {}, 108},
    {kUnlockItems[7], "cakeStrawberryCream", {}, 112}, {kUnlockItems[9], "berries", {}, 115},
    {kUnlockItems[11], "cakeStrawberry", {}, 119},     {kUnlockItems[13], "pineapple", {}, 123},
};

// ---- Ovens: three of each kind, ranks 0, 1, 2 (the stored counts unlock ranks 1 and 2). The
// wafer stoves drop their wafer in from kDropHeight above; the cake ovens take theirs at once.
constexpr int kOvensPerKind = 3;
constexpr Vec3 kWaferStoveAt = {-760, -80, 0};
constexpr Vec3 kCakeOvenAt = {-560, -80, 0};
constexpr float kOvenRowStep = 150;
constexpr float kDropHeight = 180;
const LevelSceneKit::StoveValues kOvens = {
    .gate = 96,
    .pieceScale = 0.9f,
    .ring = {"ovenRingCook", "ovenRingBurn"},
    .ringFill = {"ovenFillCook", "ovenFillBurn"},
    .ringTop = {"ovenTopCook", "ovenTopBurn"},
};
// The cake oven burns its cakes on every level (nothing in play changes this).
constexpr bool kCakeOvenSparesCakes = false;

// ---- Plates: three of each kind, ranks 0, 1, 2.
constexpr int kPlatesPerKind = 3;
constexpr Vec3 kWaferPlateAt = {-340, -170, 0};
constexpr Vec3 kCakePlateAt = {-340, 80, 0};
constexpr float kPlateColumnStep = 170;
constexpr Vec3 kItemsOffset = {0, 10, 0};

// ---- Ready items: the brownies oven (unlock 0) and the ice-cream machine with three holders
// each (ranks 0, 1, 2 = the stored machine level), the pastries counter (unlock 1).
constexpr Vec3 kBrowniesOvenAt = {420, 250, 0};
constexpr Vec3 kBrowniesTrayAt = {300, 170, 0};
constexpr int kBrowniesGate = 98;
constexpr Vec3 kBrowniesHolderAt = {600, 200, 0};
constexpr Vec3 kIceCreamMachineAt = {420, -20, 0};
constexpr int kIceCreamGate = 96;
constexpr Vec3 kIceCreamHolderAt = {600, -70, 0};
constexpr float kHolderColumnStep = 110;
constexpr int kHoldersPerMachine = 3;
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};
constexpr Vec3 kPastriesAt = {420, -260, 0};
constexpr int kPastriesGate = 99;
// An ice-cream order's three pictures in its bubble slot, from the slot's centre.
constexpr std::array<Vec3, 3> kIceCreamOrderOffsets = {{{-22, 0, 0}, {0, 6, 0}, {22, 0, 0}}};

// ---- The names of the dishes for the daily serve counters.
constexpr const char* kWaferDish = "CupCake";
constexpr const char* kCakeDish = "Cake";
constexpr const char* kBrowniesDish = "Brownies";
constexpr const char* kIceCreamDish = "IceCream";
constexpr const char* kPastriesDish = "Pastries";

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .counter =
        {
            // A dish's parts (plate, main item, two toppings) and one more place, which the
            // ice-cream order lays out on.
            .orderSlotPictures = 5,
        },
    // The objects by the index the hints use: 0-21 this kitchen (1 and 10 lie on the wafer stove
    // and the cake oven, whose names the stove marks use), then the shared steps' objects.
    .tutorial =
        {
            .objects = {"Wafer Tray",     "Wafer Stove Hint", "Wafer Plate",    kUnlockItems[2],
                        kUnlockItems[4],  kUnlockItems[6],    kUnlockItems[8],  kUnlockItems[10],
                        kUnlockItems[12], "Cake Tray",        "Cake Oven Hint", "Cake Plate",
                        kUnlockItems[3],  kUnlockItems[7],    kUnlockItems[5],  kUnlockItems[9],
                        kUnlockItems[11], kUnlockItems[13],   "Brownies Tray",  "Ice Cream",
                        kUnlockItems[1],  "Brownies Holder",  "Instant cook",   "Candy",
                        "Pause Button",   "Pause Button"},
            // The cupcake step never runs here: it points at the pineapple tray.
            .shared = {.cupCake = 17,
                       .boosters = 22,
                       .candy = 23,
                       .pauseButton = 24,
                       .pauseButtonBoost = 25,
                       .sideTarget = -1},
        },
};

// ================================================================================================

class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  void build() {
    // The level controller first: its start must come before the ice-cream machine's.
    bakery_ = object("Table", nullptr).addComponent<Table4>();
    table_ = bakery_;
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<Table4_CustomerManager, Table4_StoveManager, Table4_ItemManager,
                  Table4_PlateManager, Table4_ReadyToServeItemHolderManager>();
    static_cast<Table4_ReadyToServeItemHolderManager*>(holders_)->table = table_;
    buildCounter<Table4_Customer>();
    layOutIceCreamOrders();
    buildInterface();
    buildResult();
    buildRescueItems();
    buildTrays();
    buildOvens();
    buildPlates();
    buildBrowniesOven();
    buildIceCreamMachine();
    buildPastries();
    buildOrderImages();
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Table4_Tutorials>();
  }

 private:
  Table4* bakery_ = nullptr;

  void layOutIceCreamOrders() {
    for (const auto& ref : customers_->customer) {
      auto* c = dynamic_cast<Table4_Customer*>(ref.get());
      if (!c) continue;
      std::vector<platform::Ref<GameObject>>* lists[] = {&c->Order1Position, &c->Order2Position,
                                                         &c->Order3Position};
      for (size_t s = 0; s < c->orders.size() && s < 3; ++s) {
        GameObject* slot = c->orders[s].get();
        for (size_t k = 0; k < kIceCreamOrderOffsets.size(); ++k)
          lists[s]->emplace_back(&object("IceCream Place " + std::to_string(k), slot,
                                         slot->position() + kIceCreamOrderOffsets[k]));
      }
    }
  }

  template <class T>
  void topping(size_t index) {
    TrayValues v = kToppings[index];
    v.at = kFirstToppingAt + Vec3{kToppingStep * float(index), 0, 0};
    T* item = itemTray<T>(v);
    if constexpr (requires { item->upgrade1Images; }) {
      // On a wafer or cake of level 1 or 2 the topping takes that look, by its own level.
      item->upgrade1Images = perLevel(std::string(v.art) + "OnPlateMain1_");
      item->upgrade2Images = perLevel(std::string(v.art) + "OnPlateMain2_");
    }
  }

  void buildTrays() {
    addCookingStates(*itemTray<Table4_wafer>(kWaferTray), kWaferTray);
    addCookingStates(*itemTray<Table4_Cake>(kCakeTray), kCakeTray);
    topping<Table4_WaferChoculateCream>(0);
    topping<Table4_WaferMango>(1);
    topping<Table4_WaferCream>(2);
    topping<Table4_WaferCookies>(3);
    topping<Table4_Waferstrawberries>(4);
    topping<Table4_WaferCherries>(5);
    topping<Table4_CakeChoculateCream>(6);
    topping<Table4_CakeMangoCream>(7);
    topping<Table4_CakeStraberry_Cream>(8);
    topping<Table4_CakeBerrie>(9);
    topping<Table4_CakeStrawberry>(10);
    topping<Table4_CakePineApple>(11);
  }

  template <class T>
  T* oven(const std::string& kind, const char* art, Vec3 at, int rank, float dropHeight) {
    const std::string name = ranked(kind, rank);
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>(art);
    auto* s = o.addComponent<T>();
    addStovePieces(*s, at, rank, kOvens, dropHeight);
    s->counterChild1Images = kOvens.ringTop;
    s->stoveManager = stoves_;
    if (rank == 0) object(kind + " Hint", &o, at);
    return s;
  }

  void buildOvens() {
    for (int r = 0; r < kOvensPerKind; ++r) {
      const Vec3 step{0, -kOvenRowStep * float(r), 0};
      oven<Table4_Wafertoves>(kWaferStove, "waferStove", kWaferStoveAt + step, r, kDropHeight);
      oven<Table4_CakeStove>("Cake Oven", "cakeOven", kCakeOvenAt + step, r, 0)->isTutorialLevel =
          kCakeOvenSparesCakes;
    }
  }

  template <class T>
  void plate(const std::string& kind, const char* picture, const char* dish, Vec3 at, int rank) {
    const std::string name = ranked(kind, rank);
    T* p = LevelSceneKit::plate<T>(name, picture, at, rank, kItemsOffset);
    p->plateManager = plates_;
    p->mainItemName = dish;
  }

  void buildPlates() {
    for (int r = 0; r < kPlatesPerKind; ++r) {
      const Vec3 step{kPlateColumnStep * float(r), 0, 0};
      plate<Table4_WaferPlates>("Wafer Plate", "waferPlate", kWaferDish, kWaferPlateAt + step, r);
      plate<Table4_CakePlate>("Cake Plate", "cakePlate", kCakeDish, kCakePlateAt + step, r);
    }
  }

  template <class T>
  void holders(const std::string& kind, Vec3 at, int gate) {
    holderRow<T>(kind, at, kHolderColumnStep, gate, kHolders, kHoldersPerMachine);
  }

  void buildBrowniesOven() {
    GameObject& o = object(kUnlockItems[0], kitchen_, kBrowniesOvenAt);
    o.addComponent<Image>("browniesOven0");
    auto* oven = o.addComponent<Table4_BrowniesOven>();
    addMakerPieces(*oven);
    oven->unlockAtLevel = kBrowniesGate;
    oven->upgradeImage = perLevel("browniesOven");
    oven->OvenCloseDoorSprite = perLevel("browniesDoorClosed");
    oven->OvenOpenDoorSprite = perLevel("browniesDoorOpen");
    oven->ovenDoor = image(o, "Door", "browniesDoorOpen0");
    oven->unCookedImage = image(o, "Raw Brownies");
    oven->unCookedImage->gameObject()->setActive(false);
    auto* smoke = object("Smoke", &o, kBrowniesOvenAt).addComponent<platform::ParticleSystem>();
    smoke->setPlayOnEnable(false);
    oven->cookingSmoke = smoke;

    GameObject& t = object("Brownies Tray", kitchen_, kBrowniesTrayAt);
    t.addComponent<Image>("browniesTray0");
    t.addComponent<platform::SpriteAnimator>();
    auto* tray = t.addComponent<Table4_Brownies>();
    tray->table = table_;
    tray->maker = oven;
    tray->isClickable = true;
    tray->unlockLevelNo = kBrowniesGate;
    tray->mainItemName = kBrowniesDish;
    tray->upgradeImages = perLevel("browniesTray");
    tray->upgradeTableImages = perLevel("browniesServing");
    tray->unCookedCookies = perLevel("browniesRaw");
    oven->readyToServeItem = tray;
    holders<Table4_BrowniesHolder>("Brownies Holder", kBrowniesHolderAt, kBrowniesGate);
  }

  void buildIceCreamMachine() {
    GameObject& o = object("Ice Cream Machine", kitchen_, kIceCreamMachineAt);
    o.addComponent<Image>("iceCreamMachine0");
    auto* machine = o.addComponent<Table4_IceCreamMachine>();
    addMakerPieces(*machine);
    machine->unlockAtLevel = kIceCreamGate;
    machine->isLocked = false;  // it starts itself; a locked machine would never pour
    machine->upgradeImage = perLevel("iceCreamMachine");

    GameObject& c = object("Ice Cream", &o, kIceCreamMachineAt);
    c.addComponent<Image>("iceCreamCup0");
    image(c, "Inside", "iceCreamInside");
    auto* cup = c.addComponent<Table4_IceCream>();
    cup->table = table_;
    cup->maker = machine;
    cup->isClickable = true;
    cup->mainItemName = kIceCreamDish;
    cup->upgradeImages = perLevel("iceCreamCup");
    cup->upgradeTableImages = perLevel("iceCreamServing");
    cup->fillingImage = image(c, "Filling");
    cup->fillingSprite = perLevel("iceCreamFilling");
    machine->readyToServeItem = cup;
    holders<Table4_IceCreamHolder>("Ice Cream Holder", kIceCreamHolderAt, kIceCreamGate);
  }

  void buildPastries() {
    GameObject& o = object(kUnlockItems[1], kitchen_, kPastriesAt);
    o.addComponent<Image>("pastries0");
    o.addComponent<platform::SpriteAnimator>();
    auto* counter = o.addComponent<Table4_Pasteries>();
    counter->table = table_;
    counter->isClickable = true;
    counter->unlockLevelNo = kPastriesGate;
    counter->mainItemName = kPastriesDish;
    counter->upgradeImages = perLevel("pastries");
    counter->upgradeTableImages = perLevel("pastriesServing");
    bakery_->pestries = counter;
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).addComponent<Table4_OrderImagesHandler>();
    h->Table4_WaferSprites = perLevel("waferOrder");
    h->Table4_WaferChoulateSprite = perLevel("waferChocolateOrder");
    h->Table4_WaferMangoSprite = perLevel("waferMangoOrder");
    h->Table4_WaferCreamSprite = perLevel("waferCreamOrder");
    h->Table4_WaferCookiesSprite = perLevel("cookiesOrder");
    h->Table4_WaferStrawberrySprite = perLevel("waferStrawberryOrder");
    h->Table4_WaferCherriesSprite = perLevel("cherriesOrder");
    h->Table4_CakeSprites = perLevel("cakeOrder");
    h->Table4_CakeChoculatecreamSprites = perLevel("cakeChocolateOrder");
    h->Table4_CakeMangoCreamSprites = perLevel("cakeMangoOrder");
    h->Table4_CakeStrawberryCreamSprites = perLevel("cakeStrawberryCreamOrder");
    h->Table4_CakeberriesSprites = perLevel("berriesOrder");
    h->Table4_CakestrawberrySprites = perLevel("cakeStrawberryOrder");
    h->Table4_CakePineApppleSprites = perLevel("pineappleOrder");
    h->Table4_BrwoniesSprites = perLevel("browniesOrder");
    h->Table4_iceCreamSprites = perLevel("iceCreamOrder");
    h->Table4_PastriesSprites = perLevel("pastriesOrder");
    h->table4CakePlateSprite = "cakePlateOrder";
    h->table4WaferPlateSprite = "waferPlateOrder";
    table_->orderImagesHandler = h;
  }
};

}  // namespace

void buildTable4Scene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
