// The consent gate: who is asked, the canvas and its sliders, what the acceptance stores and where
// it leads, the one persistent consent kit, and the main menu's privacy panels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "shell/ads_manager.h"
#include "shell/consent_gate.h"
#include "shell/preferences.h"
#include "shell/startup_scenes.h"

using platform::Button;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::PrefStore;
using platform::Scrollbar;
using SDKBundle::GDPRManager;
using SDKBundle::SDKBundleManager;

namespace {

// One launch of the game on a saved game: the device's locale, then the consent gate as the first
// scene ("singletonScene" stands for the rest of the game).
class Launch {
 public:
  // The order matters: the locale and the emptied Preferences must be in place before the gate
  // runs, since it decides from them, and both scenes must be registered before one is loaded.
  // Resetting Preferences imitates a new process, so only what the store holds carries over from
  // an earlier launch.
  Launch(PrefStore& store, const std::string& locale) {
    platform::device().locale = locale;
    Preferences::reset();
    engine = std::make_unique<Engine>(&store);
    engine->registerScene(std::string(kConsentGateSceneName), buildConsentGateScene);
    engine->registerScene("singletonScene", [](Engine& e) { e.createObject("The game"); });
    engine->loadScene(std::string(kConsentGateSceneName));
    engine->flushSceneChange();
    engine->runFrames(2);  // the gate decides; a canvas it shows starts
  }
  // The engine goes first, so no scene object is left running when the shared Preferences and
  // locale are cleared. The store belongs to the caller and stays, which lets a test launch the
  // game again on the same save.
  ~Launch() {
    engine.reset();
    Preferences::reset();
    platform::device().locale.clear();
  }

  // Null when the gate did not ask or the canvas has been closed; the tests use that as the sign
  // of whether the player is being asked.
  GameObject* canvas() const { return engine->find("GDPRCanvas"); }
  GameObject* popup(const std::string& path) const {
    return engine->find("GDPRCanvas/Popup/" + path);
  }
  // The frame after the tap lets its effects land before the caller looks. A failed ASSERT here
  // leaves only this helper, so the calling test carries on.
  void tap(const std::string& path) {
    ASSERT_TRUE(engine->tap(popup(path))) << path;
    engine->runFrame();
  }
  // This and validateSprite() follow the pointers directly, so they may be called only while the
  // canvas is up.
  Button& validate() const { return *popup("Validate")->getComponent<Button>(); }
  std::string validateSprite() const { return popup("Validate")->getComponent<Image>()->sprite(); }

