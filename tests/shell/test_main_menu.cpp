// The main menu on the real start-up scenes: the one-time privacy dialog and the set-up of every
// later start, the ad service, the settings (sound, music, feedback mail), the language dialog
// and the play button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/ads_manager.h"
#include "shell/link_opener.h"
#include "shell/main_menu.h"
#include "shell/preferences.h"
#include "shell/sound_manager.h"
#include "shell/startup_scenes.h"

namespace fs = std::filesystem;
using platform::Button;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::PrefStore;
using platform::Text;

namespace {

// The tests play the menu as a user would: launch builds a new engine and runs singletonScene
// through to the main menu, tap presses a button by its object path, and advance lets tweens and
// delays pass before the next check. The store is kept from one launch to the next while the
// engine and Preferences start afresh, so what a second launch shows comes from saved values. A
// first launch stops at the privacy dialog, so tests that need the settings call
// agreeAndCloseLanguages before openSettings. The language tests also change process-wide
// localization and put it back afterwards.
constexpr const char* kPrivacy = "Canvas/PrivacyBox/PrivacyDialog";
constexpr const char* kAgree = "Canvas/PrivacyBox/PrivacyDialog/Panel/AgreePage/Agree";
constexpr const char* kPlay = "Canvas/PlayButton";
constexpr const char* kLanguages = "Canvas/LanguagesBox/LanguagesDialogue";
constexpr const char* kSettings = "Canvas/SettingsBox/SettingDialogue";

// Launches of the game on one saved game: singletonScene, which hands over to the main menu.
class MainMenuTest : public ::testing::Test {
 protected:
  // Preferences and the device flag outlive a test. A debug flag left on would raise the stored
  // level in whichever test came next.
  void TearDown() override {
    engine.reset();
    Preferences::reset();
    platform::device().debugBuild = false;
  }

