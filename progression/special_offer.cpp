/*
 * Opens, closes and pays out the map's two-bundle pop-up. The map asks wantsToShowOffer, then
 * ShowOffer grows the panel over its backdrop; CloseOffer marks the run as done before its motion
 * starts and hands over to the level button when the motion ends. A bundle button goes through
 * buyBundle to grantBundle, which credits the stocks one after another and refreshes the coin and
 * gem bars after their balances have changed. An empty designer reference to the screen or the
 * energy handler falls back on that class's shared instance.
 */
#include "progression/special_offer.h"

#include <string>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/level_manager.h"
#include "kitchen/services.h"
#include "kitchen/ui_base.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "progression/energy_handler.h"

using platform::GameObject;
using platform::Ref;
using C = GameConstants;

namespace {

bool open(const Ref<GameObject>& o) {
  const GameObject* g = o.get();
  return g && g->activeInHierarchy();
}

constexpr std::string_view bundleName(SpecialOffer::Bundle b) {
  return b == SpecialOffer::Bundle::Golden ? "the golden bundle" : "the special bundle";
}

}  // namespace

// A panel directly under the scene root has no backdrop; the root is left out of the test because
// an active root would otherwise refuse the offer. An empty halloweenOffer refuses it too.
bool SpecialOffer::wantsToShowOffer() const {
  if (C::isPromoShown || platform::prefs().getInt(C::levelNumber, 0) <= kAfterLevel) return false;
  const GameObject* panel = halloweenOffer.get();
  if (!panel) return false;
  const GameObject* backdrop = panel->parent();
  if (backdrop && backdrop != &panel->engine().sceneRoot() && backdrop->activeSelf()) return false;
  return !open(dialougParent) && !open(tutorialObject);
}

void SpecialOffer::ShowOffer(Ref<GameObject> panel) {
  GameObject* p = panel.get();
  if (!p) return;
  if (GameObject* backdrop = p->parent(); backdrop && backdrop != &p->engine().sceneRoot())
    backdrop->setActive(true);
  p->setActive(true);
  p->setLocalScale(0.0f);
  auto& tweens = engine().tweens();
  tweens.kill(p);
  tweens.scale(p, 1.0f, 0.5).setEase(platform::Ease::OutBack).setRealTime(true);
}

void SpecialOffer::CloseOffer(Ref<GameObject> panel) {
  // Set before the motion, so wantsToShowOffer already refuses while the panel is still shrinking.
  GameConstants::isPromoShown = true;
  Ref<SpecialOffer> self(this);
  // This runs up to 0.7 s later, so it holds Refs and checks them again: with the offer gone
  // nothing happens, with just the panel gone the top bar and the level button still follow.
  auto then = [self, panel] {
    SpecialOffer* offer = self.get();
    if (!offer) return;
    if (GameObject* p = panel.get()) {
      p->setActive(false);
      if (GameObject* backdrop = p->parent(); backdrop && backdrop != &p->engine().sceneRoot())
        backdrop->setActive(false);
    }
    if (UI* screen = offer->ui ? offer->ui.get() : UI::instance.get())
      if (GameObject* hut = screen->uiHut.get()) hut->setActive(true);
    if (LevelManager* map = LevelManager::instance.get()) map->ClickOnLevelButton();
  };
  GameObject* p = panel.get();
  if (!p) {
    then();
    return;
  }
  auto& tweens = engine().tweens();
  tweens.kill(p);
  tweens.sequence()
      .append(tweens.scale(p, 1.2f, 0.2))
      .append(tweens.scale(p, 0.0f, 0.5))
      .appendCallback(then)
      .setRealTime(true);
}

void SpecialOffer::grantBundle(Bundle bundle) {
  const BundleContents& b = contents(bundle);
  // set on an AddingInt adds to the stored number, so a player with 4 boosters and a bundle of 3
  // ends with 7.
  AddingInt{C::numberOfCustomerBoosts}.set(b.noAngryBoosters);
  AddingInt{C::numberOfSecondChance}.set(b.secondChances);
  AddingInt{C::totalCandies}.set(b.candies);
  AddingInt{C::numberOfAutoServeCustomerBoosts}.set(b.autoServeBoosters);
  AddingInt{C::numberOfExtraVailableTime}.set(b.extraTime);
  AddingInt{C::numberOfExtraVailableCustomers}.set(b.extraCustomers);
  UI* screen = ui ? ui.get() : UI::instance.get();
  AddingInt{C::totalCoins}.set(b.coins);
  if (screen) screen->showCoins();
  services::SoundManager::get().coinsAddSound(1);
  AddingInt{C::totalGems}.set(b.gems);
  if (screen) {
    screen->showGems();
    screen->PlayGemParticle();
    screen->PlayCoinParticle();
  }
  if (EnergyHandler* energy = energyHander ? energyHander.get() : EnergyHandler::instance.get())
    energy->SetEnergyInMinutes(b.unlimitedEnergyMinutes);
  else
    platform::log("SpecialOffer: no energy handler; " + std::string(bundleName(bundle)) + "'s " +
                  std::to_string(b.unlimitedEnergyMinutes) + " unlimited minutes not granted");
}

void SpecialOffer::buyBundle(Bundle bundle) {
  services::SoundManager::get().buttonSound(1);
  if (!platform::device().debugBuild) {
    platform::log("SpecialOffer: purchases are not available; " + std::string(bundleName(bundle)) +
                  " not granted");
    return;
  }
  grantBundle(bundle);
}
