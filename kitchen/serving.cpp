// Serving scripts, plates and the curve flight of the event ticket.
#include "kitchen/serving.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace {

// The holder that squashes on every addition: the grandparent of the plate's item container.
platform::GameObject* squashHolder(const Plate& plate) {
  platform::GameObject* items = plate.parentOfItems.get();
  // Both levels above the container must exist. Otherwise the result is null, and callers then
  // skip the squash.
  if (!items || !items->parent()) return nullptr;
  return items->parent()->parent();
}

}  // namespace

// ================================================================ OrderServingScript

void OrderServingScript::DoActiveItems() {
  if (!GameEconomy::instance) {
    platform::log("OrderServingScript: no GameEconomy, visibility of " + gameObject()->name() +
                  " left as it is");
    return;
  }
  // The unlock level itself counts as reached: with unlockLevelNo 5 the item is hidden on level 4
  // and shown on level 5.
  gameObject()->setActive(GameEconomy::instance->levelNumber >= unlockLevelNo);
}

void OrderServingScript::onTap() {
  // Already matched and on its way: offering it again would find no order for it and count the
  // tap as unwanted, so quick taps could throw a dish in the bin while its customer waits for it.
  if (isSentToCustomer) return;
  if (isClickable) {
    serveOrder();
    return;
  }
  if (auto* animator = gameObject()->getComponent<platform::SpriteAnimator>())
    animator->play("Click Item");
}

void OrderServingScript::startDoubleTapCoroutine() {
  // One window at a time: a new one replaces the one under way.
  stopDoubleTapCoroutine();
  // The old window is stopped before this test, so an inactive item ends up with no window at all,
  // and doubleTap keeps its count until something else clears it.
  if (!gameObject()->activeInHierarchy()) return;
  doubleTapCorouitne = startCoroutine(doubleTapWindow());
}

void OrderServingScript::stopDoubleTapCoroutine() {
  if (doubleTapCorouitne) stopCoroutine(doubleTapCorouitne);
  // Clearing the handle lets a repeated stop do nothing.
  doubleTapCorouitne = {};
}

platform::Routine OrderServingScript::doubleTapWindow() {
  co_await platform::waitForSeconds(0.5);
  doubleTap = 0;
}

// ================================================================ Plate

void Plate::awake() {
  registerMethod("PlayParticle", [this] { PlayParticle(); });
}

void Plate::start() {
  if (platform::GameObject* holder = squashHolder(*this)) {
    // This rest scale is the base of the squash in scalePlate, so it has to be read while no
    // squash is running.
    _intScale = holder->localScale();
  } else {
    platform::log("Plate " + gameObject()->name() + ": no holder above parentOfItems to squash");
  }
}

void Plate::onServingAction() {
  doFreePlates();
}

void Plate::autoServePowerUpisActive() {
  isAutoServeOn = true;
}

// Both main items and add-ons are counted here. An empty reference returns before anything
// changes, so the ids and the price stay in step.
void Plate::scalePlate(platform::Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log("Plate " + gameObject()->name() + ": a piece gone before it reached the plate");
    return;
  }
  services::SoundManager::get().placePlateSound(1);

  // What the piece adds: its ingredient id and its price.
  if (auto* ingredient = piece->as<TappingItems>()) {
    orderNames.push_back(ingredient->nameOfItem);
    priceOfServingItem += ingredient->priceOfItem;
  } else if (auto* served = piece->as<OrderServingScript>()) {
    // A served item put on the plate counts as one ingredient under its own nameOfItem; the ids in
    // its own orderNames are not merged. Its full price is added.
    orderNames.push_back(served->nameOfItem);
    priceOfServingItem += served->priceOfServingItem;
  } else {
    platform::log("Plate " + gameObject()->name() + ": " + std::string(piece->typeName()) +
                  " has no ingredient id");
  }

  if (platform::GameObject* holder = squashHolder(*this)) {
    // A plate that has not started yet has not taken its rest scale: take it now.
    if (_intScale == platform::Vec3{}) _intScale = holder->localScale();
    // The offsets start from the stored rest scale, not the current one. A piece added in the
    // middle of a squash therefore cannot leave the holder permanently stretched. Only z is taken
    // as it stands.
    const float x = _intScale.x, y = _intScale.y, z = holder->localScale().z;
    auto& tw = engine().tweens();
    auto step = [&](float dx, float dy, double seconds) {
      return tw.scale(holder, platform::Vec3{x + dx, y + dy, z}, seconds)
          .setEase(platform::Ease::InOutFlash);
    };
    // With a rest scale of 1 by 1 the holder goes to 1.2 by 0.8, 0.8 by 1.2, 1.1 by 0.9, 0.9 by
    // 1.1 and back to 1 by 1. The whole run takes 0.59 s.
    tw.sequence()
        .append(step(0.2f, -0.2f, 0.14))
        .append(step(-0.2f, 0.2f, 0.14))
        .append(step(0.1f, -0.1f, 0.1))
        .append(step(-0.1f, 0.1f, 0.1))
        .append(step(0, 0, 0.1))
        .append(step(0, 0, 0.01));
  }

  // The lookup needs the id appended above, and auto-serve comes last so that its wait starts with
  // the order id already updated.
  findId();
  serveAutoITem();
}

