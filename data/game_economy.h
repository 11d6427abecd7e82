#pragma once
// GameEconomy: the game's one persistent state object.
//
// It carries the generic preference-store operations, the balances (whose writes ADD), the
// per-item prices and cooking, burning and making times of restaurants 0, 1 and 5 (whose writes
// replace), the values the scene designer sets on the object, and the level being played, read
// from the level data assets when a level button is tapped.
//
// Nothing is cached: every property reads the store each time and writes it each time, so a value
// written in one scene is seen in the next without any hand-over. The key strings are the save
// format and stay exactly as they are, odd spellings included.
//
// The per-item values of restaurants 2, 3, 4, the event tables and the task counters live in the
// nested classes completed in data/economy_tables.h.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "data/level_data.h"
#include "data/pref_property.h"
#include "platform/json.h"
#include "platform/object.h"
#include "platform/prefs.h"

// The outcome of reading level data: an empty error means it worked.
struct LevelDataStatus {
  std::string error;  // names the asset, level, job and member at fault
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

class GameEconomy : public platform::Component {
 public:
  // The one object. The first one made takes the place; a later one leaves it alone and, once it
  // is on a live scene object, destroys that object when it wakes, so `instance` and the level
  // being played stay those of the first.
  static inline GameEconomy* instance = nullptr;

  GameEconomy();
  ~GameEconomy() override;
  void awake() override;
  std::string_view typeName() const override { return "GameEconomy"; }
  GameEconomy(const GameEconomy&) = delete;
  GameEconomy& operator=(const GameEconomy&) = delete;

  // Nested value tables (data/economy_tables.h).
  struct Table2Economy;
  struct Table3GameEconomy;
  struct Table4Economy;
  struct GameEconomyChristmas;
  struct EventTableEconomy;
  struct Challenges;
  struct DailyAchievmentProperties;

  // ---- Generic operations over the preference store.
  int getPreffrenceValue(std::string_view preffrenceName, int defaultvalue) const;
  void setPreffrenceValue(std::string_view preffrenceName, int value) const;
  std::string GetPreffrence_String(std::string_view preffrenceName,
                                   std::string_view defaultVale) const;
  void SetPreffrence_String(std::string_view preffrenceName, std::string_view value) const;

  // ---- Balances. Reading gives the stored amount (0 when absent); set(n) ADDS n.
  const AddingInt SET_GET_TOTAL_COINS_OF_GAME{GameConstants::totalCoins};
  const AddingInt SET_GET_TOTAL_GEMS_OF_GAME{GameConstants::totalGems};
  const AddingInt SET_GET_TOTAL_ENERGY_OF_GAME{GameConstants::totalEnergy};
  const AddingInt SET_GET_TOTAL_CUPCAKE_OF_GAME{GameConstants::totalCupCakes};
  const AddingInt SET_GET_TOTAL_CANDIES_OF_GAME{GameConstants::totalCandies};
  const AddingInt SET_GET_TOTAL_BOOST_NO_BURN{GameConstants::numberOfNoBurnBoosts};
  const AddingInt SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER{
      GameConstants::numberOfAutoServeCustomerBoosts};
  const AddingInt SET_GET_TOTAL_BOOST_DOUBLE_COINS{GameConstants::numberOfDoubleCoinsBoosts};
  const AddingInt SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY{GameConstants::numberOfCustomerBoosts};
  const AddingInt SET_GET_TOTAL_BOOST_INSTANT_COOK{GameConstants::numberOfInstantCookBoosts};
  const AddingInt SET_GET_TOTAL_EXTRA_CUSTOMER{GameConstants::numberOfExtraVailableCustomers};
  const AddingInt SET_GET_TOTAL_EXTRA_TIME_SECONDS{GameConstants::numberOfExtraVailableTime};
  const AddingInt SET_GET_TOTAL_SECOND_CHANCE{GameConstants::numberOfSecondChance};

