/*
 * Keeps the game's settings in one shared object and moves them between memory and the preference
 * store. Instance creates the object on first use and calls Load; after that most setters change
 * only a field, which reaches the store when Save runs. The hide and exit-interstitial flags have
 * no such field: their accessors read and write the store directly. The object also registers
 * itself as the preferences service for as long as it lives.
 */
#include "shell/preferences.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

// Only a stored 1 is true, so a stray 2 reads as false. The absent value applies only when the key
// is missing, not when it holds something odd.
bool loadBool(const platform::PrefStore& store, std::string_view key, bool absent) {
  return store.getInt(key, absent ? 1 : 0) == 1;
}

void storeBool(platform::PrefStore& store, std::string_view key, bool v) {
  store.setInt(key, v ? 1 : 0);
}

// A missing flag reads as false.
bool storedFlag(std::string_view key) {
  return platform::prefs().getInt(key, 0) == 1;
}

void storeFlag(std::string_view key, bool v) {
  storeBool(platform::prefs(), key, v);
}

}  // namespace

Preferences& Preferences::Instance() {
  // Kept by a plain pointer, never freed at exit: the instance uninstalls itself when it goes, and
  // at exit the service slot may already be gone.
  if (!instance_) {
    // The pointer is set before Load runs, so a call to Instance from within Load would get this
    // same object and not build a second one.
    instance_ = new Preferences();
    instance_->Load();
  }
  return *instance_;
}

// Field changes not yet saved are lost, and references obtained from Instance dangle afterwards.
// The next Instance call builds a new object and loads it from the store. Calling this with no
// instance is harmless, as deleting null does nothing.
void Preferences::reset() {
  delete instance_;
  instance_ = nullptr;
}

// Only registers the service; the stored values arrive with the separate Load call in Instance.
Preferences::Preferences() {
  services::Preferences::install(this);
}

Preferences::~Preferences() {
  services::Preferences::uninstall(this);
}

// The second argument of each read is the value for a missing key, so a first run gets 10 free
// coins and a first interstitial delay of 60.
void Preferences::Load() {
  platform::debug("LoadPref");
  platform::PrefStore& store = platform::prefs();
  gdpr_accepted = store.getInt("gdpr_accepted", 0);
  launch_date = store.getString("launch_date", "");
  session_count = store.getInt("session_count", 0);
  rewarded_count = store.getInt("rewarded_count", 0);
  isOneTimeDataSet = store.getInt("isOneTimeDataSet", 0);
  free_coins_amount = store.getInt("free_coins_amount", 10);
  lvl_play_interstitial = store.getInt("lvl_play_interstitial", 2);
  lvl_play_interstitial_counter = store.getInt("lvl_play_interstitial_counter", 2);
  // Both keys end up as 1 or 0, so the rewarded-video buttons read a clean flag. The debug-build
  // rule of Hide2ndChance is for its readers, not for what is stored.
  HideWarningRV(storedFlag(kHideWarningRVKey));
  // Reads the stored flag and not the getter, which is true in every debug build and would write a
  // 1 that the player never set.
  Hide2ndChance(storedFlag(kHide2ndChanceKey));
  interstitial_first_delay = store.getInt("interstitial_first_delay", 60);
  inter_pause_after_RV = store.getInt("inter_pause_after_RV", 30);
  is_sound_add = store.getInt("is_sound_add", 1);
  is_notifications = store.getInt("is_notifications", 0);
  std::string* const texts[] = {&notification_1, &notification_2, &notification_3, &notification_4,
                                &notification_5, &notification_6, &notification_7};
  // Entry i belongs to key i + 1: index 0 reads "notification_1" and index 6 "notification_7". The
  // pointer table has seven entries, so kDefaultNotifications must not grow past seven without it.
  for (size_t i = 0; i < kDefaultNotifications.size(); ++i)
    *texts[i] = store.getString("notification_" + std::to_string(i + 1), kDefaultNotifications[i]);
  can_show = loadBool(store, "can_show", true);
  frq_level = store.getInt("frq_level", 0);
  start_ad_after_level = store.getInt("start_ad_after_level", 0);
  can_Show_Growzee = loadBool(store, "can_Show_Growzee", false);
  can_show_event_play_interstitail = loadBool(store, "can_show_event_play_interstitail", true);
  showAdinmoAds = loadBool(store, "showAdinmoAds", true);
}

