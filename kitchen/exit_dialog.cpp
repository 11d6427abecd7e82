/*
 * Holds the code behind a tutorial dialog, a debug panel and two animation callbacks, which share
 * little but the game's services. The dialog stays deaf to taps for a moment, then a single tap
 * unlocks a rescue item, moves the tutorial on and closes the dialog. The panel works straight on
 * the store: a button changes a stored number and the texts are then read back from it, so what
 * they show is what was saved.
 */
#include "kitchen/exit_dialog.h"

#include <string>

#include "data/game_constants.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::GameObject;
using platform::Ref;

namespace {

using dialog_helpers::containerOf;

using C = GameConstants;

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

// The nearest Canvas on the object or above it.
platform::Canvas* canvasOf(GameObject* o) {
  for (; o; o = o->parent())
    if (auto* canvas = o->getComponent<platform::Canvas>()) return canvas;
  return nullptr;
}

// Opens the whole canvas, so whatever else sits on it takes taps as well. An unset image is passed
// over in silence, while one without a canvas is logged.
void letItemTakeTaps(const Ref<platform::Image>& item) {
  platform::Image* image = item.get();
  if (!image) return;
  if (auto* canvas = canvasOf(image->gameObject()))
    canvas->setRaycastEnabled(true);
  else
    platform::log("ExitDialogueWithoutBtn: the rescue item has no canvas");
}

bool debugBuild() {
  return services::FirebaseAbTesting::get().getIsDebugBuild();
}

// GameComplete raises the same key when an event level is won, so the two places must build it
// alike.
std::string eventLevelsDoneKey() {
  return std::string(C::levelNumber) + std::string(C::events);
}

}  // namespace

// ================================================================ ExitDialogueWithoutBtn

void ExitDialogueWithoutBtn::start() {
  if (auto* image = gameObject()->getComponent<platform::Image>()) image->setRaycastTarget(false);
  startCoroutine(allowTapsAfterWait());
}

platform::Routine ExitDialogueWithoutBtn::allowTapsAfterWait() {
  co_await platform::waitForSeconds(2);
  // The image is looked up again, so no pointer is kept across the wait. canClick becomes true
  // even if the object has no image.
  if (auto* image = gameObject()->getComponent<platform::Image>()) image->setRaycastTarget(true);
  canClick = true;
}

void ExitDialogueWithoutBtn::onTap() {
  if (!canClick) return;
  // The tutorial is optional: without it the item still becomes tappable and the dialog still
  // closes.
  Tutorial* tutorial = Tutorial::instance.get();
  if (Type == "CupCake") {
    letItemTakeTaps(cupCake);
    if (tutorial) tutorial->sendIDForTutorial("cupCakeTurorial");
  } else if (Type == "Candies") {
    letItemTakeTaps(candy);
    if (tutorial) tutorial->sendIDForTutorial("candiesTurorial");
  }
  if (tutorial) {
    if (GameObject* ok = tutorial->okBtn.get()) ok->setActive(false);
    if (GameObject* frame = tutorial->bgForTutorial.get())
      if (auto* image = frame->getComponent<platform::Image>()) image->setRaycastTarget(true);
  }
  if (GameObject* parent = containerOf(gameObject())) parent->setActive(false);
  // The dialog is switched off in its own right, so showing the container again does not bring it
  // back.
  gameObject()->setActive(false);
}

// ================================================================ leve_IncrementScript

void leve_IncrementScript::start() {
  // Outside a debug build the container goes, or the panel itself when it has none, and the texts
  // are not filled in.
  if (!debugBuild()) {
    if (GameObject* parent = containerOf(gameObject()))
      parent->setActive(false);
    else
      gameObject()->setActive(false);
    return;
  }
  UpdateText();
}

void leve_IncrementScript::UpdateText() {
  // The level key alone depends on the map; coins and gems are common to both.
  const std::string levelKey = iseventmap ? eventLevelsDoneKey() : std::string(C::levelNumber);
  const int levelDone = stored(levelKey);
  if (auto* t = curLevel.get()) t->setText("Level " + std::to_string(levelDone));
  if (auto* t = curcoins.get()) t->setText("Coins " + std::to_string(stored(C::totalCoins)));
  if (auto* t = curGems.get()) t->setText("Gems " + std::to_string(stored(C::totalGems)));
}

// The cheats below change the saved game: they work only in a debug build, whatever calls them.
void leve_IncrementScript::IncrimentSingleLevel() {
  if (!debugBuild()) return;
  const int level = stored(C::levelNumber) + 1;
  store(C::levelNumber, level);
  // Overwritten with the new level and not raised by one: from level 4, both values become 5
  // whatever keyValue held before.
  store(C::keyValue, level);
  UpdateText();
}

void leve_IncrementScript::IncrimentSingleLevelEventMap() {
  if (!debugBuild()) return;
  const std::string key = eventLevelsDoneKey();
  const int level = stored(key) + 1;
  store(key, level);
  // The event map counts letters, not the main map's keys.
  store(std::string(C::eventLettersValue) + std::string(C::events), level);
  UpdateText();
}

void leve_IncrementScript::ReloadScene() {
  if (!debugBuild()) return;
  // The name is asked for at the click, so the button works in whichever scene holds the panel.
  engine().loadScene(engine().activeSceneName());
}

void leve_IncrementScript::CoinsIncriment() {
  if (!debugBuild()) return;
  store(C::totalCoins, stored(C::totalCoins) + 1000);
  UpdateText();
}

void leve_IncrementScript::GemsIncriment() {
  if (!debugBuild()) return;
  store(C::totalGems, stored(C::totalGems) + 100);
  UpdateText();
}

// ================================================================ MISCL

void MISCL::awake() {
  // Clip events find these by name, so the strings must stay equal to those in the clips even if
  // the functions are renamed.
  registerMethod("ButtonPopSound", [this] { ButtonPopSound(); });
  registerMethod("changeConditionOfCustomerToNormal",
                 [this] { changeConditionOfCustomerToNormal(); });
}

void MISCL::ButtonPopSound() {
  services::SoundManager::get().levelButtonAppearSound(1);
}

void MISCL::changeConditionOfCustomerToNormal() {
  // An object without a SpriteAnimator is left as it is.
  if (auto* animator = gameObject()->getComponent<platform::SpriteAnimator>())
    animator->setInteger(std::string(C::customerState), C::normalAnimCustomer);
}
