// Analytics: every event becomes one JSON line, kept in memory and appended to the log file in
// the save folder once the folder is set; the front records the first launch, and its own events
// reach the service only once the dependency check has answered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/services.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/analytic_events.h"
#include "shell/firebase_ab_testing.h"
#include "shell/preferences.h"

namespace fs = std::filesystem;
using platform::Engine;
using platform::GameObject;
using platform::PrefStore;
using Json = nlohmann::ordered_json;

namespace {

// Makes an empty folder under the directory named in the environment, or under the system's
// temporary one if the variable is unset or empty. The process id in the name keeps test processes
// running side by side apart. Leftovers of the same name are deleted first; the caller removes the
// folder when done.
fs::path tempDir(const std::string& name) {
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  const fs::path dir = fs::path(env && *env ? env : fs::temp_directory_path().string()) /
                       (name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A file that cannot be opened gives an empty list. A newline at the end of the file adds no empty
// entry, so "a\nb\n" gives two lines.
std::vector<std::string> fileLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The log folder is static and the preferences are shared, so both are cleared before and after
// each test; otherwise a folder set by one test would collect the events of the next.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticEvents::logFolder.clear();
    Preferences::reset();
    // Fixes the start at 09:30 on 1 March 2026. The last argument is the offset in minutes, so 60
    // appears as +01:00 in the written dates.
    platform::localClock().set(platform::LocalDateTime::fromParts(2026, 3, 1, 9, 30, 0, 60));
  }
  void TearDown() override {
    AnalyticEvents::logFolder.clear();
    Preferences::reset();
  }
  // Returns before any frame has run, so the dependency check has not answered yet. A test that
  // needs the service ready must run a frame first.
  AnalyticEvents& start(Engine& e) {
    return *e.createObject("AnalyticEvents").addComponent<AnalyticEvents>();
  }
  PrefStore store;
};

TEST_F(AnalyticsTest, AnEventIsOneJsonLineWithTheClockTheTimeAndItsParameter) {
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  engine.advance(2);  // 60 frames: the clock goes on with real time
  ASSERT_TRUE(analytics._isFirebaseInitialized);
  services::Analytics::get().LogEvent("lvl_passed", "level_no", 7);
  services::Analytics::get().LogEvent("no_burn_booster");

  ASSERT_EQ(analytics.recordedEvents().size(), 2u);
  const Json passed = Json::parse(analytics.recordedEvents()[0]);
  // The clock shows 09:30:02 because the 2 s advanced were added to the fixed start. ordered_json
  // keeps the order of keys and compares it too, so this also fixes the order in which the fields
  // are written.
  EXPECT_EQ(passed, Json::parse(R"({"clock": "2026-03-01T09:30:02.0000000+01:00", "time": 2.0,
                                    "sink": "service", "name": "lvl_passed",
                                    "params": {"level_no": 7}})"));
  const Json booster = Json::parse(analytics.recordedEvents()[1]);
  EXPECT_EQ(booster["name"], "no_burn_booster");
  // An event without a parameter still carries params as an empty object, so a reader need not
  // handle a missing key.
  EXPECT_EQ(booster["params"], Json::object());
  // One line each: nothing in a line may break it.
  for (const std::string& line : analytics.recordedEvents())
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(AnalyticsTest, WithoutALogFolderTheEventsStayInMemory) {
  const fs::path dir = tempDir("analytics-none");
  const fs::path cwd = fs::current_path();
  // The empty folder becomes the working directory, so a log file written under a relative name by
  // mistake would turn up there.
  fs::current_path(dir);
  {
    // The engine lives in an inner block so that it is gone before the folder is checked; a file
    // written at shutdown would be noticed as well.
    Engine engine(&store);
    AnalyticEvents& analytics = start(engine);
    analytics.LogEvent("lvl_fail", "level_no", 3);
    EXPECT_EQ(analytics.recordedEvents().size(), 1u);
  }
  // Restored before the folder is removed, so the process is not left in a deleted working
  // directory.
  fs::current_path(cwd);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

TEST_F(AnalyticsTest, WithALogFolderEveryLineIsAppendedAcrossRuns) {
  const fs::path dir = tempDir("analytics-log");
  AnalyticEvents::logFolder = dir;
  std::vector<std::string> all;
  // Each pass is a whole run with its own engine and front. The second must add to the file the
  // first left behind; a truncating open would leave two lines instead of four.
  for (int run = 0; run < 2; ++run) {
    Engine engine(&store);
    AnalyticEvents& analytics = start(engine);
    analytics.LogEvent("lvl_passed", "level_no", run + 1);
    analytics.LogEvent("event_lvl_fail", "level_no", run + 10);
    // Copied while the front still exists, because its records in memory go with the engine at the
    // end of the pass.
    all.insert(all.end(), analytics.recordedEvents().begin(), analytics.recordedEvents().end());
  }
  const std::vector<std::string> lines = fileLines(dir / AnalyticEvents::kLogFileName);
  EXPECT_EQ(lines, all);
  ASSERT_EQ(lines.size(), 4u);
  // The fourth line is the second event of the second run, so its level is 1 + 10 = 11.
  EXPECT_EQ(Json::parse(lines[3])["params"]["level_no"], 11);
  fs::remove_all(dir);
}

TEST_F(AnalyticsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTheEventsGoOn) {
  const fs::path dir = tempDir("analytics-bad");
  // None of these subfolders exists, so the log file cannot be opened for writing.
  AnalyticEvents::logFolder = dir / "no" / "such" / "folder";
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  platform::clearLogHistory();
  analytics.LogEvent("lvl_passed", "level_no", 1);
  analytics.LogEvent("lvl_passed", "level_no", 2);
  EXPECT_EQ(analytics.recordedEvents().size(), 2u);
  // Two events fail to reach the file, but one complaint is expected: the front remembers that it
  // has reported the folder. Both events are still held in memory.
  int complaints = 0;
  for (const std::string& line : platform::logHistory())
    if (line.find("Cannot write ") != std::string::npos) ++complaints;
  EXPECT_EQ(complaints, 1);
  fs::remove_all(dir);
}

TEST_F(AnalyticsTest, ANameThatIsNotTextStillGivesOneParsableLine) {
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  // The name holds three troublemakers: a byte that is not valid UTF-8, a quote that would end the
  // JSON string early, and a newline that would split the line in two.
  analytics.LogEvent(std::string("bad\xff\"name\n"), "level_no", 1);
  ASSERT_EQ(analytics.recordedEvents().size(), 1u);
  EXPECT_EQ(analytics.recordedEvents()[0].find('\n'), std::string::npos);
  const Json line = Json::parse(analytics.recordedEvents()[0]);
  EXPECT_EQ(line["params"]["level_no"], 1);
  // The quote has to come back after parsing. What becomes of the invalid byte is left open, so
  // the check looks only for the part after it.
  EXPECT_NE(line["name"].get<std::string>().find("\"name"), std::string::npos);
}

// Gives sink and name in recording order, so a comparison with a list checks the order in which
// the sinks were served as well as what they got.
std::vector<std::pair<std::string, std::string>> sinksAndNames(const AnalyticEvents& a) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& line : a.recordedEvents()) {
    const Json j = Json::parse(line);
    out.emplace_back(j["sink"], j["name"]);
  }
  return out;
}

TEST_F(AnalyticsTest, TheFirstLaunchIsRecordedOnceInAFormThatParsesBack) {
  Engine engine(&store);
  start(engine);
  // Already set although no frame has run: the front records the launch as soon as it is added,
  // without waiting for the dependency check.
  const std::string first = Preferences::Instance().launch_date;
  EXPECT_EQ(first, "2026-03-01T09:30:00.0000000+01:00");
  EXPECT_TRUE(platform::LocalDateTime::parseRoundTrip(first));
  // Five seconds pass on the clock as well, so a date written again later would differ from the
  // first.
  engine.advance(5);
  EXPECT_EQ(Preferences::Instance().launch_date, first);
  EXPECT_FALSE(store.hasKey("launch_date"));  // it reaches the store with the next Save

  // A later run that saved it keeps the first date.
  Preferences::reset();
  // Stored after the reset and before the next front is made, so the new run loads this date and
  // must not replace it with the clock's March date.
  store.setString("launch_date", "2026-01-01T08:00:00.0000000+01:00");
  Engine next(&store);
  start(next);
  EXPECT_EQ(Preferences::Instance().launch_date, "2026-01-01T08:00:00.0000000+01:00");
}

TEST_F(AnalyticsTest, TheFrontsEventsReachTheServiceOnlyOnceItIsReady) {
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  analytics.LogRewarded_20thEvent();  // before the check answered: the engine's copy only
  analytics.LogEvent("lvl_passed", "level_no", 3);  // sent straight to the service
  engine.runFrame();
  EXPECT_TRUE(analytics._isFirebaseInitialized);
  analytics.LogRewarded_30thEvent();
  using P = std::pair<std::string, std::string>;
  // The first event has no service record because it came before the answer, and it is not sent
  // later. LogEvent does not wait for the check, so its record stands before the frame. Once
  // ready, one call records the service first and then the engine.
  EXPECT_EQ(sinksAndNames(analytics), (std::vector<P>{{"engine", "20th_rewarded"},
                                                      {"service", "lvl_passed"},
                                                      {"service", "30th_rewarded"},
                                                      {"engine", "30th_rewarded"}}));
}

TEST_F(AnalyticsTest, AnUnavailableServiceIsLoggedAndItsEventsAreLost) {
  Engine engine(&store);
  GameObject& object = engine.createObject("AnalyticEvents");
  // The status has to be in place before the front runs its check, so the component is added and
  // set up between beginBuild and endBuild.
  engine.beginBuild();
  auto* analytics = object.addComponent<AnalyticEvents>();
  analytics->simulatedDependencyStatus = AnalyticEvents::DependencyStatus::UnavailableMissing;
  engine.endBuild();
  engine.createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
  platform::clearLogHistory();
  engine.advance(1);
  EXPECT_TRUE(
      platform::logContains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_FALSE(platform::logContains("Fetching data..."));  // the remote configuration stays off
  analytics->LogRewarded_20thEvent();
  analytics->LogEvent("lvl_passed", "level_no", 3);  // the service is off: lost too
  using P = std::pair<std::string, std::string>;
  // One record is left of the two calls: the engine's copy does not depend on the service, while
  // LogEvent has only the service to go to.
  EXPECT_EQ(sinksAndNames(*analytics), (std::vector<P>{{"engine", "20th_rewarded"}}));
}

// Every operation of the front with the service ready: what reaches each sink, in order, with
// its parameters; in the editor the engine's analytics hears of rewarded videos only.
TEST_F(AnalyticsTest, EachOperationSendsItsEventToItsSinks) {
  struct Case {
    const char* what;
    std::function<void(AnalyticEvents&)> send;
    std::vector<std::string> lines;        // sink name params
    std::vector<std::string> editorLines;  // the same in the editor
  };
  // In the editor the interstitial, the launch and the parameterless bonus lose their engine copy,
  // and the engine-only event records nothing. The rewarded video is the reverse: it gains an
  // engine record there, under a name ending in _Editor.
  const std::vector<Case> cases = {
      {"interstitial",
       [](AnalyticEvents& a) { a.LogAd_interstitial_shownEvent(); },
       {R"(service ad_interstitial_shown {"placement":"level_up"})",
        R"(engine ad_interstitial_shown {"placement":"level_up"})"},
       {R"(service ad_interstitial_shown {"placement":"level_up"})"}},
      {"rewarded video",
       [](AnalyticEvents& a) { a.LogAd_rewarded_shownEvent("Coins"); },
       {R"(service ad_rewarded_shown {"placement":"Coins"})"},
       {R"(service ad_rewarded_shown {"placement":"Coins"})",
        R"(engine ad_rewarded_shown_Editor {"placement":"Coins"})"}},
      {"launch",
       [](AnalyticEvents& a) { a.LogApp_LaunchEvent(); },
       {"service app_launch {}", "engine app_launch {}"},
       {"service app_launch {}"}},
      {"quiz",
       [](AnalyticEvents& a) { a.LogAD_QuizBytes(); },
       {R"(service Quiz_Byte {"quiz_byte":"quizbyte"})"},
       {R"(service Quiz_Byte {"quiz_byte":"quizbyte"})"}},
      {"quiz answer",
       [](AnalyticEvents& a) { a.LogAd_QuizByteResponds(4); },
       {R"(service Quiz_Byte_response {"quiz_byte_response":4})"},
       {R"(service Quiz_Byte_response {"quiz_byte_response":4})"}},
      {"timed bonus",
       [](AnalyticEvents& a) { a.Log_custom_event_with_parameters("map"); },
       {R"(service log_timed_bonus_getEvent {"placement":"map"})"},
       {R"(service log_timed_bonus_getEvent {"placement":"map"})"}},
      {"timed bonus without",
       [](AnalyticEvents& a) { a.Log_custom_event_without_parameters(); },
       {R"(service log_timed_bonus_getEvent {"placement":""})",
        "engine log_timed_bonus_getEvent {}"},
       {R"(service log_timed_bonus_getEvent {"placement":""})"}},
      {"engine only",
       [](AnalyticEvents& a) { a.LogEngineEvent("menu_seen"); },
       {"engine menu_seen {}"},
       {}},
  };
  for (const bool editor : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (editor ? " in the editor" : ""));
      // Set before the engine and the front are made, so the whole run sees the same setting.
      platform::device().editor = editor;
      // A new engine for each case gives an empty record, so the lines below come from the one
      // operation sent.
      Engine engine(&store);
      AnalyticEvents& analytics = start(engine);
      // The frame lets the dependency check answer; without it the front's own events would miss
      // the service.
      engine.runFrame();
      c.send(analytics);
      std::vector<std::string> lines;
      for (const std::string& line : analytics.recordedEvents()) {
        const Json j = Json::parse(line);
        // dump without arguments writes compact JSON with no spaces, which is the form the
        // expected strings use.
        lines.push_back(j["sink"].get<std::string>() + " " + j["name"].get<std::string>() + " " +
                        j["params"].dump());
      }
      EXPECT_EQ(lines, editor ? c.editorLines : c.lines);
    }
  }
  // The device outlives the engines, so the flag has to be cleared or later tests would run as if
  // in the editor.
  platform::device().editor = false;
}

