/*
 * Opens the configured link when the engine button on the same object is clicked; without a
 * button, Start connects nothing.
 */
#include "framework/ui/prices/ui_open_link_button.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UIOpenLinkButton::Reflect(engine::TypeInfo<UIOpenLinkButton>& type) {
  type.Base<engine::Component>().Field("link", &UIOpenLinkButton::link);
}

void UIOpenLinkButton::Start() {
  button_ = GetComponent<engine::Button>();
  if (button_) button_->onClick.Add([this] { link.Open(); }, this);
}

}  // namespace orvix
