// The summer restaurant's twelve offers on a small map scene: gates on the event levels completed,
// what both steps cost and change from the defaults, and the plate count a machine step keeps.
// Payments are made the way the map screen makes them: the coins go first, then the offer is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/prefs.h"
#include "restaurants/bakery_asian_summer/summer_upgrades.h"
#include "tests/kitchen/offer_fixture.h"

namespace {

using namespace offer_fixture;
using C = GameConstants;

constexpr const char* kEventProgress = "LevelNumberEventTable";

struct Row {
  const char* name;
  MakeOffer make;
  // With 1, as for the sprinkles, one completed level leaves the offer locked and two open it; the
  // card then names level 3, which is this number plus 2.
  int opensAbove;  // open once more event levels than this are done (-1: always)
  int shown;       // the level the locked card names
  int price1;
  std::string_view valueKey;  // the stored value both steps change ("" for the plates)
  // Step n starts from entry n and ends at entry n + 1, counting from 0: the juice goes from 12 to
  // 18, then from 18 to 25. A row with an empty key leaves these at zero and they are not read.
  std::array<int, 3> values;  // before, after step 1, after step 2
};

// The table is built on the first call and shared by the tests that loop over it. Its keys are
// views, so the strings they point at must outlive it.
const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      {"machines",
       make<Table_SS_IceCreamMachineUpgrade>(),
       -1,
       0,
       1100,
       C::cookingtimeofTable_C_Turkey,
       {8, 6, 3}},
      {"plates", make<Table_SS_IceCreamPlatesUpgrade>(), -1, 0, 1000, "", {}},
      {"ice cream",
       make<Table_SS_IceCreamUpgrades>(),
       -1,
       0,
       1000,
       C::priceOfTable_C_Turkey,
       {10, 15, 21}},
      {"sprinkles",
       make<Table_SS_SprinklesUpgrade>(),
       1,
       3,
       1000,
       C::priceOfTable_C_Broccoli,
       {4, 9, 15}},
      {"chocolate",
       make<Table_SS_ChocolateUpgrade>(),
       6,
       8,
       1000,
       C::priceOfTable_C_Berries,
       {6, 11, 17}},
      {"wafer sticks",
       make<Table_SS_WaferSticksUpgrade>(),
       13,
       15,
       1100,
       C::priceOfTable_C_Potatoes,
       {8, 13, 19}},
      {"juice machine",
       make<Table_SS_JuiceMakerUpgrade>(),
       -1,
       0,
       1200,
       C::makingtimeofTable_C_Soup,
       {8, 6, 3}},
      {"juice", make<Table_SS_JuiceUpgrade>(), -1, 0, 1100, C::priceOfTable_C_Soup, {12, 18, 25}},
      {"slush machine",
       make<Table_SS_SlushMakerUpgrade>(),
       3,
       5,
       1000,
       C::makingtimeofTable_C_Hotdrink,
       {8, 6, 3}},
      {"slush",
       make<Table_SS_SlushUpgrade>(),
       3,
       5,
       1000,
       C::priceOfTable_C_HotDrink,
       {10, 16, 23}},
      {"kebab machine",
       make<Table_SS_FruitKebabMakerUpgrade>(),
       11,
       13,
       1100,
       C::makingtimeofTable_C_FruitCake,
       {8, 6, 3}},
      {"kebab",
       make<Table_SS_FruitKebabUpgrade>(),
       11,
       13,
       1100,
       C::priceOfTable_C_FruitCake,
       {15, 21, 28}},
  };
  return all;
}

TEST(SummerOffers, EachOpensByTheEventLevelsDoneNotByTheMainMap) {
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    // Rows with -1 have no progress count that keeps them shut, so their locked half is skipped
    // and their shown level goes unchecked.
    if (r.opensAbove >= 0) {
      MapScene scene;
      MapScene::setLevel(160);  // the main map's progress opens nothing here
      // Stored before the offer is made, as the checks read the offer straight after with no
      // refresh in between. The scene ends with this block, and the open case builds a fresh one.
      MapScene::prefs().setInt(kEventProgress, r.opensAbove);
      OfferButton b = r.make(scene);
      EXPECT_FALSE(b.offer->isUnlocked);
      EXPECT_EQ(b.offer->unlockLevelNumber, r.shown);
    }
    MapScene scene;
    // One more level than the locked case: 2 for the sprinkles, and 0 for the rows with -1, which
    // must be open with nothing completed.
    MapScene::prefs().setInt(kEventProgress, r.opensAbove + 1);
    OfferButton b = r.make(scene);
    EXPECT_TRUE(b.offer->isUnlocked);
    EXPECT_EQ(b.offer->unlockedNumber, 1);
    EXPECT_EQ(b.offer->priceOfUpgrade, r.price1);
    EXPECT_EQ(b.offer->tableNumber, 101);
  }
}

