/*
 * Takes an ice-cream dish from the tray to a finished plate. A tapped tray cup clones itself, and
 * the clone, not the tray cup, is filled, plated or binned; its flags decide what a later tap
 * does. The managers match pieces to machines and plates, and a piece they cannot place is either
 * left where it is or destroyed. Plates take over the piece's object and record the dish in
 * orderNames, from which the recipe id is found. The upgradeItems methods read stored levels and
 * prepare the pictures, names and places that later taps rely on.
 */
#include "restaurants/bakery_asian_summer/summer_ice_cream.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/stove_chain.h"
#include "kitchen/table.h"
#include "kitchen/tray_pieces.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;

namespace {

using C = GameConstants;
using GEC = GameEconomy::GameEconomyChristmas;

// The machine step: no settling, the ring pops to 0.8 then 0.7 before it fills, no hint closed,
// and overfilling is no burn (only binning the cup reports).
constexpr stove_chain::Variant kFillVariant{
    .dropIn = false,
    .closesHint = false,
    .storedMark = false,
    .cookedVolume = 1.0f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::ItemPlace,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
    .reportsBurn = false,
    .settles = false,
};
using FillChain = stove_chain::Chain<Table_SS_Stove, kFillVariant>;

// Gives 0 while no economy exists, which does not match the tutorial level of 1 set by the summer
// scene.
int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

void playClip(GameObject* object, const std::string& clip) {
  if (!object) return;
  if (auto* animator = object->getComponent<platform::SpriteAnimator>()) animator->play(clip);
}

// With the raycast target off, the picture no longer catches taps, so they reach what lies beneath
// it.
void noTaps(GameObject* object) {
  if (Image* image = pictures::imageOf(object)) image->setRaycastTarget(false);
}

// References to parts inside the cup are redirected to the same parts of the copy; the manager,
// the sprite names and the machine's light are taken over unchanged. secondPlace and
// fillingParticleUpgrade stay behind, because only upgradeItems reads them. A new field that the
// copy needs while filling or on the plate has to be added here.
void copyCupFields(const Table_SS_IceCream& from, Table_SS_IceCream& to, const GameObject& root,
                   GameObject& copy) {
  stations::copyItemFields(from, to);
  to.imagesTransforamtion = from.imagesTransforamtion;
  to.itemManager = from.itemManager;
  to.iceCreamNo = from.iceCreamNo;
  // Table_SS_Stove::getItem empties and refills this image, so a reference taken over unchanged
  // would make the ice cream rise in the tray cup.
  to.fillImage = object_copies::counterpartRef(root, copy, from.fillImage);
  to.fillImageSpriteUpgrades = from.fillImageSpriteUpgrades;
  to.overFillSprite = from.overFillSprite;
  to.overFillImageSprites = from.overFillImageSprites;
  to.onOffBtn = from.onOffBtn;  // the machine's light, outside the cup
  to.onOffBtnSprites = from.onOffBtnSprites;
  to.fillingParticles = object_copies::counterpartRef(root, copy, from.fillingParticles);
  to.frontImageInMachine = object_copies::counterpartRef(root, copy, from.frontImageInMachine);
  to.backImageinMachine = object_copies::counterpartRef(root, copy, from.backImageinMachine);
  to.frontImageSprites = from.frontImageSprites;
  to.backImageSprites = from.backImageSprites;
}

}  // namespace

// ---------------------------------------------------------------- Table_SS_CookingItem

void Table_SS_CookingItem::throwAway() {
  closeTutorialHint();
  tray_pieces::throwBurntAway(*this, itemManager.get());
}

void Table_SS_CookingItem::onTap() {
  tray_pieces::tapCookingItem(
      *this, itemManager.get(),
      [this] {
        tray_pieces::sendRawToStove(
            *this, itemManager.get(),
            [this](GameObject& o) -> CookingItem* {
              // itemManager is declared in this class and not in CookingItem, so it is handed over
              // here; the copy needs it for its own later taps.
              auto* piece = o.addComponent<Table_SS_CookingItem>();
              piece->itemManager = itemManager;
              return piece;
            },
            /*addLookWhenMissing=*/true);
      },
      /*closesHintWhenBinned=*/true);
}

