#pragma once
// GameComplete: the result of a level run, in its restaurant scene.
//
// On a win it pays the job's gems, saves the highest completed level, the job done and the key (on
// the event map the letter), feeds the daily-achievement and challenge counters, reports
// "lvl_passed" and plays the reward count-up; the level run has already banked the coins and combo
// coins. On a loss it takes one energy unless energy is unlimited (the key "energyStoreMinutes"
// exists), shows how far the player got and reports "lvl_fail" (and, on the event map, then
// "event_lvl_fail"). Its buttons replay the level, go back to the map or go on, each followed by an
// interstitial request; a watched rewarded video pays the level's coins once more.
//
// The level run reaches it through UiMAnager (completeLevel, failLevel, the warning and
// second-chance "no", the rate dialog). Saved keys (N the played level, job = subLevelNumber,
// keys = the job's targetLKeys):
//
// | key                                                       | written                | value  |
// |-----------------------------------------------------------|------------------------|--------|
// | "LevelNumber"                                             | main-map win, if below | N      |
// | "GotKeyOfLevel" + N                                       | every main-map win     | keys   |
// | "LevelNumber" + "SubLevelsOfResturent" + N                | every main-map win     | job+1  |
// | "LevelNumber" + "EventTable"                              | event win, if below    | N      |
// | "GotLetterOfEventLevel" + "EventTable" + N                | event win with keys    | keys   |
// | "LevelNumber" + "EventTable" + "SubLevelsOfResturent" + N | every event win        | job+1  |
// | "ReadyCoinsAndGemsAnimationPlay"                          | every win              | 1      |
// | "shouldTargetScreenOn"                                    | home/next, level 2     | 1      |
// | "selectedLevelNumber"                                     | home after level 2     | 3      |
// | "previousLevelPlayed"                                     | next after level 2     | 2      |
// | energy ("TotalEnergyOfTheGame")                           | loss, unless unlimited | -1     |
// | gems                                                      | every win              | +gems  |
// | coins                                                     | the rewarded video     | +coins |
//
// The count-up sequences and tween chains run on game time; the time scale stays 1 on the win
// dialog, and the fail dialog sets it to 0 once it has popped.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class GameComplete : public platform::Component {
 public:
  // Which result this run has shown. A level shows one result: once it is set, a later win or loss
  // is ignored (and logged), so a run never ends both won and failed, and a second loss never takes
  // a second energy or sends a second event.
  enum class Result { None, Won, Failed };

  // ---- Designer values.
  platform::Ref<Table> table;
  platform::Ref<platform::GameObject> levelCompleteDialogue;  // each under a parent container
  platform::Ref<platform::GameObject> levelFailDialogue;
  // The win dialog's rows, revealed in turn: [0] coins, [1] gems, [2] key, [3] combo coins.
  std::vector<platform::Ref<platform::GameObject>> combinationOfReward;
  // [0] the next button, [1] the double-coins video button.
  std::vector<platform::Ref<platform::GameObject>> nextButtons;
  // Gems a win pays; a job without a key overwrites it with 2, 3 or 5 (job index 0, 1, 2).
  int randomGemsToAdd = 0;
  platform::Ref<platform::Image> targetImageOnLevelFail;
  std::vector<std::string> targetImageSprite;  // by task: 0 coins, 1 dishes, 2 likes
  std::vector<std::string> sideTargetSprite;   // by side target 1 to 3 (entry 0 unused)
  platform::Ref<platform::Image> sideTarget;   // the fail dialog's side-target icon
  // [0] the win dialog's title (also written on a loss), [1] the fail dialog's title.
  std::vector<platform::Ref<platform::Text>> levelText;
  // [0] the progress reached, [1] "/" + the target.
  std::vector<platform::Ref<platform::Text>> targetTextForLevelFail;
  platform::Ref<platform::Text> earnedCoinsOnLevelFail;
  platform::Ref<platform::Text> keyText;
  platform::Ref<platform::Text> gemsText;
  platform::Ref<platform::Text> totalCoinsText;
  platform::Ref<platform::Text> comboText;
  platform::Ref<platform::Image> Round;     // a badge that pops during the count-up
  platform::Ref<platform::Image> Chracter;  // a character that pops during the count-up
  std::vector<platform::Ref<platform::ParticleSystem>> starsParticles;  // shown on a win

  // ---- Run state.
  Result shownResult = Result::None;
  // The rewarded video's coins have been paid; a second report of the same video pays nothing.
  bool isVideoRewardPaid = false;

  bool isResultShown() const { return shownResult != Result::None; }

  // ---- The result.
  // The win: counters, gems, saved progress, "lvl_passed", music off and the win sound, the title
  // (translate("LEVEL") + " " + N + " - " + (job + 1)), the dialog's pop (1.2, (0.9, 0.9, 1), 1,
  // 0.3 s each), the count-up and the stars, the daily counters. Ignored once a result is shown.
  void levelCompleted();
  // The loss: coins earned, energy, side-target icon, music off and the fail sound, titles
  // (translate("LEVEL") + N + " - " + (job + 1), no blank), "lvl_fail", progress against target,
  // the dialog's pop (1.2, 1, 0.3 s each) then time scale 0, bars, the MasterChef streak reset,
  // "event_lvl_fail" on an event table. Ignored once a result is shown.
  void levelFailed();
  // One analytics event with "level_no" = N: "lvl_passed" when passed, else "lvl_fail", or
  // "event_lvl_fail" when isEvenLevel (services::Analytics::LogEvent).
  void SendLevelEvent(bool ispassed, bool isEvenLevel);
  // The double-coins video was watched: the coin text counts up to twice the level's coins, the
  // level's coins are paid once more, the bars refresh and the video button hides. Once per run,
  // and only after a win.
  void rewardOnRewardedVideo();

  // ---- Buttons (each runs commonThings first and callAd last).
  // With no energy left ("TotalEnergyOfTheGame" <= 0): to the map (table->changeScene); else the
  // current scene is reloaded directly.
  void clickOnReplay();
  void clickOnHome();
  void clickOnNext();
  void clickOnSocialPageButton();  // the social-page button: button sound only
  // Time scale 1, the log line "int the commonthings Func", button sound; `text` is not used.
  void commonThings(const std::string& text);
  // services::AdsManager::ShowInterstitial and the log line "Call for Intestitial  Ad here ".
  void callAd();
  // Waits `wait` seconds of game time, then time scale 0 (no caller).
  platform::Routine stopGame(float wait);

  std::string_view typeName() const override { return "GameComplete"; }

 protected:
  // The win dialog's count-up: coins in 20 steps 0.08 s apart, then the gems, key and combo rows
  // and the dialog's wobble.
  platform::Routine countUpSequence();
  // The rewarded video's count-up to twice the level's coins (steps of 2 to 4, 0.05 s apart, at
  // most 20).
  platform::Routine rewardedCountUpSequence();
};
