#pragma once
// The Mexican restaurant's stoves: taco stoves and grill stoves (barbecue and vegetables alike,
// both on the barbecue times).
//
// A stove runs the kitchen's cook-then-burn chain with drop-in (kitchen/stove_chain.h): the piece
// drops in from dropPos, settles under the stove's positionOfItem, cooks while the ring fills
// (its first pop is 0.8), and at the cook end takes taps again, sends its level's tutorial step
// and plays the cooked sound at half volume; then it burns, unless the stove's one-shot tutorial
// mark (its object name + "PlayTutorial", set by the level controller on a tutorial level) or the
// no-burn booster keeps it cooked.
//
// Every taco stove applies its level gate first and then its bought count: the gate opens a stove
// from its unlockAtLevlel on, whatever was bought, so the stoves that are bought on the map carry
// a gate beyond the restaurant's levels and open by their count alone. Grill stoves have no gate.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stove.h"
#include "platform/object.h"

class Table2_Stove : public Stove {
 public:
  // ---- Designer values.
  platform::Ref<StoveManager> stoveManager;  // the scene's Table2_StoveManager (burn reports)
  // The ring's second child picture: [0] while cooking, [1] while burning.
  std::vector<std::string> counterChild1Images;

  // The chain, from the drop-in. The piece must be a CookingItem; anything else is logged and
  // destroyed.
  void getItem(platform::Ref<KitchenPiece> item) override;
  // The chain from the settle step on (what follows the drop-in).
  void GetItemImplementationAfterDrop();

  std::string_view typeName() const override { return "Table2_Stove"; }
};

class Table2_TacoStove : public Table2_Stove {
 public:
  // Cooking time 0 under the instant-cook booster, else COOKING_TIME_OF_TABLE_2_TACO; burning
  // time BURNING_TIME_OF_TABLE_2_TACO. Read anew for every piece.
  void setTimes() override;
  // The level gate, then unlocked (lock hidden) once "unlockTable2TacoStove" reaches
  // unlockedNumber.
  void upgradeItems() override;
  // At every cook end: the taco step of the level being played.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table2_TacoStove"; }
};

class Table2_BBQ_Veg_Stove : public Table2_Stove {
 public:
  void setTimes() override;  // the barbecue times, as the taco stove's
  // Unlocked and shown once "unlockTable2BBQStove" reaches unlockedNumber.
  void upgradeItems() override;
  // At every cook end: "T2_B1" on level 36; on level 39 "T2_B2", for a barbecue while the
  // cooked-barbecue hint of that step is unshown, for vegetables while the cooked-vegetables hint
  // is.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table2_BBQ_Veg_Stove"; }
};

class Table2_StoveManager : public StoveManager {
 public:
  // The first free, unlocked stove of the piece's kind (taco stoves take tacos, grill stoves
  // barbecue and vegetables) takes it with the tap sound; with none the copy is destroyed.
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table2_StoveManager"; }
};
