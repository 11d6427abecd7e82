// The Mexican restaurant's kitchen hints in the "Table 2" scene: the guacamole level taught as a
// player meets it, the caps on the stored highest level, and the steps' stored flags.
#include <gtest/gtest.h>

#include <string>

#include "kitchen/tutorial.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table2_plates.h"
#include "tests/restaurants/mexican_seafood/table2_scene_test.h"

namespace {

class Table2TutorialTest : public Table2SceneTest {
 protected:
  // The hint on screen, or "" while the dialogue bar is hidden.
  std::string hint() {
    platform::GameObject* bar = object("Tutorial/DialogueBar");
    if (!bar || !bar->activeInHierarchy()) return "";
    return object("Tutorial/DialogueBar/Text")->getComponent<platform::Text>()->rawText();
  }
  void send(const std::string& id) {
    Tutorial::instance->sendIDForTutorial(id);
    engine.runFrame();
  }
};

// Level 42 brings the guacamole, and its first customer orders taco, mix salad and guacamole:
// every hint answers that order, sent by the customer, the taco stove and the plate manager.
TEST_F(Table2TutorialTest, TheGuacamoleLevelTeachesTheDishItsCustomerOrders) {
  load(42);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  ASSERT_EQ(waitingCustomer()->orderId.front(), "T2_A5");
  EXPECT_EQ(hint(), "Tap on Taco Floor");
  tapAndWait("Kitchen/Taco Tray", 9.8);
  EXPECT_EQ(hint(), "Tap on cooked Taco");
  tapAndWait("Kitchen/Taco Stove/Place/Taco Tray");
  EXPECT_EQ(hint(), "Tap on Mexcian Salad");
  tapAndWait("Kitchen/Mix Salad Tray");
  EXPECT_EQ(hint(), "Tap on Guacamole");
  tapAndWait("Kitchen/Guacamole Tray");
  EXPECT_EQ(hint(), "Tap on Taco Plate");
  auto* plate = at<Table2TacoPlate>("Kitchen/Taco Plate Holder/Taco Plate");
  EXPECT_EQ(plate->idOfProduct, "T2_A5");
  tap(plate->gameObject());
  EXPECT_TRUE(runUntil([&] { return !plate->isMainItemPlaced; }, 5));  // served, and free again
  EXPECT_EQ(store.getInt("T2_A5", 0), 1);
  EXPECT_EQ(store.getInt("table2TacoPlateClickTutorialMex_Guacamole", 0), 1);
  EXPECT_EQ(store.getInt("table2GuacamoleClickTutorial", 0), 1);
  // Nothing teaches fried beans with ranch salad here.
  EXPECT_EQ(store.getInt("T2_A4", 0), 0);
}

// The steps run while the stored highest completed level is at most their cap.
TEST_F(Table2TutorialTest, StepsRunUpToTheirCap) {
  load(41, {}, 2);  // no customer sends steps on job 2
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* id;
    int storedLevel;
    const char* shown;
  };
  const Case cases[] = {
      {"T2_A1", 36, "Tap on Taco Floor"},
      {"T2_A1", 37, ""},
      {"T2_B1", 37, ""},
      {"T2_C1", 37, ""},
      {"T2_D1", 37, ""},
      {"T2_A2", 37, "Tap on Taco Floor"},
      {"T2_A2", 39, ""},
      {"T2_B2", 39, "Tap on BBQ"},
      {"T2_A3", 40, "Tap on Taco Floor"},
      {"T2_A5", 42, "Tap on Taco Floor"},
      {"T2_A7", 42, "Tap on Taco Floor"},
      {"T2_A7", 43, ""},
      {"T2_A4", 36, ""},
      {"T2_C1", 36, "Tap on Elote"},
      {"T2_D1", 36, "Tap on Orange Juice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.storedLevel));
    Tutorial::instance->offTutorial();
    store.setInt("LevelNumber", c.storedLevel);
    send(c.id);
    EXPECT_EQ(hint(), c.shown);
  }
}

// The grill's step on the vegetables level: the cooked vegetables are tapped on the grill
// stove, the same object as the cooked barbecue, and the holder is the vegetables' plate.
TEST_F(Table2TutorialTest, TheVegetablesStepPointsAtTheGrillAndTheHolder) {
  load(41, {}, 2);
  ASSERT_FALSE(HasFatalFailure());
  store.setInt("LevelNumber", 38);
  const char* texts[] = {"Tap on BBQ",
                         "Tap on Cooked BBQ",
                         "Tap on Vegetables",
                         "Tap on Cooked Vegetables",
                         "Tap on Vegetables Plate",
                         "Tap on BBQ Plate",
                         ""};
  const char* objects[] = {"BBQ Tray",    "Grill Stove",      "Vegetables Tray",
                           "Grill Stove", "Vegetable Holder", "BBQ Plate"};
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    send("T2_B2");
    EXPECT_EQ(hint(), texts[i]);
    if (i < std::size(objects)) {
      const platform::Vec3 frame = object("Tutorial/Highlight")->position();
      const platform::GameObject* pointedAt = nullptr;
      for (const auto& o : Tutorial::instance->objectsForTutorial)
        if (o && o->name() == objects[i]) pointedAt = o.get();
      ASSERT_NE(pointedAt, nullptr) << objects[i];
      EXPECT_FLOAT_EQ(frame.x, pointedAt->position().x);
      EXPECT_FLOAT_EQ(frame.y, pointedAt->position().y);
    }
    Tutorial::instance->offTutorial();
  }
  EXPECT_EQ(store.getInt("T2_B2", 0), 1);
  EXPECT_EQ(store.getInt("table2CookedBBQClickTutorialVegetable", 0), 1);
}

// A customer bringing a step that is not done starts it again; a done one stays silent.
TEST_F(Table2TutorialTest, ACustomerRestartsAnUnfinishedStepOnly) {
  load(41, {}, 2);
  ASSERT_FALSE(HasFatalFailure());
  store.setInt("LevelNumber", 35);
  send("T2_C1");
  EXPECT_EQ(hint(), "Tap on Elote");
  Tutorial::instance->tutorialCallFromCustomer = true;
  send("T2_C1");  // the level left before the last hint, and the customer orders it again
  Tutorial::instance->tutorialCallFromCustomer = false;
  EXPECT_EQ(hint(), "Tap on Elote");
  send("T2_C1");
  EXPECT_EQ(hint(), "Tap on Elote Plate");
  Tutorial::instance->offTutorial();
  Tutorial::instance->tutorialCallFromCustomer = true;
  send("T2_C1");
  Tutorial::instance->tutorialCallFromCustomer = false;
  EXPECT_EQ(hint(), "");
}

}  // namespace
