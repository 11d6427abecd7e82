/*
 * Fills glasses and cuts kebabs on a timer, then serves the results through the restaurant's
 * table. At each station the maker keeps one product as a pattern: startMaker animates a run,
 * endRun copies the pattern, and handOut passes the copy on towards a holder. Upgrades must be
 * applied before a run, because upgradeItem picks the sprites, unlocks the slush and juice
 * machines and sets the copy count that endRun relies on. isWorking spans the whole run, so a
 * second start is ignored until endRun clears it. Tween callbacks hold a Ref instead of a raw
 * pointer, since the maker may be destroyed while a tween is still under way.
 */
#include "restaurants/bakery_asian_summer/summer_drinks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/ready_items.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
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
using GEC = GameEconomy::GameEconomyChristmas;

constexpr double kSlushInstantSeconds = 1;  // a nozzle never pours in no time
constexpr double kTimerHideLead = 0.2;      // the nozzle's ring goes this long before the end
// How long the machine's kebab progress picture takes to drain back to zero after a run.
constexpr double kSliceEmptySeconds = 0.1;
// Caps the stored kebab level. It also keeps cutsPerRun at 2 or more, as that is 4 minus the
// level.
constexpr int kTopKebabLevel = 2;

// Without an economy instance the level counts as 0, so whatever has a positive unlockAtLevel
// stays as it was.
int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

int timeFrom(const StoredInt& value) {
  return value.get();
}

void machinePicture(Maker& maker, int level) {
  pictures::show(pictures::imageOf(maker.gameObject()), maker.upgradeImage, level, who(maker));
}

// The item reaches the customers only through its table. With no table the tap is logged and
// dropped, and the item stays where it is.
void serveThroughTable(OrderServingScript& item, const Ref<Table_SS>& table) {
  if (Table_SS* t = table.get()) {
    t->clickedOnItemForServing(&item);
    return;
  }
  platform::log(who(item) + ": no table, not served");
}

// The object is switched on before play(), because an inactive object would not show its
// particles. An empty reference is ignored, so a station can do without the effect.
void show(const Ref<platform::ParticleSystem>& particles, bool on) {
  platform::ParticleSystem* p = particles.get();
  if (!p) return;
  p->gameObject()->setActive(on);
  if (on)
    p->play();
  else
    p->stop();
}

}  // namespace

// ================================================================ slush

void Table_SS_Slush_Glass::onTap() {
  // The same class serves as the pattern in the machine and as the made copy; endRun sets
  // isItemCooked on the copy, and that flag alone decides what a tap does.
  if (isItemCooked) {
    OrderServingScript::onTap();
    return;
  }
  if (Maker* m = maker.get()) m->startMaker();
}

// Unlike a juice glass, a served slush does not start the machine again.
void Table_SS_Slush_Glass::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

void Table_SS_Slush_Glass::serveOrder() {
  // FlavorAdded is not tested here, so a filled glass without a flavour is passed to the table
  // too.
  if (!readyToserveItemHolder || !isFilled) return;
  findId();
  serveThroughTable(*this, table);
}

// Picks the sprite names for both places a glass can be, in the machine and on the counter, but
// shows only the machine look. endRun later puts the counter look on the copy.
void Table_SS_Slush_Glass::upgradeItem() {
  const std::string name = who(*this);
  const int v = storedLevel(C::upgradeTable_C_HotDrink_Maker);
  upgradeNo_ = v;
  pictures::pick(servingImage, upgradeTableImages, v, name + " serving");
  pictures::pick(backImageInMachine, upgradeImages, v, name + " in the machine");
  Image* own = pictures::imageOf(gameObject());
  // Sprites are set before setNativeSize(), which takes its size from the current sprite; the
  // other way round the glass would keep the size of its former picture.
  if (own) own->setSprite(backImageInMachine);
  pictures::pick(frontImageInMachine, frontSpritesInMachine, v, name + " front");
  pictures::pick(frontImageInTable, frontSpritesInTable, v, name + " front on the counter");
  if (Image* front = frontImage.get()) {
    front->setSprite(frontImageInMachine);
    front->setNativeSize();
  }
  if (Image* filling = fillingImage.get()) {
    filling->setNativeSize();
    filling->gameObject()->setActive(true);
  }
  if (own) own->setNativeSize();
  // Only the first glass moves, and only at stored level 1; at level 0 or 2 this method leaves its
  // position alone.
  if (unlockNumber == 0 && v == 1)
    if (GameObject* place = secondPlacePos.get()) gameObject()->setPosition(place->position());
}

