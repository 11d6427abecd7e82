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

// Checks the engine by what happens in which order: probes and short sequences append words to one
// log, which a test clears, lets some frames run and compares. The global pointer leads to the log
// of the running test, so free functions, hooks and lambdas can write to it without being handed
// the fixture. Time moves only when a test runs frames, thirty to a second, so a wait of 0.1 ends
// on an exact frame, the third. Most expectations are therefore whole logs or frame numbers rather
// than measured times.
std::vector<std::string>* gTrace = nullptr;
void trace(const std::string& s) {
  if (gTrace) gTrace->push_back(s);
}

// Matches a whole entry, not a part of one: "scene " is not found in a log that holds "scene
// Next".
bool traced(const std::vector<std::string>& log, const std::string& s) {
  return std::find(log.begin(), log.end(), s) != log.end();
}

// Records every hook it sees; `on` adds work to a hook, by the hook's name.
struct Probe : Component {
  // Read at the moment a hook runs, so a builder that changes it before awake changes every later
  // entry.
  std::string tag;
  std::map<std::string, std::function<void()>> on;
  explicit Probe(std::string t = "p", bool updates = false) : tag(std::move(t)) {
    setUpdates(updates);
  }
  // Traces first and then works, so whatever the work causes comes after the hook's own entry in
  // the log.
  void hook(const std::string& h) {
    trace(tag + "." + h);
    if (auto it = on.find(h); it != on.end()) {
      // The copy keeps the function alive while it runs, even if the work clears or replaces
      // entries of the map.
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
  // Makes any object with a probe a target for taps; an object without one is refused.
  bool takesTaps() const override { return true; }
  void onTap() override { hook("tap"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &log_; }
  // The log is declared after the engine and so is destroyed first. Clearing the pointer here
  // keeps the hooks that run while the engine is torn down from writing to a dead vector.
  void TearDown() override { gTrace = nullptr; }
  Engine engine;
  std::vector<std::string> log_;
};

// Traces after each wait, not before: ticker("g", 1.0, 3) gives g0, g1 and g2 at one, two and
// three seconds. The tag is taken by value so that the sequence owns it for as long as it waits.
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
  // Outside a scene build, awake and onEnable have already run inside addComponent; dropping them
  // leaves just the frame's own phases: taps, start, update, delayed calls, sequences.
  log_.clear();
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"p.tap", "p.start", "p.update", "invoke", "sequence"}));
}

TEST_F(EngineTest, BuildersSetFieldsBeforeAwakeAndStartComesNextFrame) {
  engine.registerScene("S", [](Engine& e) {
    GameObject& a = e.createObject("a");
    auto* p = a.addComponent<Probe>("a");
    trace("built");
    // Awake is held back until the builder returns, which is why the log shows "A.awake" after
    // "built" and no "a.awake".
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
  // 29 frames are about 0.967 seconds, one frame short of both waits.
  engine.runFrames(29);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.awake", "p.onEnable", "p.start"}));
  log_.clear();
  engine.runFrame();  // game time 1.0: both end in this frame
  EXPECT_EQ(log_, (std::vector<std::string>{"g0", "real"}));
  log_.clear();
  // The frames of the next ten seconds still run but add no game time. The ticker then needs two
  // more seconds at scale 1 for its remaining steps, as if the pause had not been.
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
  // Nothing has been traced yet: even a wait of zero gives way until a frame runs.
  EXPECT_TRUE(log_.empty());
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(EngineTest, DelayedCallsRunInDueOrderThenCreationOrder) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  for (std::string n : {"late", "early", "tie1", "tie2"}) p->registerMethod(n, [n] { trace(n); });
  engine.runFrame();
  // Asked for out of due order on purpose, with tie1 and tie2 due at the same time, so that only
  // sorting by time and then by creation gives the expected log.
  p->invoke("late", 0.5);
  p->invoke("tie1", 0.2);
  p->invoke("early", 0.1);
  p->invoke("tie2", 0.2);
  log_.clear();
  engine.advance(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"early", "tie1", "tie2", "late"}));
  // A call that does not repeat is forgotten once it has run.
  EXPECT_FALSE(p->isInvoking());
}

TEST_F(EngineTest, RepeatingCallsAndCancel) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  int n = 0;
  p->registerMethod("tick", [&] { ++n; });
  p->invokeRepeating("tick", 1, 1);
  engine.advance(3.5);
  // The first argument is the first delay and the second the interval: calls at 1, 2 and 3 seconds
  // fit into 3.5.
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
  // The sequence ends inside setActive, not at the next frame, and its handle shows it at once.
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
  // Lets start run now, so that after the clear only the hooks of the destruction can appear in
  // the log.
  engine.runFrame();
  log_.clear();
  engine.destroy(&o);
  // The child was not destroyed by name. Destroying its parent empties references to the child and
  // its component at once, before any further frame.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_TRUE(ref.expired());
  EXPECT_EQ(engine.find("o"), nullptr);
  EXPECT_FALSE(h.running());
  // The raw pointer can still be passed here, since the object is removed by a later frame; until
  // then it is marked destroyed and refuses taps.
  EXPECT_FALSE(engine.tap(&child));
  engine.advance(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"c.onDisable", "c.onDestroy"}));
}

