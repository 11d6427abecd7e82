// The level generator: design table -> "GameData" and "Event 1".
//
// Built twice: into the level tools library (generateLevelAsset), and with BRAZZO_LEVEL_GEN_MAIN
// as the level_gen command, which holds only main().
#include "tools/level_check.h"

#ifndef BRAZZO_LEVEL_GEN_MAIN

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace levels {

namespace {

// splitmix64: small, fast and the same on every machine and library version. Every job draws
// from its own stream, seeded from the map's seed, the level and the job, so that editing one
// level of the table leaves the draws of all the others alone.
class Rng {
 public:
  // The seed is the whole state: equal seeds give equal sequences, so adding, dropping or
  // reordering a draw changes what the later draws of that job return.
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // For n of 1 or less this returns 0 without drawing, so such a call does not advance the stream
  // and an empty list never divides by zero.
  int below(int n) { return n <= 1 ? 0 : int(next() % std::uint64_t(n)); }

 private:
  std::uint64_t state_;
};

// Whole-number arithmetic only, so that no floating-point detail can change a byte.
int roundDiv(long long a, long long b) {
  return int(a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b));
}

struct Place {  // where a level stands in its restaurant
  int level = 0;
  int step = 0;  // 0 on the restaurant's first level
  int span = 1;  // steps from the first level to the last
};

// Linear between the ramp's ends, which are both hit exactly. From 2000 to 3000 with a span of 4,
// step 1 gives 2250. The span must not be 0; generateLevelAsset keeps it at 1 or more.
Milli along(const Ramp& ramp, const Place& at) {
  return ramp.first + roundDiv((long long)(ramp.last - ramp.first) * at.step, at.span);
}

struct MenuDish {
  std::string id;
  int from = 0;
};

// Gathers what is released up to this level, introductions first. The order matters, because
// pickDishes turns a roll into a position in this list. Ids are not deduplicated, so "no dish
// twice" relies on the table listing each id once.
std::vector<MenuDish> menuAt(const RestaurantDesign& r, int level) {
  std::vector<MenuDish> menu;
  for (const Introduction& in : r.introductions) {
    if (in.level > level) continue;
    for (const std::string& id : in.dishes) menu.push_back({id, in.level});
  }
  for (const MenuRelease& m : r.menu) {
    if (m.level > level) continue;
    for (const std::string& id : m.dishes) menu.push_back({id, m.level});
  }
  return menu;
}

// Null when the level introduces nothing. Otherwise the pointer leads into the restaurant's own
// list, so the design must outlive it.
const Introduction* introductionAt(const RestaurantDesign& r, int level) {
  for (const Introduction& in : r.introductions) {
    if (in.level == level) return &in;
  }
  return nullptr;
}

struct Job {
  int time = 0, dishes = 0, likes = 0, coins = 0, key = 0, patience = 0, side = 0, gp = 0;
  std::vector<int> unlocks;
  std::vector<std::vector<std::string>> customers;
  int orders() const {
    int n = 0;
    for (const auto& c : customers) n += int(c.size());
    return n;
  }
};

class JobMaker {
 public:
  // Refusing an empty menu here guarantees a per-customer cap of at least 1 in make(), without
  // which its loop that adds customers might never end.
  JobMaker(const RestaurantDesign& r, const MapDesign& map, const Place& at)
      : r_(r), map_(map), at_(at), menu_(menuAt(r, at.level)), intro_(introductionAt(r, at.level)) {
    if (menu_.empty()) fail("no dish is on the menu yet");
  }

  // `first` is null for job 1. Jobs 2 and 3 are both given job 1, so each must exceed its order
  // count, but they are not compared with each other.
  Job make(int jobNumber, const Job* first) {
    // The level sits above bit 16 and the job number below it, so the two cannot overlap and each
    // job gets its own seed.
    Rng rng(map_.seed * 0x100000001B3ull ^ (std::uint64_t(at_.level) << 16) ^
            std::uint64_t(jobNumber));
    const JobStep step = jobNumber == 2 ? r_.job2 : jobNumber == 3 ? r_.job3 : JobStep{};
    Job job;
    job.gp = r_.gpNumber;

    // Customers and their orders.
    int customers = std::max(1, roundDiv(along(r_.customers, at_), 1000) + step.customers);
    int total = roundDiv((long long)customers * along(r_.orders, at_), 1000);
    if (first) total = std::max(total, first->orders() + 1);  // later jobs are harder
    // Every customer orders at least one dish, so there can't be fewer orders than customers.
    total = std::max(total, customers);
    // A customer never gets the same dish twice, so a menu of two dishes limits an order to two.
    const int cap = std::min<int>(3, int(menu_.size()));
    const bool taught = jobNumber == 1 && intro_;  // its first customer orders the new dish
    // On a teaching job the first customer holds exactly one dish. With 4 customers and a cap of 3
    // there is room for 1 + 3 * 3 = 10 orders, so a total of 11 brings in a fifth customer.
    auto capacity = [&] { return taught ? 1 + (customers - 1) * cap : customers * cap; };
    while (total > capacity()) ++customers;

    std::vector<int> counts(size_t(customers), 1);
    // Everyone starts with one dish and the rest go one by one to random customers below the cap.
    // `open` can't be empty here, since the total was made to fit the capacity.
    for (int extra = total - customers; extra > 0; --extra) {
      std::vector<size_t> open;
      for (size_t c = taught ? 1 : 0; c < counts.size(); ++c) {
        if (counts[c] < cap) open.push_back(c);
      }
      ++counts[open[size_t(rng.below(int(open.size())))]];
    }
    for (size_t c = 0; c < counts.size(); ++c) {
      if (c == 0 && taught) {
        job.customers.push_back({intro_->dishes.front()});
      } else {
        job.customers.push_back(pickDishes(rng, counts[c]));
      }
    }

    // Patience, target and clock.
    job.patience = roundDiv(along(r_.patience, at_), 1000) + step.patience;
    const Milli share = along(r_.share, at_) + step.share;
    int coins = 0;
    for (const auto& c : job.customers) {
      for (const std::string& id : c) {
        const std::optional<int> price = defaultDishPrice(id, r_.gpNumber);
        if (!price) fail(id + " has no price");
        coins += *price;
      }
    }
    // The kinds rotate by level and by job. With the list dishes, likes, coins, step 1 gives likes
    // to job 1, coins to job 2 and dishes to job 3.
    const std::string& kind = r_.targets[size_t(at_.step + jobNumber - 1) % r_.targets.size()];
    // Takes the share of what the job can yield, rounded down, but always leaves winMargin below
    // the maximum. With 20 orders and a share of 800 that is 16, or less if the margin is above 4.
    auto target = [&](int most) {
      return std::min(int((long long)most * share / 1000), most - winMargin(most));
    };
    int value = 0;
    // A dishes or likes target that comes out below 1 falls through to coins, as does any other
    // kind. Only when coins fail too is the level rejected.
    if (kind == "dishes" && (value = target(job.orders())) >= 1) {
      job.dishes = value;
    } else if (kind == "likes" && (value = target(customers)) >= 1) {
      job.likes = value;
    } else if ((value = target(coins)) >= 1) {
      job.coins = value;
    } else {
      fail("job " + std::to_string(jobNumber) + " gives too little for any target");
    }
    // Testing clockFrom first lets 0 switch the clock off. From 10 with every 5, levels 10, 15 and
    // 20 are timed; other jobs keep Time at 0.
    const bool clockLevel = r_.clockFrom > 0 && at_.level >= r_.clockFrom &&
                            (at_.level - r_.clockFrom) % r_.clockEvery == 0;
    if (jobNumber >= 2 && clockLevel) job.time = r_.clockBase + r_.clockPerOrder * job.orders();

    // Side target, on jobs 2 and 3 once its mechanic has been met.
    if (jobNumber >= 2) {
      std::vector<int> eligible;
      for (const auto& [side, from] : r_.sideFrom) {
        if (at_.level >= from) eligible.push_back(side);
      }
      // These draws come after those for the customers, so changing the side-target settings
      // leaves the orders alone. A sideShare of 250 accepts rolls 0 to 249, and `pick` is used
      // only when something is eligible.
      const int roll = rng.below(1000);
      const int pick = rng.below(int(eligible.size()));
      if (!eligible.empty() && roll < r_.sideShare) job.side = eligible[size_t(pick)];
    }

    // The list cycles by level and names the job that carries the key. With 2, 3 the first level
    // has it on job 2, the second on job 3 and the third on job 2 again.
    job.key = r_.keyJobs[size_t(at_.step) % r_.keyJobs.size()] == jobNumber ? 1 : 0;
    if (taught) job.unlocks = intro_->unlocks;
    return job;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw LevelTableError("level " + std::to_string(at_.level) + " of restaurant " +
                          std::to_string(r_.gpNumber) + ": " + what);
  }

  // `n` different dishes of the menu, the newest ones drawn more often.
  std::vector<std::string> pickDishes(Rng& rng, int n) const {
    std::vector<int> weights;
    for (const MenuDish& d : menu_) {
      const int age = at_.level - d.from;
      // Introduced on this level weighs 6, one or two levels ago 4, older 2.
      weights.push_back(age == 0 ? 6 : age < 3 ? 4 : 2);
    }
    std::vector<std::string> picked;
    for (int i = 0; i < n; ++i) {
      int sum = 0;
      for (int w : weights) sum += w;
      // Walks the weights until the roll fits. With weights 2, 4, 6 a roll of 7 drops to 5, then
      // to 1, and lands on the third dish. A weight of 0 is always stepped over.
      int roll = rng.below(sum);
      size_t chosen = 0;
      while (roll >= weights[chosen]) roll -= weights[chosen++];
      picked.push_back(menu_[chosen].id);
      weights[chosen] = 0;  // no dish twice for one customer
    }
    return picked;
  }

  const RestaurantDesign& r_;
  const MapDesign& map_;
  const Place at_;
  const std::vector<MenuDish> menu_;
  const Introduction* intro_;
};

// Appends the job as an array holding one object, without a trailing comma or newline; the caller
// separates the jobs.
void writeJob(std::string& out, const Job& j) {
  auto num = [](int v) { return std::to_string(v); };
  out += "      [{\"Time\": " + num(j.time) + ", \"Dishes\": " + num(j.dishes) +
         ", \"Thumbs Up\": " + num(j.likes) + ", \"Coins\": " + num(j.coins) +
         ", \"Key\": " + num(j.key) + ", \"Customer Time\": " + num(j.patience) + ",\n";
  out += "        \"Side Target Number\": " + num(j.side) + ", \"GP_NO\": " + num(j.gp) +
         ", \"Unlock Items\": [";
  for (size_t i = 0; i < j.unlocks.size(); ++i) out += (i ? ", " : "") + num(j.unlocks[i]);
  out += "],\n        \"Customers\": [";
  for (size_t c = 0; c < j.customers.size(); ++c) {
    out += c ? ",\n          {" : "\n          {";
    for (size_t o = 0; o < j.customers[c].size(); ++o) {
      // Order ids are plain letters, digits and "_"; nothing needs escaping.
      out +=
          (o ? ", \"Order " : "\"Order ") + num(int(o) + 1) + "\": \"" + j.customers[c][o] + "\"";
    }
    out += "}";
  }
  out += j.customers.empty() ? "]}]" : "\n        ]}]";
}

}  // namespace

