/*
 * Carries a product from its machine to a holder and on to the customer. A started run ends in
 * endRun, which copies the machine's product and hands the copies out; the holder manager gives
 * each piece to a fitting holder, and that holder marks itself busy. Elote and juice share one tap
 * and serving path and differ in the keys, price and hint they supply. A served juice also
 * restarts its juicer, so a holder must be free again before that run ends. The isFree, isLocked
 * and isWorking flags keep these steps in order.
 */
#include "restaurants/mexican_seafood/table2_machines.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/ready_items.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "restaurants/mexican_seafood/table2_items.h"
#include "restaurants/mexican_seafood/table2_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;
using C = GameConstants;
using E = GameEconomy::Table2Economy;

namespace {

constexpr float kRingFirstPop = 0.8f;
constexpr float kRingSecondPop = 0.7f;

// A copy of a machine's template under `machine`, at the template's place, with no rotation.
template <class T>
T* copyProduct(const T& product, GameObject& machine) {
  const GameObject& from = *product.gameObject();
  T* made = nullptr;
  // The callback sets up the new component and is the one place that fills made. The table is
  // passed on here because serveOrder gives up on a copy without one.
  object_copies::copyObjectTree(from, &machine, from.position(), [&](GameObject& o) {
    made = o.addComponent<T>();
    stations::copyServingFields(product, *made, from, o);
    made->table = product.table;
  });
  return made;
}

template <class T>
void handOutCopies(Maker& maker, bool keepInside) {
  // The cast fails both for a missing product and for one of another type; either way the run ends
  // with a log line and no copies.
  auto* product = dynamic_cast<T*>(maker.readyToServeItem.get());
  if (!product) {
    platform::log(who(maker) + ": no product to hand out");
    return;
  }
  // The elote machine passes keepInside as true and the juicer as false. The first child is
  // switched on after dressServedCopy, so this setting is the last one made before the copy is
  // handed out.
  for (int i = 0; i < maker.copiesToMake; ++i) {
    T* copy = copyProduct(*product, *maker.gameObject());
    stations::dressServedCopy(*copy);
    if (keepInside)
      if (GameObject* inside = copy->gameObject()->firstChild()) inside->setActive(true);
    stations::handOut(maker, *copy);
  }
}

void machineLevel(Maker& maker, std::string_view key) {
  maker.unlockNumber = storedLevel(key);
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, maker.unlockNumber,
                 who(maker));
  // One more than the level, so a machine at level 0 still makes one copy and one at level 2 makes
  // three. The product reads its own stored level in upgradeItem.
  maker.copiesToMake = maker.unlockNumber + 1;
  if (ReadyToServeItems* product = maker.readyToServeItem.get()) product->upgradeItem();
}

// The ring of a run over the making time, then `end` (after the time alone when the scene gave
// the machine no ring).
void runThen(Maker& maker, std::function<void()> end) {
  // Only one of the two branches runs, so end is moved from once and called for one run.
  if (maker.timer) {
    stations::runRing(maker, kRingFirstPop, kRingSecondPop, maker.timeToMake, std::move(end));
    return;
  }
  platform::log(who(maker) + ": no ring, the run is timed without it");
  stations::waitOn(maker.engine().tweens(), maker.gameObject(), maker.timeToMake)
      .onComplete(std::move(end));
}

// Read afresh by setTime at the start of each run, so a change of the booster or of the stored
// time counts from the next run, not for one under way.
int makingTime(const Maker& maker, const StoredInt& stored) {
  return maker.instantMaking ? 0 : stored.get();
}

}  // namespace

// ================================================================ holders

