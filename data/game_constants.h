/*
 * Holds the game's shared names, hint texts, fixed numbers and cross-scene values as static
 * members of one struct, so code in any scene reaches them without creating an object. The fixed
 * strings are views onto literals: a caller picks one, joins a number or another name to it where
 * the key needs that, and uses the finished text with the preference store. A small mutable group
 * carries data from one scene to the next, so the writing scene has to run before the reading one.
 * The accessor pairs at the end keep their state in the preference store instead, so their values
 * outlive a restart while the mutable members do not.
 */
#pragma once
// The registry every part of the game shares: the names of the saved values, the ingredient ids
// that recipes and order pictures are built from, the hint and dialog texts, a few fixed numbers
// and the handful of run-time values through which scenes pass information to each other.
//
// The strings are the save format and the picture names. They are written into the preference
// store and compared exactly as they stand here: misspelt words, odd capitals, the names of dishes
// an older menu served, and leading or trailing blanks all belong to them. Never "fix" one: a saved
// game would lose the value kept under the old spelling.
//
// Keys are often joined from several of these names, with no separator: a name followed by a
// number ("GotKeyOfLevel" + 12), or by other names ("LevelNumber" + "SubLevelsOfResturent" + 7).
// Event-map progress is kept under the main-map key with `events` ("EventTable") joined in after
// the leading name.
#include <array>
#include <string>
#include <string_view>
#include <vector>

// A ticket-pass cell as values: what a level copies of the map's next cell to reach.
struct TicketPassCell {
  // Works as the presence test for the whole cell. In a default-made cell this is 0 and both lists
  // are empty, so reading amounts[0] there would be out of range. Check this number before
  // touching the lists.
  int rewardsNo = 0;         // 0: no map visit has set it yet
  // Runs in parallel with `kinds`: entry i here is the quantity of the reward whose type is
  // kinds[i]. With amounts {100, 2} the valid indexes are 0 and 1, and kinds must have two entries
  // as well. The upper limit of three matches the three picture-name slots kept for each track
  // further down, so a fourth reward would have no slot for its picture.
  std::vector<int> amounts;  // one to three
  // Stored as plain integers, so this header does not need the RewardType declaration; code that
  // wants the enum has to convert back. Fill it together with `amounts`, because a loop that runs
  // over one list and indexes the other depends on equal lengths.
  std::vector<int> kinds;    // RewardType numbers, one per amount
};

// Every member is static, so the struct serves as a named scope and needs no instance. The
// constexpr views refer to string literals, which live as long as the program, so copying a view
// is cheap and it cannot dangle. To build a longer key, turn the first part into a std::string and
// append the rest, since two views cannot be added directly. The `static inline` members are
// single objects shared by every source file that includes this header; nothing here locks them,
// so use from several threads would need a lock outside.
struct GameConstants {
  // ---------------------------------------------------------------------------------------------
  // Save-key names.

  // Dates of tasks and reminders.
  static constexpr std::string_view keepPlayingAch = "KeepPLayingAch";
  // The same text is the key behind the CollectDailyRewardInRowDate accessors at the end of the
  // struct. Going to the preference store directly with this name bypasses the getter's fallback,
  // so a value that was never written would come back as the store's own default and not as the
  // current local time.
  static constexpr std::string_view CollectDailyRewardInRow = "CollectDailyRewardInRow";
  static constexpr std::string_view dailyRewardNotification = "Daily_Reward_Notification";

  // Map, booster, upgrade and rescue tutorial steps. Each is also the step id; "UseForSidetutprial"
  // is followed by the side-target number.
  static constexpr std::string_view sideTargetTutorial = "UseForSidetutprial";
  // Since one text serves as step id and as save key, changing it would alter both at once. The
  // cupcake and candy tutorials each have a second, separate entry further down
  // (`isCupCakeTutorialPlayed`, `isCandiesTutorialPlayed`). Writing one of the two leaves the
  // other as it was, so check which one a piece of code reads before using it as the mark for a
  // finished tutorial.
  static constexpr std::string_view cupCakeTurorial = "cupCakeTurorial";
  static constexpr std::string_view candiesTurorial = "candiesTurorial";
  // The upgrade tutorial is recorded step by step, with separate keys for the button, the stove,
  // the plate, the continue button and the dialogue button. One finished step therefore says
  // nothing about the others. `upgradeClickedToturial` below is yet another entry,
  // "isUpgradeClickedTutorialPlayed", and does not stand in for this one.
  static constexpr std::string_view upgradeBtnTurorial = "upgradeBtnTurorial";
  static constexpr std::string_view stoveUpgradeTutorial = "stoveUpgradeTutorial";
  static constexpr std::string_view plateUpgradeTutorial = "plateUpgradeTutorial";
  static constexpr std::string_view continueUpgradeTutorial = "continueUpgradeTutorial";
  static constexpr std::string_view upgradeDialogueBtnTutorial = "upgradeDialogueBtnTutorial";
  // The five booster steps exist twice, once for the map and once for the level, and the map text
  // is the level text with "ForMap" added. Because keys are compared whole, setting
  // "noBurnBoosterTutorialForMap" leaves "noBurnBoosterTutorial" unset. A search by leading text
  // would hit both, so match these names in full.
  static constexpr std::string_view noBurnBoosterTutorialForMap = "noBurnBoosterTutorialForMap";
  static constexpr std::string_view instantCookBoosterTutorialForMap =
      "instantCookBoosterTutorialForMap";
  static constexpr std::string_view doubleCoinBoosterTutorialForMap =
      "doubleCoinBoosterTutorialForMap";
  static constexpr std::string_view noAngryBoosterTutorialForMap = "noAngryBoosterTutorialForMap";
  static constexpr std::string_view autoServeBoosterTutorialForMap =
      "autoServeBoosterTutorialForMap";
  // This step and the play-button step after it have no twin without "ForMap", unlike the five
  // booster steps above. Cutting the suffix off to find a level-side key works for those five and
  // fails for these two.
  static constexpr std::string_view getFreeBoosterTutorialForMap = "getFreeBoosterTutorialForMap";
  static constexpr std::string_view playButtonTutorialForMap = "playButtonTutorialForMap";
  static constexpr std::string_view pauseButtonTutorial = "pauseButtonTutorial";
  // Differs from the key above by the word "Boost" alone, yet it is a separate step with its own
  // record. The two hint texts `pauseButtonBoostTutorialText1` and `pauseButtonBoostTutorialText2`
  // carry the same stem as this key and not that of the plain pause step.
  static constexpr std::string_view pauseButtonBoostTutorial = "pauseButtonBoostTutorial";
  static constexpr std::string_view noBurnBoosterTutorial = "noBurnBoosterTutorial";
  static constexpr std::string_view instantCookBoosterTutorial = "instantCookBoosterTutorial";
  static constexpr std::string_view doubleCoinBoosterTutorial = "doubleCoinBoosterTutorial";
  static constexpr std::string_view noAngryBoosterTutorial = "noAngryBoosterTutorial";
  static constexpr std::string_view autoServeBoosterTutorial = "autoServeBoosterTutorial";

  // Other tutorial steps of the map and the level. "RunTutorialForSideTarget_" is a prefix: the
  // side-target number follows it.
  static constexpr std::string_view upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";
  static constexpr std::string_view isCupCakeTutorialPlayed = "isCupCakeTutorialPlayed";
  static constexpr std::string_view isCandiesTutorialPlayed = "isCandiesTutorialPlayed";
  // The two event steps stand in the same order as the hints in `TutorialTextEvent`: entry 0 asks
  // for a tap on the status button, entry 1 for a tap on the claim. Keep the order the same on
  // both sides when adding a step.
  static constexpr std::string_view eventBtnClickTutorial = "eventBtnClickTutorial";
  static constexpr std::string_view eventClaimBtnTutorial = "eventClaimBtnTutorial";
  // Side target 2 (nothing may burn) gives "RunTutorialForSideTarget_2" here and
  // "UseForSidetutprial2" with `sideTargetTutorial`, so one target has two independent records.
  // The numbers that make sense are 1 to 3, since 0 stands for no side target.
  static constexpr std::string_view runtutorialForSideTarget = "RunTutorialForSideTarget_";

  // Boosters and power-ups owned.
  static constexpr std::string_view numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
  static constexpr std::string_view numberOfAutoServeCustomerBoosts =
      "TotalNumberOFAutoServeCustomerBoosts";
  static constexpr std::string_view numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
  // By elimination this is the count of the no-angry booster: the other four boosters have counts
  // that carry their own names. The selection key of that booster, "isAutoOnOfCustomer", speaks of
  // the customer in the same way.
  static constexpr std::string_view numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
  // The saved text says "InstantBoosts" without the word "Cook" that the field name has. The
  // related selection key is "isInstantCookingOn", so neither text can be made from the other by
  // swapping a prefix or an ending.
  static constexpr std::string_view numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
  static constexpr std::string_view numberOfExtraVailableCustomers =
      "NumberOfExtraVailableCustomers";
  // The text ends in "InSeconds" and the field name does not. It sits beside the customer count
  // above, whose text is alike up to the last word, so take care not to exchange the two when
  // reading or granting power-ups.
  static constexpr std::string_view numberOfExtraVailableTime =
      "NumberOfExtraVailableTimeInSeconds";
  static constexpr std::string_view numberOfSecondChance = "NumberOfSecondChanceAvailable";

  // Boosters selected for the next level (1 = selected).
  static constexpr std::string_view noAngryCustomer = "isAutoOnOfCustomer";
  // One booster is spread over several entries with no common stem. For the no-burn booster the
  // owned count is "TotalNumberOFNoBurnBoosts", the selection is "isAutoOnOfStove" and the first
  // use is "noBurnStoveBoostFirstUse". Code that handles boosters in general needs a table of
  // these constants; it cannot compute one key from another.
  static constexpr std::string_view noBurnStove = "isAutoOnOfStove";
  static constexpr std::string_view instantCooking = "isInstantCookingOn";
  // This is the saved choice for the next level. The flag `isDoublecoinUsed` near the end has a
  // similar name but is a compile-time constant, so writing this key has no effect on it.
  static constexpr std::string_view doubleCoins = "isDoubleCoinsOn";
  // Easily mixed up with `noAngryCustomer` above, whose text "isAutoOnOfCustomer" also contains
  // "Auto" and "Customer". That one selects the booster that keeps customers from getting angry;
  // this one selects automatic serving.
  static constexpr std::string_view autoServeCustomers = "autoServeCustomersOn";

  // First use of each booster.
  static constexpr std::string_view noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
  static constexpr std::string_view instantCookBoostFirstUse = "instantCookBoostFirstUse";
  static constexpr std::string_view noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
  // The leading "no" belongs to the text, although it does not negate anything: the value still
  // records the first use of the auto-serve booster. The no-burn and no-angry entries begin the
  // same way because of their booster names, so "no" at the start carries no meaning that code
  // could rely on.
  static constexpr std::string_view autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
  static constexpr std::string_view doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";

  // Balances. The delivery count key begins with a blank; saved games hold it that way.
  static constexpr std::string_view totalCoins = "TotalCoins";
  // The coin balance is saved as plain "TotalCoins", while gems, energy, cupcakes and candies end
  // in "OfTheGame". A helper that appends that ending for every currency would therefore look for
  // the coins under a key that holds nothing.
  static constexpr std::string_view totalGems = "TotalGemsOfTheGame";
  static constexpr std::string_view totalEnergy = "TotalEnergyOfTheGame";
  static constexpr std::string_view totalCupCakes = "TotalCupCakesOfTheGame";
  static constexpr std::string_view totalCandies = "TotalCandiesOfTheGame";
  // There are two delivery entries, this one and the count that follows. Apart from the leading
  // blank, the count's text is this text with "numberOFD" in place of the first "d", so compare
  // the whole string when tracing which of them is being read.
  static constexpr std::string_view deliveryOfCupCakes = "deliveryOfCupCakesOfTheGame";
  static constexpr std::string_view numberOFDeliveryOfCupCakes =
      " numberOFDeliveryOfCupCakesOfTheGame";

  // Sound and display.
  static constexpr std::string_view soundStatus = "SoundStatus";
  static constexpr std::string_view musicStatus = "MusicStatus";
  static constexpr std::string_view coinsAndGemsAnimationPlay = "ReadyCoinsAndGemsAnimationPlay";

