// Energy on the level map: the first-run grant, the refill countdown on the map and the catch-up
// for the time away, the purchase for gems, the rewarded video, unlimited energy, and the bounds
// that hold when the player moves the phone's clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/services.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/energy_handler.h"
#include "progression/upgrades_and_level_ui.h"

using platform::Engine;
using platform::GameObject;
using platform::LocalDateTime;
using platform::Text;
using C = GameConstants;

namespace {

int stored(std::string_view key, int fallback = -1) {
  return platform::prefs().getInt(key, fallback);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}
void storeStamp(std::string_view key, int64_t ms) {
  platform::prefs().setString(key, std::to_string(ms));
}
int64_t nowMs() {
  return platform::localClock().now().milliseconds();
}
constexpr int64_t kMinute = 60'000;

struct UnlockSounds : services::none_impl::SoundManager {
  int unlocks = 0;
  void itemUnlockSound(float) override { ++unlocks; }
};

// The map scene's energy parts, as the scene builder lays them out. The handler can be taken down
// (the map is left) and built again (the map opens again) on the same store.
class EnergyMap : public ::testing::Test {
 protected:
  Engine engine;
  UnlockSounds sounds;
  UpgradesAndLevelUI* screen = nullptr;
  GameObject* shop = nullptr;
  GameObject* dialogs = nullptr;    // the other map dialogs' container
  GameObject* buyDialog = nullptr;  // under its own container
  GameObject* buyButton = nullptr;
  GameObject* videoButton = nullptr;
  GameObject* countHolder = nullptr;
  Text* count = nullptr;
  Text* buyInfo = nullptr;
  Text* refillText = nullptr;
  Text* sentence = nullptr;
  Text* unlimitedText = nullptr;
  EnergyHandler* handler = nullptr;

  // The designer values of the handler built next.
  int maximum = 5;
  int refillMinutes = 10;
  int gemsPerEnergy = 10;

  void SetUp() override {
    platform::localClock().set(LocalDateTime::fromParts(2026, 3, 14, 9, 0, 0, 60));
    services::SoundManager::install(&sounds);
    platform::clearLogHistory();
    GameObject& canvas = engine.createObject("Canvas");
    screen = canvas.addComponent<UpgradesAndLevelUI>();
    GameObject& shopBox = engine.createObject("ShopParent", &canvas);
    shopBox.setActive(false);
    shop = &engine.createObject("Shop", &shopBox);
    screen->shopDialogue = shop;
    dialogs = &engine.createObject("Dialogs", &canvas);
    dialogs->setActive(false);
    GameObject& energyBox = engine.createObject("EnergyDialogs", &canvas);
    energyBox.setActive(false);
    buyDialog = &engine.createObject("BuyEnergy", &energyBox);
    buyButton = &engine.createObject("Buy", buyDialog);
    buyInfo = engine.createObject("Label", buyButton).addComponent<Text>();
    videoButton = &engine.createObject("Video", buyDialog);
    sentence = engine.createObject("Sentence", buyDialog).addComponent<Text>();
    refillText = engine.createObject("Refill", buyDialog).addComponent<Text>();
    countHolder = &engine.createObject("EnergyCount", &canvas);
    count = engine.createObject("Count", countHolder).addComponent<Text>();
    unlimitedText = engine.createObject("Unlimited", &canvas).addComponent<Text>();
    engine.runFrame();
  }
  void TearDown() override { services::SoundManager::uninstall(&sounds); }

