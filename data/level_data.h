#pragma once
// The level data assets: "GameData" (main map) and "Event 1" (event map), JSON texts of one layout.
//
// The reader addresses the tree by position at four depths, and at each of them accepts a list or
// an object (whose members count by their order in the text):
//   root[0]          the level table
//   table[L]         level L itself (not L - 1), so position 0 is a placeholder
//   level[J - 1]     job J (1 to 3)
//   job[0]           the job record, an object with "Time", "Dishes", "Thumbs Up", "Coins", "Key",
//                    "Customer Time", "Side Target Number", "GP_NO", "Unlock Items" (list of
//                    integers) and "Customers" (list of objects "Order 1" .. "Order n").
//
// A job is read in full before anything is handed on, so a fault in the data never leaves a
// level half read: the caller gets a LevelDataError that names the asset, the level, the job and
// the member at fault.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

inline constexpr std::string_view kGameDataAsset = "GameData";
inline constexpr std::string_view kEvent1Asset = "Event 1";

// The folder the game's assets are read from; the checkout's assets/ unless set otherwise.
const std::string& levelAssetsFolder();
void setLevelAssetsFolder(std::string folder);
// Where a level asset's text lives: <assets folder>/levels/<asset name>.json.
std::string levelAssetPath(std::string_view assetName);

class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole text of a level asset. Throws LevelDataError when the file cannot be read.
std::string readLevelAssetText(std::string_view assetName);

// One job of one level, as the current-level fields of the game economy take it.
struct LevelJob {
  int targetTime = 0;
  int targetDishes = 0;
  int targetThumbsUp = 0;
  int targetCoins = 0;
  int targetKeys = 0;
  // Position of the last job of the level whose "Key" is 1; empty when no job of it has one.
  std::optional<int> keyNumber;
  int targetCustomerTime = 0;
  int sideTarget = 0;
  int gpNumber = 0;
  std::vector<int> unlockItemNumbers;
  // One list of order ids per customer, in arrival order.
  std::vector<std::vector<std::string>> levelDataList;
};

// Unpacks job `job` (1 to 3 on the map) of level `level` from a parsed level asset.
// Throws LevelDataError naming the place when the data does not hold a complete job.
LevelJob readLevelJob(const platform::Json& asset, int level, int job);
