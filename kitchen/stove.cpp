#include "kitchen/stove.h"

#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

std::string objectName(const platform::Component& c) {
  return c.gameObject() ? c.gameObject()->name() : std::string("(no object)");
}

platform::Image* pictureOf(platform::GameObject* object) {
  return object ? object->getComponent<platform::Image>() : nullptr;
}

// The objects whose tweens make up what a stove shows: the piece and its first child, the ring and
// its first child, each with its picture.
struct StoveParts {
  platform::GameObject* piece = nullptr;
  platform::GameObject* pieceChild = nullptr;
  platform::GameObject* ring = nullptr;
  platform::GameObject* ringChild = nullptr;
};

StoveParts partsOf(const Stove& stove) {
  StoveParts p;
  if (CookingItem* item = stove.itemOnStove.get()) {
    p.piece = item->gameObject();
    if (p.piece) p.pieceChild = p.piece->firstChild();
  }
  p.ring = stove.timer.get();
  if (p.ring) p.ringChild = p.ring->firstChild();
  return p;
}

}  // namespace

// ---------------------------------------------------------------- Stove

void Stove::disableSmoke() {
  for (const auto& ref : smoke)
    if (platform::GameObject* s = ref.get()) s->setActive(false);
}

void Stove::stopGame() {
  auto& tweens = engine().tweens();
  const StoveParts p = partsOf(*this);
  auto pause = [&](platform::GameObject* o) {
    if (!o) return;
    tweens.pause(o);
    if (platform::Image* img = pictureOf(o)) tweens.pause(img);
  };
  pause(p.piece);
  pause(p.pieceChild);
  pause(p.ring);
  pause(p.ringChild);
}

void Stove::resumeGame() {
  // The piece and the ring go back to the start of the step they were in (delays included) and
  // run it again. A rewind alone would leave them paused at that start for good, so they are
  // played on from there; the piece's own picture, which is not rewound, plays on where stopGame
  // held it (the cook ends when its fade ends).
  auto& tweens = engine().tweens();
  const StoveParts p = partsOf(*this);
  auto rewindAndPlay = [&](const platform::TweenQuery& q) {
    tweens.rewind(q, true);
    tweens.play(q);
  };
  if (p.piece) {
    rewindAndPlay(p.piece);
    if (platform::Image* img = pictureOf(p.piece)) tweens.play(img);
  }
  if (p.pieceChild) {
    rewindAndPlay(p.pieceChild);
    if (platform::Image* img = pictureOf(p.pieceChild)) rewindAndPlay(img);
  }
  if (p.ring) {
    rewindAndPlay(p.ring);
    if (platform::Image* img = pictureOf(p.ring)) rewindAndPlay(img);
  }
  if (p.ringChild) {
    rewindAndPlay(p.ringChild);
    if (platform::Image* img = pictureOf(p.ringChild)) rewindAndPlay(img);
  }
}

void Stove::DoActiveItems() {
  platform::GameObject* object = gameObject();
  if (!object) return;
  const GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    platform::log("Stove " + objectName(*this) + ": no GameEconomy, level gate skipped");
    return;
  }
  if (economy->levelNumber < unlockAtLevlel) {
    if (platform::GameObject* lock = lockOfStove.get())
      lock->setActive(true);
    else
      object->setActive(false);
    // A stove under its lock (or hidden) takes no pieces, whatever its bought count said.
    isLocked = true;
    isFree = false;
    return;
  }
  object->setActive(true);
  isLocked = false;
  isFree = !itemOnStove;  // a stove holding a piece is not free
  if (platform::GameObject* lock = lockOfStove.get()) lock->setActive(false);
}

void Stove::doFreeStoves() {
  hasDoneCook = false;
  isFree = true;
  auto& tweens = engine().tweens();
  const StoveParts p = partsOf(*this);
  if (p.ring) {
    if (platform::Image* img = pictureOf(p.ringChild)) tweens.kill(img);
    tweens.kill(p.ring);
    if (platform::Image* img = pictureOf(p.ring)) tweens.kill(img);
    p.ring->setActive(false);
  }
  disableSmoke();
  if (p.ring) p.ring->setLocalScale(0.7f);
  if (p.piece) {
    tweens.kill(p.piece);
    if (platform::Image* img = pictureOf(p.piece)) tweens.kill(img);
    if (p.pieceChild) {
      tweens.kill(p.pieceChild);
      if (platform::Image* img = pictureOf(p.pieceChild)) tweens.kill(img);
    }
  }
  itemOnStove.reset();
}

// ---------------------------------------------------------------- StoveManager

void StoveManager::placeItemOnStove(platform::Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log("StoveManager: a raw piece sent to the stoves is gone");
    return;
  }
  // Restaurant 1's pairs: steak stoves take steaks, ribs stoves take ribs.
  const bool isSteak = KitchenKinds::isA(item, KitchenKinds::Table1_Steak);
  const bool isRibs = KitchenKinds::isA(item, KitchenKinds::Table1_Ribs);
  const std::vector<platform::Ref<Stove>> list = stoves;
  for (const auto& ref : list) {
    Stove* stove = ref.get();
    if (!stove) continue;
    const bool suits = (isSteak && KitchenKinds::isA(stove, KitchenKinds::Table1_SteakStove)) ||
                       (isRibs && KitchenKinds::isA(stove, KitchenKinds::Table1_RibsStove));
    if (!suits || !stove->isFree || stove->isLocked) continue;
    services::SoundManager::get().itemTapSound(1);
    stove->getItem(item);
    return;
  }
  // No stove takes it: the clone goes, the raw tray stays.
  if (platform::GameObject* o = piece->gameObject()) engine().destroy(o);
}

void StoveManager::noBurntPowerUp() {
  for (const auto& ref : stoves)
    if (Stove* s = ref.get()) s->noBurnMode = true;
}

void StoveManager::activeInstantCooking() {
  for (const auto& ref : stoves)
    if (Stove* s = ref.get()) s->isInstantCook = true;
}

void StoveManager::upgradeStoves() {
  const std::vector<platform::Ref<Stove>> list = stoves;
  for (const auto& ref : list)
    if (Stove* s = ref.get()) s->upgradeItems();
}

void StoveManager::stopGame() {
  const std::vector<platform::Ref<Stove>> list = stoves;
  for (const auto& ref : list)
    if (Stove* s = ref.get()) s->stopGame();
}

void StoveManager::resumeGame() {
  const std::vector<platform::Ref<Stove>> list = stoves;
  for (const auto& ref : list)
    if (Stove* s = ref.get()) s->resumeGame();
}

void StoveManager::itemIsBurnt(int number) {
  Table* level = table.get();
  if (!level) {
    platform::log("StoveManager " + objectName(*this) + ": no table, burn report " +
                  std::to_string(number) + " lost");
    return;
  }
  level->setSideTargetStatus(number);
}

void StoveManager::doFreeStoves() {
  const std::vector<platform::Ref<Stove>> list = stoves;
  for (const auto& ref : list)
    if (Stove* s = ref.get()) s->doFreeStoves();
}
