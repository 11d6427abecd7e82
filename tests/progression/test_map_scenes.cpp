// The two map scenes as their builders make them: the level buttons against the level data and its
// design table, a fresh player's first visit (first-run energy, level 1's target screen opening by
// itself, the play button), the restaurants' offers reaching their windows through the
// registration list and being bought there, the gift boxes that hold levels 11 on, and the event
// map's way in and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "progression/daily_reward_handler.h"
#include "progression/energy_handler.h"
#include "progression/gift.h"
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
    // Today's calendar reward is claimed: its panel would cover the map these tests tap on.
    platform::prefs().setString(
        daily_calendar::kLastClaimDateKey,
        daily_calendar::dateText(daily_calendar::dayNumber(platform::localClock().now())));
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
  Level& button(int n) const { return *levels()->level[size_t(n - 1)]; }
  Gift& box(int k) const {
    return *at("Map/Gifts/Gift " + std::to_string(k))->getComponent<Gift>();
  }
  bool buttonShown(int n) const { return button(n).gameObject()->activeInHierarchy(); }
  // The map with `levelsDone` levels and `keys` keys, boxes 1 to `boxesOpened` opened on an earlier
  // visit, up to the frame after its start, when the boxes have looked at the keys.
  void openMap(int levelsDone, int keys, int boxesOpened = 0) {
    platform::prefs().setInt(C::levelNumber, levelsDone);
    platform::prefs().setInt(C::keyValue, keys);
    for (int k = 1; k <= boxesOpened; ++k)
      platform::prefs().setInt("isThisGiftWithNmaeOpen" + std::to_string(k), 1);
    open(kLevelsUpgradesSceneName);
    engine.runFrame();
  }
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

// ---------------------------------------------------------------- gift boxes

TEST_F(MapScenes, AFreshMapHoldsLevelsElevenOnInClosedBoxes) {
  openMap(0, 0);
  const auto& boxes = at("GiftManager")->getComponent<GiftManager>()->gift;
  ASSERT_EQ(boxes.size(), 15u);
  int next = 11;  // the boxes take the levels after the first ten, in order, each level once
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    const Gift& g = *boxes[size_t(k - 1)];
    EXPECT_EQ(g.giftNumber, k);
    EXPECT_EQ(g.keysRequired, 10 * k);
    ASSERT_FALSE(g.levels.empty());
    // The box shows its first level once the one before is done: only right if that level is
    // the box's requirement + 1.
    EXPECT_EQ(g.levels.front()->levelNumber, g.keysRequired + 1);
    for (const auto& level : g.levels) EXPECT_EQ(level->levelNumber, next++);
    EXPECT_EQ(g.levelPositions.size(), g.levels.size());
    // From 10 * k levels done the key display asks for the next box's keys.
    if (k < 15) {
      EXPECT_EQ(UpgradesAndLevelUI::requiredKeysFor(10 * k), 10 * (k + 1));
      EXPECT_EQ(UpgradesAndLevelUI::requiredKeysFor(10 * k + 9), 10 * (k + 1));
    }
    EXPECT_TRUE(g.gameObject()->activeInHierarchy());
    EXPECT_EQ(g.keysText->text(), "0/" + std::to_string(10 * k));
  }
  EXPECT_EQ(next, 161);
  for (int n = 1; n <= 160; ++n) EXPECT_EQ(buttonShown(n), n <= 10) << n;

  // A tap on a box tells the keys it still wants.
  tap("Map/Gifts/Gift 2");
  EXPECT_EQ(textAt("Canvas/Hut/Keys/Needed"), "20");
}

TEST_F(MapScenes, TenKeysOpenTheFirstBoxOnceAndItsLevelsComeOutOneEveryHalfSecond) {
  openMap(10, 10);
  EXPECT_EQ(stored("isThisGiftWithNmaeOpen1"), 1);
  EXPECT_EQ(stored("isThisGiftWithNmaeOpen2", 0), 0);
  EXPECT_EQ(box(1).gameObject()->getComponent<platform::Image>()->sprite(), "giftBoxOpen");
  EXPECT_EQ(box(2).keysText->text(), "10/20");

  // Mid-way through each half second: the levels before have landed, one is on its way. Level 11
  // is out at once: with ten levels done it is the next one.
  engine.advance(0.25);
  for (int landed = 0; landed <= 10; ++landed) {
    SCOPED_TRACE(landed);
    for (int n = 11; n <= 20; ++n) {
      EXPECT_EQ(button(n).isGiftOpened, n < 11 + std::max(landed, 1)) << n;
      EXPECT_EQ(buttonShown(n), n <= 11 + landed) << n;
    }
    EXPECT_EQ(box(1).gameObject()->activeSelf(), landed < 10);
    if (landed < 10) engine.advance(0.5);
  }
  engine.advance(1);  // the last landing's pop settles
  for (int n = 11; n <= 20; ++n) {
    const Gift& g = box(1);
    const GameObject& b = *button(n).gameObject();
    EXPECT_EQ(b.position(), g.levelPositions[size_t(n - 11)]->position()) << n;
    EXPECT_EQ(b.localScale(), platform::Vec3::one()) << n;
  }
  EXPECT_TRUE(button(11).isOpen);
  EXPECT_FALSE(buttonShown(21));
  EXPECT_TRUE(box(2).gameObject()->activeInHierarchy());

  // A later visit has the levels in place at once and the box gone.
  openMap(10, 10);
  EXPECT_FALSE(box(1).gameObject()->activeSelf());
  EXPECT_EQ(box(1).gameObject()->getComponent<platform::Image>()->sprite(), "giftBoxClosed");
  for (int n = 11; n <= 20; ++n) {
    EXPECT_TRUE(buttonShown(n)) << n;
    EXPECT_EQ(button(n).gameObject()->position(),
              box(1).levelPositions[size_t(n - 11)]->position());
  }
}

