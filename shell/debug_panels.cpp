/*
 * Wires debug buttons to static actions that write straight into the stored preferences, and
 * builds the map buttons that carry them. Control runs from buildMapDebugPanel, which sets a
 * TestingScript's flags, to its start, which reads them to bind the tap, and from there to a read
 * and a write of the store. The challenge counters follow the same read-then-write pattern, while
 * the time-span log only reads.
 */
#include "shell/debug_panels.h"

#include <string>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

using C = GameConstants;

namespace {
constexpr int kFullEnergy = 5;
constexpr std::string_view kStartKey = "abc1";
}  // namespace

void TestingScript::start() {
  platform::Button* b = button.get();
  if (!b) b = gameObject()->getComponent<platform::Button>();
  if (!platform::device().debugBuild) {
    gameObject()->setActive(false);
    return;
  }
  gameObject()->setActive(true);
  if (!b) return;
  // The flags are tested independently, so a button with two of them set gets two listeners and
  // one tap runs both.
  if (isInc) b->addListener([] { LevelNumberIncrement(); });
  if (isDec) b->addListener([] { LevelNumberDecriment(); });
  if (isEnrg) b->addListener([] { IncrimentEnergy(); });
}

void TestingScript::LevelNumberIncrement() {
  const int v = platform::prefs().getInt(C::levelNumber, 0) + 1;
  platform::prefs().setInt(C::levelNumber, v);
  platform::prefs().setInt(C::keyValue, v);
}

void TestingScript::LevelNumberDecriment() {
  const int v = platform::prefs().getInt(C::levelNumber, 0);
  if (v <= 0) {
    platform::log("Testing: \"LevelNumber\" stays at 0");
    return;
  }
  platform::prefs().setInt(C::levelNumber, v - 1);
}

void TestingScript::IncrimentEnergy() {
  // The fallback equals the refill, so a store without an energy value reads as 5 and is not
  // written. A stored 1 becomes 5, while a stored 2 stays 2.
  if (platform::prefs().getInt(C::totalEnergy, kFullEnergy) <= 1)
    platform::prefs().setInt(C::totalEnergy, kFullEnergy);
}

namespace debug_panels {

namespace {
void addHundred(const StoredInt& counter, const std::string& what) {
  const int n = counter.get() + 100;
  counter.set(n);
  platform::log("number of " + what + " served is :" + std::to_string(n));
}
}  // namespace

void testing::AddBurger() {
  addHundred(GameEconomy::Challenges::ServeBurgers, "burger");
}
void testing::AddSteake() {
  addHundred(GameEconomy::Challenges::ServeSteak, "Steak");
}
void testing::AddIceCream() {
  addHundred(GameEconomy::Challenges::ServeIceCream, "IceCReam");
}
void testing::AddCrab() {
  addHundred(GameEconomy::Challenges::ServeCrab, "Crab");
}

void Testing::Starta() {
  platform::log("This is Testing ...");
  const platform::LocalDateTime now = platform::localClock().now();
  // With nothing stored the fallback is the current time, so the span logged is about 0 s. The
  // fallback is not written back here.
  const std::string stored = platform::prefs().getString(kStartKey, now.toRoundTrip());
  std::optional<platform::LocalDateTime> from = platform::LocalDateTime::parseRoundTrip(stored);
  if (!from) {
    platform::log("Testing: \"abc1\" holds no date (" + stored + "); measuring from now");
    from = now;
  }
  platform::log("Time Spend is: " + std::to_string(now.secondsSince(*from)) + " s");
}

}  // namespace debug_panels

void buildMapDebugPanel(platform::GameObject& parent) {
  struct Row {
    const char* name;
    bool inc, dec, energy;
  };
  constexpr Row kRows[] = {{"Debug Level Up", true, false, false},
                           {"Debug Level Down", false, true, false},
                           {"Debug Energy", false, false, true}};
  float y = -120;
  for (const Row& r : kRows) {
    platform::GameObject& o = parent.engine().createObject(r.name, &parent);
    o.setPosition({-300, y, 0});
    y -= 60;
    o.addComponent<platform::Image>("debugButton");
    // start reads the button and the flags, so it has to run after the assignments below, not
    // while the component is being added.
    auto* script = o.addComponent<TestingScript>();
    script->button = o.addComponent<platform::Button>();
    script->isInc = r.inc;
    script->isDec = r.dec;
    script->isEnrg = r.energy;
  }
}
