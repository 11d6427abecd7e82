/*
 * Checks the level design table and the finished level assets against the kitchens' own rules. The
 * table text is read into maps and restaurants, which are then turned into facts: the level on
 * which an ingredient, an unlock item or a dish first becomes available. One checker uses those
 * facts on the table itself, the other on a JSON asset, level by level first and then across
 * levels. Reading the table throws LevelTableError at the first mistake, while the checkers
 * collect faults and carry on, so that one run shows many problems. The kitchen catalogue and the
 * order id lists are static tables built on first use and shared by both stages.
 */
#include "tools/level_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/level_data.h"
#include "data/products_game.h"

namespace levels {

namespace {

using C = GameConstants;

// ---------------------------------------------------------------------------------------------
// The kitchen catalogue. Each entry: restaurant, the design table's name, the ingredient id and
// the default price of the property that prices it. Restaurants 0, 1 and 5 keep their prices on
// the game economy object itself, so a short-lived one is asked for their defaults.

std::vector<CatalogueItem> buildCatalogue() {
  const GameEconomy economy;
  using T2 = GameEconomy::Table2Economy;
  using T3 = GameEconomy::Table3GameEconomy;
  using T4 = GameEconomy::Table4Economy;
  using TC = GameEconomy::GameEconomyChristmas;
  // Copies both names into strings of their own and takes the price as a plain int, so the
  // finished catalogue holds nothing that refers to the economy object, which goes away when the
  // function returns.
  auto item = [](int gp, std::string_view name, std::string_view id, int price) {
    return CatalogueItem{gp, std::string(name), std::string(id), price};
  };
  // Names need to be distinct only within one restaurant: "cherry" stands in both 3 and 4. Within
  // a restaurant the searches below return the first match, so a repeated name or id would hide
  // the later entry.
  return {
      // Restaurant 0: the bun tap also lays the burger bottom, which costs nothing.
      item(0, "drink", C::Table0coldDrink, economy.PRICE_OF_TABLE_1_COLD_DRINK.defaultValue),
      item(0, "bun", C::Table0BurgerBread, economy.PRICE_OF_TABLE_0_BURGER_BREAD.defaultValue),
      item(0, "bun-bottom", C::Table0BurgerBottom, 0),
      item(0, "burger-plate", C::Table0BurgerPlate, 0),
      item(0, "patty", C::Table0PattyBurger, economy.PRICE_OF_TABLE_0_PATTY_BURGER.defaultValue),
      item(0, "salad", C::Table0TomatoSalad, economy.PRICE_OF_TABLE_0_TOMATO_SALAD.defaultValue),
      item(0, "cheese", C::Table0NewCheese, economy.PRICE_OF_TABLE_0_CHEESE.defaultValue),
      item(0, "sauce", C::Table0Sauce, economy.PRICE_OF_TABLE_0_SAUCE.defaultValue),
      item(0, "chicken", C::Table0Chicken, economy.PRICE_OF_TABLE_0_CHICKEN.defaultValue),
      item(0, "fries", C::Table0Fries, economy.PRICE_OF_TABLE_0_FRIES_New.defaultValue),
      // Restaurant 1 (the lettuce's id says cucumber).
      item(1, "steak", C::table1Steak, economy.PRICE_OF_TABLE_1_STEAK.defaultValue),
      item(1, "steak-plate", C::table1SteakPlate, 0),
      item(1, "ribs", C::table1Ribs, economy.PRICE_OF_TABLE_1_Ribs.defaultValue),
      item(1, "ribs-plate", C::table1RibsPlate, 0),
      item(1, "lettuce", C::table1Onion, economy.PRICE_OF_TABLE_1_SALAD_LETTUCE.defaultValue),
      item(1, "corn", C::table1RibsCorn, economy.PRICE_OF_TABLE_1_RIBS_CORN.defaultValue),
      item(1, "brown-sauce", C::table1BrownSauce,
           economy.PRICE_OF_TABLE_1_SAUCE_BROWN.defaultValue),
      item(1, "red-sauce", C::table1RedSauce, economy.PRICE_OF_TABLE_1_SAUCE_RED.defaultValue),
      item(1, "cake", C::table1Cake, economy.PRICE_OF_TABLE_1_CAKE.defaultValue),
      item(1, "juice", C::table1Juice, economy.PRICE_OF_TABLE_1_JUICE.defaultValue),
      // Restaurant 2.
      item(2, "taco", C::table2Taco, T2::PRICE_OF_TABLE_2_TACO.defaultValue),
      item(2, "taco-plate", C::table2TacoPlates, 0),
      item(2, "mix-salad", C::table2MixSalad, T2::PRICE_OF_TABLE_2_MIX_SALAD.defaultValue),
      item(2, "fried-beans", C::table2FriedBeans, T2::PRICE_OF_TABLE_2_FRIED_BEANS.defaultValue),
      item(2, "ranch", C::table2RanhaVaggoSalad,
           T2::PRICE_OF_TABLE_2_RANHA_VAGGO_SALAD.defaultValue),
      item(2, "guacamole", C::table2Guacamole, T2::PRICE_OF_TABLE_2_GUACAMOLE.defaultValue),
      item(2, "bbq", C::table2BBQ, T2::PRICE_OF_TABLE_2_BBQ.defaultValue),
      item(2, "bbq-plate", C::table2BBQPlate, 0),
      item(2, "vegetables", C::table2Vegetables, T2::PRICE_OF_TABLE_2_BBQ_VEGETABLES.defaultValue),
      item(2, "elote", C::table2Elote, T2::PRICE_OF_TABLE_2_ELOTE.defaultValue),
      item(2, "orange-juice", C::table2OrangeJuice, T2::PRICE_OF_TABLE_2_ORANGE_JUICE.defaultValue),
      // Restaurant 3 (its price keys still carry an older menu's names).
      item(3, "crab", C::table3Crab, T3::PRICE_OF_TABLE_3_CRAB.defaultValue),
      item(3, "crab-plate", C::table3CrabPlate, 0),
      item(3, "lemon-sauce", C::table3LemonSauce, T3::PRICE_OF_TABLE_3_LEMON_SAUCE.defaultValue),
      item(3, "garlic-sauce", C::table3Crab_GarlicSauce,
           T3::PRICE_OF_Table3_Crab_GarlicSauce.defaultValue),
      item(3, "octopus", C::table3Octopus, T3::PRICE_OF_TABLE3_OCTOPUS.defaultValue),
      item(3, "octopus-plate", C::table3OctopusPlate, 0),
      item(3, "octopus-salad", C::table3Octopus_Salad,
           T3::PRICE_OF_TABLE_3_OCTOPUS_SALAD.defaultValue),
      item(3, "potato", C::table3Octopus_Potato, T3::PRICE_OF_TABLE_3_OCTOPUS_POTATO.defaultValue),
      item(3, "octopus-lemon", C::table3Octopus_Lemon,
           T3::PRICE_OF_TABLE3_OCTOPUS_LEMON.defaultValue),
      item(3, "ice-cream", C::table3IceCream, T3::PRICE_OF_TABLE_3_ICE_CREAM.defaultValue),
      item(3, "biscuits", C::table3IceCream_Biscuits,
           T3::PRICE_OF_TABLE3_ICECREA_BISCUITS.defaultValue),
      item(3, "cream", C::table3IceCream_Cream, T3::PRICE_OF_TABLE_3_ICECREAM_CREAM.defaultValue),
      item(3, "cherry", C::table3IceCream_Cheery, T3::PRICE_OF_TABLE3_ICECREAM_BERRY.defaultValue),
      item(3, "skewer", C::table3Skewer, T3::PRICE_OF_TABLE_3_SKEWER.defaultValue),
      item(3, "skewer-plate", C::table3skewerPlate, 0),
      item(3, "tomato", C::table3SkewerTomato, T3::PRICE_OF_TABLE_3_SKEWER_TOMATO.defaultValue),
      item(3, "onion", C::table3SkewerOnion, T3::PRICE_OF_TABLE3_SKEWER_ONION.defaultValue),
      item(3, "cucumber", C::table3SkewerCucumber,
           T3::PRICE_OF_TABLE3_SKEWER_CUCUMBER.defaultValue),
      item(3, "juice", C::table3Juice, T3::PRICE_OF_TABLE_3_JUICE.defaultValue),
      // Restaurant 4. The wafer's id says cupcake; its own default is 8 even though its key is
      // shared with the wafer cream's (default 6).
      item(4, "wafer", C::table4Wafer, T4::PRICE_OF_TABLE_4_WAFER.defaultValue),
      item(4, "wafer-plate", C::table4WaferPlate, 0),
      item(4, "wafer-chocolate", C::table4CupCakeChoculateCream,
           T4::PRICE_OF_TABLE_4_WAFER_CHOCULATE_CREAM.defaultValue),
      item(4, "wafer-mango", C::table4WaferMango, T4::PRICE_OF_TABLE_4_WAFERMANGO.defaultValue),
      item(4, "wafer-cream", C::table4WaferCream, T4::PRICE_OF_TABLE_4_WAFER_CREAM.defaultValue),
      item(4, "cookies", C::table4WaferCookies, T4::PRICE_OF_TABLE_4_WAFER_COOKIES.defaultValue),
      item(4, "wafer-strawberry", C::table4WaferStrawberry,
           T4::PRICE_OF_TABLE_4_WAFERSTRAWBERRY.defaultValue),
      item(4, "cherry", C::table4WaferCherry, T4::PRICE_OF_TABLE_4_WAFER_CHRRIES.defaultValue),
      item(4, "cake", C::table4Cake, T4::PRICE_OF_TABLE_4_CAKE.defaultValue),
      item(4, "cake-plate", C::table4CakePlates, 0),
      item(4, "cake-chocolate", C::table4CakeChoculateCream,
           T4::PRICE_OF_TABLE_4_CAKE_CHOCULATE_CREAM.defaultValue),
      item(4, "cake-mango", C::table4CakeMangoCream,
           T4::PRICE_OF_TABLE_4_CAKE_MANGO_CREAM.defaultValue),
      item(4, "cake-strawberry-cream", C::table4CakeStraberreyCream,
           T4::PRICE_OF_TABLE_4_CAKE_STRABERRY_CREAM.defaultValue),
      item(4, "berries", C::table4CakeBerries, T4::PRICE_OF_TABLE_4_CAKE_BERRIES.defaultValue),
      item(4, "cake-strawberry", C::table4CakeStrawberry,
           T4::PRICE_OF_TABLE_4_CAKESTRAWBERRY.defaultValue),
      item(4, "pineapple", C::table4CakePineApple,
           T4::PRICE_OF_TABLE_4_CAKE_PINE_APPLE.defaultValue),
      item(4, "brownies", C::table4Brownies, T4::PRICE_OF_TABLE_4_BROWNIES.defaultValue),
      item(4, "ice-cream", C::table4IceCream, T4::PRICE_OF_TABLE_4_ICECREAM.defaultValue),
      item(4, "pastries", C::table4Pestries, T4::PRICE_OF_TABLE_4_PASTRIES.defaultValue),
      // Restaurant 5 (the cuttlefish is priced by the property named after a chicken).
      item(5, "rice", C::table5Rice1, economy.PRICE_OF_TABLE_5_RICE1.defaultValue),
      item(5, "rice-plate", C::table5RicePlate, 0),
      item(5, "crab", C::table5Crabs, economy.PRICE_OF_TABLE_5_CRABS.defaultValue),
      item(5, "mussels", C::table5Mussels, economy.PRICE_OF_TABLE_5_MUSSELS.defaultValue),
      item(5, "shrimps", C::table5Shrimps, economy.PRICE_OF_TABLE_5_SHRIMPS.defaultValue),
      item(5, "sushi", C::table5SushiAdon, economy.PRICE_OF_TABLE_5_SUSHI_ADON.defaultValue),
      item(5, "lemon", C::table5Lemon, economy.PRICE_OF_TABLE_5_LEMON.defaultValue),
      item(5, "chilli", C::table5Chilli, economy.PRICE_OF_TABLE_5_CHILLI.defaultValue),
      item(5, "cuttlefish", C::table5cuttleFish, economy.PRICE_OF_TABLE_5_CHICKEN.defaultValue),
      item(5, "cuttlefish-plate", C::table5CuttleFishPlate, 0),
      item(5, "red-sauce", C::table5RedSauce, economy.PRICE_OF_TABLE_5_RED_SAUCE.defaultValue),
      item(5, "white-sauce", C::table5WhiteSauce,
           economy.PRICE_OF_TABLE_5_WHITE_SAUCE.defaultValue),
      item(5, "ice-cup", C::table5IceCup, 0),
      item(5, "ice", C::table5Ice, economy.PRICE_OF_TABLE_5_ICE.defaultValue),
      item(5, "red-syrup", C::table5RedFlavour, economy.PRICE_OF_TABLE_5_RED_FLAVOUR.defaultValue),
      item(5, "purple-syrup", C::table5PurpleFlavour,
           economy.PRICE_OF_TABLE_5_PURPLE_FLAVOUR.defaultValue),
      item(5, "banana", C::table5Banana, economy.PRICE_OF_TABLE_5_BANANA.defaultValue),
      item(5, "berries", C::table5Berries, economy.PRICE_OF_TABLE_5_BERRIES.defaultValue),
      item(5, "strawberry", C::table5Strabery, economy.PRICE_OF_TABLE_5_STRABERY.defaultValue),
      item(5, "coconut", C::table5Coconut, economy.PRICE_OF_TABLE_5_COCONUT.defaultValue),
      // The summer restaurant, on the table C slots of a winter menu: the turkey is the ice
      // cream, broccoli the sprinkles, berries the chocolate, potatoes the wafer sticks, soup
      // the juice, the hot drink the slush (its flavour adds nothing) and the fruit cake the
      // fruit kebab.
      item(kEventRestaurant, "ice-cream-plate", C::table_C_Turkey_Plate, 0),
      item(kEventRestaurant, "ice-cream", C::table_C_Turkey,
           TC::PRICE_OF_TABLE_C_Turkey.defaultValue),
      item(kEventRestaurant, "sprinkles", C::table_C_Broccoli,
           TC::PRICE_OF_TABLE_C_Broccoli.defaultValue),
      item(kEventRestaurant, "chocolate", C::table_C_Berries,
           TC::PRICE_OF_TABLE_C_Berries.defaultValue),
      item(kEventRestaurant, "wafer-sticks", C::table_C_Potatoes,
           TC::PRICE_OF_TABLE_C_Potatoes.defaultValue),
      item(kEventRestaurant, "juice", C::table_C_Soup, TC::PRICE_OF_TABLE_C_Soup.defaultValue),
      item(kEventRestaurant, "slush", C::table_C_Hot_Drink,
           TC::PRICE_OF_TABLE_C_HotDrink.defaultValue),
      item(kEventRestaurant, "slush-blueberry", C::table_C_Slush_BlueBerry, 0),
      item(kEventRestaurant, "slush-orange", C::table_C_Slush_Orange, 0),
      item(kEventRestaurant, "slush-strawberry", C::table_C_Slush_Strawberry, 0),
      item(kEventRestaurant, "kebab", C::table_C_Fruit_Cake,
           TC::PRICE_OF_TABLE_C_FRUIT_CAKE.defaultValue),
  };
}

// The order ids of the recipe book, restaurant by restaurant, in the book's order.
std::vector<std::string> numbered(std::string_view prefix, int from, int to) {
  // Both ends are included and the number is not padded: ("T0_B", 1, 8) gives T0_B1 to T0_B8. A
  // range whose end lies below its start gives an empty list.
  std::vector<std::string> ids;
  for (int i = from; i <= to; ++i) ids.push_back(std::string(prefix) + std::to_string(i));
  return ids;
}

// Appends the parts in the order given and drops no duplicates, so the order written in the table
// below is the order its readers see.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Maps a restaurant number to its order ids, built once on first use. The parser takes a number
// absent from this table for an unknown restaurant, so a new kitchen needs an entry here as well
// as its catalogue items. Restaurant 0, for example, gets 1 + 8 + 2 = 11 ids.
const std::map<int, std::vector<std::string>>& orderIdTable() {
  static const std::map<int, std::vector<std::string>> table = {
      {0, joined({{"T0_A1"}, numbered("T0_B", 1, 8), {"T0_C1", "T0_D1"}})},
      {1, joined({numbered("T1_A", 1, 3), numbered("T1_B", 1, 3), {"T1_C1", "T1_D1"}})},
      {2, joined({numbered("T2_A", 1, 8), numbered("T2_B", 1, 2), {"T2_C1", "T2_D1"}})},
      {3, joined({numbered("T3_A", 1, 4),
                  numbered("T3_B", 1, 3),
                  numbered("T3_C", 1, 4),
                  numbered("T3_D", 1, 8),
                  {"T3_E1"}})},
      {4, joined({numbered("T4_A", 1, 13), numbered("T4_B", 1, 13), {"T4_C1", "T4_D1", "T4_E1"}})},
      {5,
       joined(
           {numbered("T5_A", 1, 32), numbered("T5_B", 1, 4), numbered("T5_C", 1, 8), {"T5_D1"}})},
      {kEventRestaurant,
       joined({numbered("TC_A", 1, 8), {"TC_B1", "TC_C1", "TC_S1", "TC_S2", "TC_S3", "TC_D1"}})},
  };
  return table;
}

// The recipe of an order id, from the game's own recipe book.
const std::vector<std::string>* recipeOf(std::string_view orderId, int gpNumber) {
  const ProductsGame book;
  return book.getIngridientsList(orderId, gpNumber);
}

// ---------------------------------------------------------------------------------------------
// Reading the design table.

std::string trim(std::string_view s) {
  // The kept text is the half-open span from b to e, shrunk from both ends; the test b < e stops
  // both loops on blank text, which gives an empty string. The cast to unsigned char matters
  // because isspace is undefined for negative char values, as bytes above 127 can be.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// A plain function with one signature, so it can be handed to std::all_of by name, with the same
// unsigned char cast that trim needs.
bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Stream extraction skips runs of whitespace, so no empty word ever comes out and blank text gives
// an empty list. The callers rely on this when they test the number of words or whether the list
// is empty.
std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Turns pieces of table text into values and reports what does not fit. It remembers the source
// name and the current line, so the helpers that receive it can complain without being told where
// they are; the parser must call setLine before it hands over a line.
class TableReader {
 public:
  TableReader(std::string source) : source_(std::move(source)) {}

  // Throws a message such as "table:12: ...". Being noreturn, it lets functions such as yesNo and
  // mapKindOf end on a call to it without a return value, and lets callers use a value after the
  // check that guards it.
  [[noreturn]] void fail(const std::string& what) const {
    throw LevelTableError(source_ + ":" + std::to_string(line_) + ": " + what);
  }
  void setLine(int line) { line_ = line; }

  int integer(std::string_view text) const {
    const std::string t = trim(text);
    int value = 0;
    const char* end = t.data() + t.size();
    const char* begin = t.data();
    // std::from_chars accepts a leading minus but not a leading plus, and job steps are written
    // like "customers +1", so the plus is stepped over here.
    if (!t.empty() && t[0] == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Three ways to be wrong: nothing there, no digits or a value outside int (ec), and characters
    // left over after the number (ptr). "12x" parses as 12 but stops before the end, so it is
    // refused instead of being cut short.
    if (t.empty() || ec != std::errc() || ptr != end) fail("\"" + t + "\" is not a whole number");
    return value;
  }

  // "0.55", "-0.05", "3": a number with at most three decimals, in thousandths.
  Milli milli(std::string_view text) const {
    // The sign is taken off first and put back at the end, because a whole part of "-0" would lose
    // it. "-0.05" splits into "0" and "05", the fraction is padded to "050", and 0 * 1000 + 50
    // negated gives -50.
    std::string t = trim(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
      negative = t[0] == '-';
      t.erase(0, 1);
    }
    // Without a dot, substr up to npos takes the complete text as the whole part and the fraction
    // stays empty, so "3" becomes 3 and "000", that is 3000.
    const size_t dot = t.find('.');
    const std::string whole = t.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : t.substr(dot + 1);
    // The whole part needs at least one digit, so ".5" is refused, while the fraction may be
    // empty, so "3." passes. Testing the digits here also keeps a second sign from reaching
    // integer(), which would accept it.
    const bool digits = !whole.empty() && std::all_of(whole.begin(), whole.end(), isDigit) &&
                        std::all_of(fraction.begin(), fraction.end(), isDigit);
    // A fourth decimal is refused rather than rounded, so the value held is exactly the value
    // written.
    if (!digits || fraction.size() > 3) fail("\"" + trim(text) + "\" is not a number like 0.55");
    while (fraction.size() < 3) fraction += '0';
    // Worked out in 64 bits because a whole part that fits an int may not fit once multiplied by
    // 1000. After the limit test below, both the value and its negation fit an int.
    const int64_t value = int64_t(integer(whole)) * 1000 + integer(fraction);
    if (value > std::numeric_limits<int>::max())
      fail("\"" + trim(text) + "\" is too large a number");
    return negative ? -int(value) : int(value);
  }

  std::pair<int, int> range(std::string_view text) const {
    const std::string t = trim(text);
    // Splits at the first dash. A leading minus therefore leaves an empty left part, which
    // integer() refuses, and "5--3" gives an end of -3, which fails the order test. A range of one
    // level is still written with both ends, as in "7-7".
    const size_t dash = t.find('-');
    if (dash == std::string::npos) fail("\"" + t + "\" is not a level range like 1-15");
    const int a = integer(t.substr(0, dash)), b = integer(t.substr(dash + 1));
    if (a < 1 || b < a) fail("\"" + t + "\" is not a level range like 1-15");
    // The checks and the generator walk a range level by level: a stray huge number would make
    // millions of faults or levels.
    if (b > kLastMainLevel)
      fail("\"" + t + "\" goes past level " + std::to_string(kLastMainLevel) +
           ", the last level a map holds");
    return {a, b};
  }

  // Splits at the arrow and reads both ends in thousandths, whatever the quantity: "3 -> 9"
  // becomes 3000 and 9000. Spaces around the arrow are optional since milli() trims its text.
  Ramp ramp(std::string_view text) const {
    const std::string t(text);
    const size_t arrow = t.find("->");
    if (arrow == std::string::npos) fail("\"" + trim(t) + "\" is not a ramp like 3 -> 9");
    return {milli(t.substr(0, arrow)), milli(t.substr(arrow + 2))};
  }

  // Matches the exact lower-case words; "Yes" or "true" is a fault instead of quietly counting as
  // no.
  bool yesNo(std::string_view text) const {
    const std::string t = trim(text);
    if (t == "yes") return true;
    if (t == "no") return false;
    fail("\"" + t + "\" is neither yes nor no");
  }

 private:
  std::string source_;
  int line_ = 0;
};

// Compares the complete trimmed name, since "Event 1" has a space inside it; letter case and the
// inner space must match exactly.
MapKind mapKindOf(const TableReader& r, std::string_view name) {
  const std::string n = trim(name);
  if (n == kGameDataAsset) return MapKind::kMain;
  if (n == kEvent1Asset) return MapKind::kEvent;
  r.fail("there is no map \"" + n + "\" (the maps are GameData and Event 1)");
}

// Here args holds the words between the key and the equals sign. Their number is part of each
// test, so a known key with too many or too few arguments ends in the same complaint as an unknown
// key. Whether a gate lies within the map and can be paid for is left to checkLevelTable, since
// the levels line may come later.
void readMapLine(const TableReader& r, MapDesign& map, const std::string& key,
                 const std::vector<std::string>& args, const std::string& value) {
  if (key == "levels" && args.empty()) {
    std::tie(map.firstLevel, map.lastLevel) = r.range(value);
  } else if (key == "seed" && args.empty()) {
    map.seed = static_cast<unsigned long long>(r.integer(value));
  } else if (key == "gate" && args.size() == 1) {
    map.gates.push_back({r.integer(args[0]), r.integer(value)});
  } else {
    r.fail("a map section has no \"" + key + "\" line");
  }
}

// Returns the names unchanged once the restaurant's catalogue is known to hold them, so that a
// misspelt item stops the parse at its own line. An empty list passes; a caller that needs at
// least one item tests for that itself.
std::vector<std::string> checkedItems(const TableReader& r, int gp,
                                      const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!findItemByName(gp, name)) {
      r.fail("restaurant " + std::to_string(gp) + " has no kitchen item \"" + name + "\"");
    }
  }
  return names;
}

// Reads comma-separated parts such as "customers +1, share 0.05", which sets customers to 1 and
// share to 50 thousandths. A quantity that is not mentioned keeps the value the step already had.
void readJobStep(const TableReader& r, JobStep& step, const std::string& value) {
  std::istringstream in(value);
  std::string part;
  while (std::getline(in, part, ',')) {
    const std::vector<std::string> w = words(part);
    if (w.size() != 2) r.fail("\"" + trim(part) + "\" is not like \"customers +1\"");
    if (w[0] == "customers") {
      step.customers = r.integer(w[1]);
    } else if (w[0] == "share") {
      step.share = r.milli(w[1]);
    } else if (w[0] == "patience") {
      step.patience = r.integer(w[1]);
    } else {
      r.fail("a job step has no \"" + w[0] + "\" (customers, share, patience)");
    }
  }
}

// Handles one "key arguments = value" line of a restaurant section. The section header has already
// set gpNumber, so item names can be checked at once, but dish ids are stored as written and
// judged later by checkLevelTable, when the complete table is known.
void readRestaurantLine(const TableReader& r, RestaurantDesign& rd, std::set<std::string>& seen,
                        const std::string& key, const std::vector<std::string>& args,
                        const std::string& value) {
  const int gp = rd.gpNumber;
  // no(n) demands exactly n arguments between the key and the equals sign, so it has to run before
  // args[0] is read.
  auto no = [&](size_t n) {
    if (args.size() != n) r.fail("\"" + key + "\" takes " + std::to_string(n) + " argument(s)");
  };
  if (key == "name") {
    no(0);
    rd.name = value;
  } else if (key == "scene") {
    no(0);
    rd.scene = value;
  } else if (key == "map") {
    no(0);
    rd.map = mapKindOf(r, value);
  } else if (key == "levels") {
    no(0);
    std::tie(rd.firstLevel, rd.lastLevel) = r.range(value);
  } else if (key == "burns") {
    no(0);
    rd.reportsBurn = r.yesNo(value);
  } else if (key == "base") {
    no(0);
    rd.base = checkedItems(r, gp, words(value));
  } else if (key == "unlock") {
    no(1);
    // The first colon separates the shown name, which may contain spaces, from the item names,
    // which are split at spaces and so cannot contain any.
    const size_t colon = value.find(':');
    if (colon == std::string::npos) r.fail("an unlock line reads \"name: items\"");
    UnlockItem u{r.integer(args[0]), trim(value.substr(0, colon)),
                 checkedItems(r, gp, words(value.substr(colon + 1)))};
    if (u.items.empty()) r.fail("unlock item " + args[0] + " brings nothing into the kitchen");
    // Entries are numbered in order from 0, as the scene lists them; a stray large number would
    // otherwise size every per-entry table of the checks.
    if (u.number != int(rd.unlockItems.size()))
      r.fail("unlock item " + args[0] + " is out of order: the next is " +
             std::to_string(rd.unlockItems.size()));
    // Moved in only after the number has been compared with the list size, so an item's number
    // equals its index in the list for a parsed table.
    rd.unlockItems.push_back(std::move(u));
  } else if (key == "intro") {
    no(1);
    const size_t bar = value.find('|');
    if (bar == std::string::npos) r.fail("an intro line reads \"unlock numbers | dishes\"");
    // Starts with an empty unlock list and the dishes to the right of the bar; the loop below
    // fills in the numbers from the left.
    Introduction in{r.integer(args[0]), {}, words(value.substr(bar + 1))};
    for (const std::string& w : words(value.substr(0, bar))) {
      // A lone "-" says that the level unlocks nothing, as the first level's line must. It is
      // skipped, so it leaves the same empty list as a blank left side.
      if (w != "-") in.unlocks.push_back(r.integer(w));
    }
    if (in.dishes.empty()) r.fail("an intro line puts no dish on the menu");
    rd.introductions.push_back(std::move(in));
  } else if (key == "menu") {
    no(1);
    MenuRelease m{r.integer(args[0]), words(value)};
    if (m.dishes.empty()) r.fail("a menu line lists no dish");
    rd.menu.push_back(std::move(m));
  } else if (key == "withhold") {
    no(0);
    // Goes into a set, so naming a dish twice does no harm. An id that is no recipe is not noticed
    // here but in checkLevelTable.
    for (const std::string& w : words(value)) rd.withheld.insert(w);
  } else if (key == "customers") {
    no(0);
    // Ramps are kept in thousandths even for counts of customers or orders, so "3 -> 9" customers
    // is stored as 3000 to 9000 and has to be scaled back when used.
    rd.customers = r.ramp(value);
  } else if (key == "orders") {
    no(0);
    rd.orders = r.ramp(value);
  } else if (key == "patience") {
    no(0);
    rd.patience = r.ramp(value);
  } else if (key == "share") {
    no(0);
    rd.share = r.ramp(value);
  } else if (key == "job") {
    no(1);
    const int job = r.integer(args[0]);
    if (job != 2 && job != 3) r.fail("only jobs 2 and 3 have a step over job 1");
    // Steps exist only for jobs 2 and 3, as differences from job 1, which is why their numbers are
    // usually written with a sign.
    readJobStep(r, job == 2 ? rd.job2 : rd.job3, value);
  } else if (key == "targets") {
    no(0);
    rd.targets = words(value);
    if (rd.targets.empty()) r.fail("targets lists no target");
    for (const std::string& t : rd.targets) {
      if (t != "coins" && t != "dishes" && t != "likes") {
        r.fail("\"" + t + "\" is not a target (coins, dishes, likes)");
      }
    }
  } else if (key == "clock") {
    no(0);
    const std::vector<std::string> w = words(value);
    if (w.size() == 1 && w[0] == "never") {
      // Level 0 stands for "no clock" here. The period is left as it was, so it means nothing
      // unless clockFrom is set.
      rd.clockFrom = 0;
    } else if (w.size() == 4 && w[0] == "from" && w[2] == "every") {
      rd.clockFrom = r.integer(w[1]);
      rd.clockEvery = r.integer(w[3]);
      // The period must be at least 1, because a step of zero or less would never move on to
      // another level.
      if (rd.clockEvery < 1) r.fail("a clock comes every 1 or more levels");
    } else {
      r.fail("a clock line reads \"from L every E\" or \"never\"");
    }
  } else if (key == "clock-seconds") {
    no(0);
    const std::vector<std::string> w = words(value);
    // The line has to split into exactly five words, so the spaces around the plus are required:
    // "20 + 3 per order" is accepted, "20+3 per order" has three words and is refused.
    if (w.size() != 5 || w[1] != "+" || w[3] != "per" || w[4] != "order") {
      r.fail("a clock-seconds line reads \"B + P per order\"");
    }
    rd.clockBase = r.integer(w[0]);
    rd.clockPerOrder = r.integer(w[2]);
  } else if (key == "side") {
    no(1);
    const int side = r.integer(args[0]);
    const std::vector<std::string> w = words(value);
    if (side < 1 || side > 3) r.fail("side targets are 1, 2 and 3");
    if (w.size() != 2 || w[0] != "from") r.fail("a side line reads \"from L\"");
    // Keyed by side target number, so a side target without a line has no entry at all;
    // checkLevelTable uses count() to tell whether target 2 is planned.
    rd.sideFrom[side] = r.integer(w[1]);
  } else if (key == "side-share") {
    no(0);
    rd.sideShare = r.milli(value);
  } else if (key == "key-jobs") {
    no(0);
    for (const std::string& w : words(value)) {
      const int job = r.integer(w);
      if (job < 1 || job > 3) r.fail("a key job is 1, 2 or 3");
      rd.keyJobs.push_back(job);
    }
  } else {
    r.fail("a restaurant section has no \"" + key + "\" line");
  }
  // The arguments are part of the identity of a line: "unlock 0" and "unlock 1" may stand side by
  // side, but a second "unlock 0" or a second "levels" is refused. The values were already stored
  // by then, which does not matter, since the exception abandons the whole table.
  std::string full = key;
  for (const std::string& a : args) full += " " + a;
  if (!seen.insert(full).second) r.fail("\"" + full + "\" is given twice");
}

}  // namespace

// ---------------------------------------------------------------------------------------------

const std::vector<CatalogueItem>& kitchenCatalogue() {
  // Built on the first call and kept until the program ends, so the item pointers handed out by
  // the two searches below stay valid and can be held freely.
  static const std::vector<CatalogueItem> catalogue = buildCatalogue();
  return catalogue;
}

// Searches by the name used in the design table. The restaurant number must match too, because
// several kitchens share names such as "juice". Null means that the kitchen has no such item, and
// the callers in this code test for it.
const CatalogueItem* findItemByName(int gpNumber, std::string_view name) {
  for (const CatalogueItem& item : kitchenCatalogue()) {
    if (item.gpNumber == gpNumber && item.name == name) return &item;
  }
  return nullptr;
}

// Searches by the id that recipes use, which is how a dish's ingredients find their prices.
const CatalogueItem* findItemById(int gpNumber, std::string_view ingredientId) {
  for (const CatalogueItem& item : kitchenCatalogue()) {
    if (item.gpNumber == gpNumber && item.ingredientId == ingredientId) return &item;
  }
  return nullptr;
}

// Returns a reference even for an unknown restaurant, which is what the static empty list is for.
// An empty result therefore doubles as the test for "no such restaurant".
const std::vector<std::string>& orderIdsOf(int gpNumber) {
  static const std::vector<std::string> none;
  const auto& table = orderIdTable();
  const auto it = table.find(gpNumber);
  return it == table.end() ? none : it->second;
}

// Adds up the default prices of the recipe's ingredients, counting a repeated ingredient each time
// it is listed. Plates and other free items add 0. If one ingredient is missing from the catalogue
// there is no price at all, rather than a sum that is too low; callers must tell "no price" from a
// price of 0.
std::optional<int> defaultDishPrice(std::string_view orderId, int gpNumber) {
  const std::vector<std::string>* recipe = recipeOf(orderId, gpNumber);
  if (!recipe) return std::nullopt;
  int price = 0;
  for (const std::string& ingredient : *recipe) {
    const CatalogueItem* item = findItemById(gpNumber, ingredient);
    if (!item) return std::nullopt;
    price += item->defaultPrice;
  }
  return price;
}

// The pointer leads into the table's own vector, so it holds only until another map is added. Null
// means that the table has no section for that kind.
const MapDesign* LevelTable::map(MapKind kind) const {
  for (const MapDesign& m : maps) {
    if (m.kind == kind) return &m;
  }
  return nullptr;
}

const RestaurantDesign* LevelTable::restaurant(int gpNumber) const {
  for (const RestaurantDesign& r : restaurants) {
    if (r.gpNumber == gpNumber) return &r;
  }
  return nullptr;
}

// Both ends of a restaurant's range belong to it. If two ranges overlap, the restaurant that comes
// first in the table wins; checkLevelTable reports such an overlap as a fault.
const RestaurantDesign* LevelTable::restaurantAt(MapKind kind, int level) const {
  for (const RestaurantDesign& r : restaurants) {
    if (r.map == kind && level >= r.firstLevel && level <= r.lastLevel) return &r;
  }
  return nullptr;
}

// Walks the text line by line, with the current section held in one of two pointers. A section
// header chooses the target and the lines after it fill that target. The first mistake throws, so
// the caller gets either a complete table or none.
LevelTable parseLevelTable(std::string_view text, const std::string& sourceName) {
  TableReader reader(sourceName);
  LevelTable table;
  // At most one of these two is set at a time, and both are null before the first header. They
  // point into vectors that may move when they grow, so a header clears them before it adds an
  // element and then points at the new one.
  MapDesign* map = nullptr;
  RestaurantDesign* restaurant = nullptr;
  std::vector<std::set<std::string>> seenKeys;  // per restaurant section
  std::set<std::string> mapKeys;                // of the current map section
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    reader.setLine(++lineNumber);
    // A "#" starts a comment anywhere in a line, so no name or value can contain one. Trimming
    // also takes off the carriage return that a file with Windows line endings leaves, since
    // getline splits at the newline alone.
    const std::string line = trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    if (line.front() == '[') {
      // A lone "[" fails here because its last character is not "]", so the line has at least two
      // characters when size() - 2 is used below.
      if (line.back() != ']') reader.fail("a section name ends with ]");
      const std::vector<std::string> w = words(line.substr(1, line.size() - 2));
      map = nullptr;
      restaurant = nullptr;
      mapKeys.clear();
      // A map name may be more than one word, as "Event 1" is, so the test is for two or more
      // words, unlike the restaurant header, which takes exactly one number.
      if (w.size() >= 2 && w[0] == "map") {
        // The first four characters are "map" and the blank behind it, so "map Event 1" leaves
        // "Event 1". Any further blanks before the name are trimmed off afterwards.
        const std::string name = trim(line.substr(1, line.size() - 2)).substr(4);
        MapDesign m;
        m.kind = mapKindOf(reader, name);
        m.asset = trim(name);
        if (table.map(m.kind)) reader.fail("map " + m.asset + " is given twice");
        table.maps.push_back(std::move(m));
        map = &table.maps.back();
      } else if (w.size() == 2 && w[0] == "restaurant") {
        RestaurantDesign r;
        r.gpNumber = reader.integer(w[1]);
        if (orderIdsOf(r.gpNumber).empty()) {
          reader.fail("there is no restaurant " + w[1] + " (0 to 5, and 101 for summer)");
        }
        if (table.restaurant(r.gpNumber)) reader.fail("restaurant " + w[1] + " is given twice");
        table.restaurants.push_back(std::move(r));
        restaurant = &table.restaurants.back();
        // One key set is added with every restaurant, so back() is the set of the section being
        // read and the same key may appear again in the next restaurant.
        seenKeys.emplace_back();
      } else {
        reader.fail("unknown section " + line + " (sections are [map NAME] and [restaurant N])");
      }
      continue;
    }
    // Only the first equals sign separates key from value; a later one stays part of the value.
    const size_t eq = line.find('=');
    if (eq == std::string::npos) reader.fail("a line reads \"key = value\"");
    // The left side is one key word followed by its arguments: "unlock 2 = ..." gives the key
    // "unlock" and the single argument "2".
    std::vector<std::string> keyWords = words(line.substr(0, eq));
    if (keyWords.empty()) reader.fail("a line reads \"key = value\"");
    const std::string key = keyWords.front();
    keyWords.erase(keyWords.begin());
    const std::string value = trim(line.substr(eq + 1));
    if (map) {
      // Map sections get the same duplicate test that readRestaurantLine makes for restaurants,
      // with the arguments included, so gates on different levels do not clash.
      std::string full = key;
      for (const std::string& a : keyWords) full += " " + a;
      if (!mapKeys.insert(full).second) reader.fail("\"" + full + "\" is given twice");
      readMapLine(reader, *map, key, keyWords, value);
    } else if (restaurant) {
      readRestaurantLine(reader, *restaurant, seenKeys.back(), key, keyWords, value);
    } else {
      reader.fail("a line before the first section");
    }
  }
  // The checks below are about lines that are absent and so have no place of their own; they are
  // reported at the last line of the text.
  reader.setLine(lineNumber);
  for (const RestaurantDesign& r : table.restaurants) {
    const std::string what = "restaurant " + std::to_string(r.gpNumber);
    // range() refuses any level below 1, so a first level of 0 shows that no levels line was read.
    if (r.firstLevel == 0) reader.fail(what + " has no levels line");
    if (r.targets.empty()) reader.fail(what + " has no targets line");
    if (r.keyJobs.empty()) reader.fail(what + " has no key-jobs line");
    // Looks at the start of each ramp only. A line that is present but starts at zero, like "0 ->
    // 4", gets the same complaint as a missing one.
    if (r.customers.first <= 0 || r.orders.first <= 0 || r.patience.first <= 0) {
      reader.fail(what + " needs customers, orders and patience lines");
    }
  }
  return table;
}