  // The map opens: a fresh handler starts.
  EnergyHandler& openMap() {
    GameObject& o = engine.createObject("EnergyHandler");
    handler = o.addComponent<EnergyHandler>();
    handler->ui = screen;
    handler->shopParent = shop->parent();
    handler->dialougsParent = dialogs;
    handler->energyBuyDialogue = buyDialog;
    handler->buyButtonOfBuyEnergy = buyButton;
    handler->watchVideoButton = videoButton;
    handler->textForEnergy = count;
    handler->energyBuyInfo = buyInfo;
    handler->textForEnergyRefillTimer = refillText;
    handler->fullEnergyText = sentence;
    handler->energyTimerText = unlimitedText;
    handler->energyText = countHolder;
    handler->energyBuyAndAdd = maximum;
    handler->energyRefillTimer = refillMinutes;
    handler->gemsPerEnergy = gemsPerEnergy;
    engine.runFrame();
    return *handler;
  }
  // The map is left (a level starts): the handler goes with its scene.
  void leaveMap() {
    engine.destroy(handler->gameObject());
    engine.runFrame();
    handler = nullptr;
  }
  // A played first run: the grant is taken, so the balance is what the test stores.
  void playedBefore(int energy) {
    store(C::firstTimeGiveAssets, 1);
    store(C::totalEnergy, energy);
    store(C::energyDownStatus, maximum);
  }
  int energy() const { return stored(C::totalEnergy, 0); }
  // The refill countdown as the player reads it ("Time to Refill: --- m:s"), in seconds.
  int shownSeconds() const {
    const std::string t = refillText->text();
    const size_t colon = t.rfind(':');
    const size_t blank = t.rfind(' ', colon);
    if (colon == std::string::npos || blank == std::string::npos) return -1;
    return std::stoi(t.substr(blank + 1, colon - blank - 1)) * 60 + std::stoi(t.substr(colon + 1));
  }
};

// ------------------------------------------------------------------------------ first run, on map

TEST_F(EnergyMap, TheFirstMapStartGivesTheMaximumOnceAndLaterStartsNever) {
  openMap();
  EXPECT_EQ(energy(), 5);
  EXPECT_EQ(stored(C::firstTimeGiveAssets), 1);
  EXPECT_EQ(count->text(), "5");
  EXPECT_EQ(stored(C::isTimerRunningForEnergy, 0), 0);
  EXPECT_EQ(EnergyHandler::instance.get(), handler);

  leaveMap();
  store(C::totalEnergy, 4);  // a level was lost
  openMap();
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 1);
  EXPECT_EQ(refillText->text(), "Time to Refill: --- 10:0");
}

TEST_F(EnergyMap, MinutesWonInALevelBeforeAKillArriveFromTheStore) {
  playedBefore(5);
  store(EnergyHandler::kPendingLifeKey, 45);  // kept by a claim in a level; the run then ended
  openMap();
  EXPECT_EQ(stored(C::energyStoreMinutes), 45);
  EXPECT_FALSE(platform::prefs().hasKey(EnergyHandler::kPendingLifeKey));
  leaveMap();
  openMap();  // handed on once
  EXPECT_EQ(stored(C::energyStoreMinutes), 45);
}

TEST_F(EnergyMap, TheCountdownOnTheMapRefillsOneEnergyAtATimeAndEndsFull) {
  refillMinutes = 2;
  playedBefore(3);
  openMap();  // two missing: four minutes to full
  EXPECT_EQ(refillText->text(), "Time to Refill: --- 4:0");
  engine.advance(1.0);
  EXPECT_EQ(refillText->text(), "Time to Refill: --- 3:60");
  engine.advance(61.0);  // the second minute boundary: one energy
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(count->text(), "4");
  EXPECT_EQ(stored(C::lifeRestoreStatus), 1);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 1);

  engine.advance(130.0);
  EXPECT_EQ(energy(), 5);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 0);
  EXPECT_EQ(stored(C::lifeRestoreStatus), 0);
  EXPECT_EQ(refillText->text(), "Time to Refill: ---");
  // The countdown's end and the full energy it leads to each play the unlock sound.
  EXPECT_EQ(sounds.unlocks, 2);
  engine.advance(600.0);
  EXPECT_EQ(energy(), 5);  // nothing more once full
}

// An edited saved game with a balance near INT_MIN is far from full: the countdown runs at its
// longest (the missing seconds would not fit an int), the bar shows the balance, and a refill step
// still adds one energy.
TEST_F(EnergyMap, ABalanceNearIntMinCountsDownInsteadOfShowingFull) {
  playedBefore(-2147483647);
  openMap();
  EXPECT_EQ(count->text(), "-2147483647");
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 1);
  EXPECT_GT(shownSeconds(), 1'000'000'000);
  engine.advance(refillMinutes * 60.0 + 1.0);
  EXPECT_EQ(energy(), -2147483646);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 1);
}

