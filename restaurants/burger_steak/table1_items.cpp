/*
 * Runs the trays of raw meat and add-ons: a tap makes a copy of the tray's item and sends it to a
 * stove or a plate. The copying itself is done by tray_pieces, which calls back here to add a
 * component of the right class to the new object. Each concrete class supplies that component and,
 * in upgradeItems, the keys from which its pictures, price and ingredient name are set.
 */
#include "restaurants/burger_steak/table1_items.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tray_pieces.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Ref;
using stations::closeTutorialHint;
using stations::playClip;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
namespace pictures = picture_lists;

// ---------------------------------------------------------------- Table1_CookingItem

void Table1_CookingItem::onTap() {
  // The send is passed as a callback, so tapCookingItem decides whether a tap leads to a copy.
  tray_pieces::tapCookingItem(*this, itemManager.get(), [this] { sendCopyToStove(); });
}

void Table1_CookingItem::sendCopyToStove() {
  tray_pieces::sendRawToStove(
      *this, itemManager.get(),
      [&](GameObject& o) -> CookingItem* {
        // The new component starts without a manager, so it takes the tray's before it is handed
        // back.
        Table1_CookingItem* made = addPieceOfSameKind(o);
        made->itemManager = itemManager;
        return made;
      },
      true);
}

// A subclass must replace this, or its tray would produce plain Table1_CookingItem pieces that
// lack its own setPrice.
Table1_CookingItem* Table1_CookingItem::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_CookingItem>();
}

// The price comes from the subclass's setPrice, so only the level key and ingredient are passed
// in. DoActiveItems runs last, and is skipped when gate is false.
void Table1_CookingItem::upgradeRawTray(std::string_view levelKey, std::string_view ingredient,
                                        bool gate) {
  tray_pieces::pickLevelPictures(*this, levelKey);
  setPrice();
  nameOfItem = std::string(ingredient);
  if (gate) DoActiveItems();
}

// ---------------------------------------------------------------- Table1_Steak, Table1_Ribs

void Table1_Steak::upgradeItems() {
  upgradeRawTray(GameConstants::upgradeTable1Steak, GameConstants::table1Steak);
}

// The price field is chosen by pointer to member and read from the economy on each call, so a
// bought price step shows up at the next call.
void Table1_Steak::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_1_STEAK, priceOfItem, *this);
}

// Keeps a copied steak a Table1_Steak, so that it still prices itself as steak.
Table1_CookingItem* Table1_Steak::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Steak>();
}

void Table1_Ribs::upgradeItems() {
  upgradeRawTray(GameConstants::upgradeTable1Ribs, GameConstants::table1Ribs);
}

void Table1_Ribs::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_1_Ribs, priceOfItem, *this);
}

// Does for ribs what the steak's version does: the copy keeps the ribs' own price.
Table1_CookingItem* Table1_Ribs::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Ribs>();
}

// ---------------------------------------------------------------- Table1_AdOns

void Table1_AdOns::onTap() {
  // A tray that is not clickable does nothing at all. Otherwise the hint closes and the click
  // sounds even if no copy can be made; in that case the price and the plates are left alone.
  if (!isClickable) return;
  closeTutorialHint();
  playClip(gameObject(), "Click Item");
  Table1_AdOns* adOn = copyForPlates("add-on");
  if (!adOn) return;
  setPrice();
  itemManager->placeItemInPlate(adOn);
}

// The callback returns a plain Item, so the typed pointer is kept through the captured variable.
// It stays null if adOnCopy never calls back, which is how onTap learns that there is nothing to
// place.
Table1_AdOns* Table1_AdOns::copyForPlates(std::string_view what) {
  Table1_AdOns* adOn = nullptr;
  tray_pieces::adOnCopy(*this, itemManager.get(), what, [&](GameObject& o) -> Item* {
    adOn = addAdOnOfSameKind(o);
    adOn->itemManager = itemManager;
    return adOn;
  });
  return adOn;
}

Table1_AdOns* Table1_AdOns::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_AdOns>();
}

// Unlike upgradeRawTray, this applies the level gate first and without a condition. The price
// field is a parameter, so the add-ons can share this code without overriding setPrice for it.
void Table1_AdOns::upgradeAdOn(std::string_view levelKey, const StoredInt GameEconomy::*price,
                               std::string_view ingredient) {
  DoActiveItems();
  tray_pieces::pickAdOnPictures(*this, levelKey);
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

// Reads the same field as upgradeItems, so the refresh in onTap gives the brown sauce's price.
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

// The add-on placed on a plate is thus a Table1_Sauce_Red rather than the generic Table1_AdOns.
Table1_AdOns* Table1_Sauce_Red::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_Sauce_Red>();
}
