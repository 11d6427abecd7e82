// Daily achievements: the deal from the free rows only, the refresh, the period check with the
// clock moved both ways, the collection and the gift paid once, and the banner shown once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "kitchen/ui_base.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "progression/challenges.h"
#include "progression/daily_achievements.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using C = GameConstants;
using K = DailyAchievements;
using M = DailyAchievementManager;

namespace {

const LocalDateTime kTen = *LocalDateTime::parseRoundTrip("2026-12-27T10:00:00.0000000+01:00");

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

// One row per kind, as the map's table has it.
const std::vector<AchievementData> kFiveKinds = {
    {"Gold", "Earn 100 coins", K::GoldRush, 100},
    {"Chef", "Win 3 levels in a row", K::MasterChef, 3},
    {"Keys", "Collect 3 keys", K::LevelMaster, 3},
    {"Videos", "Watch 2 videos", K::AdvertingExpert, 2},
    {"Cupcakes", "Use 5 cupcakes", K::CupcakeLover, 5},
};

// The four kinds that play moves: every deal from it holds each of them.
const std::vector<AchievementData> kFourKinds(kFiveKinds.begin(), kFiveKinds.begin() + 4);

// The dialog: a manager, four cards with their buttons and texts, the gift, the dot and the
// banner. The map's own fly-in is there, so rewards are paid as on the map.
class Daily : public ::testing::Test {
 protected:
  Engine engine;
  M* manager = nullptr;
  std::vector<Achievement*> cards;
  platform::Text* timer = nullptr;
  GameObject* dot = nullptr;
  GameObject* banner = nullptr;
  platform::Button* gift = nullptr;
  std::vector<AchievementData> table_;

  void SetUp() override {
    platform::localClock().set(kTen);
    platform::random().seed(7);
    C::EnableRedDotWhenAchNotCollect = false;
    GameObject& canvas = engine.createObject("Canvas");
    UI::instance = canvas.addComponent<UI>();
    auto* flyIn = engine.createObject("ChallengesManager").addComponent<ChallengesManager>();
    flyIn->achDialogue = &engine.createObject("Challenges", &canvas);
  }
  void TearDown() override { UI::instance.reset(); }

  // Builds the dialog over `table`; the manager starts with the next frame.
  void build(const std::vector<AchievementData>& table = kFourKinds) {
    GameObject& o = engine.createObject("DailyAchievementManager");
    manager = o.addComponent<M>();
    manager->totalAchievements = table;
    table_ = table;
    timer = engine.createObject("Timer", &o).addComponent<platform::Text>();
    manager->timeRemainingText = timer;
    dot = &engine.createObject("Dot", &o);
    manager->redDot = dot;
    banner = &engine.createObject("Banner", &o);
    banner->addComponent<platform::Button>();
    banner->setActive(false);
    manager->dailyAchUnlockPanel = banner;
    manager->achText = engine.createObject("Text", banner).addComponent<platform::Text>();
    GameObject& g = engine.createObject("Gift", &o);
    gift = engine.createObject("Collect", &g).addComponent<platform::Button>();
    manager->giftCollectBtn = gift;
    manager->startPosAndgift = &engine.createObject("Picture", &g);
    for (int slot = 0; slot < M::kCards; ++slot) {
      GameObject& c = engine.createObject("Card" + std::to_string(slot + 1), &o);
      auto* a = c.addComponent<Achievement>();
      a->achievementIndex = slot;
      a->manager = manager;
      GameObject& buttons = engine.createObject("Buttons", &c);
      a->buttons = &buttons;
      a->collectBtn = engine.createObject("Collect", &buttons).addComponent<platform::Button>();
      a->refreshBtn = &engine.createObject("Refresh", &buttons);
      a->completed = &engine.createObject("Completed", &c);
      a->achievedTargetValueTxt =
          engine.createObject("Achieved", &c).addComponent<platform::Text>();
      a->achievementTitleTxt = engine.createObject("Title", &c).addComponent<platform::Text>();
      manager->activeAchievement.emplace_back(a);
      cards.push_back(a);
    }
    engine.runFrame();
  }

