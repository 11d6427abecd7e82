// Drawing one frame of the full burger kitchen in the window, with SDL's software renderer and
// the offscreen video driver (so no display is needed).
// Goal: < 2 ms per frame (a frame is 33 ms of real time; drawing must leave the game its time).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/game_scenes.h"
#include "platform/device.h"
#include "platform/random.h"
#include "platform/window/game_window.h"

namespace {

using namespace platform;

void BM_DrawBurgerKitchen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform::random().seed(7);
  device().locale = "en_US";
  const auto saveDir = std::filesystem::temp_directory_path() / "brazzo-bench-window";
  std::filesystem::create_directories(saveDir);
  Engine engine;
  // Level 15: every tray, the fryer and the chicken are out; customers are at the counter.
  const GameOptions game{saveDir, BRAZZO_SOURCE_ASSETS, 7, PlayRequest{15, 1}, false};
  registerGameScenes(engine, game);
  engine.loadScene(firstSceneName(game));
  engine.flushSceneChange();
  if (startFirstLevel(engine, game, std::cerr)) {
    state.SkipWithError("level 15 did not start");
    return;
  }
  engine.advance(8);
  GameWindow window(engine);
  std::string why;
  if (!window.open({.width = 1280, .height = 720, .softwareRenderer = true}, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    window.draw();
    window.present();
  }
}
BENCHMARK(BM_DrawBurgerKitchen)->Unit(benchmark::kMillisecond);

}  // namespace
