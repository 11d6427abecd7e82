#pragma once
// The seafood restaurant's ice cream and skewers: the two machines, the cups and skewers they
// make, the holders where those wait, the six toppings and the holder manager.
//
// A tap starts a machine; over its making time the display product on it fills (ice cream) or
// fades in (skewer), and at the end the machine makes (machine level + 1) copies, which the holder
// manager puts into free cup or skewer holders (a copy that finds none is destroyed). A topping
// tray's tap sends a copy through the item manager to the first waiting product that can take it:
// a cup takes one topping (biscuits, cream or cherry), a skewer one each of tomato (drawn in
// front), cucumber (behind) and onion (between). A tap on a product in its holder serves it; a
// second unwanted tap within 0.5 s throws it away. Under the auto-serve booster a product serves
// itself 0.6 s after a topping lands (a later topping restarts the wait).
//
// The ice-cream machine also shows a flip-book while it works: its frames run three passes over
// the making time, the set chosen by the machine's level.
#include <string>
#include <string_view>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/holders.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/maker.h"
#include "kitchen/station_helpers.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "restaurants/mexican_seafood/table3_items.h"

class Table3_ReadyToServeItemHolder;

// ---------------------------------------------------------------- products

// What the cup and the skewer share: their table, their holder, serving and the double tap.
class Table3_Product : public ReadyToServeItems {
 public:
  // ---- Designer values.
  platform::Ref<Table> table;  // the scene's Table3
  // ---- Run state.
  platform::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;  // set when placed

  void findId() override;  // the recipe book's restaurant-3 id of orderNames
  // Stays tappable and serves by itself after each topping from now on.
  void autoServePowerUpisActive() override;
  // Only in a holder: findId, then to the customers through the table.
  void serveOrder() override;
  // Served or binned: the holder is free again and the product goes.
  void onServingAction() override;
  // The second unwanted tap within 0.5 s: the bin sound, no more taps, to the bin through the
  // table and the bin status reported; the window restarts while the product is shown.
  void increaseDoubleTapCounter() override;
  // In a holder with the booster on: serveOrder 0.6 s from now (a pending wait starts again).
  void serveOrderAuto() override;

  std::string_view typeName() const override { return "Table3_Product"; }

 protected:
  // The topping lands: the step of the level (while the machine level is 0), the topping's name
  // and price join the product, it becomes the product's child (at the product's place when
  // `moveHere`), takes no taps and squashes; then findId and serveOrderAuto.
  void takeTopping(platform::Ref<KitchenPiece> adOn, bool moveHere);
  // By the machine's stored level: pictures, inside picture from `inside`, base content.
  void dressForLevel(std::string_view machineKey, const std::vector<std::string>& inside,
                     std::vector<std::string> content);
  virtual void playTutorial() {}
  virtual const char* doubleTapWords() const = 0;

 private:
  platform::Routine serveAfterWait();
};

class Table3_Ice_Cream : public Table3_Product, public IceCreamToppingHook {
 public:
  // ---- Designer values.
  std::vector<std::string> fillingSprite;  // the cup's fill picture, by machine level
  // ---- Run state.
  bool isAdOnAdded = false;

  // Machine level "UPGRADE_TABLE_3_ICE_CREAM_MAKER_": pictures, content {"table3IceCream"}.
  void upgradeItem() override;
  // Closes the hint once the cup hint has been shown, then the serving tap.
  void onTap() override;
  bool hasTopping() const override { return isAdOnAdded; }
  void addAdon(platform::Ref<KitchenPiece> adOn) override;

  std::string_view typeName() const override { return "Table3_Ice_Cream"; }

 protected:
  // While the machine level is 0: "T3_C2" on 66, "T3_C3" on 74, "T3_C4" on 80.
  void playTutorial() override;
  const char* doubleTapWords() const override { return " Double tap value of Ice Cram"; }
};

class Table3_Skewer : public Table3_Product, public SkewerAdOnHook {
 public:
  // ---- Designer values.
  std::vector<std::string> cookedSprites;  // by machine level
  // ---- Run state.
  bool adon1Added = false;  // tomato
  bool adon2Added = false;  // cucumber
  bool adon3Added = false;  // onion
  bool isCooked = false;    // made by the machine (the display skewer is not)

  // Machine level "UPGRADE_TABLE_3_PIE_MAKER_": pictures, content {"table3skewerPlate",
  // "table3Skewer"}, shown from unlockLevelNo on.
  void upgradeItem() override;
  // Closes the hint once the skewer-holder hint has been shown; the display skewer starts its
  // machine, a made one the serving tap; "Click Item" either way.
  void onTap() override;
  bool canAddAdOn1() const override { return !adon1Added; }
  bool canAddAdOn2() const override { return !adon2Added; }
  bool canAddAdOn3() const override { return !adon3Added; }
  void adAdon1(platform::Ref<KitchenPiece> adOn) override;  // tomato, in front
  void adAdon2(platform::Ref<KitchenPiece> adOn) override;  // cucumber, behind
  void adAdon3(platform::Ref<KitchenPiece> adOn) override;  // onion, between

