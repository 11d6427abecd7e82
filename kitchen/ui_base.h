#pragma once
// UI: the base of the interface controller that every scene holds.
//
// A restaurant scene holds UiMAnager (kitchen/ui_manager.h), the level map the map screen's
// controller UpgradesAndLevelUI and the main menu MainMenuUI (both in the folders above). UI fixes
// how dialogs open and close (scale tweens, sounds, the dialog's parent container), keeps the coin
// and gem bars up to date, opens and closes the shop and the free-gem panel, opens the exit dialog
// on the escape key and offers empty hooks that the subclasses fill. The rest of the scene reaches
// the controller through `UI::instance`.
//
// Every dialog lies under a parent container (its object's parent). Opening shows the parent, then
// the dialog; closing hides both (except the language dialog, whose parent stays).
//
// Sounds: opening a dialog plays the button and the pop-down effect, closing one the button and
// the pop-up effect (services::SoundManager, volume 1).
//
// Tweens (engine().tweens(), scale tweens on the dialog object):
//
// | operation                                           | first     | second     | clock |
// |-----------------------------------------------------|-----------|------------|-------|
// | showDialogue                                        | 1.1, 0.2s | 0.95, 0.2s | real  |
// | clickOnCrossOfDialogues, clickOnCrossLangOfDialogues| 1.2, 0.2s | 1, 0.2s    | game  |
// | PopUpEventDialogue                                  | 2.1, 0.2s | 1.95, 0.2s | game  |
// | clickOnCrossButtonOfShop                            | 1.2, 0.2s | 1, 0.2s    | real  |
// | free-gem panel open                                 | 1, 0.2s   | -          | real  |
// | OnClickCrossOfFreeGemPanel                          | 1.2, 0.2s | 1, 0.2s    | real  |
//
// A close on game time leaves the dialog on screen while the time scale is 0 (the in-level
// controller sets the time scale back to 1 before it runs the base close).
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class UI : public platform::Component {
 public:
  // The scene's controller: UiMAnager in a restaurant, UpgradesAndLevelUI on the map (MainMenuUI
  // never takes it). Reads empty once that controller's scene is gone, so each new scene's
  // controller takes over.
  static inline platform::Ref<UI> instance;

  UI() { setUpdates(true); }  // the escape-key check runs every frame

  // ---- Designer values.
  // The scene's booster panel (BoostsManager) and free-gem handler (FreeGemRewardHandler), both
  // components of the progression folder; their operations go through services::BoostsManager
  // and services::FreeGemRewardHandler. Kept for the scene's wiring and for the folders above.
  platform::Ref<platform::Component> boostManager;
  platform::Ref<platform::Component> fGR;
  platform::Ref<platform::GameObject> freeGemPanel;
  platform::Ref<platform::GameObject> exitDialogue;
  platform::Ref<platform::GameObject> shopDialogue;  // carries the shop (services::Shop)
  platform::Ref<platform::GameObject> uiHut;         // the screen's top bar
  platform::Ref<platform::Button> SettingDialogueCrossBtn;
  bool isInTable = false;  // true in the restaurant scenes
  // The coin and gem bars. Each bar's object carries a SpriteAnimator whose default clip is the
  // bar's short bump; textForCoins[i] / textForGems[i] is the balance text of bar i.
  std::vector<platform::Ref<platform::Image>> coinsForShowOnBar;
  std::vector<platform::Ref<platform::Image>> gemsForShowOnBar;
  std::vector<platform::Ref<platform::Text>> textForCoins;
  std::vector<platform::Ref<platform::Text>> textForGems;
  platform::Ref<platform::ParticleSystem> coinParticle;
  platform::Ref<platform::ParticleSystem> gemParticle;
  // The container the dialogs lie under; while it is active the shop button does nothing (a
  // customer shows it for the cupcake and candy tutorials).
  platform::Ref<platform::GameObject> DialougParent;
  // The content-download progress display, shown, filled and hidden by the content download of
  // the shell (the bar's first child holds the percentage text).
  platform::Ref<platform::GameObject> downloadProgress;
  platform::Ref<platform::Image> downloadBar;
  platform::Ref<platform::Text> gemtextfrquickbuz;  // gem balance beside a quick-buy panel

  // ---- Run state.
  // The dialog the shop was opened from; shown again when the shop or the free-gem panel closes.
  platform::Ref<platform::GameObject> lastDialogueOpened;
  bool isEscapPressed = false;  // the escape key opened the exit dialog; cleared by clickOnPlayOn

  // The exit dialog's question on the map and in the main menu; its buttons stay
  // (clickOnPlayOn) or quit (clickOnQuitButton).
  static constexpr std::string_view kExitQuestion = "Do you want to quit the game?";

  // ---- Engine hooks.
  // Map and menu: when the escape key is held, isEscapPressed is false and the exit dialog's
  // parent is hidden, sets isEscapPressed and opens exitDialogue (showDialogue).
  void update() override;

  // ---- Virtual operations, in the game's slot order.
  // Marks the pending rewarded-video reward as the menu's free coins
  // (GameConstants::checkForWatchVideo = "MainMenucheck"), button sound.
  virtual void clickOnGetFreeCoins();
  // The in-level controller rewrites its pack counts; nothing here.
  virtual void RefreshWarningNumberCustomerorSeconds() {}
  // The exit dialog's stay button: isEscapPressed = false, exitDialogue closed.
  virtual void clickOnPlayOn();
  // Button and pop-up sounds, scale 1.2 then 1 (game time), then parent and dialog hidden.
  virtual void clickOnCrossOfDialogues(platform::Ref<platform::GameObject> dialogue);
  // The same, hiding only the dialog (the language dialog).
  virtual void clickOnCrossLangOfDialogues(platform::Ref<platform::GameObject> dialogue);
  // Menu music (changeTrack with the sound player's main-menu track), the effect source stopped,
  // button sound. The scene change itself is bound to the button elsewhere.
  virtual void clickOnHomeButton();
  // Remembers lastOpenDialogue in lastDialogueOpened and opens shopDialogue (showDialogue).
  virtual void openShopDialogue(platform::Ref<platform::GameObject> lastOpenDialogue);
  // Button and pop-down sounds, the shop scales 1.2 then 1 (real time) and hides with its parent,
  // then the free-gem panel opens (parent and panel shown, scale 1 in 0.2 s real time) and its
  // loading bar starts (services::FreeGemRewardHandler::StartLoadingBarFilling).
  virtual void clickOnCrossButtonOfShop();
  virtual void ShowPauseDialoug() {}
  // The free-gem panel scales 1.2 then 1 (real time); the handler is reset (RsetData), panel and
  // parent hidden; lastDialogueOpened, when set, opens again through showDialogue and is cleared.
  virtual void OnClickCrossOfFreeGemPanel();
  // The in-level controller switches a booster on; nothing here.
  virtual void activePowerUp(int /*powerUpNumber*/) {}
  // Button and pop-down sounds, parent and dialog shown, scale 1.1 then 0.95 (real time).
  virtual void showDialogue(platform::Ref<platform::GameObject> dialogue);
  virtual void hideTargetScreen() {}
  virtual void showTargetScreen() {}
  virtual void ShowAchUnlockPanel(platform::Ref<platform::GameObject> /*dailogueAc*/,
                                  platform::Ref<platform::GameObject> /*objectToBeClickable*/) {}
  virtual void CloseAchUnlockPanel(platform::Ref<platform::GameObject> /*dailogueAch*/,
                                   bool /*isAchievementsClose*/,
                                   platform::Ref<platform::GameObject> /*objectToBeClickable*/) {}
  // The map's event dialog: button and pop-down sounds, parent and dialog shown, scale 2.1 then
  // 1.95 (game time).
  virtual void PopUpEventDialogue(platform::Ref<platform::GameObject> dialogue);
  virtual void clickOnPlayButtonOfTargetScreen() {}
  virtual void LoadEventMap() {}
  virtual void ShowEventDialogue() {}
  virtual void ShowNextkeyLevel() {}
  virtual void SetDataToLocalAndCloudDialoug(int /*c*/, int /*b*/, int /*a*/) {}
  virtual void ShowDataCloudDialoug() {}

  // ---- The coin and gem bars.
  // Every bar plays its bump and its text shows the stored balance.
  void showCoins();
  void showGems();
  // The same, but a negative coin balance leaves the texts as they were (the bumps still play).
  void ShowCoins();
  void ShowGems();
  // The first gem bar bumps; gemtextfrquickbuz shows the gem balance.
  void showGemsAds();
  // Start the particle effect unless it is already playing.
  void PlayCoinParticle();
  void PlayGemParticle();

  // ---- Forwards to the booster panel (services::BoostsManager).
  void updateBoosterText();
  // Switches on the boosters chosen on the target screen (each arrives as activePowerUp).
  void activeAnyPowerUpAvailable();

  // ---- Buttons of the scenes (no caller in code).
  // With the "MainMenucheck" mark: +10 coins and the coins-added sound; otherwise nothing.
  void rewardOnRewardedVideo();
  void clickOnPrivacyButton();  // button sound
  // Button sound, then the link is handed to services::LinkOpener (which opens only "https:" and
  // "mailto:" addresses, as one argument, never through a shell).
  void clickOnLinkButtons(const std::string& link);
  void clickOnQuitButton();  // button sound, then the application quits
  void ExitGame();           // the application quits
  // Opens shopDialogue (showDialogue), only while DialougParent is inactive.
  void clickOnShopButton();
  // Waits 0.3 s of game time, then hides `button`.
  platform::Routine doOffObjects(platform::Ref<platform::GameObject> button);

  std::string_view typeName() const override { return "UI"; }

 protected:
  // Takes UI::instance unless a live controller holds it (UiMAnager and UpgradesAndLevelUI call
  // this when they wake).
  void takeInstanceIfFree() {
    if (!instance) instance = this;
  }
  // Shows again, through showDialogue, the dialog the shop was opened from (lastDialogueOpened),
  // and forgets it; nothing when there is none.
  void reopenDialogBeforeShop();
};
