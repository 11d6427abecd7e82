// The simulated ads (the interstitial rule, rewarded videos and their milestones, consent) and
// the shop's page switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/reward_brill.h"
#include "shell/ads_manager.h"
#include "shell/analytic_events.h"
#include "shell/preferences.h"
#include "shell/shop.h"
#include "shell/sound_manager.h"

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::PrefStore;
using platform::Text;

namespace {

// One recorded event cut down to the two fields the tests compare: the event's name and the sink
// it went to. A single operation can leave two of these, one for the service and one for the
// engine.
struct Reported {
  std::string name;
  std::string sink;
};

// Parses the recorded lines in their order, so entry i here belongs to recordedEvents()[i]. Each
// line must be a JSON object with text under both keys.
std::vector<Reported> analyticsEvents(const AnalyticEvents& a) {
  std::vector<Reported> out;
  for (const std::string& line : a.recordedEvents()) {
    const auto j = nlohmann::json::parse(line);
    out.push_back({j["name"].get<std::string>(), j["sink"].get<std::string>()});
  }
  return out;
}

// Counts the log lines equal to the whole text, not those that merely contain it. The count runs
// over the kept history, so tests call clearLogHistory first when it must cover one step only.
int logged(std::string_view line) {
  const auto& h = platform::logHistory();
  return int(std::count(h.begin(), h.end(), line));
}

// One run of the game with the ad controller and the analytics front, on virtual time.
class AdsRun {
 public:
  // Preferences and local services are shared by all tests in the process, so both are reset
  // before the engine exists and its components can read them. With startService false the service
  // is left unstarted, and the test can set consent or the network before it calls StartMAx
  // itself.
  explicit AdsRun(bool startService = true) {
    Preferences::reset();
    platform::localServices().reset();
    engine.emplace(&store);
    ads = engine->createObject("AdsManager").addComponent<AdsManager>();
    analytics = engine->createObject("AnalyticEvents").addComponent<AnalyticEvents>();
    engine->runFrame();  // the analytics service answers: ready
    if (startService) {
      ads->StartMAx();
      engine->advance(2.5);  // started, an interstitial and a rewarded video loaded
    }
  }
  // The engine goes first, so its objects are gone before the shared preferences and services are
  // reset for the next run.
  ~AdsRun() {
    engine.reset();
    Preferences::reset();
    platform::localServices().reset();
  }
  // Runs until `seconds` of real time have passed since the engine started.
  void advanceTo(double seconds) { engine->advance(seconds - engine->unscaledTime()); }
  // Plays a rewarded video to its end: the extra 0.1 s carries the run past the closing, so
  // payment and count are done on return. The button may be null, which still counts the video.
  void watchRewarded(RewardBrill* button) {
    ads->ShowRewardedVideo(button);
    engine->advance(ads->simulatedAdSeconds + 0.1);
  }
  // Reads the outcome from the shown counter before and after the call. No frame runs in between,
  // so true means that this very call put the ad on screen.
  bool showsInterstitial() {
    const int before = ads->interstitialsShown;
    ads->ShowInterstitial();
    return ads->interstitialsShown > before;
  }

