/*
 * Describes what each upgrade of restaurant 0 costs, changes and requires, as compile-time rows,
 * and binds those rows to the offer classes of both sets. A row starts from a maker for its kind
 * (price, stove, plate, machine or coins) and is refined by chained calls. Twin classes are
 * constructed from the same row, so editing a row changes both sets at once. The machine offers
 * also pass their product's new picture on to the price offer linked to them.
 */
#include "restaurants/burger_steak/table0_upgrades.h"

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"

namespace {

using GC = GameConstants;
using GE = GameEconomy;
using PG = ProductsGame;

// Restaurant 0's offers, shared by both sets. Prices in coins, times in seconds; opens(above,
// shown): open while "LevelNumber" is above `above`, otherwise locked showing `shown`.
constexpr Table0OfferRow kPatty =
    priceOffer(GC::upgradeTable0PattyBurger, {100, 320}, {4, 6}, &GE::PRICE_OF_TABLE_0_PATTY_BURGER)
        .recommendedFrom({5, 10});
// Used by the Table00 set alone. The first step costs 100 coins and adds 2 to the bun's price, the
// second costs 170 and adds 3.
constexpr Table0OfferRow kBun =
    priceOffer(GC::upgradeTable0BurgerBread, {100, 170}, {2, 3}, &GE::PRICE_OF_TABLE_0_BURGER_BREAD)
        .recommendedFrom({6, 8});
// With opens(1, 3) the offer is locked and shows 3 while the stored level is 0 or 1, and opens
// once it is 2, when level 3 is next to play. The shown number is the level of the ingredient's
// step in the tutorial table, here T0_B2 on level 3, so the two should change together.
constexpr Table0OfferRow kSalad =
    priceOffer(GC::upgradeTable0TomatoSalad, {170, 200}, {2, 3}, &GE::PRICE_OF_TABLE_0_TOMATO_SALAD)
        .opens(1, 3)
        .recommendedFrom({7, 10})
        .withOrderPicture(&PG::Table1TomatoSaladSprite);
// Opens at stored level 4 and shows 5 until then, the level of the cheese step T0_B3.
constexpr Table0OfferRow kCheese =
    priceOffer(GC::upgradeTable0Cheese, {220, 370}, {2, 3}, &GE::PRICE_OF_TABLE_0_CHEESE)
        .opens(3, 5)
        .recommendedFrom({10, 13});
// Opens at stored level 6 and shows 7 until then, the level of the sauce step T0_B5.
constexpr Table0OfferRow kSauce =
    priceOffer(GC::upgradeTable0Sauce, {300, 500}, {2, 3}, &GE::PRICE_OF_TABLE_0_SAUCE)
        .opens(5, 7)
        .recommendedFrom({13, 14});
// Opens at stored level 8 and shows 9 until then, the level of the chicken step T0_D1.
constexpr Table0OfferRow kChicken =
    priceOffer(GC::upgradeTable0Chicken, {320, 470}, {2, 3}, &GE::PRICE_OF_TABLE_0_CHICKEN)
        .opens(7, 9)
        .recommendedFrom({10, 13});
// The kitchen starts with two patty stoves and two burger plates.
constexpr Table0OfferRow kPattyStove = stoveOffer(GC::unlockTable0PattyStoves, {40, 250},
                                                  &GE::TIMER_OF_COOKING_TABLE_0_NEW_PATTY_STOVE,
                                                  &GE::TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE)
                                           .inUseFrom(2)
                                           .onSale(5, 18)
                                           .recommendedFrom({3, 9})
                                           .sendsOnPurchase(GC::plateUpgradeTutorial);
// Unlike the stove row it names no timers: a step only raises the stored plate count, from 2 to 3
// for 40 coins, then to 4 for 270.
constexpr Table0OfferRow kBurgerPlate = plateOffer(GC::unlockTable0BurgerPlate, {40, 270})
                                            .inUseFrom(2)
                                            .onSale(4, 20)
                                            .recommendedFrom({3, 9})
                                            .sendsOnPurchase(GC::continueUpgradeTutorial);
// The amounts here are seconds, not coins: the first step takes 1 s off the drink timer, the
// second 2 s.
constexpr Table0OfferRow kDrinkMachine =
    machineOffer(GC::upgradeTable0ColdDrinkMachine, {120, 400}, {1, 2},
                 &GE::TIMER_OF_TABLE_0_COLDDRINK_MACHNIE)
        .onSale(6, 20)
        .recommendedFrom({10, 13});
// No sale: it opens only above level 8.
constexpr Table0OfferRow kFryer =
    machineOffer(GC::upgradeTable0FriesMaker, {120, 400}, {1, 2}, &GE::TIMER_OF_TABLE_0_FRIES_MAKER)
        .opens(8, 10)
        .recommendedFrom({5, 10});
// The drinks sell at the cold drink's price, so that is what the drink price offer raises and
// shows; the coffee cup's price goes up with it.
constexpr Table0OfferRow kDrinkPrice = coinsOffer(GC::upgradeTable0ColdDrinkMachine, {150, 350},
                                                  {2, 3}, &GE::PRICE_OF_TABLE_1_COLD_DRINK)
                                           .alsoRaising(&GE::PRICE_OF_TABLE_0_COFEE_CUP)
                                           .recommendedFrom({10, 13});
// Has the same gate as the fryer, so both fries offers open together once the stored level reaches
// 9.
constexpr Table0OfferRow kFriesPrice =
    coinsOffer(GC::upgradeTable0FriesNew, {150, 350}, {2, 3}, &GE::PRICE_OF_TABLE_0_FRIES_New)
        .opens(8, 10)
        .recommendedFrom({10, 13});

}  // namespace

