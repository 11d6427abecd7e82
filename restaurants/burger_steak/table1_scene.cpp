#include "restaurants/burger_steak/table1_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/maker.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_machines.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_stoves.h"
#include "restaurants/burger_steak/table1_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "Table 1" scene. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the restaurant's atlas.
// ================================================================================================

// ---- Level controller.
constexpr int kTutorialLevel = 16;  // the restaurant's first map level
// The levels that bring a new item (their job 1 teaches its dish first). The order of
// kUnlockItems is the unlock numbers of the level data: 0 lettuce, 1 corn, 2 brown sauce, 3 red.
const std::vector<int> kUnlockItemTutorialLevels = {18, 19, 20, 22};
constexpr std::array<const char*, 4> kUnlockItems = {"Lettuce Tray", "Corn Tray",
                                                     "Brown Sauce Tray", "Red Sauce Tray"};
// The stoves that must not burn a tutorial cook, and on which levels (the steak dishes are taught
// on 16, 18 and 20, the ribs dishes on 16, 19 and 22).
const std::vector<StoveTutorialData> kStoveTutorials = {{"Steak Stove", {16, 18, 20}},
                                                        {"Ribs Stove", {16, 19, 22}}};

// ---- Raw trays (steak, ribs) and add-on trays. Gate = first level the tray shows.
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kSteakTray = {"Steak Tray", "steak", {-760, -330, 0}, 16};
constexpr TrayValues kRibsTray = {"Ribs Tray", "ribs", {-560, -330, 0}, 16};
constexpr TrayValues kLettuceTray = {kUnlockItems[0], "lettuce", {-330, -420, 0}, 18};
constexpr TrayValues kCornTray = {kUnlockItems[1], "corn", {-170, -420, 0}, 19};
constexpr TrayValues kBrownSauceTray = {kUnlockItems[2], "brownSauce", {-10, -420, 0}, 20};
constexpr TrayValues kRedSauceTray = {kUnlockItems[3], "redSauce", {150, -420, 0}, 22};

// ---- Stoves: three of each kind, ranks 0, 1, 2 (the stored stove count unlocks ranks 1 and 2).
// The rank-0 stove carries the level gate; each stove drops its piece in from kStoveDropHeight
// above.
constexpr int kStovesPerKind = 3;
constexpr Vec3 kSteakStoveAt = {-760, 40, 0};
constexpr Vec3 kRibsStoveAt = {-560, 40, 0};
constexpr float kStoveRowStep = 125;                 // y distance between the stoves of one kind
constexpr platform::Extent kStoveSize = {110, 110};  // the column clears the trays below it
constexpr float kStoveDropHeight = 180;
const LevelSceneKit::StoveValues kStoves = {
    .gate = 16,
    .pieceScale = 0.9f,
    .ring = {"stoveRingCook", "stoveRingBurn"},
    .ringFill = {"stoveFillCook", "stoveFillBurn"},
    .ringTop = {"stoveTopCook", "stoveTopBurn"},
};

// ---- Plates: three of each kind, ranks 0, 1, 2 (the stored plate count unlocks ranks 1, 2).
constexpr int kPlatesPerKind = 3;
// By rank, which plates carry the event's ticket (seen only while the ticket pass runs).
constexpr std::array<bool, kPlatesPerKind> kSteakPlateCarriesTicket = {true, false, true};
constexpr std::array<bool, kPlatesPerKind> kRibsPlateCarriesTicket = {false, true, false};
constexpr int kRibsPlateGate = 16;  // the rank-0 ribs plate's gate (the steak plate has none)
constexpr Vec3 kSteakPlateAt = {-340, -170, 0};
constexpr Vec3 kRibsPlateAt = {-340, 80, 0};
constexpr float kPlateColumnStep = 170;     // x distance between the plates of one kind
constexpr Vec3 kCornOffset = {-30, -8, 0};  // on a ribs plate, from its centre
constexpr Vec3 kSauceOffset = {28, 12, 0};  // the red sauce on a ribs plate
constexpr Vec3 kItemsOffset = {0, 10, 0};   // where the main item and add-ons lie

// ---- Juicer and its three holders (ranks 0, 1, 2 = the stored juicer level).
constexpr Vec3 kJuicerAt = {420, 250, 0};
constexpr int kJuicerGate = 16;
constexpr Vec3 kJuiceHolderAt = {600, 200, 0};
constexpr float kHolderColumnStep = 110;
constexpr int kJuiceHolderGate = 16;
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};

