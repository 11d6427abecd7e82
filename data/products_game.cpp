/*
 * Matches the ingredients put together for a customer to an order id, gives the ingredients of an
 * order id back, words a dish for display and finds ingredient pictures. Recipes sit in one
 * constant book shared by all callers, while pictures sit in lists kept by each object, and both
 * are divided into the same seven slots. The calls that take a restaurant number turn it into a
 * slot with slotOf first, so an unknown number never becomes an index. Recipes are ready on first
 * use, but getSprite finds a picture only after loadTableStuff has run for that restaurant.
 */
#include "data/products_game.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

using C = GameConstants;

// One orderable dish. The same record serves both directions: findIn goes from ingredients to id,
// getIngridientsList from id to ingredients.
struct Recipe {
  // A view of a string literal, so it stays valid for the whole run; an id built at run time would
  // need an owning string here.
  std::string_view id;
  // Held as a real vector of strings because getIngridientsList hands out a pointer to this very
  // member instead of building a new list.
  std::vector<std::string> ingredients;
};

// Builds the owned strings a Recipe needs from a braced list of views. The iterator-range
// constructor is used because a std::string is not made from a string_view implicitly, so the
// braces could not fill the vector directly.
std::vector<std::string> L(std::initializer_list<std::string_view> ids) {
  return std::vector<std::string>(ids.begin(), ids.end());
}

// The recipes of each restaurant, in the order the lookups try them. Entry order is the order of
// the pictures in the customer's order bubble.
struct RecipeBook {
  // The burgers T0_B1 to T0_B8 cover each mix of sauce, cheese and tomato. The number less one
  // counts sauce as 4, cheese as 2 and tomato as 1: T0_B6 gives 5, which is sauce and tomato
  // without cheese. Sauce is listed before the burger bottom, the other extras between patty and
  // bread.
  const std::vector<Recipe> restaurant0 = {
      {"T0_A1", L({C::Table0coldDrink})},
      {"T0_B1", L({C::Table0BurgerPlate, C::Table0BurgerBottom, C::Table0PattyBurger,
                   C::Table0BurgerBread})},
      {"T0_B2", L({C::Table0BurgerPlate, C::Table0BurgerBottom, C::Table0PattyBurger,
                   C::Table0TomatoSalad, C::Table0BurgerBread})},
      {"T0_B3", L({C::Table0BurgerPlate, C::Table0BurgerBottom, C::Table0PattyBurger,
                   C::Table0NewCheese, C::Table0BurgerBread})},
      {"T0_B4", L({C::Table0BurgerPlate, C::Table0BurgerBottom, C::Table0PattyBurger,
                   C::Table0NewCheese, C::Table0TomatoSalad, C::Table0BurgerBread})},
      {"T0_B5", L({C::Table0BurgerPlate, C::Table0Sauce, C::Table0BurgerBottom,
                   C::Table0PattyBurger, C::Table0BurgerBread})},
      {"T0_B6", L({C::Table0BurgerPlate, C::Table0Sauce, C::Table0BurgerBottom,
                   C::Table0PattyBurger, C::Table0TomatoSalad, C::Table0BurgerBread})},
      {"T0_B7", L({C::Table0BurgerPlate, C::Table0Sauce, C::Table0BurgerBottom,
                   C::Table0PattyBurger, C::Table0NewCheese, C::Table0BurgerBread})},
      {"T0_B8",
       L({C::Table0BurgerPlate, C::Table0Sauce, C::Table0BurgerBottom, C::Table0PattyBurger,
          C::Table0NewCheese, C::Table0TomatoSalad, C::Table0BurgerBread})},
      {"T0_C1", L({C::Table0Fries})},
      {"T0_D1", L({C::Table0Chicken})},
  };

  // Extras build on each other here: brown sauce appears only together with onion, and red sauce
  // only together with corn. Steak with brown sauce but no onion therefore has no entry. Brown
  // sauce is listed before the steak, while red sauce comes after the ribs.
  const std::vector<Recipe> restaurant1 = {
      {"T1_A1", L({C::table1SteakPlate, C::table1Steak})},
      {"T1_A2", L({C::table1SteakPlate, C::table1Onion, C::table1Steak})},
      {"T1_A3", L({C::table1SteakPlate, C::table1Onion, C::table1BrownSauce, C::table1Steak})},
      {"T1_B1", L({C::table1RibsPlate, C::table1Ribs})},
      {"T1_B2", L({C::table1RibsPlate, C::table1RibsCorn, C::table1Ribs})},
      {"T1_B3", L({C::table1RibsPlate, C::table1RibsCorn, C::table1Ribs, C::table1RedSauce})},
      {"T1_C1", L({C::table1Cake})},
      {"T1_D1", L({C::table1Juice})},
  };

