#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace platform {

namespace {
// Live engines, oldest first; the last one is current.
std::vector<Engine*>& liveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}
constexpr int64_t kClockTicksPerSecond = 10'000'000;
constexpr double kTolerance = 1e-5;

PrefStore* installedPrefs() {
  try {
    return &platform::prefs();
  } catch (const std::logic_error&) {
    return nullptr;  // none installed
  }
}

// Holds a counter up, or a flag raised, for a scope (a hook that throws included).
struct Depth {
  explicit Depth(int& d) : depth(d) { ++depth; }
  ~Depth() { --depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;
  int& depth;
};
struct Raised {
  explicit Raised(bool& f) : flag(f) { flag = true; }
  ~Raised() { flag = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  bool& flag;
};
}  // namespace

namespace detail {
double gameNow() {
  return Engine::current().time();
}
double realNow() {
  return Engine::current().unscaledTime();
}
int64_t frameNow() {
  return Engine::current().frameCount();
}
}  // namespace detail

Engine& Engine::current() {
  if (liveEngines().empty()) throw std::logic_error("no engine running");
  return *liveEngines().back();
}

bool Engine::exists() {
  return !liveEngines().empty();
}

Engine::Engine(PrefStore* store)
    : ownedStore_(store ? nullptr : std::make_unique<PrefStore>()),
      store_(store ? store : ownedStore_.get()),
      scheduler_(*this),
      tweens_(std::make_unique<TweenManager>(*this)) {
  world_ = std::make_unique<GameObject>(*this, "World");
  sceneRoot_ = &world_->addChild("Scene");
  persistentRoot_ = &world_->addChild("DontDestroyOnLoad");
  liveEngines().push_back(this);
  installPrefs(store_);
}

Engine::~Engine() {
  auto& live = liveEngines();
  // While it goes, this engine is the one its objects' hooks reach.
  std::erase(live, this);
  live.push_back(this);
  // Every object goes, with its hooks, before the services they may call; what a hook makes now
  // is born destroyed.
  tearingDown_ = true;
  for (GameObject* root : {sceneRoot_, persistentRoot_}) {
    for (size_t i = 0; i < root->childCount(); ++i) root->child(i)->markDestroyed();
  }
  removeDestroyed();
  store_->save();
  world_.reset();
  std::erase(live, this);
  if (installedPrefs() == store_) installPrefs(live.empty() ? nullptr : &live.back()->prefs());
}

void Engine::setTimeScale(float s) {
  if (!(s > 0))
    timeScale_ = 0;  // negative, or not a number
  else
    timeScale_ = std::min(s, kMaxTimeScale);
}

// ---------------------------------------------------------------- frames

void Engine::runFrame() {
  Depth inFrame(frameDepth_);
  ++frameCount_;
  const int64_t clockBefore = realTicks_ * kClockTicksPerSecond / kTicksPerSecond;
  realTicks_ += kTicksPerFrame;
  localClock().advanceTicks(realTicks_ * kClockTicksPerSecond / kTicksPerSecond - clockBefore);
  const double scaled = double(kTicksPerFrame) * timeScale_ + gameTickRemainder_;
  const auto whole = int64_t(std::floor(scaled));
  gameTickRemainder_ = scaled - double(whole);
  gameTicks_ += whole;

  // (1) input
  escapeDown_ = escapeQueued_;
  escapeQueued_ = false;
  auto taps = std::move(queuedTaps_);
  queuedTaps_.clear();
  for (auto& t : taps) {
    GameObject* o = t.get();
    if (!o || !tapRefusal(o).empty()) continue;
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->isDestroyed() && c->isActiveAndEnabled() && c->takesTaps()) c->onTap();
      if (o->isDestroyed()) break;
    }
  }
  // (2) start, (3) update
  runStarts();
  runUpdates();
  // (4) delayed calls, (5) timed sequences, (6) tweens
  scheduler_.stepInvokes();
  scheduler_.stepCoroutines();
  tweens_->step(deltaTime(), unscaledDeltaTime());
  // (7) removals and scene changes
  for (auto& d : delayedDestroys_)
    if (d.object && time() + kTolerance >= d.at) d.object->markDestroyed();
  std::erase_if(delayedDestroys_, [](auto& d) { return !d.object; });
  removeDestroyed();
  for (auto& load : loads_) {
    if (load->isDone || load->failed) continue;
    load->progress = std::min(0.9f, load->progress + 0.3f);
    if (load->progress >= 0.9f && load->allowSceneActivation && !pendingScene_)
      pendingScene_ = load->sceneName;
  }
  if (pendingScene_) doSceneChange();
  while (!toasts_.empty() && toasts_.front().endsAt <= unscaledTime()) toasts_.pop_front();
  // (8) the store
  store_->save();
}

