/*
 * Builds the game's first scenes in code: the consent gate, the singleton scene with the
 * long-lived services, the main menu with its dialogs, and the loading screen.
 * registerStartupScenes stores a builder under each scene name, to be run when that scene is
 * loaded. Small helpers create objects, pictures, texts and buttons; the builders then wire them
 * up by writing references into the controllers' fields and by giving buttons listeners that call
 * back into those controllers. The singleton scene comes before the menu, which picks up the ads
 * and Firebase objects through static pointers. startLocalization belongs before the menu too,
 * because the language buttons settle what a tap does while they are being built.
 */
#include "shell/startup_scenes.h"

#include <functional>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "progression/achievment_and_mission_handler.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/reward_brill.h"
#include "progression/ticket_pass_scene.h"
#include "shell/addressable_manager.h"
#include "shell/ads_manager.h"
#include "shell/analytic_events.h"
#include "shell/consent_gate.h"
#include "shell/debug_panels.h"
#include "shell/firebase_ab_testing.h"
#include "shell/hide_banner.h"
#include "shell/link_opener.h"
#include "shell/loading_scene.h"
#include "shell/main_menu.h"
#include "shell/preferences.h"
#include "shell/push_notifications.h"
#include "shell/shop.h"
#include "shell/sound_manager.h"

using platform::Button;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Text;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the start-up scenes. Positions are local positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names.
// ================================================================================================

// ---- Consent canvas ("GDPR/GDPRCanvas").
constexpr float kCanvasPopupWidth = 1400;  // wide enough that no relayout is needed
constexpr float kCanvasPopupHeight = 860;
constexpr const char* kCanvasTitle = "Your privacy";
constexpr const char* kCanvasMessage =
    "Brazzo Tundrel uses your data to show ads and to learn how the game is played.";
constexpr const char* kConfirmLabel = "I am 16 years or older and I accept the privacy policy.";
constexpr const char* kConsentLabel = "I agree to the use of my data for ads and analytics.";
constexpr const char* kPrivacyLinkLabel = "Privacy policy";

// ---- Main menu.
// The languages of the language dialog, in button order: each button is named by its language's
// phrase name; a language whose table is not in the game shows "Comming Soon".
const std::vector<LocalizationPackage::Language> kLanguages = {
    {"English", "en"},    {"German", "de"},  {"French", "fr"},  {"Spanish", "es"},
    {"Portuguese", "pt"}, {"Italian", "it"}, {"Turkish", "tr"}, {"Russian", "ru"}};
constexpr Vec3 kFirstLanguageAt = {-300, 220, 0};
constexpr float kLanguageColumnStep = 600;
constexpr float kLanguageRowStep = 130;
// The menu's dialogs: the privacy and language dialogs are big, the settings dialog small.
constexpr platform::Extent kBigDialog = {1500, 960};
// The close buttons sit at fixed offsets inside these sizes, so a change here needs a look at
// them. The settings dialog reaches 450 right and 410 up from its centre, and its close button is
// at (420, 330).
constexpr platform::Extent kSmallDialog = {900, 820};
constexpr const char* kLanguageOnSprite = "languageButtonOn";
constexpr const char* kLanguageOffSprite = "languageButtonOff";
constexpr const char* kBannerSprite = "bannerPlaceholder";
constexpr Vec3 kBannerAt = {0, -480, 0};  // along the bottom edge
// Entry 0 is the "on" picture and entry 1 the "off" one. The settings dialog draws its button with
// entry 0 at first, so the order matters here and in kMusicImages.
const std::vector<std::string> kSoundImages = {"soundOn", "soundOff"};
const std::vector<std::string> kMusicImages = {"musicOn", "musicOff"};
constexpr const char* kPrivacyMessage =
    "Welcome to Brazzo Tundrel! Please read and accept our privacy policy to start cooking.";
constexpr const char* kDontAgreeMessage =
    "Brazzo Tundrel needs your consent to run. Read the privacy policy and agree when you are "
    "ready.";

