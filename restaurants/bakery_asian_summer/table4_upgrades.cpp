/*
 * Holds the bakery's upgrade offers as constant rows and gives each offer class its row. A row
 * starts from a helper for its kind (price, coins, stove, plate or machine), which takes the
 * stored level's key, two prices and, except for plates, two effects with the economy entries they
 * act on; chained calls then add the opening level and the recommendation. The constructors pass
 * the row to Table4_Upgrades, which does the shared work. Only the ice cream machine and the
 * brownies oven add code, to pass a new product picture on to the offer that shows it.
 */
#include "restaurants/bakery_asian_summer/table4_upgrades.h"

#include "data/economy_tables.h"
#include "data/game_constants.h"

namespace {

using GC = GameConstants;
using T4 = GameEconomy::Table4Economy;

// One number for each of the two upgrade steps, in the same order as the prices. The wafer stove,
// the wafer plates and the ice cream machine carry pairs of their own, so a change here does not
// reach them.
constexpr std::array<int, 2> kRecommended = {115, 122};

// The bakery's offers: prices in coins, effects in coins or seconds.
constexpr OfferRow kWaferUpgrade =
    priceOffer(GC::upgradeTable4Wafer, {2500, 3700}, {4, 5}, &T4::PRICE_OF_TABLE_4_WAFER)
        .opensAt(81)
        .recommendedFrom(kRecommended);
// In a price offer the two lists run in parallel: the first step costs 2600 and is worth 4 coins,
// the second costs 3800 and is worth 5. The last argument ties the row to the economy entry of
// this product's price, so it has to change along with the key when a row is copied.
constexpr OfferRow kCakeUpgrade =
    priceOffer(GC::upgradeTable4Cake, {2600, 3800}, {4, 5}, &T4::PRICE_OF_TABLE_4_CAKE)
        .opensAt(81)
        .recommendedFrom(kRecommended);
// A stove offer acts on two times, cooking and burning. burnsStepPlus(2) makes the burning step
// two seconds larger than the cooking step, so 2 and 3 become 4 and 5. The stored level under this
// key also opens further cake ovens, each once the level reaches the oven's own unlockedNumber.
constexpr OfferRow kCakeBhattiUpgrade =
    stoveOffer(GC::unlockTable4CakeStove, {2300, 5000}, {2, 3}, &T4::COOKING_TIME_OF_TABLE_4_Cake,
               &T4::BURNING_TIME_OF_TABLE_4_Cake)
        .burnsStepPlus(2)
        .opensAt(81)
        .recommendedFrom(kRecommended);
// Class and row say CupCake, but the key and both times are the wafer stove's.
constexpr OfferRow kCupCakeStoveUpgrade =
    stoveOffer(GC::unlockTable4WaferStove, {3100, 4600}, {2, 3}, &T4::COOKING_TIME_OF_TABLE_4_WAFER,
               &T4::BURNING_TIME_OF_TABLE_4_WAFER)
        .burnsStepPlus(2)
        .opensAt(81)
        .recommendedFrom({100, 120});
// Plates have neither an effect list nor an economy entry: the stored level under the key is all
// that the purchase changes.
constexpr OfferRow kCakePlatesUpgrade =
    plateOffer(GC::unlockTable4CakePlates, {2800, 4200}).opensAt(81).recommendedFrom(kRecommended);
constexpr OfferRow kCupCakePlatesUpgrade =
    plateOffer(GC::unlockTable4WaferPlates, {2700, 4000}).opensAt(81).recommendedFrom({105, 125});
// A machine has a single timer, so there is one economy entry and no burning step, unlike the
// stoves.
constexpr OfferRow kIceCreamMachineUpgrade =
    machineOffer(GC::upgradeTable4_IceCreamMaker, {3250, 4950}, {2, 3},
                 &T4::TIMER_OF_TABLE_4_ICE_CREAM_MAKER)
        .opensAt(81)
        .recommendedFrom({106, 126});
constexpr OfferRow kIceCreamUpgrade = coinsOffer(GC::upgradeTable4_IceCreamMaker, {3000, 4500},
                                                 {5, 5}, &T4::PRICE_OF_TABLE_4_ICECREAM)
                                          .opensAt(81)
                                          .recommendedFrom(kRecommended);
// Opens at 98, the level that also gates the brownies hints T4_C1 and T4_C1_CLICK.
constexpr OfferRow kBrowniesOvenUpgrade = machineOffer(GC::upgradeTable4BrowniesOven, {3200, 4750},
                                                       {2, 3}, &T4::TIMER_OF_TABLE_4_BROWNIES_MAKER)
                                              .opensAt(98)
                                              .recommendedFrom(kRecommended);
constexpr OfferRow kBrowniesUpgrade =
    coinsOffer(GC::upgradeTable4WaferCookies, {3200, 4700}, {5, 5}, &T4::PRICE_OF_TABLE_4_BROWNIES)
        .opensAt(98)
        .recommendedFrom(kRecommended);
// Both steps are worth the same 4 coins, although the second costs 1500 more. The opening level,
// 99, is that of the pastries hint T4_E1.
constexpr OfferRow kPestriesUpgrade =
    priceOffer(GC::upgradeTable4Pestries, {2700, 4200}, {4, 4}, &T4::PRICE_OF_TABLE_4_PASTRIES)
        .opensAt(99)
        .recommendedFrom(kRecommended);
// From here on the rows are toppings, in rising order of opening level and alternating between
// wafer and cake. This one opens at 102, the gate of the tutorial dish that introduces it, T4_A2;
// moving one number without the other would part the offer from its lesson.
constexpr OfferRow kWaferChoclateUpgrade =
    priceOffer(GC::upgradeTable4WaferChoculateCream, {2100, 3400}, {3, 5},
               &T4::PRICE_OF_TABLE_4_WAFER_CHOCULATE_CREAM)
        .opensAt(102)
        .recommendedFrom(kRecommended);
// Opens with the chocolate cake lesson, T4_B2, at 104.
constexpr OfferRow kCakeChoclateUpgrade =
    priceOffer(GC::upgradeTable4CakeChoculateCream, {2200, 3350}, {3, 5},
               &T4::PRICE_OF_TABLE_4_CAKE_CHOCULATE_CREAM)
        .opensAt(104)
        .recommendedFrom(kRecommended);
constexpr OfferRow kWaferMangoFlavourUpgrade =
    priceOffer(GC::upgradeTable4WaferMango, {2150, 3350}, {3, 5}, &T4::PRICE_OF_TABLE_4_WAFERMANGO)
        .opensAt(106)
        .recommendedFrom(kRecommended);
constexpr OfferRow kCakeStrawberyFlavourUpgrade =
    priceOffer(GC::upgradeTable4CakeStrawberryCream, {2250, 3400}, {3, 5},
               &T4::PRICE_OF_TABLE_4_CAKE_STRABERRY_CREAM)
        .opensAt(108)
        .recommendedFrom(kRecommended);
// Opens at 110 with T4_A4, the wafer-and-cream dish.
constexpr OfferRow kWaferCreamFlavourUpgrade =
    priceOffer(GC::upgradeTable4Wafer_Cream, {2200, 3300}, {3, 5},
               &T4::PRICE_OF_TABLE_4_WAFER_CREAM)
        .opensAt(110)
        .recommendedFrom(kRecommended);
// The cream meant here is the mango cream, as the key and the price entry show.
constexpr OfferRow kCakeCreamUpgrade = priceOffer(GC::upgradeTable4CakeMangoCream, {2300, 3450},
                                                  {3, 5}, &T4::PRICE_OF_TABLE_4_CAKE_MANGO_CREAM)
                                           .opensAt(112)
                                           .recommendedFrom(kRecommended);
// Opens at 114, the gate of both cookie dishes, T4_A5 and T4_A8.
constexpr OfferRow kCupCakeCookiesUpgrade = priceOffer(GC::upgradeTable4WaferCookies, {2250, 3350},
                                                       {3, 5}, &T4::PRICE_OF_TABLE_4_WAFER_COOKIES)
                                                .opensAt(114)
                                                .recommendedFrom(kRecommended);
// Opens at 115, which is also the first number of kRecommended, so the first step is recommended
// from the moment the offer appears.
constexpr OfferRow kCakeBarriesUpgrade = priceOffer(GC::upgradeTable4CakeBerries, {2350, 3500},
                                                    {3, 5}, &T4::PRICE_OF_TABLE_4_CAKE_BERRIES)
                                             .opensAt(115)
                                             .recommendedFrom(kRecommended);
// By its opening at 117 the first recommended level, 115, has already passed; only 122 still lies
// ahead.
constexpr OfferRow kWaferStrawberyUpgrade =
    priceOffer(GC::upgradeTable4WaferStrawberry, {2300, 3400}, {3, 5},
               &T4::PRICE_OF_TABLE_4_WAFERSTRAWBERRY)
        .opensAt(117)
        .recommendedFrom(kRecommended);
constexpr OfferRow kCakeStraberyUpgrade = priceOffer(GC::upgradeTable4CakeStrawberry, {2400, 3550},
                                                     {3, 5}, &T4::PRICE_OF_TABLE_4_CAKESTRAWBERRY)
                                              .opensAt(119)
                                              .recommendedFrom(kRecommended);
constexpr OfferRow kWaferCherryUpgrade = priceOffer(GC::upgradeTable4WaferCherries, {2350, 3500},
                                                    {3, 5}, &T4::PRICE_OF_TABLE_4_WAFER_CHRRIES)
                                             .opensAt(121)
                                             .recommendedFrom(kRecommended);
// Opening at 123 puts this offer past both recommended levels, 115 and 122, from the start.
constexpr OfferRow kCakePineAppleUpgrade = priceOffer(GC::upgradeTable4CakePineApple, {2450, 3600},
                                                      {3, 5}, &T4::PRICE_OF_TABLE_4_CAKE_PINE_APPLE)
                                               .opensAt(123)
                                               .recommendedFrom(kRecommended);

}  // namespace

