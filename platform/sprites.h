#pragma once
// Pictures are names. The sprite library knows which names the game ships; code that swaps a
// picture swaps the name, and a front-end resolves the name to pixels.
//
// Until a list is loaded the library is an open set: every name exists. Once a list is loaded,
// only its names do.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpriteLibrary {
 public:
  // Replaces the known names with `names` (blank names are left out).
  void load(const std::vector<std::string>& names);
  // Reads one name per line, exactly as written (blanks count); empty lines and lines starting
  // with '#' are skipped. False (and the library unchanged) when the file cannot be read.
  bool loadFile(const std::filesystem::path& file);
  // Back to the open set.
  void clear();

  bool isOpen() const { return open_; }
  bool exists(std::string_view name) const;
  size_t size() const { return names_.size(); }

 private:
  bool open_ = true;
  std::set<std::string, std::less<>> names_;
};

// The library the running game uses.
SpriteLibrary& spriteLibrary();

}  // namespace platform
