#pragma once
// The burger restaurant's side stations: the fryer and its fries, the drink machines and their
// drinks, the chicken tray and its pieces, the coffee cup, their holders and the holder managers.
// None of these products goes on a plate: each waits in a holder of its kind until a tap serves it.
//
//   fryer          runs on a tap (ignored while it works or while locked); one portion per run.
//                  Locked for the whole level up to played level 8. The portion is done when the
//                  fade-in of its picture ends: 0.7 s after the tap plus the making time less 1 s.
//   drink machine  runs when its object starts and again after each of its drinks (or cups) is
//                  served; one drink per run, 0.7 s after its ring is full. A machine works
//                  once the stored drink machine level reaches its rank (unlockNumber 0 to 2).
//   chicken tray   every tap puts one piece on the way to a free chicken holder; no making time.
//
// A drink machine may start before or after the level start that unlocks it: one that started
// while still locked runs as soon as the level start unlocks it, so no order of the scene's
// objects leaves an upgraded machine idle.
//
// Holders of rank 0, 1, 2 unlock once the stored level of their station reaches that rank. The
// holder manager of each set places drinks, chicken and fries (in holder order, first free and
// unlocked holder of the item's kind) and destroys everything else, coffee cups included: cups
// exist only as the scene places them. A product keeps its holder's look once it has arrived
// (fries and cups at 1.3, a chicken piece at the last shape of its squash), although the trip in
// ends by setting its scale to 1.
//
// The two class sets of the restaurant share the code below; what differs between them is this
// table, held as the two Table0SideSet values (the rest is one code path):
//
//   point                 Table0 set                      Table00 set
//   serving call          Table.clickedOnItemForServing   CustomerManager.clickedOnItem
//   drink machine extras  none                            mainParticles, front picture by level
//   fryer's played level  the level controller's          GameEconomy.levelNumber
//   fries set-up log      none                            "Upgrade of fries ready to serve..."
//   chicken holder gate   on every holder                 on holder 0 only
//   coffee cup            Table1_CofeeCup                 Table00_CofeeCup
//   coffee holder         Tabl1_CofeeHolder               Table00_CofeeHolder
//
// The chicken (Table0_Chicken) is shared by both sets and serves through the table.
// Fields the two sets type with their own classes are typed here with the common base (Table,
// ReadyToServeItemHolder), so either scene can wire them.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "platform/object.h"
#include "platform/ui.h"

// The policy values of one class set (see the table above).
struct Table0SideSet {
  bool servesThroughCustomerManager;  // else through Table.clickedOnItemForServing
  bool drinkMachineEffects;           // mainParticles and the front picture
  bool fryerLevelFromEconomy;         // else the level controller's levelNumber
  bool friesLogLine;                  // "Upgrade of fries ready to serve called "
  bool chickenGateOnEveryHolder;      // else only on the holder of rank 0
};

inline constexpr Table0SideSet kTable0Side{false, false, false, false, true};
inline constexpr Table0SideSet kTable00Side{true, true, true, true, false};

// ================================================================ makers

// The fryer of either set.
class Table0FriesMakerBase : public Maker {
 public:
  // ---- Overrides.
  // Nothing while working or locked; else a run (see the top of the file).
  void startMaker() override;
  // Closes the tutorial hint when "table0FriesTutorial" is 1, then a run.
  void onTap() override;
  // From played level 9 on: unlocked and shown; one copy per run; the template's set-up; then
  // the level gate. Below that the lock set on the scene object holds.
  void upgradeItem() override;
  // On played level 10 every finished run sends "T0_C1" to the tutorial.
  void PlayTutorial() override;
  // timeToMake: 1 s under the instant-cook booster, else the stored fryer time.
  void setTime();

  virtual const Table0SideSet& sideSet() const = 0;

 private:
  int playedLevel() const;
  void endRun();
};

// Reads the played level from the level controller (its maker manager's table).
class Table0_FriesMaker : public Table0FriesMakerBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Table0_FriesMaker"; }
};

// Reads the played level from GameEconomy (the same value).
class Table00_FriesMaker : public Table0FriesMakerBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable00Side; }
  std::string_view typeName() const override { return "Table00_FriesMaker"; }
};

// The drink machine of either set.
class Table0ColdDrinkMachineBase : public Maker {
 public:
  // ---- Designer values.
  // The pouring pictures; the one at the machine's rank (unlockNumber) is hidden after a run.
  std::vector<platform::Ref<platform::GameObject>> poringImages;
  platform::Ref<platform::Image> glassInMachine;    // the glass inside the machine
  std::vector<std::string> glassInMachineUpgrades;  // its picture per drink machine level

