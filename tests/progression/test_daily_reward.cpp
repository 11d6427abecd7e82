// The daily reward calendar: the day check on whole local dates (and a save that only knows the
// day of the month of its last claim), which cell a claim pays, the video's double claim, and the
// claim's flight and close.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/daily_reward_handler.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using C = GameConstants;

namespace {

// Checks the calendar at two levels: date arithmetic on day numbers, then the handler in a rebuilt
// map scene. The arithmetic decides from the last claim and today whether a reward is offered and
// whether the streak goes on. The scene tests repeat one cycle: openMap() rebuilds the panel and
// lets the handler read the store, a claim pays and saves the position, and the clock is moved
// before the map opens again. The preference store carries the streak between visits, while the
// fixture's object pointers are replaced at each rebuild.
int64_t day(int year, int month, int d) {
  return daily_calendar::dayNumber(LocalDateTime::fromParts(year, month, d, 9, 30));
}

// ------------------------------------------------------------------------------ the day check

TEST(CalendarDayCheck, ComparesWholeDatesAcrossMonthAndYearEnds) {
  struct Case {
    const char* name;
    std::optional<int64_t> last;
    int64_t today;
    bool offered, continues;
  };
  const Case cases[] = {
      {"nothing claimed yet", std::nullopt, day(2026, 12, 27), true, false},
      {"next day", day(2026, 12, 26), day(2026, 12, 27), true, true},
      {"same day", day(2026, 12, 27), day(2026, 12, 27), false, false},
      {"a day missed", day(2026, 12, 25), day(2026, 12, 27), true, false},
      {"31st then the 1st", day(2026, 1, 31), day(2026, 2, 1), true, true},
      {"30th then the 1st (30-day month)", day(2026, 4, 30), day(2026, 5, 1), true, true},
      {"28 February then 1 March", day(2026, 2, 28), day(2026, 3, 1), true, true},
      {"new year's eve then new year", day(2026, 12, 31), day(2027, 1, 1), true, true},
      {"the same day of the next month", day(2026, 11, 6), day(2026, 12, 6), true, false},
      {"clock behind the last claim", day(2026, 12, 27), day(2026, 12, 26), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const daily_calendar::DayCheck got = daily_calendar::check(c.today, c.last);
    EXPECT_EQ(got.offered, c.offered);
    EXPECT_EQ(got.continuesStreak, c.continues);
  }
}

// A day of the month alone is resolved backwards, to the newest month that has such a day and does
// not pass today. Seen from 1 May, day 31 is still ahead in May and April has 30 days, so 31 March
// is chosen; day 30 seen from 1 March passes over February to 30 January. Values 0 and 32 give no
// date.
TEST(CalendarDayCheck, ASaveWithOnlyTheDayOfTheMonthTakesItsLatestDateNotAfterToday) {
  struct Case {
    const char* name;
    int previousDay;
    int64_t today;
    std::optional<int64_t> last;
  };
  const Case cases[] = {
      {"earlier this month", 20, day(2026, 12, 27), day(2026, 12, 20)},
      {"today", 27, day(2026, 12, 27), day(2026, 12, 27)},
      {"later day: last month", 28, day(2026, 12, 27), day(2026, 11, 28)},
      {"the 31st seen from the 1st", 31, day(2026, 2, 1), day(2026, 1, 31)},
      {"the 31st seen from 1 May skips April", 31, day(2026, 5, 1), day(2026, 3, 31)},
      {"the 30th seen from 1 March skips February", 30, day(2026, 3, 1), day(2026, 1, 30)},
      {"across the year", 31, day(2027, 1, 1), day(2026, 12, 31)},
      {"nothing stored", 0, day(2026, 12, 27), std::nullopt},
      {"no such day of the month", 32, day(2026, 12, 27), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(daily_calendar::lastClaim("", c.previousDay, c.today), c.last);
  }
  // Once the date is stored it wins over the day of the month; a damaged one does not.
  EXPECT_EQ(daily_calendar::lastClaim("2026-12-05", 27, day(2026, 12, 27)), day(2026, 12, 5));
  EXPECT_EQ(daily_calendar::lastClaim("2026-02-30", 20, day(2026, 12, 27)), day(2026, 12, 20));
  EXPECT_EQ(daily_calendar::lastClaim("yesterday!", 20, day(2026, 12, 27)), day(2026, 12, 20));
}

TEST(CalendarDayCheck, DatesReadBackAsWritten) {
  for (int64_t d : {day(2026, 1, 1), day(2026, 12, 31), day(2028, 2, 29), day(1, 1, 1)}) {
    SCOPED_TRACE(daily_calendar::dateText(d));
    EXPECT_EQ(daily_calendar::parseDate(daily_calendar::dateText(d)), d);
  }
  EXPECT_EQ(daily_calendar::dateText(day(2026, 3, 7)), "2026-03-07");
  // The reader must check more than three numbers: it refuses months 0 and 13, 29 February in the
  // non-leap year 2027, a one-digit month, a plus sign in place of a digit and text after the
  // date.
  for (const char* bad :
       {"", "2026-13-01", "2026-00-10", "2027-02-29", "2026-1-07", "+026-01-07", "2026-01-07T00"})
    EXPECT_EQ(daily_calendar::parseDate(bad), std::nullopt) << bad;
}

TEST(CalendarDayCheck, OpensPastLevelThreeExceptAtEleven) {
  // Level 11 is a single gap in the range, so 10 and 12 are tested beside it to catch a comparison
  // that cuts off too much.
  for (int level : {0, 3, 11}) EXPECT_FALSE(daily_calendar::levelAllows(level)) << level;
  for (int level : {4, 10, 12, 160}) EXPECT_TRUE(daily_calendar::levelAllows(level)) << level;
}

// ------------------------------------------------------------------------------ the handler

struct Cell {
  const char* type;
  int amount;
};

// A calendar of 14 cells under its backdrop, started on the map's first frame.
class Calendar : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* backdrop = nullptr;
  GameObject* panel = nullptr;
  DailyRewardHandler* handler = nullptr;

  std::vector<Cell> cells;
  bool debug = false;

  void SetUp() override {
    platform::localClock().set(LocalDateTime::fromParts(2026, 12, 5, 10, 0));
    engine.registerScene("Map", [this](Engine& e) { build(e); });
  }

  // Cell i is cells[i] when given, else "Candies" worth i + 1.
  void openMap(int levelNumber, std::vector<Cell> dayCells = {}, bool debugMode = false) {
    cells = std::move(dayCells);
    debug = debugMode;
    platform::prefs().setInt(C::levelNumber, levelNumber);
    // The load is requested here; flushing performs the change and the following frame starts the
    // handler, which decides whether to open the panel. The cells, debug flag and level must be
    // set before this.
    engine.loadScene("Map");
    engine.flushSceneChange();
    engine.runFrame();
  }
  void build(Engine& e) {
    backdrop = &e.createObject("Backdrop");
    panel = &e.createObject("Panel", backdrop);
    GameObject& reward = e.createObject("Reward", panel);
    GameObject& claim = e.createObject("Claim", panel);
    GameObject& twice = e.createObject("Double", panel);
    GameObject& spawn = e.createObject("Copies", panel);
    // The handler sits outside the backdrop, which is hidden at the end of build(); under it, the
    // handler would be inactive and could not start to open the panel.
    handler = e.createObject("Handler").addComponent<DailyRewardHandler>();
    handler->dailyRewardPanel = panel;
    handler->claimRewardImage = reward.addComponent<platform::Image>();
    handler->claimButton = claim.addComponent<platform::Button>();
    handler->claimSingleText = claim.addComponent<platform::Text>();
    handler->claimdoubleBtn = twice.addComponent<platform::Button>();
    handler->claimDoubleText = twice.addComponent<platform::Text>();
    handler->spawningPosition = &spawn;
    handler->boostPosition = &e.createObject("Target", panel);
    handler->isDebugMode = debug;
    for (int i = 0; i < daily_calendar::kCells; ++i) {
      GameObject& o = e.createObject("Day " + std::to_string(i + 1), panel);
      auto* c = o.addComponent<DailyReward>();
      c->rewardType = size_t(i) < cells.size() ? cells[size_t(i)].type : "Candies";
      c->rewardValue = size_t(i) < cells.size() ? cells[size_t(i)].amount : i + 1;
      c->rewardImage = o.addComponent<platform::Image>("cell" + std::to_string(i));
      GameObject& tick = e.createObject("Tick", &o);
      c->tick = tick.addComponent<platform::Image>("tick");
      tick.setActive(false);
      handler->Dailyreward.emplace_back(c);
    }
    backdrop->setActive(false);
    panel->setActive(false);
  }
  bool offered() const { return handler->canClaim && panel->activeInHierarchy(); }
  int candies() const { return platform::prefs().getInt(C::totalCandies, 0); }
  void claim() {
    ASSERT_TRUE(engine.tap(handler->claimButton->gameObject()))
        << engine.tapRefusal(handler->claimButton->gameObject());
    // Five seconds cover the longest default claim: for 14 candies, 0.3 + 13 * 0.2 + 0.7 + 0.6 =
    // 4.2 s of flight and closing.
    engine.advance(5);
  }
  void nextDay(int days = 1) { platform::localClock().move(86400.0 * days); }
};

TEST_F(Calendar, IsOfferedOnTheMapPastLevelThreeOrInDebugMode) {
  openMap(3);
  EXPECT_FALSE(offered());
  openMap(11);
  EXPECT_FALSE(offered());
  openMap(11, {}, true);
  EXPECT_TRUE(offered());
  openMap(4);
  ASSERT_TRUE(offered());
  EXPECT_EQ(handler->todaysCell(), 0);
  EXPECT_EQ(handler->claimSingleText->text(), "1");
  EXPECT_EQ(handler->claimDoubleText->text(), "2 ");
  EXPECT_EQ(handler->claimRewardImage->sprite(), "cell0");
  EXPECT_FALSE(handler->Dailyreward[0]->tick->gameObject()->activeSelf());
}

TEST_F(Calendar, ConsecutiveDatesWalkTheCellsAndAMissedDateStartsAgain) {
  openMap(4);
  claim();  // the 5th: cell 0
  EXPECT_EQ(candies(), 1);
  openMap(4);
  EXPECT_FALSE(offered()) << "a second claim on the same date";
  nextDay();  // the 6th
  openMap(4);
  EXPECT_EQ(handler->todaysCell(), 1);
  EXPECT_TRUE(handler->Dailyreward[0]->tick->gameObject()->activeSelf()) << "yesterday's mark";
  EXPECT_FALSE(handler->Dailyreward[1]->tick->gameObject()->activeSelf());
  claim();
  nextDay();  // the 7th
  openMap(4);
  EXPECT_EQ(handler->todaysCell(), 2);
  claim();
  EXPECT_EQ(candies(), 1 + 2 + 3);
  EXPECT_EQ(platform::prefs().getInt(C::previousDay, 0), 7);
  // The index names the next cell to pay, not the last one: after cells 0, 1 and 2 it holds 3.
  // Skipping the 8th below makes the gap 2, so this 3 is dropped and cell 0 comes up.
  EXPECT_EQ(platform::prefs().getInt(C::claimDayIndex, 0), 3);
  EXPECT_EQ(platform::prefs().getString(daily_calendar::kLastClaimDateKey, ""), "2026-12-07");
  nextDay(2);  // the 9th
  openMap(4);
  EXPECT_EQ(handler->todaysCell(), 0);
}

TEST_F(Calendar, TheFourteenthCellIsFollowedByTheFirst) {
  for (int i = 0; i < daily_calendar::kCells; ++i) {
    openMap(4);
    ASSERT_TRUE(offered()) << "claim " << i + 1;
    EXPECT_EQ(handler->todaysCell(), i);
    claim();
    nextDay();
  }
  // The default of -1 tells a stored 0 from a missing key: after cell 13 the index has to be
  // written back as 0.
  EXPECT_EQ(platform::prefs().getInt(C::claimDayIndex, -1), 0);
  openMap(4);
  EXPECT_EQ(handler->todaysCell(), 0);
}

TEST_F(Calendar, AClockMovedBackPaysNoDateTwice) {
  openMap(4);
  claim();
  // The clock now reads the 4th, a gap of -1, then the 5th with gap 0, and finally the 6th with
  // gap 1. Going back costs no streak, so the 6th pays cell 1.
  platform::localClock().move(-86400);
  openMap(4);
  EXPECT_FALSE(offered());
  nextDay();  // the date of the claim again
  openMap(4);
  EXPECT_FALSE(offered());
  nextDay();
  openMap(4);
  EXPECT_TRUE(offered());
  EXPECT_EQ(handler->todaysCell(), 1);
}

TEST_F(Calendar, ASaveFromBeforeTheDateKeepsItsStreakAndAnEditedIndexStartsAgain) {
  platform::prefs().setInt(C::previousDay, 4);  // yesterday, the 4th
  platform::prefs().setInt(C::claimDayIndex, 5);
  openMap(4);
  EXPECT_EQ(handler->todaysCell(), 5);
  // No claim was made, so the 4th still counts as yesterday and the streak holds; 99 lies outside
  // cells 0 to 13 and is read as cell 0.
  platform::prefs().setInt(C::claimDayIndex, 99);
  openMap(4);
  EXPECT_EQ(handler->todaysCell(), 0);
}

TEST_F(Calendar, TheVideoPaysTwiceAndOnlyCandiesAndCupCakesCredit) {
  openMap(4, {{"Candies", 3}});
  handler->ClaimDoubleReward();
  // No frame has run since the call, so the candies are credited at the claim itself and do not
  // wait for the flight.
  EXPECT_EQ(candies(), 6);
  EXPECT_FALSE(handler->claimdoubleBtn->gameObject()->activeSelf());
  handler->ClaimDoubleReward();  // the panel is already claimed
  handler->ClaimReward();
  EXPECT_EQ(candies(), 6);

  nextDay();
  openMap(4, {{"Candies", 3}, {"CupCake", 2}});
  handler->ClaimReward();
  EXPECT_EQ(platform::prefs().getInt(C::totalCupCakes, 0), 2);

  nextDay();
  openMap(4, {{"Candies", 3}, {"CupCake", 2}, {"Gems", 5}});
  // A claim does not credit gems: doubling 5 leaves the gem total at 0, yet the index moves from 2
  // to 3 and the day is used up.
  handler->ClaimDoubleReward();
  EXPECT_EQ(candies(), 6);
  EXPECT_EQ(platform::prefs().getInt(C::totalCupCakes, 0), 2);
  EXPECT_EQ(platform::prefs().getInt(C::totalGems, 0), 0);
  EXPECT_EQ(platform::prefs().getInt(C::claimDayIndex, 0), 3) << "the claim still counts";
}

TEST_F(Calendar, TheClaimFliesOneCopyPerAmountThenClosesAndAsksForTheKeyLevel) {
  openMap(4, {{"Candies", 3}});
  ASSERT_TRUE(engine.tap(handler->claimButton->gameObject()));
  engine.runFrame();
  EXPECT_FALSE(handler->canClaim);
  EXPECT_FALSE(handler->claimButton->interactable());
  EXPECT_FALSE(handler->claimdoubleBtn->interactable());
  GameObject* copies = handler->spawningPosition.get();
  EXPECT_EQ(copies->childCount(), 3u);
  // 0.3 s, take-offs 0.2 s apart, the last flight of 0.7 s, then the close of 0.6 s.
  engine.advance(0.3 + 2 * 0.2 + 0.7 - 0.05);
  EXPECT_TRUE(copies->activeSelf());
  engine.advance(0.1);
  EXPECT_FALSE(copies->activeSelf());
  for (size_t i = 0; i < copies->childCount(); ++i)
    EXPECT_EQ(copies->child(i)->position(), handler->boostPosition->position());
  EXPECT_TRUE(panel->activeSelf());
  // The close ends at about 2.0 s, and this brings the time to about 2.1 s. The level display is
  // then a pending delayed call, which is gone after another half second.
  engine.advance(0.6 + 0.05);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf());
  EXPECT_TRUE(handler->isInvoking("CallToLevelToDisplay"));
  engine.advance(0.5);
  EXPECT_FALSE(handler->isInvoking("CallToLevelToDisplay"));
}

}  // namespace