void Engine::runFrames(int n) {
  for (int i = 0; i < n; ++i) runFrame();
}

int64_t Engine::framesFor(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
  // Past any run a game could make, and short of where the count would overflow.
  constexpr double kMostSeconds = 1e12;
  seconds = std::min(seconds, kMostSeconds);
  return std::max<int64_t>(1, int64_t(std::ceil(seconds * kFrameRate - 1e-6)));
}

void Engine::advance(double seconds) {
  if (!std::isfinite(seconds))
    log("advance: no frames for " + std::to_string(seconds) + " seconds");
  const int64_t frames = framesFor(seconds);
  for (int64_t i = 0; i < frames; ++i) runFrame();
}

void Engine::runStarts() {
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& r : pending) {
    Component* c = r.get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
}

void Engine::collectUpdaters(GameObject& o, std::vector<Ref<Component>>& out) const {
  if (o.isDestroyed() || !o.activeSelf()) return;
  for (auto& c : o.components_)
    if (c->updates_ && c->enabled_ && c->started_ && !c->isDestroyed()) out.emplace_back(c.get());
  for (auto& ch : o.children_) collectUpdaters(*ch, out);
}

void Engine::runUpdates() {
  std::vector<Ref<Component>> live;
  collectUpdaters(*sceneRoot_, live);
  collectUpdaters(*persistentRoot_, live);
  for (auto& r : live)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->update();
}

// ---------------------------------------------------------------- lifetime

void Engine::beginBuild() {
  ++buildDepth_;
}

void Engine::endBuild() {
  if (buildDepth_ > 0) --buildDepth_;
  if (buildDepth_ > 0) return;
  // Awake for everything first, then onEnable, so that every awake sees a complete tree.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (auto& r : pending)
    if (Component* c = r.get(); c && !c->awoken_ && c->gameObject()->activeInHierarchy()) {
      c->awoken_ = true;
      c->awake();
    }
  for (auto& r : pending)
    if (Component* c = r.get()) componentBecameLive(c);
}

void Engine::componentBecameLive(Component* c) {
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(c);
    return;
  }
  if (c->isDestroyed() || !c->gameObject()->activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->awake();
    if (c->isDestroyed() || !c->gameObject()->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->onEnable();
    if (!c->started_) pendingStart_.emplace_back(c);
  }
}

void Engine::componentWentDark(Component* c) {
  // Not when a hook on the way switched it back on: it is live, and its onEnable stands.
  if (!c->enabledCalled_ || c->isActiveAndEnabled()) return;
  c->enabledCalled_ = false;
  c->onDisable();
}

void Engine::objectDeactivated(GameObject* o) {
  for (auto& c : o->components_) scheduler_.stopAll(*c);
}

void Engine::objectMarkedDestroyed(GameObject* o) {
  anyDestroyed_ = true;
  tweens_->onObjectDestroyed(*o);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  GameObject& o = (parent ? *parent : *sceneRoot_).addChild(std::move(name));
  return o;
}

GameObject& Engine::instantiate(const Template& tmpl, GameObject* parent, const Vec3& worldPosition,
                                std::string name) {
  beginBuild();
  GameObject& o = createObject(std::move(name), parent);
  o.setPosition(worldPosition);
  try {
    if (tmpl) tmpl(o);
  } catch (...) {
    // Nothing half-built stays, and the engine is not left waiting for a build to end.
    o.markDestroyed();
    endBuild();
    throw;
  }
  endBuild();
  return o;
}

