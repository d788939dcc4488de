/*
 * Switches the view-change burst on, plays it and hides its object again after a fixed delay. The
 * object is kept inactive from creation until the first call.
 */
#include "game/level/effects/show_effect_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace game {

void ShowEffectController::Reflect(engine::TypeInfo<ShowEffectController>& type) {
  type.Base<engine::Component>()
      .Field("nextViewEffect", &ShowEffectController::nextViewEffect)
      .Field("autoHideAfter", &ShowEffectController::autoHideAfter)
      .Method("ShowNextViewEffect", &ShowEffectController::ShowNextViewEffect);
}

void ShowEffectController::OnCreate() {
  if (nextViewEffect) nextViewEffect->Owner().SetActive(false);
}

void ShowEffectController::ShowNextViewEffect() {
  if (!nextViewEffect) return;
  engine::Handle<engine::SceneObject> effect(nextViewEffect->Owner());
  // Activated before Play, so that the system is started on an active object.
  effect->SetActive(true);
  nextViewEffect->Play();
  engine::tween::DelayedCall(autoHideAfter, [effect] {
    // The burst's object may be destroyed during the delay, hence the check through the handle.
    if (effect) effect->SetActive(false);
  }).SetTarget(*this);
}

}  // namespace game
