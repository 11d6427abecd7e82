/*
 * Deals the daily cards, follows their progress, pays for them and ends the period when its time
 * is up. The manager keeps the dealt table indices in memory and in the preference store, and each
 * card reads its progress from the counter of its kind. On start the manager restores or deals the
 * cards, checks the period, updates the cards and the gift, and then announces a reached card.
 * While the dialog is open, a coroutine repeats the period check. A card's row must be shown with
 * showRow before UpdateAchievement runs, because that is where its target is set.
 */
#include "progression/daily_achievements.h"

#include <algorithm>
#include <cstdint>

#include "data/game_constants.h"
#include "kitchen/ui_base.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "progression/challenges.h"
#include "progression/events_manager.h"
#include "progression/map_screen_helpers.h"

using map_screen::setShown;
using map_screen::setText;
using map_screen::sound;
using platform::GameObject;
using platform::Ref;
using Daily = GameEconomy::DailyAchievmentProperties;
using C = GameConstants;

namespace {

// payTwice relies on set() adding to the gems held: without a fly-in it calls it twice with the
// same number.
const AddingInt kGems{C::totalGems};

// Ties a kind to its name, counter and flag. The rows of kKinds must follow the enum's numbers,
// since keysOf looks them up by position.
struct KindKeys {
  std::string_view name;
  StoredInt counter;
  Daily::Flag flag;
};

// By the kind's number.
constexpr KindKeys kKinds[] = {
    {"GoldRush", Daily::GoldRush, Daily::IsGoldRushActive},
    {"CupcakeLover", Daily::CupcakeLover, Daily::IsCupcakeLoverActive},
    {"MasterChef", Daily::MasterChef, Daily::IsMasterChefActive},
    {"CleverMind", Daily::CleverMind, Daily::IsCleverMindActive},
    {"AwesomeService", Daily::AwesomeService, Daily::IsAwesomeServiceActive},
    {"FasterChef", Daily::FasterChef, Daily::IsFasterChefActive},
    {"AdvertingExpert", Daily::AdvertingExpert, Daily::IsAdvertisingExpertActive},
    {"LevelMaster", Daily::LevelMaster, Daily::IsLevelMasterActive},
};

// A number outside the table falls back to row 0, GoldRush. A negative one does too, as the cast
// to size_t makes it very large.
const KindKeys& keysOf(DailyAchievements kind) {
  const auto i = size_t(kind);
  return kKinds[i < std::size(kKinds) ? i : 0];
}

platform::PrefStore& store() {
  return platform::prefs();
}

// Clears the counter as well as the flag. dealTo only raises the flag, so a count left here would
// give the next card of this kind a head start.
void switchOff(DailyAchievements kind) {
  dailyAchievementFlag(kind).set(false);
  dailyAchievementCounter(kind).set(0);
}

// Pays `gems` at once and as many again by the fly-in (which credits its own share when asked).
void payTwice(int gems) {
  kGems.set(gems);
  if (ChallengesManager* flyIn = ChallengesManager::instance.get())
    flyIn->SetReardAndClaim(gems, false);
  else
    kGems.set(gems);  // no fly-in on this screen: the same gems, without the icons
}

}  // namespace

std::string_view dailyAchievementName(DailyAchievements kind) {
  return keysOf(kind).name;
}
StoredInt dailyAchievementCounter(DailyAchievements kind) {
  return keysOf(kind).counter;
}
Daily::Flag dailyAchievementFlag(DailyAchievements kind) {
  return keysOf(kind).flag;
}

// ================================================================ Achievement

std::string Achievement::key() const {
  return gameObject()->name();
}

// Made from the kind, not the card, for example "MasterChefCollected". Two rows of the same kind
// in the table would therefore share one collected mark.
std::string Achievement::collectedKey() const {
  if (!currentAchievementData) return {};
  return std::string(dailyAchievementName(currentAchievementData->dailyAchievementType)) +
         std::string(collectedConst);
}