// Reads the complete file before parsing and passes the path on as the source name, so parse
// errors start with the path and a line number. A file that cannot be opened throws the same
// exception type as a bad table.
LevelTable loadLevelTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelTableError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parseLevelTable(text.str(), path);
}

// ---------------------------------------------------------------------------------------------
// Facts.

std::optional<RestaurantFacts> TableFacts::facts(int gpNumber) const {
  // Works out from the design what the kitchen holds on which level, so that the design and a
  // finished asset can be judged by the same facts. It tolerates a table with mistakes and skips
  // what makes no sense, because checkLevelTable calls it on a table that may still be faulty.
  const RestaurantDesign* r = table_.restaurant(gpNumber);
  if (!r) return std::nullopt;
  RestaurantFacts f;
  f.gpNumber = gpNumber;
  f.firstLevel = r->firstLevel;
  f.lastLevel = r->lastLevel;
  f.tutorialLevel = r->firstLevel;
  f.reportsBurn = r->reportsBurn;
  f.withheldDishes.insert(r->withheld.begin(), r->withheld.end());
  int unlockCount = 0;
  for (const UnlockItem& u : r->unlockItems) unlockCount = std::max(unlockCount, u.number + 1);
  // Sized by the highest unlock number plus one, so numbers can be used as indexes. An item that
  // no introduction brings in keeps an empty level.
  f.unlockItemLevels.assign(size_t(unlockCount), std::nullopt);
  // Records the earliest level on which an ingredient is in the kitchen. An ingredient that is in
  // the base set and also in an unlock on level 8 keeps the restaurant's first level, because the
  // smaller of the two is stored.
  auto shown = [&](const std::string& name, int level) {
    const CatalogueItem* item = findItemByName(gpNumber, name);
    if (!item) return;
    auto [it, fresh] = f.ingredientLevels.emplace(item->ingredientId, level);
    if (!fresh) it->second = std::min(it->second, level);
  };
  for (const std::string& name : r->base) shown(name, r->firstLevel);
  for (const Introduction& in : r->introductions) {
    // The first level's introduction describes the opening menu and not an unlock, so it is left
    // out of the tutorial levels; the first level is held in tutorialLevel instead.
    if (in.level != r->firstLevel) f.unlockItemTutorialLevels.push_back(in.level);
    for (int number : in.unlocks) {
      // Numbers that match no unlock item would index outside the list. They are passed over here
      // and reported by checkLevelTable.
      if (number < 0 || number >= unlockCount) continue;
      auto& level = f.unlockItemLevels[size_t(number)];
      if (!level || in.level < *level) level = in.level;
      for (const UnlockItem& u : r->unlockItems) {
        if (u.number != number) continue;
        for (const std::string& name : u.items) shown(name, in.level);
      }
    }
  }
  // The intro lines may stand in any order in the table, so the levels are put in ascending order
  // here.
  std::sort(f.unlockItemTutorialLevels.begin(), f.unlockItemTutorialLevels.end());
  return f;
}

