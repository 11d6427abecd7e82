#include "restaurants/burger_steak/table1_machines.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "restaurants/burger_steak/table1_copies.h"
#include "restaurants/burger_steak/table1_pictures.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
namespace pictures = table1_pictures;

namespace {

using C = GameConstants;

constexpr double kRingPopSeconds = 0.2;
constexpr double kRingShrinkSeconds = 0.1;
constexpr float kCopyScale = 0.5f;
constexpr int kCakeInstantSeconds = 1;

int storedLevel(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

void closeTutorialHint() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
}

// A tween that only measures time on `target`.
platform::Tween waitOn(platform::TweenManager& tweens, platform::TweenTarget target,
                       double seconds) {
  return tweens.custom(
      std::move(target), seconds, [] {}, [](float, float) {});
}

Image* ringFill(const Maker& maker) {
  GameObject* ring = maker.timer.get();
  return ring ? pictures::imageOf(ring->child(0)) : nullptr;
}

// The ring of a run: shown empty, popped through two sizes, filled over the making time, then
// shrunk to 0.7 and hidden.
void runRing(Maker& maker, float firstPop, float secondPop, double seconds) {
  GameObject* ring = maker.timer.get();
  if (!ring) return;
  auto& tweens = maker.engine().tweens();
  Image* fill = ringFill(maker);
  if (fill) fill->setFillAmount(0);
  ring->setActive(true);
  tweens.sequence()
      .append(tweens.scale(ring, firstPop, kRingPopSeconds))
      .append(tweens.scale(ring, secondPop, kRingPopSeconds));
  Ref<GameObject> ringRef(ring);
  platform::Sequence after = tweens.sequence();
  if (fill)
    after.append(platform::fillTo(fill, 1, seconds));
  else
    after.append(waitOn(tweens, ring, seconds));
  after.append(tweens.scale(ring, 0.7f, kRingShrinkSeconds)).appendCallback([ringRef] {
    if (GameObject* r = ringRef.get()) r->setActive(false);
  });
}

const GameEconomy* economyFor(const platform::Component& c) {
  if (!GameEconomy::instance)
    platform::log(pictures::describe(c.typeName(), c) + ": no GameEconomy, stored values kept");
  return GameEconomy::instance;
}

std::string bookId(const std::vector<std::string>& orderNames, bool restaurant0) {
  const ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log("No recipe book: a ready item stays unnamed");
    return std::string(restaurant0 ? ProductsGame::kRestaurant0Fallback : ProductsGame::kGarbage);
  }
  return restaurant0 ? book->findIdsOfTable1New(orderNames) : book->findIdsOfTable1(orderNames);
}

// The serving fields a copy carries over from its template.
void copyServingFields(const ReadyToServeItems& from, ReadyToServeItems& to,
                       const GameObject& fromRoot, GameObject& toRoot) {
  to.orderNames = from.orderNames;
  to.idOfProduct = from.idOfProduct;
  to.priceOfServingItem = from.priceOfServingItem;
  to.nameOfItem = from.nameOfItem;
  to.isClickable = from.isClickable;
  to.isAutoServeOn = from.isAutoServeOn;
  to.unlockParticles = table1_copies::counterpartRef(fromRoot, toRoot, from.unlockParticles);
  to.unlockLevelNo = from.unlockLevelNo;
  to.isDrink = from.isDrink;
  to.byDefaultUnlock = from.byDefaultUnlock;
  to.hasTicket = from.hasTicket;
  to.eventTicket = table1_copies::counterpartRef(fromRoot, toRoot, from.eventTicket);
  to.ticketMovePos = from.ticketMovePos;
  to.mainItemName = from.mainItemName;
  to.maker = from.maker;
  to.upgradeImages = from.upgradeImages;
  to.upgradeTableImages = from.upgradeTableImages;
  to.servingImage = from.servingImage;
  to.unlockNumber = from.unlockNumber;
}

// A copy of a machine's template under `machine`, at the template's place, with no rotation.
ReadyToServeItems* copyProduct(const ReadyToServeItems& product, GameObject& machine) {
  const GameObject& from = *product.gameObject();
  ReadyToServeItems* made = nullptr;
  table1_copies::copyObjectTree(from, &machine, from.position(), [&](GameObject& o) {
    if (const auto* juice = dynamic_cast<const Table1_Juice*>(&product)) {
      auto* copy = o.addComponent<Table1_Juice>();
      copyServingFields(*juice, *copy, from, o);
      copy->table = juice->table;
      copy->fillImages = juice->fillImages;
      copy->front = table1_copies::counterpartRef(from, o, juice->front);
      copy->frontSprites = juice->frontSprites;
      made = copy;
    } else if (const auto* cake = dynamic_cast<const Table1_Cake*>(&product)) {
      auto* copy = o.addComponent<Table1_Cake>();
      copyServingFields(*cake, *copy, from, o);
      copy->table = cake->table;
      made = copy;
    } else if (const auto* cup = dynamic_cast<const Table1_CofeeCup*>(&product)) {
      auto* copy = o.addComponent<Table1_CofeeCup>();
      copyServingFields(*cup, *copy, from, o);
      copy->table = cup->table;
      copy->fillImages = cup->fillImages;
      made = copy;
    }
  });
  if (!made) platform::log("A machine cannot copy its " + std::string(product.typeName()));
  return made;
}

