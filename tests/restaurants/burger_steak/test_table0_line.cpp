// The burger restaurant's burger line in both class sets: trays, patty stoves, burger plates, the
// routing between them and the order pictures, driven on a small kitchen scene on virtual time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_items.h"
#include "restaurants/burger_steak/table0_line.h"
#include "restaurants/burger_steak/table0_plates.h"
#include "restaurants/burger_steak/table0_stoves.h"
#include "tests/kitchen/kitchen_fixture.h"

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using kitchen_fixture::levels;
using kitchen_fixture::RecordingTable;
using platform::GameObject;
using platform::Image;

namespace {

// ---------------------------------------------------------------- the two class sets

struct Table0Set {
  using Level = Table0;
  using StoveManagerT = Table0_StoveManager_New;
  using ItemManagerT = Table0_ItemManager_New;
  using PlateManagerT = Table0_PlateManager_New;
  using StoveT = Table0_PattyStove;
  using PattyT = Table0_Patty_Burger;
  using BunT = Table0_BurgerBread;
  using SaladT = Table0TomatoSalad;
  using CheeseT = Table0Cheez;
  using SauceT = Table0Sauce;
  using PlateT = Table0BurgerPlate;
  using PicturesT = Table0_OrderImagesHandler;
  // Tests read this flag where the two class sets are meant to differ, and choose the expected
  // result by it.
  static constexpr bool kTable00 = false;
};

// Both sets offer the same alias names, so the kitchen and the typed tests compile against either
// one. An alias added to one set and used in a shared test must be added to the other too.
struct Table00Set {
  using Level = Table00;
  using StoveManagerT = Table00_StoveManager_New;
  using ItemManagerT = Table00_ItemManager_New;
  using PlateManagerT = Table00_PlateManager_New;
  using StoveT = Table00_PattyStove;
  using PattyT = Table00PattyBurger;
  using BunT = Table00BurgerBread;
  using SaladT = Table00TomatoSalad;
  using CheeseT = Table00Cheez;
  using SauceT = Table00Sauce;
  using PlateT = Table00BurgerPlate;
  using PicturesT = Table00_OrderImagesHandler;
  static constexpr bool kTable00 = true;
};

// Notes the volume of every "cooked" effect while it lives.
class CookSounds : public services::none_impl::SoundManager {
 public:
  std::vector<float> cooked;
  // The recorder registers itself as the shared sound manager and withdraws when destroyed, so a
  // test has to declare it before the kitchen: locals are destroyed in reverse order, and the
  // kitchen then goes first.
  CookSounds() { services::SoundManager::install(this); }
  ~CookSounds() { services::SoundManager::uninstall(this); }
  void itemCookSound(float volume) override { cooked.push_back(volume); }
};

// ---------------------------------------------------------------- the kitchen

// The burger line's stations show from level 1 on.
constexpr int kFirstLevel = 1;

// A burger kitchen of one set beside its level run, as the "Table 0" builders wire it: the four
// trays of the line, three patty stoves (ranks 0, 0, 1) and three burger plates (ranks 0, 0, 1).
template <class Set>
class BurgerKitchen : public kitchen_fixture::KitchenWorld, public kitchen_fixture::KitchenParts {
 public:
  RecordingTable<typename Set::Level>* table = nullptr;
  typename Set::StoveManagerT* stoveManager = nullptr;
  typename Set::ItemManagerT* itemManager = nullptr;
  typename Set::PlateManagerT* plateManager = nullptr;
  Dustbin* bin = nullptr;
  typename Set::PicturesT* orderImages = nullptr;
  // These five are the trays. A tap on one makes a copy, and the copy is the piece that travels to
  // a stove or plate, so counts of a type include its tray.
  typename Set::PattyT* patty = nullptr;
  typename Set::BunT* bun = nullptr;
  typename Set::SaladT* salad = nullptr;
  typename Set::CheeseT* cheese = nullptr;
  typename Set::SauceT* sauce = nullptr;
  std::vector<typename Set::StoveT*> stoves;
  std::vector<typename Set::PlateT*> plates;

  // Level 8 is a neutral default: it sends no burger step, and in both sets the salad, cheese and
  // sauce trays are already shown.
  explicit BurgerKitchen(int level = 8) {
    // The tutorial flag and the log history are shared by the whole process. Without these two
    // resets a test could pass or fail on what an earlier kitchen left behind.
    Tutorial::isTutorialCall = false;
    platform::clearLogHistory();
    engine.beginBuild();
    addSingletons();
    economy->gpNumber = 0;
    table = addLevelRun<RecordingTable<typename Set::Level>>();
    kitchen = &engine.createObject("Kitchen");
    buildManagers();
    patty = addRawTray<typename Set::PattyT>(*itemManager, "Patty", -300, kFirstLevel);
    bun = addAdOn<typename Set::BunT>("Bun", -200);
    salad = addAdOn<typename Set::SaladT>("Salad", -100);
    cheese = addAdOn<typename Set::CheeseT>("Cheese", 0);
    sauce = addAdOn<typename Set::SauceT>("Sauce", 100);
    // Rank 0 is available from the start and rank 1 has to be bought, so by default the stoves and
    // plates at indices 0 and 1 are usable and index 2 is locked.
    for (int i = 0; i < 3; ++i) stoves.push_back(addStove(i, i < 2 ? 0 : 1));
    for (int i = 0; i < 3; ++i) plates.push_back(addPlate(i, i < 2 ? 0 : 1));
    buildOrderImages();
    engine.endBuild();
    // The constructor stops short of starting the level. Tests use the gap to store prices, timers
    // and unlock counts, or to change a station's level, before start() applies them.
    setLevel(level);
  }

