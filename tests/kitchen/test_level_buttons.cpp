// The level map and the event map, driven on virtual time in a small map scene: button looks from
// the saved progress (stars, keys, locks), the keys and letters of a win counted once, the scroll
// position, the tap's checks in their order, the selection of a job, the pack download, the
// auto-open of the key level, the coin and gem fly-in after a win and the debug level panel.
// The map screen and the other outside services are recording fakes.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/exit_dialog.h"
#include "kitchen/level_manager.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// ---------------------------------------------------------------- fakes

struct Booster {
  // Kind and side target come first and the clock flag last, the same order in which
  // CalculateBoostersRequired passes them, so the recorder can fill the struct straight from its
  // arguments.
  int kind, sideTarget;
  bool clock;
  // The defaulted comparison lets a test compare the whole recorded list at once, which also
  // catches a booster request made twice.
  bool operator==(const Booster&) const = default;
};

// The map screen and the services a map button reaches, recording what they were asked.
struct MapServices final : services::UpgradesAndLevelUI,
                           services::BoostsManager,
                           services::DailyRewardHandler,
                           services::AddressableManager,
                           services::FirebaseAbTesting {
  std::vector<std::string> calls;  // the map screen's messages, in order
  std::string sceneNameToLoad;
  std::vector<Booster> boosters;
  int keyInformation = 0;
  bool canClaim = false;
  bool debugBuild = false;
  // Stands in for the download target flag. It starts false, so a test that finds it true knows
  // the tap went down the download path.
  bool fromLevelButton = false;
  platform::Ref<Image> progressBar;
  std::vector<std::string> downloads;

  // Registers this one object under all five service interfaces. It has to happen before any map
  // object runs, because the buttons and the manager reach the services through these
  // registrations and not through a pointer they are given.
  MapServices() {
    services::UpgradesAndLevelUI::install(this);
    services::BoostsManager::install(this);
    services::DailyRewardHandler::install(this);
    services::AddressableManager::install(this);
    services::FirebaseAbTesting::install(this);
  }
  // Withdraws each registration with the same pointer it was made with, so the next scene in the
  // same test can install its own fake without finding this one.
  ~MapServices() override {
    services::UpgradesAndLevelUI::uninstall(this);
    services::BoostsManager::uninstall(this);
    services::DailyRewardHandler::uninstall(this);
    services::AddressableManager::uninstall(this);
    services::FirebaseAbTesting::uninstall(this);
  }

  std::string getSceneNameToLoad() const override { return sceneNameToLoad; }
  void setSceneNameToLoad(const std::string& s) override { sceneNameToLoad = s; }
  void showTargetScreen() override { calls.push_back("target"); }
  void showNoJobAvailableDialogue() override { calls.push_back("no job"); }
  void showEnergyLowMsg() override { calls.push_back("no energy"); }
  // Writes the required amount and its unit into the message, so a test can check both the number
  // and the map it belongs to: 5 on the main map gives "locked 5 keys", 8 on the event map gives
  // "locked 8 letters".
  void ShowWhyLevelCantOpen(int required, bool isLevel) override {
    calls.push_back("locked " + std::to_string(required) + (isLevel ? " keys" : " letters"));
  }
  void ShowWhyLevelCantOpenAssetBundle() override { calls.push_back("asset"); }
  void updateKeys() override {}
  // Counted apart from the calls list, so that the arrival of a key does not disturb the tests
  // that compare the exact list of messages.
  void UpdateKeyInformation() override { ++keyInformation; }
  void ActiveUpgradeBtn() override { calls.push_back("upgrade button"); }
  bool IsAnyRecommendationAvailable() override { return false; }
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems>) override {}
  void clickOnBuyUpgradeButton() override {}
  void clickOnBuyUpgradeFromOutOfCurrencyButton() override {}

  void activeAnyPowerUpAvailable() override {}
  void activePowerUp(int) override {}
  void updateBoosterText() override {}
  void CalculateBoostersRequired(int kind, int side, bool clock) override {
    boosters.push_back({kind, side, clock});
  }

  bool getCanClaim() const override { return canClaim; }

  // A download that was not asked for by a tap would be recorded with the prefix "auto ", so an
  // expected entry of plain "Table 3" also proves that the flag was false.
  void callforDownLoads(bool autoDownLoad, const std::string& scene) override {
    downloads.push_back((autoDownLoad ? "auto " : "") + scene);
  }
  bool getDownloadTargetReach_Btn() const override { return fromLevelButton; }
  void setDownloadTargetReach_Btn(bool on) override { fromLevelButton = on; }
  void setProgressBarImage(platform::Ref<Image> image) override { progressBar = image; }

  bool getIsDebugBuild() const override { return debugBuild; }
};

// Records the tutorial ids and starts nothing. The checks on the button, hand and background
// therefore see what the map code did to them itself.
class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> steps;
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
};

// ---------------------------------------------------------------- level data

// A level text of `levels` levels. Job 1 asks for coins and holds the key, job 2 for dishes with
// side target 2 on a clock, job 3 for likes.
std::string levelText(int levels) {
  // Builds one job as an array holding a single object. Exactly one of coins, dishes and likes is
  // above zero in each job below, so the kind of target can be told from the data alone.
  auto job = [](int coins, int dishes, int likes, int key, int time, int side) {
    return "[{\"Time\":" + std::to_string(time) + ",\"Dishes\":" + std::to_string(dishes) +
           ",\"Thumbs Up\":" + std::to_string(likes) + ",\"Coins\":" + std::to_string(coins) +
           ",\"Key\":" + std::to_string(key) +
           ",\"Customer Time\":30,\"Side Target Number\":" + std::to_string(side) +
           ",\"GP_NO\":0,\"Unlock Items\":[],\"Customers\":[{\"Order 1\":\"A\"}]}]";
  };
  // The table opens with an empty object as entry 0, which puts level 1 at index 1 and lets a
  // level number be used as an index without subtracting one.
  std::string table = "[{}";
  for (int l = 1; l <= levels; ++l)
    table += ",[" + job(10, 0, 0, 1, 0, 0) + "," + job(0, 4, 0, 0, 60, 2) + "," +
             job(0, 0, 3, 0, 0, 0) + "]";
  // The closing brackets end the table and the outer array around it. For one level the text has
  // the shape [[{},[job1,job2,job3]]], with each job again an array of one object.
  return "[" + table + "]]";
}

// ---------------------------------------------------------------- the map scene

using C = GameConstants;

// Saved-value names are plain concatenations with no separator, so the order of the parts matters:
// the letter of event level 1 is stored under prefix, "EventTable", "1", while its counted mark
// uses prefix, "isAdded of", "EventTable1".
std::string key(std::string_view a, const std::string& b = {}, const std::string& c = {}) {
  return std::string(a) + b + c;
}

