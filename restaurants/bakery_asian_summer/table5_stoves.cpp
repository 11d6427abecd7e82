/*
 * Moves rice and cuttlefish from a tap on the raw tray to a cooked piece on a plate. A raw tap
 * makes a copy of the tray with the same class; the stove manager matches that class to a free
 * stove, and the stove runs the shared cooking chain as set up by kTable5Chain. A tap on the
 * cooked piece then sends it to the plates, where one cuttlefish may become several portions.
 * Stored purchase counts decide which stoves are open and how many portions there are, and the
 * step tables turn the level played into a tutorial id.
 */
#include "restaurants/bakery_asian_summer/table5_stoves.h"

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/object_copies.h"
#include "kitchen/picture_lists.h"
#include "kitchen/plate_manager.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/stove_chain.h"
#include "kitchen/table.h"
#include "kitchen/tray_pieces.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using stations::imageOn;
using stations::playClip;
using stations::storedLevel;
using stations::who;
namespace pictures = picture_lists;
using C = GameConstants;

namespace {

// No drop-in, the stored one-shot mark, the cooked sound at half volume, the ring popping to 0.8
// and then 0.7 before it fills, and no burn report.
inline constexpr stove_chain::Variant kTable5Chain{
    .dropIn = false,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 0.5f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::Stove,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
    .fillAfterPops = true,
    .reportsBurn = false,
};

using Chain = stove_chain::Chain<Table5_Stove, kTable5Chain>;

// A key that was never stored counts as 0, which for the pan means no extra portion and the first
// picture.
int storedCount(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

}  // namespace

// ---------------------------------------------------------------- table5_steps

namespace table5_steps {

int playedLevel() {
  const GameEconomy* economy = GameEconomy::instance;
  // Level 0 matches no case in the step tables, so without an economy the id is empty and send()
  // drops it.
  return economy ? economy->levelNumber : 0;
}

void send(std::string_view id) {
  if (id.empty()) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(std::string(id));
}

// The id numbers do not follow the level order: 144 gives T5_A5 but the later 150 gives T5_A3.
// Look the id up here and do not compute it from the level. Levels without a rice lesson, such as
// 140, give an empty id.
std::string_view riceStep(int level) {
  switch (level) {
    case 136:
      return "T5_A1";
    case 138:
      return "T5_A2";
    case 144:
      return "T5_A5";
    case 150:
      return "T5_A3";
    case 154:
      return "T5_A6";
    case 156:
      return "T5_A4";
    case 160:
      return "T5_A7";
    default:
      return {};
  }
}

std::string_view cuttlefishStep(int level) {
  switch (level) {
    case 136:
      return "T5_B1";
    case 140:
      return "T5_B2";
    case 146:
      return "T5_B3";
    default:
      return {};
  }
}

// Apart from 136, these are the levels at which the purple syrup, banana, berries and strawberry
// trays open.
std::string_view iceStep(int level) {
  switch (level) {
    case 136:
      return "T5_C1";
    case 142:
      return "T5_C2";
    case 148:
      return "T5_C3";
    case 152:
      return "T5_C4";
    case 158:
      return "T5_C5";
    default:
      return {};
  }
}

}  // namespace table5_steps

// ---------------------------------------------------------------- Table5_CookingItem

void Table5_CookingItem::onTap() {
  tray_pieces::tapCookingItem(
      *this, itemManager.get(), [this] { sendRawToStove(); }, /*closesHintWhenBinned=*/true);
}

void Table5_CookingItem::sendRawToStove() {
  tray_pieces::sendRawToStove(
      *this, itemManager.get(),
      [this](GameObject& o) -> CookingItem* {
        // The virtual call keeps the subclass of the tray. The stove manager chooses by class, so
        // a copy of another type would find no stove and be destroyed.
        Table5_CookingItem* piece = addPieceOfSameKind(o);
        // The copy handles its own taps once cooked and needs the manager to reach the plates.
        piece->itemManager = itemManager;
        return piece;
      },
      /*addLookWhenMissing=*/false);
}

// Shared by the subclasses, which differ only in the level key and the ingredient id; the price
// comes from the virtual setPrice().
void Table5_CookingItem::upgradeRawTray(std::string_view levelKey, std::string_view ingredient) {
  DoActiveItems();
  tray_pieces::pickLevelPictures(*this, levelKey);
  setPrice();
  nameOfItem = std::string(ingredient);
}

// ---------------------------------------------------------------- the two raw trays

void Table5_Rice1::upgradeItems() {
  upgradeRawTray(C::upgradeTable5Rice1, C::table5Rice1);
}
void Table5_Rice1::setPrice() {
  // Without an economy the price keeps its previous value; the other two setPrice() methods follow
  // the same rule.
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfItem = economy->PRICE_OF_TABLE_5_RICE1.get();
}
Table5_CookingItem* Table5_Rice1::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table5_Rice1>();
}

