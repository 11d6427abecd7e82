#pragma once
// The level map's daily achievements dialog: its four cards, the countdown, the gift of three
// collected cards, the unlock banner and the top-bar button with its red dot. Its designer values
// (the cards table, places and pictures) sit in one block at the top of
// daily_achievement_screen.cpp.
#include "progression/reward_screens.h"

// Adds the dialog in a container of its own (the reward fly-in closes the shared dialog
// container when it lands) and its button on the map's top bar.
void buildDailyAchievementScreen(const RewardScreenParts& parts);
