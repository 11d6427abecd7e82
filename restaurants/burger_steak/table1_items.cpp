#include "restaurants/burger_steak/table1_items.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::copyCookingFields;
using stations::copyItemFields;
using stations::imageOn;
using stations::playClip;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
namespace pictures = picture_lists;

namespace {

void fireLook(GameObject* object, bool on) {
  if (!object) return;
  auto* effect = object->getComponent<platform::ImageEffect>();
  if (!effect) {
    if (!on) return;
    effect = object->addComponent<platform::ImageEffect>();
  }
  effect->setEffect(stations::kFireLook, on);
}

}  // namespace

// ---------------------------------------------------------------- Table1_CookingItem

void Table1_CookingItem::onTap() {
  Ref<GameObject> self(gameObject());
  if (isClickable && !isCooked && !isBurnt) {
    stations::closeHintOnFirstTap(*this);
    self->setLocalScale(1);
    if (auto* animator = self->getComponent<platform::SpriteAnimator>()) animator->stop();
    sendCopyToStove();
  } else if (isCooked) {
    stations::cookedToPlates(*this, itemManager.get());
  } else if (isBurnt) {
    services::SoundManager::get().trashSound(1);
    doFreeStove();
    // On its way to the bin the piece is still burnt: a second tap would throw it away (and
    // report the breach) a second time.
    if (Image* image = pictures::imageOf(self.get())) image->setRaycastTarget(false);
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

void Table1_CookingItem::sendCopyToStove() {
  ItemManager* manager = itemManager.get();
  if (!manager) {
    // A copy that cannot travel would stay beside the tray for good.
    platform::log(who(*this) + ": no item manager, no piece made");
    return;
  }
  GameObject* tray = gameObject();
  Table1_CookingItem* piece = nullptr;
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

Table1_CookingItem* Table1_CookingItem::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_CookingItem>();
}

void Table1_CookingItem::upgradeRawTray(std::string_view levelKey, std::string_view ingredient,
                                        bool gate) {
  const std::string name = who(*this);
  upgradeNumber = storedLevel(levelKey);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, name + " tray");
  pictures::pick(itemInPlateImage, itemUpgradeInPlate, upgradeNumber, name + " on a plate");
  const std::vector<std::string>& states = upgradeNumber == 2   ? upgraded2Images
                                           : upgradeNumber == 1 ? Upgraded1Images
                                                                : Upgraded0mages;
  for (size_t i = 0; i < states.size(); ++i) {
    if (i < imagesTransforamtion.size())
      imagesTransforamtion[i] = states[i];
    else
      imagesTransforamtion.push_back(states[i]);
  }
  setPrice();
  nameOfItem = std::string(ingredient);
  if (gate) DoActiveItems();
}

// ---------------------------------------------------------------- Table1_Steak, Table1_Ribs

void Table1_Steak::upgradeItems() {
  upgradeRawTray(GameConstants::upgradeTable1Steak, GameConstants::table1Steak);
}

void Table1_Steak::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_1_STEAK, priceOfItem, *this);
}

Table1_CookingItem* Table1_Steak::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Steak>();
}

void Table1_Ribs::upgradeItems() {
  upgradeRawTray(GameConstants::upgradeTable1Ribs, GameConstants::table1Ribs);
}

void Table1_Ribs::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_1_Ribs, priceOfItem, *this);
}

Table1_CookingItem* Table1_Ribs::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Ribs>();
}

// ---------------------------------------------------------------- Table1_AdOns

void Table1_AdOns::onTap() {
  if (!isClickable) return;
  closeTutorialHint();
  playClip(gameObject(), "Click Item");
  Table1_AdOns* adOn = copyForPlates("add-on");
  if (!adOn) return;
  setPrice();
  itemManager->placeItemInPlate(adOn);
}

Table1_AdOns* Table1_AdOns::copyForPlates(std::string_view what) {
  if (!itemManager) {
    // A copy that cannot travel would stay beside the tray for good.
    platform::log(who(*this) + ": no item manager, no " + std::string(what) + " made");
    return nullptr;
  }
  GameObject* tray = gameObject();
  Table1_AdOns* adOn = nullptr;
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

Table1_AdOns* Table1_AdOns::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_AdOns>();
}

void Table1_AdOns::upgradeAdOn(std::string_view levelKey, const StoredInt GameEconomy::*price,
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

// ---------------------------------------------------------------- the four add-ons

void Table1_Salad_Lettuce::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable1SaladSteak, &GameEconomy::PRICE_OF_TABLE_1_SALAD_LETTUCE,
              GameConstants::table1Onion);
}

Table1_AdOns* Table1_Salad_Lettuce::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Salad_Lettuce>();
}

void Table1_Sauce_Brown::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable1SauceRed, &GameEconomy::PRICE_OF_TABLE_1_SAUCE_BROWN,
              GameConstants::table1BrownSauce);
}

void Table1_Sauce_Brown::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_1_SAUCE_BROWN, priceOfItem, *this);
}

Table1_AdOns* Table1_Sauce_Brown::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Sauce_Brown>();
}

void Table1_Rib_Corn::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable1RibsCorn, &GameEconomy::PRICE_OF_TABLE_1_RIBS_CORN,
              GameConstants::table1RibsCorn);
}

Table1_AdOns* Table1_Rib_Corn::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Rib_Corn>();
}

void Table1_Sauce_Red::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable1SauceBrown, &GameEconomy::PRICE_OF_TABLE_1_SAUCE_RED,
              GameConstants::table1RedSauce);
}

Table1_AdOns* Table1_Sauce_Red::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Sauce_Red>();
}
