#pragma once
// Table: the controller of one level run in a restaurant scene.
//
// Each restaurant scene holds one object of a Table subclass beside the scene's managers. When the
// scene starts, Table takes the selected level's targets from the game economy object, sets up the
// target bar and the clock (or the customers-left counter), starts the customer schedule that
// fits the level, unlocks the items the level brings and applies the stored upgrades. During the
// run it is the hub between items, plates, machines, customers and rescue items (most of its
// operations are one step to a manager), it keeps the run's counters, takes the end decision (win,
// warning with an offer, failure), handles side-target breaches and the second chance, applies
// boosters and banks the coins on a win.
//
// The in-level interface (UiMAnager) and the level result read and write the public run state
// directly (isTimeOut, customersInOut, customerCounter, isGameCompleted, isSecondChanceAvail, ...).
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

// Per stove of the scene: the levels on which that stove plays its first-cook tutorial.
struct StoveTutorialData {
  std::string stovename;
  std::vector<int> tutoriallevels;
};

class Table : public platform::Component {
 public:
  // ---- The scene's collaborators (set by the scene builder).
  platform::Ref<PlateManager> plateManager;
  platform::Ref<StoveManager> stoveManager;
  platform::Ref<CustomerManager> customerManager;
  platform::Ref<ItemManager> itemManager;
  platform::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
  platform::Ref<UiMAnager> uiManager;
  platform::Ref<MakerManager> makerManager;
  platform::Ref<CoolCandiesManager> coolCandiesManager;
  platform::Ref<Dustbin> dustbin;
  platform::Ref<OrderImagesHandler> orderImagesHandler;
  // The scene's ticket pass: a component of the progression folder, whose operations are reached
  // through services::TicketManager. Kept for the scene's wiring; no operation here uses it.
  platform::Ref<platform::Component> ticketManager;

  // ---- Designer values.
  // The ad button whose attention animation playAdAnimation drives.
  platform::Ref<platform::SpriteAnimator> AnimationButton;
  // Kitchen items a level can unlock, indexed by the numbers of the level data's unlock list.
  std::vector<platform::Ref<platform::GameObject>> unlockItemsbyLevel;
  int tutorialLevel = 0;                      // the restaurant's first map level
  std::vector<int> unlockItemTutorialLevels;  // levels run as unlock-item tutorial levels
  bool isEventTable = false;
  std::vector<StoveTutorialData> stoveTutorialData;

  // ---- Run state.
  std::vector<std::string> idsOfOrders;  // the order list of the customer being sent
  int serveDishes = 0;                   // dishes served (dishes task)
  int thumbsUp = 0;                      // likes collected (likes task)
  int currentCoins = 0;                  // coins earned, without combo coins
  int totalCustomersOfLevel = 0;
  int customerCounter = 0;  // send attempts so far; customer k takes order list k
  int customersInOut = 0;   // customers that have left and been counted
  int levelNumber = 2;      // the played level
  int subLevelNumber = 0;   // the job, 0 to 2
  int targetLTime = 0;      // seconds; below 1: no clock, the counter shows customers
  int targetLDishes = 0;
  int targetLThumbsUp = 0;
  int targetLCoins = 0;
  int targetLKeys = 0;
  int targetLCustomerTime = 0;  // a customer's full patience in seconds
  int sideTarget = 0;           // 0 none, 1 no angry customer, 2 nothing burnt, 3 nothing thrown
  int warningNumber = 0;        // 0 the level runs on the clock, 1 it counts customers
  int gpNumber = 0;             // restaurant number
  std::vector<int> unlockItemNumber;  // the numbers of the items this level unlocks
  int unlockItemCounter = 0;          // sends made through the unlock-item branch
  int currentTask = 0;                // 0 coins, 1 dishes, 2 likes
  bool isTimeOut = false;
  bool isGameCompleted = false;  // the end decision has been taken
  bool isUnlockItemTutorial = false;
  bool isFirstLevelTutorial = false;
  bool isFourCustomersSent = false;  // from now on a leaving customer brings the next one
  bool isSucceeded = false;
  bool doubleCoinsOn = false;
  bool sideTargetStatus = false;     // the side target has failed for good
  bool isSecondChanceAvail = false;  // a second chance has been bought in this run
  // A first side-target breach has been reported. Until its second chance is answered (bought,
  // refused, or the level decided some other way) the end test holds its decision, so that a run
  // never shows a win and then the second chance, or a win and a failure. Never cleared: once the
  // second chance is bought, a breach is a final one.
  bool isSideTargetBreachPending = false;
  platform::CoroutineHandle sendingCoroutine;  // the running ordinary schedule, if any

