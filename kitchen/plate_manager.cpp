// The plate manager: restaurant 1's steak and ribs routing, and the spreads over every plate.
#include "kitchen/plate_manager.h"

#include <string>
#include <string_view>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using Kinds = KitchenKinds;

// The level being played; 0 when no level was read.
int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

// Does nothing when the scene has no tutorial, so callers send a step without checking first.
void sendStep(const std::string& id) {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(id);
}

// A key that was never stored reads as 0 and counts as off; only exactly 1 is on.
bool storedFlagIsOn(std::string_view key) {
  return platform::prefs().getInt(key, 0) == 1;
}

// The main-piece tutorial step of restaurant 1 for this level, or "" for none.
std::string steakStep(int level) {
  // Only level 16 asks the stored flag: with 1 stored it gives "T1_A1", with 0 it gives "" and no
  // step goes out. Levels 18 and 20 give their step whatever is stored.
  switch (level) {
    case 16:
      return storedFlagIsOn(GameConstants::table1SteakToturial) ? "T1_A1" : "";
    case 18:
      return "T1_A2";
    case 20:
      return "T1_A3";
    default:
      return "";
  }
}

// The ribs counterpart of steakStep, with its own flag, so on level 16 either kind, both or
// neither can have a step.
std::string ribsStep(int level) {
  switch (level) {
    case 16:
      return storedFlagIsOn(GameConstants::table1RibsToturial) ? "T1_B1" : "";
    case 19:
      return "T1_B2";
    case 22:
      return "T1_B3";
    default:
      return "";
  }
}

}  // namespace

void PlateManager::clickedOnPlate(platform::Ref<OrderServingScript> plateClicked) {
  if (!plateClicked) return;
  if (Table* t = table.get()) t->clickedOnItemForServing(plateClicked);
}

void PlateManager::upgradePlates() {
  // References that no longer resolve are skipped, so the list may have gaps.
  for (auto& plate : plates)
    if (Plate* p = plate.get()) p->upgradeItems();
}

void PlateManager::placeCookingItemInPlate(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  const bool isSteak = Kinds::isA(item, Kinds::Table1_Steak);
  const bool isRibs = Kinds::isA(item, Kinds::Table1_Ribs);
  // Any other kind of piece is left untouched, before a plate is looked at.
  if (!isSteak && !isRibs) return;

  for (auto& plate : plates) {
    Plate* p = plate.get();
    if (!p) continue;
    const bool suits = (isSteak && Kinds::isA(plate, Kinds::Table1_SteakPlate)) ||
                       (isRibs && Kinds::isA(plate, Kinds::Table1_RibsPlate));
    // List order decides: with the first steak plate occupied and the second locked, a steak goes
    // to the third.
    if (!suits || p->isMainItemPlaced || p->isLocked) continue;

    // The first steak or ribs placed on the tutorial levels of the kind sends its step once.
    bool& sent = isSteak ? isCallgoneforP1 : isCallgoneforP2;
    if (!sent) {
      const std::string step = isSteak ? steakStep(playedLevel()) : ribsStep(playedLevel());
      // The flag is set only when a step really goes out. An empty step leaves it false, so the
      // next piece asks again.
      if (!step.empty()) {
        sent = true;
        sendStep(step);
      }
    }
    p->placeMainItemInPlate(item);
    // Stops at the first fit, so one piece never lands on two plates.
    return;
  }
  // No free plate of its kind: the piece stays on its stove.
}

void PlateManager::adAdOn(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  // With no economy this is 0, which matches no tutorial level below, so add-ons are placed
  // without steps.
  const int level = playedLevel();

  for (auto& plate : plates) {
    Plate* p = plate.get();
    if (!p || !Kinds::isA(plate, Kinds::Table1_Plate)) continue;

    if (Kinds::isA(plate, Kinds::Table1_SteakPlate)) {
      if (Kinds::isA(item, Kinds::Table1_Salad_Lettuce) && p->canAdOn1Added()) {
        // Unlike the main piece, add-ons keep no sent flag: on level 20 the first steak, each
        // lettuce and each brown sauce placed all send "T1_A3".
        if (level == 18) sendStep("T1_A2");
        if (level == 20) sendStep("T1_A3");
        p->adAdOn1(item);
        // Leaving here also keeps the placed copy from being destroyed at the end.
        return;
      }
      if (Kinds::isA(item, Kinds::Table1_Sauce_Brown) && p->canAdOn2Added()) {
        if (level == 20) sendStep("T1_A3");
        p->adAdOn2(item);
        return;
      }
    } else if (Kinds::isA(plate, Kinds::Table1_RibsPlate)) {
      if (Kinds::isA(item, Kinds::Table1_Rib_Corn) && p->canAdOn1Added()) {
        if (level == 19) sendStep("T1_B2");
        if (level == 22) sendStep("T1_B3");
        p->adAdOn1(item);
        return;
      }
      if (Kinds::isA(item, Kinds::Table1_Sauce_Red) && p->canAdOn2Added()) {
        if (level == 22) sendStep("T1_B3");
        p->adAdOn2(item);
        return;
      }
    }
  }
  // No plate takes it: the copy goes; the add-on in the kitchen stays.
  if (platform::GameObject* copy = item->gameObject()) engine().destroy(copy);
}

// The number is passed on unchanged; countUnmatchedTap calls this right after trashItem.
void PlateManager::itemIsInBin(int number) {
  if (Table* t = table.get()) t->setSideTargetStatus(number);
}

void PlateManager::doFreePlates() {
  for (auto& plate : plates)
    if (Plate* p = plate.get()) p->doFreePlates();
}

void PlateManager::autoServePowerUpisActive() {
  for (auto& plate : plates)
    if (Plate* p = plate.get()) p->autoServePowerUpisActive();
}

void PlateManager::serveReadyItems() {
  for (auto& plate : plates)
    if (Plate* p = plate.get()) p->serveAutoITem();
}

// For a double-tapped plate, countUnmatchedTap has already switched its taps off before this call.
void PlateManager::trashItem(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  if (Table* t = table.get()) t->trashItem(item);
}