// The row is tested first, so a card without one never looks up the empty key.
bool Achievement::isCollected() const {
  return currentAchievementData && store().getInt(collectedKey(), 0) == 1;
}

// Also sets targetValue, which UpdateAchievement compares with. After a deal this has to run
// first, or the card is measured against the old row's target.
void Achievement::showRow() {
  if (!currentAchievementData) {
    targetValue = 0;
    setText(achievementTitleTxt, "");
    setText(achievementDescriptionTxt, "");
    setText(targetValueTxt, "");
    return;
  }
  // A target of 100 is shown as "/100", after the achieved number in its own text.
  targetValue = currentAchievementData->targetValue;
  setText(targetValueTxt, "/" + std::to_string(targetValue));
  setText(achievementTitleTxt, currentAchievementData->achievementName);
  setText(achievementDescriptionTxt, currentAchievementData->achievementDescription);
}

// Works out the card's whole state from the counter and the store, so it can be called at any
// time. With a target of 100, a counter of 45 fills the bar to 0.45; a counter of 130 is shown as
// 100 with a full bar, and the counter itself is left alone.
void Achievement::UpdateAchievement() {
  DailyAchievementManager* m = manager.get();
  // Cleared before the early return, so a card without a row can never be claimed.
  claimable = false;
  if (!currentAchievementData) {
    // A table too short for four cards: this one has nothing to count.
    setShown(buttons, false);
    return;
  }
  const DailyAchievements kind = currentAchievementData->dailyAchievementType;
  const StoredInt counter = dailyAchievementCounter(kind);
  achievedTargetValue = counter.get();
  // Wins in a row stop counting once they reach the target: a later loss cannot undo the card.
  if (kind == DailyAchievements::MasterChef && achievedTargetValue == targetValue)
    dailyAchievementFlag(kind).set(false);
  const bool collected = isCollected();
  if (achievedTargetValue < targetValue) {
    if (platform::Button* b = collectBtn.get()) b->setInteractable(false);
    // A swap needs a spare row: with five rows and four dealt there is one, with four rows there
    // is none.
    setShown(refreshBtn, m && !m->freeIndices().empty());
  } else {
    achievedTargetValue = targetValue;
    if (platform::Button* b = collectBtn.get()) b->setInteractable(true);
    setShown(refreshBtn, false);
    // Reached alone is not enough: a collected card still has its full counter, and the store
    // tells the two apart.
    claimable = !collected;
    if (claimable) C::EnableRedDotWhenAchNotCollect = true;
  }
  if (platform::Image* bar = progressBar.get())
    bar->setFillAmount(targetValue > 0 ? float(achievedTargetValue) / float(targetValue) : 1);
  setText(achievedTargetValueTxt, std::to_string(achievedTargetValue));
  setShown(buttons, !collected);
  setShown(completed, collected);
}

// Updates first, so the decision rests on the present counter and store, not on what the card
// showed earlier.
void Achievement::CollectGems() {
  UpdateAchievement();
  if (!claimable) return;  // not reached, or collected already: a second tap pays nothing
  setShown(buttons, false);
  setShown(completed, true);
  // Marked before the payment, so an update during or after it already sees the card as collected.
  // The gift check below needs it too, as it counts these marks.
  store().setInt(collectedKey(), 1);
  claimable = false;
  payTwice(kCollectGems);
  if (DailyAchievementManager* m = manager.get()) m->GiftRewardStatusCheckImplementation();
  C::EnableRedDotWhenAchNotCollect = false;
}

