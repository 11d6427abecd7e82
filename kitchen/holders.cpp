// Ready items, their holders, the holder manager and the order pictures.
#include "kitchen/holders.h"

#include <string>
#include <string_view>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/kitchen_kinds.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

#if __has_include("kitchen/tutorial.h")
#include "kitchen/tutorial.h"
// Defined only when the tutorial header is found. sendToppingStep tests it, so this file also
// compiles without Tutorial, and the topping steps then do nothing.
#define BRAZZO_KITCHEN_HAS_TUTORIAL 1
#endif

namespace {

// Destroys the whole game object, not just the script on it. A null piece or one without an object
// is ignored, so callers need no test of their own.
void destroyPiece(KitchenPiece* piece) {
  if (piece && piece->gameObject()) piece->engine().destroy(piece->gameObject());
}

// The level being played, or nothing when the scene has no game economy object.
bool playedLevel(int& level) {
  // On false, `level` is left as it was, so a caller must test the result before using the number.
  if (!GameEconomy::instance) return false;
  level = GameEconomy::instance->levelNumber;
  return true;
}

// Sends a topping's tutorial step when the level being played is the step's level.
void sendToppingStep(int onLevel, const std::string& id) {
  // The level must match exactly, which lets callers send several steps in a row and have at most
  // one pass.
  int level = 0;
  if (!playedLevel(level) || level != onLevel) return;
#ifdef BRAZZO_KITCHEN_HAS_TUTORIAL
  if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
#else
  (void)id;
#endif
}

}  // namespace

// ---------------------------------------------------------------- ReadyToServeItems

void ReadyToServeItems::autoServePowerUpisActive() {
  isClickable = false;
  isAutoServeOn = true;
}

// The item tests its own flag, so offering one that has not been given the booster does nothing.
void ReadyToServeItems::serveOrderAuto() {
  if (isAutoServeOn) serveOrder();
}

// ---------------------------------------------------------------- ReadyToServeItemHolder

void ReadyToServeItemHolder::placeItemOnPosition(platform::Ref<KitchenPiece> item) {
  // Claims the holder at once but fills it only when the trip ends. In between, isFree is false
  // and itemInHolder is empty, a state the other methods here treat as "nothing to serve or top
  // yet".
  KitchenPiece* piece = item.get();
  if (!piece || !piece->gameObject()) return;
  auto* product = piece->as<ReadyToServeItems>();
  if (!product) {
    platform::log("ReadyToServeItemHolder " + name() + ": " + piece->name() +
                  " is not a ready item, destroyed");
    destroyPiece(piece);
    return;
  }
  // Busy at once, so that the next copy of the same run looks further; what the holder held
  // before is gone, and nothing is held until this product arrives.
  isFree = false;
  // Also needed for the arrival: the callback refuses the product if itemInHolder is still set.
  itemInHolder.reset();

  platform::GameObject* object = product->gameObject();
  // During the trip the product sits beside the holder, under the same parent; it becomes the
  // holder's child only on arrival. The scale is set to 1 after each change of parent.
  if (platform::GameObject* parent = gameObject()->parent()) object->setParent(parent);
  object->setLocalScale(1);

  auto& tw = engine().tweens();
  platform::Sequence trip = tw.sequence();
  // The legs run one after the other, each lasting reachingTime: at 0.3 the trip takes 0.6 s, or
  // 0.3 s if one position is missing. With both missing, only the callback is left in the
  // sequence.
  for (size_t leg = 0; leg < 2; ++leg) {
    platform::GameObject* to = leg < positionOfItem.size() ? positionOfItem[leg].get() : nullptr;
    if (!to) {
      platform::log("ReadyToServeItemHolder " + name() + ": no position " + std::to_string(leg) +
                    ", that leg is skipped");
      continue;
    }
    // The target is read now, while the sequence is being built, so a waypoint that moves later is
    // not followed.
    trip.append(tw.move(object, to->position(), reachingTime));
  }
  // The callback runs after this method has returned, when either object may be gone, so it keeps
  // references and tests each one instead of using raw pointers.
  platform::Ref<ReadyToServeItemHolder> self(this);
  platform::Ref<ReadyToServeItems> arriving(product);
  trip.appendCallback([self, arriving] {
    ReadyToServeItems* p = arriving.get();
    if (!p) return;
    ReadyToServeItemHolder* holder = self.get();
    if (!holder) {
      // The holder went while the product was on its way: nothing can ever serve it.
      destroyPiece(p);
      return;
    }
    // Served while it was still moving in: it is on its way to its customer, who frees the
    // holder. Nor is a holder that was freed or filled meanwhile given a second product.
    if (p->isSentToCustomer || holder->isFree || holder->itemInHolder) return;
    p->gameObject()->setParent(holder->gameObject());
    p->gameObject()->setLocalScale(1);
    // Set before the offer below, so that whatever serving runs already finds the product in its
    // holder.
    holder->itemInHolder = p;
    if (holder->isAutoServeOn) {
      // A product made before the booster came on does not carry it yet.
      if (!p->isAutoServeOn) p->autoServePowerUpisActive();
      if (holder->servesOnArrival) p->serveOrderAuto();
    }
  });
}

