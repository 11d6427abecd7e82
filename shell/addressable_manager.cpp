/*
 * Simulates content downloads by copying packs from the game's data folder into a cache folder,
 * and keeps the download display in step. Every request becomes an entry in one queue that
 * update() advances; when an entry ends, its handler stores the result and may queue the next
 * pack. Restaurant packs run one at a time with a single waiting place, the event map brings its
 * summer restaurant along, and returning players get a chain of packs. Stored flags remember what
 * is done, while the request flags tell which button is waiting for the display.
 */
#include "shell/addressable_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "data/game_constants.h"
#include "data/level_data.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::GameObject;

namespace {

// Both ends are inclusive. Levels between the ranges belong to no pack: 78 gives "Table 3", 79
// gives nothing and 80 gives "Table 4".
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
// Turns the scene named by a manual request into a level that packForLevel() understands. The last
// three rows are the first levels of their packs; 25 lies in no range, so a request for "Table 2"
// ends without a download.
constexpr SceneLevel kManualScenes[] = {
    {"Table 2", 25},
    {"Table 3", 45},
    {"Table 4", 80},
    {"Table 5", 125},
};

// Returning players: from which level how many restaurants count as reached.
constexpr std::pair<int, int> kOldPlayerCounts[] = {{257, 8}, {216, 7}, {176, 6}, {136, 5},
                                                    {96, 4},  {56, 3},  {36, 2}};

// The event pictures by slot; a loaded one is the sprite "event/<name>".
constexpr std::array<const char*, AddressableManager::kSpriteSlots> kSpriteNames = {
    "goldenticket", "freeticket", "goldenLock",  "claimBtn",  "empthyClaimFillBar",
    "claimFillBar", "claimCheck", "goldenFrame", "freeFrame", "emphtygifftbar",
    "gifftbar",     "gift1",      "gift2",       "gift3",     "bG",
    "close",        "ticket_Bar", "mainTicket"};
// These slots are positions in the name list above and have to move with it if a name is inserted.
constexpr int kBackgroundSlot = 14;
constexpr int kTicketBarSlot = 16;
constexpr int kMainTicketSlot = 17;
constexpr double kToastSeconds = 3;

// A key that was never written reads as 0, which the callers take as "not done yet".
int stored(std::string_view key) {
  return platform::prefs().getInt(key, 0);
}

}  // namespace

// ================================================================ catalogue and helpers

const AddressableManager::CatalogueEntry* AddressableManager::catalogueEntry(
    std::string_view pack) {
  for (const CatalogueEntry& e : kCatalogue)
    if (e.pack == pack) return &e;
  return nullptr;
}

// The event pictures are a catalogue entry too, but they are no scene, so they give the same empty
// answer as an unknown name.
std::optional<std::string> AddressableManager::Ref_Of_Addressable_Scene(std::string_view name) {
  const CatalogueEntry* e = catalogueEntry(name);
  if (!e || e->pack == kEventSprites) return std::nullopt;
  return std::string(e->pack);
}