// Swaps the card's row. All refusals come before the first change, so a refused refresh leaves the
// counter, the flag and the saved index untouched.
void Achievement::RefreshAchievement() {
  DailyAchievementManager* m = manager.get();
  if (!m) {
    platform::log("Achievement: " + key() + " has no manager; the card is not refreshed");
    return;
  }
  if (m->freeIndices().empty()) {
    platform::log("Achievement: no other row for " + key() + "; the card stays as it is");
    return;
  }
  // A collected card counts toward the gift; swapping it would take that back.
  if (isCollected()) {
    platform::log("Achievement: " + key() + " is collected; the card stays as it is");
    return;
  }
  achievedTargetValue = 0;
  // Read before dealTo overwrites it; it is needed to switch off the old kind now and to free the
  // old row afterwards.
  const int old = store().getInt(key(), -1);
  if (old >= 0 && size_t(old) < m->totalAchievements.size())
    switchOff(m->totalAchievements[size_t(old)].dailyAchievementType);
  // The old row stays among the dealt ones for the draw, so the card can only get another.
  if (!m->dealTo(*this)) return;
  auto& dealt = m->achievementIndexAssign;
  // Only now does the old row become free again. With rows 0 to 3 dealt and row 4 free, swapping
  // row 1 leaves 0, 2, 3 and 4 dealt and row 1 for the next swap.
  if (auto it = std::find(dealt.begin(), dealt.end(), old); it != dealt.end()) dealt.erase(it);
  for (const Ref<Achievement>& c : m->activeAchievement)
    if (Achievement* a = c.get()) a->showRow();
  UpdateAchievement();
  GameObject* particles = refreshParticles.get();
  if (!particles) return;
  if (GameObject* from = refStartPos.get()) particles->setPosition(from->position());
  particles->setActive(true);
  // Without an end point the particles stay where they are for the length of the flight and are
  // still hidden at its end.
  const platform::Vec3 to = refEndPos ? refEndPos->position() : particles->position();
  Ref<GameObject> p = particles;
  // On real time, as every map dialog: the booster buttons may stop the game time on the map.
  engine().tweens().move(particles, to, kRefreshFlight).setRealTime(true).onComplete([p] {
    setShown(p, false);
  });
}

// ================================================================ DailyAchievementManager

void DailyAchievementManager::awake() {
  instance = this;
}

// The order matters: rows and targets must be in place before progress is read. The banner comes
// last, as it looks for cards already reached.
void DailyAchievementManager::start() {
  instance = this;
  ReSetTimeAndTask();
  UpdateActiveAchievement();
  GiftRewardStatusCheckImplementation();
  ShowAchUnlock();
}

// Gives null for a slot beyond the list, which callers must test.
Achievement* DailyAchievementManager::card(size_t slot) const {
  return slot < activeAchievement.size() ? activeAchievement[slot].get() : nullptr;
}

// Counts up through the table, so the result is in ascending order. With five rows and 0, 3, 1 and
// 4 dealt it holds just 2.
std::vector<int> DailyAchievementManager::freeIndices() const {
  std::vector<int> free;
  for (int i = 0; i < int(totalAchievements.size()); ++i)
    if (std::find(achievementIndexAssign.begin(), achievementIndexAssign.end(), i) ==
        achievementIndexAssign.end())
      free.push_back(i);
  return free;
}

// Records the new row in the dealt list, in the store and on the card together; the three must
// agree. An index the card held before stays in the dealt list, and the caller has to remove it.
bool DailyAchievementManager::dealTo(Achievement& c) {
  const std::vector<int> free = freeIndices();
  if (free.empty()) {
    platform::log("DailyAchievementManager: the table of " +
                  std::to_string(totalAchievements.size()) + " rows has none left for " + c.key() +
                  "; the card stays empty");
    // Without this a restart would read the old index again and bring back a row the card no
    // longer has.
    store().deleteKey(c.key());
    c.currentAchievementData.reset();
    return false;
  }
  // The upper end is not included in the draw, so the result is a valid position in free.
  const int index = free[size_t(platform::random().range(0, int(free.size())))];
  achievementIndexAssign.push_back(index);
  store().setInt(c.key(), index);
  c.currentAchievementData = totalAchievements[size_t(index)];
  dailyAchievementFlag(c.currentAchievementData->dailyAchievementType).set(true);
  return true;
}

