// The "Table 4" scene as built, and its tutorial script: the scene follows the design table, and
// the recipe hints walk a dish one call at a time, started only by a customer, gated on the
// highest completed level, with the wafer stove marked to spare its next wafer.
#include <gtest/gtest.h>

#include <string>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table4_machines.h"
#include "restaurants/bakery_asian_summer/table4_scene.h"
#include "restaurants/bakery_asian_summer/table4_table.h"
#include "restaurants/bakery_asian_summer/table4_tutorial.h"
#include "tests/kitchen/restaurant_scene_fixture.h"

namespace {

class Table4SceneTest : public restaurant_scene::SceneTest<Table4> {
 protected:
  Table4_Tutorials* tutorial = nullptr;

  void build(int level) {
    prepare(level);
    buildWith([](platform::Engine& e) { buildTable4Scene(e); });
    tutorial = find<Table4_Tutorials>();
    ASSERT_NE(tutorial, nullptr);
  }

  // What the hint bar shows after a call for `id`.
  std::string hintAfter(const std::string& id, bool fromCustomer) {
    tutorial->tutorialCallFromCustomer = fromCustomer;
    tutorial->sendIDForTutorial(id);
    tutorial->tutorialCallFromCustomer = false;
    engine.runFrame();
    platform::Text* bar = tutorial->textOfCharecter.get();
    return bar && bar->gameObject()->activeInHierarchy() ? bar->text() : std::string();
  }
};

TEST_F(Table4SceneTest, TheSceneFollowsTheDesignTable) {
  build(96);
  expectFollowsDesignTable(4);
  EXPECT_EQ(table->pestries.get(), find<Table4_Pasteries>());
  ASSERT_EQ(table->stoveTutorialData.size(), 1u);
  // The wafer stove's one-shot mark is read under the name the tutorial marks.
  EXPECT_EQ(tutorial->objectsForTutorial[1]->parent()->name(),
            table->stoveTutorialData[0].stovename);
  EXPECT_EQ(tutorial->objectsForTutorial[10]->parent()->name(), "Cake Oven");
}

TEST_F(Table4SceneTest, ARecipeWalksOneHintPerCallFromTheCustomersOrder) {
  build(102);
  EXPECT_EQ(hintAfter("T4_A2", false), "");  // a station before any customer: nothing
  EXPECT_EQ(hintAfter("T4_A2", true), "Tap On wafer");
  EXPECT_EQ(platform::prefs().getInt("Wafer StovePlayTutorial", 0), 1);
  EXPECT_EQ(platform::prefs().getInt("OnceplayedtutorialWafer Stove102", 0), 1);
  EXPECT_EQ(hintAfter("T4_A2", false), "Tap On wafer Stove");
  EXPECT_EQ(hintAfter("T4_A2", false), "Tap On Chocolate Bowl");
  EXPECT_EQ(platform::prefs().getInt("T4_A2", 0), 0);
  EXPECT_EQ(hintAfter("T4_A2", false), "Tap On wafer Plate");
  EXPECT_EQ(platform::prefs().getInt("T4_A2", 0), 1);
  EXPECT_EQ(
      platform::prefs().getInt(std::string(GameConstants::table4WaferPlateToturial) +
                                   std::string(GameConstants::table4WaferChocklateClickToturial),
                               0),
      1);
}

TEST_F(Table4SceneTest, AStepAboveItsCapShowsNothing) {
  build(111);  // highest completed level 110: the mango wafer's cap (106) has passed
  EXPECT_EQ(hintAfter("T4_A3", true), "");
}

TEST_F(Table4SceneTest, ASingleHintShowsOnce) {
  build(96);
  EXPECT_EQ(hintAfter("T4_D1", true), "Tap On IceCream");
  EXPECT_EQ(platform::prefs().getInt(GameConstants::table4IceCreamTutorial, 0), 1);
  tutorial->offTutorial();
  EXPECT_EQ(hintAfter("T4_D1", true), "");
}

}  // namespace

namespace {

// Level 114 teaches the chocolate-and-cookies wafer and 123 the pineapple cake, and their stations
// advance only those hints: the mango-and-cookies wafer and the strawberry-cream-and-berries cake,
// whose hints would start and then never move, are kept off those first jobs.
TEST_F(Table4SceneTest, AFirstJobOrdersNoDishWhoseHintsCouldNotAdvance) {
  struct Case {
    int level;
    const char* taught;
    const char* kept;
  };
  for (const Case& c : {Case{114, "T4_A5", "T4_A8"}, Case{123, "T4_B7", "T4_B8"}}) {
    SCOPED_TRACE(c.level);
    prepare(c.level);
    bool taught = false;
    for (const auto& orders : economy->levelDataList)
      for (const std::string& id : orders) {
        EXPECT_NE(id, c.kept);
        taught = taught || id == c.taught;
      }
    EXPECT_TRUE(taught);
  }
}

}  // namespace
