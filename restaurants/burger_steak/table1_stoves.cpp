#include "restaurants/burger_steak/table1_stoves.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;

namespace {

constexpr double kDropScaleSeconds = 0.2;
constexpr double kDropMoveSeconds = 0.3;
constexpr double kSettleStepSeconds = 0.1;
constexpr double kRingPopSeconds = 0.2;
constexpr double kBurnPopSeconds = 0.1;
constexpr int kCooking = 0;
constexpr int kBurning = 1;
constexpr int kBurntPicture = 2;

std::string objectName(const platform::Component& c) {
  return c.gameObject() ? c.gameObject()->name() : std::string("(no object)");
}

Image* pictureOf(GameObject* o) {
  return o ? o->getComponent<Image>() : nullptr;
}

// The picture of `list` at `index`, or null (logged) when the scene gave fewer.
const std::string* pictureAt(const std::vector<std::string>& list, int index, const Stove& stove,
                             std::string_view what) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[size_t(index)];
  platform::log("Stove " + objectName(stove) + ": no " + std::string(what) + " picture " +
                std::to_string(index) + " (" + std::to_string(list.size()) +
                " given), the picture is kept");
  return nullptr;
}

void setPicture(Image* image, const std::vector<std::string>& list, int index, const Stove& stove,
                std::string_view what) {
  if (!image) return;
  if (const std::string* sprite = pictureAt(list, index, stove, what)) image->setSprite(*sprite);
}

void showAt(const std::vector<Ref<GameObject>>& objects, size_t index, bool on) {
  if (index < objects.size())
    if (GameObject* o = objects[index].get()) o->setActive(on);
}

// A tween that only measures time on `target` (killed with it, paused with it).
platform::Tween waitOn(platform::TweenManager& tweens, platform::TweenTarget target,
                       double seconds) {
  return tweens.custom(
      std::move(target), seconds, [] {}, [](float, float) {});
}

int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

// The cook-then-burn chain of both stove bases, from the settle step on. S is Table1_Stove (with
// the stored one-shot tutorial mark) or Table1_Stove_New (stopping on isTutorialLevel).
template <class S>
class Chain {
 public:
  static constexpr bool kStoredMark = std::is_base_of_v<Table1_Stove, S>;

  // The stove, while it still holds `item`; null once either is gone or the piece has left.
  static S* holding(const Ref<S>& stove, const Ref<CookingItem>& item) {
    S* s = stove.get();
    CookingItem* piece = item.get();
    if (!s || !piece || s->itemOnStove.get() != piece) return nullptr;
    return s;
  }

  // Takes the piece (the part every variant shares before the piece moves).
  static CookingItem* take(S& stove, const Ref<KitchenPiece>& item) {
    KitchenPiece* piece = item.get();
    if (!piece) {
      platform::log("Stove " + objectName(stove) + ": the piece to cook is gone");
      return nullptr;
    }
    auto* cooking = piece->as<CookingItem>();
    if (!cooking) {
      platform::log("Stove " + objectName(stove) + ": " + piece->name() +
                    " is no cooking item, destroyed");
      if (GameObject* o = piece->gameObject()) stove.engine().destroy(o);
      return nullptr;
    }
    stove.setTimes();
    services::SoundManager::get().grillingSound(1);
    stove.itemOnStove = cooking;
    stove.isFree = false;
    cooking->occupiesStove = &stove;
    return cooking;
  }

