/*
 * Runs the ticket pass on the map and inside a level, told apart by intable. Tickets are kept in
 * the preferences; on the map the cells compare their number with the balance, and the next one to
 * reach is left in GameConstants fields that the level's cells read. A claim is paid at once by
 * RewardAssigner::Claim, and the ClaimRewardAnim flights that follow are display: pop in, wait for
 * a tap, fly, land, then give the screen back through closeClaim. Golden claims also count toward
 * three gifts, which FillGiftBar pays and openPaidGifts later shows.
 */
#include "progression/ticket_manager.h"

#include <algorithm>
#include <string>

#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "progression/energy_handler.h"
#include "progression/events_manager.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using C = GameConstants;

namespace {

constexpr std::string_view kSeasonKey = "resetValue";
constexpr std::string_view kFirstScrollKey = "ticketScrollCompleteFirstTime";
constexpr std::string_view kGiftKey = "Reward_Gift_";

platform::PrefStore& store() {
  return platform::prefs();
}

// Two marks are kept for gift k, 1 to 3: "Reward_Gift_2" turns 1 when gift 2 is paid,
// "Reward_Gift_2_Claim" when its box is opened on screen. They are apart because the payment comes
// first and the box follows after a reward's flight.
std::string giftKey(int k) {
  return std::string(kGiftKey) + std::to_string(k);
}
std::string giftShownKey(int k) {
  return giftKey(k) + "_Claim";
}
// The mark for bar n: RewardBar::fill writes 1 when the bar is full, and thingsDoneinMap reads it
// to light the golden claim button.
std::string barKey(int n) {
  return std::string(C::ticketbar) + std::to_string(n);
}

void show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}
void play(const Ref<platform::ParticleSystem>& p) {
  if (auto* s = p.get()) s->play();
}
void stop(const Ref<platform::ParticleSystem>& p) {
  if (auto* s = p.get()) s->stop();
}
void setText(const Ref<platform::Text>& t, const std::string& shown) {
  if (auto* text = t.get()) text->setText(shown);
}

std::string amountText(int amount, RewardType kind) {
  return kind == RewardType::life ? std::to_string(amount) + "Min" : "x " + std::to_string(amount);
}

// The first sprite of `names` equal to `wanted` goes onto `picture` at its own size; no match
// leaves the picture as it was.
void assignRewardImageInTable(Image* picture, const std::vector<std::string>& names,
                              const std::string& wanted) {
  if (!picture || wanted.empty()) return;
  if (std::find(names.begin(), names.end(), wanted) == names.end()) return;
  picture->setSprite(wanted);
  picture->setNativeSize();
}

}  // namespace

// ================================================================ RewardAssigner

bool RewardAssigner::isGolden() const {
  // The object's name is data here: it picks the golden or free side and opens the claim key, so
  // renaming a cell's object can change both how much it pays and which stored claim it finds.
  return gameObject()->name() == kGolden;
}

std::string RewardAssigner::claimKey() const {
  return gameObject()->name() + std::to_string(rewardsNo);
}

bool RewardAssigner::isClaimed() const {
  return store().getInt(claimKey(), 0) == 1;
}

size_t RewardAssigner::rewardCount() const {
  // An amount counts only with a kind beside it, and no more than three pairs are paid: 4 amounts
  // with 2 kinds give 2. A free cell pays just the first pair.
  const size_t paid = std::min({quantityValue.size(), rewardType.size(), size_t(3)});
  return isGolden() ? paid : std::min(paid, size_t(1));
}

// Publishes the next cell for the level. At 100 tickets a cell, a balance of 250 has reached 2
// cells, so the cell numbered 3 copies its amounts, kinds and picture names into the GameConstants
// fields; thingsdoneintable reads them in the level.
void RewardAssigner::thingsDoneInMap(int balance) {
  const int reached = balance / TicketManager::kTicketsPerCell;
  currentRewardNumber = reached + 1;
  if (rewardsNo == reached + 1) {
    C::TicketCell& next = isGolden() ? C::currentGoldenReward : C::currentFreeReward;
    auto& names = isGolden() ? C::currentGoldenRewardImageName : C::currentFreeRewardImageName;
    next.rewardsNo = rewardsNo;
    next.amounts = quantityValue;
    next.kinds.clear();
    for (RewardType kind : rewardType) next.kinds.push_back(int(kind));
    names.fill({});
    for (size_t i = 0; i < rewardIcon.size() && i < names.size(); ++i)
      if (const Image* picture = rewardIcon[i].get()) names[i] = picture->sprite();
  }
  commonTexts();
}