  // The economy and the table each hold a level number, and stations may look at either, so they
  // are kept equal.
  void setLevel(int level) {
    economy->levelNumber = level;
    table->levelNumber = level;
  }

  // The level start (Table.UpgradeAllItems) and its first frame.
  void start() {
    table->UpgradeAllItems();
    engine.runFrame();
  }

  // The patty the last tap on the patty tray made.
  typename Set::PattyT* lastPatty() {
    // This follows the tray's latest copy, so a test that needs an earlier patty must keep its
    // pointer before tapping the tray again. Before any tap the result is null.
    GameObject* copy = patty->itemClone.get();
    return copy ? copy->getComponent<typename Set::PattyT>() : nullptr;
  }

  // A patty tapped onto a stove and cooked there under the instant-cook booster.
  typename Set::PattyT* cookedPatty() {
    // The booster cuts cooking to one second, which ends 1.2 s after the tap in one set and 1.5 s
    // in the other. Waiting 2 s covers both and stays far below the earliest default burn at 19.3
    // s.
    stoveManager->activeInstantCooking();
    tap(patty);
    // The pointer is taken straight after the tap, while the tray's latest copy is still this
    // patty.
    auto* piece = lastPatty();
    runFor(2);
    EXPECT_TRUE(piece && piece->isCooked);
    return piece;
  }

  // What a plate shows, bottom to top.
  std::vector<std::string> stack(const Plate& plate) const {
    // Children are read in sibling order, which is also the drawing order, so the first entry is
    // the lowest layer.
    std::vector<std::string> out;
    GameObject* items = plate.parentOfItems.get();
    for (size_t i = 0; i < items->childCount(); ++i) {
      GameObject* o = items->child(i);
      // A destroyed piece can still be listed under its parent for a while and must not count as a
      // layer.
      if (o->isDestroyed()) continue;
      // The bun piece is the top half. The bottom half carries no bun component and is recognised
      // further down by its picture, so that test comes after the component tests.
      if (o->getComponent<typename Set::BunT>())
        out.push_back("top");
      else if (o->getComponent<typename Set::PattyT>())
        out.push_back("patty");
      else if (o->getComponent<typename Set::SaladT>())
        out.push_back("salad");
      else if (o->getComponent<typename Set::CheeseT>())
        out.push_back("cheese");
      else if (o->getComponent<typename Set::SauceT>())
        out.push_back("sauce");
      else if (imageOf(o) && imageOf(o)->sprite() == "bunBottom")
        out.push_back("bottom");
      else
        out.push_back("?" + o->name());
    }
    // A child that matches nothing was added as "?" and its name, which makes a stray object
    // visible in the failure text instead of dropping it silently.
    return out;
  }

 private:
  // The managers have to exist before the trays, stoves and plates, because each of those is
  // handed to its manager as it is created.
  void buildManagers() {
    stoveManager = object("StoveManager").template addComponent<typename Set::StoveManagerT>();
    itemManager = object("ItemManager").template addComponent<typename Set::ItemManagerT>();
    plateManager = object("PlateManager").template addComponent<typename Set::PlateManagerT>();
    bin = object("Dustbin", nullptr, {900, -400}).addComponent<Dustbin>();
    wireLine(*table, *stoveManager, *itemManager, *plateManager, *bin);
  }

  template <class T>
  T* addAdOn(const std::string& name, float x) {
    return addAdOnTray<T>(*itemManager, name, x, kFirstLevel);
  }

  typename Set::StoveT* addStove(int index, int rank) {
    // The base class is named explicitly because this method has the same name and would hide the
    // helper it needs.
    return KitchenParts::addStove<typename Set::StoveT>(
        *stoveManager, "Patty Stove " + std::to_string(index), rank, float(-300 + 100 * index),
        kFirstLevel);
  }

  typename Set::PlateT* addPlate(int index, int rank) {
    const float x = float(-300 + 150 * index);
    auto* plate = KitchenParts::addPlate<typename Set::PlateT>(
        *plateManager, "Burger Plate " + std::to_string(index), rank, x, {x + 3, -390});
    // The centre is set 3 to the left of and 2 above the position passed just before. A piece
    // placed at the wrong one of the two misses by far more than the 0.001 the position checks
    // allow.
    plate->centerPosPlate = &object("Centre", plate->gameObject(), {x, -388});
    // stack() looks for this picture name to recognise the bottom half, so the two must change
    // together.
    plate->lowerBreadImage = "bunBottom";
    return plate;
  }

