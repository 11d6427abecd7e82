// The ticket pass on the map and in a level: bars and the dot by balance, the scroll, claims,
// the gifts at exact golden counts, the season reset, and the claims it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "data/game_constants.h"
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/energy_handler.h"
#include "progression/ticket_manager.h"
#include "progression/ticket_pass_scene.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using C = GameConstants;

namespace {

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

// The two faces as scenes of one engine, so that the level can follow the map as in a game.
class TicketPass : public ::testing::Test {
 protected:
  Engine engine;
  // Set by open(), so it belongs to the scene opened last; a test must not keep a copy across
  // scenes.
  TicketManager* pass = nullptr;
  // Null until the Level scene has been built.
  GameObject* levelComplete = nullptr;

  void SetUp() override {
    // These statics outlive a test. Clearing the two rewards keeps a next cell left by an earlier
    // test's map out of this test's level.
    C::isEventActivated = true;
    C::currentFreeReward = {};
    C::currentGoldenReward = {};
    engine.registerScene("Map", [this](Engine& e) {
      GameObject& canvas = e.createObject("Canvas");
      GameObject& hut = e.createObject("Hut", &canvas);
      buildMapTicketPass(e, canvas, hut);
    });
    engine.registerScene("Level", [this](Engine& e) {
      GameObject& screen = e.createObject("ResultCanvas");
      GameObject& box = e.createObject("LevelCompleteBox", &screen);
      levelComplete = &e.createObject("LevelComplete", &box);
      GameObject& warning = e.createObject("Warning", &screen);
      buildLevelTicketPanel({&screen, levelComplete, {&warning}});
    });
  }
  // Turns the pass off again, so tests that run later do not inherit it.
  void TearDown() override { C::isEventActivated = false; }

  // Saved values and statics carry over from one call to the next, while the scene objects are
  // built anew. That is how a test plays a second visit or goes from the map to a level.
  void open(const std::string& scene) {
    engine.loadScene(scene);
    engine.flushSceneChange();
    engine.runFrames(1);
    pass = TicketManager::instance.get();  // the new scene's
    ASSERT_NE(pass, nullptr);
  }
  // Finds inactive objects too, which the checks on hidden parts rely on, and gives null for a
  // path that does not exist.
  GameObject* at(const std::string& path) { return engine.findAny(path); }
  // Cells count from 1, as do the saved claim keys such as "FreeTickets1".
  std::string cellPath(int n) {
    return "Canvas/TicketPassBox/TicketPass/Cells/Cell " + std::to_string(n);
  }
  float barFill(int n) { return at(cellPath(n) + "/Bar")->getComponent<Image>()->fillAmount(); }
  // Picks the free or the golden half of a cell. The result is dereferenced unchecked, so the map
  // must be open and the cell must exist.
  RewardAssigner& cell(int n, bool golden) {
    return *at(cellPath(n) + (golden ? "/GoldenTickets" : "/FreeTickets"))
                ->getComponent<RewardAssigner>();
  }
  bool dotShown() { return at("Canvas/Hut/Event Status/Dot")->activeSelf(); }
  // Taps every shown reward and lets it land.
  void landRewards() {
    engine.advance(1.2);  // popped in
    // A single reward flies as "Reward", several as "Reward 1" and up. Trying both roots lets the
    // same helper serve the map and the level; names that are missing or not shown are skipped.
    for (const char* name : {"Reward", "Reward 1", "Reward 2", "Reward 3"})
      for (const char* root : {"Canvas/RewardFlight/", "ResultCanvas/RewardFlight/"})
        if (GameObject* r = at(std::string(root) + name); r && r->activeInHierarchy())
          r->getComponent<ClaimRewardAnim>()->OnClickAnim();
    engine.advance(3);
  }
};

}  // namespace