// ---- Loading screen.
const std::vector<std::string> kBoosterHints = {
    "No Angry Customer keeps every customer smiling.",
    "Save Burn keeps your food from burning.",
    "Instant Cook cooks everything at once.",
    "Double Coins doubles what your customers pay.",
    "Auto Serve serves ready dishes by itself.",
};
// Runs parallel to kBoosterHints: the picture at an index belongs to the hint at the same index,
// so add or move entries in both lists together. The list must not be empty, because the loading
// screen takes its front() for the first picture.
const std::vector<std::string> kBoosterPictures = {"boosterNoAngryCustomer", "boosterSaveBurn",
                                                   "boosterInstantCook", "boosterDoubleCoins",
                                                   "boosterAutoServe"};

// ================================================================================================

GameObject& makeObject(GameObject& parent, const std::string& name, const Vec3& at = {}) {
  // The position is local to the parent, so children of a dialog are placed from the dialog's own
  // centre, not from the screen's.
  GameObject& o = parent.addChild(name);
  o.setLocalPosition(at);
  return o;
}

// Returns the component rather than the object; callers that need the object, to size it or add to
// it, go through gameObject().
Image* makeImage(GameObject& parent, const std::string& name, const std::string& sprite,
                 const Vec3& at = {}) {
  return makeObject(parent, name, at).addComponent<Image>(sprite);
}

Text* makeText(GameObject& parent, const std::string& name, const std::string& english,
               const Vec3& at = {}) {
  auto* text = makeObject(parent, name, at).addComponent<Text>();
  // The English phrase goes in through setLocalizedText, not as plain text, so callers pass the
  // English wording whatever language is in use.
  text->setLocalizedText(english);
  return text;
}

// A button with its picture and a localized label on its first child.
Button* makeButton(GameObject& parent, const std::string& name, const std::string& sprite,
                   const Vec3& at, const std::string& label, std::function<void()> onTap) {
  Image* image = makeImage(parent, name, sprite, at);
  GameObject& o = *image->gameObject();
  // The label has to be the first thing added under the button, since it is expected as the first
  // child. It is made even for an empty string, as the close buttons pass.
  makeText(o, "Label", label);
  auto* button = o.addComponent<Button>();
  // An empty onTap means that the caller leaves the tap to someone else, as the consent canvas
  // does for its link and OK buttons. Calling an empty std::function throws, so it is not
  // registered.
  if (onTap) button->addListener(std::move(onTap));
  return button;
}

// A dialog under its own container, whose backdrop keeps taps off what lies beneath. Both start
// hidden.
GameObject& makeDialog(GameObject& canvas, const std::string& boxName, const std::string& name,
                       const std::string& sprite, platform::Extent size) {
  // The backdrop is created before the dialog, so the dialog is the later sibling and draws over
  // it. The function returns the inner dialog; its container is reached with parent().
  GameObject& box = makeObject(canvas, boxName);
  Image* backdrop = makeImage(box, "Backdrop", "dialogBackdrop");
  backdrop->setColor(platform::Color::black().withAlpha(0.6f));
  backdrop->gameObject()->addComponent<platform::Blocker>();
  GameObject& dialog = *makeImage(box, name, sprite)->gameObject();
  dialog.setSize(size);
  // Container and dialog are switched off separately, so opening a dialog takes both: activating
  // only the inner one leaves it hidden under an inactive container.
  box.setActive(false);
  dialog.setActive(false);
  return dialog;
}

// Hands singletonScene over to the main menu once its objects stand (their awake has run).
class MenuHandOver : public platform::Component {
 public:
  void start() override { engine().loadScene(std::string(kMainMenuSceneName)); }
  std::string_view typeName() const override { return "MenuHandOver"; }
};

// Only creates a top-level object carrying the component. Surviving the scene change is up to the
// component when it wakes, so a type that does not see to that itself needs dontDestroyOnLoad as
// well.
template <class T>
T* persistent(Engine& e, const std::string& name) {
  return e.createObject(name).addComponent<T>();
}

// ---------------------------------------------------------------- the consent canvas

