// The "Table 2" scene as the game builds it: the level controller against the design table, the
// stations each level shows, what the stored upgrades open, and the kitchen played as a player
// plays it: tacos with their add-ons, barbecue with vegetables, the machines and their holders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table2_items.h"
#include "restaurants/mexican_seafood/table2_machines.h"
#include "restaurants/mexican_seafood/table2_plates.h"
#include "restaurants/mexican_seafood/table2_stoves.h"
#include "tests/restaurants/mexican_seafood/table2_scene_test.h"

using platform::GameObject;
using GC = GameConstants;

namespace {

constexpr const char* kCookedTaco = "Kitchen/Taco Stove/Place/Taco Tray";
constexpr double kTacoDone = 9.8;  // drop-in 0.3 s, settle 0.2 s, 9 s of cooking, and a margin
constexpr double kBBQDone = 8.8;   // the same with the barbecue's 8 s

TEST_F(Table2SceneTest, LevelControllerFollowsTheDesignTable) {
  load(36);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(table->tutorialLevel, 36);
  expectFollowsDesignTable(2);
}

// Each add-on tray shows from the level that brings it and stays on the later levels; the
// vegetable holder comes with the vegetables.
class Table2SceneLevelTest : public Table2SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(Table2SceneLevelTest, TraysShowFromTheirOwnLevel) {
  const int level = GetParam();
  load(level);
  ASSERT_FALSE(HasFatalFailure());
  engine.runFrame();
  const int bringsLevel[] = {38, 39, 40, 42};  // fried beans, vegetables, ranch salad, guacamole
  for (size_t i = 0; i < table->unlockItemsbyLevel.size(); ++i) {
    GameObject* tray = table->unlockItemsbyLevel[i].get();
    EXPECT_EQ(tray->activeSelf(), level >= bringsLevel[i]) << tray->name() << " on " << level;
  }
  EXPECT_EQ(object("Kitchen/Vegetable Holder")->activeSelf(), level >= 39);
  for (const char* always : {"Kitchen/Taco Tray", "Kitchen/BBQ Tray", "Kitchen/Mix Salad Tray",
                             "Kitchen/Taco Stove", "Kitchen/Grill Stove", "Kitchen/Elote Machine",
                             "Kitchen/Juicer", "Kitchen/Elote Holder", "Kitchen/Juice Holder"})
    EXPECT_TRUE(object(always)->activeInHierarchy()) << always << " on " << level;
  const bool brings =
      std::find(std::begin(bringsLevel), std::end(bringsLevel), level) != std::end(bringsLevel);
  EXPECT_EQ(table->isUnlockItemTutorial, brings);
  expectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Table2, Table2SceneLevelTest,
                         ::testing::Values(36, 37, 38, 39, 40, 41, 42, 55));

// A taco stove bought on the map is in use from the next level; one not bought is never opened by
// the level gate, on any level of the kitchen.
class Table2BoughtStoves : public Table2SceneTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Table2BoughtStoves, OpenByTheirCountAlone) {
  const auto [level, bought] = GetParam();
  load(level, {{std::string(GC::unlockTable2TacoStove), bought},
               {std::string(GC::unlockTable2BBQStove), bought}});
  ASSERT_FALSE(HasFatalFailure());
  engine.runFrame();
  for (int rank = 0; rank < 3; ++rank) {
    const std::string suffix = rank == 0 ? "" : " " + std::to_string(rank);
    auto* taco = at<Table2_TacoStove>("Kitchen/Taco Stove" + suffix);
    auto* grill = at<Table2_BBQ_Veg_Stove>("Kitchen/Grill Stove" + suffix);
    const bool open = rank <= bought;
    SCOPED_TRACE("rank " + std::to_string(rank));
    EXPECT_EQ(!taco->isLocked && taco->isFree, open);
    EXPECT_EQ(taco->lockOfStove->activeSelf(), !open);
    EXPECT_EQ(!grill->isLocked && grill->isFree, open);
    EXPECT_EQ(grill->gameObject()->activeSelf(), open);
  }
}

INSTANTIATE_TEST_SUITE_P(Table2, Table2BoughtStoves,
                         ::testing::Values(std::pair{36, 0}, std::pair{55, 0}, std::pair{41, 1},
                                           std::pair{41, 2}));

