#include "restaurants/burger_steak/table0_upgrades.h"

#include <algorithm>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/tutorial.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace {

using Kind = Table0OfferRow::Kind;
using GC = GameConstants;
using GE = GameEconomy;
using PG = ProductsGame;

// One row of the shop's table per kind of offer. Prices in coins, times in seconds.
constexpr Table0OfferRow priceOffer(std::string_view key, int opensAbove, int unlockLevelShown,
                                    std::array<int, 2> price, std::array<int, 2> effect,
                                    const StoredInt GameEconomy::*itemPrice,
                                    std::array<int, 2> recommendation) {
  Table0OfferRow r;
  r.kind = Kind::Price;
  r.key = key;
  r.opensAbove = opensAbove;
  r.unlockLevelShown = unlockLevelShown;
  r.price = price;
  r.effect = effect;
  r.value = itemPrice;
  r.recommendationLevels = recommendation;
  return r;
}

constexpr Table0OfferRow withOrderPicture(Table0OfferRow r, std::string ProductsGame::*picture) {
  r.orderPicture = picture;
  return r;
}

constexpr Table0OfferRow withSale(Table0OfferRow r, int saleLevel, int coinsKept) {
  r.saleLevel = saleLevel;
  r.saleCoinsKept = coinsKept;
  return r;
}

// Effect 1 at both steps: cooking 1 s shorter, burning 3 s longer.
constexpr Table0OfferRow stoveOffer(std::string_view key, std::array<int, 2> price,
                                    const StoredInt GameEconomy::*cookingTime,
                                    const StoredInt GameEconomy::*burningTime,
                                    std::array<int, 2> recommendation) {
  Table0OfferRow r;
  r.kind = Kind::Stove;
  r.key = key;
  r.price = price;
  r.effect = {1, 1};
  r.value = cookingTime;
  r.secondValue = burningTime;
  r.recommendationLevels = recommendation;
  r.purchaseTutorialStep = GC::plateUpgradeTutorial;
  return r;
}

constexpr Table0OfferRow plateOffer(std::string_view key, std::array<int, 2> price,
                                    std::array<int, 2> recommendation) {
  Table0OfferRow r;
  r.kind = Kind::Plate;
  r.key = key;
  r.price = price;
  r.recommendationLevels = recommendation;
  r.purchaseTutorialStep = GC::continueUpgradeTutorial;
  return r;
}

constexpr Table0OfferRow machineOffer(std::string_view key, int opensAbove, int unlockLevelShown,
                                      std::array<int, 2> price, std::array<int, 2> effect,
                                      const StoredInt GameEconomy::*makingTime,
                                      std::array<int, 2> recommendation) {
  Table0OfferRow r;
  r.kind = Kind::Machine;
  r.key = key;
  r.opensAbove = opensAbove;
  r.unlockLevelShown = unlockLevelShown;
  r.price = price;
  r.effect = effect;
  r.value = makingTime;
  r.recommendationLevels = recommendation;
  return r;
}

// The price of a machine's product; its step count is kept under "COINS_UPGRADED_" + the key.
constexpr Table0OfferRow coinsOffer(std::string_view key, int opensAbove, int unlockLevelShown,
                                    std::array<int, 2> price, std::array<int, 2> effect,
                                    const StoredInt GameEconomy::*productPrice,
                                    std::array<int, 2> recommendation) {
  Table0OfferRow r;
  r.kind = Kind::Coins;
  r.keyPrefix = GC::coinsUpgraded;
  r.key = key;
  r.opensAbove = opensAbove;
  r.unlockLevelShown = unlockLevelShown;
  r.price = price;
  r.effect = effect;
  r.value = productPrice;
  r.recommendationLevels = recommendation;
  return r;
}

// Restaurant 0's offers, shared by both sets.
constexpr Table0OfferRow kPatty = priceOffer(GC::upgradeTable0PattyBurger, -1, 0, {100, 320},
                                             {4, 6}, &GE::PRICE_OF_TABLE_0_PATTY_BURGER, {5, 10});
constexpr Table0OfferRow kBun = priceOffer(GC::upgradeTable0BurgerBread, -1, 0, {100, 170}, {2, 3},
                                           &GE::PRICE_OF_TABLE_0_BURGER_BREAD, {6, 8});
constexpr Table0OfferRow kSalad =
    withOrderPicture(priceOffer(GC::upgradeTable0TomatoSalad, 1, 3, {170, 200}, {2, 3},
                                &GE::PRICE_OF_TABLE_0_TOMATO_SALAD, {7, 10}),
                     &PG::Table1TomatoSaladSprite);