  std::unique_ptr<Engine> engine;
};

class ConsentGateTest : public ::testing::Test {
 protected:
  // The sprite library is shared by the whole process. A list loaded by one test would otherwise
  // decide which pictures the following tests can find.
  void TearDown() override { platform::spriteLibrary().clear(); }
  PrefStore store;
};

TEST_F(ConsentGateTest, TheCanvasShowsExactlyInTheListedRegionsUntilConsentIsSaved) {
  struct Case {
    const char* locale;
    std::optional<int> storedAccepted;
    bool asked;
  };
  // The region is the part after the underscore, so "de" alone has none and is not asked although
  // "de_DE" is. A stored 0 counts as no consent, just like a missing key.
  const Case cases[] = {
      {"de_DE", std::nullopt, true},  {"de_DE", 1, false},
      {"en_US", std::nullopt, false}, {"en_GB", std::nullopt, true},
      {"fr_CH", std::nullopt, true},  {"de", std::nullopt, false},  // no region: not listed
      {"", std::nullopt, false},      {"de_DE", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " stored " +
                 (c.storedAccepted ? std::to_string(*c.storedAccepted) : "nothing"));
    // A new store for each row keeps one row's saved consent from answering for the next.
    PrefStore saved;
    if (c.storedAccepted) saved.setInt("gdpr_accepted", *c.storedAccepted);
    Launch run(saved, c.locale);
    EXPECT_EQ(run.canvas() != nullptr, c.asked);
    // These frames give the scene change time to finish when nobody is asked. When the canvas is
    // up they show the opposite, that the gate keeps waiting.
    run.engine->runFrames(5);
    EXPECT_EQ(run.engine->activeSceneName(), c.asked ? "ConsentGate" : "singletonScene");
  }
  // The result is a position in the region list, and -1 means the region is not in it.
  EXPECT_EQ(SDKBundle::zoneIndex("DE"), 6);
  EXPECT_EQ(SDKBundle::zoneIndex("UK"), 28);
  EXPECT_EQ(SDKBundle::zoneIndex("de"), -1);  // case matters
  EXPECT_EQ(SDKBundle::zoneIndex("US"), -1);
}

TEST_F(ConsentGateTest, TheGateLogsItsDecision) {
  platform::clearLogHistory();
  Launch run(store, "it_IT");
  EXPECT_TRUE(platform::logContains("isoRegion IT"));
  EXPECT_TRUE(platform::logContains("array 16"));
  EXPECT_TRUE(platform::logContains("its a gdpr zone"));
  // Without this the lines of the Italian launch would still be in the history when the Japanese
  // one is checked.
  platform::clearLogHistory();
  Launch elsewhere(store, "ja_JP");
  EXPECT_TRUE(platform::logContains("array -1"));
  EXPECT_TRUE(platform::logContains("Loading next scene"));
}

// The button follows both sliders at every change, not just once: it turns on with the second
// slider, off again when one goes back to 0, and on when that one returns. Only then does a tap on
// it accept.
TEST_F(ConsentGateTest, ValidateWorksOnlyWithBothSlidersAndAcceptingLoadsTheGame) {
  Launch run(store, "de_DE");
  ASSERT_NE(run.canvas(), nullptr);
  EXPECT_FALSE(run.validate().interactable());
  run.tap("ConfirmSlider");
  EXPECT_FLOAT_EQ(run.popup("ConfirmSlider/Fill")->getComponent<Image>()->fillAmount(), 1);
  EXPECT_EQ(run.validateSprite(), "GDPR/btn_gdpr_ok_grey");
  run.tap("Validate");  // taken, but not interactable: nothing happens
  EXPECT_NE(run.canvas(), nullptr);
  run.tap("ConsentSlider");
  EXPECT_EQ(run.validateSprite(), "GDPR/btn_gdpr_ok");
  EXPECT_TRUE(run.validate().interactable());
  run.tap("ConfirmSlider");  // back to 0
  EXPECT_FLOAT_EQ(run.popup("ConfirmSlider/Fill")->getComponent<Image>()->fillAmount(), 0);
  EXPECT_FALSE(run.validate().interactable());
  run.tap("ConfirmSlider");

  // Accepting writes two different marks: "gdpr_agreement" goes to the store at once, while
  // gdpr_accepted is set only on the Preferences object. The canvas depends on the second one, so
  // the difference matters at the next launch.
  run.tap("Validate");
  EXPECT_EQ(run.canvas(), nullptr);
  EXPECT_EQ(store.getInt("gdpr_agreement", 0), 1);
  EXPECT_EQ(Preferences::Instance().gdpr_accepted, 1);
  EXPECT_FALSE(store.hasKey("gdpr_accepted"));  // in memory only, until the menu's consent
  EXPECT_EQ(SDKBundleManager::Instance()->gdprManager()->userState,
            GDPRManager::GDPRState::CONSENTED);
  run.engine->runFrames(5);
  EXPECT_EQ(run.engine->activeSceneName(), "singletonScene");
  EXPECT_NE(SDKBundleManager::Instance(), nullptr);  // the kit lives on
}

TEST_F(ConsentGateTest, AValidatePictureTheGameLacksLeavesTheButtonsPictureButNotItsState) {
  // The list leaves out "GDPR/btn_gdpr_ok", the picture for the enabled button. Swapping the
  // picture then has nothing to show and the grey one stays, while the button is enabled all the
  // same.
  platform::spriteLibrary().load({"GDPR/btn_gdpr_ok_grey", "gdprSlider", "gdprSliderFill"});
  Launch run(store, "de_DE");
  run.tap("ConfirmSlider");
  run.tap("ConsentSlider");
  EXPECT_EQ(run.validateSprite(), "GDPR/btn_gdpr_ok_grey");
  EXPECT_TRUE(run.validate().interactable());
}

TEST_F(ConsentGateTest, ClosingTheGameBeforeTheMenusConsentShowsTheCanvasAgain) {
  {
    // The braces end this launch before the next one starts. Its destructor drops the accepted
    // mark held in memory, so the second launch finds just the stored agreement.
    Launch first(store, "de_DE");
    first.tap("ConfirmSlider");
    first.tap("ConsentSlider");
    first.tap("Validate");
    first.engine->runFrames(5);
  }  // quit before the main menu's privacy dialog
  Launch second(store, "de_DE");
  EXPECT_NE(second.canvas(), nullptr);
  // "gdpr_agreement" only sets the kit's state; it does not decide the canvas.
  EXPECT_EQ(SDKBundleManager::Instance()->gdprManager()->userState,
            GDPRManager::GDPRState::CONSENTED);
  // The kit's own answer and the gate's differ here: the kit sees the agreement and would not ask,
  // yet the canvas is up because gdpr_accepted was never stored.
  EXPECT_FALSE(SDKBundleManager::Instance()->shouldShowGDPR);
}

TEST_F(ConsentGateTest, TheKitsStateFollowsTheStoredAgreementAndTheRegion) {
  struct Case {
    const char* locale;
    bool agreed;
    GDPRManager::GDPRState state;
  };
  // A stored agreement outweighs the region, as the last row shows for en_US. Without one the
  // region decides: a listed region gives NONCONSENTED, the one state in which the kit asks, and
  // another gives NOTCONCERNED.
  const Case cases[] = {{"de_DE", false, GDPRManager::GDPRState::NONCONSENTED},
                        {"en_US", false, GDPRManager::GDPRState::NOTCONCERNED},
                        {"en_US", true, GDPRManager::GDPRState::CONSENTED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    PrefStore saved;
    if (c.agreed) saved.setInt("gdpr_agreement", 1);
    Launch run(saved, c.locale);
    const GDPRManager& kit = *SDKBundleManager::Instance()->gdprManager();
    EXPECT_EQ(kit.userState, c.state);
    EXPECT_EQ(kit.ShouldAskConsent(), c.state == GDPRManager::GDPRState::NONCONSENTED);
  }
}

TEST_F(ConsentGateTest, ASecondKitDestroysItselfAndTheFirstKeepsItsGateAndState) {
  Launch run(store, "de_DE");
  SDKBundleManager* first = SDKBundleManager::Instance();
  // The gate is remembered so that the end of the test can show the second kit neither replaced
  // this link nor cleared it when it went away.
  SDKBundle::SDKBundleProtocol* gate = first->protocol();
  ASSERT_NE(gate, nullptr);
  GameObject& copy = run.engine->createObject("SDKBundleManager copy");
  copy.addComponent<SDKBundleManager>();
  // The copy is gone only after a frame has run, and its whole object goes with it, not just the
  // component.
  run.engine->runFrame();
  EXPECT_EQ(run.engine->find("SDKBundleManager copy"), nullptr);
  EXPECT_EQ(SDKBundleManager::Instance(), first);
  EXPECT_EQ(first->protocol(), gate);
  EXPECT_EQ(first->gdprManager()->userState, GDPRManager::GDPRState::NONCONSENTED);
}

TEST_F(ConsentGateTest, TheKitForgetsTheGateOnceItsSceneIsGone) {
  PrefStore saved;
  // With consent saved the gate moves straight on, so its scene is unloaded while the kit survives
  // it. That leaves the kit without a gate to report to.
  saved.setInt("gdpr_accepted", 1);
  Launch run(saved, "en_US");
  run.engine->runFrames(5);
  ASSERT_EQ(run.engine->activeSceneName(), "singletonScene");
  SDKBundleManager* kit = SDKBundleManager::Instance();
  EXPECT_EQ(kit->protocol(), nullptr);
  // There is no value to compare; the test passes if the call returns.
  kit->GrantGDPRConsent();  // nothing left to tell: no call into a destroyed gate
}

// ---------------------------------------------------------------- the menu's privacy panels

// The panels accept through the ads manager, which completes the menu's acceptance.
class PrivacyPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::reset();
    ads = engine.createObject("AdsManager").addComponent<AdsManager>();
    menu = engine.createObject("Menu").addComponent<platform::Component>();
    // Counting the calls, rather than setting a flag, lets a test tell one acceptance from two.
    AdsManager::setMainMenuAcceptance(*menu, [this] { ++menuAccepted; });
  }
  void TearDown() override { Preferences::reset(); }
  void tap(GameObject* o) {
    ASSERT_TRUE(engine.tap(o));
    engine.runFrame();
  }

