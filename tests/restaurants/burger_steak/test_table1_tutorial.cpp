// The steak restaurant's tutorial script in a small kitchen scene: each step's hints in order with
// their stored flags, the level caps, the restart on a customer's order, the objects a step makes
// tappable, ids that name no step, and the steak step walked by the real stove and plate manager
// in a run that starts in the burger restaurant.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_stoves.h"
#include "restaurants/burger_steak/table1_tutorial.h"
#include "tests/kitchen/tutorial_fixture.h"

using platform::GameObject;

namespace {

using GC = GameConstants;

using namespace tutorial_fixture;

// Tutorial objects 0 to 16.
constexpr int kObjects = 17;

class Scene : public KitchenScene<Table1Tutorials> {
 public:
  explicit Scene(int objectCount = kObjects) : KitchenScene(objectCount) {}
};

// ---------------------------------------------------------------- the steps

std::vector<StepCase> allSteps() {
  const std::string steak = "table1SteakTutorialPlayed";
  const std::string stove = "table1SteakStoveTutorialPlayed";
  const std::string plate = "table1SteakPlateTutorialPlayed";
  const std::string ribs = "table1RibsToturialPlayed";
  const std::string ribsStove = "table1RibsStoveTutorialPlayed";
  const std::string ribsPlate = "table1RibsPlateTutorialPlayed";
  const std::string L = "table1VegiOnionToturial";
  const std::string B = "istable1SauceBrownTutorialPlayed";
  const std::string C = "istable1RibCornTutorialPlayed";
  const std::string R = "istable1SauceWhiteTutorialPlayed";
  return {
      {"T1_A1",
       16,
       true,
       {0, 1, 2},
       {{steak, "Tap on steak", 0}, {stove, "Tap on cooked steak", 1}, {plate, "Tap on plate", 2}}},
      {"T1_A2",
       18,
       true,
       {0, 1, 9, 2},
       {{steak + L, "Tap on steak", 0},
        {stove + L, "Tap on cooked steak", 1},
        {L, "Tap on Salad", 9},
        {plate + L, "Tap on plate", 2}}},
      // The brown sauce dish does not make its plate tappable.
      {"T1_A3",
       20,
       true,
       {0, 1, 9, 11},
       {{steak + B, "Tap on steak", 0},
        {stove + B, "Tap on cooked steak", 1},
        {L + B, "Tap on Salad", 9},
        {B, "Tap on sauce", 11},
        {plate + B, "Tap on plate", 2}}},
      {"T1_B1",
       20,
       true,
       {3, 4, 5},
       {{ribs, "Tap on Rib", 3},
        {ribsStove, "Tap on cooked Rib", 4},
        {ribsPlate, "Tap on plate", 5}}},
      // The corn dishes store their ribs stove hint as 4.
      {"T1_B2",
       19,
       true,
       {3, 4, 10, 5},
       {{ribs + C, "Tap on Rib", 3},
        {ribsStove + C, "Tap on cooked Rib", 4, 4},
        {C, "Tap on Corn", 10},
        {ribsPlate + C, "Tap on plate", 5}}},
      {"T1_B3",
       22,
       true,
       {3, 4, 10, 12, 5},
       {{ribs + R, "Tap on Rib", 3},
        {ribsStove + R, "Tap on cooked Rib", 4, 4},
        {C + R, "Tap on Corn", 10},
        {R, "Tap on sauce", 12},
        {ribsPlate + R, "Tap on plate", 5}}},
      {"T1_C1", 16, false, {6}, {{"isCakeClickTutorialPlayed", "Tap On Cake", 6}}},
      {"T1_C1_Click", 16, false, {7}, {{"isCakePlateTutorialPlayed", "Tap On Cake", 7}}},
      {"T1_D1", 16, false, {8}, {{"isTable1TutorialPlayed", "Tap on Soda Glass", 8}}},
  };
}

// Every step at its cap: the customer's call shows the first hint, each later call the next one,
// each hint once; the last one marks a dish step done, and then the step is silent.
TEST(Table1Tutorial, EachStepShowsItsHintsInOrderOnce) {
  for (const StepCase& step : allSteps()) expectHintsInOrderOnce<Table1Tutorials>(step, kObjects);
}

// The stored highest completed level switches a step off once it is above the step's cap, even
// when the level being played is the step's own.
TEST(Table1Tutorial, StepsRunUpToTheirCapOfTheStoredLevel) {
  for (const StepCase& step : allSteps())
    expectNoEffect<Table1Tutorials>({step.id}, step.cap + 1, kObjects);
  // Below the cap the step runs too (level 18 is played with "LevelNumber" 17).
  Scene scene;
  Scene::setLevel(17);
  EXPECT_EQ(scene.send("T1_A2", true), (Hint{"Tap on steak", 0}));
}

// ---------------------------------------------------------------- restarts

TEST(Table1Tutorial, ACustomerOrderRestartsAnUnfinishedDishStep) {
  const std::string B = "istable1SauceBrownTutorialPlayed";
  Scene scene;
  Scene::setLevel(20);
  // The player left level 20 after the sauce hint.
  for (int i = 0; i < 4; ++i) scene.send("T1_A3", i == 0);
  ASSERT_EQ(Scene::flag(B), 1);

  // A station's call goes on where the step stopped.
  Scene::prefs().setInt(B, 0);
  EXPECT_EQ(scene.send("T1_A3"), (Hint{"Tap on sauce", 11}));

  // A customer's order starts it again, sauce hint included.
  EXPECT_EQ(scene.send("T1_A3", true), (Hint{"Tap on steak", 0}));
  EXPECT_EQ(Scene::flag("table1SteakStoveTutorialPlayed" + B), 0);
  EXPECT_EQ(Scene::flag("table1VegiOnionToturial" + B), 0);
  EXPECT_EQ(Scene::flag(B), 0);
  EXPECT_EQ(scene.send("T1_A3"), (Hint{"Tap on cooked steak", 1}));
  EXPECT_EQ(scene.send("T1_A3"), (Hint{"Tap on Salad", 9}));
  EXPECT_EQ(scene.send("T1_A3"), (Hint{"Tap on sauce", 11}));
  EXPECT_EQ(scene.send("T1_A3"), (Hint{"Tap on plate", 2}));
  EXPECT_EQ(Scene::flag("T1_A3"), 1);

  // Done: a later order resets nothing.
  EXPECT_EQ(scene.send("T1_A3", true), std::nullopt);
  EXPECT_EQ(Scene::flag(B), 1);
}

// Two customers ordering the same unfinished dish: the second arrival starts the step again over
// the hints the first one's step has shown (kept as the game plays it).
TEST(Table1Tutorial, ASecondCustomerForTheSameDishRestartsItAgain) {
  Scene scene;
  Scene::setLevel(15);
  EXPECT_EQ(scene.send("T1_A1", true), (Hint{"Tap on steak", 0}));
  EXPECT_EQ(scene.send("T1_A1"), (Hint{"Tap on cooked steak", 1}));
  EXPECT_EQ(scene.send("T1_A1", true), (Hint{"Tap on steak", 0}));
  EXPECT_EQ(Scene::flag(std::string(GC::table1SteakStoveToturial)), 0);
}

// Replaying level 16 after the steak step is done shows no steak hint, though 16 is its cap.
TEST(Table1Tutorial, AFinishedStepStaysSilentOnAReplay) {
  Scene scene;
  Scene::setLevel(16);
  for (int i = 0; i < 3; ++i) scene.send("T1_A1", i == 0);
  ASSERT_EQ(Scene::flag("T1_A1"), 1);
  EXPECT_EQ(scene.send("T1_A1", true), std::nullopt);
  EXPECT_EQ(scene.send("T1_A1"), std::nullopt);
}

// ---------------------------------------------------------------- objects and ids

TEST(Table1Tutorial, AStepMakesItsObjectsTakeTaps) {
  for (const StepCase& step : allSteps()) expectObjectsTakeTaps<Table1Tutorials>(step, kObjects);
}

TEST(Table1Tutorial, IdsThatNameNoStepChangeNothing) {
  expectNoEffect<Table1Tutorials>({"", "t1_a1", "T1_A1 ", " T1_A1", "T1_E1", "T1_C1_",
                                   "T1_C1_click", "upgradeBtnTurorial", "UseForSidetutprial1"},
                                  16, kObjects);
}

// The shared steps of every restaurant run before the step table.
TEST(Table1Tutorial, SharedStepsComeFirst) {
  Scene scene;
  Scene::setLevel(22);
  EXPECT_EQ(scene.send("pauseButtonTutorial"), (Hint{"Press Pause Button", 15}));
  EXPECT_EQ(Scene::flag("pauseButtonTutorial"), 1);
}

// A scene with fewer tutorial objects than the table names: the hints it has still show, and the
// missing ones are lost without harm.
TEST(Table1Tutorial, MissingTutorialObjectsAreSkipped) {
  Scene scene(5);
  Scene::setLevel(22);
  EXPECT_EQ(scene.send("T1_B3", true), (Hint{"Tap on Rib", 3}));
  EXPECT_TRUE(scene.takesTaps(4));
  scene.send("T1_B3");
  EXPECT_EQ(scene.send("T1_B3"), std::nullopt);  // the corn tray (10) is not in this scene
  EXPECT_EQ(Scene::flag("istable1RibCornTutorialPlayedistable1SauceWhiteTutorialPlayed"), 1);
}

// ---------------------------------------------------------------- a run from level 1

// The steak corner of a "Table 1" scene: the tutorial, one steak stove with its manager and one
// steak plate with its manager, as the level plays them.
struct SteakCorner {
  GameEconomy* economy = nullptr;
  TutorialObjects<Table1Tutorials> t;
  Table1_SteakStove* stove = nullptr;
  Table1_StoveManager* stoves = nullptr;
  Table1_SteakPlate* plate = nullptr;
  Table1_PlateManager* plates = nullptr;