// The juicer runs from the level's start, with the copies of its stored level: one juice a holder.
class Table2JuicerLevels : public Table2SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(Table2JuicerLevels, FirstRunFillsOneHolderPerJuice) {
  const int machineLevel = GetParam();
  load(41, {{std::string(GC::upgradeTable2_OrangeJuiceMaker), machineLevel}});
  ASSERT_FALSE(HasFatalFailure());
  auto* juicer = find<Table2_JuicerMachine>();
  engine.runFrame();
  EXPECT_TRUE(juicer->isWorking);
  EXPECT_EQ(juicer->copiesToMake, machineLevel + 1);
  // 9 s (7 and 4 s after the purchases would, but the stored time here is the default), then the
  // ring's 0.1 s and two 0.25 s legs to the holder.
  engine.runFrames(int(10.0 * platform::Engine::kFrameRate));
  for (int rank = 0; rank < 3; ++rank) {
    const std::string name = rank == 0 ? "Juice Holder" : "Juice Holder " + std::to_string(rank);
    auto* holder = at<Table2_JuiceHolder>("Kitchen/" + name);
    EXPECT_EQ(bool(holder->itemInHolder), rank <= machineLevel) << name;
    EXPECT_EQ(holder->gameObject()->activeSelf(), rank <= machineLevel) << name;
  }
  EXPECT_FALSE(juicer->isWorking);
}

INSTANTIATE_TEST_SUITE_P(Table2, Table2JuicerLevels, ::testing::Values(0, 1, 2));

// Whichever comes first, the juicer's own start or the level start's set-up, its first run waits
// for both: a run before the set-up would make no juice and leave the juicer idle all level.
TEST(Table2Juicer, FirstRunWaitsForTheLevelsSetUp) {
  platform::PrefStore store;
  platform::installPrefs(&store);
  platform::Engine engine;
  engine.beginBuild();
  auto* juicer = engine.createObject("Juicer").addComponent<Table2_JuicerMachine>();
  juicer->isLocked = true;  // as the scene builds it
  engine.endBuild();
  engine.runFrame();
  EXPECT_FALSE(juicer->isWorking);
  EXPECT_EQ(juicer->copiesToMake, 0);
  juicer->upgradeItem();
  juicer->afterLevelStart();
  EXPECT_TRUE(juicer->isWorking);
  EXPECT_EQ(juicer->copiesToMake, 1);
  platform::installPrefs(nullptr);
}

// ---------------------------------------------------------------- tacos

// Job 2 of level 42 (no hints in the way), two taco stoves and two taco plates bought.
class Table2TacoLine : public Table2SceneTest {
 protected:
  void SetUp() override {
    load(
        42,
        {{std::string(GC::unlockTable2TacoStove), 1}, {std::string(GC::unlockTable2TacoPlates), 1}},
        2);
  }
  Table2TacoPlate* plate(int rank) {
    return at<Table2TacoPlate>(rank == 0 ? "Kitchen/Taco Plate Holder/Taco Plate"
                                         : "Kitchen/Taco Plate 1 Holder/Taco Plate 1");
  }
  // Two tacos cooked and put on the two plates.
  void twoTacosPlated() {
    tapAndWait("Kitchen/Taco Tray", 0.1);
    tapAndWait("Kitchen/Taco Tray", kTacoDone);
    tapAndWait(kCookedTaco);
    tapAndWait("Kitchen/Taco Stove 1/Place/Taco Tray");
    ASSERT_TRUE(plate(0)->isMainItemPlaced);
    ASSERT_TRUE(plate(1)->isMainItemPlaced);
  }
};

TEST_F(Table2TacoLine, MixSaladAndFriedBeansNeverShareAPlate) {
  twoTacosPlated();
  if (HasFatalFailure()) return;
  tapAndWait("Kitchen/Mix Salad Tray");
  EXPECT_EQ(plate(0)->idOfProduct, "T2_A1");
  // The beans pass the plate with salad and go to the next one with a taco and empty slots.
  tapAndWait("Kitchen/Fried Beans Tray");
  EXPECT_FALSE(plate(0)->isAdOn2Added);
  EXPECT_EQ(plate(1)->idOfProduct, "T2_A2");
  // No plate takes more beans: the copy goes.
  const size_t before = object("Kitchen")->childCount();
  tapAndWait("Kitchen/Fried Beans Tray");
  EXPECT_EQ(object("Kitchen")->childCount(), before);
  EXPECT_EQ(plate(1)->orderNames,
            (std::vector<std::string>{"Table2 TacoPlates", "Table2 Taco", "Table2 FriedBeans"}));
}

