// The burger restaurant's upgrade offers, both sets, on a small map scene: gates on the stored
// highest completed level, prices and effects of both steps on the stored kitchen values, the
// keys the two sets share, the tutorial sale and its bounds, recommendation marks, the salad's
// order picture, the machines' product pictures and the map's level-3 upgrade tutorial. Payments
// are made the way the map screen makes them: the coins go first, then the offer is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_kinds.h"
#include "restaurants/burger_steak/table0_upgrades.h"

using platform::GameObject;

namespace {

using GC = GameConstants;

struct OfferButton {
  Table0Offer* offer = nullptr;
  GameObject* object = nullptr;
  GameObject* badge = nullptr;
  GameObject* panel = nullptr;
  GameObject* finished = nullptr;
  platform::Text* price = nullptr;

  bool badgeShown() const { return badge->activeSelf(); }
  std::string panelLook() const { return panel->getComponent<platform::Image>()->sprite(); }
  std::string picture() const { return object->getComponent<platform::Image>()->sprite(); }
  bool pictureOn() const { return object->getComponent<platform::Image>()->enabled(); }
};

// The map's tutorial, recording the steps sent to it.
class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> sent;
  void sendIDForTutorial(const std::string& id) override { sent.push_back(id); }
};

class MapScene {
 public:
  platform::Engine engine;
  GameEconomy* economy = nullptr;
  ProductsGame* book = nullptr;

  explicit MapScene(platform::PrefStore* store = nullptr) : engine(store) {
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    book = engine.createObject("ProductsGame").addComponent<ProductsGame>();
  }

  static platform::PrefStore& prefs() { return platform::prefs(); }
  static void setLevel(int highestCompleted) { prefs().setInt(GC::levelNumber, highestCompleted); }
  static void setCoins(int coins) { prefs().setInt(GC::totalCoins, coins); }
  static int coins() { return prefs().getInt(GC::totalCoins, 0); }
  static int stored(std::string_view key) { return prefs().getInt(key, -1); }

  RecordingTutorial* addTutorial() {
    engine.beginBuild();
    auto* t = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    engine.endBuild();
    engine.runFrame();
    return t;
  }

  // Adds an offer button, laid out as the map scene lays it out, and lets it start.
  template <class Offer>
  OfferButton add(const std::function<void(Offer&)>& setUp = {}) {
    engine.beginBuild();
    GameObject& o = engine.createObject("Offer");
    o.addComponent<platform::Button>();
    o.addComponent<platform::Image>("scene picture");
    GameObject& frame = o.addChild("Frame");
    frame.addChild("Glow");
    GameObject& badge = frame.addChild("Badge");
    badge.setActive(false);
    GameObject& panel = o.addChild("PriceInfo");
    panel.addComponent<platform::Image>("scene panel");
    GameObject& priceObject = panel.addChild("Price");
    auto* priceText = priceObject.addComponent<platform::Text>("scene price");
    GameObject& finished = o.addChild("Finished");
    finished.setActive(false);
    auto* offer = o.addComponent<Offer>();
    offer->upgradeImages = {"step 1", "step 2", "complete"};
    offer->differentButtons = {"locked", "available", "too dear"};
    offer->priceInfo = &panel;
    offer->coinsInfoText = priceText;
    offer->finishUpgradeImage = finished.addComponent<platform::Image>("finished");
    if (setUp) setUp(*offer);
    engine.endBuild();
    engine.runFrame();
    return {offer, &o, &badge, &panel, &finished, priceText};
  }

  // The map screen's purchase: the price comes off the coins, then the offer applies the step.
  static void buy(Table0Offer& offer) {
    ASSERT_GE(coins(), offer.priceOfUpgrade) << offer.typeName();
    setCoins(coins() - offer.priceOfUpgrade);
    offer.upgradeClickedItem();
  }
};

using MakeOffer = std::function<OfferButton(MapScene&)>;
template <class Offer>
MakeOffer make() {
  return [](MapScene& s) { return s.add<Offer>(); };
}

