// The rewarded-video button: which target pays, the placement it reports, the extras every claim
// runs, the start and enable checks, the tap's network checks, and the video gem chain's window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "kitchen/services.h"
#include "kitchen/ui_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/multiple_rewarded_handler.h"
#include "progression/reward_brill.h"

using platform::Engine;
using platform::GameObject;
using C = GameConstants;

namespace {

// Reads the store afresh each time, with 0 for a missing key, so a payout shows as soon as it is
// written.
int gems() {
  return platform::prefs().getInt(C::totalGems, 0);
}
int coins() {
  return platform::prefs().getInt(C::totalCoins, 0);
}

// Installs itself for its own lifetime and keeps the placements in call order, so a case can
// compare the whole list, an empty one included.
struct Analytics final : services::Analytics {
  std::vector<std::string> placements;
  Analytics() { install(this); }
  ~Analytics() override { uninstall(this); }
  void LogEvent(const std::string&, const std::string&, int) override {}
  void LogAd_rewarded_shownEvent(const std::string& placement) override {
    placements.push_back(placement);
  }
};

// Only records who asked. It never plays a video or calls ClaimReward back, so a tap alone cannot
// pay in these tests.
struct Ads final : services::AdsManager {
  bool ready = true;
  std::vector<RewardBrill*> asked;
  Ads() { install(this); }
  ~Ads() override { uninstall(this); }
  void ShowInterstitial() override {}
  bool isRewardedAdREady() const override { return ready; }
  void ShowRewardedVideo(RewardBrill* button) override { asked.push_back(button); }
};

// The fields are read when the code asks, so a test may change an amount or a flag between two
// claims.
struct Prefs final : services::Preferences {
  int freeCoins = 10;
  bool hideWarning = false, hideSecondChance = false;
  Prefs() { install(this); }
  ~Prefs() override { uninstall(this); }
  bool getShow_exit_interstitial() const override { return false; }
  int getFree_coins_amount() const override { return freeCoins; }
  bool getHideWarningRV() const override { return hideWarning; }
  bool getHide2ndChance() const override { return hideSecondChance; }
};

// Stand-ins for targets that count what they were asked.
struct FakeShop : platform::Component, services::Shop {
  int paid = 0;
  void clickOnEnableMode(int) override {}
  void rewardOnRewardedVideo() override {
    ++paid;
    // Three gems, unlike the two that the claim adds itself, so the in-level total of 5 shows that
    // both parts ran.
    platform::prefs().setInt(C::totalGems, gems() + 3);
  }
};
struct FakeCalendar : platform::Component, video_targets::DailyReward {
  int paid = 0;
  void ClaimDoubleReward() override { ++paid; }
};
struct FakeBoxes : platform::Component, video_targets::DiamondBoxes {
  int paid = 0;
  void ClaimDouble() override { ++paid; }
};
struct FakeCard : platform::Component, video_targets::AchievementCard {
  int refreshed = 0;
  void RefreshAchievement() override { ++refreshed; }
};
struct FakeDailyList : platform::Component, video_targets::DailyAchievements {
  int updated = 0;
  void UpdateActiveAchievement() override { ++updated; }
};

// One button with the targets a case names, all on the map (no level interface).
struct Rig {
  // Must stay the first member: the later initialisers create objects in this engine, and since
  // members are destroyed in reverse order the service fakes uninstall before it goes.
  Engine engine;
  Analytics analytics;
  Ads ads;
  Prefs prefs;
  GameObject& root = engine.createObject("Targets");
  FakeShop* shop = root.addComponent<FakeShop>();
  FakeCalendar* calendar = root.addComponent<FakeCalendar>();
  FakeBoxes* boxes = root.addComponent<FakeBoxes>();
  MultipleRewardedHandler* chain =
      engine.createObject("Chain").addComponent<MultipleRewardedHandler>();
  FreeGemRewardHandler* offer = engine.createObject("Offer").addComponent<FreeGemRewardHandler>();
  RewardBrill* button = engine.createObject("Video").addComponent<RewardBrill>();
};

// One bit for each target, so that a case can set several at once. Calendar, offer and boxes stand
// in the order the button tries them; the chain, when set, is taken before the shop.
enum Target { kShop = 1, kChain = 2, kCalendar = 4, kOffer = 8, kBoxes = 16 };

struct ClaimCase {
  const char* name;
  int targets;
  int gems;  // added by the claim
  // With nullopt the claim must report no placement at all.
  std::optional<std::string> placement;
};

class ClaimOrder : public testing::TestWithParam<ClaimCase> {};

// Sets the targets before the first frame, then claims once. The gem total can be compared
// directly because each Engine begins with an empty store.
TEST_P(ClaimOrder, TheFirstTargetSetPaysAndNamesThePlacement) {
  const ClaimCase& c = GetParam();
  Rig rig;
  RewardBrill& b = *rig.button;
  if (c.targets & kShop) b.shop = rig.shop;
  if (c.targets & kChain) b.multipleRewardedHandler = rig.chain;
  if (c.targets & kCalendar) b.dailyRewardHandler = rig.calendar;
  if (c.targets & kOffer) b.freegemsHandler = rig.offer;
  if (c.targets & kBoxes) b.diamondBoxManager = rig.boxes;
  rig.engine.runFrame();

  b.ClaimReward();
  EXPECT_EQ(gems(), c.gems);
  if (c.placement)
    EXPECT_EQ(rig.analytics.placements, std::vector<std::string>{*c.placement});
  else
    EXPECT_TRUE(rig.analytics.placements.empty());
  // For example calendar, offer and boxes give 4 + 8 + 16 = 28, and 28 & -28 is 4, so only the
  // calendar may have been paid. With no target the result is 0, which equals no bit.
  const int first = c.targets & -c.targets;  // the lowest bit is the earliest in the order
  EXPECT_EQ(rig.shop->paid, 0);              // on the map the shop's own payout is not used
  EXPECT_EQ(rig.calendar->paid, first == kCalendar ? 1 : 0);
  EXPECT_EQ(rig.boxes->paid, first == kBoxes ? 1 : 0);
}

// The gem amount tells apart targets that report the same placement: the shop on the map and the
// offer both say FreeGemsRv, but pay 4 and 10. The calendar and boxes add 0 because their fakes
// only count calls.
INSTANTIATE_TEST_SUITE_P(
    Targets, ClaimOrder,
    testing::Values(ClaimCase{"ChainBeforeShop", kShop | kChain, 2, "MultiFreeRv"},
                    ClaimCase{"ShopOnTheMapPaysFour", kShop | kCalendar | kOffer, 2 + 2,
                              "FreeGemsRv"},
                    ClaimCase{"CalendarBeforeOffer", kCalendar | kOffer | kBoxes, 0, "DailyRv"},
                    ClaimCase{"OfferBeforeBoxes", kOffer | kBoxes, 10, "FreeGemsRv"},
                    ClaimCase{"Boxes", kBoxes, 0, "DiamondBoxRv"},
                    ClaimCase{"NoTarget", 0, 0, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RewardBrillClaim, ATargetWhoseObjectIsGonePaysNothing) {
  Rig rig;
  rig.button->freegemsHandler = rig.offer;
  // The target is set and then destroyed; the frame completes the removal. The button has to treat
  // the leftover reference as no target, neither calling it nor reporting a placement.
  rig.engine.destroy(rig.offer->gameObject());
  rig.engine.runFrame();
  rig.button->ClaimReward();
  EXPECT_EQ(gems(), 0);
  EXPECT_TRUE(rig.analytics.placements.empty());
}

// The counterpart of the map case: with a level interface present the shop's own payout is used, 3
// gems from the fake plus 2 from the claim, instead of 2 + 2.
TEST(RewardBrillClaim, TheShopVideoInALevelPaysFiveAndLeavesTheGamePaused) {
  Rig rig;
  auto* level = rig.engine.createObject("Canvas").addComponent<UiMAnager>();
  level->isInTable = true;
  rig.engine.runFrame();
  // The rest means something only if the level's interface is the current one, hence an assertion
  // that stops the test.
  ASSERT_EQ(UI::instance.get(), level);
  rig.button->shop = rig.shop;
  rig.button->ClaimReward();
  EXPECT_EQ(gems(), 3 + 2);
  EXPECT_EQ(rig.shop->paid, 1);
  EXPECT_EQ(rig.engine.timeScale(), 0);
  EXPECT_EQ(rig.analytics.placements, std::vector<std::string>{"FreeGemsRv"});
}

// One claim with a target, a card refresh and coins all set. The target's placement comes first
// and the refresh adds a second one; coins add none.
TEST(RewardBrillClaim, TheExtrasRunWhateverTheTarget) {
  Rig rig;
  using Daily = GameEconomy::DailyAchievmentProperties;
  Daily::IsAdvertisingExpertActive.set(true);
  auto* list = rig.root.addComponent<FakeDailyList>();
  auto* card = rig.root.addComponent<FakeCard>();
  RewardBrill& b = *rig.button;
  b.diamondBoxManager = rig.boxes;
  b.dailyAchievementManager = list;
  b.SetAchievement(card);
  b.isCoinsReward = true;
  rig.engine.runFrame();
  b.ClaimReward();
  EXPECT_EQ(rig.boxes->paid, 1);
  EXPECT_EQ(card->refreshed, 1);
  EXPECT_EQ(list->updated, 1);
  EXPECT_EQ(rig.analytics.placements,
            (std::vector<std::string>{"DiamondBoxRv", "RefreshAchievementRv"}));
  // The default amount of the Prefs fake, read through the service.
  EXPECT_EQ(coins(), 10);
  EXPECT_EQ(Daily::AdvertingExpert.get(), 1);
}

TEST(RewardBrillClaim, ACoinsAmountStoredBelowZeroIsNeverADebit) {
  Rig rig;
  rig.button->isCoinsReward = true;
  rig.button->ClaimReward();  // before its start check: the amount read at the claim counts
  // No frame is run, so the start check, which would remove a button with nothing to pay, never
  // sees this value. The second claim must leave the 10 coins of the first, not 5.
  rig.prefs.freeCoins = -5;
  rig.button->ClaimReward();
  EXPECT_EQ(coins(), 10);
}

// A refresh button has no target of the nine: its video still pays (the refresh), so the log
// does not say it paid nothing; a button with neither target nor extra does.
TEST(RewardBrillClaim, OnlyAButtonWithNeitherTargetNorExtraLogsThatItPaysNothing) {
  constexpr const char* kNothing = "RewardBrill: a video reward with no target pays nothing";
  Rig rig;
  auto* card = rig.root.addComponent<FakeCard>();
  rig.button->dailyAchievementManager = rig.root.addComponent<FakeDailyList>();
  rig.button->SetAchievement(card);
  rig.engine.runFrame();
  // Drops whatever the setup logged, so that the checks below see only the claim's own lines.
  platform::clearLogHistory();
  rig.button->ClaimReward();
  EXPECT_EQ(card->refreshed, 1);
  EXPECT_FALSE(platform::logContains(kNothing));
  // Taking the list away is enough: the card is not touched here, yet the next claim counts as
  // having neither target nor extra.
  rig.button->dailyAchievementManager = {};
  rig.button->ClaimReward();
  EXPECT_TRUE(platform::logContains(kNothing));
}

// The reverse of the case above: the list is set but no card, so the claim must get through
// without a refresh and without its placement.
TEST(RewardBrillClaim, ACardRefreshWithNoCardIsSkipped) {
  Rig rig;
  rig.button->dailyAchievementManager = rig.root.addComponent<FakeDailyList>();
  rig.engine.runFrame();
  rig.button->ClaimReward();
  EXPECT_TRUE(rig.analytics.placements.empty());
}

TEST(RewardBrillStart, ACoinsButtonWithNoCoinsToPayRemovesItself) {
  for (int stored : {0, -5}) {
    Rig rig;
    rig.prefs.freeCoins = stored;
    rig.button->isCoinsReward = true;
    // The Ref reads null once the component is gone, whereas a raw pointer could not be tested
    // after the removal.
    platform::Ref<RewardBrill> button = rig.button;
    rig.engine.runFrame();
    EXPECT_EQ(button.get(), nullptr) << stored;
  }
}

// Each setting hides one kind of video only: hideWarning the customer or time reward,
// hideSecondChance the second chance. The four cases pair each setting with the kind it hides and
// with the other one, which must stay.
TEST(RewardBrillStart, HiddenInLevelVideosRemoveThemselves) {
  struct Case {
    bool hideWarning, hideSecondChance, secondChance, removed;
  };
  for (const Case c : {Case{true, false, false, true}, Case{true, false, true, false},
                       Case{false, true, true, true}, Case{false, true, false, false}}) {
    Rig rig;
    rig.prefs.hideWarning = c.hideWarning;
    rig.prefs.hideSecondChance = c.hideSecondChance;
    GameObject& level = rig.engine.createObject("Level");
    // Setting the level's manager makes this an in-level video.
    rig.button->uiManager = level.addComponent<UiMAnager>();
    rig.button->scondeChanceboost = c.secondChance;
    // Exactly one of the two kinds is set in each case.
    rig.button->cutomerOrTimeReward = !c.secondChance;
    platform::Ref<RewardBrill> button = rig.button;
    rig.engine.runFrame();
    EXPECT_EQ(button.get() == nullptr, c.removed);
  }
}

// Pins the limit with a chance in stock: at 90 gems the video stays, at 91 it hides.
TEST(RewardBrillEnable, ASecondChanceVideoHidesWithManyGemsAndAChanceInStock) {
  for (const int held : {90, 91}) {
    Engine engine;
    Prefs prefs;
    platform::prefs().setInt(C::totalGems, held);
    platform::prefs().setInt(C::numberOfSecondChance, 1);
    GameObject& o = engine.createObject("Second Chance Video");
    // A component added to an active object wakes at once, so the object is switched off until the
    // flag is set; otherwise the enable check would run without it. The Rig's button is created
    // active and so does not suit this test.
    o.setActive(false);
    o.addComponent<RewardBrill>()->scondeChanceboost = true;
    o.setActive(true);
    EXPECT_EQ(o.activeSelf(), held == 90) << held;
  }
}

TEST(RewardBrillTap, TheNetworkDecidesWhetherTheAdsManagerIsAsked) {
  struct Case {
    bool online, ready;
    const char* toast;  // nullptr: the video is asked for
  };
  // The offline case leaves the ad ready, so its toast can come only from the connection check;
  // the second case is online and lacks only the ad.
  for (const Case c :
       {Case{false, true, RewardBrill::kNoInternetToast.data()},
        Case{true, false, RewardBrill::kSlowInternetToast.data()}, Case{true, true, nullptr}}) {
    Rig rig;
    rig.engine.setOnline(c.online);
    rig.ads.ready = c.ready;
    rig.button->Show_Mediation_Rewarded_Ad();
    if (c.toast) {
      EXPECT_TRUE(rig.ads.asked.empty());
      // Stops here when the count is wrong, since front() on an empty list is undefined.
      ASSERT_EQ(rig.engine.toasts().size(), 1u);
      EXPECT_EQ(rig.engine.toasts().front().text, c.toast);
    } else {
      EXPECT_EQ(rig.ads.asked, std::vector<RewardBrill*>{rig.button});
      EXPECT_TRUE(rig.engine.toasts().empty());
    }
    // A tap only asks for the video; gems come with ClaimReward, which nobody calls here.
    EXPECT_EQ(gems(), 0);
  }
}

// ---- the video gem chain

TEST(GemChain, FiveVideosPayTwentyAndTheSixthThree) {
  // The first five gifts pay 2 + 3 + 4 + 5 + 6 = 20. The sixth pays 3, the same as the second, and
  // leaves the chain at gift 3.
  Engine engine;
  auto* chain = engine.createObject("Chain").addComponent<MultipleRewardedHandler>();
  engine.runFrame();
  std::vector<int> paid;
  for (int i = 0; i < 6; ++i) {
    const int before = gems();
    chain->AssignGift();
    paid.push_back(gems() - before);  // stored at once, not when the gem lands
  }
  EXPECT_EQ(paid, (std::vector<int>{2, 3, 4, 5, 6, 3}));
  EXPECT_EQ(chain->giftNumber(), 3);
}

TEST(GemChain, TheWindowCheckShowsTimeLeftAndResetsAnEndedOrBackwardWindow) {
  struct Case {
    double startedAgo;  // seconds before now
    const char* shown;  // nullptr: the chain starts over
  };
  // The window lasts eight hours. After 7 h 59 min 30 s there are 30 s left, shown as 0h:0m
  // because minutes are cut down, and the chain goes on; at exactly 8 h it starts over. Negative
  // values put the start in the future, as after a clock set back, and even one second of that
  // resets.
  for (const Case c : {Case{0, "7h:59m"}, Case{7 * 3600 + 59 * 60 + 30, "0h:0m"},
                       Case{8 * 3600, nullptr}, Case{-600, nullptr}, Case{-1, nullptr}}) {
    Engine engine;
    GameObject& o = engine.createObject("Chain");
    auto* chain = o.addComponent<MultipleRewardedHandler>();
    chain->timerText = engine.createObject("Timer", &o).addComponent<platform::Text>();
    const auto now = platform::localClock().now();
    // Negated on purpose: 600 seconds ago becomes now minus 600, while -600 stores a start ten
    // minutes ahead.
    platform::prefs().setString(chain->rewardedTimerString,
                                now.plusSeconds(-c.startedAgo).toRoundTrip());
    // Any gift but the first would do; 4 makes a reset to 1 visible.
    chain->giftNumber(4);
    chain->HandleTimerForRewarded();
    EXPECT_EQ(chain->giftNumber(), c.shown ? 4 : 1) << c.startedAgo;
    // A reset opens a new window at once, so the text is that of a window just started.
    EXPECT_EQ(chain->timerText->text(), c.shown ? c.shown : "7h:59m") << c.startedAgo;
  }
}

}  // namespace
