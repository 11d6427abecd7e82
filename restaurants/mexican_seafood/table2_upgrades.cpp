/*
 * Holds the numbers behind the Mexican restaurant's upgrade offers and binds them to the offer
 * classes. A row is a compile-time constant made by a price, stove, machine or plate builder and
 * then given its level gate and recommendation levels. The constructors hand their row to the
 * shared base, which carries out the offer, so balancing happens in the rows alone. Two machine
 * offers add behaviour of their own: they pass their product's new picture on to that product's
 * price offer.
 */
#include "restaurants/mexican_seafood/table2_upgrades.h"

#include "data/economy_tables.h"
#include "data/game_constants.h"

namespace {

using GC = GameConstants;
using E = GameEconomy::Table2Economy;

// The recommendation levels of every offer but the taco stove's.
constexpr std::array<int, 2> kUsual = {45, 50};

// Restaurant 2's offers. Prices in coins, times in seconds; opens(above, shown): open while
// "LevelNumber" is above `above`, otherwise locked showing `shown`. The ranch salad offer opens
// only after its own level, every other one two levels before the level it shows.
constexpr OfferRow kTaco =
    priceOffer(GC::upgradeTable2Taco, {700, 1350}, {4, 4}, &E::PRICE_OF_TABLE_2_TACO)
        .opens(34, 36)
        .recommendedFrom(kUsual);
// The first pair is what the two steps cost, the second what they apply to the economy value named
// last. With opens(34, 36) the offer is locked and shows 36 while "LevelNumber" is 34, and is open
// at 35.
constexpr OfferRow kMixSalad =
    priceOffer(GC::upgradeTable2MixSalad, {550, 1100}, {5, 6}, &E::PRICE_OF_TABLE_2_MIX_SALAD)
        .opens(34, 36)
        .recommendedFrom(kUsual);
constexpr OfferRow kFriedBeans =
    priceOffer(GC::upgradeTable2FriedBeans, {600, 1250}, {5, 6}, &E::PRICE_OF_TABLE_2_FRIED_BEANS)
        .opens(36, 38)
        .recommendedFrom(kUsual);
// Here both gate numbers are 40: at "LevelNumber" 40 the offer is still locked and shows 40, and
// 41 opens it. The guacamole offer opens at that same point but shows 42 until then.
constexpr OfferRow kRanchSalad = priceOffer(GC::upgradeTable2RanhaVaggoSalad, {600, 1150}, {5, 6},
                                            &E::PRICE_OF_TABLE_2_RANHA_VAGGO_SALAD)
                                     .opens(40, 40)
                                     .recommendedFrom(kUsual);
constexpr OfferRow kGuacamole =
    priceOffer(GC::upgradeTable2Guacamole, {650, 1250}, {5, 6}, &E::PRICE_OF_TABLE_2_GUACAMOLE)
        .opens(40, 42)
        .recommendedFrom(kUsual);
constexpr OfferRow kBBQ =
    priceOffer(GC::upgradeTable2BBQ, {600, 1250}, {5, 6}, &E::PRICE_OF_TABLE_2_BBQ)
        .opens(34, 36)
        .recommendedFrom(kUsual);
// The gate has to stay equal to that of kVegetableHolders, so that the vegetables and their
// holders come on sale together.
constexpr OfferRow kVegetables = priceOffer(GC::upgradeTable2BBQ_VegetablesUpgrades, {600, 1100},
                                            {4, 5}, &E::PRICE_OF_TABLE_2_BBQ_VEGETABLES)
                                     .opens(37, 39)
                                     .recommendedFrom(kUsual);
constexpr OfferRow kElote =
    priceOffer(GC::upgradeTable2Elote, {700, 1300}, {5, 6}, &E::PRICE_OF_TABLE_2_ELOTE)
        .opens(34, 36)
        .recommendedFrom(kUsual);
constexpr OfferRow kOrangeJuice = priceOffer(GC::upgradeTable2_OrangeJuiceGlass, {600, 1350},
                                             {6, 7}, &E::PRICE_OF_TABLE_2_ORANGE_JUICE)
                                      .opens(34, 36)
                                      .recommendedFrom(kUsual);
// The pair {2, 3} works on two values: the steps shorten cooking by 2 s and 3 s, and with
// burnsStepPlus(0) they lengthen burning by the same 2 s and 3 s.
constexpr OfferRow kTacoStove =
    stoveOffer(GC::unlockTable2TacoStove, {550, 1100}, {2, 3}, &E::COOKING_TIME_OF_TABLE_2_TACO,
               &E::BURNING_TIME_OF_TABLE_2_TACO)
        .burnsStepPlus(0)
        .opens(34, 36)
        .recommendedFrom({300, 315});
// With burnsStepPlus(2) the burning time gains two seconds more than cooking loses: 2 s off
// cooking goes with 4 s more before burning, and 3 s off with 5 s more.
constexpr OfferRow kGrillStove =
    stoveOffer(GC::unlockTable2BBQStove, {500, 1100}, {2, 3}, &E::COOKING_TIME_OF_TABLE_2_BBQ,
               &E::BURNING_TIME_OF_TABLE_2_BBQ)
        .burnsStepPlus(2)
        .opens(34, 36)
        .recommendedFrom(kUsual);
// A machine has a single timer and nothing that burns, so its row names one economy value and no
// burning step.
constexpr OfferRow kEloteMaker = machineOffer(GC::upgradeTable2_EloteMaker, {550, 1200}, {2, 3},
                                              &E::TIMER_OF_TABLE_2_ELOTE_MAKER)
                                     .opens(34, 36)
                                     .recommendedFrom(kUsual);
constexpr OfferRow kJuicer = machineOffer(GC::upgradeTable2_OrangeJuiceMaker, {700, 1300}, {2, 3},
                                          &E::TIMER_OF_TABLE_2_ORANGE_JUICE_MAKER)
                                 .opens(34, 36)
                                 .recommendedFrom(kUsual);
// Plate offers carry costs alone: a step raises a stored count and changes no price or time.
constexpr OfferRow kTacoPlates =
    plateOffer(GC::unlockTable2TacoPlates, {400, 800}).opens(34, 36).recommendedFrom(kUsual);
constexpr OfferRow kBBQPlates =
    plateOffer(GC::unlockTable2BBQPlates, {500, 800}).opens(34, 36).recommendedFrom(kUsual);
constexpr OfferRow kVegetableHolders =
    plateOffer(GC::unlockTable2VegetablesPlates, {450, 750}).opens(37, 39).recommendedFrom(kUsual);

}  // namespace

