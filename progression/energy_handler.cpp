/*
 * Keeps the energy balance, its refill countdown and the period of unlimited energy, resting on
 * saved values so that time away from the map counts. At start the catch-up turns the saved stamps
 * into time left and energies due; showEnergy() then either runs the countdown or settles the full
 * state. energyDownStatus holds the balance the countdown was set for, and a mismatch makes
 * showEnergy() set a new one. Unlimited energy runs in a routine of its own, from a saved start
 * date and a number of minutes, and takes the count's place on screen.
 */
#include "progression/energy_handler.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "progression/upgrades_and_level_ui.h"

using platform::GameObject;
using platform::Ref;
using C = GameConstants;

namespace {

// set() on these adds to the saved balance, so filling up passes only the difference: with a cap
// of 5 and 3 saved, it passes 2.
const AddingInt kEnergy{C::totalEnergy};
const AddingInt kGems{C::totalGems};
// Far beyond any countdown, small enough that minute arithmetic cannot overflow.
constexpr int64_t kMaxMinutes = 1'000'000'000 / 60;

platform::PrefStore& store() {
  return platform::prefs();
}

std::string tr(std::string_view phrase) {
  return platform::localization().translate(phrase);
}

services::SoundManager& sound() {
  return services::SoundManager::get();
}

bool activeInScene(const Ref<GameObject>& o) {
  GameObject* obj = o.get();
  return obj && obj->activeInHierarchy();
}

// A saved stamp: the decimal text of a millisecond count. Empty for anything else.
std::optional<int64_t> parseStamp(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "120x" yields 120 but stops before the end, so it counts as
  // unreadable.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Seconds from the round-trip date under `key` until now; 0 when the key is missing or unreadable.
int64_t secondsSinceStoredDate(std::string_view key) {
  // The result is negative when the clock stands before the stored date; StartTimerOfMinutes()
  // raises such a value to 0 itself.
  if (!store().hasKey(key)) return 0;
  auto then = platform::LocalDateTime::parseRoundTrip(store().getString(key));
  if (!then) return 0;
  const auto now = platform::localClock().now();
  // Both sides as UTC instants, so a date stored under another offset compares truly.
  const int64_t nowUtc = now.ticks - int64_t(now.offsetMinutes) * 60 * 10'000'000;
  // Taking off the offset gives UTC: 12:00 stored at +120 minutes is 10:00, and 11:30 read at +60
  // is 10:30, so 1800 seconds have passed although the local time went back.
  const int64_t thenUtc = then->ticks - int64_t(then->offsetMinutes) * 60 * 10'000'000;
  return (nowUtc - thenUtc) / platform::LocalDateTime::kTicksPerSecond;
}

}  // namespace

// ------------------------------------------------------------------------------ helpers

int EnergyHandler::energy() const {
  return kEnergy.get();
}

int64_t EnergyHandler::nowMilliseconds() {
  return platform::localClock().now().milliseconds();
}

// The time to refill everything that is missing, not just one energy: with a cap of 5, a balance
// of 3 and 20 minutes each, it is 2 * 20 * 60 = 2400 seconds. It is 0 at or above the cap, and it
// shrinks with each energy granted.
int EnergyHandler::fullCountdownSeconds() const {
  const int missing = std::max(0, stored_math::subtract(energyBuyAndAdd, energy()));
  return stored_math::multiply(stored_math::multiply(std::max(0, energyRefillTimer), missing), 60);
}

std::string EnergyHandler::unlimitedText(int remaining, int seconds) {
  // Exactly 60 minutes still use the short form: 60 minutes and 30 seconds give "60:30", while 61
  // give "1:1:30". Numbers are not padded with zeros.
  if (remaining <= 60) return std::to_string(remaining) + ":" + std::to_string(seconds);
  return std::to_string(remaining / 60) + ":" + std::to_string(remaining % 60) + ":" +
         std::to_string(seconds);
}

void EnergyHandler::setShown(const Ref<GameObject>& o, bool on) {
  if (GameObject* obj = o.get()) obj->setActive(on);
}

void EnergyHandler::setText(const Ref<platform::Text>& t, const std::string& text) {
  if (platform::Text* label = t.get()) label->setText(text);
}

UI* EnergyHandler::screen() const {
  if (UpgradesAndLevelUI* map = ui.get()) return map;
  return UI::instance.get();
}

void EnergyHandler::showCount() {
  setShown(energyText, true);
  if (platform::Text* timerText = energyTimerText.get()) timerText->gameObject()->setActive(false);
  setText(textForEnergy, std::to_string(energy()));
}

// ------------------------------------------------------------------------------ map start and end

void EnergyHandler::start() {
  instance = this;
  if (store().getInt(C::firstTimeGiveAssets, 0) == 0) {
    store().setInt(C::firstTimeGiveAssets, 1);
    kEnergy.set(energyBuyAndAdd);
  }
  // The refill comes first because it ends by showing the plain count; a running unlimited period
  // then replaces that with its own countdown.
  calculateEnergy();
  CheckUnlimitedTimeMinutes();
  const int minutes =
      stored_math::add(GameConstants::lifeFromGamePlay, store().getInt(kPendingLifeKey, 0));
  // Both sources of pending minutes are emptied before the grant, so the next map start does not
  // grant them again.
  GameConstants::lifeFromGamePlay = 0;
  if (store().hasKey(kPendingLifeKey)) store().deleteKey(kPendingLifeKey);
  // Granted only after CheckUnlimitedTimeMinutes() has removed a period that ran out. Otherwise 10
  // new minutes added to an old 30 with 100 already spent would make 40, still less than 100, and
  // would be lost at once.
  if (minutes > 0) SetEnergyInMinutes(minutes);
}

void EnergyHandler::onDestroy() {
  if (store().getInt(C::isTimerRunningForEnergy, 0) == 1) saveEnergyValuesOnApllicationQuit();
}

// The two values belong together: the catch-up takes the time since this stamp off these seconds.
// A countdown standing at 4:60 is stored correctly as 300.
void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
  store().setString(C::energyTimeInMiliSecondsToStore, std::to_string(nowMilliseconds()));
  store().setInt(C::energyTimeToStore, minForCountDown * 60 + secForCountDown);
}

