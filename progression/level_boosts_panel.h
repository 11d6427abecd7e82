#pragma once
// The booster panel of a restaurant scene. The restaurants are built below the progression folder
// and cannot hold a BoostsManager themselves, so each restaurant's scene builder is followed by
// this call, inside the same builder:
//
//   engine.registerScene("Table 1", [](platform::Engine& e) {
//     buildTable1Scene(e);
//     addLevelBoostsPanel(e);
//   });
//
// It adds to the scene just built a BoostsManager (installed as services::BoostsManager when it
// wakes, before any start, so the level start reaches it), wired to the scene's in-level interface
// (UiMAnager): the five booster buttons in its pause dialog, the buy dialog and the locked-booster
// message over it, and the head-up icons of the boosters in use with the slots they move to. An
// icon the scene already has (found by name in its head-up display, such as "Instant cook") is
// taken over; the others are made.
//
// At the level start every booster chosen on the map is spent and switched on and its icon shows;
// a booster chosen or bought in the pause dialog is switched on when play resumes.
#include "platform/engine.h"

class BoostsManager;

// Returns the panel, or null (logged) when the scene has no in-level interface.
BoostsManager* addLevelBoostsPanel(platform::Engine& engine);
