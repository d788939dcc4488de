#pragma once

#include "engine/canvas/selectable.h"
#include "engine/scene/wired_event.h"

namespace engine {

// A control that raises onClick when tapped while interactable.
class Button : public Selectable, public ClickHandler {
 public:
  static void Reflect(TypeInfo<Button>& type);

  WiredEvent<> onClick;

  // Raises onClick as a tap would.
  void Click();
  void OnClick(PointerEvent& event) override;
};

}  // namespace engine
