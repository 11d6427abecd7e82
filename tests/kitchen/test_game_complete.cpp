// The level result on virtual time: what a win saves and pays, its count-up, what a loss takes and
// shows, the analytics events, the one result per run, the rewarded video and the buttons. The
// scene is a restaurant scene ("Table 1") holding the level run without its level start, the
// in-level interface (for the bars and the scene change) and the result with its dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/combo.h"
#include "kitchen/game_complete.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Text;

namespace {

struct Event {
  std::string name;
  std::string parameter;
  int value;
  // Defaulted equality lets a test compare the whole event list in one go, so a wrong order, a
  // wrong value or one event too many fails as surely as a missing one.
  bool operator==(const Event&) const = default;
};

// Stands in for both outside services for as long as it lives: the constructor installs it twice,
// once per interface, and the destructor takes both out again, so nothing keeps pointing at it
// after a test.
struct Outside final : services::AdsManager, services::Analytics {
  int interstitials = 0;
  std::vector<Event> events;
  Outside() {
    services::AdsManager::install(this);
    services::Analytics::install(this);
  }
  ~Outside() override {
    services::AdsManager::uninstall(this);
    services::Analytics::uninstall(this);
  }
  void ShowInterstitial() override { ++interstitials; }
  void LogEvent(const std::string& name, const std::string& parameter, int value) override {
    events.push_back({name, parameter, value});
  }
};

// The sound player, noting the effects the result plays (with the game time they came at).
struct Sounds final : services::none_impl::SoundManager {
  struct Played {
    std::string effect;
    float volume;
    // Taken from the same virtual clock the tests read, so it can be compared with engine.time()
    // and with the times of other effects.
    double time;
  };
  std::vector<Played> played;
  Sounds() { install(this); }
  ~Sounds() override { uninstall(this); }
  void note(const char* effect, float volume) {
    played.push_back({effect, volume, platform::engine().time()});
  }
  // Copies the matching entries in the order they were played, so index 0 is the first one and the
  // size is how often the effect came.
  std::vector<Played> of(const std::string& effect) const {
    std::vector<Played> out;
    for (const Played& p : played)
      if (p.effect == effect) out.push_back(p);
    return out;
  }

  // This call carries no volume, so 1 is noted just to fill the record.
  void stopMusic() override { note("stopMusic", 1); }
  void coinsCountSound(float v) override { note("coinsCount", v); }
  void coinsAddSound(float v) override { note("coinsAdd", v); }
  void levelCompleteSound(float v) override { note("levelComplete", v); }
  void levelFailSound(float v) override { note("levelFail", v); }
  void itemUnlockSound(float v) override { note("itemUnlock", v); }
  void buttonSound(float v) override { note("button", v); }
};

// The level run without its level start: each test sets the run's state as it ended.
class QuietTable : public Table {
 public:
  void start() override {}
};

// Differs from 2, 3 and 5, the gems paid for jobs without a key, so a total of 107 can only mean
// that the scene's own amount was paid.
constexpr int kSceneGems = 7;  // the scene's gems for a job with a key
constexpr int kComboCoins = 9;

class ResultTest : public ::testing::Test {
 protected:
  // Outside and Sounds are declared before the engine on purpose: members are destroyed in reverse
  // order, so the engine and its scene go first, while the services that components may still call
  // are installed.
  Outside outside;
  Sounds sounds;
  Engine engine;
  QuietTable* table = nullptr;
  UiMAnager* ui = nullptr;
  GameComplete* result = nullptr;
  GameObject* winDialog = nullptr;
  GameObject* failDialog = nullptr;
  std::vector<GameObject*> rows;
  GameObject* next = nullptr;
  GameObject* video = nullptr;
  Text* coinBar = nullptr;
  platform::Image* sideIcon = nullptr;
  platform::Image* taskIcon = nullptr;
  int builds = 0;

  void SetUp() override {
    // The scene name is static and outlives a test, so it is cleared here; a later check that it
    // is empty then speaks for the current test alone.
    GameConstants::sceneName.clear();
    // A fixed seed makes the random steps of the count-up the same on each run.
    platform::random().seed(7);
    engine.registerScene("LoadingScene", [](Engine&) {});
    engine.registerScene("Table 1", [this](Engine&) { build(); });
    engine.loadScene("Table 1");
    // loadScene only asks for the change. The flush carries it out, which runs build() and fills
    // the fixture's pointers; without it they would still be null.
    engine.flushSceneChange();
    engine.runFrame();
    store(GameConstants::totalEnergy, 5);
  }
  // A loss leaves the time scale at 0, so it is put back to 1 whatever the test did.
  void TearDown() override { engine.setTimeScale(1); }

