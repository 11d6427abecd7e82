// The burger restaurant's upgrade offers, both sets, on a small map scene: gates on the stored
// highest completed level, prices and effects of both steps on the stored kitchen values, the
// keys the two sets share, the tutorial sale and its bounds, recommendation marks, the salad's
// order picture, the machines' product pictures and the map's level-3 upgrade tutorial. Payments
// are made the way the map screen makes them: the coins go first, then the offer is told.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;

// One offer of the shop and its twin in the other set (the bun offer has none in the Table0
// set).
struct Twins {
  const char* name;
  MakeOffer classic;  // Table0 set, or null
  MakeOffer shipped;  // Table00 set
  std::vector<MakeOffer> both() const {
    std::vector<MakeOffer> v;
    if (classic) v.push_back(classic);
    v.push_back(shipped);
    return v;
  }
};

// ---------------------------------------------------------------- gates

TEST(Table0Offers, LockedUntilTheStoredLevelPassesTheOpeningValue) {
  struct Gate {
    Twins offer;
    int opensAt;  // the first stored "LevelNumber" that opens it
    int shown;    // the unlock level shown while locked
  };
  const std::vector<Gate> gates = {
      {{"patty", make<Table0_Patty_Burger_Upgrade>(), make<Table00_Patty_Burger_Upgrade>()}, 0, 0},
      {{"bun", nullptr, make<Table0BurgerBreadUpgrade>()}, 0, 0},
      {{"salad", make<Table0TomatoSaladUpgrade>(), make<Table00TomatoSaladUpgrade>()}, 2, 3},
      {{"cheese", make<Table0CheeseUpgrade>(), make<Table00CheeseUpgrade>()}, 4, 5},
      {{"sauce", make<Table0SauceUpgrade>(), make<Table00SauceUpgrade>()}, 6, 7},
      {{"chicken", make<Table0ChickenUpgrade>(), make<Table00ChickenUpgrade>()}, 8, 9},
      {{"stove", make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()}, 0, 0},
      {{"plate", make<Table0BurgerPlateUpgrade>(), make<Table00BurgerPlateUpgrade>()}, 0, 0},
      {{"drink machine", make<Table0ColdDrinkMachineUpgrade>(),
        make<Table00ColdDrinkMachineUpgrade>()},
       0,
       0},
      {{"drink price", make<Table0ColdDrinkUpgrade>(), make<Table00ColdDrinkUpgrade>()}, 0, 0},
      {{"fryer", make<Table0FriesMakerUpgrade>(), make<Table00FriesMakerUpgrade>()}, 9, 10},
      {{"fries price", make<Table0FriesUpgrade>(), make<Table00FriesUpgrade>()}, 9, 10},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.offer.name);
    for (const MakeOffer& makeOffer : g.offer.both()) expectGate(makeOffer, g.opensAt, g.shown, 0);
  }
}

// ---------------------------------------------------------------- prices and effects

