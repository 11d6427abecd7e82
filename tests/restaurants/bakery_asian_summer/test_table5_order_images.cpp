// The Asian kitchen's order pictures: chosen by the stored levels, and a stored level with no
// picture keeps only that row while the others and the bubbles' picture list are still set.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "restaurants/bakery_asian_summer/table5_level.h"
#include "tests/kitchen/kitchen_fixture.h"

using C = GameConstants;
using kitchen_fixture::levels;

namespace {

class Table5OrderImagesTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  ProductsGame* book = nullptr;
  Table5_OrderImagesHandler* handler = nullptr;

  void SetUp() override {
    engine.beginBuild();
    engine.createObject("GameEconomy").addComponent<GameEconomy>()->gpNumber = 5;
    book = engine.createObject("ProductsGame").addComponent<ProductsGame>();
    handler = engine.createObject("OrderImages").addComponent<Table5_OrderImagesHandler>();
    handler->table5RicePlateSprite = "ricePlateOrder";
    handler->table5CrabSprite = levels("crab");
    handler->table5RiceSprite = levels("rice");
    handler->table5StraberySprite = levels("strawberry");
    engine.endBuild();
  }
};

TEST_F(Table5OrderImagesTest, EachPictureFollowsItsStoredLevel) {
  engine.prefs().setInt(C::upgradeTable5Crabs, 1);
  handler->LoadOrderImages();
  EXPECT_EQ(book->table5CrabSprite, "crab1");
  EXPECT_EQ(book->table5RiceSprite, "rice0");
  EXPECT_EQ(book->table5RicePlateSprite, "ricePlateOrder");
  EXPECT_EQ(book->getSprite(C::table5Crabs, 5), std::optional<std::string>("crab1"));
}

TEST_F(Table5OrderImagesTest, ALevelWithNoPictureKeepsOnlyItsOwnRow) {
  engine.prefs().setInt(C::upgradeTable5Crabs, 7);  // a tampered or foreign store
  engine.prefs().setInt(C::upgradeTable5Rice1, 2);
  const std::string crabBefore = book->table5CrabSprite;
  handler->LoadOrderImages();
  EXPECT_EQ(book->table5CrabSprite, crabBefore);
  EXPECT_EQ(book->table5StraberySprite, "strawberry0");  // a row after it
  EXPECT_EQ(book->table5RiceSprite, "rice2");            // the last row
  EXPECT_EQ(book->getSprite(C::table5Rice1, 5), std::optional<std::string>("rice2"));
}

}  // namespace
