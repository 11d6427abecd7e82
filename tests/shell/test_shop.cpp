// The shop's sales: booster packs for gems at their bounds, the granted packs, the free-gems video
// through the rewarded-video dispatcher, the pack buttons of a player's and a debug build, and the
// booster information dialog while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/reward_brill.h"
#include "shell/shop.h"
#include "shell/sound_manager.h"

using platform::Engine;
using platform::GameObject;
using platform::PrefStore;

namespace {

// The scene's interface, counting the in-level warning refreshes the shop asks for.
class CountingUI : public UI {
 public:
  void RefreshWarningNumberCustomerorSeconds() override { ++warningRefreshes; }
  int warningRefreshes = 0;
};

// Both overloads feed one list and the event's parameters are dropped, so a count by name finds an
// event whichever form the shop used.
struct SeenEvents : services::Analytics {
  void LogEvent(const std::string& name, const std::string&, int) override {
    names.push_back(name);
  }
  void LogEvent(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

class ShopSalesTest : public ::testing::Test {
 protected:
  // Analytics goes in before anything is built, so the event of the shop's first activation is
  // caught. The sound manager has to be instantiated before _instance is read, and the dialog's
  // first frame runs last, once everything the shop uses is there.
  void SetUp() override {
    services::Analytics::install(&events);
    engine.instantiate(soundManagerTemplate(), nullptr, {}, "SoundManager");
    sound = SoundManager::_instance;
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    // These pack sizes are the amounts a sale adds: the sales table below expects 2 instant boosts
    // and 30 seconds from one pack each.
    economy->instantBoostPack = 2;
    economy->extraTimePack = 30;
    GameObject& canvas = engine.createObject("Canvas");
    ui = canvas.addComponent<CountingUI>();
    GameObject& box = canvas.addChild("ShopBox");
    GameObject& dialog = box.addChild("Shop");
    buildShopDialog(dialog, *ui);
    shop = dialog.getComponent<Shop>();
    engine.runFrame();
    // Forgets clips played during set-up, so that played() counts only what the test itself sets
    // off.
    sound->soundAudioSource->clearHistory();
  }
  // The debug flag lives in device state shared by the whole process, so it is put back here even
  // when a test stops early on a failed assertion. The events object is uninstalled while it still
  // exists.
  void TearDown() override {
    services::Analytics::uninstall(&events);
    platform::device().debugBuild = false;
  }
  int gems() const { return store.getInt("TotalGemsOfTheGame", 0); }
  // Counts the plays whose clip is any of the given ones, because an effect with several clips may
  // pick a different one each time.
  int played(const std::vector<std::string>& clips) const {
    int n = 0;
    for (const auto& p : sound->soundAudioSource->history())
      if (std::find(clips.begin(), clips.end(), p.clip) != clips.end()) ++n;
    return n;
  }

  // Order matters: the engine is built on a pointer to the store, so the store has to come first
  // and, by reverse destruction, goes last.
  SeenEvents events;
  PrefStore store;
  Engine engine{&store};
  SoundManager* sound = nullptr;
  GameEconomy* economy = nullptr;
  CountingUI* ui = nullptr;
  Shop* shop = nullptr;
};

// The second frame shows that the event belongs to the activation and is not sent again on later
// frames.
TEST_F(ShopSalesTest, TheFirstActivationWritesTheCountersAndReportsTheShopOnce) {
  EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "shop_opened"), 1);
  EXPECT_EQ(shop->boostersText[0]->text(), "0");
  engine.runFrame();
  EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "shop_opened"), 1);
}

// Each row is one attempted purchase. With 25 gems at a price of 25 the sale leaves 0 gems and
// adds 2 boosts; with 24 gems nothing is taken, nothing is added and the gems page opens.
TEST_F(ShopSalesTest, ABoosterPackSellsAtItsPriceAndNotOneGemBelow) {
  struct Case {
    Shop::Booster booster;
    const char* stock;
    int gems, price;
    bool sold;
    int added;
    // Depends on the booster and not on the outcome: extra time refused at 29 gems still asks for
    // one refresh, while a sold instant boost asks for none.
    bool refreshesWarnings;
  };
  // The last row guards the sign of the price: taking -5 from 50 gems would leave 55.
  const Case cases[] = {
      {Shop::Booster::InstantCook, "TotalNumberOFInstantBoosts", 25, 25, true, 2, false},
      {Shop::Booster::InstantCook, "TotalNumberOFInstantBoosts", 24, 25, false, 0, false},
      {Shop::Booster::ExtraTime, "NumberOfExtraVailableTimeInSeconds", 30, 30, true, 30, true},
      {Shop::Booster::ExtraTime, "NumberOfExtraVailableTimeInSeconds", 29, 30, false, 0, true},
      {Shop::Booster::SecondChance, "NumberOfSecondChanceAvailable", 9, 10, false, 0, true},
      {Shop::Booster::NoBurn, "TotalNumberOFNoBurnBoosts", 50, -5, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stock) + " " + std::to_string(c.gems) + " for " +
                 std::to_string(c.price));
    // All rows share one shop and one store, so stock bought by an earlier row would otherwise be
    // added to this one.
    store.deleteAll();
    store.setInt("TotalGemsOfTheGame", c.gems);
    // Leaves the gems page that a refused row opened; without this the page check of the next row
    // would see the old state.
    shop->clickOnEnableMode(0);
    ui->warningRefreshes = 0;
    shop->buyBooster(c.booster, c.price);
    EXPECT_EQ(gems(), c.sold ? c.gems - c.price : c.gems);
    EXPECT_EQ(store.getInt(c.stock, 0), c.added);
    // The label is found by the enum's value, so the order of Shop::Booster and that of
    // boostersText must stay the same.
    if (c.sold) {
      EXPECT_EQ(shop->boostersText[size_t(c.booster)]->text(), std::to_string(c.added));
    }
    EXPECT_EQ(ui->warningRefreshes, c.refreshesWarnings ? 1 : 0);
    // Too few gems opens the gems page; a price below 0 is refused without it.
    EXPECT_EQ(shop->pages[Shop::kGemsPage]->activeSelf(), !c.sold && c.price >= 0);
  }
  EXPECT_EQ(shop->boostersText.size(), 8u);
}

