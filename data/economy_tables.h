#pragma once
// The static value tables nested in GameEconomy:
//   - per-item prices and cooking, burning and making times of restaurants 2, 3 and 4, of the
//     table C slots that the summer restaurant uses, and of the (unused) event table;
//   - the challenge counters and the daily-achievement flags and counters.
//
// Every entry is a property over the preference store with nothing cached: reading looks the key
// up (or gives the built-in default), writing stores the value given, replacing the old one.
// Callers that count up read, add and write back.
//
// Saved games are read back under these keys, so they stay exactly as they have always been,
// including the odd ones: many of restaurant 3's keys still carry the dish names of an older menu,
// and the wafer and wafer-cream prices of restaurant 4 share one key (and therefore one value once
// either is written).
//
// This header completes the classes that GameEconomy declares; either header may be included
// first.
#include <string_view>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"

// Restaurant 2 (Mexican).
struct GameEconomy::Table2Economy {
  Table2Economy() = delete;

  static constexpr StoredInt PRICE_OF_TABLE_2_MIX_SALAD{GameConstants::priceOfTable2MixSalad, 2};
  static constexpr StoredInt PRICE_OF_TABLE_2_RANHA_VAGGO_SALAD{
      GameConstants::priceOfTable2RanhaVaggoSalad, 4};
  static constexpr StoredInt PRICE_OF_TABLE_2_GUACAMOLE{GameConstants::priceofTable2Guacamole, 4};
  static constexpr StoredInt PRICE_OF_TABLE_2_FRIED_BEANS{GameConstants::priceofTable2FriedBeans,
                                                          2};
  static constexpr StoredInt PRICE_OF_TABLE_2_TACO{GameConstants::priceOfTable2Taco, 4};
  static constexpr StoredInt PRICE_OF_TABLE_2_ELOTE{GameConstants::priceOfTable2Elote, 6};
  static constexpr StoredInt PRICE_OF_TABLE_2_BBQ{GameConstants::priceOfTable2BBQ, 5};
  static constexpr StoredInt PRICE_OF_TABLE_2_ORANGE_JUICE{GameConstants::priceOfTable2_OrangeJuice,
                                                           6};
  static constexpr StoredInt PRICE_OF_TABLE_2_BBQ_VEGETABLES{
      GameConstants::priceOfTable2BBQ_Vegetables, 5};
  static constexpr StoredInt BURNING_TIME_OF_TABLE_2_TACO{GameConstants::burningTimeOfTable2Taco,
                                                          7};
  static constexpr StoredInt COOKING_TIME_OF_TABLE_2_TACO{GameConstants::cookingtimerOfTable2Taco,
                                                          9};
  static constexpr StoredInt BURNING_TIME_OF_TABLE_2_BBQ{GameConstants::burningTimeOfTable2BBQ, 7};
  static constexpr StoredInt COOKING_TIME_OF_TABLE_2_BBQ{GameConstants::cookingtimerOfTable2BBQ, 8};
  static constexpr StoredInt TIMER_OF_TABLE_2_ORANGE_JUICE_MAKER{
      GameConstants::timerOfTable2OrangeJuiceMaker, 9};
  static constexpr StoredInt TIMER_OF_TABLE_2_ELOTE_MAKER{GameConstants::timerOfTable2EloteMaker,
                                                          9};
};

// Restaurant 3 (seafood). The key strings behind these fields name an older menu (chicken, pie,
// empanada, soup...); they bind as they are.
struct GameEconomy::Table3GameEconomy {
  Table3GameEconomy() = delete;

