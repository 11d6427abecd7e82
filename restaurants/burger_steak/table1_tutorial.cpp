/*
 * Teaches the restaurant's dishes by feeding one fixed table of steps to a shared step runner.
 * Each step joins a step id to the objects it uses and to an ordered row of hints, and each hint
 * ties a stored flag to a text index and an object index. The table is built on first use and is
 * never changed afterwards, so progress lives only in the stored flags. An incoming id goes to the
 * shared steps and then to this table.
 */
#include "restaurants/burger_steak/table1_tutorial.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/restaurant_script.h"

namespace {

using GC = GameConstants;

// Hint indices of GameConstants::tutorialText.
enum Hint {
  // These values index the text list passed on in sendIDForTutorial, so a text inserted in the
  // middle of that list shifts every later hint unless the numbers move with it.
  kTapSteak = 0,
  kTapCookedSteak = 1,
  kTapPlate = 2,
  kTapRib = 3,
  kTapCookedRib = 4,
  kTapCake = 5,
  kTapSodaGlass = 6,
  kTapSalad = 7,
  kTapSauce = 8,
  kTapCorn = 9,
};

// Tutorial object indices.
enum Position {
  kSteakTray = 0,
  kSteakStove = 1,
  kSteakPlate = 2,
  kRibsTray = 3,
  kRibsStove = 4,
  kRibsPlate = 5,
  kCakeMaker = 6,
  kCakeHolder = 7,
  kJuiceGlass = 8,
  kLettuceTray = 9,
  kCornTray = 10,
  kBrownSauceTray = 11,
  kRedSauceTray = 12,
};

// The flag is copied into a string of its own, so a hint does not depend on the lifetime of the
// view it was made from.
ScriptHint hint(std::string_view flag, int text, int position) {
  return {std::string(flag), text, position};
}

// The local static is filled by the lambda on the first call and returned by reference afterwards,
// so the hints are put together once and callers must not expect later changes to show.
const std::vector<ScriptStep>& steps() {
  static const std::vector<ScriptStep> table = [] {
    const ScriptHint steak = hint(GC::table1SteakToturial, kTapSteak, kSteakTray);
    const ScriptHint stove = hint(GC::table1SteakStoveToturial, kTapCookedSteak, kSteakStove);
    const ScriptHint plate = hint(GC::table1SteakPlateToturial, kTapPlate, kSteakPlate);
    const ScriptHint ribs = hint(GC::table1RibsToturial, kTapRib, kRibsTray);
    // Stays unchanged for the plain ribs dish T1_B1; the corn dishes take a variant derived from
    // it below.
    const ScriptHint ribsStove = hint(GC::table1RibsStoveToturial, kTapCookedRib, kRibsStove);
    const ScriptHint ribsPlate = hint(GC::table1RibsPlateToturial, kTapPlate, kRibsPlate);
    // The add-on keys; the dishes that take them also use them as their flags' suffix.
    const std::string_view lettuce = GC::table1VegiOnionToturial;
    const std::string_view brown = GC::table1SauceBrownToturial;
    const std::string_view corn = GC::table1RibCornToturial;
    // The red sauce's key is the constant with White in its name. It serves both as the sauce
    // hint's own flag and as the suffix in T1_B3.
    const std::string_view red = GC::table1SauceWhiteToturial;
    const ScriptHint lettuceHint = hint(lettuce, kTapSalad, kLettuceTray);
    const ScriptHint cornHint = hint(corn, kTapCorn, kCornTray);
    // The ribs stove's hint of the corn dishes is stored as 4.
    const ScriptHint ribsStoveOfCorn = ribsStove.storing(4);
    // The hints stand in the order the player has to tap. T1_A3, for example, runs tray, stove,
    // lettuce, brown sauce, plate. Its lettuce hint is suffixed with the sauce key, so it does not
    // share the plain lettuce flag that T1_A2 uses.
    return std::vector<ScriptStep>{
        dishStep("T1_A1", 16, {kSteakTray, kSteakStove, kSteakPlate}, {steak, stove, plate}),
        addOnDishStep("T1_A2", 18, {kSteakTray, kSteakStove, kLettuceTray, kSteakPlate}, lettuce,
                      {steak, stove}, {lettuceHint}, plate),
        addOnDishStep("T1_A3", 20, {kSteakTray, kSteakStove, kLettuceTray, kBrownSauceTray}, brown,
                      {steak, stove},
                      {lettuceHint.suffixed(brown), hint(brown, kTapSauce, kBrownSauceTray)},
                      plate),
        dishStep("T1_B1", 20, {kRibsTray, kRibsStove, kRibsPlate}, {ribs, ribsStove, ribsPlate}),
        addOnDishStep("T1_B2", 19, {kRibsTray, kRibsStove, kCornTray, kRibsPlate}, corn,
                      {ribs, ribsStoveOfCorn}, {cornHint}, ribsPlate),
        addOnDishStep("T1_B3", 22, {kRibsTray, kRibsStove, kCornTray, kRedSauceTray, kRibsPlate},
                      red, {ribs, ribsStoveOfCorn},
                      {cornHint.suffixed(red), hint(red, kTapSauce, kRedSauceTray)}, ribsPlate),
        oneShotStep("T1_C1", 16, {kCakeMaker}, hint(GC::cakeToturial, kTapCake, kCakeMaker)),
        oneShotStep("T1_C1_Click", 16, {kCakeHolder},
                    hint(GC::cakePlateToturial, kTapCake, kCakeHolder)),
        oneShotStep("T1_D1", 16, {kJuiceGlass},
                    hint(GC::table1DrinkToturial, kTapSodaGlass, kJuiceGlass)),
    };
  }();
  return table;
}

}  // namespace

void Table1Tutorials::sendIDForTutorial(const std::string& id) {
  // There is no early return: an id the shared steps have handled is still looked up in this
  // restaurant's table.
  CommonTutorialForAllTables(id);
  runRestaurantStep(*this, steps(), GC::tutorialText, id);
}