  // The levelled lists hold three pictures each, numbered 0 to 2, so a stored level of 3 is the
  // first without a picture. Plate and bottom half are single names that no level changes.
  void buildOrderImages() {
    orderImages = object("OrderImages").template addComponent<typename Set::PicturesT>();
    orderImages->pattySprite = levels("pattyOrder");
    orderImages->coldDrinkSprite = levels("drinkOrder");
    orderImages->tomatoSaladSprite = levels("saladOrder");
    orderImages->burgerBreadSprite = levels("bunOrder");
    orderImages->CheeseSprites = levels("cheeseOrder");
    orderImages->sauceSprite = levels("sauceOrder");
    orderImages->chicken = levels("chickenOrder");
    orderImages->fries = levels("friesOrder");
    orderImages->BurgerPlateSprites = "plateOrder";
    orderImages->BurgerBottomSprite = "bottomOrder";
    table->orderImagesHandler = orderImages;
  }
};

// The fixture is empty because many tests need a new kitchen for each row, often with its own
// level, and so build it themselves.
template <class Set>
class Table0LineTest : public ::testing::Test {};

using Sets = ::testing::Types<Table0Set, Table00Set>;
class SetNames {
 public:
  template <class T>
  static std::string GetName(int) {
    // Named sets make the test names readable in place of the bare type index.
    return T::kTable00 ? "Table00" : "Table0";
  }
};
TYPED_TEST_SUITE(Table0LineTest, Sets, SetNames);

// ---------------------------------------------------------------- dishes

struct DishCase {
  std::vector<std::string> addOns;  // tapped in this order after the patty
  const char* dish;
  int price;  // at the stored prices below
};

TYPED_TEST(Table0LineTest, BunPattyAndAddOnsMakeEachBurgerAtTheTappedPrices) {
  // Distinct prices, so that a price counted twice or left out shows in the sum.
  const int bunPrice = 5, pattyPrice = 7, saladPrice = 3, cheesePrice = 11, saucePrice = 13;
  // The bun and the patty make up the base price, 5 + 7 = 12. The full burger adds 11, 3 and 13
  // for 39, and no two of the eight sums are equal, so a wrong add-on cannot hide behind a right
  // total.
  const int burger = bunPrice + pattyPrice;
  // The eight rows are all the combinations of three add-ons. The tap order varies between them,
  // so the dish must follow from which pieces are present.
  const DishCase cases[] = {
      {{}, "T0_B1", burger},
      {{"salad"}, "T0_B2", burger + saladPrice},
      {{"cheese"}, "T0_B3", burger + cheesePrice},
      {{"cheese", "salad"}, "T0_B4", burger + cheesePrice + saladPrice},
      {{"sauce"}, "T0_B5", burger + saucePrice},
      {{"salad", "sauce"}, "T0_B6", burger + saladPrice + saucePrice},
      {{"sauce", "cheese"}, "T0_B7", burger + saucePrice + cheesePrice},
      {{"cheese", "salad", "sauce"}, "T0_B8", burger + cheesePrice + saladPrice + saucePrice},
  };
  for (const DishCase& c : cases) {
    SCOPED_TRACE(c.dish);
    // A new kitchen for each row keeps plates, prices and names of the previous dish out of this
    // one.
    BurgerKitchen<TypeParam> k;
    k.store(GameConstants::priceOfTable0BurgerBread, bunPrice);
    k.store(GameConstants::priceOfTable0PattyBurger, pattyPrice);
    k.store(GameConstants::priceOfTable0TomatoSalad, saladPrice);
    k.store(GameConstants::priceOfTable0NewCheese, cheesePrice);
    k.store(GameConstants::priceOfTable0Sauce, saucePrice);
    k.start();
    auto* plate = k.plates[0];

    // The bun goes first because a cooked patty leaves its stove only for a plate that already has
    // one.
    k.tap(k.bun);
    EXPECT_TRUE(plate->isAdOn2Added);
    EXPECT_FALSE(plate->isMainItemPlaced);
    k.tap(k.cookedPatty());
    EXPECT_TRUE(plate->isMainItemPlaced);
    // The bun tap accounts for two names and the patty's arrival for two more. The plate and the
    // bottom half are named in the order but add nothing to the price, which is why four names
    // cost only 12.
    std::vector<std::string> names = {std::string(GameConstants::Table0BurgerBread),
                                      std::string(GameConstants::Table0BurgerBottom),
                                      std::string(GameConstants::Table0BurgerPlate),
                                      std::string(GameConstants::Table0PattyBurger)};
    for (const std::string& addOn : c.addOns) {
      if (addOn == "salad") {
        k.tap(k.salad);
        // Names are kept in tap order, unlike the visible layers, which are sorted.
        names.push_back(std::string(GameConstants::Table0TomatoSalad));
      } else if (addOn == "cheese") {
        k.tap(k.cheese);
        names.push_back(std::string(GameConstants::Table0NewCheese));
      } else {
        k.tap(k.sauce);
        names.push_back(std::string(GameConstants::Table0Sauce));
      }
    }
    EXPECT_EQ(plate->orderNames, names);
    EXPECT_EQ(plate->idOfProduct, c.dish);
    EXPECT_EQ(plate->priceOfServingItem, c.price);
    EXPECT_FALSE(k.plates[1]->isAdOn2Added);  // one bun tap, one plate
  }
}

TYPED_TEST(Table0LineTest, ABunAloneIsNoBurgerAndIsNotOffered) {
  BurgerKitchen<TypeParam> k;
  k.start();
  auto* plate = k.plates[0];
  k.tap(k.bun);
  EXPECT_EQ(plate->idOfProduct, ProductsGame::kRestaurant0Fallback);
  // Nobody waits here, so a plate offered to the customers counts as an unwanted tap.
  k.tap(plate);
  // The count stays at 0 because the plate holds no dish and the tap does not reach the customers.
  // Once the patty is on, the same tap is offered, finds nobody and counts as 1.
  EXPECT_EQ(plate->doubleTap, 0);
  k.tap(k.cookedPatty());
  k.tap(plate);
  EXPECT_EQ(plate->doubleTap, 1);
}

// ---------------------------------------------------------------- stacking

struct StackCase {
  const char* name;
  std::vector<std::string> addOns;
  std::vector<std::string> stack;  // bottom to top
  const char* dish;
};

// Each piece is inserted at its own layer. In the last row the cheese is tapped after the salad
// and the sauce, yet it ends directly on the patty, while the sauce stays above the top half.
TYPED_TEST(Table0LineTest, PiecesStackInTheirDrawingOrderWhateverTheTapOrder) {
  const StackCase cases[] = {
      {"plain", {}, {"bottom", "patty", "top"}, "T0_B1"},
      {"salad under the top half", {"salad"}, {"bottom", "patty", "salad", "top"}, "T0_B2"},
      {"sauce, then salad beneath the top half and the sauce",
       {"sauce", "salad"},
       {"bottom", "patty", "salad", "top", "sauce"},
       "T0_B6"},
      {"cheese, salad, sauce",
       {"cheese", "salad", "sauce"},
       {"bottom", "patty", "cheese", "salad", "top", "sauce"},
       "T0_B8"},
      {"salad, sauce, cheese",
       {"salad", "sauce", "cheese"},
       {"bottom", "patty", "cheese", "salad", "top", "sauce"},
       "T0_B8"},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    BurgerKitchen<TypeParam> k;
    k.start();
    k.tap(k.bun);
    k.tap(k.cookedPatty());
    for (const std::string& addOn : c.addOns)
      k.tap(addOn == "salad"    ? static_cast<platform::Component*>(k.salad)
            : addOn == "cheese" ? static_cast<platform::Component*>(k.cheese)
                                : static_cast<platform::Component*>(k.sauce));
    EXPECT_EQ(k.stack(*k.plates[0]), c.stack);
    EXPECT_EQ(k.plates[0]->idOfProduct, c.dish);
  }
}

// The top half comes with the bun and starts at the centre's height. The patty, cheese and salad
// then go beneath it and lift it by their thicknesses.
TYPED_TEST(Table0LineTest, TheTopHalfRisesForEachLayerAndThePattyShowsItsPlatePicture) {
  BurgerKitchen<TypeParam> k;
  k.start();
  auto* plate = k.plates[0];
  GameObject* centre = plate->centerPosPlate.get();
  k.tap(k.bun);
  // The pointer is taken while the top half is still the last child; later pieces change the child
  // order but not the object.
  GameObject* top = plate->parentOfItems->lastChild();
  EXPECT_NEAR(top->localPosition().y, centre->localPosition().y, 1e-3);
  EXPECT_EQ(imageOf(plate->parentOfItems->firstChild())->sprite(), "bunBottom");

  auto* patty = k.cookedPatty();
  k.tap(patty);
  // The patty moves and fades over several frames, so its position and alpha are read only after a
  // short wait.
  k.runFor(0.2);
  Image* picture = imageOf(patty->gameObject());
  EXPECT_EQ(picture->sprite(), "PattyOnPlate0");
  EXPECT_FLOAT_EQ(picture->alpha(), 1);  // faded back in after the stove's fade-out
  EXPECT_NEAR(patty->gameObject()->localScale().x, 1.2f, 1e-4);
  EXPECT_NEAR(patty->gameObject()->position().x, centre->position().x, 1e-3);
  k.tap(k.cheese);
  k.tap(k.salad);
  // The three layers below it raise the top half by 2 + 8 + 12 = 22 in all. Sauce lies above it
  // and is left out of this sum.
  EXPECT_NEAR(top->localPosition().y, centre->localPosition().y + 2 + 8 + 12, 1e-3);
  k.tap(k.sauce);
  // The last child is the sauce just added, which is not checked here. Writing the bound as i + 1
  // also keeps an empty list from wrapping around, since the count is unsigned.
  for (size_t i = 0; i + 1 < plate->parentOfItems->childCount(); ++i)
    EXPECT_FLOAT_EQ(plate->parentOfItems->child(i)->localPosition().x, 0);
}

// For a scene binding: the patty (of the plate's own set) rises to its height.
TYPED_TEST(Table0LineTest, MoveUpperUpLiftsThePatty) {
  BurgerKitchen<TypeParam> k;
  k.start();
  auto* plate = k.plates[0];
  k.tap(k.bun);
  auto* patty = k.cookedPatty();
  k.tap(patty);
  k.runFor(1);  // the plate's bounce is over
  // The horizontal position is noted at rest, so the later comparison shows that the lift moves
  // the patty in height alone.
  const float x = patty->gameObject()->position().x;
  plate->MoveUpperUp();
  // One frame beyond the 0.3 s lets the movement make its final step before the height is
  // compared.
  k.runFor(0.3 + kFrame);
  EXPECT_NEAR(patty->gameObject()->position().y, -10, 1e-3);
  EXPECT_NEAR(patty->gameObject()->position().x, x, 1e-3);
}

// ---------------------------------------------------------------- routing

TYPED_TEST(Table0LineTest, APattyBeforeTheBunStaysOnItsStove) {
  // A tap with no plate ready must change nothing: the patty stays cooked on its stove, the stove
  // stays occupied and no plate gains a name. The same patty can then be used once a bun is down.
  BurgerKitchen<TypeParam> k;
  k.start();
  auto* patty = k.cookedPatty();
  k.tap(patty);
  EXPECT_EQ(k.stoves[0]->itemOnStove.get(), patty);
  EXPECT_TRUE(patty->isCooked);
  for (auto* plate : k.plates) EXPECT_FALSE(plate->isMainItemPlaced);
  EXPECT_TRUE(k.plates[0]->orderNames.empty());

  k.tap(k.bun);  // now it has somewhere to go
  k.tap(patty);
  EXPECT_TRUE(k.plates[0]->isMainItemPlaced);
  EXPECT_TRUE(k.stoves[0]->isFree);
}

TYPED_TEST(Table0LineTest, AnAddOnWithoutAPattyToGoOnIsThrownAway) {
  BurgerKitchen<TypeParam> k;
  k.start();
  k.tap(k.bun);  // a bun, but no patty yet
  k.tap(k.cheese);
  // The frame lets the thrown-away copy disappear; counted at once, it might still be found beside
  // the tray.
  k.runFor(kFrame);
  EXPECT_EQ(k.template count<typename TypeParam::CheeseT>(), 1u);  // the tray alone
  EXPECT_FALSE(k.plates[0]->isAdOn3Added);

  // A second salad goes to the next plate with a patty, and with none it is thrown away.
  k.tap(k.cookedPatty());
  k.tap(k.salad);
  k.tap(k.salad);
  k.runFor(kFrame);
  EXPECT_TRUE(k.plates[0]->isAdOn1Added);
  // The second salad finds plate 0 already has one and plate 1 has no patty, so it has no target.
  // A plate takes one of each add-on.
  EXPECT_FALSE(k.plates[1]->isAdOn1Added);
  EXPECT_EQ(k.template count<typename TypeParam::SaladT>(), 2u);  // the tray and one salad
}

TYPED_TEST(Table0LineTest, BunsAndPattiesSkipAPlateNotYetBought) {
  BurgerKitchen<TypeParam> k;
  // The plate not bought yet comes first in the search.
  auto* locked = k.plates[2];
  // The search follows this list, so the order must be set to put the locked plate in its way.
  // With the usual order two free plates would come first and the lock would hardly be tested.
  k.plateManager->plates = {locked, k.plates[0], k.plates[1]};
  k.start();
  ASSERT_TRUE(locked->isLocked);
  // Three taps for two usable plates: the third has to be refused by the locked plate as well as
  // by the two filled ones.
  for (int i = 0; i < 3; ++i) k.tap(k.bun);
  k.runFor(kFrame);
  EXPECT_FALSE(locked->isAdOn2Added);
  EXPECT_TRUE(k.plates[0]->isAdOn2Added);
  EXPECT_TRUE(k.plates[1]->isAdOn2Added);
  EXPECT_EQ(k.template count<typename TypeParam::BunT>(), 3u);  // the tray and two buns
  EXPECT_EQ(k.plates[0]->orderNames.size(), 2u);                // the third bun went nowhere

  // Even with a bun on it, a plate not bought takes no patty.
  locked->isAdOn2Added = true;
  k.tap(k.cookedPatty());
  EXPECT_FALSE(locked->isMainItemPlaced);
  EXPECT_TRUE(k.plates[0]->isMainItemPlaced);
}

TYPED_TEST(Table0LineTest, AStoredPlateCountUnlocksThePlate) {
  BurgerKitchen<TypeParam> k;
  // A stored count of 1 reaches rank 1, so the third plate opens; with nothing stored it stays
  // locked.
  k.store(GameConstants::unlockTable0BurgerPlate, 1);
  k.start();
  auto* plate = k.plates[2];
  EXPECT_FALSE(plate->isLocked);
  EXPECT_TRUE(plate->gameObject()->parent()->activeSelf());
  EXPECT_EQ(plate->nameOfItem, GameConstants::Table0BurgerPlate);
  // The first two buns fill the rank 0 plates, so the third shows that the bought plate really
  // takes part in the search.
  for (int i = 0; i < 3; ++i) k.tap(k.bun);
  EXPECT_TRUE(plate->isAdOn2Added);
}

TYPED_TEST(Table0LineTest, APattyWithNoFreeStoveIsThrownAway) {
  BurgerKitchen<TypeParam> k;
  k.start();
  k.tap(k.patty);
  k.tap(k.patty);
  k.tap(k.patty);  // the third stove is not bought
  k.runFor(kFrame);
  EXPECT_EQ(k.template count<typename TypeParam::PattyT>(), 3u);  // the tray and two patties
  EXPECT_TRUE(k.stoves[2]->isLocked);
  EXPECT_EQ(k.stoves[2]->itemOnStove.get(), nullptr);
}

// ---------------------------------------------------------------- the stove chains

struct ChainCase {
  const char* name;
  int level;
  // Both times are given together or both left at -1; the test looks at the first alone to decide
  // whether to store them.
  int storedCook, storedBurn;  // -1: the defaults (5 s, 18 s)
  bool stoveMark;              // the level controller's one-shot mark on the first stove
  bool instant, noBurn;
  // Seconds after the tap; burnt -1: never. Without drop-in, then with it.
  double cookEnd0, burnt0, cookEnd00, burnt00;
};

TYPED_TEST(Table0LineTest, PattiesCookAndBurnOnTheirSetsChain) {
  const ChainCase cases[] = {
      {"defaults", 2, -1, -1, false, false, false, 5.2, 23.3, 5.5, 23.6},
      {"stored times", 2, 3, 4, false, false, false, 3.2, 7.3, 3.5, 7.6},
      {"instant cook takes a second", 2, -1, -1, false, true, false, 1.2, 19.3, 1.5, 19.6},
      {"level 1", 1, -1, -1, false, false, false, 5.2, -1, 5.5, 23.6},
      {"level 1 with the stove mark", 1, -1, -1, true, false, false, 5.2, -1, 5.5, -1},
      {"stove mark on another level", 2, -1, -1, true, false, false, 5.2, 23.3, 5.5, -1},
      {"no-burn booster", 2, -1, -1, false, false, true, 5.2, -1, 5.5, -1},
  };
  const bool dropIn = TypeParam::kTable00;
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is declared before the kitchen so that it outlives it and catches each cook
    // sound.
    CookSounds sounds;
    BurgerKitchen<TypeParam> k(c.level);
    if (c.storedCook >= 0) {
      k.store(GameConstants::timerOfTable0NewCookingPattyStove, c.storedCook);
      k.store(GameConstants::timerOfTable0NewBurningPattyStove, c.storedBurn);
    }
    // The mark's key starts with the stove's object name, so renaming the stoves in the kitchen
    // would leave this mark unread.
    const std::string mark = "Patty Stove 0" + std::string(GameConstants::playtutorial);
    if (c.stoveMark) k.store(mark, 1);
    k.start();
    if (c.instant) k.stoveManager->activeInstantCooking();
    if (c.noBurn) k.stoveManager->noBurntPowerUp();
    auto* stove = k.stoves[0];
    // The returned time of the tap is the zero point for all expected times, which keeps the
    // frames spent on starting the level out of them.
    const double t0 = k.tap(k.patty);
    auto* piece = k.lastPatty();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(stove->itemOnStove.get(), piece);
    if (dropIn) {
      EXPECT_NEAR(piece->gameObject()->position().y, 200, 0.5);  // at the drop place
    }

    const double cookEnd = dropIn ? c.cookEnd00 : c.cookEnd0;
    const double burnt = dropIn ? c.burnt00 : c.burnt0;
    // The piece is checked one frame early and again at the expected time, which pins the change
    // to a single frame; a later check alone would accept any earlier moment.
    k.runUntil(t0 + cookEnd - kFrame);
    EXPECT_FALSE(piece->isCooked);
    k.runUntil(t0 + cookEnd);
    EXPECT_TRUE(piece->isCooked);
    // Comparing the whole list also proves that the sound played once. The drop-in set plays it at
    // half volume.
    EXPECT_EQ(sounds.cooked, std::vector<float>{dropIn ? 0.5f : 1.0f});
    if (burnt < 0) {
      // A minute is well past the latest burn time in the table, 23.6 s, so a patty that is whole
      // now was spared and not merely slow.
      k.runFor(60);
      EXPECT_TRUE(piece->isCooked);
      EXPECT_FALSE(piece->isBurnt);
      EXPECT_TRUE(k.table->statuses.empty());
    } else {
      k.runUntil(t0 + burnt - kFrame);
      EXPECT_FALSE(piece->isBurnt);
      k.runUntil(t0 + burnt);
      EXPECT_TRUE(piece->isBurnt);
      // The burnt picture is on the piece's first child, not on the piece itself.
      Image* picture = imageOf(piece->gameObject()->firstChild());
      EXPECT_EQ(picture->sprite(), "Patty0Burnt");
      EXPECT_TRUE(picture->nativeSize());
      // Exactly one status may be reported for each burnt patty; a second entry would mean the
      // burn was handled twice.
      EXPECT_EQ(k.table->statuses, std::vector<int>{k.economy->burnStatusNumber});
    }
    // Only the drop-in chain reads the mark, and it is good for one patty.
    if (c.stoveMark) {
      // The drop-in set turns the mark from 1 to 0 when it uses it. The fallback of -1 keeps a
      // deleted key from passing as a spent one.
      EXPECT_EQ(platform::prefs().getInt(mark, -1), dropIn ? 0 : 1);
    }
  }
}

