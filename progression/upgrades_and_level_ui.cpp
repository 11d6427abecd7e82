// The map screen and its target screen, and (at the end, in its own section) the upgrade shop's
// operations. The map's other dialogs and the event map's entry are in map_dialogs.cpp.
#include "progression/upgrades_and_level_ui.h"

#include <array>
#include <exception>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/level_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/tutorial.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "progression/boosts_manager.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/map_screen_helpers.h"
#include "progression/upgrade_items_manager.h"

using C = GameConstants;
using platform::GameObject;
using platform::Ref;

namespace {

using dialog_helpers::containerOf;
using map_screen::openDialog;
using map_screen::setShown;
using map_screen::setText;
using map_screen::sound;
using map_screen::store;
using map_screen::stored;
using map_screen::tr;

const AddingInt kCoins{C::totalCoins};
const AddingInt kGems{C::totalGems};

// Saved flag that lets start() open the coming-up dialog a single time.
constexpr std::string_view kComingDialogueShown = "ISComingDialogueShown_20";
// Prefix of a saved flag, completed with the level number, so level 5 has
// "isThisLEvelUpgradeClicked5". It records that the hint was shown on that level, not that the
// button was tapped.
constexpr std::string_view kUpgradeHintShown = "isThisLEvelUpgradeClicked";
// Saved count of plays started from the target screen since the last interstitial; the key carries
// no level number, so the levels share one count.
constexpr std::string_view kPlayCounter = "lvlCounter_burger";
constexpr std::string_view kUpgradeHint = "Tap on Upgrade Button";
constexpr int kFirstUpgradeLevel = 4;      // the upgrade button shows from this level on
constexpr int kLastRepeatedHintLevel = 8;  // up to here the hint shows once on every level

// The spends go through the economy object when there is one, so that it keeps its copies of the
// balances; the keys are the same either way.
void spendCoins(int coins) {
  if (GameEconomy::instance)
    GameEconomy::instance->SUBTRACT_TOTAL_COINS_OF_GAME(coins);
  else
    kCoins.subtract(coins);
}
void spendGems(int gems) {
  if (GameEconomy::instance)
    GameEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(gems);
  else
    kGems.subtract(gems);
}

// Gives null both for an index past the end and for an empty reference, so callers need one check
// when the scene fills a list only partly.
template <class T>
T* at(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// Two scale steps of 0.2 s on real time, then `then`.
void pop(GameObject* dialog, float first, float second, std::function<void()> then = {}) {
  dialog_helpers::popDialog(dialog, first, second, 0.2, true, std::move(then));
}

// The booster tutorial steps of the map, in the order they are tried: the played level that
// introduces the booster and the step's id.
struct MapBoosterStep {
  int level;
  std::string_view id;
};
// The five levels differ, so at most one step fits a given level and the order has no effect until
// two steps share one.
constexpr std::array<MapBoosterStep, 5> kMapBoosterSteps = {{
    {10, C::noBurnBoosterTutorialForMap},
    {9, C::instantCookBoosterTutorialForMap},
    {17, C::noAngryBoosterTutorialForMap},
    {11, C::doubleCoinBoosterTutorialForMap},
    {19, C::autoServeBoosterTutorialForMap},
}};

}  // namespace

// ================================================================ set-up

void UpgradesAndLevelUI::awake() {
  takeInstanceIfFree();
  services::UpgradesAndLevelUI::install(this, *this);
  // These names are the ones invoke() and cancelInvoke() use below for the delayed calls, so the
  // strings must stay identical in both places.
  registerMethod("BoosterTutorialForMap", [this] { BoosterTutorialForMap(); });
  registerMethod("ShowNextkeyLevel", [this] { ShowNextkeyLevel(); });
}

void UpgradesAndLevelUI::start() {
  // Both saved counts must equal the end-of-map value exactly: a player who has finished the
  // levels but still lacks a key does not get the dialog.
  if (stored(C::levelNumber) == kEndOfMapLevels && stored(C::keyValue) == kEndOfMapLevels &&
      stored(kComingDialogueShown) == 0) {
    if (GameObject* box = parentDialoug.get(); box && box->activeInHierarchy()) CloseAllDialougs();
    // Stored before the dialog opens, so the next start passes over this block.
    store(kComingDialogueShown, 1);
    sound().popUpSound(1);
    openDialog(comingUpDialogue);
  }
  UpdateKeyInformation();
}

// The event map is recognised by its level manager having an empty `level`. Without a hub or a
// level manager the answer is false, and the ordinary map's keys and rules apply.
bool UpgradesAndLevelUI::isEventMap() const {
  const LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  const LevelManager* map = hub ? hub->levelManager.get() : nullptr;
  return map && map->level.empty();
}

void UpgradesAndLevelUI::loadScene(const std::string& sceneName) {
  if (LevelAndUpgradeManager* hub = levelAndUpgradeManager.get()) {
    hub->loadScene(sceneName);
    return;
  }
  // Without a hub the destination is left in the global name first, and the loading scene is
  // opened in its place.
  GameConstants::sceneName = sceneName;
  engine().loadScene("LoadingScene");
}

// Switches off the direct children of the container and leaves the container itself as it was.
void UpgradesAndLevelUI::CloseAllDialougs() {
  GameObject* box = parentDialoug.get();
  if (!box) return;
  for (size_t i = 0; i < box->childCount(); ++i) box->child(i)->setActive(false);
}

// ================================================================ keys

void UpgradesAndLevelUI::updateKeys() {
  const std::string keys = std::to_string(stored(C::keyValue));
  for (auto& t : newEateryText) setText(t, keys);
}

// Turns the finished levels into the key goal. The tests run from the highest bound down and the
// first match wins; in the opposite order 325 would already stop at the 200 line. Below 200 the
// goals are 10 apart: 37 gives 10 * (3 + 1) = 40, and 40 itself gives 50. Above that the table
// sets them: 212 gives 215, and from 320 on the answer stays 330.
int UpgradesAndLevelUI::requiredKeysFor(int done) {
  if (done >= 320) return 330;
  if (done >= 310) return 320;
  if (done >= 290) return 300;
  if (done >= 280) return 290;
  if (done >= 270) return 280;
  if (done >= 255) return 270;
  if (done >= 240) return 255;
  if (done >= 230) return 240;
  if (done >= 215) return 230;
  if (done >= 210) return 215;
  if (done >= 200) return 210;
  // Has to come before the formula, where -10 / 10 + 1 is 0 and the goal would be no keys at all.
  if (done < 0) return 10;
  return 10 * (done / 10 + 1);
}

// A bound belongs to the next goal: 9 gives 10, 10 gives 20, and from 20 on the answer stays 30.
int UpgradesAndLevelUI::requiredLettersFor(int done) {
  return done < 10 ? 10 : done < 20 ? 20 : 30;
}

void UpgradesAndLevelUI::UpdateKeyInformation() {
  if (isEventMap()) {
    levelsDone = stored(std::string(C::levelNumber) + std::string(C::events));
    currentKeys = stored(std::string(C::eventLettersValue) + std::string(C::events));
    requiredKeys = requiredLettersFor(levelsDone);
  } else {
    levelsDone = stored(C::levelNumber);
    currentKeys = stored(C::keyValue);
    requiredKeys = requiredKeysFor(levelsDone);
  }
  // This text receives the whole goal here but only the missing keys from showGiftKeys, so what it
  // reads depends on which of the two ran last.
  setText(requiredKeysTextForGiftInfo, std::to_string(requiredKeys));
  setText(totalKeysForGiftInfol, std::to_string(currentKeys));
}

namespace {

// The keys still missing never read below 0: a player holding more keys than a box asks for has
// none missing.
void showGiftKeys(const UpgradesAndLevelUI& screen, int keysNeeded, int held) {
  setText(screen.requiredKeysTextForGiftInfo,
          std::to_string(keysNeeded > held ? keysNeeded - held : 0));
  setText(screen.totalKeysForGiftInfol, std::to_string(held));
}

}  // namespace

// With 40 keys needed and 37 held the two texts read 3 and 37; with 45 held they read 0 and 45.
void UpgradesAndLevelUI::giftInformationsShow(int keysNeeded) {
  showGiftKeys(*this, keysNeeded, stored(C::keyValue));
}

void UpgradesAndLevelUI::letterGiftInformationsShow(int keysNeeded) {
  // Letters are counted per event: the saved key is a common prefix plus the selected event's
  // name, with C::events standing in when no name is stored.
  const std::string event =
      platform::prefs().getString(C::selectedEventName, std::string(C::events));
  showGiftKeys(*this, keysNeeded, stored(std::string(C::eventLettersValue) + event));
}

// ================================================================ target screen

void UpgradesAndLevelUI::hideTargetScreen() {
  // Done before the screen is looked up, so the hut comes back even in a scene without a target
  // screen.
  setShown(uiHut, true);
  GameObject* screen = targetScreen.get();
  if (!screen) return;
  auto& tweens = engine().tweens();
  // Stops an opening pop that is still running, which would otherwise work on the same scale as
  // the closing step.
  tweens.kill(screen);
  // The callback runs 0.2 s later and holds a reference rather than the pointer, so it can notice
  // that the screen has gone meanwhile.
  Ref<GameObject> target = targetScreen;
  tweens.scale(screen, 1.2f, 0.2).setRealTime(true).onComplete([target] {
    GameObject* s = target.get();
    if (!s) return;
    s->engine().tweens().scale(s, 1.0f, 0.2).setRealTime(true);
    s->setActive(false);
  });
}

void UpgradesAndLevelUI::showTargetScreen() {
  // Filled before the screen is shown, so that it does not appear with the previous level's texts.
  // This also runs without a target screen, because the play and upgrade buttons use the fields it
  // copies.
  commonDataOfTargetScreen();
  GameObject* screen = targetScreen.get();
  if (screen) {
    dialog_helpers::showWithContainer(screen);
    pop(screen, 1.1f, 0.95f);
  } else {
    platform::log("UpgradesAndLevelUI: no target screen in the scene");
  }
  setShown(uiHut, false);
}

// The first goal above 0 wins, in the order coins, dishes, thumbs up; with none set the sentence
// is empty. commonDataOfTargetScreen picks its number and icon in the same order, so the three
// must change together.
std::string UpgradesAndLevelUI::goalSentence(int coins, int dishes, int thumbsUp) {
  if (coins > 0) return "Earn " + std::to_string(coins) + " coins";
  if (dishes > 0) return "Serve " + std::to_string(dishes) + " dishes";
  if (thumbsUp > 0) return "Get " + std::to_string(thumbsUp) + " thumbs up";
  return {};
}

// Continues goalSentence, hence the leading space or full stop: 300 coins, 90 seconds and side 0
// read "Earn 300 coins in 90 seconds, " followed by entry 0 of the side texts. A side outside the
// table adds nothing.
std::string UpgradesAndLevelUI::timeSentence(int seconds, int side) {
  const std::string sideText(
      side >= 0 && size_t(side) < C::sideTargetText.size() ? C::sideTargetText[size_t(side)] : "");
  if (seconds <= 0) return "." + sideText;
  return " in " + std::to_string(seconds) + " seconds, " + sideText;
}

// Copies the current level out of GameEconomy into this object and paints the target screen from
// the copies. The copies outlive the call: the play button later reads levelNumber and
// openUpgradeWindow reads gamePlayNumber. It also decides on the upgrade button and schedules the
// booster tutorial.
void UpgradesAndLevelUI::commonDataOfTargetScreen() {
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  BoostsManager* boosters = hub ? hub->boostsManager.get() : nullptr;
  if (boosters)
    boosters->updateBoosts();
  else
    services::BoostsManager::get().updateBoosterText();

  // Without an economy object the fields keep their earlier values and the screen is painted from
  // those.
  if (const GameEconomy* level = GameEconomy::instance) {
    levelNumber = level->levelNumber;
    subLevelNumber = level->subLevelNumber;
    targetLTime = level->targetTime;
    targetLDishes = level->targetDishes;
    targetLThumbsUp = level->targetThumbsUp;
    targetLCoins = level->targetCoins;
    sideTargetNumber = level->sideTarget;
    gamePlayNumber = level->gpNumber;
  }
  // subLevelNumber counts from 0, so level 12 with sub-level 0 becomes "12-1". The same string
  // goes to showRecomendBoost, so its format is more than display text.
  const std::string levelJob =
      std::to_string(levelNumber) + "-" + std::to_string(subLevelNumber + 1);
  if (boosters) boosters->showRecomendBoost(levelJob);

  // One lit star per job up to this one.
  for (auto& s : levelCounterStars)
    if (GameObject* star = s.get(); star && star->childCount() > 0)
      star->child(0)->setActive(false);
  // The lit pictures were all switched off just before, so going from a later job back to an
  // earlier one leaves no extra star. Sub-level 1 lights stars 0 and 1.
  for (size_t i = 0; i < levelCounterStars.size() && int(i) <= subLevelNumber; ++i)
    if (GameObject* star = levelCounterStars[i].get(); star && star->childCount() > 0)
      star->child(0)->setActive(true);

  // The job carrying the level's key shows the key; the others their gems.
  const int keyJob = GameEconomy::instance ? GameEconomy::instance->keyNumber : 0;
  // keyNumber is compared with the list index, so 0 means the first job, which is also the one
  // marked when there is no economy object.
  for (size_t i = 0; i < keysOnLevelTarget.size(); ++i) {
    const bool key = int(i) == keyJob;
    setShown(keysOnLevelTarget[i], key);
    if (GameObject* gem = at(gemsOnLevelTarget, i)) {
      gem->setActive(!key);
      if (gem->childCount() > 0) gem->child(0)->setActive(!key);
    }
  }

  setText(textForLevelNumber, tr("LEVEL") + " " + levelJob);

  // Entry 0 of the side texts stands for no side target, so a real one lies between 1 and the last
  // index; anything else hides the icon.
  const bool hasSide = sideTargetNumber >= 1 && size_t(sideTargetNumber) < C::sideTargetText.size();
  if (platform::Image* icon = sideTarget.get()) {
    icon->gameObject()->setActive(hasSide);
    if (hasSide && size_t(sideTargetNumber) < sideTargetImages.size())
      icon->setSprite(sideTargetImages[size_t(sideTargetNumber)]);
  }

  targetTextForNotification = goalSentence(targetLCoins, targetLDishes, targetLThumbsUp);
  const int goal = targetLCoins > 0    ? targetLCoins
                   : targetLDishes > 0 ? targetLDishes
                                       : targetLThumbsUp;
  // The value is an index into targetedIcons, so the scene must list the icons as coins, dishes,
  // thumbs up. With no goal above 0, the number and icon are left untouched.
  const size_t goalIcon = targetLCoins > 0 ? 0 : targetLDishes > 0 ? 1 : 2;
  if (goal > 0) {
    setText(targetText, std::to_string(goal));
    if (platform::Image* icon = targetImage.get(); icon && goalIcon < targetedIcons.size())
      icon->setSprite(targetedIcons[goalIcon]);
  }
  setShown(timer, targetLTime > 0);
  timerTextForNotification = timeSentence(targetLTime, hasSide ? sideTargetNumber : 0);

  // The upgrade button, with its hint on the first levels that have one. The offers are asked
  // only from the first level that can show it.
  if (levelNumber < kFirstUpgradeLevel || !hub || hub->checkIsAllItemsUpgraded()) {
    HideUpgradeButton();
  } else {
    const std::string hintKey = std::string(kUpgradeHintShown) + std::to_string(levelNumber);
    // Until the upgrade button has been tapped once, the hint returns on each visit, whatever the
    // level. After that it shows only where the level's own flag is still 0, up to level 8: a
    // first visit to level 6 shows it, a second does not, and level 9 never does.
    if (stored(C::upgradeClickedToturial) == 0 ||
        (stored(hintKey) == 0 && levelNumber <= kLastRepeatedHintLevel)) {
      store(hintKey, 1);
      if (Tutorial* tutorial = Tutorial::instance.get()) {
        tutorial->typeWordOnDialogueOfCharacter(std::string(kUpgradeHint), 0);
        setShown(tutorial->bgForTutorial, false);
      }
    }
    ActiveUpgradeBtn();
  }

  // Drops a call still waiting from an earlier opening, so reopening the screen within the delay
  // restarts the wait instead of running the tutorial twice.
  cancelInvoke("BoosterTutorialForMap");
  invoke("BoosterTutorialForMap", kBoosterTutorialDelay);

  setText(notificationText, targetTextForNotification + timerTextForNotification);
  sound().buttonSound(1);
  sound().popUpSound(1);
}

void UpgradesAndLevelUI::BoosterTutorialForMap() {
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  for (const MapBoosterStep& step : kMapBoosterSteps) {
    // The saved flag is only read here, not set, so starting a step does not by itself keep it
    // from starting again.
    if (step.level != levelNumber || stored(step.id) != 0) continue;
    tutorial->sendIDForTutorial(std::string(step.id));
    // These changes follow sendIDForTutorial so that they have the last word on what the step
    // shows. The hand object stays active and only its picture is disabled.
    setShown(tutorial->okBtn, false);
    if (GameObject* hand = tutorial->hand.get())
      if (auto* image = hand->getComponent<platform::Image>()) image->setEnabled(false);
    setShown(tutorial->dialogueBar, step.id != C::autoServeBoosterTutorialForMap);
    if (step.id == C::instantCookBoosterTutorialForMap) {
      platform::debug("Instant tutorial Called ");
      tutorial->SetBarPostion();
    }
    return;
  }
}

int UpgradesAndLevelUI::getLvlCounter() const {
  return stored(kPlayCounter);
}
void UpgradesAndLevelUI::setLvlCounter(int plays) {
  store(kPlayCounter, plays);
}

void UpgradesAndLevelUI::clickOnPlayButtonOfTargetScreen() {
  // Leaves before the counter is touched, so a tap that cannot start a level does not bring the
  // next interstitial closer.
  if (sceneNameToLoad.empty()) {
    sound().buttonSound(1);
    platform::log("UpgradesAndLevelUI: the target screen has no scene to load");
    return;
  }
  const int plays = getLvlCounter() + 1;
  setLvlCounter(plays);
  const auto& remote = services::Preferences::get();
  const int fromLevel = remote.getLvl_play_interstitial();
  const int every = remote.getLvl_play_interstitial_counter();
  platform::debug("lvl_play_interstitial " + std::to_string(fromLevel) + " level " +
                  std::to_string(levelNumber) + " counter " + std::to_string(plays) +
                  " lvl_play_interstitial_counter " + std::to_string(every));
  // The current play is already in the count: with an interval of 3, the third play shows the ad
  // and the count restarts at 0. Plays below fromLevel count as well, so a player who reaches that
  // level with enough plays gets the ad on the first one there.
  if (levelNumber >= fromLevel && plays >= every) {
    platform::debug("Displaying Interstitial ... ");
    setLvlCounter(0);
    services::AdsManager::get().ShowInterstitial();
  }
  if (LevelAndUpgradeManager* hub = levelAndUpgradeManager.get()) hub->upgradeAllITemStatus();
  sound().buttonSound(1);
  loadScene(sceneNameToLoad);
}

void UpgradesAndLevelUI::clickOnShowTargetContent() {
  sound().buttonSound(1);
  if (GameObject* caption = captionForShowTarget.get()) caption->setActive(!caption->activeSelf());
}

void UpgradesAndLevelUI::OffTutorial() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
}