  // Spends: stored amount minus the amount, with no floor (callers check first that the player
  // can afford it). The coin and gem spends also keep the new balance in totalCoinsOfGame and
  // totalGemsOfGame.
  void SUBTRACT_TOTAL_COINS_OF_GAME(int coins);
  void SUBTRACT_TOTAL_GEMS_OF_GAME(int gems);
  void SUBTRACT_TOTAL_ENERGY_OF_GAME(int energy) const;
  void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int cupcakes) const;
  void SUBTRACT_TOTAL_CANDIES_OF_GAME(int candies) const;
  void SUBTRACT_TOTAL_BOOST_NO_BURN(int boosts) const;
  void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int boosts) const;
  void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int boosts) const;
  void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int boosts) const;
  void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int boosts) const;
  void SUBTRACT_TOTAL_EXTRA_CUSTOMER(int boosts) const;
  void SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(int boosts) const;
  void SUBTRACT_TOTAL_SECOND_CHANCE(int boosts) const;
  int totalCoinsOfGame = 0;
  int totalGemsOfGame = 0;

  // ---- Cupcake maker. Both add like the balances; the batch size reads the scene's
  // deliveryOfCupCakes while its key has never been written. (The first key begins with a blank.)
  const AddingInt SET_GET_NUMBER_OF_DELIVERY_CUPCAKE{GameConstants::numberOFDeliveryOfCupCakes};
  struct SceneDefaultAddingInt {
    const GameEconomy* owner;
    std::string_view key;
    int get() const { return platform::prefs().getInt(key, owner->deliveryOfCupCakes); }
    void set(int amount) const { platform::prefs().setInt(key, stored_math::add(get(), amount)); }
    operator int() const { return get(); }
  };
  const SceneDefaultAddingInt SET_GET_DELIVERY_CUPCAKE_OF_GAME{this,
                                                               GameConstants::deliveryOfCupCakes};

  // ---- Values with no caller in the game; the first two share their keys with live values.
  const StoredInt INSTANT_COOKING_TIME{GameConstants::instantCooking, 0};
  const AddingInt GET_KEYS{GameConstants::keyValue};
  const StoredInt SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY{"MinSavedForEnergy", 0};
  const StoredInt SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY{"secSavedForEnergy", 0};

  // ---- Restaurant 0 (burgers). Prices in coins, times in whole seconds; set(n) stores n.
  const StoredInt PRICE_OF_TABLE_0_PATTY_BURGER{GameConstants::priceOfTable0PattyBurger, 4};
  const StoredInt PRICE_OF_TABLE_0_BURGER_BREAD{GameConstants::priceOfTable0BurgerBread, 4};
  const StoredInt PRICE_OF_TABLE_0_CHEESE{GameConstants::priceOfTable0NewCheese, 2};
  const StoredInt PRICE_OF_TABLE_0_CHICKEN{GameConstants::priceOfTable0Chicken, 2};
  const StoredInt PRICE_OF_TABLE_0_TOMATO_SALAD{GameConstants::priceOfTable0TomatoSalad, 2};
  const StoredInt PRICE_OF_TABLE_0_SAUCE{GameConstants::priceOfTable0Sauce, 2};
  const StoredInt PRICE_OF_TABLE_0_COFEE_CUP{GameConstants::priceOfTable0NewCoffee, 7};
  // Restaurant 0's cold drink, whatever the name says.
  const StoredInt PRICE_OF_TABLE_1_COLD_DRINK{GameConstants::priceOfTable0ColdDrink, 5};
  const StoredInt PRICE_OF_TABLE_0_FRIES_New{GameConstants::priceOfTable0Fries, 5};
  const StoredInt TIMER_OF_COOKING_TABLE_0_NEW_PATTY_STOVE{
      GameConstants::timerOfTable0NewCookingPattyStove, 5};
  const StoredInt TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE{
      GameConstants::timerOfTable0NewBurningPattyStove, 18};
  const StoredInt TIMER_OF_TABLE_0_COLDDRINK_MACHNIE{GameConstants::timerOfTable0ColdDrinkMachine,
                                                     4};
  const StoredInt TIMER_OF_TABLE_0_FRIES_MAKER{GameConstants::timerOfTable0FriesMaker, 6};

  // ---- Restaurant 1 (steak and ribs). The "patty" stove is the steak stove.
  const StoredInt PRICE_OF_TABLE_1_STEAK{GameConstants::priceOfTable1Steak, 5};
  const StoredInt PRICE_OF_TABLE_1_Ribs{GameConstants::priceOfTable1Ribs, 5};
  const StoredInt PRICE_OF_TABLE_1_RIBS_CORN{GameConstants::priceOfTable1_Ribs_Corn, 3};
  const StoredInt PRICE_OF_TABLE_1_SALAD_LETTUCE{GameConstants::priceOfTable1_Salad_Lettuce, 3};
  const StoredInt PRICE_OF_TABLE_1_SAUCE_RED{GameConstants::priceOfTable1_Sauce_Red, 3};
  const StoredInt PRICE_OF_TABLE_1_SAUCE_BROWN{GameConstants::priceOfTable1_Sauce_Brown, 2};
  const StoredInt PRICE_OF_TABLE_1_JUICE{GameConstants::priceOfTable1Juice, 6};
  const StoredInt PRICE_OF_TABLE_1_CAKE{GameConstants::priceOfTable1Cake, 6};
  const StoredInt PRICE_OF_TABLE_1_FRIES{GameConstants::priceOfTable1_Fries, 4};
  const StoredInt TIMER_OF_COOKING_TABLE_1_PATTY_STOVE{
      GameConstants::timerOfTable1CookingPattyStove, 5};
  const StoredInt TIMER_OF_BURNING_TABLE_1_PATTY_STOVE{
      GameConstants::timerOfTable1BurningPattyStove, 9};
  const StoredInt TIMER_OF_COOKING_TABLE_1_RIBS_STOVE{GameConstants::timerOfTable1CookingRibsStove,
                                                      5};
  const StoredInt TIMER_OF_BURNING_TABLE_1_RIBS_STOVE{GameConstants::timerOfTable1BurningFishStove,
                                                      9};
  const StoredInt TIMER_OF_TABLE_1_JUICER_MACHINE{GameConstants::timerOfTable1JuicerMachine, 5};
  const StoredInt TIMER_OF_TABLE_1_CAKE_MAKER{GameConstants::timerOfTable1CakeMaker, 5};

  // ---- Restaurant 5 (rice plates, cuttlefish, ice cups, coconut).
  const StoredInt PRICE_OF_TABLE_5_RICE1{GameConstants::priceOfTable5Rice1, 9};
  const StoredInt PRICE_OF_TABLE_5_CRABS{GameConstants::priceOfTable5Crabs, 6};
  const StoredInt PRICE_OF_TABLE_5_MUSSELS{GameConstants::priceOfTable5Mussels, 6};
  const StoredInt PRICE_OF_TABLE_5_SHRIMPS{GameConstants::priceOfTable5Shrimps, 6};
  const StoredInt PRICE_OF_TABLE_5_CHILLI{GameConstants::priceOfTable5Chilli, 6};
  const StoredInt PRICE_OF_TABLE_5_LEMON{GameConstants::priceOfTable5Lemon, 7};
  const StoredInt PRICE_OF_TABLE_5_SUSHI_ADON{GameConstants::priceOfTable5RiceAdon, 7};
  // The cuttlefish.
  const StoredInt PRICE_OF_TABLE_5_CHICKEN{GameConstants::priceOfTable5CuttleFish, 8};
  const StoredInt PRICE_OF_TABLE_5_RED_SAUCE{GameConstants::priceOfTable5RedSauce, 6};
  const StoredInt PRICE_OF_TABLE_5_WHITE_SAUCE{GameConstants::priceOfTable5WhiteSauce, 6};
  const StoredInt PRICE_OF_TABLE_5_RED_FLAVOUR{GameConstants::priceOfTable5RedFlavour, 6};
  const StoredInt PRICE_OF_TABLE_5_PURPLE_FLAVOUR{GameConstants::priceOfTable5PurpleFlavour, 6};
  const StoredInt PRICE_OF_TABLE_5_BANANA{GameConstants::priceOfTable5Banana, 5};
  const StoredInt PRICE_OF_TABLE_5_BERRIES{GameConstants::priceOfTable5Berries, 5};
  const StoredInt PRICE_OF_TABLE_5_STRABERY{GameConstants::priceOfTable5Strabery, 5};
  const StoredInt PRICE_OF_TABLE_5_COCONUT{GameConstants::priceOfTable5Coconut, 10};
  const StoredInt PRICE_OF_TABLE_5_ICE{GameConstants::priceOfTable5Ice, 9};
  const StoredInt TIMER_OF_COOKING_TABLE_5_RICE1_STOVE{GameConstants::timerOfTable5CookingRice1, 8};
  const StoredInt TIMER_OF_BURNING_TABLE_5_RICE1_STOVE{GameConstants::timerOfTable5BurningRice1, 7};
  const StoredInt TIMER_OF_COOKING_TABLE_5_CUTTLEFISH_STOVE{
      GameConstants::timerOfTable5CookingCuttleFish, 10};
  const StoredInt TIMER_OF_BURNING_TABLE_5_CUTTLE_FISH_STOVE{
      GameConstants::timerOfTable5BurningCuttleFish, 8};
  const StoredInt TIMER_OF_TABLE_5_SUSHI_MAKER{GameConstants::timerOfTable5_Rice_Maker, 8};
  const StoredInt TIMER_OF_TABLE_5_COCONUT_MAKER{GameConstants::timerOfTable5_Coconut_Maker, 8};
  const StoredInt TIMER_OF_TABLE_5_ICE_MAKER{GameConstants::timerOfTable5_Ice_Maker, 8};
  const StoredInt TIMER_OF_TABLE_5_LEMON_MAKER{GameConstants::timerOfTable5_Lemon_Maker, 8};

  // ---- Event-table values under the event table's keys, with defaults of their own (unused).
  const StoredInt PRICE_OF_TABLE_1_NEW_MUFFIN{GameConstants::priceOfEventTableMuffin, 6};
  const StoredInt PRICE_OF_TABLE_1_NEW_PATTY{GameConstants::priceOfEventTablePatty, 4};
  const StoredInt PRICE_OF_TABLE_1_NEW_CHEESE{GameConstants::priceOfEventTableCheese, 2};
  const StoredInt PRICE_OF_TABLE_1_NEW_OMELLETE{GameConstants::priceOfEventTableOmelette, 2};
  const StoredInt PRICE_OF_TABLE_1_NEW_HOT_CAKE{GameConstants::priceOfEventTableHotCake, 2};
  const StoredInt PRICE_OF_TABLE_1_NEW_COFFEE{GameConstants::priceOfEventTableCoffee, 7};
  const StoredInt TIMER_OF_COOKING_TABLE_1_NEW_PATTY_STOVE{
      GameConstants::timerOfEventTableCookingMuffinStove, 5};
  const StoredInt TIMER_OF_BURNING_TABLE_1_NEW_PATTY_STOVE{
      GameConstants::timerOfEventTableBurningMuffinStove, 18};
  const StoredInt TIMER_OF_TABLE_1_NEW_COFFEE_MACHINE{GameConstants::timerOfEventTableCoffeeMachine,
                                                      4};

  // ---- Values the scene designer sets on the object.
  // How many boosters or power-ups one gem purchase in the shop adds.
  int instantBoostPack = 1;
  int noBurntBoostPack = 1;
  int doubeleCoinsBoostPack = 1;
  int noAngryBoostPack = 1;
  int extraCustomerPack = 1;
  int extraTimePack = 1;
  int autoServeBoostPack = 1;
  int secondChancePack = 1;
  // Gem price of one booster, read by the booster buttons.
  int priceOfInstantBoostPack = 25;
  int priceOfNoBurntBoostPack = 30;
  int priceOfAutoServeBoostPack = 35;
  int priceOfDoubeleCoinsBoostPack = 40;
  int priceOfNoAngryBoostPack = 35;
  // Side-target numbers that a burnt item, a thrown-away item and an angry customer report; they
  // match the side-target numbers of the level data (1 no angry customer, 2 nothing burnt,
  // 3 nothing thrown away).
  int burnStatusNumber = 2;
  int binStatusNumber = 3;
  int customerAngryStatusNumber = 1;
  // Cupcakes that one cupcake-maker batch brings.
  int deliveryOfCupCakes = 3;

  // ---- The level being played, filled by initializeData and kept until the next one.
  int levelNumber = 0;
  int subLevelNumber = 0;  // the job, 0 to 2
  int targetTime = 0;      // seconds; 0 or less means no clock
  int targetDishes = 0;
  int targetThumbsUp = 0;
  int targetCoins = 0;
  int targetKeys = 0;  // 1 when winning this job earns the level's key
  // The job of this level that carries the key (the last one whose "Key" is 1). A level with no
  // keyed job leaves it as the previous level set it: the data gives every level one keyed job.
  int keyNumber = 0;
  int targetCustomerTime = 0;
  int sideTarget = 0;
  int gpNumber = 0;  // restaurant number: 0 to 5, 100 and above for event tables
  std::vector<int> unlockItemNumbers;
  std::vector<std::vector<std::string>> levelDataList;  // one list of order ids per customer
  int totalCustomerOfLevel = 0;

  // ---- Level data assets: 0 = "GameData" (main map), 1 = "Event 1" (event map).
  std::array<std::string, 2> economyData;     // asset names
  std::array<std::string, 2> readerJsonData;  // their texts, loaded once when the scene starts
  std::optional<platform::Json> orderData;    // the tree parsed last; empty when that failed

  // When the scene starts: loads the two level texts. An asset that cannot be read is logged
  // and reported by the load that needs it.
  void start() override;
  // Forget the previous tree and parse the main map's (or the event map's) text into orderData.
  LevelDataStatus loadGameData();
  LevelDataStatus loadEvent1Data();
  // Unpacks job `subLevelNumberFromLevel` (1 to 3) of level `levelNumberFromLevel` of the tree
  // parsed last into the fields above. The fields change only when the whole job was read; on
  // failure they keep the previous level, the error is logged and returned, and the level must
  // not start.
  [[nodiscard]] LevelDataStatus initializeData(int levelNumberFromLevel,
                                               int subLevelNumberFromLevel);

 private:
  LevelDataStatus loadLevelTree(size_t slot);

  std::array<std::string, 2> textErrors_;  // why a level text could not be read, per asset
  std::string orderDataError_;             // why the last parse left orderData empty
  // The last good parse of each text and the text it came from: a level button tap loads the
  // tree again, and parsing the main map's asset is most of what a tap costs.
  std::array<std::optional<platform::Json>, 2> parsed_;
  std::array<std::string, 2> parsedText_;
};

#if __has_include("data/economy_tables.h")
#include "data/economy_tables.h"
#endif
