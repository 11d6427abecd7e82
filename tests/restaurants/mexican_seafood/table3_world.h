#pragma once
// The world the seafood kitchen's tests play in: the singletons, a level run of restaurant 3 that
// notes its side-target reports, and the stations of class S built beside it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/log.h"
#include "restaurants/mexican_seafood/table3_level.h"
#include "tests/kitchen/kitchen_fixture.h"

template <class S>
class Table3World : public ::testing::Test, public kitchen_fixture::KitchenWorld {
 protected:
  using RecordingTable = kitchen_fixture::RecordingTable<Table3>;
  RecordingTable* table = nullptr;
  std::unique_ptr<S> k;

  explicit Table3World(int level) : level_(level) {}

  void SetUp() override {
    platform::clearLogHistory();
    engine.beginBuild();
    addSingletons();
    economy->levelNumber = level_;
    economy->gpNumber = 3;
    table = addLevelRun<RecordingTable>();
    engine.endBuild();
    k = std::make_unique<S>(engine, table);
  }

  // The level start, and its first frame.
  void start() {
    table->UpgradeAllItems();
    engine.runFrame();
  }

 private:
  int level_;
};
