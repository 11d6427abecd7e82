// Every job of every playable level can be won, and left alone, every job that is not a tutorial
// ends with its loss screen.
//
// The automatic player walks a restaurant's road as a player does: one saved game, the levels in
// order, each job started as the map starts it, so each job finds the save a player arrives with
// (the highest completed level one below, the level's earlier jobs done, the earlier one-shot
// tutorial steps played). A road past the first starts as a player who has played the levels
// before: their tutorials done, and gems saved from them. A job it cannot win is reported
// with its level, job and what stopped it, and the road goes on from the save that job's win would
// have left.
//
// The second pass starts each job again from the save it was played from, with nobody at the
// kitchen, and waits for the loss screen, which must come within the job's clock or its
// customers' patience. Tutorial jobs are left out: every job of a restaurant's
// first level and the first job of a level that brings a new item, whose customers never lose
// patience, and the rescue items' introductions, whose customer waits for the item.
//
// Under the sanitizers, which run several times slower, the same code plays the first levels of
// each restaurant only; the full road runs in the ordinary build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/prefs.h"
#include "progression/daily_reward_handler.h"
#include "progression/upgrades_and_level_ui.h"
#include "shell/addressable_manager.h"
#include "tests/kitchen/restaurant_scene_fixture.h"
#include "tests/play/auto_player.h"

namespace {

using autoplay::AutoPlayer;
using autoplay::GameLaunch;
using autoplay::JobOutcome;
using C = GameConstants;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kShortRoad = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kShortRoad = true;
#else
constexpr bool kShortRoad = false;
#endif
#else
constexpr bool kShortRoad = false;
#endif

// Game time a job may take: a clock of about two minutes, or a dozen customers' patience, is far
// below it; a job past it never ends.
constexpr double kJobLimit = 900;

// What a player who has played the restaurants before brings, at the least: the gems of those
// levels' rewards, for candies where the orders outrun a new kitchen's first stations. Their
// coins stay out: they would buy the new kitchen's stations at once and leave its first
// kitchen unplayed.
constexpr int kGemsOnArrival = 100;

struct Restaurant {
  int number;
  int firstLevel;
  int lastLevel;
  int shortRoadLast;      // the last level played under the sanitizers
  bool eventMap = false;  // its levels are the event map's, with progress of their own
};

// How a failing case names itself.
void PrintTo(const Restaurant& r, std::ostream* os) {
  *os << "restaurant " << r.number << ", levels " << r.firstLevel << "-" << r.lastLevel;
}

using Save = std::map<std::string, platform::PrefValue>;

void restore(platform::PrefStore& store, const Save& save) {
  store.deleteAll();
  for (const auto& [key, value] : save) {
    if (const int* i = std::get_if<int>(&value))
      store.setInt(key, *i);
    else if (const std::string* s = std::get_if<std::string>(&value))
      store.setString(key, *s);
  }
}

std::string jobName(int level, int job) {
  return "level " + std::to_string(level) + " job " + std::to_string(job);
}

std::string describe(const JobOutcome& o) {
  switch (o.end) {
    case JobOutcome::End::Won:
      return "won";
    case JobOutcome::End::Lost:
      return "lost at " + std::to_string(int(o.gameSeconds)) + " s";
    case JobOutcome::End::Stopped:
      break;
  }
  return "stopped at " + std::to_string(int(o.gameSeconds)) + " s: " + o.why;
}

// "28:3" as jobName says it.
std::string traceName(const std::string& levelAndJob) {
  const auto colon = levelAndJob.find(':');
  if (colon == std::string::npos) return {};
  return "level " + levelAndJob.substr(0, colon) + " job " + levelAndJob.substr(colon + 1);
}

// The latest a job left alone may end, from its level data: its clock, which starts with the first
// customer 3 s in, or its customers' patience one after another (each waits at most its "Customer
// Time", and the first four come within 24 s); then the 5 s the end test takes, and a few seconds
// for the warning's answer and the loss screen to come up.
double idleBound(const Restaurant& r, int level, int job) {
  static const auto read = [](const char* file) {
    std::ifstream in(std::string(BRAZZO_SOURCE_ASSETS) + "/levels/" + file);
    return nlohmann::json::parse(in);
  };
  static const nlohmann::json mainMap = read("GameData.json");
  static const nlohmann::json eventMap = read("Event 1.json");
  const nlohmann::json& levels = r.eventMap ? eventMap : mainMap;
  const nlohmann::json& j = levels["Levels"][size_t(level)][size_t(job - 1)][0];
  const double clock = j.value("Time", 0.0) + 3;
  const double patience = j.value("Customer Time", 0.0) * double(j["Customers"].size()) + 24;
  return (j.value("Time", 0.0) > 0 ? std::min(clock, patience) : patience) + 5 + 5;
}

struct Arrival {
  int level;
  int job;
  Save save;
  bool tutorial;
};

// What a win of the job stores for the road to go on, when the player could not win it. A win
// costs no energy, so the energy the loss took comes back: else a few losses in a row leave the
// map refusing every level, and no shopping happens for the rest of the road.
void recordWin(platform::PrefStore& store, const Restaurant& r, int level, int job,
               const Save& before) {
  if (const auto energy = before.find(std::string(C::totalEnergy)); energy != before.end()) {
    if (const int* value = std::get_if<int>(&energy->second)) store.setInt(C::totalEnergy, *value);
  } else {
    store.deleteKey(C::totalEnergy);
  }
  const std::string reached =
      std::string(C::levelNumber) + (r.eventMap ? std::string(C::events) : std::string());
  if (store.getInt(reached, 0) < level) store.setInt(reached, level);
  const std::string jobs = reached + std::string(C::subLevels) + std::to_string(level);
  if (store.getInt(jobs, 0) < job) store.setInt(jobs, job);
}

// Which rescue items have had their introduction.
std::pair<int, int> rescueIntroductionsPlayed(const platform::PrefStore& store) {
  return {store.getInt(C::isCupCakeTutorialPlayed, 0), store.getInt(C::isCandiesTutorialPlayed, 0)};
}

class EveryLevel : public ::testing::TestWithParam<Restaurant> {
 protected:
  platform::PrefStore store;