// ------------------------------------------------------------------------------ the catch-up

void EnergyHandler::calculateEnergy() {
  if (store().getInt(C::isTimerRunningForEnergy, 0) == 1) {
    // A fault here (a stamp that cannot be read, a refill time of 0) skips the catch-up: the
    // countdown goes on where it was left, as if no time had passed.
    auto fault = [this](const std::string& what) {
      platform::log(std::string(kCatchUpFault) + what);
      const int secs =
          std::clamp(store().getInt(C::energyTimeToStore, 0), 0, fullCountdownSeconds());
      minForCountDown = secs / 60;
      secForCountDown = secs % 60;
    };
    const auto stored = parseStamp(store().getString(C::energyTimeInMiliSecondsToStore));
    // Starts as a readable 0 so that a countdown without a start stamp is not taken for a fault;
    // the value is used only when hasStart is true.
    std::optional<int64_t> started = int64_t(0);
    const bool hasStart = store().getInt(C::isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1;
    if (hasStart)
      started = parseStamp(store().getString(C::energyTimeInMiliSecondsForDifference, "120"));
    if (energyRefillTimer <= 0) {
      fault("the refill time is " + std::to_string(energyRefillTimer) + " minutes");
    } else if (!stored) {
      fault("unreadable stamp \"" + store().getString(C::energyTimeInMiliSecondsToStore) + "\"");
    } else if (!started) {
      fault("unreadable stamp \"" +
            store().getString(C::energyTimeInMiliSecondsForDifference, "120") + "\"");
    } else {
      currentMiliSeconds = nowMilliseconds();
      storedMiliSeconds = *stored;
      const int fullSeconds = fullCountdownSeconds();
      // A clock moved back counts as no time passed (the countdown never grows past its full
      // length); one moved far forward can at most fill the energy.
      minDiffForAddingEnergytime = 0;
      if (hasStart) {
        diffMiliSecondsForAddingEnergy = currentMiliSeconds - *started;
        minDiffForAddingEnergytime =
            int(std::clamp<int64_t>(diffMiliSecondsForAddingEnergy / 60000, 0, kMaxMinutes));
      }
      // Two spans are measured: away, since the map was left, shortens the countdown, while
      // minDiffForAddingEnergytime, since the countdown began, decides how many energies are due.
      const int64_t away = std::max<int64_t>(0, (currentMiliSeconds - storedMiliSeconds) / 1000);
      int64_t secs = store().getInt(C::energyTimeToStore, 0);
      // The saved seconds are cut to the full length before the time away comes off, so an
      // oversized value cannot outlast the energy that is really missing.
      secs = std::min<int64_t>(secs, fullSeconds) - away;
      if (secs < 1) {
        // Nothing is granted here. If the balance is unchanged, showEnergy() starts the routine at
        // 0:00, and its first tick ends the countdown and fills the energy.
        minForCountDown = 0;
        secForCountDown = 0;
      } else {
        minForCountDown = int(secs / 60);
        secForCountDown = int(secs % 60);
        const int restored =
            std::clamp(store().getInt(C::lifeRestoreStatus, 0), 0, std::max(0, energyBuyAndAdd));
        // Energies already granted are taken off first. With a cap of 5, a balance of 3, 20
        // minutes each and 25 minutes since the start, 25 / 20 gives 1 due. Had 1 been granted
        // before, (25 - 20) / 20 would give 0.
        const int64_t due =
            (int64_t(minDiffForAddingEnergytime) - int64_t(restored) * energyRefillTimer) /
            energyRefillTimer;
        // Never more than the cap still allows; a negative result fails the test below and changes
        // nothing.
        const int granted = int(std::min<int64_t>(due, int64_t(energyBuyAndAdd) - energy()));
        if (granted > 0) {
          // A running total since the countdown started, so the next catch-up does not grant
          // the same energies again.
          store().setInt(C::lifeRestoreStatus, restored + granted);
          addLives(granted);
        }
      }
    }
  }
  showEnergy();
}

// ------------------------------------------------------------------------------ the count

void EnergyHandler::showEnergy() {
  const int balance = energy();
  if (balance < energyBuyAndAdd) {
    // A balance that changed since the countdown was set (a level lost), or no countdown at all,
    // needs a new one.
    if (balance != store().getInt(C::energyDownStatus, 0) ||
        store().getInt(C::isTimerRunningForEnergy, 0) != 1) {
      store().setInt(C::energyDownStatus, balance);
      calculateTimerForRefillEnergy();
    }
    startRefillCountdown();
  } else {
    energyISFull();
    setShown(watchVideoButton, false);
  }
  showEnergyOnScreen();
}

void EnergyHandler::showEnergyOnScreen() {
  if (platform::Image* icon = energyForShowOnBar.get())
    if (auto* animator = icon->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play();
  // Written even while unlimited energy runs, so the number is right when its text is shown again.
  setText(textForEnergy, std::to_string(energy()));
  // While unlimited energy counts down, its countdown keeps the count's place.
  if (unlimitedCountdown.running()) return;
  setShown(energyText, true);
  if (platform::Text* count = textForEnergy.get())
    if (GameObject* holder = count->gameObject()->parent()) holder->setActive(true);
  if (platform::Text* timerText = energyTimerText.get()) timerText->gameObject()->setActive(false);
}

void EnergyHandler::addLives(int energies) {
  kEnergy.set(energies);
  // Moves along with the balance, so that showEnergy() does not take a grant for an outside change
  // and set a new countdown; the time left simply goes on.
  store().setInt(C::energyDownStatus, energy());
}

// ------------------------------------------------------------------------------ refill countdown

void EnergyHandler::calculateTimerForRefillEnergy() {
  const int fullSeconds = fullCountdownSeconds();
  // Minutes passed since the old start are credited to the new countdown. With 40 minutes for the
  // missing energy, 7 passed and 30 seconds on the clock, (40 - 7) * 60 + 30 gives 2010 seconds,
  // or 33:30. The clamp keeps a long absence from going below 0.
  const int64_t total = std::clamp<int64_t>(
      (int64_t(fullSeconds / 60) - minDiffForAddingEnergytime) * 60 + secForCountDown, 0,
      fullSeconds);
  minForCountDown = int(total / 60);
  secForCountDown = int(total % 60);
  // The minutes since the old start are spent on this countdown; the new one starts now.
  minDiffForAddingEnergytime = 0;
  // The granted total and the start stamp are reset together, since the catch-up subtracts one
  // from the time measured by the other.
  store().setInt(C::lifeRestoreStatus, 0);
  store().setString(C::energyTimeInMiliSecondsForDifference, std::to_string(nowMilliseconds()));
  store().setInt(C::isEnergyTimeInMiliSecondsStoreForDifference, 1);
  store().setInt(C::isTimerRunningForEnergy, 1);
}

void EnergyHandler::startRefillCountdown() {
  // The old routine has to stop first: two of them would both count down the same minute and
  // second fields.
  stopCoroutine(refillCountdown);
  refillCountdown = startCoroutine(counterStartForRefillEnergy());
}

// Shows the time, waits a second, then acts on the result. A minute is borrowed once the seconds
// run out, so after 2:0 comes 1:60, and 1:1 is followed by 0:60. After energyRefillTimer such
// steps one energy is granted, and when minutes and seconds are both spent the rest is filled at
// once.
platform::Routine EnergyHandler::counterStartForRefillEnergy() {
  int minuteCounter = 0;
  while (true) {
    setText(textForEnergyRefillTimer, tr("Time to Refill: ---") + " " +
                                          std::to_string(minForCountDown) + ":" +
                                          std::to_string(secForCountDown));
    secForCountDown -= 1;
    co_await platform::waitForSeconds(1);
    if (minForCountDown <= 0 && secForCountDown <= 0) {
      coomonthingsOnEnergyTimerUp();
      co_return;
    }
    if (minForCountDown > 0 && secForCountDown <= 0) {
      if (++minuteCounter >= energyRefillTimer) {
        minuteCounter = 0;
        // Counted in the saved total as well, so that a later catch-up does not grant this energy
        // a second time.
        addToStored(C::lifeRestoreStatus, 1);
        addLives(1);
        if (energy() >= energyBuyAndAdd) {
          coomonthingsOnEnergyTimerUp();
          co_return;
        }
        // Only the display is refreshed: showEnergy() would stop this very routine and start
        // another.
        showEnergyOnScreen();
      }
      minForCountDown -= 1;
      secForCountDown = 60;
    }
  }
}

// ------------------------------------------------------------------------------ full energy

void EnergyHandler::energyISFull() {
  minForCountDown = 0;
  secForCountDown = 0;
  stopCoroutine(refillCountdown);
  kEnergy.set(energyBuyAndAdd - energy());
  store().setInt(C::energyDownStatus, energy());
  sound().itemUnlockSound(1);
  store().setInt(C::isEnergyTimeInMiliSecondsStoreForDifference, 0);
  store().setInt(C::isTimerRunningForEnergy, 0);
  store().setInt(C::lifeRestoreStatus, 0);
  setText(textForEnergyRefillTimer, tr("Time to Refill: ---"));
  setText(fullEnergyText, tr("You have full Energy"));
  setShown(buyButtonOfBuyEnergy, false);
}

// Brings the balance to the cap, then lets showEnergy() take its full branch, which clears the
// countdown and the buy button.
void EnergyHandler::setFullEnergy() {
  stopCoroutine(refillCountdown);
  kEnergy.set(energyBuyAndAdd - energy());
  store().setInt(C::energyDownStatus, energy());
  sound().itemUnlockSound(1);
  showEnergy();
}

// Shared by a countdown that ran out and by a purchase, both of which end with full energy.
void EnergyHandler::coomonthingsOnEnergyTimerUp() {
  setText(textForEnergyRefillTimer, tr("Time to Refill: ---"));
  store().setInt(C::isEnergyTimeInMiliSecondsStoreForDifference, 0);
  store().setInt(C::isTimerRunningForEnergy, 0);
  setFullEnergy();
}

// ------------------------------------------------------------------------------ the purchase

void EnergyHandler::clickOnBuyEnergyDialogue() {
  // Does nothing while the shop or another dialog is up, so the two never overlap.
  if (activeInScene(shopParent) || activeInScene(dialougsParent)) return;
  sound().buttonSound(1);
  sound().popUpSound(1);
  const int missing = energyBuyAndAdd - energy();
  if (missing > 0) {
    priceOfEnerygies = gemsPerEnergy * missing;
    // The label tells what the button will do: with 3 missing at 10 gems each it reads "30" if the
    // gems suffice, else "Buy", and the tap then opens the shop.
    setText(energyBuyInfo,
            kGems.get() < priceOfEnerygies ? std::string("Buy") : std::to_string(priceOfEnerygies));
    setShown(buyButtonOfBuyEnergy, true);
    setShown(watchVideoButton, true);
    TextGet = tr("Get");
    TextEngergyBy = tr("Energy By");
    TextDimonds = tr("Diamonds");
    if (missing == 1) platform::log("Text is " + TextEngergyBy);
    setText(fullEnergyText, TextGet + " " + std::to_string(missing) + " " + TextEngergyBy + " " +
                                std::to_string(priceOfEnerygies) + " " + TextDimonds);
  } else {
    setText(textForEnergyRefillTimer, tr("Time to Refill: ---"));
    setText(fullEnergyText, tr("You have full Energy"));
    setShown(buyButtonOfBuyEnergy, false);
    setShown(watchVideoButton, false);
  }
  if (GameObject* dialog = energyBuyDialogue.get()) {
    dialog_helpers::showWithContainer(dialog);
    // Real time, like the map's other dialogs: the pop finishes whatever the time scale.
    dialog_helpers::popDialog(dialog, 1.1f, 1.0f, 0.3, true);
  }
}

void EnergyHandler::clickOnBuyEnergyButton() {
  if (kGems.get() < priceOfEnerygies) {
    if (UI* s = screen()) s->openShopDialogue(energyBuyDialogue);
  } else {
    // The price is worked out again because the countdown may have granted energy while the dialog
    // was open: if 3 were missing at 10 gems each and 1 has since come back, 20 are taken, not the
    // 30 shown. It must be read before the fill, after which nothing is missing.
    const int price = gemsPerEnergy * std::max(0, energyBuyAndAdd - energy());
    kGems.subtract(price);
    if (UI* s = screen()) s->showGems();
    coomonthingsOnEnergyTimerUp();
  }
  clickOnCrossOfDialogues(energyBuyDialogue);
}

void EnergyHandler::clickOnCrossOfDialogues(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popUpSound(1);
  // Hiding waits for the end of the pop, which would otherwise not be seen. The callback keeps a
  // reference and looks the dialog up again at that time.
  if (GameObject* dialog = dialogue.get())
    dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, false,
                              [dialogue] { dialog_helpers::hideWithContainer(dialogue.get()); });
}

void EnergyHandler::rewardOnRewardedVideo() {
  addLives(1);
  showEnergy();
}

// ------------------------------------------------------------------------------ unlimited energy

void EnergyHandler::SetEnergyInMinutes(int minutes) {
  if (minutes <= 0) {
    platform::log("Unlimited energy grant of " + std::to_string(minutes) + " minutes ignored");
    return;
  }
  // A running period keeps its start date and only grows: 30 minutes with 12 spent, plus 10, are
  // stored as 40 and leave 28. Without one, the minutes are stored with the present time as their
  // start.
  if (store().hasKey(C::energyStoreMinutes)) {
    addToStored(C::energyStoreMinutes, minutes);
  } else {
    store().setInt(C::energyStoreMinutes, minutes);
    store().setString(C::energyStorestring, platform::localClock().now().toRoundTrip());
  }
  store().save();
  StartTimerOfMinutes();
}

void EnergyHandler::StartTimerOfMinutes() {
  // A clock moved back before the period began counts as no time spent: the countdown never
  // shows more than the minutes granted.
  const TimeSpan spent{std::max<int64_t>(0, secondsSinceStoredDate(C::energyStorestring))};
  _daysSpent = int(spent.days());
  _hoursSpent = spent.hours();
  // Days and hours are folded into minutes, so 1 day, 2 hours and 5 minutes count as 1440 + 120 +
  // 5 = 1565. The limit keeps a very old date within an int.
  _minutesSpent = int(std::min<int64_t>(spent.days() * 1440 + spent.hours() * 60 + spent.minutes(),
                                        int64_t(INT32_MAX)));
  _secondsSpent = spent.seconds();
  // Only a period passed by at least a full minute ends here; with equal minutes the routine makes
  // the decision from the seconds.
  if (store().getInt(C::energyStoreMinutes, 0) < _minutesSpent) {
    stopCoroutine(unlimitedCountdown);
    FinishTimer();
    showCount();
    return;
  }
  startUnlimitedCountdown();
}

void EnergyHandler::startUnlimitedCountdown() {
  stopCoroutine(unlimitedCountdown);
  unlimitedCountdown = startCoroutine(StarUnlimitedTimeForEnergy());
}

platform::Routine EnergyHandler::StarUnlimitedTimeForEnergy() {
  setShown(energyText, false);
  if (platform::Text* timerText = energyTimerText.get()) timerText->gameObject()->setActive(true);
  remainingMinutes = stored_math::subtract(store().getInt(C::energyStoreMinutes, 0), _minutesSpent);
  // Part of a minute is already used, so one minute is exchanged for its remaining seconds: 30
  // granted and 12:20 spent leave 18, shown as 17:40. With the minutes equal this gives -1, which
  // skips the loop and ends the period.
  if (_secondsSpent > 1) {
    secondsRunning = 60 - _secondsSpent;
    remainingMinutes = stored_math::subtract(remainingMinutes, 1);
  }
  secondsRunning = std::clamp(secondsRunning, 0, 60);
  if (remainingMinutes >= 0) {
    do {
      remainingHour = remainingMinutes / 60;
      setText(energyTimerText, unlimitedText(remainingMinutes, secondsRunning));
      co_await platform::waitForSeconds(1);
      secondsRunning -= 1;
      if (secondsRunning <= 0) {
        secondsRunning = 60;
        remainingMinutes -= 1;
      }
    } while (remainingMinutes > 0);
  }
  FinishTimer();
  platform::debug("Loop is finished .");
  showCount();
}

// Both keys go together. The minutes key marks a running period, so if it stayed, the next grant
// would be added to the spent one instead of starting afresh.
void EnergyHandler::FinishTimer() {
  store().deleteKey(C::energyStorestring);
  store().deleteKey(C::energyStoreMinutes);
}

// Gives the stored grant without taking off the time spent: 30 granted with 12 used still returns
// 30. It is 0 when no period is stored.
int EnergyHandler::GetRemainingMinutes() const {
  return store().getInt(C::energyStoreMinutes, 0);
}

void EnergyHandler::CheckUnlimitedTimeMinutes() {
  if (store().hasKey(C::energyStoreMinutes)) {
    StartTimerOfMinutes();
    return;
  }
  showCount();
  // Also clears a start date that was left without its minutes.
  FinishTimer();
}

// Returns the time passed since the date stored for this number of hours, not the time left; 0
// when there is no readable date.
EnergyHandler::TimeSpan EnergyHandler::GetRemainingEnergyTimer(int hours) const {
  return TimeSpan{
      secondsSinceStoredDate(std::string(C::energyStorestring) + std::to_string(hours))};
}

void EnergyHandler::CheckUnlimitedTimeHours(int hours) {
  const std::string key = std::string(C::energyStorestring) + std::to_string(hours);
  if (!store().hasKey(key)) return;
  const TimeSpan since = GetRemainingEnergyTimer(hours);
  // A period ends after its hours or once more than a day has passed, whichever is first: 2 ends
  // after two hours, 48 just after 24. Ending it also removes the stored minutes.
  if (since.totalHours() >= hours || since.totalSeconds > 86400) {
    FinishTimer();
    // The date is spent too: left behind, it would end every later period at once.
    store().deleteKey(key);
  }
}

// ------------------------------------------------------------------------------ the energy offer

void EnergyOffer::OfferGranted() {
  // The handler set on the offer goes first, then the map's current one; with neither, nothing is
  // granted.
  EnergyHandler* handler = energyHander.get();
  if (!handler) handler = EnergyHandler::instance.get();
  if (handler) handler->SetEnergyInMinutes(EnergyHandler::kEnergyOfferMinutes);
}
