/*
 * Pairs order lists with a limited pool of figures and counter places, and turns a tapped item
 * into a booked serve. A send marks one figure and one place as taken and appends the figure to
 * customerOnTableList. A tap walks that list, marks the matching order as served at once and
 * starts a flight; price, dishes and combo are booked when the flight lands. The rescue functions
 * choose from the same list, so an index from whichCustomerIsWaiting holds good just until the
 * list changes. The functions at the end pass customers' calls on to the table.
 */
#include "kitchen/customer_manager.h"

#include <algorithm>
#include <string>

#include "data/game_constants.h"
#include "kitchen/customer.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/table.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/ui_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

namespace {

platform::TweenManager& tweens() {
  return platform::engine().tweens();
}

services::SoundManager& sound() {
  return services::SoundManager::get();
}

// The no-angry booster chosen on the target screen hides every customer from the rescue items.
bool noAngryCustomerChosen() {
  return platform::prefs().getInt(GameConstants::noAngryCustomer, 0) != 0;
}

// The level run lowered the customers-left counter for the send just undone; it gets the customer
// back. (A running clock was not lowered.)
void giveBackCustomerCount(Table& t) {
  UiMAnager* ui = t.uiManager.get();
  TimerOrCustomer* counter = ui ? ui->timerOrCustomer.get() : nullptr;
  // Both the flag and a live coroutine are needed for the clock to count as running. With the flag
  // set but the coroutine finished, the customer is still given back: a counter lowered from 4 to
  // 3 returns to 4.
  if (!counter || (counter->isTimeRunning && counter->timeCoroutine.running())) return;
  counter->totalToDecrease += 1;
  if (auto* text = counter->textOfTask.get())
    text->setText(std::to_string(counter->totalToDecrease));
}

// Gives null for an index outside the customer's order objects and also for an empty entry at a
// valid index; serveItem treats both as having no slot.
GameObject* slotOf(Customer& c, int orderNumber) {
  if (orderNumber < 0 || size_t(orderNumber) >= c.orders.size()) return nullptr;
  return c.orders[size_t(orderNumber)].get();
}

}  // namespace

// ---------------------------------------------------------------- sending

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs,
                                            int isThumbsUpTarget) {
  chooseCustomer.clear();
  for (const auto& c : customer)
    if (c && !c->isSent) chooseCustomer.push_back(c);
  chooseCustomerPosition.clear();
  for (const auto& p : customerStayPosition)
    if (p && !p->isOccupied) chooseCustomerPosition.push_back(p);

  // A send needs an idle figure and a free place. Without them it is undone (the attempt and the
  // customers-left counter), so that the next send attempt takes this order list again.
  if (chooseCustomer.empty() || chooseCustomerPosition.empty()) {
    // The message names the figures first, so when both are lacking it reports the idle figure.
    platform::log(std::string("Customer send undone: no ") +
                  (chooseCustomer.empty() ? "idle customer figure" : "free counter place"));
    chooseCustomer.clear();
    chooseCustomerPosition.clear();
    if (auto* t = table.get()) {
      t->customerCounter -= 1;
      giveBackCustomerCount(*t);
    }
    return;
  }

  // Relies on range leaving out its upper bound: with 3 idle figures the index has to be 0, 1 or
  // 2. The return above guarantees that the list is not empty here.
  Ref<Customer> picked =
      chooseCustomer[size_t(platform::random().range(0, int(chooseCustomer.size())))];
  chooseCustomer.clear();
  picked->isSent = true;

  auto* candies = CoolCandiesManager::instance.get();
  // With this flag set the place is not random: the scan kept the order of customerStayPosition,
  // so front() is the first free place in that fixed order.
  const bool firstFree = candies && candies->isCupCakeTutorialLevel;
  Ref<CustomerStayPosition> place = firstFree
                                        ? chooseCustomerPosition.front()
                                        : chooseCustomerPosition[size_t(platform::random().range(
                                              0, int(chooseCustomerPosition.size())))];
  // Place, list entry and back reference are all set before the figure is started, so whatever
  // SendCustomerWithOrder runs can already find them.
  place->isOccupied = true;
  place->customerHoldingSpace = picked;

  customerOnTableList.push_back(picked);
  picked->customerStayPosition = place;
  chooseCustomerPosition.clear();
  picked->SendCustomerWithOrder(orderIDs, isThumbsUpTarget);
}

