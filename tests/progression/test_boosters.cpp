// The booster panel: the level start spends and switches on every booster chosen on the map, in
// power-up order, each reported and then handed to the scene's interface; the booster's tutorial
// on its introduction level; the head-up display slots; the target screen's choice of boosters;
// and the no-angry-customer booster's choice flag. The scene's interface, the analytics service
// and the tutorial are recording fakes.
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
#include "progression/boosts_manager.h"
#include "progression/no_angry_customer_boost.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

// One timeline of what the level start did, across the fakes.
std::vector<std::string>* gTimeline = nullptr;
void note(const std::string& what) {
  if (gTimeline) gTimeline->push_back(what);
}

class RecordingInterface : public UI {
 public:
  void activePowerUp(int powerUpNumber) override { note("on " + std::to_string(powerUpNumber)); }
};

class RecordingTutorial : public Tutorial {
 public:
  void sendIDForTutorial(const std::string& id) override { note("tutorial " + id); }
};

struct RecordingAnalytics final : services::Analytics {
  RecordingAnalytics() { install(this); }
  ~RecordingAnalytics() override { uninstall(this); }
  void LogEvent(const std::string& name, const std::string& parameter, int value) override {
    note("event " + name + " " + parameter + "=" + std::to_string(value));
  }
  void LogEvent(const std::string& name) override { note("event " + name); }
};

const std::string_view kChosen[] = {C::noAngryCustomer, C::noBurnStove, C::instantCooking,
                                    C::doubleCoins, C::autoServeCustomers};
const std::string_view kStock[] = {C::numberOfCustomerBoosts, C::numberOfNoBurnBoosts,
                                   C::numberOfInstantCookBoosts, C::numberOfDoubleCoinsBoosts,
                                   C::numberOfAutoServeCustomerBoosts};

class BoosterPanel : public ::testing::Test {
 protected:
  std::vector<std::string> timeline;
  RecordingAnalytics analytics;
  Engine engine;
  GameEconomy* economy = nullptr;
  BoostsManager* panel = nullptr;
  RecordingInterface* ui = nullptr;
  RecordingTutorial* tutorial = nullptr;
  platform::Image* tutorialFrame = nullptr;
  std::vector<Boosts*> buttons;
  std::vector<platform::Image*> icons;
  std::vector<GameObject*> slots;

  void SetUp() override {
    gTimeline = &timeline;
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    ui = engine.createObject("Interface").addComponent<RecordingInterface>();
    tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    GameObject& frame = engine.createObject("Frame");
    tutorialFrame = frame.addComponent<platform::Image>();
    tutorialFrame->setRaycastTarget(false);
    tutorial->bgForTutorial = &frame;

    panel = engine.createObject("Boosters").addComponent<BoostsManager>();
    panel->ui = ui;
    for (int n = 0; n < BoostsManager::kKinds; ++n) {
      GameObject& b = engine.createObject("Booster " + std::to_string(n));
      b.addComponent<platform::Image>();
      b.addComponent<platform::Button>();
      engine.createObject("Tick", &b).setActive(false);
      engine.createObject("Badge", &b);
      Boosts* button = n == 0 ? b.addComponent<NoAngryCustomerBoost>() : b.addComponent<Boosts>();
      button->textForNumberOfBoosts =
          engine.createObject("Count", &b).addComponent<platform::Text>();
      buttons.push_back(button);
      panel->boosts.emplace_back(button);

      GameObject& icon = engine.createObject("Icon " + std::to_string(n));
      icon.setActive(false);
      icons.push_back(icon.addComponent<platform::Image>());
      panel->powerUpImages.emplace_back(icons.back());
    }
    for (int s = 0; s < 3; ++s) {
      GameObject& slot = engine.createObject("Slot " + std::to_string(s));
      slot.setPosition({float(100 * (s + 1)), 700});
      slots.push_back(&slot);
      panel->positions.emplace_back(&slot);
    }
    engine.runFrame();
  }
  void TearDown() override { gTimeline = nullptr; }

  static void choose(int n, int flag, int stock) {
    platform::prefs().setInt(kChosen[n], flag);
    platform::prefs().setInt(kStock[n], stock);
  }
  static int flag(int n) { return platform::prefs().getInt(kChosen[n], -1); }
  static int stock(int n) { return platform::prefs().getInt(kStock[n], -1); }
};

}  // namespace

TEST_F(BoosterPanel, TheLevelStartSpendsAndSwitchesOnEachChosenBoosterInOrder) {
  economy->levelNumber = 30;  // no booster's introduction level
  choose(0, 0, 4);            // not chosen
  choose(1, 1, 2);
  choose(2, 2, 5);  // not exactly 1: left alone
  choose(3, 1, 1);
  choose(4, 1, 3);

  ui->activeAnyPowerUpAvailable();  // how the level start reaches the panel

  EXPECT_EQ(timeline,
            (std::vector<std::string>{"event no_burn_booster", "on 1", "event double_coin_booster",
                                      "on 3", "event auto_serve_booster", "on 4"}));
  const int flags[] = {0, 0, 2, 0, 0};
  const int stocks[] = {4, 1, 5, 0, 2};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(flag(n), flags[n]) << "booster " << n;
    EXPECT_EQ(stock(n), stocks[n]) << "booster " << n;
  }
  // In use: the buttons take no more choices; the icons take the slots in order.
  for (int n : {1, 3, 4}) {
    EXPECT_TRUE(buttons[size_t(n)]->isBuy);
    EXPECT_FALSE(
        buttons[size_t(n)]->gameObject()->getComponent<platform::Button>()->interactable());
    EXPECT_TRUE(icons[size_t(n)]->gameObject()->activeSelf());
  }
  EXPECT_FALSE(icons[0]->gameObject()->activeSelf());
  EXPECT_EQ(icons[1]->gameObject()->position(), slots[0]->position());
  EXPECT_EQ(icons[3]->gameObject()->position(), slots[1]->position());
  EXPECT_EQ(icons[4]->gameObject()->position(), slots[2]->position());
  EXPECT_EQ(panel->positionStatus, (std::vector<bool>{true, true, true}));

  // A second level start finds every flag cleared and uses nothing more.
  timeline.clear();
  ui->activeAnyPowerUpAvailable();
  EXPECT_TRUE(timeline.empty());
  EXPECT_EQ(stock(1), 1);
}

