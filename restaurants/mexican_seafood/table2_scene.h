#pragma once
// The "Table 2" scene: the Mexican restaurant's kitchen (levels 36-55) with its counter,
// customers, stations, in-level interface, level result and tutorial.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Every value a
// designer sets (ranks, gates, times, positions, names, pictures) is in one block at the top of
// the .cpp.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kTable2SceneName = "Table 2";

// Builds the whole scene into `engine`'s current scene (in one build, so every object wakes up
// with its fields set; the level controller is the first kitchen object to start).
void buildTable2Scene(platform::Engine& engine);
