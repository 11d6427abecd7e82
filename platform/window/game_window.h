#pragma once
// The game in a window: SDL2 draws the scene tree each frame through the view's Painter, and the
// mouse, the keyboard and the window's own events become the engine's taps, back key and
// application events. It changes nothing of what happens in a frame: a click is the same tap the
// driver makes, and the game runs the same frames at 30 a second whether drawing keeps up or not.
//
//   left click         taps the topmost tappable object under the pointer (view.h, clickAt)
//   escape             the back key
//   focus lost or      the application's pause; focus back or restored, its resume
//   minimised
//   closing the window quits (the saved game is written, as at `quit`)
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/view.h"

namespace platform {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Brazzo Tundrel";
  std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  bool softwareRenderer = false;  // SDL's software renderer instead of the graphics card's
};

// Whether a window can be shown here: a display to show it on, or a video driver named in
// SDL_VIDEODRIVER (the offscreen one, say).
bool displayAvailable();

// An RGB picture, rows top to bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

class GameWindow {
 public:
  explicit GameWindow(Engine& engine);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False, with the reason in `error`, when there is no video or the font cannot be read.
  bool open(const WindowOptions& options, std::string& error);

  // Plays in real time until the game quits or the window is closed; then quits the application.
  // 0, or 2 when the saved game cannot be written (the reason is logged).
  int run();

  // The parts of one pass of run(), for tests: handles every queued window event, draws the
  // scene as it stands, shows what was drawn.
  void handleEvents();
  void draw();
  void present();

  // What a left click at a window pixel does (run() calls it for each click).
  Click clickPixel(int x, int y);
  const Click& lastClick() const { return lastClick_; }
  // The window's pixel of a game point (to aim a click at an object's drawn centre).
  void pixelOf(float x, float y, int& px, int& py) const;
  void resize(int width, int height);
  bool closed() const { return closed_; }

  // What the last draw() put in the window.
  Picture capture() const;

 private:
  struct Sdl;
  Engine& engine_;
  std::unique_ptr<Sdl> sdl_;
  Click lastClick_;
  bool closed_ = false;
};

}  // namespace platform
