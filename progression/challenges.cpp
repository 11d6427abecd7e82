/*
 * Turns play counters kept elsewhere into three-tier rows, pays a tier when its button is tapped,
 * and flies reward icons towards the gem counter. A row copies its counter and works out its
 * current tier in UpdateBar, and the manager's loops refresh rows through it before reading
 * claimableAchievement. A claim runs from the row to the manager, which credits the gems at once
 * and then starts a coroutine that only animates and refreshes the screen. Progress lives in saved
 * counters and preference keys, so each refresh rebuilds a row from storage. The fields on the
 * components are working copies.
 */
#include "progression/challenges.h"

#include <cmath>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/ui_base.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "progression/events_manager.h"
#include "progression/map_screen_helpers.h"

using map_screen::setShown;
using map_screen::setText;
using map_screen::sound;
using platform::GameObject;
using platform::Ref;
using Counters = GameEconomy::Challenges;

StoredInt challengeCounter(ChallengeType type) {
  using T = ChallengeType;
  // There is no default label, so a compiler with switch warnings on can point out an enumerator
  // that has no case. A number outside the enum, as stored data could hold, falls through to the
  // log line and an empty StoredInt.
  switch (type) {
    case T::UseInstantCookBooster:
      return Counters::UseInstantCookBooster;
    case T::UseNoAngryBooster:
      return Counters::UseNoAngryBooster;
    case T::UseNoBurnBooster:
      return Counters::UseNoBurnBooster;
    case T::UseDoubleCoinBooster:
      return Counters::UseDoubleCoinBooster;
    case T::UseAutoServeBooster:
      return Counters::UseAutoServeBooster;
    case T::UseMoreCustomerPowerUp:
      return Counters::UseMoreCustomerPowerUp;
    case T::UseMoreTimePowerUp:
      return Counters::UseMoreTimePowerUp;
    case T::Complete3Combo:
      return Counters::Complete3Combo;
    case T::Complete4Combo:
      return Counters::Complete4Combo;
    case T::KeepPlaying:
      return Counters::KeepPlaying;
    case T::ServeCustomer:
      return Counters::ServeCustomers;
    case T::GetLikes:
      return Counters::GetLikes;
    case T::ServeDishes:
      return Counters::ServeDishes;
    case T::CompleteLevel3Star:
      return Counters::CompleteLevel3Star;
    case T::CompleteStreakChallengeInARow:
      return Counters::CompleteStreakChallengeInARow;
    case T::CollectDailyRewardsTimeInARow:
      return Counters::CollectDailyRewardsTimeInARow;
    case T::ServeBurger:
      return Counters::ServeBurgers;
    case T::ServeSteak:
      return Counters::ServeSteak;
    case T::ServeFish:
      return Counters::ServeFish;
    case T::ServeTaco:
      return Counters::ServeTaco;
    case T::ServeHotDog:
      return Counters::ServeHotDog;
    case T::ServeCrab:
      return Counters::ServeCrab;
    case T::ServeOctopus:
      return Counters::ServeOctopus;
    case T::ServeIceCream:
      return Counters::ServeIceCream;
    case T::ServeCupCakes:
      return Counters::ServeCupCakes;
    case T::ServeCakes:
      return Counters::ServeCakes;
    case T::ServeBrownies:
      return Counters::ServeBrownies;
    case T::ServePastries:
      return Counters::ServePastries;
    case T::ServeRice:
      return Counters::ServeRice;
    case T::ServeIce:
      return Counters::ServeIce;
    case T::ServeCoconut:
      return Counters::ServeCoconut;
    case T::ServeCustard:
      return Counters::ServeCustard;
    case T::ServePies:
      return Counters::ServePies;
    case T::ServeDonut:
      return Counters::ServeDonut;
    case T::ServeDango:
      return Counters::ServeDango;
    case T::ServeNoodles:
      return Counters::ServeNoodles;
    case T::ServeGreenTea:
      return Counters::ServeGreenTea;
    case T::ServeKebab:
      return Counters::ServeKebab;
    case T::ServeRiceMeatBalls:
      return Counters::ServeRiceMeatBalls;
    case T::ServeDetox:
      return Counters::ServeDetox;
    case T::ServeTapioca:
      return Counters::ServeTapioca;
    case T::ServeRibs:
      return Counters::ServeRibs;
    case T::ServeBBQ:
      return Counters::ServeBBQ;
    case T::ServeBeer:
      return Counters::ServeBeer;
    case T::ServeChicken:
      return Counters::ServeChicken;
    case T::ServeTakoyaki:
      return Counters::ServeTakoyaki;
  }
  platform::log("Challenge: no counter for challenge type " + std::to_string(int(type)));
  return {};
}

