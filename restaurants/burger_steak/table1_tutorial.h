#pragma once
// Table1Tutorials: the steak restaurant's kitchen hints.
//
// On the restaurant's first levels each dish is taught with short hints: a text in the dialogue
// bar and a highlight on the object to tap next. Calls come with a step id: the order id of the
// dish ("T1_A1", sent by a customer showing its orders, by the stoves at a cook end and by the
// plate manager) or a click id ("T1_C1_Click", sent by the cake holder). A dish step is a short
// row of sub-steps (raw item, cooked item, add-ons, plate), each with a stored one-shot flag; one
// call shows the first sub-step whose flag is still 0, and the last sub-step marks the whole step
// done under its id. A customer ordering a dish whose step is not done starts that step again
// from its first sub-step.
//
// Steps are gated on the stored highest completed map level ("LevelNumber"), not on the level
// being played. The step table is in the .cpp, run by runRestaurantStep (restaurant_script.h).
//
// Tutorial objects by index, as the hints expect them (set by the scene):
//   0 steak tray, 1 steak stove, 2 steak plate, 3 ribs tray, 4 ribs stove, 5 ribs plate,
//   6 cake maker, 7 cake holder, 8 juice glass, 9 lettuce tray, 10 corn tray,
//   11 brown sauce tray, 12 red sauce tray.
// The shared steps of every restaurant point further (13 boosters, 14 candy, 15 and 16 the pause
// button), and the shared cupcake step at 12.
#include <string>
#include <string_view>

#include "kitchen/tutorial.h"

class Table1Tutorials : public Tutorial {
 public:
  // The shared steps first, then this restaurant's step table.
  void sendIDForTutorial(const std::string& id) override;

  std::string_view typeName() const override { return "Table1Tutorials"; }
};
