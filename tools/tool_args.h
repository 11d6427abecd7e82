#pragma once
// The command line both level tools take: the design table and one folder of level assets, each
// with its default in the checkout.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/options.h"

#ifndef BRAZZO_LEVEL_TABLE
#define BRAZZO_LEVEL_TABLE "tools/levels/levels.table"
#endif
#ifndef BRAZZO_SOURCE_ASSETS
#define BRAZZO_SOURCE_ASSETS "assets"
#endif

namespace levels {

struct TableAndFolder {
  std::string table = BRAZZO_LEVEL_TABLE;
  std::string folder = std::string(BRAZZO_SOURCE_ASSETS) + "/levels";
};

// Reads `--table FILE` and `<folderOption> DIR` with the game's own option reader. On anything
// else prints why, the usage (the tool's name, the folder option and what the tool does with the
// two) and gives nothing.
inline std::optional<TableAndFolder> parseTableAndFolder(int argc, char** argv,
                                                         std::string_view tool,
                                                         std::string_view folderOption,
                                                         std::string_view purpose) {
  const platform::CommandLine line = platform::parseCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), {{"--table", true}, {folderOption, true}});
  if (!line.error.empty()) {
    std::cerr << tool << ": " << line.error << "\nusage: " << tool << " [--table FILE] ["
              << folderOption << " DIR]\n  " << purpose
              << "\n  (defaults: " BRAZZO_LEVEL_TABLE " and " BRAZZO_SOURCE_ASSETS "/levels).\n";
    return std::nullopt;
  }
  TableAndFolder args;
  if (auto table = line.value("--table")) args.table = *table;
  if (auto folder = line.value(folderOption)) args.folder = *folder;
  return args;
}

}  // namespace levels
