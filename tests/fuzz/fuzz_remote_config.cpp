// remote-config.json in the save folder: the local stand-in for the remote settings server, a
// file anyone can write. The game's client reads it on launch and hands its values to the ad
// settings; any file is read or refused without a crash, and nothing but the known keys moves.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/analytic_events.h"
#include "shell/firebase_ab_testing.h"
#include "shell/preferences.h"
#include "shell/remote_config.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir =
      fs::temp_directory_path() / ("brazzo-fuzz-remote-" + std::to_string(::getpid()));
  static const bool made = fs::create_directories(dir) || true;
  (void)made;
  {
    std::ofstream out(dir / LocalRemoteConfig::kFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  FirebaseAbTesting::serverFolder = dir;
  Preferences::reset();
  platform::clearLogHistory();
  platform::PrefStore store;
  {
    platform::Engine engine(&store);
    engine.createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
    engine.createObject("AnalyticEvents").addComponent<AnalyticEvents>();
    engine.runFrames(3);
  }
  return 0;
}
