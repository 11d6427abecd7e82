#pragma once
// The command line both level tools take: the design table and one folder of level assets, each
// with its default in the checkout.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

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

// Reads `--table FILE` and `<folderOption> DIR`. On anything else prints the usage (the tool's
// name, the folder option and what the tool does with the two) and gives nothing.
inline std::optional<TableAndFolder> parseTableAndFolder(int argc, char** argv,
                                                         std::string_view tool,
                                                         std::string_view folderOption,
                                                         std::string_view purpose) {
  TableAndFolder args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--table" || arg == folderOption) && i + 1 < argc) {
      (arg == "--table" ? args.table : args.folder) = argv[++i];
    } else {
      std::cerr << "usage: " << tool << " [--table FILE] [" << folderOption << " DIR]\n  "
                << purpose << "\n  (defaults: " BRAZZO_LEVEL_TABLE " and " BRAZZO_SOURCE_ASSETS
                   "/levels).\n";
      return std::nullopt;
    }
  }
  return args;
}

}  // namespace levels
