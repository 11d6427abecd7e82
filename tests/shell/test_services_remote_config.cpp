// The remote configuration: the local server file in the save folder is fetched once analytics is
// ready, its values land in Preferences (in memory) and the exit flag in the store, and a bad file
// or value leaves each setting at what the game had.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "shell/analytic_events.h"
#include "shell/firebase_ab_testing.h"
#include "shell/preferences.h"
#include "shell/remote_config.h"

namespace fs = std::filesystem;
using platform::Engine;
using platform::PrefStore;
using platform::PrefValue;
using Task = LocalRemoteConfig::TaskResult;

namespace {

// Counts whole lines that match exactly, unlike logContains as used for fragments below. Trailing
// spaces count too, which is why the fail-over line is spelled with one.
int logged(std::string_view line) {
  const auto& h = platform::logHistory();
  return int(std::count(h.begin(), h.end(), line));
}

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty variable is treated like an unset one, and the system's temporary folder is used
    // instead. The process id in the folder name keeps test processes running side by side apart.
    const char* env = std::getenv("BRAZZO_TEST_TMP");
    dir = fs::path(env && *env ? env : fs::temp_directory_path().string()) /
          ("remote-config-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id could hold a cache file, which would
    // change what the first launch applies.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The folder is a static setting, so it is set before any client is created and cleared again
    // in TearDown.
    FirebaseAbTesting::serverFolder = dir;
    Preferences::reset();
    GameConstants::isEventTableActive = false;
    platform::localServices().reset();
  }
  void TearDown() override {
    platform::localServices().reset();
    // The engine was given a pointer to the store, so it is taken down while the store member is
    // still alive.
    engine.reset();
    Preferences::reset();
    FirebaseAbTesting::serverFolder.clear();
    GameConstants::isEventTableActive = false;
    fs::remove_all(dir);
  }
  // The temporary stream is closed at the end of the statement, so the text is complete on disk
  // before a launch reads it. Binary mode keeps the bytes exactly as given, and an existing file
  // is replaced.
  void writeServer(const std::string& text) {
    std::ofstream(dir / LocalRemoteConfig::kFileName, std::ios::binary) << text;
  }
  // One launch: the remote-configuration client and the analytics front, whose dependency check
  // starts the fetch; a few frames later the fetched values are applied.
  FirebaseAbTesting& launch(bool online = true) {
    // Engine and preferences are dropped, but the store and the folder stay. That is what a
    // restart means here: values held only in memory are lost, while stored flags and the cache
    // file carry over.
    engine.reset();
    Preferences::reset();
    engine.emplace(&store);
    engine->setOnline(online);
    // Clearing the history here lets a test count the lines of this launch alone, even when it
    // launches several times.
    platform::clearLogHistory();
    // The client is created before the analytics component, because the latter's dependency check
    // is what sets off the fetch.
    client = engine->createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
    engine->createObject("AnalyticEvents").addComponent<AnalyticEvents>();
    engine->runFrames(3);
    return *client;
  }
  // A start applies what an earlier start activated: the file's values show from the second.
  FirebaseAbTesting& launchTwice() {
    // The first launch fetches the file and activates it into the cache; the second applies that
    // cache. The reference returned here is dropped, since the second launch destroys the engine
    // and the client with it.
    launch();
    return launch();
  }

  fs::path dir;
  // Declared before the engine so that it is destroyed after it.
  PrefStore store;
  std::optional<Engine> engine;
  // Points into the current engine and does not own the component; it is stale once the engine is
  // reset.
  FirebaseAbTesting* client = nullptr;
};

