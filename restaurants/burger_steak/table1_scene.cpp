#include "restaurants/burger_steak/table1_scene.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kitchen/combo.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/game_complete.h"
#include "kitchen/maker.h"
#include "kitchen/rescue_items.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/ui_manager.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_machines.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_stoves.h"
#include "restaurants/burger_steak/table1_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Text;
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
struct TrayValues {
  const char* name;
  const char* art;  // picture prefix: <art>Tray<level>, <art>OnPlate<level>, <art><level>Raw...
  Vec3 at;
  int gate;
};
constexpr TrayValues kSteakTray = {"Steak Tray", "steak", {-760, -330, 0}, 16};
constexpr TrayValues kRibsTray = {"Ribs Tray", "ribs", {-560, -330, 0}, 16};
constexpr TrayValues kLettuceTray = {kUnlockItems[0], "lettuce", {-330, -420, 0}, 18};
constexpr TrayValues kCornTray = {kUnlockItems[1], "corn", {-170, -420, 0}, 19};
constexpr TrayValues kBrownSauceTray = {kUnlockItems[2], "brownSauce", {-10, -420, 0}, 20};
constexpr TrayValues kRedSauceTray = {kUnlockItems[3], "redSauce", {150, -420, 0}, 22};

// ---- Stoves: three of each kind, ranks 0, 1, 2 (the stored stove count unlocks ranks 1 and 2).
// The rank-0 stove carries the level gate; each stove drops its piece in from `dropHeight` above.
constexpr int kStovesPerKind = 3;
constexpr int kStoveGate = 16;
constexpr Vec3 kSteakStoveAt = {-760, -80, 0};
constexpr Vec3 kRibsStoveAt = {-560, -80, 0};
constexpr float kStoveRowStep = 150;  // y distance between the stoves of one kind
constexpr float kStoveDropHeight = 180;
constexpr float kStovePieceScale = 0.9f;
const std::vector<std::string> kStoveRing = {"stoveRingCook", "stoveRingBurn"};
const std::vector<std::string> kStoveRingFill = {"stoveFillCook", "stoveFillBurn"};
const std::vector<std::string> kStoveRingTop = {"stoveTopCook", "stoveTopBurn"};

// ---- Plates: three of each kind, ranks 0, 1, 2 (the stored plate count unlocks ranks 1, 2).
constexpr int kPlatesPerKind = 3;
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
constexpr float kHolderReachingTime = 0.25f;  // seconds of each leg of a trip to a holder
constexpr float kHolderWayUp = 90;            // the trip's first leg ends this far above the rest

// ---- Cake maker and its three holders (ranks 0, 1, 2 = the stored cake maker level).
constexpr Vec3 kCakeMakerAt = {420, -20, 0};
constexpr int kCakeMakerGate = 16;
constexpr Vec3 kCakeHolderAt = {600, -70, 0};
constexpr int kCakeHolderGate = 16;
constexpr int kCakeFrames = 9;  // flip-book frames per cake level (a run cuts 3, 6 or 9)

// ---- Bin.
constexpr Vec3 kBinAt = {860, -420, 0};

// ---- Counter: customers walk from the waiting point to one of the places and out at the exit.
constexpr int kCustomerFigures = 10;
constexpr int kOrderSlots = 3;
constexpr int kOrderSlotPictures = 4;  // a dish's parts: plate, main item and two add-ons
constexpr std::array<Vec3, 4> kPlaces = {
    {{-600, 330, 0}, {-250, 330, 0}, {100, 330, 0}, {450, 330, 0}}};
constexpr Vec3 kWaitingPoint = {-1150, 330, 0};
constexpr Vec3 kExit = {1150, 330, 0};
constexpr float kWalkInSeconds = 1.2f;
constexpr float kWalkOutSeconds = 1.2f;
const std::vector<std::string> kPatienceBars = {"patienceCalm", "patienceAngry"};
const std::vector<std::string> kTaskIcons = {"coinsIcon", "dishesIcon", "likesIcon"};
const std::vector<std::string> kComboSprites = {"combo2", "combo3", "combo4", "combo5"};
constexpr const char* kServedTick = "orderTick";

