// Tweens on virtual time: eases, timing against the frame clock, loops, sequences, control, and
// what happens when targets die or callbacks meddle during a step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Vec3.
// Failed comparisons then print coordinates.
void PrintTo(const Vec3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace platform

using namespace platform;

namespace {

// Seconds of one frame. The frame counts in these tests rest on 30 frames a second: 0.1 s is 3
// frames, 0.3 s is 9.
constexpr double kFrame = 1.0 / Engine::kFrameRate;

// A component whose float the generic tween drives (stands in for an image's alpha or fill).
struct Dial : Component {
  float value = 0;
};

// Makes a tween from inside update(), on the frame it is told to.
struct Maker : Component {
  std::function<void()> make;
  // Compared for equality with the frame count, so make runs on that one frame and not on later
  // ones.
  int64_t atFrame = 1;
  Maker() { setUpdates(true); }
  void update() override {
    if (engine().frameCount() == atFrame && make) make();
  }
};

// Gives each test a new engine whose frame count starts afresh, so the numbers after "@" are
// frames since the test began. The engine must be declared before tw and obj, which are references
// obtained from it.
class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  TweenManager& tw = engine.tweens();
  GameObject& obj = engine.createObject("obj");
  std::vector<std::string> trace;
  // Returns a callback that adds s to the trace. The text is captured by value because the
  // callback runs long after this call has returned.
  auto note(std::string s) {
    return [this, s] { trace.push_back(s); };
  }
  // Like note(), but adds the frame number, read when the callback runs: one that fires in frame
  // 24 leaves "done@24".
  auto noteFrame(std::string s) {
    return [this, s] { trace.push_back(s + "@" + std::to_string(engine.frameCount())); };
  }
};

}  // namespace

