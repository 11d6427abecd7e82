/*
 * Moves the burger line's pieces from tray to stove to plate. The managers of both class sets are
 * thin overrides that pass their set's classes to shared templates; each template walks the
 * manager's list in order and hands the piece to the first station that passes its tests. Raw
 * patties and add-ons that find no place are destroyed, while a cooked patty is left alone.
 * Tutorial steps are chosen by the played level and go out just before the piece is placed.
 */
#include "restaurants/burger_steak/table0_line.h"

#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "restaurants/burger_steak/table0_items.h"
#include "restaurants/burger_steak/table0_plates.h"
#include "restaurants/burger_steak/table0_stoves.h"

using platform::GameObject;
using platform::Ref;

namespace {

// Without a GameEconomy the level is 0, which introduces no burger step, so placing goes on
// without hints.
int economyLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

// The level as the table knows it; the store's when the manager has no table.
int tableLevel(const PlateManager& manager) {
  if (const Table* table = manager.table.get()) return table->levelNumber;
  return economyLevel();
}

// An empty id, as table0BurgerStep gives for level 2, stops here, so callers need not test for it.
void sendStep(std::string_view id) {
  if (id.empty()) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(std::string(id));
}

void destroyPiece(const platform::Component& manager, KitchenPiece* piece) {
  if (GameObject* o = piece ? piece->gameObject() : nullptr) manager.engine().destroy(o);
}

// ---------------------------------------------------------------- stoves

template <class PattyStove, class Patty>
void pattyToStove(StoveManager& manager, const Ref<KitchenPiece>& item) {
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log(std::string(manager.typeName()) + ": a patty sent to the stoves is gone");
    return;
  }
  if (piece->as<Patty>()) {
    // Walking a copy of the list keeps the loop's references valid even if a call below changes
    // manager.stoves.
    const std::vector<Ref<Stove>> list = manager.stoves;
    for (const auto& ref : list) {
      auto* stove = dynamic_cast<PattyStove*>(ref.get());
      // A stove of another class fails the cast and is passed over like a busy or locked one.
      if (!stove || !stove->isFree || stove->isLocked) continue;
      services::SoundManager::get().itemTapSound(1);
      stove->getItem(item);
      return;
    }
  }
  // No stove takes it: the copy goes, the tray stays.
  destroyPiece(manager, piece);
}

// ---------------------------------------------------------------- plates

template <class BurgerPlateT>
void pattyToPlate(PlateManager& manager, bool& callGone, const Ref<KitchenPiece>& item) {
  if (!item) return;
  const std::vector<Ref<Plate>> list = manager.plates;
  for (const auto& ref : list) {
    auto* plate = dynamic_cast<BurgerPlateT*>(ref.get());
    // Slot 2 is the bun: a patty is refused until one lies on the plate, and refused again once a
    // patty does.
    if (!plate || !plate->isAdOn2Added || plate->isMainItemPlaced || plate->isLocked) continue;
    if (!callGone) sendStep(table0BurgerStep(economyLevel()));
    // Set on the first placement whatever the level, so the step goes out at most once for this
    // manager.
    callGone = true;
    plate->placeMainItemInPlate(item);
    return;
  }
  // No plate with a bun is free: the patty stays on its stove, where it may burn.
}

template <class BurgerPlateT, class Salad, class Bun, class Cheese, class Sauce>
void addOnToPlate(PlateManager& manager, const Ref<KitchenPiece>& item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  // The kinds are tested once, before the walk; a piece that is none of the four matches no plate
  // and ends at the destroy call below.
  const bool salad = piece->as<Salad>() != nullptr;
  const bool bun = piece->as<Bun>() != nullptr;
  const bool cheese = piece->as<Cheese>() != nullptr;
  const bool sauce = piece->as<Sauce>() != nullptr;
  const std::vector<Ref<Plate>> list = manager.plates;
  for (const auto& ref : list) {
    auto* plate = dynamic_cast<BurgerPlateT*>(ref.get());
    if (!plate) continue;
    if (salad && plate->canAdOn1Added()) {
      // The salad step goes by the table's own level, while the other add-on steps read
      // GameEconomy's.
      if (tableLevel(manager) == 3) sendStep("T0_B2");
      plate->adAdOn1(item);
      return;
    }
    // The bun needs only a free slot, so without this test a bun would land on a plate not yet
    // bought (hidden), once every bought plate holds one.
    if (bun && !plate->isLocked && plate->canAdOn2Added()) {
      // Sent for every bun placed, with no flag to stop repeats: on level 5 each bun sends
      // "T0_B3".
      sendStep(table0BurgerStep(economyLevel()));
      plate->adAdOn2(item);
      return;
    }
    if (cheese && plate->canAdOn3Added()) {
      if (economyLevel() == 5) sendStep("T0_B3");
      plate->adAdOn3(item);
      return;
    }
    if (sauce && plate->canAdOn4Added()) {
      if (economyLevel() == 7) sendStep("T0_B5");
      plate->adAdOn4(item);
      return;
    }
  }
  // The loop returns on success, so reaching this line means the copy was not taken.
  destroyPiece(manager, piece);
}

bool anyPlateHasSalad(const PlateManager& manager) {
  for (const auto& ref : manager.plates)
    if (const Plate* plate = ref.get(); plate && plate->isAdOn1Added) return true;
  return false;
}

}  // namespace

// The views point at string literals, so callers may keep them without copying.
std::string_view table0BurgerStep(int playedLevel) {
  switch (playedLevel) {
    case 1:
      return "T0_B1";
    case 3:
      return "T0_B2";
    case 5:
      return "T0_B3";
    case 7:
      return "T0_B5";
    default:
      return {};
  }
}

// ---------------------------------------------------------------- Table00_ItemManager_New

void Table00_ItemManager_New::upgradeItems() {
  ItemManager::upgradeItems();
  if (ReadyToServeItems* tray = chicken.get())
    tray->upgradeItem();
  else
    platform::log("Table00_ItemManager_New: no chicken tray to set up");
}

// ---------------------------------------------------------------- stove managers

void Table0_StoveManager_New::placeItemOnStove(Ref<KitchenPiece> item) {
  pattyToStove<Table0_PattyStove, Table0_Patty_Burger>(*this, item);
}

void Table00_StoveManager_New::placeItemOnStove(Ref<KitchenPiece> item) {
  pattyToStove<Table00_PattyStove, Table00PattyBurger>(*this, item);
}

// ---------------------------------------------------------------- plate managers

void Table0_PlateManager_New::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  pattyToPlate<Table0BurgerPlate>(*this, isCallGoneforTutorial, item);
}

void Table0_PlateManager_New::adAdOn(Ref<KitchenPiece> item) {
  addOnToPlate<Table0BurgerPlate, Table0TomatoSalad, Table0_BurgerBread, Table0Cheez, Table0Sauce>(
      *this, item);
}

bool Table0_PlateManager_New::isPlateFreeForPatty() {
  return anyPlateHasSalad(*this);
}

void Table00_PlateManager_New::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  pattyToPlate<Table00BurgerPlate>(*this, isCallGoneforTutorial, item);
}

void Table00_PlateManager_New::adAdOn(Ref<KitchenPiece> item) {
  addOnToPlate<Table00BurgerPlate, Table00TomatoSalad, Table00BurgerBread, Table00Cheez,
               Table00Sauce>(*this, item);
}

bool Table00_PlateManager_New::isPlateFreeForPatty() {
  return anyPlateHasSalad(*this);
}
