// The boosters: the buttons' set-up (which kinds are open at which level, the first purchase
// free once, every kind open on the event map), taps that select, deselect, explain a lock or
// open the buy dialog; the dialog's free, paid and short-of-gems paths; the level start that
// spends and switches on every selected booster; the target screen's choice of boosters. The
// scene's interface, the tutorial, the analytics service, the sound player and the shop are
// recording fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/boosts.h"
#include "progression/boosts_manager.h"
#include "progression/no_angry_customer_boost.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

// One timeline of what happened, across the fakes.
std::vector<std::string>* gTimeline = nullptr;
// Does nothing while no fixture has its list installed. TearDown clears the pointer, so a fake
// destroyed after that has no list to write into.
void note(const std::string& what) {
  if (gTimeline) gTimeline->push_back(what);
}

// Notes just the calls the tests check; the other members keep what UI gives them, and the level
// start relies on that, since one test calls activeAnyPowerUpAvailable on this object and expects
// it to reach the panel.
class RecordingInterface : public UI {
 public:
  void activePowerUp(int powerUpNumber) override { note("on " + std::to_string(powerUpNumber)); }
  void hideTargetScreen() override { note("target screen hidden"); }
  void showTargetScreen() override { note("target screen shown"); }
  void openShopDialogue(platform::Ref<GameObject> lastOpenDialogue) override {
    lastDialogueOpened = lastOpenDialogue;
    note("shop");
  }
};

class RecordingTutorial : public Tutorial {
 public:
  void sendIDForTutorial(const std::string& id) override { note("tutorial " + id); }
};

// Registers itself as the analytics service for as long as the fixture lives. The two overloads
// leave different notes, "event name parameter=value" and "event name", so an expected line also
// tells which overload was called.
struct RecordingAnalytics final : services::Analytics {
  RecordingAnalytics() { install(this); }
  ~RecordingAnalytics() override { uninstall(this); }
  void LogEvent(const std::string& name, const std::string& parameter, int value) override {
    note("event " + name + " " + parameter + "=" + std::to_string(value));
  }
  void LogEvent(const std::string& name) override { note("event " + name); }
};

// Derives from the none_impl player so that one sound needs overriding. Other sounds add nothing
// to the timeline, which the tests comparing the whole timeline depend on.
struct RecordingSounds final : services::none_impl::SoundManager {
  RecordingSounds() { install(this); }
  ~RecordingSounds() override { uninstall(this); }
  void powerUpActiveSound(float) override { note("power-up sound"); }
};

struct RecordingShop final : services::Shop {
  RecordingShop() { install(this); }
  ~RecordingShop() override { uninstall(this); }
  void clickOnEnableMode(int number) override { note("shop page " + std::to_string(number)); }
};

// These three tables, the fixture's buttons and its icons share one index, the power-up number: 0
// no angry customer, 1 no burn, 2 instant cooking, 3 double coins, 4 auto serve. A change of order
// in one of them must be made in the others too.
const std::string_view kChosen[] = {C::noAngryCustomer, C::noBurnStove, C::instantCooking,
                                    C::doubleCoins, C::autoServeCustomers};
const std::string_view kStock[] = {C::numberOfCustomerBoosts, C::numberOfNoBurnBoosts,
                                   C::numberOfInstantCookBoosts, C::numberOfDoubleCoinsBoosts,
                                   C::numberOfAutoServeCustomerBoosts};
const std::string_view kFirstUse[] = {C::noAngryCustomerBoostFirstUse, C::noBurnBoostFirstUse,
                                      C::instantCookBoostFirstUse, C::doubleCoinsBoostFirstUse,
                                      C::autoServeBoostFirstUse};

// Gives -1 for a key that was not written, so a test can tell "not touched" from a choice that was
// set back to 0.
int prefInt(std::string_view key) {
  return platform::prefs().getInt(key, -1);
}
int gems() {
  return platform::prefs().getInt(C::totalGems, 0);
}

// A map (or level) scene with the booster panel, its five buttons and its dialogs. The buttons
// start in the first frame, which reads "LevelNumber": tests that care set it before build().
class BoosterPanel : public ::testing::Test {
 protected:
  // Declared ahead of the fakes and the engine, so it is destroyed after them.
  std::vector<std::string> timeline;
  RecordingAnalytics analytics;
  RecordingSounds sounds;
  RecordingShop shop;
  Engine engine;
  GameEconomy* economy = nullptr;
  BoostsManager* panel = nullptr;
  RecordingInterface* ui = nullptr;
  RecordingTutorial* tutorial = nullptr;
  platform::Image* tutorialFrame = nullptr;
  std::vector<Boosts*> buttons;
  std::vector<platform::Image*> icons;
  std::vector<GameObject*> slots;
  GameObject* dialogs = nullptr;  // the container of the booster dialogs
  GameObject* buyDialog = nullptr;
  GameObject* getFree = nullptr;
  GameObject* moreGems = nullptr;
  GameObject* buyGems = nullptr;
  GameObject* buyWithGems = nullptr;
  GameObject* lockedDialog = nullptr;

