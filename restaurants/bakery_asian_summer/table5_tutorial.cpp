/*
 * Holds the kitchen's teaching steps as one table and plays the one whose id is sent. The table is
 * built on first use from hint and step helpers, pairing the script that the shared runner
 * understands with the stove mark that this restaurant adds. A call runs the common tutorials,
 * finds the step, checks its level cap, writes the stove mark if a customer made the call, and
 * then hands over to runRestaurantStep. Progress lives in the preference store under the step ids
 * and hint flags, so it outlasts this object. A customer's call must come before the stations'
 * calls for a dish step.
 */
#include "restaurants/bakery_asian_summer/table5_tutorial.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/restaurant_script.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using GC = GameConstants;

// The values index objectsForTutorial, so they must keep the order in which the scene fills that
// list. The enum is unscoped so that its names pass as plain ints into hints, tappable lists and
// marks. It sits in the anonymous namespace because table5_upgrades.cpp uses names such as kBanana
// for its offer rows.
enum Position {
  kRiceTray = 0,
  kRiceStove = 1,
  kRicePlate = 2,
  kCuttlefishTray = 3,
  kCuttlefishPan = 4,
  kCuttlefishPlate = 5,
  kIceCrusher = 6,
  kRedSyrup = 7,
  kIceCup = 8,
  kCoconutCutter = 9,
  kCoconutHolder = 10,
  kCrab = 11,
  kRedSauce = 12,
  kPurpleSyrup = 13,
  kSushiRoller = 14,
  kSushiHolder = 15,
  kWhiteSauce = 16,
  kBanana = 17,
  kMussels = 18,
  kBerries = 19,
  kLemonSlicer = 20,
  kLemonHolder = 21,
  kShrimps = 22,
  kStrawberry = 23,
  kChilli = 24,
};

// The stove a dish step marks, by its tutorial object, and the number its mark is stored under.
struct StoveMark {
  // Negative means the step marks no stove. The sign is tested before the cast to size_t, which
  // would turn -1 into a huge index.
  int object = -1;
  int number = 0;
};

// The mark is kept beside the script rather than in it, because the shared runner takes plain
// ScriptStep values.
struct Step {
  ScriptStep script;
  StoveMark mark;
};

// Copies the flag into a string, so the hint owns its key. Hints may share a text number: both
// plate hints use 2.
ScriptHint hint(std::string_view flag, int text, int position) {
  return {std::string(flag), text, position};
}

// Two flag keys joined: the hint of the plain dish kept apart for the dish with this add-on.
ScriptHint joined(const ScriptHint& h, std::string_view addOn) {
  return h.suffixed(addOn);
}

