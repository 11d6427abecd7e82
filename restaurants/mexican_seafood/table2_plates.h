#pragma once
// The Mexican restaurant's plates, their manager and its order pictures.
//
// A taco plate takes a cooked taco, then its add-ons: mix salad (slot 1) or fried beans (slot 2),
// never both, ranch veggie salad (slot 3) and guacamole (slot 4). A barbecue plate takes a cooked
// barbecue, then cooked vegetables from a vegetable holder (slot 1). The plate's ingredient list
// is its own id, the main item's, then the add-ons', and the recipe book names the dish after
// every addition ("T2_A1" to "T2_A8", "T2_B1", "T2_B2", else "None": a taco with ranch or
// guacamole alone is no dish). A tap serves a plate once its main item lies on it; a second tap
// within 0.5 s after one that no customer wanted throws it in the bin.
//
// Table2_PlateManager routes in the plates' array order. A cooked taco or barbecue goes to the
// first unlocked empty plate of its kind (with none it stays on its stove and burns on); an
// add-on goes to the first plate whose slots take it (with none the copy is destroyed, and
// vegetables stay in their holder).
//
// Table2VegetablePlates has the plate's own id "Table2 Vegetables" and no route fills it; the
// shipped scene has none.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/plate_manager.h"
#include "kitchen/serving.h"
#include "platform/object.h"

class Table2_Plate : public Plate {
 public:
  // ---- Designer values.
  platform::Ref<PlateManager> plateManager;  // the scene's Table2_PlateManager

  // ---- Overrides.
  // idOfProduct = the recipe book's restaurant-2 id of orderNames ("None" when none matches).
  void findId() override;
  // Offers the plate to the customers (through the plate manager) once the main item lies on it.
  void serveOrder() override;
  // The second unmatched tap within the double-tap window throws the plate in the bin and
  // reports the bin status; the window restarts either way.
  void increaseDoubleTapCounter() override;
  // Unlocked (its holder shown) once the stored count of the plate's kind reaches
  // unlockedNumber; nameOfItem = the plate's own id. No level gate.
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table2_Plate"; }

 protected:
  // The plate's stored count key and its own ingredient id.
  virtual std::string_view countKey() const = 0;
  virtual std::string_view ownId() const = 0;
  // A cooked main item onto the plate: tap sound, its stove freed, the plate's id and the main
  // item placed, the piece at positionOfItems (no taps, its plate picture on its first child at
  // native size, under parentOfItems, scale 1.1, no fire look). `siblingPlace` >= 0 puts it
  // there among the plate's items before the addition; `onTop` puts it last after it.
  void placeMain(platform::Ref<KitchenPiece> item, int siblingPlace, bool onTop);
};

class Table2TacoPlate : public Table2_Plate {
 public:
  // The cooked taco; drawn on top of what lies on the plate.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Each add-on shows its plate picture at native size and takes no taps, then the base slot;
  // mix salad and fried beans are drawn on top, the ranch salad at place 1, guacamole at 0.
  void adAdOn1(platform::Ref<KitchenPiece> item) override;
  void adAdOn2(platform::Ref<KitchenPiece> item) override;
  void adAdOn3(platform::Ref<KitchenPiece> item) override;
  void adAdOn4(platform::Ref<KitchenPiece> item) override;
  // Closes the tutorial hint, then the base tap (serve, or "Click Item").
  void onTap() override;

  std::string_view typeName() const override { return "Table2TacoPlate"; }

 protected:
  std::string_view countKey() const override;
  std::string_view ownId() const override;

 private:
  void addOn(platform::Ref<KitchenPiece> item, int slot);
};

class Table2BBQ_Plates : public Table2_Plate {
 public:
  bool isVegetableAdded = false;

  // The cooked barbecue, at place 1 among the plate's items.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  void onTap() override;  // as the taco plate's
  // The base freeing, then no vegetables.
  void doFreePlates() override;

  std::string_view typeName() const override { return "Table2BBQ_Plates"; }

 protected:
  std::string_view countKey() const override;
  std::string_view ownId() const override;
};

class Table2VegetablePlates : public Table2_Plate {
 public:
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;  // as the barbecue plate's
  // Closes the hint only once the vegetables-plate hint has been shown, then the base tap.
  void onTap() override;

  std::string_view typeName() const override { return "Table2VegetablePlates"; }

 protected:
  std::string_view countKey() const override;
  std::string_view ownId() const override;
};

class Table2_PlateManager : public PlateManager {
 public:
  // A cooked barbecue to the first unlocked barbecue plate without a main item, a cooked taco to
  // the first such taco plate (each sends its level's tutorial step first); anything else, or no
  // such plate: nothing, and the piece stays on its stove.
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  // An add-on to the first plate (locked or not: an empty plate takes none) whose slots take it:
  // mix salad into slot 1 while slots 1 and 2 are empty, fried beans into slot 2 while both are
  // empty, ranch salad into slot 3, guacamole into slot 4; vegetables into slot 1 of a barbecue
  // plate, freeing their holder. An add-on copy no plate takes is destroyed; vegetables stay.
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  // The barbecue step of the level being played.
  void PlayTurorialForBBQ();
  // The taco step of the level being played.
  void playTutorialForTable2();

  std::string_view typeName() const override { return "Table2_PlateManager"; }

 private:
  void vegetablesOnto(Table2BBQ_Plates& plate, platform::Ref<KitchenPiece> item);
};

class Table2_OrderImagesHandler : public OrderImagesHandler {
 public:
  // ---- Designer values: one picture per upgrade level 0 to 2, except the two plates.
  std::string table2TacoPlateSprite;
  std::string table2BBQPlateSprite;
  std::vector<std::string> table2TacoSprites;
  std::vector<std::string> table2MixSalad;
  std::vector<std::string> table2FriedBeans;
  std::vector<std::string> table2RanhoVaggoSalad;
  std::vector<std::string> table2Guacomla;
  std::vector<std::string> table2BBQSprite;
  std::vector<std::string> table2BBQVegetablesSprite;
  std::vector<std::string> table2ElotePlateSprite;   // by the elote machine's level
  std::vector<std::string> table2OrangeJuiceSprite;  // by the juicer's level

  // Sets the recipe book's restaurant-2 pictures to the entries of the stored levels, then
  // rebuilds the book's picture list. A stored level with no entry is logged and keeps that
  // picture; the others are still set.
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table2_OrderImagesHandler"; }
};
