#pragma once
// UiMAnager: the interface controller of a restaurant scene, and the scene's UI::instance.
//
// It owns the in-level dialogs (pause, exit, the out-of-time and out-of-customers warnings, the
// second chance, the rate dialog, buying cupcakes and candies with gems, the target display at
// level start), pauses and resumes the level through the engine's time scale, relays the level
// run's HUD calls to the clock, the target bar and the combo meter, and hands the result to
// GameComplete. Table drives it (kitchen/ui_hooks.h lists those calls); the booster panel and the
// shop of the folders above call its overrides through UI::instance.
//
// Time: opening a dialog here sets the time scale to 0 (customers, clock, combo, cooking and the
// schedule all stop); closing, continuing, leaving, buying and the rate buttons set it back to 1.
// Dialogs pop on real time; the warning, second-chance and rate buttons set the time scale to 1
// first and then tween on game time.
//
// | operation                                                  | first      | second   | clock |
// |------------------------------------------------------------|------------|----------|-------|
// | showDialogue                                               | 1.2, 0.2 s | 1, 0.2 s | real  |
// | clickOnContineuButton, clickOnExitButton, hideTargetScreen | 1.2, 0.2 s | 1, 0.2 s | real  |
// | warning and second-chance buttons                          | 1.1, 0.3 s | 1, 0.3 s | game  |
// | rate dialog close                                          | 0.5, 0.3 s | -        | game  |
//
// Every operation tests its Ref fields first: the rescue-item intro dialog (ExitDialogueWithoutBtn)
// derives from this class and has no `table` or dialogs of its own.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/ui_base.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class UiMAnager : public UI {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;
  platform::Ref<platform::GameObject> pauseDialogue;
  platform::Ref<platform::GameObject> rateDialogue;
  platform::Ref<platform::GameObject> warningDialogue;
  platform::Ref<platform::GameObject> secondChanceDialogue;
  platform::Ref<platform::GameObject> gamePlayUI;          // the HUD; hidden while a dialog is open
  platform::Ref<platform::GameObject> buyDazllerDialogue;  // candies for gems
  platform::Ref<platform::GameObject> buyCupcakerDialogue;   // cupcakes for gems
  platform::Ref<platform::GameObject> TargetShowingDialoug;  // the target display at level start
  platform::Ref<TargetedScript> targetedScript;
  platform::Ref<TimerOrCustomer> timerOrCustomer;
  platform::Ref<Combo> combo;
  platform::Ref<GameComplete> gameComplete;
  platform::Ref<platform::Image> fillLoadingImage;    // not used
  platform::Ref<platform::Text> warningdialogueText;  // the warning's question
  platform::Ref<platform::Text> warningHeading;
  platform::Ref<platform::Text> levelNumberOnPauseDialogue;
  platform::Ref<platform::Text> progressText;  // not used
  platform::Ref<platform::Text> secondChanceText;
  platform::Ref<platform::Text> totalNumberOfSecondChance;  // second-chance packs held
  // Extra-time or extra-customer packs held, on the warning dialog.
  platform::Ref<platform::Text> totalNumberOfAvailableExtraCustomerOrSeconds;
  platform::Ref<platform::Image> imageOfAlertDialogue;
  platform::Ref<platform::Image> imageOfSecondChanceIcon;
  std::vector<std::string> iconOfAlertDialogue;         // [0] time, [1] customers
  std::vector<std::string> iconOfSecondChanceDialogue;  // by side target - 1
  platform::Ref<platform::Text> targetShowingText;
  platform::Ref<platform::Image> targetshowingImage;
  platform::Ref<platform::Image> targetShowingSideTarget;
  platform::Ref<platform::Image> mivosaLitePromoImage;  // may be empty; only ever hidden

  // ---- Run state.
  int warningDialogueCounter = 0;  // warnings shown in this level: 0, 1, 2; never reset
  // A warning's buy button was pressed and its purchase is under way; cleared by the level run
  // before every end decision and when the player holds no pack.
  bool isWarningDialogueClicked = false;
  // The second-chance buy button was pressed: later taps on it are ignored, so a double tap never
  // spends a second pack. Cleared when the second-chance dialog opens and when no pack is held.
  bool isSecondChanceDialogueClicked = false;
  // The "no" of the warning or second-chance dialog was pressed: later taps on "no" or on the buy
  // buttons are ignored, so a double tap never fails the level twice. Cleared when a warning or
  // the second-chance dialog opens.
  bool isNoButtonClicked = false;
  bool isEscapedPressed = false;  // a pause or exit dialog opened by the player is up

  // ---- Engine hooks.
  // Takes UI::instance unless a live controller holds it; registers "ShowHutOfDialoug".
  void awake() override;
  // The in-level escape check: when the key goes down, the level is not decided
  // (table->isGameCompleted false) and isEscapedPressed is false, sets isEscapedPressed and opens
  // exitDialogue. Nothing without a table.
  void update() override;

  // ---- Overrides of UI, in its slot order.
  // Rewrites the second-chance pack count and, by table->warningNumber, the extra-customer (1) or
  // extra-time (0) pack count.
  void RefreshWarningNumberCustomerorSeconds() override;
  // enableTopUI, time scale 1, then the base close.
  void clickOnCrossOfDialogues(platform::Ref<platform::GameObject> dialogue) override;
  // Remembers the dialog, shop page 3 (services::Shop::clickOnEnableMode(3)), the shop opens.
  void openShopDialogue(platform::Ref<platform::GameObject> lastOpenDialogue) override;
  // The base close of the shop; then, when the free-gem panel is active, uiHut is hidden.
  void clickOnCrossButtonOfShop() override;
  void ShowPauseDialoug() override;  // as clickOnPauseButton
  // The booster panel's choice: table->activePowerUp(powerUpNumber).
  void activePowerUp(int powerUpNumber) override;
  // Time scale 0, button and pop-down sounds, disableTopUI, parent and dialog shown, scale 1.2
  // then 1 (real time).
  void showDialogue(platform::Ref<platform::GameObject> dialogue) override;
  // pauseDialogue hidden at once, its tweens run anyway, then the time scale is set to 0.
  void hideTargetScreen() override;
  // Opens pauseDialogue like the pause button, without title or tutorial step.
  void showTargetScreen() override;

  // ---- The HUD, as the level run calls it.
  int adComboCoins(int coins);  // combo->doComboOn(coins): the combo number of this serve
  int getComboCoins();          // the run's combo coins
  void runClock();
  void setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget);
  void descreaseCustomerCounter();  // timerOrCustomer->subtractCustomer()
  void addSecondsTime();
  // When the clock runs: isTimeRunning false and its sequence (timeCoroutine) stopped.
  void stopTimer();
  void decreaseCustomer();  // the counter's totalToDecrease = 4
  void timeEndOfLevel();    // the clock reached 0: table->timeEndOfLevel()
  // targetedScript->setTargetIconAndText; with side target 0 the display's side-target icon hides.
  void setTotalTarget(int currentTask, int targetTotal, int sideTarget);
  void updateTargetedBar(int numberForUpdateBar);  // targetedScript->addToTarget
  // The target display: the number, both icons at native size; mivosaLitePromoImage hidden.
  void SetShowingTarget(const std::string& targetSprite, int totalTarget,
                        const std::string& targetsideTargetSprite);
  // The parent of TargetShowingDialoug shown, its first child hidden, the display shown;
  // "ShowHutOfDialoug" after 3 s of game time.
  void ShowTargetShowingDialoug();
  void ShowHutOfDialoug();  // the display parent's first child shown again
  void enableTopUI();       // bars refreshed, gamePlayUI shown
  void disableTopUI();      // bars refreshed, gamePlayUI hidden
  void showGemsAndCoins();

  // ---- Results and offers.
  void callRateDialogue();  // opens rateDialogue
  void completeLevel();     // gameComplete->levelCompleted()
  void failLevel();         // gameComplete->levelFailed()
  // Below two warnings: counter + 1 and warningDialogue filled by table->warningNumber and opened;
  // else the level fails at once. Both ways the ticket pass's texts are refreshed.
  void showWarningDialogue();
  // The second-chance dialog for side target targetNumber + 1: pack count, translated message,
  // icon, opened.
  void showSecondChanceDialogue(int targetNumber);
  void buyCandies();   // opens buyDazllerDialogue
  void buyCupcakes();  // opens buyCupcakerDialogue
  // GameConstants::sceneName = sceneName, "LoadingScene" loaded, every tween killed.
  void loadScene(const std::string& sceneName);

  // ---- Buttons of the scene.
  void clickOnPauseButton();
  // The pause and exit dialogs' continue button.
  void clickOnContineuButton(platform::Ref<platform::GameObject> dialogue);
  void clickOnExitButton();       // the pause dialog's exit: the exit dialog opens
  void clickOnYesEnergyButton();  // leave the level (interstitial, energy, map scene)
  // The warning's and the second chance's "no": the level fails.
  void clickOnNoButtonOfWarningDialogues(platform::Ref<platform::GameObject> warningDialogues);
  void clickOnBuyButtonOfWarningDialogue();
  void clickOnBuyButtonOfSecondChanceDialogue();
  // A watched video's grant, made once the video has paid: one extra-time or extra-customer pack
  // (one second-chance pack) used at once through the buy button. Only while its dialog is open
  // and no answer is under way, so a late or repeated payment grants nothing (logged).
  void rewardWarningVideo();
  void rewardSecondChanceVideo();
  void clickOnLikeButton();
  void clickOnDontLikeButton();
  void clickOnNotNow();
  void buyDazzler(int price);   // 10 candies for `price` gems
  void buyCupcakes(int price);  // 10 cupcakes for `price` gems

  std::string_view typeName() const override { return "UiMAnager"; }

 protected:
  // The rate dialog's common close: time scale 1, button sound, scale 0.5 in 0.3 s (game time),
  // hidden, then the win dialog.
  void closeRateDialogue();
};
