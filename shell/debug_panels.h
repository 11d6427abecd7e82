#pragma once
// Test panels that change saved progress while the game is being tried out. They show and work
// only in a debug build (platform::device().debugBuild, the driver's --debug-build): in a player's
// build a TestingScript button hides itself and nothing is wired to it.
//
// TestingScript: one button whose flags choose what one tap does, in this order: the level up one
// (isInc, "LevelNumber" and "KeyValueOfResturent"), down one (isDec, never below 0), the energy
// back to 5 when it is 1 or less (isEnrg).
//
// debug_panels::testing and debug_panels::Testing: challenge counters and a time-span log, reached
// only from buttons that a scene wires to them. They live in a namespace of their own because the
// test framework owns the name `testing`.
#include <string_view>

#include "platform/object.h"
#include "platform/ui.h"

class TestingScript : public platform::Component {
 public:
  void start() override;
  std::string_view typeName() const override { return "TestingScript"; }

  static void LevelNumberIncrement();
  // Never takes the level below 0: a negative level would unlock nothing and break the map's
  // ranges.
  static void LevelNumberDecriment();
  static void IncrimentEnergy();

  // ---- designer values
  platform::Ref<platform::Button> button;  // the button on the same object (found when unset)
  bool isInc = false;
  bool isDec = false;
  bool isEnrg = false;
};

namespace debug_panels {

class testing : public platform::Component {
 public:
  std::string_view typeName() const override { return "testing"; }
  // Each adds 100 to its challenge counter and logs the new count.
  static void AddBurger();
  static void AddSteake();
  static void AddIceCream();
  static void AddCrab();
};

class Testing : public platform::Component {
 public:
  std::string_view typeName() const override { return "Testing"; }
  // Logs the time since the date stored under "abc1" (now when none); a stored text that is no
  // date is logged and taken as now.
  static void Starta();
};

}  // namespace debug_panels

// The map's debug buttons ("Debug Level Up", "Debug Level Down", "Debug Energy") under `parent`.
void buildMapDebugPanel(platform::GameObject& parent);
