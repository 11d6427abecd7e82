#pragma once
// Stoves and their manager.
//
// A stove takes one raw piece (a clone of a cooking item), cooks it over a time, then lets it burn
// unless it is taken away first. Stove is the base of every stove; each restaurant derives a stove
// base and one stove class per kind of piece, which carry the cook-then-burn sequence in getItem.
// StoveManager holds the kitchen's stoves, puts a tapped piece on a suitable one, and spreads
// boosters, upgrades and the burn report. Its base placeItemOnStove is restaurant 1's pairing
// (steak stoves take steaks, ribs stoves take ribs), tested through KitchenKinds; the other
// restaurants override it with their own pairs.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "platform/object.h"
#include "platform/screen_facts.h"

class Stove : public platform::Component, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  int unlockAtLevlel = 0;  // the first level at which the stove can be used
  // The progress ring: its own picture and its first child's picture (whose fill runs 0 to 1)
  // show the cooking and then the burning time.
  platform::Ref<platform::GameObject> timer;
  platform::Ref<platform::GameObject> lockOfStove;         // may be empty
  std::vector<platform::Ref<platform::GameObject>> smoke;  // [0] cooking, [1] burnt
  platform::Ref<platform::GameObject> unlockParticles;
  platform::Ref<platform::GameObject> positionOfItem;  // where the piece lies while cooking
  std::vector<std::string> counterImages;              // ring pictures: [0] cooking, [1] burning
  std::vector<std::string> counterChildImages;         // the ring's first child, likewise
  bool byDefaultUnlock = false;                        // not read by any stove operation
  // The stove's rank among the restaurant's stoves of its kind: usable once the saved count of
  // bought stoves of that kind is at least this (0: from its unlock level on).
  int unlockedNumber = 0;
  float scaleOfItem = 0;                        // the piece's size while it cooks
  platform::Ref<platform::GameObject> dropPos;  // where a piece shows first; empty: placed at once

  // ---- Run state.
  platform::Ref<CookingItem> itemOnStove;  // empty when free
  bool isLocked = false;
  bool hasDoneCook = false;
  bool isFree = false;
  bool noBurnMode = false;       // the no-burn booster
  bool isInstantCook = false;    // the instant-cook booster
  bool isTutorialLevel = false;  // the current piece is a tutorial cook and does not burn
  float timeOfStoveForCook = 0;  // seconds
  float timeOfStoveForBurn = 0;

  // ---- Virtual operations.
  // Takes the piece and runs the cook-then-burn sequence; nothing in the base.
  virtual void getItem(platform::Ref<KitchenPiece> /*item*/) {}
  virtual void disableSmoke();    // hides every smoke object
  virtual void setTimes() {}      // concrete stoves read their cooking and burning times
  virtual void upgradeItems() {}  // concrete stoves unlock themselves by the bought count
  virtual void stopGame();        // pauses the tweens of the piece and the ring
  virtual void resumeGame();      // rewinds them (no level code calls either)
  virtual void playTutorial() {}
  virtual void PlayTutorial2() {}
  // Below the unlock level: the lock shows, or the stove hides when it has none. Otherwise the
  // stove shows, unlocked and free.
  virtual void DoActiveItems();
  virtual void foodBurnt() {}
  virtual void doFreeStoves();  // frees the stove and stops everything on it

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Stove"; }
};

class StoveManager : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;
  std::vector<platform::Ref<Stove>> stoves;  // the order of search

  // ---- Virtual operations.
  // The first suitable, free, unlocked stove takes the piece; with none the clone is destroyed.
  virtual void placeItemOnStove(platform::Ref<KitchenPiece> item);
  virtual void noBurntPowerUp();        // noBurnMode on every stove
  virtual void activeInstantCooking();  // isInstantCook on every stove
  virtual void upgradeStoves();         // upgradeItems of every stove, in order
  virtual void stopGame();
  virtual void resumeGame();
  virtual void itemIsBurnt(int number);  // the side-target report (burn status number)
  virtual void doFreeStoves();

  std::string_view typeName() const override { return "StoveManager"; }
};
