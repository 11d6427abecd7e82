// The event map's level data ("Event 1") checked against the "summerSeason" scene itself: the
// validator reads the summer restaurant's tutorial level, its unlock-item tutorial levels, the
// level each unlock entry shows at and the first level of each tray from the built scene.
#include <gtest/gtest.h>

#include <string>

#include "tests/restaurants/bakery_asian_summer/summer_fixture.h"
#include "tools/level_check.h"

namespace {

class SummerLevelData : public summer_fixture::SummerSceneTest {
 protected:
  levels::LevelTable design = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);

  void SetUp() override {
    load(1);
    if (HasFatalFailure()) return;
    engine.runFrame();  // the level start: every tray names its ingredient
  }

  std::string faultsWith(const levels::SceneFactsSource& facts) {
    const levels::CheckSetup setup = levels::setupFor(design, levels::MapKind::kEvent, facts);
    std::string out;
    for (const levels::LevelFault& f :
         levels::checkLevelAssetText(readLevelAssetText(setup.assetName), setup))
      out += f.text() + "\n";
    return out;
  }
};

TEST_F(SummerLevelData, TheShippedEventLevelsFitTheSceneAsBuilt) {
  EXPECT_EQ(faultsWith(restaurant_scene::SceneFacts(design, *table, 101)), "");
}

TEST_F(SummerLevelData, ASceneThatDisagreesWithTheEventDataIsCaught) {
  // The chocolate tray (unlock entry 2) would show before the data brings it.
  const restaurant_scene::SceneFacts earlyTray(design, *table, 101, [](levels::RestaurantFacts& f) {
    ASSERT_GT(f.unlockItemLevels.size(), 2u);
    f.unlockItemLevels[2] = 7;
  });
  EXPECT_NE(faultsWith(earlyTray), "");
  const restaurant_scene::SceneFacts movedStart(
      design, *table, 101, [](levels::RestaurantFacts& f) { f.tutorialLevel = 2; });
  EXPECT_NE(faultsWith(movedStart), "");
}

}  // namespace
