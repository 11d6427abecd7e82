#pragma once
// Stand-ins the map tests share.
#include "kitchen/services.h"

// Counts the interstitial requests.
struct RecordingAds final : services::AdsManager {
  int requests = 0;
  RecordingAds() { install(this); }
  ~RecordingAds() override { uninstall(this); }
  void ShowInterstitial() override { ++requests; }
};
