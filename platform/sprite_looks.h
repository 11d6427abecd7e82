#pragma once
// How a picture looks on screen. No art ships, so every sprite name is drawn as a shape in a
// colour picked from what the name says it is (a bun, a stove, a button), with the name written
// small on it. This is the one place real art replaces: a front-end asks for a name's look and
// draws it.
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace platform {

enum class Shape {
  Box,      // a plain rectangle
  Rounded,  // a rectangle with its corners cut (buttons, panels)
  Ellipse,  // fills its rectangle (plates, coins, icons, customers)
  Bar,      // a thin bar that fills from the left (patience, loading)
  Ring,     // a round timer that fills clockwise
};

struct SpriteLook {
  Shape shape = Shape::Box;
  Color color;
  std::string label;  // written small on the shape; empty writes nothing
};

// The look of a sprite name. Always answers: a name no rule knows gets a colour of its own,
// the same on every run.
SpriteLook spriteLook(std::string_view sprite);

// What an object that cannot be drawn (an unknown picture, no size) shows instead.
SpriteLook placeholderLook(std::string_view why);

}  // namespace platform
