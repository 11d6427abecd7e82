// The map screen's upgrade shop around the offers: the buy dialog with its price and shortfall,
// the two ways to pay (coins; all coins plus one gem per 40 missing coins, rounded up), the shop
// when gems are short too, the offer's step bought only once it is paid and then changing the
// value the kitchen reads at its next level start, the price panels' looks, the recommendation
// query and whether everything of a restaurant is upgraded. The offers are small concrete offers
// written the way the restaurants write theirs; each records the balances it saw when its step was
// bought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/rescue_items.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/upgrade_items_manager.h"
#include "progression/upgrades_and_level_ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;
using C = GameConstants;

namespace {

int coins() {
  return platform::prefs().getInt(C::totalCoins, 0);
}
int gems() {
  return platform::prefs().getInt(C::totalGems, 0);
}
void hold(int c, int g) {
  platform::prefs().setInt(C::totalCoins, c);
  platform::prefs().setInt(C::totalGems, g);
}

// Saved step 0, 1 or 2 under its own key; a price per step; unlocked from a stored level.
class TestOffer : public UpgradeItems {
 public:
  std::string savedKey;
  std::vector<int> prices = {150, 400};
  struct Bought {
    int coins, gems;
  };
  std::vector<Bought> bought;  // the balances at each upgradeClickedItem
  int refreshes = 0;

  void updateStatusOfUpgrade() override {
    ++refreshes;
    isUnlocked = platform::prefs().getInt(C::levelNumber, 0) >= unlockLevelNumber;
    if (!isUnlocked) {
      lockUpgradeHandling();
      return;
    }
    const int step = platform::prefs().getInt(savedKey, 0);
    unlockedNumber = step + 1;
    if (step < 2) priceOfUpgrade = prices[size_t(step)];
    changeStatusOfUpgradeItem(unlockedNumber == 3);
  }
  void upgradeClickedItem() override {
    bought.push_back({coins(), gems()});
    UpgradeItems::upgradeClickedItem();
    platform::prefs().setInt(savedKey, unlockedNumber);
    updateStatusOfUpgrade();
  }
  int step() const { return platform::prefs().getInt(savedKey, 0); }
};

class MapShop : public ::testing::Test {
 protected:
  Engine engine;
  GameEconomy* economy = nullptr;
  UpgradesAndLevelUI* screen = nullptr;
  LevelAndUpgradeManager* hub = nullptr;
  UpgradeItemsManager* list = nullptr;
  GameObject* dialogs = nullptr;  // the container of the map's dialogs
  GameObject* buyDialog = nullptr;
  GameObject* outOfCurrency = nullptr;
  GameObject* shop = nullptr;
  GameObject* infoDialog = nullptr;
  GameObject* shortfall = nullptr;
  GameObject* quantityPart = nullptr;
  std::vector<Text*> info;  // textOfInformation
  std::vector<TestOffer*> offers;

  void SetUp() override {
    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    GameObject& ui = engine.createObject("Canvas");
    screen = ui.addComponent<UpgradesAndLevelUI>();
    hub = engine.createObject("Hub").addComponent<LevelAndUpgradeManager>();
    list = engine.createObject("Offers").addComponent<UpgradeItemsManager>();
    hub->upgradesAndLevelUI = screen;
    hub->upgradeItemsManager = list;
    list->levelAndUpgradeManager = hub;
    screen->levelAndUpgradeManager = hub;

    dialogs = &engine.createObject("Dialogs", &ui);
    buyDialog = &engine.createObject("UpgradeDialog", dialogs);
    outOfCurrency = &engine.createObject("OutOfCurrency", dialogs);
    infoDialog = &engine.createObject("Info", dialogs);
    shortfall = &engine.createObject("Shortfall", buyDialog);
    quantityPart = &engine.createObject("Quantity", buyDialog);
    GameObject& shopBox = engine.createObject("ShopParent", &ui);
    shop = &engine.createObject("Shop", &shopBox);
    for (GameObject* d :
         {dialogs, buyDialog, outOfCurrency, infoDialog, shortfall, quantityPart, &shopBox, shop})
      d->setActive(false);
    screen->upgradeItemDialogue = buyDialog;
    screen->outOfCurrencyDialogue = outOfCurrency;
    screen->infoDialogue = infoDialog;
    screen->dialogueInformationPart = shortfall;
    screen->quatityInformationPart = quantityPart;
    screen->shopDialogue = shop;
    screen->infoDialogueText = engine.createObject("InfoText", infoDialog).addComponent<Text>();
    screen->nameOfUpgrade = engine.createObject("Name", buyDialog).addComponent<Text>();
    for (int i = 0; i < 7; ++i) {
      info.push_back(
          engine.createObject("Info " + std::to_string(i), buyDialog).addComponent<Text>());
      screen->textOfInformation.emplace_back(info.back());
    }
    for (int i = 0; i < 2; ++i) {
      screen->quantityImageOfDialogue.emplace_back(
          engine.createObject("QImage", quantityPart).addComponent<Image>());
      screen->textQuantityOfDialogue.emplace_back(
          engine.createObject("QText", quantityPart).addComponent<Text>());
    }
    GameObject& coinBar = engine.createObject("CoinBar", &ui);
    screen->coinsForShowOnBar.emplace_back(coinBar.addComponent<Image>());
    screen->textForCoins.emplace_back(engine.createObject("Coins", &coinBar).addComponent<Text>());
    GameObject& gemBar = engine.createObject("GemBar", &ui);
    screen->gemsForShowOnBar.emplace_back(gemBar.addComponent<Image>());
    screen->textForGems.emplace_back(engine.createObject("Gems", &gemBar).addComponent<Text>());
    engine.endBuild();
    economy->gpNumber = 1;
    platform::prefs().setInt(C::levelNumber, 20);
  }

