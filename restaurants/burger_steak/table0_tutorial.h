#pragma once
// Table0Tutorials: the burger restaurant's kitchen hints, for both of its scene variants.
//
// On the early map levels the kitchen teaches how to serve a drink, build a burger, add salad,
// cheese and sauce, make fries and serve chicken: a text in the dialogue bar and a highlight on
// the object to tap next. The step ids are the dishes' order ids ("T0_A1", "T0_B1", "T0_B2",
// "T0_B3", "T0_B5", "T0_C1", "T0_D1"). Customers send them on the restaurant's tutorial levels
// when they show their orders; the plate manager, the patty stoves, the fryer and the chicken tray
// send them again when the player reaches the next action. Each step is a short chain of stored
// one-shot flags, and every call shows the first action of the chain not shown yet; the last one
// also marks the step done under its id (except the drink's, whose id is never stored). A
// customer ordering a dish whose step is not done clears the step's flags (never the last one) so
// that it starts again from its first action.
//
// Steps are gated on the stored highest completed map level ("LevelNumber"), not on the level
// being played. The shared steps of every restaurant (boosters, pause button, rescue items) and
// the side-target steps run first. The step table is in the .cpp, run by runRestaurantStep
// (restaurant_script.h).
//
// The salad, cheese and sauce steps reuse the plain burger's flags joined with a suffix
// ("table0BurgerBreadToturial" + "Salad"), so each dish is taught from its own first action.
//
// Tutorial objects by index, as the hints expect them (set by the scene):
//   0 bun tray, 1 patty tray, 2 first patty stove, 3 first burger plate, 4 the drink,
//   5 salad tray, 6 cheese tray, 7 sauce tray, 8 chicken tray, 9 fryer, 10 first fries holder,
//   11 first chicken holder.
// The shared steps point further (12 cupcake, 13 boosters, 14 candy, 15 and 16 the pause button)
// and the side-target steps at the last entry.
#include <string>
#include <string_view>

#include "kitchen/tutorial.h"

class Table0Tutorials : public Tutorial {
 public:
  // The suffixes of the add-on dishes' flag keys.
  static constexpr std::string_view saladSuffix = "Salad";
  static constexpr std::string_view cheeseSuffix = "Cheese";
  static constexpr std::string_view sauceSuffix = "Sauce";

  // The shared steps, the side-target steps, then this restaurant's step table.
  void sendIDForTutorial(const std::string& id) override;

  std::string_view typeName() const override { return "Table0Tutorials"; }
};