TEST_F(EngineTest, DelayedDestroyHappensAfterItsDelay) {
  GameObject& o = engine.createObject("o");
  Ref<GameObject> r(&o);
  engine.destroy(&o, 1.1);
  // 1.1 seconds are 33 frames. 30 have run after this line and 36 after the next advance.
  engine.advance(1.0);
  EXPECT_TRUE(r);
  engine.advance(0.2);
  EXPECT_FALSE(r);
}

TEST_F(EngineTest, SequenceStoppingItselfIsSafe) {
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>();
  CoroutineHandle h;
  // The probe and the handle's address come in as parameters because those are copied into the
  // coroutine's frame. Captures would live in the lambda object, a temporary that is gone before
  // the sequence resumes.
  h = p->startCoroutine([](Probe* self, CoroutineHandle* me) -> Routine {
    // The wait also lets startCoroutine return and fill in the handle, which is read through the
    // pointer afterwards.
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
  // Progress climbs over several frames and stops at 0.9 for as long as this is false; one frame
  // after it is allowed, the scene is built and progress is 1.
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
  // An unknown scene still gives a load object to look at, with its failed flag set, while
  // loadScene answers with false.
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
  // Only part of the refusal is compared here, while a null target has a fixed text of its own.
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
  // The parent's scale applies to the local offset before its position is added: 10 + 2 * 1 = 12
  // and 0 + 2 * 1 = 2.
  EXPECT_EQ(child.position(), Vec3(12, 2));
  child.setPosition({0, 0});
  // The reverse of the sum above: (0 - 10) / 2 = -5 and (0 - 0) / 2 = 0.
  EXPECT_EQ(child.localPosition(), Vec3(-5, 0));
  // Letting the child go keeps its place in the world, so the local position is recalculated.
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
  // Would trace t0 after half a second if hiding let it go on; the expected log has no room for
  // it.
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
  // The tween sequence is given no object of its own. Its only tie to the object is the scale
  // tween appended to it, and that is enough for its callback to die as well.
  engine.tweens()
      .sequence()
      .appendInterval(0.2)
      .appendCallback([] { trace("seq"); })
      .append(engine.tweens().scale(&o, 3.0f, 0.5));
  // Short of the first callback at 0.2 seconds, so everything above is still pending when the
  // object is destroyed.
  engine.advance(0.1);
  engine.destroy(&o);
  log_.clear();
  engine.advance(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.onDisable", "p.onDestroy"}));
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// ---------------------------------------------------------------- time

TEST_F(EngineTest, DeltaTimeIsOneFrameTimesTheScaleAndBadScalesAreClamped) {
  // Negative and NaN scales become 0 and an infinite one becomes 100. The engine is kept across
  // the cases, so each also starts from the scale left by the one before.
  struct Case {
    float set;
    double scale;
  } cases[] = {{1, 1}, {0.5f, 0.5}, {2, 2}, {0, 0}, {-1, 0}, {NAN, 0}, {INFINITY, 100}};
  for (const Case& c : cases) {
    engine.setTimeScale(c.set);
    EXPECT_EQ(engine.timeScale(), c.scale) << c.set;
    EXPECT_DOUBLE_EQ(engine.deltaTime(), c.scale / Engine::kFrameRate) << c.set;
    const double before = engine.time();
    engine.runFrames(30);
    // Thirty frames are one real second, so game time moves by exactly the scale: 0.5 seconds at
    // half speed, 100 at the upper limit.
    EXPECT_DOUBLE_EQ(engine.time() - before, c.scale) << c.set;
  }
}

TEST_F(EngineTest, AdvanceRunsWholeFrames) {
  // Parts of a frame round up: 0.05 seconds are 1.5 frames and run 2, and 1e-9 runs 1.
  // Floating-point noise must not add a frame: 0.1 + 0.2 is slightly more than 0.3 and still gives
  // 9. Zero, negative, NaN and infinite times run none.
  struct Case {
    double seconds;
    int64_t frames;
  } cases[] = {{1.0, 30},  {0.01, 1}, {1.0 / 30, 1}, {0.05, 2}, {0.1, 3}, {0.1 + 0.2, 9},
               {90, 2700}, {1e-9, 1}, {0, 0},        {-1, 0},   {NAN, 0}, {INFINITY, 0}};
  for (const Case& c : cases) {
    const int64_t before = engine.frameCount();
    engine.advance(c.seconds);
    EXPECT_EQ(engine.frameCount() - before, c.frames) << c.seconds;
    EXPECT_EQ(Engine::framesFor(c.seconds), c.frames) << c.seconds;
  }
}

TEST_F(EngineTest, TheLocalClockFollowsRealTimeWithoutDrift) {
  const LocalDateTime start = LocalDateTime::fromParts(2026, 1, 1, 12);
  localClock().set(start);
  engine.setTimeScale(0);  // the clock is on real time
  engine.runFrame();
  // One frame is 333,333.33 ticks. Adding the rounded value three times would give 999,999, so the
  // 1,000,000 expected after the third frame requires the clock to work without summing rounded
  // steps.
  EXPECT_EQ(localClock().now().ticks - start.ticks, 333'333);
  engine.runFrames(2);
  EXPECT_EQ(localClock().now().ticks - start.ticks, 1'000'000);
  // Three frames, 0.1 seconds, have already run; they are taken off to end on the full hour.
  engine.advance(3600 - 0.1);  // an hour of frames lands on the hour to the tick
  EXPECT_EQ(localClock().now().ticks - start.ticks, 3600 * LocalDateTime::kTicksPerSecond);
}

// ---------------------------------------------------------------- sequences and delayed calls

TEST_F(EngineTest, WaitsAndDelayedCallsEndOnTheFirstFrameAtTheirTime) {
  // A wait ends on the first frame at or after its time, with a small tolerance: 5e-6 over 0.1
  // seconds still ends on frame 3, while 2e-5 over waits for frame 4. A delay of zero ends on
  // frame 1.
  struct Case {
    double delay;
    int64_t frame;
  } cases[] = {{0, 1},          {1.0 / 30, 1},   {0.1, 3}, {0.1 + 5e-6, 3},
               {0.1 + 2e-5, 4}, {0.1 - 5e-6, 3}, {1, 30},  {1.5, 45}};
  auto* p = engine.createObject("o").addComponent<Probe>();
  // Filled to full size before any address is taken, because the sequences keep pointers to the
  // elements. A value left at -1 means that the wait did not end.
  std::vector<int64_t> bySequence(std::size(cases), -1), byCall(std::size(cases), -1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string m = "call" + std::to_string(i);
    p->registerMethod(m, [this, &byCall, i] { byCall[i] = engine.frameCount(); });
    p->invoke(m, cases[i].delay);
    p->startCoroutine([](double d, int64_t* out) -> Routine {
      co_await waitForSeconds(d);
      *out = platform::engine().frameCount();
    }(cases[i].delay, &bySequence[i]));
  }
  engine.advance(2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(bySequence[i], cases[i].frame) << cases[i].delay;
    EXPECT_EQ(byCall[i], cases[i].frame) << cases[i].delay;
  }
}

// Each level starts the next one and waits for it; only the deepest waits for time. The deepest
// therefore writes its frame first and the outermost last.
Routine nested(Component* self, int depth, std::vector<int64_t>* ends) {
  if (depth > 0)
    co_await waitFor(self->startCoroutine(nested(self, depth - 1, ends)));
  else
    co_await waitForSeconds(1);
  ends->push_back(platform::engine().frameCount());
}

TEST_F(EngineTest, ASequenceWaitingForAnotherGoesOnInTheFrameTheOtherEnds) {
  auto* p = engine.createObject("o").addComponent<Probe>();
  std::vector<int64_t> ends;
  p->startCoroutine(nested(p, 3, &ends));  // each level waits for the one it started
  engine.advance(2);
  // Depth 3 makes four levels. All end on frame 30, so passing the end up through a chain costs no
  // extra frame.
  EXPECT_EQ(ends, (std::vector<int64_t>{30, 30, 30, 30}));

  // A sequence that is stopped counts as ended.
  auto long_ = p->startCoroutine(ticker("long", 10, 1));
  int64_t resumed = -1;
  p->startCoroutine([](CoroutineHandle other, int64_t* out) -> Routine {
    co_await waitFor(other);
    *out = platform::engine().frameCount();
  }(long_, &resumed));
  p->registerMethod("stop", [&] { p->stopCoroutine(long_); });
  p->invoke("stop", 0.5);
  engine.advance(1);
  // The first advance took 60 frames and the stop comes 15 later. Delayed calls run before
  // sequences within a frame, so the waiting one goes on in that same frame.
  EXPECT_EQ(resumed, 60 + 15);
}

enum class Act { StopSelf, StopAll, StopOther, DestroyObject, DestroyComponent, Hide, TestStops };

// Acts on what runs it in its second frame, then traces how far it got.
Routine actor(Component* self, Act act, CoroutineHandle* me, CoroutineHandle* other) {
  // By the next frame the caller has stored the handles that the pointers lead to; reading them
  // before this wait would find them empty.
  co_await nextFrame();
  switch (act) {
    case Act::StopSelf:
      self->stopCoroutine(*me);
      break;
    case Act::StopAll:
      self->stopAllCoroutines();
      break;
    case Act::StopOther:
      self->stopCoroutine(*other);
      break;
    case Act::DestroyObject:
      self->engine().destroy(self->gameObject());
      break;
    case Act::DestroyComponent:
      self->engine().destroy(self);
      break;
    case Act::Hide:
      self->gameObject()->setActive(false);
      break;
    case Act::TestStops:  // the waitUntil test stops its own sequence
      // Returning true says that the wait is over, yet the sequence has been stopped by then and
      // must not go on. That is why this case does not even reach the first trace.
      co_await waitUntil([self, me] {
        self->stopCoroutine(*me);
        return true;
      });
      break;
  }
  trace("to its wait");  // a sequence stopped while it runs goes on to its next wait
  co_await nextFrame();
  trace("past its wait");
}

TEST_F(EngineTest, ASequenceMayStopOrDestroyWhatRunsItWhileItResumes) {
  struct Case {
    Act act;
    bool toWait, pastWait;
    // The second sequence ticks on frames 3, 6 and 9 and the act happens on frame 1, so it gets
    // either all three ticks or none.
    int otherTicks;  // of a second sequence on the same component
  } cases[] = {{Act::StopSelf, true, false, 3},         {Act::StopAll, true, false, 0},
               {Act::StopOther, true, true, 0},         {Act::DestroyObject, true, false, 0},
               {Act::DestroyComponent, true, false, 0}, {Act::Hide, true, false, 0},
               {Act::TestStops, false, false, 3}};
  for (const Case& c : cases) {
    // A new object for each case, since some acts destroy or hide the one they run on.
    auto* p = engine.createObject("o").addComponent<Probe>();
    CoroutineHandle me, other = p->startCoroutine(ticker("tick", 0.1, 3));
    me = p->startCoroutine(actor(p, c.act, &me, &other));
    log_.clear();
    engine.advance(1);
    EXPECT_FALSE(me.running()) << int(c.act);
    EXPECT_EQ(traced(log_, "to its wait"), c.toWait) << int(c.act);
    EXPECT_EQ(traced(log_, "past its wait"), c.pastWait) << int(c.act);
    EXPECT_EQ(
        std::count_if(log_.begin(), log_.end(), [](auto& s) { return s.starts_with("tick"); }),
        c.otherTicks)
        << int(c.act);
  }
  // Counts over all the cases together: neither a stopped nor a finished sequence may stay behind
  // in the scheduler.
  EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

// A local whose destructor starts another sequence (a scope guard, say) runs as the frame is freed.
struct Then {
  std::function<void()> work;
  ~Then() { work(); }
};

TEST_F(EngineTest, SequencesStoppedTogetherMayStartOthersAsTheyAreFreed) {
  // Two components, so that stopping all sequences of the first does not reach those that its
  // dying sequences start on the second.
  auto* p = engine.createObject("p").addComponent<Probe>();
  auto* q = engine.createObject("q").addComponent<Probe>();
  for (int i = 0; i < 20; ++i)
    p->startCoroutine([](Component* next) -> Routine {
      // Lives in the coroutine's frame during the ten-second wait. Stopping the sequence frees
      // that frame, which runs the destructor and starts a new sequence in the middle of
      // stopAllCoroutines.
      Then then{[next] { next->startCoroutine(ticker("next", 0.1, 1)); }};
      co_await waitForSeconds(10);
    }(q));
  p->stopAllCoroutines();
  // The 20 stopped ones are gone and the 20 counted here are their successors on q. The
  // scheduler's list was thus added to while it was being emptied.
  EXPECT_EQ(engine.scheduler().runningCount(), 20u);
  log_.clear();
  engine.advance(0.1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "next0"), 20);
}

TEST_F(EngineTest, AnExceptionInASequenceOrADelayedCallIsLoggedAndTheGameGoesOn) {
  auto* p = engine.createObject("o").addComponent<Probe>();
  clearLogHistory();
  auto early = p->startCoroutine([]() -> Routine {
    throw std::runtime_error("at once");
    // Not reached, but needed: without a co_ keyword in its body the lambda would be an ordinary
    // function and would throw at the call itself.
    co_return;
  }());
  auto later = p->startCoroutine([]() -> Routine {
    co_await waitForSeconds(0.1);
    throw std::runtime_error("after a wait");
  }());
  auto test = p->startCoroutine([]() -> Routine {
    // The return type has to be written out because a body that only throws would be deduced as
    // returning void.
    co_await waitUntil([]() -> bool { throw std::runtime_error("in a test"); });
    trace("never");
  }());
  p->registerMethod("bad", [] { throw std::runtime_error("in a call"); });
  p->registerMethod("good", [] { trace("good"); });
  p->invoke("bad", 0.2);
  // Due at the same time as the failing call and created after it, so it shows that the rest of
  // the step still runs.
  p->invoke("good", 0.2);
  // Its second tick comes at 0.5 seconds, after every failure above, which shows that sequences go
  // on too.
  p->startCoroutine(ticker("t", 0.25, 2));
  EXPECT_NO_THROW(engine.advance(1));
  for (const auto& h : {early, later, test}) EXPECT_FALSE(h.running());
  for (const char* what : {"at once", "after a wait", "in a test", "in a call"})
    EXPECT_TRUE(logContains(what)) << what;
  EXPECT_TRUE(traced(log_, "good"));
  EXPECT_TRUE(traced(log_, "t1"));
  EXPECT_FALSE(traced(log_, "never"));
}

TEST_F(EngineTest, DelayedCallsMayScheduleAndCancelCallsWhileTheyRun) {
  auto* p = engine.createObject("o").addComponent<Probe>();
  int again = 0;
  p->registerMethod("a", [&] {
    trace("a");
    p->cancelInvoke("b");  // due in this same step, after a
    // A call with delay 0 made during the step waits for the next frame instead of joining the
    // running step. Otherwise a call that asks for itself again, as "c" does, would keep one frame
    // busy.
    p->invoke("c", 0);
  });
  p->registerMethod("b", [] { trace("b"); });
  p->registerMethod("c", [&] {
    trace("c" + std::to_string(engine.frameCount()));
    if (++again < 3) p->invoke("c", 0);
  });
  p->registerMethod("r", [&] {
    trace("r");
    p->cancelInvoke();  // itself included
  });
  engine.runFrame();
  log_.clear();
  p->invoke("a", 0.1);
  p->invoke("b", 0.1);
  p->invokeRepeating("r", 0.5, 0.1);
  engine.advance(1);
  // One frame ran before the calls were made, so "a" is due on frame 4 and "c" follows on 5, 6 and
  // 7. "r" appears once because it cancels itself in its first run.
  EXPECT_EQ(log_, (std::vector<std::string>{"a", "c5", "c6", "c7", "r"}));
  EXPECT_FALSE(p->isInvoking());
}

TEST_F(EngineTest, ARepeatingCallAtRateZeroRunsOnceAFrameWhileGameTimeMoves) {
  auto* p = engine.createObject("o").addComponent<Probe>();
  int n = 0;
  p->registerMethod("tick", [&] { ++n; });
  // With an interval of zero the next due time equals the present one, so a limit of one call per
  // frame is what keeps it from repeating within the frame.
  p->invokeRepeating("tick", 0, 0);
  // Scale 2 doubles the game time in a frame but not the calls. Scale 0 gives none, and the 0.5
  // after it shows that the call was only paused.
  struct Case {
    float scale;
    int frames, calls;
  } cases[] = {{1, 10, 10}, {2, 300, 300}, {0, 30, 0}, {0.5f, 10, 10}, {0, 30, 0}};
  for (const Case& c : cases) {
    engine.setTimeScale(c.scale);
    n = 0;
    engine.runFrames(c.frames);
    EXPECT_EQ(n, c.calls) << c.scale;
  }
}

TEST_F(EngineTest, ManyRunsOfOneSequenceEachEndOnTime) {
  auto* p = engine.createObject("o").addComponent<Probe>();
  constexpr int kRuns = 1000;
  std::vector<std::pair<int64_t, int>> ends;
  for (int i = 0; i < kRuns; ++i)
    p->startCoroutine([](int run, auto* out) -> Routine {
      // Run 0 waits 0.1 seconds and run 9 a full second, then run 10 starts again at 0.1: a
      // hundred runs end together on each third frame up to 30.
      co_await waitForSeconds((run % 10 + 1) * 0.1);
      out->emplace_back(platform::engine().frameCount(), run);
    }(i, &ends));
  EXPECT_EQ(engine.scheduler().runningCount(), size_t(kRuns));
  engine.advance(1.1);
  ASSERT_EQ(ends.size(), size_t(kRuns));
  // Pairs compare by frame first and by run second, so one check covers both orders.
  EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));  // by frame, then in the order started
  for (auto [frame, run] : ends) EXPECT_EQ(frame, (run % 10 + 1) * 3);
  EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

// ---------------------------------------------------------------- lifetime

TEST_F(EngineTest, EveryDestroyedComponentGetsItsHooksWhateverDestroysIt) {
  // An onDestroy that destroys an object the removal has already passed.
  auto* a = engine.createObject("a").addComponent<Probe>("a");
  auto* c = engine.createObject("c").addComponent<Probe>("c");
  c->on["onDestroy"] = [this, a] { engine.destroy(a->gameObject()); };
  // A component destroyed alone: its object and the other component stay.
  GameObject& pair = engine.createObject("pair");
  auto* keep = pair.addComponent<Probe>("keep");
  auto* lone = pair.addComponent<Probe>("lone");
  lone->registerMethod("call", [] { trace("lone call"); });
  lone->invoke("call", 0.1);
  // Due inside the half second that runs after the destruction, like the delayed call, so the
  // silence of both means that they were dropped and not merely late.
  auto loneSeq = lone->startCoroutine(ticker("lone tick", 0.1, 1));
  engine.tweens().floatTo(
      lone, [] { return 0.0f; }, [](float) { trace("lone tween"); }, 1, 1);
  engine.runFrame();
  log_.clear();
  engine.destroy(c->gameObject());
  engine.destroy(lone);
  // True straight after destroy, before any frame has removed the component.
  EXPECT_FALSE(loneSeq.running());
  engine.advance(0.5);
  for (const char* hook : {"a.onDisable", "a.onDestroy", "c.onDisable", "c.onDestroy",
                           "lone.onDisable", "lone.onDestroy"})
    EXPECT_TRUE(traced(log_, hook)) << hook;
  for (const char* never : {"keep.onDisable", "lone call", "lone tick0", "lone tween"})
    EXPECT_FALSE(traced(log_, never)) << never;
  EXPECT_EQ(pair.getComponent<Probe>(), keep);
  // The destroyed component has left the object's list, not just been marked.
  EXPECT_EQ(pair.components().size(), 1u);
}

TEST_F(EngineTest, ObjectsMadeInsideHooksLiveOrDieWithWhereTheyAreMade) {
  // Made in an onDestroy in an ordinary frame: live objects (made while the removal walks the
  // roots they are added to).
  auto* dying = engine.createObject("dying").addComponent<Probe>("d");
  dying->on["onDestroy"] = [this] {
    for (int i = 0; i < 8; ++i)
      engine.createObject("spawn" + std::to_string(i)).addComponent<Probe>("s");
  };
  engine.createObject("bystander");  // a root the removal walks to after the one that spawns
  engine.destroy(dying->gameObject());
  engine.runFrame();
  EXPECT_NE(engine.find("spawn7"), nullptr);
  // Waking is as immediate for these as for objects made elsewhere, although they are made inside
  // another object's onDestroy.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "s.awake"), 8);

  // Made under a destroyed parent: born destroyed, never woken.
  GameObject& parent = engine.createObject("parent");
  // Only marked so far. It can still be named as a parent, and what is made under it takes over
  // the mark.
  engine.destroy(&parent);
  GameObject& late = engine.createObject("late", &parent);
  auto* lateProbe = late.addComponent<Probe>("late");
  EXPECT_TRUE(late.isDestroyed());
  EXPECT_TRUE(lateProbe->isDestroyed());
  GameObject& copy =
      engine.instantiate([](GameObject& r) { r.addComponent<Probe>("late"); }, &parent, {});
  EXPECT_TRUE(copy.isDestroyed());

  // Made by the old scene while it is torn down: gone with it.
  engine.registerScene("Old", [](Engine& e) {
    e.createObject("old").addComponent<Probe>("old")->on["onDestroy"] = [&e] {
      e.createObject("litter").addComponent<Probe>("late");
    };
  });
  engine.registerScene("New", [](Engine&) {});
  engine.loadScene("Old");
  engine.runFrame();
  engine.loadScene("New");
  engine.runFrame();
  EXPECT_TRUE(traced(log_, "old.onDestroy"));
  EXPECT_EQ(engine.findAny("litter"), nullptr);
  // Three probes carry this tag: the object and the copy made under the destroyed parent, and the
  // litter of the old scene. One check covers them all.
  EXPECT_FALSE(traced(log_, "late.awake"));
}

TEST_F(EngineTest, HooksThatSwitchObjectsOnOrOffKeepEveryEnableMatchedByADisable) {
  GameObject& parent = engine.createObject("parent");
  auto* pp = parent.addComponent<Probe>("p");
  GameObject& child = parent.addChild("child");
  child.addComponent<Probe>("c");
  // Hides the child while the parent's own hiding is still on its way down to it. The child must
  // end with one onDisable, not two.
  pp->on["onDisable"] = [&child] { child.setActive(false); };
  engine.runFrame();
  log_.clear();
  parent.setActive(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.onDisable", "c.onDisable"}));
  pp->on.clear();
  pp->on["onEnable"] = [&parent] { parent.setActive(false); };  // switches itself off again
  // The earlier hook left the child switched off. Switching it on here traces nothing, as the
  // parent is still hidden, but prepares the next step.
  child.setActive(true);
  log_.clear();
  parent.setActive(true);
  // The parent goes off again before the child's turn comes, so the child sees neither an enable
  // nor a disable.
  EXPECT_EQ(log_, (std::vector<std::string>{"p.onEnable", "p.onDisable"}));
  pp->on.clear();
  log_.clear();
  parent.setActive(true);
  EXPECT_EQ(log_, (std::vector<std::string>{"p.onEnable", "c.onEnable"}));
}

TEST_F(EngineTest, SetParentCarriesActivityPersistenceAndDestruction) {
  GameObject& hidden = engine.createObject("hidden");
  hidden.setActive(false);
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>("o");
  auto seq = p->startCoroutine(ticker("t", 0.1, 5));
  log_.clear();
  // Moving under a hidden parent counts as being hidden: onDisable runs and the sequence ends,
  // although the object's own active flag was not touched.
  o.setParent(&hidden);
  EXPECT_FALSE(seq.running());
  o.setParent(nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"o.onDisable", "o.onEnable"}));

  // A child let go by a persistent object stays persistent.
  GameObject& keeper = engine.createObject("keeper");
  engine.dontDestroyOnLoad(&keeper.addChild("kid"));  // marks the whole tree
  keeper.find("kid")->setParent(nullptr);
  // The two roots are never moved.
  engine.sceneRoot().setParent(&keeper);
  engine.persistentRoot().setParent(&o);
  // Had either root been moved, their parents would differ, since the two calls above name
  // different targets.
  EXPECT_EQ(engine.sceneRoot().parent(), engine.persistentRoot().parent());
  engine.registerScene("Next", [](Engine&) {});
  engine.loadScene("Next");
  engine.runFrame();
  EXPECT_NE(engine.find("kid"), nullptr);
  EXPECT_NE(engine.find("keeper"), nullptr);

  // Moved under an object that is destroyed: goes with it, hooks and all.
  GameObject& moved = engine.createObject("moved");
  moved.addComponent<Probe>("m");
  GameObject& doomed = engine.createObject("doomed");
  engine.destroy(&doomed);
  moved.setParent(&doomed);
  EXPECT_TRUE(moved.isDestroyed());
  // Drops the waking of "moved" but no destroy hooks: those come in the next frame, even though
  // the object is marked destroyed as soon as it is moved.
  log_.clear();
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"m.onDisable", "m.onDestroy"}));
}

