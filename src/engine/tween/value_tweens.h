#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

template <typename T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4> || std::is_same_v<T, Color>;

namespace tween {

// Any value read through a getter and written through a setter, from its value at the start to end. This is how
// another module adds tweens of its own properties, tied to the object that holds them:
//   tween::To<glm::vec2>(rect, [rect] { return rect->AnchoredPosition(); },
//                        [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }, to, seconds);
// The getter and setter are only called while the target lives.
template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
         float seconds);
template <TweenableValue T>
Tween To(const Object& target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds);

// A number handed to a callback on every update.
Tween Float(std::function<void(float)> set, float from, float to, float seconds);
// A whole number handed to a callback: each number on the way is handed over once, in order, so a counter that spawns
// one thing per number skips none. A value shows once it is reached (fractions are cut towards the start value).
Tween Int(std::function<void(int)> set, int from, int to, float seconds);
// Text typed over other text one code point at a time: after a share of the time, that share of the code points of
// `to`, followed by what remains of `from` beyond them, and at the end `to` alone. The setter hears only changes.
Tween Text(std::function<void(const std::string&)> set, std::string from, std::string to, float seconds);

// Calls once the seconds have passed; 0 calls at the next update, never inside this call. Its update callback runs on
// every update of the wait.
Tween DelayedCall(float seconds, std::function<void()> call);

}  // namespace tween
}  // namespace engine
