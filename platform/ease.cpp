/*
 * Turns a progress value from 0 to 1 into an eased one for a chosen curve. The public entry point
 * settles the two ends itself and passes only values strictly between them to evaluate, which
 * computes in double and picks a closed formula or one of the small helpers above it. In curves
 * mirror Out curves, and InOut curves join two half-size pieces at t = 0.5. Nothing is stored
 * between calls, so the result depends on the arguments alone.
 */
#include "platform/ease.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;

double powIn(double t, int p) {
  return std::pow(t, p);
}
double powOut(double t, int p) {
  return 1 - std::pow(1 - t, p);
}
double powInOut(double t, int p) {
  return t < 0.5 ? std::pow(2.0, p - 1) * std::pow(t, p) : 1 - std::pow(2 - 2 * t, p) / 2;
}

double bounceOut(double t) {
  // Four falling arcs, each lower than the one before, the last landing on 1.
  constexpr double k = 7.5625, d = 2.75;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return k * t * t + 0.984375;
}

// A triangle wave over kFlashHalfWaves legs: 0 -> 1 -> 0 -> ... -> 1.
double flashWave(double t) {
  const double s = t * kFlashHalfWaves;
  const double leg = std::floor(s);
  const double u = s - leg;
  // Even legs rise and odd legs fall: s = 2.25 gives 0.25, s = 1.25 gives 0.75. The wave ends on 1
  // only if the number of legs is odd.
  return (int64_t(leg) % 2 == 0) ? u : 1 - u;
}
// The peaks grow with t while the low points stay at 0.
double flashIn(double t) {
  return t * flashWave(t);
}
// The peaks stay at 1 while the low points rise along t.
double flashOut(double t) {
  return 1 - (1 - t) * (1 - flashWave(t));
}

// Expects t strictly between 0 and 1, which also keeps the square roots of the Circ curves real.
double evaluate(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
      return powIn(t, 2);
    case Ease::OutQuad:
      return powOut(t, 2);
    case Ease::InOutQuad:
      return powInOut(t, 2);
    case Ease::InCubic:
      return powIn(t, 3);
    case Ease::OutCubic:
      return powOut(t, 3);
    case Ease::InOutCubic:
      return powInOut(t, 3);
    case Ease::InQuart:
      return powIn(t, 4);
    case Ease::OutQuart:
      return powOut(t, 4);
    case Ease::InOutQuart:
      return powInOut(t, 4);
    case Ease::InQuint:
      return powIn(t, 5);
    case Ease::OutQuint:
      return powOut(t, 5);
    case Ease::InOutQuint:
      return powInOut(t, 5);
    // The Expo formulas miss their ends slightly: this one tends to 2^-10, about 0.001, as t nears
    // 0, and ease supplies the exact 0.
    case Ease::InExpo:
      return std::pow(2.0, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, 10 - 20 * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Dips to about -0.1 near t = 0.42 before rising.
    case Ease::InBack: {
      const double s = kBackOvershoot;
      return (s + 1) * t * t * t - s * t * t;
    }
    case Ease::OutBack: {
      const double s = kBackOvershoot, u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // The larger factor makes up for halving each piece, so the overshoot stays near 0.1.
      const double s = kBackOvershoot * 1.525;
      if (t < 0.5) {
        const double u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
      }
      const double u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic: {
      const double w = 2 * kPi / 3;
      return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * w);
    }
    case Ease::OutElastic: {
      const double w = 2 * kPi / 3;
      return std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * w) + 1;
    }
    case Ease::InOutElastic: {
      const double w = 2 * kPi / 4.5;
      const double s = std::sin((20 * t - 11.125) * w);
      return t < 0.5 ? -std::pow(2.0, 20 * t - 10) * s / 2 : std::pow(2.0, 10 - 20 * t) * s / 2 + 1;
    }
    case Ease::InBounce:
      return 1 - bounceOut(1 - t);
    case Ease::OutBounce:
      return bounceOut(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case Ease::Flash:
      return flashWave(t);
    case Ease::InFlash:
      return flashIn(t);
    case Ease::OutFlash:
      return flashOut(t);
    case Ease::InOutFlash:
      return t < 0.5 ? flashIn(2 * t) / 2 : 0.5 + flashOut(2 * t - 1) / 2;
  }
  // Reached only by a value that is no enumerator; it is treated as linear.
  return t;
}

}  // namespace

// The negated test also sends NaN to 0. Results are not clamped: Back and Elastic curves leave the
// range 0 to 1 on the way.
float ease(Ease e, float t) {
  // The ends are exact for every curve, whatever rounding the formulas do near them.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return float(evaluate(e, t));
}

// The views point at string literals, so they stay valid for the whole run. A new curve needs a
// case both here and in evaluate.
std::string_view easeName(Ease e) {
  switch (e) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InQuint:
      return "InQuint";
    case Ease::OutQuint:
      return "OutQuint";
    case Ease::InOutQuint:
      return "InOutQuint";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
    case Ease::Flash:
      return "Flash";
    case Ease::InFlash:
      return "InFlash";
    case Ease::OutFlash:
      return "OutFlash";
    case Ease::InOutFlash:
      return "InOutFlash";
  }
  return "?";
}

}  // namespace platform
