/*
 * Fronts the preference store and turns level data into the fields of the job being played. Spends
 * go straight to the store through the balance properties. Level data passes through three steps
 * that must run in order: `start` reads both asset texts, `loadGameData` or `loadEvent1Data`
 * parses one of them into `orderData`, and `initializeData` copies one job out of that tree.
 * Failures are logged where they are met; the load and initialize steps also return them as a
 * status, so no exception for bad level data leaves them.
 */
#include "data/game_economy.h"

#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

// The order of the two names fixes the slot numbers: 0 is what `loadGameData` parses, 1 what
// `loadEvent1Data` parses. `instance` is claimed here, before `awake`, which relies on it to tell
// a duplicate from the first object.
GameEconomy::GameEconomy() : economyData{std::string(kGameDataAsset), std::string(kEvent1Asset)} {
  if (!instance) instance = this;
}

// Only the holder gives up the place, so a duplicate destroyed by `awake` does not clear the
// pointer to the first object.
GameEconomy::~GameEconomy() {
  if (instance == this) instance = nullptr;
}

void GameEconomy::awake() {
  if (instance != this && gameObject()) engine().destroy(gameObject());
}

int GameEconomy::getPreffrenceValue(std::string_view preffrenceName, int defaultvalue) const {
  return platform::prefs().getInt(preffrenceName, defaultvalue);
}

void GameEconomy::setPreffrenceValue(std::string_view preffrenceName, int value) const {
  platform::prefs().setInt(preffrenceName, value);
}

std::string GameEconomy::GetPreffrence_String(std::string_view preffrenceName,
                                              std::string_view defaultVale) const {
  return platform::prefs().getString(preffrenceName, defaultVale);
}

void GameEconomy::SetPreffrence_String(std::string_view preffrenceName,
                                       std::string_view value) const {
  platform::prefs().setString(preffrenceName, value);
}

// Reads the balance back after the write, so the field matches the store: 100 stored and 30 spent
// leaves 70 in both. Adding coins through the property does not touch the field.
void GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int coins) {
  SET_GET_TOTAL_COINS_OF_GAME.subtract(coins);
  totalCoinsOfGame = SET_GET_TOTAL_COINS_OF_GAME.get();
}

void GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int gems) {
  SET_GET_TOTAL_GEMS_OF_GAME.subtract(gems);
  totalGemsOfGame = SET_GET_TOTAL_GEMS_OF_GAME.get();
}

void GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int energy) const {
  SET_GET_TOTAL_ENERGY_OF_GAME.subtract(energy);
}

void GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int cupcakes) const {
  SET_GET_TOTAL_CUPCAKE_OF_GAME.subtract(cupcakes);
}

void GameEconomy::SUBTRACT_TOTAL_CANDIES_OF_GAME(int candies) const {
  SET_GET_TOTAL_CANDIES_OF_GAME.subtract(candies);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN(int boosts) const {
  SET_GET_TOTAL_BOOST_NO_BURN.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int boosts) const {
  SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int boosts) const {
  SET_GET_TOTAL_BOOST_DOUBLE_COINS.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int boosts) const {
  SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int boosts) const {
  SET_GET_TOTAL_BOOST_INSTANT_COOK.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_EXTRA_CUSTOMER(int boosts) const {
  SET_GET_TOTAL_EXTRA_CUSTOMER.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(int boosts) const {
  SET_GET_TOTAL_EXTRA_TIME_SECONDS.subtract(boosts);
}

void GameEconomy::SUBTRACT_TOTAL_SECOND_CHANCE(int boosts) const {
  SET_GET_TOTAL_SECOND_CHANCE.subtract(boosts);
}

void GameEconomy::start() {
  // Each slot has its own try, so a failed main map text does not keep the event text from
  // loading. On success the slot's error is cleared, because `loadLevelTree` takes a non-empty
  // error to mean there is no text to parse.
  for (size_t slot = 0; slot < economyData.size(); ++slot) {
    try {
      readerJsonData[slot] = readLevelAssetText(economyData[slot]);
      textErrors_[slot].clear();
    } catch (const LevelDataError& e) {
      readerJsonData[slot].clear();
      textErrors_[slot] = e.what();
      platform::log(e.what());
    }
  }
}

LevelDataStatus GameEconomy::loadLevelTree(size_t slot) {
  orderData.reset();
  orderDataError_.clear();
  if (!textErrors_[slot].empty()) {
    orderDataError_ = textErrors_[slot];
  } else {
    try {
      // The kept tree is reused only while both its text and its asset name still match. Loading
      // main map, event map, then main map again parses twice, since each slot keeps its own tree.
      if (!parsed_[slot] || parsedText_[slot] != readerJsonData[slot] ||
          parsed_[slot]->path() != economyData[slot]) {
        // Emptied before parsing so that a text that fails to parse leaves no older tree behind,
        // and the next load tries again. `parsedText_` is updated only after the parse succeeded.
        parsed_[slot].reset();
        parsed_[slot] = platform::Json::parse(readerJsonData[slot], economyData[slot]);
        parsedText_[slot] = readerJsonData[slot];
      }
      orderData = parsed_[slot];
    } catch (const platform::JsonError& e) {
      orderDataError_ = std::string("Level data ") + e.what();
    }
  }
  if (!orderDataError_.empty()) platform::log(orderDataError_);
  return {orderDataError_};
}

// Both loads fill the same `orderData`, so `initializeData` reads whichever map was loaded last.
LevelDataStatus GameEconomy::loadGameData() {
  return loadLevelTree(0);
}

LevelDataStatus GameEconomy::loadEvent1Data() {
  return loadLevelTree(1);
}

LevelDataStatus GameEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
  LevelJob job;
  try {
    if (!orderData) {
      throw LevelDataError(orderDataError_.empty() ? "No level data has been loaded"
                                                   : orderDataError_);
    }
    job = readLevelJob(*orderData, levelNumberFromLevel, subLevelNumberFromLevel);
  } catch (const LevelDataError& e) {
    std::string error = std::string(e.what()) + "; the level is not started";
    platform::log(error);
    return {std::move(error)};
  }

  // The whole job was read: hand it on.
  levelNumber = levelNumberFromLevel;
  // Jobs are asked for from 1 but kept from 0, the same counting as `keyNumber`: job 3 is stored
  // as 2.
  subLevelNumber = subLevelNumberFromLevel - 1;
  targetTime = job.targetTime;
  targetDishes = job.targetDishes;
  targetThumbsUp = job.targetThumbsUp;
  targetCoins = job.targetCoins;
  targetKeys = job.targetKeys;
  if (job.keyNumber) keyNumber = *job.keyNumber;
  targetCustomerTime = job.targetCustomerTime;
  sideTarget = job.sideTarget;
  gpNumber = job.gpNumber;
  unlockItemNumbers = std::move(job.unlockItemNumbers);
  levelDataList = std::move(job.levelDataList);
  // Counted from the member, since the list in `job` has just been moved away.
  totalCustomerOfLevel = int(levelDataList.size());
  return {};
}
