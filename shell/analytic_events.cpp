/*
 * Turns analytics calls into JSON lines and decides which of them are kept. LogEvent goes straight
 * to record, while the front's own events normally pass sendToService, which waits for the
 * dependency check, or sendToEngine, which stays silent in the editor. awake claims the single
 * live instance and schedules the check; its answer in OnDependencyCheck sets the flags that
 * sendToService and record read, then starts the remote configuration. record adds each accepted
 * line to memory first and to the log file second. SocialService writes its calls to a log of its
 * own.
 */
#include "shell/analytic_events.h"

#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/firebase_ab_testing.h"
#include "shell/preferences.h"

namespace {

// awake both registers the check and invokes it by this name, so the two uses must stay the same.
constexpr const char* kDependencyCheck = "DependencyCheck";

// UnavailableOther merely leaves the switch, so a value outside the enumerators gets that name
// too.
const char* statusName(AnalyticEvents::DependencyStatus s) {
  switch (s) {
    case AnalyticEvents::DependencyStatus::Available:
      return "Available";
    case AnalyticEvents::DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case AnalyticEvents::DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case AnalyticEvents::DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

}  // namespace

// ---------------------------------------------------------------- the social service stand-in

namespace {
// The value is optional so that false can be told from absent: setAdvertiserTrackingEnabled(false)
// writes "value":false, while init writes no "value" key at all.
void socialCall(const char* call, std::optional<bool> value = std::nullopt) {
  nlohmann::ordered_json line;
  line["clock"] = platform::localClock().now().toRoundTrip();
  line["service"] = "social";
  line["call"] = call;
  if (value) line["value"] = *value;
  SocialService::callLog.append(line);
}
}  // namespace

// There is no guard against a second call: each one appends another "init" line, so a caller that
// wants a single start must test isInitialized first.
void SocialService::init() {
  initialized = true;
  socialCall("init");
}

void SocialService::activateApp() {
  socialCall("activateApp");
}

void SocialService::setAdvertiserTrackingEnabled(bool on) {
  socialCall("setAdvertiserTrackingEnabled", on);
}

// ---------------------------------------------------------------- the front

AnalyticEvents::~AnalyticEvents() {
  // A refused copy is not the registered front, so its destruction leaves the pointer to the live
  // one alone.
  if (_instance == this) _instance = nullptr;
}

void AnalyticEvents::awake() {
  // The first front wins, as for every persistent service of the start-up scene. A copy still
  // records the launch date and asks for the check, but the answer dies with its object.
  if (_instance && _instance != this) {
    engine().destroy(gameObject());
  } else {
    _instance = this;
    services::Analytics::install(this, *this);
    engine().dontDestroyOnLoad(gameObject());
  }
  recordLaunchDate();
  // The service answers later; the answer is taken on the main thread, at the next frame, so
  // nothing of the game is ever read or written from another thread.
  registerMethod(kDependencyCheck, [this] {
    // The switchboard is read when the check runs, not when it is scheduled, and "unavailable"
    // there overrides simulatedDependencyStatus.
    OnDependencyCheck(platform::localServices().is("analytics", "unavailable")
                          ? DependencyStatus::UnavailableOther
                          : simulatedDependencyStatus);
  });
  invoke(kDependencyCheck, 0);
}

void AnalyticEvents::start() {
  // A refused copy stops here, so it does not start the social service a second time.
  if (_instance != this) return;
  // Does nothing when awake already stored a date; otherwise this is a second try, for instance
  // after the clock threw.
  recordLaunchDate();
  SocialService::init();
}

void AnalyticEvents::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

// The first date wins: a non-empty launch_date is left as it is. If the clock throws, the
// assignment has not happened yet, so the date stays empty and a later call can still fill it. The
// date is set on the Preferences object without saving it here.
void AnalyticEvents::recordLaunchDate() {
  Preferences& prefs = Preferences::Instance();
  if (!prefs.launch_date.empty()) return;
  try {
    prefs.launch_date = platform::localClock().now().toRoundTrip();
  } catch (const std::exception& e) {
    platform::log(std::string("Cannot record the launch date: ") + e.what());
  }
}

void AnalyticEvents::OnDependencyCheck(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    serviceUnavailable = true;
    platform::log(std::string("Could not resolve all Firebase dependencies: ") +
                  statusName(status));
    return;
  }
  _isFirebaseInitialized = true;
  platform::log("Firebase dependencies available: analytics ready");
  // Without a registered client the roots are searched in order until one has it. Each pass
  // overwrites client, so it is null again when no root holds one.
  FirebaseAbTesting* client = FirebaseAbTesting::instance;
  if (!client) {
    for (platform::GameObject* root : engine().roots())
      if ((client = root->getComponentInChildren<FirebaseAbTesting>(true))) break;
  }
  if (client && client->isDebugBuild) debugLogLevel = true;
  if (client)
    client->InitializeFirebase();
  else
    platform::log("No remote configuration client: the remote settings keep their values");
}

// ---------------------------------------------------------------- events

void AnalyticEvents::LogEvent(const std::string& eventName, const std::string& parameterName,
                              int value) {
  // The double braces build an object with one member, such as {"level_no":7}. Calling record
  // directly skips the readiness test in sendToService.
  record("service", eventName, {{parameterName, value}});
}

void AnalyticEvents::LogEvent(const std::string& eventName) {
  record("service", eventName, Params::object());
}

void AnalyticEvents::LogEvent(const std::string& eventName,
                              const std::vector<std::pair<std::string, std::string>>& params) {
  Params object = Params::object();
  // A repeated name keeps its first position and takes the last value: Level=A followed by Level=B
  // gives {"Level":"B"}.
  for (const auto& [name, value] : params) object[name] = value;
  record("service", eventName, object);
}

void AnalyticEvents::LogAd_interstitial_shownEvent() {
  sendToBoth("ad_interstitial_shown", {{"placement", "level_up"}});
}

void AnalyticEvents::LogAd_rewarded_shownEvent(const std::string& placement) {
  const Params params = {{"placement", placement}};
  sendToService("ad_rewarded_shown", params);
  // The engine hears of rewarded videos only from the editor, under a name of their own.
  if (platform::device().editor) record("engine", "ad_rewarded_shown_Editor", params);
}

void AnalyticEvents::LogRewarded_20thEvent() {
  sendToBoth("20th_rewarded");
}
void AnalyticEvents::LogRewarded_30thEvent() {
  sendToBoth("30th_rewarded");
}
void AnalyticEvents::LogRewarded_10th_first_48hEvent() {
  sendToBoth("10th_rv_first_48h");
}
void AnalyticEvents::LogRewarded_15th_first_72hEvent() {
  sendToBoth("15th_rv_first_72h");
}
void AnalyticEvents::LogApp_LaunchEvent() {
  sendToBoth("app_launch");
}
void AnalyticEvents::LogApp_InstallEvent() {
  sendToBoth("app_install");
}

// The launch event goes out on each call. The install event follows only while the stored flag is
// 0; once it is 1, the method returns right after the launch event.
void AnalyticEvents::AppStartEvents() {
  LogApp_LaunchEvent();
  platform::PrefStore& store = platform::prefs();
  if (store.getInt("app_install", 0) != 0) return;
  LogApp_InstallEvent();
  store.setInt("app_install", 1);
}

void AnalyticEvents::LogAD_QuizBytes() {
  sendToService("Quiz_Byte", {{"quiz_byte", "quizbyte"}});
}

void AnalyticEvents::LogAd_QuizByteResponds(int value) {
  sendToService("Quiz_Byte_response", {{"quiz_byte_response", value}});
}

void AnalyticEvents::Log_custom_event_with_parameters(const std::string& placement) {
  sendToService("log_timed_bonus_getEvent", {{"placement", placement}});
}

void AnalyticEvents::Log_custom_event_without_parameters() {
  sendToService("log_timed_bonus_getEvent", {{"placement", ""}});
  sendToEngine("log_timed_bonus_getEvent");
}

void AnalyticEvents::LogEngineEvent(const std::string& eventName) {
  sendToEngine(eventName);
}

void AnalyticEvents::sendToService(const std::string& name, const Params& params) {
  if (!_isFirebaseInitialized) return;  // the service is not ready: the event is lost there
  record("service", name, params);
}

// Readiness of the service plays no part here, so engine events are kept from the first frame on.
void AnalyticEvents::sendToEngine(const std::string& name, const Params& params) {
  if (platform::device().editor) return;
  record("engine", name, params);
}

// The two gates are independent. Before the check has answered, app_launch leaves one "engine"
// line outside the editor and none inside it; afterwards, with the service available, it leaves
// two and one.
void AnalyticEvents::sendToBoth(const std::string& name, const Params& params) {
  sendToService(name, params);
  sendToEngine(name, params);
}

void AnalyticEvents::record(const char* sink, const std::string& name, const Params& params) {
  // This is the one test that LogEvent also passes through. The string_view makes it compare text;
  // == on two char pointers would compare addresses.
  if (serviceUnavailable && std::string_view(sink) == "service") return;
  nlohmann::ordered_json line;
  line["clock"] = platform::localClock().now().toRoundTrip();
  line["time"] = engine().unscaledTime();
  line["sink"] = sink;
  line["name"] = name;
  line["params"] = params.is_object() ? params : Params::object();
  // The memory copy comes before the file is touched, so it does not depend on the write.
  recorded_.push_back(platform::jsonText(line));
  // The path is set again for each event, so a changed logFolder counts from the next one. An
  // empty folder is passed on as it is, because joining it with the name would give a relative
  // path in the working directory.
  file_.setFile(logFolder.empty() ? logFolder : logFolder / kLogFileName);
  file_.append(line);
}