// Rebuilds a level cell from what the map published. rewardsNo is taken first because the claim
// key, and with it the claimed state commonTexts shows, is made from it.
void RewardAssigner::thingsdoneintable() {
  const bool golden = isGolden();
  const C::TicketCell& next = golden ? C::currentGoldenReward : C::currentFreeReward;
  const auto& names = golden ? C::currentGoldenRewardImageName : C::currentFreeRewardImageName;
  rewardsNo = next.rewardsNo;
  quantityValue.clear();
  rewardType.clear();
  const size_t copied = std::min({next.amounts.size(), next.kinds.size(), golden ? 3 : size_t(1)});
  for (size_t i = 0; i < copied; ++i) {
    quantityValue.push_back(next.amounts[i]);
    // Amount and kind must stay paired, so an unknown number still gets an entry: ExtraCustomerRv,
    // for which the ticket pass pays nothing.
    rewardType.push_back(rewardTypeFromNumber(next.kinds[i]).value_or(RewardType::ExtraCustomerRv));
  }
  if (!golden) {
    if (!rewardIcon.empty()) showStoredPicture(rewardIcon[0].get(), names[0]);
  } else if (quantityValue.size() == 1) {
    showSingleLook(names[0]);
  } else if (quantityValue.size() > 1) {
    show(singLeRewardIcon, false);
    show(multipleRewardIcon, true);
    if (quantityValue.size() == 2 && rewardIcon.size() > 2)
      if (Image* third = rewardIcon[2].get()) third->gameObject()->setActive(false);
    for (size_t i = 0; i < quantityValue.size() && i < rewardIcon.size(); ++i)
      showStoredPicture(rewardIcon[i].get(), names[i]);
  }
  commonTexts();
}

void RewardAssigner::showStoredPicture(Image* picture, const std::string& name) const {
  if (const TicketManager* pass = manager.get())
    assignRewardImageInTable(picture, pass->rewardImages, name);
}

// Reads the first amount and kind unchecked, so it needs at least one of both; thingsdoneintable
// calls it with exactly one.
void RewardAssigner::showSingleLook(const std::string& name) {
  show(singLeRewardIcon, true);
  show(multipleRewardIcon, false);
  showStoredPicture(s_RewardIcon.get(), name);
  setText(S_QuantityTxt, amountText(quantityValue[0], rewardType[0]));
  // The flight takes its picture from the first reward picture.
  const Image* single = s_RewardIcon.get();
  Image* first = rewardIcon.empty() ? nullptr : rewardIcon[0].get();
  if (!single || single->sprite().empty() || !first) return;
  first->setSprite(single->sprite());
  first->gameObject()->setLocalScale(0.8f);
  first->setNativeSize();
}

void RewardAssigner::commonTexts() {
  for (size_t i = 0; i < quantity.size() && i < quantityValue.size() && i < rewardType.size(); ++i)
    setText(quantity[i], amountText(quantityValue[i], rewardType[i]));
  // An unclaimed cell keeps its button as it stands: showing it depends on the tickets and is
  // settled by RewardBar::fill, thingsDoneinMap and refreshLevelClaimButton.
  if (isClaimed()) {
    show(claimBtn, false);
    show(checkMark, true);
  }
}

