#pragma once
// EventsManager: the notice board through which reward animations say they have finished. Raisers
// do not know who listens; raising a notice nobody listens to does nothing.
//
// The gem-animation notice is static: it exists once for the whole run. The kitchen raises it
// through services::EventsManager, which an EventsManager component answers (forwarding to the
// static notice) while it lives.
#include <string_view>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class EventsManager : public platform::Component {
 public:
  // Listeners of the gem-animation notice. Add and remove one callback at a time; a listener
  // that goes away must remove itself.
  static inline platform::Listeners<> OnGemsAnimCompleted;

  // Calls every listener of OnGemsAnimCompleted; nothing when there is none.
  static void GemsAnimCompleted();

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
