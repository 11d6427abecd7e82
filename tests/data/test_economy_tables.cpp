// The nested value tables of GameEconomy: keys and defaults as saved games hold them, plain
// (replacing) writes, the shared wafer key and the daily-achievement flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "platform/prefs.h"

namespace {

// Pins the stored integers and flags of the economy tables to the exact keys and defaults that
// saved games depend on. The fixture installs its own PrefStore as the one the static properties
// read and write, so a test can write through a property and look at the raw key in the store, or
// do it the other way round. The table-driven tests empty the store before each row, so a row sees
// nothing but its own writes. The shorter tests cover keys that two properties share and keys that
// look alike.
class EconomyTablesTest : public ::testing::Test {
 protected:
  // The properties are static and outlive each test, while gtest builds a new fixture per test.
  // The store must therefore be installed anew before a test body touches a property.
  void SetUp() override { platform::installPrefs(&store_); }
  // Runs before the fixture is destroyed, so the installed pointer never outlasts the store it
  // points to.
  void TearDown() override { platform::installPrefs(nullptr); }

  // Starts empty for each test, which the entry counts taken from snapshot() rely on.
  platform::PrefStore store_;
};

using T2 = GameEconomy::Table2Economy;
using T3 = GameEconomy::Table3GameEconomy;
using T4 = GameEconomy::Table4Economy;
using TC = GameEconomy::GameEconomyChristmas;
using EV = GameEconomy::EventTableEconomy;
using CH = GameEconomy::Challenges;
using DA = GameEconomy::DailyAchievmentProperties;

// One row ties a property to the key and default it must have. The label serves failure messages
// alone and takes no part in a check.
struct KitchenCase {
  const char* name;
  // Address of a static member of one of the tables: not owned, and valid for the whole run.
  const StoredInt* property;
  // A literal rather than a copy of the property's own key. If the registry's key changes, the row
  // fails instead of following the change, which would leave values in saved games unread.
  std::string key;
  // What get() must return while the key is absent from the store.
  int defaultValue;
};

// Keys typed out as saved games hold them, independently of the registry.
const std::vector<KitchenCase>& kitchenCases() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Rows may repeat a key, as the two wafer rows do, because the test empties the store
  // between rows.
  static const std::vector<KitchenCase> cases = {
      // Restaurant 2, including the lower-case "of" and "cookingtimer" keys.
      {"T2 mix salad", &T2::PRICE_OF_TABLE_2_MIX_SALAD, "priceOfTable2MixSalad", 2},
      {"T2 ranch salad", &T2::PRICE_OF_TABLE_2_RANHA_VAGGO_SALAD, "priceOfTable2RanhaVaggoSalad",
       4},
      {"T2 guacamole", &T2::PRICE_OF_TABLE_2_GUACAMOLE, "priceofTable2Guacamole", 4},
      {"T2 fried beans", &T2::PRICE_OF_TABLE_2_FRIED_BEANS, "priceofTable2FriedBeans", 2},
      {"T2 orange juice", &T2::PRICE_OF_TABLE_2_ORANGE_JUICE, "priceOfTable2_OrangeJuice", 6},
      {"T2 bbq vegetables", &T2::PRICE_OF_TABLE_2_BBQ_VEGETABLES, "priceOfTable2BBQ_Vegetables", 5},
      {"T2 taco cooking", &T2::COOKING_TIME_OF_TABLE_2_TACO, "cookingtimerOfTable2Taco", 9},
      {"T2 taco burning", &T2::BURNING_TIME_OF_TABLE_2_TACO, "burningTimeOfTable2Taco", 7},
      {"T2 elote maker", &T2::TIMER_OF_TABLE_2_ELOTE_MAKER, "timerOfTable2EloteMaker", 9},
      // Restaurant 3: every key, since nearly all of them name the dishes of an older menu.
      {"T3 octopus salad", &T3::PRICE_OF_TABLE_3_OCTOPUS_SALAD, "priceOfTable3_Chicken_", 12},
      {"T3 skewer", &T3::PRICE_OF_TABLE_3_SKEWER, "priceOfTable3_Pie_", 10},
      {"T3 octopus potato", &T3::PRICE_OF_TABLE_3_OCTOPUS_POTATO, "priceOfTable3_Corn_", 8},
      {"T3 skewer tomato", &T3::PRICE_OF_TABLE_3_SKEWER_TOMATO, "priceOfTable3_Cream_", 5},
      {"T3 skewer onion", &T3::PRICE_OF_TABLE3_SKEWER_ONION, "priceOfTable3_FridChicken_Adon1_", 6},
      {"T3 skewer cucumber", &T3::PRICE_OF_TABLE3_SKEWER_CUCUMBER, "priceOfTable3_PieStrawberry_",
       6},
      {"T3 octopus lemon", &T3::PRICE_OF_TABLE3_OCTOPUS_LEMON, "priceOfTable3_Tomato_", 8},
      {"T3 juice", &T3::PRICE_OF_TABLE_3_JUICE, "priceOfTable3Juice_", 10},
      {"T3 ice cream", &T3::PRICE_OF_TABLE_3_ICE_CREAM, "priceOfTable3IceCream_", 10},
      {"T3 garlic sauce", &T3::PRICE_OF_Table3_Crab_GarlicSauce, "priceOfTable3_Red_Sauce_", 6},
      {"T3 lemon sauce", &T3::PRICE_OF_TABLE_3_LEMON_SAUCE, "priceOfTable3GreenSauce_", 5},
      {"T3 biscuits", &T3::PRICE_OF_TABLE3_ICECREA_BISCUITS, "priceOfTable3Pista_", 5},
      {"T3 cream", &T3::PRICE_OF_TABLE_3_ICECREAM_CREAM, "priceOfTable3Mango_", 6},
      {"T3 berry", &T3::PRICE_OF_TABLE3_ICECREAM_BERRY, "priceOfTable3Strawberry_", 6},
      {"T3 crab", &T3::PRICE_OF_TABLE_3_CRAB, "priceOfTable3_Empanada_", 8},
      {"T3 octopus", &T3::PRICE_OF_TABLE3_OCTOPUS, "priceOfTable3_Soup_", 5},
      {"T3 skewer maker", &T3::TIMER_OF_TABLE_3_SKEWER, "timerOfTable3_Pie_CupMaker_", 8},
      {"T3 crab cooking", &T3::TIMER_OF_COOKING_TABLE_3_CRAB_STOVE, "timerOfTable3EmpanadaFryer_",
       8},
      {"T3 steamer", &T3::TIMER_OF_TABLE_3_CHICKEN_STEAMER, "timerOfTable3ChickenSteamer_", 8},
      {"T3 juicer", &T3::TIMER_OF_TABLE_3_JUICER, "timerOfTable3Juicer_", 8},
      {"T3 ice cream maker", &T3::TIMER_OF_TABLE_3_ICE_CREAM_MAKER, "timerOfTable3IceCream_", 8},
      {"T3 octopus cooking", &T3::TIMER_OF_COOKING_TABLE_3_OCTOPUS_STOVE,
       "timerOfTable3CookingSoupStove_", 10},
      {"T3 crab burning", &T3::TIMER_OF_BURNING_TABLE_3_CRAB_STOVE,
       "timerOfTable3BurningEmpanadaFryer_", 9},
      {"T3 octopus burning", &T3::TIMER_OF_BURNING_TABLE_3_OCTOPUS_STOVE,
       "timerOfTable3BurningSoupStove_", 7},
      // Restaurant 4, with both halves of the shared wafer key.
      {"T4 wafer", &T4::PRICE_OF_TABLE_4_WAFER, "priceOfTable4_WaferCream", 8},
      {"T4 wafer cream", &T4::PRICE_OF_TABLE_4_WAFER_CREAM, "priceOfTable4_WaferCream", 6},
      {"T4 pineapple cake", &T4::PRICE_OF_TABLE_4_CAKE_PINE_APPLE, "priceofTable4Apple", 5},
      {"T4 wafer mango", &T4::PRICE_OF_TABLE_4_WAFERMANGO, "priceofTable4CupcakeMango", 6},
      {"T4 strawberry cake", &T4::PRICE_OF_TABLE_4_CAKESTRAWBERRY, "priceofTable4CakeStraberries",
       6},
      {"T4 wafer cookies", &T4::PRICE_OF_TABLE_4_WAFER_COOKIES, "priceOfTable4_WaferCookies", 5},
      {"T4 brownies", &T4::PRICE_OF_TABLE_4_BROWNIES, "priceOfTable4Brownies", 12},
      {"T4 ice cream", &T4::PRICE_OF_TABLE_4_ICECREAM, "priceOfTable4_Icecream", 12},
      {"T4 cake burning", &T4::BURNING_TIME_OF_TABLE_4_Cake, "burningTimeOfTable4Cake", 7},
      {"T4 wafer cooking", &T4::COOKING_TIME_OF_TABLE_4_WAFER, "cookingtimerOfTable4Wafer", 8},
      {"T4 brownies maker", &T4::TIMER_OF_TABLE_4_BROWNIES_MAKER, "timerOfTable4browniesMaker", 8},
      // Table C slots.
      {"TC turkey", &TC::PRICE_OF_TABLE_C_Turkey, "priceOfTable_C_Turkey", 10},
      {"TC broccoli", &TC::PRICE_OF_TABLE_C_Broccoli, "priceOfTable_C_Broccoli", 4},
      {"TC soup", &TC::PRICE_OF_TABLE_C_Soup, "priceOfTable_C_Soup", 12},
      {"TC fruit cake", &TC::PRICE_OF_TABLE_C_FRUIT_CAKE, "priceOfTable_C_ChristmasCake", 15},
      {"TC turkey cooking", &TC::COOKING_TIME_OF_TABLE_C_Turkey, "cookingtimeofTable_C_Turkey", 8},
      {"TC turkey burning", &TC::BURNING_TIME_OF_TABLE_C_Turkey, "burningtimeofTable_C_Turkey", 7},
      {"TC hot drink maker", &TC::TIMER_OF_TABLE_C_HOT_DRINK_MAKER, "makingtimeofTable_C_Hotdrink",
       8},
      {"TC fruit cake maker", &TC::TIMER_OF_TABLE_C_FRUIT_CAKE_MAKER,
       "makingtimeofTable_C_FruitCake", 8},
      // Event table.
      {"EV muffin", &EV::PRICE_OF_MUFFIN, "Price_Of_EVENT_TABLE_NEW_MUFFIN_", 6},
      {"EV omelette", &EV::PRICE_OF_OMELLETE, "Price_Of_EVENT_TABLE_NEW_OMELETTE_", 2},
      {"EV hot cake", &EV::PRICE_OF_HOT_CAKE, "Price_Of_EVENT_TABLE_HOT_CAKE_", 2},
      {"EV muffin cooking", &EV::COOKING_TIME_OF_MUFFIN,
       "TIMER_OF_EVENT_TABLE_COOKING_MUFFIN_STOVE_", 5},
      {"EV muffin burning", &EV::BURNING_TIME_OF_MUFFIN,
       "TIMER_OF_EVENT_TABLE_NEW_BURNING_MUFFIN_STOVE_", 9},
      {"EV coffee", &EV::TIMMER_OF_COFFEE, "Timer_Of_EVENT_TABLE_NEW_COFFEE_MACHINE_", 7},
  };
  return cases;
}

