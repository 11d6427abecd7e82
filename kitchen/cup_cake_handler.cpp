/*
 * Runs a baking countdown whose state lives in the preference store, so that it can be picked up
 * again after a pause, a scene change or a quit. A batch moves from baking to ready to collected,
 * and collecting it starts the next one. The stored running flag, not the coroutine, decides which
 * state the maker is in. While baking, leaving saves a clock stamp together with the seconds left,
 * and calculateTimer later subtracts the time since that stamp. Every place that starts the
 * countdown stops the previous coroutine first, because two of them would take two seconds off per
 * second.
 */
#include "kitchen/cup_cake_handler.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

namespace {

using C = GameConstants;

constexpr std::string_view kStarted = "isCupCakeMakerStartMAking";
constexpr int kFirstGift = 10;
constexpr int kLastMakerLevel = 10;

int stored(std::string_view key, int defaultValue) {
  return platform::prefs().getInt(key, defaultValue);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

// The maker works only while the highest completed level is 10 or less.
bool makerActive() {
  return stored(C::levelNumber, 0) <= kLastMakerLevel;
}

bool baking() {
  return stored(C::isTimerRunningForCupCakeMaker, 0) == 1;
}

int64_t nowMilliseconds() {
  return platform::localClock().now().milliseconds();
}

void storeStamp(int64_t milliseconds) {
  platform::prefs().setString(C::cupCakeMakerTimeInMiliSecondsToStore,
                              std::to_string(milliseconds));
}

// Accepts the text only when all of it is one decimal number: "123" parses, while "123x" or an
// empty text gives nothing and leaves the caller to choose a fallback.
std::optional<int64_t> parseStamp(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

void setShown(const Ref<GameObject>& o, bool on) {
  if (GameObject* p = o.get()) p->setActive(on);
}

// Cupcakes in one batch: the scene's delivery count while its key has never been written.
int batchSize() {
  if (GameEconomy* economy = GameEconomy::instance)
    return economy->SET_GET_DELIVERY_CUPCAKE_OF_GAME;
  return stored(C::deliveryOfCupCakes, 0);
}

}  // namespace

void CupCakeHandler::start() {
  if (!makerActive()) return;
  // Must run before the lines below: it restores the countdown or shows a ready batch, and it also
  // shows timerPart and upgradeButton, which start then hides again.
  calculateTimer();
  if (auto* face = maker.get()) {
    face->setSprite(makerSprite);
    if (auto* button = face->gameObject()->getComponent<platform::Button>())
      button->setInteractable(true);
  }
  setShown(timerPart, false);
  setShown(upgradeButton, false);
  // True once per preference store. On that first start calculateTimer has done nothing beyond the
  // two displays, since no batch was baking and the started key was still 0, so the first batch
  // has to be started here.
  if (stored(kStarted, 0) == 0) {
    store(kStarted, 1);
    const AddingInt cupcakes{C::totalCupCakes};
    cupcakes.set(kFirstGift);
    startCupCakeMaking();
  }
}

// A batch that is ready has nothing to save; the callee returns at once unless one is baking.
void CupCakeHandler::onDestroy() {
  if (makerActive()) cupCakeMakerValuesOnApllicationQuit();
}

void CupCakeHandler::onApplicationPause(bool paused) {
  if (!makerActive()) return;
  if (paused)
    cupCakeMakerValuesOnApllicationQuit();
  else
    calculateTimer();
}

// Clearing the stored flag is what makes the batch collectable, as collectCupCakes refuses while
// it is 1. The countdown is stopped first, so an early delivery does not leave it ticking.
void CupCakeHandler::makeAppearCupCakes() {
  stopCoroutine(makerCounterCoroutine);
  store(C::isTimerRunningForCupCakeMaker, 0);
  setShown(cupCakeAppear, true);
  setShown(timerPart, false);
}

void CupCakeHandler::collectCupCakes() {
  if (!makerActive()) return;
  // Only a ready batch is collected: a second tap, or one while baking, pays nothing.
  if (baking()) {
    platform::log("CupCakeHandler: no batch is ready to collect");
    return;
  }
  setShown(timerPart, true);
  setShown(cupCakeAppear, false);

  // A negative stored count is raised to 0, otherwise the collection would take cupcakes off the
  // balance.
  const int count = std::max(0, batchSize());
  GameObject* target = cupCakeForCollection.get();
  GameObject* templ = cupCakeForCloning.get();
  // The flight is only decoration: without a target or a template no copies are made, but the
  // balance still grows and the next batch still starts.
  if (target && templ) {
    const auto* picture = templ->getComponent<platform::Image>();
    for (int i = 0; i < count; ++i) {
      GameObject& clone = engine().createObject("CupCake", target);
      clone.addComponent<platform::Image>(picture ? picture->sprite() : std::string());
      clone.setPosition(templ->position());
      clone.setLocalScale(0.4f);
      startCoroutine(animateCupCake(&clone));
    }
  }

  const AddingInt cupcakes{C::totalCupCakes};
  // set adds to the stored balance rather than replacing it, so get on the next line returns the
  // new total.
  cupcakes.set(count);
  if (auto* text = cupCakeText.get()) text->setText(std::to_string(cupcakes.get()));
  startCupCakeMaking();
}

void CupCakeHandler::startCupCakeMaking() {
  // Splits the minutes into a clock reading: a timer of 90 gives 1 h, 30 min, 0 s.
  hourForCountDown = timer / 60;
  minForCountDown = timer % 60;
  secForCountDown = 0;
  store(C::isTimerRunningForCupCakeMaker, 1);
  currentMiliSeconds = nowMilliseconds();
  storeStamp(currentMiliSeconds);
  stopCoroutine(makerCounterCoroutine);
  makerCounterCoroutine = startCoroutine(counterStartForcupCakeMaker());
}

void CupCakeHandler::calculateTimer() {
  setShown(timerPart, true);
  setShown(upgradeButton, true);
  // Integer division, so the button stays visible up to a stored count of 14 (14 / 15 = 0) and is
  // hidden from 15 on.
  if (stored(C::numberOFDeliveryOfCupCakes, 0) / 15 >= 1) setShown(upgradeButton, false);

  if (baking()) {
    currentMiliSeconds = nowMilliseconds();
    const auto stamp =
        parseStamp(platform::prefs().getString(C::cupCakeMakerTimeInMiliSecondsToStore));
    if (!stamp)
      platform::log("CupCakeHandler: the stored time stamp does not parse; no time counted");
    // Without a readable stamp the current time stands in for it, which makes the elapsed time 0
    // and keeps the saved seconds as they are.
    storedMiliSeconds = stamp.value_or(currentMiliSeconds);
    // The phone's clock can be moved: a clock set back counts as no time passed, and whatever is
    // stored, the batch never has more left than its full length.
    const int64_t elapsed = std::max<int64_t>(0, (currentMiliSeconds - storedMiliSeconds) / 1000);
    // With 600 s saved and a stamp 240,000 ms old, 240 s have passed and 360 s are left, shown as
    // 0:06:00. An absence longer than the saved seconds makes this negative, and the clamp below
    // turns it into 0.
    const int64_t left = int64_t(stored(C::cupCakeMakerTimeToStore, 0)) - elapsed;
    // The inner max keeps the upper bound from falling below the lower one when timer is negative,
    // which std::clamp does not allow.
    const int64_t remaining =
        std::clamp<int64_t>(left, 0, std::max<int64_t>(0, fullTimeInSeconds()));
    hourForCountDown = int(remaining / 3600);
    minForCountDown = int((remaining % 3600) / 60);
    secForCountDown = int(remaining % 60);
    stopCoroutine(makerCounterCoroutine);
    makerCounterCoroutine = startCoroutine(counterStartForcupCakeMaker());
  } else if (stored(kStarted, 0) == 1) {
    makeAppearCupCakes();
  }
}

void CupCakeHandler::cupCakeMakerValuesOnApllicationQuit() {
  if (!baking()) return;
  currentMiliSeconds = nowMilliseconds();
  storeStamp(currentMiliSeconds);
  // Stamp and seconds left are written as a pair, since calculateTimer subtracts the time since
  // the one from the other. A countdown at 1:02:03 is stored as 3723.
  store(C::cupCakeMakerTimeToStore,
        hourForCountDown * 3600 + minForCountDown * 60 + secForCountDown);
}

platform::Routine CupCakeHandler::counterStartForcupCakeMaker() {
  for (;;) {
    // Checked before the first wait, so a countdown restored at 0:00:00 is ready without another
    // second passing.
    if (hourForCountDown <= 0 && minForCountDown <= 0 && secForCountDown <= 0) {
      hourForCountDown = minForCountDown = secForCountDown = 0;
      makeAppearCupCakes();
      co_return;
    }
    co_await platform::waitForSeconds(1);
    // Borrows like a clock: 1:00:00 becomes 0:59:59, and 0:05:00 becomes 0:04:59.
    if (secForCountDown > 0) {
      --secForCountDown;
    } else if (minForCountDown > 0) {
      --minForCountDown;
      secForCountDown = 59;
    } else if (hourForCountDown > 0) {
      --hourForCountDown;
      minForCountDown = 59;
      secForCountDown = 59;
    }
  }
}

platform::Routine CupCakeHandler::animateCupCake(Ref<GameObject> cupCakeClone) {
  GameObject* clone = cupCakeClone.get();
  GameObject* target = cupCakeForCollection.get();
  if (!clone || !target) co_return;
  // Each copy draws its own duration, so the cupcakes of one batch arrive spread out instead of
  // together.
  const float seconds = platform::random().range(1.0f, 4.0f);
  auto& tweens = engine().tweens();
  tweens.scale(clone, platform::Vec3(0.2f, 0.2f, 0), 0.01);
  tweens.move(clone, target->position(), seconds);
  // Goes with the flight's end even if this sequence is stopped on the way.
  engine().destroy(clone, seconds);
  co_await platform::waitForSeconds(seconds);
  // Looked up again because the target may have gone during the wait. The two scales run one after
  // the other and leave the target at 0.7.
  if (GameObject* t = cupCakeForCollection.get()) {
    tweens.sequence().append(tweens.scale(t, 0.8f, 0.8)).append(tweens.scale(t, 0.7f, 0.2));
  }
}
