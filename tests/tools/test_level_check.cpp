// The validator: sound on a tiny generated asset, and failing with a message that names the
// level, job and customer on a mutated copy of it for each kind of fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/level_check.h"

namespace {

using Tree = nlohmann::ordered_json;
using levels::MapKind;

// Built from this source file's own path, so the tests find the fixtures whatever folder they are
// started in, as long as the source tree is still there.
const std::string kFixtures = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();

// Reads the whole table as text, because some tests alter it before parsing. A file that cannot be
// opened gives empty text here and no error.
std::string tinyTableText() {
  std::ifstream in(kFixtures + "/tiny.table");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The facts are derived from the table, and members are initialised in the order they are
// declared, so the table has to stay first.
struct Tiny {
  Tiny() : table(levels::parseLevelTable(tinyTableText(), "tiny.table")), facts(table) {}
  levels::LevelTable table;
  levels::TableFacts facts;
};

// Parsed once, at first use, and shared as a constant by all the tests; they alter only generated
// assets or copies of the facts.
const Tiny& tiny() {
  static const Tiny t;
  return t;
}

// Generates a new asset on each call, so a test can damage its tree without touching the next one.
// The ordered tree keeps the members in the order the generator wrote them.
Tree tinyAsset(MapKind kind) {
  return Tree::parse(levels::generateLevelAsset(tiny().table, kind));
}

// Finds the record of one job. Levels are indexed by their own number, jobs count from 1, and each
// job is a list whose first entry is the record: level 2, job 1 is Levels[2][0][0]. The reference
// writes straight into the asset. An index past the end would add null entries to the array and
// not fail, so callers must stay within the levels the asset has.
Tree& rec(Tree& asset, int level, int job) {
  return asset["Levels"][size_t(level)][size_t(job - 1)][0];
}

// Writes the tree out as text and validates that, so a damaged copy takes the same way through the
// parser as a real asset. Without facts of its own a test gets those of the tiny table.
std::vector<levels::LevelFault> check(const Tree& asset, MapKind kind,
                                      const levels::SceneFactsSource* facts = nullptr) {
  const levels::CheckSetup setup =
      levels::setupFor(tiny().table, kind, facts ? *facts : tiny().facts);
  return levels::checkLevelAssetText(asset.dump(), setup);
}

// One fault per line, each with its place and reason, for searching with find() and for printing
// when a test fails.
std::string joined(const std::vector<levels::LevelFault>& faults) {
  std::string out;
  for (const auto& f : faults) out += f.text() + "\n";
  return out;
}

// Each member of a customer is one order, so a customer with "Order 1" and "Order 2" counts as 2.
int ordersOf(const Tree& record) {
  int n = 0;
  for (const Tree& c : record["Customers"]) n += int(c.size());
  return n;
}

// The starting point for the damaged copies: since the untouched assets give no faults, whatever
// is reported later comes from the change made.
TEST(LevelCheck, TheTinyAssetsAreSound) {
  EXPECT_TRUE(levels::checkLevelTable(tiny().table, "tiny.table").empty())
      << joined(levels::checkLevelTable(tiny().table, "tiny.table"));
  for (MapKind kind : {MapKind::kMain, MapKind::kEvent}) {
    const auto faults = check(tinyAsset(kind), kind);
    EXPECT_TRUE(faults.empty()) << joined(faults);
  }
}

// One way of damaging the asset, together with the messages it must bring out.
struct FaultCase {
  const char* name;
  MapKind map;
  std::function<void(Tree&)> mutate;
  // These are pieces of the message text, so some leave out the asset's name or the end of the
  // sentence. Further faults are allowed, because one change often breaks several rules.
  std::vector<std::string> expected;  // each must appear in some fault
};

// Each case changes as little as it can, so that the expected message comes from the rule it
// names. Adding a rule to the validator calls for a case here.
const std::vector<FaultCase>& faultCases() {
  static const std::vector<FaultCase> cases = {
      {"a level with two jobs",
       MapKind::kMain,
       [](Tree& a) { a["Levels"][2].erase(2); },
       {"GameData level 2: has 2 jobs; a level has 3"}},
      {"three keyed jobs",
       MapKind::kMain,
       [](Tree& a) {
         // Sets the key on all three jobs, whichever of them the generator chose, so the result
         // does not depend on that choice.
         for (int j = 1; j <= 3; ++j) rec(a, 2, j)["Key"] = 1;
       },
       {"GameData level 2: 3 jobs carry the key; exactly one must"}},
      {"a keyless level under a locked button",
       MapKind::kMain,
       [](Tree& a) {
         // One missing key shows twice: level 2 itself has none, and the locked button on level 4
         // needs 3 keys while levels 1 to 3 now give only 2.
         for (int j = 1; j <= 3; ++j) rec(a, 2, j)["Key"] = 0;
       },
       {"level 2: 0 jobs carry the key",
        "GameData level 4: the locked button needs 3 keys but the levels below give only 2"}},
      {"a key of 2",
       MapKind::kMain,
       [](Tree& a) { rec(a, 1, 1)["Key"] = 2; },
       {"level 1, job 1: \"Key\" is 2"}},
      {"another restaurant's number",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 1)["GP_NO"] = 1; },
       {"GameData level 2, job 1: \"GP_NO\" is 1; level 2 belongs to restaurant 0"}},
      {"an event level off the summer restaurant",
       MapKind::kEvent,
       [](Tree& a) { rec(a, 2, 3)["GP_NO"] = 0; },
       {"Event 1 level 2, job 3: \"GP_NO\" is 0"}},
      {"a customer ordering nothing",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 1)["Customers"][1] = Tree::object(); },
       {"level 2, job 1, customer 2: orders 0 dishes"}},
      {"a customer ordering four dishes",
       MapKind::kMain,
       [](Tree& a) {
         // The four orders repeat two dishes of this restaurant, so the number of orders is wrong
         // and not the dishes.
         rec(a, 2, 2)["Customers"][0] = Tree{{"Order 1", "T0_A1"},
                                             {"Order 2", "T0_B1"},
                                             {"Order 3", "T0_A1"},
                                             {"Order 4", "T0_B1"}};
       },
       {"level 2, job 2, customer 1: orders 4 dishes"}},
      {"another restaurant's dish",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 3)["Customers"][2]["Order 1"] = "T1_A1"; },
       {"level 2, job 3, customer 3: order \"T1_A1\" is not a recipe of restaurant 0"}},
      {"a dish before its items are shown",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 1)["Customers"][0]["Order 1"] = "T0_B2"; },
       {"level 2, job 1, customer 1: order \"T0_B2\" needs kitchen items first shown on level 3"}},
      {"a dish the kitchen never makes",
       MapKind::kMain,
       [](Tree& a) { rec(a, 4, 1)["Customers"][0]["Order 1"] = "T0_C1"; },
       {"level 4, job 1, customer 1: order \"T0_C1\" is never made in this kitchen"}},
      {"no target",
       MapKind::kMain,
       [](Tree& a) {
         // The three targets exclude each other, so clearing them all leaves the job with nothing
         // to reach.
         Tree& r = rec(a, 2, 1);
         r["Coins"] = 0, r["Dishes"] = 0, r["Thumbs Up"] = 0;
       },
       {"level 2, job 1: no target"}},
      {"coins beyond what the orders pay",
       MapKind::kMain,
       [](Tree& a) {
         // The other two targets are cleared so that the coins are the only target, and the
         // message is about their size and not about having several.
         Tree& r = rec(a, 1, 1);
         r["Coins"] = 999, r["Dishes"] = 0, r["Thumbs Up"] = 0;
       },
       {"level 1, job 1: \"Coins\" 999 cannot be won with a margin"}},
      {"every order to serve",
       MapKind::kMain,
       [](Tree& a) {
         // A target equal to the number of orders leaves no room for a single miss; the rule asks
         // for a margin below it.
         Tree& r = rec(a, 3, 2);
         r["Coins"] = 0, r["Dishes"] = ordersOf(r), r["Thumbs Up"] = 0;
       },
       {"level 3, job 2: \"Dishes\"", "the number of orders comes to"}},
      {"a like from every customer",
       MapKind::kMain,
       [](Tree& a) {
         // The same limit for likes: as many as there are customers would need every one of them
         // to be pleased.
         Tree& r = rec(a, 3, 3);
         r["Coins"] = 0, r["Dishes"] = 0, r["Thumbs Up"] = r["Customers"].size();
       },
       {"level 3, job 3: \"Thumbs Up\"", "the number of customers comes to"}},
      {"two targets at once",
       MapKind::kMain,
       [](Tree& a) {
         // Both numbers are small, so it is their being set together that is wrong and not their
         // size.
         Tree& r = rec(a, 2, 1);
         r["Coins"] = 2, r["Dishes"] = 1, r["Thumbs Up"] = 0;
       },
       {"level 2, job 1: more than one target is set"}},
      {"side target 4",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 2)["Side Target Number"] = 4; },
       {"level 2, job 2: \"Side Target Number\" 4 is not 0 to 3"}},
      {"no angry customer before patience has run out",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 2)["Side Target Number"] = 1; },
       {"level 2, job 2: side target 1 before the player has met patience running out"}},
      {"nothing thrown away before the bin",
       MapKind::kMain,
       [](Tree& a) { rec(a, 4, 3)["Side Target Number"] = 3; },
       {"level 4, job 3: side target 3 before the player has met the bin"}},
      {"a side target on a dish tutorial",
       MapKind::kEvent,
       [](Tree& a) { rec(a, 3, 1)["Side Target Number"] = 3; },
       {"Event 1 level 3, job 1: side target 3 on a tutorial job"}},
      {"nothing burnt where nothing reports a burn",
       MapKind::kEvent,
       [](Tree& a) { rec(a, 4, 2)["Side Target Number"] = 2; },
       {"Event 1 level 4, job 2: side target 2 (nothing burnt) in a kitchen where nothing "
        "reports a burn"}},
      {"unlock items on an ordinary level",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 1)["Unlock Items"] = Tree::array({0}); },
       {"level 2, job 1: unlocks items on a level that is not one of the scene's "
        "unlockItemTutorialLevels",
        "level 2, job 1: unlock number 0 comes in on level 3, not here"}},
      {"an unlock number outside the scene's list",
       MapKind::kMain,
       [](Tree& a) { rec(a, 3, 1)["Unlock Items"] = Tree::array({7}); },
       {"level 3, job 1: unlock number 7 is outside the scene's unlockItemsbyLevel (0 to 0)",
        "level 3, job 1: does not unlock item 0, which comes in here"}},
      {"a dish tutorial level that unlocks nothing",
       MapKind::kMain,
       [](Tree& a) { rec(a, 3, 1)["Unlock Items"] = Tree::array(); },
       {"level 3, job 1: an unlock-item tutorial level whose first job unlocks nothing"}},
      {"a dish tutorial whose first customer orders an old dish",
       MapKind::kMain,
       [](Tree& a) {
         // T0_A1 is known before level 3, so the dish itself is allowed; only its place as the
         // opening order of the tutorial is wrong.
         rec(a, 3, 1)["Customers"][0] = Tree{{"Order 1", "T0_A1"}};
       },
       {"GameData level 3, job 1, customer 1: the first customer must order the dish this level "
        "introduces (T0_B2)"}},
      {"unlock items with no customer",
       MapKind::kMain,
       [](Tree& a) { rec(a, 3, 1)["Customers"] = Tree::array(); },
       {"level 3, job 1: unlocks items but has no customer"}},
      {"a clock on the first job of the first level",
       MapKind::kMain,
       [](Tree& a) { rec(a, 1, 1)["Time"] = 90; },
       {"level 1, job 1: the first job of a restaurant's first level runs no clock"}},
      {"a clock too short for its orders",
       MapKind::kMain,
       [](Tree& a) { rec(a, 4, 2)["Time"] = 10; },
       {"level 4, job 2: a clock of 10 s is too short"}},
      {"a number with a fraction",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 1)["Time"] = 1.5; },
       {"level 2, job 1: cannot be read: member \"Time\""}},
      {"no patience",
       MapKind::kMain,
       [](Tree& a) { rec(a, 2, 3)["Customer Time"] = 5; },
       {"level 2, job 3: \"Customer Time\" 5 is outside 20 to 180 seconds"}},
      {"a second job easier than the first",
       MapKind::kMain,
       [](Tree& a) {
         // Cuts job 2 down to a single customer copied from job 1, which makes it the easier of
         // the two.
         rec(a, 2, 2)["Customers"] = Tree::array({rec(a, 2, 1)["Customers"][0]});
         // Clears the targets so that the old ones are not measured against the one customer left.
         // The job then also lacks a target, and that extra fault does no harm here.
         rec(a, 2, 2)["Coins"] = 0, rec(a, 2, 2)["Dishes"] = 0, rec(a, 2, 2)["Thumbs Up"] = 0;
       },
       {"level 2, job 2: is easier than job 1"}},
      {"no level on the clock",
       MapKind::kMain,
       [](Tree& a) {
         // Takes the clock from all three jobs of level 4, after which the count of clocked levels
         // falls to 0 of 4. The fault concerns the whole map, so its message names no level.
         for (int j = 1; j <= 3; ++j) rec(a, 4, j)["Time"] = 0;
       },
       {"GameData: 0 of 4 levels run on a clock; about one in four should"}},
      {"a sudden crowd",
       MapKind::kMain,
       [](Tree& a) {
         // Ten more customers with one old dish each: every order is valid by itself, and only the
         // jump in size from the levels before is wrong.
         for (int i = 0; i < 10; ++i)
           rec(a, 4, 1)["Customers"].push_back(Tree{{"Order 1", "T0_A1"}});
       },
       {"level 4, job 1: grows too fast"}},
      {"a level missing from the map",
       MapKind::kMain,
       [](Tree& a) { a["Levels"].erase(4); },
       {"GameData: the asset holds 3 levels, the map has 4",
        "GameData level 4: a locked button on a level the asset does not hold"}},
  };
  return cases;
}