// A complete small map for one test. The objects and components are created through the engine and
// the raw pointers here only refer to them, so they must not be used once the scene is gone. Tests
// set the saved progress and the button fields after construction and before open(), because the
// first frame and the refresh read them.
class MapScene {
 public:
  MapServices outside;  // before the engine: the objects' last calls still find it
  Engine engine;
  GameEconomy* economy = nullptr;
  LevelManager* manager = nullptr;
  UI* ui = nullptr;
  RecordingTutorial* tutorial = nullptr;
  std::vector<Level*> buttons;
  std::vector<EventLevel*> events;
  GameObject* keyDisplay = nullptr;
  platform::Scrollbar* scroll = nullptr;

  // A main map of `mainButtons` buttons, or an event map of `eventButtons` named "1", "2", ...
  // `store` (when given) outlives the scene, as the saved game outlives a map visit.
  explicit MapScene(int mainButtons, int eventButtons = 0, platform::PrefStore* store = nullptr)
      : engine(store) {
    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    buildInterface();
    buildTutorial();
    GameObject& managerObject = engine.createObject("LevelManager");
    manager = managerObject.addComponent<LevelManager>();
    scroll = engine.createObject("Scroll").addComponent<platform::Scrollbar>();
    // A value that no expected scroll result shares, so a test can tell a bar that was left alone
    // from one that was moved.
    scroll->setValue(0.25f);
    // Every reference the manager needs is set before endBuild, so that nothing is missing when
    // the objects start on the first frame.
    manager->scrollValueBar = scroll;
    keyDisplay = &engine.createObject("KeyDisplay");
    keyDisplay->setPosition({500, 900});
    GameObject& map = engine.createObject("Map");
    for (int i = 0; i < mainButtons; ++i) {
      // Buttons are added in map order, and index i stands for level i + 1. Tests rely on this
      // throughout: buttons[4] is level 5.
      Level* b = addButton<Level>(map, "Level " + std::to_string(i + 1), i);
      buttons.push_back(b);
      manager->level.emplace_back(b);
    }
    for (int i = 0; i < eventButtons; ++i) {
      // The object name is the bare number because an event button takes its level number from its
      // name. Other text there leaves the button without a level.
      EventLevel* b = addButton<EventLevel>(map, std::to_string(i + 1), i);
      b->eventName = "EventTable";
      events.push_back(b);
      manager->eventLevels.emplace_back(b);
    }
    buildFlyingIcons(3, 3);
    engine.endBuild();
  }

  // The body runs before the members are destroyed, so the engine can still be used here to put
  // the time scale back for the next scene.
  ~MapScene() { engine.setTimeScale(1); }

  // The first frame (every start), the scene's level data, then the map screen's refresh.
  void open(int levels = 20) {
    engine.runFrame();
    // The text goes in after the first frame, so it is this text that the refresh and later taps
    // read. Both slots get the same levels, and a test finds the same jobs whichever slot its map
    // uses.
    economy->readerJsonData[0] = levelText(levels);
    economy->readerJsonData[1] = levelText(levels);
    refresh();
  }
  void refresh() {
    // A scene holds either main buttons or event buttons, so the presence of event buttons is
    // enough to pick the matching refresh.
    if (events.empty())
      manager->playAnimationsOfLevel();
    else
      manager->playAnimationsOfEventLevels();
  }

  static platform::PrefStore& prefs() { return platform::prefs(); }
  void tap(Level* b) {
    // The failure message carries the engine's reason for refusing the tap. A fatal assertion here
    // leaves only this helper, so the calling test goes on and may report further failures.
    ASSERT_TRUE(engine.tap(b->gameObject())) << engine.tapRefusal(b->gameObject());
    // One more frame lets the effects of the tap settle before the test looks at them. Work with a
    // delay still needs run().
    engine.runFrame();
  }
  void run(double seconds) { engine.advance(seconds); }

  // Looks at the object's own active flag and not at its parents. An empty reference counts as not
  // shown, so a negative check alone does not prove that the object exists.
  static bool shown(const platform::Ref<GameObject>& o) { return o && o->activeSelf(); }
  static int stars(const Level* b) {
    int n = 0;
    // Adds the active flags as 0 or 1, so the result is the number of lit stars, from 0 to 3 here.
    for (size_t i = 0; i < b->starParent->childCount(); ++i)
      n += b->starParent->child(i)->activeSelf();
    return n;
  }
  static std::string face(const Level* b) { return b->selfImage->sprite(); }
  static std::string label(const Level* b) {
    // The argument includes inactive objects in the search, so the label can be read even when it
    // is hidden.
    return b->text->getComponentInChildren<Text>(true)->text();
  }
  bool interactable(const Level* b) const {
    return b->gameObject()->getComponent<platform::Button>()->interactable();
  }

  platform::GameObject* coins = nullptr;
  platform::GameObject* coinStarts = nullptr;
  platform::GameObject* gems = nullptr;
  platform::GameObject* gemStarts = nullptr;
  Image* coinBar = nullptr;
  Image* gemBar = nullptr;

  // Fresh icon containers with `icons` icons and `starts` start positions each.
  void buildFlyingIcons(int icons, int starts) {
    // Makes a box whose children stand 10 apart, beginning at x, and start hidden. With three
    // children and x = 100 they lie at 100, 110 and 120. Distinct positions let a test see that
    // each icon took its own start.
    auto container = [&](const std::string& name, int children, float x) {
      GameObject& box = engine.createObject(name);
      for (int i = 0; i < children; ++i) {
        GameObject& c = engine.createObject(name + " " + std::to_string(i), &box);
        c.setLocalPosition({x + float(10 * i), 0});
        c.setActive(false);
      }
      return &box;
    };
    coins = container("Coins", icons, 0);
    coinStarts = container("CoinStarts", starts, 100);
    gems = container("Gems", icons, 0);
    gemStarts = container("GemStarts", starts, -100);
    // Points the manager at the new boxes. A second call before the first frame therefore replaces
    // the set from the constructor. The earlier boxes stay in the scene, but neither the manager
    // nor the test fields refer to them any more.
    manager->coinsForAnimation = coins;
    manager->coinsForAnimationPos = coinStarts;
    manager->gemsForAnimation = gems;
    manager->gemsForAnimationPos = gemStarts;
  }