  // The table indices the cards hold, in slot order.
  std::vector<int> dealt() const {
    std::vector<int> out;
    for (const Achievement* c : cards) out.push_back(platform::prefs().getInt(c->key(), -1));
    return out;
  }
  Achievement& cardOf(K kind) {
    for (Achievement* c : cards)
      if (c->currentAchievementData && c->currentAchievementData->dailyAchievementType == kind)
        return *c;
    ADD_FAILURE() << "no card of kind " << dailyAchievementName(kind);
    return *cards.front();
  }
  void reach(K kind) {
    dailyAchievementCounter(kind).set(cardOf(kind).currentAchievementData->targetValue);
  }
  // The scene again, as at the next map start: same store, new objects.
  void rebuild() {
    engine.destroy(manager->gameObject());
    engine.runFrame();
    cards.clear();
    build(table_);
  }
};

}  // namespace

TEST_F(Daily, DealsFourDistinctRowsAndSwitchesOnExactlyTheirKinds) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::prefs().deleteAll();
    platform::random().seed(seed);
    cards.clear();
    if (manager) engine.destroy(manager->gameObject());
    build(kFiveKinds);
    const std::vector<int> d = dealt();
    std::set<int> distinct(d.begin(), d.end());
    EXPECT_EQ(distinct.size(), 4u);
    for (int i : d) EXPECT_TRUE(i >= 0 && i < 5) << i;
    for (size_t row = 0; row < kFiveKinds.size(); ++row)
      EXPECT_EQ(dailyAchievementFlag(kFiveKinds[row].dailyAchievementType).get(),
                distinct.count(int(row)) == 1);
  }
}

TEST_F(Daily, TheDealSurvivesTheNextStartAndABadSavedIndexIsDealtAgain) {
  build(kFiveKinds);
  const std::vector<int> first = dealt();
  platform::prefs().setInt(cards[2]->key(), 99);  // an edited save
  rebuild();
  const std::vector<int> again = dealt();
  EXPECT_EQ(again[0], first[0]);
  EXPECT_EQ(again[1], first[1]);
  EXPECT_EQ(again[3], first[3]);
  EXPECT_EQ(std::set<int>(again.begin(), again.end()).size(), 4u);
  EXPECT_TRUE(again[2] >= 0 && again[2] < 5);
}

// Short tables never draw for ever: four rows deal all four and leave nothing to refresh to; three
// rows leave the fourth card empty.
TEST_F(Daily, AShortTableDealsWhatItHasAndHidesTheRefresh) {
  build(kFourKinds);
  std::vector<int> d = dealt();
  std::sort(d.begin(), d.end());
  EXPECT_EQ(d, (std::vector<int>{0, 1, 2, 3}));
  for (Achievement* c : cards) EXPECT_FALSE(c->refreshBtn->activeSelf());
  const std::vector<int> before = dealt();
  cards[0]->RefreshAchievement();
  EXPECT_EQ(dealt(), before);

  platform::prefs().deleteAll();
  engine.destroy(manager->gameObject());
  cards.clear();
  build({kFiveKinds.begin(), kFiveKinds.begin() + 3});
  int empty = 0;
  for (Achievement* c : cards) empty += c->currentAchievementData ? 0 : 1;
  EXPECT_EQ(empty, 1);
}

TEST_F(Daily, ARefreshDealsAFreeRowAndSwitchesTheOldKindOff) {
  build(kFiveKinds);
  const std::vector<int> before = dealt();
  int free = 0;
  while (std::find(before.begin(), before.end(), free) != before.end()) ++free;
  Achievement& card = *cards[1];
  EXPECT_TRUE(card.refreshBtn->activeSelf());
  const K oldKind = card.currentAchievementData->dailyAchievementType;
  dailyAchievementCounter(oldKind).set(1);
  card.RefreshAchievement();
  EXPECT_EQ(dealt()[1], free);  // the only row neither dealt nor the old one
  EXPECT_FALSE(dailyAchievementFlag(oldKind).get());
  EXPECT_EQ(dailyAchievementCounter(oldKind).get(), 0);
  EXPECT_TRUE(dailyAchievementFlag(kFiveKinds[size_t(free)].dailyAchievementType).get());
  EXPECT_EQ(card.achievedTargetValue, 0);
  EXPECT_EQ(card.achievementTitleTxt->text(), kFiveKinds[size_t(free)].achievementName);
  // The old row went back to the table: the next refresh brings it back.
  card.RefreshAchievement();
  EXPECT_EQ(dealt()[1], before[1]);
  // A collected card keeps its row: it counts toward the gift.
  Achievement& other = *cards[2];
  dailyAchievementCounter(other.currentAchievementData->dailyAchievementType)
      .set(other.currentAchievementData->targetValue);
  other.CollectGems();
  other.RefreshAchievement();
  EXPECT_EQ(dealt()[2], before[2]);
}

