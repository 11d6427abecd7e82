#pragma once
// Pictures chosen by a stored upgrade level.
//
// Upgrade levels are 0 to 2 and every picture list of the scene holds three entries, but a level
// comes from the save file: a tampered or foreign store can hold any number. A level with no entry
// is logged and leaves the picture as it was, and the rest of the set-up goes on.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace picture_lists {

// The entry of `sprites` at `level`, or null (logged, naming `what`).
inline const std::string* entry(const std::vector<std::string>& sprites, int level,
                                std::string_view what) {
  if (level >= 0 && static_cast<size_t>(level) < sprites.size())
    return &sprites[static_cast<size_t>(level)];
  platform::log(std::string(what) + ": no picture for level " + std::to_string(level) + " (" +
                std::to_string(sprites.size()) + " given), the picture is kept");
  return nullptr;
}

// picture = sprites[level] when there is such an entry; returns whether it was set.
inline bool pick(std::string& picture, const std::vector<std::string>& sprites, int level,
                 std::string_view what) {
  const std::string* sprite = entry(sprites, level, what);
  if (sprite) picture = *sprite;
  return sprite != nullptr;
}

// The image's sprite = sprites[level] when there is an image and such an entry.
inline bool show(platform::Image* image, const std::vector<std::string>& sprites, int level,
                 std::string_view what) {
  if (!image) {
    platform::log(std::string(what) + ": no picture to show the level on");
    return false;
  }
  const std::string* sprite = entry(sprites, level, what);
  if (sprite) image->setSprite(*sprite);
  return sprite != nullptr;
}

inline platform::Image* imageOf(platform::GameObject* object) {
  return object ? object->getComponent<platform::Image>() : nullptr;
}

// "Table2_Taco on 'Taco Tray'": how the log names a component.
inline std::string describe(std::string_view className, const platform::Component& c) {
  return std::string(className) + " on '" + (c.gameObject() ? c.gameObject()->name() : "") + "'";
}

}  // namespace picture_lists
