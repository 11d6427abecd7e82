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
#include "kitchen/tutorial.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/achievment_and_mission_handler.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/gift.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/ticket_manager.h"
#include "progression/upgrade_items_manager.h"
#include "progression/upgrades_and_level_ui.h"
#include "tests/progression/map_fakes.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;
using C = GameConstants;

namespace {

// Writes straight to the platform preferences that the tested classes read, so a test can set up a
// player's progress without playing through it.
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}
// Answers -1 for a key that was never written, which keeps a missing value apart from a stored 0.
// A test that expects 0 or 1 therefore also proves that the key exists.
int stored(std::string_view key) {
  return platform::prefs().getInt(key, -1);
}

// Builds by hand the few objects the map screen needs for its information dialog and top bar,
// instead of loading the whole map scene. The objects belong to the engine and the pointers here
// are plain views of them, so they are good only while this fixture's engine lives. Tests add
// further objects and assign them to the screen's fields before the call that uses them.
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
    // The dialogs start hidden, so a test that later finds one active knows that the screen opened
    // it. The information object and its parent are separate switches: a dialog is on view only
    // when both are active.
    for (GameObject* o : {dialogs, info, energyButton}) o->setActive(false);
    screen->infoDialogue = info;
    screen->infoDialogueText = infoText;
    screen->getEnergyButton = energyButton;
    screen->uiHut = hut;
  }

  // Reaches the screen the way other classes do, through the service interface. The answer is the
  // same component as `screen`, which the tests use for the button handlers and the public fields.
  services::UpgradesAndLevelUI& map() { return services::UpgradesAndLevelUI::get(); }
};

}  // namespace

TEST_F(MapScreen, TheInformationDialogSaysWhyALevelCannotOpen) {
  // The keys and the event letters get different counts, so the dialog's text shows which one was
  // read: passing true must quote the 7 keys, passing false the 3 letters.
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
       "You need 8 keys to open new World, You've 3 keys, Play the previous levels to find the "
       "remaining keys!!!",
       false},
      {[&] { screen->clickOnCupCakeMaker(); }, "Unlocks at Level 12!", false},
      {[&] { map().ShowWhyLevelCantOpenAssetBundle(); }, "Asset Downloading Required", false},
      {[&] { map().showEnergyLowMsg(); },
       "You don't have enough energy to play this level, Get some energy!!!", true},
  };
  // Everything is hidden again before each call, because the dialog is shared and would otherwise
  // still be open from the row before. The energy button must come up for the energy message and
  // stay hidden for the other rows.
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
  // The top bar is back within the call itself, while the dialog and its parent are looked at half
  // a second later, once the closing has had time to run.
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
  // The flag is set along with the dialog, so both have to change together for this call. The
  // dialog's two ways out are tested separately, with the OK button and the cross.
  EXPECT_TRUE(screen->nojobavailibleshown);
  EXPECT_TRUE(noJob.activeSelf());
  EXPECT_FALSE(hut->activeSelf());
}

TEST_F(MapScreen, KeysHeldAndKeysNeededForTheNextGift) {
  struct Case {
    int done, needed;
  };
  // Pairs of levels done and keys asked, placed on both sides of the steps. The early steps are
  // tens, so 9 asks for 10 and 10 already asks for 20. Later they are uneven: 214 asks for 215,
  // but 215 jumps to 230 and 254 to 255. Far past the last step the answer stays at 330, as 500
  // shows.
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
  // Two labels, so that an update which wrote just the first of the list would be noticed.
  for (int i = 0; i < 2; ++i) {
    eateries.push_back(engine.createObject("Eatery").addComponent<Text>());
    screen->newEateryText.emplace_back(eateries.back());
  }
  // 214 levels done lead to 215 keys needed by the table above, while 190 is simply the stored key
  // count. With the two so far apart, swapped labels could not pass.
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
  // The level manager now holds an event level and no ordinary ones, which is what makes the
  // screen work as the event map. Before this the screen had no hub at all and counted ordinary
  // levels and keys.
  levels->eventLevels.emplace_back(engine.createObject("1").addComponent<EventLevel>());
  hub->levelManager = levels;
  screen->levelAndUpgradeManager = hub;
  // The key count stored above is still 190, so a held text of 14 can come from the letters alone.
  store(std::string(C::eventLettersValue) + std::string(C::events), 14);
  // The steps are tens again: 9 done needs 10 and 10 done needs 20. The last pair is the upper
  // limit, since 30 done would ask for 40 if the tens went on, and it must stay at 30.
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
  // The target screen's parent is hidden as well, so opening has to activate both. With just the
  // inner object active, nothing would be on view.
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
  // Indexed by the side target's number. Slot 0 is an unused blank because side target 0 means
  // there is none, so number 2 picks "burn" without any shift.
  screen->sideTargetImages = {"", "angry", "burn", "bin"};
  // The lit picture of a star is its first child, and the screen switches that child rather than
  // the star itself. A star built without a child would break the check on child 0 below.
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
  // The sentence is the goal, then the time, then the side target, joined without extra spaces.
  // With time it runs on as "in 60 seconds, ", which leaves a trailing comma and space when no
  // side target follows. Without time the goal ends in a full stop, and the side sentence follows
  // directly. In the last row both dishes and likes are set, and the dishes win for the sentence,
  // the icon and the number.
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
    // Opening the target screen hides the top bar, so it has to be put back for the next row to
    // see it being hidden.
    hut->setActive(true);
    map().showTargetScreen();
    EXPECT_TRUE(box.activeSelf());
    EXPECT_TRUE(target.activeSelf());
    EXPECT_FALSE(hut->activeSelf());
    EXPECT_EQ(screen->notificationText->text(), c.sentence);
    // Jobs count from 0 in the data and from 1 on the screen: job 1 of level 12 reads "LEVEL
    // 12-2".
    EXPECT_EQ(screen->textForLevelNumber->text(), "LEVEL 12-" + std::to_string(c.job + 1));
    EXPECT_EQ(screen->targetImage->sprite(), c.icon);
    EXPECT_EQ(screen->targetText->text(), c.number);
    EXPECT_EQ(clock.activeSelf(), c.clockShown);
    EXPECT_EQ(screen->sideTarget->gameObject()->activeSelf(), c.side >= 1);
    if (c.side >= 1) {
      EXPECT_EQ(screen->sideTarget->sprite(), screen->sideTargetImages[size_t(c.side)]);
    }
    // The stars light up to and including the current job, so job 0 lights one star and job 2
    // lights three.
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(screen->levelCounterStars[size_t(s)]->child(0)->activeSelf(), s <= c.job) << s;
  }

  engine.setTimeScale(0);  // the screen runs on real time
  // The top bar returns at once, but the target screen stays active while it closes and is gone
  // within a quarter of a second, even though game time stands still.
  screen->hideTargetScreen();
  EXPECT_TRUE(hut->activeSelf());
  EXPECT_TRUE(target.activeSelf());
  engine.advance(0.25);
  EXPECT_FALSE(target.activeSelf());
  engine.setTimeScale(1);
}

