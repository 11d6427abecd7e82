/*
 * Assembles the table's two plated dishes, wafers and cakes, from a main item and toppings in two
 * slots. Each topping is described by a constant row saying which dish it belongs to, its slot,
 * level key, price and id. Table4_PlateManager walks its plates in list order and gives the piece
 * to the first one of the right class that can take it, sending the tutorial step just before the
 * plate changes. A main item that finds no plate is left alone, while a topping that finds none is
 * destroyed. The topping classes read the same rows for upgrades and prices.
 */
#include "restaurants/bakery_asian_summer/table4_plates.h"

#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table4_steps.h"
#include "restaurants/bakery_asian_summer/table4_stoves.h"

using platform::GameObject;
using platform::Ref;
using stations::closeTutorialHint;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
using Economy = GameEconomy::Table4Economy;
using C = GameConstants;
using table4_steps::Dish;
namespace pictures = picture_lists;

namespace table4_toppings {
// The bool is read as onWafer and the number after it as the slot. The price is held as an
// address, so storedPrice works from the economy entry itself and not from a number fixed in the
// row.
const Table4Topping kWaferChoculateCream{"Table4_WaferChoculateCream",
                                         true,
                                         1,
                                         C::upgradeTable4WaferChoculateCream,
                                         &Economy::PRICE_OF_TABLE_4_WAFER_CHOCULATE_CREAM,
                                         C::table4CupCakeChoculateCream};
const Table4Topping kWaferMango{
    "Table4_WaferMango", true, 1, C::upgradeTable4WaferMango, &Economy::PRICE_OF_TABLE_4_WAFERMANGO,
    C::table4WaferMango};
const Table4Topping kWaferCream{"Table4_WaferCream",
                                true,
                                1,
                                C::upgradeTable4Wafer_Cream,
                                &Economy::PRICE_OF_TABLE_4_WAFER_CREAM,
                                C::table4WaferCream};
// From here the wafer rows use slot 2, so one of these can share a plate with one of the three
// slot 1 creams above.
const Table4Topping kWaferCookies{"Table4_WaferCookies",
                                  true,
                                  2,
                                  C::upgradeTable4WaferCookies,
                                  &Economy::PRICE_OF_TABLE_4_WAFER_COOKIES,
                                  C::table4WaferCookies};
const Table4Topping kWaferStrawberries{"Table4_Waferstrawberries",
                                       true,
                                       2,
                                       C::upgradeTable4WaferStrawberry,
                                       &Economy::PRICE_OF_TABLE_4_WAFERSTRAWBERRY,
                                       C::table4WaferStrawberry};
const Table4Topping kWaferCherries{"Table4_WaferCherries",
                                   true,
                                   2,
                                   C::upgradeTable4WaferCherries,
                                   &Economy::PRICE_OF_TABLE_4_WAFER_CHRRIES,
                                   C::table4WaferCherry};
// The cake rows start here: with false in second place, adAdOn passes over wafer plates and
// considers cake plates only.
const Table4Topping kCakeChoculateCream{"Table4_CakeChoculateCream",
                                        false,
                                        1,
                                        C::upgradeTable4CakeChoculateCream,
                                        &Economy::PRICE_OF_TABLE_4_CAKE_CHOCULATE_CREAM,
                                        C::table4CakeChoculateCream};
const Table4Topping kCakeMangoCream{"Table4_CakeMangoCream",
                                    false,
                                    1,
                                    C::upgradeTable4CakeMangoCream,
                                    &Economy::PRICE_OF_TABLE_4_CAKE_MANGO_CREAM,
                                    C::table4CakeMangoCream};
const Table4Topping kCakeStrawberryCream{"Table4_CakeStraberry_Cream",
                                         false,
                                         1,
                                         C::upgradeTable4CakeStrawberryCream,
                                         &Economy::PRICE_OF_TABLE_4_CAKE_STRABERRY_CREAM,
                                         C::table4CakeStraberreyCream};
// Traced through adAdOn: false selects cake plates, and slot 2 means canAdOn2Added is asked and
// adAdOn2 does the placing.
const Table4Topping kCakeBerries{"Table4_CakeBerrie",
                                 false,
                                 2,
                                 C::upgradeTable4CakeBerries,
                                 &Economy::PRICE_OF_TABLE_4_CAKE_BERRIES,
                                 C::table4CakeBerries};
const Table4Topping kCakeStrawberry{"Table4_CakeStrawberry",
                                    false,
                                    2,
                                    C::upgradeTable4CakeStrawberry,
                                    &Economy::PRICE_OF_TABLE_4_CAKESTRAWBERRY,
                                    C::table4CakeStrawberry};
const Table4Topping kCakePineApple{"Table4_CakePineApple",
                                   false,
                                   2,
                                   C::upgradeTable4CakePineApple,
                                   &Economy::PRICE_OF_TABLE_4_CAKE_PINE_APPLE,
                                   C::table4CakePineApple};
}  // namespace table4_toppings