// ---------------------------------------------------------------- Table_SS_IceCream

void Table_SS_IceCream::setButton(int sprite) {
  // The light is one object shared by the tray cup and its copies, so whichever of them is tapped
  // can switch it.
  if (Image* button = onOffBtn.get())
    pictures::show(button, onOffBtnSprites, sprite, who(*this) + " button");
}

void Table_SS_IceCream::stopParticles() {
  // Switches off the whole object, so a new run has to activate it before play(), as
  // sendCopyToMachine does.
  if (platform::ParticleSystem* p = fillingParticles.get()) p->gameObject()->setActive(false);
}

// isClickable tells the tray cup from its copies, which are made with it off. A copy that is still
// filling has none of the three flags and falls through every branch. isCooked is tested before
// isBurnt, so the bin is reached only once isCooked is false.
void Table_SS_IceCream::onTap() {
  if (isClickable && !isCooked && !isBurnt) {
    platform::log("icecream clicked.");
    setButton(0);
    // The tray cup closes the hint on its first tap only; later taps leave whatever hint is then
    // showing.
    if (!HastutorialRun) {
      HastutorialRun = true;
      closeTutorialHint();
    }
    // Reset before copying, since the copy is built from this object's tree.
    gameObject()->setLocalScale(1);
    sendCopyToMachine();
  } else if (isCooked) {
    // A copy starts with HastutorialRun false and this branch leaves it so, which means each tap
    // on a filled cup closes the hint.
    if (!HastutorialRun) closeTutorialHint();
    if (ItemManager* manager = itemManager.get()) manager->placeMeatInPlate(this);
  } else if (isBurnt) {
    setButton(1);
    throwAway();
    stopParticles();
  }
}

void Table_SS_IceCream::sendCopyToMachine() {
  ItemManager* manager = itemManager.get();
  // Checked before anything is created, so that no ownerless cup is left in the scene.
  if (!manager) {
    platform::log(who(*this) + ": no item manager, no cup made");
    return;
  }
  GameObject* raw = gameObject();
  Table_SS_IceCream* cup = nullptr;
  GameObject& copy =
      object_copies::copyObjectTree(*raw, raw->parent(), raw->position(), [&](GameObject& o) {
        cup = o.addComponent<Table_SS_IceCream>();
        copyCupFields(*this, *cup, *raw, o);
        // Set after the field copy so that these values win. A clickable copy would act like a
        // tray cup and send out another cup when tapped.
        cup->isClickable = false;
        cup->HastutorialRun = false;
        // This child is the layer that later receives the plated picture; it must be active for
        // itself and anything beneath it to show.
        if (GameObject* first = o.firstChild()) first->setActive(true);
      });
  if (platform::ParticleSystem* p = cup->fillingParticles.get()) {
    p->gameObject()->setActive(true);
    p->play();
  }
  if (Image* own = pictures::imageOf(&copy)) own->setNativeSize();
  itemClone = &copy;
  setPrice();
  // Comes last because Table_SS_StoveManager destroys a copy that its machine cannot take, so the
  // copy must not be touched after this call.
  manager->assignMeatToStove(cup);
}

