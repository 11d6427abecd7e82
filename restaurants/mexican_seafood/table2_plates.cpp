/*
 * Puts cooked pieces and add-ons on the taco and barbecue plates and sets the order pictures. The
 * plate manager walks its plates in list order, picks the first that fits and sends the tutorial
 * step before the piece is placed. The plate then dresses the piece, leaves the bookkeeping to the
 * base Plate and sets the drawing order. Pieces can end during a base call, so they are checked
 * again before further use. The order pictures go into the shared recipe book, chosen by stored
 * upgrade levels.
 */
#include "restaurants/mexican_seafood/table2_plates.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/plate_helpers.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table2_items.h"
#include "restaurants/mexican_seafood/table2_machines.h"
#include "restaurants/mexican_seafood/table2_tutorial.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using C = GameConstants;
using stations::who;
namespace pictures = picture_lists;

namespace {

void noTaps(GameObject* object) {
  if (Image* image = pictures::imageOf(object)) image->setRaycastTarget(false);
}

void noFireLook(GameObject* object) {
  if (!object) return;
  if (auto* effect = object->getComponent<platform::ImageEffect>())
    effect->setEffect(stations::kFireLook, false);
}

// The add-on's plate picture at native size, taking no taps.
void showOnPlate(KitchenPiece& piece) {
  // A piece that is no Item or has no picture keeps its look; the placement itself still goes on
  // in addOn.
  auto* adOn = piece.as<Item>();
  Image* image = pictures::imageOf(piece.gameObject());
  if (!adOn || !image) return;
  image->setSprite(adOn->itemInPlateImage);
  image->setNativeSize();
  image->setRaycastTarget(false);
}

}  // namespace

// ---------------------------------------------------------------- Table2_Plate

void Table2_Plate::findId() {
  // The id belongs to the whole orderNames list, so an id found earlier no longer holds once an
  // ingredient has been added.
  if (const ProductsGame* book = ProductsGame::instance) {
    idOfProduct = book->findIdsOfTable2(orderNames);
    return;
  }
  platform::log(who(*this) + ": no recipe book, the dish is unnamed");
  idOfProduct = std::string(ProductsGame::kNone);
}

void Table2_Plate::serveOrder() {
  stations::serveThroughManager(*this, plateManager.get());
}

void Table2_Plate::increaseDoubleTapCounter() {
  stations::countUnmatchedTap(*this, plateManager.get());
}

void Table2_Plate::upgradeItems() {
  // Each plate class supplies its own count key and id; the unlocking itself is shared.
  stations::unlockPlateByCount(*this, countKey(), ownId());
}

void Table2_Plate::placeMain(Ref<KitchenPiece> item, int siblingPlace, bool onTop) {
  // A null result means that the plate did not take the item, and nothing about the item is
  // changed below.
  CookingItem* piece = stations::takeMainItem(*this, item);
  if (!piece) return;
  GameObject* object = piece->gameObject();
  GameObject* child = object->firstChild();
  Image* onPlate = pictures::imageOf(child);
  if (onPlate) onPlate->setSprite(piece->itemInPlateImage);
  if (GameObject* items = parentOfItems.get()) {
    // The parent comes first, because a sibling index counts among the children of the current
    // parent. A siblingPlace of -1 skips the index, and 1 makes the item the second child.
    object->setParent(items);
    if (siblingPlace >= 0) object->setSiblingIndex(size_t(siblingPlace));
  } else {
    platform::log(who(*this) + ": no parentOfItems for the main item");
  }
  // Set after the change of parent, since a local scale is relative to the parent.
  object->setLocalScale(1.1f);
  if (onPlate) onPlate->setNativeSize();
  noFireLook(child);
  scalePlate(item);
  // scalePlate has run in between, so the object is checked again before it is moved to the front.
  if (onTop && !object->isDestroyed()) object->setAsLastSibling();
}

// ---------------------------------------------------------------- Table2TacoPlate

std::string_view Table2TacoPlate::countKey() const {
  return C::unlockTable2TacoPlates;
}
std::string_view Table2TacoPlate::ownId() const {
  return C::table2TacoPlates;
}

void Table2TacoPlate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  // The taco asks for no fixed index and goes in front of what is there; add-ons placed later sort
  // themselves around it in addOn.
  placeMain(item, -1, true);
}