namespace {

// Setting an AddingInt adds to the balance, while setting a StoredInt replaces the value. Pass the
// amount won here, not the new total.
const AddingInt kCoins{GameConstants::totalCoins};
const AddingInt kGems{GameConstants::totalGems};

// Null when the scene has no interface, so callers test the result before using it.
UI* screen() {
  return UI::instance.get();
}

void showActive(const Ref<GameObject>& o, bool on) {
  setShown(o, on);
}

}  // namespace

// ================================================================ Challenge

std::string Challenge::tierKey(int tier) const {
  // The row "Row" gives "RowReward_2" for tier 2. Renaming the object leaves its claims behind
  // under the old key, and two rows with one name would share their claims.
  return gameObject()->name() + "Reward_" + std::to_string(tier);
}

bool Challenge::tierClaimed(int tier) const {
  return platform::prefs().getInt(tierKey(tier), 0) == 1;
}

// Depends on targetValue, so AssignTargetValue or UpdateBar must have run first. A row "Row" at
// target 10 gives "Row10", and the next tier's target gives a fresh key and so a banner of its
// own.
std::string Challenge::unlockKey() const {
  return gameObject()->name() + std::to_string(targetValue);
}

// Reads the claims from storage and picks the first unclaimed tier. With tier 1 claimed and tier 2
// open, it shows the first trophy and one star and loads targetValue2. Stars are only switched on
// here; the third star and the last trophy come from UpdateBar.
void Challenge::AssignTargetValue() {
  const bool first = tierClaimed(1), second = tierClaimed(2), third = tierClaimed(3);
  auto trophyShows = [this](size_t i) {
    if (platform::Image* t = trophy.get()) t->setSprite(trophies[i]);
  };
  if (first) {
    trophyShows(0);
    showActive(fillStars[0], true);
  }
  if (second) {
    trophyShows(1);
    showActive(fillStars[0], true);
    showActive(fillStars[1], true);
  }
  if (!first) {
    targetValue = targetValue1;
    setText(rewardTxt, std::string(kTierRewardTexts[0]));
  } else if (!second) {
    targetValue = targetValue2;
    setText(rewardTxt, std::string(kTierRewardTexts[1]));
  } else if (!third) {
    targetValue = targetValue3;
    setText(rewardTxt, std::string(kTierRewardTexts[2]));
  } else {
    // All tiers are claimed, so this target is only a filler. UpdateBar and clampToTier test for
    // that state first and do not use it.
    targetValue = targetValue1;
  }
}

void Challenge::AssignAchieveTargetValue(bool consume) {
  const StoredInt counter = challengeCounter(challengeType);
  achievedTargetValue = counter.get();
  // The target must still be that of the tier being paid. With a counter of 12 and a target of 10,
  // the stored counter becomes 2 and counts towards the next tier.
  if (consume) {
    achievedTargetValue -= targetValue;
    counter.set(achievedTargetValue);
  }
}

void Challenge::UpdateBar() {
  // A finished row returns before its counter is read, so later play cannot make it claimable
  // again.
  if (allTiersClaimed()) {
    if (platform::Image* t = trophy.get()) t->setSprite(trophies[2]);
    for (const auto& star : fillStars) showActive(star, true);
    showActive(completed, true);
    showActive(buttons, false);
    showActive(fillBar, false);
    showActive(claimBtn, false);
    claimableAchievement = false;
    return;
  }
  AssignAchieveTargetValue(false);
  AssignTargetValue();
  setText(challengeDesTargetValue, startDes + " " + std::to_string(targetValue) + " " + endDes);
  // Needs both calls above: one loads the progress, the other the target. The claim button and the
  // bar exclude each other, and reaching the target exactly is enough to claim.
  claimableAchievement = achievedTargetValue >= targetValue;
  showActive(claimBtn, claimableAchievement);
  showActive(fillBar, !claimableAchievement);
  // The casts keep the fraction: 4 of 10 fills 0.4, where integer division would give 0. A target
  // of 0 or less shows a full bar and avoids the division.
  if (platform::Image* bar = progressBar.get())
    bar->setFillAmount(targetValue > 0 ? float(achievedTargetValue) / float(targetValue) : 1);
  setText(achievedTargetValueTxt, std::to_string(achievedTargetValue));
  setText(targetValueTxt, "/" + std::to_string(targetValue));
}