// ---------------------------------------------------------------- Table4_Plate

void Table4_Plate::findId() {
  if (const ProductsGame* book = ProductsGame::instance) {
    idOfProduct = book->findIdsOfTable4(orderNames);
    return;
  }
  platform::log(who(*this) + ": no recipe book, the dish is unnamed");
  // Without a recipe book the dish gets the garbage id, so an id from an earlier dish can't linger
  // on the plate.
  idOfProduct = std::string(ProductsGame::kGarbage);
}

void Table4_Plate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  DishPlate::placeMainItemInPlate(item);
  // The ticket appears only once a main item has been placed, and only on a plate that has one
  // while an event is running.
  if (!hasTicket || !GameConstants::isEventActivated) return;
  if (platform::Image* ticket = eventTicket.get()) {
    // When the ticket image sits on the plate's own object, only the image is enabled, because
    // switching the object would act on the whole plate. A ticket on a separate object is
    // activated as a whole.
    if (ticket->gameObject() == gameObject())
      ticket->setEnabled(true);
    else
      ticket->gameObject()->setActive(true);
  }
}

void Table4_Plate::adAdOn1(Ref<KitchenPiece> item) {
  DishPlate::adAdOn1(item);
  // Slot 1 takes sibling index 1 and slot 2 takes index 2, so their order follows the slot and not
  // the order of tapping. It is set after the base call so that the base placing can't override
  // it.
  if (KitchenPiece* topping = item.get()) topping->gameObject()->setSiblingIndex(1);
}

void Table4_Plate::adAdOn2(Ref<KitchenPiece> item) {
  DishPlate::adAdOn2(item);
  if (KitchenPiece* topping = item.get()) topping->gameObject()->setSiblingIndex(2);
}

void Table4_Plate::upgradePlate(std::string_view countKey, std::string_view ownId) {
  unlockByCount(countKey, ownId);
  // Both plate kinds come through here with their own count key and id, but only a plate numbered
  // 0 goes on to DoActiveItems.
  if (unlockedNumber == 0) DoActiveItems();
}

void Table4_WaferPlates::onTap() {
  // The hint closes on any tap, before the serving tap runs and whatever comes of it.
  closeTutorialHint();
  OrderServingScript::onTap();
}

void Table4_WaferPlates::upgradeItems() {
  upgradePlate(C::unlockTable4WaferPlates, C::table4WaferPlate);
}

void Table4_CakePlate::onTap() {
  closeTutorialHint();
  OrderServingScript::onTap();
}

void Table4_CakePlate::upgradeItems() {
  upgradePlate(C::unlockTable4CakePlates, C::table4CakePlates);
}

// ---------------------------------------------------------------- Table4_PlateManager

namespace {

// The dish a plate serves is told by its class alone, so a class derived from Table4_WaferPlates
// counts as a wafer plate too.
bool servesWafer(const Plate& plate) {
  return dynamic_cast<const Table4_WaferPlates*>(&plate) != nullptr;
}
bool servesCake(const Plate& plate) {
  return dynamic_cast<const Table4_CakePlate*>(&plate) != nullptr;
}

}  // namespace

void Table4_PlateManager::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool wafer = piece->as<Table4_wafer>() != nullptr;
  const bool cake = piece->as<Table4_Cake>() != nullptr;
  // The copied list keeps the loop valid even if placing a piece changes plates.
  for (const Ref<Plate>& ref : std::vector<Ref<Plate>>(plates)) {
    Plate* plate = ref.get();
    // A plate holds one main item, so occupied plates are skipped along with locked ones and the
    // piece goes to the next in the list.
    if (!plate || plate->isMainItemPlaced || plate->isLocked) continue;
    if (wafer && servesWafer(*plate)) {
      // Sent only once a plate has been found, so a wafer that has to wait on its oven doesn't
      // advance the tutorial.
      table4_steps::send(Dish::Wafer);
      plate->placeMainItemInPlate(item);
      return;
    }
    if (cake && servesCake(*plate)) {
      platform::log("this is cake plate and cup ckae item ");
      playCakeTutorial();
      plate->placeMainItemInPlate(item);
      return;
    }
  }
  // No plate free: the piece stays on its oven and goes on towards burning.
}

