/*
 * Dresses the level buttons of the main and event maps from saved progress, and starts a job when
 * one is tapped. A refresh goes through refreshMap to each button's playAnimations, which caches
 * whether the button is open and which job comes next; selectLevel relies on those cached values,
 * so a button must be refreshed before it is used. The refresh also picks a key level and opens it
 * after a short delay along the same path as a tap. Progress lives in the saved prefs, while the
 * loaded job lives in GameEconomy::instance. Methods invoked by name must first be registered in
 * awake.
 */
#include "kitchen/level_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

namespace {

using C = GameConstants;

// ---------------------------------------------------------------- saved keys

std::string cat(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}
std::string cat(std::string_view a, std::string_view b, std::string_view c) {
  return cat(cat(a, b), c);
}
std::string num(int n) {
  return std::to_string(n);
}

// Main map, N = the button's level.
std::string jobsDoneKey(int n) {
  // Progress is saved under these built strings, so changing the spelling or the order of the
  // parts makes existing saves read as absent and fall back to their defaults.
  return cat(C::levelNumber, C::subLevels, num(n));
}
std::string keyWonKey(int n) {
  return cat(C::keyGot, num(n));
}
std::string keyCountedKey(int n) {
  // Kept apart from the won key: winning sets one entry, adding to the total sets this one, and so
  // repeated refreshes do not add the same key again.
  return cat(C::keyGot, "isAdded of", num(n));
}
// Event map, E = the button's event name.
std::string eventJobsDoneKey(const std::string& e, int n) {
  // The event name is part of the key, so level 2 of one event does not share its progress with
  // level 2 of another.
  return cat(C::levelNumber, e, cat(C::subLevels, num(n)));
}
std::string lettersKey(const std::string& e) {
  return cat(C::eventLettersValue, e);
}
std::string letterWonKey(const std::string& e, int n) {
  return cat(C::eventLettersGot, e, num(n));
}
std::string letterCountedKey(const std::string& e, int n) {
  return cat(C::eventLettersGot, "isAdded of", cat(e, num(n)));
}
std::string eventLevelsDoneKey() {
  // Unlike the other event keys this one carries no event name, so there is a single count of
  // completed event levels.
  return cat(C::levelNumber, C::events);
}

int stored(std::string_view key, int defaultValue) {
  return platform::prefs().getInt(key, defaultValue);
}
void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

services::UpgradesAndLevelUI& mapScreen() {
  return services::UpgradesAndLevelUI::get();
}
services::SoundManager& sound() {
  return services::SoundManager::get();
}

// ---------------------------------------------------------------- looks of a button

void setShown(const Ref<GameObject>& o, bool on) {
  // A button that lacks this object, or whose object has been destroyed, is passed over, so
  // callers need not test their optional parts.
  if (GameObject* p = o.get()) p->setActive(on);
}

void setFace(const Level& button, const std::string& sprite) {
  if (auto* face = button.selfImage.get()) face->setSprite(sprite);
}

// The button grows to 1.2 and settles back on 1, 0.3 s each way.
void popButton(GameObject& o) {
  auto& tweens = o.engine().tweens();
  // Running tweens of the button are dropped first; otherwise a refresh in the middle of a pop
  // would leave two sequences driving the same scale.
  tweens.kill(&o);
  tweens.sequence().append(tweens.scale(&o, 1.2f, 0.3)).append(tweens.scale(&o, 1.0f, 0.3));
}

// Stars of a completed level: one per job done (1 to 3), the rest hidden. Returns the job a tap
// starts next (4: none left).
int showStars(const Level& button, int jobsDone) {
  // With 2 jobs done, two stars show and 3 is returned. A saved 0 still gives one star, and
  // anything above 3 gives three stars and 4, the value mayPlay refuses.
  const int stars = std::clamp(jobsDone, 1, 3);
  if (GameObject* parent = button.starParent.get()) {
    for (size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setActive(int(i) < stars);
  }
  return stars + 1;
}

void showLabel(const Level& button) {
  if (GameObject* o = button.text.get())
    if (auto* label = o->getComponentInChildren<platform::Text>(true))
      label->setText(num(button.levelNumber));
}

void showKeyCount(const Level& button, int counted) {
  // The count is capped at the button's own slots: 7 keys on a button with 5 slots read "5/5".
  if (auto* t = button.keyStatus.get())
    t->setText(num(std::min(counted, button.slotKeys)) + "/" + num(button.slotKeys));
}

// Label shown, the button taking taps, the key icon shown while `keyShown`.
void labelButtonAndKey(Level& button, bool keyShown) {
  setShown(button.text, true);
  if (auto* b = button.gameObject()->getComponent<platform::Button>()) b->setInteractable(true);
  setShown(button.keyObject, keyShown);
}

// The level number an event button carries in its object's name ("4", "Level 4").
bool numberInName(const std::string& name, int& out) {
  // The lambda takes unsigned char because std::isdigit is undefined for negative values, which
  // plain char can yield for non-ASCII names.
  const auto first =
      std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (first == name.end()) return false;
  const char* begin = name.data() + (first - name.begin());
  // Parsing stops at the first non-digit, so "Level 12 (3)" gives 12. A number too large for int
  // makes the function return false and leaves `out` as it was.
  const auto [end, ec] = std::from_chars(begin, name.data() + name.size(), out);
  (void)end;
  return ec == std::errc();
}

// ---------------------------------------------------------------- the tap

// Unlimited energy while "energyStoreMinutes" exists; otherwise some energy must be left.
bool hasEnergy() {
  // Only the presence of the minutes entry counts here, not its value, so the entry has to be
  // removed for the energy total to matter again.
  return platform::prefs().hasKey(C::energyStoreMinutes) || stored(C::totalEnergy, 0) > 0;
}

// What a map or event button checks before it loads a job, in this order: the button is open
// (else why, in keys or letters), energy is left, a job is left. False when it told the player why.
bool mayPlay(bool isOpen, int required, bool isLevel, int jobsDone) {
  if (!isOpen) {
    mapScreen().ShowWhyLevelCantOpen(required, isLevel);
    return false;
  }
  if (!hasEnergy()) {
    mapScreen().showEnergyLowMsg();
    return false;
  }
  // Jobs are numbered 1 to 3; 4 is what showStars returns once the third is done.
  if (jobsDone > 3) {
    mapScreen().showNoJobAvailableDialogue();
    return false;
  }
  return true;
}

// The target screen's booster buttons for the loaded job: 1 coins, 2 dishes, 3 likes.
void offerBoosters(const GameEconomy& economy) {
  // The first positive goal in the order coins, dishes, likes decides the kind, even if a job sets
  // several. With none of them set, no boosters are calculated.
  int kind = 0;
  if (economy.targetCoins > 0)
    kind = 1;
  else if (economy.targetDishes > 0)
    kind = 2;
  else if (economy.targetThumbsUp > 0)
    kind = 3;
  if (kind == 0) return;
  services::BoostsManager::get().CalculateBoostersRequired(kind, economy.sideTarget,
                                                           economy.targetTime > 0);
}

// Reads job `job` of level `n` from the main map's data (or the event map's); false, logged,
// when it cannot be read: the level does not start.
bool loadJob(bool eventMap, int n, int job) {
  // A true result also guarantees that GameEconomy::instance exists, which both selectLevel
  // methods rely on when they dereference it afterwards.
  GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    platform::log("Level " + num(n) + ": no game economy, the level is not started");
    return false;
  }
  // The map's data must be loaded before initializeData picks the job out of it; if loading fails,
  // the job is not looked up at all.
  if (!(eventMap ? economy->loadEvent1Data() : economy->loadGameData())) return false;
  return economy->initializeData(n, job).ok();
}

// ---------------------------------------------------------------- flights

platform::Ref<platform::Image> firstBar(bool coins) {
  // Gives an empty handle when there is no UI or its bar list is empty, and the flight then hides
  // its icons instead of moving them.
  UI* ui = UI::instance.get();
  if (!ui) return {};
  const auto& bars = coins ? ui->coinsForShowOnBar : ui->gemsForShowOnBar;
  return bars.empty() ? Ref<platform::Image>() : bars.front();
}

void bump(const Ref<platform::Image>& bar) {
  if (auto* image = bar.get())
    if (auto* animator = image->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play();
}

// Icons in child order, each to the first bar in a random lo..hi seconds, the next leaving after
// the same time; on arrival the bar bumps and the icon hides.
platform::Routine iconFlight(Ref<GameObject> icons, bool coins, float lo, float hi) {
  // The parameters are handles and plain values taken by copy, because the routine goes on running
  // long after the call that created it has returned.
  for (size_t i = 0;; ++i) {
    // The container is looked up again on each turn, since it may have been destroyed during the
    // wait; the flight then simply ends. Icons are hidden rather than removed on arrival, so index
    // i keeps pointing at the next one.
    GameObject* box = icons.get();
    if (!box || i >= box->childCount()) co_return;
    Ref<GameObject> icon = box->child(i);
    // One random time serves both the flight and the wait below, so with 0.15 s drawn the icon
    // travels for 0.15 s and the next leaves about as it lands.
    const float seconds = platform::random().range(lo, hi);
    const Ref<platform::Image> bar = firstBar(coins);
    if (auto* target = bar.get()) {
      box->engine()
          .tweens()
          .move(icon.get(), target->gameObject()->position(), seconds)
          .onComplete([icon, bar] {
            bump(bar);
            if (GameObject* o = icon.get()) o->setActive(false);
          });
    } else {
      icon->setActive(false);  // no bar to fly to in this scene
    }
    co_await platform::waitForSeconds(seconds);
  }
}

// The start container to the button, the icons' container onto it, icon i onto start position i.
void placeIcons(const Ref<GameObject>& icons, const Ref<GameObject>& positions,
                const platform::Vec3& at) {
  GameObject* pos = positions.get();
  GameObject* box = icons.get();
  // The start container is moved before its children's positions are read below, so that they are
  // taken around the button and not around its former place.
  if (pos) pos->setPosition(at);
  if (!box) return;
  if (pos) {
    box->setPosition(pos->position());
    // Pairs icons with start positions as far as both go: with 6 icons and 4 positions the first
    // four are placed, and the other two keep their place in the container and are reported in the
    // log.
    const size_t placed = std::min(box->childCount(), pos->childCount());
    for (size_t i = 0; i < placed; ++i) box->child(i)->setPosition(pos->child(i)->position());
    if (placed < box->childCount())
      platform::log("LevelManager: " + num(int(box->childCount() - placed)) +
                    " flying icons have no start position");
  }
  // The previous flight left each arrived icon hidden, so the container and all its icons are
  // switched on again before a new one.
  box->setActive(true);
  for (size_t i = 0; i < box->childCount(); ++i) box->child(i)->setActive(true);
}

// The key (or letter) icon flies to keyConcept, hides and the map's key display refreshes.
void flyKey(Level& button, std::optional<platform::Ease> ease, bool logLetter) {
  sound().itemUnlockSound(1);
  // Runs on every way out of this function, including a missing icon or target, so the map's key
  // display is refreshed even when nothing can fly.
  auto done = [logLetter] {
    if (logLetter) platform::log("Key Received ");
    mapScreen().UpdateKeyInformation();
  };
  GameObject* key = button.keyObject.get();
  if (!key) {
    done();
    return;
  }
  // The idle animation is stopped and taken off the icon before the flight, so that it cannot play
  // on while the tween moves the icon. A later flight finds no animator and skips this step.
  if (auto* idle = key->getComponent<platform::SpriteAnimator>()) {
    idle->stop();
    key->removeComponent(idle);
  }
  key->setActive(true);
  Ref<GameObject> keyRef = key;
  auto arrive = [keyRef, done] {
    if (GameObject* k = keyRef.get()) k->setActive(false);
    done();
  };
  GameObject* to = button.keyConcept.get();
  if (!to) {
    arrive();
    return;
  }
  auto tween = button.engine().tweens().move(key, to->position(), 1).onComplete(arrive);
  // Without an ease given, the tween keeps its default.
  if (ease) tween.setEase(*ease);
}

}  // namespace

// ================================================================ LevelManager

void LevelManager::awake() {
  // invoke and cancelInvoke find the method by this string, so it must match the one used in
  // refreshMap.
  registerMethod("ClickOnLevelButton", [this] { ClickOnLevelButton(); });
}

void LevelManager::start() {
  // Having event buttons marks this as the event map, which returns before `instance` is set; only
  // a main map registers itself there.
  if (!eventLevels.empty()) {
    levelsDone = stored(eventLevelsDoneKey(), 0);
    // The factor is about 1/15 per level beyond the third: 9 levels done put the bar at 6/15 =
    // 0.4.
    if (auto* bar = scrollValueBar.get()) bar->setValue(float(levelsDone - 3) * 0.06666667f);
    return;
  }
  levelsDone = stored(C::levelNumber, 0);
  instance = this;
  // Here a step is about 1/135, so 30 levels done give 27/135 = 0.2. Below 7 levels the bar is
  // left where it is.
  if (levelsDone >= 7)
    if (auto* bar = scrollValueBar.get()) bar->setValue(float(levelsDone - 3) * 0.0074074073f);
}

namespace {

void refreshMap(LevelManager& map, int levelsDone, bool eventButtons) {
  map.levelsDone = levelsDone;
  if (!eventButtons) {
    for (size_t i = 0; i < map.level.size(); ++i) {
      Level* button = map.level[i].get();
      if (!button) continue;
      // The number must be set before playAnimations, which builds its saved keys from it. Event
      // buttons take theirs from the object's name instead.
      button->levelNumber = int(i) + 1;
      button->playAnimations(levelsDone);
      // Comes after playAnimations because it looks at whether the key icon is showing, which that
      // call may just have changed.
      map.SetLevelNumberWithKey(int(i));
    }
  } else {
    for (size_t i = 0; i < map.eventLevels.size(); ++i) {
      EventLevel* button = map.eventLevels[i].get();
      if (!button) continue;
      button->playAnimations(levelsDone);
      map.SetLevelNumberWithKey(int(i));
    }
  }
  // A second refresh within the wait opens the key level once, not twice.
  map.cancelInvoke("ClickOnLevelButton");
  map.invoke("ClickOnLevelButton", 0.3);

  if (stored(C::coinsAndGemsAnimationPlay, 0) == 1) {
    // The request is cleared before the flight starts, and also when no button is found, so one
    // request leads to at most one flight.
    store(C::coinsAndGemsAnimationPlay, 0);
    if (Level* from = map.buttonOfSelectedLevel())
      map.setPosAnimationOfCoinsAndGems(from);
    else
      platform::log("LevelManager: no button for selected level " +
                    num(stored(C::selectedLevelNumber, 0)) + ", coins and gems do not fly");
  }
}

}  // namespace

void LevelManager::playAnimationsOfLevel() {
  refreshMap(*this, stored(C::levelNumber, 0), level.empty());
}

void LevelManager::playAnimationsOfEventLevels() {
  refreshMap(*this, stored(eventLevelsDoneKey(), 0), true);
}

// Keeps the first index that qualifies and ignores later calls while isLevelSelected is set. On
// the event map that is the first button refreshed; on the main map it is the first whose key icon
// shows, so if the first four icons are hidden and the fifth shows, index 4 is kept.
void LevelManager::SetLevelNumberWithKey(int index) {
  if (isLevelSelected) return;
  if (level.empty()) {
    levelNumberWithKey = index;
    isLevelSelected = true;
    return;
  }
  if (index < 0 || size_t(index) >= level.size()) return;
  Level* button = level[size_t(index)].get();
  if (!button || !button->keyObject || !button->keyObject->activeSelf()) return;
  levelNumberWithKey = index;
  isLevelSelected = true;
}

void LevelManager::ClickOnLevelButton() {
  // The gate is asked before the offer's own hold, since its answer may be to open the offer.
  if (auto* gate = dynamic_cast<KeyLevelGate*>(keyLevelGate.get()); gate && gate->holdsKeyLevel())
    return;
  // With more than 5 levels done, nothing opens by itself until isPromoShown is set, and an
  // unclaimed daily reward holds it back too. Neither return schedules another try; a new call or
  // map refresh is needed.
  if (!GameConstants::isPromoShown && stored(C::levelNumber, 0) > 5) return;
  if (services::DailyRewardHandler::get().getCanClaim()) return;
  const int i = levelNumberWithKey;
  Level* button = nullptr;
  if (!eventLevels.empty()) {
    if (i >= 0 && size_t(i) < eventLevels.size()) button = eventLevels[size_t(i)].get();
  } else if (i >= 0 && size_t(i) < level.size()) {
    button = level[size_t(i)].get();
  }
  if (!button) {
    platform::log("LevelManager: no button at key level index " + num(i));
    return;
  }
  // The event map's key level is always its first, and closing the no-job dialog asks for the
  // key level again: a first level with every job done would reopen that dialog for ever. The map
  // opens a level by itself only while it has a job left; a tap on it still says why not.
  if (button->subLevelNumbers > 3) {
    platform::log("LevelManager: the key level " + num(button->levelNumber) +
                  " has no job left, nothing opens by itself");
    return;
  }
  // Taken as if the player had tapped, so the checks for keys, energy and jobs apply here as well.
  button->selectLevel();
}

void LevelManager::showTargetScreen() {
  mapScreen().showTargetScreen();
}
void LevelManager::showNoJobAvailableDialogue() {
  mapScreen().showNoJobAvailableDialogue();
}
void LevelManager::showEnergyLowMsg() {
  mapScreen().showEnergyLowMsg();
}
void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  mapScreen().ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
  mapScreen().ShowWhyLevelCantOpenAssetBundle();
}
void LevelManager::updateKeys() {
  mapScreen().updateKeys();
}
void LevelManager::showCoins() {
  if (UI* ui = UI::instance.get()) ui->showCoins();
}
void LevelManager::showGems() {
  if (UI* ui = UI::instance.get()) ui->showGems();
}

