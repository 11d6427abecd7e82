// The burger restaurant's side stations in both class sets: the fryer, the drink machines, the
// chicken tray, their holders and the holder managers, driven on a small kitchen scene on virtual
// time, and customers served with them the way a player serves them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/maker.h"
#include "kitchen/test_scene.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table0_machines.h"
#include "restaurants/burger_steak/table1_machines.h"
#include "tests/kitchen/kitchen_fixture.h"

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using kitchen_fixture::levels;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Vec3;
using C = GameConstants;

namespace {

constexpr double kTrip = 0.4;  // two legs of 0.2 s into a holder
// The side machines show from level 1 on.
constexpr int kFirstLevel = 1;

// The classes of each set, and what the tests expect of the differences between them.
struct Table0Set {
  using Level = Table0;
  using FriesMaker = Table0_FriesMaker;
  using Fries = Table0_Fries;
  using DrinkMachine = Table0_ColdDrinkMachine;
  using Drink = Table0_ColdDrink;
  using FriesHolder = Table0_FriesHolder;
  using DrinkHolder = Tabl0_ColdDrinkHolder;
  using ChickenHolder = Tabl0_ChickenHolder;
  using HolderManager = Table0_ReadyToServeItemHolderManager_New;
  using Cup = Table1_CofeeCup;
  using CupHolder = Tabl1_CofeeHolder;
  using OtherFries = Table00_Fries;
  using OtherDrink = Table00_ColdDrink;
  static constexpr bool gatesEveryChickenHolder = true;
  static constexpr bool logsFriesSetUp = false;
  // Tabl1_CofeeHolder sets the cup's 1.3 scale on placement, and the trip's end sets it back to 1.
  static constexpr bool cupRestsLarger = false;
};

struct Table00Set {
  using Level = Table00;
  using FriesMaker = Table00_FriesMaker;
  using Fries = Table00_Fries;
  using DrinkMachine = Table00_ColdDrinkMachine;
  using Drink = Table00_ColdDrink;
  using FriesHolder = Table00_FriesHolder;
  using DrinkHolder = Table00_ColdDrinkHolder;
  using ChickenHolder = Table00_ChickenHolder;
  using HolderManager = Table00_ReadyToServeItemHolderManager_New;
  using Cup = Table00_CofeeCup;
  using CupHolder = Table00_CofeeHolder;
  using OtherFries = Table0_Fries;
  using OtherDrink = Table0_ColdDrink;
  static constexpr bool gatesEveryChickenHolder = false;
  static constexpr bool logsFriesSetUp = true;
  static constexpr bool cupRestsLarger = true;
};

void expectScale(GameObject* o, Vec3 want) {
  const Vec3 s = o->localScale();
  EXPECT_NEAR(s.x, want.x, 1e-3) << o->name();
  EXPECT_NEAR(s.y, want.y, 1e-3) << o->name();
}

// The level start of a restaurant scene as far as these stations see it: the played level taken
// over, every station set up, then the machines that start by themselves told.
template <class Level>
class LevelStart : public Level {
 public:
  void start() override {
    if (GameEconomy::instance) this->levelNumber = GameEconomy::instance->levelNumber;
    this->UpgradeAllItems();
    if (MakerManager* makers = this->makerManager.get()) makers->afterLevelStart();
  }
};

// One set's side stations, built as a scene builder builds them: a fryer, three drink machines
// (ranks 0 to 2, the upper two locked), the chicken tray, three holders of each kind (ranks 0 to
// 2, interleaved in the search order, the upper two locked and hidden) and a cup holder.
template <class Set>
class Stations : public kitchen_fixture::KitchenParts {
 public:
  Engine& engine;
  Table* table = nullptr;
  typename Set::HolderManager* holderManager = nullptr;
  MakerManager* makerManager = nullptr;
  typename Set::FriesMaker* fryer = nullptr;
  typename Set::Fries* fries = nullptr;  // the template in the fryer
  std::vector<typename Set::DrinkMachine*> machines;
  std::vector<typename Set::Drink*> drinks;  // their templates
  std::vector<GameObject*> pouring;          // the pouring pictures of machine 0
  Table0_Chicken* chicken = nullptr;         // the tray
  std::vector<typename Set::FriesHolder*> friesHolders;
  std::vector<typename Set::DrinkHolder*> drinkHolders;
  std::vector<typename Set::ChickenHolder*> chickenHolders;
  typename Set::CupHolder* cupHolder = nullptr;