std::string generateLevelAsset(const LevelTable& table, MapKind kind) {
  const MapDesign* map = table.map(kind);
  if (!map) throw LevelTableError("the table has no section for that map");
  // The string fills index 0 of the array, so that on a map starting at level 1 each level's index
  // equals its number.
  std::string out = "{\n  \"Levels\": [\n    \"no level 0\"";
  for (int level = map->firstLevel; level <= map->lastLevel; ++level) {
    const RestaurantDesign* r = table.restaurantAt(kind, level);
    if (!r) throw LevelTableError("no restaurant owns level " + std::to_string(level));
    // make() takes a remainder by the size of both lists, so an empty one must be stopped here.
    if (r->targets.empty() || r->keyJobs.empty()) {
      throw LevelTableError("restaurant " + std::to_string(r->gpNumber) +
                            " needs targets and key-jobs");
    }
    // A restaurant with a single level would have a span of 0, which along() divides by, hence the
    // minimum of 1. For levels 11 to 20, level 15 has step 4 and span 9.
    const Place at{level, level - r->firstLevel, std::max(1, r->lastLevel - r->firstLevel)};
    JobMaker maker(*r, *map, at);
    const Job first = maker.make(1, nullptr);
    const Job second = maker.make(2, &first);
    const Job third = maker.make(3, &first);
    out += ",\n    [\n";
    writeJob(out, first);
    out += ",\n";
    writeJob(out, second);
    out += ",\n";
    writeJob(out, third);
    out += "\n    ]";
  }
  out += "\n  ]\n}\n";
  return out;
}

}  // namespace levels

