/*
 * Runs the main menu from the privacy question to the change of scene, together with its sound,
 * music and language settings. MainMenu::start reads the stored consent and either sets the menu
 * up or waits for clickOnAcceptButton, which does the same set-up later. Languages go from a name
 * through one shared list to a table code, and a name is stored only after the switch to it has
 * worked. setLanguages has to come before a stored language is applied, since until then the list
 * knows only English. Dialog animations finish in callbacks that hold a Ref, because the menu may
 * be gone by then.
 */
#include "shell/main_menu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/services.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "shell/ads_manager.h"
#include "shell/firebase_ab_testing.h"
#include "shell/loading_scene.h"
#include "shell/sound_manager.h"

using dialog_helpers::hideWithContainer;
using dialog_helpers::popDialog;
using dialog_helpers::showWithContainer;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Text;

namespace {

services::SoundManager& sounds() {
  return services::SoundManager::get();
}

// The label of a switch or a button: the localized text on its first child (or on itself).
Text* labelOf(GameObject* o) {
  if (!o) return nullptr;
  // If the first child holds no text, the search falls through to the object's own text, so null
  // means neither place has one.
  if (GameObject* first = o->firstChild())
    if (auto* t = first->getComponentInChildren<Text>(true)) return t;
  return o->getComponent<Text>();
}

// Picture and label are handled separately: with only one picture in the list, "off" keeps the old
// picture but still changes the label.
void showSwitch(Image* image, const std::vector<std::string>& sprites, bool on, const char* onLabel,
                const char* offLabel) {
  if (!image) return;
  const size_t at = on ? 0 : 1;
  if (at < sprites.size()) image->setSprite(sprites[at]);
  if (Text* label = labelOf(image->gameObject())) label->setPhrase(on ? onLabel : offLabel);
}

// A static inside the function exists from its first use, so callers need no set-up order. It
// starts with English alone, which makes English known before setLanguages has run.
std::vector<LocalizationPackage::Language>& languageList() {
  static std::vector<LocalizationPackage::Language> list = {
      {std::string(LocalizationPackage::kDefaultLanguage), "en"}};
  return list;
}

// The pointer leads into the shared list and is valid only until setLanguages replaces it, so use
// it at once and do not keep it. If a name occurs twice, the first entry wins.
const LocalizationPackage::Language* findLanguage(std::string_view name) {
  for (const auto& language : languageList())
    if (language.name == name) return &language;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- LocalizationPackage

void LocalizationPackage::setLanguages(std::vector<Language> languages) {
  // The whole list is replaced, the starting English entry included. A new list without "English"
  // makes isOffered("English") false.
  languageList() = std::move(languages);
}

const std::vector<LocalizationPackage::Language>& LocalizationPackage::languages() {
  return languageList();
}

// Two conditions must hold: the name is in the list, and its code is among the loaded tables. A
// listed language whose table is absent is therefore refused, except for code "en", which passes
// without a table.
bool LocalizationPackage::isOffered(std::string_view name) {
  const Language* language = findLanguage(name);
  if (!language) return false;
  if (language->code == "en") return true;
  const auto codes = platform::localization().languages();
  return std::find(codes.begin(), codes.end(), language->code) != codes.end();
}

std::string LocalizationPackage::CurrentLanguage() {
  return platform::prefs().getString(kCurrentLanguageKey, kDefaultLanguage);
}

namespace {
// The order of the two operands matters: isOffered is false for an unknown name, and only its
// success guarantees that findLanguage does not return null here.
bool switchTo(std::string_view name) {
  return LocalizationPackage::isOffered(name) &&
         platform::localization().setLanguage(findLanguage(name)->code);
}
}  // namespace

bool LocalizationPackage::SetCurrentLanguage(std::string_view name) {
  // Returning before the write keeps the stored name in step with the language in use when a
  // switch is refused.
  if (!switchTo(name)) return false;
  platform::prefs().setString(kCurrentLanguageKey, name);
  return true;
}

void LocalizationPackage::applyStoredLanguage() {
  const std::string stored = CurrentLanguage();
  if (switchTo(stored)) return;
  platform::log("Localization: \"" + stored + "\" is not offered; English instead");
  // English is set by its code and not looked up by name, so this works even when the list has no
  // English entry. The stored name is left alone, so the player's choice comes back once that
  // language is offered again.
  platform::localization().setLanguage("en");
}

// ---------------------------------------------------------------- MainMenu

void MainMenu::start() {
  instance = this;
  // The ads manager keeps these callbacks and may call them after a change of scene. The Ref is
  // then empty and the call does nothing, where a captured this would dangle.
  Ref<MainMenu> self(this);
  AdsManager::setMainMenuAcceptance(
      *this,
      [self] {
        if (MainMenu* menu = self.get()) menu->clickOnAcceptButton();
      },
      [self] {
        if (MainMenu* menu = self.get()) menu->showConsentDialogue(true);
      });
  if (GameObject* group = buttons.get()) group->setSiblingIndex(1);
  // Any stored value other than 0 counts as consent; a missing key reads as 0 and brings up the
  // dialog.
  if (platform::prefs().getInt(kAgreedKey, 0) != 0) {
    initializeThings();
    startAdService();
  } else {
    showConsentDialogue(false);
  }
  if (LanguageSelector* selector = langselector.get())
    selector->LanguageSelction(LocalizationPackage::CurrentLanguage());
}

void MainMenu::showConsentDialogue(bool realTime) {
  GameObject* dialog = consentDialogue.get();
  if (!dialog) return;
  showWithContainer(dialog);
  sounds().popUpSound(1);
  popDialog(dialog, 1.1f, -1, kPopSeconds, realTime);
}

// killAll reaches every tween in the engine, not just the menu's, so it has to come before
// anything that starts an animation meant to last.
void MainMenu::initializeThings() {
  // The engine's tween manager grows as it needs, so clearing it is the whole set-up.
  engine().tweens().killAll();
  startCoroutine(activePlayButton());
  if (GameObject* o = ads.get()) o->setActive(true);
  if (FirebaseInitilization* f = firebase.get()) f->gameObject()->setActive(true);
  services::SoundManager& player = sounds();
  player.changeTrack(player.getMainMenuMusic());
}

platform::Routine MainMenu::activePlayButton() {
  co_await platform::waitForSeconds(kPlayButtonDelay);
  // The button is looked up after the wait, so one that has gone in the meantime is skipped.
  if (GameObject* button = playButton.get()) button->setActive(true);
}

void MainMenu::startAdService() {
  if (AdsManager* adsManager = AdsManager::instance)
    adsManager->StartMAx();
  else
    platform::log("MainMenu: no ads manager to start");
}

void MainMenu::clickOnAcceptButton() {
  // Stored before the animation starts. If the menu goes away before the callback runs, the set-up
  // is skipped there, but the next start finds the consent and does it.
  platform::prefs().setInt(kAgreedKey, 1);
  sounds().popUpSound(1);
  Ref<MainMenu> self(this);
  popDialog(consentDialogue.get(), 1.1f, 1.1f, kPopSeconds, false, [self] {
    MainMenu* menu = self.get();
    if (!menu) return;
    hideWithContainer(menu->consentDialogue.get());
    menu->initializeThings();
    startAdService();
    // Comes after initializeThings, whose killAll would also end any tween started by opening this
    // dialog.
    if (MainMenuUI* ui = menu->maineMenuUI.get()) ui->showDialogue(ui->LanguageDialogue);
  });
}

void MainMenu::clickOnConstactSupport() {
  sounds().buttonSound(1);
  sounds().popDownSound(1);
  Ref<MainMenu> self(this);
  // The mail link opens only in the callback, once the settings dialog has been hidden; if the
  // menu has gone by then, no link opens.
  popDialog(settingDialogue.get(), 1.1f, 1.0f, kPopSeconds, false, [self] {
    MainMenu* menu = self.get();
    if (!menu) return;
    hideWithContainer(menu->settingDialogue.get());
    services::LinkOpener::get().openURL(feedbackMailLink(menu->supportEmail));
  });
}

void MainMenu::clickOnPlayButton() {
  sounds().buttonSound(1);
  loadScene(std::string(kPlaySceneName));
  sounds().buttonSound(1);
}

void MainMenu::loadScene(const std::string& sceneName) {
  // Set before the load because the loading scene takes its target from this variable; otherwise
  // it would open whatever name was left there.
  GameConstants::sceneName = sceneName;
  engine().loadScene(std::string(LoadingSceneManager::kSceneName));
}

// Works byte by byte, so a character of several bytes gives several codes: "é" in UTF-8 is C3 A9
// and becomes "%C3%A9". The cast to unsigned char keeps bytes above 7F from turning negative,
// which would print as FFFFFFC3. Four chars hold the percent sign, two digits and the closing
// zero.
std::string MainMenu::MyEscapeURL(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      // A space is "%20", never "+": mail programs read "+" as a plus sign.
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", unsigned(c));
      out += code;
    }
  }
  return out;
}

