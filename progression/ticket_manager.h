#pragma once
// The ticket pass: the event season's reward track.
//
// Plates carry tickets; each one served adds one to the stored balance ("No_Of_Tickets"). The pass
// is a column of numbered cells: cell n is reached at n * 100 tickets and holds a free and a
// golden reward, each claimable once ("FreeTickets" + n, "GoldenTickets" + n). Every golden claim
// also counts toward three gifts, paid at exactly 33, 66 and 100 golden claims
// ("ClaimedRewarads", which a new season keeps, so a gift passed is never paid twice).
//
// The same classes make two faces:
//   - the map (`intable` false): a dialog with every cell, its bar, the gift bar and a scroll; the
//     ticket button carries a dot while a reached free reward waits;
//   - a level (`intable` true): a panel of the level-complete dialog with the balance, the tickets
//     of this level and the next cell to reach, copied as values from the map's last visit.
//
// Everything runs only while GameConstants::isEventActivated is set; nothing in a player's game
// sets it (the driver's --ticket-pass switch does, for tests), and missing event pictures clear
// it. While it is clear the ticket button, the level panel and the plates' tickets stay hidden.
//
// Rewards are stored in the frame of the claim; the flying pictures only show them arriving, so
// a kill during a flight loses nothing. A claim the cell cannot pay (not reached, already
// claimed, or a cell without amounts) is refused before anything on screen changes.
//
// Delayed calls on game time: the map's first tip 0.3 s after the start; a claim picture pops in
// 0.4 s after it is shown (at once for a gift's), its dialog closes 0.6 s after it lands and the
// flight resets 1 s after; the gift box opens 0.5 s after it is asked for and hands out its items
// 0.8 s after its animation ends.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/services.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "progression/gift.h"
#include "progression/reward_type.h"

class TicketManager;

// One cell of one track. The track is told by the object's name, "FreeTickets" or
// "GoldenTickets", which is also the prefix of its claim key. A free cell pays its first amount,
// a golden cell all of them.
class RewardAssigner : public platform::Component {
 public:
  static constexpr std::string_view kFree = "FreeTickets";
  static constexpr std::string_view kGolden = "GoldenTickets";

  // ---- Designer values.
  int rewardsNo = 0;                                       // the cell number n
  std::vector<int> quantityValue;                          // one to three amounts
  std::vector<RewardType> rewardType;                      // the kind of each amount
  std::vector<platform::Ref<platform::Text>> quantity;     // the amount texts
  std::vector<platform::Ref<platform::Image>> rewardIcon;  // the pictures
  platform::Ref<platform::GameObject> claimBtn;
  platform::Ref<platform::GameObject> checkMark;
  // The level's golden cell: one picture for a single amount, three for more.
  platform::Ref<platform::GameObject> singLeRewardIcon;
  platform::Ref<platform::GameObject> multipleRewardIcon;
  platform::Ref<platform::Image> s_RewardIcon;
  platform::Ref<platform::Text> S_QuantityTxt;
  platform::Ref<TicketManager> manager;

  // ---- Run state.
  int currentRewardNumber = 0;  // the next cell to reach, as the last set-up saw it

  bool isGolden() const;
  std::string claimKey() const;  // "FreeTickets" + n or "GoldenTickets" + n
  bool isClaimed() const;
  // The map's set-up: the next cell to reach hands its values to the level; texts and marks.
  void thingsDoneInMap(int balance);
  // The level's set-up: copies the map's next cell of its track.
  void thingsdoneintable();
  // Each amount reads "x " + amount, a `life` amount amount + "Min"; a claimed cell shows its
  // check mark instead of its claim button.
  void commonTexts();
  // The claim button. Pays, marks the cell and flies one picture per reward.
  void Claim();
  // The amounts the claim pays: a free cell's first, a golden cell's all.
  size_t rewardCount() const;

  std::string_view typeName() const override { return "RewardAssigner"; }

 private:
  // The picture of that name from the pass's pictures (none: the picture stays as it is).
  void showStoredPicture(platform::Image* picture, const std::string& name) const;
  // The level's golden cell with one reward: its single picture and amount.
  void showSingleLook(const std::string& name);
};

