#pragma once
// The Asian restaurant's plates and add-on trays.
//
// Three plate kinds: the rice plate (cooked rice, then crab, mussels and shrimps in slots 1 to 3
// and one of sushi, lemon or chilli in slot 4), the cuttlefish plate (cooked cuttlefish, then red
// and white sauce) and the ice cup (crushed ice, then one syrup and after it one fruit). A plate
// takes add-ons only once its main item lies on it; Table5_PlateManager routes main items and
// add-ons in the plates' array order, first match wins. There is no double-tap throw-away here: a
// plate that matches no order keeps its contents.
//
// The first plate of each kind (unlockedNumber 0) sends its kind's tutorial step of the level
// played whenever it receives something.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/plate_manager.h"
#include "kitchen/serving.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

class Table5_Plate : public Plate {
 public:
  // ---- Designer values.
  platform::Ref<PlateManager> plateManager;  // the scene's Table5_PlateManager

  // Offers the plate to the customers once the main item lies on it.
  void serveOrder() override;
  // idOfProduct = the recipe book's restaurant-5 id of orderNames.
  void findId() override;
  // The ticket (event only), tap sound, its stove freed, the plate's id and the main item placed,
  // the piece at positionOfItems taking no taps with its plate picture on its first child, first
  // among the plate's items, scale 1, no fire look; then scalePlate.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Unlocked (its parent shown) once the stored count of its kind reaches unlockedNumber; the
  // plate's id; the first plate then takes its level gate.
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table5_Plate"; }

 protected:
  virtual std::string_view countKey() const = 0;
  virtual std::string_view ownId() const = 0;
  // The hint closes, `debugLine` (when given) is logged, then the kitchen's serving tap.
  void servingTap(std::string_view debugLine);
};

class Table5_RicePlate : public Table5_Plate {
 public:
  // The base, then the rice lies at the plate's spot itself.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Also shows the ticket pass's ticket picture (none while the pass is off).
  void upgradeItems() override;
  void adAdOn1(platform::Ref<KitchenPiece> item) override;  // crab, drawn at place 1
  void adAdOn2(platform::Ref<KitchenPiece> item) override;  // mussels, place 2, 15 units up
  void adAdOn3(platform::Ref<KitchenPiece> item) override;  // shrimps, place 3
  void adAdOn4(platform::Ref<KitchenPiece> item) override;  // sushi, lemon or chilli
  void onTap() override;

  std::string_view typeName() const override { return "Table5_RicePlate"; }

 protected:
  std::string_view countKey() const override;
  std::string_view ownId() const override;
};

class Table5_ChickenPlate : public Table5_Plate {
 public:
  // ---- Designer values: where the two sauces lie.
  platform::Ref<platform::GameObject> istAdOnPosition;
  platform::Ref<platform::GameObject> iindAdOnPosition;

  void adAdOn1(platform::Ref<KitchenPiece> item) override;  // red sauce, drawn first
  void adAdOn2(platform::Ref<KitchenPiece> item) override;  // white sauce, place 1
  void onTap() override;

  std::string_view typeName() const override { return "Table5_ChickenPlate"; }

 protected:
  std::string_view countKey() const override;
  std::string_view ownId() const override;
};

// One cup per crushed-ice portion: the cups open by the ice maker's level.
class Table5_iceCups : public Table5_Plate {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> istAdOnPosition;
  platform::Ref<platform::GameObject> iindAdOnPosition;
  platform::Ref<platform::GameObject> iiirdAdOnPosition;
  std::vector<std::string> cupSprites;  // the cup by the ice maker's level

  // The base, and the cup picture of the ice maker's level on the cup and its parent.
  void upgradeItems() override;
  void adAdOn1(platform::Ref<KitchenPiece> item) override;  // a syrup
  void adAdOn2(platform::Ref<KitchenPiece> item) override;  // a fruit
  void adAdOn3(platform::Ref<KitchenPiece> item) override;  // nothing routes here
  void onTap() override;

  std::string_view typeName() const override { return "Table5_iceCups"; }

 protected:
  std::string_view countKey() const override;
  std::string_view ownId() const override;
};

class Table5_PlateManager : public PlateManager {
 public:
  // Cooked rice, cooked cuttlefish or crushed ice to the first unlocked plate of its kind with no
  // main item (the first plate of a kind sends its step first). With none, cuttlefish and ice are
  // destroyed; rice stays on its stove.
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  // An add-on to the first plate whose slot takes it. A tray copy no plate takes is destroyed; a
  // sushi or lemon stays on its holder, to be tapped again.
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  // Some cuttlefish plate is unlocked and empty.
  bool IsChickenPlateFreeOfTable5() override;

  void playToturialFor_Table_5_Rice();
  void playToturialFor_Table_5_CulterFish();
  void playToturialFor_Table_5_IceCup();

