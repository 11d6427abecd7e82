/*
 * Makes and serves the table's brownies, ice cream and pastries from template objects that stay in
 * the scene. startMaker animates the template while a batch runs, then endBatch clones it
 * copiesToMake times with copyOf and passes the clones to stations::handOut. The holder manager
 * picks a holder by the class of the piece, and the holder writes itself into the piece, which
 * serveOrder and onServingAction depend on. isWorking spans a whole batch and blocks a second
 * start. upgradeItem sets unlockNumber and copiesToMake, so it has to run before a batch is made.
 * Pastries skip makers and holders: the counter clones itself and serves the clone.
 */
#include "restaurants/bakery_asian_summer/table4_machines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/ready_items.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/screen_facts.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
using C = GameConstants;
using Economy = GameEconomy::Table4Economy;
namespace pictures = picture_lists;

namespace {

// The highest level the display cup has pictures for; the machine may be stored higher.
constexpr int kTopCupLevel = 2;

// A negative stored level counts as 0, so a batch is never smaller than one: level 0 gives 1
// brownie, level 2 gives 3.
int ovenLevel() {
  return std::max(0, storedLevel(C::upgradeTable4BrowniesOven));
}
int iceCreamLevel() {
  return std::max(0, storedLevel(C::upgradeTable4_IceCreamMaker));
}

void machinePicture(Maker& maker) {
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, maker.unlockNumber,
                 who(maker));
}

// The clip is decoration: a null object or one without an animator is passed over silently.
void playClip(GameObject* object) {
  if (auto* animator = object ? object->getComponent<platform::SpriteAnimator>() : nullptr)
    animator->play("Click Item");
}

// The one-ingredient name and the price of a ready item.
void nameReadyItem(ReadyToServeItems& item, std::string_view ingredient, KitchenValue price) {
  // The list is replaced, not extended, so repeated findId calls still look up exactly one
  // ingredient.
  item.orderNames = {std::string(ingredient)};
  if (const ProductsGame* book = ProductsGame::instance)
    item.idOfProduct = book->findIdsOfTable4(item.orderNames);
  else
    platform::log(who(item) + ": no recipe book, the item stays unnamed");
  item.priceOfServingItem = storedPrice(price, item.priceOfServingItem, item);
}

// A copy of `product` at `at` under `parent`, its class and fields carried over.
template <class T>
T* copyOf(const T& product, GameObject* parent, platform::Vec3 at) {
  const GameObject& from = *product.gameObject();
  T* made = nullptr;
  // The callback sets up the component on the copied object, and made carries that component out
  // of the lambda to the caller.
  object_copies::copyObjectTree(from, parent, at, [&](GameObject& o) {
    made = o.addComponent<T>();
    stations::copyServingFields(product, *made, from, o);
    made->table = product.table;
    // The requires tests let one template serve three classes: a block is compiled only for a type
    // that has the field, here the ice cream for this one and the brownies for the next.
    if constexpr (requires { made->fillingImage; }) {
      // The copy must refer to the image in its own tree. With the template's image it would empty
      // and refill along with the next batch on display.
      made->fillingImage = object_copies::counterpartRef(from, o, product.fillingImage);
      made->fillingSprite = product.fillingSprite;
    }
    if constexpr (requires { made->unCookedCookies; }) {
      made->unCookedCookies = product.unCookedCookies;
      // isRawItem starts as true, so it has to be cleared here; otherwise a baked brownie would
      // start the oven when tapped and serveOrder would refuse it.
      made->isRawItem = false;
    }
  });
  return made;
}

}  // namespace

// ================================================================ Table4_BrowniesOven

void Table4_BrowniesOven::setTime() {
  if (instantMaking) {
    timeToMake = 0;
    return;
  }
  services::SoundManager::get().ovenSound(1);
  timeToMake = Economy::TIMER_OF_TABLE_4_BROWNIES_MAKER.get();
}

