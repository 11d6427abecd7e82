// Preferences: the fields loaded from the store when the instance is first used, written back
// only by Save (with a flush), the setters that keep the old value, and the four flags that live
// in the store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/preferences.h"

using platform::PrefBackend;
using platform::PrefChange;
using platform::PrefStore;
using platform::PrefValue;

namespace {

// A backend that keeps what was committed, so a test sees what reached "the disk".
class RecordingBackend : public PrefBackend {
 public:
  // The map is borrowed, not owned, so it must outlive the backend. Two backends built over the
  // same map stand for two runs of the game sharing one disk.
  explicit RecordingBackend(std::map<std::string, PrefValue>* disk) : disk_(disk) {}
  std::map<std::string, PrefValue> loadAll() override { return *disk_; }
  // The clear comes before the changes so that values set after a clear, but committed in the same
  // batch, survive it. Reversing the two steps would wipe what was just written.
  void commit(const std::vector<PrefChange>& changes, bool clearFirst) override {
    if (clearFirst) disk_->clear();
    for (const PrefChange& c : changes) {
      // A change without a value is a deletion. Erasing a key that is not on the disk does
      // nothing.
      if (c.value)
        (*disk_)[c.key] = *c.value;
      else
        disk_->erase(c.key);
    }
  }

 private:
  std::map<std::string, PrefValue>* disk_;
};

// Both marks a field that Save writes and loading reads back. SavedOnly marks one that Save writes
// but loading skips, so it starts each run at its first-launch value.
enum class Stored { Both, SavedOnly };

// One stored field: its key, its first-launch value and a value an earlier run may have saved
// (booleans as the integers 1 and 0).
struct Field {
  std::string key;
  Stored stored;
  PrefValue firstLaunch;
  PrefValue saved;
  // Reading and writing go through PrefValue, so one loop can check integers, booleans and texts
  // alike.
  std::function<PrefValue(const Preferences&)> read;
  std::function<void(Preferences&, const PrefValue&)> write;
};

// The member pointer is captured by value, so the closures stay valid after this function returns.
// The writer expects an int in the variant; std::get throws on any other kind.
Field intField(std::string key, Stored s, int first, int saved, int Preferences::*field) {
  return {std::move(key),
          s,
          first,
          saved,
          [field](const Preferences& p) { return PrefValue(p.*field); },
          [field](Preferences& p, const PrefValue& v) { p.*field = std::get<int>(v); }};
}
// The saved value is derived as the opposite of the default, which makes a loaded flag
// distinguishable from an untouched one: first = true gives firstLaunch 1 and saved 0. The casts
// to int keep the variant on the kind the store uses for flags.
Field boolField(std::string key, Stored s, bool first, bool Preferences::*field) {
  return {std::move(key),
          s,
          int(first),
          int(!first),
          [field](const Preferences& p) { return PrefValue(int(p.*field)); },
          [field](Preferences& p, const PrefValue& v) { p.*field = std::get<int>(v) == 1; }};
}
Field textField(std::string key, std::string first, std::string saved,
                std::string Preferences::*field) {
  return {std::move(key),
          Stored::Both,
          first,
          saved,
          [field](const Preferences& p) { return PrefValue(p.*field); },
          [field](Preferences& p, const PrefValue& v) { p.*field = std::get<std::string>(v); }};
}

// Each number and flag has a saved value that differs from its first-launch value; an entry where
// the two agree could not show whether loading happened. Keys follow the store's spelling, which
// may differ from the member's, as with ads_counter and Ads_counter. The list is rebuilt on every
// call.
std::vector<Field> fields() {
  using P = Preferences;
  const auto both = Stored::Both;
  const auto savedOnly = Stored::SavedOnly;
  // Seven entries are read from this array below, so it must hold at least that many.
  const auto& texts = Preferences::kDefaultNotifications;
  return {
      boolField("can_Show_Growzee", both, false, &P::can_Show_Growzee),
      intField("free_coins_amount", both, 10, 25, &P::free_coins_amount),
      intField("ads_counter", savedOnly, 0, 4, &P::Ads_counter),
      intField("lvl_play_interstitial", both, 2, 5, &P::lvl_play_interstitial),
      intField("lvl_play_interstitial_counter", both, 2, 3, &P::lvl_play_interstitial_counter),
      boolField("can_show_event_play_interstitail", both, true,
                &P::can_show_event_play_interstitail),
      intField("gdpr_accepted", both, 0, 1, &P::gdpr_accepted),
      textField("launch_date", "", "2026-03-01T09:30:00.0000000+01:00", &P::launch_date),
      intField("session_count", both, 0, 14, &P::session_count),
      intField("rewarded_count", both, 0, 21, &P::rewarded_count),
      intField("isOneTimeDataSet", both, 0, 1, &P::isOneTimeDataSet),
      intField("rating_display_1", savedOnly, 0, 1, &P::rating_display_1),
      intField("rating_display_2", savedOnly, 0, 2, &P::rating_display_2),
      intField("rating_display_3", savedOnly, 0, 3, &P::rating_display_3),
      intField("rating_frequency", savedOnly, 0, 7, &P::rating_frequency),
      intField("rating_time_delay", savedOnly, 0, 8, &P::rating_time_delay),
      boolField("showAdinmoAds", both, true, &P::showAdinmoAds),
      boolField("showQuizbytesAds", savedOnly, true, &P::showQuizbytesAds),
      boolField("showSayolloAds", savedOnly, false, &P::showSayolloAds),
      boolField("can_show", both, true, &P::can_show),
      intField("frq_level", both, 0, 9, &P::frq_level),
      intField("start_ad_after_level", both, 0, 6, &P::start_ad_after_level),
      intField("interstitial_first_delay", both, 60, 90, &P::interstitial_first_delay),
      intField("inter_pause_after_RV", both, 30, 45, &P::inter_pause_after_RV),
      intField("is_sound_add", both, 1, 0, &P::is_sound_add),
      intField("is_notifications", both, 0, 1, &P::is_notifications),
      textField("notification_1", std::string(texts[0]), "Come back 1", &P::notification_1),
      textField("notification_2", std::string(texts[1]), "Come back 2", &P::notification_2),
      textField("notification_3", std::string(texts[2]), "Come back 3", &P::notification_3),
      textField("notification_4", std::string(texts[3]), "Come back 4", &P::notification_4),
      textField("notification_5", std::string(texts[4]), "Come back 5", &P::notification_5),
      textField("notification_6", std::string(texts[5]), "Come back 6", &P::notification_6),
      textField("notification_7", std::string(texts[6]), "Come back 7", &P::notification_7),
  };
}

// The setter has to match the kind held by the variant, because a value stored as the other kind
// is not read as the field's value.
void storeValue(PrefStore& store, const std::string& key, const PrefValue& v) {
  if (const int* i = std::get_if<int>(&v))
    store.setInt(key, *i);
  else
    store.setString(key, std::get<std::string>(v));
}

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The instance is dropped first, so that the next call of Instance() loads from this test's
    // empty store and not from fields left by another test.
    Preferences::reset();
    platform::installPrefs(&store);
  }
  // The store is a member and dies with the fixture, so the global pointer to it has to be cleared
  // here. The debug flag belongs to the shared device object and would otherwise leak into later
  // tests.
  void TearDown() override {
    Preferences::reset();
    platform::installPrefs(nullptr);
    platform::device().debugBuild = false;
  }
  PrefStore store;
};

