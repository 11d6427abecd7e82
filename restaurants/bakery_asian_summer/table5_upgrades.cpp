/*
 * Describes the restaurant's upgrade offers as compile-time rows and ties each offer class to its
 * row. The helpers fill in a row's key, costs, effect, opening level and recommended levels; the
 * constructors pass it to Table5_Upgrades, and the shared offer code does the rest. The rows have
 * static storage, so a reference to one stays valid as long as the program runs. Behaviour is
 * added here in two places: the ice-cup offer keeps itself complete, and three machine offers pass
 * a picture on to their product's offer.
 */
#include "restaurants/bakery_asian_summer/table5_upgrades.h"

#include <array>

#include "data/game_constants.h"
#include "data/game_economy.h"

namespace {

using GC = GameConstants;
using E = GameEconomy;

// The first number goes with the first upgrade step, the second with the second. Rows built by
// price() get these levels; the other rows must call recommendedFrom themselves.
constexpr std::array<int, 2> kUsual = {145, 155};

// Builds a product price row. The arrays run in parallel by step: for rice, the first step costs
// 2500 coins and carries 5, the second costs 4800 and carries 6. The opening level is a required
// argument, so a price row cannot leave it out.
constexpr OfferRow price(std::string_view key, std::array<int, 2> coins, std::array<int, 2> plus,
                         const StoredInt GameEconomy::*value, int opensAt) {
  return priceOffer(key, coins, plus, value).opensAt(opensAt).recommendedFrom(kUsual);
}

// Prices in coins, times in seconds; each row opens as the player reaches the level it shows.
constexpr OfferRow kRice =
    price(GC::upgradeTable5Rice1, {2500, 4800}, {5, 6}, &E::PRICE_OF_TABLE_5_RICE1, 116);
// The key, the price field and the class using this row say chicken, while the pan and plate rows
// mix both words. Search for both when changing this product.
constexpr OfferRow kCuttlefish =
    price(GC::upgradeTable5Chicken, {2500, 4850}, {4, 5}, &E::PRICE_OF_TABLE_5_CHICKEN, 116);
// A stove row drives two timers. The {2, 3} comes off the cooking time, and burnsStepPlus(2) makes
// the burning steps 4 and 5 seconds, so a faster stove also leaves more time to take the food off.
constexpr OfferRow kRiceStoves =
    stoveOffer(GC::unlockTable5Rice1Stove, {2600, 4800}, {2, 3},
               &E::TIMER_OF_COOKING_TABLE_5_RICE1_STOVE, &E::TIMER_OF_BURNING_TABLE_5_RICE1_STOVE)
        .burnsStepPlus(2)
        .opensAt(116)
        .recommendedFrom({137, 161});
constexpr OfferRow kPans = stoveOffer(GC::unlockTable5ChickenStove, {2650, 4950}, {2, 3},
                                      &E::TIMER_OF_COOKING_TABLE_5_CUTTLEFISH_STOVE,
                                      &E::TIMER_OF_BURNING_TABLE_5_CUTTLE_FISH_STOVE)
                               .burnsStepPlus(2)
                               .opensAt(116)
                               .recommendedFrom({135, 155});
// Plate rows name no GameEconomy field: the step changes how many plates are in use, not a price
// or a time.
constexpr OfferRow kRicePlates =
    plateOffer(GC::unlockTable5RicePlates, {2300, 4400}).opensAt(116).recommendedFrom({139, 152});
constexpr OfferRow kCuttlefishPlates = plateOffer(GC::unlockTable5CuttleFishPlates, {2250, 4350})
                                           .opensAt(116)
                                           .recommendedFrom({152, 162});
// Read by nothing: the cups follow the ice crusher's level.
constexpr OfferRow kIceCups = plateOffer(GC::unlockTable5IceCup, {1900, 3550}).opensAt(116);
// A machine row has one timer, with no burning time beside it. The class using this row also hands
// the ice picture to the offer built from kIce.
constexpr OfferRow kIceMaker =
    machineOffer(GC::upgradeTable5IceMaker, {2700, 5000}, {2, 3}, &E::TIMER_OF_TABLE_5_ICE_MAKER)
        .opensAt(116)
        .recommendedFrom(kUsual);
// Has its own key, apart from the ice maker's, so the price and the machine are upgraded
// separately.
constexpr OfferRow kIce =
    price(GC::upgradeTable5Ice, {2450, 4850}, {5, 6}, &E::PRICE_OF_TABLE_5_ICE, 116);
// kCoconut below is built from this same key, so a change to the key has to be made in both rows.
constexpr OfferRow kCoconutMaker = machineOffer(GC::upgradeTable5CoconutMaker, {2650, 5150}, {2, 3},
                                                &E::TIMER_OF_TABLE_5_COCONUT_MAKER)
                                       .opensAt(116)
                                       .recommendedFrom({140, 155});
// The only coins offer kept under "COINS_UPGRADED_" + its machine's key.
constexpr OfferRow kCoconut =
    coinsOffer(GC::upgradeTable5CoconutMaker, {2050, 4950}, {5, 5}, &E::PRICE_OF_TABLE_5_COCONUT)
        .opensAt(116)
        .recommendedFrom(kUsual);
constexpr OfferRow kRedSyrup =
    price(GC::upgradeTable5RedFlavour, {2200, 4000}, {2, 2}, &E::PRICE_OF_TABLE_5_RED_FLAVOUR, 116);
// From here on, ingredients open two levels apart, from crab at 133 to chilli at 155. The
// tutorial's step caps follow these levels, so moving one means changing table5_tutorial.cpp too.
constexpr OfferRow kCrab =
    price(GC::upgradeTable5Crabs, {2000, 3800}, {3, 4}, &E::PRICE_OF_TABLE_5_CRABS, 133);
constexpr OfferRow kRedSauce =
    price(GC::upgradeTable5RedSauce, {2100, 3900}, {2, 2}, &E::PRICE_OF_TABLE_5_RED_SAUCE, 135);
constexpr OfferRow kPurpleSyrup = price(GC::upgradeTable5PurpleFlavour, {2100, 3950}, {2, 2},
                                        &E::PRICE_OF_TABLE_5_PURPLE_FLAVOUR, 137);
// Opens at 139 together with kSushi, so the roller and the product it makes reach the shop on the
// same level.
constexpr OfferRow kSushiRoller =
    machineOffer(GC::upgradeTable5RiceMaker, {2250, 4150}, {2, 3}, &E::TIMER_OF_TABLE_5_SUSHI_MAKER)
        .opensAt(139)
        .recommendedFrom({135, 150});
constexpr OfferRow kSushi =
    price(GC::upgradeTable5SushiAdon, {2400, 4750}, {4, 4}, &E::PRICE_OF_TABLE_5_SUSHI_ADON, 139);
constexpr OfferRow kWhiteSauce =
    price(GC::upgradeTable5WhiteSauce, {2200, 3900}, {2, 2}, &E::PRICE_OF_TABLE_5_WHITE_SAUCE, 141);
constexpr OfferRow kBanana =
    price(GC::upgradeTable5Banana, {2000, 3850}, {2, 2}, &E::PRICE_OF_TABLE_5_BANANA, 143);
constexpr OfferRow kMussels =
    price(GC::upgradeTable5Mussels, {2100, 3900}, {3, 4}, &E::PRICE_OF_TABLE_5_MUSSELS, 145);
constexpr OfferRow kBerries =
    price(GC::upgradeTable5Berries, {2050, 3950}, {2, 2}, &E::PRICE_OF_TABLE_5_BERRIES, 147);
// Shares its opening level, 149, with kLemon, as the sushi pair does with 139.
constexpr OfferRow kLemonSlicer = machineOffer(GC::upgradeTable5LemonMaker, {2300, 4500}, {2, 3},
                                               &E::TIMER_OF_TABLE_5_LEMON_MAKER)
                                      .opensAt(149)
                                      .recommendedFrom({138, 153});
constexpr OfferRow kLemon =
    price(GC::upgradeTable5Lemon, {2350, 4700}, {4, 4}, &E::PRICE_OF_TABLE_5_LEMON, 149);
constexpr OfferRow kShrimps =
    price(GC::upgradeTable5Shrimps, {2150, 3850}, {3, 4}, &E::PRICE_OF_TABLE_5_SHRIMPS, 151);
constexpr OfferRow kStrawberry =
    price(GC::upgradeTable5Strabery, {2150, 3800}, {2, 2}, &E::PRICE_OF_TABLE_5_STRABERY, 153);
constexpr OfferRow kChilli =
    price(GC::upgradeTable5Chilli, {2200, 4000}, {3, 4}, &E::PRICE_OF_TABLE_5_CHILLI, 155);

}  // namespace

