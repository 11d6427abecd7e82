/*
 * Keeps the tree of game objects and tells the engine when a component's effective activity may
 * have changed. An object is active only while it and its ancestors are switched on, so setActive
 * and setParent note that state before a change and propagateActivity compares it afterwards.
 * Delayed calls and coroutines are passed on to the engine's scheduler. World transforms are
 * worked out on request by walking up the parents, so moving a parent needs no update below it.
 */
#include "platform/object.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

// ---------------------------------------------------------------- Component

Engine& Component::engine() const {
  // gameObject_ is set by attach, so a component's constructor must not use the engine, nor the
  // timers and coroutines that go through it.
  return gameObject_->engine();
}

const std::string& Component::name() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already stored, so a component switched while its object is inactive, or before it
  // is attached, needs no engine call now; propagateActivity or attach hands it over later.
  if (!gameObject_ || isDestroyed() || !gameObject_->activeInHierarchy()) return;
  if (on)
    engine().componentBecameLive(this);
  else
    engine().componentWentDark(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::describe(nlohmann::ordered_json&) const {}

void Component::setUpdates(bool on) {
  updates_ = on;
}

void Component::registerMethod(const std::string& method, std::function<void()> body) {
  // A second registration under the same name replaces the first.
  methods_[method] = std::move(body);
}

bool Component::callMethod(const std::string& method) {
  auto it = methods_.find(method);
  if (it == methods_.end()) return false;
  auto body = it->second;  // the call may re-register or remove methods
  body();
  return true;
}

void Component::invoke(const std::string& method, double delaySeconds) {
  // markDestroyed has already made the scheduler forget this component, so a timer added now would
  // escape that clean-up.
  if (isDestroyed()) return;
  engine().scheduler().invoke(*this, method, delaySeconds, -1);
}

void Component::invokeRepeating(const std::string& method, double delaySeconds,
                                double rateSeconds) {
  if (isDestroyed()) return;
  engine().scheduler().invoke(*this, method, delaySeconds, rateSeconds);
}

void Component::cancelInvoke(const std::string& method) {
  engine().scheduler().cancel(*this, method);
}
void Component::cancelInvoke() {
  engine().scheduler().cancelAll(*this);
}
bool Component::isInvoking(const std::string& method) const {
  return engine().scheduler().isInvoking(*this, method);
}
bool Component::isInvoking() const {
  return engine().scheduler().isInvoking(*this);
}

CoroutineHandle Component::startCoroutine(Routine routine) {
  if (isDestroyed()) return {};
  return engine().scheduler().start(*this, std::move(routine));
}

void Component::stopCoroutine(const CoroutineHandle& handle) {
  engine().scheduler().stop(handle);
}
void Component::stopAllCoroutines() {
  engine().scheduler().stopAll(*this);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, in reverse order of creation.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

// Leaves out the two topmost levels: an object is listed only if it has a parent and a
// grandparent. For those two levels themselves the chain is empty and the plain name is returned.
std::string GameObject::path() const {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = this; o && o->parent_ && o->parent_->parent_; o = o->parent_)
    chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out.empty() ? name_ : out;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !isDestroyed();
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on || isDestroyed()) return;
  // Read before the flag changes. Under an inactive parent it is false both before and after, and
  // propagateActivity then stops at once.
  const bool was = activeInHierarchy();
  activeSelf_ = on;
  propagateActivity(was);
}

void GameObject::propagateActivity(bool wasActive) {
  if (wasActive == activeInHierarchy()) return;
  // Each object is judged as it stands when the walk reaches it, not by the change that started
  // the walk: a hook on the way may switch objects below (or this one) on or off, and every
  // component must still end with onEnable and onDisable paired. Going live and going dark are
  // both no-ops for a component already in that state.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.isDestroyed()) return;
    const bool live = o.activeInHierarchy();
    if (!live) engine_.objectDeactivated(&o);
    // Indexed, with the size read afresh each round: a hook may add a component, and a growing
    // vector would invalidate the iterators of a range-for.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      if (c->isDestroyed()) continue;
      if (live)
        engine_.componentBecameLive(c);
      else
        engine_.componentWentDark(c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  walk(*this);
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

size_t GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return i;
  return 0;
}

// The index is the place after the move. With A B C D, moving A to 2 first leaves B C D and then
// gives B C A D. An index past the end is cut to the last place.
void GameObject::setSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  size_t from = siblingIndex();
  index = std::min(index, sib.size() - 1);
  if (from == index) return;
  auto owned = std::move(sib[from]);
  sib.erase(sib.begin() + long(from));
  sib.insert(sib.begin() + long(index), std::move(owned));
}

