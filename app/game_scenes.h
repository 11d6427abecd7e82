#pragma once
// The one seam between the executable and the game: which scenes exist and which comes first.
// The game's shell fills these in; until it does, nothing is registered and the driver says so.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"

// What the command line tells the game itself.
struct GameOptions {
  std::filesystem::path saveDir;
  uint32_t seed = 0;
};

// Registers every scene builder of the game on the engine.
inline void registerGameScenes(platform::Engine& /*engine*/, const GameOptions& /*options*/) {}

// The scene the game starts in; empty when there is none yet.
inline std::string firstSceneName() {
  return {};
}