void LevelManager::addCoins(int coins) {
  sound().coinsSubtractSound(1);
  const AddingInt coinBalance{C::totalCoins};
  coinBalance.set(coins);
  showCoins();
}

// Only the first call gets through while isPressed is unset. For levelNumber 4 it stores 1 under
// the key ending in 5 and then refreshes the map.
void LevelManager::LoadingScreen(int levelNumber) {
  if (isPressed) return;
  isPressed = true;
  store(cat(C::levelNumber, num(levelNumber + 1)), 1);
  playAnimationsOfLevel();
}

Level* LevelManager::buttonOfSelectedLevel() const {
  // The saved level counts from 1 and the lists from 0, so level 5 is index 4. With nothing saved
  // the index is -1 and the result is null, as it is for a number past the end of the list.
  const int index = stored(C::selectedLevelNumber, 0) - 1;
  if (index < 0) return nullptr;
  if (!eventLevels.empty())
    return size_t(index) < eventLevels.size() ? eventLevels[size_t(index)].get() : nullptr;
  return size_t(index) < level.size() ? level[size_t(index)].get() : nullptr;
}

void LevelManager::setPosAnimationOfCoinsAndGems(Ref<Level> levelCleared) {
  Level* button = levelCleared.get();
  if (!button) return;
  const platform::Vec3 at = button->gameObject()->position();
  // Both sets are placed and switched on before their flights start, since a flight hides icons as
  // it goes. The two flights run side by side as separate routines.
  placeIcons(coinsForAnimation, coinsForAnimationPos, at);
  placeIcons(gemsForAnimation, gemsForAnimationPos, at);
  startCoroutine(coinsFlight());
  startCoroutine(gemsFlight());
}

