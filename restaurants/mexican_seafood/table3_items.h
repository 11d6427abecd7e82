#pragma once
// The seafood restaurant's crab and octopus trays and their five add-ons.
//
// A tap on a raw tray sends a copy of it to a free stove of its kind. A tap on the cooked piece
// plates it; a tap on a burnt one throws it in the bin (a side-target breach on a "nothing thrown
// away" level). A cooked crab from a pot of level N fills up to N + 1 crab plates: the tapped crab
// takes the first free plate and one copy goes to each further free plate, up to N; with no free
// plate the crab stays in the pot and cooks on towards burning. No crab is ever made only to be
// thrown away.
//
// An add-on tap (lemon and garlic sauce for the crab; salad, potato and lemon for the octopus)
// plays the tap sound and sends a copy with the add-on's plate picture to the plates; a copy no
// plate takes is destroyed.
//
// At level start every tray reads its upgrade level from the store (its pictures), its price and
// its id. The octopus and the add-ons show from their unlockAtLevel on; the crab tray always does.
// Their stored keys carry an older menu's words (empanada, soup, cuttlefish...): saved games hold
// them so.
#include <string>
#include <string_view>

#include "kitchen/kitchen_value.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

class Table3_ItemManager;

class Table3_CookingItem : public CookingItem {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table3_ItemManager

  // Raw tray: the first tap closes the tutorial hint; the tray's size and animation are reset; a
  //   copy (not tappable, raw picture on itself, the cooked one on its first child, scale 0.7,
  //   the fire look when it carries the effect) goes to the stoves; the tray's price is refreshed.
  // Cooked: the hint closes unless this piece's hint was its own, and the piece goes to the plates.
  // Burnt: the bin sound, the stove is freed, the bin status is reported and the piece goes to the
  //   bin, taking no more taps.
  // Every tap plays "Click Item".
  void onTap() override;
  void doFreeStove() override { CookingItem::doFreeStove(); }

  std::string_view typeName() const override { return "Table3_CookingItem"; }

 protected:
  // The component a copy of this tray carries (the concrete class, so routing recognises it).
  virtual Table3_CookingItem* addPieceOfSameKind(platform::GameObject& object) const;
  // A copy of this cooked piece beside it (under the stove's parent), cooked and not tappable; the
  // copy belongs to no stove.
  Table3_CookingItem* copyCooked() const;
  // The level start of a tray: level, pictures, price, id and (unless `gate` is false) the gate.
  void upgradeRawTray(std::string_view levelKey, std::string_view ingredient, bool gate);

 private:
  void sendCopyToStove();
};

class Table3_Crab : public Table3_CookingItem {
 public:
  // As the base, but a cooked crab fills the pot's share of free crab plates (see above).
  void onTap() override;
  void upgradeItems() override;  // "UPGRADE_TABLE_3_EMPANADA_", "TABLE3_CRAB", always shown
  void setPrice() override;      // PRICE_OF_TABLE_3_CRAB
  std::string_view typeName() const override { return "Table3_Crab"; }

 protected:
  Table3_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table3_Octopus : public Table3_CookingItem {
 public:
  void upgradeItems() override;  // "UPGRADE_TABLE_3_SOUP_", "Table3_Octopus", by level
  void setPrice() override;      // PRICE_OF_TABLE3_OCTOPUS
  std::string_view typeName() const override { return "Table3_Octopus"; }

 protected:
  Table3_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table3_AdOns : public AdOns {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table3_ItemManager

  // Only while tappable: the hint closes, the tap sound and "Click Item" play, and a copy with
  // the plate picture (native size, no taps) goes to the plates.
  void onTap() override;

  std::string_view typeName() const override { return "Table3_AdOns"; }

 protected:
  virtual Table3_AdOns* addAdOnOfSameKind(platform::GameObject& object) const = 0;
  // The copy a tap sends on; null (logged) without an item manager.
  Table3_AdOns* copyForTap(std::string_view what);
  // A topping tray's tap: as an add-on's, but the copy goes to `route` of the item manager.
  void sendTopping(void (Table3_ItemManager::*route)(platform::Ref<KitchenPiece>));

  // Gate, then the level under `levelKey`, its pictures, the stored `price` and id `ingredient`.
  void upgradeAdOn(std::string_view levelKey, KitchenValue price, std::string_view ingredient);

 private:
  // While tappable: the hint closes, the tap sound and "Click Item" play, and the copy is made
  // with the tray's price refreshed; null otherwise.
  Table3_AdOns* tapCopy(std::string_view what);
};

// An add-on whose copies are of its own class Self.
template <class Self>
class Table3_AdOnOf : public Table3_AdOns {
 protected:
  Table3_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override {
    return object.addComponent<Self>();
  }
};

// Crab slot 1: "UPGRADE_TABLE_3_GREEN_SAUCE_", PRICE_OF_TABLE_3_LEMON_SAUCE, "table3LemonSauce".
class Table3_Crab_LemonSauce : public Table3_AdOnOf<Table3_Crab_LemonSauce> {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table3_Crab_LemonSauce"; }
};

// Crab slot 2: "UPGRADE_TABLE_3_RED_SAUCE_", PRICE_OF_Table3_Crab_GarlicSauce,
// "table3Crab_GarlicSauce".
class Table3_Crab_GarlicSauce : public Table3_AdOnOf<Table3_Crab_GarlicSauce> {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table3_Crab_GarlicSauce"; }
};

// The octopus sides, one per plate: salad "UPGRADE_TABLE_3_CUTTLEFISH_ADON1_", potato
// "UPGRADE_Table3_Octopus_Potato_", lemon "UPGRADE_TABLE_3_TOMATO_".
class Table3_Octopus_Salad : public Table3_AdOnOf<Table3_Octopus_Salad> {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table3_Octopus_Salad"; }
};

class Table3_Octopus_Potato : public Table3_AdOnOf<Table3_Octopus_Potato> {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table3_Octopus_Potato"; }
};

class Table3_Octopus_Lemon : public Table3_AdOnOf<Table3_Octopus_Lemon> {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table3_Octopus_Lemon"; }
};