// One offer of the shop and its twin in the other set (the bun offer has none in the Table0
// set).
struct Twins {
  const char* name;
  MakeOffer classic;  // Table0 set, or null
  MakeOffer shipped;  // Table00 set
  std::vector<MakeOffer> both() const {
    std::vector<MakeOffer> v;
    if (classic) v.push_back(classic);
    v.push_back(shipped);
    return v;
  }
};

// ---------------------------------------------------------------- gates

TEST(Table0Offers, LockedUntilTheStoredLevelPassesTheOpeningValue) {
  struct Gate {
    Twins offer;
    int opensAt;  // the first stored "LevelNumber" that opens it
    int shown;    // the unlock level shown while locked
  };
  const std::vector<Gate> gates = {
      {{"patty", make<Table0_Patty_Burger_Upgrade>(), make<Table00_Patty_Burger_Upgrade>()}, 0, 0},
      {{"bun", nullptr, make<Table0BurgerBreadUpgrade>()}, 0, 0},
      {{"salad", make<Table0TomatoSaladUpgrade>(), make<Table00TomatoSaladUpgrade>()}, 2, 3},
      {{"cheese", make<Table0CheeseUpgrade>(), make<Table00CheeseUpgrade>()}, 4, 5},
      {{"sauce", make<Table0SauceUpgrade>(), make<Table00SauceUpgrade>()}, 6, 7},
      {{"chicken", make<Table0ChickenUpgrade>(), make<Table00ChickenUpgrade>()}, 8, 9},
      {{"stove", make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()}, 0, 0},
      {{"plate", make<Table0BurgerPlateUpgrade>(), make<Table00BurgerPlateUpgrade>()}, 0, 0},
      {{"drink machine", make<Table0ColdDrinkMachineUpgrade>(),
        make<Table00ColdDrinkMachineUpgrade>()},
       0,
       0},
      {{"drink price", make<Table0ColdDrinkUpgrade>(), make<Table00ColdDrinkUpgrade>()}, 0, 0},
      {{"fryer", make<Table0FriesMakerUpgrade>(), make<Table00FriesMakerUpgrade>()}, 9, 10},
      {{"fries price", make<Table0FriesUpgrade>(), make<Table00FriesUpgrade>()}, 9, 10},
  };
  for (const Gate& g : gates) {
    for (const MakeOffer& makeOffer : g.offer.both()) {
      SCOPED_TRACE(g.offer.name);
      if (g.opensAt > 0) {
        MapScene scene;
        MapScene::setLevel(g.opensAt - 1);
        OfferButton b = makeOffer(scene);
        SCOPED_TRACE(b.offer->typeName());
        EXPECT_FALSE(b.offer->isUnlocked);
        EXPECT_EQ(b.offer->unlockLevelNumber, g.shown);
        EXPECT_EQ(b.panelLook(), "locked");
        EXPECT_FALSE(b.pictureOn());
        EXPECT_EQ(b.price->rawText(), "scene price");
      }
      MapScene scene;  // a fresh game: nothing stored
      if (g.opensAt > 0) MapScene::setLevel(g.opensAt);
      OfferButton b = makeOffer(scene);
      SCOPED_TRACE(b.offer->typeName());
      EXPECT_TRUE(b.offer->isUnlocked);
      EXPECT_EQ(b.offer->unlockedNumber, 1);
      EXPECT_EQ(b.panelLook(), "available");
      EXPECT_EQ(b.picture(), "step 1");
      EXPECT_EQ(b.price->rawText(), std::to_string(b.offer->priceOfUpgrade));
      EXPECT_EQ(b.offer->tableNumber, 0);
    }
  }
}

// ---------------------------------------------------------------- prices and effects

struct Effect {
  Twins offer;
  std::string stepKey;
  std::array<int, 2> price;
  std::string_view valueKey;        // the stored value the button shows ("" for the plate offer)
  std::array<int, 3> values;        // that value at step 0, 1 and 2 (defaults of a fresh game)
  std::string_view secondKey = {};  // a second stored value the steps change
  std::array<int, 3> second = {};
  std::array<int, 2> quantityFrom = {1, 1};  // the count before step 1 and before step 2
};