// ------------------------------------------------------------------------------ the catch-up

struct CatchUpCase {
  const char* name;
  int balance;
  int minutesSinceStart;   // since the countdown started
  int secondsLeftAtLeave;  // on the countdown when the map was left
  int minutesAway;
  int restoredBefore;
  int expectedBalance;
  int expectedRestored;  // -1: the countdown ended (energy full)
};

TEST_F(EnergyMap, TheCatchUpGrantsTheEnergiesDueUpToTheMaximum) {
  maximum = 10;
  const CatchUpCase cases[] = {
      {"35 minutes: three due", 2, 35, 50 * 60, 5, 0, 5, 3},
      {"65 minutes: six due, all granted", 2, 65, 30 * 60, 5, 0, 8, 6},
      {"more due than missing: up to the maximum", 7, 65, 20 * 60, 5, 0, 10, -1},
      {"two restored already", 4, 35, 40 * 60, 5, 2, 5, 3},
      {"nothing due yet", 4, 8, 58 * 60, 3, 0, 4, 0},
  };
  for (const CatchUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    playedBefore(c.balance);
    store(C::energyDownStatus, c.balance);
    store(C::isTimerRunningForEnergy, 1);
    store(C::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    storeStamp(C::energyTimeInMiliSecondsForDifference, nowMs() - c.minutesSinceStart * kMinute);
    storeStamp(C::energyTimeInMiliSecondsToStore, nowMs() - c.minutesAway * kMinute);
    store(C::energyTimeToStore, c.secondsLeftAtLeave);
    store(C::lifeRestoreStatus, c.restoredBefore);
    openMap();
    EXPECT_EQ(energy(), c.expectedBalance);
    if (c.expectedRestored >= 0) {
      EXPECT_EQ(stored(C::lifeRestoreStatus), c.expectedRestored);
      EXPECT_EQ(shownSeconds(), c.secondsLeftAtLeave - c.minutesAway * 60);
    } else {
      EXPECT_EQ(stored(C::isTimerRunningForEnergy), 0);
    }
    leaveMap();
  }
}

TEST_F(EnergyMap, RepeatedVisitsNeverGrantTheSameEnergiesTwice) {
  maximum = 10;
  playedBefore(2);
  openMap();  // eight missing: an 80-minute countdown starts
  EXPECT_EQ(shownSeconds(), 80 * 60);
  const std::pair<int, int> visits[] = {{35, 5}, {20, 7}, {10, 8}, {0, 8}};  // minutes, balance
  for (auto [minutes, balance] : visits) {
    leaveMap();
    platform::localClock().move(minutes * 60.0);
    openMap();
    EXPECT_EQ(energy(), balance) << "after " << minutes << " more minutes";
  }
  EXPECT_EQ(stored(C::lifeRestoreStatus), 6);
  EXPECT_NEAR(shownSeconds(), 15 * 60, 5);  // 80 - 65 minutes
}

TEST_F(EnergyMap, AwayLongerThanTheCountdownOpensAtZeroAndFillsASecondLater) {
  playedBefore(3);
  openMap();
  leaveMap();
  platform::localClock().move(3 * 3600.0);
  openMap();
  EXPECT_EQ(refillText->text(), "Time to Refill: --- 0:0");
  EXPECT_EQ(energy(), 3);
  engine.advance(1.0);
  EXPECT_EQ(energy(), 5);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 0);
}

