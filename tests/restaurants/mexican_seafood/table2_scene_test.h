#pragma once
// The "Table 2" scene as the game builds it, for a job of a level from the committed level data,
// played headless on virtual time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "restaurants/mexican_seafood/table2_level.h"
#include "restaurants/mexican_seafood/table2_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"

class Table2SceneTest : public restaurant_scene::SceneTest<Table2> {
 protected:
  // A fresh scene playing `job` of `level`, with every level before it played and `stored`
  // written before the build (bought upgrades, stored levels).
  void load(int level, const std::vector<std::pair<std::string, int>>& stored = {}, int job = 1) {
    prepare(level, job);
    if (HasFatalFailure()) return;
    for (const auto& [key, value] : stored) store.setInt(key, value);
    buildWith(buildTable2Scene);
    // The level's start; the kitchen takes taps once the first customer is on its way.
    ASSERT_TRUE(runUntil([&] { return table->customerCounter > 0; }, 5));
    engine.runFrame();
  }

  // The first object of that path ("Kitchen/Taco Stove"), active or not.
  platform::GameObject* object(const std::string& path) { return engine.findAny(path); }

  template <class T>
  T* at(const std::string& path) {
    platform::GameObject* o = object(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<T>() : nullptr;
  }

  // Taps `path` and lets `seconds` of game time pass.
  void tapAndWait(const std::string& path, double seconds = 0.2) {
    tap(object(path));
    engine.runFrames(int(seconds * platform::Engine::kFrameRate));
  }
};
