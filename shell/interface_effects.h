#pragma once
// Small self-running decorations of the screens. Each starts itself when its object is made or
// becomes active and runs on scaled game time, so a pause (time scale 0) halts it. Timed sequences
// end when their object is hidden; the scale and move tweens go on (the engine's rule).
//
//   DotweenCustomAnimation  a pulse: Start_Scale, a random wait (0 to 0.7 s), then up to End_Scale
//                           in 0.35 s and back in `delay` s, for ever
//   SantaSleighController   a figure crossing to endvalue, mirrored, 15 s, back, mirrored, 10 s
//   ChritmasLightAnimation  two sets of lights taking turns every second
//   AnimScript              a flip-book: 1, 2, ..., (pause), 0, 1, 2, ..., (pause), ...
//   BlinkAnim               two sprites taking turns every timetoBlink s
//   Others::UiTextTypeWriter  a text written one character at a time, optionally a second after 3 s
//   BgHandler               parallax bars following the road bar (MoveBg)
//   bubbleAniDelay(y)       a speech bubble shown delaytime s after the object appears
//   parbMove                a start position
//   PeltoClickToIgnoreTransparentPartOfImage  an image that ignores taps on its clear pixels
#include <string>
#include <string_view>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/ui.h"

class DotweenCustomAnimation : public platform::Component {
 public:
  void awake() override;
  void onEnable() override;
  std::string_view typeName() const override { return "DotweenCustomAnimation"; }
  void ScaleUp();
  void ScaleDown();

  float Start_Scale = 0.5f;
  float End_Scale = 1;
  float Anim_Duration = 1;  // 0.35 once made
  float delay = 0.75f;      // the shrink's duration
  float _randomDelay = 0.2f;
  float randomDiffValue = 0.1f;  // kept with the component's values; nothing reads it

  static constexpr float kGrowSeconds = 0.35f;
  static constexpr float kMaxRandomDelay = 0.7f;

 private:
  void scaleThen(float to, float seconds, void (DotweenCustomAnimation::*next)());
};

class SantaSleighController : public platform::Component {
 public:
  void start() override;
  std::string_view typeName() const override { return "SantaSleighController"; }
  void startStep();

  platform::Ref<platform::SkeletonAnimation> santa;
  float startValue = -15;
  float endvalue = 15;
  float duration = 8;
  float delay = 15;  // the return waits kReturnWait whatever this holds
  std::string curveAnim = "curve";
  std::string straight = "Straight";

  static constexpr double kReturnWait = 15;
  static constexpr double kNextCrossing = 10;

 private:
  void mirror();
};

class ChritmasLightAnimation : public platform::Component {
 public:
  void start() override;
  std::string_view typeName() const override { return "ChritmasLightAnimation"; }
  std::vector<platform::Ref<platform::GameObject>> lightsTree1;
  std::vector<platform::Ref<platform::GameObject>> lightTree2;

 private:
  platform::Routine lights();
};

class AnimScript : public platform::Component {
 public:
  void start() override;
  // Starts another flip-book sequence beside the first.
  void startAnimtion();
  std::string_view typeName() const override { return "AnimScript"; }

  std::vector<std::string> animImages;
  int imagCounter = 0;
  float delaytimeBetweenImageSwaping = 0.1f;
  bool startCheck = false;

 private:
  platform::Routine flipBook();
};

class BlinkAnim : public platform::Component {
 public:
  void onEnable() override;
  std::string_view typeName() const override { return "BlinkAnim"; }

  float timetoBlink = 0.5f;
  std::vector<std::string> images;  // two sprites
  bool blink = false;

 private:
  platform::Routine blinking();
  void show(size_t i);
};

namespace Others {

class UiTextTypeWriter : public platform::Component {
 public:
  void awake() override;
  std::string_view typeName() const override { return "UiTextTypeWriter"; }

  platform::Ref<platform::Text> _txt;
  std::string _story, _str;
  bool secondText = false;
  float textPlayDelay = 0.05f;
  std::string firstString, secondString;

  static constexpr double kBetweenStrings = 3;

 private:
  platform::Routine PlayText();
};

}  // namespace Others

class BgHandler : public platform::Component {
 public:
  std::string_view typeName() const override { return "BgHandler"; }
  void MoveBg();
  platform::Ref<platform::Scrollbar> middleBgScrollerBar, roadBgScrollerBar, backScrollerBar;
};

class bubbleAniDelay : public platform::Component {
 public:
  void start() override;
  std::string_view typeName() const override { return "bubbleAniDelay"; }
  platform::Ref<platform::GameObject> bubbleBundle;
  float delaytime = 1;
};

class bubbleAniDelayy : public platform::Component {
 public:
  void onEnable() override;
  void onDisable() override;
  std::string_view typeName() const override { return "bubbleAniDelayy"; }
  platform::Ref<platform::GameObject> bubbleBundle;
  float delaytime = 1;
};

class parbMove : public platform::Component {
 public:
  void start() override;
  std::string_view typeName() const override { return "parbMove"; }
  platform::Vec3 endpos{};  // kept with the component's values; nothing reads it
  platform::Vec3 startpos{};
};

class PeltoClickToIgnoreTransparentPartOfImage : public platform::Component {
 public:
  void start() override;
  bool takesTaps() const override { return true; }
  void onTap() override;
  std::string_view typeName() const override { return "PeltoClickToIgnoreTransparentPartOfImage"; }
  platform::Ref<platform::Image> img;
  static constexpr float kMinimumAlpha = 0.3f;
};
