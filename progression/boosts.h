#pragma once
// The booster buttons: one button per kind on the target screen of the map and the event map, and
// in a level's pause dialog (where the head-up display also shows the boosters in use).
//
// Boosts is the base of the buttons. The button's first child is the "selected" tick, its second
// child the stock badge; its Image takes the unlocked look (white, sprite changeImage) once the
// kind is available. The five kinds, by power-up number (also the index in BoostsManager::boosts
// and the number Table::activePowerUp switches on):
//
// | # | class                  | boostNumber | open when "LevelNumber" > | gems | tutorial level |
// |---|------------------------|-------------|---------------------------|------|----------------|
// | 0 | NoAngryCustomerBoost   | 3           | 15                        | 35   | 17             |
// | 1 | SaveBurnBoost          | 2           | 8                         | 30   | 10             |
// | 2 | InstantCookBoost       | 1           | 7                         | 25   | 9              |
// | 3 | DoubleCoinsBoost       | 4           | 9                         | 40   | 11             |
// | 4 | AutoServeCustomerBoost | 5           | 17                        | 35   | 19             |
//
// (gems: the default of the kind's GameEconomy price field.) Each kind keeps four saved integers:
// its stock, its "selected for the next level" flag (1 from the choice until the level start), and
// its first-use marker (boosterKinds() holds the keys).
//
// The first purchase of each kind is free, and "first" means the first time its unlocked button is
// shown: the button's start consumes the first-use marker, so the free offer lasts for that visit
// of the map only.
//
// A booster without stock opens the panel's buy dialog; one in stock is selected (or deselected)
// on the spot. Deselecting keeps the stock; the level start spends one of each selected kind.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_economy.h"
#include "platform/object.h"
#include "platform/ui.h"

class BoostsManager;

// What the saved state and the level start know of one kind.
struct BoosterKind {
  int powerUpNumber;
  int boostNumber;             // how the purchase counts the kind (1 instant ... 5 auto serve)
  int unlockedAbove;           // available while the stored "LevelNumber" is above this
  int GameEconomy::*gemPrice;  // the scene's gem price of one booster
  int defaultGemPrice;         // the same without a GameEconomy object
  std::string_view stockKey;
  std::string_view chosenKey;    // 1 while selected for the next level
  std::string_view firstUseKey;  // 1 once the free first purchase has been offered
  int tutorialLevel;             // the played level that introduces the kind in the kitchen
  std::string_view tutorialStep;
  std::string_view analyticsEvent;  // reported, without parameters, when one is used
};

// By power-up number.
const std::array<BoosterKind, 5>& boosterKinds();
// The kind a purchase counts as boostNumber, or null for a number no kind has.
const BoosterKind* boosterKindByBoostNumber(int boostNumber);
// The locked button's message, naming the first map level the kind can be used on: it opens once
// more levels are done than `unlockedAbove`, so on the level after that many.
std::string boosterUnlockMessage(const BoosterKind& kind);

class Boosts : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<BoostsManager> boostsManager;           // the panel
  platform::Ref<platform::GameObject> Recomended;       // the "recommended" badge
  std::string changeImage;                              // the unlocked look
  platform::Ref<platform::Text> textForNumberOfBoosts;  // the stock label
  int boostNumber = 0;                                  // the kind as the purchase counts it
  std::string textForStatemt;   // phrase name of the kind's description (the buy dialog)
  std::string unlockReqString;  // phrase name of the message that tells when it unlocks
  // Level-job texts ("12-2") on whose target screen the badge shows.
  std::vector<std::string> recomendedLevels;

  // ---- Run state.
  int priceOfBoost = 0;             // gems, read when the button starts
  int numberOfBoostsAvailable = 0;  // the stock last read
  bool unlocked = false;            // the kind is available to this player
  bool isBuy = false;               // selected for the next level, or in use in this one
  bool isFirstTry = false;          // the next purchase of this kind is free

  // ---- Virtual operations, in the game's slot order; the kinds fill the first four.
  // The button's tap.
  virtual void clickOnBoost() {}
  // Select: the flag 1, isBuy, tick shown, badge hidden.
  virtual void boostItem() {}
  // Deselect: the stock read again, the flag 0, isBuy cleared, label = stock, tick hidden, badge
  // shown.
  virtual void unBoostItem() {}
  // Reads the stock into numberOfBoostsAvailable and the label ("+" for none: the buy offer).
  virtual void updateBoosts() {}
  // In use in the level: the button takes no more choices, isBuy, tick shown, badge hidden.
  virtual void boostItemUnderUse();

  // The badge shows when `levelNumber` (a level-job text) is one of recomendedLevels, and hides
  // otherwise.
  void showRecomendIfNeeded(const std::string& levelNumber);
  // isBuy, tick shown, badge hidden.
  void boostItemCommon();
  // isBuy cleared, label = the stock, tick hidden, badge shown.
  void unBoostItemCommon();

  std::string_view typeName() const override { return "Boosts"; }

 protected:
  // The label shows the stock, or "+" when there is none (the buy offer).
  void showStock();
  void showTick(bool chosen);
};

// The pattern all five kinds share, driven by the kind's row of boosterKinds().
class BoostOfKind : public Boosts {
 public:
  // The button set-up: the stock; on an unlocked kind the first-use marker, the unlocked look and
  // the badge (every kind on the event map); the gem price. Also hooks clickOnBoost to the
  // object's Button.
  void start() override;
  // The picture takes its sprite's own size each time the button shows.
  void onEnable() override;

  // Button sound, the tutorial overlay closed, the stock read; then deselect when selected, the
  // unlock message when locked, the buy dialog when none is in stock, else select. In a level
  // the game stays stopped behind the pause dialog the buttons sit in; the map's clock is left
  // running (its energy countdown and delayed steps must go on).
  void clickOnBoost() override;
  void boostItem() override;
  void unBoostItem() override;
  void updateBoosts() override;

  const BoosterKind& kind() const { return boosterKinds()[size_t(powerUpNumber_)]; }

 protected:
  explicit BoostOfKind(int powerUpNumber) : powerUpNumber_(powerUpNumber) {}

 private:
  void unlockedLook();
  int powerUpNumber_;
};

class SaveBurnBoost : public BoostOfKind {
 public:
  SaveBurnBoost() : BoostOfKind(1) {}
  std::string_view typeName() const override { return "SaveBurnBoost"; }
};

class InstantCookBoost : public BoostOfKind {
 public:
  InstantCookBoost() : BoostOfKind(2) {}
  std::string_view typeName() const override { return "InstantCookBoost"; }
};

class DoubleCoinsBoost : public BoostOfKind {
 public:
  DoubleCoinsBoost() : BoostOfKind(3) {}
  std::string_view typeName() const override { return "DoubleCoinsBoost"; }
};

class AutoServeCustomerBoost : public BoostOfKind {
 public:
  AutoServeCustomerBoost() : BoostOfKind(4) {}
  std::string_view typeName() const override { return "AutoServeCustomerBoost"; }
};
