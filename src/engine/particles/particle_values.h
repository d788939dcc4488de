#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/field_codec.h"

namespace engine {

class RandomStream;

// A number that is either constant or drawn anew for each particle between two ends (both included).
// Content files write a constant as a number and a range as [low, high].
struct RandomFloat {
  float min = 0;
  float max = 0;

  RandomFloat() = default;
  RandomFloat(float constant) : min(constant), max(constant) {}  // so that code can write `startSize = 2`
  RandomFloat(float low, float high) : min(low), max(high) {}

  float Draw(RandomStream& random) const;
  bool operator==(const RandomFloat&) const = default;
};

// A colour that is either constant or drawn for each particle between two colours, one blend for all channels.
// Content files write "#rrggbbaa" or ["#...", "#..."].
struct RandomColor {
  Color min;
  Color max;

  RandomColor() = default;
  RandomColor(Color constant) : min(constant), max(constant) {}
  RandomColor(Color low, Color high) : min(low), max(high) {}

  Color Draw(RandomStream& random) const;
  bool operator==(const RandomColor&) const = default;
};

// Keys of a value over a particle's life, time from 0 (birth) to 1 (death); straight lines between keys.
struct FloatKey {
  static void Reflect(TypeInfo<FloatKey>& type);

  float time = 0;
  float value = 1;
};

struct ColorKey {
  static void Reflect(TypeInfo<ColorKey>& type);

  float time = 0;
  Color color;
};

// count particles at once, time seconds into each cycle of the system, repeated cycles times interval apart.
struct ParticleBurst {
  static void Reflect(TypeInfo<ParticleBurst>& type);

  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
};

// 1 without keys; the first or last key's value outside them.
float Evaluate(const std::vector<FloatKey>& keys, float time);
// White without keys.
Color Evaluate(const std::vector<ColorKey>& keys, float time);

Color Lerp(Color a, Color b, float t);

template <>
struct FieldCodec<RandomFloat> {
  static void Read(const Value& value, RandomFloat& out, LoadContext& context);
  static Value Write(const RandomFloat& in, SaveContext& context);
};

template <>
struct FieldCodec<RandomColor> {
  static void Read(const Value& value, RandomColor& out, LoadContext& context);
  static Value Write(const RandomColor& in, SaveContext& context);
};

}  // namespace engine