TEST(Table0Offers, EachStepCostsItsPriceAndChangesItsStoredValues) {
  struct Effect {
    Twins offer;
    Steps steps;
  };
  const std::string coins = std::string(GC::coinsUpgraded);
  const std::vector<Effect> effects = {
      {{"patty", make<Table0_Patty_Burger_Upgrade>(), make<Table00_Patty_Burger_Upgrade>()},
       {"UPGRADE_TABLE_0_NEW_PATTY_BURGER", {100, 320}, GC::priceOfTable0PattyBurger, {4, 8, 14}}},
      {{"bun", nullptr, make<Table0BurgerBreadUpgrade>()},
       {"UPGRADE_TABLE_0_NEW_BURGER_BREAD", {100, 170}, GC::priceOfTable0BurgerBread, {4, 6, 9}}},
      {{"salad", make<Table0TomatoSaladUpgrade>(), make<Table00TomatoSaladUpgrade>()},
       {"UPGRADE_TABLE_0_NEW_TOMATO_SALAD", {170, 200}, GC::priceOfTable0TomatoSalad, {2, 4, 7}}},
      {{"cheese", make<Table0CheeseUpgrade>(), make<Table00CheeseUpgrade>()},
       {"UPGRADE_TABLE_0_NEW_CHEESE_", {220, 370}, GC::priceOfTable0NewCheese, {2, 4, 7}}},
      {{"sauce", make<Table0SauceUpgrade>(), make<Table00SauceUpgrade>()},
       {"UPGRADE_TABLE_0_NEW_SAUCE_", {300, 500}, GC::priceOfTable0Sauce, {2, 4, 7}}},
      {{"chicken", make<Table0ChickenUpgrade>(), make<Table00ChickenUpgrade>()},
       {"UPGRADE_TABLE_0_NEW_CHICKEN_", {320, 470}, GC::priceOfTable0Chicken, {2, 4, 7}}},
      // Two patty stoves and two burger plates to start with.
      {{"stove", make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()},
       {"UNLOCK_TABLE_0_NEW_PATTY_STOVE_",
        {40, 250},
        GC::timerOfTable0NewCookingPattyStove,
        {5, 4, 3},
        GC::timerOfTable0NewBurningPattyStove,
        {18, 21, 24},
        2}},
      {{"plate", make<Table0BurgerPlateUpgrade>(), make<Table00BurgerPlateUpgrade>()},
       {"UNLOCK_TABLE_0_NEW_BURGER_PLATE_", {40, 270}, "", {}, {}, {}, 2}},
      // The making time goes down by 1 s, then 2 s.
      {{"drink machine", make<Table0ColdDrinkMachineUpgrade>(),
        make<Table00ColdDrinkMachineUpgrade>()},
       {"UPGRADE_TABLE_0_COLD_DRINK_MACHINE_",
        {120, 400},
        GC::timerOfTable0ColdDrinkMachine,
        {4, 3, 1},
        {},
        {},
        1}},
      {{"fryer", make<Table0FriesMakerUpgrade>(), make<Table00FriesMakerUpgrade>()},
       {"UPGRADE_TABLE_0_FRIES_MAKER",
        {120, 400},
        GC::timerOfTable0FriesMaker,
        {6, 5, 3},
        {},
        {},
        1}},
      // The drinks sell at the cold drink's price: that is what the offer shows and raises; the
      // coffee cup's price goes up alongside.
      {{"drink price", make<Table0ColdDrinkUpgrade>(), make<Table00ColdDrinkUpgrade>()},
       {coins + "UPGRADE_TABLE_0_COLD_DRINK_MACHINE_",
        {150, 350},
        GC::priceOfTable0ColdDrink,
        {5, 7, 10},
        GC::priceOfTable0NewCoffee,
        {7, 9, 12}}},
      {{"fries price", make<Table0FriesUpgrade>(), make<Table00FriesUpgrade>()},
       {coins + "UPGRADE_TABLE_0_FRIES_NEW", {150, 350}, GC::priceOfTable0Fries, {5, 7, 10}}},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.offer.name);
    // Every offer open, no sale level.
    for (const MakeOffer& makeOffer : e.offer.both()) expectBothSteps(makeOffer, e.steps, 15);
  }
}

// A step bought through one set's offer counts for the other's: both read the same key and
// the same stored values.
TEST(Table0Offers, BothSetsShareTheirStepsAndValues) {
  MapScene scene;
  MapScene::setLevel(15);
  MapScene::setCoins(5000);
  OfferButton classic = scene.add<Table0PattyStoveUpgrade>();
  MapScene::buy(*classic.offer);

  OfferButton shipped = scene.add<Table00PattyStoveUpgrade>();
  EXPECT_EQ(shipped.offer->unlockedNumber, 2);
  EXPECT_EQ(shipped.offer->priceOfUpgrade, 250);
  EXPECT_EQ(shipped.offer->advantageFrom, 4);
  MapScene::buy(*shipped.offer);

  classic.offer->updateStatusOfUpgrade();
  EXPECT_EQ(classic.offer->unlockedNumber, 3);
  EXPECT_EQ(MapScene::stored(GC::timerOfTable0NewCookingPattyStove), 3);
  EXPECT_EQ(MapScene::stored(GC::timerOfTable0NewBurningPattyStove), 24);
}

