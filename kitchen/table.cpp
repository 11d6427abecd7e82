#include "kitchen/table.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/customer_manager.h"
#include "kitchen/game_complete.h"
#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "kitchen/plate_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_manager.h"
#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Ref;

namespace {

// The stored answer of the rate dialog: 1 once the player liked or disliked the game.
constexpr std::string_view kCallRateDialogue = "callRateDialogue";
// The rate dialog comes when the win counter stands at this value.
constexpr int kWinsBeforeRateDialogue = 5;
// The summer event restaurant keeps its tutorial objects tappable at level start.
constexpr int kSummerRestaurant = 101;
// The level on which the pause button's tutorial step is sent when the scene starts.
constexpr int kPauseButtonTutorialLevel = 23;

int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

std::string joined(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

// The images of the tutorial objects take taps again (each schedule's first step).
void tutorialObjectsTakeTaps() {
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  for (const auto& ref : tutorial->objectsForTutorial)
    if (GameObject* o = ref.get())
      if (auto* image = o->getComponent<platform::Image>()) image->setRaycastTarget(true);
}

// The end decision has been taken, or the level result is already on screen (a "no" on the
// warning or second-chance dialog shows the failure without passing through the level run).
bool levelDecided(const Table& t) {
  if (t.isGameCompleted) return true;
  const UiMAnager* ui = t.uiManager.get();
  const GameComplete* result = ui ? ui->gameComplete.get() : nullptr;
  return result && result->isResultShown();
}

// A first breach of the side target still waits for the second-chance answer.
bool breachAwaitsAnswer(const Table& t) {
  return t.isSideTargetBreachPending && !t.isSecondChanceAvail && !levelDecided(t);
}

// The target of the level's task, the value its progress is measured against.
int targetOfTask(const Table& t) {
  switch (t.currentTask) {
    case 1:
      return t.targetLDishes;
    case 2:
      return t.targetLThumbsUp;
    default:
      return t.targetLCoins;
  }
}

int progressOfTask(const Table& t) {
  switch (t.currentTask) {
    case 1:
      return t.serveDishes;
    case 2:
      return t.thumbsUp;
    default:
      return t.currentCoins;
  }
}

}  // namespace

// ---------------------------------------------------------------- level start

void Table::start() {
  playGame();
  if (levelNumber == kPauseButtonTutorialLevel) {
    if (Tutorial* tutorial = Tutorial::instance.get()) {
      tutorial->sendIDForTutorial("pauseButtonTutorial");
      if (GameObject* bar = tutorial->dialogueBar.get()) bar->setActive(false);
    }
  }
}

void Table::playGame() {
  isGameCompleted = false;

  const GameEconomy* economy = GameEconomy::instance;
  if (economy) {
    levelNumber = economy->levelNumber;
    subLevelNumber = economy->subLevelNumber;
    targetLTime = economy->targetTime;
    targetLDishes = economy->targetDishes;
    targetLThumbsUp = economy->targetThumbsUp;
    targetLCoins = economy->targetCoins;
    targetLKeys = economy->targetKeys;
    gpNumber = economy->gpNumber;
    targetLCustomerTime = economy->targetCustomerTime;
    totalCustomersOfLevel = economy->totalCustomerOfLevel;
    sideTarget = economy->sideTarget;
  } else {
    platform::log("Level start without the game economy object: the table keeps its own targets");
  }

  if (isEventTable) {
    const std::vector<std::string> music = services::SoundManager::get().getGamePlayMusic();
    const int track = gpNumber - 100;
    if (track >= 0 && size_t(track) < music.size())
      services::SoundManager::get().changeTrack(music[size_t(track)], 0.3f);
    else
      platform::log("No game-play music for event restaurant " + std::to_string(gpNumber));
  }

  unlockItemNumber.assign(economy ? economy->unlockItemNumbers.size() : 0, 0);

  if (auto* images = orderImagesHandler.get()) images->LoadOrderImages();
  if (auto* customers = customerManager.get())
    customers->setTotalTimeOfCustomer(targetLCustomerTime);

  // The task is the first positive target in the order coins, dishes, likes.
  currentTask = 0;
  const int targets[] = {targetLCoins, targetLDishes, targetLThumbsUp};
  bool hasTarget = false;
  for (int task = 0; task < 3; ++task) {
    if (targets[task] <= 0) continue;
    currentTask = task;
    hasTarget = true;
    if (auto* ui = uiManager.get()) ui->setTotalTarget(currentTask, targets[task], sideTarget);
    break;
  }
  if (!hasTarget)
    platform::log("Level " + std::to_string(levelNumber) +
                  " has no positive target: no target bar, and the level is won at its end");

  if (targetLTime < 1) {
    warningNumber = 1;
    if (auto* ui = uiManager.get())
      ui->setTargetIconAndTextForCustomerOrTime(1, totalCustomersOfLevel);
  } else {
    warningNumber = 0;
    if (auto* ui = uiManager.get()) ui->setTargetIconAndTextForCustomerOrTime(0, targetLTime);
  }

  isUnlockItemTutorial = std::find(unlockItemTutorialLevels.begin(), unlockItemTutorialLevels.end(),
                                   levelNumber) != unlockItemTutorialLevels.end();

  // The customer schedule. A sequence runs up to its first wait at once, so the ordinary schedule
  // makes the tutorial objects tappable before the tap-off below.
  const CoolCandiesManager* rescue = coolCandiesManager.get();
  if (rescue && rescue->isCupCakeTutorialLevel) {
    startCoroutine(startTutorial());
  } else if (rescue && rescue->isCandiesTutorialLevel) {
    startCoroutine(SendFourCustomersAtaTime());
  } else if (isUnlockItemTutorial) {
    startCoroutine(startTutorial());
  } else if (levelNumber != tutorialLevel || subLevelNumber != 0) {
    stopCoroutine(sendingCoroutine);
    sendingCoroutine = startCoroutine(startSendingCustomer());
  } else {
    isFirstLevelTutorial = true;
    startCoroutine(startTutorial());
  }

  doOffClicksOfObjectsForTutorial();
  if (auto* ui = uiManager.get()) ui->activeAnyPowerUpAvailable();
  UpgradeAllItems();

  // The items this level brings are unlocked for good.
  for (size_t i = 0; i < unlockItemNumber.size(); ++i) {
    unlockItemNumber[i] = economy->unlockItemNumbers[i];
    const int number = unlockItemNumber[i];
    GameObject* item = number >= 0 && size_t(number) < unlockItemsbyLevel.size()
                           ? unlockItemsbyLevel[size_t(number)].get()
                           : nullptr;
    if (!item) {
      platform::log("Level " + std::to_string(levelNumber) + " unlocks item " +
                    std::to_string(number) + ", which this kitchen does not have: skipped");
      continue;
    }
    store(joined(GameConstants::unlockItemsStatus, item->name()), 1);
    item->setActive(true);
  }
  // Only now is every machine as unlocked as it will be this level.
  if (auto* m = makerManager.get()) m->afterLevelStart();

  if (auto* ui = uiManager.get()) ui->ShowTargetShowingDialoug();

  // Stove tutorial marks: on a tutorial level each listed stove plays its first-cook tutorial once.
  if (isUnlockItemTutorial || isFirstLevelTutorial) {
    const std::string level = std::to_string(levelNumber);
    for (const auto& data : stoveTutorialData) {
      const std::string onceKey =
          joined(joined(GameConstants::Onceplayedtutorial, data.stovename), level);
      for (int tutorialLevelOfStove : data.tutoriallevels) {
        if (tutorialLevelOfStove != levelNumber || stored(onceKey) != 0) continue;
        store(joined(data.stovename, GameConstants::playtutorial), 1);
        store(onceKey, 1);
        break;
      }
    }
  }
}

void Table::doOffClicksOfObjectsForTutorial() {
  // A new item's level switches its kitchen off on its first job only: only there do the first
  // customer's orders send the steps that switch each object back on. On a later job nothing
  // would, and its first customers could not be served at all.
  bool tutorialLevelStart = false;
  for (int level : GameConstants::levelNumberForTutorial)
    if ((levelNumber == level || isUnlockItemTutorial) && subLevelNumber == 0)
      tutorialLevelStart = true;
  if (!tutorialLevelStart) return;
  if (stored(joined(GameConstants::tutorialLevel1Status, std::to_string(levelNumber))) != 0) return;
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  // While a tutorial level has not been finished, only what its steps point at takes taps; the
  // pause button and the instant-cook booster stay usable.
  for (const auto& ref : tutorial->objectsForTutorial) {
    GameObject* o = ref.get();
    if (!o) continue;
    auto* image = o->getComponent<platform::Image>();
    if (!image) continue;
    if (gpNumber != kSummerRestaurant) image->setRaycastTarget(false);
    if (o->name() == "Pause Button" || o->name() == "Instant cook") image->setRaycastTarget(true);
  }
}

void Table::UpgradeAllItems() {
  if (auto* m = stoveManager.get()) m->upgradeStoves();
  if (auto* m = itemManager.get()) m->upgradeItems();
  if (auto* m = plateManager.get()) m->upgradePlates();
  if (auto* m = readyToServeItemHolderManager.get()) m->upgradeHolders();
  if (auto* m = makerManager.get()) m->upgradeMakers();
  if (auto* m = coolCandiesManager.get()) m->upgradeCandies();
}

// ---------------------------------------------------------------- the customer schedule

void Table::startSendCustomers() {
  // The extra-customer purchase lowers both counters by a fixed amount, which a short or tutorial
  // run cannot afford: below 0 the next send would look before the first order list.
  if (customerCounter < 0 || customersInOut < 0) {
    platform::log("Customer counters below 0 after a purchase (" + std::to_string(customerCounter) +
                  " sent, " + std::to_string(customersInOut) + " gone): set to 0");
    customerCounter = std::max(0, customerCounter);
    customersInOut = std::max(0, customersInOut);
  }
  // One ordinary schedule at a time: a schedule still under way (a very short clock) would
  // otherwise go on sending beside the new one.
  stopCoroutine(sendingCoroutine);
  sendingCoroutine = startCoroutine(startSendingCustomer());
}

platform::Routine Table::startSendingCustomer() {
  tutorialObjectsTakeTaps();
  co_await platform::waitForSeconds(3);
  isFourCustomersSent = true;
  if (auto* ui = uiManager.get()) ui->runClock();
  commonThingsOnCustomerSend();
  co_await platform::waitForSeconds(5);
  commonThingsOnCustomerSend();
  co_await platform::waitForSeconds(7);
  commonThingsOnCustomerSend();
  co_await platform::waitForSeconds(9);
  commonThingsOnCustomerSend();
}

platform::Routine Table::startTutorial() {
  co_await platform::waitForSeconds(0.6);
  commonThingsOnCustomerSend();
}

platform::Routine Table::SendFourCustomersAtaTime() {
  tutorialObjectsTakeTaps();
  co_await platform::waitForSeconds(0.1);
  isFourCustomersSent = true;
  if (auto* ui = uiManager.get()) ui->runClock();
  commonThingsOnCustomerSend();
}

void Table::commonThingsOnCustomerSend() {
  const CoolCandiesManager* rescue = coolCandiesManager.get();
  if (!(rescue && rescue->isCupCakeTutorialLevel)) {
    // The first customer's orders introduce the unlocked items, so as many customers as the
    // first customer has orders come one at a time.
    int firstCustomerOrders = 0;
    if (!unlockItemNumber.empty()) {
      const GameEconomy* economy = GameEconomy::instance;
      if (economy && !economy->levelDataList.empty())
        firstCustomerOrders = int(economy->levelDataList.front().size());
      else
        platform::log("Level " + std::to_string(levelNumber) +
                      " unlocks items but lists no customer");
    }
    if (unlockItemCounter < int(unlockItemNumber.size()) &&
        unlockItemCounter < firstCustomerOrders) {
      unlockItemCounter += 1;
      sendCutomer();
      return;
    }
    if (!isFourCustomersSent && !isFirstLevelTutorial) {
      isUnlockItemTutorial = false;
      stopCoroutine(sendingCoroutine);
      sendingCoroutine = startCoroutine(startSendingCustomer());
      return;
    }
  }
  sendCutomer();
}

void Table::sendCutomer() {
  if (customerCounter < 0) {
    platform::log("Customer counter " + std::to_string(customerCounter) + " below 0: set to 0");
    customerCounter = 0;
  }
  customerCounter += 1;
  if (customerCounter <= totalCustomersOfLevel) {
    prePareOrder();
    if (idsOfOrders.empty()) {
      platform::log("Customer " + std::to_string(customerCounter) +
                    " has no order list in the level data: not sent");
    } else {
      if (auto* ui = uiManager.get()) ui->descreaseCustomerCounter();
      if (auto* customers = customerManager.get())
        customers->sendCustomerWithOrder(idsOfOrders, currentTask);
    }
  }
  startCoroutine(commonThingsOnGameComplete(2));
}

void Table::prePareOrder() {
  const GameEconomy* economy = GameEconomy::instance;
  if (!economy) return;
  const auto& lists = economy->levelDataList;
  if (customerCounter >= 1 && size_t(customerCounter) <= lists.size()) {
    idsOfOrders = lists[size_t(customerCounter) - 1];
  } else if (customerCounter < 1) {
    platform::log("Customer " + std::to_string(customerCounter) +
                  " is before the first order list: the previous order list stays");
  }
  // Past the last list the previous customer's orders are taken again.
}

void Table::sendNextCustomer() {
  if (isTimeOut || sideTargetStatus) return;
  // Once the end decision is taken, a customer still finishing its payment brings nobody.
  if (levelDecided(*this)) return;
  customersInOut += 1;
  commonThingsOnCustomerSend();
}

// ---------------------------------------------------------------- the end of the run

platform::Routine Table::commonThingsOnGameComplete(float time) {
  co_await platform::waitForSeconds(time);
  auto passes = [this] {
    return (customersInOut >= totalCustomersOfLevel || isTimeOut) && !levelDecided(*this);
  };
  if (!passes()) co_return;
  if (breachAwaitsAnswer(*this)) {
    // The second chance comes first; the run ends once it has been answered.
    platform::log("End of level held until the second chance is answered");
    co_await platform::waitUntil([this] { return !breachAwaitsAnswer(*this); });
    if (!passes()) co_return;
  }
  if (auto* ui = uiManager.get()) ui->stopTimer();
  commonThingsOnGameComplete();
}

void Table::commonThingsOnGameComplete() {
  showGems();
  showCoins();
  UiMAnager* ui = uiManager.get();
  if (ui) {
    ui->disableTopUI();
    ui->stopTimer();
  }
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  if (ui) ui->isWarningDialogueClicked = false;

  if (levelDecided(*this)) return;

  // A side target failed for good fails the level even with the task reached: the run shows one
  // result, and a failed side target never wins.
  if (sideTargetStatus || progressOfTask(*this) < targetOfTask(*this))
    doLevelFailOrShowWarningdialogue();
  else
    levelCompleted();

  isGameCompleted = true;
  if (auto* customers = customerManager.get()) customers->resetCustomer();
}

void Table::doLevelFailOrShowWarningdialogue() {
  UiMAnager* ui = uiManager.get();
  if (!ui) {
    platform::log("Level missed its target but the scene has no interface to say so");
    return;
  }
  if (sideTargetStatus)
    ui->failLevel();
  else
    ui->showWarningDialogue();
}

void Table::levelCompleted() {
  isSucceeded = true;
  const AddingInt coins{GameConstants::totalCoins};
  coins.set(currentCoins + getComboCoins());

  UiMAnager* ui = uiManager.get();
  const int wins = stored(GameConstants::dialogueCounter);
  if (wins == kWinsBeforeRateDialogue && stored(kCallRateDialogue) == 0) {
    if (ui) ui->callRateDialogue();
    store(GameConstants::dialogueCounter, 1);
  } else {
    if (ui) ui->completeLevel();
    store(GameConstants::dialogueCounter, wins + 1);
  }
}

void Table::timeEndOfLevel() {
  isTimeOut = true;
  if (auto* customers = customerManager.get()) customers->resetCustomer();
  startCoroutine(doGameComplete());
}

platform::Routine Table::doGameComplete() {
  co_await platform::waitForSeconds(5);
  startCoroutine(commonThingsOnGameComplete(0));
}

// ---------------------------------------------------------------- side target

void Table::setSideTargetStatus(int sideTargetNumber) {
  if (levelDecided(*this)) return;
  if (sideTarget == 0 || sideTargetNumber != sideTarget) {
    sideTargetStatus = false;
    return;
  }
  if (breachAwaitsAnswer(*this)) {
    // The second chance is already on its way for this side target: one offer covers both.
    platform::log("Side target " + std::to_string(sideTarget) +
                  " breached again before the second chance was answered");
    return;
  }
  if (auto* ui = uiManager.get()) ui->stopTimer();
  if (isSecondChanceAvail) {
    sideTargetStatus = true;
    if (auto* customers = customerManager.get()) customers->resetCustomer();
  } else {
    isSideTargetBreachPending = true;
  }
  startCoroutine(waitForCustomerGone());
}

platform::Routine Table::waitForCustomerGone() {
  co_await platform::waitForSeconds(2);
  if (levelDecided(*this)) {
    platform::log("Side-target breach after the level was decided: no second chance, no failure");
    co_return;
  }
  UiMAnager* ui = uiManager.get();
  if (!ui) {
    platform::log("Side-target breach but the scene has no interface to answer it");
    co_return;
  }
  ui->disableTopUI();
  if (isSecondChanceAvail) {
    isGameCompleted = true;
    ui->failLevel();
  } else {
    ui->showSecondChanceDialogue(sideTarget - 1);
  }
}

// ---------------------------------------------------------------- booking a customer

void Table::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
  currentCoins += doubleCoinsOn ? (rewardOfItems << 1) : rewardOfItems;
  showCoins();
  showGems();
  // A level without a positive target has no bar to fill.
  UiMAnager* ui = targetOfTask(*this) > 0 ? uiManager.get() : nullptr;
  switch (currentTask) {
    case 2:
      if (!isAngery) {
        thumbsUp += 1;
        GameEconomy::Challenges::GetLikes.add(1);
      }
      if (ui) ui->updateTargetedBar(thumbsUp);
      break;
    case 1:
      serveDishes += dishesServed;
      if (ui) ui->updateTargetedBar(serveDishes);
      GameEconomy::Challenges::ServeDishes.add(dishesServed);
      break;
    default:
      if (ui) ui->updateTargetedBar(currentCoins);
      break;
  }
}

