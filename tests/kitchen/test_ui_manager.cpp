// The dialog base and the in-level interface, driven on virtual time in a small scene: dialogs
// open and close with the time scale, pause and exit, the warnings and the second chance, the rate
// dialog, the gem purchases and the target display. Outside services are recording fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/game_complete.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// ---------------------------------------------------------------- fakes

// Every outside service the interface talks to, recording what it was asked.
struct Outside final : services::Shop,
                       services::AdsManager,
                       services::Preferences,
                       services::FirebaseAbTesting,
                       services::LinkOpener,
                       services::TicketManager,
                       services::BoostsManager,
                       services::FreeGemRewardHandler,
                       services::Analytics {
  // Page numbers in the order they were requested, so tests can check both which pages were opened
  // and how often.
  std::vector<int> shopPages;
  int interstitials = 0;
  // This flag, debugBuild and storePage are answers the tests set for the code to read. The other
  // fields are records of calls and start empty or at zero.
  bool exitInterstitial = false;
  bool debugBuild = false;
  std::string storePage = "https://store.example/details?id=brazzo";
  std::vector<std::string> opened;
  int ticketRefreshes = 0;
  int boosterChecks = 0;
  std::vector<int> boosters;
  int barFills = 0;
  int barResets = 0;
  std::vector<std::string> events;

  // Installing in the constructor puts the fakes in place before SetUp builds the scene, so calls
  // made while the scene starts already reach them.
  Outside() {
    services::Shop::install(this);
    services::AdsManager::install(this);
    services::Preferences::install(this);
    services::FirebaseAbTesting::install(this);
    services::LinkOpener::install(this);
    services::TicketManager::install(this);
    services::BoostsManager::install(this);
    services::FreeGemRewardHandler::install(this);
    services::Analytics::install(this);
  }
  // Each service is taken out again, so the service slots do not keep pointing at this object once
  // its fixture is gone.
  ~Outside() override {
    services::Shop::uninstall(this);
    services::AdsManager::uninstall(this);
    services::Preferences::uninstall(this);
    services::FirebaseAbTesting::uninstall(this);
    services::LinkOpener::uninstall(this);
    services::TicketManager::uninstall(this);
    services::BoostsManager::uninstall(this);
    services::FreeGemRewardHandler::uninstall(this);
    services::Analytics::uninstall(this);
  }

  void clickOnEnableMode(int number) override { shopPages.push_back(number); }
  void ShowInterstitial() override { ++interstitials; }
  bool getShow_exit_interstitial() const override { return exitInterstitial; }
  bool getIsDebugBuild() const override { return debugBuild; }
  void openURL(const std::string& url) override { opened.push_back(url); }
  std::string getGameStorePageUrl() const override { return storePage; }
  // Left empty because no test here depends on it. The same goes for updateBoosterText and
  // CalculateBoostersRequired.
  void PlayDesTicketParticle() override {}
  void DisplayCollectedtickets() override { ++ticketRefreshes; }
  void activeAnyPowerUpAvailable() override { ++boosterChecks; }
  void activePowerUp(int n) override { boosters.push_back(n); }
  void updateBoosterText() override {}
  void CalculateBoostersRequired(int, int, bool) override {}
  void StartLoadingBarFilling() override { ++barFills; }
  void RsetData() override { ++barResets; }
  // Only the event name is kept. The text and number that go with it are dropped, so tests can
  // count events but not inspect their details.
  void LogEvent(const std::string& name, const std::string&, int) override {
    events.push_back(name);
  }
  int eventCount(const std::string& name) const {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }
};

// The level run without its level start: the tests set the run state themselves.
class QuietTable : public Table {
 public:
  // Without this override the table would run its own level start on the first frame and could
  // overwrite the counters and flags the tests set by hand.
  void start() override {}
};

class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> steps;
  // The base method is not called, so no overlay opens and no tutorial freeze can disturb the time
  // scale checks. Only the requested id is recorded.
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
};

// A dialog under its own hidden container, as the scenes lay them out.
GameObject* addDialog(Engine& e, GameObject& canvas, const std::string& name) {
  // The container and the dialog both start inactive. To become visible, opening code has to
  // activate both, and shown() notices if either one is left off.
  GameObject& box = e.createObject(name + "Box", &canvas);
  box.setActive(false);
  GameObject& dialog = e.createObject(name, &box);
  dialog.setActive(false);
  return &dialog;
}

platform::Button* addButton(Engine& e, GameObject& parent, const std::string& name,
                            std::function<void()> onTap) {
  auto* button = e.createObject(name, &parent).addComponent<platform::Button>();
  button->addListener(std::move(onTap));
  return button;
}

// Looks at the whole parent chain, so an active dialog inside a hidden container counts as not
// shown. Tests that mean the dialog alone call activeSelf instead.
bool shown(const GameObject* dialog) {
  return dialog && dialog->activeInHierarchy();
}

// Reads the same key that the rate test checks with hasKey, but through the typed accessor, so
// both views of the stored answer are covered.
const StoredInt kRateAnswered{"callRateDialogue"};

// ---------------------------------------------------------------- the level scene

class InLevelTest : public ::testing::Test {
 protected:
  // Declared before engine on purpose. Members are destroyed in reverse order, so the scene goes
  // first while the fake services are still installed.
  Outside outside;
  GameEconomy economy;  // the played level for the pause tutorial
  Engine engine;
  QuietTable* table = nullptr;
  UiMAnager* ui = nullptr;
  GameComplete* result = nullptr;
  TimerOrCustomer* clock = nullptr;
  RecordingTutorial* tutorial = nullptr;
  GameObject* hud = nullptr;
  GameObject* pause = nullptr;
  // Inside the fixture this name hides the C library's exit function, so exit in these tests means
  // the dialog.
  GameObject* exit = nullptr;
  GameObject* warning = nullptr;
  GameObject* secondChance = nullptr;
  GameObject* rate = nullptr;
  GameObject* candies = nullptr;
  GameObject* cupcakes = nullptr;
  GameObject* shop = nullptr;
  GameObject* freeGems = nullptr;
  GameObject* targetDisplay = nullptr;
  platform::Button* warningBuy = nullptr;
  platform::Button* warningNo = nullptr;
  platform::Button* chanceBuy = nullptr;
  platform::Button* chanceNo = nullptr;

