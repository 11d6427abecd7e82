// The level data checked against the "Table 3" scene itself: the validator reads the seafood
// restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock entry
// shows at from the built scene, so the scene and the data cannot drift apart.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "restaurants/mexican_seafood/table3_kinds.h"
#include "restaurants/mexican_seafood/table3_level.h"
#include "restaurants/mexican_seafood/table3_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tools/level_check.h"

namespace {

using restaurant_scene::SceneFacts;

class Table3LevelDataTest : public restaurant_scene::LevelDataTest<Table3> {
 protected:
  void SetUp() override {
    registerTable3Kinds();
    buildScene(56, buildTable3Scene);
  }
};

TEST_F(Table3LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(SceneFacts(table, *scene, 3)), "");
}

TEST_F(Table3LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  // The cherry tray (unlock entry 13) would show only after the level that brings it.
  const SceneFacts lateTray(table, *scene, 3, [](levels::RestaurantFacts& f) {
    ASSERT_EQ(f.unlockItemLevels.size(), 14u);
    f.unlockItemLevels[13] = 81;
  });
  EXPECT_NE(faultsWith(lateTray), "");
  const SceneFacts movedStart(table, *scene, 3,
                              [](levels::RestaurantFacts& f) { f.tutorialLevel = 57; });
  EXPECT_NE(faultsWith(movedStart), "");
}

}  // namespace
