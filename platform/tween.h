#pragma once
// Tweens: a value driven from where it is to where it should be over a duration, stepped by the
// engine in phase 6 of each frame.
//
//   auto& tw = engine.tweens();
//   tw.scale(plate, 1.1f, 0.1).setEase(Ease::OutBounce).onComplete([&] { ... });
//   tw.sequence()
//       .append(tw.move(item, holder->position(), 0.3))
//       .append(tw.scale(item, 1.0f, 0.1))
//       .appendCallback([&] { ... });
//   tw.kill(plate);                 // by target (object or component), or by id
//
// Time. A tween made during frame N starts counting from frame N's time: it reads its start
// value in frame N's tween step and first moves in frame N + 1, so a tween of d seconds ends in
// the first frame whose time is at least start + d (with the engine's 1e-5 s tolerance), the same
// rule as every other wait. A duration of 0 or less completes at the next tween step. Tweens run on
// game time (frozen at time scale 0) unless set to real time.
//
// Start values are read when a tween actually starts (after its delay), and kept for its loops,
// restarts and rewinds.
//
// Lifetime. A tween whose target is destroyed dies silently: no callback of it (or of a sequence
// holding it) ever runs again. A finished or killed tween is gone; its handles read as inactive and
// ignore every call. Callbacks may make, kill or complete any tween, their own included.
//
// Callbacks: onStepComplete after each loop (the last one too), then onComplete, then onKill.
// onKill also follows an explicit kill; it never runs for a tween whose target is gone. A callback
// that throws is logged and the tween carries on.
//
// Sequences place tweens, intervals and callbacks on one timeline. A tween in a sequence is driven
// by it: its own real-time flag is ignored, endless loops count as one, and its control calls
// (kill, pause, ...) do nothing — control the sequence. Its options and callbacks still apply.
// Control by target reaches a sequence through any tween it holds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ease.h"
#include "platform/object.h"

namespace platform {

class Engine;
class TweenManager;
class Sequence;

namespace detail {
struct Anim;
struct Seq;
enum class Place { Append, Join, Insert, Interval, AppendCallback, InsertCallback };
}  // namespace detail

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every other loop runs back from the end value to the start value
};

// What a tween drives, so that it can be found by target and die with it.
struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}  // NOLINT: a tween with no target (found by id only)
  TweenTarget(GameObject* o)      // NOLINT
      : key(o), object(o) {
    if (o) life = o->lifeToken();
  }
  TweenTarget(Component* c)  // NOLINT
      : key(c), object(c ? c->gameObject() : nullptr) {
    if (c) life = c->lifeToken();
  }
  bool isSet() const { return key != nullptr; }
  bool alive() const { return !isSet() || !life.expired(); }

  const void* key = nullptr;
  GameObject* object = nullptr;  // the object itself, or the component's object
  std::weak_ptr<char> life;
};

// Which tweens a control call reaches: those of a target, or those with an id.
class TweenQuery {
 public:
  TweenQuery(std::nullptr_t) {}                                    // NOLINT: reaches nothing
  TweenQuery(const GameObject* o) : key_(o) {}                     // NOLINT
  TweenQuery(const Component* c) : key_(c) {}                      // NOLINT
  TweenQuery(const char* id) : id_(id ? id : ""), byId_(true) {}   // NOLINT
  TweenQuery(std::string id) : id_(std::move(id)), byId_(true) {}  // NOLINT
  TweenQuery(std::string_view id) : id_(id), byId_(true) {}        // NOLINT

 private:
  friend class TweenManager;
  const void* key_ = nullptr;
  std::string id_;
  bool byId_ = false;
};

// A handle to a tween or a sequence. Cheap to copy; safe to keep after the tween ended.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Not finished and not killed (a tween in a sequence: while the sequence lives).
  bool isActive() const;
  // Active, not paused, and not inside a sequence that is paused.
  bool isPlaying() const;
  explicit operator bool() const { return isActive(); }
  bool isInSequence() const;
  // One loop, or every loop and the delay (infinite for endless loops).
  double duration(bool includeLoopsAndDelay = false) const;

  // Control (ignored for a tween inside a sequence, and once the tween is over).
  // kill(true) jumps to the end values and runs onComplete first. An endless tween completes by
  // finishing the loop under way.
  void kill(bool complete = false) const;
  void complete() const { kill(true); }
  void pause() const;
  void play() const;
  // Back to the start values and playing from there; with includeDelay the delay runs again.
  void restart(bool includeDelay = true) const;
  // Back to the start values and paused there (play() goes on).
  void rewind(bool includeDelay = true) const;

  // The same tween (or both empty).
  bool operator==(const TweenHandle& o) const {
    return !anim_.owner_before(o.anim_) && !o.anim_.owner_before(anim_);
  }

 protected:
  explicit TweenHandle(std::weak_ptr<detail::Anim> a) : anim_(std::move(a)) {}
  detail::Anim* core() const;  // null once over
  void setDelayImpl(double seconds) const;
  void setLoopsImpl(int count, LoopType type) const;
  void setRealTimeImpl(bool on) const;
  void setIdImpl(std::string id) const;
  void setOnComplete(std::function<void()> fn) const;
  void setOnStepComplete(std::function<void()> fn) const;
  void setOnKill(std::function<void()> fn) const;

 private:
  friend class TweenManager;
  friend class Sequence;
  std::weak_ptr<detail::Anim> anim_;
};