bool Challenge::GiveReward(int amount) {
  return reward_credit::challenge(amount, rewardType);
}

void Challenge::ClaimReward() {
  sound().buttonSound(1);
  // Both values are loaded again from storage, so the claim does not rely on what the row last
  // displayed.
  AssignTargetValue();
  AssignAchieveTargetValue(false);
  const std::array<int, 3> targets = {targetValue1, targetValue2, targetValue3};
  int tier = 0;
  // Takes the lowest unclaimed tier that the progress reaches. When the targets ascend, that is
  // the tier whose target AssignTargetValue has just loaded, so the amount tested is also the
  // amount taken off below.
  for (int t = 1; t <= 3 && tier == 0; ++t)
    if (!tierClaimed(t) && achievedTargetValue >= targets[size_t(t - 1)]) tier = t;
  if (tier == 0) return;  // nothing due: a second tap after the claim lands here
  const int amount = kTierRewards[size_t(tier - 1)];
  // The result is not used: when the row's kind pays nothing on a challenge, the gems below are
  // still paid.
  GiveReward(amount);
  showActive(fillBar, true);
  showActive(claimBtn, false);
  // Must come before UpdateBar, which moves targetValue on to the next tier once this one is
  // marked. Taken off later, the next tier's target would be subtracted instead.
  AssignAchieveTargetValue(true);
  platform::prefs().setInt(tierKey(tier), 1);
  UpdateBar();
  if (ChallengesManager* m = manager ? manager.get() : ChallengesManager::instance.get()) {
    // Names the currency outright, so a CoinAsReward flag waiting for another reward is neither
    // used nor cleared by this claim.
    m->SetReardAndClaim(amount, false);
    m->CheckNotification();
  } else {
    // No fly-in in this scene: its gems are still the player's.
    kGems.set(amount);
  }
}

// ================================================================ ChallengesManager

void ChallengesManager::awake() {
  instance = this;
}

void ChallengesManager::start() {
  instance = this;
  // The refresh must come before the banner, because ShowAchUnlock reads each row's claimable flag
  // and current target without refreshing them.
  UpdateChallengesValue();
  CheckNotification();
  ShowAchUnlock();
}

// Empty references are skipped. Returns null when the list has no row of the type, and only the
// first match is used if there are several.
Challenge* ChallengesManager::firstOfType(ChallengeType type) const {
  for (const auto& r : challenges)
    if (Challenge* c = r.get(); c && c->challengeType == type) return c;
  return nullptr;
}

void ChallengesManager::UpdateChallengesValue() {
  for (const auto& r : challenges) {
    Challenge* row = r.get();
    if (!row) continue;
    row->UpdateBar();
    if (!row->claimableAchievement) continue;
    // Keeps the first claimable place until scroll() resets it to 0, so repeated refreshes do not
    // move the goal.
    if (claimableAchValue <= 0) claimableAchValue = row->achIndexNo;
    // The key is only read here. The notice is therefore raised on each refresh until
    // ShowAchUnlock marks the tier as announced.
    if (platform::prefs().getInt(row->unlockKey(), 0) == 0)
      EventsManager::AchievementAnimationCompleted();
  }
}

void ChallengesManager::CheckNotification() {
  bool any = false;
  // Does not stop at the first claimable row, because the loop also has to refresh the rows after
  // it.
  for (const auto& r : challenges)
    if (Challenge* row = r.get()) {
      row->UpdateBar();
      any = any || row->claimableAchievement;
    }
  setShown(notificationIcon, any);
}

void ChallengesManager::RefreshAchValues() {
  CheckKeepPlayingStatus();
  UpdateChallengesValue();
}

void ChallengesManager::clampToTier(Challenge& row) {
  // With no tier left, AssignTargetValue would load the first tier's target again and the counter
  // would be cut to it for nothing.
  if (row.allTiersClaimed()) return;
  row.AssignTargetValue();
  const StoredInt counter = challengeCounter(row.challengeType);
  const int target = row.targetValue;
  // At target 10, a counter of 13 becomes 10 and a counter of 7 becomes 0. A tier already reached
  // thus stays claimable when a streak breaks, but nothing carries over beyond it.
  counter.set(counter.get() < target ? 0 : target);
}

