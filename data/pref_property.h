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
#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs.h"

struct StoredInt {
  std::string_view key;
  int defaultValue = 0;

  int get() const { return platform::prefs().getInt(key, defaultValue); }
  void set(int value) const { platform::prefs().setInt(key, value); }
  operator int() const { return get(); }
};

struct AddingInt {
  std::string_view key;
  int defaultValue = 0;

  int get() const { return platform::prefs().getInt(key, defaultValue); }
  void set(int amount) const { platform::prefs().setInt(key, get() + amount); }
  void subtract(int amount) const { platform::prefs().setInt(key, get() - amount); }
  operator int() const { return get(); }
};

struct StoredText {
  std::string_view key;
  std::string_view defaultValue;

  std::string get() const { return platform::prefs().getString(key, defaultValue); }
  void set(std::string_view value) const { platform::prefs().setString(key, value); }
  operator std::string() const { return get(); }
};