  // Leaves the panel unbuilt on purpose: a test can still change the save or the prices before
  // build() runs the frame in which the buttons read them.
  void SetUp() override {
    gTimeline = &timeline;
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    ui = engine.createObject("Interface").addComponent<RecordingInterface>();
    tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    GameObject& frame = engine.createObject("Frame");
    tutorialFrame = frame.addComponent<platform::Image>();
    // Starts off so that the tutorial test can see the step switch it on.
    tutorialFrame->setRaycastTarget(false);
    tutorial->bgForTutorial = &frame;
    platform::prefs().setInt(C::levelNumber, 30);  // every kind open
  }
  void TearDown() override { gTimeline = nullptr; }

  // Wires by hand what a scene would supply, then runs one frame. Call it once per test, after the
  // save and prices are set: a second call would append five more buttons and icons to the same
  // lists.
  void build(bool isEvent = false) {
    panel = engine.createObject("Boosters").addComponent<BoostsManager>();
    panel->ui = ui;
    panel->isevent = isEvent;
    const std::string names[] = {"NoAngry", "NoBurn", "Instant", "Double", "AutoServe"};
    for (int n = 0; n < BoostsManager::kKinds; ++n) {
      GameObject& b = engine.createObject(names[n]);
      // A grey picture with a sprite name of its own, so that the switch to the open sprite in
      // white shows up in a check.
      auto* picture = b.addComponent<platform::Image>("locked look");
      picture->setColor(platform::Color(0.5f, 0.5f, 0.5f));
      b.addComponent<platform::Button>();
      // The tick must be the first child and the badge the second, because tick() and badge() look
      // them up by position. Count and Recommended therefore come later.
      engine.createObject("Tick", &b).setActive(false);
      engine.createObject("Badge", &b).setActive(false);
      Boosts* button = nullptr;
      switch (n) {
        case 0:
          button = b.addComponent<NoAngryCustomerBoost>();
          break;
        case 1:
          button = b.addComponent<SaveBurnBoost>();
          break;
        case 2:
          button = b.addComponent<InstantCookBoost>();
          break;
        case 3:
          button = b.addComponent<DoubleCoinsBoost>();
          break;
        default:
          button = b.addComponent<AutoServeCustomerBoost>();
          break;
      }
      button->boostsManager = panel;
      // The boost number is not the index. Going by what the tests expect, indexes 0 to 4 carry
      // the numbers 3, 2, 1, 4 and 5, so a tap on button 0 selects boost 3.
      button->boostNumber = boosterKinds()[size_t(n)].boostNumber;
      // The texts carry the kind's name, so a check on a sprite or a dialog also proves that it
      // came from the right button.
      button->changeImage = names[n] + " open";
      button->textForStatemt = names[n] + " description";
      button->unlockReqString = names[n] + " unlocks later";
      button->textForNumberOfBoosts =
          engine.createObject("Count", &b).addComponent<platform::Text>();
      GameObject& recommended = engine.createObject("Recommended", &b);
      recommended.setActive(false);
      button->Recomended = &recommended;
      buttons.push_back(button);
      panel->boosts.emplace_back(button);

      GameObject& icon = engine.createObject("Icon " + std::to_string(n));
      icon.setActive(false);
      icons.push_back(icon.addComponent<platform::Image>());
      panel->powerUpImages.emplace_back(icons.back());
    }
    // Three slots for five kinds, so the tests can also run out of them. Each has its own
    // position, (100, 700), (200, 700) and (300, 700), which is how a test tells where an icon
    // went.
    for (int s = 0; s < 3; ++s) {
      GameObject& slot = engine.createObject("Slot " + std::to_string(s));
      slot.setPosition({float(100 * (s + 1)), 700});
      slots.push_back(&slot);
      panel->positions.emplace_back(&slot);
    }

    dialogs = &engine.createObject("BoosterDialogs");
    buyDialog = &engine.createObject("BuyBooster", dialogs);
    lockedDialog = &engine.createObject("Locked", dialogs);
    // Each part starts hidden, so one found active was switched on by the opening of the dialog.
    auto part = [&](const char* name) {
      GameObject* o = &engine.createObject(name, buyDialog);
      o->setActive(false);
      return o;
    };
    GameObject* infoPart = part("InfoPart");
    getFree = part("GetFree");
    moreGems = part("MoreGems");
    buyGems = part("BuyGems");
    buyWithGems = part("BuyWithGems");
    auto text = [&](const char* name, GameObject* parent) {
      return engine.createObject(name, parent).addComponent<platform::Text>();
    };
    panel->bootsDialogue = buyDialog;
    panel->dialogueInformationPart = infoPart;
    panel->dialogueInformation = lockedDialog;
    panel->getFreeButton = getFree;
    panel->moreGemsRequiredObject = moreGems;
    panel->buyGemsButton = buyGems;
    panel->buyBoostShopButton = buyWithGems;
    panel->textForStatment = text("Statement", buyDialog);
    panel->textOfInformation = text("Need", moreGems);
    panel->moreTxt = text("More", moreGems);
    panel->priceText = text("Price", buyDialog);
    panel->informationOfunlockItem = text("Unlocks", lockedDialog);
    // The container is hidden as well as the dialogs in it, so opening one has to switch on both,
    // and closing has to switch off both.
    for (GameObject* d : {dialogs, buyDialog, lockedDialog}) d->setActive(false);

    GameObject& gemBar = engine.createObject("GemBar");
    ui->gemsForShowOnBar.emplace_back(gemBar.addComponent<platform::Image>());
    ui->textForGems.emplace_back(
        engine.createObject("Gems", &gemBar).addComponent<platform::Text>());
    engine.runFrame();  // the buttons start
    // Drops whatever the start noted, so a test's timeline holds what the test itself caused.
    timeline.clear();
  }

