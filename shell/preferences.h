#pragma once
// Preferences: the in-memory holder of the values that tune ads and the rewarded-video buttons
// (the remote configuration copies its values in), of the launch counters, the consent flag and
// the seven reminder texts. It is a plain object, not a scene component: the one instance is made
// on first use (Instance()), fills itself from the preference store and then lives for the run.
//
// Most fields stay in memory: the store receives them only when Save() runs (the ads manager calls
// it when an ad-consent pop-up is accepted; the IsOneTimeDataSet setter calls it too). So in a run
// without a Save the counters, the launch date, the consent flag and the remote values are gone
// at the end, and the next launch starts again from the stored values or the defaults.
//
// | field                            | type   | stored     | first launch  |
// |----------------------------------|--------|------------|---------------|
// | can_Show_Growzee                 | bool   | both       | false         |
// | free_coins_amount                | int    | both       | 10            |
// | Ads_counter ("ads_counter")      | int    | saved only | 0             |
// | lvl_play_interstitial            | int    | both       | 2             |
// | lvl_play_interstitial_counter    | int    | both       | 2             |
// | can_show_event_play_interstitail | bool   | both       | true          |
// | gdpr_accepted (1 = consent)      | int    | both       | 0             |
// | launch_date                      | string | both       | ""            |
// | session_count                    | int    | both       | 0             |
// | rewarded_count                   | int    | both       | 0             |
// | isOneTimeDataSet                 | int    | both       | 0             |
// | rate_date                        | string | neither    | none          |
// | game_life_time                   | float  | neither    | 0             |
// | rating_display_1 .. 3            | int    | saved only | 0             |
// | rating_frequency                 | int    | saved only | 0             |
// | rating_time_delay                | int    | saved only | 0             |
// | showAdinmoAds                    | bool   | both       | true          |
// | showQuizbytesAds                 | bool   | saved only | true          |
// | showSayolloAds                   | bool   | saved only | false         |
// | can_show                         | bool   | both       | true          |
// | frq_level                        | int    | both       | 0             |
// | start_ad_after_level (a level)   | int    | both       | 0             |
// | interstitial_first_delay (s)     | int    | both       | 60            |
// | inter_pause_after_RV (s)         | int    | both       | 30            |
// | is_sound_add                     | int    | both       | 1             |
// | is_notifications (1 = on)        | int    | both       | 0             |
// | notification_1 .. 7              | string | both       | the texts of kDefaultNotifications |
//
// Each key is the field's name, except "ads_counter". "Saved only" fields are written by Save but
// never loaded, so they are back at their first-launch values on every run. Booleans are stored
// as 1 and 0, and a stored integer loads as true only when it is 1.
//
// Every field but frq_level has a property of the same name with a capital (or, for Ads_counter,
// a small) first letter: Name() reads the field, Name(value) writes it. The writers keep the
// field as it is for a value of 0 (Rewarded_count, Start_ad_after_level,
// Interstitial_first_delay, Inter_pause_after_RV and the rating ones) or below 1
// (Free_coins_amount); IsOneTimeDataSet(value) also saves.
//
// Four flags have no field: they read and write the store on every access (absent = false):
// show_exit_interstitial ("show_exit_interstitial"), HideWarningRV ("HideGamePlayRV"),
// Hide2ndChance ("Hide2ndChance", always true in a debug build) and HideLoadingAdinMo
// ("HideLoadingAdinMo").
//
// Everything runs on the main thread, the remote configuration included.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kitchen/services.h"

class Preferences : public services::Preferences {
 public:
  static constexpr std::string_view kShowExitInterstitialKey = "show_exit_interstitial";
  static constexpr std::string_view kHideWarningRVKey = "HideGamePlayRV";
  static constexpr std::string_view kHide2ndChanceKey = "Hide2ndChance";
  static constexpr std::string_view kHideLoadingAdinMoKey = "HideLoadingAdinMo";
  static constexpr std::string_view kAdsCounterKey = "ads_counter";

