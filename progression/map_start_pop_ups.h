#pragma once
// MapStartPopUps: the order in which a map's start pop-ups open, so that none covers another.
//
// When a map starts, several things want the screen: the daily reward calendar, the bundle offer,
// the ticket pass's tip and, last, the key level that the map opens by itself
// (LevelManager::ClickOnLevelButton). This component is the map's KeyLevelGate: each call of
// ClickOnLevelButton — the map's own 0.3 s after its refresh, and the one every pop-up makes when
// it closes — asks it first, and it answers by letting the next pop-up take its turn:
//
//   1. While the pop-up whose turn it is stays open, the key level waits.
//   2. Otherwise the next pop-up in the list is asked whether it wants to open. One that does not
//      is passed over for this visit. One whose time has not come (notBefore seconds after the
//      map started) keeps its turn: the gate asks again at that time, and only then opens it if it
//      still wants to.
//   3. With no pop-up left the gate lets the key level open, then and for the rest of the visit;
//      the key level still keeps its own rules (an offer not yet shown, a reward waiting).
//
// A pop-up plugs in with add(): its wish, its opening and whether it is still open. When it closes
// it calls LevelManager::ClickOnLevelButton, as the calendar and the bundle offer do, or
// popUpClosed(), which does the same.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/level_manager.h"
#include "platform/object.h"

class MapStartPopUps : public platform::Component, public KeyLevelGate {
 public:
  struct PopUp {
    std::string name;
    double notBefore = 0;               // seconds of game time after the map started
    std::function<bool()> wantsToOpen;  // asked on its turn, and again at notBefore
    std::function<void()> open;
    std::function<bool()> isOpen;
  };

  // ---- Designer values.
  platform::Ref<LevelManager> levelManager;  // asked again when a pop-up's time comes

  // Appends a pop-up: the order of the calls is the order of the turns.
  void add(PopUp popUp);
  // The name of the pop-up whose turn it is and that is open; empty when none is.
  std::string_view openPopUp() const;

  void awake() override;  // registers the delayed call "NextMapStartPopUp"
  void start() override;  // the map's start time
  bool holdsKeyLevel() override;
  // For a pop-up that does not end its close with LevelManager::ClickOnLevelButton.
  void popUpClosed();

  std::string_view typeName() const override { return "MapStartPopUps"; }

 private:
  std::vector<PopUp> popUps_;
  size_t next_ = 0;   // the first pop-up not yet asked
  int current_ = -1;  // the pop-up opened last, while it may be open
  double startedAt_ = 0;
};