TEST_F(TicketPass, BarsAndDotFollowTheBalance) {
  struct Case {
    int balance;
    int next;        // the next cell to reach
    float nextFill;  // its bar
    bool dot;
  };
  // The cases share one store and run with rising balances, so no case expects a bar flag to be 0
  // that an earlier one has set. Keep that order when adding one. At 299 cells 1 and 2 are reached
  // and bar 3 holds 99 of its 100; at 1000 all ten are reached and cell 11 does not exist.
  for (const Case c : {Case{99, 1, 0.99f, false}, Case{100, 2, 0.0f, true},
                       Case{299, 3, 0.99f, true}, Case{1000, 11, 0.0f, true}}) {
    SCOPED_TRACE(c.balance);
    store(C::No_Of_Tickets, c.balance);
    open("Map");
    for (int n = 1; n <= 10; ++n) {
      // Cell n is reached at n times 100 tickets, and exactly that many is enough.
      const bool reached = c.balance >= n * 100;
      EXPECT_EQ(stored(std::string(C::ticketbar) + std::to_string(n)), reached ? 1 : 0) << n;
      EXPECT_EQ(cell(n, false).claimBtn->activeSelf(), reached) << n;
      EXPECT_EQ(cell(n, true).claimBtn->activeSelf(), reached) << n;
      if (n == c.next) {
        EXPECT_NEAR(barFill(n), c.nextFill, 1e-4);
      }
    }
    EXPECT_EQ(dotShown(), c.dot);
    EXPECT_EQ(C::isShowTicketsClaimable, c.dot);
    // The map leaves the next cell's golden reward in a static for the level to copy. With all ten
    // reached there is no next cell to check.
    if (c.next <= 10) {
      EXPECT_EQ(C::currentGoldenReward.rewardsNo, c.next);
    }
    // Lowered by hand so that the next case proves its own map raised it.
    C::isShowTicketsClaimable = false;
  }
}

TEST_F(TicketPass, AReachedCellClaimedOnBothTracksClearsTheDot) {
  store(C::No_Of_Tickets, 100);
  // 100 tickets reach cell 1 alone, so with both its tracks marked as claimed nothing is left to
  // collect.
  store("FreeTickets1", 1);
  store("GoldenTickets1", 1);
  // Raised beforehand, so the check below shows that the map lowers it and does not merely leave
  // it down.
  C::isShowTicketsClaimable = true;
  open("Map");
  EXPECT_FALSE(dotShown());
  EXPECT_FALSE(C::isShowTicketsClaimable);
  EXPECT_TRUE(cell(1, false).checkMark->activeSelf());
  EXPECT_FALSE(cell(1, true).claimBtn->activeSelf());
}

TEST_F(TicketPass, AmountTextsNameMinutesOfUnlimitedEnergy) {
  // No cell is reached at 0 tickets, yet the amounts must already be written.
  store(C::No_Of_Tickets, 0);
  open("Map");
  // Cell 3 pays 30 minutes free; cell 1's golden 5 gems.
  EXPECT_EQ(cell(3, false).quantity[0]->text(), "30Min");
  EXPECT_EQ(cell(1, true).quantity[0]->text(), "x 5");
}

TEST_F(TicketPass, ScrollTargets) {
  EXPECT_EQ(TicketManager::scrollTarget(120), 0.0f);
  EXPECT_EQ(TicketManager::scrollTarget(250), 0.0f);
  EXPECT_EQ(TicketManager::scrollTarget(399), 0.0f);
  EXPECT_FLOAT_EQ(TicketManager::scrollTarget(1000), 0.07f);

  // The first opening sweeps the whole list once; a later one goes to the balance's place.
  store(C::No_Of_Tickets, 1000);
  open("Map");
  auto* bar = at("Canvas/TicketPassBox/TicketPass/Scroll")->getComponent<platform::Scrollbar>();
  pass->PopUpTicketsDialogue();
  // From 0 to 1 takes 50 steps of 0.02, or 2.5 seconds, so 5 seconds are ample. The bar must end
  // at exactly 1, not a step beyond.
  engine.advance(5);  // 0.02 every 0.05 s, from 0 past 1
  EXPECT_EQ(bar->value(), 1.0f);
  // This saved mark is what makes the second opening below take the other path.
  EXPECT_EQ(stored("ticketScrollCompleteFirstTime"), 1);
  pass->PopUpTicketsDialogue();
  // The bar stood at 1 after the sweep, so reading 0 here shows that reopening puts it back to the
  // start first.
  engine.advance(0.5);
  EXPECT_EQ(bar->value(), 0.0f);  // it waits a second at the top
  engine.advance(1.5);
  EXPECT_FLOAT_EQ(bar->value(), 0.07f);
}

