#pragma once
// Interface state, kept headless: the widgets hold what a front-end would draw and play (pictures,
// texts, fills, sounds, animations), and the driver's dump reads it through describe().
//
// Each widget is a plain component with a little behaviour. How taps are shaped:
//  - an Image that is no tap target (or is switched off) refuses taps on its object;
//  - a Canvas with tap handling off refuses taps on its object and everything below it;
//  - an active Blocker (a dialog's backdrop, a tutorial overlay) refuses taps on everything drawn
//    beneath it; what is drawn after it (its own children, later siblings) still takes taps.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/tween.h"

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float ar, float ag, float ab, float aa = 1) : r(ar), g(ag), b(ab), a(aa) {}
  bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static Color lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
};

// Listeners kept in the order they were added; each call works on a copy, so a listener may add
// or remove listeners (or destroy the widget's object) while it runs.
template <class... Args>
class Listeners {
 public:
  using Id = uint32_t;
  Id add(std::function<void(Args...)> fn) {
    const Id id = next_++;
    list_.push_back({id, std::move(fn)});
    return id;
  }
  void remove(Id id) {
    std::erase_if(list_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { list_.clear(); }
  size_t size() const { return list_.size(); }
  void call(Args... args) const {
    const auto copy = list_;
    for (const auto& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> list_;
  Id next_ = 1;
};

// ---------------------------------------------------------------- pictures and texts

class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string spriteName) : sprite_(std::move(spriteName)) {}

  // The picture, by name. A name the sprite library does not ship is kept (and logged), so a
  // missing picture shows up in the dump rather than vanishing.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name);

  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }

  // How much of a filled picture (a progress bar, a timer ring) shows, kept in 0..1.
  float fillAmount() const { return fill_; }
  void setFillAmount(float f);

  // Whether the picture takes taps (a picture laid over a button can let them through).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // Taps on pixels whose opacity is below this are ignored; telling the pixels apart is the
  // front-end's work, so the value is only recorded (0: every pixel takes taps).
  float alphaHitThreshold() const { return alphaHitThreshold_; }
  void setAlphaHitThreshold(float a) { alphaHitThreshold_ = a; }

  // Sizing to the picture's own size is the front-end's work; the request is only recorded.
  void setNativeSize() { nativeSize_ = true; }
  bool nativeSize() const { return nativeSize_; }

  bool acceptsTapsOnObject() const override { return enabled() && raycastTarget_; }
  std::string_view typeName() const override { return "Image"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  std::string sprite_;
  Color color_;
  float fill_ = 1;
  bool raycastTarget_ = true;
  bool nativeSize_ = false;
  float alphaHitThreshold_ = 0;
};

// Tweens of a picture, on the engine's tween manager with the Image as target (so they are found
// by it, killed with tweens.kill(image), and die with it). A null image gives an inactive handle.
// The fill stays in 0..1 even where an ease overshoots.
Tween fadeTo(Image* image, float alpha, double seconds);
Tween fillTo(Image* image, float fill, double seconds);
Tween colorTo(Image* image, const Color& to, double seconds);

// True when the pictures of `object` let a tap reach it: it has no Image, or one that is switched
// on and takes taps.
bool picturesTakeTaps(const GameObject& object);

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  // What the player reads: the translation of the phrase when the text is localized, else the
  // text as set.
  std::string text() const;
  void setText(std::string t) { text_ = std::move(t); }
  const std::string& rawText() const { return text_; }

  // Localized text: shows localization().translate(phrase), read afresh each time so a change of
  // language shows at once. When the table has no entry for the phrase, the fallback shows (or
  // the phrase itself when there is no fallback).
  void setPhrase(std::string phrase, std::string fallback = {});
  void clearPhrase();
  bool localized() const { return !phrase_.empty(); }
  const std::string& phrase() const { return phrase_; }
  const std::string& fallback() const { return fallback_; }
  // The usual way a localized line is set: the English text is its text, phrase and fallback.
  void setLocalizedText(const std::string& english);

  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  std::optional<Color> outlineColor() const { return outline_; }
  void setOutlineColor(const Color& c) { outline_ = c; }
  std::optional<Color> shadowColor() const { return shadow_; }
  void setShadowColor(const Color& c) { shadow_ = c; }

  std::string_view typeName() const override { return "Text"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  std::string text_;
  std::string phrase_;
  std::string fallback_;
  Color color_ = Color::black();
  std::optional<Color> outline_;
  std::optional<Color> shadow_;
};

// An effect drawn over a picture, switched on and off by name ("fire": the burning look).
class ImageEffect : public Component {
 public:
  void setEffect(const std::string& effect, bool on);
  bool isOn(const std::string& effect) const { return effects_.count(effect) > 0; }
  const std::set<std::string>& effects() const { return effects_; }

  std::string_view typeName() const override { return "ImageEffect"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  std::set<std::string> effects_;
};

// ---------------------------------------------------------------- controls

class Button : public Component {
 public:
  using ListenerId = Listeners<>::Id;
  ListenerId addListener(std::function<void()> fn) { return listeners_.add(std::move(fn)); }
  void removeListener(ListenerId id) { listeners_.remove(id); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // A button that is not interactable still takes the tap (nothing beneath it gets it) but does
  // nothing with it.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }

  bool takesTaps() const override { return true; }
  void onTap() override;
  // A button is tapped through its picture: with the picture switched off it takes no taps.
  bool acceptsTapsOnObject() const override;
  std::string_view typeName() const override { return "Button"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  Listeners<> listeners_;
  bool interactable_ = true;
};

class Scrollbar : public Component {
 public:
  // Kept in 0..1.
  float value() const { return value_; }
  void setValue(float v);

  std::string_view typeName() const override { return "Scrollbar"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  float value_ = 0;
};

// Switches tap handling for everything on and below its object.
class Canvas : public Component {
 public:
  bool raycastEnabled() const { return raycastEnabled_; }
  void setRaycastEnabled(bool on) { raycastEnabled_ = on; }

  bool acceptsTapsOnObject() const override { return !enabled() || raycastEnabled_; }
  bool passesTapsToChildren() const override { return !enabled() || raycastEnabled_; }
  std::string_view typeName() const override { return "Canvas"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  bool raycastEnabled_ = true;
};

// A full-screen cover: while its object is active and it is enabled, taps on what is drawn
// beneath it are refused. It covers the way its picture does: a backdrop whose Image is switched
// off (or takes no taps), or that sits under a Canvas with tap handling off, covers nothing.
class Blocker : public Component {
 public:
  bool isFullScreenBlocker() const override;
  std::string_view typeName() const override { return "Blocker"; }
  void describe(nlohmann::ordered_json& out) const override;
};

// ---------------------------------------------------------------- effects and animation

// A particle effect. By default it plays whenever its object becomes active (how an effect that is
// shown starts); with a duration it stops by itself after that much game time.
class ParticleSystem : public Component {
 public:
  ParticleSystem() { setUpdates(true); }

  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }  // how many times it was started

  bool playOnEnable() const { return playOnEnable_; }
  void setPlayOnEnable(bool on) { playOnEnable_ = on; }
  // Seconds of game time one play lasts; 0 plays until stopped.
  double duration() const { return duration_; }
  void setDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }

  void onEnable() override;
  void onDisable() override { playing_ = false; }
  void update() override;
  std::string_view typeName() const override { return "ParticleSystem"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  bool playing_ = false;
  bool playOnEnable_ = true;
  int playCount_ = 0;
  double duration_ = 0;
  double elapsed_ = 0;
  double lastTime_ = 0;
};

// A clip of a sprite animation as the scene sets it up: its length, whether it loops, and the
// named methods it calls at given times (clip events).
struct AnimationClip {
  struct Event {
    double time;
    std::string method;
  };
  double length = 0;  // seconds; 0: unknown, the clip plays until stopped
  bool loop = false;
  std::vector<Event> events;
};

// Sprite animation: named clips played on game time, integer parameters for the state machine,
// and clip events calling registered methods of the components on the same object.
class SpriteAnimator : public Component {
 public:
  SpriteAnimator() { setUpdates(true); }

  void defineClip(const std::string& name, AnimationClip clip);
  bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }
  const std::string& defaultClip() const { return defaultClip_; }
  void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  // Starts `clip` from its beginning (a clip never defined still plays, with no length or events).
  void play(const std::string& clip);
  void play() { play(defaultClip_); }
  // Starts the current clip again from the beginning.
  void rewind();
  void stop() {
    playing_ = false;
    ++generation_;
  }
  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return current_; }
  int playCount(const std::string& clip) const;

  void setInteger(const std::string& name, int value) { integers_[name] = value; }
  int getInteger(const std::string& name) const;  // 0 for a parameter never set

  // A clip event: calls `method` on the first component of this object that registered it. False
  // (and a log line) when none has.
  bool fireEvent(const std::string& method);

  void onEnable() override;
  void update() override;
  std::string_view typeName() const override { return "SpriteAnimator"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  std::map<std::string, AnimationClip> clips_;
  std::map<std::string, int> integers_;
  std::map<std::string, int> playCounts_;
  std::string defaultClip_;
  std::string current_;
  bool playing_ = false;
  double elapsed_ = 0;    // game seconds into the current pass of the clip
  size_t nextEvent_ = 0;  // index into the current clip's events, sorted by time
  double lastTime_ = 0;
  uint64_t generation_ = 0;  // changes with every play and stop
};

// Skeletal animation: one named animation at a time, looping or not, and a completion event.
// Completion fires after the animation's duration on game time when the duration is known (at the
// end of every pass for a looping one); an animation with no known duration completes only when
// completeCurrent() is called.
class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation() { setUpdates(true); }

  void setAnimation(const std::string& name, bool loop);
  const std::string& animation() const { return animation_; }
  bool loop() const { return loop_; }
  // Whether the current animation still runs (false once a non-looping one has completed).
  bool isPlaying() const { return playing_; }

  void setDuration(const std::string& name, double seconds) { durations_[name] = seconds; }
  std::optional<double> duration(const std::string& name) const;

  using CompleteListener = std::function<void(const std::string& animation)>;
  Listeners<const std::string&>::Id addCompleteListener(CompleteListener fn) {
    return complete_.add(std::move(fn));
  }
  void removeCompleteListener(Listeners<const std::string&>::Id id) { complete_.remove(id); }
  void removeAllCompleteListeners() { complete_.clear(); }
  // Ends the current pass now and fires the completion event.
  void completeCurrent();

  void onEnable() override;
  void update() override;
  std::string_view typeName() const override { return "SkeletonAnimation"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  std::map<std::string, double> durations_;
  Listeners<const std::string&> complete_;
  std::string animation_;
  bool loop_ = false;
  bool playing_ = false;
  double elapsed_ = 0;
  double lastTime_ = 0;
  uint64_t generation_ = 0;  // changes with every animation set
};

// ---------------------------------------------------------------- sound

struct PlayedSound {
  std::string clip;
  float volume;  // the one-shot's volume, or the source's volume for play()
  bool oneShot;
  double time;  // game time
};

// A sound source. Headless, so playing means recording: the last clips played are kept, which is
// how tests see which sounds went off. A source that is switched off (or whose object is hidden)
// plays nothing.
class AudioSource : public Component {
 public:
  static constexpr size_t kHistory = 16;

  const std::string& clip() const { return clip_; }
  // Changing the clip stops what played.
  void setClip(std::string name);
  float volume() const { return volume_; }
  void setVolume(float v);  // kept in 0..1
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }

  // Plays the clip from its start. Without a clip, or switched off, nothing plays.
  void play();
  void playOneShot(const std::string& clip, float volume = 1);
  void stop() { playing_ = false; }
  // Whether the source's own clip plays (one-shots are not counted). Without clip lengths a clip
  // plays until it is stopped, changed or the source is switched off.
  bool isPlaying() const { return playing_; }

  // Oldest first; at most kHistory entries.
  const std::deque<PlayedSound>& history() const { return history_; }
  bool played(std::string_view clip) const;
  void clearHistory() { history_.clear(); }

  void onDisable() override { playing_ = false; }
  std::string_view typeName() const override { return "AudioSource"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  void record(const std::string& clip, float volume, bool oneShot);
  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  std::deque<PlayedSound> history_;
};

// ---------------------------------------------------------------- paths

// Walks its object along a curve (a quadratic Bézier from start through the pull of a control
// point to end, in world coordinates) over `duration` seconds of game time while it is enabled,
// without turning it. At the end it stops, marks the end reached and fires its end event once;
// reset() (or setPosition) lets it walk again.
class CurveWalker : public Component {
 public:
  CurveWalker() { setUpdates(true); }

  // A straight path: the control point is the middle.
  void setPath(const Vec3& start, const Vec3& end);
  void setPath(const Vec3& start, const Vec3& control, const Vec3& end);
  void setStart(const Vec3& p) { start_ = p; }
  void setControl(const Vec3& p) { control_ = p; }
  void setEnd(const Vec3& p) { end_ = p; }
  Vec3 startPoint() const { return start_; }
  Vec3 controlPoint() const { return control_; }
  Vec3 endPoint() const { return end_; }
  Vec3 pointAt(float t) const;

  // Seconds for the whole path; 0 or less arrives at the next step. A change keeps the position.
  double duration() const { return duration_; }
  void setDuration(double seconds);

  // How far along the path, 0..1. Setting it places the object there at once.
  float position() const;
  void setPosition(float t);
  bool reachedEnd() const { return reachedEnd_; }
  // Back to the start of the path, the end no longer reached (the object stays where it is).
  void reset();

  using EndListener = std::function<void()>;
  Listeners<>::Id addEndListener(EndListener fn) { return endListeners_.add(std::move(fn)); }
  void removeEndListener(Listeners<>::Id id) { endListeners_.remove(id); }
  void removeAllEndListeners() { endListeners_.clear(); }

  void onEnable() override;
  void update() override;
  std::string_view typeName() const override { return "CurveWalker"; }
  void describe(nlohmann::ordered_json& out) const override;

 private:
  void place();
  Vec3 start_, control_, end_;
  double duration_ = 1;
  double position_ = 0;
  bool reachedEnd_ = false;
  double lastTime_ = 0;
  Listeners<> endListeners_;
};

}  // namespace platform
