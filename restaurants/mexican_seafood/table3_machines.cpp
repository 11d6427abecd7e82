/*
 * Runs the restaurant's timed machines and the dishes that come out of them. A machine's
 * startMaker marks it working, shows a ring and starts a tween; the tween's end clones the display
 * product copiesToMake times and hands the clones out. Cups, skewers and glasses go to the first
 * fitting free holder, which gives them a price and a link back to itself. Toppings then add their
 * name and price, and the dish's id is looked up again before serving. A run reads the level,
 * pictures and copy count that upgradeItem stored, so the upgrade has to come first.
 */
#include "restaurants/mexican_seafood/table3_machines.h"

#include <algorithm>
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
#include "kitchen/table.h"
#include "kitchen/tray_pieces.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table3_level.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Vec3;
using stations::closeTutorialHint;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
using C = GameConstants;
namespace pictures = picture_lists;

namespace {

// In seconds. It outlasts the 0.34 s bounce of a topping just added, so the bounce ends before the
// dish is served.
constexpr double kAutoServeWait = 0.6;
// The skewer holders open on a bought count only past this stored level.
constexpr int kSkewerHoldersAfterLevel = 54;
// A run's end empties the display cup this fast.
constexpr double kCupEmptySeconds = 0.01;
// The flip-book runs this many passes over a making time.
constexpr int kFlipBookPasses = 3;
constexpr double kBoatFirstDelay = 3;
constexpr double kBoatCrossSeconds = 18;

// The machine is shown from its level on and reads its level, picture and copies per run.
int upgradeMachine(Maker& maker, std::string_view levelKey) {
  maker.DoActiveItems();
  maker.unlockNumber = storedLevel(levelKey);
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, maker.unlockNumber,
                 who(maker));
  // Stored level 0 makes one copy per run and level 2 makes three.
  maker.copiesToMake = maker.unlockNumber + 1;
  return maker.unlockNumber;
}

// 0 under the instant booster; else the oven sound and the stored making time.
void readMakingTime(Maker& maker, const StoredInt& stored) {
  if (maker.instantMaking) {
    // The time is written even here, since timeToMake may still hold the value of an earlier run.
    // Returning now also skips the oven sound.
    maker.timeToMake = 0;
    return;
  }
  services::SoundManager::get().ovenSound(1);
  maker.timeToMake = stored.get();
}

// The copies of a run's end: the display product cloned under the machine, dressed as served,
// then `dress` for what differs, each handed to the maker manager.
template <class P>
void makeCopies(Maker& maker, P& display, const std::function<void(P&)>& dress) {
  GameObject* source = display.gameObject();
  for (int i = 0; i < maker.copiesToMake; ++i) {
    // Only the callback sets this, so the lines after copyObjectTree rely on it having run by
    // then.
    P* copy = nullptr;
    object_copies::copyObjectTree(*source, maker.gameObject(), source->position(),
                                  [&](GameObject& o) {
                                    copy = o.addComponent<P>();
                                    stations::copyServingFields(display, *copy, *source, o);
                                    copy->table = display.table;
                                    // Comes last, so that what the caller sets here wins over the
                                    // fields copied from the display.
                                    dress(*copy);
                                  });
    GameObject* object = copy->gameObject();
    object->setLocalScale(1);
    // The picture is taken from servingImage only after dressing, and taps are switched on for the
    // copy whatever the display's own setting is.
    if (Image* picture = pictures::imageOf(object)) {
      picture->setSprite(copy->servingImage);
      picture->setNativeSize();
      picture->setRaycastTarget(true);
    }
    stations::handOut(maker, *copy);
  }
}

}  // namespace

// ---------------------------------------------------------------- Table3_Product

void Table3_Product::findId() {
  // The id follows from orderNames as they stand now, so it goes stale with each change of that
  // list; takeTopping and dressForLevel therefore call this right after changing it. Without a
  // recipe book the dish gets the garbage id.
  if (const ProductsGame* book = ProductsGame::instance) {
    idOfProduct = book->findIdsOfTable3(orderNames);
    return;
  }
  platform::log(who(*this) + ": no recipe book, the dish is unnamed");
  idOfProduct = std::string(ProductsGame::kGarbage);
}

// Sets flags only. The wait is started by serveOrderAuto, which does nothing while isAutoServeOn
// is false.
void Table3_Product::autoServePowerUpisActive() {
  isClickable = true;
  isAutoServeOn = true;
}

