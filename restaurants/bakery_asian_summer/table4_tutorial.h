#pragma once
// Table4_Tutorials: the bakery's kitchen hints.
//
// Each recipe is taught as a row of hints (tray, oven, toppings, plate), one per call: a customer
// ordering the dish on its first level starts the row again from its first hint (and marks the
// wafer stove or cake oven to spare its next piece), and the stations send the dish's id as the
// player goes on: a piece baked, plated, a topping added. A station's call before any customer
// started the row shows nothing. Single hints (brownies, a finished brownie, ice cream, pastries)
// show once for the whole game. Steps are gated on the stored highest completed map level.
//
// Tutorial objects by index (set by the scene): 0 wafer tray, 1 on the wafer stove, 2 wafer
// plate, 3 wafer chocolate, 4 wafer mango, 5 wafer cream, 6 cookies, 7 wafer strawberries,
// 8 cherries, 9 cake tray, 10 on the cake oven, 11 cake plate, 12 cake chocolate cream,
// 13 cake strawberry cream, 14 cake mango cream, 15 berries, 16 cake strawberry, 17 pineapple,
// 18 raw brownies tray, 19 ice cream, 20 pastries counter, 21 first brownies holder; then the
// shared steps' objects.
#include <string>
#include <string_view>

#include "kitchen/tutorial.h"

class Table4_Tutorials : public Tutorial {
 public:
  // The shared steps first, then the bakery's step table.
  void sendIDForTutorial(const std::string& id) override;

  std::string_view typeName() const override { return "Table4_Tutorials"; }
};