void Table2_VegetableHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  auto* vegetables = pieceAs<Table2_BBQ_Vegetables>(item);
  if (!vegetables) {
    platform::log(who(*this) + ": only cooked vegetables wait here");
    return;
  }
  // The stove is released before the vegetables learn their holder, and only after the type check,
  // so a refused piece changes nothing here.
  vegetables->doFreeStove();
  vegetables->vegetableHolder = this;
  GameObject* object = vegetables->gameObject();
  if (GameObject* child = object->firstChild()) {
    if (auto* effect = child->getComponent<platform::ImageEffect>())
      effect->setEffect(stations::kFireLook, false);
    if (Image* picture = pictures::imageOf(child)) {
      picture->setSprite(vegetables->itemInPlateImage);
      picture->setNativeSize();
    }
  }
  // Busy from the moment the move starts, not from arrival. The holder manager looks at isFree, so
  // a second portion cannot be sent here while the first is still moving.
  isFree = false;
  GameObject* rest = positionOfItem.empty() ? nullptr : positionOfItem.front().get();
  // The move can outlast the holder or the vegetables, so the callback keeps Refs and gives up
  // when either is gone.
  Ref<Table2_VegetableHolder> self(this);
  Ref<Table2_BBQ_Vegetables> moving(vegetables);
  auto arrive = [self, moving] {
    Table2_VegetableHolder* holder = self.get();
    Table2_BBQ_Vegetables* v = moving.get();
    if (!holder || !v) return;
    GameObject* o = v->gameObject();
    // The vegetables become a child only on arrival. Until then describeOnScreen, which looks
    // through the holder's children, still reports the holder as empty.
    o->setParent(holder->gameObject());
    o->setLocalScale(1);
    o->setAsFirstSibling();
  };
  if (rest) {
    engine().tweens().move(object, rest->position(), reachingTime).onComplete(arrive);
  } else {
    platform::log(who(*this) + ": no positionOfItem, the vegetables wait where they are");
    arrive();
  }
  vegetables->isPlacedInHolder = true;
  playTutorial();
}

bool Table2_VegetableHolder::describeOnScreen(platform::ScreenFacts& out) const {
  // The base facts are written first. For an unlocked holder the lines below replace them with
  // empty, and then with the first placed vegetables found among the children.
  ReadyToServeItemHolder::describeOnScreen(out);
  // Its unlock opens it (upgradeHolders); no station's level opens it as it does the others.
  if (isLocked) return true;
  out.facts["state"] = "empty";
  out.facts["free"] = isFree;
  out.facts["item"] = "";
  out.facts["dish"] = "";
  out.line = "empty";
  const GameObject* self = gameObject();
  for (size_t i = 0; i < self->childCount(); ++i) {
    const auto* vegetables = self->child(i)->getComponent<Table2_BBQ_Vegetables>();
    // isPlacedInHolder is already true during the move, so it is the parent link that tells
    // waiting vegetables from arriving ones.
    if (!vegetables || !vegetables->isPlacedInHolder || vegetables->isDestroyed()) continue;
    const std::string words = ProductsGame::ingredientWords(vegetables->nameOfItem);
    out.facts["state"] = "ready";
    out.facts["item"] = words;
    out.facts["dish"] = "";
    out.line = words + " ready";
    out.tap = vegetables->gameObject();
    break;
  }
  return true;
}

void Table2_VegetableHolder::upgradeHolders() {
  // With a stored count of 1, the holders of rank 0 and 1 pass and rank 2 is left as it was.
  if (storedLevel(C::unlockTable2VegetablesPlates) < unlockNumber) return;
  isFree = true;
  isLocked = false;
  if (unlockNumber > 0)
    gameObject()->setActive(true);
  else
    DoActiveItems();
}

void Table2_VegetableHolder::playTutorial() {
  if (table2_steps::playedLevel() == 39) table2_steps::send("T2_B2");
}

void Table2_EloteHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  // The holder is noted before the base placement begins, so a tap during the move already finds
  // it; serveOrder does nothing while it is unset.
  if (auto* elote = pieceAs<Table2_Eloteserve>(item)) elote->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table2_EloteHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable2_EloteMaker);
}

void Table2_JuiceHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  // Set before the placement for the same reason as the elote's. onServingAction also needs it, to
  // free the holder before the next run.
  if (auto* juice = pieceAs<Table2_Juice>(item)) juice->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table2_JuiceHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable2_OrangeJuiceMaker);
}

