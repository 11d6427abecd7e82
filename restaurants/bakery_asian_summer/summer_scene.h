#pragma once
// The "summerSeason" scene: the summer event restaurant's kitchen (event levels 1-30) with its
// counter, customers, stations, in-level interface, level result and the shared tutorial steps.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Call
// registerSummerKinds() (summer_kinds.h) once before the first build. Every designer value is in
// one block at the top of the .cpp.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kSummerSceneName = "summerSeason";

void buildSummerScene(platform::Engine& engine);
