// Challenges: the counters by name, the tiers and their carry-over, the keep-playing streak and
// its clamp when the clock jumps, and the reward fly-in that stores what it pays at once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/challenges.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using C = GameConstants;

namespace {

// A key that was never written reads as 0, so an expected 0 below means "nothing paid or counted"
// whether or not the key exists.
int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void store(std::string_view key, int v) {
  platform::prefs().setInt(key, v);
}

// The achievements dialog: a manager with its rows, a screen whose gem and coin counters show
// what has landed.
class Challenges : public ::testing::Test {
 protected:
  Engine engine;
  ChallengesManager* manager = nullptr;
  GameObject* dialog = nullptr;
  platform::Text* gemsShown = nullptr;
  platform::Text* coinsShown = nullptr;

  // The clock is pinned to one fixed instant, so spans computed from it don't depend on the day
  // the tests run. The screen is built before the manager, and both counters start at the text
  // "0", which lets a test tell a landed reward from one that is only stored.
  void SetUp() override {
    platform::localClock().set(*LocalDateTime::parseRoundTrip("2026-12-27T10:00:00.0000000+01:00"));
    GameObject& canvas = engine.createObject("Canvas");
    auto* ui = canvas.addComponent<UI>();
    UI::instance = ui;
    // Builds one counter: an object with an image and a child text, each appended to the matching
    // list of the UI. It returns the text so that a test can read what the player would see.
    auto counter = [&](const char* name, auto& bars, auto& texts) {
      GameObject& o = engine.createObject(name, &canvas);
      bars.emplace_back(o.addComponent<platform::Image>());
      auto* t = engine.createObject("Count", &o).addComponent<platform::Text>("0");
      texts.emplace_back(t);
      return t;
    };
    gemsShown = counter("Gems", ui->gemsForShowOnBar, ui->textForGems);
    coinsShown = counter("Coins", ui->coinsForShowOnBar, ui->textForCoins);
    manager = engine.createObject("ChallengesManager").addComponent<ChallengesManager>();
    dialog = &engine.createObject("Challenges", &canvas);
    // Content has to be the dialog's first child: row() hangs its rows under firstChild(), and
    // iconsUnderDialog() leaves out exactly this one object.
    engine.createObject("Content", dialog);
    manager->achDialogue = dialog;
    manager->GemImage = [](GameObject& icon) { icon.addComponent<platform::Image>("gem"); };
  }
  // The instance is shared between tests and points at an object made through this test's engine,
  // so it is cleared before the engine goes.
  void TearDown() override { UI::instance.reset(); }

  // Adds a row with its three tier targets and registers it with the manager. The name matters
  // beyond display: it is the prefix of the row's stored keys, as in "DishesReward_1" for the
  // first tier of "Dishes".
  Challenge& row(const std::string& name, ChallengeType type, RewardType reward,
                 std::array<int, 3> targets) {
    GameObject& o = engine.createObject(name, dialog->firstChild());
    auto* c = o.addComponent<Challenge>();
    c->manager = manager;
    c->challengeType = type;
    c->rewardType = reward;
    c->targetValue1 = targets[0];
    c->targetValue2 = targets[1];
    c->targetValue3 = targets[2];
    GameObject& claim = engine.createObject("Claim", &o);
    c->claimBtn = &claim;
    manager->challenges.emplace_back(c);
    return *c;
  }
  // Fly-in icons are direct children of the dialog while rows sit under Content, so adding rows
  // does not change this count.
  size_t iconsUnderDialog() const { return dialog->childCount() - 1; }
};

}  // namespace

TEST(ChallengeCounters, EachTypeMeasuresItsOwnCounterByName) {
  Engine engine;
  std::set<std::string_view> keys;
  for (int t = 0; t < kChallengeTypeCount; ++t) keys.insert(challengeCounter(ChallengeType(t)).key);
  // A set drops duplicates, so two types sharing a key would make it smaller than the number of
  // types.
  EXPECT_EQ(keys.size(), size_t(kChallengeTypeCount));
  EXPECT_EQ(challengeCounter(ChallengeType::ServeCustomer).key, "ServeCustomers");
  // The key does not match the type's name here or on the next line. These strings are where the
  // counts are stored, so renaming one to fit would lose the counts already saved under it.
  EXPECT_EQ(challengeCounter(ChallengeType::ServeBurger).key, "ServeDonuts");
  EXPECT_EQ(challengeCounter(ChallengeType::ServeTaco).key, "ServePattyBurger");
  // The kitchen's dish counting and the challenges agree on where each dish is counted.
  const std::vector<std::pair<const char*, ChallengeType>> dishes = {
      {"Burger", ChallengeType::ServeBurger},   {"Taco", ChallengeType::ServeTaco},
      {"Donut", ChallengeType::ServeDonut},     {"Takoyaki", ChallengeType::ServeTakoyaki},
      {"Ice", ChallengeType::ServeIce},         {"Rice", ChallengeType::ServeRice},
      {"Chicken", ChallengeType::ServeChicken}, {"Pie", ChallengeType::ServePies}};
  for (auto [dish, type] : dishes) {
    SCOPED_TRACE(dish);
    GameConstants::AddItemValueThatServe(dish);
    // Exactly 1 also shows that no two dishes share a counter: the second of such a pair would
    // read 2.
    EXPECT_EQ(challengeCounter(type).get(), 1);
  }
}

