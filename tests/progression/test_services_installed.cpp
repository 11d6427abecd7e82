// Every progression class that the kitchen reaches through kitchen/services.h installs itself when
// it wakes, so services::X::get() reaches it, and its slot empties when its object is destroyed
// (the kitchen then talks to the do-nothing stand-in again). Also the small classes whose whole
// job is one call: the ticket particles, the gem notice, the daily claim flag, the persistent
// achievement handler, the video reward, the offer's close and the map hub's forwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/cup_cake_handler.h"
#include "kitchen/game_complete.h"
#include "kitchen/level_manager.h"
#include "kitchen/services.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/achievment_and_mission_handler.h"
#include "progression/boosts_manager.h"
#include "progression/daily_reward_handler.h"
#include "progression/events_manager.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/reward_brill.h"
#include "progression/special_offer.h"
#include "progression/ticket_manager.h"
#include "progression/upgrade_items_manager.h"
#include "progression/upgrades_and_level_ui.h"

using platform::Engine;
using platform::GameObject;

namespace {

// Adds a component of type T on a fresh object (it wakes at once), checks that the service slot
// holds `expected(component)`, destroys the object and checks that the slot is empty again.
template <class T, class Iface, class Expected>
void installsItselfFor(Expected expected) {
  Engine engine;
  ASSERT_EQ(Iface::installed(), nullptr);
  GameObject& o = engine.createObject("Owner");
  T* component = o.addComponent<T>();
  EXPECT_EQ(Iface::installed(), expected(component));
  EXPECT_EQ(&Iface::get(), expected(component));
  engine.destroy(&o);
  engine.runFrame();
  EXPECT_EQ(Iface::installed(), nullptr);
  EXPECT_EQ(&Iface::get(), &Iface::none());
}

template <class T, class Iface>
void installsItself() {
  installsItselfFor<T, Iface>([](T* c) -> Iface* { return c; });
}

}  // namespace

TEST(ProgressionServices, EachClassInstallsItselfAndLeavesWithItsObject) {
  installsItself<::UpgradesAndLevelUI, services::UpgradesAndLevelUI>();
  installsItself<::LevelAndUpgradeManager, services::LevelAndUpgradeManager>();
  installsItself<::UpgradeItemsManager, services::UpgradeItemsManager>();
  installsItself<::BoostsManager, services::BoostsManager>();
  installsItself<::TicketManager, services::TicketManager>();
  installsItself<::AchievmentAndMissionHandler, services::AchievmentAndMissionHandler>();
  installsItself<::FreeGemRewardHandler, services::FreeGemRewardHandler>();
  installsItself<::DailyRewardHandler, services::DailyRewardHandler>();
  // The gem notice is static; the component answers the kitchen's service with a forwarder of its
  // own lifetime.
  installsItselfFor<::EventsManager, services::EventsManager>(
      [](::EventsManager*) { return services::EventsManager::installed(); });
}

TEST(ProgressionServices, TheMapScreenIsTheMapsInterfaceAndTheInstancesReadEmptyLater) {
  Engine engine;
  auto* screen = engine.createObject("Screen").addComponent<UpgradesAndLevelUI>();
  auto* tickets = engine.createObject("Tickets").addComponent<TicketManager>();
  auto* daily = engine.createObject("Daily").addComponent<DailyRewardHandler>();
  EXPECT_EQ(UI::instance.get(), screen);
  EXPECT_EQ(TicketManager::instance.get(), tickets);
  EXPECT_EQ(DailyRewardHandler::instance.get(), daily);

  daily->canClaim = true;
  EXPECT_TRUE(services::DailyRewardHandler::get().getCanClaim());
  services::UpgradesAndLevelUI::get().setSceneNameToLoad("Table 2");
  EXPECT_EQ(screen->sceneNameToLoad, "Table 2");

  for (GameObject* o : {screen->gameObject(), tickets->gameObject(), daily->gameObject()})
    engine.destroy(o);
  engine.runFrame();
  EXPECT_FALSE(UI::instance);
  EXPECT_FALSE(TicketManager::instance);
  EXPECT_FALSE(DailyRewardHandler::instance);
  EXPECT_FALSE(services::DailyRewardHandler::get().getCanClaim());
}

