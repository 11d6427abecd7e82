#pragma once
// The Asian restaurant's machines, the coconut drink and the holders.
//
// Each machine starts one batch per tap (never while working or locked): its ring pops while it
// fills over the making time, and at the end it makes its level + 1 products. The ice crusher's
// crushed ice goes straight into the ice cups; sushi and lemon slices wait on their holders for a
// tap onto a rice plate; coconut drinks wait on theirs to be served to a customer.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "platform/object.h"
#include "restaurants/bakery_asian_summer/table5_plates.h"
#include "restaurants/bakery_asian_summer/table5_stoves.h"

class Table5_IceMaker : public Maker {
 public:
  // ---- Designer values.
  platform::Ref<Table5_Ice> ice;  // the crushed-ice template inside the crusher
  platform::Ref<platform::GameObject> IceBar;
  std::vector<std::string> icebarSprite;  // by level
  platform::Ref<platform::ParticleSystem> iceCrushingParticles;
  // ---- Run state.
  platform::Ref<platform::GameObject> readytoServeItemClone;  // the last crushed ice made

  // The hint closes at every tap; then, when clickable and idle, again once the ice-block hint
  // has shown, the tap sound and a batch.
  void onTap() override;
  // Particles, the bar's animation and the template fading in while the ring fills; at the end,
  // one crushed ice per level + 1 into the cups.
  void startMaker() override;
  void setTime();  // 0 s under instant making, else TIMER_OF_TABLE_5_ICE_MAKER
  void upgradeItem() override;
  void SendIceToCup();
  // Crushed ice goes into cups, not to customers: nothing to serve by itself.
  void autoServePowerUpisActive() override;

  std::string_view typeName() const override { return "Table5_IceMaker"; }
};

class Table5_SushiMaker : public Maker {
 public:
  platform::Ref<Table5_Sushi> sushiAdon;  // the sushi template inside the roller

  void onTap() override;  // when clickable and idle: the tap sound and a batch
  void startMaker() override;
  void setTime();  // 0 s under instant making, else TIMER_OF_TABLE_5_SUSHI_MAKER
  void upgradeItem() override;

  std::string_view typeName() const override { return "Table5_SushiMaker"; }
};

class Table5_LemonMaker : public Maker {
 public:
  // ---- Designer values.
  platform::Ref<Table5_Lemon> lemonAdon;  // the lemon template
  platform::Ref<platform::Image> animatedLemon;
  std::vector<std::string> animatedSprites;
  platform::Ref<platform::GameObject> knife;
  // ---- Run state.
  int counter = 0;  // knife strokes done in this batch

  void onTap() override;  // as the sushi roller's
  void startMaker() override;
  void setTime();  // 0 s under instant making, else TIMER_OF_TABLE_5_LEMON_MAKER
  void upgradeItem() override;
  // Six knife strokes (42 degrees down and back) that fill the making time, the lemon picture
  // changing as the slices fall.
  void LemonCuttingAnimation();

  std::string_view typeName() const override { return "Table5_LemonMaker"; }

 private:
  void showLemon(int index);
};

class Table5_CoconutMaker : public Maker {
 public:
  void onTap() override;  // when clickable and idle: the hint closes once its flag is set, a batch
  void startMaker() override;
  void setTime();  // 0 s under instant making, else TIMER_OF_TABLE_5_COCONUT_MAKER
  void upgradeItem() override;

  std::string_view typeName() const override { return "Table5_CoconutMaker"; }
};

class Table5_Coconut : public ReadyToServeItems {
 public:
  platform::Ref<Table> table;
  platform::Ref<ReadyToServeItemHolder> readyToserveItemHolder;

  // The hint closes once the coconut hint has shown; then the kitchen's serving tap.
  void onTap() override;
  // Only from a holder: named, then offered to the waiting customers.
  void serveOrder() override;
  void findId() override;           // "T5_D1" at the stored coconut price
  void onServingAction() override;  // its holder is free and the drink goes
  void upgradeItem() override;      // pictures of the cutter's level, then findId

  std::string_view typeName() const override { return "Table5_Coconut"; }
};

class Table5_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  bool isMainItemAdded = false;  // something has arrived
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
  // The made add-on waiting here (the kitchen holder records no ready item for it).
  platform::Ref<Table5_MadeAdOn> addOnInHolder;

  // A waiting sushi or lemon shows as the holder's item, and a tap on it is the holder's tap.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Table5_ReadyToServeItemHolder"; }

 protected:
  // An add-on's trip in: busy at once, under the holder, over positionOfItem[0] to [1].
  void addOnArrives(Table5_MadeAdOn& adOn);
};

class Table5_RiceHolder : public Table5_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;  // "T5_A5" on 144
  void upgradeHolders() override;  // opens by the sushi roller's level
  std::string_view typeName() const override { return "Table5_RiceHolder"; }
};

class Table5_LemonHolder : public Table5_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;  // "T5_A6" on 154
  void upgradeHolders() override;  // opens by the lemon slicer's level
  std::string_view typeName() const override { return "Table5_LemonHolder"; }
};

class Table5_CoconutHolder : public Table5_ReadyToServeItemHolder {
 public:
  // The first holder sends "T5_D1_CLICK" on 136; then the kitchen's trip in.
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  void upgradeHolders() override;  // opens by the coconut cutter's level
  std::string_view typeName() const override { return "Table5_CoconutHolder"; }
};

class Table5_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  platform::Ref<Table> table;  // the scene's Table5
  // The first free, unlocked holder of the product's kind takes it; with none it is destroyed.
  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table5_ReadyToServeItemHolderManager"; }
};
