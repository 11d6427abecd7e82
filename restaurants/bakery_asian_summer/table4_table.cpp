/*
 * Fits the bakery's own pieces into the kitchen's base table, customer and order-picture classes.
 * Each override adds its work before or after the base call, and that order carries meaning: the
 * pastries counter is prepared before the base serves, orders are loaded before their pictures are
 * moved, and the recipe book is filled before the base reads it. Pictures and stored upgrade
 * levels meet in the recipe book, which is shared through its single instance.
 */
#include "restaurants/bakery_asian_summer/table4_table.h"

#include <string>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"
#include "platform/log.h"
#include "restaurants/bakery_asian_summer/table4_machines.h"

using platform::GameObject;
using platform::Ref;
using C = GameConstants;
namespace pictures = picture_lists;

// ---------------------------------------------------------------- Table4

void Table4::UpgradeAllItems() {
  // A table without a pastries counter skips this step and still upgrades its other stations.
  if (Table4_Pasteries* counter = pestries.get()) counter->upgradeItem();
  Table::UpgradeAllItems();
}

// The counter's flag goes up before the base call because the base's own serving pass comes back
// through serveReadyItems, where the counter must already be on to offer its first pastry.
void Table4::autoServePowerUpisActive() {
  if (Table4_Pasteries* counter = pestries.get()) counter->isAutoServeOn = true;
  Table::autoServePowerUpisActive();
  if (Table4_Pasteries* counter = pestries.get()) counter->serveOrderAuto();
}

void Table4::serveReadyItems() {
  // isAutoServeOn is not tested here; the call is made on every pass and the counter decides by
  // itself whether to serve.
  if (Table4_Pasteries* counter = pestries.get()) counter->serveOrderAuto();
  Table::serveReadyItems();
}

// ---------------------------------------------------------------- Table4_Customer

void Table4_Customer::loadOrders() {
  // The base goes first, so the loop works on the orders as it leaves them.
  Customer::loadOrders();
  const std::vector<Ref<GameObject>>* slotPositions[] = {&Order1Position, &Order2Position,
                                                         &Order3Position};
  // The shortest of the ids, the order objects and the three position lists sets the limit: with
  // two ids and three objects, only slots 0 and 1 are visited.
  for (size_t slot = 0; slot < orderId.size() && slot < 3 && slot < orders.size(); ++slot) {
    if (orderId[slot].find('D') == std::string::npos) continue;
    GameObject* order = orders[slot].get();
    if (!order) continue;
    // This copies into a member, so after the call it holds the list of the last ice-cream slot
    // handled; other slots leave it alone.
    currentPositionList = *slotPositions[slot];
    // Position 0 belongs to child 1, position 2 to child 3. A short list or an empty entry leaves
    // the matching picture where it was.
    for (size_t i = 0; i < 3 && i < currentPositionList.size(); ++i) {
      GameObject* picture = order->child(i + 1);
      GameObject* place = currentPositionList[i].get();
      if (picture && place) picture->setPosition(place->position());
    }
    // This offset is local to the parent, unlike the positions above, which are taken from scene
    // objects.
    if (GameObject* fifth = order->child(5)) fifth->setLocalPosition({35, -3.5f, 0});
  }
}

// ---------------------------------------------------------------- Table4_OrderImagesHandler

void Table4_OrderImagesHandler::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  // Returning here also skips the base call, so the picture list is not rebuilt either.
  if (!book) {
    platform::log("Table4_OrderImagesHandler: no recipe book, order pictures not loaded");
    return;
  }
  // The plates have no upgrade levels and are copied directly.
  book->table4CakePlateSprite = table4CakePlateSprite;
  book->table4WaferPlateSprite = table4WaferPlateSprite;
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;
    std::string_view levelKey;
  };
  // Each row points straight at the book's string, so picking writes into the book. Brownies
  // follow the level of their oven and ice cream that of its maker.
  const Row rows[] = {
      {&book->table4WaferSprite, &Table4_WaferSprites, C::upgradeTable4Wafer},
      {&book->table4WaferchocklateSprite, &Table4_WaferChoulateSprite,
       C::upgradeTable4WaferChoculateCream},
      {&book->table4WaferMangoSprite, &Table4_WaferMangoSprite, C::upgradeTable4WaferMango},
      {&book->Table4Wafer_Cream, &Table4_WaferCreamSprite, C::upgradeTable4Wafer_Cream},
      {&book->table4CookiesSprite, &Table4_WaferCookiesSprite, C::upgradeTable4WaferCookies},
      {&book->table4WaferStraberrySprite, &Table4_WaferStrawberrySprite,
       C::upgradeTable4WaferStrawberry},
      {&book->table4WaferCherriesSprite, &Table4_WaferCherriesSprite,
       C::upgradeTable4WaferCherries},
      {&book->table4CakeSprite, &Table4_CakeSprites, C::upgradeTable4Cake},
      {&book->table4ChocklateCakeSprite, &Table4_CakeChoculatecreamSprites,
       C::upgradeTable4CakeChoculateCream},
      {&book->table4CramCakeSprite, &Table4_CakeMangoCreamSprites, C::upgradeTable4CakeMangoCream},
      {&book->table4StrawberyCreamCakeSprite, &Table4_CakeStrawberryCreamSprites,
       C::upgradeTable4CakeStrawberryCream},
      {&book->table4CakeBerriesSprite, &Table4_CakeberriesSprites, C::upgradeTable4CakeBerries},
      {&book->table4StraberyCakeSprite, &Table4_CakestrawberrySprites,
       C::upgradeTable4CakeStrawberry},
      {&book->table4PineAppleSprite, &Table4_CakePineApppleSprites, C::upgradeTable4CakePineApple},
      {&book->table4BrowniesSprite, &Table4_BrwoniesSprites, C::upgradeTable4BrowniesOven},
      {&book->table4IceCreamSprite, &Table4_iceCreamSprites, C::upgradeTable4_IceCreamMaker},
      {&book->table4PestriesSprite, &Table4_PastriesSprites, C::upgradeTable4Pestries},
  };
  for (const Row& row : rows)
    pictures::pick(*row.picture, *row.sprites, stations::storedLevel(row.levelKey),
                   "Table4_OrderImagesHandler " + std::string(row.levelKey));
  // Must stay last: rebuilding the list earlier would use the pictures from before the loop.
  OrderImagesHandler::LoadOrderImages();
}
