#pragma once
// The burger restaurant's trays: the patty (a cooking item), the bun and the three add-ons.
//
// The taps are the steak restaurant's (table1_items.h): a tap on the raw patty tray sends a copy
// to a free patty stove, a tap on the cooked patty puts it on a plate with a bun, a tap on the
// burnt patty throws it in the bin; a tap on an add-on tray offers a copy to the plates. The bun
// has its own tap: its copy is put at depth 0 before it goes to the plates.
//
// Level start (upgradeItems): each tray reads its upgrade level, pictures and price from the
// store; the keys and ingredient ids are the same in both sets:
//
//   tray           ingredient id           PRICE_OF_TABLE_0_  picture level key
//   patty          "Table0PattyBurger"     PATTY_BURGER     "UPGRADE_TABLE_0_NEW_PATTY_BURGER"
//   bun            " Table0BurgerBread "   BURGER_BREAD     "UPGRADE_TABLE_0_NEW_BURGER_BREAD"
//   tomato salad   " Table0TomatoSalad "   TOMATO_SALAD     "UPGRADE_TABLE_0_NEW_TOMATO_SALAD"
//   cheese         " Table0NewCheese "     CHEESE           "UPGRADE_TABLE_0_NEW_CHEESE_"
//   sauce          " Table0Sauce "         SAUCE            "UPGRADE_TABLE_0_NEW_SAUCE_"
//
// (the blanks around four of the ids are part of them: the recipe book and saved orders hold
// them so). The patty and the bun refresh their price from the store at every tap; the add-ons
// keep the price of the level start. The level gates differ between the sets (table0_line.h).
#include <string_view>

#include "restaurants/burger_steak/table1_items.h"

// ---------------------------------------------------------------- tap handlers of the sets

// The patty's tap handler (the steak restaurant's cooking-item tap).
class Table0_CookingItem_New : public Table1_CookingItem {
 public:
  std::string_view typeName() const override { return "Table0_CookingItem_New"; }
};

class Table00_CookingItem_New : public Table1_CookingItem {
 public:
  std::string_view typeName() const override { return "Table00_CookingItem_New"; }
};

// The add-on trays' tap handler (the steak restaurant's add-on tap).
class Table0_AdOns_New : public Table1_AdOns {
 public:
  std::string_view typeName() const override { return "Table0_AdOns_New"; }
};

class Table00_AdOns_New : public Table1_AdOns {
 public:
  std::string_view typeName() const override { return "Table00_AdOns_New"; }
};

// ---------------------------------------------------------------- patty trays

class Table0_Patty_Burger : public Table0_CookingItem_New {
 public:
  // Level, tray and plate pictures, the level's raw/cooked/burnt pictures, price and id; no gate.
  void upgradeItems() override;
  void setPrice() override;  // the stored patty price
  std::string_view typeName() const override { return "Table0_Patty_Burger"; }

 protected:
  Table1_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table00PattyBurger : public Table00_CookingItem_New {
 public:
  // As Table0_Patty_Burger's, then the tray's level gate (DoActiveItems).
  void upgradeItems() override;
  void setPrice() override;
  std::string_view typeName() const override { return "Table00PattyBurger"; }

 protected:
  Table1_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

// ---------------------------------------------------------------- bun trays

// Only while clickable: closes the tutorial hint and plays "Click Item"; a copy at the tray's
// position with the bun's plate picture (native size, taking no taps), the refreshed price and
// the id goes to depth 0 and then to the plates (a copy no plate takes is destroyed there).
class Table0_BurgerBread : public Table0_AdOns_New {
 public:
  void onTap() override;  // also writes the copy's depth to the debug log
  // Level, plate and tray pictures, price and id, then the tray's level gate.
  void upgradeItems() override;
  void setPrice() override;  // the stored bun price
  std::string_view typeName() const override { return "Table0_BurgerBread"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table00BurgerBread : public Table00_AdOns_New {
 public:
  void onTap() override;
  void upgradeItems() override;
  void setPrice() override;
  std::string_view typeName() const override { return "Table00BurgerBread"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

// ---------------------------------------------------------------- add-on trays
//
// upgradeItems: the tray's level gate; in the Table0 set the tray is then shown exactly when the
// played level is above 2 (salad), 4 (cheese) or 6 (sauce), whatever the gate said. Then level,
// plate and tray pictures, price and id.

class Table0TomatoSalad : public Table0_AdOns_New {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table0TomatoSalad"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table0Cheez : public Table0_AdOns_New {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table0Cheez"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table0Sauce : public Table0_AdOns_New {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table0Sauce"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table00TomatoSalad : public Table00_AdOns_New {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table00TomatoSalad"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table00Cheez : public Table00_AdOns_New {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table00Cheez"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

class Table00Sauce : public Table00_AdOns_New {
 public:
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table00Sauce"; }

 protected:
  Table1_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};