TEST_F(MapScenes, ABoxShortOfKeysStaysClosed) {
  struct Case {
    int levelsDone, keys;
    bool level11Shown;  // the next level shows from a closed box
  };
  for (const Case& c : {Case{10, 9, true}, Case{9, 9, false}}) {
    SCOPED_TRACE(c.levelsDone);
    openMap(c.levelsDone, c.keys);
    engine.advance(6);
    EXPECT_EQ(stored("isThisGiftWithNmaeOpen1", 0), 0);
    EXPECT_TRUE(box(1).gameObject()->activeInHierarchy());
    EXPECT_EQ(box(1).keysText->text(), "9/10");
    EXPECT_EQ(buttonShown(11), c.level11Shown);
    for (int n = 12; n <= 20; ++n) EXPECT_FALSE(buttonShown(n)) << n;
  }
  // The level shown from the closed box is on its place and plays.
  openMap(10, 9);
  engine.runFrame();
  EXPECT_EQ(button(11).gameObject()->position(), box(1).levelPositions[0]->position());
  tap("Map/Levels/Level 11");
  EXPECT_EQ(textAt("Canvas/TargetScreenBox/TargetScreen/Title"), "LEVEL 11-1");
}

TEST_F(MapScenes, TheLockedRestaurantsStillAskForTheirKeysInsideTheirBoxes) {
  // The first level of each restaurant after the burgers, the keys it asks and its box.
  struct Case {
    int level, keys, box;
  };
  for (const Case& c :
       {Case{16, 12, 1}, Case{36, 30, 3}, Case{56, 48, 5}, Case{96, 84, 9}, Case{136, 120, 13}}) {
    SCOPED_TRACE(c.level);
    // The fewest keys that open the box: from the third restaurant on the box asks at least
    // what the restaurant does, so the restaurant is open the moment it comes out.
    const int held = 10 * c.box;
    openMap(c.level - 1, held, c.box);
    ASSERT_TRUE(buttonShown(c.level));
    EXPECT_EQ(button(c.level).isOpen, held >= c.keys);
    EXPECT_EQ(textAt("Map/Levels/Level " + std::to_string(c.level) + "/Key Status"),
              std::to_string(std::min(held, c.keys)) + "/" + std::to_string(c.keys));
  }

  // The steak house comes out of box 1 with ten keys and asks for twelve.
  openMap(15, 11, 1);
  engine.runFrame();
  tap("Map/Levels/Level 16");
  EXPECT_TRUE(shown("Canvas/Dialogs/Info"));
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen"));
  openMap(15, 12, 1);
  engine.runFrame();
  tap("Map/Levels/Level 16");
  EXPECT_EQ(textAt("Canvas/TargetScreenBox/TargetScreen/Title"), "LEVEL 16-1");
}

TEST_F(MapScenes, EveryBoxOpenPutsEachLevelOnItsOwnPlaceOfThePath) {
  openMap(160, 160, 15);
  std::vector<platform::Vec3> places;
  for (int n = 1; n <= 160; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(buttonShown(n));
    const platform::Vec3 at = button(n).gameObject()->position();
    for (const platform::Vec3& other : places) EXPECT_FALSE(at == other);
    // One step along the path from the level before: across a row or up to the next.
    if (n > 1) {
      const platform::Vec3 d = at - places.back();
      EXPECT_TRUE((std::abs(d.x) == 300 && d.y == 0) || (d.x == 0 && d.y == 200))
          << d.x << ", " << d.y;
    }
    places.push_back(at);
  }
  for (int k = 1; k <= 15; ++k) EXPECT_FALSE(box(k).gameObject()->activeSelf()) << k;
}