  // Each taco has exactly one filling, mixed salad for odd numbers and fried beans for even ones,
  // so a plate with a bare taco has no entry. The toppings then go in pairs of ids: none for T2_A1
  // and T2_A2, RanhaVaggo salad for 3 and 4, guacamole for 5 and 6, both for 7 and 8.
  const std::vector<Recipe> restaurant2 = {
      {"T2_A1", L({C::table2TacoPlates, C::table2Taco, C::table2MixSalad})},
      {"T2_A2", L({C::table2TacoPlates, C::table2Taco, C::table2FriedBeans})},
      {"T2_A3",
       L({C::table2TacoPlates, C::table2Taco, C::table2MixSalad, C::table2RanhaVaggoSalad})},
      {"T2_A4",
       L({C::table2TacoPlates, C::table2Taco, C::table2FriedBeans, C::table2RanhaVaggoSalad})},
      {"T2_A5", L({C::table2TacoPlates, C::table2Taco, C::table2MixSalad, C::table2Guacamole})},
      {"T2_A6", L({C::table2TacoPlates, C::table2Taco, C::table2FriedBeans, C::table2Guacamole})},
      {"T2_A7", L({C::table2TacoPlates, C::table2Taco, C::table2MixSalad, C::table2RanhaVaggoSalad,
                   C::table2Guacamole})},
      {"T2_A8", L({C::table2TacoPlates, C::table2Taco, C::table2FriedBeans,
                   C::table2RanhaVaggoSalad, C::table2Guacamole})},
      {"T2_B1", L({C::table2BBQPlate, C::table2BBQ})},
      {"T2_B2", L({C::table2BBQPlate, C::table2BBQ, C::table2Vegetables})},
      {"T2_C1", L({C::table2Elote})},
      {"T2_D1", L({C::table2OrangeJuice})},
  };

