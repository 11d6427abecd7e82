/*
 * Stacks a burger on its plate and copies the pictures of the current upgrade levels into the
 * recipe book for the orders. The child order of parentOfItems is the stack: bottom half at 0,
 * patty at 1, then cheese, salad and the top half, with the sauce last. Each placing step lets the
 * base plate take the piece first, then corrects its index, height and x. The indices are counted
 * from this order, so the bun has to be on the plate before the patty, and the patty before cheese
 * or salad. The template code serves both class sets; PlateBase::line and PattyOf carry what
 * differs.
 */
#include "restaurants/burger_steak/table0_plates.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table0_items.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Vec3;
using stations::who;
namespace pictures = picture_lists;

namespace {

constexpr double kPattyFadeSeconds = 0.1;
constexpr float kPattyScale = 1.2f;
// The three lifts add up on the same top half: with patty, salad and cheese in place it has risen
// 2 + 12 + 8 = 22 local units.
constexpr float kTopLiftForPatty = 2;
constexpr float kSaladDrop = 5;
constexpr float kTopLiftForSalad = 12;
constexpr float kTopLiftForCheese = 8;
constexpr float kMoveUpperUpHeight = -10;
constexpr double kMoveUpperUpSeconds = 0.3;

// The patty class of each set, for MoveUpperUp.
template <class PlateBase>
struct PattyOf;
template <>
struct PattyOf<Table0_Plate_New> {
  using type = Table0_Patty_Burger;
};
template <>
struct PattyOf<Table00_Plate_New> {
  using type = Table00PattyBurger;
};

// The id comes from the names in orderNames at the moment of the call, so idOfProduct is only as
// current as the last findId.
void findBurger(Plate& plate) {
  plate.idOfProduct = stations::recipeId(plate.orderNames, true,
                                         who(plate) + ": no recipe book, the dish is unnamed");
}

void raise(GameObject* object, float by) {
  if (!object) return;
  Vec3 p = object->localPosition();
  p.y += by;
  object->setLocalPosition(p);
}

// Works on the world x, since the centre object and the piece may hang under different parents; y
// and z stay as they are.
void setWorldX(GameObject* object, const Ref<GameObject>& centre) {
  if (!object || !centre) return;
  Vec3 p = object->position();
  p.x = centre->position().x;
  object->setPosition(p);
}

// The child of `items` at `index`, or null when the plate's pieces are not as the stacking
// expects (logged).
GameObject* childAt(const Plate& plate, GameObject* items, long index) {
  if (items && index >= 0 && static_cast<size_t>(index) < items->childCount())
    return items->child(static_cast<size_t>(index));
  platform::log(who(plate) + ": no piece at place " + std::to_string(index) + " on the plate");
  return nullptr;
}

// Where the top half lies once the newest add-on took its place: just beneath the sauce when the
// sauce is on, else last.
long topHalfPlace(const Plate& plate, const GameObject& items) {
  // Signed arithmetic, so an empty plate gives -1 or -2, which childAt and placeAt reject, instead
  // of wrapping to a huge index. Example: bottom, patty, salad and top half without sauce are 4
  // children, place 3; with sauce they are 5, and the place is 3 again.
  return static_cast<long>(items.childCount()) - 2 + (plate.isAdOn4Added ? 0 : 1);
}

void placeAt(const Plate& plate, GameObject* object, long index) {
  GameObject* items = plate.parentOfItems.get();
  if (!object || !items) return;
  // The piece is expected to be a child already and is counted, so the highest valid index is
  // childCount() - 1.
  if (index < 0 || static_cast<size_t>(index) >= items->childCount()) {
    platform::log(who(plate) + ": no place " + std::to_string(index) +
                  " on the plate, the piece stays where it is");
    return;
  }
  object->setSiblingIndex(static_cast<size_t>(index));
}

}  // namespace

// ---------------------------------------------------------------- plate bases

void Table0_Plate_New::findId() {
  findBurger(*this);
}

void Table00_Plate_New::findId() {
  findBurger(*this);
}

// ---------------------------------------------------------------- BurgerPlate

template <class PlateBase>
void BurgerPlate<PlateBase>::upgradeItems() {
  this->unlockByCount(GameConstants::unlockTable0BurgerPlate, GameConstants::Table0BurgerPlate);
}

