#pragma once
// The burger restaurant's patty stoves.
//
// Both sets run the cook-then-burn chain of the steak stoves (table1_stoves.h; one template in
// stove_chain.h). The Table0 set's patty stove derives from the chain without drop-in
// (Table1_Stove_New); the Table00 set has its own stove base, Table00_Stove_New, which is the
// drop-in chain with three differences: it closes the tutorial hint when it takes a patty, the
// "cooked" effect plays at half volume, and the burnt picture takes its native size. What keeps a
// patty from burning differs too (table0_line.h): the Table0 stove never burns on played level 1,
// the Table00 stove only when the level controller stored its one-shot mark (stove object name +
// "PlayTutorial"); the no-burn booster stops both.
//
// Times are read from the store at every patty: cooking "TIMER_OF_COOKING_TABLE_0_NEW_PATTY_
// STOVE" (1 s under the instant-cook booster: the patty still visibly cooks), burning
// "TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE".
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stove.h"
#include "platform/object.h"
#include "restaurants/burger_steak/table1_stoves.h"

// The drop-in chain: the patty shows at dropPos, pops to full size in 0.2 s and slides onto the
// stove in 0.3 s, then settles, cooks and burns as the steak stove's (no dropPos: placed at once).
// At every cook end the stored one-shot mark is read (and cleared) and overwrites isTutorialLevel.
class Table00_Stove_New : public Stove {
 public:
  // ---- Designer values.
  platform::Ref<StoveManager> stoveManager;  // the scene's stove manager, for burn reports
  // The ring's second child picture: [0] while cooking, [1] while burning.
  std::vector<std::string> counterChild1Images;

  // ---- Overrides.
  // Closes the tutorial hint, then the chain above. The piece must be a CookingItem; anything
  // else is logged and destroyed.
  void getItem(platform::Ref<KitchenPiece> item) override;

  // ---- The chain from the settle step on (what follows the drop-in).
  void GetItemImplementationAfterDrop();

  std::string_view typeName() const override { return "Table00_Stove_New"; }
};

// The patty stove of the Table0 set.
class Table0_PattyStove : public Table1_Stove_New {
 public:
  // The stored times (see above).
  void setTimes() override;
  // Unlocked (free, shown) once the stored count "UNLOCK_TABLE_0_NEW_PATTY_STOVE_" reaches
  // unlockedNumber; then isTutorialLevel = played level is 1. No level gate.
  void upgradeItems() override;
  // At every cook end, only on the stove of rank 0: on played level 1, 3, 5 or 7 sends "T0_B1",
  // "T0_B2", "T0_B3" or "T0_B5"; then sets Tutorial::isTutorialCall on any level.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table0_PattyStove"; }
};

// The patty stove of the Table00 set.
class Table00_PattyStove : public Table00_Stove_New {
 public:
  void setTimes() override;  // as Table0_PattyStove's
  // As Table0_PattyStove's, then the stove of rank 0 applies its level gate (DoActiveItems).
  // isTutorialLevel is set here too but the chain overwrites it at every cook end.
  void upgradeItems() override;
  void playTutorial() override;  // as Table0_PattyStove's

  std::string_view typeName() const override { return "Table00_PattyStove"; }
};