  std::string_view typeName() const override { return "Table3_Skewer"; }

 protected:
  // While the machine level is 0: "T3_D2" on 64, "T3_D3" on 72, "T3_D4" on 76.
  void playTutorial() override;
  const char* doubleTapWords() const override { return "Double tap of Skewer is Increased  "; }

 private:
  void addAt(platform::Ref<KitchenPiece> adOn, int layer);
};

// A juice glass: "TABLE3_JUICE" ("T3_E1") at the stored juice price. It has no double tap, and
// under the booster it serves itself on arriving in its holder.
class Table3_Juice : public Table3_Product {
 public:
  // Juicer level "UPGRADE_TABLE_3_JUICER_MACHINE_": serving and own pictures, then findId.
  void upgradeItem() override;
  // Content {"TABLE3_JUICE"}, its order id and the stored juice price.
  void findId() override;
  // Closes the hint once the juice hint has been shown, then the serving tap.
  void onTap() override;
  void autoServePowerUpisActive() override { ReadyToServeItems::autoServePowerUpisActive(); }
  void increaseDoubleTapCounter() override {}
  void serveOrderAuto() override { ReadyToServeItems::serveOrderAuto(); }
  // Served: as every product, and the juicer starts its next run.
  void onServingAction() override;

  std::string_view typeName() const override { return "Table3_Juice"; }

 protected:
  const char* doubleTapWords() const override { return ""; }
};

// ---------------------------------------------------------------- machines

class Table3_Ice_Cream_Maker : public Maker {
 public:
  // ---- Designer values: the flip-book of each machine level.
  std::vector<std::string> animationSprites1;
  std::vector<std::string> animationSprites2;
  std::vector<std::string> animationSprites3;
  // ---- Run state.
  std::vector<std::string> currentAnimationSprites;
  std::vector<std::vector<std::string>> currentAnimationSpriteList;
  int count = 0;
  int loop = 0;

  // Only while tappable and idle: the tap sound, then startMaker.
  void onTap() override;
  // Idle only: the flip-book, the hint closes, the time, the steamer sound, the ring; the display
  // cup fills over the making time, then empties, and the copies go out.
  void startMaker() override;
  // Gate, level "UPGRADE_TABLE_3_ICE_CREAM_MAKER_", picture, copies, flip-book set, display cup.
  void upgradeItem() override;
  void setTime();  // 0 under the instant booster, else the oven sound and the stored time
  void enableTouch() { isClickable = true; }
  void disableTouch() { isClickable = false; }
  // Shows the next frame; three passes over the making time, stopping on the last frame. An empty
  // set shows nothing.
  void IceCreamAnimation();
  platform::Routine ChangeSprite(double seconds);

  std::string_view typeName() const override { return "Table3_Ice_Cream_Maker"; }
};

class Table3_Skewer_Maker : public Maker {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> smoke;  // shown while the machine works

  void onTap() override;  // as the ice-cream machine's
  // Idle only: the hint closes, the time, the smoke, the ring; the machine's first child fades in
  // over the making time; then the smoke hides, the display skewer shows and the copies go out.
  void startMaker() override;
  // Gate, level "UPGRADE_TABLE_3_PIE_MAKER_", picture, copies, display skewer.
  void upgradeItem() override;
  void setTime();
  void enableTouch() { isClickable = true; }
  void disableTouch() { isClickable = false; }

  std::string_view typeName() const override { return "Table3_Skewer_Maker"; }
};

// Runs by itself from the scene's start and again after every served juice; no tap starts it.
// A run fills the display glass over the making time, then hands out (level + 1) glasses.
class Table3_Juicer : public Maker {
 public:
  // ---- Designer values.
  std::vector<platform::Ref<platform::ParticleSystem>> juiceParitcle;  // by juicer level
  std::vector<std::string> fillingSprites;                             // by juicer level
  platform::Ref<platform::Image> fillingImage;
  platform::Ref<platform::Image> frontImages;
  std::vector<std::string> frontSprites;  // by juicer level

  void start() override;  // the first run (see Maker::startByItself)
  // Nothing while working or locked; else the ring, the level's pouring and the glass filling.
  void startMaker() override;
  // Level "UPGRADE_TABLE_3_JUICER_MACHINE_": pictures, copies, display glass, pouring shown.
  void upgradeItem() override;
  void setTime();  // 0 under the instant booster, else the juice sound and the stored time