  PrefStore store;
  // Declared after the store because it is built on it; members are destroyed in reverse, so the
  // engine also goes first.
  Engine engine{&store};
  AdsManager* ads = nullptr;
  platform::Component* menu = nullptr;
  int menuAccepted = 0;
};

TEST_F(PrivacyPanelTest, TheSliderPanelAcceptsOnlyWithBothSliders) {
  GameObject& root = engine.createObject("Panel");
  // The panel is assembled by hand, and all its fields must be filled before the first frame
  // below, when it hooks itself up to the sliders and the button.
  auto* panel = root.addComponent<QuorvoGDPR>();
  for (const char* name : {"Confirm", "Consent"}) {
    GameObject& s = root.addChild(name);
    s.addComponent<Image>("slider");
    auto* bar = s.addComponent<Scrollbar>();
    s.addComponent<Button>();
    (std::string(name) == "Confirm" ? panel->confirmSlider : panel->consentSlider) = bar;
  }
  GameObject& ok = root.addChild("Validate");
  ok.addComponent<Image>("GDPR/btn_gdpr_ok_grey");
  panel->validateBtn = ok.addComponent<Button>();
  panel->validateBtn->setInteractable(false);
  engine.runFrame();

  tap(root.find("Confirm"));
  // One slider is not enough: the tap lands on the button but the acceptance count stays at 0.
  tap(&ok);
  EXPECT_EQ(menuAccepted, 0);
  tap(root.find("Consent"));
  platform::clearLogHistory();
  tap(&ok);
  EXPECT_TRUE(platform::logContains("GDPR accepted, lets run game"));
  EXPECT_EQ(menuAccepted, 1);
  EXPECT_EQ(store.getInt("gdpr_accepted", 0), 1);  // saved with every Preferences field
}

