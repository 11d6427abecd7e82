// Reading the level data assets into the level being played.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "data/level_data.h"
#include "platform/prefs.h"

namespace {

using Orders = std::vector<std::vector<std::string>>;
using Tree = nlohmann::ordered_json;

// Taken from the path the compiler was given for this source, so the fixtures are looked for
// beside it. With a relative path the result depends on the working directory.
const std::string kFixtures = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();

// A job record with every member; tests change what they need.
Tree record(int coins = 100, int key = 0) {
  // The JSON library turns a braced list into an object when each element is a pair that starts
  // with a string. Lists are therefore made with Tree::array, which leaves no doubt about the
  // kind.
  return Tree{{"Time", 0},
              {"Dishes", 0},
              {"Thumbs Up", 0},
              {"Coins", coins},
              {"Key", key},
              {"Customer Time", 40},
              {"Side Target Number", 0},
              {"GP_NO", 0},
              {"Unlock Items", Tree::array()},
              {"Customers", Tree::array({Tree{{"Order 1", "T0_A1"}}})}};
}

// A level of jobs given as records, each job being the list [record].
Tree level(std::vector<Tree> records) {
  Tree jobs = Tree::array();
  // Moving is fine because the vector is this function's own copy. Two records a and b become
  // [[a], [b]].
  for (auto& r : records) jobs.push_back(Tree::array({std::move(r)}));
  return jobs;
}

// An asset whose level table is the list [placeholder, levels...].
std::string asset(std::vector<Tree> levels) {
  // The placeholder takes index 0, so the first level passed in sits at index 1 and is selected as
  // level 1.
  Tree table = Tree::array({"placeholder"});
  for (auto& l : levels) table.push_back(std::move(l));
  // Handed over as text, because the economy object does its own parsing.
  return Tree{{"Levels", std::move(table)}}.dump();
}

// The current-level fields, to show that a failed selection leaves every one of them alone.
struct Fields {
  // A snapshot for comparing before and after. A current-level field added to the economy object
  // must be added here and in fieldsOf, or a failed selection could change it unnoticed.
  int levelNumber, subLevelNumber, targetTime, targetDishes, targetThumbsUp, targetCoins,
      targetKeys, keyNumber, targetCustomerTime, sideTarget, gpNumber, totalCustomerOfLevel;
  std::vector<int> unlockItemNumbers;
  Orders levelDataList;
  bool operator==(const Fields&) const = default;
};

// The values are matched to the members by position, and most are plain ints, so the compiler will
// not notice two that are swapped.
Fields fieldsOf(const GameEconomy& e) {
  return {e.levelNumber,        e.subLevelNumber, e.targetTime, e.targetDishes,
          e.targetThumbsUp,     e.targetCoins,    e.targetKeys, e.keyNumber,
          e.targetCustomerTime, e.sideTarget,     e.gpNumber,   e.totalCustomerOfLevel,
          e.unlockItemNumbers,  e.levelDataList};
}

::testing::AssertionResult ok(const LevelDataStatus& status) {
  // Carries the status text into the test output, so a failed ASSERT_TRUE(ok(...)) shows the
  // loader's own message instead of just "false".
  if (status.ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << status.error;
}

// Level text reaches the economy object either from files, through start, or by direct assignment
// to readerJsonData. A load call then parses one map and initializeData copies one job into the
// current-level fields, which the tests inspect. The assets folder is a setting outside the
// object, so TearDown puts it back even when an ASSERT ends a test early.
class LevelDataTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::installPrefs(&store_); }
  void TearDown() override { setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS); }

  // Parses `text` as the main map and selects a job.
  LevelDataStatus select(const std::string& text, int level, int job) {
    economy_.readerJsonData[0] = text;
    // The load's status is dropped on purpose: after a text that does not parse, initializeData
    // fails as well, so its status is enough for the caller.
    economy_.loadGameData();
    return economy_.initializeData(level, job);
  }

  platform::PrefStore store_;
  GameEconomy economy_;
};

