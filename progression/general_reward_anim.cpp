/*
 * Shows a won reward as a pop-up that is tapped away, and plays the tap effects of a coin pile.
 * AnimateRewardImage closes the calling panel and sets up the picture, PlayAnimtionAfterDelay pops
 * it up, tapToCollectReward sends it off along the curve, and closeRewardPanel restores everything
 * the earlier steps hid or rescaled and reopens the calling panel. The steps share the picture's
 * original scale and the remembered panel. CoinsAnimation stands apart: giveCoins arms the pile
 * and one tap uses it up.
 */
#include "progression/general_reward_anim.h"

#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/ui_base.h"
#include "platform/ease.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

namespace {

// The slot of a kind's picture, trail and counter; -1 for a kind with none.
int slotOf(RewardType kind) {
  // The result indexes the trails, sprites and end positions alike, so those three must keep the
  // same order.
  switch (kind) {
    case RewardType::Gems:
      return 0;
    case RewardType::LifeRv:
      return 1;
    case RewardType::Coins:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void GeneralRewardAnim::awake() {
  // The strings must match those passed to invoke, which finds the method by name.
  registerMethod("PlayAnimtionAfterDelay", [this] { PlayAnimtionAfterDelay(); });
  registerMethod("closeRewardPanel", [this] { closeRewardPanel(); });
}

void GeneralRewardAnim::AnimateRewardImage(RewardType rewardType, int rewardQuantity,
                                           GameObject* panel) {
  GameObject* picture = rewardImage ? rewardImage->gameObject() : nullptr;
  // Taken on the first call only, because later the picture may stand at 0 or at an animation's
  // scale, which would then be kept as the original.
  if (picture && assignlocalscaleOnce_) {
    rewardImageOriScale_ = picture->localScale();
    assignlocalscaleOnce_ = false;
  }
  if (picture) picture->setLocalScale({rewardImageOriScale_.x, rewardImageOriScale_.y, 0});
  UI* screen = UI::instance.get();
  if (panel && screen) {
    screen->clickOnCrossOfDialogues(Ref<GameObject>(panel));
    // The pop-up waits while the calling panel closes; without a panel or a screen it appears at
    // once.
    invoke("PlayAnimtionAfterDelay", kPanelCloseDelay);
  } else {
    PlayAnimtionAfterDelay();
  }
  // For LifeRv the slot is 1: the second trail is on, the first and third are off, and sprite and
  // end position 1 are used. A kind without a slot skips this block and changes only the quantity
  // text.
  if (const int slot = slotOf(rewardType); slot >= 0) {
    for (int i = 0; i < 3; ++i)
      if (GameObject* trail = rewardParticleTrails[size_t(i)].get()) trail->setActive(i == slot);
    rewardSprite_ = rewardSprites[size_t(slot)];
    if (CurveMover* mover = curveMoverScriptRef.get()) {
      mover->endPos = rewardEndPos[size_t(slot)];
      if (auto* image = mover->gameObject()->getComponent<platform::Image>())
        image->setSprite(rewardSprite_);
    }
  }
  if (platform::Image* image = rewardImage.get()) image->setSprite(rewardSprite_);
  if (platform::Text* text = rewardQuantitytxt.get())
    text->setText("x" + std::to_string(rewardQuantity));
  // Remembered so that closeRewardPanel can bring the panel back; a null panel leaves nothing to
  // reopen.
  lastdailogueOpen_ = Ref<GameObject>(panel);
}

void GeneralRewardAnim::PlayAnimtionAfterDelay() {
  GameObject* parent = gameObject()->parent();
  platform::Button* button = parent ? parent->getComponent<platform::Button>() : nullptr;
  // Taps on the parent's button stay blocked until the picture has grown and shrunk back.
  if (button) button->setInteractable(false);
  GameObject* picture = rewardImage ? rewardImage->gameObject() : nullptr;
  if (picture) picture->setLocalScale(0.0f);
  if (GameObject* back = dailoguePanel.get()) back->setActive(true);
  if (GameObject* popUp = rewardPanel.get()) popUp->setActive(true);
  if (!picture) {
    // With no picture there is no animation whose end could unblock the button, so it is done
    // here.
    if (button) button->setInteractable(true);
    return;
  }
  const Vec3 big{rewardImageOriScale_.x + kGrowBy, rewardImageOriScale_.y + kGrowBy,
                 rewardImageOriScale_.z};
  const Vec3 normal = rewardImageOriScale_;
  // The callbacks run later, when the picture or button may be gone, so they hold Refs and not raw
  // pointers.
  Ref<GameObject> pic(picture);
  Ref<platform::Button> tap(button);
  platform::engine()
      .tweens()
      .scale(picture, big, kGrowSeconds)
      .setEase(platform::Ease::InQuad)
      .setRealTime(true)
      .onComplete([pic, tap, normal] {
        platform::engine()
            .tweens()
            .scale(pic.get(), normal, kShrinkSeconds)
            .setEase(platform::Ease::InQuad)
            .setRealTime(true)
            .onComplete([tap] {
              if (platform::Button* b = tap.get()) b->setInteractable(true);
            });
      });
}

void GeneralRewardAnim::tapToCollectReward() {
  if (GameObject* hint = tapToCollectTxt.get()) hint->setActive(false);
  GameObject* picture = rewardImage ? rewardImage->gameObject() : nullptr;
  Ref<GeneralRewardAnim> self(this);
  // Runs once the picture is back at scale 1, or directly when there is no picture.
  auto fly = [self] {
    GeneralRewardAnim* anim = self.get();
    if (!anim) return;
    if (GameObject* pic = anim->rewardImage ? anim->rewardImage->gameObject() : nullptr) {
      pic->setActive(false);
      if (GameObject* parent = pic->parent()) parent->setActive(false);
    }
    if (CurveMover* mover = anim->curveMoverScriptRef.get()) {
      mover->startPos = Ref<GameObject>(anim->gameObject());
      mover->gameObject()->setActive(true);
    }
    // Only the backdrop's Image is switched off; its object stays active until closeRewardPanel.
    if (GameObject* back = anim->dailoguePanel.get())
      if (auto* image = back->getComponent<platform::Image>()) image->setEnabled(false);
    // The notice goes out as the mover is activated, without waiting for the flight to end.
    services::EventsManager::get().GemsAnimCompleted();
    anim->invoke("closeRewardPanel", kCloseAfterCollect);
  };
  if (picture)
    platform::engine()
        .tweens()
        .scale(picture, 1.0f, kGrowSeconds)
        .setRealTime(true)
        .onComplete(fly);
  else
    fly();
}

void GeneralRewardAnim::closeRewardPanel() {
  if (GameObject* popUp = rewardPanel.get()) popUp->setActive(false);
  if (GameObject* back = dailoguePanel.get()) {
    // Undoes the switch-off made on collecting, or the next pop-up would have no backdrop picture.
    if (auto* image = back->getComponent<platform::Image>()) image->setEnabled(true);
    back->setActive(false);
  }
  UI* screen = UI::instance.get();
  if (screen && lastdailogueOpen_) screen->showDialogue(lastdailogueOpen_);
  if (screen)
    if (GameObject* open = screen->lastDialogueOpened.get()) open->setActive(false);
  if (GameObject* pic = rewardImage ? rewardImage->gameObject() : nullptr) {
    // Collecting left the picture at scale 1 and hid it with its parent, so all three are restored
    // for the next reward.
    pic->setLocalScale(rewardImageOriScale_);
    pic->setActive(true);
    if (GameObject* parent = pic->parent()) parent->setActive(true);
  }
  if (GameObject* hint = tapToCollectTxt.get()) hint->setActive(true);
}

// ---------------------------------------------------------------------------- the coin pile

void CoinsAnimation::awake() {
  Ref<CoinsAnimation> self(this);
  auto* button = gameObject()->getComponent<platform::Button>();
  // A pile without a button gets one, so the tap listener always has something to attach to.
  if (!button) button = gameObject()->addComponent<platform::Button>();
  button->addListener([self] {
    if (CoinsAnimation* pile = self.get()) pile->onTap();
  });
}

void CoinsAnimation::giveCoins() {
  services::SoundManager::get().coinsThroughSound(1);
  if (GameObject* pile = coins.get()) pile->setActive(true);
  gameObject()->setActive(true);
  if (auto* animation = gameObject()->getComponent<platform::SpriteAnimator>())
    animation->play(coinAnimation);
  // Arms the pile again; without this, onTap would ignore every tap after the first collection.
  isClicked = false;
}

void CoinsAnimation::onTap() {
  if (isClicked) return;
  isClicked = true;
  if (GameObject* pile = coins.get()) pile->setActive(false);
  if (platform::ParticleSystem* particles = coinsParticles.get()) particles->play();
  services::SoundManager::get().coinsAddSound(1);
}

platform::Routine CoinsAnimation::coinsSoundSequence() {
  // Counted in whole sounds: a falling 0.1 step in floating point would play an eleventh.
  for (int played = 0; played < kSequenceSounds; ++played) {
    services::SoundManager::get().coinsAddSound(1);
    // The wait follows the last sound too, so the routine ends one step after it.
    co_await platform::waitForSeconds(kSequenceStep);
  }
}
