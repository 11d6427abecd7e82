#pragma once
// UpgradeItemsManager: the map's list of every upgrade offer (the offers of one restaurant sit in
// that restaurant's offer window; the event map has its own list with the summer restaurant's
// offers). It refreshes the offers, answers whether everything of a restaurant is upgraded and
// whether an offer deserves the upgrade button's attention mark, and repaints the offers' price
// panels; an offer reaches the repaint through services::UpgradeItemsManager after each change of
// its status.
//
// "The current restaurant" is the one of the level on the target screen (GameEconomy::gpNumber).
// An offer belongs to the restaurant its tableNumber names, wherever it sits in the list: the
// list is laid out by the scene, and a restaurant's offers need not be contiguous or counted in
// advance. Restaurant numbers with an offer window are 0 to 7 and 101 (the summer restaurant of
// the event map); any other number counts as fully upgraded.
//
// The list holds whatever offers the scene gives it, through the UpgradeItems base only; which
// restaurant classes those are is the scene's business.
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

  // Whether every offer of the current restaurant is complete, each one refreshed
  // (updateStatusOfUpgrade) before it is asked. A restaurant without an offer window answers true
  // at once, and so does one with no offers in the list.
  bool checkIsAllItemsUpgraded();
  // Every offer, in list order, refreshes its status (UpgradeItems::updateStatusOfUpgrade).
  void upgradeAllITemStatus();
  void updateAllUpgrades() { upgradeAllITemStatus(); }
  // After a refresh of every offer: true at the first offer that is unlocked, not complete, of the
  // current restaurant and affordable, or that marks itself recommended (of any restaurant). False
  // for no offers.
  bool isAnyRecomendationAvailabe();
  // Opens the buy dialog of the offer (LevelAndUpgradeManager::clickOnItemForUpgrade).
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem);
  // Kept for the scene's wiring; it has nothing to do.
  void updateStatusOfUpgrades() {}

  // The offers of restaurant `gpNumber`, in list order.
  std::vector<UpgradeItems*> offersOf(int gpNumber) const;
  // Restaurants 0 to 7 and the summer restaurant (101).
  static bool hasOfferWindow(int gpNumber);

  std::string_view typeName() const override { return "UpgradeItemsManager"; }

 private:
  // Unlocked, not complete, of the current restaurant and within `coins`.
  static bool affordable(const UpgradeItems& offer, int coins);
};
