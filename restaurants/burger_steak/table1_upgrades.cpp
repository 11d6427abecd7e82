#include "restaurants/burger_steak/table1_upgrades.h"

#include <algorithm>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace {

using Kind = Table1OfferRow::Kind;
using GC = GameConstants;
using GE = GameEconomy;
using PG = ProductsGame;

// One row of the shop's table per kind of offer. Prices in coins, times in seconds.
constexpr Table1OfferRow priceOffer(std::string_view key, int opensAbove, int unlockLevelShown,
                                    std::array<int, 2> price, int effect,
                                    const StoredInt GameEconomy::*itemPrice,
                                    std::string ProductsGame::*orderPicture) {
  Table1OfferRow r;
  r.kind = Kind::Price;
  r.key = key;
  r.opensAbove = opensAbove;
  r.unlockLevelShown = unlockLevelShown;
  r.price = price;
  r.effect = {effect, effect};
  r.value = itemPrice;
  r.orderPicture = orderPicture;
  return r;
}

// The stove, plate and machine offers have the tutorial sale and are never recommended.
constexpr Table1OfferRow withSale(Table1OfferRow r, int saleLevel, int coinsKept) {
  r.saleLevel = saleLevel;
  r.saleCoinsKept = coinsKept;
  r.recommendationLevels = {1000, 1000};
  return r;
}

constexpr Table1OfferRow stoveOffer(std::string_view key, std::array<int, 2> price,
                                    const StoredInt GameEconomy::*cookingTime,
                                    const StoredInt GameEconomy::*burningTime, int saleLevel,
                                    int coinsKept) {
  Table1OfferRow r;
  r.kind = Kind::Stove;
  r.key = key;
  r.price = price;
  r.effect = {1, 1};
  r.value = cookingTime;
  r.burningTime = burningTime;
  return withSale(r, saleLevel, coinsKept);
}

constexpr Table1OfferRow plateOffer(std::string_view key, std::array<int, 2> price, int saleLevel,
                                    int coinsKept) {
  Table1OfferRow r;
  r.kind = Kind::Plate;
  r.key = key;
  r.price = price;
  return withSale(r, saleLevel, coinsKept);
}

constexpr Table1OfferRow machineOffer(std::string_view key, std::array<int, 2> price,
                                      const StoredInt GameEconomy::*makingTime, int saleLevel,
                                      int coinsKept, std::string ProductsGame::*orderPicture) {
  Table1OfferRow r;
  r.kind = Kind::Machine;
  r.key = key;
  r.price = price;
  r.effect = {1, 1};
  r.value = makingTime;
  r.orderPicture = orderPicture;
  return withSale(r, saleLevel, coinsKept);
}

// The price of a machine's product; its step count is kept under "COINS_UPGRADED_" + the
// machine offer's key.
constexpr Table1OfferRow coinsOffer(std::string_view machineKey, std::array<int, 2> price,
                                    const StoredInt GameEconomy::*productPrice) {
  Table1OfferRow r;
  r.kind = Kind::Coins;
  r.keyPrefix = GC::coinsUpgraded;
  r.key = machineKey;
  r.price = price;
  r.effect = {2, 2};
  r.value = productPrice;
  return r;
}

// Restaurant 1's offers.
constexpr Table1OfferRow kSteak = priceOffer(GC::upgradeTable1Steak, -1, 0, {650, 1200}, 2,
                                             &GE::PRICE_OF_TABLE_1_STEAK, &PG::table1SteakSprite);
constexpr Table1OfferRow kRibs = priceOffer(GC::upgradeTable1Ribs, -1, 0, {500, 1050}, 2,
                                            &GE::PRICE_OF_TABLE_1_Ribs, &PG::table1FishSprite);
constexpr Table1OfferRow kLettuce =
    priceOffer(GC::upgradeTable1SaladSteak, 16, 18, {550, 1000}, 1,
               &GE::PRICE_OF_TABLE_1_SALAD_LETTUCE, &PG::table1SaladCucumberSprite);
constexpr Table1OfferRow kCorn =
    priceOffer(GC::upgradeTable1RibsCorn, 17, 19, {650, 950}, 1, &GE::PRICE_OF_TABLE_1_RIBS_CORN,
               &PG::table1RibsCornSprite);
constexpr Table1OfferRow kRedSauce =
    priceOffer(GC::upgradeTable1SauceRed, 18, 20, {650, 1050}, 1, &GE::PRICE_OF_TABLE_1_SAUCE_RED,
               &PG::table1SauceRedSprite);
constexpr Table1OfferRow kBrownSauce =
    priceOffer(GC::upgradeTable1SauceBrown, 20, 22, {700, 1100}, 1,
               &GE::PRICE_OF_TABLE_1_SAUCE_BROWN, &PG::table1SauceSteakSprite);
