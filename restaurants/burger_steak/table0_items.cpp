/*
 * Defines the trays of the burger kitchen in two parallel sets, Table0 and Table00, which share
 * upgrade keys, prices and ingredient ids. What differs is the line policy passed in: kTable0Line
 * or kTable00Line decides on the patty gate, the add-on trays' visibility and the depth log.
 * Setting up a tray goes through the inherited upgradeRawTray or upgradeAdOn, with the add-on
 * trays then adjusted by the played level. A bun tap makes a copy, prices it, sets its depth and
 * sends it to the plates.
 */
#include "restaurants/burger_steak/table0_items.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_line.h"

using platform::GameObject;
using stations::storedPrice;
using stations::who;

namespace {

using C = GameConstants;

// An add-on tray's level key, price and id, and the played level the Table0 set shows it above.
struct AddOnTray {
  std::string_view levelKey;
  // A pointer to member, so the row names which price to read without holding a value that could
  // go stale.
  const StoredInt GameEconomy::*price;
  std::string_view ingredient;
  // Compared with a strict greater-than: 2 keeps the salad hidden on level 2 and shows it from
  // level 3.
  int shownAbove;
};

constexpr AddOnTray kSalad{C::upgradeTable0TomatoSalad, &GameEconomy::PRICE_OF_TABLE_0_TOMATO_SALAD,
                           C::Table0TomatoSalad, 2};
constexpr AddOnTray kCheese{C::upgradeTable0Cheese, &GameEconomy::PRICE_OF_TABLE_0_CHEESE,
                            C::Table0NewCheese, 4};
constexpr AddOnTray kSauce{C::upgradeTable0Sauce, &GameEconomy::PRICE_OF_TABLE_0_SAUCE,
                           C::Table0Sauce, 6};

// In the Table0 set an add-on tray is shown by the played level alone, whatever its gate said.
void showByPlayedLevel(Table1_AdOns& tray, const AddOnTray& kind, const Table0LinePolicy& line) {
  // With the policy off, the tray keeps the visibility that upgradeAdOn left it with.
  if (!line.addOnTraysByPlayedLevel) return;
  // Both the manager and its table may be absent; the tray then stays as the gate set it, and a
  // log line says so.
  if (const Table* table = tray.itemManager ? tray.itemManager->table.get() : nullptr)
    tray.gameObject()->setActive(table->levelNumber > kind.shownAbove);
  else
    platform::log(who(tray) + ": no table to read the played level from, the gate decides");
}

// The bun tap of both sets: the add-on tap, except that the bun sells at the price refreshed by
// the tap and its copy goes to depth 0 before it goes to the plates.
void bunTap(Table1_AdOns& tray, const Table0LinePolicy& line) {
  // A tray that is not clickable ignores the tap entirely, leaving the tutorial hint open.
  if (!tray.isClickable) return;
  stations::closeTutorialHint();
  if (auto* animator = tray.gameObject()->getComponent<platform::SpriteAnimator>())
    animator->play("Click Item");
  // With no copy to place, the tap ends here; the hint has been closed and the animation started
  // all the same.
  AdOnTray* bun = tray.copyForPlates("bun");
  if (!bun) return;
  // The copy exists before this refresh, so the new price has to be handed to it explicitly on the
  // next line.
  tray.setPrice();
  bun->priceOfItem = tray.priceOfItem;
  GameObject& copy = *bun->gameObject();
  // Sets the world depth and keeps x and y. The debug line prints the local depth, which can
  // differ from 0 if the parent is not at depth 0.
  platform::Vec3 at = copy.position();
  at.z = 0;
  copy.setPosition(at);
  if (line.logBunDepth) platform::debug(std::to_string(copy.localPosition().z) + " z pos");
  // Comes last, so that the plates receive the bun with its final price and depth.
  tray.itemManager->placeItemInPlate(bun);
}

}  // namespace

// ---------------------------------------------------------------- patty trays

void Table0_Patty_Burger::upgradeItems() {
  // The patty is a raw piece to be cooked, so it uses the raw-tray set-up; the policy says whether
  // the tray is gated.
  upgradeRawTray(C::upgradeTable0PattyBurger, C::Table0PattyBurger, kTable0Line.gatePattyTray);
}

void Table0_Patty_Burger::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_PATTY_BURGER, priceOfItem, *this);
}