  // Makes a dialog that is off inside a box that is off as well. Turning on the dialog alone would
  // leave it invisible, so the checks on activeInHierarchy() prove that the result opened the box
  // too.
  GameObject* dialog(GameObject& canvas, const std::string& name) {
    GameObject& box = engine.createObject(name + "Box", &canvas);
    box.setActive(false);
    GameObject& d = engine.createObject(name, &box);
    d.setActive(false);
    return &d;
  }
  Text* text(GameObject& parent, const std::string& name) {
    return engine.createObject(name, &parent).addComponent<Text>();
  }

  void build() {
    // Counts the scene's builds. It is 1 after SetUp, so a test that reloads the scene once
    // expects 2.
    ++builds;
    // build() runs again on each load of the scene, and the rows noted before belong to objects
    // that are gone. The other pointers are simply overwritten, but this list would keep its old
    // entries in front.
    rows.clear();
    table = engine.createObject("Table").addComponent<QuietTable>();
    GameObject& canvas = engine.createObject("Canvas");
    ui = canvas.addComponent<UiMAnager>();
    ui->table = table;
    table->uiManager = ui;
    GameObject& bar = engine.createObject("CoinBar", &canvas);
    ui->coinsForShowOnBar = {bar.addComponent<platform::Image>()};
    coinBar = text(bar, "Coins");
    ui->textForCoins = {coinBar};
    auto* combo = engine.createObject("Combo", &canvas).addComponent<Combo>();
    combo->comboCoins = kComboCoins;
    ui->combo = combo;

    result = engine.createObject("GameComplete").addComponent<GameComplete>();
    result->table = table;
    result->randomGemsToAdd = kSceneGems;
    ui->gameComplete = result;
    GameObject& screen = engine.createObject("ResultCanvas");
    result->levelCompleteDialogue = winDialog = dialog(screen, "LevelComplete");
    result->levelFailDialogue = failDialog = dialog(screen, "LevelFail");
    for (int i = 0; i < 4; ++i) {
      GameObject& row = engine.createObject("Row" + std::to_string(i), winDialog);
      // The rows and both buttons start hidden, so a test can see the moment at which the result
      // brings each of them up.
      row.setActive(false);
      rows.push_back(&row);
      result->combinationOfReward.emplace_back(&row);
    }
    next = &engine.createObject("Next", winDialog);
    video = &engine.createObject("Video", winDialog);
    next->setActive(false);
    video->setActive(false);
    // The order matters: index 0 is the next button and index 1 the video button. The video button
    // is up as soon as the win is shown, the next button after the count-up.
    result->nextButtons = {next, video};
    taskIcon = engine.createObject("TaskIcon", failDialog).addComponent<platform::Image>();
    result->targetImageOnLevelFail = taskIcon;
    // Indexed by the table's currentTask: 0 for coins, 1 for dishes, 2 for likes.
    result->targetImageSprite = {"coinsIcon", "dishesIcon", "likesIcon"};
    sideIcon = engine.createObject("SideIcon", failDialog).addComponent<platform::Image>();
    sideIcon->setEnabled(false);
    result->sideTarget = sideIcon;
    // Indexed by the table's sideTarget. Entry 0 belongs to a level without a side target, so the
    // named icons start at 1.
    result->sideTargetSprite = {"", "noAngry", "noBurn", "noBin"};
    // Index 0 is the title on the win dialog and index 1 the one on the fail dialog. A loss writes
    // both of them.
    result->levelText = {text(*winDialog, "WinTitle"), text(*failDialog, "FailTitle")};
    result->targetTextForLevelFail = {text(*failDialog, "Reached"), text(*failDialog, "Target")};
    result->earnedCoinsOnLevelFail = text(*failDialog, "Coins");
    result->keyText = text(*winDialog, "Keys");
    result->gemsText = text(*winDialog, "Gems");
    result->totalCoinsText = text(*winDialog, "Coins");
    result->comboText = text(*winDialog, "Combo");
    result->Round = engine.createObject("Round", winDialog).addComponent<platform::Image>();
    result->Chracter = engine.createObject("Character", winDialog).addComponent<platform::Image>();
    GameObject& stars = engine.createObject("Stars", winDialog);
    stars.setActive(false);
    result->starsParticles = {stars.addComponent<platform::ParticleSystem>()};
  }