// ================================================================ the no-job dialog

void UpgradesAndLevelUI::showNoJobAvailableDialogue() {
  nojobavailibleshown = true;
  sound().buttonSound(1);
  sound().popUpSound(1);
  openDialog(noJobAvaiableDialogue);
  setShown(uiHut, false);
}

void UpgradesAndLevelUI::clickOnOkbuttonOfFindJob() {
  sound().buttonSound(1);
  sound().popUpSound(1);
  // The callback takes its own copy of the reference, since the dialog is hidden only after both
  // scale steps, while the hut returns at once.
  Ref<GameObject> dialog = noJobAvaiableDialogue;
  pop(dialog.get(), 1.2f, 1.0f, [dialog] { dialog_helpers::hideWithContainer(dialog.get()); });
  setShown(uiHut, true);
}

// Closes whichever dialog it is given and hides the target caption with it, so the caption is not
// left open. Closing the no-job dialog additionally leads the player on to the next level after a
// delay.
void UpgradesAndLevelUI::clickOnCrossButtonOfDialogue(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popDownSound(1);
  Ref<UpgradesAndLevelUI> self(this);
  pop(dialogue.get(), 1.2f, 0.3f, [self, dialogue] {
    if (UpgradesAndLevelUI* screen = self.get()) setShown(screen->captionForShowTarget, false);
    dialog_helpers::hideWithContainer(dialogue.get());
  });
  // The first test matters when both references are empty: they would compare equal, and closing
  // nothing would schedule the next level.
  if (dialogue && dialogue.get() == noJobAvaiableDialogue.get()) {
    // A second tap during the closing animation restarts the wait rather than queueing a second
    // call.
    cancelInvoke("ShowNextkeyLevel");
    invoke("ShowNextkeyLevel", kNextKeyLevelDelay);
  }
  setShown(uiHut, true);
}

