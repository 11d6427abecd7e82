#pragma once
// A small map scene for the restaurants' upgrade offers: offer buttons laid out as the map lays
// them out, the map screen's purchase (the coins go first, then the offer is told), and checks
// shared by the restaurants' offer tests.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/offer_table.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace offer_fixture {

// One offer button: the frame (its last child is the badge), the price panel with the coin icon
// and the price text, and the finished look.
struct OfferButton {
  RestaurantOffer* offer = nullptr;
  platform::GameObject* object = nullptr;
  platform::GameObject* badge = nullptr;
  platform::GameObject* panel = nullptr;
  platform::GameObject* finished = nullptr;
  platform::Text* price = nullptr;

  bool badgeShown() const { return badge->activeSelf(); }
  std::string panelLook() const { return panel->getComponent<platform::Image>()->sprite(); }
  std::string picture() const { return object->getComponent<platform::Image>()->sprite(); }
  bool pictureOn() const { return object->getComponent<platform::Image>()->enabled(); }
  bool priceChildrenShown() const { return price->gameObject()->activeSelf(); }
};

// The map's tutorial, recording the steps sent to it.
class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> sent;
  void sendIDForTutorial(const std::string& id) override { sent.push_back(id); }
};

// The map screen's manager, recording which offers were opened for purchase.
struct BuyDialog final : services::LevelAndUpgradeManager {
  std::vector<UpgradeItems*> opened;
  BuyDialog() { install(this); }
  ~BuyDialog() override { uninstall(this); }
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> item) override {
    opened.push_back(item.get());
  }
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
  static void setLevel(int highestCompleted) {
    prefs().setInt(GameConstants::levelNumber, highestCompleted);
  }
  static void setCoins(int coins) { prefs().setInt(GameConstants::totalCoins, coins); }
  static int coins() { return prefs().getInt(GameConstants::totalCoins, 0); }
  static int stored(std::string_view key) { return prefs().getInt(key, -1); }

  RecordingTutorial* addTutorial() {
    engine.beginBuild();
    auto* t = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    engine.endBuild();
    engine.runFrame();
    return t;
  }

  // Adds an offer button and lets it start.
  template <class Offer>
  OfferButton add(const std::function<void(Offer&)>& setUp = {}) {
    engine.beginBuild();
    platform::GameObject& o = engine.createObject("Offer");
    o.addComponent<platform::Button>();
    o.addComponent<platform::Image>("scene picture");
    platform::GameObject& frame = o.addChild("Frame");
    frame.addChild("Glow");
    platform::GameObject& badge = frame.addChild("Badge");
    badge.setActive(false);
    platform::GameObject& panel = o.addChild("PriceInfo");
    panel.addComponent<platform::Image>("scene panel");
    panel.addChild("CoinIcon");
    platform::GameObject& priceObject = panel.addChild("Price");
    auto* priceText = priceObject.addComponent<platform::Text>("scene price");
    platform::GameObject& finished = o.addChild("Finished");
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
  static void buy(RestaurantOffer& offer) {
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

// ---------------------------------------------------------------- gates

// Built with "LevelNumber" one below `opensAt` the offer is locked, showing `shown`; built at
// `opensAt` (in a fresh game when that is 0) it offers step 1 of restaurant `restaurant`.
inline void expectGate(const MakeOffer& makeOffer, int opensAt, int shown, int restaurant) {
  if (opensAt > 0) {
    MapScene scene;
    MapScene::setLevel(opensAt - 1);
    OfferButton b = makeOffer(scene);
    SCOPED_TRACE(b.offer->typeName());
    EXPECT_FALSE(b.offer->isUnlocked);
    EXPECT_EQ(b.offer->unlockLevelNumber, shown);
    EXPECT_EQ(b.panelLook(), "locked");
    EXPECT_FALSE(b.pictureOn());
    EXPECT_FALSE(b.priceChildrenShown());
    EXPECT_EQ(b.price->rawText(), "scene price");
  }
  MapScene scene;  // a fresh game: nothing stored
  if (opensAt > 0) MapScene::setLevel(opensAt);
  OfferButton b = makeOffer(scene);
  SCOPED_TRACE(b.offer->typeName());
  EXPECT_TRUE(b.offer->isUnlocked);
  EXPECT_EQ(b.offer->unlockedNumber, 1);
  EXPECT_EQ(b.panelLook(), "available");
  EXPECT_EQ(b.picture(), "step 1");
  EXPECT_EQ(b.price->rawText(), std::to_string(b.offer->priceOfUpgrade));
  EXPECT_EQ(b.offer->tableNumber, restaurant);
}

// ---------------------------------------------------------------- prices and effects

// What both steps of an offer cost and do, from the defaults of a fresh game.
struct Steps {
  std::string stepKey;
  std::array<int, 2> price;
  std::string_view valueKey;        // the stored value the button shows ("" for plate offers)
  std::array<int, 3> values = {};   // that value at step 0, 1 and 2
  std::string_view secondKey = {};  // a second stored value the steps change
  std::array<int, 3> second = {};
  // Stoves, plates and machines: the count in use before step 1 (the prices show 1 -> 1).
  int countBefore = 0;
};

// Buys both steps of the offer with every offer open and plenty of coins, checking the button
// before each step and the store after it, then the finished look.
inline void expectBothSteps(const MakeOffer& makeOffer, const Steps& e, int levelWithoutSale,
                            int coins = 5000) {
  MapScene scene;
  MapScene::setLevel(levelWithoutSale);
  MapScene::setCoins(coins);
  OfferButton b = makeOffer(scene);
  RestaurantOffer& offer = *b.offer;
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
    EXPECT_EQ(offer.quantityFrom, e.countBefore ? e.countBefore + step : 1);
    EXPECT_EQ(offer.quantityTo, e.countBefore ? e.countBefore + step + 1 : 1);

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
  EXPECT_FALSE(b.price->gameObject()->activeSelf());
  EXPECT_FALSE(b.badgeShown());
  EXPECT_FALSE(b.object->getComponent<platform::Button>()->interactable());
}

// After a step count no purchase writes: the button as the scene made it.
inline void expectButtonAsTheSceneMadeIt(const OfferButton& b) {
  SCOPED_TRACE(b.offer->typeName());
  EXPECT_EQ(b.offer->unlockedNumber, 0);
  EXPECT_EQ(b.price->rawText(), "scene price");
  EXPECT_EQ(b.picture(), "scene picture");
  EXPECT_EQ(b.panelLook(), "scene panel");
}

// ---------------------------------------------------------------- the tutorial sale

struct Sale {
  int level;
  int kept;  // K
  int normalPrice;
  int step2Price;
  // One level below and above the sale level the badge shows all the same, as the offer's
  // recommendation mark.
  bool recommendedOffSale = false;
};

// On its level with `coins` (at least K, and no more than the normal price + K) step 1 shows the
// badge and costs coins - K; paying it leaves K and hides the badge. Step 2 is never on sale; one
// level below or above, step 1 costs its normal price.
inline void expectSale(const MakeOffer& makeOffer, const Sale& s, int coins) {
  {
    MapScene scene;
    MapScene::setLevel(s.level);
    MapScene::setCoins(coins);
    OfferButton b = makeOffer(scene);
    SCOPED_TRACE(b.offer->typeName());
    EXPECT_TRUE(b.badgeShown());
    EXPECT_EQ(b.offer->priceOfUpgrade, coins - s.kept);
    EXPECT_EQ(b.price->rawText(), std::to_string(coins - s.kept));
    MapScene::buy(*b.offer);
    EXPECT_EQ(MapScene::coins(), s.kept);
    EXPECT_FALSE(b.badgeShown());
    EXPECT_EQ(b.offer->unlockedNumber, 2);
    EXPECT_EQ(b.offer->priceOfUpgrade, s.step2Price);
  }
  for (int level : {s.level - 1, s.level + 1}) {
    MapScene scene;
    MapScene::setLevel(level);
    MapScene::setCoins(coins);
    OfferButton b = makeOffer(scene);
    EXPECT_EQ(b.offer->priceOfUpgrade, s.normalPrice) << "level " << level;
    EXPECT_EQ(b.badgeShown(), s.recommendedOffSale) << "level " << level;
  }
}

// The sale price of a stove offer whose sale is on level `saleLevel` with `coins` held, and what
// paying it leaves.
inline void expectSalePrice(const MakeOffer& makeOffer, int saleLevel, int coins, int price,
                            std::string_view stepKey) {
  SCOPED_TRACE("coins " + std::to_string(coins));
  MapScene scene;
  MapScene::setLevel(saleLevel);
  MapScene::setCoins(coins);
  OfferButton b = makeOffer(scene);
  SCOPED_TRACE(b.offer->typeName());
  EXPECT_EQ(b.offer->priceOfUpgrade, price);
  MapScene::buy(*b.offer);
  EXPECT_EQ(MapScene::coins(), coins - price);
  EXPECT_EQ(MapScene::stored(stepKey), 1);
}

// ---------------------------------------------------------------- recommendation

struct Recommendation {
  const char* name;
  MakeOffer make;
  std::string_view stepKey;
  int step;   // the stored step count
  int level;  // the stored "LevelNumber"
  bool mark;
};

inline void expectRecommendation(const Recommendation& c) {
  SCOPED_TRACE(c.name);
  MapScene scene;
  MapScene::setLevel(c.level);
  MapScene::prefs().setInt(c.stepKey, c.step);
  OfferButton b = c.make(scene);
  EXPECT_EQ(b.badgeShown(), c.mark);
  EXPECT_EQ(b.offer->isRecommendationAvailable, c.mark);
}

// ---------------------------------------------------------------- pictures

// A machine offer re-skins its product's price offer with the product picture of the machine's
// level: level 1 after step 1, level 2 after step 2; at level 0 the picture only becomes the
// machine's current one. The machine's fields, as the map sets them: its product picture per
// level (`pictures`), its link to the price offer (`link`) and its current picture (`current`).
template <class Machine, class Coins>
void expectReskin(std::vector<std::string> Machine::*pictures, platform::Ref<Coins> Machine::*link,
                  std::string Machine::*current, const std::string& coinsStep1Price,
                  int levelOpeningBoth = 30, int coinsHeld = 5000) {
  MapScene scene;
  MapScene::setLevel(levelOpeningBoth);
  MapScene::setCoins(coinsHeld);
  OfferButton coins = scene.add<Coins>();
  OfferButton machineButton = scene.add<Machine>([&](Machine& m) {
    m.*pictures = {"product 0", "product 1", "product 2"};
    m.*link = static_cast<Coins*>(coins.offer);
  });
  auto& machine = static_cast<Machine&>(*machineButton.offer);
  SCOPED_TRACE(machine.typeName());
  EXPECT_EQ(coins.picture(), "step 1");
  EXPECT_EQ(machine.*current, "product 0");

  MapScene::buy(machine);
  EXPECT_EQ(coins.picture(), "product 1");
  EXPECT_EQ(coins.offer->upgradeImages, std::vector<std::string>(3, "product 1"));
  // The price offer keeps its own step and price.
  EXPECT_EQ(coins.offer->unlockedNumber, 1);
  EXPECT_EQ(coins.price->rawText(), coinsStep1Price);

  MapScene::buy(machine);
  EXPECT_EQ(coins.picture(), "product 2");
  EXPECT_EQ(machine.*current, "product 2");
  MapScene::buy(*coins.offer);
  EXPECT_EQ(coins.picture(), "product 2");
  EXPECT_EQ(coins.offer->unlockedNumber, 2);
}

}  // namespace offer_fixture
