#pragma once

#include "engine/canvas/selectable.h"
#include "engine/scene/wired_event.h"

namespace engine {

class Graphic;

// A control that flips between on and off when tapped, showing its graphic (a check mark) while on.
class Toggle : public Selectable, public ClickHandler {
 public:
  static void Reflect(TypeInfo<Toggle>& type);

  Handle<Graphic> graphic;
  WiredEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnClick(PointerEvent& event) override;
  void OnEnable() override { ShowGraphic(); }

 private:
  void ShowGraphic();

  bool isOn_ = false;
};

}  // namespace engine