// A step count no purchase writes leaves the button as the scene made it.
TEST(Table0Offers, AStrangeStoredStepLeavesTheButtonAlone) {
  MapScene scene;
  MapScene::setLevel(15);
  MapScene::prefs().setInt(GC::upgradeTable0TomatoSalad, 3);
  OfferButton b = scene.add<Table00TomatoSaladUpgrade>([](Table00TomatoSaladUpgrade& o) {
    o.upgradeOrderImages = {"o1", "o2", "o3"};
  });
  expectButtonAsTheSceneMadeIt(b);
  EXPECT_EQ(scene.book->Table1TomatoSaladSprite, GC::Table0TomatoSalad);
}

// ---------------------------------------------------------------- the tutorial sale

TEST(Table0Offers, TutorialSaleLeavesThePlayerKCoinsOnItsLevelOnly) {
  struct Case {
    Twins offer;
    Sale sale;
  };
  // The stove and plate offers are recommended from level 3, so their badge shows off the sale
  // too; the drink machine's only from 10.
  const std::vector<Case> sales = {
      {{"stove", make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()},
       {5, 18, 40, 250, true}},
      {{"plate", make<Table0BurgerPlateUpgrade>(), make<Table00BurgerPlateUpgrade>()},
       {4, 20, 40, 270, true}},
      {{"drink machine", make<Table0ColdDrinkMachineUpgrade>(),
        make<Table00ColdDrinkMachineUpgrade>()},
       {6, 20, 120, 400, false}},
  };
  for (const Case& c : sales) {
    SCOPED_TRACE(c.offer.name);
    // With 50 coins the sale costs 50 - K (with 100 coins it would cost more than the normal
    // stove and plate step, so those would cost their normal 40).
    for (const MakeOffer& makeOffer : c.offer.both()) expectSale(makeOffer, c.sale, 50);
  }
  // The fryer has no sale: it opens only above level 8.
  MapScene scene;
  MapScene::setLevel(9);
  MapScene::setCoins(50);
  EXPECT_EQ(scene.add<Table00FriesMakerUpgrade>().offer->priceOfUpgrade, 120);
}

// The sale price is coins - K only between 0 and the normal price: a poor player gets step 1
// for nothing (a price below 0 would pay the player when the map takes it), a rich one never pays
// more than the normal step (100 coins would make the 40-coin stove step cost 82, 1000 coins 982).
TEST(Table0Offers, TutorialSalePriceStaysBetweenNothingAndTheNormalPrice) {
  struct Case {
    int coins;
    int price;
  };
  for (const MakeOffer& makeOffer :
       {make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()}) {
    for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{18, 0}, Case{19, 1}, Case{58, 40},
                          Case{100, 40}, Case{1000, 40}})
      expectSalePrice(makeOffer, 5, c.coins, c.price, GC::unlockTable0PattyStoves);
  }
}

// A saved game can be edited: coins or kitchen values at the ends of int. The offer's sums stay at
// the end they are near instead of wrapping round (a wrapped sale price was the full price, a
// wrapped price step showed a negative price to come).
TEST(Table0Offers, StoredValuesAtTheIntLimitsNeverWrap) {
  {
    MapScene scene;
    MapScene::setLevel(5);  // the stove's sale level
    MapScene::setCoins(INT_MIN);
    EXPECT_EQ(scene.add<Table00PattyStoveUpgrade>().offer->priceOfUpgrade, 0);
  }
  {
    MapScene scene;
    MapScene::setLevel(15);
    MapScene::prefs().setInt(GC::priceOfTable0PattyBurger, INT_MAX - 1);
    MapScene::prefs().setInt(GC::timerOfTable0NewCookingPattyStove, INT_MIN + 1);
    const OfferButton patty = scene.add<Table00_Patty_Burger_Upgrade>();
    EXPECT_EQ(patty.offer->advantageFrom, INT_MAX - 1);
    EXPECT_EQ(patty.offer->advantageTo, INT_MAX);
    const OfferButton stove = scene.add<Table00PattyStoveUpgrade>();
    EXPECT_EQ(stove.offer->advantageFrom, INT_MIN + 1);
    EXPECT_EQ(stove.offer->advantageTo, INT_MIN);
    // Bought at that value, the stored value stays at the end it is near.
    MapScene::setCoins(1000);
    MapScene::buy(*patty.offer);
    EXPECT_EQ(MapScene::stored(GC::priceOfTable0PattyBurger), INT_MAX);
  }
}

