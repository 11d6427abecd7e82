/*
 * Runs the booster panel: it puts selected boosters in use at the level start, chooses which three
 * buttons suit a level's target, and sells boosters through the buy dialog. A sale spans several
 * calls: clickOnBoosts() stores the button, its number, the price and a pending flag, and
 * clickOnOkButton() later uses them to pay, add stock and select, or to lead to the shop. okStatus
 * and shouldTargetScreenShow carry the decision whether the target screen returns once a dialog
 * has closed.
 */
#include "progression/boosts_manager.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/tween.h"

using C = GameConstants;
using platform::GameObject;
using platform::Ref;

namespace {

using dialog_helpers::containerOf;

const AddingInt kGems{C::totalGems};

services::SoundManager& sound() {
  return services::SoundManager::get();
}

void setShown(const Ref<GameObject>& o, bool on) {
  if (GameObject* p = o.get()) p->setActive(on);
}

void setText(const Ref<platform::Text>& t, const std::string& value) {
  if (platform::Text* text = t.get()) text->setText(value);
}

std::string tr(std::string_view phrase) {
  return platform::localization().translate(phrase);
}

// The spend goes through the economy object when there is one, so that it keeps its copy of the
// balance; the key is the same either way.
void spendGems(int gems) {
  if (GameEconomy::instance)
    GameEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(gems);
  else
    kGems.subtract(gems);
}

// Parent and dialog shown, then the pop on real time.
void openDialog(const Ref<GameObject>& dialogue) {
  GameObject* dialog = dialogue.get();
  // A missing dialog is logged and skipped, so the caller goes on without it.
  if (!dialog) {
    platform::log("BoostsManager: a dialog missing from the scene was not opened");
    return;
  }
  dialog_helpers::showWithContainer(dialog);
  dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true);
}

}  // namespace

void BoostsManager::awake() {
  services::BoostsManager::install(this, *this);
  // clickOnBoosts() invokes this method by name after a delay, so the name has to be registered
  // first and must match that string.
  registerMethod("GetFreeBoosterTutorial", [this] { GetFreeBoosterTutorial(); });
}

// The linked screen wins over the global instance. Both may be absent, so callers test the result;
// inLevel() then answers false.
UI* BoostsManager::screen() const {
  return ui ? ui.get() : UI::instance.get();
}

bool BoostsManager::inLevel() const {
  const UI* s = screen();
  return s && s->isInTable;
}

// ---------------------------------------------------------------- the level start

void BoostsManager::activeAnyPowerUpAvailable() {
  // Without an economy object the level counts as 0, which is no kind's tutorialLevel, so boosters
  // are still used but no tutorial starts.
  const int played = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
  for (int n = 0; n < kKinds; ++n) {
    const Kind& kind = kinds()[size_t(n)];
    const StoredInt chosen{kind.chosenKey, 0};
    if (chosen.get() != 1) continue;
    // The flag is cleared before the stock is checked, so a choice lasts for one level start even
    // when it cannot be honoured.
    chosen.set(0);
    const AddingInt stock{kind.stockKey};
    // A choice is only made with a booster in stock; a flag left without one (an edited save)
    // must not hand out a free booster or drive the stock below 0.
    if (stock.get() <= 0) {
      platform::log("BoostsManager: booster " + std::to_string(n) +
                    " was chosen with none in stock; not used");
      continue;
    }
    stock.subtract(1);
    // The tutorial plays only when the booster is really used on its introducing level, for
    // example no burn on level 10.
    if (played == kind.tutorialLevel)
      startCoroutine(BoosterTutorial(std::string(kind.tutorialStep)));
    activePowerUp(n);
    services::Analytics::get().LogEvent(std::string(kind.analyticsEvent));
  }
}

void BoostsManager::activePowerUp(int powerUpNumber) {
  if (powerUpNumber < 0 || powerUpNumber >= kKinds) {
    platform::log("BoostsManager: no booster " + std::to_string(powerUpNumber));
    return;
  }
  const size_t n = size_t(powerUpNumber);
  // The status list is grown to match the places; entries already marked as taken keep their mark.
  if (positionStatus.size() < positions.size()) positionStatus.resize(positions.size(), false);
  size_t slot = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    // The first free place is taken: with place 0 occupied and place 1 free, slot becomes 1. Icons
    // thus line up in order of activation, not of kind.
    if (!positionStatus[i]) {
      slot = i;
      break;
    }
  }
  if (slot < positionStatus.size()) positionStatus[slot] = true;

  if (UI* s = screen()) s->activePowerUp(powerUpNumber);
  if (n < boosts.size())
    if (Boosts* button = boosts[n].get()) button->boostItemUnderUse();
  platform::Image* icon = n < powerUpImages.size() ? powerUpImages[n].get() : nullptr;
  if (icon) icon->gameObject()->setActive(true);
  sound().powerUpActiveSound(1);
  // With no places set up, this test fails and the icon stays where the scene put it.
  if (icon && slot < positions.size())
    if (GameObject* place = positions[slot].get())
      icon->gameObject()->setPosition(place->position());
}

