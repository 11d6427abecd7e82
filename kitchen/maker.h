#pragma once
// Machines that make ready items, and their manager.
//
// A maker produces ready items (juice, cake, coffee, ice cream...) over a time and hands them to
// the holders, from which they are served. Maker is the base of every machine; the restaurants'
// machines carry the making sequence in startMaker. MakerManager holds the kitchen's machines,
// spreads upgrades and boosters to them, and forwards finished products through the level's Table.
// MakerManager has no subclasses.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "platform/object.h"
#include "platform/screen_facts.h"

class Maker : public platform::Component, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  platform::Ref<MakerManager> makerManager;
  int unlockAtLevel = 0;  // the first level at which the machine is shown
  // The product inside the machine, the template of what it makes; its first child is the picture
  // that grows while making.
  platform::Ref<ReadyToServeItems> readyToServeItem;
  platform::Ref<platform::GameObject> timer;  // the progress ring; its first child's fill
  platform::Ref<platform::GameObject> unlockParticles;
  std::vector<std::string> upgradeImage;  // the machine's picture per upgrade level
  bool byDefaultUnlock = false;           // not read

  // ---- Run state.
  bool isWorking = false;
  bool isClickable = false;
  bool isLocked = false;
  bool instantMaking = false;  // the instant-cook booster: runs take no time
  int copiesToMake = 0;        // products per run: upgrade level + 1
  int unlockNumber = 0;        // upgrade level 0 to 2
  int timeToMake = 0;          // seconds of one run

  bool takesTaps() const override { return true; }

  // ---- Virtual operations.
  virtual void startMaker() {}  // the making run of the concrete machines
  // Passes the auto-serve booster on to readyToServeItem, when there is one.
  virtual void autoServePowerUpisActive();
  virtual void upgradeItem() {}
  virtual void stopGame() {}
  virtual void resumeGame() {}
  // The tap handler: nothing in the base; concrete machines start a run.
  void onTap() override {}
  // A product brought to the machine: destroyed while it works, else it becomes the template and
  // a run starts.
  virtual void GetItemForCooking(platform::Ref<ReadyToServeItems> item);
  // Shown when the level being played is at least unlockAtLevel, hidden otherwise.
  virtual void DoActiveItems();
  virtual void PlayTutorial() {}

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Maker"; }
};

class MakerManager : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;
  std::vector<platform::Ref<Maker>> makers;  // in scene order

  // ---- Virtual operations.
  virtual void upgradeMakers();  // upgradeItem of every machine
  virtual void stopGame();
  virtual void resumeGame();
  // A finished product to the holders, through the table.
  virtual void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readytoServeItem);

  void activeInstantMaking();  // instantMaking on every machine
  void autoServePowerUpisActive();
  void placeItemInPlate(platform::Ref<KitchenPiece> readytoServeItemClone);
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> cone);
  void glassFilled();

  std::string_view typeName() const override { return "MakerManager"; }
};
