/*
 * Turns taps on the trays into pieces and add-ons that travel to stoves, holders and plates. The
 * same class serves the tray and the piece copied from it, and the state flags decide what a tap
 * means. A copy is fully set up while it is being built and only then handed to the item manager,
 * which chooses its destination. At level start upgradeItems loads level, pictures, price and id
 * into the tray, and later copies take their values from there.
 */
#include "restaurants/mexican_seafood/table2_items.h"

#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::imageOn;
using stations::playClip;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;
using C = GameConstants;
using E = GameEconomy::Table2Economy;

namespace {

// The fire look is switched on only on a copy whose tray carries the effect.
void fireLookWhereCarried(GameObject* object) {
  // A missing object or a missing effect is a normal case and leaves the look as it is.
  if (!object) return;
  if (auto* effect = object->getComponent<platform::ImageEffect>())
    effect->setEffect(stations::kFireLook, true);
}

}  // namespace

// ---------------------------------------------------------------- Table2_CookingItem

void Table2_CookingItem::onTap() {
  // Taken before the branches, because they may hand this object over to the plates or the bin;
  // the animation at the end goes through this reference.
  Ref<GameObject> self(gameObject());
  // A raw piece on a stove is neither clickable, cooked nor burnt, so it matches no branch and a
  // tap on it only plays the animation.
  if (isClickable && !isCooked && !isBurnt) {
    stations::closeHintOnFirstTap(*this);
    // The manager needs no check here: makeRawCopy returns null when there is none.
    if (Table2_CookingItem* piece = makeRawCopy()) itemManager->assignMeatToStove(piece);
  } else if (isCooked) {
    // Cooked is tested before burnt, so a piece can reach the bin only once isCooked is false.
    stations::cookedToPlates(*this, itemManager.get());
  } else if (isBurnt) {
    throwAway();
  }
  playClip(self.get(), "Click Item");
}

// Builds the piece from the tray itself. The virtual addPieceOfSameKind gives the copy the
// concrete tray's class, so price, id and later taps behave as that class defines them.
Table2_CookingItem* Table2_CookingItem::makeRawCopy() {
  ItemManager* manager = itemManager.get();
  if (!manager) {
    // A copy that cannot travel would stay beside the tray for good.
    platform::log(who(*this) + ": no item manager, no piece made");
    return nullptr;
  }
  GameObject* tray = gameObject();
  // The tray is brought to rest before it is copied, with full scale and no running animation.
  tray->setLocalScale(1);
  if (auto* animator = tray->getComponent<platform::SpriteAnimator>()) animator->stop();
  Table2_CookingItem* piece = nullptr;
  GameObject& copy =
      object_copies::copyObjectTree(*tray, tray->parent(), tray->position(), [&](GameObject& o) {
        // The component has to come first, as the following lines write into it.
        piece = addPieceOfSameKind(o);
        stations::copyCookingFields(*this, *piece);
        piece->itemManager = itemManager;
        // Set after the field copy, so these values hold whatever the tray had. A clickable raw
        // piece would act as a tray and make further copies when tapped.
        piece->isClickable = false;
        piece->HastutorialRun = false;
        // The piece carries both looks at once: entry 1 of the state pictures, the cooked one, on
        // its first child and entry 0, the raw one, on itself. When an entry is missing, the
        // sprite copied from the tray stays.
        if (GameObject* child = o.firstChild()) {
          Image& cooked = imageOn(*child);
          if (const std::string* sprite = pictures::entry(imagesTransforamtion, 1, who(*this)))
            cooked.setSprite(*sprite);
          cooked.setNativeSize();
          fireLookWhereCarried(child);
        } else {
          platform::log(who(*this) + ": no first child to show the cooked picture on");
        }
        Image& raw = imageOn(o);
        if (const std::string* sprite = pictures::entry(imagesTransforamtion, 0, who(*this)))
          raw.setSprite(*sprite);
        raw.setNativeSize();
        o.setLocalScale(0.7f);
        fireLookWhereCarried(&o);
      });
  // The tray remembers only its latest piece; each new tap replaces this reference.
  itemClone = &copy;
  // Refreshes the tray, not the piece, which already has its price. A changed stored price
  // therefore counts from the next piece on.
  setPrice();
  return piece;
}