platform::Template gdprCanvasTemplate() {
  // Nothing is built yet at this point: the returned function fills in whatever root object it is
  // given when the template is instantiated. It captures nothing, so it can be kept and run later.
  return [](GameObject& root) {
    root.addComponent<platform::Canvas>();
    auto* controller = root.addComponent<SDKBundle::GDPRController>();
    controller->privacyPolicyUrl = std::string(startup_settings::kPrivacyPolicyUrl);
    // The controller is told the same width that the popup is given below. Both read one constant
    // so that they cannot drift apart.
    controller->popupWidth = kCanvasPopupWidth;

    Image* backdrop = makeImage(root, "Backdrop", "dialogBackdrop");
    backdrop->setColor(platform::Color::black().withAlpha(0.7f));
    backdrop->gameObject()->addComponent<platform::Blocker>();
    GameObject& popup = *makeImage(root, "Popup", "gdprPopup")->gameObject();
    popup.setSize({kCanvasPopupWidth, kCanvasPopupHeight});
    controller->popupTransform = &popup;
    makeText(popup, "Title", kCanvasTitle, {0, 330, 0});
    makeText(popup, "Message", kCanvasMessage, {0, 200, 0});

    // Builds one consent row: the slider at x = -420 and its label at x = 120, on the same height.
    // The two Ref parameters are the controller's own fields, taken by reference so that the
    // helper can fill them for either row.
    auto slider = [&](const std::string& name, const char* label, float y,
                      Ref<platform::Scrollbar>& field, Ref<Image>& fill) {
      GameObject& o = *makeImage(popup, name, "gdprSlider", {-420, y, 0})->gameObject();
      field = o.addComponent<platform::Scrollbar>();
      o.addComponent<Button>();
      Image* f = makeImage(o, "Fill", "gdprSliderFill");
      f->setFillAmount(0);
      // The fill lies over the slider as its child; as a raycast target it would catch touches
      // meant for the scrollbar underneath.
      f->setRaycastTarget(false);
      fill = f;
      makeText(popup, name + "Label", label, {120, y, 0});
    };
    slider("ConfirmSlider", kConfirmLabel, 60, controller->confirmSlider,
           controller->confirmSliderFill);
    slider("ConsentSlider", kConsentLabel, -80, controller->consentSlider,
           controller->consentSliderFill);

    controller->privatePolicyLink =
        makeButton(popup, "PrivacyPolicy", "linkButton", {-300, -260, 0}, kPrivacyLinkLabel, {});
    Button* validate =
        makeButton(popup, "Validate", std::string(SDKBundle::ConsentSliders::kValidateGreySprite),
                   {300, -260, 0}, "OK", {});
    // The button starts locked and with the grey picture, matching two sliders whose fills start
    // at 0. Whoever unlocks it has to change both the picture and the interactable state.
    validate->setInteractable(false);
    controller->validateBtn = validate;
  };
}

// ---------------------------------------------------------------- the menu's parts

struct MenuParts {
  // Both components sit on the same "MainMenu" object. The raw pointers serve only while the scene
  // is being built; listeners that live on take a Ref instead.
  MainMenu* menu;
  MainMenuUI* ui;
};

// One dialog holds two pages, the request and the refusal, both under the panel's object. The
// buttons on the request page go through the panel component, while Back on the refusal page swaps
// the pages directly.
void buildPrivacyDialog(GameObject& canvas, MainMenu& menu) {
  GameObject& dialog = makeDialog(canvas, "PrivacyBox", "PrivacyDialog", "dialogBig", kBigDialog);
  menu.consentDialogue = &dialog;
  auto* panel = makeObject(dialog, "Panel").addComponent<QuorvoGDPRSmart>();
  panel->privacyPolicyUrl = std::string(startup_settings::kPanelPrivacyPolicyUrl);
  // The listeners keep this Ref and test it before use, so a tap that arrives after the panel has
  // gone does nothing instead of following a dead pointer.
  Ref<QuorvoGDPRSmart> p(panel);

  GameObject& agree = makeObject(*panel->gameObject(), "AgreePage");
  makeText(agree, "Message", kPrivacyMessage, {0, 120, 0});
  makeButton(agree, "PrivacyPolicy", "linkButton", {0, -40, 0}, "Privacy policy", [p] {
    if (p) p->OpenPrivacyLink();
  });
  makeButton(agree, "Agree", "greenButton", {220, -220, 0}, "Agree", [p] {
    if (p) p->AgreeToTermsPressed();
  });
  makeButton(agree, "DontAgree", "greyButton", {-220, -220, 0}, "Don't agree", [p] {
    if (p) p->DontAgreeToTermsPressed();
  });
  panel->agreeTermsPanel = &agree;

  GameObject& dontAgree = makeObject(*panel->gameObject(), "DontAgreePage");
  makeText(dontAgree, "Message", kDontAgreeMessage, {0, 80, 0});
  Ref<GameObject> agreePage(&agree), dontAgreePage(&dontAgree);
  makeButton(dontAgree, "Back", "greenButton", {0, -220, 0}, "Back", [agreePage, dontAgreePage] {
    if (dontAgreePage) dontAgreePage->setActive(false);
    if (agreePage) agreePage->setActive(true);
  });
  panel->dontAgreeAndroid = &dontAgree;
}

