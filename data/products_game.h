#pragma once
// The recipe book: the one place that knows which ingredients make which dish.
//
// An order id ("T1_A2") names a dish; its recipe is the list of ingredient ids that make it, in
// the order the customer's order bubble shows their pictures. A plate's (or glass's) content is
// named by comparing it with the restaurant's recipes in a fixed order: the first equal one gives
// the order id, and when none is equal the restaurant's fallback text is returned, which no
// customer ever orders. Comparison ignores the order of the entries but not their number.
//
// The book also keeps the order pictures: one picture field per ingredient id, which the scene
// and the restaurants' order-image handlers set (to a picture name of the upgrade level reached),
// and one picture list per restaurant that `loadTableStuff` rebuilds from those fields before a
// level. A list entry carries the ingredient id it stands for, so that `getSprite` finds the
// picture of an ingredient by that id.
//
// One book lives for the whole run; `instance` is the first one made and stays until it goes.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "platform/object.h"

class ProductsGame : public platform::Component {
 public:
  // One entry of a restaurant's picture list: the ingredient id it is found by, and the picture.
  struct OrderPicture {
    std::string name;
    std::string sprite;
    bool operator==(const OrderPicture&) const = default;
  };

  // What plates and customers are given when nothing matches.
  static constexpr std::string_view kRestaurant0Fallback = "table 0 Nashta";
  static constexpr std::string_view kGarbage = "Garbage";
  static constexpr std::string_view kNone = "None";

  // The summer restaurant's number; its pictures sit in the last list.
  static constexpr int kSummerTableNumber = 101;

  static inline ProductsGame* instance = nullptr;

  // The first book made becomes `instance`; a later one leaves it alone.
  ProductsGame();
  ~ProductsGame() override;
  // A second book on a live scene object destroys that object when it wakes.
  void awake() override;
  std::string_view typeName() const override { return "ProductsGame"; }
  ProductsGame(const ProductsGame&) = delete;
  ProductsGame& operator=(const ProductsGame&) = delete;