TEST(Table0Offers, EachStepCostsItsPriceAndChangesItsStoredValues) {
  const std::string coins = std::string(GC::coinsUpgraded);
  const std::vector<Effect> effects = {
      {{"patty", make<Table0_Patty_Burger_Upgrade>(), make<Table00_Patty_Burger_Upgrade>()},
       "UPGRADE_TABLE_0_NEW_PATTY_BURGER",
       {100, 320},
       GC::priceOfTable0PattyBurger,
       {4, 8, 14}},
      {{"bun", nullptr, make<Table0BurgerBreadUpgrade>()},
       "UPGRADE_TABLE_0_NEW_BURGER_BREAD",
       {100, 170},
       GC::priceOfTable0BurgerBread,
       {4, 6, 9}},
      {{"salad", make<Table0TomatoSaladUpgrade>(), make<Table00TomatoSaladUpgrade>()},
       "UPGRADE_TABLE_0_NEW_TOMATO_SALAD",
       {170, 200},
       GC::priceOfTable0TomatoSalad,
       {2, 4, 7}},
      {{"cheese", make<Table0CheeseUpgrade>(), make<Table00CheeseUpgrade>()},
       "UPGRADE_TABLE_0_NEW_CHEESE_",
       {220, 370},
       GC::priceOfTable0NewCheese,
       {2, 4, 7}},
      {{"sauce", make<Table0SauceUpgrade>(), make<Table00SauceUpgrade>()},
       "UPGRADE_TABLE_0_NEW_SAUCE_",
       {300, 500},
       GC::priceOfTable0Sauce,
       {2, 4, 7}},
      {{"chicken", make<Table0ChickenUpgrade>(), make<Table00ChickenUpgrade>()},
       "UPGRADE_TABLE_0_NEW_CHICKEN_",
       {320, 470},
       GC::priceOfTable0Chicken,
       {2, 4, 7}},
      {{"stove", make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()},
       "UNLOCK_TABLE_0_NEW_PATTY_STOVE_",
       {40, 250},
       GC::timerOfTable0NewCookingPattyStove,
       {5, 4, 3},
       GC::timerOfTable0NewBurningPattyStove,
       {18, 21, 24},
       {2, 3}},
      {{"plate", make<Table0BurgerPlateUpgrade>(), make<Table00BurgerPlateUpgrade>()},
       "UNLOCK_TABLE_0_NEW_BURGER_PLATE_",
       {40, 270},
       "",
       {},
       {},
       {},
       {2, 3}},
      {{"drink machine", make<Table0ColdDrinkMachineUpgrade>(),
        make<Table00ColdDrinkMachineUpgrade>()},
       "UPGRADE_TABLE_0_COLD_DRINK_MACHINE_",
       {120, 400},
       GC::timerOfTable0ColdDrinkMachine,
       {4, 3, 1},
       {},
       {},
       {1, 2}},
      {{"fryer", make<Table0FriesMakerUpgrade>(), make<Table00FriesMakerUpgrade>()},
       "UPGRADE_TABLE_0_FRIES_MAKER",
       {120, 400},
       GC::timerOfTable0FriesMaker,
       {6, 5, 3},
       {},
       {},
       {1, 2}},
      // The drinks sell at the cold drink's price: that is what the offer shows and raises; the
      // coffee cup's price goes up alongside.
      {{"drink price", make<Table0ColdDrinkUpgrade>(), make<Table00ColdDrinkUpgrade>()},
       coins + "UPGRADE_TABLE_0_COLD_DRINK_MACHINE_",
       {150, 350},
       GC::priceOfTable0ColdDrink,
       {5, 7, 10},
       GC::priceOfTable0NewCoffee,
       {7, 9, 12}},
      {{"fries price", make<Table0FriesUpgrade>(), make<Table00FriesUpgrade>()},
       coins + "UPGRADE_TABLE_0_FRIES_NEW",
       {150, 350},
       GC::priceOfTable0Fries,
       {5, 7, 10}},
  };
  for (const Effect& e : effects) {
    for (const MakeOffer& makeOffer : e.offer.both()) {
      SCOPED_TRACE(e.offer.name);
      MapScene scene;
      MapScene::setLevel(15);  // every offer open, no sale level
      MapScene::setCoins(5000);
      OfferButton b = makeOffer(scene);
      Table0Offer& offer = *b.offer;
      SCOPED_TRACE(offer.typeName());
      EXPECT_EQ(offer.stepKey(), e.stepKey);

      for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        const size_t s = size_t(step);
        EXPECT_EQ(offer.unlockedNumber, step + 1);
        EXPECT_EQ(offer.priceOfUpgrade, e.price[s]);
        if (!e.valueKey.empty()) {
          EXPECT_EQ(offer.advantageFrom, e.values[s]);
          EXPECT_EQ(offer.advantageTo, e.values[s + 1]);
        }
        // Stoves, plates and machines count what is in use; the prices show 1 -> 1.
        const bool counts = e.quantityFrom != std::array<int, 2>{1, 1};
        EXPECT_EQ(offer.quantityFrom, e.quantityFrom[s]);
        EXPECT_EQ(offer.quantityTo, counts ? e.quantityFrom[s] + 1 : 1);

        const int coinsBefore = MapScene::coins();
        MapScene::buy(offer);
        EXPECT_EQ(MapScene::coins(), coinsBefore - e.price[s]);
        EXPECT_EQ(MapScene::stored(e.stepKey), step + 1);
        if (!e.valueKey.empty()) {
          EXPECT_EQ(MapScene::stored(e.valueKey), e.values[s + 1]);
        }
        if (!e.secondKey.empty()) {
          EXPECT_EQ(MapScene::stored(e.secondKey), e.second[s + 1]);
        }
      }

      // Complete: the finished look, no price, no badge, no taps.
      EXPECT_EQ(offer.unlockedNumber, 3);
      EXPECT_TRUE(offer.isUpgradedComplete);
      EXPECT_EQ(b.picture(), "complete");
      EXPECT_TRUE(b.finished->activeSelf());
      EXPECT_FALSE(b.panel->activeSelf());
      EXPECT_FALSE(b.badgeShown());
      EXPECT_FALSE(b.object->getComponent<platform::Button>()->interactable());
    }
  }
}