// Built once, on the first call. The table never changes afterwards, so pointers and references
// into it stay valid for the whole run.
const std::vector<Step>& steps() {
  static const std::vector<Step> table = [] {
    const ScriptHint rice = hint(GC::table5RiceClickToturial, 0, kRiceTray);
    const ScriptHint riceStove = hint(GC::table5RiceStoveClickToturial, 1, kRiceStove);
    const ScriptHint ricePlate = hint(GC::table5RicePlateClickToturial, 2, kRicePlate);
    const ScriptHint fish = hint(GC::table5CulterFishClickToturial, 3, kCuttlefishTray);
    const ScriptHint fishPan = hint(GC::table5CulterFishStoveClickToturial, 4, kCuttlefishPan);
    const ScriptHint fishPlate = hint(GC::table5CulterFishPlateClickToturial, 2, kCuttlefishPlate);
    const ScriptHint iceBlock = hint(GC::table5IceBlockClickToturial, 5, kIceCrusher);
    const ScriptHint redSyrup = hint(GC::table5RedFlavorClickToturial, 6, kRedSyrup);
    const ScriptHint iceBowl = hint(GC::table5IceBowlClickToturial, 6, kIceCup);

    // Rice, one add-on tray, then the plate.
    auto riceWith = [&](std::string id, int cap, int markNumber, std::string_view addOn,
                        std::vector<ScriptHint> addOnHints, std::vector<int> tappable) {
      // The add-on's hints go between the stove and the plate. T5_A5 passes two of them, giving
      // five hints: rice, stove, roller, holder, plate. T5_A2 passes one, giving four.
      std::vector<ScriptHint> chain{joined(rice, addOn), joined(riceStove, addOn)};
      chain.insert(chain.end(), addOnHints.begin(), addOnHints.end());
      chain.push_back(joined(ricePlate, addOn));
      return Step{dishStep(std::move(id), cap, std::move(tappable), std::move(chain)),
                  {kRiceStove, markNumber}};
    };
    // The sauce comes in twice: as the suffix that keeps the three fish hints apart from T5_B1's,
    // and as its own hint, placed between the pan and the plate.
    auto fishWith = [&](std::string id, int cap, int markNumber, std::string_view sauce,
                        const ScriptHint& sauceHint, std::vector<int> tappable) {
      return Step{dishStep(std::move(id), cap, std::move(tappable),
                           {joined(fish, sauce), joined(fishPan, sauce), sauceHint,
                            joined(fishPlate, sauce)}),
                  {kCuttlefishPan, markNumber}};
    };
    // Ice, red syrup, a fruit, then the cup.
    auto iceWithFruit = [&](std::string id, int cap, std::string_view fruit, int text,
                            int position) {
      // T5_C3 gives ice, red syrup, banana, cup. The empty mark keeps object at -1, so ice dishes
      // leave the stoves alone.
      return Step{dishStep(std::move(id), cap, {kIceCrusher, kIceCup, kRedSyrup, position},
                           {joined(iceBlock, fruit), joined(redSyrup, fruit),
                            hint(fruit, text, position), joined(iceBowl, fruit)}),
                  {}};
    };
    // These flags serve both as the add-on hint's own key and as the suffix for the shared hints.
    // Without the suffix, T5_A1 and T5_A2 would share their rice flags, and progress in one would
    // count in the other.
    const std::string_view crabs = GC::table5CrabsClickToturial;
    const std::string_view mussels = GC::table5MusselsClickToturial;
    const std::string_view shrimps = GC::table5ShrimpsClickToturial;
    const std::string_view sushi = GC::table5SushiMakerClickToturial;
    const std::string_view lemon = GC::table5LemonMakerClickToturial;
    const std::string_view chilli = GC::table5ChilliClickToturial;
    const std::string_view redSauce = GC::table5RedSauceClickToturial;
    const std::string_view whiteSauce = GC::table5whiteSauceClickToturial;
    const std::string_view purple = GC::table5PurpleFlavorClickToturial;
    // The first number is the cap, the last level on which the step plays. For an ingredient that
    // opens later, the cap is five above its opensAt in table5_upgrades.cpp: crab opens at 133 and
    // T5_A2 ends at 138. Move the two together.
    return std::vector<Step>{
        {dishStep("T5_A1", 136, {kRiceTray, kRicePlate}, {rice, riceStove, ricePlate}),
         {kRiceStove, 136}},
        riceWith("T5_A2", 138, 133, crabs, {hint(crabs, 9, kCrab)}, {kRiceTray, kRicePlate, kCrab}),
        riceWith("T5_A3", 150, 145, mussels, {hint(mussels, 10, kMussels)},
                 {kRiceTray, kRicePlate, kMussels}),
        riceWith("T5_A4", 156, 151, shrimps, {hint(shrimps, 11, kShrimps)},
                 {kRiceTray, kRicePlate, kShrimps}),
        // The sushi and lemon steps mark the stove under the level they are played on, as their
        // stoves, plates and holders send them.
        riceWith("T5_A5", 144, 144, sushi,
                 {hint(sushi, 12, kSushiRoller),
                  hint(GC::table5RiceAdonPlaceClickToturial, 12, kSushiHolder)},
                 {kRiceTray, kRicePlate, kSushiHolder, kSushiRoller}),
        riceWith("T5_A6", 154, 154, lemon,
                 {hint(lemon, 13, kLemonSlicer),
                  hint(GC::table5LemonPlacementClickToturial, 13, kLemonHolder)},
                 {kRiceTray, kRicePlate, kLemonSlicer, kLemonHolder}),
        riceWith("T5_A7", 160, 155, chilli, {hint(chilli, 14, kChilli)},
                 {kRiceTray, kRicePlate, kChilli}),
        {dishStep("T5_B1", 136, {kCuttlefishTray, kCuttlefishPlate}, {fish, fishPan, fishPlate}),
         {kCuttlefishPan, 136}},
        fishWith("T5_B2", 140, 135, redSauce, hint(redSauce, 15, kRedSauce),
                 {kCuttlefishTray, kRedSauce, kCuttlefishPlate}),
        fishWith("T5_B3", 146, 141, whiteSauce, hint(whiteSauce, 16, kWhiteSauce),
                 {kCuttlefishTray, kWhiteSauce, kCuttlefishPlate}),
        {dishStep("T5_C1", 136, {kIceCrusher, kIceCup, kRedSyrup}, {iceBlock, redSyrup, iceBowl}),
         {}},
        {dishStep(
             "T5_C2", 142, {kIceCrusher, kIceCup, kPurpleSyrup},
             {joined(iceBlock, purple), hint(purple, 6, kPurpleSyrup), joined(iceBowl, purple)}),
         {}},
        iceWithFruit("T5_C3", 148, GC::table5BananaFlavorClickToturial, 17, kBanana),
        iceWithFruit("T5_C4", 152, GC::table5BerriesFlavorClickToturial, 18, kBerries),
        iceWithFruit("T5_C5", 158, GC::table5StrawberriesFlavorClickToturial, 19, kStrawberry),
        {oneShotStep("T5_D1", 136, {kCoconutCutter},
                     hint(GC::table5CocoutCutterClickToturial, 7, kCoconutCutter)),
         {}},
        {oneShotStep("T5_D1_CLICK", 136, {kCoconutHolder},
                     hint(GC::table5CoconutClickToturial, 8, kCoconutHolder)),
         {}},
    };
  }();
  return table;
}