// Only the drop-in chain reads the level controller's mark.
TEST(Table0LineDropIn, TheStoveMarkSparesOnePattyOnly) {
  BurgerKitchen<Table00Set> k(1);
  k.store("Patty Stove 0" + std::string(GameConstants::playtutorial), 1);
  k.start();
  // The bun is laid first so that the spared patty can leave the stove later; otherwise the second
  // patty would go to the next stove, which has no mark of its own.
  k.tap(k.bun);
  k.tap(k.patty);
  auto* spared = k.lastPatty();
  // 30 s exceeds the 23.6 s after which an unspared patty would be burnt.
  k.runFor(30);
  EXPECT_FALSE(spared->isBurnt);
  k.tap(spared);  // onto the plate: the stove is free again
  ASSERT_TRUE(k.stoves[0]->isFree);
  const double t0 = k.tap(k.patty);
  // The second patty uses the same stove and burns on the normal schedule, so the mark was spent
  // by the first.
  k.runUntil(t0 + 23.6);
  EXPECT_TRUE(k.lastPatty()->isBurnt);
}

// ---------------------------------------------------------------- tutorial steps

struct StepCase {
  int level;
  const char* step;       // the burger step of the level, "" for none
  const char* addOnStep;  // what the level's new add-on sends, "" for none
};