TEST_F(AnalyticsTest, AppStartEventsSendTheLaunchEachTimeAndTheInstallOnce) {
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  engine.runFrame();
  analytics.AppStartEvents();
  analytics.AppStartEvents();
  std::vector<std::string> services;
  for (const auto& [sink, name] : sinksAndNames(analytics))
    if (sink == "service") services.push_back(name);
  // The first call sends launch and install, the second the launch alone, so the install is the
  // middle entry.
  EXPECT_EQ(services, (std::vector<std::string>{"app_launch", "app_install", "app_launch"}));
  // This stored flag outlives the run, so a later start with the same store can tell that the
  // install was sent.
  EXPECT_EQ(store.getInt("app_install", 0), 1);
}

TEST_F(AnalyticsTest, ASecondFrontGoesAwayAndTheRemoteConfigurationStartsOnce) {
  Engine engine(&store);
  // The remote configuration exists before either front, so it is there to be started when the
  // check answers.
  engine.createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
  AnalyticEvents& first = start(engine);
  platform::clearLogHistory();
  // The returned reference is not kept, because this second front gives way to the first and must
  // not be used afterwards.
  start(engine);
  engine.advance(1);
  EXPECT_EQ(AnalyticEvents::Instance(), &first);
  const auto& h = platform::logHistory();
  // Exactly one fetch: the surviving front starts the configuration, and the one that went away
  // does not start it again.
  EXPECT_EQ(std::count(h.begin(), h.end(), "Fetching data..."), 1);
}

}  // namespace
