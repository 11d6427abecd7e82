/*
 * Runs the juicer and cake maker and carries their products from template to customer. A run sets
 * isWorking, lets a scale tween act as its clock, and ends in endRun, which clones the template
 * and hands the clones out. A holder then writes itself into the product, which serveOrder
 * requires before it offers anything to the table. Serving a juice restarts its machine, while the
 * cake maker waits for a tap. Machines, products and holders read the same stored level, so
 * upgradeItem and upgradeHolders have to run before the first run for pictures, copy counts and
 * open holders to agree.
 */
#include "restaurants/burger_steak/table1_machines.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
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
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;

namespace {

using C = GameConstants;

// Being above zero, it leaves the flip-book a real frame time under the booster: 1/3 s with 3
// frames per run, 1/9 s with 9.
constexpr int kCakeInstantSeconds = 1;

// A copy of a machine's template under `machine`, at the template's place, with no rotation.
ReadyToServeItems* copyProduct(const ReadyToServeItems& product, GameObject& machine) {
  // The concrete type of the template decides which component the new object gets. The product's
  // readyToserveItemHolder is not among the fields copied here, so a clone cannot be served until
  // a holder takes it. A product of another type leaves made null, and both callers then stop
  // their loop, since further tries would fail the same way.
  const GameObject& from = *product.gameObject();
  ReadyToServeItems* made = nullptr;
  object_copies::copyObjectTree(from, &machine, from.position(), [&](GameObject& o) {
    if (const auto* juice = dynamic_cast<const Table1_Juice*>(&product)) {
      auto* copy = o.addComponent<Table1_Juice>();
      stations::copyServingFields(*juice, *copy, from, o);
      copy->table = juice->table;
      copy->fillImages = juice->fillImages;
      // This picture belongs to the glass itself, so the reference is mapped from the template's
      // tree to the clone's. A plain assignment would leave the clone pointing at the template's
      // front.
      copy->front = object_copies::counterpartRef(from, o, juice->front);
      copy->frontSprites = juice->frontSprites;
      made = copy;
    } else if (const auto* cake = dynamic_cast<const Table1_Cake*>(&product)) {
      auto* copy = o.addComponent<Table1_Cake>();
      stations::copyServingFields(*cake, *copy, from, o);
      copy->table = cake->table;
      made = copy;
    } else if (const auto* cup = dynamic_cast<const Table1_CofeeCup*>(&product)) {
      auto* copy = o.addComponent<Table1_CofeeCup>();
      stations::copyServingFields(*cup, *copy, from, o);
      copy->table = cup->table;
      copy->fillImages = cup->fillImages;
      made = copy;
    }
  });
  if (!made) platform::log("A machine cannot copy its " + std::string(product.typeName()));
  return made;
}

void machinePicture(Maker& maker, int level) {
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, level, who(maker));
}

}  // namespace

// ================================================================ Table1_Juicer

void Table1_Juicer::start() {
  // With no particle systems set, currentPouring stays as it was; startMaker and endRun both test
  // it, so the juicer also works without a pour effect.
  if (!pouring.empty()) currentPouring = pouring.front();
  startMaker();
}

void Table1_Juicer::setTime() {
  if (instantMaking) {
    timeToMake = 0;
    return;
  }
  // Without an economy timeToMake keeps its previous value. The same holds for the cake maker's
  // time and the products' prices.
  if (const GameEconomy* economy = stations::economyFor(*this))
    timeToMake = economy->TIMER_OF_TABLE_1_JUICER_MACHINE.get();
}

