#pragma once
// The screen's view of the scene tree: where each object is drawn, what a front-end draws for it,
// and which object a click at a point reaches. Headless: a Painter (the SDL window, a test's
// recorder) does the drawing, so the rules here hold for any renderer.
//
// The game's space is 1920 x 1080, centred on the origin, y up. An object is drawn as a rectangle
// of its size (its own, or its widget kind's default below) times its world scale, centred on its
// world position and turned by its world rotation.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/sprite_looks.h"
#include "platform/ui.h"

namespace platform {

inline constexpr float kScreenWidth = 1920;
inline constexpr float kScreenHeight = 1080;

// The size an object gets when its scene builder gives it none, by the widgets it holds.
struct WidgetSizes {
  static constexpr Extent kButton = {220, 90};
  static constexpr Extent kImage = {120, 120};
  static constexpr Extent kText = {360, 56};
  static constexpr Extent kScreen = {kScreenWidth, kScreenHeight};  // a full-screen cover
  static constexpr Extent kNone = {0, 0};  // nothing to draw, nothing to click
};

// A scene builder's place for a named child: how far it moves from where it was made, and the
// size it is drawn at.
struct Spot {
  const char* name;
  Vec3 at;
  Extent size;
};
// Moves each named child (found by relative path) of `parent` by its spot and gives it the
// spot's size; a spot whose object is not there is left out.
void placeSpots(GameObject& parent, std::span<const Spot> spots);

// Text height in game units for a text box of the given height.
float textHeightFor(float boxHeight);

// The object's own size, else its widget kind's.
Extent sizeOf(const GameObject& o);

// A rectangle on the game screen, turned about its centre.
struct Quad {
  float x = 0, y = 0;           // centre
  float width = 0, height = 0;  // after scale
  float rotation = 0;           // degrees, counter-clockwise
  bool contains(float px, float py) const;
};
// Its upright bounds: left, bottom, width, height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};
Rect boundsOf(const Quad& q);

// Where the object is drawn now.
Quad quadOf(const GameObject& o);

// What a front-end draws. Calls come in draw order (later is above); every quad is in game
// space. A front-end turns game space into its pixels itself.
class Painter {
 public:
  virtual ~Painter() = default;
  // A dialog's backdrop: the whole screen dimmed.
  virtual void backdrop(const Color& color) = 0;
  // A picture: its look, tinted by the image's colour (alpha included), showing `fill` of it
  // (1: all).
  virtual void picture(const Quad& q, const SpriteLook& look, const Color& tint, float fill) = 0;
  // A text, centred in its quad, `height` game units tall.
  virtual void text(const Quad& q, std::string_view text, const Color& color, float height) = 0;
};

// Draws every shown object of the engine's scene tree, in tree order (scene roots, then the ones
// that survive scene changes), then the toasts. An object that cannot be drawn (an unknown
// sprite, no size) is drawn as a placeholder and logged once.
void paintScene(const Engine& engine, Painter& painter);

// What a click at a point of the game screen did.
struct Click {
  GameObject* target = nullptr;  // the object under the pointer that the tap was for
  TapResult result;              // delivered, or why not (as the driver would say)
};
// Finds the topmost object under the point that takes taps and taps it through the engine's
// rules: pictures that are switched off or take no taps, and layers with tap handling off, let the
// click through to what lies beneath; a cover (a dialog's backdrop) drawn above the point stops
// it. Nothing under the point: no target and nothing delivered.
Click clickAt(Engine& engine, float x, float y);

// Fits the game screen into a window of w x h pixels, keeping its shape (bars at the sides or at
// top and bottom).
struct Letterbox {
  float scale = 1;
  float offsetX = 0, offsetY = 0;  // pixels from the window's top left to the game's
  static Letterbox fit(int windowWidth, int windowHeight);
  // Game point of a window pixel, and back.
  void toGame(float px, float py, float& x, float& y) const;
  void toPixels(float x, float y, float& px, float& py) const;
};

}  // namespace platform
