#include "shell/ads_manager.h"

#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "progression/reward_brill.h"
#include "shell/analytic_events.h"
#include "shell/preferences.h"

namespace {

constexpr const char* kServiceStarted = "ServiceStarted";
constexpr const char* kRewardedReload = "RewardedReload";
constexpr int kNoNetworkError = -1009;
constexpr const char* kNetworkName = "local";

}  // namespace

AdsManager::~AdsManager() {
  if (instance == this) instance = nullptr;
}

void AdsManager::awake() {
  // The first controller wins: coming back to the start-up scene builds another copy, which goes
  // away and leaves the running one (and its loaded ads) alone.
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::AdsManager::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
  InterstitialAdUnitIdGeneric = android_InterstitilUnitID;
  RewardedAdUnitIdGeneric = android_RewardedUnitID;
  registerMethod(kServiceStarted, [this] { onServiceStarted(); });
  registerMethod(kRewardedReload, [this] {
    if (isRewardedReady) return;
    platform::log("Rewarded ad requesting to load " + RewardedAdUnitIdGeneric);
    LoadRewarded();
  });
}

void AdsManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsManager::setMainMenuAcceptance(platform::Component& menu, std::function<void()> accept) {
  menu_ = platform::Ref<platform::Component>(&menu);
  menuAccept_ = std::move(accept);
}

// ---------------------------------------------------------------- start-up and consent

void AdsManager::StartMAx() {
  // The service starts once per run; the menu asks on each of its starts once consent is given.
  if (started_) return;
  started_ = true;
  platform::log("Ad service starting (local simulation)");
  invoke(kServiceStarted, 0);
}

void AdsManager::onServiceStarted() {
  Preferences& prefs = Preferences::Instance();
  bool startSocial = true;
  switch (simulatedConsentState) {
    case ConsentDialogState::Applies:
      platform::debug("its a gdpr zone");
      if (prefs.gdpr_accepted != 1) {
        // The game waits for the player's answer to an ad-consent pop-up.
        gdprChecking = true;
        engine().setTimeScale(0);
        startSocial = false;
      }
      break;
    case ConsentDialogState::DoesNotApply:
      prefs.gdpr_accepted = 1;
      platform::prefs().save();
      break;
    case ConsentDialogState::Unknown:
      platform::log("Ad consent dialog state not determined");
      break;
  }
  if (startSocial) LoadGame();

  _isSdkInitialized = true;
  LoadInterstitial();
  invoke(kRewardedReload, kRewardedReloadDelay);
  userConsent = !gdprChecking;
  platform::log(std::string("Ad service started: consent ") + (userConsent ? "true" : "false") +
                ", not age-restricted, do-not-sell off");
}

void AdsManager::GDPRPopupAccepted() {
  engine().setTimeScale(1);
  Preferences& prefs = Preferences::Instance();
  prefs.gdpr_accepted = 1;
  platform::prefs().save();
  userConsent = true;
  gdprChecking = false;
  prefs.Save();
  LoadGame();
  if (menu_ && menuAccept_) {
    const std::function<void()> accept = menuAccept_;  // the menu may set a new one meanwhile
    accept();
  } else {
    platform::log("Ad consent accepted with no main menu to go on");
  }
}

void AdsManager::LoadGame() {
  if (SocialService::isInitialized()) {
    SocialService::setAdvertiserTrackingEnabled(true);
  } else {
    SocialService::init();
    SocialService::activateApp();
    SocialService::setAdvertiserTrackingEnabled(true);
  }
  platform::debug("Here we will Hide the pop up if any one is Presenty. ");
}

// ---------------------------------------------------------------- interstitials

void AdsManager::ShowInterstitial() {
  platform::debug("Showing Interstitial Function");
  const Preferences& prefs = Preferences::Instance();
  const int levelNumber = platform::prefs().getInt(GameConstants::levelNumber, 0);
  if (!(engine().unscaledTime() > prefs.interstitial_first_delay) ||
      !(levelNumber >= prefs.start_ad_after_level)) {
    platform::debug("You dont meet server data requirement for interstitial");
    return;
  }
  if (!(engine().time() - rVShownTime > prefs.inter_pause_after_RV)) {
    platform::log("Inter after RV pause time false");
    return;
  }
  platform::debug("Showing Interstitial ; ");
  if (isInterstitialReady && !isAdOnScreen) {
    isInterstitialReady = false;
    startCoroutine(showRoutine(false));
  } else {
    LoadInterstitial();
  }
}

void AdsManager::LoadInterstitial() {
  if (!_isSdkInitialized || !engine().isOnline() || isInterstitialReady || interstitialLoading_)
    return;
  loadUnit(false);
}

void AdsManager::onInterstitialHidden() {
  pauseAudio(false);
  isAdOnScreen = false;
  platform::log("Interstitial closed");
  LoadInterstitial();
  if (AnalyticEvents* analytics = AnalyticEvents::Instance())
    analytics->LogAd_interstitial_shownEvent();
}

