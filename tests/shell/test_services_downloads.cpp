// The content download: which pack a request fetches, the simulated download over game time
// (online it completes and records the pack, offline it fails), and the level button's progress
// display, which is always taken down again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/addressable_manager.h"
#include "temp_folder.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::PrefStore;
using platform::Text;

namespace {

// Builds the level button's progress display and a manager with an empty cache, then drives
// downloads by running frames. A download takes 0.5 s of game time, about 15 frames, so tests run
// 16 to see one through, or 30 to be well past it.
class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& canvas = engine.createObject("Canvas");
    ui = canvas.addComponent<UI>();
    // Set by hand, because the download display is reached through this shared pointer. The
    // display's parts must exist and be assigned before a request uses them.
    UI::instance = ui;
    GameObject& parent = canvas.addChild("DownloadParent");
    GameObject& display = parent.addChild("DownloadProgress");
    GameObject& bar = display.addChild("Bar");
    ui->downloadBar = bar.addComponent<Image>();
    percent = bar.addChild("Percent").addComponent<Text>();
    ui->downloadProgress = &display;
    // Parent and display both start inactive, as the display needs both switched on to be seen.
    parent.setActive(false);
    display.setActive(false);
    displayParent = &parent;

    manager = engine.createObject("AddressableManager").addComponent<AddressableManager>();
    // An empty folder for each test, so isCached cannot be true because of an earlier download.
    cache = test_files::freshFolder("download-cache");
    manager->cacheFolder = cache;
    engine.runFrame();
  }

  // What the level button does for a restaurant whose pack is missing.
  void requestFromLevelButton(const std::string& scene) {
    services::AddressableManager& downloads = services::AddressableManager::get();
    // Flag and bar are set before the request, because a request that starts nothing clears the
    // flag within the call; set afterwards, it would stay on with no download to end it.
    downloads.setDownloadTargetReach_Btn(true);
    downloads.setProgressBarImage(ui->downloadBar);
    downloads.callforDownLoads(false, scene);
  }
  // This and displayHidden each require the two objects to agree. With only one of them active
  // both give false, so a display taken down halfway fails either check.
  bool displayShown() const {
    return ui->downloadProgress->activeSelf() && displayParent->activeSelf();
  }
  bool displayHidden() const {
    return !ui->downloadProgress->activeSelf() && !displayParent->activeSelf();
  }
  // A pack is recorded as 1 under its own key; 0 here stands for both a missing key and a stored
  // zero.
  int flag(const std::string& pack) const { return store.getInt("addressables_Data" + pack, 0); }

  // The engine takes the store's address, so the store is declared first and destroyed last.
  PrefStore store;
  Engine engine{&store};
  UI* ui = nullptr;
  Text* percent = nullptr;
  GameObject* displayParent = nullptr;
  AddressableManager* manager = nullptr;
  std::filesystem::path cache;
};

TEST_F(DownloadTest, TheBarShowsNothingUntilNinetyPercentThenTheLastTenthRecordsThePack) {
  requestFromLevelButton("Table 3");
  EXPECT_TRUE(displayShown());
  EXPECT_TRUE(manager->downloadInProgress);
  EXPECT_EQ(manager->LevelNo, 45);
  int frames = 0;
  // The cap of 100 frames ends the loop if the download never finishes; the frame count checked
  // afterwards then fails.
  while (manager->downloadInProgress && frames < 100) {
    engine.runFrame();
    ++frames;
    // The finishing frame already records the pack and hides the display, so the checks for a
    // running download must be skipped.
    if (!manager->downloadInProgress) break;
    EXPECT_EQ(flag("Table 3"), 0);  // nothing recorded before the end
    EXPECT_TRUE(displayShown());
    // Up to nine tenths the player sees an empty bar. The remaining tenth is spread over the whole
    // bar, so the text is not checked beyond this point.
    if (manager->downloadFraction <= 0.9f) {
      EXPECT_EQ(percent->text(), "00%");
      EXPECT_FLOAT_EQ(ui->downloadBar->fillAmount(), 0);
    }
  }
  // 0.5 s of game time: 15 frames, one more for rounding.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 16);
  EXPECT_EQ(flag("Table 3"), 1);
  EXPECT_TRUE(manager->isCached("Table 3"));
  EXPECT_FLOAT_EQ(ui->downloadBar->fillAmount(), 1);
  EXPECT_EQ(percent->text(), "100%");
  // Done: the display goes and the level is tapped again to open its target screen.
  EXPECT_TRUE(displayHidden());
  EXPECT_FALSE(manager->downloadTargetReach_Btn);
}

