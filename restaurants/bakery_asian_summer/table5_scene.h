#pragma once
// The "Table 5" scene: the Asian restaurant's kitchen (levels 136-160) with its counter,
// customers, stations, in-level interface, level result and tutorial.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Every value a
// designer sets (ranks, gates, times, positions, names, pictures) is in one block at the top of
// the .cpp.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kTable5SceneName = "Table 5";

// Builds the whole scene into `engine`'s current scene, in one build.
void buildTable5Scene(platform::Engine& engine);
