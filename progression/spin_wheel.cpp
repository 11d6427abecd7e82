/*
 * Draws a prize, turns the wheel onto it and then holds the wheel back for a cooldown that
 * survives closing the game. spin leads through the wheel's turn to AssignItemToUser and
 * startSpinWheelTimer, which starts the countdown coroutine; at zero makeReadySpinWheel frees the
 * wheel again. The three counters hold the time left while the map is open, and a stored pair,
 * clock reading and seconds left, holds it otherwise. calculateTimer turns that pair back into
 * counters, so the two values have to be written together.
 */
#include "progression/spin_wheel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "platform/clock.h"
#include "platform/ease.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "progression/upgrades_and_level_ui.h"

using C = GameConstants;
using platform::GameObject;
using platform::Ref;

namespace {

constexpr StoredInt kRunning{C::isTimerRunningForSpinWheel};
constexpr StoredText kStamp{C::spinWheelTimeInMiliSecondsToStore, ""};
constexpr StoredInt kSecondsLeft{C::spinWheelTimeToStore};

struct Prize {
  std::string_view key;
  int amount;
};
// By itemNumber.
constexpr std::array<Prize, 8> kPrizes = {{
    {C::numberOfExtraVailableCustomers, 2},
    {C::numberOfAutoServeCustomerBoosts, 1},
    {C::numberOfExtraVailableTime, 2},
    {C::numberOfSecondChance, 2},
    {C::numberOfDoubleCoinsBoosts, 1},
    {C::numberOfInstantCookBoosts, 1},
    {C::numberOfNoBurnBoosts, 1},
    {C::numberOfCustomerBoosts, 1},
}};

int64_t nowMilliseconds() {
  return platform::localClock().now().milliseconds();
}

// A stored clock reading: the decimal text of a millisecond count. Empty for anything else.
std::optional<int64_t> parseStamp(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the end check rejects a text such as
  // "12x"; a number too large for 64 bits comes back as an error.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string SpinWheel::timerText(int hours, int minutes, int seconds) {
  return std::to_string(hours) + "h:" + std::to_string(minutes) + "m:" + std::to_string(seconds);
}

int SpinWheel::fullSeconds() const {
  return stored_math::multiply(std::max(0, timer), 60);
}

// ================================================================ map start and end

void SpinWheel::start() {
  // Integer division: 8 pictures give 45 degrees a prize. An empty list gives 0 and avoids
  // dividing by zero.
  anglePerItem_ = prize_Sprites.empty() ? 0.0f : float(360 / int(prize_Sprites.size()));
  auto& tweens = engine().tweens();
  if (GameObject* w = wheel.get())
    if (GameObject* stand = w->parent()) {
      tweens.scale(stand, 1.0f, kIntroSeconds).setEase(platform::Ease::OutBounce);
    }
  if (platform::Button* b = spinButton.get())
    tweens
        .punchScale(b->gameObject(), {kButtonPunch, kButtonPunch, kButtonPunch},
                    kButtonPunchSeconds, 1, 1)
        .setEase(platform::Ease::InElastic)
        .setLoops(-1);
  calculateTimer();
}

void SpinWheel::onApplicationPause(bool paused) {
  if (paused)
    spinWheelValuesOnApllicationQuit();
  else
    calculateTimer();
}

void SpinWheel::onDestroy() {
  spinWheelValuesOnApllicationQuit();
}

void SpinWheel::spinWheelValuesOnApllicationQuit() {
  if (kRunning.get() != 1) return;
  kStamp.set(std::to_string(nowMilliseconds()));
  // countdown takes its second off before it waits, so the counters can stand at -1 in the last
  // second; the floor keeps that out of the store.
  kSecondsLeft.set(std::max(0, secondsLeft()));
}

// ================================================================ the spin

void SpinWheel::spin() {
  if (!ready()) return;
  spinning_ = true;
  itemNumber = platform::random().range(0, int(prize_Sprites.size()));
  if (platform::Button* b = spinButton.get()) b->setInteractable(false);
  Ref<SpinWheel> self = this;
  // The cooldown starts before spinning_ clears: canSpin is false by then, so ready() cannot turn
  // true in between. The Ref covers a map left during the turn.
  auto stopped = [self] {
    SpinWheel* w = self.get();
    if (!w) return;
    w->AssignItemToUser();
    w->startSpinWheelTimer();
    w->spinning_ = false;
  };
  GameObject* w = wheel.get();
  if (!w) {
    stopped();
    return;
  }
  // Whole turns, then the prize's own angle: it stops under the pointer at the top. The turn goes
  // on when the dialog is closed meanwhile, and pays where it stops.
  const float angle = -(360.0f * kSpinTurns + anglePerItem_ * float(itemNumber));
  // Starting from zero makes the angle absolute. With 8 prizes, itemNumber 3 gives -(360 * 5 + 45
  // * 3) = -1935 degrees, five turns and 135 more.
  w->setLocalRotationZ(0);
  engine()
      .tweens()
      .rotateZ(w, angle, kSpinSeconds)
      .setEase(platform::Ease::OutCubic)
      .onComplete(stopped);
}

void SpinWheel::AssignItemToUser() {
  // The draw runs over prize_Sprites, not over this table, so a number past the table pays nothing
  // instead of reading beyond it.
  if (itemNumber >= 0 && size_t(itemNumber) < kPrizes.size())
    addToStored(kPrizes[size_t(itemNumber)].key, kPrizes[size_t(itemNumber)].amount);
  UpgradesAndLevelUI* screen = ui.get();
  if (screen) screen->updateBoosterText();
  if (GameObject* w = wheel.get()) {
    w->setLocalRotationZ(0);
    w->setLocalScale(1.0f);
    w->setActive(true);
  }
  if (platform::Button* b = spinButton.get()) b->setInteractable(true);
  if (screen)
    screen->clickOnCrossButtonOfDialogue(ClaimingPanel);
  else if (GameObject* panel = ClaimingPanel.get())
    dialog_helpers::hideWithContainer(panel);
}

// ================================================================ the cooldown

void SpinWheel::startSpinWheelTimer() {
  // A timer of 90 shows as 1h:30m:0 and is stored as 5400 seconds.
  hourForCountDown = timer / 60;
  minForCountDown = timer % 60;
  secForCountDown = 0;
  canSpin = false;
  kRunning.set(1);
  kStamp.set(std::to_string(nowMilliseconds()));
  // Stored in full at once: a crash before any pause still finds the whole cooldown.
  kSecondsLeft.set(fullSeconds());
  restartCountdown();
}

void SpinWheel::calculateTimer() {
  if (kRunning.get() != 1) {
    makeReadySpinWheel();
    return;
  }
  canSpin = false;
  const std::string stamp = kStamp.get();
  const std::optional<int64_t> then = parseStamp(stamp);
  if (!then)
    platform::log("SpinWheel: the stored clock reading '" + stamp +
                  "' does not read; the cooldown goes on from its stored seconds");
  storedMiliSeconds = then.value_or(nowMilliseconds());
  // A clock set back counts as no time passed, and never makes the wait longer than a full one.
  currentMiliSeconds = std::max<int64_t>(0, nowMilliseconds() - storedMiliSeconds);
  // With 5400 seconds stored and 1,000,000 ms passed, 4400 are left: 1 h, 13 min, 20 s. The
  // difference is taken in 64 bits because the time passed may not fit an int.
  const int64_t left =
      std::min<int64_t>(int64_t(kSecondsLeft.get()) - currentMiliSeconds / 1000, fullSeconds());
  if (left > 0) {
    hourForCountDown = int(left / 3600);
    minForCountDown = int(left % 3600 / 60);
    secForCountDown = int(left % 3600 % 60);
  } else {
    // A cooldown that ran out meanwhile still passes through countdown, which shows zeros for one
    // second and then frees the wheel.
    hourForCountDown = minForCountDown = secForCountDown = 0;
  }
  restartCountdown();
}

void SpinWheel::restartCountdown() {
  // A resume can find the old coroutine still running; two of them would take the seconds off
  // twice as fast.
  stopCoroutine(countdown_);
  if (platform::Text* t = textForMakerTimer.get()) t->gameObject()->setActive(true);
  countdown_ = startCoroutine(countdown());
}

platform::Routine SpinWheel::countdown() {
  while (true) {
    if (platform::Text* t = textForMakerTimer.get())
      t->setText(timerText(hourForCountDown, minForCountDown, secForCountDown));
    secForCountDown -= 1;
    co_await platform::waitForSeconds(1);
    // Tested before the borrow below, which would otherwise turn 0h:0m:0 into 59 minutes of hour
    // -1.
    if (minForCountDown <= 0 && secForCountDown <= 0 && hourForCountDown <= 0) {
      makeReadySpinWheel();
      co_return;
    }
    if (secForCountDown <= 0) {
      minForCountDown -= 1;
      secForCountDown = 59;
      if (minForCountDown < 0) {
        minForCountDown = 59;
        hourForCountDown -= 1;
      }
    }
  }
}

void SpinWheel::makeReadySpinWheel() {
  stopCoroutine(countdown_);
  kRunning.set(0);
  canSpin = true;
  // The display shows only while the wheel cools down.
  if (platform::Text* t = textForMakerTimer.get()) t->gameObject()->setActive(false);
}