// Every case starts from a new asset, so the damage of one cannot reach the next.
TEST(LevelCheck, EachKindOfFaultIsNamedWithItsLevelJobAndCustomer) {
  for (const FaultCase& c : faultCases()) {
    SCOPED_TRACE(c.name);
    Tree asset = tinyAsset(c.map);
    c.mutate(asset);
    const auto faults = check(asset, c.map);
    // Stops with a clear failure when the damage went unnoticed altogether, before any wording is
    // compared.
    ASSERT_FALSE(faults.empty());
    const std::string text = joined(faults);
    for (const std::string& e : c.expected) {
      // Each expected piece is looked for in the joined text, so neither the order of the faults
      // nor their number matters.
      EXPECT_NE(text.find(e), std::string::npos) << "wanted: " << e << "\ngot:\n" << text;
    }
  }
}

// The text breaks off inside the list. Nothing can be read from it, so the validator must stop at
// one fault and not add follow-up faults for every level it cannot find.
TEST(LevelCheck, TextThatIsNoJsonIsOneFault) {
  const auto faults = levels::checkLevelAssetText(
      "{\"Levels\": [", levels::setupFor(tiny().table, MapKind::kMain, tiny().facts));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].text().find("GameData: is not valid JSON"), std::string::npos);
}

// A restaurant whose first level comes down more steeply than the one before: the reset rule
// needs two restaurants, so it is shown on the committed main map.
TEST(LevelCheck, ANewRestaurantStartsLower) {
  const levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  const levels::TableFacts facts(table);
  Tree asset = Tree::parse(levels::generateLevelAsset(table, MapKind::kMain));
  // Level 16 opens a new restaurant, so its first job is the one compared with the level before.
  Tree& first = rec(asset, 16, 1);
  // Twenty more customers with one order each push the opening job above the end of the previous
  // restaurant, where the rule wants it to start lower.
  for (int i = 0; i < 20; ++i) first["Customers"].push_back(Tree{{"Order 1", "T1_D1"}});
  const auto faults =
      levels::checkLevelAssetText(asset.dump(), levels::setupFor(table, MapKind::kMain, facts));
  EXPECT_NE(joined(faults).find("GameData level 16, job 1: a new restaurant starts lower"),
            std::string::npos)
      << joined(faults);
}

