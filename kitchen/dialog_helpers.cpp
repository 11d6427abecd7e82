/*
 * Shows, hides and animates a dialog together with the object it sits in, and accepts a null
 * dialog throughout.
 */
#include "kitchen/dialog_helpers.h"

#include "platform/tween.h"

namespace dialog_helpers {

using platform::GameObject;

GameObject* containerOf(GameObject* dialog) {
  GameObject* parent = dialog ? dialog->parent() : nullptr;
  if (!parent) return nullptr;
  platform::Engine& e = dialog->engine();
  // A root holds all the other screens too, so hiding it as a container would take them down with
  // the dialog.
  if (parent == &e.sceneRoot() || parent == &e.persistentRoot()) return nullptr;
  return parent;
}

void showWithContainer(GameObject* dialog) {
  if (!dialog) return;
  if (GameObject* box = containerOf(dialog)) box->setActive(true);
  dialog->setActive(true);
}

void hideWithContainer(GameObject* dialog) {
  if (!dialog) return;
  if (GameObject* box = containerOf(dialog)) box->setActive(false);
  dialog->setActive(false);
}

void popDialog(GameObject* dialog, float first, float second, double seconds, bool realTime,
               std::function<void()> then) {
  if (!dialog) {
    if (then) then();
    return;
  }
  auto& tweens = dialog->engine().tweens();
  tweens.kill(dialog);
  auto seq = tweens.sequence().append(tweens.scale(dialog, first, seconds));
  // A negative `second` drops this step: with 0.2 seconds the pop then lasts 0.2 s and not 0.4 s.
  if (second >= 0) seq.append(tweens.scale(dialog, second, seconds));
  if (then) seq.appendCallback(std::move(then));
  seq.setRealTime(realTime);
}

}  // namespace dialog_helpers
