// The Asian kitchen's stoves, plates and add-on trays on a small kitchen on virtual time: stove
// routing, the chain's timing, the one-shot tutorial mark, cuttlefish portions, the bin report,
// slot routing and dish names, and the steps the first stove and plates send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table5_plates.h"
#include "restaurants/bakery_asian_summer/table5_stoves.h"
#include "tests/kitchen/kitchen_fixture.h"

using kitchen_fixture::kFrame;
using platform::GameObject;
using C = GameConstants;

namespace {

using RecordingTable = kitchen_fixture::RecordingTable<Table>;

// Builds one object of each part the tests tap and keeps plain pointers to them, while the engine
// owns the objects. Each test gets a new one, so nothing placed on a stove or plate carries over.
// Everything hangs together through the three managers: a tap on a tray makes a copy, and the
// stove or plate manager finds it a place by kind and then by rank.
class Table5Kitchen : public kitchen_fixture::KitchenParts {
 public:
  Table5_StoveManager* stoveManager = nullptr;
  Table5_ItemManager* itemManager = nullptr;
  Table5_PlateManager* plateManager = nullptr;
  Dustbin* bin = nullptr;
  Table5_Rice1* rice = nullptr;
  // The cuttlefish runs on the classes named Chicken: this tray, the pan and the three cuttlefish
  // plates. A change to a Chicken class therefore shows up in the cuttlefish tests.
  Table5_Chicken* cuttlefish = nullptr;
  Table5_Ice* ice = nullptr;
  std::vector<Table5_Rice1Stove*> riceStoves;  // ranks 0, 1
  Table5_ChickenStove* pan = nullptr;
  std::vector<Table5_RicePlate*> ricePlates;       // ranks 0, 1
  std::vector<Table5_ChickenPlate*> cuttlePlates;  // ranks 0, 1, 2
  std::vector<Table5_iceCups*> cups;               // ranks 0, 1
  Table5_Crab* crab = nullptr;
  Table5_Mussels* mussels = nullptr;
  Table5_Shrimps* shrimps = nullptr;
  Table5_Chilli* chilli = nullptr;
  Table5_RedSauce* redSauce = nullptr;
  Table5_RedFlavour* red = nullptr;
  Table5_PurpleFlavour* purple = nullptr;
  Table5_Banana* banana = nullptr;
  Table5_Strabery* strawberry = nullptr;
  Table5_Sushi* sushi = nullptr;  // stands on a holder as a sushi roller would leave it
  ReadyToServeItemHolder* sushiHolder = nullptr;

