#pragma once
// The "Table 0" scene: the burger restaurant's kitchen (levels 1-15) with its counter, customers,
// stations, in-level interface, level result and tutorial.
//
// The scene exists in two builds of the same layout: the shipped one holds the Table00 class set
// (drop-in patty stoves, drink machines with particles, the chicken tray set up by the item
// manager), the classic one the Table0 set (`--burger-kitchen classic`). Both read the same saved
// game. What differs between the two builds is gathered in one table at the top of the .cpp;
// every value a designer sets (orders, ranks, gates, times, positions, names, pictures) is in one
// block there too.
//
// The game economy object and the recipe book (ProductsGame) live outside the scene and must
// exist before it is built; the level to play is the one the economy holds. Call
// registerTable0Kinds() (table0_kinds.h) once before the first build.
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kTable0SceneName = "Table 0";

// Builds the whole scene into `engine`'s current scene (in one build, so every object wakes up
// with its fields set; the level controller is the first kitchen object to start).
void buildTable0Scene(platform::Engine& engine);         // the Table00 set
void buildTable0ClassicScene(platform::Engine& engine);  // the Table0 set
