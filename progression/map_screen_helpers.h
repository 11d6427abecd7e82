#pragma once
// Small helpers of the map screen's two source files (the screen with its target screen and shop,
// and its other dialogs): stored values, translations, sounds, and the dialog opening every map
// dialog shares. A missing scene part is skipped, so a scene without it still works.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "kitchen/dialog_helpers.h"
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace map_screen {

inline int stored(std::string_view key, int defaultValue = 0) {
  return platform::prefs().getInt(key, defaultValue);
}
inline void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

inline std::string tr(std::string_view phrase) {
  return platform::localization().translate(phrase);
}

inline services::SoundManager& sound() {
  return services::SoundManager::get();
}

inline void setShown(const platform::Ref<platform::GameObject>& o, bool on) {
  if (platform::GameObject* p = o.get()) p->setActive(on);
}

template <class T>
void setText(const platform::Ref<platform::Text>& t, T&& value) {
  if (platform::Text* text = t.get()) text->setText(std::forward<T>(value));
}

// Shows the dialog with its container and pops it (`first`, then `second`, `seconds` each) on
// real time: the booster buttons may stop the game time while the map is open.
inline void openDialog(const platform::Ref<platform::GameObject>& dialogue, float first = 1.2f,
                       float second = 1.0f, double seconds = 0.2) {
  platform::GameObject* dialog = dialogue.get();
  if (!dialog) {
    platform::log("UpgradesAndLevelUI: a dialog missing from the scene was not opened");
    return;
  }
  dialog_helpers::showWithContainer(dialog);
  dialog_helpers::popDialog(dialog, first, second, seconds, true);
}

// ---- Scene building: an object at a world place, and a tappable picture named after itself.
inline platform::GameObject& placedObject(const std::string& name, platform::GameObject* parent,
                                          platform::Vec3 at) {
  platform::GameObject& o = platform::engine().createObject(name, parent);
  o.setPosition(at);
  return o;
}
inline platform::GameObject& tapPicture(platform::GameObject& parent, const std::string& name,
                                        std::function<void()> onTap, platform::Vec3 at) {
  platform::GameObject& o = placedObject(name, &parent, at);
  o.addComponent<platform::Image>(name + "Button");
  o.addComponent<platform::Button>()->addListener(std::move(onTap));
  return o;
}

}  // namespace map_screen
