#include "progression/reward_brill.h"

#include "kitchen/game_complete.h"
#include "platform/log.h"

void RewardBrill::ClaimReward() {
  if (GameComplete* result = gameComplete.get()) {
    result->rewardOnRewardedVideo();
    return;
  }
  platform::log("RewardBrill: a video reward with no target pays nothing");
}
