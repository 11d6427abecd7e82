#pragma once
// The burger restaurant's level controllers and managers, in its two class sets.
//
// Restaurant 0 ("Table 0") exists as two sets of classes for two builders of the same scene: the
// Table0 set (Table0, Table0_*, Table0*, Tabl0_*) and the Table00 set (Table00, Table00_*,
// Table00*). Both read and write the same stored keys, use the same ingredient ids, prices and
// order ids and send the same tutorial steps, so an upgrade bought once applies to both. A scene
// holds the classes of one set.
//
// The burger line: a tap on the bun tray puts a bun (top and bottom halves) on the first plate
// without one; a tap on the patty tray sends a raw patty to a free patty stove; a tap on the
// cooked patty puts it on the first unlocked plate that has a bun and no patty; salad, cheese and
// sauce then go, each at most once, onto the first plate holding a patty and lacking that add-on.
//
// Where the two sets differ on the burger line (every other behaviour is shared):
//
//   point                          Table0 set                      Table00 set
//   stove chain                    no drop-in (Table1_Stove_New)   drop-in (Table00_Stove_New)
//   burn skipped                   on played level 1, or no-burn   by the stored skip-burn mark,
//                                                                  or no-burn
//   cooked sound volume            1                               0.5
//   first patty stove level gate   none                            DoActiveItems
//   patty tray level gate          none                            DoActiveItems
//   salad, cheese, sauce shown     played level above 2, 4, 6      by the tray's level gate
//   bun tap                        logs the bun's depth            no log line
//   bun on a plate                 no ticket                       shows the plate's event ticket
//   burger plate tap               closes the hint only once the   always closes the hint
//                                  plate step was shown
//
// The values are Table0LinePolicy below; the line's classes read their set's policy. The stove
// values of the Table0 set describe Table1_Stove_New, which its patty stove runs unchanged
// (table0_stoves.cpp checks them against that chain's variant in stove_chain.h).
#include <string_view>

#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

// What sets the two burger class sets apart (see the table above).
struct Table0LinePolicy {
  bool stoveDropIn;               // the patty shows at dropPos and slides onto the stove
  bool noBurnOnFirstLevel;        // played level 1 never burns (else: the stored mark decides)
  float cookedSoundVolume;        // the "cooked" effect
  bool gateFirstPattyStove;       // the stove of rank 0 applies its unlock-level gate
  bool gatePattyTray;             // the patty tray applies its unlock-level gate
  bool addOnTraysByPlayedLevel;   // salad/cheese/sauce shown above levels 2/4/6, gate overridden
  bool logBunDepth;               // the bun tap writes the clone's depth to the debug log
  bool bunShowsEventTicket;       // a bun on a plate with a ticket shows it during the event
  bool plateTapAlwaysClosesHint;  // else only once "table0BurgerPlateToturial" is 1
};

inline constexpr Table0LinePolicy kTable0Line{
    .stoveDropIn = false,
    .noBurnOnFirstLevel = true,
    .cookedSoundVolume = 1.0f,
    .gateFirstPattyStove = false,
    .gatePattyTray = false,
    .addOnTraysByPlayedLevel = true,
    .logBunDepth = true,
    .bunShowsEventTicket = false,
    .plateTapAlwaysClosesHint = false,
};

inline constexpr Table0LinePolicy kTable00Line{
    .stoveDropIn = true,
    .noBurnOnFirstLevel = false,
    .cookedSoundVolume = 0.5f,
    .gateFirstPattyStove = true,
    .gatePattyTray = true,
    .addOnTraysByPlayedLevel = false,
    .logBunDepth = false,
    .bunShowsEventTicket = true,
    .plateTapAlwaysClosesHint = true,
};

// The burger step that played levels 1, 3, 5 and 7 introduce ("T0_B1", "T0_B2", "T0_B3",
// "T0_B5"), sent by the first patty stove's cook ends, the first patty placed and every bun;
// empty on any other level.
std::string_view table0BurgerStep(int playedLevel);

// ---------------------------------------------------------------- level controllers

// The level run is the kitchen's Table; the classes exist so that the scene holds restaurant 0's
// own types.
class Table0 : public Table {
 public:
  std::string_view typeName() const override { return "Table0"; }
};

class Table00 : public Table {
 public:
  std::string_view typeName() const override { return "Table00"; }
};

// ---------------------------------------------------------------- customers

class Table0_CustomerManager_New : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table0_CustomerManager_New"; }
};

class Table00_CustomerManager_New : public CustomerManager {
 public:
  std::string_view typeName() const override { return "Table00_CustomerManager_New"; }
};

// ---------------------------------------------------------------- items

class Table0_ItemManager_New : public ItemManager {
 public:
  std::string_view typeName() const override { return "Table0_ItemManager_New"; }
};

class Table00_ItemManager_New : public ItemManager {
 public:
  // ---- Designer values.
  platform::Ref<ReadyToServeItems> chicken;  // the chicken tray (set up with the trays)

  // Every item's upgradeItems, then the chicken tray's upgradeItem (logged when it is missing).
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table00_ItemManager_New"; }
};

// ---------------------------------------------------------------- stoves

// A raw patty of the set goes to the first patty stove of the set, in `stoves` order, that is
// free and unlocked (tap sound, then the stove's getItem); with none the patty copy is destroyed.
// Anything else that reaches it is destroyed too.
class Table0_StoveManager_New : public StoveManager {
 public:
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table0_StoveManager_New"; }
};

class Table00_StoveManager_New : public StoveManager {
 public:
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table00_StoveManager_New"; }
};

// ---------------------------------------------------------------- plates

// Burger plates of the set, searched in `plates` order.
//
// placeCookingItemInPlate: a cooked patty goes to the first unlocked plate with a bun and no
//   patty; with none it stays on its stove (and may burn). On played levels 1, 3, 5 and 7 the
//   first patty placed in the scene sends that level's burger step ("T0_B1", "T0_B2", "T0_B3",
//   "T0_B5").
// adAdOn: salad (slot 1), bun (slot 2), cheese (slot 3) and sauce (slot 4), each to the first
//   plate whose slot is free (the add-ons also need the patty; the bun skips locked plates);
//   the add-on's introduction level sends its step, every time. A copy no plate takes is
//   destroyed.
// isPlateFreeForPatty: whether any plate holds a salad. Nothing in the kitchen asks.
class Table0_PlateManager_New : public PlateManager {
 public:
  // ---- Run state.
  bool isCallGoneforTutorial = false;  // the patty placement's tutorial step went out

  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  bool isPlateFreeForPatty() override;

  std::string_view typeName() const override { return "Table0_PlateManager_New"; }
};

class Table00_PlateManager_New : public PlateManager {
 public:
  bool isCallGoneforTutorial = false;

  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  bool isPlateFreeForPatty() override;

  std::string_view typeName() const override { return "Table00_PlateManager_New"; }
};
