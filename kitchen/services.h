#pragma once
// What the kitchen (and the restaurants built on it) uses of the two folders above it: the map
// screen, boosters, ticket pass, achievements and reward sources (progression/) and the sound
// player, ads, remote settings, content download, shop, debug switch, analytics and links
// (shell/).
//
// Those folders depend on the kitchen, not the other way round, so the kitchen sees each service
// as a narrow interface declared here, in namespace `services`, under the name of the class that
// implements it up there. The implementing class derives from the interface and installs itself:
//
//   class SoundManager : public platform::Component, public services::SoundManager {
//     void awake() override { services::SoundManager::install(this, *this); ... }
//     void buttonSound(float volume) override;
//     ...
//   };
//
// Kitchen code reaches it through get():   services::SoundManager::get().buttonSound(1);
//
// Operations keep their names. A field or property of the implementing class is reached through
// get/set + its name (getCanClaim for the field canClaim), so that the implementing class keeps
// the field itself under its own name.
//
// get() never fails: while nothing is installed (kitchen tests, a scene without that service) it
// returns a stand-in that does nothing, and whose queries answer with the harmless defaults written
// beside each query below (false, 0, empty). An implementation installed with its owner's lifetime
// (an engine object) counts as gone once that object is destroyed; one installed without (a plain
// test fake) must uninstall itself before it goes. installed() tells whether a real one is there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"

namespace platform {
class AudioSource;
class Image;
}  // namespace platform

class RewardBrill;

namespace services {

// The slot of one service. Iface provides `static Iface& none()`, its do-nothing stand-in.
template <class Iface>
class Service {
 public:
  // A plain object; it must call uninstall before it is destroyed.
  static void install(Iface* impl) { slot() = Entry{impl, {}, false}; }
  // An engine object (a component): the slot empties by itself when the owner is destroyed.
  static void install(Iface* impl, const platform::Lifetime& owner) {
    slot() = Entry{impl, owner.lifeToken(), true};
  }
  // Empties the slot when `impl` is the one installed (a later installation is left alone).
  static void uninstall(const Iface* impl) {
    if (slot().impl == impl) slot() = Entry{};
  }
  // The installed implementation, or null.
  static Iface* installed() {
    Entry& e = slot();
    if (e.impl && e.tracked && e.life.expired()) e = Entry{};
    return e.impl;
  }
  // The installed implementation, or the stand-in that does nothing.
  static Iface& get() {
    if (Iface* i = installed()) return *i;
    return Iface::none();
  }

 protected:
  Service() = default;
  ~Service() = default;

 private:
  struct Entry {
    Iface* impl = nullptr;
    std::weak_ptr<char> life;
    bool tracked = false;
  };
  static Entry& slot() {
    static Entry entry;
    return entry;
  }
};

// ================================================================ progression (subsystem 6)

// The map screen's controller (it is also the map's UI::instance and overrides UI's hooks; those
// are reached through UI, not here).
class UpgradesAndLevelUI : public Service<UpgradesAndLevelUI> {
 public:
  virtual ~UpgradesAndLevelUI() = default;
  // Field sceneNameToLoad: the restaurant scene that the target screen's play button loads.
  // Stand-in: "" / ignored.
  virtual std::string getSceneNameToLoad() const = 0;
  virtual void setSceneNameToLoad(const std::string& sceneName) = 0;
  virtual void showTargetScreen() = 0;
  virtual void showNoJobAvailableDialogue() = 0;
  virtual void showEnergyLowMsg() = 0;
  virtual void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) = 0;
  virtual void ShowWhyLevelCantOpenAssetBundle() = 0;
  virtual void updateKeys() = 0;
  virtual void UpdateKeyInformation() = 0;
  virtual void ActiveUpgradeBtn() = 0;
  // Some offer of the current restaurant is open and affordable, or marks itself recommended.
  // Stand-in: false.
  virtual bool IsAnyRecommendationAvailable() = 0;
  virtual void clickOnItemForUpgrade(platform::Ref<UpgradeItems> offer) = 0;
  virtual void clickOnBuyUpgradeButton() = 0;
  virtual void clickOnBuyUpgradeFromOutOfCurrencyButton() = 0;
  static UpgradesAndLevelUI& none();
};