  static constexpr StoredInt PRICE_OF_TABLE_3_OCTOPUS_SALAD{
      GameConstants::priceOfTable3_Octopus_Salad, 12};
  static constexpr StoredInt PRICE_OF_TABLE_3_SKEWER{GameConstants::priceOfTable3_Pie, 10};
  static constexpr StoredInt PRICE_OF_TABLE_3_OCTOPUS_POTATO{
      GameConstants::priceOfTable3_OctopusPotato, 8};
  static constexpr StoredInt PRICE_OF_TABLE_3_SKEWER_TOMATO{
      GameConstants::priceOfTable3_FridChicken_Adon2, 5};
  static constexpr StoredInt PRICE_OF_TABLE3_SKEWER_ONION{
      GameConstants::priceOfTable3_FriedChicken_Adon1, 6};
  static constexpr StoredInt PRICE_OF_TABLE3_SKEWER_CUCUMBER{
      GameConstants::priceOfTable3_FridChicken_Adon3, 6};
  static constexpr StoredInt PRICE_OF_TABLE3_OCTOPUS_LEMON{
      GameConstants::priceOfTable3_Octopus_Lemon, 8};
  static constexpr StoredInt PRICE_OF_TABLE_3_JUICE{GameConstants::priceOfTable3Juice, 10};
  static constexpr StoredInt PRICE_OF_TABLE_3_ICE_CREAM{GameConstants::priceOfTable3IceCream, 10};
  static constexpr StoredInt PRICE_OF_Table3_Crab_GarlicSauce{
      GameConstants::priceOfTable3_CrabAdOn_2, 6};
  static constexpr StoredInt PRICE_OF_TABLE_3_LEMON_SAUCE{GameConstants::priceOfTable3Crab_Adon1,
                                                          5};
  static constexpr StoredInt PRICE_OF_TABLE3_ICECREA_BISCUITS{
      GameConstants::priceOfTable3_IceCream_Adon1, 5};
  static constexpr StoredInt PRICE_OF_TABLE_3_ICECREAM_CREAM{
      GameConstants::priceOfTable3IceCream_Adon2, 6};
  static constexpr StoredInt PRICE_OF_TABLE3_ICECREAM_BERRY{
      GameConstants::priceOfTable3IceCream_Adon3, 6};
  static constexpr StoredInt PRICE_OF_TABLE_3_CRAB{GameConstants::priceOfTable3_Crab, 8};
  static constexpr StoredInt PRICE_OF_TABLE3_OCTOPUS{GameConstants::priceOfTable3_Cuttle_Fish, 5};
  static constexpr StoredInt TIMER_OF_TABLE_3_SKEWER{GameConstants::timerOfTable3_FridChicken, 8};
  static constexpr StoredInt TIMER_OF_COOKING_TABLE_3_CRAB_STOVE{
      GameConstants::timerOfTable3CrabStove, 8};
  static constexpr StoredInt TIMER_OF_TABLE_3_CHICKEN_STEAMER{
      GameConstants::timerOfTable3ChickenSteamer, 8};
  static constexpr StoredInt TIMER_OF_TABLE_3_JUICER{GameConstants::timerOfTable3_Juicer, 8};
  static constexpr StoredInt TIMER_OF_TABLE_3_ICE_CREAM_MAKER{GameConstants::timerOfTable3_IceCream,
                                                              8};
  static constexpr StoredInt TIMER_OF_COOKING_TABLE_3_OCTOPUS_STOVE{
      GameConstants::timerOfTable3CookingOctopusStove, 10};
  static constexpr StoredInt TIMER_OF_BURNING_TABLE_3_CRAB_STOVE{
      GameConstants::timerOfTable3BurningCrab, 9};
  static constexpr StoredInt TIMER_OF_BURNING_TABLE_3_OCTOPUS_STOVE{
      GameConstants::timerOfTable3BurningOctopusStove, 7};
};

// Restaurant 4 (bakery). PRICE_OF_TABLE_4_WAFER and PRICE_OF_TABLE_4_WAFER_CREAM are stored under
// the same key: each reads its own default until either is written, then both read that value.
struct GameEconomy::Table4Economy {
  Table4Economy() = delete;