// The three tiers pay 3, 5 and 10 coins, so the total runs 3, 8, 18. The fly-in adds the same
// amounts in gems, which is why both totals move together for a coin row.
TEST_F(Challenges, EachClaimTakesItsTargetOffAndTheRestCarriesOver) {
  Challenge& c = row("Dishes", ChallengeType::ServeDishes, RewardType::Coins, {10, 20, 30});
  GameEconomy::Challenges::ServeDishes.set(25);
  c.ClaimReward();
  EXPECT_EQ(stored(C::totalCoins), 3);
  EXPECT_EQ(stored(C::totalGems), 3);  // the fly-in's, stored with the claim
  EXPECT_EQ(stored("DishesReward_1"), 1);
  // 25 counted minus the tier 1 target of 10 leaves 15, which is short of the 20 that tier 2 asks
  // for.
  EXPECT_EQ(GameEconomy::Challenges::ServeDishes.get(), 15);
  EXPECT_FALSE(c.claimableAchievement);
  c.ClaimReward();  // tier 2 is not due: nothing
  EXPECT_EQ(stored(C::totalCoins), 3);
  // This replaces the 15 left over rather than adding to it, so the claim takes 20 from 20 and
  // leaves 0.
  GameEconomy::Challenges::ServeDishes.set(20);
  c.ClaimReward();
  EXPECT_EQ(stored(C::totalCoins), 8);
  EXPECT_EQ(stored(C::totalGems), 8);
  EXPECT_EQ(GameEconomy::Challenges::ServeDishes.get(), 0);
  GameEconomy::Challenges::ServeDishes.set(30);
  c.ClaimReward();
  EXPECT_EQ(stored(C::totalCoins), 18);
  EXPECT_TRUE(c.allTiersClaimed());
  c.ClaimReward();
  EXPECT_EQ(stored(C::totalCoins), 18);
  EXPECT_EQ(stored(C::totalGems), 18);
}

TEST_F(Challenges, AGemRowPaysTwiceAndAnUnknownKindOnlyTheFlyIn) {
  Challenge& gems = row("Likes", ChallengeType::GetLikes, RewardType::Gems, {5, 10, 15});
  Challenge& cook =
      row("Stars", ChallengeType::CompleteLevel3Star, RewardType::InstanCook, {1, 2, 3});
  GameEconomy::Challenges::GetLikes.set(5);
  GameEconomy::Challenges::CompleteLevel3Star.set(1);
  gems.ClaimReward();
  // 3 gems as the row's own reward and 3 more from the fly-in.
  EXPECT_EQ(stored(C::totalGems), 6);
  cook.ClaimReward();
  EXPECT_EQ(stored(C::numberOfInstantCookBoosts), 0);
  // Only the fly-in's 3 gems are added to the 6; the boost count above stays at 0.
  EXPECT_EQ(stored(C::totalGems), 9);
}

// The counters wait for the icons: 0.3 s, one icon every 0.2 s, then 0.7 s.
TEST_F(Challenges, TheFlyInStoresAtOnceAndShowsItAtTheLanding) {
  manager->SetReardAndClaim(3);
  EXPECT_EQ(stored(C::totalGems), 3);
  EXPECT_EQ(iconsUnderDialog(), 3u);
  // With three icons the landing is due at 0.3 + 0.6 + 0.7 = 1.6 s. This stops at 1.55 s and the
  // next step reaches 1.65 s, one on each side of it.
  engine.advance(0.3 + 0.2 * 3 + 0.7 - 0.05);
  EXPECT_EQ(gemsShown->text(), "0");
  engine.advance(0.1);
  EXPECT_EQ(gemsShown->text(), "3");
  engine.runFrame();
  EXPECT_EQ(iconsUnderDialog(), 0u);

  manager->SetReardAndClaim(0);  // no icons: lands after 1 s, credits nothing
  EXPECT_EQ(manager->flyInsUnderWay(), 1);
  engine.advance(0.95);
  EXPECT_EQ(manager->flyInsUnderWay(), 1);
  engine.advance(0.1);
  EXPECT_EQ(manager->flyInsUnderWay(), 0);
  EXPECT_EQ(stored(C::totalGems), 3);
}

