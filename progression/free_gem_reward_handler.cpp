/*
 * Runs a timed free-gem offer and builds its panel in code. Opening it starts two independent
 * clocks: a bar fill, whose completion closes the panel, and a number counted down for display
 * only. A paid video ends the offer through GiveReward instead. Starting goes through RsetData, so
 * each opening begins with an empty bar and the first number.
 */
#include "progression/free_gem_reward_handler.h"

#include <string>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/reward_brill.h"

using platform::GameObject;

namespace {

// Where the panel's parts sit, from the panel's centre.
constexpr platform::Vec3 kBarAt = {0, 40, 0};
constexpr platform::Extent kBar = {600, 40};
constexpr platform::Vec3 kCountdownAt = {0, 130, 0};
constexpr platform::Vec3 kWatchVideoAt = {-130, -180, 0};
constexpr platform::Vec3 kCloseAt = {130, -180, 0};
constexpr platform::Extent kPanelButton = {220, 90};

// The part is first put on the panel's own position, so the offset counts from the panel's centre.
GameObject& part(GameObject& panel, const std::string& name, platform::Vec3 offset) {
  GameObject& o = panel.engine().createObject(name, &panel);
  o.setPosition(panel.position());
  o.setLocalPosition(o.localPosition() + offset);
  return o;
}

}  // namespace

void FreeGemRewardHandler::awake() {
  services::FreeGemRewardHandler::install(this, *this);
}

void FreeGemRewardHandler::StartLoadingBarFilling() {
  // An earlier fill must be gone first, or its completion would close this opening too soon.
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
  // At normal game speed the number shows 6 at 0 s, 5 at 1 s and 1 at 5 s, just as the bar fills;
  // with the game paused it stands still while the bar goes on.
  countdown_ = startCoroutine(countdown());
}

void FreeGemRewardHandler::GiveReward() {
  constexpr AddingInt gems{GameConstants::totalGems};
  gems.set(kRewardGems);
  UI* screen = ui ? ui.get() : UI::instance.get();
  if (screen) {
    // The gems are booked before this, so the refreshed counters include them.
    screen->showGems();
    screen->OnClickCrossOfFreeGemPanel();
  }
  // Needed when no screen was found, since then no panel close resets the handler.
  stopCoroutine(countdown_);
}

void FreeGemRewardHandler::RsetData() {
  // A countdown left running would go on under the next opening's and skip numbers.
  stopCoroutine(countdown_);
  if (platform::Image* bar = fillingBar.get()) {
    // Killed before emptying, otherwise the running fill would overwrite the 0.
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

void buildKitchenFreeGemPanel(GameObject& panel, UI& ui) {
  // The handler lives beside the panel, not on it: its countdown goes on while the panel hides.
  auto* offer =
      panel.engine().createObject("FreeGemRewardHandler").addComponent<FreeGemRewardHandler>();
  offer->ui = &ui;
  GameObject& bar = part(panel, "Bar", kBarAt);
  bar.setSize(kBar);
  offer->fillingBar = bar.addComponent<platform::Image>("freeGemsBar");
  offer->timer = part(panel, "Countdown", kCountdownAt).addComponent<platform::Text>("");

  GameObject& video = part(panel, "Watch Video", kWatchVideoAt);
  video.setSize(kPanelButton);
  video.addComponent<platform::Image>("watchVideo");
  auto* brill = video.addComponent<RewardBrill>();
  brill->freegemsHandler = offer;
  brill->gemPrefab = [](GameObject& gem) { gem.addComponent<platform::Image>("gem"); };
  // front() needs a non-empty list, so a screen without gem counters leaves the target unset.
  if (!ui.gemsForShowOnBar.empty()) brill->gemUiPos = ui.gemsForShowOnBar.front()->gameObject();
  platform::Ref<RewardBrill> b = brill;
  video.addComponent<platform::Button>()->addListener([b] {
    if (RewardBrill* r = b.get()) r->Show_Mediation_Rewarded_Ad();
  });

  GameObject& close = part(panel, "Close", kCloseAt);
  close.setSize(kPanelButton);
  close.addComponent<platform::Image>("CloseButton");
  platform::Ref<UI> screen = &ui;
  close.addComponent<platform::Button>()->addListener([screen] {
    if (UI* s = screen.get()) s->OnClickCrossOfFreeGemPanel();
  });
}