void Table3_Product::serveOrder() {
  // A dish that stands in no holder is not served. For the others the id is looked up once more,
  // so that the table gets one that fits the present toppings.
  if (!readyToserveItemHolder) return;
  findId();
  if (Table* t = table.get())
    t->clickedOnItemForServing(this);
  else
    platform::log(who(*this) + ": no table, not served");
}

void Table3_Product::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

void Table3_Product::increaseDoubleTapCounter() {
  // A tap that brings the counter to 1 only restarts the coroutine below; one that brings it to 2
  // throws the dish away.
  doubleTap += 1;
  if (doubleTap > 1) {
    platform::log(gameObject()->name() + doubleTapWords() + std::to_string(doubleTap));
    if (Table* t = table.get()) {
      services::SoundManager::get().trashSound(1);
      // Taps are switched off before the table gets the dish, so that a further tap cannot throw
      // it away twice.
      if (Image* picture = pictures::imageOf(gameObject())) picture->setRaycastTarget(false);
      t->trashItem(this);
      if (const GameEconomy* economy = GameEconomy::instance)
        t->setSideTargetStatus(economy->binStatusNumber);
    } else {
      platform::log(who(*this) + ": no table, not thrown away");
    }
  }
  // Stopped before it is started, so that the coroutine of an earlier tap does not run on beside
  // the new one.
  stopDoubleTapCoroutine();
  startDoubleTapCoroutine();
}

void Table3_Product::serveOrderAuto() {
  if (!isAutoServeOn || !gameObject()->activeInHierarchy() || !readyToserveItemHolder) return;
  // Each call begins the wait anew: a topping added 0.4 s into the 0.6 s wait moves the serving to
  // 1.0 s after the first call. This leaves the player time for the next topping.
  if (autoServeCoroutine) stopCoroutine(autoServeCoroutine);
  autoServeCoroutine = startCoroutine(serveAfterWait());
}

platform::Routine Table3_Product::serveAfterWait() {
  co_await platform::waitForSeconds(kAutoServeWait);
  // serveOrder tests the holder again, because the dish may have left it during the wait.
  serveOrder();
}

// Makes the topping a part of the dish: it becomes a child, loses its own taps, and its name and
// price are added. A skewer that starts with two names has four after two toppings. A piece that
// is no Item returns at once and leaves names and price alone.
void Table3_Product::takeTopping(Ref<KitchenPiece> adOn, bool moveHere) {
  auto* topping = pieceAs<Item>(adOn);
  if (!topping) return;
  if (unlockNumber == 0) playTutorial();
  orderNames.push_back(topping->nameOfItem);
  priceOfServingItem += topping->priceOfItem;
  GameObject* object = topping->gameObject();
  object->setParent(gameObject());
  // Set after the change of parent, because the scale is relative to the dish.
  object->setLocalScale(1);
  // The cup wants the topping at its own position; the skewer passes false, as addAt places the
  // topping itself.
  if (moveHere) object->setPosition(gameObject()->position());
  topping->isClickable = false;
  if (Image* picture = pictures::imageOf(object)) picture->setRaycastTarget(false);
  auto& tweens = engine().tweens();
  // One squash and two weaker stretches, 0.34 s in all. Each ends at scale 1, so the topping keeps
  // its size.
  tweens.sequence()
      .append(tweens.scale(object, Vec3{1.3f, 0.8f, 1}, 0.1))
      .append(tweens.scale(object, Vec3{1, 1, 1}, 0.1))
      .append(tweens.scale(object, Vec3{1, 1.2f, 1}, 0.05))
      .append(tweens.scale(object, Vec3{1, 1, 1}, 0.05))
      .append(tweens.scale(object, Vec3{1, 1.1f, 1}, 0.02))
      .append(tweens.scale(object, Vec3{1, 1, 1}, 0.02));
  // Both calls need the new name in the list: the id is read from it, and the serving wait begins
  // only once the dish is complete so far.
  findId();
  serveOrderAuto();
}

void Table3_Product::dressForLevel(std::string_view machineKey,
                                   const std::vector<std::string>& inside,
                                   std::vector<std::string> content) {
  stations::dressByLevel(*this, storedLevel(machineKey), &inside);
  // The names are replaced, not added to, so repeating the upgrade does not pile them up; toppings
  // taken later extend this starting list.
  orderNames = std::move(content);
  findId();
}

// ---------------------------------------------------------------- Table3_Ice_Cream

void Table3_Ice_Cream::upgradeItem() {
  // The level is read under the machine's key, so cup and machine change their look together.
  dressForLevel(C::upgradeTable3IceCreamMaker, fillingSprite, {std::string(C::table3IceCream)});
}