// The map scene's manager: opens the buy dialog of an offer.
class LevelAndUpgradeManager : public Service<LevelAndUpgradeManager> {
 public:
  virtual ~LevelAndUpgradeManager() = default;
  virtual void clickOnItemForUpgrade(platform::Ref<UpgradeItems> upgradedItem) = 0;
  static LevelAndUpgradeManager& none();
};

// The map's list of every upgrade offer.
class UpgradeItemsManager : public Service<UpgradeItemsManager> {
 public:
  virtual ~UpgradeItemsManager() = default;
  // Repaints every offer's price panel (the argument is not used).
  virtual void recommendOption(platform::Ref<UpgradeItems> upgradeItem) = 0;
  static UpgradeItemsManager& none();
};

// The booster panel of a scene.
class BoostsManager : public Service<BoostsManager> {
 public:
  virtual ~BoostsManager() = default;
  virtual void activeAnyPowerUpAvailable() = 0;
  // 0 no angry customer, 1 no burn, 2 instant cook, 3 double coins, 4 auto serve.
  virtual void activePowerUp(int powerUpNumber) = 0;
  virtual void updateBoosterText() = 0;
  // TargetNumber: 1 coins, 2 dishes, 3 likes; SideTarget 0 to 3; targetTime: the level has a clock.
  virtual void CalculateBoostersRequired(int TargetNumber, int SideTarget, bool targetTime) = 0;
  static BoostsManager& none();
};

// The event ticket pass of a scene.
class TicketManager : public Service<TicketManager> {
 public:
  virtual ~TicketManager() = default;
  virtual void PlayDesTicketParticle() = 0;
  virtual void DisplayCollectedtickets() = 0;
  // Field ticketSprite: the ticket picture the event's plates show. Stand-in (and an
  // implementation that does not override it): "".
  virtual std::string getTicketSprite() const { return {}; }
  // A served plate's ticket reached the counter: one more ticket. Stand-in (and an
  // implementation that does not override it): ignored.
  virtual void addTickets() {}
  // The player gave the level up: the tickets of this level are taken back. Stand-in: ignored.
  virtual void MinusCollectedTicketsFromTotal() {}
  static TicketManager& none();
};

// The event bus.
class EventsManager : public Service<EventsManager> {
 public:
  virtual ~EventsManager() = default;
  virtual void GemsAnimCompleted() = 0;
  static EventsManager& none();
};

// The persistent achievement handler. Properties HOT_SUMMER_COLD_WINTER and OUT_OF_COINS: each
// reads as its stored count, and writing adds the amount written. Stand-in: reads 0, adds nothing.
class AchievmentAndMissionHandler : public Service<AchievmentAndMissionHandler> {
 public:
  virtual ~AchievmentAndMissionHandler() = default;
  virtual int getHOT_SUMMER_COLD_WINTER() const = 0;
  virtual void setHOT_SUMMER_COLD_WINTER(int amount) = 0;
  virtual int getOUT_OF_COINS() const = 0;
  virtual void setOUT_OF_COINS(int amount) = 0;
  static AchievmentAndMissionHandler& none();
};

// The free-gem panel's handler (UI.fGR).
class FreeGemRewardHandler : public Service<FreeGemRewardHandler> {
 public:
  virtual ~FreeGemRewardHandler() = default;
  virtual void StartLoadingBarFilling() = 0;
  virtual void RsetData() = 0;
  static FreeGemRewardHandler& none();
};

