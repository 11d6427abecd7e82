/*
 * Arranges dishes on the steak and ribs plates and fills the recipe book with this restaurant's
 * order pictures. The base plates do the placing, and the overrides then correct sibling order,
 * scale and position, so the order of base call and correction matters. Earlier siblings are drawn
 * beneath later ones, which is how lettuce and corn end up under the meat. The order pictures use
 * the same stored levels as the trays, so a customer's order looks like the dish on the plate.
 */
#include "restaurants/burger_steak/table1_plates.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/picture_lists.h"
#include "kitchen/plate_helpers.h"
#include "kitchen/plate_manager.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tray_pieces.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/burger_steak/table1_items.h"

using platform::GameObject;
using platform::Ref;
using stations::closeTutorialHint;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;

// ---------------------------------------------------------------- Table1_Plate

void Table1_Plate::placeMainItemInPlate(platform::Ref<KitchenPiece> item) {
  DishPlate::placeMainItemInPlate(item);
  // The base call may leave the plate without a main item, so the ticket is shown only once the
  // flag confirms one.
  if (isMainItemPlaced) showEventTicket();
}

void Table1_Plate::findId() {
  // The id follows from the names collected in orderNames, so it has to be found again when they
  // change. Without a recipe book the given message is logged.
  idOfProduct =
      stations::recipeId(orderNames, false, who(*this) + ": no recipe book, the dish is unnamed");
}

template <class T>
void Table1_Plate::putUnderneath() {
  GameObject* items = parentOfItems.get();
  if (!items) return;
  // The matches are collected first, because setAsFirstSibling reorders the children and an index
  // running over them would skip some. Several matches end up reversed: steak, lettuce A, lettuce
  // B becomes lettuce B, lettuce A, steak.
  std::vector<Ref<GameObject>> matching;
  for (size_t i = 0; i < items->childCount(); ++i) {
    GameObject* child = items->child(i);
    if (child && !child->isDestroyed() && child->getComponent<T>()) matching.emplace_back(child);
  }
  for (const auto& child : matching)
    if (child) child->setAsFirstSibling();
}

// ---------------------------------------------------------------- Table1_SteakPlate

void Table1_SteakPlate::upgradeItems() {
  unlockByCount(GameConstants::unlockTable1SteakPlates, GameConstants::table1SteakPlate);
  if (unlockLevelNo == 0) DoActiveItems();
}

void Table1_SteakPlate::onTap() {
  closeTutorialHint();
  OrderServingScript::onTap();
}

void Table1_SteakPlate::scalePlate(Ref<KitchenPiece> item) {
  // Lettuce goes below everything else, including a sauce that adAdOn2 put first: sauce, steak,
  // lettuce becomes lettuce, sauce, steak.
  putUnderneath<Table1_Salad_Lettuce>();
  Plate::scalePlate(item);
}

void Table1_SteakPlate::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  // Done after the base call so that this order stands. The piece is fetched from the Ref only now
  // and skipped if it no longer exists.
  if (KitchenPiece* sauce = item.get()) sauce->gameObject()->setAsFirstSibling();
}

// ---------------------------------------------------------------- Table1_RibsPlate

void Table1_RibsPlate::upgradeItems() {
  unlockByCount(GameConstants::unlockTable1RibsPlates, GameConstants::table1RibsPlate);
  if (unlockedNumber == 0) DoActiveItems();
}

void Table1_RibsPlate::onTap() {
  closeTutorialHint();
  OrderServingScript::onTap();
}

void Table1_RibsPlate::scalePlate(Ref<KitchenPiece> item) {
  putUnderneath<Table1_Rib_Corn>();
  Plate::scalePlate(item);
}

void Table1_RibsPlate::adAdOn1(Ref<KitchenPiece> item) {
  Plate::adAdOn1(item);
  KitchenPiece* corn = item.get();
  // The base call may have left no piece behind, in which case there is nothing to arrange.
  if (!corn) return;
  corn->gameObject()->setAsFirstSibling();
  // Without a cornPostion object the corn stays where the base put it; the sauce treats
  // saucePosition likewise.
  if (GameObject* place = cornPostion.get()) corn->gameObject()->setPosition(place->position());
}

void Table1_RibsPlate::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  KitchenPiece* sauce = item.get();
  if (!sauce) return;
  GameObject* object = sauce->gameObject();
  // Unlike the sauce on the steak plate, this one lies on top of the dish, so it becomes the last
  // sibling.
  object->setAsLastSibling();
  object->setLocalScale(platform::Vec3{0.8f, 0.8f, 0});
  if (GameObject* place = saucePosition.get()) object->setPosition(place->position());
}

// ---------------------------------------------------------------- Table1_OrderImagesHandler

void Table1_OrderImagesHandler::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  // Without a book there is nowhere to write, and the base loading is skipped as well.
  if (!book) {
    platform::log("Table1_OrderImagesHandler: no recipe book, order pictures not loaded");
    return;
  }
  using C = GameConstants;
  // Each row names a target in the book, its pictures by level, the key that holds the level and a
  // label for log lines. For example, with level 2 stored under the red sauce's key, the brown
  // sauce order shows its own level 2 picture.
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;
    std::string_view levelKey;
    std::string_view what;
  };
  // The sauces follow the crossed keys of their trays, so that orders and plates look alike.
  const Row rows[] = {
      {&book->table1SteakSprite, &steakSprites, C::upgradeTable1Steak, "steak order"},
      {&book->table1juiceSprite, &juiceGlassSprite, C::upgradeTable1JuicerMachine, "juice order"},
      {&book->table1SauceSteakSprite, &sauceSteakSprites, C::upgradeTable1SauceRed,
       "brown sauce order"},
      {&book->table1SauceRedSprite, &sauceRibSprites, C::upgradeTable1SauceBrown,
       "red sauce order"},
      {&book->table1SaladCucumberSprite, &saladSteakSprites, C::upgradeTable1SaladSteak,
       "lettuce order"},
      {&book->table1RibsCornSprite, &saladRibsSprites, C::upgradeTable1RibsCorn, "corn order"},
      {&book->table1FishSprite, &ribsSprites, C::upgradeTable1Ribs, "ribs order"},
      {&book->table1CakeSprite, &cakeSprites, C::upgradeTable1CakeMaker, "cake order"},
  };
  for (const Row& row : rows)
    pictures::pick(*row.picture, *row.sprites, storedLevel(row.levelKey),
                   "Table1_OrderImagesHandler " + std::string(row.what));
  // The plate pictures go over as whole lists, with no level chosen here. The book's fish fields
  // carry the ribs in this restaurant.
  book->table1SteakPlateSprite = steakPlateSprites;
  book->table1FishPlateSprite = ribPlateSprite;
  // The base runs last, when the book already holds this restaurant's pictures.
  OrderImagesHandler::LoadOrderImages();
}