  static constexpr StoredInt PRICE_OF_TABLE_4_CAKE_MANGO_CREAM{
      GameConstants::priceOfTable4CakeMangoCream, 6};
  static constexpr StoredInt PRICE_OF_TABLE_4_CAKE_BERRIES{GameConstants::priceOfTable4CakeBerries,
                                                           5};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFER_COOKIES{
      GameConstants::priceOfTable4_WaferCookies, 5};
  static constexpr StoredInt PRICE_OF_TABLE_4_CAKE_PINE_APPLE{GameConstants::priceofTable4Apple, 5};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFER_CHRRIES{
      GameConstants::priceofTable4WaferCherries, 5};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFER_CHOCULATE_CREAM{
      GameConstants::priceofTable4WaferChoculate, 6};
  static constexpr StoredInt PRICE_OF_TABLE_4_CAKE_CHOCULATE_CREAM{
      GameConstants::priceofTable4CakeChoculate, 6};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFERSTRAWBERRY{
      GameConstants::priceofTable4WaferStrawberry, 6};
  static constexpr StoredInt PRICE_OF_TABLE_4_CAKESTRAWBERRY{
      GameConstants::priceofTable4CakeStraberries, 6};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFERMANGO{GameConstants::priceofTable4CupcakeMango,
                                                         6};
  static constexpr StoredInt PRICE_OF_TABLE_4_CAKE{GameConstants::priceOfTable4Cake, 8};
  static constexpr StoredInt PRICE_OF_TABLE_4_BROWNIES{GameConstants::priceOfTable4Brownies, 12};
  static constexpr StoredInt PRICE_OF_TABLE_4_PASTRIES{GameConstants::priceOfTable4Pastries, 8};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFER{GameConstants::priceOfTable4_Wafer, 8};
  static constexpr StoredInt PRICE_OF_TABLE_4_ICECREAM{GameConstants::priceOfTable4_Icecream, 12};
  static constexpr StoredInt PRICE_OF_TABLE_4_CAKE_STRABERRY_CREAM{
      GameConstants::priceOfTable4_CakeStraberryCream, 6};
  static constexpr StoredInt PRICE_OF_TABLE_4_WAFER_CREAM{GameConstants::priceOfTable4_WaferCream,
                                                          6};
  static constexpr StoredInt BURNING_TIME_OF_TABLE_4_Cake{GameConstants::burningTimeOfTable4Cake,
                                                          7};
  static constexpr StoredInt BURNING_TIME_OF_TABLE_4_WAFER{GameConstants::burningTimeOfTable4Wafer,
                                                           7};
  static constexpr StoredInt COOKING_TIME_OF_TABLE_4_Cake{GameConstants::cookingtimerOfTable4Cake,
                                                          8};
  static constexpr StoredInt COOKING_TIME_OF_TABLE_4_WAFER{GameConstants::cookingtimerOfTable4Wafer,
                                                           8};
  static constexpr StoredInt TIMER_OF_TABLE_4_ICE_CREAM_MAKER{
      GameConstants::timerOfTable4IceCreamMaker, 8};
  static constexpr StoredInt TIMER_OF_TABLE_4_BROWNIES_MAKER{
      GameConstants::timerOfTable4browniesMaker, 8};
};

// The table C slots. The names come from a winter menu; the summer restaurant uses them for the
// item in the comment.
struct GameEconomy::GameEconomyChristmas {
  GameEconomyChristmas() = delete;

  // Summer ice cream.
  static constexpr StoredInt PRICE_OF_TABLE_C_Turkey{GameConstants::priceOfTable_C_Turkey, 10};
  // Sprinkles.
  static constexpr StoredInt PRICE_OF_TABLE_C_Broccoli{GameConstants::priceOfTable_C_Broccoli, 4};
  // Chocolate.
  static constexpr StoredInt PRICE_OF_TABLE_C_Berries{GameConstants::priceOfTable_C_Berries, 6};
  // Wafer sticks.
  static constexpr StoredInt PRICE_OF_TABLE_C_Potatoes{GameConstants::priceOfTable_C_Potatoes, 8};
  // Slush.
  static constexpr StoredInt PRICE_OF_TABLE_C_HotDrink{GameConstants::priceOfTable_C_HotDrink, 10};
  // Juice.
  static constexpr StoredInt PRICE_OF_TABLE_C_Soup{GameConstants::priceOfTable_C_Soup, 12};
  // Fruit kebab.
  static constexpr StoredInt PRICE_OF_TABLE_C_FRUIT_CAKE{GameConstants::priceOfTable_C_FruitCake,
                                                         15};
  // Ice-cream machine: fill and overfill seconds.
  static constexpr StoredInt COOKING_TIME_OF_TABLE_C_Turkey{
      GameConstants::cookingtimeofTable_C_Turkey, 8};
  static constexpr StoredInt BURNING_TIME_OF_TABLE_C_Turkey{
      GameConstants::burningtimeofTable_C_Turkey, 7};
  // Juice, slush and fruit-kebab makers.
  static constexpr StoredInt TIMER_OF_TABLE_C_SOUP_MAKER{GameConstants::makingtimeofTable_C_Soup,
                                                         8};
  static constexpr StoredInt TIMER_OF_TABLE_C_HOT_DRINK_MAKER{
      GameConstants::makingtimeofTable_C_Hotdrink, 8};
  static constexpr StoredInt TIMER_OF_TABLE_C_FRUIT_CAKE_MAKER{
      GameConstants::makingtimeofTable_C_FruitCake, 8};
};

