/*
 * Builds the tweens that work on plain values and callbacks instead of a known object property.
 * Each function wraps its arguments in a core of the fitting kind, and Start gives it a length and
 * hands it to the runner, which owns it from then on. What comes back is a handle, on which
 * further options can be set before the first update reads them.
 */
#include "engine/tween/value_tweens.h"

#include <memory>

#include "engine/tween/int_tween.h"
#include "engine/tween/text_tween.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

Tween Start(std::unique_ptr<TweenCore> core, float seconds) {
  // Negative lengths count as 0, which ends the tween on the first update after its delay.
  core->duration = std::max(seconds, 0.f);
  return Tweens::Get().Add(std::move(core));
}

}  // namespace

// The type_identity_t wrappers keep T from being deduced from the callbacks, so lambdas convert to
// std::function and T comes from end or is named by the caller.
template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
         float seconds) {
  return Start(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end), seconds);
}

template <TweenableValue T>
Tween To(const Object& target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
  // The target ties the tween to the object's life: GoTo looks the object up before it touches the
  // getter or setter, and kills the tween once it is gone.
  return To<T>(std::move(get), std::move(set), end, seconds).SetTarget(target);
}

// The header only declares the templates, so each type must be instantiated here in both forms. A
// type added to TweenableValue without these lines compiles but does not link.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2, float);
template Tween To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3, float);
template Tween To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween To<float>(const Object&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To<glm::vec2>(const Object&, std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                             float);
template Tween To<glm::vec3>(const Object&, std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                             float);
template Tween To<glm::vec4>(const Object&, std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                             float);
template Tween To<Color>(const Object&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Float(std::function<void(float)> set, float from, float to, float seconds) {
  // The getter returns the fixed start, so the first value does not depend on anything the setter
  // writes to.
  return To<float>([from] { return from; }, std::move(set), to, seconds);
}

Tween Int(std::function<void(int)> set, int from, int to, float seconds) {
  return Start(std::make_unique<IntTween>(std::move(set), from, to), seconds);
}

Tween Text(std::function<void(const std::string&)> set, std::string from, std::string to, float seconds) {
  return Start(std::make_unique<TextTween>(std::move(set), std::move(from), std::move(to)), seconds);
}

Tween DelayedCall(float seconds, std::function<void()> call) {
  // A plain core moves no value: its Apply does nothing, and GoTo runs action once the time is up,
  // just before the complete callback.
  auto core = std::make_unique<TweenCore>();
  core->ease = Ease::Linear;
  core->action = std::move(call);
  return Start(std::move(core), seconds);
}

}  // namespace engine::tween
