// The level data checked against the "Table 1" scene itself: the validator reads the steak
// restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock entry
// shows at from the built scene, so the scene and the data cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine.h"
#include "restaurants/burger_steak/restaurant_scene_fixture.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "tools/level_check.h"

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
