#pragma once
// The summer restaurant's ice-cream line: raw cups, the ice-cream machines that fill them, the cup
// plates and the three topping trays.
//
// A tap on a raw cup sends a copy of it to its own machine (cup i only ever goes to machine i); the
// machine fills it (the kitchen's cook step: the ice cream rises, the filled look fades in, the
// empty cup fades out, side by side over the fill time) and then, unless the level is a tutorial
// level or the no-burn booster is on, overfills it after the overfill time. A filled cup goes to
// the first unlocked cup plate without a cup; an overfilled one goes to the bin, which is the only
// thing the side targets hear of (overfilling itself is not a burn). Toppings go into the plate's
// slots: sprinkles 1, chocolate 2, wafer sticks 3, each once.
//
// The keys and ingredient ids keep the words of an older seasonal table: the ice cream is
// "table_C_Turkey", sprinkles "table_C_Broccoli", chocolate "table_C_Berries", wafer sticks
// "table_C_Potatoes", the cup plate "table_C_Turkey_Plate". Saved games hold them as written.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/plate_manager.h"
#include "kitchen/serving.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"
#include "platform/ui.h"

// The restaurant base of raw items.
class Table_SS_CookingItem : public CookingItem {
 public:
  platform::Ref<ItemManager> itemManager;  // the scene's Table_SS_ItemManager

  // Raw: a copy (raw picture on itself, cooked on its first child, scale 0.7, the fire look) goes
  // to the machines. Cooked: to the plates. Burnt: to the bin, reported as a disposal. Every tap
  // ends with the "Click Item" animation.
  void onTap() override;

  std::string_view typeName() const override { return "Table_SS_CookingItem"; }

 protected:
  // The burnt branch shared with the cup: bin sound, machine freed, disposal reported, binned.
  void throwAway();
};

// One raw cup, bound to the machine at index iceCreamNo of the machine router.
class Table_SS_IceCream : public Table_SS_CookingItem {
 public:
  // ---- Designer values.
  int iceCreamNo = 0;  // its machine; also the machine count level it needs to show
  platform::Ref<platform::Image> fillImage;  // the ice cream that rises in the cup
  std::vector<std::string> fillImageSpriteUpgrades;
  std::string overFillSprite;
  std::vector<std::string> overFillImageSprites;
  platform::Ref<platform::Image> onOffBtn;  // the machine's light: [0] running, [1] stopped
  std::vector<std::string> onOffBtnSprites;
  platform::Ref<platform::GameObject> secondPlace;  // cup 0's place while two machines run
  platform::Ref<platform::ParticleSystem> fillingParticles;
  std::vector<platform::Ref<platform::ParticleSystem>> fillingParticleUpgrade;
  platform::Ref<platform::Image> frontImageInMachine;
  platform::Ref<platform::Image> backImageinMachine;
  std::vector<std::string> frontImageSprites;
  std::vector<std::string> backImageSprites;

  // Raw: logs "icecream clicked.", a copy goes to its machine. Filled: to the plates. Overfilled:
  // to the bin. Still filling: nothing.
  void onTap() override;
  // By "upgradeTable_SS_IceCream" and "unlockTable_C_Turkey_Stove": looks, price, place, shown.
  void upgradeItems() override;
  void setPrice() override;  // PRICE_OF_TABLE_C_Turkey

  void setButton(int sprite);
  void stopParticles();

  std::string_view typeName() const override { return "Table_SS_IceCream"; }

 private:
  void sendCopyToMachine();
};

// The restaurant base of machines.
class Table_SS_Stove : public Stove {
 public:
  platform::Ref<StoveManager> stoveManager;
  std::vector<std::string> counterChild1Images;  // the ring's top: [0] filling, [1] overfilling

  // The kitchen's cook step without settling, the ring popping to 0.8 then 0.7, and no burn report;
  // the cup's ice cream rises beside it.
  void getItem(platform::Ref<KitchenPiece> item) override;
  // The overfilled look of a cup: front layer, button, particles.
  void foodBurnt() override;

  std::string_view typeName() const override { return "Table_SS_Stove"; }
};

class Table_SS_IceCreamStove : public Table_SS_Stove {
 public:
  platform::Ref<platform::Image> stoveImage;
  std::vector<std::string> stoveUpSprites;                  // by machine count level
  platform::Ref<platform::GameObject> forSecondUpgradePos;  // machine 0's place with two
  platform::Ref<platform::GameObject> onOffBtn;

  // Fill 0 s under instant cook, else the stored fill time; overfill the stored time.
  void setTimes() override;
  // By "unlockTable_C_Turkey_Stove": place, body picture, unlocked and shown once the count
  // reaches unlockedNumber. A tutorial level's cups never overfill.
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table_SS_IceCreamStove"; }
};

// Sends cup i to machine i only, when it is free and unlocked; otherwise the copy goes.
class Table_SS_StoveManager : public StoveManager {
 public:
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table_SS_StoveManager"; }
};

// The restaurant base of plates.
class Table_SS_Plate : public Plate {
 public:
  platform::Ref<PlateManager> plateManager;

  void findId() override;  // the summer recipe book's id ("None" when nothing matches)
  // Only with a cup on it: to the customers. There is no double-tap disposal.
  void serveOrder() override;
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table_SS_Plate"; }
};

class Table_SS_IceCreamPlates : public Table_SS_Plate {
 public:
  platform::Ref<platform::GameObject> mainItemPos;

  void onTap() override;
  // Unlocked by "unlockTable_C_Turkey_Plate"; rank 0 keeps the level gate.
  void upgradeItems() override;
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Each topping drawn at its own depth: sprinkles 2, chocolate 1, wafer sticks 3.
  void adAdOn1(platform::Ref<KitchenPiece> item) override;
  void adAdOn2(platform::Ref<KitchenPiece> item) override;
  void adAdOn3(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table_SS_IceCreamPlates"; }
};

class Table_SS_PlateManager : public PlateManager {
 public:
  // The first unlocked cup plate without a cup; none leaves the cup in its machine.
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  // The first cup plate with a cup and the topping's slot free; none destroys the topping.
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  std::string_view typeName() const override { return "Table_SS_PlateManager"; }
};

// The restaurant base of topping trays.
class Table_SS_AdOns : public AdOns {
 public:
  platform::Ref<ItemManager> itemManager;

  // While clickable: a copy with the in-cup picture goes to the plates.
  void onTap() override;
  std::string_view typeName() const override { return "Table_SS_AdOns"; }

 protected:
  virtual Table_SS_AdOns* addSameKind(platform::GameObject& object) const = 0;
  void upgradeTopping(std::string_view levelKey, std::string_view ingredient);
};

class Table_SS_Sprinkles : public Table_SS_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
  std::string_view typeName() const override { return "Table_SS_Sprinkles"; }

 protected:
  Table_SS_AdOns* addSameKind(platform::GameObject& object) const override;
};

class Table_SS_Cholcolate : public Table_SS_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
  std::string_view typeName() const override { return "Table_SS_Cholcolate"; }

 protected:
  Table_SS_AdOns* addSameKind(platform::GameObject& object) const override;
};

class Table_SS_WaferSticks : public Table_SS_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
  std::string_view typeName() const override { return "Table_SS_WaferSticks"; }

 protected:
  Table_SS_AdOns* addSameKind(platform::GameObject& object) const override;
};
