// The loading scene: the 2 s bar, the real progress after it, the tips, the way back to the menu
// when the wanted scene cannot be shown, and the booster hint that changes on every visit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "shell/addressable_manager.h"
#include "shell/loading_scene.h"
#include "shell/startup_scenes.h"
#include "temp_folder.h"

using platform::Engine;
using platform::Image;
using platform::PrefStore;
using platform::Text;

namespace {

class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene("LoadingScene", buildLoadingScene);
    for (const char* name : {"Main Menu", "Table 1"})
      engine.registerScene(name, [](Engine& e) { e.createObject("Here"); });
    // The content packs of restaurants 4 and 5 are in the cache; restaurant 3's is not.
    packs = engine.createObject("AddressableManager").addComponent<AddressableManager>();
    packs->cacheFolder = test_files::freshFolder("loading-packs");
    for (const char* folder : {"table_4", "table_5"})
      std::filesystem::create_directories(packs->cacheFolder / folder);
  }
  void TearDown() override { GameConstants::sceneName.clear(); }

  // What a caller does: the wanted scene in GameConstants::sceneName, then "LoadingScene".
  void enter(const std::string& target) {
    GameConstants::sceneName = target;
    engine.loadScene("LoadingScene");
    engine.flushSceneChange();
  }
  Image& bar() { return *engine.find("Canvas/Bar/Fill")->getComponent<Image>(); }
  Text& percent() { return *engine.find("Canvas/Percent")->getComponent<Text>(); }
  Text& tip() { return *engine.find("Canvas/Tip")->getComponent<Text>(); }
  // Runs frames until the 2 s fill has given way to the real load (the bar drops to 0.1); returns
  // the fill of the frame before the drop.
  float runUntilTheLoadStarts() {
    float lastFill = 0;
    for (int i = 0; i < 3 * Engine::kFrameRate && bar().fillAmount() != 0.1f; ++i) {
      lastFill = bar().fillAmount();
      engine.runFrame();
    }
    EXPECT_FLOAT_EQ(bar().fillAmount(), 0.1f);
    return lastFill;
  }

  PrefStore store;
  Engine engine{&store};
  AddressableManager* packs = nullptr;
};

