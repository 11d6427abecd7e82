#include "kitchen/timer_or_customer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "kitchen/ui_manager.h"
#include "platform/log.h"

namespace {

constexpr int kCustomersMode = 1;  // iconNumberActive 0 is the clock

void showCount(TimerOrCustomer& counter) {
  if (auto* text = counter.textOfTask.get()) text->setText(std::to_string(counter.totalToDecrease));
}

// Whether the clock sequence really runs. Hiding the counter stops its sequence without anyone
// calling stopTime, so the flag is brought in line with the handle first.
bool clockRuns(TimerOrCustomer& counter) {
  if (counter.isTimeRunning && !counter.timeCoroutine.running()) counter.isTimeRunning = false;
  return counter.isTimeRunning;
}

}  // namespace

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int totalTarget) {
  totalToDecrease = totalTarget;
  iconNumberActive = iconNumber;
  if (iconNumber >= 0 && static_cast<size_t>(iconNumber) < customerOrTimerSprite.size()) {
    if (auto* icon = customerOfTimer.get()) {
      icon->setSprite(customerOrTimerSprite[static_cast<size_t>(iconNumber)]);
      icon->setNativeSize();
    }
  }
  showCount(*this);
}

void TimerOrCustomer::runClock() {
  if (iconNumberActive == kCustomersMode) return;
  try {
    stopCoroutine(timeCoroutine);
    // The flag follows the sequence: if the new one cannot start (the counter is hidden), the
    // clock reads as stopped rather than as running with nothing behind it.
    isTimeRunning = false;
    timeCoroutine = startCoroutine(tikkingClock());
  } catch (const std::exception& e) {
    platform::log(std::string("Exception is ; ") + e.what());
  }
}

void TimerOrCustomer::resumeClockTime() {
  runClock();
}

void TimerOrCustomer::stopTime() {
  if (!clockRuns(*this)) return;
  isTimeRunning = false;
  stopCoroutine(timeCoroutine);
}

void TimerOrCustomer::subtractCustomer() {
  if (clockRuns(*this)) return;
  // Never below 0: extra customers bought on a run that sent fewer than the usual number would
  // otherwise count on into negative numbers.
  totalToDecrease = std::max(0, totalToDecrease - 1);
  showCount(*this);
}

void TimerOrCustomer::addSecondsTime() {
  stopTime();
  totalToDecrease += timeToAdd;
}

void TimerOrCustomer::decreaseCustomer() {
  totalToDecrease = 4;
}

platform::Routine TimerOrCustomer::tikkingClock() {
  isTimeRunning = true;
  for (;;) {
    co_await platform::waitForSeconds(1);
    totalToDecrease = std::max(0, totalToDecrease - 1);
    showCount(*this);
    if (totalToDecrease <= 0) {
      isTimeRunning = false;
      if (auto* ui = uiManager.get()) ui->timeEndOfLevel();
      co_return;
    }
  }
}