TEST_F(DownloadTest, TheRestaurantPercentRoundsOverTheLastTenth) {
  // The shown part is the fraction's share of the last tenth, never below zero: 0.95 is half of it
  // and gives 50%, and 0.907 gives 0.007 / 0.1, or 07%. The text has at least two digits.
  const std::pair<double, const char*> cases[] = {{0, "00%"},    {0.5, "00%"},   {0.9, "00%"},
                                                  {0.95, "50%"}, {0.907, "07%"}, {1, "100%"}};
  for (auto [fraction, text] : cases)
    EXPECT_EQ(AddressableManager::percentText(AddressableManager::restaurantProgress(fraction)),
              text)
        << fraction;
}

TEST_F(DownloadTest, TheDownloadRunsOnGameTimeAndStandsStillAtTimeScaleZero) {
  requestFromLevelButton("Table 4");
  engine.runFrames(3);
  const float fraction = manager->downloadFraction;
  // Three frames of about fifteen make 0.2.
  EXPECT_NEAR(fraction, 0.2f, 1e-4);
  engine.setTimeScale(0);
  // Sixty frames would be 2 s at normal speed, four times the whole download, so any progress at
  // time scale zero would show.
  engine.runFrames(60);
  EXPECT_FLOAT_EQ(manager->downloadFraction, fraction);
  EXPECT_TRUE(manager->downloadInProgress);
  engine.setTimeScale(1);
  engine.runFrames(30);
  EXPECT_EQ(flag("Table 4"), 1);
}

TEST_F(DownloadTest, OfflineTheDownloadFailsRecordsNothingAndTakesTheDisplayDown) {
  // With 0 the network goes before the first frame of the download, with 5 about a third of the
  // way through; both must end alike.
  for (int framesOnline : {0, 5}) {
    SCOPED_TRACE(framesOnline);
    engine.setOnline(true);
    requestFromLevelButton("Table 5");
    engine.runFrames(framesOnline);
    engine.setOnline(false);
    platform::clearLogHistory();
    engine.runFrame();
    EXPECT_FALSE(manager->downloadInProgress);
    EXPECT_TRUE(platform::logContains("Table 5 failed"));
    // Goes on past the time a full download takes, to show that a failed one neither finishes late
    // nor starts again by itself.
    engine.runFrames(30);
    EXPECT_EQ(flag("Table 5"), 0);
    // The key must not exist at all; the flag check above would also accept a stored zero.
    EXPECT_FALSE(store.hasKey("addressables_DataTable 5"));
    EXPECT_TRUE(displayHidden());
    EXPECT_FALSE(manager->downloadTargetReach_Btn);
  }
  // Back online, the next tap downloads it.
  engine.setOnline(true);
  requestFromLevelButton("Table 5");
  engine.runFrames(30);
  EXPECT_EQ(flag("Table 5"), 1);
}

TEST_F(DownloadTest, EachRestaurantSceneFetchesItsOwnPack) {
  struct Case {
    std::string scene;
    int levelNo;       // LevelNo after the request (-1: left as it was)
    std::string pack;  // "" nothing fetched
  };
  // "Table 2" is a known scene and sets level 25, but no pack covers that level. An unknown name,
  // or one in another case such as "table 3", leaves the level untouched and fetches nothing.
  const std::vector<Case> cases = {
      {"Table 3", 45, "Table 3"}, {"Table 4", 80, "Table 4"}, {"Table 5", 125, "Table 5"},
      {"Table 2", 25, ""},        {"Table 9", -1, ""},        {"table 3", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Clears the flags of the previous case, since a recorded pack would not be fetched again.
    store.deleteAll();
    // 7 is the level of none of the scenes, so finding it afterwards proves that the request did
    // not write the field.
    manager->LevelNo = 7;
    requestFromLevelButton(c.scene);
    EXPECT_EQ(manager->LevelNo, c.levelNo < 0 ? 7 : c.levelNo);
    engine.runFrames(30);
    for (const char* pack : {"Table 2", "Table 3", "Table 4", "Table 5", "Table 9"})
      EXPECT_EQ(flag(pack), c.pack == pack ? 1 : 0) << pack;
    // Fetched or not, the level button's request is over.
    EXPECT_TRUE(displayHidden());
    EXPECT_FALSE(manager->downloadTargetReach_Btn);
  }
}

TEST(DownloadPacks, ThePackRangesHoldTheirEndsAndNothingBetweenThem) {
  // The ranges are 45 to 78, 80 to 123 and 125 to 158, both ends included. Levels 79 and 124 lie
  // between two packs and have none, and neither has a negative level.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ""},          {24, ""},         {25, ""},        {44, ""},         {45, "Table 3"},
      {78, "Table 3"},  {79, ""},         {80, "Table 4"}, {123, "Table 4"}, {124, ""},
      {125, "Table 5"}, {158, "Table 5"}, {159, ""},       {-45, ""},
  };
  for (const auto& [level, pack] : cases)
    EXPECT_EQ(AddressableManager::packForLevel(level), pack) << level;
  EXPECT_EQ(AddressableManager::doneKey("Table 4"), "addressables_DataTable 4");
}

