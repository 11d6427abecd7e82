#pragma once
// What the restaurant scene tests share: a level loaded from the committed level data, a scene
// built on it and played headless on virtual time, what the level design table says about a
// restaurant, and the level data checked against a built scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/level_data.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/maker.h"
#include "kitchen/rescue_items.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "tools/level_check.h"
#include "tools/scene_facts.h"

namespace restaurant_scene {

using SceneBuild = void (*)(platform::Engine&);

inline std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

inline std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// What the level design table says about one restaurant: the names of its unlock entries in order
// ("unlock U = name: items") and its introduction levels ("intro L = ...").
struct DesignSection {
  std::vector<std::string> unlockNames;
  std::vector<int> introLevels;
};

inline DesignSection restaurantDesign(int gpNumber) {
  std::ifstream in(BRAZZO_LEVEL_TABLE);
  EXPECT_TRUE(in.good()) << "level design table not found";
  const std::string section = "[restaurant " + std::to_string(gpNumber) + "]";
  DesignSection d;
  bool inSection = false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inSection = trim(line) == section;
      continue;
    }
    if (!inSection) continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::istringstream key(line.substr(0, eq));
    std::string word;
    int number = -1;
    key >> word >> number;
    if (word == "unlock") {
      EXPECT_EQ(number, int(d.unlockNames.size())) << line;
      const std::string value = line.substr(eq + 1);
      d.unlockNames.push_back(lower(trim(value.substr(0, value.find(':')))));
    } else if (word == "intro") {
      d.introLevels.push_back(number);
    }
  }
  return d;
}

// The game economy and the recipe book a restaurant scene needs, outside the scene, with job
// `job` of `level` loaded from the committed level data. Check HasFatalFailure() after.
inline void loadEconomy(platform::Engine& engine, int level, int job, GameEconomy** out) {
  setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
  engine.beginBuild();
  auto* economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
  engine.createObject("ProductsGame").addComponent<ProductsGame>();
  engine.endBuild();
  *out = economy;
  economy->start();
  ASSERT_TRUE(economy->loadGameData().ok());
  const LevelDataStatus status = economy->initializeData(level, job);
  ASSERT_TRUE(status.ok()) << status.error;
}

template <class T>
T* findComponent(const platform::Engine& engine) {
  for (platform::GameObject* root : engine.roots()) {
    auto found = root->getComponentsInChildren<T>(true);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

// A restaurant scene whose level controller is a `Level`, played on a fresh run.
template <class Level>
class SceneTest : public ::testing::Test {
 protected:
  platform::PrefStore store;
  platform::Engine engine;
  GameEconomy* economy = nullptr;
  Level* table = nullptr;

  // Prepares the economy for job `job` of `level`, with every level before it played.
  void prepare(int level, int job = 1) {
    platform::installPrefs(&store);
    Tutorial::isTutorialCall = false;
    Tutorial::isTutorialCall2 = false;
    platform::clearLogHistory();
    platform::random().seed(7);
    store.setInt(GameConstants::levelNumber, level - 1);
    loadEconomy(engine, level, job, &economy);
  }

  void buildWith(SceneBuild build) {
    build(engine);
    table = find<Level>();
    ASSERT_NE(table, nullptr);
  }

  void TearDown() override {
    CupCakes::isCupCakeServing = false;
    engine.setTimeScale(1);
    platform::installPrefs(nullptr);
  }

  template <class T>
  T* find() {
    return findComponent<T>(engine);
  }

  Customer* waitingCustomer() {
    for (const auto& c : table->customerManager->customerOnTableList)
      if (c && c->isWaiting) return c.get();
    return nullptr;
  }

  bool runUntil(const std::function<bool()>& done, double seconds) {
    for (int f = 0; f < int(seconds * platform::Engine::kFrameRate); ++f) {
      if (done()) return true;
      engine.runFrame();
    }
    return done();
  }

  void tap(platform::GameObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(engine.tap(o).delivered) << o->path() << ": " << engine.tapRefusal(o);
    engine.runFrame();
  }

  // The level controller follows the design table's section of restaurant `gpNumber`: its first
  // introduction level is the tutorial level, the others are the unlock-item tutorial levels, and
  // the unlock items carry the unlock entries' names in order.
  void expectFollowsDesignTable(int gpNumber) {
    const DesignSection design = restaurantDesign(gpNumber);
    ASSERT_FALSE(design.introLevels.empty());
    EXPECT_EQ(design.introLevels.front(), table->tutorialLevel);
    EXPECT_EQ(table->unlockItemTutorialLevels,
              std::vector<int>(design.introLevels.begin() + 1, design.introLevels.end()));
    ASSERT_EQ(table->unlockItemsbyLevel.size(), design.unlockNames.size());
    for (size_t i = 0; i < design.unlockNames.size(); ++i) {
      ASSERT_TRUE(table->unlockItemsbyLevel[i]) << i;
      EXPECT_EQ(lower(table->unlockItemsbyLevel[i]->name()), design.unlockNames[i]) << i;
    }
  }

  // Nothing of the scene's wiring is missing: the kitchen logs a missing piece when it meets one.
  // `expected` lets through the lines a healthy level writes anyway.
  void expectCleanLog(const std::function<bool(const std::string&)>& expected = {}) {
    for (const std::string& line : platform::logHistory())
      if (!expected || !expected(line)) ADD_FAILURE() << line;
  }
};

// What the built scene says of restaurant `gpNumber` (levels::factsOfScene), then `change`; every
// other restaurant comes from the design table.
class SceneFacts : public levels::SceneFactsSource {
 public:
  SceneFacts(const levels::LevelTable& table, const Table& scene, int gpNumber,
             std::function<void(levels::RestaurantFacts&)> change = {})
      : fromTable_(table), scene_(scene), gpNumber_(gpNumber), change_(std::move(change)) {}

  std::optional<levels::RestaurantFacts> facts(int gpNumber) const override {
    std::optional<levels::RestaurantFacts> f = fromTable_.facts(gpNumber);
    if (!f || gpNumber != gpNumber_) return f;
    *f = levels::factsOfScene(scene_, *f);
    if (change_) change_(*f);
    return f;
  }

 private:
  levels::TableFacts fromTable_;
  const Table& scene_;
  int gpNumber_;
  std::function<void(levels::RestaurantFacts&)> change_;
};

// The shipped level data checked against a scene built for job 1 of a level.
template <class Level>
class LevelDataTest : public ::testing::Test {
 protected:
  platform::PrefStore store;
  platform::Engine engine;
  levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  Level* scene = nullptr;

  void buildScene(int level, SceneBuild build) {
    platform::installPrefs(&store);
    GameEconomy* economy = nullptr;
    loadEconomy(engine, level, 1, &economy);
    if (HasFatalFailure()) return;
    build(engine);
    scene = findComponent<Level>(engine);
    ASSERT_NE(scene, nullptr);
    engine.runFrame();  // the level start: every tray names its ingredient
  }
  void TearDown() override { platform::installPrefs(nullptr); }

  std::string faultsWith(const levels::SceneFactsSource& facts) {
    const levels::CheckSetup setup = levels::setupFor(table, levels::MapKind::kMain, facts);
    std::string out;
    for (const levels::LevelFault& f :
         levels::checkLevelAssetText(readLevelAssetText(setup.assetName), setup))
      out += f.text() + "\n";
    return out;
  }
};

}  // namespace restaurant_scene
