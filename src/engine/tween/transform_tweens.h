#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

enum class RotateMode {
  Shortest,   // the short way to the end rotation
  Beyond360,  // through every Euler angle between, so that 720 degrees are two whole turns
};

// Tweens of a scene object's transform. Each is tied to the object (it dies silently with it, and tween::Kill finds
// it) and keeps running while the object is inactive. A dead object gives an empty tween.
namespace tween {

Tween Move(Handle<SceneObject> object, glm::vec3 to, float seconds);
Tween MoveX(Handle<SceneObject> object, float to, float seconds);
Tween MoveY(Handle<SceneObject> object, float to, float seconds);
Tween MoveZ(Handle<SceneObject> object, float to, float seconds);
Tween LocalMove(Handle<SceneObject> object, glm::vec3 to, float seconds);
Tween LocalMoveX(Handle<SceneObject> object, float to, float seconds);
Tween LocalMoveY(Handle<SceneObject> object, float to, float seconds);
Tween LocalMoveZ(Handle<SceneObject> object, float to, float seconds);

// Euler angles in degrees, applied in the order z, x, y.
Tween Rotate(Handle<SceneObject> object, glm::vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Handle<SceneObject> object, glm::vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

// Local scale.
Tween Scale(Handle<SceneObject> object, glm::vec3 to, float seconds);
Tween Scale(Handle<SceneObject> object, float to, float seconds);
Tween ScaleX(Handle<SceneObject> object, float to, float seconds);
Tween ScaleY(Handle<SceneObject> object, float to, float seconds);
Tween ScaleZ(Handle<SceneObject> object, float to, float seconds);

// A push that swings to and fro in vibrato half-swings, dying down, and ends exactly where it began; elasticity
// (0 to 1) is how far the swings back go past the start. Rotation punches are Euler degrees about the local axes.
Tween PunchPosition(Handle<SceneObject> object, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Handle<SceneObject> object, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Handle<SceneObject> object, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// A move from where the object is through the way points, at an even speed along the path.
Tween MovePath(Handle<SceneObject> object, std::vector<glm::vec3> wayPoints, float seconds,
               PathType type = PathType::Linear, int resolution = 10);
Tween LocalMovePath(Handle<SceneObject> object, std::vector<glm::vec3> wayPoints, float seconds,
                    PathType type = PathType::Linear, int resolution = 10);

}  // namespace tween
}  // namespace engine
