#include "game/ui/widgets/ui_custom_button.h"

namespace game {

void UICustomButton::Reflect(engine::TypeInfo<UICustomButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UICustomButton::button)
      .Field("image", &UICustomButton::image)
      .Field("rectTransform", &UICustomButton::rectTransform)
      .Field("text", &UICustomButton::text);
}

}  // namespace game
