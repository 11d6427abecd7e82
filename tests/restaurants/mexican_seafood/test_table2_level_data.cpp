// The level data checked against the "Table 2" scene itself: the validator reads the Mexican
// restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock entry
// shows at from the built scene, so the scene and the data cannot drift apart.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "restaurants/mexican_seafood/table2_level.h"
#include "restaurants/mexican_seafood/table2_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tools/level_check.h"

namespace {

using restaurant_scene::SceneFacts;

class Table2LevelDataTest : public restaurant_scene::LevelDataTest<Table2> {
 protected:
  void SetUp() override { buildScene(36, buildTable2Scene); }
};

TEST_F(Table2LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(SceneFacts(table, *scene, 2)), "");
}

TEST_F(Table2LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  // The scene would run level 37 as a dish tutorial, but the data teaches nothing there.
  const SceneFacts extraTutorial(table, *scene, 2, [](levels::RestaurantFacts& f) {
    f.unlockItemTutorialLevels.push_back(37);
  });
  EXPECT_NE(faultsWith(extraTutorial), "");
  // The scene's first restaurant level moves.
  const SceneFacts movedStart(table, *scene, 2,
                              [](levels::RestaurantFacts& f) { f.tutorialLevel = 37; });
  EXPECT_NE(faultsWith(movedStart), "");
  // The guacamole tray (unlock entry 3) would show only after the level that brings it.
  const SceneFacts lateTray(table, *scene, 2, [](levels::RestaurantFacts& f) {
    ASSERT_EQ(f.unlockItemLevels.size(), 4u);
    f.unlockItemLevels[3] = 43;
  });
  EXPECT_NE(faultsWith(lateTray), "");
}

}  // namespace
