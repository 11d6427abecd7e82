#pragma once
// The persistent remote-configuration client, and its companion object FirebaseInitilization.
//
// isDebugBuild is a value of the object in its scene, not the compiler's debug flag: the start-up
// scene sets it for a debug build of the game; the debug level panel shows only while it is true
// and the analytics service logs at debug level. It starts false, the player's game.
//
// The analytics front starts the client (InitializeFirebase) once its dependency check succeeds.
// The client hands the service (LocalRemoteConfig, reading remote-config.json in serverFolder) the
// current Preferences values of the remote keys as defaults, fetches, and on the next frame copies
// the values the service reports back. Those are the values an earlier start activated, or else
// the defaults: what this fetch brought is activated a frame later and applies from the next
// start. So an edit of remote-config.json takes effect at the second start after it.
//
// | key                              | kind | lands in                                         |
// |----------------------------------|------|--------------------------------------------------|
// | showAdinmoAds                    | bool | Preferences::showAdinmoAds                       |
// | showQuizbytesAds                 | bool | (default only, not applied)                      |
// | can_show                         | bool | Preferences::can_show                            |
// | inter_pause_after_RV             | int  | Preferences::Inter_pause_after_RV (0 ignored)    |
// | start_ad_after_level             | int  | Preferences::Start_ad_after_level (0 ignored)    |
// | interstitial_first_delay         | int  | Preferences::Interstitial_first_delay (0 ign.)   |
// | isEventTableActivated            | bool | GameConstants::isEventTableActive (no default)   |
// | can_Show_Growzee                 | bool | Preferences::can_Show_Growzee                    |
// | can_show_event_play_interstitail | bool | Preferences::can_show_event_play_interstitail    |
// | show_exit_interstitial           | bool | the store, at once (Preferences flag)            |
// | lvl_play_interstitial            | int  | Preferences::lvl_play_interstitial (0 allowed)   |
// | lvl_play_interstitial_counter    | int  | Preferences::lvl_play_interstitial_counter       |
//
// A bool is "true" or "false" in any letter case, blanks around allowed; an int a decimal whole
// number with an optional sign that fits an int. A value that is missing or does not convert leaves
// its target as it was, with a log line, and the copying goes on. Every value but
// show_exit_interstitial stays in memory.
//
// When the fetch fails the values the service reports are applied anyway, once per run (they are
// the defaults, so the game keeps what it had). Everything runs on the main thread.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "shell/remote_config.h"

class FirebaseAbTesting : public platform::Component, public services::FirebaseAbTesting {
 public:
  // The live object; empty until the first one wakes. A later copy destroys its object.
  static inline FirebaseAbTesting* instance = nullptr;
  static FirebaseAbTesting* Instance() { return instance; }
  // Where the local server file is read from; the start-up code sets the save folder. Empty: no
  // file, the fetch fails and the defaults stay.
  static inline std::filesystem::path serverFolder;

  ~FirebaseAbTesting() override;
  void awake() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "FirebaseAbTesting"; }

  // ---- designer value
  bool isDebugBuild = false;

  // ---- run state
  bool _isUserPersistent = false;
  bool _isUserIsUpdated = false;
  bool _isFailOverValuesSet = false;

  bool getIsDebugBuild() const override { return isDebugBuild; }

  // Hands over the defaults, logs "RemoteConfig configured and ready!" and fetches.
  void InitializeFirebase();
  void AddDefaultValues();
  // Fetches; the result is handled on the next frame (FetchComplete).
  void FetchDataAsync();
  void FetchComplete(LocalRemoteConfig::TaskResult task);
  void ApplyFailOverValues();  // once per run
  void SetAbTestData();
  void GetAllTimeData();
  void GetDataOneTime();

  LocalRemoteConfig& service() { return service_; }

 private:
  LocalRemoteConfig service_;
  LocalRemoteConfig::TaskResult pendingTask_ = LocalRemoteConfig::TaskResult::Completed;
};

// The persistent companion the main menu switches on. The newest one is the registered one; it
// releases the analytics connection when the application quits.
//
// Nothing in the game calls Starta or CustomeEvent, and no source of push messages exists:
// OnMessageReceived is connected to nothing, so nothing from outside the game can credit gems or
// coins through it.
class FirebaseInitilization : public platform::Component {
 public:
  static inline FirebaseInitilization* firebase = nullptr;
  int levelnumber = 0;  // the random level of the last test event

  // The analytics service's dependency check; its answer is only logged.
  void Starta();
  // A test event: "Level_Passed" with a random level from 1 to 14.
  void CustomeEvent();
  void SendFriebaseEvent(const std::string& condition);
  // A push message's data: a key naming "diamonds" (or "Diamonds") adds its whole-number value to
  // the gems, else one naming "coins" (or "Coins") to the coins. A value that is not a whole
  // number is logged and skipped.
  void OnMessageReceived(const std::vector<std::pair<std::string, std::string>>& data);

  ~FirebaseInitilization() override;
  void awake() override;
  void onDestroy() override;
  void onApplicationQuit() override;
  std::string_view typeName() const override { return "FirebaseInitilization"; }
};
