// The map's start pop-ups take turns in the order they were added, each at the earliest at its own
// time after the map started, and the key level opens only after the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "progression/map_start_pop_ups.h"

using platform::Engine;

namespace {

// A pop-up that records its openings; `wanted` and `open` are what the sequence asks.
struct FakePopUp {
  std::string name;
  double notBefore = 0;
  bool wanted = true;
  bool open = false;
  std::vector<double>* openedAt = nullptr;
};

struct Sequence {
  Engine engine;
  MapStartPopUps* popUps = engine.createObject("MapStartPopUps").addComponent<MapStartPopUps>();
  std::vector<FakePopUp> fakes;
  std::vector<std::string> opened;

  void add(FakePopUp f) { fakes.push_back(std::move(f)); }
  // Wires the fakes in (their addresses are fixed from here on) and starts the map.
  void start() {
    for (FakePopUp& f : fakes) {
      FakePopUp* p = &f;
      popUps->add({f.name, f.notBefore, [p] { return p->wanted; },
                   [this, p] {
                     p->open = true;
                     opened.push_back(p->name);
                   },
                   [p] { return p->open; }});
    }
    engine.runFrame();
  }
  // The key level asked for, as the map's refresh and every closing pop-up do.
  bool keyLevelOpens() { return !popUps->holdsKeyLevel(); }
};

}  // namespace

TEST(MapStartPopUps, EachPopUpWaitsForTheOneBeforeItAndTheKeyLevelForTheLast) {
  Sequence s;
  s.add({"calendar"});
  s.add({"bundle offer", 1.0});
  s.add({"ticket tip", 0.3});
  s.start();

  EXPECT_FALSE(s.keyLevelOpens());
  EXPECT_EQ(s.opened, std::vector<std::string>{"calendar"});
  s.engine.advance(2);
  EXPECT_FALSE(s.keyLevelOpens());  // still open: nothing else opens over it
  EXPECT_EQ(s.popUps->openPopUp(), "calendar");

  s.fakes[0].open = false;
  EXPECT_FALSE(s.keyLevelOpens());  // its time long past, the bundle offer opens at once
  s.fakes[1].open = false;
  EXPECT_FALSE(s.keyLevelOpens());
  EXPECT_EQ(s.opened, (std::vector<std::string>{"calendar", "bundle offer", "ticket tip"}));
  s.fakes[2].open = false;
  EXPECT_TRUE(s.keyLevelOpens());
  EXPECT_TRUE(s.keyLevelOpens());  // and stays free for the rest of the visit
}

TEST(MapStartPopUps, APopUpWhoseTimeHasNotComeOpensThenIfItStillWantsTo) {
  for (const bool stillWanted : {true, false}) {
    SCOPED_TRACE(stillWanted);
    Sequence s;
    s.add({"bundle offer", 1.0});
    s.start();
    s.engine.advance(0.3);
    EXPECT_FALSE(s.keyLevelOpens());
    EXPECT_FALSE(s.keyLevelOpens());  // asked again meanwhile: still one wake-up
    EXPECT_TRUE(s.opened.empty());
    s.fakes[0].wanted = stillWanted;
    s.engine.advance(0.6);
    EXPECT_TRUE(s.opened.empty());
    s.engine.advance(0.2);
    EXPECT_EQ(s.opened.size(), stillWanted ? 1u : 0u);
    EXPECT_EQ(s.keyLevelOpens(), !stillWanted);
  }
}

TEST(MapStartPopUps, WithNoPopUpWantingTheKeyLevelOpensAtOnce) {
  Sequence s;
  s.add({"calendar", 0, false});
  s.add({"bundle offer", 1.0, false});
  s.start();
  EXPECT_TRUE(s.keyLevelOpens());
  EXPECT_TRUE(s.opened.empty());
}