// The recipe is looked up from orderNames, so the list has to be filled first. Setting FlavorAdded
// makes AddSlushFlavor pass over this glass from now on, which limits it to one flavour.
void Table_SS_Slush_Glass::AddFlavor(const std::string& flavorName) {
  orderNames = {std::string(C::table_C_Hot_Drink), flavorName};
  FlavorAdded = true;
  idOfProduct = stations::recipeId(orderNames, &ProductsGame::findIdsOfTableC, "None",
                                   who(*this) + ": no recipe book, the slush is unnamed");
  priceOfServingItem =
      stations::storedPrice(&GEC::PRICE_OF_TABLE_C_HotDrink, priceOfServingItem, *this);
}

// Must run before timeToMake is read for the ring and the fill, or the run would use the previous
// duration.
void Table_SS_Slush_Maker::setTime() {
  timeToMake =
      instantMaking ? int(kSlushInstantSeconds) : timeFrom(GEC::TIMER_OF_TABLE_C_HOT_DRINK_MAKER);
}

void Table_SS_Slush_Maker::offtimer() {
  if (GameObject* ring = timer.get()) ring->setActive(false);
}

// The glass is put back to its empty machine look, then three timed actions run side by side: the
// ring, the hiding of the ring and the filling. Only the last one ends the run.
void Table_SS_Slush_Maker::startMaker() {
  if (isWorking || isLocked) return;
  Table_SS_Slush_Glass* glass =
      readytoServeItemses.empty() ? nullptr : readytoServeItemses[0].get();
  if (glass) {
    if (Image* filling = glass->fillingImage.get()) {
      // The fill has to start from 0, otherwise the tween to 1 would have little or nothing to
      // show.
      filling->setFillAmount(0);
      filling->setSprite(glass->sampleSlushImageInMachine);
      filling->setNativeSize();
    }
    if (Image* front = glass->frontImage.get()) {
      front->setSprite(glass->frontImageInMachine);
      front->setNativeSize();
    }
    if (Image* own = pictures::imageOf(glass->gameObject())) {
      own->setSprite(glass->backImageInMachine);
      own->setNativeSize();
    }
  }
  show(beerFillPartilcles, true);
  setTime();
  services::SoundManager::get().juiceMakingSound(1);
  isWorking = true;

  const double seconds = timeToMake;
  Ref<Table_SS_Slush_Maker> self(this);
  stations::runRing(*this, 0.8f, 0.7f, seconds, [self] {
    if (Table_SS_Slush_Maker* m = self.get()) show(m->beerFillPartilcles, false);
    services::SoundManager::get().fryingCompleteSound(1);
  });
  auto& tweens = engine().tweens();
  // An instant run of 1 s hides the ring after 0.8 s. The max keeps the delay from going negative
  // when the stored time is shorter than the lead.
  stations::waitOn(tweens, gameObject(), std::max(0.0, seconds - kTimerHideLead))
      .onComplete([self] {
        if (Table_SS_Slush_Maker* m = self.get()) m->offtimer();
      });
  auto end = [self] {
    if (Table_SS_Slush_Maker* m = self.get()) m->endRun();
  };
  // Without a filling picture a plain wait of the same length calls endRun instead; isWorking
  // would otherwise stay set and block the nozzle for good.
  if (Image* filling = glass ? glass->fillingImage.get() : nullptr)
    platform::fillTo(filling, 1, seconds).onComplete(end);
  else
    stations::waitOn(tweens, gameObject(), seconds).onComplete(end);
}

