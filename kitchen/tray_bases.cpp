#include "kitchen/tray_bases.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/plate_manager.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::imageOn;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
namespace pictures = picture_lists;

namespace {

void playClip(GameObject* object, const std::string& clip) {
  if (!object) return;
  if (auto* animator = object->getComponent<platform::SpriteAnimator>()) animator->play(clip);
}

void fireLook(GameObject* object, bool on) {
  if (!object) return;
  auto* effect = object->getComponent<platform::ImageEffect>();
  if (!effect) {
    if (!on) return;
    effect = object->addComponent<platform::ImageEffect>();
  }
  effect->setEffect(stations::kFireLook, on);
}

void noTaps(GameObject* object) {
  if (Image* image = pictures::imageOf(object)) image->setRaycastTarget(false);
}

// The fields a copy carries over from its tray (designer values and what the level start set).
void copyItemFields(const Item& from, Item& to) {
  to.priceOfItem = from.priceOfItem;
  to.nameOfItem = from.nameOfItem;
  to.byDefaultUnlock = from.byDefaultUnlock;
  to.unlockAtLevel = from.unlockAtLevel;
  to.upgradeNumber = from.upgradeNumber;
  to.itemInPlateImage = from.itemInPlateImage;
  to.itemUpgradeInPlate = from.itemUpgradeInPlate;
  to.itemUpgradeRaw = from.itemUpgradeRaw;
}

void copyCookingFields(const CookingItem& from, CookingItem& to) {
  copyItemFields(from, to);
  to.imagesTransforamtion = from.imagesTransforamtion;
  to.Upgraded0mages = from.Upgraded0mages;
  to.Upgraded1Images = from.Upgraded1Images;
  to.upgraded2Images = from.upgraded2Images;
}

}  // namespace

// ---------------------------------------------------------------- RawTray

void RawTray::onTap() {
  Ref<GameObject> self(gameObject());
  if (isClickable && !isCooked && !isBurnt) {
    if (!HastutorialRun) {
      HastutorialRun = true;
      closeTutorialHint();
    }
    self->setLocalScale(1);
    if (auto* animator = self->getComponent<platform::SpriteAnimator>()) animator->stop();
    sendCopyToStove();
  } else if (isCooked) {
    if (!HastutorialRun) closeTutorialHint();
    if (ItemManager* manager = itemManager.get())
      manager->placeMeatInPlate(this);
    else
      platform::log(who(*this) + ": no item manager, piece left");
  } else if (isBurnt) {
    if (closesHintWhenBinned) closeTutorialHint();
    services::SoundManager::get().trashSound(1);
    doFreeStove();
    // On its way to the bin the piece is still burnt: a second tap would throw it away (and
    // report the breach) a second time.
    noTaps(self.get());
    ItemManager* manager = itemManager.get();
    const GameEconomy* economy = GameEconomy::instance;
    if (manager && economy) manager->itemIsInBin(economy->binStatusNumber);
    if (manager)
      manager->trashItem(this);
    else
      platform::log(who(*this) + ": no item manager, burnt piece kept");
  }
  playClip(self.get(), "Click Item");
}

void RawTray::sendCopyToStove() {
  ItemManager* manager = itemManager.get();
  if (!manager) {
    // A copy that cannot travel would stay beside the tray for good.
    platform::log(who(*this) + ": no item manager, no piece made");
    return;
  }
  GameObject* tray = gameObject();
  RawTray* piece = nullptr;
  GameObject& copy =
      object_copies::copyObjectTree(*tray, tray->parent(), tray->position(), [&](GameObject& o) {
        piece = addPieceOfSameKind(o);
        copyCookingFields(*this, *piece);
        piece->itemManager = itemManager;
        piece->isClickable = false;
        piece->HastutorialRun = false;
        if (GameObject* child = o.firstChild()) {
          Image& cooked = imageOn(*child);
          if (const std::string* sprite = pictures::entry(imagesTransforamtion, 1, who(*this)))
            cooked.setSprite(*sprite);
          cooked.setNativeSize();
          fireLook(child, true);
        } else {
          platform::log(who(*this) + ": no first child to show the cooked picture on");
        }
        Image& raw = imageOn(o);
        if (const std::string* sprite = pictures::entry(imagesTransforamtion, 0, who(*this)))
          raw.setSprite(*sprite);
        raw.setNativeSize();
        o.setLocalScale(0.7f);
        fireLook(&o, true);
      });
  itemClone = &copy;
  setPrice();
  manager->assignMeatToStove(piece);
}

RawTray* RawTray::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<RawTray>();
}