  // All parts are created between beginBuild and endBuild, and the managers come first because
  // each tray, stove and plate is added to one of them as it is made.
  Table5Kitchen(platform::Engine& engine, Table& table) {
    engine.beginBuild();
    kitchen = &engine.createObject("Kitchen");
    stoveManager = object("StoveManager").addComponent<Table5_StoveManager>();
    itemManager = object("ItemManager").addComponent<Table5_ItemManager>();
    plateManager = object("PlateManager").addComponent<Table5_PlateManager>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    wireLine(table, *stoveManager, *itemManager, *plateManager, *bin);
    rice = addRawTray<Table5_Rice1>(*itemManager, "Rice", -300, 136);
    cuttlefish = addRawTray<Table5_Chicken>(*itemManager, "Cuttlefish", -100, 136);
    ice = addRawTray<Table5_Ice>(*itemManager, "Ice", 100, 136);
    ice->isClickable = false;  // the crusher's template
    // The second rice stove gets 999 where the others get 136, so at the tests' levels it stays
    // locked unless its unlock is stored. Two rice pieces therefore need the stored unlock, and
    // one works without it.
    for (int rank = 0; rank < 2; ++rank)
      riceStoves.push_back(
          addStove<Table5_Rice1Stove>(*stoveManager, "Rice Stove " + std::to_string(rank), rank,
                                      float(-300 + 100 * rank), rank == 0 ? 136 : 999));
    pan = addStove<Table5_ChickenStove>(*stoveManager, "Cuttlefish Pan", 0, 100, 136);
    for (int rank = 0; rank < 2; ++rank)
      ricePlates.push_back(addPlate<Table5_RicePlate>(
          *plateManager, "Rice Plate " + std::to_string(rank), rank, float(-300 + 80 * rank), {}));
    for (int rank = 0; rank < 3; ++rank)
      cuttlePlates.push_back(addPlate<Table5_ChickenPlate>(
          *plateManager, "Cuttlefish Plate " + std::to_string(rank), rank, float(80 * rank), {}));
    for (int rank = 0; rank < 2; ++rank)
      cups.push_back(addPlate<Table5_iceCups>(*plateManager, "Ice Cup " + std::to_string(rank),
                                              rank, float(300 + 80 * rank), {}));
    crab = addAdOnTray<Table5_Crab>(*itemManager, "Crab", -300, 136);
    mussels = addAdOnTray<Table5_Mussels>(*itemManager, "Mussels", -250, 136);
    shrimps = addAdOnTray<Table5_Shrimps>(*itemManager, "Shrimps", -200, 136);
    chilli = addAdOnTray<Table5_Chilli>(*itemManager, "Chilli", -150, 136);
    redSauce = addAdOnTray<Table5_RedSauce>(*itemManager, "RedSauce", -100, 136);
    red = addAdOnTray<Table5_RedFlavour>(*itemManager, "Red", 0, 136);
    purple = addAdOnTray<Table5_PurpleFlavour>(*itemManager, "Purple", 50, 136);
    banana = addAdOnTray<Table5_Banana>(*itemManager, "Banana", 100, 136);
    strawberry = addAdOnTray<Table5_Strabery>(*itemManager, "Strawberry", 150, 136);
    // The syrups and fruits get a further picture list for the cups, named after the tray, so the
    // red tray's list is built from "RedCup".
    for (auto* tray : std::vector<Table5_IceAdOns*>{red, purple, banana, strawberry})
      tray->upgrade1Images = kitchen_fixture::levels(tray->gameObject()->name() + "Cup");
    GameObject& h = object("Sushi Holder", nullptr, {400, 150});
    sushiHolder = h.addComponent<ReadyToServeItemHolder>();
    // The sushi is a child of its holder and also points back to it. Both links matter: a test
    // checks the parent to see that it stayed, and the holder's isFree to see that it left.
    GameObject& s = object("Sushi", sushiHolder->gameObject(), {400, 150});
    s.addComponent<platform::Image>("sushi");
    sushi = s.addComponent<Table5_Sushi>();
    sushi->readyToserveItemHolder = sushiHolder;
    sushi->nameOfItem = std::string(C::table5SushiAdon);
    engine.endBuild();
  }
};

// The shared world supplies the engine, the economy and the recording tutorial. Each test stores
// the unlocks it wants, calls start, and then taps and lets virtual time run.
class Table5KitchenTest : public ::testing::Test, public kitchen_fixture::KitchenWorld {
 protected:
  RecordingTable* table = nullptr;
  std::unique_ptr<Table5Kitchen> k;

  // The level run is built and closed before the kitchen, whose constructor opens a build of its
  // own and needs the finished table. Level 137 is one past the 136 the parts open at, and the
  // rice stove and plate send no tutorial step there, so the other tests run without hints.
  void SetUp() override {
    engine.beginBuild();
    addSingletons();
    economy->levelNumber = 137;
    table = addLevelRun<RecordingTable>();
    engine.endBuild();
    k = std::make_unique<Table5Kitchen>(engine, *table);
  }

  // Store unlocks and upgrades before this call: the three upgrade calls bring the parts to the
  // given level, and the frame after them lets the changes settle before the first tap.
  void start(int level = 137) {
    economy->levelNumber = level;
    k->itemManager->upgradeItems();
    k->stoveManager->upgradeStoves();
    k->plateManager->upgradePlates();
    engine.runFrame();
  }

  // Gives the newest copy made from a tray, since each tap replaces itemClone. A destroyed copy
  // counts as null, and so does one without the component asked for. Tests expecting a copy to
  // vanish run a frame first, so that its removal has taken effect.
  template <class T = CookingItem>
  T* pieceOf(CookingItem* tray) {
    GameObject* copy = tray->itemClone.get();
    return copy && !copy->isDestroyed() ? copy->getComponent<T>() : nullptr;
  }

  // Taps the tray and waits until its piece on `stove` is cooked.
  CookingItem* cookOn(CookingItem* tray, Stove* stove) {
    // The stove is checked right after the tap, before any time passes. The wait stops on the
    // first cooked frame, which leaves the whole burning time ahead for the caller. The cap of
    // 1200 frames makes a piece that never cooks fail the check below instead of looping forever,
    // and the null tests are needed because EXPECT does not end the function.
    tap(tray);
    CookingItem* piece = pieceOf(tray);
    EXPECT_EQ(stove->itemOnStove.get(), piece);
    for (int i = 0; i < 20 * 60 && piece && !piece->isCooked; ++i) engine.runFrame();
    EXPECT_TRUE(piece && piece->isCooked);
    return piece;
  }

