#include "kitchen/rescue_items.h"

#include <exception>
#include <string>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/customer_manager.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

// The two balances (their writes add) and the values the rescue items read and write.
const AddingInt kCupCakes{GameConstants::totalCupCakes};
const AddingInt kCandies{GameConstants::totalCandies};

int storedLevelNumber() {
  return platform::prefs().getInt(GameConstants::levelNumber, 0);
}
int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

void showNumber(const platform::Ref<platform::Text>& text, int number) {
  if (auto* t = text.get()) t->setText(std::to_string(number));
}

// A rescue item takes taps through its own tap layer: the nearest canvas on or above it, the same
// layer the rescue tutorial's dialog switches back on. Switching the picture instead would leave
// the item deaf after that dialog, and the tutorial's customer waiting for good.
void setTakesTaps(const platform::Ref<CoolCandies>& item, bool on) {
  CoolCandies* c = item.get();
  if (!c) return;
  for (platform::GameObject* o = c->gameObject(); o; o = o->parent()) {
    if (auto* canvas = o->getComponent<platform::Canvas>()) {
      canvas->setRaycastEnabled(on);
      return;
    }
  }
  platform::log("Rescue item " + c->gameObject()->name() +
                " has no canvas of its own: its picture is switched instead");
  if (auto* image = c->gameObject()->getComponent<platform::Image>()) image->setRaycastTarget(on);
}

platform::Ref<CoolCandies> rescueItem(const CoolCandiesManager& manager, size_t index) {
  return index < manager.coolCandies.size() ? manager.coolCandies[index]
                                            : platform::Ref<CoolCandies>();
}

// The picture that flies from a rescue item to the customers: made at the item's place under the
// item's `parent`, showing `imageToSend` at its own size and scale 0.6. It carries only that
// picture, none of the item's parts (no tap handler, no count badge).
platform::Ref<platform::GameObject> makeFlyingClone(CoolCandies& item) {
  platform::GameObject* self = item.gameObject();
  platform::GameObject& clone =
      item.engine().createObject(self->name() + "(Clone)", item.parent.get());
  clone.setPosition(self->position());
  auto* picture = clone.addComponent<platform::Image>(item.imageToSend);
  picture->setNativeSize();
  picture->setRaycastTarget(false);
  clone.setLocalScale(0.6f);
  return clone.ref();
}

}  // namespace

// ---------------------------------------------------------------- CoolCandies

void CoolCandies::awake() {
  // A new level: no cupcake of an earlier scene can still be on its way.
  CupCakes::isCupCakeServing = false;

  CoolCandiesManager* manager = coolCandiesManager.get();
  if (!manager) return;
  const int level = storedLevelNumber();
  if (level == manager->cupCakeTutorialLevelNumber &&
      stored(GameConstants::isCupCakeTutorialPlayed) == 0) {
    setTakesTaps(rescueItem(*manager, 0), false);
    manager->isCupCakeTutorialLevel = true;
  } else if (level == manager->candiesTutorialLevelNumber &&
             stored(GameConstants::isCandiesTutorialPlayed) == 0) {
    setTakesTaps(rescueItem(*manager, 0), false);
    setTakesTaps(rescueItem(*manager, 1), false);
    manager->isCandiesTutorialLevel = true;
  }
}

// ---------------------------------------------------------------- CupCakes

void CupCakes::loadCandies() {
  gameObject()->setActive(storedLevelNumber() > 5);
  showNumber(numberText, kCupCakes);
}

void CupCakes::onTap() {
  CoolCandiesManager* manager = coolCandiesManager.get();
  if (Tutorial::instance) Tutorial::instance->offTutorial();
  if (manager) manager->isCupCakeTutorialLevel = false;
  store(GameConstants::isCupCakeTutorialPlayed, 1);

  waitingCustomerNumber =
      manager ? manager->whichCustomerIsWaiting() : CustomerManager::kNoCustomer;
  const bool customerFound =
      waitingCustomerNumber >= 0 && waitingCustomerNumber != CustomerManager::kNoCustomer;
  const int balance = kCupCakes;
  if (customerFound && balance > 0 && !isCupCakeServing) {
    isCupCakeServing = true;
    kCupCakes.subtract(1);
    showNumber(numberText, kCupCakes);
    manager->giveCupCakeToCustomer(makeFlyingClone(*this), waitingCustomerNumber);
  } else if (balance <= 0) {
    platform::log("Out Of Cupcakes");
  }
}

