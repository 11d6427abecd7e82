#pragma once
// The bakery's plates and its twelve toppings.
//
// A wafer plate takes a baked wafer, a cake plate a baked cake; each then takes one topping in
// slot 1 (the creams) and one in slot 2 (fruit and cookies). The ingredient list is the plate's
// own id (no price), the main item's, then the toppings'; the recipe book matches it as a set, so
// a main item with only a slot-2 topping is "Garbage" until a cream joins it. Whatever the order
// of arrival, the plate is drawn main item, slot-1 topping, slot-2 topping. A tap offers the dish;
// a second unwanted tap within 0.5 s throws the plate in the bin, and the emptied plate counts
// unwanted taps from 0 again (the kitchen's plate resets the count when it is emptied).
//
// Each topping tray reads its level, price and id at level start. The members of the wafer and
// cake topping bases (an irregular set: see Table4_WaferAdOn and Table4_CakeAdOn below) pick their
// plate picture again by the main item's stored level, so the topping matches the wafer or cake
// it lies on.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_value.h"
#include "kitchen/plate_manager.h"
#include "kitchen/tray_bases.h"
#include "platform/object.h"

// ---------------------------------------------------------------- plates

class Table4_Plate : public DishPlate {
 public:
  Table4_Plate() { mainItemPlace = 0; }

  // idOfProduct = the recipe book's restaurant-4 id of orderNames.
  void findId() override;
  // The base placing (the main item drawn first), then the event ticket shows while the ticket
  // pass runs and the plate has one.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // The base slot, then the topping is drawn as the plate's second (slot 1) or third (slot 2)
  // item.
  void adAdOn1(platform::Ref<KitchenPiece> item) override;
  void adAdOn2(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table4_Plate"; }

 protected:
  // Unlock by the count under `countKey`, id `ownId`; rank 0 applies the level gate.
  void upgradePlate(std::string_view countKey, std::string_view ownId);
};

class Table4_WaferPlates : public Table4_Plate {
 public:
  void onTap() override;         // closes the tutorial hint, then the base tap
  void upgradeItems() override;  // "unlockTable4CupCakePlates", "Table4 CupCakePlates"
  std::string_view typeName() const override { return "Table4_WaferPlates"; }
};

class Table4_CakePlate : public Table4_Plate {
 public:
  void onTap() override;
  void upgradeItems() override;  // "unlockTable4CakePlates", "Table4 CakePlates"
  std::string_view typeName() const override { return "Table4_CakePlate"; }
};

class Table4_PlateManager : public PlateManager {
 public:
  // A baked wafer to the first wafer plate (a cake to the first cake plate) that is unlocked and
  // empty, after the recipe step of the level; with none it stays on its oven.
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  // A topping to the first plate of its dish whose slot is free, after the recipe step; with none
  // the copy is destroyed.
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  // The cake recipe step of the level played.
  virtual void playCakeTutorial();

  std::string_view typeName() const override { return "Table4_PlateManager"; }
};

// ---------------------------------------------------------------- toppings

// What a topping is: its dish and slot, stored keys and id.
struct Table4Topping {
  std::string_view className;
  bool onWafer;  // wafer plates, else cake plates
  int slot;      // 1 or 2
  std::string_view levelKey;
  KitchenValue price;
  std::string_view id;
};

// The topping tray base: the kitchen's add-on tray with the tap sound.
class Table4_AdOns : public AdOnTray {
 public:
  Table4_AdOns() { tapSound = true; }

  // The topping this tray holds; null on a bare base.
  virtual const Table4Topping* topping() const { return nullptr; }

  // Level gate, level, tray and plate pictures, price and id from topping().
  void upgradeItems() override;
  void setPrice() override;

  std::string_view typeName() const override { return "Table4_AdOns"; }
};

// The toppings whose plate picture follows the wafer's stored level.
class Table4_WaferAdOn : public Table4_AdOns {
 public:
  // ---- Designer values: plate pictures by the topping's level, on a wafer of level 1 or 2.
  std::vector<std::string> upgrade1Images;
  std::vector<std::string> upgrade2Images;

  void upgradeItems() override;  // the base's, then the plate picture by the wafer's level
  std::string_view typeName() const override { return "Table4_WaferAdOn"; }
};

// The toppings whose plate picture follows the cake's stored level.
class Table4_CakeAdOn : public Table4_AdOns {
 public:
  std::vector<std::string> upgrade1Images;
  std::vector<std::string> upgrade2Images;

  void upgradeItems() override;  // the base's, then the plate picture by the cake's level
  std::string_view typeName() const override { return "Table4_CakeAdOn"; }
};

namespace table4_toppings {
extern const Table4Topping kWaferChoculateCream, kWaferMango, kWaferCream, kWaferCookies,
    kWaferStrawberries, kWaferCherries, kCakeChoculateCream, kCakeMangoCream, kCakeStrawberryCream,
    kCakeBerries, kCakeStrawberry, kCakePineApple;
}  // namespace table4_toppings

// One concrete topping class: its row, and copies of its own class.
template <class Base, const Table4Topping& Row, class Self>
class Table4ToppingOf : public Base {
 public:
  const Table4Topping* topping() const override { return &Row; }
  std::string_view typeName() const override { return Row.className; }

 protected:
  AdOnTray* addAdOnOfSameKind(platform::GameObject& object) const override {
    return object.addComponent<Self>();
  }
};

namespace t4 = table4_toppings;
class Table4_WaferChoculateCream
    : public Table4ToppingOf<Table4_WaferAdOn, t4::kWaferChoculateCream,
                             Table4_WaferChoculateCream> {};
class Table4_WaferMango
    : public Table4ToppingOf<Table4_WaferAdOn, t4::kWaferMango, Table4_WaferMango> {};
class Table4_WaferCream
    : public Table4ToppingOf<Table4_WaferAdOn, t4::kWaferCream, Table4_WaferCream> {};
class Table4_WaferCookies
    : public Table4ToppingOf<Table4_WaferAdOn, t4::kWaferCookies, Table4_WaferCookies> {};
class Table4_Waferstrawberries
    : public Table4ToppingOf<Table4_WaferAdOn, t4::kWaferStrawberries, Table4_Waferstrawberries> {};
class Table4_WaferCherries
    : public Table4ToppingOf<Table4_AdOns, t4::kWaferCherries, Table4_WaferCherries> {};
class Table4_CakeChoculateCream
    : public Table4ToppingOf<Table4_AdOns, t4::kCakeChoculateCream, Table4_CakeChoculateCream> {};
class Table4_CakeMangoCream
    : public Table4ToppingOf<Table4_AdOns, t4::kCakeMangoCream, Table4_CakeMangoCream> {};
class Table4_CakeStraberry_Cream
    : public Table4ToppingOf<Table4_AdOns, t4::kCakeStrawberryCream, Table4_CakeStraberry_Cream> {};
class Table4_CakeBerrie
    : public Table4ToppingOf<Table4_AdOns, t4::kCakeBerries, Table4_CakeBerrie> {};
class Table4_CakeStrawberry
    : public Table4ToppingOf<Table4_AdOns, t4::kCakeStrawberry, Table4_CakeStrawberry> {};
class Table4_CakePineApple
    : public Table4ToppingOf<Table4_CakeAdOn, t4::kCakePineApple, Table4_CakePineApple> {};
