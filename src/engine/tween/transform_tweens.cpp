/*
 * Makes the tweens that move, turn, scale and punch a scene object or send it along a path. The
 * public functions pick a getter and setter pair or a specialised core, and the helpers wrap that
 * choice in a TweenCore. All of them end in Start, which sets duration and target and hands
 * ownership to the Tweens runner. The returned handle is then used to set further options.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/punch_tween.h"
#include "engine/tween/rotation_tween.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

using Getter = glm::vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(glm::vec3);

// Takes ownership of the core. For a dead object the core is simply destroyed and an empty tween
// returned, so callers may build the core before the object has been checked.
Tween Start(Handle<SceneObject> object, std::unique_ptr<TweenCore> core, float seconds) {
  if (!object) return {};
  // A negative time counts as 0.
  core->duration = std::max(seconds, 0.f);
  core->target = object.Id();
  return Tweens::Get().Add(std::move(core));
}

// Tweens all three components as one value. The lambdas keep the handle rather than a pointer and
// resolve it again at each access.
Tween Whole(Handle<SceneObject> object, Getter get, Setter set, glm::vec3 to, float seconds) {
  auto core = std::make_unique<ValueTween<glm::vec3>>([object, get] { return ((*object).*get)(); },
                                                      [object, set](glm::vec3 v) { ((*object).*set)(v); }, to);
  return Start(object, std::move(core), seconds);
}

// Tweens one component, with axis 0, 1 or 2 for x, y or z.
Tween Axis(Handle<SceneObject> object, Getter get, Setter set, int axis, float to, float seconds) {
  auto core = std::make_unique<ValueTween<float>>([object, get, axis] { return ((*object).*get)()[axis]; },
                                                  [object, get, set, axis](float v) {
                                                    // The vector is read afresh at each write so that
                                                    // the other two components keep whatever else has
                                                    // changed them meanwhile. With the object at (1, 2,
                                                    // 3), a y value of 5 writes (1, 5, 3). This lets
                                                    // MoveX and MoveY run on one object together; a
                                                    // start vector kept from the beginning would undo
                                                    // the other tween's work.
                                                    glm::vec3 whole = ((*object).*get)();
                                                    whole[axis] = v;
                                                    ((*object).*set)(whole);
                                                  },
                                                  to);
  return Start(object, std::move(core), seconds);
}

Tween Punch(Handle<SceneObject> object, PunchTween::Kind kind, glm::vec3 punch, float seconds, int vibrato,
            float elasticity) {
  return Start(object, std::make_unique<PunchTween>(object, kind, punch, vibrato, elasticity), seconds);
}

}  // namespace

// Writes x, y and z together, so a MoveX running at the same time competes with it for x, and the
// one applied later wins.
Tween Move(Handle<SceneObject> object, glm::vec3 to, float seconds) {
  return Whole(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}
Tween MoveX(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::Position, &SceneObject::SetPosition, 0, to, seconds);
}
Tween MoveY(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::Position, &SceneObject::SetPosition, 1, to, seconds);
}
Tween MoveZ(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::Position, &SceneObject::SetPosition, 2, to, seconds);
}
// Differs from Move only in the accessor pair, so the target is measured in the parent's space.
Tween LocalMove(Handle<SceneObject> object, glm::vec3 to, float seconds) {
  return Whole(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}
Tween LocalMoveX(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to, seconds);
}
Tween LocalMoveZ(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 2, to, seconds);
}

// Rotation has its own core instead of going through Whole, because the mode decides between
// blending quaternions and blending Euler angles. The last argument selects world rotation here
// and local rotation in LocalRotate.
Tween Rotate(Handle<SceneObject> object, glm::vec3 degrees, float seconds, RotateMode mode) {
  return Start(object, std::make_unique<RotationTween>(object, degrees, mode, false), seconds);
}
Tween LocalRotate(Handle<SceneObject> object, glm::vec3 degrees, float seconds, RotateMode mode) {
  return Start(object, std::make_unique<RotationTween>(object, degrees, mode, true), seconds);
}

Tween Scale(Handle<SceneObject> object, glm::vec3 to, float seconds) {
  return Whole(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}
// One number fills all three components, so proportions are not kept: a scale of (1, 2, 1) sent to
// 2 ends at (2, 2, 2).
Tween Scale(Handle<SceneObject> object, float to, float seconds) { return Scale(object, glm::vec3(to), seconds); }
Tween ScaleX(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, to, seconds);
}
Tween ScaleY(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, to, seconds);
}
Tween ScaleZ(Handle<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 2, to, seconds);
}

// The length of the punch is what PunchTween reports as its distance: (3, 4, 0) counts as 5 units.
Tween PunchPosition(Handle<SceneObject> object, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, PunchTween::Kind::Position, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(Handle<SceneObject> object, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, PunchTween::Kind::Scale, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(Handle<SceneObject> object, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, PunchTween::Kind::Rotation, punch, seconds, vibrato, elasticity);
}

// The way points are taken by value and moved into the core, so the caller's list need not outlive
// the call. The final flag is the only thing that differs from LocalMovePath.
Tween MovePath(Handle<SceneObject> object, std::vector<glm::vec3> wayPoints, float seconds, PathType type,
               int resolution) {
  return Start(object, std::make_unique<PathTween>(object, std::move(wayPoints), type, resolution, false), seconds);
}
Tween LocalMovePath(Handle<SceneObject> object, std::vector<glm::vec3> wayPoints, float seconds, PathType type,
                    int resolution) {
  return Start(object, std::make_unique<PathTween>(object, std::move(wayPoints), type, resolution, true), seconds);
}

}  // namespace engine::tween
