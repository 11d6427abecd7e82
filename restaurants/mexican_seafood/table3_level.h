#pragma once
// The seafood restaurant's level controller and managers.
//
// The level run and the customers are the kitchen's own; the item manager also hands the ice-cream
// and skewer toppings on to the holder manager, which puts them on a waiting cup or skewer.
#include <string_view>
#include <utility>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/customer_manager.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/object.h"

class Table3 : public Table {
 public:
  std::string_view typeName() const override { return "Table3"; }
};

class Table3_CustomerManager : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table3_CustomerManager"; }
};

class Table3_ItemManager : public ItemManager {
 public:
  // The topping copy goes to the table's holder manager (logged and destroyed without one).
  void placeItemInIceCream(platform::Ref<KitchenPiece> item);
  void placeItemInSkewer(platform::Ref<KitchenPiece> item);

  std::string_view typeName() const override { return "Table3_ItemManager"; }
};

namespace table3 {

// The level being played (0 without an economy).
inline int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

// Sends the tutorial the step listed for the played level, if any.
inline void sendStep(const std::vector<std::pair<int, const char*>>& steps) {
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  const int level = playedLevel();
  for (const auto& [onLevel, id] : steps)
    if (onLevel == level) tutorial->sendIDForTutorial(id);
}

}  // namespace table3