  void launch() {
    // The old engine is destroyed first; assigning from make_unique alone would build the new one
    // while the old one still existed.
    engine.reset();
    Preferences::reset();
    engine = std::make_unique<Engine>(&store);
    registerStartupScenes(*engine, {});
    engine->loadScene("singletonScene");
    engine->flushSceneChange();
    engine->runFrame();  // the persistent objects wake; the menu is asked for
    // Links are written down, not handed to the desktop.
    LinkOpener::instance->spawn = [this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return true;
    };
    engine->runFrames(2);  // the menu starts
    ASSERT_EQ(engine->activeSceneName(), "Main Menu");
  }
  GameObject* at(const std::string& path) const { return engine->findAny(path); }
  // A path that finds nothing counts as inactive, just like a hidden object, so a false result
  // does not prove that the object exists.
  bool active(const std::string& path) const {
    GameObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  // The engine can refuse a tap, and its reason is then printed with the path. One frame runs
  // afterwards, which is too short for a dialog's tweens, so callers advance the time themselves.
  void tap(const std::string& path) {
    ASSERT_TRUE(engine->tap(at(path))) << path << ": " << engine->tapRefusal(at(path));
    engine->runFrame();
  }
  // Also read while the dialog holding the button is closed, so the lookup has to reach inactive
  // objects. There is no null check: the path must exist and have a Label child with a Text.
  std::string label(const std::string& path) const {
    return at(path + "/Label")->getComponent<Text>()->text();
  }
  platform::AudioSource& music() const { return *SoundManager::_instance->musicAudioSource; }
  platform::AudioSource& effects() const { return *SoundManager::_instance->soundAudioSource; }
  // All three conditions count: a switched-off source, a stopped one or one holding another clip
  // is not menu music.
  bool menuMusicPlays() const {
    return music().enabled() && music().isPlaying() &&
           music().clip() == SoundManager::_instance->mainMenuMusic;
  }
  // Works only when the privacy dialog is up, that is, on a store without consent. The 1.5 s
  // covers the dialog's 0.6 s of tweens and the 0.3 s until the play button; the language dialog
  // that the set-up opens is then closed, with 0.5 s for its own tween.
  void agreeAndCloseLanguages() {
    tap(kAgree);
    engine->advance(1.5);
    tap(std::string(kLanguages) + "/Close");
    engine->advance(0.5);
  }
  void openSettings() {
    tap("Canvas/Buttons/Settings");
    engine->advance(0.5);
  }

  // Declared before the engine so that it is destroyed after it, and left untouched by launch,
  // which makes it the saved game shared by several launches.
  PrefStore store;
  std::unique_ptr<Engine> engine;
  std::vector<std::vector<std::string>> spawned;
};

TEST_F(MainMenuTest, TheFirstStartAsksForPrivacyAndSetsUpOnlyOnceAccepted) {
  launch();
  EXPECT_TRUE(active(kPrivacy));
  EXPECT_FALSE(active(kPlay));
  EXPECT_FALSE(AdsManager::instance->isStarted());
  EXPECT_FALSE(menuMusicPlays());
  // Waiting alone must not bring the play button; only the acceptance may.
  engine->advance(2);
  EXPECT_FALSE(active(kPlay));

  tap(kAgree);
  EXPECT_EQ(store.getInt("HasAgreedWithPrivacy", 0), 1);
  EXPECT_EQ(store.getInt("gdpr_accepted", 0), 1);
  engine->advance(0.5);
  EXPECT_TRUE(active(kPrivacy));  // the dialog's two tweens take 0.6 s
  EXPECT_FALSE(AdsManager::instance->isStarted());
  // 0.5 s and 0.15 s make 0.65 s, so the two groups of checks stand on either side of the tweens'
  // end at 0.6 s.
  engine->advance(0.15);
  EXPECT_FALSE(active(kPrivacy));
  EXPECT_TRUE(AdsManager::instance->isStarted());
  EXPECT_TRUE(menuMusicPlays());
  EXPECT_TRUE(active(kLanguages));
  EXPECT_FALSE(active(kPlay));  // 0.3 s after the set-up, not at once
  engine->advance(0.35);
  EXPECT_TRUE(active(kPlay));
}

// Once consent is given the ad service runs on every launch, not only after the acceptance.
TEST_F(MainMenuTest, ALaterStartSetsUpAtOnceAndStartsTheAdServiceAgain) {
  launch();
  agreeAndCloseLanguages();
  launch();
  EXPECT_FALSE(active(kPrivacy));
  EXPECT_FALSE(active(kLanguages));
  EXPECT_TRUE(AdsManager::instance->isStarted());
  EXPECT_TRUE(menuMusicPlays());
  // A later start skips the dialog but keeps the 0.3 s wait, so the button is still hidden here
  // and visible 0.35 s on.
  EXPECT_FALSE(active(kPlay));
  engine->advance(0.35);
  EXPECT_TRUE(active(kPlay));
}

TEST_F(MainMenuTest, ADebugBuildGivesItselfProgressOnEveryMenuStart) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug build" : "release build");
    // Wiping the store removes the consent as well, so the debug progress is seen to be given
    // before the privacy dialog is accepted.
    store.deleteAll();
    store.setInt("LevelNumber", 3);
    platform::device().debugBuild = debug;
    launch();
    EXPECT_EQ(store.getInt("LevelNumber", 0), debug ? 95 : 3);
    EXPECT_EQ(store.getInt("KeyValueOfResturent", -1), debug ? 95 : -1);
    // Overwrites the 95 with 4: a debug build must raise it again at the second start, while a
    // release build must keep it.
    store.setInt("LevelNumber", 4);
    launch();
    EXPECT_EQ(store.getInt("LevelNumber", 0), debug ? 95 : 4);
  }
}

TEST_F(MainMenuTest, TheFeedbackMailGoesOutAsOneLinkWithSpacesAsPercent20) {
  launch();
  agreeAndCloseLanguages();
  openSettings();
  tap(std::string(kSettings) + "/Feedback");
  EXPECT_TRUE(spawned.empty());  // after the settings dialog has closed
  engine->advance(0.7);
  EXPECT_FALSE(active(kSettings));
  ASSERT_EQ(spawned.size(), 1u);
  // The whole link is one argument. The separators ? & and = stay as they are and only the values
  // are escaped; the closing %0A is the line break that ends the body.
  EXPECT_EQ(spawned[0], (std::vector<std::string>{
                            "xdg-open",
                            "mailto:support@brazzo-tundrel.example?subject=Issue-Brazzo&body=The%"
                            "20issue%20of%20Brazzo%20Tundrel%20is%20Following.%0A"}));
}

