// The seafood restaurant's crab and octopus line: the pot and the octopus stoves, the trays and
// add-ons, the plates and their manager, and the order pictures, on a small kitchen scene on
// virtual time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/rescue_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table3_items.h"
#include "restaurants/mexican_seafood/table3_level.h"
#include "restaurants/mexican_seafood/table3_plates.h"
#include "restaurants/mexican_seafood/table3_stoves.h"
#include "tests/kitchen/kitchen_fixture.h"
#include "tests/restaurants/mexican_seafood/table3_world.h"

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using kitchen_fixture::levels;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Ref;

namespace {

// Drives one small kitchen on virtual time, from raw tray to served plate. A tap on a tray makes a
// piece that takes a free stove of its kind, lands, cooks and may burn; a tap on the cooked piece
// moves it to a plate, where add-ons change its dish and price. Table3Line builds and wires that
// kitchen, and Table3LineTest adds helpers that cook a piece at once or count what lies where.
// Stored values and the played level are set before start(), which applies them, while changes to
// single locks that must outlast it come after.
constexpr int kFirstLevel = 56;
// A played level past the crab tutorial, where crabs burn and the octopus shows.
constexpr int kLaterLevel = 58;
// A played level where every add-on shows.
constexpr int kAllAddOns = 80;
// A piece lands on its stove after the drop-in (0.3 s) and the settle (0.2 s).
constexpr double kLanding = 0.5;

// Restaurant 3's crab and octopus line, wired as the "Table 3" builder wires it.
class Table3Line : public kitchen_fixture::KitchenParts {
 public:
  Engine& engine;
  Table* table;
  Table3_StoveManager* stoveManager = nullptr;
  Table3_ItemManager* itemManager = nullptr;
  Table3_PlateManager* plateManager = nullptr;
  Dustbin* bin = nullptr;
  Table3_OrderImagesHandler* orderImages = nullptr;

  Table3_Crab* crab = nullptr;
  Table3_Octopus* octopus = nullptr;
  Table3_Crab_LemonSauce* lemonSauce = nullptr;
  Table3_Crab_GarlicSauce* garlicSauce = nullptr;
  Table3_Octopus_Salad* salad = nullptr;
  Table3_Octopus_Potato* potato = nullptr;
  Table3_Octopus_Lemon* lemon = nullptr;
  Table3_CrabStove* pot = nullptr;
  std::vector<Table3_OctopusStove*> octopusStoves;  // ranks 0 to 2
  std::vector<Table3_CrabPlate*> crabPlates;        // ranks 0 to 2
  std::vector<Table3_OctopusPlate*> octopusPlates;  // ranks 0 to 2

