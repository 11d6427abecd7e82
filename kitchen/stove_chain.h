#pragma once
// The cook-then-burn chain of tweens that every restaurant's stoves run, and the small stove
// set-ups they share.
//
// A piece arrives (dropped in from the stove's drop point, or placed at once), settles (1.1, then
// the stove's scaleOfItem, 0.1 s each) under its parent, cooks while the ring pops and fills over
// the cooking time, and then, unless the burn is stopped, the ring fills again over the burning
// time and the piece burns. The stove bases differ only in a few points, gathered in a Variant;
// the burger and steak ones:
//
//   base                 drop-in  closes hint  burn stopped by            cooked volume  burnt size
//   Table1_Stove         yes      no           stored one-shot mark       1              kept
//   Table1_Stove_New     no       yes          isTutorialLevel            1              native
//   Table00_Stove_New    yes      yes          stored one-shot mark       0.5            native
//
// and, the same for all three, the points the later kitchens set otherwise: the piece settles
// under the stove itself, the ring is brought to the front, the ring pops to 0.3 then 0.7 and
// fills after the pops, a burn is reported to the stove manager, and the piece arrives with the
// grilling sound (a pot boils instead). (The no-burn booster stops every variant.) Restaurant 2's
// stoves (Table2_Stove) have the drop-in, the stored mark, the cooked sound at 0.5 and the burnt
// size kept; their piece settles under positionOfItem, the ring pops to 0.8, and the cooked piece's
// own picture takes taps again (cookedTakesTaps). The stored mark is the stove object's name +
// "PlayTutorial", stored as 1 by the level controller on a tutorial level: the first cook end
// clears it and that piece never burns; every cook end overwrites isTutorialLevel with it.
//
// Every callback of the chain checks that the stove still holds the same piece, so a piece that
// left for a plate or the bin, or a stove freed meanwhile, ends the chain quietly.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/kitchen_value.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace stove_chain {

// Where a settled piece lies: under the stove, under the stove's positionOfItem, or under the
// object the stove base names with pieceParent() (a pot's content, say).
enum class PieceParent { Stove, ItemPlace, StovesOwn };

struct Variant {
  bool dropIn;           // the piece shows at dropPos (when set) and slides onto the stove
  bool closesHint;       // taking a piece closes the tutorial hint
  bool storedMark;       // the stored one-shot mark decides the burn (else isTutorialLevel)
  float cookedVolume;    // the "cooked" effect
  bool burntNativeSize;  // the burnt picture takes its native size
  PieceParent parent = PieceParent::Stove;
  bool ringToFront = true;    // the ring is brought in front of the settled piece
  float ringFirstPop = 0.3f;  // the ring's two pops when cooking starts, 0.2 s each
  float ringSecondPop = 0.7f;
  bool fillAfterPops = true;     // the ring fills after its pops, or beside them
  bool reportsBurn = true;       // a burn is reported to the stove manager (the side target)
  bool cookedTakesTaps = false;  // the cooked piece's own picture takes taps again
  bool grillSound = true;        // taking a piece plays the grilling sound (a boiler plays its own)
  // The piece grows to 1.1 and shrinks to scaleOfItem before it cooks; without, it cooks the
  // moment it lies on the stove (a cup that fills in its machine).
  bool settles = true;
  bool boils = false;  // the piece arrives with the boiling sound (a pot), not the grill's
};

inline constexpr Variant kWithDropIn{
    .dropIn = true,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 1.0f,
    .burntNativeSize = false,
    .parent = PieceParent::Stove,
};

inline constexpr Variant kWithoutDropIn{
    .dropIn = false,
    .closesHint = true,
    .storedMark = false,
    .cookedVolume = 1.0f,
    .burntNativeSize = true,
    .parent = PieceParent::Stove,
};

