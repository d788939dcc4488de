/*
 * Forwards clicks of a button to the navigation handler. The subscription lasts from creation to
 * destruction, not from enable to disable, and both ends skip an unset button.
 */
#include "framework/ui/controls/navigation/ui_navigation_trigger.h"

#include "framework/player/navigation/navigation_handler.h"

namespace orvix {

void UINavigationTrigger::Reflect(engine::TypeInfo<UINavigationTrigger>& type) {
  type.Base<engine::Component>()
      .Field("navigationId", &UINavigationTrigger::navigationId)
      .Field("navigationButton", &UINavigationTrigger::navigationButton)
      .Method("OnClick", &UINavigationTrigger::OnClick);
}

void UINavigationTrigger::OnCreate() {
  if (engine::Button* button = navigationButton.Get()) button->onClick.Add([this] { OnClick(); }, this);
}

void UINavigationTrigger::OnDestroy() {
  // The button may outlive this component, and its callback holds a bare this, so it must go here.
  if (engine::Button* button = navigationButton.Get()) button->onClick.RemoveOwner(static_cast<engine::Object*>(this));
}

void UINavigationTrigger::OnClick() {
  if (navigationId <= 0) return;
  NavigationHandler::Ins()->DoNavigate(navigationId);
}

}  // namespace orvix