void ChallengesManager::CheckKeepPlayingStatus() {
  const auto now = platform::localClock().now();
  auto& store = platform::prefs();
  // The first run only sets the starting time, so the first day counts after a full 24 hours.
  if (!store.hasKey(GameConstants::keepPlayingAch)) {
    GameConstants::SetKeepPlayingDate(now.toRoundTrip());
    return;
  }
  const std::string text = GameConstants::SetKeepPlayingDate();
  const auto last = platform::LocalDateTime::parseRoundTrip(text);
  if (!last) {
    platform::log("ChallengesManager: the keep-playing date '" + text +
                  "' is not a local time; the streak counts from now");
    GameConstants::SetKeepPlayingDate(now.toRoundTrip());
    return;
  }
  // Whole 24-hour spans, not calendar days; a clock set back gives 0 or less and counts nothing
  // until it passes the stored time again.
  const double days = std::trunc(now.secondsSince(*last) / 86400.0);
  // Truncation makes the value whole, so the exact comparison holds. 36 hours gives 1 and counts a
  // day; 48 hours gives 2 and breaks the streak. Under 24 hours the stored time stays, so short
  // visits add up to a day instead of restarting the wait.
  if (days == 1) {
    const StoredInt counter = Counters::KeepPlaying;
    counter.set(counter.get() + 1);
    GameConstants::SetKeepPlayingDate(now.toRoundTrip());
  } else if (days >= 2) {
    GameConstants::SetKeepPlayingDate(now.toRoundTrip());
    if (Challenge* row = firstOfType(ChallengeType::KeepPlaying)) clampToTier(*row);
  }
}

void ChallengesManager::CheckDailyRewardInRow() {
  if (Challenge* row = firstOfType(ChallengeType::CollectDailyRewardsTimeInARow)) clampToTier(*row);
  UpdateChallengesValue();
}

void ChallengesManager::OpenAchievements() {
  sound().buttonSound(1);
  map_screen::openDialog(achDialogue, 1.1f, 0.95f);
  // The order matters: the streak and the clamp change counters, the dot reads the rows built from
  // them, and the scroll uses the place which the refresh noted.
  RefreshAchValues();
  CheckDailyRewardInRow();
  CheckNotification();
  RefreshScroller();
}

void ChallengesManager::RefreshScroller() {
  // Places up to 4 do not scroll, nor does 0, which means no claimable row was noted. Place 5 is
  // the first that does.
  if (claimableAchValue <= 4) return;
  startCoroutine(scroll());
}

platform::Routine ChallengesManager::scroll() {
  if (platform::Scrollbar* bar = achievementScrollBar.get()) bar->setValue(0);
  co_await platform::waitForSecondsRealtime(kScrollDelay);
  // Another scroll may have finished during the wait and cleared the place; there is then nothing
  // left to aim for.
  if (claimableAchValue <= 0) co_return;
  const float rows = float(challenges.size());
  // With 20 rows and place 5 the goal is (20 - 5) / 20 = 0.75. The last place gives 0, where the
  // bar already stands.
  const float goal = rows > 0 ? (rows - float(claimableAchValue)) / rows : 0;
  // The reference is resolved again each frame, so the loop ends if the bar goes away. Unscaled
  // time moves it one full length per second, even when game time is stopped.
  while (platform::Scrollbar* bar = achievementScrollBar.get()) {
    if (bar->value() >= goal || bar->value() >= 1) break;
    bar->setValue(bar->value() + float(engine().unscaledDeltaTime()));
    co_await platform::nextFrame();
  }
  claimableAchValue = 0;
}

void ChallengesManager::ShowAchUnlock() {
  for (const auto& r : challenges) {
    Challenge* row = r.get();
    if (!row || !row->claimableAchievement) continue;
    if (platform::prefs().getInt(row->unlockKey(), 0) != 0) continue;
    // Marked before the banner opens, so this tier is announced once. The return below leaves
    // further rows unmarked for a later call.
    platform::prefs().setInt(row->unlockKey(), 1);
    if (row->challengeDesTargetValue) setText(achText, row->challengeDesTargetValue->text());
    if (GameObject* panel = achUnlockPanel.get()) {
      panel->setActive(true);
      if (auto* b = panel->getComponent<platform::Button>()) b->setEnabled(false);
    }
    if (UI* ui = screen()) ui->ShowAchUnlockPanel(achUnlockPanel, {});
    sound().AchievementUnlockSound(1);
    return;
  }
}

