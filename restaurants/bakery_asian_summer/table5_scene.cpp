/*
 * Builds the playable kitchen scene of one restaurant table in code: constants at the top hold the
 * positions, gates and picture names, and a builder turns them into objects with components and
 * wires the references between them. Control runs once through build(): first the table and the
 * managers, because stations store pointers to them, then the stations, then the steps that refer
 * to finished objects by name. Names are the link between the parts, so a tray, its unlock entry
 * and its tutorial entry share one constant. Nothing here runs during play; the components take
 * over from the values they are given.
 */
#include "restaurants/bakery_asian_summer/table5_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/level_scene_kit.h"
#include "kitchen/maker.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table5_level.h"
#include "restaurants/bakery_asian_summer/table5_machines.h"
#include "restaurants/bakery_asian_summer/table5_plates.h"
#include "restaurants/bakery_asian_summer/table5_stoves.h"
#include "restaurants/bakery_asian_summer/table5_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the "Table 5" scene. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the restaurant's atlas.
// ================================================================================================

// ---- Level controller.
constexpr int kTutorialLevel = 136;  // the restaurant's first map level
// The levels that bring a new item; kUnlockItems follows the unlock numbers of the level data.
const std::vector<int> kUnlockItemTutorialLevels = {138, 140, 142, 144, 146, 148,
                                                    150, 152, 154, 156, 158, 160};
// Paired by position with kUnlockItemTutorialLevels: entry i belongs to level 138 + 2 * i, so
// index 3, the Sushi Roller, goes with 144 and index 11, the Chilli Tray, with 160. The trays
// below take their names from here by index, so reordering this list renames trays and shifts the
// pairing; change the two lists together.
constexpr std::array<const char*, 12> kUnlockItems = {
    "Crab Tray",        "Red Sauce Tray", "Purple Syrup Tray", "Sushi Roller",
    "White Sauce Tray", "Banana Tray",    "Mussels Tray",      "Berries Tray",
    "Lemon Slicer",     "Shrimps Tray",   "Strawberry Tray",   "Chilli Tray"};
// The stoves whose first cook of a taught level does not burn: the rice dishes and the
// cuttlefish dishes are taught on these levels. The names are tutorial objects 1 and 4.
constexpr const char* kRiceStove = "Rice Stove";
constexpr const char* kPan = "Cuttlefish Pan";
// The rice levels are exactly those for which table5_steps::riceStep returns an id, and the pan
// levels those of cuttlefishStep. A level added on one side only would separate the burn rule from
// its tutorial step, so the tables have to change together.
const std::vector<StoveTutorialData> kStoveTutorials = {
    {kRiceStove, {136, 138, 144, 150, 154, 156, 160}}, {kPan, {136, 140, 146}}};

// ---- Raw trays and add-on trays, each with the first level it shows.
using TrayValues = LevelSceneKit::TrayValues;
constexpr TrayValues kRiceTray = {"Rice Tray", "rice", {-800, -330, 0}, 136};
constexpr TrayValues kCuttlefishTray = {"Cuttlefish Tray", "cuttlefish", {-620, -330, 0}, 136};
// The add-on trays share the row y = -440. Dish add-ons step by 120 from x = -450 to 150 and cup
// flavours by 120 from 300 to 780, which leaves a wider gap of 150 between the two groups.
// Neighbours are grouped by dish and not by gate: mussels (150) stand right beside crab (138).
constexpr TrayValues kCrabTray = {kUnlockItems[0], "crab", {-450, -440, 0}, 138};
constexpr TrayValues kMusselsTray = {kUnlockItems[6], "mussels", {-330, -440, 0}, 150};
constexpr TrayValues kShrimpsTray = {kUnlockItems[9], "shrimps", {-210, -440, 0}, 156};
constexpr TrayValues kChilliTray = {kUnlockItems[11], "chilli", {-90, -440, 0}, 160};
constexpr TrayValues kRedSauceTray = {kUnlockItems[1], "redSauce", {30, -440, 0}, 140};
constexpr TrayValues kWhiteSauceTray = {kUnlockItems[4], "whiteSauce", {150, -440, 0}, 146};
constexpr TrayValues kRedSyrupTray = {"Red Syrup Tray", "redSyrup", {300, -440, 0}, 136};
constexpr TrayValues kPurpleSyrupTray = {kUnlockItems[2], "purpleSyrup", {420, -440, 0}, 142};
constexpr TrayValues kBananaTray = {kUnlockItems[5], "banana", {540, -440, 0}, 148};
constexpr TrayValues kBerriesTray = {kUnlockItems[7], "berries", {660, -440, 0}, 152};
constexpr TrayValues kStrawberryTray = {kUnlockItems[10], "strawberry", {780, -440, 0}, 158};