  // Gives 0 for a missing key as well as for a stored 0. Where that difference matters, a test
  // must ask has() too, or store another value first.
  int stored(std::string_view key) { return engine.prefs().getInt(key, 0); }
  bool has(std::string_view key) { return engine.prefs().hasKey(key); }
  void store(std::string_view key, int value) { engine.prefs().setInt(key, value); }

  // The run as the level run leaves it at its end decision.
  void endedRun(int level, int job, int keys, int coins, bool event = false) {
    table->levelNumber = level;
    // Jobs count from 0 here, while titles and saved progress count from 1: job 2 of level 12 is
    // shown as "12 - 3" and saved as 3.
    table->subLevelNumber = job;
    table->targetLKeys = keys;
    table->currentCoins = coins;
    table->isEventTable = event;
  }

  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const Event& e : outside.events) names.push_back(e.name);
    return names;
  }

  // Frames until `seconds` of game time have passed, noting each new coin count and when it came.
  struct Shown {
    double time;
    std::string text;
  };
  // Looks at the text once per frame, so two changes within one frame show up as the later one
  // only. The loop is bound to game time, which stands still at time scale 0, so call it only
  // while the game runs.
  std::vector<Shown> watchCoins(double seconds) {
    std::vector<Shown> seen;
    const double start = engine.time();
    std::string last = result->totalCoinsText->rawText();
    while (engine.time() - start < seconds) {
      engine.runFrame();
      const std::string now = result->totalCoinsText->rawText();
      if (now != last) seen.push_back({engine.time() - start, now});
      last = now;
    }
    return seen;
  }
};

// ---------------------------------------------------------------- what a win saves and pays

struct WinCase {
  const char* what;
  bool event;
  int level, job, keys;
  int storedLevel;  // the stored highest level before the win
  // Without a key the job decides: 2, 3 or 5 gems for job 0, 1 or 2. With a key, or a letter on
  // the event map, the scene's own amount is paid instead.
  int gems;         // gems the win pays
  // The larger of the stored level and the level just won: 11 becomes 12 after a win on level 12,
  // while 30 stays 30 after a win on level 4.
  int levelAfter;
};

TEST_F(ResultTest, AWinSavesTheLevelTheJobAndTheKeyAndPaysTheJobsGems) {
  const std::vector<WinCase> cases = {
      {"first job, no key", false, 12, 0, 0, 11, 2, 12},
      {"second job, no key", false, 12, 1, 0, 12, 3, 12},
      {"third job, no key", false, 12, 2, 0, 12, 5, 12},
      {"a job with a key keeps the scene's gems", false, 12, 1, 1, 11, kSceneGems, 12},
      {"a lower level leaves the highest level", false, 4, 2, 1, 30, kSceneGems, 30},
      {"event, no letter", true, 6, 0, 0, 5, 2, 6},
      {"event, a letter", true, 6, 2, 1, 9, kSceneGems, 9},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Wiping the prefs makes the has() checks below speak for this case alone, with no key left
    // from the case before, such as the main map's LevelNumber during an event case.
    engine.prefs().deleteAll();
    outside.events.clear();
    const std::string n = std::to_string(c.level);
    const std::string highest = c.event ? "LevelNumberEventTable" : "LevelNumber";
    store(highest, c.storedLevel);
    store("TotalGemsOfTheGame", 100);
    store("GotKeyOfLevel" + n, 1);  // an earlier job of the level gave the key
    // A run takes one result only, so without this reset the wins from the second case on would be
    // ignored.
    result->shownResult = GameComplete::Result::None;
    result->randomGemsToAdd = kSceneGems;
    endedRun(c.level, c.job, c.keys, 30, c.event);

    // No frame runs between this call and the checks, so all that is saved must be written in the
    // call itself and not at the end of the count-up. A player who leaves early loses nothing.
    result->levelCompleted();

    EXPECT_EQ(result->shownResult, GameComplete::Result::Won);
    EXPECT_EQ(stored("TotalGemsOfTheGame"), 100 + c.gems);
    EXPECT_EQ(stored(highest), c.levelAfter);
    EXPECT_EQ(stored("ReadyCoinsAndGemsAnimationPlay"), 1);
    EXPECT_EQ(stored("CompleteLevel3Star"), c.job == 2 ? 1 : 0);
    EXPECT_EQ(outside.events, (std::vector<Event>{{"lvl_passed", "level_no", c.level}}));
    if (c.event) {
      EXPECT_EQ(stored("LevelNumberEventTableSubLevelsOfResturent" + n), c.job + 1);
      // The two maps differ here: an event win without a letter writes no key at all, while a main
      // map win without a key overwrites the stored 1 with 0.
      EXPECT_EQ(has("GotLetterOfEventLevelEventTable" + n), c.keys > 0);
      if (c.keys > 0) {
        EXPECT_EQ(stored("GotLetterOfEventLevelEventTable" + n), c.keys);
      }
      EXPECT_EQ(stored("GotKeyOfLevel" + n), 1) << "the main map's key is not the event's";
      EXPECT_FALSE(has("LevelNumber"));
      EXPECT_FALSE(has("LevelNumberSubLevelsOfResturent" + n));
    } else {
      EXPECT_EQ(stored("LevelNumberSubLevelsOfResturent" + n), c.job + 1);
      EXPECT_EQ(stored("GotKeyOfLevel" + n), c.keys) << "a job without a key writes 0";
      EXPECT_FALSE(has("LevelNumberEventTable"));
    }
  }
}