void Table2_CookingItem::throwAway() {
  closeTutorialHint();
  services::SoundManager::get().trashSound(1);
  // The stove is freed before the manager is looked up, so it becomes available even when the
  // piece cannot be moved to the bin.
  doFreeStove();
  // On its way to the bin the piece is still burnt: a second tap would throw it away (and report
  // the breach) a second time.
  if (Image* image = pictures::imageOf(gameObject())) image->setRaycastTarget(false);
  ItemManager* manager = itemManager.get();
  if (!manager) {
    platform::log(who(*this) + ": no item manager, burnt piece kept");
    return;
  }
  // Without an economy only the status report is skipped; the piece still goes to the bin.
  if (const GameEconomy* economy = GameEconomy::instance)
    manager->itemIsInBin(economy->binStatusNumber);
  // Comes last because it gives the piece itself away.
  manager->trashItem(this);
}

void Table2_CookingItem::upgradeRawTray(std::string_view levelKey, std::string_view ingredient,
                                        bool gate, bool copiesStatePictures) {
  if (gate) DoActiveItems();
  const std::string name = who(*this);
  upgradeNumber = storedLevel(levelKey);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, name + " tray");
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, upgradeNumber, name + " on a plate");
  setPrice();
  nameOfItem = std::string(ingredient);
  if (!copiesStatePictures) return;
  // Levels 1 and 2 have lists of their own; any other level falls back to the list of level 0.
  const std::vector<std::string>& states = upgradeNumber == 2   ? upgraded2Images
                                           : upgradeNumber == 1 ? Upgraded1Images
                                                                : Upgraded0mages;
  // The list grows when needed but never shrinks. With three entries present and two for this
  // level, entries 0 and 1 are replaced and entry 2 stays.
  if (imagesTransforamtion.size() < states.size()) imagesTransforamtion.resize(states.size());
  for (size_t i = 0; i < states.size(); ++i) imagesTransforamtion[i] = states[i];
}

// ---------------------------------------------------------------- the three raw trays

void Table2_Taco::upgradeItems() {
  upgradeRawTray(C::upgradeTable2Taco, C::table2Taco, true, false);
}
void Table2_Taco::setPrice() {
  priceOfItem = E::PRICE_OF_TABLE_2_TACO.get();
}
Table2_CookingItem* Table2_Taco::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table2_Taco>();
}

void Table2_BBQ::upgradeItems() {
  upgradeRawTray(C::upgradeTable2BBQ, C::table2BBQ, false, true);
}
void Table2_BBQ::setPrice() {
  priceOfItem = E::PRICE_OF_TABLE_2_BBQ.get();
}
Table2_CookingItem* Table2_BBQ::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table2_BBQ>();
}

// Replaces the base handler because cooked vegetables make an extra stop at a holder before they
// reach a plate.
void Table2_BBQ_Vegetables::onTap() {
  Ref<GameObject> self(gameObject());
  if (isClickable && !isCooked && !isBurnt) {
    stations::closeHintOnFirstTap(*this);
    if (Table2_CookingItem* piece = makeRawCopy()) {
      // The copy's later taps hand the copy itself on.
      piece->itemClone = piece->gameObject();
      itemManager->assignMeatToStove(piece);
    }
  } else if (isPlacedInHolder) {
    if (ItemManager* manager = itemManager.get())
      manager->placeItemInPlate(this);
    else
      platform::log(who(*this) + ": no item manager, vegetables left");
    isClickable = false;
  } else if (isCooked) {
    if (!HastutorialRun) closeTutorialHint();
    ItemManager* manager = itemManager.get();
    // A missing manager and a missing table end in the same log line. No flag is changed here, so
    // the vegetables can be tapped again.
    if (Table* level = manager ? manager->table.get() : nullptr)
      level->sendReadyToServeItemOnPosition(this);
    else
      platform::log(who(*this) + ": no table, vegetables left on the stove");
  } else if (isBurnt) {
    throwAway();
  }
  playClip(self.get(), "Click Item");
}

void Table2_BBQ_Vegetables::upgradeItems() {
  upgradeRawTray(C::upgradeTable2BBQ_VegetablesUpgrades, C::table2Vegetables, true, true);
}
void Table2_BBQ_Vegetables::setPrice() {
  priceOfItem = E::PRICE_OF_TABLE_2_BBQ_VEGETABLES.get();
}
// The shared field copy is called with the base type, so the picture list that exists only in this
// class has to be carried over here.
Table2_CookingItem* Table2_BBQ_Vegetables::addPieceOfSameKind(GameObject& object) const {
  auto* vegetables = object.addComponent<Table2_BBQ_Vegetables>();
  vegetables->vegetableInBbqPlateUpgrades = vegetableInBbqPlateUpgrades;
  return vegetables;
}