  void build(platform::Engine& e, int playedLevel) {
    economy = e.createObject("GameEconomy").addComponent<GameEconomy>();
    economy->levelNumber = playedLevel;
    economy->gpNumber = 1;
    t.build(e, kObjects);

    GameObject& stoveObject = e.createObject("Steak Stove");
    stove = stoveObject.addComponent<Table1_SteakStove>();
    stove->positionOfItem = &e.createObject("Steak Place", &stoveObject);
    GameObject& ring = e.createObject("Ring", &stoveObject);
    ring.addComponent<platform::Image>();
    e.createObject("Fill", &ring).addComponent<platform::Image>();
    e.createObject("Mark", &ring).addComponent<platform::Image>();
    ring.setActive(false);
    stove->timer = &ring;
    stove->scaleOfItem = 1;
    stove->isFree = true;
    stoves = e.createObject("StoveManager").addComponent<Table1_StoveManager>();
    stoves->stoves = {stove};
    stove->stoveManager = stoves;

    GameObject& plateObject = e.createObject("Steak Plate");
    plateObject.addComponent<platform::Image>();
    plate = plateObject.addComponent<Table1_SteakPlate>();
    plate->nameOfItem = std::string(GC::table1SteakPlate);
    plate->parentOfItems = &e.createObject("Items", &plateObject);
    plate->positionOfItems = &e.createObject("Place", &plateObject);
    plates = e.createObject("PlateManager").addComponent<Table1_PlateManager>();
    plates->plates = {plate};
    plate->plateManager = plates;
  }

