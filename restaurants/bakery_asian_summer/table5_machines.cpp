/*
 * Runs timed batches on four machines and moves the products to where they wait or are used. A tap
 * leads to startMaker, which sets the making time, starts the ring and leaves a completion
 * callback to clone a template once per copy. Crushed ice goes directly to the table, while sushi,
 * lemon and coconut pass through a manager to a free holder of their kind. The stored level sets
 * both the batch size and which holders are open. isWorking guards a machine for the whole batch
 * and isFree guards a holder from the moment a product is sent to it, so both must be set before
 * any animation starts.
 */
#include "restaurants/bakery_asian_summer/table5_machines.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/ready_items.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;
using C = GameConstants;

namespace {

constexpr float kRingFirstPop = 0.8f;
constexpr float kRingSecondPop = 0.7f;
// Also the length of kAfterDown in LemonCuttingAnimation, so a change here needs that table
// changed with it: added strokes without an entry would count as 0 and show the first lemon
// picture.
constexpr int kKnifeStrokes = 6;
constexpr float kKnifeAngle = 42;

// The member pointer lets the four machines share one rule: instant making wins, then the
// economy's value. With no economy the maker's present timeToMake is returned, so the assignment
// in setTime leaves it as it was.
int makingTime(const Maker& maker, const StoredInt GameEconomy::*stored) {
  if (maker.instantMaking) return 0;
  const GameEconomy* economy = stations::economyFor(maker);
  return economy ? (economy->*stored).get() : maker.timeToMake;
}

// The machine's level, picture and batch size from the store.
void machineLevel(Maker& maker, std::string_view key) {
  // The level is kept in unlockNumber, which the picture and the batch size below both read. Level
  // 0 makes 1 copy and level 2 makes 3.
  maker.unlockNumber = storedLevel(key);
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, maker.unlockNumber,
                 who(maker));
  maker.copiesToMake = maker.unlockNumber + 1;
}

// The ring of a batch over the making time, then `end`; without a ring, the time alone.
void runThen(Maker& maker, std::function<void()> end) {
  // Set before the timer starts, so a second tap during the batch is refused by startMaker. The
  // callers set timeToMake first, because both branches below read it.
  maker.isWorking = true;
  if (maker.timer) {
    stations::runRing(maker, kRingFirstPop, kRingSecondPop, maker.timeToMake, std::move(end));
    return;
  }
  platform::log(who(maker) + ": no ring, the batch is timed without it");
  // The wait is 0.1 s longer than the making time, so even an instant batch, with a time of 0,
  // ends a moment later and not within this call.
  stations::waitOn(maker.engine().tweens(), maker.gameObject(), maker.timeToMake + 0.1)
      .onComplete(std::move(end));
}

// What every batch ends with: the completion sound, `make`, then the machine is idle again.
std::function<void()> completion(Maker& maker, std::function<void(Maker&)> make) {
  // The callback holds a Ref and looks the machine up again when the time is over, so a machine
  // destroyed during its batch is skipped and not touched.
  Ref<Maker> self(&maker);
  return [self, make = std::move(make)] {
    Maker* m = self.get();
    if (!m) return;
    services::SoundManager::get().fryingCompleteSound(1);
    make(*m);
    // Cleared after `make`, so the machine still counts as busy while its products are handed out.
    // A `make` that returns early for lack of a template still gets here, and the machine can be
    // used again.
    m->isWorking = false;
  };
}

// Shared by the taps of the sushi, lemon and coconut machines. startMaker repeats the working and
// locked tests because it can be called without a tap.
bool idle(const Maker& maker) {
  return maker.isClickable && !maker.isWorking && !maker.isLocked;
}

void hideChild(Maker& maker, size_t index) {
  if (GameObject* child = maker.gameObject()->child(index)) child->setActive(false);
}