  void SetUp() override {
    // The scene name is static and outlives a test. Clearing it keeps the leave tests from passing
    // on a value set by an earlier one.
    GameConstants::sceneName.clear();
    // The log history is also shared between tests, and logContains would otherwise find a line
    // written by a previous test.
    platform::clearLogHistory();
    // Leaving the level loads this scene, so it has to be registered. Its builder can stay empty
    // because only the active scene's name is checked.
    engine.registerScene("LoadingScene", [](Engine&) {});
    // Starting from five makes one lost energy read as 4 and a free exit as 5.
    engine.prefs().setInt(GameConstants::totalEnergy, 5);

    engine.beginBuild();
    table = engine.createObject("Table").addComponent<QuietTable>();
    tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    GameObject& canvas = engine.createObject("Canvas");
    ui = canvas.addComponent<UiMAnager>();
    ui->table = table;
    // The link goes both ways: the interface reads and changes the run state in the table, and the
    // table reaches the interface through this pointer.
    table->uiManager = ui;
    result = engine.createObject("Result").addComponent<GameComplete>();
    result->table = table;
    ui->gameComplete = result;

    hud = &engine.createObject("GamePlayUI", &canvas);
    ui->gamePlayUI = hud;
    // The clock is a component of the HUD object, so hiding the HUD also deactivates the clock.
    // The clock test depends on this arrangement.
    clock = hud->addComponent<TimerOrCustomer>();
    clock->uiManager = ui;
    clock->textOfTask = engine.createObject("Seconds", hud).addComponent<Text>();
    // This number reappears in the warning's question ("Want 40 Seconds More?") and as the clock's
    // new total after the purchase.
    clock->timeToAdd = 40;
    ui->timerOrCustomer = clock;

    GameObject& coinBar = engine.createObject("CoinBar", &canvas);
    coinBar.addComponent<platform::SpriteAnimator>()->setDefaultClip("bump");
    ui->coinsForShowOnBar = {coinBar.addComponent<Image>()};
    ui->textForCoins = {engine.createObject("Coins", &coinBar).addComponent<Text>()};

    // The chained assignment runs from right to left: the fixture pointer is set first, then the
    // interface's own reference from it. Both name the same object.
    ui->pauseDialogue = pause = addDialog(engine, canvas, "Pause");
    ui->levelNumberOnPauseDialogue = engine.createObject("Title", pause).addComponent<Text>();
    ui->exitDialogue = exit = addDialog(engine, canvas, "Exit");
    ui->warningDialogue = warning = addDialog(engine, canvas, "Warning");
    ui->warningHeading = engine.createObject("Heading", warning).addComponent<Text>();
    ui->warningdialogueText = engine.createObject("Question", warning).addComponent<Text>();
    ui->totalNumberOfAvailableExtraCustomerOrSeconds =
        engine.createObject("Packs", warning).addComponent<Text>();
    ui->imageOfAlertDialogue = engine.createObject("Icon", warning).addComponent<Image>();
    // The index is the warning number: 0 for a level that ran out of time, 1 for one that ran out
    // of customers.
    ui->iconOfAlertDialogue = {"clockAlert", "customersAlert"};
    warningBuy =
        addButton(engine, *warning, "Buy", [this] { ui->clickOnBuyButtonOfWarningDialogue(); });
    // Both "no" buttons share one handler, which is told by its argument which dialog to close.
    warningNo = addButton(engine, *warning, "No",
                          [this] { ui->clickOnNoButtonOfWarningDialogues(warning); });
    ui->secondChanceDialogue = secondChance = addDialog(engine, canvas, "SecondChance");
    ui->secondChanceText = engine.createObject("Message", secondChance).addComponent<Text>();
    ui->totalNumberOfSecondChance = engine.createObject("Packs", secondChance).addComponent<Text>();
    ui->imageOfSecondChanceIcon = engine.createObject("Icon", secondChance).addComponent<Image>();
    // Indexed by the side target minus one, so side target 2 shows entry 1, the burnt icon.
    ui->iconOfSecondChanceDialogue = {"angryIcon", "burntIcon", "binIcon"};
    chanceBuy = addButton(engine, *secondChance, "Buy",
                          [this] { ui->clickOnBuyButtonOfSecondChanceDialogue(); });
    chanceNo = addButton(engine, *secondChance, "No",
                         [this] { ui->clickOnNoButtonOfWarningDialogues(secondChance); });
    ui->rateDialogue = rate = addDialog(engine, canvas, "Rate");
    ui->buyDazllerDialogue = candies = addDialog(engine, canvas, "BuyCandies");
    ui->buyCupcakerDialogue = cupcakes = addDialog(engine, canvas, "BuyCupcakes");
    ui->shopDialogue = shop = addDialog(engine, canvas, "Shop");
    ui->freeGemPanel = freeGems = addDialog(engine, canvas, "FreeGems");

    GameObject& displayBox = engine.createObject("TargetDisplayBox", &canvas);
    displayBox.setActive(false);
    // Must be created before the target display, because the display test finds it as the
    // container's first child.
    engine.createObject("Hut", &displayBox);
    targetDisplay = &engine.createObject("TargetDisplay", &displayBox);
    targetDisplay->setActive(false);
    ui->TargetShowingDialoug = targetDisplay;
    ui->targetShowingText = engine.createObject("Number", targetDisplay).addComponent<Text>();
    ui->targetshowingImage = engine.createObject("Task", targetDisplay).addComponent<Image>();
    ui->targetShowingSideTarget = engine.createObject("Side", targetDisplay).addComponent<Image>();
    ui->mivosaLitePromoImage = engine.createObject("Promo", targetDisplay).addComponent<Image>();
    engine.endBuild();
    engine.runFrame();
  }

  int prefInt(std::string_view key) { return engine.prefs().getInt(key, 0); }
  void setPref(std::string_view key, int value) { engine.prefs().setInt(key, value); }
  // Taps as the player does: queued, delivered in the next frame.
  void tap(platform::Button* button, int times = 1) {
    // All taps are queued before the single frame runs, so times = 2 delivers a double tap inside
    // one frame. Separate calls to tap land in separate frames.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(engine.tap(button->gameObject()));
    engine.runFrame();
  }
  // The level at its end decision, as the level run leaves it before a warning.
  void missTarget(int warningNumber) {
    table->warningNumber = warningNumber;
    table->isGameCompleted = true;
    // Only warning 0 is a timeout. For warning 1 the flag stays false, as the customers ran out
    // and not the clock.
    table->isTimeOut = warningNumber == 0;
    // Clears the answer given to an earlier warning, so that its buttons respond again when a test
    // misses the target more than once.
    ui->isWarningDialogueClicked = false;
    ui->showWarningDialogue();
    // Half a second lets the opening pop finish. It runs on real time, so it ends even though the
    // dialog has stopped the game.
    engine.advance(0.5);
  }
};

// ---------------------------------------------------------------- opening and closing