// A step can come from a bun tap, a cook end on the first stove, the first placement and the new
// add-on. The list is cleared between these so that each source is counted alone.
TYPED_TEST(Table0LineTest, EachIntroductionLevelSendsItsBurgerStep) {
  const StepCase cases[] = {
      {1, "T0_B1", ""},      {2, "", ""},           {3, "T0_B2", "T0_B2"}, {4, "", ""},
      {5, "T0_B3", "T0_B3"}, {7, "T0_B5", "T0_B5"}, {8, "", ""},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.level);
    BurgerKitchen<TypeParam> k(c.level);
    k.start();
    // This is a reference to the recorder's own list, so clearing it here really empties the
    // record.
    std::vector<std::string>& sent = k.tutorial->sent;
    const std::string step = c.step;
    // On levels without a step the expected list is empty whatever the count, which lets all
    // levels share the same checks.
    auto times = [&](int n) {
      return step.empty() ? std::vector<std::string>{} : std::vector<std::string>(size_t(n), step);
    };

    k.tap(k.bun);  // every bun on these levels
    EXPECT_EQ(sent, times(1));
    sent.clear();
    // This covers both the tap on the tray and the end of cooking. A single entry means the tray
    // tap itself sends nothing.
    auto* first = k.cookedPatty();  // every cook end of the first stove
    EXPECT_EQ(sent, times(1));
    EXPECT_TRUE(Tutorial::isTutorialCall);  // on any level
    sent.clear();
    k.tap(first);  // the first patty placed in the scene
    EXPECT_EQ(sent, times(1));

    sent.clear();
    k.tap(k.bun);
    auto* second = k.cookedPatty();
    k.tap(second);  // a second placement sends nothing more
    // The two entries are the second bun and the second cook end. The first patty has left stove
    // 0, so the second cooks there too and counts as the first stove's.
    EXPECT_EQ(sent, times(2));

    // The add-on of the level's burger sends its step each time; on these levels only that
    // add-on's tray is the newest one shown.
    platform::Component* newest = c.level == 3   ? static_cast<platform::Component*>(k.salad)
                                  : c.level == 5 ? static_cast<platform::Component*>(k.cheese)
                                                 : static_cast<platform::Component*>(k.sauce);
    if (*c.addOnStep) {
      sent.clear();
      k.tap(newest);
      k.tap(newest);  // onto the second burger
      EXPECT_EQ(sent, (std::vector<std::string>{c.addOnStep, c.addOnStep}));
    }
  }
}

