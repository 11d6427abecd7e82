#include "restaurants/burger_steak/table1_items.h"

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/station_helpers.h"

using platform::GameObject;
using stations::storedPrice;

// ---------------------------------------------------------------- Table1_CookingItem

Table1_CookingItem* Table1_CookingItem::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_CookingItem>();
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

Table1_AdOns* Table1_AdOns::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table1_AdOns>();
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