  std::string_view typeName() const override { return "Table5_PlateManager"; }
};

// ---------------------------------------------------------------- add-ons

// The tray tap of every add-on tray.
class Table5_AdOns : public AdOns {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table5_ItemManager

  // Only while clickable: the hint closes, the tap sound, "Click Item", and an unparented copy
  // with the add-on's plate picture (native size, no taps) goes to the plates.
  void onTap() override;

  std::string_view typeName() const override { return "Table5_AdOns"; }

 protected:
  virtual Table5_AdOns* addAdOnOfSameKind(platform::GameObject& object) const = 0;
  // Level gate, the level under `levelKey`, tray picture, price and id; the plate picture comes
  // from `inPlate` at that level.
  void upgradeAdOn(std::string_view levelKey, std::string_view ingredient,
                   const std::vector<std::string>& inPlate);
};

// The rice-plate add-ons and the two cuttlefish sauces.
class Table5_RiceAdOns : public Table5_AdOns {
 public:
  // ---- Designer values.
  std::vector<std::string> upgrade1Images;
  std::vector<std::string> upgrade2Images;
  // ---- Run state: the holder a machine-made add-on waits on.
  platform::Ref<ReadyToServeItemHolder> readyToserveItemHolder;

  std::string_view typeName() const override { return "Table5_RiceAdOns"; }
};

// The syrups and fruits of the ice cups.
class Table5_IceAdOns : public Table5_AdOns {
 public:
  std::vector<std::string> upgrade1Images;
  std::vector<std::string> upgrade2Images;
  std::string flavourName = "None";  // the last syrup that went into a cup

  std::string_view typeName() const override { return "Table5_IceAdOns"; }
};

// The eleven trays: each its id, level key and stored price.
#define TABLE5_TRAY(Name, Base)                                                    \
  class Name : public Base {                                                       \
   public:                                                                         \
    void upgradeItems() override;                                                  \
    void setPrice() override;                                                      \
    std::string_view typeName() const override { return #Name; }                   \
                                                                                   \
   protected:                                                                      \
    Table5_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override { \
      return object.addComponent<Name>();                                          \
    }                                                                              \
  };

TABLE5_TRAY(Table5_Crab, Table5_RiceAdOns)
TABLE5_TRAY(Table5_Mussels, Table5_RiceAdOns)
TABLE5_TRAY(Table5_Shrimps, Table5_RiceAdOns)
TABLE5_TRAY(Table5_Chilli, Table5_RiceAdOns)
TABLE5_TRAY(Table5_RedSauce, Table5_RiceAdOns)
TABLE5_TRAY(Table5_WhiteSauce, Table5_RiceAdOns)
TABLE5_TRAY(Table5_RedFlavour, Table5_IceAdOns)
TABLE5_TRAY(Table5_PurpleFlavour, Table5_IceAdOns)
TABLE5_TRAY(Table5_Banana, Table5_IceAdOns)
TABLE5_TRAY(Table5_Berries, Table5_IceAdOns)
TABLE5_TRAY(Table5_Strabery, Table5_IceAdOns)
#undef TABLE5_TRAY

// The machine-made rice add-ons: a copy of the machine's template travels to a holder and waits
// there; a tap sends that very piece to the first rice plate whose slot 4 is free (its holder is
// freed then). With no such plate it stays on its holder.
class Table5_MadeAdOn : public Table5_RiceAdOns {
 public:
  // ---- Designer values: the picture on a holder, by level.
  std::vector<std::string> spritesForHolder;
  // ---- Run state.
  bool isPlacedonposition = false;  // arrived on its holder

  // Only when clickable and on its holder: the tap sound, "Click Item", the price, and the piece
  // itself to the plates.
  void onTap() override;

  std::string_view typeName() const override { return "Table5_MadeAdOn"; }

 protected:
  bool closesHintOnTap = false;
};

class Table5_Sushi : public Table5_MadeAdOn {
 public:
  void upgradeItems() override;  // "UPGRADE_TABLE_5_RICEADON_", "TABLE5_RICEADON"
  void setPrice() override;      // PRICE_OF_TABLE_5_SUSHI_ADON
  std::string_view typeName() const override { return "Table5_Sushi"; }

 protected:
  Table5_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};

// The lemon's pictures follow the slicer's level; its tap closes the hint.
class Table5_Lemon : public Table5_MadeAdOn {
 public:
  Table5_Lemon() { closesHintOnTap = true; }
  void upgradeItems() override;  // "UPGRADE_TABLE_5_Lemon_Maker_", "TABLE5_LEMON"
  void setPrice() override;      // PRICE_OF_TABLE_5_LEMON
  std::string_view typeName() const override { return "Table5_Lemon"; }

 protected:
  Table5_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override;
};
