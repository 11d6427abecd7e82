#pragma once
// The restaurant scenes the game ships with, and which scene plays which restaurant.
#include <string>

#include "app/game_options.h"
#include "platform/engine.h"
#include "progression/level_boosts_panel.h"
#include "restaurants/bakery_asian_summer/summer_kinds.h"
#include "restaurants/bakery_asian_summer/summer_scene.h"
#include "restaurants/bakery_asian_summer/table4_scene.h"
#include "restaurants/bakery_asian_summer/table5_scene.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_scene.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "restaurants/mexican_seafood/table2_scene.h"
#include "restaurants/mexican_seafood/table3_kinds.h"
#include "restaurants/mexican_seafood/table3_scene.h"

inline void registerRestaurantScenes(platform::Engine& engine, const GameOptions& options) {
  registerTable0Kinds();
  registerTable1Kinds();
  registerSummerKinds();
  registerTable3Kinds();
  // "Table 0" holds the burger kitchen of the Table00 classes; `--burger-kitchen classic` builds
  // the same scene from the Table0 classes instead.
  // Every level scene also holds the booster panel, which spends the boosters chosen on the map
  // when the level starts and offers them in the pause dialog.
  if (options.classicBurgerKitchen)
    engine.registerScene(std::string(kTable0SceneName), [](platform::Engine& e) {
      buildTable0ClassicScene(e);
      addLevelBoostsPanel(e);
    });
  else
    engine.registerScene(std::string(kTable0SceneName), [](platform::Engine& e) {
      buildTable0Scene(e);
      addLevelBoostsPanel(e);
    });
  engine.registerScene(std::string(kTable1SceneName), [](platform::Engine& e) {
    buildTable1Scene(e);
    addLevelBoostsPanel(e);
  });
  engine.registerScene(std::string(kTable2SceneName), [](platform::Engine& e) {
    buildTable2Scene(e);
    addLevelBoostsPanel(e);
  });
  engine.registerScene(std::string(kTable4SceneName), [](platform::Engine& e) {
    buildTable4Scene(e);
    addLevelBoostsPanel(e);
  });
  // The event map's restaurant, a pack scene: reached through the event map and the loading scene.
  engine.registerScene(std::string(kSummerSceneName), [](platform::Engine& e) {
    buildSummerScene(e);
    addLevelBoostsPanel(e);
  });
  // Shipped as a content pack: the loading scene opens it once its pack is here.
  engine.registerScene(std::string(kTable5SceneName), [](platform::Engine& e) {
    buildTable5Scene(e);
    addLevelBoostsPanel(e);
  });
  // The seafood kitchen ships as a content pack: the map opens it only once the pack is there.
  engine.registerScene(std::string(kTable3SceneName), [](platform::Engine& e) {
    buildTable3Scene(e);
    addLevelBoostsPanel(e);
  });
}

// The scene of restaurant `gpNumber` (the level data's GP_NO); empty for one not built yet.
inline std::string restaurantSceneName(int gpNumber) {
  switch (gpNumber) {
    case 0:
      return std::string(kTable0SceneName);
    case 1:
      return std::string(kTable1SceneName);
    case 2:
      return std::string(kTable2SceneName);
    case 4:
      return std::string(kTable4SceneName);
    case 101:
      return std::string(kSummerSceneName);
    case 5:
      return std::string(kTable5SceneName);
    case 3:
      return std::string(kTable3SceneName);
    default:
      return {};
  }
}
