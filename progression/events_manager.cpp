#include "progression/events_manager.h"

void EventsManager::GemsAnimCompleted() {
  if (OnGemsAnimCompleted.size() == 0) return;
  OnGemsAnimCompleted.call();
}

void EventsManager::awake() {
  services::EventsManager::install(&notices_, *this);
}