// A step bought through one set's offer counts for the other's: both read the same key and
// the same stored values.
TEST(Table0Offers, BothSetsShareTheirStepsAndValues) {
  MapScene scene;
  MapScene::setLevel(15);
  MapScene::setCoins(5000);
  OfferButton classic = scene.add<Table0PattyStoveUpgrade>();
  MapScene::buy(*classic.offer);

  OfferButton shipped = scene.add<Table00PattyStoveUpgrade>();
  EXPECT_EQ(shipped.offer->unlockedNumber, 2);
  EXPECT_EQ(shipped.offer->priceOfUpgrade, 250);
  EXPECT_EQ(shipped.offer->advantageFrom, 4);
  MapScene::buy(*shipped.offer);

  classic.offer->updateStatusOfUpgrade();
  EXPECT_EQ(classic.offer->unlockedNumber, 3);
  EXPECT_EQ(MapScene::stored(GC::timerOfTable0NewCookingPattyStove), 3);
  EXPECT_EQ(MapScene::stored(GC::timerOfTable0NewBurningPattyStove), 24);
}

// A step count no purchase writes leaves the button as the scene made it.
TEST(Table0Offers, AStrangeStoredStepLeavesTheButtonAlone) {
  MapScene scene;
  MapScene::setLevel(15);
  MapScene::prefs().setInt(GC::upgradeTable0TomatoSalad, 3);
  OfferButton b = scene.add<Table00TomatoSaladUpgrade>([](Table00TomatoSaladUpgrade& o) {
    o.upgradeOrderImages = {"o1", "o2", "o3"};
  });
  EXPECT_EQ(b.offer->unlockedNumber, 0);
  EXPECT_EQ(b.price->rawText(), "scene price");
  EXPECT_EQ(b.picture(), "scene picture");
  EXPECT_EQ(scene.book->Table1TomatoSaladSprite, GC::Table0TomatoSalad);
}

// ---------------------------------------------------------------- the tutorial sale

