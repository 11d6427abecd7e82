#pragma once
// The burger restaurant's upgrade offers on the level map's upgrade shop, in its two class sets.
//
// The offer pattern (steps, stored counts, kinds, gates, tutorial sale) is RestaurantOffer's, in
// offer_table.h; this restaurant's rows are one table in the .cpp. What the burger kitchen adds:
//
//   - the kitchen starts with two patty stoves and two burger plates (the stove and plate offers
//     count 2 -> 3 -> 4), and one drink machine and one fries holder (1 -> 2 -> 3);
//   - the machine offers shorten the making time by 1 s, then 2 s; the patty price steps are
//     +4/+6, the other price steps +2/+3;
//   - the drink price offer: the drinks the machines make sell at the cold drink's price
//     (PRICE_OF_TABLE_1_COLD_DRINK, "Price_Of_TABLE_0_NEW_COLD_DRINK_"), so that is the price the
//     offer shows and raises. It raises the coffee cup's price (PRICE_OF_TABLE_0_COFEE_CUP) by the
//     same amount as well, so a cup keeps its premium over a plain drink;
//   - while level 3 is the level last selected (the map's upgrade tutorial), buying a step of the
//     patty stove offer sends "plateUpgradeTutorial" and buying a step of the burger plate offer
//     sends "continueUpgradeTutorial", in either set.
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
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

using Table0OfferRow = OfferRow;

// The burger restaurant's offer: the pattern plus the item's order pictures. Both sets' bases
// derive from it.
class Table0Offer : public RestaurantOffer {
 public:
  // The item's order picture at step 1, step 2 and complete (indexed by unlockedNumber - 1).
  // Every offer carries it; only the tomato salad's row uses it.
  std::vector<std::string> upgradeOrderImages;

  std::string_view typeName() const override { return "Table0Offer"; }

 protected:
  explicit Table0Offer(const Table0OfferRow& row) : RestaurantOffer(row, 0) {}
  const std::vector<std::string>* orderPictures() const override { return &upgradeOrderImages; }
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
  // The picture of `level` becomes the current one; it is returned for the product offer at
  // levels 1 and 2, or null.
  const std::string* productPicture(int level) {
    return RestaurantOffer::productPicture(upgradedFriesImages, level, upgradedFries);
  }
};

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