  TestOffer* addOffer(const std::string& name, int table = 1, int unlockLevel = 1) {
    GameObject& o = engine.createObject(name);
    o.addComponent<Image>("picture");
    o.addComponent<platform::Button>();
    GameObject& frame = engine.createObject("Frame", &o);  // first child: its last is the badge
    engine.createObject("Badge", &frame);
    auto* offer = o.addComponent<TestOffer>();
    offer->savedKey = name + "_STEP";
    offer->tableNumber = table;
    offer->unlockLevelNumber = unlockLevel;
    offer->nameOfItem = name;
    offer->upgradeImages = {"s1", "s2", "s3"};
    offer->differentButtons = {"locked", "available", "short"};
    GameObject& panel = engine.createObject("PriceInfo", &o);
    panel.addComponent<Image>("scene panel");
    offer->priceInfo = &panel;
    offers.push_back(offer);
    list->upgradeItems.emplace_back(offer);
    offer->updateStatusOfUpgrade();
    return offer;
  }

  static std::string look(const TestOffer* o) {
    return o->priceInfo->getComponent<Image>()->sprite();
  }
  static GameObject* badge(const TestOffer* o) {
    return o->gameObject()->firstChild()->lastChild();
  }
  void open(TestOffer* offer) { services::UpgradesAndLevelUI::get().clickOnItemForUpgrade(offer); }
  void settle() { engine.advance(0.5); }  // every dialog motion is 0.4 s
};

}  // namespace

TEST_F(MapShop, EnoughCoinsPayTheStepBeforeItIsBought) {
  TestOffer* offer = addOffer("Stove");
  for (int held : {150, 1000}) {  // equal to the price is enough
    SCOPED_TRACE(held);
    platform::prefs().setInt(offer->savedKey, 0);
    offer->updateStatusOfUpgrade();
    offer->bought.clear();
    badge(offer)->setActive(true);
    hold(held, 7);
    open(offer);
    EXPECT_TRUE(dialogs->activeSelf());
    EXPECT_TRUE(buyDialog->activeSelf());
    EXPECT_EQ(screen->okStatus, 1);
    EXPECT_EQ(info[0]->text(), "150");
    EXPECT_EQ(info[0]->color(), platform::Color::black());
    EXPECT_FALSE(shortfall->activeSelf());
    EXPECT_EQ(screen->nameOfUpgrade->text(), "Stove");

    services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
    ASSERT_EQ(offer->bought.size(), 1u);
    EXPECT_EQ(offer->bought[0].coins, held - 150);  // paid first
    EXPECT_EQ(offer->bought[0].gems, 7);
    EXPECT_EQ(coins(), held - 150);
    EXPECT_EQ(offer->step(), 1);
    EXPECT_FALSE(badge(offer)->activeSelf());
    EXPECT_EQ(screen->textForCoins[0]->text(), std::to_string(held - 150));
    settle();
    EXPECT_FALSE(buyDialog->activeSelf());
    EXPECT_FALSE(dialogs->activeSelf());
    EXPECT_FALSE(outOfCurrency->activeSelf());
  }
}

