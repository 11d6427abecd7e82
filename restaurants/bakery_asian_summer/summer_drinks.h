#pragma once
// The summer restaurant's made-to-order stations: slush, juice and fruit kebabs.
//
//   slush   a tap on the empty glass under a nozzle fills it (1 s under instant making, never 0);
//           the filled copy goes to the holder of its pair, a flavour button flavours the first
//           filled unflavoured glass in holder order, and a tap serves it. The nozzle waits for
//           the next tap.
//   juice   runs by itself: the first run once the level start has unlocked the machine, and the
//           next one when its glass is served or, having found no holder, destroyed.
//   kebab   a tap on the machine: a knife cuts 4 - level times while the ring fills, then level + 1
//           kebabs go to any free kebab holders.
//
// Slush keeps the older seasonal table's hot-drink words ("table_C_Hot_Drink",
// "upgradeTable_C_Drink_Maker"), juice its soup ("table_C_Soup", "upgradeTable_C_Soup_Maker") and
// the kebab its fruit cake ("table_C_Fruit_Cake", "upgradeTable_C_FruitCakeMaker").
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/summer_table.h"

// The restaurant base of made items.
class Table_SS_ReadyToServeItem : public ReadyToServeItems {
 public:
  bool isItemCooked = false;  // a made copy, not the glass waiting in the machine
  std::string_view typeName() const override { return "Table_SS_ReadyToServeItem"; }
};

class Table_SS_Slush_Glass : public Table_SS_ReadyToServeItem {
 public:
  platform::Ref<Table_SS> table;
  platform::Ref<Table_SS_ReadyToServeItemHolder> readyToserveItemHolder;
  bool isFilled = false;
  bool FlavorAdded = false;
  platform::Ref<platform::Image> fillingImage;
  platform::Ref<platform::Image> frontImage;
  std::string backImageInMachine, frontImageInMachine, frontImageInTable;
  std::string sampleSlushImageInMachine, sampleSlushImageInTable;
  std::vector<std::string> frontSpritesInMachine, frontSpritesInTable;
  platform::Ref<platform::GameObject> secondPlacePos;

  // A made glass: the kitchen's serve tap. The glass in the machine starts its nozzle.
  void onTap() override;
  void onServingAction() override;  // its holder freed, the glass gone
  // Only bound to a holder and filled: to the customers.
  void serveOrder() override;
  void upgradeItem() override;  // looks by "upgradeTable_C_Drink_Maker"; glass 0's place
  // orderNames = {slush, flavour}, its id and the stored slush price.
  void AddFlavor(const std::string& flavorName);

  int upgradeNo() const { return upgradeNo_; }
  std::string_view typeName() const override { return "Table_SS_Slush_Glass"; }

 private:
  int upgradeNo_ = 0;
};

class Table_SS_Slush_Maker : public Maker {
 public:
  std::vector<platform::Ref<Table_SS_Slush_Glass>> readytoServeItemses;  // [0] its glass
  platform::Ref<platform::ParticleSystem> beerFillPartilcles;
  platform::Ref<platform::Image> slushMachine;  // the body all nozzles share
  std::vector<std::string> slushMachineSprites;

  void startMaker() override;
  void upgradeItem() override;
  void setTime();
  void offtimer();

  std::string_view typeName() const override { return "Table_SS_Slush_Maker"; }

 private:
  void endRun();
};

class Table_SS_SlushGlassHolder : public Table_SS_ReadyToServeItemHolder {
 public:
  platform::Ref<Table_SS_Slush_Glass> glass;  // the glass in the machine that fills this holder

  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  void autoServePowerUpisActive() override;
  void upgradeHolders() override;

  std::string_view typeName() const override { return "Table_SS_SlushGlassHolder"; }
};

class SlushFlavors : public platform::Component {
 public:
  platform::Ref<Table_SS> table;
  std::string flavorName;
  std::string spriteOnSlush;
  std::string spriteOnSlushWithCap;
  int unlockAtLevel = 0;

  // From slush level 2 on the flavoured slush wears a lid.
  void start() override;
  void UpgradeSlushFlavors();
  bool takesTaps() const override { return true; }
  void onTap() override;

