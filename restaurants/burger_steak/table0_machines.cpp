/*
 * Runs restaurant 0's side products: fries, drinks and chicken. A maker times a run with a ring
 * while the product inside it fades in or fills up, then copies that product and hands the copies
 * out; route puts a product in the first free holder of its kind. The chicken has no maker: a tap
 * on its tray copies the tray itself and sends the copy through the table. A held product is
 * served by the table or the customer manager, and a served drink asks its machine for the next
 * run. Differences between the class sets are read from sideSet().
 */
#include "restaurants/burger_steak/table0_machines.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/customer_manager.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/ready_items.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Vec3;
using stations::closeHintOnFlag;
using stations::economyFor;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;

namespace {

using C = GameConstants;

// The product shows in its machine a moment after the run begins.
constexpr double kProductDelaySeconds = 0.7;
// After a portion is handed out, the fries in the machine fade away in this time.
constexpr double kFriesFadeOutSeconds = 0.1;
// Instant making still counts as one second: a fryer run then ends after the 0.7 s delay alone, a
// drink run after 1.7 s.
constexpr int kInstantSeconds = 1;
constexpr int kCopiesPerRun = 1;
// Up to this played level the fryer keeps the lock the scene gave it.
constexpr int kLastLockedFryerLevel = 8;
constexpr int kFryerTutorialLevel = 10;
constexpr int kChickenTutorialLevel = 9;
constexpr Vec3 kHeldScale{1.3f, 1.3f, 1};

// The step goes out on exactly this played level, not on later ones; without an economy or a
// tutorial nothing is sent.
void sendTutorialStep(int onLevel, const std::string& id) {
  if (!GameEconomy::instance || GameEconomy::instance->levelNumber != onLevel) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(id);
}

// The recipe book's restaurant-0 name and the stored price.
void nameItem(ReadyToServeItems& item, std::string_view ingredient, const StoredInt& price) {
  stations::nameItem(item, ingredient, true);
  item.priceOfServingItem = price.get();
}

// Gives null unless the item's exact class is T, so a derived product is never copied as its base
// with its own behaviour lost. A new product class therefore needs its own line in copyItem.
template <class T>
T* copyAs(const Table0SideItem& item, GameObject& o, const GameObject& from) {
  const auto* original = dynamic_cast<const T*>(&item);
  if (!original || typeid(*original) != typeid(T)) return nullptr;
  auto* copy = o.addComponent<T>();
  stations::copyServingFields(*original, *copy, from, o);
  copy->table = original->table;
  // The last three lines carry over the field that just one kind of product has; each is compiled
  // only for the classes that own it.
  if constexpr (std::is_base_of_v<Table0FriesBase, T>) copy->cookedFries = original->cookedFries;
  if constexpr (std::is_base_of_v<Table0ColdDrinkBase, T>) copy->fillImages = original->fillImages;
  if constexpr (std::is_same_v<T, Table0_Chicken>) copy->isPlaced = original->isPlaced;
  return copy;
}

// A copy of `item` under `parent`, at the item's place, with no rotation. `dress` runs on the
// copy before it wakes.
Table0SideItem* copyItem(const Table0SideItem& item, GameObject& parent,
                         const std::function<void(Table0SideItem&)>& dress = {}) {
  const GameObject& from = *item.gameObject();
  Table0SideItem* made = nullptr;
  // The chicken tray's pieces are its own children: a copy built under the tray would be copied
  // into itself, so it is built beside the tray and moved under it once complete.
  const bool underItself = &parent == &from;
  GameObject* buildUnder = underItself ? parent.parent() : &parent;
  GameObject& copy =
      object_copies::copyObjectTree(from, buildUnder, from.position(), [&](GameObject& o) {
        // The exact-class test lets one of these attempts succeed at most; the rest return null
        // and add no component.
        if (!made) made = copyAs<Table0_Fries>(item, o, from);
        if (!made) made = copyAs<Table00_Fries>(item, o, from);
        if (!made) made = copyAs<Table0_ColdDrink>(item, o, from);
        if (!made) made = copyAs<Table00_ColdDrink>(item, o, from);
        if (!made) made = copyAs<Table00_CofeeCup>(item, o, from);
        if (!made) made = copyAs<Table0_Chicken>(item, o, from);
        if (made && dress) dress(*made);
      });
  if (underItself) copy.setParent(&parent);
  if (!made) platform::log("No copy can be made of " + who(item));
  return made;
}

// The end of a machine run: `copies` copies of the template, dressed as served products, each
// handed to the maker manager.
void handOutCopies(Maker& maker, int copies) {
  auto* product = dynamic_cast<Table0SideItem*>(maker.readyToServeItem.get());
  if (!product) {
    platform::log(who(maker) + ": no product to hand out");
    return;
  }
  for (int i = 0; i < copies; ++i) {
    // The copy is built under the maker but at the template's place, so it sets out from inside
    // the machine.
    Table0SideItem* copy = copyItem(*product, *maker.gameObject());
    // A copy that cannot be made ends the hand-out, as the next one would come from the same
    // template.
    if (!copy) return;
    stations::dressServedCopy(*copy);
    stations::handOut(maker, *copy);
  }
}

// The picture that fades or fills belongs to the template's first child, not to the template
// itself. Without a product this is null, and the run is then timed by a plain wait.
Image* productInside(const Maker& maker) {
  ReadyToServeItems* product = maker.readyToServeItem.get();
  return product ? pictures::imageOf(product->gameObject()->firstChild()) : nullptr;
}

int secondsOf(const StoredInt& time, bool instant) {
  return instant ? kInstantSeconds : time.get();
}

// The final look a holder gives its product once it has come to rest, re-applied on arrival:
// the trip in ends by setting the product's scale to 1, which would undo the holder's own look.
void keepLookOnArrival(ReadyToServeItemHolder& holder, ReadyToServeItems& item,
                       std::function<void(ReadyToServeItems&)> look) {
  auto& tweens = holder.engine().tweens();
  platform::Sequence wait = tweens.sequence();
  // The trip has up to two legs, and an empty position adds no time. With both set and a
  // reachingTime of 0.3 s, the look is applied again after 0.6 s.
  for (size_t leg = 0; leg < 2; ++leg)
    if (leg < holder.positionOfItem.size() && holder.positionOfItem[leg])
      wait.appendInterval(holder.reachingTime);
  // Held as Refs because the holder or the product may be gone before the wait ends.
  Ref<ReadyToServeItemHolder> self(&holder);
  Ref<ReadyToServeItems> product(&item);
  wait.appendCallback([self, product, look = std::move(look)] {
    ReadyToServeItemHolder* h = self.get();
    ReadyToServeItems* p = product.get();
    // A product that has left the holder in the meantime, for example because it was served, keeps
    // the scale it has by then.
    if (h && p && h->itemInHolder.get() == p) look(*p);
  });
}

void holdAtHeldScale(ReadyToServeItemHolder& holder, ReadyToServeItems* item) {
  // Callers run the placement first, so the item is tested again before its object is touched.
  if (!item || item->isDestroyed()) return;
  item->gameObject()->setLocalScale(kHeldScale);
  keepLookOnArrival(holder, *item,
                    [](ReadyToServeItems& p) { p.gameObject()->setLocalScale(kHeldScale); });
}

// The chicken's landing: squashed and stretched in four beats, resting on the last.
constexpr Vec3 kSquash[] = {{1.2f, 0.8f, 1}, {0.8f, 1.2f, 1}, {1.1f, 0.9f, 1}, {0.9f, 1.1f, 1}};
constexpr double kSquashSeconds[] = {0.1, 0.14, 0.1, 0.1};

void squash(ReadyToServeItemHolder& holder, const Ref<KitchenPiece>& item) {
  KitchenPiece* piece = item.get();
  if (!piece || piece->isDestroyed()) return;
  GameObject* object = piece->gameObject();
  // Starting from 1 keeps a second squash from building on the shape left by an earlier one.
  object->setLocalScale(1);
  auto& tweens = holder.engine().tweens();
  platform::Sequence beats = tweens.sequence();
  for (size_t i = 0; i < std::size(kSquash); ++i)
    beats.append(
        tweens.scale(object, kSquash[i], kSquashSeconds[i]).setEase(platform::Ease::InOutFlash));
  // The arrival resets the scale to 1; a squash still under way goes on from there, a finished one
  // is put back on its resting shape.
  if (auto* product = piece->as<ReadyToServeItems>()) {
    // With a single leg of 0.2 s the 0.44 s squash is still running on arrival and is left to
    // finish; after two legs of 0.3 s it is over, and the shape 0.9 by 1.1 is set again.
    keepLookOnArrival(holder, *product, [beats](ReadyToServeItems& p) {
      if (!beats.isActive()) p.gameObject()->setLocalScale(kSquash[std::size(kSquash) - 1]);
    });
  }
}

// The placement is passed in because calling the holder's own virtual placeItemOnPosition from
// here would lead straight back to this function. The tray look is replaced by the serving picture
// before the piece sets out, and the squash follows the placement.
void placeChicken(ReadyToServeItemHolder& holder, const Ref<KitchenPiece>& item,
                  const std::function<void(const Ref<KitchenPiece>&)>& basePlacement) {
  if (auto* chicken = pieceAs<Table0_Chicken>(item))
    if (Image* picture = pictures::imageOf(chicken->gameObject()))
      picture->setSprite(chicken->servingImage);
  basePlacement(item);
  squash(holder, item);
}

// Chicken holders unlock by the chicken level; `gate` applies the level gate after.
void upgradeChickenHolder(ReadyToServeItemHolder& holder, bool gate) {
  // The stored level is compared with the holder's rank: a holder of rank 2 stays as the scene
  // left it at level 1 and opens at level 2.
  if (storedLevel(C::upgradeTable0Chicken) >= holder.unlockNumber) {
    holder.isFree = true;
    holder.isLocked = false;
    holder.gameObject()->setActive(true);
    // The qualified name runs the base version; a plain virtual call would re-enter the override
    // that called this function and never end.
    holder.ReadyToServeItemHolder::upgradeHolders();
  }
  if (gate) holder.DoActiveItems();
}

void upgradeFriesHolder(ReadyToServeItemHolder& holder, const std::vector<std::string>& images) {
  const int level = storedLevel(C::upgradeTable0FriesMaker);
  // The picture follows the upgrade level even when the holder's own rank is not reached yet.
  pictures::show(pictures::imageOf(holder.gameObject()), images, level, who(holder));
  if (level >= holder.unlockNumber) {
    holder.gameObject()->setActive(true);
    holder.ReadyToServeItemHolder::upgradeHolders();
  }
  // Only the holder of rank 0 also goes through the level gate; the others depend on the fryer's
  // upgrade level alone.
  if (holder.unlockNumber == 0) holder.DoActiveItems();
}

void upgradeDrinkHolder(ReadyToServeItemHolder& holder) {
  stations::openByStoredLevel(holder, C::upgradeTable0ColdDrinkMachine);
}

void enableImageOf(ReadyToServeItems* item) {
  if (!item || item->isDestroyed()) return;
  if (Image* picture = pictures::imageOf(item->gameObject())) picture->setEnabled(true);
}

// The routing of one class set: drinks, then chicken, then fries, each to the first free unlocked
// holder of its kind in holder order; anything else, or an item no holder takes, is destroyed.
template <class Drink, class DrinkHolder, class ChickenHolder, class Fries, class FriesHolder>
void route(ReadyToServeItemHolderManager& manager, const Ref<KitchenPiece>& item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool drink = pieceAs<Drink>(item) != nullptr;
  const bool chicken = pieceAs<Table0_Chicken>(item) != nullptr;
  const bool fries = pieceAs<Fries>(item) != nullptr;
  for (const auto& ref : manager.readyToServeHolder) {
    ReadyToServeItemHolder* h = ref.get();
    if (!h || !h->isFree || h->isLocked) continue;
    // Item and holder must match in kind, so a drink passes by a free fries holder that comes
    // earlier in the list.
    if ((drink && dynamic_cast<DrinkHolder*>(h)) || (chicken && dynamic_cast<ChickenHolder*>(h)) ||
        (fries && dynamic_cast<FriesHolder*>(h))) {
      h->placeItemOnPosition(item);
      return;
    }
  }
  piece->engine().destroy(piece->gameObject());
}

}  // namespace

