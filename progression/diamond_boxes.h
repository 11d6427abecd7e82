#pragma once
// Diamond boxes: boxes beside the level path of both maps that open with keys (on the event map,
// the event's letters) and give gems and unlimited-energy minutes, once.
//
// LevelDiamondBox is one box. It is locked (its key count and the keys it needs), unlocked (text
// "Claim", its button works) or claimed (hidden on every later visit). Unlocking is decided 0.5 s
// after the map starts; keys won while the map is open count at the next visit.
//
// DiamondBoxManager is the map's reward dialog and claim: a tap on an unlocked box opens the dialog
// with the box's gems; its claim button pays the box once, and its video button (a RewardBrill
// whose target is this manager) pays twice the amount once the video has been watched.
// Diamonds is one gem of the claim's flight to the gem bar.
//
// A box pays only while it is unlocked and unclaimed: a second claim, a video reward after a plain
// claim, or a tap on a locked box pays nothing.
//
// Saved keys (K = the box's boxUnlockKey, which is its identity on its map):
// | key                           | use                        |
// |-------------------------------|----------------------------|
// | "isBoxOpen" + K               | 1 once the level map's box is claimed |
// | "isBoxOpen" + "EventTable" + K | 1 once the event map's box is claimed |
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/reward_brill.h"

class DiamondBoxManager;
class EnergyHandler;

class LevelDiamondBox : public platform::Component {
 public:
  static constexpr std::string_view kOpenKey = "isBoxOpen";
  static constexpr std::string_view kClaimText = "Claim";

  // ---- Designer values.
  platform::Ref<DiamondBoxManager> diamondBoxManager;
  int boxUnlockKey = 0;     // keys (letters) needed
  int lifeRewardTime = 10;  // unlimited-energy minutes
  int diamondReward = 5;    // gems
  platform::Ref<platform::Button> boxButton;
  platform::Ref<platform::Text> keyStatus;
  bool isNewTableBox = false;  // stands at the start of a new restaurant

  // Claimed: hidden. Otherwise a tap on the box opens the dialog (ShowGemBox).
  void start() override;

  // The saved claim mark: "isBoxOpen" + boxUnlockKey, with "EventTable" after "isBoxOpen" on the
  // event map, so that a box of each map never share it.
  std::string openKey() const;
  int isBoxOpen() const;  // 1 = claimed
  bool unlocked() const { return unlocked_; }

  // Enough keys (letters) and not claimed.
  bool CanEnableBox() const;
  // The key count + "/" + boxUnlockKey.
  void ShowKeyStatus();
  // Unlocked: the picture fully opaque, the button working, the text "Claim".
  void SeTIntreactableTrue();
  void HideBox();
  // Claimed: the mark saved, the box hidden.
  void BoxIsShown();
  // The tap: an unlocked box becomes the manager's box and its dialog opens.
  void ShowGemBox();

  std::string_view typeName() const override { return "LevelDiamondBox"; }

 private:
  bool unlocked_ = false;
};

class Diamonds : public platform::Component {
 public:
  static constexpr float kShortestDelay = 0.2f, kLongestDelay = 0.5f;
  static constexpr double kFlightSeconds = 0.5;

  // ---- Designer values.
  platform::Ref<platform::GameObject> targetPosition;
  platform::Ref<platform::GameObject> startPositino;

  // Shown: the gem jumps to its start, waits 0.2 to 0.5 s (game time, at random), flies to its
  // target in 0.5 s and hides.
  void onEnable() override;

  std::string_view typeName() const override { return "Diamonds"; }

 private:
  platform::Routine fly();
  platform::CoroutineHandle flight_;
};

class DiamondBoxManager : public platform::Component, public video_targets::DiamondBoxes {
 public:
  static constexpr double kUnlockDelay = 0.5;
  static constexpr double kBoxAnimationDelay = 0.5;
  static constexpr int kDoubleClaimGems = 10;  // the double claim's flight, whatever its amount

  // ---- Designer values.
  platform::Ref<EnergyHandler> energyHandler;  // empty: EnergyHandler::instance
  platform::Ref<UI> ui;                        // empty: UI::instance
  std::vector<platform::Ref<LevelDiamondBox>> _levelGemBoxes;
  platform::Ref<platform::GameObject> diamondUiGO;  // the dialog; its parent is the backdrop
  platform::Ref<platform::GameObject> newTableUnlockText;
  platform::Ref<platform::Text> gemText;
  platform::Ref<platform::SpriteAnimator> boxAnimation;
  std::vector<platform::Ref<Diamonds>> diamonds;  // all under one parent
  platform::Ref<LevelManager> levelManager;       // with no level buttons: the event map

  // ---- Run state.
  platform::Ref<LevelDiamondBox> ldb;  // the box whose dialog is open

  void awake() override;  // registers the delayed calls "UnlockBoxes" and "PalyAnimation"
  // Waits 0.5 s, then every unclaimed box shows its key status and unlocks when it can.
  void start() override;

  bool isEventMap() const;
  // "KeyValueOfResturent" on the level map, "LetterValueOfEvents" + "EventTable" on the event map.
  int keyCount() const;
  void UnlockBoxes();

  // The dialog of ldb: the new-restaurant line only for such a box, the backdrop and the dialog,
  // "X" + its gems; 0.5 s later the box's animation from its start.
  void ShowDialougBox();
  void PalyAnimation();
  void HidePanel();
  // The gems' parent and the first n gems shown (at most as many as there are); the bars refreshed.
  void ShowDiamondAnimation(int noOfDiamond);

  // The claim button: the box's minutes and gems, the box claimed, as many gems fly as it gives,
  // the dialog closed. Nothing is paid unless ldb is unlocked and unclaimed.
  void ClaimReward();
  // The watched video: twice the minutes and the gems, the box claimed, 10 gems fly, the dialog
  // closed. The same rule: nothing for a box claimed or locked.
  void ClaimDouble() override;

  std::string_view typeName() const override { return "DiamondBoxManager"; }

 private:
  // ldb when it may pay; otherwise null, with the reason logged.
  LevelDiamondBox* payableBox(std::string_view claim);
  // The minutes and gems of `box` `times` over, the box claimed, its flight, the dialog closed.
  void claim(std::string_view what, int times);
  void pay(LevelDiamondBox& box, int times);
  UI* screen() const;
};