TEST_F(PreferencesTest, AFirstLaunchHoldsTheDefaultsAndOnlyTheTwoWarningFlagsAreWritten) {
  // Asking for the installed instance does not create one, so this check must come before the
  // first Instance() call.
  EXPECT_EQ(services::Preferences::installed(), nullptr);
  // With the history emptied here, the LoadPref line found below can only come from this first
  // use.
  platform::clearLogHistory();
  Preferences& prefs = Preferences::Instance();
  EXPECT_TRUE(platform::logContains("LoadPref"));
  EXPECT_EQ(&Preferences::Instance(), &prefs);
  EXPECT_EQ(services::Preferences::installed(), &prefs);
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.read(prefs), f.firstLaunch);
  }
  // These two members have no entry in the field table because Save does not write them, so they
  // are checked by hand.
  EXPECT_FALSE(prefs.rate_date.has_value());
  EXPECT_EQ(prefs.game_life_time, 0);
  // Loading rewrites the two rewarded-video flags and nothing else.
  EXPECT_EQ(store.snapshot(),
            (std::map<std::string, PrefValue>{{"Hide2ndChance", 0}, {"HideGamePlayRV", 0}}));
  // The kitchen and the map read the same values through their interface.
  services::Preferences& outside = services::Preferences::get();
  EXPECT_EQ(outside.getLvl_play_interstitial(), 2);
  EXPECT_EQ(outside.getLvl_play_interstitial_counter(), 2);
  EXPECT_TRUE(outside.getCan_show_event_play_interstitail());
}

