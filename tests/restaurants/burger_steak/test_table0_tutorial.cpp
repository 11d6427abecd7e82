// The burger restaurant's tutorial script in a small kitchen scene: each step's hints in order with
// their stored flags, the level caps, the restart on a customer's order, the objects a step makes
// tappable, the shared and side-target steps, and ids that name no step.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_tutorial.h"

using platform::GameObject;

namespace {

using GC = GameConstants;

struct Hint {
  std::string text;
  int position;  // the tutorial object under the highlight
  bool operator==(const Hint&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Hint& h) {
  return os << '"' << h.text << "\" at " << h.position;
}

// A restaurant-0 scene's tutorial: the framework's bar and highlight and the tutorial objects
// 0 to 17 (the last one for the side targets), each a picture that takes no taps until a step
// switches it on.
class KitchenScene {
 public:
  static constexpr int kObjects = 18;
  platform::Engine engine;
  Table0Tutorials* tutorial = nullptr;
  std::vector<GameObject*> objects;
  GameObject* bar = nullptr;
  GameObject* frame = nullptr;
  platform::Text* text = nullptr;

  explicit KitchenScene(int objectCount = kObjects) {
    engine.beginBuild();
    GameObject& root = engine.createObject("Tutorial");
    tutorial = root.addComponent<Table0Tutorials>();
    for (int i = 0; i < objectCount; ++i) {
      GameObject& o = engine.createObject("Object " + std::to_string(i), &root);
      o.setPosition({float(10 * i + 5), float(i % 2 ? 50 : -50)});
      o.addComponent<platform::Image>()->setRaycastTarget(false);
      objects.push_back(&o);
      tutorial->objectsForTutorial.emplace_back(&o);
    }
    bar = &engine.createObject("DialogueBar", &root);
    bar->setActive(false);
    text = engine.createObject("Text", bar).addComponent<platform::Text>();
    tutorial->dialogueBar = bar;
    tutorial->textOfCharecter = text;
    tutorial->dialogueBarPositions = {&engine.createObject("BarRight", &root),
                                      &engine.createObject("BarLeft", &root)};
    frame = &engine.createObject("Highlight", &root);
    frame->addComponent<platform::Image>();
    frame->setActive(false);
    tutorial->bgForTutorial = frame;
    engine.endBuild();
    engine.runFrame();
  }

  static platform::PrefStore& prefs() { return platform::prefs(); }
  static void setLevel(int highestCompleted) { prefs().setInt(GC::levelNumber, highestCompleted); }
  static int flag(const std::string& key) { return prefs().getInt(key, 0); }
  static bool stored(const std::string& key) { return prefs().hasKey(key); }

  bool takesTaps(int index) const {
    return objects[size_t(index)]->getComponent<platform::Image>()->raycastTarget();
  }

