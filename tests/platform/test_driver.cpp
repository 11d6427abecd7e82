// The driver: scripts drive a small menu scene the way a player (or a bug report) would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using namespace platform;

namespace {

// Counts the application events it sees.
struct AppProbe : Component {
  // Both pointers lead to the fixture's own counters, so a test can still read them after the
  // scene that held the probe is gone.
  int* quits;
  std::vector<bool>* pauses;
  AppProbe(int* q, std::vector<bool>* p) : quits(q), pauses(p) {}
  void onApplicationQuit() override { ++*quits; }
  void onApplicationPause(bool paused) override { pauses->push_back(paused); }
  std::string_view typeName() const override { return "AppProbe"; }
};

// Opens the pause dialog when the back key goes down, as a menu does.
struct BackKey : Component {
  Ref<GameObject> dialog;
  BackKey() { setUpdates(true); }
  void update() override {
    // The dialog is set only after the component has been added, so the empty reference is checked
    // here. The key counts in the frame that sees it go down, which is why the driver's key
    // command runs a frame.
    if (engine().escapeDown() && dialog) dialog->setActive(true);
  }
};

// A component that shows a little state of its own in the dump.
struct Marker : Component {
  int value;
  explicit Marker(int v) : value(v) {}
  // The dump files this under the component's type name, so the field needs no prefix of its own.
  void describe(nlohmann::ordered_json& out) const override { out["value"] = value; }
  std::string_view typeName() const override { return "Marker"; }
};

// Builds what a tap needs: an Image to be hit and a Button on the same object to react. The label
// goes on a child, as the text is a component of its own. The returned button belongs to its
// object, so it must not be used after that object is destroyed.
Button& addButton(GameObject& parent, const std::string& name, std::function<void()> onTap,
                  const std::string& label = {}) {
  GameObject& o = parent.addChild(name);
  o.addComponent<Image>("button");
  auto* b = o.addComponent<Button>();
  // Callers pass nullptr for a button that does nothing, which arrives as an empty function.
  // Calling an empty std::function throws, so it is not added as a listener.
  if (onTap) b->addListener(std::move(onTap));
  if (!label.empty()) o.addChild("Label").addComponent<Text>(label);
  return *b;
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }

  // A new engine on an empty store, showing the menu.
  void fresh() {
    // The driver refers to the engine and the engine points to the store, so they go in that order
    // before a new store takes the old one's place.
    driver.reset();
    engine.reset();
    store = std::make_unique<PrefStore>();
    engine = std::make_unique<Engine>(store.get());
    driver = std::make_unique<Driver>(*engine, out, err);
    out.str("");
    err.str("");
    // The counters are cleared only after the old engine is gone, so nothing its shutdown counted
    // is carried into the next run.
    plays = quits = 0;
    pauses.clear();
    // The log history is shared by the whole process. Without this, `expect log` could be
    // satisfied by a line that an earlier test wrote.
    clearLogHistory();
    engine->registerScene("Menu", [this](Engine& e) {
      GameObject& canvas = e.createObject("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<AppProbe>(&quits, &pauses);
      canvas.addChild("Title").addComponent<Text>("BRAZZO TUNDREL");
      addButton(
          canvas, "Play",
          [this] {
            ++plays;
            log("Play was pressed");
          },
          "PLAY");
      // Shop keeps an Image that takes taps, so a tap on it is accepted and simply has no effect.
      // Hidden and Picture below are different: the driver refuses a tap on them with an error.
      addButton(canvas, "Shop", nullptr, "SHOP").setInteractable(false);
      addButton(canvas, "Hidden", [this] { ++plays; }).gameObject()->setActive(false);
      addButton(canvas, "Picture", [this] { ++plays; });
      // With its Image switched off for taps, Picture can be seen but not hit, so it gets no
      // number on the screen and a tap by path fails.
      canvas.find("Picture")->getComponent<Image>()->setRaycastTarget(false);
      addButton(canvas, "Quit", [&e] { e.quitApplication(); });
      GameObject& markers = canvas.addChild("Markers");
      // Two components of one type on one object, the second switched off, let the dump test check
      // how their keys are told apart.
      markers.addComponent<Marker>(1);
      markers.addComponent<Marker>(2)->setEnabled(false);
      GameObject& dialog = canvas.addChild("PauseDialog");
      dialog.addComponent<Image>("backdrop");
      // The dialog comes after the buttons among the canvas's children, so it lies over them.
      // While it is open, a tap on Play is refused as covered, and the dump lists the dialog by
      // its path.
      dialog.addComponent<Blocker>();
      dialog.addChild("Question").addComponent<Text>("Leave the kitchen?");
      addButton(
          dialog, "Yes", [&e] { e.loadScene("Game"); }, "YES");
      dialog.setActive(false);
      // The key listener sits on the canvas and not on the dialog, because the dialog is inactive
      // at the moment the key has to open it.
      canvas.addComponent<BackKey>()->dialog = &dialog;
    });
    engine->registerScene("Game", [](Engine& e) {
      e.createObject("Canvas").addChild("Score").addComponent<Text>("0");
    });
    // Loading only asks for the change; the flush carries it out at once without running a frame.
    // The tests below count frames from 0 and would be off by one if a frame were run here
    // instead.
    engine->loadScene("Menu");
    engine->flushSceneChange();
  }

  // A whole run, as `brazzo --script test.brz`: it ends with the application's quit.
  int run(const std::string& script) {
    std::istringstream in(script);
    return driver->runScript(in, "test.brz");
  }
  // Lines run one by one on the running game (no quit at the end).
  void lines(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
      // A failed ASSERT leaves only this helper: the remaining lines are skipped, but the test
      // that called it goes on.
      const Driver::Outcome r = driver->execute(line);
      ASSERT_TRUE(r.ok) << line << ": " << r.error;
    }
  }

