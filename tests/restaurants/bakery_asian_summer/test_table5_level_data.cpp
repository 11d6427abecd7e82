// The level data checked against the "Table 5" scene itself: the validator reads the Asian
// restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock entry
// shows at from the built scene, so the scene and the data cannot drift apart.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "restaurants/bakery_asian_summer/table5_level.h"
#include "restaurants/bakery_asian_summer/table5_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tools/level_check.h"

namespace {

using restaurant_scene::SceneFacts;

class Table5LevelDataTest : public restaurant_scene::LevelDataTest<Table5> {
 protected:
  void SetUp() override { buildScene(136, buildTable5Scene); }
};

TEST_F(Table5LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(SceneFacts(table, *scene, 5)), "");
}

TEST_F(Table5LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  // The restaurant's first level moves to the one the kitchen core once named.
  const SceneFacts movedStart(table, *scene, 5,
                              [](levels::RestaurantFacts& f) { f.tutorialLevel = 131; });
  EXPECT_NE(faultsWith(movedStart), "");
  // The chilli tray (unlock entry 11) would show only after the level that brings it.
  const SceneFacts lateTray(table, *scene, 5, [](levels::RestaurantFacts& f) {
    ASSERT_EQ(f.unlockItemLevels.size(), 12u);
    f.unlockItemLevels[11] = 161;
  });
  EXPECT_NE(faultsWith(lateTray), "");
}

}  // namespace
