#pragma once

#include <glm/glm.hpp>

namespace game {

// How one swarm flyer moves: it turns toward its target at no more than the limit (times the factor) and flies
// along its own up direction.
struct FlyerSteering {
  float turnFactor = 2;
  float speed = 400;
};

// The signed angle in degrees from up to the direction: counter-clockwise positive, 0 for no direction.
float AngleFromUp(glm::vec2 direction);
// The turn from z toward theta, wrapped into (-180, 180].
float WrappedTurn(float theta, float z);
// The new z turn and position after one step.
void SteerFlyer(const FlyerSteering& steering, float turnLimit, float dt, glm::vec2 destination, float& z,
                glm::vec2& position);

}  // namespace game