// ---------------------------------------------------------------- eases

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enumerators as consecutive integers, so an ease added between Linear and InOutFlash
  // is covered without a change here. The ends are compared exactly, since a tween has to land on
  // its value and not merely near it.
  for (int i = int(Ease::Linear); i <= int(Ease::InOutFlash); ++i) {
    const auto e = Ease(i);
    SCOPED_TRACE(std::string(easeName(e)));
    EXPECT_EQ(ease(e, 0), 0.0f);
    EXPECT_EQ(ease(e, 1), 1.0f);
    EXPECT_EQ(ease(e, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(ease(e, 1.5f), 1.0f);
  }
}

TEST(Ease, KnownPointsOfTheCurves) {
  struct Case {
    Ease e;
    float t, expected;
  };
  // The values follow from the usual formulas. InQuad at 0.5 is 0.5 squared, 0.25; InOutQuart at
  // 0.25 is 8 times 0.25 to the fourth, 0.03125; InBounce at 0.5 is 1 minus OutBounce at 0.5, so 1
  // - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutQuart, 0.5f, 0.5f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.25f, 0.47265625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      // The flashes: three straight legs, start -> end -> start -> end for the plain one.
      {Ease::Flash, 1 / 3.0f, 1.0f},
      {Ease::Flash, 2 / 3.0f, 0.0f},
      {Ease::Flash, 0.5f, 0.5f},
      {Ease::InFlash, 2 / 3.0f, 0.0f},
      {Ease::OutFlash, 1 / 3.0f, 1.0f},
      {Ease::OutFlash, 2 / 3.0f, 2 / 3.0f},
      {Ease::InOutFlash, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(easeName(c.e)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-5);
  }
}

TEST(Ease, BackAndElasticLeaveTheRangeOnTheWay) {
  float maxBack = 0, minElastic = 0;
  // Only the input of ease() is clamped, not its result: these curves must be free to overshoot
  // between the ends. Both ends are left out of the samples, as they are exactly 0 and 1.
  for (int i = 1; i < 100; ++i) {
    maxBack = std::max(maxBack, ease(Ease::OutBack, i / 100.0f));
    minElastic = std::min(minElastic, ease(Ease::InElastic, i / 100.0f));
  }
  EXPECT_GT(maxBack, 1.05f);
  EXPECT_LT(minElastic, -0.05f);
}

// ---------------------------------------------------------------- timing

TEST_F(TweenTest, ScaleEndsExactlyOnItsValueAndCompletesOnce) {
  int completed = 0;
  auto t = tw.scale(&obj, 0.3f, 0.3).onComplete([&] { ++completed; });
  EXPECT_TRUE(t.isActive());
  // One frame of nine puts t at 1/9. Out-quad gives 1 - (8/9)^2, about 0.21, so the scale has gone
  // from 1 to about 0.853.
  engine.runFrame();
  // Default ease out-quad: 1/9 of the way in time.
  EXPECT_NEAR(obj.localScale().x, 1 - 0.7 * (1 - (8 / 9.0) * (8 / 9.0)), 1e-5);
  engine.runFrames(7);
  EXPECT_EQ(completed, 0);
  EXPECT_GT(obj.localScale().x, 0.3f);
  engine.runFrame();  // 9 frames = 0.3 s
  // An exact comparison: the last step has to write the end value itself, without the rounding
  // error of added-up frame times.
  EXPECT_EQ(obj.localScale(), Vec3(0.3f, 0.3f, 0.3f));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.isActive());
  // Further frames must not call onComplete a second time.
  engine.runFrames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, TweenMadeInAnUpdateEndsWhenItsDurationOfGameTimeHasPassed) {
  auto* maker = obj.addComponent<Maker>();
  maker->atFrame = 3;
  double madeAt = -1, endedAt = -1;
  int64_t endFrame = 0;
  maker->make = [&] {
    // Game time is noted as the tween is made, so the measured span covers the tween's whole life
    // and not just the frames in which it moved.
    madeAt = engine.time();
    tw.move(&obj, {4, 0, 0}, 0.5).setEase(Ease::Linear).onComplete([&] {
      endedAt = engine.time();
      endFrame = engine.frameCount();
    });
  };
  engine.runFrames(3);
  EXPECT_EQ(obj.position(), Vec3(0, 0, 0));  // start read, no time passed yet
  engine.runFrame();
  EXPECT_NEAR(obj.position().x, 4 * kFrame / 0.5, 1e-5);
  engine.runFrames(30);
  // 0.5 s is 15 frames. Counting starts from frame 3, where the tween was made, so it ends in
  // frame 18; the frame of its making does not use up any of the duration.
  EXPECT_EQ(endFrame, 3 + 15);
  EXPECT_NEAR(endedAt - madeAt, 0.5, 1e-5);
  EXPECT_EQ(obj.position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
  // The delay takes 15 frames and the motion 9, which is why the end is noted in frame 24.
  tw.scale(&obj, 2.0f, 0.3).setDelay(0.5).setEase(Ease::Linear).onComplete(noteFrame("done"));
  engine.runFrames(5);
  EXPECT_EQ(obj.localScale(), Vec3::one());
  obj.setLocalScale(5);  // changed during the delay: the tween starts from here
  engine.runFrames(10);  // 0.5 s: starts now
  EXPECT_EQ(obj.localScale(), Vec3(5, 5, 5));
  engine.runFrame();
  // One ninth of the way from 5 down to 2 is a third, so about 4.667. A start value read when the
  // tween was made would have been 1.
  EXPECT_NEAR(obj.localScale().x, 5 - 3.0 / 9, 1e-5);
  engine.runFrames(8);
  EXPECT_EQ(obj.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(trace, std::vector<std::string>{"done@24"});
}

TEST_F(TweenTest, RealTimeTweenGoesOnAtTimeScaleZeroWhileAScaledOneFreezes) {
  GameObject& other = engine.createObject("other");
  tw.moveLocal(&obj, {1, 0, 0}, 0.2);
  tw.moveLocal(&other, {1, 0, 0}, 0.2).setRealTime();
  tw.scale(&obj, 3.0f, 0).onComplete(note("zero"));  // no time needed at all
  tw.sequence().appendInterval(0.2).appendCallback(note("real-time sequence")).setRealTime();
  tw.sequence().appendInterval(0.2).appendCallback(note("game-time sequence"));
  // Frames still run at scale zero but game time stands still, so only the real-time tweens get
  // through their 0.2 s, which is 6 of the 10 frames.
  engine.setTimeScale(0);
  engine.runFrames(10);
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(other.localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(obj.localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(trace, (std::vector<std::string>{"zero", "real-time sequence"}));
  engine.setTimeScale(1);
  // The frozen tweens made no progress meanwhile, so they need their full 6 frames now.
  engine.runFrames(6);
  EXPECT_EQ(obj.localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(trace.back(), "game-time sequence");
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesAtTheNextStep) {
  tw.moveLocal(&obj, {2, 2, 0}, 0).onComplete(noteFrame("zero"));
  tw.rotateZ(&obj, 90, -1).onComplete(noteFrame("negative"));
  // A sequence holding nothing but a callback has no length. It still waits for a step, then runs
  // the callback before its own onComplete.
  tw.sequence().appendCallback(noteFrame("callback")).onComplete(noteFrame("empty sequence"));
  // Making a tween changes nothing by itself; even one without a duration is applied by the next
  // frame.
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  engine.runFrame();
  EXPECT_EQ(obj.localPosition(), Vec3(2, 2, 0));
  EXPECT_EQ(obj.localRotationZ(), 90);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"zero@1", "negative@1", "callback@1", "empty sequence@1"}));
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndReportEachLoop) {
  int steps = 0, done = 0;
  tw.moveLocal(&obj, {3, 0, 0}, 0.1)
      .setEase(Ease::Linear)
      .setLoops(3)
      .onStepComplete([&] { ++steps; })
      .onComplete([&] {
        ++done;
        EXPECT_EQ(steps, 3);  // the last loop's step comes first
      });
  // A loop lasts 3 frames. The fourth frame is the first of the second loop, so x is 3 * 1/3 = 1,
  // counted from 0 again.
  engine.runFrames(4);  // 1/3 into the second loop
  EXPECT_EQ(steps, 1);
  EXPECT_NEAR(obj.localPosition().x, 1, 1e-4);
  engine.runFrames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(obj.localPosition(), Vec3(3, 0, 0));
}

TEST_F(TweenTest, YoyoLoopsRunBackToTheStart) {
  int done = 0;
  // Each direction counts as one loop, so two loops are one trip out and one back: x is 3 after 3
  // frames, 2 after 4 and 0 after 6, where onComplete fires.
  tw.moveLocal(&obj, {3, 0, 0}, 0.1)
      .setEase(Ease::Linear)
      .setLoops(2, LoopType::Yoyo)
      .onComplete([&] { ++done; });
  engine.runFrames(3);
  EXPECT_NEAR(obj.localPosition().x, 3, 1e-5);
  engine.runFrame();
  EXPECT_NEAR(obj.localPosition().x, 2, 1e-4);
  engine.runFrames(2);
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
  int steps = 0, done = 0;
  auto t = tw.punchScale(&obj, {0.3f, 0.3f, 0.3f}, 0.1, 1, 1)
               .setEase(Ease::InElastic)
               .setLoops(-1)
               .onStepComplete([&] { ++steps; })
               .onComplete([&] { ++done; });
  // Ten loops of 3 frames, plus one frame of the eleventh. Stopping inside a loop gives complete()
  // something to finish, which is why the step count then goes from 10 to 11.
  engine.runFrames(31);
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(t.isActive());
  t.complete();  // finishes the loop under way: a punch ends on its start scale
  EXPECT_EQ(steps, 11);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(obj.localScale(), Vec3::one());
  EXPECT_FALSE(t.isActive());
}

// ---------------------------------------------------------------- the other transform tweens

TEST_F(TweenTest, JumpRotateAndPunchEndOnTheirValues) {
  GameObject& parent = engine.createObject("parent");
  parent.setLocalPosition({10, 0, 0});
  GameObject& child = engine.createObject("child", &parent);
  // A hop of height 2 to x = 4. With a linear ease the middle of the time is the middle of the
  // way, so frame 3 of 6 finds the object at (2, 2).
  tw.jump(&obj, {4, 0, 0}, 2, 1, 0.2).setEase(Ease::Linear);
  // The parent stands at x = 10, so reaching 12 in the world means a local x of 2. Writing the
  // target as a local position would put the child at 22.
  tw.move(&child, {12, 1, 0}, 0.2);  // world position, through the parent
  tw.rotateZ(&obj, -42, 0.2);
  engine.runFrames(3);  // half way: at the top of the hop
  EXPECT_NEAR(obj.position().x, 2, 1e-4);
  EXPECT_NEAR(obj.position().y, 2, 1e-4);
  engine.runFrames(3);
  EXPECT_EQ(obj.position(), Vec3(4, 0, 0));
  EXPECT_NEAR(child.position().x, 12, 1e-5);
  EXPECT_NEAR(child.position().y, 1, 1e-5);
  EXPECT_EQ(obj.localRotationZ(), -42);

  obj.setLocalScale(2);
  float peak = 0;
  // A punch swings around the scale found at its start, here 2, and has to come back to exactly
  // that.
  tw.punchScale(&obj, {1, 1, 0}, 0.3, 2, 0.5f).setEase(Ease::Linear);
  // Samples 8 of the 9 frames, all while the punch is running; the ninth is checked separately for
  // the return.
  for (int i = 0; i < 8; ++i) {
    engine.runFrame();
    peak = std::max(peak, obj.localScale().x);
  }
  EXPECT_GT(peak, 2.4f);
  engine.runFrame();
  EXPECT_EQ(obj.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, GenericTweenDrivesAComponentValueThroughItsSetter) {
  auto* dial = obj.addComponent<Dial>();
  dial->value = 0.2f;
  auto get = [dial] { return dial->value; };
  auto set = [dial](float v) { dial->value = v; };
  // The component is the target here, so lookups by target need the dial; the object that carries
  // it does not match. Half of the way from 0.2 to 1 is 0.6.
  tw.floatTo(dial, get, set, 1.0f, 0.2).setEase(Ease::Linear).onComplete(note("filled"));
  EXPECT_TRUE(tw.isTweening(dial));
  EXPECT_FALSE(tw.isTweening(&obj));  // the object's own tweens only
  engine.runFrames(3);
  EXPECT_NEAR(dial->value, 0.6f, 1e-5);
  engine.runFrames(3);
  EXPECT_EQ(dial->value, 1.0f);
  EXPECT_EQ(trace, std::vector<std::string>{"filled"});
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequencePlacesAppendedJoinedAndInsertedItemsInTime) {
  GameObject& b = engine.createObject("b");
  GameObject& c = engine.createObject("c");
  // append places an item at the current end, join beside the item last appended, and insert at a
  // given time. The inserted item lies within 0.3 s and so does not move the later ones.
  tw.sequence()
      .append(tw.scale(&obj, 2.0f, 0.1).onComplete(noteFrame("scale")))          // 0 .. 0.1
      .append(tw.moveLocal(&obj, {1, 0, 0}, 0.2).onComplete(noteFrame("move")))  // 0.1 .. 0.3
      .join(tw.rotateZ(&b, 30, 0.1).onComplete(noteFrame("rotate")))             // 0.1 .. 0.2
      .insert(0.05, tw.scale(&c, 3.0f, 0.1).onComplete(noteFrame("inserted")))   // .05 .. .15
      .appendInterval(0.1)                                                       // 0.3 .. 0.4
      .appendCallback(noteFrame("callback"))                                     // 0.4
      .insertCallback(0, noteFrame("first"))
      .onComplete(noteFrame("sequence"));
  engine.runFrame();
  EXPECT_EQ(b.localRotationZ(), 0);  // a joined item waits for its place
  engine.runFrames(20);
  // A callback runs in the first frame that reaches its time: the inserted tween ends at 0.15 s,
  // four and a half frames, and reports in frame 5. "first" leads although it was added last, as
  // its place is time 0.
  EXPECT_EQ(trace, (std::vector<std::string>{"first@1", "scale@3", "inserted@5", "rotate@6",
                                             "move@9", "callback@12", "sequence@12"}));
  EXPECT_EQ(obj.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(obj.localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(c.localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, ChainedLegsEachStartFromWhereTheLastEnded) {
  tw.sequence()
      .append(tw.scale(&obj, 2.0f, 0.1).setEase(Ease::Linear))
      .append(tw.scale(&obj, 3.0f, 0.1).setEase(Ease::Linear));
  // The fourth frame is a third of the way through the second leg, from 2 to 3. Had that leg read
  // its start when it was made, it would run from 1 and be at about 1.667.
  engine.runFrames(4);
  EXPECT_NEAR(obj.localScale().x, 2 + 1 / 3.0, 1e-4);
  engine.runFrames(2);
  EXPECT_EQ(obj.localScale(), Vec3(3, 3, 3));
}

TEST_F(TweenTest, SequenceLoopsReplayItsItemsAndCallbacks) {
  int steps = 0;
  tw.sequence()
      .append(tw.moveLocal(&obj, {2, 0, 0}, 0.1).setEase(Ease::Linear))
      .appendCallback(note("mid"))
      .append(tw.moveLocal(&obj, {2, 4, 0}, 0.1).setEase(Ease::Linear))
      .setLoops(2)
      .onStepComplete([&] { ++steps; })
      .onComplete(note("done"));
  // A run takes 6 frames. In the seventh the first leg is back at its original start, (0, 0), and
  // not where the first run ended, so x is 2/3 and y is 0.
  engine.runFrames(7);  // first run over; 1/3 into the first leg again
  EXPECT_EQ(steps, 1);
  EXPECT_NEAR(obj.localPosition().x, 2 / 3.0, 1e-4);
  EXPECT_NEAR(obj.localPosition().y, 0, 1e-5);
  engine.runFrames(6);
  EXPECT_EQ(obj.localPosition(), Vec3(2, 4, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"mid", "mid", "done"}));
  EXPECT_EQ(steps, 2);

  // Yoyo: the second run plays the timeline backwards, without its callbacks.
  trace.clear();
  // The first sequence left the object at (2, 4). The yoyo sequence reads its start values from
  // here, and its way back has to end on them.
  obj.setLocalPosition({0, 0, 0});
  tw.sequence()
      .append(tw.moveLocal(&obj, {2, 0, 0}, 0.1).setEase(Ease::Linear))
      .appendCallback(note("mid"))
      .append(tw.moveLocal(&obj, {2, 4, 0}, 0.1).setEase(Ease::Linear))
      .setLoops(2, LoopType::Yoyo)
      .onComplete(note("done"));
  // Six frames forward and four back: three undo the second leg, and one takes x from 2 a third of
  // the way to 0, which is 4/3.
  engine.runFrames(10);  // back through the second leg, 1/3 of the way down the first
  EXPECT_NEAR(obj.localPosition().x, 4 / 3.0, 1e-4);
  EXPECT_NEAR(obj.localPosition().y, 0, 1e-5);
  engine.runFrames(2);
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"mid", "done"}));
}

// ---------------------------------------------------------------- control

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  GameObject& b = engine.createObject("b");
  // A plain kill calls onKill only. Killing with completion first sets the end value and calls
  // onComplete, then onKill.
  tw.moveLocal(&obj, {3, 0, 0}, 0.3).onComplete(note("a done")).onKill(note("a killed"));
  tw.moveLocal(&b, {3, 0, 0}, 0.3).setId("bar").onComplete(note("b done")).onKill(note("b killed"));
  engine.runFrames(3);
  // The position is recorded before the kill, so the later comparison shows that the tween neither
  // finished nor sprang back.
  const Vec3 at = obj.localPosition();
  EXPECT_TRUE(tw.isTweening("bar"));
  // The control calls return how many tweens they acted on.
  EXPECT_EQ(tw.kill(&obj), 1u);
  EXPECT_EQ(tw.kill("bar", true), 1u);
  EXPECT_EQ(tw.kill("bar"), 0u);  // gone already
  engine.runFrames(10);
  EXPECT_EQ(obj.localPosition(), at);
  EXPECT_EQ(b.localPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"a killed", "b done", "b killed"}));
  EXPECT_FALSE(tw.isTweening(&obj));
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftInOrder) {
  auto seq = tw.sequence()
                 .append(tw.scale(&obj, 2.0f, 0.2).onComplete(note("first")))
                 .appendCallback(note("between"))
                 .append(tw.moveLocal(&obj, {5, 0, 0}, 0.2).onComplete(note("second")))
                 .onComplete(note("sequence"));
  engine.runFrames(2);
  EXPECT_TRUE(tw.isTweening(&obj));  // through the tweens it holds
  // Both held tweens target the object, yet the result is 1: the sequence is completed as a whole
  // and counts once.
  EXPECT_EQ(tw.complete(&obj), 1u);
  // Skipping to the end must not skip callbacks: the rest of the timeline runs in its normal
  // order, the sequence's own onComplete last.
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "between", "second", "sequence"}));
  EXPECT_EQ(obj.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(obj.localPosition(), Vec3(5, 0, 0));
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenTest, PauseRewindAndRestart) {
  auto t = tw.moveLocal(&obj, {3, 0, 0}, 0.3)
               .setDelay(0.1)
               .setEase(Ease::Linear)
               .onComplete(noteFrame("done"));
  engine.runFrames(6);  // 0.1 s of delay, then 0.1 s of motion
  EXPECT_NEAR(obj.localPosition().x, 1, 1e-4);
  EXPECT_EQ(tw.pause(&obj), 1u);
  engine.runFrames(10);
  EXPECT_NEAR(obj.localPosition().x, 1, 1e-4);
  EXPECT_TRUE(t.isActive());
  EXPECT_FALSE(t.isPlaying());
  // Play goes on from where the pause left off: 3 more of the 9 moving frames take x from 1 to 2,
  // without running the delay again.
  tw.play(&obj);
  engine.runFrames(3);
  EXPECT_NEAR(obj.localPosition().x, 2, 1e-4);

  // Rewind: back to the start value, paused, the delay still to run.
  EXPECT_EQ(tw.rewind(&obj), 1u);
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  // These frames must change nothing, because rewinding also pauses; the tween waits for play().
  engine.runFrames(5);
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  t.play();
  engine.runFrames(3);  // the delay again
  EXPECT_EQ(obj.localPosition(), Vec3(0, 0, 0));
  engine.runFrames(3);
  EXPECT_NEAR(obj.localPosition().x, 1, 1e-4);

  // Restart: plays again from the start value that was read the first time.
  obj.setLocalPosition({9, 9, 0});
  const int64_t restartedAt = engine.frameCount();
  // The false leaves out the delay, so the first frame already moves x to 3 * 1/9. The motion
  // starts from the remembered 0 and not from the 9 set above, and ends 9 frames after the
  // restart.
  tw.restart(&obj, false);
  engine.runFrame();
  EXPECT_NEAR(obj.localPosition().x, 3 * kFrame / 0.3, 1e-4);  // no delay this time
  engine.runFrames(20);
  EXPECT_EQ(trace, std::vector<std::string>{"done@" + std::to_string(restartedAt + 9)});
  EXPECT_EQ(obj.localPosition(), Vec3(3, 0, 0));
}

