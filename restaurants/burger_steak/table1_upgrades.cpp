/*
 * Describes the restaurant's upgrade offers as compile-time rows and binds each offer class to its
 * row in the constructor. A row names the stored key, the cost of its steps and the price or timer
 * it changes, while the shared base class does the actual work. The two machine offers add one
 * path of their own: they pass their product's new picture on to the matching price offer.
 */
#include "restaurants/burger_steak/table1_upgrades.h"

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"

namespace {

using GC = GameConstants;
using GE = GameEconomy;
using PG = ProductsGame;

// One threshold for each of an offer's two steps.
constexpr std::array<int, 2> kUsual = {25, 30};
// The "never" rests on the number alone: it holds as long as the level count stays below 1000.
constexpr std::array<int, 2> kNever = {1000, 1000};  // the six offers with a tutorial sale

// Restaurant 1's offers. Prices in coins, times in seconds; opens(above, shown): open while
// "LevelNumber" is above `above`, otherwise locked showing `shown`.
constexpr Table1OfferRow kSteak =
    priceOffer(GC::upgradeTable1Steak, {650, 1200}, {2, 2}, &GE::PRICE_OF_TABLE_1_STEAK)
        .recommendedFrom(kUsual)
        .withOrderPicture(&PG::table1SteakSprite);
// The row points at where the price is kept instead of holding its value, which lets it be
// constexpr while the price changes during play. The ribs' order picture is the one with Fish in
// its name.
constexpr Table1OfferRow kRibs =
    priceOffer(GC::upgradeTable1Ribs, {500, 1050}, {2, 2}, &GE::PRICE_OF_TABLE_1_Ribs)
        .recommendedFrom(kUsual)
        .withOrderPicture(&PG::table1FishSprite);
// With "LevelNumber" at 16 the offer is locked and shows 18; at 17 it is open. As that number is
// the highest completed level, 17 completed means 18 is next, so the shown level is the limit plus
// two. The other gated rows keep the same distance, and both numbers have to move together.
constexpr Table1OfferRow kLettuce = priceOffer(GC::upgradeTable1SaladSteak, {550, 1000}, {1, 1},
                                               &GE::PRICE_OF_TABLE_1_SALAD_LETTUCE)
                                        .opens(16, 18)
                                        .recommendedFrom(kUsual)
                                        .withOrderPicture(&PG::table1SaladCucumberSprite);
constexpr Table1OfferRow kCorn =
    priceOffer(GC::upgradeTable1RibsCorn, {650, 950}, {1, 1}, &GE::PRICE_OF_TABLE_1_RIBS_CORN)
        .opens(17, 19)
        .recommendedFrom(kUsual)
        .withOrderPicture(&PG::table1RibsCornSprite);
constexpr Table1OfferRow kRedSauce =
    priceOffer(GC::upgradeTable1SauceRed, {650, 1050}, {1, 1}, &GE::PRICE_OF_TABLE_1_SAUCE_RED)
        .opens(18, 20)
        .recommendedFrom(kUsual)
        .withOrderPicture(&PG::table1SauceRedSprite);
constexpr Table1OfferRow kBrownSauce =
    priceOffer(GC::upgradeTable1SauceBrown, {700, 1100}, {1, 1}, &GE::PRICE_OF_TABLE_1_SAUCE_BROWN)
        .opens(20, 22)
        .recommendedFrom(kUsual)
        .withOrderPicture(&PG::table1SauceSteakSprite);
// A stove offer carries two timers, cooking first and burning second. The steak stove's timers are
// the ones with PATTY in their names.
constexpr Table1OfferRow kSteakStove =
    stoveOffer(GC::unlockTable1SteakStoves, {650, 950}, &GE::TIMER_OF_COOKING_TABLE_1_PATTY_STOVE,
               &GE::TIMER_OF_BURNING_TABLE_1_PATTY_STOVE)
        .onSale(5, 18)
        .recommendedFrom(kNever);
constexpr Table1OfferRow kRibsStove =
    stoveOffer(GC::unlockTable1RibsStoves, {450, 1050}, &GE::TIMER_OF_COOKING_TABLE_1_RIBS_STOVE,
               &GE::TIMER_OF_BURNING_TABLE_1_RIBS_STOVE)
        .onSale(3, 17)
        .recommendedFrom(kNever);
// Plates have neither a price nor a timer to change, so the row names only the key and the costs;
// what grows is the number in use.
constexpr Table1OfferRow kSteakPlates =
    plateOffer(GC::unlockTable1SteakPlates, {450, 1000}).onSale(4, 20).recommendedFrom(kNever);
constexpr Table1OfferRow kRibsPlates =
    plateOffer(GC::unlockTable1RibsPlates, {450, 900}).onSale(2, 15).recommendedFrom(kNever);
// This key constant is also the one named by the juice price row below, so a change to it touches
// both offers.
constexpr Table1OfferRow kJuicer = machineOffer(GC::upgradeTable1JuicerMachine, {550, 1250}, {1, 1},
                                                &GE::TIMER_OF_TABLE_1_JUICER_MACHINE)
                                       .onSale(22, 17)
                                       .recommendedFrom(kNever)
                                       .withOrderPicture(&PG::table1juiceSprite);
constexpr Table1OfferRow kCakeMaker =
    machineOffer(GC::upgradeTable1CakeMaker, {600, 1300}, {1, 1}, &GE::TIMER_OF_TABLE_1_CAKE_MAKER)
        .onSale(6, 20)
        .recommendedFrom(kNever)
        .withOrderPicture(&PG::table1CakeSprite);
// Both steps add 2, so the finished offer has raised the juice price by 4.
constexpr Table1OfferRow kJuicePrice =
    coinsOffer(GC::upgradeTable1JuicerMachine, {650, 1100}, {2, 2}, &GE::PRICE_OF_TABLE_1_JUICE)
        .recommendedFrom(kUsual);
// Names the cake maker's key, as the juice price row does with the juicer's.
constexpr Table1OfferRow kCakePrice =
    coinsOffer(GC::upgradeTable1CakeMaker, {700, 1100}, {2, 2}, &GE::PRICE_OF_TABLE_1_CAKE)
        .recommendedFrom(kUsual);

}  // namespace

