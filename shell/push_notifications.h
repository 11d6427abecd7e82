#pragma once
// Reminder notifications: two schedulers, both switched by Preferences::is_notifications (loaded
// at start, default 0, and nothing in the game sets it), both writing to the device's notification
// service (platform::notifications(): a table in the save folder; nothing is ever shown).
//
// QuorvoSdk::Scripts::PushNotificationManager counts sessions: each one made adds 1 to
// Preferences::session_count (in memory; the store gets it with the next Preferences::Save, which
// the first privacy acceptance runs) and from the second session on switches its
// NotificationScript on. So reminders of that kind start from the second session after the first
// acceptance; a player who never accepted stays at 0.
//
// PushNotifications::NotificationScript, while switched on and reminders are on, schedules on
// every pause and every resume (advancing the stored day counter "dayPassed" first) and at quit
// (without advancing it). With d the counter read, before it is advanced:
//
//   id  text             fires after (whole days)
//   1   notification_1   1 - d if 1 > d, else 8 - d
//   2   notification_2   2 - d if 2 > d, else 9 - d
//   3   notification_3   3 - d if 3 > d, else 10 - d
//   4   notification_4   4 - d if 4 > d, else 11 - d
//   5   notification_5   5 - d if 5 > d, else 12 - d
//   7   notification_6   7 - d if 7 > d, else 14 - d
//   8   notification_7   15 days
//
// so each fires at the next turn of its day in a seven-day cycle; there is no id 6.
//
// PushNotifications::AndroidPushNotificationManager lives for the run. While reminders are on, a
// pause cancels its last reminder, advances "dayPassedAndroid", registers the "push" channel and
// schedules notification_1 .. notification_7 one to seven days ahead; a resume only cancels and
// advances; quit schedules again. Whatever the switch, every 0.5 s of game time it cancels every
// reminder: no frame runs while the application is paused, so what a pause scheduled stays
// until the game is back. Both day counters run 1 to 7 and then start again at 1; a counter step
// is a pause or a resume, not a calendar day.
//
// Titles are the application's product name. Log lines keep the game's own wording.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/coroutine.h"
#include "platform/object.h"

namespace PushNotifications {

inline constexpr int64_t kDayMs = 86'400'000;

// Advances a stored day counter (default 1): stores counter + 1, or 1 once it reached 7, and
// flushes the store. Returns the counter as read.
int advanceDayCounter(const char* key);

class NotificationScript : public platform::Component {
 public:
  // What Notification_Status schedules for day counter `d`: id, index of the text (0 for
  // notification_1) and delay in ms, in the order scheduled.
  struct Reminder {
    int id;
    int text;
    int64_t delayMs;
    bool operator==(const Reminder&) const = default;
  };
  static std::array<Reminder, 7> schedule(int d);

  static inline NotificationScript* Instance = nullptr;  // never assigned, as the game has it
  int dayCount = 1;

  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  std::string_view typeName() const override { return "NotificationScript"; }

  void SavingAndReadingDays();
  void Notification_Status();
  void OneTimeWithActions(int id, const std::string& title, int64_t delayMs,
                          const std::string& message);
  void OnAction(const std::string& identifier);
  // Sample reminders nothing in the game sends.
  void OneTime();
  void OneTimeBigIcon();
  void Repeating();
  void Stop();

 private:
  bool switchedOn() const;
};

class AndroidPushNotificationManager : public platform::Component {
 public:
  static constexpr std::string_view kChannel = "push";
  // The reminder being built.
  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    platform::LocalDateTime fireTime;
    std::string color;
  };

  static inline AndroidPushNotificationManager* _instance = nullptr;
  static AndroidPushNotificationManager* Instance() { return _instance; }

  Notification _notification;
  int _identifier = 0;  // the service's id of the last reminder scheduled
  int dayCount = 1;

  ~AndroidPushNotificationManager() override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  std::string_view typeName() const override { return "AndroidPushNotificationManager"; }

  void SavingAndReadingDays();
  void CreateNotificationChannel();
  void SendNotification();
  void OneTimeWithActionsInAndriod(int id, const std::string& title, int64_t delayMs,
                                   const std::string& message);

 private:
  platform::Routine clearNow();
};

}  // namespace PushNotifications

namespace QuorvoSdk::Scripts {

class PushNotificationManager : public platform::Component {
 public:
  platform::Ref<PushNotifications::NotificationScript> notificationScript;

  void awake() override;
  std::string_view typeName() const override { return "PushNotificationManager"; }
};

}  // namespace QuorvoSdk::Scripts
