// The bakery's upgrade offers on a small map scene: each opens as the player reaches its level,
// both steps cost their prices and move their stored kitchen values (the ovens' burning time by
// the effect + 2 s), the brownies' price offer keeps its own key, the recommendation levels, and
// the machines hand their product picture to the product's price offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/prefs.h"
#include "restaurants/bakery_asian_summer/table4_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;

// A gate is checked from both sides: the helper gets the level just before the offer shows and the
// level it shows at. For the brownies oven that is 97 and 98, so a gate moved by a single level in
// either direction fails.
TEST(Table4Offers, EachOpensAsThePlayerReachesItsLevel) {
  struct Gate {
    const char* name;
    MakeOffer make;
    int shown;  // opens at "LevelNumber" shown - 1
  };
  const std::vector<Gate> gates = {
      {"wafer", make<Table4_WaferUpgrade>(), 81},
      {"cake oven", make<Table4_Cake_BhattiUpgrade>(), 81},
      {"wafer plates", make<Table4_CupCake_PlatesUpgrade>(), 81},
      {"ice cream machine", make<Table4_IceCreamMachineUpgrade>(), 81},
      {"brownies oven", make<Table4_BrowniesOvenUpgrade>(), 98},
      {"brownies price", make<Table4_BrowniesUpgrade>(), 98},
      {"pastries", make<Table4_PestriesUpgrade>(), 99},
      {"cake mango cream", make<Table4_CakeCreamUpgrade>(), 112},
      {"cherries", make<Table4_WaferCherryUpgrade>(), 121},
      {"pineapple", make<Table4_CakePineAppleUpgrade>(), 123},
  };
  // The trace puts the offer's name into a failure message, since the failing check itself sits
  // inside a helper shared by every row.
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    expectGate(g.make, g.shown - 1, g.shown, 4);
  }
}

// Each row gives the key that counts the steps, the two prices, and a stored value before the
// first step, after it and after the second. The wafer goes from 8 to 12 for 2500 coins, then to
// 17 for 3700. The oven rows add a second value: cooking falls by 2 s, then 3 s, so burning rises
// by 2 + 2 and 3 + 2, from 7 to 11 to 16.
TEST(Table4Offers, EachStepCostsItsPriceAndChangesItsStoredValue) {
  struct Effect {
    const char* name;
    MakeOffer make;
    Steps steps;
  };
  // Price offers that borrow another offer's key put this prefix in front of it. Without it the
  // ice cream's price offer and its machine would count their steps under the same
  // "upgradeTable4_IceCreamMaker", and buying one would move the other.
  const std::string coins = std::string(GC::coinsUpgraded);
  const std::vector<Effect> effects = {
      {"wafer",
       make<Table4_WaferUpgrade>(),
       {"upgradeTable4CupCake", {2500, 3700}, GC::priceOfTable4_Wafer, {8, 12, 17}}},
      {"cake oven",
       make<Table4_Cake_BhattiUpgrade>(),
       {"unlockTable4CakeStove",
        {2300, 5000},
        GC::cookingtimerOfTable4Cake,
        {8, 6, 3},
        GC::burningTimeOfTable4Cake,
        {7, 11, 16},
        1}},
      {"wafer stove",
       make<Table4_CupCake_StoveUpgrade>(),
       {"unlockTable4CupCakeStove",
        {3100, 4600},
        GC::cookingtimerOfTable4Wafer,
        {8, 6, 3},
        GC::burningTimeOfTable4Wafer,
        {7, 11, 16},
        1}},
      {"cake plates",
       make<Table4_Cake_PlatesUpgrade>(),
       {"unlockTable4CakePlates", {2800, 4200}, "", {}, {}, {}, 1}},
      {"ice cream machine",
       make<Table4_IceCreamMachineUpgrade>(),
       {"upgradeTable4_IceCreamMaker",
        {3250, 4950},
        GC::timerOfTable4IceCreamMaker,
        {8, 6, 3},
        {},
        {},
        1}},
      {"ice cream price",
       make<Table4_IceCream_Upgrade>(),
       {coins + "upgradeTable4_IceCreamMaker",
        {3000, 4500},
        GC::priceOfTable4_Icecream,
        {12, 17, 22}}},
      // Not the cookies topping's key: the two offers never share a step count.
      {"brownies price",
       make<Table4_BrowniesUpgrade>(),
       {coins + "upgradeTable4CupCakeCookies",
        {3200, 4700},
        GC::priceOfTable4Brownies,
        {12, 17, 22}}},
      {"cookies",
       make<Table4_CupCakeCookiesUpgrade>(),
       {"upgradeTable4CupCakeCookies", {2250, 3350}, GC::priceOfTable4_WaferCookies, {5, 8, 13}}},
  };
  // The level and coins passed here match those set by name in the next test. Level 130 lies past
  // the highest gate in the table above, 123, and 20000 coins cover both steps of the dearest row,
  // 3250 + 4950 = 8200.
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    expectBothSteps(e.make, e.steps, 130, 20000);
  }
}

