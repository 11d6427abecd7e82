#include "restaurants/burger_steak/table1_stoves.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/stove_chain.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/ui.h"

using platform::Image;
using platform::Ref;

namespace {

using stove_chain::kWithDropIn;
using stove_chain::kWithoutDropIn;
using DropInChain = stove_chain::Chain<Table1_Stove, kWithDropIn>;
using PlainChain = stove_chain::Chain<Table1_Stove_New, kWithoutDropIn>;

int playedLevel() {
  return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
}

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

}  // namespace

// ---------------------------------------------------------------- Table1_Stove

void Table1_Stove::getItem(Ref<KitchenPiece> item) {
  DropInChain::getItem(*this, item);
}

void Table1_Stove::GetItemImplementationAfterDrop() {
  DropInChain::settle(*this);
}

// ---------------------------------------------------------------- Table1_SteakStove

void Table1_SteakStove::getItem(Ref<KitchenPiece> item) {
  Table1_Stove::getItem(item);
  if (CookingItem* piece = itemOnStove.get(); piece && piece == pieceAs<CookingItem>(item))
    piece->gameObject()->setLocalScale(platform::Vec3{1.2f, 1.2f, 1});
}

void Table1_SteakStove::setTimes() {
  stove_chain::readTimes(*this, &GameEconomy::TIMER_OF_COOKING_TABLE_1_PATTY_STOVE,
                         &GameEconomy::TIMER_OF_BURNING_TABLE_1_PATTY_STOVE, 0);
}

void Table1_SteakStove::upgradeItems() {
  stove_chain::unlockByCount(*this, GameConstants::unlockTable1SteakStoves);
  if (unlockedNumber == 0) DoActiveItems();
}

void Table1_SteakStove::playTutorial() {
  sendFirstCookStep(stepSentWith, Tutorial::isTutorialCall,
                    {{20, "T1_A3"}, {18, "T1_A2"}, {16, "T1_A1"}});
}

// ---------------------------------------------------------------- Table1_RibsStove

void Table1_RibsStove::setTimes() {
  stove_chain::readTimes(*this, &GameEconomy::TIMER_OF_COOKING_TABLE_1_RIBS_STOVE,
                         &GameEconomy::TIMER_OF_BURNING_TABLE_1_RIBS_STOVE, 0);
}

void Table1_RibsStove::upgradeItems() {
  if (stove_chain::unlockByCount(*this, GameConstants::unlockTable1RibsStoves)) {
    if (Image* own = stove_chain::pictureOf(gameObject())) own->setEnabled(true);
    if (Image* child = stove_chain::pictureOf(gameObject()->firstChild())) child->setEnabled(true);
  }
  if (unlockedNumber == 0) DoActiveItems();
}

void Table1_RibsStove::playTutorial() {
  sendFirstCookStep(stepSentWith, Tutorial::isTutorialCall2,
                    {{22, "T1_B3"}, {19, "T1_B2"}, {16, "T1_B1"}});
}

// ---------------------------------------------------------------- Table1_Stove_New

void Table1_Stove_New::getItem(Ref<KitchenPiece> item) {
  PlainChain::getItem(*this, item);
}