void Table2TacoPlate::addOn(Ref<KitchenPiece> item, int slot) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  showOnPlate(*piece);
  // The Plate:: prefix is needed: a plain adAdOn1 would reach this class's override, which calls
  // addOn again, without end. Slot 1 is the mix salad, 2 the beans, 3 the ranch salad, and any
  // other value is treated as 4, the guacamole.
  switch (slot) {
    case 1:
      Plate::adAdOn1(item);
      break;
    case 2:
      Plate::adAdOn2(item);
      break;
    case 3:
      Plate::adAdOn3(item);
      break;
    default:
      Plate::adAdOn4(item);
      break;
  }
  // The base call may have ended the piece. The Ref shows that, while the raw pointer piece would
  // not.
  if (!item) return;
  GameObject* object = piece->gameObject();
  // The salads and beans lie over the taco, the ranch salad under them, the guacamole beneath.
  if (slot <= 2)
    object->setAsLastSibling();
  else
    object->setSiblingIndex(slot == 3 ? 1 : 0);
}

void Table2TacoPlate::adAdOn1(Ref<KitchenPiece> item) {
  addOn(item, 1);
}
void Table2TacoPlate::adAdOn2(Ref<KitchenPiece> item) {
  addOn(item, 2);
}
void Table2TacoPlate::adAdOn3(Ref<KitchenPiece> item) {
  addOn(item, 3);
}
void Table2TacoPlate::adAdOn4(Ref<KitchenPiece> item) {
  addOn(item, 4);
}

void Table2TacoPlate::onTap() {
  stations::closeTutorialHint();
  OrderServingScript::onTap();
}

// ---------------------------------------------------------------- Table2BBQ_Plates

std::string_view Table2BBQ_Plates::countKey() const {
  return C::unlockTable2BBQPlates;
}
std::string_view Table2BBQ_Plates::ownId() const {
  return C::table2BBQPlate;
}

void Table2BBQ_Plates::placeMainItemInPlate(Ref<KitchenPiece> item) {
  // Index 1 keeps the first child of parentOfItems behind the barbecue and draws later children
  // over it.
  placeMain(item, 1, false);
}

void Table2BBQ_Plates::onTap() {
  stations::closeTutorialHint();
  OrderServingScript::onTap();
}

void Table2BBQ_Plates::doFreePlates() {
  Plate::doFreePlates();
  // vegetablesOnto sets this flag; left true, it would carry over to the next dish on the plate.
  isVegetableAdded = false;
}

// ---------------------------------------------------------------- Table2VegetablePlates

std::string_view Table2VegetablePlates::countKey() const {
  return C::unlockTable2VegetablesPlates;
}
std::string_view Table2VegetablePlates::ownId() const {
  return C::table2Vegetables;
}

void Table2VegetablePlates::placeMainItemInPlate(Ref<KitchenPiece> item) {
  placeMain(item, 1, false);
}

void Table2VegetablePlates::onTap() {
  stations::closeHintOnFlag(C::table2VegetablesPlateClickTutorial);
  OrderServingScript::onTap();
}

// ---------------------------------------------------------------- Table2_PlateManager

void Table2_PlateManager::PlayTurorialForBBQ() {
  table2_steps::send(table2_steps::barbecueStep(table2_steps::playedLevel()));
}

void Table2_PlateManager::playTutorialForTable2() {
  table2_steps::send(table2_steps::tacoStep(table2_steps::playedLevel()));
}

void Table2_PlateManager::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  const bool barbecue = pieceAs<Table2_BBQ>(item) != nullptr;
  const bool taco = pieceAs<Table2_Taco>(item) != nullptr;
  if (!barbecue && !taco) return;
  // Vegetables and other pieces have already returned above. If no unlocked plate of the right
  // kind is without a main item, the loop ends and the piece stays where it is, untouched.
  for (const auto& ref : plates) {
    Plate* plate = ref.get();
    if (!plate || plate->isLocked || plate->isMainItemPlaced) continue;
    if (barbecue && plate->as<Table2BBQ_Plates>()) {
      PlayTurorialForBBQ();
      plate->placeMainItemInPlate(item);
      return;
    }
    if (taco && plate->as<Table2TacoPlate>()) {
      playTutorialForTable2();
      plate->placeMainItemInPlate(item);
      return;
    }
  }
}

void Table2_PlateManager::vegetablesOnto(Table2BBQ_Plates& plate, Ref<KitchenPiece> item) {
  // The result is not checked, so the caller must pass vegetables; adAdOn tests the type before it
  // calls this.
  auto* vegetables = pieceAs<Table2_BBQ_Vegetables>(item);
  // Tapped while still on their way to the holder: the trip ends here, or its end would take them
  // off the plate again.
  engine().tweens().kill(vegetables->gameObject());
  PlayTurorialForBBQ();
  // The vegetables leave by way of the plate, so the holder is freed here. Otherwise it would stay
  // busy and the holder manager would pass it over from then on.
  if (Table2_VegetableHolder* holder = vegetables->vegetableHolder.get()) holder->isFree = true;
  if (Image* picture = pictures::imageOf(vegetables->gameObject()->firstChild())) {
    pictures::show(picture, vegetables->vegetableInBbqPlateUpgrades,
                   stations::storedLevel(C::upgradeTable2BBQ_VegetablesUpgrades),
                   who(*vegetables) + " on a plate");
    picture->setNativeSize();
  }
  plate.isVegetableAdded = true;
  // Calls the base version directly, so no override of adAdOn1 runs. The piece may be gone
  // afterwards, which is why item is tested before its taps are switched off.
  plate.Plate::adAdOn1(item);
  if (item) noTaps(vegetables->gameObject());
}