// Copies the full glass, gives the copy its counter look and empties the pattern for the next run.
// A missing pattern is logged, and the nozzle is still released.
void Table_SS_Slush_Maker::endRun() {
  auto* product = readyToServeItem.get() ? readyToServeItem->as<Table_SS_Slush_Glass>() : nullptr;
  if (product) {
    const GameObject& from = *product->gameObject();
    Table_SS_Slush_Glass* copy = nullptr;
    // The callback sets copy, and the code after the call dereferences it unchecked, so the
    // callback must have run by the time copyObjectTree returns.
    object_copies::copyObjectTree(from, nullptr, from.position(), [&](GameObject& o) {
      copy = o.addComponent<Table_SS_Slush_Glass>();
      stations::copyServingFields(*product, *copy, from, o);
      copy->table = product->table;
      // The copy inherits its pair's holder here. For every nozzle but the first this is what
      // binds it, as the holder's own placement code does so only for unlockNumber 0.
      copy->readyToserveItemHolder = product->readyToserveItemHolder;
      // counterpartRef finds the matching child inside the copy. Copying the reference as it is
      // would leave the copy repainting the glass in the machine.
      copy->fillingImage = object_copies::counterpartRef(from, o, product->fillingImage);
      copy->frontImage = object_copies::counterpartRef(from, o, product->frontImage);
      copy->frontImageInTable = product->frontImageInTable;
      copy->sampleSlushImageInTable = product->sampleSlushImageInTable;
      copy->isFilled = true;
      copy->isClickable = true;
      copy->isItemCooked = true;
    });
    if (Image* front = copy->frontImage.get()) {
      front->setSprite(copy->frontImageInTable);
      front->setNativeSize();
    }
    if (Image* filling = copy->fillingImage.get()) {
      filling->setSprite(copy->sampleSlushImageInTable);
      filling->setNativeSize();
    }
    if (Image* own = pictures::imageOf(copy->gameObject())) {
      own->setSprite(copy->servingImage);
      own->setNativeSize();
      own->setRaycastTarget(true);
    }
    // Hand out last: the copy's flags and pictures are complete by then, and the copy is not
    // touched afterwards.
    stations::handOut(*this, *copy);
    // The pattern is emptied only now, after the copy was taken from it in its filled state.
    if (Image* filling = product->fillingImage.get()) filling->setFillAmount(0);
  } else {
    platform::log(who(*this) + ": no slush glass to copy");
  }
  isWorking = false;
}

// Two conditions open a nozzle: the level being played must reach unlockAtLevel and the stored
// upgrade must reach unlockNumber. With upgrade 1, nozzles 0 and 1 open and nozzle 2 stays as it
// was.
void Table_SS_Slush_Maker::upgradeItem() {
  if (playedLevel() < unlockAtLevel) return;
  const int v = storedLevel(C::upgradeTable_C_HotDrink_Maker);
  Table_SS_Slush_Glass* glass =
      readytoServeItemses.empty() ? nullptr : readytoServeItemses[0].get();
  if (v >= unlockNumber) {
    if (glass) {
      if (auto* holder = glass->readyToserveItemHolder.get()) holder->gameObject()->setActive(true);
      glass->upgradeItem();
    }
    gameObject()->setActive(true);
    isLocked = false;
  }
  // The nozzle's picture follows its own number, not the upgrade level; the level shows in the
  // shared body below.
  machinePicture(*this, unlockNumber);
  copiesToMake = 1;
  // The body is shared, so only the first nozzle repaints it.
  if (unlockNumber == 0) {
    pictures::show(slushMachine.get(), slushMachineSprites, v, who(*this) + " body");
    DoActiveItems();
  }
}

