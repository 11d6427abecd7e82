/*
 * Checks how a parsed JSON text is read through platform::Json nodes and how failures are
 * reported. The tests parse a text together with a source name, walk down with at() by position or
 * by member name, and read leaves with asInt() or asString(). Each step extends a path that begins
 * with the source name, and a JsonError from a read gives such a path in where(). Text that does
 * not parse has no node to point at, so its error carries the source name alone and puts line and
 * column in the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/json.h"

using platform::Json;
using platform::JsonError;

namespace {

// A level table in the shape the level reader walks: by position at every depth, with lists and
// named objects mixed, and member names that do not sort in text order.
constexpr const char* kLevels = R"({
  "Levels": [
    "placeholder",
    {
      "Job 1": [ { "Time": 90, "Dishes": 12, "Coins": 0, "Customers": [ {"Order 1": "T0_A1", "Order 2": "T0_B1"} ] } ],
      "Job 2": [ { "Time": -1, "Dishes": 0, "Coins": 300.0, "Customers": [] } ],
      "A job": [ { "Time": 5 } ]
    }
  ]
})";

}  // namespace

TEST(Json, PositionalAccessFollowsTheTextOnListsAndObjects) {
  Json root = Json::parse(kLevels, "GameData");
  ASSERT_TRUE(root.isObject());
  ASSERT_EQ(root.count(), 1u);
  Json table = root.at(0);  // the first member, addressed by position
  EXPECT_EQ(table.path(), "GameData.Levels");
  ASSERT_TRUE(table.isList());
  EXPECT_EQ(table.at(0).asString(), "placeholder");

  Json level = table.at(1);
  ASSERT_EQ(level.count(), 3u);
  // Text order, not sorted order: "A job" is last.
  EXPECT_EQ(level.keyAt(0), "Job 1");
  EXPECT_EQ(level.keyAt(1), "Job 2");
  EXPECT_EQ(level.keyAt(2), "A job");
  EXPECT_EQ(level.at(2).at(0).at("Time").asInt(), 5);

  // Walking an object by position still records the member's name in the path: at(1) on level adds
  // "Job 2", quoted in brackets because of its space, while at(0) on the list below it adds [0].
  Json job2 = level.at(1).at(0);
  EXPECT_EQ(job2.path(), R"(GameData.Levels[1]["Job 2"][0])");
  EXPECT_EQ(job2.at("Time").asInt(), -1);
  EXPECT_EQ(job2.at("Coins").asInt(), 300);  // a float without a fraction is whole
  EXPECT_EQ(job2.at("Customers").count(), 0u);

  Json job1 = level.at(0).at(0);
  EXPECT_EQ(job1.keyAt(0), "Time");
  EXPECT_EQ(job1.at(size_t{1}).asInt(), 12);  // "Dishes" by position
  EXPECT_EQ(job1.at(size_t{1}).path(), R"(GameData.Levels[1]["Job 1"][0].Dishes)");
  Json customer = job1.at("Customers").at(0);
  EXPECT_EQ(customer.at("Order 2").asString(), "T0_B1");
  EXPECT_EQ(customer.at(size_t{0}).asString(), "T0_A1");
  EXPECT_TRUE(customer.has("Order 1"));
  EXPECT_FALSE(customer.has("Order 3"));
  EXPECT_FALSE(customer.has("order 1"));
}

TEST(Json, NodesKeepTheirDocumentAlive) {
  // The nodes between parse() and the last at() are temporaries that end with this statement, so
  // leaf alone must keep the document and its path valid.
  Json leaf = Json::parse(R"([{"a": ["kept"]}])", "Doc").at(0).at("a").at(0);
  EXPECT_EQ(leaf.asString(), "kept");
  EXPECT_EQ(leaf.path(), "Doc[0].a[0]");
}

// A plain word such as _x1 follows a dot. A leading digit, a quote or an empty name switches to
// the bracketed form, with inner quotes escaped.
TEST(Json, MemberNamesThatAreNotPlainWordsAreQuotedInPaths) {
  Json doc = Json::parse(R"({"_x1": 1, "9lives": 2, "say \"hi\"": 3, "": 4})", "D");
  EXPECT_EQ(doc.at("_x1").path(), "D._x1");
  EXPECT_EQ(doc.at("9lives").path(), R"(D["9lives"])");
  EXPECT_EQ(doc.at("say \"hi\"").path(), R"(D["say \"hi\""])");
  EXPECT_EQ(doc.at("").path(), R"(D[""])");
}

TEST(Json, WholeNumbersThatFit32BitsAreInts) {
  struct Case {
    const char* text;
    bool isInt;
    int value;
  };
  // The value decides, not the spelling: 1e3 reads as 1000 and -0.0 as 0, but 1e10 is whole and
  // still too large. Both limits are tested on either side, so 2147483647 is an int and 2147483648
  // is not.
  const Case cases[] = {
      {"5", true, 5},
      {"-2147483648", true, -2147483648},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"18446744073709551615", false, 0},
      {"5.0", true, 5},
      {"1e3", true, 1000},
      {"-0.0", true, 0},
      {"5.5", false, 0},
      {"1e10", false, 0},
      {"\"5\"", false, 0},
      {"true", false, 0},
      {"null", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Json j = Json::parse(std::string("[") + c.text + "]", "N").at(0);
    // The two calls must agree: where isInt() is false, asInt() throws instead of rounding or
    // cutting off.
    EXPECT_EQ(j.isInt(), c.isInt);
    if (c.isInt) {
      EXPECT_EQ(j.asInt(), c.value);
    } else {
      EXPECT_THROW(j.asInt(), JsonError);
    }
  }
}

TEST(Json, EveryReaderErrorNamesThePlace) {
  const std::string text =
      R"([{"Time": 90, "Name": "x", "Frac": 1.5, "Big": 3000000000, "List": [1, 2]}])";
  struct Case {
    const char* name;
    std::function<void(const Json&)> read;
    std::string where;
    std::string says;
  };
  // A failed lookup reports the place asked for, such as GameData[0].List[2] for a list with
  // positions 0 and 1. A value of the wrong kind is reported at its own path, so asking the outer
  // list for Time names just GameData.
  const Case cases[] = {
      {"missing member", [](const Json& r) { r.at(0).at("Times"); }, "GameData[0].Times",
       "no such member"},
      {"text read as int", [](const Json& r) { r.at(0).at("Name").asInt(); }, "GameData[0].Name",
       "expected a whole number, found a string"},
      {"fraction read as int", [](const Json& r) { r.at(0).at("Frac").asInt(); },
       "GameData[0].Frac", "found the number 1.5"},
      {"int overflow", [](const Json& r) { r.at(0).at("Big").asInt(); }, "GameData[0].Big",
       "fits in 32 bits, found the number 3000000000"},
      {"int read as text", [](const Json& r) { r.at(0).at("Time").asString(); }, "GameData[0].Time",
       "expected a string, found the number 90"},
      {"list index past end", [](const Json& r) { r.at(0).at("List").at(2); },
       "GameData[0].List[2]", "the list has 2"},
      {"member position past end", [](const Json& r) { r.at(0).at(5); }, "GameData[0][5]",
       "the object has 5"},
      {"key position past end", [](const Json& r) { r.at(0).keyAt(5); }, "GameData[0][5]",
       "the object has 5"},
      {"member of a list", [](const Json& r) { r.at("Time"); }, "GameData",
       "expected an object, found a list"},
      {"has on a list", [](const Json& r) { r.has("Time"); }, "GameData",
       "expected an object, found a list"},
      {"position in a number", [](const Json& r) { r.at(0).at("Time").at(0); }, "GameData[0].Time",
       "expected a list or an object, found the number 90"},
      {"count of a text", [](const Json& r) { r.at(0).at("Name").count(); }, "GameData[0].Name",
       "found a string"},
  };
  Json root = Json::parse(text, "GameData");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.read(root);
      ADD_FAILURE() << "no error";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.where(), c.where);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      // Searching backwards from position 0 can match only at the front, so the message must begin
      // with the path and a colon.
      EXPECT_EQ(std::string(e.what()).rfind(c.where + ": ", 0), 0u) << e.what();
    }
  }
}

TEST(Json, BadTextNamesTheSourceLineAndColumn) {
  struct Case {
    const char* text;
    const char* at;
  };
  const Case cases[] = {
      {"[1, 2,\n  tru]", "line 2, column 6"},
      {"{\"a\": 1,\n\"b\" 2}", "line 2, column 5"},
      {"", "line 1, column 1"},
      {"[1,\n 2", "line 2, column 3"},
      {"{} x", "line 1, column 4"},
      {"[1e999]", "line 1, column 6"},
      {"[\"\xff\"]", "line 1, column 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Json::parse(c.text, "Event 1");
      ADD_FAILURE() << "parsed";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.where(), "Event 1");
      std::string what = e.what();
      EXPECT_NE(what.find(c.at), std::string::npos) << what;
      EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
    }
  }
}

TEST(Json, DeepNestingNeitherCrashesNorLeaks) {
  // Each list holds just the next one, so the outermost counts 1. A parser or destructor that
  // recursed once per level would need 20000 nested calls here.
  const size_t depth = 20000;
  std::string deep(depth, '[');
  deep += std::string(depth, ']');
  Json doc = Json::parse(deep, "Deep");
  EXPECT_EQ(doc.count(), 1u);
  // With no closing brackets the failure comes at the greatest depth, while all 20000 lists are
  // still open.
  EXPECT_THROW(Json::parse(std::string(depth, '['), "Deep"), JsonError);
}