// ---------------------------------------------------------------- recommendation

TEST(Table0Offers, RecommendedFromEachOffersOwnLevels) {
  const std::string drinkPrice = "COINS_UPGRADED_UPGRADE_TABLE_0_COLD_DRINK_MACHINE_";
  const std::vector<Recommendation> cases = {
      {"patty step 1 at 4", make<Table00_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 0,
       4, false},
      {"patty step 1 at 5", make<Table0_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 0, 5,
       true},
      {"patty step 2 at 9", make<Table00_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 1,
       9, false},
      {"patty step 2 at 10", make<Table00_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 1,
       10, true},
      {"bun step 1 at 6", make<Table0BurgerBreadUpgrade>(), GC::upgradeTable0BurgerBread, 0, 6,
       true},
      {"bun step 2 at 7", make<Table0BurgerBreadUpgrade>(), GC::upgradeTable0BurgerBread, 1, 7,
       false},
      {"sauce step 2 at 14", make<Table0SauceUpgrade>(), GC::upgradeTable0Sauce, 1, 14, true},
      {"sauce step 1 at 12", make<Table00SauceUpgrade>(), GC::upgradeTable0Sauce, 0, 12, false},
      {"stove step 1 at 3", make<Table00PattyStoveUpgrade>(), GC::unlockTable0PattyStoves, 0, 3,
       true},
      {"plate step 2 at 8", make<Table0BurgerPlateUpgrade>(), GC::unlockTable0BurgerPlate, 1, 8,
       false},
      {"drink price step 1 at 9", make<Table00ColdDrinkUpgrade>(), drinkPrice, 0, 9, false},
      {"drink price step 1 at 10", make<Table0ColdDrinkUpgrade>(), drinkPrice, 0, 10, true},
      {"fryer step 1 at 10", make<Table00FriesMakerUpgrade>(), GC::upgradeTable0FriesMaker, 0, 10,
       true},
  };
  for (const Recommendation& c : cases) expectRecommendation(c);
}

// ---------------------------------------------------------------- pictures

// The salad offer sets the salad's order picture of its step in the recipe book; the other price
// offers carry the same field and leave the book alone.
TEST(Table0Offers, TheSaladOfferSetsTheSaladsOrderPicture) {
  for (bool shipped : {false, true}) {
    SCOPED_TRACE(shipped ? "Table00" : "Table0");
    MapScene scene;
    MapScene::setLevel(15);
    MapScene::setCoins(5000);
    auto pictures = [](Table0Offer& o) { o.upgradeOrderImages = {"at 1", "at 2", "at 3"}; };
    OfferButton salad = shipped
                            ? scene.add<Table00TomatoSaladUpgrade>([&](auto& o) { pictures(o); })
                            : scene.add<Table0TomatoSaladUpgrade>([&](auto& o) { pictures(o); });
    OfferButton cheese = shipped ? scene.add<Table00CheeseUpgrade>([&](auto& o) { pictures(o); })
                                 : scene.add<Table0CheeseUpgrade>([&](auto& o) { pictures(o); });
    EXPECT_EQ(scene.book->Table1TomatoSaladSprite, "at 1");
    MapScene::buy(*salad.offer);
    EXPECT_EQ(scene.book->Table1TomatoSaladSprite, "at 2");
    MapScene::buy(*salad.offer);
    EXPECT_EQ(scene.book->Table1TomatoSaladSprite, "at 3");
    MapScene::buy(*cheese.offer);
    EXPECT_EQ(scene.book->Table1CheeseSprite, GC::Table0NewCheese);
  }
  // A locked salad offer leaves the picture alone.
  MapScene scene;
  MapScene::setLevel(1);
  OfferButton b = scene.add<Table0TomatoSaladUpgrade>([](Table0TomatoSaladUpgrade& o) {
    o.upgradeOrderImages = {"at 1", "at 2", "at 3"};
  });
  ASSERT_FALSE(b.offer->isUnlocked);
  EXPECT_EQ(scene.book->Table1TomatoSaladSprite, GC::Table0TomatoSalad);
}

