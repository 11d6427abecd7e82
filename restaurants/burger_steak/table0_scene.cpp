#include "restaurants/burger_steak/table0_scene.h"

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
#include "restaurants/burger_steak/table0_items.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table0_machines.h"
#include "restaurants/burger_steak/table0_plates.h"
#include "restaurants/burger_steak/table0_stoves.h"
#include "restaurants/burger_steak/table0_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Text;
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
struct TrayValues {
  const char* name;
  const char* art;  // picture prefix: <art>Tray<level>, <art>OnPlate<level>, <art><level>Raw...
  Vec3 at;
  int gate;
};
constexpr TrayValues kBunTray = {"Bun Tray", "bun", {-780, -400, 0}, 1};
constexpr TrayValues kPattyTray = {"Patty Tray", "patty", {-600, -400, 0}, 1};
constexpr TrayValues kSaladTray = {kUnlockItems[0], "salad", {-330, -430, 0}, 3};
constexpr TrayValues kCheeseTray = {kUnlockItems[1], "cheese", {-170, -430, 0}, 5};
constexpr TrayValues kSauceTray = {kUnlockItems[2], "sauce", {-10, -430, 0}, 7};

// ---- Patty stoves: four, two usable from the start (rank 0) and one more per stove upgrade
// step (ranks 1 and 2). The rank-0 stoves carry the level gate.
constexpr std::array<int, 4> kStoveRanks = {0, 0, 1, 2};
constexpr int kStoveGate = 1;
constexpr Vec3 kFirstStoveAt = {-780, -120, 0};
constexpr float kStoveColumnStep = 180;  // x distance between neighbouring stoves
constexpr float kStovePattyScale = 0.9f;
const std::vector<std::string> kStoveRing = {"stoveRingCook", "stoveRingBurn"};
const std::vector<std::string> kStoveRingFill = {"stoveFillCook", "stoveFillBurn"};
const std::vector<std::string> kStoveRingTop = {"stoveTopCook", "stoveTopBurn"};

// ---- Burger plates: four, two from the start and one more per plate upgrade step. Bought plates
// come first in the search.
constexpr std::array<int, 4> kPlateRanks = {0, 0, 1, 2};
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
constexpr float kHolderReachingTime = 0.25f;  // seconds of each leg of a trip to a holder
constexpr float kHolderWayUp = 90;            // the trip's first leg ends this far above the rest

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

// ---- Bin.
constexpr Vec3 kBinAt = {860, -440, 0};

// ---- Counter: customers walk from the waiting point to one of the places and out at the exit.
constexpr int kCustomerFigures = 10;
constexpr int kOrderSlots = 3;
// A dish's parts: plate, bottom bun, patty, bun and three add-ons.
constexpr int kOrderSlotPictures = 7;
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
constexpr int kCandiesPackGems = 20;   // gems for 10 candies
constexpr int kCupcakesPackGems = 15;  // gems for 10 cupcakes

// ---- Rescue items. Their tutorials take the level after the stored highest completed level
// equals these numbers (the cupcake on 8, the candy on 15), clear of the dish tutorial levels.
constexpr int kCupCakeTutorialLevel = 7;
constexpr int kCandiesTutorialLevel = 14;
constexpr Vec3 kCupCakeAt = {-880, 120, 0};
constexpr Vec3 kCandyAt = {-880, 0, 0};

// ---- Tutorial objects, by the index the hints use (0-11 this kitchen, 12 cupcake, 13 boosters,
// 14 candy, 15 and 16 the pause button, the last one the side target). Filled by name from the
// objects built below. The drink hint points at the first drink holder, where the drink to tap
// arrives (the drinks themselves are made during the level).
constexpr std::array<const char*, 18> kTutorialObjects = {
    "Bun Tray",      "Patty Tray",     "Patty Stove",   "Burger Plate",  "Drink Holder",
    kUnlockItems[0], kUnlockItems[1],  kUnlockItems[2], kUnlockItems[3], kUnlockItems[4],
    "Fries Holder",  "Chicken Holder", "CupCake",       "Instant cook",  "Candy",
    "Pause Button",  "Pause Button",   "SideTargetIcon"};
constexpr Vec3 kDialogueBarRight = {420, -300, 0};
constexpr Vec3 kDialogueBarLeft = {-420, -300, 0};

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

std::vector<std::string> perLevel(const std::string& prefix) {
  return {prefix + "0", prefix + "1", prefix + "2"};
}

