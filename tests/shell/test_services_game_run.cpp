// The simulated ads in the game as it runs: the start-up road played through the driver to the
// main menu, then rewarded videos asked for as a video button asks (no scene carries one yet), on a
// fresh save folder each time. Each outcome of the switchboard is set with the driver's simulate
// command, as a script would; the ads log and the save folder are read as a player could.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/sqlite_store.h"
#include "progression/reward_brill.h"
#include "shell/ads_manager.h"
#include "shell/analytic_events.h"
#include "shell/preferences.h"
#include "shell/startup_scenes.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using platform::Driver;
using platform::Engine;

namespace {

constexpr const char* kPaid = "RewardBrill: a video reward with no target pays nothing";

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_files::freshFolder("game-run");
    logged.clear();
    platform::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    platform::device().locale = "en_US";
    Preferences::reset();
    SocialService::initialized = false;
    platform::localServices().load(dir);
    platform::notifications().load(dir);
  }
  void TearDown() override {
    stop();
    platform::setLogSink(nullptr);
    platform::setDebugLinesShown(false);
    platform::localServices().reset();
    platform::notifications().reset();
    AdsManager::sdkKey = BRAZZO_AD_SDK_KEY;
    AdsManager::setLogFolder({});
    AnalyticEvents::logFolder.clear();
    Preferences::reset();
    fs::remove_all(dir);
  }
  // A first launch outside Europe, to the main menu with the privacy dialog agreed to and both ads
  // loaded.
  void launch() {
    opened = platform::openStoreFile(dir / platform::kStoreFileName);
    engine = std::make_unique<Engine>(opened.store.get());
    registerStartupScenes(*engine, {true, dir});
    engine->loadScene(std::string(kConsentGateSceneName));
    engine->flushSceneChange();
    driver = std::make_unique<Driver>(*engine, out, err);
    driver->setSaveFolder(dir);
    run("wait 0.5");
    run("tap Canvas/PrivacyBox/PrivacyDialog/Panel/AgreePage/Agree");
    run("wait 3");
    ASSERT_NE(AdsManager::instance, nullptr);
  }
  void stop() {
    if (engine) engine->quitApplication();
    driver.reset();
    engine.reset();
    opened = {};
  }
  void run(const std::string& line) {
    const Driver::Outcome r = driver->execute(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.error;
  }
  // A video button asks for a video, then the player sits through it.
  void watchVideo() {
    RewardBrill* button = engine->createObject("VideoButton").addComponent<RewardBrill>();
    AdsManager::instance->ShowRewardedVideo(button);
    run("wait 4");
  }
  int count(std::string_view line) const {
    return int(std::count_if(logged.begin(), logged.end(),
                             [&](const std::string& l) { return l.find(line) != l.npos; }));
  }
  int revenueLines() const {
    std::istringstream lines(test_files::read(dir / AdsManager::kLogFileName));
    int n = 0;
    for (std::string l; std::getline(lines, l);)
      if (l.find("\"service\":\"attribution\"") != l.npos &&
          l.find("\"adUnitId\":\"local-rewarded\"") != l.npos)
        ++n;
    return n;
  }

  fs::path dir;
  std::vector<std::string> logged;
  platform::OpenedStore opened;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Driver> driver;
  std::ostringstream out, err;
};

TEST_F(GameRun, ARewardedVideoPaysOnceAndItsRevenueIsInTheAdsLog) {
  launch();
  RewardBrill* first = engine->createObject("FirstButton").addComponent<RewardBrill>();
  RewardBrill* second = engine->createObject("SecondButton").addComponent<RewardBrill>();
  AdsManager::instance->ShowRewardedVideo(first);
  run("wait 1");
  AdsManager::instance->ShowRewardedVideo(second);  // refused: the first video is on screen
  EXPECT_EQ(count("Rewarded video refused: an ad is on screen"), 1);
  EXPECT_EQ(AdsManager::instance->currentRewarded.get(), first);
  run("wait 3");
  EXPECT_EQ(count(kPaid), 1);
  EXPECT_EQ(Preferences::Instance().rewarded_count, 1);
  EXPECT_EQ(revenueLines(), 1);
  // The social service's calls went to the same log.
  EXPECT_NE(test_files::read(dir / AdsManager::kLogFileName).find("\"call\":\"init\""),
            std::string::npos);
}

