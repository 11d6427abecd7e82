#include "kitchen/combo.h"

#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace {

void switchLight(const platform::Ref<platform::Image>& light, bool on) {
  if (auto* image = light.get()) image->gameObject()->setActive(on);
}

}  // namespace

void Combo::awake() {
  timeToIncrease = comboTimer;
}

int Combo::doComboOn(int coins) {
  auto& tweens = engine().tweens();
  // The window under way ends here; the chain goes on from this serve.
  tweens.kill(this);

  if (static_cast<size_t>(comboCounter) < comboCounterImages.size()) {
    switchLight(comboCounterImages[static_cast<size_t>(comboCounter)], true);
    ++comboCounter;
    timeToIncrease += 2;
  }

  comboCoins += coins * platform::random().range(0, comboCounter);

  services::SoundManager::get().comboActiveSound(0.3f);
  if (auto* circle = animateCircle.get()) circle->setFillAmount(1);
  // The countdown belongs to the combo itself, so the chain still ends on time in a scene whose
  // circle is missing.
  platform::Ref<platform::Image> circleRef = animateCircle;
  tweens
      .custom(
          this, timeToIncrease, [] {},
          [circleRef](float, float linear) {
            if (auto* circle = circleRef.get()) circle->setFillAmount(1 - linear);
          })
      .setEase(platform::Ease::Linear)
      .onComplete([this] {
        comboCounter = 0;
        timeToIncrease = comboTimer;
        for (const auto& light : comboCounterImages) switchLight(light, false);
      });

  return comboCounter >= 2 ? comboCounter - 1 : 0;
}