void RewardAssigner::Claim() {
  TicketManager* pass = manager.get();
  if (!pass || !TicketManager::passRuns()) return;
  // Everything that can refuse the claim is checked before the screen changes, so a refused
  // claim leaves the dialog it was made from in place and counts nothing toward the gifts.
  const size_t count = rewardCount();
  if (count == 0) {
    platform::log("Ticket pass: " + claimKey() + " has no reward to pay; the claim is refused");
    return;
  }
  if (isClaimed()) return;
  if (TicketManager::balance() < rewardsNo * TicketManager::kTicketsPerCell) {
    platform::log("Ticket pass: " + claimKey() + " is not reached yet; the claim is refused");
    return;
  }

  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  pass->hideForClaim();
  if (isGolden()) {
    addToStored(C::no_Claim_Rewards, 1);
    // In a level the gift bar is left for the next map start, where thingsDoneinMap fills it.
    if (!pass->intable) pass->FillGiftBar();
  }
  // Stored before the payments, so a claim cut short between them cannot be paid a second time.
  store().setInt(claimKey(), 1);
  show(claimBtn, false);
  show(checkMark, true);
  bool anyFlies = false;
  for (size_t i = 0; i < count; ++i) {
    // The credit does not depend on the flight: a kind without a path, or a missing animation, is
    // paid and skipped on screen. The curve and point found here are dropped; CallforMove looks
    // them up again.
    pass->AssigningValueToReward(quantityValue[i], rewardType[i]);
    ClaimRewardAnim* anim = pass->claimAnimFor(i, count);
    int curve = 0, point = 0;
    if (!anim || !ClaimRewardAnim::flightOf(rewardType[i], pass->intable, curve, point)) continue;
    if (Image* item = anim->claimItem.get())
      if (i < rewardIcon.size())
        if (const Image* icon = rewardIcon[i].get()) item->setSprite(icon->sprite());
    anim->reward = rewardType[i];
    anim->startAnim();
    anyFlies = true;
  }
  // With nothing flying there is no landing to wait for: the screen comes back at once.
  if (!anyFlies) pass->closeClaim();
}

// ================================================================ RewardBar

void RewardBar::onEnable() {
  // The mark is set after the pass check, so a bar enabled while the pass is off gets another
  // chance at its next enable.
  if (shownOnce_ || !TicketManager::passRuns()) return;
  shownOnce_ = true;
  // In a level the bar takes its number from the next free cell the map published.
  if (!isInMap) noOfTicketsReq = C::currentFreeReward.rewardsNo;
  setText(rewardbarText, std::to_string(noOfTicketsReq));
  fill();
}

// Bar n covers the tickets from (n - 1) * 100 to n * 100. With n = 3 and 250 tickets it starts at
// 200 and stands at 0.5; at 300 it counts as full and its mark is stored.
void RewardBar::fill() {
  const int t = TicketManager::balance();
  const int n = noOfTicketsReq;
  totalTickets = t;
  const int from = stored_math::subtract(stored_math::multiply(n, 100), 100);
  if (t >= from && !ticketBarFull)
    if (auto* picture = gameObject()->getComponent<Image>())
      picture->setFillAmount(float(stored_math::subtract(t, from)) / 100.0f);
  if (t < stored_math::multiply(n, 100)) return;
  if (GameObject* button = freeticketsBtn.get(); button && isInMap) {
    const RewardAssigner* cell =
        button->parent() ? button->parent()->getComponent<RewardAssigner>() : nullptr;
    if (cell && !cell->isClaimed()) button->setActive(true);
  }
  ticketBarFull = true;
  store().setInt(barKey(n), 1);
}

// ================================================================ ClaimRewardAnim

bool ClaimRewardAnim::flightOf(RewardType kind, bool inLevel, int& curve, int& point) {
  // curve indexes splines and point indexes beizier_EndPoint_Points, and the choice can differ
  // between map and level: candies take curve 0 to point 3 on the map, curve 1 to point 5 in a
  // level. For a kind with no path both stay untouched.
  switch (kind) {
    case RewardType::CupCake:
      curve = inLevel ? 1 : 0, point = inLevel ? 4 : 3;
      return true;
    case RewardType::Candies:
      curve = inLevel ? 1 : 0, point = inLevel ? 5 : 3;
      return true;
    case RewardType::Coins:
      curve = 1, point = 1;
      return true;
    case RewardType::Gems:
      curve = 1, point = 0;
      return true;
    case RewardType::life:
      curve = inLevel ? 0 : 1, point = inLevel ? 3 : 2;
      return true;
    default:
      if ((int(kind) >= 6 && int(kind) <= 10) || (int(kind) >= 16 && int(kind) <= 18)) {
        curve = 0, point = 3;
        return true;
      }
      return false;
  }
}