  // Energy, cupcake maker and spin wheel timers.
  static constexpr std::string_view lifeRestoreStatus = "LifeRestoreStatus";
  static constexpr std::string_view energyTimeToStore = "SaveSecStatusForEnergy";
  // Three energy entries share this stem. This one ends in "ToStore", the next in "DorDifference",
  // and the third puts "is" in front and ends in "StoreForDifference". They are separate values,
  // and resetting the energy timer by one of them leaves the other two standing.
  static constexpr std::string_view energyTimeInMiliSecondsToStore =
      "energyTimeInMiliSecondsToStore";
  static constexpr std::string_view energyTimeInMiliSecondsForDifference =
      "energyTimeInMiliSecondsDorDifference";
  static constexpr std::string_view isEnergyTimeInMiliSecondsStoreForDifference =
      "isEnergyTimeInMiliSecondsStoreForDifference";
  // The text has "Save" where the field has "Saved", while the entry after it,
  // `differenceMinSavedForEnergy`, has "Saved" in both. Use the constant when looking for this
  // value in a dump of the preferences, as a search for the field name finds nothing.
  static constexpr std::string_view isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
  static constexpr std::string_view differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
  static constexpr std::string_view energyDownStatus = "EnergyDownStatus";
  static constexpr std::string_view firstTimeGiveAssets = "firstTimeGiveAssets";
  static constexpr std::string_view isTimerRunningForEnergy = "isTimerRunningForEnergy";
  static constexpr std::string_view energyStoreMinutes = "energyStoreMinutes";
  // The text is "EneryStore", without the "string" of the field name. The neighbouring
  // "energyStoreMinutes" is a different entry, so the two are not alternative spellings of one
  // value.
  static constexpr std::string_view energyStorestring = "EneryStore";
  // The cupcake maker and the spin wheel follow one pattern of three keys: "isTimerRunningFor"
  // plus the timer, then the timer plus "TimeInMiliSecondsToStore", then the timer plus
  // "TimeToStore". Energy departs from it in the third place, where the text is
  // "SaveSecStatusForEnergy". Code shared by the three timers should take the constants as
  // parameters and not assemble the texts.
  static constexpr std::string_view isTimerRunningForCupCakeMaker = "isTimerRunningForCupCakeMaker";
  static constexpr std::string_view cupCakeMakerTimeInMiliSecondsToStore =
      "cupCakeMakerTimeInMiliSecondsToStore";
  static constexpr std::string_view cupCakeMakerTimeToStore = "cupCakeMakerTimeToStore";
  static constexpr std::string_view isTimerRunningForSpinWheel = "isTimerRunningForSpinWheel";
  static constexpr std::string_view spinWheelTimeInMiliSecondsToStore =
      "spinWheelTimeInMiliSecondsToStore";
  static constexpr std::string_view spinWheelTimeToStore = "spinWheelTimeToStore";

  // Level progress and level selection. "LevelNumber" is used alone and as the first part of the
  // per-level job keys; "SubLevelsOfResturent", "GotKeyOfLevel", "First_Level_Status",
  // "Unlock_Item_Status" and "isThisGiftWithNmaeOpen" are only parts of longer keys.
  static constexpr std::string_view levelNumber = "LevelNumber";
  // Goes in the middle of a joined key. For level 7 of the main map the result is
  // "LevelNumberSubLevelsOfResturent7"; on the event map "EventTable" comes after the leading
  // name, which gives "LevelNumberEventTableSubLevelsOfResturent7". Swapping the order of the
  // parts produces a valid string that nobody has saved under.
  static constexpr std::string_view subLevels = "SubLevelsOfResturent";
  // The level number follows as plain decimal digits without padding, so level 7 gives
  // "GotKeyOfLevel7". With no separator, two numbers next to each other would be ambiguous: 1 then
  // 12 and 11 then 2 both read "112". When a new key needs two numbers, put a word between them.
  static constexpr std::string_view keyGot = "GotKeyOfLevel";
  static constexpr std::string_view keyValue = "KeyValueOfResturent";
  static constexpr std::string_view tutorialLevel1Status = "First_Level_Status";
  static constexpr std::string_view unlockItemsStatus = "Unlock_Item_Status";
  static constexpr std::string_view giftOpenStatus = "isThisGiftWithNmaeOpen";
  // Keeps the choice apart from the progress: this and the sub-level below say what was picked,
  // while "LevelNumber" and its joined forms hold how far the player has come. Writing the
  // selection must not be taken as advancing the level.
  static constexpr std::string_view selectedLevelNumber = "selectedLevelNumber";
  static constexpr std::string_view selectedSubLevelNumber = "selectedSubLevelNumber";
  static constexpr std::string_view selectedEventName = "SelectedEventName";
  // A saved scene name, and so is the next entry, "current_Scene_name_prefs"; the two are
  // independent. Neither is the run-time member `sceneName`, which tells the loading scene where
  // to go and is lost when the game closes.
  static constexpr std::string_view activeSceneName = "activeSceneName";
  static constexpr std::string_view current_Scene_name_prefs = "current_Scene_name_prefs";
  static constexpr std::string_view previousLevelPlayed = "previousLevelPlayed";
  static constexpr std::string_view shouldTargetScreenOn = "shouldTargetScreenOn";
  static constexpr std::string_view dialogueCounter = "DialogueCounter";

  // Event map. Event-map progress lives under the main-map key with "EventTable" joined in after
  // the leading key name ("LevelNumber" + "EventTable").
  static constexpr std::string_view events = "EventTable";
  static constexpr std::string_view eventLettersValue = "LetterValueOfEvents";
  // Differs from the main map's "GotKeyOfLevel" in more than the inserted "EventTable": the event
  // letters have their own leading name. Adding `events` to `keyGot` therefore does not lead to
  // this entry.
  static constexpr std::string_view eventLettersGot = "GotLetterOfEventLevel";
  // Holds a text and not 0 or 1. The value is "EVENT_IS_SELECTED" or "EVENT_IS_NOT_SELECTED",
  // available as `eventSelectedYes` and `eventSelectedNo`. Compare with those constants; reading
  // the entry as a number would not tell the two states apart.
  static constexpr std::string_view isEventSelected = "IS_EVENT_SELECTED";

  // Daily reward calendar.
  static constexpr std::string_view previousDay = "PreviousDay";
  static constexpr std::string_view claimDayIndex = "ClaimDayIndex";

  // Ticket pass. "Ticket Bar" is followed by a bar number.
  static constexpr std::string_view No_Of_Tickets = "No_Of_Tickets";
  // The blank between the two words is part of the text, but none is added before the number: bar
  // 2 is "Ticket Bar2". Writing "Ticket Bar 2" would create a new entry next to the old one.
  static constexpr std::string_view ticketbar = "Ticket Bar";
  static constexpr std::string_view no_Claim_Rewards = "ClaimedRewarads";

  // Downloaded content. "addressables_Data" is followed by a pack name.
  static constexpr std::string_view addressables_Data = "addressables_Data";
  // A complete key, unlike the line above, which needs a pack name behind it. The DownloadAllData
  // accessors at the end use a third entry, "DownloadAllData", so these three records of
  // downloaded content can disagree and each must be updated on its own.
  static constexpr std::string_view isSpriteDownloaded = "IsSpritesDownLoaded";

  // Achievement progress; each key is also the achievement's title.
  static constexpr std::string_view Nonstop_Cooking_Chef = "Nonstop Cooking Chef";
  // Because the title is also the key, rewording what the player sees would start the achievement
  // again from nothing. If another wording is wanted on screen, map this constant to a display
  // text and leave the string alone. Blanks and punctuation count too: the next entry includes its
  // exclamation mark.
  static constexpr std::string_view Out_of_Coins = "Out of Coins";
  static constexpr std::string_view Good_Day = "Good Day!";
  static constexpr std::string_view Being_Lazy = "Being Lazy";
  static constexpr std::string_view Customers_Satisfaction = "Customers Satisfaction";
  static constexpr std::string_view Bonus_Customer = "Bonus Customer";
  static constexpr std::string_view Food_on_Fire = "Food on Fire";
  // The text has an extra word that the field name lacks, and it joins its first two words with an
  // underscore. Turning underscores into blanks in the field name gives the right title for "Out
  // of Coins" but not for this one, so always go through the constant.
  static constexpr std::string_view Rewarded_Chef = "Rewarded_Tarnvelo Chef";
  static constexpr std::string_view Hot_Summer_Cold_Winter = "Hot Summer/Cold Winter";
  static constexpr std::string_view Famous_Restaurant_in_Town = "Famous Restaurant in Town";
  static constexpr std::string_view Popular_Restaurant = "Popular Restaurant";
  static constexpr std::string_view Delicious_Crabs = "Delicious Crabs";

  // Kitchen tutorial steps of restaurant 0.
  static constexpr std::string_view table0PattyToturial = "table0PattyToturial";
  // The order of these keys is not the order of the hints in `tutorialText0`. The patty key comes
  // first here, while "Tap on patty" is entry 2 there and entry 0 asks for the cold drink. A step
  // has to name its hint explicitly; one running index for both lists would show the wrong text.
  static constexpr std::string_view table0BurgerBreadToturial = "table0BurgerBreadToturial";
  static constexpr std::string_view table0PattyStoveToturial = "table0PattyStoveToturial";
  static constexpr std::string_view table0BurgerPlateToturial = "table0BurgerPlateToturial";
  static constexpr std::string_view table0TomatoSaladToturial = "table0TomatoSaladToturial";
  static constexpr std::string_view table0CheeseToturial = "table0CheeseToturial";
  static constexpr std::string_view table0SauceToturial = "table0SauceToturial";
  static constexpr std::string_view table0ChickenToturial = "table0ChickenToturial";
  static constexpr std::string_view table0ColdDrinkTutorial = "table0ColdDrinkTutorial";
  static constexpr std::string_view table0FriesTutorial = "table0FriesTutorial";
  // The fries and the chicken each have two steps, one for the food and one for its plate. In
  // `tutorialText0` the hints for these lie at 8 and 9 for the food and at 10 and 11 for the
  // containers, where the fries plate is called "Fries Box".
  static constexpr std::string_view table0FriesPlateTutorial = "table0FriesPlateTutorial";
  static constexpr std::string_view table0ChickenPlateTutorial = "table0ChickenPlateTutorial";

  // Kitchen tutorial steps of restaurant 1.
  static constexpr std::string_view table1RibsToturial = "table1RibsToturialPlayed";
  // The steak text has "Tutorial" where the ribs text one line up has "Toturial", although both
  // field names end alike. In this restaurant the saved text cannot be worked out from the field
  // name, and a typed copy of it would easily miss.
  static constexpr std::string_view table1SteakToturial = "table1SteakTutorialPlayed";
  static constexpr std::string_view table1RibsStoveToturial = "table1RibsStoveTutorialPlayed";
  // Covers the drink step and no more, though the text "isTable1TutorialPlayed" reads as if it
  // stood for the whole restaurant. Do not use it to decide whether the rest of the kitchen
  // tutorial of restaurant 1 is finished.
  static constexpr std::string_view table1DrinkToturial = "isTable1TutorialPlayed";
  // The two cake steps carry no restaurant number in their texts. They belong to restaurant 1; the
  // cake of restaurant 4 has its own set beginning with "table4". A reset that selects keys by
  // "table1" would pass over this entry and the one after it.
  static constexpr std::string_view cakeToturial = "isCakeClickTutorialPlayed";
  static constexpr std::string_view cakePlateToturial = "isCakePlateTutorialPlayed";
  static constexpr std::string_view table1SteakStoveToturial = "table1SteakStoveTutorialPlayed";
  static constexpr std::string_view table1RibsPlateToturial = "table1RibsPlateTutorialPlayed";
  static constexpr std::string_view table1SteakPlateToturial = "table1SteakPlateTutorialPlayed";
  static constexpr std::string_view table1RibCornToturial = "istable1RibCornTutorialPlayed";
  static constexpr std::string_view table1VegiOnionToturial = "table1VegiOnionToturial";
  static constexpr std::string_view table1SauceBrownToturial = "istable1SauceBrownTutorialPlayed";
  // Names a white sauce, while the upgrade keys, prices and ingredient ids of this restaurant
  // speak of a red and a brown one. Matching by colour works for the brown sauce and finds no
  // partner for this key.
  static constexpr std::string_view table1SauceWhiteToturial = "istable1SauceWhiteTutorialPlayed";