// Hands a fresh copy to the maker manager; without one the copy would sit on the machine for good.
void handOut(Maker& maker, ReadyToServeItems& copy) {
  if (MakerManager* manager = maker.makerManager.get()) {
    manager->sendReadyToServeItemOnPosition(&copy);
    return;
  }
  platform::log(pictures::describe(maker.typeName(), maker) + ": no maker manager, copy dropped");
  maker.engine().destroy(copy.gameObject());
}

void machinePicture(Maker& maker, int level) {
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, level,
                 pictures::describe(maker.typeName(), maker));
}

// The parts every ready item of the restaurant shares.
void tapWithTutorialFlag(OrderServingScript& item, std::string_view flag) {
  if (platform::prefs().getInt(flag, 0) == 1) closeTutorialHint();
  item.OrderServingScript::onTap();
}

void serveThroughTable(OrderServingScript& item, const Ref<Table>& table) {
  item.findId();
  if (Table* t = table.get()) {
    t->clickedOnItemForServing(&item);
    return;
  }
  platform::log(pictures::describe(item.typeName(), item) + ": no table, not served");
}

void leaveHolder(OrderServingScript& item, ReadyToServeItemHolder* holder) {
  item.isSentToCustomer = false;
  if (holder) holder->isFree = true;
  item.engine().destroy(item.gameObject());
}

// The set-up of a drink by its machine's level: serving picture, own picture, the drink inside.
void upgradeDrink(ReadyToServeItems& drink, int level, const std::vector<std::string>& fillImages) {
  const std::string who = pictures::describe(drink.typeName(), drink);
  drink.unlockNumber = level;
  pictures::pick(drink.servingImage, drink.upgradeTableImages, level, who + " serving");
  Image* own = pictures::imageOf(drink.gameObject());
  pictures::show(own, drink.upgradeImages, level, who);
  if (Image* inside = pictures::imageOf(drink.gameObject()->firstChild())) {
    pictures::show(inside, fillImages, level, who + " filling");
    inside->setNativeSize();
  }
  if (own) own->setNativeSize();
}

}  // namespace

// ================================================================ Table1_Juicer

void Table1_Juicer::start() {
  if (!pouring.empty()) currentPouring = pouring.front();
  startMaker();
}

void Table1_Juicer::setTime() {
  if (instantMaking) {
    timeToMake = 0;
    return;
  }
  if (const GameEconomy* economy = economyFor(*this))
    timeToMake = economy->TIMER_OF_TABLE_1_JUICER_MACHINE.get();
}

void Table1_Juicer::startMaker() {
  if (isWorking || isLocked) return;
  setTime();
  const std::string who = pictures::describe(typeName(), *this);
  Image* glass = fillGlass.get();
  if (glass) pictures::show(glass, fillGlassUpgrades, unlockNumber, who + " glass");
  services::SoundManager::get().pouringSound(1);
  isWorking = true;

  auto& tweens = engine().tweens();
  const double seconds = timeToMake;
  if (glass) {
    glass->setFillAmount(0);
    glass->setEnabled(true);
    Ref<Image> glassRef(glass);
    platform::fillTo(glass, 1, seconds).onComplete([glassRef] {
      if (Image* g = glassRef.get()) {
        g->setFillAmount(0);
        g->setEnabled(false);
      }
    });
  }
  runRing(*this, 0.8f, 0.7f, seconds);
  if (auto* pour = currentPouring.get()) pour->play();

  Ref<Table1_Juicer> self(this);
  auto end = [self] {
    if (Table1_Juicer* j = self.get()) j->endRun();
  };
  ReadyToServeItems* product = readyToServeItem.get();
  GameObject* juice = product ? product->gameObject()->firstChild() : nullptr;
  if (juice) {
    tweens.scale(juice, 1.0f, seconds).onComplete(end);
  } else {
    platform::log(who + ": no juice in the glass to grow");
    waitOn(tweens, gameObject(), seconds).onComplete(end);
  }
}

