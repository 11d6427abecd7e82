/*
 * Decides at start whether the button stays, then checks the saved pack flag on each update, so a
 * pack that arrives later hides it.
 */
#include "progression/download_btn_status.h"

#include "data/game_constants.h"
#include "platform/prefs.h"

bool DownLoadBtnStatus::packHere() const {
  return platform::prefs().getInt(std::string(GameConstants::addressables_Data) + sceneName, 0) ==
         1;
}

void DownLoadBtnStatus::start() {
  if (platform::prefs().getInt(GameConstants::levelNumber, 0) < levelNo || packHere())
    gameObject()->setActive(false);
}

void DownLoadBtnStatus::update() {
  if (gameObject()->activeSelf() && packHere()) gameObject()->setActive(false);
}