TEST_F(MapScreen, ThePlayButtonLoadsTheLevelsRestaurantThroughTheLoadingScene) {
  std::string built;
  // Records when the loading scene is really built. The tap only asks for the change and the scene
  // is built in a later frame, so the tests run one before they look at this text.
  engine.registerScene("LoadingScene", [&](Engine&) { built = "LoadingScene"; });
  // Older lines are dropped first, so the message found below must come from this tap.
  platform::clearLogHistory();
  screen->clickOnPlayButtonOfTargetScreen();  // nothing chosen yet
  EXPECT_TRUE(platform::logContains("no scene to load"));
  engine.runFrame();
  EXPECT_EQ(built, "");

  map().setSceneNameToLoad("Table 3");
  screen->clickOnPlayButtonOfTargetScreen();
  // The chosen restaurant is handed over in this static field while the scene that opens is the
  // loading scene, so the two names differ on purpose.
  EXPECT_EQ(C::sceneName, "Table 3");
  engine.runFrame();
  EXPECT_EQ(built, "LoadingScene");
  // The field is static and outlives the engine. Left filled, it would reach later tests, one of
  // which expects it to be empty while a download runs.
  C::sceneName.clear();
}

TEST_F(MapScreen, TheEventMapOpensAfterFifteenLevelsWithItsContentHere) {
  std::string built;
  engine.registerScene("LoadingScene", [&](Engine&) { built = "LoadingScene"; });
  // One level short of the limit. The level check answers with the dialog, and the connection and
  // the content matter only once it has passed.
  store(C::levelNumber, 14);
  screen->LoadEventMap();
  EXPECT_EQ(infoText->text(), "Complete 15 Levels to Unlock Event");
  EXPECT_TRUE(info->activeSelf());

  store(C::levelNumber, 15);
  // With 15 levels done but no content stored, the next hurdle is the connection. Offline the
  // player gets a toast instead of the dialog.
  engine.setOnline(false);
  screen->LoadEventMap();
  ASSERT_FALSE(engine.toasts().empty());
  EXPECT_EQ(engine.toasts().back().text, "Please connect to internet for download new content: ");
  engine.setOnline(true);

  store("EventAssetDownLoaded", 1);
  screen->LoadEventMap();
  EXPECT_EQ(C::sceneName, "EventMap");
  // The scene being left is stored before the change, so that the event map's back button knows
  // where to return to.
  EXPECT_EQ(platform::prefs().getString("PreviousScene", "none"), engine.activeSceneName());
  engine.runFrame();
  EXPECT_EQ(built, "LoadingScene");
  C::sceneName.clear();
}

