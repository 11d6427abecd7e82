// Preferences: each field loaded under its own name when the instance is first used, written
// back under the same name by Save with an explicit flush, and show_exit_interstitial read from
// the store on every access.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/services.h"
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
  explicit RecordingBackend(std::map<std::string, PrefValue>* disk) : disk_(disk) {}
  std::map<std::string, PrefValue> loadAll() override { return *disk_; }
  void commit(const std::vector<PrefChange>& changes, bool clearFirst) override {
    if (clearFirst) disk_->clear();
    for (const PrefChange& c : changes) {
      if (c.value)
        (*disk_)[c.key] = *c.value;
      else
        disk_->erase(c.key);
    }
  }

 private:
  std::map<std::string, PrefValue>* disk_;
};

struct Field {
  std::string key;
  PrefValue absent;  // the value of a first launch
  PrefValue stored;  // a value some earlier run saved
  std::function<PrefValue(const Preferences&)> read;
  std::function<void(Preferences&, const PrefValue&)> write;
};

Field intField(std::string key, int absent, int stored, int Preferences::*field) {
  return {std::move(key), absent, stored,
          [field](const Preferences& p) { return PrefValue(p.*field); },
          [field](Preferences& p, const PrefValue& v) { p.*field = std::get<int>(v); }};
}
Field textField(std::string key, std::string absent, std::string stored,
                std::string Preferences::*field) {
  return {std::move(key), absent, stored,
          [field](const Preferences& p) { return PrefValue(p.*field); },
          [field](Preferences& p, const PrefValue& v) { p.*field = std::get<std::string>(v); }};
}

std::vector<Field> fields() {
  using P = Preferences;
  return {
      intField("gdpr_accepted", 0, 1, &P::gdpr_accepted),
      textField("launch_date", "", "2026-03-01T09:30:00.0000000+01:00", &P::launch_date),
      intField("session_count", 0, 14, &P::session_count),
      intField("rewarded_count", 0, 21, &P::rewarded_count),
      intField("interstitial_first_delay", 60, 90, &P::interstitial_first_delay),
      intField("inter_pause_after_RV", 30, 45, &P::inter_pause_after_RV),
      intField("start_ad_after_level", 0, 6, &P::start_ad_after_level),
  };
}

void storeValue(PrefStore& store, const std::string& key, const PrefValue& v) {
  if (const int* i = std::get_if<int>(&v))
    store.setInt(key, *i);
  else
    store.setString(key, std::get<std::string>(v));
}

PrefValue readValue(const PrefStore& store, const std::string& key, const PrefValue& like) {
  if (std::holds_alternative<int>(like)) return store.getInt(key, -12345);
  return store.getString(key, "<absent>");
}

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::reset();
    platform::installPrefs(&store);
  }
  void TearDown() override {
    Preferences::reset();
    platform::installPrefs(nullptr);
  }
  PrefStore store;
};

TEST_F(PreferencesTest, AFirstLaunchHoldsTheDefaultsAndTheInstanceIsMadeOnce) {
  EXPECT_EQ(services::Preferences::installed(), nullptr);
  platform::clearLogHistory();
  Preferences& prefs = Preferences::Instance();
  EXPECT_TRUE(platform::logContains("LoadPref"));
  EXPECT_EQ(&Preferences::Instance(), &prefs);
  EXPECT_EQ(services::Preferences::installed(), &prefs);
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.read(prefs), f.absent);
    EXPECT_FALSE(store.hasKey(f.key));  // loading writes nothing
  }
}

TEST_F(PreferencesTest, EachFieldLoadsFromTheKeyOfItsNameWhenFirstUsedAndNotAgain) {
  for (const Field& f : fields()) storeValue(store, f.key, f.stored);
  Preferences& prefs = Preferences::Instance();
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.read(prefs), f.stored);
  }
  // Fields live in memory: a later change of the store is not read back.
  for (const Field& f : fields()) storeValue(store, f.key, f.absent);
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.read(Preferences::Instance()), f.stored);
  }
}

TEST_F(PreferencesTest, AValueOfTheWrongKindLoadsAsTheDefault) {
  store.setString("interstitial_first_delay", "90");
  store.setInt("launch_date", 5);
  Preferences& prefs = Preferences::Instance();
  EXPECT_EQ(prefs.interstitial_first_delay, 60);
  EXPECT_EQ(prefs.launch_date, "");
}

TEST(PreferencesSave, SaveWritesEveryFieldUnderItsNameAndFlushesItToDisk) {
  Preferences::reset();
  std::map<std::string, PrefValue> disk;
  PrefStore store(std::make_unique<RecordingBackend>(&disk));
  platform::installPrefs(&store);
  Preferences& prefs = Preferences::Instance();
  for (const Field& f : fields()) f.write(prefs, f.stored);
  EXPECT_FALSE(store.hasPendingWrites());  // the changes are in memory only

  prefs.Save();
  EXPECT_FALSE(store.hasPendingWrites());
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(readValue(store, f.key, f.stored), f.stored);
    ASSERT_TRUE(disk.count(f.key));
    EXPECT_EQ(disk[f.key], f.stored);
  }

  // The next run reads them back.
  Preferences::reset();
  PrefStore nextRun(std::make_unique<RecordingBackend>(&disk));
  platform::installPrefs(&nextRun);
  for (const Field& f : fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.read(Preferences::Instance()), f.stored);
  }
  Preferences::reset();
  platform::installPrefs(nullptr);
}

TEST_F(PreferencesTest, ShowExitInterstitialIsTrueOnlyWhileTheStoredValueIsOne) {
  services::Preferences& kitchen = Preferences::Instance();
  struct Case {
    const char* what;
    std::function<void()> put;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"absent", [&] { store.deleteKey("show_exit_interstitial"); }, false},
      {"1", [&] { store.setInt("show_exit_interstitial", 1); }, true},
      {"0", [&] { store.setInt("show_exit_interstitial", 0); }, false},
      {"2", [&] { store.setInt("show_exit_interstitial", 2); }, false},
      {"-1", [&] { store.setInt("show_exit_interstitial", -1); }, false},
      {"the text 1", [&] { store.setString("show_exit_interstitial", "1"); }, false},
  };
  // Each access reads the store afresh, so every change shows on the one instance.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.put();
    EXPECT_EQ(kitchen.getShow_exit_interstitial(), c.expected);
  }
}

}  // namespace
