// The constants registry: save-key strings, ingredient ids, texts, fixed numbers, run-time values,
// its stored properties and the served-dish tally.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "platform/clock.h"
#include "platform/prefs.h"

namespace {

using C = GameConstants;

// Checks the constants registry at three levels: strings and numbers compared with literals,
// stored properties run against a store, and the served-dish tally followed into the counter it
// raises. Tests that touch saved values use this fixture, which installs its own store; those that
// only compare constants are plain tests without one. A stored property is a pair of overloads,
// read when called without an argument and written when called with one. The date test also moves
// the shared local clock and puts it back at the end.
class GameConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::installPrefs(&store_); }

  // New and empty for each test, so defaults can be read first and a count of stored entries means
  // what the test itself wrote.
  platform::PrefStore store_;
};

// The strings are the save format: a sample of every family, with the blanks, odd capitals and
// misspellings that saved games hold.
TEST(GameConstantsKeys, StringsAreTheSaveFormat) {
  struct Case {
    // The registry's current string, viewed and not copied.
    std::string_view field;
    // The text typed out by hand, so a changed registry string cannot change its own expectation.
    std::string_view expected;
  };
  // Field names and strings often disagree: table1Onion holds "TABLE1_CUCUMBER" and table4Wafer
  // holds "table4CupCake". A field can be renamed freely, but a changed string no longer finds
  // what was saved under the old one. Blanks count as well, such as the leading one in the cupcake
  // delivery key and those on both sides of the burger bread id.
  const Case cases[] = {
      // dates and balances
      {C::keepPlayingAch, "KeepPLayingAch"},
      {C::CollectDailyRewardInRow, "CollectDailyRewardInRow"},
      {C::totalCoins, "TotalCoins"},
      {C::totalGems, "TotalGemsOfTheGame"},
      {C::deliveryOfCupCakes, "deliveryOfCupCakesOfTheGame"},
      {C::numberOFDeliveryOfCupCakes, " numberOFDeliveryOfCupCakesOfTheGame"},
      // tutorial steps of the map and the level
      {C::sideTargetTutorial, "UseForSidetutprial"},
      {C::cupCakeTurorial, "cupCakeTurorial"},
      {C::upgradeClickedToturial, "isUpgradeClickedTutorialPlayed"},
      {C::runtutorialForSideTarget, "RunTutorialForSideTarget_"},
      // boosters
      {C::numberOfCustomerBoosts, "TotalNumberOFCustomersBoosts"},
      {C::numberOfExtraVailableTime, "NumberOfExtraVailableTimeInSeconds"},
      {C::noAngryCustomer, "isAutoOnOfCustomer"},
      {C::instantCooking, "isInstantCookingOn"},
      {C::autoServeBoostFirstUse, "noAutoServeBoostFirstUse"},
      // sound, timers
      {C::coinsAndGemsAnimationPlay, "ReadyCoinsAndGemsAnimationPlay"},
      {C::energyTimeInMiliSecondsForDifference, "energyTimeInMiliSecondsDorDifference"},
      {C::isCurrentTimeSavedForEnergy, "isCurrentTimeSaveForEnergy"},
      {C::energyStorestring, "EneryStore"},
      {C::cupCakeMakerTimeToStore, "cupCakeMakerTimeToStore"},
      // level progress, event map, calendar, tickets, downloads
      {C::levelNumber, "LevelNumber"},
      {C::subLevels, "SubLevelsOfResturent"},
      {C::keyGot, "GotKeyOfLevel"},
      {C::giftOpenStatus, "isThisGiftWithNmaeOpen"},
      {C::tutorialLevel1Status, "First_Level_Status"},
      {C::events, "EventTable"},
      {C::eventLettersGot, "GotLetterOfEventLevel"},
      {C::isEventSelected, "IS_EVENT_SELECTED"},
      {C::eventSelectedYes, "EVENT_IS_SELECTED"},
      {C::eventSelectedNo, "EVENT_IS_NOT_SELECTED"},
      {C::claimDayIndex, "ClaimDayIndex"},
      {C::ticketbar, "Ticket Bar"},
      {C::no_Claim_Rewards, "ClaimedRewarads"},
      {C::isSpriteDownloaded, "IsSpritesDownLoaded"},
      // achievement titles
      {C::Good_Day, "Good Day!"},
      {C::Rewarded_Chef, "Rewarded_Tarnvelo Chef"},
      {C::Hot_Summer_Cold_Winter, "Hot Summer/Cold Winter"},
      // kitchen tutorial steps
      {C::table0PattyToturial, "table0PattyToturial"},
      {C::table0ColdDrinkTutorial, "table0ColdDrinkTutorial"},
      {C::table1DrinkToturial, "isTable1TutorialPlayed"},
      {C::table1SauceWhiteToturial, "istable1SauceWhiteTutorialPlayed"},
      {C::table2FrieBeansClickTutorial, "table2FrieBeansClickTutorial"},
      {C::table3CrabClickToturial, "table3EmpanadaTutorialPlayed"},
      {C::table3IceCreamClickedToturial, "isTable3IceCreamClickedTutorialPlayed"},
      {C::table3IceCreamCupClickedToturial, "table3IceCreamClickedTutorialPlayed"},
      {C::table4WaferCookiesClickToturial, "table4DONUTCoconutClickTutorialPlayed"},
      {C::table4CakeStoveToturial, "table4CakeStoveTotorial"},
      {C::table5IceBowlClickToturial, "table5IceBlowlClickTutorialPlayed"},
      {C::table5LemonPlacementClickToturial, "table5LemonPlaceMEntClickTutorialPlayed"},
      {C::table_C_ClickOnSoup, "table_C_ClickOnSoup"},
      {C::playtutorial, "PlayTutorial"},
      // upgrade levels and unlock counts
      {C::upgradeTable0PattyBurger, "UPGRADE_TABLE_0_NEW_PATTY_BURGER"},
      {C::upgradeTable0Cheese, "UPGRADE_TABLE_0_NEW_CHEESE_"},
      {C::unlockTable1SteakStoves, "UNLOCK_TABLE_1_PATTY_STOVE_"},
      {C::upgradeTable1RibsCorn, "UPGRADE_TABLE_RIBS_CORN_"},
      {C::upgradeTable2BBQ_VegetablesUpgrades, "upgradeTable2BBQ_VegetablesUpgrades"},
      {C::upgradeTable3_SkewerCucumber, "UPGRADE_TABLE_3_PIE_STRAWBERRY_"},
      {C::unlockTable3CrabStove, "UNLOCK_TABLE_3_EMPANADA_FRYER_"},
      {C::unlockTable4WaferStove, "unlockTable4CupCakeStove"},
      {C::upgradeTable5Shrimps, "UPGRADE_TABLE_5_SHIRIMPS_"},
      {C::upgradeTable5Rice1, "UPGRADE_TABLE_5_RICE1"},
      {C::upgradeTable_C_HotDrink_Maker, "upgradeTable_C_Drink_Maker"},
      {C::upgradeTable_SS_IceCream, "upgradeTable_SS_IceCream"},
      {C::coinsUpgraded, "COINS_UPGRADED_"},
      // prices and times
      {C::priceOfTable0PattyBurger, "Price_Of_TABLE_0_PATTY_BURGER_"},
      {C::priceOfTable0Sauce, "Price_Of_TABLE_0_SAUCE"},
      {C::timerOfTable0FriesMaker, "Timer_Of_TABLE_0_FRIES_MAKER"},
      {C::timerOfTable1BurningFishStove, "timerOfTable1BurningRibsStove_"},
      {C::priceOfTable5Mussels, "priceOfTable5Mussles"},
      {C::priceOfTable5CuttleFish, "priceOfTable5CookingCuttleFish"},
      {C::timerOfTable5_Rice_Maker, "timerOfTable5Rice_Maker_"},
      {C::priceofTable2Guacamole, "priceofTable2Guacamole"},
      {C::priceOfTable3_Octopus_Salad, "priceOfTable3_Chicken_"},
      {C::timerOfTable3_FridChicken, "timerOfTable3_Pie_CupMaker_"},
      {C::priceofTable4CupcakeMango, "priceofTable4CupcakeMango"},
      {C::priceOfTable_C_FruitCake, "priceOfTable_C_ChristmasCake"},
      {C::priceOfEventTableHotCake, "Price_Of_EVENT_TABLE_HOT_CAKE_"},
      // ingredient ids
      {C::Table0BurgerBread, " Table0BurgerBread "},
      {C::Table0Sauce, " Table0Sauce "},
      {C::Table0coldDrink, "Table0coldDrink"},
      {C::table1Onion, "TABLE1_CUCUMBER"},
      {C::table2BBQPlate, "Table2 BBQ Plates"},
      {C::table2OrangeJuice, "Table 2 OrangeJuice"},
      {C::table3Octopus, "Table3_Octopus"},
      {C::table3IceCream_Cheery, "table3IceCream_Cheery"},
      {C::table4Wafer, "table4CupCake"},
      {C::table4CakeMangoCream, "Table4 CakeCream"},
      {C::table4Brownies, "table4 Brownies"},
      {C::table4IceCream, "Table 4 IceCream"},
      {C::table5Rice1, "TABLE5_RICE12"},
      {C::table5IceCup, "TABLE5_ICE_CUP"},
      {C::table_C_Hot_Drink, "table_C_Hot_Drink"},
      {C::table_C_Fruit_Cake, "table_C_Fruit_Cake"},
  };
  // The comparison is by length and character, so case and blanks matter. EXPECT carries on after
  // a mismatch, so one run reports every row that differs.
  for (const Case& c : cases) EXPECT_EQ(c.field, c.expected);
}

