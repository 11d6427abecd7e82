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
// answers on the next frame, on the main thread: "available" marks the service ready and starts
// the remote configuration (FirebaseAbTesting::InitializeFirebase on the registered client, or on
// one found in the scene); anything else is logged and the remote configuration stays off for the
// run. The front's own events reach the "service" sink only once the service is ready (earlier
// ones are lost there); their "engine" copies are always written. LogEvent, which the level
// result, the level start and the shop call, writes to the service at once, ready or not.
//
// A second front destroys its object but still records the launch date and runs its check; the
// check dies with the destroyed copy, so the remote configuration starts once.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"

// The social and advertising-attribution service: a local stand-in that only remembers that it
// was started and logs each call. The analytics front starts it without callbacks, the ads
// manager with them.
struct SocialService {
  static inline bool initialized = false;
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
  bool debugLogLevel = false;           // the service logs at debug level (debug switch on)

  // ---- events sent straight to the service (ready or not), never to the engine's analytics
  // An event with one integer parameter ("lvl_passed", "level_no", 7), and one without.
  void LogEvent(const std::string& eventName, const std::string& parameterName, int value) override;
  void LogEvent(const std::string& eventName) override;

  // ---- the front's events: to the service once it is ready, and to the engine's analytics
  void LogAd_interstitial_shownEvent();    // "ad_interstitial_shown", "placement" = "level_up"
  void LogRewarded_20thEvent();            // "20th_rewarded"
  void LogRewarded_30thEvent();            // "30th_rewarded"
  void LogRewarded_10th_first_48hEvent();  // "10th_rv_first_48h"
  void LogRewarded_15th_first_72hEvent();  // "15th_rv_first_72h"

  // The dependency check's answer (the next frame after waking); public for tests.
  void OnDependencyCheck(DependencyStatus status);

  // The lines of this run, oldest first.
  const std::vector<std::string>& recordedEvents() const { return recorded_; }

 private:
  using Params = std::vector<std::pair<std::string, std::string>>;
  void recordLaunchDate();
  void sendToService(const std::string& name, const Params& params);
  void sendToEngine(const std::string& name, const Params& params);
  void record(const std::string& line);
  std::vector<std::string> recorded_;
  bool writeFailed_ = false;
};