// ---------------------------------------------------------------- boosters

void Table::activePowerUp(int number) {
  switch (number) {
    case 0:
      if (auto* m = customerManager.get()) m->activeHappyCustomerPowerUp();
      break;
    case 1:
      if (auto* m = stoveManager.get()) m->noBurntPowerUp();
      break;
    case 2:
      activeInstantCookBoost();
      break;
    case 3:
      doubleCoinsOn = true;
      break;
    case 4:
      autoServePowerUpisActive();
      break;
    default:
      break;
  }
}

void Table::activeInstantCookBoost() {
  if (auto* m = stoveManager.get()) m->activeInstantCooking();
  if (auto* m = itemManager.get()) {
    m->instantCookPowerUp();
    m->activeInstantCooking();
  }
  if (auto* m = makerManager.get()) m->activeInstantMaking();
}

void Table::autoServePowerUpisActive() {
  if (auto* m = plateManager.get()) m->autoServePowerUpisActive();
  if (auto* m = readyToServeItemHolderManager.get()) m->autoServePowerUpisActive();
  if (auto* m = makerManager.get()) m->autoServePowerUpisActive();
  if (auto* m = customerManager.get()) m->autoServePowerUpisActive();
  serveReadyItems();
}

void Table::serveReadyItems() {
  if (auto* m = plateManager.get()) m->serveReadyItems();
  if (auto* m = readyToServeItemHolderManager.get()) m->serveItemsInHolder();
}