constexpr Table1OfferRow kSteakStove =
    stoveOffer(GC::unlockTable1SteakStoves, {650, 950}, &GE::TIMER_OF_COOKING_TABLE_1_PATTY_STOVE,
               &GE::TIMER_OF_BURNING_TABLE_1_PATTY_STOVE, 5, 18);
constexpr Table1OfferRow kRibsStove =
    stoveOffer(GC::unlockTable1RibsStoves, {450, 1050}, &GE::TIMER_OF_COOKING_TABLE_1_RIBS_STOVE,
               &GE::TIMER_OF_BURNING_TABLE_1_RIBS_STOVE, 3, 17);
constexpr Table1OfferRow kSteakPlates = plateOffer(GC::unlockTable1SteakPlates, {450, 1000}, 4, 20);
constexpr Table1OfferRow kRibsPlates = plateOffer(GC::unlockTable1RibsPlates, {450, 900}, 2, 15);
constexpr Table1OfferRow kJuicer =
    machineOffer(GC::upgradeTable1JuicerMachine, {550, 1250}, &GE::TIMER_OF_TABLE_1_JUICER_MACHINE,
                 22, 17, &PG::table1juiceSprite);
constexpr Table1OfferRow kCakeMaker =
    machineOffer(GC::upgradeTable1CakeMaker, {600, 1300}, &GE::TIMER_OF_TABLE_1_CAKE_MAKER, 6, 20,
                 &PG::table1CakeSprite);
constexpr Table1OfferRow kJuicePrice =
    coinsOffer(GC::upgradeTable1JuicerMachine, {650, 1100}, &GE::PRICE_OF_TABLE_1_JUICE);
constexpr Table1OfferRow kCakePrice =
    coinsOffer(GC::upgradeTable1CakeMaker, {700, 1100}, &GE::PRICE_OF_TABLE_1_CAKE);

int storedLevelNumber() {
  return platform::prefs().getInt(GC::levelNumber, 0);
}

// The stored kitchen value an offer reads and changes. The game economy object lives for the
// whole run; without it (a broken scene) the value reads 0 and is not written.
int readValue(const StoredInt GameEconomy::*value) {
  if (!value) return 0;
  if (!GameEconomy::instance) {
    platform::log("Table1_Upgrades: no game economy object to read from");
    return 0;
  }
  return (GameEconomy::instance->*value).get();
}

void addToValue(const StoredInt GameEconomy::*value, int amount) {
  if (!value) return;
  if (!GameEconomy::instance) {
    platform::log("Table1_Upgrades: no game economy object, the upgrade's effect is lost");
    return;
  }
  const StoredInt& stored = GameEconomy::instance->*value;
  stored.set(stored.get() + amount);
}

// The product picture of machine level `level`, pushed into the product's price offer.
template <class CoinsOffer, class Push>
void pushPicture(const std::vector<std::string>& pictures, int level, std::string& current,
                 const platform::Ref<CoinsOffer>& offer, Push push) {
  if (level < 0 || size_t(level) >= pictures.size()) {
    platform::log("Table1_Upgrades: no product picture for machine level " + std::to_string(level));
    return;
  }
  current = pictures[size_t(level)];
  if (CoinsOffer* o = offer.get()) (o->*push)(current);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pattern.

Table1_Upgrades::Table1_Upgrades(const Table1OfferRow& row)
    : row_(row), key_(std::string(row.keyPrefix) + std::string(row.key)) {
  tableNumber = 1;
}

void Table1_Upgrades::start() {
  if (auto* button = gameObject()->getComponent<platform::Button>()) {
    platform::Ref<Table1_Upgrades> self(this);
    button->addListener([self] {
      if (Table1_Upgrades* offer = self.get()) offer->clickOnUpgrade();
    });
  }
  updateStatusOfUpgrade();
}

int Table1_Upgrades::storedStep() const {
  return platform::prefs().getInt(key_, 0);
}

void Table1_Upgrades::updateStatusOfUpgrade() {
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
      platform::log("Table1_Upgrades " + key_ + ": stored step " + std::to_string(step) +
                    " is not 0, 1 or 2");
      break;
  }
}

void Table1_Upgrades::setStepValues(int step) {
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
    case Kind::Machine:
      advantageFrom = readValue(row_.value);
      effectFactor = row_.effect[s];
      advantageTo = advantageFrom - effectFactor;
      quantityFrom = step + 1;
      quantityTo = step + 2;
      break;
    case Kind::Plate:
      quantityFrom = step + 1;
      quantityTo = step + 2;
      break;
  }
}

// Step 1 at the sale costs what leaves the player K coins. A player with K coins or fewer gets
// it for nothing (the shop subtracts the price as it stands, so a price below 0 would pay the
// player), and a rich player never pays more than the normal price.
int Table1_Upgrades::tutorialSalePrice() const {
  const int coins = platform::prefs().getInt(GC::totalCoins, 0);
  return std::clamp(coins - row_.saleCoinsKept, 0, row_.price[0]);
}

