#pragma once
// The "summerSeason" scene as the game builds it, for a job of an event level from the committed
// event level data, played headless on virtual time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "restaurants/bakery_asian_summer/summer_kinds.h"
#include "restaurants/bakery_asian_summer/summer_scene.h"
#include "restaurants/bakery_asian_summer/summer_table.h"
#include "tests/kitchen/restaurant_scene_fixture.h"

namespace summer_fixture {

class SummerSceneTest : public restaurant_scene::SceneTest<Table_SS> {
 protected:
  // Job `job` of event level `level`, with `stored` written first (keys the level start reads).
  void load(int level, int job = 1, const std::vector<std::pair<std::string, int>>& stored = {}) {
    platform::installPrefs(&store);
    platform::clearLogHistory();
    platform::random().seed(7);
    store.setInt("LevelNumber", 15);
    store.setInt("LevelNumberEventTable", level - 1);
    for (const auto& [key, value] : stored) store.setInt(key, value);
    setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    engine.createObject("ProductsGame").addComponent<ProductsGame>();
    engine.endBuild();
    economy->start();
    ASSERT_TRUE(economy->loadEvent1Data().ok());
    const LevelDataStatus status = economy->initializeData(level, job);
    ASSERT_TRUE(status.ok()) << status.error;
    registerSummerKinds();
    buildWith(buildSummerScene);
  }

  // The object at `path` ("Kitchen/Ice Cream"), or null.
  platform::GameObject* at(const std::string& path) { return engine.findAny(path); }

  template <class T>
  T* at(const std::string& path) {
    platform::GameObject* o = at(path);
    return o ? o->getComponent<T>() : nullptr;
  }
};

}  // namespace summer_fixture
