// The "Table 0" scene in both builds (the shipped Table00 kitchen and the classic Table0 one), as
// the game builds it from the committed level data and plays it headless on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "kitchen/maker.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table0_machines.h"
#include "restaurants/burger_steak/table0_plates.h"
#include "restaurants/burger_steak/table0_scene.h"
#include "restaurants/burger_steak/table0_upgrades.h"
#include "tests/kitchen/restaurant_scene_fixture.h"

using platform::Engine;
using platform::GameObject;

namespace {

// The lines a healthy level writes anyway: the chicken tray announces itself, the shipped fries
// their set-up, the classic bun tap its depth.
bool expectedLogLine(const std::string& line) {
  return line == "Chicken Called " || line == "Upgrade of fries ready to serve called " ||
         line.ends_with(" z pos");
}

class Table0Scene : public restaurant_scene::SceneTest<Table> {
 protected:
  bool classic_ = false;  // which build: the shipped one or the classic one

  bool classic() const { return classic_; }

  void buildScene() {
    registerTable0Kinds();
    buildWith(classic() ? buildTable0ClassicScene : buildTable0Scene);
  }

  void load(int level, int job = 1) {
    prepare(level, job);
    if (HasFatalFailure()) return;
    buildScene();
  }

  GameObject* object(const std::string& path) { return engine.findAny(path); }
  bool shown(const std::string& path) {
    GameObject* o = object(path);
    return o && o->activeInHierarchy();
  }

  using SceneTest::tap;
  void tap(const std::string& path) {
    GameObject* o = object(path);
    ASSERT_NE(o, nullptr) << path;
    tap(o);
  }

  std::string hint() {
    GameObject* bar = object("Tutorial/DialogueBar");
    if (!bar || !bar->activeInHierarchy()) return "";
    return object("Tutorial/DialogueBar/Text")->getComponent<platform::Text>()->text();
  }

  void expectCleanLog() { SceneTest::expectCleanLog(expectedLogLine); }
};

class Table0SceneTest : public Table0Scene, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { classic_ = GetParam(); }
};

std::string buildName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Classic" : "Shipped";
}

TEST_P(Table0SceneTest, LevelControllerFollowsTheDesignTable) {
  load(1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(table->tutorialLevel, 1);
  EXPECT_EQ(table->gpNumber, 0);
  expectFollowsDesignTable(0);
  EXPECT_EQ(table->stoveTutorialData.empty(), classic());
}

// Level 1 shows the base kitchen: bun and patty trays, two of the four stoves and plates, one
// drink machine with its holder; everything later levels bring is out of sight, and the drink
// machine makes its first drink by itself.
TEST_P(Table0SceneTest, FirstLevelShowsTheBaseKitchen) {
  load(1);
  if (HasFatalFailure()) return;
  engine.runFrame();
  EXPECT_TRUE(table->isFirstLevelTutorial);
  for (const char* on :
       {"Kitchen/Bun Tray", "Kitchen/Patty Tray", "Kitchen/Patty Stove", "Kitchen/Patty Stove 2",
        "Kitchen/Burger Plate Holder/Burger Plate", "Kitchen/Burger Plate 2 Holder/Burger Plate 2",
        "Kitchen/Drink Machine", "Kitchen/Drink Holder"})
    EXPECT_TRUE(shown(on)) << on;
  for (const char* off :
       {"Kitchen/Salad Tray", "Kitchen/Cheese Tray", "Kitchen/Sauce Tray", "Kitchen/Chicken Tray",
        "Kitchen/Fryer", "Kitchen/Fries Holder", "Kitchen/Chicken Holder",
        "Kitchen/Burger Plate 3 Holder", "Kitchen/Drink Machine 2", "Kitchen/Drink Holder 2"})
    EXPECT_FALSE(shown(off)) << off;
  std::vector<bool> locked;
  for (const auto& s : table->stoveManager->stoves) locked.push_back(s->isLocked);
  EXPECT_EQ(locked, (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(object("Kitchen/Fryer")->getComponent<Maker>()->isLocked);

  ASSERT_TRUE(runUntil([&] { return shown("Kitchen/Drink Holder/Drink"); }, 6));
  expectCleanLog();
}

// What the map's upgrades bought shows in the next level: one more stove (cooking 4 s), all four
// plates, a second drink machine and holder, and drinks that sell at the raised drink price.
TEST_P(Table0SceneTest, UpgradesBoughtOnTheMapShapeTheKitchen) {
  prepare(4);
  if (HasFatalFailure()) return;
  engine.beginBuild();
  GameObject& map = engine.createObject("Map");
  auto* stove = engine.createObject("Stove offer", &map).addComponent<Table00PattyStoveUpgrade>();
  auto* plate = engine.createObject("Plate offer", &map).addComponent<Table0BurgerPlateUpgrade>();
  auto* machine =
      engine.createObject("Machine offer", &map).addComponent<Table00ColdDrinkMachineUpgrade>();
  auto* drink = engine.createObject("Drink offer", &map).addComponent<Table0ColdDrinkUpgrade>();
  engine.endBuild();
  engine.runFrame();
  for (Table0Offer* offer : std::vector<Table0Offer*>{stove, plate, plate, machine, drink})
    offer->upgradeClickedItem();
  engine.destroy(&map);
  engine.runFrame();

  buildScene();
  if (HasFatalFailure()) return;
  engine.runFrame();
  std::vector<bool> locked;
  for (const auto& s : table->stoveManager->stoves) locked.push_back(s->isLocked);
  EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true}));
  for (const auto& p : table->plateManager->plates) EXPECT_FALSE(p->isLocked) << p->name();
  EXPECT_TRUE(shown("Kitchen/Drink Machine 2"));
  EXPECT_TRUE(shown("Kitchen/Drink Holder 2"));
  EXPECT_FALSE(shown("Kitchen/Drink Machine 3"));

  // Both machines make a drink in the shorter time (3 s); each sells at the cold drink's raised
  // price, 7.
  ASSERT_TRUE(runUntil(
      [&] { return shown("Kitchen/Drink Holder/Drink") && shown("Kitchen/Drink Holder 2/Drink"); },
      5));
  EXPECT_LE(engine.time(), 4.5);
  auto* made = object("Kitchen/Drink Holder/Drink")->getComponent<OrderServingScript>();
  made->findId();
  EXPECT_EQ(made->priceOfServingItem, 7);
  EXPECT_EQ(made->idOfProduct, "T0_A1");
}

