#pragma once
// The seafood restaurant's crab and octopus plates, their manager and the order pictures.
//
// A crab plate takes a cooked crab, then the lemon sauce (slot 1, drawn under the crab) and the
// garlic sauce (slot 2, drawn over it); an octopus plate takes a cooked octopus and one side
// (salad, potato or lemon). The content list is the plate's id, the main item's, then the add-ons'
// in tap order, and the recipe book names the dish after every addition ("T3_A1" to "T3_A4",
// "T3_B1" to "T3_B3"). A tap serves the plate once its main item lies on it; a second unwanted tap
// within 0.5 s throws it in the bin.
//
// The first crab and the first octopus plated in a level, and every add-on placed, also send the
// level's tutorial step (see Table3_PlateManager::PlayTutorial).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/holders.h"
#include "kitchen/plate_manager.h"
#include "kitchen/serving.h"
#include "platform/object.h"

class Table3_Plate : public Plate {
 public:
  // ---- Designer values.
  platform::Ref<PlateManager> plateManager;  // the scene's Table3_PlateManager

  void findId() override;  // the recipe book's restaurant-3 id of orderNames
  // Tap sound; the piece's stove is freed; the plate's id goes first into orderNames; the piece
  // moves onto the plate (its own picture takes no taps, its first child shows the plate picture,
  // second place under parentOfItems, scale 1, no fire look); then scalePlate.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  void serveOrder() override;
  void increaseDoubleTapCounter() override;
  // Closes the tutorial hint, then serves (or plays "Click Item").
  void onTap() override;

  std::string_view typeName() const override { return "Table3_Plate"; }

 protected:
  // placeMainItemInPlate with the picture effect `look` switched off.
  void plateMainItem(platform::Ref<KitchenPiece> item, std::string_view look);
};

class Table3_CrabPlate : public Table3_Plate {
 public:
  // As the base; then the crab's own picture shows its plate picture too (native size, no taps).
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  void adAdOn1(platform::Ref<KitchenPiece> item) override;  // lemon sauce, under the crab
  void adAdOn2(platform::Ref<KitchenPiece> item) override;  // garlic sauce, over the crab
  // Unlocked once the stored "UNLOCK_TABLE_3_EMPANADA_PLATES_" reaches unlockedNumber.
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table3_CrabPlate"; }
};

class Table3_OctopusPlate : public Table3_Plate {
 public:
  // As the base, switching the liquid look off instead of the fire look.
  void placeMainItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Unlocked once the stored "UNLOCK_TABLE_3_SOUP_PLATES_" reaches unlockedNumber and the stored
  // "LevelNumber" is above 41.
  void upgradeItems() override;

  std::string_view typeName() const override { return "Table3_OctopusPlate"; }
};

class Table3_PlateManager : public PlateManager {
 public:
  // The first crab plate (for a crab) or octopus plate (for an octopus) without a main item and
  // not locked takes it; the level's first crab or octopus plated first sends the tutorial step.
  // With no such plate nothing happens: the piece stays on its stove.
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item) override;
  // Lemon sauce to slot 1 and garlic sauce to slot 2 of a crab plate; a side to slot 1 of an
  // octopus plate; the first plate that takes it sends the tutorial step first. An add-on no plate
  // takes is destroyed.
  void adAdOn(platform::Ref<KitchenPiece> item) override;
  // The played level's step: 56 "T3_A1" (once the crab hint has been shown), 58 "T3_B1" (once the
  // octopus hint has been shown), 63 "T3_A2", 68 "T3_B2", 70 "T3_A3", 78 "T3_B3".
  void PlayTutorial();
  // How many plates would take `piece` now (a crab or an octopus).
  int freePlatesFor(const KitchenPiece& piece) const;

  std::string_view typeName() const override { return "Table3_PlateManager"; }
};

class Table3_OrderImagesHandler : public OrderImagesHandler {
 public:
  // ---- Designer values: one picture per stored level 0 to 2, except the three plates.
  std::vector<std::string> table3LemonSauceSprite;
  std::vector<std::string> table3CrabSprite;
  std::vector<std::string> table3GarlicSauceSprite;
  std::string table3CrabPlateSprite;
  std::vector<std::string> table3BiscuitsSprite;
  std::vector<std::string> table3IceCreamSprite;
  std::vector<std::string> table3BerrySprite;
  std::vector<std::string> table3IceCreamCreamSprite;
  std::string table3OctopusPlateSprite;
  std::vector<std::string> table3OctopusSaladSprite;
  std::vector<std::string> table3OctopusPotatoSprite;
  std::vector<std::string> table3OctopusSprite;
  std::vector<std::string> table3OctopusLemonSprite;
  std::vector<std::string> table3SkewerSprite;
  std::string table3SkewerPlateSprite;
  std::vector<std::string> table3SkewerTomatoSprite;
  std::vector<std::string> table3SkewerOnionSprite;
  std::vector<std::string> table3SkewerCucumberSprite;
  std::vector<std::string> table3juiceSprite;

  // Sets the recipe book's restaurant-3 pictures to the entries of the stored levels (ice cream,
  // skewer and juice by their machines' levels, the rest by their price offers'), then rebuilds
  // the book's picture list. A level with no entry is logged and keeps that one picture.
  void LoadOrderImages() override;

  std::string_view typeName() const override { return "Table3_OrderImagesHandler"; }
};
