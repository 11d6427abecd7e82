#pragma once
// Three small scene components.
//
// ExitDialogueWithoutBtn is the tap-anywhere dialog that introduces a rescue item (the cupcake or
// the candy) on its tutorial level: a customer opens it, and a tap anywhere on it, taken after 2 s,
// closes it, makes the rescue item tappable and starts that item's tutorial step. It derives from
// UiMAnager and keeps its behaviour; its object stays inactive until the customer shows it, by
// which time the scene's controller already holds UI::instance, and it has no `table`, so the
// inherited escape check does nothing.
//
// leve_IncrementScript is the debug panel that raises the stored level, coins and gems; it shows
// only while the debug switch is on (services::FirebaseAbTesting). It writes the store directly.
//
// MISCL holds two operations that scene animations call by clip event.
#include <string>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/ui_manager.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class ExitDialogueWithoutBtn : public UiMAnager {
 public:
  // ---- Designer values.
  std::string Type;  // "CupCake" or "Candies"
  // The rescue items on the HUD; each sits under a Canvas whose tap handling is switched on here
  // (the nearest Canvas on the image's object or above it).
  platform::Ref<platform::Image> cupCake;
  platform::Ref<platform::Image> candy;

  // ---- Run state.
  bool canClick = false;  // taps are taken

  // The dialog's start: its image takes no taps; after 2 s of game time it takes them again and
  // canClick becomes true.
  void start() override;
  bool takesTaps() const override { return true; }
  // A tap anywhere on the dialog. Without canClick nothing happens (in the first 2 s its image
  // takes no taps anyway). With it: the matching item's canvas takes taps and its step
  // ("cupCakeTurorial" or "candiesTurorial") is sent; then, whatever Type says, the tutorial's ok
  // button hides, its highlight frame takes taps, and the dialog and its parent hide.
  void onTap() override;

  std::string_view typeName() const override { return "ExitDialogueWithoutBtn"; }

 protected:
  platform::Routine allowTapsAfterWait();
};

class leve_IncrementScript : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<platform::Text> curLevel;
  platform::Ref<platform::Text> curcoins;
  platform::Ref<platform::Text> curGems;
  bool iseventmap = false;  // the panel sits on the event map

  // Unless the debug switch is on, the panel's parent hides itself.
  void start() override;

  // ---- Buttons of the panel.
  // "Level " + "LevelNumber" (event map: "LevelNumber" + "EventTable"), "Coins " + "TotalCoins",
  // "Gems " + "TotalGemsOfTheGame", all read with default 0.
  void UpdateText();
  // "LevelNumber" + 1, and "KeyValueOfResturent" = that new level; then UpdateText.
  void IncrimentSingleLevel();
  // "LevelNumber" + "EventTable" + 1, and the event map's letter count
  // ("LetterValueOfEvents" + "EventTable") = that new level; the main map's keys are left alone.
  // Then UpdateText.
  void IncrimentSingleLevelEventMap();
  void ReloadScene();     // the current scene again, directly
  void CoinsIncriment();  // "TotalCoins" + 1000, then UpdateText
  void GemsIncriment();   // "TotalGemsOfTheGame" + 100, then UpdateText

  std::string_view typeName() const override { return "leve_IncrementScript"; }
};

class MISCL : public platform::Component {
 public:
  // Registers both operations below as methods for clip events.
  void awake() override;
  void ButtonPopSound();  // the level-button-appear sound, volume 1
  // The integer "Customer State" of this object's SpriteAnimator = 2
  // (GameConstants::customerState, GameConstants::normalAnimCustomer), the customer's normal look.
  void changeConditionOfCustomerToNormal();

  std::string_view typeName() const override { return "MISCL"; }
};
