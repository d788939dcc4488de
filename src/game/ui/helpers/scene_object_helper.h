#pragma once

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"

namespace game {

class SceneObjectHelper {
 public:
  // Shown at scale 1, or hidden at scale 0.
  static void SetActiveAndScale(engine::SceneObject& sceneObject, bool active);
  // A scale to the punch and back to 1; each step lasts duration times 0, so the object ends at 1 on the next
  // update.
  static engine::Sequence ScaleAppear(engine::SceneObject& t, glm::vec3 punch, float duration);
  static engine::Sequence ScaleAppear(engine::SceneObject& t, float punch, float duration);
};

}  // namespace game