  // Writes the save directly instead of tapping, which allows states that the tests' taps do not
  // produce, such as a flag of 2 or a chosen booster with none in stock.
  static void choose(int n, int flag, int stock) {
    platform::prefs().setInt(kChosen[n], flag);
    platform::prefs().setInt(kStock[n], stock);
  }
  static int flag(int n) { return prefInt(kChosen[n]); }
  static int stock(int n) { return platform::prefs().getInt(kStock[n], 0); }
  // Runs a frame after the tap so that its effects are in place for the checks. A failed assertion
  // here leaves this helper but not the test that called it.
  void tap(int n) {
    ASSERT_TRUE(engine.tap(buttons[size_t(n)]->gameObject())) << n;
    engine.runFrame();
  }
  bool tick(int n) const { return buttons[size_t(n)]->gameObject()->child(0)->activeSelf(); }
  bool badge(int n) const { return buttons[size_t(n)]->gameObject()->child(1)->activeSelf(); }
  std::string label(int n) const { return buttons[size_t(n)]->textForNumberOfBoosts->text(); }
  // Looks for the exact text anywhere since the last clear and says nothing about order; tests
  // that care about order compare the whole timeline or its last entry.
  bool saw(const std::string& what) const {
    return std::find(timeline.begin(), timeline.end(), what) != timeline.end();
  }
};

}  // namespace

// ---------------------------------------------------------------- the buttons' set-up

TEST_F(BoosterPanel, EachKindOpensAboveItsLevelAndOffersItsFirstPurchaseFree) {
  struct Case {
    int levelsDone;
    std::vector<bool> open;  // by power-up number: no angry, no burn, instant, double, auto
  };
  // The rows with 7, 8, 9 and 10 levels done pin down where instant cooking, no burn and double
  // coins open, one level apart. No angry customer is closed at 10 and open at 16, auto serve
  // closed at 16 and open at 18.
  const Case cases[] = {
      {0, {false, false, false, false, false}}, {7, {false, false, false, false, false}},
      {8, {false, false, true, false, false}},  {9, {false, true, true, false, false}},
      {10, {false, true, true, true, false}},   {16, {true, true, true, true, false}},
      {18, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelsDone);
    Engine scene;  // a fresh map with a fresh save
    RecordingInterface* screen = scene.createObject("Interface").addComponent<RecordingInterface>();
    // Has to come after the new Engine, whose save it must reach, and before runFrame, where the
    // buttons read the level.
    platform::prefs().setInt(C::levelNumber, c.levelsDone);
    auto* boosters = scene.createObject("Boosters").addComponent<BoostsManager>();
    boosters->ui = screen;
    std::vector<Boosts*> kinds = {scene.createObject("0").addComponent<NoAngryCustomerBoost>(),
                                  scene.createObject("1").addComponent<SaveBurnBoost>(),
                                  scene.createObject("2").addComponent<InstantCookBoost>(),
                                  scene.createObject("3").addComponent<DoubleCoinsBoost>(),
                                  scene.createObject("4").addComponent<AutoServeCustomerBoost>()};
    for (Boosts* b : kinds) b->boostsManager = boosters;
    scene.runFrame();
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(kinds[size_t(n)]->unlocked, c.open[size_t(n)]) << "kind " << n;
      // With a fresh save, being open and having the free offer go together; a save that already
      // holds the first-use key would separate them.
      EXPECT_EQ(kinds[size_t(n)]->isFirstTry, c.open[size_t(n)]) << "kind " << n;
      // The free offer is used up by showing the open button; a locked one keeps it for later.
      EXPECT_EQ(platform::prefs().getInt(kFirstUse[n], 0), c.open[size_t(n)] ? 1 : 0);
    }
  }
}