TEST_F(DownloadTest, ARequestThatStartsNothingTakesTheDisplayDownAtOnce) {
  // The pack is here already.
  store.setInt("addressables_DataTable 3", 1);
  // The stored flag alone makes the pack count as present; the cache folder is empty. The checks
  // follow without a frame, so the display must be down when the request returns.
  requestFromLevelButton("Table 3");
  EXPECT_FALSE(manager->downloadInProgress);
  EXPECT_TRUE(displayHidden());
  EXPECT_FALSE(manager->downloadTargetReach_Btn);
  // No pack holds the level.
  requestFromLevelButton("Table 2");
  EXPECT_FALSE(manager->downloadInProgress);
  EXPECT_TRUE(displayHidden());
  EXPECT_FALSE(manager->downloadTargetReach_Btn);
}

TEST_F(DownloadTest, AnAutomaticRequestFollowsTheStoredLevelAndLeavesTheDisplayAlone) {
  // 90 falls within 80 to 123, so the pack is the fourth table's. An automatic request takes its
  // level from the store, and the scene name passed with it plays no part.
  store.setInt("LevelNumber", 90);
  manager->callforDownLoads(true, "No Ref");
  EXPECT_EQ(manager->LevelNo, 90);
  EXPECT_TRUE(manager->downloadInProgress);
  EXPECT_TRUE(displayHidden());
  engine.runFrames(30);
  EXPECT_EQ(flag("Table 4"), 1);
  EXPECT_TRUE(displayHidden());

  // 30 is under 45, where the first pack begins, so the request ends without a download.
  store.setInt("LevelNumber", 30);  // below every pack
  manager->callforDownLoads(true, "No Ref");
  EXPECT_FALSE(manager->downloadInProgress);
}

TEST_F(DownloadTest, AManualRequestMadeDuringAnAutomaticDownloadWaitsForItAndKeepsItsFlags) {
  // 50 lies in the range 45 to 78, which makes this the third table's pack.
  store.setInt("LevelNumber", 50);
  manager->callforDownLoads(true, "No Ref");
  ASSERT_EQ(manager->downloadingPack, "Table 3");
  // A level of the same restaurant meanwhile: the running download serves it.
  requestFromLevelButton("Table 3");
  // The level button's flag has to survive the automatic download, or its completion would not
  // know that a player is waiting for it.
  EXPECT_TRUE(manager->downloadTargetReach_Btn);
  // One of another restaurant: it waits for the running one, display and flag kept.
  requestFromLevelButton("Table 5");
  EXPECT_EQ(manager->downloadingPack, "Table 3");
  // Enough to finish the first pack but not the second, which starts from nothing once the first
  // is done.
  engine.runFrames(16);
  EXPECT_EQ(flag("Table 3"), 1);
  // The waiting request took over without another tap, and the display stayed up through the
  // change.
  EXPECT_EQ(manager->downloadingPack, "Table 5");
  EXPECT_TRUE(manager->downloadTargetReach_Btn);
  EXPECT_TRUE(displayShown());
  engine.runFrames(16);
  EXPECT_EQ(flag("Table 5"), 1);
  // Cleared only now, when the pack the player asked for last has arrived.
  EXPECT_FALSE(manager->downloadTargetReach_Btn);
  EXPECT_TRUE(displayHidden());
}