void RawTray::upgradeRawTray(std::string_view levelKey, std::string_view ingredient, bool gate) {
  const std::string name = who(*this);
  upgradeNumber = storedLevel(levelKey);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, name + " tray");
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, upgradeNumber, name + " on a plate");
  const std::vector<std::string>& states = upgradeNumber == 2   ? upgraded2Images
                                           : upgradeNumber == 1 ? Upgraded1Images
                                                                : Upgraded0mages;
  imagesTransforamtion.resize(std::max(imagesTransforamtion.size(), states.size()));
  std::copy(states.begin(), states.end(), imagesTransforamtion.begin());
  setPrice();
  nameOfItem = std::string(ingredient);
  if (gate) DoActiveItems();
}

// ---------------------------------------------------------------- AdOnTray

void AdOnTray::onTap() {
  if (!isClickable) return;
  closeTutorialHint();
  if (tapSound) services::SoundManager::get().itemTapSound(1);
  playClip(gameObject(), "Click Item");
  AdOnTray* adOn = copyForPlates("add-on");
  if (!adOn) return;
  setPrice();
  itemManager->placeItemInPlate(adOn);
}

AdOnTray* AdOnTray::copyForPlates(std::string_view what) {
  if (!itemManager) {
    // A copy that cannot travel would stay beside the tray for good.
    platform::log(who(*this) + ": no item manager, no " + std::string(what) + " made");
    return nullptr;
  }
  GameObject* tray = gameObject();
  AdOnTray* adOn = nullptr;
  object_copies::copyObjectTree(*tray, tray->parent(), tray->position(), [&](GameObject& o) {
    adOn = addAdOnOfSameKind(o);
    copyItemFields(*this, *adOn);
    adOn->itemManager = itemManager;
    adOn->isClickable = false;
    Image& picture = imageOn(o);
    picture.setSprite(itemInPlateImage);
    picture.setNativeSize();
    picture.setRaycastTarget(false);
  });
  return adOn;
}

AdOnTray* AdOnTray::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<AdOnTray>();
}

void AdOnTray::upgradeAdOn(std::string_view levelKey, KitchenValue price,
                           std::string_view ingredient) {
  const std::string name = who(*this);
  DoActiveItems();
  const int level = storedLevel(levelKey);
  upgradeNumber = level;
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, level, name + " on a plate");
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, level, name + " tray");
  priceOfItem = storedPrice(price, priceOfItem, *this);
  nameOfItem = std::string(ingredient);
}

// ---------------------------------------------------------------- DishPlate

void DishPlate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  auto* piece = pieceAs<CookingItem>(item);
  if (!piece) {
    platform::log(who(*this) +
                  (item ? ": the main item is no cooking item" : ": the main item is gone"));
    return;
  }
  services::SoundManager::get().itemTapSound(1);
  piece->doFreeStove();
  orderNames.push_back(nameOfItem);
  isMainItemPlaced = true;

  GameObject* object = piece->gameObject();
  GameObject* child = object->firstChild();
  if (GameObject* place = positionOfItems.get()) {
    object->setPosition(place->position());
    if (child) child->setPosition(place->position());
  }
  noTaps(object);
  noTaps(child);
  if (Image* onPlate = pictures::imageOf(child)) {
    onPlate->setSprite(piece->itemInPlateImage);
    onPlate->setNativeSize();
  }
  if (GameObject* items = parentOfItems.get()) {
    object->setParent(items);
    object->setSiblingIndex(mainItemPlace);
  } else {
    platform::log(who(*this) + ": no parentOfItems for the main item");
  }
  object->setLocalScale(1);
  fireLook(object, false);
  fireLook(child, false);
  scalePlate(item);
}

void DishPlate::serveOrder() {
  if (!isMainItemPlaced) return;
  if (PlateManager* manager = plateManager.get()) {
    manager->clickedOnPlate(this);
    return;
  }
  platform::log(who(*this) + ": no plate manager, not served");
}

void DishPlate::increaseDoubleTapCounter() {
  doubleTap += 1;
  if (doubleTap > 1) {
    PlateManager* manager = plateManager.get();
    const GameEconomy* economy = GameEconomy::instance;
    if (manager) {
      services::SoundManager::get().trashSound(1);
      // The plate takes taps again when it is freed.
      noTaps(gameObject());
      manager->trashItem(this);
      if (economy) manager->itemIsInBin(economy->binStatusNumber);
    } else {
      // Without the manager nothing would bring the plate back: keep it as it is.
      platform::log(who(*this) + ": no plate manager, not thrown away");
    }
  }
  stopDoubleTapCoroutine();
  startDoubleTapCoroutine();  // only while the plate is shown
}

void DishPlate::unlockByCount(std::string_view countKey, std::string_view ownId) {
  if (platform::prefs().getInt(countKey, 0) >= unlockedNumber) {
    isLocked = false;
    if (GameObject* parent = gameObject()->parent()) parent->setActive(true);
  }
  nameOfItem = std::string(ownId);
}