void UpgradesAndLevelUI::ShowNextkeyLevel() {
  platform::debug("Called to ShownextKeyLEvel() ");
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  // The hub's own level manager goes first; the global instance serves only when the hub or its
  // reference is missing.
  LevelManager* map =
      hub && hub->levelManager ? hub->levelManager.get() : LevelManager::instance.get();
  if (map) map->ClickOnLevelButton();
}

// ================================================================ upgrade shop
// The upgrade button of the target screen, the offer windows and the buy dialog.

void UpgradesAndLevelUI::ActiveUpgradeBtn() {
  // Moves the play button to its place beside the upgrade button; HideUpgradeButton moves it to
  // the middle place. The move happens even if the scene has no upgrade button.
  if (GameObject* play = playButton.get())
    if (GameObject* place = placeOfPlayButton.get()) play->setPosition(place->position());
  GameObject* button = upgradeButton.get();
  if (!button) return;
  button->setActive(true);
  // The attention mark is found by position: it must stay the upgrade button's first child, or its
  // animation is silently skipped.
  if (GameObject* mark = button->firstChild())
    if (auto* attention = mark->getComponent<ExclaimationAnimationHandler>())
      attention->shouldUpgradeButtonAnimate();
}

void UpgradesAndLevelUI::HideUpgradeButton() {
  setShown(upgradeButton, false);
  if (GameObject* play = playButton.get())
    if (GameObject* place = placeOfPlayButtonmid.get()) play->setPosition(place->position());
}