TEST_F(BoosterPanel, TheFreeOfferLastsOneVisitAndTheSceneSetsThePrices) {
  // Set before build(), because the buttons take their prices when they start. Instant cooking
  // keeps its price of 25, which shows that the change reached one kind.
  economy->priceOfDoubeleCoinsBoostPack = 55;
  build();
  EXPECT_TRUE(buttons[3]->isFirstTry);
  EXPECT_EQ(buttons[3]->priceOfBoost, 55);
  EXPECT_EQ(buttons[2]->priceOfBoost, 25);
  // The open look and the stock badge.
  auto* picture = buttons[3]->gameObject()->getComponent<platform::Image>();
  EXPECT_EQ(picture->sprite(), "Double open");
  EXPECT_EQ(picture->color(), platform::Color::white());
  EXPECT_TRUE(badge(3));
  // An open booster with none in stock shows a plus sign in place of a count.
  EXPECT_EQ(label(3), "+");

  // The next visit of the map: the same kind costs gems.
  Engine nextVisit(&engine.prefs());
  auto* again = nextVisit.createObject("Double").addComponent<DoubleCoinsBoost>();
  nextVisit.runFrame();
  EXPECT_TRUE(again->unlocked);
  EXPECT_FALSE(again->isFirstTry);
}

TEST_F(BoosterPanel, OnTheEventMapEveryKindIsOpenWithNoLevelsDone) {
  // Replaces the 30 levels from SetUp, with which the buttons would be open anyway.
  platform::prefs().setInt(C::levelNumber, 0);
  build(/*isEvent=*/true);
  for (int n = 0; n < 5; ++n) {
    EXPECT_TRUE(buttons[size_t(n)]->unlocked) << n;
    EXPECT_FALSE(buttons[size_t(n)]->isFirstTry) << n;  // no free offer before the map opens it
    EXPECT_TRUE(badge(n)) << n;
  }
}

// ---------------------------------------------------------------- taps

TEST_F(BoosterPanel, ATapSelectsABoosterInStockAndASecondTapDeselectsIt) {
  // Stored before build(), since the label checked next is filled in at the start.
  platform::prefs().setInt(kStock[1], 2);
  build();
  EXPECT_EQ(label(1), "2");
  tap(1);
  EXPECT_EQ(flag(1), 1);
  EXPECT_TRUE(buttons[1]->isBuy);
  EXPECT_TRUE(tick(1));
  EXPECT_FALSE(badge(1));
  EXPECT_EQ(stock(1), 2);  // spent only when the level starts

  tap(1);
  EXPECT_EQ(flag(1), 0);
  EXPECT_FALSE(buttons[1]->isBuy);
  EXPECT_FALSE(tick(1));
  EXPECT_TRUE(badge(1));
  EXPECT_EQ(label(1), "2");
  EXPECT_EQ(stock(1), 2);
  // Selecting and deselecting from stock opens no dialog, so the target screen stays where it is.
  EXPECT_FALSE(saw("target screen hidden"));
}

TEST_F(BoosterPanel, ALockedBoosterOnlySaysWhenItUnlocks) {
  platform::prefs().setInt(C::levelNumber, 12);  // auto serve opens above 17
  // Having three in stock makes the case strict: the lock must win over the stock, and the tap
  // must leave the choice flag unwritten, which reads as -1.
  platform::prefs().setInt(kStock[4], 3);
  build();
  tap(4);
  EXPECT_EQ(flag(4), -1);
  EXPECT_TRUE(saw("target screen hidden"));
  EXPECT_TRUE(lockedDialog->activeSelf());
  EXPECT_TRUE(dialogs->activeSelf());
  EXPECT_EQ(panel->informationOfunlockItem->phrase(), "AutoServe unlocks later");
  EXPECT_EQ(panel->informationOfunlockItem->text(), "AutoServe unlocks later");
  panel->clickOnCrossButtn(lockedDialog);
  // Closing takes some game time; half a second is enough for the dialog and its container to go
  // and the target screen to return.
  engine.advance(0.5);
  EXPECT_FALSE(lockedDialog->activeSelf());
  EXPECT_FALSE(dialogs->activeSelf());
  EXPECT_EQ(timeline.back(), "target screen shown");
}

