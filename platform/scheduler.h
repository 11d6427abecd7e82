#pragma once
// The scheduler: named delayed calls and timed sequences, stepped by the engine once a frame.
//
// Delayed calls run in phase 4 of a frame, in due-time order (ties in the order they were made);
// timed sequences resume in phase 5, in the order they were started. Neither ever runs in the
// frame it was scheduled in, so a delay of 0 means "next frame". The one exception: a sequence
// waiting for another goes on in the step in which the other ends, wherever the two stand.
// A sequence or delayed call that throws is logged and ends; the game goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"

namespace platform {

struct CoroutineState {
  uint64_t id = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  std::weak_ptr<char> ownerLife;
  bool done = false;
  bool resuming = false;  // running (or its wait being tested): its frame must not be freed
  ~CoroutineState();
};

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();

  // Sequences.
  CoroutineHandle start(Component& owner, Routine routine);
  void stop(const CoroutineHandle& handle);
  void stopAll(const Component& owner);
  size_t runningCount() const;
  void stepCoroutines();

  // Delayed calls.
  void invoke(Component& owner, const std::string& method, double delay, double rate);
  void cancel(const Component& owner, const std::string& method);
  void cancelAll(const Component& owner);
  bool isInvoking(const Component& owner, const std::string& method) const;
  bool isInvoking(const Component& owner) const;
  void stepInvokes();

  // A destroyed component takes its calls and sequences with it.
  void forget(const Component& owner);

 private:
  struct Call {
    Component* owner;
    std::weak_ptr<char> ownerLife;
    std::string method;
    double due;
    double rate;  // < 0: once
    uint64_t order;
    int64_t minFrame;
    bool cancelled = false;
    bool fired = false;  // a one-off call already taken for running
  };
  bool ready(const Wait& w) const;
  // Whether the sequence goes on now; ends it when its owner is gone or its test throws.
  bool shouldResume(const std::shared_ptr<CoroutineState>& s);
  void resume(const std::shared_ptr<CoroutineState>& s);
  void finish(CoroutineState& s);

  Engine& engine_;
  std::vector<std::shared_ptr<CoroutineState>> routines_;
  std::vector<Call> calls_;
  uint64_t nextId_ = 1;
  uint64_t nextOrder_ = 1;
  uint64_t ended_ = 0;  // sequences ended so far
};

}  // namespace platform
