#include "restaurants/mexican_seafood/table2_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/maker.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table2_items.h"
#include "restaurants/mexican_seafood/table2_level.h"
#include "restaurants/mexican_seafood/table2_machines.h"
#include "restaurants/mexican_seafood/table2_plates.h"
#include "restaurants/mexican_seafood/table2_stoves.h"
#include "restaurants/mexican_seafood/table2_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "Table 2" scene. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the restaurant's atlas.
// ================================================================================================

// ---- Level controller.
constexpr int kTutorialLevel = 36;  // the restaurant's first map level
// The levels that bring a new item (their job 1 teaches its dish first). The order of
// kUnlockItems is the unlock numbers of the level data: 0 fried beans, 1 vegetables, 2 ranch
// salad, 3 guacamole.
const std::vector<int> kUnlockItemTutorialLevels = {38, 39, 40, 42};
constexpr std::array<const char*, 4> kUnlockItems = {"Fried Beans Tray", "Vegetables Tray",
                                                     "Ranch Salad Tray", "Guacamole Tray"};
// The stoves whose first cook of a taught level does not burn: the taco dishes are taught on 36,
// 38, 40 and 42, the barbecue dishes on 36 and 39.
const std::vector<StoveTutorialData> kStoveTutorials = {{"Taco Stove", {36, 38, 40, 42}},
                                                        {"Grill Stove", {36, 39}}};

// ---- Raw trays (taco, barbecue, vegetables) and add-on trays. Gate = first level the tray
// shows (the barbecue tray has none and shows on every level).
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kTacoTray = {"Taco Tray", "taco", {-780, -330, 0}, 36};
constexpr TrayValues kBBQTray = {"BBQ Tray", "bbq", {-580, -330, 0}, 36};
constexpr TrayValues kVegetablesTray = {kUnlockItems[1], "vegetables", {-400, -330, 0}, 39};
constexpr TrayValues kMixSaladTray = {"Mix Salad Tray", "mixSalad", {-230, -430, 0}, 36};
constexpr TrayValues kFriedBeansTray = {kUnlockItems[0], "friedBeans", {-70, -430, 0}, 38};
constexpr TrayValues kRanchSaladTray = {kUnlockItems[2], "ranchSalad", {90, -430, 0}, 40};
constexpr TrayValues kGuacamoleTray = {kUnlockItems[3], "guacamole", {250, -430, 0}, 42};

// ---- Stoves: three of each kind, ranks 0, 1, 2 (the stored stove count unlocks ranks 1 and 2).
// The taco stove of rank 0 opens on the first level; the bought ones carry a gate no level of
// the restaurant reaches, so that only their count opens them. Each stove drops its piece in from
// kStoveDropHeight above.
constexpr int kStovesPerKind = 3;
constexpr int kBoughtTacoStoveGate = 1000;
constexpr Vec3 kTacoStoveAt = {-780, -80, 0};
constexpr Vec3 kGrillStoveAt = {-580, -80, 0};
constexpr float kStoveRowStep = 150;  // y distance between the stoves of one kind
constexpr float kStoveDropHeight = 180;
const LevelSceneKit::StoveValues kStoves = {
    .gate = 36,
    .pieceScale = 0.9f,
    .ring = {"stoveRingCook", "stoveRingBurn"},
    .ringFill = {"stoveFillCook", "stoveFillBurn"},
    .ringTop = {"stoveTopCook", "stoveTopBurn"},
};

// ---- Plates: three of each kind, ranks 0, 1, 2 (the stored plate count unlocks ranks 1, 2).
constexpr int kPlatesPerKind = 3;
constexpr Vec3 kTacoPlateAt = {-360, -170, 0};
constexpr Vec3 kBBQPlateAt = {-360, 80, 0};
constexpr float kPlateColumnStep = 170;    // x distance between the plates of one kind
constexpr Vec3 kItemsOffset = {0, 10, 0};  // where the main item and add-ons lie
// The daily serve counters' names of the two dishes.
constexpr const char* kTacoDish = "Taco";
constexpr const char* kBBQDish = "BBQ";

// ---- Vegetable holders (ranks 0, 1, 2 = the stored "unlockTable2VegetablesPlates"), the rank-0
// one from the vegetables' level on. The vegetables go straight to their place.
constexpr Vec3 kVegetableHolderAt = {-400, 260, 0};
constexpr float kHolderColumnStep = 110;
constexpr int kVegetableHolderGate = 39;
const LevelSceneKit::HolderValues kVegetableHolders = {.reachingTime = 0.25f, .wayUp = 0};

// ---- Elote machine and juicer, each with three holders (ranks 0, 1, 2 = the machine's stored
// level: a machine at level L makes L + 1 products per run for holders 0 to L).
constexpr Vec3 kEloteMachineAt = {440, -40, 0};
constexpr Vec3 kEloteHolderAt = {620, -90, 0};
constexpr Vec3 kJuicerAt = {440, 250, 0};
constexpr Vec3 kJuiceHolderAt = {620, 200, 0};
constexpr int kMachineHolderGate = 36;
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};