// Rebuilds the dealt list from the saved indices, in two passes. Cards with a usable index claim
// their rows first; the others draw afterwards, so they cannot take a row that a later card still
// holds.
void DailyAchievementManager::restoreOrDeal() {
  achievementIndexAssign.clear();
  Achievement* first = card(0);
  const bool dealt = first && store().hasKey(first->key());
  if (dealt) {
    std::vector<Achievement*> lost;
    for (const Ref<Achievement>& r : activeAchievement) {
      Achievement* c = r.get();
      if (!c) continue;
      const int index = store().getInt(c->key(), -1);
      // The last test turns down duplicates: if two cards both have row 2 saved, the earlier slot
      // keeps it and the later one is dealt again.
      const bool known = index >= 0 && size_t(index) < totalAchievements.size() &&
                         std::find(achievementIndexAssign.begin(), achievementIndexAssign.end(),
                                   index) == achievementIndexAssign.end();
      if (!known) {
        lost.push_back(c);
        continue;
      }
      achievementIndexAssign.push_back(index);
      c->currentAchievementData = totalAchievements[size_t(index)];
    }
    // A saved index the table does not hold (an edited save, a shorter table): that card is dealt
    // again from the rows still free.
    for (Achievement* c : lost) {
      platform::log("DailyAchievementManager: " + c->key() + " holds no row of the table (" +
                    std::to_string(store().getInt(c->key(), -1)) + "); it is dealt again");
      dealTo(*c);
    }
  } else {
    for (const Ref<Achievement>& r : activeAchievement)
      if (Achievement* c = r.get()) dealTo(*c);
  }
}

// Runs at map start and again from ReSetData. The period's start is written only when none is
// saved, so a restart in the middle of a period does not lengthen it.
void DailyAchievementManager::ReSetTimeAndTask() {
  restoreOrDeal();
  refreshTexts();
  if (!store().hasKey(kPeriodStartKey))
    store().setString(kPeriodStartKey, platform::localClock().now().toRoundTrip());
  // This may end the period, and ReSetData then calls this method again. That inner call finds a
  // fresh start time, so it does not go round once more.
  SetTimer();
}

void DailyAchievementManager::refreshTexts() {
  for (const Ref<Achievement>& r : activeAchievement)
    if (Achievement* c = r.get()) c->showRow();
}

void DailyAchievementManager::SetTimer() {
  const platform::LocalDateTime now = platform::localClock().now();
  const std::string text = store().getString(kPeriodStartKey, "");
  std::optional<platform::LocalDateTime> start = platform::LocalDateTime::parseRoundTrip(text);
  if (!start) {
    platform::log("DailyAchievementManager: the period start '" + text +
                  "' is not a local time; the period starts now");
    store().setString(kPeriodStartKey, now.toRoundTrip());
    start = now;
  }
  // Whole seconds; any fraction is dropped.
  int64_t elapsed = (now.ticks - start->ticks) / platform::LocalDateTime::kTicksPerSecond;
  if (elapsed < 0) {
    // The clock went back before the start: the period starts again now, with what it holds.
    store().setString(kPeriodStartKey, now.toRoundTrip());
    elapsed = 0;
  }
  // The hours below wrap at 24, so whole days need their own test: after 25 hours the hour part is
  // just 1.
  const int64_t days = elapsed / 86400;
  const int hours = int(elapsed / 3600 % 24);
  const int minutes = int(elapsed / 60 % 60);
  const int seconds = int(elapsed % 60);
  // Each part is subtracted on its own from 11h:59m:59s, with no borrowing needed. After 3725
  // seconds, which is 1 h 2 min 5 s, this gives 10h:57m:54s.
  hourRemaining = 11 - hours;
  minRemaining = 59 - minutes;
  secondsRemaining = 59 - seconds;
  // The last case ends the period at 43198 seconds, two short of 12 hours. One second earlier the
  // countdown still stands at 0h:0m:2s, so it never shows 0h:0m:0s.
  if (days >= 1 || hours >= 12 || (hours == 11 && minutes == 59 && seconds >= 58)) {
    ReSetData();  // deals anew and checks the new period
    return;
  }
  hourRemaining = std::max(hourRemaining, 0);
  minRemaining = std::max(minRemaining, 0);
}

