#pragma once
// BoostsManager: the booster panel of a scene (the map, the event map and every restaurant).
//
// On the target screen it shows the three boosters suited to the level; in a level it uses the
// boosters chosen on the map when the level starts and switches each one on in the kitchen. The
// kitchen reaches it through services::BoostsManager (UI::activeAnyPowerUpAvailable at the level
// start, UI::updateBoosterText after a purchase, Level::selectLevel for the target screen's
// choice).
//
// The five kinds, by power-up number (also the index in `boosts` and `powerUpImages`, and what
// Table::activePowerUp switches on):
//
// | # | booster          | chosen flag            | stock                                  |
// |---|------------------|------------------------|----------------------------------------|
// | 0 | no angry customer| "isAutoOnOfCustomer"   | "TotalNumberOFCustomersBoosts"         |
// | 1 | no burning       | "isAutoOnOfStove"      | "TotalNumberOFNoBurnBoosts"            |
// | 2 | instant cooking  | "isInstantCookingOn"   | "TotalNumberOFInstantBoosts"           |
// | 3 | double coins     | "isDoubleCoinsOn"      | "TotalNumberOFDoubleCoinsBoosts"       |
// | 4 | auto serve       | "autoServeCustomersOn" | "TotalNumberOFAutoServeCustomerBoosts" |
//
// Each kind also has its introduction level, where its tutorial step shows 2.6 s (game time) after
// the level start, and the analytics event reported when it is used (kinds()).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/no_angry_customer_boost.h"

class BoostsManager : public platform::Component, public services::BoostsManager {
 public:
  struct Kind {
    std::string_view chosenKey;       // 1 from the choice on the map until the level start
    std::string_view stockKey;        // boosters of this kind held
    int tutorialLevel;                // the played level that introduces the kind
    std::string_view tutorialStep;    // its tutorial step there
    std::string_view analyticsEvent;  // reported, without parameters, when one is used
  };
  static constexpr int kKinds = 5;
  static const std::array<Kind, kKinds>& kinds();

  // ---- Designer values.
  platform::Ref<UI> ui;                       // the scene's interface; empty: UI::instance
  std::vector<platform::Ref<Boosts>> boosts;  // the five buttons, by power-up number
  bool isevent = false;                       // the scene is the event map
  // The head-up display: the icon of each active booster (by power-up number) and the slots the
  // icons move to, taken in order.
  std::vector<platform::Ref<platform::Image>> powerUpImages;
  std::vector<platform::Ref<platform::GameObject>> positions;
  // The three places of the offered boosters on the target screen.
  std::vector<platform::Ref<platform::GameObject>> BoostPositions;

  // ---- Run state.
  std::vector<bool> positionStatus;                   // which slots of `positions` are taken
  std::vector<platform::Ref<Boosts>> boostersToShow;  // the offered boosters, in order

  void awake() override;  // installs itself as services::BoostsManager

  // ---- services::BoostsManager
  // The level start: for each kind in power-up order whose chosen flag is 1: the flag is cleared,
  // one booster of the kind is spent, its tutorial step is set up when the played level
  // (GameEconomy::levelNumber) is its introduction level, its analytics event is reported, then
  // activePowerUp(kind). Flags other than 1 are left alone. A flag with no booster in stock is
  // cleared without switching anything on (logged).
  void activeAnyPowerUpAvailable() override;
  // Takes the first free slot (all taken: slot 0), switches the booster on in the kitchen through
  // the interface's activePowerUp, puts its button in use and shows its icon on the slot. A number
  // outside 0..4 is logged and ignored.
  void activePowerUp(int powerUpNumber) override;
  // Every button reads its stock again.
  void updateBoosterText() override;
  // The target screen's offer for a level with task TargetNumber (1 coins, 2 dishes, 3 likes),
  // side target SideTarget (0 to 3) and a clock or not: all five buttons hidden, then the chosen
  // ones shown in order, the j-th at BoostPositions[j]. Any other task shows none.
  void CalculateBoostersRequired(int TargetNumber, int SideTarget, bool targetTime) override;

  // The boosters the target screen offers, in order (power-up numbers).
  static std::vector<int> boostersFor(int TargetNumber, int SideTarget, bool targetTime);

  // After 2.6 s of game time: the tutorial step goes to Tutorial::instance and its highlight
  // frame takes taps.
  platform::Routine BoosterTutorial(std::string boosterWork);

  std::string_view typeName() const override { return "BoostsManager"; }
};
