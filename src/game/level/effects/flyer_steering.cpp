#include "game/level/effects/flyer_steering.h"

#include <algorithm>
#include <cmath>

namespace game {

float AngleFromUp(glm::vec2 direction) {
  const float length = glm::length(direction);
  if (length <= 0) return 0;
  const float cosine = std::clamp(direction.y / length, -1.f, 1.f);
  const float degrees = glm::degrees(std::acos(cosine));
  return direction.x <= 0 ? degrees : -degrees;
}

float WrappedTurn(float theta, float z) {
  const float difference = theta - z;
  float r = difference - 360 * std::floor(difference / 360);
  r = std::clamp(r, 0.f, 360.f);
  return r > 180 ? r - 360 : r;
}

void SteerFlyer(const FlyerSteering& steering, float turnLimit, float dt, glm::vec2 destination, float& z,
                glm::vec2& position) {
  const float theta = AngleFromUp(destination - position);
  const float delta = std::clamp(WrappedTurn(theta, z), -turnLimit, turnLimit);
  z += delta * dt * steering.turnFactor;
  const float radians = glm::radians(z);
  position += glm::vec2(-std::sin(radians), std::cos(radians)) * steering.speed * dt;
}

}  // namespace game
