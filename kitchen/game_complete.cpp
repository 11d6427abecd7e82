/*
 * Books the end of a level run, shows it, and leads the player out of the scene. shownResult lets
 * one result through, and the rewarded video pays once and needs that result to be a win. Progress
 * and rewards are written directly, while the two count-up coroutines are display and write
 * nothing to the store. A loss ends with the time scale at 0, so the replay, home and next buttons
 * set it back to 1 before they change the scene.
 */
#include "kitchen/game_complete.h"

#include <exception>
#include <string>
#include <string_view>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Vec3;

namespace {

using dialog_helpers::showWithContainer;

using C = GameConstants;
using Daily = GameEconomy::DailyAchievmentProperties;

// Balances straight through the store under GameEconomy's keys, so the result works the same
// whether or not the scene has its economy object.
const AddingInt kCoins{C::totalCoins};
const AddingInt kGems{C::totalGems};
const AddingInt kEnergy{C::totalEnergy};

constexpr int kTutorialLevelTwo = 2;  // the level after which the map opens level 3's target screen

// Builds store keys by plain joining, with nothing put between the parts. Their order is part of
// the key, so changing it would lose sight of saved values.
std::string joined(std::string_view a, std::string_view b, std::string_view c = {},
                   std::string_view d = {}) {
  std::string s(a);
  s += b;
  s += c;
  s += d;
  return s;
}

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}
// Keeps a replay from lowering progress: with 12 stored, a win on level 5 leaves 12, while a win
// on level 13 writes 13.
void raiseTo(std::string_view key, int value) {
  if (stored(key) < value) store(key, value);
}
void addTo(const StoredInt& counter, int amount) {
  counter.add(amount);
}

services::SoundManager& sound() {
  return services::SoundManager::get();
}