namespace {

// Stands in for the remote settings while it is in scope: the constructor installs it as the
// service and the destructor takes it out again. The fields can be changed in the middle of a
// test, and the getters answer with the new values from the next call on.
struct RemoteSettings final : services::Preferences {
  int fromLevel = 2, every = 2;
  bool eventAd = true;
  RemoteSettings() { install(this); }
  ~RemoteSettings() override { uninstall(this); }
  bool getShow_exit_interstitial() const override { return false; }
  int getLvl_play_interstitial() const override { return fromLevel; }
  int getLvl_play_interstitial_counter() const override { return every; }
  bool getCan_show_event_play_interstitail() const override { return eventAd; }
};

// Takes the place of the content download service and notes what was asked of it without loading
// anything. Like the settings above it installs itself for its own lifetime, so it must be created
// before the first tap that could ask for a download.
struct RecordingDownloads final : services::AddressableManager {
  bool running = false, fromEventButton = false, fromDownloadButton = false;
  int eventDownloads = 0;
  std::vector<std::string> requested;
  platform::Ref<GameObject> button;
  platform::Ref<Image> bar;
  RecordingDownloads() { install(this); }
  ~RecordingDownloads() override { uninstall(this); }
  // Records the scene but leaves `running` alone. When a second restaurant tap is refused, the
  // refusal therefore does not come from getDownloadInProgress.
  void callforDownLoads(bool, const std::string& scene) override { requested.push_back(scene); }
  bool getDownloadTargetReach_Btn() const override { return false; }
  void setDownloadTargetReach_Btn(bool) override {}
  void setProgressBarImage(platform::Ref<Image> image) override { bar = image; }
  bool getDownloadInProgress() const override { return running; }
  void setDownloadFromEventBtn(bool on) override { fromEventButton = on; }
  // Turns `running` on and nothing here turns it off again, so from the first event download on
  // the service reports one in progress for the rest of the test.
  void DownloadAssets_Of_Event() override {
    ++eventDownloads;
    running = true;
  }
  bool getDownloadFromAsset_Btn() const override { return fromDownloadButton; }
  void setDownloadFromAsset_Btn(bool on) override { fromDownloadButton = on; }
  void setDownLoadBtnRef(platform::Ref<GameObject> b) override { button = b; }
};

class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> sent;
  // Keeps the step's id instead of playing the step, so a test can check which step was started
  // and how often.
  void sendIDForTutorial(const std::string& id) override { sent.push_back(id); }
};

class ChosenLevel : public Level {
 public:
  int taps = 0;
  // Counts the choice without doing what a real level button does, so the test sees that the level
  // was chosen and nothing else opens.
  void selectLevel() override { ++taps; }
};

// The target screen with its play and upgrade buttons, job rewards, a hub and an offer list with
// one offer of restaurant 0 that is not complete.
class TargetScreen : public MapScreen {
 protected:
  LevelAndUpgradeManager* hub = nullptr;
  UpgradeItems* offer = nullptr;
  GameObject* upgrade = nullptr;
  GameObject* play = nullptr;
  GameObject* besideUpgrade = nullptr;
  GameObject* middle = nullptr;
  std::vector<GameObject*> keys, gems;

  void SetUp() override {
    // The base set-up must run first, because the screen and the economy used below are created
    // there.
    MapScreen::SetUp();
    hub = engine.createObject("Hub").addComponent<LevelAndUpgradeManager>();
    screen->levelAndUpgradeManager = hub;
    auto* offers = engine.createObject("Offers").addComponent<UpgradeItemsManager>();
    hub->upgradeItemsManager = offers;
    offer = engine.createObject("Offer").addComponent<UpgradeItems>();
    offer->tableNumber = 0;
    offer->isUnlocked = true;
    offers->upgradeItems.emplace_back(offer);
    GameObject& box = engine.createObject("TargetBox", &engine.createObject("Screens"));
    GameObject& target = engine.createObject("Target", &box);
    screen->targetScreen = &target;
    upgrade = &engine.createObject("Upgrade", &target);
    upgrade->setActive(false);
    screen->upgradeButton = upgrade;
    play = &engine.createObject("Play", &target);
    screen->playButton = play;
    besideUpgrade = &engine.createObject("Beside", &target);
    // Moves this place away from the middle one, which keeps its position from creation. If both
    // stood on the same spot, the check on where the play button goes would pass either way.
    besideUpgrade->setPosition({150, 0, 0});
    screen->placeOfPlayButton = besideUpgrade;
    middle = &engine.createObject("Middle", &target);
    screen->placeOfPlayButtonmid = middle;
    for (int j = 0; j < 3; ++j) {
      keys.push_back(&engine.createObject("Key", &target));
      gems.push_back(&engine.createObject("Gems", &target));
      // The first child of the gems is a separate switch that the job rewards turn on and off
      // together with the gems.
      engine.createObject("Sparkle", gems.back());
      screen->keysOnLevelTarget.emplace_back(keys.back());
      screen->gemsOnLevelTarget.emplace_back(gems.back());
    }
    economy->targetCoins = 100;
  }

  // Puts the level and job straight into the economy and opens the screen, without a level button.
  // The job counts from 0.
  void openLevel(int level, int job = 0) {
    economy->levelNumber = level;
    economy->subLevelNumber = job;
    screen->showTargetScreen();
  }
};

}  // namespace