// The map keeps its clock through booster taps: its energy countdown runs on game time and so
// does the free offer's tutorial step. A level's buttons sit in its pause dialog, which keeps the
// game stopped.
TEST_F(BoosterPanel, TapsStopTheGameOnlyInALevel) {
  for (bool level : {false, true}) {
    SCOPED_TRACE(level ? "level" : "map");
    ui->isInTable = level;
    // Both rounds use the same panel and differ by isInTable, the stock and the clock, which are
    // set again each time.
    if (!panel) build();
    platform::prefs().setInt(kStock[2], 1);
    // Each round starts from the clock its scene would have, 1 on the map and 0 in the paused
    // level, and both taps must leave it at that value.
    engine.setTimeScale(level ? 0.0f : 1.0f);
    tap(2);  // select (the tutorial overlay closes: time scale 1)
    EXPECT_EQ(engine.timeScale(), level ? 0.0f : 1.0f);
    tap(2);  // deselect
    EXPECT_EQ(engine.timeScale(), level ? 0.0f : 1.0f);
  }
}

// ---------------------------------------------------------------- the buy dialog

TEST_F(BoosterPanel, TheFirstBoosterIsFreeAndIsUsedAtTheNextLevelStart) {
  // Fewer gems than the booster's usual price, and the count is still 7 at the end, so the free
  // path neither needs gems nor takes them.
  platform::prefs().setInt(C::totalGems, 7);
  build();
  tap(0);  // none in stock, first try
  EXPECT_TRUE(saw("target screen hidden"));
  EXPECT_TRUE(buyDialog->activeSelf());
  EXPECT_TRUE(getFree->activeSelf());
  // The status decides what the OK button does: 1 gives or sells the booster, 2 leads to the shop.
  // A free booster is status 1 with a price of 0.
  EXPECT_EQ(panel->okStatus, 1);
  EXPECT_EQ(panel->boostsReqCoins, 0);
  EXPECT_EQ(panel->boostNumberSelected, 3);
  EXPECT_FALSE(saw("tutorial getFreeBoosterTutorialForMap"));
  // The tutorial step comes with a delay after the tap: it is absent right away and present within
  // 0.45 s.
  engine.advance(0.45);
  EXPECT_TRUE(saw("tutorial getFreeBoosterTutorialForMap"));

  panel->clickOnOkButton();  // "Get Free"
  panel->clickOnOkButton();  // a second tap while the dialog closes gives nothing more
  EXPECT_EQ(gems(), 7);
  EXPECT_EQ(stock(0), 1);
  EXPECT_EQ(flag(0), 1);
  EXPECT_TRUE(buttons[0]->isBuy);
  EXPECT_TRUE(tick(0));
  EXPECT_TRUE(saw("power-up sound"));
  engine.advance(0.5);
  EXPECT_FALSE(buyDialog->activeSelf());
  EXPECT_FALSE(dialogs->activeSelf());
  EXPECT_FALSE(getFree->activeSelf());
  EXPECT_EQ(timeline.back(), "target screen shown");

  // The level starts: the booster is spent and switched on.
  timeline.clear();
  // Goes through the service instead of the panel pointer, which also proves that the panel
  // registered itself as that service.
  services::BoostsManager::get().activeAnyPowerUpAvailable();
  EXPECT_EQ(stock(0), 0);
  EXPECT_EQ(flag(0), 0);
  EXPECT_TRUE(saw("on 0"));
}

TEST_F(BoosterPanel, AfterTheFreeOneABoosterCostsItsGems) {
  // Marks the free offer as used before the buttons start, so the dialog opens on the paid path.
  platform::prefs().setInt(kFirstUse[1], 1);
  platform::prefs().setInt(C::totalGems, 30);  // exactly the no-burn price
  build();
  tap(1);
  EXPECT_EQ(panel->okStatus, 1);
  EXPECT_EQ(panel->boostsReqCoins, 30);
  EXPECT_FALSE(getFree->activeSelf());
  EXPECT_TRUE(buyWithGems->activeSelf());
  EXPECT_FALSE(buyGems->activeSelf());
  EXPECT_FALSE(moreGems->activeSelf());
  EXPECT_TRUE(panel->priceText->gameObject()->activeSelf());
  EXPECT_EQ(panel->priceText->text(), "30");

  panel->clickOnOkButton();
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(stock(1), 1);
  EXPECT_EQ(flag(1), 1);
  EXPECT_EQ(ui->textForGems[0]->text(), "0");
  // The gems are at 0 and the dialog is closing, and this tap must change neither the stock nor
  // the gems.
  panel->clickOnOkButton();  // closing: nothing more is bought
  EXPECT_EQ(stock(1), 1);
  EXPECT_EQ(gems(), 0);
}