// ---- Stoves: three rice stoves (ranks 0-2, the stored count opens ranks 1 and 2) and one
// cuttlefish pan, whose bought count is the portions one cooked tap plates. Pieces are placed at
// once (no drop-in).
constexpr int kRiceStoves = 3;
constexpr Vec3 kRiceStoveAt = {-800, -80, 0};
// Applied downwards: rank r stands at y = -80 - 150 * r, which puts the three rice stoves at -80,
// -230 and -380.
constexpr float kStoveRowStep = 150;
constexpr Vec3 kPanAt = {-620, -80, 0};
// In each picture pair the cooking one comes first and the burning one second. The ringTop pair is
// also copied into counterChild1Images, which relies on the same order.
const LevelSceneKit::StoveValues kStoves = {
    .gate = 136,
    .pieceScale = 0.9f,
    .ring = {"stoveRingCook", "stoveRingBurn"},
    .ringFill = {"stoveFillCook", "stoveFillBurn"},
    .ringTop = {"stoveTopCook", "stoveTopBurn"},
};

// ---- Plates: three of each kind, tried rank by rank (rice, cuttlefish, cup). Ice cups open by
// the ice crusher's level (one per crushed-ice portion).
constexpr int kPlatesPerKind = 3;
constexpr Vec3 kRicePlateAt = {-380, -170, 0};
constexpr Vec3 kCuttlefishPlateAt = {-380, 70, 0};
constexpr Vec3 kCupAt = {300, -200, 0};
// Applied to the right by rank: both dish plates stand at x = -380, -220 and -60, the cups at 300,
// 460 and 620.
constexpr float kPlateColumnStep = 160;
constexpr Vec3 kItemsOffset = {0, 10, 0};
// The offsets from here on are relative to a plate; spot() adds them to the plate's world
// position. The two sauces lie side by side, 40 apart at equal height, while the three cup spots
// climb from 20 over 40 to 55, so the add-ons stack up the cup.
constexpr Vec3 kFirstSauceOffset = {-20, 15, 0};
constexpr Vec3 kSecondSauceOffset = {20, 15, 0};
constexpr Vec3 kSyrupOffset = {0, 20, 0};
constexpr Vec3 kFruitOffset = {0, 40, 0};
constexpr Vec3 kThirdCupOffset = {0, 55, 0};
// The daily serve counters' names of the dishes.
constexpr const char* kRiceDish = "Rice";
constexpr const char* kCuttlefishDish = "Chicken";
constexpr const char* kIceDish = "Ice";
constexpr const char* kCoconutDish = "Coconut";

// ---- Machines, each with three holders (ranks 0-2 = the machine's stored level). All machines
// are unlocked in the scene; their gate is the level that brings them.
constexpr Vec3 kIceCrusherAt = {300, 50, 0};
constexpr Vec3 kSushiRollerAt = {-60, 250, 0};
constexpr Vec3 kSushiHolderAt = {80, 220, 0};
constexpr Vec3 kLemonSlicerAt = {-60, 40, 0};
constexpr Vec3 kLemonHolderAt = {80, 10, 0};
constexpr Vec3 kCoconutCutterAt = {620, 250, 0};
constexpr Vec3 kCoconutHolderAt = {560, 100, 0};
constexpr float kHolderColumnStep = 100;
const LevelSceneKit::HolderValues kHolders = {.reachingTime = 0.25f, .wayUp = 90};