TEST_F(DownloadTest, AFailedMapButtonDownloadKeepsItsButtonAndASecondTapFinishesIt) {
  GameObject& button = engine.createObject("Download Table 4");
  auto tap = [&] {
    services::AddressableManager& downloads = services::AddressableManager::get();
    // The flag marks a map button's download as running. It has to be false again after a failure,
    // or the second tap would stop here.
    ASSERT_FALSE(downloads.getDownloadFromAsset_Btn());  // never refused as "in progress"
    downloads.setDownloadFromAsset_Btn(true);
    // The button is handed over so that the manager can hide it on success. After a failure it
    // stays active and can be tapped again.
    downloads.setDownLoadBtnRef(&button);
    downloads.callforDownLoads(false, "Table 4");
  };
  tap();
  engine.runFrames(5);
  engine.setOnline(false);
  engine.runFrame();
  EXPECT_EQ(flag("Table 4"), 0);
  EXPECT_TRUE(button.activeSelf());
  // Guards the next line, since back() on an empty list is undefined.
  ASSERT_FALSE(engine.toasts().empty());
  EXPECT_EQ(engine.toasts().back().text, AddressableManager::kFailToast);
  EXPECT_FALSE(manager->downloadFromAsset_Btn);
  engine.setOnline(true);
  tap();
  engine.runFrames(16);
  EXPECT_EQ(flag("Table 4"), 1);
  EXPECT_FALSE(button.activeSelf());
}

TEST_F(DownloadTest, TheSwitchboardAndAMissingFolderFailADownload) {
  // The engine stays online, so this failure comes from the switch for this pack alone.
  platform::localServices().set("download-table-3", "fails");
  manager->callforDownLoads(false, "Table 3");
  engine.runFrames(16);
  EXPECT_EQ(flag("Table 3"), 0);
  EXPECT_FALSE(manager->isCached("Table 3"));
  // The switches are shared state. Left on, this one would also fail the second half, and the
  // missing folder would prove nothing.
  platform::localServices().reset();

  manager->packSource = cache / "nowhere";
  manager->callforDownLoads(false, "Table 3");
  engine.runFrames(16);
  EXPECT_EQ(flag("Table 3"), 0);
  EXPECT_TRUE(platform::logContains("is missing"));
}

TEST_F(DownloadTest, TheEventPackArrivesThenTheEventMapOpens) {
  // Replaces the opening of the event map with a counter, so the test can tell that it was opened
  // exactly once.
  struct EventUI : UI {
    void LoadEventMap() override { ++opened; }
    int opened = 0;
  };
  auto* events = engine.createObject("EventCanvas").addComponent<EventUI>();
  // The new UI borrows the fixture's display and bar, which is why the percent text of the fixture
  // can still be read below.
  events->downloadProgress = ui->downloadProgress;
  events->downloadBar = ui->downloadBar;
  UI::instance = events;
  services::AddressableManager& downloads = services::AddressableManager::get();
  downloads.setDownloadFromEventBtn(true);
  downloads.DownloadAssets_Of_Event();
  EXPECT_TRUE(downloads.getDownloadInProgress());
  engine.runFrames(3);
  // 3 of 15 frames is 20%. A restaurant pack would still show 00% here, since its display starts
  // at nine tenths.
  EXPECT_EQ(percent->text(), "20%");  // the event progress follows the download as it is
  // Together with the three frames before, this makes 16, one more than the download needs.
  engine.runFrames(13);
  EXPECT_EQ(store.getInt("EventAssetDownLoaded", 0), 1);
  EXPECT_EQ(events->opened, 1);
  EXPECT_FALSE(downloads.getDownloadInProgress());
  EXPECT_TRUE(manager->isCached("EventMap"));
  manager->ClearAddressables();
  // Clearing removes the cached files but not the stored flag, so after this the flag no longer
  // tells whether the pack is on disk.
  EXPECT_FALSE(manager->isCached("EventMap"));
  EXPECT_EQ(store.getInt("EventAssetDownLoaded", 0), 1);  // the flag stays
}

TEST_F(DownloadTest, TheEventPicturesArriveWithTheManager) {
  // The fixture's manager asked for them when it was made.
  engine.runFrames(16);
  // No test code asks for these pictures; the flag is set by the download the manager began
  // itself.
  EXPECT_EQ(store.getInt("IsSpritesDownLoaded", 0), 1);
  EXPECT_EQ(manager->loadedSprite(16), "event/ticket_Bar");
  EXPECT_EQ(manager->loadedSprite(18), "");
}

