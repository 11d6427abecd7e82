/*
 * Drives the screens' decorations in two ways. Coroutines loop or wait on scaled time for the
 * lights, picture swaps, typed text and bubbles, while the pulse and the sleigh chain tweens, each
 * completion starting the next leg. State between steps sits in the component's fields. References
 * are looked up again after a wait, since the object behind them may have gone in the meantime.
 */
#include "shell/interface_effects.h"

#include "platform/ease.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"

using platform::GameObject;

namespace {

// Shows the bubble after a wait.
platform::Routine showAfter(platform::Ref<GameObject> bubble, double seconds) {
  // The bubble is looked up only after the wait, so one destroyed meanwhile is skipped.
  co_await platform::waitForSeconds(seconds);
  if (GameObject* b = bubble.get()) b->setActive(true);
}

}  // namespace

// ---------------------------------------------------------------- the pulse

void DotweenCustomAnimation::awake() {
  // Replaces whatever duration the component was given before it woke.
  Anim_Duration = kGrowSeconds;
  // Drawn once per object and reused at every activation, so several pulses on a screen run out of
  // step.
  _randomDelay = platform::random().range(0.f, kMaxRandomDelay);
  // The name must match the one onEnable passes to invoke.
  registerMethod("ScaleUp", [this] { ScaleUp(); });
}

void DotweenCustomAnimation::onEnable() {
  gameObject()->setLocalScale(Start_Scale);
  invoke("ScaleUp", _randomDelay);
}

void DotweenCustomAnimation::ScaleUp() {
  scaleThen(End_Scale, Anim_Duration, &DotweenCustomAnimation::ScaleDown);
}

void DotweenCustomAnimation::ScaleDown() {
  scaleThen(Start_Scale, delay, &DotweenCustomAnimation::ScaleUp);
}

// Runs one leg and calls the other method when it ends, so ScaleUp and ScaleDown keep each other
// going without a coroutine. With the default fields a round takes 0.35 + 0.75 = 1.1 s.
void DotweenCustomAnimation::scaleThen(float to, float seconds,
                                       void (DotweenCustomAnimation::*next)()) {
  platform::Ref<DotweenCustomAnimation> self = this;
  engine()
      .tweens()
      .scale(gameObject(), to, seconds)
      .setEase(platform::Ease::Linear)
      .onComplete([self, next] {
        if (DotweenCustomAnimation* s = self.get()) (s->*next)();
      });
}

// ---------------------------------------------------------------- the sleigh

void SantaSleighController::start() {
  registerMethod("startStep", [this] { startStep(); });
  startStep();
}

// Flips the sign of the x scale. A round trip calls it twice, so the figure faces its first way
// again before the next crossing.
void SantaSleighController::mirror() {
  const platform::Vec3 s = gameObject()->localScale();
  gameObject()->setLocalScale({-s.x, s.y, 0});
}

// One round trip, which schedules the next. With the default duration it lasts 8 s out, 15 s
// waiting, 8 s back and 10 s waiting, 41 s in all. Only x is changed, so the figure keeps its
// height; the first crossing leaves from wherever the object stands, later ones from startValue.
void SantaSleighController::startStep() {
  if (platform::SkeletonAnimation* figure = santa.get()) figure->setAnimation(curveAnim, true);
  platform::Vec3 to = gameObject()->position();
  to.x = endvalue;
  platform::Ref<SantaSleighController> self = this;
  engine().tweens().move(gameObject(), to, duration).onComplete([self] {
    SantaSleighController* s = self.get();
    if (!s) return;
    s->mirror();
    if (platform::SkeletonAnimation* figure = s->santa.get())
      figure->setAnimation(s->straight, true);
    platform::Vec3 back = s->gameObject()->position();
    back.x = s->startValue;
    s->engine()
        .tweens()
        .move(s->gameObject(), back, s->duration)
        .setDelay(kReturnWait)
        .onComplete([self] {
          SantaSleighController* t = self.get();
          if (!t) return;
          t->mirror();
          t->invoke("startStep", kNextCrossing);
        });
  });
}

// ---------------------------------------------------------------- the tree lights

void ChritmasLightAnimation::start() {
  startCoroutine(lights());
}

platform::Routine ChritmasLightAnimation::lights() {
  auto setAll = [](std::vector<platform::Ref<GameObject>>& set, bool on) {
    for (auto& light : set)
      if (GameObject* o = light.get()) o->setActive(on);
  };
  // The lights keep their initial state for the first second; from then on one set is lit while
  // the other is dark.
  while (true) {
    co_await platform::waitForSeconds(1);
    setAll(lightsTree1, true);
    setAll(lightTree2, false);
    co_await platform::waitForSeconds(1);
    setAll(lightsTree1, false);
    setAll(lightTree2, true);
  }
}