// The daily reward calendar.
class DailyRewardHandler : public Service<DailyRewardHandler> {
 public:
  virtual ~DailyRewardHandler() = default;
  // Field canClaim: a daily reward is waiting. Stand-in: false.
  virtual bool getCanClaim() const = 0;
  static DailyRewardHandler& none();
};

// ================================================================ app shell (subsystem 7)

// The persistent music and sound-effect player. Each effect plays one clip of that effect once
// while sound is switched on; callers pass volume 1 unless told otherwise.
class SoundManager : public Service<SoundManager> {
 public:
  virtual ~SoundManager() = default;
  // Field soundAudioSource: the effect source (switched off while sound is off). Stand-in: null.
  // The pointer is for the call at hand; do not keep it.
  virtual platform::AudioSource* getSoundAudioSource() = 0;
  // Fields mainMenuMusic and gamePlayMusic: the menu track and the game-play tracks (an event
  // restaurant plays entry gpNumber - 100), as clip names. Stand-in: "" and an empty list.
  virtual std::string getMainMenuMusic() const = 0;
  virtual std::vector<std::string> getGamePlayMusic() const = 0;
  // Field levelSelectionMusic: the level map's track. Stand-in (and an implementation that does
  // not override it): "".
  virtual std::string getLevelSelectionMusic() const { return {}; }

  virtual void changeTrack(const std::string& track, float volume) = 0;
  virtual void changeTrack(const std::string& track) = 0;
  virtual void stopMusic() = 0;

  virtual void buttonSound(float volume) = 0;
  virtual void popUpSound(float volume) = 0;
  virtual void popDownSound(float volume) = 0;
  virtual void coinsAddSound(float volume) = 0;
  virtual void coinsSubtractSound(float volume) = 0;
  virtual void coinsCountSound(float volume) = 0;
  virtual void sparckleSound(float volume) = 0;
  virtual void levelCompleteSound(float volume) = 0;
  virtual void levelFailSound(float volume) = 0;
  virtual void itemUnlockSound(float volume) = 0;
  virtual void levelButtonAppearSound(float volume) = 0;
  virtual void loadOrderSound(float volume) = 0;
  virtual void maleHappySound(float volume) = 0;
  virtual void femaleHappySound(float volume) = 0;
  virtual void maleAngrySound(float volume) = 0;
  virtual void femaleAngrySound(float volume) = 0;
  virtual void maleWaitingSound(float volume) = 0;
  virtual void femaleWaitingSound(float volume) = 0;
  virtual void wrongPickSound(float volume) = 0;
  virtual void itemThrowSound(float volume) = 0;
  virtual void orderServeSound(float volume) = 0;
  virtual void itemRecieveSound(float volume) = 0;
  virtual void comboActiveSound(float volume) = 0;
  virtual void itemTapSound(float volume) = 0;
  virtual void placePlateSound(float volume) = 0;
  virtual void trashSound(float volume) = 0;
  virtual void grillingSound(float volume) = 0;
  virtual void boilingSound(float volume) = 0;
  virtual void itemCookSound(float volume) = 0;
  virtual void pouringSound(float volume) = 0;
  virtual void ovenSound(float volume) = 0;
  virtual void steamerSound(float volume) = 0;
  virtual void juiceMakingSound(float volume) = 0;
  virtual void fryingCompleteSound(float volume) = 0;
  // The map's booster and upgrade effects. Stand-in (and an implementation that does not override
  // them): ignored.
  virtual void powerUpActiveSound(float /*volume*/) {}
  virtual void upgradeItemSound(float /*volume*/) {}
  // The bakery oven's door, the Asian kitchen's mixing makers, a pile of coins flying to the bar
  // and a challenge unlocked (its volume is a whole number). Stand-in (and an implementation that
  // does not override them): ignored.
  virtual void ovenDoorOpenSound(float /*volume*/) {}
  virtual void ovenDoorCloseSound(float /*volume*/) {}
  virtual void saladMixSound(float /*volume*/) {}
  virtual void coinsThroughSound(float /*volume*/) {}
  virtual void AchievementUnlockSound(int /*volume*/) {}
  static SoundManager& none();
};