  // `makeTable` gives the level controller; with `tableLast` it is made after the stations, so
  // that the machines start before the level does.
  Stations(Engine& e, const std::function<Table*()>& makeTable, bool tableLast = false)
      : engine(e) {
    engine.beginBuild();
    if (!tableLast) table = makeTable();
    kitchen = &engine.createObject("Kitchen");
    holderManager = object("HolderManager").template addComponent<typename Set::HolderManager>();
    makerManager = object("MakerManager").template addComponent<MakerManager>();
    buildFryer();
    for (int r = 0; r < 3; ++r) buildDrinkMachine(r);
    buildChicken();
    for (int r = 0; r < 3; ++r) {
      friesHolders.push_back(addHolder<typename Set::FriesHolder>("Fries", r, 0));
      friesHolders.back()->upgradeImages = levels("friesHolder");
      drinkHolders.push_back(addHolder<typename Set::DrinkHolder>("Drink", r, 300));
      chickenHolders.push_back(addHolder<typename Set::ChickenHolder>("Chicken", r, 600));
    }
    cupHolder = addHolder<typename Set::CupHolder>("Cup", 0, 900);
    if (tableLast) table = makeTable();
    wire();
    engine.endBuild();
  }

  // What holder `h` holds, as class T.
  template <class T>
  static T* held(ReadyToServeItemHolder* h) {
    return dynamic_cast<T*>(h->itemInHolder.get());
  }

 private:
  // Every reference to the level controller, as the scene builder sets them.
  void wire() {
    makerManager->table = table;
    table->readyToServeItemHolderManager = holderManager;
    table->makerManager = makerManager;
    fries->table = table;
    chicken->table = table;
    for (auto* d : drinks) d->table = table;
    for (auto* h : friesHolders) h->table = table;
    for (auto* h : drinkHolders) h->table = table;
    for (auto* h : chickenHolders) h->table = table;
    cupHolder->table = table;
  }

  void machine(const std::string& name, Maker& maker, GameObject& o) {
    addRing(*makerManager, maker, name, o, kFirstLevel);
  }

  template <class T>
  void dress(T& item, const std::string& name) {
    item.isClickable = true;
    item.upgradeImages = levels(name + "InMachine");
    item.upgradeTableImages = levels(name + "Serving");
  }

  void buildFryer() {
    GameObject& o = object("Fryer", nullptr, {0, 300});
    o.addComponent<Image>("fryer");
    fryer = o.addComponent<typename Set::FriesMaker>();
    machine("fryer", *fryer, o);
    fryer->isLocked = true;  // opens from level 9 on
    GameObject& portion = object("Fries", &o, {0, 300});
    portion.addComponent<Image>("friesInMachine0");
    object("Cooked", &portion).template addComponent<Image>()->setAlpha(0);
    fries = portion.addComponent<typename Set::Fries>();
    dress(*fries, "fries");
    fries->maker = fryer;
    fries->cookedFries = levels("friesCooked");
    fries->unlockLevelNo = 1;
    fryer->readyToServeItem = fries;
  }

  void buildDrinkMachine(int rank) {
    GameObject& o = object("Drink Machine " + std::to_string(rank), nullptr, {300, 300});
    o.addComponent<Image>("drinkMachine");
    auto* m = o.addComponent<typename Set::DrinkMachine>();
    machine("drinkMachine", *m, o);
    m->unlockNumber = rank;
    m->isLocked = rank > 0;
    m->glassInMachine = object("Glass", &o).template addComponent<Image>("glass0");
    m->glassInMachineUpgrades = levels("glass");
    for (int i = 0; i < 3; ++i) {
      GameObject& p = object("Pouring" + std::to_string(i), &o);
      m->poringImages.emplace_back(&p);
      if (rank == 0) pouring.push_back(&p);
    }
    GameObject& glass = object("Drink", &o, {300, 300});
    // The glass picture of the machine shows; the drink's own picture shows once it is held.
    glass.addComponent<Image>("drinkInMachine0")->setEnabled(false);
    object("Fill", &glass).template addComponent<Image>()->setFillAmount(0);
    auto* drink = glass.addComponent<typename Set::Drink>();
    dress(*drink, "drink");
    drink->maker = m;
    drink->fillImages = levels("drinkFill");
    m->readyToServeItem = drink;
    machines.push_back(m);
    drinks.push_back(drink);
  }