 private:
  template <class B>
  B* addButton(GameObject& map, const std::string& name, int index) {
    GameObject& o = engine.createObject(name, &map);
    // Buttons stand 100 apart, so the start of a coin flight identifies a single level: level 2 is
    // at x = 100.
    o.setPosition({float(100 * index), 50});
    // This face differs from the three faces set below, so finding it later proves that the
    // refresh skipped the button.
    o.addComponent<Image>("scene face");
    o.addComponent<platform::Button>()->setInteractable(false);  // beyond the next level
    B* b = o.addComponent<B>();
    b->levelManager = manager;
    b->selfImage = o.getComponent<Image>();
    // Short marker names for the three looks. The tests compare the button's sprite with them to
    // learn whether it is locked, next or done.
    b->lockImage = "lock";
    b->unlockLevelStone = "next";
    b->completeLevelStone = "done";
    b->sceneName = "Table 0";
    // Gives the second number of the key text, as in "0/3" or "3/3".
    b->slotKeys = 3;
    GameObject& starsObject = engine.createObject("Stars", &o);
    // The stars start hidden, so each one that is lit later was lit by the refresh.
    for (int s = 0; s < 3; ++s) engine.createObject("Star", &starsObject).setActive(false);
    b->starParent = &starsObject;
    // Loops over pointers to the three reference fields, so each field gets its own hidden object
    // and a test can tell which of them were switched on.
    for (auto* field : {&b->profilePic, &b->circle, &b->particles}) {
      GameObject& part = engine.createObject("Part", &o);
      part.setActive(false);
      *field = &part;
    }
    GameObject& label = engine.createObject("Label", &o);
    label.addComponent<Text>("?");
    b->text = &label;
    GameObject& keyIcon = engine.createObject("Key", &o);
    keyIcon.addComponent<Image>("key");
    // The idle clip is there so that the key flight has an animator to remove. The flight test
    // checks that it is gone while the key moves.
    keyIcon.addComponent<platform::SpriteAnimator>()->setDefaultClip("idle");
    keyIcon.setActive(false);
    b->keyObject = &keyIcon;
    b->keyStatus = engine.createObject("KeyStatus", &o).addComponent<Text>();
    // All buttons share one destination for a won key, the display object placed by the
    // constructor.
    b->keyConcept = keyDisplay;
    return b;
  }

  void buildInterface() {
    GameObject& canvas = engine.createObject("MapCanvas");
    ui = canvas.addComponent<UI>();
    using Bars = std::vector<platform::Ref<Image>>;
    // Runs the same set-up for the coin bar and the gem bar. They stand at different x values, 700
    // and 800, so an icon that flew to the wrong bar would be noticed.
    for (auto [bars, x] : {std::pair<Bars*, float>{&ui->coinsForShowOnBar, 700},
                           std::pair<Bars*, float>{&ui->gemsForShowOnBar, 800}}) {
      GameObject& bar = engine.createObject("Bar", &canvas);
      bar.setPosition({x, 1000});
      // The clip "bump" is what the fly-in tests count, one play for each icon that arrives.
      bar.addComponent<platform::SpriteAnimator>()->setDefaultClip("bump");
      bars->emplace_back(bar.addComponent<Image>("bar"));
    }
    coinBar = ui->coinsForShowOnBar[0].get();
    gemBar = ui->gemsForShowOnBar[0].get();
    ui->downloadBar = engine.createObject("DownloadBar", &canvas).addComponent<Image>();
    // The map code finds the interface through this static reference, so it has to be set while
    // the scene is being built. Each new scene overwrites it with its own.
    UI::instance = ui;
  }

  void buildTutorial() {
    GameObject& o = engine.createObject("Tutorial");
    tutorial = o.addComponent<RecordingTutorial>();
    for (auto* field : {&tutorial->okBtn, &tutorial->hand, &tutorial->bgForTutorial}) {
      GameObject& part = engine.createObject("Part", &o);
      // Starts with raycasts off, so that a background which blocks taps later must have been
      // switched on by the tutorial start.
      part.addComponent<Image>()->setRaycastTarget(false);
      *field = &part;
    }
    Tutorial::instance = tutorial;
  }
};

// The two static values outlive a scene, so they are reset both before and after each test.
// Otherwise a key level or a shown offer from one test would change the auto-open in another. The
// log history is cleared first because several tests search it for a message.
class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelManager::levelNumberWithKey = 0;
    GameConstants::isPromoShown = false;
    platform::clearLogHistory();
  }
  void TearDown() override {
    LevelManager::levelNumberWithKey = 0;
    GameConstants::isPromoShown = false;
  }
};

// ================================================================ button looks

TEST_F(MapTest, ButtonsShowStarsJobsAndTheNextLevelFromTheSavedProgress) {
  MapScene scene(6);
  auto& p = MapScene::prefs();
  // Four levels are done, so of the six buttons 1 to 4 are completed, 5 is the next level and 6
  // lies beyond it. The test thus covers all three looks in one refresh.
  p.setInt(C::levelNumber, 4);
  // Level 1: no jobs-done value. Level 2: two jobs done. Levels 3 and 4: all three.
  p.setInt(key(C::levelNumber, "SubLevelsOfResturent", "2"), 2);
  p.setInt(key(C::levelNumber, "SubLevelsOfResturent", "3"), 3);
  p.setInt(key(C::levelNumber, "SubLevelsOfResturent", "4"), 3);
  scene.outside.canClaim = true;  // no auto-open in this test
  scene.open();

  // The next job is always one more than the stars shown. A completed level with no stored count
  // is treated as having one job done, hence one star and job 2 for level 1.
  struct Row {
    int stars;
    int nextJob;
    const char* face;
  };
  const std::array<Row, 4> completed = {
      {{1, 2, "done"}, {2, 3, "done"}, {3, 4, "done"}, {3, 4, "done"}}};
  for (size_t i = 0; i < completed.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const Level* b = scene.buttons[i];
    EXPECT_EQ(b->levelNumber, int(i) + 1);
    EXPECT_EQ(MapScene::stars(b), completed[i].stars);
    EXPECT_EQ(b->subLevelNumbers, completed[i].nextJob);
    EXPECT_EQ(MapScene::face(b), completed[i].face);
    EXPECT_FALSE(MapScene::shown(b->profilePic));
    EXPECT_TRUE(scene.interactable(b));
    EXPECT_EQ(MapScene::label(b), std::to_string(i + 1));
  }
  const Level* next = scene.buttons[4];
  EXPECT_EQ(MapScene::face(next), "next");
  EXPECT_EQ(next->subLevelNumbers, 1);
  EXPECT_TRUE(MapScene::shown(next->profilePic) && MapScene::shown(next->circle) &&
              MapScene::shown(next->particles));
  EXPECT_TRUE(MapScene::shown(next->keyObject));
  EXPECT_TRUE(scene.interactable(next));
  // Beyond the next level the button keeps its scene state, locked face aside.
  const Level* beyond = scene.buttons[5];
  EXPECT_EQ(MapScene::face(beyond), "lock");
  EXPECT_FALSE(scene.interactable(beyond));
  EXPECT_FALSE(MapScene::shown(beyond->keyObject));
  EXPECT_EQ(MapScene::stars(beyond), 0);
}