  // Recipe lookups, one per restaurant: the order id of `ingridients`, or the fallback text.
  std::string findIdsOfTable1New(
      const std::vector<std::string>& ingridients) const;  // restaurant 0
  std::string findIdsOfTable1(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable2(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable3(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable4(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable5(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTableC(const std::vector<std::string>& ingridients) const;  // summer
  std::string FindIdOfEventTable(const std::vector<std::string>& ingridients) const;

  // Whether two lists hold the same entries regardless of order. Counts must be equal and every
  // entry of each list must occur in the other; how often an entry repeats is weighed only through
  // the count, so {A, A, B} and {A, B, B} are equal. No recipe repeats an entry, so a plate holding
  // a repeated ingredient never matches one.
  template <typename T>
  static bool CompareList(const std::vector<T>& a1, const std::vector<T>& a2);

  // The recipe of order id `idOfString` for restaurant `tableNumber` (0 to 5, or 101 for the
  // summer restaurant), read-only; null for an id that is not that restaurant's, or for any other
  // restaurant number.
  const std::vector<std::string>* getIngridientsList(std::string_view idOfString,
                                                     int tableNumber) const;

  // An ingredient as a player reads it: the id's words in lower case, without the restaurant
  // prefix and numbers ("Table0PattyBurger" -> "patty burger", "TABLE1_RIBS_CORN" -> "ribs corn").
  // Misspellings of the ids are kept; they are the ids' own.
  static std::string ingredientWords(std::string_view ingredientId);
  // A dish as a player reads it: what goes on the plate, plates left out, in recipe order
  // ("burger bottom, patty burger, burger bread"). Searches every restaurant's recipes (order ids
  // are unique across them); empty for an id that names no recipe (the fallback texts).
  static std::string dishName(std::string_view orderId);
  // The picture of ingredient `spriteName` in restaurant `tableNumber`'s list (0 to 5 or 101);
  // nothing when the list holds no such entry, when the entry has no picture, or when the
  // restaurant number is not one of those (which is logged).
  std::optional<std::string> getSprite(std::string_view spriteName, int tableNumber) const;

  // Rebuilds restaurant `tableNumber`'s picture list (0 to 5 or 101) from its current picture
  // fields, each entry named after its ingredient id. Other numbers do nothing.
  void loadTableStuff(int tableNumber);

  // The seven picture lists: restaurants 0 to 5, then the summer restaurant. Read-only.
  const std::array<std::vector<OrderPicture>, 7>& orderImages() const { return orderImages_; }

  // Picture fields, one per ingredient id. Each holds the name of the picture to show for that
  // ingredient; it starts as the ingredient id itself (a placeholder picture of that name) until
  // the scene or an order-image handler sets it. The names are those the scenes already use.
  // Restaurant 0 (both burger kitchens).
  std::string Table1PattySprite{GameConstants::Table0PattyBurger};
  std::string Table1ChickenSprite{GameConstants::Table0Chicken};
  std::string Table1FriesSprite{GameConstants::Table0Fries};
  std::string Table1BurgerBottomSprite{GameConstants::Table0BurgerBottom};
  std::string Table1BurgerBreadSprite{GameConstants::Table0BurgerBread};
  std::string Table1SauceSprite{GameConstants::Table0Sauce};
  std::string Table1CheeseSprite{GameConstants::Table0NewCheese};
  std::string Table1TomatoSaladSprite{GameConstants::Table0TomatoSalad};
  std::string Table1ColdDrinkSprite{GameConstants::Table0coldDrink};
  std::string Table1BurgerPlateSprite{GameConstants::Table0BurgerPlate};

  // Restaurant 1 (steak and ribs; the "fish" fields are the ribs).
  std::string table1SteakPlateSprite{GameConstants::table1SteakPlate};
  std::string table1FishPlateSprite{GameConstants::table1RibsPlate};
  std::string table1SteakSprite{GameConstants::table1Steak};
  std::string table1FishSprite{GameConstants::table1Ribs};
  std::string table1SaladCucumberSprite{GameConstants::table1Onion};
  std::string table1RibsCornSprite{GameConstants::table1RibsCorn};
  std::string table1SauceRedSprite{GameConstants::table1RedSauce};
  std::string table1SauceSteakSprite{GameConstants::table1BrownSauce};
  std::string table1juiceSprite{GameConstants::table1Juice};
  std::string table1CakeSprite{GameConstants::table1Cake};

  // Restaurant 2 (Mexican).
  std::string table2TacoPlates{GameConstants::table2TacoPlates};
  std::string table2Taco{GameConstants::table2Taco};
  std::string table2MixSalad{GameConstants::table2MixSalad};
  std::string table2Goacolma{GameConstants::table2Guacamole};
  std::string table2RanhaVaggoSalad{GameConstants::table2RanhaVaggoSalad};
  std::string table2ElotePlate{GameConstants::table2Elote};
  std::string table2FriedBeans{GameConstants::table2FriedBeans};
  std::string table2BBQPlate{GameConstants::table2BBQPlate};
  std::string table2BBQ{GameConstants::table2BBQ};
  std::string table2Vegetables{GameConstants::table2Vegetables};
  std::string table2OrangeJuice{GameConstants::table2OrangeJuice};

  // Restaurant 3 (seafood).
  std::string table3CrabPlateSprite{GameConstants::table3CrabPlate};
  std::string table3CrabSprite{GameConstants::table3Crab};
  std::string table3LemonSauceSprite{GameConstants::table3LemonSauce};
  std::string table3GarlicSauceSprite{GameConstants::table3Crab_GarlicSauce};
  std::string table3BiscuitsSprite{GameConstants::table3IceCream_Biscuits};
  std::string table3IceCreamCreamSprite{GameConstants::table3IceCream_Cream};
  std::string table3BerrySprite{GameConstants::table3IceCream_Cheery};
  std::string table3IceCreamSprite{GameConstants::table3IceCream};
  std::string table3OctopusPlateSprite{GameConstants::table3OctopusPlate};
  std::string table3OctopusSprite{GameConstants::table3Octopus};
  std::string table3OctopusPotatoSprite{GameConstants::table3Octopus_Potato};
  std::string table3OctopusSaladSprite{GameConstants::table3Octopus_Salad};
  std::string table3OctopusLemonSprite{GameConstants::table3Octopus_Lemon};
  std::string table3SkewerPlateSprite{GameConstants::table3skewerPlate};
  std::string table3SkewerSprite{GameConstants::table3Skewer};
  std::string table3SkewerTomatoSprite{GameConstants::table3SkewerTomato};
  std::string table3SkewerOnionSprite{GameConstants::table3SkewerOnion};
  std::string table3SkewerCucumberSprite{GameConstants::table3SkewerCucumber};
  std::string table3juiceSprite{GameConstants::table3Juice};

  // Restaurant 4 (bakery).
  std::string table4WaferSprite{GameConstants::table4Wafer};
  std::string table4WaferMangoSprite{GameConstants::table4WaferMango};
  std::string Table4Wafer_Cream{GameConstants::table4WaferCream};
  std::string table4WaferchocklateSprite{GameConstants::table4CupCakeChoculateCream};
  std::string table4WaferStraberrySprite{GameConstants::table4WaferStrawberry};
  std::string table4WaferCherriesSprite{GameConstants::table4WaferCherry};
  std::string table4CookiesSprite{GameConstants::table4WaferCookies};
  std::string table4CakeSprite{GameConstants::table4Cake};
  std::string table4StrawberyCreamCakeSprite{GameConstants::table4CakeStraberreyCream};
  std::string table4StraberyCakeSprite{GameConstants::table4CakeStrawberry};
  std::string table4CramCakeSprite{GameConstants::table4CakeMangoCream};
  std::string table4ChocklateCakeSprite{GameConstants::table4CakeChoculateCream};
  std::string table4PineAppleSprite{GameConstants::table4CakePineApple};
  std::string table4CakeBerriesSprite{GameConstants::table4CakeBerries};
  std::string table4BrowniesSprite{GameConstants::table4Brownies};
  std::string table4IceCreamSprite{GameConstants::table4IceCream};
  std::string table4PestriesSprite{GameConstants::table4Pestries};
  std::string table4WaferPlateSprite{GameConstants::table4WaferPlate};
  std::string table4CakePlateSprite{GameConstants::table4CakePlates};

  // Restaurant 5 (rice plates, cuttlefish, ice cups, coconut).
  std::string table5BananaSprite{GameConstants::table5Banana};
  std::string table5BerrySprite{GameConstants::table5Berries};
  std::string table5PurpleFlavourSprite{GameConstants::table5PurpleFlavour};
  std::string table5RedFlavourSprite{GameConstants::table5RedFlavour};
  std::string table5StraberySprite{GameConstants::table5Strabery};
  std::string table5CrabSprite{GameConstants::table5Crabs};
  std::string table5MusselsSprite{GameConstants::table5Mussels};
  std::string table5ShrimpsSprite{GameConstants::table5Shrimps};
  std::string table5RiceAdonSprite{GameConstants::table5SushiAdon};
  std::string table5RiceSprite{GameConstants::table5Rice1};
  std::string table5RicePlateSprite{GameConstants::table5RicePlate};
  std::string table5LemonSprite{GameConstants::table5Lemon};
  std::string table5ChilliSprite{GameConstants::table5Chilli};
  std::string table5CuttleFishSprite{GameConstants::table5cuttleFish};
  std::string table5CuttleFishPlateSprite{GameConstants::table5CuttleFishPlate};
  std::string table5WhiteSauceSprite{GameConstants::table5WhiteSauce};
  std::string table5RedSauceSprite{GameConstants::table5RedSauce};
  std::string table5CoconutSprite{GameConstants::table5Coconut};
  std::string table5IceSprite{GameConstants::table5Ice};
  std::string table5IceCupSprite{GameConstants::table5IceCup};

  // The summer restaurant (restaurant number 101).
  std::string table_C_TurkeyPlate{GameConstants::table_C_Turkey_Plate};
  std::string table_C_Turkey{GameConstants::table_C_Turkey};
  std::string table_C_Berries{GameConstants::table_C_Berries};
  std::string table_C_Broccoli{GameConstants::table_C_Broccoli};
  std::string table_C_Potatoes{GameConstants::table_C_Potatoes};
  std::string table_C_Soup{GameConstants::table_C_Soup};
  std::string table_C_HotDrink{GameConstants::table_C_Hot_Drink};
  std::string table_C_SlushBlueBerry{GameConstants::table_C_Slush_BlueBerry};
  std::string table_C_SlushOrange{GameConstants::table_C_Slush_Orange};
  std::string table_C_SlushStrawBerry{GameConstants::table_C_Slush_Strawberry};
  std::string table_C_FruitCake{GameConstants::table_C_Fruit_Cake};

 private:
  std::array<std::vector<OrderPicture>, 7> orderImages_;
};

template <typename T>
bool ProductsGame::CompareList(const std::vector<T>& a1, const std::vector<T>& a2) {
  if (a1.size() != a2.size()) return false;
  auto holds = [](const std::vector<T>& list, const T& value) {
    for (const T& entry : list) {
      if (entry == value) return true;
    }
    return false;
  };
  for (const T& entry : a1) {
    if (!holds(a2, entry)) return false;
  }
  for (const T& entry : a2) {
    if (!holds(a1, entry)) return false;
  }
  return true;
}
