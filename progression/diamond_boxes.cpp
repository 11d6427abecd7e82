/*
 * Takes a reward box from locked to claimed and runs the dialog and gem flight of its payout.
 * Shortly after the map starts, the manager goes through its boxes and unlocks those with enough
 * keys; a tap then puts the box in ldb, and both kinds of claim work on that one reference. The
 * claim mark is saved in the preferences, while the unlocked state is worked out again on each
 * visit. A claim pays first and marks the box right after.
 */
#include "progression/diamond_boxes.h"

#include <algorithm>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/level_manager.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "progression/energy_handler.h"

using platform::GameObject;
using platform::Ref;
using C = GameConstants;

namespace {

constexpr const char* kUnlockBoxes = "UnlockBoxes";
constexpr const char* kPlayAnimation = "PalyAnimation";

void show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

// ================================================================ LevelDiamondBox

void LevelDiamondBox::start() {
  if (isBoxOpen() == 1) HideBox();
  // The listener holds a reference instead of a bare pointer, so a tap after the box is gone finds
  // null and does nothing.
  Ref<LevelDiamondBox> self(this);
  if (platform::Button* b = boxButton.get())
    b->addListener([self] {
      if (LevelDiamondBox* box = self.get()) box->ShowGemBox();
    });
}

// Without a manager the key is the level map's. A box for 12 keys uses "isBoxOpen12" there and
// "isBoxOpenEventTable12" on the event map, so changing boxUnlockKey also changes which claim mark
// is read, and two boxes on one map need different values.
std::string LevelDiamondBox::openKey() const {
  const DiamondBoxManager* manager = diamondBoxManager.get();
  const bool eventMap = manager && manager->isEventMap();
  return std::string(kOpenKey) + (eventMap ? std::string(C::events) : std::string()) +
         std::to_string(boxUnlockKey);
}

int LevelDiamondBox::isBoxOpen() const {
  return platform::prefs().getInt(openKey(), 0);
}

// Reaching the number exactly is enough, and the keys are only compared here, not spent, so one
// total can unlock several boxes.
bool LevelDiamondBox::CanEnableBox() const {
  const DiamondBoxManager* manager = diamondBoxManager.get();
  return manager && manager->keyCount() >= boxUnlockKey && isBoxOpen() != 1;
}

void LevelDiamondBox::ShowKeyStatus() {
  const DiamondBoxManager* manager = diamondBoxManager.get();
  if (platform::Text* t = keyStatus.get())
    t->setText(std::to_string(manager ? manager->keyCount() : 0) + "/" +
               std::to_string(boxUnlockKey));
}

void LevelDiamondBox::SeTIntreactableTrue() {
  // ShowGemBox() and payableBox() test this flag; the picture, button and text only follow it.
  unlocked_ = true;
  if (auto* picture = gameObject()->getComponent<platform::Image>()) picture->setAlpha(1);
  if (platform::Button* b = boxButton.get()) b->setInteractable(true);
  if (platform::Text* t = keyStatus.get()) t->setText(std::string(kClaimText));
}

void LevelDiamondBox::HideBox() {
  gameObject()->setActive(false);
}

void LevelDiamondBox::BoxIsShown() {
  platform::prefs().setInt(openKey(), 1);
  HideBox();
}

void LevelDiamondBox::ShowGemBox() {
  DiamondBoxManager* manager = diamondBoxManager.get();
  if (!manager || !unlocked_ || isBoxOpen() == 1) return;
  manager->ldb = this;
  manager->ShowDialougBox();
}

// ================================================================ Diamonds

void Diamonds::onEnable() {
  stopCoroutine(flight_);
  flight_ = startCoroutine(fly());
}

platform::Routine Diamonds::fly() {
  GameObject& gem = *gameObject();
  if (GameObject* from = startPositino.get()) gem.setPosition(from->position());
  co_await platform::waitForSeconds(platform::random().range(kShortestDelay, kLongestDelay));
  // Read after the wait, because the target may have gone meanwhile; a gem without one is hidden
  // at once.
  GameObject* to = targetPosition.get();
  if (!to) {
    gem.setActive(false);
    co_return;
  }
  Ref<GameObject> self(&gem);
  engine().tweens().move(&gem, to->position(), kFlightSeconds).onComplete([self] {
    if (GameObject* g = self.get()) g->setActive(false);
  });
}

// ================================================================ DiamondBoxManager

void DiamondBoxManager::awake() {
  registerMethod(kUnlockBoxes, [this] { UnlockBoxes(); });
  registerMethod(kPlayAnimation, [this] { PalyAnimation(); });
}

void DiamondBoxManager::start() {
  invoke(kUnlockBoxes, kUnlockDelay);
}

// A missing map object counts as the level map; only a map whose level list is empty is the event
// map.
bool DiamondBoxManager::isEventMap() const {
  const LevelManager* map = levelManager.get();
  return map && map->level.empty();
}

int DiamondBoxManager::keyCount() const {
  if (!isEventMap()) return platform::prefs().getInt(C::keyValue, 0);
  return platform::prefs().getInt(std::string(C::eventLettersValue) + std::string(C::events), 0);
}

void DiamondBoxManager::UnlockBoxes() {
  for (const Ref<LevelDiamondBox>& ref : _levelGemBoxes) {
    LevelDiamondBox* box = ref.get();
    if (!box || box->isBoxOpen() == 1) continue;
    // The status is written before the unlock because unlocking replaces it: a box for 10 with 12
    // keys gets "12/10" and ends on "Claim".
    box->ShowKeyStatus();
    if (box->CanEnableBox()) box->SeTIntreactableTrue();
  }
}

void DiamondBoxManager::ShowDialougBox() {
  const LevelDiamondBox* box = ldb.get();
  if (!box) return;
  show(newTableUnlockText, box->isNewTableBox);
  if (GameObject* dialog = diamondUiGO.get()) {
    if (GameObject* backdrop = dialog->parent()) backdrop->setActive(true);
    dialog->setActive(true);
  }
  if (platform::Text* t = gemText.get()) t->setText("X" + std::to_string(box->diamondReward));
  invoke(kPlayAnimation, kBoxAnimationDelay);
}

void DiamondBoxManager::PalyAnimation() {
  if (platform::SpriteAnimator* a = boxAnimation.get()) {
    a->rewind();
    a->play();
  }
}

void DiamondBoxManager::HidePanel() {
  if (GameObject* dialog = diamondUiGO.get()) {
    dialog->setActive(false);
    if (GameObject* backdrop = dialog->parent()) backdrop->setActive(false);
  }
}

void DiamondBoxManager::ShowDiamondAnimation(int noOfDiamond) {
  // The number is held to the gems in the list: with 8 there, a request for 10 shows 8, and a
  // negative one shows none.
  const size_t n = size_t(std::clamp<int>(noOfDiamond, 0, int(diamonds.size())));
  if (!diamonds.empty())
    if (Diamonds* first = diamonds.front().get())
      if (GameObject* parent = first->gameObject()->parent()) parent->setActive(true);
  for (size_t i = 0; i < n; ++i)
    if (Diamonds* gem = diamonds[i].get()) gem->gameObject()->setActive(true);
  if (UI* s = screen()) s->showGems();
}

UI* DiamondBoxManager::screen() const {
  return ui ? ui.get() : UI::instance.get();
}

LevelDiamondBox* DiamondBoxManager::payableBox(std::string_view claim) {
  LevelDiamondBox* box = ldb.get();
  if (!box) {
    platform::log("DiamondBoxManager: " + std::string(claim) + " with no box open pays nothing");
    return nullptr;
  }
  // A claim leaves ldb set, so a video that ends after the plain claim arrives here with the same
  // box and is turned away by its saved mark.
  if (box->isBoxOpen() == 1 || !box->unlocked()) {
    platform::log("DiamondBoxManager: " + std::string(claim) + " of the box for " +
                  std::to_string(box->boxUnlockKey) + " keys pays nothing: it is " +
                  (box->isBoxOpen() == 1 ? "claimed" : "locked"));
    return nullptr;
  }
  return box;
}

// Both parts are multiplied alike: the default 10 minutes and 5 gems become 20 and 10 for a video.
// The gems are credited even when no energy handler takes the minutes.
void DiamondBoxManager::pay(LevelDiamondBox& box, int times) {
  if (EnergyHandler* energy = energyHandler ? energyHandler.get() : EnergyHandler::instance.get())
    energy->SetEnergyInMinutes(box.lifeRewardTime * times);
  else
    platform::log("DiamondBoxManager: no energy handler; " +
                  std::to_string(box.lifeRewardTime * times) + " unlimited minutes not granted");
  AddingInt{C::totalGems}.set(box.diamondReward * times);
}

void DiamondBoxManager::ClaimReward() {
  claim("a claim", 1);
}

void DiamondBoxManager::ClaimDouble() {
  claim("a video claim", 2);
}

void DiamondBoxManager::claim(std::string_view what, int times) {
  if (LevelDiamondBox* box = payableBox(what)) {
    pay(*box, times);
    box->BoxIsShown();
    ShowDiamondAnimation(times == 1 ? box->diamondReward : kDoubleClaimGems);
  }
  // Outside the condition, so the dialog also closes when nothing was paid.
  HidePanel();
}
