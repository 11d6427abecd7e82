// What level_check reads: the design table and the two level assets. The first byte chooses the
// reader; the rest is its text. A reader reports faults or throws std::runtime_error (the tool
// prints it and exits 1); nothing may crash or overflow.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "tools/level_check.h"

namespace {

// The committed table: the assets are checked against it, as the tool does.
const levels::LevelTable& committedTable() {
  static const levels::LevelTable table = levels::loadLevelTable(BRAZZO_LEVEL_TABLE);
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const levels::LevelTable& table = committedTable();
  try {
    switch (data[0] % 3) {
      case 0: {
        const levels::LevelTable read = levels::parseLevelTable(text, "fuzz.table");
        levels::checkLevelTable(read, "fuzz.table");
        break;
      }
      case 1:
      case 2: {
        const levels::TableFacts facts(table);
        const auto kind = data[0] % 3 == 1 ? levels::MapKind::kMain : levels::MapKind::kEvent;
        levels::checkLevelAssetText(text, levels::setupFor(table, kind, facts));
        break;
      }
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
