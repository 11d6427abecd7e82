#include "progression/ticket_pass_scene.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/ui_base.h"
#include "platform/ui.h"
#include "progression/gift.h"
#include "progression/ticket_manager.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Text;
using platform::Vec3;
using R = RewardType;

namespace {

// ================================================================================================
// Designer values of the ticket pass. Positions are world positions on a 1920 x 1080 screen
// centred on the origin (y up); pictures are sprite names of the event's pictures.
// ================================================================================================

// ---- The cells: cell n is reached at n * 100 tickets. The free track pays its one amount, the
// golden track one to three.
struct Pay {
  int amount;
  RewardType kind;
};
struct CellValues {
  int number;
  Pay free;
  std::vector<Pay> golden;
};
const std::vector<CellValues> kCells = {
    {1, {50, R::Coins}, {{5, R::Gems}}},
    {2, {1, R::NoBurn}, {{100, R::Coins}, {1, R::Autoserve}}},
    {3, {30, R::life}, {{10, R::Gems}, {3, R::CupCake}, {3, R::Candies}}},
    {4, {1, R::DoubleCoins}, {{60, R::life}}},
    {5, {100, R::Coins}, {{15, R::Gems}, {2, R::InstanCook}}},
    {6, {2, R::CupCake}, {{200, R::Coins}, {1, R::NoAngry}, {1, R::ExtraCust}}},
    {7, {1, R::SecondChance}, {{20, R::Gems}}},
    {8, {150, R::Coins}, {{90, R::life}, {2, R::ExtraTime}}},
    {9, {1, R::ExtraTime}, {{25, R::Gems}, {250, R::Coins}, {2, R::DoubleCoins}}},
    {10, {10, R::Gems}, {{50, R::Gems}, {500, R::Coins}, {120, R::life}}},
};
// A reward's picture: "ticketReward" + the kind's name ("ticketRewardCoins").
std::string rewardPicture(RewardType kind) {
  return "ticketReward" + std::string(rewardTypeName(kind));
}

// ---- The map's ticket button (in the top bar) and its dialog.
constexpr Vec3 kTicketButtonAt = {-860, 330, 0};
constexpr Vec3 kDotOffset = {50, 50, 0};
constexpr Vec3 kBalanceOffset = {0, -70, 0};
constexpr Vec3 kCloseAt = {820, 440, 0};
constexpr Vec3 kScrollAt = {900, 0, 0};
constexpr Vec3 kFirstCellAt = {0, -300, 0};
constexpr float kCellStep = 160;     // y distance between cells (the list scrolls)
constexpr float kTrackOffset = 300;  // the free track left of the bar, the golden one right
constexpr float kRewardStep = 90;    // x distance between the pictures of a cell
constexpr Vec3 kClaimOffset = {0, -55, 0};
// The gift bar along the top of the dialog, its gifts at a third, two thirds and its end.
constexpr Vec3 kGiftBarAt = {0, 400, 0};
constexpr std::array<Vec3, 3> kGiftsAt = {{{-100, 400, 0}, {200, 400, 0}, {500, 400, 0}}};
constexpr std::array<const char*, 3> kGiftPictures = {"gift1", "gift2", "gift3"};
// The items a gift's box lets out (the gift pays extra customers, extra time, second chances and
// unlimited energy; the pictures stand for them).
const std::array<std::string, 3> kGiftItemPictures = {
    "ticketRewardExtraCust", "ticketRewardExtraTime", "ticketRewardSecondChance"};
constexpr double kGiftOpeningSeconds = 1.0;

// ---- The flight of a claimed reward: two curves from the middle of the screen, and the six
// targets (gems, coins, energy, boosters, cupcakes, candies) of each face.
constexpr double kFlightSeconds = 1.0;
const std::array<ClaimRewardAnim::Curve, 2> kCurves = {
    {{{0, 0, 0}, {-500, 200, 0}}, {{0, 0, 0}, {500, 300, 0}}}};
const std::array<Vec3, 6> kMapTargets = {
    {{-260, 490, 0}, {-560, 490, 0}, {40, 490, 0}, {860, 490, 0}, {600, 490, 0}, {860, 490, 0}}};
const std::array<Vec3, 6> kLevelTargets = {
    {{-260, 470, 0}, {-560, 470, 0}, {40, 470, 0}, {860, 470, 0}, {-880, 120, 0}, {-880, 0, 0}}};
constexpr std::array<Vec3, 3> kMultipleRewardsAt = {{{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}};

// ---- The level panel, on the level-complete dialog.
constexpr Vec3 kLevelPanelAt = {0, -380, 0};
constexpr bool kLevelFreeClaimShown = false;  // a level claims the golden reward only

// ================================================================================================

struct Make {
  platform::Engine& engine;

  GameObject& object(const std::string& name, GameObject* parent, Vec3 at) const {
    GameObject& o = engine.createObject(name, parent);
    o.setPosition(at);
    return o;
  }
  Image* image(const std::string& name, GameObject* parent, Vec3 at,
               const std::string& sprite) const {
    return object(name, parent, at).addComponent<Image>(sprite);
  }
  Text* text(const std::string& name, GameObject* parent, Vec3 at) const {
    return object(name, parent, at).addComponent<Text>();
  }
  GameObject& button(const std::string& name, GameObject* parent, Vec3 at,
                     std::function<void()> onTap) const {
    GameObject& o = object(name, parent, at);
    o.addComponent<Image>(name + "Button");
    o.addComponent<platform::Button>()->addListener(std::move(onTap));
    return o;
  }
  platform::ParticleSystem* particles(const std::string& name, GameObject* parent) const {
    auto* p = object(name, parent, parent->position()).addComponent<platform::ParticleSystem>();
    p->setPlayOnEnable(false);
    return p;
  }
};

// A cell of one track, with its pictures, amount texts, claim button and check mark.
RewardAssigner* cell(const Make& m, TicketManager* pass, GameObject* parent, std::string_view track,
                     int number, const std::vector<Pay>& pays, Vec3 at) {
  GameObject& o = m.object(std::string(track), parent, at);
  auto* c = o.addComponent<RewardAssigner>();
  c->rewardsNo = number;
  c->manager = pass;
  for (size_t i = 0; i < pays.size(); ++i) {
    Image* picture = m.image("Reward " + std::to_string(i + 1), &o,
                             at + Vec3{kRewardStep * float(i), 0, 0}, rewardPicture(pays[i].kind));
    c->rewardIcon.emplace_back(picture);
    c->quantity.emplace_back(
        m.text("Amount", picture->gameObject(), picture->gameObject()->position()));
    c->quantityValue.push_back(pays[i].amount);
    c->rewardType.push_back(pays[i].kind);
  }
  Ref<RewardAssigner> self = c;
  GameObject& claim = m.button("Claim", &o, at + kClaimOffset, [self] {
    if (RewardAssigner* r = self.get()) r->Claim();
  });
  claim.setActive(false);
  c->claimBtn = &claim;
  GameObject* check = m.image("Check", &o, at + kClaimOffset, "claimCheck")->gameObject();
  check->setActive(false);
  c->checkMark = check;
  return c;
}

// The three gift flights and the single one, over everything, with the overlay they share.
void flights(const Make& m, TicketManager* pass, GameObject& canvas,
             const std::array<Vec3, 6>& targets) {
  GameObject& overlay = m.object("RewardFlight", &canvas, {});
  overlay.addComponent<Image>("claimShade");
  overlay.addComponent<platform::Blocker>();
  pass->dialoguePanel = &overlay;
  GameObject* panel = m.image("ClaimPanel", &overlay, {}, "claimGlow")->gameObject();
  panel->setActive(false);
  auto one = [&](const std::string& name, Vec3 at) {
    GameObject& o = m.object(name, &overlay, at);
    auto* a = o.addComponent<ClaimRewardAnim>();
    a->claimItem = o.addComponent<Image>();
    o.addComponent<platform::SpriteAnimator>()->setEnabled(false);
    o.addComponent<platform::CurveWalker>()->setEnabled(false);
    a->claimPanel = panel;
    a->dialoguePanel = &overlay;
    a->backParticles = m.particles("Back", &o);
    a->channelDust = m.particles("Dust", &o);
    a->burstPart = m.particles("Burst", &o);
    a->onHidePart = m.particles("Hide", &o);
    a->splines = kCurves;
    a->beizier_EndPoint_Points = targets;
    a->flightSeconds = kFlightSeconds;
    a->manager = pass;
    Ref<ClaimRewardAnim> self = a;
    GameObject& tap = m.button("Tap", &o, at, [self] {
      if (ClaimRewardAnim* r = self.get()) r->OnClickAnim();
    });
    a->claimAnimbtn = &tap;
    o.setActive(false);
    return a;
  };
  for (size_t i = 0; i < kMultipleRewardsAt.size(); ++i)
    pass->claimAnim.emplace_back(one("Reward " + std::to_string(i + 1), kMultipleRewardsAt[i]));
  pass->claimAnimSingle = one("Reward", {});
  overlay.setActive(false);
}

std::vector<std::string> everyRewardPicture() {
  std::vector<std::string> names;
  for (int k = 0; k < kRewardTypeCount; ++k) names.push_back(rewardPicture(RewardType(k)));
  return names;
}

}  // namespace

// ================================================================ the map face

MapTicketPass buildMapTicketPass(platform::Engine& engine, GameObject& canvas, GameObject& hut) {
  const Make m{engine};
  MapTicketPass out;
  auto* pass = m.object("TicketManager", nullptr, {}).addComponent<TicketManager>();
  out.manager = pass;
  pass->intable = false;
  pass->rewardImages = everyRewardPicture();
  Ref<TicketManager> self = pass;
  auto on = [self](void (TicketManager::*what)()) {
    return [self, what] {
      if (TicketManager* t = self.get()) (t->*what)();
    };
  };

  // The ticket button: opens the dialog (and its claim tip); its dot and the balance.
  GameObject& ticketButton = m.button("Event Status", &hut, kTicketButtonAt, [self] {
    if (TicketManager* t = self.get()) {
      t->PopUpTicketsDialogue();
      t->ClaimBtntutorial();
    }
  });
  ticketButton.setActive(false);
  pass->ticketBtn = &ticketButton;
  out.ticketButton = &ticketButton;
  GameObject* dot =
      m.image("Dot", &ticketButton, kTicketButtonAt + kDotOffset, "redDot")->gameObject();
  dot->setActive(false);
  pass->noficationIcon = dot;
  pass->noOfTickets = m.text("Count", &ticketButton, kTicketButtonAt + kBalanceOffset);

  // The dialog.
  GameObject& box = m.object("TicketPassBox", &canvas, {});
  box.addComponent<Image>("dialogShade");
  box.addComponent<platform::Blocker>();
  GameObject& dialog = m.object("TicketPass", &box, {});
  dialog.addComponent<Image>("bG");
  pass->ticketPanelInMap = &dialog;
  m.button("Close", &dialog, kCloseAt, [self] {
    if (TicketManager* t = self.get())
      if (UI* ui = UI::instance.get()) ui->clickOnCrossOfDialogues(t->ticketPanelInMap);
  });
  pass->ticketScrollBar =
      m.object("Scroll", &dialog, kScrollAt).addComponent<platform::Scrollbar>();

  // The gift bar and its gifts; a tap on a gift shows what it holds.
  Image* giftBar = m.image("GiftBar", &dialog, kGiftBarAt, "gifftbar");
  giftBar->setFillAmount(0);
  pass->giftbar = giftBar;
  for (size_t k = 0; k < kGiftsAt.size(); ++k) {
    GameObject& slot =
        m.object("Gift " + std::to_string(k + 1), giftBar->gameObject(), kGiftsAt[k]);
    GameObject& gift = m.object("Gift", &slot, kGiftsAt[k]);
    gift.addComponent<Image>(kGiftPictures[k]);
    Ref<GameObject> tapped = &gift;
    gift.addComponent<platform::Button>()->addListener([self, tapped] {
      if (TicketManager* t = self.get())
        if (GameObject* g = tapped.get()) t->PopUpDialogue(*g);
    });
    pass->giftImagesOnBar[k] = &slot;
  }
  GameObject& popup = m.object("Popup", &dialog, {});
  pass->popup = &popup;
  pass->itemsPopup = &m.object("Items", &popup, {});
  pass->textPopup = &m.object("Text", &popup, {});
  m.button("Close", &popup, {}, on(&TicketManager::PopupClose));
  popup.setActive(false);

  // The cells, each with its bar between its two tracks.
  GameObject& cells = m.object("Cells", &dialog, {});
  for (const CellValues& v : kCells) {
    const Vec3 at = kFirstCellAt + Vec3{0, kCellStep * float(v.number - 1), 0};
    GameObject& row = m.object("Cell " + std::to_string(v.number), &cells, at);
    RewardAssigner* free = cell(m, pass, &row, RewardAssigner::kFree, v.number, {v.free},
                                at + Vec3{-kTrackOffset, 0, 0});
    RewardAssigner* golden = cell(m, pass, &row, RewardAssigner::kGolden, v.number, v.golden,
                                  at + Vec3{kTrackOffset, 0, 0});
    pass->freeRewards.emplace_back(free);
    pass->goldenRewards.emplace_back(golden);
    GameObject& barObject = m.object("Bar", &row, at);
    barObject.addComponent<Image>("claimFillBar")->setFillAmount(0);
    auto* bar = barObject.addComponent<RewardBar>();
    bar->noOfTicketsReq = v.number;
    bar->isInMap = true;
    bar->rewardbarText = m.text("Number", &barObject, at);
    bar->freeticketsBtn = free->claimBtn;
    pass->rewardbar.emplace_back(bar);
    if (v.number == 1) out.firstClaim = free->claimBtn.get();
  }
  dialog.setActive(false);
  box.setActive(false);

  flights(m, pass, canvas, kMapTargets);

  // The gift box, over the flights' overlay: opens, bursts, and lets out the gift's items.
  GameObject* overlay = pass->dialoguePanel.get();
  GameObject& giftBox = m.object("GiftBox", overlay, {});
  GameObject& opening = m.object("Opening", &giftBox, {});
  opening.addComponent<Image>("gift1");
  auto* anim = opening.addComponent<GiftAnim>();
  anim->gift1_LSpriteRef = kGiftPictures[0];
  anim->gift2_LSpriteRef = kGiftPictures[1];
  anim->gift3_LSpriteRef = kGiftPictures[2];
  auto* animator = opening.addComponent<platform::SpriteAnimator>();
  animator->defineClip("giftOpen",
                       {kGiftOpeningSeconds, false, {{kGiftOpeningSeconds, "AnimCompleted"}}});
  animator->setDefaultClip("giftOpen");
  opening.setActive(false);
  giftBox.setActive(false);
  pass->giftBox = &giftBox;
  pass->giftBoxAnim = &opening;
  GameObject& burst = m.object("GiftParticles", overlay, {});
  burst.addComponent<platform::ParticleSystem>();
  burst.setActive(false);
  pass->giftDestroyParticles = &burst;
  pass->itemSpritesInGift = kGiftItemPictures;
  return out;
}

// ================================================================ the level face

void buildLevelTicketPanel(const services::TicketPanelTargets& targets) {
  GameObject* screen = targets.resultScreen;
  GameObject* complete = targets.levelCompleteDialog;
  if (!screen || !complete) return;
  const Make m{screen->engine()};
  auto* pass = m.object("TicketManager", nullptr, {}).addComponent<TicketManager>();
  pass->intable = true;
  pass->rewardImages = everyRewardPicture();
  pass->level_CompleteDialogue = complete;

  // The panel: the balance, this level's tickets, the bar and the next cell.
  GameObject& panel = m.object("TicketPanel", complete, kLevelPanelAt);
  pass->ticketPanel_Intable = &panel;
  pass->ticket_Table_Dis.emplace_back(
      m.image("Ticket", &panel, kLevelPanelAt + Vec3{-400, 0, 0}, {}));
  pass->totalTicketNo = m.text("Total", &panel, kLevelPanelAt + Vec3{-300, 0, 0});
  GameObject& barObject = m.object("Bar", &panel, kLevelPanelAt);
  barObject.addComponent<Image>("claimFillBar")->setFillAmount(0);
  auto* bar = barObject.addComponent<RewardBar>();
  bar->isInMap = false;
  bar->rewardbarText = m.text("Number", &barObject, kLevelPanelAt);
  pass->rewardbar.emplace_back(bar);
  RewardAssigner* free = cell(m, pass, &panel, RewardAssigner::kFree, 0, {{0, R::Coins}},
                              kLevelPanelAt + Vec3{-kTrackOffset + 100, 0, 0});
  free->quantityValue.clear();
  free->rewardType.clear();
  if (GameObject* claim = free->claimBtn.get()) claim->setActive(kLevelFreeClaimShown);
  bar->freeticketsBtn = free->claimBtn;
  RewardAssigner* golden =
      cell(m, pass, &panel, RewardAssigner::kGolden, 0,
           {{0, R::Coins}, {0, R::Coins}, {0, R::Coins}}, kLevelPanelAt + Vec3{kTrackOffset, 0, 0});
  golden->quantityValue.clear();
  golden->rewardType.clear();
  GameObject* goldenObject = golden->gameObject();
  GameObject& single = m.object("Single", goldenObject, goldenObject->position());
  golden->s_RewardIcon = single.addComponent<Image>();
  golden->S_QuantityTxt = m.text("Amount", &single, single.position());
  golden->singLeRewardIcon = &single;
  GameObject& multiple = m.object("Multiple", goldenObject, goldenObject->position());
  golden->multipleRewardIcon = &multiple;
  single.setActive(false);  // the level's start shows the look its cell needs
  multiple.setActive(false);
  // The three pictures belong to the "several rewards" look.
  for (auto& icon : golden->rewardIcon)
    if (Image* picture = icon.get()) picture->gameObject()->setParent(&multiple);
  pass->freeRewards.emplace_back(free);
  pass->goldenRewards.emplace_back(golden);

  // This level's tickets and the loss warning on every give-up dialog.
  for (GameObject* d : targets.giveUpDialogs) {
    if (!d) continue;
    GameObject& lines = m.object("Tickets", d, d->position());
    pass->no_Tickets_Collected.emplace_back(m.text("Collected", &lines, d->position()));
    pass->warningLossTxt.emplace_back(m.text("Warning", &lines, d->position()));
    lines.setActive(false);
    pass->eventWarningDialogues.emplace_back(&lines);
  }

  // What a claim shows while its rewards fly: the counters they fly to and the shop.
  GameObject& target = m.object("TicketTargets", screen, {});
  m.image("Gems", &target, kLevelTargets[0], "gemBar");
  m.image("Coins", &target, kLevelTargets[1], "coinBar");
  target.setActive(false);
  pass->uiTarget = &target;
  GameObject* shop = m.image("ShopIcon", screen, kLevelTargets[3], "shopButton")->gameObject();
  shop->setActive(false);
  pass->shopIcon = shop;
  GameObject& confetti = m.object("Confetti", complete, {});
  confetti.addComponent<platform::ParticleSystem>();
  pass->confetti = &confetti;
  GameObject& arrival = m.object("TicketArrival", screen, {});
  pass->ticketDesParticles = arrival.addComponent<platform::ParticleSystem>();
  pass->ticketDesParticles->setPlayOnEnable(false);

  flights(m, pass, *screen, kLevelTargets);
}
