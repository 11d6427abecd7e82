// The steak restaurant's upgrade offers on a small map scene: gates on the stored highest
// completed level, prices and effects of both steps on the stored kitchen values, the tutorial
// sale, recommendation marks, the machines' product pictures and the button's looks. Payments are
// made the way the map screen makes them: the coins go first, then the offer is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;

// Gives a MakeOffer for offers that carry order pictures: the callback passed to add fills in
// three marker strings. "at 1" stands for no step bought, "at 2" for one step and "at 3" for both,
// so a check can tell exactly which state's picture was used.
template <class Offer>
MakeOffer withOrderPictures() {
  return [](MapScene& s) {
    return s.add<Offer>([](Offer& o) { o.upgradeOrderImages = {"at 1", "at 2", "at 3"}; });
  };
}

// ---------------------------------------------------------------- gates

TEST(Table1Offers, LockedUntilTheStoredLevelPassesTheOpeningValue) {
  struct Gate {
    const char* name;
    MakeOffer make;
    int opensAt;  // the first stored "LevelNumber" that opens it
    int shown;    // the unlock level shown while locked
  };
  // In the gated rows the shown level is one above the stored value, because the store holds the
  // highest completed level: lettuce opens once 17 is stored, which is when level 18 comes up to
  // play. Rows with 0, 0 are open from the start.
  const std::vector<Gate> gates = {
      {"steak", make<Table1_SteakUpgrade>(), 0, 0},
      {"ribs", make<Table1_RibsUpgrade>(), 0, 0},
      {"lettuce", make<Table1_Salad_LettuceUpgrade>(), 17, 18},
      {"corn", make<Table1_Ribs_Corns_Upgrade>(), 18, 19},
      {"red sauce", make<Table1_Sauce_RedUpgrade>(), 19, 20},
      {"brown sauce", make<Table1_Sauce_BrownUpgrade>(), 21, 22},
      {"steak stove", make<Table1_Steak_StoveUpgrade>(), 0, 0},
      {"ribs stove", make<Table1_Ribs_StoveUpgrade>(), 0, 0},
      {"steak plates", make<Table1_Steak_PlatesUpgrade>(), 0, 0},
      {"ribs plates", make<Table1_Ribs_PlatesUpgrade>(), 0, 0},
      {"juicer", make<Table1_Juicer_MachineUpgrade>(), 0, 0},
      {"cake maker", make<Table1_Cake_MakerUpgrade>(), 0, 0},
      {"juice price", make<Table1_Glass_CoinsUpgrade>(), 0, 0},
      {"cake price", make<Table1_Cake_CoinsUpgrade>(), 0, 0},
  };
  for (const Gate& g : gates) {
    // Names the row in failure messages; the checks run inside a shared helper, so failures of
    // different rows would otherwise look alike.
    SCOPED_TRACE(g.name);
    expectGate(g.make, g.opensAt, g.shown, 1);
  }
}

// ---------------------------------------------------------------- prices and effects

