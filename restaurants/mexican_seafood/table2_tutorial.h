#pragma once
// Table2Tutorials: the Mexican restaurant's kitchen hints, and the steps its stations send.
//
// Each dish is taught on the level that brings it, one hint at a time: a text in the dialogue bar
// and a highlight on the object to tap next. A call comes with a step id, the order id of the dish
// taught: from a customer showing its orders on a tutorial level, and from the stations as the
// player goes (taco stove and plate manager for the tacos, grill stove, plate manager and
// vegetable holder for the barbecue, elote machine for the elote). One call shows the first hint
// of the step whose stored flag is still 0; the last hint stores the step id as done. A customer
// bringing a step that is not done starts it again from its first hint. Steps are gated on the
// stored highest completed map level ("LevelNumber"), not on the level being played.
//
// The guacamole level (42) brings "T2_A5" (taco, mix salad, guacamole), and its hints build that
// dish: its stations send "T2_A5", and the chain that adds the ranch salad too answers "T2_A7",
// which level 45 sends. "T2_A4" (fried beans and ranch salad) has no hints of its own.
//
// Tutorial objects by index, as the hints expect them (set by the scene):
//   0 taco tray, 1 taco stove, 2 taco plate, 3 mix salad, 4 ranch veggie salad, 5 guacamole,
//   6 fried beans, 7 elote machine, 8 elote holder, 9 barbecue tray, 10 grill stove,
//   11 barbecue plate, 12 vegetables tray, 13 vegetable holder, 14 orange juice.
#include <string>
#include <string_view>

#include "kitchen/tutorial.h"

class Table2Tutorials : public Tutorial {
 public:
  // The shared steps first, then this restaurant's step table.
  void sendIDForTutorial(const std::string& id) override;

  std::string_view typeName() const override { return "Table2Tutorials"; }
};

namespace table2_steps {

// The level being played (0 without a game economy).
int playedLevel();
// The taco step a level teaches ("T2_A1" on 36, "T2_A2" on 38, "T2_A3" on 40, "T2_A5" on 42,
// "T2_A7" on 45), or empty.
std::string_view tacoStep(int level);
// The barbecue step ("T2_B1" on 36, "T2_B2" on 39), or empty.
std::string_view barbecueStep(int level);
// Sends `id` to the scene's tutorial; an empty id sends nothing.
void send(std::string_view id);

}  // namespace table2_steps