bool UpgradesAndLevelUI::IsAnyRecommendationAvailable() {
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  return hub && hub->isAnyRecomendationAvailabe();
}

void UpgradesAndLevelUI::openUpgradeWindow() {
  // Relies on the restaurant number copied when the target screen was last filled.
  clickOnUpgradeButton(gamePlayNumber);
}

void UpgradesAndLevelUI::clickOnUpgradeButton(int gpNumber) {
  platform::debug("upgrade button called and gp number is :" + std::to_string(gpNumber));
  setShown(uiHut, true);
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  const BoostsManager* boosters = hub ? hub->boostsManager.get() : nullptr;
  // The boosters' own flag decides when they are present; the guess from the level manager is only
  // the fallback.
  const bool eventMap = boosters ? boosters->isevent : isEventMap();
  Tutorial* tutorial = Tutorial::instance.get();
  // Closing the running tutorial has to come before the stove step is sent, or the step would be
  // closed again at once.
  if (!eventMap && tutorial) tutorial->offTutorial();
  if (GameEconomy::instance && GameEconomy::instance->levelNumber == 3 && tutorial)
    tutorial->sendIDForTutorial(std::string(C::stoveUpgradeTutorial));
  // Ends the unlimited repetition of the upgrade hint in commonDataOfTargetScreen.
  store(C::upgradeClickedToturial, 1);
  dialog_helpers::hideWithContainer(targetScreen.get());
  sound().buttonSound(1);
  sound().popUpSound(1);
  // The summer restaurant's number is no list position: the event map keeps its window in slot 0,
  // while other numbers index the list directly.
  const int window = gpNumber == 101 ? 0 : gpNumber;
  if (GameObject* w = window >= 0 ? at(upgradeWindows, size_t(window)) : nullptr)
    dialog_helpers::showWithContainer(w);
  else
    platform::log("UpgradesAndLevelUI: no offer window for restaurant " + std::to_string(gpNumber));
  setShown(uiHut, true);
}

