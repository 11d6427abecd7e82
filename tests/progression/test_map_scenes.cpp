// The two map scenes as their builders make them: the level buttons against the level data and its
// design table, a fresh player's first visit (first-run energy, level 1's target screen opening by
// itself, the play button), the restaurants' offers reaching their windows through the
// registration list and being bought there, and the event map's way in and back.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/level_manager.h"
#include "kitchen/services.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/energy_handler.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/map_scenes.h"
#include "progression/upgrade_items_manager.h"
#include "progression/upgrades_and_level_ui.h"
#include "tests/progression/map_fakes.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

int stored(std::string_view key, int fallback = -1) {
  return platform::prefs().getInt(key, fallback);
}

// The locked buttons of one map in the level design table: level -> keys ("gate L = K").
std::map<int, int> gatesOf(const std::string& mapName) {
  std::ifstream in(std::string(BRAZZO_SOURCE_ASSETS) + "/../tools/levels/levels.table");
  EXPECT_TRUE(in) << "no level design table";
  std::map<int, int> gates;
  const std::regex gate(R"(^gate\s+(\d+)\s*=\s*(\d+))");
  bool inMap = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') inMap = line == "[map " + mapName + "]";
    std::smatch m;
    if (inMap && std::regex_search(line, m, gate)) gates[std::stoi(m[1])] = std::stoi(m[2]);
  }
  return gates;
}

// An offer with a stored step count under "testOfferStep" + its title, 100 coins a step.
class TestOffer : public UpgradeItems {
 public:
  void start() override {
    platform::Ref<TestOffer> self = this;
    gameObject()->getComponent<platform::Button>()->addListener([self] {
      if (TestOffer* o = self.get()) o->clickOnUpgrade();
    });
    updateStatusOfUpgrade();
  }
  int step() const { return platform::prefs().getInt("testOfferStep" + nameOfItem, 0); }
  void updateStatusOfUpgrade() override {
    isUnlocked = true;
    unlockedNumber = step() + 1;
    priceOfUpgrade = 100 * unlockedNumber;
    changeStatusOfUpgradeItem(step() >= 2);
  }
  void upgradeClickedItem() override {
    UpgradeItems::upgradeClickedItem();
    platform::prefs().setInt("testOfferStep" + nameOfItem, step() + 1);
    updateStatusOfUpgrade();
  }
  std::string_view typeName() const override { return "TestOffer"; }
};

class MapScenes : public ::testing::Test {
 protected:
  Engine engine;
  RecordingAds ads;
  GameEconomy* economy = nullptr;
  std::vector<std::string> loadingTargets;  // GameConstants::sceneName at each loading scene

  void SetUp() override {
    levelMapOfferSets().clear();
    eventMapOfferSets().clear();
    GameObject& persistent = engine.createObject("GameEconomy");
    economy = persistent.addComponent<GameEconomy>();
    persistent.addComponent<ProductsGame>();
    engine.dontDestroyOnLoad(&persistent);
    engine.registerScene(std::string(kLevelsUpgradesSceneName), buildLevelsUpgradesScene);
    engine.registerScene(std::string(kEventMapSceneName), buildEventMapScene);
    engine.registerScene("LoadingScene",
                         [this](Engine&) { loadingTargets.push_back(C::sceneName); });
    engine.registerScene("Main Menu", [](Engine&) {});
    engine.runFrame();  // the economy reads the level data
  }
  void TearDown() override {
    levelMapOfferSets().clear();
    eventMapOfferSets().clear();
    C::sceneName.clear();
  }

  void open(std::string_view scene) {
    ASSERT_TRUE(engine.loadScene(std::string(scene)));
    engine.flushSceneChange();
    engine.runFrame();
  }
  GameObject* at(const std::string& path) const { return engine.findAny(path); }
  void tap(const std::string& path) {
    GameObject* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(engine.tap(o)) << path << ": " << engine.tapRefusal(o);
    engine.runFrame();
  }
  std::string textAt(const std::string& path) const {
    GameObject* o = at(path);
    auto* t = o ? o->getComponent<platform::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool shown(const std::string& path) const {
    GameObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  LevelManager* levels() const { return at("LevelManager")->getComponent<LevelManager>(); }
};

}  // namespace

TEST_F(MapScenes, TheLevelButtonsFollowTheLevelData) {
  open(kLevelsUpgradesSceneName);
  const LevelManager* map = levels();
  ASSERT_EQ(map->level.size(), 160u);
  EXPECT_TRUE(map->eventLevels.empty());
  const std::map<int, int> gates = gatesOf("GameData");
  ASSERT_EQ(gates.size(), 5u);
  ASSERT_TRUE(economy->loadGameData());
  for (int n = 1; n <= 160; ++n) {
    SCOPED_TRACE(n);
    const Level* button = map->level[size_t(n - 1)].get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->requiredKeys, gates.count(n) ? gates.at(n) : 0);
    // The button opens the restaurant the level data plays the level in.
    ASSERT_TRUE(economy->initializeData(n, 1));
    EXPECT_EQ(button->sceneName, "Table " + std::to_string(economy->gpNumber));
    EXPECT_EQ(button->isAssetBundleScene, economy->gpNumber >= 3);
  }
}

