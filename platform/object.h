#pragma once
// The object model: game objects in a tree, each with a transform and components.
//
// The scene owns its objects and an object owns its children and components. Anything that can
// outlive an object holds a `Ref`, a weak handle that reads as empty once the object (or
// component) is destroyed. `destroy` takes effect for finding and tapping at once; the memory goes
// at the end of the frame, so code still running inside the object's own call is safe.
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;
class GameObject;
struct CoroutineHandle;
class Routine;

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3() = default;
  constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
  static Vec3 one() { return {1, 1, 1}; }
  static Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
};

// A width and height on the game's 1920 x 1080 screen.
struct Extent {
  float width = 0, height = 0;
  bool operator==(const Extent&) const = default;
};

// Shared by everything that has a lifetime: the token dies when the thing is destroyed.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<char> lifeToken() const { return token_; }
  bool isDestroyed() const { return !token_; }

 protected:
  void endLifetime() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

// A weak handle to an object or component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p) {  // NOLINT: implicit on purpose, a handle is made wherever a pointer is
    if (p) life_ = p->lifeToken();
  }
  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }
  // Was a live thing once and is now gone (as opposed to never set).
  bool expired() const { return ptr_ && life_.expired(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

// Base of every component. Hooks run in the engine's fixed order (see engine.h).
class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  GameObject* gameObject() const { return gameObject_; }
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

  // Taps. A component that takes taps says so and handles them; the engine decides whether a tap
  // reaches it at all (active, image takes taps, canvas takes taps, nothing blocking above).
  virtual bool takesTaps() const { return false; }
  virtual void onTap() {}
  // How a component shapes taps on others: an image that takes no taps refuses taps on its object;
  // a canvas with tap handling off refuses taps on everything below it; an active full-screen
  // blocker refuses taps on everything drawn beneath it.
  virtual bool acceptsTapsOnObject() const { return true; }
  virtual bool passesTapsToChildren() const { return true; }
  virtual bool isFullScreenBlocker() const { return false; }

  // Visible state for the driver's text view and dump. Empty by default.
  virtual void describe(nlohmann::ordered_json& out) const;
  virtual std::string_view typeName() const { return "Component"; }

  // Named delayed calls on game time.
  void registerMethod(const std::string& method, std::function<void()> body);
  void invoke(const std::string& method, double delaySeconds);
  void invokeRepeating(const std::string& method, double delaySeconds, double rateSeconds);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;
  bool isInvoking() const;
  // Runs a registered method at once (what an animation clip event does).
  bool callMethod(const std::string& method);

  // Timed sequences owned by this component.
  CoroutineHandle startCoroutine(Routine routine);
  void stopCoroutine(const CoroutineHandle& handle);
  void stopAllCoroutines();

  Ref<Component> ref() { return Ref<Component>(this); }

 protected:
  // Opt in to update() every frame.
  void setUpdates(bool on);

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
  bool updates_ = false;
  std::unordered_map<std::string, std::function<void()>> methods_;
};

class GameObject : public Lifetime {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // Path from the scene root: "Canvas/PauseDialog/Yes".
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  // The tree.
  GameObject* parent() const { return parent_; }
  void setParent(GameObject* newParent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;
  GameObject* firstChild() const { return child(0); }
  GameObject* lastChild() const {
    return children_.empty() ? nullptr : child(children_.size() - 1);
  }
  size_t siblingIndex() const;
  void setSiblingIndex(size_t index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  bool isChildOf(const GameObject* ancestor) const;
  // A descendant by relative path ("Dialog/Yes"); inactive ones are found too.
  GameObject* find(std::string_view relativePath) const;
  // Creates an empty child.
  GameObject& addChild(std::string childName);

  // Transform: local values relative to the parent; world values through the parents.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) { localScale_ = s; }
  void setLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }
  float localRotationZ() const { return rotationZ_; }  // degrees
  void setLocalRotationZ(float degrees) { rotationZ_ = degrees; }
  Vec3 position() const;
  void setPosition(const Vec3& world);
  Vec3 lossyScale() const;
  // The drawn size before scale; unset, the object takes its widget kind's default (view.h).
  const std::optional<Extent>& size() const { return size_; }
  void setSize(Extent s) { size_ = s; }

  // Components.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->isDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (!ch->isDestroyed() && (includeInactive || ch->activeSelf()))
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void removeComponent(Component* c);

  Ref<GameObject> ref() { return Ref<GameObject>(this); }

 private:
  friend class Engine;
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    for (auto& c : components_)
      if (!c->isDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (!ch->isDestroyed() && (includeInactive || ch->activeSelf()))
        ch->collect<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c);
  // Runs onEnable/onDisable for everything below whose effective activity changed.
  void propagateActivity(bool wasActive);
  void markDestroyed();  // recursive: stops taps, finding, handles; kills timers
  std::unique_ptr<GameObject> detachChild(GameObject* c);

  Engine& engine_;
  std::string name_;
  bool activeSelf_ = true;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Vec3 localScale_ = Vec3::one();
  float rotationZ_ = 0;
  std::optional<Extent> size_;
};

}  // namespace platform
