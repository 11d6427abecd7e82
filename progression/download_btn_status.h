#pragma once
// On a map download button: hidden while the player has not reached levelNo ("LevelNumber"
// below it) and for good once the button's pack is here ("addressables_Data" + sceneName = 1),
// also when the pack arrives while the map is up.
#include <string>
#include <string_view>

#include "platform/object.h"

class DownLoadBtnStatus : public platform::Component {
 public:
  DownLoadBtnStatus() { setUpdates(true); }
  void start() override;
  void update() override;
  std::string_view typeName() const override { return "DownLoadBtnStatus"; }

  // ---- designer values
  std::string sceneName;  // the restaurant scene of the button ("Table 4")
  int levelNo = 0;        // the level from which the button shows

 private:
  bool packHere() const;
};
