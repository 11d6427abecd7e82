/*
 * Drives a button that pays for a watched video. At start the button removes itself when its
 * reward is empty or switched off. A tap passes it to the ads manager once the device is online
 * and a video is loaded. ClaimReward() then pays the first filled target in a fixed order and adds
 * the extras that do not depend on a target. The flying gem is display only: balances are changed
 * separately.
 */
#include "progression/reward_brill.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/game_complete.h"
#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "kitchen/ui_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/challenges.h"
#include "progression/energy_handler.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/general_reward_anim.h"
#include "progression/multiple_rewarded_handler.h"

using platform::GameObject;
using platform::Ref;

namespace {

constexpr AddingInt kGems{GameConstants::totalGems};
constexpr AddingInt kCoins{GameConstants::totalCoins};
constexpr StoredInt kSecondChances{GameConstants::numberOfSecondChance};
constexpr int kSecondChanceGemLimit = 90;  // above this, with a chance in stock, no video

// A stored amount below 0 would be a debit; it counts as none.
int freeCoinsAmount() {
  return std::max(0, services::Preferences::get().getFree_coins_amount());
}

// A target counts as set while its reference is filled and its object still exists.
template <class T>
T* target(const Ref<platform::Component>& ref) {
  // The cast gives null for an empty reference and also for a component of another type, so a
  // wrongly filled target falls through to the next branch of ClaimReward().
  return dynamic_cast<T*>(ref.get());
}

}  // namespace

void RewardBrill::start() {
  try {
    if (isCoinsReward && freeCoinsAmount() == 0) {
      platform::log("FreeCoin Amount is 0 To See Results.");
      platform::engine().destroy(gameObject());
      return;
    }
    if (multipleRewardedHandler && shop && gameObject()->childCount() > 2)
      gameObject()->child(2)->setActive(false);
    const services::Preferences& prefs = services::Preferences::get();
    // The two settings split the level's buttons between them: this one removes those that are not
    // for a second chance, the next one only those that are.
    if (prefs.getHideWarningRV() && uiManager && !scondeChanceboost) {
      platform::log("Hide GamePlay RV : True");
      platform::engine().destroy(gameObject());
      return;
    }
    if (prefs.getHide2ndChance() && scondeChanceboost) {
      platform::log("Hide 2nd Chance : True");
      platform::engine().destroy(gameObject());
    }
  } catch (const std::exception& e) {
    platform::log(e.what());
  }
}

void RewardBrill::onEnable() {
  try {
    // Checked at every enabling, because both stocks change during play. With one chance in stock,
    // 91 gems hide the button and 90 leave it.
    if (scondeChanceboost && kGems.get() > kSecondChanceGemLimit && kSecondChances.get() != 0)
      gameObject()->setActive(false);
  } catch (const std::exception& e) {
    platform::log(gameObject()->name() + ": " + e.what());
  }
}

void RewardBrill::Show_Mediation_Rewarded_Ad() {
  // Counted before the checks, so a tap that ends in a toast counts too.
  ++taps_;
  if (!platform::engine().isOnline()) {
    platform::engine().showToast(std::string(kNoInternetToast), kToastSeconds);
    return;
  }
  services::AdsManager& ads = services::AdsManager::get();
  const bool ready = ads.isRewardedAdREady();
  platform::log(std::string("is Ad Loaded : ") + (ready ? "True" : "False"));
  if (ready)
    ads.ShowRewardedVideo(this);
  else
    platform::engine().showToast(std::string(kSlowInternetToast), kToastSeconds);
}