void Table2_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool juice = piece->as<Table2_Juice>() != nullptr;
  const bool vegetables = piece->as<Table2_BBQ_Vegetables>() != nullptr;
  const bool elote = piece->as<Table2_Eloteserve>() != nullptr;
  // The loop walks a copy, so a change to readyToServeHolder during a placement cannot disturb it.
  // List order decides: with the first juice holder busy and the second free, the second takes the
  // juice.
  const std::vector<Ref<ReadyToServeItemHolder>> list = readyToServeHolder;
  for (const auto& ref : list) {
    ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !holder->isFree || holder->isLocked) continue;
    const bool fits = (juice && dynamic_cast<Table2_JuiceHolder*>(holder)) ||
                      (vegetables && dynamic_cast<Table2_VegetableHolder*>(holder)) ||
                      (elote && dynamic_cast<Table2_EloteHolder*>(holder));
    if (!fits) continue;
    holder->placeItemOnPosition(item);
    return;
  }
  // Vegetables wait on their stove (burning on); a product no holder takes goes.
  if (!vegetables) engine().destroy(piece->gameObject());
}

// ================================================================ products

void Table2_Product::upgradeItem() {
  // The level, ingredient, price and hint come from the virtual methods, so a new product of this
  // kind needs only those four.
  unlockNumber = storedLevel(machineLevelKey());
  pictures::pick(servingImage, upgradeTableImages, unlockNumber, who(*this) + " serving");
  if (Image* own = pictures::imageOf(gameObject())) own->setNativeSize();
  if (Image* inside = pictures::imageOf(gameObject()->firstChild())) inside->setNativeSize();
  findId();
}

void Table2_Product::findId() {
  // The product is a dish of one ingredient, so its order list is replaced, not added to, and
  // repeated calls give the same result. The price is set even when there is no recipe book.
  orderNames = {std::string(ingredient())};
  if (const ProductsGame* book = ProductsGame::instance) {
    idOfProduct = book->findIdsOfTable2(orderNames);
  } else {
    platform::log(who(*this) + ": no recipe book, the product is unnamed");
    idOfProduct = std::string(ProductsGame::kNone);
  }
  priceOfServingItem = storedPrice();
}

void Table2_Product::onTap() {
  stations::closeHintOnFlag(hintFlag());
  OrderServingScript::onTap();
}

void Table2_Product::serveOrder() {
  // The template in the machine is never given a holder here, so serving it stops at this line.
  // For a placed copy, findId runs again so that the id and price are current when the customers
  // are asked.
  if (!readyToserveItemHolder) return;
  findId();
  if (Table* t = table.get()) {
    t->clickedOnItemForServing(this);
    return;
  }
  platform::log(who(*this) + ": no table, not served");
}

void Table2_Product::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

std::string_view Table2_Eloteserve::machineLevelKey() const {
  return C::upgradeTable2_EloteMaker;
}
std::string_view Table2_Eloteserve::ingredient() const {
  return C::table2Elote;
}
int Table2_Eloteserve::storedPrice() const {
  return E::PRICE_OF_TABLE_2_ELOTE.get();
}
std::string_view Table2_Eloteserve::hintFlag() const {
  return C::table2EloteClickTutorial;
}

void Table2_Juice::onServingAction() {
  isSentToCustomer = false;
  // The holder is free before the next run, so that the run's juice finds it.
  if (ReadyToServeItemHolder* holder = readyToserveItemHolder.get()) holder->isFree = true;
  // Suppose three juices wait. Serving the first starts a run, and serving the other two during it
  // starts no more, but the run's three copies then find three free holders. If only one had been
  // served, two copies would be destroyed. leaveHolder follows last, because it ends this juice's
  // stay.
  if (Maker* m = maker.get()) m->startMaker();
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}
std::string_view Table2_Juice::machineLevelKey() const {
  return C::upgradeTable2_OrangeJuiceMaker;
}
std::string_view Table2_Juice::ingredient() const {
  return C::table2OrangeJuice;
}
int Table2_Juice::storedPrice() const {
  return E::PRICE_OF_TABLE_2_ORANGE_JUICE.get();
}
std::string_view Table2_Juice::hintFlag() const {
  return C::table2OrangeJuiceClickTutorial;
}

