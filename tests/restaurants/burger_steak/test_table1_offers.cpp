// The steak restaurant's upgrade offers on a small map scene: gates on the stored highest
// completed level, prices and effects of both steps on the stored kitchen values, the tutorial
// sale, recommendation marks, the machines' product pictures and the button's looks. Payments are
// made the way the map screen makes them: the coins go first, then the offer is told.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_upgrades.h"

using platform::GameObject;

namespace {

using GC = GameConstants;

// The map screen's manager, recording which offers were opened for purchase.
struct BuyDialog final : services::LevelAndUpgradeManager {
  std::vector<UpgradeItems*> opened;
  BuyDialog() { install(this); }
  ~BuyDialog() override { uninstall(this); }
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> item) override {
    opened.push_back(item.get());
  }
};

// One offer button as the map scene lays it out: the frame (its last child is the badge), the
// price panel with the price text, and the finished look.
struct OfferButton {
  Table1_Upgrades* offer = nullptr;
  GameObject* object = nullptr;
  GameObject* badge = nullptr;
  GameObject* panel = nullptr;
  GameObject* finished = nullptr;
  platform::Text* price = nullptr;

  bool badgeShown() const { return badge->activeSelf(); }
  std::string panelLook() const { return panel->getComponent<platform::Image>()->sprite(); }
  std::string picture() const { return object->getComponent<platform::Image>()->sprite(); }
  bool pictureOn() const { return object->getComponent<platform::Image>()->enabled(); }
  bool priceChildrenShown() const { return price->gameObject()->activeSelf(); }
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

  // Adds an offer button and lets it start.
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
    panel.addChild("CoinIcon");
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
  static void buy(Table1_Upgrades& offer) {
    ASSERT_GE(coins(), offer.priceOfUpgrade) << offer.typeName();
    setCoins(coins() - offer.priceOfUpgrade);
    offer.upgradeClickedItem();
  }
};

// ---------------------------------------------------------------- gates

using MakeOffer = std::function<OfferButton(MapScene&)>;
template <class Offer>
MakeOffer make() {
  return [](MapScene& s) { return s.add<Offer>(); };
}
template <class Offer>
MakeOffer withOrderPictures() {
  return [](MapScene& s) {
    return s.add<Offer>([](Offer& o) { o.upgradeOrderImages = {"at 1", "at 2", "at 3"}; });
  };
}

struct Gate {
  const char* name;
  MakeOffer make;
  int opensAt;  // the first stored "LevelNumber" that opens it
  int shown;    // the unlock level shown while locked
};

TEST(Table1Offers, LockedUntilTheStoredLevelPassesTheOpeningValue) {
  const std::vector<Gate> gates = {
      {"steak", make<Table1_SteakUpgrade>(), 0, 0},
      {"ribs", make<Table1_RibsUpgrade>(), 0, 0},
      {"lettuce", make<Table1_Salad_LettuceUpgrade>(), 17, 18},
      {"corn", make<Table1_Ribs_Corns_Upgrade>(), 18, 19},
      {"red sauce", make<Table1_Sauce_RedUpgrade>(), 19, 20},
      {"brown sauce", make<Table1_Sauce_BrownUpgrade>(), 21, 22},
      {"steak stove", make<Table1_Steak_StoveUpgrade>(), 0, 0},
      {"ribs stove", make<Table1_Ribs_StoveUpgrade>(), 0, 0},
      {"steak plates", make<Table1_Steak_PlatesUpgrade>(), 0, 0},
      {"ribs plates", make<Table1_Ribs_PlatesUpgrade>(), 0, 0},
      {"juicer", make<Table1_Juicer_MachineUpgrade>(), 0, 0},
      {"cake maker", make<Table1_Cake_MakerUpgrade>(), 0, 0},
      {"juice price", make<Table1_Glass_CoinsUpgrade>(), 0, 0},
      {"cake price", make<Table1_Cake_CoinsUpgrade>(), 0, 0},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    if (g.opensAt > 0) {
      MapScene scene;
      MapScene::setLevel(g.opensAt - 1);
      OfferButton b = g.make(scene);
      EXPECT_FALSE(b.offer->isUnlocked);
      EXPECT_EQ(b.offer->unlockLevelNumber, g.shown);
      EXPECT_EQ(b.panelLook(), "locked");
      EXPECT_FALSE(b.pictureOn());
      EXPECT_FALSE(b.priceChildrenShown());
      EXPECT_EQ(b.price->rawText(), "scene price");
    }
    MapScene scene;  // a fresh game: nothing stored
    if (g.opensAt > 0) MapScene::setLevel(g.opensAt);
    OfferButton b = g.make(scene);
    EXPECT_TRUE(b.offer->isUnlocked);
    EXPECT_EQ(b.offer->unlockedNumber, 1);
    EXPECT_EQ(b.panelLook(), "available");
    EXPECT_EQ(b.picture(), "step 1");
    EXPECT_EQ(b.price->rawText(), std::to_string(b.offer->priceOfUpgrade));
    EXPECT_EQ(b.offer->tableNumber, 1);
  }
}

