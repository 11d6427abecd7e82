#pragma once
// The Asian restaurant's level controller, customers and order pictures.
//
// The level run, the customer pool and the bubbles are the kitchen's own; Table5 adds the hook the
// ice cups call when a syrup goes in, and the order-picture handler dresses the recipe book's
// restaurant-5 pictures by the stored upgrade levels.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/table.h"
#include "platform/object.h"
#include "restaurants/bakery_asian_summer/table5_plates.h"

class Table5 : public Table {
 public:
  // ---- Designer values: the syrup and fruit trays.
  std::vector<platform::Ref<Table5_IceAdOns>> iceAdons;

  // Every syrup and fruit tray records the colour and sets itself up again from the store.
  void UpgradeImageInCup(const std::string& colorName) override;

  std::string_view typeName() const override { return "Table5"; }
};

class Table5_Customer : public Customer {
 public:
  std::string_view typeName() const override { return "Table5_Customer"; }
};

class Table5_CustomerManager : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table5_CustomerManager"; }
};

class Table5_OrderImagesHandler : public OrderImagesHandler {
 public:
  // ---- Designer values: three single pictures, then one picture per upgrade level 0 to 2.
  std::string table5CuttleFishPlateSprite;
  std::string table5RicePlateSprite;
  std::string table5IceSprite;
  std::vector<std::string> table5IceCupSprite;  // by the ice maker's level
  std::vector<std::string> table5BananaSprite;
  std::vector<std::string> table5BerrySprite;
  std::vector<std::string> table5ChilliSprite;
  std::vector<std::string> table5CoconutSprite;  // by the coconut cutter's level
  std::vector<std::string> table5CrabSprite;
  std::vector<std::string> table5CuttleFishSprite;
  std::vector<std::string> table5LemonSprite;  // by the lemon slicer's level
  std::vector<std::string> table5MusselsSprite;
  std::vector<std::string> table5PurpleFlavourSprite;
  std::vector<std::string> table5RedFlavourSprite;
  std::vector<std::string> table5RedSauceSprite;
  std::vector<std::string> table5WhiteSauceSprite;
  std::vector<std::string> table5ShrimpsSprite;
  std::vector<std::string> table5RiceAdonSprite;
  std::vector<std::string> table5StraberySprite;
  std::vector<std::string> table5RiceSprite;

  // The single pictures, then each row's entry of its stored level, then the book's picture list.
  // A stored level with no entry keeps that row's picture (logged "e ..."), the other rows are
  // still set and the picture list is still rebuilt.
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table5_OrderImagesHandler"; }
};