TEST_F(TicketPass, AClaimPaysOnceAndIsRemembered) {
  store(C::No_Of_Tickets, 100);
  open("Map");
  const int coins = stored(C::totalCoins);
  cell(1, false).Claim();  // 50 coins
  // Checked before the reward is tapped or lands: the coins are paid by the claim, and the flight
  // is only for show.
  EXPECT_EQ(stored(C::totalCoins), coins + 50);
  EXPECT_EQ(stored("FreeTickets1"), 1);
  EXPECT_FALSE(at("Canvas/TicketPassBox")->activeSelf());
  landRewards();
  EXPECT_FALSE(at("Canvas/RewardFlight")->activeSelf());
  EXPECT_FALSE(dotShown());  // the golden reward does not light the dot
  // The cell object is still there, so it is the remembered claim that refuses the second payment.
  cell(1, false).Claim();
  EXPECT_EQ(stored(C::totalCoins), coins + 50);

  // Builds new cells, so the check mark can only come from the saved claim.
  open("Map");  // the next visit
  EXPECT_TRUE(cell(1, false).checkMark->activeSelf());
  EXPECT_FALSE(cell(1, false).claimBtn->activeSelf());
}

TEST_F(TicketPass, AGoldenCellPaysEveryAmountAndItsScreenWaitsForTheLastLanding) {
  store(C::No_Of_Tickets, 300);
  open("Map");
  const int gems = stored(C::totalGems), cupcakes = stored(C::totalCupCakes);
  cell(3, true).Claim();  // 10 gems, 3 cupcakes, 3 candies
  // All amounts are in the balance before the first tap, so leaving during the flight would not
  // lose them.
  EXPECT_EQ(stored(C::totalGems), gems + 10);
  EXPECT_EQ(stored(C::totalCupCakes), cupcakes + 3);
  engine.advance(1.2);
  // Looks the reward up by its number from 1, the naming used when a cell pays more than one kind.
  auto reward = [&](int i) {
    return at("Canvas/RewardFlight/Reward " + std::to_string(i))->getComponent<ClaimRewardAnim>();
  };
  reward(1)->OnClickAnim();
  engine.advance(3);  // the first has landed; the other two still wait for their taps
  EXPECT_TRUE(at("Canvas/RewardFlight")->activeSelf());
  EXPECT_TRUE(reward(2)->gameObject()->activeInHierarchy());
  reward(2)->OnClickAnim();
  reward(3)->OnClickAnim();
  engine.advance(3);
  EXPECT_FALSE(at("Canvas/RewardFlight")->activeSelf());
}

TEST_F(TicketPass, AnUnreachedOrEmptyCellIsRefusedBeforeTheScreenChanges) {
  // 150 tickets reach cell 1 but not cell 2, which needs 200.
  store(C::No_Of_Tickets, 150);
  open("Map");
  pass->PopUpTicketsDialogue();
  engine.advance(0.5);
  cell(2, true).Claim();  // not reached
  RewardAssigner& empty = cell(1, true);
  // Cell 1 is reached and unclaimed, so the missing amounts are the only reason left to refuse it.
  empty.quantityValue.clear();
  empty.Claim();
  // A claim that went through would have hidden the dialog, so its still being open shows that the
  // refusal comes before any screen change.
  EXPECT_TRUE(at("Canvas/TicketPassBox/TicketPass")->activeInHierarchy());
  EXPECT_EQ(stored(C::no_Claim_Rewards), 0);
  EXPECT_EQ(stored("GoldenTickets1"), 0);
  EXPECT_EQ(stored("GoldenTickets2"), 0);
}

