#pragma once
// The persistent content-download manager. Restaurants 3, 4 and 5, the event map ("EventMap") and
// the summer restaurant ("summerSeason") come as content packs named after their scenes; a
// restaurant pack, once here, is remembered under "addressables_Data" + its scene name = 1
// ("addressables_DataTable 3"), the event map's under "EventAssetDownLoaded" = 1.
//
// Downloads are a local simulation: nothing leaves the machine. A fixed catalogue built into the
// game (kCatalogue) names each pack's folder under the game's own data (packSource). A started
// download runs over simulatedDownloadSeconds of game time, a little each frame, and then copies
// that folder into the cache (cacheFolder, inside the save folder). It fails when a frame finds the
// machine offline (engine().isOnline()), when the pack's folder is missing, or when the
// switchboard's "download-..." setting of the pack says "fails". A pack scene loads only once its
// pack is in the cache (isCached). No path is ever made from a scene name, a stored text or a
// button's value: only catalogue folders are read or written.
//
// Which restaurant pack a request fetches follows a level number, LevelNo: 45 to 78 "Table 3",
// 80 to 123 "Table 4", 125 to 158 "Table 5"; any other level fetches nothing. A manual request
// sets LevelNo from the scene it names ("Table 2", "Table 3", "Table 4", "Table 5": 25, 45, 80,
// 125; any other name leaves it), an automatic one takes the stored highest completed level
// ("LevelNumber"). At start, online and past level 24, the manager fetches the pack the player is
// approaching.
//
// Requests come from a level button (downloadTargetReach_Btn: the scene's progress display with a
// percentage), a map download button (downloadFromAsset_Btn: the bar, then the button hidden, or
// the failure toast and the button kept for another tap) and the event button
// (downloadFromEventBtn: the event map opens once its pack is here). A request that starts nothing
// (no pack for that level, the pack already here) takes its display down and clears its flags at
// once, so the next tap is never refused as "in progress". One restaurant download runs at a
// time; a manual request for another pack made while an automatic one runs waits for it and then
// starts, its flags kept.
//
// The restaurant progress shows 0 % until the download reaches 90 % and then runs over its last
// tenth; the event progress follows the download as it is.
//
// The returning-player download (DownLoadDataForOldPlayer) fetches the packs of restaurants 2 to
// `count` in turn and stores "OldPlayerDataDownloaded" = 1 at the end of its list; an entry with
// no pack in the catalogue is done at once. A failed pack shows the failure toast and stops the
// chain, so its prompt offers it again at the next visit.
//
// The 18 event pictures are one more download, asked for when the manager is made; slot 14
// stores "IsSpritesDownLoaded" = 1.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class AddressableManager : public platform::Component, public services::AddressableManager {
 public:
  // The newest manager: a later one takes over the requests (the older one finishes what it runs).
  static inline AddressableManager* instance = nullptr;

  // One pack of the catalogue: its name, its folder (under packSource and cacheFolder) and the
  // switchboard setting that says how its download ends.
  struct CatalogueEntry {
    std::string_view pack;
    std::string_view folder;
    std::string_view setting;
  };
  static constexpr std::string_view kEventMap = "EventMap";
  static constexpr std::string_view kSummerSeason = "summerSeason";
  static constexpr std::string_view kEventSprites = "event sprites";
  static constexpr std::array<CatalogueEntry, 6> kCatalogue = {{
      {"Table 3", "table_3", "download-table-3"},
      {"Table 4", "table_4", "download-table-4"},
      {"Table 5", "table_5", "download-table-5"},
      {kEventMap, "event_map", "download-event-map"},
      {kSummerSeason, "summer_season", "download-summer-season"},
      {kEventSprites, "event_sprites", "download-event-sprites"},
  }};
  static const CatalogueEntry* catalogueEntry(std::string_view pack);

  static constexpr std::string_view kFailToast =
      "Fail to download Please check internet connection and Try again ";
  static constexpr std::string_view kEventPackKey = "EventAssetDownLoaded";
  static constexpr std::string_view kOldPlayerKey = "OldPlayerDataDownloaded";
  static constexpr int kSpriteSlots = 18;

  ~AddressableManager() override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  void update() override;
  std::string_view typeName() const override { return "AddressableManager"; }

  void callforDownLoads(bool autoDownLoad, const std::string& TableForManual) override;
  void DownloadAssets_Of_Event() override;
  void DownLoadDataForOldPlayer();
  // Empties the cache of the event map, the event pictures and restaurants 3 to 5; the done flags
  // stay. Nothing in the game calls it.
  void ClearAddressables();
  // The scene of a pack scene ("Table 3", "EventMap", ...), or nothing for any other name.
  static std::optional<std::string> Ref_Of_Addressable_Scene(std::string_view sceneName);
  // Whether the pack is in the cache (a pack scene loads only then).
  bool isCached(std::string_view pack) const;
  // The loaded event picture of a slot, "" when it has not arrived.
  std::string loadedSprite(int slot) const;

  // The pack a level falls in ("Table 3"), or "" when no pack holds it.
  static std::string packForLevel(int level);
  // The done-flag key of a pack: "addressables_Data" + its scene name.
  static std::string doneKey(std::string_view packSceneName);
  // A restaurant download's displayed fraction: 0 until 0.9, then 0 to 1 over the last tenth.
  static double restaurantProgress(double fraction);
  // The number format "00" followed by "%": 0.5 gives "50%", 0.07 "07%".
  static std::string percentText(double fraction);
  // How many restaurants a returning player at `level` has reached (0 below level 36).
  static int oldPlayerCount(int level, int current = 0);

  // ---- designer values
  float simulatedDownloadSeconds = 0.5f;
  std::filesystem::path packSource;   // the catalogue's folders
  std::filesystem::path cacheFolder;  // the cache, inside the save folder ("" keeps no cache)

  // ---- request state
  bool downloadTargetReach_Btn = false;  // started from a level button
  bool downloadFromAsset_Btn = false;    // started from a map download button
  bool downloadFromEventBtn = false;     // asked for by the event button
  platform::Ref<platform::GameObject> downLoadBtnRef;
  platform::Ref<platform::Image> progressBarImage;  // filled with the progress (set by the caller)
  int LevelNo = 0;                                  // the level that selects the pack
  bool downloadInProgress = false;
  std::string downloadingPack;  // the restaurant pack on its way, "" when none
  std::string waitingPack;      // a manual request waiting for the running download
  float downloadFraction = 0;   // of the restaurant download, 0 to 1
  // Returning-player download.
  int count = 0, noAssetNeedtoDownload = 0, noAssetDownloaded = 0;
  bool MultiDownloadStart = false;
  // listOfAddressables: entry i belongs to restaurant i + 2 (scene "Table " + (i + 2)).
  std::vector<std::string> listOfAddressables = {"Table 2", "Table 3", "Table 4", "Table 5",
                                                 "Table 6", "Table 7", "Table 8"};

  bool getDownloadTargetReach_Btn() const override { return downloadTargetReach_Btn; }
  void setDownloadTargetReach_Btn(bool fromLevelButton) override {
    downloadTargetReach_Btn = fromLevelButton;
  }
  void setProgressBarImage(platform::Ref<platform::Image> image) override {
    progressBarImage = image;
  }
  bool getDownloadInProgress() const override { return downloadInProgress; }
  void setDownloadFromEventBtn(bool on) override { downloadFromEventBtn = on; }
  bool getDownloadFromAsset_Btn() const override { return downloadFromAsset_Btn; }
  void setDownloadFromAsset_Btn(bool on) override { downloadFromAsset_Btn = on; }
  void setDownLoadBtnRef(platform::Ref<platform::GameObject> button) override {
    downLoadBtnRef = button;
  }
  bool isTicketBarSpriteMissing() const override;
  std::string mainTicketSprite() const override;

 private:
  struct Fetch {
    std::string pack;
    float fraction = 0;
    std::function<void(bool)> done;
  };
  // Starts the simulated download of a catalogue pack; `done` runs in a later frame.
  void fetch(const std::string& pack, std::function<void(bool)> done);
  bool fetching(std::string_view pack) const;
  bool fetchingEvent() const;  // the event map's pack, or the summer restaurant's after it
  float fractionOf(std::string_view pack) const;
  bool copyIntoCache(const CatalogueEntry& entry);
  void DownloadAssets(const std::string& pack);
  void restaurantDone(const std::string& pack, bool succeeded);
  void eventDone(bool succeeded);
  void DownLoadOldData();
  void LoadAllSprites();
  void showProgress();
  void setProgressDisplayShown(bool shown);
  // Takes down what a request that started nothing put up, and clears its flags.
  void endRequest();
  void refreshInProgress();

  std::vector<Fetch> fetches_;
  std::array<std::string, kSpriteSlots> sprites_;
  bool spritesSettled_ = false;  // the event pictures' load has ended, well or not
};