// What a restaurant scene will supply in place of the table, through the facts seam.
class SceneSays : public levels::SceneFactsSource {
 public:
  // Takes the change as a function, so each test states only the one fact in which its scene
  // differs from the table.
  explicit SceneSays(std::function<void(levels::RestaurantFacts&)> change)
      : change_(std::move(change)) {}
  // Takes a copy of the tiny table's facts, changes it and hands it back, so the shared table
  // stays as it was. A restaurant the table does not know stays without facts, and the change is
  // not called for it.
  std::optional<levels::RestaurantFacts> facts(int gpNumber) const override {
    std::optional<levels::RestaurantFacts> f = tiny().facts.facts(gpNumber);
    if (f) change_(*f);
    return f;
  }

 private:
  std::function<void(levels::RestaurantFacts&)> change_;
};

// The asset is left untouched in all three parts. Only the scene's facts differ, so every fault
// comes from comparing the two.
TEST(LevelCheck, ASceneThatDisagreesWithTheDataIsCaught) {
  // The scene shows the salad tray one level early: level 2 now brings a dish without being a
  // dish tutorial level.
  const SceneSays earlySalad(
      [](levels::RestaurantFacts& f) { f.ingredientLevels[" Table0TomatoSalad "] = 2; });
  const std::string early = joined(check(tinyAsset(MapKind::kMain), MapKind::kMain, &earlySalad));
  // With the tray shown on level 2, T0_B2 can already be made there, one level before the tutorial
  // that teaches it.
  EXPECT_NE(early.find("GameData level 2: dishes come in here (T0_B2) but the level is not one "
                       "of the scene's unlockItemTutorialLevels"),
            std::string::npos)
      << early;

  // The scene lists level 4 as an unlock-item tutorial level, but the data unlocks nothing there.
  const SceneSays extraLevel(
      [](levels::RestaurantFacts& f) { f.unlockItemTutorialLevels.push_back(4); });
  // The added level 4 makes the validator expect unlock items in the level's first job, where the
  // data has none.
  const std::string extra = joined(check(tinyAsset(MapKind::kMain), MapKind::kMain, &extraLevel));
  EXPECT_NE(extra.find("GameData level 4, job 1: an unlock-item tutorial level whose first job "
                       "unlocks nothing"),
            std::string::npos)
      << extra;

  // A scene with a shorter unlockItemsbyLevel.
  const SceneSays noUnlocks([](levels::RestaurantFacts& f) { f.unlockItemLevels.clear(); });
  // With the list empty no number is inside it, so even unlock number 0, which is right in the
  // table, is refused.
  const std::string none = joined(check(tinyAsset(MapKind::kMain), MapKind::kMain, &noUnlocks));
  EXPECT_NE(none.find("level 3, job 1: unlock number 0 is outside the scene's unlockItemsbyLevel"),
            std::string::npos)
      << none;
}

