/*
 * Adds the summer restaurant's own steps to the shared kitchen classes. Level set-up and flavour
 * taps pass through the table to the slush manager, order pictures are chosen by stored upgrade
 * level and written into the recipe book, and kebab pictures are rearranged inside the customers'
 * bubbles. Finished pieces go to a matching holder or are destroyed. Where an override calls the
 * kitchen's version, it does so first to adjust the result, or last when that version needs what
 * was prepared.
 */
#include "restaurants/bakery_asian_summer/summer_table.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "restaurants/bakery_asian_summer/summer_drinks.h"

using platform::GameObject;
using platform::Ref;
using stations::storedLevel;
namespace pictures = picture_lists;

namespace {

// Where part 5 of a kebab order picture stands in its bubble.
constexpr platform::Vec3 kKebabPart5At = {35, -3.5f, 0};

}  // namespace

void Table_SS::UpgradeAllItems() {
  Table::UpgradeAllItems();
  // Without a slush manager only the kitchen's pass runs.
  if (SlushManager* slush = slushManager.get()) slush->upgradeSlushFlavors();
}

void Table_SS::AddSlushFlavor(Ref<SlushFlavors> slushFlavor) {
  if (SlushManager* slush = slushManager.get()) slush->AddSlushFlavor(slushFlavor);
}

void Table_SS_Customer::loadOrders() {
  Customer::loadOrders();
  const std::vector<platform::Vec3>* sets[] = {&Order1Position, &Order2Position, &Order3Position};
  for (size_t i = 0; i < orderId.size(); ++i) {
    // The letter counts anywhere in the id, not just at its start.
    if (orderId[i].find('D') == std::string::npos) continue;
    // Only three bubbles have position sets; a kebab in a fourth keeps the kitchen's layout.
    if (i >= 3 || i >= orders.size()) continue;
    currentPositionList = *sets[i];
    GameObject* slot = orders[i].get();
    // Three places are read below, so a shorter set must stop here; entries past the third are
    // ignored.
    if (!slot || currentPositionList.size() < 3) {
      platform::log("Table_SS_Customer " + name() + ": no kebab places for order " +
                    std::to_string(i + 1) + ", the picture keeps its layout");
      continue;
    }
    // Part 1 takes entry 0 and part 3 takes entry 2; children 0 and 4 are left where the kitchen
    // put them.
    for (size_t part = 1; part <= 3; ++part)
      if (GameObject* p = slot->child(part)) p->setLocalPosition(currentPositionList[part - 1]);
    if (GameObject* p = slot->child(5)) p->setLocalPosition(kKebabPart5At);
  }
}

void Table_SS_OrderImagesHandler::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log("Table_SS_OrderImagesHandler: no recipe book, order pictures not loaded");
    return;
  }
  using C = GameConstants;
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;
    std::string_view levelKey;
  };
  // One stored level can drive several pictures: with the hot drink maker at level 1, the slush
  // and its three flavours each take entry 1 of their own list.
  const Row rows[] = {
      {&book->table_C_TurkeyPlate, &table_SS_IceCreamPlate, C::upgradeTable_SS_IceCream},
      {&book->table_C_Turkey, &table_SS_IceCream, C::upgradeTable_SS_IceCream},
      {&book->table_C_Broccoli, &table_SS_Sprinkles, C::upgradeTable_C_Broccoli},
      {&book->table_C_Berries, &table_SS_Chocolate, C::upgradeTable_C_Berries},
      {&book->table_C_Potatoes, &table_SS_WaferSticks, C::upgradeTable_C_Potatoes},
      {&book->table_C_Soup, &table_SS_Juice, C::upgradeTable_C_Soup_Maker},
      {&book->table_C_HotDrink, &table_SS_Slush, C::upgradeTable_C_HotDrink_Maker},
      {&book->table_C_FruitCake, &table_SS_FruitKebab, C::upgradeTable_C_FruitCakeMaker},
      {&book->table_C_SlushOrange, &table_SS_Orange, C::upgradeTable_C_HotDrink_Maker},
      {&book->table_C_SlushBlueBerry, &table_SS_BlueBerry, C::upgradeTable_C_HotDrink_Maker},
      {&book->table_C_SlushStrawBerry, &table_SS_StrawBerry, C::upgradeTable_C_HotDrink_Maker},
  };
  for (const Row& row : rows)
    pictures::pick(*row.picture, *row.sprites, storedLevel(row.levelKey),
                   "Table_SS_OrderImagesHandler " + std::string(row.levelKey));
  // Must come last: it rebuilds the picture list from the book, so run earlier it would still name
  // the old pictures.
  OrderImagesHandler::LoadOrderImages();
}

void Table_SS_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(
    Ref<KitchenPiece> readyToServeItem) {
  KitchenPiece* piece = readyToServeItem.get();
  if (!piece) return;
  auto* slush = piece->as<Table_SS_Slush_Glass>();
  auto* juice = piece->as<Table_SS_Juice_Glass>();
  const bool kebab = piece->as<Table_SS_FruitKebab>() != nullptr;
  // The first fit in list order wins. A juice glass with unlockNumber 2 passes over a free juice
  // holder numbered 1, while a kebab has no number to match.
  for (const auto& ref : readyToServeHolder) {
    ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !holder->isFree || holder->isLocked) continue;
    const bool fits = (slush && dynamic_cast<Table_SS_SlushGlassHolder*>(holder) &&
                       holder->unlockNumber == slush->unlockNumber) ||
                      (juice && dynamic_cast<Table_SS_JuiceGlassHolder*>(holder) &&
                       holder->unlockNumber == juice->unlockNumber) ||
                      (kebab && dynamic_cast<Table_SS_FruitKebabHolder*>(holder));
    if (!fits) continue;
    holder->placeItemOnPosition(readyToServeItem);
    return;
  }
  // Reached only when no holder took the piece; the return above keeps a placed one from being
  // destroyed.
  engine().destroy(piece->gameObject());
}
