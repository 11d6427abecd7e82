// level_check: checks the design table and the two level assets, printing one line per fault,
// then which restaurants were checked against their built scenes and which against the design
// table only. Exit status 0 when everything is sound, 1 when something is at fault, 2 on bad
// arguments.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/level_data.h"
#include "restaurants/bakery_asian_summer/summer_kinds.h"
#include "restaurants/bakery_asian_summer/summer_scene.h"
#include "restaurants/bakery_asian_summer/table5_scene.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_scene.h"
#include "restaurants/burger_steak/table1_kinds.h"
#include "restaurants/burger_steak/table1_scene.h"
#include "restaurants/mexican_seafood/table2_scene.h"
#include "restaurants/mexican_seafood/table3_kinds.h"
#include "restaurants/mexican_seafood/table3_scene.h"
#include "tools/level_check.h"
#include "tools/scene_facts.h"
#include "tools/tool_args.h"

namespace {

// The scene builder of every restaurant that has one; a restaurant comes in here with its scene.
const std::vector<levels::SceneBuilder>& sceneBuilders() {
  static const std::vector<levels::SceneBuilder> builders = {
      {0,
       [](platform::Engine& e) {
         registerTable0Kinds();
         buildTable0Scene(e);
       }},
      {1,
       [](platform::Engine& e) {
         registerTable1Kinds();
         buildTable1Scene(e);
       }},
      {2, buildTable2Scene},
      {101,
       [](platform::Engine& e) {
         registerSummerKinds();
         buildSummerScene(e);
       }},
      {5, buildTable5Scene},
      {3,
       [](platform::Engine& e) {
         registerTable3Kinds();
         buildTable3Scene(e);
       }},
  };
  return builders;
}

}  // namespace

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
    const levels::BuiltSceneFacts facts(table, sceneBuilders());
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
    for (const std::string& line : facts.sourceLines()) std::cout << line << "\n";
    std::cout << (faults.empty() ? "level data sound" : std::to_string(faults.size()) + " faults")
              << "\n";
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "level_check: " << e.what() << "\n";
    return 1;
  }
}