// The wafer and wafer-cream prices are one saved value; every other pair of fields differs,
// including names that differ only in a blank or a letter.
TEST(GameConstantsKeys, TheOnlySharedKeyIsTheWaferPrice) {
  EXPECT_EQ(C::priceOfTable4_Wafer, C::priceOfTable4_WaferCream);
  // Equality alone would still hold if both fields changed together; this ties the shared key to
  // its saved text.
  EXPECT_EQ(C::priceOfTable4_Wafer, "priceOfTable4_WaferCream");
  // The registry's string starts with a blank, so trimming it would give a different key.
  EXPECT_NE(C::numberOFDeliveryOfCupCakes, "numberOFDeliveryOfCupCakesOfTheGame");
  EXPECT_NE(C::Table0BurgerBread, "Table0BurgerBread");
  // The two strings are "isTable3IceCreamClickedTutorialPlayed" and
  // "table3IceCreamClickedTutorialPlayed", so they differ only in the leading "is" and the capital
  // T. The field without "Cup" has the "is" form.
  EXPECT_NE(C::table3IceCreamClickedToturial, C::table3IceCreamCupClickedToturial);
}

// An event-map key is the main-map key with "EventTable" joined in after the leading name; the
// two never see each other's value.
TEST_F(GameConstantsTest, EventMapTwinsAreDistinctKeys) {
  const std::string main = std::string(C::levelNumber);
  // Both parts are turned into std::string first, because joining needs strings that own their
  // text.
  const std::string event = std::string(C::levelNumber) + std::string(C::events);
  EXPECT_EQ(event, "LevelNumberEventTable");
  // The order of the parts is fixed: leading name, event marker, sub-level part, then the number.
  // Moving the marker to the end would give another key and miss the saved value.
  EXPECT_EQ(event + std::string(C::subLevels) + "7", "LevelNumberEventTableSubLevelsOfResturent7");
  // With no sub-level part, the number follows the event marker directly.
  EXPECT_EQ(std::string(C::eventLettersGot) + std::string(C::events) + "3",
            "GotLetterOfEventLevelEventTable3");

  platform::prefs().setInt(main, 12);
  // Writing the main-map level must not make the event level exist.
  EXPECT_FALSE(platform::prefs().hasKey(event));
  platform::prefs().setInt(event, 4);
  // Storing 4 for the event map leaves the main map's 12 as it was.
  EXPECT_EQ(platform::prefs().getInt(main), 12);
  EXPECT_EQ(platform::prefs().getInt(event), 4);
}