TEST_F(EngineTest, InstantiateWakesTheTreeOnceTheTemplateIsDoneAndSurvivesAThrowingTemplate) {
  GameObject& made = engine.instantiate(
      [](GameObject& root) {
        auto* a = root.addComponent<Probe>("a");
        root.addChild("kid").addComponent<Probe>("k");
        trace("built");
        a->tag = "A";
      },
      nullptr, {1, 2}, "made");
  // Every awake in the tree comes before the first onEnable, so an onEnable can rely on the whole
  // copy being awake.
  EXPECT_EQ(log_,
            (std::vector<std::string>{"built", "A.awake", "k.awake", "A.onEnable", "k.onEnable"}));
  EXPECT_EQ(made.position(), Vec3(1, 2));

  EXPECT_THROW(engine.instantiate(
                   [](GameObject& root) {
                     root.addComponent<Probe>("half");
                     throw std::runtime_error("bad template");
                   },
                   nullptr, {}, "broken"),
               std::runtime_error);
  EXPECT_EQ(engine.findAny("broken"), nullptr);  // nothing half-built is left
  log_.clear();
  engine.createObject("after").addComponent<Probe>("after");
  // An object made now wakes at once. If the exception had left the engine still holding back
  // hooks for a build, this log would be empty.
  EXPECT_EQ(log_, (std::vector<std::string>{"after.awake", "after.onEnable"}));
  // Gives the abandoned probe a frame in which it could still wake, if it were waiting in some
  // list.
  engine.runFrame();
  EXPECT_FALSE(traced(log_, "half.awake"));
}

