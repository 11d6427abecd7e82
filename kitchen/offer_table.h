#pragma once
// The upgrade-offer pattern every restaurant shares, driven by one row per offer.
//
// Every offer has two paid steps. Its state is one stored step count under its own key: absent or
// 0 offers step 1, 1 offers step 2, 2 is complete (any other value leaves the button as the scene
// set it). Buying a step stores the new count and changes a stored kitchen value in GameEconomy
// that the restaurant reads when its next level starts:
//
//   price   -- an item's sale price goes up by the step's effect;
//   stove   -- cooking time shorter by the step's effect, burning time longer by the row's burn
//              step (3 s unless the row says otherwise), and one more stove in use;
//   plate   -- one more plate in use, nothing else;
//   machine -- making time shorter by the step's effect, and the count is the machine's level;
//              the machine also re-skins its product's price offer with that level's picture
//              (from level 1 on, or at every level where the row says so);
//   coins   -- the price of a machine's product goes up by the step's effect.
//
// An offer is open while the stored highest completed map level ("LevelNumber", or its event-map
// twin for an event restaurant's offers) is above its opening value; otherwise it shows the lock
// with its unlock level. Offers with a tutorial sale
// show their badge on the sale level while step 1 is still unbought, and step 1 then costs what
// leaves the player K coins -- never less than nothing (the map takes the price as it stands, so a
// price below 0 would pay the player) and never more than the normal price (a "sale" dearer than
// the offer itself). The map screen takes the payment and only then calls upgradeClickedItem; the
// offers never charge anything themselves.
//
// Each restaurant writes its rows as one table in its own .cpp (priceOffer(...).opensAbove(...)
// and so on, one row per offer) and derives one class per row.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/kitchen_value.h"
#include "kitchen/upgrade_items.h"
#include "platform/object.h"

// One offer's values: what the shop's table says about it.
struct OfferRow {
  enum class Kind { Price, Stove, Plate, Machine, Coins };

  Kind kind = Kind::Price;
  std::string_view keyPrefix;  // "COINS_UPGRADED_" for the coins offers, else empty
  std::string_view key;        // the stored step count
  int opensAbove = -1;         // open while "LevelNumber" is above this (-1: from the start)
  int unlockLevelShown = 0;    // shown on the locked offer
  std::array<int, 2> price{};  // coins of step 1 and step 2
  std::array<int, 2> effect{};
  // The stored value the step changes and the button shows: the price (price and coins offers),
  // the cooking time (stove) or the making time (machine). Null for the plate offers.
  KitchenValue value;
  // A second stored value the step raises by the same effect (the burger drink price offer's
  // coffee cups). Null for the others.
  KitchenValue secondValue;
  KitchenValue burningTime;  // stove offers only
  // The seconds each stove step adds to the burning time.
  std::array<int, 2> burningAdded{3, 3};
  // The stored progress that opens the offer: the main map's, or the event map's ("LevelNumber"
  // with "EventTable" joined in).
  bool onEventMapProgress = false;
  // The first machine level whose product picture goes to the product's price offer: 1, or 0
  // for a machine that re-skins it at every level.
  int firstPushedLevel = 1;
  // Stoves, plates or machines in use before step 1 (the count the button shows first).
  int inUseBefore = 1;
  int saleLevel = -1;     // -1: no tutorial sale
  int saleCoinsKept = 0;  // K
  // The recipe book's order picture of the item, set from the offer's order pictures by step.
  std::string ProductsGame::*orderPicture = nullptr;
  std::array<int, 2> recommendationLevels{1000, 1000};  // 1000: never recommended
  // The map tutorial step a purchase sends while level 3 is the one selected, or empty.
  std::string_view purchaseTutorialStep;
  // A second stored count a stove step brings up to the new step (the summer ice-cream machine
  // comes with a cup plate). It never goes down: a plate already bought stays.
  std::string_view alsoRaisesCount;

  // ---- Row modifiers, for writing a restaurant's table.
  constexpr OfferRow opens(int above, int levelShown) const {
    OfferRow r = *this;
    r.opensAbove = above;
    r.unlockLevelShown = levelShown;
    return r;
  }
  // Open once "LevelNumber" is at least shown - 1, as the player reaches the level it shows.
  constexpr OfferRow opensAt(int levelShown) const { return opens(levelShown - 2, levelShown); }
  // Burning time longer by the step's effect plus `extraSeconds` at each step.
  constexpr OfferRow burnsStepPlus(int extraSeconds) const {
    OfferRow r = *this;
    r.burningAdded = {effect[0] + extraSeconds, effect[1] + extraSeconds};
    return r;
  }
  constexpr OfferRow onEventMap() const {
    OfferRow r = *this;
    r.onEventMapProgress = true;
    return r;
  }
  constexpr OfferRow pushesPictureAtEveryLevel() const {
    OfferRow r = *this;
    r.firstPushedLevel = 0;
    return r;
  }
  constexpr OfferRow onSale(int level, int coinsKept) const {
    OfferRow r = *this;
    r.saleLevel = level;
    r.saleCoinsKept = coinsKept;
    return r;
  }
  constexpr OfferRow recommendedFrom(std::array<int, 2> levels) const {
    OfferRow r = *this;
    r.recommendationLevels = levels;
    return r;
  }
  constexpr OfferRow withOrderPicture(std::string ProductsGame::*picture) const {
    OfferRow r = *this;
    r.orderPicture = picture;
    return r;
  }
  constexpr OfferRow inUseFrom(int count) const {
    OfferRow r = *this;
    r.inUseBefore = count;
    return r;
  }
  constexpr OfferRow alsoRaising(KitchenValue second) const {
    OfferRow r = *this;
    r.secondValue = second;
    return r;
  }
  constexpr OfferRow alsoRaisingCount(std::string_view countKey) const {
    OfferRow r = *this;
    r.alsoRaisesCount = countKey;
    return r;
  }
  constexpr OfferRow sendsOnPurchase(std::string_view tutorialStep) const {
    OfferRow r = *this;
    r.purchaseTutorialStep = tutorialStep;
    return r;
  }
};