// Tells from which level a dish can be made: the latest of its ingredients' first levels, and no
// earlier than the restaurant's first. With ingredients shown on levels 1, 1 and 6 the answer is
// 6. There is no level if the dish is withheld, has no recipe or needs an ingredient that never
// comes in.
std::optional<int> dishLevel(const RestaurantFacts& facts, std::string_view orderId) {
  if (facts.withheldDishes.count(orderId)) return std::nullopt;
  const std::vector<std::string>* recipe = recipeOf(orderId, facts.gpNumber);
  if (!recipe || recipe->empty()) return std::nullopt;
  int level = facts.firstLevel;
  for (const std::string& ingredient : *recipe) {
    const auto it = facts.ingredientLevels.find(ingredient);
    if (it == facts.ingredientLevels.end()) return std::nullopt;
    level = std::max(level, it->second);
  }
  return level;
}

// ---------------------------------------------------------------------------------------------
// The validator.

std::string LevelFault::text() const {
  // Levels, jobs and customers count from 1, so a 0 means that the fault is not tied to one and
  // that part is left out. A fault on level 4, job 2 without a customer reads "asset level 4, job
  // 2: message".
  std::string out = asset;
  if (level > 0) out += " level " + std::to_string(level);
  if (job > 0) out += ", job " + std::to_string(job);
  if (customer > 0) out += ", customer " + std::to_string(customer);
  return out + ": " + message;
}