// The progress segment of one cell: fills from (n - 1) * 100 tickets and is full at n * 100.
class RewardBar : public platform::Component {
 public:
  // ---- Designer values.
  int noOfTicketsReq = 0;  // the cell number
  bool isInMap = false;
  platform::Ref<platform::Text> rewardbarText;
  platform::Ref<platform::GameObject> freeticketsBtn;  // its parent carries the free cell

  // ---- Run state.
  bool ticketBarFull = false;
  int totalTickets = 0;

  // The first time it shows while the pass runs: in a level it takes the next cell's number;
  // its text shows the number; then the fill.
  void onEnable() override;
  void fill();

  std::string_view typeName() const override { return "RewardBar"; }

 private:
  bool shownOnce_ = false;
};

// One flying reward picture: pops in, waits for a tap, flies along a curve to its counter.
class ClaimRewardAnim : public platform::Component {
 public:
  struct Curve {
    platform::Vec3 start, control;
  };

  // ---- Designer values.
  platform::Ref<platform::Image> claimItem;
  platform::Ref<platform::GameObject> claimAnimbtn;  // the tap target
  platform::Ref<platform::GameObject> claimPanel;
  platform::Ref<platform::GameObject> dialoguePanel;
  platform::Ref<platform::ParticleSystem> backParticles, channelDust, burstPart, onHidePart;
  std::array<Curve, 2> splines{};
  std::array<platform::Vec3, 2> endpoint{};  // each curve's end, moved onto a target point
  // Where the kinds land: 0 gems, 1 coins, 2 energy, 3 boosters, 4 cupcakes, 5 candies.
  std::array<platform::Vec3, 6> beizier_EndPoint_Points{};
  double flightSeconds = 1;
  platform::Ref<TicketManager> manager;

  // ---- Run state.
  RewardType reward = RewardType::ExtraCust;
  bool animDone = false;
  bool giftAnim = false;  // pops in at once; once set it stays
  bool landed = true;     // no flight of this picture is waiting or under way
  platform::Vec3 startPos;

  void awake() override;
  void onEnable() override;  // the first time: startPos
  // Shows the picture and pops it in.
  void startAnim();
  // The tap on a shown reward: shrinks it, then flies it.
  void OnClickAnim();
  // The end of the flight path.
  void Endpos();
  // Which curve and which target point a kind flies to on each face; false: it does not fly.
  static bool flightOf(RewardType kind, bool inLevel, int& curve, int& point);

  std::string_view typeName() const override { return "ClaimRewardAnim"; }

 private:
  void popIn();
  void CallforMove();
  void resetFlight();
  bool shownOnce_ = false;
};