  // The dishes differ in how many extras they take. Octopus has exactly one side and no plain
  // form, ice cream has at most one topping, and the skewer has all eight mixes of its three
  // vegetables. Skewer vegetables keep the order cucumber, onion, tomato wherever several occur,
  // which is also the order of their pictures.
  const std::vector<Recipe> restaurant3 = {
      {"T3_A1", L({C::table3CrabPlate, C::table3Crab})},
      {"T3_A2", L({C::table3CrabPlate, C::table3LemonSauce, C::table3Crab})},
      {"T3_A3", L({C::table3CrabPlate, C::table3Crab, C::table3Crab_GarlicSauce})},
      {"T3_A4",
       L({C::table3CrabPlate, C::table3LemonSauce, C::table3Crab, C::table3Crab_GarlicSauce})},
      {"T3_B1", L({C::table3OctopusPlate, C::table3Octopus, C::table3Octopus_Salad})},
      {"T3_B2", L({C::table3OctopusPlate, C::table3Octopus, C::table3Octopus_Potato})},
      {"T3_B3", L({C::table3OctopusPlate, C::table3Octopus, C::table3Octopus_Lemon})},
      {"T3_C1", L({C::table3IceCream})},
      {"T3_C2", L({C::table3IceCream, C::table3IceCream_Biscuits})},
      {"T3_C3", L({C::table3IceCream, C::table3IceCream_Cream})},
      {"T3_C4", L({C::table3IceCream, C::table3IceCream_Cheery})},
      {"T3_D1", L({C::table3skewerPlate, C::table3Skewer})},
      {"T3_D2", L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerTomato})},
      {"T3_D3", L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerOnion})},
      {"T3_D4", L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerCucumber})},
      {"T3_D5",
       L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerOnion, C::table3SkewerTomato})},
      {"T3_D6",
       L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerCucumber, C::table3SkewerTomato})},
      {"T3_D7",
       L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerCucumber, C::table3SkewerOnion})},
      {"T3_D8", L({C::table3skewerPlate, C::table3Skewer, C::table3SkewerCucumber,
                   C::table3SkewerOnion, C::table3SkewerTomato})},
      {"T3_E1", L({C::table3Juice})},
  };

  // Wafer and cake each have 13 forms: plain, three with a cream alone, and nine with a cream and
  // one topping (1 + 3 + 3 x 3). A topping without a cream has no entry. The cake ids change order
  // midway: single creams run chocolate, mango, strawberry (B2 to B4), but the topped ones run
  // chocolate, strawberry, mango (B5, B8 and B11 onwards), so a cake id cannot be worked out from
  // one formula. The chocolate cream of the wafer is a different ingredient id from that of the
  // cake.
  const std::vector<Recipe> restaurant4 = {
      {"T4_A1", L({C::table4WaferPlate, C::table4Wafer})},
      {"T4_A2", L({C::table4WaferPlate, C::table4Wafer, C::table4CupCakeChoculateCream})},
      {"T4_A3", L({C::table4WaferPlate, C::table4Wafer, C::table4WaferMango})},
      {"T4_A4", L({C::table4WaferPlate, C::table4Wafer, C::table4WaferCream})},
      {"T4_A5", L({C::table4WaferPlate, C::table4Wafer, C::table4CupCakeChoculateCream,
                   C::table4WaferCookies})},
      {"T4_A6", L({C::table4WaferPlate, C::table4Wafer, C::table4CupCakeChoculateCream,
                   C::table4WaferStrawberry})},
      {"T4_A7", L({C::table4WaferPlate, C::table4Wafer, C::table4CupCakeChoculateCream,
                   C::table4WaferCherry})},
      {"T4_A8",
       L({C::table4WaferPlate, C::table4Wafer, C::table4WaferMango, C::table4WaferCookies})},
      {"T4_A9",
       L({C::table4WaferPlate, C::table4Wafer, C::table4WaferMango, C::table4WaferStrawberry})},
      {"T4_A10",
       L({C::table4WaferPlate, C::table4Wafer, C::table4WaferMango, C::table4WaferCherry})},
      {"T4_A11",
       L({C::table4WaferPlate, C::table4Wafer, C::table4WaferCream, C::table4WaferCookies})},
      {"T4_A12",
       L({C::table4WaferPlate, C::table4Wafer, C::table4WaferCream, C::table4WaferStrawberry})},
      {"T4_A13",
       L({C::table4WaferPlate, C::table4Wafer, C::table4WaferCream, C::table4WaferCherry})},
      {"T4_B1", L({C::table4CakePlates, C::table4Cake})},
      {"T4_B2", L({C::table4CakePlates, C::table4Cake, C::table4CakeChoculateCream})},
      {"T4_B3", L({C::table4CakePlates, C::table4Cake, C::table4CakeMangoCream})},
      {"T4_B4", L({C::table4CakePlates, C::table4Cake, C::table4CakeStraberreyCream})},
      {"T4_B5",
       L({C::table4CakePlates, C::table4Cake, C::table4CakeChoculateCream, C::table4CakeBerries})},
      {"T4_B6", L({C::table4CakePlates, C::table4Cake, C::table4CakeChoculateCream,
                   C::table4CakeStrawberry})},
      {"T4_B7", L({C::table4CakePlates, C::table4Cake, C::table4CakeChoculateCream,
                   C::table4CakePineApple})},
      {"T4_B8",
       L({C::table4CakePlates, C::table4Cake, C::table4CakeStraberreyCream, C::table4CakeBerries})},
      {"T4_B9", L({C::table4CakePlates, C::table4Cake, C::table4CakeStraberreyCream,
                   C::table4CakeStrawberry})},
      {"T4_B10", L({C::table4CakePlates, C::table4Cake, C::table4CakeStraberreyCream,
                    C::table4CakePineApple})},
      {"T4_B11",
       L({C::table4CakePlates, C::table4Cake, C::table4CakeMangoCream, C::table4CakeBerries})},
      {"T4_B12",
       L({C::table4CakePlates, C::table4Cake, C::table4CakeMangoCream, C::table4CakeStrawberry})},
      {"T4_B13",
       L({C::table4CakePlates, C::table4Cake, C::table4CakeMangoCream, C::table4CakePineApple})},
      {"T4_C1", L({C::table4Brownies})},
      {"T4_D1", L({C::table4IceCream})},
      {"T4_E1", L({C::table4Pestries})},
  };

  // The rice dishes are the eight mixes of crabs, mussels and shrimps, each with no finish or with
  // one of SushiAdon, lemon and chilli: 8 x 4 = 32 ids. Two finishes together have no entry. Ice
  // needs exactly one flavour and takes at most one fruit, giving 2 x (1 + 3) = 8 ids. The
  // cuttlefish sauces are listed before the fish.
  const std::vector<Recipe> restaurant5 = {
      {"T5_A1", L({C::table5RicePlate, C::table5Rice1})},
      {"T5_A2", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs})},
      {"T5_A3", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels})},
      {"T5_A4", L({C::table5RicePlate, C::table5Rice1, C::table5Shrimps})},
      {"T5_A5", L({C::table5RicePlate, C::table5Rice1, C::table5SushiAdon})},
      {"T5_A6", L({C::table5RicePlate, C::table5Rice1, C::table5Lemon})},
      {"T5_A7", L({C::table5RicePlate, C::table5Rice1, C::table5Chilli})},
      {"T5_A8", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels})},
      {"T5_A9", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Shrimps})},
      {"T5_A10", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5SushiAdon})},
      {"T5_A11", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Lemon})},
      {"T5_A12", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Chilli})},
      {"T5_A13", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5Shrimps})},
      {"T5_A14", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5SushiAdon})},
      {"T5_A15", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5Lemon})},
      {"T5_A16", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5Chilli})},
      {"T5_A17", L({C::table5RicePlate, C::table5Rice1, C::table5Shrimps, C::table5SushiAdon})},
      {"T5_A18", L({C::table5RicePlate, C::table5Rice1, C::table5Shrimps, C::table5Lemon})},
      {"T5_A19", L({C::table5RicePlate, C::table5Rice1, C::table5Shrimps, C::table5Chilli})},
      {"T5_A20",
       L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels, C::table5Shrimps})},
      {"T5_A21", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels,
                    C::table5SushiAdon})},
      {"T5_A22",
       L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels, C::table5Lemon})},
      {"T5_A23",
       L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels, C::table5Chilli})},
      {"T5_A24", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Shrimps,
                    C::table5SushiAdon})},
      {"T5_A25",
       L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Shrimps, C::table5Lemon})},
      {"T5_A26",
       L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Shrimps, C::table5Chilli})},
      {"T5_A27", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5Shrimps,
                    C::table5SushiAdon})},
      {"T5_A28",
       L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5Shrimps, C::table5Lemon})},
      {"T5_A29", L({C::table5RicePlate, C::table5Rice1, C::table5Mussels, C::table5Shrimps,
                    C::table5Chilli})},
      {"T5_A30", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels,
                    C::table5Shrimps, C::table5SushiAdon})},
      {"T5_A31", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels,
                    C::table5Shrimps, C::table5Lemon})},
      {"T5_A32", L({C::table5RicePlate, C::table5Rice1, C::table5Crabs, C::table5Mussels,
                    C::table5Shrimps, C::table5Chilli})},
      {"T5_B1", L({C::table5CuttleFishPlate, C::table5cuttleFish})},
      {"T5_B2", L({C::table5CuttleFishPlate, C::table5RedSauce, C::table5cuttleFish})},
      {"T5_B3", L({C::table5CuttleFishPlate, C::table5WhiteSauce, C::table5cuttleFish})},
      {"T5_B4",
       L({C::table5CuttleFishPlate, C::table5RedSauce, C::table5WhiteSauce, C::table5cuttleFish})},
      {"T5_C1", L({C::table5IceCup, C::table5Ice, C::table5RedFlavour})},
      {"T5_C2", L({C::table5IceCup, C::table5Ice, C::table5PurpleFlavour})},
      {"T5_C3", L({C::table5IceCup, C::table5Ice, C::table5RedFlavour, C::table5Banana})},
      {"T5_C4", L({C::table5IceCup, C::table5Ice, C::table5RedFlavour, C::table5Berries})},
      {"T5_C5", L({C::table5IceCup, C::table5Ice, C::table5RedFlavour, C::table5Strabery})},
      {"T5_C6", L({C::table5IceCup, C::table5Ice, C::table5PurpleFlavour, C::table5Banana})},
      {"T5_C7", L({C::table5IceCup, C::table5Ice, C::table5PurpleFlavour, C::table5Berries})},
      {"T5_C8", L({C::table5IceCup, C::table5Ice, C::table5PurpleFlavour, C::table5Strabery})},
      {"T5_D1", L({C::table5Coconut})},
  };

  // Turkey comes in all eight mixes of berries, potatoes and broccoli, listed in that order within
  // a dish. The TC_S ids are the hot drink with one slush ingredient added, so they share their
  // first ingredient with TC_C1 and differ from it only by the second.
  const std::vector<Recipe> summer = {
      {"TC_A1", L({C::table_C_Turkey_Plate, C::table_C_Turkey})},
      {"TC_A2", L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Broccoli})},
      {"TC_A3", L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Berries})},
      {"TC_A4", L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Potatoes})},
      {"TC_A5",
       L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Berries, C::table_C_Broccoli})},
      {"TC_A6",
       L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Potatoes, C::table_C_Broccoli})},
      {"TC_A7",
       L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Berries, C::table_C_Potatoes})},
      {"TC_A8", L({C::table_C_Turkey_Plate, C::table_C_Turkey, C::table_C_Berries,
                   C::table_C_Potatoes, C::table_C_Broccoli})},
      {"TC_B1", L({C::table_C_Soup})},
      {"TC_C1", L({C::table_C_Hot_Drink})},
      {"TC_S1", L({C::table_C_Hot_Drink, C::table_C_Slush_BlueBerry})},
      {"TC_S2", L({C::table_C_Hot_Drink, C::table_C_Slush_Orange})},
      {"TC_S3", L({C::table_C_Hot_Drink, C::table_C_Slush_Strawberry})},
      {"TC_D1", L({C::table_C_Fruit_Cake})},
  };
};