  // The whole scene is made between beginBuild() and endBuild(). The managers come first because
  // the tray, stove and plate helpers each take the manager their part belongs to.
  Table3Line(Engine& e, Table* t) : engine(e), table(t) {
    engine.beginBuild();
    kitchen = &engine.createObject("Kitchen");
    stoveManager = object("StoveManager").addComponent<Table3_StoveManager>();
    itemManager = object("ItemManager").addComponent<Table3_ItemManager>();
    plateManager = object("PlateManager").addComponent<Table3_PlateManager>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    wireLine(*table, *stoveManager, *itemManager, *plateManager, *bin);

    // The last argument is the level a tray shows from, so crab and lemon sauce need 56 and 63.
    // The add-on and octopus levels return in SenderTest, where the same numbers choose the
    // tutorial step; a change here has to be made there too.
    crab = addRawTray<Table3_Crab>(*itemManager, "Crab", -300, kFirstLevel);
    octopus = addRawTray<Table3_Octopus>(*itemManager, "Octopus", -200, 58);
    lemonSauce = addAdOnTray<Table3_Crab_LemonSauce>(*itemManager, "Lemon Sauce", -100, 63);
    garlicSauce = addAdOnTray<Table3_Crab_GarlicSauce>(*itemManager, "Garlic", 0, 70);
    salad = addAdOnTray<Table3_Octopus_Salad>(*itemManager, "Salad", 100, 58);
    potato = addAdOnTray<Table3_Octopus_Potato>(*itemManager, "Potato", 200, 68);
    lemon = addAdOnTray<Table3_Octopus_Lemon>(*itemManager, "Lemon", 300, 78);

    pot = addStove<Table3_CrabStove>(*stoveManager, "Crab Pot", 0, -300, kFirstLevel);
    pot->isFree = true;
    // The crab lies in this separate object and not directly under the pot, so whatever the pot
    // clears or potContent() counts is food alone and not the pot's other children.
    pot->parentOfITem = &object("Content", pot->gameObject(), {-300, 20});
    for (int r = 0; r < 3; ++r) {
      auto* stove = addStove<Table3_OctopusStove>(
          *stoveManager, "Octopus Stove " + std::to_string(r), r, float(-100 + 100 * r), 58);
      // Just rank 0 starts free. With no stoves bought, a second octopus therefore finds nowhere
      // to go, which EachPieceFindsAStoveOfItsKindOrIsDestroyed relies on.
      stove->isFree = r == 0;
      octopusStoves.push_back(stove);
    }
    // Ranks are pushed in order, so an index into either vector is also the plate's rank. Crab
    // plates stand at x -300, -240 and -180, octopus plates at 100, 160 and 220.
    for (int r = 0; r < 3; ++r) {
      crabPlates.push_back(addPlate<Table3_CrabPlate>(
          *plateManager, "Crab Plate " + std::to_string(r), r, float(-300 + 60 * r), {0, -390}));
      octopusPlates.push_back(addPlate<Table3_OctopusPlate>(
          *plateManager, "Octopus Plate " + std::to_string(r), r, float(100 + 60 * r), {0, -390}));
    }
    buildOrderImages();
    engine.endBuild();
  }

 private:
  // Gives every picture list a common filler first, then overwrites the ones a test looks at with
  // names of their own. A handler that read the wrong list would then show "order" where
  // "iceCreamOrder" is expected.
  void buildOrderImages() {
    orderImages = object("OrderImages").addComponent<Table3_OrderImagesHandler>();
    auto& o = *orderImages;
    for (auto* list :
         {&o.table3LemonSauceSprite, &o.table3CrabSprite, &o.table3GarlicSauceSprite,
          &o.table3BiscuitsSprite, &o.table3IceCreamSprite, &o.table3BerrySprite,
          &o.table3IceCreamCreamSprite, &o.table3OctopusSaladSprite, &o.table3OctopusPotatoSprite,
          &o.table3OctopusSprite, &o.table3OctopusLemonSprite, &o.table3SkewerSprite,
          &o.table3SkewerTomatoSprite, &o.table3SkewerOnionSprite, &o.table3SkewerCucumberSprite,
          &o.table3juiceSprite})
      *list = levels("order");
    o.table3CrabSprite = levels("crabOrder");
    o.table3IceCreamSprite = levels("iceCreamOrder");
    // A single name and not a list: the plate's order picture has no upgrade levels, so it loads
    // the same whatever is stored.
    o.table3CrabPlateSprite = "crabPlateOrder";
    table->orderImagesHandler = orderImages;
  }
};

class Table3LineTest : public Table3World<Table3Line> {
 protected:
  // Level 58 is the default for tests that set none: crabs can burn there, and the octopus and its
  // salad already show. A test that needs another level writes economy->levelNumber before
  // start().
  Table3LineTest() : Table3World(kLaterLevel) {}

  template <class T = CookingItem>
  static T* pieceOf(CookingItem* tray) {
    // itemClone follows the piece made by the latest tap and reads as null once that piece is
    // destroyed. A null result after a tap thus means that nothing took the piece. Fetch the
    // pointer before tapping the same tray again, or the earlier piece can no longer be reached
    // from here.
    GameObject* copy = tray->itemClone.get();
    return copy ? copy->getComponent<T>() : nullptr;
  }

  // A crab cooked in the pot under the instant-cook booster.
  CookingItem* cookedCrab() {
    // The booster goes on before the tap, so the crab is cooked one frame after it lands, about
    // 0.5 s, where the default is 8.5 s. Burning keeps its usual delay after that.
    k->stoveManager->activeInstantCooking();
    tap(k->crab);
    auto* piece = pieceOf(k->crab);
    runFor(kLanding + kFrame);
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The test
    // of the pointer comes first so that a refused piece fails the check without being
    // dereferenced.
    EXPECT_TRUE(piece && piece->isCooked);
    return piece;
  }