// ---------------------------------------------------------------- Table2_AdOns

void Table2_AdOns::onTap() {
  // Add-ons have no cooking states, so this one flag decides whether a tap does anything at all.
  if (!isClickable) return;
  closeTutorialHint();
  services::SoundManager::get().itemTapSound(1);
  playClip(gameObject(), "Click Item");
  // Checked after the sound and the animation: without a manager the tray still reacts to the tap
  // but makes nothing.
  if (!itemManager) {
    platform::log(who(*this) + ": no item manager, no add-on made");
    return;
  }
  GameObject* tray = gameObject();
  Table2_AdOns* adOn = nullptr;
  object_copies::copyObjectTree(*tray, tray->parent(), tray->position(), [&](GameObject& o) {
    adOn = addAdOnOfSameKind(o);
    stations::copyItemFields(*this, *adOn);
    adOn->itemManager = itemManager;
    // Together with the raycast switched off below, this keeps the copy from acting as a second
    // tray and lets taps reach what lies behind it.
    adOn->isClickable = false;
    Image& picture = imageOn(o);
    picture.setSprite(itemInPlateImage);
    picture.setNativeSize();
    picture.setRaycastTarget(false);
  });
  // As with the raw trays, the refreshed price applies to the next copy.
  setPrice();
  itemManager->placeItemInPlate(adOn);
}

// One implementation serves all add-ons; the concrete class only says which stored price to read.
void Table2_AdOns::setPrice() {
  priceOfItem = storedPrice().get();
}

// The add-ons' counterpart of upgradeRawTray, with the gate always applied and no state pictures.
// It fills itemInPlateImage, which onTap puts on the copy, so it has to run before the first tap.
void Table2_AdOns::upgradeAdOn(std::string_view levelKey, std::string_view ingredient) {
  DoActiveItems();
  const std::string name = who(*this);
  upgradeNumber = storedLevel(levelKey);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, name + " tray");
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, upgradeNumber, name + " on a plate");
  setPrice();
  nameOfItem = std::string(ingredient);
}

// ---------------------------------------------------------------- the four add-ons

void Table2MixSalad::upgradeItems() {
  upgradeAdOn(C::upgradeTable2MixSalad, C::table2MixSalad);
}
Table2_AdOns* Table2MixSalad::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table2MixSalad>();
}
// Returns the stored value by reference instead of a number, so setPrice reads the current price
// at each call.
const StoredInt& Table2MixSalad::storedPrice() const {
  return E::PRICE_OF_TABLE_2_MIX_SALAD;
}

void Table2FriedBeans::upgradeItems() {
  upgradeAdOn(C::upgradeTable2FriedBeans, C::table2FriedBeans);
}
Table2_AdOns* Table2FriedBeans::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table2FriedBeans>();
}
const StoredInt& Table2FriedBeans::storedPrice() const {
  return E::PRICE_OF_TABLE_2_FRIED_BEANS;
}

void Table2RanhaVaggoSalad::upgradeItems() {
  upgradeAdOn(C::upgradeTable2RanhaVaggoSalad, C::table2RanhaVaggoSalad);
}
Table2_AdOns* Table2RanhaVaggoSalad::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table2RanhaVaggoSalad>();
}
const StoredInt& Table2RanhaVaggoSalad::storedPrice() const {
  return E::PRICE_OF_TABLE_2_RANHA_VAGGO_SALAD;
}

void Table2Guacamole::upgradeItems() {
  upgradeAdOn(C::upgradeTable2Guacamole, C::table2Guacamole);
}
// The component goes on the object passed in, the copy under construction, while the tray stays
// unchanged.
Table2_AdOns* Table2Guacamole::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table2Guacamole>();
}
// This and the two overrides above are all that sets one add-on apart; tapping and loading are
// shared in Table2_AdOns.
const StoredInt& Table2Guacamole::storedPrice() const {
  return E::PRICE_OF_TABLE_2_GUACAMOLE;
}
