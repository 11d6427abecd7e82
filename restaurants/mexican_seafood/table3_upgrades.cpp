/*
 * Describes the restaurant's upgrade offers as constant rows and ties each offer class to its row
 * through its constructor. The purchase logic itself lives in the base class, which reads the row.
 * What is added here is about pictures: the machine offers hand their product's picture on to the
 * matching price offer, and three offers also update the recipe book after a purchase. Those three
 * take the step first, then let the base class handle the purchase, then set the picture.
 */
#include "restaurants/mexican_seafood/table3_upgrades.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"

namespace {

using GC = GameConstants;
using E = GameEconomy::Table3GameEconomy;

// Levels from which the first and second step are recommended. Rows name one of these three pairs
// explicitly.
constexpr std::array<int, 2> kUsual = {75, 85};
// This name and the next also exist as object indices in the tutorial's source file. The unnamed
// namespaces keep them apart, so the two files cannot share one translation unit as they stand.
constexpr std::array<int, 2> kIceCreamMachine = {63, 70};
constexpr std::array<int, 2> kSkewerMachine = {70, 80};

// Restaurant 3's offers. Prices in coins, times in seconds; opens(above, shown): open while
// "LevelNumber" is above `above`, otherwise locked showing `shown`.
constexpr OfferRow kUpgradeTable3Crab =
    priceOffer(GC::UpgradeTable3_Crab, {1800, 2700}, {5, 7}, &E::PRICE_OF_TABLE_3_CRAB)
        .opens(39, 41)
        .recommendedFrom(kUsual);
// The extra 2 is added to each step's own seconds for the burning time: steps of 2 and 3 seconds
// lengthen it by 4 and 5. The row holds the addresses of the two timers, not their values.
constexpr OfferRow kTable3CrabStoveUpgrade =
    stoveOffer(GC::unlockTable3CrabStove, {2000, 2850}, {2, 3},
               &E::TIMER_OF_COOKING_TABLE_3_CRAB_STOVE, &E::TIMER_OF_BURNING_TABLE_3_CRAB_STOVE)
        .burnsStepPlus(2)
        .opens(39, 41)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3CrabPlatesUpgrade =
    plateOffer(GC::unlockTable3CrabPlates, {1850, 2800}).opens(39, 41).recommendedFrom(kUsual);
// In every row the level shown is two above the first argument. With 61 and 63 the offer is locked
// while the stored level is 61 and opens at 62, when level 63 becomes playable. 63 is also the cap
// of this sauce's tutorial step, T3_A2.
constexpr OfferRow kTable3LemonSauceUpgrade =
    priceOffer(GC::UpgradeTable3_LemonSauce, {1800, 2700}, {3, 4}, &E::PRICE_OF_TABLE_3_LEMON_SAUCE)
        .opens(61, 63)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3GarlicSauceUpgrade =
    priceOffer(GC::UpgradeTable3_GarlicSauce, {1800, 2800}, {4, 5},
               &E::PRICE_OF_Table3_Crab_GarlicSauce)
        .opens(68, 70)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3OctopusUpgrades =
    priceOffer(GC::UpgradeTable3_Octopus_, {1800, 2850}, {3, 4}, &E::PRICE_OF_TABLE3_OCTOPUS)
        .opens(56, 58)
        .recommendedFrom(kUsual);
// Both steps are worth 1 second, so each adds 1 + 2 = 3 seconds to the burning time.
constexpr OfferRow kTable3OctopusStoveUpgrade =
    stoveOffer(GC::unlockTable3OctopusStoves, {2200, 3200}, {1, 1},
               &E::TIMER_OF_COOKING_TABLE_3_OCTOPUS_STOVE,
               &E::TIMER_OF_BURNING_TABLE_3_OCTOPUS_STOVE)
        .burnsStepPlus(2)
        .opens(56, 58)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3OctopusPlatesUpgrade =
    plateOffer(GC::unlockTable3OctopusPlates, {1900, 2950}).opens(56, 58).recommendedFrom(kUsual);
// Opens together with the octopus, its stove and its plates, because the first octopus dish
// taught, T3_B1, already uses the salad tray.
constexpr OfferRow kTable3OctopusSaladUpgrade =
    priceOffer(GC::UpgradeTable3_OctopusSalad, {1900, 2750}, {4, 8},
               &E::PRICE_OF_TABLE_3_OCTOPUS_SALAD)
        .opens(56, 58)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3OctopusPotatoUpgrade =
    priceOffer(GC::upgradeTable3_OctopusPotato, {1800, 2900}, {4, 6},
               &E::PRICE_OF_TABLE_3_OCTOPUS_POTATO)
        .opens(66, 68)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3OctopusLemonUpgrade =
    priceOffer(GC::UpgradeTable3_OctopusLemon, {1750, 2850}, {4, 6},
               &E::PRICE_OF_TABLE3_OCTOPUS_LEMON)
        .opens(76, 78)
        .recommendedFrom(kUsual);
// The machine row and the coins row below it share one key. The kind of offer keeps their stored
// steps apart, so the key has to be changed in both rows or in neither.
constexpr OfferRow kTable3SkewerMakerUpgrade =
    machineOffer(GC::upgradeTable3_Skewer, {2050, 3000}, {2, 3}, &E::TIMER_OF_TABLE_3_SKEWER)
        .opens(58, 60)
        .recommendedFrom(kSkewerMachine);
constexpr OfferRow kTable3SkewerCoinsUpgrade =
    coinsOffer(GC::upgradeTable3_Skewer, {2000, 2800}, {5, 7}, &E::PRICE_OF_TABLE_3_SKEWER)
        .opens(58, 60)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3SkewerPlatesUpgrade =
    plateOffer(GC::unlockTable3SkewerPlates, {1900, 2850}).opens(58, 60).recommendedFrom(kUsual);
constexpr OfferRow kTable3SkewerTomatoUpgrade =
    priceOffer(GC::upgradeTable3_SkewerTomato, {1650, 2900}, {3, 4},
               &E::PRICE_OF_TABLE_3_SKEWER_TOMATO)
        .opens(62, 64)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3SkewerOnionUpgrade =
    priceOffer(GC::upgradeTable3_SkewerOnion, {1700, 2800}, {4, 5},
               &E::PRICE_OF_TABLE3_SKEWER_ONION)
        .opens(70, 72)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3SkewerCucumberUpgrade =
    priceOffer(GC::upgradeTable3_SkewerCucumber, {1850, 2850}, {4, 5},
               &E::PRICE_OF_TABLE3_SKEWER_CUCUMBER)
        .opens(74, 76)
        .recommendedFrom(kUsual);
// Recommended from levels 63 and 70, ahead of the price row for the same product, which waits for
// 75 and 85.
constexpr OfferRow kTable3IceCreamMakerUpgrade =
    machineOffer(GC::upgradeTable3IceCreamMaker, {2100, 2950}, {2, 3},
                 &E::TIMER_OF_TABLE_3_ICE_CREAM_MAKER)
        .opens(59, 61)
        .recommendedFrom(kIceCreamMachine);
constexpr OfferRow kTable3IceCreamCoinsUpgrade =
    coinsOffer(GC::upgradeTable3IceCreamMaker, {1950, 2800}, {5, 7}, &E::PRICE_OF_TABLE_3_ICE_CREAM)
        .opens(59, 61)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3BiscuitsUpgrade =
    priceOffer(GC::upgradeTable3_IceCreamBiscuits, {1850, 2850}, {3, 4},
               &E::PRICE_OF_TABLE3_ICECREA_BISCUITS)
        .opens(64, 66)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3CreamUpgrade = priceOffer(GC::upgradeTable3_IceCreamCram, {1300, 2950},
                                                    {4, 5}, &E::PRICE_OF_TABLE_3_ICECREAM_CREAM)
                                             .opens(72, 74)
                                             .recommendedFrom(kUsual);
constexpr OfferRow kTable3CheeryUpgrade = priceOffer(GC::upgradeTable3_IceCreamBerry, {1850, 2850},
                                                     {4, 5}, &E::PRICE_OF_TABLE3_ICECREAM_BERRY)
                                              .opens(78, 80)
                                              .recommendedFrom(kUsual);
// The one row that asks for its picture to be pushed at every level, so the juice price offer also
// gets a picture at level 0. The order picture named here is taken from the list that
// orderPictures() returns.
constexpr OfferRow kTable3JuicerMachineUpgrade =
    machineOffer(GC::upgradeTable3Juicer, {2200, 3100}, {2, 3}, &E::TIMER_OF_TABLE_3_JUICER)
        .pushesPictureAtEveryLevel()
        .withOrderPicture(&ProductsGame::table3juiceSprite)
        .opens(39, 41)
        .recommendedFrom(kUsual);
constexpr OfferRow kTable3GlassCoinsUpgrade =
    coinsOffer(GC::upgradeTable3Juicer, {2000, 3100}, {5, 7}, &E::PRICE_OF_TABLE_3_JUICE)
        .opens(39, 41)
        .recommendedFrom(kUsual);

}  // namespace