// An edited saved game with every level done up to INT_MAX: each button shows as done and none
// as the next one (the "next level" sum must not wrap round to INT_MIN).
TEST_F(MapTest, AStoredLevelNumberOfIntMaxShowsEveryButtonDone) {
  MapScene scene(3);
  // The next level is the stored number plus one, which does not fit in an int for this value. A
  // wrapped sum would be negative and no button would compare as done.
  MapScene::prefs().setInt(C::levelNumber, INT_MAX);
  scene.outside.canClaim = true;
  scene.open();
  for (const Level* b : scene.buttons) {
    EXPECT_EQ(MapScene::face(b), "done") << b->levelNumber;
    EXPECT_FALSE(MapScene::shown(b->profilePic)) << b->levelNumber;
  }
}

TEST_F(MapTest, AWonKeyIsCountedOnceAndFliesToTheKeyDisplay) {
  MapScene scene(4);
  auto& p = MapScene::prefs();
  p.setInt(C::levelNumber, 3);
  // A stored 0 and a stored 1 are different cases: the value must be 1 for the key to count, and
  // merely having an entry is not enough.
  p.setInt(key(C::keyGot, "1"), 0);  // level 1 won without its key
  p.setInt(key(C::keyGot, "2"), 1);  // level 2's key won
  p.setInt(C::keyValue, 4);
  scene.outside.canClaim = true;
  scene.open();

  // Four keys were saved and only level 2 adds one, so the total is 5. The mark under "isAdded of"
  // is what prevents the same key from being added at the next refresh.
  EXPECT_EQ(p.getInt(C::keyValue), 5);
  EXPECT_EQ(p.getInt(key(C::keyGot, "isAdded of", "2")), 1);
  EXPECT_FALSE(p.hasKey(key(C::keyGot, "isAdded of", "1")));
  EXPECT_TRUE(MapScene::shown(scene.buttons[0]->keyObject)) << "key still to be won";
  // Five keys are held but the text stops at the number of slots.
  EXPECT_EQ(scene.buttons[0]->keyStatus->text(), "3/3");

  // Refreshing again, and in a later scene, counts nothing more.
  scene.refresh();
  scene.refresh();
  EXPECT_EQ(p.getInt(C::keyValue), 5);

  // The key flight: 1 s wait, then 1 s to the key display, where it hides.
  GameObject* keyIcon = scene.buttons[1]->keyObject.get();
  // At 1.5 s the wait is over and the key is about halfway, so it must still be visible.
  scene.run(1.5);
  EXPECT_TRUE(keyIcon->activeSelf());
  EXPECT_EQ(keyIcon->getComponent<platform::SpriteAnimator>(), nullptr) << "idle removed";
  // Brings the total to 2.1 s, just past the 2 s that wait and flight take together. The flight
  // must have run once although three refreshes came before it.
  scene.run(0.6);
  EXPECT_FALSE(keyIcon->activeSelf());
  EXPECT_EQ(keyIcon->position(), scene.keyDisplay->position());
  EXPECT_EQ(scene.outside.keyInformation, 1);

  // Level 1's key won on a later job is counted on the next refresh.
  p.setInt(key(C::keyGot, "1"), 1);
  scene.refresh();
  EXPECT_EQ(p.getInt(C::keyValue), 6);
  scene.refresh();
  EXPECT_EQ(p.getInt(C::keyValue), 6);
}

TEST_F(MapTest, KeysCountedOnOneVisitAreNotCountedAgainOnTheNext) {
  // The store is declared outside the loop, so it survives each scene. Scenes are built and
  // destroyed on every pass, which leaves the saved mark as the only thing that can stop a second
  // count.
  platform::PrefStore saved;
  saved.setInt(C::levelNumber, 2);
  saved.setInt(key(C::keyGot, "1"), 1);
  for (int visit = 0; visit < 3; ++visit) {
    MapScene scene(3, 0, &saved);
    scene.outside.canClaim = true;
    scene.open();
    EXPECT_EQ(saved.getInt(C::keyValue), 1);
    EXPECT_FALSE(MapScene::shown(scene.buttons[0]->keyObject));
    // Runs past the end of a 2 s key flight, so a count made on arrival would show up too.
    scene.run(2.5);
  }
  EXPECT_EQ(saved.getInt(C::keyValue), 1);
}

TEST_F(MapTest, TheOpenTestUsesOneKeyByDefaultWhileTheKeyTextShowsNone) {
  MapScene scene(16);
  // With no key value saved, the gate of 1 still opens while the text reads 0 of 3. The two places
  // read the same saved value with different defaults, and changing either default changes what a
  // new player sees.
  scene.buttons[0]->requiredKeys = 1;
  scene.buttons[15]->requiredKeys = 12;  // the steak house's gate
  scene.outside.canClaim = true;
  scene.open();
  EXPECT_TRUE(scene.buttons[0]->isOpen);
  EXPECT_EQ(scene.buttons[0]->keyStatus->text(), "0/3");
  EXPECT_FALSE(scene.buttons[15]->isOpen);

  // Eleven keys against a gate of 12 stay closed and 12 open it, so the comparison includes the
  // limit itself. The text already says 3/3 at 11 and therefore does not tell whether the level is
  // open.
  MapScene::prefs().setInt(C::keyValue, 11);
  scene.refresh();
  EXPECT_FALSE(scene.buttons[15]->isOpen);
  EXPECT_EQ(scene.buttons[15]->keyStatus->text(), "3/3");
  MapScene::prefs().setInt(C::keyValue, 12);
  scene.refresh();
  EXPECT_TRUE(scene.buttons[15]->isOpen);
}

TEST_F(MapTest, AnOpenedGiftBoxGrantsItsLevelsKey) {
  MapScene scene(4);
  MapScene::prefs().setInt(C::levelNumber, 3);
  scene.buttons[2]->isAutoKeyAdded = true;
  scene.buttons[2]->isGiftOpened = true;
  scene.buttons[3]->isAutoKeyAdded = true;  // not reached yet: no key
  scene.buttons[3]->isGiftOpened = true;
  scene.outside.canClaim = true;
  scene.open();
  // One refresh both grants the key of level 3 and counts it, so the total goes from nothing to 1.
  // Level 4 has the same flags but is not completed, and nothing is written for it.
  EXPECT_EQ(MapScene::prefs().getInt(key(C::keyGot, "3")), 1);
  EXPECT_EQ(MapScene::prefs().getInt(C::keyValue), 1);
  EXPECT_FALSE(MapScene::prefs().hasKey(key(C::keyGot, "4")));
}

// ================================================================ scrolling