TEST_F(TargetScreen, ThePlayButtonCountsPlaysAndAsksForAnAdByTheRemoteRule) {
  RecordingAds ads;
  RemoteSettings remote;
  map().setSceneNameToLoad("Table 0");
  struct Play {
    int level, counterAfter, ads;
  };
  // Defaults 2 and 2: plays below level 2 count but never ask; from level 2 every second play.
  const Play defaults[] = {{1, 1, 0}, {1, 2, 0}, {2, 0, 1}, {2, 1, 1}, {5, 0, 2}};
  for (const Play& p : defaults) {
    SCOPED_TRACE(p.level);
    openLevel(p.level);
    screen->clickOnPlayButtonOfTargetScreen();
    EXPECT_EQ(stored("lvlCounter_burger"), p.counterAfter);
    EXPECT_EQ(ads.requests, p.ads);
    EXPECT_EQ(C::sceneName, "Table 0");
  }
  remote.fromLevel = 10;
  remote.every = 3;
  store("lvlCounter_burger", 0);
  // The total goes on from 2. Below level 10 the counter reaches the limit of 3 and still nothing
  // is asked. The first play of level 10 then asks at once and clears the counter, so plays
  // collected on lower levels do count.
  const Play fromTen[] = {{9, 1, 2}, {9, 2, 2}, {9, 3, 2}, {10, 0, 3}};
  for (const Play& p : fromTen) {
    SCOPED_TRACE(p.level);
    openLevel(p.level);
    screen->clickOnPlayButtonOfTargetScreen();
    EXPECT_EQ(stored("lvlCounter_burger"), p.counterAfter);
    EXPECT_EQ(ads.requests, p.ads);
  }
  C::sceneName.clear();
}

TEST_F(TargetScreen, TheUpgradeButtonAndItsHintShowByLevelAndWhatWasSeen) {
  GameObject& tutorialObject = engine.createObject("Tutorial");
  auto* tutorial = tutorialObject.addComponent<Tutorial>();
  GameObject& frame = engine.createObject("Frame", &tutorialObject);
  frame.addComponent<Image>();
  tutorial->bgForTutorial = &frame;
  GameObject& bar = engine.createObject("Bar", &tutorialObject);
  tutorial->dialogueBar = &bar;
  tutorial->textOfCharecter = engine.createObject("Text", &bar).addComponent<Text>();
  tutorial->objectsForTutorial.emplace_back(upgrade);
  upgrade->addComponent<Image>();

  struct Case {
    int level;
    bool upgradeTapped, hintSeenHere, complete;
    bool button, hint;
  };
  const Case cases[] = {
      {3, false, false, false, false, false},  // never before level 4
      {4, false, false, false, true, true},    // the upgrade button not tapped yet
      {4, false, true, false, true, true},     // ... on every level, seen or not
      {5, true, false, false, true, true},     // up to level 8 once per level
      {8, true, true, false, true, false},
      {9, true, false, false, true, false},  // from level 9 only until the first tap
      {9, false, true, false, true, true},
      {12, false, false, true, false, false},  // nothing left to upgrade
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    store(C::upgradeClickedToturial, c.upgradeTapped ? 1 : 0);
    store("isThisLEvelUpgradeClicked" + std::to_string(c.level), c.hintSeenHere ? 1 : 0);
    offer->isUpgradedComplete = c.complete;
    bar.setActive(false);
    // Set to the opposite of what the row expects, so the screen has to switch the button itself.
    // Without this, a button left over from the row before could pass unnoticed.
    upgrade->setActive(!c.button);
    openLevel(c.level);
    EXPECT_EQ(upgrade->activeSelf(), c.button);
    // Alone, the play button stands in the middle; with the upgrade button shown, it moves to the
    // place beside it.
    EXPECT_EQ(play->position(), c.button ? besideUpgrade->position() : middle->position());
    EXPECT_EQ(bar.activeSelf(), c.hint);
    if (c.hint) {
      EXPECT_EQ(tutorial->textOfCharecter->text(), "Tap on Upgrade Button");
      // Showing the hint marks this level as seen. The mark is kept per level, which is how levels
      // 5 to 8 can each show it once.
      EXPECT_EQ(stored("isThisLEvelUpgradeClicked" + std::to_string(c.level)), 1);
      EXPECT_FALSE(frame.activeSelf());
    }
  }
}

TEST_F(TargetScreen, TheJobWithTheKeyShowsItAndTheOthersTheirGems) {
  // The key's job number counts from 0 like the job itself, so 1 is the second job. That slot
  // shows the key and hides its gems, while the other two do the reverse.
  economy->keyNumber = 1;
  openLevel(6);
  for (size_t j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(keys[j]->activeSelf(), j == 1);
    EXPECT_EQ(gems[j]->activeSelf(), j != 1);
    EXPECT_EQ(gems[j]->child(0)->activeSelf(), j != 1);
  }
}