// Binding comes before the base placement, so the glass already knows its holder when the base
// code handles it.
void Table_SS_SlushGlassHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  if (auto* g = pieceAs<Table_SS_Slush_Glass>(item); g && unlockNumber == 0)
    g->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

// The flags go on the glass in the machine, not on the item lying in this holder.
void Table_SS_SlushGlassHolder::autoServePowerUpisActive() {
  if (Table_SS_Slush_Glass* g = glass.get()) {
    g->isClickable = false;
    g->isAutoServeOn = true;
  }
  ReadyToServeItemHolder::autoServePowerUpisActive();
}

// Uses the same upgrade threshold as the nozzles. A holder numbered above the stored level returns
// before anything is changed.
void Table_SS_SlushGlassHolder::upgradeHolders() {
  if (storedLevel(C::upgradeTable_C_HotDrink_Maker) < unlockNumber) return;
  gameObject()->setActive(true);
  if (Table_SS_Slush_Glass* g = glass.get()) g->upgradeItem();
  ReadyToServeItemHolder::upgradeHolders();
  DoActiveItems();
}

// Replaces the sprite once, so AddSlushFlavor can read a single field whatever the level. An
// upgrade stored after this point does not change it.
void SlushFlavors::start() {
  if (storedLevel(C::upgradeTable_C_HotDrink_Maker) > 1) spriteOnSlush = spriteOnSlushWithCap;
}

// Only ever switches the button on; it never hides one.
void SlushFlavors::UpgradeSlushFlavors() {
  if (playedLevel() >= unlockAtLevel) gameObject()->setActive(true);
}

void SlushFlavors::onTap() {
  if (Table_SS* t = table.get()) t->AddSlushFlavor(this);
}

// The flavour name goes unchanged into orderNames as the second recipe word, so it has to be one
// the recipe lookup knows.
BlueBerrySlush::BlueBerrySlush() {
  flavorName = std::string(C::table_C_Slush_BlueBerry);
}
OrangeSlush::OrangeSlush() {
  flavorName = std::string(C::table_C_Slush_Orange);
}
StrawBerrySlush::StrawBerrySlush() {
  flavorName = std::string(C::table_C_Slush_Strawberry);
}

void SlushManager::AddSlushFlavor(Ref<SlushFlavors> slushFlavor) {
  SlushFlavors* button = slushFlavor.get();
  if (!button) return;
  for (const auto& ref : SlushGlassHolders) {
    Table_SS_SlushGlassHolder* holder = ref.get();
    if (!holder) continue;
    auto* glass =
        holder->itemInHolder.get() ? holder->itemInHolder->as<Table_SS_Slush_Glass>() : nullptr;
    // Example: if the first holder has a flavoured glass, the second is empty and the third has a
    // plain filled one, the third takes the flavour.
    if (!glass || !glass->isFilled || glass->FlavorAdded) continue;
    glass->AddFlavor(button->flavorName);
    if (Image* filling = glass->fillingImage.get()) {
      filling->setSprite(button->spriteOnSlush);
      filling->setNativeSize();
    }
    // One tap flavours one glass; without this return every waiting glass would get it.
    return;
  }
}

void SlushManager::upgradeSlushFlavors() {
  for (const auto& ref : slushFlavors)
    if (SlushFlavors* f = ref.get()) f->UpgradeSlushFlavors();
}

// ================================================================ juice

void Table_SS_Juice_Glass::onServingAction() {
  // The holder is freed before the next run starts, so the glass from that run can find a place.
  // Destroying this object comes last because the lines above still use its fields.
  isSentToCustomer = false;
  if (auto* holder = readyToserveItemHolder.get()) holder->isFree = true;
  if (Maker* m = maker.get()) m->startMaker();
  engine().destroy(gameObject());
}