// ---- Interface.
constexpr float kExtraSecondsPerBuy = 40;  // the clock's "extra time" pack
constexpr float kComboWindow = 3;          // seconds between serves that keep a combo going
constexpr int kComboLights = 4;
const std::vector<std::string> kCounterIcons = {"clockIcon", "customersIcon"};
const std::vector<std::string> kSideTargetIcons = {"noSide", "noAngry", "noBurn", "noBin"};
const std::vector<std::string> kResultSideIcons = {"", "noAngry", "noBurn", "noBin"};
const std::vector<std::string> kAlertIcons = {"timeIcon", "customersIcon"};
const std::vector<std::string> kSecondChanceIcons = {"angryIcon", "burnIcon", "binIcon"};
constexpr std::array<const char*, 8> kDialogs = {
    "PauseDialog",      "RateDialog",        "WarningDialog", "SecondChanceDialog",
    "BuyCandiesDialog", "BuyCupcakesDialog", "ExitDialog",    "ShopDialog"};
constexpr int kRewardRows = 4;
// Gems for 10 candies and for 10 cupcakes, set on the buy dialogs' buttons.
constexpr int kCandiesPackGems = 20;
constexpr int kCupcakesPackGems = 15;

// ---- Rescue items. Their tutorials belong to restaurant 0's levels (the stored highest level is
// compared), so they never run here and tutorial object 12 stays the red sauce tray.
constexpr int kCupCakeTutorialLevel = 6;
constexpr int kCandiesTutorialLevel = 14;
constexpr Vec3 kCupCakeAt = {-880, 120, 0};
constexpr Vec3 kCandyAt = {-880, 0, 0};

// ---- Tutorial objects, by the index the hints use (0-12 this kitchen, 13 boosters, 14 candy,
// 15 and 16 the pause button). Filled by name from the objects built below.
constexpr std::array<const char*, 17> kTutorialObjects = {
    "Steak Tray",    "Steak Stove",   "Steak Plate",   "Ribs Tray",    "Ribs Stove",
    "Ribs Plate",    "Cake Maker",    "Cake Holder",   "Juice",        kUnlockItems[0],
    kUnlockItems[1], kUnlockItems[2], kUnlockItems[3], "Instant cook", "Candy",
    "Pause Button",  "Pause Button"};
constexpr Vec3 kDialogueBarRight = {420, -300, 0};
constexpr Vec3 kDialogueBarLeft = {-420, -300, 0};

// ================================================================================================

std::vector<std::string> perLevel(const std::string& prefix) {
  return {prefix + "0", prefix + "1", prefix + "2"};
}

