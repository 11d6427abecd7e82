#pragma once
// Table3Tutorials: the seafood restaurant's kitchen hints.
//
// Each dish is taught on the level that brings it, one hint at a time: a text in the dialogue bar
// and a highlight on the object to tap next. A call comes with a step id (the order id of the dish
// taught, or a machine's click id) from a customer showing its orders on a tutorial level and
// from the stations as the player goes: the crab pot and the octopus stove at a cook end, the
// plate manager at a plating, the cup and skewer holders when a product arrives, the cups and
// skewers when a topping lands. One call shows the first hint of the step whose stored flag is
// still 0; the last hint stores the step id as done. A customer bringing a step that is not done
// starts it again from its first hint, except for the hints the step's reset list leaves out: the
// plate and holder hints, and the octopus lemon's. Steps are gated on the stored highest completed
// map level ("LevelNumber"), not on the level being played.
//
// The flags carry an older menu's words ("table3SoopClickTutorialPlayed" is the octopus stove's):
// saved games hold them so. "T3_D1" and "T3_D1_Click" share the skewer holder's flag, so once the
// holder's own hint has shown, "T3_D1" never reaches its last hint.
//
// Tutorial objects by index, as the hints expect them (set by the scene):
//   0 crab tray, 1 crab pot, 2 crab plate, 3 not used, 4 octopus tray, 5 octopus lemon tray,
//   6 octopus stove, 7 octopus plate, 8 garlic sauce tray, 9 lemon sauce tray, 10 potato tray,
//   11 salad tray, 12 cherry tray, 13 cream tray, 14 biscuits tray, 15 cucumber tray, 16 onion
//   tray, 17 tomato tray, 18 ice-cream machine, 19 cup holder, 20 skewer machine, 21 skewer holder.
#include <string>
#include <string_view>

#include "kitchen/tutorial.h"

class Table3Tutorials : public Tutorial {
 public:
  // The shared steps first, then this restaurant's step table.
  void sendIDForTutorial(const std::string& id) override;

  std::string_view typeName() const override { return "Table3Tutorials"; }
};