TEST_F(ResultTest, AWinFeedsTheDailyAchievementsThatAreOn) {
  struct Case {
    bool levelMaster, goldRush, masterChef;
  };
  // One pass with all three achievements on and one with all off. Level master and master chef go
  // up by one per win, gold rush by the coins of the run: 100 + 45 = 145. When off, the counters
  // keep their values.
  for (const Case& c : {Case{true, true, true}, Case{false, false, false}}) {
    engine.prefs().deleteAll();
    store("IsLevelMasterActive", c.levelMaster);
    store("IsGoldRushActive", c.goldRush);
    store("IsMasterChefActive", c.masterChef);
    store("LevelMasterAch", 2);
    store("GoldRushAch", 100);
    store("MasterChefAch", 3);
    result->shownResult = GameComplete::Result::None;
    endedRun(8, 1, 1, 45);
    result->levelCompleted();
    EXPECT_EQ(stored("LevelMasterAch"), c.levelMaster ? 3 : 2);
    EXPECT_EQ(stored("GoldRushAch"), c.goldRush ? 145 : 100);
    EXPECT_EQ(stored("MasterChefAch"), c.masterChef ? 4 : 3);
  }
}

TEST_F(ResultTest, TheWinDialogShowsTheTitleAndPopsOnGameTimeWhileTheGameRuns) {
  endedRun(12, 2, 1, 30);
  result->levelCompleted();
  EXPECT_EQ(result->levelText[0]->rawText(), "LEVEL 12 - 3");
  EXPECT_TRUE(winDialog->activeInHierarchy());
  EXPECT_FALSE(failDialog->activeInHierarchy());
  EXPECT_TRUE(result->starsParticles[0]->isPlaying());
  // Three samples of the pop, at 0.3, 0.6 and 0.9 seconds: it grows to 1.2, falls back to 0.9 and
  // settles at exactly 1.
  engine.advance(0.3);
  EXPECT_FLOAT_EQ(winDialog->localScale().x, 1.2f);
  engine.advance(0.3);
  EXPECT_EQ(winDialog->localScale(), platform::Vec3(0.9f, 0.9f, 1));
  engine.advance(0.3);
  EXPECT_EQ(winDialog->localScale(), platform::Vec3::one());
  // Unlike a loss, a win must not stop game time, because the pop and the coin count-up both run
  // on it.
  EXPECT_EQ(engine.timeScale(), 1);
}

// ---------------------------------------------------------------- the count-up