// Rows all have one type, so a constructor given the wrong row still compiles. Check the pairing
// by hand, as some names differ: Table5_RiceMakerUpgrade takes kSushiRoller.
Table5_RiceUpgrade::Table5_RiceUpgrade() : Table5_Upgrades(kRice) {}
Table5_ChickenUpgrade::Table5_ChickenUpgrade() : Table5_Upgrades(kCuttlefish) {}
Table5_Rice_Stove_Upgrade::Table5_Rice_Stove_Upgrade() : Table5_Upgrades(kRiceStoves) {}
Table5_Chicken_Stove_Upgrade::Table5_Chicken_Stove_Upgrade() : Table5_Upgrades(kPans) {}
Table5_Rice_PlatesUpgrade::Table5_Rice_PlatesUpgrade() : Table5_Upgrades(kRicePlates) {}
Table5_Chicken_PlatesUpgrade::Table5_Chicken_PlatesUpgrade() : Table5_Upgrades(kCuttlefishPlates) {}
// Needs a row although it sells nothing, because the base class can only be constructed from one.
Table5_Ice_CupUpgrade::Table5_Ice_CupUpgrade() : Table5_Upgrades(kIceCups) {}
Table5_IceMakerUpgrade::Table5_IceMakerUpgrade() : Table5_Upgrades(kIceMaker) {}
Table5_IceUpgrade::Table5_IceUpgrade() : Table5_Upgrades(kIce) {}
Table5_CoconutMakerUpgrade::Table5_CoconutMakerUpgrade() : Table5_Upgrades(kCoconutMaker) {}
Table5_Coconut_Upgrade::Table5_Coconut_Upgrade() : Table5_Upgrades(kCoconut) {}
Table5_RedFlavourUpgrade::Table5_RedFlavourUpgrade() : Table5_Upgrades(kRedSyrup) {}
Table5_CrabUpgrade::Table5_CrabUpgrade() : Table5_Upgrades(kCrab) {}
Table5_RedSauceUpgrade::Table5_RedSauceUpgrade() : Table5_Upgrades(kRedSauce) {}
Table5_PurpleFlavourUpgrade::Table5_PurpleFlavourUpgrade() : Table5_Upgrades(kPurpleSyrup) {}
Table5_RiceMakerUpgrade::Table5_RiceMakerUpgrade() : Table5_Upgrades(kSushiRoller) {}
Table5_SushiAdonUpgrade::Table5_SushiAdonUpgrade() : Table5_Upgrades(kSushi) {}
Table5_WhiteSauceUpgrade::Table5_WhiteSauceUpgrade() : Table5_Upgrades(kWhiteSauce) {}
Table5_BananaUpgrade::Table5_BananaUpgrade() : Table5_Upgrades(kBanana) {}
Table5_MusselsUpgrade::Table5_MusselsUpgrade() : Table5_Upgrades(kMussels) {}
Table5_BerryUpgrade::Table5_BerryUpgrade() : Table5_Upgrades(kBerries) {}
Table5_LemonMakerUpgrade::Table5_LemonMakerUpgrade() : Table5_Upgrades(kLemonSlicer) {}
Table5_LemonUpgrade::Table5_LemonUpgrade() : Table5_Upgrades(kLemon) {}
Table5_ShrimpsUpgrade::Table5_ShrimpsUpgrade() : Table5_Upgrades(kShrimps) {}
Table5_StraberyUpgrade::Table5_StraberyUpgrade() : Table5_Upgrades(kStrawberry) {}
Table5_ChilliUpgrade::Table5_ChilliUpgrade() : Table5_Upgrades(kChilli) {}