TEST_F(LevelDataTest, FixtureAssetsMixListsAndObjectsAtEveryDepth) {
  // Has to come before start and the load, so that the texts come from the fixtures and not from
  // the real assets.
  setLevelAssetsFolder(kFixtures);
  economy_.start();

  ASSERT_TRUE(ok(economy_.loadGameData()));
  ASSERT_TRUE(ok(economy_.initializeData(1, 2)));  // level object, job list, root object
  EXPECT_EQ(economy_.levelNumber, 1);
  // Jobs are asked for from 1 but kept from 0, so job 2 is stored as 1.
  EXPECT_EQ(economy_.subLevelNumber, 1);
  EXPECT_EQ(economy_.targetTime, 0);
  EXPECT_EQ(economy_.targetDishes, 12);
  EXPECT_EQ(economy_.targetThumbsUp, 0);
  EXPECT_EQ(economy_.targetCoins, 0);
  // This is the "Key" of the chosen job itself, while keyNumber below is the index of a keyed job
  // found by going through the whole level.
  EXPECT_EQ(economy_.targetKeys, 1);
  EXPECT_EQ(economy_.keyNumber, 1);  // keys 0, 1, 0
  EXPECT_EQ(economy_.targetCustomerTime, 35);
  EXPECT_EQ(economy_.sideTarget, 1);
  EXPECT_EQ(economy_.gpNumber, 0);
  EXPECT_TRUE(economy_.unlockItemNumbers.empty());
  // Orders go by their number, whatever their place in the text.
  EXPECT_EQ(economy_.levelDataList,
            (Orders{{"T0_B1"}, {"T0_A1", "T0_B2"}, {"T0_B2", "T0_B1", "T0_A1"}}));
  EXPECT_EQ(economy_.totalCustomerOfLevel, 3);

  ASSERT_TRUE(ok(economy_.initializeData(2, 3)));  // level list, job objects
  EXPECT_EQ(economy_.levelNumber, 2);
  EXPECT_EQ(economy_.subLevelNumber, 2);
  EXPECT_EQ(economy_.targetTime, 90);
  EXPECT_EQ(economy_.targetCoins, 200);
  EXPECT_EQ(economy_.keyNumber, 2);  // keys 1, 0, 1: the last one wins
  EXPECT_EQ(economy_.sideTarget, 2);
  EXPECT_EQ(economy_.gpNumber, 1);
  EXPECT_EQ(economy_.unlockItemNumbers, (std::vector<int>{7}));
  EXPECT_EQ(economy_.levelDataList, (Orders{{"T1_B1", "T1_D1"}, {"T1_C1"}}));

  ASSERT_TRUE(ok(economy_.initializeData(2, 1)));
  EXPECT_EQ(economy_.unlockItemNumbers, (std::vector<int>{3, 1}));
  EXPECT_EQ(economy_.levelDataList, (Orders{{"T1_A1"}}));

  // The job selected just before had one customer and two unlock items. Empty lists here show that
  // a selection replaces the old contents and does not append to them.
  ASSERT_TRUE(ok(economy_.initializeData(2, 2)));  // an empty customer list
  EXPECT_TRUE(economy_.levelDataList.empty());
  EXPECT_EQ(economy_.totalCustomerOfLevel, 0);
  EXPECT_TRUE(economy_.unlockItemNumbers.empty());

  // The event map: list root, level table an object. Its level has no keyed job, so keyNumber
  // keeps what the main-map level set.
  ASSERT_TRUE(ok(economy_.initializeData(1, 2)));
  // Level 1 of the main map was selected again just above, which moved keyNumber from 2 back to 1.
  // That is the value the event level must leave alone. The load replaces the tree held in
  // orderData, as its path shows.
  ASSERT_TRUE(ok(economy_.loadEvent1Data()));
  EXPECT_EQ(economy_.orderData->path(), "Event 1");
  ASSERT_TRUE(ok(economy_.initializeData(1, 3)));
  EXPECT_EQ(economy_.gpNumber, 101);
  EXPECT_EQ(economy_.targetCoins, 80);
  EXPECT_EQ(economy_.levelDataList, (Orders{{"TC_A1", "TC_B1"}}));
  EXPECT_EQ(economy_.keyNumber, 1);
}

