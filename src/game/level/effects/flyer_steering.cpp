/*
 * Moves swarm flyers across a canvas one frame at a time. LaunchFlyer places a flyer and returns
 * its target, the object form of SteerFlyer runs the numeric step on the flyer's turn and position
 * and writes both back, and EndOfLife ends the flight by age. No state is kept between calls, so
 * the caller holds the target and the age.
 */
#include "game/level/effects/flyer_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace game {

float AngleFromUp(glm::vec2 direction) {
  const float length = glm::length(direction);
  if (length <= 0) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const float cosine = std::clamp(direction.y / length, -1.f, 1.f);
  const float degrees = glm::degrees(std::acos(cosine));
  return direction.x <= 0 ? degrees : -degrees;
}

// For theta 10 and z 350 the difference is -340 and the floor is -1, so r is 20: the flyer turns
// 20 degrees through zero, not 340 back.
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
  // With a turn of 90, a limit of 30, a factor of 2 and dt 0.02, z changes by 1.2 degrees.
  z += delta * dt * steering.turnFactor;
  const float radians = glm::radians(z);
  position += glm::vec2(-std::sin(radians), std::cos(radians)) * steering.speed * dt;
}

glm::vec2 LaunchFlyer(const FlyerSteering& steering, engine::SceneObject& flyer, engine::RectTransform* rect,
                      glm::vec2 pos) {
  const engine::Canvas* canvas = flyer.GetComponentInParent<engine::Canvas>();
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  if (rect) rect->SetAnchoredPosition(pos / scale);
  flyer.SetLocalScale(glm::vec3(0));
  // At scale 2, a start at y 200 with rise 800 gives a target y of 500, which is 400 canvas units
  // above the anchored y of 100.
  return {engine::random::Range(100.f, 650.f) / scale, (pos.y + steering.rise) / scale};
}

bool EndOfLife(engine::SceneObject& flyer, float age, float life) {
  if (age < life) return false;
  flyer.SetActive(false);
  return true;
}

float FlapPhase(float age) { return std::abs(0.15f - std::fmod(age, 0.3f)); }

void SteerFlyer(const FlyerSteering& steering, float turnLimit, float dt, glm::vec2 destination,
                engine::SceneObject& flyer, engine::RectTransform* rect) {
  float z = std::fmod(flyer.LocalEulerAngles().z, 360.f);
  if (z < 0) z += 360;
  glm::vec2 position = rect ? rect->AnchoredPosition() : glm::vec2(0);
  SteerFlyer(steering, turnLimit, dt, destination, z, position);
  flyer.SetLocalEulerAngles({0, 0, z});
  if (rect) rect->SetAnchoredPosition(position);
}

}  // namespace game