// Elapsed time since the period's start, and what the check makes of it. The period ends at
// 11 h 59 min 58 s (or at a whole day, whatever the hours); a clock set back never ends it.
TEST_F(Daily, ThePeriodCheckWithTheClockMovedBothWays) {
  struct Case {
    const char* name;
    double seconds;  // now minus the stored start
    bool ends;
    const char* shown;
  } cases[] = {
      {"just begun", 0, false, "11h:59m:59s"},
      {"an hour on", 3600.5, false, "10h:59m:59s"},
      {"one second short", 11 * 3600 + 59 * 60 + 57, false, "0h:0m:2s"},
      {"at 11:59:58", 11 * 3600 + 59 * 60 + 58, true, "11h:59m:59s"},
      {"twelve hours", 12 * 3600, true, "11h:59m:59s"},
      {"a day and an hour", 25 * 3600, true, "11h:59m:59s"},
      {"an hour back", -3600, false, "11h:59m:59s"},
      {"a week back", -7 * 86400, false, "11h:59m:59s"},
  };
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::localClock().set(kTen);
    platform::prefs().setString(M::kPeriodStartKey, kTen.toRoundTrip());
    reach(K::MasterChef);
    cardOf(K::MasterChef).CollectGems();
    platform::prefs().setInt(M::kGiftKey, 1);
    const std::vector<int> before = dealt();
    platform::localClock().move(c.seconds);
    manager->EnableTimer();
    EXPECT_EQ(timer->text(), c.shown);
    EXPECT_LE(manager->hourRemaining, 11);
    const bool kept = stored("MasterChefCollected") == 1 && stored(M::kGiftKey) == 1;
    EXPECT_EQ(kept, !c.ends);
    if (!c.ends) {
      EXPECT_EQ(dealt(), before);
    }
    if (c.seconds < 0) {  // the period starts again from now
      EXPECT_EQ(platform::prefs().getString(M::kPeriodStartKey, ""),
                platform::localClock().now().toRoundTrip());
    }
    manager->DisableTimer();
  }
}

TEST_F(Daily, TheCountdownTicksWhileTheDialogIsOpenAndEndsThePeriodOnATick) {
  build();
  platform::localClock().move(11 * 3600 + 59 * 60 + 50);
  manager->EnableTimer();
  EXPECT_EQ(timer->text(), "0h:0m:9s");
  reach(K::GoldRush);
  cardOf(K::GoldRush).CollectGems();
  engine.advance(5);
  EXPECT_EQ(timer->text(), "0h:0m:4s");
  engine.advance(3.5);  // past 11:59:58 of real time, which the clock follows
  EXPECT_EQ(timer->text(), "11h:59m:59s");
  EXPECT_EQ(stored("GoldRushCollected"), 0);
  manager->DisableTimer();
  const std::string shown = timer->text();
  engine.advance(5);
  EXPECT_EQ(timer->text(), shown);  // closed: no more ticks
}

