#pragma once
// BoostsManager: the booster panel of a scene (the map, the event map and every restaurant).
//
// On the target screen it shows the three boosters suited to the level and runs the buy dialog of
// a booster without stock (the first one of each kind free, then a gem price; short of gems, the
// shop's booster page). In a level it uses the boosters chosen on the map when the level starts
// and switches each one on in the kitchen. The kitchen reaches it through services::BoostsManager
// (UI::activeAnyPowerUpAvailable at the level start, UI::updateBoosterText after a purchase,
// Level::selectLevel for the target screen's choice).
//
// The five kinds and their saved keys: progression/boosts.h. Each kind also has its introduction
// level, where its tutorial step shows 2.6 s (game time) after the level start, and the analytics
// event reported when it is used.
//
// Dialogs lie under a parent container and pop on real time (1.2 in 0.2 s, then 1 in 0.2 s); the
// game may be stopped behind them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/boosts.h"
#include "progression/no_angry_customer_boost.h"

class BoostsManager : public platform::Component, public services::BoostsManager {
 public:
  using Kind = BoosterKind;
  static constexpr int kKinds = 5;
  static const std::array<Kind, kKinds>& kinds() { return boosterKinds(); }

  // ---- Designer values.
  platform::Ref<UI> ui;                       // the scene's interface; empty: UI::instance
  std::vector<platform::Ref<Boosts>> boosts;  // the five buttons, by power-up number
  bool isevent = false;                       // the scene is the event map
  // The buy dialog and its parts; dialogueInformation is the locked-booster message.
  platform::Ref<platform::GameObject> bootsDialogue;
  platform::Ref<platform::GameObject> dialogueInformationPart;
  platform::Ref<platform::GameObject> dialogueInformation;
  platform::Ref<platform::GameObject> moreGemsRequiredObject;  // "Need N More" with its gem icon
  platform::Ref<platform::GameObject> buyGemsButton;           // short of gems: to the shop
  platform::Ref<platform::GameObject> buyBoostShopButton;      // the gem purchase
  platform::Ref<platform::GameObject> getFreeButton;           // the free first purchase
  platform::Ref<platform::Text> textForStatment;               // the kind's description
  platform::Ref<platform::Text> textOfInformation;             // "Need" + the gems missing
  platform::Ref<platform::Text> moreTxt;                       // "More"
  platform::Ref<platform::Text> informationOfunlockItem;       // when the kind unlocks
  platform::Ref<platform::Text> priceText;                     // the gem price
  // The head-up display: the icon of each active booster (by power-up number) and the slots the
  // icons move to, taken in order.
  std::vector<platform::Ref<platform::Image>> powerUpImages;
  std::vector<platform::Ref<platform::GameObject>> positions;
  // The three places of the offered boosters on the target screen.
  std::vector<platform::Ref<platform::GameObject>> BoostPositions;

  // ---- Run state.
  platform::Ref<Boosts> boostedItem;    // the button of the booster in the dialog
  int boostsReqCoins = 0;               // its gem price (0 when free)
  int moreGemsRequired = 0;             // gems missing
  int okStatus = 0;                     // 1 the dialog may be confirmed, 2 gems are short
  bool shouldTargetScreenShow = false;  // reopen the target screen when the dialog closes
  int boostNumberSelected = 0;          // boostNumber of the booster in the dialog
  // The dialog's booster can still be bought: set when the dialog opens, cleared by the purchase,
  // so that a second tap while the dialog closes neither charges twice nor gives a second free
  // booster. A trip to the shop for gems keeps it, so the dialog works again on the way back.
  bool isPurchasePending = false;
  std::vector<bool> positionStatus;                   // which slots of `positions` are taken
  std::vector<platform::Ref<Boosts>> boostersToShow;  // the offered boosters, in order

  // Installs itself as services::BoostsManager; registers the delayed call
  // "GetFreeBoosterTutorial".
  void awake() override;

  // ---- services::BoostsManager
  // The level start: for each kind in power-up order whose chosen flag is 1: the flag is cleared,
  // one booster of the kind is spent, its tutorial step is set up when the played level
  // (GameEconomy::levelNumber) is its introduction level, activePowerUp(kind), then its analytics
  // event. Flags other than 1 are left alone. A flag with no booster in stock is cleared without
  // switching anything on (logged).
  void activeAnyPowerUpAvailable() override;
  // Takes the first free slot (all taken: slot 0), switches the booster on in the kitchen through
  // the interface's activePowerUp, puts its button in use, shows its icon on the slot and plays the
  // power-up sound. A number outside 0..4 is logged and ignored.
  void activePowerUp(int powerUpNumber) override;
  // Every button reads its stock again (the shop and the rewards call this after adding some).
  void updateBoosterText() override;
  // The target screen's offer for a level with task TargetNumber (1 coins, 2 dishes, 3 likes),
  // side target SideTarget (0 to 3) and a clock or not: all five buttons hidden, then the chosen
  // ones shown in order, the j-th at BoostPositions[j]. Any other task shows none.
  void CalculateBoostersRequired(int TargetNumber, int SideTarget, bool targetTime) override;

  // The boosters the target screen offers, in order (power-up numbers).
  static std::vector<int> boostersFor(int TargetNumber, int SideTarget, bool targetTime);

  // Every button reads its stock again.
  void updateBoosts();
  // Every button shows its recommended badge when `levelNumber` ("12-2") is one of its levels.
  void showRecomendBoost(const std::string& levelNumber);

  // ---- The buy dialog.
  // Opens it for a booster without stock: the target screen closes; a first try offers "Get Free"
  // (its tutorial step 0.4 s later); otherwise the gem price, and when the gems held are fewer the
  // kind's description, "Need" N "More" and the button to the shop.
  void clickOnBoosts(platform::Ref<Boosts> boostItem, bool isFirstTry);
  // The locked-booster message (the phrase unlockReqString); the target screen closes meanwhile.
  void showInformation(const std::string& unlockReqString);
  // The dialog's buy, get-free and buy-gems buttons. The dialog closes; short of gems the shop
  // opens on its booster page and comes back to the dialog; otherwise the price is taken (nothing
  // when free), one booster added to the stock, the gem bar refreshed, the power-up sound played
  // and the booster selected.
  void clickOnOkButton();
  // Button and pop-down sounds, the dialog pops and hides with its parent (and the get-free button
  // and the price); the target screen comes back when the dialog could be confirmed or the cross
  // asked for it.
  void clickOnCrossButtn(platform::Ref<platform::GameObject> dialogue);
  // The buy dialog's cross: closes it and brings the target screen back.
  void clickOnCrossButtonOfBoost();
  // One more of the dialog's kind in stock (by boostNumberSelected; an unknown number adds
  // nothing).
  void increaseBoostNumber();
  // The map's tutorial step "getFreeBoosterTutorialForMap".
  void GetFreeBoosterTutorial();
  // Pops the buy dialog.
  void ShowBoostDialogueAfterDelay();

  // After 2.6 s of game time: the tutorial step goes to Tutorial::instance and its highlight
  // frame takes taps.
  platform::Routine BoosterTutorial(std::string boosterWork);

  // The scene's interface (ui, else UI::instance), or null.
  UI* screen() const;
  // Whether the scene is a level (its interface is the in-level one).
  bool inLevel() const;

  std::string_view typeName() const override { return "BoostsManager"; }
};
