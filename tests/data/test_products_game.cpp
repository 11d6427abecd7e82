// The recipe book: recipe lookups with their fallbacks, recipe lists, and the order pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/products_game.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using List = std::vector<std::string>;
using Lookup = std::string (ProductsGame::*)(const List&) const;

class ProductsGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::installPrefs(&store_);
    platform::clearLogHistory();
  }

  platform::PrefStore store_;
  ProductsGame book_;
};

struct Restaurant {
  int tableNumber;
  Lookup lookup;
  const char* fallback;
  // Order ids in the order the lookup tries them: a letter and its last variant number.
  std::vector<std::pair<std::string, int>> families;
  std::string prefix;
};

const std::vector<Restaurant>& restaurants() {
  static const std::vector<Restaurant> all = {
      {0,
       &ProductsGame::findIdsOfTable1New,
       "table 0 Nashta",
       {{"A", 1}, {"B", 8}, {"C", 1}, {"D", 1}},
       "T0_"},
      {1,
       &ProductsGame::findIdsOfTable1,
       "Garbage",
       {{"A", 3}, {"B", 3}, {"C", 1}, {"D", 1}},
       "T1_"},
      {2, &ProductsGame::findIdsOfTable2, "None", {{"A", 8}, {"B", 2}, {"C", 1}, {"D", 1}}, "T2_"},
      {3,
       &ProductsGame::findIdsOfTable3,
       "Garbage",
       {{"A", 4}, {"B", 3}, {"C", 4}, {"D", 8}, {"E", 1}},
       "T3_"},
      {4,
       &ProductsGame::findIdsOfTable4,
       "Garbage",
       {{"A", 13}, {"B", 13}, {"C", 1}, {"D", 1}, {"E", 1}},
       "T4_"},
      {5,
       &ProductsGame::findIdsOfTable5,
       "Garbage",
       {{"A", 32}, {"B", 4}, {"C", 8}, {"D", 1}},
       "T5_"},
      {101,
       &ProductsGame::findIdsOfTableC,
       "None",
       {{"A", 8}, {"B", 1}, {"C", 1}, {"S", 3}, {"D", 1}},
       "TC_"},
  };
  return all;
}

std::vector<std::string> orderIdsOf(const Restaurant& r) {
  std::vector<std::string> ids;
  for (const auto& [letter, last] : r.families) {
    for (int n = 1; n <= last; ++n) ids.push_back(r.prefix + letter + std::to_string(n));
  }
  return ids;
}

// Every recipe of the book is found again by its own restaurant's lookup, whatever the order of
// its entries, and by no other restaurant's; the book holds 139 of them.
TEST_F(ProductsGameTest, EveryRecipeIsNamedByItsOwnLookupInAnyOrder) {
  size_t total = 0;
  for (const Restaurant& r : restaurants()) {
    for (const std::string& id : orderIdsOf(r)) {
      SCOPED_TRACE(id);
      const List* recipe = book_.getIngridientsList(id, r.tableNumber);
      ASSERT_NE(recipe, nullptr);
      ++total;
      EXPECT_EQ((book_.*r.lookup)(*recipe), id);
      List reversed(recipe->rbegin(), recipe->rend());
      EXPECT_EQ((book_.*r.lookup)(reversed), id);
      List rotated = *recipe;
      std::rotate(rotated.begin(), rotated.begin() + 1, rotated.end());
      EXPECT_EQ((book_.*r.lookup)(rotated), id);
      for (const Restaurant& other : restaurants()) {
        if (other.tableNumber == r.tableNumber) continue;
        EXPECT_EQ((book_.*other.lookup)(*recipe), other.fallback);
      }
    }
  }
  EXPECT_EQ(total, 139u);
}

