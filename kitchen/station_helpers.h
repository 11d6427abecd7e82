#pragma once
// Small helpers the stations of every restaurant use: levels and prices read
// from the store, the name a component goes by in the log, order ids from the recipe book,
// closing the tutorial hint, the picture of an object and a tween that only measures time.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/kitchen_value.h"
#include "kitchen/picture_lists.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace stations {

// The picture effect of a piece on the stove.
inline constexpr const char* kFireLook = "fire";

// The upgrade level stored under `key`; 0 until an upgrade is bought.
inline int storedLevel(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

// "Table2_Taco on 'Taco Tray'": how the log names a component.
inline std::string who(const platform::Component& c) {
  return picture_lists::describe(c.typeName(), c);
}

// The economy, or null with a line in the log: without it the values stored on `c` stay.
inline const GameEconomy* economyFor(const platform::Component& c) {
  if (!GameEconomy::instance) platform::log(who(c) + ": no GameEconomy, stored values kept");
  return GameEconomy::instance;
}

// The stored price behind `price`, or `fallback` (logged) when there is no economy.
inline int storedPrice(KitchenValue price, int fallback, const platform::Component& c) {
  if (const StoredInt* stored = price.stored()) return stored->get();
  platform::log(who(c) + ": no GameEconomy, the price is kept");
  return fallback;
}

// A restaurant's lookup in the recipe book (ProductsGame::findIdsOfTable2 and the like).
using RecipeLookup = std::string (ProductsGame::*)(const std::vector<std::string>&) const;

// The order id `lookup` gives `ingredients`; without a book, `fallback` and `noBook` in the log.
inline std::string recipeId(const std::vector<std::string>& ingredients, RecipeLookup lookup,
                            std::string_view fallback, const std::string& noBook) {
  if (const ProductsGame* book = ProductsGame::instance) return (book->*lookup)(ingredients);
  platform::log(noBook);
  return std::string(fallback);
}

// The order id the recipe book of restaurant 0 or 1 gives `ingredients`; without a book, the
// restaurant's fallback id and `noBook` in the log.
inline std::string recipeId(const std::vector<std::string>& ingredients, bool restaurant0,
                            const std::string& noBook) {
  return restaurant0 ? recipeId(ingredients, &ProductsGame::findIdsOfTable1New,
                                ProductsGame::kRestaurant0Fallback, noBook)
                     : recipeId(ingredients, &ProductsGame::findIdsOfTable1, ProductsGame::kGarbage,
                                noBook);
}

inline void closeTutorialHint() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
}

// A piece's first tap closes the tutorial hint; later taps leave it.
inline void closeHintOnFirstTap(CookingItem& item) {
  if (item.HastutorialRun) return;
  item.HastutorialRun = true;
  closeTutorialHint();
}

// A cooked piece tapped: the hint closes (unless the piece's first tap did), and the piece goes to
// the plates through `manager` (it stays on its stove when no plate of its kind is free).
inline void cookedToPlates(CookingItem& item, ItemManager* manager) {
  if (!item.HastutorialRun) closeTutorialHint();
  if (manager)
    manager->placeMeatInPlate(&item);
  else
    platform::log(who(item) + ": no item manager, piece left");
}

// The hint closes only once the tutorial step behind `flag` has been shown (the flag is 1).
inline void closeHintOnFlag(std::string_view flag) {
  if (platform::prefs().getInt(flag, 0) == 1) closeTutorialHint();
}

// The object's picture, added when it has none.
inline platform::Image& imageOn(platform::GameObject& object) {
  if (auto* image = object.getComponent<platform::Image>()) return *image;
  return *object.addComponent<platform::Image>();
}

// A tween that only measures time on `target`.
inline platform::Tween waitOn(platform::TweenManager& tweens, platform::TweenTarget target,
                              double seconds) {
  return tweens.custom(
      std::move(target), seconds, [] {}, [](float, float) {});
}

// Plays `clip` of the object's sprite animation, when it has one.
inline void playClip(platform::GameObject* object, const std::string& clip) {
  if (!object) return;
  if (auto* animator = object->getComponent<platform::SpriteAnimator>()) animator->play(clip);
}

// The fields a tray's copy carries over from the tray (designer values and what the level start
// set).
inline void copyItemFields(const Item& from, Item& to) {
  to.priceOfItem = from.priceOfItem;
  to.nameOfItem = from.nameOfItem;
  to.byDefaultUnlock = from.byDefaultUnlock;
  to.unlockAtLevel = from.unlockAtLevel;
  to.upgradeNumber = from.upgradeNumber;
  to.itemInPlateImage = from.itemInPlateImage;
  to.itemUpgradeInPlate = from.itemUpgradeInPlate;
  to.itemUpgradeRaw = from.itemUpgradeRaw;
}

inline void copyCookingFields(const CookingItem& from, CookingItem& to) {
  copyItemFields(from, to);
  to.imagesTransforamtion = from.imagesTransforamtion;
  to.Upgraded0mages = from.Upgraded0mages;
  to.Upgraded1Images = from.Upgraded1Images;
  to.upgraded2Images = from.upgraded2Images;
}

}  // namespace stations