TEST_F(DownloadTest, AReturningPlayerFetchesEveryRestaurantReachedThenRecordsTheEnd) {
  // The count grows with the level reached and is zero for a player at level 20, who has nothing
  // to fetch.
  EXPECT_EQ(AddressableManager::oldPlayerCount(20), 0);
  EXPECT_EQ(AddressableManager::oldPlayerCount(60), 3);
  EXPECT_EQ(AddressableManager::oldPlayerCount(256), 7);
  EXPECT_EQ(AddressableManager::oldPlayerCount(300), 8);

  store.setInt("LevelNumber", 20);
  manager->DownLoadDataForOldPlayer();
  EXPECT_EQ(store.getInt("OldPlayerDataDownloaded", 0), 1);  // nothing to fetch: at once

  // Removes the end record written just above along with the old level, so the second half starts
  // as a new player record would.
  store.deleteAll();
  store.setInt("LevelNumber", 300);
  // One pack in the middle is marked as present, so the chain has to step over it and go on to
  // those behind it.
  store.setInt("addressables_DataTable 4", 1);  // already here: skipped
  manager->DownLoadDataForOldPlayer();
  EXPECT_TRUE(manager->MultiDownloadStart);
  engine.runFrames(40);
  for (const char* t :
       {"Table 2", "Table 3", "Table 4", "Table 5", "Table 6", "Table 7", "Table 8"})
    EXPECT_EQ(flag(t), 1) << t;
  // Seven packs, the second to the eighth table, of which six were fetched; the one already here
  // is counted too, so the total can reach its end.
  EXPECT_EQ(manager->noAssetDownloaded, 7);
  EXPECT_EQ(store.getInt("OldPlayerDataDownloaded", 0), 1);
  EXPECT_FALSE(manager->MultiDownloadStart);
}

TEST_F(DownloadTest, AFailedReturningPlayerPackStopsTheChainWithTheToast) {
  store.setInt("LevelNumber", 100);
  manager->DownLoadDataForOldPlayer();
  // The network goes before the first frame, so the very first pack of the chain fails.
  engine.setOnline(false);
  engine.runFrame();
  EXPECT_EQ(flag("Table 3"), 0);
  // The end record must be missing after a failure, because its presence would stop the packs from
  // being offered again.
  EXPECT_FALSE(store.hasKey("OldPlayerDataDownloaded"));
  EXPECT_EQ(engine.toasts().back().text, AddressableManager::kFailToast);
  engine.setOnline(true);
  manager->DownLoadDataForOldPlayer();  // the prompt's next offer
  engine.runFrames(40);
  EXPECT_EQ(store.getInt("OldPlayerDataDownloaded", 0), 1);
}

TEST_F(DownloadTest, TheReturningPlayerPromptWaitsOfflineAndStartsTheDownloadOnceOnline) {
  store.setInt("LevelNumber", 60);
  GameObject& canvas = engine.createObject("MapCanvas");
  // Taken offline before the prompt is built, so that it stays open with the message about the
  // connection.
  engine.setOnline(false);
  buildDownloadPrompt(canvas);
  GameObject* prompt = canvas.find("Download Prompt");
  ASSERT_NE(prompt, nullptr);
  engine.runFrame();
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_EQ(prompt->find("Title")->getComponent<Text>()->text(), "No internet connection");
  platform::Button* go = prompt->find("Continue")->getComponent<platform::Button>();
  // Tapped while offline, the button only shows a toast: the chain does not start, and the prompt
  // stays for another try.
  go->onTap();
  EXPECT_EQ(engine.toasts().back().text, ContinueToDownLoad::kOfflineToast);
  EXPECT_FALSE(manager->MultiDownloadStart);
  engine.setOnline(true);
  // The same button now hides the prompt, changes its title and starts the chain.
  go->onTap();
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_EQ(prompt->find("Title")->getComponent<Text>()->text(),
            "Download the restaurants you reached");
  engine.runFrames(20);
  EXPECT_EQ(store.getInt("OldPlayerDataDownloaded", 0), 1);

  // Online, a new prompt hides at once; once the download is done, none is made.
  GameObject& other = engine.createObject("OtherCanvas");
  buildDownloadPrompt(other);
  // The end record in the store decides this, not the canvas: a different canvas gets no prompt
  // either.
  EXPECT_EQ(other.find("Download Prompt"), nullptr);
}

TEST_F(DownloadTest, PackScenesAndNoOtherNamesHaveAPack) {
  // The scenes that come as downloads give back their own name, which here means that the name and
  // its pack are the same.
  for (const char* scene : {"Table 3", "Table 4", "Table 5", "EventMap", "summerSeason"})
    EXPECT_EQ(AddressableManager::Ref_Of_Addressable_Scene(scene), std::string(scene));
  // The match is exact: a leading path, an underscore or a lower-case letter gives no value.
  // "Table 2" gives none either, although the chain for returning players does record a pack under
  // that name.
  for (const char* other : {"", "Table 2", "event sprites", "../Table 3", "table_3"})
    EXPECT_EQ(AddressableManager::Ref_Of_Addressable_Scene(other), std::nullopt) << other;
}

}  // namespace
