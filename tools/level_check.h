#pragma once
// The level design tools: the design table, the generator of the two level assets and their
// validator.
//
// The levels of "GameData" (main map) and "Event 1" (event map) are authored in one readable
// design table, tools/levels/levels.table. `parseLevelTable` reads it, `generateLevelAsset` turns
// it into the JSON text of one asset (the same table always gives the same bytes), and
// `checkLevelAsset` checks an asset against every rule a level must meet, returning one
// `LevelFault` per breach, each naming the level, the job and the customer at fault.
//
// Where dishes come in. The validator never trusts the generator: it works out on its own which
// dishes a kitchen can make on which level, from facts about each restaurant scene
// (`RestaurantFacts`: the tutorial level, `unlockItemTutorialLevels`, `unlockItemsbyLevel` and the
// level each ingredient is first shown) and from the recipe book. Until the restaurant scenes
// exist the facts come from the design table (`TableFacts`). A scene that exists later supplies its
// own facts through `SceneFactsSource`: build the scene headless, fill a `RestaurantFacts` from its
// `Table` values and the unlock levels of its trays and stations, and return it for its
// restaurant number (falling back to `TableFacts` for the others). The data and the scenes then
// cannot drift apart without the validator saying so.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace levels {

// ---------------------------------------------------------------------------------------------
// The kitchen catalogue: every ingredient id of every restaurant, the name the design table uses
// for it and its price at the default (never upgraded) values. Plates, the burger bottom and the
// slush flavours cost nothing; the price of a dish is the sum of its ingredients' prices.

struct CatalogueItem {
  int gpNumber = 0;
  std::string name;          // as the design table writes it, e.g. "salad"
  std::string ingredientId;  // as the recipe book holds it, e.g. " Table0TomatoSalad "
  int defaultPrice = 0;
};

const std::vector<CatalogueItem>& kitchenCatalogue();
// The item of restaurant `gpNumber` with that table name or ingredient id; null when none.
const CatalogueItem* findItemByName(int gpNumber, std::string_view name);
const CatalogueItem* findItemById(int gpNumber, std::string_view ingredientId);
// Every order id of restaurant `gpNumber` (0 to 5, 101), in the recipe book's order.
const std::vector<std::string>& orderIdsOf(int gpNumber);
// What a dish pays at default prices; empty when the id is not a recipe of that restaurant or one
// of its ingredients has no price.
std::optional<int> defaultDishPrice(std::string_view orderId, int gpNumber);

// ---------------------------------------------------------------------------------------------
// The design table.

class LevelTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MapKind { kMain, kEvent };

// A fixed-point number with three decimals, as the table writes shares and averages ("0.55").
using Milli = int;

struct Ramp {  // a value that runs from `first` on the first level to `last` on the last level
  Milli first = 0;
  Milli last = 0;
};

struct JobStep {  // what jobs 2 and 3 add to job 1
  int customers = 0;
  Milli share = 0;
  int patience = 0;
};

struct UnlockItem {  // one entry of the scene's unlockItemsbyLevel
  int number = 0;
  std::string name;
  std::vector<std::string> items;  // catalogue names of what it brings into the kitchen
};

struct Introduction {  // a level on which new kitchen items come in
  int level = 0;
  std::vector<int> unlocks;         // unlock numbers that job 1 carries
  std::vector<std::string> dishes;  // dishes it puts on the menu; the first is the one taught
};

struct MenuRelease {  // dishes of items already met, put on the menu on a later level
  int level = 0;
  std::vector<std::string> dishes;
};

struct RestaurantDesign {
  int gpNumber = 0;
  std::string name;
  std::string scene;
  MapKind map = MapKind::kMain;
  int firstLevel = 0;
  int lastLevel = 0;
  bool reportsBurn = false;       // a burnt item fails "No Item should BURN!" in this kitchen
  std::vector<std::string> base;  // catalogue names in the kitchen from the first level
  std::vector<UnlockItem> unlockItems;
  std::vector<Introduction> introductions;
  std::vector<MenuRelease> menu;
  std::set<std::string> withheld;  // recipes this kitchen can never make
  Ramp customers, orders, patience, share;
  JobStep job2, job3;
  std::vector<std::string> targets;  // "coins", "dishes", "likes": rotates over jobs and levels
  int clockFrom = 0;                 // first level whose jobs 2 and 3 run on the clock; 0 never
  int clockEvery = 4;
  int clockBase = 20;           // seconds of a clock ...
  int clockPerOrder = 6;        // ... plus these per order
  std::map<int, int> sideFrom;  // side-target number -> first level it may appear on
  Milli sideShare = 0;          // share of the eligible jobs 2 and 3 that carry one
  std::vector<int> keyJobs;     // the job that carries the key, cycling from the first level
};