bool AddressableManager::isCached(std::string_view pack) const {
  const CatalogueEntry* e = catalogueEntry(pack);
  // An empty cache folder joined with the pack's folder would be a path relative to the working
  // directory, so it has to be ruled out first. After that the folder's existence is the whole
  // test, which is why copyIntoCache() gives a pack its final name last.
  if (!e || cacheFolder.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_directory(cacheFolder / e->folder, ec);
}

// A slot out of range gives the same empty string as a picture that is not loaded.
std::string AddressableManager::loadedSprite(int slot) const {
  return slot >= 0 && slot < kSpriteSlots ? sprites_[size_t(slot)] : std::string();
}

bool AddressableManager::isTicketBarSpriteMissing() const {
  // While the pictures are still on their way nothing is missing yet.
  return spritesSettled_ && loadedSprite(kTicketBarSlot).empty();
}

std::string AddressableManager::mainTicketSprite() const {
  return loadedSprite(kMainTicketSlot);
}

std::string AddressableManager::packForLevel(int level) {
  for (const PackRange& r : kPacks)
    if (level >= r.first && level <= r.last) return r.pack;
  return {};
}

std::string AddressableManager::doneKey(std::string_view packSceneName) {
  return std::string(GameConstants::addressables_Data) + std::string(packSceneName);
}

// Stretches the last tenth of the download over the whole bar: up to 0.9 it shows 0, 0.95 shows
// 0.5 and 1 shows 1.
double AddressableManager::restaurantProgress(double fraction) {
  const double q = std::clamp(fraction, 0.9, 1.0);
  return (q - 0.9) / (1 - 0.9);
}

// Rounds to whole percent with at least two digits: 0.05 gives "05%", 0.456 gives "46%" and 1
// gives "100%".
std::string AddressableManager::percentText(double fraction) {
  char text[24];
  std::snprintf(text, sizeof text, "%02ld%%", std::lround(fraction * 100));
  return text;
}

// The first match wins, so the list has to run from the highest level down. Level 100 misses 257
// to 136, matches 96 and gives 4; a level below 36 leaves the count as it was.
int AddressableManager::oldPlayerCount(int level, int current) {
  for (auto [from, n] : kOldPlayerCounts)
    if (level >= from) return n;
  return current;
}

// ================================================================ lifecycle

AddressableManager::~AddressableManager() {
  // A newer manager may have taken over by now; clearing the pointer without this test would cut
  // that one off.
  if (instance == this) instance = nullptr;
}

void AddressableManager::awake() {
  // The newest manager takes over; an older one keeps its object and its running download.
  instance = this;
  services::AddressableManager::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
  // The packs lie in the game's data folder, beside the level assets.
  if (packSource.empty()) packSource = std::filesystem::path(levelAssetsFolder()) / "packs";
  LoadAllSprites();
}

void AddressableManager::start() {
  LevelNo = stored(GameConstants::levelNumber);
  if (!engine().isOnline()) return;
  // The second argument is not read for an automatic request. Levels 25 to 44 pass this test but
  // belong to no pack, so their request ends in a log line.
  if (LevelNo > 24) callforDownLoads(true, "No Ref");
  if (GameConstants::canShowEventTable) DownloadAssets_Of_Event();
}

void AddressableManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

// ================================================================ the simulated downloads

void AddressableManager::fetch(const std::string& pack, std::function<void(bool)> done) {
  // Only queues the pack. The handler runs later from update(), never inside this call, so callers
  // can finish setting their own state afterwards.
  platform::log("Downloading content pack " + pack);
  fetches_.push_back({pack, 0, std::move(done)});
  setUpdates(true);
}

// The map and the summer restaurant count as one event download. The event pictures are left out,
// so loading them does not mark a download as in progress.
bool AddressableManager::fetchingEvent() const {
  return fetching(kEventMap) || fetching(kSummerSeason);
}

bool AddressableManager::fetching(std::string_view pack) const {
  return std::any_of(fetches_.begin(), fetches_.end(),
                     [&](const Fetch& f) { return f.pack == pack; });
}

float AddressableManager::fractionOf(std::string_view pack) const {
  for (const Fetch& f : fetches_)
    if (f.pack == pack) return f.fraction;
  return 0;
}

// Copies under a temporary name and renames at the end, so a copy broken off halfway is never
// taken for a cached pack. The error-code overloads turn file system errors into a false result
// instead of an exception.
bool AddressableManager::copyIntoCache(const CatalogueEntry& entry) {
  std::error_code ec;
  const std::filesystem::path from = packSource / entry.folder;
  if (!std::filesystem::is_directory(from, ec)) {
    platform::log("Content pack " + std::string(entry.pack) + ": " + from.string() + " is missing");
    return false;
  }
  if (cacheFolder.empty()) return true;  // no save folder: nothing kept between runs
  const std::filesystem::path to = cacheFolder / entry.folder;
  const std::filesystem::path partial = cacheFolder / (std::string(entry.folder) + ".partial");
  // Clears what an interrupted run may have left, so that old files do not mix with the new copy.
  std::filesystem::remove_all(partial, ec);
  std::filesystem::create_directories(cacheFolder, ec);
  std::filesystem::copy(from, partial, std::filesystem::copy_options::recursive, ec);
  if (!ec) {
    // The old folder has to go first, because a directory cannot be renamed onto one that still
    // has files in it.
    std::filesystem::remove_all(to, ec);
    std::filesystem::rename(partial, to, ec);
  }
  if (ec) {
    // The message is built before the clean-up below, which reuses the same error code.
    platform::log("Content pack " + std::string(entry.pack) + ": cannot fill the cache (" +
                  ec.message() + ")");
    std::filesystem::remove_all(partial, ec);
    return false;
  }
  return true;
}

void AddressableManager::update() {
  // Switches the updates off once the queue is empty; fetch() switches them on again.
  if (fetches_.empty()) {
    setUpdates(false);
    return;
  }
  const bool online = engine().isOnline();
  // The share of a download done per frame, the same for every entry: with 4 seconds set and a
  // frame of 0.1 seconds it is 0.025, or about 40 frames. A setting of 0 finishes in one step and
  // avoids the division.
  const double step =
      simulatedDownloadSeconds > 0 ? engine().deltaTime() / simulatedDownloadSeconds : 1.0;
  if (online)
    for (Fetch& f : fetches_) f.fraction = float(std::min(1.0, double(f.fraction) + step));
  // Drawn before finished entries leave the queue. Afterwards fractionOf() would answer 0 and the
  // full bar would never be seen.
  showProgress();
  std::vector<std::pair<Fetch, bool>> ended;
  for (auto it = fetches_.begin(); it != fetches_.end();) {
    // Without a connection this test lets every entry through, so all of them end as failed in the
    // same frame, however far they were.
    if (online && it->fraction < 1) {
      ++it;
      continue;
    }
    bool ok = false;
    if (!online) {
      platform::log("Download of content pack " + it->pack + " failed: no connection");
    } else if (const CatalogueEntry* entry = catalogueEntry(it->pack); !entry) {
      platform::log("Content pack " + it->pack + " is not in the catalogue");
    } else if (platform::localServices().is(entry->setting, "fails")) {
      platform::log("Download of content pack " + it->pack + " failed (simulated)");
    } else {
      ok = copyIntoCache(*entry);
      if (ok) platform::log("Content pack " + it->pack + " downloaded");
    }
    // Entries are moved out with their handlers, which run after the loop. A handler that calls
    // fetch() grows the queue, and doing that during the loop would invalidate the iterator.
    ended.emplace_back(std::move(*it), ok);
    it = fetches_.erase(it);
  }
  // The handlers may start further downloads.
  for (auto& [f, ok] : ended)
    if (f.done) f.done(ok);
  refreshInProgress();
}

void AddressableManager::refreshInProgress() {
  // Derived from the restaurant pack and the event packs. The returning-player chain has its own
  // flag, MultiDownloadStart.
  downloadInProgress = !downloadingPack.empty() || fetchingEvent();
}

// ================================================================ restaurant packs

void AddressableManager::callforDownLoads(bool autoDownLoad, const std::string& TableForManual) {
  // A manual request shows the display at once and takes its level from the scene name; a name not
  // in the list leaves LevelNo as it was. Each early way out below that has nothing to download
  // must take the display down again through endRequest().
  if (!autoDownLoad) {
    if (downloadTargetReach_Btn) setProgressDisplayShown(true);
    for (const SceneLevel& s : kManualScenes)
      if (TableForManual == s.scene) LevelNo = s.level;
  } else {
    LevelNo = stored(GameConstants::levelNumber);
  }

  const std::string pack = packForLevel(LevelNo);
  if (pack.empty()) {
    // Left up, the display and the request flags would refuse every later tap as "in progress".
    platform::log("No content pack to download for level " + std::to_string(LevelNo));
    if (!autoDownLoad) endRequest();
    return;
  }
  if (stored(doneKey(pack)) != 0) {
    platform::log("Content pack " + pack + " is already downloaded");
    if (!autoDownLoad) endRequest();
    return;
  }
  if (!downloadingPack.empty()) {
    // One restaurant download at a time. A manual request for the running pack rides on it; one
    // for another pack waits for it, its flags kept.
    if (!autoDownLoad && pack != downloadingPack) waitingPack = pack;
    return;
  }
  DownloadAssets(pack);
}

void AddressableManager::DownloadAssets(const std::string& pack) {
  if (stored(doneKey(pack)) != 0) return;
  // Set before showProgress(), which skips the restaurant part while no pack is named.
  downloadingPack = pack;
  downloadFraction = 0;
  downloadInProgress = true;
  showProgress();
  // The handler outlives this call, so it keeps a Ref and tests it before use instead of capturing
  // the bare pointer.
  platform::Ref<AddressableManager> self = this;
  fetch(pack, [self, pack](bool ok) {
    if (AddressableManager* m = self.get()) m->restaurantDone(pack, ok);
  });
}

void AddressableManager::restaurantDone(const std::string& pack, bool succeeded) {
  downloadingPack.clear();
  // Stored on success alone, so a failed pack is fetched again at the next request.
  if (succeeded) platform::prefs().setInt(doneKey(pack), 1);
  // This branch returns before the toast and the display clean-up, because the display now belongs
  // to the next pack. If that pack has been stored as done in the meantime, the code falls through
  // and closes the request as usual.
  if (!waitingPack.empty() && waitingPack != pack) {
    // The flags belong to the request that waited: it starts now.
    const std::string next = waitingPack;
    waitingPack.clear();
    if (stored(doneKey(next)) == 0) {
      DownloadAssets(next);
      return;
    }
  }
  waitingPack.clear();
  UI* ui = UI::instance.get();
  if (succeeded && downloadFromAsset_Btn)
    if (GameObject* button = downLoadBtnRef.get()) button->setActive(false);
  if (!succeeded && downloadFromAsset_Btn)
    engine().showToast(std::string(kFailToast), kToastSeconds);
  if (downloadFromAsset_Btn && ui) {
    // Cleared before the interface is called, so anything ShowNextkeyLevel() sets off does not see
    // this request as still open.
    downloadFromAsset_Btn = false;
    if (GameObject* box = ui->DialougParent.get()) box->setActive(false);
    if (GameObject* display = ui->downloadProgress.get()) display->setActive(false);
    ui->ShowNextkeyLevel();
  }
  if (downloadTargetReach_Btn && ui) setProgressDisplayShown(false);
  downloadFromAsset_Btn = false;
  downloadTargetReach_Btn = false;
}

// ================================================================ the event map

void AddressableManager::DownloadAssets_Of_Event() {
  if (fetchingEvent()) return;
  downloadInProgress = true;
  platform::Ref<AddressableManager> self = this;
  // The event map's levels are played in the summer restaurant, a pack of its own that nothing
  // else asks for: it comes with the map, and the event counts as here only when both are.
  fetch(std::string(kEventMap), [self](bool ok) {
    AddressableManager* m = self.get();
    if (!m) return;
    // Ends here if the map failed or the restaurant is cached already. Without a cache folder
    // isCached() is false, so the second download then follows every time.
    if (!ok || m->isCached(kSummerSeason)) {
      m->eventDone(ok);
      return;
    }
    m->fetch(std::string(kSummerSeason), [self](bool bothHere) {
      if (AddressableManager* again = self.get()) again->eventDone(bothHere);
    });
  });
}

void AddressableManager::eventDone(bool succeeded) {
  refreshInProgress();
  UI* ui = UI::instance.get();
  // Success is stored even when nobody waits on the display, as with the download begun in
  // start(). The event map opens by itself only if its button asked for it; a failure closes the
  // display and stores nothing.
  if (succeeded) {
    platform::prefs().setInt(kEventPackKey, 1);
    if (!downloadFromEventBtn) return;
    downloadFromEventBtn = false;
    if (ui) {
      if (GameObject* display = ui->downloadProgress.get())
        dialog_helpers::hideWithContainer(display);
      ui->LoadEventMap();
    }
    return;
  }
  if (downloadFromEventBtn && ui)
    if (GameObject* display = ui->downloadProgress.get())
      dialog_helpers::hideWithContainer(display);
  downloadFromEventBtn = false;
}

void AddressableManager::ClearAddressables() {
  // With no cache folder the paths below would be relative to the working directory, and the
  // deletion would happen there.
  if (cacheFolder.empty()) return;
  for (const CatalogueEntry& e : kCatalogue) {
    // The summer restaurant's folder is kept while the other packs are removed.
    if (e.pack == kSummerSeason) continue;
    std::error_code ec;
    std::filesystem::remove_all(cacheFolder / e.folder, ec);
  }
}

// ================================================================ returning players

void AddressableManager::DownLoadDataForOldPlayer() {
  if (MultiDownloadStart) return;  // a chain already runs
  // At level 100 the count is 4, so three packs are needed: entries 0 to 2 of the list. The walk
  // starts at 0 each time, and packs stored as done are skipped, so a chain that broke off picks
  // up at the pack it missed.
  count = oldPlayerCount(stored(GameConstants::levelNumber), count);
  noAssetNeedtoDownload = count - 1;
  noAssetDownloaded = 0;
  platform::log("Count No Is " + std::to_string(count));
  platform::log("No of Asset Need To Download " + std::to_string(noAssetNeedtoDownload));
  DownLoadOldData();
}

void AddressableManager::DownLoadOldData() {
  // Packs that need no download are passed in this loop. The first one that does leaves the
  // method, and its handler calls the method again, so one pack is fetched at a time.
  while (true) {
    if (noAssetDownloaded >= noAssetNeedtoDownload ||
        size_t(noAssetDownloaded) >= listOfAddressables.size()) {
      // Stored once the whole chain is through. Until then buildDownloadPrompt() keeps offering
      // the download.
      platform::prefs().setInt(kOldPlayerKey, 1);
      MultiDownloadStart = false;
      return;
    }
    const std::string name = listOfAddressables[size_t(noAssetDownloaded)];
    if (stored(doneKey(name)) != 0 || !catalogueEntry(name)) {
      // Here already, or nothing to fetch (the restaurant ships with the game).
      platform::prefs().setInt(doneKey(name), 1);
      ++noAssetDownloaded;
      continue;
    }
    MultiDownloadStart = true;
    platform::Ref<AddressableManager> self = this;
    fetch(name, [self, name](bool ok) {
      AddressableManager* m = self.get();
      if (!m) return;
      m->MultiDownloadStart = false;
      // A failure stops the chain without moving the counter. MultiDownloadStart is already false
      // here, so the player can start it again.
      if (!ok) {
        m->engine().showToast(std::string(kFailToast), kToastSeconds);
        return;
      }
      platform::prefs().setInt(doneKey(name), 1);
      ++m->noAssetDownloaded;
      platform::log("Number of AssetDownloaded : " + std::to_string(m->noAssetDownloaded));
      m->DownLoadOldData();
    });
    return;
  }
}

// ================================================================ event pictures

void AddressableManager::LoadAllSprites() {
  platform::Ref<AddressableManager> self = this;
  fetch(std::string(kEventSprites), [self](bool ok) {
    AddressableManager* m = self.get();
    // Set for a failed load as well: this is what lets isTicketBarSpriteMissing() tell "failed"
    // from "still loading".
    if (m) m->spritesSettled_ = true;
    if (!m || !ok) return;  // a failed load leaves every slot empty
    for (int slot = 0; slot < kSpriteSlots; ++slot) {
      m->sprites_[size_t(slot)] = std::string("event/") + kSpriteNames[size_t(slot)];
      if (slot == kBackgroundSlot) platform::prefs().setInt(GameConstants::isSpriteDownloaded, 1);
    }
  });
}

void AddressableSpriteLoader::assignSprite(int no) {
  auto* image = gameObject()->getComponent<platform::Image>();
  AddressableManager* m = AddressableManager::instance;
  const std::string sprite = m ? m->loadedSprite(no) : std::string();
  // An empty ticket-bar slot switches the event off for the whole game and hides this object. Any
  // other empty slot leaves the picture as it is.
  if (no == kTicketBarSlot && sprite.empty()) {
    GameConstants::isEventActivated = false;
    gameObject()->setActive(false);
    return;
  }
  // Slots up to the ticket bar, 16, are set here. The main ticket, 17, is handed out by
  // mainTicketSprite() instead.
  if (image && no < kTicketBarSlot + 1 && !sprite.empty()) image->setSprite(sprite);
}

// ================================================================ the progress display

void AddressableManager::showProgress() {
  UI* ui = UI::instance.get();
  // The display may be absent, so each link is tested and a missing one ends as a null text or
  // fill below. The percent label is taken to be the bar's first child.
  platform::Image* bar = ui ? ui->downloadBar.get() : nullptr;
  GameObject* label = bar ? bar->gameObject()->firstChild() : nullptr;
  platform::Text* text = label ? label->getComponent<platform::Text>() : nullptr;
  platform::Image* fill = progressBarImage.get();
  if (downloadFromEventBtn && stored(kEventPackKey) != 1 && fetchingEvent()) {
    // The map's pack fills the bar; the restaurant's that follows it shows as the last step.
    const double p = fetching(kEventMap) ? fractionOf(kEventMap) : 1.0;
    if (text) text->setText(percentText(p));
    if (fill) fill->setFillAmount(float(p));
  }
  if (downloadingPack.empty()) return;
  downloadFraction = fractionOf(downloadingPack);
  const double v = restaurantProgress(downloadFraction);
  // A request from the asset button moves the fill alone; one from the target-reach button writes
  // the percent text too.
  if (downloadFromAsset_Btn && fill) fill->setFillAmount(float(v));
  if (downloadTargetReach_Btn) {
    if (text) text->setText(percentText(v));
    if (fill) fill->setFillAmount(float(v));
  }
}

void AddressableManager::setProgressDisplayShown(bool shown) {
  UI* ui = UI::instance.get();
  GameObject* display = ui ? ui->downloadProgress.get() : nullptr;
  if (!display) return;
  if (shown)
    dialog_helpers::showWithContainer(display);
  else
    dialog_helpers::hideWithContainer(display);
}

// Closes a request that starts no download. The flags are cleared last, since they decide above
// how the display is hidden.
void AddressableManager::endRequest() {
  if (downloadTargetReach_Btn) setProgressDisplayShown(false);
  if (downloadFromAsset_Btn) {
    if (UI* ui = UI::instance.get())
      if (GameObject* display = ui->downloadProgress.get()) display->setActive(false);
  }
  downloadTargetReach_Btn = false;
  downloadFromAsset_Btn = false;
}

// ================================================================ the returning-player prompt

void ContinueToDownLoad::start() {
  // With a connection the prompt hides itself at once. Offline it stays up with the replacement
  // title, and the old one is kept for ContinueDownload() to put back.
  if (engine().isOnline()) {
    gameObject()->setActive(false);
    return;
  }
  if (platform::Text* t = titletxt.get()) {
    oldTxt = t->text();
    t->setText(title);
  }
}

void ContinueToDownLoad::ContinueDownload() {
  // Still offline: the toast shows for a second and the prompt stays, so the player can try again.
  if (!engine().isOnline()) {
    engine().showToast(std::string(kOfflineToast), 1);
    return;
  }
  if (AddressableManager* m = AddressableManager::instance) m->DownLoadDataForOldPlayer();
  gameObject()->setActive(false);
  if (platform::Text* t = titletxt.get()) t->setText(oldTxt);
}

void CheckInternetConnection::start() {
  engine().dontDestroyOnLoad(gameObject());
}

// Logs the length of the request and always returns an empty string.
std::string CheckInternetConnection::GetHtmlFromUri(const std::string& resource) {
  platform::log("CheckInternetConnection: no web request is made (" +
                std::to_string(resource.size()) + " characters asked for)");
  return {};
}

void buildDownloadPrompt(GameObject& parent) {
  constexpr int kFirstReturningLevel = 36;
  // 36 is also the lowest level in the returning-player list, so whoever sees the prompt has a
  // restaurant count to work from. A finished chain keeps it from being built again.
  if (stored(GameConstants::levelNumber) < kFirstReturningLevel ||
      stored(AddressableManager::kOldPlayerKey) == 1)
    return;
  GameObject& prompt = parent.engine().createObject("Download Prompt", &parent);
  prompt.addComponent<platform::Image>("downloadPrompt");
  prompt.addComponent<platform::Blocker>();
  auto* continueTo = prompt.addComponent<ContinueToDownLoad>();
  continueTo->titletxt = parent.engine()
                             .createObject("Title", &prompt)
                             .addComponent<platform::Text>("Download the restaurants you reached");
  continueTo->title = "No internet connection";
  // The listener keeps a Ref, so a tap after the prompt is gone does nothing.
  platform::Ref<ContinueToDownLoad> c = continueTo;
  GameObject& button = parent.engine().createObject("Continue", &prompt);
  button.addComponent<platform::Image>("continueButton");
  button.addComponent<platform::Button>()->addListener([c] {
    if (ContinueToDownLoad* x = c.get()) x->ContinueDownload();
  });
}
