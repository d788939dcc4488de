#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

// How one swarm flyer moves: it turns toward its target at no more than the limit (times the factor) and flies
// along its own up direction, toward a point that lies rise screen pixels above its start.
struct FlyerSteering {
  float turnFactor = 2;
  float speed = 400;
  float rise = 800;
};

// The signed angle in degrees from up to the direction: counter-clockwise positive, 0 for no direction.
float AngleFromUp(glm::vec2 direction);
// The turn from z toward theta, wrapped into (-180, 180].
float WrappedTurn(float theta, float z);
// The new z turn and position after one step.
void SteerFlyer(const FlyerSteering& steering, float turnLimit, float dt, glm::vec2 destination, float& z,
                glm::vec2& position);

// Puts the flyer at a screen point on its canvas, unseen at scale 0, and gives its target in canvas units: a random
// x across the match area and the rise above the start.
glm::vec2 LaunchFlyer(const FlyerSteering& steering, engine::SceneObject& flyer, engine::RectTransform* rect,
                      glm::vec2 pos);
// At the end of its life the flyer switches itself off, which returns it to its pool.
bool EndOfLife(engine::SceneObject& flyer, float age, float life);
// Where the wings are: 0.15 at either extreme of the flap, 0 in the middle; a flap lasts 0.3 s.
float FlapPhase(float age);
// One frame of the flight: the flyer's z turn and anchored position.
void SteerFlyer(const FlyerSteering& steering, float turnLimit, float dt, glm::vec2 destination,
                engine::SceneObject& flyer, engine::RectTransform* rect);

}  // namespace game