void UpgradesAndLevelUI::clickOnContineuButton() {
  try {
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
    sound().buttonSound(1);
    sound().popDownSound(1);
    // Hides each window without asking which one is open; a standard exception on the way is
    // logged and goes no further.
    for (auto& w : upgradeWindows) setShown(w, false);
    setShown(uiHut, true);
  } catch (const std::exception&) {
    platform::log("click on Continue exception Upgrade and UI");
  }
}

int UpgradesAndLevelUI::RequiredGems() const {
  return RequiredGems(upgradeReqCoins, totalCoins);
}

int UpgradesAndLevelUI::RequiredGems(int price, int coins) {
  // Widened before subtracting, because a large price minus a negative balance could overflow an
  // int.
  const long long missing = static_cast<long long>(price) - coins;
  if (missing <= 0) return 0;
  // Rounds up, so a started gem is paid in full. If a gem stood for 10 coins, 101 missing coins
  // would give (101 + 9) / 10 = 11 gems, and 100 would give 10.
  return static_cast<int>((missing + kCoinsPerGem - 1) / kCoinsPerGem);
}

// Remembers the tapped offer and prepares the dialog for it; the buy handlers later work from
// upgradeItemForRequest, upgradeReqCoins and okStatus set here. A locked offer only gets the
// information dialog.
void UpgradesAndLevelUI::clickOnItemForUpgrade(Ref<UpgradeItems> item) {
  UpgradeItems* offer = item.get();
  if (!offer) return;
  upgradeItemForRequest = item;
  setText(nameOfUpgrade, offer->nameOfItem);
  if (!offer->isUnlocked) {
    // Clears what an earlier offer may have left pending, so a buy handler finds nothing to charge
    // for the locked one.
    isPurchasePending = false;
    setText(infoDialogueText, "Unlocks at Level " + std::to_string(offer->unlockLevelNumber));
    openDialog(infoDialogue);
    return;
  }
  totalCoins = kCoins.get();
  upgradeReqCoins = offer->priceOfUpgrade;
  isPurchasePending = true;
  platform::Text* price = at(textOfInformation, 0);
  if (totalCoins < upgradeReqCoins) {
    commonInformationForUpgradedItem();
    const std::string gems = std::to_string(RequiredGems());
    const std::string coins = std::to_string(totalCoins);
    const std::string priceText = std::to_string(upgradeReqCoins);
    // The order is that of the scene's text list. A price of 500 with 120 coins fills slots 0 to 4
    // with 500, 120, the gems, 500 and "/120", then 120 and the gems again; slots the scene lacks
    // are skipped.
    const std::string texts[] = {priceText, coins, gems, priceText, "/" + coins, coins, gems};
    for (size_t i = 0; i < std::size(texts); ++i)
      if (platform::Text* t = at(textOfInformation, i)) t->setText(texts[i]);
    if (price) price->setColor(platform::Color::red());
    setShown(dialogueInformationPart, true);
    // 2 sends the buy button to the out-of-currency dialog, 1 lets it take the coins.
    okStatus = 2;
  } else {
    if (price) {
      price->setText(std::to_string(upgradeReqCoins));
      // Undoes the red that an offer beyond the player's coins may have left on this shared text.
      price->setColor(platform::Color::black());
    }
    commonInformationForUpgradedItem();
    okStatus = 1;
  }
  openDialog(upgradeItemDialogue);
}

