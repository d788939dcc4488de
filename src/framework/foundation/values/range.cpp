/*
 * Draws, measures and interpolates within a pair of float bounds, writes floats as text, and
 * registers Range and Size by name with the engine. Draws use the engine's shared generator, so
 * each one advances its sequence.
 */
#include "framework/foundation/values/range.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/random.h"

namespace orvix {

void Range::Reflect(engine::TypeInfo<Range>& type) { type.Field("min", &Range::min).Field("max", &Range::max); }

float Range::Random() const { return engine::random::Range(min, max); }

int Range::RandomInt() const {
  float v = min;
  if (min != max) v = Random();
  return engine::SaturatingCast<int>(std::nearbyint(static_cast<double>(v)));
}

void Range::Validate() {
  if (min > max) std::swap(min, max);
}

float Range::IntersectValue(Range range) const {
  const float a = min, b = max, c = range.min, d = range.max;
  // Takes from b - c whatever sticks out past either end. For 0..10 and 2..4 that is 8 - 6 - 0 =
  // 2. Both ranges need min <= max.
  return std::max(0.f, (b - c) - std::max(0.f, b - d) - std::max(0.f, a - c));
}

float Range::Lerp(float t) const { return min + std::clamp(t, 0.f, 1.f) * (max - min); }

float Range::InverLerp(float value) const {
  // Equal bounds would divide by zero. Reversed ones still work: from 10 to 0, the value 5 gives
  // -5 / -10 = 0.5.
  if (min == max) return 0;
  return std::clamp((value - min) / (max - min), 0.f, 1.f);
}

std::string Range::ToString() const { return "(" + FloatText(min) + ", " + FloatText(max) + ")"; }

void Size::Reflect(engine::TypeInfo<Size>& type) { type.Field("width", &Size::width).Field("height", &Size::height); }

std::string FloatText(float value) {
  char text[64];
  // Plain digits for everyday magnitudes, exponents only for the very large and the very small.
  const float magnitude = std::fabs(value);
  // So 2.5 reads "2.5" and 10000000 reads "1e+07". NaN fails each test and takes the second form.
  const bool plain = magnitude == 0 || (magnitude >= 1e-5f && magnitude < 1e7f);
  auto result = plain ? std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed)
                      : std::to_chars(text, text + sizeof(text), value);
  return std::string(text, result.ptr);
}

void RegisterValueTypes() {
  engine::types::Register<Range>("Range");
  engine::types::Register<Size>("Size");
}

}  // namespace orvix
