/*
 * Hides a list of objects on enabling and brings them back one by one in a coroutine. OnEnable
 * stores each scale by index, Reveal grows towards it, and OnDisable stops everything and puts the
 * scales back.
 */
#include "game/ui/widgets/ui_show_steps.h"

#include <cstddef>

#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace game {

void UIShowSteps::Reflect(engine::TypeInfo<UIShowSteps>& type) {
  type.Base<engine::Component>()
      .Field("steps", &UIShowSteps::steps)
      .Field("delayTime", &UIShowSteps::delayTime)
      .Field("scaleDuration", &UIShowSteps::scaleDuration)
      .Field("intervalDuration", &UIShowSteps::intervalDuration);
}

void UIShowSteps::OnEnable() {
  stepsOldScale.clear();
  for (const engine::Handle<engine::SceneObject>& step : steps) {
    // A null step still gets an entry, so that both lists keep the same indices.
    stepsOldScale.push_back(step ? step->LocalScale() : glm::vec3(1));
    if (!step) continue;
    step->SetActive(false);
    step->SetLocalScale(glm::vec3(0));
  }
  reveal_ = Reveal();
}

void UIShowSteps::OnDisable() {
  reveal_.Stop();
  for (std::size_t i = 0; i < steps.size() && i < stepsOldScale.size(); ++i) {
    if (!steps[i]) continue;
    // A tween left running would overwrite the scale restored next.
    engine::tween::Kill(*steps[i]);
    steps[i]->SetLocalScale(stepsOldScale[i]);
  }
}

engine::Routine UIShowSteps::Reveal() {
  co_await engine::Seconds(delayTime);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The wait comes before each step, null ones included. With delayTime 0.5 and intervalDuration
    // 0.2, the third step appears after 0.5 + 3 * 0.2 = 1.1 seconds.
    co_await engine::Seconds(intervalDuration);
    if (!steps[i]) continue;
    steps[i]->SetActive(true);
    engine::tween::Scale(steps[i], stepsOldScale[i], scaleDuration);
  }
}

}  // namespace game