template <class PlateBase>
void BurgerPlate<PlateBase>::onTap() {
  // The hint is closed before the base tap, whatever that tap then does with the plate.
  if (PlateBase::line.plateTapAlwaysClosesHint)
    stations::closeTutorialHint();
  else
    stations::closeHintOnFlag(GameConstants::table0BurgerPlateToturial);
  PlateBase::onTap();
}

template <class PlateBase>
void BurgerPlate<PlateBase>::placeMainItemInPlate(Ref<KitchenPiece> item) {
  PlateBase::placeMainItemInPlate(item);
  // A piece that is no CookingItem has been through the base step only and gets no stacking.
  auto* patty = pieceAs<CookingItem>(item);
  GameObject* items = this->parentOfItems.get();
  if (!patty || !items) return;
  GameObject* object = patty->gameObject();
  object->setParent(items);
  if (Image* own = pictures::imageOf(object)) {
    own->setSprite(patty->itemInPlateImage);
    own->setNativeSize();
    // The raw picture faded out on the stove: the patty's plate picture comes back in.
    platform::fadeTo(own, 1, kPattyFadeSeconds);
  }
  // Set after the change of parent, because a local scale is relative to the parent the patty has
  // now.
  object->setLocalScale(kPattyScale);
  placeAt(*this, object, 1);
  // With the patty moved down to index 1, the last child is the top half of the bun, provided the
  // sauce is not on yet.
  raise(items->lastChild(), kTopLiftForPatty);
  if (GameObject* child = object->firstChild()) {
    child->setLocalPosition(
        Vec3{child->localPosition().x, this->gameObject()->localPosition().y, 0});
  }
  setWorldX(object, centerPosPlate);
}

template <class PlateBase>
bool BurgerPlate<PlateBase>::canAdOn2Added() {
  return !this->isAdOn2Added;
}

template <class PlateBase>
void BurgerPlate<PlateBase>::adAdOn1(Ref<KitchenPiece> item) {
  PlateBase::adAdOn1(item);
  KitchenPiece* salad = item.get();
  GameObject* items = this->parentOfItems.get();
  if (!salad || !items) return;
  GameObject* object = salad->gameObject();
  raise(object, -kSaladDrop);
  // Beneath the top half, and beneath the sauce once that is on.
  const long top = topHalfPlace(*this, *items);
  // Example without sauce: bottom, patty, top half and the new salad make 4 children, so top is 3
  // and the salad goes to 2. That pushes the top half to 3, which is why the lift below has to
  // follow this move.
  placeAt(*this, object, top - 1);
  raise(childAt(*this, items, top), kTopLiftForSalad);
  if (!this->isAdOn4Added) setWorldX(object, centerPosPlate);
}

template <class PlateBase>
void BurgerPlate<PlateBase>::adAdOn2(Ref<KitchenPiece> item) {
  if (PlateBase::line.bunShowsEventTicket) this->showEventTicket();
  PlateBase::adAdOn2(item);
  KitchenPiece* bun = item.get();
  GameObject* items = this->parentOfItems.get();
  if (!bun || !items) return;
  GameObject* top = bun->gameObject();
  if (GameObject* centre = centerPosPlate.get()) {
    const Vec3 at = centre->localPosition();
    top->setLocalPosition(Vec3{at.x, at.y, 0});
  } else {
    platform::log(who(*this) + ": no centerPosPlate");
  }
  // The bottom half is a bare picture: the tapped bun (the top half) carries price and id.
  GameObject& bottom =
      object_copies::copyObjectTree(*top, items, top->position(), [](GameObject&) {});
  // The copy is taken once the top half stands at the centre, so both halves start at the same
  // position. It gives up raycasts so that it doesn't catch taps meant for other pieces.
  if (Image* picture = pictures::imageOf(&bottom)) {
    picture->setSprite(lowerBreadImage);
    picture->setRaycastTarget(false);
  }
  // Index 0 for the bottom half is what makes 1 the patty's place and 2 the cheese's.
  bottom.setAsFirstSibling();
  this->orderNames.push_back(std::string(GameConstants::Table0BurgerBottom));
}

template <class PlateBase>
void BurgerPlate<PlateBase>::adAdOn3(Ref<KitchenPiece> item) {
  PlateBase::adAdOn3(item);
  KitchenPiece* cheese = item.get();
  GameObject* items = this->parentOfItems.get();
  if (!cheese || !items) return;
  GameObject* object = cheese->gameObject();
  // The fixed index keeps cheese under salad in either order of adding: a salad already at 2 moves
  // up to 3, and a later salad goes in just beneath the top half.
  placeAt(*this, object, 2);  // just above the patty
  raise(childAt(*this, items, topHalfPlace(*this, *items)), kTopLiftForCheese);
  if (!this->isAdOn4Added) setWorldX(object, centerPosPlate);
}

