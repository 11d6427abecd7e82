#pragma once
// SpecialOffer: the bundle offer of the level map. Once per run of the game, players past level 5
// get a pop-up with two bundles, the special and the golden one; closing it marks the offer as
// shown for this run (GameConstants::isPromoShown), which lets the map open the key level by itself
// again, and then asks the map to do so.
//
// The pop-up does not time itself: it is one of the map's start pop-ups (MapStartPopUps), asked 1 s
// after the map starts whether it wants to open (wantsToShowOffer) and then opened with ShowOffer.
//
// A bundle costs real money, and no payment exists here: in a player's build the bundle buttons
// (buyBundle) grant nothing and log that purchases are not available; in a debug build
// (platform::device().debugBuild) they grant the bundle at once through grantBundle.
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"

class EnergyHandler;

class SpecialOffer : public platform::Component {
 public:
  enum class Bundle { Special, Golden };
  // What a bundle adds to each stock (every amount is added to what the player has).
  struct BundleContents {
    int noAngryBoosters = 0;
    int secondChances = 0;
    int candies = 0;
    int autoServeBoosters = 0;
    int extraTime = 0;
    int extraCustomers = 0;
    int coins = 0;
    int gems = 0;
    int unlimitedEnergyMinutes = 0;
  };

  static constexpr int kAfterLevel = 5;  // the offer is for players past this level

  // ---- Designer values.
  platform::Ref<UI> ui;                                // the map's screen; empty: UI::instance
  platform::Ref<EnergyHandler> energyHander;           // empty: EnergyHandler::instance
  platform::Ref<platform::GameObject> halloweenOffer;  // the pop-up; its parent is the backdrop
  platform::Ref<platform::GameObject> dialougParent;   // the parent of the map's dialogs
  platform::Ref<platform::GameObject> tutorialObject;  // the tutorial overlay
  BundleContents specialBundle, goldenBundle;

  // The offer is not yet shown in this run, "LevelNumber" is above 5, and neither the pop-up's
  // backdrop, nor a map dialog, nor the tutorial is open.
  bool wantsToShowOffer() const;
  // The panel's parent and the panel shown; the panel grows from 0 to 1 in 0.5 s (back ease-out,
  // real time).
  void ShowOffer(platform::Ref<platform::GameObject> panel);
  // isPromoShown set; the panel scales to 1.2 in 0.2 s, then to 0 in 0.5 s (real time); then the
  // panel and its parent hide, the top bar shows and LevelManager::instance->ClickOnLevelButton.
  // A second close while one runs restarts the motion, so the level opens once.
  void CloseOffer(platform::Ref<platform::GameObject> panel);
  // Credits a bundle, in this order: no-angry boosters, second chances, candies, auto-serve
  // boosters, extra time, extra customers; the coins (bars refreshed, coin sound); the gems (bars
  // refreshed); the gem and coin particles; last the unlimited-energy minutes.
  void grantBundle(Bundle bundle);
  // A bundle button: grantBundle in a debug build; in a player's build nothing but the log line.
  void buyBundle(Bundle bundle);

  const BundleContents& contents(Bundle bundle) const {
    return bundle == Bundle::Golden ? goldenBundle : specialBundle;
  }

  std::string_view typeName() const override { return "SpecialOffer"; }
};