// Two stored levels work independently here: the cup level u selects pictures and particles, while
// the machine level decides place and visibility.
void Table_SS_IceCream::upgradeItems() {
  const std::string name = who(*this);
  const int u = storedLevel(C::upgradeTable_SS_IceCream);
  const int machines = storedLevel(C::unlockTable_C_Turkey_Stove);
  upgradeNumber = u;
  // A level outside the list keeps the current particles. With three entries, u = 2 takes the last
  // one, while u = 3 changes nothing and is logged.
  if (u >= 0 && size_t(u) < fillingParticleUpgrade.size()) {
    fillingParticles = fillingParticleUpgrade[size_t(u)];
  } else if (!fillingParticleUpgrade.empty()) {
    platform::log(name + ": no filling particles for level " + std::to_string(u) + ", kept");
  }
  pictures::show(fillImage.get(), fillImageSpriteUpgrades, u, name + " fill");
  // Only stores the sprite name; foodBurnt draws it later, on the copy that inherited it.
  pictures::pick(overFillSprite, overFillImageSprites, u, name + " overfill");
  // The stored level counts from zero, so 1 means two machines.
  // Table_SS_IceCreamStove::upgradeItems moves machine 0 under the same condition; change both
  // together, or the cup will stand apart from its machine.
  if (machines == 1 && iceCreamNo == 0)
    if (GameObject* place = secondPlace.get()) gameObject()->setPosition(place->position());
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, u, name + " on a plate");
  if (pictures::show(frontImageInMachine.get(), frontImageSprites, u, name + " front"))
    frontImageInMachine->setNativeSize();
  if (pictures::show(backImageinMachine.get(), backImageSprites, u, name + " back"))
    backImageinMachine->setNativeSize();
  setPrice();
  nameOfItem = std::string(C::table_C_Turkey);
  // Cups are only ever shown here, not hidden. At level 1, cups 0 and 1 appear, and cup 2 stays
  // inactive as the scene built it.
  if (machines >= iceCreamNo) gameObject()->setActive(true);
}

void Table_SS_IceCream::setPrice() {
  priceOfItem = stations::storedPrice(&GEC::PRICE_OF_TABLE_C_Turkey, priceOfItem, *this);
}

// ---------------------------------------------------------------- machines

void Table_SS_Stove::getItem(Ref<KitchenPiece> item) {
  // The chain has to run first, because the cup is then read back from itemOnStove.
  FillChain::getItem(*this, item);
  // The ice cream rises beside the chain's two fades, over the same time.
  auto* cup = itemOnStove.get() ? itemOnStove->as<Table_SS_IceCream>() : nullptr;
  // A piece of another kind still gets the shared cook step, just without the rising fill.
  if (!cup) return;
  if (Image* fill = cup->fillImage.get()) {
    fill->setFillAmount(0);
    // The clamp turns a negative time, say -1, into 0.
    platform::fillTo(fill, 1, std::max(0.0f, timeOfStoveForCook));
  }
}

// Works on the cup still standing in the machine and does nothing for an empty machine or another
// kind of piece. overFillSprite was chosen on the tray cup and came along with the copy.
void Table_SS_Stove::foodBurnt() {
  auto* cup = itemOnStove.get() ? itemOnStove->as<Table_SS_IceCream>() : nullptr;
  if (!cup) return;
  if (Image* front = cup->frontImageInMachine.get()) front->setSprite(cup->overFillSprite);
  cup->setButton(1);
  cup->stopParticles();
}

void Table_SS_IceCreamStove::setTimes() {
  stove_chain::readTimes(*this, &GEC::COOKING_TIME_OF_TABLE_C_Turkey,
                         &GEC::BURNING_TIME_OF_TABLE_C_Turkey, 0);
}

void Table_SS_IceCreamStove::upgradeItems() {
  const int v = storedLevel(C::unlockTable_C_Turkey_Stove);
  if (v == 1 && unlockedNumber == 0)
    if (GameObject* place = forSecondUpgradePos.get()) gameObject()->setPosition(place->position());
  // Only machine 0 follows the machine level with its body picture; the others keep the one they
  // were built with.
  if (unlockedNumber == 0)
    pictures::show(stoveImage.get(), stoveUpSprites, v, who(*this) + " body");
  // At v = 1, machines 0 and 1 open and machine 2 stays locked. The light is built inactive, so it
  // is switched on together with its machine.
  if (v >= unlockedNumber) {
    gameObject()->setActive(true);
    isLocked = false;
    isFree = true;
    if (GameObject* button = onOffBtn.get()) button->setActive(true);
  }
  // The first level teaches the cup: its cups wait in the machine until they are plated.
  StoveManager* manager = stoveManager.get();
  // Without a manager or a table, the level counts as an ordinary one.
  const Table* table = manager ? manager->table.get() : nullptr;
  isTutorialLevel = table && playedLevel() == table->tutorialLevel;
}