  // The reminder texts of a first launch, notification_1 to notification_7.
  static constexpr std::array<std::string_view, 7> kDefaultNotifications = {
      "Expand your Vessmark, Take Risks now and do something bold. You won\u2019t regret it",
      "Vessmark is not an easy business. This is why only 1% succeeds",
      "Take care of your factory and make bold decision. Opportunities are always waiting for you",
      "It\u2019s possible for ordinary people to choose to be extraordinary",
      "No visits lately, Everything okay? Workers are getting worried for you",
      "Failure is not an option here. You might be the next person in the billionaire list",
      "Vessmark production is getting low. Your presence means a lot",
  };

  // The one instance; the first call makes it (constructor, then Load) from the installed store.
  static Preferences& Instance();
  // Drops the instance, so that the next Instance() loads afresh (a test with a store of its own).
  static void reset();

  ~Preferences() override;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Reads every stored field ("both" above), defaults for absent keys, and rewrites
  // "HideGamePlayRV" and "Hide2ndChance" as 1 or 0. Logs "LoadPref" first.
  void Load();
  // Writes every field that is stored ("both" and "saved only"), then flushes the store.
  void Save();

  // ---- fields, in their declared order
  bool can_Show_Growzee = false;
  int free_coins_amount = 10;
  int Ads_counter = 0;
  int lvl_play_interstitial = 0;
  int lvl_play_interstitial_counter = 0;
  bool can_show_event_play_interstitail = true;
  int gdpr_accepted = 0;
  std::string launch_date;
  int session_count = 0;
  int rewarded_count = 0;
  int isOneTimeDataSet = 0;
  std::optional<std::string> rate_date;
  float game_life_time = 0;
  int rating_display_1 = 0;
  int rating_display_2 = 0;
  int rating_display_3 = 0;
  int rating_frequency = 0;
  int rating_time_delay = 0;
  bool showAdinmoAds = true;
  bool showQuizbytesAds = true;
  bool showSayolloAds = false;
  bool can_show = true;
  int frq_level = 0;
  int start_ad_after_level = 0;
  int interstitial_first_delay = 0;
  int inter_pause_after_RV = 0;
  int is_sound_add = 0;
  int is_notifications = 0;
  std::string notification_1, notification_2, notification_3, notification_4, notification_5,
      notification_6, notification_7;