// Built-in scenes load through the engine, pack scenes through their own load that the bar
// follows each frame: the screen shows the same either way.
TEST_F(LoadingSceneTest, TheBarFillsForTwoSecondsThenFollowsTheRealLoad) {
  engine.registerScene("Table 4", [](Engine& e) { e.createObject("Pack kitchen"); });
  struct Case {
    const char* scene;
    bool pack;
    const char* percentAtStart;  // the load sequence writes it at once; the pack's follow-up later
  };
  const Case cases[] = {{"Table 1", false, "0.00%"}, {"Table 4", true, "Loading"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    enter(c.scene);
    const double entered = engine.time();
    percent().setText("Loading");  // the scene's own text stays until the real load starts
    engine.advance(1);
    EXPECT_GT(bar().fillAmount(), 0.2f);
    EXPECT_LT(bar().fillAmount(), 1.0f);
    EXPECT_EQ(percent().text(), "Loading");

    EXPECT_GT(runUntilTheLoadStarts(), 0.99f);  // all but full before it drops
    EXPECT_GE(engine.time() - entered, 2.0 - 1e-6);
    EXPECT_EQ(percent().text(), c.percentAtStart);
    auto* manager = engine.find("LoadingSceneManager")->getComponent<LoadingSceneManager>();
    EXPECT_EQ(manager->loadbar, c.pack);
    engine.runFrame();
    EXPECT_EQ(percent().text(), "30.00%");
    EXPECT_FLOAT_EQ(bar().fillAmount(), 0.3f);
    engine.advance(0.5);
    EXPECT_EQ(engine.activeSceneName(), c.scene);
  }
}

TEST_F(LoadingSceneTest, TipsAreRandomlyPickedFromTheElevenAndChangeEveryTwoSeconds) {
  platform::random().seed(11);
  const int first = platform::random().range(0, 11);
  const int second = platform::random().range(0, 11);
  platform::random().seed(11);
  enter("Table 1");
  engine.runFrame();
  const auto& tips = LoadingSceneManager::defaultTips();
  EXPECT_EQ(tip().text(), tips[size_t(first)]);
  EXPECT_EQ(tip().phrase(), tips[size_t(first)]);  // the tip is its own phrase and fallback
  EXPECT_EQ(tip().fallback(), tips[size_t(first)]);
  engine.advance(1.9);
  EXPECT_EQ(tip().text(), tips[size_t(first)]);
  engine.advance(0.1);
  EXPECT_EQ(tip().text(), tips[size_t(second)]);
  EXPECT_EQ(tips[0], "Tap the Food Twice to through it in trash.");
  EXPECT_EQ(tips[10], "To Enjoy game purchase the Special bundle in the Store.");
}

TEST_F(LoadingSceneTest, APausedGameRunsAgainOnTheLoadingScreen) {
  engine.setTimeScale(0);  // a level left from its pause dialog
  enter("Table 1");
  engine.runFrame();
  EXPECT_EQ(engine.timeScale(), 1);
  engine.advance(2.5);
  EXPECT_EQ(engine.activeSceneName(), "Table 1");
}

// The screen never stays up for ever: what cannot be shown sends the player back to the menu.
TEST_F(LoadingSceneTest, ASceneThatCannotBeShownGoesBackToTheMainMenuWithAMessage) {
  struct Case {
    const char* scene;
    const char* logged;
  };
  const Case cases[] = {
      {"No Such Place", "\"No Such Place\" is no scene of the game; back to the main menu"},
      {"Levels Upgrades", "\"Levels Upgrades\" is not in this build; back to the main menu"},
      {"Table 5", "pack scene \"Table 5\" is not in this build; back to the main menu"},
      {"Table 3", "pack scene \"Table 3\" cannot be loaded: its pack is not here; back to the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    platform::clearLogHistory();
    enter(c.scene);
    engine.advance(2.5);
    EXPECT_EQ(engine.activeSceneName(), "Main Menu");
    EXPECT_EQ(GameConstants::sceneName, "Main Menu");
    EXPECT_TRUE(platform::logContains(c.logged));
    ASSERT_FALSE(engine.toasts().empty());
    EXPECT_EQ(engine.toasts().back().text, "That part of the game could not be opened.");
  }
}

TEST(LoadingPercent, IsTheFractionTimesAHundredWithTwoDecimals) {
  EXPECT_EQ(LoadingSceneManager::percent(0), "0.00%");
  EXPECT_EQ(LoadingSceneManager::percent(0.305f), "30.50%");
  EXPECT_EQ(LoadingSceneManager::percent(1), "100.00%");
}

// ---------------------------------------------------------------- booster hints

TEST(LoadingBoosterHints, EachVisitShowsTheStoredHintAndStoresTheNext) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    size_t shown;
    int next;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, 0, 1},
      {"the middle", 2, 2, 3},
      {"the last wraps round", 4, 4, 0},
      {"past the end (edited save)", 7, 0, 1},
      {"negative", -1, 0, 1},
  };
  const std::vector<std::string> texts = {"h0", "h1", "h2", "h3", "h4"};
  const std::vector<std::string> pictures = {"p0", "p1", "p2", "p3", "p4"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefStore store;
    Engine engine(&store);
    if (c.stored) store.setInt(LoadingBoosterAnimation::kNextHintKey, *c.stored);
    platform::GameObject& o = engine.createObject("Loading");
    auto* image = o.addChild("Booster").addComponent<Image>();
    auto* text = o.addChild("Text").addComponent<Text>();
    auto* hints = o.addComponent<LoadingBoosterAnimation>();
    hints->boosterStrings = texts;
    hints->boosterSprite = pictures;
    hints->boosterImage = image;
    hints->boosterText = text;
    engine.runFrame();
    EXPECT_EQ(image->sprite(), pictures[c.shown]);
    EXPECT_TRUE(image->nativeSize());
    EXPECT_EQ(text->text(), texts[c.shown]);
    EXPECT_EQ(text->phrase(), texts[c.shown]);
    EXPECT_EQ(store.getInt("loading...", -99), c.next);
  }
}

}  // namespace