// ---------------------------------------------------------------- prices and effects

struct Effect {
  const char* name;
  MakeOffer make;
  std::string stepKey;
  std::array<int, 2> price;
  std::string_view valueKey;  // the stored value the steps change ("" for the plate offers)
  std::array<int, 3> values;  // that value at step 0, 1 and 2 (defaults of a fresh game)
  std::string_view burningKey = {};
  std::array<int, 3> burning = {};
  bool timeGoesDown = false;
};

TEST(Table1Offers, EachStepCostsItsPriceAndChangesItsStoredValue) {
  const std::string coins = std::string(GC::coinsUpgraded);
  const std::vector<Effect> effects = {
      {"steak",
       make<Table1_SteakUpgrade>(),
       "UPGRADE_TABLE_1_STEAK_",
       {650, 1200},
       GC::priceOfTable1Steak,
       {5, 7, 9}},
      {"ribs",
       make<Table1_RibsUpgrade>(),
       "UPGRADE_TABLE_1_Rib_",
       {500, 1050},
       GC::priceOfTable1Ribs,
       {5, 7, 9}},
      {"lettuce",
       make<Table1_Salad_LettuceUpgrade>(),
       "UPGRADE_TABLE_SALAD_LETTUCE_",
       {550, 1000},
       GC::priceOfTable1_Salad_Lettuce,
       {3, 4, 5}},
      {"corn",
       make<Table1_Ribs_Corns_Upgrade>(),
       "UPGRADE_TABLE_RIBS_CORN_",
       {650, 950},
       GC::priceOfTable1_Ribs_Corn,
       {3, 4, 5}},
      {"red sauce",
       make<Table1_Sauce_RedUpgrade>(),
       "UPGRADE_TABLE_1_SAUCE_RED_",
       {650, 1050},
       GC::priceOfTable1_Sauce_Red,
       {3, 4, 5}},
      {"brown sauce",
       make<Table1_Sauce_BrownUpgrade>(),
       "UPGRADE_TABLE_1_SAUCE_BROWN_",
       {700, 1100},
       GC::priceOfTable1_Sauce_Brown,
       {2, 3, 4}},
      {"steak stove",
       make<Table1_Steak_StoveUpgrade>(),
       "UNLOCK_TABLE_1_PATTY_STOVE_",
       {650, 950},
       GC::timerOfTable1CookingPattyStove,
       {5, 4, 3},
       GC::timerOfTable1BurningPattyStove,
       {9, 12, 15},
       true},
      {"ribs stove",
       make<Table1_Ribs_StoveUpgrade>(),
       "UNLOCK_TABLE_1_RIBS_STOVE_",
       {450, 1050},
       GC::timerOfTable1CookingRibsStove,
       {5, 4, 3},
       GC::timerOfTable1BurningFishStove,
       {9, 12, 15},
       true},
      {"steak plates",
       make<Table1_Steak_PlatesUpgrade>(),
       "UNLOCK_TABLE_1_STEAK_PLATES_",
       {450, 1000},
       "",
       {}},
      {"ribs plates",
       make<Table1_Ribs_PlatesUpgrade>(),
       "UNLOCK_TABLE_1_RIBS_PLATES_",
       {450, 900},
       "",
       {}},
      {"juicer",
       make<Table1_Juicer_MachineUpgrade>(),
       "UPGRADE_TABLE_1_JUICER_MACHINE_",
       {550, 1250},
       GC::timerOfTable1JuicerMachine,
       {5, 4, 3},
       {},
       {},
       true},
      {"cake maker",
       make<Table1_Cake_MakerUpgrade>(),
       "UPGRADE_TABLE_1_CAKE_MAKER_",
       {600, 1300},
       GC::timerOfTable1CakeMaker,
       {5, 4, 3},
       {},
       {},
       true},
      {"juice price",
       make<Table1_Glass_CoinsUpgrade>(),
       coins + "UPGRADE_TABLE_1_JUICER_MACHINE_",
       {650, 1100},
       GC::priceOfTable1Juice,
       {6, 8, 10}},
      {"cake price",
       make<Table1_Cake_CoinsUpgrade>(),
       coins + "UPGRADE_TABLE_1_CAKE_MAKER_",
       {700, 1100},
       GC::priceOfTable1Cake,
       {6, 8, 10}},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    MapScene scene;
    MapScene::setLevel(30);  // every offer open, no sale level
    MapScene::setCoins(5000);
    OfferButton b = e.make(scene);
    Table1_Upgrades& offer = *b.offer;
    EXPECT_EQ(offer.stepKey(), e.stepKey);
    auto value = [&](std::string_view key) { return MapScene::prefs().getInt(key, -1); };

    for (int step = 0; step < 2; ++step) {
      SCOPED_TRACE("step " + std::to_string(step + 1));
      EXPECT_EQ(offer.unlockedNumber, step + 1);
      EXPECT_EQ(offer.priceOfUpgrade, e.price[size_t(step)]);
      if (!e.valueKey.empty()) {
        // The button shows the stored value before and after the step.
        EXPECT_EQ(offer.advantageFrom, e.values[size_t(step)]);
        EXPECT_EQ(offer.advantageTo, e.values[size_t(step) + 1]);
      }
      const bool counts = e.timeGoesDown || e.valueKey.empty();  // stoves, plates, machines
      EXPECT_EQ(offer.quantityFrom, counts ? step + 1 : 1);
      EXPECT_EQ(offer.quantityTo, counts ? step + 2 : 1);

      const int coinsBefore = MapScene::coins();
      MapScene::buy(offer);
      EXPECT_EQ(MapScene::coins(), coinsBefore - e.price[size_t(step)]);
      EXPECT_EQ(value(e.stepKey), step + 1);
      if (!e.valueKey.empty()) {
        EXPECT_EQ(value(e.valueKey), e.values[size_t(step) + 1]);
      }
      if (!e.burningKey.empty()) {
        EXPECT_EQ(value(e.burningKey), e.burning[size_t(step) + 1]);
      }
    }

    // Complete: the finished look, no price, no badge, no taps.
    EXPECT_EQ(offer.unlockedNumber, 3);
    EXPECT_TRUE(offer.isUpgradedComplete);
    EXPECT_EQ(b.picture(), "complete");
    EXPECT_TRUE(b.finished->activeSelf());
    EXPECT_FALSE(b.panel->activeSelf());
    EXPECT_FALSE(b.price->gameObject()->activeSelf());
    EXPECT_FALSE(b.badgeShown());
    EXPECT_FALSE(b.object->getComponent<platform::Button>()->interactable());
  }
}