  // ---- properties
  bool Can_Show_Growzee() const { return can_Show_Growzee; }
  void Can_Show_Growzee(bool v) { can_Show_Growzee = v; }
  int Free_coins_amount() const { return free_coins_amount; }
  void Free_coins_amount(int v);  // below 1: ignored
  int ads_counter() const { return Ads_counter; }
  void ads_counter(int v) { Ads_counter = v; }
  int Lvl_play_interstitial() const { return lvl_play_interstitial; }
  void Lvl_play_interstitial(int v) { lvl_play_interstitial = v; }
  int Lvl_play_interstitial_counter() const { return lvl_play_interstitial_counter; }
  void Lvl_play_interstitial_counter(int v) { lvl_play_interstitial_counter = v; }
  bool Can_show_event_play_interstitail() const { return can_show_event_play_interstitail; }
  void Can_show_event_play_interstitail(bool v) { can_show_event_play_interstitail = v; }
  int Gdpr_accepted() const { return gdpr_accepted; }
  void Gdpr_accepted(int v) { gdpr_accepted = v; }
  const std::string& Launch_date() const { return launch_date; }
  void Launch_date(std::string v) { launch_date = std::move(v); }
  int Session_count() const { return session_count; }
  void Session_count(int v) { session_count = v; }
  int Rewarded_count() const { return rewarded_count; }
  void Rewarded_count(int v);  // 0: ignored
  int IsOneTimeDataSet() const { return isOneTimeDataSet; }
  void IsOneTimeDataSet(int v);  // then Save()
  const std::optional<std::string>& Rate_date() const { return rate_date; }
  void Rate_date(std::optional<std::string> v) { rate_date = std::move(v); }
  float Game_life_time() const { return game_life_time; }
  void Game_life_time(float v) { game_life_time = v; }
  int Rating_display_1() const { return rating_display_1; }
  void Rating_display_1(int v);  // 0: ignored
  int Rating_display_2() const { return rating_display_2; }
  void Rating_display_2(int v);  // 0: ignored
  int Rating_display_3() const { return rating_display_3; }
  void Rating_display_3(int v);  // 0: ignored
  int Rating_frequency() const { return rating_frequency; }
  void Rating_frequency(int v);  // 0: ignored
  int Rating_time_delay() const { return rating_time_delay; }
  void Rating_time_delay(int v);  // 0: ignored
  bool ShowAdinmoAds() const { return showAdinmoAds; }
  void ShowAdinmoAds(bool v) { showAdinmoAds = v; }
  bool ShowQuizbytesAds() const { return showQuizbytesAds; }
  void ShowQuizbytesAds(bool v) { showQuizbytesAds = v; }
  bool ShowSayolloAds() const { return showSayolloAds; }
  void ShowSayolloAds(bool v) { showSayolloAds = v; }
  bool Can_show() const { return can_show; }
  void Can_show(bool v) { can_show = v; }
  int Start_ad_after_level() const { return start_ad_after_level; }
  void Start_ad_after_level(int v);  // 0: ignored
  int Interstitial_first_delay() const { return interstitial_first_delay; }
  void Interstitial_first_delay(int v);  // 0: ignored
  int Inter_pause_after_RV() const { return inter_pause_after_RV; }
  void Inter_pause_after_RV(int v);  // 0: ignored
  int IsSoundAdd() const { return is_sound_add; }
  void IsSoundAdd(int v) { is_sound_add = v; }
  int Is_notifications() const { return is_notifications; }
  void Is_notifications(int v) { is_notifications = v; }
  const std::string& Notification_1() const { return notification_1; }
  void Notification_1(std::string v) { notification_1 = std::move(v); }
  const std::string& Notification_2() const { return notification_2; }
  void Notification_2(std::string v) { notification_2 = std::move(v); }
  const std::string& Notification_3() const { return notification_3; }
  void Notification_3(std::string v) { notification_3 = std::move(v); }
  const std::string& Notification_4() const { return notification_4; }
  void Notification_4(std::string v) { notification_4 = std::move(v); }
  const std::string& Notification_5() const { return notification_5; }
  void Notification_5(std::string v) { notification_5 = std::move(v); }
  const std::string& Notification_6() const { return notification_6; }
  void Notification_6(std::string v) { notification_6 = std::move(v); }
  const std::string& Notification_7() const { return notification_7; }
  void Notification_7(std::string v) { notification_7 = std::move(v); }

  // ---- the four flags kept in the store (read and written on every access)
  bool show_exit_interstitial() const;
  void show_exit_interstitial(bool v);
  bool HideWarningRV() const;
  void HideWarningRV(bool v);
  bool Hide2ndChance() const;  // true in a debug build, whatever is stored
  void Hide2ndChance(bool v);
  bool HideLoadingAdinMo() const;
  void HideLoadingAdinMo(bool v);

  bool getShow_exit_interstitial() const override { return show_exit_interstitial(); }
  int getFree_coins_amount() const override { return Free_coins_amount(); }
  bool getHideWarningRV() const override { return HideWarningRV(); }
  bool getHide2ndChance() const override { return Hide2ndChance(); }
  int getLvl_play_interstitial() const override { return lvl_play_interstitial; }
  int getLvl_play_interstitial_counter() const override { return lvl_play_interstitial_counter; }
  bool getCan_show_event_play_interstitail() const override {
    return can_show_event_play_interstitail;
  }

 private:
  Preferences();
  static inline Preferences* instance_ = nullptr;
};