TEST(ProgressionServices, TheGemNoticeReachesItsListenersThroughTheKitchensCall) {
  int heard = 0;
  const auto id = EventsManager::OnGemsAnimCompleted.add([&] { ++heard; });
  {
    Engine engine;
    services::EventsManager::get().GemsAnimCompleted();  // no component: the stand-in
    EXPECT_EQ(heard, 0);
    GameObject& o = engine.createObject("Events");
    o.addComponent<EventsManager>();
    services::EventsManager::get().GemsAnimCompleted();
    EXPECT_EQ(heard, 1);
    EventsManager::GemsAnimCompleted();
    EXPECT_EQ(heard, 2);
  }
  EventsManager::OnGemsAnimCompleted.remove(id);
  EventsManager::GemsAnimCompleted();  // nobody listens: nothing happens
  EXPECT_EQ(heard, 2);
}

TEST(ProgressionServices, TheAchievementHandlerIsPersistentAndAlone) {
  Engine engine;
  auto* first = engine.createObject("Achievements").addComponent<AchievmentAndMissionHandler>();
  EXPECT_EQ(AchievmentAndMissionHandler::instance.get(), first);
  EXPECT_EQ(first->gameObject()->parent(), &engine.persistentRoot());

  GameObject& copyObject = engine.createObject("Achievements again");
  platform::Ref<GameObject> copy(&copyObject);
  copyObject.addComponent<AchievmentAndMissionHandler>();
  engine.runFrame();
  EXPECT_FALSE(copy);  // the later copy went away
  EXPECT_EQ(AchievmentAndMissionHandler::instance.get(), first);
  EXPECT_EQ(services::AchievmentAndMissionHandler::installed(), first);
}

TEST(TicketManager, PlaysTheArrivalParticlesAndNothingElse) {
  Engine engine;
  auto* tickets = engine.createObject("Tickets").addComponent<TicketManager>();
  auto* particles = engine.createObject("Particles").addComponent<platform::ParticleSystem>();
  particles->stop();
  const int before = particles->playCount();
  tickets->ticketDesParticles = particles;
  services::TicketManager::get().PlayDesTicketParticle();
  EXPECT_EQ(particles->playCount(), before + 1);
  EXPECT_TRUE(particles->isPlaying());
  tickets->ticketDesParticles.reset();
  services::TicketManager::get().PlayDesTicketParticle();  // no effect in the scene: nothing
}

TEST(RewardBrill, TheWinDialogsVideoReachesTheLevelResult) {
  Engine engine;
  auto* button = engine.createObject("Video").addComponent<RewardBrill>();
  platform::clearLogHistory();
  button->ClaimReward();
  EXPECT_TRUE(platform::logContains("no target pays nothing"));

  // The result without a won run refuses to pay; that it says so shows the call arrived.
  button->gameComplete = engine.createObject("Result").addComponent<GameComplete>();
  platform::clearLogHistory();
  button->ClaimReward();
  EXPECT_TRUE(platform::logContains("a rewarded video without a win pays nothing"));
}

namespace {

class RecordingLevel : public Level {
 public:
  std::vector<int> refreshes;
  int taps = 0;
  void playAnimations(int levelValue) override { refreshes.push_back(levelValue); }
  void selectLevel() override { ++taps; }
};

}  // namespace

