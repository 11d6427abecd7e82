#pragma once
// The persistent analytics front. Analytics is a local simulation: nothing leaves the machine.
// Every event becomes one JSON line,
//
//   {"clock":"2026-12-27T10:15:30.0000000+01:00","time":12.5,"sink":"service",
//    "name":"lvl_passed","params":{"level_no":7}}
//
// ("clock" the game's local clock, "time" seconds of real time since the engine started, "sink"
// "service" for the analytics service or "engine" for the engine's own analytics, "params" empty
// for an event without one), kept in memory for the run and, when a log folder is set, appended
// to kLogFileName in it. The start-up code sets the folder to the save folder; without one the
// events stay in memory only. A file that cannot be written is logged once and the events go on
// in memory.
//
// Start-up: when the front wakes it records the first launch in Preferences::launch_date (when
// that is still empty; the text is the local clock's round-trip form, so that it parses back the
// same whatever the locale) and asks the analytics service to check its dependencies. The check
// answers on the next frame, on the main thread, with simulatedDependencyStatus, or "unavailable"
// while the switchboard's "analytics" setting says so: "available" marks the service ready and
// starts the remote configuration (FirebaseAbTesting::InitializeFirebase on the registered client,
// or on one found in the scene); anything else is logged and the remote configuration stays off for
// the run. The front's own events reach the "service" sink only once the service is ready (earlier
// ones are lost there; once the check said unavailable, the service receives nothing at all, not
// even LogEvent's events); their "engine" copies are written unless the game runs in the editor
// (platform::device().editor). LogEvent, which the level result, the level start and the shop
// call, writes to the service at once, ready or not.
//
// Which operation sends what:
//   operation                                  event                       params      sinks
//   LogAd_interstitial_shownEvent              ad_interstitial_shown       placement   both
//   LogAd_rewarded_shownEvent(p)               ad_rewarded_shown           placement   service
//                                              (editor: the engine gets "ad_rewarded_shown_Editor")
//   LogRewarded_20th/30th/10th_first_48h/      20th_rewarded, ...          none        both
//     15th_first_72hEvent
//   LogApp_LaunchEvent, LogApp_InstallEvent    app_launch, app_install     none        both
//   AppStartEvents                             app_launch; app_install while the stored
//                                              "app_install" is 0, which it then sets to 1
//   LogAD_QuizBytes                            Quiz_Byte                   quiz_byte   service
//   LogAd_QuizByteResponds(v)                  Quiz_Byte_response          integer v   service
//   Log_custom_event_with_parameters(p)        log_timed_bonus_getEvent    placement   service
//   Log_custom_event_without_parameters        log_timed_bonus_getEvent    service: placement
//                                                                          "", engine: none
//   LogEngineEvent(name)                       name                        none        engine
// Nothing in the game calls AppStartEvents, the quiz and timed-bonus events or LogEngineEvent.
//
// A second front destroys its object but still records the launch date and runs its check; the
// check dies with the destroyed copy, so the remote configuration starts once.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/save_files.h"

// The social and advertising-attribution service: a local stand-in that only remembers that it
// was started and appends each call to `callLog` ({"service":"social","call":"init"}; the start-up
// code points it at the ads log in the save folder). The analytics front starts it without
// callbacks, the ads manager with them.
struct SocialService {
  static inline bool initialized = false;
  static inline platform::JsonLinesLog callLog;
  static bool isInitialized() { return initialized; }
  static void init();
  static void activateApp();
  static void setAdvertiserTrackingEnabled(bool on);
};

class AnalyticEvents : public platform::Component, public services::Analytics {
 public:
  static constexpr std::string_view kLogFileName = "analytics.jsonl";

  // What the analytics service's dependency check reports; "available" comes first.
  enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
  };

  // The live front; empty until the first one wakes. A later copy destroys its object.
  static inline AnalyticEvents* _instance = nullptr;
  static AnalyticEvents* Instance() { return _instance; }
  // Where the event log goes; empty: memory only.
  static inline std::filesystem::path logFolder;

  ~AnalyticEvents() override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "AnalyticEvents"; }

  // ---- designer value: what the local dependency check answers
  DependencyStatus simulatedDependencyStatus = DependencyStatus::Available;

  // ---- run state
  bool _isFirebaseInitialized = false;  // the service is ready
  bool serviceUnavailable = false;      // the check said it is not there: nothing reaches it
  bool debugLogLevel = false;           // the service logs at debug level (debug switch on)

  // ---- events sent straight to the service (ready or not), never to the engine's analytics
  // An event with one integer parameter ("lvl_passed", "level_no", 7), and one without.
  void LogEvent(const std::string& eventName, const std::string& parameterName, int value) override;
  void LogEvent(const std::string& eventName) override;
  // With named text parameters ("Level_Passed", {{"Level", "Level_Number3"}}).
  void LogEvent(const std::string& eventName,
                const std::vector<std::pair<std::string, std::string>>& params);

  // ---- the front's events: to the service once it is ready, and to the engine's analytics
  void LogAd_interstitial_shownEvent();  // "placement" = "level_up"
  void LogAd_rewarded_shownEvent(const std::string& placement) override;
  void LogRewarded_20thEvent();
  void LogRewarded_30thEvent();
  void LogRewarded_10th_first_48hEvent();
  void LogRewarded_15th_first_72hEvent();
  void LogApp_LaunchEvent();
  void LogApp_InstallEvent();
  void AppStartEvents();
  void LogAD_QuizBytes();
  void LogAd_QuizByteResponds(int value);
  void Log_custom_event_with_parameters(const std::string& placement);
  void Log_custom_event_without_parameters();
  void LogEngineEvent(const std::string& eventName);

  // The dependency check's answer (the next frame after waking); public for tests.
  void OnDependencyCheck(DependencyStatus status);

  // The lines of this run, oldest first.
  const std::vector<std::string>& recordedEvents() const { return recorded_; }

 private:
  using Params = nlohmann::ordered_json;  // an object of parameter names and values
  void recordLaunchDate();
  void sendToService(const std::string& name, const Params& params = Params::object());
  void sendToEngine(const std::string& name, const Params& params = Params::object());
  void sendToBoth(const std::string& name, const Params& params = Params::object());
  void record(const char* sink, const std::string& name, const Params& params);
  std::vector<std::string> recorded_;
  platform::JsonLinesLog file_;
};
