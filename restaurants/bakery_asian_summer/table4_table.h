#pragma once
// The bakery's table, customers and order pictures.
//
// Table4 adds its endless pastries counter to the kitchen's table: the counter is set up before
// every other station, and under the auto-serve booster it offers a pastry on every serving pass
// (twice when the booster starts, once through the table's own pass and once after it, so two
// waiting pastry orders are both filled). A customer lays out the bubble of an ice-cream order on
// positions of its own. The order pictures show every ingredient in the look of its stored
// upgrade level at the level's start.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/table.h"
#include "platform/object.h"

class Table4_Pasteries;

class Table4 : public Table {
 public:
  platform::Ref<Table4_Pasteries> pestries;  // the pastries counter

  void UpgradeAllItems() override;           // the counter first, then the base
  void autoServePowerUpisActive() override;  // the counter on, the base, one more pastry
  void serveReadyItems() override;           // a pastry (under auto-serve), then the base

  std::string_view typeName() const override { return "Table4"; }
};

class Table4_Customer : public Customer {
 public:
  // ---- Designer values: where an ice-cream order's pictures go, per order slot.
  std::vector<platform::Ref<platform::GameObject>> Order1Position;
  std::vector<platform::Ref<platform::GameObject>> Order2Position;
  std::vector<platform::Ref<platform::GameObject>> Order3Position;
  std::vector<platform::Ref<platform::GameObject>> currentPositionList;

  // The base, then each slot whose order id holds a "D" (the ice cream): its children 1 to 3 go
  // to that slot's three positions and child 5 to (35, -3.5).
  void loadOrders() override;

  std::string_view typeName() const override { return "Table4_Customer"; }
};

class Table4_CustomerManager : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table4_CustomerManager"; }
};

class Table4_OrderImagesHandler : public OrderImagesHandler {
 public:
  // ---- Designer values: one picture per upgrade level, except the two plates.
  std::vector<std::string> Table4_WaferSprites;
  std::vector<std::string> Table4_WaferChoulateSprite;
  std::vector<std::string> Table4_WaferMangoSprite;
  std::vector<std::string> Table4_WaferCreamSprite;
  std::vector<std::string> Table4_WaferCookiesSprite;
  std::vector<std::string> Table4_WaferStrawberrySprite;
  std::vector<std::string> Table4_WaferCherriesSprite;
  std::vector<std::string> Table4_CakeSprites;
  std::vector<std::string> Table4_CakeChoculatecreamSprites;
  std::vector<std::string> Table4_CakeMangoCreamSprites;
  std::vector<std::string> Table4_CakeStrawberryCreamSprites;
  std::vector<std::string> Table4_CakeberriesSprites;
  std::vector<std::string> Table4_CakestrawberrySprites;
  std::vector<std::string> Table4_CakePineApppleSprites;
  std::vector<std::string> Table4_BrwoniesSprites;
  std::vector<std::string> Table4_iceCreamSprites;
  std::vector<std::string> Table4_PastriesSprites;
  std::string table4CakePlateSprite;
  std::string table4WaferPlateSprite;

  // The recipe book's restaurant-4 pictures = the entries of the stored levels (a level with no
  // entry, such as a stored level above the list, is logged and keeps that picture), then the
  // book's picture list is rebuilt.
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table4_OrderImagesHandler"; }
};