  // A job started as its map starts it: an event job after the event's packs have come.
  std::unique_ptr<GameLaunch> launchJob(const Restaurant& r, int level, int job) {
    if (r.eventMap) return std::make_unique<GameLaunch>(store, autoplay::EventJob{level, job});
    return std::make_unique<GameLaunch>(store, level, job);
  }

  void TearDown() override { platform::installPrefs(nullptr); }

  // The road's start: a new player, or one who has finished the restaurants before.
  void arriveAt(const Restaurant& r) {
    // The event map opens to a player with 15 levels of the main map done.
    const int levelsDone = r.eventMap ? UpgradesAndLevelUI::kEventMapLevels : r.firstLevel - 1;
    if (levelsDone == 0) return;
    store.setInt(C::levelNumber, levelsDone);
    store.setInt(C::keyValue, levelsDone);
    for (const char* flag : {"isCupCakeTutorialPlayed", "isCandiesTutorialPlayed",
                             "cupCakeTurorial", "candiesTurorial"})
      store.setInt(flag, 1);
    // And with some of what those levels saved (the shortest road before, the burgers' 15
    // levels, leaves 108 gems); a new player's road starts with nothing.
    store.setInt(C::totalGems, kGemsOnArrival);
  }

  // A restaurant that ships as a content pack opens only once its pack is here. A player
  // arriving from the restaurant before gets it as the game gives it: the launch past level 24
  // fetches, through the simulated download, the pack of the restaurant ahead.
  void fetchPack(const Restaurant& r) {
    const std::string pack = AddressableManager::packForLevel(r.firstLevel);
    if (pack.empty()) return;
    GameLaunch launch(store);
    ASSERT_EQ(launch.startError(), "") << "the launch before level " << r.firstLevel;
    launch.driver().execute("wait 5");
    EXPECT_EQ(store.getInt(AddressableManager::doneKey(pack), 0), 1)
        << "the pack \"" << pack << "\" did not arrive before level " << r.firstLevel;
  }
};

TEST_P(EveryLevel, EveryJobIsWonAndLeftAloneEveryOrdinaryJobIsLost) {
  const Restaurant r = GetParam();
  const autoplay::KitchenGuide* guide = autoplay::guideFor(r.number);
  ASSERT_NE(guide, nullptr);
  const restaurant_scene::DesignSection design = restaurant_scene::restaurantDesign(r.number);
  const std::set<int> introLevels(design.introLevels.begin(), design.introLevels.end());
  const int last = kShortRoad ? r.shortRoadLast : r.lastLevel;
  arriveAt(r);
  fetchPack(r);

  std::vector<Arrival> arrivals;
  std::vector<std::string> bought;
  for (int level = r.firstLevel; level <= last; ++level) {
    // The map's cupcake maker has baked a few by the time the cupcake shows in the kitchen (after
    // level 5), ahead of its introduction.
    if (store.getInt(C::levelNumber, 0) > 5 && store.getInt(C::isCupCakeTutorialPlayed, 0) == 0 &&
        store.getInt(C::totalCupCakes, 0) == 0)
      store.setInt(C::totalCupCakes, 3);
    for (int job = 1; job <= 3; ++job) {
      // The restaurant's tutorial level keeps every customer patient in all its jobs; a new item's
      // level, in its first job.
      const bool tutorial =
          level == design.introLevels.front() || (introLevels.count(level) > 0 && job == 1);
      // On the map first, as a player goes from job to job: the shop's wanted upgrades, when
      // the coins allow. The job starts from the save the shopping leaves.
      int gemsSeen = 0;
      {
        // A last claim ahead of any clock keeps the daily calendar from covering the shop.
        store.setString(daily_calendar::kLastClaimDateKey, "9999-12-31");
        GameLaunch map(store);
        ASSERT_EQ(map.startError(), "") << jobName(level, job);
        for (const std::string& offer : autoplay::shopOnMap(map, *guide, level, &gemsSeen))
          bought.push_back(offer + " before " + jobName(level, job));
      }
      Arrival arrival{level, job, store.snapshot(), tutorial};
      const std::pair<int, int> introducedBefore = rescueIntroductionsPlayed(store);
      JobOutcome outcome;
      {
        const std::unique_ptr<GameLaunch> launch = launchJob(r, level, job);
        ASSERT_EQ(launch->startError(), "") << jobName(level, job);
        AutoPlayer player(launch->engine(), launch->driver(), *guide);
        // AUTOPLAY_TRACE=28:3 shows how that job goes.
        const char* traced = std::getenv("AUTOPLAY_TRACE");
        player.setTrace(traced && jobName(level, job) == traceName(traced));
        player.setGemsSeen(gemsSeen);
        player.setStartsAhead(!tutorial);
        outcome = player.play(kJobLimit);
      }
      // A rescue item introduced on this job: its customer waits for the item.
      if (rescueIntroductionsPlayed(store) != introducedBefore) arrival.tutorial = true;
      if (outcome.end != JobOutcome::End::Won)
        ADD_FAILURE() << jobName(level, job) << " not won: " << describe(outcome) << "\n"
                      << outcome.screen;
      if (outcome.end != JobOutcome::End::Won) recordWin(store, r, level, job, arrival.save);
      arrivals.push_back(std::move(arrival));
    }
  }

  // What the shopping bought, to see which saves the later jobs started from.
  for (const std::string& b : bought) std::cout << "bought " << b << "\n";

  for (const Arrival& a : arrivals) {
    if (a.tutorial) continue;
    restore(store, a.save);
    const std::unique_ptr<GameLaunch> launch = launchJob(r, a.level, a.job);
    ASSERT_EQ(launch->startError(), "") << jobName(a.level, a.job);
    AutoPlayer nobody(launch->engine(), launch->driver(), *guide);
    const double bound = idleBound(r, a.level, a.job);
    const JobOutcome outcome = nobody.idle(kJobLimit);
    EXPECT_EQ(outcome.end, JobOutcome::End::Lost)
        << jobName(a.level, a.job) << " with nobody playing: " << describe(outcome);
    EXPECT_LE(outcome.gameSeconds, bound)
        << jobName(a.level, a.job) << " with nobody playing ends after its clock and patience";
  }
}

std::string restaurantName(int number) {
  static const char* const kNames[] = {"Burger", "Steak", "Mexican", "Seafood", "Bakery", "Asian"};
  if (number == 101) return "Summer";
  return kNames[number];
}

INSTANTIATE_TEST_SUITE_P(Restaurants, EveryLevel,
                         ::testing::Values(Restaurant{0, 1, 15, 4}, Restaurant{1, 16, 35, 18},
                                           Restaurant{2, 36, 55, 38}, Restaurant{3, 56, 95, 57},
                                           Restaurant{4, 96, 135, 98}, Restaurant{5, 136, 160, 137},
                                           Restaurant{101, 1, 30, 3, true}),
                         [](const auto& param) { return restaurantName(param.param.number); });

}  // namespace