void buildLanguageDialog(GameObject& canvas, const MenuParts& parts) {
  GameObject& dialog =
      makeDialog(canvas, "LanguagesBox", std::string(MainMenuUI::kLanguagesDialogueName),
                 "dialogBig", kBigDialog);
  parts.ui->LanguageDialogue = &dialog;
  // On the menu's controller, so the settings dialog names the stored language from the start.
  auto* selector = parts.menu->gameObject()->addComponent<LanguageSelector>();
  // Stored before the settings dialog is built, which looks the selector up here to hand over its
  // language button.
  parts.menu->langselector = selector;
  selector->enableSprite = kLanguageOnSprite;
  selector->disableSprite = kLanguageOffSprite;
  selector->languageDialogueSelectedLanguageName =
      makeText(dialog, "Title", "Select Language", {0, 400, 0});

  Ref<LanguageSelector> s(selector);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string name = kLanguages[i].name;
    // Two columns filled row by row: i % 2 picks the column and i / 2 the row, and y falls because
    // it points up. Italian, i = 5, gets column 1 and row 2, so x = -300 + 600 = 300 and y = 220 -
    // 260 = -40.
    const Vec3 at = kFirstLanguageAt +
                    Vec3{kLanguageColumnStep * float(i % 2), -kLanguageRowStep * float(i / 2), 0};
    // The choice between selecting a language and the "coming soon" reply is made once, while the
    // button is built. A table loaded later does not change a menu that already stands.
    std::function<void()> onTap;
    if (LocalizationPackage::isOffered(name))
      onTap = [s, i, name] {
        if (!s) return;
        // The index is the button's place in LanguageButton, which this same loop fills in order.
        // Skipping or reordering a push_back would mark the wrong button.
        s->EnabledSpriteOfSelectedButton(int(i));
        s->LanguageSelction(name);
      };
    else
      onTap = [s] {
        if (s) s->ShowCommingSoon();
      };
    Button* button = makeButton(dialog, name, kLanguageOffSprite, at, name, std::move(onTap));
    selector->LanguageButton.push_back(button->gameObject());
  }
  Ref<MainMenuUI> ui(parts.ui);
  Ref<GameObject> d(&dialog);
  makeButton(dialog, "Close", "closeButton", {700, 420, 0}, "", [ui, d] {
    if (ui) ui->clickOnCrossOfDialogues(d);
  });
}

