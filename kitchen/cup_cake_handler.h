#pragma once
// CupCakeHandler: the cupcake maker of the level map.
//
// While the highest completed level ("LevelNumber") is 10 or less, the maker bakes a batch of
// cupcakes on a countdown of `timer` minutes: when it has run out the ready cupcakes appear, a tap
// collects them into the cupcake balance and the next batch starts. The countdown survives pauses,
// scene changes and quitting through stamps of the local clock (milliseconds as a decimal text)
// and the seconds left, kept in the preference store. Above level 10 it does nothing at all. The
// map screen's manager reads its prices and can finish a batch at once (makeAppearCupCakes).
//
// | key                                        | kind | meaning                              |
// |--------------------------------------------|------|--------------------------------------|
// | "isCupCakeMakerStartMAking"                | int  | 1 once the maker has been started    |
// | "isTimerRunningForCupCakeMaker"            | int  | 1 while baking, 0 when ready         |
// | "cupCakeMakerTimeInMiliSecondsToStore"     | text | local clock in ms at the last save   |
// | "cupCakeMakerTimeToStore"                  | int  | seconds left at the last save        |
// | cupcake balance ("TotalCupCakesOfTheGame") | int  | +10 at the first start, + each batch |
//
// The local clock can be moved by the player: whatever it says, the remaining time after an
// absence stays between 0 and the batch's full time (fullTimeInSeconds).
#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class CupCakeHandler : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<UI> ui;  // the map screen's controller (UpgradesAndLevelUI)
  platform::Ref<platform::GameObject> upgradeButton;
  platform::Ref<platform::GameObject> timerPart;      // the countdown display
  platform::Ref<platform::GameObject> cupCakeAppear;  // the ready cupcakes; a tap collects them
  // The picture of a flying cupcake: a copy is a new object with its Image's sprite.
  platform::Ref<platform::GameObject> cupCakeForCloning;
  platform::Ref<platform::GameObject> cupCakeForCollection;      // where the cupcakes fly to
  std::vector<platform::Ref<platform::Text>> textForMakerTimer;  // not written
  platform::Ref<platform::Text> cupCakeText;                     // the cupcake balance
  platform::Ref<platform::Image> maker;  // the maker's face; a Button sits on the same object
  std::string makerSprite;
  int timer = 0;                   // minutes of one batch
  int priceOfUpgradeMaker = 0;     // read by the map screen
  int priceOfInstantDelivery = 0;  // read by the map screen

  // ---- Run state.
  int minForCountDown = 0;
  int secForCountDown = 0;
  int hourForCountDown = 0;
  int64_t currentMiliSeconds = 0;  // the local clock in ms, now and at the last save
  int64_t storedMiliSeconds = 0;
  platform::CoroutineHandle makerCounterCoroutine;  // the running countdown

  // The batch's full length in seconds: the upper bound of the remaining time.
  int64_t fullTimeInSeconds() const { return int64_t(timer) * 60; }

  // ---- Engine hooks (each does nothing above level 10).
  // calculateTimer; the maker's button enabled and face set; timerPart and upgradeButton hidden;
  // on the very first start +10 cupcakes and the first batch.
  void start() override;
  void onDestroy() override;                      // cupCakeMakerValuesOnApllicationQuit
  void onApplicationPause(bool paused) override;  // pause: save; resume: calculateTimer

  // ---- Operations.
  // Ready: countdown stopped, "isTimerRunningForCupCakeMaker" 0, cupCakeAppear shown, timerPart
  // hidden. Also called by the map screen to deliver at once.
  void makeAppearCupCakes();
  // timerPart shown, cupCakeAppear hidden, one flying copy per cupcake of the batch
  // (SET_GET_DELIVERY_CUPCAKE_OF_GAME), the balance grows by the batch, the next batch starts.
  void collectCupCakes();
  // Countdown = timer / 60 h, timer % 60 min, 0 s; "isTimerRunningForCupCakeMaker" 1; the clock's
  // ms stamp stored; a running countdown stopped and a new one started.
  void startCupCakeMaking();
  // After an absence: remaining = stored seconds - elapsed whole seconds since the stamp, kept
  // within 0 and fullTimeInSeconds() (a clock moved back never makes it grow past the full time);
  // the countdown restarts from it. Not baking but started before: ready.
  void calculateTimer();
  // While baking: the clock's ms stamp and the seconds left are stored.
  void cupCakeMakerValuesOnApllicationQuit();

  std::string_view typeName() const override { return "CupCakeHandler"; }

 protected:
  // One step a second (game time): the countdown goes down by one second; at 0:00:00 ready.
  platform::Routine counterStartForcupCakeMaker();
  // One cupcake's flight: scale (0.2, 0.2, 0) in 0.01 s, move to cupCakeForCollection in a random
  // 1 to 4 s; then the copy is destroyed and the target pulses (0.8 in 0.8 s, 0.7 in 0.2 s).
  platform::Routine animateCupCake(platform::Ref<platform::GameObject> cupCakeClone);
};
