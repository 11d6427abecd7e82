/*
 * Runs the restaurant's taco and grill stoves, from choosing a stove for a raw piece to sending
 * the tutorial step for it. The manager hands a tapped tray's copy to the first stove that suits
 * it, and that stove passes it to the shared cooking chain, set up once here for both kinds. The
 * kinds differ in their economy times, in how the stored count unlocks them and in their tutorial
 * steps. The manager's choice rests on each stove's isFree and isLocked, so the unlock code must
 * set both correctly.
 */
#include "restaurants/mexican_seafood/table2_stoves.h"

#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "kitchen/services.h"
#include "kitchen/stove_chain.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "restaurants/mexican_seafood/table2_items.h"
#include "restaurants/mexican_seafood/table2_tutorial.h"

using platform::Ref;
using E = GameEconomy::Table2Economy;
using C = GameConstants;

namespace {

// The drop-in chain with the stored one-shot mark, the piece under the stove's place, a first
// pop to 0.8, the cooked sound at half volume and the cooked piece taking taps again.
inline constexpr stove_chain::Variant kTable2Chain{
    .dropIn = true,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 0.5f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::ItemPlace,
    .ringFirstPop = 0.8f,
    .cookedTakesTaps = true,
};

using Chain = stove_chain::Chain<Table2_Stove, kTable2Chain>;

}  // namespace

// ---------------------------------------------------------------- Table2_Stove

void Table2_Stove::getItem(Ref<KitchenPiece> item) {
  Chain::getItem(*this, item);
}

void Table2_Stove::GetItemImplementationAfterDrop() {
  Chain::settle(*this);
}

// ---------------------------------------------------------------- Table2_TacoStove

void Table2_TacoStove::setTimes() {
  stove_chain::readTimes(*this, &E::COOKING_TIME_OF_TABLE_2_TACO, &E::BURNING_TIME_OF_TABLE_2_TACO,
                         0);
}

void Table2_TacoStove::upgradeItems() {
  DoActiveItems();
  stove_chain::unlockByCount(*this, C::unlockTable2TacoStove);
}

void Table2_TacoStove::playTutorial() {
  table2_steps::send(table2_steps::tacoStep(table2_steps::playedLevel()));
}

// ---------------------------------------------------------------- Table2_BBQ_Veg_Stove

void Table2_BBQ_Veg_Stove::setTimes() {
  stove_chain::readTimes(*this, &E::COOKING_TIME_OF_TABLE_2_BBQ, &E::BURNING_TIME_OF_TABLE_2_BBQ,
                         0);
}

// Rank 0 opens even with nothing stored, since 0 < 0 is false. A stored count of 1 opens ranks 0
// and 1, while rank 2 returns early and stays hidden as the scene built it. Call this only while
// nothing lies on the stove: isFree is set without looking at itemOnStove.
void Table2_BBQ_Veg_Stove::upgradeItems() {
  if (platform::prefs().getInt(C::unlockTable2BBQStove, 0) < unlockedNumber) return;
  isLocked = false;
  isFree = true;
  gameObject()->setActive(true);
}

void Table2_BBQ_Veg_Stove::playTutorial() {
  const int level = table2_steps::playedLevel();
  if (level == 36) {
    table2_steps::send("T2_B1");
    return;
  }
  if (level != 39) return;
  // Sent again until the step has shown its hint for what just cooked.
  const CookingItem* piece = itemOnStove.get();
  const platform::PrefStore& store = platform::prefs();
  // The barbecue and the vegetables each have their own stored mark, so one hint being done does
  // not silence the other. The "Vegetable" suffix keeps this mark apart from the one under the
  // plain barbecue key.
  if (piece && piece->as<Table2_BBQ>() &&
      store.getInt(std::string(C::table2CookedBBQClickTutorial) + "Vegetable", 0) == 0)
    table2_steps::send("T2_B2");
  if (piece && piece->as<Table2_BBQ_Vegetables>() &&
      store.getInt(C::table2CookedVegetablesClickTutorial, 0) == 0)
    table2_steps::send("T2_B2");
}

// ---------------------------------------------------------------- Table2_StoveManager

void Table2_StoveManager::placeItemOnStove(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) {
    platform::log("Table2_StoveManager: a raw piece sent to the stoves is gone");
    return;
  }
  const bool taco = piece->as<Table2_Taco>() != nullptr;
  // Barbecue and vegetables share the grill stoves. A piece of no known kind suits no stove and
  // ends up destroyed below.
  const bool grilled = piece->as<Table2_BBQ>() || piece->as<Table2_BBQ_Vegetables>();
  const std::vector<Ref<Stove>> list = stoves;  // a stove may change the scene
  for (const auto& ref : list) {
    Stove* stove = ref.get();
    if (!stove) continue;
    const bool suits = (taco && dynamic_cast<Table2_TacoStove*>(stove)) ||
                       (grilled && dynamic_cast<Table2_BBQ_Veg_Stove*>(stove));
    if (!suits || !stove->isFree || stove->isLocked) continue;
    services::SoundManager::get().itemTapSound(1);
    stove->getItem(item);
    // Stopping at the first match keeps one piece from landing on two stoves.
    return;
  }
  // No stove takes it: the copy goes, the raw tray stays.
  if (platform::GameObject* o = piece->gameObject()) engine().destroy(o);
}
