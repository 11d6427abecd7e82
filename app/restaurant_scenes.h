#pragma once
// The restaurant scenes the game ships with, and which scene plays which restaurant.
#include <string>

#include "app/game_options.h"
#include "platform/engine.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_scene.h"

inline void registerRestaurantScenes(platform::Engine& engine, const GameOptions& /*options*/) {
  registerTable1Kinds();
  engine.registerScene(std::string(kTable1SceneName),
                       [](platform::Engine& e) { buildTable1Scene(e); });
}

// The scene of restaurant `gpNumber` (the level data's GP_NO); empty for one not built yet.
inline std::string restaurantSceneName(int gpNumber) {
  switch (gpNumber) {
    case 1:
      return std::string(kTable1SceneName);
    default:
      return {};
  }
}