void Table_SS_Juice_Glass::findId() {
  stations::nameItem(*this, C::table_C_Soup, &ProductsGame::findIdsOfTableC);
  priceOfServingItem =
      stations::storedPrice(&GEC::PRICE_OF_TABLE_C_Soup, priceOfServingItem, *this);
}

void Table_SS_Juice_Glass::serveOrder() {
  if (!readyToserveItemHolder || !isFilled) return;
  findId();
  serveThroughTable(*this, table);
}

void Table_SS_Juice_Glass::upgradeItem() {
  const std::string name = who(*this);
  const int v = storedLevel(C::upgradeTable_C_Soup_Maker);
  pictures::pick(servingImage, upgradeTableImages, v, name + " serving");
  Image* own = pictures::imageOf(gameObject());
  pictures::show(own, upgradeImages, v, name);
  // A true result is taken to mean that frontImage exists, which is why it is dereferenced without
  // a check of its own.
  if (pictures::show(frontImage.get(), frontSprites, v, name + " front"))
    frontImage->setNativeSize();
  if (Image* filling = fillingImage.get()) {
    pictures::show(filling, fillImages, v, name + " filling");
    filling->setNativeSize();
    filling->gameObject()->setActive(true);
  }
  if (own) own->setNativeSize();
  // Names and prices the glass again on each upgrade; serveOrder repeats it just before serving.
  findId();
}

void Table_SS_Juice_Maker::start() {
  startByItself();
}

// Instant juice takes 0 s, with no lower limit like the slush nozzle's.
void Table_SS_Juice_Maker::setTime() {
  timeToMake = instantMaking ? 0 : timeFrom(GEC::TIMER_OF_TABLE_C_SOUP_MAKER);
}

// Can be called by a served glass as well as by endRun; the guard makes a call during a run or on
// a locked machine do nothing.
void Table_SS_Juice_Maker::startMaker() {
  if (isWorking || isLocked) return;
  show(juiceFillPartilcles, true);
  setTime();
  services::SoundManager::get().juiceMakingSound(1);
  isWorking = true;
  const double seconds = timeToMake;
  Ref<Table_SS_Juice_Maker> self(this);
  stations::runRing(*this, 0.8f, 0.7f, seconds, [self] {
    if (Table_SS_Juice_Maker* m = self.get()) show(m->juiceFillPartilcles, false);
    services::SoundManager::get().fryingCompleteSound(1);
  });
  auto end = [self] {
    if (Table_SS_Juice_Maker* m = self.get()) m->endRun();
  };
  Table_SS_Juice_Glass* glass =
      readytoServeItemses.empty() ? nullptr : readytoServeItemses[0].get();
  // The filling only shows progress. Without it the wait ends the run, and the automatic cycle
  // carries on.
  if (Image* filling = glass ? glass->fillingImage.get() : nullptr) {
    filling->setFillAmount(0);
    platform::fillTo(filling, 1, seconds).onComplete(end);
  } else {
    stations::waitOn(engine().tweens(), gameObject(), seconds).onComplete(end);
  }
}

