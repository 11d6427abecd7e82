#pragma once
// DailyRewardHandler: the daily reward calendar of the level map. Only its claim flag is here:
// while a reward waits to be claimed the level map does not open the key level by itself
// (LevelManager::ClickOnLevelButton asks services::DailyRewardHandler).
#include <string_view>

#include "kitchen/services.h"
#include "platform/object.h"

class DailyRewardHandler : public platform::Component, public services::DailyRewardHandler {
 public:
  // The map's calendar; reads empty once its scene is gone.
  static inline platform::Ref<DailyRewardHandler> instance;

  bool canClaim = false;  // a daily reward is offered and not yet claimed

  // Becomes the instance and services::DailyRewardHandler.
  void awake() override;

  bool getCanClaim() const override { return canClaim; }

  std::string_view typeName() const override { return "DailyRewardHandler"; }
};
