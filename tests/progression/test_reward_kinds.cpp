// Reward kinds and their two payers, the event notices, and the missions panel with its adding
// counters.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/achievment_and_mission_handler.h"
#include "progression/achievment_and_mission_manager.h"
#include "progression/energy_handler.h"
#include "progression/events_manager.h"
#include "progression/reward_type.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

// A missing key reads as 0, which the tests take as a balance that was never credited.
int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

// Every balance either payer can credit.
const std::vector<std::string_view> kBalances = {C::numberOfExtraVailableCustomers,
                                                 C::numberOfExtraVailableTime,
                                                 C::numberOfSecondChance,
                                                 C::numberOfInstantCookBoosts,
                                                 C::numberOfAutoServeCustomerBoosts,
                                                 C::numberOfNoBurnBoosts,
                                                 C::numberOfCustomerBoosts,
                                                 C::numberOfDoubleCoinsBoosts,
                                                 C::totalCupCakes,
                                                 C::totalCandies,
                                                 C::totalCoins,
                                                 C::totalGems};

// The one balance `pay` changed (by 7), or "" when none did; fails when more than one did.
std::string creditedBy(const std::function<bool()>& pay, bool& paid) {
  // A new Engine for each call gives `pay` an empty store, so amounts from an earlier kind cannot
  // leak into this one. It has to live until the balances below are read.
  Engine engine;
  paid = pay();
  std::string which;
  for (std::string_view key : kBalances) {
    const int v = stored(key);
    if (v == 0) continue;
    EXPECT_EQ(v, 7) << key;
    // Reached only for a changed balance, so a name already held in `which` means that the payer
    // credited two.
    EXPECT_TRUE(which.empty()) << "both " << which << " and " << key;
    which = std::string(key);
  }
  return which;
}

}  // namespace

// Each payer knows only its own half of the paired kinds: InstantCook and InstanCook,
// ExtraCustomerRv and ExtraCust, ExtraTimeRv and ExtraTime, SecondChanceRv and SecondChance.
TEST(RewardKinds, EachPayerCreditsOnlyItsOwnKinds) {
  // One row for each kind, with the balance that either payer is expected to credit. An empty key
  // means that no balance changes, which for the pass's life still counts as paid.
  struct Case {
    RewardType kind;
    std::string_view ticketPass;  // "" pays nothing
    std::string_view challenge;
  };
  // The rows follow the numbers of the kinds, from 0 for ExtraCustomerRv to 18 for ExtraCust;
  // Gems, for instance, is 14. A kind inserted in between shifts the numbers that the loop below
  // relies on.
  const std::vector<Case> cases = {
      {RewardType::ExtraCustomerRv, "", C::numberOfExtraVailableCustomers},
      {RewardType::ExtraTimeRv, "", C::numberOfExtraVailableTime},
      {RewardType::InstantCook, "", C::numberOfInstantCookBoosts},
      {RewardType::ScondChanceRv, "", ""},
      {RewardType::LifeRv, "", ""},
      {RewardType::SecondChanceRv, "", C::numberOfSecondChance},
      {RewardType::Autoserve, C::numberOfAutoServeCustomerBoosts,
       C::numberOfAutoServeCustomerBoosts},
      {RewardType::NoBurn, C::numberOfNoBurnBoosts, C::numberOfNoBurnBoosts},
      {RewardType::NoAngry, C::numberOfCustomerBoosts, C::numberOfCustomerBoosts},
      {RewardType::DoubleCoins, C::numberOfDoubleCoinsBoosts, C::numberOfDoubleCoinsBoosts},
      {RewardType::InstanCook, C::numberOfInstantCookBoosts, ""},
      {RewardType::CupCake, C::totalCupCakes, C::totalCupCakes},
      {RewardType::Candies, C::totalCandies, C::totalCandies},
      {RewardType::Coins, C::totalCoins, C::totalCoins},
      {RewardType::Gems, C::totalGems, C::totalGems},
      {RewardType::life, "", ""},  // minutes of unlimited energy, not a balance (below)
      {RewardType::SecondChance, C::numberOfSecondChance, ""},
      {RewardType::ExtraTime, C::numberOfExtraVailableTime, ""},
      {RewardType::ExtraCust, C::numberOfExtraVailableCustomers, ""},
  };
  std::vector<Case> all = cases;
  // Kinds from 19 on must pay nothing through either payer. A new kind added at the end that does
  // pay needs its own row above and a higher start here.
  for (int n = 19; n < kRewardTypeCount; ++n) all.push_back({RewardType(n), "", ""});
  // Catches a row added or dropped without changing the 19 above: 19 rows plus the generated ones
  // must make up the full count.
  ASSERT_EQ(all.size(), size_t(kRewardTypeCount));
  for (const Case& c : all) {
    SCOPED_TRACE(std::string(rewardTypeName(c.kind)));
    bool paid = false;
    EXPECT_EQ(creditedBy([&] { return reward_credit::ticketPass(7, c.kind); }, paid), c.ticketPass);
    // The payer's return value is checked apart from the balances, because life returns true while
    // no balance in the list changes. The challenge payer has no such exception.
    EXPECT_EQ(paid, !c.ticketPass.empty() || c.kind == RewardType::life);
    EXPECT_EQ(creditedBy([&] { return reward_credit::challenge(7, c.kind); }, paid), c.challenge);
    EXPECT_EQ(paid, !c.challenge.empty());
  }
}