// Built on the first call and kept until the program ends. Since the book is const and never
// rebuilt, pointers and references into it stay good between calls, which getIngridientsList
// relies on.
const RecipeBook& recipes() {
  static const RecipeBook book;
  return book;
}

// Position of a restaurant's recipes and pictures; the summer restaurant comes last. Empty for
// any other number.
std::optional<size_t> slotOf(int tableNumber) {
  // The range is tested on the int before the cast, because -1 as a size_t would turn into a huge
  // index.
  if (tableNumber >= 0 && tableNumber <= 5) return static_cast<size_t>(tableNumber);
  // The summer number is tied to slot 6 here, and the default case of recipesOfSlot and the last
  // entry of kPictureFields must agree with it.
  if (tableNumber == ProductsGame::kSummerTableNumber) return 6;
  return std::nullopt;
}

// Expects a slot from 0 to 6, as slotOf and the loop in dishName supply. It returns a reference
// into the shared book, so nothing is copied per lookup.
const std::vector<Recipe>& recipesOfSlot(size_t slot) {
  const RecipeBook& book = recipes();
  switch (slot) {
    case 0:
      return book.restaurant0;
    case 1:
      return book.restaurant1;
    case 2:
      return book.restaurant2;
    case 3:
      return book.restaurant3;
    case 4:
      return book.restaurant4;
    case 5:
      return book.restaurant5;
    // Slot 6 lands here, but so would any larger number. A new restaurant needs its own case, or
    // its lookups would quietly search the summer recipes.
    default:
      return book.summer;
  }
}