TYPED_TEST(Table0LineTest, AStoveBoughtLaterSendsNoStep) {
  BurgerKitchen<TypeParam> k(1);
  k.store(GameConstants::unlockTable0PattyStoves, 1);
  k.start();
  ASSERT_FALSE(k.stoves[2]->isLocked);
  // Marking the stoves as taken is enough to steer the search to the third one; no patties are
  // needed on them.
  k.stoves[0]->isFree = false;  // both stoves of rank 0 busy: the bought one takes the patty
  k.stoves[1]->isFree = false;
  k.cookedPatty();
  EXPECT_EQ(k.stoves[2]->itemOnStove.get(), k.lastPatty());
  // Level 1 would send its step from the first stove, and no bun was tapped that could send one.
  // The empty list therefore shows that the bought stove is silent.
  EXPECT_TRUE(k.tutorial->sent.empty());
  EXPECT_FALSE(Tutorial::isTutorialCall);
}

// ---------------------------------------------------------------- level start

struct TrayCase {
  int level;
  int unlockAtLevel;  // of every tray
  // Shown: salad, cheese, sauce; Table0 set then Table00 set.
  std::vector<bool> shown0, shown00;
};

// The Table0 set goes by fixed levels and ignores the trays' own setting: level 4 shows only the
// salad whether that setting is 1 or 5. The Table00 set compares the setting with the level, so
// the same two rows show all trays and then none.
TYPED_TEST(Table0LineTest, AddOnTraysShowByTheirSetsRule) {
  const TrayCase cases[] = {
      {4, 1, {true, false, false}, {true, true, true}},
      {4, 5, {true, false, false}, {false, false, false}},
      {7, 9, {true, true, true}, {false, false, false}},
      {2, 1, {false, false, false}, {true, true, true}},
  };
  for (const TrayCase& c : cases) {
    SCOPED_TRACE(c.level);
    BurgerKitchen<TypeParam> k(c.level);
    // The common base type lets one loop set the same unlock level on three different tray
    // classes.
    for (Item* tray : std::vector<Item*>{k.salad, k.cheese, k.sauce})
      tray->unlockAtLevel = c.unlockAtLevel;
    k.start();
    const std::vector<bool> shown = {k.salad->gameObject()->activeSelf(),
                                     k.cheese->gameObject()->activeSelf(),
                                     k.sauce->gameObject()->activeSelf()};
    EXPECT_EQ(shown, TypeParam::kTable00 ? c.shown00 : c.shown0);
  }
}

