/*
 * Brings remote settings into Preferences and GameConstants, and adds coins or gems that arrive in
 * push messages. InitializeFirebase hands the current settings to the service as defaults, then
 * starts a fetch whose result is kept in pendingTask_ until FetchComplete takes it on the next
 * frame. Success and failure both end in GetAllTimeData, which converts each text and leaves a
 * setting alone when its text is absent or malformed. The service is opened and the deferred
 * methods are registered in awake, so awake has to come before InitializeFirebase. The push and
 * event half shares only the number parser with the fetch half.
 */
#include "shell/firebase_ab_testing.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shell/analytic_events.h"
#include "shell/preferences.h"

namespace {

constexpr const char* kFetchComplete = "FetchComplete";
constexpr const char* kActivate = "FetchAndActivate";

// Returns a view into the caller's text, so the result is valid only as long as that text is.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Only the first argument is lowered, so the second must already be lower case: "TRUE" matches
// "true", but "true" would not match "TRUE".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// Empty text, "1" and "yes" give no value rather than false, which lets the caller keep the
// current setting.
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
    // Without this test "+-5" would lose its plus and then parse as -5.
    if (!t.empty() && t.front() == '-') return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  int v = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, v);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // must be checked too: "12.5" parses 12 and stops at the point, and is refused. A number beyond
  // int sets ec instead.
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
  // A duplicate that awake turned away also passes through here and through onDestroy. The
  // comparison keeps it from clearing the pointer to the object that won.
  if (instance == this) instance = nullptr;
}

void FirebaseAbTesting::awake() {
  // The first object wins, as for every persistent service of the start-up scene.
  if (instance && instance != this) {
    // Returning before the registrations below means a duplicate never installs itself, opens the
    // service or becomes persistent.
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::FirebaseAbTesting::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
  // The deferred call carries only a method name, so the task result reaches FetchComplete through
  // pendingTask_, read when the call runs and not when it was queued.
  registerMethod(kFetchComplete, [this] { FetchComplete(pendingTask_); });
  // The service's activation is not awaited: it lands a frame after the success that asked.
  registerMethod(kActivate, [this] { service_.FetchAndActivate(); });
  service_.Open(serverFolder);
}

void FirebaseAbTesting::onDestroy() {
  if (instance == this) instance = nullptr;
}

void FirebaseAbTesting::InitializeFirebase() {
  // The defaults go in before the fetch starts, while Preferences still holds the values from
  // before any remote result of this fetch.
  AddDefaultValues();
  platform::debug("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void FirebaseAbTesting::AddDefaultValues() {
  const Preferences& p = Preferences::Instance();
  // boolText and to_string write forms that toBool and toInt accept, so a default that comes back
  // through GetValue converts to the same value. For example false becomes "false" and reads back
  // as false.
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
  pendingTask_ =
      service_.Fetch(platform::localServices().get("remote-config"), engine().isOnline());
  invoke(kFetchComplete, 0);  // the result is taken on the main thread, next frame
}

// Works in two passes: the task result decides on the fail-over values first, then the fetch
// status decides whether remote data is applied. One failed fetch can therefore ask for the
// fail-over values twice; the flag in ApplyFailOverValues makes the second request do nothing.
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
      // A failure with the reason NoConfiguration matches neither branch, so a missing file adds
      // no error line to the log here.
      if (info.reason == R::FailureReason::Throttled) {
        ApplyFailOverValues();
        platform::log("Fetch throttled until " + info.throttledEndTime.toRoundTrip());
      } else if (info.reason == R::FailureReason::Error) {
        ApplyFailOverValues();
        platform::log("Fetch failed for unknown reason");
      }
      break;
    case R::FetchStatus::Success:
      // The activation is only queued at this point, so SetAbTestData reads the values before it
      // has run.
      invoke(kActivate, 0);
      SetAbTestData();
      platform::log("Remote data loaded and ready (last fetch time " +
                    info.fetchTime.toRoundTrip() + ").");
      break;
  }
}

void FirebaseAbTesting::ApplyFailOverValues() {
  // The flag is set at the end of the first run, so later failures leave the settings as they are.
  // SetAbTestData neither tests nor sets it, so a fetch that succeeds after a failure still
  // applies its values.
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
  // A key without a value is skipped silently, while a value that does not convert is logged
  // together with the setting that stays. The setter runs only after a successful conversion, so
  // "maybe" for can_show leaves can_show unchanged.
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
  // An older object that goes away must not unregister the newer one that replaced it, hence the
  // comparison.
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

void FirebaseInitilization::Starta() {
  // Services count as available unless the analytics entry is explicitly "unavailable". The result
  // is only logged; nothing is switched off by it.
  const bool available = !platform::localServices().is("analytics", "unavailable");
  platform::log(available ? "Firebase dependencies available"
                          : "Could not resolve all Firebase dependencies: UnavailableOther");
}

void FirebaseInitilization::CustomeEvent() {
  SendFriebaseEvent("Level_Passed");
}

void FirebaseInitilization::SendFriebaseEvent(const std::string& condition) {
  // The level reported is a random draw, not the player's progress. It is stored in levelnumber
  // even when there is no analytics object to receive the event.
  levelnumber = platform::random().range(1, 15);
  if (AnalyticEvents* analytics = AnalyticEvents::Instance())
    analytics->LogEvent(condition, {{"Level", "Level_Number" + std::to_string(levelnumber)},
                                    {"sub_level", "Sub Level 0"}});
}

// Entries are handled one by one: a bad one is logged and skipped, and those before and after it
// still count. Without an economy object the whole message is dropped.
void FirebaseInitilization::OnMessageReceived(
    const std::vector<std::pair<std::string, std::string>>& data) {
  GameEconomy* economy = GameEconomy::instance;
  if (!economy) return;
  for (const auto& [key, value] : data) {
    // The word may stand anywhere in the key, so "bonus_coins" counts, but only these two
    // spellings match and "COINS" does not. A key that names both currencies is credited as gems.
    const bool gems = key.find("diamonds") != key.npos || key.find("Diamonds") != key.npos;
    const bool coins = key.find("coins") != key.npos || key.find("Coins") != key.npos;
    if (!gems && !coins) continue;
    const std::optional<int> amount = toInt(value);
    if (!amount) {
      platform::log("Push message: \"" + key + "\" holds no whole number; nothing added");
      continue;
    }
    const AddingInt& balance =
        gems ? economy->SET_GET_TOTAL_GEMS_OF_GAME : economy->SET_GET_TOTAL_COINS_OF_GAME;
    // The sum is made in long long because an int sum could overflow before it was tested. A
    // balance of 2147483000 plus 1000 gives 2147484000, above the int maximum of 2147483647, so
    // the entry is skipped and the balance stays.
    const long long total = (long long)balance.get() + *amount;
    if (total < std::numeric_limits<int>::min() || total > std::numeric_limits<int>::max()) {
      platform::log("Push message: \"" + key + "\" would take the balance past an int");
      continue;
    }
    // The amount itself is passed, not the total, which serves only the range test above.
    balance.set(*amount);
  }
}

void FirebaseInitilization::onApplicationQuit() {
  // Older objects stay alive beside the registered one, so this test keeps the line from being
  // logged once for each of them.
  if (firebase != this) return;
  platform::log("Analytics connection released");
}
