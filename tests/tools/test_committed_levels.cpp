// The two level assets that ship with the game: they load, every job unpacks, the validator
// finds nothing, and they are what the design table gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_economy.h"
#include "data/level_data.h"
#include "tools/level_check.h"

namespace {

const levels::LevelTable& committedTable() {
  static const levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  return table;
}

std::string faultsText(const std::vector<levels::LevelFault>& faults) {
  std::string out;
  for (const auto& f : faults) out += f.text() + "\n";
  return out;
}

TEST(CommittedLevels, TheTableCoversBothMapsAndIsSound) {
  const levels::LevelTable& table = committedTable();
  ASSERT_NE(table.map(levels::MapKind::kMain), nullptr);
  ASSERT_NE(table.map(levels::MapKind::kEvent), nullptr);
  EXPECT_EQ(table.map(levels::MapKind::kMain)->lastLevel, 160);
  EXPECT_EQ(table.map(levels::MapKind::kEvent)->lastLevel, 30);
  const auto faults = levels::checkLevelTable(table, "levels.table");
  EXPECT_TRUE(faults.empty()) << faultsText(faults);
}

TEST(CommittedLevels, EveryJobOfEveryLevelUnpacks) {
  setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
  GameEconomy economy;
  economy.start();

  ASSERT_TRUE(economy.loadGameData().ok());
  for (int level = 1; level <= 160; ++level) {
    for (int job = 1; job <= 3; ++job) {
      const LevelDataStatus status = economy.initializeData(level, job);
      ASSERT_TRUE(status.ok()) << status.error;
      EXPECT_EQ(economy.gpNumber, *levels::mainMapRestaurant(level)) << level;
      EXPECT_GT(economy.totalCustomerOfLevel, 0) << level << "-" << job;
    }
  }
  EXPECT_FALSE(economy.initializeData(161, 1).ok());

  ASSERT_TRUE(economy.loadEvent1Data().ok());
  for (int level = 1; level <= 30; ++level) {
    for (int job = 1; job <= 3; ++job) {
      const LevelDataStatus status = economy.initializeData(level, job);
      ASSERT_TRUE(status.ok()) << status.error;
      EXPECT_EQ(economy.gpNumber, 101);
    }
  }
  EXPECT_FALSE(economy.initializeData(31, 1).ok());
}

TEST(CommittedLevels, TheValidatorFindsNothing) {
  const levels::LevelTable& table = committedTable();
  const levels::TableFacts facts(table);
  for (const levels::MapKind kind : {levels::MapKind::kMain, levels::MapKind::kEvent}) {
    const levels::CheckSetup setup = levels::setupFor(table, kind, facts);
    const auto faults = levels::checkLevelAssetText(readLevelAssetText(setup.assetName), setup);
    EXPECT_TRUE(faults.empty()) << faultsText(faults);
  }
}

TEST(CommittedLevels, TheGeneratorGivesTheSameBytesEveryTime) {
  const levels::LevelTable& table = committedTable();
  for (const levels::MapKind kind : {levels::MapKind::kMain, levels::MapKind::kEvent}) {
    const std::string once = levels::generateLevelAsset(table, kind);
    EXPECT_EQ(once, levels::generateLevelAsset(table, kind));
    // A second reading of the same table gives the same bytes too.
    EXPECT_EQ(once, levels::generateLevelAsset(levels::loadLevelTable(BRAZZO_LEVEL_TABLE), kind));
  }
}

// The shape of play the table promises, read back from the committed main map.
TEST(CommittedLevels, ClocksSideTargetsAndDishTutorialsComeWhereTheTableSays) {
  const levels::LevelTable& table = committedTable();
  const platform::Json asset = platform::Json::parse(readLevelAssetText("GameData"), "GameData");
  int clocked = 0;
  for (int level = 1; level <= 160; ++level) {
    bool clock = false;
    for (int job = 1; job <= 3; ++job) {
      const LevelJob j = readLevelJob(asset, level, job);
      clock |= j.targetTime > 0;
      if (level < 6) {
        EXPECT_EQ(j.sideTarget, 0) << level;
      }
      if (level >= 136) {
        EXPECT_NE(j.sideTarget, 2) << level;  // nothing reports a burn there
      }
    }
    clocked += clock;
  }
  EXPECT_GE(clocked, 30);
  EXPECT_LE(clocked, 50);

  // Each dish tutorial level opens with a customer who orders the dish it teaches.
  for (const levels::RestaurantDesign& r : table.restaurants) {
    if (r.map != levels::MapKind::kMain) continue;
    for (const levels::Introduction& in : r.introductions) {
      const LevelJob j = readLevelJob(asset, in.level, 1);
      ASSERT_FALSE(j.levelDataList.empty());
      EXPECT_EQ(j.levelDataList[0].front(), in.dishes.front()) << in.level;
      EXPECT_EQ(j.unlockItemNumbers, in.unlocks) << in.level;
    }
  }
  // Guacamole's level opens with the taco that its hints build.
  EXPECT_EQ(readLevelJob(asset, 42, 1).levelDataList[0], std::vector<std::string>{"T2_A5"});
}

}  // namespace
