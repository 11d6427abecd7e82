/*
 * Offers one reward a day from a row of calendar cells and pays it when claimed. At start the
 * handler turns the clock into a day number, works out the last claim from the save and asks the
 * day check whether a reward is due and whether the streak goes on. If so it opens the panel on
 * the right cell. A claim saves the reward and the new position first, then flies copies of the
 * picture, closes the panel and triggers the map's level button. The date rules are free functions
 * that take today as an argument, apart from the clock and the save.
 */
#include "progression/daily_reward_handler.h"

#include <charconv>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/level_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"

using C = GameConstants;
using platform::GameObject;
using platform::Ref;

namespace {

constexpr int64_t kTicksPerDay = 86400 * platform::LocalDateTime::kTicksPerSecond;
constexpr AddingInt kCandies{C::totalCandies};
constexpr AddingInt kCupCakes{C::totalCupCakes};
constexpr StoredInt kPreviousDay{C::previousDay};
constexpr StoredInt kClaimDayIndex{C::claimDayIndex};
constexpr StoredText kLastClaimDate{daily_calendar::kLastClaimDateKey, ""};

// The date `day` of `year`-`month` (month may run past 12 or below 1), when it exists.
std::optional<int64_t> dateOf(int year, int month, int day) {
  while (month < 1) month += 12, --year;
  while (month > 12) month -= 12, ++year;
  // Keeps the values within calendar bounds before the date is built; a day that is merely too
  // large for its month is caught below.
  if (year < 1 || year > 9999 || day < 1 || day > 31) return std::nullopt;
  const auto t = platform::LocalDateTime::fromParts(year, month, day);
  // A day past the month's end rolls into the next month: no such date.
  if (t.year() != year || t.month() != month || t.day() != day) return std::nullopt;
  return daily_calendar::dayNumber(t);
}

void setShown(const Ref<GameObject>& o, bool on) {
  if (GameObject* obj = o.get()) obj->setActive(on);
}

}  // namespace

// ================================================================ the day check

namespace daily_calendar {

// With the last claim on day 100, day 100 offers nothing, 101 offers and continues the streak, and
// 103 offers but breaks it. Day 99, from a clock set back, offers nothing until the clock passes
// 100 again.
DayCheck check(int64_t today, std::optional<int64_t> lastClaim) {
  if (!lastClaim) return {true, false};
  return {today > *lastClaim, today == *lastClaim + 1};
}

// Whole calendar days, not spans of 24 hours: 23:59 and 00:01 two minutes later differ by one.
int64_t dayNumber(const platform::LocalDateTime& t) {
  return t.ticks / kTicksPerDay;
}

// Writes the form that parseDate reads, zero-padded to ten characters; without the padding a saved
// date would fail its length test.
std::string dateText(int64_t day) {
  const platform::LocalDateTime t{day * kTicksPerDay, 0};
  auto padded = [](int n, size_t width) {
    std::string digits = std::to_string(n);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
  };
  return padded(t.year(), 4) + "-" + padded(t.month(), 2) + "-" + padded(t.day(), 2);
}

std::optional<int64_t> parseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](size_t at, size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + at;
    auto [end, ec] = std::from_chars(first, first + length, value);
    // The whole field must be digits. from_chars accepts a minus sign and stops quietly at the
    // first other character, so both the end position and the sign are tested.
    if (ec != std::errc() || end != first + length || *first == '-' || *first == '+')
      return std::nullopt;
    return value;
  };
  const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  // The month is checked here because dateOf would carry it over: month 13 of 2024 would pass as
  // January 2025.
  if (!y || !m || !d || *m < 1 || *m > 12) return std::nullopt;
  return dateOf(*y, *m, *d);
}

// Prefers the full saved date and falls back to the bare day of the month. The fallback takes the
// latest matching date not after today, so an older claim can be read as a recent one.
std::optional<int64_t> lastClaim(std::string_view storedDate, int previousDay, int64_t today) {
  if (!storedDate.empty()) {
    if (auto date = parseDate(storedDate)) return date;
    platform::log("DailyRewardHandler: the last claim's date '" + std::string(storedDate) +
                  "' does not read, its day of the month counts instead");
  }
  // A value outside 1 to 31, such as 0, counts as no claim yet, and check() then offers the first
  // cell.
  if (previousDay < 1 || previousDay > 31) return std::nullopt;
  // On 5 March with a saved day of 31, 31 March is still ahead and 31 February does not exist, so
  // the search settles on 31 January.
  const platform::LocalDateTime now{today * kTicksPerDay, 0};
  // Every day of the month from 1 to 31 comes round within a few months (the 31st within two).
  for (int back = 0; back <= 12; ++back)
    if (auto date = dateOf(now.year(), now.month() - back, previousDay); date && *date <= today)
      return date;
  return std::nullopt;
}