TEST_F(BoosterPanel, AllSlotsTakenTheNextIconGoesToTheFirstSlot) {
  for (int n = 0; n < 5; ++n) panel->activePowerUp(n);
  EXPECT_EQ(icons[3]->gameObject()->position(), slots[0]->position());
  EXPECT_EQ(icons[4]->gameObject()->position(), slots[0]->position());
  timeline.clear();
  platform::clearLogHistory();
  panel->activePowerUp(5);
  panel->activePowerUp(-1);
  EXPECT_TRUE(timeline.empty());
  EXPECT_TRUE(platform::logContains("no booster 5"));
}

TEST_F(BoosterPanel, ABoosterChosenWithNoneInStockIsClearedButNotGivenAway) {
  choose(0, 1, 0);
  choose(2, 1, 1);
  platform::clearLogHistory();
  panel->activeAnyPowerUpAvailable();
  EXPECT_EQ(timeline, (std::vector<std::string>{"event instant_cook_booster", "on 2"}));
  EXPECT_EQ(flag(0), 0);
  EXPECT_EQ(stock(0), 0);
  EXPECT_TRUE(platform::logContains("none in stock"));
}

TEST_F(BoosterPanel, TheTutorialStepShowsOnTheBoostersIntroductionLevel) {
  struct Case {
    int booster, level;
    std::string step;
  };
  const Case cases[] = {{0, 17, "noAngryBoosterTutorial"},
                        {1, 10, "noBurnBoosterTutorial"},
                        {2, 9, "instantCookBoosterTutorial"},
                        {3, 11, "doubleCoinBoosterTutorial"},
                        {4, 19, "autoServeBoosterTutorial"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    timeline.clear();
    tutorialFrame->setRaycastTarget(false);
    economy->levelNumber = c.level;
    choose(c.booster, 1, 1);
    choose((c.booster + 1) % 5, 1, 1);  // another booster on this level shows no step
    panel->activeAnyPowerUpAvailable();
    engine.advance(2.5);
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "tutorial " + c.step), 0);
    EXPECT_FALSE(tutorialFrame->raycastTarget());
    engine.advance(0.2);
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "tutorial " + c.step), 1);
    EXPECT_EQ(timeline.back(), "tutorial " + c.step);  // the only step
    EXPECT_TRUE(tutorialFrame->raycastTarget());
  }
}

TEST(BoosterChoice, TheTargetScreenOffersTheBoostersSuitedToTheLevel) {
  struct Case {
    int task, side;
    bool clock;
    std::vector<int> offered;
  };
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
  std::vector<GameObject*> places;
  for (int j = 0; j < 3; ++j) {
    places.push_back(&engine.createObject("Place " + std::to_string(j)));
    places.back()->setPosition({float(10 * j), 50});
    panel->BoostPositions.emplace_back(places.back());
  }
  services::BoostsManager::get().CalculateBoostersRequired(1, 2, true);  // double, no burn, instant
  const bool shown[] = {false, true, true, true, false};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(buttons[size_t(n)]->gameObject()->activeSelf(), shown[n]);
  EXPECT_EQ(buttons[3]->gameObject()->position(), places[0]->position());
  EXPECT_EQ(buttons[1]->gameObject()->position(), places[1]->position());
  EXPECT_EQ(buttons[2]->gameObject()->position(), places[2]->position());
  ASSERT_EQ(panel->boostersToShow.size(), 3u);
  EXPECT_EQ(panel->boostersToShow[0].get(), buttons[3]);
}

TEST_F(BoosterPanel, TheNoAngryBoosterStoresItsChoiceAndShowsItsStock) {
  auto* noAngry = static_cast<NoAngryCustomerBoost*>(buttons[0]);
  GameObject& o = *noAngry->gameObject();
  platform::prefs().setInt(C::numberOfCustomerBoosts, 2);
  services::BoostsManager::get().updateBoosterText();
  EXPECT_EQ(noAngry->textForNumberOfBoosts->text(), "2");

  noAngry->boostItem();
  EXPECT_EQ(platform::prefs().getInt(C::noAngryCustomer, -1), 1);
  EXPECT_TRUE(noAngry->isBuy);
  EXPECT_TRUE(o.child(0)->activeSelf());   // tick
  EXPECT_FALSE(o.child(1)->activeSelf());  // badge

  noAngry->unBoostItem();
  EXPECT_EQ(platform::prefs().getInt(C::noAngryCustomer, -1), 0);
  EXPECT_FALSE(noAngry->isBuy);
  EXPECT_FALSE(o.child(0)->activeSelf());
  EXPECT_TRUE(o.child(1)->activeSelf());
  EXPECT_EQ(platform::prefs().getInt(C::numberOfCustomerBoosts, -1), 2);  // stock kept

  platform::prefs().setInt(C::numberOfCustomerBoosts, 0);
  noAngry->updateBoosts();
  EXPECT_EQ(noAngry->textForNumberOfBoosts->text(), "+");  // none: the buy offer
}
