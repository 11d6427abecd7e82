/*
 * Takes a table's food from tray or stove to a finished plate. A tray tap builds a copy of the
 * tray and hands it to the item manager, while a machine-made add-on hands over itself. The plate
 * manager walks its plates in array order, asks each one whether a slot is open, and gives the
 * piece to the first that takes it, sending a tutorial step beforehand if that plate is number 0.
 * Plates let their base class do the slot work and then adjust position, drawing order and
 * picture. The piece's class alone decides its route, so a copy must be given the same class as
 * its tray.
 */
#include "restaurants/bakery_asian_summer/table5_plates.h"

#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/plate_helpers.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/table.h"
#include "kitchen/tray_pieces.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/bakery_asian_summer/table5_stoves.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::who;
namespace pictures = picture_lists;
using C = GameConstants;

namespace {

// Stops the object's own picture from catching taps, so that it does not cover what should be
// tapped beneath it. An object without a picture is left as it is.
void noTaps(GameObject* object) {
  if (Image* image = pictures::imageOf(object)) image->setRaycastTarget(false);
}

// After the base slot (marked, at positionOfItems under parentOfItems, scale 1, priced): the
// add-on's place among the plate's items and, where given, its own spot.
void placeAddOn(const Ref<KitchenPiece>& item, int siblingPlace, GameObject* spot) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  GameObject* object = piece->gameObject();
  // Runs after the base slot has set a position, so the spot overrides it; without a spot the base
  // position stays.
  if (spot) object->setPosition(spot->position());
  // The test comes before the cast because a negative place would turn into a huge size_t.
  if (siblingPlace >= 0) object->setSiblingIndex(size_t(siblingPlace));
  noTaps(object);
}

// The syrup's colour on every syrup and fruit tray of the kitchen.
void recordFlavour(const PlateManager& plates, std::string_view colour) {
  // Any missing link, from table to item manager, ends the call with no colour recorded.
  Table* table = plates.table.get();
  ItemManager* items = table ? table->itemManager.get() : nullptr;
  if (!items) return;
  // The list holds trays of several kinds; the cast picks out syrups and fruits alike, since both
  // derive from Table5_IceAdOns.
  for (const auto& ref : items->items)
    if (auto* tray = dynamic_cast<Table5_IceAdOns*>(ref.get()))
      tray->flavourName = std::string(colour);
}

}  // namespace

// ---------------------------------------------------------------- Table5_Plate

void Table5_Plate::serveOrder() {
  stations::serveThroughManager(*this, plateManager.get());
}

void Table5_Plate::findId() {
  idOfProduct =
      stations::recipeId(orderNames, &ProductsGame::findIdsOfTable5, ProductsGame::kGarbage,
                         who(*this) + ": no recipe book, the dish is unnamed");
}

void Table5_Plate::upgradeItems() {
  // The key and id come from virtual calls, so this one body serves the rice plate, the cuttlefish
  // plate and the ice cup.
  stations::unlockPlateByCount(*this, countKey(), ownId());
  if (unlockedNumber == 0) DoActiveItems();
}

// The item is moved into the helper and must not be used afterwards in this body. An override that
// still needs the piece passes a copy of the Ref, as the rice plate does.
void Table5_Plate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  if (GameConstants::isEventActivated && hasTicket)
    if (Image* ticket = eventTicket.get()) ticket->gameObject()->setActive(true);
  // The main item lies first, under the add-ons; its plated picture still takes taps.
  tray_pieces::layOnPlate(*this, std::move(item), stations::kFireLook, /*childTakesNoTaps=*/false,
                          /*place=*/0);
}

void Table5_Plate::servingTap(std::string_view debugLine) {
  stations::closeTutorialHint();
  if (!debugLine.empty()) platform::log(std::string(debugLine));
  // The qualified name is essential: a plain onTap() would dispatch to the plate's override, which
  // calls servingTap again without end.
  OrderServingScript::onTap();
}

// ---------------------------------------------------------------- Table5_RicePlate

std::string_view Table5_RicePlate::countKey() const {
  return C::unlockTable5RicePlates;
}
std::string_view Table5_RicePlate::ownId() const {
  return C::table5RicePlate;
}

void Table5_RicePlate::upgradeItems() {
  Table5_Plate::upgradeItems();
  if (Image* ticket = eventTicket.get()) {
    // The ticket pass gives no picture while it is off: a level never fails for want of one.
    const std::string sprite = services::TicketManager::get().getTicketSprite();
    if (!sprite.empty()) {
      ticket->setSprite(sprite);
      // Has to follow setSprite, because the native size is that of the picture currently set.
      ticket->setNativeSize();
    }
  }
}