  std::string_view typeName() const override { return "Table3_Juicer"; }

 private:
  platform::ParticleSystem* pouring() const;
};

// A steamer that makes copies of its display product. No holder takes them, so each is destroyed
// as it is handed out; the shipped scene holds none.
class Table3_Steamer : public Maker {
 public:
  // ---- Designer values.
  std::vector<std::string> closeSprite;  // the closed lid, by steamer level
  platform::Ref<CookingItem> chicken;    // the display product
  // ---- Run state.
  std::string closedSprite;
  std::string openSprite;

  void onTap() override;  // while tappable and idle: the tap sound, then startMaker
  void autoServePowerUpisActive() override {}
  // Idle and unlocked only: the lid closes and the steamer grows to 1 over the making time; then
  // it opens and hands out its copies.
  void startMaker() override;
  // Gate, level "UPGRADE_TABLE_3_CHICKEN_STEAMER_", pictures, copies, display product.
  void upgradeItem() override;
  void setTime();

  std::string_view typeName() const override { return "Table3_Steamer"; }
};

// The boat that crosses the scene: after 3 s it moves to boatXValue in 18 s, again and again from
// where it started.
class Table3Animation : public platform::Component {
 public:
  platform::Ref<platform::GameObject> boat;  // its own object when not set
  float boatXValue = 0;
  float animationDuration = 0;  // not read

  void start() override;

  std::string_view typeName() const override { return "Table3Animation"; }

 private:
  void cross(platform::Vec3 from);
};

// ---------------------------------------------------------------- holders

class Table3_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  // The scene's Table3_ReadyToServeItemHolderManager.
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;

  std::string_view typeName() const override { return "Table3_ReadyToServeItemHolder"; }

 protected:
  // The product learns its holder and its `price`, then travels in; it serves itself on arrival
  // (under the booster) only with `servesOnArrival`.
  void takeProduct(platform::Ref<KitchenPiece> item, int price, bool servesOnArrival = false);
};

class Table3_Ice_Cream_CupHolder : public Table3_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Opens once the stored ice-cream machine level reaches unlockNumber.
  void upgradeHolders() override;
  // The holder of rank 0: "T3_C1_Click" on 61, "T3_C2" on 66, "T3_C3" on 74, "T3_C4" on 80.
  void PlayTutorial();

  std::string_view typeName() const override { return "Table3_Ice_Cream_CupHolder"; }
};

class Table3_SkewerHolder : public Table3_ReadyToServeItemHolder {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> ImagetoThereWhenPalteGone;  // shown once unlocked

  // As the cup holder's; then, for the holder of rank 0, "T3_D1_Click" on 60, "T3_D2" on 64,
  // "T3_D3" on 72, "T3_D4" on 76.
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Opens once the stored "UNLOCK_TABLE_3_Skewer_PLATES_" reaches unlockNumber and the stored
  // "LevelNumber" is above 54: its picture on, the base unlock, ImagetoThereWhenPalteGone shown.
  void upgradeHolders() override;

  std::string_view typeName() const override { return "Table3_SkewerHolder"; }
};

class Table3_JuiceHolder : public Table3_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(platform::Ref<KitchenPiece> item) override;
  // Opens once the stored juicer level reaches unlockNumber.
  void upgradeHolders() override;

  std::string_view typeName() const override { return "Table3_JuiceHolder"; }
};

// The steamer's holder: up to three places by the steamer's level. Nothing is ever placed in it.
class Table3_ChickenHolder : public Table3_ReadyToServeItemHolder {
 public:
  // ---- Designer values: the places of each steamer level, and its pictures by level.
  std::vector<platform::Ref<platform::GameObject>> upgradePositions1;
  std::vector<platform::Ref<platform::GameObject>> upgradePositions2;
  std::vector<platform::Ref<platform::GameObject>> upgradePositions3;
  std::vector<std::string> upgradedSprite;
  std::vector<std::string> onionImages;
  platform::Ref<platform::Image> onion;
  // ---- Run state.
  std::vector<bool> havingChicken;  // one per place: taken

  // Steamer level: pictures, level + 1 free places and that level's place set.
  void upgradeHolders() override;
  void releasePosition(int positionNumber);
  bool isAnyPositionFree() const;
  int getFreePosition() const;  // the first free place, or the number of places

  std::string_view typeName() const override { return "Table3_ChickenHolder"; }
};

class Table3_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  // The first free, unlocked holder of the product's kind takes it; one that finds none is
  // destroyed.
  void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table3_ReadyToServeItemHolderManager"; }
};

// ---------------------------------------------------------------- toppings

