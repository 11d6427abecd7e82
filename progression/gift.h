#pragma once
// Gift boxes of the level map.
//
// Gift: a gift box on the level map standing for a group of further level buttons. It shows the
// keys held and needed; once the player holds enough keys it opens, once (saved under
// "isThisGiftWithNmaeOpen" + giftNumber), and releases its buttons one after the other onto their
// places. A released button gets Level::isGiftOpened and plays its refresh, which shows it.
//
// GiftManager: the map's list of boxes. It brings every box up to date once the map has set its
// level buttons up (the frame after the map starts), with the keys held ("KeyValueOfResturent")
// and the levels done ("LevelNumber"). Keys are only won in levels, so the map start sees every
// change.
//
// GiftAnim: the gift box animation the ticket pass plays when a gift of its reward bar is claimed.
// It reaches the ticket pass through GiftAnim::TicketPass, which the ticket pass installs.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/services.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class GiftManager;
class LevelAndUpgradeManager;

class Gift : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<GiftManager> giftMAnager;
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

class GiftManager : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<LevelAndUpgradeManager> levelAndUpgradeMAnager;
  std::vector<platform::Ref<Gift>> gift;

  // Waits one frame (every start hook of the map, and so the level buttons' refresh, has run),
  // then updateGifts.
  void start() override;
  // Every box: updateGiftStatus("KeyValueOfResturent", "LevelNumber").
  void updateGifts();

  std::string_view typeName() const override { return "GiftManager"; }

 private:
  platform::Routine updateAfterMapStart();
};

class GiftAnim : public platform::Component {
 public:
  // What the animation needs of the ticket pass (the pass implements and installs it).
  class TicketPass : public services::Service<TicketPass> {
   public:
    virtual ~TicketPass() = default;
    // The streak challenge runs: the animation picks no picture. Stand-in: false.
    virtual bool getIsStreakChallengeOn() const = 0;
    // The gift being claimed: 0, 1, 2 at a third, two thirds and the full bar. Stand-in: 0.
    virtual int getGiftNo() const = 0;
    // Shows the gift's particles and claims its items.
    virtual void GiftDestroyParticles() = 0;
    static TicketPass& none();
  };

  // ---- Designer values.
  platform::Ref<platform::Image> image;  // the picture of the gift; this object's Image when unset
  // The three gift pictures of the content pack, for giftNo 0, 1, 2.
  std::string gift1_LSpriteRef, gift2_LSpriteRef, gift3_LSpriteRef;

  // Becoming active: unless the streak challenge runs, the picture of the gift being claimed.
  void onEnable() override;
  // The end of the animation (its clip event): the ticket pass's gift particles, then the
  // animation object's parent hides.
  void AnimCompleted();
  void awake() override;  // registers "AnimCompleted" for the clip event

  std::string_view typeName() const override { return "GiftAnim"; }
};