// Finds the last restaurant whose first level is not above the given one. This relies on the first
// levels being in ascending order and on the array index being the restaurant number. If
// restaurant 1 started on level 16, level 15 would still give 0 and level 16 would give 1. Levels
// outside the map give nothing.
std::optional<int> mainMapRestaurant(int level) {
  if (level < 1 || level > kLastMainLevel) return std::nullopt;
  const auto& firsts = GameConstants::levelNumberForTutorial;
  int gp = 0;
  for (size_t i = 0; i < firsts.size(); ++i) {
    if (level >= firsts[i]) gp = int(i);
  }
  return gp;
}

// A tenth of what can be reached, rounded up, and never less than 1. Out of 10 the margin is 1,
// out of 11 it is 2, and out of 25 it is (25 + 9) / 10 = 3, which leaves 22 as the highest target.
int winMargin(int most) {
  return std::max(1, (most + 9) / 10);
}

namespace {

// The first level on which the player has met a side target's mechanic. Main map: patience
// has run out in earnest from level 6 (the first levels are tutorials whose customers never turn
// angry), plates have gone to the bin from level 8, and the no-burn booster is on offer from
// level 9. In every restaurant (and on the event map, which opens after 15 main levels) a side
// target waits until the restaurant's third level.
int sideTargetFloor(int side, MapKind map, const RestaurantFacts& facts) {
  // The third level is the first plus two. For a main-map restaurant starting on level 1 that is
  // 3, so the fixed levels 6, 9 and 8 decide; from a first level of 7 on, the sum is at least 9
  // and the fixed levels no longer matter.
  int floor = facts.firstLevel + 2;
  if (map == MapKind::kMain) {
    const int game = side == 1 ? 6 : side == 2 ? 9 : 8;
    floor = std::max(floor, game);
  }
  return floor;
}

// What later checks need to know about one job, so that they do not read the JSON again. While
// read is false the other fields hold only their starting values, so a check must look at it
// first. checkLevel fills in the job and checkJob the totals and the main target.
struct JobSummary {
  bool read = false;
  LevelJob job;
  int orders = 0;
  int coins = 0;  // what the orders pay at default prices
  // The first positive target in the order coins, dishes, likes, and the highest value that target
  // could reach in this job. Both stay 0 if the job sets no target.
  int mainTarget = 0;
  int mainMost = 0;
};

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::string joinIds(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : ", ") + id;
  return out;
}

