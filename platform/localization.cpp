/*
 * Holds one phrase table per language and looks phrases up in the current one, falling back on the
 * phrase itself. load() builds a new set of tables and then replaces the old set, while
 * setLanguage() picks among those loaded. current_ points into tables_, or is null for English
 * without a table, so it must be set again whenever the tables are replaced.
 */
#include "platform/localization.h"

#include <fstream>
#include <sstream>

#include "platform/json.h"
#include "platform/log.h"

namespace platform {

namespace {
constexpr std::string_view kEnglish = "en";
}

bool Localization::load(const std::filesystem::path& folder) {
  std::map<std::string, Table, std::less<>> tables;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) {
    log("Localization: the folder " + folder.string() + " could not be read: " + ec.message());
  } else {
    // A failed increment sets ec and turns the iterator into the end, so the loop stops; the
    // tables read so far are kept, but load() returns false.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
      const auto& entry = *it;
      const auto& path = entry.path();
      // Kept apart from ec, so that trouble with one entry does not count as a failure of the
      // folder.
      std::error_code typeError;
      if (path.extension() != ".json" || !entry.is_regular_file(typeError)) continue;
      std::string code = path.stem().string();
      if (code.empty()) continue;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      if (!in) {
        log("Localization: " + path.string() + " could not be read; left out");
        continue;
      }
      try {
        Json doc = Json::parse(text.str(), path.filename().string());
        if (!doc.isObject()) throw JsonError(doc.path(), "expected an object of phrases");
        Table table;
        for (size_t i = 0, n = doc.count(); i < n; ++i) {
          Json value = doc.at(i);
          if (!value.isString()) {
            log("Localization: " + value.path() + " is not a text; left out");
            continue;
          }
          table.emplace(doc.keyAt(i), value.asString());
        }
        tables.emplace(std::move(code), std::move(table));
      } catch (const JsonError& e) {
        log(std::string("Localization: table left out: ") + e.what());
      }
    }
  }
  // The old tables die here and current_ with them, so the language is looked up again by its
  // code.
  tables_ = std::move(tables);
  // The chosen language stays when its table is still there; otherwise back to English.
  auto found = tables_.find(language_);
  if (found != tables_.end()) {
    current_ = &found->second;
  } else {
    current_ = nullptr;
    language_ = std::string(kEnglish);
  }
  return !ec;
}

bool Localization::setLanguage(std::string_view code) {
  // A loaded en.json is found here first; the branch below serves English when there is none.
  auto found = tables_.find(code);
  if (found != tables_.end()) {
    language_ = found->first;
    current_ = &found->second;
    return true;
  }
  if (code == kEnglish) {
    language_ = std::string(kEnglish);
    current_ = nullptr;
    return true;
  }
  return false;
}

std::vector<std::string> Localization::languages() const {
  std::vector<std::string> out{std::string(kEnglish)};
  for (const auto& [code, table] : tables_)
    if (code != kEnglish) out.push_back(code);
  return out;
}

std::string Localization::translate(std::string_view phrase) const {
  if (current_) {
    auto found = current_->find(phrase);
    if (found != current_->end()) return found->second;
  }
  return std::string(phrase);
}

Localization& localization() {
  static Localization l;
  return l;
}

}  // namespace platform
