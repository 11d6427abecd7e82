#include "shell/preferences.h"

#include "platform/log.h"
#include "platform/prefs.h"

namespace {
constexpr std::string_view kShowExitInterstitial = "show_exit_interstitial";
}  // namespace

Preferences& Preferences::Instance() {
  // Kept by a plain pointer, never freed at exit: the instance uninstalls itself when it goes, and
  // at exit the service slot may already be gone.
  if (!instance_) {
    instance_ = new Preferences();
    instance_->Load();
  }
  return *instance_;
}

void Preferences::reset() {
  delete instance_;
  instance_ = nullptr;
}

Preferences::Preferences() {
  services::Preferences::install(this);
}

Preferences::~Preferences() {
  services::Preferences::uninstall(this);
}

void Preferences::Load() {
  platform::log("LoadPref");
  platform::PrefStore& store = platform::prefs();
  gdpr_accepted = store.getInt("gdpr_accepted", 0);
  launch_date = store.getString("launch_date", "");
  session_count = store.getInt("session_count", 0);
  rewarded_count = store.getInt("rewarded_count", 0);
  interstitial_first_delay = store.getInt("interstitial_first_delay", 60);
  inter_pause_after_RV = store.getInt("inter_pause_after_RV", 30);
  start_ad_after_level = store.getInt("start_ad_after_level", 0);
}

void Preferences::Save() {
  platform::PrefStore& store = platform::prefs();
  store.setInt("gdpr_accepted", gdpr_accepted);
  store.setString("launch_date", launch_date);
  store.setInt("session_count", session_count);
  store.setInt("rewarded_count", rewarded_count);
  store.setInt("interstitial_first_delay", interstitial_first_delay);
  store.setInt("inter_pause_after_RV", inter_pause_after_RV);
  store.setInt("start_ad_after_level", start_ad_after_level);
  store.save();
}

bool Preferences::show_exit_interstitial() const {
  return platform::prefs().getInt(kShowExitInterstitial, 0) == 1;
}