// Expects buildLanguageDialog to have run: without a selector in menu.langselector the last step
// is skipped, and the language button is never handed over.
void buildSettingsDialog(GameObject& canvas, const MenuParts& parts) {
  GameObject& dialog =
      makeDialog(canvas, "SettingsBox", "SettingDialogue", "dialogSmall", kSmallDialog);
  parts.menu->settingDialogue = &dialog;
  parts.ui->settingDialogue = &dialog;
  Ref<MainMenuUI> ui(parts.ui);
  Ref<MainMenu> menu(parts.menu);
  makeText(dialog, "Title", "Settings", {0, 330, 0});
  // makeButton puts the picture on the button's own object, so getComponent finds that Image
  // there. The controller gets the picture, not the Button, and starts from the "on" entry.
  parts.ui->sound = makeButton(dialog, "Sound", kSoundImages[0], {-160, 160, 0}, "Sound On",
                               [ui] {
                                 if (ui) ui->clickOnToggleSound();
                               })
                        ->gameObject()
                        ->getComponent<Image>();
  parts.ui->music = makeButton(dialog, "Music", kMusicImages[0], {160, 160, 0}, "Music On",
                               [ui] {
                                 if (ui) ui->clickOnToggleMusic();
                               })
                        ->gameObject()
                        ->getComponent<Image>();
  Button* language =
      makeButton(dialog, "Language", "wideButton", {0, 0, 0}, kLanguages.front().name, [ui] {
        // LanguageDialogue is read from the controller at the moment of the tap, not captured
        // while building, so the button opens whatever the field holds then.
        if (ui) ui->showClickedDialogue(ui->LanguageDialogue);
      });
  makeButton(dialog, "Feedback", "wideButton", {0, -150, 0}, "Feedback", [menu] {
    if (menu) menu->clickOnConstactSupport();
  });
  Ref<GameObject> d(&dialog);
  parts.ui->SettingDialogueCrossBtn =
      makeButton(dialog, "Close", "closeButton", {420, 330, 0}, "", [ui, d] {
        if (ui) ui->clickOnCrossOfDialogues(d);
      });
  if (LanguageSelector* selector = parts.menu->langselector.get())
    selector->settingDialgueLanguageButton = language->gameObject();
}

// The back key's exit dialog.
void buildExitDialog(GameObject& canvas, MainMenuUI& controller) {
  GameObject& dialog = makeDialog(canvas, "ExitBox", "ExitDialogue", "dialogSmall", kSmallDialog);
  controller.exitDialogue = &dialog;
  makeText(dialog, "Question", std::string(UI::kExitQuestion), {0, 120, 0});
  Ref<MainMenuUI> ui(&controller);
  makeButton(dialog, "Stay", "greenButton", {220, -150, 0}, "Stay", [ui] {
    if (ui) ui->clickOnPlayOn();
  });
  makeButton(dialog, "Quit", "greyButton", {-220, -150, 0}, "Quit", [ui] {
    if (ui) ui->clickOnQuitButton();
  });
}

}  // namespace

// ---------------------------------------------------------------- the scenes

void buildConsentGateScene(Engine& e) {
  // The gate draws nothing by itself. The canvas is passed on as a template, so its popup exists
  // only once the template is instantiated.
  e.createObject("GDPRIntegration").addComponent<QuorvoSdk::Scripts::GDPRIntegration>();
  auto* bundle = e.createObject("SDKBundleManager").addComponent<SDKBundle::SDKBundleManager>();
  bundle->GDPR = true;
  bundle->canvasTemplate = gdprCanvasTemplate();
}

