#pragma once
// A stored kitchen value (a price, a cooking, burning or making time) named once by the code that
// reads or changes it. Restaurants 0, 1 and 5 keep theirs as properties of the economy object, the
// others in the static value tables nested in it; a KitchenValue names either, so the shared
// station patterns and the offer rows serve every restaurant.
#include "data/game_economy.h"
#include "data/pref_property.h"

struct KitchenValue {
  const StoredInt GameEconomy::*member = nullptr;
  const StoredInt* table = nullptr;

  constexpr KitchenValue() = default;
  constexpr KitchenValue(const StoredInt GameEconomy::*property) : member(property) {}
  constexpr KitchenValue(const StoredInt* tableEntry) : table(tableEntry) {}
  constexpr explicit operator bool() const { return member || table; }

  // The stored value; null when none is named, or for a property while there is no economy
  // object (a broken scene).
  const StoredInt* stored() const {
    if (table) return table;
    if (!member || !GameEconomy::instance) return nullptr;
    return &(GameEconomy::instance->*member);
  }
  // Whether stored() needs the economy object and it is missing.
  bool lacksEconomy() const { return !table && member && !GameEconomy::instance; }
};