// Takes each row through the life of a saved value: absent, put there from outside, then written
// through the property. The order matters, since the default can be seen only before the first
// write.
TEST_F(EconomyTablesTest, KitchenValuesUseTheirSavedKeysAndDefaults) {
  for (const auto& c : kitchenCases()) {
    // EXPECT failures do not stop the loop, so the label tells which row a message belongs to.
    SCOPED_TRACE(c.name);
    // The previous row leaves 3 under its key. Without this, the wafer cream row, which follows
    // the wafer row on the same key, would read 3 instead of its default 6.
    store_.deleteAll();
    const StoredInt& p = *c.property;

    EXPECT_EQ(p.key, c.key);
    EXPECT_EQ(p.get(), c.defaultValue);
    // Matters most for shared keys: if reading the wafer price stored its 8, the wafer cream price
    // would then read 8 instead of 6.
    EXPECT_FALSE(store_.hasKey(c.key)) << "reading must not write the default back";

    // A value put straight into the store is seen at once: nothing is cached.
    store_.setInt(c.key, 41);
    // 41 is no row's default, so this result can come only from the store.
    EXPECT_EQ(p.get(), 41);

    // Writing replaces the stored value; it does not add to it.
    p.set(5);
    // The second write tells replacing from adding: after 41, then 5, then 3, a replaced value is
    // 3, while an added one would be 49.
    p.set(3);
    // The -1 fallback keeps a missing key apart from a stored number.
    EXPECT_EQ(store_.getInt(c.key, -1), 3);
    // The conversion to int must read the same live value as get().
    EXPECT_EQ(int(p), 3);
  }
}

