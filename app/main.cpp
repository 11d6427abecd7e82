// brazzo: plays Brazzo Tundrel in a window (or at a prompt), or runs a script of driver commands.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_scenes.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/sqlite_store.h"
#ifdef BRAZZO_WINDOW
#include "platform/window/game_window.h"
#endif

namespace fs = std::filesystem;

namespace {

// Plays in a window where a display is available (and the player did not ask for the prompt);
// nothing when it cannot open, and the prompt takes over.
std::optional<int> playInWindow(platform::Engine& engine, const platform::DriverOptions& opt) {
#ifdef BRAZZO_WINDOW
  if (opt.text || !platform::displayAvailable()) return std::nullopt;
  platform::GameWindow window(engine);
  std::string why;
  if (!window.open({}, why)) {
    std::cerr << "brazzo: no window (" << why << "); playing at the text prompt\n";
    return std::nullopt;
  }
  const int status = window.run();
  if (status != 0)
    std::cerr << "brazzo: the saved game could not be written (brazzo.log says why)\n";
  return status;
#else
  (void)engine;
  (void)opt;
  return std::nullopt;
#endif
}

constexpr const char* kLogName = "brazzo.log";
constexpr const char* kPreviousLogName = "brazzo-prev.log";

// Log lines go to <save-dir>/brazzo.log, flushed line by line so a crash keeps them. The last
// run's log is kept beside it, so a bug report can carry the run that went wrong.
void openLog(const fs::path& saveDir) {
  std::error_code ec;
  if (fs::exists(saveDir / kLogName, ec))
    fs::rename(saveDir / kLogName, saveDir / kPreviousLogName, ec);
  auto file = std::make_shared<std::ofstream>(saveDir / kLogName, std::ios::trunc);
  if (!*file) {
    std::cerr << "brazzo: cannot write " << (saveDir / kLogName).string()
              << "; the log is not kept\n";
    return;
  }
  platform::setLogSink([file](std::string_view line) {
    *file << line << '\n';
    file->flush();
  });
}

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::ParsedOptions parsed = platform::parseDriverOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "brazzo: " << parsed.error << '\n' << platform::driverUsage() << '\n';
    return 2;
  }
  const platform::DriverOptions& opt = parsed.options;
  if (opt.help) {
    std::cout << platform::driverHelp();
    return 0;
  }
  if (opt.version) {
    std::cout << "brazzo " BRAZZO_VERSION "\n";
    return 0;
  }

  const fs::path saveDir = opt.saveDir.empty() ? platform::defaultSaveDir() : opt.saveDir;
  std::error_code ec;
  fs::create_directories(saveDir, ec);
  if (opt.script && !platform::copyScriptFiles(*opt.script, saveDir, std::cerr)) return 2;
  openLog(saveDir);
  platform::log("brazzo " BRAZZO_VERSION " starts, saving in " + saveDir.string());
  platform::localServices().load(saveDir);
  platform::notifications().load(saveDir);

  // Without --seed every run plays differently; the seed is logged so that the run can be
  // replayed with --seed.
  const uint32_t seed = opt.seed ? *opt.seed : std::random_device{}();
  platform::random().seed(seed);
  platform::log("random seed " + std::to_string(seed));
  if (opt.clock) platform::localClock().set(*platform::LocalDateTime::parseRoundTrip(*opt.clock));
  platform::device().locale = opt.locale ? *opt.locale : platform::environmentLocale();
  platform::device().debugBuild = opt.debugBuild;

  platform::OpenedStore opened = platform::openStoreFile(saveDir / platform::kStoreFileName);
  if (!opened.message.empty()) std::cerr << "brazzo: " << opened.message << '\n';

  int status = 0;
  {
    platform::Engine engine(opened.store.get());
    const GameOptions game{saveDir, seed, opt.play, opt.burgerKitchen.value_or("new") == "classic"};
    registerGameScenes(engine, game);
    const std::string first = firstSceneName(game);
    if (engine.loadScene(first))
      engine.flushSceneChange();
    else
      std::cerr << "brazzo: the first scene \"" << first << "\" is not registered\n";
    if (const std::optional<int> stop = startFirstLevel(engine, game, std::cerr)) {
      status = *stop;
    } else {
      platform::Driver driver(engine, std::cout, std::cerr);
      driver.setTerminal(::isatty(STDOUT_FILENO) == 1);
      driver.setSaveFolder(saveDir);
      if (opt.script)
        status = driver.runScriptFile(*opt.script);
      else if (const std::optional<int> windowed = playInWindow(engine, opt))
        status = *windowed;
      else
        status = driver.runInteractive(0, opt.step);
    }
  }
  platform::log("brazzo quits");
  platform::setLogSink(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    // The game failed outside any command (building the first scene, say).
    platform::log(std::string("brazzo stops: ") + e.what());
    std::cerr << "brazzo: " << e.what() << '\n';
    return 1;
  }
}
