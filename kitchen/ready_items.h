#pragma once
// The machine runs and ready items every restaurant's machines have in common.
//
// A machine run shows its ring, and at its end copies of the machine's product (its template) are
// dressed as served products and handed to the maker manager, which sends each to a holder. A
// ready item is named after its ingredient and dressed by its machine's stored level; once
// served it frees its holder and goes. What each machine makes per run, how long it takes and
// what it shows while working stays with the machine.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace stations {

inline constexpr double kRingPopSeconds = 0.2;
inline constexpr double kRingShrinkSeconds = 0.1;
// The size a product is handed out at; its holder gives it its final look.
inline constexpr float kCopyScale = 0.5f;

// The ring of a run: shown empty, popped through `firstPop` and `secondPop` while it fills over
// the making time (the pop and the fill run side by side), then shrunk to 0.7 and hidden;
// `hidden` runs then.
inline void runRing(Maker& maker, float firstPop, float secondPop, double seconds,
                    std::function<void()> hidden = {}) {
  platform::GameObject* ring = maker.timer.get();
  if (!ring) return;
  auto& tweens = maker.engine().tweens();
  platform::Image* fill = picture_lists::imageOf(ring->child(0));
  if (fill) fill->setFillAmount(0);
  ring->setActive(true);
  tweens.sequence()
      .append(tweens.scale(ring, firstPop, kRingPopSeconds))
      .append(tweens.scale(ring, secondPop, kRingPopSeconds));
  platform::Ref<platform::GameObject> ringRef(ring);
  platform::Sequence after = tweens.sequence();
  if (fill)
    after.append(platform::fillTo(fill, 1, seconds));
  else
    after.append(waitOn(tweens, ring, seconds));
  after.append(tweens.scale(ring, 0.7f, kRingShrinkSeconds))
      .appendCallback([ringRef, hidden = std::move(hidden)] {
        if (platform::GameObject* r = ringRef.get()) r->setActive(false);
        if (hidden) hidden();
      });
}

// The serving fields a copy carries over from its template.
inline void copyServingFields(const ReadyToServeItems& from, ReadyToServeItems& to,
                              const platform::GameObject& fromRoot, platform::GameObject& toRoot) {
  to.orderNames = from.orderNames;
  to.idOfProduct = from.idOfProduct;
  to.priceOfServingItem = from.priceOfServingItem;
  to.nameOfItem = from.nameOfItem;
  to.isClickable = from.isClickable;
  to.isAutoServeOn = from.isAutoServeOn;
  to.unlockParticles = object_copies::counterpartRef(fromRoot, toRoot, from.unlockParticles);
  to.unlockLevelNo = from.unlockLevelNo;
  to.isDrink = from.isDrink;
  to.byDefaultUnlock = from.byDefaultUnlock;
  to.hasTicket = from.hasTicket;
  to.eventTicket = object_copies::counterpartRef(fromRoot, toRoot, from.eventTicket);
  to.ticketMovePos = from.ticketMovePos;
  to.mainItemName = from.mainItemName;
  to.maker = from.maker;
  to.upgradeImages = from.upgradeImages;
  to.upgradeTableImages = from.upgradeTableImages;
  to.servingImage = from.servingImage;
  to.unlockNumber = from.unlockNumber;
}

// A fresh copy dressed as a served product: its serving picture at native size, taking taps,
// what grew inside the machine hidden, shown at kCopyScale.
inline void dressServedCopy(ReadyToServeItems& copy) {
  platform::GameObject* object = copy.gameObject();
  platform::Image* picture = picture_lists::imageOf(object);
  if (picture) picture->setSprite(copy.servingImage);
  if (platform::GameObject* inside = object->firstChild()) inside->setActive(false);
  object->setActive(true);
  object->setLocalScale(kCopyScale);
  if (picture) {
    picture->setNativeSize();
    picture->setRaycastTarget(true);
  }
}

// Hands a fresh copy to the maker manager; without one the copy would sit on the machine for good.
inline void handOut(Maker& maker, ReadyToServeItems& copy) {
  if (MakerManager* manager = maker.makerManager.get()) {
    manager->sendReadyToServeItemOnPosition(&copy);
    return;
  }
  platform::log(who(maker) + ": no maker manager, copy dropped");
  maker.engine().destroy(copy.gameObject());
}

// orderNames = {ingredient} and the order id the restaurant's recipe lookup gives it.
inline void nameItem(ReadyToServeItems& item, std::string_view ingredient, RecipeLookup lookup) {
  item.orderNames = {std::string(ingredient)};
  item.idOfProduct = recipeId(item.orderNames, lookup, ProductsGame::kGarbage,
                              "No recipe book: a ready item stays unnamed");
}

// The same with the recipe book of restaurant 0 or 1.
inline void nameItem(ReadyToServeItems& item, std::string_view ingredient, bool restaurant0) {
  item.orderNames = {std::string(ingredient)};
  item.idOfProduct =
      recipeId(item.orderNames, restaurant0, "No recipe book: a ready item stays unnamed");
}

// Pictures of a ready item by its machine's level: serving picture, own picture and, when given,
// the picture of what is inside it (its first child). `unlockNumber` keeps the level.
inline void dressByLevel(ReadyToServeItems& item, int level,
                         const std::vector<std::string>* inside) {
  const std::string name = who(item);
  item.unlockNumber = level;
  picture_lists::pick(item.servingImage, item.upgradeTableImages, level, name + " serving");
  platform::Image* own = picture_lists::imageOf(item.gameObject());
  picture_lists::show(own, item.upgradeImages, level, name);
  if (inside) {
    if (platform::Image* picture = picture_lists::imageOf(item.gameObject()->firstChild())) {
      picture_lists::show(picture, *inside, level, name + " inside");
      picture->setNativeSize();
    }
  }
  if (own) own->setNativeSize();
}

// A served item: its holder is free again and the item goes.
inline void leaveHolder(OrderServingScript& item, ReadyToServeItemHolder* holder) {
  item.isSentToCustomer = false;
  if (holder) holder->isFree = true;
  item.engine().destroy(item.gameObject());
}

// The holder opens once the level stored under `levelKey` reaches its rank (unlockNumber).
inline void openByStoredLevel(ReadyToServeItemHolder& holder, std::string_view levelKey) {
  if (storedLevel(levelKey) >= holder.unlockNumber) holder.ReadyToServeItemHolder::upgradeHolders();
}

}  // namespace stations