// Everything of the old period is cleared before the new deal. Switching kinds off afterwards
// would stop and empty the cards just dealt.
void DailyAchievementManager::ReSetData() {
  achievementIndexAssign.clear();
  // Removing the first card's key is enough to make restoreOrDeal deal to every card; the other
  // saved indices are overwritten or deleted by dealTo.
  if (Achievement* first = card(0)) store().deleteKey(first->key());
  for (const Ref<Achievement>& r : activeAchievement) {
    Achievement* c = r.get();
    if (!c) continue;
    c->achievedTargetValue = 0;
    if (c->currentAchievementData) switchOff(c->currentAchievementData->dailyAchievementType);
  }
  // Goes through the whole table, not just the cards on screen, because a row swapped away may
  // have left its banner mark behind.
  for (const AchievementData& row : totalAchievements) {
    store().setInt(row.achievementDescription, 0);
    store().deleteKey(std::string(dailyAchievementName(row.dailyAchievementType)) +
                      std::string(Achievement::collectedConst));
  }
  // Must go before ReSetTimeAndTask. With the old start still saved, SetTimer would find the
  // period over and reset again without end.
  store().deleteKey(kPeriodStartKey);
  store().deleteKey(kGiftKey);
  ReSetTimeAndTask();
  // The cards on screen follow the new deal at once, not at the dialog's next opening.
  UpdateActiveAchievement();
  GiftRewardStatusCheckImplementation();
}

std::string DailyAchievementManager::remainingText() const {
  return std::to_string(hourRemaining) + "h:" + std::to_string(minRemaining) +
         "m:" + std::to_string(secondsRemaining) + "s";
}

// Leaves the loop at the first wake-up after DisableTimer clears the flag, so it can live up to
// one step longer than the open dialog.
platform::Routine DailyAchievementManager::countdown() {
  while (_isTimerEnable) {
    // Checked first, so an ended period shows the new one's time, never the old one's last.
    SetTimer();
    setText(timeRemainingText, remainingText());
    co_await platform::waitForSecondsRealtime(kCountdownStep);
  }
}

void DailyAchievementManager::EnableTimer() {
  _isTimerEnable = true;
  refreshTexts();
  GiftRewardStatusCheckImplementation();
  // Has to follow the gift check, which shows the dot whenever fewer than four cards are
  // collected.
  setShown(redDot, false);
  C::EnableRedDotOnce = false;
  UpdateActiveAchievement();
  // Checked and shown here as well, so the dialog opens with a current time without relying on
  // when the coroutine takes its first step.
  SetTimer();
  setText(timeRemainingText, remainingText());
  // If the dialog is opened again within a step of closing, the old loop is still waiting and
  // carries on with the flag set again. A second loop beside it would do the same work twice.
  if (!countdown_.running()) countdown_ = startCoroutine(countdown());
}

// The cards are updated before the dot is set, because that update clears the flag and raises it
// again for a card still waiting to be collected.
void DailyAchievementManager::DisableTimer() {
  _isTimerEnable = false;
  UpdateActiveAchievement();
  setShown(redDot, C::EnableRedDotWhenAchNotCollect);
}

void DailyAchievementManager::UpdateActiveAchievement() {
  // The dot's flag holds while a reached card waits: each update of a claimable card sets it.
  C::EnableRedDotWhenAchNotCollect = false;
  for (const Ref<Achievement>& r : activeAchievement)
    if (Achievement* c = r.get()) c->UpdateAchievement();
}

