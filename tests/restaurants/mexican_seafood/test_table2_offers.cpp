// The Mexican restaurant's sixteen upgrade offers on a small map scene: gates on the stored
// highest completed level, prices and effects of both steps on the stored kitchen values, the
// recommendation marks and the machines' product pictures. Payments are made the way the map
// screen makes them: the coins go first, then the offer is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "restaurants/mexican_seafood/table2_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;

TEST(Table2Offers, LockedUntilTheStoredLevelPassesTheOpeningValue) {
  struct Gate {
    const char* name;
    MakeOffer make;
    int opensAt;  // the first stored "LevelNumber" that opens it
    int shown;    // the unlock level shown while locked
  };
  const std::vector<Gate> gates = {
      {"taco", make<Table2TacoUpgrade>(), 35, 36},
      {"mix salad", make<Table2MixSaladUpgrade>(), 35, 36},
      {"fried beans", make<Table2FriedBeansUpgrade>(), 37, 38},
      // The ranch salad opens only after its own level, and still shows it.
      {"ranch salad", make<Table2RanchaVeggieSaladUpgrade>(), 41, 40},
      {"guacamole", make<Table2GuacamoleUpgrade>(), 41, 42},
      {"barbecue", make<Table2BBQUpgrade>(), 35, 36},
      {"vegetables", make<Table2BBQ_VegetablesUpgrade>(), 38, 39},
      {"elote price", make<Table2EloteUpgrade>(), 35, 36},
      {"juice price", make<Table2OrangejuiceUpgrade>(), 35, 36},
      {"taco stove", make<Table2TacoStoveUpgrade>(), 35, 36},
      {"grill stove", make<Table2BBQStoveUpgrade>(), 35, 36},
      {"elote machine", make<Table2EloteMakerUpgrade>(), 35, 36},
      {"juicer", make<Table2OrangeJuiceMakerUpgrade>(), 35, 36},
      {"taco plates", make<Table2TacoPlateUpgrade>(), 35, 36},
      {"barbecue plates", make<Table2BBQPlateUpgrade>(), 35, 36},
      {"vegetable holders", make<Table2VegetablesPlateUpgrade>(), 38, 39},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    expectGate(g.make, g.opensAt, g.shown, 2);
  }
}

TEST(Table2Offers, EachStepCostsItsPriceAndChangesItsStoredValue) {
  struct Effect {
    const char* name;
    MakeOffer make;
    Steps steps;
  };
  // From the defaults of a fresh game; one stove, plate, holder or machine to start with. The
  // taco stove's burning time grows by the seconds the step takes off the cooking, the grill
  // stove's by two more.
  const std::vector<Effect> effects = {
      {"taco",
       make<Table2TacoUpgrade>(),
       {"upgradeTable2Taco", {700, 1350}, GC::priceOfTable2Taco, {4, 8, 12}}},
      {"mix salad",
       make<Table2MixSaladUpgrade>(),
       {"upgradeTable2MixSalad", {550, 1100}, GC::priceOfTable2MixSalad, {2, 7, 13}}},
      {"fried beans",
       make<Table2FriedBeansUpgrade>(),
       {"upgradeTable2FriedBeans", {600, 1250}, GC::priceofTable2FriedBeans, {2, 7, 13}}},
      {"ranch salad",
       make<Table2RanchaVeggieSaladUpgrade>(),
       {"upgradeTable2RanhaVaggoSalad", {600, 1150}, GC::priceOfTable2RanhaVaggoSalad, {4, 9, 15}}},
      {"guacamole",
       make<Table2GuacamoleUpgrade>(),
       {"upgradeTable2Guacamole", {650, 1250}, GC::priceofTable2Guacamole, {4, 9, 15}}},
      {"barbecue",
       make<Table2BBQUpgrade>(),
       {"upgradeTable2BBQ", {600, 1250}, GC::priceOfTable2BBQ, {5, 10, 16}}},
      {"vegetables",
       make<Table2BBQ_VegetablesUpgrade>(),
       {"upgradeTable2BBQ_VegetablesUpgrades",
        {600, 1100},
        GC::priceOfTable2BBQ_Vegetables,
        {5, 9, 14}}},
      {"elote price",
       make<Table2EloteUpgrade>(),
       {"upgradeTable2Elote", {700, 1300}, GC::priceOfTable2Elote, {6, 11, 17}}},
      {"juice price",
       make<Table2OrangejuiceUpgrade>(),
       {"upgradeTable2_OrangeJuiceGlass", {600, 1350}, GC::priceOfTable2_OrangeJuice, {6, 12, 19}}},
      {"taco stove",
       make<Table2TacoStoveUpgrade>(),
       {"unlockTable2TacoStove",
        {550, 1100},
        GC::cookingtimerOfTable2Taco,
        {9, 7, 4},
        GC::burningTimeOfTable2Taco,
        {7, 9, 12},
        1}},
      {"grill stove",
       make<Table2BBQStoveUpgrade>(),
       {"unlockTable2BBQStove",
        {500, 1100},
        GC::cookingtimerOfTable2BBQ,
        {8, 6, 3},
        GC::burningTimeOfTable2BBQ,
        {7, 11, 16},
        1}},
      {"elote machine",
       make<Table2EloteMakerUpgrade>(),
       {"upgradeTable2_EloteMaker",
        {550, 1200},
        GC::timerOfTable2EloteMaker,
        {9, 7, 4},
        {},
        {},
        1}},
      {"juicer",
       make<Table2OrangeJuiceMakerUpgrade>(),
       {"upgradeTable2_OrangeJuiceMaker",
        {700, 1300},
        GC::timerOfTable2OrangeJuiceMaker,
        {9, 7, 4},
        {},
        {},
        1}},
      {"taco plates",
       make<Table2TacoPlateUpgrade>(),
       {"unlockTable2TacoPlates", {400, 800}, "", {}, {}, {}, 1}},
      {"barbecue plates",
       make<Table2BBQPlateUpgrade>(),
       {"unlockTable2BBQPlates", {500, 800}, "", {}, {}, {}, 1}},
      {"vegetable holders",
       make<Table2VegetablesPlateUpgrade>(),
       {"unlockTable2VegetablesPlates", {450, 750}, "", {}, {}, {}, 1}},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    expectBothSteps(e.make, e.steps, 50);  // every offer open
  }
}