TEST_F(ResultTest, TheCountUpTakesTwentyStepsWhateverTheCoinsAndEndsOnTheExactAmount) {
  endedRun(12, 0, 0, 7);  // fewer coins than the steps add up to
  const double wonAt = engine.time();
  result->levelCompleted();
  EXPECT_TRUE(video->activeSelf()) << "the video button comes first";
  EXPECT_TRUE(rows[0]->activeSelf());
  EXPECT_FALSE(rows[1]->activeSelf());

  // Long enough for the whole count-up: 20 steps at 0.08 seconds or a little more come to under
  // two seconds, and the rows follow after that.
  const auto seen = watchCoins(4);
  const auto ticks = sounds.of("coinsCount");
  ASSERT_EQ(ticks.size(), 20u);
  EXPECT_GE(ticks[0].time - wonAt, 0.2 - 1e-6) << "row 0 pops first";
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_FLOAT_EQ(ticks[i].volume, 0.5f);
    if (i > 0) {
      // The wait can only end on a frame, so a gap may be longer than 0.08 seconds but not
      // shorter; the small tolerance absorbs rounding.
      EXPECT_GE(ticks[i].time - ticks[i - 1].time, 0.08 - 1e-6);
    }
  }
  // Every step but the last shows for a wait; the last gives way to the exact amount at once.
  ASSERT_EQ(seen.size(), 20u);
  int previous = 0;
  for (size_t i = 0; i < 19; ++i) {
    const int count = std::stoi(seen[i].text);
    // Steps of 2 to 5 bring the count to somewhere between 38 and 95 after 19 steps, far above the
    // 7 coins earned. The last text, "7", is therefore a drop back to the exact amount, not a
    // value the steps arrived at.
    EXPECT_GE(count - previous, 2);
    EXPECT_LE(count - previous, 5);
    previous = count;
  }
  EXPECT_EQ(seen[19].text, "7");
  ASSERT_EQ(sounds.of("coinsAdd").size(), 1u);
  // An exact comparison works because both effects come in the same frame and so carry the same
  // clock value.
  EXPECT_EQ(sounds.of("coinsAdd")[0].time, ticks[19].time);

  for (GameObject* row : rows) EXPECT_TRUE(row->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(result->gemsText->rawText(), "2");
  EXPECT_EQ(result->keyText->rawText(), "0");
  EXPECT_EQ(result->comboText->rawText(), "+9");
  EXPECT_EQ(sounds.of("itemUnlock").size(), 2u);
  EXPECT_FLOAT_EQ(video->localScale().x, 0.8f);
  engine.advance(2);
  for (GameObject* row : rows) EXPECT_EQ(row->localScale(), platform::Vec3::one());
  EXPECT_EQ(winDialog->localScale(), platform::Vec3::one()) << "the wobble ends square";
  EXPECT_FLOAT_EQ(winDialog->localRotationZ(), 0);
}

