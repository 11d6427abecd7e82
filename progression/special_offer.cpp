#include "progression/special_offer.h"

#include "data/game_constants.h"
#include "kitchen/level_manager.h"
#include "kitchen/ui_base.h"
#include "platform/engine.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

void SpecialOffer::CloseOffer(Ref<GameObject> panel) {
  GameConstants::isPromoShown = true;
  Ref<SpecialOffer> self(this);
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
