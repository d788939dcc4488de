/*
 * Gives the base listener its concrete actions: two ways to click a button, opening a tab and
 * handing out a rectangle for scrolling. The base class matches the message and calls InvokeEvent,
 * which here acts on a handle that may be empty. The Reset overrides first let the base settle the
 * event id, then fill an unset target from the same object.
 */
#include "framework/ui/controls/navigation/navigation_listeners.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/surfaces/button_category.h"
#include "framework/ui/controls/navigation/layout_settle.h"

namespace orvix {

void NavigationButtonListener::Reflect(engine::TypeInfo<NavigationButtonListener>& type) {
  type.Base<BaseNavigationListener>().Field("button", &NavigationButtonListener::button);
}

void NavigationButtonListener::Reset() {
  BaseNavigationListener::Reset();
  // A button that is already set is kept, so the listener can drive one on another object.
  if (!button) button = GetComponent<engine::Button>();
}

void NavigationButtonListener::InvokeEvent(const std::string&) {
  if (engine::Button* target = button.Get()) target->Click();
}

void NavigationButton::Reflect(engine::TypeInfo<NavigationButton>& type) {
  type.Base<BaseNavigationListener>().Field("button", &NavigationButton::button);
}

void NavigationButton::Reset() {
  BaseNavigationListener::Reset();
  if (!button) button = GetComponent<engine::Button>();
}

// Takes the button's categories off onClick, raises it, then puts back those still alive. Handles
// are kept rather than pointers because a click listener may destroy a category or the button
// itself.
void NavigationButton::InvokeEvent(const std::string&) {
  engine::Button* target = button.Get();
  if (!target) return;
  // A button's category hears its click like any listener and sends the UI events and the click notice from
  // there; it sits this call out and hears the button's later clicks again.
  std::vector<engine::Handle<engine::ButtonCategory>> categories;
  for (engine::ButtonCategory* category : target->Owner().GetComponents<engine::ButtonCategory>()) {
    categories.emplace_back(*category);
    target->onClick.RemoveOwner(static_cast<const engine::Object*>(category));
  }
  target->onClick.Raise();
  // The click may have destroyed the button, and target would then point at nothing.
  if (!button) return;
  for (const engine::Handle<engine::ButtonCategory>& category : categories) {
    engine::ButtonCategory* alive = category.Get();
    // Each category is added with itself as owner, which is what lets the next RemoveOwner above
    // find it.
    if (alive) target->onClick.Add([alive] { alive->Click(); }, alive);
  }
}

void NavigationTabItem::Reflect(engine::TypeInfo<NavigationTabItem>& type) {
  type.Base<BaseNavigationListener>().Field("tabItem", &NavigationTabItem::tabItem);
}

void NavigationTabItem::Reset() {
  BaseNavigationListener::Reset();
  if (!tabItem) tabItem = GetComponent<UITabItem>();
}

void NavigationTabItem::InvokeEvent(const std::string&) {
  if (UITabItem* target = tabItem.Get()) target->InvokeClick();
}

void NavigationScrollFocusItem::Reflect(engine::TypeInfo<NavigationScrollFocusItem>& type) {
  type.Base<BaseNavigationListener>().Field("navigationEvent", &NavigationScrollFocusItem::navigationEvent);
}

void NavigationScrollFocusItem::InvokeEvent(const std::string&) {
  // With a size fitter the rectangle may still change, so raising at once could hand listeners a
  // position that is soon out of date.
  if (HasSizeFitter(Owner())) {
    CallWhenLayoutSettles(*this, GetRectTransform(), [this] { RaiseNavigationEvent(); });
  } else {
    RaiseNavigationEvent();
  }
}

void NavigationScrollFocusItem::RaiseNavigationEvent() { navigationEvent.Raise(GetRectTransform()); }

}  // namespace orvix
