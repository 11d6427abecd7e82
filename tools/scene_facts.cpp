/*
 * Builds restaurant scenes on engines of their own and reads from them the levels at which things
 * unlock, laid over the design table's facts. The constructor does all the building, so later
 * calls only look up its results. For each usable builder it prepares a store, an engine and the
 * economy, runs one frame, finds the scene's Table and hands it to factsOfScene. Restaurants that
 * yield no such result are answered from the design table.
 */
#include "tools/scene_facts.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/maker.h"
#include "kitchen/serving.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

namespace levels {

namespace {

// The first level an unlock entry shows at, whatever kind of station it is.
std::optional<int> shownFrom(const platform::GameObject& o) {
  if (auto* item = o.getComponent<TappingItems>()) return item->unlockAtLevel;
  if (auto* machine = o.getComponent<Maker>()) return machine->unlockAtLevel;
  if (auto* product = o.getComponent<OrderServingScript>()) return product->unlockLevelNo;
  return std::nullopt;
}

}  // namespace

// `f` arrives as the design table's facts and is overwritten where the scene has an answer. An
// ingredient without a tray keeps its level from the table.
RestaurantFacts factsOfScene(const Table& scene, RestaurantFacts f) {
  f.tutorialLevel = scene.tutorialLevel;
  f.unlockItemTutorialLevels = scene.unlockItemTutorialLevels;
  // Entries stay empty where the scene has no object or the object is none of the known stations,
  // which keeps the indexes in line with the scene's list.
  f.unlockItemLevels.assign(scene.unlockItemsbyLevel.size(), std::nullopt);
  for (size_t u = 0; u < scene.unlockItemsbyLevel.size(); ++u)
    if (const platform::GameObject* o = scene.unlockItemsbyLevel[u].get())
      f.unlockItemLevels[u] = shownFrom(*o);

  // Each tray's gate is the first level its ingredient is shown; several trays of one
  // ingredient show it from the earliest.
  std::map<std::string, int, std::less<>> trays;
  for (const platform::GameObject* root : scene.engine().roots()) {
    for (const TappingItems* tray : root->getComponentsInChildren<TappingItems>(true)) {
      // Ingredients the base facts don't know are skipped, so the scene can change levels but
      // never add an ingredient.
      if (tray->nameOfItem.empty() || !f.ingredientLevels.count(tray->nameOfItem)) continue;
      auto [it, fresh] = trays.emplace(tray->nameOfItem, tray->unlockAtLevel);
      // Trays of one ingredient at levels 5 and 3 give 3, in whichever order they are found.
      if (!fresh) it->second = std::min(it->second, tray->unlockAtLevel);
    }
  }
  for (const auto& [ingredient, level] : trays) f.ingredientLevels[ingredient] = level;
  return f;
}

BuiltSceneFacts::BuiltSceneFacts(const LevelTable& table, const std::vector<SceneBuilder>& builders)
    : table_(table), fromTable_(table) {
  for (const SceneBuilder& b : builders) {
    std::optional<RestaurantFacts> base = fromTable_.facts(b.gpNumber);
    if (!base || !b.build) continue;
    // A scene of its own, on a fresh store, at the first job of the restaurant's first level.
    platform::PrefStore store;
    platform::Engine engine(&store);
    // The stored level is one lower than the one set on the economy below: for first level 11 the
    // store holds 10 and the economy 11.
    store.setInt(GameConstants::levelNumber, base->firstLevel - 1);
    engine.beginBuild();
    auto* economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    engine.createObject("ProductsGame").addComponent<ProductsGame>();
    engine.endBuild();
    // Set before the builder and the first frame run, so both find the economy already at this
    // restaurant and level.
    economy->levelNumber = base->firstLevel;
    economy->subLevelNumber = 0;
    economy->gpNumber = b.gpNumber;
    b.build(engine);
    engine.runFrame();  // the level start: every tray names its ingredient
    const Table* scene = nullptr;
    for (const platform::GameObject* root : engine.roots()) {
      auto found = root->getComponentsInChildren<Table>(true);
      if (!found.empty()) scene = found.front();
      if (scene) break;
    }
    // Without a Table nothing is recorded, and the restaurant falls back to the design table.
    if (!scene) continue;
    // The engine and its scene end with this pass of the loop, so the facts are kept and not the
    // Table pointer.
    built_.push_back(factsOfScene(*scene, *base));
  }
}

std::optional<RestaurantFacts> BuiltSceneFacts::facts(int gpNumber) const {
  for (const RestaurantFacts& f : built_)
    if (f.gpNumber == gpNumber) return f;
  return fromTable_.facts(gpNumber);
}

// True only if the build produced a Table; having a builder is not enough.
bool BuiltSceneFacts::fromScene(int gpNumber) const {
  return std::any_of(built_.begin(), built_.end(),
                     [gpNumber](const RestaurantFacts& f) { return f.gpNumber == gpNumber; });
}

std::vector<std::string> BuiltSceneFacts::sourceLines() const {
  std::vector<std::string> out;
  for (const RestaurantDesign& r : table_.restaurants) {
    out.push_back(
        "restaurant " + std::to_string(r.gpNumber) + " (" + r.name + "): checked " +
        (fromScene(r.gpNumber) ? "against its built scene" : "against the design table only"));
  }
  return out;
}

}  // namespace levels
