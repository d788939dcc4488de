/*
 * Glides an object along a spline by chasing one sampled point at a time. UpdateTarget advances
 * step and idx and samples the next target; MoveBy damps toward it and calls UpdateTarget once it
 * is within reach. An empty target means standing still. updateType decides which engine callback
 * drives the motion, and with kManual the caller runs UpdatePosition itself.
 */
#include "framework/ui/spline/catmull_rom_spline_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace orvix {

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: smoothTime 1 and deltaTime 0.1 give x = 0.2 and a
  // decay of about 0.819. A deltaTime of 0 gives 1 and leaves position and velocity as they were.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - target;
  float maxChange = maxSpeed * smoothTime;
  float length = glm::length(change);
  // Speed is limited by shortening the distance chased: maxSpeed 10 and smoothTime 0.5 allow 5
  // units, so a target 20 away is treated as 5 away.
  if (length > maxChange && length > 0) change *= maxChange / length;
  glm::vec3 goal = current - change;
  glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 result = goal + (change + temp) * decay;
  // Never past the target.
  if (glm::dot(target - current, result - target) > 0) {
    result = target;
    // The result now equals the target, so this sets the velocity to zero.
    velocity = (result - target) / std::max(deltaTime, 1e-6f);
  }
  return result;
}

void CatmullRomSplineController::Reflect(engine::TypeInfo<CatmullRomSplineController>& type) {
  type.Base<engine::Component>()
      .Field("speed", &CatmullRomSplineController::speed)
      .Field("smoothTime", &CatmullRomSplineController::smoothTime)
      .Field("catmullRomSpline", &CatmullRomSplineController::catmullRomSpline)
      .Field("updateType", &CatmullRomSplineController::updateType)
      .Method("UpdateTarget", &CatmullRomSplineController::UpdateTarget)
      .Method("UpdatePosition", &CatmullRomSplineController::UpdatePosition);
}

void CatmullRomSplineController::SetCatmullRomSpline(CatmullRomSpline* spline) {
  catmullRomSpline = spline ? engine::Handle<CatmullRomSpline>(*spline) : engine::Handle<CatmullRomSpline>();
  if (!spline) return;
  // Has to be copied before UpdateTarget, which drops the target while maxStep is 0. A later
  // change of the spline's resolution is not picked up until this is called again.
  maxStep = spline->MaxStep();
  UpdateTarget();
}

void CatmullRomSplineController::OnCreate() {
  if (!catmullRomSpline) return;
  maxStep = catmullRomSpline->MaxStep();
  UpdateTarget();
}

void CatmullRomSplineController::UpdateTarget() {
  CatmullRomSpline* spline = catmullRomSpline.Get();
  if (!spline || maxStep <= 0) {
    target.reset();
    return;
  }
  // With maxStep 10 the first target is at share 0.1, since step goes from 0 to 1. After step 10
  // the next segment begins at step 0, where the last one ended.
  step += 1;
  if (step > maxStep) {
    step = 0;
    idx = spline->GetNextIdx(idx);
    if (idx == -1) {
      target.reset();
      return;
    }
  }
  target = spline->GetPosition(idx, static_cast<float>(step) / static_cast<float>(maxStep));
}

void CatmullRomSplineController::UpdatePosition() { MoveBy(engine::time::Delta()); }

void CatmullRomSplineController::MoveBy(float deltaTime) {
  if (!target) return;
  engine::SceneObject& object = Owner();
  glm::vec3 position = SmoothDamp(object.Position(), *target, vel, smoothTime, speed, deltaTime);
  object.SetPosition(position);
  // At most one target is taken per call, however long deltaTime is.
  if (glm::distance(position, *target) < kReached) UpdateTarget();
}

void CatmullRomSplineController::Update() {
  if (updateType == kPerFrame) UpdatePosition();
}

void CatmullRomSplineController::LateUpdate() {
  if (updateType == kAfterUpdates) UpdatePosition();
}

void CatmullRomSplineController::FixedUpdate() {
  if (updateType == kPerPhysicsStep) MoveBy(engine::time::kFixedDelta * engine::time::Scale());
}

}  // namespace orvix
