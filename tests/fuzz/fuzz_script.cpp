// The driver's script reader: any bytes as a script, run line by line on a small scene until the
// first failing line. A line either runs or fails with a reason; nothing may crash, and a script
// cannot make the run take long (waits and frame counts are held short here, as the driver's own
// bounds are tested apart) or end the process (`kill` only ends the script).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace {

// Drops the lines that would let a lot of game time pass: everything else is read as written.
std::string shortened(std::string_view input) {
  std::string kept;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    std::string error;
    const platform::Driver::Args words = platform::Driver::split(line, error);
    if (words.size() >= 2 && (words[0] == "wait" || words[0] == "frames")) {
      double amount = 0;
      const std::string& a = words[1];
      const auto [ptr, ec] = std::from_chars(a.data(), a.data() + a.size(), amount);
      if (ec != std::errc() || amount > 5) continue;
    }
    kept.append(line).push_back('\n');
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::clearLogHistory();
  platform::PrefStore store;
  platform::Engine engine(&store);
  engine.registerScene("Fuzz", [](platform::Engine& e) {
    platform::GameObject& canvas = e.createObject("Canvas");
    canvas.addChild("Play").addComponent<platform::Button>();
    canvas.addChild("Title").addComponent<platform::Text>("Brazzo");
  });
  engine.loadScene("Fuzz");
  engine.flushSceneChange();
  std::ostringstream out, err;
  platform::Driver driver(engine, out, err);
  // `kill` would end the fuzzer's own process; here it only ends the script.
  driver.setKillAction([] {});
  std::istringstream script(shortened(std::string_view(reinterpret_cast<const char*>(data), size)));
  driver.runScript(script, "fuzz.brz");
  return 0;
}