// An add-on needs a main item beneath it, and each slot takes one piece until doFreePlates clears
// its flag.
bool Plate::canAdOn1Added() {
  return isMainItemPlaced && !isAdOn1Added;
}
bool Plate::canAdOn2Added() {
  return isMainItemPlaced && !isAdOn2Added;
}
bool Plate::canAdOn3Added() {
  return isMainItemPlaced && !isAdOn3Added;
}
bool Plate::canAdOn4Added() {
  return isMainItemPlaced && !isAdOn4Added;
}

// The slot is not tested here, so callers ask canAdOn1Added first; a second call would append the
// id and add the price again. The flag is set before commonThings because that call runs on into
// findId and auto-serve.
void Plate::adAdOn1(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  isAdOn1Added = true;
  commonThings(item);
}

void Plate::adAdOn2(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  isAdOn2Added = true;
  commonThings(item);
}

void Plate::adAdOn3(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  isAdOn3Added = true;
  commonThings(item);
}

void Plate::adAdOn4(platform::Ref<KitchenPiece> item) {
  if (!item) return;
  isAdOn4Added = true;
  commonThings(item);
}

void Plate::commonThings(platform::Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  services::SoundManager::get().itemTapSound(1);
  platform::GameObject* object = piece->gameObject();
  if (positionOfItems) object->setPosition(positionOfItems->position());
  if (parentOfItems) object->setParent(parentOfItems.get());
  // Local scale is relative to the parent, so it is set once the piece hangs under the plate's
  // container.
  object->setLocalScale(1);
  scalePlate(item);
}

// Resets the contents, the flags and the pending coroutines together, so nothing of the last dish
// reaches the next one. The plate stays inactive for the 0.3 s of the tween below, and during that
// time neither auto-serve nor a double-tap window can start on it.
void Plate::doFreePlates() {
  platform::GameObject* self = gameObject();
  idOfProduct.clear();
  orderNames.clear();
  isMainItemPlaced = false;
  stopDoubleTapCoroutine();
  doubleTap = 0;
  priceOfServingItem = 0;
  // A pending auto-serve has nothing left to serve.
  if (autoServeCoroutine) stopCoroutine(autoServeCoroutine);
  autoServeCoroutine = {};
  self->setActive(false);
  if (originalPosition) self->setPosition(originalPosition->position());
  isAdOn1Added = false;
  isAdOn2Added = false;
  isAdOn3Added = false;
  isAdOn4Added = false;
  isSentToCustomer = false;

  if (platform::GameObject* items = parentOfItems.get()) {
    // The children are gathered first because destroying them while indexing could shift the list.
    // The references also let the loop skip a child that is already gone.
    std::vector<platform::Ref<platform::GameObject>> children;
    for (size_t i = 0; i < items->childCount(); ++i) children.emplace_back(items->child(i));
    for (auto& child : children)
      if (child) engine().destroy(child.get());
  }

  // The callback runs 0.3 s later, when the plate may have been destroyed, so it holds a checked
  // reference instead of the bare pointer.
  platform::Ref<Plate> plate(this);
  engine().tweens().scale(self, 1.0f, 0.3).onComplete([plate] {
    Plate* p = plate.get();
    if (!p) return;
    p->gameObject()->setActive(true);
    if (auto* image = p->gameObject()->getComponent<platform::Image>())
      image->setRaycastTarget(true);
  });

  if (hasTicket && GameConstants::isEventActivated) {
    if (platform::Image* ticket = eventTicket.get()) {
      // When the ticket picture sits on the plate's own object, only the picture is disabled.
      // Deactivating the object would not keep it hidden, since the tween's callback activates the
      // plate again.
      if (ticket->gameObject() == self)
        ticket->setEnabled(false);
      else
        ticket->gameObject()->setActive(false);
    }
  }
}