// The rows of each kind; prices in coins, times in seconds.
constexpr OfferRow offerRow(OfferRow::Kind kind, std::string_view key, std::array<int, 2> price,
                            std::array<int, 2> effect, KitchenValue value) {
  OfferRow r;
  r.kind = kind;
  r.key = key;
  r.price = price;
  r.effect = effect;
  r.value = value;
  return r;
}

constexpr OfferRow priceOffer(std::string_view key, std::array<int, 2> price,
                              std::array<int, 2> effect, KitchenValue itemPrice) {
  return offerRow(OfferRow::Kind::Price, key, price, effect, itemPrice);
}

// Cooking shorter by `effect` at each step.
constexpr OfferRow stoveOffer(std::string_view key, std::array<int, 2> price,
                              std::array<int, 2> effect, KitchenValue cookingTime,
                              KitchenValue burningTime) {
  OfferRow r = offerRow(OfferRow::Kind::Stove, key, price, effect, cookingTime);
  r.burningTime = burningTime;
  return r;
}

// Cooking 1 s shorter at each step.
constexpr OfferRow stoveOffer(std::string_view key, std::array<int, 2> price,
                              KitchenValue cookingTime, KitchenValue burningTime) {
  return stoveOffer(key, price, {1, 1}, cookingTime, burningTime);
}

constexpr OfferRow plateOffer(std::string_view key, std::array<int, 2> price) {
  return offerRow(OfferRow::Kind::Plate, key, price, {}, KitchenValue{});
}

constexpr OfferRow machineOffer(std::string_view key, std::array<int, 2> price,
                                std::array<int, 2> effect, KitchenValue makingTime) {
  return offerRow(OfferRow::Kind::Machine, key, price, effect, makingTime);
}

// The price of a machine's product; its step count is kept under "COINS_UPGRADED_" + the key.
constexpr OfferRow coinsOffer(std::string_view key, std::array<int, 2> price,
                              std::array<int, 2> effect, KitchenValue productPrice) {
  OfferRow r = offerRow(OfferRow::Kind::Coins, key, price, effect, productPrice);
  r.keyPrefix = GameConstants::coinsUpgraded;
  return r;
}

// The whole offer pattern, driven by the offer's row.
class RestaurantOffer : public UpgradeItems {
 public:
  // Hooks clickOnUpgrade to the offer's Button, then builds the button (updateStatusOfUpgrade).
  void start() override;

  // Locked look while "LevelNumber" is not above the opening value; otherwise the step offered,
  // its price (or the tutorial sale) and its before/after values, and the button refresh.
  void updateStatusOfUpgrade() override;
  // The row's recommendation levels.
  void levelNumberForRecommendation() override;
  // After the payment: the base's cap at step 2, the row's map tutorial step (level 3 selected),
  // the badge hidden (stove, plate and machine offers), the new count stored, the effect applied
  // to the stored values, and the button rebuilt.
  void upgradeClickedItem() override;
  // Only while unlocked: the item's order picture of this step goes to the recipe book (rows
  // with an order picture), then the base refresh.
  void changeStatusOfUpgradeItem(bool status) override;

  // The stored step count (0 while never bought).
  int storedStep() const;
  const std::string& stepKey() const { return key_; }
  const OfferRow& row() const { return row_; }

  std::string_view typeName() const override { return "RestaurantOffer"; }

 protected:
  RestaurantOffer(const OfferRow& row, int restaurant);

  // The offer's order pictures by step, or null for an offer without them.
  virtual const std::vector<std::string>* orderPictures() const { return nullptr; }
  // Machine offers: the product picture of machine level `level` becomes the current one and,
  // from the row's first pushed level on, goes to the product's price offer. Nothing for the
  // others.
  virtual void pushProductPicture(int /*level*/) {}

  // For pushProductPicture: `pictures[level]` becomes `current`; returned for the product's
  // price offer from the row's first pushed level on, null below it (level 0 is the picture the
  // price offer starts with) or when the scene gave no picture for that level (logged).
  const std::string* productPicture(const std::vector<std::string>& pictures, int level,
                                    std::string& current) const;
  // The product's price offer takes `picture` through its re-skin operation.
  template <class CoinsOffer, class Owner>
  static void pushInto(const std::string* picture, const platform::Ref<CoinsOffer>& productOffer,
                       void (Owner::*reskinOperation)(const std::string&)) {
    if (!picture) return;
    if (CoinsOffer* offer = productOffer.get()) (offer->*reskinOperation)(*picture);
  }

  // The badge: the last child of the offer's first child (the sale badge and the recommendation
  // mark are one object).
  void showBadge(bool on);
  // Coins offers: the offer's own picture and every step picture become `sprite`, then rebuild.
  void reskin(const std::string& sprite);

 private:
  int storedProgress() const;
  void setStepValues(int step);
  int tutorialSalePrice() const;
  void log(const std::string& what) const;

  const OfferRow& row_;
  std::string key_;
};