TEST_F(RemoteConfigTest, FetchedValuesLandInMemoryAndOnlyTheExitFlagReachesTheStore) {
  // The values mix texts with real JSON numbers and booleans, and add stray spaces, capitals and a
  // plus sign, so that one file covers the accepted spellings.
  writeServer(R"({"showAdinmoAds": "false", "showQuizbytesAds": "false", "can_show": " FALSE ",
                  "inter_pause_after_RV": "45", "start_ad_after_level": "+7",
                  "interstitial_first_delay": 90, "isEventTableActivated": true,
                  "can_Show_Growzee": "True", "can_show_event_play_interstitail": "false",
                  "show_exit_interstitial": "true", "lvl_play_interstitial": "0",
                  "lvl_play_interstitial_counter": "4"})");
  launchTwice();
  const Preferences& p = Preferences::Instance();
  EXPECT_FALSE(p.showAdinmoAds);
  EXPECT_TRUE(p.showQuizbytesAds);  // handed over as a default only
  EXPECT_FALSE(p.can_show);
  EXPECT_EQ(p.inter_pause_after_RV, 45);
  // The leading plus of "+7" is accepted and dropped.
  EXPECT_EQ(p.start_ad_after_level, 7);
  EXPECT_EQ(p.interstitial_first_delay, 90);
  EXPECT_TRUE(GameConstants::isEventTableActive);
  EXPECT_TRUE(p.can_Show_Growzee);
  EXPECT_FALSE(p.can_show_event_play_interstitail);
  // This setting takes 0 as a real value, unlike interstitial_first_delay, where 0 means "not
  // set".
  EXPECT_EQ(p.lvl_play_interstitial, 0);
  EXPECT_EQ(p.lvl_play_interstitial_counter, 4);
  EXPECT_TRUE(p.show_exit_interstitial());
  EXPECT_TRUE(platform::logContains("Remote data loaded and ready (last fetch time "));
  EXPECT_EQ(logged("Applying_FirebaseAbTestData"), 1);
  // None of the ad timings or switches from the file appear as keys. The two zeros come from
  // loading Preferences, and the exit flag is the single fetched value that is stored.
  EXPECT_EQ(store.snapshot(),
            (std::map<std::string, PrefValue>{
                {"Hide2ndChance", 0}, {"HideGamePlayRV", 0}, {"show_exit_interstitial", 1}}));

  // The next launch cannot reach the server: the fail-over applies what was activated before.
  fs::remove(dir / LocalRemoteConfig::kFileName);
  // With the server file gone, the 90 can only come from the cache written by the earlier
  // launches.
  launch();
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 90);
  // Without the cache too, the exit flag stays from the store and the rest is back to defaults.
  fs::remove(dir / LocalRemoteConfig::kCacheFileName);
  // Neither file is left, so the three checks that follow tell apart what lives in the store from
  // what lived in memory.
  launch();
  EXPECT_TRUE(Preferences::Instance().show_exit_interstitial());
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 60);
  EXPECT_TRUE(Preferences::Instance().can_show);
}

