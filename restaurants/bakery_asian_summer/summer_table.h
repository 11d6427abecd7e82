#pragma once
// The summer restaurant's level controller, customers, order pictures and holder routing.
//
// The level run is the kitchen's Table; the summer one adds the slush flavour buttons to the
// level-start set-up and forwards their taps. Its customers move the parts of a fruit-kebab order
// picture to the spots of their bubble; its order-picture handler picks every summer ingredient's
// picture by the stored upgrade level before the recipe book names them. The holder router puts
// slush and juice glasses into the free unlocked holder of their pair (the same unlockNumber) and
// kebabs into any free unlocked kebab holder; whatever fits nowhere is destroyed.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

class SlushManager;
class SlushFlavors;

class Table_SS : public Table {
 public:
  platform::Ref<SlushManager> slushManager;

  // The kitchen's pass, then the flavour buttons.
  void UpgradeAllItems() override;
  void AddSlushFlavor(platform::Ref<SlushFlavors> slushFlavor);

  std::string_view typeName() const override { return "Table_SS"; }
};

class Table_SS_Customer : public Customer {
 public:
  // Where parts 1, 2 and 3 of a kebab picture stand in the first, second and third bubble.
  std::vector<platform::Vec3> Order1Position;
  std::vector<platform::Vec3> Order2Position;
  std::vector<platform::Vec3> Order3Position;

  // The kitchen's pictures, then every kebab order ("D" in its id) rearranged. A bubble past the
  // third, or a position set shorter than three, keeps the kitchen's layout.
  void loadOrders() override;

  std::string_view typeName() const override { return "Table_SS_Customer"; }

 private:
  std::vector<platform::Vec3> currentPositionList;
};

class Table_SS_CustomerManager : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table_SS_CustomerManager"; }
};

class Table_SS_ItemManager : public ItemManager {
 public:
  std::string_view typeName() const override { return "Table_SS_ItemManager"; }
};

class Table_SS_OrderImagesHandler : public OrderImagesHandler {
 public:
  // One picture per upgrade level 0 to 2.
  std::vector<std::string> table_SS_IceCreamPlate, table_SS_IceCream, table_SS_Sprinkles,
      table_SS_Chocolate, table_SS_WaferSticks, table_SS_BlueBerry, table_SS_Orange,
      table_SS_StrawBerry, table_SS_Juice, table_SS_Slush, table_SS_FruitKebab;

  // The recipe book's summer pictures by the stored levels, then its picture list rebuilt. A level
  // with no entry keeps that picture (logged).
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table_SS_OrderImagesHandler"; }
};

class Table_SS_ReadyToServeItemHolderManager;

// The restaurant base of holders.
class Table_SS_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  platform::Ref<Table_SS_ReadyToServeItemHolderManager> readyToServeItemHolderManager;
  std::string_view typeName() const override { return "Table_SS_ReadyToServeItemHolder"; }
};

class Table_SS_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  platform::Ref<Table_SS> table;

  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readyToServeItem) override;

  std::string_view typeName() const override { return "Table_SS_ReadyToServeItemHolderManager"; }
};
