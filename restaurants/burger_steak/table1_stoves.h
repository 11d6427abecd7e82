#pragma once
// The cook-then-burn stoves.
//
// A stove that takes a raw piece runs one chain of tweens on game time:
//
//   drop-in (optional)  the piece shows at dropPos, pops from 0 to full size in 0.2 s and slides
//                       onto the stove in 0.3 s (quintic ease-in);
//   settle              it becomes the stove's child, grows to 1.1 and shrinks to scaleOfItem
//                       (0.1 s each), while the ring takes its cooking pictures;
//   cooking             the ring pops (0.3, then 0.7, 0.2 s each) and fills over the cooking time;
//                       the cooking smoke shows; the cooked picture (the piece's first child)
//                       fades in over the cooking time less 1 s while the raw picture fades out
//                       over the cooking time;
//   cook end            when the raw picture is gone: the ring hides, playTutorial, the cooked
//                       sound, and the piece is cooked and plays its default animation;
//   burning             unless the stove's one-shot tutorial mark, its tutorial level or the
//                       no-burn booster stops here: the ring shows its burning pictures and fills
//                       over the burning time, pops to 0.7 in 0.1 s, and
//   burnt               the burnt smoke shows, the piece shows its burnt picture and is burnt, and
//                       the burn is reported to the stove manager (a side-target breach).
//
// Table1_Stove has the drop-in and the stored one-shot mark (the stove's object name +
// "PlayTutorial", stored as 1 by the level controller on a tutorial level; the first cook end
// clears it and that piece never burns). Table1_Stove_New has neither: it closes the tutorial hint
// when it takes a piece and does not burn while isTutorialLevel is set (restaurant 0's patty stove
// derives from it and sets that flag on its tutorial level).
//
// Every callback of the chain checks that the stove still holds the same piece, so a piece that
// left for a plate or the bin, or a stove freed meanwhile, ends the chain quietly.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stove.h"
#include "platform/object.h"

class Tutorial;

class Table1_Stove : public Stove {
 public:
  // ---- Designer values.
  platform::Ref<StoveManager> stoveManager;  // the scene's Table1_StoveManager (burn reports)
  // The ring's second child picture: [0] while cooking, [1] while burning.
  std::vector<std::string> counterChild1Images;

  // ---- Overrides.
  // The chain above, from the drop-in. The piece must be a CookingItem; anything else is logged
  // and destroyed.
  void getItem(platform::Ref<KitchenPiece> item) override;

  // ---- The chain from the settle step on (what follows the drop-in).
  void GetItemImplementationAfterDrop();

  std::string_view typeName() const override { return "Table1_Stove"; }
};

// Shared by the steak and ribs stoves: the stored times, the unlock by bought count and the
// first-cook tutorial step of their level.
class Table1_SteakStove : public Table1_Stove {
 public:
  // Runs the chain, then sets the piece's scale to (1.2, 1.2, 1); the chain's scale tweens
  // replace it from their first frame.
  void getItem(platform::Ref<KitchenPiece> item) override;
  // Cooking time 0 under the instant-cook booster, else the stored steak-stove time; burning time
  // the stored one. Read anew for every piece.
  void setTimes() override;
  // Unlocked once the stored count "UNLOCK_TABLE_1_PATTY_STOVE_" reaches unlockedNumber; the
  // stove of rank 0 then applies its level gate.
  void upgradeItems() override;
  // At a cook end: "T1_A1" on level 16, "T1_A2" on 18, "T1_A3" on 20, for the first cook end of
  // a steak stove in the scene (see the .cpp for why the mark is per scene).
  void playTutorial() override;

  // The tutorial (and so the scene) in which a steak stove last sent its step.
  static inline platform::Ref<Tutorial> stepSentWith;

  std::string_view typeName() const override { return "Table1_SteakStove"; }
};

class Table1_RibsStove : public Table1_Stove {
 public:
  void setTimes() override;  // the ribs-stove times, as the steak stove's
  // As the steak stove (count "UNLOCK_TABLE_1_RIBS_STOVE_"); unlocking also switches on the
  // stove's own picture and its first child's picture.
  void upgradeItems() override;
  // "T1_B1" on level 16, "T1_B2" on 19, "T1_B3" on 22, once per scene.
  void playTutorial() override;

  static inline platform::Ref<Tutorial> stepSentWith;

  std::string_view typeName() const override { return "Table1_RibsStove"; }
};

// The chain without drop-in. Its concrete stoves (restaurant 0's patty stove) supply setTimes,
// upgradeItems and playTutorial.
class Table1_Stove_New : public Stove {
 public:
  // ---- Designer values.
  // The scene's stove manager (restaurant 0's Table0_StoveManager_New), for burn reports.
  platform::Ref<StoveManager> stoveManager;
  std::vector<std::string> counterChild1Images;  // as Table1_Stove's

  // ---- Overrides.
  // Closes the tutorial hint, then the chain: the piece is put at positionOfItem and settles at
  // once; it does not burn while isTutorialLevel is set; the burnt picture takes its native size.
  void getItem(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table1_Stove_New"; }
};
