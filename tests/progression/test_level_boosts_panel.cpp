// The booster panel of a restaurant scene, on the real "Table 1" scene loaded as the game loads it
// (the restaurant's builder, then the panel, in one scene builder): boosters chosen on the map are
// spent and switched on at the level start with their head-up icons; nothing chosen spends
// nothing; a booster bought in the pause dialog is switched on when play resumes.
#include <gtest/gtest.h>

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/level_data.h"
#include "data/products_game.h"
#include "kitchen/services.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "progression/boosts_manager.h"
#include "progression/level_boosts_panel.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_scene.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

// An ordinary steak level: no restaurant or item tutorial, every booster open to the player.
constexpr int kLevel = 21;
const std::string kPause = "Canvas/PauseDialogBox/PauseDialog";
const std::string kHud = "Canvas/GamePlayUI";

class LevelBoostsPanel : public ::testing::Test {
 protected:
  platform::PrefStore store;
  Engine engine{&store};
  GameEconomy* economy = nullptr;

  void SetUp() override {
    platform::installPrefs(&store);
    platform::clearLogHistory();
    setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
    platform::random().seed(7);
    store.setInt(C::levelNumber, kLevel - 1);
  }
  void TearDown() override {
    // Nothing of the wiring is missing: the panel and the kitchen log a missing piece they meet.
    for (const std::string& line : platform::logHistory()) ADD_FAILURE() << line;
    engine.setTimeScale(1);
    platform::installPrefs(nullptr);
  }

  // The economy and the recipe book outlive the scene, as in the game; then the scene loads.
  void play() {
    engine.beginBuild();
    GameObject& persistent = engine.createObject("GameEconomy");
    economy = persistent.addComponent<GameEconomy>();
    persistent.addComponent<ProductsGame>();
    engine.endBuild();
    engine.dontDestroyOnLoad(&persistent);
    economy->start();
    ASSERT_TRUE(economy->loadGameData().ok());
    const LevelDataStatus job = economy->initializeData(kLevel, 1);
    ASSERT_TRUE(job.ok()) << job.error;

    registerTable1Kinds();
    engine.registerScene(std::string(kTable1SceneName), [](Engine& e) {
      buildTable1Scene(e);
      addLevelBoostsPanel(e);
    });
    ASSERT_TRUE(engine.loadScene(std::string(kTable1SceneName)));
    engine.flushSceneChange();
    engine.runFrame();  // the level starts
  }

