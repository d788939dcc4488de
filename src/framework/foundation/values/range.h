#pragma once

#include <string>

#include "engine/core/reflection.h"

namespace orvix {

// A pair of float bounds that designers fill in wherever an amount or a duration may vary. Nothing keeps min at
// most max; Validate restores it on request.
struct Range {
  static void Reflect(engine::TypeInfo<Range>& type);
  static Range By(float min, float max) { return {min, max}; }

  float Length() const { return max - min; }
  // Uniform from the game's random source, both bounds included.
  float Random() const;
  // A uniform draw rounded half to even; equal bounds draw nothing, so the game's sequence stays where it was.
  // Inner whole values come about twice as often as whole bounds.
  int RandomInt() const;
  bool InRange(float value) const { return min <= value && value <= max; }
  void Validate();
  // The length of the overlap with the other range; 0 when they do not meet.
  float IntersectValue(Range range) const;
  float Lerp(float t) const;
  float InverLerp(float value) const;
  // "(1, 2.5)"
  std::string ToString() const;

  bool operator==(const Range&) const = default;

  float min = 0;
  float max = 0;
};

// A width and a height.
struct Size {
  static void Reflect(engine::TypeInfo<Size>& type);

  Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;

  float width = 0;
  float height = 0;
};

// The text a float has by default: the shortest that reads back exactly, without the locale.
std::string FloatText(float value);

void RegisterValueTypes();

}  // namespace orvix