void Table3_Ice_Cream::onTap() {
  stations::closeHintOnFlag(C::table3IceCreamClickedToturial);
  OrderServingScript::onTap();
}

void Table3_Ice_Cream::addAdon(Ref<KitchenPiece> adOn) {
  isAdOnAdded = true;
  takeTopping(adOn, true);
}

void Table3_Ice_Cream::playTutorial() {
  // At level 74 this sends "T3_C3"; at a level not listed nothing is sent. takeTopping calls it
  // only for a dish whose unlockNumber is 0.
  table3::sendStep({{66, "T3_C2"}, {74, "T3_C3"}, {80, "T3_C4"}});
}

// ---------------------------------------------------------------- Table3_Skewer

void Table3_Skewer::upgradeItem() {
  dressForLevel(C::upgradeTable3_Skewer, cookedSprites,
                {std::string(C::table3skewerPlate), std::string(C::table3Skewer)});
  // Decided after the dressing, so a skewer that stays hidden still has its pictures, names and id
  // set.
  gameObject()->setActive(table3::playedLevel() >= unlockLevelNo);
}

void Table3_Skewer::onTap() {
  stations::closeHintOnFlag(C::table3SkewerPlateClickedToturial);
  // An uncooked skewer acts as the machine's button, and startMaker ignores it while a run is on.
  // Only the copies, which the machine marks as cooked, go on to the serving tap.
  if (!isCooked) {
    if (Maker* machine = maker.get()) machine->startMaker();
  } else {
    OrderServingScript::onTap();
  }
  stations::playClip(gameObject(), "Click Item");
}

void Table3_Skewer::adAdon1(Ref<KitchenPiece> adOn) {
  adon1Added = true;
  addAt(adOn, -1);
}
void Table3_Skewer::adAdon2(Ref<KitchenPiece> adOn) {
  adon2Added = true;
  addAt(adOn, 0);
}
void Table3_Skewer::adAdon3(Ref<KitchenPiece> adOn) {
  adon3Added = true;
  addAt(adOn, 1);
}

// `layer` -1 is in front of everything.
void Table3_Skewer::addAt(Ref<KitchenPiece> adOn, int layer) {
  Ref<GameObject> object(adOn ? adOn->gameObject() : nullptr);
  // Has to come before the placing below, because local position and sibling index count within
  // the new parent. For a skewer with one child A, adding toppings 2, 3 and 1 in that order gives
  // the children 2, 3, A, 1, drawn from back to front.
  takeTopping(adOn, false);
  if (!object) return;
  object->setLocalPosition(Vec3{0, 0, 0});
  if (layer < 0)
    object->setAsLastSibling();
  else
    object->setSiblingIndex(size_t(layer));
}

void Table3_Skewer::playTutorial() {
  table3::sendStep({{64, "T3_D2"}, {72, "T3_D3"}, {76, "T3_D4"}});
}

// ---------------------------------------------------------------- Table3_Juice

void Table3_Juice::upgradeItem() {
  stations::dressByLevel(*this, storedLevel(C::upgradeTable3Juicer), nullptr);
  findId();
}

void Table3_Juice::findId() {
  // A glass has one name and one price, so both are assigned afresh at each call and nothing adds
  // up over repeated calls.
  orderNames = {std::string(C::table3Juice)};
  Table3_Product::findId();
  priceOfServingItem = Economy3::PRICE_OF_TABLE_3_JUICE.get();
}

void Table3_Juice::onTap() {
  stations::closeHintOnFlag(C::table3DrinkToturial);
  OrderServingScript::onTap();
}

void Table3_Juice::onServingAction() {
  // The juicer is copied to a local before the base call takes the glass out of its holder.
  // Restarting it afterwards is what refills the holder without a tap.
  Ref<Maker> juicer = maker;
  Table3_Product::onServingAction();
  if (Maker* m = juicer.get()) m->startMaker();
}

// ---------------------------------------------------------------- Table3_Juicer

void Table3_Juicer::start() {
  startByItself();
}

platform::ParticleSystem* Table3_Juicer::pouring() const {
  // A level outside the list gives null, which the callers take as having no stream to play: with
  // three entries, levels 0 to 2 have one and level 3 has none.
  if (unlockNumber < 0 || size_t(unlockNumber) >= juiceParitcle.size()) return nullptr;
  return juiceParitcle[size_t(unlockNumber)].get();
}