// Gives null for an index past the end as well as for an empty entry, so a scene with fewer rows
// or buttons skips those steps.
template <class T>
T* at(const std::vector<platform::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void setText(platform::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void show(GameObject* o) {
  if (o) o->setActive(true);
}

platform::TweenManager& tweens() {
  return platform::engine().tweens();
}

void scaleTo(GameObject* o, float to, double seconds) {
  if (o) tweens().scale(o, to, seconds);
}

// Out to `peak` and back to 1.
void pop(GameObject* o, float peak, double seconds) {
  if (!o) return;
  // The two scales run one after the other, so the pop lasts twice `seconds`: 1 s for 0.5.
  auto& tw = tweens();
  tw.sequence().append(tw.scale(o, peak, seconds)).append(tw.scale(o, 1.0f, seconds));
}

GameObject* objectOf(platform::Component* c) {
  return c ? c->gameObject() : nullptr;
}

// The map of the restaurant the run belongs to.
std::string mapScene(const Table& run) {
  return run.isEventTable ? "EventMap" : "Levels Upgrades";
}

}  // namespace

// ---------------------------------------------------------------- the win

void GameComplete::levelCompleted() {
  if (isResultShown()) {
    platform::log("GameComplete: a result is already shown; the win is ignored");
    return;
  }
  // Recorded before the run is looked up, so even a win without a run blocks a later result.
  shownResult = Result::Won;
  Table* run = table.get();
  if (!run) {
    platform::log("GameComplete: no level run; the win shows nothing");
    return;
  }
  // An exception ends the win at the step that threw it. It is logged, the steps before it keep
  // their effect, and those after it are skipped.
  try {
    const int n = run->levelNumber;
    // Counts from 0, which is why 1 is added for the store and the title: job 2 is saved and shown
    // as 3.
    const int job = run->subLevelNumber;
    const int keys = run->targetLKeys;
    const std::string level = std::to_string(n);

    if (job == 2) addTo(GameEconomy::Challenges::CompleteLevel3Star, 1);

    // A job without a key pays gems by its rank instead of the scene's value.
    if (keys == 0) {
      // Ranks 0, 1 and 2 give 2, 3 and 5 gems. With another rank, or with a job that has keys, the
      // value set in the scene stays.
      if (job == 0) randomGemsToAdd = 2;
      if (job == 1) randomGemsToAdd = 3;
      if (job == 2) randomGemsToAdd = 5;
    }
    kGems.set(randomGemsToAdd);

    // Follows the gem write, so the display can read the new balance.
    run->showGems();
    run->showCoins();
    if (run->isEventTable) {
      raiseTo(joined(C::levelNumber, C::events), n);
      // A job with 0 keys leaves the stored letter count alone, whereas the main map's branch
      // writes its key count even when it is 0.
      if (keys > 0) store(joined(C::eventLettersGot, C::events, level), keys);
      // The level number ends the key, so the finished job is kept per level: job 1 of event level
      // 4 writes 2 under the key that ends in 4.
      store(joined(C::levelNumber, C::events, C::subLevels, level), job + 1);
      SendLevelEvent(true, true);
      if (Daily::IsLevelMasterActive) addTo(Daily::LevelMaster, keys);
    } else {
      raiseTo(C::levelNumber, n);
      if (Daily::IsLevelMasterActive) addTo(Daily::LevelMaster, keys);
      store(joined(C::keyGot, level), keys);
      store(joined(C::levelNumber, C::subLevels, level), job + 1);
      SendLevelEvent(true, false);
    }
    store(C::coinsAndGemsAnimationPlay, 1);

    sound().stopMusic();
    sound().levelCompleteSound(1);

    setText(at(levelText, 0), platform::localization().translate("LEVEL") + " " + level + " - " +
                                  std::to_string(job + 1));

    if (GameObject* dialog = levelCompleteDialogue.get()) {
      showWithContainer(dialog);
      auto& tw = tweens();
      tw.sequence()
          .append(tw.scale(dialog, 1.2f, 0.3))
          .append(tw.scale(dialog, Vec3(0.9f, 0.9f, 1), 0.3))
          .append(tw.scale(dialog, 1.0f, 0.3));
    }

    // Not waited for: the count-up runs alongside the dialog's pop, and the rest of the win is
    // booked meanwhile.
    startCoroutine(countUpSequence());
    for (const auto& ref : starsParticles) {
      platform::ParticleSystem* stars = ref.get();
      if (!stars) continue;
      stars->gameObject()->setActive(true);
      // A system that starts by itself when its object is activated is not started a second time.
      if (!stars->isPlaying()) stars->play();
    }

    if (Daily::IsGoldRushActive) addTo(Daily::GoldRush, run->currentCoins);
    // A loss sets this counter to 0 while the mission is active, so during that time it counts
    // wins in a row.
    if (Daily::IsMasterChefActive) addTo(Daily::MasterChef, 1);
  } catch (const std::exception& e) {
    platform::log(std::string("Exception On Level Complete ; ") + e.what());
  }
}

// Reveals the reward rows in turn: coins, gems, keys, combo. A row grows to 1.2, waits 0.2 s and
// shrinks back to 1. Rows are looked up again after the waits and not kept across them.
platform::Routine GameComplete::countUpSequence() {
  GameObject* coinsRow = at(combinationOfReward, 0);
  show(at(nextButtons, 1));
  // Taken once at the start, so a later change to the run's coins does not alter the figure the
  // count ends on.
  const int coinsToReach = table ? table->currentCoins : 0;
  int shownCoins = 0;
  // Twenty steps whatever the amount: in single precision the counter reaches 0 on the 20th.
  float stepsLeft = 1.0f;
  show(coinsRow);
  scaleTo(coinsRow, 1.2f, 0.2);
  co_await platform::waitForSeconds(0.2);

  scaleTo(at(combinationOfReward, 0), 1.0f, 0.2);
  while (true) {
    sound().coinsCountSound(0.5f);
    // The running number does not aim at the real amount. Twenty steps of at least 2 show 40 or
    // more even if the run earned 25, until the line after the loop puts the true figure in. The
    // 19 waits between the steps take about 1.5 s.
    shownCoins += platform::random().range(2, 6);
    setText(totalCoinsText.get(), std::to_string(shownCoins));
    stepsLeft -= 0.05f;
    if (!(stepsLeft > 0)) break;
    co_await platform::waitForSeconds(0.08);
  }

  setText(totalCoinsText.get(), std::to_string(coinsToReach));
  sound().coinsAddSound(1);
  show(at(combinationOfReward, 1));
  scaleTo(at(combinationOfReward, 1), 1.2f, 0.2);
  co_await platform::waitForSeconds(0.2);

  // Entry 0 appears after the coins are counted. Entry 1, visible from the start, is the button
  // that rewardOnRewardedVideo hides; it shrinks to 0.8 at this point.
  show(at(nextButtons, 0));
  scaleTo(at(nextButtons, 1), 0.8f, 0.2);
  setText(gemsText.get(), std::to_string(randomGemsToAdd));
  scaleTo(at(combinationOfReward, 1), 1.0f, 0.2);
  co_await platform::waitForSeconds(0.2);

  // These pops last 1 s and 0.6 s, and the sequence does not wait for them; the key row appears at
  // once.
  pop(objectOf(Round.get()), 1.2f, 0.5);
  pop(objectOf(Chracter.get()), 1.2f, 0.3);
  sound().itemUnlockSound(1);
  show(at(combinationOfReward, 2));
  scaleTo(at(combinationOfReward, 2), 1.2f, 0.2);
  co_await platform::waitForSeconds(0.2);

  if (table) setText(keyText.get(), std::to_string(table->targetLKeys));
  scaleTo(at(combinationOfReward, 2), 1.0f, 0.2);
  co_await platform::waitForSeconds(0.2);

  sound().itemUnlockSound(1);
  show(at(combinationOfReward, 3));
  scaleTo(at(combinationOfReward, 3), 1.2f, 0.2);
  co_await platform::waitForSeconds(0.2);

  if (table) setText(comboText.get(), "+" + std::to_string(table->getComboCoins()));
  auto& tw = tweens();
  if (GameObject* comboRow = at(combinationOfReward, 3))
    tw.sequence()
        .append(tw.scale(comboRow, Vec3(1.3f, 1.3f, 1), 0.2))
        .append(tw.scale(comboRow, 1.0f, 0.5));
  // Each append opens a new step and the join after it runs beside it. The four steps of 0.3 s
  // sway the dialog for 1.2 s and end at angle 0 and scale 1, so it is left straight.
  if (GameObject* dialog = levelCompleteDialogue.get())
    tw.sequence()
        .append(tw.rotateZ(dialog, -1.5f, 0.3))
        .join(tw.scale(dialog, Vec3(0.95f, 0.95f, 1), 0.3))
        .append(tw.rotateZ(dialog, 0, 0.3))
        .join(tw.scale(dialog, 1.0f, 0.3))
        .append(tw.rotateZ(dialog, -0.7f, 0.3))
        .join(tw.scale(dialog, Vec3(0.98f, 0.98f, 1), 0.3))
        .append(tw.rotateZ(dialog, 0, 0.3))
        .join(tw.scale(dialog, 1.0f, 0.3));
}

// ---------------------------------------------------------------- the loss

void GameComplete::levelFailed() {
  if (isResultShown()) {
    platform::log("GameComplete: a result is already shown; the loss is ignored");
    return;
  }
  shownResult = Result::Failed;
  Table* run = table.get();
  if (!run) {
    platform::log("GameComplete: no level run; the loss shows nothing");
    return;
  }
  try {
    setText(earnedCoinsOnLevelFail.get(), std::to_string(run->currentCoins));

    // The presence of the key decides, not its value: while it exists, a loss costs no energy.
    if (!platform::prefs().hasKey(C::energyStoreMinutes)) kEnergy.subtract(1);

    // 0 stands for no side target, so the first entry of sideTargetSprite is not used here. An
    // index past the list leaves the icon as it was.
    if (run->sideTarget != 0) {
      const auto index = static_cast<size_t>(run->sideTarget);
      if (platform::Image* icon = sideTarget.get(); icon && index < sideTargetSprite.size()) {
        icon->setSprite(sideTargetSprite[index]);
        icon->setNativeSize();
        icon->setEnabled(true);
      }
    }

    sound().stopMusic();
    sound().levelFailSound(1);

    const std::string title = platform::localization().translate("LEVEL") +
                              std::to_string(run->levelNumber) + " - " +
                              std::to_string(run->subLevelNumber + 1);
    setText(at(levelText, 1), title);
    setText(at(levelText, 0), title);
    SendLevelEvent(false, false);

    const auto task = static_cast<size_t>(run->currentTask);
    if (platform::Image* icon = targetImageOnLevelFail.get();
        icon && task < targetImageSprite.size())
      icon->setSprite(targetImageSprite[task]);
    // Coins are the fallback: a task other than 1 or 2 shows coins. A dish task with 3 of 5 served
    // shows "3" and "/5" in two separate texts.
    int reached = run->currentCoins;
    int target = run->targetLCoins;
    if (run->currentTask == 1) {
      reached = run->serveDishes;
      target = run->targetLDishes;
    } else if (run->currentTask == 2) {
      reached = run->thumbsUp;
      target = run->targetLThumbsUp;
    }
    setText(at(targetTextForLevelFail, 0), std::to_string(reached));
    setText(at(targetTextForLevelFail, 1), "/" + std::to_string(target));

    if (GameObject* dialog = levelFailDialogue.get()) {
      showWithContainer(dialog);
      auto& tw = tweens();
      // Time stops when the pop has ended, 0.6 s in; stopping it at once would freeze the dialog
      // halfway. The callback holds the engine and not this component, so it does not depend on
      // the component still being there.
      platform::Engine* e = &engine();
      tw.sequence()
          .append(tw.scale(dialog, 1.2f, 0.3))
          .append(tw.scale(dialog, 1.0f, 0.3))
          .appendCallback([e] { e->setTimeScale(0); });
    } else {
      // With no dialog there is no pop to wait for, so time stops right away.
      engine().setTimeScale(0);
    }

    run->showGems();
    run->showCoins();
    if (Daily::IsMasterChefActive) Daily::MasterChef.set(0);

    // Comes on top of the event sent earlier in this function, so a lost event level logs both
    // lvl_fail and event_lvl_fail.
    if (run->isEventTable) SendLevelEvent(false, true);
  } catch (const std::exception& e) {
    platform::log(std::string("Exception On Level Fail ; ") + e.what());
  }
}

void GameComplete::SendLevelEvent(bool ispassed, bool isEvenLevel) {
  Table* run = table.get();
  if (!run) {
    platform::log("GameComplete: no level run; no level event sent");
    return;
  }
  // isEvenLevel matters for a loss alone; a win logs lvl_passed with either value.
  const char* name = ispassed ? "lvl_passed" : (isEvenLevel ? "event_lvl_fail" : "lvl_fail");
  services::Analytics::get().LogEvent(name, "level_no", run->levelNumber);
}

// ---------------------------------------------------------------- the rewarded video

void GameComplete::rewardOnRewardedVideo() {
  Table* run = table.get();
  if (!run || shownResult != Result::Won) {
    platform::log("GameComplete: a rewarded video without a win pays nothing");
    return;
  }
  if (isVideoRewardPaid) {
    platform::log("GameComplete: the rewarded video has already paid");
    return;
  }
  // Set before anything is paid, so a repeated call stops at the check above.
  isVideoRewardPaid = true;
  // The payment does not wait for the count: coins are booked while the numbers are still running.
  startCoroutine(rewardedCountUpSequence());
  kCoins.set(run->currentCoins);
  run->showCoins();
  if (GameObject* video = at(nextButtons, 1)) video->setActive(false);
}

platform::Routine GameComplete::rewardedCountUpSequence() {
  // The text ends on double the run's coins: 120 earned finishes at 240.
  const int coinsToReach = table ? 2 * table->currentCoins : 0;
  GameObject* coinsRow = at(combinationOfReward, 0);
  scaleTo(coinsRow, 1.2f, 0.2);
  co_await platform::waitForSeconds(0.2);
  scaleTo(at(combinationOfReward, 0), 1.0f, 0.2);
  int shownCoins = 0;
  float stepsLeft = 1.0f;
  // Stops when the random count reaches the target or after twenty steps, whichever comes first. A
  // target of 6 takes two or three steps; a target of 0 skips the loop and the text goes straight
  // to 0.
  while (shownCoins < coinsToReach) {
    sound().coinsCountSound(0.5f);
    shownCoins += platform::random().range(2, 5);
    setText(totalCoinsText.get(), std::to_string(shownCoins));
    stepsLeft -= 0.05f;
    if (!(stepsLeft > 0)) break;
    co_await platform::waitForSeconds(0.05);
  }
  setText(totalCoinsText.get(), std::to_string(coinsToReach));
  sound().coinsAddSound(1);
}

// ---------------------------------------------------------------- buttons

void GameComplete::clickOnReplay() {
  commonThings("");
  platform::debug("clicked the re-ply btn");
  // With no energy left the player goes back to the map and does not get another run.
  if (kEnergy.get() <= 0) {
    if (Table* run = table.get()) run->changeScene(mapScene(*run));
  } else {
    // Straight back into the same scene: no loading scene in between.
    engine().loadScene(engine().activeSceneName());
  }
  callAd();
}

void GameComplete::clickOnHome() {
  commonThings("");
  if (Table* run = table.get()) {
    // Written before the scene changes, so the map finds the values when it loads. Without a run
    // neither the values nor the scene change, but the ad is still requested.
    if (run->levelNumber == kTutorialLevelTwo) {
      store(C::shouldTargetScreenOn, 1);
      store(C::selectedLevelNumber, 3);
    }
    run->changeScene(mapScene(*run));
  }
  callAd();
}

void GameComplete::clickOnNext() {
  commonThings("");
  platform::debug("next buutton clicked.");
  if (Table* run = table.get()) {
    // Differs from clickOnHome in what it stores: the level just played, 2, and not a selected
    // level 3.
    if (run->levelNumber == kTutorialLevelTwo) {
      store(C::shouldTargetScreenOn, 1);
      store(C::previousLevelPlayed, 2);
    }
    run->changeScene(mapScene(*run));
  }
  callAd();
}

void GameComplete::clickOnSocialPageButton() {
  sound().buttonSound(1);
}

// The argument is ignored. The three buttons call this first because a loss leaves the time scale
// at 0, and the next scene would otherwise start with time stopped.
void GameComplete::commonThings(const std::string& /*text*/) {
  engine().setTimeScale(1);
  platform::debug("int the commonthings Func");
  sound().buttonSound(1);
}

void GameComplete::callAd() {
  services::AdsManager::get().ShowInterstitial();
  platform::debug("Call for Intestitial  Ad here ");
}

// Lets the game run on for `wait` seconds before freezing it; in this class, commonThings is what
// sets time going again.
platform::Routine GameComplete::stopGame(float wait) {
  co_await platform::waitForSeconds(wait);
  engine().setTimeScale(0);
}