platform::Routine LevelManager::coinsFlight() {
  return iconFlight(coinsForAnimation, true, 0.05f, 0.2f);
}

platform::Routine LevelManager::gemsFlight() {
  return iconFlight(gemsForAnimation, false, 0.1f, 0.3f);
}

// ================================================================ Level

void Level::awake() {
  registerMethod("UpgradeBtnTutorial", [this] { UpgradeBtnTutorial(); });
  registerMethod("MasterKeyLevelTutorial", [this] { MasterKeyLevelTutorial(); });
}

void Level::start() {
  if (auto* button = gameObject()->getComponent<platform::Button>()) {
    // The listener keeps a handle rather than `this`, so a tap that arrives after the button's
    // destruction does nothing.
    Ref<Level> self = this;
    button->addListener([self] {
      if (Level* l = self.get()) l->selectLevel();
    });
  }
}

// Compares the button with the count of completed levels: with 4 done, buttons 1 to 4 get the
// completed look, button 5 the unlocked one, and from 6 on the lock image set first stays.
void Level::playAnimations(int levelValue) {
  const int n = levelNumber;
  setFace(*this, lockImage);
  if (isGiftOpened) {
    gameObject()->setActive(true);
    // A completed level of this kind has its key marked as won without further conditions. This
    // must precede the won-key check below for the key to be counted in the same refresh.
    if (isAutoKeyAdded && stored(C::levelNumber, 0) >= n) store(keyWonKey(n), 1);
    popButton(*gameObject());
  }
  // A level with no saved progress starts at job 1.
  subLevelNumbers = stored(jobsDoneKey(n), 1);
  IsLevelOpen();

  if (stored_math::add(levelValue, 1) == n) {
    setFace(*this, unlockLevelStone);
    setShown(profilePic, true);
    setShown(circle, true);
    setShown(particles, true);
    keyAndButtonStatus();
  } else if (levelValue >= n) {
    // A won key counts once, on the first refresh after the win.
    if (stored(keyWonKey(n), 0) == 1 && stored(keyCountedKey(n), 0) != 1) {
      // The mark is written together with the new total, before the animation, so an interrupted
      // flight neither loses the key nor counts it twice.
      store(keyCountedKey(n), 1);
      store(C::keyValue, stored(C::keyValue, 0) + 1);
      // If the routine cannot be started, the key display is refreshed at once, as the end of the
      // flight would have done.
      if (!startCoroutine(keyAddAnimation())) mapScreen().UpdateKeyInformation();
    }
    // Turns the saved number of jobs done into the job a tap starts next, so the field must not be
    // read as a count after this.
    subLevelNumbers = showStars(*this, subLevelNumbers);
    setFace(*this, completeLevelStone);
    setShown(profilePic, false);
    setShown(circle, false);
    setShown(particles, false);
    keyAndButtonStatus();
  }

  showKeyCount(*this, stored(C::keyValue, 0));
  showLabel(*this);
}

