#pragma once

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

// Shows and hides objects with a scale tween. A scene object is its own transform here, so each helper serves
// both the object and the transform callers.
class TweenHelper {
 public:
  // Shown: active at once, scaling to 1 from where it is. Hidden: scaling to 0, then deactivated.
  static engine::Tween SetActive(engine::SceneObject& t, bool active, float duration);
  // A scale and a local turn over the same span, one a third late; to scale 0 it shrinks with ease in-back, else it
  // grows with ease out-back. Returns the tween that lasts the whole span.
  static engine::Tween ScaleAndRotate(engine::SceneObject& t, float scaleValue, glm::vec3 rotateValue, float duration);
};

}  // namespace game