// The gems, with four icons, land at 0.3 + 0.8 + 0.7 = 1.8 s. The coins start at 0.5 s and need 1
// s, so they land at 1.5 s. The checks fall at 1.6 s, between the two, and at 2.2 s, after both.
TEST_F(Challenges, OverlappingFlyInsKeepTheirOwnCurrencyAndIcons) {
  manager->SetReardAndClaim(4);  // gems
  engine.advance(0.5);
  manager->CoinAsReward = true;
  manager->SetReardAndClaim(50);  // coins, no icons
  // The flag applies to one call and is cleared by it, so it neither turns the gem fly-in already
  // under way into coins nor carries over to the next one.
  EXPECT_FALSE(manager->CoinAsReward);
  EXPECT_EQ(stored(C::totalGems), 4);
  EXPECT_EQ(stored(C::totalCoins), 50);
  EXPECT_EQ(iconsUnderDialog(), 4u);
  engine.advance(1.1);  // the coins land first
  EXPECT_EQ(coinsShown->text(), "50");
  EXPECT_EQ(gemsShown->text(), "0");
  engine.advance(0.6);
  EXPECT_EQ(gemsShown->text(), "4");
  EXPECT_EQ(stored(C::totalGems), 4);
  EXPECT_EQ(stored(C::totalCoins), 50);
}

TEST_F(Challenges, AFlyInCutShortByTheSceneLosesNothing) {
  manager->SetReardAndClaim(5);
  engine.advance(0.5);
  engine.destroy(manager->gameObject());
  // Runs well past the 2 s at which five icons would have landed, with the manager already gone.
  // The total must be neither lost nor credited a second time.
  engine.advance(3);
  EXPECT_EQ(stored(C::totalGems), 5);
}