  void buildChicken() {
    GameObject& o = object("Chicken Tray", nullptr, {600, 300});
    o.addComponent<Image>("chickenTray");
    chicken = o.addComponent<Table0_Chicken>();
    dress(*chicken, "chicken");
    chicken->unlockLevelNo = 1;
  }

  // Shown from level 5 on; the upper ranks locked and hidden.
  template <class T>
  T* addHolder(const std::string& kind, int rank, float x) {
    auto* holder = KitchenParts::addHolder<T>(
        *holderManager, kind + " Holder " + std::to_string(rank), rank, x + float(100 * rank), 5);
    holder->isLocked = rank > 0;
    if (rank > 0) holder->gameObject()->setActive(false);
    return holder;
  }
};

// ---------------------------------------------------------------- the stations on their own

template <class Set>
class Table0MachinesTest : public ::testing::Test, public kitchen_fixture::KitchenWorld {
 protected:
  using Kitchen = Stations<Set>;
  LevelStart<typename Set::Level>* table = nullptr;
  std::unique_ptr<Kitchen> k;

  void SetUp() override {
    platform::clearLogHistory();
    engine.beginBuild();
    addSingletons();
    economy->levelNumber = 12;
    engine.endBuild();
  }

  // The scene is built (the level controller first, as the builder adds it, unless `tableLast`),
  // and its first frame runs: the level starts and the drink machines start.
  void start(bool tableLast = false) {
    k = std::make_unique<Kitchen>(
        engine,
        [this] {
          table =
              engine.createObject("Table").template addComponent<LevelStart<typename Set::Level>>();
          return table;
        },
        tableLast);
    engine.runFrame();
  }