void Table1_Juicer::startMaker() {
  // Each served juice calls this, so calls can overlap. At level 2, for example, three glasses may
  // wait: serving the first starts a run, and serving the other two while it lasts starts nothing
  // more.
  if (isWorking || isLocked) return;
  // The time is read anew for each run, so a change of booster or stored time counts from the next
  // run on.
  setTime();
  const std::string name = who(*this);
  Image* glass = fillGlass.get();
  if (glass) pictures::show(glass, fillGlassUpgrades, unlockNumber, name + " glass");
  services::SoundManager::get().pouringSound(1);
  isWorking = true;

  auto& tweens = engine().tweens();
  const double seconds = timeToMake;
  if (glass) {
    glass->setFillAmount(0);
    glass->setEnabled(true);
    // The glass may be gone when the tween completes, so the callback holds a Ref and tests it
    // instead of keeping the raw pointer. The end-of-run callbacks treat their machine the same
    // way.
    Ref<Image> glassRef(glass);
    platform::fillTo(glass, 1, seconds).onComplete([glassRef] {
      if (Image* g = glassRef.get()) {
        g->setFillAmount(0);
        g->setEnabled(false);
      }
    });
  }
  stations::runRing(*this, 0.8f, 0.7f, seconds);
  if (auto* pour = currentPouring.get()) pour->play();

  Ref<Table1_Juicer> self(this);
  auto end = [self] {
    if (Table1_Juicer* j = self.get()) j->endRun();
  };
  ReadyToServeItems* product = readyToServeItem.get();
  // The first child of the template is the juice that grows. Its scale tween is both the visible
  // filling and the clock of the run, since its completion calls endRun.
  GameObject* juice = product ? product->gameObject()->firstChild() : nullptr;
  if (juice) {
    tweens.scale(juice, 1.0f, seconds).onComplete(end);
  } else {
    platform::log(name + ": no juice in the glass to grow");
    // A plain wait of the same length takes the tween's place. Without it endRun would not be
    // called, isWorking would stay true and the juicer would ignore every later start.
    stations::waitOn(tweens, gameObject(), seconds).onComplete(end);
  }
}

void Table1_Juicer::endRun() {
  if (auto* pour = currentPouring.get()) pour->stop();
  services::SoundManager::get().fryingCompleteSound(1);
  ReadyToServeItems* product = readyToServeItem.get();
  if (!product) platform::log(who(*this) + ": no product to hand out");
  // The copies are taken while the template's juice still has its full size; it is scaled back to
  // 0 only after the loop, ready to grow again in the next run.
  for (int i = 0; product && i < copiesToMake; ++i) {
    ReadyToServeItems* copy = copyProduct(*product, *gameObject());
    if (!copy) break;
    stations::dressServedCopy(*copy);
    stations::handOut(*this, *copy);
  }
  // Cleared after the hand-out, so a startMaker call that arrives while copies are being handed
  // out is ignored.
  isWorking = false;
  if (product)
    if (GameObject* inside = product->gameObject()->firstChild()) inside->setLocalScale(0);
}

void Table1_Juicer::upgradeItem() {
  unlockNumber = storedLevel(C::upgradeTable1JuicerMachine);
  machinePicture(*this, unlockNumber);
  copiesToMake = unlockNumber + 1;
  // The template gets its pictures, order id and price here, once per upgrade. The copies made in
  // endRun start from that set-up and are not upgraded one by one.
  if (ReadyToServeItems* product = readyToServeItem.get()) product->upgradeItem();
  if (!pouring.empty()) currentPouring = pouring.front();
  DoActiveItems();
}

// ================================================================ Table1_CakeMaker

void Table1_CakeMaker::setTime() {
  if (instantMaking) {
    timeToMake = kCakeInstantSeconds;
    return;
  }
  if (const GameEconomy* economy = stations::economyFor(*this))
    timeToMake = economy->TIMER_OF_TABLE_1_CAKE_MAKER.get();
}

