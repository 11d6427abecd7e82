#pragma once
// The missions panel of the level map: tabs of missions and achievements, each row a named goal
// with its progress against a total and a one-time claim paying coins and gems.
//
// A row's progress is the stored count under its name (a row named like one of the handler's
// counters shows that counter); "Claimed_" + name holds the text "True" once it is claimed. Every
// refresh moves the claimed rows, in row order, to the end of their list.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

class LevelAndUpgradeManager;
class AchievmentAndMissionManager;

class Achievment : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
  std::array<std::string, 2> nameAndDiscription;  // name (also the saved key), description
  int gemsReward = 0;
  int coinsReward = 0;
  float total = 1;
  platform::Ref<platform::GameObject> claimButton;
  platform::Ref<platform::Text> nameOfAcievmentOrMission;
  platform::Ref<platform::Text> discription;
  platform::Ref<platform::Text> statusText;
  std::array<platform::Ref<platform::Text>, 2> gemsAndCoindReward;  // gems, coins
  platform::Ref<platform::Image> filler;

  // ---- State.
  float currentStatus = 0;
  bool isClaimed = false;

  static constexpr std::string_view kClaimedPrefix = "Claimed_";

  // Shows the row from the store: texts, progress "shown/total" (the shown value stops at the
  // total), the bar, and the claim button while the total is reached and the row is unclaimed.
  void updateAchievments();
  // Pays the row's coins and gems once: a row already claimed pays nothing again.
  void clickOnClaimButton();

  std::string_view typeName() const override { return "Achievment"; }
};

class AchievmentAndMissionManager : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<LevelAndUpgradeManager> levelAnUpgradeManager;
  std::vector<platform::Ref<platform::GameObject>> achievmentsAndMissions;   // one content per tab
  std::vector<platform::Ref<platform::Image>> achievmentsAndMissionsImages;  // the tab buttons
  std::array<std::string, 2> whiteAndBlackSprites;                           // selected, unselected
  std::vector<platform::Ref<Achievment>> achivemnets;

  // Shows tab `number` and its content, the others unselected and hidden; refreshes every row.
  void clickOnEnableMode(int number);
  // Refreshes every row and moves the claimed ones to the end of their lists.
  void updateAchievments();

  void start() override;

  std::string_view typeName() const override { return "AchievmentAndMissionManager"; }
};
