#pragma once
// UpgradesAndLevelUI: the screen controller of a map scene (the level map and the event map). It
// is the map's UI::instance and the kitchen's services::UpgradesAndLevelUI: the level buttons open
// its target screen and its messages, the offers its buy dialog.
//
// Dialogs lie under a parent container. Opening one shows the container and the dialog and pops it
// (1.2 in 0.2 s, then 1 in 0.2 s); the target screen pops 1.1, then 0.95. All of them run on real
// time: the booster buttons may stop the game time while the map is open.
//
// The target screen shows the level being opened (GameEconomy::instance): "LEVEL 12-2", one lit
// star per job up to this one, the job that carries the level's key (a key image; the other jobs
// a gem image), the goal with its icon and number, the side target's icon, and the sentence
//   "Earn N coins" | "Serve N dishes" | "Get N thumbs up"
//   + "." + side text                         (no clock)
//   + " in " + T + " seconds, " + side text   (on the clock)
// with the side texts of GameConstants::sideTargetText. From level 4 on it offers the upgrade
// button while the level's restaurant has something left to upgrade. Its play button counts the
// plays under "lvlCounter_burger" and asks for an interstitial once the level and the count reach
// the remote settings (defaults 2 and 2; the count then restarts), then loads the level's
// restaurant through the loading scene. No energy is taken there: a level costs energy only when
// it is failed or left.
//
// The information dialog's texts (pieces marked * go through the translation table, joined by
// blanks):
//  - ShowWhyLevelCantOpen(n, true): *"You need", n, *"keys to play this level, You've", M,
//    *"keys, Play the previous levels to find the remaining keys!!!"; M = "KeyValueOfResturent".
//  - ShowWhyLevelCantOpen(n, false): the same with *"keys to open new World, You've" in the
//    middle and M = the letters "LetterValueOfEvents" + "EventTable".
//  - ShowWhyLevelCantOpenAssetBundle: "Asset Downloading Required".
//  - clickOnCupCakeMaker: "Unlocks at Level 12!".
//  - showEnergyLowMsg: *"You don't have enough energy to play this level, Get some energy!!!",
//    with the get-energy button.
//  - a locked offer: "Unlocks at Level " + its unlock level.
//  - LoadEventMap below 15 levels done: "Complete 15 Levels to Unlock Event".
// Toasts (2 s): "Please connect to internet for download new content: " (offline), "Downloading
// is in Progress Please wait " (a restaurant download already running).
//
// Saved values: "LevelNumber", "KeyValueOfResturent", their event twins ("LevelNumber" +
// "EventTable", "LetterValueOfEvents" + "EventTable"), "ISComingDialogueShown_20" (the end-of-map
// board, once), "isThisLEvelUpgradeClicked" + level (the upgrade hint of that level, once),
// "isUpgradeClickedTutorialPlayed", "lvlCounter_burger", "EventAssetDownLoaded" and
// "PreviousScene" (the scene the event map returns to).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "platform/object.h"
#include "platform/ui.h"

class LevelAndUpgradeManager;

class UpgradesAndLevelUI : public UI, public services::UpgradesAndLevelUI {
 public:
  static constexpr int kCoinsPerGem = 40;
  static constexpr int kEventMapLevels = 15;  // main-map levels done before the event map opens
  static constexpr int kComingUpBoardLevel =
      40;                                      // the board that announces new levels answers here
  static constexpr int kEndOfMapLevels = 175;  // levels and keys that show the end-of-map board
  static constexpr double kBoosterTutorialDelay = 0.4;
  static constexpr double kNextKeyLevelDelay = 0.5;
  static constexpr std::string_view kLevelSelectionSceneFallback = "Levels Upgrades";

