#pragma once
// The summer restaurant's twelve upgrade offers in the event map's upgrade shop.
//
// The offer pattern (steps, stored counts, kinds, gates) is RestaurantOffer's, in
// kitchen/offer_table.h; this restaurant's rows are one table in the .cpp. Every offer opens by
// the event levels completed ("LevelNumberEventTable"), every step-2 price is 2800 coins, and the
// machine offers push their product's picture of the new level into the product's price offer.
// Buying an ice-cream machine step also stores the plate count, but only upwards: a plate already
// bought stays.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

class Table_SS_Upgrades : public RestaurantOffer {
 public:
  std::string_view typeName() const override { return "Table_SS_Upgrades"; }

 protected:
  explicit Table_SS_Upgrades(const OfferRow& row);
};

// More ice-cream machines (and a cup plate with each), a shorter fill, a longer overfill.
class Table_SS_IceCreamMachineUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_IceCreamMachineUpgrade();
  std::string_view typeName() const override { return "Table_SS_IceCreamMachineUpgrade"; }
};
// More cup plates.
class Table_SS_IceCreamPlatesUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_IceCreamPlatesUpgrade();
  std::string_view typeName() const override { return "Table_SS_IceCreamPlatesUpgrade"; }
};
// A dearer ice cream.
class Table_SS_IceCreamUpgrades : public Table_SS_Upgrades {
 public:
  Table_SS_IceCreamUpgrades();
  std::string_view typeName() const override { return "Table_SS_IceCreamUpgrades"; }
};
// Dearer sprinkles.
class Table_SS_SprinklesUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_SprinklesUpgrade();
  std::string_view typeName() const override { return "Table_SS_SprinklesUpgrade"; }
};
// Dearer chocolate.
class Table_SS_ChocolateUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_ChocolateUpgrade();
  std::string_view typeName() const override { return "Table_SS_ChocolateUpgrade"; }
};
// Dearer wafer sticks.
class Table_SS_WaferSticksUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_WaferSticksUpgrade();
  std::string_view typeName() const override { return "Table_SS_WaferSticksUpgrade"; }
};

// The price offers of the machines' products take their machine's current picture.
class Table_SS_JuiceUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_JuiceUpgrade();
  void SoupBowlUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table_SS_JuiceUpgrade"; }
};
class Table_SS_SlushUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_SlushUpgrade();
  void HotDrinkGlassUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table_SS_SlushUpgrade"; }
};
class Table_SS_FruitKebabUpgrade : public Table_SS_Upgrades {
 public:
  Table_SS_FruitKebabUpgrade();
  void FruitCakeUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table_SS_FruitKebabUpgrade"; }
};

class Table_SS_JuiceMakerUpgrade : public Table_SS_Upgrades {
 public:
  platform::Ref<Table_SS_JuiceUpgrade> table_SS_JuiceUpgrade;
  std::string upgradeJuiceGlass;
  std::vector<std::string> upgradedJuiceGlassImages;  // by juice level 0 to 2

  Table_SS_JuiceMakerUpgrade();
  std::string_view typeName() const override { return "Table_SS_JuiceMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
class Table_SS_SlushMakerUpgrade : public Table_SS_Upgrades {
 public:
  platform::Ref<Table_SS_SlushUpgrade> table_SS_SlushUpgrade;
  std::string upgradeHotdrinkGlass;
  std::vector<std::string> upgradedHotDrinkImages;

  Table_SS_SlushMakerUpgrade();
  std::string_view typeName() const override { return "Table_SS_SlushMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
class Table_SS_FruitKebabMakerUpgrade : public Table_SS_Upgrades {
 public:
  platform::Ref<Table_SS_FruitKebabUpgrade> table_SS_FruitKebabUpgrade;
  std::string upgradeFruitCake;
  std::vector<std::string> upgradedFruitCakeImages;

  Table_SS_FruitKebabMakerUpgrade();
  std::string_view typeName() const override { return "Table_SS_FruitKebabMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