// Level 3 is one below the level set on the stations. The Table00 set hides the patty tray and the
// first stove for that, and the Table0 set shows both regardless.
TYPED_TEST(Table0LineTest, TheFirstStoveAndThePattyTrayAreGatedOnlyInTable00) {
  BurgerKitchen<TypeParam> k(3);
  k.patty->unlockAtLevel = 4;
  k.stoves[0]->unlockAtLevlel = 4;
  k.stoves[1]->unlockAtLevlel = 4;  // rank 0 too, but not the first of the search
  // The second stove becomes rank 1 and the stored count of 1 buys it. It then stays visible with
  // the same unlock level that hides the first stove.
  k.stoves[1]->unlockedNumber = 1;
  k.store(GameConstants::unlockTable0PattyStoves, 1);
  k.start();
  const bool gated = TypeParam::kTable00;
  EXPECT_EQ(k.patty->gameObject()->activeSelf(), !gated);
  EXPECT_EQ(k.stoves[0]->gameObject()->activeSelf(), !gated);
  EXPECT_TRUE(k.stoves[1]->gameObject()->activeSelf());  // only rank 0 is gated
  EXPECT_FALSE(k.stoves[1]->isLocked);
}

// The stored level picks the tray picture, the on-plate picture and the raw, cooked and burnt
// pictures together, so they must all carry the same number.
TYPED_TEST(Table0LineTest, TraysTakeTheirStoredLevelAndABadLevelKeepsThePicture) {
  BurgerKitchen<TypeParam> k;
  k.store(GameConstants::upgradeTable0PattyBurger, 2);
  k.store(GameConstants::upgradeTable0Cheese, 1);
  k.store(GameConstants::upgradeTable0BurgerBread, 7);  // from a foreign or tampered store
  k.start();
  EXPECT_EQ(imageOf(k.patty->gameObject())->sprite(), "PattyTray2");
  EXPECT_EQ(k.patty->itemInPlateImage, "PattyOnPlate2");
  EXPECT_EQ(k.patty->imagesTransforamtion,
            (std::vector<std::string>{"Patty2Raw", "Patty2Cooked", "Patty2Burnt"}));
  EXPECT_EQ(imageOf(k.cheese->gameObject())->sprite(), "CheeseTray1");
  EXPECT_EQ(k.cheese->itemInPlateImage, "CheeseOnPlate1");
  // With pictures for levels 0 to 2 only, level 7 is logged and the picture from the scene stays,
  // rather than the list being read past its end.
  EXPECT_EQ(imageOf(k.bun->gameObject())->sprite(), "BunTray0");
  EXPECT_TRUE(platform::logContains("no picture for level 7"));
  EXPECT_EQ(k.bun->nameOfItem, GameConstants::Table0BurgerBread);  // the rest is still set up
  k.tap(k.bun);                                                    // and the line still works
  EXPECT_TRUE(k.plates[0]->isAdOn2Added);
}