  // Kitchen tutorial steps of restaurant 2.
  static constexpr std::string_view table2TacoPlateClickTutorial = "table2TacoPlateClickTutorial";
  static constexpr std::string_view table2TacoFloorClickTutorial = "table2TacoFloorClickTutorial";
  // Taco, barbecue and vegetables each have three steps: the raw food, the cooked food and the
  // plate. Elote has two, with no cooked step. For the taco the raw step is the "Floor" one, so
  // its three texts are "table2TacoFloorClickTutorial", "table2CookedTacoClickTutorial" and
  // "table2TacoPlateClickTutorial".
  static constexpr std::string_view table2CookedTacoClickTutorial = "table2CookedTacoClickTutorial";
  static constexpr std::string_view table2MexicanSaladClickTutorial =
      "table2MexicanSaladClickTutorial";
  // In this restaurant's tutorial group each text equals its field name, which is not so for
  // restaurants 1, 3, 4 and 5. The upgrade, price and id names call this salad "RanhaVaggoSalad",
  // so a search for "Ranchveggie" misses them; by elimination the Mexican salad is their
  // "MixSalad".
  static constexpr std::string_view table2RanchveggieSaladClickTutorial =
      "table2RanchveggieSaladClickTutorial";
  static constexpr std::string_view table2GuacamoleClickTutorial = "table2GuacamoleClickTutorial";
  static constexpr std::string_view table2FrieBeansClickTutorial = "table2FrieBeansClickTutorial";
  static constexpr std::string_view table2ElotePlateClickTutorial = "table2ElotePlateClickTutorial";
  static constexpr std::string_view table2EloteClickTutorial = "table2EloteClickTutorial";
  static constexpr std::string_view table2BBQPlateClickTutorial = "table2BBQPlateClickTutorial";
  static constexpr std::string_view table2BBQClickTutorial = "table2BBQClickTutorial";
  static constexpr std::string_view table2CookedBBQClickTutorial = "table2CookedBBQClickTutorial";
  static constexpr std::string_view table2VegetablesPlateClickTutorial =
      "table2VegetablesPlateClickTutorial";
  static constexpr std::string_view table2VegetablesClickTutorial = "table2VegetablesClickTutorial";
  static constexpr std::string_view table2CookedVegetablesClickTutorial =
      "table2CookedVegetablesClickTutorial";
  static constexpr std::string_view table2OrangeJuiceClickTutorial =
      "table2OrangeJuiceClickTutorial";

  // Kitchen tutorial steps of restaurant 3.
  static constexpr std::string_view table3CrabClickToturial = "table3EmpanadaTutorialPlayed";
  // For the crab, read "Empanada" in the saved texts. Its steps, its upgrade level
  // "UPGRADE_TABLE_3_EMPANADA_", its plates, its stove count and its price
  // "priceOfTable3_Empanada_" all use that word. The ingredient id is the exception with
  // "TABLE3_CRAB", because ids follow a different set of names from the save keys.
  static constexpr std::string_view table3CrabStoveToturial = "table3EmpanadaStoveTutorialPlayed";
  static constexpr std::string_view table3CrabPlateToturial = "table3EmpanadaPlateTutorialPlayed";
  // The lemon sauce is saved as green and the garlic sauce, in the next entry, as red. The same
  // pairing holds for their upgrade levels ("GREEN_SAUCE", "RED_SAUCE") and prices ("GreenSauce",
  // "Red_Sauce"), so the colour is a usable guide for these two sauces.
  static constexpr std::string_view table3LemonSauceToturial =
      "isTable3EmpanadaGreenSauceTutorialPlayed";
  static constexpr std::string_view table3GarlicSauceToturial =
      "isTable3EmpanadaRedSauceTutorialPlayed";
  static constexpr std::string_view table3DrinkToturial = "isTable3DrinkTutorialPlayed";
  static constexpr std::string_view table3OctopusClickToturial = "table3SteamerClickTutorialPlayed";
  // The potato step is saved as "Chicken" and the octopus salad step, further down, as "Corn". In
  // the price keys the words are the other way round: there the salad is "priceOfTable3_Chicken_"
  // and the potato "priceOfTable3_Corn_". Pair tutorial steps with prices by field, since pairing
  // them by the food in the text would swap the two.
  static constexpr std::string_view table3PotatoClickToturial = "table3ChickenClickTutorialPlayed";
  static constexpr std::string_view table3OctopusStoveClickToturial =
      "table3SoopClickTutorialPlayed";
  // Reads "CookedSoop", which looks like the cooked octopus, yet this is the lemon step. The
  // octopus on the stove is the entry above, "table3SoopClickTutorialPlayed".
  static constexpr std::string_view table3LemonClickToturial =
      "table3CookedSoopClickTutorialPlayed";
  static constexpr std::string_view table3OctopusPlateClickToturial =
      "table3SoopBowlClickTutorialPlayed";
  static constexpr std::string_view table3SaladOctopusClickToturial =
      "table3CornClickTutorialPlayed";
  static constexpr std::string_view table3IceCreamClickedToturial =
      "isTable3IceCreamClickedTutorialPlayed";
  // The cup step and the ice cream step above it differ in their texts by the leading "is" alone:
  // "table3IceCreamClickedTutorialPlayed" here, "isTable3IceCreamClickedTutorialPlayed" there,
  // with the "t" in capitals. They are two steps and must be set separately.
  static constexpr std::string_view table3IceCreamCupClickedToturial =
      "table3IceCreamClickedTutorialPlayed";
  // For the ice cream toppings the saved words map the same way throughout: biscuit is "Pista",
  // cream is "Mango" and cherry is "Strawberry". The upgrade keys ("PISTA", "MANGO", "STRAWBERRY")
  // and the price keys follow the same three pairs.
  static constexpr std::string_view table3IceCreamBiscuitClickedToturial =
      "isTable3IceCreamPistaClickedTutorialPlayed";
  static constexpr std::string_view table3IceCreamCreamClickedToturial =
      "isTable3IceCreamMangoClickedTutorialPlayed";
  static constexpr std::string_view table3IceCreamCheeryClickedToturial =
      "isTable3IceCreamStrawberryClickedTutorialPlayed";
  static constexpr std::string_view table3SkewerClickedToturial =
      "isTable3BhattiClickedTutorialPlayed";
  static constexpr std::string_view table3SkewerPlateClickedToturial =
      "table3PieCupClickedTutorialPlayed";
  // The skewer steps are saved under pie words: tomato as "PieCream", onion as "PieMango",
  // cucumber as "PieStrawberry". The ice cream toppings above use "Mango" and "Strawberry" as
  // well, without "Pie", so that syllable is what keeps the onion apart from the cream and the
  // cucumber from the cherry.
  static constexpr std::string_view table3SkewerTomatosClickedToturial =
      "isTable3PieCreamClickedTutorialPlayed";
  static constexpr std::string_view table3OnionClickedToturial =
      "isTable3PieMangoClickedTutorialPlayed";
  static constexpr std::string_view table3CucumberClickedToturial =
      "isTable3PieStrawberryClickedTutorialPlayed";

  // Kitchen tutorial steps of restaurant 4.
  static constexpr std::string_view table4IceCreamTutorial = "isTable4CofeeTutorialPlayed";
  // "Cookies" in this text means the brownies. The cookie topping of the wafer is a different
  // step, saved below as "table4DONUTCoconutClickTutorialPlayed".
  static constexpr std::string_view table4BrowniesTutorial = "isTable4CookiesTutorialPlayed";
  static constexpr std::string_view table4PestriesClickedToturial =
      "isTable4PestriesClickedTutorialPlayed";
  static constexpr std::string_view table4WaferPlateToturial = "table4DonutPlateToturial";
  // In the tutorial keys the wafer is "DONUT", while in most of its upgrade keys it is "CupCake"
  // and in its price keys mainly "Wafer". No single search word collects what is saved for the
  // wafer; go by the field names.
  static constexpr std::string_view table4WaferClickToturial = "table4DONUTClickTutorialPlayed";
  static constexpr std::string_view table4WaferStoveToturial = "table4DONUTStoveTutorialPlayed";
  static constexpr std::string_view table4WaferChocklateClickToturial =
      "table4DONUTCHOCKLATEClickTutorialPlayed";
  static constexpr std::string_view table4WaferMangoClickToturial =
      "table4DONUTMangoClickTutorialPlayed";
  static constexpr std::string_view table4WaferStraberyClickToturial =
      "table4DONUTStraberyClickTutorialPlayed";
  static constexpr std::string_view table4WaferCookiesClickToturial =
      "table4DONUTCoconutClickTutorialPlayed";
  static constexpr std::string_view table4DonutSparkleClickToturial =
      "table4DONUTSparkleClickTutorialPlayed";
  static constexpr std::string_view table4DonutRedSparkleClickToturial =
      "table4DONUTRedSparkleClickTutorialPlayed";
  // Capitals vary inside this cake group: "table4CAKEClickTutorialPlayed" here,
  // "table4CakePlateToturial" in the next line. Texts that differ in case are different keys, so a
  // copy typed with even capitals would be read as never played.
  static constexpr std::string_view table4CakeClickToturial = "table4CAKEClickTutorialPlayed";
  static constexpr std::string_view table4CakePlateToturial = "table4CakePlateToturial";
  static constexpr std::string_view table4CakeStoveToturial = "table4CakeStoveTotorial";
  static constexpr std::string_view table4CakeChocolaetClickToturial =
      "table4CAKEChocolateClickTutorialPlayed";
  static constexpr std::string_view table4CakeMangoClickToturial =
      "table4CAKEMangoClickTutorialPlayed";
  // There is a step for the strawberry cream and, two entries on, one for the strawberry itself.
  // The texts differ in "StraberryCream" against "Strabery" and in the capitals of the cake.
  // Upgrades, prices and ids keep the same split between cream and fruit.
  static constexpr std::string_view table4CakeStraberryCreamClickToturial =
      "table4CakeStraberryCreamClickToturialPlayed";
  static constexpr std::string_view table4CakeBerriesClickToturial =
      "table4CAKEBerriesClickTutorialPlayed";
  static constexpr std::string_view table4CakeStraberyClickToturial =
      "table4CAKEStraberyClickTutorialPlayed";
  static constexpr std::string_view table4CakePineAppleClickToturial =
      "table4CAKEPineAppleClickTutorialPlayed";

  // Kitchen tutorial steps of restaurant 5.
  static constexpr std::string_view table5RiceClickToturial = "table5RiceClickTutorialPlayed";
  static constexpr std::string_view table5RiceStoveClickToturial =
      "table5RiceStoveClickTutorialPlayed";
  static constexpr std::string_view table5CrabsClickToturial = "table5CrabsClickTutorialPlayed";
  static constexpr std::string_view table5MusselsClickToturial = "table5MusselsClickTutorialPlayed";
  static constexpr std::string_view table5ShrimpsClickToturial = "table5ShrimpsClickTutorialPlayed";
  // What the fields call sushi is "RiceAdon" in the texts: this maker, the upgrade
  // "UPGRADE_TABLE_5_RICEADON_", the price "priceOfTable5RiceAdon" and the id "TABLE5_RICEADON".
  // The placement step after it already has the saved word in its field name.
  static constexpr std::string_view table5SushiMakerClickToturial =
      "table5RiceAdonMakerClickTutorialPlayed";
  static constexpr std::string_view table5RiceAdonPlaceClickToturial =
      "table5RiceAdonPlaceClickTutorialPlayed";
  static constexpr std::string_view table5LemonMakerClickToturial =
      "table5LemonMakerClickTutorialPlayed";
  static constexpr std::string_view table5LemonPlacementClickToturial =
      "table5LemonPlaceMEntClickTutorialPlayed";
  static constexpr std::string_view table5ChilliClickToturial = "table5ChillieClickTutorialPlayed";
  static constexpr std::string_view table5RicePlateClickToturial =
      "table5RicePlateClickTutorialPlayed";
  // The cutlet fish steps belong to the dish that the player sees as chicken. The link shows in
  // the upgrade group, where `upgradeTable5Chicken` is "UPGRADE_TABLE_5_CUTTLEFISH_" and the
  // chicken stove is saved as a cuttlefish stove. The hints to go with it are "Tap on Chicken" and
  // "Tap on Fried Chicken", entries 3 and 4 of `tutorialLevel5Text`.
  static constexpr std::string_view table5CulterFishClickToturial =
      "table5CulterFishClickTutorialPlayed";
  static constexpr std::string_view table5CulterFishStoveClickToturial =
      "table5CulterFishStoveClickTutorialPlayed";
  static constexpr std::string_view table5RedSauceClickToturial =
      "table5RedSauceClickTutorialPlayed";
  static constexpr std::string_view table5whiteSauceClickToturial =
      "table5WhiteSauceClickTutorialPlayed";
  static constexpr std::string_view table5CulterFishPlateClickToturial =
      "table5CulterFishPlateClickTutorialPlayed";
  static constexpr std::string_view table5IceBlockClickToturial =
      "table5IceBlockClickTutorialPlayed";
  static constexpr std::string_view table5IceBowlClickToturial =
      "table5IceBlowlClickTutorialPlayed";
  static constexpr std::string_view table5RedFlavorClickToturial =
      "table5RedFlavorClickTutorialPlayed";
  static constexpr std::string_view table5PurpleFlavorClickToturial =
      "table5PurpleFlavorClickTutorialPlayed";
  static constexpr std::string_view table5BananaFlavorClickToturial =
      "table5BananaFlavorClickTutorialPlayed";
  static constexpr std::string_view table5BerriesFlavorClickToturial =
      "table5BerriesFlavorClickTutorialPlayed";
  static constexpr std::string_view table5StrawberriesFlavorClickToturial =
      "table5StrawberriesFlavorClickTutorialPlayed";
  // The cutter and the coconut are two steps, and the hints list them at entries 7 and 8 of
  // `tutorialLevel5Text`. This text spells the nut "Coconut" although the field does not, so
  // search for the text when following saved data.
  static constexpr std::string_view table5CocoutCutterClickToturial =
      "table5CoconutCutterClickTutorialPlayed";
  static constexpr std::string_view table5CoconutClickToturial = "table5CoconutClickTutorialPlayed";