void Table3_Juicer::startMaker() {
  // Each served glass asks for a new run, so calls during a run are common and are dropped, not
  // queued.
  if (isWorking || isLocked) return;
  auto* glass = readyToServeItem.get();
  if (!glass) {
    platform::log(who(*this) + ": no display glass, nothing made");
    return;
  }
  // Comes before the time is read: setTime writes timeToMake, and the local copy then gives the
  // ring and the fill the same length.
  setTime();
  isWorking = true;
  const double seconds = timeToMake;
  stations::runRing(*this, 0.8f, 0.7f, seconds);
  if (platform::ParticleSystem* p = pouring()) p->play();
  // The run ends seconds later, when machine or glass may be gone. The callback therefore holds
  // Refs and tests both before it touches anything.
  Ref<Table3_Juicer> self(this);
  Ref<ReadyToServeItems> display(glass);
  auto done = [self, display] {
    Table3_Juicer* m = self.get();
    ReadyToServeItems* g = display.get();
    if (!m || !g) return;
    services::SoundManager::get().fryingCompleteSound(1);
    for (int i = 0; i < m->copiesToMake; ++i) {
      Table3_Juice* copy = nullptr;
      GameObject* source = g->gameObject();
      object_copies::copyObjectTree(*source, m->gameObject(), source->position(),
                                    [&](GameObject& o) {
                                      copy = o.addComponent<Table3_Juice>();
                                      stations::copyServingFields(*g, *copy, *source, o);
                                      // The display is held by its base type, so its table is
                                      // passed on only if it proves to be a Table3_Juice.
                                      if (auto* juice = dynamic_cast<Table3_Juice*>(g))
                                        copy->table = juice->table;
                                    });
      stations::dressServedCopy(*copy);
      stations::handOut(*m, *copy);
    }
    // Cleared after the hand-out, so a start asked for while the glasses are being placed is still
    // ignored.
    m->isWorking = false;
    if (platform::ParticleSystem* p = m->pouring()) p->stop();
    if (Image* fill = pictures::imageOf(g->gameObject()->firstChild())) fill->setFillAmount(0);
  };
  // The filling of the glass is also the clock of the run, its end calling done. A display without
  // a fill picture gets a plain wait of the same length, so the glasses are made either way.
  if (Image* fill = pictures::imageOf(glass->gameObject()->firstChild())) {
    fill->setFillAmount(0);
    platform::fillTo(fill, 1, seconds).onComplete(done);
  } else {
    stations::waitOn(engine().tweens(), gameObject(), seconds).onComplete(done);
  }
}

void Table3_Juicer::upgradeItem() {
  // The scene keeps the juicer locked until this set-up, so that its first run makes glasses of
  // the stored level (see Maker::startByItself).
  isLocked = false;
  unlockNumber = storedLevel(C::upgradeTable3Juicer);
  pictures::show(pictures::imageOf(gameObject()), upgradeImage, unlockNumber, who(*this));
  copiesToMake = unlockNumber + 1;
  if (ReadyToServeItems* glass = readyToServeItem.get()) glass->upgradeItem();
  // Resizing only on success also guards the dereference, which relies on show returning false for
  // a missing image.
  if (pictures::show(fillingImage.get(), fillingSprites, unlockNumber, who(*this) + " filling"))
    fillingImage->setNativeSize();
  if (pictures::show(frontImages.get(), frontSprites, unlockNumber, who(*this) + " front"))
    frontImages->setNativeSize();
  // pouring chooses by unlockNumber, so the level has to be stored first. This only switches the
  // object on; startMaker plays the stream.
  if (platform::ParticleSystem* p = pouring()) p->gameObject()->setActive(true);
}

void Table3_Juicer::setTime() {
  // Does not share readMakingTime, because that plays the oven sound and the juicer has its own.
  if (instantMaking) {
    timeToMake = 0;
    return;
  }
  services::SoundManager::get().juiceMakingSound(1);
  timeToMake = Economy3::TIMER_OF_TABLE_3_JUICER.get();
}

// ---------------------------------------------------------------- Table3_Steamer