  // ---- Engine hooks.
  // The level start: playGame, then the pause-button tutorial step on level 23.
  void start() override;

  // ---- Virtual operations (restaurant tables override some of them).
  // Applies the stored upgrades of every station at level start.
  virtual void UpgradeAllItems();
  virtual void sendReadyToServeItemOnPosition(platform::Ref<KitchenPiece> readyToServeItem);
  virtual void assignMeatToStove(platform::Ref<KitchenPiece> item);
  virtual void placeMeatInPLate(platform::Ref<KitchenPiece> item);
  virtual bool isAnyCustomerWaiting();
  virtual void giveCupCakeToCustomer(platform::Ref<platform::GameObject> cupCakeClone,
                                     int waitingCustomerNumber);
  virtual void trashItem(platform::Ref<KitchenPiece> item);
  // A customer has started to leave: count it and send the next one.
  virtual void sendNextCustomer();
  // The end decision: win, warning or failure. (A subclass that overrides it must bring the timed
  // end test below back into view with `using Table::commonThingsOnGameComplete;`.)
  virtual void commonThingsOnGameComplete();
  virtual void glassFilled() {}
  // A possible side-target breach, reported with a status number.
  virtual void setSideTargetStatus(int sideTargetNumber);
  // Books one leaving customer into the run's counters.
  virtual void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
  virtual void sendIDForTutorial(const std::string& id);
  virtual void showCoins();
  virtual void showGems();
  // Feeds the combo meter; returns the combo number of this serve.
  virtual int adComboCoins(int coins);
  // The auto-serve booster: every station and customer serves by itself from now on.
  virtual void autoServePowerUpisActive();
  virtual void serveReadyItems();
  virtual void UpgradeImageInCup(const std::string& /*colorName*/) {}
  virtual bool isPlateForChickenFree() { return false; }

  // ---- Level start and customer schedule.
  void playGame();
  // Restarts the ordinary schedule after extra time or customers were bought.
  void startSendCustomers();
  platform::Routine startTutorial();
  platform::Routine startSendingCustomer();  // the ordinary schedule: 3, 8, 15 and 24 s
  platform::Routine SendFourCustomersAtaTime();
  // The end test: after `time` seconds, decides when every customer is gone or time is out.
  platform::Routine commonThingsOnGameComplete(float time);
  platform::Routine doGameComplete();
  platform::Routine waitForCustomerGone();
  platform::Routine playAdAnimation();
  void commonThingsOnCustomerSend();
  void sendCutomer();
  void prePareOrder();
  void doOffClicksOfObjectsForTutorial();

  // ---- One-step forwards.
  void clickedOnItemForServing(platform::Ref<OrderServingScript> plateClicked);
  void placeCookingItemInPlate(platform::Ref<KitchenPiece> item);
  void placeItemsInPlate(platform::Ref<KitchenPiece> item);
  // Index among the customers at the counter, or CustomerManager::kNoCustomer (10).
  int whichCustomerIsWaiting();
  void giveCandyToCustomers(platform::Ref<platform::GameObject> candy);
  void giveFullTimeToAllCustomer();
  int getComboCoins();
  void updateCandies();
  void updateCupcakes();
  void buyCandies();
  void buyCupcakes();
  void changeScene(const std::string& sceneName);
  void stopGame();
  void resumeGame();
  void clickOnAdButton();

  // ---- Boosters and the end of the run.
  // 0 no angry customers, 1 no burning, 2 instant cooking, 3 double coins, 4 auto-serve.
  void activePowerUp(int number);
  void activeInstantCookBoost();
  void levelCompleted();
  void doLevelFailOrShowWarningdialogue();
  // The clock reached 0.
  void timeEndOfLevel();

  std::string_view typeName() const override { return "Table"; }
};
