#pragma once
// What a thing on screen tells the player, as facts and as one line of words.
//
// The engine knows nothing of the game, yet the text screen must read like the phone's screen: a
// customer with their order and patience, a stove with its patty burning. So a component that
// stands for such a thing implements DescribesOnScreen and hands back its facts; the driver prints
// `line`, and anything that must see only what a player sees (an automatic player) reads the same
// facts instead of parsing the words.
//
// How to read one entry:
//   kind   what sort of thing it is: "customer", "stove", "plate", "holder", "machine", "rescue",
//          "hud" (a counter at the top of the screen), "link" (what a link button just opened)
//   label  the thing as a player names it: "Customer at place 2", "Patty Stove 2"
//   facts  named values; the game lists each kind's names where it implements them; every value
//          is a number, a string, a bool or a list of those
//   line   the words the screen shows after the label
//   tap    the object a player taps to act on the thing, when there is one (a stove's cooked
//          patty, a plate, a rescue item); the screen gives it its tap number
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

class Engine;

struct ScreenFacts {
  std::string kind;
  std::string label;
  nlohmann::ordered_json facts = nlohmann::ordered_json::object();
  std::string line;
  Ref<GameObject> tap;
};

// A component that shows the player something worth saying in words.
class DescribesOnScreen {
 public:
  virtual ~DescribesOnScreen() = default;
  // Fills `out` and returns true while the thing is on screen in a state a player can read;
  // false when it shows nothing (a customer still walking in, a stove not yet unlocked).
  virtual bool describeOnScreen(ScreenFacts& out) const = 0;
};

// One described thing: its facts and the object that carries the describing component.
struct ScreenEntry {
  ScreenFacts facts;
  Ref<GameObject> object;
};

// Every described thing on screen, in draw order: live, enabled components of objects active in
// the hierarchy, at most one entry per component.
std::vector<ScreenEntry> describeScreen(const Engine& engine);

// The entry as one JSON object: kind, label, facts, line, the carrier's path, and the tap path
// when there is one.
nlohmann::ordered_json toJson(const ScreenEntry& entry);

// A bar of `width` cells, `fraction` of them filled: "[######----]". The fraction is clamped to
// 0..1, so a bar never overflows.
std::string textBar(double fraction, int width = 10);

// A percentage from a fraction, rounded down and clamped to 0..100, so a bar at 99.9 % never
// reads as done.
int percentOf(double fraction);

}  // namespace platform
