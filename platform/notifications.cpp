/*
 * Keeps the table of scheduled reminders in memory and mirrors it to a JSON file after each
 * change. load() rebuilds the table from that file, all or nothing; send() and schedule() both go
 * through add(), which writes the file, and the cancel methods write it when something was
 * removed. A reminder is identified by its channel and id together, and lastId_ keeps the ids that
 * send() hands out above those seen so far. Channels live in memory only.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "platform/save_files.h"

namespace platform {

namespace {

std::string describe(const ScheduledNotification& n) {
  return "id " + std::to_string(n.id) + " on " + jsonText(n.channel);
}

// One reminder of the file, or nothing when any field is missing or of the wrong kind.
std::optional<ScheduledNotification> fromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  // Gives the field only when it exists and is a string, so the reads further down cannot throw
  // once all four have been checked.
  const auto text = [&](const char* key) -> const nlohmann::json* {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? &*it : nullptr;
  };
  auto id = j.find("id");
  if (id == j.end() || !id->is_number_integer() || !text("channel") || !text("title") ||
      !text("text") || !text("fireTime"))
    return std::nullopt;
  const long long value = id->get<long long>();
  // Checked in 64 bits before the value is narrowed to int. The upper limit also leaves lastId_
  // room to count on from the largest id in a file.
  if (value < 0 || value > 1'000'000'000) return std::nullopt;
  const std::optional<LocalDateTime> fire =
      LocalDateTime::parseRoundTrip(text("fireTime")->get<std::string>());
  if (!fire) return std::nullopt;
  return ScheduledNotification{int(value), text("channel")->get<std::string>(),
                               text("title")->get<std::string>(), text("text")->get<std::string>(),
                               *fire};
}

}  // namespace

void NotificationService::reset() {
  folder_.clear();
  scheduled_.clear();
  channels_.clear();
  lastId_ = 0;
  writeFailed_ = false;
}

void NotificationService::load(const std::filesystem::path& folder) {
  reset();
  folder_ = folder;
  if (folder.empty() || !std::filesystem::exists(folder / kFileName)) return;
  std::string why;
  const std::optional<nlohmann::json> doc = readJsonFile(folder / kFileName, kMaxFileBytes, why);
  // Reminders already taken over are dropped too, so a bad entry in third place does not leave a
  // table of two.
  const auto ignore = [&](const std::string& reason) {
    log("Notifications: " + reason + "; the table starts empty");
    scheduled_.clear();
    lastId_ = 0;
  };
  if (!doc) return ignore(why);
  // find() on a value that is not an object gives end(), so it may run before the kind is checked.
  const auto list = doc->find("scheduled");
  if (!doc->is_object() || list == doc->end() || !list->is_array())
    return ignore((folder / kFileName).string() + " does not hold a list of reminders");
  for (const nlohmann::json& entry : *list) {
    std::optional<ScheduledNotification> n = fromJson(entry);
    if (!n) return ignore((folder / kFileName).string() + " holds a reminder of another shape");
    // With ids 3, 7 and 5 in the file, lastId_ ends at 7 and the next send() uses 8.
    lastId_ = std::max(lastId_, n->id);
    scheduled_.push_back(std::move(*n));
  }
}

void NotificationService::registerChannel(const NotificationChannel& channel) {
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  // Registering an id again replaces the channel in its place, so there is one entry for each id.
  if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  log("Notification channel " + jsonText(channel.id) + " registered");
}

int NotificationService::send(const std::string& channel, std::string title, std::string text,
                              const LocalDateTime& fireTime) {
  const int id = ++lastId_;
  add({id, channel, std::move(title), std::move(text), fireTime});
  return id;
}

void NotificationService::schedule(int id, const std::string& channel, std::string title,
                                   std::string text, const LocalDateTime& fireTime) {
  // Scheduling the same id on the same channel replaces the earlier reminder; the same id on
  // another channel stays. Nothing is written yet, because add() writes the table once with both
  // changes in it.
  std::erase_if(scheduled_,
                [&](const ScheduledNotification& n) { return n.id == id && n.channel == channel; });
  // A caller may pick an id above the counter; raising it here keeps send() from giving out that
  // id later.
  lastId_ = std::max(lastId_, id);
  add({id, channel, std::move(title), std::move(text), fireTime});
}

void NotificationService::add(ScheduledNotification n) {
  // Logged before the move below, which empties the texts of n.
  log("Notification scheduled: " + describe(n) + " at " + n.fireTime.toRoundTrip());
  scheduled_.push_back(std::move(n));
  write();
}

bool NotificationService::cancel(const std::string& channel, int id) {
  const size_t removed = std::erase_if(scheduled_, [&](const ScheduledNotification& n) {
    return n.id == id && n.channel == channel;
  });
  log("Notification cancelled: " + describe({id, channel, {}, {}, {}}) +
      (removed ? "" : " (none was scheduled)"));
  // An unchanged table needs no write.
  if (removed) write();
  return removed > 0;
}

void NotificationService::cancelAll() {
  if (scheduled_.empty()) return;
  log("Notifications: all " + std::to_string(scheduled_.size()) + " cancelled");
  // lastId_ is left alone, so ids of cancelled reminders are not handed out again by send() in
  // this run.
  scheduled_.clear();
  write();
}

nlohmann::ordered_json NotificationService::toJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // The keys and the round-trip form of the time must match what fromJson() reads, or the next
  // load() rejects the whole file.
  for (const ScheduledNotification& n : scheduled_)
    list.push_back({{"id", n.id},
                    {"channel", n.channel},
                    {"title", n.title},
                    {"text", n.text},
                    {"fireTime", n.fireTime.toRoundTrip()}});
  return list;
}

void NotificationService::write() {
  if (folder_.empty()) return;
  nlohmann::ordered_json doc;
  doc["scheduled"] = toJson();
  if (writeWholeFile(folder_ / kFileName, jsonText(doc, 2) + "\n")) {
    writeFailed_ = false;
    return;
  }
  // Only the first failure in a row is logged. A successful write clears the flag, so a later
  // failure is reported again.
  if (!writeFailed_)
    log("Notifications: cannot write " + (folder_ / kFileName).string() +
        "; the table goes on in memory");
  writeFailed_ = true;
}

NotificationService& notifications() {
  static NotificationService service;
  return service;
}

}  // namespace platform