// ---------------------------------------------------------------- serving

namespace {

// The event's ticket shows on the item: serving it sends the ticket to the counter.
bool carriesShownTicket(const OrderServingScript& item) {
  // The item's own flag is not enough. The event must be on, and the image must be enabled on an
  // object that is active together with its parents.
  if (!item.hasTicket || !GameConstants::isEventActivated) return false;
  const platform::Image* ticket = item.eventTicket.get();
  return ticket && ticket->enabled() && ticket->gameObject()->activeInHierarchy();
}

}  // namespace

// Gives the item to the first order with an equal id, so one tap serves at most one order. If the
// waiting customers want {A, B} and {B} and B is tapped, the first one gets it in slot 1 and the
// second is not reached. When nobody takes it, the tap goes to the item's increaseDoubleTapCounter
// instead.
void CustomerManager::clickedOnItem(Ref<OrderServingScript> clickedItem) {
  isTable2JuiceServed = false;
  OrderServingScript* item = clickedItem.get();
  if (!item) return;
  // Paying removes a customer from the list, so walk a copy.
  const auto waiting = customerOnTableList;
  for (const auto& ref : waiting) {
    Customer* c = ref.get();
    if (!c || !c->isWaiting) continue;
    for (size_t j = 0; j < c->orderId.size(); ++j) {
      if (c->orderId[j] != item->idOfProduct) continue;
      sound().itemThrowSound(1);
      item->isSentToCustomer = true;
      if (carriesShownTicket(*item)) item->MoveTicketAnim();
      // Marked now and not on landing, so a second equal item tapped during the 0.4 s flight
      // cannot match this order again and moves on to the next one.
      c->orderId[j] = std::string(Customer::kOrderServed);
      item->resetProductID();
      serveItem(ref, int(j), clickedItem);
      isTable2JuiceServed = true;
      return;
    }
    // Reached when this customer had no matching order. With auto-serve on, a customer whose
    // orders are all marked served, say 3 marks for 3 order objects, is paid here. The walk then
    // goes on, so a later customer can still take the item.
    if (c->isAutoServeOn) {
      const auto served =
          std::count(c->orderId.begin(), c->orderId.end(), std::string(Customer::kOrderServed));
      if (size_t(served) == c->orders.size()) c->collectReward();
    }
  }
  item->increaseDoubleTapCounter();
}

// Starts the flight and leaves the booking to the move's callback. Without a slot the item flies
// to the customer's own position and the slot effects are left out.
void CustomerManager::serveItem(Ref<Customer> customerRef, int orderNumber,
                                Ref<OrderServingScript> item) {
  OrderServingScript* serving = item.get();
  Customer* c = customerRef.get();
  if (!serving || !c) return;
  GameObject* itemObject = serving->gameObject();
  GameObject* slot = slotOf(*c, orderNumber);

  tweens().scale(itemObject, 0.3f, 0.2);
  if (auto* trail = itemObject->getComponent<platform::ParticleSystem>()) trail->play();
  if (slot) tweens().scale(slot, 1.25f, 0.1).setEase(platform::Ease::OutBounce);
  const platform::Vec3 to = slot ? slot->position() : c->gameObject()->position();

  // The callback keeps Refs and asks them again on landing, because the objects behind them may be
  // gone after 0.4 s.
  Ref<CustomerManager> self(this);
  Ref<GameObject> slotRef(slot);
  tweens().move(itemObject, to, 0.4).onComplete([self, customerRef, orderNumber, item, slotRef] {
    CustomerManager* manager = self.get();
    OrderServingScript* s = item.get();
    // Without the manager or the item nothing is booked. A missing customer stops less: the reward
    // is skipped, but the item count, the combo and the item's own serving action still run.
    if (!manager || !s) return;
    const int price = s->priceOfServingItem;
    GameConstants::AddItemValueThatServe(s->mainItemName);
    sound().orderServeSound(1);
    // Hides the slot's children and leaves the slot itself active, so that it can still be scaled
    // back from 1.25 to 1 below.
    if (GameObject* sl = slotRef.get())
      for (size_t k = 0; k < sl->childCount(); ++k) sl->child(k)->setActive(false);
    sound().itemRecieveSound(1);
    if (Customer* cust = customerRef.get()) {
      // Raised before the two calls below, so both see a reward that already includes this item.
      cust->rewardOfItems += price;
      cust->getDishesAndSet();
      cust->gotFood(orderNumber);
    }
    Table* t = manager->table.get();
    manager->comboCounter = t ? t->adComboCoins(price) : 0;
    if (auto* trail = s->gameObject()->getComponent<platform::ParticleSystem>()) trail->stop();
    s->isServed = true;
    s->onServingAction();
    manager->handleAchievments(item);
    // Text appears for combo numbers 3 and 4; a 2 or a 5 shows none. Without a table the combo is
    // 0, which shows none either.
    if (manager->comboCounter == 3 || manager->comboCounter == 4)
      if (Customer* cust = customerRef.get())
        cust->showComboText(manager->comboCounter, orderNumber);
    if (GameObject* sl = slotRef.get()) tweens().scale(sl, 1.0f, 0.1);
  });
}