TEST_F(EnergyMap, ACatchUpFaultIsLoggedAndTheCountdownGoesOnWhereItWasLeft) {
  struct Fault {
    const char* name;
    int refillMinutes;
    const char* leaveStamp;
  };
  const Fault faults[] = {{"refill time 0", 0, nullptr}, {"unreadable stamp", 10, "12x4"}};
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    platform::clearLogHistory();
    refillMinutes = f.refillMinutes;
    playedBefore(3);
    store(C::energyDownStatus, 3);
    store(C::isTimerRunningForEnergy, 1);
    store(C::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    storeStamp(C::energyTimeInMiliSecondsForDifference, nowMs() - 40 * kMinute);
    if (f.leaveStamp)
      platform::prefs().setString(C::energyTimeInMiliSecondsToStore, f.leaveStamp);
    else
      storeStamp(C::energyTimeInMiliSecondsToStore, nowMs() - 30 * kMinute);
    store(C::energyTimeToStore, 7 * 60);
    openMap();
    EXPECT_TRUE(platform::logContains("Exception of nUmber value is Occured : "));
    EXPECT_EQ(energy(), 3);
    EXPECT_EQ(shownSeconds(), f.refillMinutes ? 7 * 60 : 0);
    engine.advance(2.0);
    EXPECT_LE(energy(), maximum);
    leaveMap();
  }
}

// ------------------------------------------------------------------------------ a moved clock

TEST_F(EnergyMap, AClockMovedBackNeitherGivesEnergyNorLengthensTheCountdown) {
  playedBefore(3);
  openMap();  // 20 minutes to full
  engine.advance(30.0);
  const int left = shownSeconds();
  leaveMap();
  platform::localClock().move(-5 * 3600.0);
  openMap();
  EXPECT_EQ(energy(), 3);
  EXPECT_LE(shownSeconds(), left);  // no time away, and none gained
  EXPECT_GE(shownSeconds(), left - 1);

  // A level lost while the clock stands before the countdown's start: the new countdown is at
  // most the full length for the new balance.
  leaveMap();
  store(C::totalEnergy, 2);
  openMap();
  EXPECT_EQ(energy(), 2);
  EXPECT_EQ(shownSeconds(), 30 * 60);
}

TEST_F(EnergyMap, AClockMovedFarForwardFillsTheEnergyToExactlyTheMaximum) {
  maximum = 10;
  playedBefore(1);
  openMap();
  leaveMap();
  // The countdown's start far in the past, its time left still large: every energy is due.
  platform::localClock().move(400 * 24 * 3600.0);
  storeStamp(C::energyTimeInMiliSecondsToStore, nowMs() - kMinute);
  store(C::energyTimeToStore, 2'000'000'000);
  openMap();
  EXPECT_EQ(energy(), 10);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 0);
  engine.advance(2.0);
  EXPECT_EQ(energy(), 10);
}

// ------------------------------------------------------------------------------ purchase, video

TEST_F(EnergyMap, BuyingTheMissingEnergyCostsGemsPerEnergyOrOpensTheShop) {
  struct Case {
    int gems;
    bool bought;
  };
  for (Case c : {Case{20, true}, Case{19, false}, Case{35, true}}) {
    SCOPED_TRACE(c.gems);
    playedBefore(3);
    store(C::totalGems, c.gems);
    openMap();
    handler->clickOnBuyEnergyDialogue();
    EXPECT_TRUE(buyDialog->activeInHierarchy());
    EXPECT_TRUE(buyButton->activeSelf());
    EXPECT_EQ(sentence->text(), "Get 2 Energy By 20 Diamonds");
    EXPECT_EQ(buyInfo->text(), c.bought ? "20" : "Buy");

    handler->clickOnBuyEnergyButton();
    engine.advance(0.5);
    EXPECT_FALSE(buyDialog->activeInHierarchy());
    EXPECT_EQ(stored(C::totalGems), c.bought ? c.gems - 20 : c.gems);
    EXPECT_EQ(energy(), c.bought ? 5 : 3);
    EXPECT_EQ(stored(C::isTimerRunningForEnergy), c.bought ? 0 : 1);
    EXPECT_EQ(shop->activeInHierarchy(), !c.bought);
    EXPECT_EQ(screen->lastDialogueOpened == buyDialog, !c.bought);
    shop->parent()->setActive(false);
    screen->lastDialogueOpened.reset();
    leaveMap();
  }
}

