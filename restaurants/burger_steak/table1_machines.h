#pragma once
// The steak restaurant's machines, what they make and where it waits: the juicer and its juice
// holders, the cake maker and its cake holders. Also the coffee cup and its holder, which carry
// the restaurant-1 prefix but belong to the burger restaurant's classic kitchen.
//
// A machine run: the ring pops and fills over the making time while the product grows in the
// machine; at the end the machine makes (upgrade level + 1) copies of the product inside it (its
// template) and hands each to the maker manager, which sends it through the level's table to the
// holder manager: the first free unlocked holder of its kind takes it, and a copy that finds none
// is destroyed. A tap on a copy in its holder (or still on its way there) offers it to the
// customers; a served copy frees its holder and goes.
//
//   juicer      runs when its object starts and again after each served juice (a run under way
//               ignores the call); 0 s under the instant-cook booster. The level's start (Table)
//               must come before the juicer's start, so that the juicer already has its level and
//               copy count: the scene builder adds the Table first.
//   cake maker  runs on a tap; 1 s under the booster; a cut flip-book plays on the machine while
//               it works, continuing where the last run stopped.
//
// Holders of rank 0, 1, 2 unlock once their machine's stored level reaches that rank, so a
// machine at level L fills holders 0 to L, as many as the copies it makes.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class Table1_ReadyToServeItemHolder;

class Table1_Juicer : public Maker {
 public:
  // ---- Designer values.
  std::vector<platform::Ref<platform::ParticleSystem>> pouring;  // the first one pours
  platform::Ref<platform::Image> fillGlass;    // the glass that fills while juice is made
  std::vector<std::string> fillGlassUpgrades;  // its picture per juicer level
  std::vector<std::string> spriteOf2Pouring;   // not used
  // ---- Run state.
  platform::Ref<platform::ParticleSystem> currentPouring;
  platform::CoroutineHandle fillCoutine;  // not used

  // ---- Engine hooks.
  // currentPouring = pouring[0], then a run.
  void start() override;

  // ---- Overrides.
  // Nothing while working or locked; else a run of timeToMake seconds (see the top of the file).
  void startMaker() override;
  // Level = the stored juicer level: machine picture, copies = level + 1, the template's set-up,
  // currentPouring, level gate.
  void upgradeItem() override;
  // timeToMake: 0 under the instant-cook booster, else the stored juicer time.
  void setTime();

  std::string_view typeName() const override { return "Table1_Juicer"; }

 private:
  void endRun();
};

class Table1_CakeMaker : public Maker {
 public:
  // ---- Designer values.
  std::vector<std::string> cake1CuttAnimation;  // flip-book frames at levels 0, 1, 2
  std::vector<std::string> cake2CuttAnimation;
  std::vector<std::string> cake3CuttAnimation;
  // ---- Run state.
  platform::CoroutineHandle cuttingCoroutine;  // the running flip-book
  int counterOfCake = 0;                       // the next frame; kept from run to run
  int limmitOfCutting = 0;                     // frames per run: 3, 6 or 9
  // The working frame list: as long as cake3CuttAnimation, filled from the level's list.
  std::vector<std::string> cakeCuttingAnimation;
  std::string fullCake;  // the machine picture of its level; not used further

  // ---- Overrides.
  // Nothing while working; else the tutorial hint closes, the tap sound plays and a run starts
  // (a locked cake maker is never shown, so the lock is not tested).
  void startMaker() override;
  // While clickable and idle: the tap sound and a run.
  void onTap() override;
  // Level = the stored cake maker level: flip-book list, machine picture, copies = level + 1, the
  // template's set-up, frames per run, level gate (the machine of the level before works on).
  void upgradeItem() override;
  // timeToMake: 1 s under the instant-cook booster, else the stored cake maker time.
  void setTime();

  void enableTouch() { isClickable = true; }
  void disableTouch() { isClickable = false; }
  // Makes and sends the copies at once, as the end of a run without its sound and busy flag (for
  // scene bindings; nothing in the kitchen calls it).
  void serveCakeAuto();
  // The flip-book: one frame every making time / limmitOfCutting.
  platform::Routine cakeCuttAnimation();

  std::string_view typeName() const override { return "Table1_CakeMaker"; }

 private:
  void endRun();
  void sendCopies();
};