// The result is cached in isOpen, which is what selectLevel tests. While no key total is saved, 1
// is assumed, so levels that need at most one key are open from the start.
bool Level::IsLevelOpen() {
  isOpen = stored(C::keyValue, 1) >= requiredKeys;
  return isOpen;
}

void Level::keyAndButtonStatus() {
  // The icon disappears once its key is in the total. SetLevelNumberWithKey uses that same
  // visibility to find the key level.
  labelButtonAndKey(*this, stored(keyCountedKey(levelNumber), 0) != 1);
}

void Level::selectLevel() {
  sound().buttonSound(1);
  const int n = levelNumber;
  if (!mayPlay(isOpen, requiredKeys, true, subLevelNumbers)) return;
  // Nothing is stored or shown for a job that cannot be read.
  if (!loadJob(false, n, subLevelNumbers)) return;
  // The hint is delayed by 0.4 s, so the rest of this method runs before it appears.
  if (n == 11 && subLevelNumbers == 2) invoke("MasterKeyLevelTutorial", 0.4);
  platform::prefs().setString(C::current_Scene_name_prefs, sceneName);
  // The saved selection also tells buttonOfSelectedLevel which button the coins and gems start
  // from at a later map refresh.
  store(C::selectedLevelNumber, n);
  store(C::selectedSubLevelNumber, subLevelNumbers);
  mapScreen().setSceneNameToLoad(sceneName);
  if (n == 3 && subLevelNumbers == 1) invoke("UpgradeBtnTutorial", 0.4);
  offerBoosters(*GameEconomy::instance);
  if (isAssetBundleScene)
    loadAssetBundleTables();
  else
    mapScreen().showTargetScreen();
}

