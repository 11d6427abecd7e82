#include "restaurants/burger_steak/table0_stoves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_line.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;

namespace {

constexpr double kDropScaleSeconds = 0.2;
constexpr double kDropMoveSeconds = 0.3;
constexpr double kSettleStepSeconds = 0.1;
constexpr double kRingPopSeconds = 0.2;
constexpr double kBurnPopSeconds = 0.1;
constexpr float kInstantCookSeconds = 1;  // the booster still lets the player see the patty cook
constexpr int kCooking = 0;
constexpr int kBurning = 1;
constexpr int kBurntPicture = 2;

const Table0LinePolicy& line = kTable00Line;  // the chain below is the Table00 set's

std::string objectName(const platform::Component& c) {
  return c.gameObject() ? c.gameObject()->name() : std::string("(no object)");
}

Image* pictureOf(GameObject* o) {
  return o ? o->getComponent<Image>() : nullptr;
}

void setPicture(Image* image, const std::vector<std::string>& list, int index, const Stove& stove,
                std::string_view what) {
  if (!image) return;
  if (index >= 0 && static_cast<size_t>(index) < list.size()) {
    image->setSprite(list[size_t(index)]);
    return;
  }
  platform::log("Stove " + objectName(stove) + ": no " + std::string(what) + " picture " +
                std::to_string(index) + " (" + std::to_string(list.size()) +
                " given), the picture is kept");
}

void showAt(const std::vector<Ref<GameObject>>& objects, size_t index, bool on) {
  if (index < objects.size())
    if (GameObject* o = objects[index].get()) o->setActive(on);
}

platform::Tween waitOn(platform::TweenManager& tweens, platform::TweenTarget target,
                       double seconds) {
  return tweens.custom(
      std::move(target), seconds, [] {}, [](float, float) {});
}

void closeTutorialHint() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
}

// The drop-in chain of Table00_Stove_New, step by step. Every callback checks that the stove
// still holds the same patty: one that left for a plate or the bin, or a stove freed meanwhile,
// ends the chain quietly.
struct DropInChain {
  using S = Table00_Stove_New;

  static S* holding(const Ref<S>& stove, const Ref<CookingItem>& item) {
    S* s = stove.get();
    CookingItem* piece = item.get();
    if (!s || !piece || s->itemOnStove.get() != piece) return nullptr;
    return s;
  }

  static platform::Vec3 restingPlace(const S& stove) {
    if (GameObject* place = stove.positionOfItem.get()) return place->position();
    platform::log("Stove " + objectName(stove) +
                  ": no positionOfItem, the patty lies on the stove");
    return stove.gameObject()->position();
  }

  static void ringPictures(S& stove, int phase) {
    GameObject* ring = stove.timer.get();
    if (!ring) return;
    setPicture(pictureOf(ring), stove.counterImages, phase, stove, "ring");
    setPicture(pictureOf(ring->child(0)), stove.counterChildImages, phase, stove, "ring fill");
    setPicture(pictureOf(ring->child(1)), stove.counterChild1Images, phase, stove, "ring top");
  }

  static Image* ringFill(const S& stove) {
    GameObject* ring = stove.timer.get();
    return ring ? pictureOf(ring->child(0)) : nullptr;
  }

  static void settle(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    if (!item) {
      platform::log("Stove " + objectName(stove) + ": nothing on the stove to cook");
      return;
    }
    GameObject* piece = item->gameObject();
    piece->setParent(stove.gameObject());
    if (GameObject* ring = stove.timer.get()) ring->setAsLastSibling();
    ringPictures(stove, kCooking);
    Ref<S> self(&stove);
    Ref<CookingItem> held(item);
    stove.engine().tweens().scale(piece, 1.1f, kSettleStepSeconds).onComplete([self, held] {
      S* s = holding(self, held);
      if (!s) return;
      if (Image* fill = ringFill(*s)) fill->setFillAmount(0);
      s->engine()
          .tweens()
          .scale(held->gameObject(), s->scaleOfItem, kSettleStepSeconds)
          .onComplete([self, held] {
            if (S* st = holding(self, held)) cook(*st);
          });
    });
  }