// Only subject and body are encoded; the address goes in as given, so its "@" stays readable. The
// line break at the end of the body becomes "%0A".
std::string MainMenu::feedbackMailLink(std::string_view address) {
  return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL("Issue-Brazzo") +
         "&body=" + MyEscapeURL("The issue of Brazzo Tundrel is Following.\n");
}

// ---------------------------------------------------------------- MainMenuUI

void MainMenuUI::start() {
  if (platform::device().debugBuild) {
    // A development build opens every level and restaurant.
    for (std::string_view key : {GameConstants::levelNumber, GameConstants::keyValue}) {
      // Without an economy object the value goes straight to the preferences under the same key.
      if (GameEconomy* economy = GameEconomy::instance)
        economy->setPreffrenceValue(key, kDebugProgress);
      else
        platform::prefs().setInt(key, kDebugProgress);
    }
  }
  showSoundSwitch(SoundManager::isSoundSwitchedOn());
  showMusicSwitch(SoundManager::isMusicSwitchedOn());
  if (SoundManager* player = SoundManager::_instance) player->applyStoredSwitches();
}

void MainMenuUI::showSoundSwitch(bool on) {
  showSwitch(sound.get(), soundImages, on, "Sound On", "Sound Off");
}

void MainMenuUI::showMusicSwitch(bool on) {
  showSwitch(music.get(), musicImages, on, "Music On", "Music Off");
}