// The store is filled before the first Instance() call, since that call is the one that loads.
TEST_F(PreferencesTest, StoredFieldsLoadOnceAndSavedOnlyOnesStartAfreshEveryRun) {
  for (const Field& f : fields()) storeValue(store, f.key, f.saved);
  Preferences& prefs = Preferences::Instance();
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    // For example free_coins_amount reads the stored 25 instead of 10, while ads_counter reads 0
    // although 4 is in the store.
    EXPECT_EQ(f.read(prefs), f.stored == Stored::Both ? f.saved : f.firstLaunch);
  }
  // Fields live in memory: a later change of the store is not read back.
  for (const Field& f : fields()) storeValue(store, f.key, f.firstLaunch);
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    // Saved-only fields are skipped: the store now holds their first-launch values, which they
    // already had, so comparing them would prove nothing about a second read.
    if (f.stored == Stored::Both) {
      EXPECT_EQ(f.read(Preferences::Instance()), f.saved);
    }
  }
}

TEST_F(PreferencesTest, OnlyAStoredOneIsTrueAndStoredValuesAreTakenAsTheyAre) {
  // The default of can_show is true, so reading false from a stored 2 shows that the value was
  // looked at and compared with 1, not merely tested for being non-zero.
  store.setInt("can_show", 2);
  store.setInt("can_Show_Growzee", 2);
  // Loading reads this 2 as false and writes the flag back, which leaves 0 in the store. The 1 in
  // the next flag is written back as 1.
  store.setInt("HideGamePlayRV", 2);
  store.setInt("Hide2ndChance", 1);
  store.setInt("free_coins_amount", 0);               // the coins-video button then removes itself
  store.setString("interstitial_first_delay", "90");  // a value of the wrong kind
  store.setInt("launch_date", 5);
  Preferences& prefs = Preferences::Instance();
  EXPECT_FALSE(prefs.can_show);
  EXPECT_FALSE(prefs.can_Show_Growzee);
  // A stored 0 is accepted here, whereas the setter Free_coins_amount ignores 0.
  EXPECT_EQ(prefs.free_coins_amount, 0);
  EXPECT_EQ(prefs.interstitial_first_delay, 60);
  EXPECT_EQ(prefs.launch_date, "");
  // The fallback of -1 separates a key that is missing from one that holds 0.
  EXPECT_EQ(store.getInt("HideGamePlayRV", -1), 0);
  EXPECT_EQ(store.getInt("Hide2ndChance", -1), 1);
}