// ================================================================ the fryer

void Table0FriesMakerBase::setTime() {
  // startMaker calls this before each run, so a changed stored time counts from the next run on.
  // Without an economy timeToMake keeps its value, unless making is instant.
  if (const GameEconomy* economy = economyFor(*this))
    timeToMake = secondsOf(economy->TIMER_OF_TABLE_0_FRIES_MAKER, instantMaking);
  else if (instantMaking)
    timeToMake = kInstantSeconds;
}

// The set decides the source: GameEconomy directly, or the table reached through the maker
// manager. When that chain is broken, the second case is logged and falls back to GameEconomy.
int Table0FriesMakerBase::playedLevel() const {
  if (!sideSet().fryerLevelFromEconomy) {
    const MakerManager* manager = makerManager.get();
    if (const Table* table = manager ? manager->table.get() : nullptr) return table->levelNumber;
    platform::log(who(*this) + ": no level controller, the played level is read from GameEconomy");
  }
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

void Table0FriesMakerBase::onTap() {
  // The hint closes on any tap, even when the fryer is busy or locked and startMaker then does
  // nothing.
  closeHintOnFlag(C::table0FriesTutorial);
  startMaker();
}

void Table0FriesMakerBase::startMaker() {
  if (isWorking || isLocked) return;
  // Must come before the ring and the fade, which both take their length from timeToMake.
  setTime();
  services::SoundManager::get().pouringSound(1);
  isWorking = true;

  // The callbacks outlive this call, so they hold a Ref and do nothing if the fryer has been
  // destroyed by then.
  Ref<Table0FriesMakerBase> self(this);
  // The ring's callback only sends the tutorial step; the portion itself is handed out by the end
  // callback of the fade or of the wait.
  stations::runRing(*this, 0.8f, 0.7f, timeToMake, [self] {
    if (Table0FriesMakerBase* m = self.get()) m->PlayTutorial();
  });
  auto end = [self] {
    if (Table0FriesMakerBase* m = self.get()) m->endRun();
  };
  // The portion is done a second before the ring is full.
  const double fade = std::max(0, timeToMake - 1);
  // With a timeToMake of 5 the fade lasts 4 s and starts after 0.7 s, so the portion is ready at
  // 4.7 s.
  if (Image* fries = productInside(*this)) {
    platform::fadeTo(fries, 1, fade).setDelay(kProductDelaySeconds).onComplete(end);
  } else {
    platform::log(who(*this) + ": no fries in the machine to show");
    // A missing picture must not leave the fryer working for ever, so a wait of the same length
    // ends the run instead.
    stations::waitOn(engine().tweens(), gameObject(), kProductDelaySeconds + fade).onComplete(end);
  }
}

void Table0FriesMakerBase::endRun() {
  services::SoundManager::get().fryingCompleteSound(1);
  // A fryer run makes one portion, whatever the copy count holds.
  handOutCopies(*this, kCopiesPerRun);
  // Cleared after the hand-out, so a start asked for during it is refused.
  isWorking = false;
  // Back to invisible, so that the next run has something to fade in from.
  if (Image* fries = productInside(*this)) platform::fadeTo(fries, 0, kFriesFadeOutSeconds);
}

void Table0FriesMakerBase::upgradeItem() {
  // Level 9 is the first that opens the fryer here. Nothing in this function locks it again.
  if (playedLevel() > kLastLockedFryerLevel) {
    isLocked = false;
    gameObject()->setActive(true);
  }
  copiesToMake = kCopiesPerRun;
  // The template is brought up to date too, since each portion is copied from it and takes over
  // its fields.
  if (ReadyToServeItems* product = readyToServeItem.get()) product->upgradeItem();
  // The level gate runs last, after the unlock above has made the fryer active.
  DoActiveItems();
}

void Table0FriesMakerBase::PlayTutorial() {
  sendTutorialStep(kFryerTutorialLevel, "T0_C1");
}

// ================================================================ the drink machines

void Table0ColdDrinkMachineBase::setTime() {
  // Same rule as the fryer's time, with the drink machine's stored timer.
  if (const GameEconomy* economy = economyFor(*this))
    timeToMake = secondsOf(economy->TIMER_OF_TABLE_0_COLDDRINK_MACHNIE, instantMaking);
  else if (instantMaking)
    timeToMake = kInstantSeconds;
}

// The first run is asked for here, without a tap; later ones follow when a drink of this machine
// is served.
void Table0ColdDrinkMachineBase::start() {
  startByItself();
}

void Table0ColdDrinkMachineBase::startMaker() {
  // Serving a drink also calls this, so the test matters: a request that comes while the machine
  // is still pouring is dropped, not queued.
  if (isWorking || isLocked) return;
  setTime();
  services::SoundManager::get().pouringSound(1);
  isWorking = true;
  // Hook for the set's own effects, paired with runEnded; the Table00 cold drink machine plays its
  // particles between the two.
  runStarted();

  stations::runRing(*this, 0.8f, 0.7f, timeToMake);
  Ref<Table0ColdDrinkMachineBase> self(this);
  auto end = [self] {
    if (Table0ColdDrinkMachineBase* m = self.get()) m->endRun();
  };
  if (Image* drink = productInside(*this)) {
    // Unlike the fryer, the filling takes the whole timeToMake after the delay: a time of 3 ends
    // the run at 3.7 s, while the ring is started without that delay.
    platform::fillTo(drink, 1, timeToMake).setDelay(kProductDelaySeconds).onComplete(end);
  } else {
    platform::log(who(*this) + ": no drink in the glass to fill");
    stations::waitOn(engine().tweens(), gameObject(), kProductDelaySeconds + timeToMake)
        .onComplete(end);
  }
}

void Table0ColdDrinkMachineBase::endRun() {
  runEnded();
  services::SoundManager::get().fryingCompleteSound(1);
  // The count is a field here, but upgradeItem sets it to 1, so a run hands out one drink unless
  // something changes it afterwards.
  handOutCopies(*this, copiesToMake);
  isWorking = false;
  // Emptied only after the copies have been made from the full template; the next run fills it
  // from 0 again.
  if (Image* drink = productInside(*this)) drink->setFillAmount(0);
  // The rank comes from the scene: a rank past the list is a scene fault, not a reason to stop.
  if (unlockNumber >= 0 && size_t(unlockNumber) < poringImages.size()) {
    if (GameObject* pouring = poringImages[size_t(unlockNumber)].get()) pouring->setActive(false);
  } else {
    platform::log(who(*this) + ": no pouring picture for rank " + std::to_string(unlockNumber));
  }
}

void Table0ColdDrinkMachineBase::upgradeItem() {
  const int level = storedLevel(C::upgradeTable0ColdDrinkMachine);
  if (Image* glass = glassInMachine.get())
    pictures::show(glass, glassInMachineUpgrades, level, who(*this) + " glass");
  // Called whether or not the machine is unlocked, so a class's extra pictures follow the level as
  // the glass does.
  upgradeExtras(level);
  // The stored level opens machines by rank: at level 1 those of rank 0 and 1 are open. A machine
  // above the level is left as the scene set it.
  if (level >= unlockNumber) {
    isLocked = false;
    gameObject()->setActive(true);
  }
  copiesToMake = kCopiesPerRun;
  if (ReadyToServeItems* product = readyToServeItem.get()) product->upgradeItem();
}

// A level outside the particle list changes nothing there: with three entries, level 3 is logged
// and the former particles stay in use.
void Table00_ColdDrinkMachine::upgradeExtras(int level) {
  const std::string name = who(*this);
  if (Image* picture = front.get()) pictures::show(picture, fronSprites, level, name + " front");
  if (level >= 0 && size_t(level) < particles.size())
    mainParticles = particles[size_t(level)];
  else
    platform::log(name + ": no particles for level " + std::to_string(level) + ", kept");
}

void Table00_ColdDrinkMachine::runStarted() {
  if (auto* p = mainParticles.get()) p->play();
}

void Table00_ColdDrinkMachine::runEnded() {
  if (auto* p = mainParticles.get()) p->stop();
}

// ================================================================ ready items

void Table0SideItem::serveOrder() {
  // Only a product placed in a holder can be served. Table0SideHolder sets this link, so a
  // template that was never placed stops here.
  if (!readyToserveItemHolder) return;
  // Id and price are read again right before the sale, so the order is matched and paid with
  // current values.
  findId();
  Table* t = table.get();
  if (!t) {
    platform::log(who(*this) + ": no table, not served");
    return;
  }
  // One way hands the product straight to the customer manager, the other leaves the serving to
  // the table; the set's policy picks.
  if (sideSet().servesThroughCustomerManager) {
    if (CustomerManager* customers = t->customerManager.get())
      customers->clickedOnItem(this);
    else
      platform::log(who(*this) + ": no customer manager, not served");
    return;
  }
  t->clickedOnItemForServing(this);
}

void Table0SideItem::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

void Table0FriesBase::upgradeItem() {
  if (sideSet().friesLogLine) platform::debug("Upgrade of fries ready to serve called ");
  DoActiveItems();
  // Fries have a second picture list, cookedFries, which is passed along so that it follows the
  // same upgrade level.
  stations::dressByLevel(*this, storedLevel(C::upgradeTable0FriesMaker), &cookedFries);
  findId();
}

// Without an economy the id and price from the last successful call stay in place.
void Table0FriesBase::findId() {
  if (const GameEconomy* economy = economyFor(*this))
    nameItem(*this, C::Table0Fries, economy->PRICE_OF_TABLE_0_FRIES_New);
}

void Table0FriesBase::onTap() {
  // The hint closes first; the base tap then does the serving.
  closeHintOnFlag(C::table0FriesTutorial);
  OrderServingScript::onTap();
}

void Table0ColdDrinkBase::upgradeItem() {
  stations::dressByLevel(*this, storedLevel(C::upgradeTable0ColdDrinkMachine), &fillImages);
  findId();
}

void Table0ColdDrinkBase::findId() {
  if (const GameEconomy* economy = economyFor(*this))
    nameItem(*this, C::Table0coldDrink, economy->PRICE_OF_TABLE_1_COLD_DRINK);
}

void Table0ColdDrinkBase::onTap() {
  closeHintOnFlag(C::table0ColdDrinkTutorial);
  OrderServingScript::onTap();
}

void Table0ColdDrinkBase::onServingAction() {
  // Serving the drink is what asks for the next one. The call has no effect while the machine is
  // still running or is locked.
  if (Maker* m = maker.get()) m->startMaker();
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

// The cup carries the cold drink's ingredient id, so it answers the same orders, but it has a
// price of its own.
void Table00_CofeeCup::findId() {
  if (const GameEconomy* economy = economyFor(*this))
    nameItem(*this, C::Table0coldDrink, economy->PRICE_OF_TABLE_0_COFEE_CUP);
}

// ================================================================ the chicken

void Table0_Chicken::awake() {
  platform::debug("Chicken Called ");
  // onTap marks a copy as placed before it wakes, so a piece skips this and keeps the fields
  // copied from the tray; only the tray dresses itself here.
  if (!isPlaced) upgradeItem();
}

// Chicken has no second picture list, hence the null in the dressing call.
void Table0_Chicken::upgradeItem() {
  DoActiveItems();
  stations::dressByLevel(*this, storedLevel(C::upgradeTable0Chicken), nullptr);
  findId();
}

void Table0_Chicken::findId() {
  if (const GameEconomy* economy = economyFor(*this))
    nameItem(*this, C::Table0Chicken, economy->PRICE_OF_TABLE_0_CHICKEN);
}

// One class plays two parts: a placed piece is served on a tap, while the tray makes a new piece
// and sends it to a holder.
void Table0_Chicken::onTap() {
  closeHintOnFlag(C::table0ChickenToturial);
  if (isPlaced) {
    OrderServingScript::onTap();
    return;
  }
  PlayTutorial();
  // The tray is both source and parent of the copy. The cast holds because copyAs makes a copy
  // only for an item of exactly this class, and isPlaced must be set before the copy wakes or it
  // would act as a second tray.
  Table0SideItem* piece = copyItem(*this, *gameObject(), [](Table0SideItem& copy) {
    static_cast<Table0_Chicken&>(copy).isPlaced = true;
  });
  if (!piece) return;
  GameObject* object = piece->gameObject();
  // The size copied from the tray gives way to the picture's own before the piece is sent off.
  if (Image* picture = pictures::imageOf(object)) picture->setNativeSize();
  object->setActive(true);
  if (Table* t = table.get()) {
    t->sendReadyToServeItemOnPosition(piece);
    // A table with no holder manager leaves the piece where it is; it would lie on the tray.
    if (!t->readyToServeItemHolderManager) engine().destroy(object);
    return;
  }
  platform::log(who(*this) + ": no table, the piece is dropped");
  // Without a table nothing could move the piece to a holder, and it would cover the tray.
  engine().destroy(object);
}

void Table0_Chicken::PlayTutorial() {
  sendTutorialStep(kChickenTutorialLevel, "T0_D1");
}

// ================================================================ holders

void Table0SideHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  // The link is set before the base placement so that it is already there while that runs;
  // serveOrder refuses a product without it.
  if (auto* product = pieceAs<Table0SideItem>(item)) product->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table0_FriesHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table0SideHolder::placeItemOnPosition(item);
  // Comes after the placement, because the product's scale is changed for its stay in the holder
  // and set once more on arrival.
  holdAtHeldScale(*this, pieceAs<ReadyToServeItems>(item));
}

void Table0_FriesHolder::upgradeHolders() {
  upgradeFriesHolder(*this, upgradeImages);
}

void Table00_FriesHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table0SideHolder::placeItemOnPosition(item);
  holdAtHeldScale(*this, pieceAs<ReadyToServeItems>(item));
}