// A copy of the add-on template under the machine, dressed for its holder, to the holders.
template <class T>
void handOutAdOn(Maker& maker, const T& adOn, const std::string& holderPicture, bool fadeIn) {
  // The template stays in the machine for the next batch; what leaves is a copy. The setup
  // function below also stores the new component in `made`, which is used straight after the copy,
  // so it has to run before copyObjectTree returns.
  const GameObject& from = *adOn.gameObject();
  T* made = nullptr;
  object_copies::copyObjectTree(from, maker.gameObject(), maker.gameObject()->position(),
                                [&](GameObject& o) {
                                  made = o.addComponent<T>();
                                  stations::copyItemFields(adOn, *made);
                                  // itemManager and spritesForHolder are set by hand in addition
                                  // to the fields copyItemFields takes over.
                                  made->itemManager = adOn.itemManager;
                                  made->spritesForHolder = adOn.spritesForHolder;
                                  made->isClickable = true;
                                });
  GameObject* object = made->gameObject();
  object->setActive(true);
  if (GameObject* unrolled = object->child(1)) unrolled->setActive(false);
  Image& image = stations::imageOn(*object);
  image.setEnabled(true);
  image.setSprite(holderPicture);
  image.setNativeSize();
  // The copy must receive taps, because a waiting add-on is tapped to send it to a plate.
  image.setRaycastTarget(true);
  if (fadeIn)
    platform::fadeTo(&image, 1, 0.1);
  else
    image.setAlpha(1);
  // From here the manager decides the copy's fate: a holder takes it or it is destroyed. Without a
  // manager nobody would own the copy, so it is destroyed here.
  if (MakerManager* manager = maker.makerManager.get()) {
    manager->sendReadyToServeItemOnPosition(made);
    return;
  }
  platform::log(who(maker) + ": no maker manager, copy dropped");
  maker.engine().destroy(object);
}

// Looked up once per batch and shared by its copies. A level without an entry gives an empty name
// instead of a null pointer.
std::string holderPicture(const Table5_MadeAdOn& adOn, int level, const Maker& maker) {
  const std::string* sprite = pictures::entry(adOn.spritesForHolder, level, who(maker));
  return sprite ? *sprite : std::string();
}

}  // namespace

// ================================================================ Table5_IceMaker