// The first customer of the game is served a burger through the tutorial's hints, one after the
// other, in both builds.
TEST_P(Table0SceneTest, FirstCustomerIsServedABurgerThroughTheHints) {
  load(1);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  ASSERT_EQ(waitingCustomer()->orderId, std::vector<std::string>{"T0_B1"});
  EXPECT_EQ(hint(), "Tap on burger bread");

  tap("Kitchen/Bun Tray");
  EXPECT_EQ(hint(), "Tap on patty");
  auto* plate = object("Kitchen/Burger Plate Holder/Burger Plate")->getComponent<Plate>();
  EXPECT_TRUE(plate->isAdOn2Added);

  tap("Kitchen/Patty Tray");
  EXPECT_EQ(hint(), "");
  ASSERT_TRUE(runUntil([&] { return hint() == "Tap on cooked patty"; }, 7));
  tap("Kitchen/Patty Stove/Patty Tray");
  EXPECT_EQ(hint(), "Tap on burger plate");
  EXPECT_TRUE(plate->isMainItemPlaced);
  EXPECT_EQ(plate->idOfProduct, "T0_B1");
  EXPECT_EQ(store.getInt("T0_B1", 0), 1);

  tap("Kitchen/Burger Plate Holder/Burger Plate");
  EXPECT_EQ(hint(), "");
  ASSERT_TRUE(runUntil([&] { return table->customersInOut > 0; }, 10));
  EXPECT_EQ(table->currentCoins, 8);
  expectCleanLog();
}

// Each item a level brings shows from that level on (the level data's unlock number for it is
// its place in unlockItemsbyLevel), and only those levels run as item tutorials.
class Table0SceneLevelTest : public Table0Scene,
                             public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  void SetUp() override { classic_ = std::get<0>(GetParam()); }
};

std::string levelCaseName(const ::testing::TestParamInfo<std::tuple<bool, int>>& c) {
  return std::string(std::get<0>(c.param) ? "Classic" : "Shipped") +
         std::to_string(std::get<1>(c.param));
}

TEST_P(Table0SceneLevelTest, UnlockItemsShowFromTheirOwnLevel) {
  const int level = std::get<1>(GetParam());
  load(level);
  if (HasFatalFailure()) return;
  engine.runFrame();
  const int bringsLevel[] = {3, 5, 7, 9, 10};  // salad, cheese, sauce, chicken, fryer
  for (size_t i = 0; i < table->unlockItemsbyLevel.size(); ++i) {
    GameObject* item = table->unlockItemsbyLevel[i].get();
    EXPECT_EQ(item->activeSelf(), level >= bringsLevel[i]) << item->name();
  }
  const bool brings =
      std::find(std::begin(bringsLevel), std::end(bringsLevel), level) != std::end(bringsLevel);
  EXPECT_EQ(table->isUnlockItemTutorial, brings);
  expectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Table0, Table0SceneLevelTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9, 10, 15)),
                         levelCaseName);

INSTANTIATE_TEST_SUITE_P(Table0, Table0SceneTest, ::testing::Bool(), buildName);

}  // namespace
