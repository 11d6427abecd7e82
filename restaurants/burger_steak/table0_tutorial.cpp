#include "restaurants/burger_steak/table0_tutorial.h"

#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "platform/prefs.h"

namespace {

using GC = GameConstants;

struct Action {
  std::string flag;
  int hint;      // index into GameConstants::tutorialText0
  int position;  // index into objectsForTutorial
};

struct Step {
  std::string id;
  int cap;  // the step runs while "LevelNumber" is at most this
  // The last action marks the step done under its id; the drink's step never does, so its one
  // flag is all that keeps it from showing again.
  bool marksId;
  // Cleared on a customer's call while the step is not done (never the chain's last flag).
  std::vector<std::string> resetKeys;
  std::vector<int> tappable;
  std::vector<Action> chain;
};

std::string key(std::string_view first, std::string_view second = {}) {
  return std::string(first) + std::string(second);
}

// Hint indices of GameConstants::tutorialText0.
enum Hint {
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

// A burger with one add-on: the plain burger's actions under the add-on's suffix, with the
// add-on's own action between the cooked patty and the plate.
Step addOnBurger(std::string id, int cap, std::string_view suffix, std::string_view addOnFlag,
                 int addOnHint, int addOnPosition, std::vector<int> tappable) {
  const std::string bun = key(GC::table0BurgerBreadToturial, suffix);
  const std::string patty = key(GC::table0PattyToturial, suffix);
  const std::string stove = key(GC::table0PattyStoveToturial, suffix);
  const std::string plate = key(GC::table0BurgerPlateToturial, suffix);
  return {std::move(id),
          cap,
          true,
          {bun, patty, stove, key(addOnFlag)},
          std::move(tappable),
          {{bun, kTapBun, kBunTray},
           {patty, kTapPatty, kPattyTray},
           {stove, kTapCookedPatty, kPattyStove},
           {key(addOnFlag), addOnHint, addOnPosition},
           {plate, kTapBurgerPlate, kBurgerPlate}}};
}

const std::vector<Step>& steps() {
  static const std::vector<Step> table = [] {
    const std::string bun = key(GC::table0BurgerBreadToturial);
    const std::string patty = key(GC::table0PattyToturial);
    const std::string stove = key(GC::table0PattyStoveToturial);
    const std::string plate = key(GC::table0BurgerPlateToturial);
    std::vector<Step> t;
    t.push_back({"T0_A1",
                 1,
                 false,
                 {},
                 {kDrink},
                 {{key(GC::table0ColdDrinkTutorial), kTapColdDrink, kDrink}}});
    t.push_back({"T0_B1",
                 1,
                 true,
                 {bun, patty, stove},
                 {kBunTray, kPattyTray, kPattyStove, kBurgerPlate},
                 {{bun, kTapBun, kBunTray},
                  {patty, kTapPatty, kPattyTray},
                  {stove, kTapCookedPatty, kPattyStove},
                  {plate, kTapBurgerPlate, kBurgerPlate}}});
    t.push_back(addOnBurger("T0_B2", 3, Table0Tutorials::saladSuffix, GC::table0TomatoSaladToturial,
                            kTapTomatoSalad, kSaladTray,
                            {kBunTray, kPattyTray, kPattyStove, kBurgerPlate, kSaladTray}));
    t.push_back(addOnBurger("T0_B3", 5, Table0Tutorials::cheeseSuffix, GC::table0CheeseToturial,
                            kTapCheese, kCheeseTray,
                            {kBunTray, kPattyTray, kPattyStove, kBurgerPlate, kCheeseTray}));
    t.push_back(addOnBurger("T0_B5", 7, Table0Tutorials::sauceSuffix, GC::table0SauceToturial,
                            kTapSauce, kSauceTray,
                            {kBunTray, kPattyTray, kPattyStove, kSauceTray, kBurgerPlate}));
    t.push_back({"T0_C1",
                 10,
                 true,
                 {key(GC::table0FriesTutorial)},
                 {kFryer, kFriesHolder},
                 {{key(GC::table0FriesTutorial), kTapFries, kFryer},
                  {key(GC::table0FriesPlateTutorial), kTapFriesBox, kFriesHolder}}});
    t.push_back({"T0_D1",
                 9,
                 true,
                 {key(GC::table0ChickenToturial)},
                 {kChickenTray, kChickenHolder},
                 {{key(GC::table0ChickenToturial), kTapChicken, kChickenTray},
                  {key(GC::table0ChickenPlateTutorial), kTapChickenPlate, kChickenHolder}}});
    return t;
  }();
  return table;
}

const Step* findStep(const std::string& id) {
  for (const Step& step : steps())
    if (step.id == id) return &step;
  return nullptr;
}

}  // namespace

void Table0Tutorials::sendIDForTutorial(const std::string& id) {
  CommonTutorialForAllTables(id);
  SideTargetTutorial(id);
  if (id.empty()) return;
  const Step* step = findStep(id);
  if (!step) return;
  if (currentLevel() > step->cap) return;

  platform::PrefStore& store = platform::prefs();
  if (tutorialCallFromCustomer && store.getInt(step->id, 0) == 0) {
    for (const std::string& resetKey : step->resetKeys) store.setInt(resetKey, 0);
  }
  // A scene with fewer tutorial objects than the table expects loses those highlights only.
  for (int index : step->tappable)
    if (size_t(index) < objectsForTutorial.size()) TurnOnObjectRaycast(index);

  for (size_t i = 0; i < step->chain.size(); ++i) {
    const Action& action = step->chain[i];
    if (store.getInt(action.flag, 0) != 0) continue;
    store.setInt(action.flag, 1);
    if (step->marksId && i + 1 == step->chain.size()) store.setInt(step->id, 1);
    typeWordOnDialogueOfCharacter(std::string(GC::tutorialText0[size_t(action.hint)]),
                                  action.position);
    return;
  }
}