// Shared search behind all the findIds methods. It walks the list from the front and returns the
// first match, so entry order would decide between two recipes that both compare equal. The caller
// picks the fallback because the restaurants do not agree on what an unmatched dish is called.
std::string findIn(const std::vector<Recipe>& list, const std::vector<std::string>& given,
                   std::string_view fallback) {
  for (const Recipe& recipe : list) {
    // What counts as the same dish is decided by CompareList alone, with the recipe as first
    // argument and the given ingredients as second. The id is copied into a string of its own for
    // the caller.
    if (ProductsGame::CompareList(recipe.ingredients, given)) return std::string(recipe.id);
  }
  // Reached when no recipe fits, including when the list has no entries.
  return std::string(fallback);
}

// Which picture field stands for which ingredient, per restaurant, in list order.
struct PictureField {
  // Points to a member, not to a value, so the tables can be constexpr and hold for any
  // ProductsGame. The text is read only when loadTableStuff applies the pointer to its own object.
  std::string ProductsGame::*field;
  // The name the picture is filed under, and so the name getSprite must be asked for. It is the
  // ingredient id, which often differs from the name of the field beside it.
  std::string_view id;
};

// table1NewSpriteList
constexpr PictureField kPictures0[] = {
    {&ProductsGame::Table1PattySprite, C::Table0PattyBurger},
    {&ProductsGame::Table1ChickenSprite, C::Table0Chicken},
    {&ProductsGame::Table1FriesSprite, C::Table0Fries},
    {&ProductsGame::Table1BurgerBottomSprite, C::Table0BurgerBottom},
    {&ProductsGame::Table1BurgerBreadSprite, C::Table0BurgerBread},
    {&ProductsGame::Table1SauceSprite, C::Table0Sauce},
    {&ProductsGame::Table1CheeseSprite, C::Table0NewCheese},
    {&ProductsGame::Table1TomatoSaladSprite, C::Table0TomatoSalad},
    {&ProductsGame::Table1ColdDrinkSprite, C::Table0coldDrink},
    {&ProductsGame::Table1BurgerPlateSprite, C::Table0BurgerPlate},
};

// table1SpriteList
constexpr PictureField kPictures1[] = {
    {&ProductsGame::table1SteakPlateSprite, C::table1SteakPlate},
    {&ProductsGame::table1FishPlateSprite, C::table1RibsPlate},
    {&ProductsGame::table1SteakSprite, C::table1Steak},
    {&ProductsGame::table1FishSprite, C::table1Ribs},
    {&ProductsGame::table1SaladCucumberSprite, C::table1Onion},
    {&ProductsGame::table1RibsCornSprite, C::table1RibsCorn},
    {&ProductsGame::table1SauceRedSprite, C::table1RedSauce},
    {&ProductsGame::table1SauceSteakSprite, C::table1BrownSauce},
    {&ProductsGame::table1juiceSprite, C::table1Juice},
    {&ProductsGame::table1CakeSprite, C::table1Cake},
};

// table2SpriteList
constexpr PictureField kPictures2[] = {
    {&ProductsGame::table2TacoPlates, C::table2TacoPlates},
    {&ProductsGame::table2Taco, C::table2Taco},
    {&ProductsGame::table2MixSalad, C::table2MixSalad},
    {&ProductsGame::table2Goacolma, C::table2Guacamole},
    {&ProductsGame::table2RanhaVaggoSalad, C::table2RanhaVaggoSalad},
    {&ProductsGame::table2ElotePlate, C::table2Elote},
    {&ProductsGame::table2FriedBeans, C::table2FriedBeans},
    {&ProductsGame::table2BBQPlate, C::table2BBQPlate},
    {&ProductsGame::table2BBQ, C::table2BBQ},
    {&ProductsGame::table2Vegetables, C::table2Vegetables},
    {&ProductsGame::table2OrangeJuice, C::table2OrangeJuice},
};