  static platform::Vec3 restingPlace(const S& stove) {
    if (GameObject* place = stove.positionOfItem.get()) return place->position();
    platform::log("Stove " + objectName(stove) +
                  ": no positionOfItem, the piece lies on the stove");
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

  // Settle: the piece becomes the stove's child and grows to 1.1, then shrinks to its cooking
  // size, then cooks.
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

    auto& tweens = stove.engine().tweens();
    Ref<S> self(&stove);
    Ref<CookingItem> held(item);
    tweens.scale(piece, 1.1f, kSettleStepSeconds).onComplete([self, held] {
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
    if (Image* cooked = pictureOf(piece->firstChild()))
      platform::fadeTo(cooked, 1, std::max(0.0, seconds - 1));

    Ref<S> self(&stove);
    Ref<CookingItem> held(item);
    auto cookEnd = [self, held] {
      if (S* s = holding(self, held)) cooked(*s);
    };
    if (Image* raw = pictureOf(piece)) {
      platform::fadeTo(raw, 0, seconds).onComplete(cookEnd);
    } else {
      platform::log("Stove " + objectName(stove) + ": the piece has no picture to fade");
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
    services::SoundManager::get().itemCookSound(1);
    S* s = holding(self, held);
    if (!s) return;
    item->isCooked = true;
    if (auto* animator = item->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play();

    if constexpr (kStoredMark) {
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
      if constexpr (!kStoredMark) picture->setNativeSize();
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

std::string stepOfLevel(int level, const std::vector<std::pair<int, std::string_view>>& steps) {
  for (const auto& [onLevel, id] : steps)
    if (onLevel == level) return std::string(id);
  return {};
}

// A stove's first-cook tutorial step. The game keeps one mark per stove kind for the whole run
// (Tutorial::isTutorialCall, isTutorialCall2), which restaurant 0's patty stoves also set: after
// any earlier level with a cook in the same run, the step never came, and the steak and ribs
// tutorials of levels 16 to 22 showed their stove hint out of turn or not at all. The mark here
// is per scene (the scene's tutorial), so each level's first cook end sends its step; the run-wide
// flags are still set for whoever reads them.
void sendFirstCookStep(Ref<Tutorial>& sentWith, bool& runWideMark,
                       const std::vector<std::pair<int, std::string_view>>& steps) {
  Tutorial* tutorial = Tutorial::instance.get();
  if (tutorial && sentWith.get() != tutorial) {
    const std::string id = stepOfLevel(playedLevel(), steps);
    if (!id.empty()) tutorial->sendIDForTutorial(id);
  }
  sentWith = tutorial;
  runWideMark = true;
}

bool unlockByCount(Stove& stove, std::string_view countKey) {
  if (platform::prefs().getInt(countKey, 0) < stove.unlockedNumber) return false;
  stove.isLocked = false;
  stove.isFree = true;
  if (GameObject* lock = stove.lockOfStove.get()) lock->setActive(false);
  return true;
}

void readTimes(Stove& stove, const StoredInt GameEconomy::*cooking,
               const StoredInt GameEconomy::*burning) {
  const GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    platform::log("Stove " + objectName(stove) + ": no GameEconomy, the times are kept");
    return;
  }
  stove.timeOfStoveForCook = stove.isInstantCook ? 0.0f : float((economy->*cooking).get());
  stove.timeOfStoveForBurn = float((economy->*burning).get());
}

}  // namespace

// ---------------------------------------------------------------- Table1_Stove

void Table1_Stove::getItem(Ref<KitchenPiece> item) {
  using C = Chain<Table1_Stove>;
  CookingItem* piece = C::take(*this, item);
  if (!piece) return;
  GameObject* object = piece->gameObject();
  GameObject* drop = dropPos.get();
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
  Ref<Table1_Stove> self(this);
  Ref<CookingItem> held(piece);
  tweens.move(object, C::restingPlace(*this), kDropMoveSeconds)
      .setEase(platform::Ease::InQuint)
      .onComplete([self, held] {
        if (Table1_Stove* s = C::holding(self, held)) s->GetItemImplementationAfterDrop();
      });
}

void Table1_Stove::GetItemImplementationAfterDrop() {
  Chain<Table1_Stove>::settle(*this);
}

// ---------------------------------------------------------------- Table1_SteakStove

void Table1_SteakStove::getItem(Ref<KitchenPiece> item) {
  Table1_Stove::getItem(item);
  if (CookingItem* piece = itemOnStove.get(); piece && piece == pieceAs<CookingItem>(item))
    piece->gameObject()->setLocalScale(platform::Vec3{1.2f, 1.2f, 1});
}

void Table1_SteakStove::setTimes() {
  readTimes(*this, &GameEconomy::TIMER_OF_COOKING_TABLE_1_PATTY_STOVE,
            &GameEconomy::TIMER_OF_BURNING_TABLE_1_PATTY_STOVE);
}

void Table1_SteakStove::upgradeItems() {
  unlockByCount(*this, GameConstants::unlockTable1SteakStoves);
  if (unlockedNumber == 0) DoActiveItems();
}

void Table1_SteakStove::playTutorial() {
  sendFirstCookStep(stepSentWith, Tutorial::isTutorialCall,
                    {{20, "T1_A3"}, {18, "T1_A2"}, {16, "T1_A1"}});
}

// ---------------------------------------------------------------- Table1_RibsStove

void Table1_RibsStove::setTimes() {
  readTimes(*this, &GameEconomy::TIMER_OF_COOKING_TABLE_1_RIBS_STOVE,
            &GameEconomy::TIMER_OF_BURNING_TABLE_1_RIBS_STOVE);
}

void Table1_RibsStove::upgradeItems() {
  if (unlockByCount(*this, GameConstants::unlockTable1RibsStoves)) {
    if (Image* own = pictureOf(gameObject())) own->setEnabled(true);
    if (Image* child = pictureOf(gameObject()->firstChild())) child->setEnabled(true);
  }
  if (unlockedNumber == 0) DoActiveItems();
}

void Table1_RibsStove::playTutorial() {
  sendFirstCookStep(stepSentWith, Tutorial::isTutorialCall2,
                    {{22, "T1_B3"}, {19, "T1_B2"}, {16, "T1_B1"}});
}

// ---------------------------------------------------------------- Table1_Stove_New

void Table1_Stove_New::getItem(Ref<KitchenPiece> item) {
  using C = Chain<Table1_Stove_New>;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  CookingItem* piece = C::take(*this, item);
  if (!piece) return;
  piece->gameObject()->setPosition(C::restingPlace(*this));
  C::settle(*this);
}