void MainMenuUI::clickOnToggleSound() {
  // The new state is worked out from the stored switch and not from the picture, so the two cannot
  // drift apart over several clicks.
  const bool on = !SoundManager::isSoundSwitchedOn();
  showSoundSwitch(on);
  if (SoundManager* player = SoundManager::_instance)
    player->setSoundSwitch(on);
  else
    platform::prefs().setInt(GameConstants::soundStatus, on ? 1 : 0);
  // After the switch: switching sound off is silent, switching it on clicks.
  sounds().buttonSound(1);
}

void MainMenuUI::clickOnToggleMusic() {
  sounds().buttonSound(1);
  const bool on = !SoundManager::isMusicSwitchedOn();
  if (SoundManager* player = SoundManager::_instance)
    player->setMusicSwitch(on);
  else
    platform::prefs().setInt(GameConstants::musicStatus, on ? 1 : 0);
  showMusicSwitch(on);
}

void MainMenuUI::clickOnMoreApp() {
  services::LinkOpener::get().openURL(developerPageUrl);
}

void MainMenuUI::showClickedDialogue(Ref<GameObject> dialogue) {
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  // While the language dialog is open, the settings dialog's close button is locked;
  // clickOnCrossOfDialogues unlocks it. Both compare the object's name, so renaming the dialog in
  // the scene breaks the pair.
  if (dialog->name() == kLanguagesDialogueName)
    if (platform::Button* cross = SettingDialogueCrossBtn.get()) cross->setInteractable(false);
  sounds().buttonSound(1);
  sounds().popDownSound(1);
  showWithContainer(dialog);
  popDialog(dialog, 1.2f, 1.0f, 0.2, false);
  // The pop above runs on game time, so with the time scale at 0 the dialog would stand still.
  engine().setTimeScale(1);
}

