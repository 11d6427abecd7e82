#pragma once
// A small restaurant-like kitchen for the kitchen tests, on virtual time.
//
// It holds what a restaurant scene holds around its level run: the game economy object with the
// level a map button would have loaded, the level run (SceneTable, which notes its end decisions
// and departures), a customer pool of a few figures and counter places, the in-level interface
// with its dialogs, clock, target bar and combo meter, the level result, the tutorial with a few
// tutorial objects, the rescue manager, a stove manager (for burn reports) and a few unlockable
// items. No restaurant stations: customers are served with plain dishes handed to the level run,
// as a plate's tap would hand them.
//
//   kitchen_test::TestScene scene;
//   scene.load({.time = 0, .coins = 10, .customers = kitchen_test::lists(3)});
//   scene.begin();                      // the level starts (Table::start) in the first frame
//   scene.serving = true;               // every waiting customer is served at once
//   scene.runUntil([&] { return scene.decided(); });
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/combo.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/game_complete.h"
#include "kitchen/rescue_items.h"
#include "kitchen/serving.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ui.h"

namespace kitchen_test {

// The level run of the scene: the base behaviour, with its end decisions and departure reports
// noted in game time from the level start.
class SceneTable : public Table {
 public:
  using Table::commonThingsOnGameComplete;
  double startedAt = -1;           // game time of the level start
  std::vector<double> decisions;   // each end decision taken
  std::vector<double> departures;  // each departure reported, counted or not

  void start() override {
    startedAt = engine().time();
    Table::start();
  }
  void commonThingsOnGameComplete() override {
    decisions.push_back(engine().time() - startedAt);
    Table::commonThingsOnGameComplete();
  }
  void sendNextCustomer() override {
    departures.push_back(engine().time() - startedAt);
    Table::sendNextCustomer();
  }
  std::string_view typeName() const override { return "SceneTable"; }
};

// A served dish as a plate or glass hands it over.
class SceneDish : public OrderServingScript {
 public:
  void DoActiveItems() override {}
  std::string_view typeName() const override { return "SceneDish"; }
};

// What a level button loads into the game economy object.
struct LevelSetup {
  int level = 5;
  int job = 0;
  int time = 0;  // below 1: the level counts customers
  int coins = 0;
  int dishes = 0;
  int likes = 0;
  int keys = 0;
  int customerTime = 300;  // one order gives a third of it as patience
  int sideTarget = 0;
  int gp = 1;
  std::vector<std::vector<std::string>> customers = {};
  std::vector<int> unlockItems = {};
};

// n customers with one order each: {"C1"}, {"C2"}, ...
inline std::vector<std::vector<std::string>> lists(int n) {
  std::vector<std::vector<std::string>> out;
  for (int i = 1; i <= n; ++i) out.push_back({"C" + std::to_string(i)});
  return out;
}

class TestScene {
 public:
  struct Sent {
    double time;  // from the level start
    std::vector<std::string> orders;
  };

  static constexpr int kFigures = 12;
  static constexpr int kPlaces = 4;
  static constexpr float kWalkIn = 1;
  static constexpr float kWalkOut = 1;

  platform::Engine engine;
  GameEconomy* economy = nullptr;
  SceneTable* table = nullptr;
  CustomerManager* pool = nullptr;
  StoveManager* stoves = nullptr;
  CoolCandiesManager* rescue = nullptr;
  UiMAnager* ui = nullptr;
  TimerOrCustomer* clock = nullptr;
  TargetedScript* bar = nullptr;
  Combo* combo = nullptr;
  GameComplete* result = nullptr;
  Tutorial* tutorial = nullptr;
  std::vector<Customer*> figures;
  std::vector<platform::GameObject*> unlockables;      // the table's unlockItemsbyLevel
  std::vector<platform::GameObject*> tutorialObjects;  // "Steak Stove", "Pause Button", ...

  // Serving: while on, every waiting customer is served each frame (only the orders in
  // `serveOnly`, when it is not empty), each dish paying `dishPrice`.
  bool serving = false;
  std::set<std::string> serveOnly;
  int dishPrice = 5;

  std::vector<Sent> sent;        // customers who went out, in the order seen
  std::vector<double> attempts;  // send attempts (the table's customer counter going up)

