// Plates, serving scripts, the plate manager's routing and the ticket's curve flight, driven on a
// small kitchen scene on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/plate_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Vec3;

namespace {

// ---------------------------------------------------------------- the restaurant side, as fakes

// The level run, without its level start; records the side-target reports.
class FakeTable : public Table {
 public:
  // Reports are kept in the order they arrive, so a test can check both that the bin was reported
  // and that it was reported only once.
  std::vector<int> statuses;
  void start() override {}
  void setSideTargetStatus(int number) override { statuses.push_back(number); }
};

// The level's tutorial; records the steps sent to it.
class FakeTutorial : public Tutorial {
 public:
  std::vector<std::string> steps;
  void awake() override {}
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
};

// Restaurant 1's plate base as a restaurant writes it: the recipe lookup, the main-item placing,
// the serve test and the double tap.
class TestPlate : public Plate {
 public:
  Ref<PlateManager> plateManager;
  std::string ownId;
  std::string unlockKey;
  int serveCalls = 0;

  // The lookup takes the whole orderNames list, the plate's own name included, and needs
  // ProductsGame::instance, which is why SetUp() puts a ProductsGame in the scene.
  void findId() override { idOfProduct = ProductsGame::instance->findIdsOfTable1(orderNames); }
  // The call is counted before the main-item test, so serveCalls also grows for an empty plate.
  // Tests that look for a dish being offered must check the customers or doubleTap, not this
  // counter.
  void serveOrder() override {
    ++serveCalls;
    if (isMainItemPlaced && plateManager) plateManager->clickedOnPlate(this);
  }
  // The plate's own name goes into orderNames ahead of the steak or ribs, because the recipe lists
  // begin with the plate. The scale is set after the new parent, so it is 1 within the item
  // container, while the holder's own scale still applies on top.
  void placeMainItemInPlate(Ref<KitchenPiece> item) override {
    GameObject* piece = item->gameObject();
    orderNames.push_back(nameOfItem);
    isMainItemPlaced = true;
    piece->setPosition(positionOfItems->position());
    piece->setParent(parentOfItems.get());
    piece->setLocalScale(1);
    scalePlate(item);
  }
  // The first unwanted tap only raises the counter to 1 and opens the window. A second one before
  // the window closes makes it 2, which stops further taps, sends the plate to the bin and reports
  // it. Each call restarts the window, but only on an active plate.
  void increaseDoubleTapCounter() override {
    ++doubleTap;
    if (doubleTap > 1) {
      gameObject()->getComponent<Image>()->setRaycastTarget(false);
      plateManager->trashItem(this);
      plateManager->itemIsInBin(GameEconomy::instance->binStatusNumber);
    }
    stopDoubleTapCoroutine();
    if (gameObject()->activeInHierarchy()) startDoubleTapCoroutine();
  }
  // A plate opens when the saved count reaches its rank: with 1 saved, ranks 0 and 1 open and rank
  // 2 stays locked. A key that was never saved reads as 0, so rank 0 opens anyway. Nothing here
  // locks a plate again.
  void upgradeItems() override {
    if (platform::prefs().getInt(unlockKey, 0) >= unlockedNumber) isLocked = false;
    nameOfItem = ownId;
  }
};
// These classes add nothing to their bases. They exist as separate types because SetUp() registers
// each one as a kind of its own, and the plate manager has to tell a steak plate from a ribs
// plate.
class TestSteakPlate : public TestPlate {};
class TestRibsPlate : public TestPlate {};

class TestSteak : public CookingItem {};
class TestRibs : public CookingItem {};
class TestLettuce : public AdOns {};
class TestBrownSauce : public AdOns {};
class TestCorn : public AdOns {};
class TestRedSauce : public AdOns {};

struct FakeTickets : services::TicketManager {
  int particles = 0;
  void PlayDesTicketParticle() override { ++particles; }
  void DisplayCollectedtickets() override {}
};
struct FakeEvents : services::EventsManager {
  // Counts one notice per flight. The curve tests see it rise as soon as addwalker() returns, not
  // when the icon lands.
  int gemNotices = 0;
  void GemsAnimCompleted() override { ++gemNotices; }
};

// ---------------------------------------------------------------- the scene

class PlatesTest : public ::testing::Test {
 protected:
  // The kinds and the two service managers are registered globally and point into this fixture, so
  // whatever is added here has to be taken out again in TearDown(). A kind registered here but
  // missing there would stay behind for the next test.
  void SetUp() override {
    KitchenKinds::add<TestPlate>(KitchenKinds::Table1_Plate);
    KitchenKinds::add<TestSteakPlate>(KitchenKinds::Table1_SteakPlate);
    KitchenKinds::add<TestRibsPlate>(KitchenKinds::Table1_RibsPlate);
    KitchenKinds::add<TestSteak>(KitchenKinds::Table1_Steak);
    KitchenKinds::add<TestRibs>(KitchenKinds::Table1_Ribs);
    KitchenKinds::add<TestLettuce>(KitchenKinds::Table1_Salad_Lettuce);
    KitchenKinds::add<TestBrownSauce>(KitchenKinds::Table1_Sauce_Brown);
    KitchenKinds::add<TestCorn>(KitchenKinds::Table1_Rib_Corn);
    KitchenKinds::add<TestRedSauce>(KitchenKinds::Table1_Sauce_Red);
    services::TicketManager::install(&tickets);
    services::EventsManager::install(&events);

    GameObject& persistent = engine.createObject("GameEconomy");
    economy = persistent.addComponent<GameEconomy>();
    persistent.addComponent<ProductsGame>();
    // Level 17 sends no tutorial step for a main piece, even with both tutorial flags set, so
    // tests that are not about the tutorial start out quiet.
    economy->levelNumber = 17;

    GameObject& kitchen = engine.createObject("Table 1");
    table = kitchen.addComponent<FakeTable>();
    tutorial = kitchen.addComponent<FakeTutorial>();
    // FakeTutorial's awake() does nothing, so the shared instance is set by hand. Without it the
    // steps would not reach this fake's list.
    Tutorial::instance = tutorial;
    manager = engine.createObject("PlateManager").addComponent<PlateManager>();
    // The table and the manager, and below them the table and the bin, point at each other. Both
    // directions have to be set before the first frame runs start().
    manager->table = table;
    table->plateManager = manager;
    GameObject& bin = engine.createObject("Dustbin");
    bin.setPosition({900, -300});
    dustbin = bin.addComponent<Dustbin>();
    dustbin->table = table;
    table->dustbin = dustbin;
  }