  std::ostringstream out, err;
  // Members are destroyed in reverse order, so the driver goes before the engine it refers to, and
  // the engine before its store.
  std::unique_ptr<PrefStore> store;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Driver> driver;
  int plays = 0;
  int quits = 0;
  std::vector<bool> pauses;
};

}  // namespace

// A # starts a comment only outside quotes and at the start of a word, so Canvas/Item#2 stays
// whole. Quotes may open in the middle of a word or close before its end: the quoted part is
// joined to what touches it. Within quotes a backslash keeps a quote or another backslash. A
// carriage return at the end counts as a blank, so scripts with Windows line ends work.
TEST(DriverSplit, BlanksSeparateQuotesKeepThemAndHashStartsAComment) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"tap Canvas/PauseDialog/Yes", {"tap", "Canvas/PauseDialog/Yes"}},
      {"  prefs\tget   \"LevelNumber\"  ", {"prefs", "get", "LevelNumber"}},
      {"prefs get \" numberOFDeliveryOfCupCakesOfTheGame\"",
       {"prefs", "get", " numberOFDeliveryOfCupCakesOfTheGame"}},
      {"prefs set Name string \"\"", {"prefs", "set", "Name", "string", ""}},
      {R"(expect text T "say \"hi\" \\ bye")", {"expect", "text", "T", R"(say "hi" \ bye)"}},
      {"wait 2 # let the customer sit down", {"wait", "2"}},
      {"# only a comment", {}},
      {"expect text T \"# not a comment\"", {"expect", "text", "T", "# not a comment"}},
      {"tap Canvas/Item#2", {"tap", "Canvas/Item#2"}},
      {"tap \"Canvas/Pause Dialog\"/Yes", {"tap", "Canvas/Pause Dialog/Yes"}},
      {"frames 3\r", {"frames", "3"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Driver::split(c.line, error), c.words) << c.line;
    EXPECT_EQ(error, "") << c.line;
  }
  std::string error;
  // An unclosed quote gives no words, just as an empty line or a comment does. Only the error text
  // tells the two apart, so callers must look at it.
  EXPECT_TRUE(Driver::split("tap \"Canvas/Play", error).empty());
  EXPECT_EQ(error, "a double quote is not closed");
}