void Table5_Chicken::upgradeItems() {
  upgradeRawTray(C::upgradeTable5Chicken, C::table5cuttleFish);
}
void Table5_Chicken::setPrice() {
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfItem = economy->PRICE_OF_TABLE_5_CHICKEN.get();
}
Table5_CookingItem* Table5_Chicken::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table5_Chicken>();
}

void Table5_Ice::upgradeItems() {
  upgradeRawTray(C::upgradeTable5Ice, C::table5Ice);
}
void Table5_Ice::setPrice() {
  if (const GameEconomy* economy = stations::economyFor(*this))
    priceOfItem = economy->PRICE_OF_TABLE_5_ICE.get();
}
Table5_CookingItem* Table5_Ice::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<Table5_Ice>();
}

void Table5_Chicken::onTap() {
  // Plating or binning can destroy this piece before the sound at the end, so the object is held
  // through a Ref and not read from this again.
  Ref<GameObject> self(gameObject());
  // A piece still cooking is not clickable and neither cooked nor burnt, so a tap on it falls
  // through all three branches and only makes the sound. If both flags were set, cooked would win
  // over burnt.
  if (isClickable && !isCooked && !isBurnt) {
    tray_pieces::tapRawTray(*this, [this] { sendRawToStove(); });
  } else if (isCooked) {
    if (!HastutorialRun) stations::closeTutorialHint();
    plateEveryPortion();
  } else if (isBurnt) {
    tray_pieces::throwBurntAway(*this, itemManager.get());
  }
  playClip(self.get(), "Click Item");
}

void Table5_Chicken::plateEveryPortion() {
  ItemManager* manager = itemManager.get();
  Table* table = manager ? manager->table.get() : nullptr;
  PlateManager* plates = table ? table->plateManager.get() : nullptr;
  // plates is only non-null when the manager and the table are too, so this one check also covers
  // the uses of manager below.
  if (!plates) {
    platform::log(who(*this) + ": no plate manager, the cuttlefish stays on its pan");
    return;
  }
  // Tested before any copy is made, so with no free plate the piece simply stays on the pan and
  // can be tapped again.
  if (!plates->IsChickenPlateFreeOfTable5()) return;
  // With a stored count of 2 the tap makes two copies and plates three portions, the original
  // last. If only one plate is free, the first copy takes it and the other two find none.
  const int extra = storedCount(C::unlockTable5ChickenStove);
  GameObject* original = gameObject();
  std::vector<Ref<KitchenPiece>> portions;
  for (int i = 0; i < extra; ++i) {
    Table5_Chicken* portion = nullptr;
    object_copies::copyObjectTree(*original, original->parent(), original->position(),
                                  [&](GameObject& o) {
                                    portion = o.addComponent<Table5_Chicken>();
                                    stations::copyCookingFields(*this, *portion);
                                    portion->itemManager = itemManager;
                                    // Only the original reacts to taps; a copy gets its cooked
                                    // state by hand because it never went through a stove.
                                    portion->isClickable = false;
                                    portion->isCooked = isCooked;
                                    portion->occupiesStove = occupiesStove;
                                  });
    portions.emplace_back(portion);
  }
  // Plating starts only after all copies exist, since placing the original may move or destroy
  // what the copies are made from.
  for (const auto& portion : portions) manager->placeMeatInPlate(portion);
  manager->placeMeatInPlate(this);
}

