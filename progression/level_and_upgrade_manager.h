#pragma once
// LevelAndUpgradeManager: the hub of a map scene (the level map "Levels Upgrades" and the event map
// "EventMap"). It holds the scene's map components, starts the map (the map music, the coin and
// gem bars, the level buttons), hands an offer's tap to the map screen and makes every scene
// change of the map. Offers reach it through services::LevelAndUpgradeManager.
#include <string>
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/object.h"

class UpgradesAndLevelUI;
class UpgradeItemsManager;
class BoostsManager;
class GiftManager;
class EnergyHandler;
class TicketManager;

class LevelAndUpgradeManager : public platform::Component, public services::LevelAndUpgradeManager {
 public:
  static constexpr float kMapMusicVolume = 0.2f;

  // ---- Designer values.
  platform::Ref<UpgradesAndLevelUI> upgradesAndLevelUI;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<GiftManager> giftManager;
  platform::Ref<UpgradeItemsManager> upgradeItemsManager;
  platform::Ref<BoostsManager> boostsManager;
  platform::Ref<CupCakeHandler> cupCakeHandler;
  platform::Ref<EnergyHandler> energyHandler;
  platform::Ref<platform::Component> achievementAndMissionManager;  // the missions screen
  platform::Ref<TicketManager> ticketManager;

  void awake() override;  // installs itself as services::LevelAndUpgradeManager
  // The map start: the map music (the sound player's level-selection track at 0.2), the coin and
  // gem bars, then enableLevels.
  void start() override;

  // ---- services::LevelAndUpgradeManager
  // Opens the buy dialog of the offer (UpgradesAndLevelUI::clickOnItemForUpgrade).
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem) override;

  // Shows the level buttons: the main map's (LevelManager::playAnimationsOfLevel) when the
  // manager has any, else the event map's (playAnimationsOfEventLevels).
  void enableLevels();
  void loadLevels();       // LevelManager::playAnimationsOfLevel
  void loadEventLevels();  // LevelManager::playAnimationsOfEventLevels
  // Every scene change of the map: GameConstants::sceneName = sceneName, then "LoadingScene".
  void loadScene(const std::string& sceneName);

  // ---- Forwarders (arguments passed on unchanged).
  // To the map screen.
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void ShowWhyLevelCantOpenAssetBundle();
  void showTargetScreen();
  void hideTargetScreen();
  void updateKeys();
  void showNoJobAvailableDialogue();
  void showEnergyLowMsg();
  void showCoins();
  void showGems();
  void openShopDialogue(platform::Ref<platform::GameObject> lastOpenDialogue);
  // To the booster panel.
  void updateBoosts();
  void showRecomendBoost(const std::string& levelNumber);  // a level-job text, "12-2"
  // To the offer list. Without one there is nothing to upgrade: all upgraded, nothing to
  // recommend.
  bool checkIsAllItemsUpgraded();
  bool isAnyRecomendationAvailabe();
  void upgradeAllITemStatus();
  // To the cupcake maker: its prices (0 without one) and the batch delivered at once.
  int getPriceOfUpgradeCupCakeMaker() const;
  int getPriceOfInstantDeliveryCupCake() const;
  void makeAppearCupCakes();

  std::string_view typeName() const override { return "LevelAndUpgradeManager"; }
};
