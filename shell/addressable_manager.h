#pragma once
// The persistent content-download manager. Restaurants 3, 4 and 5 come as content packs named
// after their scenes ("Table 3", "Table 4", "Table 5"); a pack, once here, is remembered under
// "addressables_Data" + its scene name = 1 ("addressables_DataTable 3").
//
// Downloads are a local simulation: nothing leaves the machine. A started download runs over
// simulatedDownloadSeconds of game time, a little each frame, while the machine is online
// (engine().isOnline()); a frame that finds it offline ends the download as failed.
//
// Which pack a request fetches follows a level number, LevelNo: the pack whose range holds it,
// 45 to 78 "Table 3", 80 to 123 "Table 4", 125 to 158 "Table 5"; any other level fetches nothing
// ("Table 2" ships with the game). A manual request (from the level map) sets LevelNo from the
// scene it names: "Table 2", "Table 3", "Table 4", "Table 5" give 25, 45, 80, 125, and any other
// name leaves LevelNo as it was; an automatic one takes the stored highest completed level
// ("LevelNumber").
//
// A request from a level button (downloadTargetReach_Btn set) shows the scene's progress display
// (UI::instance's downloadProgress and its parent), fills progressBarImage with the fraction done
// and shows it as a percentage on the first child of the scene's downloadBar. When the download
// ends, and also when the request starts nothing (no pack for that level, the pack already here,
// another download still running), the display is hidden again and downloadTargetReach_Btn is
// cleared: the player taps the level again to open its target screen.
#include <string>
#include <string_view>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class AddressableManager : public platform::Component, public services::AddressableManager {
 public:
  // The newest manager: a later one takes over the requests (the older one finishes what it runs).
  static inline AddressableManager* instance = nullptr;

  ~AddressableManager() override;
  void awake() override;
  void onDestroy() override;
  void update() override;
  std::string_view typeName() const override { return "AddressableManager"; }

  void callforDownLoads(bool autoDownLoad, const std::string& TableForManual) override;

  // The pack a level falls in ("Table 3"), or "" when no pack holds it.
  static std::string packForLevel(int level);
  // The done-flag key of a pack: "addressables_Data" + its scene name.
  static std::string doneKey(std::string_view packSceneName);

  // ---- designer value
  float simulatedDownloadSeconds = 0.5f;

  // ---- request state
  bool downloadTargetReach_Btn = false;             // started from a level button
  platform::Ref<platform::Image> progressBarImage;  // filled with the progress (set by the caller)
  int LevelNo = 0;                                  // the level that selects the pack
  bool downloadInProgress = false;
  std::string downloadingPack;  // the pack on its way, "" when none
  float downloadFraction = 0;   // 0 to 1

  bool getDownloadTargetReach_Btn() const override { return downloadTargetReach_Btn; }
  void setDownloadTargetReach_Btn(bool fromLevelButton) override {
    downloadTargetReach_Btn = fromLevelButton;
  }
  void setProgressBarImage(platform::Ref<platform::Image> image) override {
    progressBarImage = image;
  }

 private:
  void startDownload(const std::string& pack);
  void finishDownload(bool succeeded);
  void showProgress(float fraction);
  void setProgressDisplayShown(bool shown);
  // Hides the display and clears the request flag of a request from a level button.
  void endRequest();
};
