#pragma once
// UpgradesAndLevelUI: the screen controller of a map scene (the level map and the event map). It
// is the map's UI::instance and the kitchen's services::UpgradesAndLevelUI: the level buttons open
// its target screen and its messages, the offers its buy dialog.
//
// Dialogs lie under a parent container. Opening one shows the container and the dialog and pops it
// (1.2 in 0.2 s, then 1 in 0.2 s); the target screen pops 1.1, then 0.95. All of them run on real
// time: the booster buttons stop the game time while the map is open.
//
// The buy dialog. An offer's step costs priceOfUpgrade coins. With at least that many coins it is
// bought with coins alone; otherwise with all the coins held plus one gem per 40 coins missing,
// rounded up; with too few gems for that the shop opens. The offer's upgradeClickedItem runs only
// once the step is paid.
//
// The information dialog's texts (pieces marked * go through the translation table, joined by
// blanks):
//  - ShowWhyLevelCantOpen(n, isLevel): *"You need", n, *"keys to play this level, You've", M,
//    *"keys, Play the previous levels to find the remaining keys!!!"; M is the key count
//    "KeyValueOfResturent", or the letter count "LetterValueOfEvents" + "EventTable" when !isLevel.
//  - ShowWhyLevelCantOpenAssetBundle: "Asset Downloading Required".
//  - showEnergyLowMsg: *"You don't have enough energy to play this level, Get some energy!!!",
//    with the get-energy button.
//  - a locked offer: "Unlocks at Level " + its unlock level.
//  - LoadEventMap below 15 levels done: "Complete 15 Levels to Unlock Event".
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

  // ---- Designer values.
  platform::Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
  // Dialogs (each under its parent container).
  platform::Ref<platform::GameObject> upgradeItemDialogue;  // the buy dialog
  platform::Ref<platform::GameObject> infoDialogue;         // the information dialog
  platform::Ref<platform::GameObject>
      dialogueInformationPart;  // the shortfall part of the buy dialog
  platform::Ref<platform::GameObject> quatityInformationPart;
  platform::Ref<platform::GameObject> advantageInformationPart;
  platform::Ref<platform::GameObject> outOfCurrencyDialogue;
  platform::Ref<platform::GameObject> targetScreen;
  platform::Ref<platform::GameObject> noJobAvaiableDialogue;
  platform::Ref<platform::GameObject> getEnergyButton;
  // The target screen's buttons: the play button's two places (beside the upgrade button, in the
  // middle), the play button and the upgrade button (its first child carries the attention mark,
  // an ExclaimationAnimationHandler).
  platform::Ref<platform::GameObject> placeOfPlayButton;
  platform::Ref<platform::GameObject> placeOfPlayButtonmid;
  platform::Ref<platform::GameObject> playButton;
  platform::Ref<platform::GameObject> upgradeButton;
  platform::Ref<platform::GameObject> timer;  // the target screen's clock icon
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
  platform::Ref<platform::Text> targetText;                   // the task's number
  platform::Ref<platform::Text> notificationText;             // the task's sentence
  platform::Ref<platform::Image> targetImage;                 // the task's icon
  platform::Ref<platform::Image> sideTarget;                  // the side target's icon
  std::vector<std::string> targetedIcons;     // task icons: 0 coins, 1 dishes, 2 likes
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
  std::string sceneNameToLoad;  // written by the level button before the target screen opens
  bool nojobavailibleshown = false;

  // ---- Key information.
  int requiredKeys = 10;
  int levelsDone = 0;
  int currentKeys = 0;

  // Takes UI::instance when free and installs itself as services::UpgradesAndLevelUI.
  void awake() override;
  // The map start: the key information.
  void start() override;

  // ---- Overrides of UI.
  // The base close, then the top bar shows.
  void clickOnCrossOfDialogues(platform::Ref<platform::GameObject> dialogue) override;
  // The target screen pops to 1.2 (real time), then goes; the top bar shows at once.
  void hideTargetScreen() override;
  // Fills the target screen from the level being opened (GameEconomy::instance), shows it with
  // its container, pops it (1.1, then 0.95, real time) and hides the top bar.
  void showTargetScreen() override;
  // Button sound, every offer refreshed, then the level's restaurant scene through the loading
  // scene. Nothing without a scene name (logged).
  void clickOnPlayButtonOfTargetScreen() override;
  // Below 15 levels done: the information dialog. With the event pack on this device
  // ("EventAssetDownLoaded" 1): an interstitial request, "PreviousScene" = this scene, then
  // "EventMap". Offline: the toast "Please connect to internet for download new content: ".
  void LoadEventMap() override;
  // The log line "Called to ShownextKeyLEvel() ", then the level map opens the next key level.
  void ShowNextkeyLevel() override;

  // ---- services::UpgradesAndLevelUI
  std::string getSceneNameToLoad() const override { return sceneNameToLoad; }
  void setSceneNameToLoad(const std::string& sceneName) override { sceneNameToLoad = sceneName; }
  // nojobavailibleshown, button and pop-up sounds, the dialog opens, the top bar hides.
  void showNoJobAvailableDialogue() override;
  void showEnergyLowMsg() override;
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) override;
  void ShowWhyLevelCantOpenAssetBundle() override;
  // Every label of newEateryText shows "KeyValueOfResturent".
  void updateKeys() override;
  // Keys held and keys needed for the next gift (requiredKeysFor); on the event map the event
  // levels and letters.
  void UpdateKeyInformation() override;
  // The play button moves to its place beside the upgrade button, the upgrade button shows and its
  // attention mark decides whether it plays.
  void ActiveUpgradeBtn() override;
  // Through the offer list (UpgradeItemsManager::isAnyRecomendationAvailabe); false without one.
  bool IsAnyRecommendationAvailable() override;
  // The buy dialog of an unlocked offer (name, before/after values where the offer shows them,
  // price; when short the shortfall part with the gem price) or, for a locked offer, the
  // information dialog "Unlocks at Level " + its unlock level.
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> offer) override;
  // Coins cover the price: the price is taken, the coin bar refreshed, the offer's sale badge
  // hidden, then the offer's upgradeClickedItem. Otherwise the out-of-currency dialog opens. The
  // buy dialog closes in both cases.
  void clickOnBuyUpgradeButton() override;
  // Gems cover the gem price (from the coins held now): all coins held (never more than the
  // price) and the gem price are taken, both bars refreshed, the badge hidden, then
  // upgradeClickedItem. Otherwise the shop opens, returning to the out-of-currency dialog.
  void clickOnBuyUpgradeFromOutOfCurrencyButton() override;

  // ---- Steps.
  // Gems that replace the coins missing for `price` when `coins` are held: ceil(missing / 40),
  // 0 when nothing is missing.
  static int RequiredGems(int price, int coins);
  // Keys needed for the next gift box with `done` main-map levels completed.
  static int requiredKeysFor(int done);
  // The copy of the level and the target screen's texts, stars and icons.
  void commonDataOfTargetScreen();
  // The before/after part of the buy dialog.
  void commonInformationForUpgradedItem();
  // Pop-up sound and the information dialog.
  void showInformationDialogue();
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
