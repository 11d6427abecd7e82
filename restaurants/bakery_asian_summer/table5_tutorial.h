#pragma once
// Table5Tutorials: the Asian restaurant's kitchen hints.
//
// Each dish is taught on the level that brings it, one hint at a time. A customer showing its
// orders on a tutorial level starts a step (its flags but the last cleared, and the stove it
// teaches marked so that the piece cooking there does not burn); the stations then send the same
// id as the player goes, each call showing the next hint. A station cannot start a step: until the
// step's first hint has shown, its calls show nothing. Steps are gated on the stored highest
// completed map level ("LevelNumber"). The two coconut hints are shown once for the whole game.
//
// Tutorial objects by index, as the hints expect them (set by the scene):
//   0 rice tray, 1 first rice stove, 2 first rice plate, 3 cuttlefish tray, 4 cuttlefish pan,
//   5 first cuttlefish plate, 6 ice crusher, 7 red syrup, 8 first ice cup, 9 coconut cutter,
//   10 first coconut holder, 11 crab, 12 red sauce, 13 purple syrup, 14 sushi roller,
//   15 first sushi holder, 16 white sauce, 17 banana, 18 mussels, 19 berries, 20 lemon slicer,
//   21 first lemon holder, 22 shrimps, 23 strawberry, 24 chilli.
// The stoves' objects (1 and 4) are named as the stoves' one-shot marks are.
#include <string>
#include <string_view>

#include "kitchen/tutorial.h"

class Table5Tutorials : public Tutorial {
 public:
  // The shared steps first, then this restaurant's step table.
  void sendIDForTutorial(const std::string& id) override;

  std::string_view typeName() const override { return "Table5Tutorials"; }
};
