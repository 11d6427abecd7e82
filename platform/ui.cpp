/*
 * Holds the state and timing of the interface and effect components: pictures, text, tap controls,
 * particles, sprite and skeleton animation, sound and a curve follower. The timed ones share a
 * pattern: update adds the game time since lastTime_ and moves lastTime_ on, while onEnable sets
 * it to now so that time before enabling is not counted. Listeners and animation events run in the
 * middle of an update and may change the component, so state is settled before the call and, in
 * the two animators, checked again after it. Each describe method writes its component's current
 * state into an ordered JSON dump.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/sprites.h"

namespace platform {

namespace {

// Step lengths add up with rounding error, so a wait of 1 s whose sum reads 0.999995 counts as
// over instead of costing another frame.
constexpr double kTolerance = 1e-5;      // the engine's tolerance for "this much time has passed"
// Caps the catch-up loops of one update. A looping length no greater than kTolerance would pass
// the end test forever, since even an elapsed time of 0 plus the tolerance reaches it.
constexpr int kMaxPassesPerStep = 1000;  // a looping animation shorter than a frame

// Dumps read better as 0.3 than as 0.30000001192092896.
double rounded(double v) {
  return std::round(v * 10000.0) / 10000.0;
}

nlohmann::ordered_json colorJson(const Color& c) {
  return nlohmann::ordered_json::array({rounded(c.r), rounded(c.g), rounded(c.b), rounded(c.a)});
}

nlohmann::ordered_json vecJson(const Vec3& v) {
  return nlohmann::ordered_json::array({rounded(v.x), rounded(v.y), rounded(v.z)});
}

float clamp01(float v) {
  if (!(v >= 0)) return 0;  // also NaN
  return v > 1 ? 1 : v;
}

// Absent means enabled, so a dump only says so when a widget is switched off.
void describeEnabled(const Component& c, nlohmann::ordered_json& out) {
  if (!c.enabled()) out["enabled"] = false;
}

// A component with no object reads time 0, so the engine is asked only when there is an object.
double gameNow(const Component& c) {
  return c.gameObject() ? c.engine().time() : 0;
}

}  // namespace

// ---------------------------------------------------------------- Image

void Image::setSprite(std::string name) {
  if (!name.empty() && !spriteLibrary().exists(name)) {
    log("Sprite '" + name + "' is not in the sprite library" +
        (gameObject() ? " (on '" + gameObject()->path() + "')" : std::string()));
  }
  sprite_ = std::move(name);
}

void Image::setFillAmount(float f) {
  fill_ = clamp01(f);
}

void Image::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["sprite"] = sprite_;
  out["color"] = colorJson(color_);
  out["fill"] = rounded(fill_);
  out["raycastTarget"] = raycastTarget_;
  if (nativeSize_) out["nativeSize"] = true;
}

namespace {
// The image and its object must both be present and not destroyed, because the helpers below reach
// the tween manager through the image. When this fails they return an empty handle, which ignores
// further calls.
bool tweenable(const Image* image) {
  return image && !image->isDestroyed() && image->gameObject() &&
         !image->gameObject()->isDestroyed();
}
}  // namespace

// The lambdas hold a bare pointer to the image. That is sound because the image is also the
// tween's target, and the tween manager stops calling the getter and setter once the target is
// destroyed.
Tween fadeTo(Image* image, float alpha, double seconds) {
  if (!tweenable(image)) return {};
  return image->engine().tweens().floatTo(
      image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, alpha,
      seconds);
}

// The end value is clamped as well as each step. Otherwise a linear fill from 0 to 2 would be full
// at half the duration and stand still for the rest.
Tween fillTo(Image* image, float fill, double seconds) {
  if (!tweenable(image)) return {};
  return image->engine().tweens().floatTo(
      image, [image] { return image->fillAmount(); }, [image](float f) { image->setFillAmount(f); },
      clamp01(fill), seconds);
}

Tween colorTo(Image* image, const Color& to, double seconds) {
  if (!tweenable(image)) return {};
  return image->engine().tweens().valueTo<Color>(
      image, [image] { return image->color(); }, [image](const Color& c) { image->setColor(c); },
      to, seconds, [](const Color& a, const Color& b, float t) { return Color::lerp(a, b, t); });
}

// An object without pictures takes taps; one with pictures needs at least one that is enabled and
// a raycast target. Destroyed images are passed over, so an object whose only image is destroyed
// counts as having none, while one whose only image is disabled gives false.
bool picturesTakeTaps(const GameObject& object) {
  bool any = false;
  for (const auto& c : object.components()) {
    if (c->isDestroyed()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
      any = true;
      if (image->enabled() && image->raycastTarget()) return true;
    }
  }
  return !any;
}

// ---------------------------------------------------------------- Text

std::string Text::text() const {
  // The plain text shows only while no phrase is set. A translation equal to the phrase is taken
  // as no translation, and then a non-empty fallback wins over the phrase itself.
  if (phrase_.empty()) return text_;
  std::string shown = localization().translate(phrase_);
  if (shown == phrase_ && !fallback_.empty()) return fallback_;
  return shown;
}

void Text::setPhrase(std::string phrase, std::string fallback) {
  phrase_ = std::move(phrase);
  fallback_ = std::move(fallback);
}

void Text::clearPhrase() {
  phrase_.clear();
  fallback_.clear();
}

// The English text doubles as lookup phrase and fallback, so it shows whenever no translation is
// found. Keeping it in text_ too means it stays visible after clearPhrase.
void Text::setLocalizedText(const std::string& english) {
  text_ = english;
  phrase_ = english;
  fallback_ = english;
}

void Text::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["text"] = text();
  if (localized()) out["phrase"] = phrase_;
  out["color"] = colorJson(color_);
  if (outline_) out["outline"] = colorJson(*outline_);
  if (shadow_) out["shadow"] = colorJson(*shadow_);
}

// ---------------------------------------------------------------- ImageEffect

void ImageEffect::setEffect(const std::string& effect, bool on) {
  if (on)
    effects_.insert(effect);
  else
    effects_.erase(effect);
}

void ImageEffect::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["effects"] = effects_;
}

// ---------------------------------------------------------------- controls

void Button::onTap() {
  if (!interactable_) return;
  listeners_.call();
}

// Whether the button is interactable plays no part here: a switched-off button can still accept
// the tap, which onTap then drops.
bool Button::acceptsTapsOnObject() const {
  return !gameObject() || picturesTakeTaps(*gameObject());
}

void Button::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["interactable"] = interactable_;
  out["listeners"] = listeners_.size();
}

void Scrollbar::setValue(float v) {
  value_ = clamp01(v);
}

void Scrollbar::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["value"] = rounded(value_);
}

void Canvas::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["raycast"] = raycastEnabled_;
}

bool Blocker::isFullScreenBlocker() const {
  if (!enabled() || !gameObject()) return false;
  if (!picturesTakeTaps(*gameObject())) return false;
  // Walks from the blocker's own object up to the root. One enabled canvas with raycasts off
  // anywhere on that path stops the blocking; disabled or destroyed canvases have no say.
  for (const GameObject* o = gameObject(); o; o = o->parent())
    for (const auto& c : o->components())
      if (const auto* canvas = dynamic_cast<const Canvas*>(c.get()))
        if (!canvas->isDestroyed() && canvas->enabled() && !canvas->raycastEnabled()) return false;
  return true;
}

void Blocker::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["blocking"] = isFullScreenBlocker();
}

// ---------------------------------------------------------------- ParticleSystem

void ParticleSystem::play() {
  // A hidden effect cannot start; it starts when it is shown (with play-on-enable).
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  playing_ = true;
  // Counts only starts that got past the check above. Playing again while already playing also
  // counts, and runs the full duration anew.
  ++playCount_;
  elapsed_ = 0;
  lastTime_ = gameNow(*this);
}

void ParticleSystem::onEnable() {
  lastTime_ = gameNow(*this);
  // An effect that was still playing goes on from its elapsed time instead of starting over.
  if (playOnEnable_ && !playing_) play();
}

void ParticleSystem::update() {
  const double now = gameNow(*this);
  elapsed_ += now - lastTime_;
  lastTime_ = now;
  // A duration of 0 or less never ends here, so such an effect keeps playing.
  if (playing_ && duration_ > 0 && elapsed_ + kTolerance >= duration_) playing_ = false;
}

void ParticleSystem::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["playing"] = playing_;
}

// ---------------------------------------------------------------- SpriteAnimator

void SpriteAnimator::defineClip(const std::string& name, AnimationClip clip) {
  // update walks the events with a single index, so they must be in time order. The stable sort
  // keeps events of equal time in the order they were given.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  clips_[name] = std::move(clip);
}

// The clip need not be defined yet. Nothing fires here: events at time 0 wait for the next update.
// Raising generation_ lets an update in progress notice the restart, even when the same clip is
// played again.
void SpriteAnimator::play(const std::string& clip) {
  current_ = clip;
  playing_ = true;
  elapsed_ = 0;
  nextEvent_ = 0;
  lastTime_ = gameNow(*this);
  ++playCounts_[clip];
  ++generation_;
}

void SpriteAnimator::rewind() {
  if (current_.empty()) return;
  // The argument refers to current_ itself, so play assigns the string to itself, which leaves it
  // unchanged.
  play(current_);
}

int SpriteAnimator::playCount(const std::string& clip) const {
  auto it = playCounts_.find(clip);
  return it == playCounts_.end() ? 0 : it->second;
}

int SpriteAnimator::getInteger(const std::string& name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

// Asks the components in order, disabled ones included, and stops at the first that handles the
// method. The loop uses an index and reads the size each time because a called method may change
// the component list.
bool SpriteAnimator::fireEvent(const std::string& method) {
  GameObject* o = gameObject();
  if (!o) return false;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (!c->isDestroyed() && c->callMethod(method)) return true;
  }
  log("Animation event '" + method + "' on '" + o->path() + "' has no receiver");
  return false;
}

void SpriteAnimator::onEnable() {
  lastTime_ = gameNow(*this);
}

void SpriteAnimator::update() {
  const double now = gameNow(*this);
  const double step = now - lastTime_;
  lastTime_ = now;
  if (!playing_) return;
  elapsed_ += step;
  auto found = clips_.find(current_);
  // An undefined clip stays playing and its time keeps adding up, so a clip defined later catches
  // up in the next update.
  if (found == clips_.end()) return;
  // The clip is looked up again after every event: an event may play another clip, stop this one
  // or define clips.
  const std::string clipName = current_;
  // The clip name alone could not show that an event played the same clip again, so the counter is
  // compared instead.
  const uint64_t generation = generation_;
  // Each pass covers at most one run of the clip. With a looping length of 0.5 and 1.2 elapsed,
  // two passes fire events up to 0.5 and leave 0.7, then 0.2; the third fires those up to 0.2 and
  // returns.
  for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
    const AnimationClip* clip = &clips_.at(clipName);
    const double length = clip->length;
    // Holding the reach at the clip's length makes events near the end fire before the wrap, and
    // keeps the next run's time out of this pass. Without a positive length the events follow the
    // elapsed time and the clip never ends.
    const double reach = length > 0 ? std::min(elapsed_, length) : elapsed_;
    while (nextEvent_ < clip->events.size() &&
           clip->events[nextEvent_].time <= reach + kTolerance) {
      // The name is copied and the index advanced before the call, since the event may redefine
      // the clip and replace the list it came from.
      const std::string method = clip->events[nextEvent_++].method;
      fireEvent(method);
      if (isDestroyed() || generation_ != generation) return;
      clip = &clips_.at(clipName);
    }
    if (length <= 0 || elapsed_ + kTolerance < length) return;
    if (!clip->loop) {
      playing_ = false;
      elapsed_ = length;
      return;
    }
    // The tolerance can end a run slightly early, which would leave a tiny negative time without
    // the max.
    elapsed_ = std::max(0.0, elapsed_ - length);
    nextEvent_ = 0;
  }
}

void SpriteAnimator::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["clip"] = current_;
  out["playing"] = playing_;
  if (!integers_.empty()) out["integers"] = integers_;
}

// ---------------------------------------------------------------- SkeletonAnimation

void SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
  animation_ = name;
  loop_ = loop;
  playing_ = !name.empty();
  elapsed_ = 0;
  lastTime_ = gameNow(*this);
  ++generation_;
}

// A length that is missing, zero, negative or NaN counts as unknown, and update then never
// completes the animation by itself; completeCurrent still can.
std::optional<double> SkeletonAnimation::duration(const std::string& name) const {
  auto it = durations_.find(name);
  if (it == durations_.end() || !(it->second > 0)) return std::nullopt;
  return it->second;
}

void SkeletonAnimation::completeCurrent() {
  if (!playing_) return;
  if (loop_)
    elapsed_ = 0;
  else
    playing_ = false;
  // The loop state is settled first and the name copied, so a listener may set another animation
  // without having it overwritten here.
  const std::string name = animation_;
  complete_.call(name);
}

void SkeletonAnimation::onEnable() {
  lastTime_ = gameNow(*this);
}

void SkeletonAnimation::update() {
  const double now = gameNow(*this);
  const double step = now - lastTime_;
  lastTime_ = now;
  if (!playing_) return;
  elapsed_ += step;
  const auto length = duration(animation_);
  if (!length) return;
  const std::string name = animation_;
  const uint64_t generation = generation_;
  // A long frame reports each finished loop: length 1 with 2.5 elapsed calls the listeners twice
  // and leaves 0.5. A one-shot clears playing_ and so ends after one call.
  for (int pass = 0; pass < kMaxPassesPerStep && playing_; ++pass) {
    if (elapsed_ + kTolerance < *length) return;
    if (loop_) {
      elapsed_ = std::max(0.0, elapsed_ - *length);
    } else {
      playing_ = false;
      elapsed_ = *length;
    }
    complete_.call(name);
    // A listener that sets an animation (the same one again, too) begins a fresh pass.
    if (isDestroyed() || generation_ != generation) return;
  }
}

void SkeletonAnimation::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["animation"] = animation_;
  out["loop"] = loop_;
  out["playing"] = playing_;
}

// ---------------------------------------------------------------- AudioSource

void AudioSource::setClip(std::string name) {
  // Setting the same clip again leaves it playing.
  if (name != clip_) playing_ = false;
  clip_ = std::move(name);
}

void AudioSource::setVolume(float v) {
  volume_ = clamp01(v);
}

void AudioSource::play() {
  if (clip_.empty() || !isActiveAndEnabled()) return;
  playing_ = true;
  record(clip_, volume_, false);
}

// Leaves clip_ and playing_ alone, so a one-shot shows only in the history.
void AudioSource::playOneShot(const std::string& clip, float volume) {
  if (clip.empty() || !isActiveAndEnabled()) return;
  record(clip, volume, true);
}

// Looks only at the plays still kept: record drops the oldest beyond kHistory, so an early play
// can be forgotten.
bool AudioSource::played(std::string_view clip) const {
  return std::any_of(history_.begin(), history_.end(),
                     [&](const auto& p) { return p.clip == clip; });
}

void AudioSource::record(const std::string& clip, float volume, bool oneShot) {
  history_.push_back({clip, volume, oneShot, gameNow(*this)});
  while (history_.size() > kHistory) history_.pop_front();
}

void AudioSource::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["clip"] = clip_;
  out["volume"] = rounded(volume_);
  out["loop"] = loop_;
  out["playing"] = playing_;
  auto recent = nlohmann::ordered_json::array();
  for (const auto& p : history_) recent.push_back(p.clip);
  out["played"] = std::move(recent);
}

// ---------------------------------------------------------------- CurveWalker

void CurveWalker::setPath(const Vec3& start, const Vec3& end) {
  // With the control point halfway, the curve becomes a straight line at even speed: at t = 0.25
  // the weights work out to 0.75 of start and 0.25 of end.
  setPath(start, Vec3::lerp(start, end, 0.5f), end);
}

void CurveWalker::setPath(const Vec3& start, const Vec3& control, const Vec3& end) {
  start_ = start;
  control_ = control;
  end_ = end;
}

// A quadratic Bezier curve. The weights add up to 1, for example 0.25, 0.5 and 0.25 at t = 0.5, so
// the control point pulls the path without lying on it unless the path is straight.
Vec3 CurveWalker::pointAt(float t) const {
  t = clamp01(t);
  const float u = 1 - t;
  return start_ * (u * u) + control_ * (2 * u * t) + end_ * (t * t);
}

void CurveWalker::setDuration(double seconds) {
  // position_ is a fraction of the way, so a change midway keeps the place and alters only the
  // speed of the rest.
  duration_ = seconds;
}

float CurveWalker::position() const {
  return float(position_);
}

// Moves the object at once and clears the end flag, so even setting 1 makes the next update report
// the end again.
void CurveWalker::setPosition(float t) {
  position_ = clamp01(t);
  reachedEnd_ = false;
  place();
}

// Unlike setPosition, this leaves the object where it is until the next update places it.
void CurveWalker::reset() {
  position_ = 0;
  reachedEnd_ = false;
}

void CurveWalker::place() {
  if (gameObject() && !isDestroyed()) gameObject()->setPosition(pointAt(float(position_)));
}

void CurveWalker::onEnable() {
  lastTime_ = gameNow(*this);
}

void CurveWalker::update() {
  const double now = gameNow(*this);
  const double step = now - lastTime_;
  // Kept current even after the end, so that a later reset does not begin with a jump over the
  // time spent waiting.
  lastTime_ = now;
  if (reachedEnd_) return;
  if (duration_ > 0) position_ = std::min(1.0, position_ + step / duration_);
  // Compares the time left, not the fraction: at 0.999996 of a 2 s walk, 0.000008 s remain and it
  // counts as arrived. A duration of 0 or less arrives at the first update.
  if (duration_ <= 0 || (1 - position_) * duration_ <= kTolerance) {
    position_ = 1;
    reachedEnd_ = true;
  }
  place();
  // Called after place, so listeners find the object already at the end point, and last, so a
  // reset or new position made by a listener stands.
  if (reachedEnd_) endListeners_.call();
}

void CurveWalker::describe(nlohmann::ordered_json& out) const {
  describeEnabled(*this, out);
  out["position"] = rounded(position_);
  out["reachedEnd"] = reachedEnd_;
  out["end"] = vecJson(end_);
}

}  // namespace platform
