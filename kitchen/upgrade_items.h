#pragma once
// UpgradeItems: the base of every upgrade offer, a button of the upgrade shop on the level map.
//
// An offer holds what the shop shows (title, pictures, the value before and after, the coin
// price), its step (two steps, then complete) and the button's looks: locked, available,
// recommended, complete. Each restaurant derives one class per offer; the concrete offer reads and
// writes its saved step count (0, 1 or 2 under its own key) and applies the step's effect. The shop
// and its buy dialog belong to the map screen (services::UpgradesAndLevelUI,
// services::UpgradeItemsManager): they read the offer's fields, take the payment and only then
// call upgradeClickedItem. The offer never charges anything itself.
//
// The offer's object carries a Button (its tap handler is clickOnUpgrade, hooked by the concrete
// offer when it starts) and an Image (the offer's own picture). Saved step 0, 1, 2 is
// unlockedNumber 1, 2, 3 (3 = complete).
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"
#include "platform/ui.h"

class UpgradeItems : public platform::Component {
 public:
  // ---- Designer values and values the concrete offers set.
  // The shop's list of offers (UpgradeItemsManager, a component of the progression folder,
  // reached through services::UpgradeItemsManager).
  platform::Ref<platform::Component> upgradeItemsManager;
  std::vector<std::string> upgradeImages;   // the offer's picture per step: unlockedNumber - 1
  std::vector<std::string> advantageImage;  // 2 entries or empty: the value before and after
  std::vector<std::string> quantityImage;   // 2 entries or empty: the count before and after
  // The price panel's looks: [0] locked, [1] available, [2] not affordable.
  std::vector<std::string> differentButtons;
  platform::Ref<platform::Image> finishUpgradeImage;  // shown when complete
  platform::Ref<platform::GameObject> priceInfo;      // the price panel (an Image) and children
  platform::Ref<platform::Text> coinsInfoText;        // the coin price on the button
  platform::Ref<platform::Image> boxImage;            // hidden on every refresh
  // By step: the highest completed map level ("LevelNumber") from which that step is
  // recommended (1000: never).
  std::vector<int> levelNumbersForUpgrade;
  int priceOfUpgrade = 0;  // coins of the step offered
  int requiredGems = 0;    // recorded by the offers, read by nothing
  int tableNumber = 0;     // the restaurant of the offer
  int unlockedNumber = 0;  // 1 step 1 on sale, 2 step 2 on sale, 3 complete
  int quantityFrom = 0;
  int quantityTo = 0;
  int advantageFrom = 0;
  int advantageTo = 0;
  int effectFactor = 0;       // what the step changes the value by
  int unlockLevelNumber = 0;  // shown on a locked offer: "Unlocks at Level " + this
  bool isUpgradedComplete = false;
  bool isUnlocked = false;
  bool isRecommendationAvailable = false;
  std::string nameOfItem;  // the offer's title in the buy dialog

  // ---- Virtual operations, in the game's slot order.
  // The concrete offer reads "LevelNumber" and its saved step, sets isUnlocked, unlockedNumber,
  // the price and the before/after values, and calls changeStatusOfUpgradeItem (or
  // lockUpgradeHandling while locked). Nothing in the base.
  virtual void updateStatusOfUpgrade() {}
  // The concrete offer fills levelNumbersForUpgrade. Nothing in the base.
  virtual void levelNumberForRecommendation() {}
  // Price panel look 0, every child of the price panel hidden, the offer's picture switched off,
  // isUnlocked false.
  virtual void lockUpgradeHandling();
  // Caps unlockedNumber at 2 (a value of 3 or more becomes 2), so the saved step never exceeds 2.
  // The concrete offer calls this first, then saves unlockedNumber, applies the effect and calls
  // updateStatusOfUpgrade.
  virtual void upgradeClickedItem();
  // The button refresh; `status` true means complete. Indexes upgradeImages and
  // levelNumbersForUpgrade only inside their bounds.
  virtual void changeStatusOfUpgradeItem(bool status);

  // ---- The button.
  // Button sound; on played level 3 (GameEconomy::levelNumber) the map tutorial step
  // "upgradeDialogueBtnTutorial" for Table00PattyStoveUpgrade or "upgradeDialogueBtnTutorial1"
  // for Table00BurgerPlateUpgrade (KitchenKinds); then the buy dialog opens
  // (services::LevelAndUpgradeManager::clickOnItemForUpgrade(this)).
  void clickOnUpgrade();
  // isRecommendationAvailable = shouldShow; the badge (last child of the offer's first child) is
  // shown or hidden.
  void recommendItem(bool shouldShow);

  std::string_view typeName() const override { return "UpgradeItems"; }
};