// ---- Bin, counter, interface, rescue items and tutorial.
const LevelSceneValues kLevelScene = {
    .counter =
        {
            .orderSlotPictures = 6,  // a dish's parts: plate, rice and four add-ons
            .places = {{-600, 350, 0}, {-250, 350, 0}, {100, 350, 0}, {450, 350, 0}},
            .waitingPoint = {-1150, 350, 0},
            .exit = {1150, 350, 0},
        },
    // The 25 objects by the index the hints use, then those of the shared steps.
    .tutorial =
        {
            .objects = {kRiceTray.name,
                        kRiceStove,
                        "Rice Plate",
                        kCuttlefishTray.name,
                        kPan,
                        "Cuttlefish Plate",
                        "Ice Crusher",
                        kRedSyrupTray.name,
                        "Ice Cup",
                        "Coconut Cutter",
                        "Coconut Holder",
                        kCrabTray.name,
                        kRedSauceTray.name,
                        kPurpleSyrupTray.name,
                        kUnlockItems[3],
                        "Sushi Holder",
                        kWhiteSauceTray.name,
                        kBananaTray.name,
                        kMusselsTray.name,
                        kBerriesTray.name,
                        kUnlockItems[8],
                        "Lemon Holder",
                        kShrimpsTray.name,
                        kStrawberryTray.name,
                        kChilliTray.name,
                        "CupCake",
                        "Instant cook",
                        "Candy",
                        "Pause Button",
                        "Pause Button"},
            .shared = {.cupCake = 25,
                       .boosters = 26,
                       .candy = 27,
                       .pauseButton = 28,
                       .pauseButtonBoost = 29,
                       .sideTarget = -1},
        },
};

// ================================================================================================

class Builder : LevelSceneKit {
 public:
  explicit Builder(platform::Engine& e) : LevelSceneKit(e, kLevelScene) {}

  // Runs once, and the order matters. The table comes first because the holder manager, the
  // coconut and the order pictures refer to it; the managers come before the stations, which copy
  // items_, stoves_ and plates_ into their components. The unlock list and the tutorial come last,
  // since they work with the names of objects made by the earlier steps.
  void build() {
    table5_ = object("Table", nullptr).addComponent<Table5>();
    table_ = table5_;
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    table_->stoveTutorialData = kStoveTutorials;

    // Has to be set before any station is built: stove() and machine() attach their objects to it.
    kitchen_ = &object("Kitchen", nullptr);
    buildManagers<Table5_CustomerManager, Table5_StoveManager, Table5_ItemManager,
                  Table5_PlateManager, Table5_ReadyToServeItemHolderManager>();
    // The downcast is valid because buildManagers has just been given this class as the type of
    // the holder manager. Its table member belongs to the subclass, so it cannot be set through
    // holders_ itself.
    static_cast<Table5_ReadyToServeItemHolderManager*>(holders_)->table = table_;
    buildCounter<Table5_Customer>();
    buildInterface();
    buildResult();
    buildRescueItems();
    buildTrays();
    buildStoves();
    buildPlates();
    buildIceCrusher();
    buildSushiRoller();
    buildLemonSlicer();
    buildCoconutCutter();
    buildOrderImages();
    // The names cover trays, the Sushi Roller and the Lemon Slicer, so this must follow all three
    // build steps. Entries are appended in list order, which keeps unlockItemsbyLevel aligned with
    // the levels handed over above.
    for (const char* name : kUnlockItems) table_->unlockItemsbyLevel.emplace_back(named(name));
    buildTutorial<Table5Tutorials>();
  }