void Table4_BrowniesOven::startMaker() {
  if (isWorking || isLocked) return;
  // The tray is checked before any sound, picture or flag changes, so a start without a tray
  // leaves the oven idle and able to start later.
  auto* tray = dynamic_cast<Table4_Brownies*>(readyToServeItem.get());
  if (!tray) {
    platform::log(who(*this) + ": no raw brownies tray to bake");
    return;
  }
  if (auto* smoke = cookingSmoke.get()) smoke->play();
  services::SoundManager::get().ovenDoorCloseSound(1);
  if (Image* door = ovenDoor.get()) {
    pictures::show(door, OvenCloseDoorSprite, unlockNumber, who(*this) + " door");
    door->setNativeSize();
  }
  if (Image* raw = unCookedImage.get()) {
    raw->gameObject()->setActive(true);
    pictures::show(raw, tray->unCookedCookies, unlockNumber, who(*this) + " raw brownies");
  }
  // Has to come before timeToMake is read below, because the ring and the fill both run on that
  // value.
  setTime();
  isWorking = true;
  const double seconds = timeToMake;
  // The ring gets no callback here. The batch ends through the tray's fill or the plain wait
  // below, one or the other, so endBatch runs once per batch.
  stations::runRing(*this, 0.8f, 0.7f, seconds);

  // The tween may finish after the oven is gone, so the callback holds a Ref and checks it instead
  // of capturing this.
  Ref<Table4_BrowniesOven> self(this);
  auto end = [self] {
    if (Table4_BrowniesOven* oven = self.get()) oven->endBatch();
  };
  if (Image* fill = pictures::imageOf(tray->gameObject())) {
    fill->setFillAmount(0);
    platform::fillTo(fill, 1, seconds).onComplete(end);
  } else {
    // Without a tray picture there is no fill to finish, yet something must still end the batch:
    // isWorking would otherwise stay true and block every later start.
    stations::waitOn(engine().tweens(), gameObject(), seconds).onComplete(end);
  }
}

// Looks the tray up again, since it may have gone while baking. Without it no brownies are made,
// but the door still opens and the oven becomes free again.
void Table4_BrowniesOven::endBatch() {
  auto& sounds = services::SoundManager::get();
  sounds.ovenDoorOpenSound(1);
  sounds.fryingCompleteSound(1);
  if (auto* tray = dynamic_cast<Table4_Brownies*>(readyToServeItem.get())) {
    for (int i = 0; i < copiesToMake; ++i) {
      Table4_Brownies* brownie = copyOf(*tray, gameObject(), gameObject()->position());
      brownie->isClickable = true;
      stations::dressServedCopy(*brownie);
      stations::handOut(*this, *brownie);
    }
  }
  if (Image* door = ovenDoor.get())
    pictures::show(door, OvenOpenDoorSprite, unlockNumber, who(*this) + " door");
  // Cleared only after the brownies are handed out, so a startMaker call made during the hand-out
  // returns at once.
  isWorking = false;
  if (Image* raw = unCookedImage.get()) raw->gameObject()->setActive(false);
  if (auto* smoke = cookingSmoke.get()) smoke->stop();
}

void Table4_BrowniesOven::upgradeItem() {
  // Set first, because the machine picture, the batch size and the door picture below are all
  // chosen by it.
  unlockNumber = ovenLevel();
  machinePicture(*this);
  copiesToMake = unlockNumber + 1;
  if (ReadyToServeItems* tray = readyToServeItem.get()) tray->upgradeItem();
  if (Image* door = ovenDoor.get()) {
    pictures::show(door, OvenOpenDoorSprite, unlockNumber, who(*this) + " door");
    door->setNativeSize();
  }
  DoActiveItems();
}

// ================================================================ Table4_Brownies

void Table4_Brownies::onTap() {
  // Tray and baked brownie share this class, and the flag separates them: a brownie goes on to the
  // serving tap, while the tray works as the oven's start button.
  if (!isRawItem) {
    stations::tapWithTutorialFlag(*this, C::table4BrowniesTutorial);
    return;
  }
  stations::closeHintOnFlag(C::table4BrowniesTutorial);
  // startMaker reports nothing back, so the tray's clip plays even when the oven is busy or locked
  // and ignores the tap.
  if (Maker* oven = maker.get()) oven->startMaker();
  playClip(gameObject());
}

void Table4_Brownies::upgradeItem() {
  DoActiveItems();
  stations::dressByLevel(*this, ovenLevel(), nullptr);
  findId();
}

void Table4_Brownies::findId() {
  nameReadyItem(*this, C::table4Brownies, &Economy::PRICE_OF_TABLE_4_BROWNIES);
}

void Table4_Brownies::serveOrder() {
  // The holder is required because onServingAction later hands it to leaveHolder; a brownie not
  // yet placed is not offered.
  if (isRawItem || !readyToserveItemHolder) return;
  stations::serveThroughTable(*this, table);
}

void Table4_Brownies::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

// ================================================================ Table4_IceCreamMachine

void Table4_IceCreamMachine::start() {
  startByItself();
}

void Table4_IceCreamMachine::setTime() {
  timeToMake = instantMaking ? 0 : Economy::TIMER_OF_TABLE_4_ICE_CREAM_MAKER.get();
}

