#pragma once
// The booster buttons and their dialogs, built the same way wherever a booster panel sits: on the
// target screen of the map and the event map, and in a level's pause dialog.
//
// A button (named after its kind) carries the locked look, grey, until its kind opens; its first
// child is the "selected" tick and its second the stock badge with the stock count, both hidden
// until the button's own set-up shows one; the kind's Boosts component is set up for the panel.
// The buy dialog ("BuyBooster": the statement, the price, the "more gems" part, the get-free, buy-
// gems and buy-booster buttons, hidden until the panel picks one) and the locked-booster message
// ("LockedBooster") lie in a container the caller makes.
#include <array>
#include <cstddef>

#include "platform/object.h"

class Boosts;
class BoostsManager;

// What the player sees of one kind, by power-up number (no angry, no burn, instant cook, double
// coins, auto serve).
struct BoosterButtonLook {
  const char* name;          // the button's name
  const char* unlockedLook;  // its picture once the kind is open to the player
  const char* description;   // phrase of the buy dialog
};
const std::array<BoosterButtonLook, 5>& boosterButtonLooks();

// The button of power-up number `powerUpNumber` (0 to 4) under `parent`, placed at `at`.
Boosts& addBoosterButton(platform::GameObject& parent, platform::Vec3 at, size_t powerUpNumber,
                         BoostsManager& panel);

// The buy dialog and the locked-booster message inside `box`, wired to `panel`.
void addBoosterDialogs(platform::GameObject& box, BoostsManager& panel);
