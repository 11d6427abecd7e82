// The level data checked against the "Table 4" scene itself: the validator reads the bakery's
// tutorial level, its unlock-item tutorial levels and the level each unlock entry shows at from
// the built scene, so the scene and the data cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine.h"
#include "restaurants/bakery_asian_summer/table4_scene.h"
#include "restaurants/bakery_asian_summer/table4_table.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tools/level_check.h"

namespace {

class Table4SceneFacts : public restaurant_scene::SceneFacts {
 public:
  Table4SceneFacts(const levels::LevelTable& table, const Table4& scene,
                   std::function<void(levels::RestaurantFacts&)> change = {})
      : SceneFacts(table, scene, 4, std::move(change)) {}
};

class Table4LevelDataTest : public restaurant_scene::LevelDataTest<Table4> {
 protected:
  void SetUp() override {
    buildScene(96, [](platform::Engine& e) { buildTable4Scene(e); });
  }
};

}  // namespace

TEST_F(Table4LevelDataTest, TheShippedLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(Table4SceneFacts(table, *scene)), "");
}

TEST_F(Table4LevelDataTest, ASceneThatDisagreesWithTheDataIsCaught) {
  const Table4SceneFacts extraTutorial(
      table, *scene, [](levels::RestaurantFacts& f) { f.unlockItemTutorialLevels.push_back(97); });
  EXPECT_NE(faultsWith(extraTutorial), "");
  // The pineapple tray (unlock entry 13) would show a level before the data brings it.
  const Table4SceneFacts earlyTray(table, *scene, [](levels::RestaurantFacts& f) {
    ASSERT_EQ(f.unlockItemLevels.size(), 14u);
    f.unlockItemLevels[13] = 122;
  });
  EXPECT_NE(faultsWith(earlyTray), "");
}