// Each constructor binds its class to a row. All rows have the same type, so a mixed-up pair would
// still compile and give an offer another offer's key and prices. The rows have static storage, so
// a reference to one stays valid for the whole run.
UpgradeTable3_Crab::UpgradeTable3_Crab() : Table3_Upgrades(kUpgradeTable3Crab) {}
Table3_Crab_StoveUpgrade::Table3_Crab_StoveUpgrade() : Table3_Upgrades(kTable3CrabStoveUpgrade) {}
Table3_Crab_PlatesUpgrade::Table3_Crab_PlatesUpgrade()
    : Table3_Upgrades(kTable3CrabPlatesUpgrade) {}
Table3_LemonSauce_Upgrade::Table3_LemonSauce_Upgrade()
    : Table3_Upgrades(kTable3LemonSauceUpgrade) {}
Table3_GarlicSauceUpgrade::Table3_GarlicSauceUpgrade()
    : Table3_Upgrades(kTable3GarlicSauceUpgrade) {}
Table3_Octopus_Upgrades::Table3_Octopus_Upgrades() : Table3_Upgrades(kTable3OctopusUpgrades) {}
Table3_Octopus_StoveUpgrade::Table3_Octopus_StoveUpgrade()
    : Table3_Upgrades(kTable3OctopusStoveUpgrade) {}