// The step name is taken by value because the routine goes on after the caller's string is gone.
platform::Routine BoostsManager::BoosterTutorial(std::string boosterWork) {
  co_await platform::waitForSeconds(2.6);
  // The tutorial is looked up after the wait, so one that vanished or appeared during the 2.6
  // seconds is handled correctly.
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) co_return;
  tutorial->sendIDForTutorial(boosterWork);
  if (GameObject* frame = tutorial->bgForTutorial.get())
    if (auto* image = frame->getComponent<platform::Image>()) image->setRaycastTarget(true);
}

// ---------------------------------------------------------------- the buttons

void BoostsManager::updateBoosterText() {
  updateBoosts();
}

void BoostsManager::updateBoosts() {
  for (auto& b : boosts)
    if (Boosts* button = b.get()) button->updateBoosts();
}

void BoostsManager::showRecomendBoost(const std::string& levelNumber) {
  for (auto& b : boosts)
    if (Boosts* button = b.get()) button->showRecomendIfNeeded(levelNumber);
}

// Returns power-up numbers, best fit first. For targets 1 to 3 the list always ends up with three
// different kinds: those the goals call for, then fillers according to how many are still lacking.
// Other targets give an empty list, which hides all buttons.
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
      // Coins with side target 1 and no clock give 3, 0 and then 4; coins alone give 3, 0, 1. With
      // a food goal and the clock, 3, 1, 2 is already full and gets no filler.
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
      // Dishes with side target 1 give 2, 0, 3; without a side target they give 2, 1, 3.
      if (chosen.size() == 2) {
        chosen.push_back(3);
      } else if (chosen.size() == 1) {
        chosen.push_back(1);
        chosen.push_back(3);
      }
      break;
    case 3:  // likes
      // Kind 0 is always in this list, so side target 1 needs no branch of its own; adding it
      // would show the same button twice.
      chosen.push_back(0);
      if (keepsFood) chosen.push_back(1);
      if (targetTime) chosen.push_back(2);
      // Likes with a food goal but no clock give 0, 1, 3; likes with the clock alone give 0, 2, 3.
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
  // All buttons are hidden first, so none remains from an earlier target.
  for (auto& b : boosts)
    if (Boosts* button = b.get()) button->gameObject()->setActive(false);
  for (size_t j = 0; j < boostersToShow.size(); ++j) {
    Boosts* button = boostersToShow[j].get();
    // An empty entry still uses up its index, so the buttons after it keep their own places.
    if (!button) continue;
    button->gameObject()->setActive(true);
    if (j < BoostPositions.size())
      if (GameObject* place = BoostPositions[j].get())
        button->gameObject()->setPosition(place->position());
  }
}

// ---------------------------------------------------------------- the buy dialog

void BoostsManager::clickOnBoosts(Ref<Boosts> boostItem, bool isFirstTry) {
  Boosts* button = boostItem.get();
  if (!button) return;
  if (UI* s = screen()) s->hideTargetScreen();
  boostedItem = boostItem;
  boostNumberSelected = button->boostNumber;
  isPurchasePending = true;

  if (isFirstTry) {
    setShown(getFreeButton, true);
    // Runs through the method registered in awake(); the delay lets the dialog open before the
    // tutorial points at the free button.
    invoke("GetFreeBoosterTutorial", 0.4);
    okStatus = 1;
    // A price of 0 passes the gem check in clickOnOkButton() and skips the spending there.
    boostsReqCoins = 0;
  } else {
    boostsReqCoins = button->priceOfBoost;
    setText(priceText, std::to_string(boostsReqCoins));
    const int gems = kGems.get();
    if (gems < boostsReqCoins) {
      if (platform::Text* statement = textForStatment.get())
        statement->setPhrase(button->textForStatemt, button->textForStatemt);
      // With a price of 35 and 20 gems, 15 more are needed. Having exactly 35 is enough, since the
      // test is "less than".
      moreGemsRequired = boostsReqCoins - gems;
      setText(textOfInformation, tr("Need") + " " + std::to_string(moreGemsRequired));
      setText(moreTxt, " " + tr("More"));
      setShown(moreGemsRequiredObject, true);
      setShown(buyGemsButton, true);
      setShown(buyBoostShopButton, false);
      // 2 keeps the target screen hidden when the dialog closes, because the shop comes next.
      okStatus = 2;
    } else {
      okStatus = 1;
      setText(textOfInformation, "");
      setText(moreTxt, "");
      if (platform::Text* price = priceText.get()) price->gameObject()->setActive(true);
      setShown(moreGemsRequiredObject, false);
      setShown(buyGemsButton, false);
      setShown(buyBoostShopButton, true);
    }
    setShown(getFreeButton, false);
  }

  setShown(dialogueInformationPart, true);
  GameObject* dialog = bootsDialogue.get();
  if (!dialog) {
    platform::log("BoostsManager: no booster dialog in the scene");
    return;
  }
  dialog_helpers::showWithContainer(dialog);
  dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true);
  // The same pop once more at once: it restarts the one just begun.
  ShowBoostDialogueAfterDelay();
}