  // Runs the same steps as cookedCrab(), and needs a free octopus stove. With one stove open, the
  // previous octopus must be tapped onto its plate before this is called again.
  CookingItem* cookedOctopus() {
    k->stoveManager->activeInstantCooking();
    tap(k->octopus);
    auto* piece = pieceOf(k->octopus);
    runFor(kLanding + kFrame);
    EXPECT_TRUE(piece && piece->isCooked);
    return piece;
  }

  // The crabs lying on crab plates, and each plate's price.
  std::vector<int> crabPlatePrices() const {
    // Empty plates add no entry, so comparing the result with one vector checks both how many
    // crabs were plated and what each costs.
    std::vector<int> prices;
    for (Table3_CrabPlate* plate : k->crabPlates)
      if (plate->isMainItemPlaced) prices.push_back(plate->priceOfServingItem);
    return prices;
  }

  // Children already marked as destroyed are skipped, so the count does not depend on when they
  // leave the child list.
  size_t potContent() const {
    size_t n = 0;
    GameObject* content = k->pot->parentOfITem.get();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (!content->child(i)->isDestroyed()) ++n;
    return n;
  }
};

// ---------------------------------------------------------------- stoves

struct TimesCase {
  const char* name;
  bool octopus;
  // Both times run from the tap and so include the 0.5 s landing. The gap between them is how long
  // cooked food lasts: 17.6 - 8.5 = 9.1 s for a crab and 17.6 - 10.5 = 7.1 s for an octopus.
  double cookEnd;  // after the tap, default times
  double burnt;
};

class StoveTimesTest : public Table3LineTest, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(StoveTimesTest, CooksThenBurnsOnTheDefaultTimes) {
  const TimesCase& c = GetParam();
  start();
  // The two trays are sibling types with no common pointer type of their own, so one side is cast
  // to the base and the other converts to it. The stoves below need the same.
  CookingItem* tray = c.octopus ? static_cast<CookingItem*>(k->octopus) : k->crab;
  Stove* stove = c.octopus ? static_cast<Stove*>(k->octopusStoves[0]) : k->pot;
  const double t0 = tap(tray);
  CookingItem* piece = pieceOf(tray);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(stove->itemOnStove.get(), piece);
  runUntil(t0 + kLanding);
  // The pot's content lies in the pot; an octopus lies on its stove, the ring in front of it.
  EXPECT_EQ(piece->gameObject()->parent(),
            c.octopus ? stove->gameObject() : k->pot->parentOfITem.get());
  // Each change is bracketed by one frame on either side. For the pot that is not cooked just
  // before 8.5 s and cooked just after, which fixes the moment without depending on where a frame
  // falls.
  runUntil(t0 + c.cookEnd - kFrame);
  EXPECT_FALSE(piece->isCooked);
  runUntil(t0 + c.cookEnd + kFrame);
  EXPECT_TRUE(piece->isCooked);
  runUntil(t0 + c.burnt - kFrame);
  EXPECT_FALSE(piece->isBurnt);
  runUntil(t0 + c.burnt + kFrame);
  EXPECT_TRUE(piece->isBurnt);
  EXPECT_EQ(imageOf(piece->gameObject()->firstChild())->sprite(),
            std::string(c.octopus ? "Octopus" : "Crab") + "0Burnt");
  // Comparing the whole list also proves that the burn is reported once and that cooking itself
  // reports nothing.
  EXPECT_EQ(table->statuses, std::vector<int>{economy->burnStatusNumber});
}

INSTANTIATE_TEST_SUITE_P(Table3, StoveTimesTest,
                         ::testing::Values(TimesCase{"CrabPot", false, 8.5, 17.6},
                                           TimesCase{"OctopusStove", true, 10.5, 17.6}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Table3LineTest, CrabsOfTheFirstLevelNeverBurn) {
  economy->levelNumber = kFirstLevel;
  start();
  tap(k->crab);
  CookingItem* piece = pieceOf(k->crab);
  // Two minutes is far beyond the 17.6 s at which a crab burns on later levels, so a burn that was
  // merely late would show up as well.
  runFor(120);
  EXPECT_TRUE(piece->isCooked);
  EXPECT_FALSE(piece->isBurnt);
  EXPECT_TRUE(table->statuses.empty());
}

TEST_F(Table3LineTest, OctopusStoveMarkSparesOneBurnAndIsCleared) {
  // The key starts with the stove's object name, which the Table3Line constructor composes from
  // "Octopus Stove " and the rank. Renaming the object there would leave this mark unread.
  const std::string mark = "Octopus Stove 0" + std::string(GameConstants::playtutorial);
  store(mark, 1);
  start();
  CookingItem* first = cookedOctopus();
  runFor(30);
  EXPECT_FALSE(first->isBurnt);
  // The default of -1 tells a mark that was cleared to 0 from one that is missing altogether.
  EXPECT_EQ(platform::prefs().getInt(mark, -1), 0);
  tap(first);  // onto its plate
  CookingItem* second = cookedOctopus();
  // An octopus burns 7.1 s after it is cooked, so 7.2 s is just enough. The second piece burns
  // because the first one used up the mark.
  runFor(7.2);
  EXPECT_TRUE(second->isBurnt);
}

TEST_F(Table3LineTest, EachPieceFindsAStoveOfItsKindOrIsDestroyed) {
  start();
  tap(k->crab);
  CookingItem* crab = pieceOf(k->crab);
  // Checked straight after the tap, before the landing time has passed: a stove is taken as soon
  // as the piece is made, so two quick taps cannot claim the same one.
  EXPECT_EQ(crab->occupiesStove.get(), k->pot);
  tap(k->octopus);
  EXPECT_EQ(pieceOf(k->octopus)->occupiesStove.get(), k->octopusStoves[0]);
  // The pot is busy and the octopus stoves take no crab; the locked stoves take no octopus.
  tap(k->crab);
  EXPECT_EQ(pieceOf(k->crab), nullptr);
  tap(k->octopus);
  EXPECT_EQ(pieceOf(k->octopus), nullptr);
  EXPECT_EQ(k->pot->itemOnStove.get(), crab);
}

struct UnlockCase {
  const char* name;
  // Goes into the stored prefs and not into economy->levelNumber; this is the value the bought
  // counts are gated on. A count is on top of rank 0, so 1 bought opens ranks 0 and 1.
  int storedLevelNumber;
  int boughtStoves;
  int boughtPlates;
  std::vector<bool> stovesOpen;  // ranks 0 to 2
  std::vector<bool> platesOpen;
};

class UnlockTest : public Table3LineTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, BoughtCountsOpenStovesAndPlatesPastTheirLevels) {
  const UnlockCase& c = GetParam();
  store(GameConstants::levelNumber, c.storedLevelNumber);
  store(GameConstants::unlockTable3OctopusStoves, c.boughtStoves);
  store(GameConstants::unlockTable3OctopusPlates, c.boughtPlates);
  // All plates are shut first, so an open one can only have been opened during start(). At stored
  // level 41 even rank 0 stays shut, while at 42 with two bought all three open.
  for (Table3_OctopusPlate* plate : k->octopusPlates) plate->isLocked = true;
  start();
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(!k->octopusStoves[r]->isLocked, c.stovesOpen[r]) << "stove " << r;
    EXPECT_EQ(!k->octopusPlates[r]->isLocked, c.platesOpen[r]) << "plate " << r;
  }
  // Holds in every case, including level 41 where this plate is still locked, so naming a plate
  // does not depend on opening it.
  EXPECT_EQ(k->octopusPlates[0]->nameOfItem, "table3OctopusPlate");
}

