#pragma once
// What the level run and the stations need of the interface classes of the kitchen folder: the
// dialog base `UI` (kitchen/ui_base.h), the in-level interface `UiMAnager` (kitchen/ui_manager.h)
// and the tutorial framework `Tutorial` (kitchen/tutorial.h). Those classes are declared in their
// own headers; the station headers only forward-declare them and hold platform::Ref handles to
// them. The concepts below pin down the calls the station code makes, so that the two sides can be
// written apart: kitchen/headers_check.cpp checks them against the real classes once their headers
// exist.
//
// Calls the other way (the interface writing Table's public fields, calling
// Table.startSendCustomers and the clock's operations) need nothing here: those fields and
// operations are public.
//
// Singletons: `UI::instance` and `Tutorial::instance` name the current scene's controller and
// tutorial; they must read as empty once that scene is left (a platform::Ref, or a pointer cleared
// when the object is destroyed). Station code tests them before every use.
#include <concepts>
#include <cstddef>
#include <string>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"
#include "platform/ui.h"

// The in-level interface as Table, TimerOrCustomer and TargetedScript call it.
template <class U>
concept LevelRunUi = requires(U& ui, const std::string& text, int n, bool flag) {
  // Set-up at level start.
  ui.setTotalTarget(n, n, n);                      // task kind, target, side target
  ui.setTargetIconAndTextForCustomerOrTime(n, n);  // 0 seconds / 1 customers, and the count
  ui.ShowTargetShowingDialoug();
  ui.activeAnyPowerUpAvailable();  // inherited from UI
  // The clock and the counters.
  ui.runClock();
  ui.stopTimer();
  ui.descreaseCustomerCounter();
  ui.timeEndOfLevel();  // the clock reached 0
  ui.updateTargetedBar(n);
  ui.SetShowingTarget(text, n, text);                  // task sprite, target, side-target sprite
  { ui.adComboCoins(n) } -> std::convertible_to<int>;  // the combo number of this serve
  { ui.getComboCoins() } -> std::convertible_to<int>;
  // Bars, dialogs and results.
  ui.showCoins();     // inherited from UI
  ui.showGems();      // inherited from UI
  ui.disableTopUI();  // hides the gameplay bar
  ui.isWarningDialogueClicked = flag;
  ui.showWarningDialogue();
  ui.showSecondChanceDialogue(n);  // side target - 1
  ui.callRateDialogue();
  ui.completeLevel();
  ui.failLevel();
  ui.buyCandies();
  ui.buyCupcakes();
  ui.loadScene(text);
};

// The dialog base as the stations reach it through UI::instance.
template <class U>
concept DialogBaseForKitchen = requires {
  static_cast<bool>(U::instance);
  U::instance->DialougParent->setActive(true);  // shown by a customer for the rescue tutorials
};

// The tutorial framework as the stations reach it through Tutorial::instance.
template <class T>
concept TutorialForKitchen = requires(T& t, const std::string& id, bool flag, std::size_t i) {
  static_cast<bool>(T::instance);
  T::instance->sendIDForTutorial(id);
  T::instance->offTutorial();
  T::instance->tutorialCallFromCustomer = flag;
  // The objects the steps point at; the level start switches their images' taps off and on.
  { T::instance->objectsForTutorial.size() } -> std::convertible_to<std::size_t>;
  T::instance->objectsForTutorial[i]->template getComponent<platform::Image>();
  T::instance->objectsForTutorial[i]->name();
  T::instance->dialogueBar->setActive(flag);
  T::instance->CupCakeTutorialDialogue->setActive(flag);
  T::instance->CandiesTutorialDialogue->setActive(flag);
};