// Interstitial ads; whether one shows is the ads manager's own decision.
class AdsManager : public Service<AdsManager> {
 public:
  virtual ~AdsManager() = default;
  virtual void ShowInterstitial() = 0;
  // Rewarded videos. Stand-in (and an implementation that does not override them): never ready,
  // and a request is ignored.
  virtual bool isRewardedAdREady() const { return false; }
  virtual void ShowRewardedVideo(RewardBrill* /*rewardButton*/) {}
  static AdsManager& none();
};

// The holder of remote-configuration values.
class Preferences : public Service<Preferences> {
 public:
  virtual ~Preferences() = default;
  // Property show_exit_interstitial: leaving a level asks for an interstitial. Stand-in: false.
  virtual bool getShow_exit_interstitial() const = 0;
  // The map's interstitial rules: the target screen's play button asks for one from level
  // lvl_play_interstitial on, every lvl_play_interstitial_counter plays; entering the event map
  // asks for one while can_show_event_play_interstitail. Stand-in (and an implementation that does
  // not override them): the remote defaults 2, 2 and true.
  virtual int getLvl_play_interstitial() const { return 2; }
  virtual int getLvl_play_interstitial_counter() const { return 2; }
  virtual bool getCan_show_event_play_interstitail() const { return true; }
  // The video buttons' settings: the coins a coins button pays, and whether the in-level warning
  // and second-chance videos are hidden. Stand-in: 10, false, false.
  virtual int getFree_coins_amount() const { return 10; }
  virtual bool getHideWarningRV() const { return false; }
  virtual bool getHide2ndChance() const { return false; }
  static Preferences& none();
};

// On-demand content download.
class AddressableManager : public Service<AddressableManager> {
 public:
  virtual ~AddressableManager() = default;
  virtual void callforDownLoads(bool autoDownLoad, const std::string& TableForManual) = 0;
  // Field downloadTargetReach_Btn: the download was started from a level button.
  // Stand-in: false / ignored.
  virtual bool getDownloadTargetReach_Btn() const = 0;
  virtual void setDownloadTargetReach_Btn(bool fromLevelButton) = 0;
  // Field progressBarImage: the image filled with the download progress. Stand-in: ignored.
  virtual void setProgressBarImage(platform::Ref<platform::Image> image) = 0;
  // The map's event button and restaurant download buttons. Field downloadInProgress: a download
  // runs; downloadFromEventBtn: the event pack's download was asked for by the event button (the
  // manager calls UI::instance->LoadEventMap() when it succeeds); DownloadAssets_Of_Event: starts
  // the event pack's download; downloadFromAsset_Btn: a restaurant download button started the
  // running download; downLoadBtnRef: that button. Stand-in (and an implementation that does not
  // override them): false / ignored.
  virtual bool getDownloadInProgress() const { return false; }
  virtual void setDownloadFromEventBtn(bool /*fromEventButton*/) {}
  virtual void DownloadAssets_Of_Event() {}
  virtual bool getDownloadFromAsset_Btn() const { return false; }
  virtual void setDownloadFromAsset_Btn(bool /*fromDownloadButton*/) {}
  virtual void setDownLoadBtnRef(platform::Ref<platform::GameObject> /*button*/) {}
  // The event pictures: the ticket bar's missing means the event's pictures never arrived (the
  // ticket pass then switches itself off); the ticket the event's plates show. Stand-in (and an
  // implementation that does not override them): nothing missing / "".
  virtual bool isTicketBarSpriteMissing() const { return false; }
  virtual std::string mainTicketSprite() const { return {}; }
  static AddressableManager& none();
};

// The shop dialog's component (on UI.shopDialogue).
class Shop : public Service<Shop> {
 public:
  virtual ~Shop() = default;
  virtual void clickOnEnableMode(int number) = 0;
  // The shop's free-gems video was watched. Stand-in (and an implementation that does not
  // override it): ignored.
  virtual void rewardOnRewardedVideo() {}
  static Shop& none();
};

