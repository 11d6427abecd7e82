#pragma once
// The "Table 3" scene: the seafood restaurant's kitchen (levels 56-95) with its counter,
// customers, stations, in-level interface, level result and tutorial. The game ships it as a
// content pack; the map reaches it once the pack's done flag is set.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Every value a
// designer sets (ranks, gates, times, positions, names, pictures) is in one block at the top of
// the .cpp.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kTable3SceneName = "Table 3";

// Builds the whole scene into `engine`'s current scene (in one build, so every object wakes up
// with its fields set; the level controller is the first kitchen object to start). Call
// registerTable3Kinds() once before the first build.
void buildTable3Scene(platform::Engine& engine);