// This test does without the fixture because it needs two stores in turn over one disk, the first
// of them destroyed before the second run begins.
TEST(PreferencesSave, SaveWritesEveryStoredFieldAndFlushesItToDisk) {
  Preferences::reset();
  std::map<std::string, PrefValue> disk;
  {
    PrefStore store(std::make_unique<RecordingBackend>(&disk));
    platform::installPrefs(&store);
    Preferences& prefs = Preferences::Instance();
    // Loading has just written the two warning flags. Flushing them now gives the pending-writes
    // check below a clean start, so it reacts only to the field changes.
    store.save();
    for (const Field& f : fields()) f.write(prefs, f.saved);
    prefs.rate_date = "2026-03-01";
    prefs.game_life_time = 12.5f;
    EXPECT_FALSE(store.hasPendingWrites());  // the changes are in memory only

    prefs.Save();
    // Nothing is pending after Save, so the values went through the backend's commit and not just
    // into the store's memory.
    EXPECT_FALSE(store.hasPendingWrites());
    for (const Field& f : fields()) {
      SCOPED_TRACE(f.key);
      ASSERT_TRUE(disk.count(f.key));
      EXPECT_EQ(disk[f.key], f.saved);
    }
    // Both members were given values above, yet Save leaves them out.
    EXPECT_FALSE(disk.count("rate_date"));
    EXPECT_FALSE(disk.count("game_life_time"));
    // The key on disk is ads_counter; the member's capitalised name must not appear as a second
    // key.
    EXPECT_FALSE(disk.count("Ads_counter"));
    // The instance has to go before its store leaves the scope, and the second run needs a fresh
    // one that loads from the new store.
    Preferences::reset();
  }

  // The next run reads back what is loaded; the saved-only fields start again.
  PrefStore nextRun(std::make_unique<RecordingBackend>(&disk));
  platform::installPrefs(&nextRun);
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    // For instance rating_frequency is 7 on the disk but reads 0 again, while session_count comes
    // back as 14.
    EXPECT_EQ(f.read(Preferences::Instance()), f.stored == Stored::Both ? f.saved : f.firstLaunch);
  }
  Preferences::reset();
  platform::installPrefs(nullptr);
}

