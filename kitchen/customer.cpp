/*
 * Takes one customer through a visit: walking to a counter place, showing orders in a bubble,
 * losing patience, being served, paying and walking out to be used again. SendCustomerWithOrder
 * resets the figure and starts the walk, the opened bubble calls loadOrders, and that starts the
 * patience routine. Running out of patience and the last serve both end in collectReward, whose
 * icon flight leads to quitCustomer and then to the booking with the manager. isWaiting,
 * isRewardCollected, isSent and the counter place tell the stages apart, and late callbacks test
 * them. Tween callbacks hold a Ref and look it up again, since the customer may be gone when they
 * run.
 */
#include "kitchen/customer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

namespace {

template <class T>
GameObject* objectOf(const Ref<T>& r) {
  T* p = r.get();
  return p ? p->gameObject() : nullptr;
}

// An index past the end gives null just like an empty reference, so callers need only one test for
// a slot or position that the scene does not provide.
GameObject* entry(const std::vector<Ref<GameObject>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// Only direct children are switched off; the object itself keeps its state.
void hideChildren(GameObject* o) {
  if (!o) return;
  for (size_t k = 0; k < o->childCount(); ++k) show(o->child(k), false);
}

platform::TweenManager& tweens() {
  return platform::engine().tweens();
}

// A two- or three-step squash of an object, each step to an (x, y) scale with depth 1.
platform::Sequence squash(GameObject* o, std::initializer_list<std::pair<Vec3, double>> steps) {
  // The steps are appended, so they play one after another and their times add up. The sequence is
  // returned so that a caller can hang a callback on its end.
  auto seq = tweens().sequence();
  for (const auto& [to, seconds] : steps) seq.append(tweens().scale(o, to, seconds));
  return seq;
}

int rescuePref(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

// False as well when no candies manager exists, so a scene without one runs as an ordinary level.
bool cupCakeTutorialLevel() {
  auto* m = CoolCandiesManager::instance.get();
  return m && m->isCupCakeTutorialLevel;
}

bool candiesTutorialLevel() {
  auto* m = CoolCandiesManager::instance.get();
  return m && m->isCandiesTutorialLevel;
}

services::SoundManager& sound() {
  return services::SoundManager::get();
}

}  // namespace

// ---------------------------------------------------------------- engine hooks

void Customer::awake() {
  // These names are what invoke looks up for the delayed calls, so they must stay equal to the
  // strings passed to it in this class.
  registerMethod("CupcakeTutorial", [this] { CupcakeTutorial(); });
  registerMethod("CandiesTutorial", [this] { CandiesTutorial(); });
  registerMethod("DelayForAngryReactionOnCustomer", [this] { DelayForAngryReactionOnCustomer(); });
  // The listener is attached only if flag is set at this moment. Afterwards flag is overwritten
  // for each finished animation of a premium customer, but the listener stays attached.
  if (flag) {
    if (auto* skeleton = skeletonAnimation.get()) {
      Ref<Customer> self(this);
      skeleton->addCompleteListener([self](const std::string& animation) {
        if (auto* c = self.get()) c->ChangeAnimation2(animation);
      });
    }
  }
}

// Undoes what the last payment did to the icon, which collectReward leaves at the end of its
// flight and at scale 0.8.
void Customer::onEnable() {
  if (GameObject* icon = objectOf(targetedImage)) {
    if (GameObject* start = targetStartPos.get()) icon->setPosition(start->position());
    icon->setLocalScale(1);
  }
  ChangeAnimation(walkState);
}

// ---------------------------------------------------------------- helpers of this file

namespace {

// A right-side figure faces the other way while it walks: its x scale is negative while walking and
// positive while standing. Setting the sign (rather than flipping it) keeps the figure the right
// way round however often it is reset.
void faceWalking(Customer& c, bool walking) {
  // With an x scale of 1.2 the figure walks at -1.2 and stands at 1.2; other figures are left
  // untouched.
  if (!c.isOnRight) return;
  GameObject* o = c.gameObject();
  if (!o) return;
  Vec3 s = o->localScale();
  s.x = walking ? -std::fabs(s.x) : std::fabs(s.x);
  o->setLocalScale(s);
}

int servedCount(const std::vector<std::string>& ids) {
  return int(std::count(ids.begin(), ids.end(), std::string(Customer::kOrderServed)));
}

}  // namespace

// ---------------------------------------------------------------- sending

void Customer::SendCustomerWithOrder(const std::vector<std::string>& orderIDs,
                                     int targetedObjectNumber) {
  try {
    // Has to come first: it empties orderId and sets full patience, both of which the end of this
    // method fills in for the new orders.
    resetThing();

    show(gameObject(), true);
    targetedNumber = targetedObjectNumber;
    if (auto* icon = targetedImage.get()) {
      show(icon->gameObject(), false);
      if (targetedObjectNumber >= 0 && size_t(targetedObjectNumber) < imagesOfTarget.size())
        icon->setSprite(imagesOfTarget[size_t(targetedObjectNumber)]);
      // The icon is shown during the visit only for targets 1 and 2. For other numbers it stays
      // hidden until collectReward shows it with the payment.
      if (targetedObjectNumber == 1 || targetedObjectNumber == 2) show(icon->gameObject(), true);
      icon->setNativeSize();
    }
    ChangeAnimation(walkState);

    CustomerStayPosition* place = customerStayPosition.get();
    // The throw ends in this method's own catch, so a missing place is logged and nothing below
    // runs, but no exception reaches the caller.
    if (!place || !place->gameObject()) throw std::runtime_error("no counter place");
    const Vec3 placePosition = place->gameObject()->position();

    const bool cupCakeTutorial =
        cupCakeTutorialLevel() && rescuePref(GameConstants::isCupCakeTutorialPlayed) == 0;
    // The cupcake tutorial takes precedence, so only one dialogue is scheduled when a level is
    // marked for both.
    const bool candiesTutorial = !cupCakeTutorial && candiesTutorialLevel() &&
                                 rescuePref(GameConstants::isCandiesTutorialPlayed) == 0;
    if (cupCakeTutorial || candiesTutorial) {
      // The rescue tutorials put the customer at the counter at once.
      gameObject()->setPosition(placePosition);
      faceWalking(*this, false);
      ChangeAnimation(idleState);
      openOrderBox();
      // The bubble takes 0.6 s to open, so with a bubble the dialogue appears after the orders
      // have been loaded.
      invoke(cupCakeTutorial ? "CupcakeTutorial" : "CandiesTutorial", 4);
    } else {
      // A bubble left open from before would otherwise travel along with the walking figure.
      if (GameObject* box = orderBox.get(); box && box->activeSelf()) box->setActive(false);
      Ref<Customer> self(this);
      tweens().move(gameObject(), placePosition, place->timeToReachPosition).onComplete([self] {
        Customer* c = self.get();
        if (!c) return;
        faceWalking(*c, false);
        c->ChangeAnimation(c->idleState);
        c->openOrderBox();
      });
    }

    // Fewer orders, less patience.
    switch (orderIDs.size()) {
      case 0:
        return;
      case 1:
        timeOfCustomer = float(totalTime) / 3.0f;
        break;
      case 2:
        timeOfCustomer = float(totalTime) * 0.5f;
        break;
      default:
        timeOfCustomer = float(totalTime);
        break;
    }
    orderId.assign(orderIDs.begin(), orderIDs.end());
  } catch (const std::exception& e) {
    platform::log(std::string("Exception at customer send with order ") + e.what());
  }
}

// Returns the figure to the state before an order. Slots go back to their home positions because
// gotFood moves a remaining one, and patience returns to the full totalTime. Reward, dish count
// and anger are cleared too, so this must not run between a payment's start and its booking.
// isWaiting and isSent are left alone.
void Customer::resetThing() {
  faceWalking(*this, true);
  for (size_t i = 0; i < orders.size(); ++i) {
    GameObject* slot = orders[i].get();
    GameObject* home = entry(ordersPositions, i);
    if (slot && home) slot->setPosition(home->position());
  }
  rewardOfItems = 0;
  timeOfCustomer = float(totalTime);
  orderId.clear();
  if (auto* bar = patienceBar.get(); bar && !patienceBars.empty()) bar->setSprite(patienceBars[0]);
  isAngry = false;
  dishesServed = 0;
  isRewardCollected = false;
}

// ---------------------------------------------------------------- the bubble and the orders

void Customer::openOrderBox() {
  // The orders are loaded by the callback at the end of the squash, so killing the bubble's tweens
  // also cancels the loading. Without a bubble they are loaded right away.
  GameObject* box = orderBox.get();
  if (!box) {
    loadOrders();
    return;
  }
  box->setActive(true);
  Ref<Customer> self(this);
  squash(box, {{{0.6f, 1.3f, 1}, 0.2}, {{1.4f, 0.7f, 1}, 0.2}, {{1, 1, 1}, 0.2}})
      .appendCallback([self] {
        if (auto* c = self.get()) c->loadOrders();
      });
}

void Customer::AnimateOrderBox() {
  if (GameObject* box = orderBox.get())
    squash(box, {{{0.85f, 1.15f, 1}, 0.2}, {{1.15f, 0.9f, 1}, 0.2}, {{1, 1, 1}, 0.1}});
}

void Customer::ScaleOrdersInBox(Ref<GameObject> curOrder) {
  if (GameObject* slot = curOrder.get())
    squash(slot, {{{1.2f, 0.85f, 1}, 0.2}, {{0.9f, 1.1f, 1}, 0.2}, {{1, 1, 1}, 0.2}});
}

// Puts order i into slot i, one picture per ingredient, and then starts the patience. A missing
// slot or an unknown recipe is logged and the rest goes on, so one bad order does not hold up the
// others.
void Customer::loadOrders() {
  sound().loadOrderSound(1);
  CustomerManager* manager = customerManager.get();
  Table* table = manager ? manager->table.get() : nullptr;
  // Without a manager or table the recipes of restaurant 0 are used.
  const int gp = table ? table->gpNumber : 0;
  // Dish tutorials run on the restaurant's first level (every job) and on the first job of an
  // unlock-item tutorial level; their customers never turn angry.
  bool tutorialOrders = false;
  if (table) {
    const auto& unlockLevels = table->unlockItemTutorialLevels;
    const bool unlockLevel = std::find(unlockLevels.begin(), unlockLevels.end(),
                                       table->levelNumber) != unlockLevels.end();
    tutorialOrders =
        table->levelNumber == table->tutorialLevel || (unlockLevel && table->subLevelNumber == 0);
  }

  for (size_t i = 0; i < orderId.size(); ++i) {
    GameObject* slot = entry(orders, i);
    if (!slot) {
      platform::log("Customer " + name() + " has no order slot for order " + orderId[i]);
      continue;
    }
    slot->setActive(true);
    const std::vector<std::string>* ingredients =
        ProductsGame::instance ? ProductsGame::instance->getIngridientsList(orderId[i], gp)
                               : nullptr;
    if (!ingredients) {
      platform::log("Customer order " + orderId[i] + " has no recipe in restaurant " +
                    std::to_string(gp));
    } else {
      // The slot's last child is the served mark; the pictures come before it.
      const size_t pictures = slot->childCount() > 0 ? slot->childCount() - 1 : 0;
      for (size_t k = 0; k < ingredients->size(); ++k) {
        if (k >= pictures) {
          platform::log("Customer order " + orderId[i] + " has more ingredients than its slot");
          break;
        }
        GameObject* part = slot->child(k);
        part->setActive(true);
        if (auto* image = part->getComponent<platform::Image>()) {
          // An ingredient without a picture keeps the one its Image already had.
          if (auto sprite = ProductsGame::instance->getSprite((*ingredients)[k], gp))
            image->setSprite(*sprite);
          image->setNativeSize();
        }
      }
    }
    // Table is known to exist here, since tutorialOrders can only become true inside the table
    // test above. noAngryMode has to be set before the timer starts below, because
    // patienceSequence reads it once at its beginning. The tutorial flag is raised only around the
    // one call.
    if (tutorialOrders) {
      noAngryMode = true;
      if (Tutorial::instance) Tutorial::instance->tutorialCallFromCustomer = true;
      table->sendIDForTutorial(orderId[i]);
      if (Tutorial::instance) Tutorial::instance->tutorialCallFromCustomer = false;
    }
    ScaleOrdersInBox(slot);
  }
  // From here on the customer can pay through gotFood and be refreshed by refreshCustomer.
  // quitCustomer clears this again, which turns late callbacks of both into no-ops.
  isWaiting = true;
  startTimerCountingOfCustomer();
}

// ---------------------------------------------------------------- patience

void Customer::startTimerCountingOfCustomer() {
  // Stopping the old routine first keeps two of them from taking patience at double speed.
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
  const bool active = gameObject() && gameObject()->activeInHierarchy();
  if (active) timerCoroutineOfCustomer = startCoroutine(patienceSequence());
  // Serves what is ready at once and then leaves the repeats to autoServeSequence, whose first try
  // comes only after 5 s.
  if (isAutoServeOn) {
    if (auto* manager = customerManager.get()) manager->serveReadyItems();
    stopCoroutine(_coroutine);
    _coroutine = {};
    if (active) _coroutine = startCoroutine(autoServeSequence());
  }
}

platform::Routine Customer::patienceSequence() {
  // Both limits are fixed when the routine starts, so the bar and the angry point follow the
  // patience this run began with, not totalTime. A run starting at 30 turns angry at 15, with the
  // bar half full.
  const float halfTime = timeOfCustomer * 0.5f;
  const float fullTime = timeOfCustomer;
  if (auto* bar = patienceBar.get()) {
    if (!patienceBars.empty()) bar->setSprite(patienceBars[0]);
    show(bar->gameObject() ? bar->gameObject()->parent() : nullptr, true);
  }
  {
    // Frozen means that the routine ends, not that it pauses: lifting the condition later has no
    // effect until a new patienceSequence is started.
    CustomerManager* manager = customerManager.get();
    if (noAngryMode || (manager && (manager->isCandyEffectRemaining || manager->isGameStoped)))
      co_return;  // patience is frozen
  }
  bool first = true;
  for (;;) {
    // The first pass skips the wait and the deduction, so the bar is drawn as soon as the orders
    // appear.
    if (!first) {
      co_await platform::waitForSeconds(1);
      // On a cupcake tutorial level no second is ever taken off here, even after the tutorial has
      // been played.
      if (!cupCakeTutorialLevel()) timeOfCustomer -= 1;
    }
    first = false;

    // The rescue tutorials hold the customer at half patience until they have been played.
    if (cupCakeTutorialLevel() && rescuePref(GameConstants::isCupCakeTutorialPlayed) == 0) {
      co_await platform::waitForSeconds(2);
      // Exactly half also counts as angry in the test below, so the tutorial has an angry customer
      // to show the rescue on.
      timeOfCustomer = fullTime * 0.5f;
    } else if (candiesTutorialLevel() && rescuePref(GameConstants::isCandiesTutorialPlayed) == 0) {
      timeOfCustomer = fullTime * 0.5f;
    }

    // A customer time that gives no patience at all shows an empty bar.
    if (auto* bar = patienceBar.get())
      bar->setFillAmount(fullTime > 0 ? timeOfCustomer / fullTime : 0);
    if (timeOfCustomer <= halfTime) {
      // Voice, picture and animation change once, on the pass that crosses the half. The icon is
      // hidden on each later pass too, in case something showed it again.
      if (!isAngry) {
        angrySound();
        if (auto* bar = patienceBar.get(); bar && patienceBars.size() > 1)
          bar->setSprite(patienceBars[1]);
        sound().wrongPickSound(1);
        ChangeAnimation(angryState);
      }
      isAngry = true;
      show(objectOf(targetedImage), false);
    }
    // Dishes served before the time ran out are still paid by collectReward. Clearing
    // _isOrderCompleted makes quitCustomer skip the happy pause.
    if (timeOfCustomer <= 0) {
      _isOrderCompleted = false;
      ChangeAnimation(sadState);
      invoke("DelayForAngryReactionOnCustomer", 2);
      angrySound();
      collectReward();
      co_return;
    }
  }
}

platform::Routine Customer::autoServeSequence() {
  while (timeOfCustomer > 0) {
    co_await platform::waitForSeconds(5);
    // The wait before this may have outlasted the visit, so the serve is tried only while the
    // customer still waits for food.
    if (isWaiting) {
      if (auto* manager = customerManager.get()) manager->serveReadyItems();
    }
    // Counted against the slots, not the orders: with fewer orders than slots the last serve pays.
    if (!orders.empty() && size_t(servedCount(orderId)) == orders.size()) collectReward();
  }
}

// Halts only the patience countdown and keeps timeOfCustomer as it stands. The auto-serve routine
// and tweens on the bar go on; stopTimer kills the latter as well.
void Customer::stopGame() {
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
}

void Customer::stopTimer() {
  stopGame();
  if (auto* bar = patienceBar.get()) tweens().kill(bar);
}

// Only sets the flag, which is read when startTimerCountingOfCustomer runs; a customer already
// waiting gets no auto-serve routine from this call.
void Customer::autoServePowerUpisActive() {
  isAutoServeOn = true;
}

// Does not touch a countdown under way. The new value counts from the next send, reset, candy or
// cupcake effect.
void Customer::SetTimeOfCustomer(int setTimer) {
  totalTime = setTimer;
}

void Customer::getDishesAndSet() {
  dishesServed += 1;
}

// Removes the first match only, so of two equal orders one remains.
void Customer::removeIdFromList(const std::string& id) {
  auto it = std::find(orderId.begin(), orderId.end(), id);
  if (it != orderId.end()) orderId.erase(it);
}

// ---------------------------------------------------------------- serving and paying

void Customer::gotFood(int orderNumber) {
  happySound();
  GameObject* slot = orderNumber >= 0 ? entry(orders, size_t(orderNumber)) : nullptr;
  Ref<Customer> self(this);
  // Runs once the served mark has gone. The first slot still active means the visit goes on: that
  // slot slides to the middle position and nothing is paid. With no active slot left the order is
  // complete and collectReward follows.
  auto afterMark = [self, orderNumber] {
    Customer* c = self.get();
    // A customer sent away meanwhile does not pay from a late mark.
    if (!c || !c->isWaiting) return;
    c->_isOrderCompleted = true;
    for (size_t i = 0; i < c->orders.size(); ++i) {
      GameObject* other = c->orders[i].get();
      if (!other || !other->activeSelf()) continue;
      c->_isOrderCompleted = false;
      // Serving the last slot moves nothing. With three slots, serving number 2 leaves the others
      // in place, while serving 0 or 1 moves the first one still open to position 1.
      if (size_t(orderNumber) + 1 != c->orders.size()) {
        GameObject* target = entry(c->ordersPositions, 1);
        if (!target) target = entry(c->orders, 1);
        if (target) tweens().move(other, target->position(), 0.3);
      }
      return;
    }
    c->collectReward();
  };
  if (slot) {
    // Hides the pictures and the mark together; the mark, being the last child, is then switched
    // on alone.
    hideChildren(slot);
    GameObject* mark = slot->lastChild();
    if (mark) {
      mark->setActive(true);
      Ref<GameObject> slotRef(slot), markRef(mark);
      tweens()
          .sequence()
          .append(tweens().scale(mark, 1.2f, 0.2))
          .append(tweens().scale(mark, 1.0f, 0.1))
          .appendCallback([markRef, slotRef, afterMark] {
            show(markRef.get(), false);
            // The slot must be inactive before afterMark runs, or it would be found there as an
            // order still open and the customer would never pay.
            show(slotRef.get(), false);
            afterMark();
          });
    } else {
      slot->setActive(false);
      afterMark();
    }
  } else {
    afterMark();
  }
  AnimateOrderBox();
}

void Customer::collectReward() {
  // The end of patience, the last serve and the auto-serve routine can each arrive here. The first
  // one pays, and the flag holds until resetThing clears it for another visit.
  if (isRewardCollected) return;
  isRewardCollected = true;
  GameObject* icon = objectOf(targetedImage);
  if (icon) icon->setLocalScale(1);
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
  if (auto* manager = customerManager.get()) manager->removecustomerFromList(this);
  sound().coinsAddSound(1);
  GameObject* coinText = objectOf(coinsCollectText);
  if (auto* text = coinsCollectText.get()) text->setText("+" + std::to_string(rewardOfItems));

  // Decides only what is shown. A customer who earned nothing, or who is angry on target 1 or 2,
  // shows neither icon nor coin text, yet the sequence below still runs and books the figures with
  // the manager.
  const bool nothingEarned = dishesServed == 0 || rewardOfItems == 0;
  const bool angryOnTask = isAngry && (targetedNumber == 1 || targetedNumber == 2);
  if (nothingEarned || angryOnTask) {
    show(icon, false);
  } else {
    show(icon, true);
    show(coinText, true);
  }

  if (coinText) {
    GameObject* to = entry(textPositions, 0);
    Ref<GameObject> textRef(coinText);
    // The text flies to position 0 and is put back at position 1, or where it stood when there is
    // no such position, so the next payment starts from the same spot.
    Vec3 rest =
        entry(textPositions, 1) ? entry(textPositions, 1)->position() : coinText->position();
    auto back = [textRef, rest] {
      if (GameObject* t = textRef.get()) {
        t->setActive(false);
        t->setPosition(rest);
      }
    };
    if (to)
      tweens().move(coinText, to->position(), 1.0).onComplete(back);
    else
      tweens().sequence().appendInterval(1.0).appendCallback(back);
  }

  // The icon's flight ends in the booking; without an icon the booking keeps its timing.
  Ref<Customer> self(this);
  // The flight takes 0.3 s to stayPos and 0.5 s to endPos, so the booking comes about 0.8 s after
  // the payment starts. A missing waypoint is replaced by a pause of equal length.
  auto seq = tweens().sequence();
  if (icon && stayPos)
    seq.append(tweens().move(icon, stayPos->position(), 0.3));
  else
    seq.appendInterval(0.3);
  seq.appendCallback([self] {
    Customer* c = self.get();
    if (!c) return;
    auto* image = c->targetedImage.get();
    if (image && image->sprite() == "coin") {
      if (auto* p = c->coinTrailParticles.get()) p->play();
      if (auto* p = c->coinBurstParticles.get()) p->play();
    }
    if (GameObject* i = objectOf(c->targetedImage)) i->setLocalScale(0.8f);
  });
  if (icon && endPos)
    seq.append(tweens().move(icon, endPos->position(), 0.5));
  else
    seq.appendInterval(0.5);
  seq.appendCallback([self] {
    Customer* c = self.get();
    if (!c) return;
    if (auto* p = c->coinTrailParticles.get()) p->stop();
    show(objectOf(c->targetedImage), false);
    // quitCustomer frees the place and clears orderId but leaves reward, dish count and anger
    // alone, so the booking after it still reads this visit's figures.
    c->quitCustomer();
    if (auto* manager = c->customerManager.get())
      manager->getAndSetTargetesThing(c->rewardOfItems, c->dishesServed, c->isAngry);
  });
}

void Customer::quitCustomer() {
  // Cleared before anything else because completing the bar's tween below can run the restart
  // callback of refreshCustomer, which must find the customer no longer waiting.
  isWaiting = false;
  for (const auto& slotRef : orders) {
    if (GameObject* slot = slotRef.get()) {
      hideChildren(slot);
      slot->setActive(false);
    }
  }
  show(objectOf(coinsText), false);
  if (auto* bar = patienceBar.get()) {
    show(bar->gameObject() ? bar->gameObject()->parent() : nullptr, false);
    // Finished before the fill is set, otherwise a refill still running would overwrite the full
    // bar.
    tweens().complete(bar);
    bar->setFillAmount(1);
  }

  // A bubble still opening must not load its orders once the customer is leaving.
  if (GameObject* box = orderBox.get()) {
    tweens().kill(box);
    Ref<GameObject> boxRef(box);
    squash(box, {{{1.1f, 1.1f, 1.1f}, 0.2}, {{0.3f, 0.3f, 0.3f}, 0.2}}).appendCallback([boxRef] {
      show(boxRef.get(), false);
    });
  }

  float outTime = 0;
  if (CustomerStayPosition* place = customerStayPosition.get()) {
    // Read before sendNextCustomer, which lets go of the counter place. With no place held, no
    // further customer is asked for and the exit walk takes no time.
    outTime = place->timeToOutPosition;
    sendNextCustomer();
  }
  double delay = 0;
  // A customer with all orders served stays 2.5 s in the happy animation before walking; others
  // leave at once.
  if (_isOrderCompleted) {
    delay = 2.5;
    ChangeAnimation(happyState);
  }

  // The exit walk replaces any walk still under way (a customer sent away while walking in).
  GameObject* self = gameObject();
  tweens().kill(self);
  Ref<Customer> me(this);
  auto seq = tweens().sequence().appendInterval(delay).appendCallback([me] {
    if (Customer* c = me.get()) {
      c->ChangeAnimation(c->walkState);
      faceWalking(*c, true);
    }
  });
  // Entry 0 of positionsOfCustomer is the way out, and entry 1 is where the figure is parked for
  // its next visit.
  if (GameObject* exit = entry(positionsOfCustomer, 0))
    seq.append(tweens().move(self, exit->position(), outTime));
  else
    seq.appendInterval(outTime);
  seq.appendCallback([me] {
    Customer* c = me.get();
    if (!c) return;
    faceWalking(*c, false);
    // isSent stays true during the whole exit walk and ends only here. The figure is hidden before
    // it is moved, so the jump to the parking position is not seen.
    c->isSent = false;
    c->gameObject()->setActive(false);
    if (GameObject* wait = entry(c->positionsOfCustomer, 1))
      c->gameObject()->setPosition(wait->position());
  });

  // The patience routine was stopped earlier in the visit's end; this stops the auto-serve
  // routine, which would otherwise wake every 5 s.
  stopCoroutine(_coroutine);
  _coroutine = {};
}

// Frees the place on both sides before asking the manager, so that it is already marked free when
// the next customer is chosen. The empty customerStayPosition also tells ResetCustomer that this
// one is on its way out.
void Customer::sendNextCustomer() {
  if (CustomerStayPosition* place = customerStayPosition.get()) {
    place->isOccupied = false;
    place->customerHoldingSpace.reset();
  }
  customerStayPosition.reset();
  orderId.clear();
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
  if (auto* manager = customerManager.get()) manager->sendNextCustomer();
}

// Combos 3 and 4 use the picture badge and nothing else, even when the badge is missing; other
// numbers are written as text over the served slot.
void Customer::showComboText(int comboNumber, int orderNumber) {
  if (comboNumber == 3 || comboNumber == 4) {
    auto* badge = comboImage.get();
    if (!badge) return;
    // The pictures come in pairs, outer then inner: entries 0 and 1 for combo 3, entries 2 and 3
    // for combo 4. An incomplete pair leaves the old pictures in place.
    const size_t first = comboNumber == 3 ? 0 : 2;
    if (first + 1 < comboSprites.size()) {
      badge->setSprite(comboSprites[first]);
      if (GameObject* inner = badge->gameObject()->firstChild())
        if (auto* innerImage = inner->getComponent<platform::Image>())
          innerImage->setSprite(comboSprites[first + 1]);
    }
    badge->gameObject()->setActive(true);
    if (auto* animator = badge->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play("combo");
    return;
  }
  auto* text = coinsText.get();
  if (!text) return;
  GameObject* o = text->gameObject();
  text->setText("+" + std::to_string(comboNumber) + "DISH \n COMBO");
  // A pulse from the previous combo would otherwise go on scaling the text and hide it while the
  // new one is showing.
  tweens().kill(o);
  tweens().kill(text);
  if (GameObject* slot = orderNumber >= 0 ? entry(orders, size_t(orderNumber)) : nullptr)
    o->setPosition(slot->position());
  o->setActive(true);
  Ref<GameObject> textRef(o);
  tweens()
      .sequence()
      .append(tweens().scale(o, 1.7f, 0.4))
      .append(tweens().scale(o, 1.2f, 1.0))
      .appendCallback([textRef] { show(textRef.get(), false); });
}

// ---------------------------------------------------------------- rescue effects

void Customer::candiesEffect() {
  // Refills patience without starting a new countdown, so the customer stays calm until something
  // else restarts it. The refill goes to the full totalTime, whatever share the number of orders
  // had given.
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
  timeOfCustomer = float(totalTime);
  if (auto* bar = patienceBar.get()) {
    platform::fillTo(bar, 1, 0.2);
    if (!patienceBars.empty()) bar->setSprite(patienceBars[0]);
  }
  isAngry = false;
  // A coin picture is the payment itself, so it is not brought up here while the customer is still
  // being served.
  if (auto* icon = targetedImage.get(); icon && icon->sprite().find("coin") == std::string::npos) {
    icon->gameObject()->setActive(true);
    icon->gameObject()->setLocalScale(1);
  }
  ChangeAnimation(idleState);
}

void Customer::refreshCustomer() {
  // Only a customer still waiting for its orders can be given its patience back; one that has
  // started to pay or leave keeps what it has.
  if (!isWaiting || isRewardCollected) return;
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
  // The full totalTime, not the share for the number of orders: with a totalTime of 90, a
  // one-order customer who began with 30 s now gets 90.
  timeOfCustomer = float(totalTime);
  if (GameObject* icon = objectOf(targetedImage)) icon->setLocalScale(1);
  Ref<Customer> self(this);
  auto restart = [self] {
    Customer* c = self.get();
    // Asked again because 0.2 s pass while the bar fills, and the customer may have paid or left
    // in that time.
    if (!c || !c->isWaiting || c->isRewardCollected) return;
    // Cleared before the new countdown, so the half-time reaction can happen again.
    c->isAngry = false;
    if (c->targetedNumber > 0) show(objectOf(c->targetedImage), true);
    if (c->gameObject()->activeInHierarchy()) {
      c->stopCoroutine(c->timerCoroutineOfCustomer);
      c->timerCoroutineOfCustomer = c->startCoroutine(c->patienceSequence());
    }
  };
  if (auto* bar = patienceBar.get()) {
    // Drops an earlier refill together with its callback, so two quick cupcakes lead to one
    // restart.
    tweens().kill(bar);
    platform::fillTo(bar, 1, 0.2).onComplete(restart);
  } else {
    restart();
  }
}

void Customer::giveCupCakeToCustomer(Ref<GameObject> cupCake) {
  sound().sparckleSound(1);
  ChangeAnimation(idleState);
  GameObject* clone = cupCake.get();
  Ref<Customer> self(this);
  // Runs when the cupcake reaches the customer, 1 s into the flight. The serving flag is shared by
  // all customers, so it is cleared even if this customer has gone.
  auto arrived = [self] {
    if (auto* c = self.get()) c->refreshCustomer();
    CupCakes::isCupCakeServing = false;
  };
  if (!clone) {
    arrived();
    return;
  }
  auto seq = tweens().sequence();
  if (GameObject* first = entry(textPositions, 1))
    seq.append(tweens().move(clone, first->position(), 1.0));
  else
    seq.appendInterval(1.0);
  // Patience comes back here, while the copy goes on shrinking and moving until it is destroyed at
  // the end of the sequence.
  seq.appendCallback(arrived).append(tweens().scale(clone, 0.5f, 0.7));
  if (GameObject* second = entry(textPositions, 0))
    seq.append(tweens().move(clone, second->position(), 0.4));
  seq.append(tweens().scale(clone, 0.3f, 0.2)).appendCallback([cupCake] {
    if (GameObject* c = cupCake.get()) platform::engine().destroy(c);
  });
}

void Customer::ResetCustomer() {
  // A customer already paying finishes its flight and books what it earned; one already walking
  // out is on its way. Sending either away again would clear what the flight books.
  if (isSent && (isRewardCollected || !customerStayPosition)) return;
  stopCoroutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
  // Clearing the visit before quitCustomer sends the customer away without a booking, since
  // collectReward is not involved. One that was never sent is only reset.
  resetThing();
  if (isSent) quitCustomer();
}

// ---------------------------------------------------------------- voices and animations

void Customer::happySound() {
  if (isMan)
    sound().maleHappySound(1);
  else
    sound().femaleHappySound(1);
}

void Customer::angrySound() {
  if (isMan)
    sound().maleAngrySound(1);
  else
    sound().femaleAngrySound(1);
}

void Customer::waitSound() {
  if (isMan)
    sound().maleWaitingSound(1);
  else
    sound().femaleWaitingSound(1);
}

void Customer::ChangeAnimation(const std::string& animationState) {
  auto* skeleton = skeletonAnimation.get();
  if (!skeleton) return;
  // Premium customers step through their idle animations in turn: with three entries the order is
  // 0, 1, 2, then 0 again. An index out of range starts over at 0, and an empty list falls through
  // to the plain idle state.
  if (ispremium && animationState == idleState && !idleStateArray.empty()) {
    if (IdleCouter < 0 || size_t(IdleCouter) >= idleStateArray.size()) IdleCouter = 0;
    skeleton->setAnimation(idleStateArray[size_t(IdleCouter)], true);
    ++IdleCouter;
    return;
  }
  skeleton->setAnimation(animationState, true);
}

// Called when an animation finishes. Only the end of one of the listed idles leads to the next
// idle, so a finished walk or angry animation is not replaced.
void Customer::ChangeAnimation2(const std::string& trackentry) {
  if (!ispremium) return;
  IsAnimationPresentInStringArray(trackentry);
  if (flag) ChangeAnimation(idleState);
}

// Gives its answer through flag instead of returning it, so flag always reflects the last name
// checked.
void Customer::IsAnimationPresentInStringArray(const std::string& animationName) {
  flag = std::find(idleStateArray.begin(), idleStateArray.end(), animationName) !=
         idleStateArray.end();
}

// ---------------------------------------------------------------- delayed calls

void Customer::CupcakeTutorial() {
  // The parent is switched on as well, because an active dialogue under an inactive parent would
  // not be seen.
  if (UI::instance && UI::instance->DialougParent) UI::instance->DialougParent->setActive(true);
  if (Tutorial::instance && Tutorial::instance->CupCakeTutorialDialogue)
    Tutorial::instance->CupCakeTutorialDialogue->setActive(true);
}

void Customer::CandiesTutorial() {
  if (UI::instance && UI::instance->DialougParent) UI::instance->DialougParent->setActive(true);
  if (Tutorial::instance && Tutorial::instance->CandiesTutorialDialogue)
    Tutorial::instance->CandiesTutorialDialogue->setActive(true);
}

void Customer::DelayForAngryReactionOnCustomer() {
  // Without a GameEconomy the manager is told status 1.
  const int status = GameEconomy::instance ? GameEconomy::instance->customerAngryStatusNumber : 1;
  if (auto* manager = customerManager.get()) manager->customerIsAngry(status);
}
