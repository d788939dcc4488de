/*
 * Listens to the UI events as a whole and lets through those whose name equals gameEvent. A match
 * raises navigationEvent with the object's rectangle, either at once or after the layout has
 * settled if the object has a size fitter. The name must be in place before a message can match,
 * so OnCreate fills it from the definitions when an id is set.
 */
#include "framework/ui/controls/navigation/navigation_listener.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/ui_events.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/ui/controls/navigation/layout_settle.h"

namespace orvix {

void NavigationListener::Reflect(engine::TypeInfo<NavigationListener>& type) {
  type.Base<engine::Component>()
      .Field("GameEvent", &NavigationListener::gameEvent)
      .Field("navigationPathId", &NavigationListener::navigationPathId)
      .Field("navigationEvent", &NavigationListener::navigationEvent);
}

engine::RectTransform* NavigationListener::GetRectTransform() {
  if (!rect_) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

void NavigationListener::OnCreate() {
  // Without an id the authored text in gameEvent stays in force; it also stays when the id's
  // record is not found.
  if (navigationPathId <= 0) return;
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  std::shared_ptr<GameEvent> event = asset ? asset->FindGameEvent(navigationPathId) : nullptr;
  if (!event) {
    engine::LogError("Game event {} of the navigation listener on {} does not exist", navigationPathId.id,
                     Owner().Path());
    return;
  }
  gameEvent = event->name;
}

void NavigationListener::OnEnable() {
  // The filter is in OnMessage, so a change of gameEvent while enabled counts from the next
  // message on.
  engine::UIEvents::ListenAll([this](const std::string& name) { OnMessage(name); }, this);
}

void NavigationListener::OnDisable() {
  engine::UIEvents::Remove(static_cast<const engine::Object*>(this));
  navigationEvent.Clear();
}

void NavigationListener::OnMessage(const std::string& message) {
  if (message == gameEvent) InvokeEvent(message);
}

void NavigationListener::InvokeEvent(const std::string& message) {
  // An empty name would equal an unset gameEvent, so it is dropped here. With no listener from
  // code or scene, OnNavigationEvent is skipped too.
  if (message.empty() || (navigationEvent.Empty() && navigationEvent.wired.empty())) return;
  if (HasSizeFitter(Owner())) {
    CallWhenLayoutSettles(*this, GetRectTransform(), [this] { RaiseNavigationEvent(); });
  } else {
    RaiseNavigationEvent();
  }
  // Runs straight after the call above, which for an object with a size fitter can be before
  // navigationEvent is raised.
  OnNavigationEvent();
}

void NavigationListener::RaiseNavigationEvent() { navigationEvent.Raise(GetRectTransform()); }

}  // namespace orvix