TEST_F(ProductsGameTest, LookupCases) {
  struct Case {
    Lookup lookup;
    List given;
    const char* expected;
  };
  const Case cases[] = {
      // any order of the right ingredients
      {&ProductsGame::findIdsOfTable1,
       {"TABLE1_STEAK", "TABLE1_CUCUMBER", "TABLE1_STEAK_PLATE"},
       "T1_A2"},
      {&ProductsGame::findIdsOfTable1,
       {"TABLE1_CUCUMBER", "TABLE1_STEAK_PLATE", "TABLE1_STEAK"},
       "T1_A2"},
      // an add-on of another dish of the restaurant
      {&ProductsGame::findIdsOfTable1,
       {"TABLE1_STEAK_PLATE", "TABLE1_STEAK", "TABLE1_RED_SAUCE"},
       "Garbage"},
      // a repeated ingredient never matches, though its distinct entries are a recipe's
      {&ProductsGame::findIdsOfTable1,
       {"TABLE1_STEAK_PLATE", "TABLE1_STEAK", "TABLE1_STEAK"},
       "Garbage"},
      {&ProductsGame::findIdsOfTable5,
       {"TABLE5_RICE_PLATE", "TABLE5_RICE12", "TABLE5_CRABS", "TABLE5_CRABS"},
       "Garbage"},
      {&ProductsGame::findIdsOfTable5, {"TABLE5_COCONUT", "TABLE5_COCONUT"}, "Garbage"},
      // missing an add-on, or one too many
      {&ProductsGame::findIdsOfTable5,
       {"TABLE5_RICE_PLATE", "TABLE5_RICE12", "TABLE5_CRABS"},
       "T5_A2"},
      {&ProductsGame::findIdsOfTable5,
       {"TABLE5_RICE_PLATE", "TABLE5_RICE12", "TABLE5_CRABS", "TABLE5_MUSSELS", "TABLE5_SHRIMPS",
        "TABLE5_LEMON", "TABLE5_CHILLI"},
       "Garbage"},
      {&ProductsGame::findIdsOfTable3, {"table3skewerPlate", "table3SkewerTomato"}, "Garbage"},
      // empty plates
      {&ProductsGame::findIdsOfTable1New, {}, "table 0 Nashta"},
      {&ProductsGame::findIdsOfTable2, {}, "None"},
      {&ProductsGame::findIdsOfTableC, {}, "None"},
      // blanks and case count
      {&ProductsGame::findIdsOfTable1New,
       {"Table0BurgerPlate", "Table0BurgerBottom", "Table0PattyBurger", " Table0BurgerBread "},
       "T0_B1"},
      {&ProductsGame::findIdsOfTable1New,
       {"Table0BurgerPlate", "Table0BurgerBottom", "Table0PattyBurger", "Table0BurgerBread"},
       "table 0 Nashta"},
      {&ProductsGame::findIdsOfTable2, {"Table 2 OrangeJuice"}, "T2_D1"},
      {&ProductsGame::findIdsOfTable2, {"Table2 OrangeJuice"}, "None"},
      {&ProductsGame::findIdsOfTable4, {"table4cupcake", "Table4 CupCakePlates"}, "Garbage"},
      {&ProductsGame::findIdsOfTable4, {"table4CupCake", "Table4 CupCakePlates"}, "T4_A1"},
      // the summer restaurant, by either name
      {&ProductsGame::findIdsOfTableC, {"table_C_Slush_Orange", "table_C_Hot_Drink"}, "TC_S2"},
      {&ProductsGame::FindIdOfEventTable, {"table_C_Slush_Orange", "table_C_Hot_Drink"}, "TC_S2"},
      {&ProductsGame::FindIdOfEventTable, {"table_C_Hot_Drink"}, "TC_C1"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& s : c.given) joined += "[" + s + "]";
    SCOPED_TRACE(joined);
    EXPECT_EQ((book_.*c.lookup)(c.given), c.expected);
  }
}

