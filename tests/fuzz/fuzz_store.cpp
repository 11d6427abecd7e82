// A saved game whose values are anything at all: a player can edit the store file and a disk can
// damage it. The input is lines "i<TAB>KEY<TAB>VALUE" (an int: any value, INT_MIN and INT_MAX
// among them) and "s<TAB>KEY<TAB>TEXT"; the seed corpus names every key the game reads. The game
// then starts on that store as a player's launch goes: the start-up scenes, the main menu, the
// level map, and the restaurant of the level after the stored one, each played for a while.
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/game_scenes.h"
#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace fs = std::filesystem;

namespace {

void fill(platform::PrefStore& store, std::string_view input) {
  while (!input.empty()) {
    const size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab1 != 1 || tab2 == std::string_view::npos) continue;
    const std::string_view key = line.substr(2, tab2 - 2);
    const std::string_view value = line.substr(tab2 + 1);
    if (line[0] == 's') {
      store.setString(key, value);
    } else if (line[0] == 'i') {
      int v = 0;
      std::from_chars(value.data(), value.data() + value.size(), v);
      store.setInt(key, v);
    }
  }
}

const fs::path& saveDir() {
  static const fs::path dir =
      fs::temp_directory_path() / ("brazzo-fuzz-store-" + std::to_string(::getpid()));
  static const bool made = fs::create_directories(dir) || true;
  (void)made;
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::clearLogHistory();
  platform::PrefStore store;  // in memory: the store file's reader has a fuzz target of its own
  fill(store, std::string_view(reinterpret_cast<const char*>(data), size));
  platform::Engine engine(&store);
  GameOptions options;
  options.saveDir = saveDir();
  options.dataDir = BRAZZO_SOURCE_ASSETS;
  registerGameScenes(engine, options);

  // The start-up road to the main menu, then the map.
  engine.loadScene(std::string(kSingletonSceneName));
  engine.flushSceneChange();
  engine.advance(3.0);
  engine.loadScene(std::string(kLevelsUpgradesSceneName));
  engine.flushSceneChange();
  engine.advance(3.0);

  // The restaurant of the next level, as its play button opens it.
  if (GameEconomy* economy = GameEconomy::instance) {
    const int stored = store.getInt(GameConstants::levelNumber, 0);
    const int level = stored >= 0 && stored < 35 ? stored + 1 : 1;
    LevelDataStatus status = economy->loadGameData();
    if (status) status = economy->initializeData(level, 1);
    const std::string scene = status ? restaurantSceneName(economy->gpNumber) : std::string();
    if (!scene.empty()) {
      engine.loadScene(scene);
      engine.flushSceneChange();
      engine.advance(10.0);
    }
  }
  engine.quitApplication();
  return 0;
}
