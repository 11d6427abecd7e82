// The notification service's table: ids, replacement and cancelling, the file it keeps across
// starts, and a damaged or unwritable file that never stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using platform::LocalDateTime;
using platform::NotificationService;

namespace {

const LocalDateTime kAt = LocalDateTime::fromParts(2026, 12, 28, 10, 0, 0, 60);

// Keeps the order of the table, so the comparisons below check the position of entries as well as
// their presence.
std::vector<int> ids(const NotificationService& s) {
  std::vector<int> out;
  for (const auto& n : s.scheduled()) out.push_back(n.id);
  return out;
}

TEST(Notifications, TheServicePicksIdsPastAnyInTheTableAndACallersIdReplacesItsNamesake) {
  NotificationService s;
  s.schedule(8, "default", "Brazzo Tundrel", "first", kAt);
  // The new id is one past the highest in the table, whatever the channel: 8 on default makes the
  // first push 9.
  EXPECT_EQ(s.send("push", "Brazzo Tundrel", "a", kAt), 9);
  EXPECT_EQ(s.send("push", "Brazzo Tundrel", "b", kAt), 10);
  // Channel and id together identify an entry. Scheduling 8 on default again drops the old entry
  // and appends the new one, turning 8, 9, 10 into 9, 10, 8. The same id on another channel is a
  // separate entry, added after it.
  s.schedule(8, "default", "Brazzo Tundrel", "again", kAt.plusSeconds(60));
  s.schedule(8, "other", "Brazzo Tundrel", "same id, other channel", kAt);
  EXPECT_EQ(ids(s), (std::vector<int>{9, 10, 8, 8}));
  EXPECT_EQ(s.scheduled()[2].text, "again");

  EXPECT_TRUE(s.cancel("push", 9));
  EXPECT_FALSE(s.cancel("push", 9));
  EXPECT_FALSE(s.cancel("push", 8));  // 8 is on other channels
  EXPECT_EQ(ids(s), (std::vector<int>{10, 8, 8}));
  s.cancelAll();
  EXPECT_TRUE(s.scheduled().empty());
}

TEST(Notifications, TheTableIsKeptInTheSaveFolderAndReadBackAtTheNextStart) {
  const fs::path dir = test_files::freshFolder("notifications");
  NotificationService run;
  run.load(dir);
  run.schedule(3, "default", "Brazzo Tundrel", "Vessmark \"is\" back", kAt);
  const int pushed = run.send("push", "Brazzo Tundrel", "Your presence means a lot", kAt);

  NotificationService next;
  next.load(dir);
  // Whole entries are compared, so the quotes inside the first text must survive being written and
  // read back. run still exists, so the file was written as the changes were made.
  EXPECT_EQ(next.scheduled(), run.scheduled());
  // Numbering goes on from the loaded table, so a restart does not hand out the id of an entry
  // that is still scheduled.
  EXPECT_EQ(next.send("push", "t", "x", kAt), pushed + 1);
  // A text is never logged: it comes from the saved game.
  for (const std::string& line : platform::logHistory())
    EXPECT_EQ(line.find("Vessmark"), std::string::npos) << line;
  fs::remove_all(dir);
}

TEST(Notifications, AFileOfAnotherShapeIsLoggedAndTheTableStartsEmpty) {
  const std::string good =
      R"({"id": 1, "channel": "push", "title": "t", "text": "x",
          "fireTime": "2026-12-28T10:00:00.0000000+01:00"})";
  // One bad entry discards the whole table, even beside a good one: an id given as the string "2"
  // is enough. The last file has a valid empty list and is refused for its length alone.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"not JSON", "{"},
      {"a list", "[" + good + "]"},
      {"no list", R"({"scheduled": 3})"},
      {"an entry without a text", R"({"scheduled": [{"id": 1, "channel": "push"}]})"},
      {"a good entry beside a bad one",
       R"({"scheduled": [)" + good + R"(, {"id": "2", "channel": "push", "title": "t",
          "text": "x", "fireTime": "2026-12-28T10:00:00.0000000+01:00"}]})"},
      {"a date that is no date",
       R"({"scheduled": [{"id": 1, "channel": "push", "title": "t", "text": "x",
          "fireTime": "soon"}]})"},
      {"a negative id",
       R"({"scheduled": [{"id": -1, "channel": "push", "title": "t", "text": "x",
          "fireTime": "2026-12-28T10:00:00.0000000+01:00"}]})"},
      {"too large", R"({"scheduled": [], "pad": ")" + std::string(300000, 'x') + "\"}"},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    const fs::path dir = test_files::freshFolder("notifications-bad");
    test_files::write(dir / NotificationService::kFileName, text);
    platform::clearLogHistory();
    NotificationService s;
    s.load(dir);
    EXPECT_TRUE(s.scheduled().empty());
    EXPECT_TRUE(platform::logContains("the table starts empty"));
    // An id of 1 shows that nothing was taken over: had the good entry with id 1 been kept, this
    // would be 2.
    EXPECT_EQ(s.send("push", "t", "x", kAt), 1);
    fs::remove_all(dir);
  }
}

TEST(Notifications, AFileThatCannotBeWrittenIsLoggedOnceAndTheTableGoesOn) {
  const fs::path dir = test_files::freshFolder("notifications-unwritable");
  NotificationService s;
  s.load(dir / "gone");
  // Cleared after load(), so the count below covers only the two sends and cancelAll().
  platform::clearLogHistory();
  s.send("push", "t", "a", kAt);
  s.send("push", "t", "b", kAt);
  s.cancelAll();
  int complaints = 0;
  for (const std::string& line : platform::logHistory())
    if (line.find("Notifications: cannot write") != std::string::npos) ++complaints;
  // Three changes to the table give one complaint, and the count of 2 in the next message shows
  // that both entries were held in memory without a file.
  EXPECT_EQ(complaints, 1);
  EXPECT_TRUE(platform::logContains("Notifications: all 2 cancelled"));
  fs::remove_all(dir);
}

}  // namespace
