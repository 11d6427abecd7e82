/*
 * Keeps the set of known sprite names and answers whether a name exists. Loading a list closes the
 * set, and clearing opens it again.
 */
#include "platform/sprites.h"

#include <fstream>

#include "platform/log.h"

namespace platform {

void SpriteLibrary::load(const std::vector<std::string>& names) {
  names_.clear();
  for (const auto& n : names)
    if (!n.empty()) names_.insert(n);
  // Even an empty list closes the set, after which no name exists.
  open_ = false;
}

bool SpriteLibrary::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    log("Sprite library: " + file.string() + " could not be read");
    return false;
  }
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    // Files with Windows line endings can leave a '\r' that would stop the name from matching.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    names.push_back(line);
  }
  // getline stops alike at the end and on a read error; checking before load keeps the old names
  // after an error.
  if (in.bad()) {
    log("Sprite library: " + file.string() + " could not be read");
    return false;
  }
  load(names);
  return true;
}

void SpriteLibrary::clear() {
  names_.clear();
  open_ = true;
}

bool SpriteLibrary::exists(std::string_view name) const {
  if (name.empty()) return false;
  return open_ || names_.find(name) != names_.end();
}

SpriteLibrary& spriteLibrary() {
  static SpriteLibrary library;
  return library;
}

}  // namespace platform
