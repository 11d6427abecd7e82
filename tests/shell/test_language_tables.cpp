// The language tables the game ships: each one loads, they all carry the same phrases, none shows a
// blank, and every language the menu offers has its table (so none of them is "Comming Soon").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "shell/main_menu.h"
#include "shell/startup_scenes.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTablesFolder = fs::path(BRAZZO_SOURCE_ASSETS) / "localization";

struct ShippedTable {
  std::string code;
  std::map<std::string, std::string> phrases;
  std::vector<std::string> notTexts;  // keys whose value is not a text (the game drops them)
};

// The tables as written on disk, read apart from the game's loader so that what it makes of them
// can be held against the files.
std::vector<ShippedTable> shippedTables() {
  std::vector<ShippedTable> tables;
  for (const auto& entry : fs::directory_iterator(kTablesFolder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ShippedTable table{entry.path().stem().string(), {}, {}};
    const platform::Json doc = platform::Json::parse(text.str(), entry.path().filename().string());
    EXPECT_TRUE(doc.isObject()) << entry.path();
    for (size_t i = 0; doc.isObject() && i < doc.count(); ++i) {
      if (doc.at(i).isString())
        table.phrases.emplace(doc.keyAt(i), doc.at(i).asString());
      else
        table.notTexts.push_back(doc.keyAt(i));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

std::set<std::string> keysOf(const ShippedTable& table) {
  std::set<std::string> keys;
  for (const auto& [key, text] : table.phrases) keys.insert(key);
  return keys;
}

bool blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

TEST(LanguageTables, EveryTableLoadsAndGivesEachOfItsTexts) {
  const std::vector<ShippedTable> tables = shippedTables();
  ASSERT_FALSE(tables.empty()) << "no language table in " << kTablesFolder;

  platform::Localization localization;
  ASSERT_TRUE(localization.load(kTablesFolder));
  for (const ShippedTable& table : tables) {
    SCOPED_TRACE(table.code);
    EXPECT_TRUE(table.notTexts.empty()) << "not a text: " << table.notTexts.front();
    ASSERT_TRUE(localization.setLanguage(table.code)) << "the table did not load";
    for (const auto& [phrase, text] : table.phrases) {
      EXPECT_FALSE(blank(text)) << "blank text for \"" << phrase << "\"";
      EXPECT_EQ(localization.translate(phrase), text);
    }
  }
}

TEST(LanguageTables, AllTablesCarryTheSamePhrases) {
  const std::vector<ShippedTable> tables = shippedTables();
  ASSERT_FALSE(tables.empty());
  const ShippedTable& first = tables.front();
  const std::set<std::string> expected = keysOf(first);
  for (const ShippedTable& table : tables) {
    const std::set<std::string> keys = keysOf(table);
    for (const std::string& key : expected)
      EXPECT_TRUE(keys.count(key))
          << table.code << " lacks \"" << key << "\" (" << first.code << ".json has it)";
    for (const std::string& key : keys)
      EXPECT_TRUE(expected.count(key))
          << table.code << " has \"" << key << "\" (" << first.code << ".json lacks it)";
  }
}

TEST(LanguageTables, EveryLanguageTheMenuOffersHasATableThatNamesEveryLanguage) {
  const auto languagesBefore = LocalizationPackage::languages();
  platform::PrefStore store;
  platform::installPrefs(&store);
  startLocalization(kTablesFolder);  // as a launch does: the menu's languages over the tables

  const std::vector<ShippedTable> tables = shippedTables();
  const auto& offered = LocalizationPackage::languages();
  EXPECT_GT(offered.size(), 1u) << "the menu offers English only";
  for (const LocalizationPackage::Language& language : offered) {
    // English is the phrases themselves; every other language needs its table.
    if (language.code != "en") {
      EXPECT_TRUE(LocalizationPackage::isOffered(language.name))
          << language.name << " (" << language.code << ") would show \""
          << LanguageSelector::kComingSoon << "\"";
    }
    // The language buttons are named in the current language.
    for (const ShippedTable& table : tables)
      EXPECT_TRUE(table.phrases.count(language.name))
          << table.code << " does not name " << language.name;
  }

  platform::installPrefs(nullptr);
  platform::localization().load(kTablesFolder / "no-such-folder");  // no table left for others
  platform::localization().setLanguage("en");
  LocalizationPackage::setLanguages(languagesBefore);
}