  // ---- Designer values.
  platform::Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
  // Dialogs (each under its parent container).
  platform::Ref<platform::GameObject> upgradeItemDialogue;  // the buy dialog
  platform::Ref<platform::GameObject> infoDialogue;         // the information dialog
  platform::Ref<platform::GameObject>
      dialogueInformationPart;  // the shortfall part of the buy dialog
  platform::Ref<platform::GameObject> quatityInformationPart;
  platform::Ref<platform::GameObject> advantageInformationPart;
  platform::Ref<platform::GameObject> EventDialogue;
  platform::Ref<platform::GameObject> parentDialoug;  // the common container of the map dialogs
  platform::Ref<platform::GameObject> outOfCurrencyDialogue;
  platform::Ref<platform::GameObject> missionAndAchievmentDialogue;
  platform::Ref<platform::GameObject> comingUpDialogue;  // the board that announces new levels
  // One offer window per restaurant number (on the event map index 0 holds the summer
  // restaurant's window).
  std::vector<platform::Ref<platform::GameObject>> upgradeWindows;
  platform::Ref<platform::GameObject> targetScreen;
  platform::Ref<platform::GameObject> noJobAvaiableDialogue;
  platform::Ref<platform::GameObject> captionForShowTarget;  // the goal's explanation, toggled
  platform::Ref<platform::GameObject> getEnergyButton;
  platform::Ref<platform::GameObject> keyConcept;  // the key explanation panel (first child pops)
  // The target screen's buttons: the play button's two places (beside the upgrade button, in the
  // middle), the play button and the upgrade button (its first child carries the attention mark,
  // an ExclaimationAnimationHandler).
  platform::Ref<platform::GameObject> placeOfPlayButton;
  platform::Ref<platform::GameObject> placeOfPlayButtonmid;
  platform::Ref<platform::GameObject> playButton;
  platform::Ref<platform::GameObject> upgradeButton;
  platform::Ref<platform::GameObject> timer;  // the target screen's clock icon
  // One image per job: the key image i shows on the job that carries the level's key, the gem
  // image i (and its child) on the others.
  std::vector<platform::Ref<platform::GameObject>> keysOnLevelTarget;
  std::vector<platform::Ref<platform::GameObject>> gemsOnLevelTarget;
  // Texts and pictures.
  // The shortfall texts of the buy dialog: [0] the price (red when short, black otherwise), [1] the
  // coins held, [2] the gem price, [3] the price, [4] "/" + the coins held, [5] the coins held,
  // [6] the gem price.
  std::vector<platform::Ref<platform::Text>> textOfInformation;
  std::vector<platform::Ref<platform::Image>> quantityImageOfDialogue;  // before, after
  std::vector<platform::Ref<platform::Image>> advatageImageOfDialogue;
  std::vector<platform::Ref<platform::Text>> textQuantityOfDialogue;
  std::vector<platform::Ref<platform::Text>> textAdvantageOfDialogue;
  platform::Ref<platform::Text> nameOfUpgrade;
  platform::Ref<platform::Text> infoDialogueText;
  platform::Ref<platform::Text> totalKeysForGiftInfol;        // keys held
  platform::Ref<platform::Text> requiredKeysTextForGiftInfo;  // keys needed for the next gift
  std::vector<platform::Ref<platform::Text>> newEateryText;   // key labels of locked restaurants
  platform::Ref<platform::Text> textForLevelNumber;           // "LEVEL 12-2"
  platform::Ref<platform::Text> targetText;                   // the goal's number
  platform::Ref<platform::Text> notificationText;             // the goal's sentence
  platform::Ref<platform::Image> targetImage;                 // the goal's icon
  platform::Ref<platform::Image> sideTarget;                  // the side target's icon
  std::vector<std::string> targetedIcons;     // goal icons: 0 coins, 1 dishes, 2 thumbs up
  std::vector<std::string> sideTargetImages;  // by side-target number (entry 0 unused)
  // Three star images, each with its lit star as child 0.
  std::vector<platform::Ref<platform::GameObject>> levelCounterStars;

  // ---- Buy dialog state.
  platform::Ref<UpgradeItems> upgradeItemForRequest;  // the offer of the last dialog
  int totalCoins = 0;                                 // coins held when the dialog opened
  int upgradeReqCoins = 0;                            // its coin price
  int okStatus = 0;              // 1 the coins covered the price when it opened, 2 they did not
  bool shouldParentOff = false;  // the next close also hides the dialogs' container
  // The dialog's step can still be bought: set when the buy dialog opens, cleared by a purchase,
  // so that a second tap while the dialog closes cannot pay for (and take) another step.
  bool isPurchasePending = false;

  // ---- Target screen state, copied from the level being opened.
  int levelNumber = 0;
  int subLevelNumber = 0;
  int targetLTime = 0;
  int targetLDishes = 0;
  int targetLThumbsUp = 0;
  int targetLCoins = 0;
  int sideTargetNumber = 0;
  int gamePlayNumber = 0;
  std::string targetTextForNotification;  // the sentence's start ("Earn 150 coins")
  std::string timerTextForNotification;   // and its end (" in 90 seconds, ...")
  std::string sceneNameToLoad;  // written by the level button before the target screen opens
  bool nojobavailibleshown = false;

  // ---- Key information.
  int requiredKeys = 10;
  int levelsDone = 0;
  int currentKeys = 0;

