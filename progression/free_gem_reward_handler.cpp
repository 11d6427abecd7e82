#include "progression/free_gem_reward_handler.h"

#include <string>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

void FreeGemRewardHandler::awake() {
  services::FreeGemRewardHandler::install(this, *this);
}

void FreeGemRewardHandler::StartLoadingBarFilling() {
  RsetData();
  if (platform::Image* bar = fillingBar.get()) {
    platform::Ref<FreeGemRewardHandler> self(this);
    platform::fillTo(bar, 1, kFillSeconds).setRealTime(true).onComplete([self] {
      FreeGemRewardHandler* handler = self.get();
      if (!handler) return;
      if (UI* screen = handler->ui ? handler->ui.get() : UI::instance.get())
        screen->OnClickCrossOfFreeGemPanel();
    });
  } else {
    platform::log("FreeGemRewardHandler: no bar, so the offer will not close by itself");
  }
  countdown_ = startCoroutine(countdown());
}

void FreeGemRewardHandler::GiveReward() {
  constexpr AddingInt gems{GameConstants::totalGems};
  gems.set(kRewardGems);
  UI* screen = ui ? ui.get() : UI::instance.get();
  if (screen) {
    screen->showGems();
    screen->OnClickCrossOfFreeGemPanel();
  }
  stopCoroutine(countdown_);
}

void FreeGemRewardHandler::RsetData() {
  // A countdown left running would go on under the next opening's and skip numbers.
  stopCoroutine(countdown_);
  if (platform::Image* bar = fillingBar.get()) {
    engine().tweens().kill(bar);
    bar->setFillAmount(0);
  }
  if (auto* number = timer.get()) number->setText(std::to_string(kCountdownFrom));
}

platform::Routine FreeGemRewardHandler::countdown() {
  int shown = kCountdownFrom;
  if (auto* number = timer.get()) number->setText(std::to_string(shown));
  co_await platform::waitForSeconds(1);
  while (shown > 1) {
    --shown;
    if (auto* number = timer.get()) number->setText(std::to_string(shown));
    co_await platform::waitForSeconds(1);
  }
}