  // Kitchen tutorial steps of the summer restaurant.
  static constexpr std::string_view table_C_TurkeyPlateClickTutorial =
      "table_C_TurkeyPlateClickTutorial";
  static constexpr std::string_view table_C_ClickOnSoup = "table_C_ClickOnSoup";

  // Stove tutorial burn skip: a stove's object name + "PlayTutorial", and "Onceplayedtutorial" +
  // stove name + level number.
  static constexpr std::string_view playtutorial = "PlayTutorial";
  // Three parts run together here without a separator, so the stove's object name should not end
  // in a digit that could be taken for the level. A stove "Stove1" on level 2 and a stove "Stove"
  // on level 12 would both give "OnceplayedtutorialStove12" and share one record.
  static constexpr std::string_view Onceplayedtutorial = "Onceplayedtutorial";

  // Upgrade levels and unlock counts of restaurant 0.
  static constexpr std::string_view upgradeTable0PattyBurger = "UPGRADE_TABLE_0_NEW_PATTY_BURGER";
  static constexpr std::string_view upgradeTable0TomatoSalad = "UPGRADE_TABLE_0_NEW_TOMATO_SALAD";
  static constexpr std::string_view upgradeTable0BurgerBread = "UPGRADE_TABLE_0_NEW_BURGER_BREAD";
  // Some keys of this group end in an underscore, like this one, and others do not, like the
  // tomato salad above. The underscore is part of the finished key and does not announce a number
  // to follow. Removing it for the sake of uniformity would lose the saved level.
  static constexpr std::string_view upgradeTable0Cheese = "UPGRADE_TABLE_0_NEW_CHEESE_";
  static constexpr std::string_view upgradeTable0Chicken = "UPGRADE_TABLE_0_NEW_CHICKEN_";
  static constexpr std::string_view upgradeTable0Sauce = "UPGRADE_TABLE_0_NEW_SAUCE_";
  // UPGRADE keys hold how far an item has been improved, UNLOCK keys how many stoves or plates are
  // open. The two numbers answer different questions even for one dish: the patty has its level
  // under `upgradeTable0PattyBurger` and its open stoves here.
  static constexpr std::string_view unlockTable0PattyStoves = "UNLOCK_TABLE_0_NEW_PATTY_STOVE_";
  static constexpr std::string_view unlockTable0BurgerPlate = "UNLOCK_TABLE_0_NEW_BURGER_PLATE_";
  static constexpr std::string_view upgradeTable0ColdDrinkMachine =
      "UPGRADE_TABLE_0_COLD_DRINK_MACHINE_";
  // Fries have a key for the machine and a key for the product, this one and
  // "UPGRADE_TABLE_0_FRIES_NEW". Improving one is recorded apart from the other, just as the
  // machine's time and the portion's price have separate keys below.
  static constexpr std::string_view upgradeTable0FriesMaker = "UPGRADE_TABLE_0_FRIES_MAKER";
  static constexpr std::string_view upgradeTable0FriesNew = "UPGRADE_TABLE_0_FRIES_NEW";

  // Upgrade levels and unlock counts of restaurant 1.
  static constexpr std::string_view upgradeTable1Steak = "UPGRADE_TABLE_1_STEAK_";
  static constexpr std::string_view upgradeTable1Ribs = "UPGRADE_TABLE_1_Rib_";
  static constexpr std::string_view unlockTable1SteakStoves = "UNLOCK_TABLE_1_PATTY_STOVE_";
  static constexpr std::string_view unlockTable1RibsStoves = "UNLOCK_TABLE_1_RIBS_STOVE_";
  // The corn, the lettuce salad and the fries of restaurant 1 have no table number in their
  // upgrade texts. Filtering by "TABLE_1" catches the rest of this group and leaves these three
  // out, so list them by name when copying or clearing the restaurant's progress.
  static constexpr std::string_view upgradeTable1RibsCorn = "UPGRADE_TABLE_RIBS_CORN_";
  static constexpr std::string_view upgradeTable1SaladSteak = "UPGRADE_TABLE_SALAD_LETTUCE_";
  static constexpr std::string_view upgradeTable1SauceRed = "UPGRADE_TABLE_1_SAUCE_RED_";
  static constexpr std::string_view upgradeTable1SauceBrown = "UPGRADE_TABLE_1_SAUCE_BROWN_";
  static constexpr std::string_view upgradeTable1JuicerMachine = "UPGRADE_TABLE_1_JUICER_MACHINE_";
  // A maker's product can have a coins upgrade of its own, found by putting `coinsUpgraded` in
  // front of the maker's key. For the cake maker that gives
  // "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_". The repeated "UPGRADED_UPGRADE" is correct, as
  // the maker's key is taken over whole.
  static constexpr std::string_view upgradeTable1CakeMaker = "UPGRADE_TABLE_1_CAKE_MAKER_";
  static constexpr std::string_view unlockTable1SteakPlates = "UNLOCK_TABLE_1_STEAK_PLATES_";
  static constexpr std::string_view unlockTable1RibsPlates = "UNLOCK_TABLE_1_RIBS_PLATES_";
  static constexpr std::string_view upgradeTable1Fries = "UPGRADE_TABLE_FRIES_";

  // Upgrade levels and unlock counts of restaurant 2.
  static constexpr std::string_view upgradeTable2Taco = "upgradeTable2Taco";
  static constexpr std::string_view unlockTable2TacoStove = "unlockTable2TacoStove";
  static constexpr std::string_view unlockTable2BBQStove = "unlockTable2BBQStove";
  static constexpr std::string_view unlockTable2TacoPlates = "unlockTable2TacoPlates";
  static constexpr std::string_view unlockTable2BBQPlates = "unlockTable2BBQPlates";
  // Vegetables have plates, an upgrade level and a price of their own, but this group has no stove
  // count for them, and the times further down cover the taco and the barbecue without a separate
  // vegetables entry. Do not expect the full set of keys for each dish.
  static constexpr std::string_view unlockTable2VegetablesPlates = "unlockTable2VegetablesPlates";
  static constexpr std::string_view upgradeTable2MixSalad = "upgradeTable2MixSalad";
  static constexpr std::string_view upgradeTable2RanhaVaggoSalad = "upgradeTable2RanhaVaggoSalad";
  static constexpr std::string_view upgradeTable2Guacamole = "upgradeTable2Guacamole";
  static constexpr std::string_view upgradeTable2FriedBeans = "upgradeTable2FriedBeans";
  static constexpr std::string_view upgradeTable2Elote = "upgradeTable2Elote";
  static constexpr std::string_view upgradeTable2BBQ = "upgradeTable2BBQ";
  static constexpr std::string_view upgradeTable2_OrangeJuiceMaker =
      "upgradeTable2_OrangeJuiceMaker";
  static constexpr std::string_view upgradeTable2_EloteMaker = "upgradeTable2_EloteMaker";
  static constexpr std::string_view upgradeTable2_OrangeJuiceGlass =
      "upgradeTable2_OrangeJuiceGlass";
  static constexpr std::string_view upgradeTable2BBQ_VegetablesUpgrades =
      "upgradeTable2BBQ_VegetablesUpgrades";

  // Upgrade levels and unlock counts of restaurant 3.
  static constexpr std::string_view upgradeTable3_SkewerTomato =
      "UPGRADE_TABLE_3_FRIDCHICKEN_ADON2_";
  // The onion is add-on 1 and the tomato, one entry up, is add-on 2, so the order of the fields is
  // not the order of the numbers. The price keys agree: `priceOfTable3_FriedChicken_Adon1` is the
  // onion's and `priceOfTable3_FridChicken_Adon2` the tomato's. Going by position would exchange
  // the two upgrades.
  static constexpr std::string_view upgradeTable3_SkewerOnion =
      "UPGRADE_TABLE_3_FRIDCHICKEN_ADON1_";
  static constexpr std::string_view upgradeTable3_SkewerCucumber =
      "UPGRADE_TABLE_3_PIE_STRAWBERRY_";
  static constexpr std::string_view upgradeTable3_OctopusPotato = "UPGRADE_Table3_Octopus_Potato_";
  // "TOMATO" in this text means the lemon of the octopus dish. The tomato of the skewer is
  // "UPGRADE_TABLE_3_FRIDCHICKEN_ADON2_". The price keys repeat this, with the octopus lemon saved
  // as "priceOfTable3_Tomato_".
  static constexpr std::string_view UpgradeTable3_OctopusLemon = "UPGRADE_TABLE_3_TOMATO_";
  // The salad of the octopus dish is saved as a cuttlefish add-on. It has nothing to do with
  // "UPGRADE_TABLE_5_CUTTLEFISH_", which belongs to restaurant 5; the table number is what tells
  // them apart.
  static constexpr std::string_view UpgradeTable3_OctopusSalad =
      "UPGRADE_TABLE_3_CUTTLEFISH_ADON1_";
  static constexpr std::string_view upgradeTable3Juicer = "UPGRADE_TABLE_3_JUICER_MACHINE_";
  static constexpr std::string_view upgradeTable3IceCreamMaker = "UPGRADE_TABLE_3_ICE_CREAM_MAKER_";
  static constexpr std::string_view unlockTable3CrabPlates = "UNLOCK_TABLE_3_EMPANADA_PLATES_";
  static constexpr std::string_view unlockTable3OctopusStoves = "UNLOCK_TABLE_3_SOUP_STOVE_";
  // The octopus is "SOUP" in its upgrade, stove and plate keys. Its price is held by the field
  // `priceOfTable3_Cuttle_Fish`, recognisable by the text "priceOfTable3_Soup_", and its two times
  // are the soup stove entries. Following the word "Soup" brings these together where the field
  // names do not.
  static constexpr std::string_view UpgradeTable3_Octopus_ = "UPGRADE_TABLE_3_SOUP_";
  static constexpr std::string_view unlockTable3OctopusPlates = "UNLOCK_TABLE_3_SOUP_PLATES_";
  static constexpr std::string_view unlockTable3SkewerPlates = "UNLOCK_TABLE_3_Skewer_PLATES_";
  static constexpr std::string_view UpgradeTable3_Crab = "UPGRADE_TABLE_3_EMPANADA_";
  static constexpr std::string_view unlockTable3CrabStove = "UNLOCK_TABLE_3_EMPANADA_FRYER_";
  static constexpr std::string_view upgradeTable3ChickenSteamer =
      "UPGRADE_TABLE_3_CHICKEN_STEAMER_";
  static constexpr std::string_view UpgradeTable3_LemonSauce = "UPGRADE_TABLE_3_GREEN_SAUCE_";
  static constexpr std::string_view UpgradeTable3_GarlicSauce = "UPGRADE_TABLE_3_RED_SAUCE_";
  // The skewer's level is saved as a pie maker's. Its time follows suit under the field
  // `timerOfTable3_FridChicken`, whose text is "timerOfTable3_Pie_CupMaker_", and the price text
  // is "priceOfTable3_Pie_". Three different field words therefore lead to one dish.
  static constexpr std::string_view upgradeTable3_Skewer = "UPGRADE_TABLE_3_PIE_MAKER_";
  static constexpr std::string_view upgradeTable3_IceCreamBiscuits = "UPGRADE_TABLE_3_PISTA_";
  static constexpr std::string_view upgradeTable3_IceCreamCram = "UPGRADE_TABLE_3_MANGO_";
  static constexpr std::string_view upgradeTable3_IceCreamBerry = "UPGRADE_TABLE_3_STRAWBERRY_";