// No frames or waits are needed between the steps: tap and key each run a frame themselves, so the
// opened dialog and the loaded scene are in place for the next expect line.
TEST_F(DriverTest, AScriptPlaysTheMenuAndQuitsTheApplication) {
  const int status = run(R"(# a player's visit
expect scene Menu
expect text Canvas/Title "BRAZZO TUNDREL"
expect text Canvas/Play "PLAY"
tap Canvas/Play
expect log "Play was pressed"
expect interactable Canvas/Play
expect disabled Canvas/Shop
tap Canvas/Shop          # not interactable: takes the tap and does nothing
expect inactive Canvas/PauseDialog
key escape
expect active Canvas/PauseDialog/Yes
tap Canvas/PauseDialog/Yes
expect scene Game
expect text Canvas/Score "0"
expect absent Canvas/Play
)");
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(engine->activeSceneName(), "Game");
  // The script has no quit line; reaching its end asks the application to quit.
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(DriverTest, WaitAndFramesRunWholeFramesOfGameTime) {
  // At 30 frames a second, wait 2 is 60 frames. A wait of 0.01 s is less than one frame and is
  // rounded up to one, while wait 0 runs none, which makes 64 in all.
  ASSERT_EQ(run("wait 2\nframes 3\nwait 0.01\nwait 0\n"), 0) << err.str();
  EXPECT_EQ(engine->frameCount(), 60 + 3 + 1);
  EXPECT_NEAR(engine->time(), 64.0 / 30, 1e-9);
}

TEST_F(DriverTest, PausedTheGameRunsNoFramesButTheClockGoesOn) {
  localClock().set(*LocalDateTime::parseRoundTrip("2026-12-27T10:00:00+01:00"));
  // While paused, the waiting time goes to the clock alone: 3600 s and then 30 frames, which count
  // as 1 s, bring 10:00:00 to 11:00:01.
  lines("pause\nwait 3600\nframes 30\n");
  EXPECT_EQ(engine->frameCount(), 0);
  // The clock must land on the exact second. Adding a truncated 333333 ticks for each of 30 frames
  // would leave it 10 ticks short, so the time has to be reckoned without losing the remainders.
  EXPECT_EQ(localClock().now().toRoundTrip(), "2026-12-27T11:00:01.0000000+01:00");
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(driver->execute("tap Canvas/Play").error, "the application is paused (resume first)");
  EXPECT_EQ(driver->execute("key escape").error, "the application is paused (resume first)");
  lines("resume\ntap Canvas/Play\nwait 1");
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(plays, 1);
  // One frame comes from the tap and 30 from the wait; the frames asked for during the pause are
  // not made up afterwards.
  EXPECT_EQ(engine->frameCount(), 1 + 30);
}

TEST_F(DriverTest, ClockSetAndMove) {
  // Moving keeps both the fraction and the offset: 10:15:30.1234567 less an hour is
  // 09:15:30.1234567, still at +01:00.
  lines("clock set 2026-12-27T10:15:30.1234567+01:00\nclock move -3600\n");
  EXPECT_EQ(localClock().now().toRoundTrip(), "2026-12-27T09:15:30.1234567+01:00");
  lines("clock move +86400\nclock move 0.5\n");
  EXPECT_EQ(localClock().now().toRoundTrip(), "2026-12-28T09:15:30.6234567+01:00");
  // Setting the clock replaces the offset as well, so Z turns the earlier +01:00 into +00:00.
  lines("clock set 2026-01-01T00:00:00Z\nwait 1\n");  // the clock goes on with the frames
  EXPECT_EQ(localClock().now().toRoundTrip(), "2026-01-01T00:00:01.0000000+00:00");
}

TEST_F(DriverTest, OnlineOnAndOff) {
  lines("online off");
  EXPECT_FALSE(engine->isOnline());
  lines("online on");
  EXPECT_TRUE(engine->isOnline());
}

TEST_F(DriverTest, PrefsSetAndGetBothKindsWithQuotedKeys) {
  // Keys are taken exactly as quoted, so the one with a leading blank differs from the same word
  // without it. The two blanks inside the player's name must survive as well, and a plus sign is
  // allowed before a number.
  lines(R"(prefs set "LevelNumber" int 7
prefs set " numberOFDeliveryOfCupCakesOfTheGame" int -12
prefs set "Player Name" string "Brazzo  Tundrel"
prefs set Empty string ""
prefs set Big int +2147483647
prefs get "LevelNumber"
prefs get " numberOFDeliveryOfCupCakesOfTheGame"
prefs get "Player Name"
prefs get numberOFDeliveryOfCupCakesOfTheGame
expect prefs " numberOFDeliveryOfCupCakesOfTheGame" -12
expect prefs "Player Name" "Brazzo  Tundrel"
expect prefs Empty ""
)");
  // Numbers print bare, strings in JSON quotes and a key that is not set as null, so a stored text
  // \"7\" could be told from the number 7. The expect lines print nothing when they hold.
  EXPECT_EQ(out.str(), "7\n-12\n\"Brazzo  Tundrel\"\nnull\n");
  EXPECT_EQ(store->getInt(" numberOFDeliveryOfCupCakesOfTheGame"), -12);
  EXPECT_FALSE(store->hasKey("numberOFDeliveryOfCupCakesOfTheGame"));
  EXPECT_EQ(store->getString("Player Name"), "Brazzo  Tundrel");
  EXPECT_EQ(store->getInt("Big"), 2147483647);
  EXPECT_FALSE(store->hasPendingWrites());  // written through at once

  out.str("");
  lines("prefs");
  // Parsing both sides compares keys and values only, so neither the order of the keys nor the
  // layout of the output matters.
  EXPECT_EQ(
      nlohmann::json::parse(out.str()),
      nlohmann::json::parse(R"({" numberOFDeliveryOfCupCakesOfTheGame": -12, "Big": 2147483647,
              "Empty": "", "LevelNumber": 7, "Player Name": "Brazzo  Tundrel"})"));
}

TEST_F(DriverTest, BytesThatAreNotUtf8StillPrintAsJson) {
  lines("prefs set \"bad\xff key\" string \"\xfe\"\nprefs\nprefs get \"bad\xff key\"\ndump");
  std::istringstream printed(out.str());
  std::string all((std::istreambuf_iterator<char>(printed)), {});
  // JSON text must be valid UTF-8, so each stray byte is printed as the replacement character
  // U+FFFD, whose bytes are EF BF BD. Only the output is changed.
  EXPECT_NE(all.find("\"bad\xef\xbf\xbd key\": \"\xef\xbf\xbd\""), std::string::npos) << all;
  EXPECT_EQ(store->getString("bad\xff key"), "\xfe");  // stored exactly as written
}

TEST_F(DriverTest, DumpIsOneJsonDocumentOfWhatIsActive) {
  engine->showToast("Saved!");
  // Two frames and the one that key escape runs make frame 3, or 0.1 s of game time. The toast was
  // shown before the script began and is still up then.
  ASSERT_EQ(run("frames 2\nkey escape\ndump\n"), 0) << err.str();
  const auto d = nlohmann::json::parse(out.str());  // throws on anything but one document
  EXPECT_EQ(d["scene"], "Menu");
  EXPECT_EQ(d["timeScale"], 1.0);
  EXPECT_EQ(d["frame"], 3);
  EXPECT_NEAR(d["time"].get<double>(), 0.1, 1e-9);
  EXPECT_NEAR(d["realTime"].get<double>(), 0.1, 1e-9);
  EXPECT_EQ(d["toasts"], nlohmann::json::array({"Saved!"}));
  EXPECT_EQ(d["dialogs"], nlohmann::json::array({"Canvas/PauseDialog"}));
  EXPECT_EQ(d["online"], true);
  EXPECT_EQ(d["paused"], false);

  // Objects are looked up by path, so the checks do not depend on the order in which the dump
  // lists them.
  std::map<std::string, nlohmann::json> byPath;
  for (const auto& o : d["objects"]) byPath[o["path"]] = o["components"];
  EXPECT_EQ(byPath.count("Canvas/Hidden"), 0u);  // inactive objects are left out
  ASSERT_EQ(byPath.count("Canvas/PauseDialog/Yes"), 1u);
  EXPECT_EQ(byPath["Canvas/Title"]["Text"]["text"], "BRAZZO TUNDREL");
  EXPECT_EQ(byPath["Canvas/Shop"]["Button"]["interactable"], false);
  EXPECT_EQ(byPath["Canvas/PauseDialog"]["Blocker"]["blocking"], true);
  // Two components of one type each keep their state; a switched-off one says so.
  EXPECT_EQ(byPath["Canvas/Markers"]["Marker"], nlohmann::json::parse(R"({"value": 1})"));
  // The second component of a type gets #2 after its name. The enabled field appears only when the
  // component is off, as the exact match on the first Marker shows.
  EXPECT_EQ(byPath["Canvas/Markers"]["Marker#2"],
            nlohmann::json::parse(R"({"value": 2, "enabled": false})"));
}

TEST_F(DriverTest, ScreenShowsTextsDialogsAndNumbersWhatCanBeTapped) {
  lines("screen");
  const std::string s = out.str();
  EXPECT_NE(s.find("== Menu =="), std::string::npos) << s;
  EXPECT_NE(s.find("Canvas/Title: \"BRAZZO TUNDREL\""), std::string::npos) << s;
  // Numbers follow the order of the objects among what takes taps. Shop has one although it is not
  // interactable, because its Image still receives the tap.
  EXPECT_NE(s.find("[1] Canvas/Play  \"PLAY\""), std::string::npos) << s;
  EXPECT_NE(s.find("[2] Canvas/Shop  \"SHOP\"  (not interactable)"), std::string::npos) << s;
  EXPECT_NE(s.find("[3] Canvas/Quit"), std::string::npos) << s;
  EXPECT_EQ(s.find("Hidden"), std::string::npos) << s;
  EXPECT_EQ(s.find("Picture"), std::string::npos) << s;  // its picture takes no taps

  out.str("");
  // The driver remembers the numbers 1 to 3 from the first screen, so the dialog's button becomes
  // 4 and does not start again at 1.
  lines("key escape\nscreen");
  const std::string d = out.str();
  EXPECT_NE(d.find("Dialog: Canvas/PauseDialog"), std::string::npos) << d;
  // A new object takes a new number: the covered buttons keep theirs for when the dialog closes.
  EXPECT_NE(d.find("[4] Canvas/PauseDialog/Yes  \"YES\""), std::string::npos) << d;
  // The bracket in the search text limits the check to numbered entries.
  EXPECT_EQ(d.find("] Canvas/Play"), std::string::npos)
      << d;  // covered by the dialog: not tappable
}

TEST_F(DriverTest, AnObjectKeepsItsNumberWhileNewOnesTakeNewNumbers) {
  driver->setInteractive(true);
  lines("screen");
  EXPECT_NE(out.str().find("[1] Canvas/Play"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("[3] Canvas/Quit"), std::string::npos) << out.str();

  // A button drawn before all the others, and one in place of a button that went.
  GameObject* canvas = engine->find("Canvas");
  // As first child, Extra is listed before Play, yet Play must keep its 1. Numbers are bound to
  // objects and not to places in the list, so a player's next tap still hits what was shown.
  addButton(*canvas, "Extra", [this] { plays += 10; }).gameObject()->setSiblingIndex(0);
  engine->destroy(engine->find("Canvas/Shop"));
  engine->runFrame();
  addButton(*canvas, "Later", nullptr);
  out.str("");
  lines("screen");
  const std::string s = out.str();
  EXPECT_NE(s.find("  [4] Canvas/Extra\n"), std::string::npos) << s;
  EXPECT_NE(s.find("  [1] Canvas/Play"), std::string::npos) << s;
  EXPECT_NE(s.find("  [3] Canvas/Quit"), std::string::npos) << s;
  EXPECT_NE(s.find("  [5] Canvas/Later"), std::string::npos) << s;  // not the gone Shop's 2
  EXPECT_EQ(s.find("[2]"), std::string::npos) << s;
  EXPECT_EQ(s.find("Canvas/Play  "), s.rfind("Canvas/Play  ")) << s;  // listed once

  lines("tap 1");
  EXPECT_EQ(plays, 1);
  // A number whose object is gone stays unused, so an old number gives an error instead of a tap
  // on some other button.
  const Driver::Outcome gone = driver->execute("tap 2");
  EXPECT_EQ(gone.error, "there is no [2] on the screen");

  // A new scene starts counting again.
  lines("key escape\nscreen\ntap 6\nscreen");
  EXPECT_EQ(engine->activeSceneName(), "Game");
  EXPECT_EQ(driver->execute("tap 1").error, "there is no [1] on the screen");
}

TEST_F(DriverTest, AnUnquotedPathWithBlanksTapsTheObjectItNames) {
  int taps = 0;
  addButton(*engine->find("Canvas"), "Bun Tray", [&] { ++taps; });
  // The words after tap are joined by one blank and tried as a path. The comment is cut off before
  // that, so it does not become part of the name.
  for (const char* line : {"tap Canvas/Bun Tray", "  tap   Canvas/Bun Tray  # the bun"})
    EXPECT_TRUE(driver->execute(line).ok) << line;
  EXPECT_EQ(taps, 2);
  // If no object has the joined name, the error offers it in quotes, ready to copy.
  EXPECT_EQ(driver->execute("tap Canvas/Bun Plate").error,
            "usage: tap PATH|N (a path with blanks goes in double quotes: tap \"Canvas/Bun "
            "Plate\")");
  // Once a quote is used, the words are taken as the writer grouped them: they are not joined, and
  // no path is offered.
  EXPECT_EQ(driver->execute("tap \"Canvas/Bun\" Tray").error,
            "usage: tap PATH|N (a path with blanks goes in double quotes)");
  EXPECT_EQ(driver->execute("tap").error,
            "usage: tap PATH|N (a path with blanks goes in double quotes)");
}

namespace {
// Things that speak for themselves on the screen, as the game's kitchen does.
struct Spoken : Component, DescribesOnScreen {
  std::string kind, label, line;
  Ref<GameObject> tapped;
  bool shown = true;
  Spoken(std::string k, std::string l, std::string w)
      : kind(std::move(k)), label(std::move(l)), line(std::move(w)) {}
  bool describeOnScreen(ScreenFacts& out) const override {
    // Returning false keeps the component out of both the text screen and the JSON facts, even
    // though its object is active.
    if (!shown) return false;
    out.kind = kind;
    out.label = label;
    // The facts go into the JSON list and the line onto the text screen; here both carry the same
    // words, so a test can compare them.
    out.facts["words"] = line;
    out.line = line;
    // The object to tap for this thing. It gets a number only if it can be tapped at the moment,
    // and it may be empty.
    out.tap = tapped;
    return true;
  }
};
}  // namespace

TEST_F(DriverTest, DescribedThingsShowAsTheCountersAKitchenAndNotices) {
  driver->setInteractive(true);
  GameObject* canvas = engine->find("Canvas");
  GameObject& grill = canvas->addChild("Grill");
  auto* stove = grill.addComponent<Spoken>("stove", "Grill", "patty cooking 40 %");
  // Patty is the only new object that takes taps, and Play, Shop and Quit come before it, so it
  // gets number 4.
  stove->tapped = addButton(grill, "Patty", nullptr).gameObject();
  auto* covered = grill.addComponent<Spoken>("plate", "Plate", "bun");
  covered->tapped = engine->find("Canvas/Hidden");  // not tappable: no number
  // Things of kind hud share one line, parted by bars, while the stove and the plate go under the
  // Kitchen heading and the link gets a line of its own.
  canvas->addChild("Clock").addComponent<Spoken>("hud", "Time left", "90 s");
  canvas->addChild("Combo").addComponent<Spoken>("hud", "Combo", "x2");
  canvas->addChild("Link").addComponent<Spoken>("link", "Link", "opened https://example.org");
  auto* gone = canvas->addChild("Away").addComponent<Spoken>("customer", "Customer", "walking");
  gone->shown = false;
  // A component that is switched off must be left out as well, even when it would describe itself.
  engine->find("Canvas/Away")->addComponent<Spoken>("customer", "Off", "x")->setEnabled(false);
  engine->runFrame();

  lines("screen");
  const std::string s = out.str();
  // The expected text begins with the end of the line before and runs on without a gap, so it also
  // proves the order of the blocks and that nothing stands between them.
  EXPECT_NE(s.find(" s\nTime left 90 s  |  Combo x2\nKitchen:\n  Grill [4]: patty cooking 40 %\n"
                   "  Plate: bun\nLink: opened https://example.org\n"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("Customer"), std::string::npos) << s;
  EXPECT_EQ(s.find("Off"), std::string::npos) << s;

  const nlohmann::ordered_json facts = driver->screenFacts();
  // Five facts are left: stove, plate, two hud entries and the link. Neither customer is among
  // them.
  ASSERT_EQ(facts.size(), 5u) << facts.dump(1);
  EXPECT_EQ(facts[0]["kind"], "stove");
  EXPECT_EQ(facts[0]["facts"]["words"], "patty cooking 40 %");
  EXPECT_EQ(facts[0]["path"], "Canvas/Grill");
  EXPECT_EQ(facts[0]["tap"], "Canvas/Grill/Patty");
  EXPECT_EQ(facts[0]["number"], 4);
  // The plate's target is the inactive Hidden button, so the number is left out altogether and not
  // given as 0.
  EXPECT_FALSE(facts[1].contains("number"));
  lines("tap 4");  // the number the kitchen line gives taps its object
}

TEST_F(DriverTest, ThePromptShowsTheScreenAgainOnlyWhenWhatItShowsChanges) {
  driver->setInteractive(true);
  // The result tells whether a screen was printed, and the first call has nothing to compare with.
  EXPECT_TRUE(driver->showIfChanged());  // nothing was shown yet
  out.str("");
  engine->runFrames(30);  // only the clock moves
  // A second of frames alone is no change. If the running time counted, the prompt would print a
  // new screen after each wait.
  EXPECT_FALSE(driver->showIfChanged());
  EXPECT_EQ(out.str(), "");

  // The key press only takes effect in the next frame, where BackKey sees it and opens the dialog.
  engine->pressKey(Key::Escape);
  engine->runFrame();
  EXPECT_TRUE(driver->showIfChanged());
  // rfind with position 0 matches only at the very start, so this tests what the output begins
  // with.
  EXPECT_EQ(out.str().rfind("\n== Menu ==", 0), 0u) << out.str();  // appended on its own line
  EXPECT_NE(out.str().find("Dialog: Canvas/PauseDialog"), std::string::npos) << out.str();

  // On a terminal the new screen is drawn over the old one.
  driver->setTerminal(true);
  out.str("");
  engine->find("Canvas/PauseDialog")->setActive(false);
  EXPECT_TRUE(driver->showIfChanged());
  // The two escape sequences move the cursor to the top left and clear from there to the end of
  // the screen, so no leftovers of a longer old screen remain.
  EXPECT_EQ(out.str().rfind("\x1b[H\x1b[J== Menu ==", 0), 0u) << out.str();
}

TEST(DriverScreen, SaysSoWhenNoSceneIsRegistered) {
  Engine engine;
  std::ostringstream out, err;
  Driver driver(engine, out, err);
  EXPECT_EQ(driver.screen(), "No scenes are registered yet.\n");
}

TEST_F(DriverTest, AFailingLineStopsTheScriptWithItsLineAndReason) {
  struct Case {
    // The script needs no newline at its end: the loop adds one before the extra line, and a
    // second one only makes a blank line.
    std::string script;
    std::string error;  // the whole stderr
  };
  const std::vector<Case> cases = {
      {"frames 1\nbogus\n", "test.brz:2: unknown command 'bogus' (help lists the commands)"},
      {"tap Canvas/Nope",
       "test.brz:1: no object at 'Canvas/Nope' (a path with blanks goes in double quotes: tap "
       "\"Canvas/Nope\")"},
      {"\n# a comment\nkey escape\ntap Canvas/Play",
       "test.brz:4: tap on 'Canvas/Play' refused: 'Canvas/Play' is covered by "
       "'Canvas/PauseDialog'"},
      {"tap Canvas/Hidden",
       "test.brz:1: tap on 'Canvas/Hidden' refused: 'Canvas/Hidden' is not active"},
      {"tap Canvas/Picture",
       "test.brz:1: tap on 'Canvas/Picture' refused: 'Canvas/Picture' takes no taps (its Image "
       "refuses them)"},
      {"tap \"Canvas/Play", "test.brz:1: a double quote is not closed"},
      {"key space", "test.brz:1: unknown key 'space' (the one key is escape)"},
      {"wait soon", "test.brz:1: wait takes seconds from 0 to 86400, not 'soon'"},
      {"wait -1", "test.brz:1: wait takes seconds from 0 to 86400, not '-1'"},
      {"wait 1e9", "test.brz:1: wait takes seconds from 0 to 86400, not '1e9'"},
      {"frames 1.5", "test.brz:1: frames takes a count from 0 to 2592000, not '1.5'"},
      {"clock set yesterday",
       "test.brz:1: 'yesterday' is not a local time like 2026-12-27T10:15:30.0000000+01:00"},
      {"clock move +1e30", "test.brz:1: moving the clock by +1e30 s leaves the years 1 to 9999"},
      {"clock turn 3", "test.brz:1: usage: clock set TIME | clock move SECONDS"},
      {"online maybe", "test.brz:1: usage: online on|off"},
      {"prefs set K float 1", "test.brz:1: the kind is int or string, not 'float'"},
      {"prefs set K int 99999999999",
       "test.brz:1: '99999999999' is not a whole number that fits an int"},
      {"prefs set K int 12abc", "test.brz:1: '12abc' is not a whole number that fits an int"},
      {"prefs set K int", "test.brz:1: usage: prefs set KEY int|string VALUE"},
      {"prefs K", "test.brz:1: usage: prefs | prefs get KEY | prefs set KEY int|string VALUE"},
      {"tap", "test.brz:1: usage: tap PATH|N (a path with blanks goes in double quotes)"},
      {"dump now", "test.brz:1: usage: dump"},
      {"expect",
       "test.brz:1: usage: expect scene NAME | expect prefs KEY VALUE | expect text PATH TEXT | "
       "expect active PATH | expect inactive PATH | expect absent PATH | expect log FRAGMENT | "
       "expect toast TEXT | expect playing CLIP | expect interactable PATH | expect disabled PATH "
       "| "
       "expect file NAME TEXT"},
      {"expect scene Game", "test.brz:1: expected the scene \"Game\", but it is \"Menu\""},
      {"expect prefs LevelNumber 3",
       "test.brz:1: expected prefs \"LevelNumber\" to be \"3\", but it is not set"},
      {"prefs set LevelNumber int 2\nexpect prefs LevelNumber 3",
       "test.brz:2: expected prefs \"LevelNumber\" to be \"3\", but it is 2"},
      {"prefs set Name string Ann\nexpect prefs Name \"Ann \"",
       "test.brz:2: expected prefs \"Name\" to be \"Ann \", but it is \"Ann\""},
      {"expect text Canvas/Title \"Brazzo Tundrel\"",
       "test.brz:1: expected 'Canvas/Title' to show \"Brazzo Tundrel\", but it shows \"BRAZZO "
       "TUNDREL\""},
      {"expect text Canvas/PauseDialog/Question Leave",
       "test.brz:1: 'Canvas/PauseDialog/Question' is not active, so its text is not shown"},
      {"expect text Canvas/Quit Quit", "test.brz:1: 'Canvas/Quit' shows no text"},
      {"expect active Canvas/PauseDialog/Yes",
       "test.brz:1: expected 'Canvas/PauseDialog/Yes' to be active, but 'Canvas/PauseDialog' is "
       "switched off"},
      {"expect inactive Canvas/Play",
       "test.brz:1: expected 'Canvas/Play' to be inactive, but it is active"},
      {"expect inactive Canvas/Plya",
       "test.brz:1: no object at 'Canvas/Plya' (expect absent checks that it is gone)"},
      {"expect absent Canvas/Hidden",
       "test.brz:1: expected no object at 'Canvas/Hidden', but there is one (inactive)"},
      {"expect log \"never said\"",
       "test.brz:1: expected a log line containing \"never said\", but none does"},
      {"tap Canvas/Quit\nframes 1", "test.brz:2: the application has quit; nothing more runs"},
      {"expect toast Saved", "test.brz:1: expected a toast \"Saved\", but none is up"},
      {"expect disabled Canvas/Play",
       "test.brz:1: expected the button 'Canvas/Play' to refuse presses, but it takes them"},
      {"expect interactable Canvas/Shop",
       "test.brz:1: expected the button 'Canvas/Shop' to take presses, but it refuses them"},
      {"expect interactable Canvas/Title", "test.brz:1: 'Canvas/Title' has no button"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Each case needs its own engine and store. Otherwise a LevelNumber set by one case would
    // still be there for the next, and quits would add up.
    fresh();
    EXPECT_EQ(run(c.script + "\nframes 1000"), 2);  // nothing after the failing line runs
    EXPECT_EQ(err.str(), c.error + "\n");
    // A thousand frames could come only from the line added above, so fewer prove that it was not
    // run.
    EXPECT_LT(engine->frameCount(), 1000);
    // This includes the case that taps Quit before it fails: the application has already quit
    // there, and the end of the script must not send the event again.
    EXPECT_EQ(quits, 1);  // the application quits either way
  }
}

TEST_F(DriverTest, ExpectToastSeesOnlyTheToastsStillUp) {
  engine->showToast("Comming Soon", 2.0);
  EXPECT_EQ(run("expect toast \"Comming Soon\"\nwait 2.5\nexpect toast \"Comming Soon\""), 2);
  EXPECT_EQ(err.str(), "test.brz:3: expected a toast \"Comming Soon\", but none is up\n");
}

TEST_F(DriverTest, ExpectPlayingSeesTheClipsOfLiveSourcesOnly) {
  AudioSource* music = engine->createObject("Music").addComponent<AudioSource>();
  music->setClip("music/menu");
  music->play();
  // This source has a clip but is never started, so the error message must not list it among what
  // plays.
  engine->createObject("Quiet").addComponent<AudioSource>()->setClip("music/quiet");
  EXPECT_EQ(run("expect playing music/menu\nexpect playing music/map"), 2);
  EXPECT_EQ(err.str(),
            "test.brz:2: expected \"music/map\" to be playing, but what plays is \"music/menu\"\n");
}

TEST_F(DriverTest, QuitEndsTheScriptThere) {
  // The unknown command after quit would give status 2 if it were reached.
  EXPECT_EQ(run("frames 1\nquit\nbogus\n"), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(quits, 1);
  // Neither quit nor the end of the script runs a frame of its own.
  EXPECT_EQ(engine->frameCount(), 1);
}

// A harness that runs scripts in its own process (the fuzzer) cannot let `kill` end it: with a
// kill action set, the action runs once and the script stops there.
TEST_F(DriverTest, AKillActionEndsTheScriptInsteadOfTheProcess) {
  int kills = 0;
  driver->setKillAction([&kills] { ++kills; });
  // A kill with an action counts as a good end: status 0, and the unknown command after it is not
  // reached.
  EXPECT_EQ(run("frames 1\nkill\nbogus\n"), 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(engine->frameCount(), 1);
}

TEST_F(DriverTest, HelpListsEveryCommandOfTheTable) {
  ASSERT_EQ(run("help"), 0);
  // The check goes through the command table itself, so a new command that the help does not list
  // fails here without any change to the test.
  for (const auto& c : Driver::commands())
    EXPECT_NE(out.str().find("  " + std::string(c.name)), std::string::npos) << c.name;
  EXPECT_NE(driverHelp().find("prefs set KEY int|string VALUE"), std::string::npos);
}

TEST_F(DriverTest, InteractiveTapsByScreenNumberAndQuitsAtTheEndOfInput) {
  // The interactive mode reads from a file descriptor, so a pipe stands in for the player's
  // keyboard.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string input =
      "tap 1\ntap 99\nprefs get LevelNumber\n\nwait 1\ntap Canvas/Play";  // no final newline
  // All input is written before anyone reads. That works because these few bytes fit into the
  // pipe's buffer; a much longer input would block here.
  ASSERT_EQ(write(fds[1], input.data(), input.size()), ssize_t(input.size()));
  // Closing the writing end is what marks the end of input. Left open, the driver would wait for
  // more after the last line.
  close(fds[1]);
  // The result is 0 although tap 99 fails: unlike in a script, an error is printed and the session
  // goes on.
  EXPECT_EQ(driver->runInteractive(fds[0], /*stepOnly=*/true), 0);
  close(fds[0]);
  // The second press comes from the last line, which must run although no newline ends it.
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(err.str(), "error: there is no [99] on the screen\n");
  // One frame for each of the two taps that hit and 30 for wait 1. The refused tap, the prefs line
  // and the blank line run none.
  EXPECT_EQ(engine->frameCount(), 1 + 30 + 1);  // with --step only wait and taps run frames
  const std::string o = out.str();
  EXPECT_NE(o.find("[1] Canvas/Play"), std::string::npos);
  EXPECT_NE(o.find("> null\n> "), std::string::npos) << o;  // a value, then the prompt again
}

namespace {
// A disk that fails every commit while `failing`.
struct FlakyBackend : PrefBackend {
  // The store takes ownership of the backend, so the test keeps this switch outside and reaches in
  // through the pointer.
  bool* failing;
  explicit FlakyBackend(bool* f) : failing(f) {}
  std::map<std::string, PrefValue> loadAll() override { return {}; }
  void commit(const std::vector<PrefChange>&, bool) override {
    // Throwing is how the backend reports a failed write; the text must end up in the log, where
    // the test looks for it.
    if (*failing) throw std::runtime_error("disk full");
  }
};
// Writes a value during the quit itself, so there is something to save after the script's last
// line.
struct SavesOnQuit : Component {
  void onApplicationQuit() override { prefs().setInt("lastQuit", 1); }
};
}  // namespace

TEST(DriverQuit, AFailedWriteOfTheSavedGameIsNoCleanEnd) {
  bool failing = false;
  PrefStore store(std::make_unique<FlakyBackend>(&failing));
  Engine engine(&store);
  engine.createObject("Saver").addComponent<SavesOnQuit>();
  std::ostringstream out, err;
  Driver driver(engine, out, err);
  // Writes fail only from here on, after the engine and the scene have been set up.
  failing = true;
  // prefs set writes through at once, so the failure belongs to this very line and not to a later
  // save.
  EXPECT_EQ(driver.execute("prefs set A int 1").error,
            "the saved game could not be written (brazzo.log says why)");
  std::istringstream in("frames 1\n");
  // The only line of the script succeeds. Status 2 comes from the quit after it, which is why the
  // message names the script without a line number.
  EXPECT_EQ(driver.runScript(in, "t.brz"), 2);
  EXPECT_EQ(err.str(),
            "t.brz: the application could not quit cleanly: the saved game could not be written "
            "(brazzo.log says why)\n");
  EXPECT_TRUE(logContains("disk full"));
  failing = false;  // the engine's last save goes through
}

TEST(DriverOptions, ParsesEveryOptionAndRejectsTheRest) {
  // An option's value may follow as the next argument or after an equals sign, and in both forms
  // it is taken whole, blanks included.
  auto ok = parseDriverOptions({"--save-dir", "/tmp/s", "--seed", "42", "--clock",
                                "2026-12-27T10:15:30.0000000+01:00", "--step", "--text",
                                "--script=a b.brz", "--locale", "de_DE.UTF-8", "--burger-kitchen",
                                "classic"});
  ASSERT_EQ(ok.error, "");
  EXPECT_EQ(ok.options.saveDir, "/tmp/s");
  EXPECT_EQ(ok.options.seed, 42u);
  EXPECT_EQ(ok.options.clock, "2026-12-27T10:15:30.0000000+01:00");
  EXPECT_TRUE(ok.options.step);
  EXPECT_TRUE(ok.options.text);
  EXPECT_EQ(ok.options.script, "a b.brz");
  EXPECT_EQ(ok.options.locale, "de_DE.UTF-8");
  EXPECT_EQ(ok.options.burgerKitchen, "classic");
  EXPECT_FALSE(ok.options.help);
  EXPECT_TRUE(parseDriverOptions({"--help"}).options.help);
  EXPECT_TRUE(parseDriverOptions({"--version"}).options.version);
  EXPECT_TRUE(parseDriverOptions({"--debug-build"}).options.debugBuild);
  EXPECT_FALSE(ok.options.debugBuild);
  EXPECT_TRUE(parseDriverOptions({"--ticket-pass", "on"}).options.ticketPass);
  EXPECT_FALSE(parseDriverOptions({"--ticket-pass=off"}).options.ticketPass);
  EXPECT_FALSE(ok.options.ticketPass);
  // No arguments at all are valid and leave the folder empty, which differs from --save-dir= with
  // nothing after it: that is an error below.
  EXPECT_TRUE(parseDriverOptions({}).options.saveDir.empty());

  // A value is checked while the options are parsed, so a wrong one is reported by option name
  // before anything starts. The seed must fit 32 bits without a sign: 4294967295 is the highest,
  // and one more is refused.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
      {{"--seed", "4294967296"},
       "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
      {{"--clock", "noon"},
       "--clock needs a local time like 2026-12-27T10:15:30.0000000+01:00, not 'noon'"},
      {{"--save-dir="}, "--save-dir needs a folder"},
      {{"--step=yes"}, "--step takes no value"},
      {{"--text=no"}, "--text takes no value"},
      {{"--debug-build=1"}, "--debug-build takes no value"},
      {{"--locale", "de;rm -rf"}, "--locale needs a locale name like de_DE, not 'de;rm -rf'"},
      {{"--burger-kitchen", "old"}, "--burger-kitchen is classic or new, not 'old'"},
      {{"--ticket-pass", "yes"}, "--ticket-pass is on or off, not 'yes'"},
  };
  // Only the error is compared, as the options that come with it are of no use to the caller.
  for (const auto& [args, error] : bad) EXPECT_EQ(parseDriverOptions(args).error, error) << args[0];
}

TEST(DeviceInfo, RegionAndLanguageComeFromTheLocaleName) {
  struct Case {
    const char* locale;
    const char* region;
    const char* language;
  };
  // The language is the part before the underscore or hyphen and the region the part after it, put
  // in capitals, so fr_fr.UTF-8 gives FR. What follows a point or an @ is dropped. A name without
  // a region gives an empty one, not a guess from the language.
  const Case cases[] = {{"de_DE", "DE", "de"}, {"fr_fr.UTF-8", "FR", "fr"},
                        {"pt-BR", "BR", "pt"}, {"sr_RS@latin", "RS", "sr"},
                        {"en", "", "en"},      {"", "", ""}};
  for (const Case& c : cases) {
    platform::DeviceInfo d;
    d.locale = c.locale;
    EXPECT_EQ(d.region(), c.region) << c.locale;
    EXPECT_EQ(d.language(), c.language) << c.locale;
  }
}
