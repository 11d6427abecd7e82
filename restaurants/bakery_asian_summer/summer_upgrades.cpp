/*
 * Describes the summer upgrade offers as constant rows and binds each offer class to its row. A
 * row joins the stored-count key, the step costs, the economy value it changes and the event
 * levels that open and recommend it; the shared offer base does the work from there. Juice, slush
 * and kebab each have two offers, one for the machine's time and one for the product's price, and
 * the machine offer hands its product's picture to the price offer.
 */
#include "restaurants/bakery_asian_summer/summer_upgrades.h"

#include <array>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"

namespace {

using C = GameConstants;
using GEC = GameEconomy::GameEconomyChristmas;

constexpr int kSummerRestaurant = ProductsGame::kSummerTableNumber;

// The summer offers, one row each. Prices in coins, times in seconds. opens(above, shown): open
// once more than `above` event levels are done, else locked naming level `shown`. Recommended
// from the event levels given (two steps), a little after each offer opens.
constexpr OfferRow kMachines =
    stoveOffer(C::unlockTable_C_Turkey_Stove, {1100, 2800}, {2, 3},
               &GEC::COOKING_TIME_OF_TABLE_C_Turkey, &GEC::BURNING_TIME_OF_TABLE_C_Turkey)
        .burnsStepPlus(2)  // overfill +4 s, then +5 s
        .alsoRaisingCount(C::unlockTable_C_Turkey_Plate)
        .onEventMap()
        .recommendedFrom({2, 6});
// This is the same key the machine row also raises, so buying a machine step can move this offer's
// stored count as well.
constexpr OfferRow kPlates =
    plateOffer(C::unlockTable_C_Turkey_Plate, {1000, 2800}).onEventMap().recommendedFrom({2, 6});
// The order pictures of the ice cream and its plate are picked by this same key, so changing it
// here alone would part the pictures from the purchases.
constexpr OfferRow kIceCream =
    priceOffer(C::upgradeTable_SS_IceCream, {1000, 2800}, {5, 6}, &GEC::PRICE_OF_TABLE_C_Turkey)
        .onEventMap()
        .recommendedFrom({2, 6});
// With 1 event level done, 1 > 1 fails and the offer is locked naming level 3; with 2 done it
// opens, just as level 3 comes up. In the gated rows the shown level is therefore the first number
// plus 2, and the two must be changed together.
constexpr OfferRow kSprinkles =
    priceOffer(C::upgradeTable_C_Broccoli, {1000, 2800}, {5, 6}, &GEC::PRICE_OF_TABLE_C_Broccoli)
        .opens(1, 3)
        .onEventMap()
        .recommendedFrom({4, 8});
// Opens with 7 levels done; step one is recommended from 9, one past the shown level 8, and step
// two four levels later.
constexpr OfferRow kChocolate =
    priceOffer(C::upgradeTable_C_Berries, {1000, 2800}, {5, 6}, &GEC::PRICE_OF_TABLE_C_Berries)
        .opens(6, 8)
        .onEventMap()
        .recommendedFrom({9, 13});
constexpr OfferRow kWaferSticks =
    priceOffer(C::upgradeTable_C_Potatoes, {1100, 2800}, {5, 6}, &GEC::PRICE_OF_TABLE_C_Potatoes)
        .opens(13, 15)
        .onEventMap()
        .recommendedFrom({16, 20});
// Changes the machine's time, while the juice row below changes the price under a key of its own,
// so the two are bought independently.
constexpr OfferRow kJuiceMachine = machineOffer(C::upgradeTable_C_Soup_Maker, {1200, 2800}, {2, 3},
                                                &GEC::TIMER_OF_TABLE_C_SOUP_MAKER)
                                       .onEventMap()
                                       .recommendedFrom({2, 6});
// The juice order picture follows the machine's key, not this one, so a dearer juice alone does
// not change it.
constexpr OfferRow kJuice =
    priceOffer(C::upgradeTable_C_Soup, {1100, 2800}, {6, 7}, &GEC::PRICE_OF_TABLE_C_Soup)
        .onEventMap()
        .recommendedFrom({2, 6});
// The gate matches the slush price row's; with different numbers one of the pair would open before
// the other. The kebab pair below follows the same rule.
constexpr OfferRow kSlushMachine = machineOffer(C::upgradeTable_C_HotDrink_Maker, {1000, 2800},
                                                {2, 3}, &GEC::TIMER_OF_TABLE_C_HOT_DRINK_MAKER)
                                       .opens(3, 5)
                                       .onEventMap()
                                       .recommendedFrom({6, 10});
constexpr OfferRow kSlush =
    priceOffer(C::upgradeTable_C_HotDrink, {1000, 2800}, {6, 7}, &GEC::PRICE_OF_TABLE_C_HotDrink)
        .opens(3, 5)
        .onEventMap()
        .recommendedFrom({6, 10});
constexpr OfferRow kKebabMachine = machineOffer(C::upgradeTable_C_FruitCakeMaker, {1100, 2800},
                                                {2, 3}, &GEC::TIMER_OF_TABLE_C_FRUIT_CAKE_MAKER)
                                       .opens(11, 13)
                                       .onEventMap()
                                       .recommendedFrom({14, 18});
constexpr OfferRow kKebab =
    priceOffer(C::upgradeTable_C_FruitCake, {1100, 2800}, {6, 7}, &GEC::PRICE_OF_TABLE_C_FRUIT_CAKE)
        .opens(11, 13)
        .onEventMap()
        .recommendedFrom({14, 18});

}  // namespace

