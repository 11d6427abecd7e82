/*
 * Moves two dates, two integers and the served-dish counters between callers and the preference
 * store, keeping no copy here. Each stored value has two overloads of one name: without an
 * argument it reads, with one it writes. Both use the same key, so a key changed in one must
 * change in the other. Served dishes take another path, through a table that leads from the dish
 * name to a counter in GameEconomy::Challenges.
 */
#include "data/game_constants.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/economy_tables.h"
#include "data/pref_property.h"
#include "platform/clock.h"
#include "platform/prefs.h"

namespace {

constexpr std::string_view kDownloadAllDataKey = "DownloadAllData";
constexpr std::string_view kDiscardModeTapNoKey = "DiscardModeTapNo";

// A date key that was never written reads as "now", so a task window that never started looks
// as if it starts at this moment.
std::string readDate(std::string_view key) {
  // The fallback is built before the lookup, on every call, and this function does not write it
  // back. Two reads of an unset key can therefore give different times.
  return platform::prefs().getString(key, platform::localClock().now().toRoundTrip());
}

// The served-dish names and the counter each one raises. Names are the main-item names of the
// kitchen items, matched exactly; "Burger" and "Donut" are two different counters.
constexpr std::pair<std::string_view, const StoredInt*> kServedCounters[] = {
    {"Burger", &GameEconomy::Challenges::ServeBurgers},
    {"Steak", &GameEconomy::Challenges::ServeSteak},
    {"Taco", &GameEconomy::Challenges::ServeTaco},
    {"HotDog", &GameEconomy::Challenges::ServeHotDog},
    {"Crab", &GameEconomy::Challenges::ServeCrab},
    {"Octopus", &GameEconomy::Challenges::ServeOctopus},
    {"IceCream", &GameEconomy::Challenges::ServeIceCream},
    {"CupCake", &GameEconomy::Challenges::ServeCupCakes},
    {"Cake", &GameEconomy::Challenges::ServeCakes},
    {"Brownies", &GameEconomy::Challenges::ServeBrownies},
    {"Pastries", &GameEconomy::Challenges::ServePastries},
    {"Rice", &GameEconomy::Challenges::ServeRice},
    {"Takoyaki", &GameEconomy::Challenges::ServeTakoyaki},
    {"Ice", &GameEconomy::Challenges::ServeIce},
    {"Coconut", &GameEconomy::Challenges::ServeCoconut},
    {"Custard", &GameEconomy::Challenges::ServeCustard},
    {"Pie", &GameEconomy::Challenges::ServePies},
    {"Donut", &GameEconomy::Challenges::ServeDonut},
    {"Dango", &GameEconomy::Challenges::ServeDango},
    {"Noodles", &GameEconomy::Challenges::ServeNoodles},
    {"GreenTea", &GameEconomy::Challenges::ServeGreenTea},
    {"Kebab", &GameEconomy::Challenges::ServeKebab},
    {"RiceMeatBalls", &GameEconomy::Challenges::ServeRiceMeatBalls},
    {"Detox", &GameEconomy::Challenges::ServeDetox},
    {"Tapioca", &GameEconomy::Challenges::ServeTapioca},
    {"Ribs", &GameEconomy::Challenges::ServeRibs},
    {"BBQ", &GameEconomy::Challenges::ServeBBQ},
    {"Beer", &GameEconomy::Challenges::ServeBeer},
    {"Chicken", &GameEconomy::Challenges::ServeChicken},
};

}  // namespace

// Despite its name, this overload only reads.
std::string GameConstants::SetKeepPlayingDate() {
  return readDate(keepPlayingAch);
}

// The text is stored without a format check, while an unset date reads in the toRoundTrip form.
void GameConstants::SetKeepPlayingDate(std::string_view value) {
  platform::prefs().setString(keepPlayingAch, value);
}

std::string GameConstants::CollectDailyRewardInRowDate() {
  return readDate(CollectDailyRewardInRow);
}

void GameConstants::CollectDailyRewardInRowDate(std::string_view value) {
  platform::prefs().setString(CollectDailyRewardInRow, value);
}

int GameConstants::DownloadAllData() {
  return platform::prefs().getInt(kDownloadAllDataKey, 0);
}

void GameConstants::DownloadAllData(int value) {
  platform::prefs().setInt(kDownloadAllDataKey, value);
}

// Unlike DownloadAllData, an unset value reads as 2 here, so 0 comes back only after it was
// written.
int GameConstants::DiscardModeTapNo() {
  return platform::prefs().getInt(kDiscardModeTapNoKey, 2);
}

void GameConstants::DiscardModeTapNo(int value) {
  platform::prefs().setInt(kDiscardModeTapNoKey, value);
}

// Whole names are compared, so "CupCake" does not also raise the "Cake" counter. A name without a
// row changes nothing and reports nothing.
void GameConstants::AddItemValueThatServe(std::string_view mainItemName) {
  if (mainItemName.empty()) return;
  for (const auto& [name, counter] : kServedCounters) {
    if (name == mainItemName) {
      // The row points to a constant that holds no count itself, so the pointer to const is enough
      // to raise the stored number.
      counter->add(1);
      return;
    }
  }
}
