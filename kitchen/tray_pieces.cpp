/*
 * Carries out the steps a tray piece goes through: copied off the raw tray, sent to a stove, then
 * laid on a plate or thrown in the bin. tapCookingItem picks the step from the piece's cooked and
 * burnt flags. Callers pass in a function that adds the right component, so the copying here works
 * for different tray classes. A copy is built small with the look switched on, and layOnPlate
 * later undoes both. At level start, the stored upgrade level selects the pictures that these
 * copies use.
 */
#include "kitchen/tray_pieces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/plate_helpers.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "platform/log.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using stations::imageOn;
using stations::who;
namespace pictures = picture_lists;

namespace tray_pieces {

void setLook(GameObject* object, std::string_view look, bool on, bool addWhenMissing) {
  if (!object) return;
  auto* effect = object->getComponent<platform::ImageEffect>();
  if (!effect) {
    // Switching a look off never adds an effect component; there would be nothing to switch off.
    if (!on || !addWhenMissing) return;
    effect = object->addComponent<platform::ImageEffect>();
  }
  effect->setEffect(std::string(look), on);
}

// Builds the clone with both pictures in place: the raw one on the object itself and the cooked
// one on its first child. A picture missing from the list is skipped, and the copied one stays.
// The tray remembers the clone in itemClone.
CookingItem* rawCopy(CookingItem& tray, const std::function<CookingItem*(GameObject&)>& add,
                     bool addLookWhenMissing) {
  GameObject* source = tray.gameObject();
  const std::string name = who(tray);
  CookingItem* piece = nullptr;
  GameObject& copy = object_copies::copyObjectTree(
      *source, source->parent(), source->position(), [&](GameObject& o) {
        piece = add(o);
        stations::copyCookingFields(tray, *piece);
        // Set after the fields are copied, so that the tray's own clickable and tutorial flags
        // cannot end up on the copy.
        piece->isClickable = false;
        piece->HastutorialRun = false;
        if (GameObject* child = o.firstChild()) {
          Image& cooked = imageOn(*child);
          if (const std::string* sprite = pictures::entry(tray.imagesTransforamtion, 1, name))
            cooked.setSprite(*sprite);
          cooked.setNativeSize();
          setLook(child, stations::kFireLook, true, addLookWhenMissing);
        } else {
          platform::log(name + ": no first child to show the cooked picture on");
        }
        Image& raw = imageOn(o);
        if (const std::string* sprite = pictures::entry(tray.imagesTransforamtion, 0, name))
          raw.setSprite(*sprite);
        raw.setNativeSize();
        o.setLocalScale(0.7f);
        setLook(&o, stations::kFireLook, true, addLookWhenMissing);
      });
  tray.itemClone = &copy;
  return piece;
}

void sendRawToStove(CookingItem& tray, ItemManager* manager,
                    const std::function<CookingItem*(GameObject&)>& add, bool addLookWhenMissing) {
  // Tested before copying, so that no clone is left beside the tray with nobody to route it.
  if (!manager) {
    platform::log(who(tray) + ": no item manager, no piece made");
    return;
  }
  CookingItem* piece = rawCopy(tray, add, addLookWhenMissing);
  // The clone already holds the price from before this call; the refreshed price goes to the next
  // one.
  tray.setPrice();
  manager->assignMeatToStove(piece);
}

void pickLevelPictures(CookingItem& tray, std::string_view levelKey) {
  const std::string name = who(tray);
  tray.upgradeNumber = stations::storedLevel(levelKey);
  const int level = tray.upgradeNumber;
  pictures::show(pictures::imageOf(tray.gameObject()), tray.itemUpgradeRaw, level, name + " tray");
  pictures::pick(tray.itemInPlateImage, tray.itemUpgradeInPlate, level, name + " on a plate");
  const std::vector<std::string>* states = level == 0   ? &tray.Upgraded0mages
                                           : level == 1 ? &tray.Upgraded1Images
                                           : level == 2 ? &tray.upgraded2Images
                                                        : nullptr;
  if (!states) {
    platform::log(name + ": no state pictures for level " + std::to_string(level) +
                  ", the pictures are kept");
    return;
  }
  std::vector<std::string>& shown = tray.imagesTransforamtion;
  // Grows the list where needed but never shrinks it, so the copy below always has room. With 3
  // entries shown and 2 for this level, the first two are replaced and the third stays; with none
  // shown, the list grows to 2.
  shown.resize(std::max(shown.size(), states->size()));
  std::copy(states->begin(), states->end(), shown.begin());
}

void pickAdOnPictures(Item& tray, std::string_view levelKey) {
  const std::string name = who(tray);
  tray.upgradeNumber = stations::storedLevel(levelKey);
  pictures::pick(tray.itemInPlateImage, tray.itemUpgradeInPlate, tray.upgradeNumber,
                 name + " on a plate");
  pictures::show(pictures::imageOf(tray.gameObject()), tray.itemUpgradeRaw, tray.upgradeNumber,
                 name + " tray");
}

void tapRawTray(CookingItem& tray, const std::function<void()>& sendRaw) {
  stations::closeHintOnFirstTap(tray);
  GameObject* object = tray.gameObject();
  object->setLocalScale(1);
  if (auto* animator = object->getComponent<platform::SpriteAnimator>()) animator->stop();
  sendRaw();
}

// Only the raw case asks for isClickable; cooked and burnt pieces react without it. Cooked is
// tested before burnt, so a piece with both flags goes to the plates. A raw piece that is not
// clickable just gets the click animation.
void tapCookingItem(CookingItem& item, ItemManager* manager, const std::function<void()>& sendRaw,
                    bool closesHintWhenBinned) {
  // Held as a reference because the branches below may destroy the object; a plain pointer could
  // then dangle when the animation is played at the end.
  platform::Ref<GameObject> self(item.gameObject());
  if (item.isClickable && !item.isCooked && !item.isBurnt) {
    tapRawTray(item, sendRaw);
  } else if (item.isCooked) {
    stations::cookedToPlates(item, manager);
  } else if (item.isBurnt) {
    if (closesHintWhenBinned) stations::closeTutorialHint();
    throwBurntAway(item, manager);
  }
  stations::playClip(self.get(), "Click Item");
}

void throwBurntAway(CookingItem& piece, ItemManager* manager) {
  services::SoundManager::get().trashSound(1);
  // The stove is freed before the manager is tested, so it becomes available even when the piece
  // cannot be sent to the bin.
  piece.doFreeStove();
  // On its way to the bin the piece is still burnt: a second tap would throw it away (and report
  // the breach) a second time.
  if (Image* image = pictures::imageOf(piece.gameObject())) image->setRaycastTarget(false);
  const GameEconomy* economy = GameEconomy::instance;
  // The status number comes from the economy, so the report needs both objects, while the throw
  // itself needs only the manager.
  if (manager && economy) manager->itemIsInBin(economy->binStatusNumber);
  if (manager)
    manager->trashItem(&piece);
  else
    platform::log(who(piece) + ": no item manager, burnt piece kept");
}

Item* adOnCopy(const Item& tray, const ItemManager* manager, std::string_view what,
               const std::function<Item*(GameObject&)>& add) {
  if (!manager) {
    platform::log(who(tray) + ": no item manager, no " + std::string(what) + " made");
    return nullptr;
  }
  GameObject* source = tray.gameObject();
  Item* adOn = nullptr;
  object_copies::copyObjectTree(*source, source->parent(), source->position(), [&](GameObject& o) {
    adOn = add(o);
    stations::copyItemFields(tray, *adOn);
    // The copy is only a picture on its way to a plate: neither the flag nor, below, the image
    // lets it take a tap of its own.
    adOn->isClickable = false;
    Image& picture = imageOn(o);
    picture.setSprite(tray.itemInPlateImage);
    picture.setNativeSize();
    picture.setRaycastTarget(false);
  });
  return adOn;
}

void layOnPlate(Plate& plate, platform::Ref<KitchenPiece> item, std::string_view look,
                bool childTakesNoTaps, int place) {
  // A null result means there is no main item to lay down, and the plate is left alone from here
  // on.
  CookingItem* piece = stations::takeMainItem(plate, item);
  if (!piece) return;
  GameObject* object = piece->gameObject();
  GameObject* child = object->firstChild();
  Image* onPlate = pictures::imageOf(child);
  if (onPlate && childTakesNoTaps) onPlate->setRaycastTarget(false);
  if (onPlate) {
    onPlate->setSprite(piece->itemInPlateImage);
    onPlate->setNativeSize();
  }
  if (GameObject* items = plate.parentOfItems.get()) {
    object->setParent(items);
    // The index counts among the new parent's children, so it has to follow setParent. Place 0
    // puts the piece first and place 1 leaves one sibling before it.
    object->setSiblingIndex(place);
  } else {
    platform::log(who(plate) + ": no parentOfItems for the main item");
  }
  // Undoes the 0.7 scale that rawCopy gave the piece, after the move so that it applies under the
  // new parent.
  object->setLocalScale(1);
  setLook(object, look, false, false);
  setLook(child, look, false, false);
  plate.scalePlate(item);
}

}  // namespace tray_pieces
