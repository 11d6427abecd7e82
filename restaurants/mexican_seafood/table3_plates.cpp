/*
 * Cooked crabs and octopuses and their toppings are routed to plates here, and the finished plates
 * are served through the same manager. The manager walks its plate list in order and gives a piece
 * to the first plate whose class and state accept it, so list order decides which plate fills
 * first. A main item that fits nowhere is left alone, while a topping that fits nowhere is
 * destroyed. Placing pieces can also send tutorial hints chosen by the current level. Separately,
 * the order pictures for the stored upgrade levels are written into the shared recipe book.
 */
#include "restaurants/mexican_seafood/table3_plates.h"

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
#include "kitchen/tray_pieces.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "restaurants/mexican_seafood/table3_items.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::closeTutorialHint;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;

namespace {

// The picture effect an octopus carries on its stove.
constexpr const char* kLiquidLook = "liquid";
// Octopus plates open on a bought count only past this stored level.
constexpr int kOctopusPlatesAfterLevel = 41;

// The add-on's plate picture at native size on its own image, taking no taps.
void showOnPlate(KitchenPiece* piece) {
  // A null piece, or one that is not an Item, is passed over, so callers need no type check of
  // their own.
  auto* adOn = piece ? piece->as<Item>() : nullptr;
  if (!adOn) return;
  Image& picture = stations::imageOn(*adOn->gameObject());
  picture.setSprite(adOn->itemInPlateImage);
  picture.setNativeSize();
  picture.setRaycastTarget(false);
}

bool isCrab(const KitchenPiece& piece) {
  return piece.as<Table3_Crab>() != nullptr;
}
bool isOctopus(const KitchenPiece& piece) {
  return piece.as<Table3_Octopus>() != nullptr;
}

// Whether `plate` takes `piece` as its main item now.
bool takesMainItem(const Plate& plate, const KitchenPiece& piece) {
  // An occupied or locked plate refuses before kinds are compared. After that the piece and the
  // plate class must match: a crab offered to an empty octopus plate gives false.
  if (plate.isMainItemPlaced || plate.isLocked) return false;
  return (isCrab(piece) && dynamic_cast<const Table3_CrabPlate*>(&plate)) ||
         (isOctopus(piece) && dynamic_cast<const Table3_OctopusPlate*>(&plate));
}

}  // namespace

// ---------------------------------------------------------------- Table3_Plate

void Table3_Plate::findId() {
  // The id is worked out from orderNames as they stand at this call, so it has to be called again
  // after the names change. Without a book the id becomes the garbage one rather than keeping an
  // earlier dish's id.
  if (const ProductsGame* book = ProductsGame::instance) {
    idOfProduct = book->findIdsOfTable3(orderNames);
    return;
  }
  platform::log(who(*this) + ": no recipe book, the dish is unnamed");
  idOfProduct = std::string(ProductsGame::kGarbage);
}

void Table3_Plate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  plateMainItem(item, stations::kFireLook);
}

void Table3_Plate::plateMainItem(Ref<KitchenPiece> item, std::string_view look) {
  // The cooked picture keeps its own tap setting: the scene gives it none.
  tray_pieces::layOnPlate(*this, item, look, false);
}

void Table3_Plate::serveOrder() {
  stations::serveThroughManager(*this, plateManager.get());
}

void Table3_Plate::increaseDoubleTapCounter() {
  stations::countUnmatchedTap(*this, plateManager.get());
}

void Table3_Plate::onTap() {
  // The hint closes on every tap, before the base handler runs and whatever that handler then does
  // with the tap.
  closeTutorialHint();
  OrderServingScript::onTap();
}

// ---------------------------------------------------------------- Table3_CrabPlate

void Table3_CrabPlate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  Table3_Plate::placeMainItemInPlate(item);
  auto* crab = pieceAs<CookingItem>(item);
  // The flag is read after the base placement. The manager offers only plates where it was false,
  // so true here means this crab has just been laid; otherwise its picture stays unchanged.
  if (!crab || !isMainItemPlaced) return;
  Image& own = stations::imageOn(*crab->gameObject());
  own.setSprite(crab->itemInPlateImage);
  own.setNativeSize();
  own.setRaycastTarget(false);
}

