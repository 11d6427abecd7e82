#pragma once
// The persistent ad controller. Ads are a local simulation: no ad network is reached and nothing
// leaves the machine, so what happens follows from the switchboard (platform::localServices(),
// settings "consent" and "ads"), the engine's state and its clocks alone.
//
// The simulated mediation service starts with StartMAx. Its start answers on the next frame with
// the consent dialog state of the "consent" setting: "applies" (or the editor) while
// Preferences::gdpr_accepted is not 1 stops the game (time scale 0, gdprChecking) until
// GDPRPopupAccepted; "does-not-apply" records consent in memory. It then keeps one interstitial
// and one rewarded video loaded. A load takes simulatedLoadSeconds of real time and ends as the
// "ads" setting says at that moment: offline (engine().isOnline() false) it fails with
// kOfflineError, "no-fill" with kNoFillError, "load-error" with kLoadError; otherwise it is ready.
// A show under "display-error" fails at once (kDisplayError) and a new ad is loaded; otherwise
// the ad is on screen for simulatedAdSeconds of real time (the game's audio counts as paused
// meanwhile, isAudioPaused). A rewarded video that ends pays its reward through the button that
// asked (RewardBrill::ClaimReward); under "closed-early" it is closed halfway and pays nothing.
// One ad is on screen at a time: a request while one shows is refused and remembers nothing.
// Before StartMAx nothing loads and nothing shows.
//
// ShowInterstitial shows only when all three hold, tested in this order:
//   real seconds since start          >  Preferences::interstitial_first_delay (default 60)
//   stored "LevelNumber" (default 0)  >= Preferences::start_ad_after_level     (default 0)
//   game seconds since the last paid rewarded video (rVShownTime, initially 0)
//                                     >  Preferences::inter_pause_after_RV     (default 30)
// Then a ready interstitial shows; with none ready one is loaded (when online).
//
// A paid rewarded video adds one to Preferences::Rewarded_count (in memory) and sends the
// milestone events: the 20th and 30th, and the 10th and 15th once 48 and 72 hours have passed
// since Preferences::launch_date (a date that does not parse counts as long ago).
//
// Every ad-revenue report is appended as one JSON line to kLogFileName in the log folder (the
// start-up code sets the save folder), beside the social service's calls:
//   {"clock":"...","service":"attribution","source":"local-mediation","currency":"USD",
//    "amount":0.002,"adUnitId":"local-rewarded","networkName":"local","placement":""}
//
// The SDK key is a build setting (BRAZZO_AD_SDK_KEY, empty unless a build names one). The
// simulated service takes it and never shows it: it reaches no log line and no file.
//
// The ad manager must be awake before the main menu's privacy panels are accepted: they call
// AdsManager::instance->GDPRPopupAccepted().
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "kitchen/services.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/save_files.h"

class RewardBrill;

class AdsManager : public platform::Component, public services::AdsManager {
 public:
  // What the service reports at its start: whether the player must be asked for ad consent.
  enum class ConsentDialogState { Applies, DoesNotApply, Unknown };

  // One ad-revenue report, as the attribution service receives it.
  struct AdRevenueRecord {
    std::string source;
    std::string currency;
    double amount = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
  };

  static constexpr double kRewardedReloadDelay = 1.5;  // game seconds
  static constexpr const char* kRevenueSource = "local-mediation";
  static constexpr std::string_view kLogFileName = "ads.jsonl";
  // The error codes of the simulated service's failures.
  static constexpr int kOfflineError = -1009;
  static constexpr int kNoFillError = 204;
  static constexpr int kLoadError = -5001;
  static constexpr int kDisplayError = -4205;

  // The build's SDK key, handed to the service at its start.
  static inline std::string sdkKey = BRAZZO_AD_SDK_KEY;
  // Where the ads log (kLogFileName) and the social service's calls go; empty: nowhere.
  static void setLogFolder(const std::filesystem::path& folder);