// Escaping goes by UTF-8 bytes, not by characters: the accented e is the two bytes C3 A9 and
// becomes %C3%A9, with the hex digits in capitals.
TEST(MyEscapeURL, EncodesEverythingButUnreservedCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Issue-Brazzo", "Issue-Brazzo"},
      {"a b", "a%20b"},
      {"1+1", "1%2B1"},  // a plus sign stays a plus sign
      {"caf\xC3\xA9 & co", "caf%C3%A9%20%26%20co"},
      {"line\n", "line%0A"},
      {"~._-", "~._-"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(MainMenu::MyEscapeURL(text), escaped) << text;
}

TEST_F(MainMenuTest, TheLanguageDialogOpenedFromTheSettingsIsClosedOnlyByItsOwnButton) {
  launch();
  agreeAndCloseLanguages();
  openSettings();
  // Kept as a reference so that the same button is checked before, during and after the language
  // dialog; another launch would rebuild the scene and leave it dangling.
  Button& settingsClose = *at(std::string(kSettings) + "/Close")->getComponent<Button>();
  EXPECT_TRUE(settingsClose.interactable());
  tap(std::string(kSettings) + "/Language");
  engine->advance(0.5);
  EXPECT_TRUE(active(kLanguages));
  EXPECT_FALSE(settingsClose.interactable());
  // agreeAndCloseLanguages has already closed this dialog once, so the history is emptied to make
  // sure the message comes from the close that follows.
  platform::clearLogHistory();
  tap(std::string(kLanguages) + "/Close");
  engine->advance(0.5);
  EXPECT_FALSE(active(kLanguages));
  EXPECT_TRUE(active(kSettings));
  EXPECT_TRUE(settingsClose.interactable());
  EXPECT_TRUE(platform::logContains("dia name isLanguagesDialogue"));
}

TEST_F(MainMenuTest, TheSoundAndMusicSwitchesAreStoredShownAndAppliedAtTheNextStart) {
  launch();
  agreeAndCloseLanguages();
  openSettings();
  const std::string sound = std::string(kSettings) + "/Sound";
  const std::string musicSwitch = std::string(kSettings) + "/Music";

  // Earlier taps may have left clicks in the history; it must be empty for the check that
  // switching off is silent.
  effects().clearHistory();
  tap(sound);
  EXPECT_EQ(store.getInt("SoundStatus", -1), 0);
  EXPECT_EQ(label(sound), "Sound Off");
  EXPECT_EQ(at(sound)->getComponent<Image>()->sprite(), "soundOff");
  EXPECT_FALSE(effects().enabled());
  EXPECT_TRUE(effects().history().empty());  // switching sound off makes no click
  tap(musicSwitch);
  EXPECT_EQ(store.getInt("MusicStatus", -1), 0);
  EXPECT_EQ(label(musicSwitch), "Music Off");
  EXPECT_FALSE(music().enabled());

  // The new engine has only the store to go by, so the disabled sources and the Off labels show
  // that the stored zeros are applied before the settings are opened.
  launch();
  EXPECT_FALSE(effects().enabled());
  EXPECT_FALSE(music().enabled());
  EXPECT_EQ(label(sound), "Sound Off");
  EXPECT_EQ(label(musicSwitch), "Music Off");
  openSettings();
  tap(sound);
  EXPECT_TRUE(effects().enabled());
  // Either of the two button sounds may be the one played, so both are accepted.
  EXPECT_TRUE(effects().played(SoundManager::_instance->buttons[0]) ||
              effects().played(SoundManager::_instance->buttons[1]));
  // Switching music on has to start the menu clip too, not just enable the source.
  tap(musicSwitch);
  EXPECT_TRUE(menuMusicPlays());
  EXPECT_EQ(label(musicSwitch), "Music On");
}

TEST_F(MainMenuTest, ThePlayButtonAsksTheLoadingSceneForTheLevelMap) {
  launch();
  agreeAndCloseLanguages();
  tap(kPlay);
  EXPECT_EQ(GameConstants::sceneName, "Levels Upgrades");
  EXPECT_EQ(engine->activeSceneName(), "LoadingScene");
  // The name is static and would carry over into later tests.
  GameConstants::sceneName.clear();
}

// ---------------------------------------------------------------- languages

class MenuLanguageTest : public MainMenuTest {
 protected:
  void SetUp() override {
    const char* env = std::getenv("BRAZZO_TEST_TMP");
    // The process id keeps test processes running side by side out of each other's folders; what
    // an earlier process with the same id left is removed next.
    dir = fs::path(env && *env ? env : fs::temp_directory_path().string()) /
          ("menu-languages-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The only table, so German can be chosen while French, which the menu also lists, has no
    // texts.
    std::ofstream(dir / "de.json") << R"({"German": "Deutsch", "Sound On": "Ton an"})";
    platform::installPrefs(&store);  // the stored language is read before the first scene
    startLocalization(dir);
  }
  void TearDown() override {
    // The engine goes while the store is still installed. The store is then uninstalled, because
    // it dies with the fixture and the global pointer would outlive it. The folder is deleted
    // before the load, so that the load finds nothing and drops the German table.
    MainMenuTest::TearDown();
    platform::installPrefs(nullptr);
    fs::remove_all(dir);
    platform::localization().load(dir);  // no table left behind for other tests
    platform::localization().setLanguage("en");
  }
  fs::path dir;
};

TEST_F(MenuLanguageTest, AChosenLanguageIsShownStoredAndAppliedAgainAtTheNextLaunch) {
  launch();
  agreeAndCloseLanguages();
  openSettings();
  tap(std::string(kSettings) + "/Language");
  engine->advance(0.5);
  tap(std::string(kLanguages) + "/German");
  EXPECT_EQ(store.getInt("currentLanguageIndex", -1), 1);
  EXPECT_EQ(store.getString("CurrentLanguage", ""), "German");
  EXPECT_EQ(platform::localization().language(), "de");
  EXPECT_EQ(label(std::string(kSettings) + "/Language"), "Deutsch");
  EXPECT_EQ(label(std::string(kSettings) + "/Sound"), "Ton an");  // texts retranslate at once
  EXPECT_EQ(at(std::string(kLanguages) + "/German")->getComponent<Image>()->sprite(),
            "languageButtonOn");
  EXPECT_EQ(at(std::string(kLanguages) + "/English")->getComponent<Image>()->sprite(),
            "languageButtonOff");

  // The language is process-wide and survives a launch, so it is set back to English first;
  // otherwise finding "de" afterwards would not show that it was read from the store.
  platform::localization().setLanguage("en");
  startLocalization(dir);  // the next launch
  EXPECT_EQ(platform::localization().language(), "de");
  launch();
  EXPECT_EQ(label(std::string(kSettings) + "/Language"), "Deutsch");
}

TEST_F(MenuLanguageTest, ALanguageWithoutTextsIsComingSoonAndChangesNothing) {
  launch();
  agreeAndCloseLanguages();
  openSettings();
  tap(std::string(kSettings) + "/Language");
  engine->advance(0.5);
  tap(std::string(kLanguages) + "/French");
  ASSERT_FALSE(engine->toasts().empty());
  EXPECT_EQ(engine->toasts().back().text, "Comming Soon");
  // The default "none" would show up if nothing were stored, so this proves that English was
  // written and that the tap on French did not replace it.
  EXPECT_EQ(store.getString("CurrentLanguage", "none"), "English");
  EXPECT_EQ(store.getInt("currentLanguageIndex", 0), 0);
  EXPECT_EQ(platform::localization().language(), "en");
}

// The stored index picks a button; one past the buttons (a shorter list, an edited save) falls
// back to the first instead of reading past the end.
TEST_F(MenuLanguageTest, AStoredLanguageIndexOutsideTheButtonsFallsBackToTheFirst) {
  // 42 lies past the end and -1 before the start; 3 is a valid index and must be kept, which shows
  // that the fallback does not catch good values.
  for (const int stored : {42, -1, 3}) {
    SCOPED_TRACE(stored);
    store.setInt("currentLanguageIndex", stored);
    launch();
    const size_t expected = stored == 3 ? 3 : 0;
    // The index actually used is written back, so 42 and -1 become 0 in the store as well as on
    // the screen.
    EXPECT_EQ(store.getInt("currentLanguageIndex", -99), int(expected));
    const auto& buttons = LocalizationPackage::languages();
    EXPECT_EQ(label(std::string(kSettings) + "/Language"),
              platform::localization().translate(buttons[expected].name));
    EXPECT_EQ(
        at(std::string(kLanguages) + "/" + buttons[expected].name)->getComponent<Image>()->sprite(),
        "languageButtonOn");
  }
}

}  // namespace