// ---------------------------------------------------------------- Table5_Stove

void Table5_Stove::getItem(Ref<KitchenPiece> item) {
  Chain::getItem(*this, item);
}

void Table5_Stove::GetItemImplementationAfterDrop() {
  // Enters the same chain as getItem(), but at the settle step, so it expects a piece already on
  // the stove.
  Chain::settle(*this);
}

// ---------------------------------------------------------------- Table5_Rice1Stove

void Table5_Rice1Stove::setTimes() {
  stove_chain::readTimes(*this, &GameEconomy::TIMER_OF_COOKING_TABLE_5_RICE1_STOVE,
                         &GameEconomy::TIMER_OF_BURNING_TABLE_5_RICE1_STOVE, 0);
}

void Table5_Rice1Stove::upgradeItems() {
  // The scene hides ranks 1 and 2, so an opened stove must also be shown: a count of 1 opens rank
  // 1 and leaves rank 2 hidden.
  if (stove_chain::unlockByCount(*this, C::unlockTable5Rice1Stove)) gameObject()->setActive(true);
  if (unlockedNumber == 0) DoActiveItems();
}

void Table5_Rice1Stove::playTutorial() {
  // Only the first stove speaks, otherwise several stoves finishing together would each send the
  // step.
  if (unlockedNumber != 0) return;
  const int level = table5_steps::playedLevel();
  // On the first level the stove only follows a step the rice tray's hint has started.
  if (level == 136 && platform::prefs().getInt(C::table5RiceClickToturial, 0) != 1) return;
  table5_steps::send(table5_steps::riceStep(level));
}

// ---------------------------------------------------------------- Table5_ChickenStove

void Table5_ChickenStove::setTimes() {
  stove_chain::readTimes(*this, &GameEconomy::TIMER_OF_COOKING_TABLE_5_CUTTLEFISH_STOVE,
                         &GameEconomy::TIMER_OF_BURNING_TABLE_5_CUTTLE_FISH_STOVE, 0);
}

void Table5_ChickenStove::upgradeItems() {
  // The picture follows the stored count and not unlockedNumber, which is 0 for the single pan: a
  // count of 2 shows fryPan[2].
  if (stove_chain::unlockByCount(*this, C::unlockTable5ChickenStove))
    pictures::show(pictures::imageOf(pan.get()), fryPan, storedCount(C::unlockTable5ChickenStove),
                   who(*this) + " pan");
  DoActiveItems();
}

void Table5_ChickenStove::playTutorial() {
  if (unlockedNumber != 0) return;
  const int level = table5_steps::playedLevel();
  // As with the rice, level 136 waits for the mark of the cuttlefish tray's hint; later levels do
  // not look at it.
  if (level == 136 && platform::prefs().getInt(C::table5CulterFishClickToturial, 0) != 1) return;
  table5_steps::send(table5_steps::cuttlefishStep(level));
}

// ---------------------------------------------------------------- Table5_StoveManager

void Table5_StoveManager::placeItemOnStove(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log("Table5_StoveManager: a raw piece sent to the stoves is gone");
    return;
  }
  // A piece that is neither kind, such as crushed ice, suits no stove and ends up destroyed below.
  const bool cuttlefish = piece->as<Table5_Chicken>() != nullptr;
  const bool rice = piece->as<Table5_Rice1>() != nullptr;
  const std::vector<Ref<Stove>> list = stoves;  // a stove may change the scene
  // The order of the list is the priority: with the first rice stove busy, the second takes the
  // piece if it is unlocked, and a free but locked stove is passed over.
  for (const auto& ref : list) {
    Stove* stove = ref.get();
    if (!stove) continue;
    const bool suits = (cuttlefish && dynamic_cast<Table5_ChickenStove*>(stove)) ||
                       (rice && dynamic_cast<Table5_Rice1Stove*>(stove));
    if (!suits || !stove->isFree || stove->isLocked) continue;
    services::SoundManager::get().itemTapSound(1);
    stove->getItem(item);
    return;
  }
  // No stove takes it: the copy goes, the raw tray stays.
  if (GameObject* o = piece->gameObject()) engine().destroy(o);
}