TEST_F(MapTest, TheMainMapScrollsToThePlayersLevelFromLevelSevenOn) {
  struct Case {
    int levelsDone;
    float value;
  };
  // From 7 levels on the value is (done - 3) / 135, held at 1. So 7 gives 4/135, 70 gives 67/135,
  // 138 gives exactly 1, and 400 is cut back to 1. With 0 or 6 levels the bar keeps the value it
  // had in the scene.
  for (const Case c : {Case{0, 0.25f}, Case{6, 0.25f}, Case{7, 4.f / 135}, Case{70, 67.f / 135},
                       Case{138, 1.f}, Case{400, 1.f}}) {
    SCOPED_TRACE("LevelNumber " + std::to_string(c.levelsDone));
    MapScene scene(1);
    MapScene::prefs().setInt(C::levelNumber, c.levelsDone);
    // Only the first frame is run, without a refresh, which shows that the position is set when
    // the manager starts.
    scene.engine.runFrame();
    EXPECT_NEAR(scene.scroll->value(), c.value, 1e-5);
    EXPECT_EQ(scene.manager->levelsDone, c.levelsDone);
    EXPECT_EQ(LevelManager::instance.get(), scene.manager);
  }
}

TEST_F(MapTest, TheEventMapAlwaysScrollsWithinTheBar) {
  for (auto [levelsDone, value] :
       {std::pair{0, 0.f}, {3, 0.f}, {10, 7.f / 15}, {18, 1.f}, {30, 1.f}}) {
    SCOPED_TRACE("event levels done " + std::to_string(levelsDone));
    MapScene scene(0, 3);
    MapScene::prefs().setInt(key(C::levelNumber, "EventTable"), levelsDone);
    scene.engine.runFrame();
    EXPECT_NEAR(scene.scroll->value(), value, 1e-5);
    EXPECT_FALSE(LevelManager::instance) << "the event map never becomes the main map's manager";
  }
}

// ================================================================ the tap

