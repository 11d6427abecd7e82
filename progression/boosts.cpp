/*
 * Holds the table of the five booster kinds and the behaviour of their buttons. A button's start()
 * reads the saved level and first-use marker to decide between the locked and unlocked state, and
 * a tap then deselects, explains, offers to buy or selects. Stock and selection live in the saved
 * integers named by the kind's row; the fields of Boosts are copies for display and have to be
 * read again after the store changes. The level start reads the selection flag written here.
 */
#include "progression/boosts.h"

#include <algorithm>
#include <string>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "progression/boosts_manager.h"

using C = GameConstants;
using platform::GameObject;

// The rows must stay in power-up order, because kind() indexes them directly. The table is a local
// static, so references and pointers to its rows stay valid for the rest of the run.
const std::array<BoosterKind, 5>& boosterKinds() {
  static const std::array<BoosterKind, 5> table = {{
      {0, 3, 15, &GameEconomy::priceOfNoAngryBoostPack, 35, C::numberOfCustomerBoosts,
       C::noAngryCustomer, C::noAngryCustomerBoostFirstUse, 17, C::noAngryBoosterTutorial,
       "no_angry_customer_booster"},
      {1, 2, 8, &GameEconomy::priceOfNoBurntBoostPack, 30, C::numberOfNoBurnBoosts, C::noBurnStove,
       C::noBurnBoostFirstUse, 10, C::noBurnBoosterTutorial, "no_burn_booster"},
      {2, 1, 7, &GameEconomy::priceOfInstantBoostPack, 25, C::numberOfInstantCookBoosts,
       C::instantCooking, C::instantCookBoostFirstUse, 9, C::instantCookBoosterTutorial,
       "instant_cook_booster"},
      {3, 4, 9, &GameEconomy::priceOfDoubeleCoinsBoostPack, 40, C::numberOfDoubleCoinsBoosts,
       C::doubleCoins, C::doubleCoinsBoostFirstUse, 11, C::doubleCoinBoosterTutorial,
       "double_coin_booster"},
      {4, 5, 17, &GameEconomy::priceOfAutoServeBoostPack, 35, C::numberOfAutoServeCustomerBoosts,
       C::autoServeCustomers, C::autoServeBoostFirstUse, 19, C::autoServeBoosterTutorial,
       "auto_serve_booster"},
  }};
  return table;
}

// For no angry, 15 + 2 gives "Unlocks at Level 17": the test is "above 15", so 16 levels must be
// done, and the next one played is 17. In each row this equals tutorialLevel.
std::string boosterUnlockMessage(const BoosterKind& kind) {
  return "Unlocks at Level " + std::to_string(kind.unlockedAbove + 2);
}

const BoosterKind* boosterKindByBoostNumber(int boostNumber) {
  for (const BoosterKind& kind : boosterKinds())
    if (kind.boostNumber == boostNumber) return &kind;
  return nullptr;
}

namespace {

// An absent object or a child index out of range is ignored, so a button without tick or badge
// still works.
void setChildShown(GameObject* o, size_t index, bool on) {
  if (o && index < o->childCount()) o->child(index)->setActive(on);
}

}  // namespace

// ---------------------------------------------------------------- Boosts

void Boosts::boostItemUnderUse() {
  // The disabled button is also the mark by which start() tells a booster in use from one that is
  // merely selected.
  if (auto* button = gameObject()->getComponent<platform::Button>()) button->setInteractable(false);
  boostItemCommon();
}

void Boosts::showRecomendIfNeeded(const std::string& levelNumber) {
  GameObject* badge = Recomended.get();
  if (!badge) return;
  // The whole text has to match an entry; with an empty list the badge is hidden.
  badge->setActive(std::find(recomendedLevels.begin(), recomendedLevels.end(), levelNumber) !=
                   recomendedLevels.end());
}

void Boosts::boostItemCommon() {
  isBuy = true;
  showTick(true);
}

void Boosts::unBoostItemCommon() {
  isBuy = false;
  showStock();
  showTick(false);
}

void Boosts::showStock() {
  if (auto* label = textForNumberOfBoosts.get())
    label->setText(numberOfBoostsAvailable == 0 ? "+" : std::to_string(numberOfBoostsAvailable));
}

