/*
 * Rebuilds a scene object and everything below it as new objects, and finds the part of such a
 * copy that matches a part of the source. The copy carries names, local places, active flags and
 * five kinds of widget; components of other kinds are not carried over, so the caller adds them to
 * the root through a callback. The lookup works by child position, not by name, and relies on the
 * copy holding the source's live children in the same order.
 */
#include "kitchen/object_copies.h"

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace object_copies {

namespace {

using platform::GameObject;

// Takes at most one widget of each kind from the source object and leaves out the kinds it lacks.
void copyWidgets(const GameObject& from, GameObject& to) {
  if (const auto* image = from.getComponent<platform::Image>()) {
    auto* copy = to.addComponent<platform::Image>(image->sprite());
    copy->setColor(image->color());
    copy->setFillAmount(image->fillAmount());
    copy->setRaycastTarget(image->raycastTarget());
    if (image->nativeSize()) copy->setNativeSize();
    copy->setEnabled(image->enabled());
  }
  if (const auto* effect = from.getComponent<platform::ImageEffect>()) {
    auto* copy = to.addComponent<platform::ImageEffect>();
    for (const auto& name : effect->effects()) copy->setEffect(name, true);
    copy->setEnabled(effect->enabled());
  }
  if (const auto* text = from.getComponent<platform::Text>()) {
    auto* copy = to.addComponent<platform::Text>(text->rawText());
    // A localized text takes over its phrase and fallback as well, so the copy is not left with
    // the raw text alone.
    if (text->localized()) copy->setPhrase(text->phrase(), text->fallback());
    copy->setColor(text->color());
    if (auto c = text->outlineColor()) copy->setOutlineColor(*c);
    if (auto c = text->shadowColor()) copy->setShadowColor(*c);
    copy->setEnabled(text->enabled());
  }
  if (const auto* particles = from.getComponent<platform::ParticleSystem>()) {
    auto* copy = to.addComponent<platform::ParticleSystem>();
    copy->setPlayOnEnable(particles->playOnEnable());
    copy->setDuration(particles->duration());
    copy->setEnabled(particles->enabled());
  }
  if (const auto* animator = from.getComponent<platform::SpriteAnimator>()) {
    auto* copy = to.addComponent<platform::SpriteAnimator>();
    copy->setDefaultClip(animator->defaultClip());
    copy->setEnabled(animator->enabled());
  }
}

// The children of `from` (and theirs), rebuilt under `to` at their local places.
void copyChildren(const GameObject& from, GameObject& to) {
  for (size_t i = 0; i < from.childCount(); ++i) {
    const GameObject* child = from.child(i);
    if (!child || child->isDestroyed()) continue;
    GameObject& copy = to.addChild(child->name());
    copy.setLocalPosition(child->localPosition());
    copy.setLocalScale(child->localScale());
    copy.setLocalRotationZ(child->localRotationZ());
    copyWidgets(*child, copy);
    copyChildren(*child, copy);
    // The child's own flag is copied, not whether its parents are active too.
    copy.setActive(child->activeSelf());
  }
}

// The place of `o` among its parent's children that are still there (destroyed ones are not
// copied, so they do not count).
size_t liveIndex(const GameObject& o) {
  const GameObject* parent = o.parent();
  size_t index = 0;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    const GameObject* sibling = parent->child(i);
    if (sibling == &o) return index;
    if (sibling && !sibling->isDestroyed()) ++index;
  }
  return index;
}

}  // namespace

GameObject& copyObjectTree(const GameObject& source, GameObject* parent,
                           const platform::Vec3& worldPosition,
                           const std::function<void(GameObject&)>& addComponents) {
  platform::Engine& engine = source.engine();
  engine.beginBuild();
  GameObject& copy = engine.createObject(source.name(), parent);
  copy.setLocalScale(source.localScale());
  copy.setPosition(worldPosition);
  copyWidgets(source, copy);
  copyChildren(source, copy);
  copy.setActive(source.activeSelf());
  // Runs before the build ends, when the copied widgets and children are already in place, so the
  // callback can look up counterparts in the copy.
  if (addComponents) addComponents(copy);
  engine.endBuild();
  return copy;
}

// Climbs from the target to the source root, noting live indices, then walks them backwards down
// the copy. With root children X (destroyed), A and B, the first child of B gives the path 0, 1
// and is reached as child 1, then child 0. The root itself maps to the copy's root; a null target
// or one outside the source tree gives nullptr. Destroying source children after copying would
// shift the indices.
GameObject* counterpartOf(const GameObject& sourceRoot, GameObject& copyRoot,
                          const GameObject* target) {
  // The path from the root down to the target, as child indices.
  std::vector<size_t> path;
  for (const GameObject* at = target; at != &sourceRoot; at = at->parent()) {
    if (!at || !at->parent()) return nullptr;
    path.push_back(liveIndex(*at));
  }
  GameObject* at = &copyRoot;
  for (auto it = path.rbegin(); it != path.rend() && at; ++it) at = at->child(*it);
  return at;
}

}  // namespace object_copies