void Table_SS_StoveManager::placeItemOnStove(Ref<KitchenPiece> item) {
  auto* cup = pieceAs<Table_SS_IceCream>(item);
  if (cup) {
    for (size_t i = 0; i < stoves.size(); ++i) {
      Stove* stove = stoves[i].get();
      if (!stove || !dynamic_cast<Table_SS_IceCreamStove*>(stove)) continue;
      // The index is the position in stoves, and empty or foreign entries count too. Cup 2
      // therefore needs its machine in the third entry, so the order of that list must follow
      // iceCreamNo.
      if (stove->isFree && !stove->isLocked && int(i) == cup->iceCreamNo) {
        services::SoundManager::get().itemTapSound(1);
        stove->getItem(item);
        return;
      }
    }
  }
  // Reached by a piece that is no cup and by a cup whose machine is busy, locked or absent. No
  // machine has taken it, so it is removed here.
  if (KitchenPiece* piece = item.get()) engine().destroy(piece->gameObject());
}

// ---------------------------------------------------------------- plates

void Table_SS_Plate::findId() {
  // The id comes from orderNames, so it reflects only what has been placed on the plate so far.
  idOfProduct = stations::recipeId(orderNames, &ProductsGame::findIdsOfTableC, "None",
                                   who(*this) + ": no recipe book, the dish is unnamed");
}

void Table_SS_Plate::serveOrder() {
  if (!isMainItemPlaced) return;
  if (PlateManager* manager = plateManager.get()) {
    manager->clickedOnPlate(this);
    return;
  }
  platform::log(who(*this) + ": no plate manager, not served");
}

void Table_SS_Plate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  auto* piece = pieceAs<CookingItem>(item);
  if (!piece) return;
  services::SoundManager::get().itemTapSound(1);
  piece->doFreeStove();
  isMainItemPlaced = true;
  // This is the plate's own name, not the piece's: the dish is recorded under the plate's
  // ingredient id.
  orderNames.push_back(nameOfItem);
  GameObject* object = piece->gameObject();
  GameObject* child = object->firstChild();
  if (GameObject* place = positionOfItems.get()) {
    object->setPosition(place->position());
    if (child) child->setPosition(place->position());
  }
  if (Image* onPlate = pictures::imageOf(child)) onPlate->setSprite(piece->itemInPlateImage);
  if (GameObject* items = parentOfItems.get()) {
    object->setParent(items);
    object->setSiblingIndex(0);
  }
  // Local scale is relative to the parent, so it is set after the piece has moved under
  // parentOfItems.
  object->setLocalScale(1.1f);
  if (Image* own = pictures::imageOf(object)) own->setNativeSize();
  scalePlate(item);
}

void Table_SS_IceCreamPlates::onTap() {
  OrderServingScript::onTap();
}

void Table_SS_IceCreamPlates::upgradeItems() {
  if (storedLevel(C::unlockTable_C_Turkey_Plate) >= unlockedNumber) {
    isLocked = false;
    gameObject()->setActive(true);
    // An active plate under an inactive parent would still not be seen.
    if (GameObject* parent = gameObject()->parent()) parent->setActive(true);
  }
  // Placing a cup pushes this name into orderNames, so it must be set before the first cup
  // arrives.
  nameOfItem = std::string(C::table_C_Turkey_Plate);
  if (Image* ticket = eventTicket.get()) {
    ticket->setSprite(services::TicketManager::get().getTicketSprite());
    ticket->setNativeSize();
  }
  if (unlockedNumber == 0) DoActiveItems();
}