TEST_F(EngineTest, ASceneChangeAskedForDuringABuildComesInTheNextFrame) {
  engine.registerScene("A", [](Engine& e) {
    e.createObject("a").addComponent<Probe>("a");
    // Asked for in the middle of building A. That build is finished first, and A stays the active
    // scene for the rest of the frame.
    e.loadScene("B");
  });
  engine.registerScene("B", [](Engine& e) { e.createObject("b").addComponent<Probe>("b"); });
  engine.loadScene("A");
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "A");
  EXPECT_EQ(log_, (std::vector<std::string>{"a.awake", "a.onEnable"}));
  log_.clear();
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "B");
  // The old scene lives through one more frame before it is replaced, which is why a.start runs
  // just ahead of its removal.
  EXPECT_EQ(log_, (std::vector<std::string>{"a.start", "a.onDisable", "a.onDestroy", "b.awake",
                                            "b.onEnable"}));
}

TEST_F(EngineTest, PersistentObjectsKeepTheirPendingDestroyAndTapsAcrossASceneChange) {
  GameObject& keeper = engine.createObject("keeper");
  keeper.addComponent<Probe>("k");
  engine.dontDestroyOnLoad(&keeper);
  Ref<GameObject> ref(&keeper);
  engine.destroy(&keeper, 1.0);
  engine.registerScene("Next", [](Engine&) {});
  engine.prefs().setInt("k", 1);
  engine.loadScene("Next");
  engine.tap(&keeper);
  // Outside a frame the change happens at once, so both the queued tap and the pending destroy
  // have to outlast it.
  engine.flushSceneChange();
  log_.clear();
  engine.advance(0.5);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(traced(log_, "k.tap"));
  // 0.5 and 0.6 seconds pass the delay of 1.0, which was counted across the change of scene rather
  // than started anew.
  engine.advance(0.6);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, ASceneFlushAskedForInsideAFrameHappensAtTheFrameEnd) {
  engine.registerScene("Next", [](Engine& e) { e.createObject("next"); });
  GameObject& o = engine.createObject("o");
  auto* p = o.addComponent<Probe>("o");
  p->on["tap"] = [this] {
    engine.loadScene("Next");
    engine.flushSceneChange();
    trace("scene " + engine.activeSceneName());
  };
  engine.tap(&o);
  engine.runFrame();
  // The name was still empty right after the flush, since no scene had been loaded: within a frame
  // the flush only leaves the request for the frame's end.
  EXPECT_TRUE(traced(log_, "scene "));
  EXPECT_EQ(engine.activeSceneName(), "Next");
  EXPECT_NE(engine.find("next"), nullptr);
}