TEST_F(ShopSalesTest, ANegativePriceIsRefusedAndLogged) {
  store.setInt("TotalGemsOfTheGame", 10);
  // The log is shared between tests, so an older "refused" line must not satisfy the check.
  platform::clearLogHistory();
  shop->buyAutoServeBoost(-100);
  EXPECT_EQ(gems(), 10);
  EXPECT_TRUE(platform::logContains("refused"));
}

// Grants add to what is stored, so the later totals are running sums: 26 customer boosts are 1
// from Starter plus 25, and 29 candies are 3 plus 26.
TEST_F(ShopSalesTest, ABundleCreditsEveryColumnAndPlaysTheCoinSoundTwiceEvenWithNoCoins) {
  shop->grantPack(Shop::Pack::Starter);
  EXPECT_EQ(store.getInt("TotalCoins", 0), 0);
  EXPECT_EQ(gems(), 60);
  EXPECT_EQ(store.getInt("TotalCandiesOfTheGame", 0), 3);
  for (const char* key : {"TotalNumberOFInstantBoosts", "TotalNumberOFNoBurnBoosts",
                          "TotalNumberOFCustomersBoosts", "TotalNumberOFDoubleCoinsBoosts",
                          "NumberOfSecondChanceAvailable", "TotalNumberOFAutoServeCustomerBoosts",
                          "NumberOfExtraVailableTimeInSeconds", "NumberOfExtraVailableCustomers"})
    EXPECT_EQ(store.getInt(key, 0), 1) << key;
  EXPECT_EQ(played(sound->coinsAdd), 2);
  // No frame has run since the grant, so the grant itself has to rewrite the labels.
  EXPECT_EQ(shop->boostersText[2]->text(), "1");

  shop->grantPack(Shop::Pack::SuperWorldFamous);
  EXPECT_EQ(store.getInt("TotalCoins", 0), 3000);
  EXPECT_EQ(store.getInt("TotalNumberOFCustomersBoosts", 0), 26);
  EXPECT_EQ(store.getInt("TotalCandiesOfTheGame", 0), 29);

  shop->grantPack(Shop::Pack::Coins1500);
  shop->grantPack(Shop::Pack::Gems7000);
  EXPECT_EQ(store.getInt("TotalCoins", 0), 4500);
  EXPECT_EQ(gems(), 9060);
}

// The same button is tapped twice with only the flag changed between, so the build kind has to be
// read at the tap and not when the dialog is built.
TEST_F(ShopSalesTest, PackButtonsGrantOnlyInADebugBuild) {
  GameObject* gemPack = shop->gameObject()->find("Gem Packs/Gems 600");
  ASSERT_NE(gemPack, nullptr);
  shop->clickOnEnableMode(Shop::kGemsPage);
  platform::clearLogHistory();
  gemPack->getComponent<platform::Button>()->onTap();
  EXPECT_EQ(gems(), 0);
  EXPECT_TRUE(platform::logContains("purchases are not available"));

  platform::device().debugBuild = true;
  gemPack->getComponent<platform::Button>()->onTap();
  EXPECT_EQ(gems(), 600);
}

TEST_F(ShopSalesTest, TheFreeGemsVideoPaysExactlyThreeGemsAndHidesItsButton) {
  // The button is visible in the hierarchy only with its page open, which the assertion below
  // needs.
  shop->clickOnEnableMode(Shop::kGemsPage);
  GameObject* video = shop->freeCoinsButton.get();
  ASSERT_NE(video, nullptr);
  ASSERT_TRUE(video->activeInHierarchy());
  // The button's video pays through the shop (the dispatcher adds its own gems around this).
  ASSERT_EQ(video->getComponent<RewardBrill>()->shop.get(), shop);
  shop->rewardOnRewardedVideo();
  EXPECT_EQ(gems(), Shop::kFreeVideoGems);
  // Looks at the button's own switch, so hiding the page around it would not be enough.
  EXPECT_FALSE(video->activeSelf());
}

TEST_F(ShopSalesTest, TheInformationDialogOpensAndClosesWhilePaused) {
  // With the time scale at 0 the dialog's opening and closing must run on unscaled time; on scaled
  // time the size would not reach 1 and the dialog would not go away after the half second.
  engine.setTimeScale(0);
  shop->clickOnBoostInfo("Nothing burns for the whole level");
  GameObject* info = shop->infoDialogue.get();
  EXPECT_TRUE(info->activeInHierarchy());
  EXPECT_EQ(shop->infoText->text(), "Nothing burns for the whole level");
  engine.advance(0.5);
  EXPECT_FLOAT_EQ(info->localScale().x, 1.0f);
  shop->clickOnOKbutton();
  engine.advance(0.5);
  EXPECT_FALSE(info->activeSelf());
  // Closing has to switch off the object around the dialog as well, not only the dialog.
  EXPECT_FALSE(info->parent()->activeSelf());
}

}  // namespace