// The base takes the row by reference. The rows are constants at namespace scope, so that
// reference holds for the whole run; a row built inside a constructor would not last.
Table2TacoUpgrade::Table2TacoUpgrade() : Table2_Upgrades(kTaco) {}
Table2MixSaladUpgrade::Table2MixSaladUpgrade() : Table2_Upgrades(kMixSalad) {}
Table2FriedBeansUpgrade::Table2FriedBeansUpgrade() : Table2_Upgrades(kFriedBeans) {}
Table2RanchaVeggieSaladUpgrade::Table2RanchaVeggieSaladUpgrade() : Table2_Upgrades(kRanchSalad) {}
Table2GuacamoleUpgrade::Table2GuacamoleUpgrade() : Table2_Upgrades(kGuacamole) {}
Table2BBQUpgrade::Table2BBQUpgrade() : Table2_Upgrades(kBBQ) {}
Table2BBQ_VegetablesUpgrade::Table2BBQ_VegetablesUpgrade() : Table2_Upgrades(kVegetables) {}
Table2EloteUpgrade::Table2EloteUpgrade() : Table2_Upgrades(kElote) {}
Table2OrangejuiceUpgrade::Table2OrangejuiceUpgrade() : Table2_Upgrades(kOrangeJuice) {}
Table2TacoStoveUpgrade::Table2TacoStoveUpgrade() : Table2_Upgrades(kTacoStove) {}
Table2BBQStoveUpgrade::Table2BBQStoveUpgrade() : Table2_Upgrades(kGrillStove) {}
Table2EloteMakerUpgrade::Table2EloteMakerUpgrade() : Table2_Upgrades(kEloteMaker) {}
Table2OrangeJuiceMakerUpgrade::Table2OrangeJuiceMakerUpgrade() : Table2_Upgrades(kJuicer) {}
Table2TacoPlateUpgrade::Table2TacoPlateUpgrade() : Table2_Upgrades(kTacoPlates) {}
Table2BBQPlateUpgrade::Table2BBQPlateUpgrade() : Table2_Upgrades(kBBQPlates) {}
Table2VegetablesPlateUpgrade::Table2VegetablesPlateUpgrade() : Table2_Upgrades(kVegetableHolders) {}

// The machine level picks the picture from upgradedEloteImages, and the elote price offer takes it
// through EloteUpgradeImages, which reskins its button. The list therefore needs its entries in
// level order, 0 to 2.
void Table2EloteMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedEloteImages, level, upgradeElote), table2EloteUpgrade,
           &Table2EloteUpgrade::EloteUpgradeImages);
}

// Same path for the juice: the glass picture of the machine's level reaches the juice price offer
// through BeerGlassUpgradeImages, that offer's reskin call.
void Table2OrangeJuiceMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedJuiceGlassImages, level, upgradeJuiceGlass),
           table2OrangejuiceUpgrade, &Table2OrangejuiceUpgrade::BeerGlassUpgradeImages);
}