// A dish costs what its parts cost, so a changed part price moves every dish that contains it.
// T0_B8 takes the 8 of bun and patty and adds three extras at 2 each, which gives 14.
TEST(LevelCheck, DefaultPricesAreTheSumOfTheParts) {
  EXPECT_EQ(levels::defaultDishPrice("T0_B1", 0), 8);   // bun 4 + patty 4
  EXPECT_EQ(levels::defaultDishPrice("T0_B8", 0), 14);  // + sauce, cheese, salad at 2
  EXPECT_EQ(levels::defaultDishPrice("T1_B3", 1), 11);
  EXPECT_EQ(levels::defaultDishPrice("T3_D7", 3), 22);
  EXPECT_EQ(levels::defaultDishPrice("T4_A2", 4), 14);  // the wafer keeps its own default 8
  EXPECT_EQ(levels::defaultDishPrice("T5_A32", 5), 33);
  EXPECT_EQ(levels::defaultDishPrice("TC_S2", 101), 10);  // the flavour adds nothing
  // A dish asked for in another restaurant has no price at all; a 0 would pass for a free dish.
  EXPECT_EQ(levels::defaultDishPrice("T1_A1", 0), std::nullopt);
  // Every recipe of the book has a price.
  for (int gp : {0, 1, 2, 3, 4, 5, 101}) {
    for (const std::string& id : levels::orderIdsOf(gp)) {
      // Goes through the ids the recipe book itself gives, so a new recipe without a price fails
      // here under its name.
      EXPECT_TRUE(levels::defaultDishPrice(id, gp).has_value()) << id;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The design table's own faults.

std::string tableFaults(const std::string& from, const std::string& to) {
  // Replaces one piece of the tiny table and returns what the table check says about it. The
  // replacement has to be well-formed, because a parse error would be thrown before the check
  // runs.
  std::string text = tinyTableText();
  const size_t at = text.find(from);
  // A piece that is no longer in the fixture fails the test here, since otherwise the check would
  // run on the unchanged table.
  EXPECT_NE(at, std::string::npos) << from;
  // Only the first match is replaced, so the search text must be long enough to meet the intended
  // section first.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  const levels::LevelTable table = levels::parseLevelTable(text, "tiny.table");
  return joined(levels::checkLevelTable(table, "tiny.table"));
}

// Each table here parses, but its lines do not agree with one another; that is the work of the
// check and not of the parser.
TEST(LevelTable, FaultsOfTheTableAreNamed) {
  EXPECT_NE(tableFaults("intro 3 = 0 | T0_B2", "intro 3 = 0 | T0_B2 T0_B1")
                .find("tiny.table level 3: restaurant 0: T0_B1 is not new here: its kitchen items "
                      "are all met on level 1"),
            std::string::npos);
  // The new line is added after the intro line that was searched for, so it lands in the same
  // restaurant's section.
  EXPECT_NE(tableFaults("intro 3 = 0 | T0_B2", "intro 3 = 0 | T0_B2\nmenu 2 = T0_B4")
                .find("T0_B4 cannot be made yet: its kitchen items never all come in"),
            std::string::npos);
  // Unlock item 1 is declared, but no intro line brings it in, so the player would never receive
  // it.
  EXPECT_NE(tableFaults("unlock 0 = salad tray: salad",
                        "unlock 0 = salad tray: salad\n"
                        "unlock 1 = cheese tray: cheese")
                .find("restaurant 0: unlock item 1 (cheese tray) never comes in"),
            std::string::npos);
  // A level has three keys at most to ask for here, so 4 is one above the allowed range.
  EXPECT_NE(tableFaults("gate 4 = 3", "gate 4 = 4").find("a gate needs 1 to 3 keys, not 4"),
            std::string::npos);
  // The search spans two lines so that it finds the level range that is followed by "burns = no".
  // Starting that range at 2 leaves level 1 of the event map with no restaurant.
  EXPECT_NE(tableFaults("levels = 1-4\nburns = no", "levels = 2-4\nburns = no")
                .find("map Event 1: 0 restaurants own this level"),
            std::string::npos);
  EXPECT_NE(tableFaults("side 1 = from 3", "side 2 = from 3")
                .find("restaurant 101: side target 2 in a kitchen where nothing reports a burn"),
            std::string::npos);
}

TEST(LevelTable, AMalformedLineNamesItsLine) {
  std::string text = tinyTableText();
  // The 12 characters replaced are exactly "base = drink", so whatever follows on that line stays
  // as it was.
  text.replace(text.find("base = drink"), 12, "base = drinks");
  try {
    levels::parseLevelTable(text, "tiny.table");
    // Reached only when the parser accepted the unknown item.
    FAIL() << "no error";
  } catch (const levels::LevelTableError& e) {
    // The 20 is the line's place in tiny.table, so adding or removing lines above it in the
    // fixture means changing this number.
    EXPECT_NE(std::string(e.what()).find("tiny.table:20: restaurant 0 has no kitchen item "
                                         "\"drinks\""),
              std::string::npos)
        << e.what();
  }
  // A number with two points must be refused as a whole and not read as 0.5 with the rest dropped.
  EXPECT_THROW(levels::parseLevelTable("[restaurant 0]\nshare = 0.5.5 -> 1\n", "t"),
               levels::LevelTableError);
  // Found by fuzzing: an unlock entry with a stray large number sized the checks' tables to
  // gigabytes, a number too large for thousandths wrapped round, and a map's level range of
  // millions made a fault for every level.
  const std::pair<const char*, const char*> refused[] = {
      {"[restaurant 0]\nunlock 900000000 = salad: drink\n", "is out of order: the next is 0"},
      {"[restaurant 0]\nshare = 233333312 -> 1\n", "\"233333312\" is too large a number"},
      {"[map GameData]\nlevels = 1-8388609\n", "goes past level 160, the last level a map holds"},
      {"[restaurant 0]\nlevels = 1-161\n", "\"1-161\" goes past level 160"},
  };
  // Each of these tables must be refused while it is being read, before any later step uses its
  // numbers for sizes or loops.
  for (const auto& [table, why] : refused) {
    try {
      levels::parseLevelTable(table, "t");
      // Records the failure and goes on, so the remaining tables are still tried.
      ADD_FAILURE() << "no error for " << table;
    } catch (const levels::LevelTableError& e) {
      // The reason is checked as well, since a table refused for something else would leave the
      // limit untested.
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
  // The number 7 belongs to none of the restaurants whose recipes are priced above, so the section
  // heading itself is refused.
  EXPECT_THROW(levels::parseLevelTable("[restaurant 7]\n", "t"), levels::LevelTableError);
  // A key given twice in a section is an error; letting the later line win would hide the clash
  // between 1-4 and 1-5.
  EXPECT_THROW(levels::parseLevelTable("[map GameData]\nlevels = 1-4\nlevels = 1-5\n", "t"),
               levels::LevelTableError);
}

}  // namespace
