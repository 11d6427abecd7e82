#pragma once
// Saved values as small property objects over the preference store.
//
// Nothing is cached: every read goes to the store and every write goes straight back, so two
// readers always agree and a value written in one scene is there in the next.
//
//   StoredInt  -- reads the key (or its default); set() stores the value given.
//   AddingInt  -- reads the key (or 0); set(amount) ADDS the amount, as the game's balances do:
//                 writing 5 adds 5, writing 0 changes nothing, writing -3 takes 3 away.
//   StoredText -- a string value with a default.
//
// A saved game is outside input: a player can edit it and a disk can damage it, so any stored int
// may be INT_MIN or INT_MAX. Arithmetic on stored values goes through the saturating helpers
// below (in 64 bits, then held to the int range), so an edited balance stays an extreme number
// instead of wrapping round to its opposite. The values themselves are kept as stored: balances
// may go negative, as the game always allowed.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace stored_math {

constexpr int saturate(int64_t value) {
  return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
constexpr int add(int a, int b) {
  return saturate(int64_t(a) + b);
}
constexpr int subtract(int a, int b) {
  return saturate(int64_t(a) - b);
}
constexpr int multiply(int a, int b) {
  return saturate(int64_t(a) * b);
}

}  // namespace stored_math

// Adds `amount` to the int stored under `key` (0 when unset), held to the int range.
inline void addToStored(std::string_view key, int amount) {
  platform::PrefStore& store = platform::prefs();
  store.setInt(key, stored_math::add(store.getInt(key, 0), amount));
}

struct StoredInt {
  std::string_view key;
  int defaultValue = 0;

  int get() const { return platform::prefs().getInt(key, defaultValue); }
  void set(int value) const { platform::prefs().setInt(key, value); }
  void add(int amount) const { set(stored_math::add(get(), amount)); }
  operator int() const { return get(); }
};

struct AddingInt {
  std::string_view key;
  int defaultValue = 0;

  int get() const { return platform::prefs().getInt(key, defaultValue); }
  void set(int amount) const { platform::prefs().setInt(key, stored_math::add(get(), amount)); }
  void subtract(int amount) const {
    platform::prefs().setInt(key, stored_math::subtract(get(), amount));
  }
  operator int() const { return get(); }
};

struct StoredText {
  std::string_view key;
  std::string_view defaultValue;

  std::string get() const { return platform::prefs().getString(key, defaultValue); }
  void set(std::string_view value) const { platform::prefs().setString(key, value); }
  operator std::string() const { return get(); }
};