void Table_SS_IceCreamPlates::placeMainItemInPlate(Ref<KitchenPiece> item) {
  auto* cup = pieceAs<Table_SS_IceCream>(item);
  if (!cup) {
    Table_SS_Plate::placeMainItemInPlate(item);
    return;
  }
  if (GameConstants::isEventActivated && hasTicket)
    if (Image* ticket = eventTicket.get()) ticket->gameObject()->setActive(true);
  services::SoundManager::get().itemTapSound(1);
  cup->doFreeStove();
  isMainItemPlaced = true;
  orderNames.push_back(nameOfItem);

  GameObject* object = cup->gameObject();
  if (GameObject* place = mainItemPos.get()) object->setPosition(place->position());
  // If the plated cup still took taps, its own onTap would run instead of the plate being served.
  noTaps(object);
  GameObject* first = object->firstChild();
  if (Image* onPlate = pictures::imageOf(first)) onPlate->setSprite(cup->itemInPlateImage);
  if (GameObject* items = parentOfItems.get()) {
    object->setParent(items);
    // As first sibling the cup is drawn beneath the toppings, which take the positions after it.
    object->setAsFirstSibling();
  }
  object->setLocalScale(1.1f);
  if (Image* own = pictures::imageOf(object)) own->setNativeSize();
  if (first) {
    // The children are collected before the first is destroyed. Removing A from A, B, C while
    // walking by index could move B to position 0 and skip it.
    std::vector<Ref<GameObject>> inside;
    for (size_t i = 0; i < first->childCount(); ++i) inside.emplace_back(first->child(i));
    for (const auto& o : inside)
      if (o) engine().destroy(o.get());
  }
  scalePlate(item);
}

void Table_SS_IceCreamPlates::adAdOn1(Ref<KitchenPiece> item) {
  Plate::adAdOn1(item);
  // Set after the base call, so the index is applied once the topping has been placed. The fixed
  // indices keep the drawing order the same whatever order the toppings are tapped in.
  if (KitchenPiece* p = item.get()) p->gameObject()->setSiblingIndex(2);
}

void Table_SS_IceCreamPlates::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  if (KitchenPiece* p = item.get()) p->gameObject()->setSiblingIndex(1);
}

void Table_SS_IceCreamPlates::adAdOn3(Ref<KitchenPiece> item) {
  Plate::adAdOn3(item);
  if (KitchenPiece* p = item.get()) p->gameObject()->setSiblingIndex(3);
}

// When no plate is free, nothing about the cup changes, so the player can tap it again later.
void Table_SS_PlateManager::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  for (const auto& ref : plates) {
    auto* plate = ref.get() ? ref->as<Table_SS_IceCreamPlates>() : nullptr;
    if (!plate || plate->isLocked || plate->isMainItemPlaced) continue;
    plate->placeMainItemInPlate(item);
    if (auto* cup = pieceAs<Table_SS_IceCream>(item)) {
      // foodBurnt does this for an overfilled cup; a cup plated in time needs it here, or the
      // light would keep showing a running machine.
      cup->setButton(1);
      cup->stopParticles();
    }
    return;
  }
}

void Table_SS_PlateManager::adAdOn(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  // The slot follows from the topping's concrete class. Any other kind gets 0, is refused by each
  // plate and ends up destroyed below.
  const int slot = piece->as<Table_SS_Sprinkles>()     ? 1
                   : piece->as<Table_SS_Cholcolate>()  ? 2
                   : piece->as<Table_SS_WaferSticks>() ? 3
                                                       : 0;
  for (const auto& ref : plates) {
    auto* plate = ref.get() ? ref->as<Table_SS_IceCreamPlates>() : nullptr;
    if (!plate || slot == 0) continue;
    const bool fits = slot == 1   ? plate->canAdOn1Added()
                      : slot == 2 ? plate->canAdOn2Added()
                                  : plate->canAdOn3Added();
    // A plate that cannot take this topping is passed over. If the first plate already has
    // chocolate, a second chocolate goes on to the next plate that accepts it.
    if (!fits) continue;
    noTaps(piece->gameObject());
    if (slot == 1)
      plate->adAdOn1(item);
    else if (slot == 2)
      plate->adAdOn2(item);
    else
      plate->adAdOn3(item);
    return;
  }
  // The tray made this topping without a parent, so if no plate adopts it, it would stay loose in
  // the scene.
  engine().destroy(piece->gameObject());
}