// Goes through one asset and gathers its faults. It keeps references to the asset and the setup,
// so both must outlive it, and run() is meant to be called once because it moves the fault list
// out.
class AssetChecker {
 public:
  AssetChecker(const platform::Json& asset, const CheckSetup& setup)
      : asset_(asset), setup_(setup) {}

  std::vector<LevelFault> run() {
    int levelCount = 0;
    try {
      if (asset_.count() == 0) {
        fault(0, 0, 0, "the asset holds no level table");
        // A member is not moved implicitly on return, so std::move is spelled out to avoid copying
        // the list.
        return std::move(faults_);
      }
      // The levels are entries of the asset's first element, and entry 0 there is not a level, so
      // the count is one less than the number of entries. An empty list would give -1, which the
      // sizing below raises to 0 and the loops treat as no levels.
      levelCount = int(asset_.at(size_t{0}).count()) - 1;
    } catch (const platform::JsonError& e) {
      fault(0, 0, 0, std::string("the level table cannot be read: ") + e.what());
      return std::move(faults_);
    }
    // An expected count of 0 switches this test off. When the counts differ, the checks still go
    // on with the levels that are there.
    if (setup_.expectedLevels > 0 && levelCount != setup_.expectedLevels) {
      fault(0, 0, 0,
            "the asset holds " + std::to_string(levelCount) + " levels, the map has " +
                std::to_string(setup_.expectedLevels));
    }
    // One slot more than there are levels, so that summaries can be indexed by level number
    // directly.
    summaries_.assign(size_t(std::max(levelCount, 0) + 1), {});
    // The level checks must come first: the three checks after them read the summaries that this
    // loop fills in.
    for (int level = 1; level <= levelCount; ++level) checkLevel(level);
    checkClockShare(levelCount);
    checkGrowth(levelCount);
    checkGates(levelCount);
    return std::move(faults_);
  }

 private:
  void fault(int level, int job, int customer, std::string message) {
    faults_.push_back({setup_.assetName, level, job, customer, std::move(message)});
  }

  // The event map has a single restaurant whatever the level, while a main-map level past the end
  // has none.
  std::optional<int> restaurantOf(int level) const {
    if (setup_.map == MapKind::kEvent) return kEventRestaurant;
    return mainMapRestaurant(level);
  }

  // Asks the facts source once per restaurant and remembers the answer, including "unknown". It
  // also fills introLevels_, so checkIntroduction depends on this having run for the restaurant.
  // The pointer stays valid as more restaurants are added, because std::map does not move its
  // elements.
  const RestaurantFacts* factsOf(int gp) {
    auto it = facts_.find(gp);
    if (it == facts_.end()) {
      std::optional<RestaurantFacts> f;
      if (setup_.facts) f = setup_.facts->facts(gp);
      it = facts_.emplace(gp, std::move(f)).first;
      if (it->second) introLevels_[gp] = dishIntroductionLevels(*it->second);
    }
    return it->second ? &*it->second : nullptr;
  }