void Table3_Steamer::onTap() {
  if (!isClickable || isWorking) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table3_Steamer::startMaker() {
  // The steamer's tutorial send of another restaurant's level is left out: this steamer stands
  // only in this restaurant, whose levels start at 56.
  if (isWorking || isLocked) return;
  CookingItem* display = chicken.get();
  if (!display) {
    platform::log(who(*this) + ": no display product, nothing made");
    return;
  }
  setTime();
  // The display is hidden for the length of the run and shown again when the copies are out.
  display->gameObject()->setActive(false);
  isWorking = true;
  if (Image* own = pictures::imageOf(gameObject())) own->setSprite(closedSprite);
  const double seconds = timeToMake;
  stations::runRing(*this, 0.8f, 0.7f, seconds);
  Ref<Table3_Steamer> self(this);
  // The tween serves as the clock of the run. It moves nothing if the machine already stands at
  // scale 1.
  engine().tweens().scale(gameObject(), 1.0f, seconds).onComplete([self] {
    Table3_Steamer* m = self.get();
    CookingItem* product = m ? m->chicken.get() : nullptr;
    if (!product) return;
    services::SoundManager::get().fryingCompleteSound(1);
    if (Image* own = pictures::imageOf(m->gameObject())) own->setSprite(m->openSprite);
    // The copies' raw picture follows the level stored under UpgradeTable3_OctopusSalad, while
    // their number follows the steamer's own level. It is read at the end of the run, so it is the
    // value stored at that moment.
    const int level = storedLevel(C::UpgradeTable3_OctopusSalad);
    for (int i = 0; i < m->copiesToMake; ++i) {
      GameObject* source = product->gameObject();
      CookingItem* copy = nullptr;
      object_copies::copyObjectTree(*source, m->gameObject(), source->position(),
                                    [&](GameObject& o) {
                                      copy = o.addComponent<CookingItem>();
                                      stations::copyCookingFields(*product, *copy);
                                    });
      GameObject* o = copy->gameObject();
      if (Image* picture = pictures::imageOf(o)) {
        pictures::show(picture, copy->itemUpgradeRaw, level, who(*m) + " product");
        picture->setNativeSize();
        picture->setRaycastTarget(true);
      }
      if (GameObject* inside = o->firstChild()) inside->setActive(false);
      // The display is still hidden at this point, so each copy is switched on explicitly and does
      // not depend on the state it was cloned in.
      o->setActive(true);
      o->setLocalScale(0.5f);
      // Without a manager nobody would place the copy, so it is destroyed and not left lying under
      // the machine.
      if (MakerManager* makers = m->makerManager.get())
        makers->sendReadyToServeItemOnPosition(copy);
      else
        m->engine().destroy(o);
    }
    m->isWorking = false;
    product->gameObject()->setActive(true);
  });
}

void Table3_Steamer::upgradeItem() {
  DoActiveItems();
  unlockNumber = storedLevel(C::upgradeTable3ChickenSteamer);
  pictures::show(pictures::imageOf(gameObject()), upgradeImage, unlockNumber, who(*this));
  // The open picture is the same list entry that was just shown on the machine, so the end of a
  // run brings back the idle look. The closed one comes from a second list at the same index.
  pictures::pick(openSprite, upgradeImage, unlockNumber, who(*this) + " open");
  pictures::pick(closedSprite, closeSprite, unlockNumber, who(*this) + " closed");
  copiesToMake = unlockNumber + 1;
  if (CookingItem* display = chicken.get()) display->upgradeItems();
}

void Table3_Steamer::setTime() {
  if (instantMaking) {
    timeToMake = 0;
    return;
  }
  services::SoundManager::get().steamerSound(1);
  timeToMake = Economy3::TIMER_OF_TABLE_3_CHICKEN_STEAMER.get();
}

// ---------------------------------------------------------------- Table3Animation

void Table3Animation::start() {
  if (!boat) boat = gameObject();
  // The starting point is read once and handed from crossing to crossing, so each one begins at
  // the same place.
  const Vec3 from = boat->position();
  Ref<Table3Animation> self(this);
  stations::waitOn(engine().tweens(), boat.get(), kBoatFirstDelay).onComplete([self, from] {
    if (Table3Animation* a = self.get()) a->cross(from);
  });
}

void Table3Animation::cross(Vec3 from) {
  GameObject* b = boat.get();
  if (!b) return;
  b->setPosition(from);
  Vec3 to = from;
  to.x = boatXValue;
  Ref<Table3Animation> self(this);
  // The end of one crossing starts the next, which puts the boat back at its start without a
  // pause. With the 3 s delay the first crossing ends after 21 s and the second after 39 s. The
  // chain stops when this component or the boat is gone.
  engine().tweens().move(b, to, kBoatCrossSeconds).onComplete([self, from] {
    if (Table3Animation* a = self.get()) a->cross(from);
  });
}

// ---------------------------------------------------------------- Table3_Ice_Cream_Maker

void Table3_Ice_Cream_Maker::onTap() {
  if (!isClickable || isWorking) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table3_Ice_Cream_Maker::startMaker() {
  if (isWorking) return;
  auto* cup = dynamic_cast<Table3_Ice_Cream*>(readyToServeItem.get());
  if (!cup) {
    platform::log(who(*this) + ": no display cup, nothing made");
    return;
  }
  // Only now is a run certain, so a machine without a display cup keeps its hint open.
  closeTutorialHint();
  setTime();
  // The flip-book paces itself by this run's making time, so it starts once that is known.
  count = 0;
  loop = 0;
  IceCreamAnimation();
  services::SoundManager::get().steamerSound(1);
  isWorking = true;
  const double seconds = timeToMake;
  stations::runRing(*this, 0.8f, 0.7f, seconds);
  Image* fill = pictures::imageOf(cup->gameObject()->firstChild());
  Ref<Table3_Ice_Cream_Maker> self(this);
  Ref<Table3_Ice_Cream> display(cup);
  auto done = [self, display] {
    Table3_Ice_Cream_Maker* m = self.get();
    Table3_Ice_Cream* c = display.get();
    if (!m || !c) return;
    m->isWorking = false;
    services::SoundManager::get().fryingCompleteSound(1);
    if (Image* f = pictures::imageOf(c->gameObject()->firstChild()))
      platform::fillTo(f, 0, kCupEmptySeconds);
    makeCopies<Table3_Ice_Cream>(*m, *c, [c](Table3_Ice_Cream& copy) {
      // Set here because makeCopies also serves the skewers and knows only the fields both dishes
      // share.
      copy.fillingSprite = c->fillingSprite;
      // The first child is the filling that rises in the display cup during a run; the copies keep
      // it hidden and show their serving picture.
      if (GameObject* inside = copy.gameObject()->firstChild()) inside->setActive(false);
      copy.isClickable = true;
    });
  };
  if (fill) {
    fill->setFillAmount(0);
    platform::fillTo(fill, 1, seconds).onComplete(done);
  } else {
    stations::waitOn(engine().tweens(), gameObject(), seconds).onComplete(done);
  }
}

void Table3_Ice_Cream_Maker::upgradeItem() {
  const int level = upgradeMachine(*this, C::upgradeTable3IceCreamMaker);
  currentAnimationSpriteList.push_back(animationSprites1);
  currentAnimationSpriteList.push_back(animationSprites2);
  currentAnimationSpriteList.push_back(animationSprites3);
  // Each call appends the three lists again, so the choice counts from the end of the list. After
  // a second call there are six entries, and level 1 takes 6 - 3 + 1 = 4, which is
  // animationSprites2 as before. For another level the former flip-book stays.
  if (level >= 0 && level < 3)
    currentAnimationSprites =
        currentAnimationSpriteList[currentAnimationSpriteList.size() - 3 + size_t(level)];
  else
    platform::log(who(*this) + ": no flip-book for level " + std::to_string(level));
  if (ReadyToServeItems* cup = readyToServeItem.get()) cup->upgradeItem();
}

void Table3_Ice_Cream_Maker::setTime() {
  readMakingTime(*this, Economy3::TIMER_OF_TABLE_3_ICE_CREAM_MAKER);
}

void Table3_Ice_Cream_Maker::IceCreamAnimation() {
  // An empty flip-book has no frame to show, nor a frame time to divide by.
  if (currentAnimationSprites.empty()) return;
  const int frames = int(currentAnimationSprites.size());
  // The list may have been exchanged for a shorter one since the last frame, so the index is
  // brought back into range before use.
  count = std::clamp(count, 0, frames - 1);
  if (Image* picture = pictures::imageOf(gameObject()))
    picture->setSprite(currentAnimationSprites[size_t(count)]);
  if (count == frames - 1) {
    count = 0;
    // The last frame of the last pass starts no further wait, so the flip-book ends by itself and
    // that frame stays up. startMaker sets both counters to 0 for the next run.
    if (++loop >= kFlipBookPasses) {
      loop = 0;
      return;
    }
  } else {
    ++count;
  }
  // With 4 frames and a making time of 12 s each frame lasts 12 / 4 / 3 = 1 s; the twelfth and
  // last appears after 11 s. The cast keeps fractions, so 10 s gives about 0.83 s.
  startCoroutine(ChangeSprite(double(timeToMake) / frames / kFlipBookPasses));
}

platform::Routine Table3_Ice_Cream_Maker::ChangeSprite(double seconds) {
  co_await platform::waitForSeconds(seconds);
  IceCreamAnimation();
}

// ---------------------------------------------------------------- Table3_Skewer_Maker

void Table3_Skewer_Maker::onTap() {
  if (!isClickable || isWorking) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table3_Skewer_Maker::startMaker() {
  if (isWorking) return;
  auto* skewer = dynamic_cast<Table3_Skewer*>(readyToServeItem.get());
  if (!skewer) {
    platform::log(who(*this) + ": no display skewer, nothing made");
    return;
  }
  closeTutorialHint();
  setTime();
  // The smoke marks a run in progress; the callback below switches it off again.
  if (GameObject* s = smoke.get()) s->setActive(true);
  isWorking = true;
  const double seconds = timeToMake;
  stations::runRing(*this, 0.8f, 0.7f, seconds);
  Ref<Table3_Skewer_Maker> self(this);
  Ref<Table3_Skewer> display(skewer);
  auto done = [self, display] {
    Table3_Skewer_Maker* m = self.get();
    Table3_Skewer* s = display.get();
    if (!m || !s) return;
    m->isWorking = false;
    services::SoundManager::get().fryingCompleteSound(1);
    if (GameObject* sm = m->smoke.get()) sm->setActive(false);
    s->gameObject()->setActive(true);
    makeCopies<Table3_Skewer>(*m, *s, [s](Table3_Skewer& copy) {
      copy.cookedSprites = s->cookedSprites;
      if (GameObject* particles = copy.unlockParticles.get()) particles->setActive(false);
      // Without this a tap on the copy would start the machine again instead of serving the
      // skewer; see Table3_Skewer::onTap.
      copy.isCooked = true;
    });
  };
  // Here the fade-in of the machine's first child is the clock of the run, with a plain wait if
  // there is no such picture.
  if (Image* shown = pictures::imageOf(gameObject()->firstChild())) {
    shown->setAlpha(0);
    platform::fadeTo(shown, 1, seconds).onComplete(done);
  } else {
    stations::waitOn(engine().tweens(), gameObject(), seconds).onComplete(done);
  }
}

void Table3_Skewer_Maker::upgradeItem() {
  upgradeMachine(*this, C::upgradeTable3_Skewer);
  if (ReadyToServeItems* skewer = readyToServeItem.get()) skewer->upgradeItem();
}

void Table3_Skewer_Maker::setTime() {
  readMakingTime(*this, Economy3::TIMER_OF_TABLE_3_SKEWER);
}

// ---------------------------------------------------------------- holders

void Table3_ReadyToServeItemHolder::takeProduct(Ref<KitchenPiece> item, int price,
                                                bool servesOnArrival_) {
  // Done before the base places the piece, since serveOrder and serveOrderAuto return at once
  // without a holder. The price is assigned, not added, so it has to come before any topping adds
  // its own. A piece of another class is placed without either.
  if (auto* product = pieceAs<Table3_Product>(item)) {
    product->readyToserveItemHolder = this;
    product->priceOfServingItem = price;
  }
  servesOnArrival = servesOnArrival_;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table3_JuiceHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  takeProduct(item, Economy3::PRICE_OF_TABLE_3_JUICE.get(), true);
}

void Table3_JuiceHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable3Juicer);
  if (unlockNumber == 0) DoActiveItems();
}

void Table3_ChickenHolder::upgradeHolders() {
  const int level = storedLevel(C::upgradeTable3ChickenSteamer);
  unlockNumber = level;
  if (pictures::show(pictures::imageOf(gameObject()), upgradedSprite, level, who(*this)))
    pictures::imageOf(gameObject())->setNativeSize();
  pictures::show(onion.get(), onionImages, level, who(*this) + " onion");
  const std::vector<Ref<GameObject>>* places = level == 0   ? &upgradePositions1
                                               : level == 1 ? &upgradePositions2
                                               : level == 2 ? &upgradePositions3
                                                            : nullptr;
  if (!places) {
    platform::log(who(*this) + ": no places for level " + std::to_string(level));
    return;
  }
  // Level 1 gives two places, both marked free. Assigning wipes what was noted as taken, so a
  // repeated upgrade forgets the pieces already standing here. A level outside 0 to 2 has returned
  // above and changes neither list.
  havingChicken.assign(size_t(level + 1), false);
  positionOfItem = *places;
}

void Table3_ChickenHolder::releasePosition(int positionNumber) {
  // A number outside the present places is ignored, which also covers the "none free" value of
  // getFreePosition.
  if (positionNumber >= 0 && size_t(positionNumber) < havingChicken.size())
    havingChicken[size_t(positionNumber)] = false;
}

bool Table3_ChickenHolder::isAnyPositionFree() const {
  return getFreePosition() < int(havingChicken.size());
}

int Table3_ChickenHolder::getFreePosition() const {
  // The first free place wins. With the first of two taken this gives 1; with both taken it gives
  // 2, the number of places, which isAnyPositionFree reads as full. With no places at all it gives
  // 0, and that counts as full too.
  for (size_t i = 0; i < havingChicken.size(); ++i)
    if (!havingChicken[i]) return int(i);
  return int(havingChicken.size());
}

void Table3_Ice_Cream_CupHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  PlayTutorial();
  takeProduct(item, Economy3::PRICE_OF_TABLE_3_ICE_CREAM.get());
}

