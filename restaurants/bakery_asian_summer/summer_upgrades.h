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

#define SUMMER_OFFER(Name)                                       \
  class Name : public Table_SS_Upgrades {                        \
   public:                                                       \
    Name();                                                      \
    std::string_view typeName() const override { return #Name; } \
  };

SUMMER_OFFER(Table_SS_IceCreamMachineUpgrade)
SUMMER_OFFER(Table_SS_IceCreamPlatesUpgrade)
SUMMER_OFFER(Table_SS_IceCreamUpgrades)
SUMMER_OFFER(Table_SS_SprinklesUpgrade)
SUMMER_OFFER(Table_SS_ChocolateUpgrade)
SUMMER_OFFER(Table_SS_WaferSticksUpgrade)
#undef SUMMER_OFFER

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