// Settings are written to static members before the components that go with them are created, so
// keep those assignments at the top. An empty saveDir is accepted: the pack cache folder is then
// left at the AddressableManager's own default. With a folder "save" it becomes "save/pack-cache".
void buildSingletonScene(Engine& e, const StartupSettings& settings) {
  // Made here so that every later scene finds the remote values, consent flag and launch
  // counters loaded; the gate may have made it already.
  Preferences::Instance();
  AnalyticEvents::logFolder = settings.saveDir;
  AdsManager::setLogFolder(settings.saveDir);
  FirebaseAbTesting::serverFolder = settings.saveDir;

  // The economy and the recipe book.
  GameObject& economy = e.createObject("GameEconomy");
  economy.addComponent<GameEconomy>();
  economy.addComponent<ProductsGame>();
  // These two components do not keep themselves alive, so their object is marked here. Without it
  // the economy and the recipe book would go when the main menu replaces this scene.
  e.dontDestroyOnLoad(&economy);
  // The rest make themselves persistent when they wake.
  e.instantiate(soundManagerTemplate(), nullptr, {}, "SoundManager");
  persistent<AdsManager>(e, "AdsManager");
  persistent<AnalyticEvents>(e, "AnalyticEvents");
  persistent<FirebaseAbTesting>(e, "FirebaseAbTesting")->isDebugBuild =
      platform::device().debugBuild;
  persistent<FirebaseInitilization>(e, "FirebaseInitilization");
  // Downloaded content packs are kept in the save folder, beside the saved game.
  if (!settings.saveDir.empty())
    persistent<AddressableManager>(e, "AddressableManager")->cacheFolder =
        settings.saveDir / "pack-cache";
  else
    persistent<AddressableManager>(e, "AddressableManager");
  persistent<AchievmentAndMissionHandler>(e, "AchievmentAndMissionHandler");
  persistent<LinkOpener>(e, "LinkOpener")->gameStorePageUrl =
      std::string(startup_settings::kGameStorePageUrl);
  persistent<PushNotifications::AndroidPushNotificationManager>(e,
                                                                "AndroidPushNotificationManager");
  // The session counter is made here, before the main menu's first acceptance saves it; its
  // scheduler stays switched off until the second session.
  GameObject& sessions = e.createObject("PushNotificationManager");
  GameObject& scheduler = sessions.addChild("NotificationScript");
  // Switched off before the script is added, so that NotificationScript never sits on an active
  // object here. Adding it first could let it wake at once.
  scheduler.setActive(false);
  sessions.addComponent<QuorvoSdk::Scripts::PushNotificationManager>()->notificationScript =
      scheduler.addComponent<PushNotifications::NotificationScript>();
  // Marking the parent is enough: the scheduler is its child and stays with it.
  e.dontDestroyOnLoad(&sessions);

  // With handOverToMenu off, the services are set up but no scene change follows, and the caller
  // has to load the next scene.
  if (settings.handOverToMenu) e.createObject("StartUp").addComponent<MenuHandOver>();
}

void buildMainMenuScene(Engine& e) {
  GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<platform::Canvas>();
  makeImage(canvas, "Background", "menuBackground");
  makeImage(canvas, "Logo", "menuLogo", {0, 300, 0});
  // The in-game banner: it stays only while the remote switch for it is on.
  GameObject& banner = *makeImage(canvas, "Banner", kBannerSprite, kBannerAt)->gameObject();
  banner.addComponent<LocalBanner>();
  banner.addComponent<HideBanner>();
  // The controllers live on an object of their own outside the canvas, so hiding parts of the
  // canvas does not switch them off.
  GameObject& controller = e.createObject("MainMenu");
  auto* menu = controller.addComponent<MainMenu>();
  auto* ui = controller.addComponent<MainMenuUI>();
  const MenuParts parts{menu, ui};
  // The two controllers refer to each other; both links are set before the dialogs are built.
  menu->maineMenuUI = ui;
  ui->mainMenu = menu;
  menu->supportEmail = std::string(startup_settings::kSupportEmail);
  ui->developerPageUrl = std::string(startup_settings::kDeveloperPageUrl);
  ui->soundImages = kSoundImages;
  ui->musicImages = kMusicImages;
  // The set-up switches these on; here they are the persistent objects of singletonScene.
  if (AdsManager* ads = AdsManager::instance) menu->ads = ads->gameObject();
  menu->firebase = FirebaseInitilization::firebase;

  Ref<MainMenu> m(menu);
  Ref<MainMenuUI> u(ui);
  GameObject& buttons = makeObject(canvas, "Buttons");
  // Both controllers receive the same group. The Play button is deliberately not in it but
  // directly on the canvas, so hiding the group leaves Play as it is.
  menu->buttons = &buttons;
  ui->settingsButtons = &buttons;
  Button* settings = makeButton(buttons, "Settings", "settingsButton", {820, 420, 0}, "", [u] {
    if (u) u->showClickedDialogue(u->settingDialogue);
  });
  ui->SettingMenu = settings->gameObject()->getComponent<Image>();
  makeButton(buttons, "MoreGames", "moreGamesButton", {-820, 420, 0}, "More Games", [u] {
    if (u) u->clickOnMoreApp();
  });
  GameObject& play = *makeButton(canvas, "PlayButton", "playButton", {0, -250, 0}, "Play", [m] {
                        if (m) m->clickOnPlayButton();
                      })->gameObject();
  // Play starts hidden and nothing in this builder shows it; that is left to the holder of
  // menu.playButton.
  play.setActive(false);
  menu->playButton = &play;

  // Dialogs last, so that they draw over the menu; the language dialog can open over the settings.
  buildLanguageDialog(canvas, parts);
  // Has to follow buildLanguageDialog, which provides the selector. That order alone would draw
  // the settings over the languages, hence the move to last sibling below.
  buildSettingsDialog(canvas, parts);
  // The language dialog's container is moved after the settings one: it opens on top of it.
  if (GameObject* box = ui->LanguageDialogue ? ui->LanguageDialogue->parent() : nullptr)
    box->setAsLastSibling();
  // Built after that move, so the privacy and exit dialogs end up above the language one. From
  // bottom to top the order is settings, languages, privacy, exit.
  buildPrivacyDialog(canvas, *menu);
  buildExitDialog(canvas, *ui);
}

