#pragma once
// The main menu: MainMenu (the scene's controller), MainMenuUI (its dialogs and the sound and
// music switches) and LanguageSelector (the language buttons).
//
// Menu start: with "HasAgreedWithPrivacy" stored non-zero the set-up runs at once and the ad
// service is started (a second start in the same run does nothing); otherwise the privacy dialog
// is shown and nothing else happens until it is accepted. Either way the stored language is
// applied again.
//
// Set-up (initializeThings): every tween is cleared, the play button shows 0.3 s later (game
// time), the menu's ads and firebase objects are switched on when set, the menu track plays.
//
// Privacy acceptance (clickOnAcceptButton, reached through AdsManager::GDPRPopupAccepted from the
// dialog's panel): "HasAgreedWithPrivacy" = 1; after two 0.3 s tweens the dialog closes, the
// set-up runs, the ad service starts and the language dialog opens.
//
// Saved keys: "HasAgreedWithPrivacy", "currentLanguageIndex" (the highlighted language button;
// an index outside the buttons counts as 0), "CurrentLanguage" (the localization package's),
// "SoundStatus" and "MusicStatus" (the sound player's).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/ui_base.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class FirebaseInitilization;
class LanguageSelector;
class MainMenuUI;

// The localization package as the menu sees it: languages by name ("English", "German"), each over
// one table of platform::localization() (by code). The current language's name is kept under
// "CurrentLanguage" (default "English"); texts retranslate by themselves.
class LocalizationPackage {
 public:
  struct Language {
    std::string name;  // the phrase name of the language, shown translated
    std::string code;  // the table's code in platform::localization()
  };
  static constexpr std::string_view kCurrentLanguageKey = "CurrentLanguage";
  static constexpr std::string_view kDefaultLanguage = "English";

  static void setLanguages(std::vector<Language> languages);
  static const std::vector<Language>& languages();
  // Known and its table loaded (English needs none).
  static bool isOffered(std::string_view name);
  // The stored name ("English" when none is stored).
  static std::string CurrentLanguage();
  // Switches to the named language and stores its name; false (nothing changed) when it is not
  // offered.
  static bool SetCurrentLanguage(std::string_view name);
  // The stored language again; English when it is no longer offered.
  static void applyStoredLanguage();
};

class MainMenu : public platform::Component {
 public:
  static constexpr std::string_view kAgreedKey = "HasAgreedWithPrivacy";
  static constexpr std::string_view kPlaySceneName = "Levels Upgrades";
  static constexpr double kPlayButtonDelay = 0.3;
  static constexpr double kPopSeconds = 0.3;

  // The menu of the current scene; set when it starts, empty once its scene is gone.
  static inline platform::Ref<MainMenu> instance;

  void start() override;
  std::string_view typeName() const override { return "MainMenu"; }

  void initializeThings();
  platform::Routine activePlayButton();
  // Opens the privacy dialog, whose panel's acceptance goes through the ads manager. On real time
  // when the game is stopped for the ad service's consent question.
  void showConsentDialogue(bool realTime);
  void clickOnAcceptButton();
  void clickOnConstactSupport();
  void clickOnPlayButton();
  // GameConstants::sceneName = sceneName, then "LoadingScene".
  void loadScene(const std::string& sceneName);

  // Percent-encodes UTF-8 text for a link (letters, digits and "-._~" stay), a space as "%20".
  static std::string MyEscapeURL(std::string_view text);
  // The feedback mail link to `address`.
  static std::string feedbackMailLink(std::string_view address);

  // ---- designer values
  platform::Ref<platform::GameObject> buttons;
  platform::Ref<MainMenuUI> maineMenuUI;
  platform::Ref<platform::GameObject> consentDialogue;
  platform::Ref<platform::GameObject> settingDialogue;
  platform::Ref<platform::GameObject> playButton;
  platform::Ref<platform::GameObject> ads;
  platform::Ref<FirebaseInitilization> firebase;
  platform::Ref<LanguageSelector> langselector;
  std::string supportEmail;  // a setting

 private:
  // Once the player has agreed: the ad service runs on every launch, not only after the
  // acceptance (starting it twice in a run does nothing).
  static void startAdService();
};

class MainMenuUI : public UI {
 public:
  static constexpr std::string_view kLanguagesDialogueName = "LanguagesDialogue";
  static constexpr int kDebugProgress = 95;

  // A debug build gives itself progress ("LevelNumber" and "KeyValueOfResturent" = 95); then the
  // stored sound and music switches are applied.
  void start() override;
  std::string_view typeName() const override { return "MainMenuUI"; }

  void clickOnToggleSound();
  void clickOnToggleMusic();
  void clickOnMoreApp();
  void showClickedDialogue(platform::Ref<platform::GameObject> dialogue);
  // The base close; closing the language dialog makes the settings close button work again.
  void clickOnCrossOfDialogues(platform::Ref<platform::GameObject> dialogue) override;
  void ShowSettingDialogeAnimation() {}

  // ---- designer values
  platform::Ref<MainMenu> mainMenu;
  platform::Ref<platform::GameObject> settingsButtons;
  platform::Ref<platform::GameObject> settingDialogue;
  platform::Ref<platform::GameObject> LanguageDialogue;
  platform::Ref<platform::Image> sound;  // the switches; their first child carries the label
  platform::Ref<platform::Image> music;
  std::vector<std::string> soundImages;  // 0 on, 1 off
  std::vector<std::string> musicImages;
  bool toggleSettings = false;
  platform::Ref<platform::Image> SettingMenu;
  std::string developerPageUrl;  // a setting

 private:
  void showSoundSwitch(bool on);
  void showMusicSwitch(bool on);
};

class LanguageSelector : public platform::Component {
 public:
  static constexpr std::string_view kIndexKey = "currentLanguageIndex";
  static constexpr std::string_view kComingSoon = "Comming Soon";

  // The stored index ("currentLanguageIndex", default 0); written on every assignment.
  static int currentLanguageIndex();
  static void currentLanguageIndex(int index);

  // When the language buttons first show: the stored button highlighted and named on the settings
  // dialog's language button.
  void start() override;
  std::string_view typeName() const override { return "LanguageSelector"; }

  // Highlights button `index` and stores it; an index outside the buttons counts as 0.
  void EnabledSpriteOfSelectedButton(int index);
  void LanguageSelction(const std::string& lang);
  void DisableSpriteOfAllButton();
  void ShowCommingSoon();

  // ---- designer values
  platform::Ref<platform::GameObject> settingDialgueLanguageButton;
  std::string enableSprite;
  std::string disableSprite;
  std::vector<platform::Ref<platform::GameObject>> LanguageButton;  // named by their language
  platform::Ref<platform::Text> languageDialogueSelectedLanguageName;

 private:
  int validIndex(int index) const;
  void nameOnSettingsButton(int index);
};

// Components scenes may carry; they do nothing at run time.
class EventHandler : public platform::Component {
 public:
  std::string_view typeName() const override { return "EventHandler"; }
  platform::Ref<platform::GameObject> eventButton;
};

class InitializeIOS : public platform::Component {
 public:
  std::string_view typeName() const override { return "InitializeIOS"; }
};