void Table1_Juicer::endRun() {
  if (auto* pour = currentPouring.get()) pour->stop();
  services::SoundManager::get().fryingCompleteSound(1);
  ReadyToServeItems* product = readyToServeItem.get();
  if (!product) platform::log(pictures::describe(typeName(), *this) + ": no product to hand out");
  for (int i = 0; product && i < copiesToMake; ++i) {
    ReadyToServeItems* copy = copyProduct(*product, *gameObject());
    if (!copy) break;
    GameObject* object = copy->gameObject();
    Image* picture = pictures::imageOf(object);
    if (picture) picture->setSprite(product->servingImage);
    if (GameObject* inside = object->firstChild()) inside->setActive(false);
    object->setActive(true);
    object->setLocalScale(kCopyScale);
    if (picture) {
      picture->setNativeSize();
      picture->setRaycastTarget(true);
    }
    handOut(*this, *copy);
  }
  isWorking = false;
  if (product)
    if (GameObject* inside = product->gameObject()->firstChild()) inside->setLocalScale(0);
}

void Table1_Juicer::upgradeItem() {
  unlockNumber = storedLevel(C::upgradeTable1JuicerMachine);
  machinePicture(*this, unlockNumber);
  copiesToMake = unlockNumber + 1;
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
  if (const GameEconomy* economy = economyFor(*this))
    timeToMake = economy->TIMER_OF_TABLE_1_CAKE_MAKER.get();
}