TEST_F(TicketPass, AKindThatDoesNotFlyClosesTheClaimAtOnce) {
  store(C::No_Of_Tickets, 100);
  open("Map");
  RewardAssigner& free = cell(1, false);
  // Only the kind is replaced. The amounts stay, so the cell is not refused as empty and the claim
  // is still remembered.
  free.rewardType = {RewardType::DailyRv};  // pays nothing, flies nowhere
  pass->PopUpTicketsDialogue();
  engine.advance(0.5);
  free.Claim();
  EXPECT_EQ(stored("FreeTickets1"), 1);
  // No time is advanced after the claim. With nothing in flight no landing would ever close this
  // screen, so the claim has to do it.
  EXPECT_FALSE(at("Canvas/RewardFlight")->activeSelf());
  EXPECT_FALSE(at("Canvas/RewardFlight/Reward")->activeSelf());
}

TEST_F(TicketPass, GiftsOpenAtExactGoldenCountsOnce) {
  store(C::No_Of_Tickets, 300);
  // One short of the first gift. The golden claim counts itself before the gift is looked up, so
  // 32 becomes 33 and gift 1 is due.
  store(C::no_Claim_Rewards, 32);
  open("Map");
  const int customers = stored(C::numberOfExtraVailableCustomers);
  cell(1, true).Claim();  // the 33rd
  EXPECT_EQ(stored(C::no_Claim_Rewards), 33);
  EXPECT_EQ(stored("Reward_Gift_1"), 1);
  // Cell 1's own golden reward is 5 gems, so the extra customers can come only from the gift.
  EXPECT_GT(stored(C::numberOfExtraVailableCustomers), customers);
  EXPECT_GE(stored(EnergyHandler::kPendingLifeKey), 10);  // no energy handler here: kept
  // The gift is paid together with the claim, but its opening waits until the cell's own reward
  // has landed.
  landRewards();
  EXPECT_EQ(stored("Reward_Gift_1_Claim"), 1);  // its opening plays
  engine.advance(3);                            // the box opens and lets its items out
  EXPECT_FALSE(at("Canvas/TicketPassBox/TicketPass/GiftBar/Gift 1")->activeSelf());
  EXPECT_TRUE(at("Canvas/RewardFlight/Reward 1")->activeSelf());
  EXPECT_EQ(at("Canvas/RewardFlight/Reward 1")->getComponent<Image>()->sprite(),
            "ticketRewardExtraCust");

  const int after = stored(C::numberOfExtraVailableCustomers);
  // Gifts hang on the count being equal to their number, not on having passed it, so 34 leaves the
  // customers as they are.
  cell(2, true).Claim();  // the 34th pays no gift
  EXPECT_EQ(stored(C::numberOfExtraVailableCustomers), after);
  EXPECT_EQ(stored("Reward_Gift_2"), 0);
}

