#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/localization.h"
#include "platform/log.h"
#include "platform/random.h"

namespace fs = std::filesystem;
using platform::Localization;
using platform::Random;

namespace {
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures" / "localization";
}

TEST(Random, TheSameSeedReplaysTheSameDraws) {
  Random a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.seed(5);
  b.seed(5);
  EXPECT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
  EXPECT_EQ(&platform::random(), &platform::random());
}

TEST(Random, RangesStayInsideTheirBounds) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int x = r.range(-2, 3);
    ASSERT_GE(x, -2);
    ASSERT_LT(x, 3);
    seen.insert(x);
    float f = r.range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_EQ(seen.size(), 5u);  // every value of the range comes up
  // Empty ranges give their low end.
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, 2), 4);
  EXPECT_EQ(r.range(4, 5), 4);
  EXPECT_EQ(r.range(3.0f, 3.0f), 3.0f);
  EXPECT_EQ(r.range(3.0f, 1.0f), 3.0f);
}

TEST(Localization, TheEnglishTextIsThePhraseKey) {
  Localization l;
  EXPECT_EQ(l.language(), "en");
  EXPECT_EQ(l.translate("LEVEL"), "LEVEL");  // no tables at all

  platform::clearLogHistory();
  ASSERT_TRUE(l.load(kFixtures));
  // The broken table is left out and said so; other files are not tables.
  EXPECT_EQ(l.languages(), (std::vector<std::string>{"en", "xa", "xb"}));
  EXPECT_TRUE(platform::logContains("broken.json"));
  EXPECT_TRUE(platform::logContains("Not a text"));

  EXPECT_EQ(l.translate("LEVEL"), "LEVEL");  // still English
  ASSERT_TRUE(l.setLanguage("xa"));
  EXPECT_EQ(l.language(), "xa");
  EXPECT_EQ(l.translate("LEVEL"), "[LEVEL] ");  // blanks of the table are kept
  EXPECT_EQ(l.translate("You have burned something!"), "[You have burned something!]");
  EXPECT_EQ(l.translate("An unknown phrase"), "An unknown phrase");
  EXPECT_EQ(l.translate("Not a text"), "Not a text");
  EXPECT_EQ(l.translate("level"), "level");  // phrases are exact

  EXPECT_FALSE(l.setLanguage("zz"));
  EXPECT_EQ(l.language(), "xa");
  ASSERT_TRUE(l.setLanguage("xb"));
  EXPECT_EQ(l.translate("LEVEL"), "<<LEVEL>>");
  ASSERT_TRUE(l.setLanguage("en"));
  EXPECT_EQ(l.translate("LEVEL"), "LEVEL");
}

TEST(Localization, ReloadingKeepsTheLanguageOnlyWhileItHasATable) {
  Localization l;
  ASSERT_TRUE(l.load(kFixtures));
  ASSERT_TRUE(l.setLanguage("xb"));
  ASSERT_TRUE(l.load(kFixtures));
  EXPECT_EQ(l.language(), "xb");
  EXPECT_EQ(l.translate("LEVEL"), "<<LEVEL>>");

  EXPECT_FALSE(l.load(kFixtures / "no such folder"));
  EXPECT_EQ(l.language(), "en");
  EXPECT_EQ(l.languages(), std::vector<std::string>{"en"});
  EXPECT_EQ(l.translate("LEVEL"), "LEVEL");
  EXPECT_EQ(&platform::localization(), &platform::localization());
}

// The log file keeps what went wrong; lines that only follow the code's steps reach it only with
// --verbose, and the history (what tests and scripts read) keeps both either way.
TEST(Log, DebugLinesReachTheSinkOnlyWhenShown) {
  std::vector<std::string> sunk;
  platform::setLogSink([&](std::string_view line) { sunk.emplace_back(line); });
  platform::clearLogHistory();
  platform::log("a fault");
  platform::debug("a step");
  platform::setDebugLinesShown(true);
  platform::debug("another step");
  platform::setDebugLinesShown(false);
  platform::setLogSink(nullptr);
  EXPECT_EQ(sunk, (std::vector<std::string>{"a fault", "another step"}));
  EXPECT_EQ(platform::logHistory(),
            (std::vector<std::string>{"a fault", "a step", "another step"}));
}
