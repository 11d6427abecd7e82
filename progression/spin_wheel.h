#pragma once
// SpinWheel: the prize wheel of the level map. A spin grants one booster or power-up, then the
// wheel cools down for `timer` minutes before it spins again.
//
// The spin: a tap on the spin button while the wheel is ready draws `itemNumber` from the game's
// random source and turns the wheel onto that prize; where it stops, the prize is granted
// (AssignItemToUser, which also closes the wheel's dialog) and the cooldown starts
// (startSpinWheelTimer), in the same frame. A tap while the wheel turns or during the cooldown
// does nothing.
//
// Prizes by itemNumber (each adds to its stock):
// | itemNumber | stock                              | amount |
// |------------|------------------------------------|--------|
// | 0          | extra customers                    | 2      |
// | 1          | auto-serve boosters                | 1      |
// | 2          | extra time                         | 2      |
// | 3          | second chances                     | 2      |
// | 4          | double-coins boosters              | 1      |
// | 5          | instant-cook boosters              | 1      |
// | 6          | no-burn boosters                   | 1      |
// | 7          | no-angry-customer boosters         | 1      |
// | other      | nothing                            |        |
//
// The cooldown counts on the local clock, map open or not. While the map is open a countdown
// steps once a second of game time; the map's start, each resume from a pause, and a new launch
// recompute it from the stored clock reading and seconds left, which the wheel stores when the
// cooldown starts, when the application pauses and when the map is left. Whatever the player does
// with the clock, the time left is never more than the full cooldown and the time passed never
// counts as less than nothing.
//
// Saved values:
// | key                                 | type   | meaning                                      |
// |-------------------------------------|--------|----------------------------------------------|
// | "isTimerRunningForSpinWheel"        | int    | 1 while a cooldown runs                      |
// | "spinWheelTimeInMiliSecondsToStore" | string | local clock in milliseconds at that moment   |
// | "spinWheelTimeToStore"              | int    | seconds of cooldown left at that moment      |
//
// The display is hours + "h:" + minutes + "m:" + seconds, without leading zeros ("1h:30m:0"); it
// shows only while the wheel cools down.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class UpgradesAndLevelUI;

class SpinWheel : public platform::Component {
 public:
  static constexpr double kIntroSeconds = 2;   // the wheel's parent grows to 1
  static constexpr float kButtonPunch = 0.3f;  // the spin button's endless punch
  static constexpr double kButtonPunchSeconds = 3;
  static constexpr int kSpinTurns = 5;  // whole turns before the wheel stops
  static constexpr double kSpinSeconds = 4;

  // ---- Designer values.
  platform::Ref<UpgradesAndLevelUI> ui;
  std::vector<std::string> prize_Sprites;  // by itemNumber; their count sets anglePerItem
  std::vector<int> rewards;                // not read by the game
  platform::Ref<platform::GameObject> wheel;
  platform::Ref<platform::GameObject> ClaimingPanel;  // the wheel's dialog, under its backdrop
  platform::Ref<platform::Button> spinButton;
  platform::Ref<platform::Text> textForMakerTimer;  // the cooldown display
  int priceOFSpinWheel = 0;                         // not read by the game
  int itemNumber = 0;                               // the prize of the last spin
  int timer = 0;                                    // cooldown in minutes

  // ---- Run state.
  int minForCountDown = 0, secForCountDown = 0, hourForCountDown = 0;
  int64_t currentMiliSeconds = 0;  // time since the stored reading, at the last catch-up
  int64_t storedMiliSeconds = 0;
  bool canSpin = false;  // the cooldown is over

  // ---- Engine hooks.
  // The intro (the wheel's parent grows, the spin button throbs), then calculateTimer.
  void start() override;
  // Pausing stores the clock reading and the seconds left; resuming recomputes the cooldown.
  void onApplicationPause(bool paused) override;
  void onDestroy() override;  // leaving the map stores them too

  // ---- Operations.
  // The spin button: only while ready, itemNumber from the random source, the wheel turns onto
  // it, then AssignItemToUser and startSpinWheelTimer.
  void spin();
  // Grants the prize of itemNumber, refreshes the booster counts, turns the wheel back to zero
  // and shows it, lets the spin button take taps and closes the prize dialog.
  void AssignItemToUser();
  // A cooldown of `timer` minutes, stored at once in full.
  void startSpinWheelTimer();
  // The cooldown from the stored values (ready when none runs).
  void calculateTimer();
  void makeReadySpinWheel();  // countdown stopped, "isTimerRunningForSpinWheel" 0, canSpin
  // The clock reading and the seconds left, while a cooldown runs.
  void spinWheelValuesOnApllicationQuit();

  // Whether a tap on the spin button would spin now.
  bool ready() const { return canSpin && !spinning_; }
  float anglePerItem() const { return anglePerItem_; }
  int secondsLeft() const {
    return hourForCountDown * 3600 + minForCountDown * 60 + secForCountDown;
  }
  // The display of a countdown.
  static std::string timerText(int hours, int minutes, int seconds);

  std::string_view typeName() const override { return "SpinWheel"; }

 private:
  platform::Routine countdown();
  void restartCountdown();
  int fullSeconds() const;

  float anglePerItem_ = 0;
  platform::CoroutineHandle countdown_;
  bool spinning_ = false;  // from the spin's tap until the wheel stops
};