TEST(Table0Offers, TutorialSaleLeavesThePlayerKCoinsOnItsLevelOnly) {
  struct Sale {
    Twins offer;
    int level;
    int kept;
    int normalPrice;
    int step2Price;
  };
  const std::vector<Sale> sales = {
      {{"stove", make<Table0PattyStoveUpgrade>(), make<Table00PattyStoveUpgrade>()},
       5,
       18,
       40,
       250},
      {{"plate", make<Table0BurgerPlateUpgrade>(), make<Table00BurgerPlateUpgrade>()},
       4,
       20,
       40,
       270},
      {{"drink machine", make<Table0ColdDrinkMachineUpgrade>(),
        make<Table00ColdDrinkMachineUpgrade>()},
       6,
       20,
       120,
       400},
  };
  for (const Sale& s : sales) {
    for (const MakeOffer& makeOffer : s.offer.both()) {
      SCOPED_TRACE(s.offer.name);
      {
        // With 50 coins the sale costs 50 - K; with 100 coins it would cost more than the
        // normal stove and plate step, so those cost their normal 40.
        MapScene scene;
        MapScene::setLevel(s.level);
        MapScene::setCoins(50);
        OfferButton b = makeOffer(scene);
        SCOPED_TRACE(b.offer->typeName());
        EXPECT_TRUE(b.badgeShown());
        EXPECT_EQ(b.offer->priceOfUpgrade, 50 - s.kept);
        EXPECT_EQ(b.price->rawText(), std::to_string(50 - s.kept));
        MapScene::buy(*b.offer);
        EXPECT_EQ(MapScene::coins(), s.kept);
        // Step 2 is never on sale, even on the sale level.
        EXPECT_EQ(b.offer->unlockedNumber, 2);
        EXPECT_EQ(b.offer->priceOfUpgrade, s.step2Price);
      }
      for (int level : {s.level - 1, s.level + 1}) {
        MapScene scene;
        MapScene::setLevel(level);
        MapScene::setCoins(50);
        OfferButton b = makeOffer(scene);
        EXPECT_EQ(b.offer->priceOfUpgrade, s.normalPrice) << "level " << level;
      }
    }
  }
  // The fryer has no sale: it opens only above level 8.
  MapScene scene;
  MapScene::setLevel(9);
  MapScene::setCoins(50);
  EXPECT_EQ(scene.add<Table00FriesMakerUpgrade>().offer->priceOfUpgrade, 120);
}

// The sale price is coins - K only between 0 and the normal price: a poor player gets step 1
// for nothing (a price below 0 would pay the player when the map takes it), a rich one never pays
// more than the normal step (1000 coins would make the 40-coin stove step cost 982).
TEST(Table0Offers, TutorialSalePriceStaysBetweenNothingAndTheNormalPrice) {
  struct Case {
    int coins;
    int price;
  };
  for (bool shipped : {false, true}) {
    for (const Case& c :
         {Case{0, 0}, Case{10, 0}, Case{18, 0}, Case{19, 1}, Case{58, 40}, Case{1000, 40}}) {
      SCOPED_TRACE("coins " + std::to_string(c.coins));
      MapScene scene;
      MapScene::setLevel(5);
      MapScene::setCoins(c.coins);
      OfferButton b =
          shipped ? scene.add<Table00PattyStoveUpgrade>() : scene.add<Table0PattyStoveUpgrade>();
      SCOPED_TRACE(b.offer->typeName());
      EXPECT_EQ(b.offer->priceOfUpgrade, c.price);
      MapScene::buy(*b.offer);
      EXPECT_EQ(MapScene::coins(), c.coins - c.price);
      EXPECT_EQ(MapScene::stored(GC::unlockTable0PattyStoves), 1);
    }
  }
}

// ---------------------------------------------------------------- recommendation