void Table5_IceMaker::onTap() {
  // Unlike the other machines' taps, the hint is closed before the busy test, so a tap during a
  // batch closes it too. The lock is left to startMaker.
  stations::closeTutorialHint();
  if (!isClickable || isWorking) return;
  stations::closeHintOnFlag(C::table5IceBlockClickToturial);
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table5_IceMaker::setTime() {
  timeToMake = makingTime(*this, &GameEconomy::TIMER_OF_TABLE_5_ICE_MAKER);
}

void Table5_IceMaker::upgradeItem() {
  machineLevel(*this, C::upgradeTable5IceMaker);
  pictures::show(pictures::imageOf(IceBar.get()), icebarSprite, unlockNumber, who(*this) + " bar");
  if (Table5_Ice* crushed = ice.get()) crushed->upgradeItems();
  DoActiveItems();
}

void Table5_IceMaker::startMaker() {
  // The crushing particles belong to a batch: a tap on a busy or locked crusher shows none.
  if (isWorking || isLocked) return;
  if (platform::ParticleSystem* particles = iceCrushingParticles.get()) particles->play();
  // The time must be known before runThen starts the ring and before the template's fade below,
  // which both last timeToMake.
  setTime();
  runThen(*this, completion(*this, [](Maker& m) {
    auto& crusher = static_cast<Table5_IceMaker&>(m);
    if (auto* bar = crusher.IceBar.get())
      if (auto* animator = bar->getComponent<platform::SpriteAnimator>()) animator->stop();
    crusher.SendIceToCup();
  }));
  if (GameObject* bar = IceBar.get())
    if (auto* animator = bar->getComponent<platform::SpriteAnimator>()) animator->play();
  if (Table5_Ice* crushed = ice.get()) {
    crushed->gameObject()->setActive(true);
    if (Image* image = pictures::imageOf(crushed->gameObject())) {
      image->setEnabled(true);
      // The crushed ice appears gradually over the making time. SendIceToCup sets its alpha back
      // to 0, so the next batch fades in from nothing again.
      platform::fadeTo(image, 1, timeToMake);
    }
  }
}

// Makes copiesToMake pieces from the template and gives each to the table, which finds it a cup.
// Holders play no part. With no template or table nothing is made, but the particles are still
// stopped and the batch ends normally.
void Table5_IceMaker::SendIceToCup() {
  Table5_Ice* crushed = ice.get();
  Table* kitchen = makerManager ? makerManager->table.get() : nullptr;
  if (!crushed || !kitchen) {
    platform::log(who(*this) + ": no crushed-ice template or table, no ice made");
  } else {
    for (int i = 0; i < copiesToMake; ++i) {
      Table5_Ice* made = nullptr;
      GameObject& copy = object_copies::copyObjectTree(
          *crushed->gameObject(), gameObject(), gameObject()->position(), [&](GameObject& o) {
            made = o.addComponent<Table5_Ice>();
            stations::copyCookingFields(*crushed, *made);
            made->itemManager = crushed->itemManager;
            // A piece is not clickable, since it goes to a cup without waiting for a tap.
            made->isClickable = false;
          });
      copy.setActive(true);
      Image& image = stations::imageOn(copy);
      image.setSprite(made->itemInPlateImage);
      image.setNativeSize();
      image.setAlpha(1);
      // Marked as cooked before the table receives it, so the table already sees a finished piece.
      made->isCooked = true;
      // Overwritten on each pass, so after a batch of three it refers to the third piece.
      readytoServeItemClone = &copy;
      kitchen->placeMeatInPLate(made);
    }
  }
  if (platform::ParticleSystem* particles = iceCrushingParticles.get()) particles->stop();
  if (crushed)
    if (Image* image = pictures::imageOf(crushed->gameObject())) image->setAlpha(0);
}

void Table5_IceMaker::autoServePowerUpisActive() {
  platform::log("No need of Auto serve ..  ");
}

// ================================================================ Table5_SushiMaker

void Table5_SushiMaker::onTap() {
  if (!idle(*this)) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table5_SushiMaker::setTime() {
  timeToMake = makingTime(*this, &GameEconomy::TIMER_OF_TABLE_5_SUSHI_MAKER);
  // The sound is part of setTime, so calling it outside startMaker would be heard as well. Instant
  // batches skip it.
  if (!instantMaking) services::SoundManager::get().grillingSound(1);
}

void Table5_SushiMaker::upgradeItem() {
  DoActiveItems();
  machineLevel(*this, C::upgradeTable5RiceMaker);
  if (Table5_Sushi* sushi = sushiAdon.get()) sushi->upgradeItems();
}

void Table5_SushiMaker::startMaker() {
  if (isWorking || isLocked) return;
  stations::closeHintOnFlag(C::table5SushiMakerClickToturial);
  Table5_Sushi* sushi = sushiAdon.get();
  // The template is switched on before the batch starts, so that the fades at the end of this
  // method are visible.
  if (sushi) sushi->gameObject()->setActive(true);
  setTime();
  runThen(*this, completion(*this, [](Maker& m) {
    auto& roller = static_cast<Table5_SushiMaker&>(m);
    Table5_Sushi* tmpl = roller.sushiAdon.get();
    if (!tmpl) return;
    // The picture follows the template's own upgradeNumber, which is why upgradeItem also
    // refreshes the template. The lemon slicer uses the machine's level instead.
    const std::string picture = holderPicture(*tmpl, tmpl->upgradeNumber, roller);
    for (int i = 0; i < roller.copiesToMake; ++i) handOutAdOn(roller, *tmpl, picture, true);
    hideChild(roller, 1);
    // Both pictures of the template fade out quickly once the copies have left, so the roller
    // looks empty between batches.
    if (Image* image = pictures::imageOf(tmpl->gameObject())) platform::fadeTo(image, 0, 0.1);
    if (Image* unrolled = pictures::imageOf(tmpl->gameObject()->child(1)))
      platform::fadeTo(unrolled, 0, 0.1);
  }));
  if (sushi) {
    // Two opposite fades over the same time: the rolled sushi appears while the unrolled picture,
    // child 1, disappears.
    if (Image* image = pictures::imageOf(sushi->gameObject()))
      platform::fadeTo(image, 1, timeToMake);
    if (Image* unrolled = pictures::imageOf(sushi->gameObject()->child(1)))
      platform::fadeTo(unrolled, 0, timeToMake);
  }
}

// ================================================================ Table5_LemonMaker

void Table5_LemonMaker::onTap() {
  if (!idle(*this)) return;
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table5_LemonMaker::setTime() {
  timeToMake = makingTime(*this, &GameEconomy::TIMER_OF_TABLE_5_LEMON_MAKER);
}

void Table5_LemonMaker::upgradeItem() {
  DoActiveItems();
  machineLevel(*this, C::upgradeTable5LemonMaker);
  if (Table5_Lemon* lemon = lemonAdon.get()) lemon->upgradeItems();
}

void Table5_LemonMaker::startMaker() {
  if (isWorking || isLocked) return;
  stations::closeHintOnFlag(C::table5LemonMakerClickToturial);
  // Comes before LemonCuttingAnimation, which divides timeToMake into knife strokes.
  setTime();
  LemonCuttingAnimation();
  runThen(*this, completion(*this, [](Maker& m) {
    auto& slicer = static_cast<Table5_LemonMaker&>(m);
    Table5_Lemon* tmpl = slicer.lemonAdon.get();
    if (!tmpl) return;
    const std::string picture = holderPicture(*tmpl, slicer.unlockNumber, slicer);
    for (int i = 0; i < slicer.copiesToMake; ++i) {
      handOutAdOn(slicer, *tmpl, picture, false);
      if (Image* first = pictures::imageOf(slicer.gameObject()->child(0))) first->setEnabled(false);
    }
  }));
}

// An index without an entry leaves the present picture in place, so a short animatedSprites list
// does not stop the animation.
void Table5_LemonMaker::showLemon(int index) {
  if (Image* lemon = animatedLemon.get())
    if (const std::string* sprite = pictures::entry(animatedSprites, index, who(*this)))
      lemon->setSprite(*sprite);
}

void Table5_LemonMaker::LemonCuttingAnimation() {
  GameObject* blade = knife.get();
  if (!blade) return;
  blade->setActive(true);
  // The length of half a stroke. With a making time of 6 s it is 6 / 6 * 0.5 = 0.5 s, and six
  // strokes of two halves fill the 6 s exactly.
  const double cycle = timeToMake / double(kKnifeStrokes) * 0.5;
  auto& tweens = engine().tweens();
  Ref<Table5_LemonMaker> self(this);
  // The lemon picture at the end of each down-turn (-1: unchanged).
  static constexpr int kAfterDown[kKnifeStrokes] = {0, 1, -1, 0, 1, 2};
  platform::Sequence strokes = tweens.sequence();
  // The strokes are queued in advance and their callbacks look the machine up again through
  // `self`. Strokes 1 and 2 show pictures 0 and 1 at the bottom, stroke 3 shows picture 2 only
  // when the knife is back up, and strokes 4 to 6 show 0, 1 and 2 at the bottom.
  for (int stroke = 1; stroke <= kKnifeStrokes; ++stroke) {
    strokes.append(tweens.rotateZ(blade, kKnifeAngle, cycle));
    strokes.appendCallback([self, stroke] {
      Table5_LemonMaker* m = self.get();
      if (!m) return;
      m->counter = stroke;
      if (kAfterDown[stroke - 1] >= 0) m->showLemon(kAfterDown[stroke - 1]);
    });
    strokes.append(tweens.rotateZ(blade, 0, cycle));
    if (stroke == 3)
      strokes.appendCallback([self] {
        if (Table5_LemonMaker* m = self.get()) m->showLemon(2);
      });
  }
  // Returns the slicer to its resting state: no strokes counted, picture 2 shown and the knife
  // hidden until the next batch.
  strokes.appendCallback([self] {
    Table5_LemonMaker* m = self.get();
    if (!m) return;
    m->counter = 0;
    m->showLemon(2);
    if (GameObject* k = m->knife.get()) k->setActive(false);
  });
}

// ================================================================ Table5_CoconutMaker

void Table5_CoconutMaker::onTap() {
  if (!idle(*this)) return;
  stations::closeHintOnFlag(C::table5CocoutCutterClickToturial);
  services::SoundManager::get().itemTapSound(1);
  startMaker();
}

void Table5_CoconutMaker::setTime() {
  timeToMake = makingTime(*this, &GameEconomy::TIMER_OF_TABLE_5_COCONUT_MAKER);
}

void Table5_CoconutMaker::upgradeItem() {
  machineLevel(*this, C::upgradeTable5CoconutMaker);
  if (ReadyToServeItems* coconut = readyToServeItem.get()) coconut->upgradeItem();
  DoActiveItems();
}

void Table5_CoconutMaker::startMaker() {
  if (isWorking || isLocked) return;
  setTime();
  runThen(*this, completion(*this, [](Maker& m) {
    // The machine holds its template under the general item type. A template of another kind fails
    // the cast, and the batch then ends with a log line and no drinks.
    auto* tmpl = dynamic_cast<Table5_Coconut*>(m.readyToServeItem.get());
    if (!tmpl) {
      platform::log(who(m) + ": no coconut to hand out");
      return;
    }
    const GameObject& from = *tmpl->gameObject();
    for (int i = 0; i < m.copiesToMake; ++i) {
      Table5_Coconut* made = nullptr;
      object_copies::copyObjectTree(from, m.gameObject(), m.gameObject()->position(),
                                    [&](GameObject& o) {
                                      made = o.addComponent<Table5_Coconut>();
                                      stations::copyServingFields(*tmpl, *made, from, o);
                                      // The table is set here because serveOrder needs it. The
                                      // holder is still to come: Table5_CoconutHolder sets it when
                                      // the drink is placed.
                                      made->table = tmpl->table;
                                      made->isClickable = true;
                                    });
      made->gameObject()->setActive(true);
      stations::handOut(m, *made);
    }
    hideChild(m, 1);
  }));
}

// ================================================================ Table5_Coconut

void Table5_Coconut::onTap() {
  stations::closeHintOnFlag(C::table5CoconutClickToturial);
  // Calls the serving script's tap directly, passing over the class between.
  OrderServingScript::onTap();
}

void Table5_Coconut::serveOrder() {
  // A drink that has not been given a holder cannot be served. findId then runs before the table
  // is told, so the customers are matched against the current name and price.
  if (!readyToserveItemHolder) return;
  findId();
  if (Table* kitchen = table.get())
    kitchen->clickedOnItemForServing(this);
  else
    platform::log(who(*this) + ": no table, not served");
}

void Table5_Coconut::findId() {
  stations::nameItem(*this, C::table5Coconut, &ProductsGame::findIdsOfTable5);
  // With no economy the price keeps its earlier value, while the name is still set.
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfServingItem = economy->PRICE_OF_TABLE_5_COCONUT.get();
}

void Table5_Coconut::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

void Table5_Coconut::upgradeItem() {
  stations::dressByLevel(*this, storedLevel(C::upgradeTable5CoconutMaker), nullptr);
  findId();
}

// ================================================================ holders

namespace {

// Open once the machine's stored level reaches the holder's rank; the first holder then waits
// for the level that brings its machine.
void openFrom(ReadyToServeItemHolder& holder, std::string_view machineLevelKey) {
  // For example, at stored level 1 the holders of rank 0 and 1 are open and rank 2 stays closed,
  // in step with a batch of two copies.
  stations::openByStoredLevel(holder, machineLevelKey);
  if (holder.unlockNumber == 0) holder.DoActiveItems();
}

}  // namespace

// The trip has two legs of reachingTime each, so it takes twice that in full, while the scaling
// ends with the first leg. A missing waypoint is left out and shortens the trip.
void Table5_ReadyToServeItemHolder::addOnArrives(Table5_MadeAdOn& adOn) {
  adOn.readyToserveItemHolder = this;
  // Taken at departure and not on arrival: a batch hands out its copies in one loop, and the next
  // copy would otherwise choose this same holder.
  isFree = false;
  GameObject* object = adOn.gameObject();
  object->setParent(gameObject());
  auto& tweens = engine().tweens();
  tweens.scale(object, 1, reachingTime);
  platform::Sequence trip = tweens.sequence();
  for (size_t leg = 0; leg < 2; ++leg)
    if (GameObject* to = leg < positionOfItem.size() ? positionOfItem[leg].get() : nullptr)
      trip.append(tweens.move(object, to->position(), reachingTime));
  // Either side may be destroyed during the trip, so both are held by Ref and tested separately on
  // arrival.
  Ref<Table5_ReadyToServeItemHolder> self(this);
  Ref<Table5_MadeAdOn> arriving(&adOn);
  trip.appendCallback([self, arriving] {
    Table5_MadeAdOn* piece = arriving.get();
    Table5_ReadyToServeItemHolder* holder = self.get();
    if (!piece) {
      // Gone on its way: the holder must not stay taken by nothing.
      if (holder) holder->isFree = true;
      return;
    }
    piece->gameObject()->setLocalScale(1);
    piece->isPlacedonposition = true;
    if (holder) {
      holder->isMainItemAdded = true;
      // Recorded on arrival, so describeOnScreen does not report an add-on that is still moving.
      holder->addOnInHolder = piece;
    }
  });
}

bool Table5_ReadyToServeItemHolder::describeOnScreen(platform::ScreenFacts& out) const {
  if (!ReadyToServeItemHolder::describeOnScreen(out)) return false;
  const Table5_MadeAdOn* adOn = addOnInHolder.get();
  // Gone to a plate, the add-on lies under the plate, no longer here.
  if (isLocked || !adOn || adOn->gameObject()->parent() != gameObject()) return true;
  // Two words are enough because the rice holder accepts sushi alone and the lemon holder lemon
  // alone.
  const std::string words = adOn->as<Table5_Sushi>() ? "sushi" : "lemon";
  out.facts["state"] = "ready";
  out.facts["item"] = words;
  out.line = words + " ready";
  out.tap = adOn->gameObject();
  return true;
}

void Table5_RiceHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  auto* sushi = pieceAs<Table5_Sushi>(item);
  // A piece of another kind is refused before anything changes, so the holder stays free.
  if (!sushi) return;
  if (table5_steps::playedLevel() == 144) table5_steps::send("T5_A5");
  addOnArrives(*sushi);
}

void Table5_RiceHolder::upgradeHolders() {
  openFrom(*this, C::upgradeTable5RiceMaker);
}

void Table5_LemonHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  auto* lemon = pieceAs<Table5_Lemon>(item);
  if (!lemon) return;
  // The step is tied to the first holder, rank 0, so further slices of a larger batch do not send
  // it again from the other holders.
  if (table5_steps::playedLevel() == 154 && unlockNumber == 0) table5_steps::send("T5_A6");
  addOnArrives(*lemon);
}

void Table5_LemonHolder::upgradeHolders() {
  openFrom(*this, C::upgradeTable5LemonMaker);
}

void Table5_CoconutHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  // The link is made before the trip begins. serveOrder depends on it, and onServingAction uses it
  // to free this holder.
  if (auto* coconut = pieceAs<Table5_Coconut>(item)) coconut->readyToserveItemHolder = this;
  if (table5_steps::playedLevel() == 136 && unlockNumber == 0) table5_steps::send("T5_D1_CLICK");
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table5_CoconutHolder::upgradeHolders() {
  openFrom(*this, C::upgradeTable5CoconutMaker);
}

// Holders are tried in list order and the first fit wins. If three sushi arrive and one rice
// holder is free, the first takes it and the other two are destroyed.
void Table5_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool sushi = piece->as<Table5_Sushi>() != nullptr;
  const bool lemon = piece->as<Table5_Lemon>() != nullptr;
  const bool coconut = piece->as<Table5_Coconut>() != nullptr;
  const std::vector<Ref<ReadyToServeItemHolder>> list = readyToServeHolder;
  for (const auto& ref : list) {
    ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !holder->isFree || holder->isLocked) continue;
    // The product's kind must match the holder's class, so a free lemon holder is passed over for
    // sushi. A piece of none of the three kinds fits nowhere and is destroyed below.
    const bool fits = (sushi && dynamic_cast<Table5_RiceHolder*>(holder)) ||
                      (lemon && dynamic_cast<Table5_LemonHolder*>(holder)) ||
                      (coconut && dynamic_cast<Table5_CoconutHolder*>(holder));
    if (!fits) continue;
    holder->placeItemOnPosition(item);
    return;
  }
  engine().destroy(piece->gameObject());
}