// invoke finds these steps by name, so the texts here and in the invoke calls must match.
void ClaimRewardAnim::awake() {
  registerMethod("popIn", [this] { popIn(); });
  registerMethod("closeDialog", [this] {
    // Undoes what the last flight left: Endpos made the item transparent and OnClickAnim switched
    // the panel's picture off.
    if (Image* item = claimItem.get()) item->setAlpha(1);
    show(claimPanel, false);
    stop(onHidePart);
    if (GameObject* panel = dialoguePanel.get())
      if (auto* picture = panel->getComponent<Image>()) picture->setEnabled(true);
    if (TicketManager* pass = manager.get()) pass->closeClaim();
  });
  registerMethod("resetFlight", [this] { resetFlight(); });
  registerMethod("streakNotice", [] { EventsManager::StreakAnimationCompleted(); });
  auto* walker = gameObject()->getComponent<platform::CurveWalker>();
  if (!walker) walker = gameObject()->addComponent<platform::CurveWalker>();
  walker->setEnabled(false);
  walker->addEndListener([this] { Endpos(); });
}

void ClaimRewardAnim::onEnable() {
  if (shownOnce_) return;
  shownOnce_ = true;
  // Taken at the first enable, before a flight has moved the object, because resetFlight returns
  // it here.
  startPos = gameObject()->position();
}

void ClaimRewardAnim::startAnim() {
  show(claimAnimbtn, true);
  if (Image* item = claimItem.get()) item->setNativeSize();
  if (GameObject* panel = dialoguePanel.get()) dialog_helpers::showWithContainer(panel);
  gameObject()->setActive(true);
  animDone = false;
  // closeClaim waits for an active object that has not landed, so a second flight must clear the
  // mark of the first.
  landed = false;
  if (giftAnim)
    popIn();
  else
    invoke("popIn", 0.4);
}