// Fills a scene's empty shop dialog with the shop (the shell's); while unset the dialog stays
// empty. The map and restaurant scene builders call it on the dialog they make.
using ShopDialogBuilder = std::function<void(platform::GameObject& dialog, UI& ui)>;
inline ShopDialogBuilder& shopDialogBuilder() {
  static ShopDialogBuilder builder;
  return builder;
}

// Fills a kitchen scene's empty free-gem panel (UI.freeGemPanel) with the offer that opens when
// the shop closes (the progression layer's). Unset: the panel stays empty and closing the shop
// goes straight back to the dialog the shop was opened from.
using FreeGemPanelBuilder = std::function<void(platform::GameObject& panel, UI& ui)>;
inline FreeGemPanelBuilder& freeGemPanelBuilder() {
  static FreeGemPanelBuilder builder;
  return builder;
}

// Makes `button` a rewarded-video button of a kitchen scene (the progression layer's): the level
// result's double coins, or the in-level warning or second-chance offer. Unset: the object stays
// a plain picture that pays nothing.
struct VideoButtonTargets {
  platform::Ref<GameComplete> gameComplete;
  platform::Ref<UiMAnager> uiManager;
  bool warning = false;
  bool secondChance = false;
};
using VideoButtonBuilder =
    std::function<void(platform::GameObject& button, const VideoButtonTargets& targets)>;
inline VideoButtonBuilder& videoButtonBuilder() {
  static VideoButtonBuilder builder;
  return builder;
}

// Adds the debug panel's buttons under a scene object (the map's top bar); they show only in a
// debug build. Unset: no panel.
using DebugPanelBuilder = std::function<void(platform::GameObject& parent)>;
inline DebugPanelBuilder& debugPanelBuilder() {
  static DebugPanelBuilder builder;
  return builder;
}

// Adds the returning-player download prompt under the map's canvas when it is due. Unset: none.
inline DebugPanelBuilder& downloadPromptBuilder() {
  static DebugPanelBuilder builder;
  return builder;
}

// Adds the ticket pass's level panel to a restaurant scene (the progression layer's): its panel on
// the level-complete dialog, its lines on the give-up dialogs. Unset: the scene has no pass.
struct TicketPanelTargets {
  platform::GameObject* resultScreen = nullptr;  // the level result's canvas
  platform::GameObject* levelCompleteDialog = nullptr;
  std::vector<platform::GameObject*> giveUpDialogs;  // the dialogs whose "no" gives the level up
};
using TicketPanelBuilder = std::function<void(const TicketPanelTargets& targets)>;
inline TicketPanelBuilder& ticketPanelBuilder() {
  static TicketPanelBuilder builder;
  return builder;
}

// The remote-configuration object; only its debug switch is used here.
class FirebaseAbTesting : public Service<FirebaseAbTesting> {
 public:
  virtual ~FirebaseAbTesting() = default;
  // Field isDebugBuild: true in debug builds. Stand-in: false.
  virtual bool getIsDebugBuild() const = 0;
  static FirebaseAbTesting& none();
};

// The analytics service: one named event with one integer parameter, or with none. The level
// result sends "lvl_passed", "lvl_fail" and "event_lvl_fail", each with "level_no"; the level start
// sends one event without parameters per booster used ("no_burn_booster", ...).
class Analytics : public Service<Analytics> {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                        int value) = 0;
  // Stand-in (and an implementation that does not override it): ignored.
  virtual void LogEvent(const std::string& /*eventName*/) {}
  // "ad_rewarded_shown" with its placement. Stand-in: ignored.
  virtual void LogAd_rewarded_shownEvent(const std::string& /*placement*/) {}
  static Analytics& none();
};