// Counts the saved marks, not the state on screen, so the number is right after a restart too.
int DailyAchievementManager::collectedCount() const {
  int count = 0;
  for (const Ref<Achievement>& r : activeAchievement) {
    const Achievement* c = r.get();
    if (!c || !c->isCollected()) continue;
    ++count;
    platform::log(
        std::to_string(count) + " achievement : " +
        std::string(dailyAchievementName(c->currentAchievementData->dailyAchievementType)) +
        " achActive " + std::string(Achievement::collectedConst));
  }
  return count;
}

// Makes the gift's look follow the store and pays nothing itself. Two collected cards fill the bar
// to about 0.67; the cap keeps a fourth card from filling it beyond 1.
void DailyAchievementManager::GiftRewardStatusCheckImplementation() {
  const int collected = collectedCount();
  if (platform::Image* bar = giftFillBar.get())
    bar->setFillAmount(std::min(1.f, float(collected) / float(kCardsForGift)));
  setShown(redDot, collected != kCards);
  platform::Button* gift = giftCollectBtn.get();
  if (collected < kCardsForGift) {
    if (gift) gift->setInteractable(false);
  } else if (store().getInt(kGiftKey, 0) == 1) {
    if (gift) gift->setInteractable(false);
    setShown(startPosAndgift, false);
  } else if (gift) {
    gift->setInteractable(true);
  }
}

void DailyAchievementManager::CollectGiftReward() {
  // The button is only interactable while the gift is open; the store says so, whatever the tap.
  if (collectedCount() < kCardsForGift || store().getInt(kGiftKey, 0) == 1) return;
  // The draw leaves out its upper end, hence the + 1 to make 20 possible. As payTwice pays the
  // number twice, the gift is worth 20 to 40 gems in all.
  const int gems = platform::random().range(kGiftLeast, kGiftMost + 1);
  // Marked as taken before the payment, so a second tap stops at the test above and the update
  // below disables the button.
  store().setInt(kGiftKey, 1);
  payTwice(gems);
  GiftRewardStatusCheckImplementation();
}

// Announces at most one card a call: the first one, in slot order, that is reached, uncollected
// and not yet announced. Others wait for a later call. The notice to EventsManager is sent only
// when no banner is shown.
void DailyAchievementManager::ShowAchUnlock() {
  platform::log(std::string(kUnlockLog));
  for (const Ref<Achievement>& r : activeAchievement) {
    Achievement* c = r.get();
    if (!c) continue;
    c->UpdateAchievement();
    if (!c->claimable) continue;
    const std::string& banner = c->currentAchievementData->achievementDescription;
    if (store().getInt(banner, 0) != 0) continue;
    // The row's description serves as both the banner's text and its key. Rows with the same
    // description would share one mark, and changing the wording makes a banner count as not yet
    // shown.
    store().setInt(banner, 1);
    setText(achText, banner);
    setShown(dailyAchUnlockPanel, true);
    sound().AchievementUnlockSound(1);
    startCoroutine(unlockButtonOff());
    return;
  }
  EventsManager::DailyAchievementAnimationCompleted();
}

// Waits in real time, then disables the banner's own button and passes the panel to the UI.
platform::Routine DailyAchievementManager::unlockButtonOff() {
  co_await platform::waitForSecondsRealtime(kUnlockButtonDelay);
  // Looked up after the wait, since the panel may have gone in the meantime.
  GameObject* panel = dailyAchUnlockPanel.get();
  if (!panel) co_return;
  if (auto* b = panel->getComponent<platform::Button>()) b->setEnabled(false);
  if (UI* ui = UI::instance.get()) ui->ShowAchUnlockPanel(dailyAchUnlockPanel, {});
}

// Closes the banner and leaves its mark in the store, so the same row is not announced again until
// ReSetData clears the mark.
void DailyAchievementManager::CrossAchUnlock() {
  sound().popUpSound(1);
  if (UI* ui = UI::instance.get()) ui->CloseAchUnlockPanel(dailyAchUnlockPanel, false, {});
  // The base's close hook does nothing, and a banner must not stay up for good.
  setShown(dailyAchUnlockPanel, false);
}
