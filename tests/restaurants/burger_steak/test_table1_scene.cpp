// The "Table 1" scene as the game builds it: level 16 job 1 from the committed level data, played
// headless on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/level_data.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_level.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "restaurants/burger_steak/table1_stoves.h"

using platform::Engine;
using platform::GameObject;

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// What the level design table says about restaurant 1: the names of its unlock entries in order
// ("unlock U = name: items") and its introduction levels ("intro L = ...").
struct DesignSection {
  std::vector<std::string> unlockNames;
  std::vector<int> introLevels;
};

DesignSection restaurantOneDesign() {
  std::ifstream in(std::string(BRAZZO_SOURCE_ASSETS) + "/../tools/levels/levels.table");
  EXPECT_TRUE(in.good()) << "level design table not found";
  DesignSection d;
  bool inSection = false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inSection = trim(line) == "[restaurant 1]";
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

class Table1SceneTest : public ::testing::Test {
 protected:
  platform::PrefStore store;
  Engine engine;
  GameEconomy* economy = nullptr;
  Table1* table = nullptr;

  void SetUp() override { load(16); }

  // A fresh scene playing job 1 of `level`, with every level before it played.
  void load(int level) {
    platform::installPrefs(&store);
    Tutorial::isTutorialCall = false;
    Tutorial::isTutorialCall2 = false;
    Table1_SteakStove::stepSentWith.reset();
    Table1_RibsStove::stepSentWith.reset();
    platform::clearLogHistory();
    setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
    platform::random().seed(7);
    store.setInt(GameConstants::levelNumber, level - 1);

    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    engine.createObject("ProductsGame").addComponent<ProductsGame>();
    engine.endBuild();
    economy->start();
    ASSERT_TRUE(economy->loadGameData().ok());
    const LevelDataStatus job = economy->initializeData(level, 1);
    ASSERT_TRUE(job.ok()) << job.error;

    registerTable1Kinds();
    buildTable1Scene(engine);
    table = find<Table1>();
    ASSERT_NE(table, nullptr);
  }

  void TearDown() override {
    CupCakes::isCupCakeServing = false;
    engine.setTimeScale(1);
    platform::installPrefs(nullptr);
  }

  template <class T>
  T* find() {
    for (GameObject* root : engine.roots()) {
      auto found = root->getComponentsInChildren<T>(true);
      if (!found.empty()) return found.front();
    }
    return nullptr;
  }
  GameObject* object(const std::string& name) {
    for (GameObject* root : engine.roots()) {
      if (root->name() == name) return root;
      std::vector<GameObject*> todo = {root};
      while (!todo.empty()) {
        GameObject* o = todo.back();
        todo.pop_back();
        if (o->name() == name) return o;
        for (size_t i = 0; i < o->childCount(); ++i) todo.push_back(o->child(i));
      }
    }
    return nullptr;
  }

  Customer* waitingCustomer() {
    for (const auto& c : table->customerManager->customerOnTableList)
      if (c && c->isWaiting) return c.get();
    return nullptr;
  }

  bool runUntil(const std::function<bool()>& done, double seconds) {
    for (int f = 0; f < int(seconds * Engine::kFrameRate); ++f) {
      if (done()) return true;
      engine.runFrame();
    }
    return done();
  }

  void tap(GameObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(engine.tap(o).delivered) << o->path() << ": " << engine.tapRefusal(o);
    engine.runFrame();
  }
};

TEST_F(Table1SceneTest, LevelControllerFollowsTheDesignTable) {
  const DesignSection design = restaurantOneDesign();
  ASSERT_FALSE(design.introLevels.empty());
  EXPECT_EQ(table->tutorialLevel, 16);
  EXPECT_EQ(design.introLevels.front(), table->tutorialLevel);  // the first level unlocks nothing
  EXPECT_EQ(table->unlockItemTutorialLevels,
            std::vector<int>(design.introLevels.begin() + 1, design.introLevels.end()));
  ASSERT_EQ(table->unlockItemsbyLevel.size(), design.unlockNames.size());
  for (size_t i = 0; i < design.unlockNames.size(); ++i) {
    ASSERT_TRUE(table->unlockItemsbyLevel[i]) << i;
    EXPECT_EQ(lower(table->unlockItemsbyLevel[i]->name()), design.unlockNames[i]) << i;
  }
}

TEST_F(Table1SceneTest, FirstLevelStartsOnTheTutorialScheduleWithItsStations) {
  engine.runFrame();
  EXPECT_TRUE(table->isFirstLevelTutorial);
  EXPECT_EQ(table->levelNumber, 16);
  EXPECT_EQ(table->gpNumber, 1);
  // Level 16 shows the base kitchen; the add-ons come on their own levels.
  for (const char* shown : {"Steak Tray", "Ribs Tray", "Steak Stove", "Ribs Stove", "Steak Plate",
                            "Ribs Plate", "Juicer", "Cake Maker", "Juice Holder", "Cake Holder"})
    EXPECT_TRUE(object(shown) && object(shown)->activeInHierarchy()) << shown;
  for (const auto& item : table->unlockItemsbyLevel)
    EXPECT_FALSE(item->activeSelf()) << item->name();
  for (const char* locked : {"Steak Stove 1", "Ribs Stove 2"}) {
    auto* stove = object(locked)->getComponent<Table1_Stove>();
    EXPECT_TRUE(stove->isLocked) << locked;
  }

  // One customer, after the tutorial's short pause, with the level's first order list.
  EXPECT_EQ(table->customerCounter, 0);
  ASSERT_TRUE(runUntil([&] { return table->customerCounter > 0; }, 1.0));
  EXPECT_GE(engine.time(), 0.6 - 1e-6);
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  EXPECT_EQ(waitingCustomer()->orderId, economy->levelDataList.front());
  engine.runFrames(int(Engine::kFrameRate));
  EXPECT_EQ(table->customerCounter, 1);  // the next one waits for this one
  // Nothing of the scene's wiring is missing: the kitchen logs a missing piece when it meets one.
  for (const std::string& line : platform::logHistory()) ADD_FAILURE() << line;
}

TEST_F(Table1SceneTest, FirstCustomerIsServedASteakThroughTheTutorial) {
  ASSERT_TRUE(runUntil([&] { return waitingCustomer() != nullptr; }, 5));
  Customer* first = waitingCustomer();
  ASSERT_EQ(first->orderId, std::vector<std::string>{"T1_A1"});

  auto* tray = object("Steak Tray")->getComponent<Table1_Steak>();
  tap(tray->gameObject());
  ASSERT_TRUE(tray->itemClone);
  auto* piece = tray->itemClone->getComponent<CookingItem>();
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(runUntil([&] { return piece->isCooked; }, 10));
  EXPECT_FALSE(piece->isBurnt);
  tap(piece->gameObject());  // the piece goes onto the plate and is gone
  auto* plate = object("Steak Plate")->getComponent<Table1_SteakPlate>();
  EXPECT_TRUE(plate->isMainItemPlaced);
  tap(plate->gameObject());
  ASSERT_TRUE(runUntil([&] { return table->customersInOut > 0; }, 10));
  EXPECT_EQ(table->currentCoins, 5);
  EXPECT_EQ(table->serveDishes, 1);
  for (const std::string& line : platform::logHistory()) ADD_FAILURE() << line;
}

// Each add-on tray shows from the level that brings it (the level data's unlock number for it is
// the tray's place in unlockItemsbyLevel) and stays on the later levels.
class Table1SceneLevelTest : public Table1SceneTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {}
};

TEST_P(Table1SceneLevelTest, AddOnTraysShowFromTheirOwnLevel) {
  const int level = GetParam();
  load(level);
  if (HasFatalFailure()) return;
  engine.runFrame();
  const int bringsLevel[] = {18, 19, 20, 22};  // lettuce, corn, brown sauce, red sauce
  for (size_t i = 0; i < table->unlockItemsbyLevel.size(); ++i) {
    GameObject* tray = table->unlockItemsbyLevel[i].get();
    EXPECT_EQ(tray->activeSelf(), level >= bringsLevel[i]) << tray->name() << " on " << level;
  }
  const bool brings =
      std::find(std::begin(bringsLevel), std::end(bringsLevel), level) != std::end(bringsLevel);
  EXPECT_EQ(table->isUnlockItemTutorial, brings);
  for (const std::string& line : platform::logHistory()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Table1, Table1SceneLevelTest,
                         ::testing::Values(17, 18, 19, 20, 21, 22, 35));

}  // namespace