// No EnergyHandler is created here, so the minutes can only be stored as pending. The second
// reward adds to the first, 30 + 15 = 45, and does not replace it.
TEST(RewardKinds, ThePassesLifeInALevelWaitsInTheStoreForTheMap) {
  Engine engine;
  EXPECT_TRUE(reward_credit::ticketPass(30, RewardType::life));
  EXPECT_TRUE(reward_credit::ticketPass(15, RewardType::life));
  EXPECT_EQ(platform::prefs().getInt(EnergyHandler::kPendingLifeKey, 0), 45);
}

TEST(RewardKinds, OnlyTheChallengesCoinsShowOnTheScreen) {
  Engine engine;
  GameObject& canvas = engine.createObject("Canvas");
  auto* ui = canvas.addComponent<UI>();
  // Set by hand, since a plain UI is used here in place of a map or level screen.
  UI::instance = ui;
  ui->coinsForShowOnBar.emplace_back(
      engine.createObject("Coins", &canvas).addComponent<platform::Image>());
  auto* shown = engine.createObject("Count", &canvas).addComponent<platform::Text>("0");
  ui->textForCoins.emplace_back(shown);
  // The pass stores its 5 coins but leaves the shown text at 0.
  reward_credit::ticketPass(5, RewardType::Coins);
  EXPECT_EQ(shown->text(), "0");
  reward_credit::challenge(3, RewardType::Coins);
  // The text shows the stored total, 5 + 3, and not just the 3 coins of this reward.
  EXPECT_EQ(shown->text(), "8");
  // The instance is static and would otherwise outlive this test's canvas.
  UI::instance.reset();
}

// The spellings count exactly as they are, ScondChanceRv and InstanCook included, because these
// names are reported as placements. A number outside the range gives an empty name, or no kind
// when converted, and never a neighbouring one.
TEST(RewardKinds, NamesAreThePlacementTexts) {
  EXPECT_EQ(rewardTypeName(RewardType::LifeRv), "LifeRv");
  EXPECT_EQ(rewardTypeName(RewardType::RefreshAchievementRv), "RefreshAchievementRv");
  EXPECT_EQ(rewardTypeName(RewardType::ScondChanceRv), "ScondChanceRv");
  EXPECT_EQ(rewardTypeName(RewardType::InstanCook), "InstanCook");
  EXPECT_EQ(rewardTypeName(RewardType::life), "life");
  EXPECT_EQ(rewardTypeName(RewardType(26)), "");
  EXPECT_EQ(rewardTypeFromNumber(14), RewardType::Gems);
  EXPECT_EQ(rewardTypeFromNumber(-1), std::nullopt);
  EXPECT_EQ(rewardTypeFromNumber(26), std::nullopt);
}

