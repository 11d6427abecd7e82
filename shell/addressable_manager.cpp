#include "shell/addressable_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/game_constants.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::GameObject;

namespace {

struct PackRange {
  int first;
  int last;
  const char* pack;
};
constexpr PackRange kPacks[] = {
    {45, 78, "Table 3"},
    {80, 123, "Table 4"},
    {125, 158, "Table 5"},
};

struct SceneLevel {
  const char* scene;
  int level;
};
constexpr SceneLevel kManualScenes[] = {
    {"Table 2", 25},
    {"Table 3", 45},
    {"Table 4", 80},
    {"Table 5", 125},
};

// The object's parent, unless that is one of the engine's roots (which are never hidden).
GameObject* containerOf(GameObject* o) {
  GameObject* parent = o ? o->parent() : nullptr;
  if (!parent) return nullptr;
  platform::Engine& e = o->engine();
  if (parent == &e.sceneRoot() || parent == &e.persistentRoot()) return nullptr;
  return parent;
}

}  // namespace

AddressableManager::~AddressableManager() {
  if (instance == this) instance = nullptr;
}

void AddressableManager::awake() {
  // The newest manager takes over; an older one keeps its object and its running download.
  instance = this;
  services::AddressableManager::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
}

void AddressableManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

std::string AddressableManager::packForLevel(int level) {
  for (const PackRange& r : kPacks)
    if (level >= r.first && level <= r.last) return r.pack;
  return {};
}

std::string AddressableManager::doneKey(std::string_view packSceneName) {
  return std::string(GameConstants::addressables_Data) + std::string(packSceneName);
}

void AddressableManager::callforDownLoads(bool autoDownLoad, const std::string& TableForManual) {
  if (!autoDownLoad) {
    if (downloadTargetReach_Btn) setProgressDisplayShown(true);
    for (const SceneLevel& s : kManualScenes)
      if (TableForManual == s.scene) LevelNo = s.level;
  } else {
    LevelNo = platform::prefs().getInt(GameConstants::levelNumber, 0);
  }

  const std::string pack = packForLevel(LevelNo);
  if (pack.empty()) {
    // Nothing to fetch (the restaurant ships with the game, or no restaurant has that level).
    // Left up, the display and the request flag would hold the level button for the whole run.
    platform::log("No content pack to download for level " + std::to_string(LevelNo));
    endRequest();
    return;
  }
  if (platform::prefs().getInt(doneKey(pack), 0) != 0) {
    platform::log("Content pack " + pack + " is already downloaded");
    endRequest();
    return;
  }
  if (downloadInProgress) {
    // One download at a time; the running one's end clears the request.
    platform::log("Download of " + downloadingPack + " still running; " + pack + " not started");
    if (pack != downloadingPack) endRequest();
    return;
  }
  startDownload(pack);
}

void AddressableManager::startDownload(const std::string& pack) {
  platform::log("Downloading content pack " + pack);
  downloadInProgress = true;
  downloadingPack = pack;
  downloadFraction = 0;
  showProgress(0);
  setUpdates(true);
}

void AddressableManager::update() {
  if (!downloadInProgress) {
    setUpdates(false);
    return;
  }
  if (!engine().isOnline()) {
    finishDownload(false);
    return;
  }
  const double step =
      simulatedDownloadSeconds > 0 ? engine().deltaTime() / simulatedDownloadSeconds : 1.0;
  downloadFraction = float(std::min(1.0, double(downloadFraction) + step));
  showProgress(downloadFraction);
  if (downloadFraction >= 1) finishDownload(true);
}

void AddressableManager::finishDownload(bool succeeded) {
  const std::string pack = downloadingPack;
  downloadInProgress = false;
  downloadingPack.clear();
  setUpdates(false);
  if (succeeded) {
    platform::prefs().setInt(doneKey(pack), 1);
    platform::log("Content pack " + pack + " downloaded");
  } else {
    platform::log("Download of content pack " + pack + " failed: no connection");
  }
  endRequest();
}

void AddressableManager::showProgress(float fraction) {
  if (platform::Image* bar = progressBarImage.get()) bar->setFillAmount(fraction);
  if (!downloadTargetReach_Btn) return;
  UI* ui = UI::instance.get();
  platform::Image* bar = ui ? ui->downloadBar.get() : nullptr;
  GameObject* label = bar ? bar->gameObject()->firstChild() : nullptr;
  if (auto* text = label ? label->getComponent<platform::Text>() : nullptr) {
    char percent[16];
    std::snprintf(percent, sizeof percent, "%02ld%%", std::lround(double(fraction) * 100));
    text->setText(percent);
  }
}

void AddressableManager::setProgressDisplayShown(bool shown) {
  UI* ui = UI::instance.get();
  GameObject* display = ui ? ui->downloadProgress.get() : nullptr;
  if (!display) return;
  if (shown) {
    if (GameObject* parent = containerOf(display)) parent->setActive(true);
    display->setActive(true);
  } else {
    display->setActive(false);
    if (GameObject* parent = containerOf(display)) parent->setActive(false);
  }
}

void AddressableManager::endRequest() {
  if (!downloadTargetReach_Btn) return;
  setProgressDisplayShown(false);
  downloadTargetReach_Btn = false;
}