TEST_F(Daily, MasterChefStopsCountingAtItsTarget) {
  build();
  Achievement& chef = cardOf(K::MasterChef);
  const auto flag = dailyAchievementFlag(K::MasterChef);
  dailyAchievementCounter(K::MasterChef).set(2);
  chef.UpdateAchievement();
  EXPECT_TRUE(flag.get());
  EXPECT_FALSE(chef.claimable);
  EXPECT_FALSE(chef.collectBtn->interactable());
  dailyAchievementCounter(K::MasterChef).set(3);
  chef.UpdateAchievement();
  EXPECT_FALSE(flag.get());  // switched off: neither a win nor a loss moves it any more
  EXPECT_TRUE(chef.claimable);
  EXPECT_TRUE(chef.collectBtn->interactable());
  EXPECT_EQ(chef.achievedTargetValue, 3);
}

TEST_F(Daily, ACardPaysSixGemsOnceAndThreeCardsOpenTheGiftOnce) {
  build();
  Achievement& gold = cardOf(K::GoldRush);
  gold.CollectGems();  // not reached: nothing
  EXPECT_EQ(stored(C::totalGems), 0);
  dailyAchievementCounter(K::GoldRush).set(500);
  gold.CollectGems();
  EXPECT_EQ(stored(C::totalGems), 6);
  EXPECT_EQ(gold.achievedTargetValue, 100);  // held at the target
  gold.CollectGems();
  EXPECT_EQ(stored(C::totalGems), 6);
  EXPECT_TRUE(gold.completed->activeSelf());
  EXPECT_FALSE(gold.buttons->activeSelf());

  manager->CollectGiftReward();  // one collected: shut
  EXPECT_EQ(stored(C::totalGems), 6);
  EXPECT_FALSE(gift->interactable());
  for (K k : {K::MasterChef, K::LevelMaster}) {
    reach(k);
    cardOf(k).CollectGems();
  }
  EXPECT_EQ(stored(C::totalGems), 18);
  EXPECT_TRUE(gift->interactable());
  manager->CollectGiftReward();
  const int paid = stored(C::totalGems) - 18;
  EXPECT_EQ(paid % 2, 0);
  EXPECT_GE(paid / 2, 10);
  EXPECT_LE(paid / 2, 20);
  EXPECT_FALSE(gift->interactable());
  EXPECT_FALSE(manager->startPosAndgift->activeSelf());
  manager->CollectGiftReward();
  EXPECT_EQ(stored(C::totalGems), 18 + paid);
  rebuild();  // and not at the next start either
  manager->CollectGiftReward();
  EXPECT_EQ(stored(C::totalGems), 18 + paid);
  EXPECT_FALSE(gift->interactable());
}

// The dot: shown at the start while fewer than four are collected, hidden while the dialog is open,
// and after it closes shown only while a reached card waits.
TEST_F(Daily, TheRedDotFollowsTheCardsWaitingToBeCollected) {
  build();
  EXPECT_TRUE(dot->activeSelf());
  manager->EnableTimer();
  EXPECT_FALSE(dot->activeSelf());
  EXPECT_FALSE(C::EnableRedDotOnce);
  manager->DisableTimer();
  EXPECT_FALSE(dot->activeSelf());
  reach(K::GoldRush);
  manager->EnableTimer();
  manager->DisableTimer();
  EXPECT_TRUE(dot->activeSelf());
  manager->EnableTimer();
  cardOf(K::GoldRush).CollectGems();
  manager->DisableTimer();
  EXPECT_FALSE(dot->activeSelf());
}

TEST_F(Daily, TheUnlockBannerShowsOncePerRowAndPeriod) {
  build();
  EXPECT_FALSE(banner->activeSelf());
  reach(K::LevelMaster);
  rebuild();
  const std::string description =
      cardOf(K::LevelMaster).currentAchievementData->achievementDescription;
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(manager->achText->text(), description);
  EXPECT_EQ(stored(description), 1);
  EXPECT_TRUE(banner->getComponent<platform::Button>()->enabled());
  engine.advance(0.5);
  EXPECT_FALSE(banner->getComponent<platform::Button>()->enabled());
  manager->CrossAchUnlock();
  EXPECT_FALSE(banner->activeSelf());
  rebuild();
  EXPECT_FALSE(banner->activeSelf());
  // A new period clears the banner keys with the rest.
  platform::localClock().move(12 * 3600);
  manager->SetTimer();
  EXPECT_EQ(stored(description), 0);
}
