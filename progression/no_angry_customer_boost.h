#pragma once
// The booster buttons of the target screen and the level's head-up display.
//
// Boosts is the base of the five buttons (one class per kind); the button's first child is the
// "selected" tick, its second child the stock badge. The panel (BoostsManager) refreshes the
// buttons' counts, shows the ones the target screen offers and marks a booster in use once the
// level has switched it on.
//
// NoAngryCustomerBoost is the no-angry-customer booster (power-up 0). Choosing it stores
// "isAutoOnOfCustomer" as 1, un-choosing it as 0; the level start uses the booster and clears the
// flag (BoostsManager::activeAnyPowerUpAvailable). While the flag is 1 the customer pool reports
// no waiting customer to the rescue items.
#include <string_view>

#include "platform/object.h"
#include "platform/ui.h"

class Boosts : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<platform::Text> textForNumberOfBoosts;  // the stock label

  // ---- Run state.
  int numberOfBoostsAvailable = 0;  // the stock last read
  bool isBuy = false;               // chosen for the next level, or in use in this one

  // ---- Virtual operations; the kinds fill the first three.
  virtual void boostItem() {}
  virtual void unBoostItem() {}
  virtual void updateBoosts() {}
  // In use in the level: the button takes no more choices, isBuy, tick shown, badge hidden.
  virtual void boostItemUnderUse();

  std::string_view typeName() const override { return "Boosts"; }

 protected:
  // The label shows the stock, or "+" when there is none to choose (the buy offer).
  void showStock();
  void showTick(bool chosen);
};

class NoAngryCustomerBoost : public Boosts {
 public:
  // "isAutoOnOfCustomer" = 1, isBuy, tick shown, badge hidden.
  void boostItem() override;
  // Stock read again, "isAutoOnOfCustomer" = 0, isBuy cleared, label = stock, tick hidden, badge
  // shown.
  void unBoostItem() override;
  // Reads the stock "TotalNumberOFCustomersBoosts" into numberOfBoostsAvailable and the label.
  void updateBoosts() override;

  std::string_view typeName() const override { return "NoAngryCustomerBoost"; }
};
