// Preference store speed: reads come from memory on every property access, and every frame that
// wrote commits one transaction. Goals: getInt >= 20 million/s warm; a frame of 20 writes
// committed to the SQLite file in < 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

// Key names shaped like the game's: fixed names, numbered and joined keys.
std::vector<std::string> gameLikeKeys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) {
    switch (i % 4) {
      case 0:
        keys.push_back("LevelNumberSubLevelsOfResturent" + std::to_string(i));
        break;
      case 1:
        keys.push_back("GotKeyOfLevel" + std::to_string(i));
        break;
      case 2:
        keys.push_back("priceOfTable4_WaferCream" + std::to_string(i));
        break;
      default:
        keys.push_back("UPGRADE_TABLE_1_JUICER_MACHINE_" + std::to_string(i));
        break;
    }
  }
  return keys;
}

fs::path benchDir() {
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  fs::path dir = (env && *env ? fs::path(env) : fs::temp_directory_path()) /
                 ("bench-store-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void BM_GetIntWarm(benchmark::State& state) {
  platform::PrefStore store;
  auto keys = gameLikeKeys(2000);
  for (size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], int(i));
  store.save();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(keys[i], -1));
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntWarm);

void BM_CommitFrameOf20Writes(benchmark::State& state) {
  fs::path dir = benchDir();
  {
    auto opened = platform::openStoreFile(dir / platform::kStoreFileName);
    platform::PrefStore& store = *opened.store;
    auto keys = gameLikeKeys(2000);
    for (size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], int(i));
    store.save();
    int frame = 0;
    for (auto _ : state) {
      ++frame;
      for (int w = 0; w < 20; ++w) {
        const auto& key = keys[size_t(frame * 20 + w) % keys.size()];
        if (w % 5 == 0)
          store.setString(key, std::to_string(frame) + "-stamp");
        else
          store.setInt(key, frame + w);
      }
      store.save();
    }
    state.SetItemsProcessed(state.iterations() * 20);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_CommitFrameOf20Writes)->Unit(benchmark::kMicrosecond);

}  // namespace