// ---- A juice order's three pictures, from the middle of its slot in the order bubble.
constexpr std::array<Vec3, 3> kJuiceOrderPlaces = {Vec3{-20, 0, 0}, Vec3{0, 8, 0}, Vec3{20, 0, 0}};

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .counter =
        {
            .orderSlotPictures = 5,  // a dish's parts: plate, taco and three add-ons
        },
    // The objects by the index the hints use (0-14 this kitchen), then those of the steps every
    // restaurant shares (cupcake, boosters, candy and the pause button).
    .tutorial =
        {
            .objects = {kTacoTray.name,       "Taco Stove",
                        "Taco Plate",         kMixSaladTray.name,
                        kRanchSaladTray.name, kGuacamoleTray.name,
                        kFriedBeansTray.name, "Elote Machine",
                        "Elote Holder",       kBBQTray.name,
                        "Grill Stove",        "BBQ Plate",
                        kVegetablesTray.name, "Vegetable Holder",
                        "Juice Holder",       "CupCake",
                        "Instant cook",       "Candy",
                        "Pause Button",       "Pause Button"},
            .shared = {.cupCake = 15,
                       .boosters = 16,
                       .candy = 17,
                       .pauseButton = 18,
                       .pauseButtonBoost = 19,
                       .sideTarget = -1},  // -1: the last entry
        },
};

// ================================================================================================