Vec3 plus(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

class Builder {
 public:
  explicit Builder(platform::Engine& e) : engine_(e) {}

  void build() {
    // The level controller first: its start must come before the juicer's.
    table_ = object("Table", nullptr).addComponent<Table1>();
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    buildManagers();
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
    buildTutorial();
  }

 private:
  platform::Engine& engine_;
  Table1* table_ = nullptr;
  GameObject* kitchen_ = nullptr;
  GameObject* canvas_ = nullptr;
  UiMAnager* ui_ = nullptr;
  Table1_CustomerManager* customers_ = nullptr;
  Table1_StoveManager* stoves_ = nullptr;
  Table1_ItemManager* items_ = nullptr;
  Table1_PlateManager* plates_ = nullptr;
  Table1_ReadyToServeItemHolderManager* holders_ = nullptr;
  MakerManager* makers_ = nullptr;
  CoolCandiesManager* rescue_ = nullptr;
  platform::Button* pauseButton_ = nullptr;
  std::vector<GameObject*> built_;  // every named object, for the tutorial list

  GameObject& object(const std::string& name, GameObject* parent, Vec3 at = {}) {
    GameObject& o = engine_.createObject(name, parent);
    o.setPosition(at);
    built_.push_back(&o);
    return o;
  }
  GameObject* named(const std::string& name) const {
    for (GameObject* o : built_)
      if (o->name() == name) return o;
    return nullptr;
  }
  Text* text(GameObject& parent, const std::string& name) {
    return object(name, &parent, parent.position()).addComponent<Text>();
  }
  Image* image(GameObject& parent, const std::string& name, const std::string& sprite = {}) {
    return object(name, &parent, parent.position()).addComponent<Image>(sprite);
  }
  // A dialog lies in a container that covers the screen while it is open: what is drawn beneath
  // takes no taps, the dialog's own buttons do.
  platform::Button* button(GameObject& parent, const std::string& name,
                           std::function<void()> onTap) {
    GameObject& o = object(name, &parent, parent.position());
    o.addComponent<Image>(name + "Button");
    auto* b = o.addComponent<platform::Button>();
    b->addListener(std::move(onTap));
    return b;
  }
  GameObject* dialog(GameObject& parent, const std::string& name) {
    GameObject& box = object(name + "Box", &parent);
    box.addComponent<platform::Blocker>();
    GameObject& d = object(name, &box);
    d.setActive(false);
    box.setActive(false);
    return &d;
  }

  void buildManagers() {
    customers_ = object("CustomerManager", nullptr).addComponent<Table1_CustomerManager>();
    stoves_ = object("StoveManager", nullptr).addComponent<Table1_StoveManager>();
    items_ = object("ItemManager", nullptr).addComponent<Table1_ItemManager>();
    plates_ = object("PlateManager", nullptr).addComponent<Table1_PlateManager>();
    holders_ =
        object("HolderManager", nullptr).addComponent<Table1_ReadyToServeItemHolderManager>();
    makers_ = object("MakerManager", nullptr).addComponent<MakerManager>();
    auto* bin = object("Dustbin", nullptr, kBinAt).addComponent<Dustbin>();
    customers_->table = table_;
    stoves_->table = table_;
    items_->table = table_;
    plates_->table = table_;
    makers_->table = table_;
    bin->table = table_;
    table_->customerManager = customers_;
    table_->stoveManager = stoves_;
    table_->itemManager = items_;
    table_->plateManager = plates_;
    table_->readyToServeItemHolderManager = holders_;
    table_->makerManager = makers_;
    table_->dustbin = bin;
  }

  void buildCounter() {
    GameObject& exit = object("Exit", nullptr, kExit);
    GameObject& waiting = object("WaitingPoint", nullptr, kWaitingPoint);
    for (size_t p = 0; p < kPlaces.size(); ++p) {
      GameObject& o = object("Place " + std::to_string(p), nullptr, kPlaces[p]);
      auto* place = o.addComponent<CustomerStayPosition>();
      place->customerManager = customers_;
      place->timeToReachPosition = kWalkInSeconds;
      place->timeToOutPosition = kWalkOutSeconds;
      customers_->customerStayPosition.emplace_back(place);
    }
    for (int i = 0; i < kCustomerFigures; ++i) {
      GameObject& o = object("Customer " + std::to_string(i), nullptr, kWaitingPoint);
      auto* c = o.addComponent<Customer>();
      c->customerManager = customers_;
      c->positionsOfCustomer = {&exit, &waiting};
      c->isMan = i % 2 == 1;
      GameObject& box = o.addChild("OrderBox");
      box.setActive(false);
      c->orderBox = &box;
      for (int s = 0; s < kOrderSlots; ++s) {
        GameObject& slot = box.addChild("Slot " + std::to_string(s));
        for (int k = 0; k < kOrderSlotPictures; ++k)
          slot.addChild("Picture " + std::to_string(k)).addComponent<Image>();
        slot.addChild("Served").addComponent<Image>(kServedTick);
        for (size_t k = 0; k < slot.childCount(); ++k) slot.child(k)->setActive(false);
        slot.setActive(false);
        c->orders.emplace_back(&slot);
      }
      GameObject& frame = o.addChild("BarFrame");
      frame.setActive(false);
      c->patienceBar = frame.addChild("Bar").addComponent<Image>(kPatienceBars[0]);
      c->patienceBars = kPatienceBars;
      c->imagesOfTarget = kTaskIcons;
      c->comboSprites = kComboSprites;
      GameObject& coinText = o.addChild("CoinText");
      coinText.setActive(false);
      c->coinsCollectText = coinText.addComponent<Text>();
      o.setActive(false);
      customers_->customer.emplace_back(c);
    }
  }

  void buildInterface() {
    canvas_ = &object("Canvas", nullptr);
    GameObject& canvas = *canvas_;
    ui_ = canvas.addComponent<UiMAnager>();
    ui_->table = table_;
    ui_->isInTable = true;
    table_->uiManager = ui_;
    ui_->gamePlayUI = &object("GamePlayUI", &canvas);
    std::vector<GameObject*> dialogs;
    for (const char* name : kDialogs) dialogs.push_back(dialog(canvas, name));
    ui_->pauseDialogue = dialogs[0];
    ui_->rateDialogue = dialogs[1];
    ui_->warningDialogue = dialogs[2];
    ui_->secondChanceDialogue = dialogs[3];
    ui_->buyDazllerDialogue = dialogs[4];
    ui_->buyCupcakerDialogue = dialogs[5];
    ui_->exitDialogue = dialogs[6];
    ui_->shopDialogue = dialogs[7];
    buildDialogButtons(dialogs);
    GameObject& targetBox = object("TargetDisplayBox", &canvas);
    targetBox.setActive(false);
    object("TargetDisplayHut", &targetBox);
    GameObject& targetDisplay = object("TargetDisplay", &targetBox);
    targetDisplay.setActive(false);
    ui_->TargetShowingDialoug = &targetDisplay;
    ui_->targetShowingText = text(targetDisplay, "Number");
    ui_->targetshowingImage = image(targetDisplay, "TaskIcon");
    ui_->targetShowingSideTarget = image(targetDisplay, "SideIcon");
    ui_->warningHeading = text(canvas, "WarningHeading");
    ui_->warningdialogueText = text(canvas, "WarningText");
    ui_->levelNumberOnPauseDialogue = text(canvas, "PauseTitle");
    ui_->secondChanceText = text(canvas, "SecondChanceText");
    ui_->totalNumberOfSecondChance = text(canvas, "SecondChancePacks");
    ui_->totalNumberOfAvailableExtraCustomerOrSeconds = text(canvas, "WarningPacks");
    ui_->imageOfAlertDialogue = image(canvas, "WarningIcon");
    ui_->imageOfSecondChanceIcon = image(canvas, "SecondChanceIcon");
    ui_->iconOfAlertDialogue = kAlertIcons;
    ui_->iconOfSecondChanceDialogue = kSecondChanceIcons;

    GameObject& hud = *ui_->gamePlayUI;
    GameObject& counter = object("Counter", &hud);
    auto* clock = counter.addComponent<TimerOrCustomer>();
    clock->uiManager = ui_;
    clock->textOfTask = text(counter, "Number");
    clock->customerOfTimer = image(counter, "Icon");
    clock->customerOrTimerSprite = kCounterIcons;
    clock->timeToAdd = kExtraSecondsPerBuy;
    ui_->timerOrCustomer = clock;

    GameObject& target = object("TargetBar", &hud);
    auto* bar = target.addComponent<TargetedScript>();
    bar->uiManager = ui_;
    bar->targetTotalText = text(target, "Total");
    bar->targetCurrentText = text(target, "Current");
    bar->targetedIcon = image(target, "TaskIcon");
    bar->sideTargetImage = image(target, "SideIcon");
    bar->fillBar = image(target, "Fill");
    bar->targetIconSprite = kTaskIcons;
    bar->sideTargetSprites = kSideTargetIcons;
    ui_->targetedScript = bar;

    GameObject& meter = object("Combo", &hud);
    auto* combo = meter.addComponent<Combo>();
    combo->uiManager = ui_;
    combo->comboTimer = kComboWindow;
    for (int i = 0; i < kComboLights; ++i) {
      Image* light = image(meter, "Light" + std::to_string(i));
      light->gameObject()->setActive(false);
      combo->comboCounterImages.emplace_back(light);
    }
    ui_->combo = combo;

    // The buttons the tutorial points at.
    pauseButton_ =
        image(hud, "Pause Button", "pauseButton")->gameObject()->addComponent<platform::Button>();
    pauseButton_->addListener([ui = ui_] { ui->clickOnPauseButton(); });
    image(hud, "Instant cook", "instantCookBooster");
  }

  // Every dialog button calls the in-level interface, as the scene wires them.
  void buildDialogButtons(const std::vector<GameObject*>& d) {
    UiMAnager* ui = ui_;
    using platform::Ref;
    const Ref<GameObject> pause = d[0], warning = d[2], second = d[3], candies = d[4],
                          cupcakes = d[5], exit = d[6];
    button(*d[0], "Continue", [ui, pause] { ui->clickOnContineuButton(pause); });
    button(*d[0], "Exit", [ui] { ui->clickOnExitButton(); });
    button(*d[1], "Like", [ui] { ui->clickOnLikeButton(); });
    button(*d[1], "DontLike", [ui] { ui->clickOnDontLikeButton(); });
    button(*d[1], "NotNow", [ui] { ui->clickOnNotNow(); });
    button(*d[2], "Buy", [ui] { ui->clickOnBuyButtonOfWarningDialogue(); });
    button(*d[2], "No", [ui, warning] { ui->clickOnNoButtonOfWarningDialogues(warning); });
    button(*d[3], "Buy", [ui] { ui->clickOnBuyButtonOfSecondChanceDialogue(); });
    button(*d[3], "No", [ui, second] { ui->clickOnNoButtonOfWarningDialogues(second); });
    button(*d[4], "Buy", [ui] { ui->buyDazzler(kCandiesPackGems); });
    button(*d[4], "Close", [ui, candies] { ui->clickOnCrossOfDialogues(candies); });
    button(*d[5], "Buy", [ui] { ui->buyCupcakes(kCupcakesPackGems); });
    button(*d[5], "Close", [ui, cupcakes] { ui->clickOnCrossOfDialogues(cupcakes); });
    button(*d[6], "Yes", [ui] { ui->clickOnYesEnergyButton(); });
    button(*d[6], "No", [ui, exit] { ui->clickOnContineuButton(exit); });
    button(*d[7], "Close", [ui] { ui->clickOnCrossButtonOfShop(); });
  }

  void buildResult() {
    auto* result = object("GameComplete", nullptr).addComponent<GameComplete>();
    result->table = table_;
    ui_->gameComplete = result;
    GameObject& screen = object("ResultCanvas", nullptr);
    result->levelCompleteDialogue = dialog(screen, "LevelComplete");
    result->levelFailDialogue = dialog(screen, "LevelFail");
    for (int i = 0; i < kRewardRows; ++i) {
      GameObject& row = object("Row" + std::to_string(i), &screen);
      row.setActive(false);
      result->combinationOfReward.emplace_back(&row);
    }
    for (const char* name : {"Next", "Video"}) {
      GameObject& button = object(name, &screen);
      button.setActive(false);
      result->nextButtons.emplace_back(&button);
    }
    result->targetImageOnLevelFail = image(screen, "FailTaskIcon");
    result->targetImageSprite = kTaskIcons;
    result->sideTargetSprite = kResultSideIcons;
    result->sideTarget = image(screen, "FailSideIcon");
    result->levelText = {text(screen, "WinTitle"), text(screen, "FailTitle")};
    result->targetTextForLevelFail = {text(screen, "Reached"), text(screen, "Target")};
    result->earnedCoinsOnLevelFail = text(screen, "FailCoins");
    result->keyText = text(screen, "Keys");
    result->gemsText = text(screen, "Gems");
    result->totalCoinsText = text(screen, "Coins");
    result->comboText = text(screen, "ComboCoins");
    result->Round = image(screen, "Round");
    result->Chracter = image(screen, "Character");
  }

  void buildRescueItems() {
    rescue_ = object("CoolCandiesManager", nullptr).addComponent<CoolCandiesManager>();
    rescue_->table = table_;
    rescue_->cupCakeTutorialLevelNumber = kCupCakeTutorialLevel;
    rescue_->candiesTutorialLevelNumber = kCandiesTutorialLevel;
    table_->coolCandiesManager = rescue_;
    auto add = [&](CoolCandies* item, GameObject& o) {
      item->coolCandiesManager = rescue_;
      item->parent = canvas_;
      item->numberText = text(o, "Number");
      item->isClickable = true;
      rescue_->coolCandies.emplace_back(item);
    };
    GameObject& cupCake = object("CupCake", nullptr, kCupCakeAt);
    cupCake.addComponent<Image>("cupCake");
    add(cupCake.addComponent<CupCakes>(), cupCake);
    GameObject& candy = object("Candy", nullptr, kCandyAt);
    candy.addComponent<Image>("candy");
    add(candy.addComponent<Candy>(), candy);
  }

  template <class T>
  T* tray(const TrayValues& v) {
    GameObject& o = object(v.name, kitchen_, v.at);
    o.addComponent<Image>(std::string(v.art) + "Tray0");
    o.addComponent<platform::SpriteAnimator>();
    auto* item = o.addComponent<T>();
    item->itemManager = items_;
    item->isClickable = true;
    item->unlockAtLevel = v.gate;
    item->itemUpgradeRaw = perLevel(std::string(v.art) + "Tray");
    item->itemUpgradeInPlate = perLevel(std::string(v.art) + "OnPlate");
    items_->items.emplace_back(item);
    return item;
  }

  template <class T>
  void rawTray(const TrayValues& v) {
    T* item = tray<T>(v);
    GameObject& o = *item->gameObject();
    o.addComponent<platform::ImageEffect>();
    // The cooked picture the copy shows from its cook end.
    GameObject& cooked = object("Cooked", &o, v.at);
    cooked.addComponent<Image>()->setAlpha(0);
    cooked.addComponent<platform::ImageEffect>();
    std::vector<std::string>* states[] = {&item->Upgraded0mages, &item->Upgraded1Images,
                                          &item->upgraded2Images};
    for (int level = 0; level < 3; ++level) {
      const std::string p = std::string(v.art) + std::to_string(level);
      *states[level] = {p + "Raw", p + "Cooked", p + "Burnt"};
    }
    item->imagesTransforamtion = item->Upgraded0mages;
  }

  void buildTrays() {
    rawTray<Table1_Steak>(kSteakTray);
    rawTray<Table1_Ribs>(kRibsTray);
    tray<Table1_Salad_Lettuce>(kLettuceTray);
    tray<Table1_Rib_Corn>(kCornTray);
    tray<Table1_Sauce_Brown>(kBrownSauceTray);
    tray<Table1_Sauce_Red>(kRedSauceTray);
  }

  template <class T>
  void stove(const std::string& kind, Vec3 at, int rank) {
    const std::string name = rank == 0 ? kind : kind + " " + std::to_string(rank);
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>("stove");
    object("Lid", &o, at).addComponent<Image>("stoveLid");
    auto* s = o.addComponent<T>();
    GameObject& ring = object("Ring", &o, plus(at, {0, 60, 0}));
    ring.addComponent<Image>();
    image(ring, "Fill");
    image(ring, "Top");
    ring.setActive(false);
    s->timer = &ring;
    for (int i = 0; i < 2; ++i) {
      GameObject& smoke = object("Smoke" + std::to_string(i), &o, at);
      smoke.setActive(false);
      s->smoke.emplace_back(&smoke);
    }
    GameObject& lock = object("Lock", &o, at);
    lock.setActive(rank > 0);
    s->lockOfStove = &lock;
    GameObject& particles = object("UnlockParticles", &o, at);
    particles.setActive(false);
    s->unlockParticles = &particles;
    s->positionOfItem = &object("Place", &o, plus(at, {0, 20, 0}));
    s->dropPos = &object("Drop", &o, plus(at, {0, kStoveDropHeight, 0}));
    s->counterImages = kStoveRing;
    s->counterChildImages = kStoveRingFill;
    s->counterChild1Images = kStoveRingTop;
    s->unlockedNumber = rank;
    s->isLocked = rank > 0;
    s->unlockAtLevlel = kStoveGate;
    s->scaleOfItem = kStovePieceScale;
    s->stoveManager = stoves_;
    stoves_->stoves.emplace_back(s);
  }

  void buildStoves() {
    for (int r = 0; r < kStovesPerKind; ++r)
      stove<Table1_SteakStove>("Steak Stove", plus(kSteakStoveAt, {0, -kStoveRowStep * r, 0}), r);
    for (int r = 0; r < kStovesPerKind; ++r)
      stove<Table1_RibsStove>("Ribs Stove", plus(kRibsStoveAt, {0, -kStoveRowStep * r, 0}), r);
  }

  template <class T>
  T* plate(const std::string& kind, Vec3 at, int rank) {
    const std::string name = rank == 0 ? kind : kind + " " + std::to_string(rank);
    GameObject& holder = object(name + " Holder", kitchen_, at);
    GameObject& o = object(name, &holder, at);
    o.addComponent<Image>(kind == "Steak Plate" ? "steakPlate" : "ribsPlate");
    auto* p = o.addComponent<T>();
    p->parentOfItems = &object("Items", &o, at);
    p->positionOfItems = &object("Spot", &o, plus(at, kItemsOffset));
    p->originalPosition = &object("Home", &holder, at);
    p->plateManager = plates_;
    p->isClickable = true;
    p->unlockedNumber = rank;
    p->isLocked = rank > 0;
    if (rank > 0) holder.setActive(false);
    plates_->plates.emplace_back(p);
    return p;
  }

  void buildPlates() {
    // Rank by rank, steak then ribs: the plates every level has come first in the search.
    for (int r = 0; r < kPlatesPerKind; ++r) {
      plate<Table1_SteakPlate>("Steak Plate", plus(kSteakPlateAt, {kPlateColumnStep * r, 0, 0}), r);
      const Vec3 at = plus(kRibsPlateAt, {kPlateColumnStep * r, 0, 0});
      auto* ribs = plate<Table1_RibsPlate>("Ribs Plate", at, r);
      if (r == 0) ribs->unlockLevelNo = kRibsPlateGate;
      ribs->cornPostion = &object("CornPlace", ribs->gameObject(), plus(at, kCornOffset));
      ribs->saucePosition = &object("SaucePlace", ribs->gameObject(), plus(at, kSauceOffset));
    }
  }

  template <class T>
  T* holder(const std::string& name, Vec3 at, int rank, int gate) {
    GameObject& o = object(name, kitchen_, at);
    o.addComponent<Image>("holder");
    auto* h = o.addComponent<T>();
    h->positionOfItem = {&object("Way", kitchen_, plus(at, {0, kHolderWayUp, 0})),
                         &object("Rest", &o, at)};
    h->reachingTime = kHolderReachingTime;
    h->unlockNumber = rank;
    h->unlockLevelNo = gate;
    h->table = table_;
    h->readyToServeItemHolderManager = holders_;
    holders_->readyToServeHolder.emplace_back(h);
    return h;
  }

  void machine(const std::string& art, Maker& m, GameObject& o, int gate) {
    GameObject& ring = object(o.name() + " Ring", &o, plus(o.position(), {0, 90, 0}));
    ring.addComponent<Image>("machineRing");
    image(ring, "Fill", "machineRingFill");
    ring.setActive(false);
    m.timer = &ring;
    GameObject& particles = object("UnlockParticles", &o, o.position());
    particles.setActive(false);
    m.unlockParticles = &particles;
    m.makerManager = makers_;
    m.unlockAtLevel = gate;
    m.upgradeImage = perLevel(art);
    makers_->makers.emplace_back(&m);
  }

  void buildJuicer() {
    GameObject& o = object("Juicer", kitchen_, kJuicerAt);
    o.addComponent<Image>("juicer0");
    auto* juicer = o.addComponent<Table1_Juicer>();
    machine("juicer", *juicer, o, kJuicerGate);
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
      holder<Tabl1_JuiceHolder>(r == 0 ? "Juice Holder" : "Juice Holder " + std::to_string(r),
                                plus(kJuiceHolderAt, {kHolderColumnStep * r, 0, 0}), r,
                                kJuiceHolderGate);
  }

  void buildCakeMaker() {
    GameObject& o = object("Cake Maker", kitchen_, kCakeMakerAt);
    o.addComponent<Image>("cakeMaker0");
    auto* cakeMaker = o.addComponent<Table1_CakeMaker>();
    machine("cakeMaker", *cakeMaker, o, kCakeMakerGate);
    cakeMaker->isClickable = true;
    for (int i = 0; i < kCakeFrames; ++i) {
      cakeMaker->cake1CuttAnimation.push_back("cakeCutA" + std::to_string(i));
      cakeMaker->cake2CuttAnimation.push_back("cakeCutB" + std::to_string(i));
      cakeMaker->cake3CuttAnimation.push_back("cakeCutC" + std::to_string(i));
    }
    GameObject& slice = object("Cake", &o, kCakeMakerAt);
    slice.addComponent<Image>("cakeInMachine0");
    auto* cake = slice.addComponent<Table1_Cake>();
    cake->table = table_;
    cake->maker = cakeMaker;
    cake->isClickable = true;
    cake->upgradeImages = perLevel("cakeInMachine");
    cake->upgradeTableImages = perLevel("cakeServing");
    cakeMaker->readyToServeItem = cake;
    for (int r = 0; r < 3; ++r)
      holder<Tabl1_CakeHolder>(r == 0 ? "Cake Holder" : "Cake Holder " + std::to_string(r),
                               plus(kCakeHolderAt, {kHolderColumnStep * r, 0, 0}), r,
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

  void buildTutorial() {
    GameObject& o = object("Tutorial", nullptr);
    auto* tutorial = o.addComponent<Table1Tutorials>();
    tutorial->table = table_;
    tutorial->pauseButton = pauseButton_;
    for (const char* name : kTutorialObjects)
      tutorial->objectsForTutorial.emplace_back(named(name));
    GameObject& bar = object("DialogueBar", &o, kDialogueBarRight);
    bar.setActive(false);
    tutorial->dialogueBar = &bar;
    tutorial->textOfCharecter = text(bar, "Text");
    tutorial->dialogueBarPositions = {&object("BarRight", &o, kDialogueBarRight),
                                      &object("BarLeft", &o, kDialogueBarLeft)};
    GameObject& frame = object("Highlight", &o);
    frame.addComponent<Image>();
    frame.setActive(false);
    tutorial->bgForTutorial = &frame;
    GameObject& hand = object("Hand", &o);
    hand.addComponent<Image>("tutorialHand");
    hand.setActive(false);
    tutorial->hand = &hand;
  }
};

}  // namespace

void buildTable1Scene(platform::Engine& engine) {
  engine.beginBuild();
  Builder(engine).build();
  engine.endBuild();
}
