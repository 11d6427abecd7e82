// The bakery's plates and toppings: routing by dish and slot, the set-matched dish names, the
// forced draw order, the prices with the shared wafer key, the double-tap throw-away (and its
// count after a throw), the toppings' pictures by the main item's level and the recipe steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "tests/restaurants/bakery_asian_summer/table4_fixture.h"

using platform::GameObject;
using table4_fixture::imageOf;
using table4_fixture::kFrame;

namespace {

using Table4PlatesTest = table4_fixture::Table4Test;

std::vector<std::string> drawOrder(const Plate& plate) {
  std::vector<std::string> names;
  const GameObject* items = plate.parentOfItems.get();
  for (size_t i = 0; i < items->childCount(); ++i)
    if (auto* piece = items->child(i)->getComponent<TappingItems>())
      names.push_back(piece->nameOfItem);
  return names;
}

TEST_F(Table4PlatesTest, ABakedWaferGoesToTheFirstFreeWaferPlate) {
  store(GameConstants::unlockTable4WaferPlates, 1);
  start();
  CookingItem* first = baked(k->wafer);
  tap(first);
  EXPECT_TRUE(k->waferPlates[0]->isMainItemPlaced);
  EXPECT_TRUE(k->waferStove->isFree);
  EXPECT_EQ(k->waferPlates[0]->idOfProduct, "T4_A1");
  EXPECT_FALSE(k->cakePlates[0]->isMainItemPlaced);
  tap(baked(k->wafer));
  EXPECT_TRUE(k->waferPlates[1]->isMainItemPlaced);
}

TEST_F(Table4PlatesTest, ABakedCakeWithNoFreePlateStaysAndBurns) {
  start();
  tap(baked(k->cake));
  ASSERT_TRUE(k->cakePlates[0]->isMainItemPlaced);  // the plate of rank 1 is not bought
  CookingItem* second = baked(k->cake);
  tap(second);
  EXPECT_EQ(k->cakeOvens[0]->itemOnStove.get(), second);
  runFor(7.2);
  EXPECT_TRUE(second->isBurnt);
}

TEST_F(Table4PlatesTest, CherriesAloneAreNoDishUntilACreamJoinsThem) {
  start();
  tap(baked(k->wafer));
  Table4_WaferPlates* plate = k->waferPlates[0];
  tap(k->cherries);
  EXPECT_EQ(plate->idOfProduct, "Garbage");
  tap(k->waferChocolate);
  EXPECT_EQ(plate->idOfProduct, "T4_A7");
  EXPECT_EQ(drawOrder(*plate), (std::vector<std::string>{"table4CupCake", "Table4 CupCakeChoculate",
                                                         "Table4 CupCakeCherry"}));
}

TEST_F(Table4PlatesTest, AToppingGoesToTheNextPlateWithAFreeSlotOrVanishes) {
  store(GameConstants::unlockTable4WaferPlates, 1);
  start();
  tap(baked(k->wafer));
  tap(k->waferChocolate);
  const size_t before = k->count<Table4_WaferMango>();
  tap(k->waferMango);  // slot 1 of the first plate is taken, the second is empty
  engine.runFrame();
  EXPECT_EQ(k->count<Table4_WaferMango>(), before);
  tap(baked(k->wafer));
  tap(k->waferMango);
  EXPECT_EQ(k->waferPlates[1]->idOfProduct, "T4_A3");
  tap(k->cakeMango);  // no cake on any plate: a cake topping never goes on a wafer
  engine.runFrame();
  EXPECT_EQ(k->waferPlates[0]->orderNames.size(), 3u);
}

struct PriceCase {
  const char* name;
  int storedWaferPrice;  // under the key the wafer and the wafer cream share; -1: none
  int coins;
};

class DishPriceTest : public Table4PlatesTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(DishPriceTest, AWaferWithCreamPaysBothItsParts) {
  if (GetParam().storedWaferPrice >= 0)
    store(GameConstants::priceOfTable4_WaferCream, GetParam().storedWaferPrice);
  start();
  tap(baked(k->wafer));
  tap(k->waferCream);
  EXPECT_EQ(k->waferPlates[0]->idOfProduct, "T4_A4");
  EXPECT_EQ(k->waferPlates[0]->priceOfServingItem, GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Table4, DishPriceTest,
                         ::testing::Values(PriceCase{"Defaults", -1, 14},
                                           PriceCase{"SharedKeyStored", 12, 24}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Table4PlatesTest, ASecondUnwantedTapThrowsThePlateAndTheCountStartsAgain) {
  start();
  Table4_WaferPlates* plate = k->waferPlates[0];
  tap(baked(k->wafer));
  tap(plate);  // nobody wants it
  EXPECT_EQ(plate->doubleTap, 1);
  tap(plate);
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  runFor(1);  // to the bin and back
  EXPECT_FALSE(plate->isMainItemPlaced);
  EXPECT_EQ(plate->doubleTap, 0);

  tap(baked(k->wafer));
  tap(plate);  // a single unwanted tap after a throw-away keeps the plate
  EXPECT_TRUE(plate->isMainItemPlaced);
  EXPECT_EQ(table->statuses.size(), 1u);
  runFor(0.6);
  tap(plate);  // and so does one after the window
  EXPECT_TRUE(plate->isMainItemPlaced);
  EXPECT_EQ(table->statuses.size(), 1u);
}

TEST_F(Table4PlatesTest, ToppingsOfTheWaferAndCakeBasesLookLikeTheirMainItem) {
  store(GameConstants::upgradeTable4Wafer, 2);
  store(GameConstants::upgradeTable4Cake, 1);
  store(GameConstants::upgradeTable4WaferChoculateCream, 1);
  store(GameConstants::upgradeTable4WaferCherries, 1);
  start();
  EXPECT_EQ(k->waferChocolate->itemInPlateImage, "WaferChocolateOnMain2Plate1");
  EXPECT_EQ(k->pineApple->itemInPlateImage, "PineAppleOnMain1Plate0");
  EXPECT_EQ(k->cherries->itemInPlateImage, "CherriesOnPlate1");  // a plain topping
  EXPECT_EQ(k->cherries->nameOfItem, "Table4 CupCakeCherry");
  EXPECT_EQ(k->cherries->priceOfItem, 5);
}

TEST_F(Table4PlatesTest, PlatingAndToppingSendTheRecipeStepOfTheLevel) {
  economy->levelNumber = 114;
  start();
  tap(baked(k->wafer));
  tap(k->waferChocolate);
  tap(k->cookies);
  EXPECT_EQ(tutorial->sent, (std::vector<std::string>{"T4_A5", "T4_A5", "T4_A5", "T4_A5"}));
  EXPECT_EQ(k->waferPlates[0]->idOfProduct, "T4_A5");
}

TEST_F(Table4PlatesTest, AnUnclickableToppingTrayMakesNothing) {
  start();
  tap(baked(k->wafer));
  k->cookies->isClickable = false;
  const size_t before = k->count<Table4_WaferCookies>();
  tap(k->cookies);
  EXPECT_EQ(k->count<Table4_WaferCookies>(), before);
  EXPECT_FALSE(k->waferPlates[0]->isAdOn2Added);
}

}  // namespace