// Each array is pinned by its size, and most also by one entry, often the last. An entry put in or
// taken out shifts the later ones, which matters to code that picks a text by its index. Texts are
// compared letter for letter, so an edit in the registry needs the same edit here.
TEST(GameConstantsTexts, ArraysHoldTheirEntriesInOrder) {
  EXPECT_EQ(C::sideTargetText.size(), 4u);
  // Entry 0 is blank, so the texts proper start at index 1 and the last of the four is at 3.
  EXPECT_EQ(C::sideTargetText[0], "");
  EXPECT_EQ(C::sideTargetText[3], "Don't DISPOSE any item!");
  EXPECT_EQ(C::secondChanceString.size(), 3u);
  EXPECT_EQ(C::secondChanceString[0], "You have made customer Arngry!");
  EXPECT_EQ(C::upgradeText.size(), 6u);
  EXPECT_EQ(C::upgradeText[5], "Click Buy Button");
  EXPECT_EQ(C::boostersTutorialTexts.size(), 6u);
  EXPECT_EQ(C::boostersTutorialTexts[5], "Auto Serve Booster Will serve your food automatically");
  EXPECT_EQ(C::TutorialTextEvent.size(), 2u);
  EXPECT_EQ(C::tutorialText0.size(), 12u);
  EXPECT_EQ(C::tutorialText0[11], "Tap on Chicken Plate");
  EXPECT_EQ(C::tutorialText.size(), 10u);
  EXPECT_EQ(C::tutorialText[5], "Tap On Cake");
  EXPECT_EQ(C::tutorialTextTable2.size(), 17u);
  EXPECT_EQ(C::tutorialTextTable2[3], "Tap on Mexcian Salad");
  EXPECT_EQ(C::tutorialTextTable3.size(), 25u);
  // An entry from the middle of the 25, so a shift among the earlier ones shows up here.
  EXPECT_EQ(C::tutorialTextTable3[16], "Tap on Ice-Cream Pan");
  EXPECT_EQ(C::tutorialTextTable4.size(), 22u);
  EXPECT_EQ(C::tutorialTextTable4[21], "Tap On Brownies Plate");
  EXPECT_EQ(C::tutorialLevel5Text.size(), 20u);
  EXPECT_EQ(C::tutorialLevel5Text[19], "Tap on Strawberries");
  EXPECT_EQ(C::pauseButtonBoostTutorialText2, "You can also select boosters from here");
}

