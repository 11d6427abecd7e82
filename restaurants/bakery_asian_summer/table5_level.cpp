/*
 * Carries the stored upgrade levels of restaurant 5 into its pictures. One function passes a syrup
 * colour to the ice add-on trays; the other copies the handler's designer pictures into the shared
 * recipe book, choosing by level where a picture has several. The base handler then works from
 * what the book holds, so the book must exist beforehand and the base call has to come last.
 */
#include "restaurants/bakery_asian_summer/table5_level.h"

#include <string>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"
#include "platform/log.h"

using C = GameConstants;

void Table5::UpgradeImageInCup(const std::string& colorName) {
  for (const auto& ref : iceAdons)
    if (Table5_IceAdOns* tray = ref.get()) {
      // The colour is recorded before the tray sets itself up again, so it is already in place
      // while upgradeItems runs.
      tray->flavourName = colorName;
      tray->upgradeItems();
    }
}

// Without a book the base step is skipped too, since there is nothing to write the pictures into.
void Table5_OrderImagesHandler::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log("Table5_OrderImagesHandler: no recipe book, order pictures not loaded");
    return;
  }
  book->table5CuttleFishPlateSprite = table5CuttleFishPlateSprite;
  book->table5RicePlateSprite = table5RicePlateSprite;
  book->table5IceSprite = table5IceSprite;
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;
    std::string_view levelKey;
  };
  // The level key does not always follow the picture's name: the cuttlefish goes by
  // upgradeTable5Chicken and the rice add-on by upgradeTable5SushiAdon. For example, a stored
  // level of 2 under upgradeTable5Crabs selects table5CrabSprite[2].
  const Row rows[] = {
      {&book->table5IceCupSprite, &table5IceCupSprite, C::upgradeTable5IceMaker},
      {&book->table5BananaSprite, &table5BananaSprite, C::upgradeTable5Banana},
      {&book->table5BerrySprite, &table5BerrySprite, C::upgradeTable5Berries},
      {&book->table5ChilliSprite, &table5ChilliSprite, C::upgradeTable5Chilli},
      {&book->table5CoconutSprite, &table5CoconutSprite, C::upgradeTable5CoconutMaker},
      {&book->table5CrabSprite, &table5CrabSprite, C::upgradeTable5Crabs},
      {&book->table5CuttleFishSprite, &table5CuttleFishSprite, C::upgradeTable5Chicken},
      {&book->table5LemonSprite, &table5LemonSprite, C::upgradeTable5LemonMaker},
      {&book->table5MusselsSprite, &table5MusselsSprite, C::upgradeTable5Mussels},
      {&book->table5PurpleFlavourSprite, &table5PurpleFlavourSprite, C::upgradeTable5PurpleFlavour},
      {&book->table5RedFlavourSprite, &table5RedFlavourSprite, C::upgradeTable5RedFlavour},
      {&book->table5RedSauceSprite, &table5RedSauceSprite, C::upgradeTable5RedSauce},
      {&book->table5WhiteSauceSprite, &table5WhiteSauceSprite, C::upgradeTable5WhiteSauce},
      {&book->table5ShrimpsSprite, &table5ShrimpsSprite, C::upgradeTable5Shrimps},
      {&book->table5RiceAdonSprite, &table5RiceAdonSprite, C::upgradeTable5SushiAdon},
      {&book->table5StraberySprite, &table5StraberySprite, C::upgradeTable5Strabery},
      {&book->table5RiceSprite, &table5RiceSprite, C::upgradeTable5Rice1},
  };
  // A level with no picture (a tampered or foreign store) keeps that one row's picture: stopping
  // at it would leave the later rows stale and the bubbles without their picture list.
  for (const Row& row : rows)
    picture_lists::pick(*row.picture, *row.sprites, stations::storedLevel(row.levelKey),
                        "e Table5_OrderImagesHandler " + std::string(row.levelKey));
  OrderImagesHandler::LoadOrderImages();
}