void Table1_CakeMaker::onTap() {
  if (!isClickable || isWorking) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table1_CakeMaker::startMaker() {
  if (isWorking) return;
  stations::closeTutorialHint();
  setTime();
  services::SoundManager::get().itemTapSound(1);
  isWorking = true;

  const double seconds = timeToMake;
  // At most one flip-book may run. Two would both advance counterOfCake and the frames would pass
  // twice as fast.
  stopCoroutine(cuttingCoroutine);
  cuttingCoroutine = startCoroutine(cakeCuttAnimation());
  stations::runRing(*this, 0.7f, 0.5f, seconds);
  Ref<Table1_CakeMaker> self(this);
  // The growth of the machine itself is the clock of the run: its completion calls endRun, which
  // frees the machine for the next tap.
  engine().tweens().scale(gameObject(), 1.2f, seconds).onComplete([self] {
    if (Table1_CakeMaker* m = self.get()) m->endRun();
  });
}

void Table1_CakeMaker::endRun() {
  isWorking = false;
  // cakeCuttAnimation loops without an end of its own, so it has to be stopped here. counterOfCake
  // is left alone, which lets the next run go on from the following frame.
  stopCoroutine(cuttingCoroutine);
  cuttingCoroutine = {};
  services::SoundManager::get().fryingCompleteSound(1);
  sendCopies();
}

void Table1_CakeMaker::serveCakeAuto() {
  // Neither isWorking nor the growth tween is touched, so a run under way still reaches endRun and
  // sends its own copies.
  stopCoroutine(cuttingCoroutine);
  cuttingCoroutine = {};
  sendCopies();
}

void Table1_CakeMaker::sendCopies() {
  ReadyToServeItems* product = readyToServeItem.get();
  if (!product) {
    platform::log(who(*this) + ": no product to hand out");
    return;
  }
  for (int i = 0; i < copiesToMake; ++i) {
    ReadyToServeItems* copy = copyProduct(*product, *gameObject());
    if (!copy) break;
    GameObject* object = copy->gameObject();
    // Scale, size and visibility are settled before handOut, because from there on the copy is on
    // its way to a holder.
    object->setLocalScale(stations::kCopyScale);
    if (Image* picture = pictures::imageOf(object)) picture->setNativeSize();
    object->setActive(true);
    stations::handOut(*this, *copy);
  }
}

platform::Routine Table1_CakeMaker::cakeCuttAnimation() {
  // Spreads limmitOfCutting frames over one run: with 6 s, 3 frames last 2 s each and 9 frames
  // about 0.67 s. The limit is 0 until upgradeItem has run, and the whole making time then serves
  // as the frame time, which avoids a division by zero. The value is fixed when the flip-book
  // starts.
  const double frameSeconds =
      limmitOfCutting > 0 ? double(timeToMake) / limmitOfCutting : double(timeToMake);
  for (;;) {
    // Checked on each pass, because upgradeItem can replace the list between frames. With nine
    // entries a counter of 9 returns to 0; with an empty list the second test skips the drawing
    // and the loop only waits.
    if (counterOfCake < 0 || size_t(counterOfCake) >= cakeCuttingAnimation.size())
      counterOfCake = 0;
    if (size_t(counterOfCake) < cakeCuttingAnimation.size()) {
      if (Image* picture = pictures::imageOf(gameObject())) {
        picture->setSprite(cakeCuttingAnimation[size_t(counterOfCake)]);
        picture->setNativeSize();
      }
    }
    // Advanced before the wait, because a stop finds the routine suspended there. If frame 2 was
    // showing, the next run begins with frame 3.
    counterOfCake += 1;
    co_await platform::waitForSeconds(frameSeconds);
  }
}

void Table1_CakeMaker::upgradeItem() {
  const std::string name = who(*this);
  // Cleared before it is refilled, so that no frame of the previous level remains behind a shorter
  // list.
  cakeCuttingAnimation.assign(cake3CuttAnimation.size(), std::string());
  unlockNumber = storedLevel(C::upgradeTable1CakeMaker);
  machinePicture(*this, unlockNumber);
  pictures::pick(fullCake, upgradeImage, unlockNumber, name + " full cake");
  copiesToMake = unlockNumber + 1;
  if (ReadyToServeItems* product = readyToServeItem.get()) product->upgradeItem();

  const std::vector<std::string>* frames = &cake1CuttAnimation;
  // The default for level 0, and also for any stored level other than 1 or 2.
  limmitOfCutting = 3;
  if (unlockNumber == 2) {
    frames = &cake3CuttAnimation;
    limmitOfCutting = 9;
  } else if (unlockNumber == 1) {
    frames = &cake2CuttAnimation;
    limmitOfCutting = 6;
  }
  // The working list is as long as the level-2 list; a longer list of another level would run
  // past its end.
  if (frames->size() > cakeCuttingAnimation.size())
    platform::log(name + ": " + std::to_string(frames->size()) + " cut frames for level " +
                  std::to_string(unlockNumber) + ", only " +
                  std::to_string(cakeCuttingAnimation.size()) + " are used");
  for (size_t i = 0; i < frames->size() && i < cakeCuttingAnimation.size(); ++i)
    cakeCuttingAnimation[i] = (*frames)[i];
  DoActiveItems();
}

// ================================================================ Table1_Juice

void Table1_Juice::upgradeItem() {
  // The glass has no level of its own: it reads the juicer's, so machine and product change
  // together.
  const int level = storedLevel(C::upgradeTable1JuicerMachine);
  stations::dressByLevel(*this, level, &fillImages);
  if (Image* picture = front.get())
    pictures::show(picture, frontSprites, level, who(*this) + " front");
  findId();
}

void Table1_Juice::findId() {
  stations::nameItem(*this, C::table1Juice, false);
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_1_JUICE.get();
}

void Table1_Juice::onTap() {
  stations::tapWithTutorialFlag(*this, C::table1DrinkToturial);
}

void Table1_Juice::serveOrder() {
  if (!readyToserveItemHolder) return;
  stations::serveThroughTable(*this, table);
}

void Table1_Juice::onServingAction() {
  // The next run is started before leaveHolder, since the glass goes with that call and the maker
  // is read from the glass.
  if (Maker* m = maker.get()) m->startMaker();
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

// ================================================================ Table1_Cake

void Table1_Cake::upgradeItem() {
  // The slice has no separate filling picture, hence the null list where the juice passes its
  // fillImages.
  stations::dressByLevel(*this, storedLevel(C::upgradeTable1CakeMaker), nullptr);
  findId();
}

void Table1_Cake::findId() {
  stations::nameItem(*this, C::table1Cake, false);
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_1_CAKE.get();
}

void Table1_Cake::onTap() {
  stations::tapWithTutorialFlag(*this, C::cakePlateToturial);
}

void Table1_Cake::serveOrder() {
  if (!readyToserveItemHolder) return;
  stations::serveThroughTable(*this, table);
}

void Table1_Cake::onServingAction() {
  // Unlike the juice, a served slice does not restart its machine; the next batch needs a tap on
  // the cake maker.
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

// ================================================================ holders

void Table1_ReadyToServeItemHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  // serveOrder refuses a product without a holder, so the holder is written before the base
  // placement begins. Pieces of other types go straight to the base.
  if (auto* juice = pieceAs<Table1_Juice>(item))
    juice->readyToserveItemHolder = this;
  else if (auto* cake = pieceAs<Table1_Cake>(item))
    cake->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Tabl1_JuiceHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable1JuicerMachine);
  DoActiveItems();
}

void Tabl1_CakeHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table1_ReadyToServeItemHolder::placeItemOnPosition(item);
  // Sent after the placement, so the slice already knows its holder when the tutorial reacts. A
  // scene without a tutorial sends nothing.
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial("T1_C1_Click");
}

