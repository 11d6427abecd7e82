#pragma once
// The device's notification service, as a local table. A phone would show a scheduled reminder
// at its fire time; here nothing is ever shown and no text reaches a command: the table only
// records what the game asked for, so that a player, a test or `dump` can see it.
//
// Each reminder has an id, a channel, a title, a text and a fire time on the local clock. Two
// ways in, as the two schedulers use them: send() lets the service pick the id (one more than any
// id it handed out), schedule() takes the caller's id and replaces a reminder of the same id on
// the same channel. cancel() removes one, cancelAll() every one. Every change is logged (the id,
// channel and fire time; never the texts) and written to kFileName in the save folder, which load()
// reads back at the next start. A cancelAll() that finds nothing to cancel changes nothing and
// says nothing: the game asks for it twice a second.
//
// The file is outside data: one that is missing, too large, not JSON or of another shape is
// logged and ignored, and the table starts empty. A file that cannot be written is logged once;
// the table goes on in memory.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  LocalDateTime fireTime;
  bool operator==(const ScheduledNotification&) const = default;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 0;
  std::string description;
};

class NotificationService {
 public:
  static constexpr std::string_view kFileName = "notifications.json";
  static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

  // Reads the table kept in `folder`, which later changes write; an empty folder: memory only.
  void load(const std::filesystem::path& folder);
  // An empty table, in memory only (tests).
  void reset();

  void registerChannel(const NotificationChannel& channel);
  // The service picks the id and returns it.
  int send(const std::string& channel, std::string title, std::string text,
           const LocalDateTime& fireTime);
  // The caller's id; replaces a reminder of that id on that channel.
  void schedule(int id, const std::string& channel, std::string title, std::string text,
                const LocalDateTime& fireTime);
  // False when there was no such reminder.
  bool cancel(const std::string& channel, int id);
  void cancelAll();

  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // The table as `dump` shows it: a list of {id, channel, title, text, fireTime}.
  nlohmann::ordered_json toJson() const;

 private:
  void add(ScheduledNotification n);
  void write();

  std::filesystem::path folder_;
  std::vector<ScheduledNotification> scheduled_;
  std::vector<NotificationChannel> channels_;
  int lastId_ = 0;
  bool writeFailed_ = false;
};

// The one notification service of the run.
NotificationService& notifications();

}  // namespace platform
