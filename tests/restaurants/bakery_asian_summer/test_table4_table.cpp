// The bakery's order pictures follow the stored upgrade levels, and a level with no picture (a
// stored ice-cream level above the machine's two upgrades, say) keeps the picture instead of
// reading past the list.
#include <gtest/gtest.h>

#include <string>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "restaurants/bakery_asian_summer/table4_table.h"
#include "tests/restaurants/bakery_asian_summer/table4_fixture.h"

namespace {

using Table4OrderPicturesTest = table4_fixture::Table4Test;

TEST_F(Table4OrderPicturesTest, EachIngredientShowsItsStoredLevelsPicture) {
  economy->gpNumber = 4;
  engine.beginBuild();
  auto* handler = engine.createObject("OrderImages").addComponent<Table4_OrderImagesHandler>();
  engine.endBuild();
  handler->Table4_WaferSprites = kitchen_fixture::levels("waferOrder");
  handler->Table4_WaferChoulateSprite = kitchen_fixture::levels("chocolateOrder");
  handler->Table4_iceCreamSprites = kitchen_fixture::levels("iceCreamOrder");
  handler->table4WaferPlateSprite = "waferPlateOrder";
  store(GameConstants::upgradeTable4Wafer, 2);
  store(GameConstants::upgradeTable4_IceCreamMaker, 5);
  const std::string iceCreamBefore = book->table4IceCreamSprite;
  handler->LoadOrderImages();
  EXPECT_EQ(book->table4WaferSprite, "waferOrder2");
  EXPECT_EQ(book->table4WaferchocklateSprite, "chocolateOrder0");
  EXPECT_EQ(book->table4IceCreamSprite, iceCreamBefore);
  EXPECT_EQ(book->table4WaferPlateSprite, "waferPlateOrder");
}

}  // namespace
