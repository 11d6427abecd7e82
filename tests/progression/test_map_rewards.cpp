// The map's own rewards as its builders make them: the diamond boxes beside the path (unlocked by
// keys, on the event map by letters; claimed once, or twice the amount by video) and the bundle
// offer of players past level 5 (once a run, before the key level; granted only in a debug build).
#include <gtest/gtest.h>

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/level_manager.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/daily_reward_handler.h"
#include "progression/diamond_boxes.h"
#include "progression/map_scenes.h"
#include "progression/reward_brill.h"
#include "progression/special_offer.h"
#include "tests/progression/map_fakes.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

class MapRewards : public ::testing::Test {
 protected:
  Engine engine;
  RecordingAds ads;

  void SetUp() override {
    GameObject& keep = engine.createObject("GameEconomy");
    keep.addComponent<GameEconomy>();
    engine.dontDestroyOnLoad(&keep);
    engine.registerScene(std::string(kLevelsUpgradesSceneName), buildLevelsUpgradesScene);
    engine.registerScene(std::string(kEventMapSceneName), buildEventMapScene);
    C::isPromoShown = false;
    engine.runFrame();
    // Today's calendar reward is claimed: its panel would open first and cover the map.
    platform::prefs().setString(
        daily_calendar::kLastClaimDateKey,
        daily_calendar::dateText(daily_calendar::dayNumber(platform::localClock().now())));
  }
  void TearDown() override {
    C::isPromoShown = false;
    platform::device().debugBuild = false;
  }

