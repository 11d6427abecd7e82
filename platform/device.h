#pragma once
// What the game may ask of the device it runs on: the locale the player set, the application's
// product name and whether this is a debug build. One record serves the whole run; the driver
// fills the locale from --locale or the environment, tests set it directly.
#include <string>

namespace platform {

struct DeviceInfo {
  // A POSIX-style locale name, "de_DE" or "en_US" (language, then region); empty when unknown.
  std::string locale;
  std::string productName = "Brazzo Tundrel";
  bool debugBuild = false;
  // Whether the game runs inside its editor. A built game never does; tests may set it to reach the
  // editor-only paths of the consent check and the analytics sinks.
  bool editor = false;

  // The region part of the locale in capitals ("DE" for "de_DE.UTF-8"); empty without one.
  std::string region() const;
  // The language part in lower case ("de" for "de_DE.UTF-8"); empty without one.
  std::string language() const;
};

DeviceInfo& device();

// The locale the environment names: LC_ALL, then LC_MESSAGES, then LANG; "C" and "POSIX" count
// as none.
std::string environmentLocale();

}  // namespace platform