  // The levels on which a dish first becomes possible, the restaurant's first level aside.
  static std::set<int> dishIntroductionLevels(const RestaurantFacts& facts) {
    // The first level is left out because its dishes are the opening menu, which needs no
    // unlock-item tutorial.
    std::set<int> out;
    for (const std::string& id : orderIdsOf(facts.gpNumber)) {
      const std::optional<int> level = dishLevel(facts, id);
      if (level && *level != facts.tutorialLevel) out.insert(*level);
    }
    return out;
  }

  // Reads the three jobs of a level, checks each one, and then compares them. An unreadable job is
  // reported and skipped while the others are still checked. Without facts about the restaurant,
  // the checks that need none still run.
  void checkLevel(int level) {
    const std::optional<int> gp = restaurantOf(level);
    if (!gp) {
      fault(level, 0, 0, "the main map ends at level " + std::to_string(kLastMainLevel));
      return;
    }
    const RestaurantFacts* facts = factsOf(*gp);
    if (!facts) fault(level, 0, 0, "nothing is known of restaurant " + std::to_string(*gp));

    size_t jobs = 0;
    try {
      jobs = asset_.at(size_t{0}).at(size_t(level)).count();
    } catch (const platform::JsonError& e) {
      fault(level, 0, 0, std::string("the level cannot be read: ") + e.what());
      return;
    }
    if (jobs != 3) fault(level, 0, 0, "has " + std::to_string(jobs) + " jobs; a level has 3");

    std::array<JobSummary, 4>& s = summaries_[size_t(level)];
    // Extra jobs have already been reported and are not read, since the summary has room for
    // three; with fewer jobs the missing ones simply stay unread.
    for (int job = 1; job <= std::min<int>(int(jobs), 3); ++job) {
      try {
        s[size_t(job)].job = readLevelJob(asset_, level, job);
        s[size_t(job)].read = true;
      } catch (const LevelDataError& e) {
        std::string what = e.what();
        // The reader's message may already say where it was. Everything up to and including "job
        // 2: " is cut off, because fault() adds the place again; without that marker the text is
        // kept whole.
        const std::string marker = "job " + std::to_string(job) + ": ";
        const size_t at = what.find(marker);
        if (at != std::string::npos) what.erase(0, at + marker.size());
        fault(level, job, 0, "cannot be read: " + what);
      }
    }

    int keyed = 0;
    for (int job = 1; job <= 3; ++job) {
      if (!s[size_t(job)].read) continue;
      const int key = s[size_t(job)].job.targetKeys;
      if (key != 0 && key != 1)
        fault(level, job, 0, "\"Key\" is " + std::to_string(key) + "; it is 1 or 0");
      if (key == 1) ++keyed;
    }
    // If none of the jobs could be read, a count of zero keys says nothing about the level, so
    // only the reading faults are reported.
    if (keyed != 1 && (s[1].read || s[2].read || s[3].read)) {
      fault(level, 0, 0,
            std::to_string(keyed) + " jobs carry the key; exactly one must (\"Key\" 1)");
    }

    // This loop has to run before checkHarder, which compares the order counts and main targets
    // that checkJob works out.
    for (int job = 1; job <= 3; ++job) {
      if (s[size_t(job)].read) checkJob(level, job, *gp, facts, s[size_t(job)]);
    }
    if (facts) checkIntroduction(level, *facts, s[1]);
    for (int job = 2; job <= 3; ++job) {
      if (s[1].read && s[size_t(job)].read) checkHarder(level, job, s[1], s[size_t(job)]);
    }
  }

  // Checks one job by itself and fills in its totals on the way. The recipes are looked up for the
  // restaurant that owns the level, not the one the job names, so a wrong "GP_NO" gives one fault
  // and does not upset the order checks.
  void checkJob(int level, int job, int gp, const RestaurantFacts* facts, JobSummary& s) {
    const LevelJob& j = s.job;
    if (j.gpNumber != gp) {
      fault(level, job, 0,
            "\"GP_NO\" is " + std::to_string(j.gpNumber) + "; level " + std::to_string(level) +
                " belongs to restaurant " + std::to_string(gp));
    }

    // Orders.
    for (size_t c = 0; c < j.levelDataList.size(); ++c) {
      const int customer = int(c) + 1;
      const std::vector<std::string>& orders = j.levelDataList[c];
      if (orders.empty() || orders.size() > 3) {
        fault(level, job, customer,
              "orders " + std::to_string(orders.size()) + " dishes; a customer orders 1 to 3");
      }
      for (const std::string& id : orders) {
        // An order counts even if its recipe is unknown, but it then adds no coins. One bad id can
        // therefore also bring a coin target above its limit.
        ++s.orders;
        if (!recipeOf(id, gp)) {
          fault(level, job, customer,
                "order \"" + id + "\" is not a recipe of restaurant " + std::to_string(gp));
          continue;
        }
        const std::optional<int> price = defaultDishPrice(id, gp);
        if (!price) {
          fault(level, job, customer, "order \"" + id + "\" has no price at default values");
        } else {
          s.coins += *price;
        }
        if (!facts) continue;
        const std::optional<int> from = dishLevel(*facts, id);
        if (!from) {
          fault(level, job, customer, "order \"" + id + "\" is never made in this kitchen");
        } else if (*from > level) {
          fault(level, job, customer,
                "order \"" + id + "\" needs kitchen items first shown on level " +
                    std::to_string(*from));
        }
      }
    }

    // Targets.
    const int customers = int(j.levelDataList.size());
    struct Target {
      const char* name;
      int value;
      int most;
      const char* of;
    };
    // The order matters: the first positive entry becomes the job's main target, matching the
    // order named in the message below. Beside each target stands the most the job can yield: the
    // pay, the number of orders or the number of customers.
    const Target targets[] = {
        {"Coins", j.targetCoins, s.coins, "what the orders pay"},
        {"Dishes", j.targetDishes, s.orders, "the number of orders"},
        {"Thumbs Up", j.targetThumbsUp, customers, "the number of customers"}};
    int positive = 0;
    for (const Target& t : targets) {
      if (t.value < 0) fault(level, job, 0, std::string("\"") + t.name + "\" is negative");
      if (t.value <= 0) continue;
      if (++positive == 1) {
        s.mainTarget = t.value;
        s.mainMost = t.most;
      }
      // The target must leave the margin free: with 10 orders the margin is 1, so 9 dishes pass
      // and 10 do not. For a job that can yield nothing this comes to -1, which the message shows
      // as 0.
      const int most = t.most - winMargin(t.most);
      if (t.value > most) {
        fault(level, job, 0,
              std::string("\"") + t.name + "\" " + std::to_string(t.value) +
                  " cannot be won with a margin: " + t.of + " comes to " + std::to_string(t.most) +
                  ", so at most " + std::to_string(std::max(most, 0)));
      }
    }
    if (positive == 0) {
      fault(level, job, 0,
            "no target: one of \"Coins\", \"Dishes\", \"Thumbs Up\" must be positive");
    } else if (positive > 1) {
      fault(level, job, 0,
            "more than one target is set; the game plays only the first of coins, "
            "dishes, likes");
    }

    // Patience and clock.
    if (j.targetCustomerTime < 20 || j.targetCustomerTime > 180) {
      fault(level, job, 0,
            "\"Customer Time\" " + std::to_string(j.targetCustomerTime) +
                " is outside 20 to 180 seconds");
    }
    // A time of 0 or less means that the job has no clock.
    if (j.targetTime > 0) {
      if (facts && level == facts->tutorialLevel && job == 1) {
        fault(level, job, 0,
              "the first job of a restaurant's first level runs no clock "
              "(\"Time\" must be 0)");
      }
      // Twenty seconds plus three per order: 12 orders need a clock of at least 56 s.
      const int least = 20 + 3 * s.orders;
      if (j.targetTime < least) {
        fault(level, job, 0,
              "a clock of " + std::to_string(j.targetTime) + " s is too short for " +
                  std::to_string(s.orders) + " orders (at least " + std::to_string(least) + " s)");
      }
    }

    // Side target.
    const int side = j.sideTarget;
    if (side < 0 || side > 3) {
      fault(level, job, 0, "\"Side Target Number\" " + std::to_string(side) + " is not 0 to 3");
    } else if (side > 0 && facts) {
      const bool tutorialJob = job == 1 && (level == facts->tutorialLevel ||
                                            contains(facts->unlockItemTutorialLevels, level));
      // The tests below form a chain, so a job gets one reason at most, with the tutorial reason
      // ahead of the kitchen's and the level's.
      const int floor = sideTargetFloor(side, setup_.map, *facts);
      if (tutorialJob) {
        fault(level, job, 0,
              "side target " + std::to_string(side) +
                  " on a tutorial job, whose customers never turn angry");
      } else if (side == 2 && !facts->reportsBurn) {
        fault(level, job, 0,
              "side target 2 (nothing burnt) in a kitchen where nothing reports a burn");
      } else if (level < floor) {
        // Indexed by the side target number; the blank entry fills slot 0, which cannot be reached
        // since side is at least 1 in this branch.
        static const char* const what[] = {"", "patience running out", "food burning", "the bin"};
        fault(level, job, 0,
              "side target " + std::to_string(side) + " before the player has met " + what[side] +
                  " (from level " + std::to_string(floor) + ")");
      }
    }

    // Unlock items.
    if (!j.unlockItemNumbers.empty() && facts) {
      if (customers == 0) fault(level, job, 0, "unlocks items but has no customer");
      if (!contains(facts->unlockItemTutorialLevels, level)) {
        fault(level, job, 0,
              "unlocks items on a level that is not one of the scene's "
              "unlockItemTutorialLevels");
      }
      for (int number : j.unlockItemNumbers) {
        // The range is tested first because the next branch uses the number as an index. An item
        // that no level brings in has an empty entry, which also differs from this level and is
        // reported as "no level".
        if (number < 0 || number >= int(facts->unlockItemLevels.size())) {
          fault(level, job, 0,
                "unlock number " + std::to_string(number) +
                    " is outside the scene's unlockItemsbyLevel (0 to " +
                    std::to_string(int(facts->unlockItemLevels.size()) - 1) + ")");
        } else if (facts->unlockItemLevels[size_t(number)] != level) {
          const auto& at = facts->unlockItemLevels[size_t(number)];
          fault(level, job, 0,
                "unlock number " + std::to_string(number) + " comes in on " +
                    (at ? "level " + std::to_string(*at) : std::string("no level")) + ", not here");
        }
      }
      std::vector<std::string> fresh = newDishes(*facts, level);
      if (!fresh.empty() && customers > 0) {
        bool orders = false;
        // Reading the first customer is allowed because customers > 0 was tested above. It is
        // enough that one of that customer's orders is among the new dishes.
        for (const std::string& id : j.levelDataList[0]) {
          orders |= std::find(fresh.begin(), fresh.end(), id) != fresh.end();
        }
        if (!orders) {
          fault(level, job, 1,
                "the first customer must order the dish this level introduces (" + joinIds(fresh) +
                    ")");
        }
      }
    }
  }