void Table3_CrabPlate::adAdOn1(Ref<KitchenPiece> item) {
  Plate::adAdOn1(item);
  KitchenPiece* sauce = item.get();
  if (!sauce) return;
  showOnPlate(sauce);
  // Siblings are drawn in order, so the first one lies beneath the plate's other children. The
  // order counts only within the current parent, which is why this follows the base call.
  sauce->gameObject()->setAsFirstSibling();
}

void Table3_CrabPlate::adAdOn2(Ref<KitchenPiece> item) {
  Plate::adAdOn2(item);
  KitchenPiece* sauce = item.get();
  if (!sauce) return;
  showOnPlate(sauce);
  // The opposite of slot 1: this sauce is drawn over its siblings, whichever of the two sauces
  // landed first.
  sauce->gameObject()->setAsLastSibling();
}

void Table3_CrabPlate::upgradeItems() {
  stations::unlockPlateByCount(*this, GameConstants::unlockTable3CrabPlates,
                               GameConstants::table3CrabPlate);
}

// ---------------------------------------------------------------- Table3_OctopusPlate

void Table3_OctopusPlate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  plateMainItem(item, kLiquidLook);
}

void Table3_OctopusPlate::upgradeItems() {
  // The comparison is strict: a stored level of 41 only sets the name below, and 42 is the first
  // to look at the bought count. A missing level reads as 0.
  if (platform::prefs().getInt(GameConstants::levelNumber, 0) > kOctopusPlatesAfterLevel) {
    stations::unlockPlateByCount(*this, GameConstants::unlockTable3OctopusPlates,
                                 GameConstants::table3OctopusPlate);
    return;
  }
  nameOfItem = std::string(GameConstants::table3OctopusPlate);
}

// ---------------------------------------------------------------- Table3_PlateManager

int Table3_PlateManager::freePlatesFor(const KitchenPiece& piece) const {
  // Uses the same test as placeCookingItemInPlate, so a count above zero means that call would
  // find a plate for this piece. Empty references are skipped.
  int free = 0;
  for (const Ref<Plate>& ref : plates)
    if (const Plate* plate = ref.get(); plate && takesMainItem(*plate, piece)) ++free;
  return free;
}

// When no plate takes the item, nothing happens to it and the caller gets no sign of it;
// freePlatesFor tells beforehand whether there is room.
void Table3_PlateManager::placeCookingItemInPlate(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  for (const Ref<Plate>& ref : plates) {
    Plate* plate = ref.get();
    if (!plate || !takesMainItem(*plate, *piece)) continue;
    // This is a reference to the manager's own flag, so setting it below is remembered. Each kind
    // thus calls for the hint on its first placement only, just before the item is laid.
    bool& first = isCrab(*piece) ? isCallgoneforP1 : isCallgoneforP2;
    if (!first) {
      first = true;
      PlayTutorial();
    }
    plate->placeMainItemInPlate(item);
    return;
  }
}

void Table3_PlateManager::adAdOn(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  // The topping's kind is fixed for the whole search, so it is settled once. The three octopus
  // sides share slot 1, while the crab's two sauces have a slot each.
  const bool lemonSauce = piece->as<Table3_Crab_LemonSauce>() != nullptr;
  const bool garlicSauce = piece->as<Table3_Crab_GarlicSauce>() != nullptr;
  const bool side = piece->as<Table3_Octopus_Salad>() || piece->as<Table3_Octopus_Potato>() ||
                    piece->as<Table3_Octopus_Lemon>();
  for (const Ref<Plate>& ref : plates) {
    Plate* plate = ref.get();
    if (!plate) continue;
    const bool crabPlate = dynamic_cast<Table3_CrabPlate*>(plate) != nullptr;
    const bool octopusPlate = dynamic_cast<Table3_OctopusPlate*>(plate) != nullptr;
    // Kind and slot must both fit, or the search moves on. With a crab plate that refuses slot 1,
    // an octopus plate and a crab plate that accepts it, lemon sauce goes to the third.
    if (((crabPlate && lemonSauce) || (octopusPlate && side)) && plate->canAdOn1Added()) {
      PlayTutorial();
      plate->adAdOn1(item);
      return;
    }
    if (crabPlate && garlicSauce && plate->canAdOn2Added()) {
      PlayTutorial();
      plate->adAdOn2(item);
      return;
    }
  }
  // Reached only when every plate refused, so the topping has no place to go and its object is
  // removed.
  engine().destroy(piece->gameObject());
}

