#include "progression/daily_reward_handler.h"

void DailyRewardHandler::awake() {
  instance = this;
  services::DailyRewardHandler::install(this, *this);
}
