/*
 * Turns draws from a seeded engine into bounded numbers; empty ranges return early and leave the
 * engine's sequence untouched.
 */
#include "platform/random.h"

namespace platform {

int Random::range(int lo, int hiExclusive) {
  // Subtracting in 64 bits cannot overflow, even for INT_MIN to INT_MAX.
  if (int64_t(hiExclusive) - lo <= 1) return lo;
  return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(engine_);
}

float Random::range(float lo, float hiInclusive) {
  if (!(hiInclusive > lo)) return lo;
  float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
  return lo + (hiInclusive - lo) * u;
}

Random& random() {
  static Random r;
  return r;
}

}  // namespace platform
