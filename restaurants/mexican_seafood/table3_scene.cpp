#include "restaurants/mexican_seafood/table3_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/maker.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table3_items.h"
#include "restaurants/mexican_seafood/table3_level.h"
#include "restaurants/mexican_seafood/table3_machines.h"
#include "restaurants/mexican_seafood/table3_plates.h"
#include "restaurants/mexican_seafood/table3_stoves.h"
#include "restaurants/mexican_seafood/table3_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "Table 3" scene. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the restaurant's atlas.
// ================================================================================================

// ---- Level controller.
constexpr int kTutorialLevel = 56;  // the restaurant's first map level
// The levels that bring a new item (their job 1 teaches its dish first), and the objects the
// level data's unlock numbers 0 to 13 name, in that order (the octopus's entry is its tray,
// which shows with the octopus stove).
const std::vector<int> kUnlockItemTutorialLevels = {58, 60, 61, 63, 64, 66, 68,
                                                    70, 72, 74, 76, 78, 80};
constexpr std::array<const char*, 14> kUnlockItems = {
    "Octopus Tray",       "Octopus Salad Tray", "Skewer Machine", "Ice Cream Machine",
    "Lemon Sauce Tray",   "Tomato Tray",        "Biscuits Tray",  "Potato Tray",
    "Garlic Sauce Tray",  "Onion Tray",         "Cream Tray",     "Cucumber Tray",
    "Octopus Lemon Tray", "Cherry Tray"};
// The octopus stove's first cook of a taught octopus level does not burn (the crabs of level 56
// never burn: the pot sees to that itself).
const std::vector<StoveTutorialData> kStoveTutorials = {{"Octopus Stove", {58, 68, 78}}};

// ---- Trays. Gate = first level the tray shows; the crab tray shows on every level.
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kCrabTray = {"Crab Tray", "crab", {-780, -330, 0}, 56};
constexpr TrayValues kOctopusTray = {"Octopus Tray", "octopus", {-600, -330, 0}, 58};
constexpr TrayValues kLemonSauceTray = {kUnlockItems[4], "lemonSauce", {-420, -440, 0}, 63};
constexpr TrayValues kGarlicSauceTray = {kUnlockItems[8], "garlicSauce", {-300, -440, 0}, 70};
constexpr TrayValues kSaladTray = {kUnlockItems[1], "octopusSalad", {-180, -440, 0}, 58};
constexpr TrayValues kPotatoTray = {kUnlockItems[7], "octopusPotato", {-60, -440, 0}, 68};
constexpr TrayValues kOctopusLemonTray = {kUnlockItems[12], "octopusLemon", {60, -440, 0}, 78};
constexpr TrayValues kBiscuitsTray = {kUnlockItems[6], "biscuits", {200, -440, 0}, 66};
constexpr TrayValues kCreamTray = {kUnlockItems[10], "cream", {320, -440, 0}, 74};
constexpr TrayValues kCherryTray = {kUnlockItems[13], "cherry", {440, -440, 0}, 80};
constexpr TrayValues kTomatoTray = {kUnlockItems[5], "tomato", {580, -440, 0}, 64};
constexpr TrayValues kOnionTray = {kUnlockItems[9], "onion", {700, -440, 0}, 72};
constexpr TrayValues kCucumberTray = {kUnlockItems[11], "cucumber", {820, -440, 0}, 76};

// ---- The crab pot (one, free and unlocked; its bought level is the extra crabs per pot) and
// three octopus stoves, ranks 0, 1, 2 (the stored stove count unlocks ranks 1 and 2). Pieces drop
// in from kStoveDropHeight above.
constexpr Vec3 kCrabPotAt = {-780, -80, 0};
constexpr Vec3 kOctopusStoveAt = {-600, -80, 0};
constexpr float kStoveRowStep = 150;
constexpr float kStoveDropHeight = 180;
constexpr int kOctopusStoves = 3;
const LevelSceneKit::StoveValues kStoves = {
    .gate = 56,
    .pieceScale = 0.9f,
    .ring = {"stoveRingCook", "stoveRingBurn"},
    .ringFill = {"stoveFillCook", "stoveFillBurn"},
    .ringTop = {"stoveTopCook", "stoveTopBurn"},
};
// The octopus stove of rank 0 opens with its level; the bought ones only by their count.
constexpr int kBoughtStoveGate = 1000;

