/*
 * Describes the bakery's tutorial as a table of steps and hands it to the kitchen's step runner. A
 * step id goes to the shared tutorial first and then, with the table and the restaurant's texts,
 * to runRestaurantStep. Small helpers build the table on first use: key joins flag names, hint
 * ties a flag to an object and its text, and recipe wraps a row of hints as a dish that a
 * customer's order can start. The joined flags are keys in saved games, so their spelling and
 * order must not change.
 */
#include "restaurants/bakery_asian_summer/table4_tutorial.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/restaurant_script.h"

namespace {

using GC = GameConstants;

// Tutorial objects; a hint shows the text of the same index on its object, except the wafer
// stove and plate, whose texts are each other's.
enum Object {
  // These numbers must match the scene's object list. The tappable lists in steps() use them bare:
  // {0, 2, 3} means the wafer tray, the wafer plate and the wafer chocolate.
  kWaferTray = 0,
  kWaferStove = 1,
  kWaferPlate = 2,
  kWaferChocolate = 3,
  kWaferMango = 4,
  kWaferCream = 5,
  kCookies = 6,
  kWaferStrawberries = 7,
  kCherries = 8,
  kCakeTray = 9,
  kCakeOven = 10,
  kCakePlate = 11,
  kCakeChocolate = 12,
  kCakeStrawberryCream = 13,
  kCakeMango = 14,
  kBerries = 15,
  kCakeStrawberry = 16,
  kPineapple = 17,
  kBrowniesTray = 18,
  kIceCream = 19,
  kPastries = 20,
  // The shared steps' objects follow this one in the scene's list, so a new bakery object cannot
  // simply take the next number.
  kBrowniesHolder = 21,
};

// A step key: its parts joined in the order given.
std::string key(std::initializer_list<std::string_view> parts) {
  // No separator is put between the parts, and their order matters: in T4_A5 the chocolate hint's
  // key is CH then CO while the cookies hint's is CO then CH. These are two different flags, so
  // seeing one hint does not mark the other as seen.
  std::string joined;
  for (std::string_view part : parts) joined += part;
  return joined;
}

ScriptHint hint(std::string flag, int object) {
  // Stove and plate trade texts: object 1 gets text 2 and object 2 gets text 1. Any other object,
  // such as 10 for the cake oven, gets the text of its own number.
  const int text = object == kWaferStove   ? kWaferPlate
                   : object == kWaferPlate ? kWaferStove
                                           : object;
  return {std::move(flag), text, object};
}

// A recipe: tray, oven and the toppings' hints (their keys), then the plate's.
ScriptStep recipe(std::string id, int cap, std::vector<int> tappable, bool wafer,
                  std::vector<ScriptHint> chain) {
  // dishStep builds the row itself; customerStartedDish adds the restart by a customer's order and
  // the oven that is to spare its next piece, object 1 for wafers or 10 for cakes. A wrong wafer
  // argument would therefore mark the other kind's oven, although the hints would still look
  // right.
  return customerStartedDish(dishStep(std::move(id), cap, std::move(tappable), std::move(chain)),
                             wafer ? kWaferStove : kCakeOven);
}

// The table is a local static: it is built once, on the first call, and the returned reference
// stays valid until the program ends. Within a recipe the hints stand in the order they are
// taught, so moving one changes the lesson. The number after the id is the map level that gates
// the step; two dishes may share it, as T4_A5 and T4_A8 do with 114.
const std::vector<ScriptStep>& steps() {
  static const std::vector<ScriptStep> table = [] {
    // WC, WS and WP stand for the tray, the stove and the plate and begin the keys of those hints
    // in every wafer dish; the rest name toppings. Despite the constants' names, SP serves the
    // strawberries in T4_A6 and RS the cherries in T4_A7.
    const std::string_view WC = GC::table4WaferClickToturial, WS = GC::table4WaferStoveToturial,
                           WP = GC::table4WaferPlateToturial,
                           CH = GC::table4WaferChocklateClickToturial,
                           MA = GC::table4WaferMangoClickToturial,
                           ST = GC::table4WaferStraberyClickToturial,
                           CO = GC::table4WaferCookiesClickToturial,
                           SP = GC::table4DonutSparkleClickToturial,
                           RS = GC::table4DonutRedSparkleClickToturial;
    // The cake dishes follow the same scheme with CC, CS and CP. Since the toppings are part of
    // the key, each dish teaches the tray afresh: the plain cake's tray flag is CC alone, the
    // chocolate cake's is CC followed by KC.
    const std::string_view CC = GC::table4CakeClickToturial, CS = GC::table4CakeStoveToturial,
                           CP = GC::table4CakePlateToturial,
                           KC = GC::table4CakeChocolaetClickToturial,
                           KM = GC::table4CakeMangoClickToturial,
                           KS = GC::table4CakeStraberryCreamClickToturial,
                           KB = GC::table4CakeBerriesClickToturial,
                           KT = GC::table4CakeStraberyClickToturial,
                           KP = GC::table4CakePineAppleClickToturial;
    // This is a std::string rather than a view because "Clicks" is appended to it below. The raw
    // tray and the finished brownie thus have separate flags, and each gets its own single
    // showing.
    const std::string brownies = std::string(GC::table4BrowniesTutorial);
    // Keys as saved games hold them, irregular as they are: the wafer-and-cream dish uses the
    // strawberry keys, the keys' order differs between the steps of one dish, and the strawberry
    // cream and berries dish uses the mango cream keys with the strawberry cream tray.
    return std::vector<ScriptStep>{
        recipe("T4_A1", 96, {0, 2}, true,
               {hint(key({WC}), kWaferTray), hint(key({WS}), kWaferStove),
                hint(key({WP}), kWaferPlate)}),
        recipe("T4_A2", 102, {0, 2, 3}, true,
               {hint(key({WC, CH}), kWaferTray), hint(key({WS, CH}), kWaferStove),
                hint(key({CH}), kWaferChocolate), hint(key({WP, CH}), kWaferPlate)}),
        recipe("T4_A3", 106, {0, 2, 3, 4}, true,
               {hint(key({WC, MA}), kWaferTray), hint(key({WS, MA}), kWaferStove),
                hint(key({MA}), kWaferMango), hint(key({WP, MA}), kWaferPlate)}),
        recipe("T4_A4", 110, {0, 2, 3, 5}, true,
               {hint(key({WC, ST}), kWaferTray), hint(key({WS, ST}), kWaferStove),
                hint(key({ST}), kWaferCream), hint(key({WP, ST}), kWaferPlate)}),
        recipe("T4_A5", 114, {0, 2, 3, 6}, true,
               {hint(key({WC, CH, CO}), kWaferTray), hint(key({WS, CH, CO}), kWaferStove),
                hint(key({CH, CO}), kWaferChocolate), hint(key({CO, CH}), kCookies),
                hint(key({WP, CO, CH}), kWaferPlate)}),
        recipe("T4_A6", 117, {0, 2, 3, 7}, true,
               {hint(key({WC, CH, SP}), kWaferTray), hint(key({WS, CH, SP}), kWaferStove),
                hint(key({CH, SP}), kWaferChocolate), hint(key({SP, CH}), kWaferStrawberries),
                hint(key({WP, CH, SP}), kWaferPlate)}),
        recipe("T4_A7", 121, {0, 2, 3, 8}, true,
               {hint(key({WC, CH, RS}), kWaferTray), hint(key({WS, CH, RS}), kWaferStove),
                hint(key({CH, RS}), kWaferChocolate), hint(key({RS, CH}), kCherries),
                hint(key({WP, CH, RS}), kWaferPlate)}),
        recipe("T4_A8", 114, {0, 2, 4, 6}, true,
               {hint(key({WC, MA, CO}), kWaferTray), hint(key({WS, MA, CO}), kWaferStove),
                hint(key({MA, CO}), kWaferMango), hint(key({CO, MA}), kCookies),
                hint(key({WP, MA, CO}), kWaferPlate)}),
        recipe(
            "T4_B1", 96, {9, 11}, false,
            {hint(key({CC}), kCakeTray), hint(key({CS}), kCakeOven), hint(key({CP}), kCakePlate)}),
        recipe("T4_B2", 104, {9, 11, 12}, false,
               {hint(key({CC, KC}), kCakeTray), hint(key({CS, KC}), kCakeOven),
                hint(key({KC}), kCakeChocolate), hint(key({CP, KC}), kCakePlate)}),
        recipe("T4_B3", 108, {9, 11, 14}, false,
               {hint(key({CC, KM}), kCakeTray), hint(key({CS, KM}), kCakeOven),
                hint(key({KM}), kCakeMango), hint(key({CP, KM}), kCakePlate)}),
        recipe("T4_B4", 112, {9, 11, 13}, false,
               {hint(key({CC, KS}), kCakeTray), hint(key({CS, KS}), kCakeOven),
                hint(key({KS}), kCakeStrawberryCream), hint(key({CP, KS}), kCakePlate)}),
        recipe("T4_B5", 115, {9, 11, 12, 15}, false,
               {hint(key({CC, KC, KB}), kCakeTray), hint(key({CS, KC, KB}), kCakeOven),
                hint(key({KC, KB}), kCakeChocolate), hint(key({KB, KC}), kBerries),
                hint(key({CP, KB, KC}), kCakePlate)}),
        recipe("T4_B6", 119, {9, 11, 12, 16}, false,
               {hint(key({CC, KC, KT}), kCakeTray), hint(key({CS, KC, KT}), kCakeOven),
                hint(key({KC, KT}), kCakeChocolate), hint(key({KT, KC}), kCakeStrawberry),
                hint(key({CP, KC, KT}), kCakePlate)}),
        recipe("T4_B7", 123, {9, 11, 12, 17}, false,
               {hint(key({CC, KC, KP}), kCakeTray), hint(key({CS, KC, KP}), kCakeOven),
                hint(key({KC, KP}), kCakeChocolate), hint(key({KP, KC}), kPineapple),
                hint(key({CP, KC, KP}), kCakePlate)}),
        recipe("T4_B8", 123, {9, 11, 13, 15}, false,
               {hint(key({CC, KM, KB}), kCakeTray), hint(key({CS, KM, KB}), kCakeOven),
                hint(key({KM, KB}), kCakeStrawberryCream), hint(key({KB, KM}), kBerries),
                hint(key({CP, KM, KB}), kCakePlate)}),
        oneShotStep("T4_C1", 98, {kBrowniesTray}, hint(brownies, kBrowniesTray)),
        oneShotStep("T4_C1_CLICK", 98, {kBrowniesHolder},
                    hint(brownies + "Clicks", kBrowniesHolder)),
        oneShotStep("T4_D1", 96, {kIceCream},
                    hint(std::string(GC::table4IceCreamTutorial), kIceCream)),
        oneShotStep("T4_E1", 99, {kPastries},
                    hint(std::string(GC::table4PestriesClickedToturial), kPastries)),
    };
  }();
  return table;
}

}  // namespace

void Table4_Tutorials::sendIDForTutorial(const std::string& id) {
  // Both calls run for every id; nothing here stops the second when the first has acted. A new
  // bakery id should therefore differ from the shared ones, unless both steps are meant to run.
  CommonTutorialForAllTables(id);
  runRestaurantStep(*this, steps(), GC::tutorialTextTable4, id);
}
