#pragma once
// The recipe tutorial steps the bakery's stations send as a wafer or a cake is baked, plated or
// topped: one step per level of a recipe's introduction, by level played. Level 96's step goes
// out only once the tray's tap step has been shown (its flag is 1).
#include <string_view>

namespace table4_steps {

enum class Dish { Wafer, Cake };

// The step of `dish` on the level being played, or empty.
std::string_view stepOfLevel(Dish dish);

// Sends that step to the scene's tutorial; returns whether one was sent.
bool send(Dish dish);

}  // namespace table4_steps