  // One call, as a customer (fromCustomer) or a station sends it; the hint it showed, if any.
  std::optional<Hint> send(const std::string& id, bool fromCustomer = false) {
    bar->setActive(false);
    text->setText("");
    tutorial->tutorialCallFromCustomer = fromCustomer;
    tutorial->sendIDForTutorial(id);
    tutorial->tutorialCallFromCustomer = false;
    if (!bar->activeSelf()) return std::nullopt;
    for (size_t i = 0; i < objects.size(); ++i)
      if (frame->position() == objects[i]->position()) return Hint{text->rawText(), int(i)};
    return Hint{text->rawText(), -1};
  }
};

// ---------------------------------------------------------------- the steps

struct Action {
  std::string flag;
  std::string text;
  int position;
};
struct StepCase {
  std::string id;
  int cap;
  bool marksDone;
  std::vector<int> tappable;
  std::vector<Action> chain;
};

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

// Every step at its cap: the customer's call shows the first hint, each later call the next one,
// each hint once; the last one marks the step done (the drink's never), and then the step is
// silent. Each call advances the chain by one, whoever sends it.
TEST(Table0Tutorial, EachStepShowsItsHintsInOrderOnce) {
  for (const StepCase& step : allSteps()) {
    SCOPED_TRACE(step.id);
    KitchenScene scene;
    KitchenScene::setLevel(step.cap);
    for (size_t i = 0; i < step.chain.size(); ++i) {
      const Action& a = step.chain[i];
      SCOPED_TRACE(a.flag);
      EXPECT_EQ(KitchenScene::flag(a.flag), 0);
      EXPECT_EQ(scene.send(step.id, i == 0), (Hint{a.text, a.position}));
      EXPECT_EQ(KitchenScene::flag(a.flag), 1);
      const bool last = i + 1 == step.chain.size();
      EXPECT_EQ(KitchenScene::flag(step.id), step.marksDone && last ? 1 : 0);
    }
    EXPECT_EQ(scene.send(step.id), std::nullopt);
    EXPECT_EQ(scene.send(step.id, true), std::nullopt);
    if (!step.marksDone) {
      EXPECT_FALSE(KitchenScene::stored(step.id));
    }
  }
}

// The stored highest completed level switches a step off once it is above the step's cap,
// whoever sends it and whatever level is being played.
TEST(Table0Tutorial, StepsRunUpToTheirCapOfTheStoredLevel) {
  for (const StepCase& step : allSteps()) {
    SCOPED_TRACE(step.id);
    KitchenScene scene;
    KitchenScene::setLevel(step.cap + 1);
    const auto before = KitchenScene::prefs().snapshot();
    EXPECT_EQ(scene.send(step.id, true), std::nullopt);
    EXPECT_EQ(scene.send(step.id), std::nullopt);
    EXPECT_EQ(KitchenScene::prefs().snapshot(), before);
    for (int i = 0; i < KitchenScene::kObjects; ++i) EXPECT_FALSE(scene.takesTaps(i));
  }
  // Level 3 is played with "LevelNumber" 2: the plain burger is over, the salad one runs.
  KitchenScene scene;
  KitchenScene::setLevel(2);
  EXPECT_EQ(scene.send("T0_B1", true), std::nullopt);
  EXPECT_EQ(scene.send("T0_B2", true), (Hint{"Tap on burger bread", 0}));
}

// ---------------------------------------------------------------- restarts

// The player quits level 1 after the patty hint and plays it again: the first customer's order
// clears the bun, patty and stove flags and the step starts from the bun.
TEST(Table0Tutorial, ACustomerOrderRestartsAnUnfinishedStep) {
  KitchenScene scene;
  KitchenScene::setLevel(0);
  scene.send("T0_B1", true);
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on patty", 1}));

  // A station's call goes on where the step stopped...
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on cooked patty", 2}));
  // ...a customer's order starts it again.
  EXPECT_EQ(scene.send("T0_B1", true), (Hint{"Tap on burger bread", 0}));
  EXPECT_EQ(KitchenScene::flag(kPatty), 0);
  EXPECT_EQ(KitchenScene::flag(kStove), 0);
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on patty", 1}));
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on cooked patty", 2}));
  EXPECT_EQ(scene.send("T0_B1"), (Hint{"Tap on burger plate", 3}));
  EXPECT_EQ(KitchenScene::flag("T0_B1"), 1);

  // Done: a later order resets nothing and shows nothing.
  EXPECT_EQ(scene.send("T0_B1", true), std::nullopt);
  EXPECT_EQ(KitchenScene::flag(kBun), 1);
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
    KitchenScene scene;
    KitchenScene::setLevel(c.level);
    for (const auto& k : c.cleared) KitchenScene::prefs().setInt(k, 1);
    for (const auto& k : c.kept) KitchenScene::prefs().setInt(k, 1);
    scene.send(c.id, true);
    for (const auto& k : c.cleared) {
      // The step showed its first hint again, which sets that one flag back.
      const bool first = k == c.cleared.front();
      EXPECT_EQ(KitchenScene::flag(k), first ? 1 : 0) << k;
    }
    for (const auto& k : c.kept) EXPECT_EQ(KitchenScene::flag(k), 1) << k;
  }
}

// ---------------------------------------------------------------- objects, ids, shared steps

TEST(Table0Tutorial, AStepMakesItsObjectsTakeTaps) {
  for (const StepCase& step : allSteps()) {
    SCOPED_TRACE(step.id);
    KitchenScene scene;
    KitchenScene::setLevel(step.cap);
    // Even a call that shows nothing (its chain done) makes them tappable.
    for (const Action& a : step.chain) KitchenScene::prefs().setInt(a.flag, 1);
    EXPECT_EQ(scene.send(step.id), std::nullopt);
    for (int i = 0; i < KitchenScene::kObjects; ++i) {
      const bool listed =
          std::find(step.tappable.begin(), step.tappable.end(), i) != step.tappable.end();
      EXPECT_EQ(scene.takesTaps(i), listed) << "object " << i;
    }
  }
}

TEST(Table0Tutorial, IdsThatNameNoStepChangeNothing) {
  KitchenScene scene;
  KitchenScene::setLevel(0);
  const auto before = KitchenScene::prefs().snapshot();
  for (const char* id : {"", "t0_b1", "T0_B1 ", " T0_B1", "T0_B4", "T0_B8", "T1_A1",
                         "upgradeBtnTurorial", "stoveUpgradeTutorial"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(scene.send(id, true), std::nullopt);
  }
  EXPECT_EQ(KitchenScene::prefs().snapshot(), before);
  for (int i = 0; i < KitchenScene::kObjects; ++i) EXPECT_FALSE(scene.takesTaps(i));
}

// The shared steps and, in this restaurant, the side-target steps run before the step table.
TEST(Table0Tutorial, SharedAndSideTargetStepsComeFirst) {
  KitchenScene scene;
  KitchenScene::setLevel(12);
  EXPECT_EQ(scene.send("pauseButtonTutorial"), (Hint{"Press Pause Button", 15}));
  EXPECT_EQ(scene.send("UseForSidetutprial2"),
            (Hint{"No Item should BURN!", KitchenScene::kObjects - 1}));
  EXPECT_EQ(KitchenScene::flag("RunTutorialForSideTarget_2"), 1);
  scene.tutorial->offTutorial();
}

// A scene with fewer tutorial objects than the table names: the hints it has still show, and a
// missing one is lost (its flag is set all the same), without harm.
TEST(Table0Tutorial, MissingTutorialObjectsAreSkipped) {
  KitchenScene scene(4);
  KitchenScene::setLevel(3);
  EXPECT_EQ(scene.send("T0_B2", true), (Hint{"Tap on burger bread", 0}));
  scene.send("T0_B2");
  scene.send("T0_B2");
  EXPECT_EQ(scene.send("T0_B2"), std::nullopt);  // the salad tray (5) is not in this scene
  EXPECT_EQ(KitchenScene::flag("table0TomatoSaladToturial"), 1);
  EXPECT_EQ(scene.send("T0_B2"), (Hint{"Tap on burger plate", 3}));
  EXPECT_EQ(KitchenScene::flag("T0_B2"), 1);
}

}  // namespace