class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  void build() {
    // The level controller first: its start must come before the juicer's.
    table_ = object("Table", nullptr).addComponent<Table2>();
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<Table2_CustomerManager, Table2_StoveManager, Table2_ItemManager,
                  Table2_PlateManager, Table2_ReadyToServeItemHolderManager>();
    buildCounter<Table2Customer>();
    layOutJuiceOrders();
    buildInterface();
    buildResult();
    buildRescueItems();
    buildTrays();
    buildStoves();
    buildPlates();
    buildVegetableHolders();
    buildEloteMachine();
    buildJuicer();
    buildOrderImages();
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Table2Tutorials>();
  }

 private:
  // "Taco Stove", "Taco Stove 1", "Taco Stove 2".
  void layOutJuiceOrders() {
    for (const auto& ref : customers_->customer) {
      auto* c = dynamic_cast<Table2Customer*>(ref.get());
      GameObject* box = c ? c->orderBox.get() : nullptr;
      if (!box) continue;
      Table2Customer::Places* layouts[] = {&c->Order1Position, &c->Order2Position,
                                           &c->Order3Position};
      for (size_t s = 0; s < std::size(layouts); ++s)
        for (size_t k = 0; k < kJuiceOrderPlaces.size(); ++k) {
          GameObject& place =
              box->addChild("Juice Place " + std::to_string(s) + "." + std::to_string(k));
          place.setLocalPosition(kJuiceOrderPlaces[k]);
          layouts[s]->emplace_back(&place);
        }
    }
  }

  void buildTrays() {
    addCookingStates(*itemTray<Table2_Taco>(kTacoTray), kTacoTray);
    addCookingStates(*itemTray<Table2_BBQ>(kBBQTray), kBBQTray);
    auto* vegetables = itemTray<Table2_BBQ_Vegetables>(kVegetablesTray);
    addCookingStates(*vegetables, kVegetablesTray);
    vegetables->vegetableInBbqPlateUpgrades = perLevel("vegetablesOnBBQPlate");
    itemTray<Table2MixSalad>(kMixSaladTray);
    itemTray<Table2FriedBeans>(kFriedBeansTray);
    itemTray<Table2RanhaVaggoSalad>(kRanchSaladTray);
    itemTray<Table2Guacamole>(kGuacamoleTray);
  }

  template <class T>
  T* stove(const std::string& kind, const std::string& art, Vec3 at, int rank) {
    GameObject& o = object(ranked(kind, rank), kitchen_, at);
    o.addComponent<Image>(art);
    auto* s = o.addComponent<T>();
    addStovePieces(*s, at, rank, kStoves, kStoveDropHeight);
    s->counterChild1Images = kStoves.ringTop;
    s->stoveManager = stoves_;
    return s;
  }

  void buildStoves() {
    for (int r = 0; r < kStovesPerKind; ++r) {
      auto* taco = stove<Table2_TacoStove>("Taco Stove", "tacoStove",
                                           kTacoStoveAt + Vec3{0, -kStoveRowStep * r, 0}, r);
      if (r > 0) taco->unlockAtLevlel = kBoughtTacoStoveGate;
    }
    for (int r = 0; r < kStovesPerKind; ++r) {
      // A grill stove not bought yet is hidden (its unlock shows it), not under a lock.
      auto* grill = stove<Table2_BBQ_Veg_Stove>("Grill Stove", "grillStove",
                                                kGrillStoveAt + Vec3{0, -kStoveRowStep * r, 0}, r);
      grill->lockOfStove->setActive(false);
      grill->lockOfStove.reset();
      if (r > 0) grill->gameObject()->setActive(false);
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
    // Rank by rank, taco then barbecue: the plates every level has come first in the search.
    for (int r = 0; r < kPlatesPerKind; ++r) {
      plate<Table2TacoPlate>("Taco Plate", "tacoPlate", kTacoDish,
                             kTacoPlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
      plate<Table2BBQ_Plates>("BBQ Plate", "bbqPlate", kBBQDish,
                              kBBQPlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
    }
  }

  template <class T>
  void holders(const std::string& kind, Vec3 at, int gate, const HolderValues& v) {
    holderRow<T>(kind, at, kHolderColumnStep, gate, v);
  }

  void buildVegetableHolders() {
    holders<Table2_VegetableHolder>("Vegetable Holder", kVegetableHolderAt, kVegetableHolderGate,
                                    kVegetableHolders);
  }

  // A machine's product (the template it copies) inside it.
  template <class T>
  T* product(GameObject& machine, Maker& maker, const std::string& name, const std::string& art) {
    GameObject& o = object(name, &machine, machine.position());
    o.addComponent<Image>(art + "InMachine0");
    GameObject& inside = object("Inside", &o, machine.position());
    inside.addComponent<Image>();
    inside.setLocalScale(0);
    auto* p = o.addComponent<T>();
    p->table = table_;
    p->maker = &maker;
    p->isClickable = true;
    p->upgradeImages = perLevel(art + "InMachine");
    p->upgradeTableImages = perLevel(art + "Serving");
    maker.readyToServeItem = p;
    return p;
  }

  void buildEloteMachine() {
    GameObject& o = object("Elote Machine", kitchen_, kEloteMachineAt);
    o.addComponent<Image>("eloteMachine0");
    auto* machine = o.addComponent<Table2_EloteMaker>();
    addMakerPieces(*machine);
    machine->upgradeImage = perLevel("eloteMachine");
    auto* smoke = object("Smoke", &o, kEloteMachineAt).addComponent<platform::ParticleSystem>();
    smoke->setPlayOnEnable(false);
    machine->smoke = smoke;
    GameObject& bubbles = object("Bubbles", &o, kEloteMachineAt);
    bubbles.setActive(false);
    machine->bubbles = &bubbles;
    auto* tapTarget = o.addComponent<Table2_Elote>();
    tapTarget->eloteMaker = machine;
    tapTarget->isClickable = true;
    tapTarget->itemUpgradeRaw = perLevel("eloteMachine");
    items_->items.emplace_back(tapTarget);
    product<Table2_Eloteserve>(o, *machine, "Elote", "elote");
    holders<Table2_EloteHolder>("Elote Holder", kEloteHolderAt, kMachineHolderGate, kHolders);
  }

  void buildJuicer() {
    GameObject& o = object("Juicer", kitchen_, kJuicerAt);
    o.addComponent<Image>("juicer0");
    auto* juicer = o.addComponent<Table2_JuicerMachine>();
    addMakerPieces(*juicer);
    juicer->upgradeImage = perLevel("juicer");
    juicer->isLocked = true;  // until the level's start sets it up; then it starts itself
    auto* pour = object("Pouring", &o, kJuicerAt).addComponent<platform::ParticleSystem>();
    pour->setPlayOnEnable(false);
    juicer->currentPouring = pour;
    product<Table2_Juice>(o, *juicer, "Juice", "orangeJuice")->isDrink = true;
    holders<Table2_JuiceHolder>("Juice Holder", kJuiceHolderAt, kMachineHolderGate, kHolders);
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).addComponent<Table2_OrderImagesHandler>();
    h->table2TacoPlateSprite = "tacoPlateOrder";
    h->table2BBQPlateSprite = "bbqPlateOrder";
    h->table2TacoSprites = perLevel("tacoOrder");
    h->table2MixSalad = perLevel("mixSaladOrder");
    h->table2FriedBeans = perLevel("friedBeansOrder");
    h->table2RanhoVaggoSalad = perLevel("ranchSaladOrder");
    h->table2Guacomla = perLevel("guacamoleOrder");
    h->table2BBQSprite = perLevel("bbqOrder");
    h->table2BBQVegetablesSprite = perLevel("vegetablesOrder");
    h->table2ElotePlateSprite = perLevel("eloteOrder");
    h->table2OrangeJuiceSprite = perLevel("orangeJuiceOrder");
    table_->orderImagesHandler = h;
  }
};

}  // namespace

void buildTable2Scene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
