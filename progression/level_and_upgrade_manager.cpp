#include "progression/level_and_upgrade_manager.h"

#include "data/game_constants.h"
#include "kitchen/cup_cake_handler.h"
#include "kitchen/level_manager.h"
#include "platform/engine.h"
#include "progression/upgrades_and_level_ui.h"

void LevelAndUpgradeManager::awake() {
  services::LevelAndUpgradeManager::install(this, *this);
}

void LevelAndUpgradeManager::start() {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get()) {
    screen->showCoins();
    screen->showGems();
  }
  enableLevels();
}

void LevelAndUpgradeManager::clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem) {
  if (UpgradesAndLevelUI* screen = upgradesAndLevelUI.get())
    screen->clickOnItemForUpgrade(upgradedItem);
  else
    services::UpgradesAndLevelUI::get().clickOnItemForUpgrade(upgradedItem);
}

void LevelAndUpgradeManager::enableLevels() {
  LevelManager* map = levelManager.get();
  if (!map) return;
  if (!map->level.empty())
    map->playAnimationsOfLevel();
  else if (!map->eventLevels.empty())
    map->playAnimationsOfEventLevels();
}

void LevelAndUpgradeManager::makeAppearCupCakes() {
  if (CupCakeHandler* maker = cupCakeHandler.get()) maker->makeAppearCupCakes();
}

void LevelAndUpgradeManager::loadScene(const std::string& sceneName) {
  GameConstants::sceneName = sceneName;
  engine().loadScene("LoadingScene");
}
