/*
 * Passes a click on the button beside it on as an OnClick event carrying this star's number;
 * without a button it raises nothing.
 */
#include "framework/ui/prices/ui_rating_star.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"

namespace orvix {

void UIRatingStar::Reflect(engine::TypeInfo<UIRatingStar>& type) {
  type.Base<engine::Component>().Field("star", &UIRatingStar::star).Field("starNode", &UIRatingStar::starNode);
}

void UIRatingStar::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add([this] { OnClick.Raise(star); }, this);
}

}  // namespace orvix
