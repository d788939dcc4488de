/*
 * Registers the entry's icon and name text as fields, with no behaviour of its own.
 */
#include "game/ui/widgets/ui_element.h"

namespace game {

void UIElement::Reflect(engine::TypeInfo<UIElement>& type) {
  type.Base<engine::Component>()
      .Field("elementIcon", &UIElement::elementIcon)
      .Field("elementNameText", &UIElement::elementNameText);
}

}  // namespace game
