#pragma once
// GeneralRewardAnim: the shared reward pop-up. It shows one reward kind's picture with "x" + the
// quantity; a tap collects it: the picture's copy flies to the kind's counter and the pop-up closes
// 1.3 s later. It credits nothing; the reward source has already paid.
//
// Slots by kind: Gems 0, LifeRv 1, Coins 2 (rewardSprites, rewardEndPos, rewardParticleTrails).
// Any other kind keeps the previous reward's picture, trail and end. With a caller's dialog given,
// that dialog closes first and the pop-up shows 0.6 s later (game time), and it opens again when
// the pop-up closes.
//
// CoinsAnimation: a tappable pile of coins in a restaurant scene; giveCoins shows it, one tap per
// showing hides it with particles and the coins sound.
#include <array>
#include <string>
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/reward_type.h"

class GeneralRewardAnim : public platform::Component {
 public:
  static constexpr double kPanelCloseDelay = 0.6;    // game time
  static constexpr double kCloseAfterCollect = 1.3;  // game time
  static constexpr double kGrowSeconds = 0.3;
  static constexpr double kShrinkSeconds = 0.2;
  static constexpr float kGrowBy = 0.5f;

  // ---- Designer values.
  platform::Ref<platform::Image> rewardImage;
  platform::Ref<platform::Text> rewardQuantitytxt;
  std::array<std::string, 3> rewardSprites;  // 0 gems, 1 energy, 2 coins
  platform::Ref<CurveMover> curveMoverScriptRef;
  platform::Ref<platform::GameObject> rewardPanel;
  platform::Ref<platform::GameObject> dailoguePanel;
  platform::Ref<platform::GameObject> tapToCollectTxt;
  std::array<platform::Ref<platform::GameObject>, 3> rewardEndPos;
  std::array<platform::Ref<platform::GameObject>, 3> rewardParticleTrails;

  void awake() override;
  std::string_view typeName() const override { return "GeneralRewardAnim"; }

  void AnimateRewardImage(RewardType rewardType, int rewardQuantity, platform::GameObject* panel);
  void PlayAnimtionAfterDelay();
  void tapToCollectReward();
  void closeRewardPanel();

  const std::string& sprite() const { return rewardSprite_; }

 private:
  std::string rewardSprite_;
  platform::Ref<platform::GameObject> lastdailogueOpen_;
  platform::Vec3 rewardImageOriScale_{1, 1, 1};
  bool assignlocalscaleOnce_ = true;
};

class CoinsAnimation : public platform::Component {
 public:
  static constexpr int kSequenceSounds = 10;
  static constexpr double kSequenceStep = 0.1;

  // ---- Designer values.
  platform::Ref<platform::GameObject> coins;
  std::string coinAnimation;  // the clip played when the pile shows
  platform::Ref<platform::ParticleSystem> coinsParticles;

  bool isClicked = false;

  void awake() override;  // the tap on the pile
  std::string_view typeName() const override { return "CoinsAnimation"; }

  void giveCoins();
  void onTap();
  // Ten coins sounds a tenth of a second apart; nothing in the game starts it.
  platform::Routine coinsSoundSequence();
};
