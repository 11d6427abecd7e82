// The bakery's batter trays and ovens on a small kitchen on virtual time: the oven routing, the
// two chains' timing, boosters, the wafer stove's one-shot tutorial mark, the burn and bin reports,
// the looks of an upgrade level and the tutorial steps the ovens send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table4_stoves.h"
#include "tests/restaurants/bakery_asian_summer/table4_fixture.h"

using platform::GameObject;
using table4_fixture::imageOf;
using table4_fixture::kFrame;

namespace {

using Table4OvensTest = table4_fixture::Table4Test;

// `pieceOf` follows the latest copy a tray made, so after each tap it names the piece just sent
// out. The third cake finds both ovens taken, and the frame run before the check lets its removal
// take effect.
TEST_F(Table4OvensTest, EachBatterGoesToAFreeOvenOfItsKindOrVanishes) {
  store(GameConstants::unlockTable4CakeStove, 1);
  start();
  tap(k->cake);
  EXPECT_EQ(k->cakeOvens[0]->itemOnStove.get(), pieceOf(k->cake));
  tap(k->cake);
  EXPECT_EQ(k->cakeOvens[1]->itemOnStove.get(), pieceOf(k->cake));
  EXPECT_TRUE(k->waferStove->isFree);  // a cake never goes to the wafer stove
  tap(k->cake);
  engine.runFrame();
  EXPECT_EQ(pieceOf(k->cake), nullptr);  // both cake ovens busy: the copy is gone
  tap(k->wafer);
  EXPECT_EQ(k->waferStove->itemOnStove.get(), pieceOf(k->wafer));
}

// No unlock is stored here, so the second cake oven stays locked. The first cake fills oven 0, and
// the second must vanish rather than land on the locked one.
TEST_F(Table4OvensTest, AnOvenNotBoughtTakesNothing) {
  start();
  EXPECT_TRUE(k->cakeOvens[1]->isLocked);
  tap(k->cake);
  tap(k->cake);
  engine.runFrame();
  EXPECT_EQ(pieceOf(k->cake), nullptr);
  EXPECT_EQ(k->cakeOvens[1]->itemOnStove.get(), nullptr);
}

struct OvenCase {
  const char* name;
  bool waferStove;
  int storedCook;  // -1: the default
  int storedBurn;
  double cookEnd;  // seconds after the tap: drop-in (0.3 s), settle (0.2 s), cooking time
  double burnt;    // the cook end, the burning time and the ring's last pop (0.1 s)
};

// One test body serves both chains; each `OvenCase` picks the oven, the stored times and the
// moments to check.
class OvenChainTest : public Table4OvensTest, public ::testing::WithParamInterface<OvenCase> {};

TEST_P(OvenChainTest, BakesThenBurnsOnTheStoredTimes) {
  const OvenCase& c = GetParam();
  // A stored cook time of -1 skips both writes, so the burn time stays at its default too. The
  // writes come before `start()`, so that the kitchen is built with them already in place.
  if (c.storedCook >= 0) {
    store(c.waferStove ? GameConstants::cookingtimerOfTable4Wafer
                       : GameConstants::cookingtimerOfTable4Cake,
          c.storedCook);
    store(c.waferStove ? GameConstants::burningTimeOfTable4Wafer
                       : GameConstants::burningTimeOfTable4Cake,
          c.storedBurn);
  }
  start();
  // The casts give both arms of each choice a common base type, so the checks below need no
  // separate wafer and cake versions.
  Stove* oven = c.waferStove ? static_cast<Stove*>(k->waferStove) : k->cakeOvens[0];
  CookingItem* tray = c.waferStove ? static_cast<CookingItem*>(k->wafer) : k->cake;
  const double t0 = tap(tray);
  CookingItem* piece = pieceOf(tray);
  ASSERT_NE(piece, nullptr);

  // Each change is checked one frame before it is due and again when it is due, which pins the
  // timing to a single frame. A chain that runs early fails the first check, a late one the
  // second.
  runUntil(t0 + c.cookEnd - kFrame);
  EXPECT_FALSE(piece->isCooked);
  EXPECT_EQ(piece->gameObject()->parent(), oven->positionOfItem.get());
  GameObject* front = oven->gameObject()->child(oven->gameObject()->childCount() - 1);
  EXPECT_EQ(front, oven->timer.get());                 // the ring is drawn above the piece
  EXPECT_EQ(imageOf(oven)->enabled(), !c.waferStove);  // the wafer stove hides while baking
  runUntil(t0 + c.cookEnd);
  EXPECT_TRUE(piece->isCooked);
  EXPECT_TRUE(imageOf(oven)->enabled());

  runUntil(t0 + c.burnt - kFrame);
  EXPECT_FALSE(piece->isBurnt);
  EXPECT_TRUE(table->statuses.empty());
  runUntil(t0 + c.burnt);
  EXPECT_TRUE(piece->isBurnt);
  // The 0 in the sprite name is the upgrade level, as no upgrade is stored in this test.
  EXPECT_EQ(imageOf(piece->gameObject()->firstChild())->sprite(),
            std::string(c.waferStove ? "Wafer" : "Cake") + "0Burnt");
  // Comparing the whole list also proves that the burn was reported once and that nothing else
  // was.
  EXPECT_EQ(table->statuses, std::vector<int>{economy->burnStatusNumber});
}

// Only the wafer has the 0.3 s drop-in. The cake is done at 0.2 + 8 = 8.2 s and burnt at 8.2 + 7 +
// 0.1 = 15.3 s. The wafer, with 3 s and 2 s stored, is done at 0.3 + 0.2 + 3 = 3.5 s and burnt at
// 3.5 + 2 + 0.1 = 5.6 s.
INSTANTIATE_TEST_SUITE_P(Table4, OvenChainTest,
                         ::testing::Values(OvenCase{"CakeDefaults", false, -1, -1, 8.2, 15.3},
                                           OvenCase{"WaferStoredDropIn", true, 3, 2, 3.5, 5.6}),
                         [](const auto& p) { return std::string(p.param.name); });

// The booster removes the cooking time but not the settle of 0.2 s. Burning keeps its default 7 s
// plus the ring's 0.1 s pop, hence the 7.1 below.
TEST_F(Table4OvensTest, InstantBakeStillBurnsOverTheFullTime) {
  start();
  k->stoveManager->activeInstantCooking();
  const double t0 = tap(k->cake);
  CookingItem* piece = pieceOf(k->cake);
  runUntil(t0 + 0.2);
  EXPECT_TRUE(piece->isCooked);
  EXPECT_FLOAT_EQ(imageOf(piece->gameObject()->firstChild())->alpha(), 1);
  runUntil(t0 + 0.2 + 7.1 - kFrame);
  EXPECT_FALSE(piece->isBurnt);
  runUntil(t0 + 0.2 + 7.1);
  EXPECT_TRUE(piece->isBurnt);
}

// On default times a wafer would be burnt after 0.3 + 0.2 + 8 + 7 + 0.1 = 15.6 s, so a minute
// leaves ample room for a late burn to show up.
TEST_F(Table4OvensTest, NoBurnBoosterKeepsItBaked) {
  start();
  k->stoveManager->noBurntPowerUp();
  tap(k->wafer);
  CookingItem* piece = pieceOf(k->wafer);
  runFor(60);
  EXPECT_TRUE(piece->isCooked);
  EXPECT_FALSE(piece->isBurnt);
}

// The mark's key starts with the stove's object name, so renaming that object would break the
// link. Reading it back with a default of -1 tells a mark written to 0 from one that was deleted.
TEST_F(Table4OvensTest, WaferStoveMarkSparesOneWaferAndIsCleared) {
  const std::string mark = "Wafer Stove 0" + std::string(GameConstants::playtutorial);
  store(mark, 1);
  start();
  tap(k->wafer);
  CookingItem* first = pieceOf(k->wafer);
  runFor(30);
  EXPECT_TRUE(first->isCooked);
  EXPECT_FALSE(first->isBurnt);
  EXPECT_EQ(platform::prefs().getInt(mark, -1), 0);

  // The stove is released before the piece is destroyed. It is the kitchen's one wafer stove, so
  // the second wafer could not land while it still counted as busy.
  first->doFreeStove();  // taken off, as a plate would
  engine.destroy(first->gameObject());
  tap(k->wafer);
  CookingItem* second = pieceOf(k->wafer);
  runFor(30);
  EXPECT_TRUE(second->isBurnt);
}

TEST_F(Table4OvensTest, ACakeOvenMarkDoesNotSpareItsCake) {
  store("Cake Oven 0" + std::string(GameConstants::playtutorial), 1);
  start();
  tap(k->cake);
  CookingItem* piece = pieceOf(k->cake);
  runFor(30);
  EXPECT_TRUE(piece->isBurnt);
}

// With instant cooking the cake is burnt at about 7.3 s, so 8 s is enough. The tap frees the oven
// at once, and the piece must refuse a further tap, or the bin status would be listed twice.
TEST_F(Table4OvensTest, BurntTapBinsThePieceAndReportsOnce) {
  start();
  k->stoveManager->activeInstantCooking();
  tap(k->cake);
  CookingItem* piece = pieceOf(k->cake);
  runFor(8);
  ASSERT_TRUE(piece->isBurnt);
  tap(piece);
  EXPECT_TRUE(k->cakeOvens[0]->isFree);
  EXPECT_FALSE(engine.tap(piece->gameObject()).delivered);  // no second report on its way
  EXPECT_EQ(table->statuses,
            (std::vector<int>{economy->burnStatusNumber, economy->binStatusNumber}));
}

// The look and the price are stored under separate keys, so both are written here. The tray passes
// them on to its copy, whose own image is the raw look while its first child holds the cooked one.
TEST_F(Table4OvensTest, UpgradeLevelOneGivesEveryLookOfItsSet) {
  store(GameConstants::upgradeTable4Cake, 1);
  store(GameConstants::priceOfTable4Cake, 11);
  start();
  EXPECT_EQ(imageOf(k->cake)->sprite(), "CakeTray1");
  EXPECT_EQ(k->cake->itemInPlateImage, "CakeOnPlate1");
  EXPECT_EQ(k->cake->priceOfItem, 11);
  EXPECT_EQ(k->cake->nameOfItem, "Table4 Cake");
  tap(k->cake);
  CookingItem* piece = pieceOf(k->cake);
  EXPECT_EQ(imageOf(piece)->sprite(), "Cake1Raw");
  EXPECT_EQ(imageOf(piece->gameObject()->firstChild())->sprite(), "Cake1Cooked");
  EXPECT_EQ(piece->priceOfItem, 11);
}

struct StepCase {
  const char* name;
  int level;
  bool firstTapShown;  // the tray's tap step of level 96 has been shown
  std::vector<std::string> sent;
};

class OvenStepTest : public Table4OvensTest, public ::testing::WithParamInterface<StepCase> {};

// The level and the marks are set before `start()`. The cake step comes first in the expected list
// although the wafer is tapped first: the cake needs just its 0.2 s settle, while the wafer also
// has its 0.3 s drop-in.
TEST_P(OvenStepTest, TheFirstOvensSendTheLevelsStep) {
  const StepCase& c = GetParam();
  economy->levelNumber = c.level;
  if (c.firstTapShown) {
    store(GameConstants::table4WaferClickToturial, 1);
    store(GameConstants::table4CakeClickToturial, 1);
  }
  start();
  k->stoveManager->activeInstantCooking();
  tap(k->wafer);
  tap(k->cake);
  runFor(1);  // both baked, and left on their ovens
  EXPECT_EQ(tutorial->sent, c.sent);
}

// On level 96 the steps depend on the tap marks: with them both ovens send, without them neither
// does. Levels 114 and 123 send one step each with no marks stored, and level 100 sends none even
// with them.
INSTANTIATE_TEST_SUITE_P(
    Table4, OvenStepTest,
    ::testing::Values(StepCase{"FirstLevelAfterTheTapStep", 96, true, {"T4_B1", "T4_A1"}},
                      StepCase{"FirstLevelBeforeIt", 96, false, {}},
                      StepCase{"WaferLevel", 114, false, {"T4_A5"}},
                      StepCase{"CakeLevel", 123, false, {"T4_B7"}},
                      StepCase{"NoStepLevel", 100, true, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Table4OvensTest, OnlyTheFirstOvenSendsTheStep) {
  economy->levelNumber = 104;
  store(GameConstants::unlockTable4CakeStove, 1);
  start();
  k->stoveManager->activeInstantCooking();
  // The flag is set by hand, so oven 0 is busy without holding a piece that could send a step
  // itself. Checking that the cake is baked shows the empty list comes from the oven's rank, not
  // from a cake that found no oven.
  k->cakeOvens[0]->isFree = false;  // busy: the cake goes to the oven of rank 1
  tap(k->cake);
  runFor(1);
  EXPECT_TRUE(pieceOf(k->cake)->isCooked);
  EXPECT_TRUE(tutorial->sent.empty());
}

}  // namespace