TEST_F(LevelDataTest, LevelIsAtItsOwnNumberAndJobAtNumberMinusOne) {
  std::vector<Tree> levels;
  for (int l = 1; l <= 7; ++l) {
    std::vector<Tree> jobs;
    // The coins name the place: level 7 job 2 carries 72. Being off by one in the level would give
    // 62, and in the job 71 or 73.
    for (int j = 1; j <= 3; ++j) jobs.push_back(record(l * 10 + j, j == 3 ? 1 : 0));
    levels.push_back(level(std::move(jobs)));
  }
  const std::string text = asset(std::move(levels));
  for (auto [l, j] : std::initializer_list<std::pair<int, int>>{{7, 2}, {1, 1}, {4, 3}}) {
    ASSERT_TRUE(ok(select(text, l, j)));
    EXPECT_EQ(economy_.targetCoins, l * 10 + j) << "level " << l << " job " << j;
    EXPECT_EQ(economy_.levelNumber, l);
    EXPECT_EQ(economy_.subLevelNumber, j - 1);
  }
}

TEST_F(LevelDataTest, KeyNumberIsTheLastKeyedJobAndStaysWhenNoneIsKeyed) {
  struct Case {
    std::vector<int> keys;
    int before;
    int expected;
  };
  // The expected number is a zero-based index: keys 1, 0, 1 give 2. Without a key the earlier
  // value stays, even the 2 of the last case, which lies past the end of a level with two jobs.
  for (const Case& c : {Case{{0, 1, 0}, 7, 1}, Case{{1, 0, 1}, 7, 2}, Case{{1, 0, 0}, 7, 0},
                        Case{{0, 0, 0}, 7, 7}, Case{{0, 0}, 2, 2}}) {
    std::vector<Tree> jobs;
    for (int k : c.keys) jobs.push_back(record(100, k));
    economy_.keyNumber = c.before;
    // Job 1 is selected in every case, so the differing results come from the scan of the level
    // and not from the choice of job.
    ASSERT_TRUE(ok(select(asset({level(std::move(jobs))}), 1, 1)));
    EXPECT_EQ(economy_.keyNumber, c.expected) << ::testing::PrintToString(c.keys);
  }
}

TEST_F(LevelDataTest, TargetsAreReadAsTheyStand) {
  Tree r = record(0);
  r["Dishes"] = 12;
  r["Thumbs Up"] = 3;
  r["Coins"] = 0;
  r["Side Target Number"] = 3;
  r["GP_NO"] = 101;
  // The point survives the dump to text, so the loader meets a floating-point number and must
  // accept it by its value. A real fraction such as 2.5 is refused, as the table of faults below
  // shows.
  r["Time"] = 5.0;  // a whole number written with a point is still whole
  ASSERT_TRUE(ok(select(asset({level({r})}), 1, 1)));
  EXPECT_EQ(economy_.targetTime, 5);
  EXPECT_EQ(economy_.targetDishes, 12);
  EXPECT_EQ(economy_.targetThumbsUp, 3);
  EXPECT_EQ(economy_.targetCoins, 0);
  EXPECT_EQ(economy_.sideTarget, 3);
  EXPECT_EQ(economy_.gpNumber, 101);
}

// A level button tap loads the tree again: the same text keeps its parse, a changed text (or a
// text that no longer parses) is read afresh.
TEST_F(LevelDataTest, LoadingAgainReadsAChangedTextAfresh) {
  ASSERT_TRUE(ok(select(asset({level({record(55, 0)})}), 1, 1)));
  EXPECT_EQ(economy_.targetCoins, 55);
  ASSERT_TRUE(ok(select(asset({level({record(55, 0)})}), 1, 1)));
  EXPECT_EQ(economy_.targetCoins, 55);
  // Same length as the text before, with only 55 turned into 66, so comparing lengths would not be
  // enough to notice the change.
  ASSERT_TRUE(ok(select(asset({level({record(66, 0)})}), 1, 1)));
  EXPECT_EQ(economy_.targetCoins, 66);
  economy_.readerJsonData[0] = "{ not json";
  EXPECT_FALSE(economy_.loadGameData().ok());
  // The level with 66 coins was readable a moment ago. After a failed load it must not be served
  // from the old tree.
  EXPECT_FALSE(economy_.initializeData(1, 1).ok());
}