  void TearDown() override {
    // The flag is static and would outlive the test that switches it on, so it is put back here
    // even when that test fails midway.
    GameConstants::isEventActivated = false;
    for (auto name :
         {KitchenKinds::Table1_Plate, KitchenKinds::Table1_SteakPlate,
          KitchenKinds::Table1_RibsPlate, KitchenKinds::Table1_Steak, KitchenKinds::Table1_Ribs,
          KitchenKinds::Table1_Salad_Lettuce, KitchenKinds::Table1_Sauce_Brown,
          KitchenKinds::Table1_Rib_Corn, KitchenKinds::Table1_Sauce_Red})
      KitchenKinds::remove(name);
    services::TicketManager::uninstall(&tickets);
    services::EventsManager::uninstall(&events);
  }

  // A plate as the scene holds one: holder (the part that squashes) > plate > item container,
  // with the place of the items on the plate and the plate's home beside it.
  template <class P>
  P* addPlate(const std::string& name, const std::string& ownId, Vec3 at) {
    // The holder rests at 1.5, not 1, so that a squash which settled on a fixed scale of 1 would
    // show up. The home is an object of its own outside the holder, so moving the plate or the
    // holder does not move the place it returns to.
    GameObject& holder = engine.createObject(name + "Holder");
    holder.setPosition(at);
    holder.setLocalScale({1.5f, 1.5f, 1});
    GameObject& object = holder.addChild(name);
    object.addComponent<Image>("plate");
    object.addComponent<platform::SpriteAnimator>();
    P* plate = object.addComponent<P>();
    GameObject& items = object.addChild("Items");
    GameObject& itemsPos = object.addChild("ItemsPos");
    itemsPos.setLocalPosition({0, 10});
    GameObject& home = engine.createObject(name + "Home");
    home.setPosition(at);
    plate->parentOfItems = &items;
    plate->positionOfItems = &itemsPos;
    plate->originalPosition = &home;
    plate->plateManager = manager;
    plate->ownId = ownId;
    plate->nameOfItem = ownId;
    plate->isClickable = true;
    // Plates join the manager's list in the order the test adds them, and that is the order in
    // which a piece looks for a free one. The order of the addSteakPlate() calls therefore matters
    // in the routing tests.
    manager->plates.emplace_back(plate);
    return plate;
  }
  TestSteakPlate* addSteakPlate(const std::string& name = "SteakPlate", Vec3 at = {0, 0}) {
    auto* p = addPlate<TestSteakPlate>(name, std::string(GameConstants::table1SteakPlate), at);
    p->unlockKey = "UNLOCK_TABLE_1_STEAK_PLATES_";
    return p;
  }
  TestRibsPlate* addRibsPlate(const std::string& name = "RibsPlate", Vec3 at = {300, 0}) {
    auto* p = addPlate<TestRibsPlate>(name, std::string(GameConstants::table1RibsPlate), at);
    p->unlockKey = "UNLOCK_TABLE_1_RIBS_PLATES_";
    return p;
  }

  // A piece: a cooked steak or ribs, or an add-on copy.
  template <class T>
  T* piece(std::string_view id, int price) {
    // With a null parent the piece hangs directly under the scene root. Tests use that to tell a
    // piece no plate took: its parent is still engine.sceneRoot(). It also starts at x -500, away
    // from every plate, so a placed piece must have moved.
    GameObject& object = engine.createObject(std::string(id), nullptr);
    object.setPosition({-500, 0});
    object.addComponent<Image>(std::string(id));
    T* p = object.addComponent<T>();
    p->nameOfItem = std::string(id);
    p->priceOfItem = price;
    return p;
  }
  TestSteak* steak() { return piece<TestSteak>(GameConstants::table1Steak, 5); }
  TestRibs* ribs() { return piece<TestRibs>(GameConstants::table1Ribs, 5); }
  // The class and the id play different parts. The class decides which plates and slots accept the
  // piece, while the id is what lands in orderNames for the recipe lookup. This id appears there
  // as "TABLE1_CUCUMBER".
  TestLettuce* lettuce() { return piece<TestLettuce>(GameConstants::table1Onion, 3); }
  TestBrownSauce* brownSauce() { return piece<TestBrownSauce>(GameConstants::table1BrownSauce, 2); }
  TestCorn* corn() { return piece<TestCorn>(GameConstants::table1RibsCorn, 3); }
  TestRedSauce* redSauce() { return piece<TestRedSauce>(GameConstants::table1RedSauce, 3); }

  // The counter: a customer manager and customers already waiting there, in arrival order.
  CustomerManager* counter() {
    // The counter is made on first use, so a test without customers has no customer manager unless
    // it calls this itself. Later calls return the same one, which keeps all customers in one
    // arrival list.
    if (!customers) {
      customers = engine.createObject("CustomerManager").addComponent<CustomerManager>();
      customers->table = table;
      table->customerManager = customers;
    }
    return customers;
  }
  // The customer is put straight into the waiting state, with no walk to the counter. Sixty
  // seconds of patience outlast every test here, so nobody leaves midway. The order of calls is
  // the arrival order, since each customer is appended to customerOnTableList.
  Customer* waitingCustomer(const std::string& name, std::vector<std::string> orders, Vec3 at) {
    CustomerManager* cm = counter();
    GameObject& object = engine.createObject(name);
    object.setPosition(at);
    auto* c = object.addComponent<Customer>();
    c->customerManager = cm;
    GameObject& box = object.addChild("OrderBox");
    c->orderBox = &box;
    // Each order gets a slot with a hidden "Served" child, and the slot stands for both the order
    // and its position. The loop must run before orderId takes the list over by move, because it
    // reads the list's size.
    for (size_t i = 0; i < orders.size(); ++i) {
      GameObject& slot = box.addChild("Order" + std::to_string(i));
      slot.addChild("Served").setActive(false);
      c->orders.emplace_back(&slot);
      c->ordersPositions.emplace_back(&slot);
    }
    c->orderId = std::move(orders);
    c->isSent = true;
    c->isWaiting = true;
    c->timeOfCustomer = 60;
    c->totalTime = 60;
    cm->customerOnTableList.emplace_back(c);
    return c;
  }

