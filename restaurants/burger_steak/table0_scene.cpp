#include "restaurants/burger_steak/table0_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/maker.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_items.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table0_machines.h"
#include "restaurants/burger_steak/table0_plates.h"
#include "restaurants/burger_steak/table0_stoves.h"
#include "restaurants/burger_steak/table0_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "Table 0" scene. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the restaurant's atlas.
// ================================================================================================

// ---- Level controller.
constexpr int kTutorialLevel = 1;  // the restaurant's (and the map's) first level
// The levels that bring a new item (their job 1 teaches its dish first). The order of
// kUnlockItems is the unlock numbers of the level data: 0 salad, 1 cheese, 2 sauce, 3 chicken,
// 4 fries.
const std::vector<int> kUnlockItemTutorialLevels = {3, 5, 7, 9, 10};
constexpr std::array<const char*, 5> kUnlockItems = {"Salad Tray", "Cheese Tray", "Sauce Tray",
                                                     "Chicken Tray", "Fryer"};
// The burgers are taught on these levels; a stove listed here keeps the level's first patty from
// burning while the player follows the hints (only the shipped kitchen reads the mark, see the
// table of differences below).
const std::vector<StoveTutorialData> kStoveTutorials = {{"Patty Stove", {1, 3, 5, 7}}};

// ---- Trays. Gate = first level the tray shows.
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kBunTray = {"Bun Tray", "bun", {-780, -400, 0}, 1};
constexpr TrayValues kPattyTray = {"Patty Tray", "patty", {-600, -400, 0}, 1};
constexpr TrayValues kSaladTray = {kUnlockItems[0], "salad", {-330, -430, 0}, 3};
constexpr TrayValues kCheeseTray = {kUnlockItems[1], "cheese", {-170, -430, 0}, 5};
constexpr TrayValues kSauceTray = {kUnlockItems[2], "sauce", {-10, -430, 0}, 7};

// ---- Patty stoves: four, two usable from the start (rank 0) and one more per stove upgrade
// step (ranks 1 and 2). The rank-0 stoves carry the level gate.
constexpr std::array<int, 4> kStoveRanks = {0, 0, 1, 2};
constexpr Vec3 kFirstStoveAt = {-780, -120, 0};
constexpr float kStoveColumnStep = 180;  // x distance between neighbouring stoves
const LevelSceneKit::StoveValues kStoves = {
    .gate = 1,
    .pieceScale = 0.9f,
    .ring = {"stoveRingCook", "stoveRingBurn"},
    .ringFill = {"stoveFillCook", "stoveFillBurn"},
    .ringTop = {"stoveTopCook", "stoveTopBurn"},
};

// ---- Burger plates: four, two from the start and one more per plate upgrade step. Bought plates
// come first in the search.
constexpr std::array<int, 4> kPlateRanks = {0, 0, 1, 2};
// Which plates carry the event's ticket (seen only while the ticket pass runs, on the new kitchen,
// whose bun shows it).
constexpr std::array<bool, 4> kPlateCarriesTicket = {true, false, true, false};
constexpr Vec3 kFirstPlateAt = {-300, -200, 0};
constexpr float kPlateColumnStep = 170;
constexpr Vec3 kItemsOffset = {0, 12, 0};  // where the bun and what goes on it lie
constexpr const char* kBottomBun = "bunBottom";

// ---- Drink machines and their holders: one of each from the start, one more of each per drink
// machine upgrade step (ranks 0, 1, 2 = the stored drink machine level).
constexpr int kDrinkMachines = 3;
constexpr Vec3 kFirstDrinkMachineAt = {380, 240, 0};
constexpr float kDrinkMachineStep = 120;
constexpr Vec3 kFirstDrinkHolderAt = {380, 100, 0};
constexpr float kHolderColumnStep = 110;
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};

// ---- Fryer (locked up to level 8, shown from level 10) and its three holders (ranks 0, 1, 2 =
// the stored fryer level; the first is shown from level 10).
constexpr Vec3 kFryerAt = {420, -140, 0};
constexpr int kFryerGate = 10;
constexpr Vec3 kFirstFriesHolderAt = {600, -180, 0};
constexpr int kFriesHolderGate = 10;

