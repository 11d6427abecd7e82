// The offer rows' values that the later restaurants set apart from the burger and steak ones: a
// stove step's burn time, offers reading the nested value tables, the opening test "at least the
// level shown less one", the event map's progress, and a machine that re-skins its product's
// price offer at every level. The rows are written here, from kitchen/ alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/offer_table.h"
#include "platform/object.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using GC = GameConstants;
using T2 = GameEconomy::Table2Economy;

// One offer class per row, as a restaurant derives them.
template <const OfferRow& Row>
class RowOffer : public RestaurantOffer {
 public:
  RowOffer() : RestaurantOffer(Row, 2) {}
  std::string_view typeName() const override { return "RowOffer"; }
};

// Cooking 2 s then 3 s shorter; the taco stove burns longer by the step, the grill by the step
// plus 2.
constexpr OfferRow kTacoStove =
    stoveOffer("unlockTable2TacoStove", {550, 1100}, {2, 3}, &T2::COOKING_TIME_OF_TABLE_2_TACO,
               &T2::BURNING_TIME_OF_TABLE_2_TACO)
        .burnsStepPlus(0)
        .opens(34, 36);
constexpr OfferRow kGrillStove =
    stoveOffer("unlockTable2BBQStove", {500, 1100}, {2, 3}, &T2::COOKING_TIME_OF_TABLE_2_BBQ,
               &T2::BURNING_TIME_OF_TABLE_2_BBQ)
        .burnsStepPlus(2)
        .opens(34, 36);
constexpr OfferRow kTacoPrice =
    priceOffer("upgradeTable2Taco", {700, 1350}, {4, 4}, &T2::PRICE_OF_TABLE_2_TACO).opens(34, 36);
// Opens as the player reaches level 81: once level 80 is completed.
constexpr OfferRow kFromLevel81 = priceOffer("upgradeTable4Cake", {2600, 3800}, {4, 5},
                                             &GameEconomy::Table4Economy::PRICE_OF_TABLE_4_CAKE)
                                      .opensAt(81);
// Gated on the event map's completed levels.
constexpr OfferRow kOnEventMap =
    plateOffer("unlockTable_C_Turkey_Plate", {1200, 2800}).opens(2, 3).onEventMap();
constexpr OfferRow kJuicePrice =
    coinsOffer("UPGRADE_JUICER_", {600, 1350}, {6, 7}, &T2::PRICE_OF_TABLE_2_ORANGE_JUICE);
constexpr OfferRow kJuicer =
    machineOffer("UPGRADE_JUICER_", {700, 1300}, {2, 3}, &T2::TIMER_OF_TABLE_2_ORANGE_JUICE_MAKER)
        .pushesPictureAtEveryLevel();

using TacoStove = RowOffer<kTacoStove>;
using GrillStove = RowOffer<kGrillStove>;
using TacoPrice = RowOffer<kTacoPrice>;
using FromLevel81 = RowOffer<kFromLevel81>;
using OnEventMap = RowOffer<kOnEventMap>;

class JuicePrice : public RowOffer<kJuicePrice> {
 public:
  void changeGlassUpgradeImages(const std::string& sprite) { reskin(sprite); }
};

class Juicer : public RowOffer<kJuicer> {
 public:
  platform::Ref<JuicePrice> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;

 protected:
  void pushProductPicture(int level) override {
    pushInto(productPicture(upgradedGlassImages, level, upgradedGlass), glassCoinsUpgrade,
             &JuicePrice::changeGlassUpgradeImages);
  }
};

TEST(OfferRows, StoveStepsBurnLongerByTheRowsOwnStepAndTableValuesChange) {
  struct Case {
    const char* name;
    MakeOffer make;
    Steps steps;
  };
  const std::vector<Case> cases = {
      // From 9 s cooking and 7 s burning: 9 - 2 - 3 = 4, 7 + 2 + 3 = 12.
      {"taco stove",
       make<TacoStove>(),
       {"unlockTable2TacoStove",
        {550, 1100},
        GC::cookingtimerOfTable2Taco,
        {9, 7, 4},
        GC::burningTimeOfTable2Taco,
        {7, 9, 12},
        1}},
      // From 8 s and 7 s: 8 - 2 - 3 = 3, 7 + 4 + 5 = 16.
      {"grill stove",
       make<GrillStove>(),
       {"unlockTable2BBQStove",
        {500, 1100},
        GC::cookingtimerOfTable2BBQ,
        {8, 6, 3},
        GC::burningTimeOfTable2BBQ,
        {7, 11, 16},
        1}},
      // A price in the nested table of restaurant 2, without the economy object's properties.
      {"taco price",
       make<TacoPrice>(),
       {"upgradeTable2Taco", {700, 1350}, GC::priceOfTable2Taco, {4, 8, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectBothSteps(c.make, c.steps, 40);
  }
}

TEST(OfferRows, OpeningTests) {
  // "At least the level shown less one": locked at 79 showing 81, open at 80.
  expectGate(make<FromLevel81>(), 80, 81, 2);

  // The event map's progress opens the event offers; the main map's does not.
  {
    MapScene scene;
    MapScene::setLevel(100);
    OfferButton b = scene.add<OnEventMap>();
    EXPECT_FALSE(b.offer->isUnlocked);
    EXPECT_EQ(b.offer->unlockLevelNumber, 3);
  }
  MapScene scene;
  MapScene::prefs().setInt(std::string(GC::levelNumber) + std::string(GC::events), 3);
  OfferButton b = scene.add<OnEventMap>();
  EXPECT_TRUE(b.offer->isUnlocked);
  EXPECT_EQ(b.offer->unlockedNumber, 1);
}

TEST(OfferRows, AMachineThatPushesAtEveryLevelReskinsItsPriceOfferFromLevel0) {
  MapScene scene;
  MapScene::setCoins(5000);
  OfferButton price = scene.add<JuicePrice>();
  OfferButton machineButton = scene.add<Juicer>([&](Juicer& m) {
    m.upgradedGlassImages = {"glass 0", "glass 1", "glass 2"};
    m.glassCoinsUpgrade = static_cast<JuicePrice*>(price.offer);
  });
  auto& machine = static_cast<Juicer&>(*machineButton.offer);
  EXPECT_EQ(price.picture(), "glass 0");
  EXPECT_EQ(price.offer->upgradeImages, std::vector<std::string>(3, "glass 0"));

  MapScene::buy(machine);
  EXPECT_EQ(price.picture(), "glass 1");
  EXPECT_EQ(machine.upgradedGlass, "glass 1");
  EXPECT_EQ(price.offer->unlockedNumber, 1);  // the price offer keeps its own step
}

}  // namespace
