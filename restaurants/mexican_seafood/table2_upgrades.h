#pragma once
// The Mexican restaurant's sixteen upgrade offers on the level map's upgrade shop.
//
// The offer pattern (steps, stored counts, kinds, gates) is RestaurantOffer's, in
// kitchen/offer_table.h; this restaurant's rows are one table in the .cpp. Here no offer has a
// tutorial sale, every stove, plate and machine offer counts from one in use (1 -> 2 -> 3), the
// stove and machine steps take 2 s and then 3 s off, a taco stove step adds its own seconds to the
// burning time and a grill stove step two more. The order pictures follow the stored levels when
// a level starts, so no offer sets one.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/offer_table.h"
#include "platform/object.h"

class Table2EloteUpgrade;
class Table2OrangejuiceUpgrade;

// The base of the sixteen offers.
class Table2_Upgrades : public RestaurantOffer {
 public:
  std::string_view typeName() const override { return "Table2_Upgrades"; }

 protected:
  explicit Table2_Upgrades(const OfferRow& row) : RestaurantOffer(row, 2) {}
};

// ---- Price offers.
class Table2TacoUpgrade : public Table2_Upgrades {
 public:
  Table2TacoUpgrade();
  std::string_view typeName() const override { return "Table2TacoUpgrade"; }
};
class Table2MixSaladUpgrade : public Table2_Upgrades {
 public:
  Table2MixSaladUpgrade();
  std::string_view typeName() const override { return "Table2MixSaladUpgrade"; }
};
class Table2FriedBeansUpgrade : public Table2_Upgrades {
 public:
  Table2FriedBeansUpgrade();
  std::string_view typeName() const override { return "Table2FriedBeansUpgrade"; }
};
class Table2RanchaVeggieSaladUpgrade : public Table2_Upgrades {
 public:
  Table2RanchaVeggieSaladUpgrade();
  std::string_view typeName() const override { return "Table2RanchaVeggieSaladUpgrade"; }
};
class Table2GuacamoleUpgrade : public Table2_Upgrades {
 public:
  Table2GuacamoleUpgrade();
  std::string_view typeName() const override { return "Table2GuacamoleUpgrade"; }
};
// The barbecue price offer can take a picture from the scene as the machine offers push theirs
// into their products' price offers (nothing in the kitchen pushes one).
class Table2BBQUpgrade : public Table2_Upgrades {
 public:
  Table2BBQUpgrade();
  // The offer's picture and every step picture become `sprite`, then the button is rebuilt.
  void changeIceCreamUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table2BBQUpgrade"; }
};
class Table2BBQ_VegetablesUpgrade : public Table2_Upgrades {
 public:
  Table2BBQ_VegetablesUpgrade();
  std::string_view typeName() const override { return "Table2BBQ_VegetablesUpgrade"; }
};
// The two products' price offers, re-skinned by their machines' offers.
class Table2EloteUpgrade : public Table2_Upgrades {
 public:
  Table2EloteUpgrade();
  void EloteUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table2EloteUpgrade"; }
};
class Table2OrangejuiceUpgrade : public Table2_Upgrades {
 public:
  Table2OrangejuiceUpgrade();
  void BeerGlassUpgradeImages(const std::string& sprite) { reskin(sprite); }
  std::string_view typeName() const override { return "Table2OrangejuiceUpgrade"; }
};

// ---- Stove offers. The taco stove's recommendation mark shows from levels 300 and 315 only.
class Table2TacoStoveUpgrade : public Table2_Upgrades {
 public:
  Table2TacoStoveUpgrade();
  std::string_view typeName() const override { return "Table2TacoStoveUpgrade"; }
};
class Table2BBQStoveUpgrade : public Table2_Upgrades {
 public:
  Table2BBQStoveUpgrade();
  std::string_view typeName() const override { return "Table2BBQStoveUpgrade"; }
};

// ---- Machine offers. At machine level 1 and 2 each pushes its product's picture of that level
// into the product's price offer.
class Table2EloteMakerUpgrade : public Table2_Upgrades {
 public:
  platform::Ref<Table2EloteUpgrade> table2EloteUpgrade;  // the elote price offer
  std::string upgradeElote;                              // the elote picture of this level
  std::vector<std::string> upgradedEloteImages;          // elote picture per level 0 to 2

  Table2EloteMakerUpgrade();
  std::string_view typeName() const override { return "Table2EloteMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};
class Table2OrangeJuiceMakerUpgrade : public Table2_Upgrades {
 public:
  platform::Ref<Table2OrangejuiceUpgrade> table2OrangejuiceUpgrade;  // the juice price offer
  std::string upgradeJuiceGlass;                      // the juice picture of this level
  std::vector<std::string> upgradedJuiceGlassImages;  // juice picture per level 0 to 2

  Table2OrangeJuiceMakerUpgrade();
  std::string_view typeName() const override { return "Table2OrangeJuiceMakerUpgrade"; }

 protected:
  void pushProductPicture(int level) override;
};

// ---- Plate offers: one more taco plate, barbecue plate or vegetable holder.
class Table2TacoPlateUpgrade : public Table2_Upgrades {
 public:
  Table2TacoPlateUpgrade();
  std::string_view typeName() const override { return "Table2TacoPlateUpgrade"; }
};
class Table2BBQPlateUpgrade : public Table2_Upgrades {
 public:
  Table2BBQPlateUpgrade();
  std::string_view typeName() const override { return "Table2BBQPlateUpgrade"; }
};
class Table2VegetablesPlateUpgrade : public Table2_Upgrades {
 public:
  Table2VegetablesPlateUpgrade();
  std::string_view typeName() const override { return "Table2VegetablesPlateUpgrade"; }
};
