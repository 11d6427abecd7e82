#pragma once
// The bakery's ready items: brownies, ice cream and pastries, served as they are.
//
//   brownies oven    a tap on its raw tray bakes a batch of (oven level + 1) brownies: the door
//                    closes, the ring pops (0.8, 0.7) and fills while the tray fills over the
//                    baking time; when the tray is full the door opens and the brownies go to the
//                    brownies holders. 0 s (and no oven sound) under the instant-cook booster.
//   ice-cream machine pours a batch of (machine level + 1) cups by itself when the scene starts
//                    and again after each cup served; the display cup fills while the ring does,
//                    and the cups go out when the ring has shrunk away.
//   pastries counter endless: each tap offers a fresh pastry at once; one nobody wants goes at
//                    once; under auto-serve one is offered on every serving pass of the table.
//
// A batch shows its progress from empty: the raw tray's fill and the display cup's growing
// picture are reset when a batch starts, not left full (or shrunk away) from the batch before.
// A product that finds no free holder of its kind is destroyed. A brownie or ice cream is offered
// only from its holder; once served it frees the holder (the ice cream also restarts its machine).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

class Table4_ReadyToServeItemHolder;

class Table4_BrowniesOven : public Maker {
 public:
  // ---- Designer values, by oven level.
  std::vector<std::string> OvenCloseDoorSprite;
  std::vector<std::string> OvenOpenDoorSprite;
  platform::Ref<platform::Image> ovenDoor;
  platform::Ref<platform::Image> unCookedImage;  // the raw brownies seen through the door
  platform::Ref<platform::ParticleSystem> cookingSmoke;

  // ---- Overrides.
  void startMaker() override;  // nothing while working or locked; else a batch (see the top)
  // Level = the stored oven level: picture, copies = level + 1, the raw tray's set-up, the open
  // door, level gate.
  void upgradeItem() override;
  // timeToMake: 0 under the instant-cook booster, else the oven sound and the stored time.
  void setTime();

  std::string_view typeName() const override { return "Table4_BrowniesOven"; }

 private:
  void endBatch();
};

// The raw brownies tray (isRawItem: the oven's readyToServeItem) and every brownie baked from it.
class Table4_Brownies : public ReadyToServeItems {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;                // the scene's Table4
  bool isRawItem = true;                     // the tray, not a brownie
  std::vector<std::string> unCookedCookies;  // the raw brownies in the oven, by oven level
  platform::Ref<Table4_ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed

  // ---- Overrides.
  // The tray: the hint closes once the brownies step has been shown, the oven starts, "Click
  // Item". A brownie: as the tray's hint, then the base serving tap.
  void onTap() override;
  void upgradeItem() override;  // level gate, pictures by the oven level, findId
  // orderNames = {"table4 Brownies"}, its id ("T4_C1") and the stored price.
  void findId() override;
  void serveOrder() override;       // only a brownie in a holder
  void onServingAction() override;  // the holder is freed and the brownie goes

  std::string_view typeName() const override { return "Table4_Brownies"; }
};

class Table4_IceCreamMachine : public Maker {
 public:
  void start() override;       // the first batch (or once the level start unlocks it)
  void startMaker() override;  // nothing while working or locked; else a batch (see the top)
  // Level = the stored machine level: picture, copies = level + 1, the display cup's set-up. The
  // machine has no level gate of its own.
  void upgradeItem() override;
  void setTime();  // 0 under the instant-cook booster, else the stored time

  std::string_view typeName() const override { return "Table4_IceCreamMachine"; }

 private:
  void endBatch();
};

// The display cup (the machine's readyToServeItem) and every cup poured from it.
class Table4_IceCream : public ReadyToServeItems {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;
  platform::Ref<platform::Image> fillingImage;  // fills while a batch pours
  std::vector<std::string> fillingSprite;       // by machine level
  platform::Ref<Table4_ReadyToServeItemHolder> readyToserveItemHolder;

  // ---- Overrides.
  void onTap() override;  // the hint closes once the ice-cream step has been shown; base tap
  // Pictures by the machine level (capped at 2, the last picture given), findId.
  void upgradeItem() override;
  void findId() override;           // {"Table 4 IceCream"}, "T4_D1", the stored price
  void serveOrder() override;       // only a cup in a holder
  void onServingAction() override;  // the machine pours again, the holder is freed, the cup goes

  std::string_view typeName() const override { return "Table4_IceCream"; }
};

// The pastries counter and the pastries it offers.
class Table4_Pasteries : public ReadyToServeItems, public platform::DescribesOnScreen {
 public:
  platform::Ref<Table> table;

  // The counter always has a pastry to offer: a "holder" that is ready, whose tap serves one.
  // The pastries it hands out say nothing: they are on their way at once.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  // ---- Overrides.
  // A pastry copied under the counter is offered at once; the hint closes once the pastries
  // step has been shown; the counter plays "Click Item".
  void onTap() override;
  void serveOrder() override;      // findId, then to the customers
  void serveOrderAuto() override;  // under auto-serve: a pastry offered at once
  void findId() override;
  void onServingAction() override;           // a pastry that reached its customer goes
  void increaseDoubleTapCounter() override;  // a pastry nobody wants goes at once
  // Level gate, pictures by the stored pastries level, "table4Pestries" added to orderNames,
  // the stored price, findId.
  void upgradeItem() override;
  // Only isAutoServeOn: the counter stays tappable.
  void autoServePowerUpisActive() override;

  std::string_view typeName() const override { return "Table4_Pasteries"; }

 private:
  void offerPastry(float scale);
};

// The holder base: a product placed learns its holder at once.
class Table4_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;

  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table4_ReadyToServeItemHolder"; }
};

class Table4_BrowniesHolder : public Table4_ReadyToServeItemHolder {
 public:
  // The holder of rank 0 sends "T4_C1_CLICK" before the base placing.
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Opens once the stored oven level reaches unlockNumber, then its level gate.
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table4_BrowniesHolder"; }
};

class Table4_IceCreamHolder : public Table4_ReadyToServeItemHolder {
 public:
  void upgradeHolders() override;  // opens once the stored machine level reaches unlockNumber
  std::string_view typeName() const override { return "Table4_IceCreamHolder"; }
};

class Table4_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  platform::Ref<Table> table;

  // A brownie to the first free, unlocked brownies holder, a cup to the first such ice-cream
  // holder; anything else, or with no such holder, is destroyed.
  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table4_ReadyToServeItemHolderManager"; }
};

// A ready item with a cooked flag; no station of the bakery uses it.
class Table4_ReadyToServeItem : public ReadyToServeItems {
 public:
  bool isItemCooked = false;
  std::string_view typeName() const override { return "Table4_ReadyToServeItem"; }
};