  static void cook(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    GameObject* piece = item->gameObject();
    auto& tweens = stove.engine().tweens();
    const double seconds = std::max(0.0f, stove.timeOfStoveForCook);
    if (GameObject* ring = stove.timer.get()) {
      ring->setActive(true);
      platform::Sequence pop = tweens.sequence()
                                   .append(tweens.scale(ring, 0.3f, kRingPopSeconds))
                                   .append(tweens.scale(ring, 0.7f, kRingPopSeconds));
      if (Image* fill = ringFill(stove)) pop.append(platform::fillTo(fill, 1, seconds));
    }
    showAt(stove.smoke, 0, true);
    showAt(stove.smoke, 1, false);
    if (Image* cookedPicture = pictureOf(piece->firstChild()))
      platform::fadeTo(cookedPicture, 1, std::max(0.0, seconds - 1));
    Ref<S> self(&stove);
    Ref<CookingItem> held(item);
    auto cookEnd = [self, held] {
      if (S* s = holding(self, held)) cooked(*s);
    };
    if (Image* raw = pictureOf(piece)) {
      platform::fadeTo(raw, 0, seconds).onComplete(cookEnd);
    } else {
      platform::log("Stove " + objectName(stove) + ": the patty has no picture to fade");
      waitOn(tweens, piece, seconds).onComplete(cookEnd);
    }
  }

  static void cooked(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    Ref<S> self(&stove);
    Ref<CookingItem> held(item);
    stove.hasDoneCook = true;
    if (GameObject* ring = stove.timer.get()) {
      ring->setActive(false);
      if (Image* fill = ringFill(stove)) stove.engine().tweens().kill(fill);
    }
    stove.playTutorial();
    services::SoundManager::get().itemCookSound(line.cookedSoundVolume);
    S* s = holding(self, held);
    if (!s) return;
    item->isCooked = true;
    if (auto* animator = item->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play();
    // The level controller marks a stove on its tutorial levels: that level's first patty on it
    // stays cooked while the player follows the hints.
    const std::string mark = s->gameObject()->name() + std::string(GameConstants::playtutorial);
    if (platform::prefs().getInt(mark, 0) == 1) {
      s->isTutorialLevel = true;
      platform::prefs().setInt(mark, 0);
      return;
    }
    s->isTutorialLevel = false;
    if (s->noBurnMode) return;
    burn(*s);
  }

  static void burn(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    auto& tweens = stove.engine().tweens();
    const double seconds = std::max(0.0f, stove.timeOfStoveForBurn);
    Ref<S> self(&stove);
    Ref<CookingItem> held(item);
    auto burntNow = [self, held] {
      if (S* s = self.get()) burnt(*s, held);
    };
    GameObject* ring = stove.timer.get();
    Image* fill = ringFill(stove);
    if (!ring || !fill) {
      platform::log("Stove " + objectName(stove) + ": no ring to show the burning time");
      waitOn(tweens, item->gameObject(), seconds + kBurnPopSeconds).onComplete(burntNow);
      return;
    }
    fill->setFillAmount(0);
    ringPictures(stove, kBurning);
    ring->setActive(true);
    tweens.sequence()
        .append(platform::fillTo(fill, 1, seconds))
        .append(tweens.scale(ring, 0.7f, kBurnPopSeconds))
        .appendCallback(burntNow);
  }

  static void burnt(S& stove, const Ref<CookingItem>& held) {
    if (GameObject* ring = stove.timer.get()) ring->setActive(false);
    if (!holding(Ref<S>(&stove), held)) return;
    CookingItem* item = held.get();
    showAt(stove.smoke, 1, true);
    showAt(stove.smoke, 0, false);
    if (Image* picture = pictureOf(item->gameObject()->firstChild())) {
      setPicture(picture, item->imagesTransforamtion, kBurntPicture, stove, "burnt");
      picture->setNativeSize();
    }
    item->isCooked = false;
    item->isBurnt = true;
    stove.foodBurnt();
    const GameEconomy* economy = GameEconomy::instance;
    StoveManager* manager = stove.stoveManager.get();
    if (!economy || !manager) {
      platform::log("Stove " + objectName(stove) + ": " +
                    (economy ? "no stove manager" : "no GameEconomy") +
                    ", the burn is not reported");
      return;
    }
    manager->itemIsBurnt(economy->burnStatusNumber);
  }
};

// ---------------------------------------------------------------- shared by both patty stoves

void readPattyTimes(Stove& stove) {
  const GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    platform::log("Stove " + objectName(stove) + ": no GameEconomy, the times are kept");
    return;
  }
  stove.timeOfStoveForCook = stove.isInstantCook
                                 ? kInstantCookSeconds
                                 : float(economy->TIMER_OF_COOKING_TABLE_0_NEW_PATTY_STOVE.get());
  stove.timeOfStoveForBurn = float(economy->TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE.get());
}

