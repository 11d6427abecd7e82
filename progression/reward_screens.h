#pragma once
// The level map's reward screens: the challenges (achievements) dialog with its reward fly-in,
// the daily happiness dialog with its task window, chests and missed-day message, and the rows of
// the missions panel. Their designer values (rows, targets, texts, tasks, quotes, chest gems and
// places) sit in one block at the top of reward_screens.cpp.
#include "platform/object.h"

class UpgradesAndLevelUI;
class LevelAndUpgradeManager;

struct RewardScreenParts {
  UpgradesAndLevelUI* ui = nullptr;
  LevelAndUpgradeManager* hub = nullptr;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* dialogs = nullptr;  // the map dialogs' shared container
};

// Adds the screens and their buttons on the map's top bar; the missions panel's rows go into the
// screen's missions dialog.
void buildRewardScreens(const RewardScreenParts& parts);