TEST_F(EngineTest, TearingDownAnEngineRunsEveryHookAndLeavesTheOneBeforeItCurrent) {
  {
    Engine inner;
    GameObject& keeper = inner.createObject("keeper");
    inner.dontDestroyOnLoad(&keeper);
    auto* k = keeper.addComponent<Probe>("k");
    Ref<Probe> other(inner.createObject("other").addComponent<Probe>("other"));
    // Holds the reference by value, so it can be asked after the other object is gone. Scene
    // objects are removed before persistent ones, hence "other gone".
    k->on["onDestroy"] = [other] {
      trace(other ? "other alive" : "other gone");
      // Creating and searching in the middle of the teardown must both be harmless; the object
      // made here leaves no entry in the log.
      platform::engine().createObject("late").addComponent<Probe>("late");
      platform::engine().find("other");
    };
    // Declared after the inner engine and so destroyed before it: the engine's hooks then run with
    // no store installed.
    PrefStore gone;
    installPrefs(&gone);
  }  // `gone` leaves no store installed
  EXPECT_EQ(log_, (std::vector<std::string>{"k.awake", "k.onEnable", "other.awake",
                                            "other.onEnable", "other.onDisable", "other.onDestroy",
                                            "k.onDisable", "k.onDestroy", "other gone"}));
  ASSERT_TRUE(Engine::exists());
  EXPECT_EQ(&Engine::current(), &engine);
  // No store is installed after the block, so the outer engine's own is put back before the
  // fixture is torn down.
  installPrefs(&engine.prefs());
}

