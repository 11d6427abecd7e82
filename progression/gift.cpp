#include "progression/gift.h"

#include "data/game_constants.h"
#include "kitchen/level_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/tween.h"

using platform::GameObject;

std::string Gift::openKey() const {
  return std::string(GameConstants::giftOpenStatus) + std::to_string(giftNumber);
}

void Gift::release(size_t i, int levelsDone) {
  Level* button = i < levels.size() ? levels[i].get() : nullptr;
  if (!button) return;
  GameObject& o = *button->gameObject();
  o.setActive(true);
  if (i < levelPositions.size())
    if (GameObject* place = levelPositions[i].get()) o.setPosition(place->position());
  button->isGiftOpened = true;
  button->playAnimations(levelsDone);
}

void Gift::updateGiftStatus(int totalKeys, int levelsDone) {
  if (platform::prefs().getInt(GameConstants::levelNumber, 0) == keysRequired)
    release(0, levelsDone);
  if (totalKeys < keysRequired) {
    if (auto* label = keysText.get())
      label->setText(std::to_string(totalKeys) + "/" + std::to_string(keysRequired));
    return;
  }
  if (platform::prefs().getInt(openKey(), 0) == 0) {
    platform::prefs().setInt(openKey(), 1);
    startCoroutine(openGift(levelsDone));
    return;
  }
  gameObject()->setActive(false);
  for (size_t i = 0; i < levels.size(); ++i) release(i, levelsDone);
}

platform::Routine Gift::openGift(int levelsDone) {
  if (auto* box = gameObject()->getComponent<platform::Image>()) box->setSprite(openGiftSprite);
  auto& tweens = engine().tweens();
  for (size_t i = 0; i < levels.size(); ++i) {
    Level* button = levels[i].get();
    if (!button) continue;
    GameObject* o = button->gameObject();
    o->setActive(true);
    tweens.scale(o, 1.0f, 0.3);
    if (i < levelPositions.size())
      if (GameObject* place = levelPositions[i].get())
        tweens.jump(o, place->position(), 0.5f, 1, 0.5);
    co_await platform::waitForSeconds(0.5);
    release(i, levelsDone);
  }
  gameObject()->setActive(false);
}
