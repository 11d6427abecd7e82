// The seafood restaurant's 24 upgrade offers on a small map scene: gates, both steps' prices and
// effects on the stored kitchen values, recommendation marks, the machines' product pictures and
// the pictures a purchase gives the recipe book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "restaurants/mexican_seafood/table3_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;

// Every row is checked at two neighbouring levels, one below the level it shows and that level
// itself: the crab's row passes 40 and 41, the cherry's 79 and 80. A gate moved by one level in
// either direction therefore fails.
TEST(Table3Offers, EachOpensAsTheLevelItShowsBecomesPlayable) {
  struct Gate {
    MakeOffer make;
    int shown;
  };
  // Offers that belong to one dish share its level, so a change to a dish's level means changing
  // several rows: the crab, its pot and its plates all show 41, and the octopus, its stove, its
  // plates and the salad all show 58. Toppings and sauces come later than their dish, such as the
  // garlic sauce at 70.
  const std::vector<Gate> gates = {
      {make<UpgradeTable3_Crab>(), 41},
      {make<Table3_Crab_StoveUpgrade>(), 41},
      {make<Table3_Crab_PlatesUpgrade>(), 41},
      {make<Table3_LemonSauce_Upgrade>(), 63},
      {make<Table3_GarlicSauceUpgrade>(), 70},
      {make<Table3_Octopus_Upgrades>(), 58},
      {make<Table3_Octopus_StoveUpgrade>(), 58},
      {make<Table3_Octopus_PlatesUpgrade>(), 58},
      {make<Table3_OctopusSalad_Upgrade>(), 58},
      {make<Table3_OctopusPotato_Upgrade>(), 68},
      {make<Table3_OctopusLemon_Upgrade>(), 78},
      {make<Table3_SkewerMaker_Upgrade>(), 60},
      {make<Table3_Skewer_CoinsUpgrade>(), 60},
      {make<Table3_Skewer_PlatesUpgrade>(), 60},
      {make<Table3_SkewerTomato_Upgrade>(), 64},
      {make<Table3_SkewerOnion_Upgrade>(), 72},
      {make<Table3_SkewerCucumber_Upgrade>(), 76},
      {make<Table3_Ice_Cream_MakerUpgrade>(), 61},
      {make<Table3_Ice_Cream_CoinsUpgrade>(), 61},
      {make<Table3_BiscuitsUpgrade>(), 66},
      {make<Table3_Cream_Upgrade>(), 74},
      {make<Table3_Cheery_Upgrade>(), 80},
      {make<Table3_JuicerMachineUpgrade>(), 41},
      {make<Table3_Glass_CoinsUpgrade>(), 41},
  };
  for (const Gate& g : gates) expectGate(g.make, g.shown - 1, g.shown, 3);
}

// Each list of three values reads as the default, then the value after step one, then after step
// two. For the crab pot, cooking goes 8, 6, 3 and burning 9, 13, 18: the first step takes 2
// seconds off and adds 2 + 2 = 4, the second takes 3 off and adds 3 + 2 = 5. The octopus stove
// takes 1 off at each step, so burning grows by 3 each time.
TEST(Table3Offers, EachStepCostsItsPriceAndChangesItsStoredValue) {
  struct Effect {
    const char* name;
    MakeOffer make;
    Steps steps;
  };
  // From the defaults of a fresh game. A stove step takes its seconds off the cooking and adds
  // them plus two to the burning.
  const std::vector<Effect> effects = {
      {"crab",
       make<UpgradeTable3_Crab>(),
       {"UPGRADE_TABLE_3_EMPANADA_", {1800, 2700}, GC::priceOfTable3_Crab, {8, 13, 20}}},
      {"crab pot",
       make<Table3_Crab_StoveUpgrade>(),
       {"UNLOCK_TABLE_3_EMPANADA_FRYER_",
        {2000, 2850},
        GC::timerOfTable3CrabStove,
        {8, 6, 3},
        GC::timerOfTable3BurningCrab,
        {9, 13, 18},
        1}},
      {"octopus stove",
       make<Table3_Octopus_StoveUpgrade>(),
       {"UNLOCK_TABLE_3_SOUP_STOVE_",
        {2200, 3200},
        GC::timerOfTable3CookingOctopusStove,
        {10, 9, 8},
        GC::timerOfTable3BurningOctopusStove,
        {7, 10, 13},
        1}},
      {"octopus plates",
       make<Table3_Octopus_PlatesUpgrade>(),
       {"UNLOCK_TABLE_3_SOUP_PLATES_", {1900, 2950}, "", {}, {}, {}, 1}},
      {"octopus potato",
       make<Table3_OctopusPotato_Upgrade>(),
       {"UPGRADE_Table3_Octopus_Potato_",
        {1800, 2900},
        GC::priceOfTable3_OctopusPotato,
        {8, 12, 18}}},
      {"ice-cream machine",
       make<Table3_Ice_Cream_MakerUpgrade>(),
       {"UPGRADE_TABLE_3_ICE_CREAM_MAKER_",
        {2100, 2950},
        GC::timerOfTable3_IceCream,
        {8, 6, 3},
        {},
        {},
        1}},
      {"ice-cream price",
       make<Table3_Ice_Cream_CoinsUpgrade>(),
       {"COINS_UPGRADED_UPGRADE_TABLE_3_ICE_CREAM_MAKER_",
        {1950, 2800},
        GC::priceOfTable3IceCream,
        {10, 15, 22}}},
      {"juice price",
       make<Table3_Glass_CoinsUpgrade>(),
       {"COINS_UPGRADED_UPGRADE_TABLE_3_JUICER_MACHINE_",
        {2000, 3100},
        GC::priceOfTable3Juice,
        {10, 15, 22}}},
  };
  for (const Effect& e : effects) {
    // The checks run inside a shared helper, so without this trace a failure would not say which
    // offer it belongs to.
    SCOPED_TRACE(e.name);
    // The later tests set the same 90 and 9000 as level and coins. That level is past the highest
    // gate listed above, 80, and the coins cover both steps of the dearest offer, the octopus
    // stove at 2200 + 3200 = 5400.
    expectBothSteps(e.make, e.steps, 90, 9000);
  }
}