void Table5_RicePlate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  Table5_Plate::placeMainItemInPlate(item);
  if (KitchenPiece* piece = item.get()) {
    // Zero is relative to the parent the base has just given the piece, so this must come after
    // the base call and replaces the position set there.
    piece->gameObject()->setLocalPosition({});
    noTaps(piece->gameObject());
  }
}

void Table5_RicePlate::adAdOn1(Ref<KitchenPiece> item) {
  Plate::adAdOn1(item);
  // Place 0 belongs to the main item, so the rice plate's add-ons count from 1.
  placeAddOn(item, 1, nullptr);
}

void Table5_RicePlate::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  placeAddOn(item, 2, nullptr);
  if (KitchenPiece* piece = item.get()) {
    GameObject* object = piece->gameObject();
    platform::Vec3 at = object->localPosition();
    // The lift is added to wherever the base slot put the piece: a local y of 4 becomes 19. The
    // position is a local copy, so it takes effect only once it is written back.
    at.y += 15;
    object->setLocalPosition(at);
  }
}

void Table5_RicePlate::adAdOn3(Ref<KitchenPiece> item) {
  Plate::adAdOn3(item);
  placeAddOn(item, 3, nullptr);
}

// Swaps the picture here because a sushi or lemon arrives as the very piece that lay on its
// holder, and its tap does not change its picture. The drawing order stays as the base leaves it.
void Table5_RicePlate::adAdOn4(Ref<KitchenPiece> item) {
  Plate::adAdOn4(item);
  KitchenPiece* piece = item.get();
  if (!piece) return;
  if (auto* adOn = piece->as<Item>())
    if (Image* image = pictures::imageOf(piece->gameObject())) {
      image->setSprite(adOn->itemInPlateImage);
      image->setNativeSize();
    }
  noTaps(piece->gameObject());
}

void Table5_RicePlate::onTap() {
  servingTap("off Plate is Clicked. ");
}

// ---------------------------------------------------------------- Table5_ChickenPlate

std::string_view Table5_ChickenPlate::countKey() const {
  // Despite the class name, this plate counts and identifies itself by the cuttlefish keys; the
  // manager matches it with Table5_Chicken pieces.
  return C::unlockTable5CuttleFishPlates;
}
std::string_view Table5_ChickenPlate::ownId() const {
  return C::table5CuttleFishPlate;
}

void Table5_ChickenPlate::adAdOn1(Ref<KitchenPiece> item) {
  Plate::adAdOn1(item);
  // Each sauce has its own scene spot; if that is unset, the sauce stays where the base slot put
  // it.
  placeAddOn(item, 0, istAdOnPosition.get());
}

void Table5_ChickenPlate::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  placeAddOn(item, 1, iindAdOnPosition.get());
}

void Table5_ChickenPlate::onTap() {
  servingTap("Off tutorial is clicked .");
}

// ---------------------------------------------------------------- Table5_iceCups

std::string_view Table5_iceCups::countKey() const {
  // The ice maker's level doubles as the number that opens cups: level 1 opens the cups numbered 0
  // and 1.
  return C::upgradeTable5IceMaker;
}
std::string_view Table5_iceCups::ownId() const {
  return C::table5IceCup;
}

void Table5_iceCups::upgradeItems() {
  const int level = stations::storedLevel(C::upgradeTable5IceMaker);
  // Uses the same level that unlocks the cup, so a cup still out of reach keeps its old picture.
  // At level 1, cups 0 and 1 change and cup 2 does not.
  if (level >= unlockedNumber) {
    pictures::show(pictures::imageOf(gameObject()), cupSprites, level, who(*this) + " cup");
    pictures::show(pictures::imageOf(gameObject()->parent()), cupSprites, level,
                   who(*this) + " cup holder");
  }
  Table5_Plate::upgradeItems();
}

void Table5_iceCups::adAdOn1(Ref<KitchenPiece> item) {
  Plate::adAdOn1(item);
  placeAddOn(item, 1, istAdOnPosition.get());
}

void Table5_iceCups::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  placeAddOn(item, 2, iindAdOnPosition.get());
}

void Table5_iceCups::adAdOn3(Ref<KitchenPiece> item) {
  Plate::adAdOn3(item);
  placeAddOn(item, 3, iiirdAdOnPosition.get());
}

