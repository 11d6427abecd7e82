#pragma once
// Combo: the chain of serves that follow each other quickly.
//
// Every serve within the running window lights one more combo light, lengthens the window by
// 2 s and adds random bonus coins; the window's countdown is drawn as a circle, and when it runs
// out the chain resets. Combo coins are banked only on a win and never count toward the coins
// target. Reached through UiMAnager.adComboCoins and getComboCoins.
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

class Combo : public platform::Component, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  platform::Ref<UiMAnager> uiManager;
  float comboTimer = 0;                                            // the base window, seconds
  platform::Ref<platform::Image> animateCircle;                    // the countdown circle
  std::vector<platform::Ref<platform::Image>> comboCounterImages;  // the lights, lit in order

  // ---- Run state.
  int comboCounter = 0;      // the chain length, 0 to the number of lights
  float timeToIncrease = 0;  // the current window: comboTimer + 2 s per light lit
  int comboCoins = 0;        // bonus coins of the whole run

  // timeToIncrease = comboTimer.
  void awake() override;

  // One serve of `coins` (the served item's price); returns the combo number (counter - 1 from a
  // chain of 2 on, else 0).
  int doComboOn(int coins);
  int getComboCoins() const { return comboCoins; }

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Combo"; }
};