TEST_F(MapShop, ASecondTapWhileTheDialogClosesBuysNothingMore) {
  TestOffer* offer = addOffer("Plate");
  hold(1000, 0);
  open(offer);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  engine.advance(0.1);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  EXPECT_EQ(offer->bought.size(), 1u);
  EXPECT_EQ(coins(), 850);
  EXPECT_EQ(offer->step(), 1);
  settle();
  // Opened again, the next step is on sale at its own price.
  open(offer);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  EXPECT_EQ(coins(), 450);
  EXPECT_EQ(offer->step(), 2);
}

TEST_F(MapShop, ShortOfCoinsTheDialogShowsTheShortfallAndTheGemPrice) {
  TestOffer* offer = addOffer("Juicer");
  offer->quantityImage = {"two", "three"};
  offer->quantityFrom = 2;
  offer->quantityTo = 3;
  hold(100, 5);  // 50 short: 2 gems
  open(offer);
  EXPECT_EQ(screen->okStatus, 2);
  EXPECT_TRUE(shortfall->activeSelf());
  EXPECT_TRUE(quantityPart->activeSelf());
  EXPECT_EQ(screen->quantityImageOfDialogue[1]->sprite(), "three");
  EXPECT_EQ(screen->textQuantityOfDialogue[0]->text(), "2");
  const std::vector<std::string> texts = {"150", "100", "2", "150", "/100", "100", "2"};
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(info[i]->text(), texts[i]) << i;
  EXPECT_EQ(info[0]->color(), platform::Color::red());

  // The coin button opens the out-of-currency dialog and takes nothing.
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  EXPECT_TRUE(offer->bought.empty());
  EXPECT_EQ(coins(), 100);
  settle();
  EXPECT_FALSE(buyDialog->activeSelf());
  EXPECT_TRUE(outOfCurrency->activeSelf());
  EXPECT_TRUE(dialogs->activeSelf());  // shared container stays
  EXPECT_FALSE(shortfall->activeSelf());
  EXPECT_FALSE(quantityPart->activeSelf());
}

TEST_F(MapShop, GemsPayForTheMissingCoinsAndTakeEveryCoin) {
  TestOffer* offer = addOffer("Cake");
  offer->prices = {2650, 4000};
  offer->updateStatusOfUpgrade();
  hold(0, 67);  // 2650 missing: exactly 67 gems
  open(offer);
  EXPECT_EQ(info[2]->text(), "67");
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  settle();
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeFromOutOfCurrencyButton();
  ASSERT_EQ(offer->bought.size(), 1u);
  EXPECT_EQ(offer->bought[0].coins, 0);
  EXPECT_EQ(offer->bought[0].gems, 0);
  EXPECT_EQ(screen->textForGems[0]->text(), "0");
  settle();
  EXPECT_FALSE(outOfCurrency->activeSelf());
  EXPECT_FALSE(dialogs->activeSelf());
  EXPECT_FALSE(shop->activeSelf());

  // A second tap on the gem button buys nothing more.
  hold(0, 500);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeFromOutOfCurrencyButton();
  EXPECT_EQ(offer->bought.size(), 1u);
  EXPECT_EQ(gems(), 500);
}

TEST_F(MapShop, TooFewGemsOpenTheShopAndTakeNothing) {
  TestOffer* offer = addOffer("Fries");
  hold(69, 2);  // 81 missing: 3 gems
  open(offer);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  settle();
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeFromOutOfCurrencyButton();
  EXPECT_TRUE(offer->bought.empty());
  EXPECT_EQ(coins(), 69);
  EXPECT_EQ(gems(), 2);
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_EQ(screen->lastDialogueOpened.get(), outOfCurrency);  // the shop comes back to it
  settle();

  // Back from the shop with gems bought, the same step is paid with gems.
  hold(69, 3);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeFromOutOfCurrencyButton();
  ASSERT_EQ(offer->bought.size(), 1u);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(gems(), 0);
}

TEST_F(MapShop, CoinsWonMeanwhileAreNotTakenBeyondThePrice) {
  TestOffer* offer = addOffer("Sauce");
  hold(100, 10);
  open(offer);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  settle();
  hold(400, 10);  // the balance grew before the gem button was tapped
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeFromOutOfCurrencyButton();
  ASSERT_EQ(offer->bought.size(), 1u);
  EXPECT_EQ(coins(), 250);
  EXPECT_EQ(gems(), 10);
}

