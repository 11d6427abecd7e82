#pragma once
// FreeGemRewardHandler: the short free-gem offer that opens when the shop closes. A bar fills from
// empty to full in 5 s of real time (so it runs on while the game is paused) and a number counts
// down from 6 once a second of game time; when the bar is full the offer closes itself through
// UI::OnClickCrossOfFreeGemPanel, which resets this handler. The dialog base opens and closes the
// panel and reaches the handler through services::FreeGemRewardHandler.
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class FreeGemRewardHandler : public platform::Component, public services::FreeGemRewardHandler {
 public:
  static constexpr double kFillSeconds = 5;
  static constexpr int kCountdownFrom = 6;
  static constexpr int kRewardGems = 10;

  // ---- Designer values.
  platform::Ref<UI> ui;  // the screen that owns the panel; empty: UI::instance
  platform::Ref<platform::Image> fillingBar;
  platform::Ref<platform::Text> timer;  // the countdown number

  void awake() override;  // installs itself as services::FreeGemRewardHandler

  // ---- services::FreeGemRewardHandler
  // Reset, then the bar fills to 1 in 5 s of real time and closes the panel when full; the
  // countdown starts.
  void StartLoadingBarFilling() override;
  // The bar's fill stops and empties, the countdown stops and shows 6 again.
  void RsetData() override;

  // The offer's video paid: 10 gems, the counters refreshed, the offer closed, the countdown
  // stopped.
  void GiveReward();

  std::string_view typeName() const override { return "FreeGemRewardHandler"; }

 protected:
  // Shows 6, 5, 4, 3, 2, 1 a second apart (game time) and ends a second after 1.
  platform::Routine countdown();

 private:
  platform::CoroutineHandle countdown_;
};

// Fills a kitchen scene's empty free-gem panel with the offer (services::freeGemPanelBuilder): the
// handler, its bar and countdown, the video button that pays it and the panel's close.
void buildKitchenFreeGemPanel(platform::GameObject& panel, UI& ui);
