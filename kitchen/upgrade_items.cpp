/*
 * Redraws an upgrade button for its locked, on-sale and complete states and passes a tap on to the
 * buy dialog. The refresh turns unlockedNumber into an index one lower, which picks both the
 * picture and the recommendation level. Helpers at the top tolerate empty references and short
 * picture lists, so a partly filled scene keeps its old look there. Locking hides parts that the
 * refresh shows again, so the two undo each other.
 */
#include "kitchen/upgrade_items.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::GameObject;

namespace {

// The look at `index` of a list of pictures, or nothing when the scene gave fewer.
const std::string* pictureAt(const std::vector<std::string>& pictures, int index) {
  // Step 0 yields index -1 in the refresh, so a negative index is an expected input and gives
  // nothing.
  if (index < 0 || size_t(index) >= pictures.size()) return nullptr;
  return &pictures[size_t(index)];
}

void setShown(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// For a reference to a component: the whole object carrying it is switched, not just the
// component, and an empty reference is skipped.
template <class T>
void setShown(const platform::Ref<T>& c, bool on) {
  if (auto* p = c.get()) p->gameObject()->setActive(on);
}

// Touches the direct children and leaves the parent's own active state alone, so a locked price
// panel can still show its look.
void showChildren(GameObject* parent, bool on) {
  if (!parent) return;
  for (size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setActive(on);
}

// The price panel's own picture takes look `index` of differentButtons.
void setPanelLook(const UpgradeItems& offer, int index) {
  GameObject* panel = offer.priceInfo.get();
  if (!panel) return;
  auto* image = panel->getComponent<platform::Image>();
  const std::string* look = pictureAt(offer.differentButtons, index);
  if (image && look) image->setSprite(*look);
}

}  // namespace

void UpgradeItems::lockUpgradeHandling() {
  setPanelLook(*this, 0);
  showChildren(priceInfo.get(), false);
  if (auto* picture = gameObject()->getComponent<platform::Image>()) picture->setEnabled(false);
  isUnlocked = false;
}

void UpgradeItems::upgradeClickedItem() {
  // The saved step is at most 2: a complete offer bought again stays complete.
  if (unlockedNumber >= 3) unlockedNumber = 2;
}

void UpgradeItems::changeStatusOfUpgradeItem(bool status) {
  // Has to run first: the concrete offer fills levelNumbersForUpgrade here, and the recommendation
  // test below reads it.
  levelNumberForRecommendation();

  setPanelLook(*this, 1);
  setShown(boxImage, false);
  showChildren(priceInfo.get(), true);
  auto* picture = gameObject()->getComponent<platform::Image>();
  if (picture) {
    picture->setEnabled(true);
    // Step 1 shows picture 0 and step 3 picture 2. With no picture for the step, the previous
    // sprite stays and the log names the offer.
    if (const std::string* step = pictureAt(upgradeImages, unlockedNumber - 1)) {
      picture->setSprite(*step);
    } else {
      platform::log("UpgradeItems " + gameObject()->name() + ": no picture for step " +
                    std::to_string(unlockedNumber));
    }
  }

  if (status) {
    recommendItem(false);
    setShown(priceInfo.get(), false);
    setShown(finishUpgradeImage, true);
    setShown(coinsInfoText, false);
    if (auto* button = gameObject()->getComponent<platform::Button>())
      button->setInteractable(false);
    isUpgradedComplete = true;
  } else {
    // With levels {5, 1000}, step 1 is recommended once the saved level reaches 5, while step 2
    // compares against 1000.
    const int index = unlockedNumber - 1;
    if (index >= 0 && size_t(index) < levelNumbersForUpgrade.size()) {
      if (platform::prefs().getInt(GameConstants::levelNumber, 0) >=
          levelNumbersForUpgrade[size_t(index)])
        recommendItem(true);
    }
    setShown(priceInfo.get(), true);
    if (auto* text = coinsInfoText.get()) {
      text->gameObject()->setActive(true);
      text->setText(std::to_string(priceOfUpgrade));
    }
    setShown(finishUpgradeImage, false);
    isUpgradedComplete = false;
  }

  // Comes after the sprite choice, because the native size is taken from the sprite now set.
  if (picture) picture->setNativeSize();
  // Handed over last, when the complete and recommendation flags already hold their values for
  // this refresh.
  services::UpgradeItemsManager::get().recommendOption(this);
}

void UpgradeItems::clickOnUpgrade() {
  services::SoundManager::get().buttonSound(1);
  // The map's upgrade tutorial runs while level 3 is the one being played.
  if (GameEconomy::instance && GameEconomy::instance->levelNumber == 3) {
    std::string step;
    if (KitchenKinds::isA(this, KitchenKinds::Table00PattyStoveUpgrade))
      step = "upgradeDialogueBtnTutorial";
    else if (KitchenKinds::isA(this, KitchenKinds::Table00BurgerPlateUpgrade))
      step = "upgradeDialogueBtnTutorial1";
    // Stays empty for other offers, which then go straight to the buy dialog.
    if (!step.empty()) {
      if (auto* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(step);
    }
  }
  services::LevelAndUpgradeManager::get().clickOnItemForUpgrade(this);
}

void UpgradeItems::recommendItem(bool shouldShow) {
  isRecommendationAvailable = shouldShow;
  // The flag above is set even when the offer has no first child or that child has no badge.
  GameObject* first = gameObject()->firstChild();
  if (GameObject* badge = first ? first->lastChild() : nullptr) badge->setActive(shouldShow);
}
