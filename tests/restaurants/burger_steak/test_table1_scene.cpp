// The "Table 1" scene as the game builds it: level 16 job 1 from the committed level data, played
// headless on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "restaurants/burger_steak/table1_stoves.h"
#include "tests/kitchen/restaurant_scene_fixture.h"

using platform::Engine;
using platform::GameObject;

namespace {

class Table1SceneTest : public restaurant_scene::SceneTest<Table1> {
 protected:
  void SetUp() override { load(16); }

  // A fresh scene playing job 1 of `level`, with every level before it played.
  void load(int level) {
    Table1_SteakStove::stepSentWith.reset();
    Table1_RibsStove::stepSentWith.reset();
    prepare(level);
    if (HasFatalFailure()) return;
    registerTable1Kinds();
    buildWith(buildTable1Scene);
  }

  // The first object of that name, at any depth.
  GameObject* object(const std::string& name) {
    for (GameObject* root : engine.roots()) {
      if (root->name() == name) return root;
      std::vector<GameObject*> todo = {root};
      while (!todo.empty()) {
        GameObject* o = todo.back();
        todo.pop_back();
        if (o->name() == name) return o;
        for (size_t i = 0; i < o->childCount(); ++i) todo.push_back(o->child(i));
      }
    }
    return nullptr;
  }
};

TEST_F(Table1SceneTest, LevelControllerFollowsTheDesignTable) {
  EXPECT_EQ(table->tutorialLevel, 16);
  expectFollowsDesignTable(1);  // its first level is the tutorial level and unlocks nothing
}

TEST_F(Table1SceneTest, FirstLevelStartsOnTheTutorialScheduleWithItsStations) {
  engine.runFrame();
  EXPECT_TRUE(table->isFirstLevelTutorial);
  EXPECT_EQ(table->levelNumber, 16);
  EXPECT_EQ(table->gpNumber, 1);
  // Level 16 shows the base kitchen; the add-ons come on their own levels.
  for (const char* shown : {"Steak Tray", "Ribs Tray", "Steak Stove", "Ribs Stove", "Steak Plate",
                            "Ribs Plate", "Juicer", "Cake Maker", "Juice Holder", "Cake Holder"})
    EXPECT_TRUE(object(shown) && object(shown)->activeInHierarchy()) << shown;
  for (const auto& item : table->unlockItemsbyLevel)
    EXPECT_FALSE(item->activeSelf()) << item->name();
  for (const char* locked : {"Steak Stove 1", "Ribs Stove 2"}) {
    auto* stove = object(locked)->getComponent<Table1_Stove>();
    EXPECT_TRUE(stove->isLocked) << locked;
  }

  // One customer, after the tutorial's short pause, with the level's first order list.
  EXPECT_EQ(table->customerCounter, 0);
  ASSERT_TRUE(runUntil([&] { return table->customerCounter > 0; }, 1.0));
  EXPECT_GE(engine.time(), 0.6 - 1e-6);
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  EXPECT_EQ(waitingCustomer()->orderId, economy->levelDataList.front());
  engine.runFrames(int(Engine::kFrameRate));
  EXPECT_EQ(table->customerCounter, 1);  // the next one waits for this one
  expectCleanLog();
}

TEST_F(Table1SceneTest, FirstCustomerIsServedASteakThroughTheTutorial) {
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  Customer* first = waitingCustomer();
  ASSERT_EQ(first->orderId, std::vector<std::string>{"T1_A1"});

  auto* tray = object("Steak Tray")->getComponent<Table1_Steak>();
  tap(tray->gameObject());
  ASSERT_TRUE(tray->itemClone);
  auto* piece = tray->itemClone->getComponent<CookingItem>();
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(runUntil([&] { return piece->isCooked; }, 10));
  EXPECT_FALSE(piece->isBurnt);
  tap(piece->gameObject());  // the piece goes onto the plate and is gone
  auto* plate = object("Steak Plate")->getComponent<Table1_SteakPlate>();
  EXPECT_TRUE(plate->isMainItemPlaced);
  tap(plate->gameObject());
  ASSERT_TRUE(runUntil([&] { return table->customersInOut > 0; }, 10));
  EXPECT_EQ(table->currentCoins, 5);
  EXPECT_EQ(table->serveDishes, 1);
  expectCleanLog();
}

// Each add-on tray shows from the level that brings it (the level data's unlock number for it is
// the tray's place in unlockItemsbyLevel) and stays on the later levels.
class Table1SceneLevelTest : public Table1SceneTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {}
};

TEST_P(Table1SceneLevelTest, AddOnTraysShowFromTheirOwnLevel) {
  const int level = GetParam();
  load(level);
  if (HasFatalFailure()) return;
  engine.runFrame();
  const int bringsLevel[] = {18, 19, 20, 22};  // lettuce, corn, brown sauce, red sauce
  for (size_t i = 0; i < table->unlockItemsbyLevel.size(); ++i) {
    GameObject* tray = table->unlockItemsbyLevel[i].get();
    EXPECT_EQ(tray->activeSelf(), level >= bringsLevel[i]) << tray->name() << " on " << level;
  }
  const bool brings =
      std::find(std::begin(bringsLevel), std::end(bringsLevel), level) != std::end(bringsLevel);
  EXPECT_EQ(table->isUnlockItemTutorial, brings);
  expectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Table1, Table1SceneLevelTest,
                         ::testing::Values(17, 18, 19, 20, 21, 22, 35),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });

}  // namespace