TEST(Table1Offers, EachStepCostsItsPriceAndChangesItsStoredValue) {
  struct Effect {
    const char* name;
    MakeOffer make;
    // Key prefix, the two step prices, the stored value's key and its values with zero, one and
    // two steps bought. For the steak the value is 5, then 7 after paying 650, then 9 after paying
    // 1200. The stoves add a second key with its own three values, as cooking gets shorter while
    // burning takes longer.
    Steps steps;
  };
  // The product price offers use their machine's key with this prefix in front, so buying a juice
  // price step is counted apart from buying a juicer step.
  const std::string coins = std::string(GC::coinsUpgraded);
  // One stove, plate or machine to start with.
  const std::vector<Effect> effects = {
      {"steak",
       make<Table1_SteakUpgrade>(),
       {"UPGRADE_TABLE_1_STEAK_", {650, 1200}, GC::priceOfTable1Steak, {5, 7, 9}}},
      {"ribs",
       make<Table1_RibsUpgrade>(),
       {"UPGRADE_TABLE_1_Rib_", {500, 1050}, GC::priceOfTable1Ribs, {5, 7, 9}}},
      {"lettuce",
       make<Table1_Salad_LettuceUpgrade>(),
       {"UPGRADE_TABLE_SALAD_LETTUCE_", {550, 1000}, GC::priceOfTable1_Salad_Lettuce, {3, 4, 5}}},
      {"corn",
       make<Table1_Ribs_Corns_Upgrade>(),
       {"UPGRADE_TABLE_RIBS_CORN_", {650, 950}, GC::priceOfTable1_Ribs_Corn, {3, 4, 5}}},
      {"red sauce",
       make<Table1_Sauce_RedUpgrade>(),
       {"UPGRADE_TABLE_1_SAUCE_RED_", {650, 1050}, GC::priceOfTable1_Sauce_Red, {3, 4, 5}}},
      {"brown sauce",
       make<Table1_Sauce_BrownUpgrade>(),
       {"UPGRADE_TABLE_1_SAUCE_BROWN_", {700, 1100}, GC::priceOfTable1_Sauce_Brown, {2, 3, 4}}},
      {"steak stove",
       make<Table1_Steak_StoveUpgrade>(),
       {"UNLOCK_TABLE_1_PATTY_STOVE_",
        {650, 950},
        GC::timerOfTable1CookingPattyStove,
        {5, 4, 3},
        GC::timerOfTable1BurningPattyStove,
        {9, 12, 15},
        1}},
      {"ribs stove",
       make<Table1_Ribs_StoveUpgrade>(),
       {"UNLOCK_TABLE_1_RIBS_STOVE_",
        {450, 1050},
        GC::timerOfTable1CookingRibsStove,
        {5, 4, 3},
        GC::timerOfTable1BurningFishStove,
        {9, 12, 15},
        1}},
      {"steak plates",
       make<Table1_Steak_PlatesUpgrade>(),
       {"UNLOCK_TABLE_1_STEAK_PLATES_", {450, 1000}, "", {}, {}, {}, 1}},
      {"ribs plates",
       make<Table1_Ribs_PlatesUpgrade>(),
       {"UNLOCK_TABLE_1_RIBS_PLATES_", {450, 900}, "", {}, {}, {}, 1}},
      {"juicer",
       make<Table1_Juicer_MachineUpgrade>(),
       {"UPGRADE_TABLE_1_JUICER_MACHINE_",
        {550, 1250},
        GC::timerOfTable1JuicerMachine,
        {5, 4, 3},
        {},
        {},
        1}},
      {"cake maker",
       make<Table1_Cake_MakerUpgrade>(),
       {"UPGRADE_TABLE_1_CAKE_MAKER_",
        {600, 1300},
        GC::timerOfTable1CakeMaker,
        {5, 4, 3},
        {},
        {},
        1}},
      {"juice price",
       make<Table1_Glass_CoinsUpgrade>(),
       {coins + "UPGRADE_TABLE_1_JUICER_MACHINE_",
        {650, 1100},
        GC::priceOfTable1Juice,
        {6, 8, 10}}},
      {"cake price",
       make<Table1_Cake_CoinsUpgrade>(),
       {coins + "UPGRADE_TABLE_1_CAKE_MAKER_", {700, 1100}, GC::priceOfTable1Cake, {6, 8, 10}}},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    // 30 lies above the highest opening value, 21, and the highest sale level, 22, so the full
    // prices in the table apply to every row.
    expectBothSteps(e.make, e.steps, 30);  // every offer open, no sale level
  }
}

// The purchases live in the store: a new map scene rebuilds every button from it, and a step
// already bought is never bought twice over by a rebuild.
TEST(Table1Offers, APurchaseSurvivesANewMapScene) {
  // Declared outside the block so that it outlives the first scene; both scenes work on this one
  // store.
  platform::PrefStore saved;
  {
    MapScene first(&saved);
    MapScene::setLevel(20);
    // Level 20 is not the stove's sale level, so step 1 costs the full 650 and leaves 50. The last
    // check expects that same 50, which fails if the rebuild charges again.
    MapScene::setCoins(700);
    MapScene::buy(*first.add<Table1_Steak_StoveUpgrade>().offer);
  }
  MapScene second(&saved);
  OfferButton b = second.add<Table1_Steak_StoveUpgrade>();
  // unlockedNumber is one more than the steps bought, so one purchase gives 2 and the button
  // offers step 2 at 950, improving on the current 4 seconds.
  EXPECT_EQ(b.offer->unlockedNumber, 2);
  EXPECT_EQ(b.offer->priceOfUpgrade, 950);
  EXPECT_EQ(b.offer->advantageFrom, 4);
  // Step 1 moved cooking from 5 to 4 and burning from 9 to 12. A rebuild that applied a step again
  // would give 3 and 15, and a key that was never written would read as the default 0.
  EXPECT_EQ(MapScene::prefs().getInt(GC::timerOfTable1CookingPattyStove, 0), 4);
  EXPECT_EQ(MapScene::prefs().getInt(GC::timerOfTable1BurningPattyStove, 0), 12);
  EXPECT_EQ(MapScene::coins(), 50);
}

