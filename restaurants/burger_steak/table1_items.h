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
#include "kitchen/tray_bases.h"
#include "platform/object.h"

// The restaurant's raw-tray base: the kitchen's raw tray, unchanged.
class Table1_CookingItem : public RawTray {
 public:
  std::string_view typeName() const override { return "Table1_CookingItem"; }

 protected:
  Table1_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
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

// The restaurant's add-on tray base: the kitchen's add-on tray, unchanged.
class Table1_AdOns : public AdOnTray {
 public:
  std::string_view typeName() const override { return "Table1_AdOns"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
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