TEST(Table0Offers, MachineStepsReskinTheProductPriceOffer) {
  using DrinkMachine = Table0ColdDrinkMachineUpgrade;
  using DrinkMachine00 = Table00ColdDrinkMachineUpgrade;
  using Fryer = Table0FriesMakerUpgrade;
  using Fryer00 = Table00FriesMakerUpgrade;
  expectReskin<DrinkMachine, Table0ColdDrinkUpgrade>(&DrinkMachine::upgradedFriesImages,
                                                     &DrinkMachine::drinkUpgrade,
                                                     &DrinkMachine::upgradedFries, "150");
  expectReskin<DrinkMachine00, Table00ColdDrinkUpgrade>(&DrinkMachine00::upgradedFriesImages,
                                                        &DrinkMachine00::drinkUpgrade,
                                                        &DrinkMachine00::upgradedFries, "150");
  expectReskin<Fryer, Table0FriesUpgrade>(&Fryer::upgradedFriesImages, &Fryer::friesUpgrade,
                                          &Fryer::upgradedFries, "150");
  expectReskin<Fryer00, Table00FriesUpgrade>(&Fryer00::upgradedFriesImages, &Fryer00::friesUpgrade,
                                             &Fryer00::upgradedFries, "150");
}

// ---------------------------------------------------------------- the map's upgrade tutorial

// With level 3 selected: tapping the Table00 stove or plate offer sends the buy dialog's step
// (the Table0 twins send nothing); buying a stove step sends "plateUpgradeTutorial" and a plate
// step "continueUpgradeTutorial" in either set. Other offers and other levels send nothing.
TEST(Table0Offers, LevelThreeRunsTheMapsUpgradeTutorial) {
  registerTable0Kinds();
  struct Case {
    const char* name;
    MakeOffer make;
    int selectedLevel;
    std::vector<std::string> onTap;
    std::vector<std::string> onBuy;
  };
  const std::vector<Case> cases = {
      {"Table00 stove",
       make<Table00PattyStoveUpgrade>(),
       3,
       {"upgradeDialogueBtnTutorial"},
       {"plateUpgradeTutorial"}},
      {"Table00 plate",
       make<Table00BurgerPlateUpgrade>(),
       3,
       {"upgradeDialogueBtnTutorial1"},
       {"continueUpgradeTutorial"}},
      {"Table0 stove", make<Table0PattyStoveUpgrade>(), 3, {}, {"plateUpgradeTutorial"}},
      {"Table0 plate", make<Table0BurgerPlateUpgrade>(), 3, {}, {"continueUpgradeTutorial"}},
      {"Table00 patty", make<Table00_Patty_Burger_Upgrade>(), 3, {}, {}},
      {"Table00 drink machine", make<Table00ColdDrinkMachineUpgrade>(), 3, {}, {}},
      {"Table00 stove on level 4", make<Table00PattyStoveUpgrade>(), 4, {}, {}},
      {"Table0 plate on level 2", make<Table0BurgerPlateUpgrade>(), 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapScene scene;
    MapScene::setLevel(c.selectedLevel - 1);
    MapScene::setCoins(5000);
    scene.economy->levelNumber = c.selectedLevel;
    RecordingTutorial* tutorial = scene.addTutorial();
    OfferButton b = c.make(scene);
    ASSERT_TRUE(scene.engine.tap(b.object));
    scene.engine.runFrame();
    EXPECT_EQ(tutorial->sent, c.onTap);
    tutorial->sent.clear();
    MapScene::buy(*b.offer);
    EXPECT_EQ(tutorial->sent, c.onBuy);
  }
}

}  // namespace
