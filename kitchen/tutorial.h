#pragma once
// Tutorial: one-shot tutorial steps.
//
// A step is a highlight frame over the object to tap, a dialogue bar with a text, an optional
// pointing hand, and the pause button locked while the step is up. Every step has a string id; the
// same string is the preference key of its flag (0 or absent: not shown, 1: shown; read and
// written through GameEconomy::getPreffrenceValue / setPreffrenceValue and never reset), so each
// step shows at most once per installation.
//
// One Tutorial per scene, reached through Tutorial::instance. The map uses this class, whose step
// table covers the map, upgrade, booster and event steps; each restaurant scene uses a subclass
// (Table0Tutorials to Table5Tutorials) that replaces sendIDForTutorial with its own step table and
// reuses the operations here. Anything in a scene sends a step with
// Tutorial::instance->sendIDForTutorial(id); the receiver decides whether the step applies.
//
// A restaurant step table calls CommonTutorialForAllTables(id) first, and SideTargetTutorial(id)
// where the restaurant has side targets; its own ids are the restaurant's order ids and a few click
// ids, gated on currentLevel() and flags, sometimes on tutorialCallFromCustomer. It makes the
// step's objects tappable (TurnOnObjectRaycast), shows the step (typeWordOnDialogueOfCharacter),
// and the tapped objects' handlers call offTutorial. It never calls the base table.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class Tutorial : public platform::Component {
 public:
  // The scene's tutorial: the first one wins, and a later one destroys its own object. Reads empty
  // once that tutorial's scene is gone, so each scene's tutorial takes over.
  static inline platform::Ref<Tutorial> instance;
  // Once-per-run marks of the restaurant stoves' first-cook tutorials (kept across scenes).
  static inline bool isTutorialCall = false;
  static inline bool isTutorialCall2 = false;

  // ---- Designer values.
  platform::Ref<Table> table;                // the level run (restaurant scenes)
  platform::Ref<platform::GameObject> hand;  // the pointing hand
  // The objects the steps point at, by index; each carries an Image whose taps a step switches
  // on.
  std::vector<platform::Ref<platform::GameObject>> objectsForTutorial;
  // Where the steps every restaurant shares point, as indexes of objectsForTutorial. Each kitchen
  // lists its own objects first, so these follow however many it has; the defaults are where the
  // burger and steak kitchens keep them. sideTarget -1 is the last entry.
  struct SharedStepObjects {
    int cupCake = 12;
    int boosters = 13;
    int candy = 14;
    int pauseButton = 15;       // "pauseButtonTutorial"
    int pauseButtonBoost = 16;  // "pauseButtonBoostTutorial"
    int sideTarget = -1;
  } sharedStepObjects;
  platform::Ref<platform::Button> pauseButton;  // may be empty; locked while a step shows
  bool isValueTutorial = false;                 // not used
  platform::Ref<platform::GameObject> dialogueBar;
  // [0] used when the highlight frame is right of centre, [1] otherwise.
  std::vector<platform::Ref<platform::GameObject>> dialogueBarPositions;
  platform::Ref<platform::Text> textOfCharecter;  // the bar's text (localized)
  // The highlight frame; its Image takes taps while it is shown, blocking the rest of the screen.
  platform::Ref<platform::GameObject> bgForTutorial;
  platform::Ref<platform::GameObject> okBtn;
  // The tap-anywhere dialogs of the rescue-item tutorials (shown by a customer).
  platform::Ref<platform::GameObject> CupCakeTutorialDialogue;
  platform::Ref<platform::GameObject> CandiesTutorialDialogue;

  // ---- Run state.
  platform::CoroutineHandle textCorutine;  // not used
  // True only while a customer sends its order ids as steps; restaurant step tables test it.
  bool tutorialCallFromCustomer = false;

  // ---- Engine hooks.
  // Takes Tutorial::instance, or destroys its own object when a live one holds it; registers the
  // delayed call "TimescaleZero".
  void awake() override;

  // ---- Virtual operations.
  // Shows the step `id` if it applies; an empty or unknown id does nothing. The base holds the map,
  // upgrade, booster and event steps (ids compared exactly).
  virtual void sendIDForTutorial(const std::string& id);

  // ---- Step display.
  // Item-throw sound; then, only while this object is active and positionOfBg is an index of
  // objectsForTutorial: that object takes taps, the frame moves onto it and shows, the bar shows
  // with `text` (also as the text's phrase and fallback), SetBarPostion, the pause button is made
  // non-interactable.
  void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
  // Closes the overlay: a pending "TimescaleZero" is cancelled, time scale 1, frame hidden and no
  // longer taking taps, bar hidden, the pause button interactable. The object the step pointed at
  // keeps taking taps.
  void offTutorial();
  // The bar to dialogueBarPositions[0] when the frame's local x > 0, else [1]; then 300 units
  // lower (local z 0) when the frame's local y > 0.
  void SetBarPostion();
  void TurnOnObjectRaycast(int itemIndex);  // objectsForTutorial[itemIndex] takes taps

  // ---- Steps shared by the restaurants.
  // "pauseButtonTutorial", "pauseButtonBoostTutorial", "cupCakeTurorial", "candiesTurorial" and
  // the five in-level booster steps.
  void CommonTutorialForAllTables(const std::string& id);
  // "UseForSidetutprial1" to "UseForSidetutprial3", flags "RunTutorialForSideTarget_" + n.
  void SideTargetTutorial(const std::string& id);
  // The stored highest completed map level ("LevelNumber", default 0).
  int currentLevel() const;

  // ---- Buttons and delayed calls.
  void clickOnOnButton(platform::Ref<platform::GameObject> objectToOff);  // sound, hidden
  void TimescaleZero();  // time scale 0 (the delayed call "TimescaleZero")
  // After 3 s of real time: offTutorial and time scale 1; a step shown while the game was already
  // stopped (by a dialog) leaves the time scale as that dialog has it at the close.
  platform::Routine Offtutoials_ShortTime();

  std::string_view typeName() const override { return "Tutorial"; }

 protected:
  // The freeze and auto-close of the shared steps: "TimescaleZero" after 1 s of game time (not
  // when the game is already stopped), and Offtutoials_ShortTime started at once.
  void freezeAndAutoClose();
};