  // The live controller; empty until the first one wakes. A later copy destroys its object.
  static inline AdsManager* instance = nullptr;

  ~AdsManager() override;
  void awake() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "AdsManager"; }

  // ---- the main menu's side
  // Starts the ad service (the consent and set-up answers come on the next frame). Safe to call on
  // every menu start once the player has agreed: a second call in the same run does nothing.
  void StartMAx();
  bool isStarted() const { return started_; }
  // The privacy panels' acceptance: time scale 1, consent recorded (Preferences::gdpr_accepted = 1,
  // Save), the service told, the social service started, then the main menu's acceptance (below).
  void GDPRPopupAccepted();
  // The live main menu's side, set when it starts and dropped by itself once `menu` is destroyed:
  // `accept` is what GDPRPopupAccepted runs last (clickOnAcceptButton); `askConsent` opens its
  // privacy dialog when the service asks for consent the player has not given, so that a game
  // stopped for the answer can be answered. Unset: logged, nothing else.
  static void setMainMenuAcceptance(platform::Component& menu, std::function<void()> accept,
                                    std::function<void()> askConsent = {});

  // ---- the game's side
  void ShowInterstitial() override;
  // Remembers the button; shows a ready rewarded video, or else loads one at once.
  void ShowRewardedVideo(RewardBrill* rewardButton) override;
  bool isRewardedAdREady() const override;
  // The mediation service's debugging screen; the local simulation has none and only says so.
  void showdebugger();

  // ---- designer values
  std::string android_InterstitilUnitID = "local-interstitial";
  std::string android_RewardedUnitID = "local-rewarded";
  std::string ios_InterstitialUnitID = "local-interstitial";
  std::string ios_RewaradedUnitID = "local-rewarded";
  // The simulated service.
  double simulatedLoadSeconds = 0.5;  // real time
  double simulatedAdSeconds = 3;      // real time an ad stays on screen
  double simulatedRevenue = 0.002;    // per shown ad, in USD

  // ---- run state
  std::string InterstitialAdUnitIdGeneric;  // copied from the Android pair when made
  std::string RewardedAdUnitIdGeneric;
  platform::Ref<RewardBrill> currentRewarded;  // the button whose video was asked for last
  bool _isAdLoaded = false;
  bool _isSdkInitialized = false;
  double rVShownTime = 0;  // game clock at the last paid rewarded video
  bool gdprChecking = false;
  AdRevenueRecord data;
  double revenue = 0;
  // What the simulated service holds and says.
  bool userConsent = false;  // last consent the service was told
  bool isInterstitialReady = false;
  bool isRewardedReady = false;
  bool isAdOnScreen = false;
  bool isAudioPaused = false;
  int interstitialsShown = 0;
  int rewardedShown = 0;

 private:
  void onServiceStarted();  // the two start-up answers, consent first
  void askForConsent();     // through the live main menu's privacy dialog
  void LoadInterstitial();
  void LoadRewarded();
  void loadUnit(bool rewarded);
  void onLoaded(bool rewarded);
  void onFailed(bool rewarded, const char* step, int errorCode);
  void onInterstitialHidden();
  void onRewardedHidden();
  void RewardedVideoRewardUser();
  void milestoneEvents(int count);
  void reportRevenue(const std::string& unitId);
  void LoadGame();  // the social service
  void pauseAudio(bool paused);
  platform::Routine loadRoutine(bool rewarded);
  platform::Routine showRoutine(bool rewarded);

  static inline platform::JsonLinesLog adsLog_;
  std::string serviceSdkKey_;  // what the service was given; never shown
  bool started_ = false;
  bool interstitialLoading_ = false;
  bool rewardedLoading_ = false;
  static inline platform::Ref<platform::Component> menu_;
  static inline std::function<void()> menuAccept_;
  static inline std::function<void()> menuAskConsent_;
};
