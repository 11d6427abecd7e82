#include "shell/analytic_events.h"

#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "shell/firebase_ab_testing.h"
#include "shell/preferences.h"

namespace {

constexpr const char* kDependencyCheck = "DependencyCheck";

nlohmann::ordered_json eventLine(const platform::Engine& e, const char* sink,
                                 const std::string& name) {
  nlohmann::ordered_json line;
  line["clock"] = platform::localClock().now().toRoundTrip();
  line["time"] = e.unscaledTime();
  line["sink"] = sink;
  line["name"] = name;
  line["params"] = nlohmann::ordered_json::object();
  return line;
}

// A name that is not valid UTF-8 is written with replacement characters rather than lost.
std::string dumpLine(const nlohmann::ordered_json& line) {
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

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

void SocialService::init() {
  initialized = true;
  platform::log("Social service initialised (local simulation)");
}

void SocialService::activateApp() {
  platform::log("Social service: app activated (local simulation)");
}

void SocialService::setAdvertiserTrackingEnabled(bool on) {
  platform::log(std::string("Social service: advertiser tracking ") + (on ? "on" : "off"));
}

// ---------------------------------------------------------------- the front

AnalyticEvents::~AnalyticEvents() {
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
  registerMethod(kDependencyCheck, [this] { OnDependencyCheck(simulatedDependencyStatus); });
  invoke(kDependencyCheck, 0);
}

void AnalyticEvents::start() {
  if (_instance != this) return;
  recordLaunchDate();
  SocialService::init();
}

void AnalyticEvents::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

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
    platform::log(std::string("Could not resolve all Firebase dependencies: ") +
                  statusName(status));
    return;
  }
  _isFirebaseInitialized = true;
  platform::log("Firebase dependencies available: analytics ready");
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
  nlohmann::ordered_json line = eventLine(engine(), "service", eventName);
  line["params"][parameterName] = value;
  record(dumpLine(line));
}

void AnalyticEvents::LogEvent(const std::string& eventName) {
  record(dumpLine(eventLine(engine(), "service", eventName)));
}

void AnalyticEvents::LogAd_interstitial_shownEvent() {
  const Params params = {{"placement", "level_up"}};
  sendToService("ad_interstitial_shown", params);
  sendToEngine("ad_interstitial_shown", params);
}

void AnalyticEvents::LogRewarded_20thEvent() {
  sendToService("20th_rewarded", {});
  sendToEngine("20th_rewarded", {});
}

void AnalyticEvents::LogRewarded_30thEvent() {
  sendToService("30th_rewarded", {});
  sendToEngine("30th_rewarded", {});
}

void AnalyticEvents::LogRewarded_10th_first_48hEvent() {
  sendToService("10th_rv_first_48h", {});
  sendToEngine("10th_rv_first_48h", {});
}

void AnalyticEvents::LogRewarded_15th_first_72hEvent() {
  sendToService("15th_rv_first_72h", {});
  sendToEngine("15th_rv_first_72h", {});
}

void AnalyticEvents::sendToService(const std::string& name, const Params& params) {
  if (!_isFirebaseInitialized) return;  // the service is not ready: the event is lost there
  nlohmann::ordered_json line = eventLine(engine(), "service", name);
  for (const auto& [key, value] : params) line["params"][key] = value;
  record(dumpLine(line));
}

void AnalyticEvents::sendToEngine(const std::string& name, const Params& params) {
  nlohmann::ordered_json line = eventLine(engine(), "engine", name);
  for (const auto& [key, value] : params) line["params"][key] = value;
  record(dumpLine(line));
}

void AnalyticEvents::record(const std::string& line) {
  recorded_.push_back(line);
  if (logFolder.empty()) return;
  const std::filesystem::path file = logFolder / kLogFileName;
  std::ofstream out(file, std::ios::app);
  out << line << '\n';
  out.flush();
  if (out) {
    writeFailed_ = false;
    return;
  }
  if (!writeFailed_) platform::log("Analytics: cannot write " + file.string());
  writeFailed_ = true;
}
