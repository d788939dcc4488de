/*
 * Sets visibility and scale together, and builds a scale punch as a sequence; the float overload
 * spreads its punch over all three axes and calls the vector one.
 */
#include "game/ui/helpers/scene_object_helper.h"

#include "engine/tween/transform_tweens.h"

namespace game {

void SceneObjectHelper::SetActiveAndScale(engine::SceneObject& sceneObject, bool active) {
  sceneObject.SetActive(active);
  // An object hidden here needs its scale restored as well; activating it alone leaves it at 0.
  sceneObject.SetLocalScale(glm::vec3(active ? 1.f : 0.f));
}

engine::Sequence SceneObjectHelper::ScaleAppear(engine::SceneObject& t, glm::vec3 punch, float duration) {
  engine::Sequence sequence = engine::tween::NewSequence();
  sequence.Append(engine::tween::Scale(t, punch, duration * 0));
  sequence.Append(engine::tween::Scale(t, glm::vec3(1), duration * 0));
  return sequence;
}

engine::Sequence SceneObjectHelper::ScaleAppear(engine::SceneObject& t, float punch, float duration) {
  return ScaleAppear(t, glm::vec3(punch), duration);
}

}  // namespace game
