/*
 * Keeps one live handler: the first to awake installs itself and survives scene changes, and a
 * later copy destroys its object.
 */
#include "progression/achievment_and_mission_handler.h"

#include "platform/engine.h"

void AchievmentAndMissionHandler::awake() {
  if (instance && instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::AchievmentAndMissionHandler::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
}