void Plate::serveAutoITem() {
  if (!isAutoServeOn || !gameObject()->activeInHierarchy() || !isMainItemPlaced) return;
  // Every addition restarts the wait. Pieces landing at 0 s and 0.3 s lead to one serve at 0.8 s,
  // which leaves time to finish the dish.
  if (autoServeCoroutine) stopCoroutine(autoServeCoroutine);
  autoServeCoroutine = startCoroutine(servePlateAuto());
}

platform::Routine Plate::servePlateAuto() {
  co_await platform::waitForSeconds(0.5);
  serveOrder();
}

void Plate::serveReadyItems() {
  serveAutoITem();
}

void OrderServingScript::showEventTicket() {
  if (!hasTicket || !GameConstants::isEventActivated) return;
  platform::Image* ticket = eventTicket.get();
  if (!ticket) return;
  if (const std::string sprite = services::TicketManager::get().getTicketSprite(); !sprite.empty())
    ticket->setSprite(sprite);
  // Both switches are set because doFreePlates hides the ticket through either one, depending on
  // which object holds the picture.
  ticket->setEnabled(true);
  ticket->gameObject()->setActive(true);
}

void Plate::PlayParticle() {
  services::TicketManager& pass = services::TicketManager::get();
  pass.PlayDesTicketParticle();
  pass.addTickets();
}

// A separate copy flies, so the plate can be emptied and its own ticket hidden while the flight
// goes on.
void Plate::MoveTicketAnim() {
  platform::Image* ticket = eventTicket.get();
  if (!ticket) {
    platform::log("Plate " + gameObject()->name() + ": no ticket picture to fly");
    return;
  }
  platform::GameObject* source = ticket->gameObject();
  platform::Engine& eng = engine();
  platform::GameObject* canvas = eng.find("Canvas");
  if (!canvas) {
    platform::log("Plate " + gameObject()->name() + ": no \"Canvas\" for the flying ticket");
    canvas = source->parent();
  }

  // The flying copy: the ticket's picture and its curve flight, at the ticket's place. It is
  // shown whatever the ticket's own state, since it exists only to be seen flying.
  eng.beginBuild();
  platform::GameObject& copy = eng.createObject(source->name(), canvas);
  copy.setPosition(source->position());
  copy.setLocalScale(source->localScale());
  copy.setLocalRotationZ(source->localRotationZ());
  auto* picture = copy.addComponent<platform::Image>(ticket->sprite());
  picture->setColor(ticket->color());
  // The copy passes over other things on the screen and must not catch taps meant for them.
  picture->setRaycastTarget(false);
  CurveMover* mover = nullptr;
  if (const CurveMover* flight = source->getComponent<CurveMover>()) {
    mover = copy.addComponent<CurveMover>();
    mover->startPos = flight->startPos;
    mover->endPos = flight->endPos;
    mover->splineStartPos = flight->splineStartPos;
    mover->splineEndPos = flight->splineEndPos;
    mover->splinePath = flight->splinePath;
    mover->moveTime = flight->moveTime;
    mover->callInEnable = flight->callInEnable;
    // If callInEnable already started a flight on the copy, the addwalker call below replaces it,
    // so only one runs.
    mover->isLifeObject = flight->isLifeObject;
  }
  eng.endBuild();

  if (mover)
    mover->addwalker();
  else
    platform::log("Plate " + gameObject()->name() + ": the ticket has no curve to fly along");
  // With a moveTime of 1 the mover's end call would be due at 1.2 s, so the copy is removed before
  // its pop.
  eng.destroy(&copy, 1.1);
  // This is scheduled on the plate, not on the copy, and so outlives it: the ticket is credited
  // 0.02 s after the copy goes. The name must match the one registered in awake.
  invoke("PlayParticle", 1.12);
}