// A machine step changes the making time and the products per run, never the product's price.
TEST(Table2Offers, AMachineStepLeavesTheProductPriceAlone) {
  MapScene scene;
  MapScene::setLevel(40);
  MapScene::setCoins(5000);
  MapScene::buy(*scene.add<Table2EloteMakerUpgrade>().offer);
  EXPECT_EQ(MapScene::stored(GC::upgradeTable2_EloteMaker), 1);
  EXPECT_EQ(MapScene::stored(GC::priceOfTable2Elote), -1);
  EXPECT_EQ(MapScene::stored(GC::upgradeTable2Elote), -1);
}

TEST(Table2Offers, TheTacoStoveIsRecommendedOnlyFarBeyondTheKitchen) {
  const std::vector<Recommendation> cases = {
      {"taco stove step 1 at 299", make<Table2TacoStoveUpgrade>(), GC::unlockTable2TacoStove, 0,
       299, false},
      {"taco stove step 1 at 300", make<Table2TacoStoveUpgrade>(), GC::unlockTable2TacoStove, 0,
       300, true},
      {"taco stove step 2 at 314", make<Table2TacoStoveUpgrade>(), GC::unlockTable2TacoStove, 1,
       314, false},
      {"taco stove step 2 at 315", make<Table2TacoStoveUpgrade>(), GC::unlockTable2TacoStove, 1,
       315, true},
      {"taco step 1 at 44", make<Table2TacoUpgrade>(), GC::upgradeTable2Taco, 0, 44, false},
      {"taco step 1 at 45", make<Table2TacoUpgrade>(), GC::upgradeTable2Taco, 0, 45, true},
      {"grill stove step 2 at 50", make<Table2BBQStoveUpgrade>(), GC::unlockTable2BBQStove, 1, 50,
       true},
  };
  for (const Recommendation& c : cases) expectRecommendation(c);
}

TEST(Table2Offers, MachineStepsReskinTheProductPriceOffer) {
  using EloteMaker = Table2EloteMakerUpgrade;
  using Juicer = Table2OrangeJuiceMakerUpgrade;
  expectReskin<EloteMaker, Table2EloteUpgrade>(&EloteMaker::upgradedEloteImages,
                                               &EloteMaker::table2EloteUpgrade,
                                               &EloteMaker::upgradeElote, "700", 40);
  expectReskin<Juicer, Table2OrangejuiceUpgrade>(&Juicer::upgradedJuiceGlassImages,
                                                 &Juicer::table2OrangejuiceUpgrade,
                                                 &Juicer::upgradeJuiceGlass, "600", 40);
}

}  // namespace
