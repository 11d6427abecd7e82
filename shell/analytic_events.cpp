#include "shell/analytic_events.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

nlohmann::ordered_json eventLine(const platform::Engine& e, const std::string& name) {
  nlohmann::ordered_json line;
  line["clock"] = platform::localClock().now().toRoundTrip();
  line["time"] = e.unscaledTime();
  line["sink"] = "service";
  line["name"] = name;
  line["params"] = nlohmann::ordered_json::object();
  return line;
}

// A name that is not valid UTF-8 is written with replacement characters rather than lost.
std::string dumpLine(const nlohmann::ordered_json& line) {
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AnalyticEvents::~AnalyticEvents() {
  if (_instance == this) _instance = nullptr;
}

void AnalyticEvents::awake() {
  // The first front wins, as for every persistent service of the start-up scene.
  if (_instance && _instance != this) {
    engine().destroy(gameObject());
    return;
  }
  _instance = this;
  services::Analytics::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
}

void AnalyticEvents::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

void AnalyticEvents::LogEvent(const std::string& eventName, const std::string& parameterName,
                              int value) {
  nlohmann::ordered_json line = eventLine(engine(), eventName);
  line["params"][parameterName] = value;
  record(dumpLine(line));
}

void AnalyticEvents::LogEvent(const std::string& eventName) {
  record(dumpLine(eventLine(engine(), eventName)));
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