bool levelAllows(int levelNumber) {
  return levelNumber > 3 && levelNumber != 11;
}

}  // namespace daily_calendar

// ================================================================ the handler

void DailyRewardHandler::awake() {
  services::DailyRewardHandler::install(this, *this);
  instance = this;
  // DisablePanel schedules this method by name, so the text here must match the one used there.
  registerMethod("CallToLevelToDisplay", [this] { CallToLevelToDisplay(); });
}

void DailyRewardHandler::start() {
  if (platform::Button* claim = claimButton.get()) {
    Ref<DailyRewardHandler> self = this;
    // Holds a reference instead of the bare pointer, so a click that comes after the handler is
    // gone does nothing.
    claim->addListener([self] {
      if (DailyRewardHandler* h = self.get()) h->ClaimReward();
    });
  }
  instance = this;
  TimerUpdate();
}

void DailyRewardHandler::TimerUpdate() {
  const platform::LocalDateTime now = platform::localClock().now();
  currentDay = now.day();
  previousDay = kPreviousDay.get();
  // Day values are taken once, and ClaimReward saves these rather than reading the clock again. A
  // panel opened at 23:59 and claimed after midnight counts for the day it was offered, and the
  // new day still has its own reward.
  today = daily_calendar::dayNumber(now);
  const auto last = daily_calendar::lastClaim(kLastClaimDate.get(), previousDay, today);
  const daily_calendar::DayCheck day = daily_calendar::check(today, last);
  const int levels = platform::prefs().getInt(C::levelNumber, 0);
  // Debug mode passes both the date and the level test. On a day already claimed the streak test
  // then fails, so the walk shows cell 0.
  if (!isDebugMode && !(day.offered && daily_calendar::levelAllows(levels))) return;
  if (Dailyreward.empty()) {
    platform::log("DailyRewardHandler: a calendar without day cells offers nothing");
    return;
  }

  showPanel();
  canClaim = true;
  // A stored index outside the cells (an edited save) starts the walk again.
  const int stored = kClaimDayIndex.get();
  claimDayIndex =
      day.continuesStreak && stored >= 0 && size_t(stored) < Dailyreward.size() ? stored : 0;
  currentReward = Dailyreward[size_t(claimDayIndex)];
  showCells();
}

void DailyRewardHandler::showPanel() {
  GameObject* panel = dailyRewardPanel.get();
  if (!panel) return;
  dialog_helpers::showWithContainer(panel);
  auto& tweens = engine().tweens();
  // Drops animations still running on the panel, so that two do not drive its scale at once.
  tweens.kill(panel);
  tweens.sequence()
      .append(tweens.scale(panel, kPopScale, kPopSeconds))
      .append(tweens.scale(panel, 1.0f, kSettleSeconds));
}

void DailyRewardHandler::showCells() {
  ::DailyReward* cell = currentReward.get();
  if (!cell) return;
  // A cell without an image uses its reward type as the sprite name.
  const std::string picture =
      cell->rewardImage ? cell->rewardImage->sprite() : std::string(cell->rewardType);
  std::vector<platform::Image*> shown = {claimRewardImage.get()};
  for (const Ref<platform::Image>& i : doubleREwardImage) shown.push_back(i.get());
  for (platform::Image* image : shown)
    if (image) {
      image->setSprite(picture);
      image->setNativeSize();
    }
  // Earlier cells show as claimed; today's shows its picture without the mark.
  for (int i = 0; i <= claimDayIndex && size_t(i) < Dailyreward.size(); ++i) {
    ::DailyReward* c = Dailyreward[size_t(i)].get();
    if (!c) continue;
    if (platform::Image* p = c->rewardImage.get()) p->setEnabled(true);
    if (platform::Image* t = c->tick.get()) t->gameObject()->setActive(true);
  }
  // The loop above includes today's cell, so its tick is taken off again here. With index 2, cells
  // 0 and 1 stay ticked and cell 2 does not.
  if (platform::Image* t = cell->tick.get()) t->gameObject()->setActive(false);
  if (platform::Text* single = claimSingleText.get())
    single->setText(std::to_string(cell->rewardValue));
  if (platform::Text* twice = claimDoubleText.get())
    twice->setText(std::to_string(stored_math::multiply(cell->rewardValue, 2)) + " ");
}