TEST_F(TargetScreen, BoosterStepsStartOnTheirLevelsOnceWhenTheScreenHasSettled) {
  GameObject& tutorialObject = engine.createObject("Tutorial");
  auto* tutorial = tutorialObject.addComponent<RecordingTutorial>();
  GameObject& bar = engine.createObject("Bar", &tutorialObject);
  GameObject& ok = engine.createObject("OK", &tutorialObject);
  GameObject& hand = engine.createObject("Hand", &tutorialObject);
  auto* handImage = hand.addComponent<Image>();
  tutorial->dialogueBar = &bar;
  tutorial->okBtn = &ok;
  tutorial->hand = &hand;
  struct Case {
    int level;
    std::string step;  // empty: none
    bool done, barShown;
  };
  // The last row is a level without a step, and the one before it a step already done. Autoserve
  // is the exception among the started steps: its id is sent, but the dialogue bar stays hidden.
  const Case cases[] = {
      {10, "noBurnBoosterTutorialForMap", false, true},
      {9, "instantCookBoosterTutorialForMap", false, true},
      {17, "noAngryBoosterTutorialForMap", false, true},
      {11, "doubleCoinBoosterTutorialForMap", false, true},
      {19, "autoServeBoosterTutorialForMap", false, false},
      {10, "", true, false},  // already shown
      {12, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    tutorial->sent.clear();
    bar.setActive(false);
    // The OK button and the hand are turned on before each level, so finding them off afterwards
    // proves that starting the step hid them.
    ok.setActive(true);
    handImage->setEnabled(true);
    // Just the level 10 step has its stored mark written here, because that is the one step tried
    // both before and after it was shown.
    store("noBurnBoosterTutorialForMap", c.done ? 1 : 0);
    openLevel(c.level);
    // Nothing may start at 0.3 seconds and the step must have started by 0.5. Opening has to
    // finish first, so a step sent in the same call as the opening would fail here.
    engine.advance(0.3);
    EXPECT_TRUE(tutorial->sent.empty());
    engine.advance(0.2);
    if (c.step.empty()) {
      EXPECT_TRUE(tutorial->sent.empty());
      continue;
    }
    EXPECT_EQ(tutorial->sent, std::vector<std::string>{c.step});
    EXPECT_FALSE(ok.activeSelf());
    EXPECT_FALSE(handImage->enabled());
    EXPECT_EQ(bar.activeSelf(), c.barShown);
  }
}

namespace {

// Hears the upgrade sound and the coin balance at that moment.
struct UpgradeSounds final : services::none_impl::SoundManager {
  // One entry for each sound, holding the balance at that moment. A sound played after paying
  // would record the reduced balance, for example 0 instead of 150, so the list checks the order
  // as well as the count.
  std::vector<int> coinsHeard;
  UpgradeSounds() { install(this); }
  ~UpgradeSounds() override { uninstall(this); }
  void upgradeItemSound(float) override {
    coinsHeard.push_back(platform::prefs().getInt(C::totalCoins, 0));
  }
};

class CountedOffer : public UpgradeItems {
 public:
  int bought = 0;
  // Leaves the base out and just counts, so the coins that disappear in the test are taken by the
  // screen and not by the offer.
  void upgradeClickedItem() override { ++bought; }
};

}  // namespace

// The buy button pays with coins only when the dialog found them enough on opening and they still
// are; otherwise the out-of-currency dialog takes over. The upgrade sound comes before each
// payment.
TEST_F(MapScreen, TheBuyButtonFollowsWhatTheDialogFoundAndNeverOverdraws) {
  UpgradeSounds sounds;
  GameObject& buy = engine.createObject("Upgrade", dialogs);
  GameObject& outOfCurrency = engine.createObject("OutOfCurrency", dialogs);
  screen->upgradeItemDialogue = &buy;
  screen->outOfCurrencyDialogue = &outOfCurrency;
  struct Case {
    int heldAtOpen, heldAtTap;
    bool paidWithCoins;
  };
  const Case cases[] = {
      {150, 150, true},   // enough, as the dialog said
      {100, 400, false},  // coins won while it was open: the gem dialog still comes first
      {200, 100, false},  // coins spent meanwhile: nothing is taken below zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldAtOpen);
    // A new offer for each row, so `bought` starts from 0 and cannot carry over a purchase from
    // the row before.
    auto* offer = engine.createObject("Offer").addComponent<CountedOffer>();
    offer->isUnlocked = true;
    offer->priceOfUpgrade = 150;
    for (GameObject* d : {dialogs, &buy, &outOfCurrency}) d->setActive(false);
    sounds.coinsHeard.clear();
    store(C::totalCoins, c.heldAtOpen);
    store(C::totalGems, 0);
    // This is the moment the dialog compares the coins held with the price of 150 and remembers
    // the result. The balance is changed only after that, which lets the finding and the facts
    // disagree.
    map().clickOnItemForUpgrade(offer);
    engine.advance(0.5);
    store(C::totalCoins, c.heldAtTap);
    map().clickOnBuyUpgradeButton();
    engine.advance(0.5);
    EXPECT_EQ(offer->bought, c.paidWithCoins ? 1 : 0);
    EXPECT_EQ(stored(C::totalCoins), c.paidWithCoins ? c.heldAtTap - 150 : c.heldAtTap);
    EXPECT_EQ(outOfCurrency.activeSelf(), !c.paidWithCoins);
    EXPECT_EQ(sounds.coinsHeard,
              c.paidWithCoins ? std::vector<int>{c.heldAtTap} : std::vector<int>{});
    if (c.paidWithCoins) continue;

    // The gem button reckons with the coins held now.
    map().clickOnBuyUpgradeFromOutOfCurrencyButton();
    // Works on the balance at the tap. In the second row 400 coins cover the price, so no gems are
    // needed; in the third row 100 coins are 50 short, and with no gems held the purchase cannot
    // go through.
    const int gemsNeeded = UpgradesAndLevelUI::RequiredGems(150, c.heldAtTap);
    if (gemsNeeded > 0) {
      EXPECT_EQ(offer->bought, 0);  // no gems held: the shop instead
      EXPECT_TRUE(sounds.coinsHeard.empty());
      continue;
    }
    // Reached by the row with 400 coins: the gem button then pays in coins alone, leaving 250, and
    // the sound is again heard before the payment, at 400.
    EXPECT_EQ(offer->bought, 1);
    EXPECT_EQ(stored(C::totalCoins), c.heldAtTap - 150);
    EXPECT_EQ(sounds.coinsHeard, std::vector<int>{c.heldAtTap});
  }
}

TEST_F(MapScreen, TheEndOfMapBoardOpensOnceAtExactlyItsLevelsAndKeys) {
  GameObject& board = engine.createObject("ComingUp", dialogs);
  board.setActive(false);
  screen->comingUpDialogue = &board;
  screen->parentDialoug = dialogs;
  struct Case {
    int levels, keys, shownBefore;
    bool opens;
  };
  // Both numbers must match exactly. 176 levels do not open the board, and neither do 174 keys.
  // The last row has the right numbers but the board was already shown once.
  const Case cases[] = {
      {175, 175, 0, true}, {175, 174, 0, false}, {176, 175, 0, false}, {175, 175, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + "/" + std::to_string(c.keys));
    store(C::levelNumber, c.levels);
    store(C::keyValue, c.keys);
    store("ISComingDialogueShown_20", c.shownBefore);
    board.setActive(false);
    info->setActive(true);  // another dialog is up: it closes for the board
    dialogs->setActive(true);
    // Called directly so that one screen can stand for several visits to the map. The stored mark
    // is reset by hand before each call.
    screen->start();
    EXPECT_EQ(board.activeSelf(), c.opens);
    EXPECT_EQ(info->activeSelf(), !c.opens);
    // Opening writes the mark and staying closed leaves it as it was, so a visit that comes too
    // early does not use up the one showing.
    EXPECT_EQ(stored("ISComingDialogueShown_20"), c.opens ? 1 : c.shownBefore);
  }
}

TEST_F(MapScreen, TheNoJobDialogsCrossOpensTheNextKeyLevelButItsOkDoesNot) {
  GameObject& noJob = engine.createObject("NoJob", dialogs);
  screen->noJobAvaiableDialogue = &noJob;
  auto* levels = engine.createObject("Levels").addComponent<LevelManager>();
  auto* next = engine.createObject("Level 1").addComponent<ChosenLevel>();
  levels->level.emplace_back(next);
  // This static field tells which level holds the next key. 0 leads to the first and only button
  // here, and it is set explicitly because a static value could come from elsewhere.
  LevelManager::levelNumberWithKey = 0;
  engine.runFrame();  // the level map starts

  map().showNoJobAvailableDialogue();
  screen->clickOnOkbuttonOfFindJob();
  EXPECT_TRUE(hut->activeSelf());
  // A full second is longer than the delay after which the cross opens the level below, so a
  // choice that was merely late would still be caught.
  engine.advance(1);
  EXPECT_FALSE(noJob.activeSelf());
  EXPECT_EQ(next->taps, 0);

  map().showNoJobAvailableDialogue();
  screen->clickOnCrossButtonOfDialogue(&noJob);
  EXPECT_TRUE(hut->activeSelf());
  // The cross chooses the level after a short wait, not in the call: nothing at 0.45 seconds and
  // exactly one choice by 0.55.
  engine.advance(0.45);
  EXPECT_EQ(next->taps, 0);
  engine.advance(0.1);
  EXPECT_EQ(next->taps, 1);
  EXPECT_FALSE(noJob.activeSelf());
}

TEST_F(MapScreen, TheComingUpBoardAnswersOnlyAtExactlyFortyLevels) {
  GameObject& board = engine.createObject("ComingUp", dialogs);
  screen->comingUpDialogue = &board;
  // The board compares for equality, so going one level past 40 closes the way again just as being
  // one short does.
  for (auto [levels, opens] : {std::pair{39, false}, {40, true}, {41, false}}) {
    board.setActive(false);
    store(C::levelNumber, levels);
    screen->clickOnComingUpBoard();
    EXPECT_EQ(board.activeSelf(), opens) << levels;
  }
}

TEST_F(MapScreen, GiftLabelsShowTheKeysStillMissing) {
  Text* needed = engine.createObject("Needed").addComponent<Text>();
  Text* held = engine.createObject("Held").addComponent<Text>();
  screen->requiredKeysTextForGiftInfo = needed;
  screen->totalKeysForGiftInfol = held;
  store(C::keyValue, 7);
  // The label shows the difference: 12 wanted and 7 held leave 5. When more keys are held than
  // wanted the difference would be negative, and the label stops at 0.
  screen->giftInformationsShow(12);
  EXPECT_EQ(needed->text(), "5");
  EXPECT_EQ(held->text(), "7");
  screen->giftInformationsShow(6);  // more than enough: none missing
  EXPECT_EQ(needed->text(), "0");
  // The letters are stored separately for each event, with the event's name at the end of the key.
  // The same two labels now show letters: 8 wanted and 3 held leave 5.
  platform::prefs().setString(C::selectedEventName, "Winter");
  store("LetterValueOfEventsWinter", 3);
  screen->letterGiftInformationsShow(8);
  EXPECT_EQ(needed->text(), "5");
  EXPECT_EQ(held->text(), "3");
}

TEST_F(MapScreen, TheEventButtonDownloadsTheMissingPackOnceAndOnlyOnline) {
  RecordingDownloads downloads;
  RecordingAds ads;
  RemoteSettings remote;
  GameObject& progressBox = engine.createObject("DownloadBox");
  GameObject& progress = engine.createObject("Progress", &progressBox);
  // Both the box and the progress display inside it are off. The check after the tap looks at the
  // whole chain of parents, so the screen has to turn on both.
  progressBox.setActive(false);
  progress.setActive(false);
  screen->downloadProgress = &progress;
  screen->downloadBar = engine.createObject("Bar", &progress).addComponent<Image>();
  store(C::levelNumber, 20);

  screen->LoadEventMap();
  EXPECT_TRUE(downloads.fromEventButton);
  EXPECT_EQ(downloads.eventDownloads, 1);
  EXPECT_EQ(downloads.bar.get(), screen->downloadBar.get());
  EXPECT_TRUE(progress.activeInHierarchy());
  screen->LoadEventMap();  // tapped again while it runs: the same download goes on
  EXPECT_EQ(downloads.eventDownloads, 1);
  // While the pack is loading no scene has been chosen, so the tap started a download and did not
  // also try to enter the map.
  EXPECT_EQ(C::sceneName, "");

  // The download ends and the content manager enters the map; the setting can hold the ad back.
  remote.eventAd = false;
  // The download service still reports a running download here, yet the map opens: once the
  // content is stored, that decides.
  store("EventAssetDownLoaded", 1);
  screen->LoadEventMap();
  EXPECT_EQ(C::sceneName, "EventMap");
  EXPECT_EQ(ads.requests, 0);
  C::sceneName.clear();

  store("EventAssetDownLoaded", 0);
  engine.setOnline(false);
  // The download still counts as running, so the unchanged number alone would say little. The
  // toast is what shows that being offline was noticed.
  screen->LoadEventMap();
  EXPECT_EQ(downloads.eventDownloads, 1);
  ASSERT_FALSE(engine.toasts().empty());
  EXPECT_EQ(engine.toasts().back().text, "Please connect to internet for download new content: ");
  engine.setOnline(true);
}

TEST_F(MapScreen, ARestaurantDownloadButtonStartsOneDownloadAtATime) {
  RecordingDownloads downloads;
  GameObject& button = engine.createObject("Download Table 4");
  engine.setOnline(false);
  screen->DownLoadAssetBundle("Table 4", &button);
  EXPECT_TRUE(downloads.requested.empty());
  EXPECT_EQ(engine.toasts().back().text, "Please connect to internet for download new content: ");
  engine.setOnline(true);
  screen->DownLoadAssetBundle("Table 4", &button);
  // The offline tap left no request behind, so the list starts with the tap made after the
  // connection came back.
  EXPECT_EQ(downloads.requested, std::vector<std::string>{"Table 4"});
  // The service also gets the tapped button, because that is the object it has to refer to while
  // this restaurant loads.
  EXPECT_EQ(downloads.button.get(), &button);
  screen->DownLoadAssetBundle("Table 5", &button);
  EXPECT_EQ(downloads.requested, std::vector<std::string>{"Table 4"});
  EXPECT_EQ(engine.toasts().back().text, "Downloading is in Progress Please wait ");
}

TEST_F(MapScreen, TheKeyExplanationPopsInAndOut) {
  GameObject& panel = engine.createObject("KeyConcept");
  GameObject& content = engine.createObject("Content", &panel);
  panel.setActive(false);
  screen->keyConcept = &panel;
  engine.setTimeScale(0);  // real time: a booster tap may have stopped the game
  screen->ShowkeyConcept();
  EXPECT_TRUE(panel.activeSelf());
  // The content inside the panel does the popping and must be at full size by now. The panel
  // itself is just switched on and off.
  engine.advance(0.45);
  EXPECT_FLOAT_EQ(content.localScale().x, 1.0f);
  screen->CloseKeyConcept();
  engine.advance(0.25);
  // Closing shrinks the content first and hides the panel at the end, between 0.25 and 0.35
  // seconds. The content is left at 0.3 of its size, ready to grow again when the panel is next
  // opened.
  EXPECT_TRUE(panel.activeSelf());
  engine.advance(0.1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_NEAR(content.localScale().x, 0.3f, 1e-4);
  engine.setTimeScale(1);
}

TEST(AchievmentAndMissionHandler, CountersReadTheirKeysAndAddOnWrite) {
  Engine engine;
  auto* handler = engine.createObject("Achievements").addComponent<AchievmentAndMissionHandler>();
  // Each row holds pointers to the getter and setter of the service interface, so one loop can put
  // both counters through the same steps. A new counter needs just another row.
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
    // The setter adds its argument to what is stored. Two calls with 1 give 2, and the call with 5
    // below gives 7, so a caller passes the increase and not the new total.
    EXPECT_EQ(platform::prefs().getInt(c.key, -1), 2);
    (counters.*c.set)(5);
    EXPECT_EQ((counters.*c.get)(), 7);
    platform::prefs().setInt(c.key, 40);  // written elsewhere: read afresh
    EXPECT_EQ((counters.*c.get)(), 40);
  }
  // The component's own members read the same stored values as the service getters, so they also
  // see the 40 written past them.
  EXPECT_EQ(handler->HOT_SUMMER_COLD_WINTER.get(), 40);
  EXPECT_EQ(handler->OUT_OF_COINS.get(), 40);
}

TEST(TicketManager, TheGiveUpWarningShowsTheTicketsOnlyWhileTheEventRuns) {
  Engine engine;
  auto* tickets = engine.createObject("Tickets").addComponent<TicketManager>();
  // The labels start with a text of their own, which makes it visible that the call left them
  // alone while no event runs.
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
  // The count is shown as a loss, with a minus sign before the 4 tickets collected.
  EXPECT_EQ(count->text(), "-4");
  EXPECT_EQ(warning->text(),
            "You collected enough tickets to claim your reward. Are you sure you want to lose them "
            "by giving up now?");
  // The flag is static, so it is switched off again before the next test.
  GameConstants::isEventActivated = false;
}

namespace {

// Counts the closings and still runs the base close. That base call is needed, because closing the
// panel is what resets the handler's bar and countdown.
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
  // Two full seconds have passed, so the number has gone from 6 to 4. The extra 0.05 keeps the
  // check clear of the exact moment of a tick.
  engine.advance(2.05);
  EXPECT_EQ(handler->timer->text(), "4");
  EXPECT_GT(handler->fillingBar->fillAmount(), 0.3f);
  EXPECT_LT(handler->fillingBar->fillAmount(), 1.0f);

  // The game stops: the countdown waits, the bar does not.
  engine.setTimeScale(0);
  // 4.05 real seconds after opening the bar is not yet full, and at 5.15 it has closed the offer.
  // The number stays at 4 all this time, because the countdown runs on game time and the bar does
  // not.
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
  // Stops in the middle of a countdown second and before the bar is full, so both are still under
  // way when the offer is closed.
  engine.advance(1.55);
  handler->RsetData();  // closed by its cross
  handler->StartLoadingBarFilling();
  engine.advance(3.05);
  // Three seconds after the second opening the number is 6 - 3 = 3. Had the first countdown gone
  // on beside the new one, it would have taken away more.
  EXPECT_EQ(handler->timer->text(), "3");
  engine.advance(2);
  EXPECT_EQ(screen->closes, 1);  // only the second opening's bar closed it
}

namespace {

class RecordingLevel : public Level {
 public:
  std::vector<int> refreshes;
  // Notes the number of finished levels the box passes on and skips the real refresh, so a test
  // can check both the value and that it came once.
  void playAnimations(int levelValue) override { refreshes.push_back(levelValue); }
};

// One gift box with its level buttons and a place for each. The buttons start hidden and away from
// their places, so being visible and in position is the box's work. The box wants 12 keys, and its
// number 2 ends the key under which its opening is stored.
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
  // The opening is stored at once, before the levels have come out. A player who leaves in the
  // middle finds the box already open on the next visit.
  EXPECT_EQ(stored("isThisGiftWithNmaeOpen2"), 1);
  EXPECT_EQ(s.gift->gameObject()->getComponent<Image>()->sprite(), "open box");
  EXPECT_TRUE(s.buttons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(s.buttons[1]->gameObject()->activeSelf());
  // A button takes half a second to reach its place. After 0.55 seconds the first has landed and
  // been refreshed with the 30 levels done, while the third has not yet been released.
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
  // The box goes away only after its last level is out, here at 1.5 seconds; the checks run at
  // 1.55.
  EXPECT_FALSE(s.gift->gameObject()->activeSelf());
}

TEST(Gift, ABoxOpenedBeforeShowsItsLevelsInPlaceAtOnce) {
  GiftScene s(2);
  store("isThisGiftWithNmaeOpen2", 1);
  // No time passes after this call. A box whose opening is already stored puts its levels in
  // place, refreshes them and hides itself within the call.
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
