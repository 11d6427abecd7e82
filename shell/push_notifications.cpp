/*
 * Turns pause, quit and wake-up callbacks into entries of the notification service, with texts
 * from Preferences and fire times counted from the local clock. Both schedulers keep the day read
 * by advanceDayCounter in dayCount, each under its own stored key, so neither moves the other's
 * cycle. NotificationScript derives its delays from dayCount, so the counter must be read before
 * scheduling; AndroidPushNotificationManager only logs it. They share one service, so the Android
 * manager's periodic clearing also removes what the other one scheduled.
 */
#include "shell/push_notifications.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/prefs.h"
#include "shell/preferences.h"

namespace PushNotifications {

namespace {

constexpr const char* kPluginChannel = "default";

// Read afresh at each callback, so a changed setting counts from the next pause, resume or quit.
// Any nonzero value is on.
bool remindersOn() {
  return Preferences::Instance().is_notifications != 0;
}

// The index is zero-based and unchecked: callers must stay within 0 to 6. The reference points
// into the Preferences instance, so it must not outlive a reset().
const std::string& reminderText(int index) {
  const Preferences& p = Preferences::Instance();
  const std::array<const std::string*, 7> texts = {
      &p.notification_1, &p.notification_2, &p.notification_3, &p.notification_4,
      &p.notification_5, &p.notification_6, &p.notification_7};
  return *texts[size_t(index)];
}

platform::LocalDateTime inMs(int64_t delayMs) {
  return platform::localClock().now().plusSeconds(double(delayMs) / 1000);
}

}  // namespace

int advanceDayCounter(const char* key) {
  platform::PrefStore& store = platform::prefs();
  const int day = store.getInt(key, 1);
  // Comparing with >= also pulls back a stored value that is too large: 12 is returned once, then
  // the cycle restarts at 1. The flush follows at once because a paused application may be ended
  // without further notice.
  store.setInt(key, day >= 7 ? 1 : day + 1);
  store.save();
  return day;
}

// ---------------------------------------------------------------- NotificationScript

std::array<NotificationScript::Reminder, 7> NotificationScript::schedule(int d) {
  // Day k of the cycle fires at its next turn: k - d days ahead, or a week later once passed.
  const auto dayOf = [d](int k) { return int64_t(k > d ? k - d : k + 7 - d) * kDayMs; };
  // With d = 3, day 5 fires in 2 days, day 1 in 1 + 7 - 3 = 5 days, and day 3 itself in 7 days,
  // never at once. The last entry ignores d.
  return {{{1, 0, dayOf(1)},
           {2, 1, dayOf(2)},
           {3, 2, dayOf(3)},
           {4, 3, dayOf(4)},
           {5, 4, dayOf(5)},
           {7, 5, dayOf(7)},
           {8, 6, 15 * kDayMs}}};
}

bool NotificationScript::switchedOn() const {
  return gameObject()->activeInHierarchy() && enabled() && remindersOn();
}

// The flag is ignored, so leaving and coming back moves the counter two steps. The counter goes
// first because Notification_Status computes its delays from dayCount.
void NotificationScript::onApplicationPause(bool) {
  if (!switchedOn()) return;
  platform::log("notification application pause");
  SavingAndReadingDays();
  Notification_Status();
}

// Uses the dayCount of the last pause or resume, or its initial 1 if there was none.
void NotificationScript::onApplicationQuit() {
  if (!switchedOn()) return;
  platform::log("notification application quit");
  Notification_Status();
}

void NotificationScript::SavingAndReadingDays() {
  dayCount = advanceDayCounter("dayPassed");
}

void NotificationScript::Notification_Status() {
  platform::log("Push notifications are called");
  const std::string& title = platform::device().productName;
  for (const Reminder& r : schedule(dayCount))
    OneTimeWithActions(r.id, title, r.delayMs, reminderText(r.text));
  platform::log("Notification");
}

// The plugin's colour, sound, vibration, light, icon and two actions ("background" and
// "foreground") go with a shown reminder; the table keeps what decides when and what it says.
void NotificationScript::OneTimeWithActions(int id, const std::string& title, int64_t delayMs,
                                            const std::string& message) {
  platform::notifications().schedule(id, kPluginChannel, title, message, inMs(delayMs));
}

void NotificationScript::OnAction(const std::string& identifier) {
  platform::log("Got action " + identifier);
}

void NotificationScript::OneTime() {
  platform::notifications().schedule(1, kPluginChannel, "Title", "Long message text", inMs(5000));
}

void NotificationScript::OneTimeBigIcon() {
  platform::notifications().schedule(1, kPluginChannel, "Title", "Long message text with big icon",
                                     inMs(5000));
}

// The table holds no repeat: the first of the repeating reminders stands for them.
void NotificationScript::Repeating() {
  platform::notifications().schedule(1, kPluginChannel, "Title", "Long message text", inMs(5000));
}

// Id 1 on this channel belongs to the sample reminders and also to the notification_1 reminder, so
// this cancels whichever is scheduled.
void NotificationScript::Stop() {
  platform::notifications().cancel(kPluginChannel, 1);
}

// ---------------------------------------------------------------- AndroidPushNotificationManager

AndroidPushNotificationManager::~AndroidPushNotificationManager() {
  // Only the registered instance clears the pointer; a duplicate being destroyed must leave the
  // surviving one in place.
  if (_instance == this) _instance = nullptr;
}

void AndroidPushNotificationManager::awake() {
  if (_instance && _instance != this) {
    engine().destroy(gameObject());
  } else {
    _instance = this;
    engine().dontDestroyOnLoad(gameObject());
  }
  // Waking is a counter step too, and it runs before start() logs dayCount.
  if (remindersOn()) SavingAndReadingDays();
}

void AndroidPushNotificationManager::start() {
  startCoroutine(clearNow());
  _notification = {};
  platform::log(std::to_string(dayCount));
}

void AndroidPushNotificationManager::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

// Has no exit of its own. The clearing comes before the wait, so the first pass is not delayed by
// half a second.
platform::Routine AndroidPushNotificationManager::clearNow() {
  for (;;) {
    // All, all shown and all scheduled: the table holds the scheduled ones, none is shown.
    platform::notifications().cancelAll();
    co_await platform::waitForSeconds(0.5);
  }
}

void AndroidPushNotificationManager::onApplicationPause(bool paused) {
  if (!remindersOn()) return;
  // _identifier names just the last reminder sent; the other six of a batch are left to clearNow.
  platform::notifications().cancel(std::string(kChannel), _identifier);
  SavingAndReadingDays();
  // A resume stops here: reminders scheduled during play would be swept by clearNow anyway.
  if (!paused) return;
  CreateNotificationChannel();
  SendNotification();
}

void AndroidPushNotificationManager::onApplicationQuit() {
  if (!remindersOn()) return;
  platform::log("notification application quit");
  SendNotification();
}

void AndroidPushNotificationManager::SavingAndReadingDays() {
  dayCount = advanceDayCounter("dayPassedAndroid");
}

void AndroidPushNotificationManager::CreateNotificationChannel() {
  platform::notifications().registerChannel(
      {std::string(kChannel), "reminder", 4, "Reminds the player to play the game"});
}

// Delays count from the moment of the call, whatever dayCount says: day 3 takes reminderText(2),
// which is notification_3, at 3 * 86,400,000 = 259,200,000 ms.
void AndroidPushNotificationManager::SendNotification() {
  platform::log("Push notifications are called");
  const std::string& title = platform::device().productName;
  for (int day = 1; day <= 7; ++day)
    OneTimeWithActionsInAndriod(day, title, day * kDayMs, reminderText(day - 1));
  platform::log("Notification");
}

void AndroidPushNotificationManager::OneTimeWithActionsInAndriod(int, const std::string& title,
                                                                 int64_t delayMs,
                                                                 const std::string& message) {
  // The service picks the id; the one asked for plays no part.
  _notification = {title, message, "app_icon", "app_icon_large", inMs(delayMs), "white"};
  // Each send overwrites _identifier. Only title, text and time reach the service; the icons and
  // colour stay in _notification.
  _identifier = platform::notifications().send(std::string(kChannel), _notification.title,
                                               _notification.text, _notification.fireTime);
}

}  // namespace PushNotifications

// ---------------------------------------------------------------- PushNotificationManager

namespace QuorvoSdk::Scripts {

void PushNotificationManager::awake() {
  Preferences& prefs = Preferences::Instance();
  prefs.session_count += 1;
  platform::log("Session_count " + std::to_string(prefs.session_count));
  // A stored count of 0 becomes 1 and ends here; a stored 1 becomes 2 and goes on to activate the
  // script's object, if the reference still resolves.
  if (prefs.session_count < 2) return;
  platform::log("Enabling push notification at session " + std::to_string(prefs.session_count));
  if (PushNotifications::NotificationScript* script = notificationScript.get())
    script->gameObject()->setActive(true);
}

}  // namespace QuorvoSdk::Scripts
