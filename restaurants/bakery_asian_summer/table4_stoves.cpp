/*
 * Takes raw cakes and wafers from their trays to an oven of the matching kind and hooks each oven
 * into the shared cooking chain. The stove manager picks the oven and calls its getItem. A cake is
 * placed within that call, while a wafer drops in first and is settled by a second call after the
 * drop. At the cook end the chain calls playTutorial, where only the rank 0 oven sends the recipe
 * step.
 */
#include "restaurants/bakery_asian_summer/table4_stoves.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/stove_chain.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table4_steps.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::imageOn;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
using Economy = GameEconomy::Table4Economy;
namespace pictures = picture_lists;

namespace {

constexpr stove_chain::Variant kCakeOven{
    .dropIn = false,
    .closesHint = false,
    .storedMark = false,
    .cookedVolume = 0.5f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::ItemPlace,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
};

// With dropIn set, getItem leaves the placing unfinished: settle has to be called later, from
// GetItemImplementationAfterDrop. kCakeOven has no drop, so Table4_Stove can raise its ring
// straight after getItem.
constexpr stove_chain::Variant kWaferStove{
    .dropIn = true,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 0.5f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::ItemPlace,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.4f,
    .grillSound = false,
};

using CakeChain = stove_chain::Chain<Table4_Stove, kCakeOven>;
using WaferChain = stove_chain::Chain<Table4_Wafertoves, kWaferStove>;

// The ring is drawn above the piece, which lies under the oven's positionOfItem.
void ringOnTop(const Stove& oven) {
  // The last sibling draws on top, so this must run after the piece is in place; an oven without a
  // timer is left as it is.
  if (GameObject* ring = oven.timer.get()) ring->setAsLastSibling();
}

}  // namespace

// ---------------------------------------------------------------- the batter trays

Table4_CookingItem* Table4_CookingItem::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table4_CookingItem>();
}

// ---------------------------------------------------------------- Table4_Cake, Table4_wafer

void Table4_Cake::upgradeItems() {
  upgradeRawTray(GameConstants::upgradeTable4Cake, GameConstants::table4Cake);
}

void Table4_Cake::setPrice() {
  priceOfItem = storedPrice(&Economy::PRICE_OF_TABLE_4_CAKE, priceOfItem, *this);
}

// placeItemOnStove tells the dishes apart by class, so each tray has to add its own type here. A
// piece of the plain base class would match no oven and be destroyed.
Table4_CookingItem* Table4_Cake::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table4_Cake>();
}

void Table4_wafer::upgradeItems() {
  upgradeRawTray(GameConstants::upgradeTable4Wafer, GameConstants::table4Wafer);
}

void Table4_wafer::setPrice() {
  priceOfItem = storedPrice(&Economy::PRICE_OF_TABLE_4_WAFER, priceOfItem, *this);
}

Table4_CookingItem* Table4_wafer::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table4_wafer>();
}

// ---------------------------------------------------------------- the ovens

void Table4_Stove::getItem(Ref<KitchenPiece> item) {
  CakeChain::getItem(*this, item);
  ringOnTop(*this);
}

void Table4_CakeStove::getItem(Ref<KitchenPiece> item) {
  services::SoundManager::get().ovenSound(1);
  Table4_Stove::getItem(item);
}

void Table4_CakeStove::setTimes() {
  stove_chain::readTimes(*this, &Economy::COOKING_TIME_OF_TABLE_4_Cake,
                         &Economy::BURNING_TIME_OF_TABLE_4_Cake, 0);
}

void Table4_CakeStove::upgradeItems() {
  stove_chain::unlockByCount(*this, GameConstants::unlockTable4CakeStove);
  // Rank 0 gets this call whatever unlockByCount returned, so the first oven does not depend on
  // the stored count for it.
  if (unlockedNumber == 0) DoActiveItems();
}

void Table4_CakeStove::playTutorial() {
  if (unlockedNumber == 0) table4_steps::send(table4_steps::Dish::Cake);
}

void Table4_Wafertoves::getItem(Ref<KitchenPiece> item) {
  services::SoundManager::get().boilingSound(1);
  WaferChain::getItem(*this, item);
}

void Table4_Wafertoves::GetItemImplementationAfterDrop() {
  // The stove's own picture stays hidden while the wafer cooks. playTutorial turns it on again
  // before its rank check, so that line has to run for ranks 1 and 2 as well.
  if (Image* own = stove_chain::pictureOf(gameObject())) own->setEnabled(false);
  WaferChain::settle(*this);
  ringOnTop(*this);
}

void Table4_Wafertoves::setTimes() {
  stove_chain::readTimes(*this, &Economy::COOKING_TIME_OF_TABLE_4_WAFER,
                         &Economy::BURNING_TIME_OF_TABLE_4_WAFER, 0);
}

void Table4_Wafertoves::upgradeItems() {
  if (stove_chain::unlockByCount(*this, GameConstants::unlockTable4WaferStove))
    gameObject()->setActive(true);
  if (unlockedNumber == 0) DoActiveItems();
}

void Table4_Wafertoves::playTutorial() {
  // The chain calls this at the cook end: the stove shows again beneath its baked wafer.
  if (Image* own = stove_chain::pictureOf(gameObject())) own->setEnabled(true);
  if (unlockedNumber == 0) table4_steps::send(table4_steps::Dish::Wafer);
}

// ---------------------------------------------------------------- Table4_StoveManager

void Table4_StoveManager::placeItemOnStove(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool cake = piece->as<Table4_Cake>() != nullptr;
  const bool wafer = piece->as<Table4_wafer>() != nullptr;
  // The loop walks a copy, so a change to stoves while it runs cannot invalidate the iteration.
  const std::vector<Ref<Stove>> list = stoves;
  for (const Ref<Stove>& ref : list) {
    Stove* oven = ref.get();
    if (!oven || !oven->isFree || oven->isLocked) continue;
    const bool cakeOven = dynamic_cast<Table4_CakeStove*>(oven) != nullptr;
    const bool waferStove = dynamic_cast<Table4_Wafertoves*>(oven) != nullptr;
    // Both kinds share one list, and the first match in list order wins. For a wafer and the list
    // free cake oven, busy wafer stove, free wafer stove, the third entry takes it.
    if (!(cake && cakeOven) && !(wafer && waferStove)) continue;
    if (cakeOven) platform::log("condition is true cake ");
    services::SoundManager::get().itemTapSound(1);
    oven->getItem(item);
    return;
  }
  // Reached when no unlocked, free oven fits. The piece's whole object is destroyed, so callers
  // must pass one they can lose, not the tray itself.
  if (GameObject* o = piece->gameObject()) engine().destroy(o);
}
