/*
 * Brings the map's gift boxes up to date and picks the picture of a claimed gift. GiftManager
 * reads keys and level from the prefs one frame after the map starts and hands both to each box. A
 * box then shows its progress, runs its opening coroutine or puts its buttons straight in place,
 * depending on the keys and its saved mark. The opening and later visits both finish in
 * Gift::release, so a button ends in the same state either way. GiftAnim shares no state with the
 * boxes.
 */
#include "progression/gift.h"

#include "data/game_constants.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/level_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

using platform::GameObject;

namespace {

struct NoTicketPass final : GiftAnim::TicketPass {
  bool getIsStreakChallengeOn() const override { return false; }
  int getGiftNo() const override { return 0; }
  void GiftDestroyParticles() override {}
};

}  // namespace

GiftAnim::TicketPass& GiftAnim::TicketPass::none() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static NoTicketPass stand_in;
  return stand_in;
}

// Boxes with the same giftNumber would share one mark, so the numbers must differ and stay stable
// across saves.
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
  // Marked before the refresh, because the refresh is what shows a gift button.
  button->isGiftOpened = true;
  button->playAnimations(levelsDone);
}

void Gift::updateGiftStatus(int totalKeys, int levelsDone) {
  // Checked before the keys, so the first button can be out while the box is still closed: with
  // keysRequired 12, stored level 12 and 9 keys, button 0 is placed and the label reads 9/12.
  if (platform::prefs().getInt(GameConstants::levelNumber, 0) == keysRequired)
    release(0, levelsDone);
  if (totalKeys < keysRequired) {
    if (auto* label = keysText.get())
      label->setText(std::to_string(totalKeys) + "/" + std::to_string(keysRequired));
    return;
  }
  if (platform::prefs().getInt(openKey(), 0) == 0) {
    // Saved before the animation runs: if the player leaves halfway, the next visit skips the
    // opening and places every button at once.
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
    // As long as the jump, so release sets the final place once the jump's time is up. Three set
    // buttons take about 1.5 s; an empty entry takes none.
    co_await platform::waitForSeconds(0.5);
    release(i, levelsDone);
  }
  gameObject()->setActive(false);
}

// ------------------------------------------------------------------------------ GiftManager

void GiftManager::start() {
  startCoroutine(updateAfterMapStart());
}

platform::Routine GiftManager::updateAfterMapStart() {
  // The map hub numbers and refreshes the level buttons in its own start; a released button's
  // refresh needs its number.
  co_await platform::nextFrame();
  updateGifts();
}

void GiftManager::updateGifts() {
  const int keys = platform::prefs().getInt(GameConstants::keyValue, 0);
  const int levelsDone = platform::prefs().getInt(GameConstants::levelNumber, 0);
  for (auto& box : gift)
    if (Gift* g = box.get()) g->updateGiftStatus(keys, levelsDone);
}

// ------------------------------------------------------------------------------ GiftAnim

void GiftAnim::awake() {
  registerMethod("AnimCompleted", [this] { AnimCompleted(); });
}

void GiftAnim::onEnable() {
  const TicketPass& pass = TicketPass::get();
  if (pass.getIsStreakChallengeOn()) return;
  platform::Image* picture = image.get();
  if (!picture) picture = gameObject()->getComponent<platform::Image>();
  if (!picture) return;
  switch (pass.getGiftNo()) {
    case 0:
      picture->setSprite(gift1_LSpriteRef);
      break;
    case 1:
      picture->setSprite(gift2_LSpriteRef);
      break;
    case 2:
      picture->setSprite(gift3_LSpriteRef);
      break;
    // Any other number leaves the picture as it is.
    default:
      break;
  }
}

void GiftAnim::AnimCompleted() {
  TicketPass::get().GiftDestroyParticles();
  if (GameObject* parent = dialog_helpers::containerOf(gameObject())) parent->setActive(false);
}