// ---------------------------------------------------------------- taps

TEST_F(EngineTest, TapsAreCheckedAgainWhenDeliveredAndBlockersCoverOnlyWhatIsBeneath) {
  GameObject& canvas = engine.createObject("Canvas");
  GameObject& stove = canvas.addChild("Stove");
  stove.addComponent<Probe>("stove");
  // A button whose own full-screen child is its backdrop still takes its taps.
  GameObject& popup = canvas.addChild("Popup");
  popup.addComponent<Probe>("popup");
  popup.addChild("Backdrop").addComponent<Blocker>();
  // A blocker covers what is drawn beneath it, but not the object it hangs under.
  EXPECT_EQ(engine.tapRefusal(&popup), "");
  EXPECT_EQ(engine.tapRefusal(&stove), "'Canvas/Stove' is covered by 'Canvas/Popup/Backdrop'");
  popup.setActive(false);
  // An overlay under the persistent root is drawn above the scene.
  GameObject& overlay = engine.createObject("Overlay");
  overlay.addComponent<Blocker>();
  engine.dontDestroyOnLoad(&overlay);
  EXPECT_EQ(engine.tapRefusal(&stove), "'Canvas/Stove' is covered by 'Overlay'");
  overlay.setActive(false);

  // Queued, then gone or covered before the frame delivers it: dropped.
  GameObject& other = canvas.addChild("Other");
  other.addComponent<Probe>("other");
  // Runs the pending start hooks now; otherwise they would appear in the final log beside the
  // destroy hooks.
  engine.runFrame();
  ASSERT_TRUE(engine.tap(&stove));
  ASSERT_TRUE(engine.tap(&other));
  // Both taps were accepted above, while nothing covered their targets. One target is now
  // destroyed and the other covered, so each tap is dropped for a different reason.
  engine.destroy(&stove);
  overlay.setActive(true);
  log_.clear();
  engine.runFrame();
  EXPECT_EQ(log_, (std::vector<std::string>{"stove.onDisable", "stove.onDestroy"}));  // no taps
}