// The purchases live in the store: a new map scene rebuilds every button from it, and a step
// already bought is never bought twice over by a rebuild.
TEST(Table1Offers, APurchaseSurvivesANewMapScene) {
  platform::PrefStore saved;
  {
    MapScene first(&saved);
    MapScene::setLevel(20);
    MapScene::setCoins(700);
    MapScene::buy(*first.add<Table1_Steak_StoveUpgrade>().offer);
  }
  MapScene second(&saved);
  OfferButton b = second.add<Table1_Steak_StoveUpgrade>();
  EXPECT_EQ(b.offer->unlockedNumber, 2);
  EXPECT_EQ(b.offer->priceOfUpgrade, 950);
  EXPECT_EQ(b.offer->advantageFrom, 4);
  EXPECT_EQ(MapScene::prefs().getInt(GC::timerOfTable1CookingPattyStove, 0), 4);
  EXPECT_EQ(MapScene::prefs().getInt(GC::timerOfTable1BurningPattyStove, 0), 12);
  EXPECT_EQ(MapScene::coins(), 50);
}

// A step count no purchase writes leaves the button as the scene made it.
TEST(Table1Offers, AStrangeStoredStepLeavesTheButtonAlone) {
  MapScene scene;
  MapScene::setLevel(30);
  MapScene::prefs().setInt(GC::upgradeTable1Steak, 7);
  OfferButton b = scene.add<Table1_SteakUpgrade>([](Table1_SteakUpgrade& o) {
    o.upgradeOrderImages = {"o1", "o2", "o3"};
  });
  EXPECT_EQ(b.offer->unlockedNumber, 0);
  EXPECT_EQ(b.price->rawText(), "scene price");
  EXPECT_EQ(b.picture(), "scene picture");
  EXPECT_EQ(b.panelLook(), "scene panel");
  EXPECT_EQ(scene.book->table1SteakSprite, GC::table1Steak);
}

// ---------------------------------------------------------------- the tutorial sale

struct Sale {
  const char* name;
  MakeOffer make;
  int level;
  int kept;
  int normalPrice;
  int step2Price;
};