// Links to the outside: the store page of the rate dialog, the link buttons. An address is handed
// to the desktop's opener as one argument, never through a shell, and only when it starts with
// "https:" or "mailto:"; anything else is refused and logged. The addresses are settings.
class LinkOpener : public Service<LinkOpener> {
 public:
  virtual ~LinkOpener() = default;
  virtual void openURL(const std::string& url) = 0;
  // The store's app-details page of the game (the rate dialog's like button). Stand-in: "".
  virtual std::string getGameStorePageUrl() const = 0;
  static LinkOpener& none();
};

// ================================================================ the stand-ins

namespace none_impl {

// Also the base of test fakes that answer only what they care about.
struct UpgradesAndLevelUI : services::UpgradesAndLevelUI {
  std::string getSceneNameToLoad() const override { return {}; }
  void setSceneNameToLoad(const std::string&) override {}
  void showTargetScreen() override {}
  void showNoJobAvailableDialogue() override {}
  void showEnergyLowMsg() override {}
  void ShowWhyLevelCantOpen(int, bool) override {}
  void ShowWhyLevelCantOpenAssetBundle() override {}
  void updateKeys() override {}
  void UpdateKeyInformation() override {}
  void ActiveUpgradeBtn() override {}
  bool IsAnyRecommendationAvailable() override { return false; }
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems>) override {}
  void clickOnBuyUpgradeButton() override {}
  void clickOnBuyUpgradeFromOutOfCurrencyButton() override {}
};
struct LevelAndUpgradeManager final : services::LevelAndUpgradeManager {
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems>) override {}
};
struct UpgradeItemsManager final : services::UpgradeItemsManager {
  void recommendOption(platform::Ref<UpgradeItems>) override {}
};
struct BoostsManager final : services::BoostsManager {
  void activeAnyPowerUpAvailable() override {}
  void activePowerUp(int) override {}
  void updateBoosterText() override {}
  void CalculateBoostersRequired(int, int, bool) override {}
};
struct TicketManager final : services::TicketManager {
  void PlayDesTicketParticle() override {}
  void DisplayCollectedtickets() override {}
};
struct EventsManager final : services::EventsManager {
  void GemsAnimCompleted() override {}
};
struct AchievmentAndMissionHandler final : services::AchievmentAndMissionHandler {
  int getHOT_SUMMER_COLD_WINTER() const override { return 0; }
  void setHOT_SUMMER_COLD_WINTER(int) override {}
  int getOUT_OF_COINS() const override { return 0; }
  void setOUT_OF_COINS(int) override {}
};
struct FreeGemRewardHandler final : services::FreeGemRewardHandler {
  void StartLoadingBarFilling() override {}
  void RsetData() override {}
};
struct DailyRewardHandler final : services::DailyRewardHandler {
  bool getCanClaim() const override { return false; }
};
// Also the base of test fakes that record only the effects they care about.
struct SoundManager : services::SoundManager {
  platform::AudioSource* getSoundAudioSource() override { return nullptr; }
  std::string getMainMenuMusic() const override { return {}; }
  std::vector<std::string> getGamePlayMusic() const override { return {}; }
  void changeTrack(const std::string&, float) override {}
  void changeTrack(const std::string&) override {}
  void stopMusic() override {}
  void buttonSound(float) override {}
  void popUpSound(float) override {}
  void popDownSound(float) override {}
  void coinsAddSound(float) override {}
  void coinsSubtractSound(float) override {}
  void coinsCountSound(float) override {}
  void sparckleSound(float) override {}
  void levelCompleteSound(float) override {}
  void levelFailSound(float) override {}
  void itemUnlockSound(float) override {}
  void levelButtonAppearSound(float) override {}
  void loadOrderSound(float) override {}
  void maleHappySound(float) override {}
  void femaleHappySound(float) override {}
  void maleAngrySound(float) override {}
  void femaleAngrySound(float) override {}
  void maleWaitingSound(float) override {}
  void femaleWaitingSound(float) override {}
  void wrongPickSound(float) override {}
  void itemThrowSound(float) override {}
  void orderServeSound(float) override {}
  void itemRecieveSound(float) override {}
  void comboActiveSound(float) override {}
  void itemTapSound(float) override {}
  void placePlateSound(float) override {}
  void trashSound(float) override {}
  void grillingSound(float) override {}
  void boilingSound(float) override {}
  void itemCookSound(float) override {}
  void pouringSound(float) override {}
  void ovenSound(float) override {}
  void steamerSound(float) override {}
  void juiceMakingSound(float) override {}
  void fryingCompleteSound(float) override {}
};
struct AdsManager final : services::AdsManager {
  void ShowInterstitial() override {}
};
struct Preferences final : services::Preferences {
  bool getShow_exit_interstitial() const override { return false; }
};
struct AddressableManager final : services::AddressableManager {
  void callforDownLoads(bool, const std::string&) override {}
  bool getDownloadTargetReach_Btn() const override { return false; }
  void setDownloadTargetReach_Btn(bool) override {}
  void setProgressBarImage(platform::Ref<platform::Image>) override {}
};
struct Shop final : services::Shop {
  void clickOnEnableMode(int) override {}
};
struct FirebaseAbTesting final : services::FirebaseAbTesting {
  bool getIsDebugBuild() const override { return false; }
};
struct Analytics final : services::Analytics {
  void LogEvent(const std::string&, const std::string&, int) override {}
};
struct LinkOpener final : services::LinkOpener {
  void openURL(const std::string&) override {}
  std::string getGameStorePageUrl() const override { return {}; }
};

