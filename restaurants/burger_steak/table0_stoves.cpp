#include "restaurants/burger_steak/table0_stoves.h"

#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/stove_chain.h"
#include "kitchen/table.h"
#include "kitchen/tutorial.h"
#include "platform/object.h"
#include "restaurants/burger_steak/table0_line.h"

using platform::Ref;

namespace {

// The booster still lets the player see the patty cook.
constexpr float kInstantCookSeconds = 1;

// The Table00 set's chain: the steak stove's drop-in chain with the points its line policy sets.
constexpr stove_chain::Variant kTable00Chain{
    .dropIn = kTable00Line.stoveDropIn,
    .closesHint = true,
    .storedMark = !kTable00Line.noBurnOnFirstLevel,
    .cookedVolume = kTable00Line.cookedSoundVolume,
    .burntNativeSize = true,
    .parent = stove_chain::PieceParent::Stove,
};
using DropInChain = stove_chain::Chain<Table00_Stove_New, kTable00Chain>;

// The Table0 set's patty stove runs Table1_Stove_New unchanged: its line policy must say so.
static_assert(kTable0Line.stoveDropIn == stove_chain::kWithoutDropIn.dropIn);
static_assert(kTable0Line.noBurnOnFirstLevel == !stove_chain::kWithoutDropIn.storedMark);
static_assert(kTable0Line.cookedSoundVolume == stove_chain::kWithoutDropIn.cookedVolume);

void readPattyTimes(Stove& stove) {
  stove_chain::readTimes(stove, &GameEconomy::TIMER_OF_COOKING_TABLE_0_NEW_PATTY_STOVE,
                         &GameEconomy::TIMER_OF_BURNING_TABLE_0_NEW_PATTY_STOVE,
                         kInstantCookSeconds);
}

int playedLevel(const Ref<StoveManager>& manager) {
  if (const StoveManager* m = manager.get())
    if (const Table* table = m->table.get()) return table->levelNumber;
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

void unlockPattyStove(Stove& stove, const Ref<StoveManager>& manager, bool gateFirst) {
  if (stove_chain::unlockByCount(stove, GameConstants::unlockTable0PattyStoves))
    stove.gameObject()->setActive(true);
  stove.isTutorialLevel = playedLevel(manager) == 1;
  if (gateFirst && stove.unlockedNumber == 0) stove.DoActiveItems();
}

// Every cook end of the first stove: the level's burger step (the tutorial script ignores a step
// already shown), and the run-wide stove mark, which the steak stoves no longer rely on.
void pattyStoveTutorial(const Stove& stove) {
  if (stove.unlockedNumber != 0) return;
  const int level = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
  const std::string_view step = table0BurgerStep(level);
  if (!step.empty())
    if (Tutorial* tutorial = Tutorial::instance.get())
      tutorial->sendIDForTutorial(std::string(step));
  Tutorial::isTutorialCall = true;
}

}  // namespace

// ---------------------------------------------------------------- Table00_Stove_New

void Table00_Stove_New::getItem(Ref<KitchenPiece> item) {
  DropInChain::getItem(*this, item);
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
