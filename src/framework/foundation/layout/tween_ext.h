#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace orvix::TweenExt {

// Hops an object to a world position along a smooth curve over duration seconds. The curve leaves from where the
// object is and passes over the middle of the way, raised by jumpPower or moved by an offset.
engine::Tween Jump3D(engine::Handle<engine::SceneObject> transform, glm::vec3 target, float jumpPower, float duration);
engine::Tween Jump3D(engine::Handle<engine::SceneObject> transform, glm::vec3 target, float duration,
                     glm::vec3 midPointOffset);
// The same through two inner points: the one-third and two-thirds points of the way, each moved by its offset.
engine::Tween Jump3D(engine::Handle<engine::SceneObject> transform, glm::vec3 target, float duration,
                     glm::vec3 midPointOffset1, glm::vec3 midPointOffset2);

}  // namespace orvix::TweenExt