TEST_F(EnergyMap, ThePurchaseDialogAtFullEnergyOrBehindAnotherDialog) {
  playedBefore(5);
  openMap();
  dialogs->setActive(true);  // another map dialog is open: nothing happens
  handler->clickOnBuyEnergyDialogue();
  EXPECT_FALSE(buyDialog->activeInHierarchy());

  dialogs->setActive(false);
  handler->clickOnBuyEnergyDialogue();
  EXPECT_TRUE(buyDialog->activeInHierarchy());
  EXPECT_EQ(sentence->text(), "You have full Energy");
  EXPECT_EQ(refillText->text(), "Time to Refill: ---");
  EXPECT_FALSE(buyButton->activeSelf());
}

TEST_F(EnergyMap, ARewardedVideoAddsOneEnergyButNeverPassesTheMaximum) {
  playedBefore(3);
  openMap();
  handler->rewardOnRewardedVideo();
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(count->text(), "4");
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 1);
  handler->rewardOnRewardedVideo();
  handler->rewardOnRewardedVideo();
  EXPECT_EQ(energy(), 5);
  EXPECT_EQ(stored(C::isTimerRunningForEnergy), 0);
  EXPECT_FALSE(videoButton->activeSelf());
}

// ------------------------------------------------------------------------------ unlimited energy

TEST(UnlimitedEnergyText, MinutesUpToAnHourThenHoursMinutesSeconds) {
  const std::pair<std::pair<int, int>, const char*> cases[] = {{{130, 7}, "2:10:7"},
                                                               {{119, 59}, "1:59:59"},
                                                               {{60, 0}, "60:0"},
                                                               {{61, 60}, "1:1:60"},
                                                               {{5, 12}, "5:12"}};
  for (auto& [in, out] : cases) EXPECT_EQ(EnergyHandler::unlimitedText(in.first, in.second), out);
}

TEST_F(EnergyMap, GrantsAddUpFromTheFirstGrantAndTheCountdownEndsThePeriod) {
  playedBefore(5);
  openMap();
  const std::string begun = platform::localClock().now().toRoundTrip();
  handler->SetEnergyInMinutes(1);
  platform::localClock().move(20);
  handler->SetEnergyInMinutes(1);
  EXPECT_EQ(stored(C::energyStoreMinutes), 2);
  EXPECT_EQ(platform::prefs().getString(C::energyStorestring), begun);
  EXPECT_EQ(handler->GetRemainingMinutes(), 2);
  // 20 s spent: 1 minute and 40 s left on the countdown.
  EXPECT_EQ(unlimitedText->text(), "1:40");
  EXPECT_TRUE(unlimitedText->gameObject()->activeSelf());
  EXPECT_FALSE(countHolder->activeSelf());

  handler->rewardOnRewardedVideo();  // the count refreshes behind the countdown
  EXPECT_TRUE(unlimitedText->gameObject()->activeSelf());

  // The last partial minute is not counted down: the period ends when the 40 s run out.
  engine.advance(38.5);
  EXPECT_TRUE(platform::prefs().hasKey(C::energyStoreMinutes));
  engine.advance(2.0);
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStoreMinutes));
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStorestring));
  EXPECT_TRUE(platform::logContains("Loop is finished ."));
  EXPECT_TRUE(countHolder->activeSelf());
  EXPECT_FALSE(unlimitedText->gameObject()->activeSelf());
  EXPECT_EQ(count->text(), "5");
}

TEST_F(EnergyMap, AtMapStartUnlimitedEnergyGoesOnEndsOrArrivesFromALevel) {
  playedBefore(5);
  // Granted 130 minutes, 10 minutes ago.
  store(C::energyStoreMinutes, 130);
  platform::prefs().setString(C::energyStorestring,
                              platform::localClock().now().plusSeconds(-600).toRoundTrip());
  GameConstants::lifeFromGamePlay = 30;  // won in the level just played
  openMap();
  EXPECT_EQ(GameConstants::lifeFromGamePlay, 0);
  EXPECT_EQ(stored(C::energyStoreMinutes), 160);
  EXPECT_EQ(unlimitedText->text(), "2:30:0");
  leaveMap();

  platform::localClock().move(161 * 60.0);  // the period is over
  openMap();
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStoreMinutes));
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStorestring));
  EXPECT_TRUE(countHolder->activeSelf());
  EXPECT_FALSE(unlimitedText->gameObject()->activeSelf());
}