  // Crushed ice as the crusher hands it to the plates.
  void iceToCups() {
    // The portion is handed straight to the plate manager, so the cups can be tested without a
    // crusher. One call fills one cup, and filling two takes two calls. The name has to be set
    // here because no tray made this portion.
    GameObject& o = engine.createObject("Crushed Ice");
    auto* portion = o.addComponent<Table5_Ice>();
    portion->nameOfItem = std::string(C::table5Ice);
    portion->priceOfItem = 9;
    k->plateManager->placeCookingItemInPlate(portion);
  }
};

// With the second stove unlocked, three rice taps cover the three outcomes: rank 0, rank 1, then
// no place at all. The empty pan beside them shows that a free stove of another kind is no
// fallback.
TEST_F(Table5KitchenTest, EachRawPieceGoesToAFreeStoveOfItsKindOrVanishes) {
  store(C::unlockTable5Rice1Stove, 1);
  start();
  tap(k->rice);
  EXPECT_EQ(k->riceStoves[0]->itemOnStove.get(), pieceOf(k->rice));
  tap(k->rice);
  EXPECT_EQ(k->riceStoves[1]->itemOnStove.get(), pieceOf(k->rice));
  EXPECT_TRUE(k->pan->isFree);  // rice never goes to the pan
  tap(k->rice);
  engine.runFrame();
  EXPECT_EQ(pieceOf(k->rice), nullptr);
  tap(k->cuttlefish);
  EXPECT_EQ(k->pan->itemOnStove.get(), pieceOf(k->cuttlefish));
}

// The first piece takes stove 0. The second finds its only other stove locked and is destroyed,
// although that stove is empty.
TEST_F(Table5KitchenTest, AStoveNotBoughtTakesNothing) {
  start();
  EXPECT_TRUE(k->riceStoves[1]->isLocked);
  tap(k->rice);
  tap(k->rice);
  engine.runFrame();
  EXPECT_EQ(pieceOf(k->rice), nullptr);
}

struct ChainCase {
  const char* name;
  bool cuttlefish;
  bool instant;
  double cookEnd;  // after the tap: 0.2 s of settling, then the cooking time
  double burnt;    // the cook end, the burning time and the ring's last pop (0.1 s)
};

// Inherits the kitchen and its helpers and adds the case, so each timing row runs on a new kitchen
// with its own clock start.
class Table5ChainTest : public Table5KitchenTest,
                        public ::testing::WithParamInterface<ChainCase> {};

// Each change is checked two frames before and two frames after its due time, counted from the
// tap, so a chain that runs early fails as well as one that runs late.
TEST_P(Table5ChainTest, CooksThenBurnsOnTheStoredTimesWithNoBurnReport) {
  const ChainCase& c = GetParam();
  start();
  if (c.instant) k->stoveManager->activeInstantCooking();
  // The casts give both branches a common type, since two pointers to different derived classes
  // have none that the conditional operator would find.
  CookingItem* tray = c.cuttlefish ? static_cast<CookingItem*>(k->cuttlefish) : k->rice;
  Stove* stove = c.cuttlefish ? static_cast<Stove*>(k->pan) : k->riceStoves[0];
  const double t0 = tap(tray);
  CookingItem* piece = pieceOf(tray);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->gameObject()->parent(), stove->gameObject());  // placed at once, no drop-in
  runUntil(t0 + c.cookEnd - 2 * kFrame);
  EXPECT_FALSE(piece->isCooked);
  runUntil(t0 + c.cookEnd + 2 * kFrame);
  EXPECT_TRUE(piece->isCooked);
  runUntil(t0 + c.burnt - 2 * kFrame);
  EXPECT_FALSE(piece->isBurnt);
  runUntil(t0 + c.burnt + 2 * kFrame);
  EXPECT_TRUE(piece->isBurnt);
  EXPECT_TRUE(table->statuses.empty());  // a burn on these stoves reports nothing

  tap(piece);  // into the bin: reported once, the stove free again
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  EXPECT_TRUE(stove->isFree);
}

INSTANTIATE_TEST_SUITE_P(Table5, Table5ChainTest,
                         ::testing::Values(ChainCase{"Rice", false, false, 8.2, 15.3},
                                           ChainCase{"Cuttlefish", true, false, 10.2, 18.3},
                                           ChainCase{"InstantRice", false, true, 0.2, 7.3}),
                         [](const auto& p) { return std::string(p.param.name); });