// ---- Plates: three crab and three octopus plates, ranks 0, 1, 2.
constexpr int kPlatesPerKind = 3;
constexpr Vec3 kCrabPlateAt = {-360, -170, 0};
constexpr Vec3 kOctopusPlateAt = {-360, 60, 0};
constexpr float kPlateColumnStep = 160;
constexpr Vec3 kItemsOffset = {0, 10, 0};
// The daily serve counters' names of the dishes.
constexpr const char* kCrabDish = "Crab";
constexpr const char* kOctopusDish = "Octopus";
constexpr const char* kIceCreamDish = "IceCream";
constexpr const char* kSkewerDish = "Kebab";

// ---- Machines and their holders: three each, ranks 0, 1, 2 (the cup and juice holders open by
// their machine's level, the skewer holders by the bought skewer-plate count).
constexpr Vec3 kIceCreamMachineAt = {200, -60, 0};
constexpr Vec3 kCupHolderAt = {360, -120, 0};
constexpr Vec3 kSkewerMachineAt = {200, 140, 0};
constexpr Vec3 kSkewerHolderAt = {360, 90, 0};
constexpr Vec3 kJuicerAt = {620, 250, 0};
constexpr Vec3 kJuiceHolderAt = {620, 120, 0};
constexpr float kHolderColumnStep = 100;
constexpr int kIceCreamGate = 61;
constexpr int kSkewerGate = 60;
constexpr int kJuiceGate = 56;
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};
// The ice-cream machine's flip-book: this many frames per machine level.
constexpr int kFlipBookFrames = 6;
// The display skewer on its machine takes taps (the skewers made from it keep that); the display
// cup does not (the machine makes its cups tappable).
constexpr bool kDisplaySkewerTappable = true;

// ---- Scenery: the boat crosses from its place to kBoatXValue.
constexpr Vec3 kBoatAt = {-1100, 470, 0};
constexpr float kBoatXValue = 1100;

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .counter =
        {
            .orderSlotPictures = 5,  // a dish's parts: plate, main item and up to three add-ons
        },
    // The objects by the index the hints use (0-21 this kitchen), then those of the steps every
    // restaurant shares (cupcake, boosters, candy and the pause button).
    .tutorial =
        {
            .objects = {kCrabTray.name,
                        "Crab Pot",
                        "Crab Plate",
                        "",
                        kOctopusTray.name,
                        kOctopusLemonTray.name,
                        "Octopus Stove",
                        "Octopus Plate",
                        kGarlicSauceTray.name,
                        kLemonSauceTray.name,
                        kPotatoTray.name,
                        kSaladTray.name,
                        kCherryTray.name,
                        kCreamTray.name,
                        kBiscuitsTray.name,
                        kCucumberTray.name,
                        kOnionTray.name,
                        kTomatoTray.name,
                        "Ice Cream Machine",
                        "Cup Holder",
                        "Skewer Machine",
                        "Skewer Holder",
                        "CupCake",
                        "Instant cook",
                        "Candy",
                        "Pause Button",
                        "Pause Button"},
            .shared = {.cupCake = 22,
                       .boosters = 23,
                       .candy = 24,
                       .pauseButton = 25,
                       .pauseButtonBoost = 26,
                       .sideTarget = -1},  // -1: the last entry
        },
};

// ================================================================================================