TEST_F(PreferencesTest, SettersKeepTheOldValueForZeroOrTooFewCoins) {
  Preferences& p = Preferences::Instance();
  struct Case {
    const char* what;
    std::function<void(int)> set;
    std::function<int()> get;
    // Arguments the setter must refuse, leaving the field as it was. An empty list means that 0 is
    // a valid value for that setter.
    std::vector<int> ignored;
  };
  const std::vector<Case> cases = {
      {"Rewarded_count",
       [&](int v) { p.Rewarded_count(v); },
       [&] { return p.rewarded_count; },
       {0}},
      {"Start_ad_after_level",
       [&](int v) { p.Start_ad_after_level(v); },
       [&] { return p.start_ad_after_level; },
       {0}},
      {"Interstitial_first_delay",
       [&](int v) { p.Interstitial_first_delay(v); },
       [&] { return p.interstitial_first_delay; },
       {0}},
      {"Inter_pause_after_RV",
       [&](int v) { p.Inter_pause_after_RV(v); },
       [&] { return p.inter_pause_after_RV; },
       {0}},
      {"Rating_display_1",
       [&](int v) { p.Rating_display_1(v); },
       [&] { return p.rating_display_1; },
       {0}},
      {"Rating_display_2",
       [&](int v) { p.Rating_display_2(v); },
       [&] { return p.rating_display_2; },
       {0}},
      {"Rating_display_3",
       [&](int v) { p.Rating_display_3(v); },
       [&] { return p.rating_display_3; },
       {0}},
      {"Rating_frequency",
       [&](int v) { p.Rating_frequency(v); },
       [&] { return p.rating_frequency; },
       {0}},
      {"Rating_time_delay",
       [&](int v) { p.Rating_time_delay(v); },
       [&] { return p.rating_time_delay; },
       {0}},
      {"Free_coins_amount",
       [&](int v) { p.Free_coins_amount(v); },
       [&] { return p.free_coins_amount; },
       {0, -5}},
      {"Lvl_play_interstitial (takes 0)",
       [&](int v) { p.Lvl_play_interstitial(v); },
       [&] { return p.lvl_play_interstitial; },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // None of the defaults is 7, so reading 7 proves that the setter took effect and gives the
    // refused values something to leave intact.
    c.set(7);
    EXPECT_EQ(c.get(), 7);
    for (int bad : c.ignored) {
      c.set(bad);
      EXPECT_EQ(c.get(), 7);
    }
    c.set(0);
    // Lvl_play_interstitial ends at 0 because it takes 0; the other setters still hold 7.
    EXPECT_EQ(c.get(), c.ignored.empty() ? 0 : 7);
  }
  EXPECT_FALSE(store.hasKey("rewarded_count"));  // setters write memory only...

  p.IsOneTimeDataSet(1);  // ...except this one, which saves everything
  EXPECT_EQ(store.getInt("isOneTimeDataSet", 0), 1);
  // The loop left rewarded_count at 7 in memory only. Finding it in the store shows that
  // IsOneTimeDataSet saved the other fields along with its own.
  EXPECT_EQ(store.getInt("rewarded_count", 0), 7);
}

TEST_F(PreferencesTest, TheFourStoreFlagsReadAndWriteTheStoreOnEveryAccess) {
  Preferences& p = Preferences::Instance();
  struct Flag {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  const std::vector<Flag> flags = {
      {"show_exit_interstitial", [&] { return p.show_exit_interstitial(); },
       [&](bool v) { p.show_exit_interstitial(v); }},
      {"HideGamePlayRV", [&] { return p.HideWarningRV(); }, [&](bool v) { p.HideWarningRV(v); }},
      {"Hide2ndChance", [&] { return p.Hide2ndChance(); }, [&](bool v) { p.Hide2ndChance(v); }},
      {"HideLoadingAdinMo", [&] { return p.HideLoadingAdinMo(); },
       [&](bool v) { p.HideLoadingAdinMo(v); }},
  };
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.key);
    // Loading has already written 0 for two of these flags, so the key is removed to test the case
    // where it is absent.
    store.deleteKey(f.key);
    EXPECT_FALSE(f.get());
    for (int stored : {2, -1, 0}) {
      store.setInt(f.key, stored);
      EXPECT_FALSE(f.get());
    }
    // The text "1" is not the integer 1, so it counts as false.
    store.setString(f.key, "1");
    EXPECT_FALSE(f.get());
    store.setInt(f.key, 1);
    EXPECT_TRUE(f.get());
    // The flag is 1 at this point, so writing false and then true changes the stored value both
    // times.
    f.set(false);
    EXPECT_EQ(store.getInt(f.key, -1), 0);
    f.set(true);
    EXPECT_EQ(store.getInt(f.key, -1), 1);
  }
  // The loop finished this flag by setting it to true, and the interface must see the same stored
  // value.
  EXPECT_TRUE(services::Preferences::get().getShow_exit_interstitial());

  // A debug build hides the second-chance video whatever is stored.
  p.Hide2ndChance(false);
  platform::device().debugBuild = true;
  // The store holds 0 from the line above the switch to a debug build, so this true comes from the
  // build and not from the flag.
  EXPECT_TRUE(p.Hide2ndChance());
  p.HideWarningRV(false);
  // The debug rule does not reach the other warning flag, which still follows the store.
  EXPECT_FALSE(p.HideWarningRV());
  // Loading keeps what is stored; the debug rule is for the readers only.
  p.Load();
  // Loading rewrites this flag. Had it gone through the public reader, the debug answer of true
  // would have been stored as 1.
  EXPECT_EQ(store.getInt("Hide2ndChance", -1), 0);
}

}  // namespace
