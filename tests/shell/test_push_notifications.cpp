// Reminder notifications: the session scheduler's seven-day table, the day counters, the platform
// scheduler on pause and resume, the clearing, and the switch that keeps it all off by default.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/notifications.h"
#include "platform/prefs.h"
#include "shell/preferences.h"
#include "shell/push_notifications.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using platform::PrefStore;
using PushNotifications::AndroidPushNotificationManager;
using PushNotifications::kDayMs;
using PushNotifications::NotificationScript;
using Reminder = NotificationScript::Reminder;

namespace {

const LocalDateTime kNow = LocalDateTime::fromParts(2026, 12, 27, 10, 0, 0, 60);

TEST(ReminderSchedule, EachDayOfTheCycleFiresAtItsNextTurnAndTheLastAfterFifteenDays) {
  struct Case {
    int d;
    std::vector<int> days;  // ids 1, 2, 3, 4, 5, 7, 8
  };
  const std::vector<Case> cases = {
      {1, {7, 1, 2, 3, 4, 6, 15}},  // day 1 itself comes round again in a week
      {7, {1, 2, 3, 4, 5, 7, 15}},
      {4, {4, 5, 6, 7, 1, 3, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day counter " + std::to_string(c.d));
    const auto schedule = NotificationScript::schedule(c.d);
    const std::vector<int> wantIds = {1, 2, 3, 4, 5, 7, 8};
    for (size_t i = 0; i < schedule.size(); ++i) {
      EXPECT_EQ(schedule[i].id, wantIds[i]);
      EXPECT_EQ(schedule[i].text, int(i));  // id 7 says notification_6, id 8 notification_7
      EXPECT_EQ(schedule[i].delayMs, c.days[i] * kDayMs);
    }
  }
}

class RemindersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::reset();
    platform::notifications().reset();
    platform::localClock().set(kNow);
  }
  void TearDown() override {
    engine.reset();
    Preferences::reset();
    platform::notifications().reset();
  }
  // One run: the platform scheduler, and the session counter with its scheduler under it.
  void launch(int isNotifications, int storedSessions) {
    store.setInt("is_notifications", isNotifications);
    store.setInt("session_count", storedSessions);
    engine.emplace(&store);
    Preferences::Instance();
    engine->beginBuild();
    android = engine->createObject("Android").addComponent<AndroidPushNotificationManager>();
    GameObject& sessions = engine->createObject("Sessions");
    GameObject& child = sessions.addChild("Script");
    child.setActive(false);
    script = child.addComponent<NotificationScript>();
    sessions.addComponent<QuorvoSdk::Scripts::PushNotificationManager>()->notificationScript =
        script;
    engine->endBuild();
    engine->runFrame();
  }
  std::vector<std::string> channelsOf() const {
    std::vector<std::string> out;
    for (const auto& n : platform::notifications().scheduled()) out.push_back(n.channel);
    return out;
  }

  PrefStore store;
  std::optional<Engine> engine;
  AndroidPushNotificationManager* android = nullptr;
  NotificationScript* script = nullptr;
};

TEST_F(RemindersTest, SwitchedOffNothingIsScheduledAndTheCountersStayWhileTheClearingRuns) {
  launch(0, 1);
  ASSERT_TRUE(script->gameObject()->activeInHierarchy());  // the second session
  engine->pauseApplication(true);
  engine->pauseApplication(false);
  engine->quitApplication();
  EXPECT_TRUE(platform::notifications().scheduled().empty());
  EXPECT_FALSE(store.hasKey("dayPassed"));
  EXPECT_FALSE(store.hasKey("dayPassedAndroid"));

  platform::notifications().send("push", "t", "x", kNow);
  engine->advance(0.5);
  EXPECT_TRUE(platform::notifications().scheduled().empty());
}

TEST_F(RemindersTest, APauseSchedulesBothSetsAndTheResumeCancelsTheLastAndAdvancesTheCounters) {
  store.setInt("dayPassed", 7);
  launch(1, 1);
  EXPECT_EQ(store.getInt("dayPassedAndroid", 0), 2);  // the manager advanced it when made
  const LocalDateTime at = platform::localClock().now();
  engine->pauseApplication(true);
  const auto& table = platform::notifications().scheduled();
  ASSERT_EQ(table.size(), 14u);
  // The session scheduler read day 7: days 1 to 5 and 7 come next, in that many days.
  EXPECT_EQ(table[0].channel, "default");
  EXPECT_EQ(table[0].fireTime, at.plusSeconds(86400));
  EXPECT_EQ(table[6].id, 8);
  EXPECT_EQ(table[6].text, Preferences::Instance().notification_7);
  // The platform scheduler: one to seven days ahead, the texts in order, the product's title.
  for (int day = 1; day <= 7; ++day) {
    const platform::ScheduledNotification& n = table[size_t(6 + day)];
    EXPECT_EQ(n.channel, "push");
    EXPECT_EQ(n.fireTime, at.plusSeconds(86400.0 * day));
    EXPECT_EQ(n.title, "Brazzo Tundrel");
  }
  EXPECT_EQ(table[13].text, Preferences::Instance().notification_7);
  EXPECT_EQ(android->_identifier, table[13].id);
  EXPECT_EQ(platform::notifications().channels().at(0).id, "push");
  EXPECT_EQ(store.getInt("dayPassed", 0), 1);  // 7 is followed by 1
  EXPECT_EQ(store.getInt("dayPassedAndroid", 0), 3);

  engine->pauseApplication(false);
  EXPECT_EQ(table.size(), 13u);  // the last "push" one went; the session set came again
  EXPECT_EQ(store.getInt("dayPassed", 0), 2);
  EXPECT_EQ(store.getInt("dayPassedAndroid", 0), 4);
  engine->advance(0.5);
  EXPECT_TRUE(table.empty());
}

TEST_F(RemindersTest, TheSessionSchedulerWaitsForTheSecondSession) {
  launch(1, 0);
  EXPECT_EQ(Preferences::Instance().session_count, 1);
  EXPECT_EQ(store.getInt("session_count", -1), 0);  // in memory until the next Save
  EXPECT_FALSE(script->gameObject()->activeInHierarchy());
  engine->pauseApplication(true);
  EXPECT_EQ(channelsOf(), std::vector<std::string>(7, "push"));
  EXPECT_FALSE(store.hasKey("dayPassed"));
}

}  // namespace
