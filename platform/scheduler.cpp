#include "platform/scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {
constexpr double kTolerance = 1e-5;

// Logs the exception being handled.
void logCurrentException(const std::string& where) {
  try {
    throw;
  } catch (const std::exception& e) {
    log("Exception in " + where + ": " + e.what());
  } catch (...) {
    log("Exception in " + where);
  }
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // A sequence that throws ends there; the game carries on.
  logCurrentException("timed sequence");
}

bool CoroutineHandle::running() const {
  auto s = state.lock();
  return s && !s->done;
}

CoroutineState::~CoroutineState() {
  if (handle) handle.destroy();
}

Scheduler::~Scheduler() = default;

CoroutineHandle Scheduler::start(Component& owner, Routine routine) {
  auto h = routine.release();
  if (!h) return {};
  if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy() || owner.isDestroyed()) {
    log("Coroutine couldn't be started because the game object '" +
        (owner.gameObject() ? owner.gameObject()->name() : std::string("?")) + "' is inactive!");
    h.destroy();
    return {};
  }
  auto s = std::make_shared<CoroutineState>();
  s->id = nextId_++;
  s->handle = h;
  s->owner = &owner;
  s->ownerLife = owner.lifeToken();
  routines_.push_back(s);
  CoroutineHandle out{s->id, s};
  resume(s);  // runs at once up to its first wait
  return out;
}

void Scheduler::resume(const std::shared_ptr<CoroutineState>& s) {
  s->resuming = true;
  s->handle.resume();
  s->resuming = false;
  if (s->done || s->handle.done()) finish(*s);
}

void Scheduler::finish(CoroutineState& s) {
  if (!s.done) ++ended_;
  s.done = true;
  // The frame cannot be freed while it is running; it goes when the sequence next yields.
  if (!s.resuming && s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}

void Scheduler::stop(const CoroutineHandle& handle) {
  if (auto s = handle.state.lock()) finish(*s);
}

void Scheduler::stopAll(const Component& owner) {
  // By index and on a copy: freeing a frame runs its locals' destructors, which may start more.
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->owner == &owner && !s->done) finish(*s);
  }
}

size_t Scheduler::runningCount() const {
  return size_t(
      std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
}

bool Scheduler::ready(const Wait& w) const {
  if (engine_.frameCount() < w.minFrame) return false;
  switch (w.kind) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::GameTime:
      return engine_.time() + kTolerance >= w.until;
    case Wait::Kind::RealTime:
      return engine_.unscaledTime() + kTolerance >= w.until;
    case Wait::Kind::Until:
      return !w.predicate || w.predicate();
    case Wait::Kind::Other: {
      auto o = w.other.lock();
      return !o || o->done;
    }
  }
  return true;
}

bool Scheduler::shouldResume(const std::shared_ptr<CoroutineState>& s) {
  if (s->done) return false;
  if (s->ownerLife.expired()) {
    finish(*s);
    return false;
  }
  // The test of a waitUntil lives in the sequence's frame and may stop the sequence (or destroy
  // its object): the frame is kept until the test has returned.
  bool go = false, threw = false;
  s->resuming = true;
  try {
    go = ready(s->handle.promise().wait);
  } catch (...) {
    logCurrentException("timed sequence");
    threw = true;
  }
  s->resuming = false;
  if (threw || s->done) {
    finish(*s);
    return false;
  }
  return go;
}

void Scheduler::stepCoroutines() {
  // Sequences started during this step are not resumed again in it (their waits say next frame).
  const size_t n = routines_.size();
  const uint64_t endedBefore = ended_;
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (shouldResume(s)) resume(s);
  }
  // A sequence waiting for another goes on in the step in which the other ended, even when it
  // stands before the other in the list; a chain of such waits unwinds in one step.
  for (uint64_t seen = endedBefore; seen != ended_;) {
    seen = ended_;
    for (size_t i = 0; i < routines_.size(); ++i) {
      auto s = routines_[i];
      if (!s->done && s->handle.promise().wait.kind == Wait::Kind::Other && shouldResume(s))
        resume(s);
    }
  }
  std::erase_if(routines_, [](auto& s) {
    if (s->done && s->handle && !s->resuming) {
      s->handle.destroy();
      s->handle = {};
    }
    return s->done && !s->resuming;
  });
}

void Scheduler::invoke(Component& owner, const std::string& method, double delay, double rate) {
  Call c{&owner,       owner.lifeToken(),       method, engine_.time() + std::max(0.0, delay), rate,
         nextOrder_++, engine_.frameCount() + 1};
  calls_.push_back(std::move(c));
}

void Scheduler::cancel(const Component& owner, const std::string& method) {
  for (auto& c : calls_)
    if (c.owner == &owner && c.method == method) c.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner == &owner && c.method == method && !c.cancelled && !c.fired &&
           !c.ownerLife.expired();
  });
}

bool Scheduler::isInvoking(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner == &owner && !c.cancelled && !c.fired && !c.ownerLife.expired();
  });
}

void Scheduler::stepInvokes() {
  const double now = engine_.time();
  const int64_t frame = engine_.frameCount();
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && !c.fired && !c.ownerLife.expired() && c.minFrame <= frame &&
        c.due <= now + kTolerance)
      due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
    return calls_[a].order < calls_[b].order;
  });
  // Take the calls first: running one may schedule or cancel others. Until the erase below
  // calls_ only grows, so the indexes hold.
  for (size_t i : due) {
    Call& c = calls_[i];
    if (c.rate >= 0) {
      // A repeating call runs at most once a frame and is never due again before game time has
      // moved on: a rate under a frame cannot build up a backlog (at a high time scale, say) that
      // would go on firing while the game clock stands still.
      c.due = std::max(c.due + c.rate, now + 2 * kTolerance);
      c.minFrame = frame + 1;
    } else {
      c.fired = true;
    }
  }
  for (size_t i : due) {
    // Skip a call cancelled, or whose owner went, in an earlier call of this same step.
    if (calls_[i].cancelled || calls_[i].ownerLife.expired()) continue;
    Component* owner = calls_[i].owner;
    const std::string method = calls_[i].method;
    try {
      if (!owner->callMethod(method))
        log("Trying to Invoke method: " + owner->name() + "." + method + " couldn't be called.");
    } catch (...) {
      logCurrentException("delayed call " + owner->name() + "." + method);
    }
  }
  std::erase_if(calls_,
                [](const Call& c) { return c.cancelled || c.fired || c.ownerLife.expired(); });
}

void Scheduler::forget(const Component& owner) {
  cancelAll(owner);
  stopAll(owner);
}

}  // namespace platform