TEST_F(PrivacyPanelTest, TheAgreePanelShowsItsPagesAndGoesAwayOnAgreeing) {
  GameObject& root = engine.createObject("Panel");
  auto* panel = root.addComponent<QuorvoGDPRSmart>();
  panel->agreeTermsPanel = &root.addChild("Agree");
  panel->dontAgreeTermsPanel = &root.addChild("Terms");
  panel->dontAgreeAndroid = &root.addChild("DontAgree");
  engine.runFrame();
  EXPECT_TRUE(panel->agreeTermsPanel->activeSelf());
  EXPECT_FALSE(panel->dontAgreeTermsPanel->activeSelf());
  EXPECT_FALSE(panel->dontAgreeAndroid->activeSelf());

  // Declining swaps the page but is not final: the panel stays alive, nothing is accepted, and
  // agreeing afterwards still works.
  panel->DontAgreeToTermsPressed();
  EXPECT_FALSE(panel->agreeTermsPanel->activeSelf());
  EXPECT_TRUE(panel->dontAgreeAndroid->activeSelf());
  EXPECT_EQ(menuAccepted, 0);

  panel->AgreeToTermsPressed();
  // The panel is removed from the scene by the time this frame ends, so the search by name comes
  // after it.
  engine.runFrame();
  EXPECT_EQ(engine.find("Panel"), nullptr);
  EXPECT_EQ(menuAccepted, 1);
  EXPECT_EQ(store.getInt("gdpr_accepted", 0), 1);
}

// This engine has no AdsManager, so no menu acceptance can run, and the panel has to store the
// consent without that help. With no fixture around it, the test resets Preferences itself at both
// ends.
TEST(PrivacyPanelWithoutAds, StillSavesTheConsent) {
  PrefStore store;
  Engine engine(&store);
  Preferences::reset();
  auto* panel = engine.createObject("Panel").addComponent<QuorvoGDPRSmart>();
  engine.runFrame();
  panel->AgreeToTermsPressed();
  EXPECT_EQ(store.getInt("gdpr_accepted", 0), 1);
  Preferences::reset();
}

}  // namespace