// An event table that nothing plays at the moment. GameEconomy has its own properties over the
// same keys with other defaults; whichever is read, a stored value wins.
struct GameEconomy::EventTableEconomy {
  EventTableEconomy() = delete;

  static constexpr StoredInt PRICE_OF_MUFFIN{GameConstants::priceOfEventTableMuffin, 6};
  static constexpr StoredInt PRICE_OF_COFFEE{GameConstants::priceOfEventTableCoffee, 7};
  static constexpr StoredInt PRICE_OF_CHEESE{GameConstants::priceOfEventTableCheese, 2};
  static constexpr StoredInt PRICE_OF_OMELLETE{GameConstants::priceOfEventTableOmelette, 2};
  static constexpr StoredInt PRICE_OF_PATTY{GameConstants::priceOfEventTablePatty, 4};
  static constexpr StoredInt PRICE_OF_HOT_CAKE{GameConstants::priceOfEventTableHotCake, 2};
  static constexpr StoredInt COOKING_TIME_OF_MUFFIN{
      GameConstants::timerOfEventTableCookingMuffinStove, 5};
  static constexpr StoredInt BURNING_TIME_OF_MUFFIN{
      GameConstants::timerOfEventTableBurningMuffinStove, 9};
  static constexpr StoredInt TIMMER_OF_COFFEE{GameConstants::timerOfEventTableCoffeeMachine, 7};
};

// Activity counters that the challenges measure. Each is stored under its own name, except the
// burger and taco counters, whose keys saved games already hold under other words. Writing
// replaces the value; callers add by reading, adding and writing back.
struct GameEconomy::Challenges {
  Challenges() = delete;