void Table5_iceCups::onTap() {
  // The empty text means that nothing is logged for a cup.
  servingTap({});
}

// ---------------------------------------------------------------- Table5_PlateManager

void Table5_PlateManager::playToturialFor_Table_5_Rice() {
  table5_steps::send(table5_steps::riceStep(table5_steps::playedLevel()));
}
void Table5_PlateManager::playToturialFor_Table_5_CulterFish() {
  table5_steps::send(table5_steps::cuttlefishStep(table5_steps::playedLevel()));
}
void Table5_PlateManager::playToturialFor_Table_5_IceCup() {
  table5_steps::send(table5_steps::iceStep(table5_steps::playedLevel()));
}

// Applies the same tests as placeCookingItemInPlate, so true means a cuttlefish portion placed now
// would find a plate. It reserves nothing; the answer holds only until a plate changes.
bool Table5_PlateManager::IsChickenPlateFreeOfTable5() {
  for (const auto& ref : plates) {
    const Plate* plate = ref.get();
    if (plate && plate->as<Table5_ChickenPlate>() && !plate->isLocked && !plate->isMainItemPlaced)
      return true;
  }
  return false;
}

void Table5_PlateManager::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool rice = piece->as<Table5_Rice1>() != nullptr;
  const bool cuttlefish = piece->as<Table5_Chicken>() != nullptr;
  // Ice has no class test of its own: it is whatever cooking item is neither rice nor cuttlefish,
  // so the two flags above must be worked out first.
  const bool ice = !rice && !cuttlefish && piece->as<Table5_CookingItem>() != nullptr;
  for (const auto& ref : plates) {
    Plate* plate = ref.get();
    // Skips empty references, locked plates and plates already holding a main item. With a locked
    // rice plate, a free cuttlefish plate and a free rice plate in that order, rice lands on the
    // third.
    if (!plate || plate->isLocked || plate->isMainItemPlaced) continue;
    const bool first = plate->unlockedNumber == 0;
    if (rice && plate->as<Table5_RicePlate>()) {
      if (first) playToturialFor_Table_5_Rice();
    } else if (cuttlefish && plate->as<Table5_ChickenPlate>()) {
      if (first) playToturialFor_Table_5_CulterFish();
    } else if (ice && plate->as<Table5_iceCups>()) {
      if (first) playToturialFor_Table_5_IceCup();
    } else {
      // A plate of another kind is passed over. A piece of no known kind passes over them all and
      // is destroyed after the loop, since only rice is spared.
      continue;
    }
    plate->placeMainItemInPlate(item);
    return;
  }
  // Rice waits on its stove for a plate; a portion or crushed ice with no place goes.
  if (!rice && item) engine().destroy(piece->gameObject());
}