TEST_F(MapTest, ATapRefusesInOrderLockedThenNoEnergyThenNoJob) {
  // Each row makes several checks fail at once where it can, so the single message recorded shows
  // which check comes first. The first row fails all three: five keys needed with four held, no
  // energy, and no job left.
  struct Case {
    const char* name;
    bool locked;
    int energy;
    bool unlimited;
    int jobsDone;  // of level 2, completed
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"locked beats everything", true, 0, false, 3, {"locked 5 keys"}},
      {"no energy beats no job", false, 0, false, 3, {"no energy"}},
      {"no job left", false, 3, false, 3, {"no job"}},
      {"unlimited energy skips the energy test", false, 0, true, 3, {"no job"}},
      {"unlimited energy at 0 still selects", false, 0, true, 1, {"target"}},
      {"energy left selects", false, 1, false, 2, {"target"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapScene scene(3);
    auto& p = MapScene::prefs();
    p.setInt(C::levelNumber, 2);
    p.setInt(key(C::levelNumber, "SubLevelsOfResturent", "2"), c.jobsDone);
    p.setInt(C::totalEnergy, c.energy);
    p.setInt(C::keyValue, 4);
    // Minutes left in the energy store are what makes energy unlimited. The value is set only for
    // those rows, so elsewhere the plain energy count decides.
    if (c.unlimited) p.setInt(C::energyStoreMinutes, 30);
    // Four keys are held, so a gate of 4 is just open and a gate of 5 is just closed.
    scene.buttons[1]->requiredKeys = c.locked ? 5 : 4;
    scene.outside.canClaim = true;
    scene.open();
    scene.tap(scene.buttons[1]);
    EXPECT_EQ(scene.outside.calls, c.calls);
    // An accepted tap ends in the target screen and nothing else, so the expected list also tells
    // whether the selection should have been saved.
    const bool selected = c.calls == std::vector<std::string>{"target"};
    EXPECT_EQ(p.hasKey(C::selectedLevelNumber), selected) << "a refusal saves nothing";
    EXPECT_EQ(scene.outside.sceneNameToLoad.empty(), !selected);
  }
}

TEST_F(MapTest, AnAcceptedTapSelectsTheNextJobAndOffersItsBoosters) {
  MapScene scene(3);
  auto& p = MapScene::prefs();
  p.setInt(C::levelNumber, 2);
  p.setInt(C::totalEnergy, 5);
  // One job done makes job 2 the next one, the only job in the test data with a side target and a
  // clock. That gives all three booster arguments a value that can be recognised.
  p.setInt(key(C::levelNumber, "SubLevelsOfResturent", "2"), 1);  // job 2 next
  scene.buttons[1]->sceneName = "Table 1";
  scene.outside.canClaim = true;
  scene.open();
  scene.tap(scene.buttons[1]);

  EXPECT_EQ(p.getInt(C::selectedLevelNumber), 2);
  EXPECT_EQ(p.getInt(C::selectedSubLevelNumber), 2);
  EXPECT_EQ(p.getString(C::current_Scene_name_prefs), "Table 1");
  EXPECT_EQ(scene.outside.sceneNameToLoad, "Table 1");
  EXPECT_EQ(scene.economy->levelNumber, 2);
  // The target of 4 dishes comes from the text of job 2, so the job was really read into the
  // economy and not just its number stored.
  EXPECT_EQ(scene.economy->targetDishes, 4);
  // Job 2 asks for dishes (kind 2), with side target 2, on a clock.
  EXPECT_EQ(scene.outside.boosters, (std::vector<Booster>{{2, 2, true}}));
  EXPECT_EQ(scene.outside.calls, std::vector<std::string>{"target"});
  EXPECT_EQ(p.getInt(C::totalEnergy), 5) << "the map takes no energy";
}

TEST_F(MapTest, AJobThatCannotBeReadStartsNothing) {
  MapScene scene(25);
  auto& p = MapScene::prefs();
  // Level 25 is next, open, and has energy, so the tap passes every earlier check and fails only
  // when its job is read. Reading must come before saving and before the target screen, or a level
  // without data would be left selected.
  p.setInt(C::levelNumber, 24);  // level 25 next, but the data holds 20 levels
  p.setInt(C::totalEnergy, 5);
  scene.outside.canClaim = true;
  scene.open(20);
  scene.tap(scene.buttons[24]);
  EXPECT_TRUE(scene.outside.calls.empty());
  EXPECT_TRUE(scene.outside.boosters.empty());
  EXPECT_FALSE(p.hasKey(C::selectedLevelNumber));
  EXPECT_TRUE(scene.outside.sceneNameToLoad.empty());
  EXPECT_TRUE(platform::logContains("the level is not started"));
}

TEST_F(MapTest, ADownloadableRestaurantNeedsItsPack) {
  struct Case {
    const char* name;
    bool packHere;
    bool online;
    std::vector<std::string> calls;
    std::vector<std::string> downloads;
    bool toast;
  };
  for (const Case& c : {Case{"pack present", true, false, {"target"}, {}, false},
                        Case{"offline", false, false, {}, {}, true},
                        Case{"download", false, true, {}, {"Table 3"}, false}}) {
    SCOPED_TRACE(c.name);
    MapScene scene(3);
    auto& p = MapScene::prefs();
    p.setInt(C::levelNumber, 2);
    p.setInt(C::totalEnergy, 5);
    // The pack counts as present when the value stored under the scene's name is 1. The first row
    // is offline as well, which shows that a pack already here needs no connection.
    if (c.packHere) p.setInt(key(C::addressables_Data, "Table 3"), 1);
    scene.buttons[2]->sceneName = "Table 3";
    scene.buttons[2]->isAssetBundleScene = true;
    scene.engine.setOnline(c.online);
    scene.outside.canClaim = true;
    scene.open();
    scene.tap(scene.buttons[2]);
    EXPECT_EQ(scene.outside.calls, c.calls);
    EXPECT_EQ(scene.outside.downloads, c.downloads);
    // The flag marks a download that began from a level button, so it must stay off when the pack
    // is present or when the player is offline.
    EXPECT_EQ(scene.outside.fromLevelButton, !c.downloads.empty());
    if (!c.downloads.empty()) {
      EXPECT_EQ(scene.outside.progressBar.get(), scene.ui->downloadBar.get());
    }
    // This has to be a fatal check, because the next step reads the first toast and there would be
    // none to read if the list were empty.
    ASSERT_EQ(scene.engine.toasts().empty(), !c.toast);
    if (c.toast) {
      EXPECT_EQ(scene.engine.toasts().front().text,
                "Please connect to internet for download new content: ");
    }
  }
}

TEST_F(MapTest, TheTapStartsTheMapTutorialsOfLevelsThreeAndEleven) {
  {
    // The inner block destroys this scene before the next one is built, so the two never compete
    // for the services and the static references to the interface and the tutorial.
    MapScene scene(4);
    MapScene::prefs().setInt(C::levelNumber, 2);
    MapScene::prefs().setInt(C::totalEnergy, 5);
    scene.outside.canClaim = true;
    scene.open();
    scene.tap(scene.buttons[2]);  // level 3, job 1
    EXPECT_TRUE(scene.tutorial->steps.empty());
    // The tutorial starts with a delay. Directly after the tap nothing is recorded, and 0.45 s is
    // long enough for it to have begun.
    scene.run(0.45);
    EXPECT_EQ(scene.tutorial->steps, std::vector<std::string>{"upgradeBtnTurorial"});
    EXPECT_EQ(scene.outside.calls, (std::vector<std::string>{"target", "upgrade button"}));
    EXPECT_FALSE(scene.tutorial->okBtn->activeSelf());
    EXPECT_TRUE(scene.tutorial->bgForTutorial->getComponent<Image>()->raycastTarget());
  }
  MapScene scene(12);
  MapScene::prefs().setInt(C::levelNumber, 11);
  MapScene::prefs().setInt(C::totalEnergy, 5);
  // Level 11 has one job done, so the tap selects job 2. Level 3 above was tapped at job 1.
  MapScene::prefs().setInt(key(C::levelNumber, "SubLevelsOfResturent", "11"), 1);
  scene.outside.canClaim = true;
  scene.open();
  scene.tap(scene.buttons[10]);  // level 11, job 2
  scene.run(0.45);
  EXPECT_EQ(scene.tutorial->steps, std::vector<std::string>{"masterKeyTutorial2"});
  EXPECT_FALSE(scene.tutorial->hand->activeSelf());
}

// ================================================================ the auto-open

TEST_F(MapTest, TheKeyLevelOpensByItselfAfterTheRefresh) {
  MapScene scene(5);
  MapScene::prefs().setInt(C::levelNumber, 2);
  MapScene::prefs().setInt(C::totalEnergy, 5);
  scene.open();
  // The value is an index and not a level number: 0 means the first button, which is why level 1
  // is the one selected below.
  EXPECT_EQ(LevelManager::levelNumberWithKey, 0) << "level 1 still shows its key";
  // The two runs bracket the delay. Nothing may open by 0.2 s, and the level must be open by 0.35
  // s.
  scene.run(0.2);
  EXPECT_TRUE(scene.outside.calls.empty());
  scene.run(0.15);
  EXPECT_EQ(scene.outside.calls, std::vector<std::string>{"target"});
  EXPECT_EQ(MapScene::prefs().getInt(C::selectedLevelNumber), 1);

  // Two refreshes in a row open it once.
  scene.outside.calls.clear();
  // The second refresh comes while the first one's opening is still waiting. The list must hold a
  // single "target", so the two requests may not both go through.
  scene.refresh();
  scene.refresh();
  scene.run(0.5);
  EXPECT_EQ(scene.outside.calls, std::vector<std::string>{"target"});
}

TEST_F(MapTest, TheAutoOpenWaitsForTheOfferAboveLevelFiveAndForTheDailyReward) {
  struct Case {
    const char* name;
    int levelsDone;
    bool promoShown;
    bool dailyReward;
    bool opens;
  };
  // The rows sit on either side of the limit: with 5 levels done the map opens the level without
  // the offer, with 6 it waits for it. The last row has the offer shown and few levels done, so
  // only the daily reward can be holding it back.
  for (const Case& c : {Case{"level 5", 5, false, false, true},
                        Case{"level 6 before the offer", 6, false, false, false},
                        Case{"level 6 after the offer", 6, true, false, true},
                        Case{"a daily reward waits", 2, true, true, false}}) {
    SCOPED_TRACE(c.name);
    GameConstants::isPromoShown = c.promoShown;
    MapScene scene(8);
    auto& p = MapScene::prefs();
    p.setInt(C::levelNumber, c.levelsDone);
    p.setInt(C::totalEnergy, 5);
    // Marks the keys of all completed levels as already counted, so none of them still shows a
    // key. The next level then becomes the key level, which is why the selected level is the
    // number done plus one.
    for (int n = 1; n <= c.levelsDone; ++n)
      p.setInt(key(C::keyGot, "isAdded of", std::to_string(n)), 1);
    scene.outside.canClaim = c.dailyReward;
    scene.open();
    scene.run(0.5);
    EXPECT_EQ(!scene.outside.calls.empty(), c.opens);
    if (c.opens) {
      EXPECT_EQ(MapScene::prefs().getInt(C::selectedLevelNumber), c.levelsDone + 1);
    }
  }
}

// The event map's key level is always its first: once its jobs are done the map opens nothing by
// itself, neither after the refresh nor after the no-job dialog closes (which asks again), so the
// player is never held in that dialog. A tap on the done level still says there is no job.
TEST_F(MapTest, AKeyLevelWithNoJobLeftOpensNothingByItself) {
  GameConstants::isPromoShown = true;
  MapScene scene(0, 4);
  auto& p = MapScene::prefs();
  p.setInt(key(C::levelNumber, "EventTable"), 1);
  // The stored count is already past the three jobs of a level, so no job is left on event level
  // 1.
  p.setInt(key(C::levelNumber, "EventTable", "SubLevelsOfResturent1"), 4);
  p.setInt(C::totalEnergy, 5);
  scene.open();
  scene.run(0.5);
  EXPECT_TRUE(scene.outside.calls.empty());
  // Calls the manager's opening step directly, without the delay that follows a refresh, so its
  // own test for a remaining job is what keeps it silent.
  scene.manager->ClickOnLevelButton();
  EXPECT_TRUE(scene.outside.calls.empty());

  scene.tap(scene.events[0]);
  EXPECT_EQ(scene.outside.calls, std::vector<std::string>{"no job"});
}

TEST_F(MapTest, TheEventMapOpensItsFirstLevelByItselfWhileItHasAJob) {
  GameConstants::isPromoShown = true;
  MapScene scene(0, 4);
  auto& p = MapScene::prefs();
  // No event progress is saved, so level 1 is the next level with job 1 waiting. Energy is needed
  // because the automatic opening goes through the same checks as a tap.
  p.setInt(C::totalEnergy, 5);
  scene.open();
  scene.run(0.5);
  EXPECT_EQ(scene.outside.calls, (std::vector<std::string>{"target", "upgrade button"}));
  EXPECT_EQ(p.getInt(C::selectedLevelNumber), 1);
}

// ================================================================ coins and gems after a win

TEST_F(MapTest, CoinsAndGemsFlyOnceFromTheWonLevelToTheBars) {
  MapScene scene(4);
  auto& p = MapScene::prefs();
  p.setInt(C::levelNumber, 2);
  p.setInt(C::coinsAndGemsAnimationPlay, 1);
  // The flight starts from the button of the selected level, here level 2 and so buttons[1].
  p.setInt(C::selectedLevelNumber, 2);
  scene.outside.canClaim = true;
  scene.open();

  // The request is cleared in the refresh itself, before any icon has arrived. Leaving the map
  // during the flight therefore does not make it play again.
  EXPECT_EQ(p.getInt(C::coinsAndGemsAnimationPlay), 0);
  const platform::Vec3 from = scene.buttons[1]->gameObject()->position();
  EXPECT_EQ(scene.coinStarts->position(), from);
  EXPECT_EQ(scene.gemStarts->position(), from);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(scene.coins->child(i)->activeSelf());
    // The start box was moved onto the button, so its children moved with it. Each coin must take
    // the place of the start with the same index.
    EXPECT_EQ(scene.coins->child(i)->position(), scene.coinStarts->child(i)->position());
  }
  // Coins need at most 3 x 0.2 = 0.6 s and gems at most 3 x 0.3 = 0.9 s, so 1.5 s covers both even
  // if they fly one after the other.
  scene.run(1.5);  // three coins at most 0.2 s each, three gems at most 0.3 s each
  auto* coinBump = scene.coinBar->gameObject()->getComponent<platform::SpriteAnimator>();
  auto* gemBump = scene.gemBar->gameObject()->getComponent<platform::SpriteAnimator>();
  EXPECT_EQ(coinBump->playCount("bump"), 3);
  EXPECT_EQ(gemBump->playCount("bump"), 3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(scene.coins->child(i)->activeSelf());
    EXPECT_FALSE(scene.gems->child(i)->activeSelf());
    EXPECT_EQ(scene.gems->child(i)->position(), scene.gemBar->gameObject()->position());
  }
  // Once only.
  scene.refresh();
  scene.run(1.0);
  EXPECT_EQ(coinBump->playCount("bump"), 3);
}