TEST(GameConstantsNumbers, TutorialLevelsAreTheFirstLevelOfEachRestaurant) {
  // The steps between first levels are uneven (15, 20, 20, 40 and 40), so the numbers cannot be
  // worked out from one fixed restaurant size.
  const std::array<int, 6> expected = {1, 16, 36, 56, 96, 136};
  EXPECT_EQ(C::levelNumberForTutorial, expected);
  // Looks for an exact match, not a range: a level inside a restaurant counts only if it is the
  // first one there.
  auto isTutorialLevel = [](int level) {
    return std::find(C::levelNumberForTutorial.begin(), C::levelNumberForTutorial.end(), level) !=
           C::levelNumberForTutorial.end();
  };
  EXPECT_TRUE(isTutorialLevel(16));
  // Level 17 comes straight after the first level 16 and must not match.
  EXPECT_FALSE(isTutorialLevel(17));
  // 131 lies between the first levels 96 and 136 and is neither.
  EXPECT_FALSE(isTutorialLevel(131));
  EXPECT_EQ(C::normalAnimCustomer, 2);
  EXPECT_EQ(C::customerState, "Customer State");
}

// These values belong to the whole process and are read here without being reset. The test
// therefore holds only while nothing that runs earlier in the same program changes them; the other
// tests in this file do not.
TEST(GameConstantsRuntime, StartValues) {
  EXPECT_TRUE(C::sceneName.empty());
  EXPECT_FALSE(C::isEventActivated);
  EXPECT_FALSE(C::isPromoShown);
  EXPECT_EQ(C::checkForWatchVideo, "CheckForRewardedVideo");
  EXPECT_EQ(C::lifeFromGamePlay, 0);
  // Starts as true, unlike the flag checked next, so the two must not be given one common start
  // value.
  EXPECT_TRUE(C::EnableRedDotOnce);
  EXPECT_FALSE(C::EnableRedDotWhenAchNotCollect);
  EXPECT_EQ(C::currentFreeReward.rewardsNo, 0);
  EXPECT_TRUE(C::currentGoldenReward.amounts.empty());
  // Three name slots exist from the start, so an index from 0 to 2 is valid before a reward is
  // chosen.
  EXPECT_EQ(C::currentGoldenRewardImageName.size(), 3u);
  EXPECT_TRUE(C::currentFreeRewardImageName[2].empty());
}