  // ---- Engine hooks.
  // The first run of the level (a locked machine waits for the level start to unlock it).
  void start() override;

  // ---- Overrides.
  // Nothing while working or locked; else a run (see the top of the file).
  void startMaker() override;
  // By the stored drink machine level: the glass picture (and the set's extras); unlocked and
  // shown once the level reaches the machine's rank; one copy per run; the template's set-up.
  void upgradeItem() override;
  // timeToMake: 1 s under the instant-cook booster, else the stored drink machine time.
  void setTime();

  virtual const Table0SideSet& sideSet() const = 0;

 protected:
  // The set's extras (the Table00 machine's particles and front picture).
  virtual void upgradeExtras(int /*level*/) {}
  virtual void runStarted() {}
  virtual void runEnded() {}

 private:
  void endRun();
};

class Table0_ColdDrinkMachine : public Table0ColdDrinkMachineBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Table0_ColdDrinkMachine"; }
};

class Table00_ColdDrinkMachine : public Table0ColdDrinkMachineBase {
 public:
  platform::Ref<platform::Image> front;                            // the front picture
  std::vector<std::string> fronSprites;                            // per drink machine level
  std::vector<platform::Ref<platform::ParticleSystem>> particles;  // per drink machine level
  platform::Ref<platform::ParticleSystem> mainParticles;  // the level's, set by upgradeItem

  const Table0SideSet& sideSet() const override { return kTable00Side; }
  std::string_view typeName() const override { return "Table00_ColdDrinkMachine"; }

 protected:
  void upgradeExtras(int level) override;
  void runStarted() override;
  void runEnded() override;
};

// ================================================================ ready items

// What every side product of the restaurant shares: its table, its holder, the serving call of
// its set, and freeing the holder when served.
class Table0SideItem : public ReadyToServeItems {
 public:
  platform::Ref<Table> table;                                    // the scene's level controller
  platform::Ref<ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed

  // Only in a holder: findId, then offered to the waiting customers (the set's serving call).
  void serveOrder() override;
  // Served: the holder is freed and the item goes.
  void onServingAction() override;

  virtual const Table0SideSet& sideSet() const = 0;
};

class Table0FriesBase : public Table0SideItem {
 public:
  std::vector<std::string> cookedFries;  // the fries' picture per fryer level

  // Level gate, then by the stored fryer level: serving picture, own picture, the fries, findId.
  void upgradeItem() override;
  // orderNames = {"Table0Fries"}, its order id ("T0_C1") and the stored fries price.
  void findId() override;
  // Closes the tutorial hint when "table0FriesTutorial" is 1, then the base tap.
  void onTap() override;
};

class Table0_Fries : public Table0FriesBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Table0_Fries"; }
};

class Table00_Fries : public Table0FriesBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable00Side; }
  std::string_view typeName() const override { return "Table00_Fries"; }
};

// The drink and the coffee cup: both restart their machine when served.
class Table0ColdDrinkBase : public Table0SideItem {
 public:
  std::vector<std::string> fillImages;  // the drink's filling per drink machine level

  // By the stored drink machine level: serving picture, own picture, the filling, findId.
  void upgradeItem() override;
  // orderNames = {"Table0coldDrink"}, its order id ("T0_A1") and the stored drink price.
  void findId() override;
  // Closes the tutorial hint when "table0ColdDrinkTutorial" is 1, then the base tap.
  void onTap() override;
  // Served: its machine starts again, the holder is freed, the item goes.
  void onServingAction() override;
};

class Table0_ColdDrink : public Table0ColdDrinkBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Table0_ColdDrink"; }
};

class Table00_ColdDrink : public Table0ColdDrinkBase {
 public:
  const Table0SideSet& sideSet() const override { return kTable00Side; }
  std::string_view typeName() const override { return "Table00_ColdDrink"; }
};

// The coffee cup: the drink's order id at the coffee price.
class Table00_CofeeCup : public Table0ColdDrinkBase {
 public:
  // As the drink's, with the stored coffee cup price.
  void findId() override;
  const Table0SideSet& sideSet() const override { return kTable00Side; }
  std::string_view typeName() const override { return "Table00_CofeeCup"; }
};

// The chicken tray (isPlaced false) and the pieces its taps make (isPlaced true). Shared by both
// sets; it serves through the table.
class Table0_Chicken : public Table0SideItem {
 public:
  bool isPlaced = false;

  // ---- Engine hooks.
  // "Chicken Called " in the debug log; the tray sets itself up.
  void awake() override;