TEST_F(BoosterPanel, ShortOfGemsTheDialogLeadsToTheShopAndTakesNothing) {
  platform::prefs().setInt(kFirstUse[3], 1);
  platform::prefs().setInt(C::totalGems, 35);  // double coins: 40
  build();
  tap(3);
  EXPECT_EQ(panel->okStatus, 2);
  // The shortfall is the price less the gems held: 40 - 35 = 5, which the dialog shows as "Need
  // 5".
  EXPECT_EQ(panel->moreGemsRequired, 5);
  EXPECT_EQ(panel->textOfInformation->text(), "Need 5");
  EXPECT_EQ(panel->moreTxt->text(), " More");
  EXPECT_EQ(panel->textForStatment->phrase(), "Double description");
  EXPECT_TRUE(moreGems->activeSelf());
  EXPECT_TRUE(buyGems->activeSelf());
  EXPECT_FALSE(buyWithGems->activeSelf());

  // With status 2 the button takes no gems and gives no booster. The shop is not opened at once
  // but within the half second in which the dialog closes.
  panel->clickOnOkButton();
  EXPECT_EQ(gems(), 35);
  EXPECT_EQ(stock(3), 0);
  EXPECT_EQ(flag(3), -1);
  EXPECT_FALSE(saw("shop"));
  engine.advance(0.5);
  EXPECT_TRUE(saw("shop page 3"));
  EXPECT_TRUE(saw("shop"));
  EXPECT_EQ(ui->lastDialogueOpened.get(), buyDialog);  // the shop comes back to the dialog
  EXPECT_FALSE(saw("target screen shown"));
  EXPECT_FALSE(dialogs->activeSelf());

  // Back from the shop with gems bought, the same dialog buys the booster.
  platform::prefs().setInt(C::totalGems, 100);
  // No frame runs and no tap reopens the dialog between the new gem count and this call, so the
  // purchase succeeds because the click looks at the gems again: 100 - 40 = 60.
  panel->clickOnOkButton();
  EXPECT_EQ(gems(), 60);
  EXPECT_EQ(stock(3), 1);
  EXPECT_EQ(flag(3), 1);
}

TEST_F(BoosterPanel, TheDialogsCrossBringsTheTargetScreenBackEvenWhenShortOfGems) {
  platform::prefs().setInt(kFirstUse[2], 1);
  // SetUp stores no gems, so with the free offer used the tap ends in status 2.
  build();
  tap(2);
  ASSERT_EQ(panel->okStatus, 2);
  panel->clickOnCrossButtonOfBoost();
  engine.advance(0.5);
  EXPECT_FALSE(buyDialog->activeSelf());
  EXPECT_EQ(timeline.back(), "target screen shown");
  EXPECT_FALSE(panel->shouldTargetScreenShow);
  EXPECT_EQ(stock(2), 0);
}

TEST_F(BoosterPanel, APurchaseAddsToTheStockOfTheKindItCountsAs) {
  build();
  const std::string_view* none = nullptr;
  struct Case {
    int boostNumber;
    const std::string_view* key;
  };
  // Maps each boost number to the stock it must raise by one. Numbers 0 and 6 lie just outside the
  // range and have no key, so every stock must stay at 0.
  const Case cases[] = {{1, &kStock[2]}, {2, &kStock[1]}, {3, &kStock[0]}, {4, &kStock[3]},
                        {5, &kStock[4]}, {0, none},       {6, none}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boostNumber);
    for (auto key : kStock) platform::prefs().setInt(key, 0);
    panel->boostNumberSelected = c.boostNumber;
    panel->increaseBoostNumber();
    for (auto key : kStock)
      EXPECT_EQ(platform::prefs().getInt(key, 0), c.key && *c.key == key ? 1 : 0) << key;
  }
}

TEST_F(BoosterPanel, TheRecommendedBadgeShowsOnTheListedLevelJobsOnly) {
  build();
  // Entries read "level-job". The match is on the whole text, so "12-3" is not covered by "12-2",
  // and the second call must also take down the badge that the first one put up.
  buttons[1]->recomendedLevels = {"12-2", "14-1"};
  panel->showRecomendBoost("12-2");
  EXPECT_TRUE(buttons[1]->Recomended->activeSelf());
  EXPECT_FALSE(buttons[0]->Recomended->activeSelf());
  panel->showRecomendBoost("12-3");
  EXPECT_FALSE(buttons[1]->Recomended->activeSelf());
}