// ================================================================ the elote machine

void Table2_Elote::onTap() {
  stations::closeTutorialHint();
  Table2_EloteMaker* machine = eloteMaker.get();
  if (!machine) {
    platform::log(who(*this) + ": no elote machine to start");
    return;
  }
  // Checked here as well, because startMaker switches the picture, smoke and bubbles on before it
  // looks at isWorking.
  if (!machine->isWorking) machine->startMaker();
}

void Table2_Elote::upgradeItems() {
  upgradeNumber = storedLevel(C::upgradeTable2_EloteMaker);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, who(*this));
}

void Table2_EloteMaker::setTime() {
  timeToMake = makingTime(*this, E::TIMER_OF_TABLE_2_ELOTE_MAKER);
}

void Table2_EloteMaker::startMaker() {
  ReadyToServeItems* product = readyToServeItem.get();
  if (product)
    if (Image* picture = pictures::imageOf(product->gameObject())) picture->setEnabled(true);
  if (auto* s = smoke.get()) s->play();
  if (GameObject* b = bubbles.get()) b->setActive(true);
  if (isWorking || isLocked) return;
  setTime();
  services::SoundManager::get().pouringSound(1);
  // Set before runThen, because endRun clears it. Set afterwards, it could stay true after a run
  // of zero time that had already ended, and no further run would start.
  isWorking = true;
  Ref<Table2_EloteMaker> self(this);
  runThen(*this, [self] {
    if (Table2_EloteMaker* m = self.get()) m->endRun();
  });
}

void Table2_EloteMaker::endRun() {
  services::SoundManager::get().fryingCompleteSound(1);
  // The copies are taken while the template's picture is still on; only then is the template
  // blanked. isWorking stays true until they are out, so a tap cannot start a run in between.
  handOutCopies<Table2_Eloteserve>(*this, true);
  ReadyToServeItems* product = readyToServeItem.get();
  if (product)
    if (Image* picture = pictures::imageOf(product->gameObject())) picture->setEnabled(false);
  isWorking = false;
  if (product)
    if (GameObject* inside = product->gameObject()->firstChild()) inside->setLocalScale(0);
  PlayTutorial();
  if (auto* s = smoke.get()) s->stop();
  if (GameObject* b = bubbles.get()) b->setActive(false);
}

void Table2_EloteMaker::upgradeItem() {
  machineLevel(*this, C::upgradeTable2_EloteMaker);
}

void Table2_EloteMaker::PlayTutorial() {
  if (table2_steps::playedLevel() == 36) table2_steps::send("T2_C1");
}

// ================================================================ the juicer

void Table2_JuicerMachine::start() {
  startByItself();
}

void Table2_JuicerMachine::setTime() {
  timeToMake = makingTime(*this, E::TIMER_OF_TABLE_2_ORANGE_JUICE_MAKER);
}

void Table2_JuicerMachine::startMaker() {
  // Every served juice calls this, so several calls can fall into one run; all but the first do
  // nothing.
  if (isWorking || isLocked) return;
  setTime();
  services::SoundManager::get().pouringSound(1);
  isWorking = true;
  Ref<Table2_JuicerMachine> self(this);
  runThen(*this, [self] {
    if (Table2_JuicerMachine* m = self.get()) m->endRun();
  });
  stopCoroutine(fillCoutine);
  fillCoutine = {};
}

void Table2_JuicerMachine::endRun() {
  services::SoundManager::get().fryingCompleteSound(1);
  // Handed out before isWorking is cleared, as in the elote machine. The template's first child is
  // shrunk only after the copies have been made from it.
  handOutCopies<Table2_Juice>(*this, false);
  isWorking = false;
  if (ReadyToServeItems* product = readyToServeItem.get())
    if (GameObject* inside = product->gameObject()->firstChild()) inside->setLocalScale(0);
}

void Table2_JuicerMachine::upgradeItem() {
  // The copy count and the template are set before the lock is lifted, because startMaker turns
  // every call away while isLocked is true.
  machineLevel(*this, C::upgradeTable2_OrangeJuiceMaker);
  isLocked = false;
}
