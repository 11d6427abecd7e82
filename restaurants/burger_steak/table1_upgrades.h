#pragma once
// The steak restaurant's fourteen upgrade offers on the level map's upgrade shop.
//
// The offer pattern (steps, stored counts, kinds, gates, tutorial sale) is RestaurantOffer's, in
// offer_table.h; this restaurant's rows are one table in the .cpp. Here every stove, plate and
// machine offer counts from one in use (1 -> 2 -> 3), every time step is 1 s, the coins offers add
// 2 at each step, and the six offers with a tutorial sale are never recommended (the others from
// levels 25 and 30).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

class Table1_Glass_CoinsUpgrade;
class Table1_Cake_CoinsUpgrade;

using Table1OfferRow = OfferRow;

// The base of the fourteen offers.
class Table1_Upgrades : public RestaurantOffer {
 public:
  std::string_view typeName() const override { return "Table1_Upgrades"; }

 protected:
  explicit Table1_Upgrades(const Table1OfferRow& row) : RestaurantOffer(row, 1) {}
};

// The offers whose item has an order picture per step in the recipe book.
class Table1_PictureUpgrades : public Table1_Upgrades {
 public:
  // The item's order picture at step 1, step 2 and complete (indexed by unlockedNumber - 1).
  std::vector<std::string> upgradeOrderImages;

  std::string_view typeName() const override { return "Table1_PictureUpgrades"; }

 protected:
  using Table1_Upgrades::Table1_Upgrades;
  const std::vector<std::string>* orderPictures() const override { return &upgradeOrderImages; }
};

// ---- Price offers.
class Table1_SteakUpgrade : public Table1_PictureUpgrades {
 public:
  Table1_SteakUpgrade();
  std::string_view typeName() const override { return "Table1_SteakUpgrade"; }
};
class Table1_RibsUpgrade : public Table1_PictureUpgrades {
 public:
  Table1_RibsUpgrade();
  std::string_view typeName() const override { return "Table1_RibsUpgrade"; }
};
class Table1_Salad_LettuceUpgrade : public Table1_PictureUpgrades {
 public:
  Table1_Salad_LettuceUpgrade();
  std::string_view typeName() const override { return "Table1_Salad_LettuceUpgrade"; }
};
class Table1_Ribs_Corns_Upgrade : public Table1_PictureUpgrades {
 public:
  Table1_Ribs_Corns_Upgrade();
  std::string_view typeName() const override { return "Table1_Ribs_Corns_Upgrade"; }
};
// Raises the red sauce's price and sets the red sauce's order picture. (In the kitchen the red
// sauce's pictures follow the brown sauce offer's count and the other way round.)
class Table1_Sauce_RedUpgrade : public Table1_PictureUpgrades {
 public:
  Table1_Sauce_RedUpgrade();
  std::string_view typeName() const override { return "Table1_Sauce_RedUpgrade"; }
};
class Table1_Sauce_BrownUpgrade : public Table1_PictureUpgrades {
 public:
  Table1_Sauce_BrownUpgrade();
  std::string_view typeName() const override { return "Table1_Sauce_BrownUpgrade"; }
};

// ---- Stove and plate offers (tutorial sale, never recommended).
class Table1_Steak_StoveUpgrade : public Table1_Upgrades {
 public:
  Table1_Steak_StoveUpgrade();
  std::string_view typeName() const override { return "Table1_Steak_StoveUpgrade"; }
};
class Table1_Ribs_StoveUpgrade : public Table1_Upgrades {
 public:
  Table1_Ribs_StoveUpgrade();
  std::string_view typeName() const override { return "Table1_Ribs_StoveUpgrade"; }
};
class Table1_Steak_PlatesUpgrade : public Table1_Upgrades {
 public:
  Table1_Steak_PlatesUpgrade();
  std::string_view typeName() const override { return "Table1_Steak_PlatesUpgrade"; }
};
class Table1_Ribs_PlatesUpgrade : public Table1_Upgrades {
 public:
  Table1_Ribs_PlatesUpgrade();
  std::string_view typeName() const override { return "Table1_Ribs_PlatesUpgrade"; }
};

// ---- Machine offers (tutorial sale, never recommended). At machine level 1 and 2 each pushes
// its product's picture of that level into the product's price offer.
class Table1_Juicer_MachineUpgrade : public Table1_PictureUpgrades {
 public:
  platform::Ref<Table1_Glass_CoinsUpgrade> glassCoinsUpgrade;  // the juice price offer
  std::string upgradedGlass;                                   // the juice picture of this step
  std::vector<std::string> upgradedGlassImages;                // juice picture per level 0 to 2

  Table1_Juicer_MachineUpgrade();
  std::string_view typeName() const override { return "Table1_Juicer_MachineUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
class Table1_Cake_MakerUpgrade : public Table1_PictureUpgrades {
 public:
  platform::Ref<Table1_Cake_CoinsUpgrade> cakeCoinsUpgrade;  // the cake price offer
  std::string upgradedGlass;                                 // the cake picture of this step
  std::vector<std::string> upgradedCakeImages;               // cake picture per level 0 to 2

  Table1_Cake_MakerUpgrade();
  std::string_view typeName() const override { return "Table1_Cake_MakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

// ---- Coins offers: the price of the machines' products.
class Table1_Glass_CoinsUpgrade : public Table1_Upgrades {
 public:
  Table1_Glass_CoinsUpgrade();
  // The offer's picture and every step picture become `sprite`, then the button is rebuilt.
  void changeGlassUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table1_Glass_CoinsUpgrade"; }
};
class Table1_Cake_CoinsUpgrade : public Table1_Upgrades {
 public:
  Table1_Cake_CoinsUpgrade();
  void changeCakeUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table1_Cake_CoinsUpgrade"; }
};
