#pragma once
// The burger restaurant's plates and its order pictures.
//
// A burger plate holds, in its slots: the patty (main item), tomato salad (slot 1), the bun
// (slot 2), cheese (slot 3) and sauce (slot 4). The bun comes first (it needs nothing else), the
// patty goes only onto a plate with a bun, and the add-ons need the patty. Its ingredient list
// grows in tap order: " Table0BurgerBread " and "Table0BurgerBottom" (bun), "Table0BurgerPlate"
// and "Table0PattyBurger" (patty), then each add-on's id; the recipe book names the dish after
// every placement ("T0_B1" to "T0_B8", else "table 0 Nashta"). The price is the sum of what the
// bun, patty and add-ons cost when tapped. Serving, the double-tap trash and the reset are the
// steak restaurant's plate base (table1_plates.h).
//
// The burger is drawn by sibling order under parentOfItems (a later sibling is drawn on top):
//   bottom half (first) < patty < cheese < salad < top half (the tapped bun) < sauce (last).
//
// The order pictures handlers set the recipe book's restaurant-0 pictures to those of the stored
// upgrade levels before the level's first customer.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "platform/object.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table1_plates.h"

// ---------------------------------------------------------------- plate bases of the sets

// idOfProduct = the recipe book's restaurant-0 id of orderNames ("table 0 Nashta" when none
// matches). Main-item placing, serving and the double tap are the steak restaurant's.
class Table0_Plate_New : public Table1_Plate {
 public:
  static constexpr const Table0LinePolicy& line = kTable0Line;
  void findId() override;
  std::string_view typeName() const override { return "Table0_Plate_New"; }
};

class Table00_Plate_New : public Table1_Plate {
 public:
  static constexpr const Table0LinePolicy& line = kTable00Line;
  void findId() override;
  std::string_view typeName() const override { return "Table00_Plate_New"; }
};

// ---------------------------------------------------------------- burger plates

// The burger plate on either set's plate base; the set's policy (PlateBase::line) decides the
// two differences: the event ticket shown with the bun, and when the plate tap closes the hint.
template <class PlateBase>
class BurgerPlate : public PlateBase {
 public:
  // ---- Designer values.
  std::string lowerBreadImage;                         // the bottom half's picture
  platform::Ref<platform::GameObject> centerPosPlate;  // marks the plate's horizontal centre

  // ---- Overrides.
  // Unlocked (its parent shown) once the stored count "UNLOCK_TABLE_0_NEW_BURGER_PLATE_" reaches
  // unlockedNumber; nameOfItem = "Table0BurgerPlate". No level gate.
  void upgradeItems() override;
  // Closes the tutorial hint (Table0 set: only once "table0BurgerPlateToturial" is 1), then the
  // base tap: serve when clickable (once the patty is on), else "Click Item".
  void onTap() override;
  // The base placing, then the patty goes just above the bottom half at its plate picture
  // (scale 1.2, fading in over 0.1 s), centred, and the top half moves up 2.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // The bun needs only its slot free: it is what the patty goes onto.
  bool canAdOn2Added() override;
  // Salad: 5 lower, beneath the top half (and the sauce); the top half moves up 12.
  void adAdOn1(platform::Ref<KitchenPiece> item) override;
  // Bun: centred; a copy with lowerBreadImage becomes the bottom half (first sibling,
  // "Table0BurgerBottom" added to the list); the tapped bun is the top half.
  void adAdOn2(platform::Ref<KitchenPiece> item) override;
  // Cheese: just above the patty; the top half moves up 8.
  void adAdOn3(platform::Ref<KitchenPiece> item) override;
  // Sauce: on top of everything; every other piece is centred (local x 0).
  void adAdOn4(platform::Ref<KitchenPiece> item) override;

  // Moves the patty on the plate to world height -10 over 0.3 s. For a scene binding; the line
  // never calls it.
  void MoveUpperUp();
};

extern template class BurgerPlate<Table0_Plate_New>;
extern template class BurgerPlate<Table00_Plate_New>;

class Table0BurgerPlate : public BurgerPlate<Table0_Plate_New> {
 public:
  std::string_view typeName() const override { return "Table0BurgerPlate"; }
};

class Table00BurgerPlate : public BurgerPlate<Table00_Plate_New> {
 public:
  std::string_view typeName() const override { return "Table00BurgerPlate"; }
};

// ---------------------------------------------------------------- order pictures

// Both sets load the same pictures; the handlers differ only by name.
class Table0OrderPictures : public OrderImagesHandler {
 public:
  // ---- Designer values: one picture per upgrade level 0 to 2, except the two single ones.
  std::vector<std::string> pattySprite;
  std::vector<std::string> coldDrinkSprite;
  std::vector<std::string> tomatoSaladSprite;
  std::vector<std::string> burgerBreadSprite;
  std::vector<std::string> CheeseSprites;
  std::vector<std::string> sauceSprite;
  std::vector<std::string> chicken;
  std::vector<std::string> fries;
  std::string BurgerPlateSprites;
  std::string BurgerBottomSprite;

  // Sets the recipe book's restaurant-0 pictures to the entries of the stored upgrade levels,
  // then rebuilds the book's picture list. A level with no entry is logged and stops the load
  // there: the pictures set before it stay and the list is not rebuilt.
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table0OrderPictures"; }
};

class Table0_OrderImagesHandler : public Table0OrderPictures {
 public:
  std::string_view typeName() const override { return "Table0_OrderImagesHandler"; }
};

class Table00_OrderImagesHandler : public Table0OrderPictures {
 public:
  std::string_view typeName() const override { return "Table00_OrderImagesHandler"; }
};
