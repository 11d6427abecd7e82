#pragma once
// The "Table 1" scene: the steak restaurant's kitchen (levels 16-35) with its counter, customers,
// stations, in-level interface, level result and tutorial.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Call
// registerTable1Kinds() (table1_kinds.h) once before the first build. Every value a designer sets
// (orders, ranks, gates, times, positions, names, pictures) is in one block at the top of the .cpp.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kTable1SceneName = "Table 1";

// Builds the whole scene into `engine`'s current scene (in one build, so every object wakes up
// with its fields set; the level controller is the first kitchen object to start).
void buildTable1Scene(platform::Engine& engine);