Table3_Octopus_PlatesUpgrade::Table3_Octopus_PlatesUpgrade()
    : Table3_Upgrades(kTable3OctopusPlatesUpgrade) {}
Table3_OctopusSalad_Upgrade::Table3_OctopusSalad_Upgrade()
    : Table3_Upgrades(kTable3OctopusSaladUpgrade) {}
Table3_OctopusPotato_Upgrade::Table3_OctopusPotato_Upgrade()
    : Table3_Upgrades(kTable3OctopusPotatoUpgrade) {}
Table3_OctopusLemon_Upgrade::Table3_OctopusLemon_Upgrade()
    : Table3_Upgrades(kTable3OctopusLemonUpgrade) {}
Table3_SkewerMaker_Upgrade::Table3_SkewerMaker_Upgrade()
    : Table3_Upgrades(kTable3SkewerMakerUpgrade) {}
Table3_Skewer_CoinsUpgrade::Table3_Skewer_CoinsUpgrade()
    : Table3_Upgrades(kTable3SkewerCoinsUpgrade) {}
Table3_Skewer_PlatesUpgrade::Table3_Skewer_PlatesUpgrade()
    : Table3_Upgrades(kTable3SkewerPlatesUpgrade) {}
Table3_SkewerTomato_Upgrade::Table3_SkewerTomato_Upgrade()
    : Table3_Upgrades(kTable3SkewerTomatoUpgrade) {}
Table3_SkewerOnion_Upgrade::Table3_SkewerOnion_Upgrade()
    : Table3_Upgrades(kTable3SkewerOnionUpgrade) {}
Table3_SkewerCucumber_Upgrade::Table3_SkewerCucumber_Upgrade()
    : Table3_Upgrades(kTable3SkewerCucumberUpgrade) {}