// A step count no purchase writes leaves the button as the scene made it.
TEST(Table1Offers, AStrangeStoredStepLeavesTheButtonAlone) {
  MapScene scene;
  MapScene::setLevel(30);
  // The key counts steps bought, so purchases leave at most 2 in it. The 7 has to be stored before
  // the offer is added, because the button is set up from the store.
  MapScene::prefs().setInt(GC::upgradeTable1Steak, 7);
  OfferButton b = scene.add<Table1_SteakUpgrade>([](Table1_SteakUpgrade& o) {
    o.upgradeOrderImages = {"o1", "o2", "o3"};
  });
  expectButtonAsTheSceneMadeIt(b);
  // None of "o1" to "o3" may reach the recipe book; it keeps its default steak picture.
  EXPECT_EQ(scene.book->table1SteakSprite, GC::table1Steak);
}

// ---------------------------------------------------------------- the tutorial sale

TEST(Table1Offers, TutorialSaleLeavesThePlayerKCoinsOnItsLevelOnly) {
  struct Case {
    const char* name;
    MakeOffer make;
    // Sale level, the coins K left to the player, then the two normal prices. The steak stove
    // sells on level 5 with K = 18, so a player with 300 coins pays 282 and keeps 18.
    Sale sale;
  };
  const std::vector<Case> sales = {
      {"steak stove", make<Table1_Steak_StoveUpgrade>(), {5, 18, 650, 950}},
      {"ribs stove", make<Table1_Ribs_StoveUpgrade>(), {3, 17, 450, 1050}},
      {"steak plates", make<Table1_Steak_PlatesUpgrade>(), {4, 20, 450, 1000}},
      {"ribs plates", make<Table1_Ribs_PlatesUpgrade>(), {2, 15, 450, 900}},
      {"juicer", make<Table1_Juicer_MachineUpgrade>(), {22, 17, 550, 1250}},
      {"cake maker", make<Table1_Cake_MakerUpgrade>(), {6, 20, 600, 1300}},
  };
  for (const Case& c : sales) {
    SCOPED_TRACE(c.name);
    expectSale(c.make, c.sale, 100);
  }
}

// The sale price is coins - K only between 0 and the normal price: a poor player gets step 1
// for nothing (a price below 0 would pay the player when the map takes it), a rich one never pays
// more than the normal step.
TEST(Table1Offers, TutorialSalePriceStaysBetweenNothingAndTheNormalPrice) {
  struct Case {
    int coins;
    int price;
  };
  // The rows sit on both edges of the range: 18 coins give 0 and 19 give 1, while 668 - 18 is
  // exactly the normal 650. With 10 coins the difference is -8 and the price stays 0. Case is
  // spelled out in each row because a loop over bare braces has no type to deduce.
  for (const Case& c :
       {Case{0, 0}, Case{10, 0}, Case{18, 0}, Case{19, 1}, Case{668, 650}, Case{100000, 650}})
    expectSalePrice(make<Table1_Steak_StoveUpgrade>(), 5, c.coins, c.price,
                    GC::unlockTable1SteakStoves);
}

// ---------------------------------------------------------------- recommendation

TEST(Table1Offers, RecommendedFrom25And30ExceptTheSaleOffers) {
  // Each row gives the steps already bought and the stored level. Step 1 is recommended from 25
  // and step 2 from 30, tested one level below and exactly on each limit. The 999 rows show that
  // an offer with a tutorial sale gets no mark however high the level.
  const std::vector<Recommendation> cases = {
      {"steak step 1 at 24", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 0, 24, false},
      {"steak step 1 at 25", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 0, 25, true},
      {"steak step 2 at 29", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 1, 29, false},
      {"steak step 2 at 30", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 1, 30, true},
      {"cake price step 1 at 25", make<Table1_Cake_CoinsUpgrade>(),
       "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_", 0, 25, true},
      {"steak stove at 999", make<Table1_Steak_StoveUpgrade>(), GC::unlockTable1SteakStoves, 0, 999,
       false},
      {"juicer step 2 at 999", make<Table1_Juicer_MachineUpgrade>(), GC::upgradeTable1JuicerMachine,
       1, 999, false},
  };
  for (const Recommendation& c : cases) expectRecommendation(c);
}

// ---------------------------------------------------------------- pictures

