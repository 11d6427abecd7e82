#pragma once
// The seafood restaurant's 24 upgrade offers on the level map's upgrade shop.
//
// The offer pattern (steps, stored counts, kinds, gates) is RestaurantOffer's, in
// kitchen/offer_table.h; this restaurant's rows are one table in the .cpp. No offer has a tutorial
// sale, every stove, plate and machine offer counts from one in use (1 -> 2 -> 3), a stove step
// adds its own seconds plus two to the burning time, and each offer opens as the level it shows
// becomes playable. The keys carry an older menu's words (empanada, soup, pie...): saved games
// hold them so. The three machines' products keep their price steps under "COINS_UPGRADED_" and
// the machine's key; each machine offer re-skins its product's price offer with the product's
// picture of the machine's level (the juicer at every level, the others from level 1 on), and the
// juicer offer also sets the juice order picture of its step.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

// The base of the 24 offers; recommended from levels 75 and 85 unless a row says otherwise.
class Table3_Upgrades : public RestaurantOffer {
 public:
  std::string_view typeName() const override { return "Table3_Upgrades"; }

 protected:
  explicit Table3_Upgrades(const OfferRow& row) : RestaurantOffer(row, 3) {}
  // After the purchase, the recipe book's `picture` becomes the bought step's entry of
  // upgradeImages (kept, and logged, when the scene gave none for it).
  void showBoughtStep(int step, std::string ProductsGame::*picture);
};

class Table3_Skewer_CoinsUpgrade : public Table3_Upgrades {
 public:
  Table3_Skewer_CoinsUpgrade();
  void changeCupUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table3_Skewer_CoinsUpgrade"; }
};

class Table3_Ice_Cream_CoinsUpgrade : public Table3_Upgrades {
 public:
  Table3_Ice_Cream_CoinsUpgrade();
  void changeIceCreamUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table3_Ice_Cream_CoinsUpgrade"; }
};

class Table3_Glass_CoinsUpgrade : public Table3_Upgrades {
 public:
  Table3_Glass_CoinsUpgrade();
  void changeGlassUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table3_Glass_CoinsUpgrade"; }
};

class UpgradeTable3_Crab : public Table3_Upgrades {
 public:
  UpgradeTable3_Crab();
  std::string_view typeName() const override { return "UpgradeTable3_Crab"; }
};

class Table3_Crab_StoveUpgrade : public Table3_Upgrades {
 public:
  Table3_Crab_StoveUpgrade();
  std::string_view typeName() const override { return "Table3_Crab_StoveUpgrade"; }
};

class Table3_Crab_PlatesUpgrade : public Table3_Upgrades {
 public:
  Table3_Crab_PlatesUpgrade();
  std::string_view typeName() const override { return "Table3_Crab_PlatesUpgrade"; }
};

class Table3_LemonSauce_Upgrade : public Table3_Upgrades {
 public:
  Table3_LemonSauce_Upgrade();
  std::string_view typeName() const override { return "Table3_LemonSauce_Upgrade"; }
};

class Table3_GarlicSauceUpgrade : public Table3_Upgrades {
 public:
  Table3_GarlicSauceUpgrade();
  std::string_view typeName() const override { return "Table3_GarlicSauceUpgrade"; }
};

class Table3_Octopus_Upgrades : public Table3_Upgrades {
 public:
  Table3_Octopus_Upgrades();
  std::string_view typeName() const override { return "Table3_Octopus_Upgrades"; }
};

class Table3_Octopus_StoveUpgrade : public Table3_Upgrades {
 public:
  Table3_Octopus_StoveUpgrade();
  std::string_view typeName() const override { return "Table3_Octopus_StoveUpgrade"; }
};

class Table3_Octopus_PlatesUpgrade : public Table3_Upgrades {
 public:
  Table3_Octopus_PlatesUpgrade();
  std::string_view typeName() const override { return "Table3_Octopus_PlatesUpgrade"; }
};

class Table3_OctopusSalad_Upgrade : public Table3_Upgrades {
 public:
  Table3_OctopusSalad_Upgrade();
  // Nothing in the kitchen calls it.
  void changeChickenUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table3_OctopusSalad_Upgrade"; }
};

