#pragma once
// EventsManager: the notice board through which the reward screens say an animation has finished
// (a reward icon reached its counter, an unlock banner was shown, the streak animation ended).
// Raisers do not know who listens; raising a notice nobody listens to does nothing.
//
// The four notice lists are static: they exist once for the whole run, whatever scene is up. The
// kitchen raises the gem-animation notice through services::EventsManager, which an EventsManager
// component answers (forwarding to the static notice) while it lives. Each list takes and drops
// one callback at a time (add returns the id that remove takes); a listener added or removed
// while a notice is raised takes effect from the next raise.
#include <string_view>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class EventsManager : public platform::Component {
 public:
  // The four kinds of notice: parameterless callbacks. The daily-achievement list has the type
  // named AchievementsEvent and the achievement list the one named DailyAchievementsEvent, as the
  // screens that raise them always had it.
  using StreakEvent = platform::Listeners<>;
  using AchievementsEvent = platform::Listeners<>;
  using DailyAchievementsEvent = platform::Listeners<>;
  using GemAnimEvent = platform::Listeners<>;

  static inline StreakEvent OnStreakEventAnimationCompleted;
  static inline AchievementsEvent OnCompleteDailyAchievementAnimation;
  static inline DailyAchievementsEvent OnCompleteAchievementAnimation;
  static inline GemAnimEvent OnGemsAnimCompleted;

  // True until the ticket pass's first streak flight of the run raises the streak notice (the
  // raiser clears it; it stays cleared until the application restarts).
  static inline bool isStreakAnimNotPlay = true;

  // The scene's notice board; nothing sets it.
  static inline platform::Ref<EventsManager> instance;

  // This component's own listeners of the ticket-animation notice.
  platform::Listeners<> OnCompleteTicketAnimation;

  // Each calls every listener of its list; nothing when there is none.
  static void StreakAnimationCompleted();
  static void DailyAchievementAnimationCompleted();
  static void AchievementAnimationCompleted();
  static void GemsAnimCompleted();
  void TicketAnimationCompleted();

  // Installs the forwarding of services::EventsManager with this component's lifetime.
  void awake() override;

  std::string_view typeName() const override { return "EventsManager"; }

 private:
  // The kitchen's side: services::EventsManager::get().GemsAnimCompleted() lands here.
  struct Notices final : services::EventsManager {
    void GemsAnimCompleted() override { ::EventsManager::GemsAnimCompleted(); }
  };
  Notices notices_;
};