  // Starts the scene: start() of everything runs in the next frame.
  void begin() { engine.runFrame(); }

  // Only the parent is compared, so a piece that lies at the right spot but was not attached
  // counts as not on the plate. A null piece gives false.
  static bool onPlate(const Plate* plate, KitchenPiece* p) {
    return p && p->gameObject()->parent() == plate->parentOfItems.get();
  }

  platform::PrefStore store;
  // The engine holds a pointer to the store, so the store is declared first: members are built in
  // order and destroyed in reverse, which keeps the store alive for as long as the engine.
  Engine engine{&store};
  FakeTickets tickets;
  FakeEvents events;
  GameEconomy* economy = nullptr;
  FakeTable* table = nullptr;
  FakeTutorial* tutorial = nullptr;
  PlateManager* manager = nullptr;
  Dustbin* dustbin = nullptr;
  CustomerManager* customers = nullptr;
};

// ---------------------------------------------------------------- assembling a dish

TEST_F(PlatesTest, SlotsFillInOrderAndTheRecipeBookNamesTheDishAfterEveryAddition) {
  auto* plate = addSteakPlate();
  begin();
  auto* meat = steak();
  auto* salad = lettuce();
  auto* sauce = brownSauce();

  // The dish id is looked up again after each addition: steak alone is T1_A1, with lettuce T1_A2,
  // with sauce T1_A3. The price adds up the same way, 5 + 3 + 2 = 10.
  manager->placeCookingItemInPlate(meat);
  EXPECT_EQ(plate->idOfProduct, "T1_A1");
  EXPECT_EQ(plate->priceOfServingItem, 5);
  manager->adAdOn(salad);
  EXPECT_EQ(plate->idOfProduct, "T1_A2");
  manager->adAdOn(sauce);
  EXPECT_EQ(plate->idOfProduct, "T1_A3");

  EXPECT_EQ(plate->orderNames, (std::vector<std::string>{"TABLE1_STEAK_PLATE", "TABLE1_STEAK",
                                                         "TABLE1_CUCUMBER", "TABLE1_BROWN_SAUCE"}));
  EXPECT_EQ(plate->priceOfServingItem, 10);
  EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), 10);
  EXPECT_TRUE(plate->isAdOn1Added);
  EXPECT_TRUE(plate->isAdOn2Added);
  for (KitchenPiece* p : std::initializer_list<KitchenPiece*>{meat, salad, sauce}) {
    EXPECT_TRUE(onPlate(plate, p));
    EXPECT_EQ(p->gameObject()->localScale(), Vec3::one());
  }
  EXPECT_EQ(salad->gameObject()->position(), plate->positionOfItems->position());
}

TEST_F(PlatesTest, TheHolderSquashesAroundItsRestScaleAndSettlesBackOnIt) {
  auto* plate = addSteakPlate();
  begin();
  GameObject* holder = plate->gameObject()->parent();
  EXPECT_EQ(plate->_intScale, (Vec3{1.5f, 1.5f, 1}));

  manager->placeCookingItemInPlate(steak());
  float widest = 1.5f, flattest = 1.5f;
  // The tween is sampled frame by frame because only its extremes matter: the holder must get
  // wider than 1.6 and flatter than 1.4 from its rest scale of 1.5. Afterwards it has to be back
  // on exactly 1.5, or repeated additions would slowly deform the plate.
  for (int i = 0; i < 9; ++i) {  // the first two steps
    engine.runFrame();
    widest = std::max(widest, holder->localScale().x);
    flattest = std::min(flattest, holder->localScale().y);
  }
  EXPECT_GT(widest, 1.6f);
  EXPECT_LT(flattest, 1.4f);
  engine.advance(0.6);
  EXPECT_EQ(holder->localScale(), (Vec3{1.5f, 1.5f, 1}));
}

TEST_F(PlatesTest, AnAddOnSlotOpensOnlyOnceTheMainItemLiesOnThePlateAndOnlyOnce) {
  auto* plate = addSteakPlate();
  begin();
  using Test = bool (Plate::*)();
  using Fill = void (Plate::*)(Ref<KitchenPiece>);
  // Member pointers let one loop drive all four slots. The fill methods are called directly, past
  // the manager's routing, so a lettuce can go into every slot although the manager puts it in
  // slot 1 only.
  const struct {
    Test can;
    Fill fill;
    bool Plate::*added;
  } slots[] = {{&Plate::canAdOn1Added, &Plate::adAdOn1, &Plate::isAdOn1Added},
               {&Plate::canAdOn2Added, &Plate::adAdOn2, &Plate::isAdOn2Added},
               {&Plate::canAdOn3Added, &Plate::adAdOn3, &Plate::isAdOn3Added},
               {&Plate::canAdOn4Added, &Plate::adAdOn4, &Plate::isAdOn4Added}};
  for (auto& slot : slots) EXPECT_FALSE((plate->*slot.can)());

  manager->placeCookingItemInPlate(steak());
  // The price starts at the steak's 5 and must grow by 3 for each slot: 8, 11, 14, 17. The six
  // names at the end are the plate, the steak and four lettuces.
  int price = plate->priceOfServingItem;
  for (auto& slot : slots) {
    EXPECT_TRUE((plate->*slot.can)());
    (plate->*slot.fill)(lettuce());
    EXPECT_TRUE(plate->*slot.added);
    EXPECT_FALSE((plate->*slot.can)());
    EXPECT_EQ(plate->priceOfServingItem, price += 3);
  }
  EXPECT_EQ(plate->orderNames.size(), 6u);
}