// The options every tween and sequence takes; each returns the handle for chaining. Options are
// meant to be set before the tween starts.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  Self setDelay(double seconds) const { return (setDelayImpl(seconds), self()); }
  // count: 1 plays once; -1 loops forever; 0 counts as 1.
  Self setLoops(int count, LoopType type = LoopType::Restart) const {
    return (setLoopsImpl(count, type), self());
  }
  // Steps with real time: goes on at time scale 0.
  Self setRealTime(bool on = true) const { return (setRealTimeImpl(on), self()); }
  Self setId(std::string id) const { return (setIdImpl(std::move(id)), self()); }
  Self onComplete(std::function<void()> fn) const { return (setOnComplete(std::move(fn)), self()); }
  Self onStepComplete(std::function<void()> fn) const {
    return (setOnStepComplete(std::move(fn)), self());
  }
  Self onKill(std::function<void()> fn) const { return (setOnKill(std::move(fn)), self()); }

 protected:
  TweenOptions() = default;
  explicit TweenOptions(std::weak_ptr<detail::Anim> a) : TweenHandle(std::move(a)) {}

 private:
  Self self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  // Default: Ease::OutQuad.
  Tween setEase(Ease e) const;

 private:
  friend class TweenManager;
  explicit Tween(std::weak_ptr<detail::Anim> a) : TweenOptions(std::move(a)) {}
};

// A timeline of tweens, intervals and callbacks. Items are placed when the sequence starts; adding
// to a sequence that has started, or adding a tween that has started, is in another sequence, or
// holds this one, does nothing.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  // After everything placed so far.
  Sequence append(const TweenHandle& t) const;
  // At the same time as the item placed just before.
  Sequence join(const TweenHandle& t) const;
  // At a time from the sequence's start.
  Sequence insert(double atSeconds, const TweenHandle& t) const;
  Sequence appendInterval(double seconds) const;
  Sequence appendCallback(std::function<void()> fn) const;
  Sequence insertCallback(double atSeconds, std::function<void()> fn) const;

 private:
  friend class TweenManager;
  explicit Sequence(std::weak_ptr<detail::Anim> a) : TweenOptions(std::move(a)) {}
  using Place = detail::Place;
  Sequence add(Place how, double at, const TweenHandle* t, std::function<void()> fn) const;
};

// Linear blend used by valueTo when no other is given; exact at both ends.
struct LerpValue {
  template <class T>
  T operator()(const T& a, const T& b, float t) const {
    if (t == 0) return a;
    if (t == 1) return b;
    return a + (b - a) * t;
  }
};

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // ---- transform tweens of an object (a null or destroyed object gives an inactive handle)
  Tween scale(GameObject* o, float to, double seconds);  // local scale, all three axes
  Tween scale(GameObject* o, const Vec3& to, double seconds);
  Tween move(GameObject* o, const Vec3& to, double seconds);  // world position
  Tween moveLocal(GameObject* o, const Vec3& to, double seconds);
  // Moves to `to` in `jumps` hops of `height` (world y) above the straight path.
  Tween jump(GameObject* o, const Vec3& to, float height, int jumps, double seconds);
  Tween jumpLocal(GameObject* o, const Vec3& to, float height, int jumps, double seconds);
  // Local rotation about z, in degrees, straight from the current angle (no wrapping).
  Tween rotateZ(GameObject* o, float degrees, double seconds);
  // Shakes the local scale towards start + punch and back, `vibrato` swings that die away, and
  // ends on the start scale. elasticity (0..1) is how far the swings go past the start.
  Tween punchScale(GameObject* o, const Vec3& punch, double seconds, int vibrato = 10,
                   float elasticity = 1);

  // ---- any value, through a getter and a setter. The target (an object, a component or null)
  // is what the tween is found by and dies with; the getter and setter are never called once it
  // is destroyed.
  template <class T, class Lerp = LerpValue>
  Tween valueTo(TweenTarget target, std::function<T()> get, std::function<void(const T&)> set, T to,
                double seconds, Lerp lerp = {}) {
    auto from = std::make_shared<T>(to);
    return custom(
        std::move(target), seconds, [get = std::move(get), from] { *from = get(); },
        [set = std::move(set), from, to, lerp](float e, float) { set(lerp(*from, to, e)); });
  }
  Tween floatTo(TweenTarget target, std::function<float()> get, std::function<void(float)> set,
                float to, double seconds);
  Tween vec3To(TweenTarget target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
               const Vec3& to, double seconds);
  // The most general tween: `begin` runs when it starts (read start values there), `apply` every
  // step with the eased and the linear progress of the loop (0 at the start, 1 at the end).
  Tween custom(TweenTarget target, double seconds, std::function<void()> begin,
               std::function<void(float eased, float linear)> apply);

  Sequence sequence();

  // ---- control of every live tween and sequence of a target (a sequence counts for each target
  // its tweens drive) or with an id. Each returns how many it reached.
  size_t kill(const TweenQuery& q, bool complete = false);
  size_t complete(const TweenQuery& q) { return kill(q, true); }
  size_t pause(const TweenQuery& q);
  size_t play(const TweenQuery& q);
  size_t restart(const TweenQuery& q, bool includeDelay = true);
  size_t rewind(const TweenQuery& q, bool includeDelay = true);
  // Has a live tween (paused ones count).
  bool isTweening(const TweenQuery& q) const;
  void killAll(bool complete = false);
  // Live tweens and sequences (a tween inside a sequence is counted with it).
  size_t activeCount() const;

  // ---- for the engine
  // Phase 6 of a frame.
  void step(double scaledDelta, double unscaledDelta);
  // Kills without callbacks every tween on the object or its components, and every sequence
  // holding one.
  void onObjectDestroyed(const GameObject& object);

 private:
  template <class A>
  std::shared_ptr<A> track(std::shared_ptr<A> a);
  std::vector<std::shared_ptr<detail::Anim>> matching(const TweenQuery& q) const;
  void compact();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::Anim>> active_;  // top level only; dead ones until compacted
  int stepping_ = 0;
};

}  // namespace platform