  // Upgrade levels and unlock counts of restaurant 4.
  static constexpr std::string_view upgradeTable4Cake = "upgradeTable4Cake";
  static constexpr std::string_view unlockTable4CakeStove = "unlockTable4CakeStove";
  static constexpr std::string_view unlockTable4WaferStove = "unlockTable4CupCakeStove";
  static constexpr std::string_view unlockTable4CakePlates = "unlockTable4CakePlates";
  static constexpr std::string_view unlockTable4WaferPlates = "unlockTable4CupCakePlates";
  static constexpr std::string_view upgradeTable4CakeMangoCream = "upgradeTable4CakeMangoCream";
  static constexpr std::string_view upgradeTable4CakeBerries = "upgradeTable4CakeBerries";
  // Most wafer upgrades keep "CupCake" in the text, as this one does, but the cherries and the
  // wafer cream are saved with "Wafer". Replacing one word by the other across the group would
  // miss those two, whichever way it is done.
  static constexpr std::string_view upgradeTable4WaferCookies = "upgradeTable4CupCakeCookies";
  static constexpr std::string_view upgradeTable4CakePineApple = "upgradeTable4CakePineApple";
  static constexpr std::string_view upgradeTable4WaferCherries = "upgradeTable4WaferCherries";
  static constexpr std::string_view upgradeTable4WaferChoculateCream =
      "upgradeTable4CupCakeChoculate";
  static constexpr std::string_view upgradeTable4CakeChoculateCream =
      "upgradeTable4CakeChoculateCream";
  static constexpr std::string_view upgradeTable4WaferStrawberry = "upgradeTable4CupCakeStrawberry";
  static constexpr std::string_view upgradeTable4CakeStrawberry = "upgradeTable4CakeStrawberry";
  static constexpr std::string_view upgradeTable4CakeStrawberryCream =
      "upgradeTable4CakeStrawberryCream";
  static constexpr std::string_view upgradeTable4WaferMango = "upgradeTable4CupCakeMango";
  static constexpr std::string_view upgradeTable4Wafer = "upgradeTable4CupCake";
  static constexpr std::string_view upgradeTable4_IceCreamMaker = "upgradeTable4_IceCreamMaker";
  static constexpr std::string_view upgradeTable4Pestries = "upgradeTable4Pestries";
  // Has an underscore before "Cream" that the cake's cream keys lack. It is a separate level from
  // the wafer's own, "upgradeTable4CupCake", although the two share one price entry further down.
  static constexpr std::string_view upgradeTable4Wafer_Cream = "upgradeTable4Wafer_Cream";
  static constexpr std::string_view upgradeTable4BrowniesOven = "upgradeTable4BrowniesOven";

  // Upgrade levels and unlock counts of restaurant 5.
  static constexpr std::string_view upgradeTable5Rice1 = "UPGRADE_TABLE_5_RICE1";
  static constexpr std::string_view upgradeTable5Crabs = "UPGRADE_TABLE_5_CRABS_";
  static constexpr std::string_view upgradeTable5Mussels = "UPGRADE_TABLE_5_MUSSELS_";
  static constexpr std::string_view upgradeTable5Shrimps = "UPGRADE_TABLE_5_SHIRIMPS_";
  static constexpr std::string_view unlockTable5Rice1Stove = "UNLOCK_TABLE_5_RICE_STOVE_";
  // The chicken stove count sits under a cuttlefish name with an underscore inside, "CUTTLE_FISH",
  // while the upgrade level below writes "CUTTLEFISH" as one word. Plates and stoves use the split
  // form and the level the joined form, so searching for one of them finds part of the dish.
  static constexpr std::string_view unlockTable5ChickenStove = "UNLOCK_TABLE_5_CUTTLE_FISH_STOVE_";
  static constexpr std::string_view upgradeTable5Chilli = "UPGRADE_TABLE_5_CHILLI_";
  static constexpr std::string_view upgradeTable5Lemon = "UPGRADE_TABLE_5_LEMON_";
  static constexpr std::string_view upgradeTable5SushiAdon = "UPGRADE_TABLE_5_RICEADON_";
  static constexpr std::string_view upgradeTable5Chicken = "UPGRADE_TABLE_5_CUTTLEFISH_";
  static constexpr std::string_view unlockTable5CuttleFishPlates =
      "UNLOCK_TABLE_5_CUTTLE_FISH_PLATES_";
  static constexpr std::string_view unlockTable5RicePlates = "UNLOCK_TABLE_5_RICE_PLATES_";
  static constexpr std::string_view unlockTable5IceCup = "UNLOCK_TABLE_5_ICE_CUP_";
  static constexpr std::string_view upgradeTable5RedSauce = "UPGRADE_TABLE_5_RED_SAUCE_";
  static constexpr std::string_view upgradeTable5WhiteSauce = "UPGRADE_TABLE_5_WHITE_SAUCE_";
  static constexpr std::string_view upgradeTable5RedFlavour = "UPGRADE_TABLE_5_Red_Flavour_";
  static constexpr std::string_view upgradeTable5PurpleFlavour = "UPGRADE_TABLE_5_Purple_Flavour_";
  static constexpr std::string_view upgradeTable5Banana = "UPGRADE_TABLE_5_Banana_";
  static constexpr std::string_view upgradeTable5Berries = "UPGRADE_TABLE_5_Berries_";
  static constexpr std::string_view upgradeTable5Strabery = "UPGRADE_TABLE_5_Strabery_";
  static constexpr std::string_view upgradeTable5Ice = "UPGRADE_TABLE_5_Ice_";
  // Making the ice and the ice itself are upgraded separately: "UPGRADE_TABLE_5_Ice_Maker_" here
  // and "UPGRADE_TABLE_5_Ice_" above. The shorter text is the beginning of the longer, so a lookup
  // by leading text instead of by the whole key would pick up both.
  static constexpr std::string_view upgradeTable5IceMaker = "UPGRADE_TABLE_5_Ice_Maker_";
  static constexpr std::string_view upgradeTable5RiceMaker = "UPGRADE_TABLE_5_Rice_Maker_";
  static constexpr std::string_view upgradeTable5LemonMaker = "UPGRADE_TABLE_5_Lemon_Maker_";
  static constexpr std::string_view upgradeTable5CoconutMaker = "UPGRADE_TABLE_5_Coconut_Maker_";

  // Upgrade levels and unlock counts of the summer restaurant.
  static constexpr std::string_view unlockTable_C_Turkey_Stove = "unlockTable_C_Turkey_Stove";
  static constexpr std::string_view unlockTable_C_Turkey_Plate = "unlockTable_C_Turkey_Plate";
  static constexpr std::string_view upgradeTable_C_Broccoli = "upgradeTable_C_Broccoli";
  static constexpr std::string_view upgradeTable_C_Berries = "upgradeTable_C_Berries";
  static constexpr std::string_view upgradeTable_C_Potatoes = "upgradeTable_C_Potatoes";
  static constexpr std::string_view upgradeTable_SS_IceCream = "upgradeTable_SS_IceCream";
  static constexpr std::string_view upgradeTable_C_Soup = "upgradeTable_C_Soup";
  static constexpr std::string_view upgradeTable_C_Soup_Maker = "upgradeTable_C_Soup_Maker";
  // The hot drink loses "Hot" in the saved upgrade texts, both for the maker and for the drink in
  // the next line. Its price key and its ingredient id keep the word, so "HotDrink" finds the
  // price and not the two levels.
  static constexpr std::string_view upgradeTable_C_HotDrink_Maker = "upgradeTable_C_Drink_Maker";
  static constexpr std::string_view upgradeTable_C_HotDrink = "upgradeTable_C_Drink";
  static constexpr std::string_view upgradeTable_C_FruitCakeMaker = "upgradeTable_C_FruitCakeMaker";
  static constexpr std::string_view upgradeTable_C_FruitCake = "upgradeTable_C_FruitCake";

  // Coins upgrade of a maker's product: joined before the maker's upgrade key.
  static constexpr std::string_view coinsUpgraded = "COINS_UPGRADED_";

  // Values stored under isEventSelected (values, not keys).
  static constexpr std::string_view eventSelectedYes = "EVENT_IS_SELECTED";
  static constexpr std::string_view eventSelectedNo = "EVENT_IS_NOT_SELECTED";

  // ---------------------------------------------------------------------------------------------
  // Save keys of the per-item prices (coins) and cooking, burning and making times (seconds).

  // Prices and times of restaurant 0 (burgers).
  static constexpr std::string_view priceOfTable0PattyBurger = "Price_Of_TABLE_0_PATTY_BURGER_";
  static constexpr std::string_view priceOfTable0BurgerBread = "Price_Of_TABLE_0_BURGER_BREAD_";
  static constexpr std::string_view priceOfTable0NewCheese = "Price_Of_TABLE_0_NEW_CHEESE_";
  static constexpr std::string_view priceOfTable0Chicken = "Price_Of_TABLE_0_NEW_CHICKEN_";
  static constexpr std::string_view priceOfTable0TomatoSalad = "Price_Of_TABLE_0_TOMATO_SALAD_";
  static constexpr std::string_view priceOfTable0Sauce = "Price_Of_TABLE_0_SAUCE";
  static constexpr std::string_view priceOfTable0NewCoffee = "Price_Of_TABLE_0_NEW_COFFEE_";
  static constexpr std::string_view priceOfTable0ColdDrink = "Price_Of_TABLE_0_NEW_COLD_DRINK_";
  static constexpr std::string_view priceOfTable0Fries = "Price_Of_TABLE_0_FRIES";
  // A stove has two times, one until the food is cooked and one for burning, and each is saved by
  // itself. Changing one does not move the other. The drink machine and the fries maker have a
  // single time and no burning entry, which shows who needs a pair when a new appliance is added.
  static constexpr std::string_view timerOfTable0NewCookingPattyStove =
      "TIMER_OF_TABLE_0_NEW_COOKING_PATTY_STOVE_";
  static constexpr std::string_view timerOfTable0NewBurningPattyStove =
      "TIMER_OF_TABLE_0_NEW_BURNING_PATTY_STOVE_";
  static constexpr std::string_view timerOfTable0ColdDrinkMachine =
      "Timer_Of_TABLE_0_COLD_DRINK_MACHINE_";
  static constexpr std::string_view timerOfTable0FriesMaker = "Timer_Of_TABLE_0_FRIES_MAKER";

  // Prices and times of restaurant 1 (steak and ribs).
  static constexpr std::string_view priceOfTable1Steak = "priceOfTable1Steak_";
  static constexpr std::string_view priceOfTable1Ribs = "priceOfTable1Ribs_";
  static constexpr std::string_view priceOfTable1_Ribs_Corn = "priceOfTable1_Ribs_Corn_";
  static constexpr std::string_view priceOfTable1_Salad_Lettuce = "priceOfTable1_Salad_Lettuce_";
  static constexpr std::string_view priceOfTable1_Sauce_Red = "priceOfTable1_Sauce_Red_";
  static constexpr std::string_view priceOfTable1_Sauce_Brown = "priceOfTable1_Sauce_Brown_";
  static constexpr std::string_view priceOfTable1Juice = "priceOfTable1Juice_";
  static constexpr std::string_view priceOfTable1Cake = "priceOfTable1Cake_";
  static constexpr std::string_view priceOfTable1_Fries = "priceOfTable1_Fries_";
  static constexpr std::string_view timerOfTable1CookingPattyStove =
      "timerOfTable1CookingPattyStove_";
  static constexpr std::string_view timerOfTable1BurningPattyStove =
      "timerOfTable1BurningPattyStove_";
  static constexpr std::string_view timerOfTable1CookingRibsStove =
      "timerOfTable1CookingRibsStove_";
  // The burning half of the ribs stove's pair. The field says fish, but the text
  // "timerOfTable1BurningRibsStove_" matches the cooking entry just above it. Pass these two
  // together when setting up the ribs stoves; the steak uses the two "PattyStove" entries.
  static constexpr std::string_view timerOfTable1BurningFishStove =
      "timerOfTable1BurningRibsStove_";
  static constexpr std::string_view timerOfTable1JuicerMachine = "timerOfTable1JuicerMachine_";
  static constexpr std::string_view timerOfTable1CakeMaker = "timerOfTable1CakeMaker_";

