// The seafood restaurant's tutorial script in a small kitchen scene: each step's hints in order
// with their stored flags, the objects a step makes tappable, the caps, the restart on a
// customer's order with the hints it leaves alone, and ids that name no step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "restaurants/mexican_seafood/table3_tutorial.h"
#include "tests/kitchen/tutorial_fixture.h"

namespace {

using namespace tutorial_fixture;
using GC = GameConstants;

constexpr int kObjects = 22;
using Scene = KitchenScene<Table3Tutorials>;

std::vector<StepCase> allSteps() {
  const std::string crab = "table3EmpanadaTutorialPlayed";
  const std::string pot = "table3EmpanadaStoveTutorialPlayed";
  const std::string crabPlate = "table3EmpanadaPlateTutorialPlayed";
  const std::string lemonSauce = "isTable3EmpanadaGreenSauceTutorialPlayed";
  const std::string garlic = "isTable3EmpanadaRedSauceTutorialPlayed";
  const std::string octopus = "table3SteamerClickTutorialPlayed";
  const std::string stove = "table3SoopClickTutorialPlayed";
  const std::string octopusPlate = "table3SoopBowlClickTutorialPlayed";
  const std::string machine = "isTable3IceCreamClickedTutorialPlayed";
  const std::string cup = "table3IceCreamClickedTutorialPlayed";
  const std::string biscuits = "isTable3IceCreamPistaClickedTutorialPlayed";
  const std::string skewer = "isTable3BhattiClickedTutorialPlayed";
  const std::string holder = "table3PieCupClickedTutorialPlayed";
  const std::string onion = "isTable3PieMangoClickedTutorialPlayed";
  return {
      {"T3_A1",
       56,
       true,
       {0, 1, 2},
       {{crab, "Tap on Crab", 0}, {pot, "Tap on fried Crab", 1}, {crabPlate, "Tap on Plate", 2}}},
      {"T3_A3",
       70,
       true,
       {0, 1, 8, 2},
       {{crab + garlic, "Tap on Crab", 0},
        {pot + garlic, "Tap on fried Crab", 1},
        {garlic, "Tap on Garlic Sauce", 8},
        {crabPlate + garlic, "Tap on Plate", 2}}},
      {"T3_B1",
       58,
       true,
       {4, 6, 11, 7},
       {{octopus, "Tap on Salmon Fish", 4},
        {stove, "Tap on Fried Salmon Fish", 6},
        {"table3CornClickTutorialPlayed", "Tap on Grilled Asparagus", 11},
        {octopusPlate, "Tap on Plate", 7}}},
      {"T3_B3",
       78,
       true,
       {4, 6, 5, 7},
       {{octopus + "lemon", "Tap on Salmon Fish", 4},
        {stove + "lemon", "Tap on Fried Salmon Fish", 6},
        {"table3CookedSoopClickTutorialPlayed", "Tap on Roasted Carrot", 5},
        {octopusPlate + "lemon", "Tap on Plate", 7}}},
      {"T3_C1", 61, false, {18}, {{machine, "Tap on Ice-Cream Pan", 18}}},
      {"T3_C1_Click", 61, false, {19}, {{cup, "Tap on Ice-Cream Cup", 19}}},
      {"T3_C2",
       66,
       true,
       {18, 14, 19},
       {{machine + biscuits, "Tap on Ice-Cream Pan", 18},
        {biscuits, "Tap on wafers", 14},
        {cup + biscuits, "Tap on Ice-Cream Cup", 19}}},
      {"T3_D1", 60, true, {20, 21}, {{skewer, "Tap On Shrimp", 20}, {holder, "Tap on Plate", 21}}},
      {"T3_D1_Click", 60, false, {}, {{holder, "Tap on Plate", 21}}},
      {"T3_D3",
       72,
       true,
       {20, 16, 21},
       {{skewer + onion, "Tap On Shrimp", 20},
        {onion, "Tap on Mushroom", 16},
        {holder + onion, "Tap on Plate", 21}}},
  };
}

TEST(Table3Tutorial, EachStepShowsItsHintsInOrderOnce) {
  for (const StepCase& step : allSteps()) expectHintsInOrderOnce<Table3Tutorials>(step, kObjects);
}

TEST(Table3Tutorial, EachStepMakesItsObjectsTakeTaps) {
  for (const StepCase& step : allSteps()) expectObjectsTakeTaps<Table3Tutorials>(step, kObjects);
}

TEST(Table3Tutorial, IdsWithoutAStepAndStepsAboveTheirCapDoNothing) {
  expectNoEffect<Table3Tutorials>({"T3_A4", "T3_D5", "T3_D8", "T3_E1", "T3_A1 ", ""}, 56, kObjects);
  expectNoEffect<Table3Tutorials>({"T3_A1", "T3_B1", "T3_D1", "T3_C1"}, 62, kObjects);
}

// A customer bringing an unfinished step starts it again, but the octopus lemon's own hint, once
// shown, is not shown again.
TEST(Table3Tutorial, ACustomersRestartLeavesTheOctopusLemonHintShown) {
  Scene scene(kObjects);
  Scene::setLevel(78);
  scene.send("T3_B3", true);
  scene.send("T3_B3");
  EXPECT_EQ(scene.send("T3_B3"), (Hint{"Tap on Roasted Carrot", 5}));
  EXPECT_EQ(scene.send("T3_B3", true), (Hint{"Tap on Salmon Fish", 4}));
  scene.send("T3_B3");
  EXPECT_EQ(scene.send("T3_B3"), (Hint{"Tap on Plate", 7}));
  EXPECT_EQ(Scene::flag("T3_B3"), 1);
}

// The skewer holder's own hint and the plain skewer step share one flag: once the holder has
// shown it, the plain step never ends.
TEST(Table3Tutorial, TheSkewerHoldersHintClosesThePlainSkewerStepForGood) {
  Scene scene(kObjects);
  Scene::setLevel(60);
  EXPECT_EQ(scene.send("T3_D1_Click"), (Hint{"Tap on Plate", 21}));
  EXPECT_EQ(scene.send("T3_D1", true), (Hint{"Tap On Shrimp", 20}));
  EXPECT_EQ(scene.send("T3_D1"), std::nullopt);
  EXPECT_EQ(Scene::flag("T3_D1"), 0);
}

}  // namespace