// Every fault leaves the previous level in place and names where it is.
TEST_F(LevelDataTest, BadDataLeavesThePreviousLevelAndNamesThePlace) {
  // A good level first, from another asset, so that "untouched" is visible in every field.
  economy_.readerJsonData[1] = asset({level({record(55, 0), record(66, 1)})});
  // The good level lives in slot 1, which the event map reads, while the faulty texts below go
  // into slot 0. Job 2 leaves 66 coins as the value to protect.
  ASSERT_TRUE(ok(economy_.loadEvent1Data()));
  ASSERT_TRUE(ok(economy_.initializeData(1, 2)));
  economy_.keyNumber = 9;  // also shows that a failure does not touch the key scan's result
  const Fields before = fieldsOf(economy_);

  // Spoils one member of an otherwise good record. Its 300 coins differ from the 66 already in
  // place, so a copy made before the fault was found would show.
  auto with = [](const char* member, Tree value) {
    Tree r = record(300, 1);
    r[member] = std::move(value);
    return r;
  };
  Tree missingGp = record(300, 1);
  missingGp.erase("GP_NO");
  Tree gap = record(300, 1);
  // Customer 1 is sound and customer 2 has two members, numbered 1 and 3. Orders are looked up by
  // number, so the fault must be reported as a missing "Order 2" of customer 2.
  gap["Customers"] =
      Tree::array({Tree{{"Order 1", "T0_A1"}}, Tree{{"Order 1", "T0_A1"}, {"Order 3", "T0_B1"}}});
  Tree extra = record(300, 1);
  // Two members call for "Order 1" and "Order 2". The stray "Note" is therefore reported through
  // the order that is missing, not by its own name.
  extra["Customers"] = Tree::array({Tree{{"Order 1", "T0_A1"}, {"Note", "T0_B1"}}});
  Tree notString = record(300, 1);
  notString["Customers"] = Tree::array({Tree{{"Order 1", 5}}});
  Tree notObject = record(300, 1);
  notObject["Customers"] = Tree::array({"T0_A1"});
  // Used as job 3 while job 1 is the one selected: the key scan visits the other jobs too, so a
  // fault there also stops the selection.
  Tree keyless = record(300, 1);
  keyless.erase("Key");

  struct Case {
    std::string name;
    std::string text;
    // Both count from 1. Level 0 must be refused outright, since index 0 of the table does exist
    // and holds the placeholder.
    int level, job;
    // Pieces that must each occur in the message, in any order, so the wording between them is
    // free to change.
    std::vector<std::string> says;
  };
  const std::vector<Case> cases = {
      {"bad text", "{\"Levels\": [", 1, 1, {"GameData", "not valid JSON", "line 1"}},
      {"empty text", "", 1, 1, {"GameData", "not valid JSON"}},
      {"no level table", "[]", 1, 1, {"GameData", "level 1", "job 1", "no level table"}},
      {"level past the end",
       asset({level({record()})}),
       2,
       1,
       {"GameData", "level 2", "ends at level 1"}},
      {"level 0 is no level", asset({level({record()})}), 0, 1, {"level 0", "no such level"}},
      {"job past the end",
       asset({level({record(), record()})}),
       1,
       3,
       {"level 1", "job 3", "has 2 jobs"}},
      {"job 0", asset({level({record()})}), 1, 0, {"job 0", "no such job"}},
      {"missing member",
       asset({level({missingGp})}),
       1,
       1,
       {"level 1", "job 1", "\"GP_NO\"", "no such member"}},
      {"text for a number",
       asset({level({with("Coins", "300")})}),
       1,
       1,
       {"\"Coins\"", "a string"}},
      {"fraction", asset({level({with("Time", 2.5)})}), 1, 1, {"\"Time\"", "whole number"}},
      {"unlock items not a list",
       asset({level({with("Unlock Items", 3)})}),
       1,
       1,
       {"\"Unlock Items\"", "not a list"}},
      {"unlock item not a number",
       asset({level({with("Unlock Items", Tree::array({1, "x"}))})}),
       1,
       1,
       {"\"Unlock Items\"", "a string"}},
      {"customers not a list",
       asset({level({with("Customers", Tree::object())})}),
       1,
       1,
       {"\"Customers\"", "not a list"}},
      {"gap in the orders",
       asset({level({gap})}),
       1,
       1,
       {"job 1", "\"Order 2\" of customer 2", "no such member"}},
      {"member that is no order", asset({level({extra})}), 1, 1, {"\"Order 2\" of customer 1"}},
      {"order id not a string",
       asset({level({notString})}),
       1,
       1,
       {"\"Order 1\" of customer 1", "found the number 5"}},
      {"customer not an object",
       asset({level({notObject})}),
       1,
       1,
       {"customer 1", "not an object"}},
      {"another job lacks its key",
       asset({level({record(), record(), keyless})}),
       1,
       1,
       {"level 1", "job 1", "\"Key\" of job 3"}},
      {"job record not an object",
       asset({Tree::array({Tree::array({Tree::array({1})})})}),
       1,
       1,
       {"job record", "not an object"}},
      {"level not a list or object", asset({Tree(4)}), 1, 1, {"level 1", "the level"}},
  };
  // The same object goes through all the cases, so each one also runs on whatever the failure
  // before it left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    economy_.readerJsonData[0] = c.text;
    LevelDataStatus load = economy_.loadGameData();
    // Called even when the load has failed, because a caller that ignores the load's status must
    // still get an error and keep the old level.
    LevelDataStatus status = economy_.initializeData(c.level, c.job);
    EXPECT_FALSE(status.ok());
    for (const std::string& fragment : c.says) {
      EXPECT_NE(status.error.find(fragment), std::string::npos)
          << "\"" << fragment << "\" not in: " << status.error;
    }
    EXPECT_NE(status.error.find("not started"), std::string::npos) << status.error;
    EXPECT_EQ(fieldsOf(economy_), before);
    // A text that does not parse is reported by the load too, and the tree of the event map
    // is forgotten rather than read in its place.
    if (!load.ok()) {
      EXPECT_FALSE(economy_.orderData.has_value());
    }
  }
}

