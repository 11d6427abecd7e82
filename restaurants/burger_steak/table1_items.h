#pragma once
// The steak restaurant's trays: the raw steak and ribs (cooking items) and the four add-ons.
//
// Tapping a raw tray makes a copy of it (the piece), which goes to a free stove of its kind; the
// tray stays. Tapping the piece once it is cooked puts it on an empty plate of its kind; tapping it
// once it is burnt throws it in the bin (a side-target breach on a "nothing thrown away" level).
// Tapping an add-on tray makes a copy with the add-on's plate picture and offers it to the plates.
// The routing itself is the kitchen's: item manager, table, stove or plate manager.
//
// Every tray reads its upgrade level, pictures and price from the store at level start
// (upgradeItems). The sauces' pictures are crossed: the brown sauce shows the level stored under
// the red sauce's key and the red sauce the brown sauce's, while each sells at its own price; the
// upgrade offers gate them the same crossed way, and saved games hold the levels under those keys.
#include <string>
#include <string_view>

#include "data/game_economy.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

// The tap handler of the raw, cooked and burnt pieces.
class Table1_CookingItem : public CookingItem {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table1_ItemManager

  // ---- Overrides.
  // Raw tray (clickable, neither cooked nor burnt): the first tap closes the tutorial hint; the
  //   tray's size and animation are reset; a copy is made beside it (not clickable, raw picture on
  //   itself and the cooked one on its first child, scale 0.7, the fire look on both, the tray's
  //   price and id) and sent to the stoves; the tray's price is refreshed.
  // Cooked: the tutorial hint closes and the piece goes to the plates (it stays on its stove when
  //   no plate of its kind is free).
  // Burnt: the bin sound, the stove is freed, the bin status is reported and the piece goes to
  //   the bin; it takes no more taps on its way there.
  // Every tap plays the tapped object's "Click Item" animation.
  void onTap() override;
  // doFreeStove is the base one.

  std::string_view typeName() const override { return "Table1_CookingItem"; }

 protected:
  // The component the tap's copy carries: the concrete trays give their own class, so that the
  // stove and plate routing recognise the copy. Called while the copy is being built.
  virtual Table1_CookingItem* addPieceOfSameKind(platform::GameObject& object) const;

  // The set-up of a raw tray at level start, from its picture level key: level, tray and plate
  // pictures, the state pictures of that level, price (setPrice), id `ingredient`, and the level
  // gate unless `gate` is false.
  void upgradeRawTray(std::string_view levelKey, std::string_view ingredient, bool gate = true);

 private:
  void sendCopyToStove();
};

class Table1_Steak : public Table1_CookingItem {
 public:
  void upgradeItems() override;  // "UPGRADE_TABLE_1_STEAK_", "TABLE1_STEAK"
  void setPrice() override;      // PRICE_OF_TABLE_1_STEAK
  std::string_view typeName() const override { return "Table1_Steak"; }

 protected:
  Table1_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table1_Ribs : public Table1_CookingItem {
 public:
  void upgradeItems() override;  // "UPGRADE_TABLE_1_Rib_", "TABLE1_RIBS"
  void setPrice() override;      // PRICE_OF_TABLE_1_Ribs
  std::string_view typeName() const override { return "Table1_Ribs"; }

 protected:
  Table1_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

// The tap handler of the add-on trays.
class Table1_AdOns : public AdOns {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table1_ItemManager

  // ---- Overrides.
  // Only while clickable: the tutorial hint closes, the tray plays "Click Item", and a copy with
  // the add-on's plate picture (native size, taking no taps) and the tray's price and id goes to
  // the plates; the tray's price is refreshed. A copy no plate takes is destroyed by the plates.
  void onTap() override;

  // The copy a tap sends to the plates: the tray's own class, fields, price and id, taking no
  // taps, with the add-on's plate picture at native size. Null without an item manager (logged as
  // "no `what` made"). The caller refreshes the tray's price and hands the copy on.
  Table1_AdOns* copyForPlates(std::string_view what);

  std::string_view typeName() const override { return "Table1_AdOns"; }

 protected:
  virtual Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const;

  // The set-up at level start: level gate first, then the level under `levelKey`, the plate and
  // tray pictures of that level, the stored `price` and the id `ingredient`.
  void upgradeAdOn(std::string_view levelKey, const StoredInt GameEconomy::*price,
                   std::string_view ingredient);
};

class Table1_Salad_Lettuce : public Table1_AdOns {
 public:
  // "UPGRADE_TABLE_SALAD_LETTUCE_", PRICE_OF_TABLE_1_SALAD_LETTUCE, "TABLE1_CUCUMBER".
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table1_Salad_Lettuce"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table1_Sauce_Brown : public Table1_AdOns {
 public:
  // Pictures by "UPGRADE_TABLE_1_SAUCE_RED_" (crossed), PRICE_OF_TABLE_1_SAUCE_BROWN,
  // "TABLE1_BROWN_SAUCE".
  void upgradeItems() override;
  void setPrice() override;  // PRICE_OF_TABLE_1_SAUCE_BROWN; the other add-ons keep the base's
  std::string_view typeName() const override { return "Table1_Sauce_Brown"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table1_Rib_Corn : public Table1_AdOns {
 public:
  // "UPGRADE_TABLE_RIBS_CORN_", PRICE_OF_TABLE_1_RIBS_CORN, "TABLE1_RIBS_CORN".
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table1_Rib_Corn"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table1_Sauce_Red : public Table1_AdOns {
 public:
  // Pictures by "UPGRADE_TABLE_1_SAUCE_BROWN_" (crossed), PRICE_OF_TABLE_1_SAUCE_RED,
  // "TABLE1_RED_SAUCE".
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table1_Sauce_Red"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};