TEST_F(GameRun, AFailedVideoPaysNothingAndTheNextOneLoadsAndPays) {
  struct Case {
    const char* outcome;
    const char* logged;
    int revenue;  // lines of the two failed attempts: a video closed early was on screen
  };
  const std::vector<Case> cases = {
      {"no-fill", "Rewarded ad failed to load: error code 204", 0},
      {"load-error", "Rewarded ad failed to load: error code -5001", 0},
      {"display-error", "Rewarded ad failed to display: error code -4205", 0},
      {"closed-early", "Rewarded ad closed before its end: no reward", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    TearDown();
    SetUp();
    platform::localServices().set("ads", c.outcome);  // as the last run's simulate left it
    launch();
    watchVideo();
    watchVideo();
    EXPECT_EQ(count(kPaid), 0);
    EXPECT_GE(count(c.logged), 1);
    EXPECT_EQ(Preferences::Instance().rewarded_count, 0);

    run("simulate ads fill");
    run("wait 4");
    watchVideo();
    EXPECT_EQ(count(kPaid), 1);
    EXPECT_EQ(Preferences::Instance().rewarded_count, 1);
    EXPECT_EQ(revenueLines(), c.revenue + 1);
  }
}

TEST_F(GameRun, OfflineVideosFailToLoadAndComeBackOnline) {
  launch();
  run("online off");
  watchVideo();  // the loaded one plays: it needs no network now
  EXPECT_EQ(count(kPaid), 1);
  run("wait 4");
  watchVideo();
  EXPECT_EQ(count(kPaid), 1);
  EXPECT_GE(count("Rewarded ad failed to load: error code -1009"), 1);
  run("online on");
  run("wait 4");
  watchVideo();
  EXPECT_EQ(count(kPaid), 2);
}

TEST_F(GameRun, TheSdkKeyReachesNoLogLineAndNoFile) {
  const std::string key = "TEST-SDK-KEY-9f3b2c-only-for-this-check";
  AdsManager::sdkKey = key;
  launch();
  watchVideo();
  run("simulate ads display-error");
  watchVideo();
  stop();
  for (const std::string& line : logged) EXPECT_EQ(line.find(key), std::string::npos) << line;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(dir)) {
    if (!f.is_regular_file()) continue;
    EXPECT_EQ(test_files::read(f.path()).find(key), std::string::npos) << f.path();
  }
  EXPECT_TRUE(fs::exists(dir / AdsManager::kLogFileName));
}

// The start-up road: the analytics front is ready before the remote configuration starts, and
// an interstitial, once the first minute is over, reports to both sinks, the service first.
TEST_F(GameRun, AnalyticsStartsFirstAndAnInterstitialReportsToBothSinks) {
  // The start-up and ad steps are debug lines: they are read here as --verbose shows them.
  platform::setDebugLinesShown(true);
  launch();
  const std::vector<std::string> order = {"Firebase dependencies available: analytics ready",
                                          "AddDefaultValues", "RemoteConfig configured and ready!",
                                          "Fetching data..."};
  auto at = logged.begin();
  for (const std::string& line : order) {
    at = std::find(at, logged.end(), line);
    EXPECT_NE(at, logged.end()) << line;
  }
  // Nothing calls the start events; the service hears nothing at start.
  EXPECT_FALSE(fs::exists(dir / AnalyticEvents::kLogFileName));

  run("wait " + std::to_string(59 - engine->unscaledTime()));
  AdsManager::instance->ShowInterstitial();  // 59 s after the start: too early
  EXPECT_EQ(count("You dont meet server data requirement for interstitial"), 1);
  run("wait 2");
  AdsManager::instance->ShowInterstitial();
  run("wait 4");
  std::istringstream lines(test_files::read(dir / AnalyticEvents::kLogFileName));
  std::vector<std::string> sinks;
  for (std::string l; std::getline(lines, l);) {
    const auto j = nlohmann::json::parse(l);
    sinks.push_back(j["sink"].get<std::string>() + " " + j["name"].get<std::string>());
  }
  EXPECT_EQ(sinks, (std::vector<std::string>{"service ad_interstitial_shown",
                                             "engine ad_interstitial_shown"}));
  EXPECT_NE(test_files::read(dir / AdsManager::kLogFileName).find("local-interstitial"),
            std::string::npos);
}

}  // namespace