// ---------------------------------------------------------------- toppings

void Table_SS_AdOns::onTap() {
  if (!isClickable) return;
  closeTutorialHint();
  services::SoundManager::get().itemTapSound(1);
  playClip(gameObject(), "Click Item");
  ItemManager* manager = itemManager.get();
  if (!manager) {
    platform::log(who(*this) + ": no item manager, no topping made");
    return;
  }
  GameObject* tray = gameObject();
  Table_SS_AdOns* topping = nullptr;
  object_copies::copyObjectTree(*tray, nullptr, tray->position(), [&](GameObject& o) {
    // The copy must be of the tray's concrete class, because adAdOn picks the slot by type.
    topping = addSameKind(o);
    stations::copyItemFields(*this, *topping);
    topping->itemManager = itemManager;
    // Keeps the copy from acting as a tray and producing toppings of its own.
    topping->isClickable = false;
    Image& picture = stations::imageOn(o);
    // The copy starts with the tray's picture, so it is swapped for the in-cup one before the
    // topping reaches a plate.
    picture.setSprite(itemInPlateImage);
    picture.setNativeSize();
    picture.setRaycastTarget(false);
  });
  setPrice();
  manager->placeItemInPlate(topping);
}

// Shared by the three trays, which pass in their level key and ingredient id. setPrice is virtual,
// so the price still comes from the concrete tray's own entry.
void Table_SS_AdOns::upgradeTopping(std::string_view levelKey, std::string_view ingredient) {
  const std::string name = who(*this);
  DoActiveItems();
  upgradeNumber = storedLevel(levelKey);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, name + " tray");
  // Stored for toppings made from now on; those already on a plate keep the sprite they were
  // given.
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, upgradeNumber, name + " in the cup");
  setPrice();
  nameOfItem = std::string(ingredient);
}

void Table_SS_Sprinkles::upgradeItems() {
  upgradeTopping(C::upgradeTable_C_Broccoli, C::table_C_Broccoli);
}
void Table_SS_Sprinkles::setPrice() {
  priceOfItem = stations::storedPrice(&GEC::PRICE_OF_TABLE_C_Broccoli, priceOfItem, *this);
}
// This type leads to slot 1 in Table_SS_PlateManager::adAdOn.
Table_SS_AdOns* Table_SS_Sprinkles::addSameKind(GameObject& object) const {
  return object.addComponent<Table_SS_Sprinkles>();
}

void Table_SS_Cholcolate::upgradeItems() {
  upgradeTopping(C::upgradeTable_C_Berries, C::table_C_Berries);
}
void Table_SS_Cholcolate::setPrice() {
  priceOfItem = stations::storedPrice(&GEC::PRICE_OF_TABLE_C_Berries, priceOfItem, *this);
}
// This type leads to slot 2, so chocolate goes through adAdOn2.
Table_SS_AdOns* Table_SS_Cholcolate::addSameKind(GameObject& object) const {
  return object.addComponent<Table_SS_Cholcolate>();
}

void Table_SS_WaferSticks::upgradeItems() {
  upgradeTopping(C::upgradeTable_C_Potatoes, C::table_C_Potatoes);
}
void Table_SS_WaferSticks::setPrice() {
  priceOfItem = stations::storedPrice(&GEC::PRICE_OF_TABLE_C_Potatoes, priceOfItem, *this);
}
// This type leads to slot 3. A fourth topping would need its own class and also a case in adAdOn,
// or its copies would be destroyed.
Table_SS_AdOns* Table_SS_WaferSticks::addSameKind(GameObject& object) const {
  return object.addComponent<Table_SS_WaferSticks>();
}
