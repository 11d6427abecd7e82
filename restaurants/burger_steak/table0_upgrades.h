#pragma once
// The burger restaurant's upgrade offers on the level map's upgrade shop, in its two class sets.
//
// Every offer has two paid steps. Its state is one stored step count under its own key: absent or
// 0 offers step 1, 1 offers step 2, 2 is complete (any other value leaves the button as the scene
// set it). Buying a step stores the new count and changes a stored kitchen value in GameEconomy
// that the burger kitchen reads when its next level starts:
//
//   price   -- an item's sale price goes up by the step's effect (+4/+6 for the patty, +2/+3 for
//              the others);
//   stove   -- patty cooking time 1 s shorter, burning time 3 s longer, and one more patty stove
//              (the kitchen starts with two: 2 -> 3 -> 4);
//   plate   -- one more burger plate (2 -> 3 -> 4), nothing else;
//   machine -- making time 1 s (step 1) or 2 s (step 2) shorter, and the count is the machine's
//              level: more drink machines and holders, or more fries holders, in use (each run
//              still makes one product); the machine also re-skins its product's price offer;
//   coins   -- the price of a machine's product goes up by 2, then 3.
//
// An offer is open while the stored highest completed map level ("LevelNumber") is above its
// opening value; otherwise it shows the lock with its unlock level. The stove, plate and drink
// machine offers have a tutorial sale: on their sale level, while step 1 is still unbought, their
// badge shows and step 1 costs what leaves the player K coins (never less than nothing and never
// more than the normal price). The map screen takes the payment and only then calls
// upgradeClickedItem; the offers never charge anything themselves.
//
// The drink price offer: the drinks the machines make sell at the cold drink's price
// (PRICE_OF_TABLE_1_COLD_DRINK, "Price_Of_TABLE_0_NEW_COLD_DRINK_"), so that is the price the
// offer shows and raises. It raises the coffee cup's price (PRICE_OF_TABLE_0_COFEE_CUP) by the
// same amount as well, so a cup keeps its premium over a plain drink.
//
// While level 3 is the level last selected (the map's upgrade tutorial), buying a step of the
// patty stove offer sends "plateUpgradeTutorial" and buying a step of the burger plate offer sends
// "continueUpgradeTutorial", in either set.
//
// The two sets read and write the same keys with the same prices and effects, so a step bought
// through one counts for both. What sets them apart:
//
//   point                          Table0 set (Table0_New_Upgrades)  Table00 set (Table00_Upgrades)
//   offers                         eleven                            twelve: also the bun offer
//                                                                    Table0BurgerBreadUpgrade
//   tapping the stove/plate offer  sends nothing                     on level 3, the buy dialog's
//   on level 3                                                       tutorial step (the offer base
//                                                                    does it for the two names
//                                                                    registered in table0_kinds)
//   machine offer's product offer  typed to the Table0 twin          typed to the Table00 twin
//
// All the numbers live in one table in the .cpp; each class below is one row of it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/upgrade_items.h"
#include "platform/object.h"

// One offer's values: what the shop's table says about it.
struct Table0OfferRow {
  enum class Kind { Price, Stove, Plate, Machine, Coins };

  Kind kind = Kind::Price;
  std::string_view keyPrefix;  // "COINS_UPGRADED_" for the coins offers, else empty
  std::string_view key;        // the stored step count
  int opensAbove = -1;         // open while "LevelNumber" is above this (-1: from the start)
  int unlockLevelShown = 0;    // shown on the locked offer
  std::array<int, 2> price{};  // coins of step 1 and step 2
  std::array<int, 2> effect{};
  // The stored value the step changes and the button shows: the price (price and coins offers),
  // the cooking time (stove) or the making time (machine). Null for the plate offer.
  const StoredInt GameEconomy::*value = nullptr;
  // A second stored value the step changes: the burning time (+3 s, stove offer) or the coffee
  // cup's price (+effect, drink price offer). Null for the others.
  const StoredInt GameEconomy::*secondValue = nullptr;
  int saleLevel = -1;     // -1: no tutorial sale
  int saleCoinsKept = 0;  // K
  // The recipe book's order picture of the item, or null (only the tomato salad has one).
  std::string ProductsGame::*orderPicture = nullptr;
  std::array<int, 2> recommendationLevels{10, 13};
  // The map tutorial step a purchase sends while level 3 is selected, or empty.
  std::string_view purchaseTutorialStep;
};

