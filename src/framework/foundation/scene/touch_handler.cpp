#include "framework/foundation/scene/touch_handler.h"

#include <algorithm>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_camera.h"
#include "framework/foundation/scene/collider_ray_hit.h"
#include "framework/foundation/scene/touch_plane.h"

namespace orvix {
namespace {

// A press looks as far as anything can be seen.
constexpr float kPressReach = 100000.f;
constexpr float kMoveReach = 400.f;
constexpr float kReleaseReach = 200.f;
// Squared pixels below which a move has not moved.
constexpr float kStillDistanceSquared = 9.99999944e-11f;

engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }

}  // namespace

void TouchHandler::Reflect(engine::TypeInfo<TouchHandler>& type) {
  type.Base<engine::Component>()
      .Field("freeTouch", &TouchHandler::freeTouch)
      .Field("sensitive", &TouchHandler::sensitive)
      .Field("target", &TouchHandler::target)
      .Field("usePlane", &TouchHandler::usePlane)
      .Field("useMainCamera", &TouchHandler::useMainCamera)
      .Field("camera", &TouchHandler::camera)
      .Field("clickEvent", &TouchHandler::clickEvent)
      .Field("ignorePointerOverUI", &TouchHandler::ignorePointerOverUI);
}

bool TouchHandler::IsPointerOverSceneUI() {
  engine::CanvasInput& input = Input();
  if (input.IsPointerOverCanvas()) return true;
  const std::vector<engine::Touch>& touches = input.Touches();
  return !touches.empty() && touches[0].phase == engine::TouchPhase::Began && input.IsOverCanvas(touches[0].position);
}

engine::SceneCamera* TouchHandler::GetCamera() {
  if (engine::SceneCamera* kept = camera_.Get()) return kept;
  engine::SceneCamera* found = nullptr;
  if (!useMainCamera && !camera.empty()) {
    std::vector<engine::SceneCamera*> cameras = engine::World::Get().FindComponents<engine::SceneCamera>();
    auto named = std::find_if(cameras.begin(), cameras.end(),
                              [this](const engine::SceneCamera* each) { return each->Owner().Name() == camera; });
    if (named != cameras.end()) found = *named;
  }
  if (!found) found = engine::SceneCamera::Main();
  camera_ = found;
  return found;
}

void TouchHandler::Update() {
  if (!ignorePointerOverUI && IsPointerOverSceneUI()) return;
  const std::vector<engine::Touch>& touches = Input().Touches();
  if (touches.empty()) return;
  const engine::Touch& touch = touches[0];
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      drag_ = false;
      Press(touch.position);
      break;
    case engine::TouchPhase::Moved:
      if (isTouched) Move(touch.position);
      break;
    case engine::TouchPhase::Ended:
      if (isTouched) Release(touch.position);
      break;
    case engine::TouchPhase::Cancelled:
      // The gesture is over: a later, unrelated touch must not find this press still open.
      isTouched = false;
      break;
    case engine::TouchPhase::Stationary: break;
  }
}

std::optional<engine::Ray> TouchHandler::RayThrough(glm::vec2 point) {
  // Without a camera there is nothing to aim with, so the touch is not followed.
  engine::SceneCamera* eye = GetCamera();
  if (!eye) return std::nullopt;
  engine::CanvasSystem& screen = engine::CanvasSystem::Get();
  return eye->ScreenPointToRay(screen.ScreenSize(), point - screen.ScreenOrigin());
}

engine::SceneObject& TouchHandler::TouchedObject() const {
  engine::SceneObject* set = target.Get();
  return set ? *set : Owner();
}

std::optional<glm::vec3> TouchHandler::FollowedHit(const engine::Ray& ray, float reach) const {
  if (usePlane) {
    // No plane is made again once it has gone at shutdown.
    TouchPlane* plane = TouchPlane::Ins();
    return plane ? plane->RayHit(ray, reach) : std::nullopt;
  }
  return NearestRayHit(TouchedObject(), ray, reach);
}

TouchHandler::TouchData TouchHandler::FollowData(glm::vec2 point, const engine::Ray& ray, glm::vec3 hit) const {
  return TouchData{point, hit, (hit - touchPosition) * sensitive, ray};
}

void TouchHandler::Press(glm::vec2 point) {
  std::optional<engine::Ray> ray = RayThrough(point);
  if (!ray) return;
  engine::SceneObject& object = TouchedObject();
  // Only the nearest body counts, so an object in front of the target takes the press away from it. Bodies have no
  // layers here, so every body may stand in front.
  std::optional<engine::CastHit> hit = engine::PhysicsScene::RayCast(ray->origin, ray->direction, kPressReach);
  engine::Collider* collider = hit ? engine::ColliderOfHit(hit->userValue) : nullptr;
  bool onObject = collider && &collider->Owner() == &object;
  if (!onObject && !freeTouch) return;
  TouchData data{point, object.Position(), glm::vec3(0.f), *ray};
  touchPoint = point;
  touchPosition = freeTouch ? object.Position() : hit->point;
  isTouched = true;
  onTouchBegan.Raise(data);
  if (TouchPlane* plane = TouchPlane::Ins()) plane->Owner().SetPosition(touchPosition);
}

void TouchHandler::Move(glm::vec2 point) {
  std::optional<engine::Ray> ray = RayThrough(point);
  if (!ray) return;
  glm::vec2 step = point - touchPoint;
  if (glm::dot(step, step) < kStillDistanceSquared) return;
  touchPoint = point;
  drag_ = true;
  std::optional<glm::vec3> hit = FollowedHit(*ray, kMoveReach);
  if (!hit) return;
  TouchData data = FollowData(point, *ray, *hit);
  touchPosition = *hit;
  onTouchMoved.Raise(data);
}

void TouchHandler::Release(glm::vec2 point) {
  std::optional<engine::Ray> ray = RayThrough(point);
  if (!ray) return;
  std::optional<glm::vec3> hit = FollowedHit(*ray, kReleaseReach);
  // Released off the target and the plane: the press stays open.
  if (!hit) return;
  TouchData data = FollowData(point, *ray, *hit);
  onTouchEnded.Raise(data);
  isTouched = false;
  if (drag_) return;
  onClick.Raise(data);
  clickEvent.Raise();
}

}  // namespace orvix
