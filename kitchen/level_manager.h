#pragma once
// The level buttons of the level map ("Levels Upgrades") and of the event map ("EventMap").
//
// LevelManager numbers and refreshes the buttons from the saved progress, scrolls the map to the
// player's place, opens the next level holding a key by itself, and flies coins and gems to the
// bars after a win. Level is one main-map button: it shows the level's state (locked, next,
// completed with one to three stars), counts the level's key into the key balance once, and on a
// tap checks keys, energy and jobs, selects the level's next job in the level data and hands over
// to the map's target screen or to the download of a restaurant pack. EventLevel is the event
// map's button, with letters in place of keys.
//
// The map screen's controllers (LevelAndUpgradeManager, UpgradesAndLevelUI, in the progression
// folder) call the refresh and show the messages; the buttons reach them through
// services::UpgradesAndLevelUI. GameComplete writes the keys read here.
//
// Saved keys (N = the button's level number, E = eventName):
//
// | key                                                 | use                                 |
// |-----------------------------------------------------|-------------------------------------|
// | "LevelNumber"                                       | highest completed main-map level    |
// | "LevelNumber" + "SubLevelsOfResturent" + N          | jobs done of level N (default 1)    |
// | "GotKeyOfLevel" + N                                 | 1 once level N's key is won         |
// | "GotKeyOfLevel" + "isAdded of" + N                  | 1 once that key has been counted    |
// | "KeyValueOfResturent"                               | keys counted (default 1 when opening|
// |                                                     | a level, 0 in the key text)         |
// | "ReadyCoinsAndGemsAnimationPlay"                    | 1 after a win: fly once, then 0     |
// | "selectedLevelNumber", "selectedSubLevelNumber"     | level and job selected by a tap     |
// | "current_Scene_name_prefs" (text)                   | scene of the selected main level    |
// | "addressables_Data" + scene name                    | 1 once that restaurant pack is here |
// | "energyStoreMinutes"                                | present: unlimited energy           |
// | "LevelNumber" + "EventTable"                        | highest completed event level       |
// | "LevelNumber" + E + "SubLevelsOfResturent" + N      | jobs done of event level N (def. 1) |
// | "LetterValueOfEvents" + E                           | letters counted (default 1)         |
// | "GotLetterOfEventLevel" + E + N                     | 1 once event level N's letter is won|
// | "GotLetterOfEventLevel" + "isAdded of" + E + N      | 1 once that letter was counted      |
// | "SelectedEventName", "activeSceneName" (texts)      | the selected event level            |
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

// The pop-ups a map opens when it starts (progression folder) take their turns before the key
// level opens by itself. Each call of ClickOnLevelButton asks first; while the answer is true the
// key level waits, and the gate asks for it again once the last pop-up has had its turn.
struct KeyLevelGate {
  virtual ~KeyLevelGate() = default;
  virtual bool holdsKeyLevel() = 0;
};

class LevelManager : public platform::Component {
 public:
  // The main map's manager (set when the main map starts; never on the event map).
  static inline platform::Ref<LevelManager> instance;
  // Index in the button array of the level that opens by itself; kept across scenes.
  static inline int levelNumberWithKey = 0;

  // ---- Designer values.
  // The map scene's manager (LevelAndUpgradeManager, progression folder). Kept for the scene's
  // wiring; the map screen is reached through services::UpgradesAndLevelUI.
  platform::Ref<platform::Component> levelAndUpgradeManager;
  std::vector<platform::Ref<Level>> level;             // main-map buttons in map order
  std::vector<platform::Ref<EventLevel>> eventLevels;  // event-map buttons
  platform::Ref<platform::Scrollbar> scrollValueBar;   // the map's scroll position, 0 to 1
  platform::Ref<platform::Component> keyLevelGate;     // a KeyLevelGate; empty: none waits
  // The coin and gem icons that fly after a win (one child per icon) and their start positions
  // (child i for icon i).
  platform::Ref<platform::GameObject> coinsForAnimation;
  platform::Ref<platform::GameObject> gemsForAnimation;
  platform::Ref<platform::GameObject> coinsForAnimationPos;
  platform::Ref<platform::GameObject> gemsForAnimationPos;

  // ---- Run state.
  bool isPressed = false;        // LoadingScreen has run in this scene
  int levelsDone = 0;            // the highest completed level of this map
  bool isLevelSelected = false;  // the key level has been chosen in this scene

  // ---- Engine hooks.
  void awake() override;  // registers the delayed call "ClickOnLevelButton"
  // The map start: levelsDone and the scroll position; on the main map, instance = this.
  void start() override;

  // ---- The refresh (called by the map screen's manager).
  // levelsDone from "LevelNumber"; each button numbered index + 1, refreshed and offered as key
  // level; "ClickOnLevelButton" after 0.3 s (game time); the coin and gem flight once after a win.
  void playAnimationsOfLevel();
  // The same on the event map ("LevelNumber" + "EventTable", the event buttons).
  void playAnimationsOfEventLevels();
  // Once per scene: on the main map the first button showing its key after its refresh becomes
  // levelNumberWithKey (none: the old value stays); on the event map index 0.
  void SetLevelNumberWithKey(int index);
  // The auto-open: nothing while the key-level gate holds it, or while the timed offer has not been
  // shown in this run (GameConstants::isPromoShown) and "LevelNumber" is above 5, or while a daily
  // reward waits; otherwise selectLevel of the button at levelNumberWithKey (event buttons when the
  // map has them). An index outside the array opens nothing.
  void ClickOnLevelButton();

  // ---- Forwards to the map screen (services::UpgradesAndLevelUI; the bars through UI::instance).
  void showTargetScreen();
  void showNoJobAvailableDialogue();
  void showEnergyLowMsg();
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void ShowWhyLevelCantOpenAssetBundle();
  void updateKeys();
  void showCoins();
  void showGems();