  // The scene goes, for the next case of a test.
  void clear() {
    engine.destroy(k->kitchen);
    engine.destroy(table->gameObject());
    engine.runFrame();
    k.reset();
    platform::clearLogHistory();
    tutorial->sent.clear();
  }
};

using Sets = ::testing::Types<Table0Set, Table00Set>;
TYPED_TEST_SUITE(Table0MachinesTest, Sets);

TYPED_TEST(Table0MachinesTest, DrinkComesAfterItsRingAndTheNextOneOnlyOnceItIsServed) {
  auto& k = this->k;
  this->start();
  const double t0 = this->engine.time();
  auto* machine = k->machines[0];
  EXPECT_TRUE(machine->isWorking);
  EXPECT_FALSE(k->machines[1]->isWorking);  // level 0: only rank 0 works
  EXPECT_TRUE(machine->timer->activeSelf());
  this->runUntil(t0 + 4.1 - kFrame);
  EXPECT_TRUE(machine->timer->activeSelf());
  this->runUntil(t0 + 4.1);
  EXPECT_FALSE(machine->timer->activeSelf());  // full at 4 s, shrunk and hidden
  this->runUntil(t0 + 4.7 - kFrame);
  EXPECT_TRUE(k->drinkHolders[0]->isFree);
  EXPECT_TRUE(machine->isWorking);
  this->runUntil(t0 + 4.7);
  EXPECT_FALSE(k->drinkHolders[0]->isFree);
  EXPECT_FALSE(machine->isWorking);
  EXPECT_FALSE(k->pouring[0]->activeSelf());  // its own rank's pouring picture
  EXPECT_EQ(imageOf(k->drinks[0]->gameObject()->firstChild())->fillAmount(), 0);

  this->runFor(kTrip + kFrame);
  auto* drink = Stations<TypeParam>::template held<typename TypeParam::Drink>(k->drinkHolders[0]);
  ASSERT_TRUE(drink);
  EXPECT_EQ(imageOf(drink)->sprite(), "drinkServing0");
  EXPECT_TRUE(imageOf(drink)->enabled());
  EXPECT_FALSE(drink->gameObject()->firstChild()->activeSelf());
  EXPECT_EQ(drink->idOfProduct, "T0_A1");
  EXPECT_EQ(drink->priceOfServingItem, 5);
  this->runFor(10);
  EXPECT_FALSE(machine->isWorking);  // waits for its drink to be served

  drink->onServingAction();  // the customer side takes it
  EXPECT_TRUE(k->drinkHolders[0]->isFree);
  EXPECT_TRUE(machine->isWorking);
  const double t1 = this->engine.time();
  this->runUntil(t1 + 4.7);
  EXPECT_FALSE(k->drinkHolders[0]->isFree);
}

TYPED_TEST(Table0MachinesTest, InstantMakingGivesTheDrinkAt1_7AndThePortionAt0_7) {
  auto& k = this->k;
  this->start();
  k->makerManager->activeInstantMaking();
  // The drink under way at the start keeps its 4 s; the next one is instant.
  this->runFor(4.7 + kTrip + kFrame);
  auto* drink = Stations<TypeParam>::template held<typename TypeParam::Drink>(k->drinkHolders[0]);
  ASSERT_TRUE(drink);
  drink->onServingAction();
  const double t0 = this->engine.time();
  this->runUntil(t0 + 1.7 - kFrame);
  EXPECT_TRUE(k->drinkHolders[0]->isFree);
  this->runUntil(t0 + 1.7);
  EXPECT_FALSE(k->drinkHolders[0]->isFree);

  const double tapped = this->tap(k->fryer);
  this->runUntil(tapped + 0.7 - kFrame);
  EXPECT_TRUE(k->friesHolders[0]->isFree);
  this->runUntil(tapped + 0.7);
  EXPECT_FALSE(k->friesHolders[0]->isFree);
}

TYPED_TEST(Table0MachinesTest, FryerIsLockedUpToLevelEight) {
  for (int level : {8, 9}) {
    this->economy->levelNumber = level;
    this->start();
    this->tap(this->k->fryer);
    EXPECT_EQ(this->k->fryer->isWorking, level == 9) << "level " << level;
    EXPECT_EQ(this->k->fryer->isLocked, level == 8) << "level " << level;
    this->clear();
  }
}

TYPED_TEST(Table0MachinesTest, FryerPortionArrivesAt5_7AndRestsLarger) {
  auto& k = this->k;
  this->start();
  EXPECT_EQ(k->fries->idOfProduct, "T0_C1");
  EXPECT_EQ(k->fries->priceOfServingItem, 5);
  Image* cooked = imageOf(k->fries->gameObject()->firstChild());
  const double t0 = this->tap(k->fryer);
  this->tap(k->fryer);  // ignored while it works
  EXPECT_TRUE(k->fryer->timer->activeSelf());
  this->runUntil(t0 + 0.6);
  EXPECT_EQ(cooked->alpha(), 0);  // the portion shows from 0.7 s
  this->runUntil(t0 + 0.7 + 2.5);
  EXPECT_GT(cooked->alpha(), 0.2f);
  EXPECT_LT(cooked->alpha(), 0.95f);
  this->runUntil(t0 + 5.7 - kFrame);
  EXPECT_TRUE(k->friesHolders[0]->isFree);
  this->runUntil(t0 + 5.7);
  EXPECT_FALSE(k->friesHolders[0]->isFree);
  EXPECT_FALSE(k->fryer->isWorking);
  EXPECT_TRUE(k->fryer->timer->activeSelf());  // the ring fills on to 6 s
  this->runFor(kTrip + kFrame);
  auto* portion = Stations<TypeParam>::template held<typename TypeParam::Fries>(k->friesHolders[0]);
  ASSERT_TRUE(portion);
  EXPECT_EQ(imageOf(portion)->sprite(), "friesServing0");
  expectScale(portion->gameObject(), {1.3f, 1.3f, 1});  // after the arrival too
  EXPECT_NEAR(cooked->alpha(), 0, 1e-3);
  EXPECT_EQ(k->template count<typename TypeParam::Fries>(), 2u);
}

TYPED_TEST(Table0MachinesTest, FryerAtLevelTwoFillsThreeHoldersThenAPortionIsLost) {
  auto& k = this->k;
  this->store(C::upgradeTable0FriesMaker, 2);
  this->store(C::timerOfTable0FriesMaker, 3);
  this->start();
  EXPECT_EQ(k->fries->servingImage, "friesServing2");
  EXPECT_EQ(imageOf(k->fries->gameObject()->firstChild())->sprite(), "friesCooked2");
  EXPECT_EQ(imageOf(k->friesHolders[1])->sprite(), "friesHolder2");
  k->fryer->copiesToMake = 3;  // a run makes one portion all the same
  for (int run = 0; run < 4; ++run) {
    this->tap(k->fryer);
    this->runFor(3);
    if (run == 0) {
      EXPECT_TRUE(k->friesHolders[1]->isFree);
    }
  }
  for (auto* holder : k->friesHolders) EXPECT_FALSE(holder->isFree) << holder->name();
  this->runFor(1);
  EXPECT_EQ(k->template count<typename TypeParam::Fries>(), 4u);  // the template and three portions
  EXPECT_EQ(platform::logContains("Upgrade of fries ready to serve called "),
            TypeParam::logsFriesSetUp);
}

TYPED_TEST(Table0MachinesTest, TutorialStepsOfFryerAndChickenGoOnTheirLevels) {
  for (int level : {9, 10}) {
    this->economy->levelNumber = level;
    this->start();
    this->tutorial->sent.clear();
    this->tap(this->k->chicken);
    this->tap(this->k->chicken);
    const double t0 = this->tap(this->k->fryer);
    this->runUntil(t0 + 6.1 - kFrame);
    const std::vector<std::string> chickenSteps =
        level == 9 ? std::vector<std::string>{"T0_D1", "T0_D1"} : std::vector<std::string>{};
    EXPECT_EQ(this->tutorial->sent, chickenSteps) << "level " << level;
    this->runUntil(t0 + 6.1);  // the ring hidden after its fill
    std::vector<std::string> all = chickenSteps;
    if (level == 10) all.push_back("T0_C1");
    EXPECT_EQ(this->tutorial->sent, all) << "level " << level;
    this->clear();
  }
}

TYPED_TEST(Table0MachinesTest, ChickenTapSendsAPieceThatLandsWithASquashAndIsServedFromThere) {
  for (float reaching : {0.2f, 0.5f}) {  // the squash ends before or after the trip in
    SCOPED_TRACE(reaching);
    this->store(C::upgradeTable0Chicken, 1);
    this->start();
    auto& k = this->k;
    for (auto* h : k->chickenHolders) h->reachingTime = reaching;
    EXPECT_EQ(k->chicken->servingImage, "chickenServing1");
    EXPECT_EQ(k->chicken->idOfProduct, "T0_D1");
    EXPECT_EQ(k->chicken->priceOfServingItem, 2);
    this->tap(k->chicken);
    this->tap(k->chicken);
    this->tap(k->chicken);  // level 1: two holders, this piece is lost
    this->runFor(2 * reaching + 0.5);
    auto* piece = Stations<TypeParam>::template held<Table0_Chicken>(k->chickenHolders[0]);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->isPlaced);
    EXPECT_EQ(imageOf(piece)->sprite(), "chickenServing1");
    expectScale(piece->gameObject(), {0.9f, 1.1f, 1});
    EXPECT_TRUE(Stations<TypeParam>::template held<Table0_Chicken>(k->chickenHolders[1]));
    EXPECT_FALSE(k->chickenHolders[2]->itemInHolder);
    EXPECT_EQ(k->template count<Table0_Chicken>(), 3u);
    EXPECT_FALSE(k->chicken->isPlaced);
    EXPECT_TRUE(platform::logContains("Chicken Called "));

    // Nobody waits for it: offered, unmatched, it stays.
    this->tap(piece);
    EXPECT_EQ(k->chickenHolders[0]->itemInHolder.get(), piece);
    piece->onServingAction();
    EXPECT_TRUE(k->chickenHolders[0]->isFree);
    this->tap(k->chicken);
    this->runFor(2 * reaching + 0.5);
    EXPECT_TRUE(k->chickenHolders[0]->itemInHolder);
    this->clear();
  }
}

