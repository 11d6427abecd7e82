// The level screen's counters: the clock (or customers-left counter), the target bar, the target
// panel and the combo meter, driven on virtual time in a small scene.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "kitchen/combo.h"
#include "kitchen/rescue_items.h"
#include "kitchen/table.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// The level run without its level start: the tests drive the counters themselves.
class QuietTable : public Table {
 public:
  void start() override {}
};

class RecordingTutorial : public Tutorial {
 public:
  // Keeps the ids in the order they were sent instead of acting on them, so a test can also show
  // that none was sent.
  std::vector<std::string> steps;
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
};

Text* addText(Engine& e, GameObject& parent, const std::string& name) {
  return e.createObject(name, &parent).addComponent<Text>();
}

class HudTest : public ::testing::Test {
 protected:
  Engine engine;
  QuietTable* table = nullptr;
  UiMAnager* ui = nullptr;
  RecordingTutorial* tutorial = nullptr;
  TimerOrCustomer* clock = nullptr;
  TargetedScript* bar = nullptr;
  Combo* combo = nullptr;

  void SetUp() override {
    // The objects are created and wired between beginBuild() and endBuild(), and the first frame
    // runs only afterwards, when the references between them are in place.
    engine.beginBuild();
    table = engine.createObject("Table").addComponent<QuietTable>();
    tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    GameObject& canvas = engine.createObject("Canvas");
    ui = canvas.addComponent<UiMAnager>();
    ui->table = table;
    // The link is needed both ways: the clock knows only the interface, and its time-out travels
    // from there to the table.
    table->uiManager = ui;
    ui->targetShowingText = addText(engine, canvas, "TargetShowingText");

    GameObject& counter = engine.createObject("Counter", &canvas);
    clock = counter.addComponent<TimerOrCustomer>();
    clock->uiManager = ui;
    clock->textOfTask = addText(engine, counter, "Number");
    clock->customerOfTimer = engine.createObject("Icon", &counter).addComponent<Image>();
    // Indexed by the mode given to setTargetIconAndText(): 0 counts seconds, 1 counts customers.
    clock->customerOrTimerSprite = {"clockIcon", "customersIcon"};
    // What addSecondsTime() adds: 12 seconds left become 52.
    clock->timeToAdd = 40;
    ui->timerOrCustomer = clock;

    GameObject& target = engine.createObject("TargetBar", &canvas);
    bar = target.addComponent<TargetedScript>();
    bar->uiManager = ui;
    bar->targetTotalText = addText(engine, target, "Total");
    bar->targetCurrentText = addText(engine, target, "Current");
    bar->targetedIcon = engine.createObject("TaskIcon", &target).addComponent<Image>();
    bar->sideTargetImage = engine.createObject("SideIcon", &target).addComponent<Image>();
    bar->fillBar = engine.createObject("Fill", &target).addComponent<Image>();
    bar->targetIconSprite = {"coinsIcon", "dishesIcon", "likesIcon"};
    bar->sideTargetSprites = {"noSide", "noAngry", "noBurn", "noBin"};
    ui->targetedScript = bar;

    GameObject& meter = engine.createObject("Combo", &canvas);
    combo = meter.addComponent<Combo>();
    combo->uiManager = ui;
    // The window before any light is on. Each new light adds 2 seconds, so five lights give 3 + 5
    // * 2 = 13.
    combo->comboTimer = 3;
    combo->animateCircle = engine.createObject("Circle", &meter).addComponent<Image>();
    // The number of lights also caps the combo number: with five of them it stops at 4.
    for (int i = 0; i < 5; ++i) {
      GameObject& light = engine.createObject("Light" + std::to_string(i), &meter);
      light.setActive(false);
      combo->comboCounterImages.push_back(light.addComponent<Image>());
    }
    ui->combo = combo;
    engine.endBuild();
    engine.runFrame();
  }

  std::string shownCount() const { return clock->textOfTask->text(); }
  int lightsOn() const {
    int on = 0;
    for (const auto& light : combo->comboCounterImages) on += light->gameObject()->activeSelf();
    return on;
  }
};

// ---------------------------------------------------------------- the clock