  // ---- Overrides.
  // Level gate, then by the stored chicken level: serving picture, own picture, findId.
  void upgradeItem() override;
  // orderNames = {"Table0Chicken"}, its order id ("T0_D1") and the stored chicken price.
  void findId() override;
  // Closes the tutorial hint when "table0ChickenToturial" is 1; a piece: the base tap; the tray:
  // the tutorial step, then a new piece to the holders.
  void onTap() override;
  // On played level 9 every tap on the tray sends "T0_D1" to the tutorial.
  void PlayTutorial() override;

  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Table0_Chicken"; }
};

// ================================================================ holders

// The holder base of either set: a placed product learns its holder at once, so it can be served
// while it still moves in.
class Table0SideHolder : public ReadyToServeItemHolder {
 public:
  platform::Ref<Table> table;  // the scene's level controller
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;

  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;

  virtual const Table0SideSet& sideSet() const = 0;
};

class Table0_ReadyToServeItemHolder_New : public Table0SideHolder {
 public:
  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Table0_ReadyToServeItemHolder_New"; }
};

class Table00_ReadyToServeItemHolder_New : public Table0SideHolder {
 public:
  const Table0SideSet& sideSet() const override { return kTable00Side; }
  std::string_view typeName() const override { return "Table00_ReadyToServeItemHolder_New"; }
};

// The fries holders: their picture follows the fryer level; scale (1.3, 1.3, 1) on arrival.
class Table0_FriesHolder : public Table0_ReadyToServeItemHolder_New {
 public:
  std::vector<std::string> upgradeImages;  // the holder's picture per fryer level
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Picture by the fryer level; unlocked once it reaches unlockNumber; rank 0 has the level gate.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table0_FriesHolder"; }
};

class Table00_FriesHolder : public Table00_ReadyToServeItemHolder_New {
 public:
  std::vector<std::string> upgradeImages;  // the holder's picture per fryer level
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  void upgradeHolders() override;  // as Table0_FriesHolder's
  std::string_view typeName() const override { return "Table00_FriesHolder"; }
};

// The drink holders: the drink's picture is enabled on arrival; no level gate.
class Tabl0_ColdDrinkHolder : public Table0_ReadyToServeItemHolder_New {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Unlocked once the stored drink machine level reaches unlockNumber.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Tabl0_ColdDrinkHolder"; }
};

class Table00_ColdDrinkHolder : public Table00_ReadyToServeItemHolder_New {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  void upgradeHolders() override;  // as Tabl0_ColdDrinkHolder's
  std::string_view typeName() const override { return "Table00_ColdDrinkHolder"; }
};

// The chicken holders: the piece shows its serving picture and lands with a squash.
class Tabl0_ChickenHolder : public Table00_ReadyToServeItemHolder_New {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Unlocked once the stored chicken level reaches unlockNumber; the level gate on every holder.
  void upgradeHolders() override;
  // Scale 1, then squashed and stretched to rest at (0.9, 1.1, 1).
  void ScaleItem(platform::Ref<KitchenPiece> item);
  const Table0SideSet& sideSet() const override { return kTable0Side; }
  std::string_view typeName() const override { return "Tabl0_ChickenHolder"; }
};

class Table00_ChickenHolder : public Table00_ReadyToServeItemHolder_New {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // As Tabl0_ChickenHolder's; the level gate only on the holder of rank 0.
  void upgradeHolders() override;
  void ScaleItem(platform::Ref<KitchenPiece> item);
  std::string_view typeName() const override { return "Table00_ChickenHolder"; }
};

// The coffee holder of the Table00 set: scale (1.3, 1.3, 1) on arrival.
class Table00_CofeeHolder : public Table00_ReadyToServeItemHolder_New {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Unlocked once the stored drink machine level reaches unlockNumber; no level gate.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table00_CofeeHolder"; }
};

// ================================================================ holder managers

// Drinks, chicken and fries of the set go to the first free unlocked holder of their kind, in
// holder order; anything else (and an item no holder takes) is destroyed.
class Table0_ReadyToServeItemHolderManager_New : public ReadyToServeItemHolderManager {
 public:
  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readyToServeItem) override;
  std::string_view typeName() const override { return "Table0_ReadyToServeItemHolderManager_New"; }
};

class Table00_ReadyToServeItemHolderManager_New : public ReadyToServeItemHolderManager {
 public:
  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readyToServeItem) override;
  std::string_view typeName() const override { return "Table00_ReadyToServeItemHolderManager_New"; }
};