TYPED_TEST(Table0MachinesTest, HolderManagerTakesDrinksChickenAndFriesOfItsSetAndDestroysTheRest) {
  auto& k = this->k;
  this->store(C::upgradeTable0FriesMaker, 2);
  this->start();
  this->engine.tweens().killAll();  // no drink of the machine in the way
  auto make = [&](auto* prototype) {
    using T = std::remove_pointer_t<decltype(prototype)>;
    GameObject& o = this->engine.createObject("Item", k->kitchen);
    o.addComponent<Image>();
    return o.addComponent<T>();
  };
  // The first fries holder is busy: the next free one of the kind takes the portion, though
  // holders of other kinds come before it.
  k->friesHolders[0]->isFree = false;
  auto* portion = make(static_cast<typename TypeParam::Fries*>(nullptr));
  k->holderManager->sendReadyToServeItemOnPosition(portion);
  EXPECT_EQ(portion->readyToserveItemHolder.get(), k->friesHolders[1]);
  auto* drink = make(static_cast<typename TypeParam::Drink*>(nullptr));
  k->holderManager->sendReadyToServeItemOnPosition(drink);
  EXPECT_EQ(drink->readyToserveItemHolder.get(), k->drinkHolders[0]);
  auto* piece = make(static_cast<Table0_Chicken*>(nullptr));
  piece->isPlaced = true;
  k->holderManager->sendReadyToServeItemOnPosition(piece);
  EXPECT_EQ(piece->readyToserveItemHolder.get(), k->chickenHolders[0]);

  // No free unlocked drink holder left (level 0), cups, the other set's items and anything else.
  std::vector<KitchenPiece*> lost = {
      make(static_cast<typename TypeParam::Drink*>(nullptr)),
      make(static_cast<typename TypeParam::Cup*>(nullptr)),
      make(static_cast<typename TypeParam::OtherFries*>(nullptr)),
      make(static_cast<typename TypeParam::OtherDrink*>(nullptr)),
      make(static_cast<kitchen_test::SceneDish*>(nullptr)),
  };
  for (KitchenPiece* item : lost) {
    const std::string name(item->typeName());
    k->holderManager->sendReadyToServeItemOnPosition(item);
    EXPECT_TRUE(item->isDestroyed()) << name;
  }
  EXPECT_TRUE(k->cupHolder->isFree);
}