TEST_F(TweenTest, HandlesOfFinishedTweensAreInertAndNullTargetsGiveNothing) {
  // With no duration the tween is over after one frame, and t then refers to a tween that no
  // longer exists.
  auto t = tw.scale(&obj, 2.0f, 0);
  engine.runFrame();
  EXPECT_FALSE(t.isActive());
  // Setters on a finished handle have no effect but can still be chained. The onComplete given
  // here must not run, not even through kill(true) below.
  t.setDelay(3).setLoops(-1).onComplete(note("never")).pause();
  t.restart();
  t.kill(true);
  engine.runFrames(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(tw.scale(nullptr, 2.0f, 1).isActive());
  EXPECT_FALSE(Tween().isActive());
  // A null target matches nothing; it does not stand for every tween.
  EXPECT_EQ(tw.kill(nullptr), 0u);
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, ATweenInASequenceIsControlledThroughTheSequence) {
  auto leg = tw.scale(&obj, 2.0f, 0.2);
  auto seq = tw.sequence().append(leg);
  EXPECT_TRUE(leg.isInSequence());
  // Once appended, the leg is no longer counted by itself: the sequence is the one active tween.
  EXPECT_EQ(tw.activeCount(), 1u);
  leg.kill();  // ignored: it belongs to the sequence
  EXPECT_TRUE(leg.isActive());
  // A tween belongs to one sequence at most. The second append is refused, so other stays empty
  // and ends in the next frame, while the leg stays with seq.
  auto other = tw.sequence().append(leg);  // already placed: not taken
  engine.runFrame();
  EXPECT_FALSE(other.isActive());  // empty: done at its first step
  EXPECT_EQ(tw.activeCount(), 1u);
  seq.kill();
  EXPECT_FALSE(leg.isActive());
  EXPECT_EQ(tw.activeCount(), 0u);
}

// ---------------------------------------------------------------- lifetime and re-entry

TEST_F(TweenTest, DestroyingTheObjectKillsItsTweensAndSequencesWithoutCallbacks) {
  GameObject& child = engine.createObject("child", &obj);
  auto* dial = obj.addComponent<Dial>();
  GameObject& bystander = engine.createObject("bystander");
  auto own = tw.scale(&obj, 2.0f, 0.2).onComplete(note("own")).onKill(note("own kill"));
  tw.floatTo(
        dial, [dial] { return dial->value; }, [dial](float v) { dial->value = v; }, 1, 0.2)
      .onComplete(note("dial"));
  // Only the middle item targets something under obj, yet its loss ends the whole sequence,
  // including the part that moves the bystander.
  auto seq = tw.sequence()
                 .append(tw.scale(&bystander, 2.0f, 0.1))
                 .append(tw.moveLocal(&child, {1, 0, 0}, 0.1).onComplete(note("child")))
                 .appendCallback(note("callback"))
                 .onComplete(note("sequence"))
                 .onKill(note("sequence kill"));
  auto safe = tw.moveLocal(&bystander, {1, 0, 0}, 0.2).onComplete(note("bystander"));
  engine.runFrame();
  engine.destroy(&obj);
  // Checked before another frame runs: the handles must be inactive as soon as destroy() returns.
  EXPECT_FALSE(own.isActive());
  EXPECT_FALSE(seq.isActive());
  EXPECT_TRUE(safe.isActive());
  engine.runFrames(10);
  // Neither onComplete nor onKill runs for what was destroyed, so only the tween of the surviving
  // object reports.
  EXPECT_EQ(trace, std::vector<std::string>{"bystander"});
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, TweenOfADestroyedComponentDiesAtItsNextStep) {
  auto* dial = obj.addComponent<Dial>();
  int sets = 0;
  tw.floatTo(
        dial, [dial] { return dial->value; }, [&, dial](float v) { dial->value = v, ++sets; }, 1,
        0.3)
      .onComplete(note("done"));
  engine.runFrames(2);
  // The setter writes through the dial pointer, which must not be used once the component is gone.
  // Counting the calls shows that the tween stops before calling it again.
  const int before = sets;
  engine.destroy(dial);  // only the component: the object lives on
  engine.runFrames(10);
  EXPECT_EQ(sets, before);
  EXPECT_TRUE(trace.empty());
  // The tween has to leave the manager as well, and not linger as an entry that does nothing.
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillMakeAndDestroyDuringTheStep) {
  GameObject& b = engine.createObject("b");
  GameObject& c = engine.createObject("c");
  // Declared ahead of the first tween so that its callback can refer to it, and assigned only
  // afterwards, so the victim comes later in the step.
  Tween victim;
  tw.moveLocal(&obj, {1, 0, 0}, 0.1).onComplete([&] {
    trace.push_back("first");
    victim.kill();  // ends in this very step, after this one
    // A tween without a duration that is made during a step still finishes in that frame: its note
    // is in the trace after frame 3.
    tw.scale(&obj, 5.0f, 0).onComplete(note("made and done"));
    tw.moveLocal(&c, {0, 1, 0}, 0.1).onComplete(noteFrame("made later"));
    engine.destroy(&b);
  });
  victim =
      tw.moveLocal(&obj, {1, 1, 0}, 0.1).onComplete(note("victim")).onKill(note("victim kill"));
  // Its object is destroyed by the first callback before this tween has its turn in the same
  // frame, so "b" must not show up.
  tw.scale(&b, 2.0f, 0.1).onComplete(note("b"));
  engine.runFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "victim kill", "made and done"}));
  EXPECT_EQ(obj.localScale(), Vec3(5, 5, 5));
  engine.runFrames(5);
  // Made in frame 3 with 3 frames to run, so it ends in frame 6; the step that created it does not
  // count towards its time.
  EXPECT_EQ(trace.back(), "made later@6");
  EXPECT_EQ(c.localPosition(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, KillAllFromACallbackStopsEveryOtherTween) {
  GameObject& b = engine.createObject("b");
  tw.scale(&obj, 2.0f, 0.1).onComplete([&] {
    trace.push_back("first");
    tw.killAll();
  });
  // This tween and the sequence below are due in the same frame as the first one. killAll() has to
  // reach them in the middle of the step, before their callbacks run.
  tw.scale(&b, 2.0f, 0.1).onComplete(note("second"));
  tw.sequence().appendInterval(0.1).appendCallback(note("sequence"));
  engine.runFrames(5);
  EXPECT_EQ(trace, std::vector<std::string>{"first"});
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
  // Both tweens end in frame 3. The exception must stop neither the step nor the frame, so the
  // second one still completes and leaves its note.
  tw.scale(&obj, 2.0f, 0.1).onComplete([] { throw std::runtime_error("boom"); });
  tw.moveLocal(&obj, {1, 0, 0}, 0.1).onComplete(note("after"));
  engine.runFrames(3);
  EXPECT_EQ(trace, std::vector<std::string>{"after"});
}
