#include "restaurants/burger_steak/table0_items.h"

#include <functional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table1_copies.h"
#include "restaurants/burger_steak/table1_pictures.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
namespace pictures = table1_pictures;

namespace {

using C = GameConstants;

int storedLevel(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

int storedPrice(const StoredInt GameEconomy::*price, int fallback, const platform::Component& c) {
  if (const GameEconomy* economy = GameEconomy::instance) return (economy->*price).get();
  platform::log(pictures::describe(c.typeName(), c) + ": no GameEconomy, the price is kept");
  return fallback;
}

Image& imageOn(GameObject& object) {
  if (auto* image = object.getComponent<Image>()) return *image;
  return *object.addComponent<Image>();
}

// The patty trays: level, pictures, price, id, and in the Table00 set the level gate.
void upgradePattyTray(CookingItem& tray, bool gate) {
  const std::string who = pictures::describe(tray.typeName(), tray);
  tray.upgradeNumber = storedLevel(C::upgradeTable0PattyBurger);
  pictures::show(pictures::imageOf(tray.gameObject()), tray.itemUpgradeRaw, tray.upgradeNumber,
                 who + " tray");
  pictures::pick(tray.itemInPlateImage, tray.itemUpgradeInPlate, tray.upgradeNumber,
                 who + " on a plate");
  const std::vector<std::string>& states = tray.upgradeNumber == 2   ? tray.upgraded2Images
                                           : tray.upgradeNumber == 1 ? tray.Upgraded1Images
                                                                     : tray.Upgraded0mages;
  for (size_t i = 0; i < states.size(); ++i) {
    if (i < tray.imagesTransforamtion.size())
      tray.imagesTransforamtion[i] = states[i];
    else
      tray.imagesTransforamtion.push_back(states[i]);
  }
  tray.setPrice();
  tray.nameOfItem = std::string(C::Table0PattyBurger);
  if (gate) tray.DoActiveItems();
}

// An add-on tray's level key, price and id, and the played level the Table0 set shows it above.
struct AddOnTray {
  std::string_view levelKey;
  const StoredInt GameEconomy::*price;
  std::string_view ingredient;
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
  if (!line.addOnTraysByPlayedLevel) return;
  if (const Table* table = tray.itemManager ? tray.itemManager->table.get() : nullptr)
    tray.gameObject()->setActive(table->levelNumber > kind.shownAbove);
  else
    platform::log(pictures::describe(tray.typeName(), tray) +
                  ": no table to read the played level from, the gate decides");
}

// The bun tap of both sets; `addBun` adds the set's bun class to the copy.
void bunTap(Table1_AdOns& tray, const Table0LinePolicy& line,
            const std::function<Table1_AdOns*(GameObject&)>& addBun) {
  if (!tray.isClickable) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  GameObject* object = tray.gameObject();
  if (auto* animator = object->getComponent<platform::SpriteAnimator>())
    animator->play("Click Item");
  ItemManager* manager = tray.itemManager.get();
  if (!manager) {
    // A copy that cannot travel would stay beside the tray for good.
    platform::log(pictures::describe(tray.typeName(), tray) + ": no item manager, no bun made");
    return;
  }
  Table1_AdOns* bun = nullptr;
  GameObject& copy = table1_copies::copyObjectTree(
      *object, object->parent(), object->position(), [&](GameObject& o) {
        bun = addBun(o);
        bun->itemManager = tray.itemManager;
        bun->isClickable = false;
        bun->unlockAtLevel = tray.unlockAtLevel;
        bun->upgradeNumber = tray.upgradeNumber;
        bun->itemInPlateImage = tray.itemInPlateImage;
        bun->itemUpgradeInPlate = tray.itemUpgradeInPlate;
        bun->itemUpgradeRaw = tray.itemUpgradeRaw;
        Image& picture = imageOn(o);
        picture.setSprite(tray.itemInPlateImage);
        picture.setNativeSize();
        picture.setRaycastTarget(false);
      });
  tray.setPrice();
  bun->priceOfItem = tray.priceOfItem;
  bun->nameOfItem = tray.nameOfItem;
  platform::Vec3 at = copy.position();
  at.z = 0;
  copy.setPosition(at);
  if (line.logBunDepth) platform::log(std::to_string(copy.localPosition().z) + " z pos");
  manager->placeItemInPlate(bun);
}

}  // namespace

// ---------------------------------------------------------------- patty trays

void Table0_Patty_Burger::upgradeItems() {
  upgradePattyTray(*this, kTable0Line.gatePattyTray);
}

void Table0_Patty_Burger::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_PATTY_BURGER, priceOfItem, *this);
}

Table1_CookingItem* Table0_Patty_Burger::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table0_Patty_Burger>();
}

void Table00PattyBurger::upgradeItems() {
  upgradePattyTray(*this, kTable00Line.gatePattyTray);
}

void Table00PattyBurger::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_PATTY_BURGER, priceOfItem, *this);
}

Table1_CookingItem* Table00PattyBurger::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table00PattyBurger>();
}

// ---------------------------------------------------------------- bun trays

void Table0_BurgerBread::onTap() {
  bunTap(*this, kTable0Line, [this](GameObject& o) { return addAdOnOfSameKind(o); });
}

// The gate only shows or hides the tray, so the add-on set-up (gate first) serves the bun too.
void Table0_BurgerBread::upgradeItems() {
  upgradeAdOn(C::upgradeTable0BurgerBread, &GameEconomy::PRICE_OF_TABLE_0_BURGER_BREAD,
              C::Table0BurgerBread);
}

void Table0_BurgerBread::setPrice() {
  priceOfItem = storedPrice(&GameEconomy::PRICE_OF_TABLE_0_BURGER_BREAD, priceOfItem, *this);
}

Table1_AdOns* Table0_BurgerBread::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0_BurgerBread>();
}

void Table00BurgerBread::onTap() {
  bunTap(*this, kTable00Line, [this](GameObject& o) { return addAdOnOfSameKind(o); });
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
  upgradeAdOn(kSalad.levelKey, kSalad.price, kSalad.ingredient);
  showByPlayedLevel(*this, kSalad, kTable0Line);
}
Table1_AdOns* Table0TomatoSalad::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0TomatoSalad>();
}

void Table0Cheez::upgradeItems() {
  upgradeAdOn(kCheese.levelKey, kCheese.price, kCheese.ingredient);
  showByPlayedLevel(*this, kCheese, kTable0Line);
}
Table1_AdOns* Table0Cheez::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0Cheez>();
}

void Table0Sauce::upgradeItems() {
  upgradeAdOn(kSauce.levelKey, kSauce.price, kSauce.ingredient);
  showByPlayedLevel(*this, kSauce, kTable0Line);
}
Table1_AdOns* Table0Sauce::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table0Sauce>();
}

void Table00TomatoSalad::upgradeItems() {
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
  return object.addComponent<Table00Sauce>();
}