TEST_F(RemoteConfigTest, EachValueIsConvertedOnItsOwnAndABadOneKeepsItsSetting) {
  struct Case {
    const char* json;  // one member of the server file
    std::function<int(const Preferences&)> read;
    // Flags are read as 1 or 0. For a refused value this is the built-in default: 60 for the delay
    // and 1 for can_show.
    int expected;
  };
  const auto delay = [](const Preferences& p) { return p.interstitial_first_delay; };
  const auto canShow = [](const Preferences& p) { return int(p.can_show); };
  // The limits are traced on both sides: 2147483647 is the largest int and is taken, while
  // 2147483648 is refused instead of wrapping round and leaves 60. For can_show only false, as a
  // JSON boolean or as text in any case with spaces around it, turns the flag off; "0" and the
  // number 0 do not.
  const std::vector<Case> cases = {
      {R"("interstitial_first_delay": "0")", delay, 60},  // 0 is "not set"
      {R"("interstitial_first_delay": " 75 ")", delay, 75},
      {R"("interstitial_first_delay": "-5")", delay, -5},  // a sign is allowed either way
      {R"("interstitial_first_delay": "2147483647")", delay, 2147483647},
      {R"("interstitial_first_delay": "2147483648")", delay, 60},  // beyond an int
      {R"("interstitial_first_delay": "99999999999999999999")", delay, 60},
      {R"("interstitial_first_delay": "+-5")", delay, 60},
      {R"("interstitial_first_delay": "- 5")", delay, 60},
      {R"("interstitial_first_delay": "1.5")", delay, 60},
      {R"("interstitial_first_delay": 2.5)", delay, 60},
      {R"("interstitial_first_delay": "")", delay, 60},
      {R"("interstitial_first_delay": null)", delay, 60},
      {R"("interstitial_first_delay": [90])", delay, 60},
      {R"("interstitial_first_delay": true)", delay, 60},
      {R"("lvl_play_interstitial": "0")",
       [](const Preferences& p) { return p.lvl_play_interstitial; }, 0},
      {R"("can_show": "yes")", canShow, 1},
      {R"("can_show": "0")", canShow, 1},
      {R"("can_show": 0)", canShow, 1},
      {R"("can_show": {"value": false})", canShow, 1},
      {R"("can_show": false)", canShow, 0},
      {R"("can_show": "\tfAlSe ")", canShow, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A good value beside the bad one is still applied.
    writeServer(std::string("{") + c.json + R"(, "lvl_play_interstitial_counter": "9"})");
    // Two launches are needed here for a second reason: the first one still starts from the cache
    // of the previous case. After 2147483647, for example, the next case must read 60, so each
    // fetch has to replace the cache and not merge into it.
    launchTwice();
    EXPECT_EQ(c.read(Preferences::Instance()), c.expected);
    // The neighbour's 9 differs from its default of 2, so it shows that one refused value does not
    // discard the rest of the file.
    EXPECT_EQ(Preferences::Instance().lvl_play_interstitial_counter, 9);
  }
}

TEST_F(RemoteConfigTest, ABadServerFileKeepsTheStoredAndBuiltInValues) {
  // A missing text stands for a folder placed where the file should be. The binary entry passes
  // its length because it begins with a zero byte, which would otherwise end the string at once.
  const std::vector<std::pair<const char*, std::optional<std::string>>> files = {
      {"a folder", std::nullopt},
      {"empty", ""},
      {"not JSON", "interstitial_first_delay = 5"},
      {"cut short", R"({"interstitial_first_delay": "5")"},
      {"a list", R"(["interstitial_first_delay", "5"])"},
      {"a text", R"("interstitial_first_delay")"},
      {"binary", std::string("\x00\xff\xfe{", 4)},
      {"too large",
       R"({"interstitial_first_delay": "5", "pad": ")" + std::string(70000, 'x') + "\"}"},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    // The previous entry may have left a folder here, and writing a file over a folder would fail,
    // so whatever is there is removed first.
    fs::remove_all(dir / LocalRemoteConfig::kFileName);
    if (text)
      writeServer(*text);
    else
      fs::create_directory(dir / LocalRemoteConfig::kFileName);
    // The 90 differs from the built-in 60, which lets the check below tell a kept stored value
    // from a fallback to the default.
    store.setInt("interstitial_first_delay", 90);
    store.setInt("show_exit_interstitial", 1);
    // One launch is enough, because a file that cannot be used leaves nothing to activate for a
    // second one.
    launch();
    const Preferences& p = Preferences::Instance();
    EXPECT_EQ(p.interstitial_first_delay, 90);  // the stored value
    EXPECT_EQ(p.inter_pause_after_RV, 30);      // the built-in one
    EXPECT_TRUE(p.show_exit_interstitial());
    EXPECT_TRUE(platform::logContains("the stored and built-in values stay"));
    EXPECT_EQ(logged("Fetch encountered an error."), 1);
    // The fail-over values are applied once, even though the fetch ended in an error.
    EXPECT_EQ(logged("ApplyingFirebase_FailOverValues "), 1);
  }
}

// No file is how the game normally runs: the defaults stay and no error is logged.
TEST_F(RemoteConfigTest, NoServerFileKeepsTheDefaultsWithoutAnError) {
  store.setInt("interstitial_first_delay", 90);
  launch();
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 90);
  EXPECT_EQ(Preferences::Instance().inter_pause_after_RV, 30);
  EXPECT_EQ(logged("no remote configuration; the defaults stay"), 1);
  // A missing file also takes the fail-over path; what sets it apart from a bad file is the plain
  // message instead of an error.
  EXPECT_EQ(logged("ApplyingFirebase_FailOverValues "), 1);
  // The search is for fragments and is case-sensitive, so it would also catch the "Fetch
  // encountered an error." line that a bad file produces.
  for (const std::string& line : platform::logHistory()) {
    EXPECT_EQ(line.find("error"), std::string::npos) << line;
    EXPECT_EQ(line.find("failed"), std::string::npos) << line;
  }
}

