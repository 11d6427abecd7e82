// The ready-item pattern named through a later restaurant's own recipe lookup, from kitchen/
// alone: the order id comes from that restaurant's part of the recipe book, and without a book
// the item keeps the book's garbage id and the log says why.
#include <gtest/gtest.h>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/ready_items.h"
#include "kitchen/serving.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

class Juice : public ReadyToServeItems {
 public:
  std::string_view typeName() const override { return "Juice"; }
};

TEST(ReadyItems, AReadyItemIsNamedByItsRestaurantsOwnRecipeLookup) {
  platform::Engine engine;
  engine.beginBuild();
  auto* juice = engine.createObject("Juice").addComponent<Juice>();
  platform::GameObject* book = &engine.createObject("ProductsGame");
  book->addComponent<ProductsGame>();
  engine.endBuild();
  engine.runFrame();

  stations::nameItem(*juice, GameConstants::table2OrangeJuice, &ProductsGame::findIdsOfTable2);
  EXPECT_EQ(juice->orderNames,
            std::vector<std::string>{std::string(GameConstants::table2OrangeJuice)});
  EXPECT_EQ(juice->idOfProduct, "T2_D1");

  engine.destroy(book);
  engine.runFrame();
  platform::clearLogHistory();
  stations::nameItem(*juice, GameConstants::table2OrangeJuice, &ProductsGame::findIdsOfTable2);
  EXPECT_EQ(juice->idOfProduct, ProductsGame::kGarbage);
  EXPECT_TRUE(platform::logContains("No recipe book"));
}

}  // namespace
