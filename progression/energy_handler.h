#pragma once
// EnergyHandler: the energy (lives) of the level map, one per map scene.
//
// A level starts only with some energy or while unlimited energy runs, and failing or leaving one
// costs an energy unless unlimited energy runs (the level buttons and the level result apply those
// rules through the saved keys). The handler tops the energy up:
//  - the first map start ever gives energyBuyAndAdd energy, which is also the maximum;
//  - a refill countdown runs while the energy is below the maximum. It measures the time until
//    the energy is full, gives one energy every energyRefillTimer minutes and fills the energy when
//    it reaches 0:0. It only ticks while the map is open (one tick a second of game time; it
//    stands still at time scale 0). The time spent away from the map is settled at the next map
//    start from the local clock (calculateEnergy);
//  - the purchase dialog buys the missing energy for gemsPerEnergy gems each;
//  - every watched rewarded video gives one energy;
//  - unlimited-energy minutes (tickets, gifts, diamond boxes, offers) replace energy for a while:
//    while the key "energyStoreMinutes" exists energy is unlimited. The period runs on the local
//    clock from its first grant, map open or not; later grants extend it.
//
// Energy never goes above the maximum through the handler, and a countdown never shows more than
// its full length, also when the player moves the phone's clock back or forward.
//
// Saved values:
//
// | key                                           | type   | meaning                            |
// |-----------------------------------------------|--------|------------------------------------|
// | "TotalEnergyOfTheGame"                        | int    | the energy balance                 |
// | "firstTimeGiveAssets"                         | int    | 1 once the first energy was given  |
// | "isTimerRunningForEnergy"                     | int    | 1 while a refill countdown runs    |
// | "energyTimeInMiliSecondsToStore"              | string | stamp taken when the map was left  |
// | "SaveSecStatusForEnergy"                      | int    | seconds left on the countdown then |
// | "isEnergyTimeInMiliSecondsStoreForDifference" | int    | 1 while the next key holds a stamp |
// | "energyTimeInMiliSecondsDorDifference"        | string | stamp of the countdown's start     |
// | "LifeRestoreStatus"                           | int    | energies restored since then       |
// | "EnergyDownStatus"                            | int    | balance the countdown was set for  |
// | "energyStoreMinutes"                          | int    | unlimited minutes (key = on)       |
// | "EneryStore"                                  | string | unlimited period's start, "O"      |
//
// A stamp is the local clock in milliseconds (LocalDateTime::milliseconds) as a decimal string.
//
// Texts (the phrases go through the translation table): the refill line "Time to Refill: ---" +
// " " + m + ":" + s; "You have full Energy"; the price sentence "Get" + " " + missing + " " +
// "Energy By" + " " + price + " " + "Diamonds"; the unlimited countdown "m:s" up to 60 minutes,
// "h:m:s" above. Numbers carry no leading zeros.
#include <cstdint>
#include <string>
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class UpgradesAndLevelUI;

class EnergyHandler : public platform::Component {
 public:
  // The newest started handler; reads empty once its scene is gone.
  static inline platform::Ref<EnergyHandler> instance;

  // A span of time, split as days, hours, minutes and seconds (all of one sign).
  struct TimeSpan {
    int64_t totalSeconds = 0;
    int64_t days() const { return totalSeconds / 86400; }
    int hours() const { return int(totalSeconds / 3600 % 24); }
    int minutes() const { return int(totalSeconds / 60 % 60); }
    int seconds() const { return int(totalSeconds % 60); }
    double totalHours() const { return double(totalSeconds) / 3600; }
  };

  // ---- Designer values.
  // The map screen (its shop and gem bar); UI::instance when not set.
  platform::Ref<UpgradesAndLevelUI> ui;
  // While either is active the purchase dialog does not open: the container of the other map
  // dialogs and the shop's. The purchase dialog itself lies under its own container.
  platform::Ref<platform::GameObject> dialougsParent;
  platform::Ref<platform::GameObject> shopParent;
  platform::Ref<platform::GameObject> energyBuyDialogue;     // the purchase dialog
  platform::Ref<platform::GameObject> buyButtonOfBuyEnergy;  // its buy button
  platform::Ref<platform::GameObject> watchVideoButton;      // its video button
  // The bar icon; its object's SpriteAnimator default clip is the bump played on a refresh.
  platform::Ref<platform::Image> energyForShowOnBar;
  platform::Ref<platform::Text> textForEnergy;             // the energy count
  platform::Ref<platform::Text> energyBuyInfo;             // the buy button's label
  platform::Ref<platform::Text> textForEnergyRefillTimer;  // the refill countdown
  platform::Ref<platform::Text> fullEnergyText;            // the dialog's sentence
  platform::Ref<platform::Text> energyTimerText;           // the unlimited-energy countdown
  platform::Ref<platform::GameObject> energyText;          // holder of the energy count
  int energyBuyAndAdd = 5;                                 // the maximum, also the first-run grant
  int energyRefillTimer = 20;  // minutes per refilled energy; must be above 0
  int gemsPerEnergy = 10;      // gems per missing energy

