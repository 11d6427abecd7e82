/*
 * Pays a chain of video rewards whose progress lives in two stored values, the step and the
 * window's start. Showing the panel checks the window and repeats that check until the panel
 * closes. A paid video runs through AssignGift(), which stores the gems, moves the step on and
 * closes the panel. An ended window and a finished chain share one reset.
 */
#include "progression/multiple_rewarded_handler.h"

#include <cmath>
#include <exception>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/ui_base.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

namespace {
// set() on an AddingInt adds to the stored gems instead of replacing them, so callers pass only
// the amount gained.
constexpr AddingInt kGems{GameConstants::totalGems};
constexpr const char* kRefresh = "HandleTimerForRewarded";
}  // namespace

void MultipleRewardedHandler::awake() {
  registerMethod(kRefresh, [this] { HandleTimerForRewarded(); });
}

int MultipleRewardedHandler::giftNumber() const {
  return platform::prefs().getInt(kStepKey, 1);
}

void MultipleRewardedHandler::giftNumber(int step) {
  platform::prefs().setInt(kStepKey, step);
}

int MultipleRewardedHandler::amountOf(int step) const {
  if (step < 1 || size_t(step) > Free_gems_string.size()) return 0;
  // Each step owns one character, so an amount is at most 9. With "23456", step 3 reads index 2,
  // the digit 4, and pays 4 gems.
  const char digit = Free_gems_string[size_t(step - 1)];
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

void MultipleRewardedHandler::setText(platform::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void MultipleRewardedHandler::setBar() {
  // The bar counts the steps already paid: step 1 gives 0, step 3 gives 0.5 and step 5 gives 1.
  if (platform::Image* bar = fillingBar.get()) bar->setFillAmount(float(giftNumber() - 1) * 0.25f);
}

void MultipleRewardedHandler::start() {
  setBar();
  if (freeGemRewardText.empty()) return;
  for (int i = 0; i < kSteps && size_t(i) < freeGemRewardText.size(); ++i)
    setText(freeGemRewardText[size_t(i)].get(), std::to_string(amountOf(i + 1)));
  if (freeGemRewardText.size() > 2) {
    // The step-3 cell shows the step-2 cell's icon.
    auto icon = [&](size_t i) -> platform::Image* {
      platform::Text* text = freeGemRewardText[i].get();
      GameObject* cell = text ? text->gameObject()->parent() : nullptr;
      GameObject* first = cell && cell->childCount() > 0 ? cell->child(0) : nullptr;
      return first ? first->getComponent<platform::Image>() : nullptr;
    };
    if (platform::Image* from = icon(1))
      if (platform::Image* to = icon(2)) to->setSprite(from->sprite());
  }
  if (GameObject* button = watchVideoButton.get(); button && button->childCount() > 1) {
    button->child(0)->setActive(false);
    button->child(1)->setActive(true);
  }
  // A stored 0 lies before the first step and would pay nothing, since amountOf(0) is 0.
  if (giftNumber() == 0) giftNumber(1);
  setText(cliamtext.get(), "Claim " + std::to_string(amountOf(giftNumber())));
}

void MultipleRewardedHandler::ShowMultiRewardPanel() {
  try {
    const int paid = giftNumber() - 1;
    for (int i = 0; i < paid && size_t(i) < rewardHideImages.size(); ++i)
      if (GameObject* marker = rewardHideImages[size_t(i)].get()) marker->setActive(true);
    // Must follow the loop above: when the window has ended, the reset inside this check hides the
    // markers that the loop has just shown.
    HandleTimerForRewarded();
    invokeRepeating(kRefresh, kRefreshSeconds, kRefreshSeconds);
    refreshing_ = true;
    if (UI* screen = ui.get()) screen->showDialogue(multiRewardedVideoPanel);
  } catch (const std::exception& e) {
    platform::log(std::string("Multi Reward Handler : ") + e.what());
  }
}

void MultipleRewardedHandler::CloseMultiRewardPanel() {
  if (refreshing_) {
    cancelInvoke(kRefresh);
    refreshing_ = false;
  }
  if (UI* screen = ui.get()) screen->clickOnCrossOfDialogues(multiRewardedVideoPanel);
}

void MultipleRewardedHandler::AssignGift() {
  const int step = giftNumber();
  val_ = amountOf(step);
  // Stored now: a scene change or a quit while the gem flies must not lose the step.
  kGems.set(val_);
  flyGem();
  // The reset puts the stored step back to 1 before the advance below, so a finished chain ends up
  // on step 2.
  if (step >= kSteps) ResetRewardedPanel();
  // The step has not advanced yet, hence the + 1: after step 2 is paid this reads step 3 and shows
  // "Get 4".
  if (GameObject* button = watchVideoButton.get(); button && button->childCount() > 1)
    if (auto* label = button->child(1)->getComponent<platform::Text>())
      label->setText("Get " + std::to_string(amountOf(giftNumber() + 1)));
  giftNumber(giftNumber() + 1);
  setBar();
  setText(cliamtext.get(), "Claim " + std::to_string(amountOf(giftNumber())));
  CloseMultiRewardPanel();
}

void MultipleRewardedHandler::flyGem() {
  // The callback holds the screen by Ref and not this component, so the landing still works if
  // either is destroyed during the flight.
  Ref<UI> screen = ui;
  auto refresh = [screen] {
    if (UI* s = screen.get()) s->ShowGems();
  };
  GameObject* layer = FreeGemsAnim.get();
  GameObject* end = gemUiPos.get();
  if (!gemPrefab || !layer || !end) {
    refresh();
    return;
  }
  GameObject& gem = platform::engine().instantiate(gemPrefab, layer, layer->position());
  gem.setActive(true);
  Ref<GameObject> flying(&gem);
  platform::engine()
      .tweens()
      .move(&gem, end->position(), kGemFlightSeconds)
      .setDelay(kGemDelay)
      .setRealTime(true)
      .onComplete([flying, refresh] {
        refresh();
        if (GameObject* g = flying.get()) platform::engine().destroy(g);
      });
}

void MultipleRewardedHandler::HandleTimerForRewarded() {
  platform::PrefStore& store = platform::prefs();
  const platform::LocalDateTime now = platform::localClock().now();
  if (!store.hasKey(rewardedTimerString)) store.setString(rewardedTimerString, now.toRoundTrip());
  const auto started =
      platform::LocalDateTime::parseRoundTrip(store.getString(rewardedTimerString));
  const double span = started ? now.secondsSince(*started) : -1;
  // A clock moved back by any amount, an unreadable start or a window past 8 hours: start over.
  if (!started || span < 0 || span >= kWindowHours * 3600) {
    ResetRewardedPanel();
    return;
  }
  // span is below 28800 here, so hours is at most 7 and neither part goes negative. An hour and a
  // half in, span is 5400 and the text is 6h:29m.
  const int hours = int(span / 3600);
  const int minutes = int(std::fmod(span, 3600) / 60);
  setText(timerText.get(), std::to_string(7 - hours) + "h:" + std::to_string(59 - minutes) + "m");
}

void MultipleRewardedHandler::ResetRewardedPanel() {
  // The start is deleted first so that HandleTimerForRewarded() below stores a new one. Its span
  // is then about 0, which keeps the two methods from calling each other again.
  platform::prefs().deleteKey(rewardedTimerString);
  giftNumber(1);
  if (platform::Image* bar = fillingBar.get()) bar->setFillAmount(0);
  for (size_t i = 0; i + 1 < rewardHideImages.size(); ++i)
    if (GameObject* marker = rewardHideImages[i].get()) marker->setActive(false);
  HandleTimerForRewarded();
}