// ---------------------------------------------------------------- the level start

TEST_F(BoosterPanel, TheLevelStartSpendsAndSwitchesOnEachChosenBoosterInOrder) {
  build();
  // Keeps the tutorial out of the expected timeline; the introduction levels are 9, 10, 11, 17 and
  // 19.
  economy->levelNumber = 30;  // no booster's introduction level
  choose(0, 0, 4);            // not chosen
  choose(1, 1, 2);
  choose(2, 2, 5);  // not exactly 1: left alone
  choose(3, 1, 1);
  choose(4, 1, 3);

  ui->activeAnyPowerUpAvailable();  // how the level start reaches the panel

  // The whole timeline is compared, so the order counts: by power-up number, and for each booster
  // the effect, then the sound, then the analytics event.
  EXPECT_EQ(timeline,
            (std::vector<std::string>{"on 1", "power-up sound", "event no_burn_booster", "on 3",
                                      "power-up sound", "event double_coin_booster", "on 4",
                                      "power-up sound", "event auto_serve_booster"}));
  // Boosters 1, 3 and 4 were chosen, so their flags return to 0 and each loses one from stock.
  // Booster 0 was not chosen and 2 holds the value 2, so both keep flag and stock.
  const int flags[] = {0, 0, 2, 0, 0};
  const int stocks[] = {4, 1, 5, 0, 2};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(flag(n), flags[n]) << "booster " << n;
    EXPECT_EQ(stock(n), stocks[n]) << "booster " << n;
  }
  // In use: the buttons take no more choices; the icons take the slots in order.
  for (int n : {1, 3, 4}) {
    EXPECT_TRUE(buttons[size_t(n)]->isBuy);
    EXPECT_TRUE(tick(n));
    EXPECT_FALSE(
        buttons[size_t(n)]->gameObject()->getComponent<platform::Button>()->interactable());
    EXPECT_TRUE(icons[size_t(n)]->gameObject()->activeSelf());
  }
  EXPECT_FALSE(icons[0]->gameObject()->activeSelf());
  // Slots go by order of use and not by power-up number: boosters 1, 3 and 4 take slots 0, 1 and
  // 2.
  EXPECT_EQ(icons[1]->gameObject()->position(), slots[0]->position());
  EXPECT_EQ(icons[3]->gameObject()->position(), slots[1]->position());
  EXPECT_EQ(icons[4]->gameObject()->position(), slots[2]->position());
  EXPECT_EQ(panel->positionStatus, (std::vector<bool>{true, true, true}));

  // A second level start finds every flag cleared and uses nothing more.
  timeline.clear();
  // Clearing the flags is what makes a repeated level start harmless; a flag left at 1 would spend
  // another booster.
  ui->activeAnyPowerUpAvailable();
  EXPECT_TRUE(timeline.empty());
  EXPECT_EQ(stock(1), 1);
}

TEST_F(BoosterPanel, AllSlotsTakenTheNextIconGoesToTheFirstSlot) {
  build();
  // Called directly, without flags or stock. Kinds 0, 1 and 2 fill the three slots, so 3 and 4
  // both fall back to the first and share its position.
  for (int n = 0; n < 5; ++n) panel->activePowerUp(n);
  EXPECT_EQ(icons[3]->gameObject()->position(), slots[0]->position());
  EXPECT_EQ(icons[4]->gameObject()->position(), slots[0]->position());
  timeline.clear();
  platform::clearLogHistory();
  // 5 and -1 lie just past either end of the valid range 0 to 4. Neither may add anything to the
  // timeline, and the log must name the refused number.
  panel->activePowerUp(5);
  panel->activePowerUp(-1);
  EXPECT_TRUE(timeline.empty());
  EXPECT_TRUE(platform::logContains("no booster 5"));
}

TEST_F(BoosterPanel, ABoosterChosenWithNoneInStockIsClearedButNotGivenAway) {
  build();
  // A chosen flag with an empty stock. It must be cleared without effect and without taking the
  // stock below 0, and booster 2 after it must still be switched on.
  choose(0, 1, 0);
  choose(2, 1, 1);
  platform::clearLogHistory();
  panel->activeAnyPowerUpAvailable();
  EXPECT_EQ(timeline,
            (std::vector<std::string>{"on 2", "power-up sound", "event instant_cook_booster"}));
  EXPECT_EQ(flag(0), 0);
  EXPECT_EQ(stock(0), 0);
  EXPECT_TRUE(platform::logContains("none in stock"));
}

