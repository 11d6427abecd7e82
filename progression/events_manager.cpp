/*
 * Passes each finished-animation notice to its listener list through one shared helper; four lists
 * are static, the ticket list belongs to the component.
 */
#include "progression/events_manager.h"

namespace {

void raise(const platform::Listeners<>& list) {
  if (list.size() == 0) return;
  list.call();
}

}  // namespace

void EventsManager::StreakAnimationCompleted() {
  raise(OnStreakEventAnimationCompleted);
}

void EventsManager::DailyAchievementAnimationCompleted() {
  raise(OnCompleteDailyAchievementAnimation);
}

void EventsManager::AchievementAnimationCompleted() {
  raise(OnCompleteAchievementAnimation);
}

void EventsManager::GemsAnimCompleted() {
  raise(OnGemsAnimCompleted);
}

void EventsManager::TicketAnimationCompleted() {
  raise(OnCompleteTicketAnimation);
}

void EventsManager::awake() {
  // Until this runs, notices_ forwards no gem notice from the kitchen.
  services::EventsManager::install(&notices_, *this);
}