TEST_F(TicketPass, ANewSeasonClearsThePassButKeepsTheGoldenCount) {
  // A saved season value that differs from the current one is what sets off the reset when the map
  // is built.
  store("resetValue", C::resetEventData + 1);  // data of another season
  store(C::No_Of_Tickets, 700);
  store(C::no_Claim_Rewards, 65);
  store("Reward_Gift_1", 1);
  store("FreeTickets1", 1);
  store("GoldenTickets1", 1);
  store("Ticket Bar1", 1);
  store("ticketScrollCompleteFirstTime", 1);
  open("Map");
  // Storing the current value ends the reset. Otherwise the 100 tickets stored further down would
  // be wiped by the next opening.
  EXPECT_EQ(stored("resetValue"), C::resetEventData);
  EXPECT_EQ(stored(C::No_Of_Tickets), 0);
  EXPECT_EQ(stored("Reward_Gift_1"), 0);
  EXPECT_EQ(stored("FreeTickets1"), 0);
  EXPECT_EQ(stored("GoldenTickets1"), 0);
  // This key is removed, not set to 0.
  EXPECT_FALSE(platform::prefs().hasKey("ticketScrollCompleteFirstTime"));
  // The golden count runs on across seasons, so the one claim below makes 66 and opens gift 2,
  // while gift 1 is passed over although its mark was cleared.
  EXPECT_EQ(stored(C::no_Claim_Rewards), 65);
  EXPECT_EQ(stored("Reward_Gift_1"), 0);  // 65 is past 33: gift 1 is not paid again

  store(C::No_Of_Tickets, 100);
  open("Map");
  cell(1, true).Claim();  // the 66th
  EXPECT_EQ(stored("Reward_Gift_2"), 1);
  EXPECT_EQ(stored("Reward_Gift_1"), 0);
}

TEST_F(TicketPass, TheLevelCopiesTheMapsNextCellAndCountsItsTickets) {
  store(C::No_Of_Tickets, 280);
  // The map has to come first: the level shows the next cell that the map left in the statics.
  open("Map");  // next: cell 3, golden 10 gems, 3 cupcakes, 3 candies
  open("Level");
  RewardAssigner& golden =
      *at("ResultCanvas/LevelCompleteBox/LevelComplete/TicketPanel/GoldenTickets")
           ->getComponent<RewardAssigner>();
  EXPECT_EQ(golden.rewardsNo, 3);
  EXPECT_EQ(golden.quantityValue, (std::vector<int>{10, 3, 3}));
  EXPECT_FALSE(golden.claimBtn->activeSelf());  // not reached yet
  EXPECT_EQ(pass->totalTicketNo->text(), "280");

  // Each call adds one ticket, so 20 take the balance from 280 to the 300 that cell 3 needs, and
  // the claim button appears without reopening the level.
  for (int i = 0; i < 20; ++i) pass->addTickets();
  EXPECT_EQ(stored(C::No_Of_Tickets), 300);
  EXPECT_EQ(pass->totalTicketNo->text(), "300");
  EXPECT_TRUE(golden.claimBtn->activeSelf());
  pass->DisplayCollectedtickets();
  // The text names what would be lost: the 20 tickets of this level, not the balance of 300.
  EXPECT_EQ(pass->no_Tickets_Collected[0]->text(), "-20");
  EXPECT_EQ(pass->warningLossTxt[0]->text(), TicketManager::kLossWarning);

  // Claimed from the level-complete dialog: paid at once, the dialog comes back after the flight.
  const int gems = stored(C::totalGems);
  // Shown first, so that the claim has a dialog to hide and the landing one to bring back.
  levelComplete->setActive(true);
  golden.Claim();
  EXPECT_EQ(stored(C::totalGems), gems + 10);
  EXPECT_EQ(stored("GoldenTickets3"), 1);
  EXPECT_EQ(stored(C::no_Claim_Rewards), 1);
  EXPECT_FALSE(levelComplete->activeSelf());
  landRewards();
  EXPECT_TRUE(levelComplete->activeSelf());
  EXPECT_FALSE(at("ResultCanvas/RewardFlight")->activeSelf());  // its buttons take taps again

  // Takes off the 20 tickets collected here, from 300 to 280. The claim made in between did not
  // spend any.
  pass->MinusCollectedTicketsFromTotal();  // giving up takes this level's tickets back
  EXPECT_EQ(stored(C::No_Of_Tickets), 280);
}

TEST_F(TicketPass, UnlimitedEnergyWonInALevelWaitsInTheStore) {
  store(C::No_Of_Tickets, 390);
  open("Map");  // next: cell 4, golden 60 minutes
  open("Level");
  // 390 and 10 make 400, which reaches cell 4.
  for (int i = 0; i < 10; ++i) pass->addTickets();
  auto& golden = *at("ResultCanvas/LevelCompleteBox/LevelComplete/TicketPanel/GoldenTickets")
                      ->getComponent<RewardAssigner>();
  golden.Claim();
  // The minutes are kept under the pending key instead of being started at once.
  EXPECT_EQ(stored(EnergyHandler::kPendingLifeKey), 60);
  EXPECT_EQ(golden.S_QuantityTxt->text(), "60Min");
}