  // ---- No caller in the game.
  void addCoins(int coins);  // coins-subtract sound, coins added, bars refreshed
  // Once per scene (isPressed): "LevelNumber" + (levelNumber + 1) = 1, then the refresh.
  void LoadingScreen(int levelNumber);

  // ---- The coin and gem flight after a win.
  // The button the icons fly from: the one at "selectedLevelNumber" - 1 of eventLevels on the event
  // map, of `level` on the main map; null when that index lies outside the array (the key is
  // shared by both maps, so a value left by the other map can be out of range). With null the
  // flight is skipped and logged.
  Level* buttonOfSelectedLevel() const;
  // Both start containers move to the button, the icon containers to their start containers,
  // icon i to start position i (only for i below both child counts), all icons shown; then the
  // two flights.
  void setPosAnimationOfCoinsAndGems(platform::Ref<Level> levelCleared);

  std::string_view typeName() const override { return "LevelManager"; }

 protected:
  // Coins in child order to the first coin bar, each in a random 0.05 to 0.2 s, the next leaving
  // after the same time; on arrival the bar bumps and the icon hides. Game time.
  platform::Routine coinsFlight();
  // The same for gems, 0.1 to 0.3 s each, to the first gem bar.
  platform::Routine gemsFlight();
};

class Level : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<LevelManager> levelManager;
  platform::Ref<platform::GameObject> starParent;  // three star children
  platform::Ref<platform::GameObject> profilePic;  // profilePic, circle, particles: the next level
  platform::Ref<platform::GameObject> circle;
  platform::Ref<platform::GameObject> particles;
  platform::Ref<platform::GameObject> text;       // holds the level-number label (a Text)
  platform::Ref<platform::GameObject> keyObject;  // the key icon; a SpriteAnimator plays its idle
  std::vector<platform::Ref<platform::GameObject>> keyMovePosition;  // not used
  int requiredKeys = 0;             // keys needed to open the level
  int slotKeys = 0;                 // keys shown as the level's goal
  std::string sceneName;            // "Table 0" to "Table 5"
  bool isAssetBundleScene = false;  // the restaurant comes from a downloadable pack
  float valueOfScroll = 0;          // not used
  bool isAutoKeyAdded = false;      // opening the level's gift box grants its key
  std::string completeLevelStone;   // button faces: completed, next, locked
  std::string unlockLevelStone;
  std::string lockImage;
  platform::Ref<platform::Image> selfImage;        // the button face
  platform::Ref<platform::Text> keyStatus;         // may be empty: keys counted "/" slotKeys
  platform::Ref<platform::GameObject> keyConcept;  // where a won key flies to

  // ---- Run state.
  int levelNumber = 0;      // the map level, index + 1 (set by the refresh)
  int subLevelNumbers = 0;  // the job a tap starts, 1 to 3; 4 when all three are done
  bool isOpen = false;
  bool isGiftOpened = false;  // set by the gift box (progression folder)

  // ---- Engine hooks.
  void awake() override;  // registers "UpgradeBtnTutorial" and "MasterKeyLevelTutorial"
  // Hooks selectLevel to the Button on this object.
  void start() override;

  // ---- Virtual operations, in the game's slot order.
  // Refresh against the highest completed level levelValue: face, gift key, jobs, open test,
  // next-level or completed look (the key counted once, stars), key text, label.
  virtual void playAnimations(int levelValue);
  // The tap: locked, no energy, no job left, or the level data parsed, the level and job stored
  // and selected (GameEconomy::initializeData; a job that fails to load starts nothing), boosters
  // offered, then the target screen or loadAssetBundleTables.
  virtual void selectLevel();
  // The pack present: target screen; offline: the toast "Please connect to internet for download
  // new content: " (2 s); else the download from this button (services::AddressableManager).
  virtual void loadAssetBundleTables();

  // ---- Steps of the refresh and the tap.
  // isOpen = "KeyValueOfResturent" (default 1) >= requiredKeys; returns it.
  bool IsLevelOpen();
  // Label shown, the Button on this object interactable, keyObject shown unless the key was
  // counted ("GotKeyOfLevel" + "isAdded of" + N is 1).
  void keyAndButtonStatus();
  // Delayed calls of the tap (0.4 s): the map's upgrade tutorial on level 3, job 1; the master-key
  // step on level 11, job 2.
  void UpgradeBtnTutorial();
  void MasterKeyLevelTutorial();
  // The key flight: after 1 s the item-unlock sound, the key's idle animation stopped and removed,
  // the key moves to keyConcept in 1 s (in-out quart), hides, and the map's key display refreshes.
  platform::Routine keyAddAnimation();

  std::string_view typeName() const override { return "Level"; }
};

// The event map's button: letters in place of keys, N parsed from the object's name.
class EventLevel : public Level {
 public:
  // ---- Designer values.
  int requiredLetters = 0;
  // The event whose keys this button reads. GameComplete writes the event keys with "EventTable",
  // so the scene gives every event button "EventTable"; the default reaches no saved progress.
  std::string eventName = "eventTable";

  // Hides `particles`, then the base start.
  void start() override;
  // As Level's, with the event keys; pops the button every time (1.2 then 1, 0.3 s each). A name
  // that holds no number leaves the button as it is (logged).
  void playAnimations(int levelValue) override;
  // As Level's with letters and the event data; no download and no tutorials; event levels 1 to 3
  // also show the map's upgrade button.
  void selectLevel() override;

  std::string_view typeName() const override { return "EventLevel"; }

 protected:
  // As the key flight, with the default ease, and the log line "Key Received " at the end.
  platform::Routine letterAddAnimation();
};