TEST_F(HudTest, ClockTicksOnceASecondOnGameTimeAndEndsTheLevelAtZero) {
  clock->setTargetIconAndText(0, 60);
  EXPECT_EQ(shownCount(), "60");
  EXPECT_EQ(clock->customerOfTimer->sprite(), "clockIcon");

  clock->runClock();
  EXPECT_TRUE(clock->isTimeRunning);
  // A tick comes after a full second: at 0.9 the text still shows the start value, and the next
  // tenth brings it to 59.
  engine.advance(0.9);
  EXPECT_EQ(shownCount(), "60");
  engine.advance(0.1);
  EXPECT_EQ(shownCount(), "59");

  // A dialog holds game time: the clock stands still.
  engine.setTimeScale(0);
  engine.advance(10);
  EXPECT_EQ(shownCount(), "59");
  engine.setTimeScale(1);

  engine.advance(58);
  EXPECT_EQ(shownCount(), "1");
  EXPECT_FALSE(table->isTimeOut);
  engine.advance(1);
  EXPECT_EQ(shownCount(), "0");
  EXPECT_EQ(clock->totalToDecrease, 0);
  EXPECT_FALSE(clock->isTimeRunning);
  EXPECT_TRUE(table->isTimeOut) << "the time-out reaches the level run through the interface";

  engine.advance(3);
  EXPECT_EQ(shownCount(), "0") << "the clock stops at 0";
}

TEST_F(HudTest, RestartingTheClockKeepsOneSequenceAndDropsThePartSecond) {
  clock->setTargetIconAndText(0, 30);
  clock->runClock();
  // Half a second passes and is then thrown away by the restart. Were it kept, the count would
  // fall to 29 within the 0.9 seconds below; were two clocks running, it would fall twice as fast.
  engine.advance(0.5);
  clock->resumeClockTime();  // the pause dialog closes
  clock->runClock();
  engine.advance(0.9);
  EXPECT_EQ(shownCount(), "30");
  engine.advance(0.1);
  EXPECT_EQ(shownCount(), "29") << "exactly one clock runs";
  engine.advance(2);
  EXPECT_EQ(shownCount(), "27");
}

TEST_F(HudTest, CustomersSentLowerTheSecondsOnlyWhileTheClockIsStopped) {
  clock->setTargetIconAndText(0, 30);
  clock->subtractCustomer();
  clock->subtractCustomer();
  EXPECT_EQ(shownCount(), "28");

  clock->runClock();
  clock->subtractCustomer();
  // With the clock running, time alone lowers the count, so this customer changes nothing and the
  // 28 stays.
  EXPECT_EQ(clock->totalToDecrease, 28);

  clock->stopTime();
  EXPECT_FALSE(clock->isTimeRunning);
  engine.advance(3);
  EXPECT_EQ(shownCount(), "28");
  clock->subtractCustomer();
  EXPECT_EQ(shownCount(), "27");

  // A hidden counter has no running clock, whatever the flag said.
  clock->runClock();
  clock->gameObject()->setActive(false);
  // The count drops from 27 to 26 although runClock() was just called: on a hidden counter
  // subtractCustomer() clears the running flag and counts the customer.
  clock->subtractCustomer();
  EXPECT_EQ(shownCount(), "26");
  EXPECT_FALSE(clock->isTimeRunning);
}

TEST_F(HudTest, CustomersModeCountsSendsDownToZeroAndNeverRuns) {
  clock->setTargetIconAndText(1, 8);
  EXPECT_EQ(shownCount(), "8");
  EXPECT_EQ(clock->customerOfTimer->sprite(), "customersIcon");
  // In customers mode runClock() leaves the flag off, so the five seconds that follow take nothing
  // away.
  clock->runClock();
  EXPECT_FALSE(clock->isTimeRunning);
  engine.advance(5);
  EXPECT_EQ(shownCount(), "8");

  for (int i = 0; i < 8; ++i) clock->subtractCustomer();
  EXPECT_EQ(shownCount(), "0");
  clock->subtractCustomer();
  EXPECT_EQ(shownCount(), "0") << "the count never goes below zero";
  // Only a clock that runs out raises the time-out; a customer count at zero does not.
  EXPECT_FALSE(table->isTimeOut);

  // Raises the count by 4, whatever its name says, and leaves the text alone. The next customer
  // then shows 4 - 1 = 3.
  clock->decreaseCustomer();  // four extra customers bought
  EXPECT_EQ(clock->totalToDecrease, 4);
  EXPECT_EQ(shownCount(), "0") << "the text changes with the next customer sent";
  clock->subtractCustomer();
  EXPECT_EQ(shownCount(), "3");
}

TEST_F(HudTest, ExtraTimeStopsTheClockAndShowsAtTheNextTick) {
  clock->setTargetIconAndText(0, 13);
  clock->runClock();
  engine.advance(1);
  ASSERT_EQ(shownCount(), "12");

  clock->addSecondsTime();
  // Adding time stops the clock, so the 52 seconds stay untouched until someone starts it again.
  // The text still says 12 and jumps to 51 at the first tick after that.
  EXPECT_FALSE(clock->isTimeRunning);
  EXPECT_EQ(clock->totalToDecrease, 52);
  engine.advance(3);
  EXPECT_EQ(shownCount(), "12");

  ui->runClock();  // the restarted schedule starts the clock
  engine.advance(1);
  EXPECT_EQ(shownCount(), "51");
}