// Besides copying the glass, this keeps the automatic cycle alive when the copy could not be
// placed.
void Table_SS_Juice_Maker::endRun() {
  auto* product = readyToServeItem.get() ? readyToServeItem->as<Table_SS_Juice_Glass>() : nullptr;
  Ref<Table_SS_Juice_Glass> made;
  if (product) {
    if (Image* filling = product->fillingImage.get()) filling->setFillAmount(0);
    const GameObject& from = *product->gameObject();
    Table_SS_Juice_Glass* copy = nullptr;
    object_copies::copyObjectTree(from, nullptr, from.position(), [&](GameObject& o) {
      copy = o.addComponent<Table_SS_Juice_Glass>();
      stations::copyServingFields(*product, *copy, from, o);
      copy->table = product->table;
      copy->fillImages = product->fillImages;
      copy->frontSprites = product->frontSprites;
      copy->frontImage = object_copies::counterpartRef(from, o, product->frontImage);
      copy->fillingImage = object_copies::counterpartRef(from, o, product->fillingImage);
      copy->isFilled = true;
      copy->isItemCooked = true;
      copy->isClickable = true;
    });
    // The copy is shown by its serving picture alone, so its filling is emptied and its first
    // child is hidden.
    if (Image* filling = copy->fillingImage.get()) filling->setFillAmount(0);
    if (Image* own = pictures::imageOf(copy->gameObject())) {
      own->setSprite(copy->servingImage);
      own->setNativeSize();
      own->setRaycastTarget(true);
    }
    if (GameObject* first = copy->gameObject()->firstChild()) first->setActive(false);
    // A Ref is kept because handOut may destroy the copy; the check at the end needs to know
    // whether it survived.
    made = copy;
    stations::handOut(*this, *copy);
  } else {
    platform::log(who(*this) + ": no juice glass to copy");
  }
  // Has to be cleared before the restart below, as startMaker returns at once while it is set.
  // With no pattern glass there is no restart, so the machine does not loop on runs that make
  // nothing.
  isWorking = false;
  // A glass that found no holder is gone without being served, and only a serve restarts the
  // machine: start the next run now, or it would stand idle for the rest of the level.
  if (product && (!made || made->isDestroyed())) startMaker();
}

// Opens by the stored upgrade alone, with no test of the level being played as at the slush
// nozzles.
void Table_SS_Juice_Maker::upgradeItem() {
  const int v = storedLevel(C::upgradeTable_C_Soup_Maker);
  Table_SS_Juice_Glass* glass =
      readytoServeItemses.empty() ? nullptr : readytoServeItemses[0].get();
  if (v >= unlockNumber) {
    if (glass) {
      if (auto* holder = glass->readyToserveItemHolder.get()) holder->gameObject()->setActive(true);
      glass->upgradeItem();
    }
    gameObject()->setActive(true);
    isLocked = false;
  }
  // The picture follows the stored level here, while a slush nozzle uses its own number.
  machinePicture(*this, v);
  copiesToMake = 1;
  // A level beyond the list keeps the particles already set instead of reading past the end.
  if (v >= 0 && size_t(v) < juiceFillPartilclesUpgrades.size())
    juiceFillPartilcles = juiceFillPartilclesUpgrades[size_t(v)];
  if (unlockNumber == 0) DoActiveItems();
}

// The glass must be bound to a holder, or serveOrder refuses it. The base placement may destroy
// it, so its image is enabled only if it is still there afterwards.
void Table_SS_JuiceGlassHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  auto* glass = pieceAs<Table_SS_Juice_Glass>(item);
  if (glass) glass->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
  if (glass && !glass->isDestroyed())
    if (Image* own = pictures::imageOf(glass->gameObject())) own->setEnabled(true);
}

void Table_SS_JuiceGlassHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable_C_Soup_Maker);
}

// ================================================================ fruit kebab

void Table_SS_FruitKebab::onTap() {
  OrderServingScript::onTap();
}

void Table_SS_FruitKebab::onServingAction() {
  stations::leaveHolder(*this, readyToserveItemHolder.get());
}

void Table_SS_FruitKebab::findId() {
  stations::nameItem(*this, C::table_C_Fruit_Cake, &ProductsGame::findIdsOfTableC);
  priceOfServingItem =
      stations::storedPrice(&GEC::PRICE_OF_TABLE_C_FRUIT_CAKE, priceOfServingItem, *this);
}

void Table_SS_FruitKebab::serveOrder() {
  // A kebab without a holder still goes to the table, under the id it already has; the glasses are
  // turned away in that case.
  if (readyToserveItemHolder) findId();
  serveThroughTable(*this, table);
}

