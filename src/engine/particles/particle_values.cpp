/*
 * Supplies the values a particle system works with: start values drawn from a random stream, and
 * key lists evaluated over a particle's life. Both Evaluate overloads handle the empty list
 * themselves and share EvaluateKeys for the search, differing only in how they blend. The codecs
 * accept a single constant or a pair of ends and write back the shorter form when the ends are
 * equal.
 */
#include "engine/particles/particle_values.h"

#include "engine/core/random.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

// Needs at least one key, with times in ascending order. For keys 1 at time 0 and 3 at time 0.5,
// time 0.25 gives a blend of 0.5 and so the value 2. Two keys sharing a time make a jump: that
// exact time yields the first, anything later starts from the second.
template <typename Key, typename Get>
auto EvaluateKeys(const std::vector<Key>& keys, float time, Get get) {
  if (time <= keys.front().time) return get(keys.front(), keys.front(), 0.f);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    if (time > next.time) continue;
    const Key& previous = keys[i - 1];
    float span = next.time - previous.time;
    return get(previous, next, span > 0 ? (time - previous.time) / span : 1.f);
  }
  return get(keys.back(), keys.back(), 0.f);
}

}  // namespace

// Equal ends take nothing from the stream, so turning a constant into a range shifts the values
// drawn after it for the same seed.
float RandomFloat::Draw(RandomStream& random) const { return min == max ? min : random.Range(min, max); }

Color RandomColor::Draw(RandomStream& random) const {
  // A single draw blends all four channels, so the result lies on the straight line between the
  // two colours.
  return min == max ? min : Lerp(min, max, random.Range(0.f, 1.f));
}

void ParticleBurst::Reflect(TypeInfo<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
}

void FloatKey::Reflect(TypeInfo<FloatKey>& type) {
  type.Field("time", &FloatKey::time).Field("value", &FloatKey::value);
}

void ColorKey::Reflect(TypeInfo<ColorKey>& type) {
  type.Field("time", &ColorKey::time).Field("color", &ColorKey::color);
}

float Evaluate(const std::vector<FloatKey>& keys, float time) {
  // 1 is neutral here, as the result multiplies the particle's start size.
  if (keys.empty()) return 1;
  return EvaluateKeys(keys, time,
                      [](const FloatKey& a, const FloatKey& b, float t) { return a.value + (b.value - a.value) * t; });
}

Color Evaluate(const std::vector<ColorKey>& keys, float time) {
  if (keys.empty()) return Color{};
  return EvaluateKeys(keys, time,
                      [](const ColorKey& a, const ColorKey& b, float t) { return Lerp(a.color, b.color, t); });
}

// t is not clamped, so values outside 0 to 1 run past the ends.
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void FieldCodec<RandomFloat>::Read(const Value& value, RandomFloat& out, LoadContext& context) {
  if (value.IsNumber()) {
    out = RandomFloat(static_cast<float>(value.AsFloat()));
    return;
  }
  glm::vec2 range;
  if (!value.IsArray() || value.Size() != 2) context.Fail("expected a number or [low, high]");
  FieldCodec<glm::vec2>::Read(value, range, context);
  out = RandomFloat(range.x, range.y);
}

Value FieldCodec<RandomFloat>::Write(const RandomFloat& in, SaveContext& context) {
  // Written as a plain number, which Read turns back into two equal ends.
  if (in.min == in.max) return Value(in.min);
  return FieldCodec<glm::vec2>::Write({in.min, in.max}, context);
}

void FieldCodec<RandomColor>::Read(const Value& value, RandomColor& out, LoadContext& context) {
  if (value.IsString()) {
    Color constant;
    FieldCodec<Color>::Read(value, constant, context);
    out = RandomColor(constant);
    return;
  }
  if (!value.IsArray() || value.Size() != 2) context.Fail("expected a colour or [low, high]");
  std::vector<Color> ends;
  FieldCodec<std::vector<Color>>::Read(value, ends, context);
  out = RandomColor(ends[0], ends[1]);
}

Value FieldCodec<RandomColor>::Write(const RandomColor& in, SaveContext& context) {
  if (in.min == in.max) return FieldCodec<Color>::Write(in.min, context);
  return FieldCodec<std::vector<Color>>::Write({in.min, in.max}, context);
}

}  // namespace engine
