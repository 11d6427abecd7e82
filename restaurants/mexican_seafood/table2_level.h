#pragma once
// The Mexican restaurant's level controller, customer manager, item manager and customer.
//
// The level run, the customer pool and the item routing are the kitchen's own; the classes exist
// so that the scene holds restaurant 2's types. The customer differs in one point: an orange
// juice order ("T2_D1", the only dish whose id holds a 'D') is one picture, not a plated dish, and
// its bubble lays that picture out at the places the scene gives for its slot.
#include <array>
#include <string_view>
#include <vector>

#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

class Table2 : public Table {
 public:
  std::string_view typeName() const override { return "Table2"; }
};

class Table2_CustomerManager : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table2_CustomerManager"; }
};

class Table2_ItemManager : public ItemManager {
 public:
  std::string_view typeName() const override { return "Table2_ItemManager"; }
};

class Table2Customer : public Customer {
 public:
  using Places = std::vector<platform::Ref<platform::GameObject>>;

  // ---- Designer values: where pictures 1, 2 and 3 of a juice order go when the juice is the
  // first, second or third order (three places each).
  Places Order1Position;
  Places Order2Position;
  Places Order3Position;
  // ---- Run state: the places of the juice order being laid out.
  Places currentPositionList = Places(3);

  // The base bubble (pictures, tutorial ids, patience), then every juice order's pictures 1 to 3
  // go to its slot's places and the slot's served mark (child 5) to (35, -3.5) inside the slot.
  // A slot or place the scene did not give is logged and that picture keeps the base layout.
  void loadOrders() override;

  std::string_view typeName() const override { return "Table2Customer"; }
};