  TestScene() {
    platform::random().seed(11);
    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    table = engine.createObject("Table").addComponent<SceneTable>();
    buildCounter();
    buildInterface();
    buildResult();
    buildTutorial();
    platform::GameObject& rescueObject = engine.createObject("CoolCandiesManager");
    rescue = rescueObject.addComponent<CoolCandiesManager>();
    rescue->table = table;
    rescue->cupCakeTutorialLevelNumber = -1;
    rescue->candiesTutorialLevelNumber = -1;
    table->coolCandiesManager = rescue;
    stoves = engine.createObject("StoveManager").addComponent<StoveManager>();
    stoves->table = table;
    table->stoveManager = stoves;
    for (const char* name : {"Juice Holder", "Cake Holder", "Coffee Holder"}) {
      platform::GameObject& item = engine.createObject(name);
      item.setActive(false);
      unlockables.push_back(&item);
      table->unlockItemsbyLevel.emplace_back(&item);
    }
    table->tutorialLevel = 16;
    engine.endBuild();
  }

  ~TestScene() {
    CupCakes::isCupCakeServing = false;
    engine.setTimeScale(1);
  }

  // The level the map button loaded.
  void load(const LevelSetup& setup) {
    economy->levelNumber = setup.level;
    economy->subLevelNumber = setup.job;
    economy->targetTime = setup.time;
    economy->targetCoins = setup.coins;
    economy->targetDishes = setup.dishes;
    economy->targetThumbsUp = setup.likes;
    economy->targetKeys = setup.keys;
    economy->targetCustomerTime = setup.customerTime;
    economy->sideTarget = setup.sideTarget;
    economy->gpNumber = setup.gp;
    economy->levelDataList = setup.customers;
    economy->totalCustomerOfLevel = int(setup.customers.size());
    economy->unlockItemNumbers = setup.unlockItems;
  }

  // The first frame: the level starts.
  void begin() { step(); }

  // Game time since the level start.
  double now() const { return engine.time() - table->startedAt; }

  void step() {
    const int countBefore = table->customerCounter;
    std::vector<bool> sentBefore;
    for (auto* c : figures) sentBefore.push_back(c->isSent);
    engine.runFrame();
    for (int i = countBefore; i < table->customerCounter; ++i) attempts.push_back(now());
    for (size_t i = 0; i < figures.size(); ++i)
      if (figures[i]->isSent && !sentBefore[i]) sent.push_back({now(), figures[i]->orderId});
    if (serving) serveWaiting();
  }

  void runFor(double seconds) {
    const int frames = int(std::lround(seconds * platform::Engine::kFrameRate));
    for (int f = 0; f < frames; ++f) step();
  }

