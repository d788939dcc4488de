/*
 * Maps linear progress to eased progress. EvaluateEase settles the two ends and hands everything
 * between them to EvaluateFamily. There a family is normally written once as its in-form, and Out
 * and InOut derive the other forms by mirroring; bounce instead starts from its out-form.
 * RegisterEaseNames separately ties the enum values to their names.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/field_codec.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature. As n is d squared, the first reaches 1 at t = 1/d; the later
// ones are centred on 1.5/d, 2.25/d and 2.625/d, dip to 0.75, 0.9375 and 0.984375, and return to 1
// where they end, so the pieces join without a jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t, float period) {
  // The formula does not vanish at 0, where a factor of 2^-10 remains, so the ends are set by
  // hand.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  float p = period > 0 ? period : 0.3f;
  // A shift of a quarter period puts the sine at -1 when t reaches 1, so the negated result
  // arrives at 1 whatever the period.
  float s = p / 4;
  t -= 1;
  return -std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
}

// Mirrors an in-ease into its out and in-out forms.
template <typename In>
float Out(In in, float t) {
  // For quad at t = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - t);
}
template <typename In>
float InOut(In in, float t) {
  // Each half runs the in-ease at double speed and half height. Quad gives 0.125 at 0.25 and 0.875
  // at 0.75, and the halves meet at 0.5 because every in-ease here gives 1 at 1.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int power) {
  float result = 1;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}

float EvaluateFamily(Ease ease, float t, float overshoot, float period) {
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  auto quad = [](float x) { return x * x; };
  auto cubic = [](float x) { return Power(x, 3); };
  auto quart = [](float x) { return Power(x, 4); };
  auto quint = [](float x) { return Power(x, 5); };
  auto expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * (x - 1)); };
  // The max keeps rounding from handing sqrt a negative number, which would yield NaN.
  auto circ = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
  // Negative while x is below overshoot / (overshoot + 1), about 0.63 for the default, and 1 at x
  // = 1 for any overshoot.
  auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
  auto elastic = [period](float x) { return InElastic(x, period); };
  // InOut doubles the progress it passes in, so a period of 0.45 here covers 0.225 of the whole
  // tween.
  auto inOutElastic = [period](float x) { return InElastic(x, period > 0 ? period : 0.45f); };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return Out(sine, t);
    case Ease::InOutSine: return InOut(sine, t);
    case Ease::InQuad:
    case Ease::InFlash: return quad(t);
    case Ease::OutQuad:
    case Ease::OutFlash: return Out(quad, t);
    case Ease::InOutQuad:
    case Ease::InOutFlash: return InOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return Out(cubic, t);
    case Ease::InOutCubic: return InOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return Out(quart, t);
    case Ease::InOutQuart: return InOut(quart, t);
    case Ease::InQuint: return quint(t);
    case Ease::OutQuint: return Out(quint, t);
    case Ease::InOutQuint: return InOut(quint, t);
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return Out(expo, t);
    case Ease::InOutExpo: return InOut(expo, t);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return Out(circ, t);
    case Ease::InOutCirc: return InOut(circ, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return Out(back, t);
    case Ease::InOutBack: return InOut(back, t);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return Out(elastic, t);
    case Ease::InOutElastic: return InOut(inOutElastic, t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(bounce, t);
  }
  // Reached only by a value that matches no enumerator, which then behaves as Linear.
  return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  // The ends are exact for every family, so a finished tween sits precisely on its end value.
  if (t <= 0) return 0;
  // Together the two tests clamp t, but not the result: back and elastic eases still go below 0 or
  // above 1 in between.
  if (t >= 1) return 1;
  return EvaluateFamily(ease, t, overshoot, period);
}

void RegisterEaseNames() {
  // A new ease needs an entry here as well as a case in EvaluateFamily.
  RegisterEnum<Ease>({{"Linear", Ease::Linear},           {"InSine", Ease::InSine},
                      {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
                      {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
                      {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
                      {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
                      {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
                      {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
                      {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
                      {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
                      {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
                      {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
                      {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
                      {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
                      {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
                      {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
                      {"InOutBounce", Ease::InOutBounce}, {"InFlash", Ease::InFlash},
                      {"OutFlash", Ease::OutFlash},       {"InOutFlash", Ease::InOutFlash}});
}

}  // namespace engine
