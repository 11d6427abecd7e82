/*
 * Runs one upgrade offer from its row: it turns a stored step count into what the button shows and
 * a paid purchase into changed stored values. updateStatusOfUpgrade is the hub: it reads progress
 * and step count from the preferences and fills the inherited price, effect and quantity fields.
 * upgradeClickedItem later spends those fields, so a status update has to come before a purchase.
 * A purchase ends with another update, which moves the button on to the next step. Machine offers
 * also reach into a second offer, whose reskin runs that offer's own update.
 */
#include "kitchen/offer_table.h"

#include <algorithm>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "data/products_game.h"
#include "kitchen/tutorial.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace {

using Kind = OfferRow::Kind;

// The stored kitchen value an offer reads and changes. The game economy object lives for the
// whole run; without it (a broken scene) its properties read 0 and are not written. The nested
// value tables need no object.
const StoredInt* storedOf(const KitchenValue& value, const char* missing) {
  if (value.lacksEconomy()) platform::log(missing);
  return value.stored();
}

int readValue(const KitchenValue& value) {
  const StoredInt* stored = storedOf(value, "Upgrade offer: no game economy object to read from");
  return stored ? stored->get() : 0;
}

void addToValue(const KitchenValue& value, int amount) {
  const StoredInt* stored =
      storedOf(value, "Upgrade offer: no game economy object, the upgrade's effect is lost");
  if (stored) stored->add(amount);
}

}  // namespace

// The row is kept by reference, so it must outlive the offer; the tables' rows are meant to last
// for the whole run.
RestaurantOffer::RestaurantOffer(const OfferRow& row, int restaurant)
    : row_(row), key_(std::string(row.keyPrefix) + std::string(row.key)) {
  tableNumber = restaurant;
}

void RestaurantOffer::start() {
  if (auto* button = gameObject()->getComponent<platform::Button>()) {
    // The listener holds a Ref and resolves it at each click, so a click that finds the offer gone
    // does nothing.
    platform::Ref<RestaurantOffer> self(this);
    button->addListener([self] {
      if (RestaurantOffer* offer = self.get()) offer->clickOnUpgrade();
    });
  }
  updateStatusOfUpgrade();
}

int RestaurantOffer::storedProgress() const {
  if (!row_.onEventMapProgress) return platform::prefs().getInt(GameConstants::levelNumber, 0);
  return platform::prefs().getInt(
      std::string(GameConstants::levelNumber) + std::string(GameConstants::events), 0);
}

int RestaurantOffer::storedStep() const {
  return platform::prefs().getInt(key_, 0);
}

void RestaurantOffer::log(const std::string& what) const {
  platform::log(std::string(typeName()) + " " + key_ + ": " + what);
}