// The topping is used up by this call: it either goes onto a plate or is destroyed, so the caller
// shouldn't count on it afterwards. An item that isn't a topping, or has no row, is destroyed as
// well.
void Table4_PlateManager::adAdOn(Ref<KitchenPiece> item) {
  auto* tray = pieceAs<Table4_AdOns>(item);
  const Table4Topping* topping = tray ? tray->topping() : nullptr;
  if (!topping) {
    if (KitchenPiece* piece = item.get()) engine().destroy(piece->gameObject());
    return;
  }
  for (const Ref<Plate>& ref : std::vector<Ref<Plate>>(plates)) {
    Plate* plate = ref.get();
    if (!plate || (topping->onWafer ? !servesWafer(*plate) : !servesCake(*plate))) continue;
    // A slot other than 1 is treated as 2, here and in the placing below, so the two tests must
    // stay in step.
    const bool fits = topping->slot == 1 ? plate->canAdOn1Added() : plate->canAdOn2Added();
    if (!fits) continue;
    if (topping->onWafer) {
      // The comparison governs only the log line; the step is sent whatever it is.
      if (table4_steps::stepOfLevel(Dish::Wafer) == "T4_A1") platform::log("Send Id for Tutorial:");
      table4_steps::send(Dish::Wafer);
    } else {
      playCakeTutorial();
    }
    if (topping->slot == 1)
      plate->adAdOn1(item);
    else
      plate->adAdOn2(item);
    return;
  }
  engine().destroy(tray->gameObject());
}

// Both ways of filling a cake plate, main item and topping, send their step through here.
void Table4_PlateManager::playCakeTutorial() {
  table4_steps::send(Dish::Cake);
}

// ---------------------------------------------------------------- toppings

void Table4_AdOns::upgradeItems() {
  const Table4Topping* row = topping();
  // A topping without a row keeps its earlier level, price and id. The derived classes still go on
  // to choose its plate picture.
  if (!row) {
    platform::log(who(*this) + ": no topping named, nothing set");
    return;
  }
  upgradeAdOn(row->levelKey, row->price, row->id);
}

void Table4_AdOns::setPrice() {
  // Refreshes the price alone, without touching level or pictures; with no row the current price
  // stays.
  if (const Table4Topping* row = topping())
    priceOfItem = storedPrice(row->price, priceOfItem, *this);
}

namespace {

// The plate picture of a topping on a main item of level `mainLevel`.
void pictureByMainItem(Item& topping, int mainLevel, const std::vector<std::string>& onLevel1,
                       const std::vector<std::string>& onLevel2) {
  // Two levels decide the picture. The main item's level picks the list: 1 takes onLevel1, 2 takes
  // onLevel2, and any other value, such as 0 or 3, takes itemUpgradeInPlate. The topping's own
  // upgradeNumber then picks within it, so a level 2 topping on a level 1 wafer asks onLevel1 for
  // number 2.
  const std::vector<std::string>& sprites = mainLevel == 1   ? onLevel1
                                            : mainLevel == 2 ? onLevel2
                                                             : topping.itemUpgradeInPlate;
  pictures::pick(topping.itemInPlateImage, sprites, topping.upgradeNumber,
                 who(topping) + " on a plate");
}

}  // namespace

void Table4_WaferAdOn::upgradeItems() {
  // Comes first because the picture choice below reads upgradeNumber, which belongs to the
  // topping's own upgrade.
  Table4_AdOns::upgradeItems();
  // The wafer's level counts as well as the topping's, so this has to run again after the wafer is
  // upgraded or the plate picture stays that of the old wafer.
  pictureByMainItem(*this, storedLevel(C::upgradeTable4Wafer), upgrade1Images, upgrade2Images);
}

void Table4_CakeAdOn::upgradeItems() {
  Table4_AdOns::upgradeItems();
  // Follows the cake's stored level, so a wafer upgrade has no effect on these pictures.
  pictureByMainItem(*this, storedLevel(C::upgradeTable4Cake), upgrade1Images, upgrade2Images);
}