// The whole offer pattern, driven by the offer's row. Both sets' bases derive from it.
class Table0Offer : public UpgradeItems {
 public:
  // The item's order picture at step 1, step 2 and complete (indexed by unlockedNumber - 1).
  // Every offer carries it; only the tomato salad's row uses it.
  std::vector<std::string> upgradeOrderImages;

  // Hooks clickOnUpgrade to the offer's Button, then builds the button (updateStatusOfUpgrade).
  void start() override;

  // Locked look while "LevelNumber" is not above the opening value; otherwise the step offered,
  // its price (or the tutorial sale) and its before/after values, and the button refresh.
  void updateStatusOfUpgrade() override;
  // The row's recommendation levels ({10, 13} unless the row says otherwise).
  void levelNumberForRecommendation() override;
  // After the payment: the base's cap at step 2, the level-3 map tutorial step (stove and plate
  // offers), the badge hidden (stove, plate and machine offers), the new count stored, the effect
  // applied to the stored values, and the button rebuilt.
  void upgradeClickedItem() override;
  // Only while unlocked: the item's order picture of this step goes to the recipe book (the
  // tomato salad), then the base refresh.
  void changeStatusOfUpgradeItem(bool status) override;

  // The stored step count (0 while never bought).
  int storedStep() const;
  const std::string& stepKey() const { return key_; }
  const Table0OfferRow& row() const { return row_; }

  std::string_view typeName() const override { return "Table0Offer"; }

 protected:
  explicit Table0Offer(const Table0OfferRow& row);

  // Machine offers: the product picture of machine level `level` goes to the product's price
  // offer. Nothing for the others.
  virtual void pushProductPicture(int /*level*/) {}

  // The badge: the last child of the offer's first child (the sale badge and the recommendation
  // mark are one object).
  void showBadge(bool on);
  // Coins offers: the offer's own picture and every step picture become `sprite`, then rebuild.
  void reskin(const std::string& sprite);

 private:
  void setStepValues(int step);
  int tutorialSalePrice() const;

  const Table0OfferRow& row_;
  std::string key_;
};

// The bases of the two sets.
class Table0_New_Upgrades : public Table0Offer {
 public:
  std::string_view typeName() const override { return "Table0_New_Upgrades"; }

 protected:
  using Table0Offer::Table0Offer;
};

class Table00_Upgrades : public Table0Offer {
 public:
  std::string_view typeName() const override { return "Table00_Upgrades"; }

 protected:
  using Table0Offer::Table0Offer;
};

// Shared by the machine offers of both sets: the product picture of each machine level and the
// one of the current step. At machine level 1 and 2 the offer pushes that level's picture into
// its product's price offer (the concrete class holds the link, typed to its own set).
template <class SetBase>
class Table0MachineOffer : public SetBase {
 public:
  std::string upgradedFries;                     // the product picture of the current step
  std::vector<std::string> upgradedFriesImages;  // product picture per machine level 0 to 2

 protected:
  using SetBase::SetBase;
  // The picture of `level` becomes the current one; it is returned for the product offer, or
  // null (logged) when the scene gave no picture for that level.
  const std::string* productPicture(int level);
};

extern template class Table0MachineOffer<Table0_New_Upgrades>;
extern template class Table0MachineOffer<Table00_Upgrades>;

// Shared by the two coins offers of both sets.
template <class SetBase>
class Table0CoinsOffer : public SetBase {
 public:
  // The offer's picture and every step picture become `sprite`, then the button is rebuilt.
  // Called by the machine offer of the same product.
  void changeCakeUpgradeImages(const std::string& sprite) { this->reskin(sprite); }

 protected:
  using SetBase::SetBase;
};

// ================================================================ the Table0 set