TEST_F(RemoteConfigTest, TheServerFileTunesAdsAndNothingElse) {
  writeServer(R"({"LevelNumber": "95", "TotalGems": "100000", "gameStorePageUrl": "file:///etc",
                  "saveDir": "/tmp", "remote-config.json": "x", "HideGamePlayRV": "true",
                  "gdpr_accepted": "1", "interstitial_first_delay": "75"})");
  // The stored 3 differs from the 95 in the file, so an overwrite would show in the snapshot.
  store.setInt("LevelNumber", 3);
  launchTwice();
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 75);
  // This is a real Preferences field, yet the file's 1 does not reach it: a key must be among the
  // settings read from the server, not just known to the game.
  EXPECT_EQ(Preferences::Instance().gdpr_accepted, 0);
  // HideGamePlayRV stays 0 although the file says "true". The exit flag appears as 0 without being
  // named in the file, because applying the configuration writes that flag to the store in any
  // case.
  EXPECT_EQ(store.snapshot(), (std::map<std::string, PrefValue>{{"Hide2ndChance", 0},
                                                                {"HideGamePlayRV", 0},
                                                                {"LevelNumber", 3},
                                                                {"show_exit_interstitial", 0}}));
  EXPECT_TRUE(platform::logContains("Remote config: unknown key \"gameStorePageUrl\" ignored"));
}

TEST_F(RemoteConfigTest, FailedFetchesApplyTheFailOverValuesOncePerRun) {
  writeServer(R"({"interstitial_first_delay": "75"})");
  FirebaseAbTesting& remote = launch();
  // The launch fetched a good file, so the fail-over has not been used yet and the steps below can
  // show its first use.
  ASSERT_TRUE(remote._isFailOverValuesSet == false);
  // This is a reference to the service's own record. Changing it before each FetchComplete call
  // lets the test choose the status and reason that the call will see.
  LocalRemoteConfig::FetchInfo& info = remote.service().Info();

  struct Step {
    Task task;
    LocalRemoteConfig::FetchStatus status;
    LocalRemoteConfig::FailureReason reason;
    std::vector<std::string> lines;
  };
  using S = LocalRemoteConfig::FetchStatus;
  using R = LocalRemoteConfig::FailureReason;
  // The order matters. The cancelled step is the first to need the fail-over values, so its list
  // includes their line; the faulted step after it fails as well but must not log them again. A
  // completed task whose status is Failure with no determined reason adds nothing after its first
  // line.
  const std::vector<Step> steps = {
      {Task::Completed,
       S::Pending,
       R::NotDetermined,
       {"Fetch completed successfully!", "Latest Fetch call still pending."}},
      {Task::Completed, S::Failure, R::NotDetermined, {"Fetch completed successfully!"}},
      {Task::Cancelled,
       S::Failure,
       R::Throttled,
       {"Fetch canceled.", "ApplyingFirebase_FailOverValues ", "Fetch throttled until "}},
      {Task::Faulted,
       S::Failure,
       R::Error,
       {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
  };
  for (const Step& s : steps) {
    info.status = s.status;
    info.reason = s.reason;
    platform::clearLogHistory();
    remote.FetchComplete(s.task);
    // Only lines starting with one of three words are kept. The throttling line ends in a time
    // that depends on the clock, so it is cut down to its fixed beginning before the comparison.
    std::vector<std::string> lines;
    for (const std::string& l : platform::logHistory())
      if (l.rfind("Fetch", 0) == 0 || l.rfind("Latest", 0) == 0 || l.rfind("Applying", 0) == 0)
        lines.push_back(l.rfind("Fetch throttled until ", 0) == 0 ? "Fetch throttled until " : l);
    EXPECT_EQ(lines, s.lines);
  }
  EXPECT_TRUE(remote._isFailOverValuesSet);
  // A start applies only what was activated before it, so the single launch did not show the
  // fetched 75 yet. The fail-over in the cancelled step applies the activated values and brings it
  // into memory.
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 75);  // what was activated stays
}

TEST_F(RemoteConfigTest, WithoutAnalyticsTheServerIsNeverAsked) {
  writeServer(R"({"interstitial_first_delay": "75"})");
  // The launch helper is not used, because the analytics component has to be given a failing
  // dependency status before the first frame runs.
  engine.emplace(&store);
  engine->createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
  platform::GameObject& object = engine->createObject("AnalyticEvents");
  engine->beginBuild();
  object.addComponent<AnalyticEvents>()->simulatedDependencyStatus =
      AnalyticEvents::DependencyStatus::UnavailableOther;
  engine->endBuild();
  engine->runFrames(3);
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 60);
}