// ---------------------------------------------------------------- every customer at once

void CustomerManager::setTotalTimeOfCustomer(int targetLCustomerTime) {
  for (const auto& c : customer)
    if (c) c->SetTimeOfCustomer(targetLCustomerTime);
}

// The flag goes to the whole pool, so a figure sent later has it too, while the refill reaches
// just those waiting now.
void CustomerManager::activeHappyCustomerPowerUp() {
  for (const auto& c : customer)
    if (c) c->noAngryMode = true;
  giveFullTimeToAllCustomer();
}

void CustomerManager::giveFullTimeToAllCustomer() {
  const auto waiting = customerOnTableList;
  for (const auto& c : waiting)
    if (c && c->isWaiting) c->refreshCustomer();
}

void CustomerManager::autoServePowerUpisActive() {
  for (const auto& c : customer)
    if (c) c->autoServePowerUpisActive();
}

// Loops over the pool, which removecustomerFromList does not shrink, so a customer may leave the
// counter list during its own reset. The list is emptied afterwards in one step.
void CustomerManager::resetCustomer() {
  for (const auto& c : customer)
    if (c) c->ResetCustomer();
  customerOnTableList.clear();
}

void CustomerManager::stopGame() {
  isGameStoped = true;
  // Walks the list itself and not a copy, so Customer::stopGame must not add or remove entries.
  for (const auto& c : customerOnTableList)
    if (c && c->isWaiting) c->stopGame();
}

void CustomerManager::resumeGame() {
  isGameStoped = false;
  const auto waiting = customerOnTableList;
  for (const auto& c : waiting)
    if (c && c->isWaiting) c->startTimerCountingOfCustomer();
}

// ---------------------------------------------------------------- rescue items

bool CustomerManager::isAnyCustomerWaiting() {
  // Uses the same conditions as whichCustomerIsWaiting. Change them together, or one may report a
  // customer whom the other will not choose.
  if (noAngryCustomerChosen() || isCandyEffectRemaining) return false;
  return std::any_of(customerOnTableList.begin(), customerOnTableList.end(),
                     [](const auto& c) { return c && c->isWaiting && !c->noAngryMode; });
}

int CustomerManager::whichCustomerIsWaiting() {
  if (noAngryCustomerChosen() || isCandyEffectRemaining || customerOnTableList.empty())
    return kNoCustomer;
  const Table* t = table.get();
  // The search starts from the level's full patience, or without a table from the largest
  // totalTime in the list. A customer whose remaining time is above that start cannot be chosen.
  float least = t ? float(t->targetLCustomerTime) : 0;
  if (!t)
    for (const auto& c : customerOnTableList)
      if (c) least = std::max(least, float(c->totalTime));
  int chosen = kNoCustomer;
  // Keeps the lowest time seen so far: starting at 20 with times 12, 7 and 7, the bound falls to
  // 12, then 7, and the answer is index 2.
  for (size_t i = 0; i < customerOnTableList.size(); ++i) {
    const Customer* c = customerOnTableList[i].get();
    if (!c || !c->isWaiting || c->noAngryMode) continue;
    // On a tie the later customer wins.
    if (c->timeOfCustomer <= least) {
      least = c->timeOfCustomer;
      chosen = int(i);
    }
  }
  return chosen;
}