Table3_Ice_Cream_MakerUpgrade::Table3_Ice_Cream_MakerUpgrade()
    : Table3_Upgrades(kTable3IceCreamMakerUpgrade) {}
Table3_Ice_Cream_CoinsUpgrade::Table3_Ice_Cream_CoinsUpgrade()
    : Table3_Upgrades(kTable3IceCreamCoinsUpgrade) {}
Table3_BiscuitsUpgrade::Table3_BiscuitsUpgrade() : Table3_Upgrades(kTable3BiscuitsUpgrade) {}
Table3_Cream_Upgrade::Table3_Cream_Upgrade() : Table3_Upgrades(kTable3CreamUpgrade) {}
Table3_Cheery_Upgrade::Table3_Cheery_Upgrade() : Table3_Upgrades(kTable3CheeryUpgrade) {}
Table3_JuicerMachineUpgrade::Table3_JuicerMachineUpgrade()
    : Table3_Upgrades(kTable3JuicerMachineUpgrade) {}
Table3_Glass_CoinsUpgrade::Table3_Glass_CoinsUpgrade()
    : Table3_Upgrades(kTable3GlassCoinsUpgrade) {}

// The member pointer chooses which picture of the recipe book is replaced, so one method serves
// all three callers. Without a recipe book nothing happens. Step 1 takes upgradeImages[0] and step
// 2 takes upgradeImages[1].
void Table3_Upgrades::showBoughtStep(int step, std::string ProductsGame::*picture) {
  ProductsGame* book = ProductsGame::instance;
  if (!book) return;
  // The step just bought is 1 or 2, its picture entry step - 1: the entry after it would be one
  // past the offer's pictures.
  picture_lists::pick(book->*picture, upgradeImages, step - 1,
                      stations::who(*this) + " bought step");
}

// Chooses the cup picture for the machine's level and passes it to the ice-cream price offer,
// whose setter re-skins that offer. The machine's own picture is not touched here.
void Table3_Ice_Cream_MakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedCuposImages, level, upgradeIceCream), iceCreamCoinsUpgrade,
           &Table3_Ice_Cream_CoinsUpgrade::changeIceCreamUpgradeImages);
}

// The setter's name speaks of a cup, but it belongs to the skewer price offer and re-skins that
// one.
void Table3_SkewerMaker_Upgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedSkewerImages, level, upgradeSkewer), table_3_SkewerCoinsUpgrade,
           &Table3_Skewer_CoinsUpgrade::changeCupUpgradeImages);
}

// Same path for the juice. Because of the flag in its row this also runs for level 0, so the image
// list has to suit that level too.
void Table3_JuicerMachineUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedGlassImages, level, upgradedGlass), glassCoinsUpgrade,
           &Table3_Glass_CoinsUpgrade::changeGlassUpgradeImages);
}

// The count is read before the base call, since the purchase moves it on. With one machine in use
// the step is 1 and the first picture is taken; with two it is 2. The limit of 2 keeps a full
// count of 3 from indexing past the pictures.
void Table3_SkewerMaker_Upgrade::upgradeClickedItem() {
  const int step = std::min(unlockedNumber, 2);
  RestaurantOffer::upgradeClickedItem();
  showBoughtStep(step, &ProductsGame::table3SkewerSprite);
}

// Same order as for the skewer machine: step first, purchase second, picture last. Reading the
// count after the purchase would choose the picture of the following step.
void Table3_SkewerTomato_Upgrade::upgradeClickedItem() {
  const int step = std::min(unlockedNumber, 2);
  RestaurantOffer::upgradeClickedItem();
  showBoughtStep(step, &ProductsGame::table3SkewerTomatoSprite);
}

// The picture goes into the recipe book's berry entry, the name the book uses for this topping.
void Table3_Cheery_Upgrade::upgradeClickedItem() {
  const int step = std::min(unlockedNumber, 2);
  RestaurantOffer::upgradeClickedItem();
  showBoughtStep(step, &ProductsGame::table3BerrySprite);
}