void Engine::destroy(GameObject* object, double delaySeconds) {
  if (!object || object->isDestroyed() || object == sceneRoot_ || object == persistentRoot_ ||
      object == world_.get())
    return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({object, time() + delaySeconds});
    return;
  }
  object->markDestroyed();
}

void Engine::destroy(Component* c) {
  if (!c || c->isDestroyed()) return;
  scheduler_.forget(*c);
  anyDestroyed_ = true;
  c->endLifetime();
}

void Engine::removeDestroyed() {
  // Reached again from inside a hook, it leaves the work to the rounds below.
  if (!anyDestroyed_ || removing_) return;
  Raised removing(removing_);
  // Hooks first, then the memory. The hooks run on a list taken before them: a hook may make
  // objects (which would move the trees under a walk) and may destroy more, even objects this
  // round has passed, so rounds go on until one destroys nothing. Nothing is freed before the
  // sweep, so the list stays good; each hook runs once, as its flag is cleared first.
  std::vector<Component*> going;
  std::function<void(GameObject&, bool)> collect = [&](GameObject& o, bool dying) {
    for (auto& ch : o.children_) collect(*ch, dying || ch->isDestroyed());
    for (auto& c : o.components_)
      if (dying || c->isDestroyed()) going.push_back(c.get());
  };
  while (anyDestroyed_) {
    anyDestroyed_ = false;
    going.clear();
    collect(*world_, false);
    for (Component* c : going) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      if (c->awoken_) {
        c->awoken_ = false;
        c->onDestroy();
      }
    }
  }
  std::function<void(GameObject&)> sweep = [&](GameObject& o) {
    std::erase_if(o.components_, [](auto& c) { return c->isDestroyed(); });
    std::erase_if(o.children_, [](auto& ch) { return ch->isDestroyed(); });
    for (auto& ch : o.children_) sweep(*ch);
  };
  sweep(*world_);
}

bool Engine::refusesNewChildren(const GameObject& parent) const {
  return tearingDown_ || (unloadingScene_ && &parent == sceneRoot_);
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object || object->isDestroyed()) return;
  GameObject* root = object;
  while (root->parent_ && root->parent_ != sceneRoot_ && root->parent_ != persistentRoot_)
    root = root->parent_;
  if (root->parent_ == persistentRoot_) return;
  auto owned = sceneRoot_->detachChild(root);
  if (!owned) return;
  owned->parent_ = persistentRoot_;
  persistentRoot_->children_.push_back(std::move(owned));
}

namespace {
GameObject* findIn(const GameObject& root, std::string_view path, bool activeOnly) {
  GameObject* o = root.find(path);
  if (!o) return nullptr;
  if (activeOnly && !o->activeInHierarchy()) return nullptr;
  return o;
}
}  // namespace

GameObject* Engine::find(std::string_view path) const {
  if (auto* o = findIn(*sceneRoot_, path, true)) return o;
  return findIn(*persistentRoot_, path, true);
}

GameObject* Engine::findAny(std::string_view path) const {
  if (auto* o = findIn(*sceneRoot_, path, false)) return o;
  return findIn(*persistentRoot_, path, false);
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  for (const GameObject* r : {sceneRoot_, persistentRoot_})
    for (size_t i = 0; i < r->childCount(); ++i)
      if (!r->child(i)->isDestroyed()) out.push_back(r->child(i));
  return out;
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

bool Engine::hasScene(const std::string& name) const {
  return scenes_.count(name) > 0;
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : scenes_) out.push_back(k);
  return out;
}

bool Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
    return false;
  }
  pendingScene_ = name;
  return true;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = name;
  if (!hasScene(name)) {
    log("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
    load->failed = true;
    return load;
  }
  loads_.push_back(load);
  return load;
}

void Engine::flushSceneChange() {
  // Inside a frame the change comes at the frame's end anyway; tearing the scene down under the
  // code now running would free the objects it is working on.
  if (frameDepth_ > 0 || buildDepth_ > 0 || removing_) return;
  if (pendingScene_) doSceneChange();
}