class TicketManager : public platform::Component,
                      public services::TicketManager,
                      public GiftAnim::TicketPass {
 public:
  static constexpr std::string_view kLossWarning =
      "You collected enough tickets to claim your reward. Are you sure you want to lose them by "
      "giving up now?";
  static constexpr int kTicketsPerCell = 100;
  static constexpr std::array<int, 3> kGiftClaims = {33, 66, 100};

  // The scene's ticket pass; reads empty once its scene is gone.
  static inline platform::Ref<TicketManager> instance;

  // ---- Designer values, both faces.
  bool intable = false;
  std::vector<platform::Ref<RewardAssigner>> freeRewards;  // index-aligned with goldenRewards
  std::vector<platform::Ref<RewardAssigner>> goldenRewards;
  std::vector<platform::Ref<RewardBar>> rewardbar;
  std::vector<platform::Ref<ClaimRewardAnim>> claimAnim;  // three
  platform::Ref<ClaimRewardAnim> claimAnimSingle;
  platform::Ref<platform::GameObject> dialoguePanel;  // the overlay of flights and the gift box
  std::vector<std::string> rewardImages;              // pictures the level's cells may show

  // ---- Map face.
  platform::Ref<platform::GameObject> ticketPanelInMap;
  platform::Ref<platform::GameObject> ticketBtn;
  platform::Ref<platform::Text> noOfTickets;
  platform::Ref<platform::GameObject> noficationIcon;
  platform::Ref<platform::Image> giftbar;
  std::array<platform::Ref<platform::GameObject>, 3> giftImagesOnBar;
  platform::Ref<platform::GameObject> giftBox;
  platform::Ref<platform::GameObject> giftBoxAnim;
  platform::Ref<platform::GameObject> giftDestroyParticles;
  std::array<std::string, 3> itemSpritesInGift;
  platform::Ref<platform::GameObject> popup, itemsPopup, textPopup;
  platform::Ref<platform::Scrollbar> ticketScrollBar;
  // Off where the map's start pop-ups take turns: the first tip then opens on its turn
  // (showFirstTip) instead of 0.3 s after the map starts, so it never covers another pop-up.
  bool opensFirstTipItself = true;

  // ---- Level face.
  platform::Ref<platform::GameObject> ticketPanel_Intable;
  platform::Ref<platform::Text> totalTicketNo;
  std::vector<platform::Ref<platform::Text>> no_Tickets_Collected;
  std::vector<platform::Ref<platform::Text>> warningLossTxt;
  std::vector<platform::Ref<platform::GameObject>> eventWarningDialogues;
  std::vector<platform::Ref<platform::Image>> ticket_Table_Dis;
  platform::Ref<platform::ParticleSystem> ticketDesParticles;
  platform::Ref<platform::GameObject> level_CompleteDialogue, uiTarget, shopIcon, confetti;

  // ---- Run state.
  int no_of_tickets = 0;        // the balance read at the start
  int _noTicketsCollected = 0;  // tickets added during this level
  int giftNo = 0;               // the gift being paid: 0, 1, 2
  std::string ticketSprite;
  bool isAnimCalledFromStreakChallengeEvent = false;
  bool isStreakChallengeOn = false;
  platform::CoroutineHandle routine;  // the running scroll

  // Stored values.
  static int balance();
  static int claimedGolden();  // "ClaimedRewarads"
  static bool passRuns() { return GameConstants::isEventActivated; }

  // ---- Scene life.
  // Becomes the instance and both services; a new season clears the stored pass.
  void awake() override;
  // The face's scene start (the map's also runs thingsDoneinMap).
  void start() override;

  // ---- Called by the other screens.
  void thingsDoneinMap();
  // The map's first tip (the ticket button) is due: the pass runs with its pictures and the tip
  // was never shown.
  bool wantsFirstTip() const;
  void showFirstTip() { callMethod("firstTip"); }
  void PlayDesTicketParticle() override;
  void DisplayCollectedtickets() override;
  std::string getTicketSprite() const override { return ticketSprite; }
  void addTickets() override;
  void MinusCollectedTicketsFromTotal() override;

  // ---- GiftAnim::TicketPass
  bool getIsStreakChallengeOn() const override { return isStreakChallengeOn; }
  int getGiftNo() const override { return giftNo; }
  void GiftDestroyParticles() override;

  // ---- Widgets.
  void PopUpTicketsDialogue();
  void ClaimBtntutorial();
  void PopUpDialogue(platform::GameObject& tapped);
  void PopupClose();
  void GiftBoxAnim(bool fromStreakChallenge);
  void RewardGiftStreakChallenge(const std::array<int, 3>& amounts,
                                 const std::array<RewardType, 3>& kinds);

  // ---- Steps of the claims.
  // The bar's fill is "ClaimedRewarads" / 100; a gift whose exact count is reached is paid.
  void FillGiftBar();
  void RewardGiftRandom();
  // The dot: the first reached free cell decides (unclaimed: shown).
  void CheckNotification();
  // The ticket-pass credit; `life` in a level waits in the store for the next map start.
  void AssigningValueToReward(int amount, RewardType kind);
  // What a claim hides, and what its end shows again.
  void hideForClaim();
  void closeClaim();
  // The end of a claim flight on the map: the paid gifts whose opening has not been shown.
  void openPaidGifts();
  // The picture a claim of `count` rewards flies for reward i.
  ClaimRewardAnim* claimAnimFor(size_t i, size_t count) const;
  // A shown reward has not landed yet: the claim's screen stays until the last one lands.
  bool anyRewardStillToLand() const;
  // Scroll targets: the first visit sweeps the whole list; later ones go to
  // ((balance - 300) div 100) / 100, never above the top.
  static float scrollTarget(int balance);
  void hidePaidGiftPictures();
  void refreshLevelClaimButton();

  std::string_view typeName() const override { return "TicketManager"; }

 private:
  void seasonReset();
  void startMap();
  void startLevel();
  platform::Routine SetTicketScrollBarValue();
};