// ================================================================ event notices

TEST(EventNotices, EachListCallsOnlyItsOwnListeners) {
  // Nobody listens: nothing happens and nothing fails.
  EventsManager::StreakAnimationCompleted();
  EventsManager::DailyAchievementAnimationCompleted();
  EventsManager::AchievementAnimationCompleted();
  EventsManager::GemsAnimCompleted();

  // All four lists get a listener but only two are raised, so a notice sent to the wrong list
  // would show up as a count in streak or daily.
  int streak = 0, daily = 0, achievement = 0, gems = 0;
  const auto s = EventsManager::OnStreakEventAnimationCompleted.add([&] { ++streak; });
  const auto d = EventsManager::OnCompleteDailyAchievementAnimation.add([&] { ++daily; });
  const auto a = EventsManager::OnCompleteAchievementAnimation.add([&] { ++achievement; });
  const auto g = EventsManager::OnGemsAnimCompleted.add([&] { ++gems; });
  EventsManager::AchievementAnimationCompleted();
  EventsManager::GemsAnimCompleted();
  EventsManager::GemsAnimCompleted();
  EXPECT_EQ(streak, 0);
  EXPECT_EQ(daily, 0);
  EXPECT_EQ(achievement, 1);
  EXPECT_EQ(gems, 2);
  // The lists are static while the listeners capture this test's locals by reference; one left
  // behind would be called later with dangling references.
  EventsManager::OnStreakEventAnimationCompleted.remove(s);
  EventsManager::OnCompleteDailyAchievementAnimation.remove(d);
  EventsManager::OnCompleteAchievementAnimation.remove(a);
  EventsManager::OnGemsAnimCompleted.remove(g);
  EventsManager::GemsAnimCompleted();
  EXPECT_EQ(gems, 2);
}

TEST(EventNotices, AListenerThatLeavesDuringANoticeIsCalledThatOnceOnly) {
  int calls = 0;
  // Declared before the listener so that the lambda can capture it by reference; the real id is
  // assigned when add returns, before any notice is sent.
  platform::Listeners<>::Id self = 0;
  self = EventsManager::OnGemsAnimCompleted.add([&] {
    ++calls;
    // Removes the entry whose call is still running, so the list has to stand a change in the
    // middle of a notice. The second notice then finds no listener and the count stays at 1.
    EventsManager::OnGemsAnimCompleted.remove(self);
  });
  EventsManager::GemsAnimCompleted();
  EventsManager::GemsAnimCompleted();
  EXPECT_EQ(calls, 1);
}

TEST(EventNotices, TheKitchenReachesTheGemNoticeWhileABoardLives) {
  Engine engine;
  int gems = 0;
  const auto g = EventsManager::OnGemsAnimCompleted.add([&] { ++gems; });
  auto* board = engine.createObject("EventsManager").addComponent<EventsManager>();
  int tickets = 0;
  board->OnCompleteTicketAnimation.add([&] { ++tickets; });
  board->TicketAnimationCompleted();
  services::EventsManager::get().GemsAnimCompleted();
  engine.destroy(board->gameObject());
  engine.runFrame();
  services::EventsManager::get().GemsAnimCompleted();
  EXPECT_EQ(gems, 1);
  EXPECT_EQ(tickets, 1);
  EventsManager::OnGemsAnimCompleted.remove(g);
}

// ================================================================ missions

TEST(Missions, CountersAddWhatIsWrittenUnderTheirTitles) {
  // Writing to a counter adds to what is stored under its title: 1 and 1 give 2. The getter reads
  // the sum, not the last value written.
  Engine engine;
  auto* handler = engine.createObject("Handler").addComponent<AchievmentAndMissionHandler>();
  handler->OUT_OF_COINS.set(1);
  handler->OUT_OF_COINS.set(1);
  handler->GOOD_DAY.set(3);
  EXPECT_EQ(stored("Out of Coins"), 2);
  EXPECT_EQ(stored("Good Day!"), 3);
  EXPECT_EQ(handler->getOUT_OF_COINS(), 2);
}

