// The engine rules every game system relies on: frame order, waits, lifetime, scenes, taps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

using namespace platform;

namespace {

std::vector<std::string>* gTrace = nullptr;
void trace(const std::string& s) {
  if (gTrace) gTrace->push_back(s);
}

bool traced(const std::vector<std::string>& log, const std::string& s) {
  return std::find(log.begin(), log.end(), s) != log.end();
}

// Records every hook it sees; `on` adds work to a hook, by the hook's name.
struct Probe : Component {
  std::string tag;
  std::map<std::string, std::function<void()>> on;
  explicit Probe(std::string t = "p", bool updates = false) : tag(std::move(t)) { setUpdates(updates); }
  void hook(const std::string& h) {
    trace(tag + "." + h);
    if (auto it = on.find(h); it != on.end()) {
      auto work = it->second;
      work();
    }
  }
  void awake() override { hook("awake"); }
  void onEnable() override { hook("onEnable"); }
  void start() override { hook("start"); }
  void update() override { hook("update"); }
  void onDisable() override { hook("onDisable"); }
  void onDestroy() override { hook("onDestroy"); }
  bool takesTaps() const override { return true; }
  void onTap() override { hook("tap"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &log_; }
  void TearDown() override { gTrace = nullptr; }
  Engine engine;
  std::vector<std::string> log_;
};

Routine ticker(std::string tag, double step, int count) {
  for (int i = 0; i < count; ++i) {
    co_await waitForSeconds(step);
    trace(tag + std::to_string(i));
  }
}

}  // namespace

TEST_F(EngineTest, OneFrameRunsItsPhasesInTheFixedOrder) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>("p", true);
  p->registerMethod("call", [] { trace("invoke"); });
  p->invoke("call", 0);
  p->startCoroutine([]() -> Routine {
    co_await nextFrame();
    trace("sequence");
  }());
  engine.tap(&o);
  log_.clear();
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"p.tap", "p.start", "p.update", "invoke", "sequence"}));
}

TEST_F(EngineTest, BuildersSetFieldsBeforeAwakeAndStartComesNextFrame) {
  engine.registerScene("S", [](Engine& e) {
    GameObject& a = e.createObject("a");
    auto* p = a.addComponent<Probe>("a");
    trace("built");
    p->tag = "A";  // the builder's values are in place before awake
  });
  ASSERT_TRUE(engine.loadScene("S"));
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"built", "A.awake", "A.onEnable"}));
  engine.runFrame();
  EXPECT_EQ(log_.back(), "A.start");
  EXPECT_EQ(engine.activeSceneName(), "S");
}

TEST_F(EngineTest, GameTimeWaitsEndOnTheRightFrameAndFreezeAtTimeScaleZero) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  p->startCoroutine(ticker("g", 1.0, 3));
  p->startCoroutine([]() -> Routine {
    co_await waitForSecondsRealtime(1.0);
    trace("real");
  }());
  engine.runFrames(29);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.awake", "p.onEnable", "p.start"}));
  log_.clear();
  engine.runFrame();  // game time 1.0: both end in this frame
  EXPECT_EQ(log_, (std::vector<std::string>{"g0", "real"}));
  log_.clear();
  engine.setTimeScale(0);
  engine.advance(10);
  EXPECT_TRUE(log_.empty());
  engine.setTimeScale(1);
  engine.advance(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(EngineTest, AZeroWaitEndsInTheNextFrameAndSeveralRunsOfOneSequenceCoexist) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  engine.runFrame();
  log_.clear();
  p->startCoroutine(ticker("a", 0, 1));
  p->startCoroutine(ticker("b", 0, 1));
  EXPECT_TRUE(log_.empty());
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(EngineTest, DelayedCallsRunInDueOrderThenCreationOrder) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  for (std::string n : {"late", "early", "tie1", "tie2"}) p->registerMethod(n, [n] { trace(n); });
  engine.runFrame();
  p->invoke("late", 0.5);
  p->invoke("tie1", 0.2);
  p->invoke("early", 0.1);
  p->invoke("tie2", 0.2);
  log_.clear();
  engine.advance(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"early", "tie1", "tie2", "late"}));
  EXPECT_FALSE(p->isInvoking());
}

TEST_F(EngineTest, RepeatingCallsAndCancel) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  int n = 0;
  p->registerMethod("tick", [&] { ++n; });
  p->invokeRepeating("tick", 1, 1);
  engine.advance(3.5);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(p->isInvoking("tick"));
  p->cancelInvoke("tick");
  engine.advance(3);
  EXPECT_EQ(n, 3);
}

TEST_F(EngineTest, HidingStopsSequencesButDelayedCallsGoOn) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  p->registerMethod("call", [] { trace("call"); });
  auto h = p->startCoroutine(ticker("t", 1, 5));
  p->invoke("call", 2);
  EXPECT_TRUE(h.running());
  o.setActive(false);
  EXPECT_FALSE(h.running());
  log_.clear();
  engine.advance(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"call"}));
  // Starting a sequence on a hidden object does nothing but say so.
  clearLogHistory();
  EXPECT_FALSE(p->startCoroutine(ticker("x", 1, 1)).running());
  EXPECT_TRUE(logContains("is inactive"));
}

TEST_F(EngineTest, DestroyKillsCallsAndSequencesWithoutRunningThemAndHandlesGoEmpty) {
  GameObject& o = engine.createObject("o");
  GameObject& child = o.addChild("child");
  auto* p = child.addComponent<Probe>("c");
  p->registerMethod("call", [] { trace("call"); });
  p->invoke("call", 0.5);
  auto h = p->startCoroutine(ticker("t", 0.5, 3));
  Ref<GameObject> ref(&child);
  Ref<Probe> pref(p);
  engine.runFrame();
  log_.clear();
  engine.destroy(&o);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_TRUE(ref.expired());
  EXPECT_EQ(engine.find("o"), nullptr);
  EXPECT_FALSE(h.running());
  EXPECT_FALSE(engine.tap(&child));
  engine.advance(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"c.onDisable", "c.onDestroy"}));
}

