#include "framework/foundation/layout/tween_ext.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace orvix::TweenExt {
namespace {

constexpr int kPathResolution = 10;

engine::Tween CurveThrough(engine::Handle<engine::SceneObject> transform, std::vector<glm::vec3> wayPoints,
                           float duration) {
  return engine::tween::MovePath(transform, std::move(wayPoints), duration, engine::PathType::CatmullRom,
                                 kPathResolution);
}

}  // namespace

engine::Tween Jump3D(engine::Handle<engine::SceneObject> transform, glm::vec3 target, float jumpPower, float duration) {
  return Jump3D(transform, target, duration, glm::vec3(0, jumpPower, 0));
}

engine::Tween Jump3D(engine::Handle<engine::SceneObject> transform, glm::vec3 target, float duration,
                     glm::vec3 midPointOffset) {
  glm::vec3 current = transform->Position();
  return CurveThrough(transform, {(current + target) * 0.5f + midPointOffset, target}, duration);
}

engine::Tween Jump3D(engine::Handle<engine::SceneObject> transform, glm::vec3 target, float duration,
                     glm::vec3 midPointOffset1, glm::vec3 midPointOffset2) {
  glm::vec3 current = transform->Position();
  glm::vec3 way = target - current;
  return CurveThrough(transform,
                      {current + way / 3.f + midPointOffset1, current + way * (2.f / 3.f) + midPointOffset2, target},
                      duration);
}

}  // namespace orvix::TweenExt