struct HolderCase {
  int drinkLevel, friesLevel, chickenLevel, played;
  std::vector<bool> drinkFree, drinkShown, friesFree, friesShown, chickenFree;
  std::vector<bool> chickenShownTable0, chickenShownTable00;
};

// clang-format off
const HolderCase kHolderCases[] = {
    // Stored levels unlock holders 0 to L, each station by its own key (the chicken by the
    // chicken price level).
    {1, 2, 0, 12,
     {true, true, false}, {true, true, false},
     {true, true, true}, {true, true, true},
     // Tabl0 chicken holders apply the gate to locked ranks too, which shows them.
     {true, false, false}, {true, true, true}, {true, false, false}},
    // Below the holders' level: the drink holders have no gate, the fries holder of rank 0 does,
    // the Table0 chicken holders all do and the Table00 ones only at rank 0.
    {2, 1, 2, 4,
     {true, true, true}, {true, true, true},
     {true, true, false}, {false, true, false},
     {true, true, true}, {false, false, false}, {false, true, true}},
};
// clang-format on

TYPED_TEST(Table0MachinesTest, HoldersUnlockByTheirStationsStoredLevel) {
  for (const HolderCase& c : kHolderCases) {
    this->store(C::upgradeTable0ColdDrinkMachine, c.drinkLevel);
    this->store(C::upgradeTable0FriesMaker, c.friesLevel);
    this->store(C::upgradeTable0Chicken, c.chickenLevel);
    this->economy->levelNumber = c.played;
    this->start();
    auto& k = this->k;
    const auto& chickenShown =
        TypeParam::gatesEveryChickenHolder ? c.chickenShownTable0 : c.chickenShownTable00;
    for (size_t i = 0; i < 3; ++i) {
      const std::string at = "played " + std::to_string(c.played) + " rank " + std::to_string(i);
      EXPECT_EQ(k->drinkHolders[i]->isFree, c.drinkFree[i]) << at;
      EXPECT_EQ(k->drinkHolders[i]->gameObject()->activeSelf(), c.drinkShown[i]) << at;
      EXPECT_EQ(k->friesHolders[i]->isFree, c.friesFree[i]) << at;
      EXPECT_EQ(k->friesHolders[i]->gameObject()->activeSelf(), c.friesShown[i]) << at;
      EXPECT_EQ(k->chickenHolders[i]->isFree, c.chickenFree[i]) << at;
      EXPECT_EQ(k->chickenHolders[i]->gameObject()->activeSelf(), chickenShown[i]) << at;
      // Machines unlock the same way, by rank.
      EXPECT_EQ(k->machines[i]->isLocked, int(i) > c.drinkLevel) << at;
    }
    this->clear();
  }
}

