/*
 * Listens under its event name from enable to disable, with itself as the owner key, and raises
 * onEvent for each such event.
 */
#include "engine/surfaces/ui_event_listener.h"

#include "engine/surfaces/ui_events.h"

namespace engine {

void UIEventListener::Reflect(TypeInfo<UIEventListener>& type) {
  type.Base<Component>().Field("eventName", &UIEventListener::eventName).Field("onEvent", &UIEventListener::onEvent);
}

void UIEventListener::OnEnable() {
  // The name is read here, so a change made while enabled counts from the next enable.
  if (eventName.empty()) return;
  UIEvents::Listen(eventName, [this] { onEvent.Raise(); }, this);
}

void UIEventListener::OnDisable() { UIEvents::Remove(this); }

}  // namespace engine