TEST(SpecialOffer, ClosingMarksTheOfferShownThenOpensTheKeyLevelOnce) {
  Engine engine;
  GameConstants::isPromoShown = false;
  platform::prefs().setInt(GameConstants::levelNumber, 9);

  auto* map = engine.createObject("LevelManager").addComponent<LevelManager>();
  auto* level = engine.createObject("Level 1").addComponent<RecordingLevel>();
  level->levelManager = map;
  map->level.emplace_back(level);
  engine.runFrame();  // the map starts: LevelManager::instance
  ASSERT_EQ(LevelManager::instance.get(), map);
  LevelManager::levelNumberWithKey = 0;

  auto* screen = engine.createObject("Screen").addComponent<UpgradesAndLevelUI>();
  GameObject& hut = engine.createObject("Hut");
  hut.setActive(false);
  screen->uiHut = &hut;
  GameObject& backdrop = engine.createObject("Backdrop");
  GameObject& panel = engine.createObject("Offer", &backdrop);
  auto* offer = engine.createObject("SpecialOffer").addComponent<SpecialOffer>();
  offer->halloweenOffer = &panel;

  engine.setTimeScale(0);  // the map's booster buttons may have stopped the game time
  offer->CloseOffer(&panel);
  offer->CloseOffer(&panel);  // a second tap restarts the motion
  EXPECT_TRUE(GameConstants::isPromoShown);
  engine.advance(0.6);
  EXPECT_TRUE(panel.activeSelf());  // 0.7 s of motion
  engine.advance(0.2);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(backdrop.activeSelf());
  EXPECT_TRUE(hut.activeSelf());
  engine.advance(1);
  EXPECT_EQ(level->taps, 1);  // the key level opened once
  engine.setTimeScale(1);
  GameConstants::isPromoShown = false;
}

TEST(LevelAndUpgradeManager, ShowsTheLevelsHandsOffersOnAndDeliversCupcakes) {
  Engine engine;
  auto* hub = engine.createObject("Hub").addComponent<LevelAndUpgradeManager>();
  auto* screen = engine.createObject("Screen").addComponent<UpgradesAndLevelUI>();
  hub->upgradesAndLevelUI = screen;
  auto* map = engine.createObject("LevelManager").addComponent<LevelManager>();
  hub->levelManager = map;
  std::vector<RecordingLevel*> buttons;
  for (int i = 0; i < 3; ++i) {
    auto* b = engine.createObject("Level " + std::to_string(i + 1)).addComponent<RecordingLevel>();
    b->levelManager = map;
    map->level.emplace_back(b);
    buttons.push_back(b);
  }
  platform::prefs().setInt(GameConstants::levelNumber, 2);
  engine.runFrame();  // every start: the hub shows the levels
  for (auto* b : buttons) EXPECT_EQ(b->refreshes, (std::vector<int>{2})) << b->name();

  // An offer's tap opens the map screen's dialog for it.
  GameObject& offerObject = engine.createObject("Offer");
  auto* offer = offerObject.addComponent<UpgradeItems>();
  offer->isUnlocked = false;
  offer->unlockLevelNumber = 12;
  auto* info = engine.createObject("InfoText").addComponent<platform::Text>();
  screen->infoDialogueText = info;
  services::LevelAndUpgradeManager::get().clickOnItemForUpgrade(offer);
  EXPECT_EQ(screen->upgradeItemForRequest.get(), offer);
  EXPECT_EQ(info->text(), "Unlocks at Level 12");

  // The cupcake maker's batch at once.
  auto* maker = engine.createObject("Maker").addComponent<CupCakeHandler>();
  GameObject& ready = engine.createObject("Ready");
  ready.setActive(false);
  maker->cupCakeAppear = &ready;
  hub->cupCakeHandler = maker;
  hub->makeAppearCupCakes();
  EXPECT_TRUE(ready.activeSelf());

  // Every scene change goes through the loading scene with the scene to load kept.
  bool loaded = false;
  engine.registerScene("LoadingScene", [&](Engine&) { loaded = true; });
  hub->loadScene("Table 1");
  EXPECT_EQ(GameConstants::sceneName, "Table 1");
  engine.runFrame();
  EXPECT_TRUE(loaded);
  GameConstants::sceneName.clear();
}
