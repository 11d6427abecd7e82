#pragma once
// The one seam between the executable and the game: which scenes exist, which comes first, and
// what happens once it stands.
//
// Until the start-up road (consent, menu, level map) exists, the only way into a level is the
// developer option `--play LEVEL:JOB`: the run starts in "singletonScene", which makes the
// objects that live for the whole run, then reads the job from the level data and opens its
// restaurant. Without it no scene is loaded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "platform/driver.h"
#include "platform/engine.h"
#include "app/game_options.h"
#include "app/map_scenes.h"
#include "app/restaurant_scenes.h"
#include "shell/sound_manager.h"

inline constexpr std::string_view kSingletonSceneName = "singletonScene";

// Registers every scene builder of the game on the engine.
inline void registerGameScenes(platform::Engine& engine, const GameOptions& options) {
  // The economy, the recipe book and the sound player: one of each for the whole run.
  engine.registerScene(std::string(kSingletonSceneName), [](platform::Engine& e) {
    platform::GameObject& economy = e.createObject("GameEconomy");
    economy.addComponent<GameEconomy>();
    economy.addComponent<ProductsGame>();
    e.dontDestroyOnLoad(&economy);
    platform::GameObject& sound =
        e.instantiate(soundManagerTemplate(), nullptr, {}, "SoundManager");
    e.dontDestroyOnLoad(&sound);
  });
  registerRestaurantScenes(engine, options);
  registerMapScenes(engine, options);
}

// The scene the game starts in; empty when there is none.
inline std::string firstSceneName(const GameOptions& options) {
  return options.play ? std::string(kSingletonSceneName) : std::string();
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

// What the prompt says when no scene was loaded.
inline constexpr std::string_view kNoLevelHint =
    "No level is loaded. Start one with --play LEVEL:JOB.";
