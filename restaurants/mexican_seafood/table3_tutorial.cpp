/*
 * Turns this restaurant's dishes into a table of tutorial steps and passes incoming step ids to
 * the shared tutorial code. Small builders join a flag, a text index and an object index into a
 * hint, then hints into an ordered chain with the flags to reset. The table is built by the first
 * call that needs it and is constant from then on. An id goes to the common steps first, then to
 * the step runner along with the table and the restaurant's text list.
 */
#include "restaurants/mexican_seafood/table3_tutorial.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/restaurant_script.h"

namespace {

using GC = GameConstants;

// Hint indices of GameConstants::tutorialTextTable3 (6, 7, 8, 12, 13 and 24 are not used).
enum Hint {
  // Each value is an index into the text list, so a new hint takes the number of its text and not
  // the next free number.
  kTapCrab = 0,
  kTapCookedCrab = 1,
  kTapPlate = 2,
  kTapLemonSauce = 3,  // "Tap on Fresh Leaf Lettuce"
  kTapOctopus = 4,
  kTapCookedOctopus = 5,
  kTapTomato = 9,
  kTapCherry = 10,
  kTapCream = 11,
  kTapSalad = 14,
  kTapSkewerMachine = 15,
  kTapIceCreamMachine = 16,
  kTapCup = 17,
  kTapCucumber = 18,
  kTapOnion = 19,
  kTapBiscuits = 20,
  kTapGarlicSauce = 21,
  kTapPotato = 22,
  kTapOctopusLemon = 23,
};

// Indices of the tutorial objects the scene supplies. The values are written out so that the gap
// at 3 stays; closing it would shift every later hint to the wrong object.
enum Position {
  kCrabTray = 0,
  kCrabPot = 1,
  kCrabPlate = 2,
  kOctopusTray = 4,
  kOctopusLemonTray = 5,
  kOctopusStove = 6,
  kOctopusPlate = 7,
  kGarlicSauceTray = 8,
  kLemonSauceTray = 9,
  kPotatoTray = 10,
  kSaladTray = 11,
  kCherryTray = 12,
  kCreamTray = 13,
  kBiscuitsTray = 14,
  kCucumberTray = 15,
  kOnionTray = 16,
  kTomatoTray = 17,
  kIceCreamMachine = 18,
  kCupHolder = 19,
  kSkewerMachine = 20,
  kSkewerHolder = 21,
};

// Copies the flag into a string of its own, so a hint does not depend on the storage behind the
// view.
ScriptHint hint(std::string_view flag, int text, int position) {
  return {std::string(flag), text, position};
}

// A dish step whose reset list is given: every flag of its chain but the last, unless `reset`
// names fewer.
ScriptStep step(std::string id, int cap, std::vector<int> tappable, std::vector<ScriptHint> chain,
                std::vector<std::string> reset) {
  return ScriptStep{std::move(id),   cap, true, std::move(reset), std::move(tappable),
                    std::move(chain)};
}

// Keeps the order of the hints. The callers below pass a chain without its last hint, which is how
// the plate and holder flags stay out of the reset lists.
std::vector<std::string> flagsOf(const std::vector<ScriptHint>& hints) {
  std::vector<std::string> flags;
  for (const ScriptHint& h : hints) flags.push_back(h.flag);
  return flags;
}

// A function-local static filled by a lambda: it is built once, and the returned reference stays
// valid for the rest of the run.
const std::vector<ScriptStep>& steps() {
  static const std::vector<ScriptStep> table = [] {
    const ScriptHint crab = hint(GC::table3CrabClickToturial, kTapCrab, kCrabTray);
    const ScriptHint pot = hint(GC::table3CrabStoveToturial, kTapCookedCrab, kCrabPot);
    const ScriptHint crabPlate = hint(GC::table3CrabPlateToturial, kTapPlate, kCrabPlate);
    const ScriptHint octopus = hint(GC::table3OctopusClickToturial, kTapOctopus, kOctopusTray);
    const ScriptHint stove =
        hint(GC::table3OctopusStoveClickToturial, kTapCookedOctopus, kOctopusStove);
    const ScriptHint octopusPlate =
        hint(GC::table3OctopusPlateClickToturial, kTapPlate, kOctopusPlate);
    const ScriptHint iceCream =
        hint(GC::table3IceCreamClickedToturial, kTapIceCreamMachine, kIceCreamMachine);
    const ScriptHint cup = hint(GC::table3IceCreamCupClickedToturial, kTapCup, kCupHolder);
    const ScriptHint skewer =
        hint(GC::table3SkewerClickedToturial, kTapSkewerMachine, kSkewerMachine);
    const ScriptHint skewerHolder =
        hint(GC::table3SkewerPlateClickedToturial, kTapPlate, kSkewerHolder);

    // The crab with a sauce: the crab, pot and plate hints under the sauce's flag, the sauce's
    // own hint before the plate.
    auto crabWith = [&](std::string id, int cap, std::string_view sauceFlag, int text,
                        int position) {
      // The plain, lemon and garlic crab share the tray, pot and plate. A hint whose stored flag
      // is no longer 0 is passed over, so each dish needs its own flags to teach those taps again.
      // For T3_A2 the chain highlights objects 0, 1, 9 and 2.
      const std::vector<ScriptHint> chain = {crab.suffixed(sauceFlag), pot.suffixed(sauceFlag),
                                             hint(sauceFlag, text, position),
                                             crabPlate.suffixed(sauceFlag)};
      return step(std::move(id), cap, {kCrabTray, kCrabPot, position, kCrabPlate}, chain,
                  flagsOf({chain[0], chain[1], chain[2]}));
    };
    // The octopus with a side: likewise, under `suffix`; the octopus lemon's own flag is not
    // reset.
    auto octopusWith = [&](std::string id, int cap, std::string_view suffix, ScriptHint side,
                           bool resetSide) {
      const std::vector<ScriptHint> chain = {octopus.suffixed(suffix), stove.suffixed(suffix), side,
                                             octopusPlate.suffixed(suffix)};
      // With resetSide false, as for T3_B3, two flags go back instead of three. If the lemon hint
      // was shown before, a restarted step goes from the stove hint on to the plate hint.
      std::vector<ScriptHint> reset = {chain[0], chain[1]};
      if (resetSide) reset.push_back(side);
      return step(std::move(id), cap, {kOctopusTray, kOctopusStove, side.position, kOctopusPlate},
                  chain, flagsOf(reset));
    };
    // A machine product with a topping: the machine's hint under the topping's flag, the
    // topping's own, then the holder's under the topping's flag.
    auto withTopping = [&](std::string id, int cap, const ScriptHint& machine,
                           const ScriptHint& holder, ScriptHint topping) {
      // Chain order is tapping order: T3_C2 highlights 18, 14 and 19, and T3_D2 highlights 20, 17
      // and 21. The first two flags are reset.
      const std::vector<ScriptHint> chain = {machine.suffixed(topping.flag), topping,
                                             holder.suffixed(topping.flag)};
      return step(std::move(id), cap, {machine.position, topping.position, holder.position}, chain,
                  flagsOf({chain[0], chain[1]}));
    };

    // T3_B1 uses the octopus flags without a suffix, while T3_B2 and T3_B3 add "potatos" and
    // "lemon"; those spellings are part of stored flags, so changing one would make its hints
    // count as unseen. T3_C1 and T3_C1_Click split the plain ice cream in two, since the cup can
    // be tapped once the product is in its holder.
    return std::vector<ScriptStep>{
        step("T3_A1", 56, {kCrabTray, kCrabPot, kCrabPlate}, {crab, pot, crabPlate},
             flagsOf({crab, pot})),
        crabWith("T3_A2", 63, GC::table3LemonSauceToturial, kTapLemonSauce, kLemonSauceTray),
        crabWith("T3_A3", 70, GC::table3GarlicSauceToturial, kTapGarlicSauce, kGarlicSauceTray),
        step("T3_B1", 58, {kOctopusTray, kOctopusStove, kSaladTray, kOctopusPlate},
             {octopus, stove, hint(GC::table3SaladOctopusClickToturial, kTapSalad, kSaladTray),
              octopusPlate},
             {std::string(GC::table3OctopusClickToturial),
              std::string(GC::table3OctopusStoveClickToturial),
              std::string(GC::table3SaladOctopusClickToturial)}),
        octopusWith("T3_B2", 68, "potatos",
                    hint(GC::table3PotatoClickToturial, kTapPotato, kPotatoTray), true),
        octopusWith("T3_B3", 78, "lemon",
                    hint(GC::table3LemonClickToturial, kTapOctopusLemon, kOctopusLemonTray), false),
        oneShotStep("T3_C1", 61, {kIceCreamMachine}, iceCream),
        oneShotStep("T3_C1_Click", 61, {kCupHolder}, cup),
        withTopping("T3_C2", 66, iceCream, cup,
                    hint(GC::table3IceCreamBiscuitClickedToturial, kTapBiscuits, kBiscuitsTray)),
        withTopping("T3_C3", 74, iceCream, cup,
                    hint(GC::table3IceCreamCreamClickedToturial, kTapCream, kCreamTray)),
        withTopping("T3_C4", 80, iceCream, cup,
                    hint(GC::table3IceCreamCheeryClickedToturial, kTapCherry, kCherryTray)),
        step("T3_D1", 60, {kSkewerMachine, kSkewerHolder}, {skewer, skewerHolder},
             flagsOf({skewer})),
        oneShotStep("T3_D1_Click", 60, {}, skewerHolder),
        withTopping("T3_D2", 64, skewer, skewerHolder,
                    hint(GC::table3SkewerTomatosClickedToturial, kTapTomato, kTomatoTray)),
        withTopping("T3_D3", 72, skewer, skewerHolder,
                    hint(GC::table3OnionClickedToturial, kTapOnion, kOnionTray)),
        withTopping("T3_D4", 76, skewer, skewerHolder,
                    hint(GC::table3CucumberClickedToturial, kTapCucumber, kCucumberTray)),
    };
  }();
  return table;
}

}  // namespace

void Table3Tutorials::sendIDForTutorial(const std::string& id) {
  CommonTutorialForAllTables(id);
  // Text numbers in the table index the list given here, so the two have to be changed together.
  runRestaurantStep(*this, steps(), GC::tutorialTextTable3, id);
}