// ---------------------------------------------------------------- the plate manager's routing

TEST_F(PlatesTest, ACookedPieceGoesToTheFirstFreeUnlockedPlateOfItsKind) {
  // The list order is locked steak, ribs, first steak, second steak. The first cooked steak
  // therefore has to pass over a plate for being locked and another for its kind before it reaches
  // the one it may use.
  auto* locked = addSteakPlate("Locked");
  auto* ribsPlate = addRibsPlate();
  auto* first = addSteakPlate("First", {600, 0});
  auto* second = addSteakPlate("Second", {900, 0});
  locked->isLocked = true;
  begin();

  auto* a = steak();
  manager->placeCookingItemInPlate(a);
  EXPECT_TRUE(onPlate(first, a));
  auto* b = steak();
  manager->placeCookingItemInPlate(b);  // the first is taken now
  EXPECT_TRUE(onPlate(second, b));

  // Every steak plate is locked or full: the piece stays where it is, alive.
  auto* c = steak();
  manager->placeCookingItemInPlate(c);
  EXPECT_EQ(c->gameObject()->parent(), &engine.sceneRoot());
  // A frame is run before the piece is checked, so that a destruction asked for during the routing
  // would have taken effect by now.
  engine.runFrame();
  EXPECT_TRUE(Ref<TestSteak>(c));
  EXPECT_FALSE(locked->isMainItemPlaced);
  EXPECT_FALSE(ribsPlate->isMainItemPlaced);  // never a steak on a ribs plate

  auto* r = ribs();
  manager->placeCookingItemInPlate(r);
  EXPECT_TRUE(onPlate(ribsPlate, r));
  EXPECT_EQ(ribsPlate->idOfProduct, "T1_B1");

  // With the ribs plate full, a free steak plate does not take ribs.
  locked->isLocked = false;
  auto* more = ribs();
  manager->placeCookingItemInPlate(more);
  EXPECT_EQ(more->gameObject()->parent(), &engine.sceneRoot());
  EXPECT_FALSE(locked->isMainItemPlaced);
}

TEST_F(PlatesTest, PlatesAreUsableByTheSavedCountOfBoughtPlates) {
  auto* p0 = addSteakPlate("P0", {0, 0});
  auto* p1 = addSteakPlate("P1", {300, 0});
  auto* p2 = addSteakPlate("P2", {600, 0});
  int rank = 0;
  for (auto* p : {p0, p1, p2}) {
    p->unlockedNumber = rank++;
    // All plates start locked because upgradeItems() only ever unlocks. Starting them open would
    // let the test pass without reading the saved count.
    p->isLocked = true;
  }
  store.setInt("UNLOCK_TABLE_1_STEAK_PLATES_", 1);
  begin();
  manager->upgradePlates();
  EXPECT_FALSE(p0->isLocked);
  EXPECT_FALSE(p1->isLocked);
  EXPECT_TRUE(p2->isLocked);

  for (int i = 0; i < 3; ++i) manager->placeCookingItemInPlate(steak());
  EXPECT_TRUE(p0->isMainItemPlaced);
  EXPECT_TRUE(p1->isMainItemPlaced);
  EXPECT_FALSE(p2->isMainItemPlaced);
}

TEST_F(PlatesTest, AnAddOnNoPlateTakesIsDestroyed) {
  auto* steakPlate = addSteakPlate();
  auto* ribsPlate = addRibsPlate();
  begin();

  // Before any main item is placed.
  Ref<TestLettuce> early(lettuce());
  manager->adAdOn(early.get());
  engine.runFrame();
  EXPECT_FALSE(early);

  manager->placeCookingItemInPlate(steak());
  manager->placeCookingItemInPlate(ribs());
  Ref<TestLettuce> firstLettuce(lettuce());
  Ref<TestLettuce> secondLettuce(lettuce());
  manager->adAdOn(firstLettuce.get());
  manager->adAdOn(secondLettuce.get());  // slot 1 of the only steak plate is filled
  Ref<TestCorn> cornCopy(corn());
  Ref<TestRedSauce> sauce(redSauce());
  manager->adAdOn(cornCopy.get());
  manager->adAdOn(sauce.get());
  engine.runFrame();
  EXPECT_TRUE(firstLettuce);
  EXPECT_FALSE(secondLettuce);
  EXPECT_TRUE(onPlate(steakPlate, firstLettuce.get()));
  EXPECT_TRUE(onPlate(ribsPlate, cornCopy.get()));
  EXPECT_TRUE(onPlate(ribsPlate, sauce.get()));
  EXPECT_EQ(ribsPlate->idOfProduct, "T1_B3");
  EXPECT_EQ(steakPlate->idOfProduct, "T1_A2");

  // A piece of no known kind fits no plate.
  GameObject& odd = engine.createObject("Odd");
  // A bare AdOns is registered under no kind, so no plate's slot can match it and the manager
  // destroys it like any other add-on without a place.
  Ref<AdOns> unknown(odd.addComponent<AdOns>());
  manager->adAdOn(unknown.get());
  engine.runFrame();
  EXPECT_FALSE(unknown);
}

