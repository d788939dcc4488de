/*
 * Completes the button's part references when the component is created. Each lookup runs only for
 * a handle that is still unset, so a part assigned in the scene wins over one found on the object.
 */
#include "game/ui/widgets/ui_custom_button.h"

#include "engine/scene/scene_object.h"

namespace game {

void UICustomButton::Reflect(engine::TypeInfo<UICustomButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UICustomButton::button)
      .Field("image", &UICustomButton::image)
      .Field("rectTransform", &UICustomButton::rectTransform)
      .Field("text", &UICustomButton::text);
}

void UICustomButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
  if (!image) image = GetComponent<engine::Image>();
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
  if (!text) text = Owner().GetComponentInChildren<engine::Text>(true);
}

}  // namespace game
