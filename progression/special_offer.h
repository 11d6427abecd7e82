#pragma once
// SpecialOffer: the timed bundle offer of the level map. Only its close is here: closing marks the
// offer as shown for this run (GameConstants::isPromoShown), which lets the map open the key level
// by itself again, and then asks the map to do so.
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"

class SpecialOffer : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<UI> ui;                                // the map's screen; empty: UI::instance
  platform::Ref<platform::GameObject> halloweenOffer;  // the pop-up; its parent is the backdrop

  // isPromoShown set; the panel scales to 1.2 in 0.2 s, then to 0 in 0.5 s (real time); then the
  // panel and its parent hide, the top bar shows and LevelManager::instance->ClickOnLevelButton.
  // A second close while one runs restarts the motion, so the level opens once.
  void CloseOffer(platform::Ref<platform::GameObject> panel);

  std::string_view typeName() const override { return "SpecialOffer"; }
};
