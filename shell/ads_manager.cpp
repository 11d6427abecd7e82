#include "shell/ads_manager.h"

#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "progression/reward_brill.h"
#include "shell/analytic_events.h"
#include "shell/preferences.h"

namespace {

constexpr const char* kServiceStarted = "ServiceStarted";
constexpr const char* kRewardedReload = "RewardedReload";
constexpr const char* kNetworkName = "local";

AdsManager::ConsentDialogState simulatedConsentState() {
  const std::string_view state = platform::localServices().get("consent");
  if (state == "applies") return AdsManager::ConsentDialogState::Applies;
  if (state == "not-determined") return AdsManager::ConsentDialogState::Unknown;
  return AdsManager::ConsentDialogState::DoesNotApply;
}

const char* kindName(bool rewarded) {
  return rewarded ? "Rewarded" : "Interstitial";
}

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

void AdsManager::setLogFolder(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder.empty() ? folder : folder / kLogFileName;
  adsLog_.setFile(file);
  SocialService::callLog.setFile(file);
}

void AdsManager::setMainMenuAcceptance(platform::Component& menu, std::function<void()> accept,
                                       std::function<void()> askConsent) {
  menu_ = platform::Ref<platform::Component>(&menu);
  menuAccept_ = std::move(accept);
  menuAskConsent_ = std::move(askConsent);
}

// ---------------------------------------------------------------- start-up and consent

void AdsManager::StartMAx() {
  // The service starts once per run; the menu asks on each of its starts once consent is given.
  if (started_) return;
  started_ = true;
  serviceSdkKey_ = sdkKey;
  platform::log("Ad service starting (local simulation)");
  invoke(kServiceStarted, 0);
}

void AdsManager::onServiceStarted() {
  Preferences& prefs = Preferences::Instance();
  bool startSocial = true;
  ConsentDialogState state = simulatedConsentState();
  if (platform::device().editor) state = ConsentDialogState::Applies;
  switch (state) {
    case ConsentDialogState::Applies:
      platform::debug("its a gdpr zone");
      if (prefs.gdpr_accepted != 1) {
        // The game waits for the player's answer to an ad-consent pop-up.
        gdprChecking = true;
        engine().setTimeScale(0);
        startSocial = false;
        askForConsent();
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

void AdsManager::askForConsent() {
  // Nothing else would ever ask once the menu's privacy dialog was answered in an earlier run:
  // without the question the game stays stopped.
  if (menu_ && menuAskConsent_) {
    const std::function<void()> ask = menuAskConsent_;  // the menu may set a new one meanwhile
    ask();
  } else {
    platform::log("Ad consent asked with no main menu to ask the player");
  }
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

void AdsManager::showdebugger() {
  platform::log("Mediation debugger: the local ad simulation has none");
}

void AdsManager::ShowRewardedVideo(RewardBrill* rewardButton) {
  // Remembering this button now would pay it for the video already on screen.
  if (isAdOnScreen) {
    platform::log("Rewarded video refused: an ad is on screen");
    return;
  }
  currentRewarded = rewardButton;
  if (isRewardedReady) {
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
  // The button is forgotten before it pays, so one video never pays twice.
  platform::Ref<RewardBrill> asked = currentRewarded;
  currentRewarded = {};
  if (RewardBrill* button = asked.get())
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
  const platform::LocalServices& outcomes = platform::localServices();
  if (!engine().isOnline())
    onFailed(rewarded, "load", kOfflineError);
  else if (outcomes.is("ads", "no-fill"))
    onFailed(rewarded, "load", kNoFillError);
  else if (outcomes.is("ads", "load-error"))
    onFailed(rewarded, "load", kLoadError);
  else
    onLoaded(rewarded);
}

void AdsManager::onLoaded(bool rewarded) {
  if (rewarded) {
    isRewardedReady = true;
    _isAdLoaded = true;
  } else {
    isInterstitialReady = true;
  }
}

// A failed load and a failed display are handled alike: say so, and get the next ad (an
// interstitial at once while online, a rewarded video after the reload delay).
void AdsManager::onFailed(bool rewarded, const char* step, int errorCode) {
  const std::string& unit = rewarded ? RewardedAdUnitIdGeneric : InterstitialAdUnitIdGeneric;
  platform::log(std::string(kindName(rewarded)) + " ad failed to " + step + ": error code " +
                std::to_string(errorCode) + ", unit " + unit);
  if (rewarded) {
    _isAdLoaded = false;
    invoke(kRewardedReload, kRewardedReloadDelay);
  } else {
    LoadInterstitial();  // only while online
  }
}

platform::Routine AdsManager::showRoutine(bool rewarded) {
  if (platform::localServices().is("ads", "display-error")) {
    onFailed(rewarded, "display", kDisplayError);
    co_return;
  }
  const std::string unit = rewarded ? RewardedAdUnitIdGeneric : InterstitialAdUnitIdGeneric;
  isAdOnScreen = true;
  pauseAudio(true);
  platform::log(std::string(kindName(rewarded)) + " ad displayed");
  reportRevenue(unit);
  ++(rewarded ? rewardedShown : interstitialsShown);
  // An ad runs on real time: a video watched from a paused dialog still ends. Whether the player
  // sits it out is known when it is shown.
  const bool closedEarly = rewarded && platform::localServices().is("ads", "closed-early");
  co_await platform::waitForSecondsRealtime(closedEarly ? simulatedAdSeconds / 2
                                                        : simulatedAdSeconds);
  if (closedEarly) {
    platform::log("Rewarded ad closed before its end: no reward");
    onRewardedHidden();
  } else if (rewarded) {
    RewardedVideoRewardUser();
    onRewardedHidden();
  } else {
    onInterstitialHidden();
  }
}

void AdsManager::reportRevenue(const std::string& unitId) {
  revenue = simulatedRevenue;
  data = AdRevenueRecord{kRevenueSource, "USD", revenue, unitId, kNetworkName, ""};
  nlohmann::ordered_json line;
  line["clock"] = platform::localClock().now().toRoundTrip();
  line["service"] = "attribution";
  line["source"] = data.source;
  line["currency"] = data.currency;
  line["amount"] = data.amount;
  line["adUnitId"] = data.adUnitId;
  line["networkName"] = data.networkName;
  line["placement"] = data.placement;
  adsLog_.append(line);
}

void AdsManager::pauseAudio(bool paused) {
  isAudioPaused = paused;
  platform::log(paused ? "Audio paused for an ad" : "Audio resumed after an ad");
}
