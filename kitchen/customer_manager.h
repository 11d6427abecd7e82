#pragma once
// CustomerManager: the scene's pool of customer figures and the places at the counter.
//
// The level run asks it to send a customer with an order list; it picks a random idle figure and
// a random free place. It keeps the customers at the counter in arrival order and is where serving
// happens: a tapped plate or ready item is offered to them in arrival order and goes to the first
// order whose id equals the item's; the item flies there, the customer's reward grows by its price
// and the combo is fed. It also applies what acts on every customer at once: the no-angry booster,
// the candy (30 s of frozen full patience), the cupcake's choice of the least patient customer,
// the second chance, auto-serve, and sending everybody away at the end of a level.
//
// Every restaurant has an empty subclass; the class has no virtual operations of its own.
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"

// One place at the counter; no behaviour.
class CustomerStayPosition : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<CustomerManager> customerManager;
  float timeToReachPosition = 0;  // walk from the waiting point to this place, seconds
  float timeToOutPosition = 0;    // walk from this place to the exit, seconds

  // ---- Run state.
  platform::Ref<Customer> customerHoldingSpace;  // empty when free
  bool isOccupied = false;

  std::string_view typeName() const override { return "CustomerStayPosition"; }
};

class CustomerManager : public platform::Component {
 public:
  // What whichCustomerIsWaiting answers when no customer qualifies.
  static constexpr int kNoCustomer = 10;

  // ---- Designer values.
  platform::Ref<Table> table;
  platform::Ref<platform::GameObject> candyParticles;  // shown while the candy works
  std::vector<platform::Ref<CustomerStayPosition>> customerStayPosition;  // fixed order
  std::vector<platform::Ref<Customer>> customer;                          // the pool

  // ---- Run state.
  platform::CoroutineHandle positionCoroutine;  // not used by any operation
  // Scratch lists of a send; empty between sends.
  std::vector<platform::Ref<Customer>> chooseCustomer;
  std::vector<platform::Ref<CustomerStayPosition>> chooseCustomerPosition;
  // Customers taken from the pool and not yet paid, in arrival order.
  std::vector<platform::Ref<Customer>> customerOnTableList;
  int comboCounter = 0;  // the combo number of the last serve
  bool isCandyEffectRemaining = false;
  bool isGameStoped = false;
  bool isTable2JuiceServed = false;  // the last offered item was taken; read by nothing

  // ---- Called by the level run.
  // `isThumbsUpTarget` is the task kind (0 coins, 1 dishes, 2 likes).
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget);
  // Offers a tapped plate or ready item to the waiting customers.
  void clickedOnItem(platform::Ref<OrderServingScript> clickedItem);
  // The serve flight and the booking on arrival.
  void serveItem(platform::Ref<Customer> customer, int orderNumber,
                 platform::Ref<OrderServingScript> item);
  void setTotalTimeOfCustomer(int targetLCustomerTime);
  bool isAnyCustomerWaiting();
  int whichCustomerIsWaiting();  // index into customerOnTableList, or kNoCustomer
  void giveCupCakeToCustomer(platform::Ref<platform::GameObject> cupCake,
                             int waitingCustomerNumber);
  void giveCandyToCustomers(platform::Ref<platform::GameObject> candy);
  void activeHappyCustomerPowerUp();
  void giveFullTimeToAllCustomer();
  void autoServePowerUpisActive();
  void resetCustomer();  // every sent customer leaves at once, unpaid
  void stopGame();
  void resumeGame();

  // ---- Called by customers.
  void removecustomerFromList(platform::Ref<Customer> customer);
  void handleAchievments(platform::Ref<OrderServingScript> item);
  void sendIDForTutorial(const std::string& id);
  void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
  void sendNextCustomer();
  void serveReadyItems();
  void customerIsAngry(int sideTargetNumber);

  std::string_view typeName() const override { return "CustomerManager"; }

 protected:
  // 30 s of candy effect, then every waiting customer's patience starts again from full.
  platform::Routine candyEffectWaitStart();
};