// The number is read against the list as it stands now. kNoCustomer, which is 10, lies past the
// end of a list of up to ten customers and so takes the nobody path.
void CustomerManager::giveCupCakeToCustomer(Ref<GameObject> cupCake, int waitingCustomerNumber) {
  Customer* c =
      waitingCustomerNumber >= 0 && size_t(waitingCustomerNumber) < customerOnTableList.size()
          ? customerOnTableList[size_t(waitingCustomerNumber)].get()
          : nullptr;
  if (!c) {
    // Nobody to take it: the cupcake is not left flying, and the next one can be given.
    platform::log("Cupcake for customer " + std::to_string(waitingCustomerNumber) +
                  " who is not at the counter");
    if (GameObject* clone = cupCake.get()) platform::engine().destroy(clone);
    CupCakes::isCupCakeServing = false;
    return;
  }
  c->giveCupCakeToCustomer(cupCake);
}

// The flight is for show: the effect starts at once and does not wait for the candy to land.
void CustomerManager::giveCandyToCustomers(Ref<GameObject> candy) {
  CustomerStayPosition* target = nullptr;
  for (const auto& p : customerStayPosition)
    if (p && p->isOccupied) {
      target = p.get();
      break;
    }
  // With no occupied place the candy flies to the second place, or to the first if there is no
  // second. With no place at all the clone is destroyed straight away.
  if (!target && customerStayPosition.size() > 1) target = customerStayPosition[1].get();
  if (!target && !customerStayPosition.empty()) target = customerStayPosition[0].get();
  if (GameObject* clone = candy.get()) {
    if (target && target->gameObject()) {
      tweens().move(clone, target->gameObject()->position(), 0.5).onComplete([candy] {
        if (GameObject* o = candy.get()) platform::engine().destroy(o);
      });
    } else {
      platform::engine().destroy(clone);
    }
  }

  if (GameObject* particles = candyParticles.get()) particles->setActive(true);
  // Set before the customers are told, so code they call already sees the effect as on. Until it
  // is cleared, both rescue queries answer that nobody is waiting.
  isCandyEffectRemaining = true;
  const auto waiting = customerOnTableList;
  for (const auto& c : waiting)
    if (c && c->isWaiting) c->candiesEffect();
  startCoroutine(candyEffectWaitStart());
}

platform::Routine CustomerManager::candyEffectWaitStart() {
  co_await platform::waitForSeconds(30);
  // Cleared before the timers restart, so the customers' code no longer sees the effect. The list
  // is read after the wait and so includes customers who arrived during it.
  isCandyEffectRemaining = false;
  if (GameObject* particles = candyParticles.get()) particles->setActive(false);
  const auto waiting = customerOnTableList;
  for (const auto& c : waiting)
    if (c && c->isWaiting) c->startTimerCountingOfCustomer();
}

// ---------------------------------------------------------------- called by customers

void CustomerManager::removecustomerFromList(Ref<Customer> c) {
  // Also sweeps out entries whose Ref has become empty. A customer who is not in the list is no
  // error.
  std::erase_if(customerOnTableList, [&](const Ref<Customer>& r) { return r == c || !r; });
}

// Counts drinks alone. serveItem calls it on landing, so a drink counts when it arrives and not
// when it is tapped.
void CustomerManager::handleAchievments(Ref<OrderServingScript> item) {
  if (auto* s = item.get(); s && s->isDrink)
    services::AchievmentAndMissionHandler::get().setHOT_SUMMER_COLD_WINTER(1);
}

// Like the functions below, this lets a customer reach the table through its manager, and does
// nothing when no table is set.
void CustomerManager::sendIDForTutorial(const std::string& id) {
  if (auto* t = table.get()) t->sendIDForTutorial(id);
}

void CustomerManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
  if (auto* t = table.get()) t->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

void CustomerManager::sendNextCustomer() {
  if (auto* t = table.get()) t->sendNextCustomer();
}

void CustomerManager::serveReadyItems() {
  if (auto* t = table.get()) t->serveReadyItems();
}

void CustomerManager::customerIsAngry(int sideTargetNumber) {
  if (auto* t = table.get()) t->setSideTargetStatus(sideTargetNumber);
}