// unlockNumber holds the capped level here, not an unlock threshold: a stored level of 3 is kept
// as 2. The new servingImage reaches the counter through the copies made in endRun.
void Table_SS_FruitKebab::upgradeItem() {
  const int level = std::min(storedLevel(C::upgradeTable_C_FruitCakeMaker), kTopKebabLevel);
  unlockNumber = level;
  pictures::pick(servingImage, upgradeTableImages, level, who(*this) + " serving");
  if (Image* own = pictures::imageOf(gameObject())) own->setNativeSize();
  findId();
}

void Table_SS_FruitKebabMaker::onTap() {
  startMaker();
}

// The cutting sound belongs to the timed run only; an instant run returns before it.
void Table_SS_FruitKebabMaker::setTime() {
  if (instantMaking) {
    timeToMake = 0;
    return;
  }
  services::SoundManager::get().juiceMakingSound(1);
  timeToMake = timeFrom(GEC::TIMER_OF_TABLE_C_FRUIT_CAKE_MAKER);
}

// Starts the ring, the knife and the progress picture together. The knife animation is only for
// show: endRun hangs on the progress fill, or on the wait if there is none.
void Table_SS_FruitKebabMaker::startMaker() {
  if (isWorking || isLocked) return;
  setTime();
  isWorking = true;
  const double seconds = timeToMake;
  stations::runRing(*this, 0.8f, 0.7f, seconds);
  // Both the time and this counter must be set before cakeanimation, which divides the time by the
  // cuts and counts from here.
  counter_ = 0;
  cakeanimation();
  Ref<Table_SS_FruitKebabMaker> self(this);
  auto end = [self] {
    if (Table_SS_FruitKebabMaker* m = self.get()) m->endRun();
  };
  ReadyToServeItems* product = readyToServeItem.get();
  Image* progress = product ? pictures::imageOf(product->gameObject()->firstChild()) : nullptr;
  if (progress) {
    progress->setFillAmount(0);
    platform::fillTo(progress, 1, seconds).onComplete(end);
  } else {
    stations::waitOn(engine().tweens(), gameObject(), seconds).onComplete(end);
  }
}

void Table_SS_FruitKebabMaker::endRun() {
  services::SoundManager::get().fryingCompleteSound(1);
  auto* product = readyToServeItem.get() ? readyToServeItem->as<Table_SS_FruitKebab>() : nullptr;
  // One more than copiesToMake, so level 0 gives one kebab and level 2 gives three. Without a
  // pattern the loop makes none and the run still ends.
  for (int i = 0; product && i < copiesToMake + 1; ++i) {
    const GameObject& from = *product->gameObject();
    Table_SS_FruitKebab* copy = nullptr;
    // The copies are created under the machine's own object, where the glasses get no parent, and
    // their scale is set to 1 below.
    object_copies::copyObjectTree(from, gameObject(), from.position(), [&](GameObject& o) {
      copy = o.addComponent<Table_SS_FruitKebab>();
      stations::copyServingFields(*product, *copy, from, o);
      copy->table = product->table;
      copy->isClickable = true;
    });
    GameObject* o = copy->gameObject();
    // The first child is the progress picture that startMaker fills; a finished kebab must not
    // show it.
    if (GameObject* first = o->firstChild()) first->setActive(false);
    o->setActive(true);
    o->setLocalScale(1);
    if (Image* own = pictures::imageOf(o)) {
      own->setSprite(copy->servingImage);
      own->setNativeSize();
      own->setRaycastTarget(true);
      own->setEnabled(true);
    }
    stations::handOut(*this, *copy);
  }
  isWorking = false;
  if (product)
    if (Image* progress = pictures::imageOf(product->gameObject()->firstChild()))
      platform::fillTo(progress, 0, kSliceEmptySeconds);
}

// Hides the fallen slice after the given delay. The wait holds a Ref because the slice may be
// destroyed in the meantime.
void Table_SS_FruitKebabMaker::DisableDropSlice(double time) {
  GameObject* drop = dropslice.get();
  if (!drop) return;
  Ref<GameObject> dropRef(drop);
  stations::waitOn(engine().tweens(), gameObject(), time).onComplete([dropRef] {
    if (GameObject* d = dropRef.get()) d->setActive(false);
  });
}