// The constructors are defined here because the rows are local to this file. The rows have static
// storage, so the reference handed to the base stays valid for as long as any offer exists.
Table0_Patty_Burger_Upgrade::Table0_Patty_Burger_Upgrade() : Table0_New_Upgrades(kPatty) {}
Table0TomatoSaladUpgrade::Table0TomatoSaladUpgrade() : Table0_New_Upgrades(kSalad) {}
Table0CheeseUpgrade::Table0CheeseUpgrade() : Table0_New_Upgrades(kCheese) {}
Table0SauceUpgrade::Table0SauceUpgrade() : Table0_New_Upgrades(kSauce) {}
Table0ChickenUpgrade::Table0ChickenUpgrade() : Table0_New_Upgrades(kChicken) {}
Table0PattyStoveUpgrade::Table0PattyStoveUpgrade() : Table0_New_Upgrades(kPattyStove) {}
Table0BurgerPlateUpgrade::Table0BurgerPlateUpgrade() : Table0_New_Upgrades(kBurgerPlate) {}
// Table0CoinsOffer needs no template argument here: the name is inherited from the base, so it
// means the instantiation for this class's own set.
Table0ColdDrinkUpgrade::Table0ColdDrinkUpgrade() : Table0CoinsOffer(kDrinkPrice) {}
Table0FriesUpgrade::Table0FriesUpgrade() : Table0CoinsOffer(kFriesPrice) {}
Table0ColdDrinkMachineUpgrade::Table0ColdDrinkMachineUpgrade()
    : Table0MachineOffer(kDrinkMachine) {}
Table0FriesMakerUpgrade::Table0FriesMakerUpgrade() : Table0MachineOffer(kFryer) {}

// The Table00 set takes the same rows through its own base; only the bun row has no twin above.
Table00_Patty_Burger_Upgrade::Table00_Patty_Burger_Upgrade() : Table00_Upgrades(kPatty) {}
// Belongs to the Table00 set despite its prefix, as its base shows.
Table0BurgerBreadUpgrade::Table0BurgerBreadUpgrade() : Table00_Upgrades(kBun) {}
Table00TomatoSaladUpgrade::Table00TomatoSaladUpgrade() : Table00_Upgrades(kSalad) {}
Table00CheeseUpgrade::Table00CheeseUpgrade() : Table00_Upgrades(kCheese) {}
Table00SauceUpgrade::Table00SauceUpgrade() : Table00_Upgrades(kSauce) {}
Table00ChickenUpgrade::Table00ChickenUpgrade() : Table00_Upgrades(kChicken) {}
Table00PattyStoveUpgrade::Table00PattyStoveUpgrade() : Table00_Upgrades(kPattyStove) {}
Table00BurgerPlateUpgrade::Table00BurgerPlateUpgrade() : Table00_Upgrades(kBurgerPlate) {}
// Here the inherited template name means the instantiation over Table00_Upgrades.
Table00ColdDrinkUpgrade::Table00ColdDrinkUpgrade() : Table0CoinsOffer(kDrinkPrice) {}
Table00FriesUpgrade::Table00FriesUpgrade() : Table0CoinsOffer(kFriesPrice) {}
Table00ColdDrinkMachineUpgrade::Table00ColdDrinkMachineUpgrade()
    : Table0MachineOffer(kDrinkMachine) {}
Table00FriesMakerUpgrade::Table00FriesMakerUpgrade() : Table0MachineOffer(kFryer) {}

// At machine level 0 the level's picture only becomes the current one; levels 1 and 2 go to the
// product's price offer, which rebuilds its button.
void Table0ColdDrinkMachineUpgrade::pushProductPicture(int level) {
  // productPicture runs first, as an argument: it updates upgradedFries and yields null at level
  // 0. At level 1, for example, the level 1 picture becomes current and is then handed to the
  // drink price offer.
  pushInto(productPicture(level), drinkUpgrade, &Table0ColdDrinkUpgrade::changeCakeUpgradeImages);
}
// The method pointer must belong to the class friesUpgrade refers to, which is why each machine
// offer has its own override.
void Table0FriesMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(level), friesUpgrade, &Table0FriesUpgrade::changeCakeUpgradeImages);
}
// Same steps as the Table0 twin, but the link and the method pointer are typed to the Table00
// drink offer.
void Table00ColdDrinkMachineUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(level), drinkUpgrade, &Table00ColdDrinkUpgrade::changeCakeUpgradeImages);
}
// The picture reaches the Table00 fries price offer, whose reskin replaces its step pictures as
// well.
void Table00FriesMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(level), friesUpgrade, &Table00FriesUpgrade::changeCakeUpgradeImages);
}