TEST_F(Table2TacoLine, RanchAndGuacamoleMakeADishOnlyWithSaladOrBeans) {
  twoTacosPlated();
  if (HasFatalFailure()) return;
  tapAndWait("Kitchen/Ranch Salad Tray");
  tapAndWait("Kitchen/Guacamole Tray");
  EXPECT_TRUE(plate(0)->isAdOn3Added);
  EXPECT_TRUE(plate(0)->isAdOn4Added);
  EXPECT_EQ(plate(0)->idOfProduct, "None");
  tapAndWait("Kitchen/Fried Beans Tray");
  EXPECT_EQ(plate(0)->idOfProduct, "T2_A8");
  // Four add-ons at their prices: taco 4, ranch 4, guacamole 4, beans 2.
  EXPECT_EQ(plate(0)->priceOfServingItem, 14);
  // The ranch salad lies under the salads, the guacamole beneath everything.
  GameObject* items = plate(0)->parentOfItems.get();
  EXPECT_TRUE(items->child(0)->getComponent<Table2Guacamole>());
}

// ---------------------------------------------------------------- barbecue and vegetables

// Job 2 of level 39, two grill stoves bought.
class Table2GrillLine : public Table2SceneTest {
 protected:
  void SetUp() override { load(39, {{std::string(GC::unlockTable2BBQStove), 1}}, 2); }
  Table2BBQ_Plates* plate() { return at<Table2BBQ_Plates>("Kitchen/BBQ Plate Holder/BBQ Plate"); }
  Table2_VegetableHolder* holder() {
    return at<Table2_VegetableHolder>("Kitchen/Vegetable Holder");
  }
};

TEST_F(Table2GrillLine, CookedVegetablesWaitInTheirHolderForAPlatedBarbecue) {
  tapAndWait("Kitchen/Vegetables Tray", kBBQDone);
  auto* vegetables = at<Table2_BBQ_Vegetables>("Kitchen/Grill Stove/Place/Vegetables Tray");
  ASSERT_TRUE(vegetables && vegetables->isCooked);
  tapAndWait("Kitchen/Grill Stove/Place/Vegetables Tray", 1);
  EXPECT_TRUE(vegetables->isPlacedInHolder);
  EXPECT_FALSE(holder()->isFree);
  EXPECT_TRUE(at<Table2_BBQ_Veg_Stove>("Kitchen/Grill Stove")->isFree);
  EXPECT_EQ(vegetables->gameObject()->parent(), holder()->gameObject());

  // No barbecue on a plate yet: the tap leaves them where they are.
  tap(vegetables->gameObject());
  EXPECT_EQ(vegetables->gameObject()->parent(), holder()->gameObject());

  tapAndWait("Kitchen/BBQ Tray", kBBQDone);
  tapAndWait("Kitchen/Grill Stove/Place/BBQ Tray");
  ASSERT_TRUE(plate()->isMainItemPlaced);
  tap(vegetables->gameObject());
  EXPECT_EQ(plate()->idOfProduct, "T2_B2");
  EXPECT_TRUE(holder()->isFree);
  EXPECT_EQ(plate()->priceOfServingItem, 10);
}

// Vegetables tapped again while on their way to the holder go onto the plate and stay there.
TEST_F(Table2GrillLine, VegetablesTappedOnTheirWayStayOnThePlate) {
  tapAndWait("Kitchen/BBQ Tray", 0.1);
  tapAndWait("Kitchen/Vegetables Tray", kBBQDone);
  tapAndWait("Kitchen/Grill Stove/Place/BBQ Tray");
  auto* vegetables = at<Table2_BBQ_Vegetables>("Kitchen/Grill Stove 1/Place/Vegetables Tray");
  ASSERT_TRUE(vegetables && vegetables->isCooked);
  tap(vegetables->gameObject());  // to the holder: a 0.25 s trip
  ASSERT_TRUE(vegetables->isPlacedInHolder);
  tap(vegetables->gameObject());  // and straight on to the plate
  engine.runFrames(int(platform::Engine::kFrameRate));
  EXPECT_EQ(plate()->idOfProduct, "T2_B2");
  EXPECT_EQ(vegetables->gameObject()->parent(), plate()->parentOfItems.get());
  EXPECT_TRUE(holder()->isFree);
}

