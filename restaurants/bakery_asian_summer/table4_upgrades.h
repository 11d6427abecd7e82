#pragma once
// The bakery's 23 upgrade offers in its window on the level map.
//
// Every offer follows the kitchen's offer pattern (offer_table.h); the rows are in the .cpp. Each
// opens as the player reaches its level (once "LevelNumber" is at least that level - 1, so the
// offers of the bakery's base items open at level 81, well before its first level 96, and each
// topping's offer with the level that brings the topping). Oven offers shorten the cooking time
// by the step's effect and lengthen the burning time by the effect + 2 s. The two machines hand
// their product's picture at the new level to the product's price offer.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

class Table4_Upgrades : public RestaurantOffer {
 public:
  std::string_view typeName() const override { return "Table4_Upgrades"; }

 protected:
  explicit Table4_Upgrades(const OfferRow& row) : RestaurantOffer(row, 4) {}
};

class Table4_WaferUpgrade : public Table4_Upgrades {
 public:
  Table4_WaferUpgrade();
  std::string_view typeName() const override { return "Table4_WaferUpgrade"; }
};
class Table4_CakeUpgrade : public Table4_Upgrades {
 public:
  Table4_CakeUpgrade();
  std::string_view typeName() const override { return "Table4_CakeUpgrade"; }
};
class Table4_Cake_BhattiUpgrade : public Table4_Upgrades {
 public:
  Table4_Cake_BhattiUpgrade();
  std::string_view typeName() const override { return "Table4_Cake_BhattiUpgrade"; }
};
class Table4_CupCake_StoveUpgrade : public Table4_Upgrades {
 public:
  Table4_CupCake_StoveUpgrade();
  std::string_view typeName() const override { return "Table4_CupCake_StoveUpgrade"; }
};
class Table4_Cake_PlatesUpgrade : public Table4_Upgrades {
 public:
  Table4_Cake_PlatesUpgrade();
  std::string_view typeName() const override { return "Table4_Cake_PlatesUpgrade"; }
};
class Table4_CupCake_PlatesUpgrade : public Table4_Upgrades {
 public:
  Table4_CupCake_PlatesUpgrade();
  std::string_view typeName() const override { return "Table4_CupCake_PlatesUpgrade"; }
};
class Table4_IceCream_Upgrade;

class Table4_IceCreamMachineUpgrade : public Table4_Upgrades {
 public:
  platform::Ref<Table4_IceCream_Upgrade> table4IceCreamUpgrade;  // the ice cream's price offer
  std::string upgradeCofee;                                      // the ice cream of this step
  std::vector<std::string> upgradedCofeeImages;                  // per machine level 0 to 2

  Table4_IceCreamMachineUpgrade();
  std::string_view typeName() const override { return "Table4_IceCreamMachineUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

class Table4_IceCream_Upgrade : public Table4_Upgrades {
 public:
  Table4_IceCream_Upgrade();
  // The offer's picture and every step picture become `sprite`, then the button is rebuilt.
  void changeCofeeUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table4_IceCream_Upgrade"; }
};

class Table4_BrowniesUpgrade;

class Table4_BrowniesOvenUpgrade : public Table4_Upgrades {
 public:
  platform::Ref<Table4_BrowniesUpgrade> table4BrowniesUpgrade;  // the brownies' price offer
  std::string upgradeCookies;                                   // the brownies of this step
  std::vector<std::string> upgradedCookiesImages;               // per oven level 0 to 2

  Table4_BrowniesOvenUpgrade();
  std::string_view typeName() const override { return "Table4_BrowniesOvenUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

// Its step count is kept under "COINS_UPGRADED_upgradeTable4CupCakeCookies", apart from the
// cookies topping's own offer.
class Table4_BrowniesUpgrade : public Table4_Upgrades {
 public:
  Table4_BrowniesUpgrade();
  void changeCookiesUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table4_BrowniesUpgrade"; }
};

class Table4_PestriesUpgrade : public Table4_Upgrades {
 public:
  Table4_PestriesUpgrade();
  std::string_view typeName() const override { return "Table4_PestriesUpgrade"; }
};
class Table4_WaferChoclateUpgrade : public Table4_Upgrades {
 public:
  Table4_WaferChoclateUpgrade();
  std::string_view typeName() const override { return "Table4_WaferChoclateUpgrade"; }
};
class Table4_CakeChoclateUpgrade : public Table4_Upgrades {
 public:
  Table4_CakeChoclateUpgrade();
  std::string_view typeName() const override { return "Table4_CakeChoclateUpgrade"; }
};
class Table4_WaferMangoFlavourUpgrade : public Table4_Upgrades {
 public:
  Table4_WaferMangoFlavourUpgrade();
  std::string_view typeName() const override { return "Table4_WaferMangoFlavourUpgrade"; }
};
class Table4_CakeStrawberyFlavourUpgrade : public Table4_Upgrades {
 public:
  Table4_CakeStrawberyFlavourUpgrade();
  std::string_view typeName() const override { return "Table4_CakeStrawberyFlavourUpgrade"; }
};
class Table4_WaferCreamFlavourUpgrade : public Table4_Upgrades {
 public:
  Table4_WaferCreamFlavourUpgrade();
  std::string_view typeName() const override { return "Table4_WaferCreamFlavourUpgrade"; }
};
class Table4_CakeCreamUpgrade : public Table4_Upgrades {
 public:
  Table4_CakeCreamUpgrade();
  std::string_view typeName() const override { return "Table4_CakeCreamUpgrade"; }
};
class Table4_CupCakeCookiesUpgrade : public Table4_Upgrades {
 public:
  Table4_CupCakeCookiesUpgrade();
  std::string_view typeName() const override { return "Table4_CupCakeCookiesUpgrade"; }
};
class Table4_CakeBarriesUpgrade : public Table4_Upgrades {
 public:
  Table4_CakeBarriesUpgrade();
  std::string_view typeName() const override { return "Table4_CakeBarriesUpgrade"; }
};
class Table4_WaferStrawberyUpgrade : public Table4_Upgrades {
 public:
  Table4_WaferStrawberyUpgrade();
  std::string_view typeName() const override { return "Table4_WaferStrawberyUpgrade"; }
};
class Table4_CakeStraberyUpgrade : public Table4_Upgrades {
 public:
  Table4_CakeStraberyUpgrade();
  std::string_view typeName() const override { return "Table4_CakeStraberyUpgrade"; }
};
class Table4_WaferCherryUpgrade : public Table4_Upgrades {
 public:
  Table4_WaferCherryUpgrade();
  std::string_view typeName() const override { return "Table4_WaferCherryUpgrade"; }
};
class Table4_CakePineAppleUpgrade : public Table4_Upgrades {
 public:
  Table4_CakePineAppleUpgrade();
  std::string_view typeName() const override { return "Table4_CakePineAppleUpgrade"; }
};
