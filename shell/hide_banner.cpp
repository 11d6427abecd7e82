/*
 * A banner load is a timed wait with one verdict, told through two lists of callbacks. HideBanner
 * adds a callback to each list, and these hide or show the object both components share.
 */
#include "shell/hide_banner.h"

#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "shell/preferences.h"

void LocalBanner::start() {
  startCoroutine(load());
}

platform::Routine LocalBanner::load() {
  co_await platform::waitForSecondsRealtime(kLoadSeconds);
  // Read after the wait, not before it: a connection lost half a second into the load still makes
  // it fail.
  const platform::LocalServices& outcomes = platform::localServices();
  const bool fails =
      !engine().isOnline() || outcomes.is("ads", "no-fill") || outcomes.is("ads", "load-error");
  // Copies: a listener may hide the object, and with it this banner's listeners stay as they are.
  const std::vector<std::function<void()>> listeners = fails ? onLoadFailed : onLoadSucceeded;
  for (const auto& listener : listeners) listener();
}

void HideBanner::awake() {
  if (!Preferences::Instance().can_Show_Growzee) {
    engine().destroy(gameObject());
    return;
  }
  LocalBanner* banner = gameObject()->getComponent<LocalBanner>();
  if (!banner) {
    platform::log("HideBanner: no banner beside it");
    return;
  }
  platform::Ref<platform::GameObject> self(gameObject());
  // The callbacks hold a Ref and test it, so one that runs after the object is gone does nothing.
  banner->onLoadFailed.push_back([self] {
    platform::log("Banner failed to load: hidden");
    if (self) self->setActive(false);
  });
  banner->onLoadSucceeded.push_back([self] {
    platform::log("Banner loaded: shown");
    if (self) self->setActive(true);
  });
}