  static std::vector<std::string> newDishes(const RestaurantFacts& facts, int level) {
    std::vector<std::string> out;
    for (const std::string& id : orderIdsOf(facts.gpNumber)) {
      // Compares an optional with a number: a dish that can never be made has no level, equals no
      // number and so is left out.
      if (dishLevel(facts, id) == level) out.push_back(id);
    }
    return out;
  }

  // A level on which kitchen items come in is an unlock-item tutorial level whose first job
  // unlocks them, so that its dish tutorials run.
  void checkIntroduction(int level, const RestaurantFacts& facts, const JobSummary& first) {
    // Three cases: new dishes on a level that is not listed, a listed level whose first job
    // unlocks nothing, and a listed level whose first job misses an item that comes in there. The
    // first needs no job data, so it is tested before giving up on an unread job.
    const bool listed = contains(facts.unlockItemTutorialLevels, level);
    if (introLevels_[facts.gpNumber].count(level) && !listed) {
      fault(level, 0, 0,
            "dishes come in here (" + joinIds(newDishes(facts, level)) +
                ") but the level is not one of the scene's unlockItemTutorialLevels");
    }
    if (!listed || !first.read) return;
    if (first.job.unlockItemNumbers.empty()) {
      fault(level, 1, 0, "an unlock-item tutorial level whose first job unlocks nothing");
      return;
    }
    for (size_t u = 0; u < facts.unlockItemLevels.size(); ++u) {
      if (facts.unlockItemLevels[u] == level && !contains(first.job.unlockItemNumbers, int(u))) {
        fault(level, 1, 0, "does not unlock item " + std::to_string(u) + ", which comes in here");
      }
    }
  }

  // Works in two steps. First, the later job may not have fewer orders or customers than job 1;
  // then at least one thing must be harder. After a fault in the first step the second is skipped,
  // so that a job is not reported twice for one cause.
  void checkHarder(int level, int job, const JobSummary& one, const JobSummary& other) {
    const int customers1 = int(one.job.levelDataList.size());
    const int customers = int(other.job.levelDataList.size());
    if (other.orders < one.orders || customers < customers1) {
      fault(level, job, 0,
            "is easier than job 1: " + std::to_string(other.orders) + " orders of " +
                std::to_string(customers) + " customers against " + std::to_string(one.orders) +
                " of " + std::to_string(customers1));
      return;
    }
    // Shares compared as fractions: value / most.
    const long long share = (long long)other.mainTarget * std::max(one.mainMost, 1);
    // The two fractions are compared by multiplying crosswise, so no division rounds them. With 9
    // of 12 against job 1's 7 of 10, share is 9 * 10 = 90 and share1 is 7 * 12 = 84, so the later
    // job asks for more. Raising a zero maximum to 1 keeps a missing target from wiping out the
    // other side.
    const long long share1 = (long long)one.mainTarget * std::max(other.mainMost, 1);
    // Any one of these is enough: more orders, a clock or a side target that job 1 lacks, shorter
    // patience, or a larger share. A clock that is merely shorter than job 1's does not count.
    const bool harder = other.orders > one.orders ||
                        (other.job.targetTime > 0 && one.job.targetTime <= 0) ||
                        (other.job.sideTarget > 0 && one.job.sideTarget == 0) ||
                        other.job.targetCustomerTime < one.job.targetCustomerTime || share > share1;
    if (!harder) fault(level, job, 0, "is no harder than job 1");
  }

  void checkClockShare(int levelCount) {
    // With fewer than four levels, "one in four" cannot be met in a sensible way, so small assets
    // are let off.
    if (levelCount < 4) return;
    int clocked = 0;
    for (int level = 1; level <= levelCount; ++level) {
      bool any = false;
      for (int job = 1; job <= 3; ++job) {
        const JobSummary& s = summaries_[size_t(level)][size_t(job)];
        // A level counts once however many of its jobs have a clock.
        any |= s.read && s.job.targetTime > 0;
      }
      clocked += any;
    }
    // About one level in four: 15% to 35%.
    if (clocked * 100 < levelCount * 15 || clocked * 100 > levelCount * 35) {
      fault(0, 0, 0,
            std::to_string(clocked) + " of " + std::to_string(levelCount) +
                " levels run on a clock; about one in four should (15% to 35%)");
    }
  }

  // Job 1 grows gently within a restaurant and starts lower in the next one.
  void checkGrowth(int levelCount) {
    // Compares the first job of each level with that of the level before. Where either could not
    // be read the pair is skipped, so a reading fault does not bring growth faults with it.
    for (int level = 1; level <= levelCount; ++level) {
      const JobSummary& s = summaries_[size_t(level)][1];
      const JobSummary* p = level > 1 ? &summaries_[size_t(level - 1)][1] : nullptr;
      if (!s.read || !p || !p->read) continue;
      const bool newRestaurant = restaurantOf(level) != restaurantOf(level - 1);
      const int customers = int(s.job.levelDataList.size());
      const int customersBefore = int(p->job.levelDataList.size());
      if (newRestaurant) {
        // The first level of a new restaurant must have strictly fewer orders than the level
        // before it, while its customers may stay equal. The limits on steady growth do not apply
        // to this pair.
        if (s.orders >= p->orders || customers > customersBefore) {
          fault(level, 1, 0,
                "a new restaurant starts lower: " + std::to_string(s.orders) + " orders of " +
                    std::to_string(customers) + " customers, level " + std::to_string(level - 1) +
                    " had " + std::to_string(p->orders) + " of " + std::to_string(customersBefore));
        }
        continue;
      }
      // The allowed change is a third of the previous orders, but at least 3. After 15 orders the
      // next level may have 10 to 20; after 6 orders it may have 3 to 9. The same step limits
      // growth and decline.
      const int step = std::max(3, p->orders / 3);
      if (s.orders > p->orders + step || customers > customersBefore + 2) {
        fault(level, 1, 0,
              "grows too fast: " + std::to_string(s.orders) + " orders of " +
                  std::to_string(customers) + " customers after " + std::to_string(p->orders) +
                  " of " + std::to_string(customersBefore));
      }
      if (s.orders + step < p->orders || customers + 2 < customersBefore) {
        fault(level, 1, 0,
              "drops sharply: " + std::to_string(s.orders) + " orders after " +
                  std::to_string(p->orders));
      }
      const int patience = s.job.targetCustomerTime, before = p->job.targetCustomerTime;
      // Patience may move by up to 8 seconds in either direction between neighbouring levels.
      if (patience > before + 8 || patience + 8 < before) {
        fault(level, 1, 0,
              "\"Customer Time\" jumps from " + std::to_string(before) + " to " +
                  std::to_string(patience));
      }
    }
    // Over a restaurant, job 1 ends with more orders than it starts with.
    std::map<int, std::pair<int, int>> span;  // restaurant -> first, last level held
    for (int level = 1; level <= levelCount; ++level) {
      const std::optional<int> gp = restaurantOf(level);
      if (!gp) continue;
      // The first level seen for a restaurant sets both ends of its span, and each later one moves
      // only the end, because levels are visited in ascending order.
      auto [it, fresh] = span.emplace(*gp, std::make_pair(level, level));
      if (!fresh) it->second.second = level;
    }
    for (const auto& [gp, range] : span) {
      const JobSummary& a = summaries_[size_t(range.first)][1];
      const JobSummary& b = summaries_[size_t(range.second)][1];
      // Compares only the first and last levels, so dips in between are fine here. A restaurant of
      // which the asset holds fewer than three levels is not judged.
      if (range.second - range.first >= 2 && a.read && b.read && b.orders <= a.orders) {
        fault(range.second, 1, 0,
              "restaurant " + std::to_string(gp) + " does not grow: " + std::to_string(b.orders) +
                  " orders on its last level, " + std::to_string(a.orders) + " on its first");
      }
    }
  }

  void checkGates(int levelCount) {
    for (const KeyGate& gate : setup_.gates) {
      if (gate.level < 1 || gate.level > levelCount) {
        fault(gate.level, 0, 0, "a locked button on a level the asset does not hold");
        continue;
      }
      int keys = 0;
      // Counts keys on the levels strictly below the gate, since the gate's own level cannot help
      // to open it. A level gives one key at most, even if several of its jobs wrongly carry one.
      for (int level = 1; level < gate.level; ++level) {
        bool keyed = false;
        for (int job = 1; job <= 3; ++job) {
          const JobSummary& s = summaries_[size_t(level)][size_t(job)];
          keyed |= s.read && s.job.targetKeys == 1;
        }
        keys += keyed;
      }
      if (keys < gate.requiredKeys) {
        fault(gate.level, 0, 0,
              "the locked button needs " + std::to_string(gate.requiredKeys) +
                  " keys but the levels below give only " + std::to_string(keys));
      }
    }
  }

