#include "restaurants/burger_steak/table1_tutorial.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/prefs.h"

namespace {

using GC = GameConstants;

struct SubStep {
  std::string flag;
  int hint;      // index into GameConstants::tutorialText
  int position;  // index into objectsForTutorial
  int storedValue = 1;
};

struct Step {
  std::string id;
  int cap;  // the step runs while "LevelNumber" is at most this
  // A dish step restarts on a customer's call while it is not done, and its last sub-step marks
  // it done. The cake and juice steps do neither: their flags are one-shot for the whole game.
  bool isDishStep;
  std::vector<std::string> resetKeys;
  std::vector<int> tappable;
  std::vector<SubStep> subSteps;
};

std::string key(std::string_view first, std::string_view second = {}) {
  return std::string(first) + std::string(second);
}

// Hint indices of GameConstants::tutorialText.
enum Hint {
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

const std::vector<Step>& steps() {
  // The add-on dishes reuse the main item's flags joined with the add-on's own key.
  const std::string_view steak = GC::table1SteakToturial;
  const std::string_view stove = GC::table1SteakStoveToturial;
  const std::string_view plate = GC::table1SteakPlateToturial;
  const std::string_view ribs = GC::table1RibsToturial;
  const std::string_view ribsStove = GC::table1RibsStoveToturial;
  const std::string_view ribsPlate = GC::table1RibsPlateToturial;
  const std::string_view lettuce = GC::table1VegiOnionToturial;
  const std::string_view brown = GC::table1SauceBrownToturial;
  const std::string_view corn = GC::table1RibCornToturial;
  const std::string_view red = GC::table1SauceWhiteToturial;

  static const std::vector<Step> table = {
      {"T1_A1",
       16,
       true,
       {key(steak), key(stove)},
       {kSteakTray, kSteakStove, kSteakPlate},
       {{key(steak), kTapSteak, kSteakTray},
        {key(stove), kTapCookedSteak, kSteakStove},
        {key(plate), kTapPlate, kSteakPlate}}},
      {"T1_A2",
       18,
       true,
       {key(steak, lettuce), key(stove, lettuce), key(lettuce)},
       {kSteakTray, kSteakStove, kLettuceTray, kSteakPlate},
       {{key(steak, lettuce), kTapSteak, kSteakTray},
        {key(stove, lettuce), kTapCookedSteak, kSteakStove},
        {key(lettuce), kTapSalad, kLettuceTray},
        {key(plate, lettuce), kTapPlate, kSteakPlate}}},
      {"T1_A3",
       20,
       true,
       {key(steak, brown), key(stove, brown), key(lettuce, brown), key(brown)},
       {kSteakTray, kSteakStove, kLettuceTray, kBrownSauceTray},
       {{key(steak, brown), kTapSteak, kSteakTray},
        {key(stove, brown), kTapCookedSteak, kSteakStove},
        {key(lettuce, brown), kTapSalad, kLettuceTray},
        {key(brown), kTapSauce, kBrownSauceTray},
        {key(plate, brown), kTapPlate, kSteakPlate}}},
      {"T1_B1",
       20,
       true,
       {key(ribs), key(ribsStove)},
       {kRibsTray, kRibsStove, kRibsPlate},
       {{key(ribs), kTapRib, kRibsTray},
        {key(ribsStove), kTapCookedRib, kRibsStove},
        {key(ribsPlate), kTapPlate, kRibsPlate}}},
      {"T1_B2",
       19,
       true,
       {key(ribs, corn), key(ribsStove, corn), key(corn)},
       {kRibsTray, kRibsStove, kCornTray, kRibsPlate},
       {{key(ribs, corn), kTapRib, kRibsTray},
        {key(ribsStove, corn), kTapCookedRib, kRibsStove, 4},
        {key(corn), kTapCorn, kCornTray},
        {key(ribsPlate, corn), kTapPlate, kRibsPlate}}},
      {"T1_B3",
       22,
       true,
       {key(ribs, red), key(ribsStove, red), key(corn, red), key(red)},
       {kRibsTray, kRibsStove, kCornTray, kRedSauceTray, kRibsPlate},
       {{key(ribs, red), kTapRib, kRibsTray},
        {key(ribsStove, red), kTapCookedRib, kRibsStove, 4},
        {key(corn, red), kTapCorn, kCornTray},
        {key(red), kTapSauce, kRedSauceTray},
        {key(ribsPlate, red), kTapPlate, kRibsPlate}}},
      {"T1_C1", 16, false, {}, {kCakeMaker}, {{key(GC::cakeToturial), kTapCake, kCakeMaker}}},
      {"T1_C1_Click",
       16,
       false,
       {},
       {kCakeHolder},
       {{key(GC::cakePlateToturial), kTapCake, kCakeHolder}}},
      {"T1_D1",
       16,
       false,
       {},
       {kJuiceGlass},
       {{key(GC::table1DrinkToturial), kTapSodaGlass, kJuiceGlass}}},
  };
  return table;
}

const Step* findStep(const std::string& id) {
  for (const Step& step : steps())
    if (step.id == id) return &step;
  return nullptr;
}

}  // namespace

void Table1Tutorials::sendIDForTutorial(const std::string& id) {
  CommonTutorialForAllTables(id);
  if (id.empty()) return;
  const Step* step = findStep(id);
  if (!step) return;
  if (currentLevel() > step->cap) return;

  platform::PrefStore& store = platform::prefs();
  if (step->isDishStep && store.getInt(step->id, 0) == 0 && tutorialCallFromCustomer) {
    for (const std::string& resetKey : step->resetKeys) store.setInt(resetKey, 0);
  }
  // A scene with fewer tutorial objects than the table expects loses those highlights only.
  for (int index : step->tappable)
    if (size_t(index) < objectsForTutorial.size()) TurnOnObjectRaycast(index);

  for (size_t i = 0; i < step->subSteps.size(); ++i) {
    const SubStep& sub = step->subSteps[i];
    if (store.getInt(sub.flag, 0) != 0) continue;
    store.setInt(sub.flag, sub.storedValue);
    typeWordOnDialogueOfCharacter(std::string(GC::tutorialText[size_t(sub.hint)]), sub.position);
    if (step->isDishStep && i + 1 == step->subSteps.size()) store.setInt(step->id, 1);
    return;
  }
}
