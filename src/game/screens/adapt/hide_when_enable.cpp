/*
 * Switches two lists of objects in opposite directions whenever this component is enabled or
 * disabled; both callbacks go through Apply.
 */
#include "game/screens/adapt/hide_when_enable.h"

namespace game {

void HideWhenEnable::Reflect(engine::TypeInfo<HideWhenEnable>& type) {
  type.Base<engine::Component>()
      .Field("objectsToHide", &HideWhenEnable::objectsToHide)
      .Field("objectsToEnableTogether", &HideWhenEnable::objectsToEnableTogether);
}

void HideWhenEnable::OnEnable() { Apply(true); }

void HideWhenEnable::OnDisable() { Apply(false); }

void HideWhenEnable::Apply(bool enabled) {
  for (const auto& object : objectsToHide) {
    if (engine::SceneObject* hidden = object.Get()) hidden->SetActive(!enabled);
  }
  // This list is applied last, so it wins for an object in both: on enable such an object ends up
  // shown.
  for (const auto& object : objectsToEnableTogether) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(enabled);
  }
}

}  // namespace game
