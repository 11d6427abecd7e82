#pragma once
// Ready items, their holders, the holder manager and the order pictures.
//
// A ready item is a serving script that a machine produces whole (a glass of juice, a piece of
// cake, a coffee, an ice cream, a skewer). Finished products travel from the machine through the
// level's Table to the holder manager, which puts each into a free holder of its kind; from a
// holder the player taps it to serve it.
//
// The base holder manager also carries routes written for particular restaurants, tested through
// KitchenKinds: its sendReadyToServeItemOnPosition places the Table00 set's coffee and restaurant
// 1's juice and cake (and destroys anything else), and placeItemInIceCream / placeItemInSkewer put
// restaurant 3's toppings on an ice cream or a skewer waiting in its holder (through the hook
// interfaces of kitchen/kitchen_kinds.h).
//
// OrderImagesHandler refreshes the recipe book's order pictures at the start of a level; every
// restaurant has a subclass that first sets the pictures of its upgrade levels.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "kitchen/serving.h"
#include "platform/object.h"
#include "platform/screen_facts.h"

class ReadyToServeItems : public OrderServingScript {
 public:
  // ---- Designer values.
  platform::Ref<Maker> maker;                   // the machine it belongs to
  std::vector<std::string> upgradeImages;       // the item inside its machine, per upgrade level
  std::vector<std::string> upgradeTableImages;  // its serving picture, per upgrade level
  // ---- Values the restaurant code sets.
  std::string servingImage;  // the picture given to each product handed out
  int unlockNumber = 0;      // upgrade level

  // ---- Overrides.
  // Stops taking taps (isClickable = false) and serves by itself from now on.
  void autoServePowerUpisActive() override;

  // ---- Virtual operations.
  virtual void upgradeItem() {}   // concrete items: pictures and price by upgrade level
  virtual void serveOrderAuto();  // serveOrder while isAutoServeOn
  virtual void PlayTutorial() {}

  std::string_view typeName() const override { return "ReadyToServeItems"; }
};

class ReadyToServeItemHolder : public platform::Component, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  // The machine upgrade level from which this holder is available (compared by concrete holders).
  int unlockNumber = 0;
  int unlockLevelNo = 0;         // the first level at which the holder is shown
  float reachingTime = 0;        // seconds of each leg of a product's trip in
  bool byDefaultUnlock = false;  // not read
  // [0] the waypoint, [1] the resting place.
  std::vector<platform::Ref<platform::GameObject>> positionOfItem;

  // ---- Run state.
  bool isFree = false;
  bool isLocked = false;
  // upgradeHolders has opened it: until then it takes nothing, locked or not.
  bool isOpened = false;
  bool isAutoServeOn = false;
  // Under the auto-serve booster an arriving product takes the booster and offers itself at
  // once; a kitchen whose products wait for their toppings first turns the offer off (they still
  // take the booster and serve themselves after each topping).
  bool servesOnArrival = true;
  platform::Ref<ReadyToServeItems> itemInHolder;  // set when the product has arrived

  // ---- Virtual operations.
  // The product's trip in; busy at once, itemInHolder on arrival, served at once under auto-serve.
  virtual void placeItemOnPosition(platform::Ref<KitchenPiece> item);
  virtual void autoServePowerUpisActive();
  virtual void serveItemInHolders();
  // Shown, free and unlocked. Concrete holders call this only when their machine's saved upgrade
  // level reaches unlockNumber, then DoActiveItems.
  virtual void upgradeHolders();
  // Shown when the level being played is at least unlockLevelNo, hidden otherwise.
  virtual void DoActiveItems();

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "ReadyToServeItemHolder"; }
};

class ReadyToServeItemHolderManager : public platform::Component {
 public:
  // ---- Designer values.
  std::vector<platform::Ref<ReadyToServeItemHolder>> readyToServeHolder;  // the order of search

  // ---- Virtual operations.
  virtual void upgradeHolders();  // upgradeHolders of every holder
  // The first free, unlocked holder of the product's kind takes it; anything else is destroyed.
  virtual void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readyToServeItem);
  virtual void autoServePowerUpisActive();
  virtual void serveItemsInHolder();  // serveItemInHolders of every holder
  virtual void glassFilled() {}

  // Restaurant 3's toppings (called by its item manager); with no fit the topping is destroyed.
  void placeItemInIceCream(platform::Ref<KitchenPiece> item);
  void placeItemInSkewer(platform::Ref<KitchenPiece> item);

  std::string_view typeName() const override { return "ReadyToServeItemHolderManager"; }
};

class OrderImagesHandler : public platform::Component {
 public:
  // Rebuilds the recipe book's picture list of the level's restaurant. Called by Table.playGame.
  // A restaurant's override first sets the book's picture fields to the pictures of the upgrade
  // levels reached (through pictureOfLevel), then calls this.
  virtual void LoadOrderImages();

  // picture = sprites[level]. A level with no entry (a saved level past the scene's list, or
  // below 0) is logged and leaves the picture as it was; returns whether it was set.
  static bool pictureOfLevel(std::string& picture, const std::vector<std::string>& sprites,
                             int level, std::string_view what);

  std::string_view typeName() const override { return "OrderImagesHandler"; }
};
