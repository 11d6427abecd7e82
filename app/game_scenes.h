#pragma once
// The one seam between the executable and the game: which scenes exist, which comes first, and
// what happens once it stands.
//
// A launch starts on the start-up road: the consent gate, then "singletonScene" (the objects that
// live for the whole run), then the main menu. The developer start `--play LEVEL:JOB` starts in
// "singletonScene" instead, which then stays put: the job is read from the level data and its
// restaurant opens.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/game_options.h"
#include "app/map_scenes.h"
#include "app/restaurant_scenes.h"
#include "data/game_economy.h"
#include "data/level_data.h"
#include "platform/engine.h"
#include "shell/startup_scenes.h"

// Registers every scene builder of the game on the engine, and reads the language tables.
inline void registerGameScenes(platform::Engine& engine, const GameOptions& options) {
  setLevelAssetsFolder(options.dataDir.string());
  startLocalization(options.dataDir / "localization");
  StartupSettings startup;
  startup.handOverToMenu = !options.play;
  startup.saveDir = options.saveDir;
  registerStartupScenes(engine, startup);
  registerRestaurantScenes(engine, options);
  registerMapScenes(engine, options);
}

// The scene the game starts in.
inline std::string firstSceneName(const GameOptions& options) {
  return std::string(options.play ? kSingletonSceneName : kConsentGateSceneName);
}

// Runs once the first scene is built. With --play: lets the persistent objects start (the economy
// reads the level texts then), reads the job and opens its restaurant. Returns the exit status
// when the run cannot go on (the reason is on `err`), nothing when it can.
inline std::optional<int> startFirstLevel(platform::Engine& engine, const GameOptions& options,
                                          std::ostream& err) {
  if (!options.play) return std::nullopt;
  engine.runFrame();
  GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    err << "brazzo: the game economy did not start\n";
    return 2;
  }
  LevelDataStatus status = economy->loadGameData();
  if (status) status = economy->initializeData(options.play->level, options.play->job);
  if (!status) {
    err << "brazzo: " << status.error << '\n';
    return 2;
  }
  const std::string scene = restaurantSceneName(economy->gpNumber);
  if (scene.empty()) {
    err << "brazzo: restaurant " << economy->gpNumber << " is not playable yet\n";
    return 2;
  }
  engine.loadScene(scene);
  engine.flushSceneChange();
  return std::nullopt;
}