  // Declared before the engine, which keeps a pointer to it, so the store is destroyed after the
  // engine.
  PrefStore store;
  std::optional<Engine> engine;
  // Both components belong to objects of the engine; the pointers are valid only while it lives.
  AdsManager* ads = nullptr;
  AnalyticEvents* analytics = nullptr;
};

TEST(AdsManagerTest, NothingLoadsBeforeTheServiceStartsAndItStartsOncePerRun) {
  AdsRun run(false);
  // 70 s is already past the 60 s that hold an interstitial back after the start, so the refusal
  // below comes from no ad being loaded and not from the delay.
  run.advanceTo(70);
  EXPECT_FALSE(run.ads->isInterstitialReady);
  EXPECT_FALSE(run.ads->isRewardedAdREady());
  EXPECT_FALSE(run.showsInterstitial());

  platform::clearLogHistory();
  run.ads->StartMAx();
  run.ads->StartMAx();  // the menu asks again on its next start
  run.engine->advance(2.5);
  EXPECT_EQ(logged("Ad service starting (local simulation)"), 1);
  EXPECT_TRUE(run.ads->isInterstitialReady);
  EXPECT_TRUE(run.ads->isRewardedAdREady());
  EXPECT_TRUE(run.ads->userConsent);
  EXPECT_TRUE(run.showsInterstitial());
}

// Both conditions must hold. The delay is strict, since exactly 60 s is refused and 61 s passes,
// while the level is inclusive, since level 5 passes a threshold of 5 and level 4 does not.
TEST(AdsManagerTest, TheInterstitialRuleNeedsTheDelayAndTheLevel) {
  struct Case {
    const char* what;
    double realSeconds;
    int levelNumber;
    int startAdAfterLevel;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"59 s after the start", 59, 0, 0, false}, {"exactly the delay", 60, 0, 0, false},
      {"61 s after the start", 61, 0, 0, true},  {"level 4 of 5", 61, 4, 5, false},
      {"level 5 of 5", 61, 5, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for each case starts the time at zero with no ad shown yet, so one case cannot use
    // up the ad or the delay of the next.
    AdsRun run;
    // The player's level is read from the store, but the threshold from the preferences in memory,
    // so the two are set in different places.
    run.store.setInt("LevelNumber", c.levelNumber);
    Preferences::Instance().start_ad_after_level = c.startAdAfterLevel;
    run.advanceTo(c.realSeconds);
    platform::clearLogHistory();
    EXPECT_EQ(run.showsInterstitial(), c.shown);
    // A refusal leaves exactly this line and a shown ad leaves none, while the line checked next
    // is logged either way.
    EXPECT_EQ(logged("You dont meet server data requirement for interstitial"), c.shown ? 0 : 1);
    EXPECT_EQ(logged("Showing Interstitial Function"), 1);
  }
}

TEST(AdsManagerTest, AShownInterstitialPausesAudioReportsRevenueAndLoadsTheNext) {
  AdsRun run;
  run.advanceTo(61);
  ASSERT_TRUE(run.showsInterstitial());
  EXPECT_TRUE(run.ads->isAudioPaused);
  EXPECT_EQ(run.ads->data.currency, "USD");
  EXPECT_EQ(run.ads->data.adUnitId, run.ads->InterstitialAdUnitIdGeneric);
  EXPECT_FALSE(run.showsInterstitial());  // nothing ready while the first is on screen

  // The ad closes after simulatedAdSeconds; the further second gives audio time to resume and the
  // next interstitial time to load.
  run.engine->advance(run.ads->simulatedAdSeconds + 1);
  EXPECT_FALSE(run.ads->isAudioPaused);
  EXPECT_TRUE(run.ads->isInterstitialReady);
  const std::vector<Reported> events = analyticsEvents(*run.analytics);
  // One shown ad makes two records, the service's first and then the engine's copy. The refused
  // second call above added none.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "ad_interstitial_shown");
  EXPECT_EQ(events[0].sink, "service");
  EXPECT_EQ(events[1].sink, "engine");
  EXPECT_EQ(nlohmann::json::parse(run.analytics->recordedEvents()[0])["params"]["placement"],
            "level_up");
}

TEST(AdsManagerTest, ARewardedVideoPaysItsButtonAndHoldsInterstitialsOffForThePause) {
  AdsRun run;
  RewardBrill* button = run.engine->createObject("VideoButton").addComponent<RewardBrill>();
  // 100 s is well past the delay after the start, so the refusals further down can come only from
  // the pause after the rewarded video.
  run.advanceTo(100);
  platform::clearLogHistory();
  run.watchRewarded(button);
  EXPECT_TRUE(platform::logContains("RewardBrill: a video reward with no target pays nothing"));
  EXPECT_EQ(Preferences::Instance().rewarded_count, 1);
  EXPECT_FALSE(run.store.hasKey("rewarded_count"));  // in memory until the next Save
  // The pause is measured from this moment. It lies after 100 because the time is taken when the
  // video has been shown, not from the start of the run.
  const double paidAt = run.ads->rVShownTime;
  EXPECT_GT(paidAt, 100);

  // Brings game time to 29 s after the reward, still inside the pause.
  run.engine->advance(paidAt + 29 - run.engine->time());
  platform::clearLogHistory();
  EXPECT_FALSE(run.showsInterstitial());
  EXPECT_EQ(logged("Inter after RV pause time false"), 1);
  // Time spent with the game stopped does not count.
  run.engine->setTimeScale(0);
  run.engine->advance(10);
  EXPECT_FALSE(run.showsInterstitial());
  run.engine->setTimeScale(1);
  // 29 s plus 1.5 s makes 30.5 s of game time since the reward, which is past the pause. Had the
  // 10 stopped seconds counted, the call before this one would already have shown an ad at 39 s.
  run.engine->advance(1.5);
  EXPECT_TRUE(run.showsInterstitial());
}

TEST(AdsManagerTest, AButtonGoneWithItsSceneIsNotPaidButTheVideoCounts) {
  AdsRun run;
  GameObject& object = run.engine->createObject("VideoButton");
  run.ads->ShowRewardedVideo(object.addComponent<RewardBrill>());
  // The object is destroyed while the video is still on screen, so at its end the manager has to
  // notice that the button it was given no longer exists.
  run.engine->destroy(&object);
  platform::clearLogHistory();
  run.engine->advance(run.ads->simulatedAdSeconds + 0.1);
  EXPECT_TRUE(platform::logContains("Rewarded ad: no button to pay"));
  // The button's own lines begin with its class name, so their absence shows that its reward code
  // was not reached.
  EXPECT_FALSE(platform::logContains("RewardBrill"));
  EXPECT_EQ(Preferences::Instance().rewarded_count, 1);
  // The next video loads after the reload delay.
  EXPECT_FALSE(run.ads->isRewardedAdREady());
  // Two waits follow each other here, first the reload delay and then the load itself; the last
  // 0.1 s carries the run past the end of both.
  run.engine->advance(AdsManager::kRewardedReloadDelay + run.ads->simulatedLoadSeconds + 0.1);
  EXPECT_TRUE(run.ads->isRewardedAdREady());
}

// A milestone needs the exact count: 25 videos give nothing although 20 has passed. The 10th and
// 15th also need at least 48 and 72 hours since the launch, so 47.9 h gives nothing and 48 h gives
// the event. The 20th and 30th come at any age, and an unreadable date does not hold the 10th
// back.
TEST(AdsManagerTest, RewardedMilestonesFollowTheCountAndTheHoursSinceTheFirstLaunch) {
  struct Case {
    int count;
    double hoursSinceLaunch;  // < 0: a launch date that is no date
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {10, 47.9, {}},
      {10, 48, {"10th_rv_first_48h"}},
      {15, 71.9, {}},
      {15, 72, {"15th_rv_first_72h"}},
      {10, -1, {"10th_rv_first_48h"}},
      {20, 1, {"20th_rewarded"}},
      {30, 1, {"30th_rewarded"}},
      {25, 100, {}},
      {9, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " videos, " + std::to_string(c.hoursSinceLaunch) + " h");
    AdsRun run;
    Preferences& prefs = Preferences::Instance();
    // Starts one short, so the single video watched below brings the count to the case's number,
    // for example 9 to 10.
    prefs.rewarded_count = c.count - 1;
    // Read before the video plays, so by the reward the launch is at least the stated hours old.
    // The cases just under a limit are 0.1 h, or 6 minutes, short, far more than the video can
    // add.
    const platform::LocalDateTime now = platform::localClock().now();
    prefs.launch_date = c.hoursSinceLaunch < 0
                            ? "last tuesday"
                            : now.plusSeconds(-c.hoursSinceLaunch * 3600).toRoundTrip();
    run.watchRewarded(nullptr);
    EXPECT_EQ(prefs.rewarded_count, c.count);
    std::vector<std::string> services;
    // Keeps the service's records only; an engine copy of the same event would otherwise appear as
    // a second milestone.
    for (const Reported& r : analyticsEvents(*run.analytics))
      if (r.sink == "service") services.push_back(r.name);
    EXPECT_EQ(services, c.events);
  }
}

TEST(AdsManagerTest, AConsentAskedByTheServiceStopsTheGameUntilThePopUpIsAccepted) {
  AdsRun run(false);
  int menuAccepted = 0;
  GameObject& menu = run.engine->createObject("MainMenu");
  // The callback is tied to a component of the menu, so it lapses with the menu's object, as the
  // last part of this test relies on.
  AdsManager::setMainMenuAcceptance(*menu.addComponent<platform::Component>(),
                                    [&] { ++menuAccepted; });
  // Set before StartMAx, because the answer decides during the start whether the game is stopped
  // for the question.
  platform::localServices().set("consent", "applies");
  run.ads->StartMAx();
  run.engine->advance(1);
  EXPECT_EQ(run.engine->timeScale(), 0);
  EXPECT_TRUE(run.ads->gdprChecking);
  EXPECT_FALSE(run.ads->userConsent);

  run.ads->GDPRPopupAccepted();
  EXPECT_EQ(run.engine->timeScale(), 1);
  EXPECT_FALSE(run.ads->gdprChecking);
  EXPECT_TRUE(run.ads->userConsent);
  EXPECT_EQ(menuAccepted, 1);
  // Every field was saved with the consent.
  EXPECT_EQ(run.store.getInt("gdpr_accepted", 0), 1);
  // This key and the next have nothing to do with consent; their presence shows that accepting
  // wrote the whole set of preferences and not one field.
  EXPECT_TRUE(run.store.hasKey("ads_counter"));
  EXPECT_TRUE(run.store.hasKey("notification_7"));

  // With the menu gone the acceptance still records consent and calls nothing.
  run.engine->destroy(&menu);
  run.engine->runFrame();
  platform::clearLogHistory();
  run.ads->GDPRPopupAccepted();
  EXPECT_EQ(menuAccepted, 1);
  EXPECT_TRUE(platform::logContains("Ad consent accepted with no main menu to go on"));
}

// Only "applies" or the editor makes the game wait. "not-determined" neither waits nor records an
// acceptance, so it differs from "does-not-apply" in the stored consent alone.
TEST(AdsManagerTest, TheConsentQuestionComesFromTheSwitchboardOrTheEditor) {
  struct Case {
    const char* consent;
    bool editor;
    bool waits;
  };
  const std::vector<Case> cases = {
      {"does-not-apply", false, false},
      {"applies", false, true},
      {"not-determined", false, false},
      {"does-not-apply", true, true},  // the editor always asks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.consent) + (c.editor ? " in the editor" : ""));
    AdsRun run(false);
    platform::localServices().set("consent", c.consent);
    // The device is shared by the whole process, so the flag is put back right after the start,
    // before the checks, and later cases and tests do not inherit it.
    platform::device().editor = c.editor;
    bool asked = false;
    GameObject& menu = run.engine->createObject("MainMenu");
    // The first callback would run on acceptance and is empty here; the second runs when the menu
    // is to show the question.
    AdsManager::setMainMenuAcceptance(
        *menu.addComponent<platform::Component>(), [] {}, [&] { asked = true; });
    run.ads->StartMAx();
    run.engine->advance(1);
    platform::device().editor = false;
    EXPECT_EQ(run.ads->gdprChecking, c.waits);
    EXPECT_EQ(asked, c.waits);
    EXPECT_EQ(run.engine->timeScale(), c.waits ? 0 : 1);
    // Consent is recorded without a question in the first case alone: "does-not-apply" outside the
    // editor gives 1. The same answer inside the editor gives 0, because the pop-up is still open.
    EXPECT_EQ(Preferences::Instance().gdpr_accepted,
              std::string(c.consent) == "does-not-apply" && !c.editor ? 1 : 0);
  }
}

TEST(AdsManagerTest, OutsideTheConsentZoneConsentIsRecordedInMemoryOnly) {
  AdsRun run;
  EXPECT_EQ(Preferences::Instance().gdpr_accepted, 1);
  // The start sets the field without saving, unlike an accepted pop-up, which writes the
  // preferences to the store.
  EXPECT_FALSE(run.store.hasKey("gdpr_accepted"));
  EXPECT_EQ(run.engine->timeScale(), 1);
}

TEST(AdsManagerTest, OfflineNothingLoadsAndTheRewardedVideoKeepsRetrying) {
  AdsRun run(false);
  run.engine->setOnline(false);
  run.ads->StartMAx();
  platform::clearLogHistory();
  run.engine->advance(5);
  EXPECT_FALSE(run.ads->isInterstitialReady);
  EXPECT_FALSE(run.ads->isRewardedAdREady());
  // Two or more failures within 5 s show that the load is tried again on its own; a single try
  // would leave one line.
  EXPECT_GE(logged("Rewarded ad failed to load: error code -1009, unit local-rewarded"), 2);

  run.engine->setOnline(true);
  run.engine->advance(2.5);
  EXPECT_TRUE(run.ads->isRewardedAdREady());
  // The interstitial loads when the next request finds none ready.
  EXPECT_FALSE(run.ads->isInterstitialReady);
  // The delay after the start is over, so the refusal that follows is due to the missing ad. That
  // refused call also asks for a load, and one second later the next call succeeds.
  run.advanceTo(61);
  EXPECT_FALSE(run.showsInterstitial());
  run.engine->advance(1);
  EXPECT_TRUE(run.showsInterstitial());
}

// Builds a shop of four pages with matching tabs and labels by hand, then switches pages through
// the services interface. The three lists are parallel: index i must name the same page in each.
class ShopTest : public ::testing::Test {
 protected:
  static constexpr int kTabs = 4;
  void SetUp() override {
    // Instantiating the template sets SoundManager::_instance, which the next line reads.
    engine.instantiate(soundManagerTemplate(), nullptr, {}, "SoundManager");
    sound = SoundManager::_instance;
    GameObject& dialog = engine.createObject("ShopDialogue");
    shop = dialog.addComponent<Shop>();
    shop->whiteAndBlackSprites = {"shop/tab_white", "shop/tab_black"};
    for (int i = 0; i < kTabs; ++i) {
      const std::string n = std::to_string(i);
      shop->pages.push_back(&dialog.addChild("Page" + n));
      GameObject& tab = dialog.addChild("Tab" + n);
      shop->tabs.push_back(tab.addComponent<Image>("shop/tab_black"));
      shop->tabTexts.push_back(tab.addChild("Label").addComponent<Text>("Tab " + n));
    }
    // The shop stays inactive for the whole test, so page switching has to work on a hidden
    // dialogue, and activeSelf, which ignores the parent, is what gets checked.
    dialog.setActive(false);  // hidden until it opens
    engine.runFrame();
    // Drops whatever was played during the setup, so buttonSounds counts only the test's own page
    // changes.
    sound->soundAudioSource->clearHistory();
  }
  // Checks all tabs, not just the selected one, so a page or highlight left on from an earlier
  // switch fails too.
  void expectPage(int selected) {
    for (int i = 0; i < kTabs; ++i) {
      SCOPED_TRACE(i);
      const bool on = i == selected;
      EXPECT_EQ(shop->pages[i]->activeSelf(), on);
      EXPECT_EQ(shop->tabs[i]->sprite(), on ? "shop/tab_white" : "shop/tab_black");
      EXPECT_EQ(shop->tabTexts[i]->color(), on ? Shop::kSelectedLabel : Color::white());
      EXPECT_EQ(*shop->tabTexts[i]->shadowColor(),
                on ? Color(1, 1, 128 / 255.f, 0.5f) : Color(0, 0, 0, 128 / 255.f));
    }
  }
  // Counts the played clips found in the manager's list of button sounds, whichever of them was
  // used; other effects are ignored.
  int buttonSounds() const {
    int n = 0;
    for (const auto& played : sound->soundAudioSource->history())
      if (std::find(sound->buttons.begin(), sound->buttons.end(), played.clip) !=
          sound->buttons.end())
        ++n;
    return n;
  }