  // The map with `levelsDone` levels won, up to the frame after its start.
  void openMap(std::string_view scene, int levelsDone) {
    platform::prefs().setInt(C::levelNumber, levelsDone);
    ASSERT_TRUE(engine.loadScene(std::string(scene)));
    engine.flushSceneChange();
    engine.runFrame();
  }
  GameObject* at(const std::string& path) const { return engine.findAny(path); }
  bool shown(const std::string& path) const {
    GameObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  std::string textAt(const std::string& path) const {
    GameObject* o = at(path);
    auto* t = o ? o->getComponent<platform::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  LevelDiamondBox& box(int keys) const {
    return *at("Map/Diamond Boxes/Diamond Box " + std::to_string(keys))
                ->getComponent<LevelDiamondBox>();
  }
  DiamondBoxManager& boxes() const {
    return *at("DiamondBoxManager")->getComponent<DiamondBoxManager>();
  }
  // A box's tap, as the player's finger gives it (a locked box's button refuses it).
  void tapBox(int keys) {
    box(keys).boxButton->onTap();
    engine.runFrame();
  }
  void watchBoxVideo() {
    at("Canvas/DiamondBoxBox/Diamond Box/Watch Video")->getComponent<RewardBrill>()->ClaimReward();
    engine.runFrame();
  }
  int flyingGems() const {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += shown("Canvas/Flying Diamonds/Diamond " + std::to_string(i));
    return n;
  }
};

}  // namespace

// ================================================================ diamond boxes

TEST_F(MapRewards, ABoxUnlocksHalfASecondAfterTheMapStartsWithTheKeysItNeeds) {
  struct Case {
    int keys;
    const char* shows;
    bool unlocked;
  };
  for (const Case c :
       {Case{39, "39/40", false}, Case{40, "Claim", true}, Case{41, "Claim", true}}) {
    SCOPED_TRACE(c.keys);
    platform::prefs().setInt(C::keyValue, c.keys);
    openMap(kLevelsUpgradesSceneName, 3);
    EXPECT_EQ(textAt("Map/Diamond Boxes/Diamond Box 40/Keys"), "");  // not yet decided
    engine.advance(0.5);
    EXPECT_EQ(textAt("Map/Diamond Boxes/Diamond Box 40/Keys"), c.shows);
    EXPECT_EQ(box(40).boxButton->interactable(), c.unlocked);
    EXPECT_EQ(box(40).gameObject()->getComponent<platform::Image>()->alpha() == 1, c.unlocked);
  }
}

TEST_F(MapRewards, AClaimPaysTheBoxOnceAndTheBoxStaysHiddenOnLaterVisits) {
  platform::prefs().setInt(C::keyValue, 40);
  platform::prefs().setInt(C::totalGems, 3);
  openMap(kLevelsUpgradesSceneName, 3);
  engine.advance(0.5);
  tapBox(40);
  ASSERT_TRUE(shown("Canvas/DiamondBoxBox/Diamond Box"));
  EXPECT_EQ(textAt("Canvas/DiamondBoxBox/Diamond Box/Gems"), "X20");
  EXPECT_FALSE(shown("Canvas/DiamondBoxBox/Diamond Box/New Restaurant"));

  boxes().ClaimReward();
  engine.runFrame();
  EXPECT_EQ(stored(C::totalGems), 23);
  EXPECT_EQ(stored(C::energyStoreMinutes), 30);
  EXPECT_EQ(stored("isBoxOpen40"), 1);
  EXPECT_EQ(flyingGems(), 10);  // its 20 gems, as many as there are to fly
  EXPECT_FALSE(shown("Canvas/DiamondBoxBox"));
  EXPECT_FALSE(box(40).gameObject()->activeSelf());

  // The dialog's box is still the claimed one: neither a second claim nor a video pays it again.
  boxes().ClaimReward();
  watchBoxVideo();
  EXPECT_EQ(stored(C::totalGems), 23);
  EXPECT_EQ(stored(C::energyStoreMinutes), 30);

  openMap(kLevelsUpgradesSceneName, 3);
  engine.advance(0.5);
  EXPECT_FALSE(box(40).gameObject()->activeSelf());
}

TEST_F(MapRewards, TheVideoPaysTwiceTheBoxAndTenGemsFlyWhateverItsAmount) {
  platform::prefs().setInt(C::keyValue, 5);
  openMap(kLevelsUpgradesSceneName, 3);
  engine.advance(0.5);
  tapBox(5);
  watchBoxVideo();
  EXPECT_EQ(stored(C::totalGems), 10);
  EXPECT_EQ(stored(C::energyStoreMinutes), 20);
  EXPECT_EQ(stored("isBoxOpen5"), 1);
  EXPECT_EQ(flyingGems(), 10);
  engine.advance(1.1);  // each leaves within 0.5 s and flies for 0.5 s
  EXPECT_EQ(flyingGems(), 0);
  // A plain claim after the video pays nothing more.
  boxes().ClaimReward();
  EXPECT_EQ(stored(C::totalGems), 10);
}

TEST_F(MapRewards, ALockedBoxPaysNothingHoweverItsClaimIsReached) {
  platform::prefs().setInt(C::keyValue, 11);
  openMap(kLevelsUpgradesSceneName, 3);
  engine.advance(0.5);
  tapBox(12);
  EXPECT_FALSE(shown("Canvas/DiamondBoxBox"));
  // Even with the locked box as the dialog's box, neither claim pays.
  boxes().ldb = &box(12);
  boxes().ClaimReward();
  boxes().ClaimDouble();
  EXPECT_EQ(stored(C::totalGems), 0);
  EXPECT_EQ(stored("isBoxOpen12"), 0);
  EXPECT_TRUE(box(12).gameObject()->activeSelf());
}

TEST_F(MapRewards, TheEventMapsBoxesOpenWithTheEventsLettersUnderKeysOfTheirOwn) {
  platform::prefs().setInt(C::keyValue, 100);  // the restaurants' keys count for nothing here
  platform::prefs().setInt(std::string(C::eventLettersValue) + std::string(C::events), 4);
  platform::prefs().setInt("isBoxOpen4", 1);  // the level map's box of the same count
  openMap(kEventMapSceneName, 0);
  engine.advance(0.5);
  EXPECT_TRUE(box(4).gameObject()->activeSelf());
  EXPECT_EQ(textAt("Map/Diamond Boxes/Diamond Box 4/Keys"), "Claim");
  EXPECT_EQ(textAt("Map/Diamond Boxes/Diamond Box 8/Keys"), "4/8");
  tapBox(4);
  boxes().ClaimReward();
  EXPECT_EQ(stored("isBoxOpenEventTable4"), 1);
  EXPECT_EQ(stored(C::totalGems), 5);
}

// ================================================================ the bundle offer

TEST_F(MapRewards, GrantingABundleAddsEachOfItsStocks) {
  struct Case {
    SpecialOffer::Bundle bundle;
    int noAngry, secondChances, candies, autoServe, extraTime, extraCustomers, coins, gems, minutes;
  };
  const Case cases[] = {{SpecialOffer::Bundle::Special, 1, 1, 0, 1, 1, 1, 500, 150, 60},
                        {SpecialOffer::Bundle::Golden, 8, 8, 10, 8, 8, 8, 9000, 500, 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    openMap(kLevelsUpgradesSceneName, 3);
    const std::pair<std::string_view, int> stocks[] = {
        {C::numberOfCustomerBoosts, c.noAngry},
        {C::numberOfSecondChance, c.secondChances},
        {C::totalCandies, c.candies},
        {C::numberOfAutoServeCustomerBoosts, c.autoServe},
        {C::numberOfExtraVailableTime, c.extraTime},
        {C::numberOfExtraVailableCustomers, c.extraCustomers},
        {C::totalCoins, c.coins},
        {C::totalGems, c.gems}};
    for (const auto& [key, amount] : stocks) platform::prefs().setInt(key, 2);
    platform::prefs().deleteKey(C::energyStoreMinutes);
    at("SpecialOffer")->getComponent<SpecialOffer>()->grantBundle(c.bundle);
    for (const auto& [key, amount] : stocks) EXPECT_EQ(stored(key), 2 + amount) << key;
    EXPECT_EQ(stored(C::energyStoreMinutes), c.minutes);
    EXPECT_EQ(textAt("Canvas/Hut/Coins/Count"), std::to_string(2 + c.coins));
    EXPECT_EQ(textAt("Canvas/Hut/Gems/Count"), std::to_string(2 + c.gems));
  }
}

TEST_F(MapRewards, ABundleButtonGrantsOnlyInADebugBuild) {
  for (const bool debugBuild : {false, true}) {
    SCOPED_TRACE(debugBuild);
    platform::device().debugBuild = debugBuild;
    platform::prefs().setInt(C::totalCoins, 0);
    C::isPromoShown = false;
    openMap(kLevelsUpgradesSceneName, 6);
    engine.advance(1.6);
    ASSERT_TRUE(shown("Canvas/BundleOfferBox/Bundle Offer"));
    at("Canvas/BundleOfferBox/Bundle Offer/Golden Bundle")
        ->getComponent<platform::Button>()
        ->onTap();
    EXPECT_EQ(stored(C::totalCoins), debugBuild ? 9000 : 0);
  }
}

TEST_F(MapRewards, TheOfferOpensOneSecondAfterTheMapStartsPastLevelFiveOnceARun) {
  struct Case {
    int levelsDone;
    bool offered;
  };
  for (const Case c : {Case{5, false}, Case{6, true}}) {
    SCOPED_TRACE(c.levelsDone);
    C::isPromoShown = false;
    openMap(kLevelsUpgradesSceneName, c.levelsDone);
    engine.advance(0.9);
    EXPECT_FALSE(shown("Canvas/BundleOfferBox"));
    // Up to level 5 the key level opens as ever; past it, it waits for the offer.
    EXPECT_EQ(shown("Canvas/TargetScreenBox/TargetScreen"), !c.offered);
    engine.advance(0.2);
    EXPECT_EQ(shown("Canvas/BundleOfferBox/Bundle Offer"), c.offered);
  }

  // Closed, the offer lets the key level open; the next visit of the run has no offer.
  auto* offer = at("SpecialOffer")->getComponent<SpecialOffer>();
  offer->CloseOffer(offer->halloweenOffer);
  engine.advance(0.8);
  EXPECT_FALSE(shown("Canvas/BundleOfferBox"));
  EXPECT_TRUE(shown("Canvas/TargetScreenBox/TargetScreen"));
  openMap(kLevelsUpgradesSceneName, 6);
  engine.advance(2);
  EXPECT_FALSE(shown("Canvas/BundleOfferBox"));
  EXPECT_TRUE(shown("Canvas/TargetScreenBox/TargetScreen"));
}

TEST_F(MapRewards, AMapDialogOpenWhenTheOfferIsDueSkipsItForThatVisit) {
  openMap(kLevelsUpgradesSceneName, 6);
  at("Canvas/Dialogs")->setActive(true);
  engine.advance(1.5);
  EXPECT_FALSE(shown("Canvas/BundleOfferBox"));
  EXPECT_FALSE(C::isPromoShown);
  EXPECT_FALSE(shown("Canvas/TargetScreenBox/TargetScreen"));  // the key level waits for the offer
}