  // Prices and times of restaurant 5 (rice plates, cuttlefish, ice cups, coconut).
  static constexpr std::string_view priceOfTable5Rice1 = "priceOfTable5Rice1";
  static constexpr std::string_view priceOfTable5Crabs = "priceOfTable5Crabs";
  static constexpr std::string_view priceOfTable5Mussels = "priceOfTable5Mussles";
  static constexpr std::string_view priceOfTable5Shrimps = "priceOfTable5Shrimps";
  static constexpr std::string_view priceOfTable5Chilli = "priceOfTable5Chilli";
  static constexpr std::string_view priceOfTable5Lemon = "priceOfTable5Lemon";
  static constexpr std::string_view priceOfTable5RiceAdon = "priceOfTable5RiceAdon";
  // The text contains "Cooking", although this is a price in coins. The cooking time is
  // "timerOfTable5CookingCuttleFish" further down. When sorting saved values into prices and
  // times, go by the start of the text and not by that word.
  static constexpr std::string_view priceOfTable5CuttleFish = "priceOfTable5CookingCuttleFish";
  static constexpr std::string_view priceOfTable5RedSauce = "priceOfTable5RedSauce";
  static constexpr std::string_view priceOfTable5WhiteSauce = "priceOfTable5WhiteSauce";
  static constexpr std::string_view priceOfTable5RedFlavour = "priceOfTable5RedFlavour";
  static constexpr std::string_view priceOfTable5PurpleFlavour = "priceOfTable5PurpleFlavour";
  static constexpr std::string_view priceOfTable5Banana = "priceOfTable5Banana";
  static constexpr std::string_view priceOfTable5Berries = "priceOfTable5Berries";
  static constexpr std::string_view priceOfTable5Strabery = "priceOfTable5Strabery";
  static constexpr std::string_view priceOfTable5Coconut = "priceOfTable5Coconut";
  static constexpr std::string_view priceOfTable5Ice = "priceOfTable5Ice";
  static constexpr std::string_view timerOfTable5CookingRice1 = "timerOfTable5CookingRice1";
  static constexpr std::string_view timerOfTable5BurningRice1 = "timerOfTable5BurningRice1";
  static constexpr std::string_view timerOfTable5CookingCuttleFish =
      "timerOfTable5CookingCuttleFish";
  static constexpr std::string_view timerOfTable5BurningCuttleFish =
      "timerOfTable5BurningCuttleFish";
  // The field has an underscore after the number and the text has none:
  // "timerOfTable5Rice_Maker_". The three makers after it are alike. The ending underscore is
  // present in all four, while the cooking and burning times above have none.
  static constexpr std::string_view timerOfTable5_Rice_Maker = "timerOfTable5Rice_Maker_";
  static constexpr std::string_view timerOfTable5_Coconut_Maker = "timerOfTable5Coconut_Maker_";
  static constexpr std::string_view timerOfTable5_Ice_Maker = "timerOfTable5Ice_Maker_";
  static constexpr std::string_view timerOfTable5_Lemon_Maker = "timerOfTable5Lemon_Maker_";

  // Prices and times of the event table (read with different defaults by two owners).
  static constexpr std::string_view priceOfEventTableMuffin = "Price_Of_EVENT_TABLE_NEW_MUFFIN_";
  // Two owners supply their own default, so as long as nothing is saved under such a key, each
  // sees its own number for the same item. Once a value has been written, both read that value.
  // Anyone changing a default has to look at both owners, and a test that saves a value first will
  // not notice the difference.
  static constexpr std::string_view priceOfEventTablePatty = "Price_Of_EVENT_TABLE_NEW_PATTY_";
  static constexpr std::string_view priceOfEventTableCheese = "Price_Of_EVENT_TABLE_NEW_CHEESE_";
  static constexpr std::string_view priceOfEventTableOmelette =
      "Price_Of_EVENT_TABLE_NEW_OMELETTE_";
  static constexpr std::string_view priceOfEventTableHotCake = "Price_Of_EVENT_TABLE_HOT_CAKE_";
  static constexpr std::string_view priceOfEventTableCoffee = "Price_Of_EVENT_TABLE_NEW_COFFEE_";
  static constexpr std::string_view timerOfEventTableCookingMuffinStove =
      "TIMER_OF_EVENT_TABLE_COOKING_MUFFIN_STOVE_";
  // The burning text contains "NEW_" and the cooking text above it does not, so changing "COOKING"
  // to "BURNING" in the one does not give the other.
  static constexpr std::string_view timerOfEventTableBurningMuffinStove =
      "TIMER_OF_EVENT_TABLE_NEW_BURNING_MUFFIN_STOVE_";
  static constexpr std::string_view timerOfEventTableCoffeeMachine =
      "Timer_Of_EVENT_TABLE_NEW_COFFEE_MACHINE_";

  // Prices and times of restaurant 2 (Mexican).
  static constexpr std::string_view priceOfTable2MixSalad = "priceOfTable2MixSalad";
  static constexpr std::string_view priceOfTable2RanhaVaggoSalad = "priceOfTable2RanhaVaggoSalad";
  // Two prices in this group, guacamole and fried beans, begin with "priceof" in small letters and
  // the rest with "priceOf". As keys are compared with their case, a prefix built in code would
  // find one set and miss the other.
  static constexpr std::string_view priceofTable2Guacamole = "priceofTable2Guacamole";
  static constexpr std::string_view priceofTable2FriedBeans = "priceofTable2FriedBeans";
  static constexpr std::string_view priceOfTable2Taco = "priceOfTable2Taco";
  static constexpr std::string_view priceOfTable2Elote = "priceOfTable2Elote";
  static constexpr std::string_view priceOfTable2BBQ = "priceOfTable2BBQ";
  static constexpr std::string_view priceOfTable2_OrangeJuice = "priceOfTable2_OrangeJuice";
  static constexpr std::string_view priceOfTable2BBQ_Vegetables = "priceOfTable2BBQ_Vegetables";
  static constexpr std::string_view burningTimeOfTable2Taco = "burningTimeOfTable2Taco";
  static constexpr std::string_view cookingtimerOfTable2Taco = "cookingtimerOfTable2Taco";
  static constexpr std::string_view burningTimeOfTable2BBQ = "burningTimeOfTable2BBQ";
  static constexpr std::string_view cookingtimerOfTable2BBQ = "cookingtimerOfTable2BBQ";
  static constexpr std::string_view timerOfTable2OrangeJuiceMaker = "timerOfTable2OrangeJuiceMaker";
  static constexpr std::string_view timerOfTable2EloteMaker = "timerOfTable2EloteMaker";

  // Prices and times of restaurant 3 (seafood). The strings still name an older menu.
  static constexpr std::string_view priceOfTable3_Octopus_Salad = "priceOfTable3_Chicken_";
  static constexpr std::string_view priceOfTable3_Pie = "priceOfTable3_Pie_";
  // The potato's price. See the swap with the tutorial keys: "Corn" is the potato here and the
  // salad there, and "Chicken" is the salad here and the potato there.
  static constexpr std::string_view priceOfTable3_OctopusPotato = "priceOfTable3_Corn_";
  static constexpr std::string_view priceOfTable3_FridChicken_Adon2 = "priceOfTable3_Cream_";
  static constexpr std::string_view priceOfTable3_FriedChicken_Adon1 =
      "priceOfTable3_FridChicken_Adon1_";
  static constexpr std::string_view priceOfTable3_FridChicken_Adon3 =
      "priceOfTable3_PieStrawberry_";
  static constexpr std::string_view priceOfTable3_Octopus_Lemon = "priceOfTable3_Tomato_";
  static constexpr std::string_view priceOfTable3Juice = "priceOfTable3Juice_";
  static constexpr std::string_view priceOfTable3IceCream = "priceOfTable3IceCream_";
  // The garlic sauce of the crab, second of its two add-ons; the next line is the lemon sauce,
  // first of the two. The red and green in the texts confirm which is which, as in the upgrade
  // keys.
  static constexpr std::string_view priceOfTable3_CrabAdOn_2 = "priceOfTable3_Red_Sauce_";
  static constexpr std::string_view priceOfTable3Crab_Adon1 = "priceOfTable3GreenSauce_";
  static constexpr std::string_view priceOfTable3_IceCream_Adon1 = "priceOfTable3Pista_";
  static constexpr std::string_view priceOfTable3IceCream_Adon2 = "priceOfTable3Mango_";
  static constexpr std::string_view priceOfTable3IceCream_Adon3 = "priceOfTable3Strawberry_";
  static constexpr std::string_view priceOfTable3_Crab = "priceOfTable3_Empanada_";
  static constexpr std::string_view priceOfTable3_Cuttle_Fish = "priceOfTable3_Soup_";
  static constexpr std::string_view timerOfTable3_FridChicken = "timerOfTable3_Pie_CupMaker_";
  static constexpr std::string_view timerOfTable3CrabStove = "timerOfTable3EmpanadaFryer_";
  // Has its own upgrade key, "UPGRADE_TABLE_3_CHICKEN_STEAMER_", and no burning partner in this
  // group. The crab and the octopus each have a cooking and a burning time, although the crab's
  // cooking entry is named just `timerOfTable3CrabStove`.
  static constexpr std::string_view timerOfTable3ChickenSteamer = "timerOfTable3ChickenSteamer_";
  static constexpr std::string_view timerOfTable3_Juicer = "timerOfTable3Juicer_";
  static constexpr std::string_view timerOfTable3_IceCream = "timerOfTable3IceCream_";
  static constexpr std::string_view timerOfTable3CookingOctopusStove =
      "timerOfTable3CookingSoupStove_";
  static constexpr std::string_view timerOfTable3BurningCrab = "timerOfTable3BurningEmpanadaFryer_";
  static constexpr std::string_view timerOfTable3BurningOctopusStove =
      "timerOfTable3BurningSoupStove_";

  // Prices and times of restaurant 4 (bakery). The wafer and the wafer cream share one key,
  // and so one saved price.
  static constexpr std::string_view priceOfTable4CakeMangoCream = "priceOfTable4CakeMangoCream";
  static constexpr std::string_view priceOfTable4CakeBerries = "priceOfTable4CakeBerries";
  static constexpr std::string_view priceOfTable4_WaferCookies = "priceOfTable4_WaferCookies";
  static constexpr std::string_view priceofTable4Apple = "priceofTable4Apple";
  static constexpr std::string_view priceofTable4WaferCherries = "priceofTable4WaferCherries";
  static constexpr std::string_view priceofTable4WaferChoculate = "priceofTable4WaferChoculate";
  static constexpr std::string_view priceofTable4CakeChoculate = "priceofTable4CakeChoculate";
  static constexpr std::string_view priceofTable4WaferStrawberry = "priceofTable4WaferStrawberry";
  static constexpr std::string_view priceofTable4CakeStraberries = "priceofTable4CakeStraberries";
  // The wafer's mango price, despite the cupcake in its name; the other wafer prices in this group
  // say "Wafer". Mango cream for the cake is a different entry, "priceOfTable4CakeMangoCream".
  static constexpr std::string_view priceofTable4CupcakeMango = "priceofTable4CupcakeMango";
  static constexpr std::string_view priceOfTable4Cake = "priceOfTable4Cake";
  static constexpr std::string_view priceOfTable4Brownies = "priceOfTable4Brownies";
  static constexpr std::string_view priceOfTable4Pastries = "priceOfTable4Pastries";
  static constexpr std::string_view priceOfTable4_Wafer = "priceOfTable4_WaferCream";
  static constexpr std::string_view priceOfTable4_Icecream = "priceOfTable4_Icecream";
  static constexpr std::string_view priceOfTable4_CakeStraberryCream =
      "priceOfTable4_CakeStraberryCream";
  static constexpr std::string_view priceOfTable4_WaferCream = "priceOfTable4_WaferCream";
  static constexpr std::string_view burningTimeOfTable4Cake = "burningTimeOfTable4Cake";
  static constexpr std::string_view burningTimeOfTable4Wafer = "burningTimeOfTable4Wafer";
  static constexpr std::string_view cookingtimerOfTable4Cake = "cookingtimerOfTable4Cake";
  static constexpr std::string_view cookingtimerOfTable4Wafer = "cookingtimerOfTable4Wafer";
  static constexpr std::string_view timerOfTable4IceCreamMaker = "timerOfTable4IceCreamMaker";
  // The brownies' making time speaks of a maker and the upgrade level of an oven
  // ("upgradeTable4BrowniesOven"). Like the ice cream maker, it has one time, whereas the cake and
  // the wafer have a cooking and a burning time each.
  static constexpr std::string_view timerOfTable4browniesMaker = "timerOfTable4browniesMaker";