int playedLevel(const Ref<StoveManager>& manager) {
  if (const StoveManager* m = manager.get())
    if (const Table* table = m->table.get()) return table->levelNumber;
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

void unlockPattyStove(Stove& stove, const Ref<StoveManager>& manager, bool gateFirst) {
  if (platform::prefs().getInt(GameConstants::unlockTable0PattyStoves, 0) >= stove.unlockedNumber) {
    stove.isLocked = false;
    stove.isFree = true;
    stove.gameObject()->setActive(true);
    if (GameObject* lock = stove.lockOfStove.get()) lock->setActive(false);
  }
  stove.isTutorialLevel = playedLevel(manager) == 1;
  if (gateFirst && stove.unlockedNumber == 0) stove.DoActiveItems();
}

// Every cook end of the first stove: the level's burger step (the tutorial script ignores a step
// already shown), and the run-wide stove mark, which the steak stoves no longer rely on.
void pattyStoveTutorial(const Stove& stove) {
  if (stove.unlockedNumber != 0) return;
  const int level = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
  const char* step = level == 1   ? "T0_B1"
                     : level == 3 ? "T0_B2"
                     : level == 5 ? "T0_B3"
                     : level == 7 ? "T0_B5"
                                  : nullptr;
  if (step)
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(step);
  Tutorial::isTutorialCall = true;
}

}  // namespace

// ---------------------------------------------------------------- Table00_Stove_New

void Table00_Stove_New::getItem(Ref<KitchenPiece> item) {
  using C = DropInChain;
  closeTutorialHint();
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log("Stove " + objectName(*this) + ": the patty to cook is gone");
    return;
  }
  auto* cooking = piece->as<CookingItem>();
  if (!cooking) {
    platform::log("Stove " + objectName(*this) + ": " + piece->name() +
                  " is no cooking item, destroyed");
    if (GameObject* o = piece->gameObject()) engine().destroy(o);
    return;
  }
  setTimes();
  services::SoundManager::get().grillingSound(1);
  itemOnStove = cooking;
  isFree = false;
  cooking->occupiesStove = this;

  GameObject* object = cooking->gameObject();
  GameObject* drop = line.stoveDropIn ? dropPos.get() : nullptr;
  if (!drop) {
    object->setPosition(C::restingPlace(*this));
    GetItemImplementationAfterDrop();
    return;
  }
  object->setPosition(drop->position());
  auto& tweens = engine().tweens();
  tweens.sequence()
      .append(tweens.scale(object, 0.0f, 0))
      .append(tweens.scale(object, 1.0f, kDropScaleSeconds));
  Ref<Table00_Stove_New> self(this);
  Ref<CookingItem> held(cooking);
  tweens.move(object, C::restingPlace(*this), kDropMoveSeconds)
      .setEase(platform::Ease::InQuint)
      .onComplete([self, held] {
        if (Table00_Stove_New* s = C::holding(self, held)) s->GetItemImplementationAfterDrop();
      });
}

void Table00_Stove_New::GetItemImplementationAfterDrop() {
  DropInChain::settle(*this);
}

// ---------------------------------------------------------------- the patty stoves

void Table0_PattyStove::setTimes() {
  readPattyTimes(*this);
}

void Table0_PattyStove::upgradeItems() {
  unlockPattyStove(*this, stoveManager, kTable0Line.gateFirstPattyStove);
}

void Table0_PattyStove::playTutorial() {
  pattyStoveTutorial(*this);
}

void Table00_PattyStove::setTimes() {
  readPattyTimes(*this);
}

void Table00_PattyStove::upgradeItems() {
  unlockPattyStove(*this, stoveManager, kTable00Line.gateFirstPattyStove);
}

void Table00_PattyStove::playTutorial() {
  pattyStoveTutorial(*this);
}