// The wafer and the wafer cream sell at one stored price once either is written.
TEST(Table4Offers, TheWaferPriceStepRaisesTheWaferCreamToo) {
  // The cream offer is added after the wafer's purchase, so its figures start from the price that
  // purchase stored. The wafer's first step moves 8 to 12, which is the 12 the cream starts from;
  // its own step then adds 3.
  MapScene scene;
  MapScene::setLevel(130);
  MapScene::setCoins(20000);
  OfferButton wafer = scene.add<Table4_WaferUpgrade>();
  MapScene::buy(*wafer.offer);
  OfferButton cream = scene.add<Table4_WaferCreamFlavourUpgrade>();
  EXPECT_EQ(cream.offer->advantageFrom, 12);
  EXPECT_EQ(cream.offer->advantageTo, 15);
}

TEST(Table4Offers, RecommendedFromTheirLevels) {
  // The number after the stored key is the count of steps already bought. The wafer is tested on
  // both sides of each threshold, 114 and 115, then 121 and 122. The other rows check one side, so
  // they would not notice a threshold that moved a little.
  const std::vector<Recommendation> cases = {
      {"wafer step 1 at 114", make<Table4_WaferUpgrade>(), GC::upgradeTable4Wafer, 0, 114, false},
      {"wafer step 1 at 115", make<Table4_WaferUpgrade>(), GC::upgradeTable4Wafer, 0, 115, true},
      {"wafer step 2 at 121", make<Table4_WaferUpgrade>(), GC::upgradeTable4Wafer, 1, 121, false},
      {"wafer step 2 at 122", make<Table4_WaferUpgrade>(), GC::upgradeTable4Wafer, 1, 122, true},
      {"wafer stove at 100", make<Table4_CupCake_StoveUpgrade>(), GC::unlockTable4WaferStove, 0,
       100, true},
      {"wafer plates at 104", make<Table4_CupCake_PlatesUpgrade>(), GC::unlockTable4WaferPlates, 0,
       104, false},
      {"wafer plates step 2 at 125", make<Table4_CupCake_PlatesUpgrade>(),
       GC::unlockTable4WaferPlates, 1, 125, true},
      {"ice cream machine at 106", make<Table4_IceCreamMachineUpgrade>(),
       GC::upgradeTable4_IceCreamMaker, 0, 106, true},
  };
  for (const Recommendation& c : cases) expectRecommendation(c);
}

TEST(Table4Offers, TheMachinesReskinTheirProductsPriceOffer) {
  // Member pointers let one helper check two classes whose fields have different names. The price
  // text belongs to the product's offer, not the machine's: 3000 is the first step of the ice
  // cream price, while the machine itself costs 3250.
  expectReskin(&Table4_IceCreamMachineUpgrade::upgradedCofeeImages,
               &Table4_IceCreamMachineUpgrade::table4IceCreamUpgrade,
               &Table4_IceCreamMachineUpgrade::upgradeCofee, "3000", 130, 20000);
  expectReskin(&Table4_BrowniesOvenUpgrade::upgradedCookiesImages,
               &Table4_BrowniesOvenUpgrade::table4BrowniesUpgrade,
               &Table4_BrowniesOvenUpgrade::upgradeCookies, "3200", 130, 20000);
}

}  // namespace