// ---- Chicken tray and its three holders (ranks 0, 1, 2 = the stored chicken price level).
constexpr Vec3 kChickenTrayAt = {180, -420, 0};
constexpr int kChickenGate = 9;
constexpr Vec3 kFirstChickenHolderAt = {600, -360, 0};

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .binAt = {860, -440, 0},
    .counter =
        {
            // A dish's parts: plate, bottom bun, patty, bun and three add-ons.
            .orderSlotPictures = 7,
        },
    .ui =
        {
            .sideTargetName = "SideTargetIcon",  // tutorial object 17
        },
    // Their tutorials take the level after the stored highest completed level equals these
    // numbers (the cupcake on 8, the candy on 15), clear of the dish tutorial levels.
    .rescue =
        {
            .cupCakeTutorialLevel = 7,
            .ownTapLayers = true,
        },
    // The objects by the index the hints use (0-11 this kitchen, 12 cupcake, 13 boosters, 14
    // candy, 15 and 16 the pause button, the last one the side target). The drink hint points at
    // the first drink holder, where the drink to tap arrives (the drinks themselves are made
    // during the level).
    .tutorial =
        {
            .objects = {"Bun Tray", "Patty Tray", "Patty Stove", "Burger Plate", "Drink Holder",
                        kUnlockItems[0], kUnlockItems[1], kUnlockItems[2], kUnlockItems[3],
                        kUnlockItems[4], "Fries Holder", "Chicken Holder", "CupCake",
                        "Instant cook", "Candy", "Pause Button", "Pause Button", "SideTargetIcon"},
            .shared = {.cupCake = 12,
                       .boosters = 13,
                       .candy = 14,
                       .pauseButton = 15,
                       .pauseButtonBoost = 16,
                       .sideTarget = -1},  // -1: the last entry
        },
};

// ================================================================================================
// The two builds of the scene. Everything above is shared; this is all that differs:
//
//   point                    shipped (Table00 set)              classic (Table0 set)
//   patty stoves             drop in from kDropInHeight above   placed at once
//   stove tutorial marks     kStoveTutorials (one patty on a    none: a classic patty never burns
//                            tutorial level does not burn)      on level 1 and the mark is unread
//   drink machines           front picture and particles by     neither
//                            their level
//   chicken tray set-up      by the item manager at level       when the tray wakes
//                            start, as well
//   chicken holder gate      on the first holder                on every holder
//
// and the class of every station, listed per build below (the line and side stations tell their
// own differences, table0_line.h and table0_machines.h).
// ================================================================================================

struct BuildValues {
  float dropInHeight;       // 0: the stoves have no drop position
  bool stoveTutorialMarks;  // the level controller gets kStoveTutorials
};

struct ShippedKitchen {
  static constexpr BuildValues values{180, true};
  using Level = Table00;
  using Customers = Table00_CustomerManager_New;
  using Items = Table00_ItemManager_New;
  using Stoves = Table00_StoveManager_New;
  using Plates = Table00_PlateManager_New;
  using Holders = Table00_ReadyToServeItemHolderManager_New;
  using OrderImages = Table00_OrderImagesHandler;
  using PattyTray = Table00PattyBurger;
  using BunTray = Table00BurgerBread;
  using SaladTray = Table00TomatoSalad;
  using CheeseTray = Table00Cheez;
  using SauceTray = Table00Sauce;
  using PattyStove = Table00_PattyStove;
  using BurgerPlate = Table00BurgerPlate;
  using DrinkMachine = Table00_ColdDrinkMachine;
  using Drink = Table00_ColdDrink;
  using DrinkHolder = Table00_ColdDrinkHolder;
  using Fryer = Table00_FriesMaker;
  using Fries = Table00_Fries;
  using FriesHolder = Table00_FriesHolder;
  using ChickenHolder = Table00_ChickenHolder;
};

struct ClassicKitchen {
  static constexpr BuildValues values{0, false};
  using Level = Table0;
  using Customers = Table0_CustomerManager_New;
  using Items = Table0_ItemManager_New;
  using Stoves = Table0_StoveManager_New;
  using Plates = Table0_PlateManager_New;
  using Holders = Table0_ReadyToServeItemHolderManager_New;
  using OrderImages = Table0_OrderImagesHandler;
  using PattyTray = Table0_Patty_Burger;
  using BunTray = Table0_BurgerBread;
  using SaladTray = Table0TomatoSalad;
  using CheeseTray = Table0Cheez;
  using SauceTray = Table0Sauce;
  using PattyStove = Table0_PattyStove;
  using BurgerPlate = Table0BurgerPlate;
  using DrinkMachine = Table0_ColdDrinkMachine;
  using Drink = Table0_ColdDrink;
  using DrinkHolder = Tabl0_ColdDrinkHolder;
  using Fryer = Table0_FriesMaker;
  using Fries = Table0_Fries;
  using FriesHolder = Table0_FriesHolder;
  using ChickenHolder = Tabl0_ChickenHolder;
};

// ================================================================================================