void Level::loadAssetBundleTables() {
  // A scene already marked as present goes straight to the target screen. Otherwise a download is
  // started and this method does not show that screen itself; offline, the player gets only the
  // message.
  if (stored(cat(C::addressables_Data, sceneName), 0) == 1) {
    mapScreen().showTargetScreen();
    return;
  }
  if (!engine().isOnline()) {
    engine().showToast("Please connect to internet for download new content: ", 2);
    return;
  }
  auto& downloads = services::AddressableManager::get();
  downloads.setDownloadTargetReach_Btn(true);
  UI* ui = UI::instance.get();
  downloads.setProgressBarImage(ui ? ui->downloadBar : Ref<platform::Image>());
  downloads.callforDownLoads(false, sceneName);
}

void Level::UpgradeBtnTutorial() {
  // The upgrade button is switched on even in a scene without a Tutorial; only the guided step is
  // left out then.
  mapScreen().ActiveUpgradeBtn();
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  tutorial->sendIDForTutorial("upgradeBtnTurorial");
  setShown(tutorial->okBtn, false);
  // Makes the tutorial background catch taps, so they do not reach what lies behind it.
  if (GameObject* bg = tutorial->bgForTutorial.get())
    if (auto* image = bg->getComponent<platform::Image>()) image->setRaycastTarget(true);
}