// ---- Cake maker and its three holders (ranks 0, 1, 2 = the stored cake maker level).
constexpr Vec3 kCakeMakerAt = {420, -20, 0};
constexpr int kCakeMakerGate = 16;
constexpr Vec3 kCakeHolderAt = {600, -70, 0};
// The cake sits low in the maker, so that the maker's own middle is left to tap.
constexpr Vec3 kCakeInMakerOffset = {0, -45, 0};
constexpr platform::Extent kCakeMakerSize = {150, 150};
constexpr platform::Extent kCakeInMakerSize = {90, 50};
constexpr int kCakeHolderGate = 16;
constexpr int kCakeFrames = 9;  // flip-book frames per cake level (a run cuts 3, 6 or 9)

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .counter =
        {
            .orderSlotPictures = 4,  // a dish's parts: plate, main item and two add-ons
        },
    // The objects by the index the hints use (0-12 this kitchen, 13 boosters, 14 candy, 15 and 16
    // the pause button). The cupcake step never runs here, so object 12 stays the red sauce tray.
    .tutorial =
        {
            .objects = {"Steak Tray", "Steak Stove", "Steak Plate", "Ribs Tray", "Ribs Stove",
                        "Ribs Plate", "Cake Maker", "Cake Holder", "Juice", kUnlockItems[0],
                        kUnlockItems[1], kUnlockItems[2], kUnlockItems[3], "Instant cook", "Candy",
                        "Pause Button", "Pause Button"},
            .shared = {.cupCake = 12,
                       .boosters = 13,
                       .candy = 14,
                       .pauseButton = 15,
                       .pauseButtonBoost = 16,
                       .sideTarget = -1},  // -1: the last entry
        },
};

// ================================================================================================