constexpr Table0OfferRow kCheese = priceOffer(GC::upgradeTable0Cheese, 3, 5, {220, 370}, {2, 3},
                                              &GE::PRICE_OF_TABLE_0_CHEESE, {10, 13});
constexpr Table0OfferRow kSauce = priceOffer(GC::upgradeTable0Sauce, 5, 7, {300, 500}, {2, 3},
                                             &GE::PRICE_OF_TABLE_0_SAUCE, {13, 14});
constexpr Table0OfferRow kChicken = priceOffer(GC::upgradeTable0Chicken, 7, 9, {320, 470}, {2, 3},
                                               &GE::PRICE_OF_TABLE_0_CHICKEN, {10, 13});
constexpr Table0OfferRow kPattyStove =
    withSale(stoveOffer(GC::unlockTable0PattyStoves, {40, 250},
                        &GE::TIMER_OF_COOKING_TABLE_0_NEW_PATTY_STOVE,
                        &GE::TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE, {3, 9}),
             5, 18);
constexpr Table0OfferRow kBurgerPlate =
    withSale(plateOffer(GC::unlockTable0BurgerPlate, {40, 270}, {3, 9}), 4, 20);
constexpr Table0OfferRow kDrinkMachine =
    withSale(machineOffer(GC::upgradeTable0ColdDrinkMachine, -1, 0, {120, 400}, {1, 2},
                          &GE::TIMER_OF_TABLE_0_COLDDRINK_MACHNIE, {10, 13}),
             6, 20);
constexpr Table0OfferRow kFryer = machineOffer(GC::upgradeTable0FriesMaker, 8, 10, {120, 400},
                                               {1, 2}, &GE::TIMER_OF_TABLE_0_FRIES_MAKER, {5, 10});

// The drinks sell at the cold drink's price, so that is what the drink price offer raises and
// shows; the coffee cup's price goes up with it.
constexpr Table0OfferRow drinkPriceOffer() {
  Table0OfferRow r = coinsOffer(GC::upgradeTable0ColdDrinkMachine, -1, 0, {150, 350}, {2, 3},
                                &GE::PRICE_OF_TABLE_1_COLD_DRINK, {10, 13});
  r.secondValue = &GE::PRICE_OF_TABLE_0_COFEE_CUP;
  return r;
}
constexpr Table0OfferRow kDrinkPrice = drinkPriceOffer();
constexpr Table0OfferRow kFriesPrice =
    coinsOffer(GC::upgradeTable0FriesNew, 8, 10, {150, 350}, {2, 3},
               &GE::PRICE_OF_TABLE_0_FRIES_New, {10, 13});

int storedLevelNumber() {
  return platform::prefs().getInt(GC::levelNumber, 0);
}

// The stored kitchen value an offer reads and changes. The game economy object lives for the
// whole run; without it (a broken scene) the value reads 0 and is not written.
int readValue(const StoredInt GameEconomy::*value) {
  if (!value) return 0;
  if (!GameEconomy::instance) {
    platform::log("Table0Offer: no game economy object to read from");
    return 0;
  }
  return (GameEconomy::instance->*value).get();
}