void Table1_CakeMaker::onTap() {
  if (!isClickable || isWorking) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table1_CakeMaker::startMaker() {
  if (isWorking) return;
  closeTutorialHint();
  setTime();
  services::SoundManager::get().itemTapSound(1);
  isWorking = true;

  const double seconds = timeToMake;
  stopCoroutine(cuttingCoroutine);
  cuttingCoroutine = startCoroutine(cakeCuttAnimation());
  runRing(*this, 0.7f, 0.5f, seconds);
  Ref<Table1_CakeMaker> self(this);
  engine().tweens().scale(gameObject(), 1.2f, seconds).onComplete([self] {
    if (Table1_CakeMaker* m = self.get()) m->endRun();
  });
}

void Table1_CakeMaker::endRun() {
  isWorking = false;
  stopCoroutine(cuttingCoroutine);
  cuttingCoroutine = {};
  services::SoundManager::get().fryingCompleteSound(1);
  sendCopies();
}

void Table1_CakeMaker::serveCakeAuto() {
  stopCoroutine(cuttingCoroutine);
  cuttingCoroutine = {};
  sendCopies();
}

void Table1_CakeMaker::sendCopies() {
  ReadyToServeItems* product = readyToServeItem.get();
  if (!product) {
    platform::log(pictures::describe(typeName(), *this) + ": no product to hand out");
    return;
  }
  for (int i = 0; i < copiesToMake; ++i) {
    ReadyToServeItems* copy = copyProduct(*product, *gameObject());
    if (!copy) break;
    GameObject* object = copy->gameObject();
    object->setLocalScale(kCopyScale);
    if (Image* picture = pictures::imageOf(object)) picture->setNativeSize();
    object->setActive(true);
    handOut(*this, *copy);
  }
}

platform::Routine Table1_CakeMaker::cakeCuttAnimation() {
  const double frameSeconds =
      limmitOfCutting > 0 ? double(timeToMake) / limmitOfCutting : double(timeToMake);
  for (;;) {
    if (counterOfCake < 0 || size_t(counterOfCake) >= cakeCuttingAnimation.size())
      counterOfCake = 0;
    if (size_t(counterOfCake) < cakeCuttingAnimation.size()) {
      if (Image* picture = pictures::imageOf(gameObject())) {
        picture->setSprite(cakeCuttingAnimation[size_t(counterOfCake)]);
        picture->setNativeSize();
      }
    }
    counterOfCake += 1;
    co_await platform::waitForSeconds(frameSeconds);
  }
}

void Table1_CakeMaker::upgradeItem() {
  const std::string who = pictures::describe(typeName(), *this);
  cakeCuttingAnimation.assign(cake3CuttAnimation.size(), std::string());
  unlockNumber = storedLevel(C::upgradeTable1CakeMaker);
  machinePicture(*this, unlockNumber);
  pictures::pick(fullCake, upgradeImage, unlockNumber, who + " full cake");
  copiesToMake = unlockNumber + 1;
  if (ReadyToServeItems* product = readyToServeItem.get()) product->upgradeItem();

  const std::vector<std::string>* frames = &cake1CuttAnimation;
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
    platform::log(who + ": " + std::to_string(frames->size()) + " cut frames for level " +
                  std::to_string(unlockNumber) + ", only " +
                  std::to_string(cakeCuttingAnimation.size()) + " are used");
  for (size_t i = 0; i < frames->size() && i < cakeCuttingAnimation.size(); ++i)
    cakeCuttingAnimation[i] = (*frames)[i];
  DoActiveItems();
}

// ================================================================ Table1_Juice

void Table1_Juice::upgradeItem() {
  const int level = storedLevel(C::upgradeTable1JuicerMachine);
  upgradeDrink(*this, level, fillImages);
  if (Image* picture = front.get())
    pictures::show(picture, frontSprites, level, pictures::describe(typeName(), *this) + " front");
  findId();
}

void Table1_Juice::findId() {
  orderNames = {std::string(C::table1Juice)};
  idOfProduct = bookId(orderNames, false);
  if (const GameEconomy* economy = economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_1_JUICE.get();
}

void Table1_Juice::onTap() {
  tapWithTutorialFlag(*this, C::table1DrinkToturial);
}

void Table1_Juice::serveOrder() {
  if (!readyToserveItemHolder) return;
  serveThroughTable(*this, table);
}

void Table1_Juice::onServingAction() {
  if (Maker* m = maker.get()) m->startMaker();
  leaveHolder(*this, readyToserveItemHolder.get());
}

// ================================================================ Table1_Cake

void Table1_Cake::upgradeItem() {
  const int level = storedLevel(C::upgradeTable1CakeMaker);
  const std::string who = pictures::describe(typeName(), *this);
  unlockNumber = level;
  pictures::pick(servingImage, upgradeTableImages, level, who + " serving");
  if (Image* own = pictures::imageOf(gameObject())) {
    pictures::show(own, upgradeImages, level, who);
    own->setNativeSize();
  }
  findId();
}

void Table1_Cake::findId() {
  orderNames = {std::string(C::table1Cake)};
  idOfProduct = bookId(orderNames, false);
  if (const GameEconomy* economy = economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_1_CAKE.get();
}

void Table1_Cake::onTap() {
  tapWithTutorialFlag(*this, C::cakePlateToturial);
}

void Table1_Cake::serveOrder() {
  if (!readyToserveItemHolder) return;
  serveThroughTable(*this, table);
}

void Table1_Cake::onServingAction() {
  leaveHolder(*this, readyToserveItemHolder.get());
}

// ================================================================ holders

void Table1_ReadyToServeItemHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  if (auto* juice = pieceAs<Table1_Juice>(item))
    juice->readyToserveItemHolder = this;
  else if (auto* cake = pieceAs<Table1_Cake>(item))
    cake->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Tabl1_JuiceHolder::upgradeHolders() {
  if (storedLevel(C::upgradeTable1JuicerMachine) >= unlockNumber)
    ReadyToServeItemHolder::upgradeHolders();
  DoActiveItems();
}

void Tabl1_CakeHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  Table1_ReadyToServeItemHolder::placeItemOnPosition(item);
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial("T1_C1_Click");
}

void Tabl1_CakeHolder::upgradeHolders() {
  if (storedLevel(C::upgradeTable1CakeMaker) >= unlockNumber)
    ReadyToServeItemHolder::upgradeHolders();
  if (unlockNumber == 0) DoActiveItems();
}

// ================================================================ the coffee cup and its holder

void Table1_CofeeCup::upgradeItem() {
  upgradeDrink(*this, storedLevel(C::upgradeTable0ColdDrinkMachine), fillImages);
  findId();
}

void Table1_CofeeCup::findId() {
  orderNames = {std::string(C::Table0coldDrink)};
  idOfProduct = bookId(orderNames, true);
  if (const GameEconomy* economy = economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_0_COFEE_CUP.get();
}

void Table1_CofeeCup::onTap() {
  tapWithTutorialFlag(*this, C::table0ColdDrinkTutorial);
}

void Table1_CofeeCup::serveOrder() {
  if (!readyToserveItemHolder) return;
  serveThroughTable(*this, table);
}

void Table1_CofeeCup::onServingAction() {
  if (Maker* m = maker.get()) m->startMaker();
  leaveHolder(*this, readyToserveItemHolder.get());
}

void Tabl1_CofeeHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  auto* cup = pieceAs<Table1_CofeeCup>(item);
  if (cup) cup->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
  if (cup && !cup->isDestroyed()) cup->gameObject()->setLocalScale(platform::Vec3{1.3f, 1.3f, 1});
}

void Tabl1_CofeeHolder::upgradeHolders() {
  if (storedLevel(C::upgradeTable0ColdDrinkMachine) >= unlockNumber)
    ReadyToServeItemHolder::upgradeHolders();
}