void buildLoadingScene(Engine& e) {
  GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<platform::Canvas>();
  makeImage(canvas, "Background", "loadingBackground");
  GameObject& bar = *makeImage(canvas, "Bar", "loadingBarBack", {0, -300, 0})->gameObject();
  Image* fill = makeImage(bar, "Fill", "loadingBarFill");
  fill->setFillAmount(0);
  // The counter is given as plain text, not through makeText, so the number does not pass through
  // localization.
  auto* percent = makeObject(canvas, "Percent", {0, -380, 0}).addComponent<Text>("0.00%");
  Text* tip = makeText(canvas, "Tip", "", {0, -450, 0});
  Image* booster = makeImage(canvas, "Booster", kBoosterPictures.front(), {0, 60, 0});
  Text* boosterText = makeText(canvas, "BoosterText", "", {0, -120, 0});

  GameObject& o = e.createObject("LoadingSceneManager");
  // Progress and hints are separate components on one object with separate targets: the manager
  // gets the bar, percentage and tip, the animation gets the booster picture and its text.
  auto* manager = o.addComponent<LoadingSceneManager>();
  manager->progressText = percent;
  manager->fillImage = fill;
  manager->tipText = tip;
  auto* hints = o.addComponent<LoadingBoosterAnimation>();
  hints->boosterStrings = kBoosterHints;
  hints->boosterSprite = kBoosterPictures;
  hints->boosterImage = booster;
  hints->boosterText = boosterText;
}

// Fills the builder slots through which other code can ask for shop, video, gem, debug, download
// and ticket parts without including this module. Registering builds no scene, so the slots are in
// place before any of these scenes is loaded.
void registerStartupScenes(Engine& engine, const StartupSettings& settings) {
  services::shopDialogBuilder() = buildShopDialog;
  services::videoButtonBuilder() = makeKitchenVideoButton;
  services::freeGemPanelBuilder() = buildKitchenFreeGemPanel;
  services::debugPanelBuilder() = buildMapDebugPanel;
  services::downloadPromptBuilder() = buildDownloadPrompt;
  services::ticketPanelBuilder() = buildLevelTicketPanel;
  engine.registerScene(std::string(kConsentGateSceneName), buildConsentGateScene);
  // The lambda keeps its own copy of the settings, because the scene may be built long after the
  // caller's object has gone. Capturing by reference would leave it dangling.
  engine.registerScene(std::string(kSingletonSceneName),
                       [settings](Engine& e) { buildSingletonScene(e, settings); });
  engine.registerScene(std::string(kMainMenuSceneName), buildMainMenuScene);
  engine.registerScene(std::string(kLoadingSceneName), buildLoadingScene);
}

// The language list goes in first, then the tables, then the stored choice. A failed load is only
// logged, and the stored language is still applied, so start-up goes on in English.
void startLocalization(const std::filesystem::path& folder) {
  LocalizationPackage::setLanguages(kLanguages);
  if (!platform::localization().load(folder))
    platform::log("Localization: no language tables in " + folder.string() + "; English only");
  LocalizationPackage::applyStoredLanguage();
}
