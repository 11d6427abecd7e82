#pragma once
// The rescue items beside every kitchen, the bin, and two small scene effects.
//
// The cupcake gives the least patient waiting customer its full patience again; the candy gives
// every waiting customer full patience and freezes it for 30 s. Both are saved balances; a tap
// uses one, and the candy opens its purchase dialog when none is left. The rescue manager also
// knows whether this run is the cupcake or the candy tutorial level, which changes how customers
// are sent and how their patience runs.
//
// Dustbin takes thrown-away pieces. EyeAnimations blinks a pair of eyes.
// ExclaimationAnimationHandler is the map screen's attention mark on the upgrade button.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/tapping_items.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

// Base of the two rescue items (the TappingItems fields are inherited but not used).
class CoolCandies : public TappingItems, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  platform::Ref<CoolCandiesManager> coolCandiesManager;
  platform::Ref<platform::GameObject> parent;  // where the flying clone is put
  platform::Ref<platform::Text> numberText;    // the balance shown on the item
  std::string imageToSend;                     // the flying clone's picture

  // ---- Run state.
  int waitingCustomerNumber = 0;   // the customer chosen by the last cupcake tap
  bool isCustomerWaiting = false;  // the answer of the last candy tap's query

  // The tutorial-level check, before the level run starts: on the cupcake or candy tutorial level
  // the items stop taking taps and the manager's flag is set.
  void awake() override;

  // ---- Virtual operations (after DoActiveItems and the tap handler).
  virtual void loadCandies() {}
  virtual void updateCandies() {}

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "CoolCandies"; }
};

class CupCakes : public CoolCandies {
 public:
  // A cupcake is on its way to a customer; shared by all cupcakes and kept across scenes.
  static inline bool isCupCakeServing = false;

  void onTap() override;
  // Shown above stored level 5, with the cupcake balance.
  void loadCandies() override;
  // Leaving the scene ends any cupcake flight of it: the flag must not stay set for good.
  void onDestroy() override;

  std::string_view typeName() const override { return "CupCakes"; }
};

class Candy : public CoolCandies {
 public:
  void onTap() override;
  // Shown above stored level 13, then updateCandies.
  void loadCandies() override;
  // The text shows the candy balance.
  void updateCandies() override;

  std::string_view typeName() const override { return "Candy"; }
};

class CoolCandiesManager : public platform::Component {
 public:
  // The manager that started last; empty once it is gone.
  static inline platform::Ref<CoolCandiesManager> instance;

  // ---- Designer values.
  platform::Ref<Table> table;
  std::vector<platform::Ref<CoolCandies>> coolCandies;  // [0] the cupcake, [1] the candy
  int cupCakeTutorialLevelNumber = 0;  // stored highest completed level of each tutorial
  int candiesTutorialLevelNumber = 0;

  // ---- Run state.
  bool isCupCakeTutorialLevel = false;
  bool isCandiesTutorialLevel = false;

  // instance = this.
  void start() override;

  void upgradeCandies();  // loadCandies on each rescue item, at level start
  void updateCandies();   // updateCandies on each rescue item, after candies were bought
  // One-step forwards to the level run.
  bool isAnyCustomerWaiting();
  int whichCustomerIsWaiting();
  void giveCupCakeToCustomer(platform::Ref<platform::GameObject> cupCake,
                             int waitingCustomerNumber);
  void giveCandyToCustomers(platform::Ref<platform::GameObject> candy);
  void buyCandies();

  std::string_view typeName() const override { return "CoolCandiesManager"; }
};

class Dustbin : public platform::Component {
 public:
  platform::Ref<Table> table;
  std::vector<std::string> openAndCloseImages;  // not used

  // The piece flies to the bin; a serving script then empties itself, anything else is destroyed.
  // (The side-target report is the caller's.)
  void trashItem(platform::Ref<KitchenPiece> item);
  // With no coins earned in the run, the out-of-coins achievement counts one. No caller.
  void playWithAchievmentsORMissions();

  std::string_view typeName() const override { return "Dustbin"; }
};

class EyeAnimations : public platform::Component {
 public:
  platform::Ref<platform::GameObject> eye1;  // the closed-eye pictures
  platform::Ref<platform::GameObject> eye2;

  // Starts the blink sequence when both eyes are set.
  void onEnable() override;

  std::string_view typeName() const override { return "EyeAnimations"; }

 protected:
  // Forever: wait 1 to 5 s, close the eyes, wait 0.2 to 0.6 s, open them.
  platform::Routine blinkSequence();
};

// On the map screen.
class ExclaimationAnimationHandler : public platform::Component {
 public:
  platform::Ref<platform::SpriteAnimator> animationOfUpgradeButton;
  // The map screen's controller (UpgradesAndLevelUI, a UI of the progression folder); its
  // recommendation query is reached through services::UpgradesAndLevelUI.
  platform::Ref<UI> upgradeAndLevelUI;

  // Calls shouldUpgradeButtonAnimate when the map scene starts.
  void start() override;
  // Shown and animated while an upgrade is recommended, hidden otherwise.
  void shouldUpgradeButtonAnimate();

  std::string_view typeName() const override { return "ExclaimationAnimationHandler"; }
};
