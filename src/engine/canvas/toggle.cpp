/*
 * Keeps an on/off value and its graphic's enabled state in step. Taps and SetIsOn raise the event,
 * and only on a real change; the isOn property is written through the silent setter, so setting it
 * notifies nobody.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/graphic.h"

namespace engine {

void Toggle::Reflect(TypeInfo<Toggle>& type) {
  type.Base<Selectable>()
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Raised last, so a listener that reads IsOn sees the new value, and one that sets the same
  // value again returns early instead of looping.
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* shown = graphic.Get()) shown->SetEnabled(isOn_);
}

}  // namespace engine
