// level_check: checks the design table and the two level assets, printing one line per fault.
// Exit status 0 when everything is sound, 1 when something is at fault, 2 on bad arguments.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "data/level_data.h"
#include "tools/level_check.h"

#ifndef BRAZZO_LEVEL_TABLE
#define BRAZZO_LEVEL_TABLE "tools/levels/levels.table"
#endif
#ifndef BRAZZO_SOURCE_ASSETS
#define BRAZZO_SOURCE_ASSETS "assets"
#endif

namespace {

int usage() {
  std::cerr << "usage: level_check [--table FILE] [--assets DIR]\n"
               "  Checks the design table, DIR/GameData.json and DIR/Event 1.json\n"
               "  (defaults: " BRAZZO_LEVEL_TABLE " and " BRAZZO_SOURCE_ASSETS "/levels).\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tablePath = BRAZZO_LEVEL_TABLE;
  std::string assetDir = std::string(BRAZZO_SOURCE_ASSETS) + "/levels";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--table" || arg == "--assets") && i + 1 < argc) {
      (arg == "--table" ? tablePath : assetDir) = argv[++i];
    } else {
      return usage();
    }
  }
  try {
    const levels::LevelTable table = levels::loadLevelTable(tablePath);
    std::vector<levels::LevelFault> faults = levels::checkLevelTable(table, tablePath);
    const levels::TableFacts facts(table);
    for (const levels::MapDesign& map : table.maps) {
      const std::string path = assetDir + "/" + map.asset + ".json";
      std::ifstream in(path, std::ios::binary);
      if (!in) {
        faults.push_back({map.asset, 0, 0, 0, "cannot read " + path});
        continue;
      }
      std::ostringstream text;
      text << in.rdbuf();
      for (levels::LevelFault& f :
           levels::checkLevelAssetText(text.str(), levels::setupFor(table, map.kind, facts))) {
        faults.push_back(std::move(f));
      }
    }
    for (const levels::LevelFault& f : faults) std::cout << f.text() << "\n";
    std::cout << (faults.empty() ? "level data sound" : std::to_string(faults.size()) + " faults")
              << "\n";
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "level_check: " << e.what() << "\n";
    return 1;
  }
}
