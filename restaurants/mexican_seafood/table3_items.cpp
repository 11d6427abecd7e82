/*
 * Runs the ingredient trays of the crab and octopus kitchen, from the tap to the hand-over. A
 * tapped raw tray sends a copy of itself to the stove, while a cooked crab goes to the plates
 * together with the pot's extra crabs. Add-on trays make a copy per tap and give it to the item
 * manager, which places it in a plate or passes it on to the holder manager as a topping. Copies
 * carry the tray's item manager, because their next step goes through it. The upgradeItems methods
 * load pictures, price and ingredient name from the stored levels.
 */
#include "restaurants/mexican_seafood/table3_items.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/holders.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "kitchen/tray_pieces.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table3_level.h"
#include "restaurants/mexican_seafood/table3_plates.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::imageOn;
using stations::playClip;
using stations::storedLevel;
using stations::storedPrice;
using stations::who;
using Economy3 = GameEconomy::Table3GameEconomy;
namespace pictures = picture_lists;

namespace {

// The scene's plate manager, through the item manager's table.
Table3_PlateManager* platesOf(ItemManager* items) {
  // Gives null for a missing item manager, table or plate manager, and also for a plate manager of
  // another type, so callers need just one check.
  Table* table = items ? items->table.get() : nullptr;
  return table ? dynamic_cast<Table3_PlateManager*>(table->plateManager.get()) : nullptr;
}

// A pot yields 0 to 2 extra crabs; a stored count outside that range (a tampered save) is held
// to it.
constexpr int kMostExtraCrabs = 2;

}  // namespace

// ---------------------------------------------------------------- Table3_ItemManager

void Table3_ItemManager::placeItemInIceCream(Ref<KitchenPiece> item) {
  // The topping is already a separate copy when it gets here. If no holder manager can take it, it
  // must be destroyed, or it would stay in the scene with no owner.
  Table* level = table.get();
  if (ReadyToServeItemHolderManager* holders =
          level ? level->readyToServeItemHolderManager.get() : nullptr) {
    holders->placeItemInIceCream(item);
    return;
  }
  platform::log(who(*this) + ": no holder manager, topping destroyed");
  if (KitchenPiece* piece = item.get()) engine().destroy(piece->gameObject());
}

// Same hand-over as placeItemInIceCream, but to the holders' skewer entry.
void Table3_ItemManager::placeItemInSkewer(Ref<KitchenPiece> item) {
  Table* level = table.get();
  if (ReadyToServeItemHolderManager* holders =
          level ? level->readyToServeItemHolderManager.get() : nullptr) {
    holders->placeItemInSkewer(item);
    return;
  }
  platform::log(who(*this) + ": no holder manager, topping destroyed");
  if (KitchenPiece* piece = item.get()) engine().destroy(piece->gameObject());
}

// ---------------------------------------------------------------- Table3_CookingItem

void Table3_CookingItem::onTap() {
  // The shared tap code decides whether the tap counts; the callback is what it runs to send a
  // copy, so the tray itself stays in place.
  tray_pieces::tapCookingItem(*this, itemManager.get(), [this] { sendCopyToStove(); });
}

// The shared code copies the object, and the callback supplies the component. Going through
// addPieceOfSameKind makes a crab's copy a crab again, with its own tap and price.
void Table3_CookingItem::sendCopyToStove() {
  tray_pieces::sendRawToStove(
      *this, itemManager.get(),
      [&](GameObject& o) -> CookingItem* {
        Table3_CookingItem* made = addPieceOfSameKind(o);
        made->itemManager = itemManager;
        return made;
      },
      false);
}

