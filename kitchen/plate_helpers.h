#pragma once
// What the restaurants' plates do alike: serving through their manager, the double tap that
// throws a plate away, and the unlock by the bought count.
#include <string>
#include <string_view>

#include "data/game_economy.h"
#include "kitchen/plate_manager.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tapping_items.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace stations {

// The first steps of a cooked main item going onto the plate: the tap sound, its stove freed, the
// plate's own id first in orderNames and the main item placed, the piece and its first child at
// positionOfItems, the piece taking no taps. Returns the piece, or null (logged) when `item` is
// gone or no cooking item.
inline CookingItem* takeMainItem(Plate& plate, const platform::Ref<KitchenPiece>& item) {
  auto* piece = pieceAs<CookingItem>(item);
  if (!piece) {
    platform::log(who(plate) +
                  (item ? ": the main item is no cooking item" : ": the main item is gone"));
    return nullptr;
  }
  services::SoundManager::get().itemTapSound(1);
  piece->doFreeStove();
  plate.orderNames.push_back(plate.nameOfItem);
  plate.isMainItemPlaced = true;
  platform::GameObject* object = piece->gameObject();
  platform::GameObject* child = object->firstChild();
  if (platform::GameObject* place = plate.positionOfItems.get()) {
    object->setPosition(place->position());
    if (child) child->setPosition(place->position());
  }
  if (auto* image = object->getComponent<platform::Image>()) image->setRaycastTarget(false);
  return piece;
}

// Offers the plate to the customers (through its manager) once the main item lies on it.
inline void serveThroughManager(Plate& plate, PlateManager* manager) {
  if (!plate.isMainItemPlaced) return;
  if (manager) {
    manager->clickedOnPlate(&plate);
    return;
  }
  platform::log(who(plate) + ": no plate manager, not served");
}

// A tap that no customer wanted: the second one within the double-tap window throws the plate in
// the bin (the plate takes no taps until it is back) and reports the bin status; the window
// restarts either way (only while the plate is shown).
inline void countUnmatchedTap(Plate& plate, PlateManager* manager) {
  plate.doubleTap += 1;
  if (plate.doubleTap > 1) {
    if (manager) {
      services::SoundManager::get().trashSound(1);
      // The plate takes taps again when it is freed.
      if (auto* image = plate.gameObject()->getComponent<platform::Image>())
        image->setRaycastTarget(false);
      manager->trashItem(&plate);
      if (const GameEconomy* economy = GameEconomy::instance)
        manager->itemIsInBin(economy->binStatusNumber);
    } else {
      // Without the manager nothing would bring the plate back: keep it as it is.
      platform::log(who(plate) + ": no plate manager, not thrown away");
    }
  }
  plate.stopDoubleTapCoroutine();
  plate.startDoubleTapCoroutine();
}

// Unlocked (its parent shown) once the stored count under `countKey` reaches its unlockedNumber;
// nameOfItem = `ownId`.
inline void unlockPlateByCount(Plate& plate, std::string_view countKey, std::string_view ownId) {
  if (platform::prefs().getInt(countKey, 0) >= plate.unlockedNumber) {
    plate.isLocked = false;
    if (platform::GameObject* parent = plate.gameObject()->parent()) parent->setActive(true);
  }
  plate.nameOfItem = std::string(ownId);
}

}  // namespace stations
