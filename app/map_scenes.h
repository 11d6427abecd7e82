#pragma once
// The level map scenes: "Levels Upgrades" (the main map) and "EventMap".
#include "app/game_options.h"
#include "platform/engine.h"

inline void registerMapScenes(platform::Engine& /*engine*/, const GameOptions& /*options*/) {}