  // Neither the asset nor the setup is owned or copied; both belong to the caller of
  // checkLevelAsset.
  const platform::Json& asset_;
  const CheckSetup& setup_;
  std::vector<LevelFault> faults_;
  std::vector<std::array<JobSummary, 4>> summaries_;  // [level][job], job 1 to 3
  // An empty value means that the source was asked and knows nothing of that restaurant, which is
  // different from not having been asked yet.
  std::map<int, std::optional<RestaurantFacts>> facts_;
  std::map<int, std::set<int>> introLevels_;
};

}  // namespace

// The checker lives only for this call, so asset and setup need to last no longer than that, and
// the returned faults stand on their own.
std::vector<LevelFault> checkLevelAsset(const platform::Json& asset, const CheckSetup& setup) {
  return AssetChecker(asset, setup).run();
}

// Text that cannot be parsed becomes a single fault without a level instead of an exception, so a
// caller handles broken JSON like any other finding.
std::vector<LevelFault> checkLevelAssetText(std::string_view text, const CheckSetup& setup) {
  try {
    const platform::Json asset = platform::Json::parse(text, setup.assetName);
    return checkLevelAsset(asset, setup);
  } catch (const platform::JsonError& e) {
    return {{setup.assetName, 0, 0, 0, std::string("is not valid JSON: ") + e.what()}};
  }
}

// Gathers what the asset checker needs for one map. Only the address of facts is stored, so that
// object must live as long as the setup is used.
CheckSetup setupFor(const LevelTable& table, MapKind kind, const SceneFactsSource& facts) {
  CheckSetup setup;
  setup.map = kind;
  setup.facts = &facts;
  setup.assetName = std::string(kind == MapKind::kMain ? kGameDataAsset : kEvent1Asset);
  if (const MapDesign* m = table.map(kind)) {
    setup.assetName = m->asset;
    setup.gates = m->gates;
    // Levels count from 1, so the last level is also the number of levels. If the table has no
    // section for the map, the count and the gates keep the setup's own starting values.
    setup.expectedLevels = m->lastLevel;
  }
  return setup;
}

// ---------------------------------------------------------------------------------------------
// Checking the design table.

std::vector<LevelFault> checkLevelTable(const LevelTable& table, const std::string& sourceName) {
  // Checks the design before any level is made from it: first the maps, with their owners and
  // gates, then each restaurant's unlocks, introductions and menu. Faults carry the table's name
  // and a level where there is one, but no job or customer.
  std::vector<LevelFault> faults;
  auto fault = [&](int level, std::string message) {
    faults.push_back({sourceName, level, 0, 0, std::move(message)});
  };

  for (const MapDesign& m : table.maps) {
    if (m.firstLevel != 1) fault(0, "map " + m.asset + " starts at level 1");
    if (m.kind == MapKind::kMain && m.lastLevel > kLastMainLevel) {
      fault(0, "the main map ends at level " + std::to_string(kLastMainLevel));
    }
    for (int level = m.firstLevel; level <= m.lastLevel; ++level) {
      int owners = 0;
      for (const RestaurantDesign& r : table.restaurants) {
        // Adds 1 for each restaurant whose range on this map holds the level: 0 shows a gap and 2
        // or more an overlap.
        owners += r.map == m.kind && level >= r.firstLevel && level <= r.lastLevel;
      }
      if (owners != 1) {
        fault(level, "map " + m.asset + ": " + std::to_string(owners) +
                         " restaurants own this level; exactly one must");
      }
    }
    for (const KeyGate& g : m.gates) {
      if (g.level <= m.firstLevel || g.level > m.lastLevel) {
        fault(g.level, "map " + m.asset + ": a gate outside the map's levels");
      } else if (g.requiredKeys < 1 || g.requiredKeys > g.level - 1) {
        fault(g.level, "map " + m.asset + ": a gate needs 1 to " + std::to_string(g.level - 1) +
                           " keys, not " + std::to_string(g.requiredKeys));
      }
    }
  }

  for (const RestaurantDesign& r : table.restaurants) {
    const std::string who = "restaurant " + std::to_string(r.gpNumber) + ": ";
    if (!table.map(r.map)) fault(0, who + "its map has no section");
    if (r.map == MapKind::kEvent && r.gpNumber != kEventRestaurant) {
      fault(0, who + "the event map plays only the summer restaurant (101)");
    }
    if (r.map == MapKind::kMain) {
      // This also guards the array of first levels, which is indexed by the restaurant number in
      // the other branch.
      if (r.gpNumber > 5) {
        fault(0, who + "is no main-map restaurant");
      } else {
        if (r.firstLevel != GameConstants::levelNumberForTutorial[size_t(r.gpNumber)]) {
          fault(r.firstLevel,
                who + "starts on level " +
                    std::to_string(GameConstants::levelNumberForTutorial[size_t(r.gpNumber)]));
        }
        // Stops at the first level that belongs to another restaurant, so one wrong range does not
        // produce a fault for every level after it.
        for (int level = r.firstLevel; level <= r.lastLevel; ++level) {
          if (mainMapRestaurant(level) != r.gpNumber) {
            fault(level, who + "this level belongs to another restaurant");
            break;
          }
        }
      }
    }

    // Unlock numbers run 0, 1, 2, ... and each comes in on exactly one level.
    std::map<int, int> introducedAt;
    // The parser already insists on this order. The test covers tables that were put together in
    // another way, because the checks below compare the numbers with the size of the list.
    for (size_t i = 0; i < r.unlockItems.size(); ++i) {
      if (r.unlockItems[i].number != int(i)) {
        fault(0, who + "unlock numbers run 0, 1, 2, ... in order (found " +
                     std::to_string(r.unlockItems[i].number) + " at place " + std::to_string(i) +
                     ")");
      }
    }
    // Uses the same derivation that the asset checker can be given, so the menu is judged here by
    // the levels on which the assets will be judged. The result is a copy and outlives the
    // temporary TableFacts.
    const std::optional<RestaurantFacts> facts = TableFacts(table).facts(r.gpNumber);
    // Shared by the introductions and the menu lines, so a dish put on the menu by both is
    // reported too; the withheld dishes are compared with it at the end.
    std::set<std::string> listed;
    bool firstIntro = false;
    for (const Introduction& in : r.introductions) {
      if (in.level < r.firstLevel || in.level > r.lastLevel) {
        fault(in.level, who + "an introduction outside the restaurant's levels");
      }
      if (in.level == r.firstLevel) {
        firstIntro = true;
        if (!in.unlocks.empty()) fault(in.level, who + "the first level unlocks nothing (\"-\")");
      } else if (in.unlocks.empty()) {
        fault(in.level, who + "an introduction unlocks at least one kitchen item");
      }
      for (int number : in.unlocks) {
        if (number < 0 || number >= int(r.unlockItems.size())) {
          // emplace does nothing if the number is already present, and this shows that an earlier
          // introduction has brought the item in.
          fault(in.level, who + "unlock number " + std::to_string(number) + " is not in the list");
        } else if (!introducedAt.emplace(number, in.level).second) {
          fault(in.level, who + "unlock number " + std::to_string(number) + " comes in twice");
        }
      }
      for (const std::string& id : in.dishes) {
        if (!listed.insert(id).second) fault(in.level, who + id + " is put on the menu twice");
        if (!recipeOf(id, r.gpNumber)) {
          fault(in.level, who + id + " is not a recipe of the restaurant");
          continue;
        }
        if (!defaultDishPrice(id, r.gpNumber)) fault(in.level, who + id + " has no price");
        const std::optional<int> from = facts ? dishLevel(*facts, id) : std::nullopt;
        // An introduced dish must become possible on exactly this level. One that could be made
        // earlier fails as well as one that never can be, since an empty level differs from any
        // number.
        if (from != in.level) {
          fault(in.level, who + id + " is not new here: its kitchen items " +
                              (from ? "are all met on level " + std::to_string(*from)
                                    : std::string("never all come in")));
        }
      }
    }
    if (!firstIntro) fault(r.firstLevel, who + "the first level has no intro line");
    // The reverse of the test above: every item in the list must have been brought in by some
    // introduction.
    for (const UnlockItem& u : r.unlockItems) {
      if (!introducedAt.count(u.number)) {
        fault(0,
              who + "unlock item " + std::to_string(u.number) + " (" + u.name + ") never comes in");
      }
    }
    for (const MenuRelease& m : r.menu) {
      for (const std::string& id : m.dishes) {
        if (!listed.insert(id).second) fault(m.level, who + id + " is put on the menu twice");
        if (!recipeOf(id, r.gpNumber)) {
          fault(m.level, who + id + " is not a recipe of the restaurant");
          continue;
        }
        if (!defaultDishPrice(id, r.gpNumber)) fault(m.level, who + id + " has no price");
        const std::optional<int> from = facts ? dishLevel(*facts, id) : std::nullopt;
        // A menu line is looser than an introduction: it may release a dish on or after the level
        // where it becomes possible. A dish possible from level 4 may be released on level 6 but
        // not on level 3.
        if (!from || *from > m.level) {
          fault(m.level, who + id + " cannot be made yet: its kitchen items " +
                             (from ? "are all met on level " + std::to_string(*from)
                                   : std::string("never all come in")));
        }
      }
    }
    for (const std::string& id : r.withheld) {
      if (!recipeOf(id, r.gpNumber)) fault(0, who + "withholds " + id + ", no recipe of it");
      if (listed.count(id)) fault(0, who + "withholds " + id + " and puts it on the menu");
    }
    if (r.sideFrom.count(2) && !r.reportsBurn) {
      fault(0, who + "side target 2 in a kitchen where nothing reports a burn");
    }
    // The highest share the design can reach: the larger end of the ramp plus the larger of the
    // two job steps, in thousandths. A ramp of 0.70 to 0.80 with a step of 0.10 gives 800 + 100 =
    // 900, which just passes and matches the tenth that winMargin keeps free.
    const Milli top = std::max(r.share.first, r.share.last) + std::max(r.job2.share, r.job3.share);
    if (top > 900) fault(0, who + "a share above 0.90 leaves no margin to win by");
  }
  return faults;
}

}  // namespace levels
