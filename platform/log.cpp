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
}  // namespace

void log(std::string_view line) {
  auto& h = history();
  if (h.size() >= kHistory) h.erase(h.begin(), h.begin() + kHistory / 2);
  h.emplace_back(line);
  if (sink()) sink()(line);
}

void setLogSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

const std::vector<std::string>& logHistory() { return history(); }

void clearLogHistory() { history().clear(); }

bool logContains(std::string_view fragment) {
  for (auto& l : history())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
