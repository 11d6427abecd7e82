// The level data checked against the shipped "Table 0" scene itself: the validator reads the
// burger restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock
// entry (trays, the chicken tray, the fryer) shows at from the built scene, so the scene and the
// data cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/game_economy.h"
#include "data/level_data.h"
#include "data/products_game.h"
#include "kitchen/maker.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_scene.h"
#include "tools/level_check.h"

namespace {

// The first level an unlock entry shows at, whatever kind of station it is.
std::optional<int> shownFrom(const platform::GameObject& o) {
  if (auto* item = o.getComponent<TappingItems>()) return item->unlockAtLevel;
  if (auto* machine = o.getComponent<Maker>()) return machine->unlockAtLevel;
  if (auto* product = o.getComponent<OrderServingScript>()) return product->unlockLevelNo;
  return std::nullopt;
}

// What the built scene says of restaurant 0; every other restaurant comes from the design table.
class Table0SceneFacts : public levels::SceneFactsSource {
 public:
  Table0SceneFacts(const levels::LevelTable& table, const Table& scene,
                   std::function<void(levels::RestaurantFacts&)> change = {})
      : fromTable_(table), scene_(scene), change_(std::move(change)) {}

  std::optional<levels::RestaurantFacts> facts(int gpNumber) const override {
    std::optional<levels::RestaurantFacts> f = fromTable_.facts(gpNumber);
    if (!f || gpNumber != 0) return f;
    f->tutorialLevel = scene_.tutorialLevel;
    f->unlockItemTutorialLevels = scene_.unlockItemTutorialLevels;
    f->unlockItemLevels.assign(scene_.unlockItemsbyLevel.size(), std::nullopt);
    for (size_t u = 0; u < scene_.unlockItemsbyLevel.size(); ++u)
      if (const platform::GameObject* o = scene_.unlockItemsbyLevel[u].get())
        f->unlockItemLevels[u] = shownFrom(*o);
    if (change_) change_(*f);
    return f;
  }

 private:
  levels::TableFacts fromTable_;
  const Table& scene_;
  std::function<void(levels::RestaurantFacts&)> change_;
};

class Table0LevelDataTest : public ::testing::Test {
 protected:
  platform::PrefStore store;
  platform::Engine engine;
  levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  Table* scene = nullptr;

  void SetUp() override {
    platform::installPrefs(&store);
    setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
    engine.beginBuild();
    auto* economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    engine.createObject("ProductsGame").addComponent<ProductsGame>();
    engine.endBuild();
    economy->start();
    ASSERT_TRUE(economy->loadGameData().ok());
    ASSERT_TRUE(economy->initializeData(1, 1).ok());
    registerTable0Kinds();
    buildTable0Scene(engine);
    for (platform::GameObject* root : engine.roots())
      if (auto* t = root->getComponentInChildren<Table>(true)) scene = t;
    ASSERT_NE(scene, nullptr);
  }
  void TearDown() override { platform::installPrefs(nullptr); }

  std::string faultsWith(const levels::SceneFactsSource& facts) {
    const levels::CheckSetup setup = levels::setupFor(table, levels::MapKind::kMain, facts);
    std::string out;
    for (const levels::LevelFault& f :
         levels::checkLevelAssetText(readLevelAssetText(setup.assetName), setup))
      out += f.text() + "\n";
    return out;
  }
};

}  // namespace

TEST_F(Table0LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  Table0SceneFacts facts(table, *scene);
  const std::optional<levels::RestaurantFacts> f = facts.facts(0);
  ASSERT_TRUE(f);
  // Every unlock entry is a station whose first level the scene sets.
  for (size_t u = 0; u < f->unlockItemLevels.size(); ++u)
    EXPECT_TRUE(f->unlockItemLevels[u]) << "unlock entry " << u;
  EXPECT_EQ(faultsWith(facts), "");
}

TEST_F(Table0LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  // The scene would run level 2 as a dish tutorial, but the data teaches nothing there.
  const Table0SceneFacts extraTutorial(
      table, *scene, [](levels::RestaurantFacts& f) { f.unlockItemTutorialLevels.push_back(2); });
  EXPECT_NE(faultsWith(extraTutorial), "");
  // The fryer (unlock entry 4) would show a level after the data brings it.
  const Table0SceneFacts lateFryer(table, *scene, [](levels::RestaurantFacts& f) {
    ASSERT_EQ(f.unlockItemLevels.size(), 5u);
    f.unlockItemLevels[4] = 11;
  });
  EXPECT_NE(faultsWith(lateFryer), "");
  // The chicken tray (unlock entry 3) would show before the data brings it.
  const Table0SceneFacts earlyChicken(table, *scene, [](levels::RestaurantFacts& f) {
    ASSERT_EQ(f.unlockItemLevels.size(), 5u);
    f.unlockItemLevels[3] = 8;
  });
  EXPECT_NE(faultsWith(earlyChicken), "");
}