// Clones this piece where it stands, under the same parent. The flags are set after
// copyCookingFields so that they win over whatever it copied: the copy counts as cooked and takes
// no taps while it waits to be placed.
Table3_CookingItem* Table3_CookingItem::copyCooked() const {
  GameObject* source = gameObject();
  Table3_CookingItem* piece = nullptr;
  object_copies::copyObjectTree(*source, source->parent(), source->position(), [&](GameObject& o) {
    piece = addPieceOfSameKind(o);
    stations::copyCookingFields(*this, *piece);
    piece->itemManager = itemManager;
    piece->isClickable = false;
    piece->isCooked = true;
    piece->HastutorialRun = HastutorialRun;
  });
  return piece;
}

// Each kind replaces this with its own type. A kind that did not would get plain copies that lose
// its overrides, such as the crab's cooked tap.
Table3_CookingItem* Table3_CookingItem::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table3_CookingItem>();
}

// The price comes from the kind's own setPrice. The gate flag exists because the octopus tray runs
// DoActiveItems here and the crab tray does not.
void Table3_CookingItem::upgradeRawTray(std::string_view levelKey, std::string_view ingredient,
                                        bool gate) {
  tray_pieces::pickLevelPictures(*this, levelKey);
  setPrice();
  nameOfItem = std::string(ingredient);
  if (gate) DoActiveItems();
}

// ---------------------------------------------------------------- Table3_Crab

void Table3_Crab::onTap() {
  // One class covers both the raw crab on the tray and the cooked one in the pot; isCooked tells
  // which tap this is.
  if (!isCooked) {
    Table3_CookingItem::onTap();
    return;
  }
  if (!HastutorialRun) closeTutorialHint();
  // Held before the piece is handed over, so that the click clip at the end goes through the
  // reference and not through a piece that now belongs to a plate.
  Ref<GameObject> self(gameObject());
  Table3_PlateManager* plates = platesOf(itemManager.get());
  if (!itemManager || !plates) {
    platform::log(who(*this) + ": no item or plate manager, the crab stays in the pot");
    playClip(self.get(), "Click Item");
    return;
  }
  // The pot's extra crabs go only where a plate waits for them; the tapped crab goes first.
  const int free = plates->freePlatesFor(*this);
  // One free plate is set aside for the tapped crab. With 2 extras stored, 3 free plates give
  // min(2, 2) = 2 copies, 2 plates give 1, and 1 plate gives 0. With no free plate the result is
  // -1 and the loop below does not run. A stored 5 counts as 2.
  const int extra = std::min(
      std::clamp(storedLevel(GameConstants::unlockTable3CrabStove), 0, kMostExtraCrabs), free - 1);
  std::vector<Ref<KitchenPiece>> copies;
  // The copies are made before anything is placed, because copyCooked reads this piece's parent,
  // position and cooking fields, which placing may change.
  for (int i = 0; i < extra; ++i) copies.emplace_back(copyCooked());
  itemManager->placeMeatInPlate(this);
  for (const Ref<KitchenPiece>& copy : copies) itemManager->placeMeatInPlate(copy);
  playClip(self.get(), "Click Item");
}

// Passes false for the gate, so refreshing the crab tray leaves its active state alone.
void Table3_Crab::upgradeItems() {
  upgradeRawTray(GameConstants::UpgradeTable3_Crab, GameConstants::table3Crab, false);
}

void Table3_Crab::setPrice() {
  priceOfItem = storedPrice(&Economy3::PRICE_OF_TABLE_3_CRAB, priceOfItem, *this);
}

Table3_CookingItem* Table3_Crab::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table3_Crab>();
}

// ---------------------------------------------------------------- Table3_Octopus

void Table3_Octopus::upgradeItems() {
  // Passes true, so DoActiveItems runs last, once pictures, price and name are set.
  upgradeRawTray(GameConstants::UpgradeTable3_Octopus_, GameConstants::table3Octopus, true);
}

void Table3_Octopus::setPrice() {
  priceOfItem = storedPrice(&Economy3::PRICE_OF_TABLE3_OCTOPUS, priceOfItem, *this);
}

Table3_CookingItem* Table3_Octopus::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table3_Octopus>();
}

