#pragma once
// The steak restaurant's level controller and managers.
//
// Restaurant 1 adds nothing to them: the level run is the kitchen's Table, and the routing of
// steak, ribs and their add-ons to stoves and plates and of juice and cake to their holders is the
// base managers' own (the base bodies name these restaurant classes through KitchenKinds, see
// table1_kinds.h). The classes exist so that the scene holds restaurant 1's own types.
#include <string_view>

#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"

class Table1 : public Table {
 public:
  std::string_view typeName() const override { return "Table1"; }
};

class Table1_CustomerManager : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table1_CustomerManager"; }
};

class Table1_ItemManager : public ItemManager {
 public:
  std::string_view typeName() const override { return "Table1_ItemManager"; }
};

class Table1_PlateManager : public PlateManager {
 public:
  std::string_view typeName() const override { return "Table1_PlateManager"; }
};

class Table1_StoveManager : public StoveManager {
 public:
  std::string_view typeName() const override { return "Table1_StoveManager"; }
};

class Table1_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  std::string_view typeName() const override { return "Table1_ReadyToServeItemHolderManager"; }
};
