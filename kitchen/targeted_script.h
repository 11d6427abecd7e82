#pragma once
// The target bar of the level screen and the target panel shown at the start of a level.
//
// TargetedScript shows the task icon (coins, dishes or likes), the side-target icon, the current
// value beside the target and a fill bar; the level run updates it after every booked customer
// through the in-level interface. TargetShowigScript sits on the target panel and only offers
// hooks for the scene.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

class TargetedScript : public platform::Component, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  platform::Ref<UiMAnager> uiManager;
  platform::Ref<platform::Text> targetTotalText;    // "/" and the target
  platform::Ref<platform::Text> targetCurrentText;  // the current value
  platform::Ref<platform::Image> targetedIcon;      // the task icon
  platform::Ref<platform::Image> sideTargetImage;   // shown only with a side target
  std::vector<std::string> targetIconSprite;        // by task kind: 0 coins, 1 dishes, 2 likes
  std::vector<std::string> sideTargetSprites;       // by side-target number 0 to 3
  platform::Ref<platform::Image> fillBar;

  // ---- Run state.
  int iconNumberActive = 0;  // the task kind
  float totalTargetSet = 0;  // the target value
  float difference = 0;      // the last fill fraction
  int targetCurrent = 0;     // the last value shown

  // Set-up at level start: icons, target panel, side-target tutorial step, texts, empty bar.
  void setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget);
  // Shows the task's running value (fill = amount / target, full above 1).
  void addToTarget(int amount);

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "TargetedScript"; }
};

// On the target panel. No code calls these; they are hooks for the scene.
class TargetShowigScript : public platform::Component {
 public:
  // Hides the panel, and its parent too except on the cupcake and candy tutorial levels.
  void HidePanel();
  void PlayAnimation(platform::Ref<platform::SpriteAnimator> /*animator*/) {}
  void Nothing() {}

  std::string_view typeName() const override { return "TargetShowigScript"; }
};
