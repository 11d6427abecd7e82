#pragma once
// Easing curves for tweens: each maps the linear progress t in [0, 1] to the eased progress.
// Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1; some (back, elastic) leave [0, 1]
// on the way, and the flash curves swing back and forth before they settle on 1.
#include <string_view>

namespace platform {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // Flashes: the value blinks between the start and the end a few times (kFlashHalfWaves legs)
  // and ends on the end value. Flash keeps full swings; InFlash's swings grow; OutFlash's
  // shrink onto the end value; InOutFlash grows over the first half and settles over the second.
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

// The number of straight legs of a flash (odd, so that the last leg ends on the end value).
inline constexpr int kFlashHalfWaves = 3;

// Eased progress for linear progress t; t is clamped to [0, 1].
float ease(Ease e, float t);

// "OutQuad" etc.; for logs and test names.
std::string_view easeName(Ease e);

}  // namespace platform
