#pragma once
// Paces the game's frames to real time for the interactive front-ends (the prompt, the window):
// 30 frames a real second. A hitch (the machine busy, the process stopped, the window dragged)
// costs at most a few frames of game time instead of jumping the game ahead, and while the
// application is paused no frame runs but the local clock goes on, as a phone's does.
#include <chrono>
#include <cstdint>

#include "platform/engine.h"

namespace platform {

class FramePacer {
 public:
  static constexpr int64_t kMostFramesAtOnce = 5;

  explicit FramePacer(Engine& engine) : engine_(engine) { restart(); }

  // Counts from now: what came before is not owed.
  void restart();
  // Runs the frames due by now; how many ran.
  int64_t catchUp();
  // Milliseconds until the next frame is due (0 or less when it is due already).
  int64_t msToNextFrame() const;

 private:
  using Clock = std::chrono::steady_clock;
  Engine& engine_;
  Clock::time_point since_;
  int64_t paced_ = 0;  // frames accounted for since `since_`
};

}  // namespace platform
