// The map screen's small dialogs (the information dialog and its texts, missions, the coming-up
// board, the key explanation, the event dialog), its scene buttons, the event map's entry with its
// download and the restaurants' download buttons.
#include <string>

#include "data/game_constants.h"
#include "kitchen/dialog_helpers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "progression/energy_handler.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/map_screen_helpers.h"
#include "progression/upgrades_and_level_ui.h"

using C = GameConstants;
using platform::GameObject;
using platform::Ref;

using map_screen::openDialog;
using map_screen::setShown;
using map_screen::setText;
using map_screen::sound;
using map_screen::stored;
using map_screen::tr;

namespace {

// LoadEventMap enters the event map only when 1 is stored under this key; any other value leads to
// the download.
constexpr std::string_view kEventPackHere = "EventAssetDownLoaded";
// Written by LoadEventMap on the way out and read by LoadPerviousScene on the way back.
constexpr std::string_view kPreviousScene = "PreviousScene";
constexpr std::string_view kMainMenuScene = "Main Menu";
constexpr std::string_view kEventMapScene = "EventMap";
constexpr std::string_view kOfflineToast = "Please connect to internet for download new content: ";
constexpr std::string_view kBusyToast = "Downloading is in Progress Please wait ";
constexpr double kToastSeconds = 2;

}  // namespace

// ================================================================ the information dialog

