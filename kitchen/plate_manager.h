#pragma once
// PlateManager: the kitchen's plates.
//
// It puts a tapped cooked piece on a free plate of the right kind, puts a tapped add-on into the
// right slot of a plate, forwards a plate offered for serving to the customer matching, and spreads
// upgrades, the auto-serve booster, resets and bin reports over its plates. The base bodies of
// placeCookingItemInPlate and adAdOn are restaurant 1's steak and ribs routing with the tutorial
// steps of that restaurant's first levels, tested through KitchenKinds; the other restaurants
// override both.
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "platform/object.h"

class PlateManager : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;
  std::vector<platform::Ref<Plate>> plates;  // the order of search

  // ---- Run state.
  bool isCallgoneforP1 = false;  // the steak tutorial step went out in this level
  bool isCallgoneforP2 = false;  // the ribs tutorial step went out in this level

  // ---- Virtual operations.
  // Offers the plate or item to the waiting customers.
  virtual void clickedOnPlate(platform::Ref<OrderServingScript> plateClicked);
  virtual void upgradePlates();  // upgradeItems of every plate, in order
  // A cooked piece to the first free plate of its kind; with none it stays on its stove.
  virtual void placeCookingItemInPlate(platform::Ref<KitchenPiece> item);
  // An add-on copy to the first plate whose kind and free slot fit; with none it is destroyed.
  virtual void adAdOn(platform::Ref<KitchenPiece> item);
  virtual void itemIsInBin(int number);  // the side-target report (bin status number)
  virtual void doFreePlates();
  virtual void autoServePowerUpisActive();
  virtual void serveReadyItems();  // serveAutoITem of every plate
  virtual void trashItem(platform::Ref<KitchenPiece> item);
  virtual bool isPlateFreeForPatty() { return false; }         // restaurant 0 overrides
  virtual bool IsChickenPlateFreeOfTable5() { return false; }  // restaurant 5 overrides

  std::string_view typeName() const override { return "PlateManager"; }
};