struct KeyGate {  // a locked map button: the keys (letters on the event map) it needs
  int level = 0;
  int requiredKeys = 0;
};

struct MapDesign {
  MapKind kind = MapKind::kMain;
  std::string asset;  // "GameData" or "Event 1"
  int firstLevel = 1;
  int lastLevel = 0;
  unsigned long long seed = 0;
  std::vector<KeyGate> gates;
};

struct LevelTable {
  std::vector<MapDesign> maps;
  std::vector<RestaurantDesign> restaurants;

  const MapDesign* map(MapKind kind) const;
  const RestaurantDesign* restaurant(int gpNumber) const;
  // The restaurant of `level` on that map; null when the table has none there.
  const RestaurantDesign* restaurantAt(MapKind kind, int level) const;
};

// Reads the text of a design table. Throws LevelTableError naming the source and line at fault.
LevelTable parseLevelTable(std::string_view text, const std::string& sourceName);
LevelTable loadLevelTable(const std::string& path);

// ---------------------------------------------------------------------------------------------
// Facts about a restaurant scene, as the validator needs them.

struct RestaurantFacts {
  int gpNumber = 0;
  int firstLevel = 0;
  int lastLevel = 0;
  int tutorialLevel = 0;                      // Table.tutorialLevel
  std::vector<int> unlockItemTutorialLevels;  // Table.unlockItemTutorialLevels
  // Table.unlockItemsbyLevel, by unlock number: the level whose first job unlocks the item.
  std::vector<std::optional<int>> unlockItemLevels;
  std::map<std::string, int, std::less<>> ingredientLevels;  // first level each id is shown
  std::set<std::string, std::less<>> withheldDishes;         // recipes the scene cannot make
  bool reportsBurn = false;
};

class SceneFactsSource {
 public:
  virtual ~SceneFactsSource() = default;
  // The facts of restaurant `gpNumber`; empty when nothing is known of it.
  virtual std::optional<RestaurantFacts> facts(int gpNumber) const = 0;
};

// Facts read from the design table, for as long as the scenes themselves cannot be asked.
class TableFacts : public SceneFactsSource {
 public:
  explicit TableFacts(const LevelTable& table) : table_(table) {}
  std::optional<RestaurantFacts> facts(int gpNumber) const override;

 private:
  const LevelTable& table_;
};

// The first level on which the kitchen can make a dish: the latest level among its ingredients;
// empty when the id is no recipe of the restaurant, an ingredient is never shown or the scene
// cannot make it.
std::optional<int> dishLevel(const RestaurantFacts& facts, std::string_view orderId);

// ---------------------------------------------------------------------------------------------
// The validator.

struct LevelFault {
  std::string asset;  // "GameData", "Event 1", or the design table's name
  int level = 0;      // 0 when the fault is not one level's
  int job = 0;        // 1 to 3; 0 when not one job's
  int customer = 0;   // 1-based; 0 when not one customer's
  std::string message;

  // "GameData level 12, job 2, customer 3: ..."
  std::string text() const;
};

struct CheckSetup {
  MapKind map = MapKind::kMain;
  std::string assetName;  // names the faults
  const SceneFactsSource* facts = nullptr;
  std::vector<KeyGate> gates;
  // The levels the asset must hold (1 to this); 0 accepts any length.
  int expectedLevels = 0;
};

// The slack a winnable target keeps below the most its job can give (coins at default prices,
// orders, or customers): a tenth of it and at least one, so it grows with the jobs along the map.
int winMargin(int most);

// The restaurant number that a main-map level belongs to; empty outside 1 to 160.
std::optional<int> mainMapRestaurant(int level);
inline constexpr int kLastMainLevel = 160;
inline constexpr int kEventRestaurant = 101;

// Checks a parsed level asset. An empty list means the asset is sound.
std::vector<LevelFault> checkLevelAsset(const platform::Json& asset, const CheckSetup& setup);
// Parses and checks an asset text; a text that does not parse is one fault.
std::vector<LevelFault> checkLevelAssetText(std::string_view text, const CheckSetup& setup);
// Checks the design table itself: its ranges, its introductions against the recipe book, its
// unlock lists and menus. An empty list means the table is sound.
std::vector<LevelFault> checkLevelTable(const LevelTable& table, const std::string& sourceName);
// The setup that checks the asset of `kind` against the table.
CheckSetup setupFor(const LevelTable& table, MapKind kind, const SceneFactsSource& facts);

// ---------------------------------------------------------------------------------------------
// The generator (tools/level_gen.cpp).

// The JSON text of the asset of map `kind`: deterministic, the same table gives the same bytes.
// Throws LevelTableError when the table cannot be turned into levels.
std::string generateLevelAsset(const LevelTable& table, MapKind kind);

}  // namespace levels