// Builds a panel with a list below it. Each call of row() adds one complete row to both, so the
// order of the calls is the order in the list and in the panel's array.
class MissionRows : public ::testing::Test {
 protected:
  Engine engine;
  AchievmentAndMissionManager* panel = nullptr;
  GameObject* list = nullptr;

  void SetUp() override {
    GameObject& d = engine.createObject("Missions");
    panel = d.addComponent<AchievmentAndMissionManager>();
    list = &engine.createObject("List", &d);
  }
  Achievment& row(const std::string& name, float total, int gems, int coins) {
    GameObject& o = engine.createObject(name, list);
    auto* a = o.addComponent<Achievment>();
    a->achievmentAnMissionManager = panel;
    // The first entry doubles as the key of the stored progress, so a test sets a row's progress
    // by writing a number under its name.
    a->nameAndDiscription = {name, "a goal"};
    a->total = total;
    a->gemsReward = gems;
    a->coinsReward = coins;
    a->statusText = engine.createObject("Status", &o).addComponent<platform::Text>();
    a->filler = engine.createObject("Bar", &o).addComponent<platform::Image>();
    GameObject& claim = engine.createObject("Claim", &o);
    // Starts hidden, so a visible claim button proves that an update showed it.
    claim.setActive(false);
    a->claimButton = &claim;
    panel->achivemnets.emplace_back(a);
    return *a;
  }
};

TEST_F(MissionRows, ARowPastItsTotalShowsTheTotalAndOffersTheClaim) {
  Achievment& r = row("Food on Fire", 10, 1, 1);
  // Progress of 14 against a total of 10 is capped, giving 10/10 and a full bar instead of 14/10.
  platform::prefs().setInt("Food on Fire", 14);
  r.updateAchievments();
  EXPECT_EQ(r.statusText->text(), "10/10");
  EXPECT_FLOAT_EQ(r.filler->fillAmount(), 1);
  EXPECT_TRUE(r.claimButton->activeSelf());
  // Lowering the stored number shows that each update works the row out afresh, taking back the
  // claim button as well.
  platform::prefs().setInt("Food on Fire", 4);
  r.updateAchievments();
  EXPECT_EQ(r.statusText->text(), "4/10");
  EXPECT_FALSE(r.claimButton->activeSelf());
}

TEST_F(MissionRows, AClaimPaysOnceAndTheRowMovesLast) {
  Achievment& first = row("Good Day!", 5, 2, 40);
  // Without a second row the first would already be the last child, and the check for the move
  // would prove nothing.
  row("Being Lazy", 5, 1, 10);
  platform::prefs().setInt("Good Day!", 5);
  panel->updateAchievments();
  first.clickOnClaimButton();
  first.clickOnClaimButton();  // a second tap reaching the row pays nothing
  EXPECT_EQ(stored(C::totalCoins), 40);
  EXPECT_EQ(stored(C::totalGems), 2);
  // The claim is kept as text under the row's name with a prefix; this is what a later panel goes
  // by.
  EXPECT_EQ(platform::prefs().getString("Claimed_Good Day!", ""), "True");
  EXPECT_EQ(list->lastChild(), first.gameObject());

  // A new panel over the same store (the next launch) keeps it claimed and last.
  Achievment& again = row("Good Day!", 5, 2, 40);
  // Keeps the unclaimed row and puts a fresh component in place of the claimed one. The engine,
  // and with it the store, stays the same, and nobody has tapped the new row, so its claimed state
  // can come only from the store.
  panel->achivemnets = {panel->achivemnets[1], &again};
  panel->updateAchievments();
  EXPECT_TRUE(again.isClaimed);
  EXPECT_FALSE(again.claimButton->activeSelf());
  EXPECT_EQ(list->lastChild(), again.gameObject());
}
