/*
 * Scans the scene's list of upgrade offers to answer questions about them and to repaint their
 * price panels. The two yes/no checks refresh offers first and then read their flags, while the
 * repaint works from the flags as it finds them. Affordability joins the saved coin balance with
 * the restaurant of the level held by GameEconomy, which counts as 0 when there is no such object.
 * A tap on an offer is only passed on to the level and upgrade hub.
 */
#include "progression/upgrade_items_manager.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/upgrade_items.h"
#include "platform/prefs.h"
#include "progression/level_and_upgrade_manager.h"

namespace {

int currentRestaurant() {
  return GameEconomy::instance ? GameEconomy::instance->gpNumber : 0;
}

int coinsHeld() {
  return platform::prefs().getInt(GameConstants::totalCoins, 0);
}

// Looks count from 0, so look 2 needs three pictures in differentButtons; an offer with fewer, or
// without a price panel, keeps the picture it has.
void setPanelLook(UpgradeItems& offer, size_t look) {
  platform::GameObject* panel = offer.priceInfo.get();
  if (!panel || look >= offer.differentButtons.size()) return;
  if (auto* image = panel->getComponent<platform::Image>())
    image->setSprite(offer.differentButtons[look]);
}

}  // namespace

void UpgradeItemsManager::awake() {
  services::UpgradeItemsManager::install(this, *this);
}

bool UpgradeItemsManager::hasOfferWindow(int gpNumber) {
  return (gpNumber >= 0 && gpNumber <= 7) || gpNumber == 101;
}

std::vector<UpgradeItems*> UpgradeItemsManager::offersOf(int gpNumber) const {
  std::vector<UpgradeItems*> offers;
  for (auto& o : upgradeItems)
    if (UpgradeItems* offer = o.get(); offer && offer->tableNumber == gpNumber)
      offers.push_back(offer);
  return offers;
}

// Reaching the price exactly is enough: 100 coins afford a price of 100.
bool UpgradeItemsManager::affordable(const UpgradeItems& offer, int coins) {
  return coins >= offer.priceOfUpgrade && !offer.isUpgradedComplete && offer.isUnlocked &&
         offer.tableNumber == currentRestaurant();
}

bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
  const int gp = currentRestaurant();
  if (!hasOfferWindow(gp)) return true;
  // Every offer of the restaurant is asked, wherever the scene placed it: fixed index ranges
  // per restaurant would leave offers past the end of a range unasked, and the upgrade button
  // would then hide while some are still on sale.
  for (UpgradeItems* offer : offersOf(gp)) {
    // The scan ends at the first incomplete offer, so the offers behind it are not refreshed by
    // this call.
    offer->updateStatusOfUpgrade();
    if (!offer->isUpgradedComplete) return false;
  }
  return true;
}

void UpgradeItemsManager::recommendOption(platform::Ref<UpgradeItems> /*upgradeItem*/) {
  // No offer is refreshed here: offers ask for this repaint after a status change, so a refresh
  // could lead straight back into it.
  totalCoins = coinsHeld();
  for (auto& o : upgradeItems) {
    UpgradeItems* offer = o.get();
    if (!offer) continue;
    if (affordable(*offer, totalCoins))
      setPanelLook(*offer, 1);
    else if (offer->isUnlocked)
      setPanelLook(*offer, 2);
  }
}

void UpgradeItemsManager::upgradeAllITemStatus() {
  for (auto& o : upgradeItems)
    if (UpgradeItems* offer = o.get()) offer->updateStatusOfUpgrade();
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
  upgradeAllITemStatus();
  totalCoins = coinsHeld();
  for (auto& o : upgradeItems) {
    const UpgradeItems* offer = o.get();
    if (offer && (affordable(*offer, totalCoins) || offer->isRecommendationAvailable)) return true;
  }
  return false;
}

void UpgradeItemsManager::clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem) {
  if (LevelAndUpgradeManager* hub = levelAndUpgradeManager.get())
    hub->clickOnItemForUpgrade(upgradedItem);
  else
    services::LevelAndUpgradeManager::get().clickOnItemForUpgrade(upgradedItem);
}