// Everything is saved before the animation starts, so leaving during the flight loses no reward. A
// missing cell gives an amount of 0, yet the day is still used up and the panel still closes.
void DailyRewardHandler::ClaimReward() {
  if (!canClaim) return;
  ::DailyReward* cell = currentReward.get();
  const int amount = cell ? cell->rewardValue : 0;
  if (cell && cell->rewardType == "Candies")
    kCandies.set(amount);
  else if (cell && cell->rewardType == "CupCake")
    kCupCakes.set(amount);

  // Cleared together with both buttons, so one offer cannot be claimed twice, whether singly or
  // doubled.
  canClaim = false;
  if (platform::Button* b = claimButton.get()) b->setInteractable(false);
  if (platform::Button* b = claimdoubleBtn.get()) b->setInteractable(false);
  // Saves the cell for the next claim, going back to 0 after the last. TimerUpdate uses it only if
  // that claim comes on the following day.
  kClaimDayIndex.set(claimDayIndex >= daily_calendar::kCells - 1 ? 0 : claimDayIndex + 1);
  // Stored beside the full date because lastClaim falls back on it when the date text cannot be
  // read.
  kPreviousDay.set(currentDay);
  kLastClaimDate.set(daily_calendar::dateText(today));
  if (cell)
    if (platform::Image* t = cell->tick.get()) t->gameObject()->setActive(true);

  cloneArray.clear();
  if (GameObject* spawn = spawningPosition.get()) {
    const std::string picture = claimRewardImage ? claimRewardImage->sprite() : std::string();
    // One copy for each unit of the reward, all starting from the same place; an amount of 0 makes
    // none.
    for (int i = 0; i < amount; ++i) {
      GameObject& copy = engine().createObject("Copy " + std::to_string(i + 1), spawn);
      copy.setPosition(spawn->position());
      copy.addComponent<platform::Image>(picture);
      cloneArray.emplace_back(&copy);
    }
  }
  startCoroutine(claimSequence());
}

// Doubles the cell's value and then takes the normal claim, which reads that value: 5 is paid as
// 10. The test comes first so that a repeated press does not double it again.
void DailyRewardHandler::ClaimDoubleReward() {
  if (!canClaim) return;
  if (::DailyReward* cell = currentReward.get())
    cell->rewardValue = stored_math::multiply(cell->rewardValue, 2);
  ClaimReward();
  if (platform::Button* b = claimdoubleBtn.get()) b->gameObject()->setActive(false);
}

platform::Routine DailyRewardHandler::claimSequence() {
  co_await platform::waitForSeconds(kFirstFlightDelay);
  auto& tweens = engine().tweens();
  const GameObject* target = boostPosition.get();
  for (size_t i = 0; i < cloneArray.size(); ++i) {
    // The gap falls between flights, not before the first: five copies make four gaps.
    if (i > 0) co_await platform::waitForSeconds(kFlightGap);
    if (GameObject* copy = cloneArray[i].get(); copy && target)
      tweens.move(copy, target->position(), kFlightSeconds);
  }
  // Gives the last copy time to land before the panel closes. Without copies or a target the waits
  // still run, and the panel closes the same way.
  co_await platform::waitForSeconds(kFlightSeconds);
  setShown(spawningPosition, false);
  DisablePanel();
}

void DailyRewardHandler::DisablePanel() {
  GameObject* panel = dailyRewardPanel.get();
  Ref<DailyRewardHandler> self = this;
  auto closed = [self] {
    DailyRewardHandler* h = self.get();
    if (!h) return;
    dialog_helpers::hideWithContainer(h->dailyRewardPanel.get());
    // Removes a call already waiting, so closing twice in quick succession triggers the level
    // button once.
    h->cancelInvoke("CallToLevelToDisplay");
    h->invoke("CallToLevelToDisplay", kLevelButtonDelay);
  };
  // With no panel to animate, the closing step runs directly, so the map still gets its call.
  if (!panel) {
    closed();
    return;
  }
  auto& tweens = engine().tweens();
  tweens.kill(panel);
  tweens.sequence()
      .append(tweens.scale(panel, kCloseBulgeScale, kCloseBulgeSeconds))
      .append(tweens.scale(panel, kCloseShrinkScale, kCloseShrinkSeconds))
      .appendCallback(closed);
}

void DailyRewardHandler::CallToLevelToDisplay() {
  if (LevelManager* map = LevelManager::instance.get()) map->ClickOnLevelButton();
}
