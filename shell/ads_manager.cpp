#include "shell/ads_manager.h"

#include "platform/engine.h"
#include "platform/log.h"

AdsManager::~AdsManager() {
  if (instance == this) instance = nullptr;
}

void AdsManager::awake() {
  // The first controller wins: coming back to the start-up scene builds another copy, which goes
  // away and leaves the running one (and its loaded ad) alone.
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::AdsManager::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
  LoadInterstitial();
}

void AdsManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsManager::ShowInterstitial() {
  platform::log("Showing Interstitial Function");
  ++interstitialRequests;
  if (isInterstitialLoaded) {
    isInterstitialLoaded = false;
    ++interstitialsShown;
    platform::log("Interstitial shown (local simulation)");
  } else {
    platform::log("Interstitial not ready");
  }
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
  if (isInterstitialLoaded || !engine().isOnline()) return;
  isInterstitialLoaded = true;
}
