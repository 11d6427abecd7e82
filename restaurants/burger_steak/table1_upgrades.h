#pragma once
// The steak restaurant's fourteen upgrade offers on the level map's upgrade shop.
//
// Every offer has two paid steps. Its state is one stored step count under its own key: absent or
// 0 offers step 1, 1 offers step 2, 2 is complete (any other value leaves the button as the scene
// set it). Buying a step stores the new count and changes a stored kitchen value in GameEconomy
// that the restaurant reads when its next level starts:
//
//   price   -- an ingredient's sale price goes up by the step's effect;
//   stove   -- cooking time 1 s shorter, burning time 3 s longer, and the count is the number of
//              extra stoves the kitchen unlocks;
//   plate   -- the count is the number of extra plates (nothing else changes);
//   machine -- making time 1 s shorter, and the count is the machine's level (one more product
//              per run); the machine also re-skins the price offer of its product;
//   coins   -- the price of a machine's product goes up by 2.
//
// An offer is open while the stored highest completed map level ("LevelNumber") is above its
// opening value; otherwise it shows the lock with its unlock level. The stove, plate and machine
// offers have a tutorial sale: on their sale level, while step 1 is still unbought, their badge
// shows and step 1 costs what leaves the player K coins (never less than nothing and never more
// than the normal price). The map screen takes the payment and only then calls
// upgradeClickedItem; the offers never charge anything themselves.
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

class Table1_Glass_CoinsUpgrade;
class Table1_Cake_CoinsUpgrade;

// One offer's values: what the shop's table says about it.
struct Table1OfferRow {
  enum class Kind { Price, Stove, Plate, Machine, Coins };

  Kind kind = Kind::Price;
  std::string_view keyPrefix;  // "COINS_UPGRADED_" for the coins offers, else empty
  std::string_view key;        // the stored step count
  int opensAbove = -1;         // open while "LevelNumber" is above this (-1: from the start)
  int unlockLevelShown = 0;    // shown on the locked offer
  std::array<int, 2> price{};  // coins of step 1 and step 2
  std::array<int, 2> effect{};
  // The stored value the step changes: the price (price and coins offers), the cooking time
  // (stove) or the making time (machine). Null for the plate offers.
  const StoredInt GameEconomy::*value = nullptr;
  const StoredInt GameEconomy::*burningTime = nullptr;  // stove offers only
  int saleLevel = -1;                                   // -1: no tutorial sale
  int saleCoinsKept = 0;                                // K
  // The recipe book's order picture of the item, or null.
  std::string ProductsGame::*orderPicture = nullptr;
  std::array<int, 2> recommendationLevels{25, 30};
};

// The base of the fourteen offers: the whole offer pattern, driven by the offer's row.
class Table1_Upgrades : public UpgradeItems {
 public:
  // Hooks clickOnUpgrade to the offer's Button, then builds the button (updateStatusOfUpgrade).
  void start() override;

  // Locked look while "LevelNumber" is not above the opening value; otherwise the step offered,
  // its price (or the tutorial sale) and its before/after values, and the button refresh.
  void updateStatusOfUpgrade() override;
  // {25, 30}; {1000, 1000} (never) for the six offers with a tutorial sale.
  void levelNumberForRecommendation() override;
  // After the payment: the base's cap at step 2, the sale badge hidden, the new count stored, the
  // effect applied to the stored value, and the button rebuilt.
  void upgradeClickedItem() override;
  // Only while unlocked: the item's order picture of this step goes to the recipe book, then the
  // base refresh.
  void changeStatusOfUpgradeItem(bool status) override;

  // The stored step count (0 while never bought).
  int storedStep() const;
  const std::string& stepKey() const { return key_; }
  const Table1OfferRow& row() const { return row_; }

  std::string_view typeName() const override { return "Table1_Upgrades"; }

 protected:
  explicit Table1_Upgrades(const Table1OfferRow& row);

  // The offer's order pictures by step, or null for an offer without them.
  virtual const std::vector<std::string>* orderPictures() const { return nullptr; }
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

  const Table1OfferRow& row_;
  std::string key_;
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