// A topping tap: only while tappable; the hint closes, the tap sound and "Click Item" play, and
// a copy with the topping's picture goes to the cups or the skewers.
class Table3_IceCreamAdon : public Table3_AdOns {
 public:
  void onTap() override;
  std::string_view typeName() const override { return "Table3_IceCreamAdon"; }
};

class Table3_SkewerAdon : public Table3_AdOns {
 public:
  void onTap() override;
  std::string_view typeName() const override { return "Table3_SkewerAdon"; }
};

// A topping of class Self: its level start and price from Self's kLevelKey, kPrice and kName.
template <class Base, class Self>
class Table3_ToppingOf : public Base {
 public:
  void upgradeItems() override { this->upgradeAdOn(Self::kLevelKey, Self::kPrice, Self::kName); }
  void setPrice() override {
    this->priceOfItem = stations::storedPrice(Self::kPrice, this->priceOfItem, *this);
  }

 protected:
  Table3_AdOns* addAdOnOfSameKind(platform::GameObject& object) const override {
    return object.addComponent<Self>();
  }
};

using Economy3 = GameEconomy::Table3GameEconomy;

class Table3_IceCream_Biscuits
    : public Table3_ToppingOf<Table3_IceCreamAdon, Table3_IceCream_Biscuits> {
 public:
  static constexpr std::string_view kLevelKey = GameConstants::upgradeTable3_IceCreamBiscuits;
  static constexpr const StoredInt* kPrice = &Economy3::PRICE_OF_TABLE3_ICECREA_BISCUITS;
  static constexpr std::string_view kName = GameConstants::table3IceCream_Biscuits;
  std::string_view typeName() const override { return "Table3_IceCream_Biscuits"; }
};

// Every tap first marks the cream hint as seen.
class Table3_IceCream_Cream : public Table3_ToppingOf<Table3_IceCreamAdon, Table3_IceCream_Cream> {
 public:
  static constexpr std::string_view kLevelKey = GameConstants::upgradeTable3_IceCreamCram;
  static constexpr const StoredInt* kPrice = &Economy3::PRICE_OF_TABLE_3_ICECREAM_CREAM;
  static constexpr std::string_view kName = GameConstants::table3IceCream_Cream;
  void onTap() override;
  std::string_view typeName() const override { return "Table3_IceCream_Cream"; }
};

// Every tap first marks the cherry hint as seen.
class Table3_IceCream_Cheery
    : public Table3_ToppingOf<Table3_IceCreamAdon, Table3_IceCream_Cheery> {
 public:
  static constexpr std::string_view kLevelKey = GameConstants::upgradeTable3_IceCreamBerry;
  static constexpr const StoredInt* kPrice = &Economy3::PRICE_OF_TABLE3_ICECREAM_BERRY;
  static constexpr std::string_view kName = GameConstants::table3IceCream_Cheery;
  void onTap() override;
  std::string_view typeName() const override { return "Table3_IceCream_Cheery"; }
};

// Slot 1. Its tray follows its own level, but the picture it puts on a skewer follows the skewer
// machine's level.
class Table3_SkwerTomato : public Table3_ToppingOf<Table3_SkewerAdon, Table3_SkwerTomato> {
 public:
  static constexpr std::string_view kLevelKey = GameConstants::upgradeTable3_SkewerTomato;
  static constexpr const StoredInt* kPrice = &Economy3::PRICE_OF_TABLE_3_SKEWER_TOMATO;
  static constexpr std::string_view kName = GameConstants::table3SkewerTomato;
  void upgradeItems() override;
  std::string_view typeName() const override { return "Table3_SkwerTomato"; }
};

// Slot 2.
class Table3_SkewerCucumber : public Table3_ToppingOf<Table3_SkewerAdon, Table3_SkewerCucumber> {
 public:
  static constexpr std::string_view kLevelKey = GameConstants::upgradeTable3_SkewerCucumber;
  static constexpr const StoredInt* kPrice = &Economy3::PRICE_OF_TABLE3_SKEWER_CUCUMBER;
  static constexpr std::string_view kName = GameConstants::table3SkewerCucumber;
  std::string_view typeName() const override { return "Table3_SkewerCucumber"; }
};

// Slot 3.
class Table3_SkewrOnion : public Table3_ToppingOf<Table3_SkewerAdon, Table3_SkewrOnion> {
 public:
  static constexpr std::string_view kLevelKey = GameConstants::upgradeTable3_SkewerOnion;
  static constexpr const StoredInt* kPrice = &Economy3::PRICE_OF_TABLE3_SKEWER_ONION;
  static constexpr std::string_view kName = GameConstants::table3SkewerOnion;
  std::string_view typeName() const override { return "Table3_SkewrOnion"; }
};