// ---------------------------------------------------------------- forwards

void Table::sendReadyToServeItemOnPosition(Ref<KitchenPiece> readyToServeItem) {
  if (!readyToServeItem) return;
  if (auto* m = readyToServeItemHolderManager.get())
    m->sendReadyToServeItemOnPosition(readyToServeItem);
}

void Table::assignMeatToStove(Ref<KitchenPiece> item) {
  if (!item) return;
  if (auto* m = stoveManager.get()) m->placeItemOnStove(item);
}

void Table::placeMeatInPLate(Ref<KitchenPiece> item) {
  if (!item) return;
  if (auto* m = plateManager.get()) m->placeCookingItemInPlate(item);
}

void Table::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  if (!item) return;
  if (auto* m = plateManager.get()) m->placeCookingItemInPlate(item);
}

void Table::placeItemsInPlate(Ref<KitchenPiece> item) {
  if (!item) return;
  if (auto* m = plateManager.get()) m->adAdOn(item);
}

void Table::clickedOnItemForServing(Ref<OrderServingScript> plateClicked) {
  if (!plateClicked) return;
  if (auto* m = customerManager.get()) m->clickedOnItem(plateClicked);
}

void Table::trashItem(Ref<KitchenPiece> item) {
  if (!item) return;
  if (auto* bin = dustbin.get()) bin->trashItem(item);
}