// table3SpriteList
constexpr PictureField kPictures3[] = {
    {&ProductsGame::table3CrabPlateSprite, C::table3CrabPlate},
    {&ProductsGame::table3CrabSprite, C::table3Crab},
    {&ProductsGame::table3LemonSauceSprite, C::table3LemonSauce},
    {&ProductsGame::table3GarlicSauceSprite, C::table3Crab_GarlicSauce},
    {&ProductsGame::table3BiscuitsSprite, C::table3IceCream_Biscuits},
    {&ProductsGame::table3IceCreamCreamSprite, C::table3IceCream_Cream},
    {&ProductsGame::table3BerrySprite, C::table3IceCream_Cheery},
    {&ProductsGame::table3IceCreamSprite, C::table3IceCream},
    {&ProductsGame::table3OctopusPlateSprite, C::table3OctopusPlate},
    {&ProductsGame::table3OctopusSprite, C::table3Octopus},
    {&ProductsGame::table3OctopusPotatoSprite, C::table3Octopus_Potato},
    {&ProductsGame::table3OctopusSaladSprite, C::table3Octopus_Salad},
    {&ProductsGame::table3OctopusLemonSprite, C::table3Octopus_Lemon},
    {&ProductsGame::table3SkewerPlateSprite, C::table3skewerPlate},
    {&ProductsGame::table3SkewerSprite, C::table3Skewer},
    {&ProductsGame::table3SkewerTomatoSprite, C::table3SkewerTomato},
    {&ProductsGame::table3SkewerOnionSprite, C::table3SkewerOnion},
    {&ProductsGame::table3SkewerCucumberSprite, C::table3SkewerCucumber},
    {&ProductsGame::table3juiceSprite, C::table3Juice},
};

// table4SpriteList
constexpr PictureField kPictures4[] = {
    {&ProductsGame::table4WaferSprite, C::table4Wafer},
    {&ProductsGame::table4WaferMangoSprite, C::table4WaferMango},
    {&ProductsGame::Table4Wafer_Cream, C::table4WaferCream},
    {&ProductsGame::table4WaferchocklateSprite, C::table4CupCakeChoculateCream},
    {&ProductsGame::table4WaferStraberrySprite, C::table4WaferStrawberry},
    {&ProductsGame::table4WaferCherriesSprite, C::table4WaferCherry},
    {&ProductsGame::table4CookiesSprite, C::table4WaferCookies},
    {&ProductsGame::table4CakeSprite, C::table4Cake},
    {&ProductsGame::table4StrawberyCreamCakeSprite, C::table4CakeStraberreyCream},
    {&ProductsGame::table4StraberyCakeSprite, C::table4CakeStrawberry},
    {&ProductsGame::table4CramCakeSprite, C::table4CakeMangoCream},
    {&ProductsGame::table4ChocklateCakeSprite, C::table4CakeChoculateCream},
    {&ProductsGame::table4PineAppleSprite, C::table4CakePineApple},
    {&ProductsGame::table4CakeBerriesSprite, C::table4CakeBerries},
    {&ProductsGame::table4BrowniesSprite, C::table4Brownies},
    {&ProductsGame::table4IceCreamSprite, C::table4IceCream},
    {&ProductsGame::table4PestriesSprite, C::table4Pestries},
    {&ProductsGame::table4WaferPlateSprite, C::table4WaferPlate},
    {&ProductsGame::table4CakePlateSprite, C::table4CakePlates},
};

// table5SpriteList
constexpr PictureField kPictures5[] = {
    {&ProductsGame::table5BananaSprite, C::table5Banana},
    {&ProductsGame::table5BerrySprite, C::table5Berries},
    {&ProductsGame::table5PurpleFlavourSprite, C::table5PurpleFlavour},
    {&ProductsGame::table5RedFlavourSprite, C::table5RedFlavour},
    {&ProductsGame::table5StraberySprite, C::table5Strabery},
    {&ProductsGame::table5CrabSprite, C::table5Crabs},
    {&ProductsGame::table5MusselsSprite, C::table5Mussels},
    {&ProductsGame::table5ShrimpsSprite, C::table5Shrimps},
    {&ProductsGame::table5RiceAdonSprite, C::table5SushiAdon},
    {&ProductsGame::table5RiceSprite, C::table5Rice1},
    {&ProductsGame::table5RicePlateSprite, C::table5RicePlate},
    {&ProductsGame::table5LemonSprite, C::table5Lemon},
    {&ProductsGame::table5ChilliSprite, C::table5Chilli},
    {&ProductsGame::table5CuttleFishSprite, C::table5cuttleFish},
    {&ProductsGame::table5CuttleFishPlateSprite, C::table5CuttleFishPlate},
    {&ProductsGame::table5WhiteSauceSprite, C::table5WhiteSauce},
    {&ProductsGame::table5RedSauceSprite, C::table5RedSauce},
    {&ProductsGame::table5CoconutSprite, C::table5Coconut},
    {&ProductsGame::table5IceSprite, C::table5Ice},
    {&ProductsGame::table5IceCupSprite, C::table5IceCup},
};