void Table5_PlateManager::adAdOn(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool fromHolder = piece->as<Table5_Sushi>() || piece->as<Table5_Lemon>();
  // Chilli shares slot 4 with sushi and lemon but is a tray copy, so it is kept out of fromHolder
  // and is destroyed when refused.
  const bool slot4 = fromHolder || piece->as<Table5_Chilli>();
  const bool syrup = piece->as<Table5_RedFlavour>() || piece->as<Table5_PurpleFlavour>();
  const bool fruit =
      piece->as<Table5_Banana>() || piece->as<Table5_Berries>() || piece->as<Table5_Strabery>();
  for (const auto& ref : plates) {
    auto* plate = dynamic_cast<Table5_Plate*>(ref.get());
    if (!plate) continue;
    const bool first = plate->unlockedNumber == 0;
    if (plate->as<Table5_ChickenPlate>()) {
      // Slot 0 means this plate refuses the piece and the search goes on. The tutorial step is
      // sent only after a slot is found, so a refusal sends none.
      int slot = 0;
      if (piece->as<Table5_RedSauce>() && plate->canAdOn1Added()) slot = 1;
      if (piece->as<Table5_WhiteSauce>() && plate->canAdOn2Added()) slot = 2;
      if (!slot) continue;
      if (first) playToturialFor_Table_5_CulterFish();
      slot == 1 ? plate->adAdOn1(item) : plate->adAdOn2(item);
      return;
    }
    if (plate->as<Table5_RicePlate>()) {
      int slot = 0;
      if (piece->as<Table5_Crab>() && plate->canAdOn1Added()) slot = 1;
      if (piece->as<Table5_Mussels>() && plate->canAdOn2Added()) slot = 2;
      if (piece->as<Table5_Shrimps>() && plate->canAdOn3Added()) slot = 3;
      if (slot4 && plate->canAdOn4Added()) slot = 4;
      if (!slot) continue;
      if (first) playToturialFor_Table_5_Rice();
      if (slot == 4) {
        // The holder is released only once a plate has accepted the piece; doing it earlier would
        // let another piece onto a holder still in use. Pieces without a holder skip this.
        if (auto* adOn = piece->as<Table5_RiceAdOns>())
          if (ReadyToServeItemHolder* holder = adOn->readyToserveItemHolder.get())
            holder->isFree = true;
        plate->adAdOn4(item);
      } else if (slot == 1) {
        plate->adAdOn1(item);
      } else if (slot == 2) {
        plate->adAdOn2(item);
      } else {
        plate->adAdOn3(item);
      }
      return;
    }
    if (plate->as<Table5_iceCups>()) {
      const bool takesSyrup = syrup && plate->canAdOn1Added();
      // A fruit needs a syrup already in the cup. With cup A holding plain ice and cup B ice and
      // syrup, a banana passes A and goes into B; with A alone it is destroyed.
      const bool takesFruit = fruit && plate->canAdOn2Added() && plate->isAdOn1Added;
      if (!takesSyrup && !takesFruit) continue;
      if (first) playToturialFor_Table_5_IceCup();
      if (takesSyrup) {
        // Recorded only when a cup accepts the syrup, so a refused one leaves the earlier colour
        // in place. Only two syrups reach this line, so anything not purple is red.
        recordFlavour(*this, piece->as<Table5_PurpleFlavour>() ? "purple" : "red");
        plate->adAdOn1(item);
      } else {
        plate->adAdOn2(item);
      }
      return;
    }
  }
  // A machine-made add-on waits on its holder for the next tap, so the holder is never held by a
  // piece that is gone; a tray copy no plate takes goes.
  if (!fromHolder) engine().destroy(piece->gameObject());
}

// ---------------------------------------------------------------- Table5_AdOns

void Table5_AdOns::onTap() {
  if (!isClickable) return;
  stations::closeTutorialHint();
  services::SoundManager::get().itemTapSound(1);
  GameObject* tray = gameObject();
  stations::playClip(tray, "Click Item");
  ItemManager* manager = itemManager.get();
  // Checked before copying, so that no copy is left in the scene with nobody to place it.
  if (!manager) {
    platform::log(who(*this) + ": no item manager, no add-on made");
    return;
  }
  // Filled in by the callback below, which must have run by the time copyObjectTree returns. The
  // virtual call gives the copy the tray's exact class, and adAdOn tests that class to choose the
  // slot.
  Table5_AdOns* copy = nullptr;
  object_copies::copyObjectTree(*tray, nullptr, tray->position(), [&](GameObject& o) {
    copy = addAdOnOfSameKind(o);
    stations::copyItemFields(*this, *copy);
    copy->itemManager = itemManager;
    // Set after the fields are copied, so whatever came over from the tray, a tap on the copy does
    // nothing.
    copy->isClickable = false;
    Image& image = stations::imageOn(o);
    image.setSprite(itemInPlateImage);
    image.setNativeSize();
    image.setRaycastTarget(false);
  });
  setPrice();
  manager->placeItemInPlate(copy);
}

void Table5_AdOns::upgradeAdOn(std::string_view levelKey, std::string_view ingredient,
                               const std::vector<std::string>& inPlate) {
  DoActiveItems();
  const std::string name = who(*this);
  // Must be stored before the pictures are chosen, as it is the index for both the tray picture
  // and the plate picture.
  upgradeNumber = stations::storedLevel(levelKey);
  pictures::show(pictures::imageOf(gameObject()), itemUpgradeRaw, upgradeNumber, name + " tray");
  setPrice();
  nameOfItem = std::string(ingredient);
  // Only stores the name of the picture; it is drawn later, when a tap makes a copy or slot 4
  // receives the piece.
  pictures::pick(itemInPlateImage, inPlate, upgradeNumber, name + " on a plate");
}

// ---------------------------------------------------------------- the trays

namespace {

// The member pointer names which price to read, so one function serves all the trays. Without an
// economy the caller's present price comes back: an item priced 20 stays at 20.
int priceOf(const StoredInt GameEconomy::*price, const platform::Component& c, int current) {
  const GameEconomy* economy = stations::economyFor(c);
  return economy ? (economy->*price).get() : current;
}

}  // namespace