TEST(Table0Offers, RecommendedFromEachOffersOwnLevels) {
  struct Case {
    const char* name;
    MakeOffer make;
    std::string_view stepKey;
    int step;
    int level;
    bool mark;
  };
  const std::string drinkPrice = "COINS_UPGRADED_UPGRADE_TABLE_0_COLD_DRINK_MACHINE_";
  const std::vector<Case> cases = {
      {"patty step 1 at 4", make<Table00_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 0,
       4, false},
      {"patty step 1 at 5", make<Table0_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 0, 5,
       true},
      {"patty step 2 at 9", make<Table00_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 1,
       9, false},
      {"patty step 2 at 10", make<Table00_Patty_Burger_Upgrade>(), GC::upgradeTable0PattyBurger, 1,
       10, true},
      {"bun step 1 at 6", make<Table0BurgerBreadUpgrade>(), GC::upgradeTable0BurgerBread, 0, 6,
       true},
      {"bun step 2 at 7", make<Table0BurgerBreadUpgrade>(), GC::upgradeTable0BurgerBread, 1, 7,
       false},
      {"sauce step 2 at 14", make<Table0SauceUpgrade>(), GC::upgradeTable0Sauce, 1, 14, true},
      {"sauce step 1 at 12", make<Table00SauceUpgrade>(), GC::upgradeTable0Sauce, 0, 12, false},
      {"stove step 1 at 3", make<Table00PattyStoveUpgrade>(), GC::unlockTable0PattyStoves, 0, 3,
       true},
      {"plate step 2 at 8", make<Table0BurgerPlateUpgrade>(), GC::unlockTable0BurgerPlate, 1, 8,
       false},
      {"drink price step 1 at 9", make<Table00ColdDrinkUpgrade>(), drinkPrice, 0, 9, false},
      {"drink price step 1 at 10", make<Table0ColdDrinkUpgrade>(), drinkPrice, 0, 10, true},
      {"fryer step 1 at 10", make<Table00FriesMakerUpgrade>(), GC::upgradeTable0FriesMaker, 0, 10,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapScene scene;
    MapScene::setLevel(c.level);
    MapScene::prefs().setInt(c.stepKey, c.step);
    OfferButton b = c.make(scene);
    EXPECT_EQ(b.badgeShown(), c.mark);
    EXPECT_EQ(b.offer->isRecommendationAvailable, c.mark);
  }
}

// ---------------------------------------------------------------- pictures

// The salad offer sets the salad's order picture of its step in the recipe book; the other price
// offers carry the same field and leave the book alone.
TEST(Table0Offers, TheSaladOfferSetsTheSaladsOrderPicture) {
  for (bool shipped : {false, true}) {
    SCOPED_TRACE(shipped ? "Table00" : "Table0");
    MapScene scene;
    MapScene::setLevel(15);
    MapScene::setCoins(5000);
    auto pictures = [](Table0Offer& o) { o.upgradeOrderImages = {"at 1", "at 2", "at 3"}; };
    OfferButton salad = shipped
                            ? scene.add<Table00TomatoSaladUpgrade>([&](auto& o) { pictures(o); })
                            : scene.add<Table0TomatoSaladUpgrade>([&](auto& o) { pictures(o); });
    OfferButton cheese = shipped ? scene.add<Table00CheeseUpgrade>([&](auto& o) { pictures(o); })
                                 : scene.add<Table0CheeseUpgrade>([&](auto& o) { pictures(o); });
    EXPECT_EQ(scene.book->Table1TomatoSaladSprite, "at 1");
    MapScene::buy(*salad.offer);
    EXPECT_EQ(scene.book->Table1TomatoSaladSprite, "at 2");
    MapScene::buy(*salad.offer);
    EXPECT_EQ(scene.book->Table1TomatoSaladSprite, "at 3");
    MapScene::buy(*cheese.offer);
    EXPECT_EQ(scene.book->Table1CheeseSprite, GC::Table0NewCheese);
  }
  // A locked salad offer leaves the picture alone.
  MapScene scene;
  MapScene::setLevel(1);
  OfferButton b = scene.add<Table0TomatoSaladUpgrade>([](Table0TomatoSaladUpgrade& o) {
    o.upgradeOrderImages = {"at 1", "at 2", "at 3"};
  });
  ASSERT_FALSE(b.offer->isUnlocked);
  EXPECT_EQ(scene.book->Table1TomatoSaladSprite, GC::Table0TomatoSalad);
}

// A machine offer re-skins its product's price offer with the product picture of the machine's
// level: level 1 after step 1, level 2 after step 2; at level 0 it pushes nothing.
template <class Machine, class Coins>
void checkReskin() {
  MapScene scene;
  MapScene::setLevel(15);
  MapScene::setCoins(5000);
  OfferButton coins = scene.add<Coins>();
  OfferButton machine = scene.add<Machine>([&](Machine& m) {
    m.upgradedFriesImages = {"product 0", "product 1", "product 2"};
    if constexpr (requires { m.drinkUpgrade; }) {
      m.drinkUpgrade = static_cast<Coins*>(coins.offer);
    } else {
      m.friesUpgrade = static_cast<Coins*>(coins.offer);
    }
  });
  auto& m = static_cast<Machine&>(*machine.offer);
  EXPECT_EQ(coins.picture(), "step 1");
  EXPECT_EQ(m.upgradedFries, "product 0");

  MapScene::buy(m);
  EXPECT_EQ(coins.picture(), "product 1");
  EXPECT_EQ(coins.offer->upgradeImages, std::vector<std::string>(3, "product 1"));
  EXPECT_EQ(coins.offer->unlockedNumber, 1);  // the price offer keeps its own step
  EXPECT_EQ(coins.price->rawText(), "150");

  MapScene::buy(m);
  EXPECT_EQ(coins.picture(), "product 2");
  EXPECT_EQ(m.upgradedFries, "product 2");
}

TEST(Table0Offers, MachineStepsReskinTheProductPriceOffer) {
  {
    SCOPED_TRACE("Table0 drink");
    checkReskin<Table0ColdDrinkMachineUpgrade, Table0ColdDrinkUpgrade>();
  }
  {
    SCOPED_TRACE("Table00 drink");
    checkReskin<Table00ColdDrinkMachineUpgrade, Table00ColdDrinkUpgrade>();
  }
  {
    SCOPED_TRACE("Table0 fries");
    checkReskin<Table0FriesMakerUpgrade, Table0FriesUpgrade>();
  }
  {
    SCOPED_TRACE("Table00 fries");
    checkReskin<Table00FriesMakerUpgrade, Table00FriesUpgrade>();
  }
}

// ---------------------------------------------------------------- the map's upgrade tutorial

// With level 3 selected: tapping the Table00 stove or plate offer sends the buy dialog's step
// (the Table0 twins send nothing); buying a stove step sends "plateUpgradeTutorial" and a plate
// step "continueUpgradeTutorial" in either set. Other offers and other levels send nothing.
TEST(Table0Offers, LevelThreeRunsTheMapsUpgradeTutorial) {
  registerTable0Kinds();
  struct Case {
    const char* name;
    MakeOffer make;
    int selectedLevel;
    std::vector<std::string> onTap;
    std::vector<std::string> onBuy;
  };
  const std::vector<Case> cases = {
      {"Table00 stove",
       make<Table00PattyStoveUpgrade>(),
       3,
       {"upgradeDialogueBtnTutorial"},
       {"plateUpgradeTutorial"}},
      {"Table00 plate",
       make<Table00BurgerPlateUpgrade>(),
       3,
       {"upgradeDialogueBtnTutorial1"},
       {"continueUpgradeTutorial"}},
      {"Table0 stove", make<Table0PattyStoveUpgrade>(), 3, {}, {"plateUpgradeTutorial"}},
      {"Table0 plate", make<Table0BurgerPlateUpgrade>(), 3, {}, {"continueUpgradeTutorial"}},
      {"Table00 patty", make<Table00_Patty_Burger_Upgrade>(), 3, {}, {}},
      {"Table00 drink machine", make<Table00ColdDrinkMachineUpgrade>(), 3, {}, {}},
      {"Table00 stove on level 4", make<Table00PattyStoveUpgrade>(), 4, {}, {}},
      {"Table0 plate on level 2", make<Table0BurgerPlateUpgrade>(), 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapScene scene;
    MapScene::setLevel(c.selectedLevel - 1);
    MapScene::setCoins(5000);
    scene.economy->levelNumber = c.selectedLevel;
    RecordingTutorial* tutorial = scene.addTutorial();
    OfferButton b = c.make(scene);
    ASSERT_TRUE(scene.engine.tap(b.object));
    scene.engine.runFrame();
    EXPECT_EQ(tutorial->sent, c.onTap);
    tutorial->sent.clear();
    MapScene::buy(*b.offer);
    EXPECT_EQ(tutorial->sent, c.onBuy);
  }
}

}  // namespace
