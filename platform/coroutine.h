#pragma once
// Timed sequences as C++20 coroutines.
//
//   platform::Routine Customer::patience() {
//     while (left > 0) { co_await platform::waitForSeconds(1); --left; }
//   }
//   auto h = startCoroutine(patience());   // runs at once up to its first wait
//   stopCoroutine(h);
//
// A sequence belongs to the component that started it: hiding the component's object stops it,
// destroying the object stops it, and it never resumes after that. Waits on game time freeze at
// time scale 0; waits on real time do not.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

struct CoroutineState;

// What a suspended sequence waits for.
struct Wait {
  enum class Kind { NextFrame, GameTime, RealTime, Until, Other };
  Kind kind = Kind::NextFrame;
  double until = 0;      // seconds on the game or real clock
  int64_t minFrame = 0;  // never before this frame
  std::function<bool()> predicate;
  std::weak_ptr<CoroutineState> other;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// A handle to a running sequence; reads as not running once it ended or was stopped.
struct CoroutineHandle {
  uint64_t id = 0;
  std::weak_ptr<CoroutineState> state;
  bool running() const;
  explicit operator bool() const { return running(); }
};

namespace detail {
// Current clocks, read when a wait begins (defined by the engine).
double gameNow();
double realNow();
int64_t frameNow();

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Ends in the first frame whose game time is at least now + seconds (the next frame for 0).
inline detail::WaitAwaiter waitForSeconds(double seconds) {
  Wait w;
  w.kind = Wait::Kind::GameTime;
  w.until = detail::gameNow() + seconds;
  w.minFrame = detail::frameNow() + 1;
  return {std::move(w)};
}

// The same on real time: goes on at time scale 0.
inline detail::WaitAwaiter waitForSecondsRealtime(double seconds) {
  Wait w;
  w.kind = Wait::Kind::RealTime;
  w.until = detail::realNow() + seconds;
  w.minFrame = detail::frameNow() + 1;
  return {std::move(w)};
}

inline detail::WaitAwaiter nextFrame() {
  Wait w;
  w.kind = Wait::Kind::NextFrame;
  w.minFrame = detail::frameNow() + 1;
  return {std::move(w)};
}

// Checked once a frame from the next frame on.
inline detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
  Wait w;
  w.kind = Wait::Kind::Until;
  w.minFrame = detail::frameNow() + 1;
  w.predicate = std::move(predicate);
  return {std::move(w)};
}

// Waits until another sequence has ended (or was stopped).
inline detail::WaitAwaiter waitFor(const CoroutineHandle& other) {
  Wait w;
  w.kind = Wait::Kind::Other;
  w.minFrame = detail::frameNow();
  w.other = other.state;
  return {std::move(w)};
}

}  // namespace platform
