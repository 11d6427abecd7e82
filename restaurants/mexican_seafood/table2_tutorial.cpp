/*
 * Turns a step id into the Mexican kitchen's next hint, and a level number into the step id its
 * stations send. The table in steps() ties an id to a level, the objects to tap and the hints in
 * tapping order. A station asks tacoStep or barbecueStep for an id and passes it to send, which
 * forwards it to the scene's tutorial; sendIDForTutorial then runs it against the table. An empty
 * id stands for "nothing to teach" all along this path.
 */
#include "restaurants/mexican_seafood/table2_tutorial.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/restaurant_script.h"

namespace {

using GC = GameConstants;

// Hint indices of GameConstants::tutorialTextTable2 (6, a second "Tap on Elote", is not used).
enum Hint {
  // These values index GameConstants::tutorialTextTable2, so they are written out: renumbering one
  // after an insertion would show another object's text.
  kTapTacoFloor = 0,
  kTapCookedTaco = 1,
  kTapTacoPlate = 2,
  kTapMexicanSalad = 3,
  kTapRanchSalad = 4,
  kTapGuacamole = 5,
  kTapElote = 7,
  kTapElotePlate = 8,
  kTapBBQ = 9,
  kTapCookedBBQ = 10,
  kTapBBQPlate = 11,
  kTapVegetables = 12,
  kTapCookedVegetables = 13,
  kTapVegetablesPlate = 14,
  kTapOrangeJuice = 15,
  kTapFriedBeans = 16,
};

// Tutorial object indices.
enum Position {
  // The numbers must match the order in which the scene fills the tutorial objects; a shifted
  // value would highlight the wrong object while the text stays right.
  kTacoTray = 0,
  kTacoStove = 1,
  kTacoPlate = 2,
  kMixSaladTray = 3,
  kRanchSaladTray = 4,
  kGuacamoleTray = 5,
  kFriedBeansTray = 6,
  kEloteMachine = 7,
  kEloteHolder = 8,
  kBBQTray = 9,
  kGrillStove = 10,
  kBBQPlate = 11,
  kVegetablesTray = 12,
  kVegetableHolder = 13,
  kOrangeJuice = 14,
};

ScriptHint hint(std::string_view flag, int text, int position) {
  return {std::string(flag), text, position};
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// and later calls cost nothing. The order inside a hint list matters, since a call shows the first
// hint whose flag is still 0: in "T2_A1", with the taco flag stored and the cooked-taco flag at 0,
// the cooked taco on the stove is next.
const std::vector<ScriptStep>& steps() {
  static const std::vector<ScriptStep> table = [] {
    const ScriptHint taco = hint(GC::table2TacoFloorClickTutorial, kTapTacoFloor, kTacoTray);
    const ScriptHint cooked = hint(GC::table2CookedTacoClickTutorial, kTapCookedTaco, kTacoStove);
    const ScriptHint plate = hint(GC::table2TacoPlateClickTutorial, kTapTacoPlate, kTacoPlate);
    // The salad hint serves several dishes: plain in "T2_A1", and suffixed with the dish name in
    // "T2_A3", "T2_A5" and "T2_A7". The taco, cooked and plate hints are shared without a suffix.
    const ScriptHint salad =
        hint(GC::table2MexicanSaladClickTutorial, kTapMexicanSalad, kMixSaladTray);
    const ScriptHint beans =
        hint(GC::table2FrieBeansClickTutorial, kTapFriedBeans, kFriedBeansTray);
    const ScriptHint ranch =
        hint(GC::table2RanchveggieSaladClickTutorial, kTapRanchSalad, kRanchSaladTray);
    const ScriptHint guacamole =
        hint(GC::table2GuacamoleClickTutorial, kTapGuacamole, kGuacamoleTray);
    const ScriptHint bbq = hint(GC::table2BBQClickTutorial, kTapBBQ, kBBQTray);
    const ScriptHint cookedBBQ = hint(GC::table2CookedBBQClickTutorial, kTapCookedBBQ, kGrillStove);
    const ScriptHint bbqPlate = hint(GC::table2BBQPlateClickTutorial, kTapBBQPlate, kBBQPlate);
    const std::string_view ranchDish = "Mex_RanchVeggie";
    const std::string_view guacamoleDish = "Mex_Guacamole";
    const std::string_view fullDish = "Mex_Guacamole_Ranch";
    const std::string_view vegetableDish = "Vegetable";
    return std::vector<ScriptStep>{
        dishStep("T2_A1", 36, {kTacoTray, kTacoStove, kMixSaladTray, kTacoPlate},
                 {taco, cooked, salad, plate}),
        addOnDishStep("T2_A2", 38, {kTacoTray, kTacoStove, kFriedBeansTray, kTacoPlate},
                      "FriedBeans", {taco, cooked}, {beans}, plate),
        addOnDishStep("T2_A3", 40,
                      {kTacoTray, kTacoStove, kTacoPlate, kMixSaladTray, kRanchSaladTray},
                      ranchDish, {taco, cooked},
                      {salad.suffixed(ranchDish), ranch.suffixed(ranchDish)}, plate),
        // Taco, mix salad and guacamole: the guacamole level's dish.
        addOnDishStep(
            "T2_A5", 42, {kTacoTray, kTacoStove, kMixSaladTray, kGuacamoleTray, kTacoPlate},
            guacamoleDish, {taco, cooked}, {salad.suffixed(guacamoleDish), guacamole}, plate),
        // The same with the ranch salad too.
        addOnDishStep(
            "T2_A7", 42,
            {kTacoTray, kTacoStove, kMixSaladTray, kGuacamoleTray, kRanchSaladTray, kTacoPlate},
            fullDish, {taco, cooked},
            {salad.suffixed(fullDish), guacamole.suffixed(fullDish), ranch.suffixed(fullDish)},
            plate),
        dishStep("T2_B1", 36, {kBBQTray, kGrillStove, kBBQPlate}, {bbq, cookedBBQ, bbqPlate}),
        // The cooked vegetables are tapped on the grill stove, where the barbecue cooked.
        addOnDishStep(
            "T2_B2", 39, {kBBQTray, kGrillStove, kVegetablesTray, kVegetableHolder, kBBQPlate},
            vegetableDish, {bbq, cookedBBQ},
            {hint(GC::table2VegetablesClickTutorial, kTapVegetables, kVegetablesTray),
             hint(GC::table2CookedVegetablesClickTutorial, kTapCookedVegetables, kGrillStove),
             hint(GC::table2VegetablesPlateClickTutorial, kTapVegetablesPlate, kVegetableHolder)},
            bbqPlate),
        dishStep("T2_C1", 36, {kEloteMachine, kEloteHolder},
                 {hint(GC::table2EloteClickTutorial, kTapElote, kEloteMachine),
                  hint(GC::table2ElotePlateClickTutorial, kTapElotePlate, kEloteHolder)}),
        oneShotStep("T2_D1", 36, {kOrangeJuice},
                    hint(GC::table2OrangeJuiceClickTutorial, kTapOrangeJuice, kOrangeJuice)),
    };
  }();
  return table;
}

}  // namespace

// Both calls get the same id with no check between them, so an id has to be unique across the
// shared steps and this table.
void Table2Tutorials::sendIDForTutorial(const std::string& id) {
  CommonTutorialForAllTables(id);
  runRestaurantStep(*this, steps(), GC::tutorialTextTable2, id);
}

namespace table2_steps {

// Level 0 matches no case in tacoStep or barbecueStep, so without an economy the lookup ends in an
// empty id.
int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

// Exact matches, not ranges: 42 gives "T2_A5", 43 and 44 give nothing, 45 gives "T2_A7". The views
// point at literals and stay valid.
std::string_view tacoStep(int level) {
  switch (level) {
    case 36:
      return "T2_A1";
    case 38:
      return "T2_A2";
    case 40:
      return "T2_A3";
    case 42:
      return "T2_A5";
    case 45:
      return "T2_A7";
    default:
      return {};
  }
}

// Independent of tacoStep: level 36 has a step in both, 38 just a taco step and 39 just a barbecue
// step.
std::string_view barbecueStep(int level) {
  switch (level) {
    case 36:
      return "T2_B1";
    case 39:
      return "T2_B2";
    default:
      return {};
  }
}

// A scene without a tutorial drops the id silently, so stations can call this without checking
// first.
void send(std::string_view id) {
  if (id.empty()) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(std::string(id));
}

}  // namespace table2_steps