TEST_F(MapScenes, TheEventMapsButtonsAskForTheLettersOfTheEventData) {
  open(kEventMapSceneName);
  const LevelManager* map = levels();
  ASSERT_EQ(map->eventLevels.size(), 30u);
  EXPECT_TRUE(map->level.empty());
  const std::map<int, int> gates = gatesOf("Event 1");
  ASSERT_EQ(gates.size(), 2u);
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const EventLevel* button = map->eventLevels[size_t(n - 1)].get();
    EXPECT_EQ(button->levelNumber, n);  // read from the button's name by its refresh
    EXPECT_EQ(button->requiredLetters, gates.count(n) ? gates.at(n) : 0);
    EXPECT_EQ(button->eventName, "EventTable");
    EXPECT_EQ(button->sceneName, "summerSeason");
  }
}

TEST_F(MapScenes, AFreshPlayerGetsTheFirstEnergyAndLevelOnesTargetScreen) {
  open(kLevelsUpgradesSceneName);
  EXPECT_EQ(stored(C::totalEnergy), 5);
  EXPECT_EQ(textAt("Canvas/Hut/Energy/Count/Number"), "5");
  EXPECT_EQ(textAt("Canvas/Hut/Keys/Needed"), "10");
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen"));

  engine.advance(0.5);  // the level holding the next key opens by itself
  ASSERT_TRUE(shown("Canvas/TargetScreenBox/TargetScreen"));
  EXPECT_FALSE(shown("Canvas/Hut"));
  EXPECT_EQ(textAt("Canvas/TargetScreenBox/TargetScreen/Title"), "LEVEL 1-1");
  EXPECT_EQ(textAt("Canvas/TargetScreenBox/TargetScreen/Sentence"),
            UpgradesAndLevelUI::goalSentence(economy->targetCoins, economy->targetDishes,
                                             economy->targetThumbsUp) +
                UpgradesAndLevelUI::timeSentence(economy->targetTime, economy->sideTarget));
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen/Upgrade"));  // not before level 4

  tap("Canvas/TargetScreenBox/TargetScreen/Play");
  EXPECT_EQ(stored("lvlCounter_burger"), 1);
  EXPECT_EQ(ads.requests, 0);
  EXPECT_EQ(loadingTargets, std::vector<std::string>{"Table 0"});
  EXPECT_EQ(stored(C::totalEnergy), 5);  // starting a level costs nothing
}

TEST_F(MapScenes, ALevelWithoutEnergySaysSoAndItsGetEnergyButtonOpensThePurchase) {
  platform::prefs().setInt(C::firstTimeGiveAssets, 1);
  platform::prefs().setInt(C::totalEnergy, 0);
  open(kLevelsUpgradesSceneName);
  engine.advance(0.5);
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen"));
  ASSERT_TRUE(shown("Canvas/Dialogs/Info"));
  EXPECT_EQ(textAt("Canvas/Dialogs/Info/Text"),
            "You don't have enough energy to play this level, Get some energy!!!");
  tap("Canvas/Dialogs/Info/Get Energy");
  engine.advance(0.5);
  EXPECT_FALSE(shown("Canvas/Dialogs"));
  EXPECT_TRUE(shown("Canvas/EnergyBox/Energy Purchase"));
}