// ---------------------------------------------------------------- Table3_AdOns

void Table3_AdOns::onTap() {
  if (Table3_AdOns* adOn = tapCopy("add-on")) itemManager->placeItemInPlate(adOn);
}

// The route is the item manager method to call, for instance placeItemInSkewer, so one body serves
// both kinds of holder. The copy exists before the manager's type is known; if the cast fails, the
// copy has to be destroyed here.
void Table3_AdOns::sendTopping(void (Table3_ItemManager::*route)(Ref<KitchenPiece>)) {
  Table3_AdOns* topping = tapCopy("topping");
  if (!topping) return;
  if (auto* items = dynamic_cast<Table3_ItemManager*>(itemManager.get())) {
    (items->*route)(topping);
    return;
  }
  platform::log(who(*this) + ": the item manager passes on no toppings, topping destroyed");
  engine().destroy(topping->gameObject());
}

// The clickable check comes first, so a tray that takes no taps closes no hint and makes no sound.
// After it, hint, sound and clip run even when no copy results. The price is then read again for
// this tray, not for the copy just made.
Table3_AdOns* Table3_AdOns::tapCopy(std::string_view what) {
  if (!isClickable) return nullptr;
  closeTutorialHint();
  services::SoundManager::get().itemTapSound(1);
  playClip(gameObject(), "Click Item");
  Table3_AdOns* adOn = copyForTap(what);
  if (adOn) setPrice();
  return adOn;
}

// adOn is filled from inside the callback, so it stays null when adOnCopy decides not to copy, and
// callers must test for that.
Table3_AdOns* Table3_AdOns::copyForTap(std::string_view what) {
  Table3_AdOns* adOn = nullptr;
  tray_pieces::adOnCopy(*this, itemManager.get(), what, [&](GameObject& o) -> Item* {
    adOn = addAdOnOfSameKind(o);
    adOn->itemManager = itemManager;
    return adOn;
  });
  return adOn;
}

// Unlike upgradeRawTray, this runs DoActiveItems every time, and before the pictures and price are
// loaded.
void Table3_AdOns::upgradeAdOn(std::string_view levelKey, KitchenValue price,
                               std::string_view ingredient) {
  DoActiveItems();
  tray_pieces::pickAdOnPictures(*this, levelKey);
  priceOfItem = storedPrice(price, priceOfItem, *this);
  nameOfItem = std::string(ingredient);
}

// An add-on kind differs from the others here just by its level key, price and ingredient name;
// the three must belong to the same product.
void Table3_Crab_LemonSauce::upgradeItems() {
  upgradeAdOn(GameConstants::UpgradeTable3_LemonSauce, &Economy3::PRICE_OF_TABLE_3_LEMON_SAUCE,
              GameConstants::table3LemonSauce);
}

void Table3_Crab_GarlicSauce::upgradeItems() {
  upgradeAdOn(GameConstants::UpgradeTable3_GarlicSauce, &Economy3::PRICE_OF_Table3_Crab_GarlicSauce,
              GameConstants::table3Crab_GarlicSauce);
}

void Table3_Octopus_Salad::upgradeItems() {
  upgradeAdOn(GameConstants::UpgradeTable3_OctopusSalad, &Economy3::PRICE_OF_TABLE_3_OCTOPUS_SALAD,
              GameConstants::table3Octopus_Salad);
}

// The octopus sides take the same path as the crab sauces, so a change to upgradeAdOn reaches both
// dishes.
void Table3_Octopus_Potato::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3_OctopusPotato,
              &Economy3::PRICE_OF_TABLE_3_OCTOPUS_POTATO, GameConstants::table3Octopus_Potato);
}

void Table3_Octopus_Lemon::upgradeItems() {
  upgradeAdOn(GameConstants::UpgradeTable3_OctopusLemon, &Economy3::PRICE_OF_TABLE3_OCTOPUS_LEMON,
              GameConstants::table3Octopus_Lemon);
}
