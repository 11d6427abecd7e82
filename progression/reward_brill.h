#pragma once
// RewardBrill: a button that offers a reward for watching a video. Which reward it pays is set by
// the target the scene gives it; the ads service calls ClaimReward once the video has earned it.
// The targets here: the win dialog's double-coins video and the shop's free-gems video.
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"

class RewardBrill : public platform::Component {
 public:
  // ---- Designer values (targets; the first one set pays).
  platform::Ref<GameComplete> gameComplete;  // pays the level's coins once more
  platform::Ref<platform::Component> shop;   // the shop (services::Shop): its free gems

  // The watched video's reward: GameComplete::rewardOnRewardedVideo for the win dialog's button,
  // services::Shop::rewardOnRewardedVideo for the shop's.
  // A button with no target pays nothing (logged).
  void ClaimReward();

  std::string_view typeName() const override { return "RewardBrill"; }
};