void Engine::doSceneChange() {
  const std::string name = *pendingScene_;
  pendingScene_.reset();
  {
    Raised unloading(unloadingScene_);
    for (size_t i = 0; i < sceneRoot_->childCount(); ++i) sceneRoot_->child(i)->markDestroyed();
    removeDestroyed();
  }
  // What belongs to persistent objects goes on: their pending destroys and queued taps.
  std::erase_if(delayedDestroys_, [](auto& d) { return !d.object; });
  std::erase_if(queuedTaps_, [](auto& t) { return !t; });
  store_->save();
  activeScene_ = name;
  for (auto& load : loads_)
    if (load->sceneName == name && !load->isDone) {
      load->progress = 1;
      load->isDone = true;
    }
  std::erase_if(loads_, [](auto& l) { return l->isDone; });
  beginBuild();
  try {
    scenes_.at(name)(*this);
  } catch (...) {
    endBuild();  // what was built wakes; the engine is not left waiting for the build to end
    throw;
  }
  endBuild();
}

// ---------------------------------------------------------------- input

void Engine::drawOrder(const GameObject& o, std::vector<const GameObject*>& out) const {
  if (o.isDestroyed() || !o.activeSelf()) return;
  out.push_back(&o);
  for (auto& ch : o.children_) drawOrder(*ch, out);
}

std::string Engine::tapRefusal(const GameObject* o) const {
  if (!o) return "no such object";
  if (o->isDestroyed()) return "'" + o->name() + "' is destroyed";
  if (!o->activeInHierarchy()) return "'" + o->path() + "' is not active";
  bool takes = false;
  for (auto& c : o->components()) {
    if (c->isDestroyed()) continue;
    // Asked of switched-off components too: a picture that is off takes no taps.
    if (!c->acceptsTapsOnObject())
      return "'" + o->path() + "' takes no taps (its " + std::string(c->typeName()) +
             " refuses them)";
    if (c->enabled() && c->takesTaps()) takes = true;
  }
  if (!takes) return "nothing on '" + o->path() + "' takes taps";
  for (const GameObject* a = o->parent(); a; a = a->parent())
    for (auto& c : a->components())
      if (!c->isDestroyed() && c->enabled() && !c->passesTapsToChildren())
        return "'" + a->path() + "' does not pass taps on";
  std::vector<const GameObject*> order;
  drawOrder(*sceneRoot_, order);
  drawOrder(*persistentRoot_, order);
  // Drawn later is drawn above. The object's own descendants are not in the way: a tap on them
  // goes up to the object (a popup that is tapped to close, with its backdrop as a child).
  auto at = std::find(order.begin(), order.end(), o);
  for (auto it = at; it != order.end(); ++it) {
    if (*it == o || (*it)->isChildOf(o)) continue;
    for (auto& c : (*it)->components())
      if (!c->isDestroyed() && c->enabled() && c->isFullScreenBlocker())
        return "'" + o->path() + "' is covered by '" + (*it)->path() + "'";
  }
  return {};
}

TapResult Engine::tap(GameObject* object) {
  TapResult r;
  r.refusal = tapRefusal(object);
  if (!r.refusal.empty()) return r;
  queuedTaps_.emplace_back(object);
  r.delivered = true;
  return r;
}

void Engine::pressKey(Key key) {
  if (key == Key::Escape) escapeQueued_ = true;
}

// ---------------------------------------------------------------- the application

void Engine::forEachComponent(GameObject& o, const std::function<void(Component&)>& fn) {
  for (size_t i = 0; i < o.components_.size(); ++i)
    if (!o.components_[i]->isDestroyed()) fn(*o.components_[i]);
  for (size_t i = 0; i < o.children_.size(); ++i) forEachComponent(*o.children_[i], fn);
}

void Engine::pauseApplication(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  forEachComponent(*world_, [&](Component& c) {
    if (c.awoken_) c.onApplicationPause(paused);
  });
  store_->save();
}

void Engine::quitApplication() {
  if (quitRequested_) return;
  quitRequested_ = true;
  forEachComponent(*world_, [&](Component& c) {
    if (c.awoken_) c.onApplicationQuit();
  });
  store_->save();
}

void Engine::showToast(std::string text, double seconds) {
  toasts_.push_back({std::move(text), unscaledTime() + seconds});
}

}  // namespace platform
