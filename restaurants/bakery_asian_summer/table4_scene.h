#pragma once
// The "Table 4" scene: the bakery's kitchen (levels 96-135) with its counter, customers, ovens,
// plates, toppings, brownies oven, ice-cream machine, pastries counter, in-level interface and
// level result.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Call
// registerTable4Kinds() (table4_kinds.h) once before the first build. Every value a designer sets
// (ranks, gates, times, positions, names, pictures) is in one block at the top of the .cpp.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kTable4SceneName = "Table 4";

// Builds the whole scene into `engine`'s current scene, in one build.
void buildTable4Scene(platform::Engine& engine);