TEST_F(LevelDataTest, MissingAssetIsReportedWhenItsMapIsOpened) {
  setLevelAssetsFolder(kFixtures + "/nowhere");
  // Returns no status, so the unreadable file comes to light only with the load that follows.
  economy_.start();
  LevelDataStatus load = economy_.loadGameData();
  ASSERT_FALSE(load.ok());
  EXPECT_NE(load.error.find("GameData"), std::string::npos) << load.error;
  EXPECT_NE(load.error.find("cannot read"), std::string::npos) << load.error;
  EXPECT_NE(load.error.find("nowhere/levels/GameData.json"), std::string::npos) << load.error;

  const Fields before = fieldsOf(economy_);
  LevelDataStatus status = economy_.initializeData(1, 1);
  EXPECT_FALSE(status.ok());
  // The selection repeats the reason the load gave, so the cause is still known to a caller that
  // looks only at this status.
  EXPECT_NE(status.error.find("cannot read"), std::string::npos) << status.error;
  EXPECT_EQ(fieldsOf(economy_), before);
}

TEST_F(LevelDataTest, NothingLoadedYetIsAnErrorNotACrash) {
  // Neither start nor a load has run, so there is no tree to select from.
  LevelDataStatus status = economy_.initializeData(1, 1);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.error.find("No level data"), std::string::npos) << status.error;
}

TEST(LevelAssetPath, FollowsTheAssetsFolder) {
  EXPECT_EQ(levelAssetsFolder(), BRAZZO_SOURCE_ASSETS);
  // The asset name goes into the path as it is, blank included.
  EXPECT_EQ(levelAssetPath("Event 1"), std::string(BRAZZO_SOURCE_ASSETS) + "/levels/Event 1.json");
  setLevelAssetsFolder("/tmp/x");
  EXPECT_EQ(levelAssetPath("GameData"), "/tmp/x/levels/GameData.json");
  // There is no fixture here to restore the folder, and later tests in the same process would
  // otherwise look under the changed one. The checks above are EXPECTs, so this line is reached
  // even when one of them fails.
  setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
}

}  // namespace
