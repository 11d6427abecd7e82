#pragma once
// The game's one random source, seedable so that scripts and tests replay exactly.
#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(uint32_t seed = 12345) : engine_(seed) {}
  void seed(uint32_t s) { engine_.seed(s); }
  // A whole number in [lo, hiExclusive); lo when the range is empty.
  int range(int lo, int hiExclusive);
  // A number in [lo, hiInclusive].
  float range(float lo, float hiInclusive);

 private:
  std::mt19937 engine_;
};

Random& random();

}  // namespace platform
