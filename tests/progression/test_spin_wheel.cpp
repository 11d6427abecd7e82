// The prize wheel: the spin (only while ready), the prizes by number, the cooldown's countdown
// walk, and its catch-up after a pause, a scene change or a crash, with the clock moved either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/spin_wheel.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using C = GameConstants;

namespace {

// A key that was never written reads as 0, the same as a timer flag that is off or a stock that is
// empty.
int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

// Each test gets its own engine with two scenes, Map with the wheel and Elsewhere with nothing.
// The raw pointers below are set by build() alone, so they are null until the first open() and
// move to new objects whenever the map is built again.
class Wheel : public ::testing::Test {
 protected:
  Engine engine;
  SpinWheel* wheel = nullptr;
  GameObject* prizeBox = nullptr;
  // In minutes. build() copies it into the wheel, so a test that wants another length must set it
  // before open().
  int cooldownMinutes = 90;

  void SetUp() override {
    // A fixed starting moment. Tests shift the clock from here with move(), so no result depends
    // on the time of day they run.
    platform::localClock().set(LocalDateTime::fromParts(2026, 12, 27, 10, 0, 0, 60));
    engine.registerScene("Map", [this](Engine& e) { build(e); });
    engine.registerScene("Elsewhere", [](Engine&) {});
  }
  // Also called directly by the crash test, where it adds a second wheel without a scene load and
  // points the members at it.
  void build(Engine& e) {
    wheel = e.createObject("SpinWheel").addComponent<SpinWheel>();
    wheel->timer = cooldownMinutes;
    wheel->prize_Sprites = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"};
    GameObject& stand = e.createObject("Stand");
    wheel->wheel = &e.createObject("Wheel", &stand);
    wheel->spinButton = e.createObject("Spin", &stand).addComponent<platform::Button>();
    wheel->textForMakerTimer = e.createObject("Timer", &stand).addComponent<platform::Text>();
    prizeBox = &e.createObject("SpinWheelBox");
    wheel->ClaimingPanel = &e.createObject("Spin Wheel", prizeBox);
  }
  // The load is only requested first, then carried out by the flush. The single frame after it
  // lets the wheel take its first step, so shown() can be read right away.
  void open(std::string_view scene = "Map") {
    engine.loadScene(std::string(scene));
    engine.flushSceneChange();
    engine.runFrame();
  }
  std::string shown() const { return wheel->textForMakerTimer->text(); }
  bool timerShown() const { return wheel->textForMakerTimer->gameObject()->activeSelf(); }
  // A spin to its end, from the open dialog.
  void spinToTheEnd() {
    // A failed ASSERT in a helper leaves only the helper, so the calling test still runs on.
    ASSERT_TRUE(wheel->ready());
    wheel->spin();
    EXPECT_FALSE(wheel->spinButton->interactable());
    // The two steps bracket the end of the spin: the first stops 0.1 s short of it, the second
    // goes 0.1 s past it.
    engine.advance(SpinWheel::kSpinSeconds - 0.1);
    EXPECT_TRUE(wheel->ClaimingPanel->activeInHierarchy()) << "still turning";
    EXPECT_EQ(stored(C::isTimerRunningForSpinWheel), 0);
    engine.advance(0.2);
  }
};

TEST_F(Wheel, TheCountdownWalksDownToOneSecondAndIsReadyASecondLater) {
  open();
  EXPECT_TRUE(wheel->ready());
  EXPECT_FALSE(timerShown());
  wheel->startSpinWheelTimer();
  std::vector<std::string> seen = {shown()};
  // 90 minutes are 5400 one-second steps, so 6000 entries leave room to finish and still end the
  // loop if the wheel never becomes ready.
  while (!wheel->canSpin && seen.size() < 6000) {
    engine.advance(1);
    seen.push_back(shown());
  }
  ASSERT_TRUE(wheel->canSpin);
  EXPECT_EQ(seen.front(), "1h:30m:0");
  EXPECT_EQ(seen[1], "1h:29m:59");
  const auto at = [&](const std::string& t) { return std::find(seen.begin(), seen.end(), t); };
  // Guards the next line, which reads the entry after the one found.
  ASSERT_NE(at("1h:0m:1"), seen.end());
  EXPECT_EQ(*(at("1h:0m:1") + 1), "0h:59m:59") << "the hour rolls over";
  EXPECT_EQ(*(at("0h:1m:1") + 1), "0h:0m:59");
  // The last display stays up in the second before the wheel is ready.
  EXPECT_EQ(seen[seen.size() - 2], "0h:0m:1");
  EXPECT_EQ(stored(C::isTimerRunningForSpinWheel), 0);
  EXPECT_FALSE(timerShown());
}

TEST_F(Wheel, ASpinGrantsItsPrizeWhereItStopsAndCoolsDownAndATapMeanwhileDoesNothing) {
  open();
  const auto before = platform::prefs().snapshot();
  spinToTheEnd();
  // The test does not choose the prize; it only requires one of the eight numbers 0 to 7, as many
  // as there are prize sprites.
  const int item = wheel->itemNumber;
  ASSERT_GE(item, 0);
  ASSERT_LT(item, 8);
  EXPECT_NE(platform::prefs().snapshot(), before) << "prize " << item;
  EXPECT_EQ(wheel->wheel->localRotationZ(), 0);
  EXPECT_TRUE(wheel->spinButton->interactable());
  EXPECT_EQ(stored(C::isTimerRunningForSpinWheel), 1);
  EXPECT_EQ(shown(), "1h:30m:0");
  engine.advance(1);  // the dialog's close
  EXPECT_FALSE(wheel->ClaimingPanel->activeInHierarchy());

  EXPECT_FALSE(wheel->ready());
  // Taken while the cooldown runs. Comparing the whole store afterwards rules out a prize, and
  // also any save made by the countdown while those seconds pass.
  const auto cooling = platform::prefs().snapshot();
  wheel->spin();
  engine.advance(SpinWheel::kSpinSeconds + 0.1);
  EXPECT_EQ(wheel->wheel->localRotationZ(), 0);
  EXPECT_EQ(platform::prefs().snapshot(), cooling);
}

// Sets the number by hand and calls the grant directly, without a spin. The calls follow one
// another with no wait, so the grant itself must not depend on the cooldown.
TEST_F(Wheel, EachPrizeNumberAddsToItsStock) {
  struct Case {
    int item;
    const char* key;
    int added;
  };
  const Case cases[] = {
      {0, "NumberOfExtraVailableCustomers", 2},     {1, "TotalNumberOFAutoServeCustomerBoosts", 1},
      {2, "NumberOfExtraVailableTimeInSeconds", 2}, {3, "NumberOfSecondChanceAvailable", 2},
      {4, "TotalNumberOFDoubleCoinsBoosts", 1},     {5, "TotalNumberOFInstantBoosts", 1},
      {6, "TotalNumberOFNoBurnBoosts", 1},          {7, "TotalNumberOFCustomersBoosts", 1},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int before = stored(c.key);
    wheel->itemNumber = c.item;
    wheel->AssignItemToUser();
    EXPECT_EQ(stored(c.key), before + c.added);
  }
  // An unknown number grants nothing, but the wheel is set back and the dialog closes.
  const auto all = platform::prefs().snapshot();
  wheel->itemNumber = 9;
  // The panel is opened and the wheel turned first, so the checks below see a real change. No time
  // is advanced, so both must happen within the call.
  wheel->ClaimingPanel->setActive(true);
  wheel->wheel->setLocalRotationZ(40);
  wheel->AssignItemToUser();
  EXPECT_EQ(platform::prefs().snapshot(), all);
  EXPECT_EQ(wheel->wheel->localRotationZ(), 0);
  EXPECT_FALSE(wheel->ClaimingPanel->activeInHierarchy());
}

TEST_F(Wheel, LeavingTheMapWithTenMinutesLeftAndComingBackFourLaterShowsSix) {
  cooldownMinutes = 10;
  open();
  wheel->startSpinWheelTimer();
  open("Elsewhere");
  // Of the 600 seconds, 240 pass away from the map and one was already begun, which leaves 359:
  // 0h:5m:59.
  platform::localClock().move(240);
  open();
  // The second the countdown had begun when the map was left is counted too.
  EXPECT_EQ(shown(), "0h:5m:59");
}

TEST_F(Wheel, ACrashRightAfterTheStartStillCoolsDownInFull) {
  open();
  wheel->startSpinWheelTimer();
  // The full 5400 seconds are saved by the start itself, which is what lets the cooldown survive
  // without a later save.
  EXPECT_EQ(stored(C::spinWheelTimeToStore), 90 * 60);
  // No pause and no scene change before the next launch's wheel reads what the start stored.
  build(engine);
  engine.runFrame();
  EXPECT_EQ(shown(), "1h:30m:0");
}

TEST_F(Wheel, AClockMovedBackNeverLengthensTheCooldownAndOneMovedOnEndsIt) {
  open();
  wheel->startSpinWheelTimer();
  engine.advance(600);
  const int before = wheel->secondsLeft();
  engine.pauseApplication(true);
  // About 4800 seconds are left here. Taking the hour moved back as negative time away would give
  // about 8400.
  platform::localClock().move(-3600);
  engine.pauseApplication(false);
  engine.runFrame();
  // Neither longer nor shorter: the second is the countdown's own first step after the resume.
  EXPECT_NEAR(wheel->secondsLeft(), before, 1);

  open("Elsewhere");
  platform::prefs().setInt(C::spinWheelTimeToStore, 999999);  // an edited save
  // The saved moment now lies a day ahead, so no time away can be counted, and the 999999 seconds
  // must be cut to the cooldown's 5400.
  platform::localClock().move(-86400);
  open();
  EXPECT_EQ(shown(), "1h:30m:0") << "whatever the stored seconds say, a full cooldown at most";

  engine.pauseApplication(true);
  // 7200 seconds away are more than the 5400 left. The display stops at zero instead of going
  // below, and the wheel is ready one countdown step later.
  platform::localClock().move(2 * 3600);
  engine.pauseApplication(false);
  engine.runFrame();
  EXPECT_EQ(shown(), "0h:0m:0");
  engine.advance(1);
  EXPECT_TRUE(wheel->ready());
}

TEST_F(Wheel, ADamagedClockReadingCountsNoTimeAway) {
  platform::prefs().setInt(C::isTimerRunningForSpinWheel, 1);
  // Text that is no number, so the time away cannot be worked out. The stored 125 seconds then
  // stand untouched and show as 2 minutes 5.
  platform::prefs().setString(C::spinWheelTimeInMiliSecondsToStore, "soon");
  platform::prefs().setInt(C::spinWheelTimeToStore, 125);
  open();
  EXPECT_EQ(shown(), "0h:2m:5");
}

}  // namespace
