// The files the simulated outside services keep in the save folder: the switchboard of outcomes
// (local-services.json), the device's reminder table (notifications.json) and the remote
// configuration's cache of activated values (remote-config-cache.json). A player can edit any of
// them and a disk can damage them. The first byte picks the file, the rest is its text; each
// reader takes it or refuses it without a crash, and the game goes on from there: the
// switchboard answers, the reminder table changes and is written back, and the remote
// configuration starts.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/prefs.h"
#include "shell/analytic_events.h"
#include "shell/firebase_ab_testing.h"
#include "shell/preferences.h"
#include "shell/remote_config.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir =
      fs::temp_directory_path() / ("brazzo-fuzz-services-" + std::to_string(::getpid()));
  static const bool made = fs::create_directories(dir) || true;
  (void)made;
  if (size == 0) return 0;
  const std::string_view names[] = {platform::LocalServices::kFileName,
                                    platform::NotificationService::kFileName,
                                    LocalRemoteConfig::kCacheFileName};
  std::error_code ec;
  for (std::string_view name : names) fs::remove(dir / name, ec);
  {
    std::ofstream out(dir / names[data[0] % 3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  }
  platform::clearLogHistory();

  platform::localServices().load(dir);
  for (const auto& setting : platform::LocalServices::settings())
    (void)platform::localServices().get(setting.name);

  platform::notifications().load(dir);
  platform::notifications().send("reminders", "title", "text", platform::localClock().now());
  platform::notifications().cancelAll();

  FirebaseAbTesting::serverFolder = dir;
  Preferences::reset();
  platform::PrefStore store;
  {
    platform::Engine engine(&store);
    engine.createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
    engine.createObject("AnalyticEvents").addComponent<AnalyticEvents>();
    engine.runFrames(3);
  }
  platform::localServices().reset();
  platform::notifications().reset();
  return 0;
}