void Table4_IceCreamMachine::startMaker() {
  if (isWorking || isLocked) return;
  setTime();
  services::SoundManager::get().pouringSound(1);
  isWorking = true;
  const double seconds = timeToMake;
  if (auto* cup = dynamic_cast<Table4_IceCream*>(readyToServeItem.get())) {
    // endBatch shrinks this child to 0, so it has to return to full size before the new filling
    // can be seen.
    if (GameObject* inside = cup->gameObject()->firstChild()) inside->setLocalScale(1);
    if (Image* filling = cup->fillingImage.get()) {
      filling->setFillAmount(0);
      platform::fillTo(filling, 1, seconds);
    }
  }
  Ref<Table4_IceCreamMachine> self(this);
  // Here the ring's callback ends the batch, not the filling's tween, which has none. A missing
  // cup therefore doesn't stop the timing: the batch runs its course and makes nothing.
  stations::runRing(*this, 0.8f, 0.7f, seconds, [self] {
    if (Table4_IceCreamMachine* machine = self.get()) machine->endBatch();
  });
  // Stands in for the ring's callback when there is no ring. Adding the shrink time makes the
  // batch end at the moment it would have ended with one.
  if (!timer) {
    platform::log(who(*this) + ": no ring, the batch pours without one");
    stations::waitOn(engine().tweens(), gameObject(), seconds + stations::kRingShrinkSeconds)
        .onComplete([self] {
          if (Table4_IceCreamMachine* machine = self.get()) machine->endBatch();
        });
  }
}

void Table4_IceCreamMachine::endBatch() {
  services::SoundManager::get().fryingCompleteSound(1);
  auto* cup = dynamic_cast<Table4_IceCream*>(readyToServeItem.get());
  if (!cup) platform::log(who(*this) + ": no display cup to pour from");
  for (int i = 0; cup && i < copiesToMake; ++i) {
    Table4_IceCream* poured = copyOf(*cup, gameObject(), cup->gameObject()->position());
    poured->isClickable = true;
    // The copy's own picture is switched on whatever state the display cup's picture is in.
    if (Image* picture = pictures::imageOf(poured->gameObject())) picture->setEnabled(true);
    stations::dressServedCopy(*poured);
    stations::handOut(*this, *poured);
  }
  // Emptied only after the loop, so the cups are copied from the display cup before its filling is
  // reset.
  if (cup)
    if (Image* filling = cup->fillingImage.get()) filling->setFillAmount(0);
  isWorking = false;
  if (cup)
    if (GameObject* inside = cup->gameObject()->firstChild())
      engine().tweens().scale(inside, 0.0f, stations::kRingShrinkSeconds);
}

void Table4_IceCreamMachine::upgradeItem() {
  unlockNumber = iceCreamLevel();
  machinePicture(*this);
  copiesToMake = unlockNumber + 1;
  if (ReadyToServeItems* cup = readyToServeItem.get()) cup->upgradeItem();
}

// ================================================================ Table4_IceCream

void Table4_IceCream::onTap() {
  stations::tapWithTutorialFlag(*this, C::table4IceCreamTutorial);
}

void Table4_IceCream::upgradeItem() {
  // Only the pictures are capped, not the batch: stored level 3 shows the pictures of level 2,
  // while the machine still pours 3 + 1 = 4 cups.
  const int level = std::min(iceCreamLevel(), kTopCupLevel);
  stations::dressByLevel(*this, level, nullptr);
  if (Image* filling = fillingImage.get()) {
    pictures::show(filling, fillingSprite, level, who(*this) + " filling");
    filling->setNativeSize();
  }
  findId();
}

void Table4_IceCream::findId() {
  nameReadyItem(*this, C::table4IceCream, &Economy::PRICE_OF_TABLE_4_ICECREAM);
}

void Table4_IceCream::serveOrder() {
  if (!readyToserveItemHolder) return;
  stations::serveThroughTable(*this, table);
}