  PrefStore store;
  Engine engine{&store};
  SoundManager* sound = nullptr;
  Shop* shop = nullptr;
};

TEST_F(ShopTest, EachPageShowsAloneWithItsTabHighlightedAndTheButtonEffect) {
  // Page 2 comes twice in a row: choosing the open page again keeps it open and still plays the
  // effect, which is why five sounds are expected from four different pages.
  for (int page : {3, 0, 2, 2, 1}) {
    SCOPED_TRACE(page);
    services::Shop::get().clickOnEnableMode(page);
    expectPage(page);
  }
  EXPECT_EQ(buttonSounds(), 5);
  EXPECT_EQ(Shop::kSelectedLabel, Color(162 / 255.f, 80 / 255.f, 11 / 255.f, 1));
}

TEST_F(ShopTest, ANumberWithNoPageChangesNothing) {
  services::Shop::get().clickOnEnableMode(1);
  // kTabs is 4, the first index past the last page 3. Each bad number must leave page 1 as it was,
  // with its highlight.
  for (int bad : {kTabs, -1, 99}) {
    SCOPED_TRACE(bad);
    platform::clearLogHistory();
    services::Shop::get().clickOnEnableMode(bad);
    EXPECT_TRUE(platform::logContains("Shop: no page " + std::to_string(bad)));
    expectPage(1);
  }
}

}  // namespace