// "Patty Stove", "Patty Stove 2", ...: the first of each kind keeps the plain name the tutorial
// and the stove marks use.
std::string numbered(const std::string& kind, size_t index) {
  return index == 0 ? kind : kind + " " + std::to_string(index + 1);
}

// The kitchen of one build, of the classes that build lists.
template <class Kitchen>
class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  void build() {
    // The level controller first: its start (the kitchen set-up) must come before the drink
    // machines start their first run.
    table_ = object("Table", nullptr).template addComponent<typename Kitchen::Level>();
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    if (Kitchen::values.stoveTutorialMarks) table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<typename Kitchen::Customers, typename Kitchen::Stoves, typename Kitchen::Items,
                  typename Kitchen::Plates, typename Kitchen::Holders>();
    buildCounter();
    buildInterface();
    buildResult();
    buildRescueItems();
    buildTrays();
    buildStoves();
    buildPlates();
    buildDrinkMachines();
    buildFryer();
    buildChicken();
    buildOrderImages();
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Table0Tutorials>();
  }

 private:
  void buildTrays() {
    addCookingStates(*itemTray<typename Kitchen::PattyTray>(kPattyTray), kPattyTray);
    itemTray<typename Kitchen::BunTray>(kBunTray);
    itemTray<typename Kitchen::SaladTray>(kSaladTray);
    itemTray<typename Kitchen::CheeseTray>(kCheeseTray);
    itemTray<typename Kitchen::SauceTray>(kSauceTray);
  }

  void buildStoves() {
    for (size_t i = 0; i < kStoveRanks.size(); ++i) {
      const int rank = kStoveRanks[i];
      const Vec3 at = kFirstStoveAt + Vec3{kStoveColumnStep * float(i), 0, 0};
      GameObject& o = object(numbered("Patty Stove", i), kitchen_, at);
      o.addComponent<Image>("stove");
      auto* s = o.addComponent<typename Kitchen::PattyStove>();
      addStovePieces(*s, at, rank, kStoves, Kitchen::values.dropInHeight);
      s->counterChild1Images = kStoves.ringTop;
      s->isFree = rank == 0;
      s->stoveManager = stoves_;
    }
  }

  void buildPlates() {
    for (size_t i = 0; i < kPlateRanks.size(); ++i) {
      const Vec3 at = kFirstPlateAt + Vec3{kPlateColumnStep * float(i), 0, 0};
      auto* p = plate<typename Kitchen::BurgerPlate>(numbered("Burger Plate", i), "burgerPlate", at,
                                                     kPlateRanks[i], kItemsOffset);
      p->centerPosPlate = &object("Centre", p->gameObject(), at + kItemsOffset);
      if (kPlateCarriesTicket[i]) carryTicket(*p);
      p->lowerBreadImage = kBottomBun;
      p->plateManager = plates_;
    }
  }

  template <class T>
  T* holder(const std::string& name, Vec3 at, int rank, int gate) {
    T* h = LevelSceneKit::holder<T>(name, at, rank, gate, kHolders);
    h->isLocked = true;  // until the level start finds its station upgraded far enough
    h->table = table_;
    h->readyToServeItemHolderManager = holders_;
    if (rank > 0) h->gameObject()->setActive(false);
    return h;
  }

  void buildDrinkMachines() {
    // One pouring stream per machine; a machine stops its own (by rank) after a run.
    std::vector<platform::Ref<GameObject>> pouring;
    std::vector<GameObject*> machines;
    for (int r = 0; r < kDrinkMachines; ++r) {
      const Vec3 at = kFirstDrinkMachineAt + Vec3{kDrinkMachineStep * float(r), 0, 0};
      GameObject& o = object(numbered("Drink Machine", size_t(r)), kitchen_, at);
      o.addComponent<Image>("drinkMachine");
      machines.push_back(&o);
      pouring.emplace_back(&object("Pouring", &o, at + Vec3{0, -30, 0}));
    }
    for (int r = 0; r < kDrinkMachines; ++r) {
      GameObject& o = *machines[size_t(r)];
      const Vec3 at = o.position();
      auto* m = o.addComponent<typename Kitchen::DrinkMachine>();
      addMakerPieces(*m);
      m->unlockNumber = r;  // its rank: it works once the drink machine level reaches it
      m->isLocked = r > 0;
      if (r > 0) o.setActive(false);
      m->poringImages = pouring;
      m->glassInMachine = image(o, "Glass", "drinkGlass0");
      m->glassInMachineUpgrades = perLevel("drinkGlass");
      if constexpr (requires { m->fronSprites; }) {
        m->front = image(o, "Front", "drinkMachineFront0");
        m->fronSprites = perLevel("drinkMachineFront");
        for (int level = 0; level < 3; ++level) {
          auto* p = object("Bubbles" + std::to_string(level), &o, at)
                        .template addComponent<platform::ParticleSystem>();
          p->setPlayOnEnable(false);
          m->particles.emplace_back(p);
        }
      }

      GameObject& glass = object("Drink", &o, at);
      glass.addComponent<Image>("drinkInMachine0");
      image(glass, "Inside", "drinkFill0")->setFillAmount(0);
      auto* drink = glass.addComponent<typename Kitchen::Drink>();
      drink->table = table_;
      drink->maker = m;
      drink->isClickable = true;
      drink->isDrink = true;
      drink->upgradeImages = perLevel("drinkInMachine");
      drink->upgradeTableImages = perLevel("drinkServing");
      drink->fillImages = perLevel("drinkFill");
      m->readyToServeItem = drink;
    }
    for (int r = 0; r < kDrinkMachines; ++r)
      holder<typename Kitchen::DrinkHolder>(
          numbered("Drink Holder", size_t(r)),
          kFirstDrinkHolderAt + Vec3{kHolderColumnStep * float(r), 0, 0}, r, 0);
  }

  void buildFryer() {
    GameObject& o = object(kUnlockItems[4], kitchen_, kFryerAt);
    o.addComponent<Image>("fryer0");
    auto* fryer = o.addComponent<typename Kitchen::Fryer>();
    addMakerPieces(*fryer);
    fryer->unlockAtLevel = kFryerGate;
    fryer->upgradeImage = perLevel("fryer");
    fryer->isLocked = true;  // opened by the kitchen from level 9 on
    fryer->isClickable = true;
    GameObject& basket = object("Fries", &o, kFryerAt);
    basket.addComponent<Image>("friesInFryer0");
    image(basket, "Inside", "friesCooked0")->setAlpha(0);
    auto* fries = basket.addComponent<typename Kitchen::Fries>();
    fries->table = table_;
    fries->maker = fryer;
    fries->isClickable = true;
    fries->unlockLevelNo = kFryerGate;
    fries->upgradeImages = perLevel("friesInFryer");
    fries->upgradeTableImages = perLevel("friesServing");
    fries->cookedFries = perLevel("friesCooked");
    fryer->readyToServeItem = fries;
    for (int r = 0; r < 3; ++r) {
      auto* h = holder<typename Kitchen::FriesHolder>(
          numbered("Fries Holder", size_t(r)),
          kFirstFriesHolderAt + Vec3{kHolderColumnStep * float(r), 0, 0}, r,
          r == 0 ? kFriesHolderGate : 0);
      h->upgradeImages = perLevel("friesHolder");
    }
  }

  void buildChicken() {
    GameObject& o = object(kUnlockItems[3], kitchen_, kChickenTrayAt);
    o.addComponent<Image>("chickenTray0");
    auto* chicken = o.addComponent<Table0_Chicken>();
    chicken->table = table_;
    chicken->isClickable = true;
    chicken->unlockLevelNo = kChickenGate;
    chicken->upgradeImages = perLevel("chickenTray");
    chicken->upgradeTableImages = perLevel("chickenServing");
    // The shipped item manager sets the chicken tray up again at level start.
    auto* items = static_cast<typename Kitchen::Items*>(items_);
    if constexpr (requires { items->chicken; }) items->chicken = chicken;
    for (int r = 0; r < 3; ++r)
      holder<typename Kitchen::ChickenHolder>(
          numbered("Chicken Holder", size_t(r)),
          kFirstChickenHolderAt + Vec3{kHolderColumnStep * float(r), 0, 0}, r, kChickenGate);
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).template addComponent<typename Kitchen::OrderImages>();
    h->pattySprite = perLevel("pattyOrder");
    h->coldDrinkSprite = perLevel("drinkOrder");
    h->tomatoSaladSprite = perLevel("saladOrder");
    h->burgerBreadSprite = perLevel("bunOrder");
    h->CheeseSprites = perLevel("cheeseOrder");
    h->sauceSprite = perLevel("sauceOrder");
    h->chicken = perLevel("chickenOrder");
    h->fries = perLevel("friesOrder");
    h->BurgerPlateSprites = "burgerPlateOrder";
    h->BurgerBottomSprite = "bunBottomOrder";
    table_->orderImagesHandler = h;
  }
};

template <class Kitchen>
void build(platform::Engine& engine) {
  engine.beginBuild();
  Builder<Kitchen>(engine).build();
  engine.endBuild();
}

}  // namespace

void buildTable0Scene(platform::Engine& engine) {
  build<ShippedKitchen>(engine);
}

void buildTable0ClassicScene(platform::Engine& engine) {
  build<ClassicKitchen>(engine);
}
