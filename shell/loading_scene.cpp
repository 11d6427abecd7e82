/*
 * Shows a progress screen while the scene named in GameConstants::sceneName loads, and picks the
 * booster hint to display. start runs the tip loop and the timed bar fill; the end of the fill
 * starts loadSceneThroughAsync, which follows a built-in load in its own loop, while a pack load
 * is kept in handle and followed by update. Both paths draw through showProgress and turn to
 * giveUp when a load fails. LoadingBoosterAnimation works apart from this and hands only a stored
 * index on to its next visit.
 */
#include "shell/loading_scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/game_constants.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "shell/addressable_manager.h"
#include "shell/startup_scenes.h"

using platform::Image;
using platform::Ref;
using platform::Text;

namespace {

// Names match exactly, case included: "table 0" is not found in a list that holds "Table 0".
template <size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

void showLocalized(Text* text, const std::string& english) {
  if (text) text->setLocalizedText(english);
}

}  // namespace

// ---------------------------------------------------------------- LoadingSceneManager

const std::array<std::string, 11>& LoadingSceneManager::defaultTips() {
  static const std::array<std::string, 11> tips = {
      "Tap the Food Twice to through it in trash.",
      "Every Level have three Unique sub Levels.",
      "Serve Multiple Customer at Same Time To Get Combo boost.",
      "Use Save Burn Boost To Prevent Item from Burning.",
      "Watch a video ad and get free Diamonds.",
      "Upgrading item make the game easier to play.",
      "Send your suggestions and improvements to " + std::string(startup_settings::kSupportEmail) +
          ".",
      "More combo you collect more coins you earn.",
      "Prepare Multiples Item before serving to Customer to earn Big Combo.",
      "You can buy Boost with exchange of Diamonds.",
      "To Enjoy game purchase the Special bundle in the Store.",
  };
  return tips;
}

// tips is a copy, so changing an entry on one screen leaves the shared default list as it was.
// Updates are switched on because update() moves the bar during a pack load.
LoadingSceneManager::LoadingSceneManager() : tips(defaultTips()) {
  setUpdates(true);
}

bool LoadingSceneManager::isBuiltIn(std::string_view sceneName) {
  return listed(kBuiltInScenes, sceneName);
}

bool LoadingSceneManager::isPackScene(std::string_view sceneName) {
  return listed(kPackScenes, sceneName);
}

// The fraction is not clamped: 0.125 gives "12.50%" and 1.5 gives "150.00%".
std::string LoadingSceneManager::percent(float fraction) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", double(fraction) * 100);
  return buffer;
}

void LoadingSceneManager::start() {
  LoadScene();
  engine().setTimeScale(1);
}

void LoadingSceneManager::LoadScene() {
  tipsCoroutine = startCoroutine(showTips());
  Ref<LoadingSceneManager> self(this);
  // The callback can come after this screen has gone, so it holds a Ref and does nothing once that
  // is empty.
  auto startLoading = [self] {
    LoadingSceneManager* m = self.get();
    if (!m) return;
    m->startCoroutine(m->loadSceneThroughAsync());
    // Written after the coroutine has been started, so it replaces the full bar; the next
    // showProgress puts the real progress in its place.
    if (Image* bar = m->fillImage.get()) bar->setFillAmount(0.1f);
  };
  if (Image* bar = fillImage.get())
    platform::fillTo(bar, 1, kBarSeconds).onComplete(startLoading);
  else  // a screen without a bar still waits the same time, and still loads
    engine().tweens().sequence().appendInterval(kBarSeconds).appendCallback(startLoading);
}

platform::Routine LoadingSceneManager::showTips() {
  while (true) {
    if (!tips.empty()) {
      const int at = platform::random().range(0, int(tips.size()));
      showLocalized(tipText.get(), tips[size_t(at)]);
    }
    co_await platform::waitForSeconds(kBarSeconds);
  }
}