// Only switches parts on. An offer without pictures for a part leaves it as it is, which works
// because closeDialogueOfUpgradeDialogue hides the parts again after each use.
void UpgradesAndLevelUI::commonInformationForUpgradedItem() {
  const UpgradeItems* offer = upgradeItemForRequest.get();
  if (!offer) return;
  auto fill = [](const std::vector<std::string>& pictures,
                 const std::vector<Ref<platform::Image>>& images,
                 const std::vector<Ref<platform::Text>>& texts, int from, int to) {
    for (size_t i = 0; i < 2 && i < pictures.size(); ++i)
      if (platform::Image* image = at(images, i)) image->setSprite(pictures[i]);
    if (platform::Text* t = at(texts, 0)) t->setText(std::to_string(from));
    if (platform::Text* t = at(texts, 1)) t->setText(std::to_string(to));
  };
  if (!offer->quantityImage.empty()) {
    setShown(quatityInformationPart, true);
    fill(offer->quantityImage, quantityImageOfDialogue, textQuantityOfDialogue, offer->quantityFrom,
         offer->quantityTo);
  }
  if (!offer->advantageImage.empty()) {
    setShown(advantageInformationPart, true);
    fill(offer->advantageImage, advatageImageOfDialogue, textAdvantageOfDialogue,
         offer->advantageFrom, offer->advantageTo);
  }
}