// The constructors only choose a row. All rows have the same type, so the compiler cannot notice a
// class that is given its neighbour's row; check the pair by hand when adding one. Being
// constexpr, the rows are ready even for an object built during static initialization.
Table4_WaferUpgrade::Table4_WaferUpgrade() : Table4_Upgrades(kWaferUpgrade) {}
Table4_CakeUpgrade::Table4_CakeUpgrade() : Table4_Upgrades(kCakeUpgrade) {}
Table4_Cake_BhattiUpgrade::Table4_Cake_BhattiUpgrade() : Table4_Upgrades(kCakeBhattiUpgrade) {}
Table4_CupCake_StoveUpgrade::Table4_CupCake_StoveUpgrade()
    : Table4_Upgrades(kCupCakeStoveUpgrade) {}
Table4_Cake_PlatesUpgrade::Table4_Cake_PlatesUpgrade() : Table4_Upgrades(kCakePlatesUpgrade) {}
Table4_CupCake_PlatesUpgrade::Table4_CupCake_PlatesUpgrade()
    : Table4_Upgrades(kCupCakePlatesUpgrade) {}
Table4_IceCreamMachineUpgrade::Table4_IceCreamMachineUpgrade()
    : Table4_Upgrades(kIceCreamMachineUpgrade) {}