TEST(SummerOffers, BothStepsCostTheirPricesAndChangeTheStoredValueFromTheDefaults) {
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    MapScene scene;
    // Above 13, the highest threshold in the table, so no row is held back by its gate.
    MapScene::prefs().setInt(kEventProgress, 30);
    // Covers both steps of the dearest row, 1200 + 2800 = 4000, and each row starts again with a
    // full purse.
    MapScene::setCoins(10000);
    OfferButton b = r.make(scene);
    RestaurantOffer& offer = *b.offer;
    for (int step = 0; step < 2; ++step) {
      SCOPED_TRACE(step + 1);
      // The first price differs by row, while the second step costs 2800 throughout.
      EXPECT_EQ(offer.priceOfUpgrade, step == 0 ? r.price1 : 2800);
      if (!r.valueKey.empty()) {
        EXPECT_EQ(offer.advantageFrom, r.values[size_t(step)]);
        EXPECT_EQ(offer.advantageTo, r.values[size_t(step) + 1]);
      }
      // Price and advantages are checked before paying because the purchase moves the offer on;
      // the next pass expects the figures of the following step on the same object.
      MapScene::buy(offer);
      EXPECT_EQ(MapScene::stored(offer.stepKey()), step + 1);
      if (!r.valueKey.empty()) {
        EXPECT_EQ(MapScene::stored(r.valueKey), r.values[size_t(step) + 1]);
      }
    }
    EXPECT_TRUE(offer.isUpgradedComplete);
  }
}

TEST(SummerOffers, BothMachineStepsLengthenTheOverfillToSixteenSeconds) {
  MapScene scene;
  MapScene::setCoins(10000);
  OfferButton b = make<Table_SS_IceCreamMachineUpgrade>()(scene);
  MapScene::buy(*b.offer);
  EXPECT_EQ(MapScene::stored(C::burningtimeofTable_C_Turkey), 11);
  MapScene::buy(*b.offer);
  // The terms are the starting 7 seconds, 4 from the first step and 5 from the second. The check
  // after step one sees 7 + 4 = 11.
  EXPECT_EQ(MapScene::stored(C::burningtimeofTable_C_Turkey), 7 + 4 + 5);
}

// A machine step brings a cup plate with it, but never takes back a plate already bought.
TEST(SummerOffers, AMachineStepRaisesThePlateCountButNeverLowersIt) {
  struct Case {
    int platesHeld;
    int afterStep1;
  };
  // The count after a step is the larger of the plates held and the step number. Holding 0 gives 1
  // then 2, holding 1 stays at 1 then gives 2, and holding 2 stays at 2 through both.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.platesHeld);
    MapScene scene;
    MapScene::setCoins(10000);
    MapScene::prefs().setInt(C::unlockTable_C_Turkey_Plate, c.platesHeld);
    OfferButton b = make<Table_SS_IceCreamMachineUpgrade>()(scene);
    MapScene::buy(*b.offer);
    EXPECT_EQ(MapScene::stored(C::unlockTable_C_Turkey_Plate), c.afterStep1);
    MapScene::buy(*b.offer);
    EXPECT_EQ(MapScene::stored(C::unlockTable_C_Turkey_Plate), 2);
  }
}

TEST(SummerOffers, AMachineStepShowsItsProductPictureOnThePriceCard) {
  MapScene scene;
  MapScene::setCoins(10000);
  OfferButton juice = make<Table_SS_JuiceUpgrade>()(scene);
  // The juice offer has to exist first, because the callback stores a pointer to it in the machine
  // offer. The cast is unchecked and relies on juice having been made as a Table_SS_JuiceUpgrade.
  OfferButton machine = scene.add<Table_SS_JuiceMakerUpgrade>([&](Table_SS_JuiceMakerUpgrade& o) {
    o.table_SS_JuiceUpgrade = static_cast<Table_SS_JuiceUpgrade*>(juice.offer);
    o.upgradedJuiceGlassImages = {"glass 0", "glass 1", "glass 2"};
  });
  // Buying step 1 of the machine picks entry 1 of its pictures, and the change shows on the juice
  // card although the juice itself was not bought.
  MapScene::buy(*machine.offer);
  EXPECT_EQ(juice.picture(), "glass 1");
}

}  // namespace