TEST_F(MapScenes, RegisteredOffersAreBoughtInTheirRestaurantsWindow) {
  registerLevelMapOffers(1, [](OfferShelf& shelf) {
    shelf.add<TestOffer>("Grill");
    shelf.add<TestOffer>("Oven", "Big Oven");
  });
  platform::prefs().setInt(C::levelNumber, 20);
  platform::prefs().setInt(C::keyValue, 15);
  platform::prefs().setInt(C::totalCoins, 150);
  platform::prefs().setInt(C::totalGems, 10);
  open(kLevelsUpgradesSceneName);

  const std::string window = "Canvas/Upgrade Windows/Upgrade Window 1";
  auto* list = at("UpgradeItemsManager")->getComponent<UpgradeItemsManager>();
  ASSERT_EQ(list->upgradeItems.size(), 2u);
  EXPECT_EQ(list->upgradeItems[0]->tableNumber, 1);
  EXPECT_EQ(list->upgradeItems[1]->nameOfItem, "Big Oven");
  EXPECT_NE(at(window + "/Offers/Grill"), nullptr);

  // Level 21 (steak, level 4 or above) offers the upgrade button; it opens restaurant 1's window.
  levels()->level[20]->selectLevel();
  engine.runFrame();
  ASSERT_TRUE(shown("Canvas/TargetScreenBox/TargetScreen/Upgrade"));
  tap("Canvas/TargetScreenBox/TargetScreen/Upgrade");
  EXPECT_TRUE(shown(window));
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen"));
  EXPECT_EQ(stored(C::upgradeClickedToturial), 1);

  // Step 1 of the grill with coins: 100 of the 150.
  tap(window + "/Offers/Grill");
  ASSERT_TRUE(shown("Canvas/Dialogs/Upgrade"));
  EXPECT_EQ(textAt("Canvas/Dialogs/Upgrade/Name"), "Grill");
  tap("Canvas/Dialogs/Upgrade/Buy");
  EXPECT_EQ(stored(C::totalCoins), 50);
  EXPECT_EQ(stored("testOfferStepGrill"), 1);
  engine.advance(0.5);
  EXPECT_FALSE(shown("Canvas/Dialogs"));

  // Step 2 costs 200: all 50 coins and ceil(150 / 40) = 4 gems.
  tap(window + "/Offers/Grill");
  EXPECT_EQ(textAt("Canvas/Dialogs/Upgrade/Shortfall/Text 2"), "4");
  tap("Canvas/Dialogs/Upgrade/Buy");
  ASSERT_TRUE(shown("Canvas/Dialogs/Out Of Currency"));
  tap("Canvas/Dialogs/Out Of Currency/Buy With Gems");
  EXPECT_EQ(stored(C::totalCoins), 0);
  EXPECT_EQ(stored(C::totalGems), 6);
  EXPECT_EQ(stored("testOfferStepGrill"), 2);
  engine.advance(0.5);
  EXPECT_FALSE(shown("Canvas/Dialogs"));

  tap(window + "/Continue");
  EXPECT_FALSE(shown(window));
  EXPECT_TRUE(shown("Canvas/Hut"));
}

TEST_F(MapScenes, ARestaurantWithoutOffersNeverShowsTheUpgradeButton) {
  platform::prefs().setInt(C::levelNumber, 20);
  platform::prefs().setInt(C::keyValue, 15);
  open(kLevelsUpgradesSceneName);
  levels()->level[20]->selectLevel();
  engine.runFrame();
  ASSERT_TRUE(shown("Canvas/TargetScreenBox/TargetScreen"));
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen/Upgrade"));
}

TEST_F(MapScenes, TheEventMapIsEnteredFromTheMapAndLeftBackToIt) {
  platform::prefs().setInt(C::levelNumber, 15);
  platform::prefs().setInt("EventAssetDownLoaded", 1);
  open(kLevelsUpgradesSceneName);
  tap("Canvas/Hut/Event");
  EXPECT_EQ(ads.requests, 1);
  engine.runFrame();
  EXPECT_EQ(loadingTargets.back(), "EventMap");
  EXPECT_EQ(platform::prefs().getString("PreviousScene", ""), "Levels Upgrades");

  open(kEventMapSceneName);
  tap("Canvas/Hut/Back");
  engine.runFrame();
  EXPECT_EQ(loadingTargets.back(), "Levels Upgrades");

  // A stored scene the game does not have leads back to the level map too.
  platform::prefs().setString("PreviousScene", "Nowhere");
  open(kEventMapSceneName);
  tap("Canvas/Hut/Back");
  engine.runFrame();
  EXPECT_EQ(loadingTargets.back(), "Levels Upgrades");
}
