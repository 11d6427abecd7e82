// The game economy object: generic store operations, balances, spends and per-item values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/game_economy.h"
#include "platform/prefs.h"

namespace {

// Runs the economy object against a preference store owned by the fixture, so a write through the
// object is checked by reading the raw key, and a raw write is checked by reading through the
// object. The accessors take no store argument and reach whichever one is installed, so SetUp
// installs it before a test body starts. Tables of member pointers put many values through the
// same steps: adding values, whose set adds to the stored amount, and stored values, whose set
// replaces it. The last test builds its own objects to follow the static instance pointer.
class GameEconomyTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::installPrefs(&store_); }

  // Declared before the economy object, so it is built first and destroyed last. Both members are
  // constructed before SetUp installs the store.
  platform::PrefStore store_;
  GameEconomy economy_;
};

// Every adding value: its key (the save format), that writing adds and that its spend subtracts.
TEST_F(GameEconomyTest, BalancesAddUnderTheirKeysAndSpendWithoutFloor) {
  using Spend = std::function<void(GameEconomy&, int)>;
  // The object is an explicit argument, so a pointer to a member converts to this type. A nullptr
  // gives an empty function, which marks a value without a spend.
  struct Case {
    const AddingInt GameEconomy::*balance;
    const char* key;
    Spend spend;
  };
  // The keys must match letter for letter, odd spellings such as "KeyValueOfResturent" included. A
  // tidied spelling would name another key, and the saved amount would no longer be found under
  // it.
  const Case cases[] = {
      {&GameEconomy::SET_GET_TOTAL_COINS_OF_GAME, "TotalCoins",
       &GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME},
      {&GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME, "TotalGemsOfTheGame",
       &GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME},
      {&GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME, "TotalEnergyOfTheGame",
       &GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME},
      {&GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME, "TotalCupCakesOfTheGame",
       &GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME},
      {&GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME, "TotalCandiesOfTheGame",
       &GameEconomy::SUBTRACT_TOTAL_CANDIES_OF_GAME},
      {&GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN, "TotalNumberOFNoBurnBoosts",
       &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN},
      {&GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER,
       "TotalNumberOFAutoServeCustomerBoosts",
       &GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER},
      {&GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS, "TotalNumberOFDoubleCoinsBoosts",
       &GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS},
      {&GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, "TotalNumberOFCustomersBoosts",
       &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
      {&GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK, "TotalNumberOFInstantBoosts",
       &GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK},
      {&GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER, "NumberOfExtraVailableCustomers",
       &GameEconomy::SUBTRACT_TOTAL_EXTRA_CUSTOMER},
      {&GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS, "NumberOfExtraVailableTimeInSeconds",
       &GameEconomy::SUBTRACT_TOTAL_EXTRA_TIME_SECONDS},
      {&GameEconomy::SET_GET_TOTAL_SECOND_CHANCE, "NumberOfSecondChanceAvailable",
       &GameEconomy::SUBTRACT_TOTAL_SECOND_CHANCE},
      {&GameEconomy::SET_GET_NUMBER_OF_DELIVERY_CUPCAKE, " numberOFDeliveryOfCupCakesOfTheGame",
       nullptr},
      {&GameEconomy::GET_KEYS, "KeyValueOfResturent", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const AddingInt& balance = economy_.*c.balance;
    EXPECT_EQ(balance.get(), 0);
    balance.set(5);
    // The fallback of -999 is a number no step here produces, so a missing key cannot pass for a
    // stored value.
    EXPECT_EQ(store_.getInt(c.key, -999), 5);
    // Writing the same amount twice tells adding from replacing: 5 + 5 gives 10, where a plain
    // store would still hold 5.
    balance.set(5);
    EXPECT_EQ(store_.getInt(c.key, -999), 10);
    // Calling an empty std::function throws, so rows without a spend stop here. For the others, 13
    // is deliberately more than the balance: 10 - 13 = -3, where a floor at zero would give 0.
    if (c.spend) {
      c.spend(economy_, 13);
      EXPECT_EQ(store_.getInt(c.key, -999), -3);
      EXPECT_EQ(balance.get(), -3);
    }
  }
}

TEST_F(GameEconomyTest, AddingWriteUsesTheStoredAmount) {
  struct Case {
    int amount;
    int after;
  };
  for (const Case& c : {Case{100, 350}, Case{0, 250}, Case{-50, 200}}) {
    // Reset through the store because set would add to what the previous round left. Each case
    // then starts from 250: 250 + 100 = 350, 250 + 0 = 250 and 250 - 50 = 200.
    store_.setInt("TotalCoins", 250);
    economy_.SET_GET_TOTAL_COINS_OF_GAME.set(c.amount);
    EXPECT_EQ(economy_.SET_GET_TOTAL_COINS_OF_GAME.get(), c.after) << c.amount;
  }
}

TEST_F(GameEconomyTest, CoinAndGemSpendsKeepTheNewBalanceOnTheObject) {
  // No gems are stored yet, so the spend starts from 0 and leaves -30, both under the key and in
  // the plain field.
  economy_.SUBTRACT_TOTAL_GEMS_OF_GAME(30);
  EXPECT_EQ(store_.getInt("TotalGemsOfTheGame", 0), -30);
  EXPECT_EQ(economy_.totalGemsOfGame, -30);

  // The object's own field is not told about these 500 coins. The spend has to take the balance
  // from the store to reach 500 - 120 = 380.
  store_.setInt("TotalCoins", 500);
  economy_.SUBTRACT_TOTAL_COINS_OF_GAME(120);
  EXPECT_EQ(store_.getInt("TotalCoins", 0), 380);
  EXPECT_EQ(economy_.totalCoinsOfGame, 380);
}

TEST_F(GameEconomyTest, DeliveryCountKeyBeginsWithABlank) {
  // A decoy: the same key without the leading blank holds 9, yet the accessor still reads 0.
  // Trimming the key would make it pick up this value.
  store_.setInt("numberOFDeliveryOfCupCakesOfTheGame", 9);
  EXPECT_EQ(economy_.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE.get(), 0);
  store_.setInt(" numberOFDeliveryOfCupCakesOfTheGame", 4);
  EXPECT_EQ(economy_.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE.get(), 4);
}

TEST_F(GameEconomyTest, BatchSizeDefaultsToTheSceneValueAtEachRead) {
  economy_.deliveryOfCupCakes = 4;
  EXPECT_EQ(economy_.SET_GET_DELIVERY_CUPCAKE_OF_GAME.get(), 4);
  economy_.deliveryOfCupCakes = 6;  // the scene value is not taken once and kept
  EXPECT_EQ(economy_.SET_GET_DELIVERY_CUPCAKE_OF_GAME.get(), 6);
  economy_.SET_GET_DELIVERY_CUPCAKE_OF_GAME.set(2);  // adds to the default while absent
  // The key was absent, so the write started from the scene value: 6 + 2 = 8. Now that a number is
  // stored, the scene value of 1 set next has no effect on the read.
  EXPECT_EQ(store_.getInt("deliveryOfCupCakesOfTheGame", 0), 8);
  economy_.deliveryOfCupCakes = 1;
  EXPECT_EQ(economy_.SET_GET_DELIVERY_CUPCAKE_OF_GAME.get(), 8);
}

// A sample of the per-item values: the misleading names and odd keys in particular.
TEST_F(GameEconomyTest, PerItemValuesReadTheirDefaultAndStoreUnderTheirKey) {
  struct Case {
    const StoredInt GameEconomy::*property;
    const char* key;
    int defaultValue;
  };
  // A key cannot be worked out from its member's name. PRICE_OF_TABLE_1_COLD_DRINK is stored under
  // a TABLE_0 key, and PRICE_OF_TABLE_5_CHICKEN under one that speaks of cuttlefish, so each pair
  // is spelled out together with its default.
  const Case cases[] = {
      {&GameEconomy::PRICE_OF_TABLE_0_PATTY_BURGER, "Price_Of_TABLE_0_PATTY_BURGER_", 4},
      {&GameEconomy::PRICE_OF_TABLE_0_SAUCE, "Price_Of_TABLE_0_SAUCE", 2},
      {&GameEconomy::PRICE_OF_TABLE_0_COFEE_CUP, "Price_Of_TABLE_0_NEW_COFFEE_", 7},
      {&GameEconomy::PRICE_OF_TABLE_1_COLD_DRINK, "Price_Of_TABLE_0_NEW_COLD_DRINK_", 5},
      {&GameEconomy::PRICE_OF_TABLE_0_FRIES_New, "Price_Of_TABLE_0_FRIES", 5},
      {&GameEconomy::TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE,
       "TIMER_OF_TABLE_0_NEW_BURNING_PATTY_STOVE_", 18},
      {&GameEconomy::TIMER_OF_TABLE_0_COLDDRINK_MACHNIE, "Timer_Of_TABLE_0_COLD_DRINK_MACHINE_", 4},
      {&GameEconomy::TIMER_OF_TABLE_0_FRIES_MAKER, "Timer_Of_TABLE_0_FRIES_MAKER", 6},
      {&GameEconomy::PRICE_OF_TABLE_1_SAUCE_BROWN, "priceOfTable1_Sauce_Brown_", 2},
      {&GameEconomy::TIMER_OF_COOKING_TABLE_1_RIBS_STOVE, "timerOfTable1CookingRibsStove_", 5},
      {&GameEconomy::TIMER_OF_BURNING_TABLE_1_RIBS_STOVE, "timerOfTable1BurningRibsStove_", 9},
      {&GameEconomy::PRICE_OF_TABLE_5_MUSSELS, "priceOfTable5Mussles", 6},
      {&GameEconomy::PRICE_OF_TABLE_5_CHICKEN, "priceOfTable5CookingCuttleFish", 8},
      {&GameEconomy::PRICE_OF_TABLE_5_COCONUT, "priceOfTable5Coconut", 10},
      {&GameEconomy::TIMER_OF_COOKING_TABLE_5_CUTTLEFISH_STOVE, "timerOfTable5CookingCuttleFish",
       10},
      {&GameEconomy::TIMER_OF_TABLE_5_SUSHI_MAKER, "timerOfTable5Rice_Maker_", 8},
      {&GameEconomy::TIMER_OF_BURNING_TABLE_1_NEW_PATTY_STOVE,
       "TIMER_OF_EVENT_TABLE_NEW_BURNING_MUFFIN_STOVE_", 18},
      {&GameEconomy::TIMER_OF_TABLE_1_NEW_COFFEE_MACHINE,
       "Timer_Of_EVENT_TABLE_NEW_COFFEE_MACHINE_", 4},
      {&GameEconomy::INSTANT_COOKING_TIME, "isInstantCookingOn", 0},
      {&GameEconomy::SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY, "MinSavedForEnergy", 0},
      {&GameEconomy::SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY, "secSavedForEnergy", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const StoredInt& property = economy_.*c.property;
    EXPECT_EQ(property.get(), c.defaultValue);
    EXPECT_FALSE(store_.hasKey(c.key));  // reading never writes the default
    property.set(4);
    property.set(4);  // a plain store: the second write replaces
    // Some rows have 4 as their default, so reading through the property alone could not prove
    // that the write arrived. The raw read with -999 can.
    EXPECT_EQ(store_.getInt(c.key, -999), 4);
    EXPECT_EQ(property.get(), 4);
  }
}

TEST_F(GameEconomyTest, EachPerItemValueHasItsOwnKey) {
  economy_.PRICE_OF_TABLE_5_RED_FLAVOUR.set(8);
  EXPECT_EQ(store_.getInt("priceOfTable5RedFlavour", 0), 8);
  // The two names differ only in their last word. Writing one must leave the other at its default
  // of 6 with no key of its own, and the second write must not disturb the first.
  EXPECT_EQ(economy_.PRICE_OF_TABLE_5_RED_SAUCE.get(), 6);
  EXPECT_FALSE(store_.hasKey("priceOfTable5RedSauce"));
  economy_.PRICE_OF_TABLE_5_RED_SAUCE.set(9);
  EXPECT_EQ(economy_.PRICE_OF_TABLE_5_RED_FLAVOUR.get(), 8);
}

// Nothing is cached: whatever reaches the store, by any road, is what the next read gives.
TEST_F(GameEconomyTest, ValuesWrittenStraightToTheStoreAreSeenAtOnce) {
  // Both values are read before the store changes, so a copy kept from the first read would show
  // up in the checks below.
  EXPECT_EQ(economy_.SET_GET_TOTAL_GEMS_OF_GAME.get(), 0);
  EXPECT_EQ(economy_.TIMER_OF_COOKING_TABLE_1_RIBS_STOVE.get(), 5);
  store_.setInt("TotalGemsOfTheGame", 77);
  store_.setInt("timerOfTable1CookingRibsStove_", 3);
  EXPECT_EQ(economy_.SET_GET_TOTAL_GEMS_OF_GAME.get(), 77);
  EXPECT_EQ(economy_.TIMER_OF_COOKING_TABLE_1_RIBS_STOVE.get(), 3);
  store_.deleteKey("timerOfTable1CookingRibsStove_");
  EXPECT_EQ(economy_.TIMER_OF_COOKING_TABLE_1_RIBS_STOVE.get(), 5);

  // A fresh store (another save folder) is read, not the values of the old one.
  platform::PrefStore other;
  platform::installPrefs(&other);
  EXPECT_EQ(economy_.SET_GET_TOTAL_GEMS_OF_GAME.get(), 0);
  // The other store is destroyed when this test body ends, before the fixture's members, so the
  // fixture's store is put back while both are alive.
  platform::installPrefs(&store_);
}

TEST_F(GameEconomyTest, GenericOperationsReadWithDefaultAndReplace) {
  EXPECT_EQ(economy_.getPreffrenceValue("GotKeyOfLevel7", 3), 3);
  economy_.setPreffrenceValue("GotKeyOfLevel7", 1);
  // Repeating the write shows that it replaces: an adding write would leave 2.
  economy_.setPreffrenceValue("GotKeyOfLevel7", 1);
  EXPECT_EQ(economy_.getPreffrenceValue("GotKeyOfLevel7", 3), 1);
  EXPECT_EQ(economy_.getPreffrenceValue("GotKeyOfLevel70", 0), 0);  // another key entirely

  // The generic and the named roads meet in the same store.
  economy_.setPreffrenceValue("TotalCoins", 40);
  EXPECT_EQ(economy_.SET_GET_TOTAL_COINS_OF_GAME.get(), 40);

  EXPECT_EQ(economy_.GetPreffrence_String("PreviousScene", "Main Menu"), "Main Menu");
  economy_.SetPreffrence_String("PreviousScene", "Table 1");
  EXPECT_EQ(economy_.GetPreffrence_String("PreviousScene", "Main Menu"), "Table 1");
  EXPECT_EQ(store_.getString("PreviousScene", ""), "Table 1");
}

TEST_F(GameEconomyTest, SceneValuesMatchTheLevelDataNumbers) {
  // Nothing has been loaded or set here, so these are the values a newly built object starts with.
  EXPECT_EQ(economy_.customerAngryStatusNumber, 1);
  EXPECT_EQ(economy_.burnStatusNumber, 2);
  EXPECT_EQ(economy_.binStatusNumber, 3);
  EXPECT_EQ(economy_.priceOfInstantBoostPack, 25);
  EXPECT_EQ(economy_.priceOfNoBurntBoostPack, 30);
  EXPECT_EQ(economy_.priceOfAutoServeBoostPack, 35);
  EXPECT_EQ(economy_.priceOfDoubeleCoinsBoostPack, 40);
  EXPECT_EQ(economy_.priceOfNoAngryBoostPack, 35);
}

// Uses no fixture, because the fixture's own economy object would already hold the instance
// pointer. The null check at the start also relies on objects of earlier tests having cleared the
// pointer when they were destroyed.
TEST(GameEconomyInstance, FirstObjectKeepsThePlace) {
  platform::PrefStore store;
  platform::installPrefs(&store);
  ASSERT_EQ(GameEconomy::instance, nullptr);
  {
    GameEconomy first;
    EXPECT_EQ(GameEconomy::instance, &first);
    first.levelNumber = 12;
    first.levelDataList = {{"T0_A1"}};
    {
      GameEconomy second;  // a later scene's copy
      EXPECT_EQ(GameEconomy::instance, &first);
    }
    // The second object has been destroyed by now. Its destructor must clear the pointer only when
    // it points to itself, or the level chosen on the first object would be out of reach.
    EXPECT_EQ(GameEconomy::instance, &first);
    EXPECT_EQ(GameEconomy::instance->levelNumber, 12);
    EXPECT_EQ(GameEconomy::instance->levelDataList.size(), 1u);
  }
  EXPECT_EQ(GameEconomy::instance, nullptr);
}

}  // namespace