void MainMenuUI::clickOnCrossOfDialogues(Ref<GameObject> dialogue) {
  UI::clickOnCrossOfDialogues(dialogue);
  GameObject* dialog = dialogue.get();
  if (!dialog || dialog->name() != kLanguagesDialogueName) return;
  platform::debug("dia name is" + dialog->name());
  if (platform::Button* cross = SettingDialogueCrossBtn.get()) cross->setInteractable(true);
}

// ---------------------------------------------------------------- LanguageSelector

int LanguageSelector::currentLanguageIndex() {
  // The raw stored number, which may lie outside the buttons; pass it through validIndex before
  // using it as an index.
  return platform::prefs().getInt(kIndexKey, 0);
}

void LanguageSelector::currentLanguageIndex(int index) {
  platform::prefs().setInt(kIndexKey, index);
}

// Returns -1 only when there are no buttons at all. With 5 buttons, 4 stays 4, while 5 and -1 both
// become 0. The test for a negative comes before the cast to size_t, which would turn -1 into a
// huge number.
int LanguageSelector::validIndex(int index) const {
  if (LanguageButton.empty()) return -1;
  if (index >= 0 && size_t(index) < LanguageButton.size()) return index;
  // A build with fewer languages, or an edited save, must not index past the buttons.
  platform::log("LanguageSelector: no language button " + std::to_string(index) +
                "; the first one instead");
  return 0;
}

void LanguageSelector::start() {
  EnabledSpriteOfSelectedButton(currentLanguageIndex());
}

// Changes the highlight only; the language itself is switched by LanguageSelction. All buttons are
// reset first, since doing that last would wipe the new highlight. The corrected index is what
// gets stored, so a bad saved value is replaced on the first call.
void LanguageSelector::EnabledSpriteOfSelectedButton(int index) {
  const int at = validIndex(index);
  if (at < 0) return;
  DisableSpriteOfAllButton();
  if (GameObject* button = LanguageButton[size_t(at)].get())
    if (auto* image = button->getComponent<Image>()) image->setSprite(enableSprite);
  currentLanguageIndex(at);
  nameOnSettingsButton(at);
}

// Takes an index already checked by validIndex and does not test it again. The button's object
// name serves as the phrase, so it must match the language's phrase name.
void LanguageSelector::nameOnSettingsButton(int index) {
  GameObject* button = LanguageButton[size_t(index)].get();
  if (!button) return;
  if (Text* label = labelOf(settingDialgueLanguageButton.get())) label->setPhrase(button->name());
}

void LanguageSelector::LanguageSelction(const std::string& lang) {
  if (!LocalizationPackage::SetCurrentLanguage(lang))
    platform::log("LanguageSelector: \"" + lang + "\" is not offered; the language stays " +
                  LocalizationPackage::CurrentLanguage());
}

void LanguageSelector::DisableSpriteOfAllButton() {
  // Empty references and buttons without an Image are passed over, so a partly filled list still
  // works.
  for (const Ref<GameObject>& b : LanguageButton)
    if (GameObject* button = b.get())
      if (auto* image = button->getComponent<Image>()) image->setSprite(disableSprite);
}

void LanguageSelector::ShowCommingSoon() {
  engine().showToast(std::string(kComingSoon), 2);
}
