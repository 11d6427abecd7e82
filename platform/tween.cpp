/*
 * Animates properties of targets over time, singly or placed on timelines that may be nested. A
 * manager step moves the running root animations to a new position; a single tween turns that into
 * a loop and a fraction, eases it and writes the value, while a timeline passes local times on to
 * its items. Handles refer weakly to an animation and have no effect once it is killed. Killing
 * only sets a mark, and the manager drops marked animations when no step is under way, so
 * callbacks may kill or create tweens freely.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {
// The engine's tolerance on time: a step that lands within it of a boundary is on the boundary.
constexpr double kTolerance = 1e-5;
// Inside a sequence that renders a past moment (a yoyo running back), nothing fires.
thread_local int gMuted = 0;
}  // namespace

namespace detail {

// What tweens and sequences share: options, callbacks and where they are on their own clock.
// `position` counts seconds since the start, the delay included; the animation only moves forward
// from the manager's step, and back only inside a sequence that yoyos or when rewound.
struct Anim {
  virtual ~Anim() = default;

  Anim* parent = nullptr;  // the sequence holding it; it owns this
  std::string id;
  double delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool paused = false;
  bool killed = false;
  bool started = false;    // the delay is over and start values were read
  bool completed = false;  // reached the end (of the current run, inside a sequence)
  // Lets the manager give an animation no time in the frame that created it.
  int64_t createdFrame = 0;
  double position = 0;
  // Loops already counted as finished; comparing it with the loop reached shows which step
  // callbacks are still due.
  int64_t loopsDone = 0;
  std::function<void()> onComplete, onStepComplete, onKill;

  // Seconds of one loop, without the delay.
  virtual double loopDuration() const = 0;
  // Takes a position and not an increment, on the clock that includes the delay.
  virtual void seek(double to) = 0;
  // Back to the state before the start: positions, counts and the start values it read.
  virtual void reset() = 0;
  virtual bool alive() const = 0;
  virtual bool drives(const void* key) const = 0;
  virtual bool onObject(const GameObject* o) const = 0;
  // Sets the mark without calling anything; a sequence overrides it to mark its items as well.
  virtual void markKilled() { killed = true; }
  virtual void lockLayout() {}

  bool endless() const { return loops < 0; }
  // Counts an endless animation as one loop, where a finite number is needed.
  int loopCount() const { return loops < 0 ? 1 : loops; }
  // With a delay of 1, loops of 2 seconds and 3 loops this is 1 + 2 * 3 = 7. The delay is waited
  // out once, not per loop.
  double total() const {
    if (endless()) return std::numeric_limits<double>::infinity();
    return delay + std::max(0.0, loopDuration()) * loops;
  }
  Anim* root() {
    Anim* a = this;
    while (a->parent) a = a->parent;
    return a;
  }
  // Dies with no callback (its target is gone): the whole sequence it is in goes with it.
  void dieSilently() { root()->markKilled(); }

  static void fire(const std::function<void()>& fn) {
    // Callbacks stay silent while a sequence shows a past moment. Exceptions end here in the log,
    // so one bad callback does not stop the manager's step.
    if (!fn || gMuted > 0) return;
    auto call = fn;  // the callback may replace itself through a handle
    try {
      call();
    } catch (const std::exception& e) {
      log(std::string("Exception in tween callback: ") + e.what());
    } catch (...) {
      log("Exception in tween callback");
    }
  }

  // A root is marked killed before its callback runs, so a handle used in there already finds it
  // inactive. An item of a sequence stays unkilled, because the sequence may loop and play it
  // again. onKill follows onComplete, and only while the targets still live.
  void reachEnd() {
    completed = true;
    if (!parent) markKilled();
    fire(onComplete);
    if (!parent && alive()) fire(onKill);
  }

  // Where active time `a` falls: loop index, progress in it, and whether it is the very end.
  struct LoopPoint {
    int64_t loop = 0;
    double fraction = 0;
    bool atEnd = false;
    int64_t loopsDone = 0;
  };
  // Needs a loop duration above zero, which the callers check. With loops of 2 seconds and 3 of
  // them, time 5 gives loop 2 at fraction 0.5 with 2 done; time 6 gives loop 2 at fraction 1, the
  // end, with 3 done.
  LoopPoint locate(double a) const {
    LoopPoint p;
    const double d = loopDuration();
    double k = a / d;
    const double nearest = std::round(k);
    // Multiplying by d turns the distance back into seconds. For d = 2 and a = 3.999995 it is
    // 0.000005, so k becomes exactly 2 and the next loop starts at fraction 0.
    if (std::abs(k - nearest) * d <= kTolerance) k = nearest;
    // The end stays in the last loop at fraction 1 and does not open a loop that does not exist.
    if (!endless() && k >= loops) {
      p.loop = loops - 1;
      p.fraction = 1;
      p.atEnd = true;
      p.loopsDone = loops;
      return p;
    }
    p.loop = int64_t(std::floor(k));
    p.fraction = k - double(p.loop);
    p.loopsDone = p.loop;
    return p;
  }
  // Loops count from 0, so loops 1, 3 and so on run back.
  bool runsBack(int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
};

// One property of one target.
struct PropTween : Anim {
  TweenTarget target;
  double duration = 0;
  Ease curve = Ease::OutQuad;

  // Runs once, when the delay is over, to read start values; reset() does not make it run again.
  virtual void begin() = 0;
  virtual void apply(float eased, float linear) = 0;

  double loopDuration() const override { return std::max(0.0, duration); }
  bool alive() const override { return target.alive(); }
  bool drives(const void* key) const override { return target.isSet() && target.key == key; }
  bool onObject(const GameObject* o) const override { return target.isSet() && target.object == o; }

  // A missing target takes the whole root animation down without callbacks, so callers must stop
  // when this is false.
  bool stillThere() {
    if (alive()) return true;
    dieSilently();
    return false;
  }
  void render(double linear) {
    if (!stillThere()) return;
    const auto f = float(linear);
    apply(ease(curve, f), f);
  }

  // Shows the moment and then fires what was passed on the way. Moving back updates the counts but
  // fires nothing. Killed is checked after each call that may run outside code.
  void seek(double to) override {
    if (killed) return;
    const double from = position;
    position = to;
    const bool forward = to >= from;
    if (to + kTolerance < delay) {
      // Moved back into its delay, a tween that had begun shows its start value again; one that
      // had not begun leaves the target alone.
      if (started && !forward) {
        render(0);
        loopsDone = 0;
        completed = false;
      }
      return;
    }
    if (!started) {
      // Checked before begin(), which reads from the target.
      if (!stillThere()) return;
      started = true;
      begin();
      if (killed) return;
    }
    // Without a length there is no fraction to compute, so it goes straight to the final value.
    // The step callback fires once, whatever the number of loops.
    if (loopDuration() <= 0) {
      render(1);
      if (killed || !forward || completed) return;
      loopsDone = loopCount();
      fire(onStepComplete);
      if (!killed) reachEnd();
      return;
    }
    const LoopPoint p = locate(std::max(0.0, to - delay));
    // A loop that runs back mirrors the fraction: 0.25 is drawn as 0.75. A yoyo of 2 loops
    // therefore ends at its start value.
    render(runsBack(p.loop) ? 1 - p.fraction : p.fraction);
    if (killed) return;
    if (!forward) {
      loopsDone = p.loopsDone;
      completed = p.atEnd;
      return;
    }
    // A long frame may cross several loops, and each gets its callback. The count is raised first,
    // so the callback sees it up to date.
    while (loopsDone < p.loopsDone) {
      ++loopsDone;
      fire(onStepComplete);
      if (killed) return;
    }
    if (p.atEnd && !completed) reachEnd();
  }

  // Started stays true, so the start values read earlier are kept and written back. Position 0
  // means the delay will be waited out again.
  void reset() override {
    position = 0;
    loopsDone = 0;
    completed = false;
    if (started) render(0);
  }
};

// Transform properties of an object.
enum class Channel { LocalScale, Position, LocalPosition };

// Must name the same property as write() for each channel, since the start value comes from here
// and the result goes out there.
Vec3 read(const GameObject& o, Channel c) {
  switch (c) {
    case Channel::LocalScale:
      return o.localScale();
    case Channel::Position:
      return o.position();
    case Channel::LocalPosition:
      return o.localPosition();
  }
  return {};
}

void write(GameObject& o, Channel c, const Vec3& v) {
  switch (c) {
    case Channel::LocalScale:
      o.setLocalScale(v);
      break;
    case Channel::Position:
      o.setPosition(v);
      break;
    case Channel::LocalPosition:
      o.setLocalPosition(v);
      break;
  }
}

// Exact at both ends, so that a finished tween sits on its value whatever the rounding.
Vec3 blend(const Vec3& a, const Vec3& b, float t) {
  if (t == 0) return a;
  if (t == 1) return b;
  return Vec3::lerp(a, b, t);
}

// The start is read when the tween begins and not when it is made, so an item of a sequence sets
// off from where earlier items left the object.
struct VecTween : PropTween {
  GameObject* object = nullptr;  // only touched while the target is alive
  Channel channel = Channel::LocalScale;
  Vec3 from, to;
  void begin() override { from = read(*object, channel); }
  void apply(float eased, float) override { write(*object, channel, blend(from, to, eased)); }
};

struct JumpTween : VecTween {
  float height = 0;
  int jumps = 1;
  void apply(float eased, float linear) override {
    Vec3 p = blend(from, to, eased);
    // Each hop is a parabola in time, whatever the ease does to the way along.
    const double hops = double(linear) * jumps;
    const double phase = hops - std::floor(hops);
    p.y += float(height * 4 * phase * (1 - phase));
    write(*object, channel, p);
  }
};

// Swings around the start value and fades out: at eased 1 the factor (1 - eased) is 0 and the
// object is back where it began. The inherited `to` plays no part.
struct PunchTween : VecTween {
  int vibrato = 10;
  float elasticity = 1;
  void apply(float eased, float) override {
    constexpr double kTwoPi = 6.283185307179586;
    double swing = std::sin(kTwoPi * vibrato * eased);
    // Elasticity scales only the swing to the opposite side: 0 removes it, 1 leaves it in full.
    if (swing < 0) swing *= elasticity;
    const auto amount = float((1 - double(eased)) * swing);
    write(*object, channel, from + punch * amount);
  }
  Vec3 punch;
};

// Goes through the plain numbers without taking the shorter way round: from 350 to 10 it turns
// back by 340 degrees.
struct RotateTween : PropTween {
  GameObject* object = nullptr;
  float from = 0, to = 0;
  void begin() override { from = object->localRotationZ(); }
  void apply(float eased, float) override {
    object->setLocalRotationZ(eased == 1 ? to : from + (to - from) * eased);
  }
};

// Lets callers supply the start and the drawing. An exception in either is logged and the tween
// runs on, so time and callbacks are not disturbed.
struct CustomTween : PropTween {
  std::function<void()> onBegin;
  std::function<void(float, float)> onApply;
  void begin() override {
    guarded([&] {
      if (onBegin) onBegin();
    });
  }
  void apply(float eased, float linear) override {
    guarded([&] {
      if (onApply) onApply(eased, linear);
    });
  }
  template <class F>
  static void guarded(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      log(std::string("Exception in tween: ") + e.what());
    } catch (...) {
      log("Exception in tween");
    }
  }
};

// A timeline of items, each placed at a start time when the sequence starts.
struct Seq : Anim {
  struct Item {
    Place how;
    // The start time of an inserted item, or the length of an interval.
    double at = 0;
    // Null for callbacks and intervals.
    std::shared_ptr<Anim> anim;
    std::function<void()> callback;
    // Seconds on the timeline, filled in by place() when the layout is locked.
    double start = 0, length = 0;
    bool fired = false;  // a callback in the current run of the timeline
    bool ended = false;  // a tween that reached its end in the current run
  };
  std::vector<Item> items;
  std::vector<double> bounds;  // every start and end, ascending
  double span = 0;
  bool locked = false;
  int64_t loop = 0;   // the run of the timeline under way
  double inner = -1;  // timeline time reached in this run; -1 before it began

  // Like total(), but an endless item counts as one loop so that the timeline stays finite. A
  // delay of 0.5 and 3 loops of 2 seconds make 6.5.
  static double lengthOf(const Anim& a) {
    return a.delay + std::max(0.0, a.loopDuration()) * a.loopCount();
  }

  // Places the items; returns the span of the timeline.
  double place(std::vector<Item>* out) const {
    // `end` is the furthest end so far and `last` the start of the latest item. Append 2 seconds,
    // join 3 and append another: the first two start at 0, the third at 3, after the longer one.
    // An inserted item moves `last` as well, so a join after it starts with it.
    double end = 0, last = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      const Item& it = items[i];
      const double len = it.anim ? lengthOf(*it.anim) : 0;
      double start = 0;
      switch (it.how) {
        case Place::Append:
        case Place::AppendCallback:
          start = end;
          break;
        case Place::Join:
          start = last;
          break;
        case Place::Insert:
        case Place::InsertCallback:
          start = std::max(0.0, it.at);
          break;
        case Place::Interval:
          start = end;
          break;
      }
      // An interval has no animation and only pushes `end` further, so that the next append comes
      // later.
      const double itemEnd = start + (it.how == Place::Interval ? std::max(0.0, it.at) : len);
      end = std::max(end, itemEnd);
      last = start;
      if (out) {
        (*out)[i].start = start;
        (*out)[i].length = len;
      }
    }
    return end;
  }

  // Fixes the layout at the start of play. An endless item is cut to one loop, as it would
  // otherwise never reach its end inside the timeline.
  void lockLayout() override {
    if (locked) return;
    locked = true;
    for (auto& it : items)
      if (it.anim) {
        if (it.anim->endless()) it.anim->loops = 1;
        it.anim->lockLayout();
      }
    span = place(&items);
    for (auto& it : items) {
      bounds.push_back(it.start);
      if (it.anim) {
        // The end of an item's delay is a stop too, so that the item begins and reads its start
        // value at that moment even when a frame leaps over it.
        bounds.push_back(it.start + it.anim->delay);
        bounds.push_back(it.start + it.length);
      }
    }
    std::sort(bounds.begin(), bounds.end());
    // Times closer together than the tolerance become one stop; the difference needs no absolute
    // value because the list is sorted.
    bounds.erase(std::unique(bounds.begin(), bounds.end(),
                             [](double a, double b) { return b - a <= kTolerance; }),
                 bounds.end());
  }

  // Until the layout is locked items may still be added, so the span is worked out afresh on each
  // call.
  double loopDuration() const override { return locked ? span : place(nullptr); }
  // A single dead item makes the whole sequence dead, whereas one that is empty or holds only
  // callbacks counts as alive.
  bool alive() const override {
    for (auto& it : items)
      if (it.anim && !it.anim->alive()) return false;
    return true;
  }
  // Lets a query for one target find the timeline that contains it, since items are not looked at
  // on their own.
  bool drives(const void* key) const override {
    for (auto& it : items)
      if (it.anim && it.anim->drives(key)) return true;
    return false;
  }
  bool onObject(const GameObject* o) const override {
    for (auto& it : items)
      if (it.anim && it.anim->onObject(o)) return true;
    return false;
  }
  void markKilled() override {
    killed = true;
    for (auto& it : items)
      if (it.anim) it.anim->markKilled();
  }

  bool forwardRun() const { return !runsBack(loop); }

  void clearMarks() {
    for (auto& it : items) it.fired = it.ended = false;
  }

  // Goes from the last item to the first: when several have driven one property, the start value
  // of the earliest is written last and stays.
  void resetItems() {
    for (size_t i = items.size(); i-- > 0;)
      if (items[i].anim && items[i].anim->started) items[i].anim->reset();
  }

  // A run of the timeline begins: forwards from the start, or (yoyo) backwards from the end.
  void beginRun() {
    // A restarting loop puts the items back at their start values; a yoyo carries on from where
    // the last run ended.
    if (loopType == LoopType::Restart && loop > 0) resetItems();
    clearMarks();
    // Starting at -1 and not 0 makes forwardTo() treat a stop at time 0 as still ahead, so
    // callbacks placed there fire.
    inner = forwardRun() ? -1 : span;
  }

  // Everything that happens at timeline time t, in the order the items were added.
  void processAt(double t) {
    inner = std::max(inner, t);
    for (size_t i = 0; i < items.size(); ++i) {
      Item& it = items[i];
      // Skips the item but does not stop the loop, because items stand in the order they were
      // added, not by start time.
      if (it.start > t + kTolerance) continue;
      if (it.callback) {
        if (!it.fired) {
          it.fired = true;
          fire(it.callback);
          if (killed) return;
        }
        continue;
      }
      if (!it.anim || it.ended) continue;
      double local = std::max(0.0, t - it.start);
      // Puts the item exactly on its end and marks it, so that later moments of this run leave it
      // alone and cannot overwrite what newer items draw.
      if (local >= it.length - kTolerance) {
        local = it.length;
        it.ended = true;
      }
      it.anim->seek(local);
      if (killed) return;
    }
  }

  // Forwards to u, stopping at every start and end on the way so that events keep their order.
  void forwardTo(double u) {
    // With stops at 1 and 2, going from 0.5 to 2.5 processes 1, then 2, then 2.5. A callback at 1
    // therefore fires before a tween at 2 reads its start value, even when one frame covers both.
    for (double b : bounds) {
      if (b <= inner + kTolerance) continue;
      // A stop this close to the goal is covered by the final call below.
      if (b >= u - kTolerance) break;
      processAt(b);
      if (killed) return;
    }
    processAt(u);
  }

  // Shows the timeline at time u, coming from later: no callbacks.
  void showAt(double u) {
    ++gMuted;
    inner = u;
    // First undoes the items that lie after u, last to first, so that the earlier item has the
    // final word on a shared property.
    for (size_t i = items.size(); i-- > 0;) {
      Item& it = items[i];
      if (it.anim && it.anim->started && it.start > u + kTolerance) it.anim->seek(0);
    }
    for (auto& it : items) {
      // Leaves the loop without returning, because gMuted must be lowered again below.
      if (killed) break;
      if (it.start > u + kTolerance) {
        it.fired = it.ended = false;
        continue;
      }
      // Marks as fired the callbacks that lie before u, so that moving forwards from here does not
      // repeat them.
      it.fired = it.start < u - kTolerance;
      if (!it.anim) continue;
      const double local = std::clamp(u - it.start, 0.0, it.length);
      it.ended = local >= it.length - kTolerance;
      it.anim->seek(local);
    }
    --gMuted;
  }

  // A run that goes back is only shown, so the callbacks and items of the timeline stay silent in
  // it.
  void moveInner(double u) {
    if (forwardRun())
      forwardTo(u);
    else
      showAt(u);
  }

  // Finishes each run it crosses before entering the next, then moves inside the current one.
  // Backward calls come from a parent that runs back and go to showPast().
  void seek(double to) override {
    if (killed) return;
    const double from = position;
    position = to;
    if (to + kTolerance < delay) {
      if (started && to < from) {
        ++gMuted;
        resetItems();
        --gMuted;
        loop = loopsDone = 0;
        completed = false;
        clearMarks();
        inner = -1;
      }
      return;
    }
    if (!started) {
      started = true;
      // Locking comes before beginRun(), which may read the span, and before the length is used to
      // find the loop.
      lockLayout();
      beginRun();
    } else if (to < from) {
      showPast(to);
      return;
    }
    // A timeline without length cannot be divided into loops: what stands at time 0 is processed
    // once and the sequence ends, whatever its loop count.
    if (span <= kTolerance) {
      forwardTo(0);
      if (killed || completed) return;
      loopsDone = loopCount();
      fire(onStepComplete);
      if (!killed) reachEnd();
      return;
    }
    const LoopPoint p = locate(std::max(0.0, to - delay));
    // With a span of 1, going from 0 to 2.5 plays runs 0 and 1 to their ends, firing what was left
    // in them, and then goes to 0.5 in run 2. The loop number rises before beginRun(), which takes
    // the direction from it.
    while (loop < p.loop) {
      moveInner(forwardRun() ? span : 0);
      if (killed) return;
      ++loop;
      ++loopsDone;
      fire(onStepComplete);
      if (killed) return;
      beginRun();
    }
    moveInner(runsBack(p.loop) ? span * (1 - p.fraction) : span * p.fraction);
    if (killed || !p.atEnd || completed) return;
    // The end lies inside the last run, which the loop above does not finish, so its count and
    // step callback come here.
    ++loopsDone;
    fire(onStepComplete);
    if (!killed) reachEnd();
  }

  // Inside a parent that runs back: show the moment `to` without firing anything.
  void showPast(double to) {
    if (span <= kTolerance) return;
    const LoopPoint p = locate(std::max(0.0, to - delay));
    // The counts are set directly and not stepped, so nothing fires and a later forward seek goes
    // on from this moment.
    loop = p.loop;
    loopsDone = p.loopsDone;
    completed = p.atEnd;
    showAt(runsBack(p.loop) ? span * (1 - p.fraction) : span * p.fraction);
  }

  // Started and locked stay set, so the layout is kept and seek() will not call beginRun() for the
  // first run; clearing the marks and setting inner to -1 does that work here.
  void reset() override {
    resetItems();
    position = 0;
    loop = loopsDone = 0;
    completed = false;
    clearMarks();
    inner = -1;
  }
};

}  // namespace detail

using detail::Anim;

namespace {

void completeNow(Anim& a) {
  if (a.killed) return;
  if (a.endless()) {
    // Finish the loop under way, then stop there.
    const double d = a.loopDuration();
    // Gives an endless animation a last loop: with loops of 2 seconds at time 5 the current one is
    // 2, so loops becomes 3 and the end lies at 6. Without this the total would be infinite and
    // could not be sought.
    int64_t current = 0;
    if (d > 0 && a.position > a.delay)
      current = int64_t(std::floor((a.position - a.delay) / d + kTolerance));
    a.loops = int(std::min<int64_t>(current + 1, std::numeric_limits<int>::max()));
  }
  a.seek(a.total());
  if (!a.killed) a.reachEnd();  // an empty or already finished timeline
}

// Marked before the callback runs, so a kill from inside it does nothing. With the target gone
// onKill is not called.
void killNow(Anim& a) {
  if (a.killed) return;
  a.markKilled();
  if (a.alive()) Anim::fire(a.onKill);
}

void resetTo(Anim& a, bool includeDelay) {
  a.reset();
  // Placing the position at the end of the delay skips the wait.
  if (!includeDelay) a.position = a.delay;
}

}  // namespace

// ---------------------------------------------------------------- handles

Anim* TweenHandle::core() const {
  // The lock ends with this call, so the pointer lasts only as long as the manager or a sequence
  // keeps the animation; use it at once and do not store it.
  auto a = anim_.lock();
  if (!a || a->killed) return nullptr;
  return a.get();
}

bool TweenHandle::isActive() const {
  return core() != nullptr;
}

// Pausing a sequence pauses what it holds, so every parent up to the root is checked.
bool TweenHandle::isPlaying() const {
  for (Anim* a = core(); a; a = a->parent)
    if (a->paused) return false;
  return isActive();
}

bool TweenHandle::isInSequence() const {
  Anim* a = core();
  return a && a->parent;
}

// An endless animation reports infinity when loops are included, and an inactive handle reports 0.
double TweenHandle::duration(bool includeLoopsAndDelay) const {
  Anim* a = core();
  if (!a) return 0;
  return includeLoopsAndDelay ? a->total() : a->loopDuration();
}

void TweenHandle::kill(bool complete) const {
  // Holds a shared pointer during the call, because callbacks may make the other owners let go. An
  // item of a sequence cannot be killed alone, as the timeline counts on it.
  auto a = anim_.lock();
  if (!a || a->killed || a->parent) return;
  if (complete)
    completeNow(*a);
  else
    killNow(*a);
}

void TweenHandle::pause() const {
  if (Anim* a = core(); a && !a->parent) a->paused = true;
}

void TweenHandle::play() const {
  if (Anim* a = core(); a && !a->parent) a->paused = false;
}

// Differs from rewind() only in that the animation runs afterwards, where rewind() leaves it
// paused at the start.
void TweenHandle::restart(bool includeDelay) const {
  auto a = anim_.lock();
  if (!a || a->killed || a->parent) return;
  resetTo(*a, includeDelay);
  a->paused = false;
}

void TweenHandle::rewind(bool includeDelay) const {
  auto a = anim_.lock();
  if (!a || a->killed || a->parent) return;
  resetTo(*a, includeDelay);
  a->paused = true;
}

void TweenHandle::setDelayImpl(double seconds) const {
  if (Anim* a = core()) a->delay = std::max(0.0, seconds);
}

void TweenHandle::setLoopsImpl(int count, LoopType type) const {
  if (Anim* a = core()) {
    // Any negative count means endless and is stored as -1; 0 becomes 1.
    a->loops = count < 0 ? -1 : std::max(1, count);
    a->loopType = type;
  }
}

void TweenHandle::setRealTimeImpl(bool on) const {
  if (Anim* a = core()) a->realTime = on;
}

void TweenHandle::setIdImpl(std::string id) const {
  if (Anim* a = core()) a->id = std::move(id);
}

void TweenHandle::setOnComplete(std::function<void()> fn) const {
  if (Anim* a = core()) a->onComplete = std::move(fn);
}

void TweenHandle::setOnStepComplete(std::function<void()> fn) const {
  if (Anim* a = core()) a->onStepComplete = std::move(fn);
}

void TweenHandle::setOnKill(std::function<void()> fn) const {
  if (Anim* a = core()) a->onKill = std::move(fn);
}

Tween Tween::setEase(Ease e) const {
  // The cast gives null for a sequence, which has no curve of its own, and nothing happens.
  if (auto* t = dynamic_cast<detail::PropTween*>(core())) t->curve = e;
  return *this;
}

Sequence Sequence::append(const TweenHandle& t) const {
  return add(Place::Append, 0, &t, {});
}
Sequence Sequence::join(const TweenHandle& t) const {
  return add(Place::Join, 0, &t, {});
}
Sequence Sequence::insert(double at, const TweenHandle& t) const {
  return add(Place::Insert, at, &t, {});
}
Sequence Sequence::appendInterval(double seconds) const {
  return add(Place::Interval, seconds, nullptr, {});
}
Sequence Sequence::appendCallback(std::function<void()> fn) const {
  return add(Place::AppendCallback, 0, nullptr, std::move(fn));
}
Sequence Sequence::insertCallback(double at, std::function<void()> fn) const {
  return add(Place::InsertCallback, at, nullptr, std::move(fn));
}

// A request that cannot be met leaves the sequence unchanged and returns it, so chained calls go
// on. After the start the layout is fixed and nothing more is accepted.
Sequence Sequence::add(Place how, double at, const TweenHandle* t, std::function<void()> fn) const {
  auto* seq = dynamic_cast<detail::Seq*>(core());
  if (!seq || seq->locked || seq->started) return *this;
  detail::Seq::Item item{how, at, nullptr, std::move(fn)};
  if (t) {
    // Only a fresh animation may be added: one that has already run or belongs to another sequence
    // is refused and stays as it was.
    auto child = t->anim_.lock();
    if (!child || child->killed || child->parent || child->started || child->position > 0)
      return *this;
    for (Anim* a = seq; a; a = a->parent)
      if (a == child.get()) return *this;  // would hold itself
    // From here on the sequence drives it: the manager skips animations that have a parent and
    // drops them from its list, which leaves the item as the owner.
    child->parent = seq;
    // A handle can no longer resume an item on its own, so a pause set earlier must not stay.
    child->paused = false;
    item.anim = std::move(child);
  } else if ((how == Place::AppendCallback || how == Place::InsertCallback) && !item.callback) {
    return *this;
  }
  seq->items.push_back(std::move(item));
  return *this;
}

// ---------------------------------------------------------------- the manager

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() {
  // Runs no callbacks; handles that outlive the manager simply find nothing active.
  for (auto& a : active_) a->markKilled();
}

template <class A>
std::shared_ptr<A> TweenManager::track(std::shared_ptr<A> a) {
  a->createdFrame = engine_.frameCount();
  active_.push_back(a);
  return a;
}

namespace {
template <class T>
std::shared_ptr<T> vecTween(GameObject* o, detail::Channel c, const Vec3& to, double seconds) {
  auto t = std::make_shared<T>();
  // The target tells whether the object still lives, and the plain pointer is what begin() and
  // apply() work with.
  t->target = o;
  t->object = o;
  t->channel = c;
  t->to = to;
  t->duration = seconds;
  return t;
}
// Tweens on a null or destroyed object are not created; the caller gets an empty handle, on which
// calls do nothing.
bool usable(const GameObject* o) {
  return o && !o->isDestroyed();
}
}  // namespace

Tween TweenManager::scale(GameObject* o, float to, double seconds) {
  return scale(o, Vec3(to, to, to), seconds);
}

Tween TweenManager::scale(GameObject* o, const Vec3& to, double seconds) {
  if (!usable(o)) return {};
  return Tween(track(vecTween<detail::VecTween>(o, detail::Channel::LocalScale, to, seconds)));
}

Tween TweenManager::move(GameObject* o, const Vec3& to, double seconds) {
  if (!usable(o)) return {};
  return Tween(track(vecTween<detail::VecTween>(o, detail::Channel::Position, to, seconds)));
}

Tween TweenManager::moveLocal(GameObject* o, const Vec3& to, double seconds) {
  if (!usable(o)) return {};
  return Tween(track(vecTween<detail::VecTween>(o, detail::Channel::LocalPosition, to, seconds)));
}

Tween TweenManager::jump(GameObject* o, const Vec3& to, float height, int jumps, double seconds) {
  if (!usable(o)) return {};
  auto t = vecTween<detail::JumpTween>(o, detail::Channel::Position, to, seconds);
  // At least one hop, so that a count of 0 still draws an arc.
  t->height = height;
  t->jumps = std::max(1, jumps);
  return Tween(track(std::move(t)));
}

Tween TweenManager::jumpLocal(GameObject* o, const Vec3& to, float height, int jumps,
                              double seconds) {
  if (!usable(o)) return {};
  auto t = vecTween<detail::JumpTween>(o, detail::Channel::LocalPosition, to, seconds);
  t->height = height;
  t->jumps = std::max(1, jumps);
  return Tween(track(std::move(t)));
}

Tween TweenManager::rotateZ(GameObject* o, float degrees, double seconds) {
  if (!usable(o)) return {};
  auto t = std::make_shared<detail::RotateTween>();
  t->target = o;
  t->object = o;
  t->to = degrees;
  t->duration = seconds;
  return Tween(track(std::move(t)));
}

Tween TweenManager::punchScale(GameObject* o, const Vec3& punch, double seconds, int vibrato,
                               float elasticity) {
  if (!usable(o)) return {};
  auto t = vecTween<detail::PunchTween>(o, detail::Channel::LocalScale, {}, seconds);
  t->punch = punch;
  t->vibrato = std::max(1, vibrato);
  // Beyond 1 the swing to the opposite side would be larger than the main one.
  t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Tween(track(std::move(t)));
}

Tween TweenManager::floatTo(TweenTarget target, std::function<float()> get,
                            std::function<void(float)> set, float to, double seconds) {
  return valueTo<float>(
      std::move(target), std::move(get), [set = std::move(set)](const float& v) { set(v); }, to,
      seconds);
}

Tween TweenManager::vec3To(TweenTarget target, std::function<Vec3()> get,
                           std::function<void(const Vec3&)> set, const Vec3& to, double seconds) {
  return valueTo<Vec3>(std::move(target), std::move(get), std::move(set), to, seconds);
}

// A target that is set but already gone gives an empty handle; a tween with no target set is
// accepted.
Tween TweenManager::custom(TweenTarget target, double seconds, std::function<void()> begin,
                           std::function<void(float, float)> apply) {
  if (target.isSet() && !target.alive()) return {};
  auto t = std::make_shared<detail::CustomTween>();
  t->target = std::move(target);
  t->duration = seconds;
  t->onBegin = std::move(begin);
  t->onApply = std::move(apply);
  return Tween(track(std::move(t)));
}

Sequence TweenManager::sequence() {
  return Sequence(track(std::make_shared<detail::Seq>()));
}

void TweenManager::step(double scaledDelta, double unscaledDelta) {
  const int64_t frame = engine_.frameCount();
  // While this is above zero compact() does nothing, so a kill inside a callback cannot shift the
  // list under the index.
  ++stepping_;
  // By index: callbacks may add tweens (they take their first step now, with no time).
  for (size_t i = 0; i < active_.size(); ++i) {
    // Keeps its own reference, because adding a tween may move the list's storage and a callback
    // may drop the last handle.
    std::shared_ptr<Anim> a = active_[i];
    if (a->killed || a->parent) continue;
    if (!a->alive()) {  // its target went without telling us (a component destroyed alone)
      a->markKilled();
      continue;
    }
    if (a->paused) continue;
    // In its first frame an animation is sought to its position plus 0, which shows its start
    // without using up the time that passed before it existed.
    const double dt = a->createdFrame == frame ? 0.0 : (a->realTime ? unscaledDelta : scaledDelta);
    a->seek(a->position + dt);
  }
  --stepping_;
  compact();
}

// Also lets go of animations that were added to a sequence, which now owns them.
void TweenManager::compact() {
  if (stepping_ > 0) return;
  std::erase_if(active_, [](const std::shared_ptr<Anim>& a) { return a->killed || a->parent; });
}

// Only marks, without callbacks; the list is cleaned at the next compact(). A sequence goes as a
// whole when one of its items drives the object.
void TweenManager::onObjectDestroyed(const GameObject& object) {
  for (auto& a : active_)
    if (!a->killed && !a->parent && a->onObject(&object)) a->markKilled();
}

// Returns a separate list of owners, so the callers can run callbacks that change active_. An id
// takes precedence over a target, and a query with neither matches nothing.
std::vector<std::shared_ptr<Anim>> TweenManager::matching(const TweenQuery& q) const {
  std::vector<std::shared_ptr<Anim>> out;
  if (!q.byId_ && !q.key_) return out;
  for (auto& a : active_) {
    if (a->killed || a->parent || !a->alive()) continue;
    if (q.byId_ ? (!a->id.empty() && a->id == q.id_) : a->drives(q.key_)) out.push_back(a);
  }
  return out;
}

// An animation killed by the callback of an earlier match is skipped by the calls below but still
// counts in the result.
size_t TweenManager::kill(const TweenQuery& q, bool complete) {
  auto found = matching(q);
  for (auto& a : found) {
    if (complete)
      completeNow(*a);
    else
      killNow(*a);
  }
  compact();
  return found.size();
}

// Returns how many matched, including those that were paused already.
size_t TweenManager::pause(const TweenQuery& q) {
  auto found = matching(q);
  for (auto& a : found) a->paused = true;
  return found.size();
}

size_t TweenManager::play(const TweenQuery& q) {
  auto found = matching(q);
  for (auto& a : found) a->paused = false;
  return found.size();
}

size_t TweenManager::restart(const TweenQuery& q, bool includeDelay) {
  auto found = matching(q);
  for (auto& a : found) {
    resetTo(*a, includeDelay);
    a->paused = false;
  }
  return found.size();
}

size_t TweenManager::rewind(const TweenQuery& q, bool includeDelay) {
  auto found = matching(q);
  for (auto& a : found) {
    resetTo(*a, includeDelay);
    a->paused = true;
  }
  return found.size();
}

bool TweenManager::isTweening(const TweenQuery& q) const {
  return !matching(q).empty();
}

// Works on a copy taken at the start, so tweens that callbacks create meanwhile stay alive.
void TweenManager::killAll(bool complete) {
  std::vector<std::shared_ptr<Anim>> all;
  for (auto& a : active_)
    if (!a->killed && !a->parent) all.push_back(a);
  for (auto& a : all) {
    if (complete)
      completeNow(*a);
    else
      killNow(*a);
  }
  compact();
}

// Paused animations count, and a sequence counts as one whatever it holds.
size_t TweenManager::activeCount() const {
  return size_t(std::count_if(active_.begin(), active_.end(),
                              [](const auto& a) { return !a->killed && !a->parent; }));
}

}  // namespace platform