TEST(Table1Offers, OrderPictureOfTheStepGoesToTheRecipeBook) {
  struct Case {
    const char* name;
    MakeOffer make;
    // A pointer to member, so one loop can read a different picture of the recipe book for each
    // row.
    std::string ProductsGame::*field;
  };
  // Several field names differ from the row they belong to: ribs use table1FishSprite, lettuce
  // table1SaladCucumberSprite and brown sauce table1SauceSteakSprite.
  const std::vector<Case> cases = {
      {"steak", withOrderPictures<Table1_SteakUpgrade>(), &ProductsGame::table1SteakSprite},
      {"ribs", withOrderPictures<Table1_RibsUpgrade>(), &ProductsGame::table1FishSprite},
      {"lettuce", withOrderPictures<Table1_Salad_LettuceUpgrade>(),
       &ProductsGame::table1SaladCucumberSprite},
      {"corn", withOrderPictures<Table1_Ribs_Corns_Upgrade>(), &ProductsGame::table1RibsCornSprite},
      {"red sauce", withOrderPictures<Table1_Sauce_RedUpgrade>(),
       &ProductsGame::table1SauceRedSprite},
      {"brown sauce", withOrderPictures<Table1_Sauce_BrownUpgrade>(),
       &ProductsGame::table1SauceSteakSprite},
      {"juicer", withOrderPictures<Table1_Juicer_MachineUpgrade>(),
       &ProductsGame::table1juiceSprite},
      {"cake maker", withOrderPictures<Table1_Cake_MakerUpgrade>(),
       &ProductsGame::table1CakeSprite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapScene scene;
    MapScene::setLevel(30);
    // Enough for both steps of any row; the dearest pair is the cake maker's, 600 + 1300 = 1900.
    MapScene::setCoins(5000);
    OfferButton b = c.make(scene);
    // The picture for the current step is set when the offer is added, before anything is bought;
    // each purchase below must then replace it without a rebuild.
    EXPECT_EQ(scene.book->*c.field, "at 1");
    MapScene::buy(*b.offer);
    EXPECT_EQ(scene.book->*c.field, "at 2");
    MapScene::buy(*b.offer);
    EXPECT_EQ(scene.book->*c.field, "at 3");
  }

  // A locked offer leaves the recipe book's picture alone.
  MapScene scene;
  // One below the 17 that opens the lettuce offer.
  MapScene::setLevel(16);
  OfferButton b = withOrderPictures<Table1_Salad_LettuceUpgrade>()(scene);
  // Stops here if the offer is open, since the picture check below only means something for a
  // locked one.
  ASSERT_FALSE(b.offer->isUnlocked);
  EXPECT_EQ(scene.book->table1SaladCucumberSprite, GC::table1Onion);
}

// A machine offer holds a reference to the price offer of its product, and buying a machine step
// changes that other button's picture. The members are passed as pointers so that one helper
// covers both machines.
TEST(Table1Offers, MachineStepsReskinTheProductPriceOffer) {
  using Juicer = Table1_Juicer_MachineUpgrade;
  using CakeMaker = Table1_Cake_MakerUpgrade;
  // "650" is the juice price offer's own first price as text, not a juicer price.
  expectReskin<Juicer, Table1_Glass_CoinsUpgrade>(
      &Juicer::upgradedGlassImages, &Juicer::glassCoinsUpgrade, &Juicer::upgradedGlass, "650");
  // The cake maker's member is also called upgradedGlass, so the name here is intended. "700" is
  // the first price of the cake price offer.
  expectReskin<CakeMaker, Table1_Cake_CoinsUpgrade>(&CakeMaker::upgradedCakeImages,
                                                    &CakeMaker::cakeCoinsUpgrade,
                                                    &CakeMaker::upgradedGlass, "700");
}

// ---------------------------------------------------------------- the button

TEST(Table1Offers, TappingTheButtonOpensTheBuyDialogUntilComplete) {
  // Created before the scene and so destroyed after it; it records each offer a buy dialog was
  // opened for.
  BuyDialog dialog;
  MapScene scene;
  MapScene::setLevel(30);
  MapScene::setCoins(5000);
  OfferButton b = scene.add<Table1_RibsUpgrade>();
  ASSERT_TRUE(scene.engine.tap(b.object));
  // The dialog is checked only after a frame has run, so the tap has been processed by then.
  scene.engine.runFrame();
  ASSERT_EQ(dialog.opened.size(), 1u);
  EXPECT_EQ(dialog.opened[0], b.offer);

  // Two purchases, 500 and 1050, complete the offer.
  MapScene::buy(*b.offer);
  MapScene::buy(*b.offer);
  // The tap's result is left unchecked, as a completed button may or may not take it. What counts
  // is that no second dialog has opened after another frame.
  scene.engine.tap(b.object);
  scene.engine.runFrame();
  EXPECT_EQ(dialog.opened.size(), 1u);
}

}  // namespace