void addToValue(const StoredInt GameEconomy::*value, int amount) {
  if (!value) return;
  if (!GameEconomy::instance) {
    platform::log("Table0Offer: no game economy object, the upgrade's effect is lost");
    return;
  }
  const StoredInt& stored = GameEconomy::instance->*value;
  stored.set(stored.get() + amount);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pattern.

Table0Offer::Table0Offer(const Table0OfferRow& row)
    : row_(row), key_(std::string(row.keyPrefix) + std::string(row.key)) {
  tableNumber = 0;
}

void Table0Offer::start() {
  if (auto* button = gameObject()->getComponent<platform::Button>()) {
    platform::Ref<Table0Offer> self(this);
    button->addListener([self] {
      if (Table0Offer* offer = self.get()) offer->clickOnUpgrade();
    });
  }
  updateStatusOfUpgrade();
}

int Table0Offer::storedStep() const {
  return platform::prefs().getInt(key_, 0);
}

void Table0Offer::updateStatusOfUpgrade() {
  if (storedLevelNumber() <= row_.opensAbove) {
    unlockLevelNumber = row_.unlockLevelShown;
    lockUpgradeHandling();
    return;
  }
  isUnlocked = true;
  const int step = storedStep();
  switch (step) {
    case 0:
      unlockedNumber = 1;
      setStepValues(0);
      if (row_.saleLevel >= 0) {
        // The tutorial sale: only on its level, only while step 1 is unbought.
        const bool onSale = storedLevelNumber() == row_.saleLevel;
        if (onSale) priceOfUpgrade = tutorialSalePrice();
        showBadge(onSale);
      }
      pushProductPicture(0);
      changeStatusOfUpgradeItem(false);
      break;
    case 1:
      unlockedNumber = 2;
      setStepValues(1);
      changeStatusOfUpgradeItem(false);
      pushProductPicture(1);
      break;
    case 2:
      unlockedNumber = 3;
      pushProductPicture(2);
      changeStatusOfUpgradeItem(true);
      break;
    default:
      // A count no purchase writes: the button stays as the scene set it.
      platform::log("Table0Offer " + key_ + ": stored step " + std::to_string(step) +
                    " is not 0, 1 or 2");
      break;
  }
}

void Table0Offer::setStepValues(int step) {
  const size_t s = size_t(step);
  priceOfUpgrade = row_.price[s];
  switch (row_.kind) {
    case Kind::Price:
    case Kind::Coins:
      advantageFrom = readValue(row_.value);
      effectFactor = row_.effect[s];
      advantageTo = advantageFrom + effectFactor;
      quantityFrom = quantityTo = 1;
      break;
    case Kind::Stove:
      advantageFrom = readValue(row_.value);
      effectFactor = row_.effect[s];
      advantageTo = advantageFrom - effectFactor;
      // The kitchen starts with two patty stoves.
      quantityFrom = step + 2;
      quantityTo = step + 3;
      break;
    case Kind::Plate:
      // ... and with two burger plates.
      quantityFrom = step + 2;
      quantityTo = step + 3;
      break;
    case Kind::Machine:
      advantageFrom = readValue(row_.value);
      effectFactor = row_.effect[s];
      advantageTo = advantageFrom - effectFactor;
      quantityFrom = step + 1;
      quantityTo = step + 2;
      break;
  }
}

// Step 1 at the sale costs what leaves the player K coins. A player with K coins or fewer gets
// it for nothing (the shop subtracts the price as it stands, so a price below 0 would pay the
// player), and a rich player never pays more than the normal price.
int Table0Offer::tutorialSalePrice() const {
  const int coins = platform::prefs().getInt(GC::totalCoins, 0);
  return std::clamp(coins - row_.saleCoinsKept, 0, row_.price[0]);
}

void Table0Offer::levelNumberForRecommendation() {
  levelNumbersForUpgrade.assign(row_.recommendationLevels.begin(), row_.recommendationLevels.end());
}

void Table0Offer::upgradeClickedItem() {
  UpgradeItems::upgradeClickedItem();
  if (!row_.purchaseTutorialStep.empty() && GameEconomy::instance &&
      GameEconomy::instance->levelNumber == 3) {
    if (Tutorial* tutorial = Tutorial::instance.get())
      tutorial->sendIDForTutorial(std::string(row_.purchaseTutorialStep));
  }
  platform::PrefStore& store = platform::prefs();
  switch (row_.kind) {
    case Kind::Price:
      store.setInt(key_, unlockedNumber);
      addToValue(row_.value, effectFactor);
      break;
    case Kind::Coins:
      addToValue(row_.value, effectFactor);
      addToValue(row_.secondValue, effectFactor);
      store.setInt(key_, unlockedNumber);
      break;
    case Kind::Stove:
      showBadge(false);
      store.setInt(key_, unlockedNumber);
      addToValue(row_.value, -effectFactor);
      addToValue(row_.secondValue, 3);
      break;
    case Kind::Plate:
      showBadge(false);
      store.setInt(key_, unlockedNumber);  // the count is the effect
      break;
    case Kind::Machine:
      showBadge(false);
      store.setInt(key_, unlockedNumber);
      addToValue(row_.value, -effectFactor);
      break;
  }
  updateStatusOfUpgrade();
}

void Table0Offer::changeStatusOfUpgradeItem(bool status) {
  if (!isUnlocked) return;
  if (row_.orderPicture) {
    const int index = unlockedNumber - 1;
    if (index < 0 || size_t(index) >= upgradeOrderImages.size()) {
      platform::log("Table0Offer " + key_ + ": no order picture for step " +
                    std::to_string(unlockedNumber));
    } else if (ProductsGame::instance) {
      ProductsGame::instance->*row_.orderPicture = upgradeOrderImages[size_t(index)];
    }
  }
  UpgradeItems::changeStatusOfUpgradeItem(status);
}

void Table0Offer::showBadge(bool on) {
  platform::GameObject* first = gameObject()->firstChild();
  if (platform::GameObject* badge = first ? first->lastChild() : nullptr) badge->setActive(on);
}

void Table0Offer::reskin(const std::string& sprite) {
  if (auto* picture = gameObject()->getComponent<platform::Image>()) picture->setSprite(sprite);
  std::fill(upgradeImages.begin(), upgradeImages.end(), sprite);
  updateStatusOfUpgrade();
}

template <class SetBase>
const std::string* Table0MachineOffer<SetBase>::productPicture(int level) {
  if (level < 0 || size_t(level) >= upgradedFriesImages.size()) {
    platform::log("Table0Offer " + this->stepKey() + ": no product picture for machine level " +
                  std::to_string(level));
    return nullptr;
  }
  upgradedFries = upgradedFriesImages[size_t(level)];
  return &upgradedFries;
}

template class Table0MachineOffer<Table0_New_Upgrades>;
template class Table0MachineOffer<Table00_Upgrades>;

namespace {

// At machine level 0 the level's picture only becomes the current one; levels 1 and 2 are
// pushed into the product's price offer, which rebuilds its button.
template <class CoinsOffer>
void pushPicture(const std::string* picture, int level,
                 const platform::Ref<CoinsOffer>& productOffer) {
  if (!picture || level == 0) return;
  if (CoinsOffer* offer = productOffer.get()) offer->changeCakeUpgradeImages(*picture);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The rows.

Table0_Patty_Burger_Upgrade::Table0_Patty_Burger_Upgrade() : Table0_New_Upgrades(kPatty) {}
Table0TomatoSaladUpgrade::Table0TomatoSaladUpgrade() : Table0_New_Upgrades(kSalad) {}
Table0CheeseUpgrade::Table0CheeseUpgrade() : Table0_New_Upgrades(kCheese) {}
Table0SauceUpgrade::Table0SauceUpgrade() : Table0_New_Upgrades(kSauce) {}
Table0ChickenUpgrade::Table0ChickenUpgrade() : Table0_New_Upgrades(kChicken) {}
Table0PattyStoveUpgrade::Table0PattyStoveUpgrade() : Table0_New_Upgrades(kPattyStove) {}
Table0BurgerPlateUpgrade::Table0BurgerPlateUpgrade() : Table0_New_Upgrades(kBurgerPlate) {}
Table0ColdDrinkUpgrade::Table0ColdDrinkUpgrade() : Table0CoinsOffer(kDrinkPrice) {}
Table0FriesUpgrade::Table0FriesUpgrade() : Table0CoinsOffer(kFriesPrice) {}
Table0ColdDrinkMachineUpgrade::Table0ColdDrinkMachineUpgrade()
    : Table0MachineOffer(kDrinkMachine) {}
Table0FriesMakerUpgrade::Table0FriesMakerUpgrade() : Table0MachineOffer(kFryer) {}

Table00_Patty_Burger_Upgrade::Table00_Patty_Burger_Upgrade() : Table00_Upgrades(kPatty) {}
Table0BurgerBreadUpgrade::Table0BurgerBreadUpgrade() : Table00_Upgrades(kBun) {}
Table00TomatoSaladUpgrade::Table00TomatoSaladUpgrade() : Table00_Upgrades(kSalad) {}
Table00CheeseUpgrade::Table00CheeseUpgrade() : Table00_Upgrades(kCheese) {}
Table00SauceUpgrade::Table00SauceUpgrade() : Table00_Upgrades(kSauce) {}
Table00ChickenUpgrade::Table00ChickenUpgrade() : Table00_Upgrades(kChicken) {}
Table00PattyStoveUpgrade::Table00PattyStoveUpgrade() : Table00_Upgrades(kPattyStove) {}
Table00BurgerPlateUpgrade::Table00BurgerPlateUpgrade() : Table00_Upgrades(kBurgerPlate) {}
Table00ColdDrinkUpgrade::Table00ColdDrinkUpgrade() : Table0CoinsOffer(kDrinkPrice) {}
Table00FriesUpgrade::Table00FriesUpgrade() : Table0CoinsOffer(kFriesPrice) {}
Table00ColdDrinkMachineUpgrade::Table00ColdDrinkMachineUpgrade()
    : Table0MachineOffer(kDrinkMachine) {}
Table00FriesMakerUpgrade::Table00FriesMakerUpgrade() : Table0MachineOffer(kFryer) {}

void Table0ColdDrinkMachineUpgrade::pushProductPicture(int level) {
  pushPicture(productPicture(level), level, drinkUpgrade);
}
void Table0FriesMakerUpgrade::pushProductPicture(int level) {
  pushPicture(productPicture(level), level, friesUpgrade);
}
void Table00ColdDrinkMachineUpgrade::pushProductPicture(int level) {
  pushPicture(productPicture(level), level, drinkUpgrade);
}
void Table00FriesMakerUpgrade::pushProductPicture(int level) {
  pushPicture(productPicture(level), level, friesUpgrade);
}