void Table2_PlateManager::adAdOn(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  // Vegetables go only to barbecue plates and the other add-ons only to taco plates, so each plate
  // of the wrong kind is skipped.
  const bool vegetables = piece->as<Table2_BBQ_Vegetables>() != nullptr;
  for (const auto& ref : plates) {
    Plate* plate = ref.get();
    if (!plate) continue;
    if (auto* barbecuePlate = plate->as<Table2BBQ_Plates>()) {
      if (vegetables && barbecuePlate->canAdOn1Added()) {
        vegetablesOnto(*barbecuePlate, item);
        return;
      }
      continue;
    }
    if (!plate->as<Table2TacoPlate>() || vegetables) continue;
    // Mix salad and beans exclude each other on one taco. A plate that has beans is passed over
    // for the salad, and the search goes on to the next plate; the beans check below mirrors this.
    // The ranch salad and guacamole have no such condition.
    if (piece->as<Table2MixSalad>() && plate->canAdOn1Added() && !plate->isAdOn2Added) {
      playTutorialForTable2();
      // A virtual call, unlike the one for vegetables, so the taco plate's override dresses and
      // sorts the add-on.
      plate->adAdOn1(item);
      return;
    }
    if (piece->as<Table2FriedBeans>() && plate->canAdOn2Added() && !plate->isAdOn1Added) {
      playTutorialForTable2();
      plate->adAdOn2(item);
      return;
    }
    if (piece->as<Table2RanhaVaggoSalad>() && plate->canAdOn3Added()) {
      playTutorialForTable2();
      plate->adAdOn3(item);
      return;
    }
    if (piece->as<Table2Guacamole>() && plate->canAdOn4Added()) {
      playTutorialForTable2();
      plate->adAdOn4(item);
      return;
    }
  }
  // Vegetables wait on in their holder; an add-on copy nobody takes goes.
  if (!vegetables) engine().destroy(piece->gameObject());
}

// ---------------------------------------------------------------- Table2_OrderImagesHandler

void Table2_OrderImagesHandler::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log("Table2_OrderImagesHandler: no recipe book, order pictures not loaded");
    return;
  }
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;
    std::string_view levelKey;
    std::string_view what;
  };
  // The elote and the juice follow their machines' levels, as their products do.
  const Row rows[] = {
      {&book->table2Taco, &table2TacoSprites, C::upgradeTable2Taco, "taco order"},
      {&book->table2MixSalad, &table2MixSalad, C::upgradeTable2MixSalad, "mix salad order"},
      {&book->table2RanhaVaggoSalad, &table2RanhoVaggoSalad, C::upgradeTable2RanhaVaggoSalad,
       "ranch salad order"},
      {&book->table2Goacolma, &table2Guacomla, C::upgradeTable2Guacamole, "guacamole order"},
      {&book->table2FriedBeans, &table2FriedBeans, C::upgradeTable2FriedBeans, "fried beans order"},
      {&book->table2ElotePlate, &table2ElotePlateSprite, C::upgradeTable2_EloteMaker,
       "elote order"},
      {&book->table2Vegetables, &table2BBQVegetablesSprite, C::upgradeTable2BBQ_VegetablesUpgrades,
       "vegetables order"},
      {&book->table2BBQ, &table2BBQSprite, C::upgradeTable2BBQ, "barbecue order"},
      {&book->table2OrangeJuice, &table2OrangeJuiceSprite, C::upgradeTable2_OrangeJuiceMaker,
       "juice order"},
  };
  // Each row points into the recipe book, so the picked sprite name is written straight into it.
  // Adding an order picture takes one more row.
  for (const Row& row : rows)
    pictures::pick(*row.picture, *row.sprites, stations::storedLevel(row.levelKey),
                   "Table2_OrderImagesHandler " + std::string(row.what));
  // The two plate pictures follow no level and are copied as they are. The base call stays last,
  // after the book has been filled.
  book->table2TacoPlates = table2TacoPlateSprite;
  book->table2BBQPlate = table2BBQPlateSprite;
  OrderImagesHandler::LoadOrderImages();
}
