// Machines that make ready items, and their manager.
#include "kitchen/maker.h"

#include <string>

#include "data/game_economy.h"
#include "kitchen/holders.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace {

// How long a product brought to a machine takes to slide to its centre.
constexpr double kSlideToMachineSeconds = 0.1;

void destroyPiece(KitchenPiece* piece) {
  if (piece && piece->gameObject()) piece->engine().destroy(piece->gameObject());
}

}  // namespace

// ---------------------------------------------------------------- Maker

void Maker::autoServePowerUpisActive() {
  if (auto* item = readyToServeItem.get()) item->autoServePowerUpisActive();
}

void Maker::GetItemForCooking(platform::Ref<ReadyToServeItems> item) {
  ReadyToServeItems* product = item.get();
  if (!product || !product->gameObject()) return;
  // A machine that is working keeps the template of the run under way: the run's end copies it,
  // so forgetting it here would leave the run with nothing to hand out.
  if (isWorking) {
    destroyPiece(product);
    return;
  }
  platform::GameObject* object = product->gameObject();
  object->setParent(gameObject());
  engine().tweens().moveLocal(object, platform::Vec3{}, kSlideToMachineSeconds);
  readyToServeItem = product;
  startMaker();
}

void Maker::DoActiveItems() {
  if (!GameEconomy::instance) {
    platform::log("Maker " + name() + ": no game economy, level gate skipped");
    return;
  }
  gameObject()->setActive(GameEconomy::instance->levelNumber >= unlockAtLevel);
}

// ---------------------------------------------------------------- MakerManager

void Maker::startByItself() {
  waitsForUnlock_ = isLocked;
  if (!isLocked) startMaker();
}

void Maker::afterLevelStart() {
  if (!waitsForUnlock_ || isLocked) return;
  waitsForUnlock_ = false;
  startMaker();
}

void MakerManager::afterLevelStart() {
  for (const auto& maker : makers) {
    if (auto* m = maker.get()) m->afterLevelStart();
  }
}

void MakerManager::upgradeMakers() {
  for (const auto& maker : makers) {
    if (auto* m = maker.get()) m->upgradeItem();
  }
}

void MakerManager::stopGame() {
  for (const auto& maker : makers) {
    if (auto* m = maker.get()) m->stopGame();
  }
}

void MakerManager::resumeGame() {
  for (const auto& maker : makers) {
    if (auto* m = maker.get()) m->resumeGame();
  }
}

void MakerManager::activeInstantMaking() {
  for (const auto& maker : makers) {
    if (auto* m = maker.get()) m->instantMaking = true;
  }
}

void MakerManager::autoServePowerUpisActive() {
  for (const auto& maker : makers) {
    if (auto* m = maker.get()) m->autoServePowerUpisActive();
  }
}

void MakerManager::sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readytoServeItem) {
  KitchenPiece* product = readytoServeItem.get();
  if (!product) return;
  if (auto* t = table.get()) {
    t->sendReadyToServeItemOnPosition(readytoServeItem);
    return;
  }
  // A fresh copy that no holder can ever take would sit on the machine for good.
  platform::log("MakerManager " + name() + ": no table, product " + product->name() + " destroyed");
  destroyPiece(product);
}

void MakerManager::placeItemInPlate(platform::Ref<KitchenPiece> readytoServeItemClone) {
  if (!readytoServeItemClone) return;
  if (auto* t = table.get()) {
    t->placeItemsInPlate(readytoServeItemClone);
  } else {
    platform::log("MakerManager " + name() + ": no table for placeItemInPlate");
  }
}

void MakerManager::placeCookingItemInPlate(platform::Ref<KitchenPiece> cone) {
  if (!cone) return;
  if (auto* t = table.get()) {
    t->placeCookingItemInPlate(cone);
  } else {
    platform::log("MakerManager " + name() + ": no table for placeCookingItemInPlate");
  }
}

void MakerManager::glassFilled() {
  if (auto* t = table.get()) t->glassFilled();
}
