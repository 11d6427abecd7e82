/*
 * Turns the level held by the economy into a tutorial step id for one dish and hands it to the
 * live tutorial. send asks stepOfLevel first and returns false when that is empty or no Tutorial
 * exists.
 */
#include "restaurants/bakery_asian_summer/table4_steps.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/tutorial.h"
#include "platform/prefs.h"

namespace table4_steps {
namespace {

struct Step {
  int level;
  std::string_view id;
};

constexpr int kFirstLevel = 96;
constexpr Step kWaferSteps[] = {{96, "T4_A1"},  {102, "T4_A2"}, {106, "T4_A3"}, {110, "T4_A4"},
                                {114, "T4_A5"}, {117, "T4_A6"}, {121, "T4_A7"}};
constexpr Step kCakeSteps[] = {{96, "T4_B1"},  {104, "T4_B2"}, {108, "T4_B3"}, {112, "T4_B4"},
                               {115, "T4_B5"}, {119, "T4_B6"}, {123, "T4_B7"}};

}  // namespace

std::string_view stepOfLevel(Dish dish) {
  if (!GameEconomy::instance) return {};
  const int level = GameEconomy::instance->levelNumber;
  const bool wafer = dish == Dish::Wafer;
  if (level == kFirstLevel) {
    const std::string_view flag =
        wafer ? GameConstants::table4WaferClickToturial : GameConstants::table4CakeClickToturial;
    // A flag that was never written reads as 0, so level 96 yields no step until it is stored as
    // 1; other levels skip this test.
    if (platform::prefs().getInt(flag, 0) != 1) return {};
  }
  // Level 102 gives "T4_A2" for a wafer but an empty id for a cake, which has no row there.
  for (const Step& step : wafer ? kWaferSteps : kCakeSteps)
    if (step.level == level) return step.id;
  return {};
}

bool send(Dish dish) {
  Tutorial* tutorial = Tutorial::instance.get();
  const std::string_view id = stepOfLevel(dish);
  if (!tutorial || id.empty()) return false;
  tutorial->sendIDForTutorial(std::string(id));
  return true;
}

}  // namespace table4_steps