// What each simulated outcome makes of a launch's fetch, with a good server file beside it.
TEST_F(RemoteConfigTest, EachSimulatedOutcomeEndsTheFetchItsWay) {
  struct Case {
    const char* outcome;
    bool online;
    std::vector<std::string> lines;
  };
  // The task's result and the fetch's status are separate: "error" completes the task but reports
  // a failure, so it logs completion and then falls back. "pending" completes without a result
  // yet, so it applies neither the fetched values nor the fail-over ones. The last case repeats
  // "completed" without a network, which turns it into a failure.
  const std::vector<Case> cases = {
      {"completed", true, {"Fetch completed successfully!", "Applying_FirebaseAbTestData"}},
      {"cancelled", true, {"Fetch canceled.", "ApplyingFirebase_FailOverValues "}},
      {"faulted", true, {"Fetch encountered an error.", "ApplyingFirebase_FailOverValues "}},
      {"error",
       true,
       {"Fetch completed successfully!", "ApplyingFirebase_FailOverValues ",
        "Fetch failed for unknown reason"}},
      {"throttled",
       true,
       {"Fetch encountered an error.", "ApplyingFirebase_FailOverValues ",
        // an hour after the fetch, which the dependency check's answer starts a frame in
        "Fetch throttled until 2026-12-27T11:00:00.0333333+01:00"}},
      {"pending", true, {"Fetch completed successfully!", "Latest Fetch call still pending."}},
      {"completed",
       false,
       {"Fetch encountered an error.", "ApplyingFirebase_FailOverValues ",
        "Fetch failed for unknown reason"}},
  };
  writeServer(R"({"interstitial_first_delay": "75"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + (c.online ? "" : ", offline"));
    // The cache from an earlier successful case would satisfy the check for its existence at the
    // end of the loop, so every case starts without one.
    fs::remove(dir / LocalRemoteConfig::kCacheFileName);
    platform::localServices().set("remote-config", c.outcome);
    // The fixed start makes the throttling time predictable: the clock reads 10:00 with an offset
    // of 60 minutes, the fetch starts one frame of a thirtieth of a second later, and one hour on
    // gives 11:00:00.0333333+01:00.
    platform::localClock().set(platform::LocalDateTime::fromParts(2026, 12, 27, 10, 0, 0, 60));
    launch(c.online);
    std::vector<std::string> lines;
    for (const std::string& l : platform::logHistory())
      if (l.rfind("Fetch", 0) == 0 || l.rfind("Latest", 0) == 0 || l.rfind("Applying", 0) == 0)
        lines.push_back(l);
    // Every outcome begins with this line, which passes the filter because it also starts with
    // "Fetch".
    std::vector<std::string> want = {"Fetching data..."};
    want.insert(want.end(), c.lines.begin(), c.lines.end());
    // The comparison covers order and number, so a repeated or extra line fails as well as a
    // missing one.
    EXPECT_EQ(lines, want);
    // Only a completed fetch is activated for the next launch.
    EXPECT_EQ(fs::exists(dir / LocalRemoteConfig::kCacheFileName),
              std::string(c.outcome) == "completed" && c.online);
  }
}

