#pragma once
// What the command line tells the game itself.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/driver.h"

struct GameOptions {
  std::filesystem::path saveDir;
  std::filesystem::path dataDir;  // holds levels/ and localization/
  uint32_t seed = 0;
  std::optional<platform::PlayRequest> play;  // --play LEVEL:JOB
  bool classicBurgerKitchen = false;          // --burger-kitchen classic
};
