/*
 * Resolves a tutorial step id into the next hint of the burger kitchen. An id first goes through
 * the shared and side-target steps of the base class, then to runRestaurantStep with a table built
 * on first use. Each row ties an id to a level, the scene objects it involves and a chain of
 * flagged hints, and each hint pairs a text index with an object index.
 */
#include "restaurants/burger_steak/table0_tutorial.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/restaurant_script.h"

namespace {

using GC = GameConstants;

// Hint indices of GameConstants::tutorialText0.
enum Hint {
  // These values are positions in tutorialText0, so the enum and that list must keep the same
  // order.
  kTapColdDrink = 0,
  kTapBun = 1,
  kTapPatty = 2,
  kTapCookedPatty = 3,
  kTapBurgerPlate = 4,
  kTapTomatoSalad = 5,
  kTapCheese = 6,
  kTapSauce = 7,
  kTapFries = 8,
  kTapChicken = 9,
  kTapFriesBox = 10,
  kTapChickenPlate = 11,
};

// Tutorial object indices.
enum Position {
  // These must match the order in which the scene lists its tutorial objects; a shifted entry
  // would highlight the wrong one.
  kBunTray = 0,
  kPattyTray = 1,
  kPattyStove = 2,
  kBurgerPlate = 3,
  kDrink = 4,
  kSaladTray = 5,
  kCheeseTray = 6,
  kSauceTray = 7,
  kChickenTray = 8,
  kFryer = 9,
  kFriesHolder = 10,
  kChickenHolder = 11,
};

// The flag is copied into an owned string; a string_view does not convert to std::string
// implicitly.
ScriptHint hint(std::string_view flag, int text, int position) {
  return {std::string(flag), text, position};
}

// The lambda runs once, on the first call; later calls return the same table.
const std::vector<ScriptStep>& steps() {
  static const std::vector<ScriptStep> table = [] {
    // These four hints serve the plain burger and the three add-on dishes. Add-on rows pass the
    // plate apart from the first three, since the add-on's own hint comes between stove and plate.
    const ScriptHint bun = hint(GC::table0BurgerBreadToturial, kTapBun, kBunTray);
    const ScriptHint patty = hint(GC::table0PattyToturial, kTapPatty, kPattyTray);
    const ScriptHint stove = hint(GC::table0PattyStoveToturial, kTapCookedPatty, kPattyStove);
    const ScriptHint plate = hint(GC::table0BurgerPlateToturial, kTapBurgerPlate, kBurgerPlate);
    return std::vector<ScriptStep>{
        oneShotStep("T0_A1", 1, {kDrink}, hint(GC::table0ColdDrinkTutorial, kTapColdDrink, kDrink)),
        dishStep("T0_B1", 1, {kBunTray, kPattyTray, kPattyStove, kBurgerPlate},
                 {bun, patty, stove, plate}),
        addOnDishStep("T0_B2", 3, {kBunTray, kPattyTray, kPattyStove, kBurgerPlate, kSaladTray},
                      Table0Tutorials::saladSuffix, {bun, patty, stove},
                      {hint(GC::table0TomatoSaladToturial, kTapTomatoSalad, kSaladTray)}, plate),
        addOnDishStep("T0_B3", 5, {kBunTray, kPattyTray, kPattyStove, kBurgerPlate, kCheeseTray},
                      Table0Tutorials::cheeseSuffix, {bun, patty, stove},
                      {hint(GC::table0CheeseToturial, kTapCheese, kCheeseTray)}, plate),
        addOnDishStep("T0_B5", 7, {kBunTray, kPattyTray, kPattyStove, kSauceTray, kBurgerPlate},
                      Table0Tutorials::sauceSuffix, {bun, patty, stove},
                      {hint(GC::table0SauceToturial, kTapSauce, kSauceTray)}, plate),
        dishStep("T0_C1", 10, {kFryer, kFriesHolder},
                 {hint(GC::table0FriesTutorial, kTapFries, kFryer),
                  hint(GC::table0FriesPlateTutorial, kTapFriesBox, kFriesHolder)}),
        dishStep("T0_D1", 9, {kChickenTray, kChickenHolder},
                 {hint(GC::table0ChickenToturial, kTapChicken, kChickenTray),
                  hint(GC::table0ChickenPlateTutorial, kTapChickenPlate, kChickenHolder)}),
    };
  }();
  return table;
}

}  // namespace

// No result is checked between the calls, so the table also receives ids the earlier two have
// handled.
void Table0Tutorials::sendIDForTutorial(const std::string& id) {
  CommonTutorialForAllTables(id);
  SideTargetTutorial(id);
  runRestaurantStep(*this, steps(), GC::tutorialText0, id);
}
