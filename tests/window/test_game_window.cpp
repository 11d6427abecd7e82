// The game in a window, under SDL's offscreen video driver: what level 1 looks like, and that
// clicks, keys and window events reach the game as the driver's commands do.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/game_scenes.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/driver.h"
#include "platform/random.h"
#include "platform/window/game_window.h"
#include "shell/preferences.h"

namespace fs = std::filesystem;
using platform::Click;
using platform::Engine;
using platform::GameObject;
using platform::GameWindow;

namespace {

const fs::path kFixtures =
    fs::path(BRAZZO_SOURCE_ASSETS).parent_path() / "tests" / "window" / "fixtures";
constexpr int kWidth = 480, kHeight = 270;  // a quarter of the game's screen

fs::path tmpDir() {
  const char* t = std::getenv("BRAZZO_TEST_TMP");
  fs::path p = t ? fs::path(t) : fs::temp_directory_path() / "brazzo-window-test";
  fs::create_directories(p);
  return p;
}

// Level 1 of the burger kitchen from a fresh save, as `brazzo --play 1:1 --seed 7` starts it,
// in a small window drawn by SDL's software renderer.
class Level1Window : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::random().seed(7);
    platform::localClock().set(
        *platform::LocalDateTime::parseRoundTrip("2026-12-27T10:15:30.0000000+01:00"));
    platform::device().locale = "en_US";
    // A launch of its own each time: the remote settings and session counter live for a run.
    Preferences::reset();
    engine = std::make_unique<Engine>();
    const GameOptions game{tmpDir(), BRAZZO_SOURCE_ASSETS, 7, platform::PlayRequest{1, 1}, false};
    registerGameScenes(*engine, game);
    ASSERT_TRUE(engine->loadScene(firstSceneName(game)));
    engine->flushSceneChange();
    ASSERT_FALSE(startFirstLevel(*engine, game, std::cerr));
    ASSERT_EQ(engine->activeSceneName(), "Table 0");
    window = std::make_unique<GameWindow>(*engine);
    std::string why;
    ASSERT_TRUE(window->open({.width = kWidth, .height = kHeight, .softwareRenderer = true}, why))
        << why;
  }
  void TearDown() override {
    window.reset();
    engine.reset();
  }

  GameObject& find(const std::string& path) {
    GameObject* o = engine->find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  Click clickOn(const std::string& path) {
    const platform::Quad q = platform::quadOf(find(path));
    int px = 0, py = 0;
    window->pixelOf(q.x, q.y, px, py);
    return window->clickPixel(px, py);
  }
  // The scene as the driver dumps it, and the saved values the frames since `before` changed
  // (what a start writes once per process is not the tap's doing).
  std::string state(const std::map<std::string, platform::PrefValue>& before) {
    std::ostringstream none;
    platform::Driver driver(*engine, none, none);
    nlohmann::ordered_json all = driver.dump();
    for (const auto& [key, value] : engine->prefs().snapshot())
      if (auto it = before.find(key); it == before.end() || it->second != value)
        all["prefs"][key] = std::holds_alternative<int>(value)
                                ? nlohmann::ordered_json(std::get<int>(value))
                                : nlohmann::ordered_json(std::get<std::string>(value));
    return all.dump(1);
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameWindow> window;
};

// P6 pictures: a plain format that needs no library to read or write.
bool writePpm(const fs::path& file, const platform::Picture& p) {
  std::ofstream out(file, std::ios::binary);
  out << "P6\n" << p.width << ' ' << p.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(p.rgb.data()), std::streamsize(p.rgb.size()));
  return bool(out);
}

platform::Picture readPpm(const fs::path& file) {
  platform::Picture p;
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int most = 0;
  if (!(in >> magic >> p.width >> p.height >> most) || magic != "P6" || most != 255) return {};
  in.get();
  p.rgb.resize(size_t(p.width) * size_t(p.height) * 3);
  if (!in.read(reinterpret_cast<char*>(p.rgb.data()), std::streamsize(p.rgb.size()))) return {};
  return p;
}

