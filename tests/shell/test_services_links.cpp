// The link opener: only https: and mailto: addresses are opened, each handed to the desktop's
// opener as one argument with no shell in between; anything else is refused and logged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/link_opener.h"

namespace fs = std::filesystem;
using platform::Engine;
using platform::PrefStore;

namespace {

// Addresses a player could meet: the feedback mail, the store page, and the characters a shell
// would act on, all of which must reach the opener untouched.
const std::vector<std::string> kOpenable = {
    "https://example.org/brazzo",
    "mailto:support@example.org?subject=Issue-Brazzo&body=Hello%20there",
    "https://example.org/a?b=1&c=$(id>pwned);d=`id`|e>f'g\"h",
};

// Each entry breaks the rule in its own way: another scheme, capitals in the scheme, something
// ahead of it, nothing after the colon, or a blank or control character further on. The newline
// entry would otherwise carry text that looks like an option.
const std::vector<std::string> kRefused = {
    "",
    "http://example.org",
    "file:///etc/passwd",
    "javascript:alert(1)",
    "HTTPS://example.org",
    " https://example.org",
    "-https://example.org",
    "https:",
    "mailto:",
    "https://example.org/a b",
    "https://example.org/\n--help",
    "https://example.org/\t",
    "https://example.org/\x7f",
    "ftp://example.org",
};

// Replaces the opener's `spawn` with a recorder, so these tests start no program and can compare
// the exact argument list.
class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opener = engine.createObject("LinkOpener").addComponent<LinkOpener>();
    opener->spawn = [this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return true;
    };
  }
  // Declared before the engine, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse.
  PrefStore store;
  Engine engine{&store};
  LinkOpener* opener = nullptr;
  std::vector<std::vector<std::string>> spawned;
};

TEST_F(LinkOpenerTest, AnOpenableAddressGoesToTheOpenerAsItsOneArgument) {
  for (const std::string& url : kOpenable) {
    SCOPED_TRACE(url);
    spawned.clear();
    services::LinkOpener::get().openURL(url);
    // Stops the test on a wrong count, since the next line indexes the first entry.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_EQ(opener->openedUrls.back(), url);
  }
}

TEST_F(LinkOpenerTest, AnyOtherAddressIsRefusedWithALogLineAndNothingStarts) {
  for (const std::string& url : kRefused) {
    SCOPED_TRACE(url);
    // Cleared for each address, so the line found below was logged for this one and not for an
    // earlier refusal.
    platform::clearLogHistory();
    services::LinkOpener::get().openURL(url);
    // The list is never cleared in this loop, so one start for any address fails this check from
    // then on.
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(platform::logContains("Refused to open the link"));
    EXPECT_FALSE(LinkOpener::isOpenable(url));
  }
  EXPECT_TRUE(opener->openedUrls.empty());
}

TEST_F(LinkOpenerTest, AnOpenerThatDoesNotStartIsLogged) {
  opener->spawn = [](const std::vector<std::string>&) { return false; };
  platform::clearLogHistory();
  opener->openURL(kOpenable[0]);
  EXPECT_TRUE(platform::logContains("Could not start xdg-open"));
}

TEST_F(LinkOpenerTest, TheScreenSaysForAWhileWhatALinkDid) {
  engine.runFrame();
  platform::ScreenFacts f;
  EXPECT_FALSE(opener->describeOnScreen(f));  // nothing tapped yet

  // `starts` is what the replaced `spawn` returns. In the last row it is true and the link still
  // fails, because the address is refused whether or not a program could start.
  struct Case {
    std::string url;
    bool starts;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"https://example.org/brazzo", true,
       "opened https://example.org/brazzo (in the desktop's browser or mail)"},
      {"https://example.org/brazzo", false,
       "could not open https://example.org/brazzo: could not start xdg-open"},
      {"file:///etc/passwd", true,
       "could not open file:///etc/passwd: only https: and mailto: addresses without blanks are "
       "opened"},
  };
  for (const Case& c : cases) {
    opener->spawn = [&](const std::vector<std::string>&) { return c.starts; };
    opener->openURL(c.url);
    platform::ScreenFacts said;
    // Each call replaces the notice of the one before: no time passes between the rows, yet only
    // the newest line is expected.
    ASSERT_TRUE(opener->describeOnScreen(said)) << c.url;
    EXPECT_EQ(said.kind, "link");
    EXPECT_EQ(said.line, c.line);
    // The expected flag comes from the row's text: true for the first row, false for the two that
    // begin with "could not open".
    EXPECT_EQ(said.facts["opened"], c.line.starts_with("opened"));
  }
  // Half a second past the limit, counted in engine time, so the test need not really wait.
  engine.advance(LinkOpener::kNoticeSeconds + 0.5);
  platform::ScreenFacts later;
  EXPECT_FALSE(opener->describeOnScreen(later));
}

TEST_F(LinkOpenerTest, TheStorePageIsASetting) {
  EXPECT_EQ(services::LinkOpener::get().getGameStorePageUrl(), "");
  opener->gameStorePageUrl = "https://example.org/store/brazzo";
  EXPECT_EQ(services::LinkOpener::get().getGameStorePageUrl(), "https://example.org/store/brazzo");
}

// The real start: a stand-in "xdg-open" on PATH writes down the arguments it was given.
TEST(LinkOpenerSpawn, TheOpenerGetsTheAddressAsOneArgumentAndNoShellActsOnIt) {
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  // An empty variable counts as unset. The process id keeps test runs going on at the same time
  // out of each other's folder.
  const fs::path dir = fs::path(env && *env ? env : fs::temp_directory_path().string()) /
                       ("link-opener-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path args = dir / "args";
  {
    // The inner block closes the file, so the script is fully written before it is started.
    std::ofstream script(dir / "xdg-open");
    // Writes the argument count, then each argument in brackets on its own line. An address split
    // in two would give a count of 2 and two bracketed lines.
    script << "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a; do printf '[%s]\\n' \"$a\"; done; } > '"
           << args.string() << "'\n";
  }
  // A newly written file has no execute permission, and the script could not be started without
  // it.
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);

  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  const std::string url = kOpenable[2];
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);  // where a shell would make "pwned"
  const pid_t pid = LinkOpener::spawnDetached({"xdg-open", url});
  // The working folder and PATH belong to the whole process, so both are put back before the first
  // ASSERT, which could leave the test early.
  fs::current_path(cwd);
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_GT(pid, 0);
  int status = 0;
  // The child writes `args` while it runs, so the file is read only after it has ended. Waiting
  // also collects its exit status.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::ifstream in(args);
  std::stringstream got;
  got << in.rdbuf();
  // "1" is the argument count, and the brackets show that quotes, backticks and `$(` arrived
  // unchanged.
  EXPECT_EQ(got.str(), "1\n[" + url + "]\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  fs::remove_all(dir);
}

// A failed start has to show in the return value itself, as -1, so the caller never gets the id of
// a child that could not run the program. An empty argument list names no program and gives the
// same result.
TEST(LinkOpenerSpawn, AProgramThatIsNotThereGivesNoChild) {
  platform::clearLogHistory();
  EXPECT_EQ(LinkOpener::spawnDetached({"brazzo-no-such-opener-program"}), -1);
  EXPECT_TRUE(platform::logContains("failed"));
  EXPECT_EQ(LinkOpener::spawnDetached({}), -1);
}

}  // namespace
