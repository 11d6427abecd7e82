#pragma once
// The persistent analytics front. Analytics is a local simulation: nothing leaves the machine.
// Every event becomes one JSON line,
//
//   {"clock":"2026-12-27T10:15:30.0000000+01:00","time":12.5,"sink":"service",
//    "name":"lvl_passed","params":{"level_no":7}}
//
// ("clock" the game's local clock, "time" seconds of real time since the engine started, "params"
// empty for an event without one), kept in memory for the run and, when a log folder is set,
// appended to kLogFileName in it. The start-up code sets the folder to the save folder; without
// one the events stay in memory only. A file that cannot be written is logged once and the events
// go on in memory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"

class AnalyticEvents : public platform::Component, public services::Analytics {
 public:
  static constexpr std::string_view kLogFileName = "analytics.jsonl";

  // The live front; empty until the first one wakes. A later copy destroys its object.
  static inline AnalyticEvents* _instance = nullptr;
  // Where the event log goes; empty: memory only.
  static inline std::filesystem::path logFolder;

  ~AnalyticEvents() override;
  void awake() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "AnalyticEvents"; }

  // An event with one integer parameter ("lvl_passed", "level_no", 7), and one without.
  void LogEvent(const std::string& eventName, const std::string& parameterName, int value) override;
  void LogEvent(const std::string& eventName) override;

  // The lines of this run, oldest first.
  const std::vector<std::string>& recordedEvents() const { return recorded_; }

 private:
  void record(const std::string& line);
  std::vector<std::string> recorded_;
  bool writeFailed_ = false;
};
