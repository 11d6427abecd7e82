#pragma once
// Gift: a gift box on the level map standing for a group of further level buttons. It shows the
// keys held and needed; once the player holds enough keys it opens, once (saved under
// "isThisGiftWithNmaeOpen" + giftNumber), and releases its buttons one after the other onto their
// places. A released button gets Level::isGiftOpened and plays its refresh, which shows it.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class Gift : public platform::Component {
 public:
  // ---- Designer values.
  std::vector<platform::Ref<Level>> levels;  // the level buttons inside the box
  std::vector<platform::Ref<platform::GameObject>> levelPositions;  // their places, same order
  platform::Ref<platform::Text> keysText;                           // keys held "/" keys needed
  std::string openGiftSprite;  // the open box (on the box's own Image)
  int keysRequired = 0;
  int giftNumber = 0;

  // Brings the box up to date: with fewer than keysRequired keys the label shows
  // totalKeys + "/" + keysRequired; with enough keys the box opens the first time
  // (openGift) and afterwards stays hidden with every button in place. When the stored
  // "LevelNumber" equals keysRequired the first button is put in place as well.
  void updateGiftStatus(int totalKeys, int levelsDone);
  // The opening: open look, then each button in turn is shown, scales to 1 in 0.3 s and jumps to
  // its place (height 0.5, 0.5 s); 0.5 s later (game time) it is put exactly there, marked
  // isGiftOpened and refreshed with levelsDone. The box hides after the last one.
  platform::Routine openGift(int levelsDone);

  // The saved open mark of this box.
  std::string openKey() const;

  std::string_view typeName() const override { return "Gift"; }

 private:
  // Button i shown on its place, marked and refreshed.
  void release(size_t i, int levelsDone);
};
