#pragma once
// LevelAndUpgradeManager: the hub of a map scene (the level map "Levels Upgrades" and the event map
// "EventMap"). It holds the scene's map components, shows the level buttons when the map starts,
// hands an offer's tap to the map screen and makes every scene change of the map. Offers reach it
// through services::LevelAndUpgradeManager.
#include <string>
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/object.h"

class UpgradesAndLevelUI;
class UpgradeItemsManager;

class LevelAndUpgradeManager : public platform::Component, public services::LevelAndUpgradeManager {
 public:
  // ---- Designer values.
  platform::Ref<UpgradesAndLevelUI> upgradesAndLevelUI;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<CupCakeHandler> cupCakeHandler;
  platform::Ref<UpgradeItemsManager> upgradeItemsManager;

  void awake() override;  // installs itself as services::LevelAndUpgradeManager
  // The map start: the coin and gem bars, then enableLevels.
  void start() override;

  // ---- services::LevelAndUpgradeManager
  // Opens the buy dialog of the offer (UpgradesAndLevelUI::clickOnItemForUpgrade).
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem) override;

  // Shows the level buttons: the main map's (LevelManager::playAnimationsOfLevel) when the
  // manager has any, else the event map's (playAnimationsOfEventLevels).
  void enableLevels();
  // The cupcake maker's batch is ready at once (CupCakeHandler::makeAppearCupCakes).
  void makeAppearCupCakes();
  // Every scene change of the map: GameConstants::sceneName = sceneName, then "LoadingScene".
  void loadScene(const std::string& sceneName);

  std::string_view typeName() const override { return "LevelAndUpgradeManager"; }
};