inline constexpr double kDropScaleSeconds = 0.2;
inline constexpr double kDropMoveSeconds = 0.3;
inline constexpr double kSettleStepSeconds = 0.1;
inline constexpr double kRingPopSeconds = 0.2;
inline constexpr double kBurnPopSeconds = 0.1;
inline constexpr int kCooking = 0;
inline constexpr int kBurning = 1;
inline constexpr int kBurntPicture = 2;

inline std::string objectName(const platform::Component& c) {
  return c.gameObject() ? c.gameObject()->name() : std::string("(no object)");
}

inline platform::Image* pictureOf(platform::GameObject* o) {
  return o ? o->getComponent<platform::Image>() : nullptr;
}

// The image's sprite = list[index]; a list the scene gave too short is logged and the picture
// kept.
inline void setPicture(platform::Image* image, const std::vector<std::string>& list, int index,
                       const Stove& stove, std::string_view what) {
  if (!image) return;
  if (index >= 0 && static_cast<size_t>(index) < list.size()) {
    image->setSprite(list[size_t(index)]);
    return;
  }
  platform::log("Stove " + objectName(stove) + ": no " + std::string(what) + " picture " +
                std::to_string(index) + " (" + std::to_string(list.size()) +
                " given), the picture is kept");
}

inline void showAt(const std::vector<platform::Ref<platform::GameObject>>& objects, size_t index,
                   bool on) {
  if (index < objects.size())
    if (platform::GameObject* o = objects[index].get()) o->setActive(on);
}

// A tween that only measures time on `target` (killed with it, paused with it).
using stations::waitOn;

// Unlocks the stove (free, lock hidden) once the stored count under `countKey` reaches its
// unlockedNumber; returns whether it did.
inline bool unlockByCount(Stove& stove, std::string_view countKey) {
  if (platform::prefs().getInt(countKey, 0) < stove.unlockedNumber) return false;
  stove.isLocked = false;
  stove.isFree = true;
  if (platform::GameObject* lock = stove.lockOfStove.get()) lock->setActive(false);
  return true;
}

// The stove's times from the store, read anew for every piece; `instantCookSeconds` under the
// instant-cook booster.
inline void readTimes(Stove& stove, KitchenValue cooking, KitchenValue burning,
                      float instantCookSeconds) {
  const StoredInt* cook = cooking.stored();
  const StoredInt* burn = burning.stored();
  if (!cook || !burn) {
    platform::log("Stove " + objectName(stove) + ": no GameEconomy, the times are kept");
    return;
  }
  stove.timeOfStoveForCook = stove.isInstantCook ? instantCookSeconds : float(cook->get());
  stove.timeOfStoveForBurn = float(burn->get());
}

// The chain of stove base S (which has stoveManager and counterChild1Images, and with a drop-in
// GetItemImplementationAfterDrop, the chain from the settle step on).
template <class S, const Variant& V>
class Chain {
 public:
  using Ref = platform::Ref<S>;
  using PieceRef = platform::Ref<CookingItem>;

  // The stove, while it still holds `item`; null once either is gone or the piece has left.
  static S* holding(const Ref& stove, const PieceRef& item) {
    S* s = stove.get();
    CookingItem* piece = item.get();
    if (!s || !piece || s->itemOnStove.get() != piece) return nullptr;
    return s;
  }

  // getItem: takes the piece (it must be a CookingItem; anything else is logged and destroyed),
  // then the drop-in or the direct placing, then the settle step.
  static void getItem(S& stove, const platform::Ref<KitchenPiece>& item) {
    if constexpr (V.closesHint) {
      if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
    }
    CookingItem* piece = take(stove, item);
    if (!piece) return;
    platform::GameObject* object = piece->gameObject();
    if constexpr (V.dropIn) {
      if (platform::GameObject* drop = stove.dropPos.get()) {
        object->setPosition(drop->position());
        auto& tweens = stove.engine().tweens();
        tweens.sequence()
            .append(tweens.scale(object, 0.0f, 0))
            .append(tweens.scale(object, 1.0f, kDropScaleSeconds));
        Ref self(&stove);
        PieceRef held(piece);
        tweens.move(object, restingPlace(stove), kDropMoveSeconds)
            .setEase(platform::Ease::InQuint)
            .onComplete([self, held] {
              if (S* s = holding(self, held)) s->GetItemImplementationAfterDrop();
            });
        return;
      }
      object->setPosition(restingPlace(stove));
      stove.GetItemImplementationAfterDrop();
    } else {
      object->setPosition(restingPlace(stove));
      settle(stove);
    }
  }