// Each call makes one cut, and its end callback calls the method again until counter_ reaches the
// number of cuts. At level 1 that is three cuts: the counter goes 1, 2, 3, and the third arrival
// resets it to 0.
void Table_SS_FruitKebabMaker::cakeanimation() {
  // At least one cut, so the division below can never be by zero.
  const int cuts = std::max(1, cutsPerRun());
  // With 10 s and 4 cuts each stroke takes 2 s, so the knife is done after 8 s while the ring and
  // the run last the full 10.
  const double cutSeconds = timeToMake / cuts;  // whole seconds
  counter_ += 1;
  auto& tweens = engine().tweens();
  if (GameObject* k = knife.get()) {
    Ref<GameObject> knifeRef(k);
    Ref<GameObject> back = knifeStartTrans;
    // Without an end point the knife is moved to where it already is, so the stroke passes without
    // visible motion.
    const platform::Vec3 to = knifeEndTrans ? knifeEndTrans->position() : k->position();
    tweens.move(k, to, cutSeconds).onComplete([knifeRef, back] {
      if (knifeRef && back) knifeRef->setPosition(back->position());
    });
  }
  Ref<Table_SS_FruitKebabMaker> self(this);
  auto arrived = [self, cuts] {
    Table_SS_FruitKebabMaker* m = self.get();
    if (!m) return;
    if (GameObject* slice = m->cutSlice.get())
      if (GameObject* start = m->cutSliceStartPos.get()) slice->setPosition(start->position());
    if (GameObject* drop = m->dropslice.get()) drop->setActive(true);
    if (m->counter_ < cuts) {
      // Half a stroke: with 12 s and 3 cuts a stroke is 4 s and the fallen slice vanishes after 2,
      // before the next one lands.
      m->DisableDropSlice(m->timeToMake / (2 * cuts));
      m->cakeanimation();
    } else {
      m->counter_ = 0;
    }
  };
  // The slice's arrival drives the chain. If the slice or its end point is missing, a wait of the
  // same length takes over, so the knife still makes all its cuts.
  GameObject* slice = cutSlice.get();
  if (slice && cutSliceEndpos)
    tweens.move(slice, cutSliceEndpos->position(), cutSeconds).onComplete(arrived);
  else
    stations::waitOn(tweens, gameObject(), cutSeconds).onComplete(arrived);
}

void Table_SS_FruitKebabMaker::upgradeItem() {
  const std::string name = who(*this);
  const int level = std::min(storedLevel(C::upgradeTable_C_FruitCakeMaker), kTopKebabLevel);
  // cutsPerRun reads this field, so a higher level means fewer cuts and, through copiesToMake,
  // more kebabs: level 2 makes 2 cuts and 3 kebabs.
  unlockNumber = level;
  machinePicture(*this, level);
  copiesToMake = level;
  // The pattern is upgraded with the machine, since the copies take their serving picture from it.
  if (ReadyToServeItems* product = readyToServeItem.get()) product->upgradeItem();
  if (Image* cut = pictures::imageOf(cutSlice.get()))
    pictures::show(cut, cutSliceSpirites, level, name + " cut slice");
  if (Image* drop = pictures::imageOf(dropslice.get()))
    pictures::show(drop, dropSliceSpirites, level, name + " drop slice");
  DoActiveItems();
}

// Kebab copies leave endRun without a holder of their own; this is where they get one, and
// serveOrder needs it to refresh the id and price.
void Table_SS_FruitKebabHolder::placeItemOnPosition(Ref<KitchenPiece> item) {
  if (auto* kebab = pieceAs<Table_SS_FruitKebab>(item)) kebab->readyToserveItemHolder = this;
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table_SS_FruitKebabHolder::upgradeHolders() {
  stations::openByStoredLevel(*this, C::upgradeTable_C_FruitCakeMaker);
}
