// The Asian kitchen's hints: a step run as its customer and stations call it, the stove mark, the
// caps on the stored highest level, stations that cannot start a step, and the coconut hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table5_tutorial.h"

using platform::GameObject;
using C = GameConstants;

namespace {

// One target is made for each index. Indices 1 and 4 need real stove names because the stored keys
// checked below are built from the object's name.
constexpr int kObjects = 25;

// Progress lives in the engine's preferences and each test gets its own engine, so a step starts
// unplayed unless the test stores something first.
class Table5TutorialTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  Table5Tutorials* tutorial = nullptr;
  GameObject* bar = nullptr;
  platform::Text* words = nullptr;

  void SetUp() override {
    // All references are set before the build ends and the first frame runs, so the tutorial
    // component does not meet a half-wired scene.
    engine.beginBuild();
    GameObject& root = engine.createObject("Tutorial");
    tutorial = root.addComponent<Table5Tutorials>();
    for (int i = 0; i < kObjects; ++i) {
      // The stoves' objects carry the stoves' names, as in the scene.
      const std::string name = i == 1   ? "Rice Stove 0"
                               : i == 4 ? "Cuttlefish Pan"
                                        : "Target " + std::to_string(i);
      GameObject& o = engine.createObject(name);
      o.addComponent<platform::Image>()->setRaycastTarget(false);
      tutorial->objectsForTutorial.emplace_back(&o);
    }
    GameObject& frame = engine.createObject("Highlight", &root);
    frame.addComponent<platform::Image>();
    frame.setActive(false);
    tutorial->bgForTutorial = &frame;
    bar = &engine.createObject("DialogueBar", &root);
    bar->setActive(false);
    tutorial->dialogueBar = bar;
    words = engine.createObject("Text", bar).addComponent<platform::Text>();
    tutorial->textOfCharecter = words;
    GameObject& pauseObject = engine.createObject("PauseButton");
    pauseObject.addComponent<platform::Image>();
    tutorial->pauseButton = pauseObject.addComponent<platform::Button>();
    engine.endBuild();
    engine.runFrame();
  }

  // A missing key reads as 0, so a check for 0 means "not marked" and cannot tell a cleared mark
  // from one that was not written.
  int stored(std::string_view key) { return engine.prefs().getInt(key, 0); }
  // The stored number is the last level completed, so the level being played is one higher: 135
  // here means level 136.
  void setLevel(int highestCompleted) { engine.prefs().setInt(C::levelNumber, highestCompleted); }

  // The hint shown by this call, or "" when none.
  std::string send(const std::string& id, bool fromCustomer) {
    // Text and bar are cleared first so that a hint left from the previous call cannot pass for an
    // answer to this one.
    words->setText("");
    bar->setActive(false);
    // The flag is what tells a customer's call from a station's. It is up only during the call, so
    // the next send starts from a known state.
    tutorial->tutorialCallFromCustomer = fromCustomer;
    tutorial->sendIDForTutorial(id);
    tutorial->tutorialCallFromCustomer = false;
    engine.runFrame();
    return bar->activeSelf() ? words->rawText() : "";
  }
};

TEST_F(Table5TutorialTest, TheFirstRiceDishRunsFromItsCustomerThroughTheStations) {
  setLevel(135);
  EXPECT_EQ(send("T5_A1", true), "Tap on Rice");
  EXPECT_EQ(stored("Rice Stove 0PlayTutorial"), 1);  // its rice will not burn
  // This key joins a prefix, the stove's name and the step's level, 136.
  EXPECT_EQ(stored("OnceplayedtutorialRice Stove 0136"), 1);
  EXPECT_EQ(send("T5_A1", false), "Tap on Cooked Rice");
  EXPECT_EQ(send("T5_A1", false), "Tap on Plate");
  // The id itself is marked done by the call that shows the last hint, and from then on both kinds
  // of caller get nothing.
  EXPECT_EQ(stored("T5_A1"), 1);
  EXPECT_EQ(send("T5_A1", false), "");
  EXPECT_EQ(send("T5_A1", true), "");  // done: a later customer starts nothing
}

