/*
 * Gives float, glm vectors and Color the same small set of overloads, so that one value tween
 * template can move them all. Mix is built on the others, and Color does its arithmetic as a
 * four-component vector, so alpha takes part in sums and in Magnitude like the other channels. A
 * new type needs its own overloads of these names.
 */
#pragma once

#include <glm/glm.hpp>

#include <cmath>

#include "engine/core/color.h"

// The arithmetic value tweens need, for every type they move.
namespace engine::tween_math {

inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Times(float a, float s) { return a * s; }
inline float Magnitude(float a) { return std::abs(a); }
inline float Snap(float a) { return std::round(a); }

template <int N>
glm::vec<N, float> Add(glm::vec<N, float> a, glm::vec<N, float> b) {
  return a + b;
}
template <int N>
glm::vec<N, float> Sub(glm::vec<N, float> a, glm::vec<N, float> b) {
  return a - b;
}
template <int N>
glm::vec<N, float> Times(glm::vec<N, float> a, float s) {
  return a * s;
}
template <int N>
float Magnitude(glm::vec<N, float> a) {
  return glm::length(a);
}
template <int N>
glm::vec<N, float> Snap(glm::vec<N, float> a) {
  return glm::round(a);
}

inline glm::vec4 ToVec(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color ToColor(glm::vec4 v) { return {v.r, v.g, v.b, v.a}; }
inline Color Add(Color a, Color b) { return ToColor(ToVec(a) + ToVec(b)); }
inline Color Sub(Color a, Color b) { return ToColor(ToVec(a) - ToVec(b)); }
inline Color Times(Color a, float s) { return ToColor(ToVec(a) * s); }
inline float Magnitude(Color a) { return glm::length(ToVec(a)); }
// Channels are fractions; whole units of them would be only 0 or 1.
inline Color Snap(Color a) { return a; }

// t is not clamped, so eases that overshoot carry past the end: from 10 to 20 at 1.2 gives 22.
template <typename T>
T Mix(T a, T b, float t) {
  return Add(a, Times(Sub(b, a), t));
}

}  // namespace engine::tween_math