void Table3_Ice_Cream_CupHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable3IceCreamMaker);
  if (unlockNumber == 0) DoActiveItems();  // the first holder waits for its machine's level
}

void Table3_Ice_Cream_CupHolder::PlayTutorial() {
  // Only the first holder speaks for the tutorial, so a run that fills several holders does not
  // send a step more than once.
  if (unlockNumber != 0) return;
  table3::sendStep({{61, "T3_C1_Click"}, {66, "T3_C2"}, {74, "T3_C3"}, {80, "T3_C4"}});
}

void Table3_SkewerHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  takeProduct(item, Economy3::PRICE_OF_TABLE_3_SKEWER.get());
  if (unlockNumber == 0)
    table3::sendStep({{60, "T3_D1_Click"}, {64, "T3_D2"}, {72, "T3_D3"}, {76, "T3_D4"}});
}

void Table3_SkewerHolder::upgradeHolders() {
  // The first holder waits for its machine's level, whatever the bought count.
  if (unlockNumber == 0) DoActiveItems();
  // With a stored count of 1, holders 0 and 1 go on and holder 2 stops here. The first holder
  // passes even with nothing stored.
  if (platform::prefs().getInt(C::unlockTable3SkewerPlates, 0) < unlockNumber) return;
  // The level comes from the saved games here, not from the economy: a stored 54 stops, 55 goes
  // on.
  if (platform::prefs().getInt(C::levelNumber, 0) <= kSkewerHoldersAfterLevel) return;
  if (Image* picture = pictures::imageOf(gameObject())) picture->setEnabled(true);
  // Remembers what DoActiveItems decided for the first holder. The base call may change it, and
  // the state is put back afterwards so that the machine's level keeps the last word.
  const bool shown = gameObject()->activeSelf();
  ReadyToServeItemHolder::upgradeHolders();
  if (unlockNumber == 0) gameObject()->setActive(shown);
  if (GameObject* plate = ImagetoThereWhenPalteGone.get()) plate->setActive(true);
}