TEST_F(GameConstantsTest, IntegerPropertiesReadTheirDefaultsAndStorePlainly) {
  // With nothing stored the two properties have different defaults, 2 and 0.
  EXPECT_EQ(C::DiscardModeTapNo(), 2);
  EXPECT_EQ(C::DownloadAllData(), 0);
  // The overload with an argument writes; the next call without one reads the number back.
  C::DiscardModeTapNo(5);
  C::DownloadAllData(1);
  // Each value is stored under the property's own name, with no prefix.
  EXPECT_EQ(store_.getInt("DiscardModeTapNo"), 5);
  EXPECT_EQ(store_.getInt("DownloadAllData"), 1);
  C::DiscardModeTapNo(0);
  // A stored 0 is returned as 0 and does not bring back the default 2, so the default depends on
  // the key being absent and not on the value.
  EXPECT_EQ(C::DiscardModeTapNo(), 0);
}

// A date that was never written reads as the local time of each read; once written it reads back
// the written text unchanged.
TEST_F(GameConstantsTest, DatePropertiesDefaultToNowUntilWritten) {
  // A reference to the clock the date properties read, so setting it here changes what they
  // return.
  auto& clock = platform::localClock();
  // Kept so that the clock can be put back at the end; it is shared with the tests that run later.
  const platform::LocalDateTime saved = clock.now();
  // The last argument is the offset from UTC in minutes: 60 appears as +01:00 in the expected
  // text.
  clock.set(platform::LocalDateTime::fromParts(2026, 3, 14, 9, 30, 0, 60));
  EXPECT_EQ(C::SetKeepPlayingDate(), clock.now().toRoundTrip());
  // Spells the format out, with seven decimals of a second and the offset. The check before it
  // would still pass if toRoundTrip() itself changed.
  EXPECT_EQ(C::SetKeepPlayingDate(), "2026-03-14T09:30:00.0000000+01:00");
  // Moves by seconds: 90 takes 09:30:00 to 09:31:30, and the unwritten property follows.
  clock.move(90);
  EXPECT_EQ(C::SetKeepPlayingDate(), "2026-03-14T09:31:30.0000000+01:00");
  EXPECT_EQ(C::CollectDailyRewardInRowDate(), clock.now().toRoundTrip());
  // The reads so far have stored nothing; had the first one saved its result, the date would have
  // stopped following the clock.
  EXPECT_FALSE(store_.hasKey("KeepPLayingAch"));

  // Uses offset +00:00 while the clock stands at +01:00, so a conversion to local time would show
  // in the text read back.
  C::SetKeepPlayingDate("2025-01-02T03:04:05.0000000+00:00");
  // Not a date at all, which shows that the setter stores text without parsing it.
  C::CollectDailyRewardInRowDate("yesterday");
  // An hour passes, and the written date must stay where it is.
  clock.move(3600);
  EXPECT_EQ(C::SetKeepPlayingDate(), "2025-01-02T03:04:05.0000000+00:00");
  EXPECT_EQ(store_.getString("KeepPLayingAch"), "2025-01-02T03:04:05.0000000+00:00");
  EXPECT_EQ(store_.getString("CollectDailyRewardInRow"), "yesterday");
  // An EXPECT failure above does not leave the test, so the clock is still put back. An ASSERT
  // placed earlier could skip this line.
  clock.set(saved);
}

