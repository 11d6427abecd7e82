// The debug panels: absent and unwired in a player's build; in a debug build one tap runs every
// flagged action in order; the level never goes below 0 and an unreadable start date is logged.
#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/debug_panels.h"

using platform::Engine;
using platform::GameObject;
using platform::PrefStore;

namespace {

class DebugPanelTest : public ::testing::Test {
 protected:
  // The debug switch belongs to the process-wide device, so a test that turns it on must not leave
  // it on for the next.
  void TearDown() override { platform::device().debugBuild = false; }
  // The flags and the button are set before the frame runs, because the script reads them when it
  // starts; setting them later would leave the button unwired.
  TestingScript* makeButton(bool inc, bool dec, bool energy) {
    GameObject& o = engine.createObject("Debug");
    auto* script = o.addComponent<TestingScript>();
    script->button = o.addComponent<platform::Button>();
    script->isInc = inc;
    script->isDec = dec;
    script->isEnrg = energy;
    engine.runFrame();
    return script;
  }
  PrefStore store;
  Engine engine{&store};
};

TEST_F(DebugPanelTest, APlayersBuildHidesTheButtonAndWiresNothing) {
  TestingScript* script = makeButton(true, false, true);
  EXPECT_FALSE(script->gameObject()->activeSelf());
  // The handler is called directly because the button is hidden. The missing key then proves that
  // no action was attached.
  script->button->onTap();
  EXPECT_FALSE(store.hasKey("LevelNumber"));
}

TEST_F(DebugPanelTest, ATapRunsEveryFlaggedActionInOrder) {
  platform::device().debugBuild = true;
  store.setInt("LevelNumber", 7);
  store.setInt("TotalEnergyOfTheGame", 1);
  TestingScript* script = makeButton(true, true, true);
  EXPECT_TRUE(script->gameObject()->activeSelf());
  script->button->onTap();
  // Up to 8 (the keys follow), then back down to 7; the energy refilled.
  EXPECT_EQ(store.getInt("LevelNumber", -1), 7);
  // The decrement lowers LevelNumber alone: it goes 7, 8, 7, while this key keeps the 8 written on
  // the way up.
  EXPECT_EQ(store.getInt("KeyValueOfResturent", -1), 8);
  EXPECT_EQ(store.getInt("TotalEnergyOfTheGame", -1), 5);
  store.setInt("TotalEnergyOfTheGame", 2);
  // Energy is refilled only when low: 1 became 5 above, but 2 is left as it is.
  TestingScript::IncrimentEnergy();
  EXPECT_EQ(store.getInt("TotalEnergyOfTheGame", -1), 2);
}

TEST_F(DebugPanelTest, TheLevelNeverGoesBelowZero) {
  // Starting from 1, the first call reaches 0 and the second must stay there; starting from 0,
  // both must.
  for (int start : {0, 1}) {
    store.setInt("LevelNumber", start);
    TestingScript::LevelNumberDecriment();
    TestingScript::LevelNumberDecriment();
    EXPECT_EQ(store.getInt("LevelNumber", -1), 0);
  }
}

TEST_F(DebugPanelTest, TheChallengeCountersGrowByAHundredAndTheTimeSpanSurvivesABadDate) {
  store.setInt("ServeDonuts", 5);
  platform::clearLogHistory();
  // The burger action raises the "ServeDonuts" counter, 5 + 100 = 105, while the crab counter
  // starts from nothing and reaches 100.
  debug_panels::testing::AddBurger();
  debug_panels::testing::AddCrab();
  EXPECT_EQ(store.getInt("ServeDonuts", 0), 105);
  EXPECT_TRUE(platform::logContains("number of Crab served is :100"));

  // With no "abc1" stored yet, the time span is 0 rather than an error.
  debug_panels::Testing::Starta();
  EXPECT_TRUE(platform::logContains("Time Spend is: 0"));
  store.setString("abc1", "not a date");
  debug_panels::Testing::Starta();
  EXPECT_TRUE(platform::logContains("\"abc1\" holds no date"));
}

}  // namespace