Table1_CookingItem* Table0_Patty_Burger::addPieceOfSameKind(GameObject& object) const {
  // Adds this exact class, so the new piece keeps this set's overrides. The base code sees it
  // through the base pointer alone.
  return object.addComponent<Table0_Patty_Burger>();
}

void Table00PattyBurger::upgradeItems() {
  // Same key as the Table0 patty, so one bought upgrade counts in both sets.
  upgradeRawTray(C::upgradeTable0PattyBurger, C::Table0PattyBurger, kTable00Line.gatePattyTray);
}

void Table00PattyBurger::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_PATTY_BURGER, priceOfItem, *this);
}

Table1_CookingItem* Table00PattyBurger::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table00PattyBurger>();
}

// ---------------------------------------------------------------- bun trays

void Table0_BurgerBread::onTap() {
  bunTap(*this, kTable0Line);
}

// The gate only shows or hides the tray, so the add-on set-up (gate first) serves the bun too.
void Table0_BurgerBread::upgradeItems() {
  // showByPlayedLevel is not called for the bun, so its gate has the last word in both sets.
  upgradeAdOn(C::upgradeTable0BurgerBread, &GameEconomy::PRICE_OF_TABLE_0_BURGER_BREAD,
              C::Table0BurgerBread);
}

void Table0_BurgerBread::setPrice() {
  // bunTap calls this on a tap, just before pricing the copy.
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_BURGER_BREAD, priceOfItem, *this);
}

Table1_AdOns* Table0_BurgerBread::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0_BurgerBread>();
}

void Table00BurgerBread::onTap() {
  bunTap(*this, kTable00Line);
}

void Table00BurgerBread::upgradeItems() {
  upgradeAdOn(C::upgradeTable0BurgerBread, &GameEconomy::PRICE_OF_TABLE_0_BURGER_BREAD,
              C::Table0BurgerBread);
}

void Table00BurgerBread::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_BURGER_BREAD, priceOfItem, *this);
}

Table1_AdOns* Table00BurgerBread::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table00BurgerBread>();
}

// ---------------------------------------------------------------- add-on trays

void Table0TomatoSalad::upgradeItems() {
  // Must run before showByPlayedLevel, which overrides the visibility the gate has set. In the
  // other order the gate would win.
  upgradeAdOn(kSalad.levelKey, kSalad.price, kSalad.ingredient);
  showByPlayedLevel(*this, kSalad, kTable0Line);
}
Table1_AdOns* Table0TomatoSalad::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0TomatoSalad>();
}

void Table0Cheez::upgradeItems() {
  // Cheese has a limit of 4, so the played-level rule shows it from level 5.
  upgradeAdOn(kCheese.levelKey, kCheese.price, kCheese.ingredient);
  showByPlayedLevel(*this, kCheese, kTable0Line);
}
Table1_AdOns* Table0Cheez::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0Cheez>();
}

void Table0Sauce::upgradeItems() {
  // Sauce has a limit of 6, so the same rule shows it from level 7.
  upgradeAdOn(kSauce.levelKey, kSauce.price, kSauce.ingredient);
  showByPlayedLevel(*this, kSauce, kTable0Line);
}
Table1_AdOns* Table0Sauce::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0Sauce>();
}

void Table00TomatoSalad::upgradeItems() {
  // Takes the same two steps as the Table0 salad with the other policy. The visibility rule stays
  // in showByPlayedLevel and is not repeated per class.
  upgradeAdOn(kSalad.levelKey, kSalad.price, kSalad.ingredient);
  showByPlayedLevel(*this, kSalad, kTable00Line);
}
Table1_AdOns* Table00TomatoSalad::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table00TomatoSalad>();
}

void Table00Cheez::upgradeItems() {
  upgradeAdOn(kCheese.levelKey, kCheese.price, kCheese.ingredient);
  showByPlayedLevel(*this, kCheese, kTable00Line);
}
Table1_AdOns* Table00Cheez::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table00Cheez>();
}

void Table00Sauce::upgradeItems() {
  upgradeAdOn(kSauce.levelKey, kSauce.price, kSauce.ingredient);
  showByPlayedLevel(*this, kSauce, kTable00Line);
}
Table1_AdOns* Table00Sauce::addAdOnOfSameKind(GameObject& object) const {
  // A new tray class needs its own version of this method; returning another set's class would
  // give its copies that set's policy.
  return object.addComponent<Table00Sauce>();
}
