#pragma once
// The Asian restaurant's 26 upgrade offers on the level map's upgrade shop.
//
// The offer pattern (steps, stored counts, kinds, gates) is RestaurantOffer's, in
// kitchen/offer_table.h; this restaurant's rows are one table in the .cpp. Every offer opens as
// the player reaches the level it shows; every stove, pan, plate and machine counts from one in
// use (1 -> 2 -> 3), the stove and machine steps take 2 s and then 3 s off, and a stove step adds
// two seconds more to the burning time than it takes off the cooking. The ice, coconut and lemon
// machines hand their product's picture of the bought level to their product's coins offer.
//
// The ice-cup offer is inert: the number of cups follows the ice crusher's level, so the offer
// shows as complete from the start, takes no taps and never asks for coins.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

// The base of the 26 offers: recommended from levels 145 and 155 unless the row says otherwise.
class Table5_Upgrades : public RestaurantOffer {
 public:
  std::string_view typeName() const override { return "Table5_Upgrades"; }

 protected:
  explicit Table5_Upgrades(const OfferRow& row) : RestaurantOffer(row, 5) {}
};

#define TABLE5_OFFER(Name)                                       \
  class Name : public Table5_Upgrades {                          \
   public:                                                       \
    Name();                                                      \
    std::string_view typeName() const override { return #Name; } \
  };
// The product price offers a machine offer re-skins.
#define TABLE5_COINS_OFFER(Name, Reskin)                         \
  class Name : public Table5_Upgrades {                          \
   public:                                                       \
    Name();                                                      \
    void Reskin(const std::string& sprite) { reskin(sprite); }   \
    std::string_view typeName() const override { return #Name; } \
  };

TABLE5_OFFER(Table5_RiceUpgrade)
TABLE5_OFFER(Table5_ChickenUpgrade)
TABLE5_OFFER(Table5_Rice_Stove_Upgrade)
TABLE5_OFFER(Table5_Chicken_Stove_Upgrade)
TABLE5_OFFER(Table5_Rice_PlatesUpgrade)
TABLE5_OFFER(Table5_Chicken_PlatesUpgrade)
TABLE5_COINS_OFFER(Table5_IceUpgrade, changeIceUpgradeImages)
TABLE5_COINS_OFFER(Table5_Coconut_Upgrade, changeCoconutUpgradeImages)
TABLE5_COINS_OFFER(Table5_LemonUpgrade, changeLemonUpgradeImages)
TABLE5_OFFER(Table5_RedFlavourUpgrade)
TABLE5_OFFER(Table5_CrabUpgrade)
TABLE5_OFFER(Table5_RedSauceUpgrade)
TABLE5_OFFER(Table5_PurpleFlavourUpgrade)
TABLE5_OFFER(Table5_RiceMakerUpgrade)
TABLE5_OFFER(Table5_SushiAdonUpgrade)
TABLE5_OFFER(Table5_WhiteSauceUpgrade)
TABLE5_OFFER(Table5_BananaUpgrade)
TABLE5_OFFER(Table5_MusselsUpgrade)
TABLE5_OFFER(Table5_BerryUpgrade)
TABLE5_OFFER(Table5_ShrimpsUpgrade)
TABLE5_OFFER(Table5_StraberyUpgrade)
TABLE5_OFFER(Table5_ChilliUpgrade)

#undef TABLE5_OFFER
#undef TABLE5_COINS_OFFER

// Complete for the shop from its start: no price, no recommendation, no taps.
class Table5_Ice_CupUpgrade : public Table5_Upgrades {
 public:
  Table5_Ice_CupUpgrade();
  // Marks the offer complete; hooks no tap, so the buy dialog never opens for it.
  void start() override;
  // Only marks the offer complete: it keeps the look the scene gave it.
  void changeStatusOfUpgradeItem(bool status) override;
  std::string_view typeName() const override { return "Table5_Ice_CupUpgrade"; }
};

// The three machine offers with a product coins offer. At machine level 1 and 2 each pushes its
// product's picture of that level into the coins offer.
class Table5_IceMakerUpgrade : public Table5_Upgrades {
 public:
  platform::Ref<Table5_IceUpgrade> table5IceUpgrade;
  std::string upgradeIceSprite;
  std::vector<std::string> upgradedIceImages;

  Table5_IceMakerUpgrade();
  std::string_view typeName() const override { return "Table5_IceMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

class Table5_CoconutMakerUpgrade : public Table5_Upgrades {
 public:
  platform::Ref<Table5_Coconut_Upgrade> table5CoconutUpgrade;
  std::string upgradeCoconut;
  std::vector<std::string> upgradedCoconutImages;

  Table5_CoconutMakerUpgrade();
  std::string_view typeName() const override { return "Table5_CoconutMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

class Table5_LemonMakerUpgrade : public Table5_Upgrades {
 public:
  platform::Ref<Table5_LemonUpgrade> table5LemonUpgrade;
  std::string upgradeLemon;
  std::vector<std::string> upgradedLemonImages;

  Table5_LemonMakerUpgrade();
  std::string_view typeName() const override { return "Table5_LemonMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