class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  void build() {
    // The level controller first: its start must come before the juicer's.
    table_ = object("Table", nullptr).addComponent<Table1>();
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<Table1_CustomerManager, Table1_StoveManager, Table1_ItemManager,
                  Table1_PlateManager, Table1_ReadyToServeItemHolderManager>();
    buildCounter();
    buildInterface();
    buildResult();
    buildRescueItems();
    buildTrays();
    buildStoves();
    buildPlates();
    buildJuicer();
    buildCakeMaker();
    buildOrderImages();
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Table1Tutorials>();
  }

 private:
  void buildTrays() {
    addCookingStates(*itemTray<Table1_Steak>(kSteakTray), kSteakTray);
    addCookingStates(*itemTray<Table1_Ribs>(kRibsTray), kRibsTray);
    itemTray<Table1_Salad_Lettuce>(kLettuceTray);
    itemTray<Table1_Rib_Corn>(kCornTray);
    itemTray<Table1_Sauce_Brown>(kBrownSauceTray);
    itemTray<Table1_Sauce_Red>(kRedSauceTray);
  }

  template <class T>
  void stove(const std::string& kind, Vec3 at, int rank) {
    const std::string name = ranked(kind, rank);
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>("stove");
    o.setSize(kStoveSize);
    object("Lid", &o, at).addComponent<Image>("stoveLid");
    o.find("Lid")->setSize(kStoveSize);
    auto* s = o.addComponent<T>();
    addStovePieces(*s, at, rank, kStoves, kStoveDropHeight);
    s->counterChild1Images = kStoves.ringTop;
    s->stoveManager = stoves_;
  }

  void buildStoves() {
    for (int r = 0; r < kStovesPerKind; ++r)
      stove<Table1_SteakStove>("Steak Stove", kSteakStoveAt + Vec3{0, -kStoveRowStep * r, 0}, r);
    for (int r = 0; r < kStovesPerKind; ++r)
      stove<Table1_RibsStove>("Ribs Stove", kRibsStoveAt + Vec3{0, -kStoveRowStep * r, 0}, r);
  }

  template <class T>
  T* plate(const std::string& kind, Vec3 at, int rank) {
    const std::string name = ranked(kind, rank);
    T* p = LevelSceneKit::plate<T>(name, kind == "Steak Plate" ? "steakPlate" : "ribsPlate", at,
                                   rank, kItemsOffset);
    p->plateManager = plates_;
    return p;
  }

  void buildPlates() {
    // Rank by rank, steak then ribs: the plates every level has come first in the search.
    for (int r = 0; r < kPlatesPerKind; ++r) {
      auto* steak = plate<Table1_SteakPlate>("Steak Plate",
                                             kSteakPlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
      if (kSteakPlateCarriesTicket[size_t(r)]) carryTicket(*steak);
      const Vec3 at = kRibsPlateAt + Vec3{kPlateColumnStep * r, 0, 0};
      auto* ribs = plate<Table1_RibsPlate>("Ribs Plate", at, r);
      if (kRibsPlateCarriesTicket[size_t(r)]) carryTicket(*ribs);
      if (r == 0) ribs->unlockLevelNo = kRibsPlateGate;
      ribs->cornPostion = &object("CornPlace", ribs->gameObject(), at + kCornOffset);
      ribs->saucePosition = &object("SaucePlace", ribs->gameObject(), at + kSauceOffset);
    }
  }

  template <class T>
  T* holder(const std::string& name, Vec3 at, int rank, int gate) {
    T* h = LevelSceneKit::holder<T>(name, at, rank, gate, kHolders);
    h->table = table_;
    h->readyToServeItemHolderManager = holders_;
    return h;
  }

  void machine(const std::string& art, Maker& m, int gate) {
    addMakerPieces(m);
    m.unlockAtLevel = gate;
    m.upgradeImage = perLevel(art);
  }

  void buildJuicer() {
    GameObject& o = object("Juicer", kitchen_, kJuicerAt);
    o.addComponent<Image>("juicer0");
    auto* juicer = o.addComponent<Table1_Juicer>();
    machine("juicer", *juicer, kJuicerGate);
    juicer->isLocked = false;  // it starts itself; a locked juicer would never run
    juicer->fillGlass = image(o, "FillGlass");
    juicer->fillGlassUpgrades = perLevel("juicerGlass");
    auto* pour = object("Pouring", &o, kJuicerAt).addComponent<platform::ParticleSystem>();
    pour->setPlayOnEnable(false);
    juicer->pouring = {pour};

    GameObject& glass = object("Juice", &o, kJuicerAt);
    glass.addComponent<Image>("juiceInMachine0");
    GameObject& inside = object("Inside", &glass, kJuicerAt);
    inside.addComponent<Image>();
    inside.setLocalScale(0);
    auto* juice = glass.addComponent<Table1_Juice>();
    juice->front = image(glass, "Front");
    juice->table = table_;
    juice->maker = juicer;
    juice->isClickable = true;
    juice->isDrink = true;
    juice->upgradeImages = perLevel("juiceInMachine");
    juice->upgradeTableImages = perLevel("juiceServing");
    juice->fillImages = perLevel("juiceFill");
    juice->frontSprites = perLevel("juiceFront");
    juicer->readyToServeItem = juice;
    for (int r = 0; r < 3; ++r)
      holder<Tabl1_JuiceHolder>(ranked("Juice Holder", r),
                                kJuiceHolderAt + Vec3{kHolderColumnStep * r, 0, 0}, r,
                                kJuiceHolderGate);
  }

  void buildCakeMaker() {
    GameObject& o = object("Cake Maker", kitchen_, kCakeMakerAt);
    o.addComponent<Image>("cakeMaker0");
    o.setSize(kCakeMakerSize);
    auto* cakeMaker = o.addComponent<Table1_CakeMaker>();
    machine("cakeMaker", *cakeMaker, kCakeMakerGate);
    cakeMaker->isClickable = true;
    for (int i = 0; i < kCakeFrames; ++i) {
      cakeMaker->cake1CuttAnimation.push_back("cakeCutA" + std::to_string(i));
      cakeMaker->cake2CuttAnimation.push_back("cakeCutB" + std::to_string(i));
      cakeMaker->cake3CuttAnimation.push_back("cakeCutC" + std::to_string(i));
    }
    GameObject& slice = object("Cake", &o, kCakeMakerAt + kCakeInMakerOffset);
    slice.addComponent<Image>("cakeInMachine0");
    slice.setSize(kCakeInMakerSize);
    auto* cake = slice.addComponent<Table1_Cake>();
    cake->table = table_;
    cake->maker = cakeMaker;
    cake->isClickable = true;
    cake->upgradeImages = perLevel("cakeInMachine");
    cake->upgradeTableImages = perLevel("cakeServing");
    cakeMaker->readyToServeItem = cake;
    for (int r = 0; r < 3; ++r)
      holder<Tabl1_CakeHolder>(ranked("Cake Holder", r),
                               kCakeHolderAt + Vec3{kHolderColumnStep * r, 0, 0}, r,
                               kCakeHolderGate);
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).addComponent<Table1_OrderImagesHandler>();
    h->steakSprites = perLevel("steakOrder");
    h->ribsSprites = perLevel("ribsOrder");
    h->saladSteakSprites = perLevel("lettuceOrder");
    h->saladRibsSprites = perLevel("cornOrder");
    h->sauceSteakSprites = perLevel("brownSauceOrder");
    h->sauceRibSprites = perLevel("redSauceOrder");
    h->juiceGlassSprite = perLevel("juiceOrder");
    h->cakeSprites = perLevel("cakeOrder");
    h->steakPlateSprites = "steakPlateOrder";
    h->ribPlateSprite = "ribsPlateOrder";
    table_->orderImagesHandler = h;
  }
};

}  // namespace

void buildTable1Scene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
