#pragma once
// TimerOrCustomer: the counter at the top of the level screen.
//
// On a level with a time target it is a clock that counts the level's seconds down once a second
// and ends the level at 0; on a level without one it shows how many customers are still to come.
// The level run reaches it through the in-level interface (UiMAnager), which forwards to it.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

class TimerOrCustomer : public platform::Component, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  platform::Ref<UiMAnager> uiManager;
  platform::Ref<platform::Text> textOfTask;        // the number shown
  platform::Ref<platform::Image> customerOfTimer;  // the counter's icon
  std::vector<std::string> customerOrTimerSprite;  // [0] clock icon, [1] customers icon
  int timeToAdd = 0;                               // seconds one extra-time pack adds (40)

  // ---- Run state.
  platform::CoroutineHandle timeCoroutine;  // the running clock sequence
  bool isTimeRunning = false;
  int iconNumberActive = 0;  // 0 clock mode, 1 customers mode
  int totalToDecrease = 0;   // seconds left, or customers still to come

  // (iconNumber 0, the level's seconds) or (1, the level's customer count), once at level start.
  void setTargetIconAndText(int iconNumber, int totalTarget);
  // Clock mode: stops a running clock and starts it afresh. Customers mode: nothing.
  void runClock();
  void resumeClockTime();  // runClock, when the pause dialog closes
  void stopTime();
  // A customer went out: customers left - 1 (also the shown seconds while the clock is stopped).
  void subtractCustomer();
  // Extra time bought: stops the clock and adds timeToAdd; the text changes at the next tick.
  void addSecondsTime();
  // Extra customers bought: 4 customers to come.
  void decreaseCustomer();

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "TimerOrCustomer"; }

 protected:
  // The clock: a tick a second down to 0, then the level's time-out.
  platform::Routine tikkingClock();
};