// The rows have static storage and are constant-initialised, so the reference given to the base
// stays valid for the whole run and is ready however early an offer is constructed.
Table1_SteakUpgrade::Table1_SteakUpgrade() : Table1_PictureUpgrades(kSteak) {}
Table1_RibsUpgrade::Table1_RibsUpgrade() : Table1_PictureUpgrades(kRibs) {}
Table1_Salad_LettuceUpgrade::Table1_Salad_LettuceUpgrade() : Table1_PictureUpgrades(kLettuce) {}
Table1_Ribs_Corns_Upgrade::Table1_Ribs_Corns_Upgrade() : Table1_PictureUpgrades(kCorn) {}
Table1_Sauce_RedUpgrade::Table1_Sauce_RedUpgrade() : Table1_PictureUpgrades(kRedSauce) {}
Table1_Sauce_BrownUpgrade::Table1_Sauce_BrownUpgrade() : Table1_PictureUpgrades(kBrownSauce) {}
// The base class has to match the row: rows with an order picture go to Table1_PictureUpgrades,
// which supplies the picture list, and rows without one, like this, go to the plain base.
Table1_Steak_StoveUpgrade::Table1_Steak_StoveUpgrade() : Table1_Upgrades(kSteakStove) {}
Table1_Ribs_StoveUpgrade::Table1_Ribs_StoveUpgrade() : Table1_Upgrades(kRibsStove) {}
Table1_Steak_PlatesUpgrade::Table1_Steak_PlatesUpgrade() : Table1_Upgrades(kSteakPlates) {}
Table1_Ribs_PlatesUpgrade::Table1_Ribs_PlatesUpgrade() : Table1_Upgrades(kRibsPlates) {}
Table1_Juicer_MachineUpgrade::Table1_Juicer_MachineUpgrade() : Table1_PictureUpgrades(kJuicer) {}
Table1_Cake_MakerUpgrade::Table1_Cake_MakerUpgrade() : Table1_PictureUpgrades(kCakeMaker) {}
Table1_Glass_CoinsUpgrade::Table1_Glass_CoinsUpgrade() : Table1_Upgrades(kJuicePrice) {}
Table1_Cake_CoinsUpgrade::Table1_Cake_CoinsUpgrade() : Table1_Upgrades(kCakePrice) {}

// The picture for `level` comes from the juice list and is delivered by calling
// changeGlassUpgradeImages on the linked price offer, which then shows it for itself and for its
// steps.
void Table1_Juicer_MachineUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedGlassImages, level, upgradedGlass), glassCoinsUpgrade,
           &Table1_Glass_CoinsUpgrade::changeGlassUpgradeImages);
}

// Same path as the juicer's, with the cake list and the cake price offer. Here upgradedGlass holds
// the cake picture, despite its name.
void Table1_Cake_MakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedCakeImages, level, upgradedGlass), cakeCoinsUpgrade,
           &Table1_Cake_CoinsUpgrade::changeCakeUpgradeImages);
}