  // Prices and times of the table C slots (the summer restaurant).
  static constexpr std::string_view priceOfTable_C_Turkey = "priceOfTable_C_Turkey";
  static constexpr std::string_view priceOfTable_C_Broccoli = "priceOfTable_C_Broccoli";
  static constexpr std::string_view priceOfTable_C_Berries = "priceOfTable_C_Berries";
  static constexpr std::string_view priceOfTable_C_Potatoes = "priceOfTable_C_Potatoes";
  static constexpr std::string_view priceOfTable_C_HotDrink = "priceOfTable_C_HotDrink";
  static constexpr std::string_view priceOfTable_C_Soup = "priceOfTable_C_Soup";
  // The fruit cake's price is saved under "ChristmasCake", while its maker, its upgrade and its
  // making time all say "FruitCake". A price that seems to be absent from the saved data is found
  // under this text.
  static constexpr std::string_view priceOfTable_C_FruitCake = "priceOfTable_C_ChristmasCake";
  static constexpr std::string_view cookingtimeofTable_C_Turkey = "cookingtimeofTable_C_Turkey";
  static constexpr std::string_view burningtimeofTable_C_Turkey = "burningtimeofTable_C_Turkey";
  static constexpr std::string_view makingtimeofTable_C_Soup = "makingtimeofTable_C_Soup";
  static constexpr std::string_view makingtimeofTable_C_Hotdrink = "makingtimeofTable_C_Hotdrink";
  static constexpr std::string_view makingtimeofTable_C_FruitCake = "makingtimeofTable_C_FruitCake";

  // ---------------------------------------------------------------------------------------------
  // Ingredient ids. Each names one ingredient, dish component, plate or drink; the kitchen items
  // carry them as their item names, recipes list them and order pictures are named after them.
  // Four of restaurant 0's ids begin and end with a blank, and several ids differ from their field
  // names (the lettuce is "TABLE1_CUCUMBER", the wafer "table4CupCake"): the strings count.

  // Ingredient ids of restaurant 0.
  static constexpr std::string_view Table0PattyBurger = "Table0PattyBurger";
  // Two ids stand for the bread of the burger: the bottom half here and the bread in the next
  // line. A recipe that lists one is not satisfied by the other, and this one has no blanks around
  // it.
  static constexpr std::string_view Table0BurgerBottom = "Table0BurgerBottom";
  static constexpr std::string_view Table0BurgerBread = " Table0BurgerBread ";
  static constexpr std::string_view Table0TomatoSalad = " Table0TomatoSalad ";
  static constexpr std::string_view Table0NewCheese = " Table0NewCheese ";
  static constexpr std::string_view Table0Sauce = " Table0Sauce ";
  static constexpr std::string_view Table0BurgerPlate = "Table0BurgerPlate";
  static constexpr std::string_view Table0coldDrink = "Table0coldDrink";
  static constexpr std::string_view Table0Fries = "Table0Fries";
  // Written without surrounding blanks, unlike bread, tomato salad, cheese and sauce. The sauce id
  // is 13 characters long, 11 letters and digits with a blank on either side, so trimming ids
  // before comparing them would break the match for those four and leave this one working.
  static constexpr std::string_view Table0Chicken = "Table0Chicken";

  // Ingredient ids of restaurant 1.
  static constexpr std::string_view table1SteakPlate = "TABLE1_STEAK_PLATE";
  static constexpr std::string_view table1RibsPlate = "TABLE1_RIBS_PLATE";
  static constexpr std::string_view table1Steak = "TABLE1_STEAK";
  static constexpr std::string_view table1Ribs = "TABLE1_RIBS";
  static constexpr std::string_view table1Onion = "TABLE1_CUCUMBER";
  static constexpr std::string_view table1RibsCorn = "TABLE1_RIBS_CORN";
  static constexpr std::string_view table1RedSauce = "TABLE1_RED_SAUCE";
  static constexpr std::string_view table1BrownSauce = "TABLE1_BROWN_SAUCE";
  static constexpr std::string_view table1Juice = "TABLE1_JUICE";
  static constexpr std::string_view table1Cake = "TABLE1_CAKE";

  // Ingredient ids of restaurant 2.
  static constexpr std::string_view table2Taco = "Table2 Taco";
  // A plate has an id of its own because it is an item in the kitchen like the food on it. Watch
  // the blanks: this is "Table2 TacoPlates" with one, the barbecue plate is "Table2 BBQ Plates"
  // with two, and the orange juice has one even between "Table" and the number.
  static constexpr std::string_view table2TacoPlates = "Table2 TacoPlates";
  static constexpr std::string_view table2MixSalad = "Table2 MixSalad";
  static constexpr std::string_view table2RanhaVaggoSalad = "Table2 RanhaVaggoSalad";
  static constexpr std::string_view table2Guacamole = "Table2 Guacamole";
  static constexpr std::string_view table2FriedBeans = "Table2 FriedBeans";
  static constexpr std::string_view table2Elote = "Table2 Elote";
  static constexpr std::string_view table2BBQPlate = "Table2 BBQ Plates";
  static constexpr std::string_view table2BBQ = "Table2 BBQ";
  static constexpr std::string_view table2Vegetables = "Table2 Vegetables";
  static constexpr std::string_view table2OrangeJuice = "Table 2 OrangeJuice";

  // Ingredient ids of restaurant 3.
  static constexpr std::string_view table3Juice = "TABLE3_JUICE";
  static constexpr std::string_view table3Octopus = "Table3_Octopus";
  // The ids of restaurant 3 use three ways of writing the table: "Table3_" for the octopus,
  // "TABLE3_" for juice and crab, and "table3" for the others. Code that wants to know an item's
  // restaurant from its id would have to ignore case; a plain comparison of the first letters sees
  // three groups.
  static constexpr std::string_view table3Crab = "TABLE3_CRAB";
  static constexpr std::string_view table3LemonSauce = "table3LemonSauce";
  static constexpr std::string_view table3Crab_GarlicSauce = "table3Crab_GarlicSauce";
  static constexpr std::string_view table3Octopus_Salad = "table3Octopus_Salad";
  static constexpr std::string_view table3Octopus_Potato = "table3Octopus_Potato";
  static constexpr std::string_view table3Octopus_Lemon = "table3Octopus_Lemon";
  static constexpr std::string_view table3Skewer = "table3Skewer";
  static constexpr std::string_view table3skewerPlate = "table3skewerPlate";
  static constexpr std::string_view table3IceCream = "table3IceCream";
  static constexpr std::string_view table3IceCream_Biscuits = "table3IceCream_Biscuits";
  static constexpr std::string_view table3IceCream_Cream = "table3IceCream_Cream";
  static constexpr std::string_view table3IceCream_Cheery = "table3IceCream_Cheery";
  static constexpr std::string_view table3OctopusPlate = "table3OctopusPlate";
  static constexpr std::string_view table3CrabPlate = "table3CrabPlate";
  static constexpr std::string_view table3SkewerTomato = "table3SkewerTomato";
  static constexpr std::string_view table3SkewerOnion = "table3SkewerOnion";
  static constexpr std::string_view table3SkewerCucumber = "table3SkewerCucumber";

  // Ingredient ids of restaurant 4.
  static constexpr std::string_view table4Cake = "Table4 Cake";
  static constexpr std::string_view table4WaferPlate = "Table4 CupCakePlates";
  static constexpr std::string_view table4CakePlates = "Table4 CakePlates";
  static constexpr std::string_view table4CakeMangoCream = "Table4 CakeCream";
  static constexpr std::string_view table4CakeBerries = "Table4 CakeBerries";
  static constexpr std::string_view table4WaferCookies = "table4WaferCookies";
  // The pineapple's id says "Apple", and so do its price key and the hint "Tap On Apple", while
  // its upgrade and tutorial keys say "PineApple". All of them concern the same cake topping, so
  // there is no separate apple to look for.
  static constexpr std::string_view table4CakePineApple = "Table4 Apple";
  static constexpr std::string_view table4WaferCherry = "Table4 CupCakeCherry";
  static constexpr std::string_view table4CakeChoculateCream = "Table4 CakeChoculate";
  // The chocolate cream of the wafer, with "CupCake" in field and text alike. The cake's chocolate
  // cream is the entry above; the two ids are alike after that word, so a recipe for one dish must
  // not borrow the id of the other.
  static constexpr std::string_view table4CupCakeChoculateCream = "Table4 CupCakeChoculate";
  static constexpr std::string_view table4WaferMango = "Table4 WaferMango";
  static constexpr std::string_view table4WaferStrawberry = "table4WaferStrawberry";
  static constexpr std::string_view table4CakeStrawberry = "Table4 CakeStrawberry";
  static constexpr std::string_view table4Brownies = "table4 Brownies";
  static constexpr std::string_view table4Wafer = "table4CupCake";
  static constexpr std::string_view table4Pestries = "table4Pestries";
  static constexpr std::string_view table4IceCream = "Table 4 IceCream";
  static constexpr std::string_view table4WaferCream = "table4WaferCream";
  static constexpr std::string_view table4CakeStraberreyCream = "table4CakeStraberreyCream";

  // Ingredient ids of restaurant 5.
  static constexpr std::string_view table5Rice1 = "TABLE5_RICE12";
  static constexpr std::string_view table5Crabs = "TABLE5_CRABS";
  static constexpr std::string_view table5Mussels = "TABLE5_MUSSELS";
  static constexpr std::string_view table5Shrimps = "TABLE5_SHRIMPS";
  static constexpr std::string_view table5Chilli = "TABLE5_CHILLI";
  static constexpr std::string_view table5Lemon = "TABLE5_LEMON";
  static constexpr std::string_view table5SushiAdon = "TABLE5_RICEADON";
  // This id and the plate's in the next line begin with the same text, "TABLE5_CUTTLEFISH", and
  // the plate adds "_PLATE". A test for whether one contains the other would take a plate for the
  // fish; compare for equality.
  static constexpr std::string_view table5cuttleFish = "TABLE5_CUTTLEFISH";
  static constexpr std::string_view table5CuttleFishPlate = "TABLE5_CUTTLEFISH_PLATE";
  static constexpr std::string_view table5RicePlate = "TABLE5_RICE_PLATE";
  static constexpr std::string_view table5RedSauce = "TABLE5_RED_SAUCE";
  static constexpr std::string_view table5WhiteSauce = "TABLE5_WHITE_SAUCE";
  static constexpr std::string_view table5RedFlavour = "TABLE5_RED_FLAVOUR";
  static constexpr std::string_view table5PurpleFlavour = "TABLE5_PURPLE_FLAVOUR";
  static constexpr std::string_view table5Banana = "TABLE5_BANANA";
  static constexpr std::string_view table5Berries = "TABLE5_BERRIES";
  static constexpr std::string_view table5Strabery = "TABLE5_STRABERY";
  static constexpr std::string_view table5Coconut = "TABLE5_COCONUT";
  static constexpr std::string_view table5Ice = "TABLE5_ICE";
  static constexpr std::string_view table5IceCup = "TABLE5_ICE_CUP";

  // Ingredient ids of table C (the summer restaurant).
  static constexpr std::string_view table_C_Turkey = "table_C_Turkey";
  static constexpr std::string_view table_C_Turkey_Plate = "table_C_Turkey_Plate";
  static constexpr std::string_view table_C_Broccoli = "table_C_Broccoli";
  static constexpr std::string_view table_C_Berries = "table_C_Berries";
  static constexpr std::string_view table_C_Potatoes = "table_C_Potatoes";
  static constexpr std::string_view table_C_Soup = "table_C_Soup";
  static constexpr std::string_view table_C_Hot_Drink = "table_C_Hot_Drink";
  // The three slush flavours are ids of their own, so an order for one is not met by another. The
  // price group of table C above has a hot drink entry and none with the word slush, so a slush
  // price cannot be found by joining this id to the price prefix.
  static constexpr std::string_view table_C_Slush_BlueBerry = "table_C_Slush_BlueBerry";
  static constexpr std::string_view table_C_Slush_Orange = "table_C_Slush_Orange";
  static constexpr std::string_view table_C_Slush_Strawberry = "table_C_Slush_Strawberry";
  static constexpr std::string_view table_C_Fruit_Cake = "table_C_Fruit_Cake";