 private:
  // The same object as the kit's table_, kept under its concrete type because iceTray() needs
  // iceAdons. It is null until the first statement of build(), so no ice tray can be built
  // earlier.
  Table5* table5_ = nullptr;

  // An add-on tray for the ice cups. On top of the normal tray it carries two picture lists for
  // the add-on inside a cup, derived from the art name: "banana" gives the prefixes "bananaInCup"
  // and "bananaInCupPurple". It also registers the tray in iceAdons, so the order of the calls in
  // buildTrays is the order of that list.
  template <class T>
  void iceTray(const TrayValues& v) {
    T* t = itemTray<T>(v);
    t->upgrade1Images = perLevel(std::string(v.art) + "InCup");
    t->upgrade2Images = perLevel(std::string(v.art) + "InCupPurple");
    table5_->iceAdons.emplace_back(t);
  }

  void buildTrays() {
    // Only rice and cuttlefish are cooked on a stove, so only these two trays get the cooking
    // states. The sauces and toppings after them are plain add-ons, and the last five belong to
    // the ice cups and therefore go through iceTray.
    addCookingStates(*itemTray<Table5_Rice1>(kRiceTray), kRiceTray);
    addCookingStates(*itemTray<Table5_Chicken>(kCuttlefishTray), kCuttlefishTray);
    itemTray<Table5_Crab>(kCrabTray);
    itemTray<Table5_Mussels>(kMusselsTray);
    itemTray<Table5_Shrimps>(kShrimpsTray);
    itemTray<Table5_Chilli>(kChilliTray);
    itemTray<Table5_RedSauce>(kRedSauceTray);
    itemTray<Table5_WhiteSauce>(kWhiteSauceTray);
    iceTray<Table5_RedFlavour>(kRedSyrupTray);
    iceTray<Table5_PurpleFlavour>(kPurpleSyrupTray);
    iceTray<Table5_Banana>(kBananaTray);
    iceTray<Table5_Berries>(kBerriesTray);
    iceTray<Table5_Strabery>(kStrawberryTray);
  }

  // Shared by the rice stoves and the pan. The kit adds the common pieces from kStoves, then the
  // fields that differ for this restaurant are set, so those assignments must stay after
  // addStovePieces or they would be working on pieces that do not exist yet.
  template <class T>
  T* stove(const std::string& name, const std::string& art, Vec3 at, int rank) {
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>(art);
    auto* s = o.addComponent<T>();
    addStovePieces(*s, at, rank, kStoves, 0);
    // Pieces on these stoves are placed at once (dropIn is false in kTable5Chain), so no drop
    // position is kept.
    s->dropPos.reset();
    s->counterChild1Images = kStoves.ringTop;
    s->stoveManager = stoves_;
    // These stoves show no smoke.
    for (auto& smoke : s->smoke)
      if (GameObject* o2 = smoke.get()) o2->setActive(false);
    // The objects are switched off before the list is emptied; the other way round, nothing would
    // be left to reach them through and they would stay visible.
    s->smoke.clear();
    return s;
  }

  void buildStoves() {
    for (int r = 0; r < kRiceStoves; ++r) {
      auto* rice = stove<Table5_Rice1Stove>(ranked(kRiceStove, r), "riceStove",
                                            kRiceStoveAt + Vec3{0, -kStoveRowStep * r, 0}, r);
      // A stove not bought yet stays hidden until its count opens it.
      if (r > 0) rice->gameObject()->setActive(false);
    }
    // One pan at rank 0, whatever was bought: the stored count changes its picture and its
    // portions, not the number of pans.
    auto* pan = stove<Table5_ChickenStove>(kPan, "panStand", kPanAt, 0);
    GameObject& picture = object("Pan", pan->gameObject(), kPanAt);
    picture.addComponent<Image>("fryPan0");
    pan->pan = &picture;
    // Indexed by the stored pan count, and not by an upgrade level as the name perLevel suggests.
    // The picture "fryPan0" set above is only the start value; Table5_ChickenStove::upgradeItems
    // replaces it.
    pan->fryPan = perLevel("fryPan");
  }

