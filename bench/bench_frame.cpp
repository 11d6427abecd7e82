// One frame of a busy level: 500 objects, 200 running tweens and 100 timed sequences.
// Goal: < 50 us per frame (a frame is 33 ms of real time; the engine must be a rounding error).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace {

using namespace platform;

// A customer-like component: a patience countdown in a timed sequence and a per-frame update.
struct Ticker : Component {
  int ticks = 0;
  int updates = 0;
  Ticker() { setUpdates(true); }
  void update() override { ++updates; }
};

Routine countdown(Ticker* t, double step) {
  for (;;) {
    co_await waitForSeconds(step);
    ++t->ticks;
  }
}

struct Scene {
  Engine engine;
  std::vector<GameObject*> objects;

  Scene() {
    // 50 stations of 10 objects each (a holder, its plate, its items), as a level lays them out.
    for (int s = 0; s < 50; ++s) {
      GameObject& station = engine.createObject("Station" + std::to_string(s));
      station.setLocalPosition({float(s % 10), float(s / 10), 0});
      objects.push_back(&station);
      for (int c = 0; c < 9; ++c) {
        GameObject& child = engine.createObject("Item" + std::to_string(c), &station);
        child.setLocalPosition({0.1f * float(c), 0, 0});
        objects.push_back(&child);
      }
    }
    auto& tw = engine.tweens();
    // 200 running tweens of every kind, endless so the count holds through the benchmark.
    for (int i = 0; i < 200; ++i) {
      GameObject* o = objects[size_t(i * 5 % 500)];
      const double d = 0.2 + 0.01 * (i % 30);
      switch (i % 5) {
        case 0:
          tw.scale(o, 1.2f, d).setLoops(-1, LoopType::Yoyo);
          break;
        case 1:
          tw.moveLocal(o, o->localPosition() + Vec3(0, 0.5f, 0), d).setLoops(-1, LoopType::Yoyo);
          break;
        case 2:
          tw.rotateZ(o, 42, d).setEase(Ease::InOutQuart).setLoops(-1, LoopType::Yoyo);
          break;
        case 3:
          tw.punchScale(o, {0.3f, 0.3f, 0.3f}, d, 1, 1).setEase(Ease::InElastic).setLoops(-1);
          break;
        default:
          tw.sequence()
              .append(tw.scale(o, Vec3(1.2f, 0.8f, 1), 0.1).setEase(Ease::InOutFlash))
              .append(tw.scale(o, Vec3(0.8f, 1.2f, 1), 0.14).setEase(Ease::InOutFlash))
              .append(tw.scale(o, Vec3(1, 1, 1), 0.1))
              .appendCallback([] {})
              .setLoops(-1);
          break;
      }
    }
    // 100 timed sequences on 100 of the objects.
    for (int i = 0; i < 100; ++i) {
      auto* t = objects[size_t(i * 5 + 2)]->addComponent<Ticker>();
      t->startCoroutine(countdown(t, 0.1 + 0.05 * (i % 10)));
    }
    engine.runFrames(3);  // everything started
  }
};

void BM_Frame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.engine.runFrame();
  state.counters["tweens"] = double(scene.engine.tweens().activeCount());
  state.counters["sequences"] = double(scene.engine.scheduler().runningCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
