#pragma once
// Copies of kitchen objects made at run time: the piece a tap takes off a raw tray, the add-on a
// tap takes off its tray, the glasses and slices a machine hands out.
//
// The engine builds new objects from templates only, and a tray or a machine's product is a scene
// object, not a template. So a copy is made by hand: copyObjectTree rebuilds the object's tree
// (names, activity, transforms and the widgets a kitchen piece shows: pictures, picture effects,
// texts, particle effects and the animator's default clip) and lets the caller add the kitchen
// component and copy its fields before anything of the copy wakes up. The copy's references into
// its own tree are found again with counterpartOf.
//
// Animation clips set up on the original (lengths, events) are not copied: the copy's animator
// plays the clips by name, as every clip not set up does.
#include <functional>

#include "platform/object.h"

namespace object_copies {

// A copy of `source`'s tree under `parent` (the scene root when null), its root at
// `worldPosition` with no rotation. `addComponents` runs on the fresh root while the copy is
// still being built, so the components it adds wake up with their fields already set.
platform::GameObject& copyObjectTree(
    const platform::GameObject& source, platform::GameObject* parent,
    const platform::Vec3& worldPosition,
    const std::function<void(platform::GameObject&)>& addComponents);

// The object of `copyRoot`'s tree at the place `target` holds in `sourceRoot`'s tree, or null
// when `target` is not in that tree.
platform::GameObject* counterpartOf(const platform::GameObject& sourceRoot,
                                    platform::GameObject& copyRoot,
                                    const platform::GameObject* target);

// The same for a component: the component of the same class on the counterpart object (the
// first one), or the original when it lies outside the copied tree.
template <class T>
platform::Ref<T> counterpartRef(const platform::GameObject& sourceRoot,
                                platform::GameObject& copyRoot, const platform::Ref<T>& ref) {
  T* original = ref.get();
  if (!original) return {};
  platform::GameObject* at = counterpartOf(sourceRoot, copyRoot, original->gameObject());
  if (!at) return ref;
  return platform::Ref<T>(at->template getComponent<T>());
}

inline platform::Ref<platform::GameObject> counterpartRef(
    const platform::GameObject& sourceRoot, platform::GameObject& copyRoot,
    const platform::Ref<platform::GameObject>& ref) {
  platform::GameObject* original = ref.get();
  if (!original) return {};
  platform::GameObject* at = counterpartOf(sourceRoot, copyRoot, original);
  return at ? platform::Ref<platform::GameObject>(at) : ref;
}

}  // namespace object_copies
