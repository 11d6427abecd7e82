/*
 * Turns the real time since the last restart into a count of frames due, and runs those not yet
 * accounted for.
 */
#include "platform/frame_pacer.h"

#include "platform/clock.h"

namespace platform {

void FramePacer::restart() {
  since_ = Clock::now();
  paced_ = 0;
}

int64_t FramePacer::catchUp() {
  const auto elapsed = std::chrono::duration<double>(Clock::now() - since_).count();
  const auto due = int64_t(elapsed * Engine::kFrameRate);
  int64_t owed = due - paced_;
  if (engine_.applicationPaused()) {
    if (owed > 0) localClock().move(double(owed) / Engine::kFrameRate);
    paced_ = due;
    return 0;
  }
  // With 20 frames owed, 15 are written off: paced_ becomes due - 5, and the addition after the
  // loop brings it to due, so the backlog does not return on the next call.
  if (owed > kMostFramesAtOnce) {
    paced_ = due - kMostFramesAtOnce;
    owed = kMostFramesAtOnce;
  }
  int64_t ran = 0;
  for (; ran < owed && !engine_.quitRequested(); ++ran) engine_.runFrame();
  paced_ += owed;
  return ran;
}

int64_t FramePacer::msToNextFrame() const {
  const auto due =
      since_ + std::chrono::microseconds((paced_ + 1) * 1'000'000 / Engine::kFrameRate);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now());
  return left.count();
}

}  // namespace platform