void Table4_IceCream::onServingAction() {
  // A machine already pouring returns at once, so three cups served during one batch don't queue
  // three more. The call comes before leaveHolder because the cup goes with that step.
  if (Maker* machine = maker.get()) machine->startMaker();
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

// ================================================================ Table4_Pasteries

void Table4_Pasteries::offerPastry(float scale) {
  // Made beside the counter and then put under it: a copy made under the object it copies would
  // copy itself.
  Table4_Pasteries* pastry = copyOf(*this, gameObject()->parent(), gameObject()->position());
  // The parent link is also how describeOnScreen tells a handed-out pastry from the counter.
  pastry->gameObject()->setParent(gameObject());
  pastry->isClickable = true;
  // Local scale is relative to the parent, so it is set after the move under the counter. A tap
  // passes the counter's own x scale, auto-serve passes 1.
  pastry->gameObject()->setLocalScale(scale);
  // Must stay the last use of pastry: both onServingAction and increaseDoubleTapCounter destroy
  // the object, so the pointer may be dead afterwards.
  pastry->serveOrder();
}

void Table4_Pasteries::onTap() {
  offerPastry(gameObject()->localScale().x);
  stations::closeHintOnFlag(C::table4PestriesClickedToturial);
  playClip(gameObject());
}

void Table4_Pasteries::serveOrder() {
  stations::serveThroughTable(*this, table);
}

void Table4_Pasteries::serveOrderAuto() {
  if (isAutoServeOn) offerPastry(1);
}

void Table4_Pasteries::findId() {
  // Unlike the other two products, this keeps orderNames as it stands and only looks up the id;
  // without a recipe book the earlier id remains.
  if (const ProductsGame* book = ProductsGame::instance)
    idOfProduct = book->findIdsOfTable4(orderNames);
}

void Table4_Pasteries::onServingAction() {
  // Pastries never sit in a holder, so there is none to free.
  engine().destroy(gameObject());
}

// No count is kept here: the first call already destroys the pastry.
void Table4_Pasteries::increaseDoubleTapCounter() {
  engine().destroy(gameObject());
}

void Table4_Pasteries::upgradeItem() {
  DoActiveItems();
  stations::dressByLevel(*this, storedLevel(C::upgradeTable4Pestries), nullptr);
  orderNames.push_back(std::string(C::table4Pestries));
  priceOfServingItem = storedPrice(&Economy::PRICE_OF_TABLE_4_PASTRIES, priceOfServingItem, *this);
  // Has to follow the push above, because the id is looked up from orderNames.
  findId();
}

bool Table4_Pasteries::describeOnScreen(platform::ScreenFacts& out) const {
  const GameObject* counter = gameObject()->parent();
  // A pastry made by offerPastry has the counter as its parent and reports nothing; the counter's
  // own parent is no pastry counter, so it goes on.
  if (counter && counter->getComponent<Table4_Pasteries>()) return false;
  out.kind = "holder";
  out.label = gameObject()->name();
  out.facts["free"] = false;
  out.facts["state"] = "ready";
  out.facts["item"] = "pastries";
  out.facts["dish"] = idOfProduct;
  out.line = "pastries ready";
  out.tap = gameObject();
  return true;
}

void Table4_Pasteries::autoServePowerUpisActive() {
  isAutoServeOn = true;
}

// ================================================================ holders

void Table4_ReadyToServeItemHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  if (auto* brownie = pieceAs<Table4_Brownies>(item))
    brownie->readyToserveItemHolder = this;
  else if (auto* cup = pieceAs<Table4_IceCream>(item))
    cup->readyToserveItemHolder = this;
  // Comes after the link is set, so a product offered in the course of placing already knows its
  // holder.
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table4_BrowniesHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  if (auto* brownie = pieceAs<Table4_Brownies>(item)) brownie->readyToserveItemHolder = this;
  if (unlockNumber == 0)
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial("T4_C1_CLICK");
  // Calls the common base directly and skips the Table4_ReadyToServeItemHolder version, which is
  // why the link is set above. A change to that version doesn't reach brownies holders.
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table4_BrowniesHolder::upgradeHolders() {
  // A holder with unlockNumber 2 is left untouched at oven level 1 and opens at level 2.
  if (ovenLevel() < unlockNumber) return;
  ReadyToServeItemHolder::upgradeHolders();
  DoActiveItems();
}

void Table4_IceCreamHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable4_IceCreamMaker);
}

void Table4_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool brownie = piece->as<Table4_Brownies>() != nullptr;
  const bool cup = piece->as<Table4_IceCream>() != nullptr;
  // Loops over a copy of the list, so placing a piece may change readyToServeHolder without
  // upsetting the iteration.
  for (const Ref<ReadyToServeItemHolder>& ref :
       std::vector<Ref<ReadyToServeItemHolder>>(readyToServeHolder)) {
    ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !holder->isFree || holder->isLocked) continue;
    const bool fits = (brownie && dynamic_cast<Table4_BrowniesHolder*>(holder)) ||
                      (cup && dynamic_cast<Table4_IceCreamHolder*>(holder));
    if (!fits) continue;
    holder->placeItemOnPosition(item);
    return;
  }
  // Reached when no holder fits. If three brownies arrive and one holder is free, the first is
  // placed and the other two end here.
  engine().destroy(piece->gameObject());
}