  // Settle: the piece becomes the stove's child and grows to 1.1, then shrinks to its cooking
  // size, then cooks.
  static void settle(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    if (!item) {
      platform::log("Stove " + objectName(stove) + ": nothing on the stove to cook");
      return;
    }
    platform::GameObject* piece = item->gameObject();
    piece->setParent(pieceParent(stove));
    if constexpr (V.ringToFront) {
      if (platform::GameObject* ring = stove.timer.get()) ring->setAsLastSibling();
    }
    ringPictures(stove, kCooking);
    if constexpr (!V.settles) {
      if (platform::Image* fill = ringFill(stove)) fill->setFillAmount(0);
      cook(stove);
      return;
    }

    auto& tweens = stove.engine().tweens();
    Ref self(&stove);
    PieceRef held(item);
    tweens.scale(piece, 1.1f, kSettleStepSeconds).onComplete([self, held] {
      S* s = holding(self, held);
      if (!s) return;
      if (platform::Image* fill = ringFill(*s)) fill->setFillAmount(0);
      s->engine()
          .tweens()
          .scale(held->gameObject(), s->scaleOfItem, kSettleStepSeconds)
          .onComplete([self, held] {
            if (S* st = holding(self, held)) cook(*st);
          });
    });
  }

 private:
  static CookingItem* take(S& stove, const platform::Ref<KitchenPiece>& item) {
    KitchenPiece* piece = item.get();
    if (!piece) {
      platform::log("Stove " + objectName(stove) + ": the piece to cook is gone");
      return nullptr;
    }
    auto* cooking = piece->as<CookingItem>();
    if (!cooking) {
      platform::log("Stove " + objectName(stove) + ": " + piece->name() +
                    " is no cooking item, destroyed");
      if (platform::GameObject* o = piece->gameObject()) stove.engine().destroy(o);
      return nullptr;
    }
    stove.setTimes();
    if constexpr (V.boils)
      services::SoundManager::get().boilingSound(1);
    else if constexpr (V.grillSound)
      services::SoundManager::get().grillingSound(1);
    stove.itemOnStove = cooking;
    stove.isFree = false;
    cooking->occupiesStove = &stove;
    return cooking;
  }

  static platform::GameObject* pieceParent(S& stove) {
    if constexpr (V.parent == PieceParent::ItemPlace) {
      if (platform::GameObject* place = stove.positionOfItem.get()) return place;
    } else if constexpr (V.parent == PieceParent::StovesOwn) {
      if (platform::GameObject* own = stove.pieceParent()) return own;
    }
    return stove.gameObject();
  }

  static platform::Vec3 restingPlace(const S& stove) {
    if (platform::GameObject* place = stove.positionOfItem.get()) return place->position();
    platform::log("Stove " + objectName(stove) +
                  ": no positionOfItem, the piece lies on the stove");
    return stove.gameObject()->position();
  }

  static void ringPictures(S& stove, int phase) {
    platform::GameObject* ring = stove.timer.get();
    if (!ring) return;
    setPicture(pictureOf(ring), stove.counterImages, phase, stove, "ring");
    setPicture(pictureOf(ring->child(0)), stove.counterChildImages, phase, stove, "ring fill");
    setPicture(pictureOf(ring->child(1)), stove.counterChild1Images, phase, stove, "ring top");
  }

  static platform::Image* ringFill(const S& stove) {
    platform::GameObject* ring = stove.timer.get();
    return ring ? pictureOf(ring->child(0)) : nullptr;
  }