// On an image: the event picture of slot spriteNo once it has arrived. Slot 16 (the ticket bar)
// missing switches the ticket pass off and hides the image.
class AddressableSpriteLoader : public platform::Component {
 public:
  void awake() override { assignSprite(spriteNo); }
  void assignSprite(int no);
  std::string_view typeName() const override { return "AddressableSpriteLoader"; }
  int spriteNo = 0;
};

// The returning-player prompt. Online it hides itself at once; offline it shows `title` in place
// of its title text and stays, and its button (ContinueDownload) then starts the returning-player
// download once the machine is online again.
class ContinueToDownLoad : public platform::Component {
 public:
  static constexpr std::string_view kOfflineToast = "Please connect to Internet for continue";
  void start() override;
  void ContinueDownload();
  std::string_view typeName() const override { return "ContinueToDownLoad"; }

  // ---- designer values
  platform::Ref<platform::Text> titletxt;
  std::string title;  // the title while offline
  std::string oldTxt;
};

// Web pages are never fetched: the game's own online checks use the engine's network state.
class CheckInternetConnection : public platform::Component {
 public:
  void start() override;
  void CheckInternet() {}
  // Makes no request and answers an empty text.
  std::string GetHtmlFromUri(const std::string& resource);
  std::string_view typeName() const override { return "CheckInternetConnection"; }
  bool isInternetAvailable = false;
};

// The returning-player prompt under `parent` (the map's canvas), made only for a player past the
// first download range whose returning-player download has not finished.
void buildDownloadPrompt(platform::GameObject& parent);
