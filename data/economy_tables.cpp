/*
 * Reads and writes the daily-achievement flags directly in the preference store, as integers.
 */
#include "data/economy_tables.h"

#include "platform/prefs.h"

bool GameEconomy::DailyAchievmentProperties::Flag::get() const {
  return platform::prefs().getInt(key, 0) == 1;
}

void GameEconomy::DailyAchievmentProperties::Flag::set(bool on) const {
  platform::prefs().setInt(key, on ? 1 : 0);
}
