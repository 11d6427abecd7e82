#pragma once
// The Mexican restaurant's trays: the raw taco, barbecue and vegetables (cooking items) and the
// four taco add-ons.
//
// Tapping a raw tray makes a copy of it beside the tray (the piece), which goes to a free stove
// of its kind: tacos to the taco stoves, barbecue and vegetables to the grill stoves. Tapping a
// cooked taco or barbecue puts it on an empty plate of its kind; tapping cooked vegetables sends
// them to a free vegetable holder, and tapping them there puts them on a barbecue plate that holds
// a barbecue. Tapping a burnt piece throws it in the bin (a side-target breach on a "nothing
// thrown away" level). Tapping an add-on tray offers a copy with the add-on's plate picture to
// the plates.
//
// Every tray reads its upgrade level, pictures and price from the store at level start
// (upgradeItems). The barbecue tray shows from the restaurant's first level; the other trays have
// a level gate (their unlockAtLevel).
#include <string>
#include <string_view>
#include <vector>

#include "data/pref_property.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

class Table2_VegetableHolder;

// The tap handler of the raw, cooked and burnt tacos and barbecues.
class Table2_CookingItem : public CookingItem {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table2_ItemManager

  // ---- Overrides.
  // Raw tray (clickable, neither cooked nor burnt): the first tap closes the tutorial hint; the
  //   tray's size and animation are reset; a copy is made under the tray's parent (not
  //   clickable, raw picture on itself and the cooked one on its first child, scale 0.7, the
  //   fire look where the tray carries it, the tray's price and id) and sent to the stoves; the
  //   tray's price is refreshed. The stove that takes it plays the tap sound.
  // Cooked: the tutorial hint closes and the piece goes to the plates.
  // Burnt: the hint closes, the bin sound, the stove is freed, the bin status is reported and the
  //   piece goes to the bin.
  // Every tap plays the tapped object's "Click Item" animation.
  void onTap() override;

  std::string_view typeName() const override { return "Table2_CookingItem"; }

 protected:
  // The component the tap's copy carries (the concrete tray's class), made while the copy is
  // built.
  virtual Table2_CookingItem* addPieceOfSameKind(platform::GameObject& object) const = 0;
  // The set-up of a raw tray at level start: the level gate (when `gate`), the level under
  // `levelKey`, tray and plate pictures, the state pictures of that level (when
  // `copiesStatePictures`), the stored price and the id `ingredient`.
  void upgradeRawTray(std::string_view levelKey, std::string_view ingredient, bool gate,
                      bool copiesStatePictures);
  // The copy a raw tap sends to the stoves, or null (logged) without an item manager.
  Table2_CookingItem* makeRawCopy();
  // The burnt piece into the bin.
  void throwAway();
};

class Table2_Taco : public Table2_CookingItem {
 public:
  // Gate, "upgradeTable2Taco", "Table2 Taco"; keeps its state pictures at every level.
  void upgradeItems() override;
  void setPrice() override;  // PRICE_OF_TABLE_2_TACO
  std::string_view typeName() const override { return "Table2_Taco"; }

 protected:
  Table2_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table2_BBQ : public Table2_CookingItem {
 public:
  // No gate, "upgradeTable2BBQ", "Table2 BBQ", the state pictures of its level.
  void upgradeItems() override;
  void setPrice() override;  // PRICE_OF_TABLE_2_BBQ
  std::string_view typeName() const override { return "Table2_BBQ"; }

 protected:
  Table2_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table2_BBQ_Vegetables : public Table2_CookingItem {
 public:
  // ---- Designer values.
  // The vegetables' picture on a barbecue plate, per level of
  // "upgradeTable2BBQ_VegetablesUpgrades".
  std::vector<std::string> vegetableInBbqPlateUpgrades;
  // ---- Run state.
  bool isPlacedInHolder = false;  // set as the cooked vegetables leave for a holder
  platform::Ref<Table2_VegetableHolder> vegetableHolder;

  // In this order: the raw tray makes a copy (as the other trays; the copy hands itself on at
  // its later taps); a copy in a holder goes to a barbecue plate and takes no more taps; cooked
  // on the stove, it goes to a free vegetable holder (it stays on the stove, burning on, when
  // there is none); burnt, into the bin. "Click Item" in every case.
  void onTap() override;
  // Gate, "upgradeTable2BBQ_VegetablesUpgrades", "Table2 Vegetables", the state pictures of its
  // level.
  void upgradeItems() override;
  void setPrice() override;  // PRICE_OF_TABLE_2_BBQ_VEGETABLES

  std::string_view typeName() const override { return "Table2_BBQ_Vegetables"; }

 protected:
  Table2_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

// The tap handler of the add-on trays.
class Table2_AdOns : public AdOns {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table2_ItemManager

  // Only while clickable: the hint closes, the tap sound, "Click Item", and a copy with the
  // add-on's plate picture (native size, taking no taps) and the tray's price and id goes to the
  // plates; the tray's price is refreshed.
  void onTap() override;
  void setPrice() override;  // the add-on's stored price

  std::string_view typeName() const override { return "Table2_AdOns"; }

 protected:
  // The copy's class (the concrete add-on's) and its stored price.
  virtual Table2_AdOns* addAdOnOfSameKind(platform::GameObject& object) const = 0;
  virtual const StoredInt& storedPrice() const = 0;
  // Level gate, the level under `levelKey`, tray and plate pictures, price, id `ingredient`.
  void upgradeAdOn(std::string_view levelKey, std::string_view ingredient);
};

class Table2MixSalad : public Table2_AdOns {
 public:
  void upgradeItems() override;  // "upgradeTable2MixSalad", "Table2 MixSalad"
  std::string_view typeName() const override { return "Table2MixSalad"; }

 protected:
  Table2_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
  const StoredInt& storedPrice() const override;
};

class Table2FriedBeans : public Table2_AdOns {
 public:
  void upgradeItems() override;  // "upgradeTable2FriedBeans", "Table2 FriedBeans"
  std::string_view typeName() const override { return "Table2FriedBeans"; }

 protected:
  Table2_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
  const StoredInt& storedPrice() const override;
};

class Table2RanhaVaggoSalad : public Table2_AdOns {
 public:
  void upgradeItems() override;  // "upgradeTable2RanhaVaggoSalad", "Table2 RanhaVaggoSalad"
  std::string_view typeName() const override { return "Table2RanhaVaggoSalad"; }

 protected:
  Table2_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
  const StoredInt& storedPrice() const override;
};

class Table2Guacamole : public Table2_AdOns {
 public:
  void upgradeItems() override;  // "upgradeTable2Guacamole", "Table2 Guacamole"
  std::string_view typeName() const override { return "Table2Guacamole"; }

 protected:
  Table2_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
  const StoredInt& storedPrice() const override;
};