// Two properties with different defaults sit on one key. The defaults differ only while the key is
// absent; after a write through either one, both return the written number.
TEST_F(EconomyTablesTest, WaferAndWaferCreamPricesAreOneSavedValue) {
  EXPECT_EQ(T4::PRICE_OF_TABLE_4_WAFER.get(), 8);
  EXPECT_EQ(T4::PRICE_OF_TABLE_4_WAFER_CREAM.get(), 6);

  // Writing 10 as the wafer price also ends the wafer cream price's default of 6.
  T4::PRICE_OF_TABLE_4_WAFER.set(10);
  EXPECT_EQ(T4::PRICE_OF_TABLE_4_WAFER_CREAM.get(), 10);

  // The same in the other direction, so neither property is merely a read-only view of the other.
  T4::PRICE_OF_TABLE_4_WAFER_CREAM.set(4);
  EXPECT_EQ(T4::PRICE_OF_TABLE_4_WAFER.get(), 4);
  EXPECT_EQ(store_.getInt("priceOfTable4_WaferCream", -1), 4);
  // Four reads and two writes leave a single entry, so no second key was written beside the shared
  // one.
  EXPECT_EQ(store_.snapshot().size(), 1u);
}

TEST_F(EconomyTablesTest, EventTableAndGameEconomyShareKeysButNotDefaults) {
  // Built before the write below and still returns 12 afterwards, so the object holds no copy of
  // the stored value.
  GameEconomy economy;
  // With the key absent each side falls back to its own default, 9 here and 18 for the patty
  // stove, although both look up the same key.
  EXPECT_EQ(EV::BURNING_TIME_OF_MUFFIN.get(), 9);
  EXPECT_EQ(economy.TIMER_OF_BURNING_TABLE_1_NEW_PATTY_STOVE.get(), 18);

  // From here on the stored 12 wins over both defaults.
  EV::BURNING_TIME_OF_MUFFIN.set(12);
  EXPECT_EQ(economy.TIMER_OF_BURNING_TABLE_1_NEW_PATTY_STOVE.get(), 12);
}