// event_TableSprites
constexpr PictureField kPictures6[] = {
    {&ProductsGame::table_C_TurkeyPlate, C::table_C_Turkey_Plate},
    {&ProductsGame::table_C_Turkey, C::table_C_Turkey},
    {&ProductsGame::table_C_Berries, C::table_C_Berries},
    {&ProductsGame::table_C_Broccoli, C::table_C_Broccoli},
    {&ProductsGame::table_C_Potatoes, C::table_C_Potatoes},
    {&ProductsGame::table_C_Soup, C::table_C_Soup},
    {&ProductsGame::table_C_HotDrink, C::table_C_Hot_Drink},
    {&ProductsGame::table_C_SlushBlueBerry, C::table_C_Slush_BlueBerry},
    {&ProductsGame::table_C_SlushOrange, C::table_C_Slush_Orange},
    {&ProductsGame::table_C_SlushStrawBerry, C::table_C_Slush_Strawberry},
    {&ProductsGame::table_C_FruitCake, C::table_C_Fruit_Cake},
};

// Takes the length from the array type, so adding a row to a picture table needs no count changed
// elsewhere. The view points at the table itself, which must outlive it; the kPictures tables do,
// being constants at namespace scope.
template <size_t N>
constexpr std::span<const PictureField> span(const PictureField (&a)[N]) {
  return {a, N};
}

// Indexed by the slot from slotOf, so the order here is fixed: restaurants 0 to 5, then summer.
// With too few entries the array would still compile, and the missing slots would be empty spans
// that load no pictures.
constexpr std::array<std::span<const PictureField>, 7> kPictureFields = {
    span(kPictures0), span(kPictures1), span(kPictures2), span(kPictures3),
    span(kPictures4), span(kPictures5), span(kPictures6)};

}  // namespace

// The first object made becomes the shared instance. A later one leaves it alone and is still
// fully constructed; its removal waits for awake.
ProductsGame::ProductsGame() {
  if (instance == nullptr) instance = this;
  recipes();  // the recipes are filled once, before the first lookup needs them
}

// Only the registered object clears the pointer. Without the test, destroying a duplicate would
// drop the instance that is still in use. Once cleared, the next object constructed takes the
// place.
ProductsGame::~ProductsGame() {
  if (instance == this) instance = nullptr;
}

// Removes a duplicate together with its whole game object, not just this component. An object that
// is not attached to a game object is left as it is.
void ProductsGame::awake() {
  if (instance != this && gameObject()) engine().destroy(gameObject());
}

// Despite the 1 in its name, this searches restaurant 0, and it has a fallback of its own.
// Restaurant 1 is served by findIdsOfTable1.
std::string ProductsGame::findIdsOfTable1New(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().restaurant0, ingridients, kRestaurant0Fallback);
}

// An unmatched dish gives kGarbage here, as it does for restaurants 3, 4 and 5.
std::string ProductsGame::findIdsOfTable1(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().restaurant1, ingridients, kGarbage);
}

// Gives kNone for an unmatched dish where its neighbours give kGarbage, so a caller testing for a
// failed match must know which restaurant it asked.
std::string ProductsGame::findIdsOfTable2(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().restaurant2, ingridients, kNone);
}

std::string ProductsGame::findIdsOfTable3(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().restaurant3, ingridients, kGarbage);
}

std::string ProductsGame::findIdsOfTable4(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().restaurant4, ingridients, kGarbage);
}

std::string ProductsGame::findIdsOfTable5(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().restaurant5, ingridients, kGarbage);
}

// The summer restaurant also answers kNone for an unmatched dish, like restaurant 2.
std::string ProductsGame::findIdsOfTableC(const std::vector<std::string>& ingridients) const {
  return findIn(recipes().summer, ingridients, kNone);
}

// Takes no table number, so whatever event is running, the ingredients are compared with the
// summer recipes.
std::string ProductsGame::FindIdOfEventTable(const std::vector<std::string>& ingridients) const {
  return findIdsOfTableC(ingridients);
}

// Looks only in the given restaurant, so "T1_A1" asked with table 0 gives nullptr, as does an
// unknown table number. Callers must test for null before using the result. The pointer leads into
// the shared recipe book: the caller does not own it, and it stays valid until the program ends.
const std::vector<std::string>* ProductsGame::getIngridientsList(std::string_view idOfString,
                                                                 int tableNumber) const {
  const std::optional<size_t> slot = slotOf(tableNumber);
  if (!slot) return nullptr;
  for (const Recipe& recipe : recipesOfSlot(*slot)) {
    if (recipe.id == idOfString) return &recipe.ingredients;
  }
  return nullptr;
}

