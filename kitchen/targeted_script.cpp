/*
 * Fills in the level's target display and keeps it current. setTargetIconAndText has to run before
 * addToTarget, since it stores the total that later amounts are divided by; that total starts at
 * 0, which would show a full bar. A separate panel component hides itself and, outside two
 * tutorial cases, its parent.
 */
#include "kitchen/targeted_script.h"

#include <string>

#include "kitchen/rescue_items.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace {

// The picture at `index`, or no picture when the scene gave fewer.
std::string spriteAt(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return {};
  return sprites[static_cast<size_t>(index)];
}

}  // namespace

void TargetedScript::setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget) {
  totalTargetSet = static_cast<float>(totalTarget);
  iconNumberActive = iconNumber;

  const std::string taskSprite = spriteAt(targetIconSprite, iconNumber);
  const std::string sideSprite = spriteAt(sideTargetSprites, sideTarget);
  if (auto* ui = uiManager.get()) ui->SetShowingTarget(taskSprite, totalTarget, sideSprite);

  if (sideTarget != 0) {
    if (Tutorial::instance)
      Tutorial::instance->sendIDForTutorial("UseForSidetutprial" + std::to_string(sideTarget));
    if (auto* image = sideTargetImage.get()) image->setSprite(sideSprite);
  }
  if (auto* image = sideTargetImage.get()) image->gameObject()->setActive(sideTarget != 0);

  // An empty name means the icon number had no entry; the icon then keeps the picture it already
  // has.
  if (auto* icon = targetedIcon.get(); icon && !taskSprite.empty()) {
    icon->setSprite(taskSprite);
    icon->setNativeSize();
  }

  if (auto* bar = fillBar.get()) bar->setFillAmount(0);
  if (auto* text = targetTotalText.get()) text->setText("/" + std::to_string(totalTarget));
  if (auto* text = targetCurrentText.get()) text->setText("0");
}

// `amount` is the running total, not an increment. With a target of 120, 30 gives 0.25 and 150
// gives 1.25: `difference` keeps 1.25 while the bar is filled only to 1.
void TargetedScript::addToTarget(int amount) {
  // A level without a positive target has nothing to fall short of: its bar shows full rather
  // than dividing by zero.
  difference = totalTargetSet > 0 ? static_cast<float>(amount) / totalTargetSet : 1.0f;
  auto& tweens = engine().tweens();
  if (auto* bar = fillBar.get()) {
    tweens.kill(bar);
    platform::fillTo(bar, difference > 1 ? 1.0f : difference, 0.2);
  }
  if (auto* icon = targetedIcon.get()) {
    platform::GameObject* iconObject = icon->gameObject();
    // Stops an unfinished pulse first, so that two sequences do not pull at the same scale; the
    // new one ends at 1 wherever the old one was cut off.
    tweens.kill(iconObject);
    tweens.sequence()
        .append(tweens.scale(iconObject, 1.2f, 0.1))
        .append(tweens.scale(iconObject, 1.0f, 0.1));
  }
  targetCurrent = amount;
  if (auto* text = targetCurrentText.get()) text->setText(std::to_string(amount));
}

void TargetShowigScript::HidePanel() {
  gameObject()->setActive(false);
  CoolCandiesManager* rescue = CoolCandiesManager::instance.get();
  if (rescue && (rescue->isCupCakeTutorialLevel || rescue->isCandiesTutorialLevel)) {
    platform::log("CupCake or candies Level ..");
    return;
  }
  platform::GameObject* holder = gameObject()->parent();
  // A panel placed at the top of the scene has no parent of its own to hide.
  if (holder && holder != &engine().sceneRoot() && holder != &engine().persistentRoot())
    holder->setActive(false);
}
