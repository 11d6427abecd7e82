/*
 * Shows or hides tappable items by level, releases the stove a cooking piece holds, and passes
 * pieces from the tap handlers on to the level's Table. The routing methods share one pattern:
 * check that the piece still exists, fetch the table, then make one call on it. Without a table
 * the outcome depends on the piece: a copy made for the trip is destroyed, while a cooked or
 * discarded piece is left where it is. Upgrades and instant cooking run the other way, from the
 * manager out to its listed items.
 */
#include "kitchen/tapping_items.h"

#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace {

std::string objectName(const platform::Component& c) {
  return c.gameObject() ? c.gameObject()->name() : std::string("(no object)");
}

// Destroys a copy that was made only to travel through this call, so that no stray copy stays on
// the counter when it cannot travel.
void dropCopy(KitchenPiece& copy) {
  if (platform::GameObject* o = copy.gameObject()) copy.engine().destroy(o);
}

}  // namespace

// ---------------------------------------------------------------- TappingItems

void TappingItems::DoActiveItems() {
  platform::GameObject* object = gameObject();
  if (!object) return;
  const GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    // Without the played level there is nothing to gate by: the item keeps its scene visibility.
    platform::log("TappingItems " + objectName(*this) + ": no GameEconomy, level gate skipped");
    return;
  }
  // The unlock level itself counts as reached: with unlockAtLevel 3, level 2 hides the item and
  // level 3 shows it.
  object->setActive(economy->levelNumber >= unlockAtLevel);
}

// ---------------------------------------------------------------- CookingItem

void CookingItem::doFreeStove() {
  Stove* stove = occupiesStove.get();
  if (!stove) {
    occupiesStove.reset();  // a stove that is gone holds nothing
    return;
  }
  stove->doFreeStoves();
  if (platform::GameObject* object = gameObject())
    if (auto* animator = object->getComponent<platform::SpriteAnimator>()) animator->stop();
  // Clearing the reference makes a repeated call return early, so the stove is not released twice
  // for one piece.
  occupiesStove.reset();
}

// ---------------------------------------------------------------- ItemManager

void ItemManager::upgradeItems() {
  // Looping over a copy keeps the iterators valid if an override changes `items`. Each reference
  // is still resolved at its turn, so an item destroyed meanwhile is skipped.
  const std::vector<platform::Ref<Item>> list = items;  // an item may change the scene
  for (const auto& ref : list)
    if (Item* item = ref.get()) item->upgradeItems();
}

void ItemManager::assignMeatToStove(platform::Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  // Tested before the table, because the no-table branch needs the live piece for its log line and
  // for dropCopy.
  if (!piece) {
    platform::log("ItemManager: a raw piece sent to the stoves is gone");
    return;
  }
  Table* level = table.get();
  if (!level) {
    platform::log("ItemManager " + objectName(*this) + ": no table, raw piece " +
                  objectName(*piece) + " dropped");
    dropCopy(*piece);
    return;
  }
  level->assignMeatToStove(item);
}

void ItemManager::placeMeatInPlate(platform::Ref<KitchenPiece> meat) {
  if (!meat) {
    platform::log("ItemManager: a cooked piece sent to the plates is gone");
    return;
  }
  Table* level = table.get();
  if (!level) {
    // The piece stays on its stove, as when no plate is free.
    platform::log("ItemManager " + objectName(*this) + ": no table, cooked piece left in place");
    return;
  }
  level->placeMeatInPLate(meat);
}

void ItemManager::itemIsInBin(int number) {
  Table* level = table.get();
  if (!level) {
    platform::log("ItemManager " + objectName(*this) + ": no table, bin report " +
                  std::to_string(number) + " lost");
    return;
  }
  level->setSideTargetStatus(number);
}

void ItemManager::instantCookPowerUp() {
  const std::vector<platform::Ref<Item>> list = items;
  for (const auto& ref : list)
    if (Item* item = ref.get()) item->activeInstantCooking();
}

void ItemManager::activeInstantCooking() {
  // Goes through the virtual instantCookPowerUp, so an override of that method changes both entry
  // points.
  instantCookPowerUp();
}

void ItemManager::placeItemInPlate(platform::Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log("ItemManager: an add-on sent to the plates is gone");
    return;
  }
  Table* level = table.get();
  if (!level) {
    platform::log("ItemManager " + objectName(*this) + ": no table, add-on " + objectName(*piece) +
                  " dropped");
    dropCopy(*piece);
    return;
  }
  level->placeItemsInPlate(item);
}

void ItemManager::trashItem(platform::Ref<KitchenPiece> item) {
  if (!item) {
    platform::log("ItemManager: a piece sent to the bin is gone");
    return;
  }
  Table* level = table.get();
  if (!level) {
    platform::log("ItemManager " + objectName(*this) + ": no table, piece not thrown away");
    return;
  }
  level->trashItem(item);
}