// ---------------------------------------------------------------- the target bar

TEST_F(HudTest, TargetBarSetsUpIconsTextsAndTheSideTargetStep) {
  // The arguments are the task, the target and the side target. The side target picks the sprite
  // and also ends the id sent to the tutorial, so 2 gives "noBurn" and an id ending in 2.
  bar->setTargetIconAndText(0, 150, 2);
  EXPECT_EQ(bar->targetedIcon->sprite(), "coinsIcon");
  EXPECT_TRUE(bar->sideTargetImage->gameObject()->activeSelf());
  EXPECT_EQ(bar->sideTargetImage->sprite(), "noBurn");
  EXPECT_EQ(bar->targetTotalText->text(), "/150");
  EXPECT_EQ(bar->targetCurrentText->text(), "0");
  EXPECT_FLOAT_EQ(bar->fillBar->fillAmount(), 0);
  EXPECT_EQ(ui->targetShowingText->text(), "150") << "the target panel shows the target";
  EXPECT_EQ(tutorial->steps, std::vector<std::string>{"UseForSidetutprial2"});

  tutorial->steps.clear();
  bar->setTargetIconAndText(2, 5, 0);
  EXPECT_EQ(bar->targetedIcon->sprite(), "likesIcon");
  EXPECT_FALSE(bar->sideTargetImage->gameObject()->activeSelf());
  EXPECT_TRUE(tutorial->steps.empty());
}

TEST_F(HudTest, TargetBarFillsByProgressAndIsFullFromTheTargetOn) {
  bar->setTargetIconAndText(0, 150, 0);
  struct Case {
    int amount;
    float fill;
  };
  // The amount is the total reached so far, not an addition: 30 after 300 brings the bar back to
  // 30 / 150 = 0.2. Twice the target would be 2.0 and is held at 1.
  for (const Case& c : {Case{75, 0.5f}, Case{150, 1.0f}, Case{300, 1.0f}, Case{30, 0.2f}}) {
    bar->addToTarget(c.amount);
    // The fill moves to its new value over time, so it is read only after 0.2 seconds. The icon's
    // scale is back at 1 a little later, after 0.3.
    engine.advance(0.2);
    EXPECT_NEAR(bar->fillBar->fillAmount(), c.fill, 1e-4) << c.amount;
    EXPECT_EQ(bar->targetCurrentText->text(), std::to_string(c.amount));
    EXPECT_EQ(bar->targetCurrent, c.amount);
  }
  EXPECT_EQ(bar->targetTotalText->text(), "/150");
  engine.advance(0.1);
  EXPECT_FLOAT_EQ(bar->targetedIcon->gameObject()->localScale().x, 1.0f);
}

TEST_F(HudTest, TargetBarWithoutAPositiveTargetDoesNotDivideByZero) {
  // A level with no positive target never sets the bar up; the run still books coins into it.
  bar->addToTarget(40);
  engine.advance(0.2);
  EXPECT_TRUE(std::isfinite(bar->difference));
  EXPECT_FLOAT_EQ(bar->fillBar->fillAmount(), 1.0f) << "nothing to fall short of: a full bar";
  EXPECT_EQ(bar->targetCurrentText->text(), "40");

  // The same must hold when the bar is set up with a target of 0 and the progress is 0 too, which
  // would otherwise be zero divided by zero.
  bar->setTargetIconAndText(0, 0, 0);
  bar->addToTarget(0);
  engine.advance(0.2);
  EXPECT_TRUE(std::isfinite(bar->difference));
  EXPECT_FLOAT_EQ(bar->fillBar->fillAmount(), 1.0f);
}

TEST_F(HudTest, TargetPanelKeepsItsParentOnTheRescueTutorialLevels) {
  engine.beginBuild();
  GameObject& holder = engine.createObject("TargetHolder");
  GameObject& panel = engine.createObject("TargetPanel", &holder);
  auto* script = panel.addComponent<TargetShowigScript>();
  auto* rescue = engine.createObject("Rescue").addComponent<CoolCandiesManager>();
  engine.endBuild();
  engine.runFrame();
  ASSERT_EQ(CoolCandiesManager::instance.get(), rescue);

  rescue->isCupCakeTutorialLevel = true;
  // Hides the panel itself in both cases. Its parent goes with it only when the rescue manager
  // does not report a tutorial level, so the holder stays on here.
  script->HidePanel();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(holder.activeSelf());
  EXPECT_TRUE(platform::logContains("CupCake or candies Level .."));

  rescue->isCupCakeTutorialLevel = false;
  // Only the panel needs turning on again, as the holder was left on by the first call.
  panel.setActive(true);
  script->HidePanel();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(holder.activeSelf());
}