TEST_F(TicketPass, WhileThePassIsOffNothingShowsOrCounts) {
  // Undoes what SetUp switched on, and has to come before open(), since the scene is built
  // according to it.
  C::isEventActivated = false;
  store(C::No_Of_Tickets, 100);
  store(C::isSpriteDownloaded, 1);
  open("Map");
  EXPECT_FALSE(at("Canvas/Hut/Event Status")->activeSelf());
  // 100 tickets would reach this cell, so only the pass being off refuses the claim.
  cell(1, false).Claim();
  EXPECT_EQ(stored("FreeTickets1"), 0);
  open("Level");
  EXPECT_FALSE(at("ResultCanvas/LevelCompleteBox/LevelComplete/TicketPanel")->activeSelf());
  // The manager still exists while the pass is off, so the call must be harmless and leave the
  // balance alone.
  pass->addTickets();
  EXPECT_EQ(stored(C::No_Of_Tickets), 100);
}

TEST_F(TicketPass, AGiftTappedOnTheBarShowsWhatItHolds) {
  open("Map");
  GameObject* gift = at("Canvas/TicketPassBox/TicketPass/GiftBar/Gift 2/Gift");
  pass->PopUpDialogue(*gift);
  GameObject* popup = at("Canvas/TicketPassBox/TicketPass/Popup");
  EXPECT_TRUE(popup->activeSelf());
  // The popup is placed one unit above the gift that was tapped, so it follows whichever gift is
  // passed in.
  EXPECT_EQ(popup->position().y, gift->position().y + 1);
  EXPECT_TRUE(at("Canvas/TicketPassBox/TicketPass/Popup/Items")->activeSelf());
  EXPECT_FALSE(at("Canvas/TicketPassBox/TicketPass/Popup/Text")->activeSelf());
  pass->PopupClose();
  EXPECT_FALSE(popup->activeSelf());
}

// flightOf is static and needs neither an engine nor a scene, so both faces can be asked directly.
TEST(TicketPassFlights, EachKindFliesToItsCounterOnEachFace) {
  struct Case {
    RewardType kind;
    // The curve and target point for each face. The same kind can differ between them: life takes
    // curve 1 to point 2 on the map, but curve 0 to point 3 in a level.
    int mapCurve, mapPoint, levelCurve, levelPoint;  // -1: does not fly
  };
  const Case cases[] = {
      {RewardType::Autoserve, 0, 3, 0, 3},
      {RewardType::InstanCook, 0, 3, 0, 3},
      {RewardType::CupCake, 0, 3, 1, 4},
      {RewardType::Candies, 0, 3, 1, 5},
      {RewardType::Coins, 1, 1, 1, 1},
      {RewardType::Gems, 1, 0, 1, 0},
      {RewardType::life, 1, 2, 0, 3},
      {RewardType::ExtraCust, 0, 3, 0, 3},
      {RewardType::SecondChanceRv, -1, -1, -1, -1},
      {RewardType::DoubleEarningRv, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(rewardTypeName(c.kind)));
    for (bool inLevel : {false, true}) {
      int curve = -1, point = -1;
      const bool flies = ClaimRewardAnim::flightOf(c.kind, inLevel, curve, point);
      // Whether a kind flies at all must not depend on the face, so the map's column decides for
      // both.
      EXPECT_EQ(flies, c.mapCurve >= 0);
      if (!flies) continue;
      EXPECT_EQ(curve, inLevel ? c.levelCurve : c.mapCurve);
      EXPECT_EQ(point, inLevel ? c.levelPoint : c.mapPoint);
    }
  }
}
