#pragma once
// The seafood restaurant's stoves: the crab pot and the octopus stoves, on the kitchen's
// cook-then-burn chain (kitchen/stove_chain.h).
//
//                    arrives with  piece lies under         ring      cooked at  burn stopped by
//   octopus stove    grilling      the stove (ring front)   0.8, 0.7  0.5        one-shot mark
//   crab pot         boiling       the pot's parentOfITem   0.8, 0.7  1          played level 56
//
// The no-burn booster stops both. A pot of level N (the stored "UNLOCK_TABLE_3_EMPANADA_FRYER_",
// 0 to 2) yields N extra crabs when its crab is tapped (see Table3_Crab). Once its crab leaves,
// the pot is cleared 0.01 s later (game time): whatever still lies in it is destroyed, but never
// the piece that just left it, so a burnt crab on its way to the bin gets there.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stove.h"
#include "platform/object.h"

class Table3_Stove : public Stove {
 public:
  // ---- Designer values.
  platform::Ref<StoveManager> stoveManager;  // the scene's Table3_StoveManager (burn reports)
  // The ring's second child picture: [0] while cooking, [1] while burning.
  std::vector<std::string> counterChild1Images;

  // The octopus stoves' chain, from the drop-in.
  void getItem(platform::Ref<KitchenPiece> item) override;
  // The chain from the settle step on.
  virtual void GetItemImplementationAfterDrop();

  std::string_view typeName() const override { return "Table3_Stove"; }
};

class Table3_CrabStove : public Table3_Stove {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> parentOfITem;  // the pot's content lies under it

  void getItem(platform::Ref<KitchenPiece> item) override;
  void GetItemImplementationAfterDrop() override;
  // Crab cooking time (0 under the instant-cook booster) and burning time from the store; the
  // crabs of played level 56 never burn.
  void setTimes() override;
  // The pot keeps the free and unlocked state the scene gave it.
  void upgradeItems() override {}
  // Cook end: "T3_A1" on played level 56, "T3_A2" on 63, "T3_A3" on 70.
  void playTutorial() override;
  // Frees the pot, then clears it 0.01 s later.
  void doFreeStoves() override;
  // Destroys what lies under parentOfITem, except the piece that left the pot last.
  void FreeCrabStove();

  // Where the chain puts the piece.
  platform::GameObject* pieceParent() const { return parentOfITem.get(); }

  std::string_view typeName() const override { return "Table3_CrabStove"; }

 private:
  platform::Ref<platform::GameObject> leaving_;
};

class Table3_OctopusStove : public Table3_Stove {
 public:
  void setTimes() override;  // the octopus times, as the pot's
  // Unlocked (free, lock hidden) once the stored "UNLOCK_TABLE_3_SOUP_STOVE_" reaches
  // unlockedNumber and the stored "LevelNumber" is above 56; else the scene's state stays.
  void upgradeItems() override;
  // The stove of rank 0 only: "T3_B1" on played level 58 while the octopus hint has been shown,
  // "T3_B2" on 68, "T3_B3" on 78.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table3_OctopusStove"; }
};

class Table3_StoveManager : public StoveManager {
 public:
  // The first free, unlocked stove of the piece's kind (pot for a crab, octopus stove for an
  // octopus) takes it with the tap sound; a piece no stove takes is destroyed.
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table3_StoveManager"; }
};