// The flag stays on the holder for later arrivals, which pick it up in the trip's callback. Only a
// product already held is told here.
void ReadyToServeItemHolder::autoServePowerUpisActive() {
  isAutoServeOn = true;
  if (auto* item = itemInHolder.get()) item->autoServePowerUpisActive();
}

void ReadyToServeItemHolder::serveItemInHolders() {
  auto* item = itemInHolder.get();
  if (item && isAutoServeOn) item->serveOrderAuto();
}

// Expects an empty holder: isFree is set without a look at itemInHolder, and the arrival callback
// gives up on a holder that is free.
void ReadyToServeItemHolder::upgradeHolders() {
  gameObject()->setActive(true);
  isFree = true;
  isLocked = false;
  isOpened = true;
}

// With unlockLevelNo 5, level 4 hides the holder and level 5 shows it. It has to come after
// upgradeHolders, which shows the object unconditionally and would undo the gate.
void ReadyToServeItemHolder::DoActiveItems() {
  int level = 0;
  if (!playedLevel(level)) {
    platform::log("ReadyToServeItemHolder " + name() + ": no game economy, level gate skipped");
    return;
  }
  gameObject()->setActive(level >= unlockLevelNo);
}

// ---------------------------------------------------------------- ReadyToServeItemHolderManager

void ReadyToServeItemHolderManager::upgradeHolders() {
  for (const auto& holder : readyToServeHolder) {
    if (auto* h = holder.get()) h->upgradeHolders();
  }
}

void ReadyToServeItemHolderManager::autoServePowerUpisActive() {
  for (const auto& holder : readyToServeHolder) {
    if (auto* h = holder.get()) h->autoServePowerUpisActive();
  }
}

void ReadyToServeItemHolderManager::serveItemsInHolder() {
  for (const auto& holder : readyToServeHolder) {
    if (auto* h = holder.get()) h->serveItemInHolders();
  }
}

// The product's class first picks the holder class from the table, then the list is searched in
// order. If holder 0 is busy and holder 1 free, holder 1 takes it; placeItemOnPosition clears
// isFree at once, so a second product sent straight after looks further.
void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(
    platform::Ref<KitchenPiece> readyToServeItem) {
  KitchenPiece* product = readyToServeItem.get();
  if (!product) return;
  // Which holder class takes which product class.
  struct Kind {
    std::string_view product;
    std::string_view holder;
  };
  static constexpr Kind kKinds[] = {
      {KitchenKinds::Table00_CofeeCup, KitchenKinds::Table00_CofeeHolder},
      {KitchenKinds::Table1_Juice, KitchenKinds::Tabl1_JuiceHolder},
      {KitchenKinds::Table1_Cake, KitchenKinds::Tabl1_CakeHolder},
  };
  for (const Kind& kind : kKinds) {
    if (!KitchenKinds::isA(product, kind.product)) continue;
    for (const auto& holder : readyToServeHolder) {
      ReadyToServeItemHolder* h = holder.get();
      // A holder that was not opened is kept out by isFree, which starts false, since isLocked
      // starts false too.
      if (h && KitchenKinds::isA(h, kind.holder) && h->isFree && !h->isLocked) {
        h->placeItemOnPosition(readyToServeItem);
        return;
      }
    }
    // The first matching row settles the kind; when its holders are all taken, the product falls
    // through to be destroyed.
    break;
  }
  destroyPiece(product);
}

