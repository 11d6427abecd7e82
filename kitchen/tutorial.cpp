#include "kitchen/tutorial.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "data/game_constants.h"
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::GameObject;

namespace {

using C = GameConstants;

// A step's one-shot flag: 0 (or absent) not shown yet, 1 shown. Kept in the preference store, the
// same store GameEconomy's preference operations read and write, and never reset.
int stepFlag(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void markStepShown(std::string_view key) {
  platform::prefs().setInt(key, 1);
}

// One row of the map's step table.
struct MapStep {
  std::string_view id;
  std::string_view flagKey;
  bool setsFlag;  // false: the map screen sets the flag once the player has done the step
  std::string_view text;
  int position;  // index into objectsForTutorial
};

constexpr std::array<MapStep, 15> kMapSteps = {{
    {C::upgradeBtnTurorial, C::upgradeBtnTurorial, true, C::upgradeText[1], 1},
    {C::stoveUpgradeTutorial, C::stoveUpgradeTutorial, true, C::upgradeText[2], 2},
    {C::plateUpgradeTutorial, C::plateUpgradeTutorial, true, C::upgradeText[3], 3},
    {C::continueUpgradeTutorial, C::continueUpgradeTutorial, true, C::upgradeText[4], 4},
    {C::upgradeDialogueBtnTutorial, C::upgradeDialogueBtnTutorial, true, C::upgradeText[0], 5},
    {"upgradeDialogueBtnTutorial1", "upgradeDialogueBtnTutorial1", true, C::upgradeText[0], 6},
    {C::playButtonTutorialForMap, C::playButtonTutorialForMap, false, C::boostersTutorialTexts[0],
     8},
    {C::noBurnBoosterTutorialForMap, C::noBurnBoosterTutorialForMap, true,
     C::boostersTutorialTexts[1], 9},
    {C::instantCookBoosterTutorialForMap, C::instantCookBoosterTutorialForMap, true,
     C::boostersTutorialTexts[2], 10},
    {C::noAngryBoosterTutorialForMap, C::noAngryBoosterTutorialForMap, true,
     C::boostersTutorialTexts[4], 11},
    {C::doubleCoinBoosterTutorialForMap, C::doubleCoinBoosterTutorialForMap, true,
     C::boostersTutorialTexts[3], 12},
    {C::autoServeBoosterTutorialForMap, C::autoServeBoosterTutorialForMap, true,
     C::boostersTutorialTexts[5], 13},
    {C::getFreeBoosterTutorialForMap, C::getFreeBoosterTutorialForMap, false,
     C::boostersTutorialTexts[0], 14},
    {"EventStatus", C::eventBtnClickTutorial, true, C::TutorialTextEvent[0], 15},
    {"EventClaimBtn", C::eventClaimBtnTutorial, true, C::TutorialTextEvent[1], 16},
}};

// The in-level steps that every restaurant shares and that freeze the level while they show; each
// points at the scene's own object for it.
using Shared = Tutorial::SharedStepObjects;
struct FreezingStep {
  std::string_view id;
  std::string_view text;
  int Shared::*object;
};

constexpr std::array<FreezingStep, 8> kFreezingSteps = {{
    {C::pauseButtonBoostTutorial, C::pauseButtonBoostTutorialText2, &Shared::pauseButtonBoost},
    {C::cupCakeTurorial, C::cupCakeTutorialText, &Shared::cupCake},
    {C::candiesTurorial, C::candiesTutorialText, &Shared::candy},
    {C::noBurnBoosterTutorial, C::boostersTutorialTexts[1], &Shared::boosters},
    {C::instantCookBoosterTutorial, C::boostersTutorialTexts[2], &Shared::boosters},
    {C::doubleCoinBoosterTutorial, C::boostersTutorialTexts[3], &Shared::boosters},
    {C::noAngryBoosterTutorial, C::boostersTutorialTexts[4], &Shared::boosters},
    {C::autoServeBoosterTutorial, C::boostersTutorialTexts[5], &Shared::boosters},
}};
constexpr double kFreezeAfter = 1;     // game seconds the level runs on before it stops
constexpr double kAutoCloseAfter = 3;  // real seconds a freezing step stays up
constexpr float kBarDrop = 300;        // how far the bar goes down under a frame in the upper half

// Whether a step at `positionOfBg` can show: the tutorial is active and the position names a live
// object of objectsForTutorial.
bool canShow(const Tutorial& t, int positionOfBg) {
  if (!t.gameObject() || !t.gameObject()->activeInHierarchy()) return false;
  if (positionOfBg < 0 || static_cast<size_t>(positionOfBg) >= t.objectsForTutorial.size())
    return false;
  return static_cast<bool>(t.objectsForTutorial[static_cast<size_t>(positionOfBg)]);
}

void setTaps(GameObject* o, bool on) {
  if (!o) return;
  if (auto* image = o->getComponent<platform::Image>()) image->setRaycastTarget(on);
}

void hideHand(const Tutorial& t) {
  if (GameObject* hand = t.hand.get()) hand->setActive(false);
}

}  // namespace

// ---------------------------------------------------------------- engine hooks

void Tutorial::awake() {
  if (Tutorial* holder = instance.get(); holder && holder != this) {
    platform::log("Tutorial: the scene already has a tutorial; this one removes itself");
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  registerMethod("TimescaleZero", [this] { TimescaleZero(); });
}

// ---------------------------------------------------------------- the map's steps

void Tutorial::sendIDForTutorial(const std::string& id) {
  if (id.empty()) return;
  for (const MapStep& step : kMapSteps) {
    if (step.id != id) continue;
    if (stepFlag(step.flagKey) != 0) return;
    if (step.setsFlag) markStepShown(step.flagKey);
    typeWordOnDialogueOfCharacter(std::string(step.text), step.position);
    return;
  }
}

// ---------------------------------------------------------------- step display

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg) {
  try {
    services::SoundManager::get().itemThrowSound(1);
    if (!canShow(*this, positionOfBg)) {
      platform::log("Tutorial: step \"" + text + "\" not shown (tutorial hidden or no object " +
                    std::to_string(positionOfBg) + ")");
      return;
    }
    GameObject* target = objectsForTutorial[static_cast<size_t>(positionOfBg)].get();
    setTaps(target, true);
    if (GameObject* frame = bgForTutorial.get()) {
      frame->setPosition(target->position());
      frame->setActive(true);
      setTaps(frame, true);
    }
    if (GameObject* bar = dialogueBar.get()) bar->setActive(true);
    if (platform::Text* words = textOfCharecter.get()) words->setLocalizedText(text);
    SetBarPostion();
    if (platform::Button* pause = pauseButton.get()) pause->setInteractable(false);
  } catch (const std::exception& e) {
    platform::log(std::string("Exeption in Tutorial ") + e.what());
  }
}

void Tutorial::offTutorial() {
  // A freeze still pending would stop the level after its overlay has gone.
  cancelInvoke("TimescaleZero");
  engine().setTimeScale(1);
  if (GameObject* frame = bgForTutorial.get()) {
    frame->setActive(false);
    setTaps(frame, false);
  }
  if (GameObject* bar = dialogueBar.get()) bar->setActive(false);
  if (platform::Button* pause = pauseButton.get()) pause->setInteractable(true);
}

void Tutorial::SetBarPostion() {
  GameObject* frame = bgForTutorial.get();
  GameObject* bar = dialogueBar.get();
  if (!frame || !bar) return;
  const size_t slot = frame->localPosition().x > 0 ? 0 : 1;
  if (slot < dialogueBarPositions.size())
    if (GameObject* place = dialogueBarPositions[slot].get()) bar->setPosition(place->position());
  if (frame->localPosition().y > 0) {
    const platform::Vec3 p = bar->localPosition();
    bar->setLocalPosition({p.x, p.y - kBarDrop, 0});
  }
}

void Tutorial::TurnOnObjectRaycast(int itemIndex) {
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= objectsForTutorial.size()) {
    platform::log("Tutorial: no tutorial object " + std::to_string(itemIndex));
    return;
  }
  setTaps(objectsForTutorial[static_cast<size_t>(itemIndex)].get(), true);
}

