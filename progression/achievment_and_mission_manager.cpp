/*
 * Shows goals as rows and pays each reward once. The preferences store holds the truth: a row
 * reads its count under its name and its claimed mark under a prefixed key, then sets its texts,
 * bar and button from them. A claim writes the mark, adds the reward to the balances, then
 * refreshes the hub's figures and the whole panel. The panel also switches between its pages.
 */
#include "progression/achievment_and_mission_manager.h"

#include <cmath>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "platform/prefs.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/map_screen_helpers.h"

using map_screen::setShown;
using map_screen::setText;
using map_screen::sound;

namespace {

// A whole number prints without a fraction ("10", not "10.0").
std::string plain(float v) {
  // The bound keeps the cast within range even where long has 32 bits. Other values lose their
  // trailing zeros: 2.5 is first "2.500000", then "2.5".
  if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(long(v));
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// ================================================================ Achievment

void Achievment::updateAchievments() {
  // The row's title is also the store key of its count, so changing the title would lose the
  // progress.
  const std::string& name = nameAndDiscription[0];
  auto& store = platform::prefs();
  if (store.getString(std::string(kClaimedPrefix) + name, "") == "True") {
    isClaimed = true;
    setShown(claimButton, false);
  }
  setText(nameOfAcievmentOrMission, name);
  setText(discription, nameAndDiscription[1]);
  currentStatus = float(store.getInt(name, 0));
  if (!isClaimed) {
    setText(gemsAndCoindReward[0], std::to_string(gemsReward));
    setText(gemsAndCoindReward[1], std::to_string(coinsReward));
  }
  // The text stops at the goal: a count of 7 towards 5 reads "5/5".
  float shown = currentStatus;
  if (currentStatus < total) {
    setShown(claimButton, false);
  } else {
    shown = total;
    if (!isClaimed) setShown(claimButton, true);
  }
  setText(statusText, plain(shown) + "/" + plain(total));
  // A total of 0 would divide by zero: such a goal counts as reached.
  if (platform::Image* bar = filler.get())
    bar->setFillAmount(total > 0 ? currentStatus / total : 1);
}

void Achievment::clickOnClaimButton() {
  sound().buttonSound(1);
  setShown(claimButton, false);
  const std::string claimedKey = std::string(kClaimedPrefix) + nameAndDiscription[0];
  auto& store = platform::prefs();
  // A second tap (or a tap that reaches a row already claimed) must not pay again.
  if (store.getString(claimedKey, "") == "True") {
    updateAchievments();
    return;
  }
  // The mark is set before the reward is paid, as it is what the check above looks for.
  store.setString(claimedKey, "True");
  // Setting an AddingInt adds to the stored value: a reward of 50 on a balance of 200 leaves 250.
  AddingInt{GameConstants::totalCoins}.set(coinsReward);
  AddingInt{GameConstants::totalGems}.set(gemsReward);
  if (AchievmentAndMissionManager* panel = achievmentAnMissionManager.get()) {
    if (LevelAndUpgradeManager* hub = panel->levelAnUpgradeManager.get()) {
      hub->showGems();
      hub->showCoins();
    }
    // Refreshes all rows, not just this one, because the claimed row now has to move to the end.
    panel->updateAchievments();
  } else {
    updateAchievments();
  }
}

// ================================================================ AchievmentAndMissionManager

void AchievmentAndMissionManager::start() {
  updateAchievments();
}

void AchievmentAndMissionManager::clickOnEnableMode(int number) {
  sound().buttonSound(1);
  // A number outside the list hides every page. There may be fewer tab images than pages; the size
  // check skips the absent ones.
  for (size_t i = 0; i < achievmentsAndMissions.size(); ++i) {
    const bool selected = int(i) == number;
    if (i < achievmentsAndMissionsImages.size())
      if (platform::Image* tab = achievmentsAndMissionsImages[i].get())
        tab->setSprite(whiteAndBlackSprites[selected ? 0 : 1]);
    setShown(achievmentsAndMissions[i], selected);
  }
  updateAchievments();
}

void AchievmentAndMissionManager::updateAchievments() {
  for (const auto& row : achivemnets)
    if (Achievment* a = row.get()) a->updateAchievments();
  // Runs after all rows have reread their claimed state. Claimed rows sink to the end in list
  // order: of A, B, C with A and C claimed, the result is B, A, C.
  for (const auto& row : achivemnets)
    if (Achievment* a = row.get(); a && a->isClaimed) a->gameObject()->setAsLastSibling();
}