void Table3_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool cup = piece->as<Table3_Ice_Cream>() != nullptr;
  const bool skewer = piece->as<Table3_Skewer>() != nullptr;
  const bool juice = piece->as<Table3_Juice>() != nullptr;
  // List order decides: the piece goes to the first holder that is free, unlocked and of the class
  // fitting the piece.
  for (const Ref<ReadyToServeItemHolder>& ref : readyToServeHolder) {
    ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !holder->isFree || holder->isLocked) continue;
    if ((cup && dynamic_cast<Table3_Ice_Cream_CupHolder*>(holder)) ||
        (skewer && dynamic_cast<Table3_SkewerHolder*>(holder)) ||
        (juice && dynamic_cast<Table3_JuiceHolder*>(holder))) {
      holder->placeItemOnPosition(item);
      return;
    }
  }
  // No holder fitted, so the piece is destroyed. Copies of a run beyond the number of free holders
  // end here.
  engine().destroy(piece->gameObject());
}

// ---------------------------------------------------------------- toppings

void Table3_IceCreamAdon::onTap() {
  sendTopping(&Table3_ItemManager::placeItemInIceCream);
}

void Table3_SkewerAdon::onTap() {
  sendTopping(&Table3_ItemManager::placeItemInSkewer);
}

void Table3_IceCream_Cream::onTap() {
  // The flag is stored at every call, before the shared tap decides whether a copy is sent at all.
  platform::prefs().setInt(C::table3IceCreamCreamClickedToturial, 1);
  Table3_IceCreamAdon::onTap();
}

void Table3_IceCream_Cheery::onTap() {
  platform::prefs().setInt(C::table3IceCreamCheeryClickedToturial, 1);
  Table3_IceCreamAdon::onTap();
}

void Table3_SkwerTomato::upgradeItems() {
  // Runs first, so that the plate picture chosen below is the one that stays.
  Table3_ToppingOf::upgradeItems();
  // On the skewer the tomato looks as the skewer machine's level makes it.
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, storedLevel(C::upgradeTable3_Skewer),
                 who(*this) + " on a skewer");
}
