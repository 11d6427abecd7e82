#pragma once
// NoAngryCustomerBoost: the no-angry-customer booster button (power-up 0). Choosing it stores
// "isAutoOnOfCustomer" as 1, un-choosing it as 0; the level start uses the booster and clears the
// flag (BoostsManager::activeAnyPowerUpAvailable). While the flag is 1 the customer pool reports no
// waiting customer to the rescue items. Everything else it shares with the other kinds
// (progression/boosts.h).
#include <string_view>

#include "progression/boosts.h"

class NoAngryCustomerBoost : public BoostOfKind {
 public:
  NoAngryCustomerBoost() : BoostOfKind(0) {}
  std::string_view typeName() const override { return "NoAngryCustomerBoost"; }
};
