/*
 * Finds, reads and unpacks level assets. `readLevelAssetText` returns the raw text of a named
 * asset under a replaceable folder, and `readLevelJob` walks an already parsed tree from level
 * table to level to job record, returning one complete `LevelJob` or throwing. Errors from the
 * JSON layer are caught there and rethrown as `LevelDataError` with the level, job and member
 * being read, so callers have one error type to handle.
 */
#include "data/level_data.h"

#include <fstream>
#include <sstream>
#include <utility>

#ifndef BRAZZO_SOURCE_ASSETS
// A relative folder, so it is resolved against the working directory unless the build defines
// another or `setLevelAssetsFolder` replaces it.
#define BRAZZO_SOURCE_ASSETS "assets"
#endif

namespace {

// A local static is built on first use, so the folder is ready even when asked for during static
// initialisation. The reference lets the setter change the one shared string.
std::string& assetsFolder() {
  static std::string folder = BRAZZO_SOURCE_ASSETS;
  return folder;
}

// The job record: element 0 of the job at `position` of the level. Members are read by name, so it
// has to be an object.
platform::Json jobRecord(const platform::Json& levelNode, size_t position) {
  platform::Json record = levelNode.at(position).at(size_t{0});
  if (!record.isObject()) {
    throw platform::JsonError(record.path(), "the job record is not an object");
  }
  return record;
}

// Checks the kind before callers use `count` and index access, so a wrong kind is reported at the
// list itself rather than at one of its elements.
platform::Json listMember(const platform::Json& record, std::string_view member) {
  platform::Json list = record.at(member);
  if (!list.isList()) throw platform::JsonError(list.path(), "not a list");
  return list;
}

}  // namespace

const std::string& levelAssetsFolder() {
  return assetsFolder();
}

// Affects paths built from now on; texts already read stay as they are.
void setLevelAssetsFolder(std::string folder) {
  assetsFolder() = std::move(folder);
}

// With the default folder, "GameData" becomes "assets/levels/GameData.json".
std::string levelAssetPath(std::string_view assetName) {
  return assetsFolder() + "/levels/" + std::string(assetName) + ".json";
}

std::string readLevelAssetText(std::string_view assetName) {
  const std::string path = levelAssetPath(assetName);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelDataError("Level data " + std::string(assetName) + ": cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LevelJob readLevelJob(const platform::Json& asset, int level, int job) {
  const std::string place = "Level data " + asset.path() + ", level " + std::to_string(level) +
                            ", job " + std::to_string(job);
  // Returns the error instead of throwing it, so each call site shows its own `throw` and the
  // place text is written once.
  auto fail = [&](const std::string& what) -> LevelDataError {
    return LevelDataError(place + ": " + what);
  };
  // Both checks must come before the casts to `size_t`: job 0 would pass the upper check below and
  // then wrap to a huge position at `job - 1`.
  if (level < 1) throw fail("there is no such level (levels start at 1)");
  if (job < 1) throw fail("there is no such job (jobs start at 1)");

  // What is being read at each moment, so that an error can say which member was at fault.
  std::string reading = "the level table";
  try {
    if (asset.count() == 0) throw fail("the asset holds no level table");
    const platform::Json table = asset.at(size_t{0});
    const size_t levels = table.count();
    // Position 0 of the table is not a playable level, so a table of 51 elements holds levels 1 to
    // 50. Jobs differ: they are stored from position 0, so with 3 jobs, job 3 is allowed and read
    // at position 2.
    if (size_t(level) >= levels) {
      throw fail("the level table ends at level " + std::to_string(int(levels) - 1));
    }
    reading = "the level";
    const platform::Json levelNode = table.at(size_t(level));
    const size_t jobs = levelNode.count();
    if (size_t(job) > jobs) {
      throw fail("the level has " + std::to_string(jobs) + (jobs == 1 ? " job" : " jobs"));
    }

    reading = "the job record";
    const platform::Json record = jobRecord(levelNode, size_t(job - 1));
    // Sets `reading` before the access, so a missing or mistyped member is named in the error.
    auto readInt = [&](const char* member) {
      reading = std::string("member \"") + member + "\"";
      return record.at(member).asInt();
    };

    LevelJob out;
    out.targetTime = readInt("Time");
    out.targetDishes = readInt("Dishes");
    out.targetThumbsUp = readInt("Thumbs Up");
    out.targetCoins = readInt("Coins");
    out.targetKeys = readInt("Key");

    // The last job of the level with "Key" 1 is the keyed one.
    for (size_t k = 0; k < jobs; ++k) {
      // Looks at every job without stopping, so "Key" values 0, 1, 1 give 2, and with no 1
      // `keyNumber` stays unset. A bad record in another job of the level therefore fails this one
      // too.
      reading = "member \"Key\" of job " + std::to_string(k + 1);
      if (jobRecord(levelNode, k).at("Key").asInt() == 1) out.keyNumber = int(k);
    }

    out.targetCustomerTime = readInt("Customer Time");
    out.sideTarget = readInt("Side Target Number");
    out.gpNumber = readInt("GP_NO");

    reading = "member \"Unlock Items\"";
    const platform::Json unlock = listMember(record, "Unlock Items");
    out.unlockItemNumbers.reserve(unlock.count());
    for (size_t i = 0; i < unlock.count(); ++i)
      out.unlockItemNumbers.push_back(unlock.at(i).asInt());

    reading = "member \"Customers\"";
    const platform::Json customers = listMember(record, "Customers");
    out.levelDataList.reserve(customers.count());
    for (size_t c = 0; c < customers.count(); ++c) {
      reading = "customer " + std::to_string(c + 1);
      const platform::Json customer = customers.at(c);
      if (!customer.isObject()) throw platform::JsonError(customer.path(), "not an object");
      // A customer holds exactly "Order 1" .. "Order n"; any other member leaves a number missing.
      const size_t orders = customer.count();
      std::vector<std::string> list;
      list.reserve(orders);
      // Asking by number puts the orders in numeric order whatever their order in the asset. A
      // customer with no members still adds an empty list, so the customer count stays true.
      for (size_t i = 1; i <= orders; ++i) {
        const std::string name = "Order " + std::to_string(i);
        reading = "member \"" + name + "\" of customer " + std::to_string(c + 1);
        list.push_back(customer.at(name).asString());
      }
      out.levelDataList.push_back(std::move(list));
    }
    return out;
  } catch (const platform::JsonError& e) {
    // JsonError's text starts with the path it names; say it last, after the member.
    std::string detail = e.what();
    // `rfind` from position 0 is a prefix test. For the path "a[0]", "a[0]: not a list" becomes
    // "not a list"; the 2 covers the colon and the blank.
    if (detail.rfind(e.where() + ": ", 0) == 0) detail.erase(0, e.where().size() + 2);
    throw fail(reading + ": " + detail + " (at " + e.where() + ")");
  }
}