bool Table::isAnyCustomerWaiting() {
  auto* m = customerManager.get();
  return m && m->isAnyCustomerWaiting();
}

int Table::whichCustomerIsWaiting() {
  auto* m = customerManager.get();
  return m ? m->whichCustomerIsWaiting() : CustomerManager::kNoCustomer;
}

void Table::giveCupCakeToCustomer(Ref<GameObject> cupCakeClone, int waitingCustomerNumber) {
  if (auto* m = customerManager.get()) {
    m->giveCupCakeToCustomer(cupCakeClone, waitingCustomerNumber);
    return;
  }
  // Nobody to fly to: the clone goes and the next cupcake can be given.
  if (GameObject* clone = cupCakeClone.get()) engine().destroy(clone);
  CupCakes::isCupCakeServing = false;
}

void Table::giveCandyToCustomers(Ref<GameObject> candy) {
  if (auto* m = customerManager.get()) m->giveCandyToCustomers(candy);
}

void Table::giveFullTimeToAllCustomer() {
  if (auto* m = customerManager.get()) m->giveFullTimeToAllCustomer();
}

void Table::sendIDForTutorial(const std::string& id) {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(id);
}

void Table::showCoins() {
  if (auto* ui = uiManager.get()) ui->showCoins();
}

void Table::showGems() {
  if (auto* ui = uiManager.get()) ui->showGems();
}