  GameObject* at(const std::string& path) const { return engine.findAny(path); }
  bool shown(const std::string& path) const {
    GameObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  void tap(const std::string& path) {
    GameObject* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(engine.tap(o)) << path << ": " << engine.tapRefusal(o);
    engine.runFrame();
  }
  int stored(std::string_view key) const { return store.getInt(key, 0); }

  Table1* table() const {
    GameObject* o = at("Table");
    return o ? o->getComponent<Table1>() : nullptr;
  }
  bool everyStove(bool Stove::*flag) const {
    const auto* stoves = table()->stoveManager.get();
    if (!stoves || stoves->stoves.empty()) return false;
    for (const auto& s : stoves->stoves)
      if (!(s.get()->*flag)) return false;
    return true;
  }
  // A steak put on the stove is cooked within `seconds` of game time.
  bool steakCookedWithin(double seconds) {
    tap("Kitchen/Steak Tray");
    auto* tray = at("Kitchen/Steak Tray")->getComponent<CookingItem>();
    GameObject* clone = tray->itemClone.get();
    EXPECT_NE(clone, nullptr) << "the tap made no steak";
    auto* steak = clone ? clone->getComponent<CookingItem>() : nullptr;
    if (!steak) return false;
    for (int f = 0; f < int(seconds * Engine::kFrameRate); ++f) {
      if (steak->isCooked) return true;
      engine.runFrame();
    }
    return steak->isCooked;
  }
  // The head-up icon shows, on the given slot.
  void expectIconOnSlot(const std::string& icon, int slot) {
    ASSERT_TRUE(shown(kHud + "/" + icon)) << icon;
    EXPECT_EQ(at(kHud + "/" + icon)->position(),
              at(kHud + "/Booster Slot " + std::to_string(slot))->position())
        << icon;
  }
};

TEST_F(LevelBoostsPanel, ChosenBoostersAreSpentAndSwitchedOnAtTheLevelStart) {
  store.setInt(C::numberOfInstantCookBoosts, 2);
  store.setInt(C::instantCooking, 1);
  store.setInt(C::numberOfNoBurnBoosts, 1);
  store.setInt(C::noBurnStove, 1);
  play();
  if (HasFatalFailure()) return;

  EXPECT_EQ(stored(C::instantCooking), 0);
  EXPECT_EQ(stored(C::noBurnStove), 0);
  EXPECT_EQ(stored(C::numberOfInstantCookBoosts), 1);
  EXPECT_EQ(stored(C::numberOfNoBurnBoosts), 0);
  EXPECT_TRUE(everyStove(&Stove::isInstantCook));
  EXPECT_TRUE(everyStove(&Stove::noBurnMode));
  // Power-up order: no burn takes the first slot, instant cook the next; the scene's own
  // instant-cook icon is the one that shows.
  expectIconOnSlot("No burn", 1);
  expectIconOnSlot("Instant cook", 2);
  for (const char* idle : {"No angry customer", "Double coins", "Auto serve"})
    EXPECT_FALSE(shown(kHud + "/" + idle)) << idle;
  EXPECT_TRUE(steakCookedWithin(1));

  // In the pause dialog the boosters in use are ticked and take no more choices.
  tap(kHud + "/Pause Button");
  for (const char* inUse : {"Instant Cook", "No Burn"}) {
    const std::string button = kPause + "/" + inUse;
    ASSERT_TRUE(shown(button)) << inUse;
    EXPECT_TRUE(shown(button + "/Tick")) << inUse;
    EXPECT_FALSE(shown(button + "/Badge")) << inUse;
    EXPECT_FALSE(at(button)->getComponent<platform::Button>()->interactable()) << inUse;
  }
  EXPECT_TRUE(shown(kPause + "/Double Coins/Badge"));
  EXPECT_TRUE(at(kPause + "/Double Coins")->getComponent<platform::Button>()->interactable());
}

TEST_F(LevelBoostsPanel, NothingChosenSpendsNothingAndShowsNoIcon) {
  store.setInt(C::numberOfInstantCookBoosts, 2);
  play();
  if (HasFatalFailure()) return;

  EXPECT_EQ(stored(C::numberOfInstantCookBoosts), 2);
  EXPECT_FALSE(everyStove(&Stove::isInstantCook));
  for (const char* icon :
       {"No angry customer", "No burn", "Instant cook", "Double coins", "Auto serve"})
    EXPECT_FALSE(shown(kHud + "/" + icon)) << icon;
  EXPECT_FALSE(steakCookedWithin(1));  // the stove's own cooking time
}

TEST_F(LevelBoostsPanel, BoosterBoughtInThePauseDialogIsSwitchedOnWhenPlayResumes) {
  store.setInt(C::totalGems, 100);
  store.setInt(C::instantCookBoostFirstUse, 1);  // the free first one was offered on the map
  play();
  if (HasFatalFailure()) return;

  tap(kHud + "/Pause Button");
  tap(kPause + "/Instant Cook");  // none in stock: the buy dialog over the paused level
  EXPECT_FALSE(shown(kPause));
  ASSERT_TRUE(shown("Canvas/BoosterDialogs/BuyBooster/Buy Booster"));
  tap("Canvas/BoosterDialogs/BuyBooster/Buy Booster");
  EXPECT_EQ(stored(C::totalGems), 75);
  EXPECT_EQ(stored(C::numberOfInstantCookBoosts), 1);
  EXPECT_EQ(stored(C::instantCooking), 1);
  EXPECT_FALSE(everyStove(&Stove::isInstantCook));  // not before play resumes
  engine.advance(1);
  EXPECT_FALSE(shown("Canvas/BoosterDialogs/BuyBooster"));
  ASSERT_TRUE(shown(kPause));
  EXPECT_TRUE(shown(kPause + "/Instant Cook/Tick"));

  tap(kPause + "/Continue");
  engine.advance(1);
  EXPECT_FALSE(shown(kPause));
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_EQ(stored(C::numberOfInstantCookBoosts), 0);
  EXPECT_EQ(stored(C::instantCooking), 0);
  EXPECT_TRUE(everyStove(&Stove::isInstantCook));
  expectIconOnSlot("Instant cook", 1);
  EXPECT_FALSE(at(kPause + "/Instant Cook")->getComponent<platform::Button>()->interactable());
  EXPECT_TRUE(steakCookedWithin(1));
}

TEST_F(LevelBoostsPanel, SceneWithoutInLevelInterfaceGetsNoPanel) {
  engine.createObject("Kitchen");
  EXPECT_EQ(addLevelBoostsPanel(engine), nullptr);
  EXPECT_EQ(services::BoostsManager::installed(), nullptr);
  EXPECT_TRUE(platform::logContains("no in-level interface"));
  platform::clearLogHistory();
}

}  // namespace
