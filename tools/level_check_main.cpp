// level_check: checks the design table and the two level assets, printing one line per fault.
// Exit status 0 when everything is sound, 1 when something is at fault, 2 on bad arguments.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "data/level_data.h"
#include "tools/level_check.h"
#include "tools/tool_args.h"

int main(int argc, char** argv) {
  const auto args = levels::parseTableAndFolder(
      argc, argv, "level_check", "--assets",
      "Checks the design table, DIR/GameData.json and DIR/Event 1.json");
  if (!args) return 2;
  const std::string& tablePath = args->table;
  const std::string& assetDir = args->folder;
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