// Writes the fields as they stand, changed or not. The flags that live only in the store are
// absent because their setters have already written them.
void Preferences::Save() {
  platform::PrefStore& store = platform::prefs();
  store.setInt("gdpr_accepted", gdpr_accepted);
  store.setString("launch_date", launch_date);
  store.setInt("session_count", session_count);
  store.setInt("rewarded_count", rewarded_count);
  store.setInt("isOneTimeDataSet", isOneTimeDataSet);
  store.setInt("rating_display_1", rating_display_1);
  store.setInt("rating_display_2", rating_display_2);
  store.setInt("rating_display_3", rating_display_3);
  store.setInt("rating_frequency", rating_frequency);
  store.setInt("rating_time_delay", rating_time_delay);
  store.setInt("interstitial_first_delay", interstitial_first_delay);
  store.setInt("inter_pause_after_RV", inter_pause_after_RV);
  store.setInt("is_sound_add", is_sound_add);
  store.setInt("is_notifications", is_notifications);
  store.setInt("free_coins_amount", free_coins_amount);
  store.setInt("lvl_play_interstitial", lvl_play_interstitial);
  store.setInt("lvl_play_interstitial_counter", lvl_play_interstitial_counter);
  const std::string* const texts[] = {&notification_1, &notification_2, &notification_3,
                                      &notification_4, &notification_5, &notification_6,
                                      &notification_7};
  // Must use the same order and numbering as the table in Load, or the texts would change places
  // at the next start.
  for (size_t i = 0; i < kDefaultNotifications.size(); ++i)
    store.setString("notification_" + std::to_string(i + 1), *texts[i]);
  storeBool(store, "can_Show_Growzee", can_Show_Growzee);
  storeBool(store, "can_show_event_play_interstitail", can_show_event_play_interstitail);
  storeBool(store, "can_show", can_show);
  store.setInt("frq_level", frq_level);
  store.setInt("start_ad_after_level", start_ad_after_level);
  storeBool(store, "showAdinmoAds", showAdinmoAds);
  storeBool(store, "showQuizbytesAds", showQuizbytesAds);
  storeBool(store, "showSayolloAds", showSayolloAds);
  store.setInt(kAdsCounterKey, Ads_counter);
  // Comes last so that it covers all the values set above.
  store.save();
}

// A remote or caller value of 0 means "not set" for these, so it never replaces a real one.
void Preferences::Free_coins_amount(int v) {
  // Negative amounts are refused as well, unlike in the setters below: -5 changes nothing here,
  // while Rewarded_count(-5) is taken.
  if (v >= 1) free_coins_amount = v;
}
void Preferences::Rewarded_count(int v) {
  // Changes memory only; the value is not in the store until Save runs.
  if (v != 0) rewarded_count = v;
}
// The exception among these setters: it accepts 0 and saves at once. Save writes the whole object,
// so pending changes to other fields go out with it.
void Preferences::IsOneTimeDataSet(int v) {
  isOneTimeDataSet = v;
  Save();
}
// With 3 in the field, a call with 0 leaves 3 and a call with 5 makes it 5; the other rating
// setters work the same way.
void Preferences::Rating_display_1(int v) {
  if (v != 0) rating_display_1 = v;
}
void Preferences::Rating_display_2(int v) {
  if (v != 0) rating_display_2 = v;
}
void Preferences::Rating_display_3(int v) {
  if (v != 0) rating_display_3 = v;
}
void Preferences::Rating_frequency(int v) {
  if (v != 0) rating_frequency = v;
}
void Preferences::Rating_time_delay(int v) {
  if (v != 0) rating_time_delay = v;
}
// Load gives 0 when nothing is stored, but once another value is in, this setter cannot bring 0
// back.
void Preferences::Start_ad_after_level(int v) {
  if (v != 0) start_ad_after_level = v;
}
// From the default of 60, a call with 45 gives 45 and a call with 0 leaves 60, so the delay cannot
// be switched off through here.
void Preferences::Interstitial_first_delay(int v) {
  if (v != 0) interstitial_first_delay = v;
}
void Preferences::Inter_pause_after_RV(int v) {
  if (v != 0) inter_pause_after_RV = v;
}

// Asks the store on each call, so a new value shows at once without Load or Save.
bool Preferences::show_exit_interstitial() const {
  return storedFlag(kShowExitInterstitialKey);
}
void Preferences::show_exit_interstitial(bool v) {
  storeFlag(kShowExitInterstitialKey, v);
}
bool Preferences::HideWarningRV() const {
  return storedFlag(kHideWarningRVKey);
}
// Writes exactly 1 or 0, the form storedFlag expects; Load also uses it to tidy an odd stored
// value.
void Preferences::HideWarningRV(bool v) {
  storeFlag(kHideWarningRVKey, v);
}
// In a debug build the stored flag is not even read, so setting it to false there has no visible
// effect.
bool Preferences::Hide2ndChance() const {
  return platform::device().debugBuild || storedFlag(kHide2ndChanceKey);
}
void Preferences::Hide2ndChance(bool v) {
  storeFlag(kHide2ndChanceKey, v);
}
bool Preferences::HideLoadingAdinMo() const {
  return storedFlag(kHideLoadingAdinMoKey);
}
// Goes to the store at once, but without the store.save() call that ends Save.
void Preferences::HideLoadingAdinMo(bool v) {
  storeFlag(kHideLoadingAdinMoKey, v);
}