void UpgradesAndLevelUI::showInformationDialogue() {
  sound().popUpSound(1);
  openDialog(infoDialogue);
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpen(int keysNeeded, bool isLevel) {
  // isLevel picks both the counter and the wording. The event counter's key is joined from
  // eventLettersValue and events.
  const int held = isLevel ? stored(C::keyValue)
                           : stored(std::string(C::eventLettersValue) + std::string(C::events));
  const char* middle =
      isLevel ? "keys to play this level, You've" : "keys to open new World, You've";
  // The fragments are translated one by one with the numbers set between them. In English, 20
  // needed and 14 held reads "You need 20 keys to play this level, You've 14 keys, Play the
  // previous levels...".
  setText(infoDialogueText, tr("You need") + " " + std::to_string(keysNeeded) + " " + tr(middle) +
                                " " + std::to_string(held) + " " +
                                tr("keys, Play the previous levels to find the remaining keys!!!"));
  showInformationDialogue();
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpenAssetBundle() {
  setText(infoDialogueText, "Asset Downloading Required");
  showInformationDialogue();
}

void UpgradesAndLevelUI::clickOnCupCakeMaker() {
  setText(infoDialogueText, "Unlocks at Level 12!");
  showInformationDialogue();
}

void UpgradesAndLevelUI::showEnergyLowMsg() {
  setText(infoDialogueText,
          tr("You don't have enough energy to play this level, Get some energy!!!"));
  // Several messages share the information dialog. This one adds the button that leads to the
  // purchase, and clickOnGetEnergyButton takes it off again.
  setShown(getEnergyButton, true);
  showInformationDialogue();
}

void UpgradesAndLevelUI::clickOnGetEnergyButton() {
  sound().buttonSound(1);
  sound().popUpSound(1);
  setShown(getEnergyButton, false);
  // The purchase dialog refuses to open over another map dialog, so it waits for the close.
  Ref<GameObject> dialog = infoDialogue;
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  // The hub's own handler comes first; the shared instance serves when there is no hub or its
  // reference is unset.
  Ref<EnergyHandler> energy =
      hub && hub->energyHandler ? hub->energyHandler : EnergyHandler::instance;
  // The callback can run after this method has returned, so it keeps its own copies of both
  // references and checks the handler again at that moment.
  dialog_helpers::popDialog(dialog.get(), 1.2f, 1.0f, 0.2, true, [dialog, energy] {
    dialog_helpers::hideWithContainer(dialog.get());
    if (EnergyHandler* handler = energy.get())
      handler->clickOnBuyEnergyDialogue();
    else
      platform::log("UpgradesAndLevelUI: no energy handler in the scene");
  });
}

// ================================================================ other dialogs

void UpgradesAndLevelUI::clickOnCrossOfDialogues(Ref<GameObject> dialogue) {
  UI::clickOnCrossOfDialogues(dialogue);
  // Runs whichever dialogue was closed, so code that hides uiHut while a dialogue is open gets it
  // back here.
  setShown(uiHut, true);
}

void UpgradesAndLevelUI::clickOnAchievmentButton() {
  sound().buttonSound(1);
  sound().popUpSound(1);
  openDialog(missionAndAchievmentDialogue, 1.1f, 1.0f, 0.3);
}

void UpgradesAndLevelUI::clickOnComingUpBoard() {
  // The board answers at exactly this stored level; below or above it a tap gives neither sound
  // nor dialog.
  if (stored(C::levelNumber) != kComingUpBoardLevel) return;
  sound().buttonSound(1);
  sound().popUpSound(1);
  openDialog(comingUpDialogue);
}

void UpgradesAndLevelUI::ShowkeyConcept() {
  GameObject* panel = keyConcept.get();
  if (!panel) return;
  panel->setActive(true);
  GameObject* content = panel->firstChild();
  if (!content) return;
  auto& tweens = engine().tweens();
  // Stops a pop still running on the content, so that two sequences don't pull at its scale when
  // the panel is opened and closed quickly.
  tweens.kill(content);
  // Starts from whatever scale the content has. After CloseKeyConcept that is 0.3, so it grows
  // from 0.3 to 1.1 and settles at 1.0, 0.4 s in all. Real time keeps it moving while game time
  // stands still.
  tweens.sequence()
      .append(tweens.scale(content, 1.1f, 0.3))
      .append(tweens.scale(content, 1.0f, 0.1))
      .setRealTime(true);
}

void UpgradesAndLevelUI::CloseKeyConcept() {
  GameObject* panel = keyConcept.get();
  if (!panel) return;
  GameObject* content = panel->firstChild();
  // Without content there is nothing to animate and no sequence to hide the panel at its end, so
  // it hides at once.
  if (!content) {
    panel->setActive(false);
    return;
  }
  Ref<GameObject> keep = keyConcept;
  auto& tweens = engine().tweens();
  tweens.kill(content);
  // Swells for 0.1 s, shrinks for 0.2 s, and only then hides the panel, about 0.3 s after the
  // call. The callback holds a reference of its own and does not need this object.
  tweens.sequence()
      .append(tweens.scale(content, 1.1f, 0.1))
      .append(tweens.scale(content, 0.3f, 0.2))
      .appendCallback([keep] { setShown(keep, false); })
      .setRealTime(true);
}

void UpgradesAndLevelUI::ShowChristmasDialogue() {
  PopUpEventDialogue(EventDialogue);
}

// ================================================================ scene buttons

void UpgradesAndLevelUI::GoToMainMenu() {
  sound().buttonSound(1);
  loadScene(std::string(kMainMenuScene));
}

void UpgradesAndLevelUI::ClickOnBacktToLevelMap(const std::string& name) {
  sound().buttonSound(1);
  // The name is used as given, without the hasScene check of LoadPerviousScene, so callers must
  // pass a scene that exists.
  loadScene(name);
}

void UpgradesAndLevelUI::LoadPerviousScene() {
  // The stored name comes from the save: anything that is not a scene of the game (nothing
  // stored, an old or edited save) leads back to the level map.
  std::string previous = platform::prefs().getString(kPreviousScene, "");
  if (previous.empty() || !engine().hasScene(previous)) {
    platform::log("UpgradesAndLevelUI: no scene to go back to (\"" + previous +
                  "\"), back to the level map");
    previous = std::string(kLevelSelectionSceneFallback);
  }
  loadScene(previous);
}

// ================================================================ the event map's entry

void UpgradesAndLevelUI::LoadEventMap() {
  // The checks run in order: level first, then the pack, then the connection. A player with the
  // pack can therefore enter offline, while one below the level never starts a download. The
  // message spells out 15 itself, so it must change together with kEventMapLevels.
  if (stored(C::levelNumber) < kEventMapLevels) {
    setText(infoDialogueText, "Complete 15 Levels to Unlock Event");
    showInformationDialogue();
    return;
  }
  if (stored(kEventPackHere) == 1) {
    const bool ad = services::Preferences::get().getCan_show_event_play_interstitail();
    platform::log(std::string("Call Interstitial Add Preferences Values : ") +
                  (ad ? "True" : "False"));
    if (ad) services::AdsManager::get().ShowInterstitial();
    // The scene change happens at the end of the frame, so this is still the map being left.
    const std::string leaving = engine().activeSceneName();
    loadScene(std::string(kEventMapScene));
    platform::prefs().setString(kPreviousScene, leaving);
    return;
  }
  if (engine().isOnline()) {
    auto& downloads = services::AddressableManager::get();
    // Set even when a download is already running: a second tap starts no new one but still
    // attaches the bar and shows the progress panel.
    downloads.setDownloadFromEventBtn(true);
    if (!downloads.getDownloadInProgress()) downloads.DownloadAssets_Of_Event();
    downloads.setProgressBarImage(downloadBar);
    if (GameObject* progress = downloadProgress.get()) dialog_helpers::showWithContainer(progress);
    return;
  }
  engine().showToast(std::string(kOfflineToast), kToastSeconds);
}

void UpgradesAndLevelUI::DownLoadAssetBundle(const std::string& SceneName, Ref<GameObject> button) {
  if (!engine().isOnline()) {
    engine().showToast(std::string(kOfflineToast), kToastSeconds);
    return;
  }
  auto& downloads = services::AddressableManager::get();
  // One restaurant download at a time: while the flag is set, further taps only get the busy
  // toast.
  if (downloads.getDownloadFromAsset_Btn()) {
    engine().showToast(std::string(kBusyToast), kToastSeconds);
    return;
  }
  // The flag and the button are handed over before the download is requested, so both are in place
  // when it begins. This method never clears the flag itself.
  downloads.setDownloadFromAsset_Btn(true);
  downloads.setDownLoadBtnRef(button);
  downloads.callforDownLoads(false, SceneName);
}

void UpgradesAndLevelUI::AssignDownLoadBar(Ref<platform::Image> barImage) {
  // DownLoadAssetBundle passes no bar, so a caller that wants one must set it here. LoadEventMap
  // uses the same setter for downloadBar.
  services::AddressableManager::get().setProgressBarImage(barImage);
}