TEST_F(PlatesTest, TutorialStepsOfTheMainPieceGoOutOncePerKindAndLevel) {
  struct Case {
    int level;
    int steakFlag;
    int ribsFlag;
    std::vector<std::string> steps;  // two steaks, then two ribs
  };
  // On level 16 a step goes out only for the kind whose tutorial flag is set. Levels 18 to 22 send
  // one whatever the flags say, and level 17 sends none even with both set. Each row lists a step
  // at most once although two pieces of each kind are placed.
  const Case cases[] = {
      {16, 0, 0, {}},        {16, 1, 0, {"T1_A1"}}, {16, 0, 1, {"T1_B1"}}, {18, 0, 0, {"T1_A2"}},
      {19, 0, 0, {"T1_B2"}}, {20, 0, 0, {"T1_A3"}}, {22, 0, 0, {"T1_B3"}}, {17, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Each level is a fresh scene: a new manager with its own plates.
    PlateManager& pm = *engine.createObject("PlateManager").addComponent<PlateManager>();
    // The once-per-kind flags, such as isCallgoneforP1, live in the manager, so reusing one
    // manager would silence the later rows. The add helpers also put these plates in the fixture's
    // manager, which does no harm because pieces are offered through pm alone.
    pm.table = table;
    for (int i = 0; i < 2; ++i) pm.plates.emplace_back(addSteakPlate("S" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) pm.plates.emplace_back(addRibsPlate("R" + std::to_string(i)));
    economy->levelNumber = c.level;
    store.setInt(GameConstants::table1SteakToturial, c.steakFlag);
    store.setInt(GameConstants::table1RibsToturial, c.ribsFlag);
    tutorial->steps.clear();
    pm.placeCookingItemInPlate(steak());
    pm.placeCookingItemInPlate(steak());
    pm.placeCookingItemInPlate(ribs());
    pm.placeCookingItemInPlate(ribs());
    EXPECT_EQ(tutorial->steps, c.steps);
  }
}

TEST_F(PlatesTest, OnLevelSixteenTheStepWaitsForTheTutorialFlag) {
  addSteakPlate("S1");
  addSteakPlate("S2");
  begin();
  economy->levelNumber = 16;
  manager->placeCookingItemInPlate(steak());
  EXPECT_TRUE(tutorial->steps.empty());
  // A step held back by the missing flag does not use up the manager's one chance. Had the first
  // steak set isCallgoneforP1, the second could not send T1_A1 once the tutorial flag is there.
  EXPECT_FALSE(manager->isCallgoneforP1);
  store.setInt(GameConstants::table1SteakToturial, 1);  // the tutorial script got there
  manager->placeCookingItemInPlate(steak());
  EXPECT_EQ(tutorial->steps, (std::vector<std::string>{"T1_A1"}));
  EXPECT_TRUE(manager->isCallgoneforP1);
}

TEST_F(PlatesTest, AddOnStepsGoOutOnEveryMatchingAddition) {
  addSteakPlate("S1");
  addSteakPlate("S2", {600, 0});
  addRibsPlate("R1");
  begin();
  economy->levelNumber = 20;
  manager->placeCookingItemInPlate(steak());
  manager->placeCookingItemInPlate(steak());
  // On level 20 placing the steaks already sends T1_A3, so the list is cleared to leave only the
  // add-on steps. Two steak plates take two lettuces and one sauce, which makes three steps, and
  // the fourth piece finds no free slot.
  tutorial->steps.clear();
  manager->adAdOn(lettuce());
  manager->adAdOn(brownSauce());
  manager->adAdOn(lettuce());
  manager->adAdOn(lettuce());  // nowhere to go: no step
  EXPECT_EQ(tutorial->steps, (std::vector<std::string>{"T1_A3", "T1_A3", "T1_A3"}));

  economy->levelNumber = 22;
  manager->placeCookingItemInPlate(ribs());
  tutorial->steps.clear();
  manager->adAdOn(corn());
  manager->adAdOn(redSauce());
  EXPECT_EQ(tutorial->steps, (std::vector<std::string>{"T1_B3", "T1_B3"}));
}

// ---------------------------------------------------------------- serving

TEST_F(PlatesTest, ATapOffersThePlateToTheWaitingCustomersInArrivalOrder) {
  Customer* firstIn = waitingCustomer("Customer1", {"T1_B1", "T1_A1"}, {-200, 400});
  Customer* secondIn = waitingCustomer("Customer2", {"T1_A1", "T1_B2"}, {200, 400});
  auto* plate = addSteakPlate();
  begin();

  // A plate that holds no main item is not served.
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  EXPECT_EQ(plate->doubleTap, 0);

  manager->placeCookingItemInPlate(steak());
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  // The earlier customer's second order takes it before the later customer's first.
  EXPECT_EQ(firstIn->orderId, (std::vector<std::string>{"T1_B1", "Order Served"}));
  EXPECT_EQ(secondIn->orderId, (std::vector<std::string>{"T1_A1", "T1_B2"}));
  EXPECT_TRUE(plate->isSentToCustomer);
  // The dish id is cleared as soon as the plate sets off, while the order is marked served in the
  // same step. Payment and emptying follow only when the plate arrives.
  EXPECT_EQ(plate->idOfProduct, "");

  // On arrival the customer is paid the plate's price and the plate comes back empty.
  engine.advance(3);
  EXPECT_EQ(firstIn->rewardOfItems, 5);
  EXPECT_TRUE(plate->orderNames.empty());
  EXPECT_FALSE(plate->isSentToCustomer);
  EXPECT_TRUE(plate->gameObject()->activeInHierarchy());
}

TEST_F(PlatesTest, APlateOnItsWayToACustomerTakesNoMoreTaps) {
  Customer* customer = waitingCustomer("Customer", {"T1_A1"}, {0, 400});
  auto* plate = addSteakPlate();
  begin();
  manager->placeCookingItemInPlate(steak());
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  ASSERT_TRUE(plate->isSentToCustomer);
  // A hasty player taps on while it flies: it must not count as unwanted and go to the bin.
  for (int i = 0; i < 3; ++i) {
    // The plate may already have been hidden by its freeing, so it is tapped only while active.
    // The result of the tap is dropped because a tap that is refused is just as good here; what
    // counts is that doubleTap stays 0.
    if (plate->gameObject()->activeInHierarchy()) (void)engine.tap(plate->gameObject());
    engine.runFrame();
  }
  EXPECT_EQ(plate->doubleTap, 0);
  EXPECT_TRUE(table->statuses.empty());
  engine.advance(3);
  EXPECT_EQ(customer->orderId, (std::vector<std::string>{"Order Served"}));
  EXPECT_FALSE(plate->isSentToCustomer);
  EXPECT_TRUE(plate->orderNames.empty());
}

TEST_F(PlatesTest, TwoUnwantedTapsWithinHalfASecondThrowThePlateInTheBin) {
  auto* plate = addSteakPlate();
  // An empty counter is still needed: the tap has to reach a customer manager that finds nobody,
  // and that is what makes it an unwanted tap.
  counter();  // nobody waits
  begin();
  Vec3 home = plate->gameObject()->position();

  manager->placeCookingItemInPlate(steak());
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.advance(0.6);  // the window has closed: the next tap counts as a first one again
  EXPECT_EQ(plate->doubleTap, 0);
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  EXPECT_EQ(plate->doubleTap, 1);
  EXPECT_TRUE(table->statuses.empty());

  // The second tap comes about 0.3 s after the first, inside the half second, so the counter
  // reaches 2. The single report in the list is the bin status number, and the image stops taking
  // taps while the plate is on its way to the bin.
  engine.advance(0.3);
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  EXPECT_EQ(table->statuses, (std::vector<int>{3}));
  EXPECT_FALSE(plate->gameObject()->getComponent<Image>()->raycastTarget());

  // The bin empties the plate and it comes home, taking taps again.
  engine.advance(1.0);
  EXPECT_TRUE(plate->orderNames.empty());
  EXPECT_FALSE(plate->isMainItemPlaced);
  EXPECT_EQ(plate->parentOfItems->childCount(), 0u);
  EXPECT_EQ(plate->doubleTap, 0);
  EXPECT_EQ(plate->gameObject()->position(), home);
  EXPECT_TRUE(plate->gameObject()->activeInHierarchy());
  EXPECT_TRUE(plate->gameObject()->getComponent<Image>()->raycastTarget());
}

TEST_F(PlatesTest, TheDoubleTapWindowClosesAfterHalfASecondOfGameTime) {
  auto* plate = addSteakPlate();
  begin();
  plate->doubleTap = 1;
  plate->startDoubleTapCoroutine();
  // At time scale 0 the two seconds that pass are not game time, so the window must stay open.
  // Once the scale is 1 again, half a second closes it and resets the counter.
  engine.setTimeScale(0);  // a dialog holds the game
  engine.advance(2);
  EXPECT_EQ(plate->doubleTap, 1);
  engine.setTimeScale(1);
  engine.advance(0.5);
  EXPECT_EQ(plate->doubleTap, 0);

  plate->doubleTap = 1;
  plate->startDoubleTapCoroutine();
  // Stopping the window leaves the counter alone, as only the window's end resets it.
  // increaseDoubleTapCounter() depends on this: it stops and restarts the window on each tap and
  // must not lose the count in between.
  plate->stopDoubleTapCoroutine();
  engine.advance(1);
  EXPECT_EQ(plate->doubleTap, 1);
}

TEST_F(PlatesTest, ATapOnAPlateThatTakesNoServeOnlyPlaysClickItem) {
  auto* plate = addSteakPlate();
  begin();
  plate->isClickable = false;
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  EXPECT_EQ(plate->serveCalls, 0);
  auto* animator = plate->gameObject()->getComponent<platform::SpriteAnimator>();
  EXPECT_EQ(animator->currentClip(), "Click Item");
  plate->isClickable = true;
  ASSERT_TRUE(engine.tap(plate->gameObject()));
  engine.runFrame();
  EXPECT_EQ(plate->serveCalls, 1);
  // The clip was played by the refused tap only. The second tap reached serveOrder(), and the play
  // count stays at 1.
  EXPECT_EQ(animator->playCount("Click Item"), 1);
}

TEST_F(PlatesTest, AutoServeOffersThePlateHalfASecondAfterTheLastAddition) {
  auto* plate = addSteakPlate();
  auto* idle = addSteakPlate("Idle", {600, 0});
  begin();
  manager->autoServePowerUpisActive();
  EXPECT_TRUE(plate->isAutoServeOn);
  EXPECT_TRUE(idle->isAutoServeOn);

  manager->placeCookingItemInPlate(steak());
  // The wait is half a second from the last addition. The lettuce lands at 0.3 s, so at 0.65 s
  // only 0.35 s have passed since then and nothing is served. At 0.85 s it is 0.55 s, and the
  // plate has been offered once.
  engine.advance(0.3);
  manager->adAdOn(lettuce());  // starts the wait again
  engine.advance(0.35);
  EXPECT_EQ(plate->serveCalls, 0);
  engine.advance(0.2);
  EXPECT_EQ(plate->serveCalls, 1);
  engine.advance(2);
  EXPECT_EQ(plate->serveCalls, 1);
  EXPECT_EQ(idle->serveCalls, 0);  // nothing on it, nothing to serve

  // The booster's serve pass offers every plate with a main item.
  manager->serveReadyItems();
  engine.advance(0.6);
  EXPECT_EQ(plate->serveCalls, 2);
  EXPECT_EQ(idle->serveCalls, 0);
}

TEST_F(PlatesTest, WithoutTheBoosterAPlateWaitsForItsTap) {
  auto* plate = addSteakPlate();
  begin();
  manager->placeCookingItemInPlate(steak());
  // The plate holds a main item, so the only thing that keeps this pass from serving it is that
  // autoServePowerUpisActive() was never called.
  manager->serveReadyItems();
  engine.advance(2);
  EXPECT_EQ(plate->serveCalls, 0);
}

// ---------------------------------------------------------------- freeing

TEST_F(PlatesTest, AFreedPlateIsEmptyHiddenForAMomentAndTakesTapsAgain) {
  auto* plate = addSteakPlate();
  GameObject& ticket = plate->gameObject()->addChild("Ticket");
  plate->eventTicket = ticket.addComponent<Image>("ticket");
  plate->hasTicket = true;
  GameConstants::isEventActivated = true;
  begin();
  Ref<TestSteak> meat(steak());
  manager->placeCookingItemInPlate(meat.get());
  manager->adAdOn(lettuce());
  // From here on the test spoils each value that freeing has to restore: the tap counter, the
  // position, the raycast flag and the scale. isServed is set as well, but it is expected to
  // survive.
  plate->isServed = true;
  plate->doubleTap = 1;
  plate->gameObject()->setPosition({40, 700});  // where the customer took it
  plate->gameObject()->getComponent<Image>()->setRaycastTarget(false);
  plate->gameObject()->setLocalScale(0.5f);

  plate->onServingAction();
  EXPECT_FALSE(plate->gameObject()->activeSelf());
  EXPECT_EQ(plate->gameObject()->position(), plate->originalPosition->position());
  EXPECT_TRUE(plate->orderNames.empty());
  EXPECT_EQ(plate->idOfProduct, "");
  EXPECT_EQ(plate->priceOfServingItem, 0);
  EXPECT_EQ(plate->doubleTap, 0);
  EXPECT_FALSE(plate->isMainItemPlaced || plate->isAdOn1Added || plate->isSentToCustomer);
  EXPECT_TRUE(plate->isServed);  // kept as it was
  EXPECT_FALSE(ticket.activeSelf());
  // The plate's lists are cleared within the call itself, but the pieces are gone only after a
  // frame. Code that counts the container's children right after onServingAction() may still see
  // them.
  engine.runFrame();
  EXPECT_FALSE(meat);
  EXPECT_EQ(plate->parentOfItems->childCount(), 0u);

  // The plate stays hidden briefly and then returns by itself. The scale of 1 is the plate
  // object's own; the holder above it keeps its rest scale.
  engine.advance(0.35);
  EXPECT_TRUE(plate->gameObject()->activeSelf());
  EXPECT_EQ(plate->gameObject()->localScale(), Vec3::one());
  EXPECT_TRUE(plate->gameObject()->getComponent<Image>()->raycastTarget());
}

// ---------------------------------------------------------------- pieces destroyed in flight

TEST_F(PlatesTest, APieceDestroyedMidwayIsNeverTouchedAgain) {
  auto* gone = addSteakPlate("Gone");
  auto* plate = addSteakPlate("Kept", {600, 0});
  begin();

  // A plate of the list that is no longer there is passed over.
  engine.destroy(gone->gameObject()->parent());
  engine.runFrame();
  auto* meat = steak();
  manager->placeCookingItemInPlate(meat);
  EXPECT_TRUE(onPlate(plate, meat));
  manager->doFreePlates();
  manager->autoServePowerUpisActive();
  manager->upgradePlates();

  // Routing calls on a destroyed piece do nothing.
  Ref<KitchenPiece> deadSteak(steak());
  Ref<KitchenPiece> deadSalad(lettuce());
  engine.destroy(deadSteak->gameObject());
  engine.destroy(deadSalad->gameObject());
  engine.advance(0.5);
  manager->placeCookingItemInPlate(deadSteak);
  manager->adAdOn(deadSalad);
  manager->trashItem(deadSteak);
  // An empty Ref stands for a plate that is already gone, and the manager must return without
  // using it.
  manager->clickedOnPlate(Ref<OrderServingScript>());
  plate->adAdOn1(deadSalad);
  plate->scalePlate(deadSteak);
  EXPECT_FALSE(plate->isMainItemPlaced);
  EXPECT_FALSE(plate->isAdOn1Added);

  // A plate destroyed during its auto-serve wait.
  manager->placeCookingItemInPlate(steak());
  ASSERT_TRUE(plate->isMainItemPlaced);
  engine.advance(0.2);
  engine.destroy(plate->gameObject()->parent());
  engine.advance(1);
  manager->serveReadyItems();  // the gone plate is passed over
  manager->doFreePlates();

  // A plate whose component goes while its freeing tween runs: the tween's end leaves the
  // object alone.
  auto* freed = addSteakPlate("Freed", {900, 0});
  engine.runFrame();
  GameObject* freedObject = freed->gameObject();
  freed->onServingAction();
  // Only the component is destroyed here and its object lives on. The object staying hidden shows
  // that the tween's end, which would normally show the plate again, did nothing without its
  // plate.
  engine.destroy(freed);
  engine.advance(1);
  EXPECT_FALSE(freedObject->activeSelf());
}

// ---------------------------------------------------------------- the ticket's curve flight

class CurveTest : public PlatesTest {
 protected:
  GameObject& point(const std::string& name, Vec3 at) {
    GameObject& o = engine.createObject(name);
    o.setPosition(at);
    return o;
  }
  CurveMover* addMover(GameObject& object) {
    object.addComponent<Image>("icon");
    auto* m = object.addComponent<CurveMover>();
    m->startPos = &point("Start", {0, 0});
    m->endPos = &point("End", {300, 600});
    // The curve's own ends start far away at -1000, so a test can see that addwalker() moves them:
    // the start to where the icon is now, the end to endPos. The flight does not read them before
    // that.
    m->splineStartPos = &point("SplineStart", {-1000, -1000});
    m->splineEndPos = &point("SplineEnd", {-1000, -1000});
    m->splinePath = &point("Pull", {0, 600});
    return m;
  }
};

TEST_F(CurveTest, TheWalkerFliesFromItsPlaceAlongTheCurveThenPopsAndGoesHome) {
  GameObject& icon = engine.createObject("Icon");
  icon.setPosition({10, 20});
  CurveMover* mover = addMover(icon);
  begin();

  mover->addwalker();
  EXPECT_EQ(mover->splineStartPos->position(), (Vec3{10, 20}));
  EXPECT_EQ(mover->splineEndPos->position(), (Vec3{300, 600}));
  EXPECT_EQ(events.gemNotices, 1);
  ASSERT_TRUE(mover->walkWithTime);
  EXPECT_EQ(icon.getComponent<platform::CurveWalker>(), mover->walkWithTime.get());

  // The flight lasts one second, so after 0.5 s the icon should be where the walker's own curve is
  // at 0.5. Comparing with pointAt() avoids repeating the curve's formula here.
  engine.advance(0.5);
  Vec3 mid = icon.position();
  EXPECT_NEAR(mid.x, mover->walkWithTime->pointAt(0.5f).x, 1);
  EXPECT_GT(mid.y, 300);  // pulled up towards the pull point, above the straight line
  engine.advance(0.55);
  EXPECT_EQ(icon.position(), (Vec3{300, 600}));

  // 0.2 s after the flight's end time it grows to 2, then shrinks and goes home hidden.
  engine.advance(0.15 + 0.2 + 0.2);
  EXPECT_NEAR(icon.localScale().x, 2, 0.05);
  engine.advance(0.5);
  EXPECT_FALSE(icon.activeSelf());
  // Home is startPos at (0, 0), not the (10, 20) the icon took off from.
  EXPECT_EQ(icon.position(), (Vec3{0, 0}));
  EXPECT_EQ(icon.getComponent<Image>()->alpha(), 0);
  // The walker component is removed at the end of the pop but is gone only after another frame,
  // when the mover's Ref to it turns empty as well.
  engine.runFrame();
  EXPECT_EQ(icon.getComponent<platform::CurveWalker>(), nullptr);
  EXPECT_FALSE(mover->walkWithTime);
}

TEST_F(CurveTest, ShownWithCallInEnableItFliesAgainFromTheStart) {
  GameObject& icon = engine.createObject("Life");
  icon.setLocalScale(0.8f);
  // The icon is hidden before the mover is added, so that showing it later is what launches the
  // flight. There is no addwalker() call in this test.
  icon.setActive(false);
  CurveMover* mover = addMover(icon);
  mover->callInEnable = true;
  mover->isLifeObject = true;
  begin();

  icon.setActive(true);
  EXPECT_FLOAT_EQ(mover->xScale, 0.8f);
  EXPECT_EQ(icon.position(), (Vec3{0, 0}));
  engine.advance(1.2 + 0.2 + 0.2);
  EXPECT_NEAR(icon.localScale().x, 1, 0.05);  // a life icon grows to 1 only
  engine.advance(0.5);
  ASSERT_FALSE(icon.activeSelf());

  icon.setActive(true);
  // The first flight left the icon shrunk and faded out. Showing it again must restore the noted
  // scale of 0.8 and full alpha, or the second flight would not be seen. The notice count of 2 is
  // one per flight.
  EXPECT_EQ(icon.localScale(), (Vec3{0.8f, 0.8f, 0.8f}));
  EXPECT_EQ(icon.getComponent<Image>()->alpha(), 1);
  EXPECT_EQ(events.gemNotices, 2);
  engine.advance(1.05);
  EXPECT_EQ(icon.position(), (Vec3{300, 600}));
}

TEST_F(CurveTest, AMoverDestroyedDuringItsPopIsLeftAlone) {
  GameObject& icon = engine.createObject("Icon");
  CurveMover* mover = addMover(icon);
  begin();
  mover->addwalker();
  // At 1.5 s the flight is over and the pop, which starts at about 1.2 s, is still running. The
  // object is destroyed under it, and running on without a crash is all this test asks for.
  engine.advance(1.5);
  engine.destroy(&icon);
  engine.advance(1);
  SUCCEED();
}

TEST_F(CurveTest, TheTicketCopyFliesUnderTheCanvasAndTheParticlesFollow) {
  GameObject& canvas = engine.createObject("Canvas");
  auto* plate = addSteakPlate();
  GameObject& ticket = plate->gameObject()->addChild("Ticket");
  ticket.setPosition({5, 5});
  // The mover sits on the ticket, but the ticket itself must not fly. MoveTicketAnim() makes a
  // copy under the canvas and sends that, so the plate still has its ticket for the next dish.
  CurveMover* flight = addMover(ticket);
  plate->eventTicket = ticket.getComponent<Image>();
  begin();

  plate->MoveTicketAnim();
  ASSERT_EQ(canvas.childCount(), 1u);
  GameObject* copy = canvas.child(0);
  EXPECT_EQ(copy->position(), (Vec3{5, 5}));
  EXPECT_EQ(copy->getComponent<Image>()->sprite(), "icon");
  ASSERT_NE(copy->getComponent<platform::CurveWalker>(), nullptr);
  EXPECT_EQ(ticket.getComponent<platform::CurveWalker>(), nullptr);  // the ticket stays put
  EXPECT_EQ(flight->splineEndPos->position(), (Vec3{300, 600}));

  // At 1.05 s the flight has ended but the copy is still there and no particles have played. By
  // 1.15 s the copy is gone and they have played once.
  engine.advance(1.05);
  EXPECT_EQ(canvas.childCount(), 1u);
  EXPECT_EQ(tickets.particles, 0);
  engine.advance(0.1);
  EXPECT_EQ(canvas.childCount(), 0u);
  EXPECT_EQ(tickets.particles, 1);
}

// ---------------------------------------------------------------- visibility by level

TEST_F(PlatesTest, AServingItemShowsFromItsUnlockLevelOn) {
  auto* plate = addSteakPlate();
  begin();
  economy->levelNumber = 20;
  for (auto [unlock, shown] :
       std::initializer_list<std::pair<int, bool>>{{0, true}, {20, true}, {21, false}}) {
    // The item shows when its unlock level is at most the current one: on level 20, 0 and 20 show
    // while 21 hides. The hidden case comes last because the plate starts visible, so it proves
    // that DoActiveItems() really switches it off.
    plate->unlockLevelNo = unlock;
    plate->DoActiveItems();
    EXPECT_EQ(plate->gameObject()->activeSelf(), shown) << unlock;
  }
}

}  // namespace
