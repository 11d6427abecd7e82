// The interface effects on game time: the flip-book's passes, the typewriter's end, the blink
// restarting from its first picture, the pulses' random starts, and a pause halting them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "shell/interface_effects.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::PrefStore;

namespace {

// The tests build effect components on bare objects and set their public fields. They then move
// game time by hand with runFrame or advance, so what an image, text or scale shows at a chosen
// moment can be compared exactly. The moment an effect starts matters: the flip-book starts with
// the first frame, while the typewriter and the blink start as soon as their object is activated,
// so their fields must be filled before that. The parallax test needs no time at all, since it
// calls MoveBg itself.
class EffectsTest : public ::testing::Test {
 protected:
  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the store outlives the engine.
  PrefStore store;
  Engine engine{&store};
};

TEST_F(EffectsTest, TheFlipBookBeginsAtItsSecondPictureAndPausesAfterEachPass) {
  GameObject& o = engine.createObject("Flames");
  Image* image = o.addComponent<Image>("none");
  auto* book = o.addComponent<AnimScript>();
  book->animImages = {"f0", "f1", "f2"};
  book->delaytimeBetweenImageSwaping = 0.1f;
  engine.runFrame();  // the book starts with the first frame
  std::vector<std::string> shown;
  // Nine steps cover two whole cycles of four, f1 f2 f2 f0, and the first step of a third, so the
  // pause is seen to recur.
  for (int step = 0; step < 9; ++step) {
    engine.advance(0.1);
    shown.push_back(image->sprite());
  }
  // A repeated picture is the pass's closing step.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"f1", "f2", "f2", "f0", "f1", "f2", "f2", "f0", "f1"}));
}

TEST_F(EffectsTest, TheTypewriterWritesOneCharacterAtATimeAndKeepsAFirstStringAlone) {
  struct Case {
    bool secondText;
    double after;
    const char* text;
  };
  // At 0.1 s a character, 0.25 s gives H at 0, e at 0.1 and l at 0.2. With a second text, "Hello"
  // is complete at about 0.4 s and still stands at 0.6; a single "B" at 3.55 s puts the start of
  // the second string about three seconds later.
  const Case cases[] = {{false, 0.25, "Hel"},
                        {false, 10, "Hello"},
                        {true, 0.6, "Hello"},
                        {true, 3.55, "B"},
                        {true, 10, "Bye"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.secondText) + " " + std::to_string(c.after));
    GameObject& o = engine.createObject("Story");
    // Held inactive until the strings and the delay are set, because activation writes the first
    // character without waiting for a frame.
    o.setActive(false);
    auto* text = o.addComponent<platform::Text>("placeholder");
    auto* writer = o.addComponent<Others::UiTextTypeWriter>();
    writer->firstString = "Hello";
    writer->secondString = "Bye";
    writer->secondText = c.secondText;
    writer->textPlayDelay = 0.1f;
    o.setActive(true);
    EXPECT_EQ(text->text(), "H");  // the first character at once
    engine.advance(c.after);
    EXPECT_EQ(text->text(), c.text);
    engine.destroy(&o);
    engine.runFrame();
  }
}

TEST_F(EffectsTest, ABlinkShownAgainStartsFromItsFirstPicture) {
  GameObject& o = engine.createObject("Blink");
  Image* image = o.addComponent<Image>("none");
  auto* blink = o.addComponent<BlinkAnim>();
  blink->images = {"on", "off"};
  blink->timetoBlink = 0.5f;
  // The component was added to an active object before it had pictures; switching the object off
  // and on begins a run that has them.
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(image->sprite(), "on");
  engine.advance(0.5);
  EXPECT_EQ(image->sprite(), "off");
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(image->sprite(), "on");
  engine.advance(0.5);
  EXPECT_EQ(image->sprite(), "on");  // the flag was still set: this step clears it
  engine.advance(0.5);
  EXPECT_EQ(image->sprite(), "off");
}

TEST_F(EffectsTest, PulsesThatAppearTogetherStartAtDifferentMomentsAndAPauseHaltsThem) {
  // A fixed seed makes the four delays repeatable, so the check that they all differ cannot fail
  // by chance.
  platform::random().seed(5);
  std::vector<DotweenCustomAnimation*> pulses;
  std::set<float> delays;
  for (int i = 0; i < 4; ++i) {
    auto* p =
        engine.createObject("Pulse " + std::to_string(i)).addComponent<DotweenCustomAnimation>();
    EXPECT_FLOAT_EQ(p->Anim_Duration, 0.35f);
    EXPECT_GE(p->_randomDelay, 0);
    EXPECT_LE(p->_randomDelay, 0.7f);
    EXPECT_FLOAT_EQ(p->gameObject()->localScale().x, 0.5f);
    delays.insert(p->_randomDelay);
    pulses.push_back(p);
  }
  EXPECT_EQ(delays.size(), 4u);
  // Each reaches its full size 0.35 s after its own wait.
  DotweenCustomAnimation* p = pulses.front();
  // The wait, the 0.35 s of growth and 0.04 s of margin for whole frames; the tolerance of 0.05
  // allows for shrinking that has just begun.
  engine.advance(p->_randomDelay + 0.35 + 0.04);
  EXPECT_NEAR(p->gameObject()->localScale().x, 1.0f, 0.05f);
  engine.setTimeScale(0);
  const float held = p->gameObject()->localScale().x;
  engine.advance(2);
  EXPECT_FLOAT_EQ(p->gameObject()->localScale().x, held);
  engine.setTimeScale(1);
  // Part of the shrinking was done before the pause, so 0.75 s more is enough to come near the
  // starting 0.5; the limit of 0.6 leaves room for the next growth to begin.
  engine.advance(0.75);
  EXPECT_LT(p->gameObject()->localScale().x, 0.6f);  // shrunk back over 0.75 s
}

TEST_F(EffectsTest, TheParallaxBarsFollowTheRoadBar) {
  GameObject& o = engine.createObject("Background");
  auto* bg = o.addComponent<BgHandler>();
  auto* road = engine.createObject("Road").addComponent<platform::Scrollbar>();
  auto* middle = engine.createObject("Middle").addComponent<platform::Scrollbar>();
  auto* back = engine.createObject("Back").addComponent<platform::Scrollbar>();
  bg->roadBgScrollerBar = road;
  bg->middleBgScrollerBar = middle;
  bg->backScrollerBar = back;
  // With the road at 0.5, the middle bar takes 0.7 of its value and the back bar 0.56, so the
  // farther layer moves less.
  road->setValue(0.5f);
  bg->MoveBg();
  EXPECT_FLOAT_EQ(middle->value(), 0.35f);
  EXPECT_FLOAT_EQ(back->value(), 0.28f);
}

}  // namespace
