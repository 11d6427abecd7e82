#include "progression/no_angry_customer_boost.h"

#include <string>

#include "data/game_constants.h"
#include "data/pref_property.h"

namespace {

void setChildShown(platform::GameObject* o, size_t index, bool on) {
  if (o && index < o->childCount()) o->child(index)->setActive(on);
}

const StoredInt kNoAngryChosen{GameConstants::noAngryCustomer, 0};
const AddingInt kNoAngryStock{GameConstants::numberOfCustomerBoosts};

}  // namespace

void Boosts::boostItemUnderUse() {
  if (auto* button = gameObject()->getComponent<platform::Button>()) button->setInteractable(false);
  isBuy = true;
  showTick(true);
}

void Boosts::showStock() {
  if (auto* label = textForNumberOfBoosts.get())
    label->setText(numberOfBoostsAvailable == 0 ? "+" : std::to_string(numberOfBoostsAvailable));
}

void Boosts::showTick(bool chosen) {
  setChildShown(gameObject(), 0, chosen);
  setChildShown(gameObject(), 1, !chosen);
}

void NoAngryCustomerBoost::boostItem() {
  kNoAngryChosen.set(1);
  isBuy = true;
  showTick(true);
}

void NoAngryCustomerBoost::unBoostItem() {
  numberOfBoostsAvailable = kNoAngryStock.get();
  kNoAngryChosen.set(0);
  isBuy = false;
  showStock();
  showTick(false);
}

void NoAngryCustomerBoost::updateBoosts() {
  numberOfBoostsAvailable = kNoAngryStock.get();
  showStock();
}
