#pragma once
// UpgradeItemsManager: the level map's list of every upgrade offer (the offers of one restaurant
// sit in that restaurant's offer window). It refreshes the offers, answers whether one deserves
// the upgrade button's attention mark and repaints the offers' price panels; an offer reaches the
// repaint through services::UpgradeItemsManager after each change of its status.
//
// "The current restaurant" is the one of the level on the target screen (GameEconomy::gpNumber).
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/object.h"

class LevelAndUpgradeManager;

class UpgradeItemsManager : public platform::Component, public services::UpgradeItemsManager {
 public:
  // ---- Designer values.
  platform::Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
  std::vector<platform::Ref<UpgradeItems>> upgradeItems;

  // ---- Run state.
  int totalCoins = 0;  // the coin balance the last repaint or scan read

  void awake() override;  // installs itself as services::UpgradeItemsManager

  // ---- services::UpgradeItemsManager
  // The argument is not used. Every unlocked offer of the current restaurant that is not complete
  // and whose price the coins reach shows look 1 of its differentButtons; every other unlocked
  // offer look 2; a locked offer keeps its look.
  void recommendOption(platform::Ref<UpgradeItems> upgradeItem) override;

  // Every offer, in order, refreshes its status (UpgradeItems::updateStatusOfUpgrade).
  void upgradeAllITemStatus();
  // After a refresh of every offer: true at the first offer that is unlocked, not complete, of the
  // current restaurant and affordable, or that marks itself recommended. False for no offers.
  bool isAnyRecomendationAvailabe();

  std::string_view typeName() const override { return "UpgradeItemsManager"; }

 private:
  // Unlocked, not complete, of the current restaurant and within `coins`.
  static bool affordable(const UpgradeItems& offer, int coins);
};