// ================================================================ CurveMover

void CurveMover::awake() {
  xScale = gameObject()->localScale().x;
  registerMethod("OnPathComplete", [this] { OnPathComplete(); });
}

void CurveMover::onEnable() {
  if (!callInEnable) return;
  platform::GameObject* self = gameObject();
  // A finished flight leaves the object at scale 0.2 and fully transparent, so scale and colour
  // are both restored before it is seen again.
  self->setLocalScale(xScale);
  addwalker();
  if (auto* image = self->getComponent<platform::Image>())
    image->setColor(platform::Color::white());
  if (startPos) self->setPosition(startPos->position());
}

void CurveMover::addwalker() {
  platform::GameObject* self = gameObject();
  // One flight at a time: a new one replaces the walker and the end call of the last.
  if (platform::CurveWalker* old = walkWithTime.get()) engine().destroy(old);
  // Without this, the end call of an interrupted flight would fire in the middle of the new one.
  cancelInvoke("OnPathComplete");

  auto* walker = self->addComponent<platform::CurveWalker>();
  walkWithTime = walker;
  // This moves the end markers, so it must come before their positions are read for the path
  // below.
  setSplinePos(endPos, platform::Ref<platform::GameObject>(self));
  // The end call comes 0.2 s after the walker's travel time, for example at 1.2 s for a moveTime
  // of 1.
  invoke("OnPathComplete", double(moveTime) + 0.2);

  const platform::Vec3 start = splineStartPos ? splineStartPos->position() : self->position();
  // The spline marker wins, then endPos; with neither, the path ends where the object already is.
  const platform::Vec3 end =
      splineEndPos ? splineEndPos->position() : (endPos ? endPos->position() : self->position());
  if (splinePath)
    walker->setPath(start, splinePath->position(), end);
  else
    walker->setPath(start, end);
  walker->setDuration(moveTime);
  walker->reset();

  services::EventsManager::get().GemsAnimCompleted();
}

void CurveMover::setSplinePos(platform::Ref<platform::GameObject> end,
                              platform::Ref<platform::GameObject> start) {
  // The end comes first in the parameter list. A marker moves only when both it and its target
  // exist.
  if (splineEndPos && end) splineEndPos->setPosition(end->position());
  if (splineStartPos && start) splineStartPos->setPosition(start->position());
}

void CurveMover::SetWalkerValue() {
  platform::CurveWalker* walker = walkWithTime.get();
  if (!walker) return;
  walker->setEnabled(false);
  walker->reset();
}

void CurveMover::OnPathComplete() {
  platform::GameObject* self = gameObject();
  auto& tw = engine().tweens();
  platform::Ref<CurveMover> mover(this);
  // The pop lasts 0.8 s: wait 0.2, scale for 0.2, hold 0.1, shrink for 0.3. A life object goes to
  // its normal size instead of double.
  tw.sequence()
      .appendInterval(0.2)
      .append(tw.scale(self, isLifeObject ? 1.0f : 2.0f, 0.2))
      .appendInterval(0.1)
      .append(tw.scale(self, 0.2f, 0.3))
      .appendCallback([mover] {
        CurveMover* m = mover.get();
        if (!m) return;
        platform::GameObject* object = m->gameObject();
        if (auto* image = object->getComponent<platform::Image>())
          image->setColor(platform::Color::white().withAlpha(0));
        if (m->startPos) object->setPosition(m->startPos->position());
        if (platform::CurveWalker* walker = m->walkWithTime.get()) m->engine().destroy(walker);
        m->walkWithTime.reset();
        // Deactivating comes last, once the object is back at its start without a walker. With
        // callInEnable set, activating it again starts the next flight.
        object->setActive(false);
      });
}