// Has no default column, because an absent counter must read 0 in every row.
struct CounterCase {
  const StoredInt* property;
  std::string key;
};

TEST_F(EconomyTablesTest, ChallengeCountersUseTheirSavedKeys) {
  // In two rows the property and the key have different names: ServeBurgers is saved as
  // "ServeDonuts" and ServeTaco as "ServePattyBurger". Making those keys match the property names
  // would cut saved games off from their counts.
  const std::vector<CounterCase> cases = {
      {&CH::UseInstantCookBooster, "UseInstantCookBooster"},
      {&CH::UseNoAngryBooster, "UseNoAngryBooster"},
      {&CH::UseNoBurnBooster, "UseNoBurnBooster"},
      {&CH::UseDoubleCoinBooster, "UseDoubleCoinBooster"},
      {&CH::UseAutoServeBooster, "UseAutoServeBooster"},
      {&CH::UseMoreCustomerPowerUp, "UseMoreCustomerPowerUp"},
      {&CH::UseMoreTimePowerUp, "UseMoreTimePowerUp"},
      {&CH::Complete3Combo, "Complete3Combo"},
      {&CH::Complete4Combo, "Complete4Combo"},
      {&CH::KeepPlaying, "KeepPlaying"},
      {&CH::ServeDishes, "ServeDishes"},
      {&CH::GetLikes, "GetLikes"},
      {&CH::ServeCustomers, "ServeCustomers"},
      {&CH::CompleteLevel3Star, "CompleteLevel3Star"},
      {&CH::CompleteStreakChallengeInARow, "CompleteStreakChallengeInARow"},
      {&CH::CollectDailyRewardsTimeInARow, "CollectDailyRewardsTimeInARow"},
      {&CH::ServeBurgers, "ServeDonuts"},
      {&CH::ServeSteak, "ServeSteak"},
      {&CH::ServeFish, "ServeFish"},
      {&CH::ServeTaco, "ServePattyBurger"},
      {&CH::ServeHotDog, "ServeHotDog"},
      {&CH::ServeCrab, "ServeCrab"},
      {&CH::ServeOctopus, "ServeOctopus"},
      {&CH::ServeIceCream, "ServeIceCream"},
      {&CH::ServeCupCakes, "ServeCupCakes"},
      {&CH::ServeCakes, "ServeCakes"},
      {&CH::ServeBrownies, "ServeBrownies"},
      {&CH::ServePastries, "ServePastries"},
      {&CH::ServeRice, "ServeRice"},
      {&CH::ServeTakoyaki, "ServeTakoyaki"},
      {&CH::ServeIce, "ServeIce"},
      {&CH::ServeCoconut, "ServeCoconut"},
      {&CH::ServeCustard, "ServeCustard"},
      {&CH::ServePies, "ServePies"},
      {&CH::ServeDonut, "ServeDonut"},
      {&CH::ServeDango, "ServeDango"},
      {&CH::ServeNoodles, "ServeNoodles"},
      {&CH::ServeGreenTea, "ServeGreenTea"},
      {&CH::ServeKebab, "ServeKebab"},
      {&CH::ServeRiceMeatBalls, "ServeRiceMeatBalls"},
      {&CH::ServeDetox, "ServeDetox"},
      {&CH::ServeTapioca, "ServeTapioca"},
      {&CH::ServeRibs, "ServeRibs"},
      {&CH::ServeBBQ, "ServeBBQ"},
      {&CH::ServeBeer, "ServeBeer"},
      {&CH::ServeChicken, "ServeChicken"},
  };
  // Adding or dropping a row means changing this number too. ASSERT stops the test here, before a
  // table of the wrong length is run.
  ASSERT_EQ(cases.size(), 46u);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Needed for both the 0 read below and the entry count at the end of the row.
    store_.deleteAll();
    const StoredInt& p = *c.property;
    EXPECT_EQ(p.get(), 0);
    store_.setInt(c.key, 7);
    EXPECT_EQ(p.get(), 7);
    p.set(2);  // replaces: callers add by reading and writing back
    // The 7 put in from outside is gone: the result is 2, not 9.
    EXPECT_EQ(store_.getInt(c.key, -1), 2);
    // The raw write of 7 and the property's write of 2 must land on one key; a second key would
    // make this 2.
    EXPECT_EQ(store_.snapshot().size(), 1u) << "wrote under another key as well";
  }
}

