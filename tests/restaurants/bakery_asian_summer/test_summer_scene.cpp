// The summer kitchen as the "summerSeason" scene builds it, on event levels from the committed
// event level data: the ice-cream line, the drinks, the kebabs, the holder routing and the stored
// values the level start reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/table.h"
#include "platform/log.h"
#include "restaurants/bakery_asian_summer/summer_drinks.h"
#include "restaurants/bakery_asian_summer/summer_ice_cream.h"
#include "tests/restaurants/bakery_asian_summer/summer_fixture.h"

using platform::GameObject;
using platform::Image;

namespace {

using C = GameConstants;
using GEC = GameEconomy::GameEconomyChristmas;

class SummerScene : public summer_fixture::SummerSceneTest {
 protected:
  Table_SS_IceCreamStove* machine(int rank = 0) {
    return at<Table_SS_IceCreamStove>(rank == 0
                                          ? "Kitchen/Ice Cream Machine"
                                          : "Kitchen/Ice Cream Machine " + std::to_string(rank));
  }
  Table_SS_IceCream* cupIn(int rank = 0) {
    Table_SS_IceCreamStove* m = machine(rank);
    return m && m->itemOnStove ? m->itemOnStove->as<Table_SS_IceCream>() : nullptr;
  }
  Table_SS_IceCreamPlates* plate(int rank = 0) {
    return at<Table_SS_IceCreamPlates>(rank == 0 ? "Kitchen/Cup Plate Holder/Cup Plate"
                                                 : "Kitchen/Cup Plate " + std::to_string(rank) +
                                                       " Holder/Cup Plate " + std::to_string(rank));
  }
  void fillOn(int level, bool overfills);
  void expectMachines(int machines, bool atSecondPlace);
  bool logged(const std::string& fragment) {
    for (const std::string& line : platform::logHistory())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SummerScene, LevelControllerFollowsTheEventDesignTable) {
  load(1);
  EXPECT_EQ(table->tutorialLevel, 1);
  expectFollowsDesignTable(101);
}

// ---------------------------------------------------------------- ice cream

// A cup filled on `level`: whether it overfills (fill 8 s, overfill 7 s: the defaults).
void SummerScene::fillOn(int level, bool overfills) {
  load(level);
  engine.runFrame();
  tap(at("Kitchen/Ice Cream"));
  Table_SS_IceCream* cup = cupIn();
  ASSERT_NE(cup, nullptr);
  EXPECT_FALSE(cup->isCooked);
  ASSERT_TRUE(runUntil([&] { return cup->isCooked; }, 8.5));
  EXPECT_GT(cup->fillImage->fillAmount(), 0.99f);
  const bool over = runUntil([&] { return cup->isBurnt; }, 7.5);
  ASSERT_EQ(over, overfills);
  if (!over) return;
  // Overfilling is no burn: only throwing the cup away reports, as a disposal.
  EXPECT_EQ(cup->frontImageInMachine->sprite(), cup->overFillSprite);
  tap(cup->gameObject());
  EXPECT_TRUE(machine()->isFree);
}

TEST_F(SummerScene, OnTheTutorialLevelAFilledCupNeverOverfills) {
  fillOn(1, false);
}

TEST_F(SummerScene, OffTheTutorialLevelAFilledCupOverfillsAndIsThrownAway) {
  fillOn(2, true);
}

TEST_F(SummerScene, UnderInstantCookTheCupIsFilledAtOnceAndItsFadeNeverRunsBackwards) {
  load(2);
  engine.runFrame();
  machine()->isInstantCook = true;
  tap(at("Kitchen/Ice Cream"));
  Table_SS_IceCream* cup = cupIn();
  ASSERT_NE(cup, nullptr);
  engine.runFrame();
  engine.runFrame();
  EXPECT_TRUE(cup->isCooked);
  // The filled look (fill time - 1 s, clamped at 0) is fully shown at once.
  EXPECT_FLOAT_EQ(cup->gameObject()->firstChild()->getComponent<Image>()->alpha(), 1.0f);
}

TEST_F(SummerScene, AFilledCupGoesToTheFirstFreePlateAndToppingsFillTheirSlotsOnce) {
  load(8);  // sprinkles and chocolate are out
  engine.runFrame();
  tap(at("Kitchen/Ice Cream"));
  Table_SS_IceCream* cup = cupIn();
  ASSERT_TRUE(runUntil([&] { return cup && cup->isCooked; }, 9));
  tap(cup->gameObject());
  Table_SS_IceCreamPlates* p = plate();
  ASSERT_TRUE(p->isMainItemPlaced);
  EXPECT_TRUE(machine()->isFree);
  EXPECT_EQ(p->idOfProduct, "TC_A1");
  tap(at("Kitchen/Chocolate Tray"));
  tap(at("Kitchen/Sprinkles Tray"));
  EXPECT_EQ(p->idOfProduct, "TC_A5");  // whatever the order of the taps
  EXPECT_EQ(p->priceOfServingItem, 10 + 6 + 4);
  // A second sprinkles finds no plate with a cup and a free slot: destroyed.
  tap(at("Kitchen/Sprinkles Tray"));
  EXPECT_EQ(p->idOfProduct, "TC_A5");
}

// With `machines` stored: which machines show and unlock, and whether machine 0 stands at its
// two-machine place.
void SummerScene::expectMachines(int machines, bool atSecondPlace) {
  load(2, 1, {{std::string(C::unlockTable_C_Turkey_Stove), machines}});
  engine.runFrame();
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(machine(r)->gameObject()->activeSelf(), r <= machines) << r;
    EXPECT_EQ(machine(r)->isLocked, r > machines) << r;
    EXPECT_EQ(at("Kitchen/" + std::string(r == 0 ? "Ice Cream" : "Ice Cream " + std::to_string(r)))
                  ->activeSelf(),
              r <= machines)
        << r;
  }
  const GameObject* m0 = machine(0)->gameObject();
  EXPECT_EQ(m0->position() == machine(0)->forSecondUpgradePos->position(), atSecondPlace);
}

TEST_F(SummerScene, OneMachineStandsAtItsScenePlace) {
  expectMachines(0, false);
}
TEST_F(SummerScene, TwoMachinesStandAtTheirSecondPlaces) {
  expectMachines(1, true);
}
TEST_F(SummerScene, ThreeMachinesStandAtTheirScenePlaces) {
  expectMachines(2, false);
}

TEST_F(SummerScene, ACupOnlyEverFillsInItsOwnMachine) {
  load(2, 1, {{std::string(C::unlockTable_C_Turkey_Stove), 1}});
  engine.runFrame();
  tap(at("Kitchen/Ice Cream"));
  ASSERT_NE(cupIn(0), nullptr);
  // Cup 0 again while its machine is busy: the copy goes, machine 1 stays free.
  tap(at("Kitchen/Ice Cream"));
  EXPECT_TRUE(machine(1)->isFree);
  tap(at("Kitchen/Ice Cream 1"));
  EXPECT_NE(cupIn(1), nullptr);
}

// ---------------------------------------------------------------- drinks and kebabs

TEST_F(SummerScene, AJuiceMachineWhoseGlassFindsNoHolderRunsAgain) {
  load(2);
  engine.runFrame();
  auto* juicer = at<Table_SS_Juice_Maker>("Kitchen/Juice Machine");
  auto* holder = at<Table_SS_JuiceGlassHolder>("Kitchen/Juice Holder");
  ASSERT_TRUE(juicer->isWorking) << "the first run follows the level start's unlock";
  holder->isLocked = true;            // the glass of this run is destroyed
  runUntil([] { return false; }, 9);  // the run ends; its glass finds no holder
  holder->isLocked = false;
  // An idle machine would never make juice again this level.
  ASSERT_TRUE(runUntil([&] { return holder->itemInHolder.get() != nullptr; }, 9));
  EXPECT_EQ(holder->itemInHolder->idOfProduct, "TC_B1");
}

TEST_F(SummerScene, SlushFlavoursGoToTheFilledGlassesInHolderOrder) {
  load(5, 1, {{std::string(C::upgradeTable_C_HotDrink_Maker), 1}});
  engine.runFrame();
  tap(at("Kitchen/Slush Machine/Slush"));
  tap(at("Kitchen/Slush Machine 1/Slush"));
  auto* h0 = at<Table_SS_SlushGlassHolder>("Kitchen/Slush Holder");
  auto* h1 = at<Table_SS_SlushGlassHolder>("Kitchen/Slush Holder 1");
  ASSERT_TRUE(runUntil([&] { return h0->itemInHolder && h1->itemInHolder; }, 10));
  tap(at("Kitchen/Orange Button"));
  tap(at("Kitchen/Blueberry Button"));
  tap(at("Kitchen/Strawberry Button"));  // no unflavoured glass left: nothing
  EXPECT_EQ(h0->itemInHolder->idOfProduct, "TC_S2");
  EXPECT_EQ(h1->itemInHolder->idOfProduct, "TC_S1");
  // Glass 1 carries its holder from the template, so it can be served.
  auto* glass1 = h1->itemInHolder->as<Table_SS_Slush_Glass>();
  EXPECT_EQ(glass1->readyToserveItemHolder.get(), h1);
}

TEST_F(SummerScene, AKebabRunMakesLevelPlusOneKebabsAndDropsWhatFindsNoHolder) {
  // Kebab level 2: three kebabs, two cuts of 8 / 2 = 4 s. One holder taken.
  load(13, 1, {{std::string(C::upgradeTable_C_FruitCakeMaker), 2}});
  engine.runFrame();
  auto* kebabs = at<Table_SS_FruitKebabMaker>("Kitchen/Fruit Kebab Machine");
  EXPECT_EQ(kebabs->cutsPerRun(), 2);
  auto* h0 = at<Table_SS_FruitKebabHolder>("Kitchen/Kebab Holder");
  h0->isFree = false;
  tap(kebabs->gameObject());
  ASSERT_TRUE(runUntil([&] { return !kebabs->isWorking; }, 9));
  runUntil([] { return false; }, 1);  // the kebabs' trips to their holders
  int held = 0;
  for (const char* name : {"Kitchen/Kebab Holder 1", "Kitchen/Kebab Holder 2"})
    if (at<Table_SS_FruitKebabHolder>(name)->itemInHolder) ++held;
  EXPECT_EQ(held, 2);
  EXPECT_EQ(at<Table_SS_FruitKebabHolder>("Kitchen/Kebab Holder 1")->itemInHolder->idOfProduct,
            "TC_D1");
}

TEST_F(SummerScene, AKebabOrderIsRearrangedInItsOwnBubbleAndABubblePastTheThirdIsLeftAlone) {
  load(13);
  engine.runFrame();
  auto* customer = dynamic_cast<Table_SS_Customer*>(table->customerManager->customer[0].get());
  ASSERT_NE(customer, nullptr);
  customer->orderId = {"TC_A1", "TC_D1", "TC_B1", "TC_D1"};  // a fourth has no position set
  customer->loadOrders();
  GameObject* second = customer->orders[1].get();
  for (size_t part = 1; part <= 3; ++part)
    EXPECT_EQ(second->child(part)->localPosition(), customer->Order2Position[part - 1]) << part;
  EXPECT_NE(customer->orders[0]->child(1)->localPosition(), customer->Order1Position[0]);
}

// ---------------------------------------------------------------- stored values

TEST_F(SummerScene, OrderPicturesFollowTheStoredUpgradeLevels) {
  // Slush level 2: the slush and all three flavours show their level-2 pictures; the ice cream
  // its level-1 look, on its plate too; chocolate keeps level 0.
  load(2, 1,
       {{std::string(C::upgradeTable_C_HotDrink_Maker), 2},
        {std::string(C::upgradeTable_SS_IceCream), 1}});
  engine.runFrame();
  const ProductsGame& book = *ProductsGame::instance;
  EXPECT_EQ(book.table_C_HotDrink, "slushOrder2");
  EXPECT_EQ(book.table_C_SlushBlueBerry, "blueberryOrder2");
  EXPECT_EQ(book.table_C_SlushOrange, "orangeOrder2");
  EXPECT_EQ(book.table_C_SlushStrawBerry, "strawberryOrder2");
  EXPECT_EQ(book.table_C_Turkey, "iceCreamOrder1");
  EXPECT_EQ(book.table_C_TurkeyPlate, "cupPlateOrder1");
  EXPECT_EQ(book.table_C_Berries, "chocolateOrder0");
}

TEST_F(SummerScene, ForeignStoredLevelsKeepThePicturesInsteadOfReadingPastTheirLists) {
  load(2, 1,
       {{std::string(C::upgradeTable_SS_IceCream), 7},
        {std::string(C::upgradeTable_C_Soup_Maker), -1},
        {std::string(C::upgradeTable_C_Broccoli), 3}});
  engine.runFrame();
  EXPECT_TRUE(logged("no picture for level 7"));
  EXPECT_TRUE(logged("no picture for level -1"));
  // The level still plays: a cup fills.
  tap(at("Kitchen/Ice Cream"));
  ASSERT_NE(cupIn(), nullptr);
  EXPECT_TRUE(runUntil([&] { return cupIn()->isCooked; }, 9));
}

}  // namespace
