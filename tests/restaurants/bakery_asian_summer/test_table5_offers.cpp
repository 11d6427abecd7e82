// The Asian restaurant's upgrade offers on a small map scene: gates, both steps of each kind on
// the stored kitchen values, the machines' product pictures, and the inert ice-cup offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "restaurants/bakery_asian_summer/table5_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;

// In each row the level that opens the offer is one below the level its label shows, for example
// 115 against 116. A rule that compared the stored level with the shown number directly would open
// every offer here one level late.
TEST(Table5Offers, LockedUntilThePlayerReachesTheLevelTheyShow) {
  struct Gate {
    const char* name;
    MakeOffer make;
    int opensAt;
    int shown;
  };
  const std::vector<Gate> gates = {
      {"rice", make<Table5_RiceUpgrade>(), 115, 116},
      {"rice stoves", make<Table5_Rice_Stove_Upgrade>(), 115, 116},
      {"coconut coins", make<Table5_Coconut_Upgrade>(), 115, 116},
      {"crab", make<Table5_CrabUpgrade>(), 132, 133},
      {"sushi roller", make<Table5_RiceMakerUpgrade>(), 138, 139},
      {"lemon", make<Table5_LemonUpgrade>(), 148, 149},
      {"chilli", make<Table5_ChilliUpgrade>(), 154, 155},
  };
  for (const Gate& g : gates) {
    // The checks run inside a shared helper, so a failure would point at the same helper line for
    // each offer; the trace adds which row was running.
    SCOPED_TRACE(g.name);
    expectGate(g.make, g.opensAt, g.shown, 5);
  }
}

// Each row pairs two prices with three stored values: the value before any purchase, then after
// the first and second step. Rice therefore goes from 9 to 14 for 2500 and from 14 to 20 for 4800.
// Stove rows follow two timers at once: the first rice step cuts cooking from 8 to 6 and lifts
// burning from 7 to 11.
TEST(Table5Offers, EachStepCostsItsPriceAndChangesItsStoredValue) {
  struct Effect {
    const char* name;
    MakeOffer make;
    Steps steps;
  };
  const std::vector<Effect> effects = {
      {"rice",
       make<Table5_RiceUpgrade>(),
       {"UPGRADE_TABLE_5_RICE1", {2500, 4800}, GC::priceOfTable5Rice1, {9, 14, 20}}},
      {"shrimps",
       make<Table5_ShrimpsUpgrade>(),
       {"UPGRADE_TABLE_5_SHIRIMPS_", {2150, 3850}, GC::priceOfTable5Shrimps, {6, 9, 13}}},
      // A stove step takes e off the cooking and adds e + 2 to the burning.
      {"rice stoves",
       make<Table5_Rice_Stove_Upgrade>(),
       {"UNLOCK_TABLE_5_RICE_STOVE_",
        {2600, 4800},
        GC::timerOfTable5CookingRice1,
        {8, 6, 3},
        GC::timerOfTable5BurningRice1,
        {7, 11, 16},
        1}},
      {"cuttlefish pans",
       make<Table5_Chicken_Stove_Upgrade>(),
       {"UNLOCK_TABLE_5_CUTTLE_FISH_STOVE_",
        {2650, 4950},
        GC::timerOfTable5CookingCuttleFish,
        {10, 8, 5},
        GC::timerOfTable5BurningCuttleFish,
        {8, 12, 17},
        1}},
      {"rice plates",
       make<Table5_Rice_PlatesUpgrade>(),
       {"UNLOCK_TABLE_5_RICE_PLATES_", {2300, 4400}, "", {}, {}, {}, 1}},
      {"lemon slicer",
       make<Table5_LemonMakerUpgrade>(),
       {"UPGRADE_TABLE_5_Lemon_Maker_",
        {2300, 4500},
        GC::timerOfTable5_Lemon_Maker,
        {8, 6, 3},
        {},
        {},
        1}},
      {"ice coins",
       make<Table5_IceUpgrade>(),
       {"UPGRADE_TABLE_5_Ice_", {2450, 4850}, GC::priceOfTable5Ice, {9, 14, 20}}},
      {"coconut coins",
       make<Table5_Coconut_Upgrade>(),
       {"COINS_UPGRADED_UPGRADE_TABLE_5_Coconut_Maker_",
        {2050, 4950},
        GC::priceOfTable5Coconut,
        {10, 15, 20}}},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    expectBothSteps(e.make, e.steps, 160);
  }
}

// A machine holds a reference to the coins offer of the same product. The member pointers let one
// helper drive three classes whose picture lists, references and methods have different names.
TEST(Table5Offers, MachineStepsReskinTheirCoinsOffer) {
  using Ice = Table5_IceMakerUpgrade;
  using Coconut = Table5_CoconutMakerUpgrade;
  using Lemon = Table5_LemonMakerUpgrade;
  // The price text belongs to the coins offer and not to the machine: 2450 and 2050 are the first
  // coins prices in the test above, and the lemon slicer's own first step costs 2300, not 2350.
  expectReskin<Ice, Table5_IceUpgrade>(&Ice::upgradedIceImages, &Ice::table5IceUpgrade,
                                       &Ice::upgradeIceSprite, "2450", 160);
  expectReskin<Coconut, Table5_Coconut_Upgrade>(&Coconut::upgradedCoconutImages,
                                                &Coconut::table5CoconutUpgrade,
                                                &Coconut::upgradeCoconut, "2050", 160);
  expectReskin<Lemon, Table5_LemonUpgrade>(&Lemon::upgradedLemonImages, &Lemon::table5LemonUpgrade,
                                           &Lemon::upgradeLemon, "2350", 160);
}

// Nothing reads its count, so a purchase would take coins for nothing: it takes no taps and counts
// as complete for the shop.
TEST(Table5Offers, TheIceCupOfferIsInert) {
  MapScene scene;
  // Level 160 lies above the highest gate tested here, 155, and 5000 coins exceed the dearest step
  // listed, 4950. Neither level nor money can then explain why no dialog opens.
  MapScene::setLevel(160);
  MapScene::setCoins(5000);
  BuyDialog dialog;
  OfferButton b = scene.add<Table5_Ice_CupUpgrade>();
  EXPECT_TRUE(b.offer->isUpgradedComplete);
  EXPECT_EQ(b.price->rawText(), "scene price");
  scene.engine.tap(b.object);
  // The frame gives the tap time to take effect, so an empty list means that nothing was opened
  // and not that it was read too early.
  scene.engine.runFrame();
  EXPECT_TRUE(dialog.opened.empty());
  b.offer->updateStatusOfUpgrade();  // the shop re-checks every offer
  EXPECT_TRUE(b.offer->isUpgradedComplete);
  // The offer counts as complete while its finished mark stays hidden, so the two states must not
  // be derived from each other.
  EXPECT_FALSE(b.finished->activeSelf());
  EXPECT_EQ(MapScene::coins(), 5000);
}

}  // namespace
