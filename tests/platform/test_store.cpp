/*
 * Checks a key-value store of ints and texts that answers from memory and writes to an SQLite file
 * only on save(). The usual path is to open a file, change values, save, drop the store, then open
 * the file again or read it through a separate SqliteBackend to see what was really committed.
 * Other tests put an obstacle in the way, such as a refusing trigger, a killed writer, damaged
 * bytes or a folder in the file's place, and check what remains. Scopes and reset() calls decide
 * when a store closes, so moving them changes what a test proves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sqlite_store.h"

namespace fs = std::filesystem;
using platform::openStoreFile;
using platform::PrefStore;
using platform::SqliteBackend;

namespace {

// A fresh folder of its own for each test.
fs::path freshDir() {
  // An empty variable counts as unset; otherwise the folders would be made relative to the working
  // directory.
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = base / ("store-" + std::string(info->test_suite_name()) + "-" + info->name() +
                         "-" + std::to_string(getpid()));
  // A process id can come round again, so leftovers under the same name are cleared first. Nothing
  // removes the folder after the test.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Expects a silent open, so a file that had to be moved aside or replaced by a memory store fails
// the calling test. The check is not fatal: the store is still returned and the test runs on.
std::unique_ptr<PrefStore> open(const fs::path& file) {
  auto opened = openStoreFile(file);
  EXPECT_EQ(opened.message, "");
  return std::move(opened.store);
}

// Binary mode keeps every byte as it is. A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller goes on.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

// Both kinds of store behave alike; the file one must give the same answers after a reopen.
TEST(Store, KindsAndDefaultsInMemoryAndAfterReopen) {
  fs::path file = freshDir() / "prefs.sqlite3";
  auto check = [](const PrefStore& s) {
    EXPECT_EQ(s.getInt("coins", -1), 250);
    EXPECT_EQ(s.getString("coins", "none"), "none");  // an int read as a string
    EXPECT_EQ(s.getString("scene", "none"), "Table 0");
    EXPECT_EQ(s.getInt("scene", 7), 7);  // a string read as an int
    EXPECT_EQ(s.getInt("min"), INT_MIN);
    EXPECT_EQ(s.getInt("max"), INT_MAX);
    EXPECT_EQ(s.getString("empty", "default"), "");  // an empty text is still a text
    EXPECT_TRUE(s.hasKey("empty"));
    // Ten bytes: a, NUL, b, blank, three for the euro sign, blank and two quotes. The explicit
    // length is needed because a plain C string would end at the NUL after one byte.
    EXPECT_EQ(s.getString("odd"), std::string("a\0b \xe2\x82\xac \"'", 10));
    EXPECT_EQ(s.getString("switched", "d"), "now a text");
    EXPECT_EQ(s.getInt("switched", 3), 3);
    EXPECT_FALSE(s.hasKey("never"));
    EXPECT_EQ(s.getInt("never", 42), 42);
    EXPECT_EQ(s.getString("never", "x"), "x");
  };
  auto fill = [](PrefStore& s) {
    s.setInt("coins", 250);
    s.setString("scene", "Table 0");
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setString("empty", "");
    s.setString("odd", std::string("a\0b \xe2\x82\xac \"'", 10));
    // The same key gets an int and then a text. The later write decides the kind, so check() finds
    // the text and gets only the default for an int.
    s.setInt("switched", 5);
    s.setString("switched", "now a text");
  };
  PrefStore memory;
  fill(memory);
  check(memory);
  {
    // The block closes this store before the file is opened again, so the last check can only be
    // answered from what save() wrote.
    auto disk = open(file);
    fill(*disk);
    check(*disk);
    disk->save();
  }
  auto reopened = open(file);
  check(*reopened);
}

TEST(Store, KeysAreExactBlanksAndCaseIncluded) {
  fs::path file = freshDir() / "prefs.sqlite3";
  {
    auto s = open(file);
    s->setInt(" numberOFDeliveryOfCupCakesOfTheGame", 3);
    s->setInt("numberOFDeliveryOfCupCakesOfTheGame", 8);
    s->setInt("LevelNumber", 12);
    s->setString("LevelNumber ", "trailing");
    s->save();
  }
  auto s = open(file);
  EXPECT_EQ(s->getInt(" numberOFDeliveryOfCupCakesOfTheGame"), 3);
  EXPECT_EQ(s->getInt("numberOFDeliveryOfCupCakesOfTheGame"), 8);
  EXPECT_EQ(s->getInt("LevelNumber"), 12);
  EXPECT_EQ(s->getString("LevelNumber "), "trailing");
  EXPECT_FALSE(s->hasKey("levelnumber"));
  EXPECT_FALSE(s->hasKey("numberOFDeliveryOfCupCakesOfTheGame "));
  // Two spellings of each name make four separate entries; trimming blanks anywhere would merge
  // them into two.
  EXPECT_EQ(s->snapshot().size(), 4u);
}

TEST(Store, DeletionsSurviveAReopen) {
  fs::path file = freshDir() / "prefs.sqlite3";
  {
    auto s = open(file);
    s->setInt("a", 1);
    s->setInt("b", 2);
    s->setString("c", "three");
    s->save();
    // "b" is already committed, so its deletion has to remove a stored row and not just cancel a
    // pending write. Deleting an unknown key must do no harm to the save.
    s->deleteKey("b");
    s->deleteKey("not there");
    s->save();
  }
  {
    auto s = open(file);
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_FALSE(s->hasKey("b"));
    EXPECT_EQ(s->getString("c"), "three");
    // A key written again after deleteAll in the same frame is all that stays.
    s->deleteAll();
    // Within one save the clearing has to take effect before this write; the other way round,
    // "after" would be wiped too.
    s->setInt("after", 9);
    s->save();
  }
  {
    auto s = open(file);
    auto all = s->snapshot();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(s->getInt("after"), 9);
    s->deleteAll();  // deleteAll alone is a change worth committing
    EXPECT_TRUE(s->hasPendingWrites());
    s->save();
  }
  EXPECT_TRUE(open(file)->snapshot().empty());
}

TEST(Store, NothingReachesTheDiskBeforeSave) {
  fs::path file = freshDir() / "prefs.sqlite3";
  auto s = open(file);
  s->setInt("kept", 1);
  s->setString("text", "x");
  // The backend opens the file on its own, so it sees committed rows only and none of the values
  // held in memory by s.
  EXPECT_TRUE(SqliteBackend(file).loadAll().empty());  // a second reader sees nothing yet
  s->save();
  auto seen = SqliteBackend(file).loadAll();
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FALSE(s->hasPendingWrites());
  s->save();  // nothing pending: no transaction at all

  s->setInt("lost", 2);
  s->deleteKey("kept");
  // Destroying the store must not save: both the new key and the deletion of "kept" are dropped,
  // and the reopened file still has the earlier commit.
  s.reset();  // the game ends without a commit
  auto again = open(file);
  EXPECT_FALSE(again->hasKey("lost"));
  EXPECT_EQ(again->getInt("kept"), 1);
}

TEST(Store, AFailedCommitKeepsNothingOfItAndStaysPending) {
  fs::path file = freshDir() / "prefs.sqlite3";
  // The trigger below needs the prefs table to exist. The reset() closes this store before the
  // test opens its own connection.
  open(file).reset();  // creates the table
  {
    // A trigger stands in for a write that fails half-way through a frame.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  auto s = open(file);
  s->setInt("first", 1);
  s->setInt("poison", 2);
  platform::clearLogHistory();
  EXPECT_FALSE(s->save());  // the game goes on; the failure is said once
  EXPECT_TRUE(s->lastSaveFailed());
  EXPECT_TRUE(platform::logContains("could not be saved"));
  EXPECT_TRUE(s->hasPendingWrites());
  EXPECT_EQ(s->getInt("first"), 1);
  // RAISE(ABORT) undoes only the statement that failed, not earlier ones of the same transaction.
  // "first" is absent from the file only if save() gives up the whole batch.
  EXPECT_FALSE(SqliteBackend(file).loadAll().count("first"));
  // Takes away the refused row. "first" is not set again, so its arrival on disk shows that the
  // failed save kept it pending.
  s->deleteKey("poison");
  EXPECT_TRUE(s->save());
  EXPECT_FALSE(s->lastSaveFailed());
  EXPECT_EQ(SqliteBackend(file).loadAll().count("first"), 1u);
}

// A game killed at any moment keeps every frame it committed, whole.
TEST(Store, AKilledWriterLeavesEveryCommittedFrameWhole) {
  fs::path file = freshDir() / "prefs.sqlite3";
  int frame = 0;
  for (int round = 0; round < 3; ++round) {
    int fds[2];
    // The child reports each committed frame number through this pipe, which tells the parent when
    // to kill it.
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
      close(fds[0]);
      auto opened = openStoreFile(file);
      // The child leaves through _exit, so it never runs the rest of the test program or the
      // parent's exit handlers. The codes 3 and 4 would show up as a normal exit in the status
      // check below.
      if (!opened.message.empty()) _exit(3);
      PrefStore& s = *opened.store;
      // Goes on after the last committed frame, so later rounds extend the same file. Three keys
      // change per frame and are saved together, which is what lets the parent spot a torn frame.
      for (int k = s.getInt("frame") + 1;; ++k) {
        s.setInt("a_" + std::to_string(k), k);
        s.setString("b_" + std::to_string(k), std::string(300, 'b') + std::to_string(k));
        s.setInt("frame", k);
        s.save();
        // Sent only after save() returns, so any number the parent reads must already be in the
        // file.
        if (write(fds[1], &k, sizeof k) != sizeof k) _exit(4);
      }
    }
    // Whatever happens below, the writer does not outlive this round.
    struct Reaper {
      // A failed ASSERT returns from the test at once; this destructor still kills and collects
      // the child then.
      pid_t pid;
      ~Reaper() {
        if (pid > 0) {
          kill(pid, SIGKILL);
          waitpid(pid, nullptr, 0);
        }
      }
    } reaper{pid};
    // With the parent's copy of the write end closed, a child that dies early makes read() return
    // 0 and fail the test; otherwise the parent would wait forever.
    close(fds[1]);
    // Kill it at a different point in each round, after it reported some progress.
    int target = frame + 40 + 70 * round;
    int reported = 0;
    // The first round waits for frame 40, the second for 110 more than were found after the first
    // kill, the third for 180 more.
    while (reported < target) {
      ASSERT_EQ(read(fds[0], &reported, sizeof reported), ssize_t(sizeof reported));
    }
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The child has been collected, so its id may be reused; zero keeps the reaper from signalling
    // a stranger.
    reaper.pid = 0;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto s = open(file);
    frame = s->getInt("frame");
    // The writer keeps running until the signal lands, so the file may be ahead of the last number
    // read, but never behind it.
    EXPECT_GE(frame, reported);
    for (int k = 1; k <= frame; ++k) {
      ASSERT_EQ(s->getInt("a_" + std::to_string(k)), k);
      ASSERT_EQ(s->getString("b_" + std::to_string(k)), std::string(300, 'b') + std::to_string(k));
    }
    EXPECT_FALSE(s->hasKey("a_" + std::to_string(frame + 1)));
    EXPECT_FALSE(s->hasKey("b_" + std::to_string(frame + 1)));
    // Two keys per frame plus "frame" itself: 40 frames give 81 entries.
    EXPECT_EQ(s->snapshot().size(), size_t(2 * frame + 1));
  }
}

TEST(Store, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  fs::path dir = freshDir();
  fs::path file = dir / "prefs.sqlite3";

  // A real store, truncated to half its size.
  {
    auto s = open(file);
    // Some 300,000 bytes of values spread over many pages, so cutting the file in half removes
    // pages the database still refers to.
    for (int i = 0; i < 3000; ++i) s->setString("key" + std::to_string(i), std::string(100, 'v'));
    s->save();
  }
  ASSERT_FALSE(fs::exists(dir / "prefs.sqlite3-wal"));  // closed cleanly: all in the main file
  fs::resize_file(file, fs::file_size(file) / 2);
  const std::string truncated = readBytes(file);

  // Random bytes, with a journal beside them.
  std::mt19937 gen(3);
  std::string noise(8192, '\0');
  for (auto& c : noise) c = char(gen());

  struct Case {
    const char* name;
    std::string bytes;
    bool withJournal;
    const char* movedTo;
  };
  // The cases share one folder and the moved files stay there, so the number at the end of the
  // name rises from 1 to 3. The order of the rows matters.
  const Case cases[] = {
      {"truncated database", truncated, false, "prefs.sqlite3.damaged-1"},
      {"random bytes", noise, true, "prefs.sqlite3.damaged-2"},
      {"text file", "not a saved game\n", false, "prefs.sqlite3.damaged-3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(file, c.bytes);
    if (c.withJournal) writeBytes(dir / "prefs.sqlite3-wal", "journal");
    platform::clearLogHistory();

    auto opened = openStoreFile(file);
    fs::path moved = dir / c.movedTo;
    const std::string expected = "The saved game at " + file.string() +
                                 " could not be read; it was moved to " + moved.string() +
                                 " and a fresh game was started.";
    EXPECT_EQ(opened.message, expected);
    EXPECT_TRUE(platform::logContains(expected));
    EXPECT_EQ(readBytes(moved), c.bytes);  // kept exactly as found
    if (c.withJournal) {
      // The journal goes along with its database, so the fresh file does not start beside a
      // journal that belongs to another one.
      EXPECT_EQ(readBytes(fs::path(moved.string() + "-wal")), "journal");
    }
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.store->snapshot().empty());
    opened.store->setInt("fresh", 1);
    opened.store->save();
    opened.store.reset();
    // The open helper expects no message, so this also shows that the replacement is a sound file
    // and is not moved aside again.
    EXPECT_EQ(open(file)->getInt("fresh"), 1);
  }
}

// Being unable to open a path is not the same as finding damage there: nothing is renamed, and the
// player gets a store that lives in memory.
TEST(Store, AFileThatCannotBeReachedIsLeftAlone) {
  fs::path dir = freshDir();
  // The store's name is taken by a folder.
  fs::create_directories(dir / "prefs.sqlite3" / "inside");
  auto opened = openStoreFile(dir / "prefs.sqlite3");
  ASSERT_TRUE(opened.store);
  EXPECT_NE(opened.message.find((dir / "prefs.sqlite3").string()), std::string::npos);
  EXPECT_NE(opened.message.find("cannot be saved there"), std::string::npos);
  EXPECT_FALSE(opened.onDisk);
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3" / "inside"));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.damaged-1"));
  opened.store->setInt("k", 1);  // still a working store, in memory
  opened.store->save();
  EXPECT_EQ(opened.store->getInt("k"), 1);

  // The save folder cannot be made: a file stands where it should be.
  writeBytes(dir / "blocker", "x");
  auto blocked = openStoreFile(dir / "blocker" / "prefs.sqlite3");
  ASSERT_TRUE(blocked.store);
  EXPECT_NE(blocked.message.find("could not be created"), std::string::npos);
  EXPECT_EQ(readBytes(dir / "blocker"), "x");
}

TEST(Store, OpeningCreatesTheSaveFolder) {
  fs::path file = freshDir() / "deep" / "er" / platform::kStoreFileName;
  auto s = open(file);
  s->setInt("x", 1);
  s->save();
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(Store, DefaultSaveDirFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copies are taken because setenv and unsetenv may invalidate the pointers from getenv.
  std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(platform::defaultSaveDir(), fs::path("/data/xdg/brazzo-tundrel"));
  // A relative path is treated as if the variable were unset, so the result falls back to the
  // folder under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(platform::defaultSaveDir(), fs::path("/home/player/.local/share/brazzo-tundrel"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::defaultSaveDir(), fs::path("/home/player/.local/share/brazzo-tundrel"));

  // XDG_DATA_HOME is unset at this point, so it needs restoring only if it existed. HOME still
  // holds the test's value and has to be put back or removed.
  if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  if (oldHome)
    setenv("HOME", keepHome.c_str(), 1);
  else
    unsetenv("HOME");
}