  // Hides the kit's plate() of the same name and calls it explicitly, then adds the plate manager
  // and the dish name used by the serve counters. The rank goes both into the object name and into
  // the kit's plate.
  template <class T>
  T* plate(const std::string& kind, const std::string& picture, const char* dish, Vec3 at,
           int rank) {
    T* p = LevelSceneKit::plate<T>(ranked(kind, rank), picture, at, rank, kItemsOffset);
    p->plateManager = plates_;
    p->mainItemName = dish;
    return p;
  }

  // An empty child that marks where an add-on lands. The position is in world space, so the plate
  // must already stand at its final place: the second cup at (460, -200) gets its syrup spot at
  // (460, -180).
  GameObject* spot(Plate& p, const std::string& name, Vec3 offset) {
    GameObject* o = p.gameObject();
    return &object(name, o, o->position() + offset);
  }

  void buildPlates() {
    // One pass makes a rice plate, a cuttlefish plate and a cup of equal rank. Only the rice plate
    // carries a ticket. The sauces have two spots and the cup three, matching the number of add-on
    // position fields set on each kind.
    for (int r = 0; r < kPlatesPerKind; ++r) {
      auto* rice = plate<Table5_RicePlate>("Rice Plate", "ricePlate", kRiceDish,
                                           kRicePlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
      carryTicket(*rice);
      auto* fish =
          plate<Table5_ChickenPlate>("Cuttlefish Plate", "cuttlefishPlate", kCuttlefishDish,
                                     kCuttlefishPlateAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
      fish->istAdOnPosition = spot(*fish, "First Sauce", kFirstSauceOffset);
      fish->iindAdOnPosition = spot(*fish, "Second Sauce", kSecondSauceOffset);
      auto* cup = plate<Table5_iceCups>("Ice Cup", "iceCup0", kIceDish,
                                        kCupAt + Vec3{kPlateColumnStep * r, 0, 0}, r);
      cup->istAdOnPosition = spot(*cup, "Syrup", kSyrupOffset);
      cup->iindAdOnPosition = spot(*cup, "Fruit", kFruitOffset);
      cup->iiirdAdOnPosition = spot(*cup, "Top", kThirdCupOffset);
      cup->cupSprites = perLevel("iceCup");
    }
  }

  // A machine's holders take the same gate as the machine (144 for sushi, 154 for lemon, 136 for
  // coconut); with a later gate the machine would have nowhere to put its products.
  template <class T>
  void holders(const std::string& kind, Vec3 at, int gate) {
    holderRow<T>(kind, at, kHolderColumnStep, gate, kHolders);
  }

  // The common part of the four machines. The object starts with the level 0 picture and keeps the
  // whole list in upgradeImage. The gate is stored for the machine's own use; the object itself
  // stays active and clickable here.
  template <class M>
  M* machine(const std::string& name, const std::string& art, Vec3 at, int gate) {
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>(art + "0");
    auto* m = o.addComponent<M>();
    m->upgradeImage = perLevel(art);
    m->isClickable = true;
    m->unlockAtLevel = gate;
    return m;
  }

  // A machine-made add-on's template inside its machine: its image, then its first and second
  // children (the second the look before it is made).
  template <class T>
  T* madeAdOn(GameObject& machine, const std::string& name, const std::string& art, int gate) {
    // The children are found by position, so "Base" has to be created before "Raw"; swapping them
    // would exchange the two looks. The template starts fully transparent but active.
    GameObject& o = object(name, &machine, machine.position());
    Image* picture = o.addComponent<Image>(art + "InMachine");
    picture->setAlpha(0);
    picture->setRaycastTarget(false);  // the machine takes the taps
    object(name + " Base", &o, machine.position()).addComponent<Image>();
    object(name + " Raw", &o, machine.position()).addComponent<Image>(art + "Raw");
    auto* adOn = o.addComponent<T>();
    adOn->itemManager = items_;
    adOn->unlockAtLevel = gate;
    // Three lists for the three places the add-on is seen: in the machine, on a plate and on a
    // holder. They are built from one art name, so "lemon" needs pictures beginning with
    // lemonInMachine, lemonOnPlate and lemonOnHolder.
    adOn->itemUpgradeRaw = perLevel(art + "InMachine");
    adOn->itemUpgradeInPlate = perLevel(art + "OnPlate");
    adOn->spritesForHolder = perLevel(art + "OnHolder");
    return adOn;
  }

  void buildIceCrusher() {
    auto* crusher = machine<Table5_IceMaker>("Ice Crusher", "iceCrusher", kIceCrusherAt, 136);
    GameObject& o = *crusher->gameObject();
    GameObject& bar = object("Ice Bar", &o, kIceCrusherAt);
    bar.addComponent<Image>("iceBar0");
    bar.addComponent<platform::SpriteAnimator>();
    crusher->IceBar = &bar;
    crusher->icebarSprite = perLevel("iceBar");
    auto* particles =
        object("Crushing", &o, kIceCrusherAt).addComponent<platform::ParticleSystem>();
    // Enabling the object must not start the crushing effect; the crusher gets the reference and
    // decides when it plays.
    particles->setPlayOnEnable(false);
    crusher->iceCrushingParticles = particles;
    GameObject& ice = object("Crushed Ice", &o, kIceCrusherAt);
    Image* crushed = ice.addComponent<Image>("ice0");
    crushed->setAlpha(0);
    crushed->setRaycastTarget(false);  // the crusher takes the taps
    // The first child carries the cooked picture of a Table5_CookingItem, which Table5_Ice is, so
    // it has to exist even though ice is never cooked on a stove.
    object("Cooked", &ice, kIceCrusherAt).addComponent<Image>();
    auto* template_ = ice.addComponent<Table5_Ice>();
    template_->itemManager = items_;
    // Crushed ice is not tapped itself: together with the raycast switch above, this leaves the
    // crusher as the only thing to tap.
    template_->isClickable = false;
    template_->itemUpgradeRaw = perLevel("ice");
    template_->itemUpgradeInPlate = perLevel("iceInCup");
    crusher->ice = template_;
    addMakerPieces(*crusher);
  }

  void buildSushiRoller() {
    auto* roller = machine<Table5_SushiMaker>(kUnlockItems[3], "sushiRoller", kSushiRollerAt, 144);
    // The template is made before the rice roll and so is the roller's first child. The gate 144
    // is repeated for the machine, the add-on and the holders and has to change in all three, as
    // well as in the unlock levels.
    roller->sushiAdon = madeAdOn<Table5_Sushi>(*roller->gameObject(), "Sushi", "sushi", 144);
    object("Rice Roll", roller->gameObject(), kSushiRollerAt).addComponent<Image>("riceRoll");
    addMakerPieces(*roller);
    holders<Table5_RiceHolder>("Sushi Holder", kSushiHolderAt, 144);
  }

  void buildLemonSlicer() {
    auto* slicer = machine<Table5_LemonMaker>(kUnlockItems[8], "lemonSlicer", kLemonSlicerAt, 154);
    GameObject& o = *slicer->gameObject();
    // Its first child is the cut lemon, switched off once the slices are out; the lemon the knife
    // cuts changes its picture stroke by stroke.
    object("Cut Lemon", &o, kLemonSlicerAt).addComponent<Image>("lemonCut");
    GameObject& whole = object("Whole Lemon", &o, kLemonSlicerAt);
    slicer->animatedLemon = whole.addComponent<Image>("lemonWhole");
    // Shown in this order on the whole lemon's image, so the list runs from the first stroke to
    // the last.
    slicer->animatedSprites = {"lemonCut1", "lemonCut2", "lemonCut3"};
    GameObject& knife = object("Knife", &o, kLemonSlicerAt + Vec3{40, 40, 0});
    knife.addComponent<Image>("knife");
    // Hidden until the slicer needs it; its start position is 40 right of and 40 above the
    // machine, at (-20, 80).
    knife.setActive(false);
    slicer->knife = &knife;
    slicer->lemonAdon = madeAdOn<Table5_Lemon>(o, "Lemon", "lemon", 154);
    addMakerPieces(*slicer);
    holders<Table5_LemonHolder>("Lemon Holder", kLemonHolderAt, 154);
  }

  void buildCoconutCutter() {
    auto* cutter =
        machine<Table5_CoconutMaker>("Coconut Cutter", "coconutCutter", kCoconutCutterAt, 136);
    GameObject& o = *cutter->gameObject();
    GameObject& t = object("Coconut", &o, kCoconutCutterAt);
    t.addComponent<Image>("coconutInMachine0");
    t.setActive(false);  // a template: the cutter takes the taps, its copies are served
    auto* coconut = t.addComponent<Table5_Coconut>();
    coconut->table = table_;
    // Links back to the machine, which in turn gets this template as readyToServeItem below.
    // Unlike the add-ons, a coconut is a dish of its own: it has a dish name and a table instead
    // of an item manager.
    coconut->maker = cutter;
    // Set on the template for the sake of its copies; the template is inactive and takes no taps.
    coconut->isClickable = true;
    coconut->mainItemName = kCoconutDish;
    coconut->upgradeImages = perLevel("coconutInMachine");
    coconut->upgradeTableImages = perLevel("coconutServing");
    cutter->readyToServeItem = coconut;
    object("Whole Coconut", &o, kCoconutCutterAt).addComponent<Image>("coconutWhole");
    addMakerPieces(*cutter);
    holders<Table5_CoconutHolder>("Coconut Holder", kCoconutHolderAt, 136);
  }

  void buildOrderImages() {
    // Gathers the pictures for the customers' order slots. The two dish plates and the ice have a
    // single picture, while the others get a list by level, so an order can show an item as it
    // looks at its current upgrade.
    auto* h = object("OrderImages", nullptr).addComponent<Table5_OrderImagesHandler>();
    h->table5CuttleFishPlateSprite = "cuttlefishPlateOrder";
    h->table5RicePlateSprite = "ricePlateOrder";
    h->table5IceSprite = "iceOrder";
    h->table5IceCupSprite = perLevel("iceCupOrder");
    h->table5BananaSprite = perLevel("bananaOrder");
    h->table5BerrySprite = perLevel("berriesOrder");
    h->table5ChilliSprite = perLevel("chilliOrder");
    h->table5CoconutSprite = perLevel("coconutOrder");
    h->table5CrabSprite = perLevel("crabOrder");
    h->table5CuttleFishSprite = perLevel("cuttlefishOrder");
    h->table5LemonSprite = perLevel("lemonOrder");
    h->table5MusselsSprite = perLevel("musselsOrder");
    h->table5PurpleFlavourSprite = perLevel("purpleSyrupOrder");
    h->table5RedFlavourSprite = perLevel("redSyrupOrder");
    h->table5RedSauceSprite = perLevel("redSauceOrder");
    h->table5WhiteSauceSprite = perLevel("whiteSauceOrder");
    h->table5ShrimpsSprite = perLevel("shrimpsOrder");
    // The rice add-on of this handler is the sushi made by the roller; plain rice is
    // table5RiceSprite.
    h->table5RiceAdonSprite = perLevel("sushiOrder");
    h->table5StraberySprite = perLevel("strawberryOrder");
    h->table5RiceSprite = perLevel("riceOrder");
    table_->orderImagesHandler = h;
  }
};

}  // namespace

// The builder is a temporary that is gone before endBuild() runs. What it made belongs to the
// engine's scene, so no pointer held in the builder may be needed afterwards.
void buildTable5Scene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
