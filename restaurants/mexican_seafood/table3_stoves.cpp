/*
 * Puts raw crabs and octopuses on their stoves and runs them through cooking, burning and leaving.
 * The manager picks a stove and hands it the piece; the stove passes itself and the piece to one
 * of two instantiations of the shared chain, which differ by stove type and variant constants. The
 * stove classes supply the chain's particulars: times, tutorial steps and unlocking. The crab pot
 * also empties its content parent shortly after it is freed.
 */
#include "restaurants/mexican_seafood/table3_stoves.h"

#include <string>
#include <utility>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/services.h"
#include "kitchen/stove_chain.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "restaurants/mexican_seafood/table3_items.h"
#include "restaurants/mexican_seafood/table3_level.h"

using platform::GameObject;
using platform::Ref;
using Economy3 = GameEconomy::Table3GameEconomy;

namespace {

inline constexpr stove_chain::Variant kOctopusStove{
    .dropIn = true,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 0.5f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::Stove,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
};

// The pot supplies the parent for its pieces through pieceParent(). That must stay the object
// FreeCrabStove walks, or the clearing finds nothing to remove.
inline constexpr stove_chain::Variant kCrabPot{
    .dropIn = true,
    .closesHint = false,
    .storedMark = false,  // the pot's burn stop is its tutorial level (setTimes)
    .cookedVolume = 1.0f,
    .burntNativeSize = false,
    .parent = stove_chain::PieceParent::StovesOwn,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
    .boils = true,
};

using OctopusChain = stove_chain::Chain<Table3_Stove, kOctopusStove>;
using PotChain = stove_chain::Chain<Table3_CrabStove, kCrabPot>;

// The pot's content is cleared this long after its crab left (game time).
constexpr double kPotClearSeconds = 0.01;
// The crabs of the restaurant's first level never burn: its tutorial waits on them.
constexpr int kCrabTutorialLevel = 56;
// The octopus stoves open on a bought count only once the first level here is behind the player.
constexpr int kOctopusStoveAfterLevel = 56;

}  // namespace

// ---------------------------------------------------------------- Table3_Stove

void Table3_Stove::getItem(Ref<KitchenPiece> item) {
  OctopusChain::getItem(*this, item);
}

void Table3_Stove::GetItemImplementationAfterDrop() {
  OctopusChain::settle(*this);
}

// ---------------------------------------------------------------- Table3_CrabStove

void Table3_CrabStove::getItem(Ref<KitchenPiece> item) {
  // The base version is bound at compile time to the octopus constants, so the pot has to override
  // both chain entry points to get its own.
  PotChain::getItem(*this, item);
}

void Table3_CrabStove::GetItemImplementationAfterDrop() {
  PotChain::settle(*this);
}

void Table3_CrabStove::setTimes() {
  stove_chain::readTimes(*this, &Economy3::TIMER_OF_COOKING_TABLE_3_CRAB_STOVE,
                         &Economy3::TIMER_OF_BURNING_TABLE_3_CRAB_STOVE, 0);
  isTutorialLevel = table3::playedLevel() == kCrabTutorialLevel;
}

void Table3_CrabStove::playTutorial() {
  table3::sendStep({{56, "T3_A1"}, {63, "T3_A2"}, {70, "T3_A3"}});
}

void Table3_CrabStove::doFreeStoves() {
  // Noted before the base class frees the stove, while itemOnStove still names the piece. The
  // delayed clear needs it to know which child to spare.
  if (CookingItem* piece = itemOnStove.get()) leaving_ = piece->gameObject()->ref();
  Stove::doFreeStoves();
  // The callback holds a Ref instead of a bare pointer, so a pot destroyed during the wait is
  // skipped.
  Ref<Table3_CrabStove> self(this);
  stations::waitOn(engine().tweens(), gameObject(), kPotClearSeconds).onComplete([self] {
    if (Table3_CrabStove* pot = self.get()) pot->FreeCrabStove();
  });
}

void Table3_CrabStove::FreeCrabStove() {
  GameObject* content = parentOfITem.get();
  if (!content) {
    platform::log(stations::who(*this) + ": no parentOfITem, nothing to clear");
    return;
  }
  // Children are gathered first and destroyed afterwards, so destroying one cannot disturb the
  // index loop.
  std::vector<Ref<GameObject>> left;
  for (size_t i = 0; i < content->childCount(); ++i) {
    GameObject* child = content->child(i);
    if (child && !child->isDestroyed() && child != leaving_.get()) left.emplace_back(child);
  }
  // The exemption covers a single clear; the next departure sets it again.
  leaving_.reset();
  for (const auto& child : left)
    if (GameObject* o = child.get()) engine().destroy(o);
}

// ---------------------------------------------------------------- Table3_OctopusStove

void Table3_OctopusStove::setTimes() {
  stove_chain::readTimes(*this, &Economy3::TIMER_OF_COOKING_TABLE_3_OCTOPUS_STOVE,
                         &Economy3::TIMER_OF_BURNING_TABLE_3_OCTOPUS_STOVE, 0);
}

void Table3_OctopusStove::upgradeItems() {
  // The first stove shows from the octopus level on.
  if (unlockedNumber == 0) DoActiveItems();
  // Rank 0 has already been shown by this point, whatever the level. A stored level of 56, or none
  // (read as 0), stops here; 57 goes on to the count check.
  if (platform::prefs().getInt(GameConstants::levelNumber, 0) <= kOctopusStoveAfterLevel) return;
  stove_chain::unlockByCount(*this, GameConstants::unlockTable3OctopusStoves);
}

void Table3_OctopusStove::playTutorial() {
  if (unlockedNumber != 0) return;
  const int level = table3::playedLevel();
  // Only level 58 waits for the stored hint flag, and a missing flag reads as 0, so no step is
  // sent. Levels 68 and 78 skip this test.
  if (level == 58 && platform::prefs().getInt(GameConstants::table3OctopusClickToturial, 0) != 1)
    return;
  table3::sendStep({{58, "T3_B1"}, {68, "T3_B2"}, {78, "T3_B3"}});
}

// ---------------------------------------------------------------- Table3_StoveManager

void Table3_StoveManager::placeItemOnStove(Ref<KitchenPiece> item) {
  KitchenPiece* piece = item.get();
  if (!piece) return;
  const bool crab = piece->as<Table3_Crab>() != nullptr;
  const bool octopus = piece->as<Table3_Octopus>() != nullptr;
  // List order decides: with the first octopus stove busy and the second locked, a free, unlocked
  // third one takes the octopus.
  for (const Ref<Stove>& ref : stoves) {
    Stove* stove = ref.get();
    if (!stove || !stove->isFree || stove->isLocked) continue;
    const bool suits = (crab && dynamic_cast<Table3_CrabStove*>(stove)) ||
                       (octopus && dynamic_cast<Table3_OctopusStove*>(stove));
    if (!suits) continue;
    services::SoundManager::get().itemTapSound(1);
    stove->getItem(item);
    // Returning here keeps the piece from reaching a second stove or the destroy below.
    return;
  }
  if (GameObject* o = piece->gameObject()) engine().destroy(o);
}
