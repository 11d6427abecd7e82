// The map screen's messages and displays, and the small stored values of the progression classes:
// the information dialog's texts, the key information, the target screen's texts, the achievement
// counters that add on write, the ticket lines of the give-up warning, the free-gem offer's bar
// and countdown, the gift boxes, the play button and the event map's entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/level_manager.h"
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/achievment_and_mission_handler.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/gift.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/ticket_manager.h"
#include "progression/upgrades_and_level_ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;
using C = GameConstants;

namespace {

void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}
int stored(std::string_view key) {
  return platform::prefs().getInt(key, -1);
}

class MapScreen : public ::testing::Test {
 protected:
  Engine engine;
  GameEconomy* economy = nullptr;
  UpgradesAndLevelUI* screen = nullptr;
  GameObject* dialogs = nullptr;
  GameObject* info = nullptr;
  GameObject* energyButton = nullptr;
  GameObject* hut = nullptr;
  Text* infoText = nullptr;

  void SetUp() override {
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    GameObject& canvas = engine.createObject("Canvas");
    screen = canvas.addComponent<UpgradesAndLevelUI>();
    dialogs = &engine.createObject("Dialogs", &canvas);
    info = &engine.createObject("Info", dialogs);
    energyButton = &engine.createObject("GetEnergy", info);
    infoText = engine.createObject("Text", info).addComponent<Text>();
    hut = &engine.createObject("Hut", &canvas);
    for (GameObject* o : {dialogs, info, energyButton}) o->setActive(false);
    screen->infoDialogue = info;
    screen->infoDialogueText = infoText;
    screen->getEnergyButton = energyButton;
    screen->uiHut = hut;
  }

  services::UpgradesAndLevelUI& map() { return services::UpgradesAndLevelUI::get(); }
};

}  // namespace