  // ---- Run state.
  int minForCountDown = 0;  // time left until the energy is full
  int secForCountDown = 0;
  int minDiffForAddingEnergytime = 0;  // minutes since the countdown started, taken at map start
  int64_t currentMiliSeconds = 0;
  int64_t storedMiliSeconds = 0;
  int64_t diffMiliSecondsForAddingEnergy = 0;
  int priceOfEnerygies = 0;  // gem price shown in the purchase dialog
  std::string TextGet, TextEngergyBy, TextDimonds;
  std::string energyStoreString = "EneryStore";
  std::string energyStoreMinutes = "energyStoreMinutes";
  int _daysSpent = 0, _hoursSpent = 0, _minutesSpent = 0, _secondsSpent = 0;
  int remainingMinutes = 0, secondsRunning = 0, remainingHour = 0;
  platform::CoroutineHandle refillCountdown;     // counterStartForRefillEnergy
  platform::CoroutineHandle unlimitedCountdown;  // StarUnlimitedTimeForEnergy

  static constexpr int kEnergyOfferMinutes = 1200;
  // Unlimited-energy minutes won in a level, kept in the store until the next map start hands
  // them on, so a kill in between loses none.
  static constexpr std::string_view kPendingLifeKey = "LifeFromGamePlay";
  static constexpr std::string_view kCatchUpFault = "Exception of nUmber value is Occured : ";

  // ---- Engine hooks.
  // The map start: instance, the first-run grant, the catch-up, the unlimited energy, then the
  // unlimited minutes won in a level (kPendingLifeKey and GameConstants::lifeFromGamePlay,
  // both cleared).
  void start() override;
  // Leaving the map while a countdown runs stores the stamp and the seconds left.
  void onDestroy() override;

  // ---- Operations other screens call.
  // Grants unlimited-energy minutes (added to a running period), flushes the store and starts the
  // unlimited countdown.
  void SetEnergyInMinutes(int minutes);
  // One energy for a watched video (at the maximum it stays at the maximum).
  void rewardOnRewardedVideo();
  // Opens the purchase dialog (the bar's button, the map's get-energy button); nothing while the
  // shop or another map dialog is open.
  void clickOnBuyEnergyDialogue();
  // Buys the missing energy for gems, or, short of gems, opens the shop (returning to the
  // purchase dialog). Closes the purchase dialog in both cases.
  void clickOnBuyEnergyButton();
  // Button and pop-up sounds, scale 1.2 then 1 (0.2 s each, game time), then the dialog's
  // container and the dialog hide.
  void clickOnCrossOfDialogues(platform::Ref<platform::GameObject> dialogue);

  // ---- Steps.
  void showEnergy();                     // countdown upkeep, full test, the count on screen
  void showEnergyOnScreen();             // bar bump, count shown, unlimited countdown hidden
  void addLives(int energies);           // adds to the balance and records it in "EnergyDownStatus"
  void calculateEnergy();                // the catch-up for the time away from the map
  void calculateTimerForRefillEnergy();  // a new countdown until the energy is full
  void energyISFull();                   // the balance set to the maximum, countdown off
  void setFullEnergy();                  // the same through the countdown's end, then showEnergy
  void coomonthingsOnEnergyTimerUp();    // the countdown's end
  // The stamp and seconds left, stored when a countdown runs (the map is left).
  void saveEnergyValuesOnApllicationQuit();
  void CheckUnlimitedTimeMinutes();  // map start: the unlimited countdown or the count
  void StartTimerOfMinutes();        // period over: keys deleted; else the unlimited countdown
  void FinishTimer();                // deletes "EneryStore" and "energyStoreMinutes"
  int GetRemainingMinutes() const;   // the stored unlimited minutes, 0 when absent
  // Deletes both unlimited keys when the date stored under "EneryStore" + hours is at least that
  // many hours, or more than a day, ago; nothing when that key is missing.
  void CheckUnlimitedTimeHours(int hours);
  // The time since the date stored under "EneryStore" + hours; zero when missing or unreadable.
  TimeSpan GetRemainingEnergyTimer(int hours) const;
  // The two countdowns (only one of each runs; a new start stops the old one).
  platform::Routine counterStartForRefillEnergy();
  platform::Routine StarUnlimitedTimeForEnergy();

  // ---- Helpers.
  int energy() const;  // the balance
  // The current stamp: the local clock in milliseconds.
  static int64_t nowMilliseconds();
  // Full length of the countdown for the current balance, in seconds.
  int fullCountdownSeconds() const;
  // The unlimited countdown's text for `remaining` minutes and `seconds`.
  static std::string unlimitedText(int remaining, int seconds);

  std::string_view typeName() const override { return "EnergyHandler"; }

 private:
  void setShown(const platform::Ref<platform::GameObject>& o, bool on);
  void setText(const platform::Ref<platform::Text>& t, const std::string& text);
  void showCount();  // energyText on, energyTimerText off, the count written
  void startRefillCountdown();
  void startUnlimitedCountdown();
  UI* screen() const;
};

// EnergyOffer: the offer of unlimited energy; once bought it credits 1200 minutes to the handler.
class EnergyOffer : public platform::Component {
 public:
  platform::Ref<EnergyHandler> energyHander;  // the handler to credit; EnergyHandler::instance
                                              // when not set
  // The offer was bought (called by the purchase that sells it).
  void OfferGranted();

  std::string_view typeName() const override { return "EnergyOffer"; }
};
