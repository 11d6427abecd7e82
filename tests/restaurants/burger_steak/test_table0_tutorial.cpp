// The burger restaurant's tutorial script in a small kitchen scene: each step's hints in order with
// their stored flags, the level caps, the restart on a customer's order, the objects a step makes
// tappable, the shared and side-target steps, and ids that name no step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "restaurants/burger_steak/table0_tutorial.h"
#include "tests/kitchen/tutorial_fixture.h"

namespace {

using namespace tutorial_fixture;

// Tutorial objects 0 to 17, the last one for the side targets.
constexpr int kObjects = 18;

class Scene : public KitchenScene<Table0Tutorials> {
 public:
  explicit Scene(int objectCount = kObjects) : KitchenScene(objectCount) {}
};

// ---------------------------------------------------------------- the steps

const std::string kBun = "table0BurgerBreadToturial";
const std::string kPatty = "table0PattyToturial";
const std::string kStove = "table0PattyStoveToturial";
const std::string kPlate = "table0BurgerPlateToturial";

StepCase addOnBurger(std::string id, int cap, const std::string& suffix, Action addOn,
                     std::vector<int> tappable) {
  return {std::move(id),
          cap,
          true,
          std::move(tappable),
          {{kBun + suffix, "Tap on burger bread", 0},
           {kPatty + suffix, "Tap on patty", 1},
           {kStove + suffix, "Tap on cooked patty", 2},
           addOn,
           {kPlate + suffix, "Tap on burger plate", 3}}};
}

std::vector<StepCase> allSteps() {
  return {
      {"T0_A1", 1, false, {4}, {{"table0ColdDrinkTutorial", "Tap on cold drink", 4}}},
      {"T0_B1",
       1,
       true,
       {0, 1, 2, 3},
       {{kBun, "Tap on burger bread", 0},
        {kPatty, "Tap on patty", 1},
        {kStove, "Tap on cooked patty", 2},
        {kPlate, "Tap on burger plate", 3}}},
      addOnBurger("T0_B2", 3, "Salad", {"table0TomatoSaladToturial", "Tap on tomato salad", 5},
                  {0, 1, 2, 3, 5}),
      addOnBurger("T0_B3", 5, "Cheese", {"table0CheeseToturial", "Tap on cheese", 6},
                  {0, 1, 2, 3, 6}),
      addOnBurger("T0_B5", 7, "Sauce", {"table0SauceToturial", "Tap on sauce", 7}, {0, 1, 2, 3, 7}),
      {"T0_C1",
       10,
       true,
       {9, 10},
       {{"table0FriesTutorial", "Tap on Fries", 9},
        {"table0FriesPlateTutorial", "Tap on Fries Box", 10}}},
      {"T0_D1",
       9,
       true,
       {8, 11},
       {{"table0ChickenToturial", "Tap on Chicken", 8},
        {"table0ChickenPlateTutorial", "Tap on Chicken Plate", 11}}},
  };
}

// Every step at its cap: each call advances the chain by one, whoever sends it; the drink's step
// never stores its id.
TEST(Table0Tutorial, EachStepShowsItsHintsInOrderOnce) {
  for (const StepCase& step : allSteps()) expectHintsInOrderOnce<Table0Tutorials>(step, kObjects);
}

// The stored highest completed level switches a step off once it is above the step's cap,
// whoever sends it and whatever level is being played.
TEST(Table0Tutorial, StepsRunUpToTheirCapOfTheStoredLevel) {
  for (const StepCase& step : allSteps())
    expectNoEffect<Table0Tutorials>({step.id}, step.cap + 1, kObjects);
  // Level 3 is played with "LevelNumber" 2: the plain burger is over, the salad one runs.
  Scene scene;
  Scene::setLevel(2);
  EXPECT_EQ(scene.send("T0_B1", true), std::nullopt);
  EXPECT_EQ(scene.send("T0_B2", true), (Hint{"Tap on burger bread", 0}));
}

// ---------------------------------------------------------------- restarts

// The player quits level 1 after the patty hint and plays it again: the first customer's order
// clears the bun, patty and stove flags and the step starts from the bun.
TEST(Table0Tutorial, ACustomerOrderRestartsAnUnfinishedStep) {
  Scene scene;
  Scene::setLevel(0);
  scene.send("T0_B1", true);
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on patty", 1}));

  // A station's call goes on where the step stopped...
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on cooked patty", 2}));
  // ...a customer's order starts it again.
  EXPECT_EQ(scene.send("T0_B1", true), (Hint{"Tap on burger bread", 0}));
  EXPECT_EQ(Scene::flag(kPatty), 0);
  EXPECT_EQ(Scene::flag(kStove), 0);
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on patty", 1}));
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on cooked patty", 2}));
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on burger plate", 3}));
  EXPECT_EQ(Scene::flag("T0_B1"), 1);

  // Done: a later order resets nothing and shows nothing.
  EXPECT_EQ(scene.send("T0_B1", true), std::nullopt);
  EXPECT_EQ(Scene::flag(kBun), 1);
}

// The reset lists: the add-on burgers clear their add-on flag too; fries and chicken clear only
// their first flag; the drink is never reset; the chain's last flag is never cleared.
TEST(Table0Tutorial, TheRestartClearsTheStepsResetList) {
  struct Case {
    std::string id;
    int level;
    std::vector<std::string> cleared;
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {"T0_B3",
       5,
       {kBun + "Cheese", kPatty + "Cheese", kStove + "Cheese", "table0CheeseToturial"},
       {kPlate + "Cheese", kBun, kBun + "Salad"}},
      {"T0_C1", 10, {"table0FriesTutorial"}, {"table0FriesPlateTutorial"}},
      {"T0_D1", 9, {"table0ChickenToturial"}, {"table0ChickenPlateTutorial"}},
      {"T0_A1", 1, {}, {"table0ColdDrinkTutorial"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Scene scene;
    Scene::setLevel(c.level);
    for (const auto& k : c.cleared) Scene::prefs().setInt(k, 1);
    for (const auto& k : c.kept) Scene::prefs().setInt(k, 1);
    scene.send(c.id, true);
    for (const auto& k : c.cleared) {
      // The step showed its first hint again, which sets that one flag back.
      const bool first = k == c.cleared.front();
      EXPECT_EQ(Scene::flag(k), first ? 1 : 0) << k;
    }
    for (const auto& k : c.kept) EXPECT_EQ(Scene::flag(k), 1) << k;
  }
}

// ---------------------------------------------------------------- objects, ids, shared steps

TEST(Table0Tutorial, AStepMakesItsObjectsTakeTaps) {
  for (const StepCase& step : allSteps()) expectObjectsTakeTaps<Table0Tutorials>(step, kObjects);
}

TEST(Table0Tutorial, IdsThatNameNoStepChangeNothing) {
  expectNoEffect<Table0Tutorials>({"", "t0_b1", "T0_B1 ", " T0_B1", "T0_B", "T0_B4", "T0_B8",
                                   "T1_A1", "upgradeBtnTurorial", "stoveUpgradeTutorial"},
                                  0, kObjects);
}

// The shared steps and, in this restaurant, the side-target steps run before the step table.
TEST(Table0Tutorial, SharedAndSideTargetStepsComeFirst) {
  Scene scene;
  Scene::setLevel(12);
  EXPECT_EQ(scene.send("pauseButtonTutorial"), (Hint{"Press Pause Button", 15}));
  EXPECT_EQ(scene.send("UseForSidetutprial2"), (Hint{"No Item should BURN!", kObjects - 1}));
  EXPECT_EQ(Scene::flag("RunTutorialForSideTarget_2"), 1);
  scene.t.tutorial->offTutorial();
}

// A scene with fewer tutorial objects than the table names: the hints it has still show, and a
// missing one is lost (its flag is set all the same), without harm.
TEST(Table0Tutorial, MissingTutorialObjectsAreSkipped) {
  Scene scene(4);
  Scene::setLevel(3);
  EXPECT_EQ(scene.send("T0_B2", true), (Hint{"Tap on burger bread", 0}));
  scene.send("T0_B2");
  scene.send("T0_B2");
  EXPECT_EQ(scene.send("T0_B2"), std::nullopt);  // the salad tray (5) is not in this scene
  EXPECT_EQ(Scene::flag("table0TomatoSaladToturial"), 1);
  EXPECT_EQ(scene.send("T0_B2"), (Hint{"Tap on burger plate", 3}));
  EXPECT_EQ(Scene::flag("T0_B2"), 1);
}

}  // namespace
