#pragma once
// What the automatic player knows of each restaurant: which tray, stove, machine or holder gives
// which ingredient, as a player learns it from looking at the kitchen. Everything else it reads
// from the screen and the recipe book.
#include <map>
#include <string>
#include <vector>

namespace autoplay {

struct IngredientSource {
  enum class Kind {
    Plate,    // the plate itself: the dish is built on a plate whose label begins with `station`
    Tray,     // a tap on the tray `tap` puts it on the plate being built
    Cooked,   // a tap on the tray `tap` puts a raw piece on a stove labelled `station`...; the
              // cooked piece's tap puts it on the plate
    Comes,    // arrives with another ingredient (the bun's bottom half)
    Product,  // made apart and served from a holder labelled `station`...; `tap` (a machine or a
              // tray) makes one, empty when it makes itself
    Held,     // cooked as Cooked is, but the cooked piece's tap sends it to a holder labelled
              // `holder`...; its tap there puts it on the plate
    Made,     // the machine `tap` makes it into a holder labelled `holder`...; its tap there puts
              // it on the plate
    Flavour,  // a tap on the button `tap` flavours the first plain product standing in a holder
              // labelled `station`...; the product is the recipe's other ingredient, made by a
              // tap on the piece `holder` standing in each of its machines
    Topping,  // a tap on the tray `tap` puts it on the first product waiting in a holder labelled
              // `station`... that can take it: one that has none of the toppings of the same
              // `step` (a cup takes one topping, a skewer one of each vegetable)
  };
  Kind kind;
  std::string tap;
  std::string station;
  int step = 0;  // plate ingredients go on in rising step order
  std::string holder = {};
  // Cooked: each stove has its raw piece of its own, numbered as the stove is ("Kitchen/Cup 1"
  // for "Cup Stove 1"); a raw piece goes only onto its own stove.
  bool rawPerStove = false;
};

struct KitchenGuide {
  int restaurant = 0;
  std::map<std::string, IngredientSource> sources;  // by ingredient id
  // The upgrade shop's offers a player buys, most wanted first: more stoves, then more plates.
  // An offer buys all its steps, or one a wish where it is named more than once.
  std::vector<std::string> wishes = {};
  // Two taps on a plate throw its contents away; where they do not, a plate keeps what it holds
  // until it is served.
  bool platesThrowAway = true;
  // Out of candies, ten more for gems in the level: worth it where the orders come in rushes
  // that outpace the stations.
  bool buysCandies = false;
  // A plate keeps a bare main piece here: the player cooks ahead onto the empty plates named
  // after a piece, where each waits for the next order of its dish.
  bool stockPlates = false;
  // A machine's product keeps in its holder here: one of each waits ahead of its orders.
  bool makesAhead = false;
};

using K = IngredientSource::Kind;

inline const KitchenGuide& burgerKitchen() {
  static const KitchenGuide guide{
      0,
      {
          {"Table0BurgerPlate", {K::Plate, "", "Burger Plate", 0}},
          {" Table0BurgerBread ", {K::Tray, "Kitchen/Bun Tray", "", 0}},
          {"Table0BurgerBottom", {K::Comes, "", "", 0}},
          {"Table0PattyBurger", {K::Cooked, "Kitchen/Patty Tray", "Patty Stove", 1}},
          {" Table0TomatoSalad ", {K::Tray, "Kitchen/Salad Tray", "", 2}},
          {" Table0NewCheese ", {K::Tray, "Kitchen/Cheese Tray", "", 2}},
          {" Table0Sauce ", {K::Tray, "Kitchen/Sauce Tray", "", 2}},
          {"Table0coldDrink", {K::Product, "", "Drink Holder", 0}},
          {"Table0Fries", {K::Product, "Kitchen/Fryer", "Fries Holder", 0}},
          {"Table0Chicken", {K::Product, "Kitchen/Chicken Tray", "Chicken Holder", 0}},
      }};
  return guide;
}

inline const KitchenGuide& steakKitchen() {
  static const KitchenGuide guide{
      1,
      {
          {"TABLE1_STEAK_PLATE", {K::Plate, "", "Steak Plate", 0}},
          {"TABLE1_STEAK", {K::Cooked, "Kitchen/Steak Tray", "Steak Stove", 1}},
          {"TABLE1_CUCUMBER", {K::Tray, "Kitchen/Lettuce Tray", "", 2}},
          {"TABLE1_BROWN_SAUCE", {K::Tray, "Kitchen/Brown Sauce Tray", "", 2}},
          {"TABLE1_RIBS_PLATE", {K::Plate, "", "Ribs Plate", 0}},
          {"TABLE1_RIBS", {K::Cooked, "Kitchen/Ribs Tray", "Ribs Stove", 1}},
          {"TABLE1_RIBS_CORN", {K::Tray, "Kitchen/Corn Tray", "", 2}},
          {"TABLE1_RED_SAUCE", {K::Tray, "Kitchen/Red Sauce Tray", "", 2}},
          {"TABLE1_CAKE", {K::Product, "Kitchen/Cake Maker", "Cake Holder", 0}},
          {"TABLE1_JUICE", {K::Product, "Kitchen/Juicer", "Juice Holder", 0}},
      },
      {"Ribs Stove", "Steak Stove"}};
  return guide;
}

inline const KitchenGuide& mexicanKitchen() {
  static const KitchenGuide guide{
      2,
      {
          {"Table2 TacoPlates", {K::Plate, "", "Taco Plate", 0}},
          {"Table2 Taco", {K::Cooked, "Kitchen/Taco Tray", "Taco Stove", 1}},
          {"Table2 MixSalad", {K::Tray, "Kitchen/Mix Salad Tray", "", 2}},
          {"Table2 FriedBeans", {K::Tray, "Kitchen/Fried Beans Tray", "", 2}},
          {"Table2 RanhaVaggoSalad", {K::Tray, "Kitchen/Ranch Salad Tray", "", 3}},
          {"Table2 Guacamole", {K::Tray, "Kitchen/Guacamole Tray", "", 4}},
          {"Table2 BBQ Plates", {K::Plate, "", "BBQ Plate", 0}},
          {"Table2 BBQ", {K::Cooked, "Kitchen/BBQ Tray", "Grill Stove", 1}},
          {"Table2 Vegetables",
           {K::Held, "Kitchen/Vegetables Tray", "Grill Stove", 2, "Vegetable Holder"}},
          {"Table2 Elote", {K::Product, "Kitchen/Elote Machine", "Elote Holder", 0}},
          {"Table 2 OrangeJuice", {K::Product, "", "Juice Holder", 0}},
      },
      {"Taco Stove", "Grill Stove"},
      /*platesThrowAway=*/true,
      /*buysCandies=*/false,
      /*stockPlates=*/true,
      /*makesAhead=*/true};
  return guide;
}

inline const KitchenGuide& bakeryKitchen() {
  static const KitchenGuide guide{
      4,
      {
          {"Table4 CupCakePlates", {K::Plate, "", "Wafer Plate", 0}},
          {"table4CupCake", {K::Cooked, "Kitchen/Wafer Tray", "Wafer Stove", 1}},
          {"Table4 CupCakeChoculate", {K::Tray, "Kitchen/Wafer Chocolate Tray", "", 2}},
          {"Table4 WaferMango", {K::Tray, "Kitchen/Wafer Mango Tray", "", 2}},
          {"table4WaferCream", {K::Tray, "Kitchen/Wafer Cream Tray", "", 2}},
          {"table4WaferCookies", {K::Tray, "Kitchen/Cookies Tray", "", 3}},
          {"table4WaferStrawberry", {K::Tray, "Kitchen/Wafer Strawberries Tray", "", 3}},
          {"Table4 CupCakeCherry", {K::Tray, "Kitchen/Cherries Tray", "", 3}},
          {"Table4 CakePlates", {K::Plate, "", "Cake Plate", 0}},
          {"Table4 Cake", {K::Cooked, "Kitchen/Cake Tray", "Cake Oven", 1}},
          {"Table4 CakeChoculate", {K::Tray, "Kitchen/Cake Chocolate Cream Tray", "", 2}},
          {"Table4 CakeCream", {K::Tray, "Kitchen/Cake Mango Cream Tray", "", 2}},
          {"table4CakeStraberreyCream", {K::Tray, "Kitchen/Cake Strawberry Cream Tray", "", 2}},
          {"Table4 CakeBerries", {K::Tray, "Kitchen/Berries Tray", "", 3}},
          {"Table4 CakeStrawberry", {K::Tray, "Kitchen/Cake Strawberry Tray", "", 3}},
          {"Table4 Apple", {K::Tray, "Kitchen/Pineapple Tray", "", 3}},
          {"table4 Brownies", {K::Product, "Kitchen/Brownies Tray", "Brownies Holder", 0}},
          {"Table 4 IceCream", {K::Product, "", "Ice Cream Holder", 0}},
          {"table4Pestries", {K::Product, "", "Pastries Counter", 0}},
      },
      {"Wafer Stove", "Cake Oven", "Wafer Plates", "Cake Plates"},
      /*platesThrowAway=*/true,
      /*buysCandies=*/true};
  return guide;
}

// The seafood kitchen's ice cream and skewers wait in their holders, where their toppings go on.
inline const KitchenGuide& seafoodKitchen() {
  static const KitchenGuide guide{
      3,
      {
          {"table3CrabPlate", {K::Plate, "", "Crab Plate", 0}},
          {"TABLE3_CRAB", {K::Cooked, "Kitchen/Crab Tray", "Crab Pot", 1}},
          {"table3LemonSauce", {K::Tray, "Kitchen/Lemon Sauce Tray", "", 2}},
          {"table3Crab_GarlicSauce", {K::Tray, "Kitchen/Garlic Sauce Tray", "", 2}},
          {"table3OctopusPlate", {K::Plate, "", "Octopus Plate", 0}},
          {"Table3_Octopus", {K::Cooked, "Kitchen/Octopus Tray", "Octopus Stove", 1}},
          {"table3Octopus_Salad", {K::Tray, "Kitchen/Octopus Salad Tray", "", 2}},
          {"table3Octopus_Potato", {K::Tray, "Kitchen/Potato Tray", "", 2}},
          {"table3Octopus_Lemon", {K::Tray, "Kitchen/Octopus Lemon Tray", "", 2}},
          {"table3IceCream", {K::Product, "Kitchen/Ice Cream Machine", "Cup Holder", 0}},
          {"table3Skewer", {K::Product, "Kitchen/Skewer Machine", "Skewer Holder", 0}},
          {"table3skewerPlate", {K::Comes, "", "", 0}},
          {"table3IceCream_Biscuits", {K::Topping, "Kitchen/Biscuits Tray", "Cup Holder", 1}},
          {"table3IceCream_Cream", {K::Topping, "Kitchen/Cream Tray", "Cup Holder", 1}},
          {"table3IceCream_Cheery", {K::Topping, "Kitchen/Cherry Tray", "Cup Holder", 1}},
          {"table3SkewerTomato", {K::Topping, "Kitchen/Tomato Tray", "Skewer Holder", 1}},
          {"table3SkewerOnion", {K::Topping, "Kitchen/Onion Tray", "Skewer Holder", 2}},
          {"table3SkewerCucumber", {K::Topping, "Kitchen/Cucumber Tray", "Skewer Holder", 3}},
          {"TABLE3_JUICE", {K::Product, "", "Juice Holder", 0}},
      },
      {"Crab Pot", "Octopus Stove", "Skewer Plates", "Skewer Machine", "Crab Plates",
       "Octopus Plates", "Ice Cream Machine"},
      /*platesThrowAway=*/true,
      /*buysCandies=*/true,
      /*stockPlates=*/true};
  return guide;
}

inline const KitchenGuide& asianKitchen() {
  static const KitchenGuide guide{
      5,
      {
          {"TABLE5_RICE_PLATE", {K::Plate, "", "Rice Plate", 0}},
          {"TABLE5_RICE12", {K::Cooked, "Kitchen/Rice Tray", "Rice Stove", 1}},
          {"TABLE5_CRABS", {K::Tray, "Kitchen/Crab Tray", "", 2}},
          {"TABLE5_MUSSELS", {K::Tray, "Kitchen/Mussels Tray", "", 2}},
          {"TABLE5_SHRIMPS", {K::Tray, "Kitchen/Shrimps Tray", "", 2}},
          {"TABLE5_CHILLI", {K::Tray, "Kitchen/Chilli Tray", "", 2}},
          {"TABLE5_RICEADON", {K::Made, "Kitchen/Sushi Roller", "", 2, "Sushi Holder"}},
          {"TABLE5_LEMON", {K::Made, "Kitchen/Lemon Slicer", "", 2, "Lemon Holder"}},
          {"TABLE5_CUTTLEFISH_PLATE", {K::Plate, "", "Cuttlefish Plate", 0}},
          {"TABLE5_CUTTLEFISH", {K::Cooked, "Kitchen/Cuttlefish Tray", "Cuttlefish Pan", 1}},
          {"TABLE5_RED_SAUCE", {K::Tray, "Kitchen/Red Sauce Tray", "", 2}},
          {"TABLE5_WHITE_SAUCE", {K::Tray, "Kitchen/White Sauce Tray", "", 2}},
          {"TABLE5_ICE_CUP", {K::Plate, "", "Ice Cup", 0}},
          {"TABLE5_ICE", {K::Tray, "Kitchen/Ice Crusher", "", 1}},
          {"TABLE5_RED_FLAVOUR", {K::Tray, "Kitchen/Red Syrup Tray", "", 2}},
          {"TABLE5_PURPLE_FLAVOUR", {K::Tray, "Kitchen/Purple Syrup Tray", "", 2}},
          {"TABLE5_BANANA", {K::Tray, "Kitchen/Banana Tray", "", 3}},
          {"TABLE5_BERRIES", {K::Tray, "Kitchen/Berries Tray", "", 3}},
          {"TABLE5_STRABERY", {K::Tray, "Kitchen/Strawberry Tray", "", 3}},
          {"TABLE5_COCONUT", {K::Product, "Kitchen/Coconut Cutter", "Coconut Holder", 0}},
      },
      {"Cuttlefish Pan", "Rice Stove", "Ice Crusher", "Rice Plates", "Cuttlefish Plates"},
      /*platesThrowAway=*/false,
      /*buysCandies=*/true};
  return guide;
}

// The summer event's ice cream parlour: a cup fills in its ice cream machine and goes on a
// cup plate for its toppings; juice makes itself; the fruit kebab is cut on its machine; a
// slush nozzle fills a glass into its holder, where a flavour button flavours it. Each machine
// has its own raw cup. In the event map's shop every machine offer gets its first step before any
// gets its second, as each job leans on one station; the ice-cream machine's steps bring plates.
// Candies calm the queue while one juice machine fills a glass at a time.
inline const KitchenGuide& summerKitchen() {
  static const KitchenGuide guide{
      101,
      {
          {"table_C_Turkey_Plate", {K::Plate, "", "Cup Plate", 0}},
          {"table_C_Turkey", {K::Cooked, "Kitchen/Ice Cream", "Ice Cream Machine", 1, "", true}},
          {"table_C_Broccoli", {K::Tray, "Kitchen/Sprinkles Tray", "", 2}},
          {"table_C_Berries", {K::Tray, "Kitchen/Chocolate Tray", "", 2}},
          {"table_C_Potatoes", {K::Tray, "Kitchen/Wafer Sticks Tray", "", 2}},
          {"table_C_Soup", {K::Product, "", "Juice Holder", 0}},
          {"table_C_Fruit_Cake", {K::Product, "Kitchen/Fruit Kebab Machine", "Kebab Holder", 0}},
          {"table_C_Hot_Drink", {K::Product, "Kitchen/Slush Machine", "Slush Holder", 0, "Slush"}},
          {"table_C_Slush_BlueBerry", {K::Flavour, "Kitchen/Blueberry Button", "Slush Holder", 0}},
          {"table_C_Slush_Orange", {K::Flavour, "Kitchen/Orange Button", "Slush Holder", 0}},
          {"table_C_Slush_Strawberry",
           {K::Flavour, "Kitchen/Strawberry Button", "Slush Holder", 0}},
      },
      {"Ice Cream Machine", "Slush Machine", "Juice Machine", "Kebab Machine", "Ice Cream Machine",
       "Slush Machine", "Kebab Machine", "Juice Machine"},
      /*platesThrowAway=*/true,
      /*buysCandies=*/true};
  return guide;
}

inline const KitchenGuide* guideFor(int restaurant) {
  switch (restaurant) {
    case 0:
      return &burgerKitchen();
    case 1:
      return &steakKitchen();
    case 2:
      return &mexicanKitchen();
    case 4:
      return &bakeryKitchen();
    case 3:
      return &seafoodKitchen();
    case 5:
      return &asianKitchen();
    case 101:
      return &summerKitchen();
    default:
      return nullptr;
  }
}

}  // namespace autoplay
