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
#include "data/game_constants.h"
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
// The game's data beside the executable: <prefix>/bin/brazzo reads <prefix>/share/brazzo-tundrel
// once installed; a build folder holds a copy in share/brazzo-tundrel beside the executable.
constexpr const char* kDataFolder = "share/brazzo-tundrel";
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

// Where the game's data is: --data-dir, else found from the executable's own place, so a moved
// checkout or an installed copy plays the same game. Empty (and `why` set) when nothing is there.
fs::path findDataDir(const fs::path& given, std::string& why) {
  auto holdsData = [](const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "levels", ec) && fs::is_directory(dir / "localization", ec);
  };
  if (!given.empty()) {
    if (holdsData(given)) return given;
    why = "--data-dir " + given.string() + " holds no levels/ and localization/ folders";
    return {};
  }
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    why =
        "the executable's own place cannot be read (" + ec.message() + "); name it with --data-dir";
    return {};
  }
  const fs::path bin = exe.parent_path();
  const fs::path installed = bin.parent_path() / kDataFolder;
  const fs::path built = bin / kDataFolder;
  for (const fs::path& dir : {installed, built})
    if (holdsData(dir)) return dir;
  why = "the game's data is in neither " + installed.string() + " nor " + built.string() +
        "; name it with --data-dir";
  return {};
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

  std::string why;
  const fs::path dataDir = findDataDir(opt.dataDir, why);
  if (dataDir.empty()) {
    std::cerr << "brazzo: " << why << '\n';
    return 2;
  }
  // A game that cannot be saved is not started: the player would lose it without being told.
  const fs::path saveDir = opt.saveDir.empty() ? platform::defaultSaveDir() : opt.saveDir;
  if (const std::string problem = platform::saveFolderProblem(saveDir); !problem.empty()) {
    std::cerr << "brazzo: " << problem << "; name another with --save-dir\n";
    return 2;
  }
  if (opt.script && !platform::copyScriptFiles(*opt.script, saveDir, std::cerr)) return 2;
  platform::setDebugLinesShown(opt.verbose);
  openLog(saveDir);
  platform::log("brazzo " BRAZZO_VERSION " starts, saving in " + saveDir.string() + ", data from " +
                dataDir.string());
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
  GameConstants::isEventActivated = opt.ticketPass;

  platform::OpenedStore opened = platform::openStoreFile(saveDir / platform::kStoreFileName);
  if (!opened.message.empty()) std::cerr << "brazzo: " << opened.message << '\n';
  if (!opened.onDisk) {
    std::cerr << "brazzo: the game is not started; name another save folder with --save-dir\n";
    platform::log("brazzo stops: the saved game cannot be opened for writing");
    platform::setLogSink(nullptr);
    return 2;
  }

  int status = 0;
  {
    platform::Engine engine(opened.store.get());
    const GameOptions game{saveDir, dataDir, seed, opt.play,
                           opt.burgerKitchen.value_or("new") == "classic"};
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