void RewardBrill::ClaimReward() {
  platform::log("Claiming Reward ");
  UI* screen = UI::instance.get();
  // The order of this chain decides the reward when several targets are filled: a button with both
  // the gem chain and the shop set pays as the gem chain. Only one branch runs.
  if (GameComplete* result = gameComplete.get()) {
    result->rewardOnRewardedVideo();
    LogFirebaseEvent(RewardType::DoubleEarningRv);
  } else if (MultipleRewardedHandler* chain = multipleRewardedHandler.get()) {
    chain->AssignGift();
    LogFirebaseEvent(RewardType::MultiFreeRv);
  } else if (auto* theShop = target<services::Shop>(shop)) {
    if (screen && screen->isInTable) {
      // The level stays paused behind the shop until the shop closes.
      platform::engine().setTimeScale(0);
      theShop->rewardOnRewardedVideo();
      GemsRewardAnimation(gameObject(), gemUiPos.get());
      kGems.set(kShopExtraGems);
      // Needed besides the animation's own refresh, which runs at once when the gem cannot fly,
      // before these gems are stored.
      screen->ShowGems();
    } else {
      if (ChallengesManager* flyIn = ChallengesManager::instance.get()) {
        flyIn->isADReward = true;
        flyIn->SetReardAndClaim(kShopExtraGems);
      } else {
        kGems.set(kShopExtraGems);  // no fly-in on this screen: the same gems, without the icons
      }
      if (screen)
        if (GameObject* open = screen->lastDialogueOpened.get()) open->setActive(false);
      kGems.set(kShopExtraGems);
    }
    LogFirebaseEvent(RewardType::FreeGemsRv);
  } else if (EnergyHandler* energy = energyHandler.get()) {
    // The pop-up is optional; the energy handler is told of the reward with or without it.
    if (GeneralRewardAnim* popUp = rewardGeneralAnim.get())
      popUp->AnimateRewardImage(RewardType::LifeRv, 1, nullptr);
    energy->rewardOnRewardedVideo();
    LogFirebaseEvent(RewardType::LifeRv);
  } else if (auto* calendar = target<video_targets::DailyReward>(dailyRewardHandler)) {
    calendar->ClaimDoubleReward();
    LogFirebaseEvent(RewardType::DailyRv);
  } else if (FreeGemRewardHandler* offer = freegemsHandler.get()) {
    GemsRewardAnimation(gameObject(), gemUiPos.get());
    offer->GiveReward();
    LogFirebaseEvent(RewardType::FreeGemsRv);
  } else if (auto* boxes = target<video_targets::DiamondBoxes>(diamondBoxManager)) {
    boxes->ClaimDouble();
    LogFirebaseEvent(RewardType::DiamondBoxRv);
  } else if (UiMAnager* level = uiManager.get(); level && cutomerOrTimeReward) {
    // The level pointer declared in this condition stays in scope for the later branches, so the
    // second-chance test reuses it. If both flags are set, the warning reward wins.
    level->rewardWarningVideo();
    LogFirebaseEvent(RewardType::WarningRv);
  } else if (level && scondeChanceboost) {
    level->rewardSecondChanceVideo();
    LogFirebaseEvent(RewardType::SecondChanceRv);
  } else if (!dailyAchievementManager && !isCoinsReward) {
    // The card refresh and the coins below are extras, not targets: only a button with neither
    // pays nothing.
    platform::log("RewardBrill: a video reward with no target pays nothing");
  }

  using Daily = GameEconomy::DailyAchievmentProperties;
  // Counts every claim while the achievement is active, whichever branch above ran.
  if (Daily::IsAdvertisingExpertActive)
    Daily::AdvertingExpert.set(Daily::AdvertingExpert.get() + 1);
  if (auto* manager = target<video_targets::DailyAchievements>(dailyAchievementManager)) {
    if (auto* card = target<video_targets::AchievementCard>(achievment)) {
      card->RefreshAchievement();
      manager->UpdateActiveAchievement();
      LogFirebaseEvent(RewardType::RefreshAchievementRv);
    } else {
      platform::log("RewardBrill: no achievement card to refresh");
    }
  }
  if (isCoinsReward) {
    // Coins come on top of what a branch above paid. The amount is read again here, so a change
    // since start() counts.
    GemsRewardAnimation(gameObject(), gemUiPos.get());
    kCoins.set(freeCoinsAmount());
  }
}

void RewardBrill::GemsRewardAnimation(GameObject* startPos, GameObject* endPos) {
  // Looks the screen up when it runs, not when the gem starts, so a screen replaced meanwhile is
  // handled. It shows both balances because the coin reward uses this flight too.
  auto refresh = [] {
    if (UI* screen = UI::instance.get()) {
      screen->ShowCoins();
      screen->ShowGems();
    }
  };
  GameObject* layer = platform::engine().find("FreeGemsAnim");
  if (!gemPrefab || !layer || !endPos) {
    refresh();
    return;
  }
  GameObject& gem = platform::engine().instantiate(gemPrefab, layer, layer->position());
  gem.setActive(true);
  // Either object may be destroyed during the flight; a Ref then gives null where a raw pointer
  // would dangle.
  Ref<GameObject> flying(&gem);
  Ref<GameObject> from(startPos);
  // Real time matters here: the shop branch sets the time scale to 0, and a flight on game time
  // would never land.
  platform::engine()
      .tweens()
      .move(&gem, endPos->position(), kGemFlightSeconds)
      .setRealTime(true)
      .onComplete([flying, from, refresh] {
        if (GameObject* g = flying.get()) {
          if (GameObject* s = from.get()) g->setPosition(s->position());
          platform::engine().destroy(g);
        }
        refresh();
      });
}

void RewardBrill::LogFirebaseEvent(RewardType myRewardType) {
  const std::string name(rewardTypeName(myRewardType));
  platform::log("Claiming Reward of Type : " + name);
  services::Analytics::get().LogAd_rewarded_shownEvent(name);
}

void makeKitchenVideoButton(GameObject& button, const services::VideoButtonTargets& targets) {
  auto* brill = button.addComponent<RewardBrill>();
  brill->gameComplete = targets.gameComplete;
  brill->uiManager = targets.uiManager;
  brill->cutomerOrTimeReward = targets.warning;
  brill->scondeChanceboost = targets.secondChance;
  // A button that already has a picture keeps it.
  if (!button.getComponent<platform::Image>()) button.addComponent<platform::Image>("watchVideo");
  // The listener holds a Ref because the component can go away before a tap; the tap then does
  // nothing.
  Ref<RewardBrill> b = brill;
  button.addComponent<platform::Button>()->addListener([b] {
    if (RewardBrill* r = b.get()) r->Show_Mediation_Rewarded_Ad();
  });
}