// Copies the scripts without their marks, in table order.
std::vector<ScriptStep> scripts() {
  std::vector<ScriptStep> out;
  for (const Step& s : steps()) out.push_back(s.script);
  return out;
}

}  // namespace

void Table5Tutorials::sendIDForTutorial(const std::string& id) {
  CommonTutorialForAllTables(id);
  const Step* step = nullptr;
  // Ids are unique in the table, so the scan needs no early exit.
  for (const Step& s : steps())
    if (s.script.id == id) step = &s;
  // An unknown id ends here, after the common tutorials have had their turn. The cap is inclusive:
  // T5_A2 still plays at 138 and stops at 139.
  if (!step || currentLevel() > step->script.cap) return;
  platform::PrefStore& store = platform::prefs();
  const bool firstDish = id == "T5_A1";
  if (firstDish) {
    platform::log("tutorial id::" + id);
    platform::log("reset or not ::" + std::to_string(store.getInt(id, 0)));
  }
  // Steps without isDishStep skip both the stove mark and the customer check below.
  if (step->script.isDishStep) {
    const bool done = store.getInt(id, 0) != 0;
    // A step whose id is already stored as done does not mark its stove again, nor does a
    // station's call.
    if (!done && tutorialCallFromCustomer && step->mark.object >= 0) {
      const size_t object = size_t(step->mark.object);
      // A short list or an empty entry gives null. The mark is then skipped, but the step still
      // plays.
      platform::GameObject* stove =
          object < objectsForTutorial.size() ? objectsForTutorial[object].get() : nullptr;
      if (stove) {
        // Two keys are written from the stove object's name, so renaming that object breaks the
        // link. For T5_A2 the second key ends in 133, the mark number, not in the cap of 138.
        store.setInt(stove->name() + std::string(GC::playtutorial), 1);
        store.setInt(
            std::string(GC::Onceplayedtutorial) + stove->name() + std::to_string(step->mark.number),
            1);
      }
    }
    // A station's call only follows a step a customer has started.
    const std::string& first = step->script.chain.front().flag;
    // Relies on a non-empty chain; the dish steps in the table have at least three hints.
    if (!tutorialCallFromCustomer && store.getInt(first, 0) == 0) return;
  }
  if (firstDish) {
    static const char* const kLines[] = {
        "rice click::", "rice stove click::", "rice plate click::"};
    const auto& chain = step->script.chain;
    // Logs the first hint not yet shown and writes no flag itself. It runs before the step does,
    // while the flags still show the state before this call. kLines needs one entry per hint of
    // T5_A1, now three.
    for (size_t i = 0; i < chain.size(); ++i) {
      if (store.getInt(chain[i].flag, 0) != 0) continue;
      platform::log(kLines[i] + id);
      if (i + 1 == chain.size()) platform::log("Setting the id to 1 for this tutorial..." + id);
      break;
    }
  }
  // Copied once and kept, since the scripts do not change between calls.
  static const std::vector<ScriptStep> table = scripts();
  runRestaurantStep(*this, table, GC::tutorialLevel5Text, id);
}