TEST_F(Table2GrillLine, VegetablesWithNoFreeHolderBurnOnTheStove) {
  // The one holder is taken by the first vegetables.
  tapAndWait("Kitchen/Vegetables Tray", 0.1);
  tapAndWait("Kitchen/Vegetables Tray", kBBQDone);
  tapAndWait("Kitchen/Grill Stove/Place/Vegetables Tray");
  auto* second = at<Table2_BBQ_Vegetables>("Kitchen/Grill Stove 1/Place/Vegetables Tray");
  ASSERT_TRUE(second && second->isCooked);
  tap(second->gameObject());
  EXPECT_FALSE(second->isPlacedInHolder);
  ASSERT_TRUE(runUntil([&] { return second->isBurnt; }, 8));
  tapAndWait("Kitchen/Grill Stove 1/Place/Vegetables Tray");
  EXPECT_TRUE(at<Table2_BBQ_Veg_Stove>("Kitchen/Grill Stove 1")->isFree);
}

// A juice order is one picture: the bubble lays out pictures 1 to 3 of its slot at the places
// the scene gives for that slot, and moves the slot's served mark; a plated dish keeps the base
// layout.
TEST_F(Table2SceneTest, AJuiceOrderTakesItsOwnPlacesInTheBubble) {
  load(36);
  ASSERT_FALSE(HasFatalFailure());
  // The second customer of level 36 orders a barbecue, then a juice.
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  auto* first = dynamic_cast<Table2Customer*>(waitingCustomer());
  ASSERT_NE(first, nullptr);
  first->orderId = {"T2_B1", "T2_D1"};
  first->loadOrders();
  GameObject* dish = first->orders[0].get();
  GameObject* juice = first->orders[1].get();
  for (size_t k = 0; k < 3; ++k) {
    const platform::Vec3 place = first->Order2Position[k]->position();
    const platform::Vec3 picture = juice->child(k + 1)->position();
    EXPECT_FLOAT_EQ(picture.x, place.x) << k;
    EXPECT_FLOAT_EQ(picture.y, place.y) << k;
    const platform::Vec3 base = dish->child(k + 1)->position();
    const platform::Vec3 unused = first->Order1Position[k]->position();
    EXPECT_FALSE(base.x == unused.x && base.y == unused.y) << k;
  }
  EXPECT_FLOAT_EQ(juice->child(5)->localPosition().x, 35);
  EXPECT_FLOAT_EQ(juice->child(5)->localPosition().y, -3.5f);
  EXPECT_EQ(first->currentPositionList, first->Order2Position);
}

// The stove's ring pops to 0.8 (then 0.7) as the piece starts cooking under the stove's place.
TEST_F(Table2SceneTest, TheRingPopsToEightTenthsAndThePieceCooksUnderThePlace) {
  load(41, {}, 2);
  ASSERT_FALSE(HasFatalFailure());
  tapAndWait("Kitchen/Taco Tray", 0.3 + 0.2 + 0.2);  // drop-in, settle, then the first pop
  GameObject* ring = object("Kitchen/Taco Stove/Ring");
  EXPECT_NEAR(ring->localScale().x, 0.8f, 0.02f);
  engine.runFrames(int(0.2 * platform::Engine::kFrameRate));
  EXPECT_NEAR(ring->localScale().x, 0.7f, 0.02f);
  auto* piece = at<Table2_Taco>(kCookedTaco);
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(runUntil([&] { return piece->isCooked; }, 10));
  EXPECT_TRUE(piece->gameObject()->getComponent<platform::Image>()->raycastTarget());
}

// ---------------------------------------------------------------- stored levels out of range

TEST_F(Table2SceneTest, StoredLevelsWithNoPictureKeepThePictureAndPlayOn) {
  load(41, {{std::string(GC::upgradeTable2Taco), 7},
            {std::string(GC::upgradeTable2BBQ_VegetablesUpgrades), -2},
            {std::string(GC::upgradeTable2_OrangeJuiceMaker), 3}});
  ASSERT_FALSE(HasFatalFailure());
  engine.runFrame();
  EXPECT_EQ(object("Kitchen/Taco Tray")->getComponent<platform::Image>()->sprite(), "tacoTray0");
  EXPECT_EQ(ProductsGame::instance->table2Taco, GC::table2Taco);
  EXPECT_TRUE(platform::logContains("no picture for level 7"));
  EXPECT_TRUE(platform::logContains("no picture for level -2"));
  EXPECT_TRUE(platform::logContains("no picture for level 3"));
  // The kitchen still works: a taco cooks.
  tapAndWait("Kitchen/Taco Tray", kTacoDone);
  EXPECT_TRUE(at<Table2_Taco>(kCookedTaco)->isCooked);
}

}  // namespace
