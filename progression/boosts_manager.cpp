#include "progression/boosts_manager.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/log.h"

using C = GameConstants;
using platform::GameObject;

const std::array<BoostsManager::Kind, BoostsManager::kKinds>& BoostsManager::kinds() {
  static const std::array<Kind, kKinds> table = {{
      {C::noAngryCustomer, C::numberOfCustomerBoosts, 17, C::noAngryBoosterTutorial,
       "no_angry_customer_booster"},
      {C::noBurnStove, C::numberOfNoBurnBoosts, 10, C::noBurnBoosterTutorial, "no_burn_booster"},
      {C::instantCooking, C::numberOfInstantCookBoosts, 9, C::instantCookBoosterTutorial,
       "instant_cook_booster"},
      {C::doubleCoins, C::numberOfDoubleCoinsBoosts, 11, C::doubleCoinBoosterTutorial,
       "double_coin_booster"},
      {C::autoServeCustomers, C::numberOfAutoServeCustomerBoosts, 19, C::autoServeBoosterTutorial,
       "auto_serve_booster"},
  }};
  return table;
}

void BoostsManager::awake() {
  services::BoostsManager::install(this, *this);
}

void BoostsManager::activeAnyPowerUpAvailable() {
  const int played = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
  for (int n = 0; n < kKinds; ++n) {
    const Kind& kind = kinds()[size_t(n)];
    const StoredInt chosen{kind.chosenKey, 0};
    if (chosen.get() != 1) continue;
    chosen.set(0);
    const AddingInt stock{kind.stockKey};
    // A choice is only made with a booster in stock; a flag left without one (a stock spent
    // elsewhere, an edited save) must not hand out a free booster or drive the stock below 0.
    if (stock.get() <= 0) {
      platform::log("BoostsManager: booster " + std::to_string(n) +
                    " was chosen with none in stock; not used");
      continue;
    }
    stock.subtract(1);
    if (played == kind.tutorialLevel)
      startCoroutine(BoosterTutorial(std::string(kind.tutorialStep)));
    services::Analytics::get().LogEvent(std::string(kind.analyticsEvent));
    activePowerUp(n);
  }
}

void BoostsManager::activePowerUp(int powerUpNumber) {
  if (powerUpNumber < 0 || powerUpNumber >= kKinds) {
    platform::log("BoostsManager: no booster " + std::to_string(powerUpNumber));
    return;
  }
  const size_t n = size_t(powerUpNumber);
  if (positionStatus.size() < positions.size()) positionStatus.resize(positions.size(), false);
  size_t slot = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (!positionStatus[i]) {
      slot = i;
      break;
    }
  }
  if (slot < positionStatus.size()) positionStatus[slot] = true;

  if (UI* screen = ui ? ui.get() : UI::instance.get()) screen->activePowerUp(powerUpNumber);
  if (n < boosts.size())
    if (Boosts* button = boosts[n].get()) button->boostItemUnderUse();
  if (n < powerUpImages.size()) {
    if (platform::Image* icon = powerUpImages[n].get()) {
      icon->gameObject()->setActive(true);
      if (slot < positions.size())
        if (GameObject* place = positions[slot].get())
          icon->gameObject()->setPosition(place->position());
    }
  }
}

void BoostsManager::updateBoosterText() {
  for (auto& b : boosts)
    if (Boosts* button = b.get()) button->updateBoosts();
}

std::vector<int> BoostsManager::boostersFor(int TargetNumber, int SideTarget, bool targetTime) {
  const bool keepsFood = SideTarget == 2 || SideTarget == 3;  // nothing burnt or thrown away
  std::vector<int> chosen;
  switch (TargetNumber) {
    case 1:  // coins
      chosen.push_back(3);
      if (keepsFood)
        chosen.push_back(1);
      else if (SideTarget == 1)
        chosen.push_back(0);
      if (targetTime) chosen.push_back(2);
      if (chosen.size() == 2) {
        chosen.push_back(4);
      } else if (chosen.size() == 1) {
        chosen.push_back(0);
        chosen.push_back(1);
      }
      break;
    case 2:  // dishes; the clock plays no part
      chosen.push_back(2);
      if (keepsFood)
        chosen.push_back(1);
      else if (SideTarget == 1)
        chosen.push_back(0);
      if (chosen.size() == 2) {
        chosen.push_back(3);
      } else if (chosen.size() == 1) {
        chosen.push_back(1);
        chosen.push_back(3);
      }
      break;
    case 3:  // likes
      chosen.push_back(0);
      if (keepsFood) chosen.push_back(1);
      if (targetTime) chosen.push_back(2);
      if (chosen.size() == 2) {
        chosen.push_back(3);
      } else if (chosen.size() == 1) {
        chosen.push_back(2);
        chosen.push_back(3);
      }
      break;
    default:
      break;
  }
  return chosen;
}

void BoostsManager::CalculateBoostersRequired(int TargetNumber, int SideTarget, bool targetTime) {
  boostersToShow.clear();
  for (int n : boostersFor(TargetNumber, SideTarget, targetTime))
    if (size_t(n) < boosts.size()) boostersToShow.push_back(boosts[size_t(n)]);
  for (auto& b : boosts)
    if (Boosts* button = b.get()) button->gameObject()->setActive(false);
  for (size_t j = 0; j < boostersToShow.size(); ++j) {
    Boosts* button = boostersToShow[j].get();
    if (!button) continue;
    button->gameObject()->setActive(true);
    if (j < BoostPositions.size())
      if (GameObject* place = BoostPositions[j].get())
        button->gameObject()->setPosition(place->position());
  }
}

platform::Routine BoostsManager::BoosterTutorial(std::string boosterWork) {
  co_await platform::waitForSeconds(2.6);
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) co_return;
  tutorial->sendIDForTutorial(boosterWork);
  if (GameObject* frame = tutorial->bgForTutorial.get())
    if (auto* image = frame->getComponent<platform::Image>()) image->setRaycastTarget(true);
}