INSTANTIATE_TEST_SUITE_P(
    Table3, UnlockTest,
    ::testing::Values(
        UnlockCase{"FirstLevelKeepsTheScene", 56, 2, 0, {true, false, false}, {true, false, false}},
        UnlockCase{"TwoStovesBought", 57, 1, 0, {true, true, false}, {true, false, false}},
        UnlockCase{"PlatesWaitForLevel42", 41, 0, 2, {true, false, false}, {false, false, false}},
        UnlockCase{"PlatesOpenAtLevel42", 42, 0, 2, {true, false, false}, {true, true, true}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- the pot's yield

struct YieldCase {
  const char* name;
  int potLevel;  // stored "UNLOCK_TABLE_3_EMPANADA_FRYER_"
  int plates;    // crab plates in use
  // The smaller of the free plates and the pot's level plus one, with the level held between 0 and
  // 2. Level 2 with two plates gives 2, level 9 counts as 2 and gives 3, and level -4 counts as 0
  // and gives 1.
  size_t plated;
};

class PotYieldTest : public Table3LineTest, public ::testing::WithParamInterface<YieldCase> {};

TEST_P(PotYieldTest, ACookedPotFillsTheFreePlatesAndLosesNoCrab) {
  const YieldCase& c = GetParam();
  store(GameConstants::unlockTable3CrabStove, c.potLevel);
  store(GameConstants::unlockTable3CrabPlates, 2);
  start();
  // Has to follow start(), which opens crab plates by the bought count stored above. Ranks from
  // c.plates upwards are shut, so with 2 plates just rank 2 is closed.
  for (int r = c.plates; r < 3; ++r) k->crabPlates[r]->isLocked = true;
  CookingItem* crab = cookedCrab();
  tap(crab);
  runFor(0.05);
  EXPECT_EQ(crabPlatePrices(), std::vector<int>(c.plated, 8));  // each priced as one crab
  for (size_t r = 0; r < c.plated; ++r) EXPECT_EQ(k->crabPlates[r]->idOfProduct, "T3_A1");
  if (c.plated == 0) {
    // Nothing took it: the crab stays in the pot and cooks on towards burning.
    EXPECT_EQ(k->pot->itemOnStove.get(), crab);
    EXPECT_EQ(potContent(), 1u);
    // A cooked crab burns after 9.1 s, so 9.2 s shows that the failed tap neither stopped nor
    // restarted its burning.
    runFor(9.2);
    EXPECT_TRUE(crab->isBurnt);
  } else {
    EXPECT_TRUE(k->pot->isFree);
    EXPECT_EQ(potContent(), 0u);
    // The tapped crab itself moves to the lowest plate, and the pot's clear must not take it along
    // with what is left behind.
    EXPECT_EQ(crab->gameObject()->parent(), k->crabPlates[0]->parentOfItems.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Table3, PotYieldTest,
                         ::testing::Values(YieldCase{"Level2ThreePlates", 2, 3, 3},
                                           YieldCase{"Level2TwoPlates", 2, 2, 2},
                                           YieldCase{"Level0", 0, 3, 1},
                                           YieldCase{"NoPlateFree", 2, 0, 0},
                                           YieldCase{"TamperedLevelHeldToTwo", 9, 3, 3},
                                           YieldCase{"NegativeLevelYieldsOne", -4, 3, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Table3LineTest, BurntCrabReachesTheBinAndCountsThere) {
  start();
  tap(k->crab);
  CookingItem* crab = pieceOf(k->crab);
  runFor(17.7);
  ASSERT_TRUE(crab->isBurnt);
  // Drops the burn status already recorded, so that the next comparison sees the bin's alone.
  table->statuses.clear();
  // Taken before the tap because the bin destroys the object later on. The Ref then reads as
  // empty, whereas the raw crab pointer would dangle.
  Ref<GameObject> object(crab->gameObject());
  tap(crab);
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  runFor(0.1);  // past the pot's clear
  ASSERT_TRUE(object);
  // The pot's content lies at x -300 and the bin at 900, so a larger x means the crab is flying
  // and that clearing the pot did not destroy it.
  EXPECT_GT(object->position().x, -300);  // on its way
  runFor(0.3);
  EXPECT_FALSE(object);  // the bin took it
  EXPECT_TRUE(k->pot->isFree);
}

TEST_F(Table3LineTest, PotClearTakesWhatStillLiesInThePot) {
  start();
  CookingItem* crab = cookedCrab();
  engine.beginBuild();
  // Stands in for anything left lying in the pot. It is no crab and has no components, so it can
  // only vanish because the pot empties its whole content object.
  Ref<GameObject> strayRef(&engine.createObject("Shell", k->pot->parentOfITem.get()));
  engine.endBuild();
  tap(crab);
  runFor(0.05);
  EXPECT_FALSE(strayRef);
  EXPECT_TRUE(k->crabPlates[0]->isMainItemPlaced);
}

// ---------------------------------------------------------------- plates and add-ons

TEST_F(Table3LineTest, AddOnsFillTheirSlotsAndNameTheDish) {
  economy->levelNumber = kAllAddOns;
  start();
  tap(cookedCrab());
  tap(k->lemonSauce);
  EXPECT_EQ(k->crabPlates[0]->idOfProduct, "T3_A2");
  tap(k->garlicSauce);
  Table3_CrabPlate* plate = k->crabPlates[0];
  EXPECT_EQ(plate->idOfProduct, "T3_A4");
  // The plate's own name comes first, then the crab, then the add-ons. The price sums the same
  // parts without the plate: 8 for the crab, 5 for lemon sauce and 6 for garlic make 19.
  EXPECT_EQ(plate->orderNames,
            (std::vector<std::string>{"table3CrabPlate", "TABLE3_CRAB", "table3LemonSauce",
                                      "table3Crab_GarlicSauce"}));
  EXPECT_EQ(plate->priceOfServingItem, 8 + 5 + 6);
  // The lemon sauce lies under the crab, the garlic sauce over it.
  GameObject* items = plate->parentOfItems.get();
  // Child order is drawing order: the first child is drawn first and ends up at the back, the last
  // one on top.
  EXPECT_NE(items->child(0)->getComponent<Table3_Crab_LemonSauce>(), nullptr);
  EXPECT_NE(items->child(items->childCount() - 1)->getComponent<Table3_Crab_GarlicSauce>(),
            nullptr);
  EXPECT_EQ(imageOf(items->child(0))->sprite(), "Lemon SauceOnPlate0");

  tap(cookedOctopus());
  tap(k->potato);
  EXPECT_EQ(k->octopusPlates[0]->idOfProduct, "T3_B2");
}

TEST_F(Table3LineTest, AnAddOnNoPlateTakesIsDestroyed) {
  economy->levelNumber = kAllAddOns;
  start();
  // Counted before any tap and with inactive objects included, so the trays' own components cancel
  // out and only pieces made by the taps change the number.
  const size_t before = k->kitchen->getComponentsInChildren<Table3_AdOns>(true).size();
  auto adOnsNow = [&] {
    // A destroyed object can stay in the tree until the frame ends, so one frame runs before
    // counting.
    engine.runFrame();
    return k->kitchen->getComponentsInChildren<Table3_AdOns>(true).size();
  };
  tap(k->garlicSauce);  // no crab plated yet
  EXPECT_EQ(adOnsNow(), before);
  tap(cookedOctopus());
  tap(k->salad);
  EXPECT_EQ(k->octopusPlates[0]->idOfProduct, "T3_B1");
  tap(k->lemon);  // the octopus plate takes one side only
  // One more than at the start is the salad on the plate; the lemon made after it is gone.
  EXPECT_EQ(adOnsNow(), before + 1);
  EXPECT_EQ(k->octopusPlates[0]->idOfProduct, "T3_B1");
}

TEST_F(Table3LineTest, SecondUnwantedTapThrowsThePlateAway) {
  start();
  tap(cookedCrab());
  Table3_CrabPlate* plate = k->crabPlates[0];
  tap(plate);  // nobody waits for it
  EXPECT_TRUE(table->statuses.empty());
  tap(plate);
  // The status arrives with the second tap, while the plate is checked half a second later, once
  // its food has had time to travel to the bin.
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  runFor(0.5);
  EXPECT_FALSE(plate->isMainItemPlaced);
}

// ---------------------------------------------------------------- tutorial senders

struct SenderCase {
  int level;
  bool octopus;
  // Cook end, then plating. The plate manager sends by the level alone, whichever piece is
  // plated first: the tutorial script ignores a step whose level it is not.
  std::vector<std::string> sent;
};

class SenderTest : public Table3LineTest, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(SenderTest, CookEndAndFirstPlatingSendTheLevelsStep) {
  const SenderCase& c = GetParam();
  economy->levelNumber = c.level;
  // With both hints marked as shown, the plate manager may send as well. That is why most cases
  // expect a step twice, once at the end of cooking and once at the first plating.
  store(GameConstants::table3CrabClickToturial, 1);
  store(GameConstants::table3OctopusClickToturial, 1);
  start();
  tap(c.octopus ? cookedOctopus() : cookedCrab());
  EXPECT_EQ(tutorial->sent, c.sent);
}

// The last case separates the two senders: at level 63 the octopus stove has no step of its own,
// so the single "T3_A2" comes from the plate manager, which looks at the level and not at the
// piece. Level 57 has no step, so nothing is sent.
INSTANTIATE_TEST_SUITE_P(Table3, SenderTest,
                         ::testing::Values(SenderCase{56, false, {"T3_A1", "T3_A1"}},
                                           SenderCase{63, false, {"T3_A2", "T3_A2"}},
                                           SenderCase{70, false, {"T3_A3", "T3_A3"}},
                                           SenderCase{57, false, {}},
                                           SenderCase{58, true, {"T3_B1", "T3_B1"}},
                                           SenderCase{68, true, {"T3_B2", "T3_B2"}},
                                           SenderCase{78, true, {"T3_B3", "T3_B3"}},
                                           SenderCase{63, true, {"T3_A2"}}));

TEST_F(Table3LineTest, CrabStepWaitsForItsFirstHint) {
  // Same level and piece as the first SenderTest case, but without the stored mark, which turns
  // two sent steps into one.
  economy->levelNumber = kFirstLevel;
  start();
  tap(cookedCrab());
  // The pot sends on every cook end; the plate manager only once the crab hint was shown.
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T3_A1"});
}

// ---------------------------------------------------------------- trays and order pictures

TEST_F(Table3LineTest, TraysReadTheirLevelsPricesAndGates) {
  store(GameConstants::UpgradeTable3_Crab, 2);
  store(GameConstants::priceOfTable3_Crab, 13);
  economy->levelNumber = kFirstLevel;
  start();
  EXPECT_EQ(imageOf(k->crab)->sprite(), "CrabTray2");
  EXPECT_EQ(k->crab->priceOfItem, 13);
  // Index 1 holds the cooked picture, taken from the set for the stored upgrade level 2.
  EXPECT_EQ(k->crab->imagesTransforamtion[1], "Crab2Cooked");
  EXPECT_TRUE(k->crab->gameObject()->activeSelf());
  EXPECT_FALSE(k->octopus->gameObject()->activeSelf());  // from 58 on
  EXPECT_FALSE(k->salad->gameObject()->activeSelf());
  // The salad tray is hidden at level 56 and still has its price, so prices are loaded for trays
  // that do not show yet.
  EXPECT_EQ(k->salad->priceOfItem, 12);
}

TEST_F(Table3LineTest, TamperedLevelsKeepTheirPicturesAndTheRestLoads) {
  // Level 7 has no pictures, while the ice cream level stored next to it is valid. The pair shows
  // that one unusable level leaves its own entry as it was and does not stop the later ones from
  // loading.
  store(GameConstants::UpgradeTable3_Crab, 7);
  store(GameConstants::upgradeTable3IceCreamMaker, 1);
  start();
  // A tray with no pictures for its level keeps the ones it had.
  EXPECT_EQ(imageOf(k->crab)->sprite(), "CrabTray0");
  EXPECT_EQ(k->crab->imagesTransforamtion.size(), 0u);
  k->orderImages->LoadOrderImages();
  EXPECT_EQ(book->table3CrabSprite, "TABLE3_CRAB");
  EXPECT_EQ(book->table3IceCreamSprite, "iceCreamOrder1");
  EXPECT_EQ(book->table3CrabPlateSprite, "crabPlateOrder");
}

}  // namespace
