// The level data checked against the shipped "Table 0" scene itself: the validator reads the
// burger restaurant's tutorial level, its unlock-item tutorial levels and the level each unlock
// entry (trays, the chicken tray, the fryer) shows at from the built scene, so the scene and the
// data cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "kitchen/table.h"
#include "platform/engine.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tools/level_check.h"

namespace {

// What the built scene says of restaurant 0; every other restaurant comes from the design table.
class Table0SceneFacts : public restaurant_scene::SceneFacts {
 public:
  Table0SceneFacts(const levels::LevelTable& table, const Table& scene,
                   std::function<void(levels::RestaurantFacts&)> change = {})
      : SceneFacts(table, scene, 0, std::move(change)) {}
};

class Table0LevelDataTest : public restaurant_scene::LevelDataTest<Table> {
 protected:
  void SetUp() override {
    buildScene(1, [](platform::Engine& e) {
      registerTable0Kinds();
      buildTable0Scene(e);
    });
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