// ---------------------------------------------------------------- set differences on taps

TYPED_TEST(Table0LineTest, TheBunTapLogsItsDepthOnlyInTable0) {
  BurgerKitchen<TypeParam> k;
  k.start();
  // The tray gets a depth other than zero before the tap. The kitchen's constructor cleared the
  // log, so a match can come only from this run.
  k.bun->gameObject()->setPosition({-200, -100, 5});
  k.tap(k.bun);
  EXPECT_EQ(platform::logContains(" z pos"), !TypeParam::kTable00);
}

TYPED_TEST(Table0LineTest, ABunShowsThePlatesEventTicketOnlyInTable00) {
  BurgerKitchen<TypeParam> k;
  auto* plate = k.plates[0];
  k.engine.beginBuild();
  GameObject& ticketObject = k.engine.createObject("Ticket", plate->gameObject());
  auto* ticket = ticketObject.addComponent<Image>("ticket");
  // The ticket starts hidden, so its being active afterwards can be put down to the bun tap.
  ticketObject.setActive(false);
  k.engine.endBuild();
  plate->eventTicket = ticket;
  plate->hasTicket = true;
  // The event flag is global. It is raised before the level starts and lowered before the check,
  // so later tests do not run with an event on.
  GameConstants::isEventActivated = true;
  k.start();
  k.tap(k.bun);
  GameConstants::isEventActivated = false;
  EXPECT_EQ(ticketObject.activeSelf(), TypeParam::kTable00);
}

// The Table00 set closes the hint on a plate tap with either stored value, while the Table0 set
// does so only when the value is 1. Of the four combinations, just Table0 with 0 leaves the bar
// open.
TYPED_TEST(Table0LineTest, ThePlateTapClosesTheHintBySetRule) {
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    BurgerKitchen<TypeParam> k;
    k.engine.beginBuild();
    // The bar is active when created, so the check tests whether the tap closes it.
    GameObject& bar = k.engine.createObject("DialogueBar");
    k.engine.endBuild();
    k.tutorial->dialogueBar = &bar;
    k.store(GameConstants::table0BurgerPlateToturial, flag);
    k.start();
    k.tap(k.plates[0]);
    EXPECT_EQ(bar.activeSelf(), !(TypeParam::kTable00 || flag == 1));
  }
}

// ---------------------------------------------------------------- order pictures

TYPED_TEST(Table0LineTest, OrderPicturesFollowTheStoredLevels) {
  BurgerKitchen<TypeParam> k;
  k.economy->gpNumber = 0;
  k.store(GameConstants::upgradeTable0PattyBurger, 1);
  k.store(GameConstants::upgradeTable0Sauce, 2);
  k.store(GameConstants::upgradeTable0FriesMaker, 2);
  // The pictures are loaded directly, without starting the level, so they depend on the stored
  // levels alone.
  k.orderImages->LoadOrderImages();
  EXPECT_EQ(k.book->Table1PattySprite, "pattyOrder1");
  EXPECT_EQ(k.book->Table1SauceSprite, "sauceOrder2");
  EXPECT_EQ(k.book->Table1FriesSprite, "friesOrder2");
  // Nothing was stored for the cheese, and a missing level counts as 0.
  EXPECT_EQ(k.book->Table1CheeseSprite, "cheeseOrder0");
  EXPECT_EQ(k.book->Table1BurgerPlateSprite, "plateOrder");
  EXPECT_EQ(k.book->Table1BurgerBottomSprite, "bottomOrder");
  // The lookup by item name has to agree with the field set above, which shows that the list
  // behind it was rebuilt too.
  EXPECT_EQ(k.book->getSprite(GameConstants::Table0Sauce, 0), "sauceOrder2");
}

// The rows are loaded in a fixed order and the first bad level ends the load. The patty comes
// before the cheese and gets its new picture; the sauce comes after it and does not, although its
// own level is valid.
TYPED_TEST(Table0LineTest, ABadStoredLevelStopsTheOrderPicturesThere) {
  BurgerKitchen<TypeParam> k;
  k.store(GameConstants::upgradeTable0PattyBurger, 1);
  k.store(GameConstants::upgradeTable0Cheese, 3);  // past the three pictures
  k.store(GameConstants::upgradeTable0Sauce, 2);
  // The old value is kept for comparison because the point is that the field is untouched,
  // whatever it held.
  const std::string sauceBefore = k.book->Table1SauceSprite;
  k.orderImages->LoadOrderImages();
  EXPECT_TRUE(platform::logContains("no picture for level 3"));
  EXPECT_EQ(k.book->Table1PattySprite, "pattyOrder1");  // set before the bad level
  EXPECT_EQ(k.book->Table1SauceSprite, sauceBefore);    // not reached
  EXPECT_TRUE(k.book->orderImages()[0].empty());        // the list is not rebuilt
}

}  // namespace