// ---------------------------------------------------------------- the combo

TEST_F(HudTest, ComboChainGrowsItsWindowTwoSecondsPerLight) {
  EXPECT_FLOAT_EQ(combo->timeToIncrease, 3);
  // Serves at 0, 4 and 8 s: windows of 5, 7 and 9 s keep one chain.
  EXPECT_EQ(combo->doComboOn(10), 0);
  // The first light adds its 2 seconds at once, 3 + 2 = 5. doComboOn() returns the light's index,
  // counted from 0, while comboCounter holds how many are on: 2 and 3 after the third serve.
  EXPECT_FLOAT_EQ(combo->timeToIncrease, 5);
  engine.advance(4);
  EXPECT_EQ(combo->doComboOn(10), 1);
  engine.advance(4);
  EXPECT_EQ(combo->doComboOn(10), 2);
  EXPECT_EQ(combo->comboCounter, 3);
  EXPECT_EQ(lightsOn(), 3);
  EXPECT_FLOAT_EQ(combo->timeToIncrease, 9);

  // Each serve starts the window afresh, so the 9 seconds run from the last one: the chain is
  // alive at 8.9 and gone at 9.1, with the lights out and the window back at 3.
  engine.advance(8.9);
  EXPECT_EQ(combo->comboCounter, 3);
  engine.advance(0.2);
  EXPECT_EQ(combo->comboCounter, 0);
  EXPECT_EQ(lightsOn(), 0);
  EXPECT_FLOAT_EQ(combo->timeToIncrease, 3);

  // A serve at 0 and the next at 6 s: the 5 s window ran out, a new chain starts.
  combo->doComboOn(10);
  engine.advance(6);
  EXPECT_EQ(combo->comboCounter, 0);
  EXPECT_EQ(combo->doComboOn(10), 0);
  EXPECT_EQ(combo->comboCounter, 1);
}

TEST_F(HudTest, ComboNumberStopsAtTheLastLight) {
  std::vector<int> numbers;
  for (int i = 0; i < 7; ++i) numbers.push_back(combo->doComboOn(5));
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 4, 4}));
  EXPECT_EQ(lightsOn(), 5);
  EXPECT_FLOAT_EQ(combo->timeToIncrease, 13) << "the window stops growing at the last light";
  EXPECT_FLOAT_EQ(combo->animateCircle->fillAmount(), 1);
  // Half of the 13 second window, so the circle stands at half.
  engine.advance(6.5);
  EXPECT_NEAR(combo->animateCircle->fillAmount(), 0.5, 0.01) << "the circle counts the window down";
  engine.setTimeScale(0);
  engine.advance(20);
  EXPECT_EQ(combo->comboCounter, 5) << "the window waits while the game is paused";
}

TEST_F(HudTest, ComboCoinsPayThePriceTimesUpToTheChainLengthLessOne) {
  // The bonus is random; the fixed seed makes sure that the check for all five multiples at the
  // end gives the same answer on each run.
  platform::random().seed(7);
  std::set<int> multiples;
  int before = 0;
  for (int chain = 0; chain < 40; ++chain) {
    for (int serve = 1; serve <= 5; ++serve) {
      combo->doComboOn(3);
      // comboCoins adds up over all chains, so the bonus of one serve is the difference to the
      // total before it. At a price of 3 the fifth serve adds 0, 3, 6, 9 or 12.
      const int added = combo->comboCoins - before;
      before = combo->comboCoins;
      ASSERT_EQ(added % 3, 0);
      ASSERT_GE(added / 3, 0);
      ASSERT_LE(added / 3, serve - 1) << "serve " << serve << " of a chain";
      if (serve == 5) multiples.insert(added / 3);
    }
    // Longer than the largest window of 13 seconds, so the next chain starts from the first light.
    engine.advance(14);  // the chain runs out; the coins stay
    ASSERT_EQ(combo->comboCounter, 0);
  }
  EXPECT_EQ(multiples, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(combo->getComboCoins(), before);
  EXPECT_EQ(ui->getComboCoins(), before);
}

TEST_F(HudTest, ComboWindowEndsEvenWithoutACircle) {
  // The circle only displays the window. With two lights on, the window is 3 + 2 * 2 = 7 seconds,
  // and the chain must end at 7.1 without the image as well.
  combo->animateCircle.reset();
  combo->doComboOn(4);
  combo->doComboOn(4);
  engine.advance(7.1);
  EXPECT_EQ(combo->comboCounter, 0);
  EXPECT_EQ(lightsOn(), 0);
}

}  // namespace