platform::Routine LoadingSceneManager::loadSceneThroughAsync() {
  // Read here, after the 2 s fill, so a change to GameConstants::sceneName during the fill still
  // counts. giveUp later compares this copy with the menu's name.
  requestedScene = GameConstants::sceneName;
  platform::log("LoadingScene: loading \"" + requestedScene + "\"");
  if (!isBuiltIn(requestedScene)) {
    if (isPackScene(requestedScene))
      LoadAddressablesScene(requestedScene);
    else
      giveUp("\"" + requestedScene + "\" is no scene of the game");
    // Either way this routine is finished: update follows a pack load, and giveUp has dealt with a
    // failure.
    co_return;
  }
  const std::shared_ptr<platform::SceneLoad> operation = engine().loadSceneAsync(requestedScene);
  if (operation->failed) {
    giveUp("the scene \"" + requestedScene + "\" is not in this build");
    co_return;
  }
  for (bool firstStep = true;; firstStep = false) {
    // The first pass never stops the tips, whatever the progress. Later passes stop them from 0.95
    // on, and do so before the isDone test, which would otherwise return first.
    if (!firstStep && operation->progress >= kStopTipsAt) stopCoroutine(tipsCoroutine);
    // Once done, the engine replaces this scene with the loaded one.
    if (operation->isDone) co_return;
    showProgress(operation->progress);
    co_await platform::nextFrame();
  }
}

void LoadingSceneManager::LoadAddressablesScene(const std::string& sceneReference) {
  // A pack scene loads only from a pack in the cache; its scene is then in the engine like any
  // other once it is built.
  const AddressableManager* packs = AddressableManager::instance;
  if (!packs || !packs->isCached(sceneReference)) {
    giveUp("the pack scene \"" + sceneReference + "\" cannot be loaded: its pack is not here");
    return;
  }
  handle = engine().loadSceneAsync(sceneReference);
  // update draws only while this is true. A load that fails at once clears it again through onLoad
  // before giveUp runs.
  loadbar = true;
  if (handle->failed) {
    onLoad(*handle);
    giveUp("the pack scene \"" + sceneReference + "\" is not in this build");
  }
}

void LoadingSceneManager::onLoad(const platform::SceneLoad& /*operation*/) {
  loadbar = false;
}

// The frame that finds the load done or failed clears loadbar, so later frames return at the first
// test.
void LoadingSceneManager::update() {
  if (!loadbar || !handle) return;
  if (handle->isDone || handle->failed) {
    onLoad(*handle);
    return;
  }
  showProgress(handle->progress);
}

void LoadingSceneManager::showProgress(float fraction) {
  if (Image* bar = fillImage.get()) bar->setFillAmount(fraction);
  if (Text* text = progressText.get()) text->setText(percent(fraction));
}

void LoadingSceneManager::giveUp(const std::string& why) {
  stopCoroutine(tipsCoroutine);
  const std::string menu(kMenuSceneName);
  // When the menu itself was the wanted scene, asking for it again could go round in a loop, so
  // only the log and the toast remain.
  if (requestedScene == menu || !engine().hasScene(menu)) {
    platform::log("LoadingScene: " + why + ", and there is no main menu to go back to");
    engine().showToast("The game could not go on. Please restart it.", 5);
    return;
  }
  platform::log("LoadingScene: " + why + "; back to the main menu");
  engine().showToast("That part of the game could not be opened.", 3);
  // The menu loads directly here and not through the loading scene, so the name is set only to
  // agree with the scene that opens.
  GameConstants::sceneName = menu;
  engine().loadScene(menu);
}

// ---------------------------------------------------------------- LoadingBoosterAnimation

void LoadingBoosterAnimation::start() {
  // Texts and pictures pair up by index and the shorter list sets the count: 5 texts with 4
  // pictures give hints 0 to 3. If either list is empty, the stored index stays untouched.
  const int count = int(std::min(boosterStrings.size(), boosterSprite.size()));
  if (count == 0) return;
  platform::PrefStore& store = platform::prefs();
  int shown = store.getInt(kNextHintKey, 0);
  // Only this screen writes the index, but a shorter hint list or an edited save must not
  // index past the end.
  if (shown < 0 || shown >= count) {
    platform::log("LoadingBoosterAnimation: hint " + std::to_string(shown) + " of " +
                  std::to_string(count) + " does not exist; hint 0 instead");
    shown = 0;
  }
  if (Image* image = boosterImage.get()) {
    image->setSprite(boosterSprite[size_t(shown)]);
    image->setNativeSize();
  }
  showLocalized(boosterText.get(), boosterStrings[size_t(shown)]);
  // With 4 hints, 2 is followed by 3, and 3 by 0 because 3 + 1 >= 4.
  store.setInt(kNextHintKey, shown + 1 >= count ? 0 : shown + 1);
}
