#pragma once

#include <glm/glm.hpp>

namespace engine {

struct PhysicsSettings {
  glm::vec3 gravity{0.f, -9.81f, 0.f};
  double stepSeconds = 1.0 / 60.0;
  // Time beyond this many steps in one Step call is dropped, so a stalled frame cannot snowball.
  int maxStepsPerCall = 20;
  // Overlapping bodies are pushed apart no faster than this, however deep they overlap.
  float maxDepenetrationSpeed = 3.f;
  // A body sleeps once its speeds stay below these for two seconds.
  float sleepLinearSpeed = 0.8f;
  float sleepAngularSpeed = 1.f;
  // A velocity write smaller than this leaves a sleeping body asleep and untouched.
  float negligibleSpeed = 0.01f;
};

}  // namespace engine