TYPED_TEST(Table0MachinesTest, MachineStartedBeforeTheLevelStartStillRunsOnceUnlocked) {
  this->store(C::upgradeTable0ColdDrinkMachine, 1);
  this->start(/*tableLast=*/true);
  auto& k = this->k;
  EXPECT_TRUE(k->machines[0]->isWorking);
  EXPECT_TRUE(k->machines[1]->isWorking);
  EXPECT_FALSE(k->machines[2]->isWorking);
  this->runFor(4.7 + kTrip + kFrame);
  EXPECT_TRUE(k->drinkHolders[0]->itemInHolder);
  EXPECT_TRUE(k->drinkHolders[1]->itemInHolder);
  EXPECT_EQ(k->template count<typename TypeParam::Drink>(), 5u);  // three templates, one drink each
}

TYPED_TEST(Table0MachinesTest, TamperedStoredLevelsKeepThePicturesAndTheStationsWork) {
  for (int bad : {7, -3}) {
    platform::clearLogHistory();
    for (auto key :
         {C::upgradeTable0ColdDrinkMachine, C::upgradeTable0FriesMaker, C::upgradeTable0Chicken})
      this->store(key, bad);
    this->start();
    auto& k = this->k;
    EXPECT_TRUE(platform::logContains("no picture for level " + std::to_string(bad))) << bad;
    EXPECT_EQ(k->machines[0]->glassInMachine->sprite(), "glass0");
    EXPECT_EQ(imageOf(k->fries)->sprite(), "friesInMachine0");
    EXPECT_EQ(k->chicken->servingImage, "");
    EXPECT_EQ(k->fries->idOfProduct, "T0_C1");  // the rest of the set-up went on
    // A machine of a rank past its pouring pictures ends its run all the same.
    k->machines[0]->poringImages.resize(0);
    this->tap(k->fryer);
    this->tap(k->chicken);
    this->runFor(7);
    EXPECT_EQ(k->machines[0]->isWorking, false) << bad;
    EXPECT_TRUE(platform::logContains("no pouring picture for rank 0")) << bad;
    this->clear();
  }
}

TYPED_TEST(Table0MachinesTest, CupPlacedByTheSceneRestsLargerAndRestartsItsMachineWhenServed) {
  auto& k = this->k;
  this->store(C::upgradeTable0ColdDrinkMachine, 1);
  this->start();
  this->runFor(5 + kTrip);  // both machines' first drinks are in their holders
  ASSERT_FALSE(k->machines[1]->isWorking);
  this->engine.beginBuild();
  GameObject& o = this->engine.createObject("Cup", k->kitchen);
  o.addComponent<Image>();
  auto* cup = o.addComponent<typename TypeParam::Cup>();
  cup->maker = k->machines[1];
  cup->upgradeTableImages = levels("cupServing");
  this->engine.endBuild();
  cup->upgradeItem();
  EXPECT_EQ(cup->idOfProduct, "T0_A1");
  EXPECT_EQ(cup->priceOfServingItem, 7);
  EXPECT_EQ(cup->servingImage, "cupServing1");
  k->cupHolder->placeItemOnPosition(cup);
  this->runFor(kTrip + kFrame);
  EXPECT_EQ(k->cupHolder->itemInHolder.get(), cup);
  if constexpr (TypeParam::cupRestsLarger) expectScale(cup->gameObject(), {1.3f, 1.3f, 1});
  cup->onServingAction();
  EXPECT_TRUE(k->cupHolder->isFree);
  EXPECT_TRUE(k->machines[1]->isWorking);
}

struct HintCase {
  const char* what;
  std::string_view flag;
};

TYPED_TEST(Table0MachinesTest, TapsCloseTheHintOnlyOnceTheirStepWasShown) {
  const HintCase cases[] = {{"fryer", C::table0FriesTutorial},
                            {"fries", C::table0FriesTutorial},
                            {"drink", C::table0ColdDrinkTutorial},
                            {"chicken", C::table0ChickenToturial}};
  for (const HintCase& c : cases) {
    for (int shown : {0, 1}) {
      this->store(c.flag, shown);
      this->start();
      auto& k = this->k;
      this->engine.beginBuild();
      GameObject& bar = this->engine.createObject("Bar");
      this->engine.endBuild();
      this->tutorial->dialogueBar = &bar;
      const std::string what = c.what;
      using platform::Component;
      if (what == "drink") this->runFor(4.7 + kTrip + kFrame);  // the first drink is held
      Component* target = what == "fryer"   ? static_cast<Component*>(k->fryer)
                          : what == "fries" ? static_cast<Component*>(k->fries)
                          : what == "drink"
                              ? static_cast<Component*>(k->drinkHolders[0]->itemInHolder.get())
                              : static_cast<Component*>(k->chicken);
      ASSERT_TRUE(target) << c.what;
      this->tap(target);
      EXPECT_EQ(bar.activeSelf(), shown == 0) << c.what << " flag " << shown;
      this->clear();
    }
  }
}