// The mark's key is the stove object's name plus a suffix, so the text here must match the name
// given in the kitchen's constructor. It is cleared by the time the first piece is cooked. That
// piece then outlasts 30 s, far beyond the 7.1 s rice takes to burn, while the second one burns
// within 8 s.
TEST_F(Table5KitchenTest, TheStovesMarkSparesOnlyItsNextPiece) {
  const std::string mark = "Rice Stove 0" + std::string(C::playtutorial);
  store(mark, 1);
  start();
  CookingItem* first = cookOn(k->rice, k->riceStoves[0]);
  EXPECT_EQ(platform::prefs().getInt(mark, 0), 0);
  runFor(30);
  EXPECT_TRUE(first->isCooked);
  EXPECT_FALSE(first->isBurnt);
  store(C::unlockTable5RicePlates, 1);
  tap(first);  // onto the rice plate: the stove is free
  ASSERT_TRUE(k->riceStoves[0]->isFree);
  CookingItem* second = cookOn(k->rice, k->riceStoves[0]);
  runFor(8);
  EXPECT_TRUE(second->isBurnt);
}

// The portion count follows the stored pan level and not the stoves standing in the kitchen, which
// has a single pan: level 2 gives three portions, one for each of the three plates.
TEST_F(Table5KitchenTest, OneCookedCuttlefishTapPlatesOnePortionPerBoughtPan) {
  store(C::unlockTable5ChickenStove, 2);
  store(C::unlockTable5CuttleFishPlates, 2);
  start();
  tap(cookOn(k->cuttlefish, k->pan));
  engine.runFrame();
  for (Plate* plate : k->cuttlePlates) EXPECT_TRUE(plate->isMainItemPlaced) << plate->name();
  EXPECT_TRUE(k->pan->isFree);
}

// One free plate is enough for the piece to be divided: of three portions one is plated and two
// are lost. With no free plate the tap leaves the piece whole on the pan, so its price is not
// thrown away.
TEST_F(Table5KitchenTest, PortionsWithNoFreePlateAreDestroyedAndNoPlateLeavesThePieceCooking) {
  store(C::unlockTable5ChickenStove, 2);
  start();  // one cuttlefish plate
  CookingItem* piece = cookOn(k->cuttlefish, k->pan);
  tap(piece);
  engine.runFrame();
  EXPECT_TRUE(k->cuttlePlates[0]->isMainItemPlaced);
  EXPECT_EQ(k->count<Table5_Chicken>(), 2u);  // the tray and the plated portion
  CookingItem* next = cookOn(k->cuttlefish, k->pan);
  tap(next);  // the one plate is full: nothing happens
  EXPECT_EQ(k->pan->itemOnStove.get(), next);
  EXPECT_TRUE(next->isCooked);
}
// The price is a sum of parts: 9 for the rice and 6 for each of four add-ons, 33 in all. The dish
// name likewise depends on the set of add-ons placed.
TEST_F(Table5KitchenTest, ARicePlateNamesAndPricesItsDish) {
  start();
  tap(cookOn(k->rice, k->riceStoves[0]));
  for (AdOns* tray : std::vector<AdOns*>{k->crab, k->mussels, k->shrimps, k->chilli}) tap(tray);
  Plate* plate = k->ricePlates[0];
  EXPECT_EQ(plate->idOfProduct, "T5_A32");
  EXPECT_EQ(plate->priceOfServingItem, 9 + 6 + 6 + 6 + 6);
  EXPECT_TRUE(plate->isAdOn4Added);
}

// The count of 1 after the first tap is the tray itself. Once two plates hold cuttlefish, the
// first sauce fills slot 1 of plate 0 and the second, finding that slot taken, moves on to plate
// 1.
TEST_F(Table5KitchenTest, AddOnsNeedAMainItemAndMoveOnToTheNextFreeSlot) {
  store(C::unlockTable5CuttleFishPlates, 1);
  store(C::unlockTable5ChickenStove, 1);
  start();
  tap(k->redSauce);  // no plate holds cuttlefish yet: the copy goes
  engine.runFrame();
  EXPECT_EQ(k->count<Table5_RedSauce>(), 1u);
  tap(cookOn(k->cuttlefish, k->pan));  // two portions
  tap(k->redSauce);
  tap(k->redSauce);
  EXPECT_TRUE(k->cuttlePlates[0]->isAdOn1Added);
  EXPECT_TRUE(k->cuttlePlates[1]->isAdOn1Added);
  EXPECT_EQ(k->cuttlePlates[1]->idOfProduct, "T5_B2");
}

