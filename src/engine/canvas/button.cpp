/*
 * Sends pointer clicks and direct Click calls through one check, so a disabled or non-interactable
 * button never raises onClick.
 */
#include "engine/canvas/button.h"

namespace engine {

void Button::Reflect(TypeInfo<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnClick(PointerEvent&) { Click(); }

}  // namespace engine