// The rows are constants of static lifetime, so the reference passed on stays valid for as long as
// any offer exists.
Table_SS_Upgrades::Table_SS_Upgrades(const OfferRow& row)
    : RestaurantOffer(row, kSummerRestaurant) {}

// Every row has the same type, so a swapped row would still compile; the pairing of class and row
// has to be checked by eye.
Table_SS_IceCreamMachineUpgrade::Table_SS_IceCreamMachineUpgrade() : Table_SS_Upgrades(kMachines) {}
Table_SS_IceCreamPlatesUpgrade::Table_SS_IceCreamPlatesUpgrade() : Table_SS_Upgrades(kPlates) {}
Table_SS_IceCreamUpgrades::Table_SS_IceCreamUpgrades() : Table_SS_Upgrades(kIceCream) {}
Table_SS_SprinklesUpgrade::Table_SS_SprinklesUpgrade() : Table_SS_Upgrades(kSprinkles) {}
Table_SS_ChocolateUpgrade::Table_SS_ChocolateUpgrade() : Table_SS_Upgrades(kChocolate) {}
Table_SS_WaferSticksUpgrade::Table_SS_WaferSticksUpgrade() : Table_SS_Upgrades(kWaferSticks) {}
Table_SS_JuiceUpgrade::Table_SS_JuiceUpgrade() : Table_SS_Upgrades(kJuice) {}
Table_SS_SlushUpgrade::Table_SS_SlushUpgrade() : Table_SS_Upgrades(kSlush) {}
Table_SS_FruitKebabUpgrade::Table_SS_FruitKebabUpgrade() : Table_SS_Upgrades(kKebab) {}
// The maker classes take the machine rows, not the product rows used just above.
Table_SS_JuiceMakerUpgrade::Table_SS_JuiceMakerUpgrade() : Table_SS_Upgrades(kJuiceMachine) {}
Table_SS_SlushMakerUpgrade::Table_SS_SlushMakerUpgrade() : Table_SS_Upgrades(kSlushMachine) {}
Table_SS_FruitKebabMakerUpgrade::Table_SS_FruitKebabMakerUpgrade()
    : Table_SS_Upgrades(kKebabMachine) {}

// The picture is chosen by the machine's level, not by the level of the price offer that shows it.
// At level 1 the juice list's entry 1 is the one meant, and it reaches the price offer through the
// member function named here, which reskins it.
void Table_SS_JuiceMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedJuiceGlassImages, level, upgradeJuiceGlass),
           table_SS_JuiceUpgrade, &Table_SS_JuiceUpgrade::SoupBowlUpgradeImages);
}
// Same path for slush: this object's list and single sprite go in, and the linked slush price
// offer is reskinned.
void Table_SS_SlushMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedHotDrinkImages, level, upgradeHotdrinkGlass),
           table_SS_SlushUpgrade, &Table_SS_SlushUpgrade::HotDrinkGlassUpgradeImages);
}
// The member function passed must belong to the linked offer's class, so a new machine and product
// pair needs its own override like this one.
void Table_SS_FruitKebabMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedFruitCakeImages, level, upgradeFruitCake),
           table_SS_FruitKebabUpgrade, &Table_SS_FruitKebabUpgrade::FruitCakeUpgradeImages);
}
