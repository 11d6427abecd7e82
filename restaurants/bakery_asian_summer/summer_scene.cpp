#include "restaurants/bakery_asian_summer/summer_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/tutorial.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/summer_drinks.h"
#include "restaurants/bakery_asian_summer/summer_ice_cream.h"
#include "restaurants/bakery_asian_summer/summer_table.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "summerSeason" scene. Positions are world positions on a 1920 x 1080
// screen centred on the origin (y up); pictures are sprite names of the restaurant's atlas. Every
// station comes in ranks 0, 1, 2: rank 0 is there from its gate, ranks 1 and 2 once the stored
// count or machine level reaches them.
// ================================================================================================

// ---- Level controller. The event map's levels 1-30 all play here.
constexpr int kTutorialLevel = 1;
// The levels that bring a new item (their job 1 teaches its dishes first), in the order of the
// level data's unlock entries: 0 sprinkles, 1 slush, 2 chocolate, 3 fruit kebab, 4 wafer sticks.
const std::vector<int> kUnlockItemTutorialLevels = {3, 5, 8, 13, 15};
constexpr std::array<const char*, 5> kUnlockItems = {"Sprinkles Tray", "Slush Machine",
                                                     "Chocolate Tray", "Fruit Kebab Machine",
                                                     "Wafer Sticks Tray"};
constexpr int kRanks = 3;

// ---- Ice cream: three machines, each with its raw cup standing in it (cup i fills only in
// machine i). With exactly two machines, machine 0 and cup 0 stand at their "second" places so the
// pair sits centred.
constexpr Vec3 kMachineAt = {-780, -40, 0};
constexpr float kMachineStep = 150;                   // x distance between the machines
constexpr Vec3 kMachineSecondPlace = {-855, -40, 0};  // machine 0 while two machines run
constexpr Vec3 kCupOffset = {0, -40, 0};              // where a cup stands in its machine
constexpr Vec3 kLightOffset = {0, 70, 0};             // the machine's on/off light
constexpr int kIceCreamGate = 1;
const LevelSceneKit::StoveValues kMachines = {
    .gate = kIceCreamGate,
    .pieceScale = 1,
    .ring = {"fillRingFill", "fillRingOver"},
    .ringFill = {"fillRingFillBar", "fillRingOverBar"},
    .ringTop = {"fillRingFillTop", "fillRingOverTop"},
};

// ---- Cup plates and toppings. Gate = first level the tray shows.
constexpr Vec3 kPlateAt = {-420, -250, 0};
constexpr float kPlateStep = 160;
constexpr Vec3 kCupOnPlate = {0, 15, 0};  // mainItemPos, from the plate's centre
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kSprinklesTray = {kUnlockItems[0], "sprinkles", {-420, -430, 0}, 3};
constexpr TrayValues kChocolateTray = {kUnlockItems[2], "chocolate", {-260, -430, 0}, 8};
constexpr TrayValues kWaferTray = {kUnlockItems[4], "waferSticks", {-100, -430, 0}, 15};

// ---- Slush: three nozzles with their glasses and holders (rank = the stored slush level that
// brings them), three flavour buttons. Glass 0 moves to its second place while two nozzles run.
constexpr Vec3 kNozzleAt = {120, 130, 0};
constexpr float kNozzleStep = 130;
constexpr Vec3 kSlushSecondPlace = {185, 90, 0};
constexpr Vec3 kGlassOffset = {0, -40, 0};
constexpr Vec3 kSlushHolderAt = {120, -60, 0};
constexpr int kSlushGate = 5;
constexpr Vec3 kFlavourAt = {120, -200, 0};
constexpr float kFlavourStep = 130;

// ---- Juice: three self-running machines and their holders (rank = the stored juice level).
constexpr Vec3 kJuiceMachineAt = {560, 130, 0};
constexpr float kJuiceStep = 130;
constexpr Vec3 kJuiceHolderAt = {560, -60, 0};
constexpr int kJuiceGate = 1;