// The entry order of a recipe is the order of the pictures in the order bubble.
TEST_F(ProductsGameTest, RecipesKeepTheirPictureOrder) {
  struct Case {
    const char* id;
    int table;
    List expected;
  };
  const Case cases[] = {
      {"T0_B5",
       0,
       {"Table0BurgerPlate", " Table0Sauce ", "Table0BurgerBottom", "Table0PattyBurger",
        " Table0BurgerBread "}},
      {"T0_B8",
       0,
       {"Table0BurgerPlate", " Table0Sauce ", "Table0BurgerBottom", "Table0PattyBurger",
        " Table0NewCheese ", " Table0TomatoSalad ", " Table0BurgerBread "}},
      {"T1_B3", 1, {"TABLE1_RIBS_PLATE", "TABLE1_RIBS_CORN", "TABLE1_RIBS", "TABLE1_RED_SAUCE"}},
      {"T2_A8",
       2,
       {"Table2 TacoPlates", "Table2 Taco", "Table2 FriedBeans", "Table2 RanhaVaggoSalad",
        "Table2 Guacamole"}},
      {"T2_B2", 2, {"Table2 BBQ Plates", "Table2 BBQ", "Table2 Vegetables"}},
      {"T3_A3", 3, {"table3CrabPlate", "TABLE3_CRAB", "table3Crab_GarlicSauce"}},
      {"T3_D8",
       3,
       {"table3skewerPlate", "table3Skewer", "table3SkewerCucumber", "table3SkewerOnion",
        "table3SkewerTomato"}},
      {"T4_B4", 4, {"Table4 CakePlates", "Table4 Cake", "table4CakeStraberreyCream"}},
      {"T4_A10",
       4,
       {"Table4 CupCakePlates", "table4CupCake", "Table4 WaferMango", "Table4 CupCakeCherry"}},
      {"T4_C1", 4, {"table4 Brownies"}},
      {"T5_A1", 5, {"TABLE5_RICE_PLATE", "TABLE5_RICE12"}},
      {"T5_A17", 5, {"TABLE5_RICE_PLATE", "TABLE5_RICE12", "TABLE5_SHRIMPS", "TABLE5_RICEADON"}},
      {"T5_A32",
       5,
       {"TABLE5_RICE_PLATE", "TABLE5_RICE12", "TABLE5_CRABS", "TABLE5_MUSSELS", "TABLE5_SHRIMPS",
        "TABLE5_CHILLI"}},
      {"T5_B4",
       5,
       {"TABLE5_CUTTLEFISH_PLATE", "TABLE5_RED_SAUCE", "TABLE5_WHITE_SAUCE", "TABLE5_CUTTLEFISH"}},
      {"T5_C8", 5, {"TABLE5_ICE_CUP", "TABLE5_ICE", "TABLE5_PURPLE_FLAVOUR", "TABLE5_STRABERY"}},
      {"TC_A8",
       101,
       {"table_C_Turkey_Plate", "table_C_Turkey", "table_C_Berries", "table_C_Potatoes",
        "table_C_Broccoli"}},
      {"TC_S2", 101, {"table_C_Hot_Drink", "table_C_Slush_Orange"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const List* recipe = book_.getIngridientsList(c.id, c.table);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(*recipe, c.expected);
  }
}

// The book hands out its lists read-only.
static_assert(
    std::is_same_v<decltype(std::declval<const ProductsGame&>().getIngridientsList("T1_A1", 1)),
                   const std::vector<std::string>*>);

TEST_F(ProductsGameTest, RecipeListsBelongToOneRestaurant) {
  EXPECT_EQ(book_.getIngridientsList("T1_A2", 0), nullptr);
  EXPECT_EQ(book_.getIngridientsList("T1_A2", 101), nullptr);
  EXPECT_EQ(book_.getIngridientsList("T0_E1", 0), nullptr);
  EXPECT_EQ(book_.getIngridientsList("Order Served", 1), nullptr);
  for (int table : {-1, 6, 7, 100, 102}) {
    EXPECT_EQ(book_.getIngridientsList("TC_S2", table), nullptr) << table;
  }
}

// Comparison ignores order and weighs repeats only through the count.
TEST(ProductsGameCompare, CountsButNotOrderOrMultiplicity) {
  EXPECT_TRUE(ProductsGame::CompareList<std::string>({"A", "A", "B"}, {"A", "B", "B"}));
  EXPECT_TRUE(ProductsGame::CompareList<std::string>({"A", "B"}, {"B", "A"}));
  EXPECT_FALSE(ProductsGame::CompareList<std::string>({"A", "B"}, {"A", "B", "B"}));
  EXPECT_FALSE(ProductsGame::CompareList<std::string>({"A", "A"}, {"A", "B"}));
  EXPECT_TRUE(ProductsGame::CompareList<std::string>({}, {}));
  EXPECT_TRUE(ProductsGame::CompareList<int>({1, 2, 3}, {3, 2, 1}));
}

TEST_F(ProductsGameTest, PicturesAreFoundOnlyAfterTheirRestaurantWasLoaded) {
  EXPECT_EQ(book_.getSprite(" Table0BurgerBread ", 0), std::nullopt);

  book_.loadTableStuff(0);
  EXPECT_EQ(book_.getSprite(" Table0BurgerBread ", 0), " Table0BurgerBread ");
  EXPECT_EQ(book_.getSprite("Table0BurgerBread", 0), std::nullopt);
  // Each list holds only its own restaurant's pictures.
  EXPECT_EQ(book_.getSprite("TABLE1_STEAK", 0), std::nullopt);
  EXPECT_EQ(book_.getSprite("TABLE1_STEAK", 1), std::nullopt);
}

// Every ingredient a customer may have to draw has a picture in its restaurant's list.
TEST_F(ProductsGameTest, EveryRecipeEntryHasAPicture) {
  for (const Restaurant& r : restaurants()) {
    book_.loadTableStuff(r.tableNumber);
    for (const std::string& id : orderIdsOf(r)) {
      for (const std::string& entry : *book_.getIngridientsList(id, r.tableNumber)) {
        EXPECT_TRUE(book_.getSprite(entry, r.tableNumber).has_value()) << id << " " << entry;
      }
    }
  }
  const auto& lists = book_.orderImages();
  const size_t sizes[] = {10, 10, 11, 19, 19, 20, 11};
  for (size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i].size(), sizes[i]) << i;
  EXPECT_EQ(lists[1][3].name, "TABLE1_RIBS");  // table1FishSprite is the ribs
  EXPECT_EQ(lists[6][0].name, "table_C_Turkey_Plate");
}

// A handler swaps a picture field; the next load shows it, found by the ingredient id.
TEST_F(ProductsGameTest, LoadTakesTheCurrentPictureFields) {
  book_.loadTableStuff(3);
  book_.table3juiceSprite = "juice_glass_level2";
  EXPECT_EQ(book_.getSprite("TABLE3_JUICE", 3), "TABLE3_JUICE");  // the list keeps the old one
  book_.loadTableStuff(3);
  EXPECT_EQ(book_.getSprite("TABLE3_JUICE", 3), "juice_glass_level2");

  // An unset picture shows nothing rather than an empty picture.
  book_.Table1TomatoSaladSprite.clear();
  book_.loadTableStuff(0);
  EXPECT_EQ(book_.getSprite(" Table0TomatoSalad ", 0), std::nullopt);
  // Loading one restaurant leaves the others as they were.
  EXPECT_EQ(book_.getSprite("TABLE3_JUICE", 3), "juice_glass_level2");
}

TEST_F(ProductsGameTest, SummerPicturesSitInTheLastList) {
  book_.loadTableStuff(101);
  EXPECT_TRUE(platform::logContains("LoadEventSprites called."));
  book_.table_C_SlushOrange = "slush_orange_big";
  book_.loadTableStuff(101);
  EXPECT_EQ(book_.getSprite("table_C_Slush_Orange", 101), "slush_orange_big");
  EXPECT_EQ(book_.orderImages()[6][8].sprite, "slush_orange_big");
}

// A restaurant number with no picture list gives no picture and says so, instead of reading past
// the lists.
TEST_F(ProductsGameTest, PictureOfAnUnknownRestaurantIsNothingAndLogged) {
  for (int table = 0; table <= 5; ++table) book_.loadTableStuff(table);
  book_.loadTableStuff(101);
  const auto before = book_.orderImages();
  for (int table : {6, 7, 100, 102, -1}) {
    SCOPED_TRACE(table);
    platform::clearLogHistory();
    EXPECT_EQ(book_.getSprite("TABLE1_STEAK", table), std::nullopt);
    EXPECT_TRUE(platform::logContains("restaurant " + std::to_string(table)));
    book_.loadTableStuff(table);  // does nothing
  }
  EXPECT_EQ(book_.orderImages(), before);
}

TEST(ProductsGameInstance, FirstBookStaysTheInstanceUntilItGoes) {
  ASSERT_EQ(ProductsGame::instance, nullptr);
  {
    ProductsGame first;
    EXPECT_EQ(ProductsGame::instance, &first);
    {
      ProductsGame second;
      EXPECT_EQ(ProductsGame::instance, &first);
    }
    EXPECT_EQ(ProductsGame::instance, &first);
  }
  EXPECT_EQ(ProductsGame::instance, nullptr);
}

}  // namespace

