#pragma once
// The game's texts in the player's language.
//
// The English text is the phrase key: code asks for "LEVEL" and gets the current language's text
// for it. Each language is one JSON table, "<code>.json" in the localization folder, an object
// mapping English phrases to texts. English needs no table (an "en.json" is used if present).
// A phrase the table lacks, or a language without a table, shows the English text itself.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Localization {
 public:
  // Reads every "<code>.json" in `folder`, replacing the tables held so far. A table that cannot
  // be read is left out (and logged). False when the folder itself cannot be read.
  bool load(const std::filesystem::path& folder);

  // Switches to `code` ("en" or a loaded table). False, and the language unchanged, otherwise.
  bool setLanguage(std::string_view code);
  const std::string& language() const { return language_; }
  // The codes that can be chosen: "en" first, then the others in alphabetical order.
  std::vector<std::string> languages() const;

  std::string translate(std::string_view phrase) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
  std::map<std::string, Table, std::less<>> tables_;
  std::string language_ = "en";
  const Table* current_ = nullptr;
};

// The localization the running game uses.
Localization& localization();

}  // namespace platform
