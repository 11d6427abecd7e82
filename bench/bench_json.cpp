// Level data parsing: a level button parses the whole level table each time it is tapped.
// Goal: a level-like text of about 150 KB parses in < 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/json.h"

namespace {

// 160 levels of three jobs, each with a record and a few customers, in the level layout.
// About 150 KB, as the shipped tables will be.
std::string levelLikeText() {
  const char* orders[] = {"T0_A1", "T0_B1", "T0_B2", "T1_A3", "T2_B1", "T3_D4", "T4_A13"};
  std::string s = "[\n  [\n    \"placeholder\"";
  for (int level = 1; level <= 160; ++level) {
    s += ",\n    [";
    for (int job = 0; job < 3; ++job) {
      if (job) s += ",";
      s += "\n      [ { \"Time\": " + std::to_string(level % 4 == 0 ? 90 : 0) +
           ", \"Dishes\": " + std::to_string(5 + level % 7) +
           ", \"Thumbs Up\": 0, \"Coins\": " + std::to_string(job == 1 ? 100 + level * 3 : 0) +
           ", \"Key\": " + std::to_string(job == 2 ? 1 : 0) +
           ", \"Customer Time\": " + std::to_string(30 + level % 10) +
           ", \"Side Target Number\": " + std::to_string(level % 4) +
           ", \"GP_NO\": " + std::to_string(level / 30) + ", \"Unlock Items\": [" +
           (level % 5 == 0 ? "1, 2" : "") + "], \"Customers\": [";
      int customers = 2 + (level + job) % 4;
      for (int c = 0; c < customers; ++c) {
        if (c) s += ", ";
        s += "{";
        int n = 1 + (level + c) % 3;
        for (int o = 1; o <= n; ++o) {
          if (o > 1) s += ", ";
          s += "\"Order " + std::to_string(o) + "\": \"" + orders[(level * 7 + c * 3 + o) % 7] +
               "\"";
        }
        s += "}";
      }
      s += "] } ]";
    }
    s += "\n    ]";
  }
  s += "\n  ]\n]\n";
  return s;
}

void BM_ParseLevelData(benchmark::State& state) {
  const std::string text = levelLikeText();
  for (auto _ : state) {
    platform::Json doc = platform::Json::parse(text, "GameData");
    benchmark::DoNotOptimize(doc.at(0).count());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  state.counters["text_kB"] = double(text.size()) / 1024.0;
}
BENCHMARK(BM_ParseLevelData)->Unit(benchmark::kMillisecond);

// The library's own parser on the same text, for comparison.
void BM_ParseLevelDataLibraryOnly(benchmark::State& state) {
  const std::string text = levelLikeText();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text).size());
}
BENCHMARK(BM_ParseLevelDataLibraryOnly)->Unit(benchmark::kMillisecond);

}  // namespace