// ---------------------------------------------------------------- shared in-level steps

void Tutorial::CommonTutorialForAllTables(const std::string& id) {
  if (id.empty()) return;
  if (id == C::pauseButtonTutorial) {
    if (stepFlag(id) != 0) return;
    if (platform::Button* pause = pauseButton.get()) pause->setInteractable(true);
    markStepShown(id);
    typeWordOnDialogueOfCharacter(std::string(C::pauseButtonBoostTutorialText1),
                                  sharedStepObjects.pauseButton);
    hideHand(*this);
    return;
  }
  for (const FreezingStep& step : kFreezingSteps) {
    if (step.id != id) continue;
    if (stepFlag(id) != 0) return;
    markStepShown(id);
    const int position = sharedStepObjects.*step.object;
    typeWordOnDialogueOfCharacter(std::string(step.text), position);
    hideHand(*this);
    if (canShow(*this, position)) freezeAndAutoClose();
    return;
  }
}

void Tutorial::SideTargetTutorial(const std::string& id) {
  const std::string_view prefix = C::sideTargetTutorial;
  if (id.size() != prefix.size() + 1 || id.compare(0, prefix.size(), prefix) != 0) return;
  const int n = id.back() - '0';
  if (n < 1 || n > 3) return;
  const std::string flagKey = std::string(C::runtutorialForSideTarget) + std::to_string(n);
  if (stepFlag(flagKey) != 0) return;
  markStepShown(flagKey);
  const int position = sharedStepObjects.sideTarget >= 0
                           ? sharedStepObjects.sideTarget
                           : static_cast<int>(objectsForTutorial.size()) - 1;
  typeWordOnDialogueOfCharacter(std::string(C::sideTargetText[static_cast<size_t>(n)]), position);
  hideHand(*this);
  if (canShow(*this, position)) freezeAndAutoClose();
}

int Tutorial::currentLevel() const {
  return platform::prefs().getInt(C::levelNumber, 0);
}

// ---------------------------------------------------------------- buttons and delayed calls

void Tutorial::clickOnOnButton(platform::Ref<GameObject> objectToOff) {
  services::SoundManager::get().buttonSound(1);
  if (GameObject* o = objectToOff.get()) o->setActive(false);
}

void Tutorial::TimescaleZero() {
  engine().setTimeScale(0);
}

platform::Routine Tutorial::Offtutoials_ShortTime() {
  // Shown over a game a dialog had already stopped (the pause dialog's booster step): that dialog
  // owns the time scale, so the close leaves it as it finds it.
  const bool shownOverStoppedGame = engine().timeScale() == 0;
  co_await platform::waitForSecondsRealtime(kAutoCloseAfter);
  const float scaleAtClose = engine().timeScale();
  offTutorial();
  engine().setTimeScale(1);
  if (shownOverStoppedGame) engine().setTimeScale(scaleAtClose);
}

void Tutorial::freezeAndAutoClose() {
  // A game that is already stopped needs no freeze, and a freeze left pending on stopped game
  // time would fire only after the dialog has gone, with no overlay to end it.
  if (engine().timeScale() > 0) invoke("TimescaleZero", kFreezeAfter);
  startCoroutine(Offtutoials_ShortTime());
}