TEST(Table3Offers, RecommendedFromTheirRowsLevels) {
  // The number after the offer's key counts steps from 0, so "step 2" is written as 1. The crab
  // rows sit on both sides of each limit: 74 and 75 for the first step, 84 and 85 for the second.
  // A limit moved by one level breaks one row of the pair.
  const std::vector<Recommendation> cases = {
      {"crab at 74", make<UpgradeTable3_Crab>(), GC::UpgradeTable3_Crab, 0, 74, false},
      {"crab at 75", make<UpgradeTable3_Crab>(), GC::UpgradeTable3_Crab, 0, 75, true},
      {"crab step 2 at 84", make<UpgradeTable3_Crab>(), GC::UpgradeTable3_Crab, 1, 84, false},
      {"crab step 2 at 85", make<UpgradeTable3_Crab>(), GC::UpgradeTable3_Crab, 1, 85, true},
      {"ice cream at 63", make<Table3_Ice_Cream_MakerUpgrade>(), GC::upgradeTable3IceCreamMaker, 0,
       63, true},
      {"ice cream at 62", make<Table3_Ice_Cream_MakerUpgrade>(), GC::upgradeTable3IceCreamMaker, 0,
       62, false},
      {"skewer at 70", make<Table3_SkewerMaker_Upgrade>(), GC::upgradeTable3_Skewer, 0, 70, true},
      {"skewer step 2 at 79", make<Table3_SkewerMaker_Upgrade>(), GC::upgradeTable3_Skewer, 1, 79,
       false},
  };
  for (const Recommendation& c : cases) expectRecommendation(c);
}

TEST(Table3Offers, MachineStepsReskinTheProductPriceOffer) {
  using IceCream = Table3_Ice_Cream_MakerUpgrade;
  using Skewer = Table3_SkewerMaker_Upgrade;
  // The member pointers tell the helper where the machine keeps its pictures, its link to the
  // price offer and its own key, so one helper serves both machines. "1950" is the first price of
  // the price offer, as in the effects table, and not the machine's own 2100.
  expectReskin<IceCream, Table3_Ice_Cream_CoinsUpgrade>(
      &IceCream::upgradedCuposImages, &IceCream::iceCreamCoinsUpgrade, &IceCream::upgradeIceCream,
      "1950", 90, 9000);
  expectReskin<Skewer, Table3_Skewer_CoinsUpgrade>(&Skewer::upgradedSkewerImages,
                                                   &Skewer::table_3_SkewerCoinsUpgrade,
                                                   &Skewer::upgradeSkewer, "2000", 90, 9000);
}

TEST(Table3Offers, TheJuicerReskinsAtEveryLevelAndSetsTheJuiceOrderPicture) {
  MapScene scene;
  MapScene::setLevel(90);
  MapScene::setCoins(9000);
  // The glass offer has to be added first, because the juicer's setup below stores a pointer to
  // it.
  OfferButton glass = scene.add<Table3_Glass_CoinsUpgrade>();
  OfferButton juicer = scene.add<Table3_JuicerMachineUpgrade>([&](Table3_JuicerMachineUpgrade& m) {
    m.upgradedGlassImages = {"glass 0", "glass 1", "glass 2"};
    m.glassOrderboxSprites = {"order 1", "order 2"};
    // The cast holds because this offer was added as a Table3_Glass_CoinsUpgrade just above.
    m.glassCoinsUpgrade = static_cast<Table3_Glass_CoinsUpgrade*>(glass.offer);
  });
  // Nothing has been bought yet, so the juicer dresses the glass offer at level 0 as well. The
  // glass list has a picture for level 0, while the order list starts at "order 1" for that same
  // level; one purchase moves both on by one entry.
  EXPECT_EQ(glass.picture(), "glass 0");
  EXPECT_EQ(ProductsGame::instance->table3juiceSprite, "order 1");
  MapScene::buy(*juicer.offer);
  EXPECT_EQ(glass.picture(), "glass 1");
  EXPECT_EQ(ProductsGame::instance->table3juiceSprite, "order 2");
}

TEST(Table3Offers, APurchaseGivesTheRecipeBookTheBoughtStepsPicture) {
  MapScene scene;
  MapScene::setLevel(90);
  MapScene::setCoins(9000);
  OfferButton cherry = scene.add<Table3_Cheery_Upgrade>();
  // The book gets the picture of the step just paid for, not of the step offered next: the first
  // purchase gives "step 1" and the second "step 2".
  MapScene::buy(*cherry.offer);
  EXPECT_EQ(ProductsGame::instance->table3BerrySprite, "step 1");
  MapScene::buy(*cherry.offer);  // the last step: never one past the pictures
  EXPECT_EQ(ProductsGame::instance->table3BerrySprite, "step 2");
}

}  // namespace