void Table00_FriesHolder::upgradeHolders() {
  upgradeFriesHolder(*this, upgradeImages);
}

void Tabl0_ColdDrinkHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table0SideHolder::placeItemOnPosition(item);
  // The drink's picture is switched on once it has been placed, in case it was disabled before.
  enableImageOf(pieceAs<ReadyToServeItems>(item));
}

void Tabl0_ColdDrinkHolder::upgradeHolders() {
  upgradeDrinkHolder(*this);
}

void Table00_ColdDrinkHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table0SideHolder::placeItemOnPosition(item);
  enableImageOf(pieceAs<ReadyToServeItems>(item));
}

void Table00_ColdDrinkHolder::upgradeHolders() {
  upgradeDrinkHolder(*this);
}

void Tabl0_ChickenHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  // The lambda names Table0SideHolder's version, which sets the holder link before the general
  // placement.
  placeChicken(*this, item,
               [this](const Ref<KitchenPiece>& p) { Table0SideHolder::placeItemOnPosition(p); });
}

void Tabl0_ChickenHolder::upgradeHolders() {
  // A set either gates every chicken holder by level or, as the rank test allows, just the one of
  // rank 0.
  upgradeChickenHolder(*this, sideSet().chickenGateOnEveryHolder || unlockNumber == 0);
}