void Level::MasterKeyLevelTutorial() {
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  tutorial->sendIDForTutorial("masterKeyTutorial2");
  setShown(tutorial->okBtn, false);
  setShown(tutorial->hand, false);
}

platform::Routine Level::keyAddAnimation() {
  // The key is already in the saved total by now; the one-second wait delays only the flight and
  // the display refresh that follows it.
  co_await platform::waitForSeconds(1);
  flyKey(*this, platform::Ease::InOutQuart, false);
}

// ================================================================ EventLevel

void EventLevel::start() {
  setShown(particles, false);
  // The base start attaches the tap listener, so without this call the button would not react.
  Level::start();
}

void EventLevel::playAnimations(int levelValue) {
  int n = 0;
  // The number comes from the object's name, so renaming a button in the scene changes which saved
  // progress it shows. Without a number the button is left as it was.
  if (!numberInName(gameObject()->name(), n)) {
    platform::log("EventLevel '" + gameObject()->name() + "': no level number in the name");
    return;
  }
  levelNumber = n;
  popButton(*gameObject());
  setFace(*this, lockImage);
  subLevelNumbers = stored(eventJobsDoneKey(eventName, n), 1);
  isOpen = stored(lettersKey(eventName), 1) >= requiredLetters;

  if (levelValue + 1 == n) {
    setFace(*this, unlockLevelStone);
    setShown(circle, true);
    setShown(particles, true);
    // The icon here goes by the won mark, not the counted one that the main map uses.
    labelButtonAndKey(*this, stored(letterWonKey(eventName, n), 0) != 1);
  } else if (levelValue >= n) {
    // A won letter counts once, on the first refresh after the win.
    if (stored(letterWonKey(eventName, n), 0) == 1 &&
        stored(letterCountedKey(eventName, n), 0) != 1) {
      store(letterCountedKey(eventName, n), 1);
      store(lettersKey(eventName), stored(lettersKey(eventName), 0) + 1);
      // The button is activated before its own routine is started on it.
      gameObject()->setActive(true);
      if (!startCoroutine(letterAddAnimation())) mapScreen().UpdateKeyInformation();
    }
    subLevelNumbers = showStars(*this, subLevelNumbers);
    setFace(*this, completeLevelStone);
    setShown(profilePic, false);
    setShown(circle, false);
    setShown(particles, false);
    labelButtonAndKey(*this, stored(letterWonKey(eventName, n), 0) != 1);
  }

  showKeyCount(*this, stored(lettersKey(eventName), 0));
  showLabel(*this);
}

void EventLevel::selectLevel() {
  sound().buttonSound(1);
  const int n = levelNumber;
  if (!mayPlay(isOpen, requiredLetters, false, subLevelNumbers)) return;
  // As on the main map, the job is loaded before anything is saved, so a failed load leaves the
  // previous selection untouched. The event name is saved as well, because the level number alone
  // does not identify an event level.
  if (!loadJob(true, n, subLevelNumbers)) return;
  store(C::selectedLevelNumber, n);
  platform::prefs().setString(C::selectedEventName, eventName);
  store(C::selectedSubLevelNumber, subLevelNumbers);
  platform::prefs().setString(C::activeSceneName, sceneName);
  mapScreen().setSceneNameToLoad(sceneName);
  offerBoosters(*GameEconomy::instance);
  mapScreen().showTargetScreen();
  // The first three event levels also switch on the upgrade button, with no tutorial step
  // attached.
  if (n >= 1 && n <= 3) mapScreen().ActiveUpgradeBtn();
}

platform::Routine EventLevel::letterAddAnimation() {
  co_await platform::waitForSeconds(1);
  flyKey(*this, std::nullopt, true);  // the tweens' default ease
}