  // ---------------------------------------------------------------------------------------------
  // Hint and dialog texts, exactly as shown. The tutorial and second-chance dialogs also use a
  // text as its own translation key, so a translation may replace it on screen.
  static constexpr std::string_view cupCakeTutorialText =
      "Give CupCake To Make Angry Customer Happy";
  static constexpr std::string_view candiesTutorialText =
      "Give Candy To Make All Angry Customer Happy";
  static constexpr std::string_view pauseButtonBoostTutorialText1 = "Press Pause Button";
  // When one of these sentences serves as its own translation key, changing a single letter also
  // changes the key, and the translated entries for the old wording no longer match. Edit the
  // sentence and the translation tables together.
  static constexpr std::string_view pauseButtonBoostTutorialText2 =
      "You can also select boosters from here";

  // Side-target hints, indexed by side-target number (0 none, 1 angry, 2 burnt, 3 bin).
  static constexpr std::array<std::string_view, 4> sideTargetText = {
      "",
      "No Customer should get ANGRY!",
      "No Item should BURN!",
      "Don't DISPOSE any item!",
  };

  // Second-chance messages, indexed by side-target number - 1.
  static constexpr std::array<std::string_view, 3> secondChanceString = {
      "You have made customer Arngry!",
      "You have burned something!",
      "You have trashed something!",
  };

  // Hints of the upgrade tutorial.
  static constexpr std::array<std::string_view, 6> upgradeText = {
      "",
      "Better equipment lets you cook faster and serve more customers.",
      "Upgrade Stove to cook faster",
      "Upgrade Plates",
      "Click Continue Button To Go Back On Level Map",
      "Click Buy Button",
  };

  // Hints of the booster tutorial.
  static constexpr std::array<std::string_view, 6> boostersTutorialTexts = {
      "Get Free Booster",
      "NO Burn Booster will keep your food never getting burned again",
      "Quick Cook Booster will cook your food instantly",
      "Double Coin Booster will double your earned coins",
      "No Angry Booster will keep your customers always happy",
      "Auto Serve Booster Will serve your food automatically",
  };

  // Hints of the event-map tutorial.
  static constexpr std::array<std::string_view, 2> TutorialTextEvent = {
      "Tap on Event Status Button",
      "Tap on Claim Reward",
  };

  // Kitchen tutorial hints of restaurant 0.
  static constexpr std::array<std::string_view, 12> tutorialText0 = {
      "Tap on cold drink",   "Tap on burger bread", "Tap on patty",     "Tap on cooked patty",
      "Tap on burger plate", "Tap on tomato salad", "Tap on cheese",    "Tap on sauce",
      "Tap on Fries",        "Tap on Chicken",      "Tap on Fries Box", "Tap on Chicken Plate",
  };

  // Kitchen tutorial hints of restaurant 1.
  static constexpr std::array<std::string_view, 10> tutorialText = {
      "Tap on steak", "Tap on cooked steak", "Tap on plate", "Tap on Rib",   "Tap on cooked Rib",
      "Tap On Cake",  "Tap on Soda Glass",   "Tap on Salad", "Tap on sauce", "Tap on Corn",
  };

  // Kitchen tutorial hints of restaurant 2.
  static constexpr std::array<std::string_view, 17> tutorialTextTable2 = {
      "Tap on Taco Floor",
      "Tap on cooked Taco",
      "Tap on Taco Plate",
      "Tap on Mexcian Salad",
      "Tap on Ranch Veggie Salad",
      "Tap on Guacamole",
      "Tap on Elote",
      "Tap on Elote",
      "Tap on Elote Plate",
      "Tap on BBQ",
      "Tap on Cooked BBQ",
      "Tap on BBQ Plate",
      "Tap on Vegetables",
      "Tap on Cooked Vegetables",
      "Tap on Vegetables Plate",
      "Tap on Orange Juice",
      "Tap on Fried Beans",
  };

  // Kitchen tutorial hints of restaurant 3 (also offered to restaurants 4 and 5).
  static constexpr std::array<std::string_view, 25> tutorialTextTable3 = {
      "Tap on Crab",
      "Tap on fried Crab",
      "Tap on Plate",
      "Tap on Fresh Leaf Lettuce",
      "Tap on Salmon Fish",
      "Tap on Fried Salmon Fish",
      "Tap on Special Sauce",
      "Tap on Red Sauce",
      "Tap on Juice Glass",
      "Tap on Chili Sauce",
      "Tap on Berries",
      "Tap on Chocolate",
      "Tap on Strawberries",
      "Tap on Cream",
      "Tap on Grilled Asparagus",
      "Tap On Shrimp",
      "Tap on Ice-Cream Pan",
      "Tap on Ice-Cream Cup",
      "Tap on Capsicum",
      "Tap on Mushroom",
      "Tap on wafers",
      "Tap on Garlic Sauce",
      "Tap on Grilled Sweet Potatoes",
      "Tap on Roasted Carrot",
      "Tap on Juice Glass",
  };

  // Kitchen tutorial hints of restaurant 4.
  static constexpr std::array<std::string_view, 22> tutorialTextTable4 = {
      "Tap On wafer",          "Tap On wafer Plate",     "Tap On wafer Stove",
      "Tap On Chocolate Bowl", "Tap On Mango Bowl",      "Tap On Cream Bowl",
      "Tap On Cookies",        "Tap On Strawberry",      "Tap On Cherry",
      "Tap On Cake",           "Tap On Cake Stove",      "Tap On Cake Plate",
      "Tap On Chocolate Bowl", "Tap On Strawberry Bowl", "Tap On Cream Bowl",
      "Tap On Berries",        "Tap On Strawberry",      "Tap On Apple",
      "Tap On Brownies",       "Tap On IceCream",        "Tap On Pastries",
      "Tap On Brownies Plate",
  };

  // Kitchen tutorial hints of restaurant 5.
  static constexpr std::array<std::string_view, 20> tutorialLevel5Text = {
      "Tap on Rice",          "Tap on Cooked Rice", "Tap on Plate",    "Tap on Chicken",
      "Tap on Fried Chicken", "Tap on Ice Block",   "Tap on Bowl",     "Tap on Coconut Cutter",
      "Tap on Coconut",       "Tap on Crabs",       "Tap on Mussels",  "Tap on Shrimps",
      "Tap on Fried Rice",    "Tap on Lemon",       "Tap on Chillies", "Tap on Red Sauce",
      "Tap on White Sauce",   "Tap on Banana",      "Tap on Berries",  "Tap on Strawberries",
  };

  // ---------------------------------------------------------------------------------------------
  // Fixed numbers and flags.

  // The first map level of restaurants 0 to 5; the first job of each runs that restaurant's
  // kitchen tutorial.
  static constexpr std::array<int, 6> levelNumberForTutorial = {1, 16, 36, 56, 96, 136};

  // The integer parameter of the customer's animation state machine, and its values.
  static constexpr std::string_view customerState = "Customer State";
  // These numbers are the contract with the state machine, whose conditions compare the parameter
  // with them, so code and animation have to change together. They are labels and not a scale of
  // mood: 4 is angry while 3 is a smile, so test them for equality and not with less-than.
  static constexpr int moveAnimCustomer = 0;
  static constexpr int hyAnimCustomer = 1;
  static constexpr int normalAnimCustomer = 2;
  static constexpr int smileAnimCustomer = 3;
  static constexpr int angryAnimCustomer = 4;

  // The ticket-pass season of this build; a saved season that differs resets the pass.
  static constexpr int resetEventData = 0;
  // A compile-time constant: code that branches on it is decided when the game is built, and no
  // setting or saved value can change it at run time. `isEventActivated` and `isEventTableActive`
  // below have similar names but are variables, so setting them leaves this as it is.
  static constexpr bool canShowEventTable = false;
  // Fixed at build time like the flag above. It does not reflect the player's choice of the double
  // coins booster, which is saved under "isDoubleCoinsOn".
  static constexpr bool isDoublecoinUsed = false;

  // ---------------------------------------------------------------------------------------------
  // Run-time values: changed while the game runs, never saved, back to these values at each start.

  // The scene the loading scene loads next; every scene change writes it first.
  static inline std::string sceneName;
  // Gates the ticket features; nothing switches it on, and a missing ticket-bar picture switches
  // it off again.
  static inline bool isEventActivated = false;
  // Set once the special-offer dialog has been closed.
  static inline bool isPromoShown = false;
  // Set to "MainMenucheck" when a dialog screen's free-coins button is tapped; the video reward
  // then pays the dialog's 10 coins.
  static inline std::string checkForWatchVideo = "CheckForRewardedVideo";
  // Minutes of unlimited energy won during a run, handed on when the map opens.
  static inline int lifeFromGamePlay = 0;
  // Begins as true in each run, the opposite of the flag below. Since the member is shared by all
  // scenes, clearing it in one scene stays in force after a scene change, until the game is
  // started again.
  static inline bool EnableRedDotOnce = true;
  // Begins as false, so a scene that reads it before anything has set it sees no uncollected
  // achievement, whatever the saved progress says. Set it before the display that depends on it is
  // refreshed.
  static inline bool EnableRedDotWhenAchNotCollect = false;
  // The ticket-pass cells next to reach on each track, and their picture names. Copies, not the
  // map's objects: the level that reads them runs after the map scene is gone.
  using TicketCell = TicketPassCell;
  // The empty braces use the cell's own default values, which is why TicketPassCell is declared
  // outside the struct: a nested type's member defaults cannot be used until the enclosing class
  // is complete. Until the map fills this, it has rewardsNo 0 and two empty lists. Assigning a
  // cell copies both lists, so later changes on the map do not reach it.
  static inline TicketCell currentFreeReward{};
  // Filled separately from the free track, so one cell can be set while the other is still at 0.
  // Test each cell's own number before using its lists.
  static inline TicketCell currentGoldenReward{};
  // The array has three elements at all times, empty strings at first, so its size does not tell
  // how many rewards the cell holds. Take the count from the cell's `amounts`; with two rewards,
  // the third slot has no reward to go with it. Update the names together with
  // `currentFreeReward`, or pictures of the previous cell would remain.
  static inline std::array<std::string, 3> currentFreeRewardImageName{};
  // The golden track's names, with the same three slots. Keep them in step with
  // `currentGoldenReward` and not with the free cell, since the two tracks can offer different
  // numbers of rewards.
  static inline std::array<std::string, 3> currentGoldenRewardImageName{};
  // True while a reached ticket cell waits to be claimed.
  static inline bool isShowTicketsClaimable = false;
  // Written from the remote setting "isEventTableActivated"; nothing reads it.
  static inline bool isEventTableActive = false;

  // ---------------------------------------------------------------------------------------------
  // Stored properties (read from and written to the preference store on every access).

  // "KeepPLayingAch": a local date-time text; reads as the current local time while never written.
  static std::string SetKeepPlayingDate();
  // Same name as the getter, told apart by the argument: with a text it writes, without one it
  // reads. Write a date once to fix the starting point. Until then each read returns the present
  // moment, so the time elapsed since the "saved" date comes out as about zero however long the
  // player waits.
  static void SetKeepPlayingDate(std::string_view value);
  // "CollectDailyRewardInRow": as above.
  static std::string CollectDailyRewardInRowDate();
  // Needed before a row of days can be measured, for the same reason as above: an unwritten date
  // moves along with the clock. The getter reads the text back for others to interpret, so write
  // it in the same local date-time format that the getter's fallback uses.
  static void CollectDailyRewardInRowDate(std::string_view value);
  // "DownloadAllData", 0 while never written.
  static int DownloadAllData();
  // Writing 0 cannot be told apart afterwards from never having written, because the getter
  // returns 0 in both cases. Use a different number for any state that has to be recognised as
  // set.
  static void DownloadAllData(int value);
  // "DiscardModeTapNo", 2 while never written.
  static int DiscardModeTapNo();
  // Here an unwritten value reads as 2, so a stored 0 is distinct from a fresh game. Code that
  // counts up or down by reading and writing back starts from 2: the first decrease stores 1, the
  // second 0. Each call goes to the store, so read once into a local variable when the number is
  // needed several times.
  static void DiscardModeTapNo(int value);

  // Counts one served dish for the challenges: adds 1 to the `GameEconomy::Challenges` counter of
  // the served item's main-item name ("Burger", "Steak", ...). The name is matched exactly; an
  // empty or unknown name changes nothing.
  static void AddItemValueThatServe(std::string_view mainItemName);
};