TEST_F(ResultTest, TheRowsComeInTurnAfterTheCoins) {
  endedRun(3, 1, 1, 60);
  result->levelCompleted();
  // Counts the shown rows from the top and stops at the first hidden one, so a row that came up
  // out of turn would not raise the number until those above it are there.
  auto visible = [&] {
    int n = 0;
    while (n < 4 && rows[size_t(n)]->activeSelf()) ++n;
    return n;
  };
  std::vector<int> order;
  for (int f = 0; f < 150; ++f) {
    engine.runFrame();
    // Notes a number only when it changes. Row 0 is up with the dialog, so the list starts at 1;
    // two rows in the same frame would leave a gap such as 1, 3.
    if (order.empty() || order.back() != visible()) order.push_back(visible());
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(result->keyText->rawText(), "1");
  EXPECT_EQ(result->gemsText->rawText(), std::to_string(kSceneGems));
}

// ---------------------------------------------------------------- the loss

TEST_F(ResultTest, ALossTakesOneEnergyUnlessEnergyIsUnlimited) {
  endedRun(12, 0, 0, 14);
  result->levelFailed();
  EXPECT_EQ(stored("TotalEnergyOfTheGame"), 4);

  // Opens the run for a second result. Energy stays at 4 this time, since the mere presence of the
  // key below counts as unlimited energy.
  result->shownResult = GameComplete::Result::None;
  store("energyStoreMinutes", 0);  // present, whatever its value
  result->levelFailed();
  EXPECT_EQ(stored("TotalEnergyOfTheGame"), 4);
}

TEST_F(ResultTest, ALossShowsHowFarThePlayerGotOnTheTask) {
  struct Case {
    int task;
    const char* icon;
    const char* reached;
    const char* target;
  };
  const std::vector<Case> cases = {
      {0, "coinsIcon", "14", "/40"}, {1, "dishesIcon", "3", "/8"}, {2, "likesIcon", "2", "/6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    result->shownResult = GameComplete::Result::None;
    // The three tasks have different numbers, 14 of 40, 3 of 8 and 2 of 6, so a counter taken from
    // the wrong task shows up at once. The earned coins stay 14 whatever the task is.
    endedRun(12, 0, 0, 14);
    table->currentTask = c.task;
    table->targetLCoins = 40;
    table->serveDishes = 3;
    table->targetLDishes = 8;
    table->thumbsUp = 2;
    table->targetLThumbsUp = 6;
    result->levelFailed();
    EXPECT_EQ(taskIcon->sprite(), c.icon);
    EXPECT_EQ(result->targetTextForLevelFail[0]->rawText(), c.reached);
    EXPECT_EQ(result->targetTextForLevelFail[1]->rawText(), c.target);
    EXPECT_EQ(result->earnedCoinsOnLevelFail->rawText(), "14");
    EXPECT_EQ(result->levelText[0]->rawText(), "LEVEL12 - 1") << "no blank on the fail title";
    EXPECT_EQ(result->levelText[1]->rawText(), "LEVEL12 - 1");
  }
}

TEST_F(ResultTest, ALossShowsTheSideTargetIconOnlyWhenTheLevelHasOne) {
  for (int side : {0, 1, 2, 3}) {
    SCOPED_TRACE(side);
    result->shownResult = GameComplete::Result::None;
    // Hides the icon again before each case, so that one switched on by the case before cannot
    // pass for this one.
    sideIcon->setEnabled(false);
    sideIcon->setSprite("");
    table->sideTarget = side;
    result->levelFailed();
    EXPECT_EQ(sideIcon->enabled(), side != 0);
    EXPECT_EQ(sideIcon->sprite(), result->sideTargetSprite[size_t(side)]);
  }
}

TEST_F(ResultTest, TheFailDialogPopsThenStopsTheGame) {
  store("IsMasterChefActive", 1);
  store("MasterChefAch", 4);
  endedRun(12, 0, 0, 14);
  result->levelFailed();
  EXPECT_TRUE(failDialog->activeInHierarchy());
  EXPECT_FALSE(winDialog->activeInHierarchy());
  EXPECT_EQ(stored("MasterChefAch"), 0) << "the streak of wins breaks";
  // The pop runs on game time, so the stop has to wait for its end: at 0.5 seconds the game still
  // runs, at 0.7 the dialog has its full size and time stands still. Stopping earlier would freeze
  // the dialog halfway.
  engine.advance(0.5);
  EXPECT_EQ(engine.timeScale(), 1);
  engine.advance(0.2);
  EXPECT_EQ(failDialog->localScale(), platform::Vec3::one());
  EXPECT_EQ(engine.timeScale(), 0);
}

TEST_F(ResultTest, ALossSendsTheFailureAndOnTheEventMapTheEventFailureAfterIt) {
  endedRun(12, 0, 0, 14, false);
  result->levelFailed();
  EXPECT_EQ(outside.events, (std::vector<Event>{{"lvl_fail", "level_no", 12}}));

  outside.events.clear();
  result->shownResult = GameComplete::Result::None;
  endedRun(5, 1, 0, 14, true);
  result->levelFailed();
  // The list is compared in order: the general failure comes first and the event map's own
  // follows, both with the same level number.
  EXPECT_EQ(outside.events,
            (std::vector<Event>{{"lvl_fail", "level_no", 5}, {"event_lvl_fail", "level_no", 5}}));
}

// ---------------------------------------------------------------- one result per run

TEST_F(ResultTest, ARunShowsOneResultAndIgnoresEveryLaterOne) {
  struct Case {
    bool winFirst;
    bool winSecond;
  };
  // All four orders of two results. The same result twice matters as much as a mix, since it would
  // otherwise pay or charge double.
  for (const Case& c :
       {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.winFirst ? "win" : "loss") + " then " +
                 (c.winSecond ? "win" : "loss"));
    engine.prefs().deleteAll();
    store("TotalEnergyOfTheGame", 5);
    outside.events.clear();
    winDialog->setActive(false);
    failDialog->setActive(false);
    result->shownResult = GameComplete::Result::None;
    endedRun(12, 0, 0, 30);

    auto play = [&](bool win) { win ? result->levelCompleted() : result->levelFailed(); };
    // Both calls come without a frame between them, so the first must mark the run as decided at
    // once, not when its dialog has finished.
    play(c.winFirst);
    play(c.winSecond);

    EXPECT_EQ(result->shownResult,
              c.winFirst ? GameComplete::Result::Won : GameComplete::Result::Failed);
    EXPECT_EQ(outside.events.size(), 1u);
    // A second loss would leave 3 energy here, and a second win would make the 2 gems below 4.
    EXPECT_EQ(stored("TotalEnergyOfTheGame"), c.winFirst ? 5 : 4);
    EXPECT_EQ(stored("TotalGemsOfTheGame"), c.winFirst ? 2 : 0);
    EXPECT_EQ(has("LevelNumber"), c.winFirst);
    EXPECT_EQ(winDialog->activeSelf(), c.winFirst);
    EXPECT_EQ(failDialog->activeSelf(), !c.winFirst);
  }
}

// ---------------------------------------------------------------- the rewarded video

TEST_F(ResultTest, TheRewardedVideoPaysTheLevelsCoinsOnceAndCountsToTwiceThem) {
  store("TotalCoins", 500);
  endedRun(12, 0, 0, 40);
  result->levelCompleted();
  // Lets the win's own count-up finish first, so that the steps counted further down belong to the
  // video alone.
  engine.advance(4);

  result->rewardOnRewardedVideo();
  result->rewardOnRewardedVideo();  // the video service reports it twice
  // 500 + 40 = 540 covers the win and both reports together. A second payment would give 580.
  EXPECT_EQ(stored("TotalCoins"), 540);
  EXPECT_EQ(coinBar->rawText(), "540") << "the coin bar is refreshed";
  EXPECT_FALSE(video->activeSelf());

  sounds.played.clear();
  const auto seen = watchCoins(3);
  ASSERT_FALSE(seen.empty());
  // The count starts again from 0. After 19 steps of at most 4 it stands at 76 or less, still
  // below 80, so the twentieth step is needed whatever the random steps are.
  EXPECT_EQ(sounds.of("coinsCount").size(), 20u) << "80 is out of reach of 20 steps of 2 to 4";
  EXPECT_EQ(seen.back().text, "80");
  EXPECT_EQ(sounds.of("coinsAdd").size(), 1u);
  // The payment belongs to the call and not to the count-up, so further frames must leave the
  // stored coins alone.
  engine.advance(2);
  EXPECT_EQ(stored("TotalCoins"), 540);
}

TEST_F(ResultTest, TheVideoCountUpStopsOnceItReachesTwiceTheCoins) {
  endedRun(12, 0, 0, 3);  // twice the coins is 6: two or three steps of 2 to 4
  result->levelCompleted();
  engine.advance(4);
  sounds.played.clear();
  result->rewardOnRewardedVideo();
  const auto seen = watchCoins(2);
  const size_t steps = sounds.of("coinsCount").size();
  // One step reaches 4 at most, which is short of 6, and three steps of 2 already make 6. Two
  // steps of 4 would pass it at 8, yet the last text shown is still "6".
  EXPECT_GE(steps, 2u);
  EXPECT_LE(steps, 3u);
  EXPECT_EQ(seen.back().text, "6");
}

TEST_F(ResultTest, ARewardedVideoWithoutAWinPaysNothing) {
  store("TotalCoins", 500);
  endedRun(12, 0, 0, 40);
  // Tried both before the run has a result and after a loss: only a run that was won can pay for
  // the video.
  result->rewardOnRewardedVideo();
  result->levelFailed();
  result->rewardOnRewardedVideo();
  EXPECT_EQ(stored("TotalCoins"), 500);
}

// ---------------------------------------------------------------- buttons

TEST_F(ResultTest, ReplayWithEnergyReloadsTheSceneDirectly) {
  // Replay is pressed on the fail dialog, where time stands still. The click has to set the scale
  // back to 1, or the reloaded scene would start frozen.
  engine.setTimeScale(0);
  endedRun(12, 0, 0, 14);
  // The fixture's own pointer is overwritten by the rebuild, so this reference is kept to see that
  // the old component is destroyed.
  platform::Ref<GameComplete> before(result);
  result->clickOnReplay();
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_EQ(outside.interstitials, 1);
  // The click only asks for the scene change, and the next frame carries it out.
  engine.runFrame();
  EXPECT_FALSE(before) << "the old scene is gone";
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine.activeSceneName(), "Table 1");
  EXPECT_TRUE(GameConstants::sceneName.empty()) << "no loading scene in between";
}