void Tabl1_CakeHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable1CakeMaker);
  if (unlockNumber == 0) DoActiveItems();
}

// ================================================================ the coffee cup and its holder

void Table1_CofeeCup::upgradeItem() {
  stations::dressByLevel(*this, storedLevel(C::upgradeTable0ColdDrinkMachine), &fillImages);
  findId();
}

void Table1_CofeeCup::findId() {
  stations::nameItem(*this, C::Table0coldDrink, true);
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_0_COFEE_CUP.get();
}

void Table1_CofeeCup::onTap() {
  stations::tapWithTutorialFlag(*this, C::table0ColdDrinkTutorial);
}

void Table1_CofeeCup::serveOrder() {
  if (!readyToserveItemHolder) return;
  stations::serveThroughTable(*this, table);
}

void Table1_CofeeCup::onServingAction() {
  if (Maker* m = maker.get()) m->startMaker();
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

void Tabl1_CofeeHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  auto* cup = pieceAs<Table1_CofeeCup>(item);
  if (cup) cup->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
  // The scale follows the base placement so that it has the last word. The cup is tested again
  // because that call may have destroyed it; other pieces keep their scale.
  if (cup && !cup->isDestroyed()) cup->gameObject()->setLocalScale(platform::Vec3{1.3f, 1.3f, 1});
}

void Tabl1_CofeeHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable0ColdDrinkMachine);
}