void BoostsManager::ShowBoostDialogueAfterDelay() {
  if (GameObject* dialog = bootsDialogue.get())
    dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true);
}

void BoostsManager::GetFreeBoosterTutorial() {
  if (Tutorial* tutorial = Tutorial::instance.get())
    tutorial->sendIDForTutorial(std::string(C::getFreeBoosterTutorialForMap));
}

void BoostsManager::showInformation(const std::string& unlockReqString) {
  // 1 makes the closing of this message bring back the target screen that is hidden on the next
  // line.
  okStatus = 1;
  if (UI* s = screen()) s->hideTargetScreen();
  if (platform::Text* text = informationOfunlockItem.get())
    text->setPhrase(unlockReqString, unlockReqString);
  openDialog(dialogueInformation);
}

// Closes the dialog first and then settles the purchase. The closing callback runs later and reads
// okStatus, so it does not depend on the branch taken below.
void BoostsManager::clickOnOkButton() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  if (inLevel()) engine().setTimeScale(0);
  clickOnCrossButtn(bootsDialogue);

  if (!isPurchasePending) {
    platform::log("BoostsManager: no booster waits to be bought");
    return;
  }
  // The balance is read again instead of trusting the one seen when the dialog opened.
  // isPurchasePending stays true on this branch, so the same offer can still be confirmed after a
  // visit to the shop.
  if (kGems.get() < boostsReqCoins) {
    Ref<BoostsManager> self(this);
    GameObject* part = dialogueInformationPart.get();
    auto toShop = [self] {
      BoostsManager* panel = self.get();
      if (!panel) return;
      if (GameObject* dialog = panel->bootsDialogue.get())
        if (GameObject* box = containerOf(dialog)) box->setActive(false);
      services::Shop::get().clickOnEnableMode(3);
      if (UI* s = panel->screen()) s->openShopDialogue(panel->bootsDialogue);
    };
    if (part) {
      // Scaling to 1 serves as a timer: the shop opens 0.4 seconds later, on real time because a
      // level has its time scale at 0. Without the part the shop opens at once.
      engine().tweens().scale(part, 1.0f, 0.4).setRealTime(true).onComplete(toShop);
    } else {
      toShop();
    }
    return;
  }

  // Cleared before paying, so a second tap while the dialog is still closing finds nothing pending
  // and cannot charge twice.
  isPurchasePending = false;
  if (boostsReqCoins > 0) spendGems(boostsReqCoins);
  increaseBoostNumber();
  if (UI* s = screen()) s->showGems();
  sound().powerUpActiveSound(1);
  // The booster just bought is selected straight away. This comes after the stock change, because
  // the level start drops a selection that has no stock behind it.
  if (Boosts* button = boostedItem.get()) button->boostItem();
}

void BoostsManager::increaseBoostNumber() {
  // The sale counts kinds by boostNumber, not by row: 3 is no angry, which is row 0. An unknown
  // number is logged and changes no stock.
  if (const Kind* kind = boosterKindByBoostNumber(boostNumberSelected))
    AddingInt{kind->stockKey}.set(1);
  else
    platform::log("BoostsManager: no booster counts as " + std::to_string(boostNumberSelected));
}

void BoostsManager::clickOnCrossButtn(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popDownSound(1);
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  Ref<BoostsManager> self(this);
  // Hiding waits in the callback so that the closing pop can be seen. Panel and dialog are held as
  // Refs and tested again, as either may be gone by then.
  dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true, [self, dialogue] {
    BoostsManager* panel = self.get();
    GameObject* d = dialogue.get();
    if (!panel || !d) return;
    dialog_helpers::hideWithContainer(d);
    setShown(panel->getFreeButton, false);
    if (platform::Text* price = panel->priceText.get()) price->gameObject()->setActive(false);
    // Either reason brings the target screen back. The request flag is cleared here so that it
    // counts for one closing only.
    if (panel->okStatus == 1 || panel->shouldTargetScreenShow) {
      panel->shouldTargetScreenShow = false;
      if (UI* s = panel->screen()) s->showTargetScreen();
    }
  });
}

void BoostsManager::clickOnCrossButtonOfBoost() {
  // Set before the closing starts, so the callback finds it. It overrides an okStatus of 2: a
  // player who declines to buy gems returns to the target screen.
  shouldTargetScreenShow = true;
  clickOnCrossButtn(bootsDialogue);
}
