#include "shell/firebase_ab_testing.h"

#include "platform/engine.h"

FirebaseAbTesting::~FirebaseAbTesting() {
  if (instance == this) instance = nullptr;
}

void FirebaseAbTesting::awake() {
  // The first object wins, as for every persistent service of the start-up scene.
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::FirebaseAbTesting::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
}

void FirebaseAbTesting::onDestroy() {
  if (instance == this) instance = nullptr;
}