  // A raw steak off the tray, as the tray's tap makes it, sent to the stoves.
  Table1_Steak* cookSteak(platform::Engine& e) {
    GameObject& o = e.createObject("Steak");
    o.addComponent<platform::Image>("raw steak");
    e.createObject("Cooked", &o).addComponent<platform::Image>("cooked steak");
    auto* steak = o.addComponent<Table1_Steak>();
    stoves->placeItemOnStove(steak);
    return steak;
  }

  std::optional<Hint> hint() const { return t.hint(); }
};

// A new player plays the burger levels 1 to 15 and then the steak levels in one run. The burger
// restaurant's patty stoves mark every cook in the run-wide Tutorial::isTutorialCall, the mark the
// steak stoves once read before sending their cook-end step; each steak level must still walk the
// steak step through all its hints.
TEST(Table1Tutorial, TheSteakTutorialWorksAfterTheBurgerLevelsOfTheSameRun) {
  registerTable1Kinds();
  platform::Engine engine;
  SteakCorner corner;
  int played = 0;
  engine.registerScene(
      "Table 0", [](platform::Engine& e) { e.createObject("Tutorial").addComponent<Tutorial>(); });
  engine.registerScene("Table 1", [&](platform::Engine& e) {
    corner = SteakCorner();
    corner.build(e, played);
  });
  auto play = [&](const std::string& scene, int level) {
    played = level;
    engine.loadScene(scene);
    engine.flushSceneChange();
    engine.runFrame();
  };
  // The customer's order, then everything the level does for half a second.
  auto order = [&](const std::string& id) {
    corner.t.bar->setActive(false);
    corner.t.tutorial->tutorialCallFromCustomer = true;
    corner.t.tutorial->sendIDForTutorial(id);
    corner.t.tutorial->tutorialCallFromCustomer = false;
    engine.advance(0.5);
  };

  for (int level = 1; level <= 15; ++level) {
    play("Table 0", level);
    Tutorial::isTutorialCall = true;  // a patty cooked
    Scene::setLevel(level);
  }

  struct SteakLevel {
    int level;
    std::string step;
  };
  for (const SteakLevel& l : {SteakLevel{16, "T1_A1"}, SteakLevel{18, "T1_A2"}}) {
    SCOPED_TRACE(l.step);
    play("Table 1", l.level);
    order(l.step);
    EXPECT_EQ(corner.hint(), (Hint{"Tap on steak", 0}));

    Table1_Steak* steak = corner.cookSteak(engine);
    corner.t.bar->setActive(false);
    engine.advance(7);  // cooked after about 5 s, burnt only 9 s later
    ASSERT_TRUE(steak->isCooked);
    EXPECT_EQ(corner.hint(), (Hint{"Tap on cooked steak", 1}));

    if (l.step == "T1_A1") {
      corner.t.bar->setActive(false);
      corner.plates->placeCookingItemInPlate(steak);
      EXPECT_EQ(corner.hint(), (Hint{"Tap on plate", 2}));
      EXPECT_EQ(Scene::flag("T1_A1"), 1);
    }
    Scene::setLevel(l.level + (l.level == 16 ? 1 : 0));  // level 17 won on the way
  }
  Tutorial::isTutorialCall = false;
  Tutorial::isTutorialCall2 = false;
}

}  // namespace