  // Runs frames until `done` holds; false when that takes longer than `limit` seconds.
  bool runUntil(const std::function<bool()>& done, double limit = 120) {
    for (int f = 0; f < int(limit * platform::Engine::kFrameRate); ++f) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // Serves every unserved order of every waiting customer.
  void serveWaiting() {
    const auto waiting = pool->customerOnTableList;
    for (const auto& ref : waiting) {
      Customer* c = ref.get();
      if (!c || !c->isWaiting) continue;
      const auto orders = c->orderId;
      for (const auto& id : orders) {
        if (id == Customer::kOrderServed) continue;
        if (!serveOnly.empty() && !serveOnly.count(id)) continue;
        serve(id);
      }
    }
  }

  // A dish for order `id` handed to the level run, as a plate's tap does.
  void serve(const std::string& id) {
    platform::GameObject& o = engine.createObject("Dish " + id);
    auto* dish = o.addComponent<SceneDish>();
    dish->idOfProduct = id;
    dish->priceOfServingItem = dishPrice;
    dish->mainItemName = "Dish";
    table->clickedOnItemForServing(dish);
    engine.destroy(&o, 3);
  }

  bool decided() const { return !table->decisions.empty() || result->isResultShown(); }
  static bool shown(const platform::Ref<platform::GameObject>& o) {
    return o && o->activeInHierarchy();
  }
  bool warningShown() const { return shown(ui->warningDialogue); }
  bool secondChanceShown() const { return shown(ui->secondChanceDialogue); }
  bool rateShown() const { return shown(ui->rateDialogue); }
  std::string counterText() const { return clock->textOfTask->text(); }

 private:
  platform::Text* text(platform::GameObject& parent, const std::string& name) {
    return engine.createObject(name, &parent).addComponent<platform::Text>();
  }
  platform::Image* image(platform::GameObject& parent, const std::string& name) {
    return engine.createObject(name, &parent).addComponent<platform::Image>();
  }
  // A dialog under its own hidden container.
  platform::GameObject* dialog(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& box = engine.createObject(name + "Box", &parent);
    platform::GameObject& d = engine.createObject(name, &box);
    d.setActive(false);
    box.setActive(false);
    return &d;
  }

  void buildCounter() {
    pool = engine.createObject("CustomerManager").addComponent<CustomerManager>();
    pool->table = table;
    table->customerManager = pool;
    platform::GameObject& exit = engine.createObject("Exit");
    exit.setPosition({-500, 0});
    platform::GameObject& waiting = engine.createObject("WaitingPoint");
    waiting.setPosition({-300, 0});
    for (int p = 0; p < kPlaces; ++p) {
      platform::GameObject& o = engine.createObject("Place " + std::to_string(p));
      o.setPosition({float(100 * p), 0});
      auto* place = o.addComponent<CustomerStayPosition>();
      place->customerManager = pool;
      place->timeToReachPosition = kWalkIn;
      place->timeToOutPosition = kWalkOut;
      pool->customerStayPosition.emplace_back(place);
    }
    for (int i = 0; i < kFigures; ++i) {
      platform::GameObject& o = engine.createObject("Customer " + std::to_string(i));
      o.setPosition(waiting.position());
      auto* c = o.addComponent<Customer>();
      c->customerManager = pool;
      c->positionsOfCustomer = {&exit, &waiting};
      platform::GameObject& box = o.addChild("OrderBox");
      box.setActive(false);
      c->orderBox = &box;
      for (int s = 0; s < 3; ++s) {
        platform::GameObject& slot = box.addChild("Slot " + std::to_string(s));
        slot.addChild("Picture").addComponent<platform::Image>();
        slot.addChild("Served").addComponent<platform::Image>("tick");
        for (size_t k = 0; k < slot.childCount(); ++k) slot.child(k)->setActive(false);
        slot.setActive(false);
        c->orders.emplace_back(&slot);
      }
      platform::GameObject& frame = o.addChild("BarFrame");
      frame.setActive(false);
      c->patienceBar = frame.addChild("Bar").addComponent<platform::Image>("calm");
      c->patienceBars = {"calm", "angry"};
      platform::GameObject& coinText = o.addChild("CoinText");
      coinText.setActive(false);
      c->coinsCollectText = coinText.addComponent<platform::Text>();
      o.setActive(false);
      pool->customer.emplace_back(c);
      figures.push_back(c);
    }
  }

  void buildInterface() {
    platform::GameObject& canvas = engine.createObject("Canvas");
    ui = canvas.addComponent<UiMAnager>();
    ui->table = table;
    ui->isInTable = true;
    table->uiManager = ui;
    ui->gamePlayUI = &engine.createObject("GamePlayUI", &canvas);
    ui->pauseDialogue = dialog(canvas, "PauseDialog");
    ui->rateDialogue = dialog(canvas, "RateDialog");
    ui->warningDialogue = dialog(canvas, "WarningDialog");
    ui->secondChanceDialogue = dialog(canvas, "SecondChanceDialog");
    ui->buyDazllerDialogue = dialog(canvas, "BuyCandiesDialog");
    ui->buyCupcakerDialogue = dialog(canvas, "BuyCupcakesDialog");
    ui->exitDialogue = dialog(canvas, "ExitDialog");
    ui->shopDialogue = dialog(canvas, "ShopDialog");
    platform::GameObject& targetBox = engine.createObject("TargetDisplayBox", &canvas);
    targetBox.setActive(false);
    engine.createObject("TargetDisplayHut", &targetBox);
    platform::GameObject& targetDisplay = engine.createObject("TargetDisplay", &targetBox);
    targetDisplay.setActive(false);
    ui->TargetShowingDialoug = &targetDisplay;
    ui->targetShowingText = text(targetDisplay, "Number");
    ui->targetshowingImage = image(targetDisplay, "TaskIcon");
    ui->targetShowingSideTarget = image(targetDisplay, "SideIcon");
    ui->warningHeading = text(canvas, "WarningHeading");
    ui->warningdialogueText = text(canvas, "WarningText");
    ui->levelNumberOnPauseDialogue = text(canvas, "PauseTitle");
    ui->secondChanceText = text(canvas, "SecondChanceText");
    ui->totalNumberOfSecondChance = text(canvas, "SecondChancePacks");
    ui->totalNumberOfAvailableExtraCustomerOrSeconds = text(canvas, "WarningPacks");
    ui->imageOfAlertDialogue = image(canvas, "WarningIcon");
    ui->imageOfSecondChanceIcon = image(canvas, "SecondChanceIcon");
    ui->iconOfAlertDialogue = {"timeIcon", "customersIcon"};
    ui->iconOfSecondChanceDialogue = {"angryIcon", "burnIcon", "binIcon"};

    platform::GameObject& counter = engine.createObject("Counter", ui->gamePlayUI.get());
    clock = counter.addComponent<TimerOrCustomer>();
    clock->uiManager = ui;
    clock->textOfTask = text(counter, "Number");
    clock->customerOfTimer = image(counter, "Icon");
    clock->customerOrTimerSprite = {"clockIcon", "customersIcon"};
    clock->timeToAdd = 40;
    ui->timerOrCustomer = clock;

    platform::GameObject& target = engine.createObject("TargetBar", ui->gamePlayUI.get());
    bar = target.addComponent<TargetedScript>();
    bar->uiManager = ui;
    bar->targetTotalText = text(target, "Total");
    bar->targetCurrentText = text(target, "Current");
    bar->targetedIcon = image(target, "TaskIcon");
    bar->sideTargetImage = image(target, "SideIcon");
    bar->fillBar = image(target, "Fill");
    bar->targetIconSprite = {"coinsIcon", "dishesIcon", "likesIcon"};
    bar->sideTargetSprites = {"noSide", "noAngry", "noBurn", "noBin"};
    ui->targetedScript = bar;

    platform::GameObject& meter = engine.createObject("Combo", ui->gamePlayUI.get());
    combo = meter.addComponent<Combo>();
    combo->uiManager = ui;
    combo->comboTimer = 3;
    for (int i = 0; i < 4; ++i) {
      platform::Image* light = image(meter, "Light" + std::to_string(i));
      light->gameObject()->setActive(false);
      combo->comboCounterImages.emplace_back(light);
    }
    ui->combo = combo;
  }

  void buildResult() {
    platform::GameObject& o = engine.createObject("GameComplete");
    result = o.addComponent<GameComplete>();
    result->table = table;
    ui->gameComplete = result;
    platform::GameObject& screen = engine.createObject("ResultCanvas");
    result->levelCompleteDialogue = dialog(screen, "LevelComplete");
    result->levelFailDialogue = dialog(screen, "LevelFail");
    for (int i = 0; i < 4; ++i) {
      platform::GameObject& row = engine.createObject("Row" + std::to_string(i), &screen);
      row.setActive(false);
      result->combinationOfReward.emplace_back(&row);
    }
    for (const char* name : {"Next", "Video"}) {
      platform::GameObject& button = engine.createObject(name, &screen);
      button.setActive(false);
      result->nextButtons.emplace_back(&button);
    }
    result->targetImageOnLevelFail = image(screen, "FailTaskIcon");
    result->targetImageSprite = {"coinsIcon", "dishesIcon", "likesIcon"};
    result->sideTargetSprite = {"", "noAngry", "noBurn", "noBin"};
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

  void buildTutorial() {
    platform::GameObject& o = engine.createObject("Tutorial");
    tutorial = o.addComponent<Tutorial>();
    tutorial->table = table;
    for (const char* name : {"Steak Stove", "Pause Button", "Instant cook"}) {
      platform::GameObject& t = engine.createObject(name, &o);
      t.addComponent<platform::Image>();
      tutorialObjects.push_back(&t);
      tutorial->objectsForTutorial.emplace_back(&t);
    }
    platform::GameObject& barObject = engine.createObject("DialogueBar", &o);
    barObject.setActive(false);
    tutorial->dialogueBar = &barObject;
    tutorial->textOfCharecter = text(barObject, "Text");
    tutorial->dialogueBarPositions = {&engine.createObject("BarRight", &o),
                                      &engine.createObject("BarLeft", &o)};
    platform::GameObject& frame = engine.createObject("Highlight", &o);
    frame.addComponent<platform::Image>();
    frame.setActive(false);
    tutorial->bgForTutorial = &frame;
    platform::GameObject& hand = engine.createObject("Hand", &o);
    hand.addComponent<platform::Image>();
    hand.setActive(false);
    tutorial->hand = &hand;
  }
};

}  // namespace kitchen_test