template <class T>
T& instance() {
  static T stand_in;
  return stand_in;
}

}  // namespace none_impl

inline UpgradesAndLevelUI& UpgradesAndLevelUI::none() {
  return none_impl::instance<none_impl::UpgradesAndLevelUI>();
}
inline LevelAndUpgradeManager& LevelAndUpgradeManager::none() {
  return none_impl::instance<none_impl::LevelAndUpgradeManager>();
}
inline UpgradeItemsManager& UpgradeItemsManager::none() {
  return none_impl::instance<none_impl::UpgradeItemsManager>();
}
inline BoostsManager& BoostsManager::none() {
  return none_impl::instance<none_impl::BoostsManager>();
}
inline TicketManager& TicketManager::none() {
  return none_impl::instance<none_impl::TicketManager>();
}
inline EventsManager& EventsManager::none() {
  return none_impl::instance<none_impl::EventsManager>();
}
inline AchievmentAndMissionHandler& AchievmentAndMissionHandler::none() {
  return none_impl::instance<none_impl::AchievmentAndMissionHandler>();
}
inline FreeGemRewardHandler& FreeGemRewardHandler::none() {
  return none_impl::instance<none_impl::FreeGemRewardHandler>();
}
inline DailyRewardHandler& DailyRewardHandler::none() {
  return none_impl::instance<none_impl::DailyRewardHandler>();
}
inline SoundManager& SoundManager::none() {
  return none_impl::instance<none_impl::SoundManager>();
}
inline AdsManager& AdsManager::none() {
  return none_impl::instance<none_impl::AdsManager>();
}
inline Preferences& Preferences::none() {
  return none_impl::instance<none_impl::Preferences>();
}
inline AddressableManager& AddressableManager::none() {
  return none_impl::instance<none_impl::AddressableManager>();
}
inline Shop& Shop::none() {
  return none_impl::instance<none_impl::Shop>();
}
inline FirebaseAbTesting& FirebaseAbTesting::none() {
  return none_impl::instance<none_impl::FirebaseAbTesting>();
}
inline Analytics& Analytics::none() {
  return none_impl::instance<none_impl::Analytics>();
}
inline LinkOpener& LinkOpener::none() {
  return none_impl::instance<none_impl::LinkOpener>();
}

}  // namespace services