void RestaurantOffer::updateStatusOfUpgrade() {
  // Equality still locks. A row made with opensAt(5) has opensAbove 3: stored progress 3 shows the
  // lock with level 5, and 4 opens the offer. With opensAbove -1 the default progress of 0 already
  // passes.
  if (storedProgress() <= row_.opensAbove) {
    unlockLevelNumber = row_.unlockLevelShown;
    lockUpgradeHandling();
    return;
  }
  isUnlocked = true;
  const int step = storedStep();
  switch (step) {
    case 0:
      // Runs one ahead of the stored step: it is the count a purchase will write, and less 1 it is
      // the order picture's index.
      unlockedNumber = 1;
      setStepValues(0);
      if (row_.saleLevel >= 0) {
        // The tutorial sale: only on its level, only while step 1 is unbought.
        const bool onSale = storedProgress() == row_.saleLevel;
        // Must follow setStepValues, which writes the normal price.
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
      log("stored step " + std::to_string(step) + " is not 0, 1 or 2");
      break;
  }
}

// The step indexes two-entry arrays, so only 0 and 1 are valid; a completed offer never gets here.
void RestaurantOffer::setStepValues(int step) {
  const size_t s = size_t(step);
  priceOfUpgrade = row_.price[s];
  switch (row_.kind) {
    case Kind::Price:
    case Kind::Coins:
      advantageFrom = readValue(row_.value);
      effectFactor = row_.effect[s];
      advantageTo = stored_math::add(advantageFrom, effectFactor);
      quantityFrom = quantityTo = 1;
      break;
    case Kind::Stove:
    case Kind::Machine:
      advantageFrom = readValue(row_.value);
      effectFactor = row_.effect[s];
      // A time of 8 with effect 1 shows 8 to 7. At step 1 with one in use before, the quantity
      // shows 2 to 3.
      advantageTo = stored_math::subtract(advantageFrom, effectFactor);
      quantityFrom = row_.inUseBefore + step;
      quantityTo = quantityFrom + 1;
      break;
    case Kind::Plate:
      quantityFrom = row_.inUseBefore + step;
      quantityTo = quantityFrom + 1;
      break;
  }
}

int RestaurantOffer::tutorialSalePrice() const {
  const int coins = platform::prefs().getInt(GameConstants::totalCoins, 0);
  // With 100 coins to keep and a normal price of 300, a player holding 250 pays 150, one holding
  // 50 pays 0 and one holding 900 pays 300. The normal price must not be negative, as clamp needs
  // ordered bounds.
  return std::clamp(stored_math::subtract(coins, row_.saleCoinsKept), 0, row_.price[0]);
}

void RestaurantOffer::levelNumberForRecommendation() {
  levelNumbersForUpgrade.assign(row_.recommendationLevels.begin(), row_.recommendationLevels.end());
}

void RestaurantOffer::upgradeClickedItem() {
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
      // Buying step 1 adds the first entry, buying step 2 the second.
      addToValue(row_.burningTime, row_.burningAdded[unlockedNumber >= 2 ? 1 : 0]);
      // Taking the larger count means a stored 2 stays 2 when stove step 1 is bought.
      if (!row_.alsoRaisesCount.empty())
        store.setInt(row_.alsoRaisesCount,
                     std::max(store.getInt(row_.alsoRaisesCount, 0), unlockedNumber));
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
  // Comes last because it reads the count just stored and overwrites unlockedNumber and
  // effectFactor, which the cases above still need.
  updateStatusOfUpgrade();
}

void RestaurantOffer::changeStatusOfUpgradeItem(bool status) {
  if (!isUnlocked) return;
  if (const std::vector<std::string>* pictures = orderPictures(); pictures && row_.orderPicture) {
    // A completed offer has unlockedNumber 3 and so uses index 2, which takes a third picture. A
    // missing one is logged and the base refresh still runs.
    const int index = unlockedNumber - 1;
    if (index < 0 || size_t(index) >= pictures->size()) {
      log("no order picture for step " + std::to_string(unlockedNumber));
    } else if (ProductsGame::instance) {
      ProductsGame::instance->*row_.orderPicture = (*pictures)[size_t(index)];
    }
  }
  UpgradeItems::changeStatusOfUpgradeItem(status);
}

// The result points at the caller's `current`, not into `pictures`, so it is good only while that
// string lives unchanged. With a first pushed level of 1, level 0 still updates `current` but
// returns null.
const std::string* RestaurantOffer::productPicture(const std::vector<std::string>& pictures,
                                                   int level, std::string& current) const {
  if (level < 0 || size_t(level) >= pictures.size()) {
    log("no product picture for machine level " + std::to_string(level));
    return nullptr;
  }
  current = pictures[size_t(level)];
  return level < row_.firstPushedLevel ? nullptr : &current;
}

void RestaurantOffer::showBadge(bool on) {
  platform::GameObject* first = gameObject()->firstChild();
  if (platform::GameObject* badge = first ? first->lastChild() : nullptr) badge->setActive(on);
}

// The step pictures are replaced before the update, so the rebuilt button works from the new
// sprite at whichever step it is.
void RestaurantOffer::reskin(const std::string& sprite) {
  if (auto* picture = gameObject()->getComponent<platform::Image>()) picture->setSprite(sprite);
  std::fill(upgradeImages.begin(), upgradeImages.end(), sprite);
  updateStatusOfUpgrade();
}