TEST(Table00MachinesTest, DrinkMachinePlaysItsLevelsParticlesAndShowsItsFront) {
  Engine engine;
  engine.beginBuild();
  engine.createObject("GameEconomy").addComponent<GameEconomy>()->levelNumber = 12;
  auto* table = engine.createObject("Table").addComponent<LevelStart<Table00>>();
  engine.endBuild();
  platform::prefs().setInt(C::upgradeTable0ColdDrinkMachine, 2);
  Stations<Table00Set> k(engine, [&]() -> Table* { return table; });
  auto* machine = k.machines[0];
  engine.beginBuild();
  std::vector<platform::ParticleSystem*> effects;
  for (int i = 0; i < 3; ++i) {
    auto* p = engine.createObject("Particles" + std::to_string(i), machine->gameObject())
                  .addComponent<platform::ParticleSystem>();
    p->setPlayOnEnable(false);
    machine->particles.emplace_back(p);
    effects.push_back(p);
  }
  machine->front = engine.createObject("Front", machine->gameObject()).addComponent<Image>();
  machine->fronSprites = levels("front");
  engine.endBuild();
  engine.runFrame();
  EXPECT_EQ(machine->front->sprite(), "front2");
  EXPECT_EQ(machine->mainParticles.get(), effects[2]);
  EXPECT_TRUE(effects[2]->isPlaying());
  EXPECT_FALSE(effects[0]->isPlaying());
  engine.advance(4.7);
  EXPECT_FALSE(effects[2]->isPlaying());
}

// ---------------------------------------------------------------- customers served in a level

template <class Set>
class Table0ServingTest : public ::testing::Test {};
TYPED_TEST_SUITE(Table0ServingTest, Sets);

TYPED_TEST(Table0ServingTest, CustomerTakesAChickenPieceADrinkAndAPortionTappedInTheirHolders) {
  kitchen_test::TestScene scene;
  scene.engine.beginBuild();
  scene.engine.createObject("ProductsGame").addComponent<ProductsGame>();
  scene.engine.endBuild();
  // Loaded before the stations are built: the chicken tray sets itself up when it is created.
  scene.load(
      {.level = 12, .time = 0, .coins = 10, .gp = 0, .customers = {{"T0_D1", "T0_A1", "T0_C1"}}});
  Stations<TypeParam> k(scene.engine, [&]() -> Table* { return scene.table; });
  scene.begin();

  ASSERT_TRUE(scene.engine.tap(k.chicken->gameObject()).delivered);
  ASSERT_TRUE(scene.engine.tap(k.fryer->gameObject()).delivered);
  scene.step();
  auto inHolder = [](ReadyToServeItemHolder* h) { return h->itemInHolder.get(); };
  auto someoneWaits = [&] {
    for (const auto& c : scene.pool->customerOnTableList)
      if (c && c->isWaiting) return true;
    return false;
  };
  ASSERT_TRUE(scene.runUntil(
      [&] {
        return someoneWaits() && inHolder(k.chickenHolders[0]) && inHolder(k.drinkHolders[0]) &&
               inHolder(k.friesHolders[0]);
      },
      10));
  for (ReadyToServeItemHolder* h : {static_cast<ReadyToServeItemHolder*>(k.chickenHolders[0]),
                                    static_cast<ReadyToServeItemHolder*>(k.drinkHolders[0]),
                                    static_cast<ReadyToServeItemHolder*>(k.friesHolders[0])}) {
    ASSERT_TRUE(scene.engine.tap(h->itemInHolder->gameObject()).delivered) << h->name();
    scene.step();
  }
  ASSERT_TRUE(scene.runUntil([&] { return scene.table->customersInOut > 0; }, 20));
  EXPECT_EQ(scene.table->currentCoins, 2 + 5 + 5);
  EXPECT_TRUE(k.chickenHolders[0]->isFree);
  EXPECT_TRUE(k.friesHolders[0]->isFree);
  EXPECT_TRUE(k.machines[0]->isWorking || inHolder(k.drinkHolders[0]));  // its next drink
}

}  // namespace
