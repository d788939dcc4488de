#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/spline/catmull_rom_spline.h"

namespace orvix {

// Moves its object along a path step by step: it glides toward the next point of the path with smooth damping
// and takes the following one once within reach. Loops for ever on a looping path; stops for good at the end of
// an open one.
class CatmullRomSplineController : public engine::Component {
 public:
  static constexpr float kReached = 0.002f;
  enum UpdateType { kPerFrame = 0, kAfterUpdates = 1, kPerPhysicsStep = 2, kManual = 3 };

  static void Reflect(engine::TypeInfo<CatmullRomSplineController>& type);

  void SetCatmullRomSpline(CatmullRomSpline* spline);
  void UpdateTarget();
  void UpdatePosition();

  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  float speed = 10;
  float smoothTime = 1;
  engine::Handle<CatmullRomSpline> catmullRomSpline;
  int updateType = kPerFrame;
  int maxStep = 0;
  int idx = 0;
  int step = 0;
  std::optional<glm::vec3> target;
  glm::vec3 vel{0};

 private:
  void MoveBy(float deltaTime);
};

// Critically damped smoothing from current toward target, no faster than maxSpeed; velocity carries over.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

}  // namespace orvix