void Table1_Upgrades::levelNumberForRecommendation() {
  levelNumbersForUpgrade.assign(row_.recommendationLevels.begin(), row_.recommendationLevels.end());
}

void Table1_Upgrades::upgradeClickedItem() {
  UpgradeItems::upgradeClickedItem();
  if (row_.saleLevel >= 0) showBadge(false);
  if (row_.kind != Kind::Coins) platform::prefs().setInt(key_, unlockedNumber);
  switch (row_.kind) {
    case Kind::Price:
    case Kind::Coins:
      addToValue(row_.value, effectFactor);
      break;
    case Kind::Stove:
      addToValue(row_.value, -effectFactor);
      addToValue(row_.burningTime, effectFactor + 2);
      break;
    case Kind::Machine:
      addToValue(row_.value, -effectFactor);
      break;
    case Kind::Plate:
      break;  // the count is the effect
  }
  if (row_.kind == Kind::Coins) platform::prefs().setInt(key_, unlockedNumber);
  updateStatusOfUpgrade();
}

void Table1_Upgrades::changeStatusOfUpgradeItem(bool status) {
  if (!isUnlocked) return;
  if (const std::vector<std::string>* pictures = orderPictures(); pictures && row_.orderPicture) {
    const int index = unlockedNumber - 1;
    if (index < 0 || size_t(index) >= pictures->size()) {
      platform::log("Table1_Upgrades " + key_ + ": no order picture for step " +
                    std::to_string(unlockedNumber));
    } else if (ProductsGame::instance) {
      ProductsGame::instance->*row_.orderPicture = (*pictures)[size_t(index)];
    }
  }
  UpgradeItems::changeStatusOfUpgradeItem(status);
}

void Table1_Upgrades::showBadge(bool on) {
  platform::GameObject* first = gameObject()->firstChild();
  if (platform::GameObject* badge = first ? first->lastChild() : nullptr) badge->setActive(on);
}

void Table1_Upgrades::reskin(const std::string& sprite) {
  if (auto* picture = gameObject()->getComponent<platform::Image>()) picture->setSprite(sprite);
  std::fill(upgradeImages.begin(), upgradeImages.end(), sprite);
  updateStatusOfUpgrade();
}

// ---------------------------------------------------------------------------------------------
// The rows.

Table1_SteakUpgrade::Table1_SteakUpgrade() : Table1_PictureUpgrades(kSteak) {}
Table1_RibsUpgrade::Table1_RibsUpgrade() : Table1_PictureUpgrades(kRibs) {}
Table1_Salad_LettuceUpgrade::Table1_Salad_LettuceUpgrade() : Table1_PictureUpgrades(kLettuce) {}
Table1_Ribs_Corns_Upgrade::Table1_Ribs_Corns_Upgrade() : Table1_PictureUpgrades(kCorn) {}
Table1_Sauce_RedUpgrade::Table1_Sauce_RedUpgrade() : Table1_PictureUpgrades(kRedSauce) {}
Table1_Sauce_BrownUpgrade::Table1_Sauce_BrownUpgrade() : Table1_PictureUpgrades(kBrownSauce) {}
Table1_Steak_StoveUpgrade::Table1_Steak_StoveUpgrade() : Table1_Upgrades(kSteakStove) {}
Table1_Ribs_StoveUpgrade::Table1_Ribs_StoveUpgrade() : Table1_Upgrades(kRibsStove) {}
Table1_Steak_PlatesUpgrade::Table1_Steak_PlatesUpgrade() : Table1_Upgrades(kSteakPlates) {}
Table1_Ribs_PlatesUpgrade::Table1_Ribs_PlatesUpgrade() : Table1_Upgrades(kRibsPlates) {}
Table1_Juicer_MachineUpgrade::Table1_Juicer_MachineUpgrade() : Table1_PictureUpgrades(kJuicer) {}
Table1_Cake_MakerUpgrade::Table1_Cake_MakerUpgrade() : Table1_PictureUpgrades(kCakeMaker) {}
Table1_Glass_CoinsUpgrade::Table1_Glass_CoinsUpgrade() : Table1_Upgrades(kJuicePrice) {}
Table1_Cake_CoinsUpgrade::Table1_Cake_CoinsUpgrade() : Table1_Upgrades(kCakePrice) {}

void Table1_Juicer_MachineUpgrade::pushProductPicture(int level) {
  pushPicture(upgradedGlassImages, level, upgradedGlass, glassCoinsUpgrade,
              &Table1_Glass_CoinsUpgrade::changeGlassUpgradeImages);
}

void Table1_Cake_MakerUpgrade::pushProductPicture(int level) {
  pushPicture(upgradedCakeImages, level, upgradedGlass, cakeCoinsUpgrade,
              &Table1_Cake_CoinsUpgrade::changeCakeUpgradeImages);
}