// The rice add-ons and sauces show their plate picture of the level; the syrups and fruits their
// first extra set.
#define TABLE5_RICE_TRAY(Name, Key, Id, Price)                      \
  void Name::upgradeItems() {                                       \
    upgradeAdOn(C::Key, C::Id, itemUpgradeInPlate);                 \
  }                                                                 \
  void Name::setPrice() {                                           \
    priceOfItem = priceOf(&GameEconomy::Price, *this, priceOfItem); \
  }
#define TABLE5_ICE_TRAY(Name, Key, Id, Price)                       \
  void Name::upgradeItems() {                                       \
    upgradeAdOn(C::Key, C::Id, upgrade1Images);                     \
  }                                                                 \
  void Name::setPrice() {                                           \
    priceOfItem = priceOf(&GameEconomy::Price, *this, priceOfItem); \
  }

// Each line defines upgradeItems and setPrice for a class declared in the header. A new tray needs
// its line here too, or the program will not link.
TABLE5_RICE_TRAY(Table5_Crab, upgradeTable5Crabs, table5Crabs, PRICE_OF_TABLE_5_CRABS)
TABLE5_RICE_TRAY(Table5_Mussels, upgradeTable5Mussels, table5Mussels, PRICE_OF_TABLE_5_MUSSELS)
TABLE5_RICE_TRAY(Table5_Shrimps, upgradeTable5Shrimps, table5Shrimps, PRICE_OF_TABLE_5_SHRIMPS)
TABLE5_RICE_TRAY(Table5_Chilli, upgradeTable5Chilli, table5Chilli, PRICE_OF_TABLE_5_CHILLI)
TABLE5_RICE_TRAY(Table5_RedSauce, upgradeTable5RedSauce, table5RedSauce, PRICE_OF_TABLE_5_RED_SAUCE)
TABLE5_RICE_TRAY(Table5_WhiteSauce, upgradeTable5WhiteSauce, table5WhiteSauce,
                 PRICE_OF_TABLE_5_WHITE_SAUCE)
TABLE5_ICE_TRAY(Table5_RedFlavour, upgradeTable5RedFlavour, table5RedFlavour,
                PRICE_OF_TABLE_5_RED_FLAVOUR)
TABLE5_ICE_TRAY(Table5_PurpleFlavour, upgradeTable5PurpleFlavour, table5PurpleFlavour,
                PRICE_OF_TABLE_5_PURPLE_FLAVOUR)
TABLE5_ICE_TRAY(Table5_Banana, upgradeTable5Banana, table5Banana, PRICE_OF_TABLE_5_BANANA)
TABLE5_ICE_TRAY(Table5_Berries, upgradeTable5Berries, table5Berries, PRICE_OF_TABLE_5_BERRIES)
TABLE5_ICE_TRAY(Table5_Strabery, upgradeTable5Strabery, table5Strabery, PRICE_OF_TABLE_5_STRABERY)
// The sushi reads its own level; the lemon follows the slicer's.
TABLE5_RICE_TRAY(Table5_Sushi, upgradeTable5SushiAdon, table5SushiAdon, PRICE_OF_TABLE_5_SUSHI_ADON)
TABLE5_RICE_TRAY(Table5_Lemon, upgradeTable5LemonMaker, table5Lemon, PRICE_OF_TABLE_5_LEMON)

Table5_AdOns* Table5_Sushi::addAdOnOfSameKind(GameObject& object) const {
  // A made add-on's tap sends the piece itself and does not call this, but the base declares it
  // pure virtual, so the class could not be created without it.
  return object.addComponent<Table5_Sushi>();
}
Table5_AdOns* Table5_Lemon::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<Table5_Lemon>();
}

// ---------------------------------------------------------------- Table5_MadeAdOn

void Table5_MadeAdOn::onTap() {
  // Both flags are needed: a piece still on its way to the holder ignores taps even if it is
  // clickable.
  if (!isClickable || !isPlacedonposition) return;
  if (closesHintOnTap) stations::closeTutorialHint();
  services::SoundManager::get().itemTapSound(1);
  stations::playClip(gameObject(), "Click Item");
  // Refreshes the price on this very piece, since no copy is made and this is what goes to the
  // plate.
  setPrice();
  // The piece is handed over without being detached from its holder first. If no plate takes it,
  // it simply stays there and can be tapped again.
  if (ItemManager* manager = itemManager.get())
    manager->placeItemInPlate(this);
  else
    platform::log(who(*this) + ": no item manager, it waits on");
}

#undef TABLE5_RICE_TRAY
#undef TABLE5_ICE_TRAY
