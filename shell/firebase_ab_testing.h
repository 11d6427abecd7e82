#pragma once
// The persistent remote-configuration object. Remote configuration is a local simulation that
// comes with its own work; what the rest of the game uses of it now is the debug switch.
//
// isDebugBuild is a value of the object in its scene, not the compiler's debug flag: the start-up
// scene sets it for a debug build of the game, and the debug level panel shows only while it is
// true. It starts false, so a scene that does not set it gives the player's game.
#include <string_view>

#include "kitchen/services.h"
#include "platform/object.h"

class FirebaseAbTesting : public platform::Component, public services::FirebaseAbTesting {
 public:
  // The live object; empty until the first one wakes. A later copy destroys its object.
  static inline FirebaseAbTesting* instance = nullptr;

  ~FirebaseAbTesting() override;
  void awake() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "FirebaseAbTesting"; }

  // ---- designer value
  bool isDebugBuild = false;

  bool getIsDebugBuild() const override { return isDebugBuild; }
};