TEST_F(Table5TutorialTest, AStationCannotStartAStep) {
  setLevel(149);
  EXPECT_EQ(send("T5_A3", false), "");
  // The joined key records that the dish's first hint was shown. It must stay 0, or the refused
  // station call would have moved the dish on to its second hint.
  EXPECT_EQ(
      stored(std::string(C::table5RiceClickToturial) + std::string(C::table5MusselsClickToturial)),
      0);
  EXPECT_EQ(send("T5_A3", true), "Tap on Rice");
}

// With 137 completed the first dish is past its cap while the second still runs, so the caps
// belong to the steps and are not shared.
TEST_F(Table5TutorialTest, StepsRunUpToTheirCap) {
  setLevel(137);
  EXPECT_EQ(send("T5_A1", true), "");
  EXPECT_EQ(send("T5_A2", true), "Tap on Rice");
  EXPECT_EQ(stored("Rice Stove 0PlayTutorial"), 1);
}

TEST_F(Table5TutorialTest, ASecondCustomerRestartsAStepUnderWay) {
  setLevel(139);
  EXPECT_EQ(send("T5_B2", true), "Tap on Chicken");
  EXPECT_EQ(send("T5_B2", false), "Tap on Fried Chicken");
  engine.prefs().setInt("Cuttlefish PanPlayTutorial", 0);  // spent by the piece it spared
  EXPECT_EQ(send("T5_B2", true), "Tap on Chicken");
  EXPECT_EQ(stored("Cuttlefish PanPlayTutorial"), 1);
  // The number in the key is the step's own level, 135, although level 140 is being played.
  EXPECT_EQ(stored("OnceplayedtutorialCuttlefish Pan135"), 1);
}

// The sushi and lemon dishes run in order, as their stations send them on their own levels.
TEST_F(Table5TutorialTest, TheSushiAndLemonStepsComplete) {
  // Equal neighbouring hints are separate station calls, so the length of the list is part of the
  // check.
  struct Case {
    const char* id;
    int level;
    std::vector<std::string> hints;
  };
  const Case cases[] = {
      {"T5_A5",
       144,
       {"Tap on Rice", "Tap on Cooked Rice", "Tap on Fried Rice", "Tap on Fried Rice",
        "Tap on Plate"}},
      {"T5_A6",
       154,
       {"Tap on Rice", "Tap on Cooked Rice", "Tap on Lemon", "Tap on Lemon", "Tap on Plate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    setLevel(c.level - 1);
    // The customer makes the first call and stations make the rest; a station call at index 0
    // would start nothing.
    for (size_t i = 0; i < c.hints.size(); ++i) EXPECT_EQ(send(c.id, i == 0), c.hints[i]);
    EXPECT_EQ(stored(c.id), 1);
    // Both dishes share the stove and the stored preferences, but the levels 144 and 154 keep
    // their keys apart, so the second check cannot pass on the first dish's mark.
    EXPECT_EQ(stored("OnceplayedtutorialRice Stove 0" + std::to_string(c.level)), 1);
  }
}

TEST_F(Table5TutorialTest, TheIceDishWithAFruitNeedsItsCustomerOrItsFirstHint) {
  setLevel(157);
  EXPECT_EQ(send("T5_C5", false), "");
  // Writing the first hint's key by hand stands in for the customer's call, which shows that the
  // station looks at stored progress and not at who called before.
  engine.prefs().setInt(std::string(C::table5IceBlockClickToturial) +
                            std::string(C::table5StrawberriesFlavorClickToturial),
                        1);
  EXPECT_EQ(send("T5_C5", false), "Tap on Bowl");  // the red syrup, next
}

// These hints need no customer to start, and the cutter and the coconut are each remembered
// separately.
TEST_F(Table5TutorialTest, CoconutHintsShowOnceForTheWholeGame) {
  setLevel(135);
  EXPECT_EQ(send("T5_D1", false), "Tap on Coconut Cutter");
  EXPECT_EQ(send("T5_D1", true), "");
  EXPECT_EQ(send("T5_D1_CLICK", false), "Tap on Coconut");
  EXPECT_EQ(send("T5_D1_CLICK", false), "");
  // The plain id stays unmarked, so code that asks whether the hint was shown cannot rely on this
  // key.
  EXPECT_EQ(stored("T5_D1"), 0);
}

}  // namespace