TEST_F(MapTest, AFlyInForALevelPastTheButtonsIsSkippedAndStillReset) {
  struct Case {
    const char* name;
    int mainButtons, eventButtons, selected;
  };
  // "selectedLevelNumber" is shared by both maps: a main-map level left in it meets the event map.
  for (const Case& c : {Case{"main level 40 on the event map", 0, 3, 40},
                        Case{"past the main map", 4, 0, 5}, Case{"nothing selected", 4, 0, 0}}) {
    SCOPED_TRACE(c.name);
    // Cleared for every row, because the message from an earlier row would otherwise satisfy the
    // check for this one.
    platform::clearLogHistory();
    MapScene scene(c.mainButtons, c.eventButtons);
    auto& p = MapScene::prefs();
    p.setInt(C::coinsAndGemsAnimationPlay, 1);
    p.setInt(C::selectedLevelNumber, c.selected);
    scene.outside.canClaim = true;
    scene.open();
    EXPECT_EQ(p.getInt(C::coinsAndGemsAnimationPlay), 0);
    EXPECT_TRUE(platform::logContains("coins and gems do not fly"));
    scene.run(1.0);
    EXPECT_FALSE(scene.coins->child(0)->activeSelf());
  }
}

TEST_F(MapTest, MoreIconsThanStartPositionsStillFly) {
  MapScene scene(3);
  // Four icons share two start positions, so icons 2 and 3 have no start with their own index.
  // They must still fly and be hidden at the end, without a read past the second start.
  scene.buildFlyingIcons(4, 2);
  auto& p = MapScene::prefs();
  p.setInt(C::coinsAndGemsAnimationPlay, 1);
  p.setInt(C::selectedLevelNumber, 1);
  scene.outside.canClaim = true;
  scene.open();
  scene.run(1.5);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(scene.coins->child(i)->activeSelf());
}

// ================================================================ the event map

TEST_F(MapTest, EventButtonsCountEachWonLetterOnceAndShowItsIcon) {
  MapScene scene(0, 4);
  auto& p = MapScene::prefs();
  p.setInt(key(C::levelNumber, "EventTable"), 2);
  // The letter of level 1 was won and that of level 2 was not, although both levels are completed.
  // This separates the two cases for the icon below.
  p.setInt(key(C::eventLettersGot, "EventTable", "1"), 1);
  p.setInt(key(C::levelNumber, "EventTable", "SubLevelsOfResturent1"), 3);
  scene.outside.canClaim = true;
  scene.open();
  // The second refresh tests that the letter is counted once: the total must be 1 and not 2.
  scene.refresh();

  EXPECT_EQ(p.getInt(key(C::eventLettersValue, "EventTable")), 1);
  EXPECT_EQ(p.getInt(key(C::eventLettersGot, "isAdded of", "EventTable1")), 1);
  EXPECT_EQ(scene.events[0]->levelNumber, 1);
  EXPECT_EQ(MapScene::stars(scene.events[0]), 3);
  EXPECT_EQ(scene.events[0]->subLevelNumbers, 4);
  EXPECT_FALSE(MapScene::shown(scene.events[0]->keyObject)) << "its letter was won";
  EXPECT_TRUE(MapScene::shown(scene.events[1]->keyObject)) << "completed without its letter";
  const EventLevel* next = scene.events[2];
  EXPECT_EQ(MapScene::face(next), "next");
  EXPECT_TRUE(MapScene::shown(next->circle) && MapScene::shown(next->particles));
  EXPECT_FALSE(MapScene::shown(next->profilePic));
  EXPECT_EQ(LevelManager::levelNumberWithKey, 0);
  // Runs past the wait and the flight of the letter, whose message appears in the log.
  scene.run(2.5);
  EXPECT_TRUE(platform::logContains("Key Received "));
}