class Table3_OctopusPotato_Upgrade : public Table3_Upgrades {
 public:
  Table3_OctopusPotato_Upgrade();
  std::string_view typeName() const override { return "Table3_OctopusPotato_Upgrade"; }
};

class Table3_OctopusLemon_Upgrade : public Table3_Upgrades {
 public:
  Table3_OctopusLemon_Upgrade();
  std::string_view typeName() const override { return "Table3_OctopusLemon_Upgrade"; }
};

class Table3_SkewerMaker_Upgrade : public Table3_Upgrades {
 public:
  platform::Ref<Table3_Skewer_CoinsUpgrade> table_3_SkewerCoinsUpgrade;  // the skewer price offer
  std::string upgradeSkewer;                      // the skewer picture of this level
  std::vector<std::string> upgradedSkewerImages;  // skewer picture per machine level
  Table3_SkewerMaker_Upgrade();
  std::string_view typeName() const override { return "Table3_SkewerMaker_Upgrade"; }
  // After the purchase the recipe book's skewer picture is the bought step's.
  void upgradeClickedItem() override;

 protected:
  void pushProductPicture(int level) override;
};

class Table3_Skewer_PlatesUpgrade : public Table3_Upgrades {
 public:
  Table3_Skewer_PlatesUpgrade();
  std::string_view typeName() const override { return "Table3_Skewer_PlatesUpgrade"; }
};

class Table3_SkewerTomato_Upgrade : public Table3_Upgrades {
 public:
  Table3_SkewerTomato_Upgrade();
  std::string_view typeName() const override { return "Table3_SkewerTomato_Upgrade"; }
  // After the purchase the recipe book's skewer-tomato picture is the bought step's.
  void upgradeClickedItem() override;
};

class Table3_SkewerOnion_Upgrade : public Table3_Upgrades {
 public:
  Table3_SkewerOnion_Upgrade();
  std::string_view typeName() const override { return "Table3_SkewerOnion_Upgrade"; }
};

class Table3_SkewerCucumber_Upgrade : public Table3_Upgrades {
 public:
  Table3_SkewerCucumber_Upgrade();
  std::string_view typeName() const override { return "Table3_SkewerCucumber_Upgrade"; }
};

class Table3_Ice_Cream_MakerUpgrade : public Table3_Upgrades {
 public:
  platform::Ref<Table3_Ice_Cream_CoinsUpgrade> iceCreamCoinsUpgrade;  // the ice-cream price offer
  std::string upgradeIceCream;                   // the cup picture of this level
  std::vector<std::string> upgradedCuposImages;  // cup picture per machine level
  Table3_Ice_Cream_MakerUpgrade();
  std::string_view typeName() const override { return "Table3_Ice_Cream_MakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

class Table3_BiscuitsUpgrade : public Table3_Upgrades {
 public:
  Table3_BiscuitsUpgrade();
  std::string_view typeName() const override { return "Table3_BiscuitsUpgrade"; }
};

class Table3_Cream_Upgrade : public Table3_Upgrades {
 public:
  Table3_Cream_Upgrade();
  std::string_view typeName() const override { return "Table3_Cream_Upgrade"; }
};

class Table3_Cheery_Upgrade : public Table3_Upgrades {
 public:
  Table3_Cheery_Upgrade();
  std::string_view typeName() const override { return "Table3_Cheery_Upgrade"; }
  // After the purchase the recipe book's cherry picture is the bought step's.
  void upgradeClickedItem() override;
};

class Table3_JuicerMachineUpgrade : public Table3_Upgrades {
 public:
  platform::Ref<Table3_Glass_CoinsUpgrade> glassCoinsUpgrade;  // the juice price offer
  std::string upgradedGlass;                                   // the glass picture of this level
  std::vector<std::string> upgradedGlassImages;                // glass picture per machine level
  std::vector<std::string> glassOrderboxSprites;               // the juice order picture per step
  Table3_JuicerMachineUpgrade();
  std::string_view typeName() const override { return "Table3_JuicerMachineUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
  const std::vector<std::string>* orderPictures() const override { return &glassOrderboxSprites; }
};
