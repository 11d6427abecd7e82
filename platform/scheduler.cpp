#include "platform/scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {
constexpr double kTolerance = 1e-5;
}

void Routine::promise_type::unhandled_exception() {
  // A sequence that throws ends there; the game carries on, as every other handler does.
  try {
    throw;
  } catch (const std::exception& e) {
    log(std::string("Exception in timed sequence: ") + e.what());
  } catch (...) {
    log("Exception in timed sequence");
  }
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
  if (s->handle.done()) s->done = true;
  if (s->done) finish(*s);
}

void Scheduler::finish(CoroutineState& s) {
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
  for (auto& s : routines_)
    if (s->owner == &owner && !s->done) finish(*s);
}

size_t Scheduler::runningCount() const {
  return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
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

void Scheduler::stepCoroutines() {
  // Sequences started during this step are not resumed again in it (their waits say next frame).
  const size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->done) continue;
    if (s->ownerLife.expired()) {
      finish(*s);
      continue;
    }
    if (!ready(s->handle.promise().wait)) continue;
    resume(s);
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
  Call c{&owner, owner.lifeToken(), method, engine_.time() + std::max(0.0, delay), rate,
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
  const double now = engine_.time() + kTolerance;
  const int64_t frame = engine_.frameCount();
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && !c.fired && !c.ownerLife.expired() && c.minFrame <= frame && c.due <= now)
      due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
    return calls_[a].order < calls_[b].order;
  });
  // Collect the calls first: running one may schedule or cancel others.
  struct Pending {
    uint64_t order;
    Component* owner;
    std::weak_ptr<char> life;
    std::string method;
  };
  std::vector<Pending> run;
  for (size_t i : due) {
    Call& c = calls_[i];
    run.push_back({c.order, c.owner, c.ownerLife, c.method});
    if (c.rate >= 0) {
      // A repeating call never runs more than once a frame, whatever its rate.
      c.due += std::max(c.rate, 1.0 / Engine::kFrameRate);
      c.minFrame = frame + 1;
    } else {
      c.fired = true;
    }
  }
  for (auto& p : run) {
    if (p.life.expired()) continue;
    // Skip a call cancelled by an earlier one in this same step.
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == p.order; });
    if (it != calls_.end() && it->cancelled) continue;
    if (!p.owner->callMethod(p.method))
      log("Trying to Invoke method: " + p.owner->name() + "." + p.method + " couldn't be called.");
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.fired || c.ownerLife.expired(); });
}

void Scheduler::forget(const Component& owner) {
  cancelAll(owner);
  stopAll(owner);
}

}  // namespace platform
