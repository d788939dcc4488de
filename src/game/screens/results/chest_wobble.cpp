/*
 * Keeps a chest's wobble in a tween handle owned by the caller. The first call fills the handle,
 * further calls play that same tween on, and stopping kills and empties it, so that the next call
 * builds a new one.
 */
#include "game/screens/results/chest_wobble.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {
namespace {

constexpr glm::vec3 kWobblePunch{0, 0, 20};
constexpr float kWobbleSeconds = 1;
constexpr int kWobbleVibrato = 5;
constexpr float kWobbleElasticity = 1;

}  // namespace

void WobbleChest(engine::Tween& wobble, engine::Handle<engine::SceneObject> chest) {
  if (wobble) {
    wobble.Play();
    return;
  }
  if (!chest) return;
  wobble = engine::tween::PunchRotation(chest, kWobblePunch, kWobbleSeconds, kWobbleVibrato, kWobbleElasticity)
               .SetLoops(engine::kEndlessLoops);
}

void StopChestWobble(engine::Tween& wobble, engine::SceneObject* chest) {
  if (wobble) wobble.Kill();
  wobble = {};
  if (!chest) return;
  glm::vec3 angles = chest->LocalEulerAngles();
  // Keeps the turn about y and clears the others: stopped at 13 degrees about z, the chest would
  // otherwise stay tilted.
  chest->SetLocalEulerAngles(glm::vec3(0, angles.y, 0));
}

}  // namespace game
