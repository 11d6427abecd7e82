// The game's own scenes on virtual time, inside the process: a frame of the full burger kitchen,
// one job from its start to its result, and the shipped level asset read as a level button
// reads it. Goals (Release build): a frame < 1.5 us; a job at >= 20,000x real time; the asset
// read < 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game_scenes.h"
#include "data/game_constants.h"
#include "data/level_data.h"
#include "kitchen/customer_manager.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using C = GameConstants;

// Every offer of the burger restaurant at its last step: all stoves, plates and machines stand.
constexpr std::string_view kBurgerOffers[] = {
    C::upgradeTable0PattyBurger, C::upgradeTable0TomatoSalad, C::upgradeTable0BurgerBread,
    C::upgradeTable0Cheese,      C::upgradeTable0Chicken,     C::upgradeTable0Sauce,
    C::unlockTable0PattyStoves,  C::unlockTable0BurgerPlate,  C::upgradeTable0ColdDrinkMachine,
    C::upgradeTable0FriesMaker,  C::upgradeTable0FriesNew,
};
constexpr int kAllStepsBought = 3;
constexpr int kBurgerLevel = 15;  // the burger restaurant's last level: its whole menu

template <class T>
T* find(const platform::Engine& engine) {
  for (platform::GameObject* root : engine.roots()) {
    auto found = root->getComponentsInChildren<T>(true);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

// The burger restaurant opened on job 1 of its last level as `--play 15:1` opens it, on a fresh
// saved game or by a player who has played every level before it and bought every upgrade.
// `patience` replaces the level's customer time (seconds).
struct BurgerKitchen {
  platform::PrefStore store;
  platform::Engine engine{&store};
  Table* table = nullptr;

  explicit BurgerKitchen(bool everyUpgrade, int patience = 0) {
    if (everyUpgrade) {
      store.setInt(C::levelNumber, kBurgerLevel - 1);
      for (std::string_view key : kBurgerOffers) store.setInt(key, kAllStepsBought);
    }
    GameOptions options;
    options.dataDir = BRAZZO_SOURCE_ASSETS;
    options.play = platform::PlayRequest{kBurgerLevel, 1};
    registerGameScenes(engine, options);
    engine.loadScene(firstSceneName(options));
    engine.flushSceneChange();
    engine.runFrame();
    GameEconomy* economy = GameEconomy::instance;
    if (!economy || !economy->loadGameData() || !economy->initializeData(kBurgerLevel, 1))
      throw std::runtime_error("the burger level cannot be loaded");
    if (patience > 0) economy->targetCustomerTime = patience;
    engine.loadScene(restaurantSceneName(economy->gpNumber));
    engine.flushSceneChange();
    table = find<Table>(engine);
    if (!table) throw std::runtime_error("no level controller in the burger kitchen");
  }
  size_t customers() const {
    CustomerManager* m = table->customerManager.get();
    return m ? m->customerOnTableList.size() : 0;
  }
  size_t freePlaces() const {
    CustomerManager* m = table->customerManager.get();
    return m ? m->chooseCustomerPosition.size() : 0;
  }
};

// A frame with every customer place taken: the customers wait with a patience far beyond the run.
void BM_BurgerKitchenFrame(benchmark::State& state) {
  BurgerKitchen kitchen(true, 1'000'000);
  kitchen.engine.advance(60.0);  // the counter fills
  for (auto _ : state) kitchen.engine.runFrame();
  state.counters["customers"] = double(kitchen.customers());
  state.counters["free_places"] = double(kitchen.freePlaces());
}
BENCHMARK(BM_BurgerKitchenFrame)->Unit(benchmark::kMicrosecond);

// One job from the restaurant's opening to its result: nobody serves, so the customers come, wait
// out their patience and leave, until the level's end dialog stops the game's time, as for a
// player who walks away.
void BM_WholeJob(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::unique_ptr<BurgerKitchen> kitchen;
  for (auto _ : state) {
    // The last job's teardown and this one's opening are not part of the job.
    state.PauseTiming();
    kitchen.reset();
    kitchen = std::make_unique<BurgerKitchen>(false);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    constexpr int kMostFrames = platform::Engine::kFrameRate * 3600;
    const Table& t = *kitchen->table;
    const platform::Engine& e = kitchen->engine;
    // The end decision, or the end dialog ("Out of Customers!") that stops the game's time.
    auto decided = [&t, &e] { return t.isGameCompleted || e.timeScale() == 0; };
    while (!decided() && frames < kMostFrames) {
      kitchen->engine.runFrame();
      ++frames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += double(frames) / platform::Engine::kFrameRate;
  }
  state.counters["game_s"] = gameSeconds / double(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeJob)->Unit(benchmark::kMillisecond);

// The shipped main-map asset, read from disk and parsed, as each level button tap does.
void BM_ReadGameDataAsset(benchmark::State& state) {
  setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = readLevelAssetText(kGameDataAsset);
    const platform::Json asset = platform::Json::parse(text, std::string(kGameDataAsset));
    benchmark::DoNotOptimize(asset.count());
    bytes = text.size();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  state.counters["asset_kB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_ReadGameDataAsset)->Unit(benchmark::kMillisecond);

}  // namespace