// ---------------------------------------------------------------- rewarded videos

bool AdsManager::isRewardedAdREady() const {
  return isRewardedReady;
}

void AdsManager::ShowRewardedVideo(RewardBrill* rewardButton) {
  currentRewarded = rewardButton;
  if (isRewardedReady && !isAdOnScreen) {
    isRewardedReady = false;
    startCoroutine(showRoutine(true));
  } else {
    LoadRewarded();
  }
}

void AdsManager::LoadRewarded() {
  if (!_isSdkInitialized || isRewardedReady || rewardedLoading_) return;
  loadUnit(true);
}

void AdsManager::onRewardedHidden() {
  pauseAudio(false);
  isAdOnScreen = false;
  platform::log("Rewarded ad closed");
  _isAdLoaded = false;
  invoke(kRewardedReload, kRewardedReloadDelay);
}

void AdsManager::RewardedVideoRewardUser() {
  platform::log("Rewarded ad earned its reward");
  _isAdLoaded = false;
  invoke(kRewardedReload, kRewardedReloadDelay);
  // The button may have gone with its scene while the video played: then nothing is paid.
  if (RewardBrill* button = currentRewarded.get())
    button->ClaimReward();
  else
    platform::log("Rewarded ad: no button to pay");
  rVShownTime = engine().time();
  Preferences& prefs = Preferences::Instance();
  prefs.Rewarded_count(prefs.rewarded_count + 1);
  milestoneEvents(prefs.rewarded_count);
}

void AdsManager::milestoneEvents(int count) {
  AnalyticEvents* analytics = AnalyticEvents::Instance();
  if (!analytics) return;
  if (count == 30)
    analytics->LogRewarded_30thEvent();
  else if (count == 20)
    analytics->LogRewarded_20thEvent();
  // A launch date that does not parse counts as long ago, so the hour limits hold.
  const platform::LocalDateTime now = platform::localClock().now();
  const std::optional<platform::LocalDateTime> launch =
      platform::LocalDateTime::parseRoundTrip(Preferences::Instance().launch_date);
  const double hours = launch ? now.secondsSince(*launch) / 3600 : now.secondsSince({}) / 3600;
  if (hours >= 48 && count == 10) analytics->LogRewarded_10th_first_48hEvent();
  if (hours >= 72 && count == 15) analytics->LogRewarded_15th_first_72hEvent();
}

// ---------------------------------------------------------------- the simulated service

void AdsManager::loadUnit(bool rewarded) {
  (rewarded ? rewardedLoading_ : interstitialLoading_) = true;
  startCoroutine(loadRoutine(rewarded));
}

platform::Routine AdsManager::loadRoutine(bool rewarded) {
  co_await platform::waitForSecondsRealtime(simulatedLoadSeconds);
  (rewarded ? rewardedLoading_ : interstitialLoading_) = false;
  if (engine().isOnline())
    onLoaded(rewarded);
  else
    onLoadFailed(rewarded, kNoNetworkError);
}

void AdsManager::onLoaded(bool rewarded) {
  if (rewarded) {
    isRewardedReady = true;
    _isAdLoaded = true;
  } else {
    isInterstitialReady = true;
  }
}

void AdsManager::onLoadFailed(bool rewarded, int errorCode) {
  const std::string& unit = rewarded ? RewardedAdUnitIdGeneric : InterstitialAdUnitIdGeneric;
  platform::log(std::string(rewarded ? "Rewarded" : "Interstitial") +
                " ad failed to load: error code " + std::to_string(errorCode) + ", unit " + unit);
  if (rewarded) {
    _isAdLoaded = false;
    invoke(kRewardedReload, kRewardedReloadDelay);
  } else {
    LoadInterstitial();  // only while online
  }
}

platform::Routine AdsManager::showRoutine(bool rewarded) {
  const std::string unit = rewarded ? RewardedAdUnitIdGeneric : InterstitialAdUnitIdGeneric;
  isAdOnScreen = true;
  pauseAudio(true);
  platform::log(std::string(rewarded ? "Rewarded" : "Interstitial") + " ad displayed");
  reportRevenue(unit);
  ++(rewarded ? rewardedShown : interstitialsShown);
  // An ad runs on real time: a video watched from a paused dialog still ends.
  co_await platform::waitForSecondsRealtime(simulatedAdSeconds);
  if (rewarded) {
    RewardedVideoRewardUser();
    onRewardedHidden();
  } else {
    onInterstitialHidden();
  }
}

void AdsManager::reportRevenue(const std::string& unitId) {
  revenue = simulatedRevenue;
  data = AdRevenueRecord{kRevenueSource, "USD", revenue, unitId, kNetworkName, ""};
  platform::log("Ad revenue reported: " + std::to_string(revenue) + " USD, unit " + unitId);
}

void AdsManager::pauseAudio(bool paused) {
  isAudioPaused = paused;
  platform::log(paused ? "Audio paused for an ad" : "Audio resumed after an ad");
}