void GameObject::setAsLastSibling() {
  if (parent_) setSiblingIndex(parent_->children_.size() - 1);
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Goes down one name at a time and takes the first live child that matches, without backtracking:
// if the first "Dialog" has no "Yes", a second "Dialog" is not tried. An empty path gives the
// object itself.
GameObject* GameObject::find(std::string_view relativePath) const {
  const GameObject* at = this;
  while (!relativePath.empty()) {
    size_t slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : at->children_)
      if (!ch->isDestroyed() && ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    relativePath =
        slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

GameObject& GameObject::addChild(std::string childName) {
  auto owned = std::make_unique<GameObject>(engine_, std::move(childName));
  GameObject* raw = owned.get();
  raw->parent_ = this;
  children_.push_back(std::move(owned));
  // Made under something that is going, it goes too, unseen: never found, tapped or woken (and
  // so never left behind without its hooks when the parent's memory goes).
  if (isDestroyed() || engine_.refusesNewChildren(*this)) raw->markDestroyed();
  return *raw;
}

// Ownership passes to the caller, who must store the result or the object dies with it. Null when
// c is not a direct child.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* c) {
  for (auto it = children_.begin(); it != children_.end(); ++it)
    if (it->get() == c) {
      auto owned = std::move(*it);
      children_.erase(it);
      owned->parent_ = nullptr;
      return owned;
    }
  return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  // The two roots (and the world above them) stay where they are.
  if (isDestroyed() || !parent_ || !parent_->parent_) return;
  // No parent: a root of the scene, or a persistent root for an object that survives scenes.
  if (!newParent)
    newParent =
        isChildOf(&engine_.persistentRoot()) ? &engine_.persistentRoot() : &engine_.sceneRoot();
  // Moving under itself or a descendant would cut the branch off as a cycle. The topmost object,
  // which has no parent, is refused as a new parent too.
  if (newParent == parent_ || newParent == this || newParent->isChildOf(this) ||
      !newParent->parent_)
    return;
  const bool was = activeInHierarchy();
  // World values must be read while the old parent is in place; once detachChild clears parent_,
  // position() would return the local value.
  const Vec3 world = position();
  const Vec3 worldScale = lossyScale();
  auto owned = parent_->detachChild(this);
  parent_ = newParent;
  newParent->children_.push_back(std::move(owned));
  if (worldPositionStays) {
    setPosition(world);
    Vec3 ps = newParent->lossyScale();
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    // A world scale of 2 under a parent scaled 4 becomes a local 0.5. On an axis where the
    // parent's scale is 0 the world value is kept undivided.
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                   safeDiv(worldScale.z, ps.z)};
  }
  // Under a parent that is going, it goes with it (its hooks run when the frame removes them).
  if (newParent->isDestroyed()) {
    markDestroyed();
    return;
  }
  propagateActivity(was);
}

namespace {
// Adds o's own angle too, so callers pass the parent to leave out the object's own turn.
float worldRotation(const GameObject* o) {
  float r = 0;
  for (; o; o = o->parent()) r += o->localRotationZ();
  return r;
}
// Turns x and y and leaves z alone: (1, 0) by 90 degrees becomes (0, 1), up to rounding. Zero
// degrees returns v exactly.
Vec3 rotate(const Vec3& v, float degrees) {
  if (degrees == 0) return v;
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  return s;
}

// Scale, then turn, then shift. A local (10, 0) under a root parent at (100, 0), scaled 2 and
// turned 90 degrees, becomes (20, 0), then (0, 20), and ends at (100, 20).
Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  const Vec3 ps = parent_->lossyScale();
  const Vec3 scaled{localPosition_.x * ps.x, localPosition_.y * ps.y, localPosition_.z * ps.z};
  return parent_->position() + rotate(scaled, worldRotation(parent_));
}

// Undoes position() in reverse order: shift back, turn back, then divide by the scale. The two
// must change together.
void GameObject::setPosition(const Vec3& world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  Vec3 d = rotate(world - parent_->position(), -worldRotation(parent_));
  const Vec3 ps = parent_->lossyScale();
  auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
  localPosition_ = {safeDiv(d.x, ps.x), safeDiv(d.y, ps.y), safeDiv(d.z, ps.z)};
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before the engine sees the component, since engine() and name() read it.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (isDestroyed()) {
    raw->endLifetime();  // added to an object that is going: born destroyed, like the object
    return;
  }
  if (activeInHierarchy()) engine_.componentBecameLive(raw);
}

void GameObject::removeComponent(Component* c) {
  engine_.destroy(c);
}

// Works from the bottom up and ends this object's own lifetime last, so a Ref to it still resolves
// while the engine is told. Nothing leaves children_ or components_ here. A second call does
// nothing.
void GameObject::markDestroyed() {
  if (isDestroyed()) return;
  for (auto& ch : children_) ch->markDestroyed();
  engine_.objectMarkedDestroyed(this);
  for (auto& c : components_) {
    if (c->isDestroyed()) continue;
    engine_.scheduler().forget(*c);
    c->endLifetime();
  }
  endLifetime();
}

}  // namespace platform