TEST(UpgradeGemPrice, OneGemPerFortyMissingCoinsRoundedUp) {
  struct Case {
    int price, coins, gems;
  };
  const Case cases[] = {{150, 149, 1}, {150, 110, 1}, {150, 109, 2}, {150, 70, 2},
                        {2650, 0, 67}, {150, 150, 0}, {150, 900, 0}, {0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(UpgradesAndLevelUI::RequiredGems(c.price, c.coins), c.gems)
        << c.price << " with " << c.coins;
}

TEST_F(MapShop, ALockedOfferOnlySaysWhenItUnlocks) {
  TestOffer* offer = addOffer("Oven", 1, 36);
  hold(5000, 0);
  open(offer);
  EXPECT_TRUE(infoDialog->activeSelf());
  EXPECT_FALSE(buyDialog->activeSelf());
  EXPECT_EQ(screen->infoDialogueText->text(), "Unlocks at Level 36");
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  EXPECT_TRUE(offer->bought.empty());
  EXPECT_EQ(coins(), 5000);
}

TEST_F(MapShop, PricePanelsShowWhatTheCoinsReach) {
  hold(200, 0);
  TestOffer* cheap = addOffer("Cheap");  // 150: affordable
  TestOffer* dear = addOffer("Dear");
  dear->prices = {300, 500};
  dear->updateStatusOfUpgrade();
  TestOffer* other = addOffer("OtherRestaurant", 2);  // affordable, but not this restaurant
  TestOffer* locked = addOffer("Locked", 1, 99);
  TestOffer* done = addOffer("Done");
  platform::prefs().setInt(done->savedKey, 2);
  done->updateStatusOfUpgrade();

  services::UpgradeItemsManager::get().recommendOption(nullptr);
  EXPECT_EQ(look(cheap), "available");
  EXPECT_EQ(look(dear), "short");
  EXPECT_EQ(look(other), "short");
  EXPECT_EQ(look(locked), "locked");
  EXPECT_EQ(look(done), "short");
  EXPECT_EQ(list->totalCoins, 200);

  EXPECT_TRUE(services::UpgradesAndLevelUI::get().IsAnyRecommendationAvailable());
  hold(100, 0);
  EXPECT_FALSE(screen->IsAnyRecommendationAvailable());
  // An offer that marks itself recommended counts whatever the coins or restaurant.
  TestOffer* marked = addOffer("Marked", 3);
  marked->levelNumbersForUpgrade = {1, 1};  // "LevelNumber" 20 reaches it
  marked->updateStatusOfUpgrade();
  EXPECT_TRUE(marked->isRecommendationAvailable);
  EXPECT_TRUE(screen->IsAnyRecommendationAvailable());
}

TEST_F(MapShop, TheUpgradeButtonShowsBesideThePlayButtonWithItsAttentionMark) {
  GameObject& place = engine.createObject("BesideUpgrade");
  place.setPosition({-120, 40});
  GameObject& play = engine.createObject("Play");
  GameObject& button = engine.createObject("Upgrade");
  button.setActive(false);
  GameObject& mark = engine.createObject("Mark", &button);
  auto* attention = mark.addComponent<ExclaimationAnimationHandler>();
  screen->placeOfPlayButton = &place;
  screen->playButton = &play;
  screen->upgradeButton = &button;

  hold(1000, 0);
  addOffer("Stove");
  services::UpgradesAndLevelUI::get().ActiveUpgradeBtn();
  EXPECT_EQ(play.position(), place.position());
  EXPECT_TRUE(button.activeSelf());
  EXPECT_TRUE(mark.activeSelf());
  (void)attention;

  hold(0, 0);
  services::UpgradesAndLevelUI::get().ActiveUpgradeBtn();
  EXPECT_FALSE(mark.activeSelf());
}

namespace {

// An offer written the way the restaurants write their price offers: each bought step raises the
// stored sale price the kitchen reads when its next level starts.
class PattyPriceOffer : public TestOffer {
 public:
  std::vector<int> effects = {4, 6};
  void upgradeClickedItem() override {
    const int step = this->step();
    TestOffer::upgradeClickedItem();
    const StoredInt& price = GameEconomy::instance->PRICE_OF_TABLE_0_PATTY_BURGER;
    price.set(price.get() + effects[size_t(step)]);
  }
};

}  // namespace

TEST_F(MapShop, StepsBoughtWithCoinsAndWithGemsChangeWhatTheNextLevelReads) {
  economy->gpNumber = 0;
  GameObject& o = engine.createObject("Patty");
  o.addComponent<Image>("picture");
  engine.createObject("Badge", &engine.createObject("Frame", &o));
  auto* offer = o.addComponent<PattyPriceOffer>();
  offer->savedKey = "UPGRADE_TABLE_0_NEW_PATTY_BURGER";
  offer->tableNumber = 0;
  offer->prices = {100, 320};
  offer->upgradeImages = {"s1", "s2", "s3"};
  list->upgradeItems.emplace_back(offer);
  offer->updateStatusOfUpgrade();
  ASSERT_EQ(economy->PRICE_OF_TABLE_0_PATTY_BURGER.get(), 4);

  // Step 1 with coins: the offer's own tap opens the dialog through the map's hub.
  hold(150, 0);
  offer->clickOnUpgrade();
  ASSERT_EQ(screen->upgradeItemForRequest.get(), offer);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  settle();
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(economy->PRICE_OF_TABLE_0_PATTY_BURGER.get(), 8);
  EXPECT_FALSE(list->checkIsAllItemsUpgraded());

  // Step 2 with all the coins and 7 gems for the 270 missing.
  hold(50, 7);
  list->clickOnItemForUpgrade(offer);
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeButton();
  settle();
  services::UpgradesAndLevelUI::get().clickOnBuyUpgradeFromOutOfCurrencyButton();
  settle();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(economy->PRICE_OF_TABLE_0_PATTY_BURGER.get(), 14);
  EXPECT_EQ(offer->step(), 2);
  EXPECT_TRUE(list->checkIsAllItemsUpgraded());
}

// Offers belong to the restaurant their tableNumber names, wherever the scene put them: the
// burger restaurant has twelve offers and the summer restaurant twelve, more than fixed index
// ranges of nine and eleven would ask.
TEST_F(MapShop, EverythingUpgradedAsksEveryOfferOfTheRestaurantWhereverItSits) {
  std::vector<TestOffer*> burger, steak;
  for (int i = 0; i < 12; ++i) burger.push_back(addOffer("Burger" + std::to_string(i), 0));
  for (int i = 0; i < 14; ++i) steak.push_back(addOffer("Steak" + std::to_string(i), 1));
  TestOffer* late = addOffer("BurgerLate", 0);  // placed after another restaurant's offers
  auto complete = [](const std::vector<TestOffer*>& offers) {
    for (TestOffer* o : offers) platform::prefs().setInt(o->savedKey, 2);  // not yet refreshed
  };

  complete(steak);
  economy->gpNumber = 1;
  EXPECT_TRUE(list->checkIsAllItemsUpgraded());  // the burger offers do not count here
  for (TestOffer* o : steak) EXPECT_TRUE(o->isUpgradedComplete);  // refreshed before asked

  economy->gpNumber = 0;
  complete({burger.begin(), burger.begin() + 11});
  EXPECT_FALSE(list->checkIsAllItemsUpgraded());  // the twelfth is still on sale
  complete({burger[11]});
  EXPECT_FALSE(list->checkIsAllItemsUpgraded());  // and one sits after the steak offers
  complete({late});
  EXPECT_TRUE(list->checkIsAllItemsUpgraded());

  // A restaurant without an offer window counts as upgraded at once, and so does one without
  // offers in this scene.
  for (TestOffer* o : burger) platform::prefs().setInt(o->savedKey, 0);
  for (int gp : {8, -1, 100, 102}) {
    economy->gpNumber = gp;
    const int before = burger[0]->refreshes;
    EXPECT_TRUE(list->checkIsAllItemsUpgraded()) << gp;
    EXPECT_EQ(burger[0]->refreshes, before) << gp;
  }
  economy->gpNumber = 5;
  EXPECT_TRUE(list->checkIsAllItemsUpgraded());
}

TEST_F(MapShop, TheEventMapAsksEveryOfTheSummerRestaurantsOffers) {
  economy->gpNumber = 101;
  std::vector<TestOffer*> summer;
  for (int i = 0; i < 12; ++i) summer.push_back(addOffer("Summer" + std::to_string(i), 101));
  for (int i = 0; i < 11; ++i) platform::prefs().setInt(summer[size_t(i)]->savedKey, 2);
  EXPECT_FALSE(list->checkIsAllItemsUpgraded());
  platform::prefs().setInt(summer[11]->savedKey, 2);
  EXPECT_TRUE(list->checkIsAllItemsUpgraded());
  EXPECT_EQ(list->offersOf(101).size(), 12u);
}