  // Takes UI::instance when free and installs itself as services::UpgradesAndLevelUI; registers
  // the delayed calls "BoosterTutorialForMap" and "ShowNextkeyLevel".
  void awake() override;
  // Entering the map: the end-of-map board (once, at exactly 175 levels done and 175 keys), then
  // the key information.
  void start() override;

  // ================================================================ map screen and target screen

  // ---- Overrides of UI.
  // The target screen pops to 1.2 (real time), then goes; the top bar shows at once.
  void hideTargetScreen() override;
  // Fills the target screen (commonDataOfTargetScreen), shows it with its container, pops it
  // (1.1, then 0.95, real time) and hides the top bar.
  void showTargetScreen() override;
  // The play count, the interstitial rule, every offer refreshed, button sound, then the level's
  // restaurant scene through the loading scene. Nothing without a scene name (logged).
  void clickOnPlayButtonOfTargetScreen() override;
  // The log line "Called to ShownextKeyLEvel() ", then the level map opens the next key level.
  void ShowNextkeyLevel() override;

  // ---- services::UpgradesAndLevelUI
  std::string getSceneNameToLoad() const override { return sceneNameToLoad; }
  void setSceneNameToLoad(const std::string& sceneName) override { sceneNameToLoad = sceneName; }
  // nojobavailibleshown, button and pop-up sounds, the dialog opens, the top bar hides.
  void showNoJobAvailableDialogue() override;
  // Every label of newEateryText shows "KeyValueOfResturent".
  void updateKeys() override;
  // Keys held and keys needed for the next gift (requiredKeysFor); on the event map the event
  // levels and letters (10, 20, then 30 needed).
  void UpdateKeyInformation() override;

  // ---- Steps and buttons.
  // Every child of parentDialoug hidden.
  void CloseAllDialougs();
  // A gift or gate button's key count: the keys still missing and the keys held.
  void giftInformationsShow(int requiredKeys);
  // The same with the letters of the selected event ("SelectedEventName", default "EventTable").
  void letterGiftInformationsShow(int requiredKeys);
  // The copy of the level and the target screen's texts, stars, job rewards, icons and upgrade
  // button; the booster tutorial step 0.4 s later.
  void commonDataOfTargetScreen();
  // The first booster tutorial step of the level on the target screen that is not done yet:
  // level 10 no burn, 9 instant cook, 17 no angry, 11 double coins, 19 auto serve.
  void BoosterTutorialForMap();
  // Plays counted since the last interstitial from the target screen ("lvlCounter_burger").
  int getLvlCounter() const;
  void setLvlCounter(int plays);
  // The no-job dialog's OK: button and pop-up sounds, it closes, the top bar shows.
  void clickOnOkbuttonOfFindJob();
  // A dialog's cross: button and pop-down sounds, it closes (1.2, then 0.3), the goal caption
  // hides, the top bar shows; for the no-job dialog the next key level opens 0.5 s later.
  void clickOnCrossButtonOfDialogue(platform::Ref<platform::GameObject> dialogue);
  // Button sound; the goal caption shows or hides.
  void clickOnShowTargetContent();
  // Closes the tutorial overlay.
  void OffTutorial();

  // Keys needed for the next gift box with `done` main-map levels completed.
  static int requiredKeysFor(int done);
  // Keys needed on the event map with `done` event levels completed: 10, 20, then 30.
  static int requiredLettersFor(int done);
  // The target sentence's two halves for a level's goals.
  static std::string goalSentence(int coins, int dishes, int thumbsUp);
  static std::string timeSentence(int seconds, int sideTargetNumber);

  // ================================================================ map dialogs and event map

  // ---- Override of UI.
  // The base close, then the top bar shows.
  void clickOnCrossOfDialogues(platform::Ref<platform::GameObject> dialogue) override;
  // Below 15 levels done: the information dialog. With the event pack on this device
  // ("EventAssetDownLoaded" 1): an interstitial request when the remote setting allows it, then
  // "EventMap", and "PreviousScene" = the scene being left. Pack missing and online: the event
  // pack's download starts (unless one runs) with this screen's progress display; the content
  // manager calls LoadEventMap again when it is done. Offline: the toast.
  void LoadEventMap() override;