void ChallengesManager::CrossAchUnlock() {
  sound().popUpSound(1);
  if (UI* ui = screen()) ui->CloseAchUnlockPanel(achUnlockPanel, false, {});
  // The base's close hook does nothing, and a banner must not stay up for good.
  setShown(achUnlockPanel, false);
}

// ---------------------------------------------------------------- the fly-in

void ChallengesManager::SetReardAndClaim(int n) {
  // The flag is copied and cleared before the reward is paid, so it covers one call and the next
  // one pays gems unless it is set again.
  const bool coins = CoinAsReward;
  CoinAsReward = false;
  SetReardAndClaim(n, coins);
}

void ChallengesManager::SetReardAndClaim(int n, bool coins) {
  (coins ? kCoins : kGems).set(n);
  PlayRewardFlyIn(n, coins);
}

void ChallengesManager::PlayRewardFlyIn(int n, bool coins) {
  std::vector<Ref<GameObject>> icons;
  GameObject* parent = achDialogue.get();
  // Without a dialog or an icon template the list stays empty, as it does for coins. The flight
  // coroutine still starts, so the landing closes the dialog and refreshes the counters.
  if (!coins && parent && GemImage) {
    for (int i = 0; i < n; ++i) {
      GameObject& icon = engine().instantiate(GemImage, parent, {0, 0, 0}, "Flying Gem");
      icon.setLocalScale(1);
      icon.setActive(false);
      icons.emplace_back(&icon);
    }
  }
  ++flyIns_;
  startCoroutine(flyIn(n, coins, std::move(icons)));
}

// The icons are taken by value because the coroutine outlives its caller. Three icons take about
// 0.3 + 3 x 0.2 + 0.7 = 1.6 s of real time.
platform::Routine ChallengesManager::flyIn(int n, bool coins, std::vector<Ref<GameObject>> icons) {
  co_await platform::waitForSecondsRealtime(kFlyInDelay);
  auto& tweens = engine().tweens();
  const GameObject* target = Gems_Position.get();
  const platform::Vec3 to = target ? target->position() : platform::Vec3{};
  for (const Ref<GameObject>& icon : icons) {
    if (GameObject* o = icon.get()) {
      o->setActive(true);
      // The callback holds a reference and resolves it on arrival, so an icon destroyed in flight
      // is skipped.
      tweens.move(o, to, kIconFlight).setRealTime(true).onComplete([icon] {
        if (GameObject* x = icon.get()) x->setActive(false);
      });
    }
    co_await platform::waitForSecondsRealtime(kIconInterval);
  }
  // The last icon set off one interval earlier, so this wait covers its whole flight before the
  // icons are destroyed.
  co_await platform::waitForSecondsRealtime(kIconFlight);
  if (GameObject* dialog = achDialogue.get())
    for (size_t i = 1; i < dialog->childCount(); ++i) dialog->child(i)->setActive(false);
  for (const Ref<GameObject>& icon : icons)
    if (GameObject* o = icon.get()) engine().destroy(o);
  // Lowered before the landing work, so flyInsUnderWay() no longer includes this flight while the
  // dialog closes.
  --flyIns_;
  DisablePanel(n, coins);
}

void ChallengesManager::DisablePanel(int n, bool coins) {
  (void)n;  // credited when the fly-in was asked for
  platform::log(std::string(kLandingLog));
  UI* ui = screen();
  // The currency also selects the dialog to close: coins close the daily happiness dialog, gems
  // the achievements dialog. The coin effect plays on each coin landing, the gem effect only with
  // isADReward set.
  if (coins) {
    if (ui) {
      ui->clickOnCrossOfDialogues(DailyHappinessDialogue);
      ui->showCoins();
      ui->PlayCoinParticle();
    }
  } else if (ui) {
    ui->clickOnCrossOfDialogues(achDialogue);
    ui->showGems();
    if (isADReward) ui->PlayGemParticle();
  }
}
