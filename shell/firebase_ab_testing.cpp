#include "shell/firebase_ab_testing.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "shell/preferences.h"

namespace {

constexpr const char* kFetchComplete = "FetchComplete";

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

std::optional<bool> toBool(std::string_view text) {
  const std::string_view t = trimmed(text);
  if (equalsIgnoringCase(t, "true")) return true;
  if (equalsIgnoringCase(t, "false")) return false;
  return std::nullopt;
}

// A decimal whole number with an optional sign that fits an int; anything else (a fraction, a
// number too large) does not convert.
std::optional<int> toInt(std::string_view text) {
  std::string_view t = trimmed(text);
  // from_chars takes a leading "-" but not a "+"; one sign at most.
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (!t.empty() && t.front() == '-') return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  int v = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::string boolText(bool v) {
  return v ? "true" : "false";
}

void logRejected(const std::string& key, const std::string& value, const std::string& wanted,
                 const std::string& kept) {
  platform::log("Remote config: \"" + key + "\" = \"" + value + "\" is not " + wanted +
                "; it stays " + kept);
}

}  // namespace

FirebaseAbTesting::~FirebaseAbTesting() {
  if (instance == this) instance = nullptr;
}

void FirebaseAbTesting::awake() {
  // The first object wins, as for every persistent service of the start-up scene.
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::FirebaseAbTesting::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
  registerMethod(kFetchComplete, [this] { FetchComplete(pendingTask_); });
}

void FirebaseAbTesting::onDestroy() {
  if (instance == this) instance = nullptr;
}

void FirebaseAbTesting::InitializeFirebase() {
  AddDefaultValues();
  platform::debug("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void FirebaseAbTesting::AddDefaultValues() {
  const Preferences& p = Preferences::Instance();
  service_.SetDefaults({
      {"showAdinmoAds", boolText(p.showAdinmoAds)},
      {"showQuizbytesAds", boolText(p.showQuizbytesAds)},
      {"can_show", boolText(p.can_show)},
      {"inter_pause_after_RV", std::to_string(p.inter_pause_after_RV)},
      {"start_ad_after_level", std::to_string(p.start_ad_after_level)},
      {"interstitial_first_delay", std::to_string(p.interstitial_first_delay)},
      {"can_Show_Growzee", boolText(p.can_Show_Growzee)},
      {"can_show_event_play_interstitail", boolText(p.can_show_event_play_interstitail)},
      {"show_exit_interstitial", boolText(p.show_exit_interstitial())},
      {"lvl_play_interstitial", std::to_string(p.lvl_play_interstitial)},
      {"lvl_play_interstitial_counter", std::to_string(p.lvl_play_interstitial_counter)},
  });
  platform::debug("AddDefaultValues");
}

void FirebaseAbTesting::FetchDataAsync() {
  platform::debug("Fetching data...");
  pendingTask_ = service_.Fetch(serverFolder);
  invoke(kFetchComplete, 0);  // the result is taken on the main thread, next frame
}

void FirebaseAbTesting::FetchComplete(LocalRemoteConfig::TaskResult task) {
  using R = LocalRemoteConfig;
  if (task == R::TaskResult::Cancelled) {
    platform::log("Fetch canceled.");
    ApplyFailOverValues();
  } else if (task == R::TaskResult::Faulted &&
             service_.Info().reason == R::FailureReason::NoConfiguration) {
    ApplyFailOverValues();  // no file is the normal case: the defaults stay, and nothing failed
  } else if (task == R::TaskResult::Faulted) {
    platform::log("Fetch encountered an error.");
    ApplyFailOverValues();
  } else {
    platform::log("Fetch completed successfully!");
  }
  const R::FetchInfo& info = service_.Info();
  switch (info.status) {
    case R::FetchStatus::Pending:
      platform::log("Latest Fetch call still pending.");
      break;
    case R::FetchStatus::Failure:
      if (info.reason == R::FailureReason::Throttled) {
        ApplyFailOverValues();
        platform::log("Fetch throttled until " + info.throttledEndTime.toRoundTrip());
      } else if (info.reason == R::FailureReason::Error) {
        ApplyFailOverValues();
        platform::log("Fetch failed for unknown reason");
      }
      break;
    case R::FetchStatus::Success:
      service_.FetchAndActivate();
      SetAbTestData();
      platform::log("Remote data loaded and ready (last fetch time " +
                    info.fetchTime.toRoundTrip() + ").");
      break;
  }
}

void FirebaseAbTesting::ApplyFailOverValues() {
  if (_isFailOverValuesSet) return;
  GetAllTimeData();
  if (Preferences::Instance().isOneTimeDataSet == 0) {
    GetDataOneTime();
    platform::debug("GetDataOneTime_FailOverValues  ");
  }
  platform::debug("ApplyingFirebase_FailOverValues ");
  _isFailOverValuesSet = true;
}

void FirebaseAbTesting::SetAbTestData() {
  platform::log("Showing RemoteData");
  GetAllTimeData();
  if (Preferences::Instance().isOneTimeDataSet == 0) {
    GetDataOneTime();
    platform::log("GetDataOneTime");
  }
  platform::log("Applying_FirebaseAbTestData");
}

void FirebaseAbTesting::GetAllTimeData() {
  Preferences& p = Preferences::Instance();
  const auto applyBool = [this](const std::string& key, bool current, auto&& set) {
    const std::optional<std::string> text = service_.GetValue(key);
    if (!text) return;
    if (const std::optional<bool> v = toBool(*text))
      set(*v);
    else
      logRejected(key, *text, "true or false", boolText(current));
  };
  const auto applyInt = [this](const std::string& key, int current, auto&& set) {
    const std::optional<std::string> text = service_.GetValue(key);
    if (!text) return;
    if (const std::optional<int> v = toInt(*text))
      set(*v);
    else
      logRejected(key, *text, "a whole number", std::to_string(current));
  };

  applyBool("showAdinmoAds", p.showAdinmoAds, [&](bool v) { p.showAdinmoAds = v; });
  applyBool("can_show", p.can_show, [&](bool v) { p.can_show = v; });
  applyInt("inter_pause_after_RV", p.inter_pause_after_RV,
           [&](int v) { p.Inter_pause_after_RV(v); });
  applyInt("start_ad_after_level", p.start_ad_after_level,
           [&](int v) { p.Start_ad_after_level(v); });
  applyInt("interstitial_first_delay", p.interstitial_first_delay,
           [&](int v) { p.Interstitial_first_delay(v); });
  applyBool("isEventTableActivated", GameConstants::isEventTableActive,
            [](bool v) { GameConstants::isEventTableActive = v; });
  applyBool("can_Show_Growzee", p.can_Show_Growzee, [&](bool v) { p.can_Show_Growzee = v; });
  applyBool("can_show_event_play_interstitail", p.can_show_event_play_interstitail,
            [&](bool v) { p.can_show_event_play_interstitail = v; });
  // The one remote value that reaches the store at once: the level-exit dialog reads it there.
  applyBool("show_exit_interstitial", p.show_exit_interstitial(),
            [&](bool v) { p.show_exit_interstitial(v); });
  applyInt("lvl_play_interstitial", p.lvl_play_interstitial,
           [&](int v) { p.lvl_play_interstitial = v; });
  applyInt("lvl_play_interstitial_counter", p.lvl_play_interstitial_counter,
           [&](int v) { p.lvl_play_interstitial_counter = v; });
  platform::debug("showAdinmoAds " + boolText(p.showAdinmoAds));
}

void FirebaseAbTesting::GetDataOneTime() {
  platform::debug(_isUserIsUpdated ? "I_am_updated_user GetDataOneTime"
                                   : "I_am_new_user GetDataOneTime");
}

// ---------------------------------------------------------------- FirebaseInitilization

FirebaseInitilization::~FirebaseInitilization() {
  if (firebase == this) firebase = nullptr;
}

void FirebaseInitilization::awake() {
  // The newest one is the registered one; older ones stay but are no longer reached.
  firebase = this;
  engine().dontDestroyOnLoad(gameObject());
}

void FirebaseInitilization::onDestroy() {
  if (firebase == this) firebase = nullptr;
}

void FirebaseInitilization::onApplicationQuit() {
  if (firebase != this) return;
  platform::log("Analytics connection released");
}