TEST_F(RemoteConfigTest, ACacheThatIsNotOneIsLoggedAndTheDefaultsStay) {
  const std::vector<std::pair<const char*, std::string>> caches = {
      {"not JSON", R"({"interstitial_first_delay": "75")"},
      {"a list", R"(["interstitial_first_delay", "75"])"},
      {"too large",
       R"({"interstitial_first_delay": "75", "pad": ")" + std::string(70000, 'x') + "\"}"},
  };
  // A failing fetch leaves the cache alone, so each launch below sees exactly the text written by
  // the test.
  platform::localServices().set("remote-config", "faulted");
  for (const auto& [what, text] : caches) {
    SCOPED_TRACE(what);
    std::ofstream(dir / LocalRemoteConfig::kCacheFileName, std::ios::binary) << text;
    // The cache is read at the start of a run, so a single launch shows its effect, unlike a
    // server file.
    launch();
    EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 60);
    EXPECT_TRUE(platform::logContains("Remote config cache: "));
  }
  // A value of another kind or a key the game does not read is left out; the rest stays.
  std::ofstream(dir / LocalRemoteConfig::kCacheFileName, std::ios::binary)
      << R"({"interstitial_first_delay": "75", "can_show": false, "LevelNumber": "95"})";
  launch();
  EXPECT_EQ(Preferences::Instance().interstitial_first_delay, 75);
  // The cache holds false as a JSON boolean, which the server file may use but the cache may not:
  // its values have to be texts. The default of true therefore stays.
  EXPECT_TRUE(Preferences::Instance().can_show);
  EXPECT_TRUE(platform::logContains("Remote config cache: \"can_show\" ignored"));
  // The key is refused on the way in from the cache too, so the player's level cannot be set by
  // editing it.
  EXPECT_FALSE(store.hasKey("LevelNumber"));
}

// The companion's operations nothing in the game calls, each on its own.
TEST_F(RemoteConfigTest, TheCompanionsUncalledOperationsDoWhatTheySay) {
  engine.emplace(&store);
  engine->createObject("GameEconomy").addComponent<GameEconomy>();
  auto* analytics = engine->createObject("AnalyticEvents").addComponent<AnalyticEvents>();
  auto* companion =
      engine->createObject("FirebaseInitilization").addComponent<FirebaseInitilization>();
  // One frame is run before the operations are called, so that the new components have been
  // through a first update.
  engine->runFrame();
  store.setInt(GameConstants::totalGems, 5);
  // This is 47 below the largest int, so adding the message's 100 would overflow.
  store.setInt(GameConstants::totalCoins, 2147483600);
  platform::clearLogHistory();
  companion->OnMessageReceived({{"Diamonds_gift", "20"},
                                {"coins", "100"},  // past an int: skipped
                                {"gems", "7"},     // neither word: nothing
                                {"moreDiamonds", "lots"},
                                {"diamonds", "-3"}});
  // The sum is 5 + 20 - 3 = 22. The word for diamonds is found inside a longer key and with either
  // capitalisation, negative amounts are subtracted, and the entry whose value is not a number is
  // skipped without stopping the others.
  EXPECT_EQ(store.getInt(GameConstants::totalGems, 0), 22);
  // The whole coin gift is dropped; the balance is not raised to the limit.
  EXPECT_EQ(store.getInt(GameConstants::totalCoins, 0), 2147483600);
  EXPECT_TRUE(platform::logContains("\"moreDiamonds\" holds no whole number"));

  // A fixed seed makes the level drawn by CustomeEvent repeatable.
  platform::random().seed(7);
  companion->CustomeEvent();
  // The bounds are assertions that end the test, since the drawn level is used to build the
  // expected event text below.
  ASSERT_GE(companion->levelnumber, 1);
  ASSERT_LE(companion->levelnumber, 14);
  // The event just sent is the newest one recorded, so it is taken from the back; earlier entries
  // may come from the analytics start.
  const auto last = nlohmann::json::parse(analytics->recordedEvents().back());
  EXPECT_EQ(last["name"], "Level_Passed");
  EXPECT_EQ(last["params"]["Level"], "Level_Number" + std::to_string(companion->levelnumber));
  EXPECT_EQ(last["params"]["sub_level"], "Sub Level 0");
}

}  // namespace