Vec3 plus(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// "Patty Stove", "Patty Stove 2", ...: the first of each kind keeps the plain name the tutorial
// and the stove marks use.
std::string numbered(const std::string& kind, size_t index) {
  return index == 0 ? kind : kind + " " + std::to_string(index + 1);
}

// The parts every build shares: the counter, the interface, the level result, the rescue items
// and the tutorial, and the helpers that make named objects.
class SceneParts {
 protected:
  explicit SceneParts(platform::Engine& e) : engine_(e) {}

  platform::Engine& engine_;
  Table* table_ = nullptr;
  GameObject* kitchen_ = nullptr;
  GameObject* canvas_ = nullptr;
  UiMAnager* ui_ = nullptr;
  CustomerManager* customers_ = nullptr;
  StoveManager* stoves_ = nullptr;
  ItemManager* items_ = nullptr;
  PlateManager* plates_ = nullptr;
  ReadyToServeItemHolderManager* holders_ = nullptr;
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
  platform::Button* button(GameObject& parent, const std::string& name,
                           std::function<void()> onTap) {
    GameObject& o = object(name, &parent, parent.position());
    o.addComponent<Image>(name + "Button");
    auto* b = o.addComponent<platform::Button>();
    b->addListener(std::move(onTap));
    return b;
  }
  // A dialog lies in a container that covers the screen while it is open: what is drawn beneath
  // takes no taps, the dialog's own buttons do.
  GameObject* dialog(GameObject& parent, const std::string& name) {
    GameObject& box = object(name + "Box", &parent);
    box.addComponent<platform::Blocker>();
    GameObject& d = object(name, &box);
    d.setActive(false);
    box.setActive(false);
    return &d;
  }

  // The managers are made by the build, of its own classes; this wires them.
  void wireManagers() {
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
    bar->sideTargetImage = image(target, "SideTargetIcon");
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
      GameObject& next = object(name, &screen);
      next.setActive(false);
      result->nextButtons.emplace_back(&next);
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
    // Each rescue item takes taps through its own layer, which its tutorial switches off and on.
    GameObject& cupCake = object("CupCake", nullptr, kCupCakeAt);
    cupCake.addComponent<platform::Canvas>();
    cupCake.addComponent<Image>("cupCake");
    add(cupCake.addComponent<CupCakes>(), cupCake);
    GameObject& candy = object("Candy", nullptr, kCandyAt);
    candy.addComponent<platform::Canvas>();
    candy.addComponent<Image>("candy");
    add(candy.addComponent<Candy>(), candy);
  }

  void buildTutorial() {
    GameObject& o = object("Tutorial", nullptr);
    auto* tutorial = o.addComponent<Table0Tutorials>();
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

// The kitchen of one build, of the classes that build lists.
template <class Kitchen>
class Builder : SceneParts {
 public:
  explicit Builder(platform::Engine& e) : SceneParts(e) {}

  void build() {
    // The level controller first: its start (the kitchen set-up) must come before the drink
    // machines start their first run.
    table_ = object("Table", nullptr).addComponent<typename Kitchen::Level>();
    table_->tutorialLevel = kTutorialLevel;
    table_->unlockItemTutorialLevels = kUnlockItemTutorialLevels;
    if (Kitchen::values.stoveTutorialMarks) table_->stoveTutorialData = kStoveTutorials;

    kitchen_ = &object("Kitchen", nullptr);
    customers_ = object("CustomerManager", nullptr).addComponent<typename Kitchen::Customers>();
    stoves_ = object("StoveManager", nullptr).addComponent<typename Kitchen::Stoves>();
    items_ = typedItems_ = object("ItemManager", nullptr).addComponent<typename Kitchen::Items>();
    plates_ = object("PlateManager", nullptr).addComponent<typename Kitchen::Plates>();
    holders_ = object("HolderManager", nullptr).addComponent<typename Kitchen::Holders>();
    wireManagers();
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
    buildTutorial();
  }

 private:
  typename Kitchen::Items* typedItems_ = nullptr;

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

  void buildTrays() {
    using PattyTray = typename Kitchen::PattyTray;
    PattyTray* patty = tray<PattyTray>(kPattyTray);
    GameObject& o = *patty->gameObject();
    o.addComponent<platform::ImageEffect>();
    // The cooked picture the patty shows from its cook end.
    GameObject& cooked = object("Cooked", &o, kPattyTray.at);
    cooked.addComponent<Image>()->setAlpha(0);
    cooked.addComponent<platform::ImageEffect>();
    std::vector<std::string>* states[] = {&patty->Upgraded0mages, &patty->Upgraded1Images,
                                          &patty->upgraded2Images};
    for (int level = 0; level < 3; ++level) {
      const std::string p = std::string(kPattyTray.art) + std::to_string(level);
      *states[level] = {p + "Raw", p + "Cooked", p + "Burnt"};
    }
    patty->imagesTransforamtion = patty->Upgraded0mages;

    tray<typename Kitchen::BunTray>(kBunTray);
    tray<typename Kitchen::SaladTray>(kSaladTray);
    tray<typename Kitchen::CheeseTray>(kCheeseTray);
    tray<typename Kitchen::SauceTray>(kSauceTray);
  }

  void buildStoves() {
    for (size_t i = 0; i < kStoveRanks.size(); ++i) {
      const int rank = kStoveRanks[i];
      const Vec3 at = plus(kFirstStoveAt, {kStoveColumnStep * float(i), 0, 0});
      GameObject& o = object(numbered("Patty Stove", i), kitchen_, at);
      o.addComponent<Image>("stove");
      auto* s = o.addComponent<typename Kitchen::PattyStove>();
      GameObject& ring = object("Ring", &o, plus(at, {0, 60, 0}));
      ring.addComponent<Image>();
      image(ring, "Fill");
      image(ring, "Top");
      ring.setActive(false);
      s->timer = &ring;
      for (int k = 0; k < 2; ++k) {
        GameObject& smoke = object("Smoke" + std::to_string(k), &o, at);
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
      if (Kitchen::values.dropInHeight > 0)
        s->dropPos = &object("Drop", &o, plus(at, {0, Kitchen::values.dropInHeight, 0}));
      s->counterImages = kStoveRing;
      s->counterChildImages = kStoveRingFill;
      s->counterChild1Images = kStoveRingTop;
      s->unlockedNumber = rank;
      s->isLocked = rank > 0;
      s->isFree = rank == 0;
      s->unlockAtLevlel = kStoveGate;
      s->scaleOfItem = kStovePattyScale;
      s->stoveManager = stoves_;
      stoves_->stoves.emplace_back(s);
    }
  }

  void buildPlates() {
    for (size_t i = 0; i < kPlateRanks.size(); ++i) {
      const int rank = kPlateRanks[i];
      const Vec3 at = plus(kFirstPlateAt, {kPlateColumnStep * float(i), 0, 0});
      const std::string name = numbered("Burger Plate", i);
      GameObject& holder = object(name + " Holder", kitchen_, at);
      GameObject& o = object(name, &holder, at);
      o.addComponent<Image>("burgerPlate");
      auto* p = o.addComponent<typename Kitchen::BurgerPlate>();
      p->parentOfItems = &object("Items", &o, at);
      p->positionOfItems = &object("Spot", &o, plus(at, kItemsOffset));
      p->centerPosPlate = &object("Centre", &o, plus(at, kItemsOffset));
      p->lowerBreadImage = kBottomBun;
      p->originalPosition = &object("Home", &holder, at);
      p->plateManager = plates_;
      p->isClickable = true;
      p->unlockedNumber = rank;
      p->isLocked = rank > 0;
      if (rank > 0) holder.setActive(false);
      plates_->plates.emplace_back(p);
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
    h->isLocked = true;  // until the level start finds its station upgraded far enough
    h->table = table_;
    h->readyToServeItemHolderManager = holders_;
    if (rank > 0) o.setActive(false);
    holders_->readyToServeHolder.emplace_back(h);
    return h;
  }

  void ring(Maker& m, GameObject& o) {
    GameObject& r = object(o.name() + " Ring", &o, plus(o.position(), {0, 90, 0}));
    r.addComponent<Image>("machineRing");
    image(r, "Fill", "machineRingFill");
    r.setActive(false);
    m.timer = &r;
    GameObject& particles = object("UnlockParticles", &o, o.position());
    particles.setActive(false);
    m.unlockParticles = &particles;
    m.makerManager = makers_;
    makers_->makers.emplace_back(&m);
  }

  void buildDrinkMachines() {
    // One pouring stream per machine; a machine stops its own (by rank) after a run.
    std::vector<platform::Ref<GameObject>> pouring;
    std::vector<GameObject*> machines;
    for (int r = 0; r < kDrinkMachines; ++r) {
      const Vec3 at = plus(kFirstDrinkMachineAt, {kDrinkMachineStep * float(r), 0, 0});
      GameObject& o = object(numbered("Drink Machine", size_t(r)), kitchen_, at);
      o.addComponent<Image>("drinkMachine");
      machines.push_back(&o);
      pouring.emplace_back(&object("Pouring", &o, plus(at, {0, -30, 0})));
    }
    for (int r = 0; r < kDrinkMachines; ++r) {
      GameObject& o = *machines[size_t(r)];
      const Vec3 at = o.position();
      auto* m = o.addComponent<typename Kitchen::DrinkMachine>();
      ring(*m, o);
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
                        .addComponent<platform::ParticleSystem>();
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
          plus(kFirstDrinkHolderAt, {kHolderColumnStep * float(r), 0, 0}), r, 0);
  }

  void buildFryer() {
    GameObject& o = object(kUnlockItems[4], kitchen_, kFryerAt);
    o.addComponent<Image>("fryer0");
    auto* fryer = o.addComponent<typename Kitchen::Fryer>();
    ring(*fryer, o);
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
          plus(kFirstFriesHolderAt, {kHolderColumnStep * float(r), 0, 0}), r,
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
    if constexpr (requires { typedItems_->chicken; }) typedItems_->chicken = chicken;
    for (int r = 0; r < 3; ++r)
      holder<typename Kitchen::ChickenHolder>(
          numbered("Chicken Holder", size_t(r)),
          plus(kFirstChickenHolderAt, {kHolderColumnStep * float(r), 0, 0}), r, kChickenGate);
  }

  void buildOrderImages() {
    auto* h = object("OrderImages", nullptr).addComponent<typename Kitchen::OrderImages>();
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