TEST(Table1Offers, TutorialSaleLeavesThePlayerKCoinsOnItsLevelOnly) {
  const std::vector<Sale> sales = {
      {"steak stove", make<Table1_Steak_StoveUpgrade>(), 5, 18, 650, 950},
      {"ribs stove", make<Table1_Ribs_StoveUpgrade>(), 3, 17, 450, 1050},
      {"steak plates", make<Table1_Steak_PlatesUpgrade>(), 4, 20, 450, 1000},
      {"ribs plates", make<Table1_Ribs_PlatesUpgrade>(), 2, 15, 450, 900},
      {"juicer", make<Table1_Juicer_MachineUpgrade>(), 22, 17, 550, 1250},
      {"cake maker", make<Table1_Cake_MakerUpgrade>(), 6, 20, 600, 1300},
  };
  for (const Sale& s : sales) {
    SCOPED_TRACE(s.name);
    {
      MapScene scene;
      MapScene::setLevel(s.level);
      MapScene::setCoins(100);
      OfferButton b = s.make(scene);
      EXPECT_TRUE(b.badgeShown());
      EXPECT_EQ(b.offer->priceOfUpgrade, 100 - s.kept);
      EXPECT_EQ(b.price->rawText(), std::to_string(100 - s.kept));
      MapScene::buy(*b.offer);
      EXPECT_EQ(MapScene::coins(), s.kept);
      EXPECT_FALSE(b.badgeShown());
      // Step 2 is never on sale, even on the sale level.
      EXPECT_EQ(b.offer->unlockedNumber, 2);
      EXPECT_EQ(b.offer->priceOfUpgrade, s.step2Price);
      EXPECT_FALSE(b.badgeShown());
    }
    for (int level : {s.level - 1, s.level + 1}) {
      MapScene scene;
      MapScene::setLevel(level);
      MapScene::setCoins(100);
      OfferButton b = s.make(scene);
      EXPECT_FALSE(b.badgeShown()) << "level " << level;
      EXPECT_EQ(b.offer->priceOfUpgrade, s.normalPrice) << "level " << level;
    }
  }
}

// The sale price is coins - K only between 0 and the normal price: a poor player gets step 1
// for nothing (a price below 0 would pay the player when the map takes it), a rich one never pays
// more than the normal step.
TEST(Table1Offers, TutorialSalePriceStaysBetweenNothingAndTheNormalPrice) {
  struct Case {
    int coins;
    int price;
  };
  for (const Case& c :
       {Case{0, 0}, Case{10, 0}, Case{18, 0}, Case{19, 1}, Case{668, 650}, Case{100000, 650}}) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    MapScene scene;
    MapScene::setLevel(5);
    MapScene::setCoins(c.coins);
    OfferButton b = scene.add<Table1_Steak_StoveUpgrade>();
    EXPECT_EQ(b.offer->priceOfUpgrade, c.price);
    MapScene::buy(*b.offer);
    EXPECT_EQ(MapScene::coins(), c.coins - c.price);
    EXPECT_EQ(MapScene::prefs().getInt(GC::unlockTable1SteakStoves, 0), 1);
  }
}

// ---------------------------------------------------------------- recommendation

