#pragma once
// The tappable kitchen items that are not plates, machines or ready items, and the item side of
// the kitchen's routing.
//
// TappingItems is the base of everything of that kind: Item (an ingredient with upgrade pictures)
// and the rescue items (CoolCandies). Item is the base of CookingItem (a raw piece that goes onto a
// stove, cooks and may burn), AdOns (an ingredient that goes onto a plate) and single items of the
// restaurants. Each restaurant derives its own cooking-item and add-on bases and overrides the tap
// handler (Component::onTap) and the hooks.
//
// ItemManager takes what a restaurant's tap handler hands it (a clone of a raw piece, a cooked
// piece, an add-on copy, something to throw away) and forwards it through the level's Table to
// the stove manager, the plate manager or the bin.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "platform/object.h"

class TappingItems : public KitchenPiece {
 public:
  // ---- Designer values and values the restaurant code sets.
  int priceOfItem = 0;           // coins this ingredient adds to a plate's price
  std::string nameOfItem;        // the ingredient id
  bool isClickable = false;      // whether a tap is taken
  bool byDefaultUnlock = false;  // not read by the kitchen
  int unlockAtLevel = 0;         // the first level at which the item is shown

  // ---- Virtual operations.
  // Shown when the level being played is at least unlockAtLevel, hidden otherwise.
  void DoActiveItems() override;
  // The tap handler: nothing in the base; every ingredient and rescue item overrides it.
  void onTap() override {}

  std::string_view typeName() const override { return "TappingItems"; }
};

class Item : public TappingItems {
 public:
  // ---- Values set at level start.
  int upgradeNumber = 0;         // upgrade level 0 to 2, from the item's upgrade key
  std::string itemInPlateImage;  // the picture on a plate, itemUpgradeInPlate[upgradeNumber]
  // ---- Designer values.
  std::vector<std::string> itemUpgradeInPlate;  // plate pictures per upgrade level
  std::vector<std::string> itemUpgradeRaw;      // kitchen pictures per upgrade level

  // ---- Virtual operations: hooks that do nothing in the base. A restaurant item's
  // upgradeItems applies its level gate, upgrade level, pictures, price and id, then calls this.
  virtual void upgradeItems() {}
  virtual void activeInstantCooking() {}
  virtual void setPrice() {}

  std::string_view typeName() const override { return "Item"; }
};

class CookingItem : public Item {
 public:
  // ---- Run state.
  platform::Ref<Stove> occupiesStove;             // the stove this piece cooks on, if any
  platform::Ref<platform::GameObject> itemClone;  // the last clone a tap on the raw item made
  bool isCooked = false;
  bool isBurnt = false;
  bool HastutorialRun = false;  // this item's first tap has already closed the tutorial hint
  // ---- Designer values.
  std::vector<std::string> imagesTransforamtion;  // [0] raw, [1] cooked, [2] burnt
  std::vector<std::string> Upgraded0mages;        // state pictures for upgrade level 0
  std::vector<std::string> Upgraded1Images;       // ... level 1
  std::vector<std::string> upgraded2Images;       // ... level 2

  // ---- Virtual operations.
  virtual void disableTouch() { isClickable = false; }
  virtual void enaableTouch() { isClickable = true; }
  // When on a stove: frees it, stops the piece's sprite animation and forgets the stove.
  virtual void doFreeStove();

  std::string_view typeName() const override { return "CookingItem"; }
};

// An ingredient that goes onto a plate; adds nothing.
class AdOns : public Item {
 public:
  std::string_view typeName() const override { return "AdOns"; }
};

// An ingredient name set on a scene object; nothing reads it.
class IngridientName : public platform::Component {
 public:
  std::string ingridientName;
  std::string_view typeName() const override { return "IngridientName"; }
};

// A list of the kitchen's cooking items; no behaviour.
class CookingItemManager : public platform::Component {
 public:
  std::vector<platform::Ref<CookingItem>> cookingItems;
  std::string_view typeName() const override { return "CookingItemManager"; }
};

class ItemManager : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;
  std::vector<platform::Ref<Item>> items;  // in scene order

  // ---- Virtual operations: one step each to the level's table.
  virtual void upgradeItems();  // upgradeItems of every item, in order
  virtual void assignMeatToStove(platform::Ref<KitchenPiece> item);  // a raw piece's clone
  virtual void placeMeatInPlate(platform::Ref<KitchenPiece> meat);   // a cooked piece
  virtual void itemIsInBin(int number);  // a side-target status number (the bin's)
  virtual void instantCookPowerUp();     // activeInstantCooking of every item
  virtual void activeInstantCooking();   // the same
  virtual void placeItemInPlate(platform::Ref<KitchenPiece> item);  // an add-on copy
  virtual void trashItem(platform::Ref<KitchenPiece> item);

  std::string_view typeName() const override { return "ItemManager"; }
};