void UpgradesAndLevelUI::upgradeClickedItem(UpgradeItems& offer) {
  // The badge is found by layout, as the last child of the offer's first child, so reordering
  // those children in the scene would hide something else.
  GameObject* first = offer.gameObject()->firstChild();
  if (GameObject* badge = first ? first->lastChild() : nullptr) badge->setActive(false);
  offer.upgradeClickedItem();
}

void UpgradesAndLevelUI::clickOnBuyUpgradeButton() {
  UpgradeItems* offer = upgradeItemForRequest.get();
  // Also catches a second tap while the dialog is still closing: the first purchase has cleared
  // isPurchasePending, so the offer is not charged twice.
  if (!offer || !isPurchasePending) {
    platform::log("UpgradesAndLevelUI: no upgrade waits to be bought");
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
    return;
  }
  // The dialog's verdict decides; the balance is checked again so that coins spent meanwhile can
  // never leave it below zero.
  if (okStatus == 1 && kCoins.get() >= upgradeReqCoins) {
    isPurchasePending = false;
    shouldParentOff = true;
    sound().upgradeItemSound(1);
    spendCoins(upgradeReqCoins);
    showCoins();
    upgradeClickedItem(*offer);
  } else {
    // The two dialogs share their container: it stays while the out-of-currency one is up.
    shouldParentOff = false;
    openDialog(outOfCurrencyDialogue);
  }
  closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
}