// ---------------------------------------------------------------- the flip-book

void AnimScript::start() {
  startCheck = true;
  startCoroutine(flipBook());
}

void AnimScript::startAnimtion() {
  startCoroutine(flipBook());
}

// While startCheck holds, the counter moves before the wait, so the first pass skips picture 0;
// later passes show a picture and then count. With three pictures the first pass shows 1, 2 and
// the later ones 0, 1, 2. At 0.1 s a step, a later pass takes 0.4 s, its closing pause included.
platform::Routine AnimScript::flipBook() {
  while (true) {
    if (startCheck) ++imagCounter;
    co_await platform::waitForSeconds(delaytimeBetweenImageSwaping);
    if (imagCounter < int(animImages.size())) {
      if (auto* image = gameObject()->getComponent<platform::Image>())
        image->setSprite(animImages[size_t(imagCounter)]);
      if (!startCheck) ++imagCounter;
    } else {
      // The pass ends with one step that shows nothing new.
      startCheck = false;
      imagCounter = 0;
    }
  }
}

// ---------------------------------------------------------------- the blink

void BlinkAnim::show(size_t i) {
  // An index past the end is ignored, so with a single sprite the picture never changes.
  if (auto* image = gameObject()->getComponent<platform::Image>(); image && i < images.size())
    image->setSprite(images[i]);
}

// Started here and not in start, because hiding the object ends the sequence and each activation
// needs a new one.
void BlinkAnim::onEnable() {
  show(0);
  startCoroutine(blinking());
}

platform::Routine BlinkAnim::blinking() {
  while (true) {
    co_await platform::waitForSeconds(timetoBlink);
    if (blink) {
      blink = false;
      show(0);
    } else {
      blink = true;
      show(1);
    }
  }
}

// ---------------------------------------------------------------- the typewriter

namespace Others {

void UiTextTypeWriter::awake() {
  _txt = gameObject()->getComponent<platform::Text>();
  _story = firstString;
  // PlayText appends to whatever the label shows, so the label has to be empty first.
  if (platform::Text* t = _txt.get()) t->setText("");
  if (secondText) _str = secondString;
  startCoroutine(PlayText());
}

platform::Routine UiTextTypeWriter::PlayText() {
  for (char c : _story) {
    if (platform::Text* t = _txt.get()) t->setText(t->text() + c);
    co_await platform::waitForSeconds(textPlayDelay);
  }
  // The last character has its own delay too, so with the defaults the second text begins 3.05 s
  // after the first is complete.
  if (!secondText) co_return;
  co_await platform::waitForSeconds(kBetweenStrings);
  if (platform::Text* t = _txt.get()) t->setText("");
  for (char c : _str) {
    if (platform::Text* t = _txt.get()) t->setText(t->text() + c);
    co_await platform::waitForSeconds(textPlayDelay);
  }
}

}  // namespace Others

// ---------------------------------------------------------------- the rest

void BgHandler::MoveBg() {
  platform::Scrollbar* road = roadBgScrollerBar.get();
  platform::Scrollbar* middle = middleBgScrollerBar.get();
  if (!road || !middle) return;
  // The middle bar is set first because the back bar is computed from it: a road value of 0.5
  // gives 0.35 and then 0.28.
  middle->setValue(road->value() * 0.7f);
  if (platform::Scrollbar* back = backScrollerBar.get()) back->setValue(middle->value() * 0.8f);
}

void bubbleAniDelay::start() {
  startCoroutine(showAfter(bubbleBundle, delaytime));
}

void bubbleAniDelayy::onEnable() {
  startCoroutine(showAfter(bubbleBundle, delaytime));
}

// Hides the bubble again, so the next activation also begins without it and waits the full delay.
void bubbleAniDelayy::onDisable() {
  if (GameObject* b = bubbleBundle.get()) b->setActive(false);
}

void parbMove::start() {
  gameObject()->setPosition(startpos);
}

void PeltoClickToIgnoreTransparentPartOfImage::start() {
  if (platform::Image* image = img.get()) image->setAlphaHitThreshold(kMinimumAlpha);
}

void PeltoClickToIgnoreTransparentPartOfImage::onTap() {
  platform::log(gameObject()->name());
}