TEST_F(MapScreen, TheInformationDialogSaysWhyALevelCannotOpen) {
  store(C::keyValue, 7);
  store(std::string(C::eventLettersValue) + std::string(C::events), 3);
  struct Case {
    std::function<void()> call;
    std::string text;
    bool energyButtonShown;
  };
  const Case cases[] = {
      {[&] { map().ShowWhyLevelCantOpen(12, true); },
       "You need 12 keys to play this level, You've 7 keys, Play the previous levels to find the "
       "remaining keys!!!",
       false},
      {[&] { map().ShowWhyLevelCantOpen(8, false); },
       "You need 8 keys to play this level, You've 3 keys, Play the previous levels to find the "
       "remaining keys!!!",
       false},
      {[&] { map().ShowWhyLevelCantOpenAssetBundle(); }, "Asset Downloading Required", false},
      {[&] { map().showEnergyLowMsg(); },
       "You don't have enough energy to play this level, Get some energy!!!", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    energyButton->setActive(false);
    info->setActive(false);
    dialogs->setActive(false);
    c.call();
    EXPECT_EQ(infoText->text(), c.text);
    EXPECT_TRUE(info->activeSelf());
    EXPECT_TRUE(dialogs->activeSelf());
    EXPECT_EQ(energyButton->activeSelf(), c.energyButtonShown);
  }
  // The base close, then the top bar comes back.
  hut->setActive(false);
  screen->clickOnCrossOfDialogues(info);
  EXPECT_TRUE(hut->activeSelf());
  engine.advance(0.5);
  EXPECT_FALSE(info->activeSelf());
  EXPECT_FALSE(dialogs->activeSelf());
}

TEST_F(MapScreen, TheNoJobDialogOpensOverAHiddenTopBar) {
  GameObject& noJob = engine.createObject("NoJob", dialogs);
  noJob.setActive(false);
  screen->noJobAvaiableDialogue = &noJob;
  map().showNoJobAvailableDialogue();
  EXPECT_TRUE(screen->nojobavailibleshown);
  EXPECT_TRUE(noJob.activeSelf());
  EXPECT_FALSE(hut->activeSelf());
}

TEST_F(MapScreen, KeysHeldAndKeysNeededForTheNextGift) {
  struct Case {
    int done, needed;
  };
  const Case cases[] = {{0, 10},    {9, 10},    {10, 20},   {199, 200}, {200, 210}, {209, 210},
                        {210, 215}, {214, 215}, {215, 230}, {254, 255}, {255, 270}, {300, 300},
                        {309, 300}, {310, 320}, {320, 330}, {500, 330}};
  for (const Case& c : cases)
    EXPECT_EQ(UpgradesAndLevelUI::requiredKeysFor(c.done), c.needed) << c.done;

  Text* needed = engine.createObject("Needed").addComponent<Text>();
  Text* held = engine.createObject("Held").addComponent<Text>();
  screen->requiredKeysTextForGiftInfo = needed;
  screen->totalKeysForGiftInfol = held;
  std::vector<Text*> eateries;
  for (int i = 0; i < 2; ++i) {
    eateries.push_back(engine.createObject("Eatery").addComponent<Text>());
    screen->newEateryText.emplace_back(eateries.back());
  }
  store(C::levelNumber, 214);
  store(C::keyValue, 190);
  map().UpdateKeyInformation();
  EXPECT_EQ(needed->text(), "215");
  EXPECT_EQ(held->text(), "190");
  map().updateKeys();
  for (Text* t : eateries) EXPECT_EQ(t->text(), "190");

  // On the event map: event levels and letters, never more than 30 needed.
  auto* hub = engine.createObject("Hub").addComponent<LevelAndUpgradeManager>();
  auto* levels = engine.createObject("Levels").addComponent<LevelManager>();
  levels->eventLevels.emplace_back(engine.createObject("1").addComponent<EventLevel>());
  hub->levelManager = levels;
  screen->levelAndUpgradeManager = hub;
  store(std::string(C::eventLettersValue) + std::string(C::events), 14);
  for (auto [done, need] : {std::pair{9, 10}, {10, 20}, {19, 20}, {20, 30}, {29, 30}, {30, 30}}) {
    store(std::string(C::levelNumber) + std::string(C::events), done);
    map().UpdateKeyInformation();
    EXPECT_EQ(needed->text(), std::to_string(need)) << done;
    EXPECT_EQ(held->text(), "14");
  }
}

TEST_F(MapScreen, TheTargetScreenTellsTheLevelsTask) {
  GameObject& box = engine.createObject("TargetParent", &engine.createObject("Screens"));
  GameObject& target = engine.createObject("Target", &box);
  box.setActive(false);
  target.setActive(false);
  screen->targetScreen = &target;
  screen->textForLevelNumber = engine.createObject("Level", &target).addComponent<Text>();
  screen->notificationText = engine.createObject("Sentence", &target).addComponent<Text>();
  screen->targetText = engine.createObject("Number", &target).addComponent<Text>();
  screen->targetImage = engine.createObject("Icon", &target).addComponent<Image>();
  screen->sideTarget = engine.createObject("Side", &target).addComponent<Image>();
  GameObject& clock = engine.createObject("Clock", &target);
  screen->timer = &clock;
  screen->targetedIcons = {"coins", "dishes", "likes"};
  screen->sideTargetImages = {"", "angry", "burn", "bin"};
  for (int i = 0; i < 3; ++i) {
    GameObject& star = engine.createObject("Star", &target);
    engine.createObject("Lit", &star);
    screen->levelCounterStars.emplace_back(&star);
  }

  struct Case {
    int coins, dishes, likes, time, side, job;
    std::string sentence, icon, number;
    bool clockShown;
  };
  const Case cases[] = {
      {150, 0, 0, 90, 2, 1, "Earn 150 coins in 90 seconds, No Item should BURN!", "coins", "150",
       true},
      {0, 12, 0, 0, 0, 0, "Serve 12 dishes.", "dishes", "12", false},
      {0, 0, 5, 60, 0, 2, "Get 5 thumbs up in 60 seconds, ", "likes", "5", true},
      {0, 9, 4, 0, 1, 0, "Serve 9 dishes.No Customer should get ANGRY!", "dishes", "9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    economy->levelNumber = 12;
    economy->subLevelNumber = c.job;
    economy->targetCoins = c.coins;
    economy->targetDishes = c.dishes;
    economy->targetThumbsUp = c.likes;
    economy->targetTime = c.time;
    economy->sideTarget = c.side;
    hut->setActive(true);
    map().showTargetScreen();
    EXPECT_TRUE(box.activeSelf());
    EXPECT_TRUE(target.activeSelf());
    EXPECT_FALSE(hut->activeSelf());
    EXPECT_EQ(screen->notificationText->text(), c.sentence);
    EXPECT_EQ(screen->textForLevelNumber->text(), "LEVEL 12-" + std::to_string(c.job + 1));
    EXPECT_EQ(screen->targetImage->sprite(), c.icon);
    EXPECT_EQ(screen->targetText->text(), c.number);
    EXPECT_EQ(clock.activeSelf(), c.clockShown);
    EXPECT_EQ(screen->sideTarget->gameObject()->activeSelf(), c.side >= 1);
    if (c.side >= 1) {
      EXPECT_EQ(screen->sideTarget->sprite(), screen->sideTargetImages[size_t(c.side)]);
    }
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(screen->levelCounterStars[size_t(s)]->child(0)->activeSelf(), s <= c.job) << s;
  }

  engine.setTimeScale(0);  // the screen runs on real time
  screen->hideTargetScreen();
  EXPECT_TRUE(hut->activeSelf());
  EXPECT_TRUE(target.activeSelf());
  engine.advance(0.25);
  EXPECT_FALSE(target.activeSelf());
  engine.setTimeScale(1);
}

TEST_F(MapScreen, ThePlayButtonLoadsTheLevelsRestaurantThroughTheLoadingScene) {
  std::string built;
  engine.registerScene("LoadingScene", [&](Engine&) { built = "LoadingScene"; });
  platform::clearLogHistory();
  screen->clickOnPlayButtonOfTargetScreen();  // nothing chosen yet
  EXPECT_TRUE(platform::logContains("no scene to load"));
  engine.runFrame();
  EXPECT_EQ(built, "");

  map().setSceneNameToLoad("Table 3");
  screen->clickOnPlayButtonOfTargetScreen();
  EXPECT_EQ(C::sceneName, "Table 3");
  engine.runFrame();
  EXPECT_EQ(built, "LoadingScene");
  C::sceneName.clear();
}

TEST_F(MapScreen, TheEventMapOpensAfterFifteenLevelsWithItsContentHere) {
  std::string built;
  engine.registerScene("LoadingScene", [&](Engine&) { built = "LoadingScene"; });
  store(C::levelNumber, 14);
  screen->LoadEventMap();
  EXPECT_EQ(infoText->text(), "Complete 15 Levels to Unlock Event");
  EXPECT_TRUE(info->activeSelf());

  store(C::levelNumber, 15);
  engine.setOnline(false);
  screen->LoadEventMap();
  ASSERT_FALSE(engine.toasts().empty());
  EXPECT_EQ(engine.toasts().back().text, "Please connect to internet for download new content: ");
  engine.setOnline(true);

  store("EventAssetDownLoaded", 1);
  screen->LoadEventMap();
  EXPECT_EQ(C::sceneName, "EventMap");
  EXPECT_EQ(platform::prefs().getString("PreviousScene", "none"), engine.activeSceneName());
  engine.runFrame();
  EXPECT_EQ(built, "LoadingScene");
  C::sceneName.clear();
}

TEST(AchievmentAndMissionHandler, CountersReadTheirKeysAndAddOnWrite) {
  Engine engine;
  auto* handler = engine.createObject("Achievements").addComponent<AchievmentAndMissionHandler>();
  struct Case {
    std::string_view key;
    int (services::AchievmentAndMissionHandler::*get)() const;
    void (services::AchievmentAndMissionHandler::*set)(int);
  };
  const Case cases[] = {
      {"Hot Summer/Cold Winter", &services::AchievmentAndMissionHandler::getHOT_SUMMER_COLD_WINTER,
       &services::AchievmentAndMissionHandler::setHOT_SUMMER_COLD_WINTER},
      {"Out of Coins", &services::AchievmentAndMissionHandler::getOUT_OF_COINS,
       &services::AchievmentAndMissionHandler::setOUT_OF_COINS},
  };
  auto& counters = services::AchievmentAndMissionHandler::get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ((counters.*c.get)(), 0);  // never written
    (counters.*c.set)(1);
    (counters.*c.set)(1);
    EXPECT_EQ(platform::prefs().getInt(c.key, -1), 2);
    (counters.*c.set)(5);
    EXPECT_EQ((counters.*c.get)(), 7);
    platform::prefs().setInt(c.key, 40);  // written elsewhere: read afresh
    EXPECT_EQ((counters.*c.get)(), 40);
  }
  EXPECT_EQ(handler->HOT_SUMMER_COLD_WINTER.get(), 40);
  EXPECT_EQ(handler->OUT_OF_COINS.get(), 40);
}

TEST(TicketManager, TheGiveUpWarningShowsTheTicketsOnlyWhileTheEventRuns) {
  Engine engine;
  auto* tickets = engine.createObject("Tickets").addComponent<TicketManager>();
  Text* count = engine.createObject("Count").addComponent<Text>("old");
  Text* warning = engine.createObject("Warning").addComponent<Text>("old");
  tickets->no_Tickets_Collected.emplace_back(count);
  tickets->warningLossTxt.emplace_back(warning);
  tickets->_noTicketsCollected = 4;

  GameConstants::isEventActivated = false;
  services::TicketManager::get().DisplayCollectedtickets();
  EXPECT_EQ(count->text(), "old");
  EXPECT_EQ(warning->text(), "old");

  GameConstants::isEventActivated = true;
  services::TicketManager::get().DisplayCollectedtickets();
  EXPECT_EQ(count->text(), "-4");
  EXPECT_EQ(warning->text(),
            "You collected enough tickets to claim your reward. Are you sure you want to lose them "
            "by giving up now?");
  GameConstants::isEventActivated = false;
}

namespace {

class PanelScreen : public UI {
 public:
  int closes = 0;
  void OnClickCrossOfFreeGemPanel() override {
    ++closes;
    UI::OnClickCrossOfFreeGemPanel();
  }
};

}  // namespace

TEST(FreeGemRewardHandler, TheBarFillsOnRealTimeAndClosesTheOfferWhenFull) {
  Engine engine;
  auto* screen = engine.createObject("Screen").addComponent<PanelScreen>();
  auto* handler = engine.createObject("FreeGems").addComponent<FreeGemRewardHandler>();
  handler->ui = screen;
  handler->fillingBar = engine.createObject("Bar").addComponent<Image>();
  handler->timer = engine.createObject("Number").addComponent<Text>();

  services::FreeGemRewardHandler::get().StartLoadingBarFilling();
  EXPECT_EQ(handler->fillingBar->fillAmount(), 0);
  EXPECT_EQ(handler->timer->text(), "6");
  engine.advance(2.05);
  EXPECT_EQ(handler->timer->text(), "4");
  EXPECT_GT(handler->fillingBar->fillAmount(), 0.3f);
  EXPECT_LT(handler->fillingBar->fillAmount(), 1.0f);

  // The game stops: the countdown waits, the bar does not.
  engine.setTimeScale(0);
  engine.advance(2);
  EXPECT_EQ(handler->timer->text(), "4");
  EXPECT_EQ(screen->closes, 0);
  engine.advance(1.1);
  EXPECT_EQ(screen->closes, 1);
  engine.advance(0.5);  // the panel's close reset the handler
  EXPECT_EQ(handler->fillingBar->fillAmount(), 0);
  EXPECT_EQ(handler->timer->text(), "6");
  engine.setTimeScale(1);
  engine.advance(3);
  EXPECT_EQ(handler->timer->text(), "6");  // the countdown stopped with the reset
  EXPECT_EQ(screen->closes, 1);
}

TEST(FreeGemRewardHandler, AnOfferOpenedAgainCountsDownOnce) {
  Engine engine;
  auto* screen = engine.createObject("Screen").addComponent<PanelScreen>();
  auto* handler = engine.createObject("FreeGems").addComponent<FreeGemRewardHandler>();
  handler->ui = screen;
  handler->fillingBar = engine.createObject("Bar").addComponent<Image>();
  handler->timer = engine.createObject("Number").addComponent<Text>();
  handler->StartLoadingBarFilling();
  engine.advance(1.55);
  handler->RsetData();  // closed by its cross
  handler->StartLoadingBarFilling();
  engine.advance(3.05);
  EXPECT_EQ(handler->timer->text(), "3");
  engine.advance(2);
  EXPECT_EQ(screen->closes, 1);  // only the second opening's bar closed it
}

namespace {

class RecordingLevel : public Level {
 public:
  std::vector<int> refreshes;
  void playAnimations(int levelValue) override { refreshes.push_back(levelValue); }
};

struct GiftScene {
  Engine engine;
  Gift* gift = nullptr;
  std::vector<RecordingLevel*> buttons;
  std::vector<GameObject*> places;

  explicit GiftScene(int count) {
    GameObject& box = engine.createObject("Gift");
    box.addComponent<Image>("closed box");
    gift = box.addComponent<Gift>();
    gift->keysRequired = 12;
    gift->giftNumber = 2;
    gift->openGiftSprite = "open box";
    gift->keysText = engine.createObject("Keys").addComponent<Text>();
    for (int i = 0; i < count; ++i) {
      GameObject& b = engine.createObject("Level " + std::to_string(i));
      b.setActive(false);
      buttons.push_back(b.addComponent<RecordingLevel>());
      gift->levels.emplace_back(buttons.back());
      places.push_back(&engine.createObject("Place"));
      places.back()->setPosition({float(50 * i), 300});
      gift->levelPositions.emplace_back(places.back());
    }
  }
};

}  // namespace

TEST(Gift, ABoxOpensOnceWithEnoughKeysAndReleasesItsLevels) {
  GiftScene s(3);
  s.gift->updateGiftStatus(11, 30);
  EXPECT_EQ(s.gift->keysText->text(), "11/12");
  EXPECT_TRUE(s.gift->gameObject()->activeSelf());
  EXPECT_FALSE(s.buttons[0]->gameObject()->activeSelf());

  s.gift->updateGiftStatus(12, 30);  // exactly enough
  EXPECT_EQ(stored("isThisGiftWithNmaeOpen2"), 1);
  EXPECT_EQ(s.gift->gameObject()->getComponent<Image>()->sprite(), "open box");
  EXPECT_TRUE(s.buttons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(s.buttons[1]->gameObject()->activeSelf());
  s.engine.advance(0.55);
  EXPECT_TRUE(s.buttons[0]->isGiftOpened);
  EXPECT_EQ(s.buttons[0]->refreshes, (std::vector<int>{30}));
  EXPECT_EQ(s.buttons[0]->gameObject()->position(), s.places[0]->position());
  EXPECT_FALSE(s.buttons[2]->isGiftOpened);
  s.engine.advance(1.0);  // three buttons take 1.5 s
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(s.buttons[i]->isGiftOpened) << i;
    EXPECT_EQ(s.buttons[i]->gameObject()->position(), s.places[i]->position());
  }
  EXPECT_FALSE(s.gift->gameObject()->activeSelf());
}

TEST(Gift, ABoxOpenedBeforeShowsItsLevelsInPlaceAtOnce) {
  GiftScene s(2);
  store("isThisGiftWithNmaeOpen2", 1);
  s.gift->updateGiftStatus(40, 31);
  EXPECT_FALSE(s.gift->gameObject()->activeSelf());
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(s.buttons[i]->gameObject()->activeSelf());
    EXPECT_TRUE(s.buttons[i]->isGiftOpened);
    EXPECT_EQ(s.buttons[i]->refreshes, (std::vector<int>{31}));
    EXPECT_EQ(s.buttons[i]->gameObject()->position(), s.places[i]->position());
  }
  EXPECT_EQ(s.gift->gameObject()->getComponent<Image>()->sprite(), "closed box");  // no opening
}