void UpgradesAndLevelUI::clickOnBuyUpgradeFromOutOfCurrencyButton() {
  // Set before the call because the closing callback reads it later; the container goes away
  // together with this dialog.
  shouldParentOff = true;
  closeDialogueOfUpgradeDialogue(outOfCurrencyDialogue);
  UpgradeItems* offer = upgradeItemForRequest.get();
  if (!offer || !isPurchasePending) {
    platform::log("UpgradesAndLevelUI: no upgrade waits to be bought");
    return;
  }
  const int coins = kCoins.get();
  // Worked out again from the present balance, so it can differ from the number the dialog showed
  // when coins changed meanwhile.
  const int gems = RequiredGems(upgradeReqCoins, coins);
  if (kGems.get() < gems) {
    // The purchase stays pending and nothing has been spent yet.
    openShopDialogue(outOfCurrencyDialogue);
    return;
  }
  isPurchasePending = false;
  sound().upgradeItemSound(1);
  // All the coins go, but never more than the price: coins won since the dialog opened stay.
  const int coinsTaken = coins <= 0 ? 0 : (coins < upgradeReqCoins ? coins : upgradeReqCoins);
  spendCoins(coinsTaken);
  spendGems(gems);
  showCoins();
  showGems();
  upgradeClickedItem(*offer);
}

void UpgradesAndLevelUI::clickOnCrossButtonOfUpgradeDialogue() {
  shouldParentOff = true;
  closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
}

// Plays the closing pop and hides the dialog when it ends, 0.4 s later. Callers choose through
// shouldParentOff whether the container closes as well, and the flag is read at the end of the
// pop, not at the call.
void UpgradesAndLevelUI::closeDialogueOfUpgradeDialogue(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popDownSound(1);
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  Ref<UpgradesAndLevelUI> self(this);
  pop(dialog, 1.2f, 1.0f, [self, dialogue] {
    UpgradesAndLevelUI* screen = self.get();
    GameObject* d = dialogue.get();
    if (!screen || !d) return;
    if (screen->shouldParentOff) {
      // Used up by one closing, so a later one leaves the container open unless its caller asks
      // again.
      screen->shouldParentOff = false;
      if (GameObject* box = containerOf(d)) box->setActive(false);
    }
    d->setActive(false);
    // Back to hidden for the next offer, which switches on only the parts it has pictures for.
    setShown(screen->advantageInformationPart, false);
    setShown(screen->quatityInformationPart, false);
    setShown(screen->dialogueInformationPart, false);
  });
}