void CupCakes::onDestroy() {
  isCupCakeServing = false;
}

// ---------------------------------------------------------------- Candy

void Candy::loadCandies() {
  gameObject()->setActive(storedLevelNumber() > 13);
  updateCandies();
}

void Candy::updateCandies() {
  showNumber(numberText, kCandies);
}

void Candy::onTap() {
  try {
    CoolCandiesManager* manager = coolCandiesManager.get();
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    if (manager) manager->isCupCakeTutorialLevel = false;
    store(GameConstants::isCandiesTutorialPlayed, 1);
    if (manager) setTakesTaps(rescueItem(*manager, 0), true);

    isCustomerWaiting = manager && manager->isAnyCustomerWaiting();
    const int balance = kCandies;
    if (isCustomerWaiting && balance > 0) {
      kCandies.subtract(1);
      showNumber(numberText, kCandies);
      manager->giveCandyToCustomers(makeFlyingClone(*this));
    } else if (balance <= 0) {
      if (manager) manager->buyCandies();
    }
  } catch (const std::exception& e) {
    platform::log(std::string("Candy tap failed: ") + e.what());
  }
}

// ---------------------------------------------------------------- CoolCandiesManager

void CoolCandiesManager::start() {
  instance = this;
}

void CoolCandiesManager::upgradeCandies() {
  for (const auto& item : coolCandies)
    if (CoolCandies* c = item.get()) c->loadCandies();
}

void CoolCandiesManager::updateCandies() {
  for (const auto& item : coolCandies)
    if (CoolCandies* c = item.get()) c->updateCandies();
}

bool CoolCandiesManager::isAnyCustomerWaiting() {
  Table* t = table.get();
  return t && t->isAnyCustomerWaiting();
}

int CoolCandiesManager::whichCustomerIsWaiting() {
  Table* t = table.get();
  return t ? t->whichCustomerIsWaiting() : CustomerManager::kNoCustomer;
}

void CoolCandiesManager::giveCupCakeToCustomer(platform::Ref<platform::GameObject> cupCake,
                                               int waitingCustomerNumber) {
  if (Table* t = table.get()) t->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}

void CoolCandiesManager::giveCandyToCustomers(platform::Ref<platform::GameObject> candy) {
  if (Table* t = table.get()) t->giveCandyToCustomers(candy);
}

void CoolCandiesManager::buyCandies() {
  if (Table* t = table.get()) t->buyCandies();
}

// ---------------------------------------------------------------- Dustbin

void Dustbin::trashItem(platform::Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  platform::Ref<platform::GameObject> object = piece->gameObject()->ref();
  // The tween dies with the piece, so the end runs only for a piece that is still there.
  engine().tweens().move(object.get(), gameObject()->position(), 0.3).onComplete([item, object] {
    if (auto* serving = pieceAs<OrderServingScript>(item)) {
      serving->onServingAction();  // a plate or holder empties itself and stays
    } else if (platform::GameObject* o = object.get()) {
      o->engine().destroy(o);
    }
  });
}

void Dustbin::playWithAchievmentsORMissions() {
  Table* t = table.get();
  if (t && t->currentCoins == 0) services::AchievmentAndMissionHandler::get().setOUT_OF_COINS(1);
}

// ---------------------------------------------------------------- EyeAnimations

void EyeAnimations::onEnable() {
  if (!eye1 || !eye2) return;
  stopAllCoroutines();  // re-enabling the component alone must not start a second blink
  startCoroutine(blinkSequence());
}

platform::Routine EyeAnimations::blinkSequence() {
  auto showEyes = [this](bool closed) {
    if (auto* e = eye1.get()) e->setActive(closed);
    if (auto* e = eye2.get()) e->setActive(closed);
  };
  for (;;) {
    co_await platform::waitForSeconds(platform::random().range(1.0f, 5.0f));
    showEyes(true);
    co_await platform::waitForSeconds(platform::random().range(0.2f, 0.6f));
    showEyes(false);
  }
}

// ---------------------------------------------------------------- ExclaimationAnimationHandler

void ExclaimationAnimationHandler::start() {
  shouldUpgradeButtonAnimate();
}

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
  const bool recommended = services::UpgradesAndLevelUI::get().IsAnyRecommendationAvailable();
  gameObject()->setActive(recommended);
  if (auto* animation = animationOfUpgradeButton.get()) {
    if (recommended)
      animation->play();
    else
      animation->stop();
  }
}