  static constexpr StoredInt UseInstantCookBooster{"UseInstantCookBooster"};
  static constexpr StoredInt UseNoAngryBooster{"UseNoAngryBooster"};
  static constexpr StoredInt UseNoBurnBooster{"UseNoBurnBooster"};
  static constexpr StoredInt UseDoubleCoinBooster{"UseDoubleCoinBooster"};
  static constexpr StoredInt UseAutoServeBooster{"UseAutoServeBooster"};
  static constexpr StoredInt UseMoreCustomerPowerUp{"UseMoreCustomerPowerUp"};
  static constexpr StoredInt UseMoreTimePowerUp{"UseMoreTimePowerUp"};
  static constexpr StoredInt Complete3Combo{"Complete3Combo"};
  static constexpr StoredInt Complete4Combo{"Complete4Combo"};
  static constexpr StoredInt KeepPlaying{"KeepPlaying"};
  static constexpr StoredInt ServeDishes{"ServeDishes"};
  static constexpr StoredInt GetLikes{"GetLikes"};
  static constexpr StoredInt ServeCustomers{"ServeCustomers"};
  static constexpr StoredInt CompleteLevel3Star{"CompleteLevel3Star"};
  static constexpr StoredInt CompleteStreakChallengeInARow{"CompleteStreakChallengeInARow"};
  static constexpr StoredInt CollectDailyRewardsTimeInARow{"CollectDailyRewardsTimeInARow"};
  // Kept under "ServeDonuts"; ServeDonut further down is a different counter.
  static constexpr StoredInt ServeBurgers{"ServeDonuts"};
  static constexpr StoredInt ServeSteak{"ServeSteak"};
  static constexpr StoredInt ServeFish{"ServeFish"};
  // Kept under "ServePattyBurger".
  static constexpr StoredInt ServeTaco{"ServePattyBurger"};
  static constexpr StoredInt ServeHotDog{"ServeHotDog"};
  static constexpr StoredInt ServeCrab{"ServeCrab"};
  static constexpr StoredInt ServeOctopus{"ServeOctopus"};
  static constexpr StoredInt ServeIceCream{"ServeIceCream"};
  static constexpr StoredInt ServeCupCakes{"ServeCupCakes"};
  static constexpr StoredInt ServeCakes{"ServeCakes"};
  static constexpr StoredInt ServeBrownies{"ServeBrownies"};
  static constexpr StoredInt ServePastries{"ServePastries"};
  static constexpr StoredInt ServeRice{"ServeRice"};
  static constexpr StoredInt ServeTakoyaki{"ServeTakoyaki"};
  static constexpr StoredInt ServeIce{"ServeIce"};
  static constexpr StoredInt ServeCoconut{"ServeCoconut"};
  static constexpr StoredInt ServeCustard{"ServeCustard"};
  static constexpr StoredInt ServePies{"ServePies"};
  static constexpr StoredInt ServeDonut{"ServeDonut"};
  static constexpr StoredInt ServeDango{"ServeDango"};
  static constexpr StoredInt ServeNoodles{"ServeNoodles"};
  static constexpr StoredInt ServeGreenTea{"ServeGreenTea"};
  static constexpr StoredInt ServeKebab{"ServeKebab"};
  static constexpr StoredInt ServeRiceMeatBalls{"ServeRiceMeatBalls"};
  static constexpr StoredInt ServeDetox{"ServeDetox"};
  static constexpr StoredInt ServeTapioca{"ServeTapioca"};
  static constexpr StoredInt ServeRibs{"ServeRibs"};
  static constexpr StoredInt ServeBBQ{"ServeBBQ"};
  static constexpr StoredInt ServeBeer{"ServeBeer"};
  static constexpr StoredInt ServeChicken{"ServeChicken"};
};

// The daily achievements: an on/off flag and a counter each. The class may be instantiated, but an
// object of it has no use; everything is static.
struct GameEconomy::DailyAchievmentProperties {
  // A yes/no value stored as 1 or 0. Only a stored 1 reads as yes; an absent key, 0 or any other
  // number reads as no.
  struct Flag {
    std::string_view key;

    bool get() const;
    void set(bool on) const;
    operator bool() const { return get(); }
  };

  static constexpr Flag IsGoldRushActive{"IsGoldRushActive"};
  static constexpr StoredInt GoldRush{"GoldRushAch"};
  static constexpr Flag IsCleverMindActive{"IsCleverMindActive"};
  static constexpr StoredInt CleverMind{"CleverMindAch"};
  static constexpr Flag IsMasterChefActive{"IsMasterChefActive"};
  static constexpr StoredInt MasterChef{"MasterChefAch"};
  static constexpr Flag IsFasterChefActive{"IsFasterChefActive"};
  static constexpr StoredInt FasterChef{"FasterChefAch"};
  static constexpr Flag IsCupcakeLoverActive{"IsCupcakeLoverActive"};
  static constexpr StoredInt CupcakeLover{"CupcakeLoverAch"};
  static constexpr Flag IsLevelMasterActive{"IsLevelMasterActive"};
  static constexpr StoredInt LevelMaster{"LevelMasterAch"};
  static constexpr Flag IsAwesomeServiceActive{"IsAwesomeServiceActive"};
  static constexpr StoredInt AwesomeService{"AwesomeServiceAch"};
  // The flag and the counter of this one spell the achievement differently; both keys stay.
  static constexpr Flag IsAdvertisingExpertActive{"IsAdvertisingExpertActive"};
  static constexpr StoredInt AdvertingExpert{"AdvertingExpertAch"};
};