  static void cook(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    platform::GameObject* piece = item->gameObject();
    auto& tweens = stove.engine().tweens();
    const double seconds = std::max(0.0f, stove.timeOfStoveForCook);

    if (platform::GameObject* ring = stove.timer.get()) {
      ring->setActive(true);
      platform::Sequence pop = tweens.sequence()
                                   .append(tweens.scale(ring, V.ringFirstPop, kRingPopSeconds))
                                   .append(tweens.scale(ring, V.ringSecondPop, kRingPopSeconds));
      if (platform::Image* fill = ringFill(stove)) {
        if constexpr (V.fillAfterPops)
          pop.append(platform::fillTo(fill, 1, seconds));
        else
          platform::fillTo(fill, 1, seconds);
      }
    }
    showAt(stove.smoke, 0, true);
    showAt(stove.smoke, 1, false);
    if (platform::Image* cookedPicture = pictureOf(piece->firstChild()))
      platform::fadeTo(cookedPicture, 1, std::max(0.0, seconds - 1));

    Ref self(&stove);
    PieceRef held(item);
    auto cookEnd = [self, held] {
      if (S* s = holding(self, held)) cooked(*s);
    };
    if (platform::Image* raw = pictureOf(piece)) {
      platform::fadeTo(raw, 0, seconds).onComplete(cookEnd);
    } else {
      platform::log("Stove " + objectName(stove) + ": the piece has no picture to fade");
      waitOn(tweens, piece, seconds).onComplete(cookEnd);
    }
  }

  static void cooked(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    Ref self(&stove);
    PieceRef held(item);
    stove.hasDoneCook = true;
    if (platform::GameObject* ring = stove.timer.get()) {
      ring->setActive(false);
      if (platform::Image* fill = ringFill(stove)) stove.engine().tweens().kill(fill);
    }
    stove.playTutorial();
    services::SoundManager::get().itemCookSound(V.cookedVolume);
    S* s = holding(self, held);
    if (!s) return;
    item->isCooked = true;
    if constexpr (V.cookedTakesTaps) {
      if (platform::Image* own = pictureOf(item->gameObject())) own->setRaycastTarget(true);
    }
    if (auto* animator = item->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play();

    if constexpr (V.storedMark) {
      // The level controller marks a stove on a tutorial level: that level's first piece on it
      // stays cooked, so the player can follow the hints without losing it.
      const std::string mark = s->gameObject()->name() + std::string(GameConstants::playtutorial);
      if (platform::prefs().getInt(mark, 0) == 1) {
        s->isTutorialLevel = true;
        platform::prefs().setInt(mark, 0);
        return;
      }
      s->isTutorialLevel = false;
    } else {
      if (s->isTutorialLevel) return;
    }
    if (s->noBurnMode) return;
    burn(*s);
  }

  static void burn(S& stove) {
    CookingItem* item = stove.itemOnStove.get();
    auto& tweens = stove.engine().tweens();
    const double seconds = std::max(0.0f, stove.timeOfStoveForBurn);
    Ref self(&stove);
    PieceRef held(item);
    auto burntNow = [self, held] {
      if (S* s = self.get()) burnt(*s, held);
    };

    platform::GameObject* ring = stove.timer.get();
    platform::Image* fill = ringFill(stove);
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

  static void burnt(S& stove, const PieceRef& held) {
    if (platform::GameObject* ring = stove.timer.get()) ring->setActive(false);
    if (!holding(Ref(&stove), held)) return;
    CookingItem* item = held.get();
    showAt(stove.smoke, 1, true);
    showAt(stove.smoke, 0, false);
    if (platform::Image* picture = pictureOf(item->gameObject()->firstChild())) {
      setPicture(picture, item->imagesTransforamtion, kBurntPicture, stove, "burnt");
      if constexpr (V.burntNativeSize) picture->setNativeSize();
    }
    item->isCooked = false;
    item->isBurnt = true;
    stove.foodBurnt();
    if constexpr (!V.reportsBurn) return;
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

}  // namespace stove_chain
