#pragma once
// The engine: time, the frame loop, objects and scenes, input and the application.
//
// One frame is 1/30 s of real time. Inside a frame the order never changes:
//   (1) queued input (taps, keys) is delivered
//   (2) start() of components that became live since the last frame
//   (3) update() of live components that asked for it
//   (4) delayed calls that are due, in due-time order
//   (5) timed sequences whose wait is over
//   (6) tweens step and fire their callbacks
//   (7) objects destroyed during the frame are removed; a scene change requested in the frame
//       happens here
//   (8) the preference store commits what the frame wrote
// Nothing sleeps: tests and scripts call runFrames/advance; the interactive driver paces the same
// frames at 30 a second.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"

namespace platform {

class TweenManager;

// A scene builder fills the fresh scene; it is the one place for a scene's designer values.
using SceneBuilder = std::function<void(Engine&)>;
// A template builds a fresh object tree under the root it is given.
using Template = std::function<void(GameObject& root)>;

// Progress of an asynchronous scene load.
struct SceneLoad {
  std::string sceneName;
  float progress = 0;  // up to 0.9 while loading, 1 when done
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;  // no such scene
};

struct TapResult {
  bool delivered = false;
  std::string refusal;  // why the tap did not reach the object
  explicit operator bool() const { return delivered; }
};

enum class Key { Escape };

struct Toast {
  std::string text;
  double endsAt;  // real time
};

class Engine {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr int64_t kTicksPerFrame = 100;
  static constexpr int64_t kTicksPerSecond = kTicksPerFrame * kFrameRate;
  // The fastest the game clock may run; a larger (or infinite) scale is held to it.
  static constexpr float kMaxTimeScale = 100;

  // Uses `store` when given (it must outlive the engine), else an in-memory one.
  explicit Engine(PrefStore* store = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the game runs on: the most recent one still alive (while an engine is torn down,
  // that one, so the hooks it runs reach it).
  static Engine& current();
  static bool exists();

  // ---- time
  double time() const { return double(gameTicks_) / kTicksPerSecond; }
  double unscaledTime() const { return double(realTicks_) / kTicksPerSecond; }
  double deltaTime() const { return double(timeScale_) / kFrameRate; }
  double unscaledDeltaTime() const { return 1.0 / kFrameRate; }
  float timeScale() const { return timeScale_; }
  // Kept in 0..kMaxTimeScale; a scale that is not a number stops the game clock.
  void setTimeScale(float s);
  int64_t frameCount() const { return frameCount_; }

  // ---- stepping
  void runFrame();
  void runFrames(int n);
  // Runs whole frames until `seconds` of real time have passed (at least one frame for > 0).
  // Nothing runs for a time that is not a finite number.
  void advance(double seconds);
  // How many frames advance(seconds) runs.
  static int64_t framesFor(double seconds);

  // ---- objects
  // A new empty object: under `parent`, or a root of the current scene.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Builds a fresh tree from a template; awake/onEnable run when it is complete.
  GameObject& instantiate(const Template& tmpl, GameObject* parent, const Vec3& worldPosition,
                          std::string name = {});
  void destroy(GameObject* object, double delaySeconds = 0);
  void destroy(Component* component);
  // Moves a root object under the persistent root: it survives scene changes.
  void dontDestroyOnLoad(GameObject* object);
  // An active object by path from a root ("Canvas/PauseDialog/Yes"); scene first, then persistent.
  GameObject* find(std::string_view path) const;
  // The same, also among inactive objects.
  GameObject* findAny(std::string_view path) const;
  GameObject& sceneRoot() { return *sceneRoot_; }
  GameObject& persistentRoot() { return *persistentRoot_; }
  std::vector<GameObject*> roots() const;  // scene roots, then persistent ones

  // While a tree is being built (a scene, a template), awake/onEnable wait until it is complete, so
  // the builder can set every field first.
  void beginBuild();
  void endBuild();

  // ---- scenes
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  std::vector<std::string> sceneNames() const;
  // Replaces the scene at the end of the current frame. False (and a log line) for an unknown name.
  bool loadScene(const std::string& name);
  // Loads over a few frames; holds before activation while allowSceneActivation is false.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  // Runs the pending scene change now (for tests and the driver's first scene). Asked for while a
  // frame, a build or a removal is under way, it leaves the change to the end of the frame.
  void flushSceneChange();

  // ---- input
  // Checks that the tap can reach the object and queues it for the next frame's input step.
  TapResult tap(GameObject* object);
  // Why a tap on the object would be refused; empty when it would reach it.
  std::string tapRefusal(const GameObject* object) const;
  void pressKey(Key key);
  bool escapeDown() const { return escapeDown_; }  // went down this frame
  bool escapeHeld() const { return escapeDown_; }

  // ---- the application
  void pauseApplication(bool paused);
  bool applicationPaused() const { return paused_; }
  void quitApplication();
  bool quitRequested() const { return quitRequested_; }

  // ---- services
  Scheduler& scheduler() { return scheduler_; }
  TweenManager& tweens() { return *tweens_; }
  PrefStore& prefs() { return *store_; }

  bool isOnline() const { return online_; }
  void setOnline(bool on) { online_ = on; }
  void showToast(std::string text, double seconds = 2.0);
  const std::deque<Toast>& toasts() const { return toasts_; }

 private:
  friend class GameObject;
  friend class Component;
  void queueAwake(Component* c);
  void componentBecameLive(Component* c);  // awake (once), onEnable, start queued
  void componentWentDark(Component* c);    // onDisable
  void objectDeactivated(GameObject* o);   // stops its sequences
  void objectMarkedDestroyed(GameObject* o);
  void removeDestroyed();
  void doSceneChange();
  void runStarts();
  void runUpdates();
  void collectUpdaters(GameObject& o, std::vector<Ref<Component>>& out) const;
  void forEachComponent(GameObject& o, const std::function<void(Component&)>& fn);
  void drawOrder(const GameObject& o, std::vector<const GameObject*>& out) const;
  // A child made under `parent` now is born destroyed: the parent is going, the scene it would
  // join is being torn down, or the engine is shutting down.
  bool refusesNewChildren(const GameObject& parent) const;

  std::unique_ptr<PrefStore> ownedStore_;
  PrefStore* store_;
  Scheduler scheduler_;
  std::unique_ptr<TweenManager> tweens_;

  int64_t gameTicks_ = 0;
  double gameTickRemainder_ = 0;
  int64_t realTicks_ = 0;
  float timeScale_ = 1;
  int64_t frameCount_ = 0;

  std::unique_ptr<GameObject> world_;  // holds the two roots below
  GameObject* sceneRoot_ = nullptr;
  GameObject* persistentRoot_ = nullptr;

  int buildDepth_ = 0;
  int frameDepth_ = 0;     // inside runFrame
  bool removing_ = false;  // inside removeDestroyed
  bool unloadingScene_ = false;
  bool tearingDown_ = false;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> pendingStart_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  bool anyDestroyed_ = false;

  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;

  std::vector<Ref<GameObject>> queuedTaps_;
  bool escapeQueued_ = false;
  bool escapeDown_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool online_ = true;
  std::deque<Toast> toasts_;
};

// The engine the game runs on.
inline Engine& engine() {
  return Engine::current();
}

}  // namespace platform