TEST(ProductsGameWords, IngredientIdsReadAsWords) {
  struct Case {
    std::string_view id, words;
  };
  const std::vector<Case> cases = {
      {GameConstants::Table0PattyBurger, "patty burger"},
      {GameConstants::Table0BurgerBread, "burger bread"},  // the id's blanks around it
      {GameConstants::Table0coldDrink, "cold drink"},
      {GameConstants::table1RibsCorn, "ribs corn"},            // TABLE1_RIBS_CORN
      {GameConstants::table2BBQPlate, "bbq plates"},           // a run of capitals stays a word
      {"TABLE5_RICE12", "rice"},                               // numbers are no words
      {"table4CakeStraberreyCream", "cake straberrey cream"},  // the id's spelling is kept
      {"Table 2 OrangeJuice", "orange juice"},
      {"42", "42"},  // nothing but a number: the id itself
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProductsGame::ingredientWords(c.id), c.words) << c.id;
}

TEST(ProductsGameWords, ADishIsWhatLiesOnItsPlate) {
  EXPECT_EQ(ProductsGame::dishName("T0_B2"),
            "burger bottom, patty burger, tomato salad, burger bread");
  EXPECT_EQ(ProductsGame::dishName("T1_A2"), "cucumber, steak");  // from another restaurant
  EXPECT_EQ(ProductsGame::dishName("T0_A1"), "cold drink");
  for (std::string_view none : {std::string_view(ProductsGame::kRestaurant0Fallback),
                                std::string_view(ProductsGame::kGarbage), std::string_view()})
    EXPECT_EQ(ProductsGame::dishName(none), "") << none;
}