  std::string_view typeName() const override { return "SlushFlavors"; }
};

class BlueBerrySlush : public SlushFlavors {
 public:
  BlueBerrySlush();
  std::string_view typeName() const override { return "BlueBerrySlush"; }
};
class OrangeSlush : public SlushFlavors {
 public:
  OrangeSlush();
  std::string_view typeName() const override { return "OrangeSlush"; }
};
class StrawBerrySlush : public SlushFlavors {
 public:
  StrawBerrySlush();
  std::string_view typeName() const override { return "StrawBerrySlush"; }
};

class SlushManager : public platform::Component {
 public:
  std::vector<platform::Ref<SlushFlavors>> slushFlavors;
  std::vector<platform::Ref<Table_SS_SlushGlassHolder>> SlushGlassHolders;  // flavouring order

  // The first holder with a filled, unflavoured glass in it takes the flavour; none: nothing.
  void AddSlushFlavor(platform::Ref<SlushFlavors> slushFlavor);
  void upgradeSlushFlavors();

  std::string_view typeName() const override { return "SlushManager"; }
};

class Table_SS_Juice_Glass : public Table_SS_ReadyToServeItem {
 public:
  platform::Ref<Table_SS> table;
  platform::Ref<Table_SS_ReadyToServeItemHolder> readyToserveItemHolder;
  bool isFilled = false;
  std::vector<std::string> fillImages;
  platform::Ref<platform::Image> frontImage;
  std::vector<std::string> frontSprites;
  platform::Ref<platform::Image> fillingImage;

  void onServingAction() override;  // the next run, holder freed, glass gone
  void findId() override;           // "TC_B1" at the stored juice price
  void serveOrder() override;       // only bound and filled
  void upgradeItem() override;

  std::string_view typeName() const override { return "Table_SS_Juice_Glass"; }
};

class Table_SS_Juice_Maker : public Maker {
 public:
  std::vector<platform::Ref<Table_SS_Juice_Glass>> readytoServeItemses;  // [0] its glass
  platform::Ref<platform::ParticleSystem> juiceFillPartilcles;
  std::vector<platform::Ref<platform::ParticleSystem>> juiceFillPartilclesUpgrades;

  // The first run, now or once the level start unlocks the machine.
  void start() override;
  void startMaker() override;
  void upgradeItem() override;
  void setTime();

  std::string_view typeName() const override { return "Table_SS_Juice_Maker"; }

 private:
  void endRun();
};

class Table_SS_JuiceGlassHolder : public Table_SS_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table_SS_JuiceGlassHolder"; }
};

class Table_SS_FruitKebab : public ReadyToServeItems {
 public:
  platform::Ref<Table_SS> table;
  platform::Ref<Table_SS_ReadyToServeItemHolder> readyToserveItemHolder;

  void onTap() override;
  void onServingAction() override;
  void findId() override;
  void serveOrder() override;
  void upgradeItem() override;

  std::string_view typeName() const override { return "Table_SS_FruitKebab"; }
};

class Table_SS_FruitKebabMaker : public Maker {
 public:
  platform::Ref<platform::GameObject> cutSlice;
  std::vector<std::string> cutSliceSpirites;
  platform::Ref<platform::GameObject> dropslice;
  std::vector<std::string> dropSliceSpirites;
  platform::Ref<platform::GameObject> knife;
  platform::Ref<platform::GameObject> knifeStartTrans, knifeEndTrans;
  platform::Ref<platform::GameObject> cutSliceStartPos, cutSliceEndpos;

  void startMaker() override;
  void upgradeItem() override;
  void onTap() override;
  void setTime();
  void cakeanimation();
  void DisableDropSlice(double time);

  // Cuts per run: 4, 3 or 2 by the kebab level.
  int cutsPerRun() const { return 4 - unlockNumber; }
  int cutsDone() const { return int(counter_); }
  std::string_view typeName() const override { return "Table_SS_FruitKebabMaker"; }

 private:
  void endRun();
  float counter_ = 0;
};

class Table_SS_FruitKebabHolder : public Table_SS_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  void upgradeHolders() override;
  std::string_view typeName() const override { return "Table_SS_FruitKebabHolder"; }
};