// The juice glass: the template in the juicer and its copies.
class Table1_Juice : public ReadyToServeItems {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;             // the scene's Table1
  std::vector<std::string> fillImages;    // the juice in the glass, per juicer level
  platform::Ref<platform::Image> front;   // the picture in front of the glass
  std::vector<std::string> frontSprites;  // per juicer level
  // ---- Run state.
  platform::Ref<Table1_ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed

  // ---- Overrides.
  // By the stored juicer level: serving picture, own picture, the juice and the front, findId.
  void upgradeItem() override;
  // orderNames = {"TABLE1_JUICE"}, its order id ("T1_D1") and the stored juice price.
  void findId() override;
  // Closes the tutorial hint once the juice step has been shown ("isTable1TutorialPlayed" 1),
  // then the base tap.
  void onTap() override;
  // Only in a holder: findId, then to the customers through the table.
  void serveOrder() override;
  // Served: the juicer starts its next run, the holder is freed, the glass goes.
  void onServingAction() override;

  std::string_view typeName() const override { return "Table1_Juice"; }
};

// The cake slice: the template in the cake maker and its copies.
class Table1_Cake : public ReadyToServeItems {
 public:
  platform::Ref<Table> table;                                           // the scene's Table1
  platform::Ref<Table1_ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed

  // By the stored cake maker level: serving picture, own picture, findId.
  void upgradeItem() override;
  // orderNames = {"TABLE1_CAKE"}, its order id ("T1_C1") and the stored cake price.
  void findId() override;
  // As the juice's, with "isCakePlateTutorialPlayed".
  void onTap() override;
  void serveOrder() override;
  // Served: the holder is freed and the slice goes.
  void onServingAction() override;

  std::string_view typeName() const override { return "Table1_Cake"; }
};

// The holder base of the restaurant: a placed product learns its holder at once, so it can be
// served while it still moves in.
class Table1_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  platform::Ref<Table> table;  // the scene's Table1
  // The scene's Table1_ReadyToServeItemHolderManager.
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;

  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table1_ReadyToServeItemHolder"; }
};

class Tabl1_JuiceHolder : public Table1_ReadyToServeItemHolder {
 public:
  // Unlocked once the stored juicer level reaches unlockNumber; the level gate always applies.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Tabl1_JuiceHolder"; }
};

class Tabl1_CakeHolder : public Table1_ReadyToServeItemHolder {
 public:
  // Then sends "T1_C1_Click" to the tutorial.
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Unlocked once the stored cake maker level reaches unlockNumber; the holder of rank 0 applies
  // the level gate.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Tabl1_CakeHolder"; }
};

// The coffee cup of the burger restaurant's classic kitchen. No holder manager routes a copy of
// it (it exists only as the scene places it); its maker is a drink machine of that kitchen.
class Table1_CofeeCup : public ReadyToServeItems {
 public:
  platform::Ref<Table> table;                                    // the scene's Table0
  platform::Ref<ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed
  std::vector<std::string> fillImages;  // the coffee in the cup, per drink machine level

  // By the stored drink machine level ("UPGRADE_TABLE_0_COLD_DRINK_MACHINE_"): as the juice's,
  // without a front.
  void upgradeItem() override;
  // orderNames = {"Table0coldDrink"}, restaurant 0's order id of it ("T0_A1") and the stored
  // coffee price.
  void findId() override;
  void onTap() override;  // as the juice's, with "table0ColdDrinkTutorial"
  void serveOrder() override;
  // Served: its drink machine starts again, the holder is freed, the cup goes.
  void onServingAction() override;

  std::string_view typeName() const override { return "Table1_CofeeCup"; }
};

// Its holder. It belongs with the classic burger kitchen's holders; until their base class
// (Table0_ReadyToServeItemHolder_New) exists it derives from the kitchen's holder with the same
// two fields, which is all that base adds.
class Tabl1_CofeeHolder : public ReadyToServeItemHolder {
 public:
  platform::Ref<Table> table;  // the scene's Table0
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;

  // Tells the cup its holder, the base placement, then the cup's scale (1.3, 1.3, 1).
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Unlocked once the stored drink machine level reaches unlockNumber; no level gate.
  void upgradeHolders() override;

  std::string_view typeName() const override { return "Tabl1_CofeeHolder"; }
};
