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
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace stations {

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