void ReadyToServeItemHolderManager::placeItemInIceCream(platform::Ref<KitchenPiece> item) {
  KitchenPiece* topping = item.get();
  if (!topping) return;
  if (KitchenKinds::isA(topping, KitchenKinds::Table3_IceCreamAdon)) {
    for (const auto& holder : readyToServeHolder) {
      ReadyToServeItemHolder* h = holder.get();
      // The reverse of the test for placing products: a topping needs a busy holder, because only
      // that one can have a cup.
      if (!h || h->isFree || !KitchenKinds::isA(h, KitchenKinds::Table3_Ice_Cream_CupHolder)) {
        continue;
      }
      // A cup still on its way in is not held yet.
      ReadyToServeItems* held = h->itemInHolder.get();
      if (!KitchenKinds::isA(held, KitchenKinds::Table3_Ice_Cream)) continue;
      // Being of the right class is not enough; the topping goes in through the hook. A cup
      // without it is logged and the search moves on to the next holder.
      auto* cup = dynamic_cast<IceCreamToppingHook*>(held);
      if (!cup) {
        platform::log("ReadyToServeItemHolderManager: " + held->name() +
                      " takes no topping (no ice-cream hook)");
        continue;
      }
      if (cup->hasTopping()) continue;
      // At most one of the three goes out, chosen by level and not by topping: at level 74 only
      // "T3_C3" is sent.
      sendToppingStep(66, "T3_C2");
      sendToppingStep(74, "T3_C3");
      sendToppingStep(80, "T3_C4");
      cup->addAdon(item);
      return;
    }
  }
  destroyPiece(topping);
}

// Each vegetable has its own slot, and the first skewer with that slot open takes it. If the first
// skewer refuses a tomato and the second accepts one, the tomato goes to the second, even when the
// first still has room for an onion.
void ReadyToServeItemHolderManager::placeItemInSkewer(platform::Ref<KitchenPiece> item) {
  KitchenPiece* vegetable = item.get();
  if (!vegetable) return;
  if (KitchenKinds::isA(vegetable, KitchenKinds::Table3_SkewerAdon)) {
    for (const auto& holder : readyToServeHolder) {
      ReadyToServeItemHolder* h = holder.get();
      if (!h || h->isFree || !KitchenKinds::isA(h, KitchenKinds::Table3_SkewerHolder)) continue;
      ReadyToServeItems* held = h->itemInHolder.get();
      if (!KitchenKinds::isA(held, KitchenKinds::Table3_Skewer)) continue;
      auto* skewer = dynamic_cast<SkewerAdOnHook*>(held);
      if (!skewer) {
        platform::log("ReadyToServeItemHolderManager: " + held->name() +
                      " takes no vegetable (no skewer hook)");
        continue;
      }
      if (KitchenKinds::isA(vegetable, KitchenKinds::Table3_SkwerTomato) && skewer->canAddAdOn1()) {
        sendToppingStep(64, "T3_D2");
        skewer->adAdon1(item);
        return;
      }
      if (KitchenKinds::isA(vegetable, KitchenKinds::Table3_SkewerCucumber) &&
          skewer->canAddAdOn2()) {
        sendToppingStep(76, "T3_D4");
        skewer->adAdon2(item);
        return;
      }
      if (KitchenKinds::isA(vegetable, KitchenKinds::Table3_SkewrOnion) && skewer->canAddAdOn3()) {
        sendToppingStep(72, "T3_D3");
        skewer->adAdon3(item);
        return;
      }
    }
  }
  // Reached by a piece that is no skewer vegetable and by one that no held skewer accepts. An
  // accepted one has already returned above.
  destroyPiece(vegetable);
}

// ---------------------------------------------------------------- OrderImagesHandler

void OrderImagesHandler::LoadOrderImages() {
  // Both the book and the economy are needed: the economy's gpNumber tells the book which table to
  // load. Without either, the book's list is not rebuilt.
  ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log("OrderImagesHandler " + name() + ": no recipe book, order pictures not loaded");
    return;
  }
  if (!GameEconomy::instance) {
    platform::log("OrderImagesHandler " + name() + ": no game economy, order pictures not loaded");
    return;
  }
  book->loadTableStuff(GameEconomy::instance->gpNumber);
}

bool OrderImagesHandler::pictureOfLevel(std::string& picture,
                                        const std::vector<std::string>& sprites, int level,
                                        std::string_view what) {
  // With three sprites, levels 0 to 2 are accepted and level 3 is refused; an empty list refuses
  // every level. Callers may ignore the result if keeping the old picture is acceptable.
  if (level < 0 || static_cast<size_t>(level) >= sprites.size()) {
    platform::log("OrderImagesHandler: no picture of " + std::string(what) + " for level " +
                  std::to_string(level) + " (" + std::to_string(sprites.size()) +
                  " given), the picture is kept");
    return false;
  }
  picture = sprites[static_cast<size_t>(level)];
  return true;
}
