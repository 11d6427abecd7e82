#pragma once
// The steak restaurant's plates and its order pictures.
//
// A plate holds a main item (a cooked steak or ribs) and two add-on slots: lettuce (slot 1) and
// brown sauce (slot 2) on a steak plate, corn (slot 1) and red sauce (slot 2) on a ribs plate. Its
// ingredient list is the plate's own id, the main item's, then the add-ons' in tap order, and the
// recipe book names the dish after every addition ("T1_A1" to "T1_A3", "T1_B1" to "T1_B3", else
// "Garbage"). A tap serves it once the main item lies on it; a second tap within 0.5 s after one
// that no customer wanted throws it in the bin (a side-target breach on a "nothing thrown away"
// level). The plate manager's base routing fills the plates.
//
// Table1_OrderImagesHandler sets the recipe book's restaurant-1 pictures to those of the stored
// upgrade levels before the level's first customer.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/serving.h"
#include "kitchen/tray_bases.h"
#include "platform/object.h"

// The plate base of the restaurant: the kitchen's dish plate, named by restaurant 1's recipes.
class Table1_Plate : public DishPlate {
 public:
  // idOfProduct = the recipe book's restaurant-1 id of orderNames ("Garbage" when none matches).
  void findId() override;
  // The dish plate's placing; a plate carrying a ticket then shows it.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table1_Plate"; }

 protected:
  // Moves every child of parentOfItems that carries a T to the first place (drawn beneath).
  template <class T>
  void putUnderneath();
};

class Table1_SteakPlate : public Table1_Plate {
 public:
  // Count "UNLOCK_TABLE_1_STEAK_PLATES_", id "TABLE1_STEAK_PLATE"; the level gate applies only
  // when unlockLevelNo is 0, so it always shows the plate.
  void upgradeItems() override;
  // Closes the tutorial hint, then the base tap (serve, or "Click Item").
  void onTap() override;
  // The lettuce is drawn beneath the rest, then the base addition.
  void scalePlate(platform::Ref<KitchenPiece> item) override;
  // Brown sauce: the base slot 2, then the sauce is drawn beneath everything.
  void adAdOn2(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table1_SteakPlate"; }
};

class Table1_RibsPlate : public Table1_Plate {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> cornPostion;    // where the corn lies on the plate
  platform::Ref<platform::GameObject> saucePosition;  // where the red sauce lies

  // Count "UNLOCK_TABLE_1_RIBS_PLATES_", id "TABLE1_RIBS_PLATE"; the plate of rank 0 applies the
  // level gate.
  void upgradeItems() override;
  void onTap() override;  // as the steak plate's
  // The corn is drawn beneath the rest, then the base addition.
  void scalePlate(platform::Ref<KitchenPiece> item) override;
  // Corn: the base slot 1, then beneath everything, at cornPostion.
  void adAdOn1(platform::Ref<KitchenPiece> item) override;
  // Red sauce: the base slot 2, then on top, scale (0.8, 0.8, 0), at saucePosition.
  void adAdOn2(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table1_RibsPlate"; }
};

class Table1_OrderImagesHandler : public OrderImagesHandler {
 public:
  // ---- Designer values: one picture per upgrade level 0 to 2, except the two plates.
  std::vector<std::string> steakSprites;
  std::vector<std::string> juiceGlassSprite;
  std::vector<std::string> sauceSteakSprites;  // the brown sauce
  std::vector<std::string> sauceRibSprites;    // the red sauce
  std::vector<std::string> saladSteakSprites;  // the lettuce
  std::vector<std::string> saladRibsSprites;   // the corn
  std::vector<std::string> ribsSprites;
  std::vector<std::string> cakeSprites;
  std::string ribPlateSprite;
  std::string steakPlateSprites;

  // Sets the recipe book's restaurant-1 pictures to the entries of the stored upgrade levels (the
  // sauces crossed, as their trays), then rebuilds the book's picture list. A level with no entry
  // is logged and keeps that picture; the others are still set and the list is rebuilt.
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table1_OrderImagesHandler"; }
};