// ---- Fruit kebab: one machine, unlocked, and three holders (rank = the stored kebab level).
constexpr Vec3 kKebabMachineAt = {260, -360, 0};
constexpr Vec3 kKnifeFrom = {200, -300, 0};
constexpr Vec3 kKnifeTo = {320, -300, 0};
constexpr Vec3 kSliceFrom = {200, -380, 0};
constexpr Vec3 kSliceTo = {300, -380, 0};
constexpr Vec3 kKebabHolderAt = {560, -250, 0};
constexpr int kKebabGate = 13;

// ---- Holders' trips, and the kebab order picture's part spots in bubbles 1, 2 and 3 (local to
// the bubble slot).
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};
const std::vector<Vec3> kOrder1Position = {{-30, 10, 0}, {0, 10, 0}, {30, 10, 0}};
const std::vector<Vec3> kOrder2Position = {{-30, 0, 0}, {0, 0, 0}, {30, 0, 0}};
const std::vector<Vec3> kOrder3Position = {{-30, -10, 0}, {0, -10, 0}, {30, -10, 0}};

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .binAt = {860, -430, 0},
    .counter =
        {
            // Parts 0-5: a cup dish's plate, cup and three toppings, and the kebab's sixth part.
            .orderSlotPictures = 6,
        },
    // Their tutorials belong to restaurant 0's levels (the stored highest map level is compared),
    // so they never run here.
    .rescue =
        {
            .cupCakeAt = {-880, 160, 0},
            .candyAt = {-880, 40, 0},
        },
    // No restaurant script teaches this kitchen: the base tutorial only runs the shared steps.
    .tutorial =
        {
            .objects = {"Ice Cream", "Ice Cream Machine", "Cup Plate", "Juice Machine",
                        "Juice Holder", kUnlockItems[0], kUnlockItems[1], kUnlockItems[2],
                        kUnlockItems[3], kUnlockItems[4], "CupCake", "Slush Holder", "Kebab Holder",
                        "Instant cook", "Candy", "Pause Button", "Pause Button"},
            .shared = {.cupCake = 10,
                       .boosters = 13,
                       .candy = 14,
                       .pauseButton = 15,
                       .pauseButtonBoost = 16,
                       .sideTarget = -1},
        },
};

// ================================================================================================

Vec3 step(Vec3 at, float dx, int rank) {
  return at + Vec3{dx * float(rank), 0, 0};
}