int Table::adComboCoins(int coins) {
  auto* ui = uiManager.get();
  return ui ? ui->adComboCoins(coins) : 0;
}

int Table::getComboCoins() {
  auto* ui = uiManager.get();
  return ui ? ui->getComboCoins() : 0;
}

void Table::updateCandies() {
  if (auto* m = coolCandiesManager.get()) m->updateCandies();
}

void Table::updateCupcakes() {
  platform::log("Update CapCake is called we have commented the Script.");
}

void Table::buyCandies() {
  if (auto* ui = uiManager.get()) ui->buyCandies();
}

void Table::buyCupcakes() {
  if (auto* ui = uiManager.get()) ui->buyCupcakes();
}

void Table::changeScene(const std::string& sceneName) {
  if (auto* ui = uiManager.get()) ui->loadScene(sceneName);
}

void Table::stopGame() {
  if (auto* m = customerManager.get()) m->stopGame();
  if (auto* m = stoveManager.get()) m->stopGame();
  if (auto* m = makerManager.get()) m->stopGame();
}

void Table::resumeGame() {
  if (auto* m = customerManager.get()) m->resumeGame();
  if (auto* m = stoveManager.get()) m->resumeGame();
  if (auto* m = makerManager.get()) m->resumeGame();
}

void Table::clickOnAdButton() {
  services::SoundManager::get().buttonSound(1);
}

platform::Routine Table::playAdAnimation() {
  while (!isGameCompleted) {
    co_await platform::waitForSeconds(10);
    if (auto* animator = AnimationButton.get()) animator->stop();
    co_await platform::waitForSeconds(5);
    if (auto* animator = AnimationButton.get()) animator->play();
  }
}