class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  void build() {
    // The level controller first: its start must come before the juicer's.
    table_ = object("Table", nullptr).addComponent<Table3>();
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<Table3_CustomerManager, Table3_StoveManager, Table3_ItemManager,
                  Table3_PlateManager, Table3_ReadyToServeItemHolderManager>();
    buildCounter();
    buildInterface();
    buildResult();
    buildRescueItems();
    buildTrays();
    buildStoves();
    buildPlates();
    buildIceCreamMachine();
    buildSkewerMachine();
    buildJuicer();
    buildOrderImages();
    auto* boat = object("Boat", nullptr, kBoatAt).addComponent<Table3Animation>();
    boat->boatXValue = kBoatXValue;
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Table3Tutorials>();
  }

 private:
  void buildTrays() {
    addCookingStates(*itemTray<Table3_Crab>(kCrabTray), kCrabTray);
    addCookingStates(*itemTray<Table3_Octopus>(kOctopusTray), kOctopusTray);
    itemTray<Table3_Crab_LemonSauce>(kLemonSauceTray);
    itemTray<Table3_Crab_GarlicSauce>(kGarlicSauceTray);
    itemTray<Table3_Octopus_Salad>(kSaladTray);
    itemTray<Table3_Octopus_Potato>(kPotatoTray);
    itemTray<Table3_Octopus_Lemon>(kOctopusLemonTray);
    itemTray<Table3_IceCream_Biscuits>(kBiscuitsTray);
    itemTray<Table3_IceCream_Cream>(kCreamTray);
    itemTray<Table3_IceCream_Cheery>(kCherryTray);
    itemTray<Table3_SkwerTomato>(kTomatoTray);
    itemTray<Table3_SkewrOnion>(kOnionTray);
    itemTray<Table3_SkewerCucumber>(kCucumberTray);
  }

  template <class T>
  T* stove(const std::string& name, const std::string& art, Vec3 at, int rank) {
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>(art);
    auto* s = o.addComponent<T>();
    addStovePieces(*s, at, rank, kStoves, kStoveDropHeight);
    s->counterChild1Images = kStoves.ringTop;
    s->stoveManager = stoves_;
    return s;
  }

  void buildStoves() {
    auto* pot = stove<Table3_CrabStove>("Crab Pot", "crabPot", kCrabPotAt, 0);
    pot->parentOfITem = &object("Pot Content", pot->gameObject(), kCrabPotAt);
    pot->isFree = true;
    pot->isLocked = false;
    for (int r = 0; r < kOctopusStoves; ++r) {
      auto* s = stove<Table3_OctopusStove>(ranked("Octopus Stove", r), "octopusStove",
                                           kOctopusStoveAt + Vec3{0, -kStoveRowStep * r, 0}, r);
      s->unlockAtLevlel = r == 0 ? kOctopusTray.gate : kBoughtStoveGate;
    }
  }

  template <class T>
  void plate(const std::string& kind, const std::string& picture, const char* dish, Vec3 at,
             int rank) {
    T* p = LevelSceneKit::plate<T>(ranked(kind, rank), picture, at, rank, kItemsOffset);
    p->plateManager = plates_;
    p->mainItemName = dish;
  }

  void buildPlates() {
    for (int r = 0; r < kPlatesPerKind; ++r) {
      plate<Table3_CrabPlate>("Crab Plate", "crabPlate", kCrabDish,
                              kCrabPlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
      plate<Table3_OctopusPlate>("Octopus Plate", "octopusPlate", kOctopusDish,
                                 kOctopusPlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
    }
  }

  template <class T>
  void holders(const std::string& kind, Vec3 at, int gate) {
    holderRow<T>(kind, at, kHolderColumnStep, gate, kHolders);
  }

  template <class T>
  T* product(GameObject& machine, Maker& maker, const std::string& name, const std::string& art,
             const char* dish) {
    GameObject& o = object(name, &machine, machine.position());
    o.addComponent<Image>(art + "InMachine0");
    GameObject& inside = object("Inside", &o, machine.position());
    inside.addComponent<Image>();
    auto* p = o.addComponent<T>();
    p->table = table_;
    p->maker = &maker;
    p->mainItemName = dish;
    p->upgradeImages = perLevel(art + "InMachine");
    p->upgradeTableImages = perLevel(art + "Serving");
    maker.readyToServeItem = p;
    return p;
  }

  void buildIceCreamMachine() {
    GameObject& o = object("Ice Cream Machine", kitchen_, kIceCreamMachineAt);
    o.addComponent<Image>("iceCreamMachine0");
    auto* machine = o.addComponent<Table3_Ice_Cream_Maker>();
    addMakerPieces(*machine);
    machine->upgradeImage = perLevel("iceCreamMachine");
    machine->unlockAtLevel = kIceCreamGate;
    machine->isClickable = true;
    for (int f = 0; f < kFlipBookFrames; ++f) {
      machine->animationSprites1.push_back("iceCreamFlip0_" + std::to_string(f));
      machine->animationSprites2.push_back("iceCreamFlip1_" + std::to_string(f));
      machine->animationSprites3.push_back("iceCreamFlip2_" + std::to_string(f));
    }
    auto* cup = product<Table3_Ice_Cream>(o, *machine, "Cup", "iceCream", kIceCreamDish);
    cup->fillingSprite = perLevel("iceCreamFill");
    cup->isClickable = false;
    holders<Table3_Ice_Cream_CupHolder>("Cup Holder", kCupHolderAt, kIceCreamGate);
  }

  void buildSkewerMachine() {
    GameObject& o = object("Skewer Machine", kitchen_, kSkewerMachineAt);
    o.addComponent<Image>("skewerMachine0");
    auto* machine = o.addComponent<Table3_Skewer_Maker>();
    addMakerPieces(*machine);
    machine->upgradeImage = perLevel("skewerMachine");
    machine->unlockAtLevel = kSkewerGate;
    machine->isClickable = true;
    GameObject& grill = object("Grill", &o, kSkewerMachineAt);
    grill.addComponent<Image>("skewerGrill")->setAlpha(0);
    grill.setAsFirstSibling();
    GameObject& smoke = object("Smoke", &o, kSkewerMachineAt);
    smoke.setActive(false);
    machine->smoke = &smoke;
    auto* skewer = product<Table3_Skewer>(o, *machine, "Skewer", "skewer", kSkewerDish);
    skewer->cookedSprites = perLevel("skewerCooked");
    skewer->isClickable = kDisplaySkewerTappable;
    skewer->unlockLevelNo = kSkewerGate;
    auto& skewerHolders = holders_->readyToServeHolder;
    const size_t before = skewerHolders.size();
    holders<Table3_SkewerHolder>("Skewer Holder", kSkewerHolderAt, kSkewerGate);
    for (size_t i = before; i < skewerHolders.size(); ++i) {
      auto* h = static_cast<Table3_SkewerHolder*>(skewerHolders[i].get());
      GameObject& shown = object(h->gameObject()->name() + " Plate", h->gameObject());
      shown.addComponent<Image>("skewerPlate");
      shown.setActive(false);
      h->ImagetoThereWhenPalteGone = &shown;
    }
  }

  void buildJuicer() {
    GameObject& o = object("Juicer", kitchen_, kJuicerAt);
    o.addComponent<Image>("juicer0");
    auto* juicer = o.addComponent<Table3_Juicer>();
    addMakerPieces(*juicer);
    juicer->upgradeImage = perLevel("juicer");
    juicer->isLocked = true;  // until the level's start sets it up; then it starts itself
    for (int l = 0; l < 3; ++l) {
      auto* pour = object("Pouring " + std::to_string(l), &o, kJuicerAt)
                       .addComponent<platform::ParticleSystem>();
      pour->setPlayOnEnable(false);
      juicer->juiceParitcle.emplace_back(pour);
    }
    juicer->fillingImage = image(o, "Filling");
    juicer->fillingSprites = perLevel("juicerFilling");
    juicer->frontImages = image(o, "Front");
    juicer->frontSprites = perLevel("juicerFront");
    auto* glass = product<Table3_Juice>(o, *juicer, "Juice", "juice", "Juice");
    glass->isDrink = true;
    glass->isClickable = true;
    holders<Table3_JuiceHolder>("Juice Holder", kJuiceHolderAt, kJuiceGate);
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).addComponent<Table3_OrderImagesHandler>();
    h->table3CrabPlateSprite = "crabPlateOrder";
    h->table3OctopusPlateSprite = "octopusPlateOrder";
    h->table3SkewerPlateSprite = "skewerPlateOrder";
    h->table3CrabSprite = perLevel("crabOrder");
    h->table3LemonSauceSprite = perLevel("lemonSauceOrder");
    h->table3GarlicSauceSprite = perLevel("garlicSauceOrder");
    h->table3OctopusSprite = perLevel("octopusOrder");
    h->table3OctopusSaladSprite = perLevel("octopusSaladOrder");
    h->table3OctopusPotatoSprite = perLevel("octopusPotatoOrder");
    h->table3OctopusLemonSprite = perLevel("octopusLemonOrder");
    h->table3IceCreamSprite = perLevel("iceCreamOrder");
    h->table3BiscuitsSprite = perLevel("biscuitsOrder");
    h->table3IceCreamCreamSprite = perLevel("creamOrder");
    h->table3BerrySprite = perLevel("cherryOrder");
    h->table3SkewerSprite = perLevel("skewerOrder");
    h->table3SkewerTomatoSprite = perLevel("tomatoOrder");
    h->table3SkewerOnionSprite = perLevel("onionOrder");
    h->table3SkewerCucumberSprite = perLevel("cucumberOrder");
    h->table3juiceSprite = perLevel("juiceOrder");
    table_->orderImagesHandler = h;
  }
};

}  // namespace

void buildTable3Scene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