class Table0_Patty_Burger_Upgrade : public Table0_New_Upgrades {
 public:
  Table0_Patty_Burger_Upgrade();
  std::string_view typeName() const override { return "Table0_Patty_Burger_Upgrade"; }
};
class Table0TomatoSaladUpgrade : public Table0_New_Upgrades {
 public:
  Table0TomatoSaladUpgrade();
  std::string_view typeName() const override { return "Table0TomatoSaladUpgrade"; }
};
class Table0CheeseUpgrade : public Table0_New_Upgrades {
 public:
  Table0CheeseUpgrade();
  std::string_view typeName() const override { return "Table0CheeseUpgrade"; }
};
class Table0SauceUpgrade : public Table0_New_Upgrades {
 public:
  Table0SauceUpgrade();
  std::string_view typeName() const override { return "Table0SauceUpgrade"; }
};
class Table0ChickenUpgrade : public Table0_New_Upgrades {
 public:
  Table0ChickenUpgrade();
  std::string_view typeName() const override { return "Table0ChickenUpgrade"; }
};
class Table0PattyStoveUpgrade : public Table0_New_Upgrades {
 public:
  Table0PattyStoveUpgrade();
  std::string_view typeName() const override { return "Table0PattyStoveUpgrade"; }
};
class Table0BurgerPlateUpgrade : public Table0_New_Upgrades {
 public:
  Table0BurgerPlateUpgrade();
  std::string_view typeName() const override { return "Table0BurgerPlateUpgrade"; }
};
class Table0ColdDrinkUpgrade : public Table0CoinsOffer<Table0_New_Upgrades> {
 public:
  Table0ColdDrinkUpgrade();
  std::string_view typeName() const override { return "Table0ColdDrinkUpgrade"; }
};
class Table0FriesUpgrade : public Table0CoinsOffer<Table0_New_Upgrades> {
 public:
  Table0FriesUpgrade();
  std::string_view typeName() const override { return "Table0FriesUpgrade"; }
};
class Table0ColdDrinkMachineUpgrade : public Table0MachineOffer<Table0_New_Upgrades> {
 public:
  platform::Ref<Table0ColdDrinkUpgrade> drinkUpgrade;  // the drink price offer

  Table0ColdDrinkMachineUpgrade();
  std::string_view typeName() const override { return "Table0ColdDrinkMachineUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
class Table0FriesMakerUpgrade : public Table0MachineOffer<Table0_New_Upgrades> {
 public:
  platform::Ref<Table0FriesUpgrade> friesUpgrade;  // the fries price offer

  Table0FriesMakerUpgrade();
  std::string_view typeName() const override { return "Table0FriesMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

// ================================================================ the Table00 set

class Table00_Patty_Burger_Upgrade : public Table00_Upgrades {
 public:
  Table00_Patty_Burger_Upgrade();
  std::string_view typeName() const override { return "Table00_Patty_Burger_Upgrade"; }
};
// The bun offer: only this set has it.
class Table0BurgerBreadUpgrade : public Table00_Upgrades {
 public:
  Table0BurgerBreadUpgrade();
  std::string_view typeName() const override { return "Table0BurgerBreadUpgrade"; }
};
class Table00TomatoSaladUpgrade : public Table00_Upgrades {
 public:
  Table00TomatoSaladUpgrade();
  std::string_view typeName() const override { return "Table00TomatoSaladUpgrade"; }
};
class Table00CheeseUpgrade : public Table00_Upgrades {
 public:
  Table00CheeseUpgrade();
  std::string_view typeName() const override { return "Table00CheeseUpgrade"; }
};
class Table00SauceUpgrade : public Table00_Upgrades {
 public:
  Table00SauceUpgrade();
  std::string_view typeName() const override { return "Table00SauceUpgrade"; }
};
class Table00ChickenUpgrade : public Table00_Upgrades {
 public:
  Table00ChickenUpgrade();
  std::string_view typeName() const override { return "Table00ChickenUpgrade"; }
};
class Table00PattyStoveUpgrade : public Table00_Upgrades {
 public:
  Table00PattyStoveUpgrade();
  std::string_view typeName() const override { return "Table00PattyStoveUpgrade"; }
};
class Table00BurgerPlateUpgrade : public Table00_Upgrades {
 public:
  Table00BurgerPlateUpgrade();
  std::string_view typeName() const override { return "Table00BurgerPlateUpgrade"; }
};
class Table00ColdDrinkUpgrade : public Table0CoinsOffer<Table00_Upgrades> {
 public:
  Table00ColdDrinkUpgrade();
  std::string_view typeName() const override { return "Table00ColdDrinkUpgrade"; }
};
class Table00FriesUpgrade : public Table0CoinsOffer<Table00_Upgrades> {
 public:
  Table00FriesUpgrade();
  std::string_view typeName() const override { return "Table00FriesUpgrade"; }
};
class Table00ColdDrinkMachineUpgrade : public Table0MachineOffer<Table00_Upgrades> {
 public:
  platform::Ref<Table00ColdDrinkUpgrade> drinkUpgrade;

  Table00ColdDrinkMachineUpgrade();
  std::string_view typeName() const override { return "Table00ColdDrinkMachineUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
class Table00FriesMakerUpgrade : public Table0MachineOffer<Table00_Upgrades> {
 public:
  platform::Ref<Table00FriesUpgrade> friesUpgrade;

  Table00FriesMakerUpgrade();
  std::string_view typeName() const override { return "Table00FriesMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
