#pragma once
// The tray and plate classes of the restaurants whose trays and plates are a family of classes:
// the raw tray whose tap sends a copy to the stoves, the add-on tray whose tap sends a copy to the
// plates, and the plate that takes one main item and two add-ons. They run the shared behaviour of
// tray_pieces with this family's values; each restaurant derives its own bases from them
// (Table1_CookingItem, Table4_CookingItem, ...) and the concrete trays and plates add their stored
// keys, prices and ids.
#include <string>
#include <string_view>

#include "data/game_economy.h"
#include "kitchen/kitchen_value.h"
#include "kitchen/serving.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

// A raw tray and the pieces a tap takes off it.
class RawTray : public CookingItem {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's item manager

  // ---- Overrides.
  // Raw tray (clickable, neither cooked nor burnt): the first tap closes the tutorial hint; the
  //   tray's size and animation are reset; a copy is made beside it (not clickable, raw picture on
  //   itself and the cooked one on its first child, both at native size, scale 0.7, the fire look
  //   on both, the tray's price and id) and sent to the stoves; the tray's price is refreshed.
  // Cooked: the tutorial hint closes and the piece goes to the plates (it stays on its stove when
  //   no plate of its kind is free).
  // Burnt: the bin sound, the stove is freed, the bin status is reported and the piece goes to
  //   the bin; it takes no more taps on its way there.
  // Every tap plays the tapped object's "Click Item" animation.
  void onTap() override;

  std::string_view typeName() const override { return "RawTray"; }

 protected:
  // A burnt tap closes the tutorial hint too.
  bool closesHintWhenBinned = false;

  // The component the tap's copy carries: the concrete trays give their own class, so that the
  // stove and plate routing recognise the copy. Called while the copy is being built.
  virtual RawTray* addPieceOfSameKind(platform::GameObject& object) const;

  // The set-up of a raw tray at level start, from its picture level key: level, tray and plate
  // pictures, the state pictures of that level, price (setPrice), id `ingredient`, and the level
  // gate unless `gate` is false.
  void upgradeRawTray(std::string_view levelKey, std::string_view ingredient, bool gate = true);

 private:
  void sendCopyToStove();
};

// An add-on tray.
class AdOnTray : public AdOns {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's item manager

  // ---- Overrides.
  // Only while clickable: the tutorial hint closes, the tray plays "Click Item", and a copy with
  // the add-on's plate picture (native size, taking no taps) and the tray's price and id goes to
  // the plates; the tray's price is refreshed. A copy no plate takes is destroyed by the plates.
  void onTap() override;

  // The copy a tap sends to the plates: the tray's own class, fields, price and id, taking no
  // taps, with the add-on's plate picture at native size. Null without an item manager (logged as
  // "no `what` made"). The caller refreshes the tray's price and hands the copy on.
  AdOnTray* copyForPlates(std::string_view what);

  std::string_view typeName() const override { return "AdOnTray"; }

 protected:
  bool tapSound = false;  // a tap plays the item-tap sound

  virtual AdOnTray* addAdOnOfSameKind(platform::GameObject& object) const;

  // The set-up at level start: level gate first, then the level under `levelKey`, the plate and
  // tray pictures of that level, the stored `price` and the id `ingredient`.
  void upgradeAdOn(std::string_view levelKey, KitchenValue price, std::string_view ingredient);
};

// A plate for one cooked main item and its add-ons.
class DishPlate : public Plate {
 public:
  // ---- Designer values.
  platform::Ref<PlateManager> plateManager;  // the scene's plate manager

  // ---- Overrides.
  // A cooked piece: tap sound; its stove is freed; the plate's own id goes first into orderNames
  // and the main item counts as placed; the piece moves onto the plate (no taps, its plate picture
  // on its first child, at mainItemPlace under parentOfItems, scale 1, no fire look); then
  // scalePlate.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Offers the plate to the customers (through the plate manager) once the main item lies on it.
  void serveOrder() override;
  // A tap that no customer wanted: the second one within the double-tap window throws the plate in
  // the bin (the plate takes no taps until it is back) and reports the bin status; the window
  // restarts either way (only while the plate is shown).
  void increaseDoubleTapCounter() override;

  std::string_view typeName() const override { return "DishPlate"; }

 protected:
  int mainItemPlace = 1;  // the main item's place among the plate's items (0: drawn first)

  // The set-up at level start: unlocked (and its parent shown) once the stored count under
  // `countKey` reaches unlockedNumber; nameOfItem = `ownId`.
  void unlockByCount(std::string_view countKey, std::string_view ownId);
};