TEST_F(ResultTest, ButtonsThatLeaveGoToTheirMapThroughTheLoadingScene) {
  struct Case {
    const char* what;
    std::function<void(GameComplete&)> click;
    int energy;
    bool event;
    const char* map;
  };
  const std::vector<Case> cases = {
      {"replay without energy", [](GameComplete& r) { r.clickOnReplay(); }, 0, false,
       "Levels Upgrades"},
      {"replay without energy, event", [](GameComplete& r) { r.clickOnReplay(); }, 0, true,
       "EventMap"},
      {"home", [](GameComplete& r) { r.clickOnHome(); }, 5, false, "Levels Upgrades"},
      {"home, event", [](GameComplete& r) { r.clickOnHome(); }, 5, true, "EventMap"},
      {"next", [](GameComplete& r) { r.clickOnNext(); }, 5, false, "Levels Upgrades"},
      {"next, event", [](GameComplete& r) { r.clickOnNext(); }, 5, true, "EventMap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before ended in the loading scene, which builds nothing, so the table and the
    // result are gone. Loading and flushing here rebuilds them before endedRun() writes to the
    // table.
    engine.loadScene("Table 1");
    engine.flushSceneChange();
    GameConstants::sceneName.clear();
    outside.interstitials = 0;
    store("TotalEnergyOfTheGame", c.energy);
    endedRun(12, 0, 0, 14, c.event);
    // The result is looked up now and handed to the click, so each case works on the component
    // that was just built.
    c.click(*result);
    engine.runFrame();
    EXPECT_EQ(GameConstants::sceneName, c.map);
    EXPECT_EQ(engine.activeSceneName(), "LoadingScene");
    EXPECT_EQ(outside.interstitials, 1);
  }
}

TEST_F(ResultTest, LeavingLevelTwoSetsUpTheNextTargetScreen) {
  endedRun(2, 0, 0, 14);
  result->clickOnHome();
  EXPECT_EQ(stored("shouldTargetScreenOn"), 1);
  // The two ways out save different things: home stores the level to open next, 2 + 1 = 3, while
  // next stores the level just played, 2. Both switch the target screen on.
  EXPECT_EQ(stored("selectedLevelNumber"), 3);
  EXPECT_FALSE(has("previousLevelPlayed"));

  // Clears what the home button saved and starts from a new scene, so the keys checked next can
  // only come from the next button.
  engine.prefs().deleteAll();
  engine.loadScene("Table 1");
  engine.flushSceneChange();
  endedRun(2, 0, 0, 14);
  result->clickOnNext();
  EXPECT_EQ(stored("shouldTargetScreenOn"), 1);
  EXPECT_EQ(stored("previousLevelPlayed"), 2);
  EXPECT_FALSE(has("selectedLevelNumber"));

  engine.prefs().deleteAll();
  engine.loadScene("Table 1");
  engine.flushSceneChange();
  endedRun(3, 0, 0, 14);
  // No frame runs between the two clicks, so the same result takes both of them. Level 3 shows
  // that the setup is bound to level 2.
  result->clickOnHome();
  result->clickOnNext();
  EXPECT_FALSE(has("shouldTargetScreenOn"));
}

TEST_F(ResultTest, StopGameStopsTheGameAfterItsWait) {
  // Started directly and not through a loss, so the wait of 1 second is measured without the
  // dialog's pop: running at 0.9, stopped at 1.1.
  result->startCoroutine(result->stopGame(1));
  engine.advance(0.9);
  EXPECT_EQ(engine.timeScale(), 1);
  engine.advance(0.2);
  EXPECT_EQ(engine.timeScale(), 0);
}

}  // namespace
