#pragma once
// MultipleRewardedHandler: the map's video gem chain. Five videos pay 2, 3, 4, 5 and 6 gems (the
// digits of Free_gems_string) inside a window of 8 hours that starts when the panel is first
// shown. When the window ends, or after step 5, the chain starts over; after step 5 it goes on at
// step 2, so the sixth video pays 3.
//
// Saved: "RvGiftNumber" the step the next video pays (1 to 5, default 1); "rewardedTimerString"
// the window's start, local time in the round-trip format, absent while no window runs.
//
// A step's gems are stored in the frame the step advances, so leaving the map or quitting while
// the gem flies loses nothing; only the counter on screen waits for the gem to land (1.5 s of
// real time). Any clock moved back (a negative span) resets the chain, as does a stored start that
// does not read as a date.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

class MultipleRewardedHandler : public platform::Component {
 public:
  static constexpr std::string_view kStepKey = "RvGiftNumber";
  static constexpr double kWindowHours = 8;
  static constexpr double kRefreshSeconds = 30;  // game time, while the panel is open
  static constexpr double kGemDelay = 0.5;       // real time before the gem flies
  static constexpr double kGemFlightSeconds = 1;
  static constexpr int kSteps = 5;

  // ---- Designer values.
  platform::Ref<platform::Image> fillingBar;
  platform::Ref<platform::GameObject> watchVideoButton;  // child 1: "Get " + the next amount
  platform::Ref<platform::Text> timerText;
  platform::Template gemPrefab;
  platform::Ref<platform::GameObject> gemUiPos;
  platform::Ref<UI> ui;
  platform::Ref<platform::GameObject> multiRewardedVideoPanel;
  platform::Ref<platform::GameObject> FreeGemsAnim;
  std::string rewardedTimerString = "rewardedTimerString";
  std::vector<platform::Ref<platform::GameObject>> rewardHideImages;  // markers of paid steps
  std::vector<platform::Ref<platform::Text>> freeGemRewardText;       // the five amounts
  platform::Ref<platform::Text> cliamtext;
  std::string Free_gems_string = "23456";

  void awake() override;
  void start() override;
  std::string_view typeName() const override { return "MultipleRewardedHandler"; }

  int giftNumber() const;
  void giftNumber(int step);
  // The gems step `step` pays (the digit at step - 1; 0 outside the string).
  int amountOf(int step) const;

  void ShowMultiRewardPanel();
  void CloseMultiRewardPanel();
  // The chain's video paid: the current step's gems, then the next step.
  void AssignGift();
  // The window check: starts a window when none runs, resets an ended or backwards one, else
  // shows the time left.
  void HandleTimerForRewarded();
  void ResetRewardedPanel();

  int lastPaid() const { return val_; }

 private:
  void setBar();
  void flyGem();  // the counters refresh when it lands
  void setText(platform::Text* text, const std::string& value);

  int val_ = 0;
  bool refreshing_ = false;
};