// Tick and badge are opposites: a chosen button shows child 0 and hides child 1, and the other way
// round.
void Boosts::showTick(bool chosen) {
  setChildShown(gameObject(), 0, chosen);
  setChildShown(gameObject(), 1, !chosen);
}

// ---------------------------------------------------------------- the five kinds

void BoostOfKind::start() {
  if (auto* button = gameObject()->getComponent<platform::Button>()) {
    platform::Ref<BoostOfKind> self(this);
    button->addListener([self] {
      if (BoostOfKind* b = self.get()) b->clickOnBoost();
    });
  }

  // Locked buttons read their stock too, so the label is right before any look is chosen.
  updateBoosts();
  const BoosterKind& k = kind();
  // With unlockedAbove 8, a stored level of 8 keeps the button locked and 9 opens it.
  if (platform::prefs().getInt(C::levelNumber, 0) > k.unlockedAbove) {
    const StoredInt firstUse{k.firstUseKey, 0};
    // The first start that finds 0 writes 1 at once and makes the offer free; the next start reads
    // 1 and charges the price, whether or not the offer was taken.
    if (firstUse.get() == 0) {
      firstUse.set(1);
      isFirstTry = true;
    } else {
      isFirstTry = false;
    }
    unlockedLook();
  } else {
    unlocked = false;
  }
  priceOfBoost = GameEconomy::instance ? GameEconomy::instance->*k.gemPrice : k.defaultGemPrice;
  // Every booster is open on the event map, whatever the map levels done.
  const BoostsManager* panel = boostsManager.get();
  // This opens the kind without touching its first-use marker, so a kind opened only by the event
  // map keeps its free offer for when its level is reached.
  if (panel && panel->isevent) unlockedLook();
  // A level's buttons wait hidden in the pause dialog, so one can be put in use at the level start
  // before it starts: the set-up above showed its stock badge again; the in-use look stays.
  const auto* button = gameObject()->getComponent<platform::Button>();
  if (isBuy && button && !button->interactable()) boostItemUnderUse();
}

void BoostOfKind::unlockedLook() {
  if (auto* picture = gameObject()->getComponent<platform::Image>()) {
    picture->setColor(platform::Color::white());
    // The sprite is set before the native size, which is taken from the sprite. An empty
    // changeImage keeps the current picture.
    if (!changeImage.empty()) picture->setSprite(changeImage);
    picture->setNativeSize();
  }
  setChildShown(gameObject(), 1, true);
  unlocked = true;
}

void BoostOfKind::onEnable() {
  if (auto* picture = gameObject()->getComponent<platform::Image>()) picture->setNativeSize();
}

void BoostOfKind::clickOnBoost() {
  services::SoundManager::get().buttonSound(1);
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  // The stock is read again before the branches, since it may have changed in the store after the
  // button started.
  updateBoosts();
  BoostsManager* panel = boostsManager.get();
  // Selection is tested first, so a selected booster can be taken back whatever its stock or lock
  // state.
  if (isBuy) {
    unBoostItem();
  } else if (!unlocked) {
    if (panel) panel->showInformation(unlockReqString);
  } else if (numberOfBoostsAvailable <= 0) {
    if (panel) panel->clickOnBoosts(this, isFirstTry);
  } else {
    boostItem();
  }
  // The buttons of a level sit in its pause dialog: the game stays stopped there. The map keeps
  // its clock, which runs the energy countdown and the booster dialog's delayed tutorial step.
  if (panel && panel->inLevel()) engine().setTimeScale(0);
}

void BoostOfKind::boostItem() {
  // Only the flag is saved here. The stock is spent by activeAnyPowerUpAvailable(), which is why
  // deselecting has nothing to refund.
  StoredInt{kind().chosenKey, 0}.set(1);
  boostItemCommon();
}

void BoostOfKind::unBoostItem() {
  // The stock is read before unBoostItemCommon(), which writes it on the label.
  numberOfBoostsAvailable = AddingInt{kind().stockKey}.get();
  StoredInt{kind().chosenKey, 0}.set(0);
  unBoostItemCommon();
}

void BoostOfKind::updateBoosts() {
  numberOfBoostsAvailable = AddingInt{kind().stockKey}.get();
  showStock();
}