// Turns an id into lower-case words for display. "table3Crab_GarlicSauce" is cut into table, 3,
// Crab, Garlic and Sauce; the first two are dropped and the result is "crab garlic sauce".
std::string ProductsGame::ingredientWords(std::string_view ingredientId) {
  // Words break at blanks and underscores, where a lower-case letter meets a capital, before the
  // capital that starts a word after a run of capitals ("BBQPlate"), and between letters and
  // digits.
  std::vector<std::string> words;
  std::string cur;
  // Closes the current word. Empty ones are skipped, so doubled or leading separators add nothing,
  // and the loop below may call front() on each word. The clear() is needed because a moved-from
  // string has no guaranteed content.
  auto flush = [&] {
    if (!cur.empty()) words.push_back(std::move(cur));
    cur.clear();
  };
  // These tests compare plain ASCII ranges, so they do not depend on the locale. A byte outside
  // the ranges is neither upper, lower nor digit and simply stays with the letters around it.
  auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t i = 0; i < ingredientId.size(); ++i) {
    const char c = ingredientId[i];
    // A hyphen separates words as well. The separator itself is dropped, since the loop moves on
    // before it could be added.
    if (c == ' ' || c == '_' || c == '-') {
      flush();
      continue;
    }
    // With no word begun there is no previous character to compare with, and cur.back() on an
    // empty string would be undefined.
    if (!cur.empty()) {
      const char prev = cur.back();
      // The bounds test guards the last character, which has nothing after it. A capital at the
      // very end therefore never starts a new word after other capitals, and "BBQ" stays whole.
      const bool next_lower = i + 1 < ingredientId.size() && isLower(ingredientId[i + 1]);
      // In "BBQPlate" the second B and the Q are each followed by another capital, so nothing is
      // cut there; P follows a capital and is followed by a small l, so BBQ is closed before P is
      // added.
      if ((isLower(prev) && isUpper(c)) || (isUpper(prev) && isUpper(c) && next_lower) ||
          (isDigit(prev) != isDigit(c)))
        flush();
    }
    cur += c;
  }
  // The last word has no separator behind it, so it must be closed here or it would be lost.
  flush();
  std::string out;
  for (std::string& w : words) {
    // Lowering comes before the comparison below, so "Table" is dropped just like "table".
    for (char& c : w)
      if (isUpper(c)) c = char(c - 'A' + 'a');
    // Checking the first character is enough for numbers, because words were already cut between
    // digits and everything else: a word that starts with a digit holds digits only.
    if (isDigit(w.front()) || w == "table" || w == "tabl") continue;
    out += (out.empty() ? "" : " ") + w;
  }
  // When every word was dropped, as with "table_3", the id is returned unchanged, capitals and
  // underscores included, so a non-empty id never yields an empty name.
  return out.empty() ? std::string(ingredientId) : out;
}

// Lists the ingredients of an order in recipe order, separated by commas and without the plate. No
// restaurant number is needed because the ids carry it in their prefix, so no id occurs in two
// slots. An unknown id gives an empty string.
std::string ProductsGame::dishName(std::string_view orderId) {
  // The 7 must match the number of slots. A larger bound would search the summer recipes again
  // through the default case of recipesOfSlot, and a smaller one would leave out the last
  // restaurant.
  for (size_t slot = 0; slot < 7; ++slot)
    for (const Recipe& recipe : recipesOfSlot(slot)) {
      if (recipe.id != orderId) continue;
      std::string out;
      for (const std::string& id : recipe.ingredients) {
        const std::string words = ingredientWords(id);
        // The test relies on ingredientWords returning lower case. Words such as "crab plate",
        // "lemon sauce" and "crab" come out as "lemon sauce, crab".
        if (words.ends_with("plate") || words.ends_with("plates")) continue;
        out += (out.empty() ? "" : ", ") + words;
      }
      return out;
    }
  return {};
}

// An empty result can mean an unknown restaurant, pictures not loaded yet, a name that is not in
// the list, or a picture without a text. Only the first of these is logged.
std::optional<std::string> ProductsGame::getSprite(std::string_view spriteName,
                                                   int tableNumber) const {
  const std::optional<size_t> slot = slotOf(tableNumber);
  if (!slot) {
    // Event tables other than the summer restaurant have no pictures; the slot stays empty
    // instead of reading past the lists.
    platform::log("ProductsGame.getSprite: no order pictures for restaurant " +
                  std::to_string(tableNumber) + " (wanted \"" + std::string(spriteName) + "\")");
    return std::nullopt;
  }
  for (const OrderPicture& picture : orderImages_[*slot]) {
    if (picture.name == spriteName) {
      // A picture field left blank counts as no picture, so a caller that gets a value never has
      // to test it for emptiness.
      if (picture.sprite.empty()) return std::nullopt;
      return picture.sprite;
    }
  }
  return std::nullopt;
}

// Fills the picture list of one restaurant from this object's picture fields and leaves the other
// slots alone. An unknown number returns without a log line; the message comes later, when
// getSprite is asked for that restaurant.
void ProductsGame::loadTableStuff(int tableNumber) {
  const std::optional<size_t> slot = slotOf(tableNumber);
  if (!slot) return;
  if (tableNumber == kSummerTableNumber) platform::log("LoadEventSprites called.");
  std::vector<OrderPicture>& list = orderImages_[*slot];
  // Emptying the list first makes a repeated load replace the entries. Otherwise each call would
  // append a second set, and getSprite, which stops at the first match, would keep returning the
  // old ones.
  list.clear();
  for (const PictureField& entry : kPictureFields[*slot]) {
    // The member pointer is applied to this object, so two ProductsGame objects can load different
    // pictures through the same table. Blank fields are added too and are sorted out by getSprite.
    list.push_back({std::string(entry.id), this->*entry.field});
  }
}