TEST(Table1Offers, RecommendedFrom25And30ExceptTheSaleOffers) {
  struct Case {
    const char* name;
    MakeOffer make;
    std::string_view stepKey;
    int step;
    int level;
    bool mark;
  };
  const std::vector<Case> cases = {
      {"steak step 1 at 24", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 0, 24, false},
      {"steak step 1 at 25", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 0, 25, true},
      {"steak step 2 at 29", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 1, 29, false},
      {"steak step 2 at 30", make<Table1_SteakUpgrade>(), GC::upgradeTable1Steak, 1, 30, true},
      {"cake price step 1 at 25", make<Table1_Cake_CoinsUpgrade>(),
       "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_", 0, 25, true},
      {"steak stove at 999", make<Table1_Steak_StoveUpgrade>(), GC::unlockTable1SteakStoves, 0, 999,
       false},
      {"juicer step 2 at 999", make<Table1_Juicer_MachineUpgrade>(), GC::upgradeTable1JuicerMachine,
       1, 999, false},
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

TEST(Table1Offers, OrderPictureOfTheStepGoesToTheRecipeBook) {
  struct Case {
    const char* name;
    MakeOffer make;
    std::string ProductsGame::*field;
  };
  const std::vector<Case> cases = {
      {"steak", withOrderPictures<Table1_SteakUpgrade>(), &ProductsGame::table1SteakSprite},
      {"ribs", withOrderPictures<Table1_RibsUpgrade>(), &ProductsGame::table1FishSprite},
      {"lettuce", withOrderPictures<Table1_Salad_LettuceUpgrade>(),
       &ProductsGame::table1SaladCucumberSprite},
      {"corn", withOrderPictures<Table1_Ribs_Corns_Upgrade>(), &ProductsGame::table1RibsCornSprite},
      {"red sauce", withOrderPictures<Table1_Sauce_RedUpgrade>(),
       &ProductsGame::table1SauceRedSprite},
      {"brown sauce", withOrderPictures<Table1_Sauce_BrownUpgrade>(),
       &ProductsGame::table1SauceSteakSprite},
      {"juicer", withOrderPictures<Table1_Juicer_MachineUpgrade>(),
       &ProductsGame::table1juiceSprite},
      {"cake maker", withOrderPictures<Table1_Cake_MakerUpgrade>(),
       &ProductsGame::table1CakeSprite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapScene scene;
    MapScene::setLevel(30);
    MapScene::setCoins(5000);
    OfferButton b = c.make(scene);
    EXPECT_EQ(scene.book->*c.field, "at 1");
    MapScene::buy(*b.offer);
    EXPECT_EQ(scene.book->*c.field, "at 2");
    MapScene::buy(*b.offer);
    EXPECT_EQ(scene.book->*c.field, "at 3");
  }

  // A locked offer leaves the recipe book's picture alone.
  MapScene scene;
  MapScene::setLevel(16);
  OfferButton b = withOrderPictures<Table1_Salad_LettuceUpgrade>()(scene);
  ASSERT_FALSE(b.offer->isUnlocked);
  EXPECT_EQ(scene.book->table1SaladCucumberSprite, GC::table1Onion);
}

// A machine offer re-skins its product's price offer with the product picture of the machine's
// level: level 1 after step 1, level 2 after step 2.
TEST(Table1Offers, MachineStepsReskinTheProductPriceOffer) {
  for (bool juice : {true, false}) {
    SCOPED_TRACE(juice ? "juicer" : "cake maker");
    MapScene scene;
    MapScene::setLevel(30);
    MapScene::setCoins(5000);
    OfferButton coins =
        juice ? scene.add<Table1_Glass_CoinsUpgrade>() : scene.add<Table1_Cake_CoinsUpgrade>();
    const std::vector<std::string> products = {"product 0", "product 1", "product 2"};
    Table1_Upgrades* machine = nullptr;
    if (juice) {
      machine = scene
                    .add<Table1_Juicer_MachineUpgrade>([&](Table1_Juicer_MachineUpgrade& o) {
                      o.upgradedGlassImages = products;
                      o.glassCoinsUpgrade = static_cast<Table1_Glass_CoinsUpgrade*>(coins.offer);
                    })
                    .offer;
    } else {
      machine = scene
                    .add<Table1_Cake_MakerUpgrade>([&](Table1_Cake_MakerUpgrade& o) {
                      o.upgradedCakeImages = products;
                      o.cakeCoinsUpgrade = static_cast<Table1_Cake_CoinsUpgrade*>(coins.offer);
                    })
                    .offer;
    }
    EXPECT_EQ(coins.picture(), "step 1");  // nothing pushed at machine level 0

    MapScene::buy(*machine);
    EXPECT_EQ(coins.picture(), "product 1");
    EXPECT_EQ(coins.offer->upgradeImages, std::vector<std::string>(3, "product 1"));
    // The price offer keeps its own step and price.
    EXPECT_EQ(coins.offer->unlockedNumber, 1);
    EXPECT_EQ(coins.price->rawText(), juice ? "650" : "700");

    MapScene::buy(*machine);
    EXPECT_EQ(coins.picture(), "product 2");
    MapScene::buy(*coins.offer);
    EXPECT_EQ(coins.picture(), "product 2");
    EXPECT_EQ(coins.offer->unlockedNumber, 2);
  }
}

// ---------------------------------------------------------------- the button

TEST(Table1Offers, TappingTheButtonOpensTheBuyDialogUntilComplete) {
  BuyDialog dialog;
  MapScene scene;
  MapScene::setLevel(30);
  MapScene::setCoins(5000);
  OfferButton b = scene.add<Table1_RibsUpgrade>();
  ASSERT_TRUE(scene.engine.tap(b.object));
  scene.engine.runFrame();
  ASSERT_EQ(dialog.opened.size(), 1u);
  EXPECT_EQ(dialog.opened[0], b.offer);

  MapScene::buy(*b.offer);
  MapScene::buy(*b.offer);
  scene.engine.tap(b.object);
  scene.engine.runFrame();
  EXPECT_EQ(dialog.opened.size(), 1u);
}

}  // namespace