TEST_F(EnergyMap, AClockMovedBackNeverLengthensTheUnlimitedCountdown) {
  playedBefore(5);
  openMap();
  handler->SetEnergyInMinutes(10);
  leaveMap();
  platform::localClock().move(-3 * 3600.0);
  openMap();
  EXPECT_EQ(unlimitedText->text(), "10:0");
  EXPECT_LE(handler->remainingMinutes, 10);
  EXPECT_EQ(stored(C::energyStoreMinutes), 10);
}

TEST_F(EnergyMap, UnlimitedTimeByHoursEndsThePeriodOnceItsHoursHavePassed) {
  playedBefore(5);
  openMap();
  handler->SetEnergyInMinutes(600);
  auto storeHoursDate = [](double secondsAgo) {
    platform::prefs().setString(
        "EneryStore6", platform::localClock().now().plusSeconds(-secondsAgo).toRoundTrip());
  };
  handler->CheckUnlimitedTimeHours(6);  // no such date: nothing
  EXPECT_TRUE(platform::prefs().hasKey(C::energyStoreMinutes));
  storeHoursDate(5 * 3600);
  handler->CheckUnlimitedTimeHours(6);
  EXPECT_TRUE(platform::prefs().hasKey(C::energyStoreMinutes));
  EXPECT_EQ(handler->GetRemainingEnergyTimer(6).hours(), 5);
  storeHoursDate(6 * 3600);
  handler->CheckUnlimitedTimeHours(6);
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStoreMinutes));
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStorestring));
  EXPECT_FALSE(platform::prefs().hasKey("EneryStore6"));

  // More than a day also ends it, whatever the hours asked for.
  handler->SetEnergyInMinutes(600);
  platform::prefs().setString("EneryStore48",
                              platform::localClock().now().plusSeconds(-25 * 3600).toRoundTrip());
  handler->CheckUnlimitedTimeHours(48);
  EXPECT_FALSE(platform::prefs().hasKey(C::energyStoreMinutes));
}

TEST_F(EnergyMap, AnEnergyOfferCredits1200Minutes) {
  playedBefore(5);
  openMap();
  GameObject& o = engine.createObject("Offer");
  auto* offer = o.addComponent<EnergyOffer>();
  offer->OfferGranted();  // no handler set: the map's handler
  EXPECT_EQ(stored(C::energyStoreMinutes), 1200);
  EXPECT_EQ(unlimitedText->text(), "20:0:0");
}

// A store whose commits are recorded: what would be on disk.
struct RecordingBackend : platform::PrefBackend {
  std::map<std::string, platform::PrefValue>* disk;
  explicit RecordingBackend(std::map<std::string, platform::PrefValue>* d) : disk(d) {}
  std::map<std::string, platform::PrefValue> loadAll() override { return {}; }
  void commit(const std::vector<platform::PrefChange>& changes, bool) override {
    for (auto& c : changes)
      if (c.value) (*disk)[c.key] = *c.value;
  }
};

TEST(UnlimitedEnergyGrant, IsOnDiskAtOnce) {
  std::map<std::string, platform::PrefValue> disk;
  platform::PrefStore prefs(std::make_unique<RecordingBackend>(&disk));
  {
    Engine engine(&prefs);
    GameObject& o = engine.createObject("EnergyHandler");
    auto* handler = o.addComponent<EnergyHandler>();
    engine.runFrame();
    disk.clear();
    handler->SetEnergyInMinutes(45);  // between frames: no frame-end commit yet
    ASSERT_TRUE(disk.count("energyStoreMinutes"));
    EXPECT_EQ(std::get<int>(disk["energyStoreMinutes"]), 45);
    EXPECT_TRUE(disk.count("EneryStore"));
  }
}

}  // namespace