TEST_F(InLevelTest, OpeningStopsTheLevelAndPopsOnRealTimeClosingRunsItAgain) {
  const double gameTime = engine.time();
  ui->showDialogue(pause);
  EXPECT_EQ(engine.timeScale(), 0);
  EXPECT_TRUE(shown(pause));
  EXPECT_FALSE(hud->activeSelf()) << "the HUD hides while a dialog is up";
  // Catches the pop in mid-swing: after 0.2 s the dialog is about 1.2 times its size, and by 0.5 s
  // it has settled at exactly 1.
  engine.advance(0.2);
  EXPECT_NEAR(pause->localScale().x, 1.2f, 0.02f) << "the pop runs at time scale 0";
  engine.advance(0.3);
  EXPECT_FLOAT_EQ(pause->localScale().x, 1.0f);
  EXPECT_EQ(engine.time(), gameTime) << "no game time passed while the dialog was up";

  ui->clickOnCrossOfDialogues(pause);
  // Game time and the HUD come back in the same call as the close, while the dialog itself stays
  // visible until its pop has run.
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(shown(pause)) << "the close pops first";
  engine.advance(0.5);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(pause->parent()->activeSelf()) << "closing hides the container too";
}

TEST_F(InLevelTest, PauseTitleEscapeAndContinue) {
  // The sublevel counts from zero and the title adds one, so level 12 with sublevel 1 reads "LEVEL
  // 12-2".
  table->levelNumber = 12;
  table->subLevelNumber = 1;
  // Differs from the table's level on purpose: the title has to come from the table's numbers and
  // not from this one.
  economy.levelNumber = 23;
  ui->clickOnPauseButton();
  EXPECT_EQ(ui->levelNumberOnPauseDialogue->text(), "LEVEL 12-2");
  EXPECT_EQ(tutorial->steps, std::vector<std::string>{"pauseButtonBoostTutorial"});
  // While this flag is set the Escape key is ignored. Continue clears it, which is why the same
  // key press opens the exit dialog further down.
  EXPECT_TRUE(ui->isEscapedPressed);

  engine.pressKey(platform::Key::Escape);
  engine.runFrame();
  EXPECT_FALSE(shown(exit)) << "escape does nothing while the pause dialog is up";

  ui->clickOnContineuButton(pause);
  EXPECT_FALSE(ui->isEscapedPressed);
  engine.advance(0.5);
  EXPECT_FALSE(shown(pause));
  EXPECT_FALSE(pause->parent()->activeSelf());
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_EQ(outside.boosterChecks, 1) << "boosters chosen meanwhile are switched on";

  engine.pressKey(platform::Key::Escape);
  engine.runFrame();
  EXPECT_TRUE(shown(exit)) << "after continue the key opens the exit dialog";
  EXPECT_EQ(engine.timeScale(), 0);

  // Once the level is decided the key does nothing.
  ui->clickOnContineuButton(exit);
  // The exit dialog must be fully closed before the last key press, or the final check could see
  // the old dialog instead of a newly opened one.
  engine.advance(0.5);
  table->isGameCompleted = true;
  engine.pressKey(platform::Key::Escape);
  engine.runFrame();
  EXPECT_FALSE(shown(exit));
}

// The clock sits in the HUD, which every dialog hides.
TEST_F(InLevelTest, TheClockGoesOnAfterADialogButNeverStartsEarly) {
  clock->setTargetIconAndText(0, 60);
  ui->clickOnPauseButton();
  ui->clickOnContineuButton(pause);
  engine.advance(5);
  // The HUD coming back must not start a clock that was not running before the dialog opened, so
  // the total is still the full 60.
  EXPECT_FALSE(clock->isTimeRunning) << "the clock starts with the first customer, not on continue";
  EXPECT_EQ(clock->totalToDecrease, 60);

  ui->runClock();
  // Two seconds take 60 to 58, and the ten seconds under the dialog cost nothing. After continue,
  // 0.4 s and 3 s contain three whole seconds, which gives 55.
  engine.advance(2);
  ui->clickOnPauseButton();
  engine.advance(10);
  ui->clickOnContineuButton(pause);
  engine.advance(0.4);
  EXPECT_TRUE(clock->isTimeRunning);
  engine.advance(3);
  EXPECT_EQ(clock->totalToDecrease, 55);

  // A purchase dialog opened by a rescue item closes through the common close.
  setPref(GameConstants::totalGems, 100);
  // With 100 gems the purchase at 20 goes through and closes the dialog without the shop. Ten
  // seconds pass while it is open, and only the three after it count: 55 becomes 52.
  ui->buyCandies();
  engine.advance(10);
  ui->buyDazzler(20);
  engine.advance(3);
  EXPECT_EQ(clock->totalToDecrease, 52);

  // A clock stopped by the level run stays stopped when the HUD comes back.
  ui->stopTimer();
  // Opening and closing a dialog after stopTimer checks that the close restores the clock's
  // earlier state instead of always starting it.
  ui->buyCandies();
  ui->clickOnCrossOfDialogues(candies);
  engine.advance(3);
  EXPECT_FALSE(clock->isTimeRunning);
  EXPECT_EQ(clock->totalToDecrease, 52);
}

TEST_F(InLevelTest, BoosterPanelKeepsTheLevelPausedBehindIt) {
  ui->showTargetScreen();
  engine.advance(0.5);
  // Unlike the cross button, this hides the panel without a closing pop and leaves the time scale
  // at 0, so the level does not run on unseen.
  ui->hideTargetScreen();
  EXPECT_FALSE(pause->activeSelf()) << "hidden at once";
  engine.advance(0.5);
  EXPECT_EQ(engine.timeScale(), 0);
  // Booster 3 has to take effect on the table even though the game is still paused.
  ui->activePowerUp(3);
  EXPECT_TRUE(table->doubleCoinsOn);
}

// ---------------------------------------------------------------- leaving

struct LeaveCase {
  const char* name;
  bool unlimitedEnergy;
  bool exitInterstitial;
  bool debugBuild;
  bool eventTable;
  // Counted from the five energy that SetUp stores, so 4 means the exit was paid for and 5 that it
  // was free.
  int energyAfter;
  int interstitials;
  // The destination kept in GameConstants::sceneName, not the scene the engine loads directly.
  const char* scene;
};

// Combines the level scene with one LeaveCase per run, so each row starts in a freshly built
// level.
class UiLeaveTest : public InLevelTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(UiLeaveTest, ExitDialogLeavesForTheMap) {
  const LeaveCase& c = GetParam();
  // Unlimited energy is read from a stored string of minutes. Rows without it leave the key unset,
  // and then leaving costs one energy.
  if (c.unlimitedEnergy) engine.prefs().setString(GameConstants::energyStoreMinutes, "30");
  outside.exitInterstitial = c.exitInterstitial;
  outside.debugBuild = c.debugBuild;
  table->isEventTable = c.eventTable;