// "ServeDonuts" holds burgers and "ServeDonut" holds donuts, one letter apart. Writing 9 to one
// and 3 to the other shows that neither overwrites the other.
TEST_F(EconomyTablesTest, BurgerAndDonutCountersStayApart) {
  CH::ServeDonut.set(9);
  CH::ServeBurgers.set(3);
  EXPECT_EQ(store_.getInt("ServeDonuts", -1), 3);
  EXPECT_EQ(CH::ServeDonut.get(), 9);
  // The property's own name must not turn up as a key.
  EXPECT_FALSE(store_.hasKey("ServeBurgers"));

  // The way to add to a counter: set() replaces, so the old value is read first. The absent key
  // reads 0, and 1 is stored.
  CH::ServeTaco.set(CH::ServeTaco.get() + 1);
  EXPECT_EQ(store_.getInt("ServePattyBurger", -1), 1);
  EXPECT_FALSE(store_.hasKey("ServeTaco"));
}

// Pairs an achievement's on/off flag with its progress counter, two separate keys that are checked
// together.
struct DailyCase {
  const DA::Flag* flag;
  std::string flagKey;
  const StoredInt* counter;
  std::string counterKey;
};

TEST_F(EconomyTablesTest, DailyAchievementFlagsAndCounters) {
  // Flag and counter keys are not built from one stem: the last row has "Advertising" in the flag
  // key but "Adverting" in the counter key, so both are typed out.
  const std::vector<DailyCase> cases = {
      {&DA::IsGoldRushActive, "IsGoldRushActive", &DA::GoldRush, "GoldRushAch"},
      {&DA::IsCleverMindActive, "IsCleverMindActive", &DA::CleverMind, "CleverMindAch"},
      {&DA::IsMasterChefActive, "IsMasterChefActive", &DA::MasterChef, "MasterChefAch"},
      {&DA::IsFasterChefActive, "IsFasterChefActive", &DA::FasterChef, "FasterChefAch"},
      {&DA::IsCupcakeLoverActive, "IsCupcakeLoverActive", &DA::CupcakeLover, "CupcakeLoverAch"},
      {&DA::IsLevelMasterActive, "IsLevelMasterActive", &DA::LevelMaster, "LevelMasterAch"},
      {&DA::IsAwesomeServiceActive, "IsAwesomeServiceActive", &DA::AwesomeService,
       "AwesomeServiceAch"},
      {&DA::IsAdvertisingExpertActive, "IsAdvertisingExpertActive", &DA::AdvertingExpert,
       "AdvertingExpertAch"},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.flagKey);
    store_.deleteAll();
    const DA::Flag& flag = *c.flag;
    const StoredInt& counter = *c.counter;

    // An absent flag reads as off, an absent counter as 0.
    EXPECT_FALSE(flag.get());
    EXPECT_EQ(counter.get(), 0);

    // Only a stored 1 is yes.
    store_.setInt(c.flagKey, 2);
    // 2 reads as off, so the flag tests for exactly 1 and not for any non-zero number.
    EXPECT_FALSE(flag.get());
    store_.setInt(c.flagKey, -1);
    // Goes through the conversion to bool instead of get(); both must follow the same rule.
    EXPECT_FALSE(flag);
    store_.setInt(c.flagKey, 1);
    EXPECT_TRUE(flag);

    flag.set(false);
    // Turning a flag off stores 0 and keeps the key; had the key been removed, the fallback -1
    // would come back.
    EXPECT_EQ(store_.getInt(c.flagKey, -1), 0);
    flag.set(true);
    EXPECT_EQ(store_.getInt(c.flagKey, -1), 1);

    // The counter is its own key and replaces on write.
    counter.set(250);
    // 250 followed by 40 leaves 40, not 290.
    counter.set(40);
    EXPECT_EQ(store_.getInt(c.counterKey, -1), 40);
    // The counter writes must leave the flag at the 1 set before them.
    EXPECT_EQ(store_.getInt(c.flagKey, -1), 1);
    // One entry for the flag and one for the counter, nothing else.
    EXPECT_EQ(store_.snapshot().size(), 2u);
  }
}

}  // namespace