void Tabl0_ChickenHolder::ScaleItem(Ref<KitchenPiece> item) {
  // Plays the landing alone, without placing the piece or changing its picture.
  squash(*this, item);
}

void Table00_ChickenHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  placeChicken(*this, item,
               [this](const Ref<KitchenPiece>& p) { Table0SideHolder::placeItemOnPosition(p); });
}

void Table00_ChickenHolder::upgradeHolders() {
  upgradeChickenHolder(*this, sideSet().chickenGateOnEveryHolder || unlockNumber == 0);
}

void Table00_ChickenHolder::ScaleItem(Ref<KitchenPiece> item) {
  squash(*this, item);
}

void Table00_CofeeHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table0SideHolder::placeItemOnPosition(item);
  // A coffee cup is held at the enlarged scale used for fries, not at the plain size of the cold
  // drinks.
  holdAtHeldScale(*this, pieceAs<ReadyToServeItems>(item));
}

void Table00_CofeeHolder::upgradeHolders() {
  // Coffee holders open with the cold drink machine's stored level, as the drink holders do.
  upgradeDrinkHolder(*this);
}

// ================================================================ holder managers

void Table0_ReadyToServeItemHolderManager_New::sendReadyToServeItemOnPosition(
    Ref<KitchenPiece> readyToServeItem) {
  // The arguments name this set's classes. Table0_Chicken is not among them because route tests
  // for it itself, both sets sharing that class; only the chicken's holder differs.
  route<Table0_ColdDrink, Tabl0_ColdDrinkHolder, Tabl0_ChickenHolder, Table0_Fries,
        Table0_FriesHolder>(*this, readyToServeItem);
}

void Table00_ReadyToServeItemHolderManager_New::sendReadyToServeItemOnPosition(
    Ref<KitchenPiece> readyToServeItem) {
  route<Table00_ColdDrink, Table00_ColdDrinkHolder, Table00_ChickenHolder, Table00_Fries,
        Table00_FriesHolder>(*this, readyToServeItem);
}
