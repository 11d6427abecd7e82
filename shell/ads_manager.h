#pragma once
// The persistent ad controller. Ads are a local simulation: no ad network is reached and nothing
// leaves the machine, so the outcome of every request follows from the engine's state alone.
//
// The simulated interstitial unit keeps at most one ad loaded. An ad loads at once whenever a load
// is asked for while the machine is online (engine().isOnline()); offline, the load asks nothing
// and the unit stays empty. ShowInterstitial records every request; a loaded ad "shows" (it is
// counted and used up) and a new one loads right away; with none loaded nothing shows and a load
// is asked for, so the next request can show. A shown ad is at once over: nothing pauses.
//
// The delays, level threshold and pause after a rewarded video that decide a real request come
// with the full ads manager; here every request with a loaded ad shows.
#include <string_view>

#include "kitchen/services.h"
#include "platform/object.h"

class AdsManager : public platform::Component, public services::AdsManager {
 public:
  // The live controller; empty until the first one wakes. A later copy destroys its object.
  static inline AdsManager* instance = nullptr;

  ~AdsManager() override;
  void awake() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "AdsManager"; }

  // Asks for an interstitial; whether one shows is this controller's decision (see above).
  void ShowInterstitial() override;
  // Loads an interstitial when none is loaded and the machine is online.
  void LoadInterstitial();

  // ---- run state
  bool isInterstitialLoaded = false;
  int interstitialRequests = 0;  // every ShowInterstitial since the controller woke
  int interstitialsShown = 0;    // those that found an ad loaded
};
