// Analytics: every event becomes one JSON line, kept in memory and appended to the log file in
// the save folder once the folder is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/analytic_events.h"

namespace fs = std::filesystem;
using platform::Engine;
using platform::PrefStore;
using Json = nlohmann::ordered_json;

namespace {

fs::path tempDir(const std::string& name) {
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  const fs::path dir = fs::path(env && *env ? env : fs::temp_directory_path().string()) /
                       (name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::vector<std::string> fileLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticEvents::logFolder.clear();
    platform::localClock().set(platform::LocalDateTime::fromParts(2026, 3, 1, 9, 30, 0, 60));
  }
  void TearDown() override { AnalyticEvents::logFolder.clear(); }
  AnalyticEvents& start(Engine& e) {
    return *e.createObject("AnalyticEvents").addComponent<AnalyticEvents>();
  }
  PrefStore store;
};

TEST_F(AnalyticsTest, AnEventIsOneJsonLineWithTheClockTheTimeAndItsParameter) {
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  engine.advance(2);  // 60 frames: the clock goes on with real time
  services::Analytics::get().LogEvent("lvl_passed", "level_no", 7);
  services::Analytics::get().LogEvent("no_burn_booster");

  ASSERT_EQ(analytics.recordedEvents().size(), 2u);
  const Json passed = Json::parse(analytics.recordedEvents()[0]);
  EXPECT_EQ(passed, Json::parse(R"({"clock": "2026-03-01T09:30:02.0000000+01:00", "time": 2.0,
                                    "sink": "service", "name": "lvl_passed",
                                    "params": {"level_no": 7}})"));
  const Json booster = Json::parse(analytics.recordedEvents()[1]);
  EXPECT_EQ(booster["name"], "no_burn_booster");
  EXPECT_EQ(booster["params"], Json::object());
  // One line each: nothing in a line may break it.
  for (const std::string& line : analytics.recordedEvents())
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(AnalyticsTest, WithoutALogFolderTheEventsStayInMemory) {
  const fs::path dir = tempDir("analytics-none");
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  {
    Engine engine(&store);
    AnalyticEvents& analytics = start(engine);
    analytics.LogEvent("lvl_fail", "level_no", 3);
    EXPECT_EQ(analytics.recordedEvents().size(), 1u);
  }
  fs::current_path(cwd);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

TEST_F(AnalyticsTest, WithALogFolderEveryLineIsAppendedAcrossRuns) {
  const fs::path dir = tempDir("analytics-log");
  AnalyticEvents::logFolder = dir;
  std::vector<std::string> all;
  for (int run = 0; run < 2; ++run) {
    Engine engine(&store);
    AnalyticEvents& analytics = start(engine);
    analytics.LogEvent("lvl_passed", "level_no", run + 1);
    analytics.LogEvent("event_lvl_fail", "level_no", run + 10);
    all.insert(all.end(), analytics.recordedEvents().begin(), analytics.recordedEvents().end());
  }
  const std::vector<std::string> lines = fileLines(dir / AnalyticEvents::kLogFileName);
  EXPECT_EQ(lines, all);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Json::parse(lines[3])["params"]["level_no"], 11);
  fs::remove_all(dir);
}

TEST_F(AnalyticsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTheEventsGoOn) {
  const fs::path dir = tempDir("analytics-bad");
  AnalyticEvents::logFolder = dir / "no" / "such" / "folder";
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  platform::clearLogHistory();
  analytics.LogEvent("lvl_passed", "level_no", 1);
  analytics.LogEvent("lvl_passed", "level_no", 2);
  EXPECT_EQ(analytics.recordedEvents().size(), 2u);
  int complaints = 0;
  for (const std::string& line : platform::logHistory())
    if (line.find("Analytics: cannot write") != std::string::npos) ++complaints;
  EXPECT_EQ(complaints, 1);
  fs::remove_all(dir);
}

TEST_F(AnalyticsTest, ANameThatIsNotTextStillGivesOneParsableLine) {
  Engine engine(&store);
  AnalyticEvents& analytics = start(engine);
  analytics.LogEvent(std::string("bad\xff\"name\n"), "level_no", 1);
  ASSERT_EQ(analytics.recordedEvents().size(), 1u);
  EXPECT_EQ(analytics.recordedEvents()[0].find('\n'), std::string::npos);
  const Json line = Json::parse(analytics.recordedEvents()[0]);
  EXPECT_EQ(line["params"]["level_no"], 1);
  EXPECT_NE(line["name"].get<std::string>().find("\"name"), std::string::npos);
}

}  // namespace