void ClaimRewardAnim::popIn() {
  show(claimPanel, true);
  play(backParticles);
  GameObject* self = gameObject();
  self->setLocalScale(0.0f);
  Ref<ClaimRewardAnim> me = this;
  auto& tw = engine().tweens();
  // Grows to 2.5 in 0.5 s and settles at 2.2 in 0.2 s; animDone turns true after that. With the
  // 0.4 s delay of an ordinary claim, a tap counts from about 1.1 s on.
  tw.scale(self, 2.5f, 0.5).onComplete([me] {
    ClaimRewardAnim* a = me.get();
    if (!a) return;
    play(a->channelDust);
    play(a->burstPart);
    if (auto* animator = a->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->setEnabled(true);
    a->engine().tweens().scale(a->gameObject(), 2.2f, 0.2).onComplete([me] {
      if (ClaimRewardAnim* b = me.get()) b->animDone = true;
    });
  });
}

void ClaimRewardAnim::OnClickAnim() {
  if (!gameObject()->activeInHierarchy() || !animDone) return;
  if (auto* animator = gameObject()->getComponent<platform::SpriteAnimator>())
    animator->setEnabled(false);
  if (GameObject* panel = dialoguePanel.get())
    if (auto* picture = panel->getComponent<Image>()) picture->setEnabled(false);
  stop(backParticles);
  stop(channelDust);
  stop(burstPart);
  animDone = false;
  show(claimAnimbtn, false);
  Ref<ClaimRewardAnim> me = this;
  engine().tweens().scale(gameObject(), 1.0f, 0.4).onComplete([me] {
    if (ClaimRewardAnim* a = me.get()) a->CallforMove();
  });
}

void ClaimRewardAnim::CallforMove() {
  TicketManager* pass = manager.get();
  if (pass && pass->isAnimCalledFromStreakChallengeEvent && EventsManager::isStreakAnimNotPlay) {
    // A streak gift can fly several rewards; clearing the flag lets the first of them order the
    // notice and keeps the others from repeating it.
    EventsManager::isStreakAnimNotPlay = false;
    invoke("streakNotice", 1.7);
  }
  int curve = 0, point = 0;
  if (!flightOf(reward, pass && pass->intable, curve, point)) {
    Endpos();
    return;
  }
  endpoint[size_t(curve)] = beizier_EndPoint_Points[size_t(point)];
  auto* walker = gameObject()->getComponent<platform::CurveWalker>();
  walker->setPath(splines[size_t(curve)].start, splines[size_t(curve)].control,
                  endpoint[size_t(curve)]);
  walker->setDuration(flightSeconds);
  walker->reset();
  walker->setEnabled(true);
  // Sent as the flight starts, not when it lands, and for coins as well as gems.
  if (reward == RewardType::Coins || reward == RewardType::Gems) EventsManager::GemsAnimCompleted();
}

void ClaimRewardAnim::Endpos() {
  // The mark comes first for a reason: closeDialog runs 0.6 s later and calls closeClaim while
  // this object is still active, so without the mark it would count as flying and keep the overlay
  // up. resetFlight follows at 1.0 s and switches the object off.
  landed = true;
  if (Image* item = claimItem.get()) item->setColor(platform::Color::white().withAlpha(0));
  play(onHidePart);
  invoke("closeDialog", 0.6);
  invoke("resetFlight", 1.0);
}

void ClaimRewardAnim::resetFlight() {
  if (auto* walker = gameObject()->getComponent<platform::CurveWalker>()) {
    walker->setEnabled(false);
    walker->setPosition(0);
    walker->reset();
  }
  gameObject()->setPosition(startPos);
  gameObject()->setActive(false);
  // On the map a gift paid by this claim opens its box now, 0.4 s after the overlay was asked to
  // close.
  if (TicketManager* pass = manager.get(); pass && !pass->intable) pass->openPaidGifts();
}

// ================================================================ TicketManager: scene life

int TicketManager::balance() {
  return store().getInt(C::No_Of_Tickets, 0);
}

int TicketManager::claimedGolden() {
  return store().getInt(C::no_Claim_Rewards, 0);
}

bool TicketManager::wantsFirstTip() const {
  return passRuns() && !intable && store().getInt(C::isSpriteDownloaded, 0) == 1 &&
         store().getInt(C::eventBtnClickTutorial, 0) == 0;
}

void TicketManager::awake() {
  instance = this;
  services::TicketManager::install(this, *this);
  GiftAnim::TicketPass::install(this, *this);
  registerMethod("firstTip", [this] {
    if (GameObject* panel = dialoguePanel.get()) {
      for (size_t i = 0; i < panel->childCount(); ++i) panel->child(i)->setActive(false);
      panel->setActive(false);
    }
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial("EventStatus");
  });
  registerMethod("giftOpening", [this] {
    show(dialoguePanel, true);
    if (GameObject* anim = giftBoxAnim.get()) {
      if (anim->parent()) anim->parent()->setActive(true);
      show(giftBox, true);
      anim->setActive(true);
      if (auto* clip = anim->getComponent<platform::SpriteAnimator>()) clip->play();
    }
  });
  registerMethod("giftItemsOut", [this] {
    show(giftBoxAnim, false);
    for (auto& a : claimAnim)
      if (ClaimRewardAnim* anim = a.get()) {
        anim->giftAnim = true;
        anim->startAnim();
      }
    show(giftDestroyParticles, false);
    hidePaidGiftPictures();
    if (isStreakChallengeOn) {
      isStreakChallengeOn = false;
      return;
    }
    for (size_t i = 0; i < claimAnim.size(); ++i)
      if (ClaimRewardAnim* anim = claimAnim[i].get()) {
        if (Image* item = anim->claimItem.get(); item && i < itemSpritesInGift.size())
          item->setSprite(itemSpritesInGift[i]);
        // The gift was paid when it was earned, so the kind here serves the flight alone:
        // ExtraCust sends the items along the boosters' path. Setting it after startAnim is in
        // time, as CallforMove reads it after the tap.
        anim->reward = RewardType::ExtraCust;
      }
  });
  // Without the event's pictures the pass cannot be drawn: it switches itself off.
  if (passRuns() && services::AddressableManager::get().isTicketBarSpriteMissing()) {
    C::isEventActivated = false;
    platform::log("Ticket pass: the event pictures are missing; the pass is off");
  }
  // The stored number differs once per new season; it is updated together with the reset, and in
  // awake, so start reads the emptied balance.
  if (store().getInt(kSeasonKey, 0) != C::resetEventData) {
    store().setInt(kSeasonKey, C::resetEventData);
    seasonReset();
  }
}

void TicketManager::seasonReset() {
  for (int k = 1; k <= 3; ++k) {
    store().setInt(giftKey(k), 0);
    store().setInt(giftShownKey(k), 0);
  }
  store().deleteKey(kFirstScrollKey);
  store().setInt(C::No_Of_Tickets, 0);
  // The free and golden cells are cleared in pairs, and the bar mark goes with the golden one;
  // without that, thingsDoneinMap would light golden buttons for tickets of the last season.
  for (size_t i = 0; i < freeRewards.size() && i < goldenRewards.size(); ++i) {
    if (RewardAssigner* free = freeRewards[i].get()) store().setInt(free->claimKey(), 0);
    if (RewardAssigner* golden = goldenRewards[i].get()) {
      store().setInt(golden->claimKey(), 0);
      store().setInt(barKey(golden->rewardsNo), 0);
    }
  }
  // "ClaimedRewarads" stays: a gift already passed is not paid again in the new season.
}

void TicketManager::start() {
  no_of_tickets = balance();
  if (intable)
    startLevel();
  else
    startMap();
}

void TicketManager::startMap() {
  if (passRuns()) {
    for (size_t i = 0; i < rewardbar.size(); ++i) {
      // The bars come first: filling them stores the marks by which thingsDoneinMap, at the end,
      // lights the golden buttons.
      if (RewardBar* bar = rewardbar[i].get()) bar->fill();
      if (i < freeRewards.size())
        if (RewardAssigner* free = freeRewards[i].get()) free->thingsDoneInMap(no_of_tickets);
      if (i < goldenRewards.size())
        if (RewardAssigner* golden = goldenRewards[i].get()) golden->thingsDoneInMap(no_of_tickets);
    }
    hidePaidGiftPictures();
    CheckNotification();
  }
  show(ticketBtn, passRuns());
  if (passRuns()) {
    if (store().getInt(C::isSpriteDownloaded, 0) != 1)
      show(ticketBtn, false);
    else if (store().getInt(C::eventBtnClickTutorial, 0) == 0 && opensFirstTipItself)
      invoke("firstTip", 0.3);
  }
  thingsDoneinMap();
}

void TicketManager::startLevel() {
  if (!passRuns()) {
    show(ticketPanel_Intable, false);
    for (auto& t : ticket_Table_Dis)
      if (Image* picture = t.get()) picture->gameObject()->setActive(false);
    return;
  }
  ticketSprite = services::AddressableManager::get().mainTicketSprite();
  for (auto& t : ticket_Table_Dis)
    if (Image* picture = t.get()) {
      picture->setSprite(ticketSprite);
      picture->setNativeSize();
      picture->gameObject()->setActive(true);
    }
  show(ticketPanel_Intable, true);
  setText(totalTicketNo, std::to_string(no_of_tickets));
  _noTicketsCollected = 0;
  for (auto& f : freeRewards)
    if (RewardAssigner* cell = f.get()) cell->thingsdoneintable();
  for (auto& g : goldenRewards)
    if (RewardAssigner* cell = g.get()) cell->thingsdoneintable();
  // Needs the cells filled just above: it reads their rewardsNo and reward count.
  refreshLevelClaimButton();
  for (auto& d : eventWarningDialogues) show(d, true);
}

// ================================================================ called by the other screens

void TicketManager::thingsDoneinMap() {
  if (!passRuns()) return;
  for (auto& g : goldenRewards)
    if (RewardAssigner* cell = g.get())
      if (store().getInt(barKey(cell->rewardsNo), 0) == 1 && !cell->isClaimed())
        show(cell->claimBtn, true);
  // Also pays a gift whose last golden claim was made in a level, where Claim leaves the bar
  // alone.
  FillGiftBar();
  setText(noOfTickets, std::to_string(balance()));
}

void TicketManager::PlayDesTicketParticle() {
  play(ticketDesParticles);
}

void TicketManager::DisplayCollectedtickets() {
  if (!passRuns()) return;
  for (auto& t : no_Tickets_Collected) setText(t, "-" + std::to_string(_noTicketsCollected));
  for (auto& t : warningLossTxt) setText(t, std::string(kLossWarning));
}

void TicketManager::addTickets() {
  if (!passRuns()) return;
  addToStored(C::No_Of_Tickets, 1);
  if (intable) setText(totalTicketNo, std::to_string(balance()));
  // Tickets go into the stored balance as they are collected; this count remembers how many came
  // from the present level, so a loss can take exactly those back.
  ++_noTicketsCollected;
  if (intable) refreshLevelClaimButton();
}

void TicketManager::MinusCollectedTicketsFromTotal() {
  if (!passRuns()) return;
  addToStored(C::No_Of_Tickets, -_noTicketsCollected);
  _noTicketsCollected = 0;
}

void TicketManager::refreshLevelClaimButton() {
  // A level's cell is the one the map saw as next to reach: it becomes claimable here once the
  // level's tickets reach it.
  for (auto& g : goldenRewards)
    if (RewardAssigner* cell = g.get())
      show(cell->claimBtn, cell->rewardCount() > 0 && !cell->isClaimed() &&
                               balance() >= cell->rewardsNo * kTicketsPerCell);
}

// ================================================================ claims and gifts

void TicketManager::hideForClaim() {
  // closeClaim reverses these four switches in a level. On the map it does not bring the ticket
  // dialog back.
  if (intable) {
    show(level_CompleteDialogue, false);
    show(uiTarget, true);
    show(shopIcon, true);
    show(confetti, false);
  } else if (GameObject* panel = ticketPanelInMap.get()) {
    dialog_helpers::hideWithContainer(panel);
  }
}

ClaimRewardAnim* TicketManager::claimAnimFor(size_t i, size_t count) const {
  // A lone reward has its own animation object. For several, reward i takes object i, and one past
  // the list gets nullptr, which Claim reads as paid without a flight.
  if (count == 1) return claimAnimSingle.get();
  return i < claimAnim.size() ? claimAnim[i].get() : nullptr;
}

bool TicketManager::anyRewardStillToLand() const {
  auto waiting = [](const Ref<ClaimRewardAnim>& a) {
    const ClaimRewardAnim* anim = a.get();
    // A parked object is inactive, so an animation that was not used for this claim does not hold
    // the overlay.
    return anim && anim->gameObject()->activeSelf() && !anim->landed;
  };
  return std::any_of(claimAnim.begin(), claimAnim.end(), waiting) || waiting(claimAnimSingle);
}

void TicketManager::closeClaim() {
  // The overlay holds every shown reward: it stays until the last one has landed.
  if (anyRewardStillToLand()) return;
  // It goes in both faces: left up in a level it would cover the buttons of the level-complete
  // dialog that comes back.
  show(dialoguePanel, false);
  if (intable) {
    show(uiTarget, false);
    show(shopIcon, false);
    show(confetti, true);
    show(level_CompleteDialogue, true);
  } else {
    CheckNotification();
  }
}

void TicketManager::AssigningValueToReward(int amount, RewardType kind) {
  reward_credit::ticketPass(amount, kind);
}

void TicketManager::FillGiftBar() {
  const int c = claimedGolden();
  if (Image* bar = giftbar.get()) bar->setFillAmount(float(c) / 100.0f);
  for (int k = 1; k <= 3; ++k)
    if (c == kGiftClaims[size_t(k - 1)] && store().getInt(giftKey(k), 0) == 0) {
      giftNo = k - 1;
      // Marked before paying: this runs at the map's start and after golden claims there, can meet
      // the same count again, and the mark keeps the gift to one payment.
      store().setInt(giftKey(k), 1);
      RewardGiftRandom();
    }
}

void TicketManager::RewardGiftRandom() {
  platform::Random& r = platform::random();
  addToStored(C::numberOfExtraVailableCustomers, r.range(1, 4));
  addToStored(C::numberOfExtraVailableTime, r.range(1, 4));
  addToStored(C::numberOfSecondChance, r.range(1, 4));
  const int minutes = r.range(1, 7) * 10;
  if (EnergyHandler* energy = EnergyHandler::instance.get())
    energy->SetEnergyInMinutes(minutes);
  else
    addToStored(EnergyHandler::kPendingLifeKey, minutes);
}

void TicketManager::hidePaidGiftPictures() {
  for (int k = 1; k <= 3; ++k)
    if (store().getInt(giftKey(k), 0) == 1) show(giftImagesOnBar[size_t(k - 1)], false);
}

// Looks through the free cells the balance has reached. The first unclaimed one lights the icon
// and ends the search; with all reached ones claimed it goes dark, and with none reached it stays
// as it was.
void TicketManager::CheckNotification() {
  const int reached = balance() / kTicketsPerCell;
  for (auto& f : freeRewards) {
    const RewardAssigner* cell = f.get();
    if (!cell || reached < cell->rewardsNo) continue;
    if (!cell->isClaimed()) {
      show(noficationIcon, true);
      C::isShowTicketsClaimable = true;
      return;
    }
    show(noficationIcon, false);
    C::isShowTicketsClaimable = false;
  }
}

// Shows gifts that are paid but whose box has not been opened; the second mark keeps resetFlight,
// which calls this after map flights, from opening the same box again.
void TicketManager::openPaidGifts() {
  for (int k = 1; k <= 3; ++k)
    if (store().getInt(giftKey(k), 0) == 1 && store().getInt(giftShownKey(k), 0) == 0) {
      store().setInt(giftShownKey(k), 1);
      GiftBoxAnim(false);
    }
}

void TicketManager::GiftBoxAnim(bool fromStreakChallenge) {
  isAnimCalledFromStreakChallengeEvent = fromStreakChallenge;
  invoke("giftOpening", 0.5);
}

void TicketManager::GiftDestroyParticles() {
  show(giftDestroyParticles, true);
  invoke("giftItemsOut", 0.8);
}

void TicketManager::RewardGiftStreakChallenge(const std::array<int, 3>& amounts,
                                              const std::array<RewardType, 3>& kinds) {
  for (size_t i = 0; i < 3; ++i) AssigningValueToReward(amounts[i], kinds[i]);
}

// ================================================================ the map dialog

float TicketManager::scrollTarget(int balance) {
  // Integer division truncates toward zero: below 300 tickets the list stays at the top.
  const int k = stored_math::subtract(balance, 300) / 100;
  // The list gains 0.01 per 100 tickets past 300: 1250 tickets give 950 / 100 = 9 and so 0.09. The
  // clamp holds the ends at 0 and 1.
  return std::clamp(float(k) / 100.0f, 0.0f, 1.0f);
}

void TicketManager::PopUpTicketsDialogue() {
  if (!passRuns()) return;
  if (UI* ui = UI::instance.get())
    ui->showDialogue(ticketPanelInMap);
  else
    dialog_helpers::showWithContainer(ticketPanelInMap.get());
  // Reopening the dialog during a scroll would leave two coroutines setting the same bar.
  if (routine) stopCoroutine(routine);
  routine = startCoroutine(SetTicketScrollBarValue());
}

platform::Routine TicketManager::SetTicketScrollBarValue() {
  platform::Scrollbar* bar = ticketScrollBar.get();
  // The first opening runs the whole list in steps of 0.02 every 0.05 s, about 2.5 s. Its mark is
  // stored at the end, so a run broken off is played again next time.
  if (store().getInt(kFirstScrollKey, 0) == 0) {
    platform::log("ticketScrollCompleteFirstTime Called");
    float value = 0;
    while (value <= 1) {
      if (bar) bar->setValue(value);
      value += 0.02f;
      co_await platform::waitForSeconds(0.05);
    }
    if (bar) bar->setValue(1);
    store().setInt(kFirstScrollKey, 1);
    co_return;
  }
  platform::log("Not so else ticketScrollCompleteFirstTime Called");
  const float target = scrollTarget(no_of_tickets);
  float value = 0;
  if (bar) bar->setValue(0);
  co_await platform::waitForSeconds(1);
  while (value < target && value < 1) {
    // One full length a second of engine time; min stops it on the target instead of past it.
    value = std::min(target, value + float(engine().deltaTime()));
    if (bar) bar->setValue(value);
    co_await platform::nextFrame();
  }
}

void TicketManager::ClaimBtntutorial() {
  if (store().getInt(C::eventBtnClickTutorial, 0) == 1)
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  platform::log("No_Of Tickets " + std::to_string(no_of_tickets));
  if (no_of_tickets >= kTicketsPerCell && store().getInt(C::eventClaimBtnTutorial, 0) == 0)
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial("EventClaimBtn");
}

void TicketManager::PopUpDialogue(GameObject& tapped) {
  GameObject* box = popup.get();
  if (!box) return;
  box->setPosition(tapped.position() + platform::Vec3{0, 1, 0});
  if (tapped.name() == "Gift") {
    show(itemsPopup, true);
    show(textPopup, false);
  }
  box->setActive(true);
}

void TicketManager::PopupClose() {
  show(popup, false);
}