  // ---- services::UpgradesAndLevelUI
  void showEnergyLowMsg() override;
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) override;
  void ShowWhyLevelCantOpenAssetBundle() override;

  // ---- Dialogs and buttons.
  // Pop-up sound and the information dialog.
  void showInformationDialogue();
  void clickOnCupCakeMaker();
  // Button and pop-up sounds, the get-energy button hides, the information dialog closes, then
  // the energy purchase dialog opens.
  void clickOnGetEnergyButton();
  // Button and pop-up sounds, the missions dialog opens (1.1 in 0.3 s, then 1 in 0.3 s).
  void clickOnAchievmentButton();
  // Only at exactly 40 levels done: button and pop-up sounds, the coming-up board opens.
  void clickOnComingUpBoard();
  // The key explanation: its first child pops in (1.1 in 0.3 s, then 1 in 0.1 s); the close pops
  // it (1.1 in 0.1 s, then 0.3 in 0.2 s) and hides the panel.
  void ShowkeyConcept();
  void CloseKeyConcept();
  void ShowChristmasDialogue();  // the event dialog pops (UI::PopUpEventDialogue)
  // Scene buttons, each with the button sound, through the hub's loadScene: the main menu, a
  // named map, and the scene the event map was entered from ("PreviousScene"; the level map when
  // none is stored or it names no scene of the game).
  void GoToMainMenu();
  void ClickOnBacktToLevelMap(const std::string& name);
  void LoadPerviousScene();
  // A restaurant's download button (`button` is the one tapped): offline the toast; a download
  // from such a button already running, the busy toast; otherwise the download of SceneName.
  void DownLoadAssetBundle(const std::string& SceneName,
                           platform::Ref<platform::GameObject> button = {});
  // The image the content manager fills with the download progress.
  void AssignDownLoadBar(platform::Ref<platform::Image> barImage);

  // ================================================================ upgrade shop
  // (the upgrade button of the target screen, the offer windows and the buy dialog)

  // ---- services::UpgradesAndLevelUI
  // The play button moves to its place beside the upgrade button, the upgrade button shows and its
  // attention mark decides whether it plays.
  void ActiveUpgradeBtn() override;
  // Through the offer list (UpgradeItemsManager::isAnyRecomendationAvailabe); false without one.
  bool IsAnyRecommendationAvailable() override;
  // The buy dialog of an unlocked offer (name, before/after values where the offer shows them,
  // price; when short the shortfall part with the gem price) or, for a locked offer, the
  // information dialog "Unlocks at Level " + its unlock level.
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> offer) override;
  // The coins covered the price when the dialog opened (okStatus 1) and still do: the upgrade
  // sound, the price is taken, the coin bar refreshed, the offer's sale badge hidden, then the
  // offer's upgradeClickedItem. Otherwise the out-of-currency dialog opens. The buy dialog closes
  // in both cases.
  void clickOnBuyUpgradeButton() override;
  // Gems cover the gem price (from the coins held now): the upgrade sound, all coins held (never
  // more than the price) and the gem price are taken, both bars refreshed, the badge hidden, then
  // upgradeClickedItem. Otherwise the shop opens, returning to the out-of-currency dialog.
  void clickOnBuyUpgradeFromOutOfCurrencyButton() override;

  // The upgrade button hides and the play button moves to the middle.
  void HideUpgradeButton();
  // The target screen's upgrade button: the window of the level's restaurant.
  void openUpgradeWindow();
  // Opens restaurant gpNumber's offer window (101, the summer restaurant, uses window 0): the
  // tutorial overlay closes (not on the event map), the stove upgrade step on level 3, the upgrade
  // button counts as tapped, the target screen goes, button and pop-up sounds.
  void clickOnUpgradeButton(int gpNumber);
  // Leaving the offer windows: tutorial off, button and pop-down sounds, every window hidden, the
  // top bar shown.
  void clickOnContineuButton();
  // The buy dialog's cross: closes it with its container.
  void clickOnCrossButtonOfUpgradeDialogue();

  // Gems that replace the coins missing for `price` when `coins` are held: ceil(missing / 40),
  // 0 when nothing is missing (exact in integers, whatever the price).
  static int RequiredGems(int price, int coins);
  // The same for the dialog's offer and the coins held when it opened.
  int RequiredGems() const;
  // The before/after part of the buy dialog.
  void commonInformationForUpgradedItem();
  // Button and pop-down sounds, the dialog pops (1.2, 1) and hides (its container too when
  // shouldParentOff, which is then cleared), with the dialog's three parts.
  void closeDialogueOfUpgradeDialogue(platform::Ref<platform::GameObject> dialogue);

  std::string_view typeName() const override { return "UpgradesAndLevelUI"; }

 private:
  // The bought step: the sale badge hidden, then the offer's own upgradeClickedItem.
  void upgradeClickedItem(UpgradeItems& offer);
  // The main map has level buttons; the event map has none.
  bool isEventMap() const;
  void loadScene(const std::string& sceneName);
};