TEST_F(MapTest, EventTapsUseLettersAndStoreTheEventSelection) {
  MapScene scene(0, 12);
  auto& p = MapScene::prefs();
  p.setInt(key(C::levelNumber, "EventTable"), 10);
  p.setInt(C::totalEnergy, 5);
  // One letter short of the gate of 8, and stored under the event's own name.
  p.setInt(key(C::eventLettersValue, "EventTable"), 7);
  scene.events[10]->requiredLetters = 8;  // the event map's first gate
  scene.events[1]->sceneName = "Table 101";
  scene.outside.canClaim = true;
  scene.open();

  scene.tap(scene.events[10]);
  EXPECT_EQ(scene.outside.calls, std::vector<std::string>{"locked 8 letters"});

  scene.outside.calls.clear();
  // No job count is stored for this level. As on the main map, a completed level without one
  // counts as having one job done.
  scene.tap(scene.events[1]);  // event level 2, completed once: job 2
  EXPECT_EQ(p.getInt(C::selectedLevelNumber), 2);
  EXPECT_EQ(p.getString(C::selectedEventName), "EventTable");
  EXPECT_EQ(p.getInt(C::selectedSubLevelNumber), 2);
  EXPECT_EQ(p.getString(C::activeSceneName), "Table 101");
  // The event map saves its scene under a different name, so the main map's saved scene is not
  // overwritten by a visit here.
  EXPECT_FALSE(p.hasKey(C::current_Scene_name_prefs));
  EXPECT_EQ(scene.outside.sceneNameToLoad, "Table 101");
  EXPECT_EQ(scene.outside.calls, (std::vector<std::string>{"target", "upgrade button"}));
  EXPECT_EQ(scene.outside.boosters, (std::vector<Booster>{{2, 2, true}}));

  scene.outside.calls.clear();
  p.setInt(key(C::levelNumber, "EventTable", "SubLevelsOfResturent4"), 1);
  // The button takes over the newly saved job count in a refresh, so it has to come before the
  // tap.
  scene.refresh();
  scene.tap(scene.events[3]);  // event level 4: no upgrade button
  EXPECT_EQ(scene.outside.calls, std::vector<std::string>{"target"});
  EXPECT_TRUE(scene.tutorial->steps.empty()) << "no tutorials on the event map";
}

TEST_F(MapTest, AnEventButtonWithoutANumberInItsNameIsLeftAlone) {
  MapScene scene(0, 2);
  // Renamed before the first frame, so the button never had a usable number. The other button must
  // still be handled normally, which shows that one bad name does not stop the refresh.
  scene.events[1]->gameObject()->setName("Bonus");
  scene.outside.canClaim = true;
  scene.open();
  EXPECT_EQ(MapScene::face(scene.events[1]), "scene face");
  EXPECT_TRUE(platform::logContains("no level number in the name"));
  EXPECT_EQ(MapScene::face(scene.events[0]), "next");
}

// ================================================================ the debug level panel

class DebugPanel {
 public:
  explicit DebugPanel(Engine& engine) {
    engine.beginBuild();
    GameObject& box = engine.createObject("DebugBox");
    GameObject& o = engine.createObject("DebugPanel", &box);
    panel = o.addComponent<leve_IncrementScript>();
    panel->curLevel = engine.createObject("Level", &o).addComponent<Text>();
    panel->curcoins = engine.createObject("Coins", &o).addComponent<Text>();
    panel->curGems = engine.createObject("Gems", &o).addComponent<Text>();
    engine.endBuild();
  }
  leve_IncrementScript* panel = nullptr;
};

TEST_F(MapTest, TheDebugPanelShowsOnlyInADebugBuild) {
  MapScene scene(1);
  DebugPanel debug(scene.engine);
  scene.engine.runFrame();
  EXPECT_FALSE(debug.panel->gameObject()->activeInHierarchy());
  // The handlers are called directly, past the hidden panel, because hiding it does not by itself
  // stop a call. Each handler has to test for a debug build on its own.
  debug.panel->IncrimentSingleLevel();
  debug.panel->CoinsIncriment();
  EXPECT_FALSE(MapScene::prefs().hasKey(C::levelNumber)) << "the cheats do nothing there";
  EXPECT_FALSE(MapScene::prefs().hasKey(C::totalCoins));
}

TEST_F(MapTest, TheDebugPanelRaisesLevelCoinsAndGems) {
  MapScene scene(1);
  scene.outside.debugBuild = true;
  DebugPanel debug(scene.engine);
  scene.engine.runFrame();
  ASSERT_TRUE(debug.panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(debug.panel->curLevel->text(), "Level 0");

  // No level is saved yet, so the count goes from nothing to 1. A key is added along with the
  // level, which keeps the gates passable as the level number is raised.
  debug.panel->IncrimentSingleLevel();  // a fresh installation
  EXPECT_EQ(MapScene::prefs().getInt(C::levelNumber), 1);
  EXPECT_EQ(MapScene::prefs().getInt(C::keyValue), 1);
  EXPECT_EQ(debug.panel->curLevel->text(), "Level 1");
  debug.panel->CoinsIncriment();
  debug.panel->GemsIncriment();
  // The second press shows that the amounts add up: 100 gems a press give 200, and one press for
  // coins gives 1000.
  debug.panel->GemsIncriment();
  EXPECT_EQ(debug.panel->curcoins->text(), "Coins 1000");
  EXPECT_EQ(debug.panel->curGems->text(), "Gems 200");
}

TEST_F(MapTest, TheDebugPanelsEventButtonRaisesTheEventLettersNotTheMainKeys) {
  MapScene scene(0, 3);
  scene.outside.debugBuild = true;
  scene.outside.canClaim = true;
  auto& p = MapScene::prefs();
  p.setInt(C::keyValue, 9);
  // A gate of 2 letters is closed at first and is reached exactly after two presses.
  scene.events[2]->requiredLetters = 2;
  DebugPanel debug(scene.engine);
  // Set before open() runs the first frame, so the panel already shows the event level when it
  // starts.
  debug.panel->iseventmap = true;
  scene.open();
  EXPECT_FALSE(scene.events[2]->isOpen);

  debug.panel->IncrimentSingleLevelEventMap();
  debug.panel->IncrimentSingleLevelEventMap();
  EXPECT_EQ(p.getInt(key(C::levelNumber, "EventTable")), 2);
  EXPECT_EQ(p.getInt(key(C::eventLettersValue, "EventTable")), 2);
  EXPECT_EQ(p.getInt(C::keyValue), 9) << "the main map's keys are untouched";
  EXPECT_EQ(debug.panel->curLevel->text(), "Level 2");
  // The button works out whether it is open during a refresh, so raising the letters alone does
  // not change it.
  scene.refresh();
  EXPECT_TRUE(scene.events[2]->isOpen);
}

}  // namespace
