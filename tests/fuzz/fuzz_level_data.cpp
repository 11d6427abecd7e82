// A level asset (GameData, Event 1) through the level data reader: any text either reads as jobs
// or is refused with LevelDataError or JsonError; nothing else may escape, crash or overflow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/level_data.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const platform::Json asset = platform::Json::parse(text, "GameData");
    // Every level the asset can hold, and one past its end, each with its three jobs and two
    // that no map button asks for.
    const int levels = asset.isObject() || asset.isList() ? int(asset.count()) : 0;
    for (int level = 0; level <= levels + 1 && level <= 200; ++level) {
      for (int job : {0, 1, 2, 3, 4}) {
        try {
          readLevelJob(asset, level, job);
        } catch (const LevelDataError&) {
        } catch (const platform::JsonError&) {
        }
      }
    }
  } catch (const platform::JsonError&) {
  }
  return 0;
}