TEST_F(EngineTest, DelayedDestroyHappensAfterItsDelay) {
  GameObject& o = engine.createObject("o");
  Ref<GameObject> r(&o);
  engine.destroy(&o, 1.1);
  engine.advance(1.0);
  EXPECT_TRUE(r);
  engine.advance(0.2);
  EXPECT_FALSE(r);
}

TEST_F(EngineTest, SequenceStoppingItselfIsSafe) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  CoroutineHandle h;
  h = p->startCoroutine([](Probe* self, CoroutineHandle* me) -> Routine {
    co_await nextFrame();
    self->stopCoroutine(*me);
    trace("after stop");  // still runs to the next wait, never beyond
    co_await nextFrame();
    trace("never");
  }(p, &h));
  log_.clear();
  engine.runFrames(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.start", "after stop"}));
}

TEST_F(EngineTest, AsyncLoadReportsProgressAndHoldsUntilAllowed) {
  engine.registerScene("Next", [](Engine& e) { e.createObject("marker"); });
  auto load = engine.loadSceneAsync("Next");
  load->allowSceneActivation = false;
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    engine.runFrame();
    seen.push_back(load->progress);
  }
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_LT(seen.front(), 0.9f);
  EXPECT_FALSE(load->isDone);
  load->allowSceneActivation = true;
  engine.runFrame();
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_NE(engine.find("marker"), nullptr);
  EXPECT_TRUE(engine.loadSceneAsync("Nowhere")->failed);
  EXPECT_FALSE(engine.loadScene("Nowhere"));
}

TEST_F(EngineTest, PersistentObjectsSurviveSceneChanges) {
  engine.registerScene("A", [](Engine& e) {
    e.createObject("scene-only");
    e.dontDestroyOnLoad(&e.createObject("keeper"));
  });
  engine.registerScene("B", [](Engine&) {});
  engine.loadScene("A");
  engine.runFrame();
  engine.loadScene("B");
  engine.runFrame();
  EXPECT_EQ(engine.find("scene-only"), nullptr);
  EXPECT_NE(engine.find("keeper"), nullptr);
}

TEST_F(EngineTest, TapsAreRefusedWithAReason) {
  GameObject& canvas = engine.createObject("Canvas");
  GameObject& button = canvas.addChild("Button");
  button.addComponent<Probe>("b");
  GameObject& plain = canvas.addChild("Plain");
  EXPECT_TRUE(engine.tap(engine.find("Canvas/Button")));
  EXPECT_NE(engine.tap(&plain).refusal.find("takes taps"), std::string::npos);
  button.setActive(false);
  EXPECT_NE(engine.tap(&button).refusal.find("not active"), std::string::npos);
  EXPECT_EQ(engine.tap(nullptr).refusal, "no such object");
}

TEST_F(EngineTest, WorldPositionFollowsParents) {
  GameObject& parent = engine.createObject("parent");
  parent.setLocalPosition({10, 0});
  parent.setLocalScale(2);
  GameObject& child = parent.addChild("child");
  child.setLocalPosition({1, 1});
  EXPECT_EQ(child.position(), Vec3(12, 2));
  child.setPosition({0, 0});
  EXPECT_EQ(child.localPosition(), Vec3(-5, 0));
  child.setParent(nullptr);
  EXPECT_EQ(child.position(), Vec3(0, 0));
}

TEST_F(EngineTest, StoreCommitsAtTheEndOfAFrameThatWrote) {
  engine.prefs().setInt("k", 1);
  EXPECT_TRUE(engine.prefs().hasPendingWrites());
  engine.runFrame();
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
}

// The rule a customer's patience, a stove and a dialog rely on together: hiding stops the object's
// timed sequence while its delayed call and its tween go on.
TEST_F(EngineTest, HidingAnObjectStopsItsSequenceButItsCallAndTweenGoOn) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  p->registerMethod("call", [] { trace("call"); });
  auto seq = p->startCoroutine(ticker("t", 0.5, 4));
  p->invoke("call", 1);
  bool tweenDone = false;
  engine.tweens().scale(&o, 2.0f, 1).onComplete([&] { tweenDone = true; });
  o.setActive(false);
  log_.clear();
  engine.advance(1.5);
  EXPECT_FALSE(seq.running());
  EXPECT_EQ(log_, (std::vector<std::string>{"call"}));
  EXPECT_TRUE(tweenDone);
  EXPECT_FLOAT_EQ(o.localScale().x, 2.0f);
}

// Destroying an object in flight: its tween, delayed call and sequence all die without a callback.
TEST_F(EngineTest, DestroyingAnObjectKillsItsTweensCallsAndSequencesSilently) {
  GameObject& o = engine.createObject("flying");
  auto* p = o.addComponent<Probe>();
  p->registerMethod("call", [] { trace("call"); });
  p->invoke("call", 0.5);
  p->startCoroutine(ticker("t", 0.5, 2));
  engine.tweens().move(&o, {10, 0}, 1).onComplete([] { trace("landed"); });
  engine.tweens().sequence().appendInterval(0.2).appendCallback([] { trace("seq"); }).append(
      engine.tweens().scale(&o, 3.0f, 0.5));
  engine.advance(0.1);
  engine.destroy(&o);
  log_.clear();
  engine.advance(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.onDisable", "p.onDestroy"}));
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}