#else  // BRAZZO_LEVEL_GEN_MAIN

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/tool_args.h"

// Exits with 2 for a bad command line, 1 for table faults, failed writes or faulty output, and 0
// otherwise.
int main(int argc, char** argv) {
  const auto args = levels::parseTableAndFolder(
      argc, argv, "level_gen", "--out",
      "Writes DIR/GameData.json and DIR/Event 1.json from the design table");
  if (!args) return 2;
  const std::string& tablePath = args->table;
  const std::string& outDir = args->folder;
  try {
    const levels::LevelTable table = levels::loadLevelTable(tablePath);
    bool sound = true;
    // All faults are printed before giving up, and this happens before the folder is created, so a
    // faulty table leaves the existing assets untouched.
    for (const levels::LevelFault& f : levels::checkLevelTable(table, tablePath)) {
      std::cerr << f.text() << "\n";
      sound = false;
    }
    if (!sound) {
      std::cerr << "level_gen: the table has faults; nothing written\n";
      return 1;
    }
    std::filesystem::create_directories(outDir);
    const levels::TableFacts facts(table);
    for (const levels::MapDesign& map : table.maps) {
      const std::string text = levels::generateLevelAsset(table, map.kind);
      const std::string path = outDir + "/" + map.asset + ".json";
      // Binary mode keeps the newlines as generated, so the bytes are the same on every platform.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << text;
      // Flushing brings out a failed open as well as a failed write. Files already written for
      // earlier maps stay.
      if (!out.flush()) {
        std::cerr << "level_gen: cannot write " << path << "\n";
        return 1;
      }
      // Checks the generated text after it is on disk. A faulty file is kept, the remaining maps
      // are still written, and the exit code becomes 1.
      const auto faults =
          levels::checkLevelAssetText(text, levels::setupFor(table, map.kind, facts));
      for (const levels::LevelFault& f : faults) std::cerr << f.text() << "\n";
      if (!faults.empty()) sound = false;
      std::cout << path << ": " << map.lastLevel << " levels"
                << (faults.empty() ? "" : ", with faults") << "\n";
    }
    return sound ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "level_gen: " << e.what() << "\n";
    return 1;
  }
}

#endif  // BRAZZO_LEVEL_GEN_MAIN