TEST_F(Level1Window, FirstSecondMatchesTheReferencePicture) {
  engine->advance(1.0);
  window->draw();
  const platform::Picture shot = window->capture();
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  const fs::path reference = kFixtures / "level1_first_second.ppm";
  const fs::path actual = tmpDir() / "level1_first_second.ppm";
  writePpm(actual, shot);
  const platform::Picture want = readPpm(reference);
  ASSERT_EQ(want.width, kWidth) << "no reference picture; this run's is " << actual;
  ASSERT_EQ(want.height, kHeight);
  // Small differences (a glyph's edge) pass; a moved or missing object does not.
  size_t off = 0;
  for (size_t i = 0; i < shot.rgb.size(); i += 3) {
    int most = 0;
    for (size_t k = 0; k < 3; ++k)
      most = std::max(most, std::abs(shot.rgb[i + k] - want.rgb[i + k]));
    if (most > 40) ++off;
  }
  EXPECT_LT(double(off) / double(kWidth * kHeight), 0.002)
      << off << " pixels differ; this run's picture is " << actual;
}

TEST_F(Level1Window, ClickOnTheBunTrayIsTheDriversTap) {
  engine->advance(3.0);  // the first customer is at the counter and the hint asks for a bun
  auto before = engine->prefs().snapshot();
  const Click click = clickOn("Kitchen/Bun Tray");
  ASSERT_TRUE(click.result) << click.result.refusal;
  EXPECT_EQ(click.target, &find("Kitchen/Bun Tray"));
  engine->advance(1.0);
  const std::string clicked = state(before);

  TearDown();
  SetUp();
  engine->advance(3.0);
  before = engine->prefs().snapshot();
  ASSERT_TRUE(engine->tap(&find("Kitchen/Bun Tray")));
  engine->advance(1.0);
  EXPECT_EQ(clicked, state(before));
  // And the click did something: the tutorial moved on to the patty.
  EXPECT_NE(clicked.find("Tap on patty"), std::string::npos);
}

TEST_F(Level1Window, ClickOnACoveredObjectIsRefusedAsTheDriverRefusesIt) {
  engine->advance(3.0);
  engine->pressKey(platform::Key::Escape);  // the exit dialog covers the kitchen
  engine->runFrame();
  ASSERT_TRUE(engine->find("Canvas/ExitDialogBox/ExitDialog"));
  GameObject& tray = find("Kitchen/Bun Tray");
  const std::string driverSays = engine->tapRefusal(&tray);
  ASSERT_NE(driverSays.find("is covered by"), std::string::npos) << driverSays;
  const Click click = clickOn("Kitchen/Bun Tray");
  EXPECT_FALSE(click.result);
  EXPECT_EQ(click.target, &tray);
  EXPECT_EQ(click.result.refusal, driverSays);
  // The dialog's own button still takes the click.
  EXPECT_TRUE(clickOn("Canvas/ExitDialogBox/ExitDialog/No").result);
}

TEST_F(Level1Window, ResizedWindowKeepsClicksOnTheirObjects) {
  engine->advance(3.0);
  for (auto [w, h] : {std::pair{900, 270}, std::pair{300, 600}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    window->resize(w, h);
    window->draw();
    EXPECT_EQ(window->capture().width, w);
    for (const char* path : {"Kitchen/Bun Tray", "Kitchen/Patty Tray"}) {
      const platform::Quad q = platform::quadOf(find(path));
      // Off the centre, towards a corner: still inside the object.
      int px = 0, py = 0;
      window->pixelOf(q.x + q.width * 0.4f, q.y - q.height * 0.4f, px, py);
      const Click click = window->clickPixel(px, py);
      EXPECT_EQ(click.target, &find(path)) << path;
    }
  }
}

TEST_F(Level1Window, KeysAndWindowEventsAreTheApplications) {
  auto send = [&](SDL_Event e) {
    SDL_PushEvent(&e);
    window->handleEvents();
  };
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(e);
  EXPECT_TRUE(engine->applicationPaused());
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  send(e);
  EXPECT_FALSE(engine->applicationPaused());
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  send(e);
  EXPECT_TRUE(engine->applicationPaused());
  EXPECT_FALSE(clickOn("Kitchen/Bun Tray").result) << "a paused game takes no clicks";
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  send(e);
  EXPECT_FALSE(engine->applicationPaused());

  engine->advance(3.0);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  send(key);
  engine->runFrame();
  EXPECT_TRUE(engine->find("Canvas/ExitDialogBox/ExitDialog")) << "escape opens the exit dialog";

  // Closing the window ends the real-time loop at its next pass; the game quits and saves.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(window->run(), 0);
  EXPECT_TRUE(window->closed());
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
