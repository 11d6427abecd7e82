#pragma once
// The Mexican restaurant's holders and machines: the vegetable holders, the elote machine, the
// orange juicer, what they make and where it waits, and the holder manager that routes all three.
//
// A machine run: the ring pops (0.8, then 0.7) and fills over the making time; at its end the
// machine makes (machine level + 1) copies of the product inside it (its template) and hands each
// to the maker manager, which sends it through the level's table to the holder manager: the first
// free unlocked holder of its kind takes it, and a copy that finds none is destroyed. A tap on a
// copy in its holder (or still on its way there) offers it to the customers; a served copy frees
// its holder and goes.
//
//   elote machine  runs on a tap; while it works its smoke plays and its bubbles show, and each
//                  run's end on level 36 sends the elote step "T2_C1".
//   juicer         runs once it has started and the level's start has set it up, and again after
//                  each served juice (a run under way ignores the call).
//
// Elote and juice holders of rank 0, 1, 2 open once their machine's stored level reaches that
// rank, so a machine at level L fills holders 0 to L, as many as it makes per run. Vegetable
// holders open by the stored "unlockTable2VegetablesPlates" count, the one of rank 0 from its
// level on.
#include <string>
#include <string_view>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "kitchen/tapping_items.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class Table2_ReadyToServeItemHolder;

// ---------------------------------------------------------------- holders

class Table2_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  // The scene's Table2_ReadyToServeItemHolderManager.
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
  std::string_view typeName() const override { return "Table2_ReadyToServeItemHolder"; }
};

// Where cooked vegetables wait for a barbecue plate.
class Table2_VegetableHolder : public Table2_ReadyToServeItemHolder {
 public:
  // The vegetables' stove is freed (nothing burns any more), they learn their holder, show their
  // plate picture at native size without the fire look and count as placed at once; the holder
  // is busy; they move to positionOfItem[0] over reachingTime and become the holder's child
  // (scale 1, drawn first). Then playTutorial. Anything but vegetables is logged and left.
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Free and unlocked once "unlockTable2VegetablesPlates" reaches unlockNumber; shown then when
  // unlockNumber is above 0, while the holder of rank 0 applies its level gate.
  void upgradeHolders() override;
  // "T2_B2" on level 39.
  void playTutorial();
  // The vegetables waiting here are no ready item of the holder's own: the screen names them and
  // their tap (which puts them on a barbecue plate) as it does a holder's ready item.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Table2_VegetableHolder"; }
};

class Table2_EloteHolder : public Table2_ReadyToServeItemHolder {
 public:
  // Tells the elote its holder, then the base placement.
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Opens once the stored elote machine level reaches unlockNumber.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table2_EloteHolder"; }
};

class Table2_JuiceHolder : public Table2_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;  // as the elote holder's
  // Opens once the stored juicer level reaches unlockNumber.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table2_JuiceHolder"; }
};

class Table2_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  // The first free, unlocked holder of the piece's kind takes it (juice, vegetables, elote).
  // With none, vegetables stay on their stove (and burn on); a juice or an elote is destroyed.
  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table2_ReadyToServeItemHolderManager"; }
};

// ---------------------------------------------------------------- products

// The shared part of the elote and the juice: the template in its machine and its copies.
class Table2_Product : public ReadyToServeItems {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;  // the scene's Table2
  // ---- Run state.
  platform::Ref<Table2_ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed

  // By the stored machine level: the serving picture, native sizes, findId.
  void upgradeItem() override;
  // orderNames = {the product's id}, its order id and its stored price.
  void findId() override;
  // Closes the hint once the product's hint has been shown, then the base tap.
  void onTap() override;
  // Only in a holder (or on its way there): findId, then to the customers through the table.
  void serveOrder() override;
  // Served: the holder is free again and the product goes.
  void onServingAction() override;

  std::string_view typeName() const override { return "Table2_Product"; }

 protected:
  virtual std::string_view machineLevelKey() const = 0;
  virtual std::string_view ingredient() const = 0;
  virtual int storedPrice() const = 0;
  virtual std::string_view hintFlag() const = 0;
};

class Table2_Eloteserve : public Table2_Product {
 public:
  std::string_view typeName() const override { return "Table2_Eloteserve"; }

 protected:
  std::string_view machineLevelKey() const override;
  std::string_view ingredient() const override;
  int storedPrice() const override;
  std::string_view hintFlag() const override;
};

class Table2_Juice : public Table2_Product {
 public:
  // Served: as every product, and the juicer starts its next run.
  void onServingAction() override;
  std::string_view typeName() const override { return "Table2_Juice"; }

 protected:
  std::string_view machineLevelKey() const override;
  std::string_view ingredient() const override;
  int storedPrice() const override;
  std::string_view hintFlag() const override;
};

// A ready item with a cooked mark; nothing of the restaurant reads or writes the mark.
class Table2ReadyToServeItem : public ReadyToServeItems {
 public:
  bool isItemCooked = false;
  std::string_view typeName() const override { return "Table2ReadyToServeItem"; }
};

// ---------------------------------------------------------------- machines

class Table2_EloteMaker;

// The elote machine's tap target.
class Table2_Elote : public Item {
 public:
  platform::Ref<Table2_EloteMaker> eloteMaker;
  platform::Ref<platform::GameObject> placepos;  // not read

  // Closes the hint; starts a run when the machine is idle (whether or not clickable).
  void onTap() override;
  // Its picture by the stored elote machine level; no gate, no price.
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table2_Elote"; }
};

class Table2_EloteMaker : public Maker {
 public:
  // ---- Designer values.
  platform::Ref<platform::ParticleSystem> smoke;  // plays while the machine works
  platform::Ref<platform::GameObject> bubbles;    // shown while it works

  // The template's picture on, smoke and bubbles on; then, unless working or locked, a run.
  void startMaker() override;
  // Level = the stored elote machine level: machine picture, copies = level + 1, the template's
  // set-up.
  void upgradeItem() override;
  // timeToMake: 0 under the instant booster, else the stored elote making time.
  void setTime();
  // "T2_C1" on level 36.
  void PlayTutorial() override;

  std::string_view typeName() const override { return "Table2_EloteMaker"; }

 private:
  void endRun();
};

class Table2_JuicerMachine : public Maker {
 public:
  // ---- Designer values.
  platform::Ref<platform::ParticleSystem> currentPouring;  // not played
  // ---- Run state.
  platform::CoroutineHandle fillCoutine;  // never started; a run stops it

  // Its first run, as soon as the level's start has set it up (startByItself): the juicer stays
  // locked until then, since a run before the set-up would make no juice, and with none served
  // the juicer would never run again that level.
  void start() override;
  // Nothing while working or locked; else a run of timeToMake seconds.
  void startMaker() override;
  // Level = the stored juicer level: machine picture, copies = level + 1, the template's set-up;
  // then it is unlocked.
  void upgradeItem() override;
  // timeToMake: 0 under the instant booster, else the stored juicer time.
  void setTime();

  std::string_view typeName() const override { return "Table2_JuicerMachine"; }

 private:
  void endRun();
};