class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  void build() {
    // The level controller first: its start must come before the juice machines'.
    summer_ = object("Table", nullptr).addComponent<Table_SS>();
    table_ = summer_;
    table_->tutorialLevel = kTutorialLevel;
    table_->isEventTable = true;  // its progress, letters and way back are the event map's
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<Table_SS_CustomerManager, Table_SS_StoveManager, Table_SS_ItemManager,
                  Table_SS_PlateManager, Table_SS_ReadyToServeItemHolderManager>();
    router_ = static_cast<Table_SS_ReadyToServeItemHolderManager*>(holders_);
    router_->table = summer_;
    buildCounter<Table_SS_Customer>();
    for (const auto& c : customers_->customer)
      if (auto* customer = dynamic_cast<Table_SS_Customer*>(c.get())) {
        customer->Order1Position = kOrder1Position;
        customer->Order2Position = kOrder2Position;
        customer->Order3Position = kOrder3Position;
      }
    buildInterface();
    buildResult();
    buildRescueItems();
    buildIceCream();
    buildPlates();
    buildToppings();
    buildSlush();
    buildJuice();
    buildKebab();
    buildOrderImages();
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Tutorial>();
  }

 private:
  Table_SS* summer_ = nullptr;
  Table_SS_ReadyToServeItemHolderManager* router_ = nullptr;

  platform::ParticleSystem* particles(GameObject& parent, const std::string& name) {
    GameObject& o = object(name, &parent, parent.position());
    auto* p = o.addComponent<platform::ParticleSystem>();
    p->setPlayOnEnable(false);
    o.setActive(false);
    return p;
  }

  template <class T>
  T* holderOf(const std::string& name, Vec3 at, int rank, int gate) {
    T* h = LevelSceneKit::holder<T>(ranked(name, rank), at, rank, gate, kHolders);
    h->readyToServeItemHolderManager = router_;
    h->isLocked = rank > 0;
    h->isFree = true;
    if (rank > 0) h->gameObject()->setActive(false);
    return h;
  }

  void buildIceCream() {
    for (int r = 0; r < kRanks; ++r) {
      const Vec3 at = step(kMachineAt, kMachineStep, r);
      GameObject& o = object(ranked("Ice Cream Machine", r), kitchen_, at);
      Image* body = o.addComponent<Image>("iceCreamMachine0");
      auto* machine = o.addComponent<Table_SS_IceCreamStove>();
      addStovePieces(*machine, at, r, kMachines, 0);
      machine->counterChild1Images = kMachines.ringTop;
      machine->stoveManager = stoves_;
      machine->stoveImage = body;
      machine->stoveUpSprites = perLevel("iceCreamMachine");
      if (r == 0)
        machine->forSecondUpgradePos = &object("SecondPlace", kitchen_, kMachineSecondPlace);
      GameObject& light = object("Light", &o, at + kLightOffset);
      Image* lightImage = light.addComponent<Image>("machineOff");
      light.setActive(false);
      machine->onOffBtn = &light;
      if (r > 0) o.setActive(false);

      const Vec3 cupAt = at + kCupOffset;
      auto* cup = tray<Table_SS_IceCream>({nullptr, "iceCream", cupAt, kIceCreamGate}, r);
      cup->iceCreamNo = r;
      cup->onOffBtn = lightImage;
      cup->onOffBtnSprites = {"machineOn", "machineOff"};
      cup->imagesTransforamtion = {"iceCreamCup", "iceCreamFilled", "iceCreamOverfilled"};
      GameObject& cupObject = *cup->gameObject();
      GameObject& filled = object("Filled", &cupObject, cupAt);
      filled.addComponent<Image>("iceCreamFilled")->setAlpha(0);
      filled.setActive(false);
      auto* pour = particles(filled, "Particles");
      cup->fillingParticleUpgrade = {pour, pour, pour};
      cup->fillingParticles = pour;
      cup->fillImage = image(cupObject, "Fill", "iceCreamFill0");
      cup->fillImage->setFillAmount(0);
      cup->fillImageSpriteUpgrades = perLevel("iceCreamFill");
      cup->overFillImageSprites = perLevel("iceCreamOverfill");
      cup->frontImageInMachine = image(cupObject, "Front", "iceCreamFront0");
      cup->frontImageSprites = perLevel("iceCreamFront");
      cup->backImageinMachine = cupObject.getComponent<Image>();
      cup->backImageSprites = perLevel("iceCreamBack");
      cup->itemUpgradeInPlate = perLevel("iceCreamOnPlate");
      if (r == 0)
        cup->secondPlace = &object("CupSecondPlace", kitchen_, kMachineSecondPlace + kCupOffset);
      if (r > 0) cupObject.setActive(false);
    }
  }

  // A tray named after its rank when the values leave the name open.
  template <class T>
  T* tray(TrayValues v, int rank = 0) {
    const std::string name = v.name ? std::string(v.name) : ranked("Ice Cream", rank);
    v.name = name.c_str();
    T* item = LevelSceneKit::tray<T>(v);
    item->itemManager = items_;
    return item;
  }

  void buildPlates() {
    for (int r = 0; r < kRanks; ++r) {
      const Vec3 at = step(kPlateAt, kPlateStep, r);
      auto* p =
          plate<Table_SS_IceCreamPlates>(ranked("Cup Plate", r), "cupPlate", at, r, kCupOnPlate);
      p->plateManager = plates_;
      p->mainItemPos = &object("CupPlace", p->gameObject(), at + kCupOnPlate);
    }
  }

  void buildToppings() {
    tray<Table_SS_Sprinkles>(kSprinklesTray);
    tray<Table_SS_Cholcolate>(kChocolateTray);
    tray<Table_SS_WaferSticks>(kWaferTray);
  }

  void machinePieces(Maker& m, const std::string& art, int gate, int rank) {
    addMakerPieces(m);
    m.unlockAtLevel = gate;
    m.unlockNumber = rank;
    m.upgradeImage = perLevel(art);
  }

  void buildSlush() {
    auto* manager = object("SlushManager", nullptr).addComponent<SlushManager>();
    summer_->slushManager = manager;
    std::vector<Table_SS_Slush_Glass*> glasses;
    for (int r = 0; r < kRanks; ++r) {
      const Vec3 at = step(kNozzleAt, kNozzleStep, r);
      GameObject& o = object(ranked("Slush Machine", r), kitchen_, at);
      o.addComponent<Image>("slushNozzle0");
      auto* nozzle = o.addComponent<Table_SS_Slush_Maker>();
      machinePieces(*nozzle, "slushNozzle", kSlushGate, r);
      nozzle->isLocked = true;
      nozzle->beerFillPartilcles = particles(o, "Pouring");
      if (r == 0) {
        nozzle->slushMachine = image(o, "Body", "slushBody0");
        nozzle->slushMachineSprites = perLevel("slushBody");
      }
      const Vec3 glassAt = at + kGlassOffset;
      GameObject& g = object("Slush", &o, glassAt);
      g.addComponent<Image>("slushInMachine0");
      auto* glass = g.addComponent<Table_SS_Slush_Glass>();
      glass->table = summer_;
      glass->maker = nozzle;
      glass->isClickable = true;
      glass->unlockNumber = r;
      glass->fillingImage = image(g, "Filling", "slushPour");
      glass->fillingImage->setFillAmount(0);
      glass->frontImage = image(g, "Front", "slushFrontMachine0");
      glass->upgradeImages = perLevel("slushInMachine");
      glass->upgradeTableImages = perLevel("slushServing");
      glass->frontSpritesInMachine = perLevel("slushFrontMachine");
      glass->frontSpritesInTable = perLevel("slushFrontCounter");
      glass->sampleSlushImageInMachine = "slushPour";
      glass->sampleSlushImageInTable = "slushPlain";
      if (r == 0) glass->secondPlacePos = &object("GlassSecondPlace", kitchen_, kSlushSecondPlace);
      nozzle->readytoServeItemses = {glass};
      nozzle->readyToServeItem = glass;
      o.setActive(false);  // every nozzle waits for its gate and its slush level
      glasses.push_back(glass);
    }
    // Each template glass carries its holder, so that glasses of holders 1 and 2 can be served.
    for (int r = 0; r < kRanks; ++r) {
      auto* h = holderOf<Table_SS_SlushGlassHolder>(
          "Slush Holder", step(kSlushHolderAt, kNozzleStep, r), r, kSlushGate);
      h->glass = glasses[size_t(r)];
      glasses[size_t(r)]->readyToserveItemHolder = h;
      h->gameObject()->setActive(false);
      manager->SlushGlassHolders.emplace_back(h);
    }
    flavour<BlueBerrySlush>(*manager, "Blueberry", 0);
    flavour<OrangeSlush>(*manager, "Orange", 1);
    flavour<StrawBerrySlush>(*manager, "Strawberry", 2);
  }

  template <class T>
  void flavour(SlushManager& manager, const std::string& name, int index) {
    const Vec3 at = step(kFlavourAt, kFlavourStep, index);
    GameObject& o = object(name + " Button", kitchen_, at);
    o.addComponent<Image>("flavour" + name);
    auto* f = o.addComponent<T>();
    f->table = summer_;
    f->unlockAtLevel = kSlushGate;
    f->spriteOnSlush = "slush" + name;
    f->spriteOnSlushWithCap = "slush" + name + "Lid";
    o.setActive(false);
    manager.slushFlavors.emplace_back(f);
  }

  void buildJuice() {
    for (int r = 0; r < kRanks; ++r) {
      const Vec3 at = step(kJuiceMachineAt, kJuiceStep, r);
      GameObject& o = object(ranked("Juice Machine", r), kitchen_, at);
      o.addComponent<Image>("juiceMachine0");
      auto* machine = o.addComponent<Table_SS_Juice_Maker>();
      machinePieces(*machine, "juiceMachine", kJuiceGate, r);
      // Locked until the level start unlocks it; its first run waits for that.
      machine->isLocked = true;
      auto* pour = particles(o, "Pouring");
      machine->juiceFillPartilclesUpgrades = {pour, pour, pour};
      machine->juiceFillPartilcles = pour;
      GameObject& g = object("Juice", &o, at + kGlassOffset);
      g.addComponent<Image>("juiceInMachine0");
      auto* glass = g.addComponent<Table_SS_Juice_Glass>();
      glass->fillingImage = image(g, "Filling", "juiceFill0");
      glass->fillingImage->setFillAmount(0);
      glass->frontImage = image(g, "Front", "juiceFront0");
      glass->table = summer_;
      glass->maker = machine;
      glass->unlockNumber = r;
      glass->isClickable = true;
      glass->upgradeImages = perLevel("juiceInMachine");
      glass->upgradeTableImages = perLevel("juiceServing");
      glass->fillImages = perLevel("juiceFill");
      glass->frontSprites = perLevel("juiceFront");
      machine->readytoServeItemses = {glass};
      machine->readyToServeItem = glass;
      auto* h = holderOf<Table_SS_JuiceGlassHolder>(
          "Juice Holder", step(kJuiceHolderAt, kJuiceStep, r), r, kJuiceGate);
      glass->readyToserveItemHolder = h;
      if (r > 0) o.setActive(false);
    }
  }

  void buildKebab() {
    GameObject& o = object(kUnlockItems[3], kitchen_, kKebabMachineAt);
    o.addComponent<Image>("kebabMachine0");
    auto* machine = o.addComponent<Table_SS_FruitKebabMaker>();
    machinePieces(*machine, "kebabMachine", kKebabGate, 0);
    machine->isLocked = false;
    machine->isClickable = true;
    machine->knife = &object("Knife", &o, kKnifeFrom);
    machine->knife->addComponent<Image>("knife");
    machine->knifeStartTrans = &object("KnifeFrom", &o, kKnifeFrom);
    machine->knifeEndTrans = &object("KnifeTo", &o, kKnifeTo);
    machine->cutSlice = &object("CutSlice", &o, kSliceFrom);
    machine->cutSlice->addComponent<Image>("cutSlice0");
    machine->cutSliceStartPos = &object("SliceFrom", &o, kSliceFrom);
    machine->cutSliceEndpos = &object("SliceTo", &o, kSliceTo);
    machine->dropslice = &object("DropSlice", &o, kSliceTo);
    machine->dropslice->addComponent<Image>("dropSlice0");
    machine->dropslice->setActive(false);
    machine->cutSliceSpirites = perLevel("cutSlice");
    machine->dropSliceSpirites = perLevel("dropSlice");
    GameObject& k = object("Kebab", &o, kKebabMachineAt);
    k.addComponent<Image>("kebabInMachine0");
    image(k, "Progress", "kebabProgress")->setFillAmount(0);
    auto* kebab = k.addComponent<Table_SS_FruitKebab>();
    kebab->table = summer_;
    kebab->maker = machine;
    kebab->upgradeImages = perLevel("kebabInMachine");
    kebab->upgradeTableImages = perLevel("kebabServing");
    machine->readyToServeItem = kebab;
    for (int r = 0; r < kRanks; ++r)
      holderOf<Table_SS_FruitKebabHolder>("Kebab Holder", step(kKebabHolderAt, kJuiceStep, r), r,
                                          kKebabGate);
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).addComponent<Table_SS_OrderImagesHandler>();
    h->table_SS_IceCreamPlate = perLevel("cupPlateOrder");
    h->table_SS_IceCream = perLevel("iceCreamOrder");
    h->table_SS_Sprinkles = perLevel("sprinklesOrder");
    h->table_SS_Chocolate = perLevel("chocolateOrder");
    h->table_SS_WaferSticks = perLevel("waferSticksOrder");
    h->table_SS_BlueBerry = perLevel("blueberryOrder");
    h->table_SS_Orange = perLevel("orangeOrder");
    h->table_SS_StrawBerry = perLevel("strawberryOrder");
    h->table_SS_Juice = perLevel("juiceOrder");
    h->table_SS_Slush = perLevel("slushOrder");
    h->table_SS_FruitKebab = perLevel("kebabOrder");
    table_->orderImagesHandler = h;
  }
};

}  // namespace

void buildSummerScene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