TEST_F(BoosterPanel, TheTutorialStepShowsOnTheBoostersIntroductionLevel) {
  build();
  struct Case {
    int booster, level;
    std::string step;
  };
  // Each introduction level is the first one played after the booster opens: instant cooking opens
  // with 8 levels done, so its step belongs to level 9.
  const Case cases[] = {{0, 17, "noAngryBoosterTutorial"},
                        {1, 10, "noBurnBoosterTutorial"},
                        {2, 9, "instantCookBoosterTutorial"},
                        {3, 11, "doubleCoinBoosterTutorial"},
                        {4, 19, "autoServeBoosterTutorial"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    timeline.clear();
    // The round before left it switched on, so it is reset to show this round's change.
    tutorialFrame->setRaycastTarget(false);
    economy->levelNumber = c.level;
    choose(c.booster, 1, 1);
    // The remainder wraps round, so booster 4 is paired with booster 0.
    choose((c.booster + 1) % 5, 1, 1);  // another booster on this level shows no step
    panel->activeAnyPowerUpAvailable();
    // The step appears between 2.5 and 2.7 s after the level start, so the checks just before and
    // just after pin down the delay.
    engine.advance(2.5);
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "tutorial " + c.step), 0);
    EXPECT_FALSE(tutorialFrame->raycastTarget());
    engine.advance(0.2);
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "tutorial " + c.step), 1);
    EXPECT_EQ(timeline.back(), "tutorial " + c.step);  // the only step
    EXPECT_TRUE(tutorialFrame->raycastTarget());
  }
}

// ---------------------------------------------------------------- the target screen's offer

TEST(BoosterChoice, TheTargetScreenOffersTheBoostersSuitedToTheLevel) {
  // Needs neither an engine nor the fixture, since boostersFor works from its arguments alone.
  struct Case {
    int task, side;
    bool clock;
    std::vector<int> offered;
  };
  // The lists are in display order, and in these rows the task settles the first entry: 3 for task
  // 1, 2 for task 2 and 0 for task 3. Side and clock vary the rest, as with task 1 and side 0,
  // which gives 3, 0, 1 without a clock and 3, 2, 4 with one. Tasks 0 and 4 get no boosters.
  const Case cases[] = {
      {1, 0, false, {3, 0, 1}}, {1, 1, true, {3, 0, 2}},  {1, 2, true, {3, 1, 2}},
      {1, 1, false, {3, 0, 4}}, {1, 0, true, {3, 2, 4}},  {1, 3, false, {3, 1, 4}},
      {2, 2, false, {2, 1, 3}}, {2, 0, true, {2, 1, 3}},  {2, 1, false, {2, 0, 3}},
      {3, 0, false, {0, 2, 3}}, {3, 2, true, {0, 1, 2}},  {3, 0, true, {0, 2, 3}},
      {3, 1, false, {0, 2, 3}}, {3, 3, false, {0, 1, 3}}, {0, 0, false, {}},
      {4, 2, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoostsManager::boostersFor(c.task, c.side, c.clock), c.offered)
        << "task " << c.task << " side " << c.side << " clock " << c.clock;
}

TEST_F(BoosterPanel, TheOfferedButtonsShowInTheirPlacesAndTheOthersHide) {
  build();
  std::vector<GameObject*> places;
  for (int j = 0; j < 3; ++j) {
    places.push_back(&engine.createObject("Place " + std::to_string(j)));
    places.back()->setPosition({float(10 * j), 50});
    // BoostPositions holds the places of the offered buttons; it is separate from positions, the
    // slots for the icons of boosters in use.
    panel->BoostPositions.emplace_back(places.back());
  }
  services::BoostsManager::get().CalculateBoostersRequired(1, 2, true);  // double, no burn, instant
  // The choice for task 1, side 2 with a clock is 3, 1, 2, so buttons 0 and 4 are hidden and the
  // others move to places 0, 1 and 2 in the order of that list.
  const bool shown[] = {false, true, true, true, false};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(buttons[size_t(n)]->gameObject()->activeSelf(), shown[n]);
  EXPECT_EQ(buttons[3]->gameObject()->position(), places[0]->position());
  EXPECT_EQ(buttons[1]->gameObject()->position(), places[1]->position());
  EXPECT_EQ(buttons[2]->gameObject()->position(), places[2]->position());
  ASSERT_EQ(panel->boostersToShow.size(), 3u);
  EXPECT_EQ(panel->boostersToShow[0].get(), buttons[3]);
}
