#pragma once
// The level data checked against the restaurant scenes themselves.
//
// Every restaurant whose scene builder exists feeds the validator: its scene is built headless
// and its level run (`Table`) and trays say what the validator otherwise reads from the design
// table (the tutorial level, the unlock-item tutorial levels, the first level of each unlock entry
// and of each ingredient tray). A restaurant without a builder yet is checked against the design
// table only, and the check says which was which.
#include <optional>
#include <string>
#include <vector>

#include "kitchen/table.h"
#include "platform/engine.h"
#include "tools/level_check.h"

namespace levels {

// One restaurant's scene builder, as the game registers it.
struct SceneBuilder {
  int gpNumber = 0;
  void (*build)(platform::Engine&) = nullptr;
};

// What a built scene says of its restaurant, over `base` (the design table's facts): its tutorial
// levels, the first level of each unlock entry, and the first level of every ingredient one of its
// trays (or a station of its unlock entries) holds. Read after the level start has run, when each
// tray names its ingredient.
RestaurantFacts factsOfScene(const Table& scene, RestaurantFacts base);

// The facts of every restaurant with a builder from its scene built for job 1 of its first level,
// of the others from the design table.
class BuiltSceneFacts : public SceneFactsSource {
 public:
  BuiltSceneFacts(const LevelTable& table, const std::vector<SceneBuilder>& builders);
  std::optional<RestaurantFacts> facts(int gpNumber) const override;

  // Whether restaurant `gpNumber` is checked against its built scene.
  bool fromScene(int gpNumber) const;
  // One line per restaurant of the table: "restaurant 1 (Steak): checked against its built scene"
  // or "... against the design table only".
  std::vector<std::string> sourceLines() const;

 private:
  const LevelTable& table_;
  TableFacts fromTable_;
  std::vector<RestaurantFacts> built_;
};

}  // namespace levels
