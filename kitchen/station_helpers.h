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

// "Table1_Steak on 'Steak Tray'": how the log names a component.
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

// The order id the recipe book of restaurant 0 or 1 gives `ingredients`; without a book, the
// restaurant's fallback id and `noBook` in the log.
inline std::string recipeId(const std::vector<std::string>& ingredients, bool restaurant0,
                            const std::string& noBook) {
  if (const ProductsGame* book = ProductsGame::instance)
    return restaurant0 ? book->findIdsOfTable1New(ingredients) : book->findIdsOfTable1(ingredients);
  platform::log(noBook);
  return std::string(restaurant0 ? ProductsGame::kRestaurant0Fallback : ProductsGame::kGarbage);
}

inline void closeTutorialHint() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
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