// Does not call the base start(). Adding that call would bring back the set-up this offer leaves
// out.
void Table5_Ice_CupUpgrade::start() {
  isUpgradedComplete = true;
}

// The argument is ignored: even false leaves the offer complete, so a status refresh cannot reopen
// it.
void Table5_Ice_CupUpgrade::changeStatusOfUpgradeItem(bool /*status*/) {
  isUpgradedComplete = true;
}

// Picks the picture for the level and passes it to the ice offer, whose changeIceUpgradeImages
// re-skins it. The link runs one way: the ice offer knows nothing of its machine.
void Table5_IceMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedIceImages, level, upgradeIceSprite), table5IceUpgrade,
           &Table5_IceUpgrade::changeIceUpgradeImages);
}

void Table5_CoconutMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedCoconutImages, level, upgradeCoconut), table5CoconutUpgrade,
           &Table5_Coconut_Upgrade::changeCoconutUpgradeImages);
}

// A further machine of this kind needs this override and a product declared with a re-skin method.
// The sushi roller has neither, so it hands no picture to the sushi offer.
void Table5_LemonMakerUpgrade::pushProductPicture(int level) {
  pushInto(productPicture(upgradedLemonImages, level, upgradeLemon), table5LemonUpgrade,
           &Table5_LemonUpgrade::changeLemonUpgradeImages);
}