// Every name of the served-dish table raises exactly one counter, under that counter's saved key.
TEST_F(GameConstantsTest, ServedDishRaisesItsOneCounter) {
  struct Case {
    // The dish name as passed to the tally, which is not always the counter key without "Serve".
    std::string_view name;
    std::string_view key;
  };
  // Names are singular where many keys are plural, as with "Pie" and "ServePies". "Burger" and
  // "Taco" go to "ServeDonuts" and "ServePattyBurger", the keys their counters are saved under.
  const Case cases[] = {
      {"Burger", "ServeDonuts"},
      {"Steak", "ServeSteak"},
      {"Taco", "ServePattyBurger"},
      {"HotDog", "ServeHotDog"},
      {"Crab", "ServeCrab"},
      {"Octopus", "ServeOctopus"},
      {"IceCream", "ServeIceCream"},
      {"CupCake", "ServeCupCakes"},
      {"Cake", "ServeCakes"},
      {"Brownies", "ServeBrownies"},
      {"Pastries", "ServePastries"},
      {"Rice", "ServeRice"},
      {"Takoyaki", "ServeTakoyaki"},
      {"Ice", "ServeIce"},
      {"Coconut", "ServeCoconut"},
      {"Custard", "ServeCustard"},
      {"Pie", "ServePies"},
      {"Donut", "ServeDonut"},
      {"Dango", "ServeDango"},
      {"Noodles", "ServeNoodles"},
      {"GreenTea", "ServeGreenTea"},
      {"Kebab", "ServeKebab"},
      {"RiceMeatBalls", "ServeRiceMeatBalls"},
      {"Detox", "ServeDetox"},
      {"Tapioca", "ServeTapioca"},
      {"Ribs", "ServeRibs"},
      {"BBQ", "ServeBBQ"},
      {"Beer", "ServeBeer"},
      {"Chicken", "ServeChicken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    store_.deleteAll();
    // Starting from 4 and not from nothing shows that the tally adds to the saved count: writing a
    // plain 1 would fail the check for 5.
    store_.setInt(c.key, 4);
    C::AddItemValueThatServe(c.name);
    const auto all = store_.snapshot();
    // Only the counter seeded above may exist; a name that raised a second counter would leave two
    // entries. Being an ASSERT, a failure here ends the test and the remaining rows are not run.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(store_.getInt(c.key), 5);
  }
}

// Two burgers and one donut must read 2 and 1; if both names led to one counter, each would read
// 3. The counts are read through the Challenges properties, so this also shows that the tally and
// the economy table agree on the keys.
TEST_F(GameConstantsTest, BurgerAndDonutAreDifferentCounters) {
  C::AddItemValueThatServe("Burger");
  C::AddItemValueThatServe("Burger");
  C::AddItemValueThatServe("Donut");
  EXPECT_EQ(GameEconomy::Challenges::ServeBurgers.get(), 2);
  EXPECT_EQ(GameEconomy::Challenges::ServeDonut.get(), 1);
}

TEST_F(GameConstantsTest, UnknownOrEmptyNamesCountNothing) {
  // Names must match exactly: lower case, a trailing blank and the plural "Pies" are all refused.
  // "Fish", "Dishes" and "Customers" have counters in Challenges, but this tally does not raise
  // them by name.
  for (std::string_view name : {"", "burger", "Burger ", "Fish", "Dishes", "Customers", "Pies"}) {
    C::AddItemValueThatServe(name);
  }
  // An ignored name must not even create a key holding 0.
  EXPECT_TRUE(store_.snapshot().empty());
}

}  // namespace