template <class PlateBase>
void BurgerPlate<PlateBase>::adAdOn4(Ref<KitchenPiece> item) {
  PlateBase::adAdOn4(item);
  KitchenPiece* sauce = item.get();
  GameObject* items = this->parentOfItems.get();
  if (!sauce || !items) return;
  GameObject* object = sauce->gameObject();
  object->setAsLastSibling();
  // Everything but the sauce is lined up at local x 0. Cheese or salad added afterwards skips the
  // centring on centerPosPlate.
  for (size_t i = 0; i < items->childCount(); ++i) {
    GameObject* child = items->child(i);
    if (!child || child == object) continue;
    Vec3 p = child->localPosition();
    p.x = 0;
    child->setLocalPosition(p);
  }
}

// It is the patty that moves, to world y -10 with x and z unchanged; without a patty of this set's
// class on the plate nothing happens.
template <class PlateBase>
void BurgerPlate<PlateBase>::MoveUpperUp() {
  using Patty = typename PattyOf<PlateBase>::type;
  GameObject* items = this->parentOfItems.get();
  Patty* patty = items ? items->getComponentInChildren<Patty>(true) : nullptr;
  if (!patty) return;
  GameObject* object = patty->gameObject();
  Vec3 to = object->position();
  to.y = kMoveUpperUpHeight;
  this->engine().tweens().move(object, to, kMoveUpperUpSeconds);
}

// The member templates are defined in this source file, so both sets have to be instantiated here
// for other sources to link against them.
template class BurgerPlate<Table0_Plate_New>;
template class BurgerPlate<Table00_Plate_New>;

// ---------------------------------------------------------------- order pictures

void Table0OrderPictures::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log(std::string(typeName()) + ": no recipe book, order pictures not loaded");
    return;
  }
  using C = GameConstants;
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;  // null: the single sprite below
    std::string_view levelKey;
    const std::string* single;
    std::string_view what;
  };
  // Each row points straight at a field of the shared recipe book. The level key is read only when
  // the row has a sprite list, so the burger plate and bottom bun rows leave it empty.
  const Row rows[] = {
      {&book->Table1PattySprite, &pattySprite, C::upgradeTable0PattyBurger, nullptr, "patty"},
      {&book->Table1ColdDrinkSprite, &coldDrinkSprite, C::upgradeTable0ColdDrinkMachine, nullptr,
       "cold drink"},
      {&book->Table1TomatoSaladSprite, &tomatoSaladSprite, C::upgradeTable0TomatoSalad, nullptr,
       "tomato salad"},
      {&book->Table1BurgerPlateSprite, nullptr, {}, &BurgerPlateSprites, "burger plate"},
      {&book->Table1BurgerBreadSprite, &burgerBreadSprite, C::upgradeTable0BurgerBread, nullptr,
       "bun"},
      {&book->Table1CheeseSprite, &CheeseSprites, C::upgradeTable0Cheese, nullptr, "cheese"},
      {&book->Table1SauceSprite, &sauceSprite, C::upgradeTable0Sauce, nullptr, "sauce"},
      {&book->Table1BurgerBottomSprite, nullptr, {}, &BurgerBottomSprite, "bottom bun"},
      {&book->Table1ChickenSprite, &chicken, C::upgradeTable0Chicken, nullptr, "chicken"},
      {&book->Table1FriesSprite, &fries, C::upgradeTable0FriesMaker, nullptr, "fries"},
  };
  for (const Row& row : rows) {
    if (!row.sprites) {
      *row.picture = *row.single;
      continue;
    }
    const int level = stations::storedLevel(row.levelKey);
    const std::string* sprite =
        pictures::entry(*row.sprites, level, std::string(typeName()) + " " + std::string(row.what));
    // Rows are written in table order. If the bun has no picture for its level, patty, cold drink,
    // salad and burger plate are already new, while the bun and all rows after it keep their old
    // values.
    if (!sprite) {
      // A level the scene has no picture for comes from a foreign or tampered store: what was
      // set so far stays, and the list is not rebuilt from a half-updated set.
      platform::log(std::string(typeName()) + ": order pictures not loaded past the " +
                    std::string(row.what));
      return;
    }
    *row.picture = *sprite;
  }
  OrderImagesHandler::LoadOrderImages();
}
