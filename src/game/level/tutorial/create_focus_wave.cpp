/*
 * Moves a ripple object to a stored position and fires its animator, and separately raises the
 * static event that asks focus markers to update.
 */
#include "game/level/tutorial/create_focus_wave.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/level/tutorial/ui_tutorial_step_focus_ext.h"

namespace game {

void CreateFocusWave::Reflect(engine::TypeInfo<CreateFocusWave>& type) {
  type.Base<engine::Component>()
      .Field("_focusWaveTemplate", &CreateFocusWave::_focusWaveTemplate)
      .Field("_handLocation", &CreateFocusWave::_handLocation)
      .Field("_anchor", &CreateFocusWave::_anchor)
      .Method("CreateWave", &CreateFocusWave::CreateWave)
      .Method("UpdateHandPos", &CreateFocusWave::UpdateHandPos);
}

// Despite the field's name nothing is cloned: the one object is reused, so a second call moves the
// ripple of the first. It is placed before the trigger fires, so that the animation starts at the
// new spot.
void CreateFocusWave::CreateWave() {
  engine::SceneObject* wave = _focusWaveTemplate.Get();
  if (!wave) return;
  wave->SetPosition(_handLocation);
  if (engine::Animator* animator = wave->GetComponent<engine::Animator>()) animator->SetTrigger(kWaveTrigger);
}

void CreateFocusWave::UpdateHandPos() { UITutorialStepFocusExt::onUpdateHandPos().Raise(); }

}  // namespace game