void Table3_PlateManager::PlayTutorial() {
  Tutorial* tutorial = Tutorial::instance.get();
  const GameEconomy* economy = GameEconomy::instance;
  if (!tutorial || !economy) return;
  auto shown = [](std::string_view flag) { return platform::prefs().getInt(flag, 0) == 1; };
  // The level alone picks the hint, not the piece that caused the call. Levels 56 and 58 also need
  // their click hint stored as seen; the others send at once. Nothing is remembered here, so at
  // level 63 each call sends "T3_A2" again.
  switch (economy->levelNumber) {
    case 56:
      if (shown(GameConstants::table3CrabClickToturial)) tutorial->sendIDForTutorial("T3_A1");
      break;
    case 58:
      if (shown(GameConstants::table3OctopusClickToturial)) tutorial->sendIDForTutorial("T3_B1");
      break;
    case 63:
      tutorial->sendIDForTutorial("T3_A2");
      break;
    case 68:
      tutorial->sendIDForTutorial("T3_B2");
      break;
    case 70:
      tutorial->sendIDForTutorial("T3_A3");
      break;
    case 78:
      tutorial->sendIDForTutorial("T3_B3");
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- Table3_OrderImagesHandler

void Table3_OrderImagesHandler::LoadOrderImages() {
  ProductsGame* book = ProductsGame::instance;
  if (!book) {
    platform::log("Table3_OrderImagesHandler: no recipe book, order pictures not loaded");
    return;
  }
  using C = GameConstants;
  // Each row ties a picture slot in the book to this handler's sprite list and the stored level
  // that selects from it. The pointers are used only within this call.
  struct Row {
    std::string* picture;
    const std::vector<std::string>* sprites;
    std::string_view levelKey;
  };
  const Row rows[] = {
      {&book->table3LemonSauceSprite, &table3LemonSauceSprite, C::UpgradeTable3_LemonSauce},
      {&book->table3CrabSprite, &table3CrabSprite, C::UpgradeTable3_Crab},
      {&book->table3GarlicSauceSprite, &table3GarlicSauceSprite, C::UpgradeTable3_GarlicSauce},
      {&book->table3BiscuitsSprite, &table3BiscuitsSprite, C::upgradeTable3_IceCreamBiscuits},
      {&book->table3IceCreamSprite, &table3IceCreamSprite, C::upgradeTable3IceCreamMaker},
      {&book->table3BerrySprite, &table3BerrySprite, C::upgradeTable3_IceCreamBerry},
      {&book->table3IceCreamCreamSprite, &table3IceCreamCreamSprite, C::upgradeTable3_IceCreamCram},
      {&book->table3OctopusSaladSprite, &table3OctopusSaladSprite, C::UpgradeTable3_OctopusSalad},
      {&book->table3OctopusPotatoSprite, &table3OctopusPotatoSprite,
       C::upgradeTable3_OctopusPotato},
      {&book->table3OctopusSprite, &table3OctopusSprite, C::UpgradeTable3_Octopus_},
      {&book->table3OctopusLemonSprite, &table3OctopusLemonSprite, C::UpgradeTable3_OctopusLemon},
      {&book->table3SkewerSprite, &table3SkewerSprite, C::upgradeTable3_Skewer},
      {&book->table3SkewerTomatoSprite, &table3SkewerTomatoSprite, C::upgradeTable3_SkewerTomato},
      {&book->table3SkewerOnionSprite, &table3SkewerOnionSprite, C::upgradeTable3_SkewerOnion},
      {&book->table3SkewerCucumberSprite, &table3SkewerCucumberSprite,
       C::upgradeTable3_SkewerCucumber},
      {&book->table3juiceSprite, &table3juiceSprite, C::upgradeTable3Juicer},
  };
  for (const Row& row : rows)
    pictureOfLevel(*row.picture, *row.sprites, storedLevel(row.levelKey),
                   "Table3_OrderImagesHandler " + std::string(row.levelKey));
  // Plate pictures have no upgrade level, so they are copied as they are.
  book->table3CrabPlateSprite = table3CrabPlateSprite;
  book->table3OctopusPlateSprite = table3OctopusPlateSprite;
  book->table3SkewerPlateSprite = table3SkewerPlateSprite;
  // The base loading comes last, once the book holds the pictures for the current levels.
  OrderImagesHandler::LoadOrderImages();
}
