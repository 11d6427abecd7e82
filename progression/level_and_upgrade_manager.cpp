/*
 * Starts a map scene and passes calls on to the component that does the work. awake publishes the
 * object as a service, then start sets the music, fills the bars and has LevelManager show its
 * buttons. Most other methods look up one scene reference per call and, when it is unset, do
 * nothing or return a neutral answer. A scene change goes through loadScene, which leaves the
 * target's name in GameConstants.
 */
#include "progression/level_and_upgrade_manager.h"

#include "data/game_constants.h"
#include "kitchen/cup_cake_handler.h"
#include "kitchen/level_manager.h"
#include "platform/engine.h"
#include "progression/boosts_manager.h"
#include "progression/upgrade_items_manager.h"
#include "progression/upgrades_and_level_ui.h"

void LevelAndUpgradeManager::awake() {
  // Done in awake so that the start hooks of other components can already reach the service.
  services::LevelAndUpgradeManager::install(this, *this);
}

void LevelAndUpgradeManager::start() {
  auto& player = services::SoundManager::get();
  // A sound player without a map track keeps what it plays.
  if (const std::string track = player.getLevelSelectionMusic(); !track.empty())
    player.changeTrack(track, kMapMusicVolume);
  // The bars are filled through the forwarders below, so a scene without a map screen still gets
  // past this point to its level buttons.
  showCoins();
  showGems();
  enableLevels();
}

void LevelAndUpgradeManager::clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem) {
  // Unlike the other forwarders to the screen, this one falls back to the installed service when
  // the scene reference is unset, so the tap is still passed on.
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get())
    screen->clickOnItemForUpgrade(upgradedItem);
  else
    services::UpgradesAndLevelUI::get().clickOnItemForUpgrade(upgradedItem);
}

void LevelAndUpgradeManager::enableLevels() {
  LevelManager* map = levelManager.get();
  if (!map) return;
  // The main list wins: with both lists filled only the main buttons play, and with both empty
  // nothing does.
  if (!map->level.empty())
    map->playAnimationsOfLevel();
  else if (!map->eventLevels.empty())
    map->playAnimationsOfEventLevels();
}

// Does not look at the lists as enableLevels does; the caller decides which set plays.
void LevelAndUpgradeManager::loadLevels() {
  if (LevelManager* map = levelManager.get()) map->playAnimationsOfLevel();
}

void LevelAndUpgradeManager::loadEventLevels() {
  if (LevelManager* map = levelManager.get()) map->playAnimationsOfEventLevels();
}

void LevelAndUpgradeManager::loadScene(const std::string& sceneName) {
  // Stored first, because the scene loaded next is the loading screen and its name says nothing of
  // the real target.
  GameConstants::sceneName = sceneName;
  engine().loadScene("LoadingScene");
}

// ---------------------------------------------------------------- forwarders

void LevelAndUpgradeManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get())
    screen->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelAndUpgradeManager::ShowWhyLevelCantOpenAssetBundle() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get())
    screen->ShowWhyLevelCantOpenAssetBundle();
}
void LevelAndUpgradeManager::showTargetScreen() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->showTargetScreen();
}
void LevelAndUpgradeManager::hideTargetScreen() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->hideTargetScreen();
}
void LevelAndUpgradeManager::updateKeys() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->updateKeys();
}
void LevelAndUpgradeManager::showNoJobAvailableDialogue() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->showNoJobAvailableDialogue();
}
void LevelAndUpgradeManager::showEnergyLowMsg() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->showEnergyLowMsg();
}
void LevelAndUpgradeManager::showCoins() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->showCoins();
}
void LevelAndUpgradeManager::showGems() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) screen->showGems();
}
void LevelAndUpgradeManager::openShopDialogue(
    platform::Ref<platform::GameObject> lastOpenDialogue) {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get())
    screen->openShopDialogue(lastOpenDialogue);
}

void LevelAndUpgradeManager::updateBoosts() {
  if (BoostsManager* boosters = boostsManager.get()) boosters->updateBoosts();
}
void LevelAndUpgradeManager::showRecomendBoost(const std::string& levelNumber) {
  if (BoostsManager* boosters = boostsManager.get()) boosters->showRecomendBoost(levelNumber);
}

bool LevelAndUpgradeManager::checkIsAllItemsUpgraded() {
  UpgradeItemsManager* offers = upgradeItemsManager.get();
  // The test for null comes first, so checkIsAllItemsUpgraded is called only on an existing list;
  // without one the result is true.
  return !offers || offers->checkIsAllItemsUpgraded();
}
bool LevelAndUpgradeManager::isAnyRecomendationAvailabe() {
  UpgradeItemsManager* offers = upgradeItemsManager.get();
  // The mirror of the check above: here a missing list has to give false, hence "and" instead of
  // "or".
  return offers && offers->isAnyRecomendationAvailabe();
}
void LevelAndUpgradeManager::upgradeAllITemStatus() {
  if (UpgradeItemsManager* offers = upgradeItemsManager.get()) offers->upgradeAllITemStatus();
}

int LevelAndUpgradeManager::getPriceOfUpgradeCupCakeMaker() const {
  const CupCakeHandler* maker = cupCakeHandler.get();
  // A result of 0 can mean a missing maker as well as a price of 0, so callers cannot tell the two
  // apart from the number alone.
  return maker ? maker->priceOfUpgradeMaker : 0;
}
int LevelAndUpgradeManager::getPriceOfInstantDeliveryCupCake() const {
  const CupCakeHandler* maker = cupCakeHandler.get();
  // Follows the same rule as the upgrade price: 0 when no maker is set.
  return maker ? maker->priceOfInstantDelivery : 0;
}
void LevelAndUpgradeManager::makeAppearCupCakes() {
  if (CupCakeHandler* maker = cupCakeHandler.get()) maker->makeAppearCupCakes();
}
