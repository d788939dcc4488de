/*
 * Builds the scale and turn tweens that show or hide an object, starting them at once and
 * returning one to the caller.
 */
#include "game/ui/helpers/tween_helper.h"

#include "engine/tween/transform_tweens.h"

namespace game {

engine::Tween TweenHelper::SetActive(engine::SceneObject& t, bool active, float duration) {
  if (active) {
    t.SetActive(true);
    return engine::tween::Scale(t, 1.f, duration);
  }
  // The object may be destroyed before the tween ends, so the callback holds a handle.
  engine::Handle<engine::SceneObject> object(t);
  return engine::tween::Scale(t, 0.f, duration).OnComplete([object] {
    if (engine::SceneObject* hidden = object.Get()) hidden->SetActive(false);
  });
}

engine::Tween TweenHelper::ScaleAndRotate(engine::SceneObject& t, float scaleValue, glm::vec3 rotateValue,
                                          float duration) {
  // With a duration of 0.9 the later tween waits 0.3 and runs 0.6, so both end together.
  float third = duration / 3;
  if (scaleValue != 0) {
    engine::tween::LocalRotate(t, rotateValue, duration - third).SetDelay(third).SetEase(engine::Ease::OutBack);
    return engine::tween::Scale(t, scaleValue, duration).SetEase(engine::Ease::OutBack);
  }
  engine::tween::Scale(t, 0.f, duration - third).SetDelay(third).SetEase(engine::Ease::InBack);
  return engine::tween::LocalRotate(t, rotateValue, duration).SetEase(engine::Ease::InBack);
}

}  // namespace game