  ui->clickOnPauseButton();
  engine.advance(0.5);
  // Goes from one dialog to the other: the pause dialog must be gone and the exit dialog up, with
  // time held at 0 throughout.
  ui->clickOnExitButton();
  engine.advance(0.5);
  EXPECT_FALSE(shown(pause));
  EXPECT_TRUE(shown(exit));
  EXPECT_EQ(engine.timeScale(), 0);

  ui->clickOnYesEnergyButton();
  // Time has to run again before the scene changes. A scale left at 0 would carry the pause over
  // into leaving the level.
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_EQ(prefInt(GameConstants::totalEnergy), c.energyAfter);
  EXPECT_EQ(outside.interstitials, c.interstitials);
  EXPECT_TRUE(platform::logContains("show exit interstitial "));
  // Leaving takes two steps: the destination is written here at once, and the next frame switches
  // to the loading scene.
  EXPECT_EQ(GameConstants::sceneName, c.scene);
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "LoadingScene");
}

// The interstitial appears if either the remote setting or the debug build asks for it, and the
// two rows each set just one of them. The last row also shows that an event table leads to the
// event map.
INSTANTIATE_TEST_SUITE_P(
    Leave, UiLeaveTest,
    ::testing::Values(
        LeaveCase{"costsOneEnergy", false, false, false, false, 4, 0, "Levels Upgrades"},
        LeaveCase{"unlimitedEnergyIsFree", true, false, false, false, 5, 0, "Levels Upgrades"},
        LeaveCase{"remoteInterstitial", false, true, false, false, 4, 1, "Levels Upgrades"},
        LeaveCase{"debugInterstitial", false, false, true, true, 4, 1, "EventMap"}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- warnings

TEST_F(InLevelTest, WarningOffersFollowTheLevelKind) {
  // The two pack counts differ, so the number on the dialog shows which of the two keys was read.
  setPref(GameConstants::numberOfExtraVailableTime, 3);
  setPref(GameConstants::numberOfExtraVailableCustomers, 1);
  missTarget(0);
  EXPECT_TRUE(shown(warning));
  EXPECT_EQ(engine.timeScale(), 0);
  EXPECT_EQ(ui->warningHeading->text(), "Out of Time!");
  EXPECT_EQ(ui->warningdialogueText->text(), "Want 40 Seconds More?");
  EXPECT_EQ(ui->imageOfAlertDialogue->sprite(), "clockAlert");
  EXPECT_EQ(ui->totalNumberOfAvailableExtraCustomerOrSeconds->text(), "3");

  // Hides the dialog without answering it, so the next miss has to open it afresh with the texts
  // for its own kind.
  warning->setActive(false);
  missTarget(1);
  EXPECT_EQ(ui->warningHeading->text(), "Out of Customers!");
  EXPECT_EQ(ui->warningdialogueText->text(), "Want 4 Customers More?");
  EXPECT_EQ(ui->imageOfAlertDialogue->sprite(), "customersAlert");
  EXPECT_EQ(ui->totalNumberOfAvailableExtraCustomerOrSeconds->text(), "1");
  // The counter records offers made. Two are allowed per run; the third miss goes straight to the
  // failed result and leaves the counter at 2.
  EXPECT_EQ(ui->warningDialogueCounter, 2);
  EXPECT_EQ(result->shownResult, GameComplete::Result::None);

  // The third miss fails at once.
  warning->setActive(false);
  // The container is hidden too, so that the dialog can be visible afterwards only if the third
  // miss really opened it.
  warning->parent()->setActive(false);
  missTarget(1);
  EXPECT_FALSE(shown(warning));
  EXPECT_EQ(result->shownResult, GameComplete::Result::Failed);
  EXPECT_EQ(ui->warningDialogueCounter, 2);
  EXPECT_EQ(outside.ticketRefreshes, 3) << "the ticket counter refreshes on every miss";
}

TEST_F(InLevelTest, BuyingTimeRestartsTheScheduleFromTheFirstCustomer) {
  // Two packs are stored so that a second charge would be visible: a correct run leaves 1, a
  // doubled one leaves 0.
  setPref(GameConstants::numberOfExtraVailableTime, 2);
  table->customerCounter = 14;
  table->customersInOut = 10;
  clock->setTargetIconAndText(0, 0);
  missTarget(0);
  // Hidden by hand to make sure the purchase brings the HUD back. The clock lives on it and could
  // not run while it is inactive.
  hud->setActive(false);

  // Three taps in all: two in the same frame and one about 0.3 s later, before the closing pop
  // ends. Only the first may count, and the later ones must not delay the purchase either.
  tap(warningBuy, 2);  // a double tap in one frame
  EXPECT_EQ(engine.timeScale(), 1);
  engine.advance(0.3);
  tap(warningBuy);  // and one more while the dialog pops
  engine.advance(0.3);
  EXPECT_FALSE(shown(warning));
  EXPECT_EQ(prefInt(GameConstants::numberOfExtraVailableTime), 1) << "one pack for one purchase";
  EXPECT_FALSE(table->isTimeOut);
  EXPECT_FALSE(table->isGameCompleted);
  EXPECT_EQ(table->customerCounter, 0);
  EXPECT_EQ(table->customersInOut, 0);
  // The clock was at 0 and gains timeToAdd, so it shows exactly 40.
  EXPECT_EQ(clock->totalToDecrease, 40);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_EQ(prefInt("UseMoreTimePowerUp"), 1);
}

TEST_F(InLevelTest, AWatchedVideoGrantsTheOpenOfferOnceAndNothingWithoutOne) {
  // A reward can arrive with no offer open. Neither call may add a pack then, or a late video
  // report would give away a free one.
  ui->rewardWarningVideo();  // paid with no warning open: nothing
  ui->rewardSecondChanceVideo();
  EXPECT_EQ(prefInt(GameConstants::numberOfExtraVailableTime), 0);
  EXPECT_EQ(prefInt(GameConstants::numberOfSecondChance), 0);

  clock->setTargetIconAndText(0, 0);
  missTarget(0);
  ui->rewardWarningVideo();
  ui->rewardWarningVideo();  // reported twice: the answer is under way, no second grant
  engine.advance(0.6);
  EXPECT_FALSE(shown(warning));
  EXPECT_FALSE(table->isTimeOut);
  EXPECT_EQ(table->customerCounter, 0);
  // The video adds one pack and the purchase takes it straight away, so the stored count ends
  // where it began. The power-up counter below proves that it was really used.
  EXPECT_EQ(prefInt(GameConstants::numberOfExtraVailableTime), 0) << "granted and used at once";
  EXPECT_EQ(prefInt("UseMoreTimePowerUp"), 1);

  table->sideTarget = 2;
  ui->showSecondChanceDialogue(table->sideTarget - 1);
  engine.advance(0.5);
  // Same rule as for the warning: the first report answers the dialog, and the second finds the
  // answer already given and adds nothing.
  ui->rewardSecondChanceVideo();
  ui->rewardSecondChanceVideo();
  engine.advance(0.6);
  EXPECT_TRUE(table->isSecondChanceAvail);
  EXPECT_EQ(prefInt(GameConstants::numberOfSecondChance), 0);
}

struct ExtraCustomersCase {
  // Both counters before the purchase, then the values expected after it.
  int counter, inOut, counterAfter, inOutAfter;
};

// The parameter supplies only the counters. The level, the pack and the taps are the same for each
// row.
class UiExtraCustomersTest : public InLevelTest,
                             public ::testing::WithParamInterface<ExtraCustomersCase> {};

TEST_P(UiExtraCustomersTest, BuyingCustomersReplaysTheLastFourOrderLists) {
  const ExtraCustomersCase& c = GetParam();
  setPref(GameConstants::numberOfExtraVailableCustomers, 1);
  table->customerCounter = c.counter;
  table->customersInOut = c.inOut;
  missTarget(1);
  tap(warningBuy);
  engine.advance(0.7);
  EXPECT_EQ(prefInt(GameConstants::numberOfExtraVailableCustomers), 0);
  // In the first row the purchase lowers customerCounter by 8, from 14 to 6, and customersInOut by
  // 4, from 10 to 6. The same steps would take 7 and 3 to -1, so both are held at 0.
  EXPECT_EQ(table->customerCounter, c.counterAfter);
  EXPECT_EQ(table->customersInOut, c.inOutAfter);
  // In a customer level the clock counts customers, so after the purchase it shows the four that
  // were added.
  EXPECT_EQ(clock->totalToDecrease, 4);
  EXPECT_FALSE(table->isGameCompleted);
  EXPECT_EQ(prefInt("UseMoreCustomerPowerUp"), 1);
}

// 10 customers: four schedule sends and one per departure leave the counter at 14. A run of three
// customers stands at 7 and 3, which must not go below the first customer.
INSTANTIATE_TEST_SUITE_P(Counters, UiExtraCustomersTest,
                         ::testing::Values(ExtraCustomersCase{14, 10, 6, 6},
                                           ExtraCustomersCase{7, 3, 0, 0}),
                         [](const auto& p) { return "Counter" + std::to_string(p.param.counter); });

TEST_F(InLevelTest, WarningWithoutAPackOpensTheShopAndComesBack) {
  table->customerCounter = 14;
  missTarget(0);
  // No pack is stored, so the tap closes the warning and leads to the shop instead of changing the
  // run.
  tap(warningBuy);
  engine.advance(0.7);
  EXPECT_TRUE(shown(shop));
  EXPECT_EQ(outside.shopPages, std::vector<int>{3});
  // The answer flag has to be cleared on the way to the shop. If it stayed set, the buy button
  // would ignore the player when the warning returns.
  EXPECT_FALSE(ui->isWarningDialogueClicked);
  EXPECT_EQ(table->customerCounter, 14) << "nothing bought";
  EXPECT_TRUE(table->isGameCompleted);

  // The way back has two stations: the shop closes into the free-gem panel, and closing that panel
  // reopens the dialog remembered from before the shop.
  ui->clickOnCrossButtonOfShop();
  engine.advance(0.5);
  EXPECT_FALSE(shown(shop));
  EXPECT_TRUE(shown(freeGems));
  EXPECT_EQ(outside.barFills, 1);
  setPref(GameConstants::numberOfExtraVailableTime, 1);  // bought in the shop
  ui->OnClickCrossOfFreeGemPanel();
  engine.advance(0.5);
  EXPECT_FALSE(shown(freeGems));
  EXPECT_TRUE(shown(warning)) << "the warning returns";
  // The level is still undecided while the warning is back on screen, so game time must stay
  // stopped.
  EXPECT_EQ(engine.timeScale(), 0);

  tap(warningBuy);
  engine.advance(0.7);
  EXPECT_EQ(prefInt(GameConstants::numberOfExtraVailableTime), 0);
  // The second tap finds the pack added above, spends it and lets the run go on, which shows that
  // the detour left the offer usable.
  EXPECT_FALSE(table->isGameCompleted);
}

// ---------------------------------------------------------------- second chance

TEST_F(InLevelTest, SecondChanceShowsTheBreachAndSpendsOnePackPerDoubleTap) {
  setPref(GameConstants::numberOfSecondChance, 2);
  table->sideTarget = 2;
  clock->setTargetIconAndText(0, 30);
  // The argument is zero-based while sideTarget counts from one, so side target 2 asks for message
  // and icon 1.
  ui->showSecondChanceDialogue(table->sideTarget - 1);
  engine.advance(0.5);
  EXPECT_TRUE(shown(secondChance));
  EXPECT_EQ(ui->secondChanceText->text(), "You have burned something!");
  EXPECT_EQ(ui->imageOfSecondChanceIcon->sprite(), "burntIcon");
  EXPECT_EQ(ui->totalNumberOfSecondChance->text(), "2");
  EXPECT_TRUE(platform::logContains("2nd chance string ::You have burned something!"));

  // One tap would leave 1 of the 2 packs. The double tap and the late tap must end at the same
  // number, because the first answer locks the dialog.
  tap(chanceBuy, 2);  // a double tap in one frame
  engine.advance(0.3);
  tap(chanceBuy);  // and one more while the dialog pops: ignored, the purchase stays on time
  engine.advance(0.3);
  EXPECT_FALSE(shown(secondChance));
  EXPECT_EQ(prefInt(GameConstants::numberOfSecondChance), 1) << "a double tap buys one chance";
  // Another second passes before the count is read again, so a second purchase started by a late
  // tap would have had time to go through.
  engine.advance(1);
  EXPECT_EQ(prefInt(GameConstants::numberOfSecondChance), 1);
  EXPECT_TRUE(table->isSecondChanceAvail);
  EXPECT_TRUE(clock->isTimeRunning) << "the clock runs again";
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(InLevelTest, SecondChanceWithoutAPackOpensTheShopAndCanBeBoughtAfter) {
  table->sideTarget = 1;
  ui->showSecondChanceDialogue(0);
  EXPECT_EQ(ui->secondChanceText->text(), "You have made customer Arngry!");
  // With no pack stored the tap must not grant the chance. It leads to the shop, and the cleared
  // click flag keeps the button usable afterwards.
  tap(chanceBuy);
  engine.advance(0.7);
  EXPECT_TRUE(shown(shop));
  EXPECT_FALSE(table->isSecondChanceAvail);
  EXPECT_FALSE(ui->isSecondChanceDialogueClicked);

  setPref(GameConstants::numberOfSecondChance, 1);
  ui->clickOnCrossButtonOfShop();
  engine.advance(0.5);
  ui->OnClickCrossOfFreeGemPanel();
  engine.advance(0.5);
  // An ASSERT, because the rest of the test taps a button on this dialog and would make no sense
  // if it had not come back.
  ASSERT_TRUE(shown(secondChance));
  tap(chanceBuy);
  engine.advance(0.7);
  EXPECT_TRUE(table->isSecondChanceAvail);
  EXPECT_EQ(prefInt(GameConstants::numberOfSecondChance), 0);
}

// ---------------------------------------------------------------- "no" and the double tap

TEST_F(InLevelTest, NoFailsTheLevelOnceHoweverOftenItIsTapped) {
  missTarget(0);
  // Two taps in one frame and a third during the closing pop. Energy going from 5 to 4 and a
  // single lvl_fail event show that only one of them failed the level.
  tap(warningNo, 2);
  engine.advance(0.2);
  tap(warningNo);
  engine.advance(1);
  EXPECT_FALSE(shown(warning));
  EXPECT_EQ(result->shownResult, GameComplete::Result::Failed);
  EXPECT_EQ(prefInt(GameConstants::totalEnergy), 4) << "one energy for one failure";
  EXPECT_EQ(outside.eventCount("lvl_fail"), 1);
}

TEST_F(InLevelTest, NoThenBuyTakesNoPurchase) {
  setPref(GameConstants::numberOfExtraVailableTime, 1);
  missTarget(0);
  // This tap runs just one frame, so the warning is still closing when the buy tap arrives. The
  // first answer wins and the pack stays in the store.
  tap(warningNo);
  tap(warningBuy);
  engine.advance(1);
  EXPECT_EQ(prefInt(GameConstants::numberOfExtraVailableTime), 1) << "a refused level buys nothing";
  EXPECT_TRUE(table->isGameCompleted);
  EXPECT_EQ(result->shownResult, GameComplete::Result::Failed);
}

TEST_F(InLevelTest, BuyThenNoKeepsThePurchase) {
  setPref(GameConstants::numberOfSecondChance, 1);
  ui->showSecondChanceDialogue(0);
  tap(chanceBuy);
  // The reverse order of the test above: the purchase came first, so this "no" must not fail a
  // level the player has just saved.
  tap(chanceNo);
  engine.advance(1);
  EXPECT_TRUE(table->isSecondChanceAvail);
  EXPECT_EQ(result->shownResult, GameComplete::Result::None);

  // A later warning's "no" still works after the bought chance.
  missTarget(0);
  // The lock from the earlier answer must not outlive its dialog, or the player could no longer
  // refuse this new warning.
  tap(warningNo);
  engine.advance(1);
  EXPECT_EQ(result->shownResult, GameComplete::Result::Failed);
}

TEST_F(InLevelTest, NothingOpensOverAShownResult) {
  ui->failLevel();
  // The result appears only after a delay, so time has to pass before it can block the other
  // dialogs.
  engine.advance(1);
  ASSERT_TRUE(result->isResultShown());
  ui->showWarningDialogue();
  ui->showSecondChanceDialogue(0);
  ui->callRateDialogue();
  engine.advance(0.5);
  EXPECT_FALSE(shown(warning));
  EXPECT_FALSE(shown(secondChance));
  EXPECT_FALSE(shown(rate));
  // The refused warning must not count as an offer; otherwise it would use up one of the two
  // allowed.
  EXPECT_EQ(ui->warningDialogueCounter, 0);
}

TEST_F(InLevelTest, AMissingDialogNeverFreezesTheLevel) {
  // Clears only the reference. Buying must check it before stopping time and hiding the HUD, since
  // without a dialog there would be no close button to undo either.
  ui->buyDazllerDialogue.reset();
  ui->buyCandies();
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_TRUE(hud->activeSelf());
}

// The rescue-item intro dialog derives from the interface with nothing of it set.
TEST_F(InLevelTest, AnInterfaceWithNothingSetDoesNothing) {
  // A second interface in the same scene, with none of its fields assigned. Each call below must
  // cope with null references and empty lists.
  auto* bare = engine.createObject("Bare").addComponent<UiMAnager>();
  engine.runFrame();
  EXPECT_EQ(UI::instance.get(), ui) << "the scene's controller keeps the place";
  engine.pressKey(platform::Key::Escape);
  engine.runFrame();
  bare->clickOnPauseButton();
  bare->clickOnContineuButton(nullptr);
  bare->showWarningDialogue();
  // The index lies past the end of any message or icon list here, as this interface has none.
  bare->showSecondChanceDialogue(5);
  bare->clickOnBuyButtonOfWarningDialogue();
  bare->clickOnBuyButtonOfSecondChanceDialogue();
  bare->clickOnNoButtonOfWarningDialogues(nullptr);
  bare->clickOnNotNow();
  bare->hideTargetScreen();
  bare->ShowTargetShowingDialoug();
  bare->buyDazzler(0);
  engine.advance(1);
  EXPECT_EQ(bare->adComboCoins(5), 0);
  EXPECT_EQ(engine.timeScale(), 1);
  // Refusing or missing a target on the bare interface must not reach the real level's result.
  EXPECT_EQ(result->shownResult, GameComplete::Result::None);
}

// ---------------------------------------------------------------- the rate dialog

struct RateCase {
  const char* name;
  // A pointer to a member function lets one test body drive all three buttons, so each answer goes
  // through the same checks.
  void (UiMAnager::*button)();
  // Whether the button stores the answer key. "Not now" must leave it absent, not merely at 0.
  bool answered;
  size_t pagesOpened;
};

class UiRateTest : public InLevelTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(UiRateTest, EveryAnswerLeadsToTheWinDialog) {
  const RateCase& c = GetParam();
  ui->callRateDialogue();
  engine.advance(0.5);
  EXPECT_TRUE(shown(rate));
  EXPECT_EQ(engine.timeScale(), 0);

  // Called through a reference: g++ 12's sanitizer checks a wrong pointer for `ui->*` here.
  UiMAnager& answering = *ui;
  (answering.*c.button)();
  // Time runs again as soon as the button is pressed. The closing pop and the win that follows it
  // need it to go on.
  EXPECT_EQ(engine.timeScale(), 1);
  // hasKey is used because a stored 0 and an absent key read the same through a default value.
  EXPECT_EQ(engine.prefs().hasKey("callRateDialogue"), c.answered);
  if (c.answered) {
    EXPECT_EQ(kRateAnswered.get(), 1);
  }
  EXPECT_EQ(outside.opened.size(), c.pagesOpened);
  if (c.pagesOpened) {
    EXPECT_EQ(outside.opened.front(), outside.storePage);
  }
  EXPECT_EQ(result->shownResult, GameComplete::Result::None) << "the win waits for the close";
  engine.advance(0.4);
  // The result was still None a moment ago. It turns to Won only once the dialog is gone, so the
  // two never overlap.
  EXPECT_FALSE(rate->activeSelf());
  EXPECT_EQ(result->shownResult, GameComplete::Result::Won);
}

// "Like" is the only answer that opens the store page. "Don't like" stores the answer without
// opening anything, and "not now" does neither.
INSTANTIATE_TEST_SUITE_P(Rate, UiRateTest,
                         ::testing::Values(RateCase{"like", &UiMAnager::clickOnLikeButton, true, 1},
                                           RateCase{"dontLike", &UiMAnager::clickOnDontLikeButton,
                                                    true, 0},
                                           RateCase{"notNow", &UiMAnager::clickOnNotNow, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- rescue items for gems

struct GemBuyCase {
  const char* name;
  // Selects the cupcake dialog, its key and its purchase method. When false, the candy ones are
  // used.
  bool cupcakes;
  int gems;
  int gemsAfter;
  int itemsAfter;
  bool shopOpens;
};

class UiGemBuyTest : public InLevelTest, public ::testing::WithParamInterface<GemBuyCase> {};

TEST_P(UiGemBuyTest, BuysTenOrSendsToTheShop) {
  const GemBuyCase& c = GetParam();
  setPref(GameConstants::totalGems, c.gems);
  // The dialog and the item key are chosen together, so the checks below are the same for both
  // rescue items.
  GameObject* dialog = c.cupcakes ? cupcakes : candies;
  const std::string_view itemKey =
      c.cupcakes ? GameConstants::totalCupCakes : GameConstants::totalCandies;
  if (c.cupcakes)
    ui->buyCupcakes();
  else
    ui->buyCandies();
  engine.advance(0.5);
  ASSERT_TRUE(shown(dialog));

  // The price is an argument, so the button decides it. With 50 gems and a price of 20, the player
  // is left with 30 gems and 10 candies.
  if (c.cupcakes)
    ui->buyCupcakes(20);
  else
    ui->buyDazzler(20);
  EXPECT_EQ(prefInt(GameConstants::totalGems), c.gemsAfter);
  // The item count starts at 0, so 10 is one full purchase and 0 shows that a refused one gave
  // nothing.
  EXPECT_EQ(prefInt(itemKey), c.itemsAfter);
  EXPECT_EQ(engine.timeScale(), 1) << "the buy dialog closes, also with the shop up";
  engine.advance(0.5);
  EXPECT_FALSE(shown(dialog));
  EXPECT_EQ(shown(shop), c.shopOpens);
  // Too few gems lead to two page requests in this order. A successful purchase must not touch the
  // shop at all.
  const std::vector<int> pages = c.shopOpens ? std::vector<int>{3, 2} : std::vector<int>{};
  EXPECT_EQ(outside.shopPages, pages);
  if (c.shopOpens) {
    // The buy dialog is remembered, so closing the shop can lead back to it.
    EXPECT_EQ(ui->lastDialogueOpened.get(), dialog);
  }
}

// The rows sit on the edge of the price: exactly 20 gems is enough and leaves 0, while 19 is short
// and stays untouched.
INSTANTIATE_TEST_SUITE_P(Gems, UiGemBuyTest,
                         ::testing::Values(GemBuyCase{"candies", false, 50, 30, 10, false},
                                           GemBuyCase{"candiesShort", false, 19, 19, 0, true},
                                           GemBuyCase{"cupcakes", true, 20, 0, 10, false},
                                           GemBuyCase{"cupcakesShort", true, 5, 5, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- the target display

TEST_F(InLevelTest, TargetDisplayShowsTheTaskAndHidesItsBarForThreeSeconds) {
  ui->SetShowingTarget("coinsTask", 120, "noAngry");
  EXPECT_EQ(ui->targetShowingText->text(), "120");
  EXPECT_EQ(ui->targetshowingImage->sprite(), "coinsTask");
  EXPECT_TRUE(ui->targetShowingSideTarget->nativeSize());
  EXPECT_FALSE(ui->mivosaLitePromoImage->gameObject()->activeSelf());
  // The last argument is the side target. Passing 0 has to hide the icon that SetShowingTarget had
  // just filled in.
  ui->setTotalTarget(0, 120, 0);
  EXPECT_FALSE(ui->targetShowingSideTarget->gameObject()->activeSelf())
      << "no side target, no side-target icon";

  ui->ShowTargetShowingDialoug();
  GameObject* hut = targetDisplay->parent()->firstChild();
  EXPECT_TRUE(shown(targetDisplay));
  EXPECT_FALSE(hut->activeSelf());
  // Five seconds at scale 0 exceed the three-second wait, so a timer on real time would already
  // have brought the bar back.
  engine.setTimeScale(0);
  engine.advance(5);
  EXPECT_FALSE(hut->activeSelf()) << "three seconds of game time";
  engine.setTimeScale(1);
  engine.advance(3);
  EXPECT_TRUE(hut->activeSelf());
}

// ---------------------------------------------------------------- the dialog base

class DialogBaseTest : public ::testing::Test {
 protected:
  // Declared ahead of the engine for the same reason as in the level fixture: the fakes must
  // outlive the scene that uses them.
  Outside outside;
  Engine engine;
  UI* ui = nullptr;
  GameObject* settings = nullptr;
  GameObject* exit = nullptr;
  GameObject* shop = nullptr;
  GameObject* freeGems = nullptr;
  GameObject* language = nullptr;
  GameObject* dialogs = nullptr;
  Text* coinText = nullptr;
  platform::SpriteAnimator* coinBump = nullptr;

  void SetUp() override {
    // A static value shared by all tests in the program. It is set here so that the coin reward
    // test does not depend on which test ran before.
    GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
    engine.beginBuild();
    GameObject& canvas = engine.createObject("Canvas");
    // The plain base class, not UiMAnager, so these tests see the shared behaviour without the
    // level's HUD handling and time stops.
    ui = canvas.addComponent<UI>();
    ui->exitDialogue = exit = addDialog(engine, canvas, "Exit");
    ui->shopDialogue = shop = addDialog(engine, canvas, "Shop");
    ui->freeGemPanel = freeGems = addDialog(engine, canvas, "FreeGems");
    settings = addDialog(engine, canvas, "Settings");
    language = addDialog(engine, canvas, "Language");
    dialogs = &engine.createObject("Dialogs", &canvas);
    // Starts inactive because the shop button refuses to open anything while this container is on.
    dialogs->setActive(false);
    ui->DialougParent = dialogs;
    GameObject& bar = engine.createObject("CoinBar", &canvas);
    coinBump = bar.addComponent<platform::SpriteAnimator>();
    coinBump->setDefaultClip("bump");
    ui->coinsForShowOnBar = {bar.addComponent<Image>()};
    coinText = engine.createObject("Coins", &bar).addComponent<Text>();
    ui->textForCoins = {coinText};
    engine.endBuild();
    engine.runFrame();
  }
};

TEST_F(DialogBaseTest, OpensOnRealTimeAndClosesOnGameTime) {
  // Opening has to work inside a paused game, so the pop is checked with the scale at 0. The close
  // that follows uses game time and stays pending until the scale is 1 again.
  engine.setTimeScale(0);
  ui->showDialogue(settings);
  EXPECT_TRUE(shown(settings));
  engine.advance(0.5);
  EXPECT_FLOAT_EQ(settings->localScale().x, 0.95f) << "the base pop settles at 0.95";

  ui->clickOnCrossOfDialogues(settings);
  engine.advance(2);
  EXPECT_TRUE(shown(settings)) << "at time scale 0 the close waits";
  engine.setTimeScale(1);
  engine.advance(0.5);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_FALSE(settings->parent()->activeSelf());

  // The language dialog has its own close method. It hides only the dialog, where the common one
  // switches off the container as well.
  ui->showDialogue(language);
  engine.advance(0.5);
  ui->clickOnCrossLangOfDialogues(language);
  engine.advance(0.5);
  EXPECT_FALSE(language->activeSelf());
  EXPECT_TRUE(language->parent()->activeSelf()) << "the language close keeps its container";
}

TEST_F(DialogBaseTest, ShopClosesIntoTheFreeGemPanelWhichReopensTheRememberedDialog) {
  // The argument is the dialog to come back to. The shop remembers it, and it is reopened only
  // after the free-gem panel has been closed too.
  ui->openShopDialogue(settings);
  EXPECT_TRUE(shown(shop));
  ui->clickOnCrossButtonOfShop();
  engine.setTimeScale(0);  // all of it runs on real time
  engine.advance(0.5);
  EXPECT_FALSE(shown(shop));
  EXPECT_TRUE(shown(freeGems));
  EXPECT_EQ(outside.barFills, 1);

  ui->OnClickCrossOfFreeGemPanel();
  engine.advance(0.5);
  EXPECT_FALSE(shown(freeGems));
  EXPECT_EQ(outside.barResets, 1);
  EXPECT_TRUE(shown(settings));
  // The reference is cleared once it has been used, so a later close of the panel does not reopen
  // the same dialog again.
  EXPECT_FALSE(ui->lastDialogueOpened);

  // With nothing remembered the panel only closes.
  settings->setActive(false);
  // Opens the panel directly instead of through the shop, so nothing is remembered and its close
  // must leave settings hidden.
  ui->showDialogue(freeGems);
  engine.advance(0.5);
  ui->OnClickCrossOfFreeGemPanel();
  engine.advance(0.5);
  EXPECT_FALSE(shown(freeGems));
  EXPECT_FALSE(settings->activeSelf());
}

TEST_F(DialogBaseTest, WithoutAFreeGemPanelTheShopClosesStraightBackToTheRememberedDialog) {
  // With no panel to pass through, the shop itself has to reopen the remembered dialog and forget
  // it. The free-gem loading bar must not start either.
  ui->freeGemPanel.reset();
  ui->openShopDialogue(settings);
  ui->clickOnCrossButtonOfShop();
  engine.setTimeScale(0);  // a level paused behind the shop
  engine.advance(0.5);
  EXPECT_FALSE(shown(shop));
  EXPECT_TRUE(shown(settings)) << "a paused screen is never left without a dialog";
  EXPECT_FALSE(ui->lastDialogueOpened);
  EXPECT_EQ(outside.barFills, 0);
}

TEST_F(DialogBaseTest, ShopButtonWaitsForTheDialogContainer) {
  // The button is blocked while the container is active and works as soon as it is off. Nothing is
  // queued from the first press.
  dialogs->setActive(true);
  ui->clickOnShopButton();
  EXPECT_FALSE(shown(shop));
  dialogs->setActive(false);
  ui->clickOnShopButton();
  EXPECT_TRUE(shown(shop));
}

TEST_F(DialogBaseTest, EscapeOpensTheExitDialogOnceUntilTheStayButton) {
  engine.pressKey(platform::Key::Escape);
  engine.runFrame();
  EXPECT_TRUE(shown(exit));
  EXPECT_TRUE(ui->isEscapPressed);
  // Waits for the first pop to settle at 0.95, so that any other size after the next key press
  // would mean the pop had started again.
  engine.advance(0.5);
  engine.pressKey(platform::Key::Escape);
  engine.runFrames(3);
  EXPECT_FLOAT_EQ(exit->localScale().x, 0.95f) << "a second press does not pop it again";

  // Clears the Escape flag, which is what allows the key to open the dialog a second time below.
  ui->clickOnPlayOn();
  EXPECT_FALSE(ui->isEscapPressed);
  engine.advance(0.5);
  EXPECT_FALSE(shown(exit));
  engine.pressKey(platform::Key::Escape);
  engine.runFrame();
  EXPECT_TRUE(shown(exit));
}

TEST_F(DialogBaseTest, BarsAndTheMenuCoinReward) {
  engine.prefs().setInt(GameConstants::totalCoins, 7);
  ui->showCoins();
  EXPECT_EQ(coinText->text(), "7");
  // With a balance of -5 the text keeps the 7 from before, yet the bar animation still plays. That
  // makes two bumps for two calls.
  engine.prefs().setInt(GameConstants::totalCoins, -5);
  ui->ShowCoins();
  EXPECT_EQ(coinText->text(), "7") << "a negative balance leaves the text";
  EXPECT_EQ(coinBump->playCount("bump"), 2) << "the bar bumps all the same";

  engine.prefs().setInt(GameConstants::totalCoins, 0);
  // A reward report that nobody asked for pays nothing. clickOnGetFreeCoins arms the reward first,
  // and only then does the report add 10 coins.
  ui->rewardOnRewardedVideo();
  EXPECT_EQ(engine.prefs().getInt(GameConstants::totalCoins, 0), 0);
  ui->clickOnGetFreeCoins();
  ui->rewardOnRewardedVideo();
  EXPECT_EQ(engine.prefs().getInt(GameConstants::totalCoins, 0), 10);
}

TEST_F(DialogBaseTest, LinksOpenOnlyWebAndMailAddresses) {
  ui->clickOnLinkButtons("https://brazzo.example/privacy");
  ui->clickOnLinkButtons("mailto:feedback@brazzo.example");
  // Any other kind of address is refused: it never reaches the link opener, and the attempt is
  // written to the log instead.
  ui->clickOnLinkButtons("file:///etc/passwd");
  EXPECT_EQ(outside.opened, (std::vector<std::string>{"https://brazzo.example/privacy",
                                                      "mailto:feedback@brazzo.example"}));
  EXPECT_TRUE(platform::logContains("file:///etc/passwd"));
}

}  // namespace
