/*
 * Sends lines to one replaceable sink and keeps recent ones in memory, whether or not the sink
 * receives them. The state sits in function-local statics, built on first use, so logging works
 * even during static initialization.
 */
#include "platform/log.h"

#include <deque>

namespace platform {

namespace {
constexpr size_t kHistory = 512;
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}
std::vector<std::string>& history() {
  static std::vector<std::string> h;
  return h;
}
bool& debugShown() {
  static bool shown = false;
  return shown;
}
void keep(std::string_view line) {
  auto& h = history();
  // Dropping half at once spares a shift on every line: at 512 lines the oldest 256 go, and the
  // new one makes 257.
  if (h.size() >= kHistory) h.erase(h.begin(), h.begin() + kHistory / 2);
  h.emplace_back(line);
}
}  // namespace

void log(std::string_view line) {
  keep(line);
  if (sink()) sink()(line);
}

void debug(std::string_view line) {
  keep(line);
  if (debugShown() && sink()) sink()(line);
}

void setDebugLinesShown(bool on) {
  debugShown() = on;
}

void setLogSink(std::function<void(std::string_view)> s) {
  sink() = std::move(s);
}

const std::vector<std::string>& logHistory() {
  return history();
}

void clearLogHistory() {
  history().clear();
}

bool logContains(std::string_view fragment) {
  for (auto& l : history())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