// Whole 24-hour spans since the last count: one adds one; two or more hold the row to its tier
// (0 below the current target, the target at or above it); none, or a clock set back, nothing.
TEST_F(Challenges, TheStreakCountsDaysAndHoldsToItsTierAfterAGap) {
  Challenge& c = row("Streak", ChallengeType::KeepPlaying, RewardType::Gems, {3, 6, 9});
  struct Case {
    const char* name;
    double hoursAway;
    int count;
    bool tier1Claimed;
    int expected;
  };
  // With 4 days counted and tier 1 open, the target is 3 and the count is held at 3. Once tier 1
  // is claimed the target is 6, so the same 4 drops to 0, while 7 is held at 6.
  const std::vector<Case> cases = {
      {"same day", 23.9, 4, false, 4},
      {"one day", 24, 4, false, 5},
      {"almost two days", 47.9, 4, false, 5},
      {"two days, over tier 1", 48, 4, false, 3},
      {"two days, tier 1 claimed", 48, 4, true, 0},
      {"two days at tier 2", 72, 7, true, 6},
      {"clock set back", -30, 4, false, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const LocalDateTime now = platform::localClock().now();
    // With an argument this call stores the date; without one, as further down, it reads it back.
    // Date, count and claim mark are all rewritten for each case because the check changes the
    // first two.
    GameConstants::SetKeepPlayingDate(now.plusSeconds(-k.hoursAway * 3600).toRoundTrip());
    GameEconomy::Challenges::KeepPlaying.set(k.count);
    store("StreakReward_1", k.tier1Claimed ? 1 : 0);
    manager->CheckKeepPlayingStatus();
    EXPECT_EQ(GameEconomy::Challenges::KeepPlaying.get(), k.expected);
    // The stored date moves only when a whole day has been counted. After 23.9 hours it stays put,
    // so those hours still count toward the next day.
    const bool moved = k.hoursAway >= 24;
    EXPECT_EQ(GameConstants::SetKeepPlayingDate() == now.toRoundTrip(), moved);
  }
  (void)c;
}

TEST_F(Challenges, TheFirstOpeningStartsTheStreakAndACompletedRowIsLeftAlone) {
  Challenge& c = row("Streak", ChallengeType::KeepPlaying, RewardType::Gems, {3, 6, 9});
  manager->CheckKeepPlayingStatus();
  EXPECT_TRUE(platform::prefs().hasKey(C::keepPlayingAch));
  EXPECT_EQ(GameEconomy::Challenges::KeepPlaying.get(), 0);
  for (int t = 1; t <= 3; ++t) store(c.tierKey(t), 1);
  // With a tier still open, five days away would drop a count of 2 to 0, since it is below every
  // target. It stays 2 because all three tiers are claimed.
  GameEconomy::Challenges::KeepPlaying.set(2);
  platform::localClock().move(5 * 86400);
  manager->CheckKeepPlayingStatus();
  EXPECT_EQ(GameEconomy::Challenges::KeepPlaying.get(), 2);
}

TEST_F(Challenges, TheListNotesTheFirstClaimableRowAndTheDotFollowsIt) {
  GameObject& dot = engine.createObject("Dot");
  manager->notificationIcon = &dot;
  row("A", ChallengeType::ServeSteak, RewardType::Coins, {10, 20, 30}).achIndexNo = 1;
  Challenge& b = row("B", ChallengeType::ServeCrab, RewardType::Coins, {1, 2, 3});
  b.achIndexNo = 2;
  Challenge& c = row("C", ChallengeType::ServeRibs, RewardType::Coins, {1, 2, 3});
  c.achIndexNo = 3;
  GameEconomy::Challenges::ServeCrab.set(1);
  GameEconomy::Challenges::ServeRibs.set(1);
  manager->UpdateChallengesValue();
  // The value is the row's achIndexNo. Rows 2 and 3 are both claimable and the earlier one is
  // kept.
  EXPECT_EQ(manager->claimableAchValue, 2);
  manager->CheckNotification();
  EXPECT_TRUE(dot.activeSelf());
  b.ClaimReward();
  c.ClaimReward();
  // Claiming refreshes the dot by itself; CheckNotification is not called again here.
  EXPECT_FALSE(dot.activeSelf());
}

struct UnlockSound : services::none_impl::SoundManager {
  int plays = 0;
  void AchievementUnlockSound(int) override { ++plays; }
};

TEST_F(Challenges, TheUnlockBannerAnnouncesATierOnce) {
  UnlockSound sound;
  // The service is handed the address of a local, so it has to be uninstalled before this test
  // returns.
  services::SoundManager::install(&sound);
  GameObject& banner = engine.createObject("Banner");
  banner.setActive(false);
  manager->achUnlockPanel = &banner;
  manager->achText = engine.createObject("Text", &banner).addComponent<platform::Text>();
  Challenge& c = row("Crabs", ChallengeType::ServeCrab, RewardType::Coins, {2, 4, 6});
  c.startDes = "Serve";
  c.endDes = "crabs";
  c.challengeDesTargetValue =
      engine.createObject("Des", c.gameObject()).addComponent<platform::Text>();
  GameEconomy::Challenges::ServeCrab.set(2);
  manager->UpdateChallengesValue();
  manager->ShowAchUnlock();
  EXPECT_TRUE(banner.activeSelf());
  EXPECT_EQ(manager->achText->text(), "Serve 2 crabs");
  // The mark's key is the row's name followed by the target, 2, and not by the tier number, which
  // is 1 here.
  EXPECT_EQ(stored("Crabs2"), 1);
  manager->CrossAchUnlock();
  EXPECT_FALSE(banner.activeSelf());
  // The tier is still unclaimed, so it is the stored mark that keeps the banner shut and the sound
  // at one play.
  manager->ShowAchUnlock();
  EXPECT_FALSE(banner.activeSelf());
  EXPECT_EQ(sound.plays, 1);
  services::SoundManager::uninstall(&sound);
}

// From the sixth row on, the list scrolls after 1 s until the claimable row is in view: with ten
// rows and row 7 claimable, to (10 - 7) / 10 of the way.
TEST_F(Challenges, TheListScrollsToAClaimableRowFarDown) {
  manager->achievementScrollBar = engine.createObject("Scroll").addComponent<platform::Scrollbar>();
  // Starts away from 0 so that the reset made by RefreshScroller can be seen.
  manager->achievementScrollBar->setValue(0.8f);
  for (int i = 0; i < 10; ++i)
    row("Row" + std::to_string(i), ChallengeType::ServeFish, RewardType::Coins, {5, 6, 7});
  // Set by hand: none of the ten rows has reached its target, so the scroll depends on this number
  // alone.
  manager->claimableAchValue = 7;
  manager->RefreshScroller();
  EXPECT_FLOAT_EQ(manager->achievementScrollBar->value(), 0);
  engine.advance(1);
  EXPECT_LT(manager->achievementScrollBar->value(), 0.05f);
  engine.advance(12);
  // (10 - 7) / 10 = 0.3; the tolerance lets the scroll stop slightly off that point.
  EXPECT_NEAR(manager->achievementScrollBar->value(), 0.3f, 1.0f / 30);
  EXPECT_EQ(manager->claimableAchValue, 0);
}