Table4_IceCream_Upgrade::Table4_IceCream_Upgrade() : Table4_Upgrades(kIceCreamUpgrade) {}
Table4_BrowniesOvenUpgrade::Table4_BrowniesOvenUpgrade() : Table4_Upgrades(kBrowniesOvenUpgrade) {}
Table4_BrowniesUpgrade::Table4_BrowniesUpgrade() : Table4_Upgrades(kBrowniesUpgrade) {}
Table4_PestriesUpgrade::Table4_PestriesUpgrade() : Table4_Upgrades(kPestriesUpgrade) {}
Table4_WaferChoclateUpgrade::Table4_WaferChoclateUpgrade()
    : Table4_Upgrades(kWaferChoclateUpgrade) {}
Table4_CakeChoclateUpgrade::Table4_CakeChoclateUpgrade() : Table4_Upgrades(kCakeChoclateUpgrade) {}
Table4_WaferMangoFlavourUpgrade::Table4_WaferMangoFlavourUpgrade()
    : Table4_Upgrades(kWaferMangoFlavourUpgrade) {}
Table4_CakeStrawberyFlavourUpgrade::Table4_CakeStrawberyFlavourUpgrade()
    : Table4_Upgrades(kCakeStrawberyFlavourUpgrade) {}
Table4_WaferCreamFlavourUpgrade::Table4_WaferCreamFlavourUpgrade()
    : Table4_Upgrades(kWaferCreamFlavourUpgrade) {}
Table4_CakeCreamUpgrade::Table4_CakeCreamUpgrade() : Table4_Upgrades(kCakeCreamUpgrade) {}
Table4_CupCakeCookiesUpgrade::Table4_CupCakeCookiesUpgrade()
    : Table4_Upgrades(kCupCakeCookiesUpgrade) {}
Table4_CakeBarriesUpgrade::Table4_CakeBarriesUpgrade() : Table4_Upgrades(kCakeBarriesUpgrade) {}
Table4_WaferStrawberyUpgrade::Table4_WaferStrawberyUpgrade()
    : Table4_Upgrades(kWaferStrawberyUpgrade) {}
Table4_CakeStraberyUpgrade::Table4_CakeStraberyUpgrade() : Table4_Upgrades(kCakeStraberyUpgrade) {}
Table4_WaferCherryUpgrade::Table4_WaferCherryUpgrade() : Table4_Upgrades(kWaferCherryUpgrade) {}
Table4_CakePineAppleUpgrade::Table4_CakePineAppleUpgrade()
    : Table4_Upgrades(kCakePineAppleUpgrade) {}

// The machine's offer holds the product's pictures, but the ice cream offer displays them. The
// picture for the level is chosen from upgradedCofeeImages and handed over through the named
// method of that other offer; despite the Cofee names, the receiver is the ice cream offer.
void Table4_IceCreamMachineUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedCofeeImages, level, upgradeCofee), table4IceCreamUpgrade,
           &Table4_IceCream_Upgrade::changeCofeeUpgradeImages);
}

// The same hand-over from the oven to the brownies offer, here through members named after
// cookies. The method passed must belong to the class of the receiving offer, so the two arguments
// change together.
void Table4_BrowniesOvenUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedCookiesImages, level, upgradeCookies), table4BrowniesUpgrade,
           &Table4_BrowniesUpgrade::changeCookiesUpgradeImages);
}
