#include "progression/reward_brill.h"

#include "kitchen/game_complete.h"
#include "kitchen/services.h"
#include "platform/log.h"

void RewardBrill::ClaimReward() {
  if (GameComplete* result = gameComplete.get()) {
    result->rewardOnRewardedVideo();
    return;
  }
  if (auto* target = dynamic_cast<services::Shop*>(shop.get())) {
    target->rewardOnRewardedVideo();
    return;
  }
  platform::log("RewardBrill: a video reward with no target pays nothing");
}