// Both cups take red, so purple is destroyed, and the flavour name read through the purple tray
// must still be the one last accepted. The single banana goes to the first cup, which is why the
// two cups end with different dish names.
TEST_F(Table5KitchenTest, CupsTakeOneSyrupThenOneFruit) {
  store(C::upgradeTable5IceMaker, 1);  // two cups
  start();
  iceToCups();
  iceToCups();
  tap(k->banana);  // no cup has a syrup: the fruit goes
  engine.runFrame();
  EXPECT_EQ(k->count<Table5_Banana>(), 1u);
  tap(k->red);
  tap(k->red);
  tap(k->purple);  // both cups have their syrup
  engine.runFrame();
  EXPECT_EQ(k->count<Table5_PurpleFlavour>(), 1u);
  EXPECT_EQ(k->purple->flavourName, "red");
  tap(k->banana);
  EXPECT_EQ(k->cups[0]->idOfProduct, "T5_C3");
  EXPECT_EQ(k->cups[1]->idOfProduct, "T5_C1");
}

// A tray's rejected copy is destroyed, but a made sushi has to survive a refusal and keep its
// holder taken. The holder is marked as taken by hand because no roller put the sushi there.
TEST_F(Table5KitchenTest, ASushiNoPlateTakesStaysOnItsHolder) {
  start();
  k->sushiHolder->isFree = false;
  k->plateManager->adAdOn(k->sushi);  // no rice on any plate
  engine.runFrame();
  ASSERT_EQ(k->count<Table5_Sushi>(), 1u);
  EXPECT_EQ(k->sushi->gameObject()->parent(), k->sushiHolder->gameObject());
  EXPECT_FALSE(k->sushiHolder->isFree);
  tap(cookOn(k->rice, k->riceStoves[0]));
  k->plateManager->adAdOn(k->sushi);  // now it goes, and frees its holder
  EXPECT_TRUE(k->ricePlates[0]->isAdOn4Added);
  EXPECT_TRUE(k->sushiHolder->isFree);
  EXPECT_EQ(k->ricePlates[0]->idOfProduct, "T5_A5");
}

// The flag is the stored mark of the rice tray's own hint. It is part of the case because the
// first stove looks at it on level 136 and the plate does not.
struct StepCase {
  int level;
  int riceClickFlag;
  std::vector<std::string> sent;  // by the first rice stove and plate, for one rice cooked
};

class Table5StepTest : public Table5KitchenTest, public ::testing::WithParamInterface<StepCase> {};

// One rice piece passes the first stove and then the first plate, so at most two steps are sent.
// The whole list is compared, which also catches a step sent twice.
TEST_P(Table5StepTest, FirstStoveAndPlateSendTheRiceStepOfTheLevel) {
  const StepCase& c = GetParam();
  store(C::table5RiceClickToturial, c.riceClickFlag);
  start(c.level);
  tap(cookOn(k->rice, k->riceStoves[0]));
  EXPECT_EQ(tutorial->sent, c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Table5, Table5StepTest,
    ::testing::Values(StepCase{136, 1, {"T5_A1", "T5_A1"}},
                      // Before the tray's hint the stove waits; the plate does not.
                      StepCase{136, 0, {"T5_A1"}}, StepCase{144, 0, {"T5_A5", "T5_A5"}},
                      StepCase{154, 0, {"T5_A6", "T5_A6"}}, StepCase{137, 1, {}}),
    [](const auto& p) {
      // The name joins level and flag because level 136 appears twice and test names must be
      // unique within a suite.
      return "Level" + std::to_string(p.param.level) + "Flag" +
             std::to_string(p.param.riceClickFlag);
    });

// The level is changed without a second start, so the cup keeps its ice and the syrup still has a
// place to go. The silence on 143 then comes from the level alone.
TEST_F(Table5KitchenTest, OnlyTheCupsStepLevelsSendFromTheFirstCup) {
  start(142);
  iceToCups();
  EXPECT_EQ(tutorial->sent, std::vector<std::string>{"T5_C2"});
  tutorial->sent.clear();
  economy->levelNumber = 143;
  tap(k->red);
  EXPECT_TRUE(tutorial->sent.empty());
}

}  // namespace
