// The level data checked against the "Table 1" scene itself: the validator reads the steak
// restaurant's tutorial level, its unlock-item tutorial levels, the level each unlock entry shows
// at and the first level of each ingredient tray from the built scene, so the scene and the data
// cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tools/level_check.h"
#include "tools/scene_facts.h"

namespace {

// What the built scene says of restaurant 1; every other restaurant comes from the design table.
class Table1SceneFacts : public restaurant_scene::SceneFacts {
 public:
  Table1SceneFacts(const levels::LevelTable& table, const Table1& scene,
                   std::function<void(levels::RestaurantFacts&)> change = {})
      : SceneFacts(table, scene, 1, std::move(change)) {}
};

class Table1LevelDataTest : public restaurant_scene::LevelDataTest<Table1> {
 protected:
  void SetUp() override {
    buildScene(16, [](platform::Engine& e) {
      registerTable1Kinds();
      buildTable1Scene(e);
    });
  }
};

}  // namespace

TEST_F(Table1LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(Table1SceneFacts(table, *scene)), "");
}

TEST_F(Table1LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  // The scene would run level 17 as a dish tutorial, but the data teaches nothing there.
  const Table1SceneFacts extraTutorial(
      table, *scene, [](levels::RestaurantFacts& f) { f.unlockItemTutorialLevels.push_back(17); });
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

TEST_F(Table1LevelDataTest, ATrayThatOpensAfterTheFirstLevelOrderingItsDishIsCaught) {
  // The ribs tray would show from level 17, while level 16 already orders ribs.
  int moved = 0;
  for (platform::GameObject* root : engine.roots())
    for (TappingItems* tray : root->getComponentsInChildren<TappingItems>(true))
      if (tray->nameOfItem == GameConstants::table1Ribs) {
        tray->unlockAtLevel = 17;
        ++moved;
      }
  ASSERT_GT(moved, 0) << "the scene names the ribs tray's ingredient";
  const std::string faults = faultsWith(Table1SceneFacts(table, *scene));
  EXPECT_NE(faults.find("GameData level 16"), std::string::npos) << faults;
}

TEST(SceneChecks, TheCheckSaysWhichRestaurantsItCheckedAgainstTheirBuiltScenes) {
  const levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  const levels::BuiltSceneFacts facts(table, {{1, [](platform::Engine& e) {
                                                 registerTable1Kinds();
                                                 buildTable1Scene(e);
                                               }}});
  EXPECT_TRUE(facts.fromScene(1));
  EXPECT_FALSE(facts.fromScene(0));
  const std::vector<std::string> lines = facts.sourceLines();
  ASSERT_EQ(lines.size(), table.restaurants.size());
  EXPECT_EQ(lines[0], "restaurant 0 (burgers): checked against the design table only");
  EXPECT_EQ(lines[1], "restaurant 1 (steak house): checked against its built scene");
  // What the headless build reads is what the scene test's build reads.
  const std::optional<levels::RestaurantFacts> built = facts.facts(1);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->tutorialLevel, 16);
  EXPECT_FALSE(built->ingredientLevels.empty());
}
