// The level data checked against the "Table 1" scene itself: the validator reads the steak
// restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock entry
// shows at from the built scene, so the scene and the data cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/level_data.h"
#include "data/products_game.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "tools/level_check.h"

namespace {

// What the built scene says of restaurant 1; every other restaurant comes from the design table.
class Table1SceneFacts : public levels::SceneFactsSource {
 public:
  Table1SceneFacts(const levels::LevelTable& table, const Table1& scene,
                   std::function<void(levels::RestaurantFacts&)> change = {})
      : fromTable_(table), scene_(scene), change_(std::move(change)) {}

  std::optional<levels::RestaurantFacts> facts(int gpNumber) const override {
    std::optional<levels::RestaurantFacts> f = fromTable_.facts(gpNumber);
    if (!f || gpNumber != 1) return f;
    f->tutorialLevel = scene_.tutorialLevel;
    f->unlockItemTutorialLevels = scene_.unlockItemTutorialLevels;
    f->unlockItemLevels.assign(scene_.unlockItemsbyLevel.size(), std::nullopt);
    for (size_t u = 0; u < scene_.unlockItemsbyLevel.size(); ++u)
      if (platform::GameObject* o = scene_.unlockItemsbyLevel[u].get())
        if (auto* item = o->getComponent<TappingItems>()) f->unlockItemLevels[u] = item->unlockAtLevel;
    if (change_) change_(*f);
    return f;
  }

 private:
  levels::TableFacts fromTable_;
  const Table1& scene_;
  std::function<void(levels::RestaurantFacts&)> change_;
};

class Table1LevelDataTest : public ::testing::Test {
 protected:
  platform::PrefStore store;
  platform::Engine engine;
  levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  Table1* scene = nullptr;

  void SetUp() override {
    platform::installPrefs(&store);
    setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
    engine.beginBuild();
    auto* economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    engine.createObject("ProductsGame").addComponent<ProductsGame>();
    engine.endBuild();
    economy->start();
    ASSERT_TRUE(economy->loadGameData().ok());
    ASSERT_TRUE(economy->initializeData(16, 1).ok());
    registerTable1Kinds();
    buildTable1Scene(engine);
    for (platform::GameObject* root : engine.roots())
      if (auto* t = root->getComponentInChildren<Table1>(true)) scene = t;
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

TEST_F(Table1LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(Table1SceneFacts(table, *scene)), "");
}

TEST_F(Table1LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  // The scene would run level 17 as a dish tutorial, but the data teaches nothing there.
  const Table1SceneFacts extraTutorial(table, *scene, [](levels::RestaurantFacts& f) {
    f.unlockItemTutorialLevels.push_back(17);
  });
  EXPECT_NE(faultsWith(extraTutorial), "");
  // The scene's first restaurant level moves.
  const Table1SceneFacts movedStart(table, *scene,
                                    [](levels::RestaurantFacts& f) { f.tutorialLevel = 17; });
  EXPECT_NE(faultsWith(movedStart), "");
  // The lettuce tray (unlock entry 0) would show a level before the data brings it.
  const Table1SceneFacts earlyTray(table, *scene, [](levels::RestaurantFacts& f) {
    ASSERT_FALSE(f.unlockItemLevels.empty());
    f.unlockItemLevels[0] = 17;
  });
  EXPECT_NE(faultsWith(earlyTray), "");
}
